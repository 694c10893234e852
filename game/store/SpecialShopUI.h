// The special shop screen: the selected category's header, colour and refresh button with its
// countdown, the refresh by time, by ad and by phone, the offers and the goods bought since a refresh.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/store/SpecialShop_CategoryButton.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Button_SpecialStoreItem;
class Button_SpecialStoreItem_AD;
class ButtonPopup;

class SpecialShopUI : public engine::Component {
 public:
  using CATEGORY = SpecialShop_CategoryButton::CATEGORY;
  using Offers = SpecialShop_CategoryButton::Offers;

  // The panel's colour of a category ("#fdfaf7" ...), and the one of a screen just made.
  static std::string BaseColor(CATEGORY category);
  static constexpr const char* kFirstColor = "#FFCE49";
  // The general keys of a category's bought list and of its sold-out flag.
  static std::string BuyListKey(CATEGORY category);
  static std::string SoldOutKey(CATEGORY category);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void ChangeUI(CATEGORY category);
  void Open_Pack(CATEGORY category, const Offers& offers);
  void Open_Pack_None();
  void Open_PackAnim();
  void Close_PackAnim();
  void TurnOff_Item() { Close_PackAnim(); }
  void OnClick_Button();
  void Show_AD();
  void Use_PenguinPhone();
  // The ad's answers: watched, or not.
  void Init_Time();
  void Show_Fail();
  void SoldOut_AllItem();
  void Full_AllItem();
  bool CanBuyItem(CATEGORY category, int itemCode) const;
  void Set_BuyList(CATEGORY category, int itemCode);
  void Reset_BuyList(CATEGORY category);
  void SetTimerText(float seconds);
  void Set_NotOpen();
  void Change_baseColor(CATEGORY category);
  void Set_BaseColor(const std::string& htmlColor);
  void Init_Packs();
  void Set_ItemList();
  void CheckAndDisplay_Season();
  void DontSee();

  CATEGORY m_category = CATEGORY::FREE;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_categoryText;
  engine::Ref<engine::Text> m_penguinContextText;
  engine::Ref<engine::Text> m_notOpenText;
  engine::Ref<engine::Image> m_baseImage;
  engine::Ref<ButtonPopup> m_button;
  engine::Ref<engine::GameObject> m_buttonImage;
  engine::Ref<engine::Text> m_buttonText;
  engine::Ref<engine::Text> m_buttonSmallText;
  engine::Ref<engine::GameObject> m_packRoot;
  engine::Ref<engine::GameObject> m_itemListRoot1;
  engine::Ref<engine::GameObject> m_itemListRoot2;
  std::vector<engine::Ref<engine::GameObject>> m_itemObjectList;
  engine::Ref<engine::Text> m_warningText;
  float m_time = 0.0f;
  bool m_isNotOpen = false;
  engine::Ref<engine::Text> m_subText;
  std::array<engine::Ref<SpecialShop_CategoryButton>, 4> m_packs;
  engine::Ref<Button_SpecialStoreItem_AD> m_specialItem_AD;
  // The animator of the offer rows' parent ("isClose").
  engine::Ref<engine::Animator> m_packAnimator;

 private:
  SpecialShop_CategoryButton* Pack(CATEGORY category) const;
  std::vector<Button_SpecialStoreItem*> ShownItems() const;
  // The analytics event of a paid category ("iaa_refresh_teapack_" + what); nothing for the free one.
  void Analytics(const std::string& what) const;
  bool m_packsFound = false;
};

}  // namespace game
