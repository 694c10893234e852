// The reusable slot that shows one catalogue item: its picture, an overlay icon for some kinds, an
// optional count and, for threads, a line picture over the tinted thread.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/Item.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class SelectScroll;

class Item_UI : public engine::Cloneable<Item_UI, Item>, public engine::IPointerDownHandler {
 public:
  using EndFunc = std::function<void(int)>;

  // A slot under parent: a transparent tap area with a button, children "Sprite", "Icon" and
  // "Count" (each optional); the button calls OnClick.
  static Item_UI* Layout(engine::GameObject* parent, const std::string& name, engine::Vector2 size = {200.0f, 200.0f},
                         bool withCount = true, bool withIcon = true);
  // Builds the same tree and adds T as the slot component.
  template <class T>
  static T* LayoutAs(engine::GameObject* parent, const std::string& name, engine::Vector2 size = {200.0f, 200.0f},
                     bool withCount = true, bool withIcon = true);

  Item_UI() = default;
  Item_UI(const Item_UI& o);
  void RemapReferences(const engine::CloneMap& map) override;
  // Binds the slot's own button to OnClick (copies bind their own).
  void Awake() override;

  using Item::Initialize;
  // Binds and draws the item; false when the code names no catalogue item.
  bool Initialize(int itemCode) override;
  // The store buttons' drawing: no "Volleyball" or costume rows, the tap callback kept.
  bool Initialize_StoreItem(int itemCode);
  // Binds and draws, remembers the snapping scroll and sets the buttons, then refreshes.
  virtual bool Initialize(int itemCode, SelectScroll* scroll);
  // Remembers the scroll and sets the buttons only (doll slots are bound to no item).
  void Initialize(SelectScroll* scroll);
  // Draws the item and writes the count ("Dollar" in hundredths as "{0:N2}"); an unknown item
  // leaves the slot as it was.
  void Init_Item_Count(int itemCode, int count);
  void Init_Item_Count(const std::string& variableName, int count);
  // Writes a count already worded ("x30", "100.00") on the card, in smaller type where it is long.
  void Show_Count(const std::string& text);
  // The count, then the normal (active) or greyed look.
  void Init_PassItem(int itemCode, int count, bool active);
  // An interior item's picture only.
  void Set_Interior_UI(int itemCode);
  // A taste category placeholder ("peppermint", "sweet", "flower", "fruit").
  void InitUI_SubInfo(const std::string& word);
  void Set_Pos(engine::Vector3 pos);
  void Set_ClickFunc(EndFunc func) { m_endFunc = std::move(func); }
  // The slot's name: the item's display name, or the category word's text.
  std::string Set_Name();
  // Inside a store item button the slot's own button is off, so the enclosing button takes the tap.
  void Set_Button();
  void Set_RenderType(Render_Type type) override;
  // Hides the slot when no record is bound.
  void Refresh() override;
  virtual void OnClick();
  // A press on the slot centres it in the snapping scroll it lies in.
  void OnPointerDown(engine::PointerEventData& eventData) override;

  engine::Ref<engine::Text> m_textCount;
  engine::Ref<engine::Image> m_sprite;
  engine::Ref<engine::Image> m_spriteIcon;
  engine::Ref<engine::GameObject> m_line;
  engine::Ref<SelectScroll> m_selectScroll;
  std::string m_subInfo;
  EndFunc m_endFunc;

 protected:
  // The count's type, and its room from the card's side.
  static constexpr int kCountSize = 36;
  static constexpr float kCountInset = 6.0f;
  // The drawing shared by Initialize and Initialize_StoreItem.
  bool Draw(int itemCode, bool store);
  void WriteCount(int count);
  // The slot's own button and the first button below it (inactive ones included).
  void SetButtons(bool enabled);
  void DestroyLine();
  static void BuildTree(engine::GameObject* go, engine::Vector2 size, bool withCount, bool withIcon);
  void BindTree();
};

template <class T>
T* Item_UI::LayoutAs(engine::GameObject* parent, const std::string& name, engine::Vector2 size, bool withCount,
                     bool withIcon) {
  engine::GameObject* go = engine::GameObject::Create(name, parent, true);
  BuildTree(go, size, withCount, withIcon);
  T* slot = go->AddComponent<T>();
  slot->BindTree();
  return slot;
}

}  // namespace game
