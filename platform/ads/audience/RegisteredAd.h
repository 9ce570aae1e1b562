#pragma once
// What the two Audience Network ad kinds share: the SDK delivers their
// callbacks through the scene object they are registered with, and keeps them
// alive until they are disposed or that object goes.
#include <memory>
#include <string>

#include "platform/ads/AdUnit.h"
#include "platform/engine/Engine.h"

namespace ads::audience {

class RegisteredAd : public AdUnit {
 public:
  RegisteredAd(std::string placementId);

  // Callbacks go out only while the object lives.
  void RegisterGameObject(engine::GameObject& object);
  void LoadAd();
  // Filled and not disposed.
  bool IsValid() const;
  // False when it is not valid or another advert is on screen.
  bool Show();
  // No callback follows; the SDK lets go of it.
  void Dispose();
  const std::string& placementId() const { return unit(); }

 protected:
  // Whether a callback may go out now.
  bool Deliverable() const { return !disposed() && owner_; }

 private:
  engine::Ref<engine::GameObject> owner_;
};

}  // namespace ads::audience
