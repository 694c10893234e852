// The item popup: one item or a group presented before the player buys, sells, places or takes it,
// styled by a row of the item-popup table, with up to three actions.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/data/ItemPopupData.h"

namespace engine {
// Declarations are enough here because the header names these types as pointers or inside
// engine::Ref; code that calls into them needs their own headers.
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
class Item_UI;

// PopupManager keeps one of these and refills it: it shows the object first, then calls an Init
// overload with the table row, so Init has to replace whatever the last use left behind.
class PopupItem : public engine::Component {
 public:
  using Click_Func = std::function<void()>;
  using Positions = std::map<std::string, engine::Vector2>;

  static PopupItem* Layout(engine::GameObject* parent);

  // Empty by default, so a subclass can override one side and leave the other alone.
  virtual void OnRight_Clicked() {}
  virtual void OnLeft_Clicked() {}

  // The actions go left, func, right, and func is the one the manager passes as its middle action.
  // All three share a type, so swapping two still compiles.
  void Init(const ItemPopupData& row, int itemCode, Click_Func left, Click_Func func, Click_Func right, bool redPrice,
            const std::vector<std::string>& icons, const std::vector<std::string>& texts);
  void Init(const ItemPopupData& row, int itemCode, Click_Func left, Click_Func func, Click_Func right, bool redPrice,
            const std::vector<std::string>& icons, const std::vector<std::string>& texts,
            const std::vector<std::string>& imageNames);
  void Init(const ItemPopupData& row, const Positions& positions, int itemCode, Click_Func left, Click_Func func,
            Click_Func right, bool redPrice, const std::vector<std::string>& icons, const std::vector<std::string>& texts,
            const std::vector<std::string>& imageNames);
  // stockItemCode receives the manager's displayItemCode, and upperIcons receives its upper list.
  void Init(const ItemPopupData& row, const Positions& positions, int itemCode, Click_Func left, Click_Func func,
            Click_Func right, bool redPrice, const std::vector<std::string>& icons, const std::vector<std::string>& texts,
            const std::vector<std::string>& upperIcons, int stockItemCode, const std::vector<std::string>& imageNames);
  // Differs from the overload above just in taking a list of codes. With braces the choice depends
  // on the content: {5} or {} picks the int overload, while {5, 6} picks this one.
  void Init(const ItemPopupData& row, const Positions& positions, const std::vector<int>& itemCodes, Click_Func left,
            Click_Func func, Click_Func right, bool redPrice, const std::vector<std::string>& icons,
            const std::vector<std::string>& texts, const std::vector<std::string>& upperIcons, int stockItemCode,
            const std::vector<std::string>& imageNames);

  // Entries count by position: the manager passes the supplement icon first and the timer icon
  // second, and an entry that is off still keeps its place.
  void SetUpperType(const std::vector<std::string>& icons);
  void Set_ButtonEndFunc(std::function<void()> func);
  static std::string Translate(const std::string& text, const ItemPopupData& row);
  void OnLefttButtonClick();
  void OnRightButtonClick();
  void OnContextButtonClick();

  // An empty std::function throws std::bad_function_call when invoked, so an action has to be
  // tested before it is called.
  Click_Func m_funcLeftClick;
  Click_Func m_funcRightClick;
  Click_Func m_funcContextClick;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_contentText;
  engine::Ref<Item_UI> m_itemUI;
  engine::Ref<engine::GameObject> m_imagesRoot;
  engine::Ref<engine::Image> m_baseImage;
  engine::Ref<engine::Image> m_moneyIcon;
  engine::Ref<engine::Text> m_moneyText;
  engine::Ref<engine::GameObject> m_upperImageRoot;
  engine::Ref<engine::GameObject> m_upperType;
  engine::Ref<engine::Text> m_upperTypeText;
  engine::Ref<engine::GameObject> m_downTypeRoot;
  engine::Ref<engine::GameObject> m_downType;
  engine::Ref<engine::GameObject> m_funcObject;
  engine::Ref<engine::Text> m_funcText;
  engine::Ref<engine::GameObject> m_displayItem;
  engine::Ref<ButtonPopup> m_btnLeft;
  engine::Ref<ButtonPopup> m_btnRight;

 private:
  void Init_Base(const ItemPopupData& row, int itemCode, bool redPrice);
  void Init_Base(const ItemPopupData& row, const std::vector<int>& itemCodes, bool redPrice);
  void Buttons(const ItemPopupData& row);
  void Set_PopupImage(int itemCode);
  void Set_PopupImage(const std::vector<std::string>& names);
  void Set_PopupImage(const Positions& positions, const std::vector<std::string>& names);
  void SetDownType(const std::vector<std::string>& icons, const std::vector<std::string>& texts);
  void Set_Stock(int itemCode);
  void FuncButton(int itemCode);
  void Store(Click_Func left, Click_Func func, Click_Func right);
  void Close(Click_Func action);
};

}  // namespace game
