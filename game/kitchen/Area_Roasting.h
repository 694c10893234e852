// The roasting area of the strip: the one roast that may run (raw item, count, seconds left, machine or
// hand), kept in the save as an end time so it goes on while the game is closed, and its end handled once.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/hall/Area.h"

namespace game {

class Area_Title_Deco;
class UI_Roasting;

class Area_Roasting : public Area {
 public:
  static constexpr const char* kRecordKey = "Roasting";
  // Set while a graded roast waits for its grant, so a restart grants the saved count and never rolls again.
  static constexpr const char* kGradedKey = "RoastingGraded";

  // The roasting area of the strip, or the only one of a scene without a strip entry; none without.
  static Area_Roasting* Get();

  // Puts up the room's seasonal decorations when the scene placed none.
  void Awake() override;
  void Initiate_Area(AreaManager::Area_Flag flag) override;
  void LoadData() override;
  void Select_Area() override;
  void Update() override;
  void OnApplicationFocus(bool focus) override;

  // Keeps the roast and saves it with the end time now plus the seconds.
  void Set_Data(float seconds, int itemCode, int count, bool isAuto);
  void Save_RoastingData(int itemCode, const std::string& endTime, int count, bool isAuto);
  // No roast; the machine flag stays.
  void Reset_Data();
  // A running roast ends within the next frames.
  void Forced_Complete();

  // The graded mark of the current roast.
  void Save_Graded(bool graded);
  bool Is_Graded() const { return m_isGraded; }

  // One part each of the saved record; "" / 0 / false when absent.
  static std::string Get_Time_FromData();
  static int Get_ItemCode_FromData();
  static bool Get_IsAuto_FromData();
  static int Get_ItemCount_FromData();
  // The record's text for those values, parts joined by "/".
  static std::string Record_Text(int itemCode, const std::string& endTime, int count, bool isAuto);

  float TIME() const { return m_time; }
  void TIME(float value) { m_time = value; }
  int ITEM_CODE() const { return m_currentItemCode; }
  void ITEM_CODE(int value) { m_currentItemCode = value; }
  int ITEM_COUNT() const { return m_count; }
  void ITEM_COUNT(int value) { m_count = value; }
  bool IsAuto() const { return m_isAuto; }
  void IsAuto(bool value) { m_isAuto = value; }
  // The end of the current roast still waits to be handled.
  bool Completion_Pending() const { return m_isFirst; }

  float m_time = 0.0f;
  int m_currentItemCode = 0;
  int m_count = 0;
  bool m_isAuto = false;
  engine::Ref<UI_Roasting> m_ui;
  engine::Ref<Area_Title_Deco> m_titleDeco;
  bool m_isFirst = true;

 private:
  engine::Routine Load_afterTwo();
  // The end of a roast: the screen when shown, and the main screen's widget.
  void Complete();
  bool m_isGraded = false;
};

}  // namespace game
