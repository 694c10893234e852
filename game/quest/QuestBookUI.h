// The quest page of the book: the list of quest entries beside the detail of one quest, with its action
// button (claim, give up, reroll a daily quest through an ad); while it shows, no new customer enters
// the first hall and the seated quest customers leave.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/data/questData.h"
#include "game/quest/Item_Quest.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
class SkeletonGraphic;
}  // namespace engine

namespace game {

class ButtonPopup;
class ButtonQuest;
class QuestDetailView;

class QuestBookUI : public engine::Component {
 public:
  static constexpr int kMaxEntries = 5;
  static constexpr float kClearCheckPeriod = 0.2f;
  static constexpr const char* kClearCheck = "CheckIsClear";

  // Builds the page's list and detail halves under the page object.
  static QuestBookUI* Layout(engine::GameObject* page);

  // The showing and hiding steps.
  void OnEnable() override { ShowingStep(); }
  void OnDisable() override;
  // Fills the page for the current state and closes the first hall; also run directly on a hidden page,
  // whose caller then opens the hall again itself.
  void ShowingStep();

  void Init(const std::string& code, int itemCode);
  void InitButtonSelectedState();
  // Takes a quest off the page; an open one leaves through the quest manager, so slots renumber.
  void RemoveQuestButton(const std::string& code, bool daily);
  // The claimed quest's rewards, each with how many were paid.
  void DisplayGettingPopup(const std::vector<int>& itemCodes, const std::vector<int>& counts = {});
  void DisplayGettingPopup(int itemCode);
  questData* GetQuestData(const std::string& code);
  std::string GetQuestCode(int number);
  int Get_CurrentQuestCount();
  int Get_QuestNumber() const { return 0; }
  void AddQuest(const std::string& code, const std::string& deadline, int randItemCode);
  void ResetQuestButtons();
  void TurnOffUI();
  void TurnOnUI();
  void ChangeQuestCode(const std::string& code) { Init(code, -1); }
  void ChangeButtonState(bool cleared);
  // The action button.
  void OnClick();
  void OnClick_HowTo();
  void OnClick_GiveItemChat();
  void RemoveQuest();
  void Show_AD();
  void Reset_DailyQuest();
  void Fail_ResetDailyQuest();
  void Event_QuestButton(const std::string& code);
  std::vector<std::string>& Get_CurrentQuestCodeList() { return *m_currentQuestCodeList; }
  int Get_TotalClearCount();
  void Test_Clear_Quest();
  static std::string MakeContext(const std::string& text, const std::string& content);

  // The detail of one quest (title, text, figure, the three item rows and the action button), filled by
  // the detail view on the page's detail half.
  void Init_QuestUI(const std::string& code, int itemCode);
  void Set_Event();
  void Set_Spine(const std::string& owner);
  void CreateItemUI(const std::string& name, int count, Item_Quest::TYPE type, engine::Transform* parent,
                    std::vector<engine::Ref<engine::GameObject>>& list, const std::string& questKind);
  // The clear check: whether the shown quest can be claimed, at once and every 0.2 s while shown.
  void Start_CheckIsClear();
  void Stop_CheckIsClear();

  // The entry that shows the code; none when the list has no entry for it.
  ButtonQuest* FindEntry(const std::string& code) const;
  const std::string& CurrentQuestCode() const { return m_currentQuestCode; }
  bool IsClear() const { return m_isClear; }
  bool IsEventShown() const { return m_isEvent; }

  engine::Ref<QuestDetailView> m_detail;
  std::map<std::string, questData>* m_questDataDic = nullptr;
  std::string m_currentQuestCode;
  bool m_isClear = false;
  engine::Ref<engine::GameObject> m_cover;
  engine::Ref<engine::GameObject> m_giveItemIcon;
  engine::Ref<engine::GameObject> m_howtoButton;
  engine::Ref<engine::GameObject> m_giveItemChat;
  engine::Transform* m_needItemRoot = nullptr;
  engine::Transform* m_gainItemRoot = nullptr;
  engine::Transform* m_giveItemRoot = nullptr;
  std::vector<engine::Ref<engine::GameObject>> m_needItemList;
  std::vector<engine::Ref<engine::GameObject>> m_gainItemList;
  std::vector<engine::Ref<engine::GameObject>> m_giveItemList;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_contextText;
  engine::Ref<engine::Text> m_coverText;
  engine::Ref<engine::Text> m_needItemText;
  engine::Ref<engine::Text> m_rewardItemText;
  engine::Ref<engine::Text> m_questRibbonText;
  engine::Ref<engine::SkeletonGraphic> m_spine;
  engine::Ref<engine::SkeletonGraphic> m_eventSpine;
  engine::Ref<ButtonPopup> m_button;
  engine::Transform* m_buttonRoot = nullptr;
  std::vector<engine::Ref<ButtonQuest>> m_buttonList;
  int m_randItemCode = 0;
  std::vector<std::string>* m_currentQuestCodeList = &m_ownCodeList;
  int m_questNumber = 0;
  std::string m_SelectCode;
  bool m_isEvent = false;
  bool m_canReset = true;

 private:
  // The running daily quest, else the final one, else the first open quest; "" for none. A daily quest
  // shows only while its entry is on the list.
  std::string ChooseQuest() const;
  std::map<std::string, questData>& Table();
  ButtonQuest* NewEntry();
  // Entry positions follow child order, first on top.
  void PlaceEntries();
  void ClearRows();
  bool LiveDailyRecord(int slot, std::string* code) const;
  std::vector<std::string> m_ownCodeList;
  // Whether the hall let customers in before the page closed it.
  bool m_hallWasOpen = true;
};

}  // namespace game
