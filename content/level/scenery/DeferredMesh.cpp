/*
 * Attach sets up a child with an empty mesh filter and a stored maker; Build later runs the maker
 * and drops it, which also marks the mesh as built.
 */
#include "content/level/scenery/DeferredMesh.h"

#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace content::scenery {

DeferredMesh* DeferredMesh::Attach(engine::GameObject& parent, std::string name, Maker make,
                                   std::shared_ptr<render::Material> material) {
  engine::GameObject* g = parent.engine().CreateObject(std::move(name), &parent.transform());
  g->AddComponent<render::MeshFilter>();
  g->AddComponent<render::MeshRenderer>()->materials = {std::move(material)};
  auto* d = g->AddComponent<DeferredMesh>();
  d->make = std::move(make);
  return d;
}

void DeferredMesh::Build() {
  // A repeated call, or one before a maker is set, changes nothing.
  if (!make) return;
  auto* filter = gameObject().GetComponent<render::MeshFilter>();
  if (!filter) filter = gameObject().AddComponent<render::MeshFilter>();
  // The maker is cleared only after it returns, so one that throws is still there to retry.
  filter->mesh = make();
  make = nullptr;  // lets go of what the maker held
}

}  // namespace content::scenery
