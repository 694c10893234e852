// The yarn bowl screen: the items the player may put in, the input, the gauge with the points they
// will add, the 17-prize board and the how-to page; and the bowl itself: its table, the prize pick
// of a slot, the fill, the draw and the board's upkeep.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/events/YarnbowlTable.h"
#include "game/widgets/IRecycleScrollRectDataProvider.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class BaseRecycleScrollRect;
class UI_YarnbowlPack;
class UI_Yarnbowl_Effect;
class UI_Yarnbowl_GettingEffect;
class UI_Yarnbowl_Gauge;
class UI_Yarnbowl_Howto;
class UI_Yarnbowl_Scroll;
class YarnbowlDataController;

class UI_Yarnbowl : public engine::Component, public IRecycleScrollRectDataProvider {
 public:
  enum class RATE { S = 0, A = 1, B = 2, C = 3, D = 4, E = 5 };
  enum class RATE2 { A2 = 0, B2 = 1, C2 = 2, D2 = 3 };
  static constexpr int m_maxCost = 1000;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // ---- the bowl ----
  // Whether the table holds a grand prize today: the bowl opens only then.
  static bool Runs();
  void GetYarnBowlData();
  // The prize of a slot; code -1 and none for a group the table lacks.
  const RandomYarnbowlData* Get_RandomItem_fromGroupItemList(int group, int& itemCode);
  const RandomYarnbowlData* Get_Data(int group, int itemCode);
  // One more unit of the item into the input: false, with a toast, at the gauge's limit or when
  // none is left to put in.
  bool Add_Item_Scroll(int itemCode);
  void OnClick_FillYarnbowl();
  // Draws one prize of the board; the prize is the player's before the reel shows it.
  bool Recive_Item();
  void Check_Reset();
  void Refresh_ItemList_toSaveData(int slot, int itemCode);
  void Save_ItemSlots(int slot, int itemCode);
  const YarnbowlTable& Table() const { return m_table; }

  // ---- the screen ----
  void OnClick_Back();
  void OnClick_Howto();
  void Open_PackUI();
  void Start_Effect_Remain();
  void End_Effect();
  // The end of a draw: the getting popup of the prize, and the board shown.
  void End_Effect(int itemCode);
  void Change_GaugeValue(int amount);
  void Set_Text();
  std::string Get_CurrentSeasonEndDay();
  void Set_Inven();
  void Clear_Inven() { m_itemCodeList.clear(); }
  void RefreshSlot();
  int GetCellCount() override;
  void SetCell(engine::RectTransform* cell, int index) override;
  void Refresh_Items();
  YarnbowlDataController* DataController() const { return m_dataController.get(); }
  int PendingCost() const { return m_changeCost; }

  engine::Ref<engine::Text> m_title, m_subTitle, m_buttonText, m_warningText, m_chooseText, m_dateText, m_noItemsText;
  engine::Ref<engine::Image> m_background;
  std::vector<engine::Ref<engine::Image>> m_edge;
  engine::Ref<UI_Yarnbowl_Scroll> m_scroll;
  engine::Ref<UI_YarnbowlPack> m_packUI;
  engine::Ref<UI_Yarnbowl_Gauge> m_gaugeUI;
  engine::Ref<UI_Yarnbowl_Howto> m_howto;
  engine::Ref<UI_Yarnbowl_Effect> m_effect;
  // Over the bowl as a prize is won without the reel.
  engine::Ref<UI_Yarnbowl_GettingEffect> m_gettingEffect;
  engine::Ref<BaseRecycleScrollRect> m_scrollRect;
  engine::Ref<YarnbowlDataController> m_dataController;
  std::vector<int> m_itemCodeList;
  // Points of the units put in and not filled yet; never saved.
  int m_changeCost = 0;

 private:
  void EnsureTable();
  bool AddInven(int itemCode);
  YarnbowlTable m_table;
  int m_today = 0;
};

}  // namespace game
