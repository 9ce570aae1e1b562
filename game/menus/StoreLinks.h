#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Engine.h"

namespace game {

// Promotion buttons that open the running app's own page in the app store.
class StoreLinks : public engine::Component {
  ENGINE_COMPONENT(StoreLinks)
 public:
  // The app store's app-details page, up to and including "id=".
  static constexpr std::string_view kDefaultStorePagePrefix =
      "https://play.google.com/store/apps/details?id=";
  // The game's own identifier, as the build configures it.
  static constexpr std::string_view kGameIdentifier = "org.trelvane.cargotruck";

  // The store page prefix of this run; a setting, so that another store host
  // can be used.
  static inline engine::RunStatic<std::string> storePagePrefix{
      std::string(kDefaultStorePagePrefix)};
  ENGINE_STATICS(storePagePrefix)

  void PromoLinkA() { OpenStorePage(); }
  void PromoLinkB() { OpenStorePage(); }
  void PromoLinkC() { OpenStorePage(); }
  ENGINE_HANDLERS(PromoLinkA, PromoLinkB, PromoLinkC)

  // The store page of the running app; none, with a log line, when the app's
  // identifier is not a plain reverse-domain name.
  static std::optional<std::string> StorePageAddress();
  // Opens that page with the platform's default handler.
  static void OpenStorePage();
  // Two or more dot-separated parts of letters, digits and underscores.
  static bool IsReverseDomainName(std::string_view id);
};

}  // namespace game
