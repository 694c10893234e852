// The re-release sale screen of one whole package: its banner, days, price and buy button, and the three
// parts with their contents, prices and buy buttons; before a purchase it warns about contents already held.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
class ReproductItemScroll;

class ReproductUI : public engine::Component {
 public:
  void OnEnable() override;
  // Shows the screen for that product; hides it again when the product is no whole package of the sale.
  void Enable_UI(const std::string& name);
  void Refresh();
  void OnClick_Info();
  void OnClick_DateInfo();
  void OnClick_BuyAllProduct();
  bool Check_OverlapItem_All();
  void Buy_AllProduct();
  // The warning for one product: the names of the contents already held and the pay-backs; true when shown.
  static bool Check_OverlapItem_eachPack(const std::string& name, std::function<void()> confirm);
  bool Init_PackageScroll(const std::string& name);
  void Set_Banner(const std::string& code);
  static std::string NumberToDate(int number);

  int m_itemCode = 0;
  engine::Ref<engine::Text> m_title, m_date, m_warning, m_eventDate, m_allPackage, m_partsText;
  engine::Ref<engine::Image> m_backGroundUIImage, m_backGroundImage, m_allPackageImage;
  engine::Ref<ButtonPopup> m_button;
  engine::Ref<engine::Image> m_buttonIcon;
  engine::Ref<engine::Text> m_costText;
  engine::Ref<ReproductItemScroll> m_teaPackage, m_dollPackage, m_interiorPackage;
  engine::Ref<engine::GameObject> m_iconNya, m_iconDoggy;
  std::string m_package;
  engine::Ref<engine::GameObject> m_bannerPrefab;

 private:
  std::string PackageName() const;
};

}  // namespace game
