// The doll picker: doll items of the catalogue followed by saved dolls; reports a doll item's
// code or a saved doll's key, and the empty text (then -1) whenever it closes.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "game/widgets/SelectScroll_Parent.h"

namespace game {

class Item_SelectScroll_Doll;

class SelectScroll_ItemDoll : public engine::Cloneable<SelectScroll_ItemDoll, SelectScroll_Parent> {
 public:
  using Func_String = std::function<void(const std::string&)>;

  static SelectScroll_ItemDoll* Layout(engine::GameObject* parent, const std::string& name);

  void OnDisable() override;

  void Initialize(const std::vector<int>& itemCodes, const std::vector<std::string>& keys, Func_String funcString);
  void Initialize(const std::vector<int>& itemCodes, const std::vector<std::string>& keys, Func_String funcString,
                  Func func);
  // Glides to the first slot whose saved doll has the key.
  void Set_Index(const std::string& key);
  engine::GameObject* Get_DollObject() const;
  void Enable_Scroll() { gameObject()->SetActive(true); }
  void Disable_Scroll() { gameObject()->SetActive(false); }
  void Clear_Scroll() { DestroySlots(); }
  // The doll confirmation: a side slot glides to the middle; the middle one reports; the picker stays.
  void Click_SelectItem(Item_SelectScroll_Doll* slot);
  using SelectScroll_Parent::Click_SelectItem;
  void Play_SFXSound() override;

  Func_String m_funcString;

 private:
  void Open(const std::vector<int>& itemCodes, const std::vector<std::string>& keys);
};

}  // namespace game
