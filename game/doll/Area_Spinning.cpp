/*
 * Counts the one spinning run down and keeps it in step with the save. The save holds an absolute
 * end time and m_time the seconds left, so Init converts one into the other and Save_SpinnData
 * converts back. Update takes the frame time off m_time and recomputes the finished items until
 * the value drops below zero; after that an automatic run is announced through Display_Widget.
 * m_isFirst makes that announcement happen once until something arms it again.
 */
#include "game/doll/Area_Spinning.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/ItemManager.h"
#include "game/core/NotifyManager_Velmora.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/doll/SpinRecord.h"
#include "game/doll/SpinTimes.h"
#include "game/doll/UI_Spinning.h"
#include "game/mainscreen/UI_Main.h"

namespace game {

namespace {

// Parses the saved text afresh on each call, so callers get what was last saved and not the live
// fields.
SpinRecord Stored() { return SpinRecord::Parse(SaveManager::instance()->Get_GeneralInfo(SpinRecord::kKey)); }

}  // namespace

Area_Spinning* Area_Spinning::Get() {
  try {
    // An area of another type makes the cast give null, the same answer as a failed lookup, so
    // callers have to test the result.
    return dynamic_cast<Area_Spinning*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Spnning));
  } catch (const std::exception&) {
    return nullptr;
  }
}

void Area_Spinning::Initiate_Area(AreaManager::Area_Flag flag) {
  Area::Initiate_Area(flag);
  if (m_area_UI) m_ui = m_area_UI->GetComponent<UI_Spinning>();
  m_isMoveable = true;
  Init();
}

void Area_Spinning::LoadData() { Init(); }

void Area_Spinning::Init() {
  const SpinRecord record = Stored();
  // A run without an end time loads as 0, which Update still treats as counting: it takes one
  // frame off first, and the announcement can come on a later frame.
  m_time = record.m_endTime.empty() ? 0.0f : static_cast<float>(TimeManager::Calculate_TimeDiff(record.m_endTime));
  m_oolCode = record.m_oolCode;
  m_threadCode = record.m_threadCode;
  m_isAuto = record.m_isAuto;
  m_count = record.m_count;
  m_isFirst = true;
  Refresh_TakeCount();
}

void Area_Spinning::Update() {
  // Zero is included so that a run set to exactly 0 gets a last pass. With 0.01 s left and a 0.02
  // s frame, m_time becomes -0.01, the text and counts are refreshed once more, and the next frame
  // goes past this block.
  if (m_time >= 0.0f) {
    m_time -= engine::Time::deltaTime();
    Update_Text(m_time);
    Refresh_TakeCount();
    if (m_ui) m_ui->Init_Count(m_canTakeCount, m_count);
    return;
  }
  if (m_oolCode >= 1 && m_threadCode >= 1 && m_isAuto && m_isFirst) Display_Widget();
}

bool Area_Spinning::ScreenShown() const { return m_ui && m_ui->gameObject()->activeInHierarchy(); }

void Area_Spinning::Update_Text(float time) {
  // The timer is given one second less than the run has: 10 s left is passed as 9.
  if (ScreenShown()) m_ui->Set_Timer(time - 1.0f);
}

void Area_Spinning::Display_Widget() {
  if (ScreenShown()) m_ui->End();
  std::string colour;
  // The colour stays empty when the run has no thread code, the item is unknown or it has no tint.
  if (ItemManager::ItemInfo* thread = m_threadCode > 0 ? ItemManager::instance()->Get_ItemInfo(m_threadCode) : nullptr) {
    if (thread->m_colTint && !thread->m_colTint->empty()) colour = thread->m_colTint->front();
  }
  if (UI_Main* main = UIManager::instance()->UI_MAIN())
    main->Init_EventWidget("", AreaManager::Area_Flag::Doll_Spnning, false, colour);
  engine::Log::Info("Area_Spinning: the automatic run of " + std::to_string(m_count) + " is finished");
  m_isFirst = false;
}

void Area_Spinning::Select_Area() {
  Area::Select_Area();
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(false);
}

void Area_Spinning::UnSelect_Area() {
  if (m_ui) m_ui->Leave_Area();
  Active_UI(false);
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(true);
}

void Area_Spinning::OnApplicationFocus(bool focus) {
  // Frame time may not cover the stay in the background, so the time left is worked out again from
  // the saved end time.
  if (focus) StartCoroutine(Load_afterTwo(), "Load_afterTwo");
}

engine::Routine Area_Spinning::Load_afterTwo() {
  co_await engine::WaitFrames(2);
  // The screen can close during the two frames waited, so it is tested after the wait and not
  // before.
  if (!m_area_UI || !m_area_UI->activeInHierarchy() || !m_ui) co_return;
  LoadData();
  m_ui->Init(m_time, m_oolCode, m_threadCode, m_isAuto, m_count);
  engine::Log::Info("Area_Spinning: reloaded on focus, " + std::to_string(m_time) + " s left");
}

void Area_Spinning::Save_SpinnData(float time, int oolCode, int threadCode, bool isAuto, int count) {
  m_count = count;
  m_time = time;
  m_isAuto = isAuto;
  m_oolCode = oolCode;
  m_threadCode = threadCode;
  // A time of 0 or less is stored as an empty end time, which Init reads back as 0.
  const std::string end = time > 0.0f ? TimeManager::Calculate_DestTime(time) : "";
  SaveManager::instance()->Save_GeneralInfo(SpinRecord::kKey, SpinRecord::Text(end, oolCode, threadCode, isAuto, count));
  // One notice per run, at its current end: a shortened run moves it, a stopped one has none.
  NotifyManager_Velmora* notify = NotifyManager_Velmora::instance();
  if (m_time > 0.0f && m_isAuto) notify->Set_Notification(NotifyManager_Velmora::TYPE::SPIN_END, m_time, "");
  else notify->Cancel_Notification(NotifyManager_Velmora::TYPE::SPIN_END);
}

void Area_Spinning::Reset_Data() {
  m_count = 1;
  m_canTakeCount = 0;
  m_time = 0.0f;
  m_oolCode = 0;
  m_threadCode = 0;
  // Arming the announcement here does not trigger one, because the zero codes and the cleared
  // m_isAuto each fail the test in Update.
  m_isFirst = true;
  m_isAuto = false;
  SaveManager::instance()->Save_GeneralInfo(SpinRecord::kKey, "");
  NotifyManager_Velmora::instance()->Cancel_Notification(NotifyManager_Velmora::TYPE::SPIN_END);
}

void Area_Spinning::Reset_Count() {
  m_count = 1;
  m_canTakeCount = 0;
}

void Area_Spinning::Forced_Complete() { m_time = 0.0f; }

void Area_Spinning::Init_Count() {
  m_count = Get_ItemCount_FromCountData();
  m_isFirst = true;
  Refresh_TakeCount();
}

// Depends on both m_count and m_time, so it has to run after the two are set.
void Area_Spinning::Refresh_TakeCount() { m_canTakeCount = SpinTimes::TakeCount(m_count, m_time); }

std::string Area_Spinning::Get_Time_FromData() { return Stored().m_endTime; }
int Area_Spinning::Get_OolCode_FromData() { return Stored().m_oolCode; }
int Area_Spinning::Get_ThreadCode_FromData() { return Stored().m_threadCode; }
bool Area_Spinning::Get_IsAuto_FromData() { return Stored().m_isAuto; }
int Area_Spinning::Get_ItemCount_FromCountData() { return Stored().m_count; }

}  // namespace game
