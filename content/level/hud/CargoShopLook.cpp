/*
 * Keeps a cargo screen's tiles in step with the manager's picked item and the saved purchases.
 * Awake rejects an invalid family or lists that do not match its item count, which lets Refresh
 * index them without checks. Update polls each frame, but calls Refresh only when the picked index
 * or the coin text has changed.
 */
#include "content/level/hud/CargoShopLook.h"

#include <stdexcept>

#include "game/level/CargoFamily.h"
#include "game/state/Keys.h"

namespace content::level::hud {
namespace {

// Calls SetActive only on a real change, since Refresh runs over every tile even when one differs.
void Show(engine::GameObject& g, bool on) {
  if (g.activeSelf() != on) g.SetActive(on);
}

}  // namespace

void CargoShopLook::Awake() {
  if (family < 0 || family >= game::CargoFamily::kCount) {
    throw std::invalid_argument("CargoShopLook on " + gameObject().name + ": family " +
                                std::to_string(family) + " is none of the four");
  }
  const int items = game::CargoFamily::Get(static_cast<game::CargoFamily::Id>(family)).items;
  for (const ObjectList* list : {&outlines, &priceTags, &ownedTags}) {
    if (static_cast<int>(list->size()) != items) {
      throw std::invalid_argument("CargoShopLook on " + gameObject().name + ": a list holds " +
                                  std::to_string(list->size()) + " tiles for " +
                                  std::to_string(items) + " items");
    }
  }
}

void CargoShopLook::Update() {
  const auto& f = game::CargoFamily::Get(static_cast<game::CargoFamily::Id>(family));
  const int picked = (*manager).*f.indexField;
  // Without a score text this refers to balance_ itself, so the comparison finds no change and
  // only a new pick triggers a refresh.
  const std::string& balance = manager->score ? manager->score->text : balance_;
  // Ownership changes only with a purchase, which changes the balance too.
  if (picked != picked_ || balance != balance_) Refresh(picked);
  picked_ = picked;
  balance_ = balance;
}

void CargoShopLook::Refresh(int picked) {
  const auto& f = game::CargoFamily::Get(static_cast<game::CargoFamily::Id>(family));
  for (int k = 0; k < f.items; ++k) {
    // Item 0 is owned without a look at the saved values; any other item needs a stored 1.
    const bool owned = k == 0 || engine::Prefs::GetInt(game::keys::Numbered(f.pickKey, k)) == 1;
    Show(*outlines[k], k == picked);
    Show(*priceTags[k], !owned);
    Show(*ownedTags[k], owned);
  }
  // Item 0 is not for sale, so for a pick of 0 or below the button shows the price of item 1.
  buyPrice->text = std::to_string(game::CargoFamily::Price(picked < 1 ? 1 : picked));
}

}  // namespace content::level::hud
