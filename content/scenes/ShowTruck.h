#pragma once
// A truck model standing on the showroom platform, turning.
#include <memory>
#include <string>

#include "content/art/Showroom.h"
#include "content/art/TruckModel.h"
#include "content/art/Turntable.h"

namespace content {

inline art::TruckParts ShowTruck(engine::Engine& e, art::TruckLook look, const std::string& name,
                                 engine::GameObject* parent, bool active = true) {
  art::TruckParts parts = art::TruckModel::Build(e, look, name, parent);
  // The model's middle over the platform's centre, its nose turned to the camera's left.
  parts.root->transform().SetLocalPosition({0, art::Showroom::kDeckHeight, 0});
  parts.root->transform().SetLocalEulerAngles({0, -140, 0});
  parts.root->AddComponent<Turntable>();
  parts.root->SetActive(active);
  return parts;
}

}  // namespace content
