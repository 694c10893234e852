// The cup panel: the player taps a cup (2 to 5 layers), then each material pours one layer; the
// cooking button asks which tea the layers make. The cup in progress is kept in the save.
#pragma once
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/ItemManager.h"
#include "game/kitchen/Area_Kitchen.h"

namespace engine {
class GameObject;
}

namespace game {

class Item_DisplaySlot;
class Kitchen_ManufactorySlot;

class Kitchen_Manufactory : public engine::Component {
 public:
  static constexpr int m_iMaxSlotCount = 5;
  static constexpr float m_fCupBottomPadding = 35.0f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The one-time set-up: the five layers, the failed teas, and the saved cup restored.
  void Initialize();
  void Initialize_Recipe(const Area_Kitchen::RecipeMap& recipes) { m_recipeDict = &recipes; }

  // A tap on a display: adds its material, saving the panel when accepted.
  bool DisplaySlot_Clicked(Item_DisplaySlot* slot);
  // The ice dispenser's door: adds without saving.
  bool DisplaySlot_Clicked(ItemManager::ItemInfo* info);
  bool Add_Manufactory_Item(ItemManager::ItemInfo* info);
  bool Change_Cup(ItemManager::ItemInfo* cup);
  bool Set_SlotMenu(ItemManager::ItemInfo* info);
  bool Set_SlotMenu(int layer, ItemManager::ItemInfo* info);
  // The tea the layers make; none for an empty cup.
  std::optional<int> Find_Beverage();
  int Get_UseSlot_Count() const;
  void Reset_Manufactory();
  bool Manufactory_Contain(int itemCode) const;
  std::optional<int> CUPCODE() const { return m_iCupCode; }
  // The layer codes 0-4 as saved, 0 for an empty layer.
  std::array<int, 5> LayerCodes() const;

  engine::Ref<Kitchen_ManufactorySlot> m_slotOrigin;
  engine::Ref<engine::GameObject> m_cupbase;
  float m_fHeight = 0.0f;
  float m_fSlotHeight = 0.0f;
  int m_cupSize = 0;
  std::array<engine::Ref<Kitchen_ManufactorySlot>, m_iMaxSlotCount> m_slots;
  engine::Ref<engine::GameObject> btn_Cook;
  engine::Ref<Area_Kitchen> m_area_Kitchen;
  int m_iNothing_Three = 0;
  int m_iNothing_Two = 0;
  int m_iNothing_Four = 0;
  std::optional<int> m_iCupCode;
  const Area_Kitchen::RecipeMap* m_recipeDict = nullptr;
  bool m_init = false;

 private:
  void Save();
  void Show(bool on);
  void PlaceLayer(int layer);
};

}  // namespace game
