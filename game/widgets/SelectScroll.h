// The older snapping picker: a row of slots in a horizontal scroll view driven by a scrollbar
// (0 the first slot, 1 the last); the row glides to the slot nearest the value once the pointer is
// up, arrows step, a tap on a side slot centres it and a tap on the centre selects.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class HorizontalLayoutGroup;
class Scrollbar;
class Text;
}  // namespace engine

namespace game {

class SelectScroll_Category;

class SelectScroll : public engine::Cloneable<SelectScroll> {
 public:
  using Func = std::function<void(int iIndex)>;
  using Func_doll = std::function<void(const std::string& code)>;

  // A picker strip under parent: children "Scroll" (scroll view with "Viewport/Root", the row),
  // "Scrollbar", "Text" (the label), "BtnL", "BtnR" and, behind it all, "EmptySpace".
  template <class T>
  static T* LayoutAs(engine::GameObject* parent, const std::string& name, engine::GameObject* itemTemplate);

  // The strip's object tree (the picker object ends inactive; opening it shows it). Shared with
  // the newer pickers, which use the same child names.
  static void BuildTree(engine::GameObject* go);
  // For a picker over an area's own screen: it draws, with its dim backdrop, over the main screen's
  // bars and the money counters, so a tap beside the strip closes it rather than reaching them.
  static void Cover_MainBars(engine::GameObject* picker);

  SelectScroll() = default;
  SelectScroll(const SelectScroll& o) = default;
  void RemapReferences(const engine::CloneMap& map) override;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Fills the row with a slot per code; the scrollbar keeps its value.
  void Initialize(const std::vector<int>& _listInitiate, Func _func, bool _isCalculate);
  void Initialize(const std::vector<int>& _listInitiate, Func _func, engine::Vector3 _vPos, bool _isCalculate);
  // Adds one slot for an item code after the existing ones.
  void TestItemInit(int _code);

  virtual void OnClick_GotoRight();
  virtual void OnClick_GotoLeft();
  // Hooks for the variants: one slot (every frame), several (every frame, with the index), every
  // release, a tap on the current slot, every press.
  virtual void Func_First() {}
  virtual void Func_Center(int /*i*/) {}
  virtual void Func_CenterSound();
  virtual void Func_MouseUp() {}
  virtual void Func_MouseDown() {}

  // Centres a slot: the row glides there (object) or jumps there (index).
  void ChangeCenter(engine::GameObject* _object);
  void ChangeCenter(int _index);
  // The current slot's item code; its doll key ("" when it is no doll slot).
  int GetSelectItemCode() const;
  std::string GetSelectDollCode() const;
  // Sends the current item code, then hides the picker (which sends -1).
  void Get_SelectItemCode();
  void OnClick_EmptySpace();
  // The point lies in the picker's own world rectangle, edges included.
  bool IsExistInArea(engine::Vector3 _pos) const;
  void SetText(engine::GameObject* _obj);
  void On_ScrollMove(float /*fScrollMove*/) {}

  engine::GameObject* CurrentSlot() const;
  int SlotCount() const;
  // The snap values of the current slot count (rebuilt every frame).
  void RebuildSnapTable();

  engine::Ref<SelectScroll_Category> m_category;
  Func m_func;
  Func_doll m_func_doll;
  engine::Ref<engine::GameObject> m_itemObject;
  engine::Ref<engine::GameObject> m_root;
  engine::Ref<engine::Text> m_text;
  std::vector<engine::Ref<engine::GameObject>> m_itemObjectList;
  int m_currentIndex = 0;
  engine::Ref<engine::Scrollbar> m_scrollbar;
  std::vector<float> m_pos;
  bool m_isButtonClick = false;
  int m_indexTmp = -1;
  bool m_changeCenter = false;
  int m_iPaddingSize = 490;
  engine::Ref<engine::HorizontalLayoutGroup> m_horizontalLayoutGroup;
  bool m_isCalculate = false;
  engine::Vector3 m_startPos{};
  engine::Vector3 m_endPos{};
  bool isFirst = false;
  bool isCalculate = false;
  engine::Ref<engine::Button> m_btnL;
  engine::Ref<engine::Button> m_btnR;
  engine::Ref<engine::Button> m_emptySpace;

 protected:
  // The creation, show, hide and per-frame hooks; variants replace them.
  virtual void OnCreate();
  virtual void OnShow();
  virtual void OnHide();
  virtual void OnFrame();
  // Sets up a slot made from the template (scale, binding) and appends it.
  void AppendSlot(engine::GameObject* slot, int code);
  void DestroySlots();
  void BindTree(engine::GameObject* itemTemplate);
  void BindButtons();

 private:
  void JudgeSwipe();
  bool m_bound = false;
};

template <class T>
T* SelectScroll::LayoutAs(engine::GameObject* parent, const std::string& name, engine::GameObject* itemTemplate) {
  engine::GameObject* go = engine::GameObject::Create(name, parent, true);
  BuildTree(go);
  T* picker = go->AddComponent<T>();
  picker->BindTree(itemTemplate);
  return picker;
}

}  // namespace game
