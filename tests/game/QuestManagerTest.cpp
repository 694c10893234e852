/*
 * Drives the quest manager through a quest's whole life: records made from catalogue rows, restore
 * and expiry at start-up, the queues of ready quests, acceptance into numbered slots, goal checks,
 * claims, and the features that quests open. A test loads rows, calls Create_QuestSaveData so that
 * records exist, and then opens quests with Add_Quest or writes a record by hand and calls
 * Initiate as a game start would. Outcomes are read from the saved records, the manager's lists
 * and its clear flags. The clock stands at a fixed time, so deadlines can be compared as exact
 * text.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "DataBaseTestFixture.h"
#include "engine/core/Engine.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/quest/QuestManager.h"

namespace {

using game::QuestManager;
using game::questData;
using game::SaveManager;
using namespace std::chrono;
using OPEN = QuestManager::OPEN;

// A catalogue of a tea, a material, a doll and a machine, enough for the goal tests.
constexpr const char* kItems = R"({
  "101": {"IsUse": 1, "ItemCode": 101, "VariableName": "Dollar", "Category": "Currency", "SubCategory": "", "SubInfo": "", "KorName": "Dollar", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 0, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": 0, "ShopType": ""},
  "102": {"IsUse": 1, "ItemCode": 102, "VariableName": "Heart", "Category": "Currency", "SubCategory": "", "SubInfo": "", "KorName": "Heart", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 0, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": 0, "ShopType": ""},
  "3101": {"IsUse": 1, "ItemCode": 3101, "VariableName": "Greentea_1", "Category": "Tea", "SubCategory": "tea", "SubInfo": "", "KorName": "Greentea_1", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 0, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": 0, "ShopType": ""},
  "1501": {"IsUse": 1, "ItemCode": 1501, "VariableName": "Coffee", "Category": "tea_mat", "SubCategory": "nontea", "SubInfo": "", "KorName": "Coffee", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 0, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": 0, "ShopType": ""},
  "5001": {"IsUse": 1, "ItemCode": 5001, "VariableName": "machine_ice", "Category": "machine", "SubCategory": "machine", "SubInfo": "", "KorName": "machine_ice", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 0, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": 0, "ShopType": ""},
  "8001": {"IsUse": 1, "ItemCode": 8001, "VariableName": "Doll_1", "Category": "doll", "SubCategory": "doll", "SubInfo": "spine", "KorName": "Doll_1", "ItemInfo": "", "SpineName": "", "SpriteName": "", "ColorTint": "", "Delete": "False", "DollarPrice": 0, "HeartPrice": 0, "SpeDollarPrice": "", "SpeHeartPrice": "", "UsePrice": 0, "Note": "", "Prerequisite": "", "ItemMaxCount": 0, "ShopType": ""}
})";

// The defaults describe a quest with no prerequisite, no goal and no deadline. Entries of need and
// counts belong together by position, and require holds the codes of quests that must be done
// first.
questData Row(const std::string& code, const std::string& kind, std::vector<std::string> require = {},
              std::vector<std::string> need = {}, std::vector<std::string> counts = {}, const std::string& time = "") {
  questData row;
  row.code = code;
  row.kind = kind;
  row.owner = "tutoman";
  row.questname = code;
  row.require = std::move(require);
  row.needitem = std::move(need);
  row.needitemcount = std::move(counts);
  row.time = time;
  return row;
}

class QuestManagerTest : public tables_test::DataBaseTestFixture {
 protected:
  void SetUp() override {
    DataBaseTestFixture::SetUp();
    // Stock and the goal tests look items up by the names in this table, so it is put in place
    // before any manager is fetched.
    PutTable("JsonItemData.json", kItems);
    // With no zone offset the clock's UTC time is also the local time, so a deadline 600 seconds
    // after 10:00 reads 20261228101000.
    engine_->clock().SetZoneOffsetMinutes(0);
    engine_->clock().Set(sys_days{year{2026} / December / 28} + hours{10});
    quests_ = QuestManager::instance();
    save_ = SaveManager::instance();
  }
  // The quest line of most tests: three main quests in a chain, a normal one after the first.
  void Line() {
    quests_->Load_JsonRows({Row("MQuest_0001", "MandatoryQuest"), Row("MQuest_0002", "MandatoryQuest", {"MQuest_0001"}),
                            Row("MQuest_0003", "MandatoryQuest", {"MQuest_0002"}),
                            Row("NQuest_0001", "NormalQuest", {"MQuest_0001"}), Row("RQuest_0008", "RepeatQuest")});
    // Must follow the load, since the records are made from the loaded rows, and the tests read,
    // save or open these quests right afterwards.
    quests_->Create_QuestSaveData();
  }
  std::optional<game::QuestSaveInfo> Record(const std::string& code) { return save_->Get_QuestInfo(code); }
  // A missing record gives -99, which is neither a slot nor the -1 of a quest outside the slots,
  // so a comparison fails instead of reading an empty optional.
  int Slot(const std::string& code) { return Record(code) ? Record(code)->m_iNumber : -99; }
  int Complete(const std::string& code) { return Record(code) ? Record(code)->m_iCompleteCount : -99; }
  // Writes the held count straight into the item, so a test must run the quest check itself before
  // it looks at the flags. A failed assert leaves this helper before the null pointer is used, but
  // the calling test goes on.
  void Stock(const std::string& name, int count) {
    game::ItemManager::ItemInfo* info = game::ItemManager::instance()->Get_ItemInfo(name);
    ASSERT_NE(info, nullptr) << name;
    info->m_iItemCount = count;
  }

  QuestManager* quests_ = nullptr;
  SaveManager* save_ = nullptr;
};

// ---- records ----

TEST_F(QuestManagerTest, NewRecordsStandOutsideTheSlotsAndTheCountedQuestsCarryTheirTargets) {
  quests_->Load_JsonRows({Row("MQuest_0001", "MandatoryQuest", {}, {}, {}, "600"), Row("MQuest_0022", "MandatoryQuest"),
                          Row("NQuest_0010", "NormalQuest"), Row("NQuest_0011", "NormalQuest"),
                          Row("RQuest_0003", "RepeatQuest"), Row("DQuest_0001", "DailyQuest")});
  quests_->Create_QuestSaveData();
  struct Case {
    const char* code;
    // Empty for a quest that keeps no counter.
    std::optional<std::vector<int>> target;
  };
  // None of these rows carries a needed count, so the targets 3, 10 and 15 come from the quest
  // code and not from the row.
  const Case cases[] = {{"MQuest_0001", std::nullopt}, {"MQuest_0022", std::vector<int>{3}},
                        {"NQuest_0010", std::vector<int>{10}}, {"NQuest_0011", std::vector<int>{15}},
                        {"RQuest_0003", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    const auto record = Record(c.code);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->m_iNumber, -1);
    EXPECT_EQ(record->m_iCompleteCount, 0);
    EXPECT_EQ(record->m_iRequireCount, c.target);
    // A counted quest starts at a list holding one 0, while an uncounted one has no list at all,
    // which is not the same as an empty list.
    EXPECT_EQ(record->m_iCurrentCount, c.target ? std::optional<std::vector<int>>(std::vector<int>{0}) : std::nullopt);
  }
  // A new record holds the time column as it is written. It becomes a point in time when the quest
  // is accepted.
  EXPECT_EQ(Record("MQuest_0001")->m_strTime, "600");
  EXPECT_FALSE(Record("DQuest_0001")) << "daily quests get their records from the day's list";
}

TEST_F(QuestManagerTest, TheRandomGoalTextGivesOneItemOrSeveral) {
  quests_->Save_RandomItemInfo("RQuest_0003", 3101, 2);
  // Several items are stored as one text, the codes, a slash, then the counts in the same order.
  quests_->Save_RandomItemInfo("RQuest_0020", {8001, 8002, 8003}, {1, 2, 1});
  // Set directly in the map to get a text that holds no numbers. RQuest_0005 below has no text at
  // all, and both must give the same empty answers.
  quests_->m_QuestRandomItems["RQuest_0004"] = "x/y";
  struct Case {
    const char* code;
    int one;
    int count;
    std::optional<std::vector<int>> codes;
  };
  // The single getters answer -1 both for a goal of several items and for one that is absent or
  // unreadable. Only the list getter tells these apart, and for a single item it stays empty.
  const Case cases[] = {{"RQuest_0003", 3101, 2, std::nullopt},
                        {"RQuest_0020", -1, -1, std::vector<int>{8001, 8002, 8003}},
                        {"RQuest_0004", -1, -1, std::nullopt},
                        {"RQuest_0005", -1, -1, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(quests_->Get_RandomItemCode(c.code), c.one);
    EXPECT_EQ(quests_->Get_RandomItemCount(c.code), c.count);
    EXPECT_EQ(quests_->Get_RandomItemCodes(c.code), c.codes);
  }
  EXPECT_EQ(save_->Get_GeneralInfo("RQuest_0020"), "8001,8002,8003/1,2,1");
  // Asked for more distinct codes than the list holds, the draw gives what there is.
  EXPECT_EQ(quests_->Get_RandomItemCode(3, {5, 5, 6}).size(), 2u);
}

// ---- start-up: restore and expiry ----

TEST_F(QuestManagerTest, AtStartOpenQuestsComeBackAndPassedOrUnreadableDeadlinesEndThem) {
  struct Case {
    const char* name;
    std::string time;
    int slot;
    bool reopened;
  };
  // The clock stands at 10:00, so 11:00 is ahead and 09:00 has passed. A deadline that cannot be
  // read ends the quest just as a passed one does.
  const Case cases[] = {
      {"no deadline", "", 0, true},
      {"deadline ahead", "20261228110000", 0, true},
      {"deadline passed", "20261228090000", 0, false},
      {"not a time at all", "garbage", 0, false},
      {"slot five is never used", "", 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a game start of its own, so the engine is built anew and the clock set
    // again. The manager pointers are fetched again below, as those from before the reset must not
    // be used.
    engine_.reset();
    engine_.emplace();
    engine_->clock().SetZoneOffsetMinutes(0);
    engine_->clock().Set(sys_days{year{2026} / December / 28} + hours{10});
    // Removes what the case before saved, ahead of fetching the managers, so that no old record is
    // read back.
    std::filesystem::remove_all(root_ / "data");
    quests_ = QuestManager::instance();
    save_ = SaveManager::instance();
    Line();
    // Comes after Line, which makes the fresh record that this overwrites, and before Initiate,
    // which reads it.
    save_->Save_Quest("MQuest_0001", c.time, c.slot, 0, std::nullopt, std::nullopt);
    quests_->Initiate();
    EXPECT_EQ(quests_->IsCurrentQuest("MQuest_0001"), c.reopened);
    // The flag reports a quest ended by its deadline. A record in slot five is not reopened
    // either, but that does not raise the flag.
    EXPECT_EQ(quests_->isRemoveQuest, !c.reopened && c.slot != 5);
    if (!c.reopened && c.slot != 5) {
      EXPECT_EQ(Slot("MQuest_0001"), -1);
      EXPECT_EQ(Record("MQuest_0001")->m_strTime, "");
    }
  }
}

TEST_F(QuestManagerTest, AfterTheStartUpRestoreTheOpenQuestsHoldTheFirstSlotsSoANewQuestNeverSharesOne) {
  Line();
  // Slot 0 ran out while the game was closed; slot 2 holds two records, as a save of an older build could.
  save_->Save_Quest("MQuest_0001", "20261228090000", 0, 0, std::nullopt, std::nullopt);
  save_->Save_Quest("NQuest_0001", "", 2, 0, std::nullopt, std::nullopt);
  save_->Save_Quest("MQuest_0002", "", 2, 0, std::nullopt, std::nullopt);
  quests_->Initiate();
  EXPECT_TRUE(quests_->isRemoveQuest);
  ASSERT_EQ(quests_->m_currentQuestCodes.size(), 2u) << "neither record of the shared slot is lost";
  // A quest's slot equals its position in the open list. The two survivors move to 0 and 1, which
  // closes the gap left by slot 0 and parts the two that shared slot 2.
  for (size_t i = 0; i < quests_->m_currentQuestCodes.size(); ++i) EXPECT_EQ(Slot(quests_->m_currentQuestCodes[i]), static_cast<int>(i));
  quests_->Add_Quest("MQuest_0003");
  // With two quests open the new one takes slot 2, so an open quest that had kept slot 2 from the
  // old save would now share it.
  EXPECT_EQ(Slot("MQuest_0003"), 2);

  // The next start finds the same three open quests, none closed unseen.
  const std::vector<std::string> open = quests_->m_currentQuestCodes;
  // Plays a second start. Unlike the test above, the data folder is kept and the new engine is
  // pointed back to it, so the records saved by the first start are what this one reads.
  engine_.reset();
  engine_.emplace();
  engine::Resources::setResourcesDir((root_ / "resources").string());
  engine::Application::setPersistentDataPath((root_ / "data").string());
  engine_->clock().SetZoneOffsetMinutes(0);
  engine_->clock().Set(sys_days{year{2026} / December / 28} + hours{10});
  quests_ = QuestManager::instance();
  save_ = SaveManager::instance();
  // Creating records again must leave existing ones alone, otherwise their slots would be lost and
  // Initiate would find nothing open.
  Line();
  quests_->Initiate();
  // Compares the order too, since position and slot go together.
  EXPECT_EQ(quests_->m_currentQuestCodes, open);
}

TEST_F(QuestManagerTest, TheQueuesHoldWhatIsReadyAndTheFirstOfferIsTheMainHead) {
  Line();
  // Slot -1 with a complete count of 1 is a quest that is done and no longer open. That readies
  // the two quests that require it, while MQuest_0003 still waits for MQuest_0002.
  save_->Save_Quest("MQuest_0001", "", -1, 1, std::nullopt, std::nullopt);
  quests_->Initiate();
  EXPECT_EQ(std::vector<std::string>(quests_->m_MandatoryQuests.begin(), quests_->m_MandatoryQuests.end()),
            std::vector<std::string>{"MQuest_0002"});
  EXPECT_EQ(std::vector<std::string>(quests_->m_NormalQuests.begin(), quests_->m_NormalQuests.end()),
            std::vector<std::string>{"NQuest_0001"});
  EXPECT_EQ(quests_->m_RepeatQuests, std::vector<std::string>{"RQuest_0008"});
  EXPECT_FALSE(quests_->Can_Quest()) << "the first offer waits for one to three customers";
  EXPECT_EQ(quests_->Get_QuestCode(), "MQuest_0002");
  // With five quests open nothing more is offered.
  quests_->m_currentQuestCodes = {"a", "b", "c", "d", "e"};
  EXPECT_EQ(quests_->Get_QuestCode(), "");
  EXPECT_EQ(quests_->Get_RandomQuestCode(), "");
}

TEST_F(QuestManagerTest, OneSortPassMovesTheLargestNumberLastAndKeepsTheGardenQuestFirst) {
  struct Case {
    std::vector<std::string> in;
    std::vector<std::string> out;
  };
  // A single pass over neighbours: 10, 9, 8 becomes 9, 10, 8 and then 9, 8, 10, so the largest
  // ends last but the rest may stay out of order. In the last case 8 stays ahead of 5, although 5
  // is the smaller number.
  const Case cases[] = {
      {{"MQuest_0009", "MQuest_0008", "MQuest_0010"}, {"MQuest_0008", "MQuest_0009", "MQuest_0010"}},
      {{"MQuest_0010", "MQuest_0009", "MQuest_0008"}, {"MQuest_0009", "MQuest_0008", "MQuest_0010"}},
      {{"MQuest_0008", "MQuest_0005"}, {"MQuest_0008", "MQuest_0005"}},
  };
  for (const Case& c : cases) {
    quests_->m_MandatoryQuests.assign(c.in.begin(), c.in.end());
    quests_->Sort_Queue();
    EXPECT_EQ(std::vector<std::string>(quests_->m_MandatoryQuests.begin(), quests_->m_MandatoryQuests.end()), c.out);
  }
}

// ---- acceptance, goal events and claims ----

TEST_F(QuestManagerTest, TheDeadlineIsTheTimeColumnInSecondsOrTimesTheNeededCount) {
  struct Case {
    const char* time;
    const char* firstCount;
    const char* deadline;
  };
  // From 10:00:00, 600 seconds gives 10:10:00. With {0} replaced by the first needed count, 600
  // times 3 is 1800 seconds, which gives 10:30:00. An empty column means no deadline.
  const Case cases[] = {{"600", "1", "20261228101000"}, {"600*{0}", "3", "20261228103000"}, {"", "1", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    // Drops the quest that the case before opened, so that Add_Quest can open it again and gives
    // it slot 0.
    quests_->m_currentQuestCodes.clear();
    quests_->Load_JsonRows({Row("MQuest_0001", "MandatoryQuest", {}, {"Greentea_1"}, {c.firstCount}, c.time)});
    quests_->Create_QuestSaveData();
    quests_->Add_Quest("MQuest_0001");
    EXPECT_EQ(Record("MQuest_0001")->m_strTime, c.deadline);
    EXPECT_EQ(Slot("MQuest_0001"), 0);
    // Puts the record back outside the slots with no deadline, so the next case does not begin
    // with an open quest.
    save_->Save_Quest("MQuest_0001", "", -1, 0, std::nullopt, std::nullopt);
  }
}

TEST_F(QuestManagerTest, GoalEventsCountOnlyWhileOpenAndClaimsRenumberTheSlotsAndQueueTheSuccessor) {
  Line();
  quests_->Check_ClearQuest("MQuest_0001");
  EXPECT_EQ(Complete("MQuest_0001"), 0) << "not open yet";
  quests_->Add_Quest("MQuest_0001");
  quests_->Add_Quest("NQuest_0001");
  quests_->Add_Quest("RQuest_0008");
  EXPECT_EQ(Slot("RQuest_0008"), 2);
  // Each goal event adds one to the complete count, which is not capped at 1, so three events give
  // 3.
  for (int i = 0; i < 3; ++i) quests_->Check_ClearQuest("MQuest_0001");
  EXPECT_EQ(Complete("MQuest_0001"), 3);
  EXPECT_TRUE(quests_->IsQuestClear("MQuest_0001"));

  quests_->Check_ClearQuest("NQuest_0001");
  quests_->Clear_Quest("NQuest_0001");
  // One from the goal event and one more from the claim.
  EXPECT_EQ(Complete("NQuest_0001"), 2);
  EXPECT_EQ(Slot("NQuest_0001"), -1);
  EXPECT_EQ(Slot("RQuest_0008"), 1) << "the third quest moves up";

  quests_->Clear_Quest("MQuest_0001");
  // The three goal events plus the claim.
  EXPECT_EQ(Complete("MQuest_0001"), 4);
  // The claim itself queues the quest that was waiting for this one, with no new start needed.
  EXPECT_EQ(std::vector<std::string>(quests_->m_MandatoryQuests.begin(), quests_->m_MandatoryQuests.end()),
            std::vector<std::string>{"MQuest_0002"});
  quests_->Clear_Quest("MQuest_0003");
  EXPECT_EQ(Complete("MQuest_0003"), 0) << "a quest that is not open cannot be claimed";
}

TEST_F(QuestManagerTest, ARepeatQuestCountsAsClearOnlyByItsFlag) {
  Line();
  quests_->Add_Quest("RQuest_0008");
  quests_->Check_ClearQuest("RQuest_0008");
  quests_->Clear_Quest("RQuest_0008");
  EXPECT_TRUE(quests_->IsQuestClear("RQuest_0008")) << "claiming leaves the flag set";
  // The second round is given up without its goal being met. The answer must then be no, although
  // the first round was claimed: an earlier success does not carry over for a repeat quest.
  quests_->Add_Quest("RQuest_0008");
  quests_->Remove_Quest("RQuest_0008");
  EXPECT_FALSE(quests_->IsQuestClear("RQuest_0008"));
  EXPECT_FALSE(quests_->IsCurrentQuest("RQuest_0008"));
}

// ---- goal tests ----

TEST_F(QuestManagerTest, TheItemTestNeedsEveryPositionHeld) {
  struct Case {
    const char* name;
    std::vector<std::string> need;
    std::vector<std::string> counts;
    int greenTea;
    int coffee;
    bool met;
  };
  // In the fourth case the tea is held but one coffee is short of two, so a single unmet position
  // fails the whole test. In the doll case the stock of 5 is well above the need of 1, so the
  // refusal comes from the kind of item and not from a shortage.
  const Case cases[] = {
      {"three needed, two held", {"Greentea_1"}, {"3"}, 2, 0, false},
      {"three needed, three held", {"Greentea_1"}, {"3"}, 3, 0, true},
      {"an empty count is one", {"Greentea_1"}, {""}, 1, 0, true},
      {"both positions", {"Greentea_1", "Coffee"}, {"1", "2"}, 1, 1, false},
      {"both positions held", {"Greentea_1", "Coffee"}, {"1", "2"}, 1, 2, true},
      {"a doll is never met here", {"Doll_1"}, {"1"}, 5, 5, false},
      {"an unknown name is never met", {"NoSuchThing"}, {"1"}, 5, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stock("Greentea_1", c.greenTea);
    Stock("Coffee", c.coffee);
    Stock("Doll_1", 5);
    // Is_ClearQuest may write to the lists it is given, so it gets copies and the const case stays
    // as it was.
    std::vector<std::string> need = c.need;
    std::vector<std::string> counts = c.counts;
    EXPECT_EQ(quests_->Is_ClearQuest(need, counts), c.met);
    // The empty count is filled in for the caller: the list passed in holds "1" afterwards.
    if (c.counts[0].empty()) {
      EXPECT_EQ(counts[0], "1");
    }
  }
}

TEST_F(QuestManagerTest, TheCheckerSetsAndClearsTheFlagAsTheStockChanges) {
  quests_->Load_JsonRows({Row("MQuest_0001", "MandatoryQuest", {}, {"Greentea_1"}, {"2"}),
                          Row("MQuest_0013", "MandatoryQuest", {}, {"machine_ice"}, {"1"})});
  quests_->Create_QuestSaveData();
  quests_->Add_Quest("MQuest_0001");
  quests_->Add_Quest("MQuest_0013");
  struct Step {
    int tea;
    int machine;
    bool teaMet;
    bool machineMet;
  };
  // The two goals move separately. The third step uses up the tea and only its flag falls, and the
  // fourth takes the machine away while the tea returns. A flag that is set once is therefore not
  // final before the claim.
  const Step steps[] = {{1, 0, false, false}, {2, 1, true, true}, {0, 1, false, true}, {2, 0, true, false}};
  for (const Step& s : steps) {
    Stock("Greentea_1", s.tea);
    Stock("machine_ice", s.machine);
    // Changing the stock does not touch the flags by itself, this pass works them out again.
    quests_->Check_ClearQuest_Pass();
    EXPECT_EQ(quests_->m_clearDatas["MQuest_0001"], s.teaMet) << s.tea;
    EXPECT_EQ(quests_->m_clearDatas["MQuest_0013"], s.machineMet) << s.machine;
  }
}

TEST_F(QuestManagerTest, DollQuestsAskTheShelfAndLockedDollsAreToldApart) {
  quests_->Load_JsonRows({Row("MQuest_0020", "MandatoryQuest", {}, {"Doll_1"}, {"2"})});
  quests_->Create_QuestSaveData();
  int unlocked = 1;
  int locked = 1;
  // Stands in for the count of dolls on the shelf. 8001 is Doll_1 in the catalogue above, and
  // locked dolls are added only when asked for. The locals are captured by reference, so later
  // changes to them are seen, and they must outlive the calls.
  quests_->m_dollCounter = [&](int code, bool, bool includeLock) { return code == 8001 ? unlocked + (includeLock ? locked : 0) : 0; };
  quests_->Add_Quest("MQuest_0020");
  // One unlocked doll is short of the two needed, so the quest is not clear. With the locked one
  // the total is 1 + 1 = 2, which is the case of a goal met but held back by a lock.
  EXPECT_FALSE(quests_->m_clearDatas["MQuest_0020"]);
  EXPECT_TRUE(quests_->IsClearQuest_butCantClear("MQuest_0020"));
  unlocked = 2;
  // Accepting the quest tested the goal once, so after the shelf changes the test has to be run
  // again.
  quests_->Check_DollRandomQuest();
  EXPECT_TRUE(quests_->m_clearDatas["MQuest_0020"]);
}

// ---- feature opening ----

TEST_F(QuestManagerTest, OpeningAFeatureOrsItsBitIntoTheSavedMask) {
  struct Case {
    const char* name;
    std::string before;
    OPEN feature;
    std::string after;
  };
  // A feature's bit is 1 shifted left by its enum value: HARVEST is 2 and gives 4, ROASTING is 4
  // and gives 16, DOLL_DECO is 12 and gives 4096. Bits are joined with or, so 4 and 16 make 20,
  // and setting HARVEST again leaves 20 where adding would give 24. Text that is no number counts
  // as 0.
  const Case cases[] = {
      {"empty mask", "", OPEN::HARVEST, "4"},
      {"not a number is replaced", "abc", OPEN::ROASTING, "16"},
      {"added to what is there", "4", OPEN::ROASTING, "20"},
      {"set twice stays once", "20", OPEN::HARVEST, "20"},
      {"the last feature", "0", OPEN::DOLL_DECO, "4096"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    save_->Save_GeneralInfo(QuestManager::kOpenAreaKey, c.before);
    quests_->Save_AreaOpen(c.feature);
    EXPECT_EQ(save_->Get_GeneralInfo(QuestManager::kOpenAreaKey), c.after);
  }
  save_->Save_GeneralInfo(QuestManager::kOpenAreaKey, "");
  // END is no feature, so the saved text stays empty and is not even rewritten as "0".
  quests_->Open_Area_byType(OPEN::END);
  EXPECT_EQ(save_->Get_GeneralInfo(QuestManager::kOpenAreaKey), "") << "no bit outside 1 to 12";
}

TEST_F(QuestManagerTest, TheSavedMaskOpensItsFeaturesAtStartAndQuestsOpenTheirs) {
  struct Case {
    const char* name;
    std::string mask;
    std::vector<OPEN> open;
    std::vector<OPEN> closed;
  };
  // An empty mask opens the two giving features, while an unreadable one is not treated as empty
  // and must not open the features checked here. The mask 20 is 16 + 4, roasting and harvest.
  const Case cases[] = {
      {"nothing saved", "", {OPEN::GIVE_DOLL, OPEN::GIVE_TEA}, {OPEN::HARVEST, OPEN::OOL}},
      {"harvest and roasting", "20", {OPEN::HARVEST, OPEN::ROASTING}, {OPEN::SPINNING, OPEN::MAKE_DOLL}},
      {"a mask that is no number", "abc", {}, {OPEN::HARVEST, OPEN::INTEROIR}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Closes everything first, so that a feature found open was opened by this case's mask and not
    // by the one before.
    quests_->m_canOpenSomething.fill(false);
    save_->Save_GeneralInfo(QuestManager::kOpenAreaKey, c.mask);
    quests_->Open_Area();
    for (OPEN f : c.open) EXPECT_TRUE(quests_->CanUseHere(f)) << static_cast<int>(f);
    for (OPEN f : c.closed) EXPECT_FALSE(quests_->CanUseHere(f)) << static_cast<int>(f);
  }
  save_->Save_GeneralInfo(QuestManager::kOpenAreaKey, "");
  quests_->Open_Something("MQuest_0027");
  EXPECT_EQ(save_->Get_GeneralInfo(QuestManager::kOpenAreaKey), "") << "this quest opens nothing";
  quests_->Open_Something("MQuest_0030");
  EXPECT_TRUE(quests_->CanUseHere(OPEN::ADVENTURE));
  // Opening through a quest both sets the flag for this session and saves the bit for the next
  // start: ADVENTURE is bit 10, and 1 shifted left by 10 is 1024.
  EXPECT_EQ(save_->Get_GeneralInfo(QuestManager::kOpenAreaKey), "1024");
}

}  // namespace
