// The season vote: the season's candidates with their shared counts, an amount of 1 to 50 votes sold for
// hearts or gold, and the record of today's votes. A vote is charged at the tap, kept until the back end
// has counted it (see VoteSender), and handed back when the back end refuses it.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/season/VoteSender.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ButtonPopup;
class PopupVote_Item;
class PopupVote_SetCount;

class PopupVote : public engine::Component {
 public:
  struct Candidate {
    std::string code, title, image;
  };
  static constexpr const char* m_dailyCountKey = "DailyVoteKey";
  static constexpr float kLockSeconds = 1.0f;

  static PopupVote* Layout(engine::GameObject* parent);
  // The vote popup of the popup manager, laid out at its first use.
  static PopupVote* Get();
  // Prepares the popup for the current season and opens it with the dim background.
  static void Display();

  void Init_PopupVote();
  void Clear_Data();
  void OnClick_Vote_heart();
  void OnClick_Vote_dollar();
  void Select_Vote(const std::string& code);
  void Update() override;

  // The candidates of a season in table order: rows whose "state" is the season code.
  static std::vector<Candidate> Candidates(const std::string& seasonCode);
  // Today's date on the device's own clock, as "yyyy-MM-dd".
  static std::string Today();
  // The record "date,count" read back: the count when the date is today, else 0.
  static int DailyCount(const std::string& record, const std::string& today);
  // Adds counted votes to today's record.
  static void Add_DailyCount(int count);

  std::string m_currentCode;
  std::vector<Candidate> m_seasonPassData;
  std::string m_seasonPassCode;
  std::vector<engine::Ref<PopupVote_Item>> m_items;
  engine::Ref<PopupVote_SetCount> m_setCount;
  engine::Ref<ButtonPopup> m_heartButton;
  engine::Ref<ButtonPopup> m_dollorButton;
  engine::Ref<engine::Text> m_title;
  engine::Ref<engine::Text> m_context;
  engine::Ref<engine::Text> m_daily;
  bool m_canVote = true;
  // A vote is on its way to the back end.
  bool m_sending = false;
  int m_dailyCount = 0;

 private:
  void GetSeasonPassVoteDataFromJson();
  void Set_Items();
  void Refresh();
  void Set_ButtonRefresh(int heartCost, int dollarCost);
  void Set_DailyCount();
  void Vote(bool withHeart);
  // What became of a vote charged at the tap.
  void Voted(const std::string& code, int amount, VoteSender::Outcome outcome);
  float m_lock = 0;
};

}  // namespace game
