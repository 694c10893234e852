/*
 * Counts one roast down and settles its end. LoadData fills the fields from the saved record,
 * Set_Data changes fields and record together, and Reset_Data empties both. Update lowers m_time
 * every frame and, once it is below zero, calls Complete a single time, with m_isFirst as the
 * latch. Update does nothing until Initiate_Area has found m_ui.
 */
#include "game/kitchen/Area_Roasting.h"

#include <exception>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TextUtil.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/data/DataBaseManager.h"
#include "game/data/TableReader.h"
#include "game/hall/Area_Title_Deco.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/mainscreen/UI_Main.h"

namespace game {

namespace {

// An empty record gives no parts at all, not one empty part, so the readers can tell by the size.
// For item 12 and count 3 the parts hold 12 at index 0 and 3 at index 3. The end time must contain
// no slash, or the flag and the count would shift.
std::vector<std::string> RecordParts() {
  const std::string text = SaveManager::instance()->Get_GeneralInfo(Area_Roasting::kRecordKey);
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  size_t start = 0;
  while (true) {
    const size_t slash = text.find('/', start);
    parts.push_back(text.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return parts;
}

// A record of fewer than two parts counts as no roast, so even index 0 then reads as 0, as does a
// part that is no whole number.
int NumberPart(size_t index) {
  const std::vector<std::string> parts = RecordParts();
  if (parts.size() < 2 || parts.size() <= index) return 0;
  return TableReader::WholeNumber(parts[index]).value_or(0);
}

}  // namespace

Area_Roasting* Area_Roasting::Get() {
  Area* area = nullptr;
  try {
    area = AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Tea_Roasting);
  } catch (const std::exception&) {
    area = nullptr;
  }
  // A throw, an empty entry or an area of another type all lead to the search through the scene,
  // which passes over objects about to be destroyed.
  if (auto* roasting = dynamic_cast<Area_Roasting*>(area)) return roasting;
  for (engine::GameObject* go : engine::Engine::Get().ObjectsInOrder()) {
    if (go->destroyPending()) continue;
    if (auto* roasting = go->GetComponent<Area_Roasting>()) return roasting;
  }
  return nullptr;
}

void Area_Roasting::Awake() {
  if (!m_titleDeco) {
    m_titleDeco = Area_Title_Deco::Build(
        gameObject(), {{"deco_xmas_garland", {0.0f, 3.4f, 0.0f}}, {"deco_xmas_wreath", {4.4f, 1.9f, 0.0f}}, {"deco_xmas_tree", {0.0f, -6.0f, 0.0f}}});
  }
}

void Area_Roasting::Initiate_Area(AreaManager::Area_Flag flag) {
  Area::Initiate_Area(flag);
  if (m_area_UI) m_ui = m_area_UI->GetComponent<UI_Roasting>();
  LoadData();
}

void Area_Roasting::LoadData() {
  const std::string end = Get_Time_FromData();
  // Without a record the time and the item code are both 0: Update counts one frame down and then
  // stays idle, as Complete needs an item code above 0.
  m_time = end.empty() ? 0.0f : static_cast<float>(TimeManager::Calculate_TimeDiff(end));
  m_currentItemCode = Get_ItemCode_FromData();
  m_isAuto = Get_IsAuto_FromData();
  m_count = Get_ItemCount_FromData();
  m_isGraded = m_currentItemCode > 0 && SaveManager::instance()->Get_GeneralFlag(kGradedKey);
  // Loading arms the completion again, so a finished roast whose record is still saved is
  // completed after a restart.
  m_isFirst = true;
}

void Area_Roasting::Select_Area() {
  Area::Select_Area();
  if (m_titleDeco) m_titleDeco->SetActive_Deco();
}

void Area_Roasting::Update() {
  if (!m_ui) return;
  // Zero still counts as running. With 0.01 s left and a frame of 0.016 s the time drops to
  // -0.006, and Complete follows on the next frame.
  if (m_time >= 0.0f) {
    if (Is_EnableArea()) m_ui->Set_TimerText(m_time - 1.0f);
    m_time -= engine::Time::deltaTime();
    return;
  }
  if (m_currentItemCode > 0 && m_isFirst) Complete();
}

// Relies on Update having checked m_ui. The screen ends its game only while the area is shown, but
// the widget is raised either way, with an empty image when the row, its reward or the product is
// not found.
void Area_Roasting::Complete() {
  if (Is_EnableArea()) {
    m_ui->Set_TimerText(m_time - 1.0f);
    m_ui->EndGame();
  }
  std::string image;
  try {
    DataBaseManager::PostProcessInfo& row = DataBaseManager::instance()->Get_RostingInfo(m_currentItemCode);
    if (!row.m_iRewardCode.empty()) {
      if (ItemManager::ItemInfo* product = ItemManager::instance()->Get_ItemInfo(row.m_iRewardCode.front()))
        image = product->m_strSpineName + "_icon";
    }
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("Area_Roasting: no roasting row for the roast's item: ") + e.what());
  }
  if (UI_Main* main = UIManager::instance()->UI_MAIN())
    main->Init_EventWidget(image, AreaManager::Area_Flag::Tea_Roasting, false, "");
  m_isFirst = false;
}

void Area_Roasting::OnApplicationFocus(bool focus) {
  if (focus) StartCoroutine(Load_afterTwo(), "Load_afterTwo");
}

engine::Routine Area_Roasting::Load_afterTwo() {
  // The area may be left or its screen destroyed during the wait, hence the test after it. Reading
  // the saved end time again takes off the seconds spent in the background.
  co_await engine::WaitFrames(2);
  if (!Is_EnableArea() || !m_ui) co_return;
  LoadData();
  m_ui->Init(m_time, m_currentItemCode, m_count, m_isAuto);
  engine::Log::Info("Area_Roasting: reloaded on focus, " + std::to_string(m_time) + " s left");
}

// Leaves m_isFirst alone: after a completed roast, Reset_Data or LoadData must run before the next
// one can complete.
void Area_Roasting::Set_Data(float seconds, int itemCode, int count, bool isAuto) {
  m_time = seconds;
  m_currentItemCode = itemCode;
  m_count = count;
  m_isAuto = isAuto;
  Save_RoastingData(itemCode, TimeManager::Calculate_DestTime(seconds), count, isAuto);
}

void Area_Roasting::Save_RoastingData(int itemCode, const std::string& endTime, int count, bool isAuto) {
  SaveManager::instance()->Save_GeneralInfo(kRecordKey, Record_Text(itemCode, endTime, count, isAuto));
}

// The order is fixed by the readers below: item at 0, end time at 1, machine flag at 2, count at
// 3.
std::string Area_Roasting::Record_Text(int itemCode, const std::string& endTime, int count, bool isAuto) {
  return std::to_string(itemCode) + "/" + endTime + "/" + TextUtil::FlagText(isAuto) + "/" + std::to_string(count);
}

void Area_Roasting::Reset_Data() {
  m_isFirst = true;
  m_time = 0.0f;
  m_currentItemCode = 0;
  m_count = 0;
  SaveManager::instance()->Save_GeneralInfo(kRecordKey, "");
  Save_Graded(false);
}

// Only shortens the wait; the end itself still goes through Update and Complete.
void Area_Roasting::Forced_Complete() {
  if (m_time > 0.0f) m_time = 0.0f;
}

void Area_Roasting::Save_Graded(bool graded) {
  m_isGraded = graded;
  SaveManager::instance()->Save_GeneralInfo(kGradedKey, graded ? TextUtil::FlagText(true) : "");
}

std::string Area_Roasting::Get_Time_FromData() {
  const std::vector<std::string> parts = RecordParts();
  return parts.size() >= 2 ? parts[1] : "";
}

int Area_Roasting::Get_ItemCode_FromData() { return NumberPart(0); }

bool Area_Roasting::Get_IsAuto_FromData() {
  const std::vector<std::string> parts = RecordParts();
  return parts.size() >= 3 && parts[2] == TextUtil::FlagText(true);
}

int Area_Roasting::Get_ItemCount_FromData() {
  const std::vector<std::string> parts = RecordParts();
  return parts.size() >= 4 ? TableReader::WholeNumber(parts[3]).value_or(0) : 0;
}

}  // namespace game
