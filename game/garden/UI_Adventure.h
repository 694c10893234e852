// The adventure window: one page per adventure, from which special dolls from the shelves (and the
// capybara) are sent away, hurried with timer items and brought back with their reward.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

struct AdventureData;
class AdventureCapybaraSlot;
class AdventureDiscoverItem;
class AdventureNavi;
class AdventureWayDoll;
class SelectScroll_Adventure;
class Adventure_DollSlot;
class SelectScroll_ItemDoll;

class UI_Adventure : public engine::Cloneable<UI_Adventure> {
 public:
  // The window as the main screen holds it: hidden until an entry opens it.
  static UI_Adventure* Layout(engine::GameObject* parent);

  void Start() override;
  // Each show lists the adventures again and opens on the first; the main screen's buttons hide.
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationFocus(bool focus) override;
  // The running page's countdown on game time; the back key closes the window.
  void Update() override;

  // ---- pages ----
  void Refresh();
  void Init(const std::string& code);
  void Reset_bySeasonPass(bool _isOnEnable);
  void Set_ScrollCenter(int index);
  void ChangeButtonState();
  // "00:00:00" at 0 or below.
  static std::string Format_Time(float seconds);
  void SetTimerText(float seconds);
  void Set_Items(const AdventureData& row);

  // ---- rules ----
  bool CanGo(const std::string& code);
  bool Can_SetDoll() { return CanGo(m_currentCode); }
  bool CanGoDoll(const std::string& key);
  bool CanSelectDoll(const std::string& key) const;
  // True when the key is the key of the first or the second doll seat.
  bool IsSelectedDollCode(const std::string& key) const { return !key.empty() && (key == m_seat1 || key == m_seat2); }
  std::vector<std::string> Get_UseKeys() const;
  // The seat (0 or 1) takes the next special doll of the shelves that may go, or none after the last.
  void Next_Doll(int seat);
  // The main button: start, shorten while the time runs, collect once it has run out.
  void OnClick_Go();
  void OnClick_ReduceAdventure();
  void Reduce_AdventureTime();
  void GoTo_Shop();
  void OnClick_Capybara();
  void OnClick_Close();

  // ---- records (see AdventureRecord) ----
  static std::string Get_Time_FromData(const std::string& code);
  static std::vector<std::string> Get_DollCode_FromData(const std::string& code);
  static bool Get_UseCapybara_FromData(const std::string& code);
  // Whether it runs; when it does not, dolls left under its away keys come back first.
  static bool Is_Adventure(const std::string& code);
  static void Forced_Complete(const std::string& code);
  // The notice id of an adventure: one of its own, so shortening one touches no other's notice.
  static int Notice_Id(const std::string& code);

  // ---- reward ----
  void Get_Reward(const std::string& code, bool useCapybara);
  bool Judge_CanDisplay_Mat(const std::string& variableName);
  void Set_GetItemDict(int itemCode, int count);
  void GetReward_Normal();
  void GetReward_Double();
  void Show_AD();
  // Pays the drawn reward up to the multiplier (what an earlier payment of the same draw gave is
  // not paid again) and shows the getting popup.
  void Get_RewardItem(int multiplier);

  bool IsAdventure() const { return m_isAdventure; }
  const std::string& CURRENT_CODE() const { return m_currentCode; }
  const std::vector<std::string>& CodeList() const { return m_codeList; }
  void USE_CAPYBARA(bool use) { m_useCapybara = use; }

  bool m_isAdventure = false;
  int m_decreaseHpAmount = 0;
  int m_dollCount = 0;
  float m_currentTime = 0.0f;
  std::string m_currentCode;
  std::vector<std::string> m_codeList;
  bool m_useCapybara = false;
  std::string m_rewardAdventureCode;
  // Item code to count, in the order first drawn.
  std::vector<std::pair<int, int>> m_getItemDict;
  std::vector<int> m_gainItemCodes;
  // How many times the current draw has been paid: 1 from the collection on, 2 after the ad.
  int m_paidMultiplier = 0;

  // The doll seats: the shelf keys chosen for the next start ("" for none).
  std::string m_seat1;
  std::string m_seat2;
  int m_pageIndex = 0;

  // Layout.
  engine::Ref<engine::Text> m_textTitle;
  engine::Ref<SelectScroll_Adventure> m_scroll;
  // The first away doll on its way, over the banner, while the page's adventure runs.
  engine::Ref<AdventureWayDoll> m_wayDoll;
  engine::Ref<AdventureNavi> m_navi;
  engine::Ref<engine::Text> m_textContext;
  engine::Ref<engine::Text> m_textTime;
  engine::Ref<engine::Text> m_textNeed;
  engine::Ref<engine::Text> m_textRewards;
  engine::Ref<engine::GameObject> m_seatObjects[2];
  engine::Ref<Adventure_DollSlot> m_dollSlots[2];
  engine::Ref<SelectScroll_ItemDoll> m_dollPicker;
  engine::Ref<AdventureCapybaraSlot> m_capybaraSlot;
  engine::Ref<AdventureDiscoverItem> items[5];
  engine::Ref<engine::GameObject> m_capybaraBadge;
  engine::Ref<engine::Button> m_btnGo;
  engine::Ref<engine::Text> m_btnGoText;
  engine::Ref<engine::GameObject> m_timeButton;

 private:
  void Start_Adventure(const AdventureData& row);
  void Collect(const AdventureData& row);
  // Gives needRepair: the last returned doll has fewer than 25 hit points.
  bool Reture_Dolls(const std::vector<std::string>& keys);
  void Achivement();
  void Draw_Seats();
  void Pay(int multiplier);
  void Show_RewardPopup();
  engine::Routine Init_afterTwo();
  void Bind_Buttons();
  bool m_isBound = false;
  bool m_popupOver = false;
};

}  // namespace game
