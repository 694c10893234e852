// One simple popup: a title, a text, an optional icon, price, stock count or banner, and one or two
// styled buttons with callbacks, over its own dim background. Made from a template by the stack
// (SimplePopupController) and destroyed when closed.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/data/SimplePopupData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
class Item_UI;

class PopupSimple : public engine::Cloneable<PopupSimple> {
 public:
  using Click_Func = std::function<void()>;
  using ATLAS = ResourceManager::ATLAS;

  // A template under parent, hidden: "RightBox" (the dim background) and "Window" with "Title",
  // "ItemBase/Item" (the icon view, its picture in "Image"), "Content", "Money" and "Money2" (each
  // "Image" and "SmallTextNormal"), "DisplayItem" (stock: "Image", "Text"), "Banner", "BtnLeft" and
  // "BtnRight". The long form has a taller window with the banner above its text.
  static PopupSimple* Layout(engine::GameObject* parent, const std::string& name, bool isLong);

  // Finds its parts by name, so a copy of a template points into its own tree.
  void Awake() override;
  // The countdown. The back key is checked for every open popup by the stack.
  void Update() override;

  // The common form: the row with its text formatted by the content list.
  void Init(const SimplePopupData& row, Click_Func left, Click_Func right, ATLAS atlas, const std::string& priceType,
            int price, const std::vector<std::string>& contentList);
  // The long template: the row's text at the bottom and a banner.
  void Init_long(const SimplePopupData& row, Click_Func left, Click_Func right, const std::string& imageName);
  // The icon form: always the named icon of the atlas.
  void Init(const SimplePopupData& row, Click_Func left, Click_Func right, ATLAS atlas, const std::string& iconName);
  // The re-release form: item picture, heart and dollar prices side by side, names in the text.
  void Init_forReproduct(const SimplePopupData& row, const ItemManager::ItemInfo* item, Click_Func left,
                         Click_Func right, const std::vector<std::string>& names, int heartPrice, int dollarPrice);
  // The item form: the item's name, description and price.
  void Init(const SimplePopupData& row, const ItemManager::ItemInfo* item, Click_Func left, Click_Func right,
            ATLAS atlas, const std::string& priceType, int price);
  // The price-list form of the shops.
  void Init(const SimplePopupData& row, const ItemManager::ItemInfo* item, Click_Func left, Click_Func right,
            const std::string& priceType, const std::vector<std::string>& priceTexts, ATLAS atlas);

  // Starts a countdown in the text: the current text becomes the format, {0} the time left.
  void SetTime(float seconds);
  // "{0:00} : {1:00} : {2:00}" of hours, minutes and seconds rounded up; "00:00:00" at 0 or less.
  static std::string SetTimerText(float t);
  // Each non-empty style restyles that button.
  void Set_ButtonType(const std::string& left, const std::string& right);
  void Disable_Price();
  void AddContext(const std::string& text);
  // The banner object of the code, or the banner picture of that name when there is none.
  void Set_Banner(const std::string& bannerCode);
  // Shows the owned count of the item the selector names (1, 2, 4, 8, 16); hides the box otherwise.
  void Set_Stock(int selector);

  void OnRightButtonClick();
  void OnLeftButtonClick();
  // The background's tap and the back key: closes the top popup when this one allows it.
  void Click_RightBox();

  bool UseRightBox() const { return m_useRightBox; }
  void UseRightBox(bool value) { m_useRightBox = value; }

  bool m_useRightBox = true;
  Click_Func m_funcLeftClick;
  Click_Func m_funcRightClick;
  engine::Ref<Item_UI> m_itemUI;
  engine::Ref<engine::Image> m_imgBanner;
  engine::Ref<engine::Image> m_imgItemBase;
  engine::Ref<engine::GameObject> m_moneyUI;
  engine::Ref<engine::GameObject> m_moneyUI2;
  engine::Ref<engine::Text> m_textTitle;
  engine::Ref<engine::Text> m_textItemContent;
  engine::Ref<ButtonPopup> m_btnLeft;
  engine::Ref<ButtonPopup> m_btnRight;
  engine::Ref<engine::GameObject> m_displayItem;
  std::string m_context;
  float m_time = -1.0f;
  std::string m_code;
  bool m_isLong = false;
  engine::Ref<engine::GameObject> m_bannerPrefab;
  engine::Ref<engine::Button> m_rightBox;

 private:
  void Bind();
  void Begin(const SimplePopupData& row, Click_Func left, Click_Func right);
  void Buttons(const SimplePopupData& row);
  void RowIcon(const SimplePopupData& row, ATLAS atlas);
  void Banner(const SimplePopupData& row);
  // A long popup laid out for what it shows: a notice's drawn banner with the title on it, at the top of
  // a window its size; else the tall picture place.
  void Lay_Out_Long(const std::string& title);
  // Shows a price area with the icon of the Icon atlas (none hides it) and the amount.
  void Price(engine::GameObject* area, const std::string& icon, const std::string& amount);
  void ItemPrice(const ItemManager::ItemInfo* item, const std::string& priceType, int price);
  void ListPrice(const ItemManager::ItemInfo* item, const std::string& priceType, const std::vector<std::string>& prices);
  void ItemIcon(const SimplePopupData& row, const ItemManager::ItemInfo* item, ATLAS atlas, bool braceOnly);
  // Draws the item on its card by its own picture, as the item cells do; false when it has none drawn.
  bool DrawsItself(const ItemManager::ItemInfo& item);
  void SetTitle(const std::string& text);
  void SetContent(const std::string& text);
  engine::Image* IconImage() const;

  bool m_isBound = false;
};

}  // namespace game
