#pragma once
#include <string>

#include "game/menus/StoreLinks.h"
#include "platform/engine/Engine.h"

namespace game {

// The share button: offers the game through the phone's send action.
class Share : public engine::Component {
  ENGINE_COMPONENT(Share)
 public:
  std::string subject = "Trelvane";
  // The game's own store page, fixed: a build under another identifier still
  // shares this one.
  std::string body =
      std::string(StoreLinks::kDefaultStorePagePrefix) + std::string(StoreLinks::kGameIdentifier);
  ENGINE_FIELDS(subject, body)

  // A send intent of type "text/plain" with subject and body, given to the
  // current activity; the outcome is not watched.
  void shareText();
  ENGINE_HANDLERS(shareText)
};

}  // namespace game
