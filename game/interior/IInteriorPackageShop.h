// What the interior shop controller asks of the package shop: opening it, and the refresh and
// scroll-position steps the store and the saved-set screens reach through the controller.
#pragma once

namespace game {

class IInteriorPackageShop {
 public:
  virtual ~IInteriorPackageShop() = default;
  virtual void Init_InteriorPackageShopScroll() = 0;
  virtual void Open_InteriorPackShop() = 0;
  virtual void Refresh() = 0;
  virtual void Save_Pos() = 0;
  virtual void Reload_Pos() = 0;
  virtual void Init_CustomSlotList() = 0;
  virtual void Set_CustomSlotListScroll() = 0;
};

}  // namespace game
