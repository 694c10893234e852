/*
 * Passes Set and Get to a PopupHookSlot typed with shops that open nothing and sell nothing.
 */
#include "game/popup/IPopupStore.h"

#include "game/popup/PopupHookSlot.h"

namespace game {

namespace {

// The null row and null card are the same answers as for an unsold item or a banner without a
// card, so callers test both pointers.
struct NoStore final : IPopupStore {
  static constexpr const char* kHook = "shops";
  void Open_Shop(ItemManager::SHOP_TYPE) override {}
  void ChangeCategory(const std::string&) override {}
  void ChangeSubCategory(const std::string&, const std::string&) override {}
  const InteriorShopData* Get_InteriorShopData(int) override { return nullptr; }
  engine::GameObject* Get_BannerPrefab(const std::string&) override { return nullptr; }
};

using Slot = PopupHookSlot<IPopupStore, NoStore>;

}  // namespace

void IPopupStore::Set(IPopupStore* hook) { Slot::Set(hook); }
IPopupStore& IPopupStore::Get() { return Slot::Get(); }

}  // namespace game
