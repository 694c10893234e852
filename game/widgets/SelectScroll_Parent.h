// The common base of the item pickers: a strip of slots that glides to the nearest slot when the
// finger lifts, steps with wrapping arrows, and hands the middle slot's code to the caller on a
// centre tap (-1 whenever it closes).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class GameObject;
class Routine;
class Scrollbar;
class Text;
}  // namespace engine

namespace game {

class Item_SelectScroll;
class SoundResource;

class SelectScroll_Parent : public engine::Cloneable<SelectScroll_Parent> {
 public:
  using Func = std::function<void(int)>;

  // Builds the strip (as SelectScroll does), adds T and binds the strip's parts; the slot template
  // goes under the picker, hidden. The picker starts hidden.
  template <class T>
  static T* LayoutAs(engine::GameObject* parent, const std::string& name, engine::GameObject* itemTemplate);

  // The strip's tree, shared with SelectScroll.
  static void BuildStrip(engine::GameObject* go);

  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  // The middle slot, or none for an empty picker.
  Item_SelectScroll* Selected_Item() const;
  // The index nearest the scrollbar position; -1 for an empty picker.
  int Get_Index() const;
  // The middle slot's item code (0 when it holds none).
  int GetSelectItemCode() const;
  // Jumps without gliding.
  void MoveDirectIndex(int index);
  // The first slot bound to the code; 0 for a one-slot picker whatever the code, -1 when none.
  int Find_Index(int itemCode) const;
  void Add_Item(int itemCode);
  void Add_Item(engine::GameObject* slot);
  virtual void Set_Animation();
  virtual void Set_ItemSelected(Item_SelectScroll* slot);
  virtual void Set_ItemSelected(int index);
  virtual void Play_SFXSound();
  virtual void SetText();
  virtual void SetText(const std::string& text);
  // The centre tap: a side slot glides to the middle; the middle slot confirms and hides the picker.
  virtual void Click_SelectItem(Item_SelectScroll* slot);
  virtual void Refresh() {}
  void OnClick_EmptySpace();
  // Glides to the slot at the end of this frame.
  void Move_ClickIndex(int index);
  int SlotCount() const { return static_cast<int>(m_itemObjectList.size()); }
  // The scrollbar value of slot i.
  float ValueOf(int index) const;
  void DestroySlots();

  engine::Ref<SoundResource> m_sound;
  bool m_isComponentInit = false;
  Func m_func;
  engine::Ref<engine::GameObject> m_itemObject;
  engine::Ref<engine::GameObject> m_root;
  engine::Ref<engine::Text> m_text;
  engine::Ref<engine::Scrollbar> m_scrollbar;
  std::vector<engine::Ref<engine::GameObject>> m_itemObjectList;
  engine::Ref<engine::Button> m_BtnL;
  engine::Ref<engine::Button> m_BtnR;
  bool m_isAnimate = false;
  int m_iIndex = -1;
  float m_fLocate = 0.0f;
  engine::Ref<engine::Button> m_rightBox;

 protected:
  // The snapping step (press, release, glide).
  void Snap();
  void FindSound();
  void BindTree(engine::GameObject* itemTemplate);
  // Sets a new target at the end of this frame and glides to it.
  engine::Routine GlideAtFrameEnd(int index);
};

template <class T>
T* SelectScroll_Parent::LayoutAs(engine::GameObject* parent, const std::string& name, engine::GameObject* itemTemplate) {
  engine::GameObject* go = engine::GameObject::Create(name, parent, true);
  BuildStrip(go);
  T* picker = go->AddComponent<T>();
  picker->BindTree(itemTemplate);
  return picker;
}

}  // namespace game
