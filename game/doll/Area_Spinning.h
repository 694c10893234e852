// The spinning area: the one run of the wheel (soul, thread, item count, time left, by hand or by a
// helper doll), kept in the save as an end time so it goes on while the game is closed.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/hall/Area.h"

namespace game {

class UI_Spinning;

class Area_Spinning : public Area {
 public:
  // The spinning area of the strip; none without one.
  static Area_Spinning* Get();

  void Initiate_Area(AreaManager::Area_Flag flag) override;
  // Counts the run down on the plain frame time; announces a finished automatic run once per load.
  void Update() override;
  // The base's, then the main screen's tray hides.
  void Select_Area() override;
  // The panel hides and the tray shows again; a run by hand left unfinished no longer keeps the
  // hall closed or the strip locked.
  void UnSelect_Area() override;
  void LoadData() override;
  // Back in the foreground with the screen shown: reload two frames later.
  void OnApplicationFocus(bool focus) override;

  // Loads the run from "Spinn".
  void Init();
  // Keeps and saves the run; an automatic run with time schedules its notice, any other withdraws it.
  void Save_SpinnData(float time, int oolCode, int threadCode, bool isAuto, int count);
  // No run: count 1, nothing finished, no time, no codes, and "Spinn" empty; the notice withdrawn.
  void Reset_Data();
  // Count 1 and nothing finished, not saved.
  void Reset_Count();
  // The run finishes within the next frames (the mailbox's support command).
  void Forced_Complete();
  void Forced_Complete_Exception() {}
  // The count again from the save, the announcement armed, the finished items recomputed.
  void Init_Count();
  void Refresh_TakeCount();

  static std::string Get_Time_FromData();
  static int Get_OolCode_FromData();
  static int Get_ThreadCode_FromData();
  static bool Get_IsAuto_FromData();
  static int Get_ItemCount_FromCountData();

  // The screen's countdown, while it is shown.
  void Update_Text(float time);
  // A finished automatic run: the screen shows it when open, and the main screen gets its widget.
  void Display_Widget();

  float TIME() const { return m_time; }
  void TIME(float value) { m_time = value; }
  int Ool_CODE() const { return m_oolCode; }
  void Ool_CODE(int value) { m_oolCode = value; }
  int THREAD_CODE() const { return m_threadCode; }
  void THREAD_CODE(int value) { m_threadCode = value; }
  bool IsAuto() const { return m_isAuto; }
  void IsAuto(bool value) { m_isAuto = value; }
  bool IsAD() const { return m_isAD; }
  void IsAD(bool value) { m_isAD = value; }
  int COUNT() const { return m_count; }
  int TAKE_COUNT() const { return m_canTakeCount; }
  bool IsMoveable() const { return m_isMoveable; }
  void IsMoveable(bool value) { m_isMoveable = value; }
  // The finish of an automatic run is still to be announced.
  bool Announce_Pending() const { return m_isFirst; }

  float m_time = 0.0f;
  int m_oolCode = 0;
  int m_threadCode = 0;
  bool m_isAuto = false;
  bool m_isAD = false;
  int m_count = 1;
  int m_canTakeCount = 0;
  engine::Ref<UI_Spinning> m_ui;
  bool m_isMoveable = true;
  bool m_isFirst = true;

 private:
  engine::Routine Load_afterTwo();
  bool ScreenShown() const;
};

}  // namespace game
