// The slot that shows a doll: a doll view drawn from a doll item's five paper parts or from a
// saved doll record.
#pragma once
#include <string>

#include "game/widgets/Item_UI.h"

namespace game {

class Item_UI_Doll : public engine::Cloneable<Item_UI_Doll, Item_UI> {
 public:
  // A doll slot under parent: the item slot's tree plus the doll view "DollSpine".
  static Item_UI_Doll* Layout(engine::GameObject* parent, const std::string& name,
                              engine::Vector2 size = {200.0f, 200.0f});
  // Adds the doll view to a slot tree built by Item_UI and binds it.
  static engine::GameObject* AddDollView(engine::GameObject* slot);

  Item_UI_Doll() = default;
  Item_UI_Doll(const Item_UI_Doll& o);
  void RemapReferences(const engine::CloneMap& map) override;

  using Item_UI::Initialize;
  // Draws a doll item from its five paper parts; always true.
  bool Initialize(int itemCode, SelectScroll* scroll) override;
  // The same, drawn as a doll under repair.
  bool Initialize_forRepair(int itemCode, SelectScroll* scroll);
  // Draws the saved doll under the key; false (view hidden) when there is none or it is empty.
  bool Initialize_specialDoll(const std::string& key, SelectScroll* scroll, bool useButton);
  // The same without the empty test and without the button.
  bool Initialize_specialDoll_forRepair(const std::string& key, SelectScroll* scroll);
  void Reset_UI();
  void Clear_Images();
  void Clear_Data() { m_dollInfo = nullptr; }
  // The five part names and their colours of a doll item; empty when the item is unknown.
  static void DollParts(int itemCode, std::vector<std::string>& names, std::vector<std::string>& colours);

  const std::string& NAME() const { return m_name; }
  const std::string& CODE() const { return m_code; }

  engine::Ref<engine::GameObject> m_dollSpine;
  std::string m_name;
  std::string m_code;

 private:
  void ShowView(bool on);
  void BindView();
};

}  // namespace game
