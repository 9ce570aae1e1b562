/*
 * Appends the running app's identifier to the store prefix only after checking its form; when the
 * check refuses it, a button press opens nothing.
 */
#include "game/menus/StoreLinks.h"

namespace game {

bool StoreLinks::IsReverseDomainName(std::string_view id) {
  int parts = 1;
  bool partEmpty = true;
  for (char c : id) {
    if (c == '.') {
      // A dot with no character before it in its part rejects ".a" and "a..b".
      if (partEmpty) return false;
      ++parts;
      partEmpty = true;
      continue;
    }
    const bool allowed =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!allowed) return false;
    partEmpty = false;
  }
  // After a trailing dot partEmpty is still true, so "a.b." fails, while "abc" fails for having
  // one part.
  return parts >= 2 && !partEmpty;
}

std::optional<std::string> StoreLinks::StorePageAddress() {
  const std::string id = engine::App::Identifier();
  if (!IsReverseDomainName(id)) {
    // The identifier goes into an address: anything else could change its meaning.
    engine::Log::Info("Store link refused: the app identifier \"" + id +
                      "\" is not a reverse-domain name (letters, digits, dots, underscores)");
    return std::nullopt;
  }
  return storePagePrefix.value() + id;
}

void StoreLinks::OpenStorePage() {
  if (auto address = StorePageAddress()) engine::App::OpenURL(*address);
}

}  // namespace game
