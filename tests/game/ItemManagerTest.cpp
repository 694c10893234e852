/*
 * Tests the item catalogue from loading its table to adding, spending, queries, one-time
 * corrections and the item views. The fixture runs a real engine on a temporary folder, with
 * encrypted tables on one side and the save on the other. Creating the manager loads the
 * catalogue, and the first frame then runs the corrections, so a test that needs a package owned
 * beforehand adds it between the two. Results are checked in memory, in the decrypted item file,
 * in the general keys and in the recorded calls to other managers. Restart() ends the engine but
 * keeps the data folder, which shows what outlasts a session.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/FileWriter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/Item.h"
#include "game/core/ItemData_Doll.h"
#include "game/core/ItemData_Tea.h"
#include "game/core/ItemManager.h"
#include "game/core/PassPhrases.h"
#include "game/core/SaveManager.h"
#include "game/core/TextCipher.h"
#include "game/core/UIManager.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"
#include "tests/game/RecordedCalls.h"
#include "tests/game/ReferenceCipher.h"

namespace fs = std::filesystem;
using game::ItemManager;
using game::JsonNode;
using game::SaveManager;
using ACHICVE = game::AchieveController::ACHICVE;

namespace {

// A blank save with its sections present but without entries, so the holdings in a new game come
// from the item table alone.
constexpr const char* kTemplate = R"({"General": {}, "InventoryItem": {}, "KitchenDisplayInfo": {}, "Book": {"Tea": [], "Doll": []}})";

// Binary mode matters because the files read here include encrypted ones. A file that cannot be
// opened gives an empty string.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path ShippedTables() { return fs::path(TEASHOP_SOURCE_DIR) / "content" / "tables"; }

// A data folder and a resource folder holding the shipped item tables (or a table of the test's
// own); Restart() plays quitting and starting the game on the same data folder.
class ItemManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's final name over the X's, so this must be a writable array and
    // not a pointer to a literal.
    char tmpl[] = "/tmp/itemmanager-XXXXXX";
    root_ = mkdtemp(tmpl);
    fs::create_directories(root_ / "resources" / "Json");
    std::ofstream(root_ / "resources" / "Json" / "SaveData.json") << kTemplate;
    PutTable("JsonItemData.json", ReadAll(ShippedTables() / "JsonItemData.json"));
    PutTable("JsonRandomItemData.json", ReadAll(ShippedTables() / "JsonRandomItemData.json"));
    // Comes last, once the template and tables are in place for the managers to read.
    Restart();
  }
  void TearDown() override {
    // The engine goes before the folder, so that nothing is still using the files when they are
    // deleted.
    engine_.reset();
    fs::remove_all(root_);
  }
  // Lets a test write plain JSON and stores it encrypted with the table pass phrase. A table has
  // to be in place before the manager that reads it is first asked for; after that, only a
  // Restart() brings it in.
  void PutTable(const std::string& name, const std::string& json) {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement.
    std::ofstream(root_ / "resources" / "Json" / name, std::ios::binary)
        << game::TextCipher::Encrypt(json, game::PassPhrases::Table());
  }
  // Pointers and references into the old catalogue are dead after this call and must be fetched
  // again. The paths are set anew for the new engine, and the log is emptied so that Log::Contains
  // sees messages of the current run only.
  void Restart() {
    engine_.reset();
    engine_.emplace();
    engine::Resources::setResourcesDir((root_ / "resources").string());
    engine::Application::setPersistentDataPath((root_ / "data").string());
    engine::Log::ClearRecent();
  }
  // Creates the catalogue and runs its first frame (the dated corrections).
  ItemManager* Start() {
    ItemManager* items = ItemManager::instance();
    // The corrections do their work in this frame. Tests that have to own something first call
    // ItemManager::instance() themselves, add the items and run the frame by hand.
    engine_->Frame(1.0f / 60.0f);
    return items;
  }
  // Returns the catalogue's own record, so a test can write a count through it without the caps,
  // mirrors and achievements that Add_Item brings in.
  ItemManager::ItemInfo& Info(const std::string& name) {
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
    EXPECT_NE(info, nullptr) << name;
    return *info;
  }
  int Count(const std::string& name) { return Info(name).m_iItemCount; }
  std::string General(const std::string& key) { return SaveManager::instance()->Get_GeneralInfo(key); }
  // The item file as the store wrote it.
  JsonNode ItemFile() const {
    // Saves are written in the background, so the running writes must finish before the file is
    // read. It is then decrypted by the reference cipher and not by the game's own, so a mistake
    // shared by the game's encrypting and decrypting would show. Text that cannot be decrypted
    // gives an empty node.
    engine::FileWriter::DrainRunning();
    std::optional<std::string> text =
        reference::Decrypt(ReadAll(root_ / "data" / "Json" / "ItemInfo.json"), game::PassPhrases::Save());
    return text ? JsonNode::Parse(*text) : JsonNode();
  }
  // Reads the achievements out of the recorded server calls. The record keeps growing, so tests
  // clear the recorder before each step they want to see alone.
  std::vector<ACHICVE> Achieved() { return recorded::Enums<ACHICVE>("ServerManager", "Acheive"); }

  // Optional, so that a test can end the engine and start another one in the middle.
  std::optional<engine::Engine> engine_;
  fs::path root_;
};

// ---- the catalogue ------------------------------------------------------------------------------

TEST_F(ItemManagerTest, ShippedTableHoldsEveryNamedItemAndTheStartingHoldings) {
  ItemManager* items = ItemManager::instance();
  for (const char* name :
       {"Dollar", "Heart", "HeartTea", "Cotton_Special", "Cotton_SpecialTea", "item_MyDoll", "pack_MyDoll", "Ice",
        "machine_ice", "Starpowder", "SeasonPass", "item_hint", "item_supplement1", "item_timer1", "item_addhall",
        "Soul_Downy", "Soul_Saddy", "Soul_Nightmare", "TeaTree_Seed", "deco_kitty", "deco_doggy", "kit_startertea2",
        "ceiling_45", "Forsythias_permanent", "deco_180", "head_d_16", "leg_b_49", "paper_tail_119", "Cup_Atlantis",
        "SeaEssence_permanent", "Cup_hotelvacance", "FlowerIce_permanent", "spethread_45", "paper_tail_36",
        "spethread_900", "paper_ear_39", "spethread_30", "package_doll_2111", "Water_1", "Tea_dishes", "Whippedcream"}) {
    EXPECT_NE(items->Get_ItemInfo(std::string(name)), nullptr) << name;
  }
  // Money is counted in hundredths: the starting 20000 is shown as 200.00.
  EXPECT_EQ(items->Dollar(), 20000);
  EXPECT_EQ(items->Heart(), 0);
  EXPECT_EQ(items->Get_ItemInfo(1001)->m_iItemCount, 30);
  EXPECT_EQ(items->Get_ItemInfo(101)->m_iEnduarance, -1);
  for (int code : items->Get_ItemCodes_By_SubCategory("cup", false)) {
    const std::string sub = items->Get_ItemInfo(code)->m_strSubInfo;
    EXPECT_TRUE(sub == "Small" || sub == "Middle" || sub == "Large" || sub == "Huge") << code;
  }
  // Every row has a shop list, and every pack content is in the catalogue.
  for (const auto& info : items->m_itemList) EXPECT_TRUE(info->m_strShopType.has_value()) << info->m_strVariableName;
  EXPECT_TRUE(items->Is_PackItem(Info("Random4_Seed").m_iItemCode));
}

TEST_F(ItemManagerTest, LoadKeepsTableOrderFirstCodeAndFirstNameAndReadsIsUseAsANumber) {
  // Each row carries one loading rule. IsUse switches a row off only as the number 0: row c is
  // skipped, row d with the text "0" is loaded, and the rows from e on, which have no IsUse, are
  // loaded as well.
  PutTable("JsonItemData.json", R"({
    "a": {"IsUse": 1, "ItemCode": 101, "VariableName": "Dollar", "ShopType": ""},
    "b": {"IsUse": 1, "ItemCode": 102, "VariableName": "Heart", "ShopType": ""},
    "c": {"IsUse": 0, "ItemCode": 5, "VariableName": "Off", "ShopType": ""},
    "d": {"IsUse": "0", "ItemCode": 6, "VariableName": "TextZero", "Category": "x", "ShopType": "material,material"},
    "e": {"ItemCode": 7, "VariableName": "First", "Category": "x", "KorName": "첫째", "SpeDollarPrice": "100,200/1,5",
          "ColorTint": "", "ShopType": "material"},
    "f": {"ItemCode": 7, "VariableName": "SameCode", "Category": "x", "ShopType": ""},
    "g": {"ItemCode": 8.9, "VariableName": "First", "Category": "x", "DollarPrice": "12", "ShopType": ""},
    "h": {"ItemCode": 9, "VariableName": "LuckyBag", "SpriteName": "other", "ItemMaxCount": "many", "ShopType": ""},
    "i": {"ItemCode": 10, "VariableName": "BadPrice", "SpeHeartPrice": "1,x", "ShopType": ""},
    "j": {"ItemCode": 11, "VariableName": "AfterTheBadRow", "ShopType": ""}
  })");
  Restart();
  // No frame is run, so the corrections do not touch this small catalogue.
  ItemManager* items = ItemManager::instance();
  EXPECT_EQ(items->Get_ItemInfo(5), nullptr);
  EXPECT_TRUE(engine::Log::Contains("5Code  is not assigned to ItemInfo. Please Check itemCode"));
  EXPECT_NE(items->Get_ItemInfo(6), nullptr);
  EXPECT_EQ(items->Get_ItemInfo(7)->m_strVariableName, "First");
  // Row f repeats code 7, so it is dropped whole, and its name is not indexed either.
  EXPECT_EQ(items->Get_ItemInfo(std::string("SameCode")), nullptr);
  // A second row of an indexed name enters under its own code; the name keeps the first.
  EXPECT_EQ(items->Get_ItemInfo(std::string("First"))->m_iItemCode, 7);
  // The code 8.9 is cut to 8, and the price given as text is read as the number 12.
  EXPECT_EQ(items->Get_ItemInfo(8)->m_iPriceDollar, 12);
  const ItemManager::ItemInfo* first = items->Get_ItemInfo(7);
  EXPECT_EQ(first->m_strKorName, "첫째");
  // The slash parts prices from counts: "100,200/1,5" gives prices 100 and 200 for amounts 1 and
  // 5.
  EXPECT_EQ(*first->m_iSpecialDollarPrice, (std::vector<int>{100, 200}));
  EXPECT_EQ(*first->m_iSpecialDollarCount, (std::vector<int>{1, 5}));
  // An absent field stays without a value, whereas the empty ColorTint below gives a list holding
  // one empty string. Code that reads these fields has to tell the two apart.
  EXPECT_FALSE(first->m_iSpecialHeartPrice.has_value());
  EXPECT_EQ(*first->m_colTint, std::vector<std::string>{""});
  EXPECT_EQ(first->m_iEnduarance, 100);
  // For this item the table's SpriteName is passed over in favour of its own name.
  EXPECT_EQ(items->Get_ItemInfo(9)->m_strMainSpriteName, "LuckyBag");
  // Text that is no number reads as 0, and the row is still loaded.
  EXPECT_EQ(items->Get_ItemInfo(9)->m_iItemMaxCount, 0);
  // A bad special price ends the load at its row.
  EXPECT_EQ(items->Get_ItemInfo(std::string("AfterTheBadRow")), nullptr);
  // Row d names the list twice, and code 6 is entered twice; duplicates are not removed.
  EXPECT_EQ(items->Get_ItemCodes_By_ShopType(ItemManager::SHOP_TYPE::material), (std::vector<int>{6, 6, 7}));
  std::vector<int> codes;
  for (const auto& info : items->m_itemList) codes.push_back(info->m_iItemCode);
  // Table order with code 5 switched off. The list stops at 9 because the "1,x" in row i ends the
  // load, so neither that row nor the good one after it gets in.
  EXPECT_EQ(codes, (std::vector<int>{101, 102, 6, 7, 8, 9}));
}

// ---- adding and removing ------------------------------------------------------------------------

struct CountCase {
  const char* what;
  const char* item;
  int start;     // count set (and saved) before the change
  bool add;      // Add_Item, else Remove_Item
  int amount;
  int expected;  // count afterwards, in memory and in the save
  const char* mirror;  // a mirror item and the count it must show, or nullptr
  int mirrorCount;
  const char* generalKey;  // a general key the change must write, or nullptr
  const char* generalValue;
};

TEST_F(ItemManagerTest, AddAndRemoveFollowCapsMirrorsAndSeasonKeys) {
  // In the first season row one is held and one is added: the general key gets 1 + 1 = 2, and only
  // then does the cap bring the count back to 1. The mirror rows work in both directions: adding
  // to Heart raises HeartTea, and removing 4 of 9 HeartTea leaves 5 Hearts.
  const std::vector<CountCase> cases = {
      {"plain add", "Sugar", 2, true, 3, 5, nullptr, 0, nullptr, nullptr},
      {"add 0 still marks bought", "Honey", 0, true, 0, 0, nullptr, 0, nullptr, nullptr},
      {"negative add lowers", "Lemon", 5, true, -2, 3, nullptr, 0, nullptr, nullptr},
      {"cap holds at the maximum", "machine_ice", 1, true, 1, 1, nullptr, 0, nullptr, nullptr},
      {"season note stores the count before the cap", "Forsythias_permanent", 1, true, 1, 1, nullptr, 0,
       "Forsythias_permanent_GetData", "2"},
      {"season note without a cap", "Cup_Atlantis", 0, true, 1, 1, nullptr, 0, "Cup_Atlantis_GetData", "1"},
      {"remove below zero stays negative", "Coffee", 2, false, 5, -3, nullptr, 0, nullptr, nullptr},
      {"heart add mirrors HeartTea", "Heart", 4, true, 6, 10, "HeartTea", 10, nullptr, nullptr},
      {"heart remove mirrors HeartTea", "Heart", 10, false, 3, 7, "HeartTea", 7, nullptr, nullptr},
      {"special cotton mirrors", "Cotton_Special", 1, true, 4, 5, "Cotton_SpecialTea", 5, nullptr, nullptr},
      {"removing the cotton mirror spends the source", "Cotton_SpecialTea", 5, false, 2, 3, "Cotton_Special", 3,
       nullptr, nullptr},
      {"removing the heart mirror spends hearts", "HeartTea", 9, false, 4, 5, "Heart", 5, "UseHeartDate : ", nullptr},
  };
  ItemManager* items = Start();
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string name = c.item;
    ItemManager::ItemInfo& info = Info(name);
    // A mirror is set through its source.
    if (name == "HeartTea") items->Heart(c.start);
    else if (name == "Cotton_SpecialTea") Info("Cotton_Special").m_iItemCount = c.start;
    else info.m_iItemCount = c.start;
    // Cleared first, so that the check further down proves this very add set the mark, even when
    // the amount is 0.
    info.m_isBuying = false;
    const bool ok = c.add ? items->Add_Item(&info, c.amount) : items->Remove_Item(info.m_iItemCode, c.amount);
    EXPECT_TRUE(ok);
    EXPECT_EQ(info.m_iItemCount, c.expected);
    // The cotton mirror is left out because its removal is saved under the source's code; that
    // entry is checked after the loop.
    if (name != "Cotton_SpecialTea") {
      EXPECT_EQ(ItemFile()[std::to_string(info.m_iItemCode)]["Count"].AsInt(), c.expected);
    }
    if (c.add) {
      EXPECT_TRUE(info.m_isBuying);
    }
    if (c.mirror) {
      EXPECT_EQ(Count(c.mirror), c.mirrorCount);
    }
    if (c.generalKey && c.generalValue) {
      EXPECT_EQ(General(c.generalKey), c.generalValue);
    }
    // A key without an expected value holds a time, so it can only be checked for being written.
    if (c.generalKey && !c.generalValue) {
      EXPECT_FALSE(General(c.generalKey).empty());
    }
  }
  // The special cotton's removal was saved on the source; the mirror follows in memory only.
  EXPECT_EQ(ItemFile()[std::to_string(Info("Cotton_Special").m_iItemCode)]["Count"].AsInt(), 3);
}

TEST_F(ItemManagerTest, AddingHasItsSideEffectsAndBadRecordsChangeNothing) {
  ItemManager* items = Start();
  // A null record and an unknown code are both refused with false. Neither may throw, since
  // callers pass on codes they have not looked up.
  EXPECT_FALSE(items->Add_Item(nullptr, 1));
  EXPECT_FALSE(items->Remove_Item(nullptr, 1));
  EXPECT_TRUE(engine::Log::Contains("There is no ItemInfo. Please Check itemCode"));
  EXPECT_FALSE(items->Add_Item(424242, 1));
  EXPECT_FALSE(items->Remove_Item(424242, 1));

  items->Add_Item(Info("Soul_Downy").m_iItemCode, 2);
  items->Add_Item(&Info("item_addhall"), 1);
  const auto conditions = recorded::Details("TutorialManager", "Check_Condition");
  // Exactly two reports are expected, in the order of the adds. The first carries the amount
  // added, 2, as its second argument.
  ASSERT_EQ(conditions.size(), 2u);
  EXPECT_EQ(recorded::IntArg(conditions[0], 0), static_cast<int>(game::TutorialManager::TUTO_CONDITION::CATCH_OOL));
  EXPECT_EQ(recorded::IntArg(conditions[0], 1), 2);
  EXPECT_EQ(recorded::IntArg(conditions[1], 0), static_cast<int>(game::TutorialManager::TUTO_CONDITION::HALL_EXPAND));
  EXPECT_EQ(game::UIManager::instance()->m_newInStore.back(), Info("item_addhall").m_iItemCode);

  // Whole-count removal of a negative count brings it back to 0.
  Info("Sugar").m_iItemCount = -4;
  EXPECT_TRUE(items->Remove_Item(Info("Sugar").m_iItemCode));
  EXPECT_EQ(Count("Sugar"), 0);

  // Durability stops at 0, unlike a count, which a removal can take below zero.
  EXPECT_TRUE(items->Change_Enduarance(Info("machine_ice").m_iItemCode, -500));
  EXPECT_EQ(Info("machine_ice").m_iEnduarance, 0);
  EXPECT_TRUE(items->Change_Enduarance_Max(Info("machine_roast").m_iItemCode, 1000));
  // The new value has to reach the item file too, not just the record in memory.
  EXPECT_EQ(ItemFile()[std::to_string(Info("machine_roast").m_iItemCode)]["Enduarance"].AsInt(), 1000);
}

TEST_F(ItemManagerTest, CurrenciesMirrorToTheMoneyDisplayAndRecordHeartSpending) {
  ItemManager* items = Start();
  game::UIManager* ui = game::UIManager::instance();
  // Remembered because start-up may already have drawn the money; only the difference matters.
  const int before = ui->m_iMoneyRefreshCount;
  items->Add_Item(items->m_iDollarInfo, 100);
  EXPECT_EQ(items->Dollar(), 20100);
  EXPECT_EQ(ui->m_iMoneyRefreshCount, before);  // adding Dollar as an item draws nothing
  EXPECT_TRUE(Achieved().empty());

  // Setting the amount, as opposed to adding the item, does redraw the display: 123456 hundredths
  // become "1,234.56".
  items->Dollar(123456);
  EXPECT_EQ(ui->m_strShownDollar, "1,234.56");
  EXPECT_EQ(ItemFile()["101"]["Count"].AsInt(), 123456);

  // Hearts differ from dollars here: adding them as an item goes on to the display and to
  // HeartTea.
  items->Add_Item(items->m_iHeartInfo, 7);
  EXPECT_EQ(ui->m_strShownHeart, "7");
  EXPECT_EQ(Count("HeartTea"), 7);
  EXPECT_EQ(General("UseHeartDate : "), "");
  // Setting the amount already held is not spending, so the date stays unwritten. Only a drop,
  // such as 7 to 3 below, records one.
  items->Heart(7);
  EXPECT_EQ(General("UseHeartDate : "), "");
  items->Heart(3);
  // The time itself changes from run to run, so only its length of 14 characters is checked. The
  // key's trailing " : " is part of the name under which it is saved.
  EXPECT_EQ(General("UseHeartDate : ").size(), 14u);
  EXPECT_EQ(Count("HeartTea"), 3);
  EXPECT_EQ(ItemFile()["102"]["Count"].AsInt(), 3);
}

TEST_F(ItemManagerTest, MoneyAndEarningsAchievementsFollowTheirThresholds) {
  struct Case {
    int dollar;
    std::vector<ACHICVE> reported;
  };
  // Gold thresholds must be exceeded, not just reached: 30000 reports nothing, 30001 reports
  // GOLD1. A call reports all thresholds below the amount, lowest first, and not only those newly
  // passed.
  const std::vector<Case> gold = {
      {30000, {}},
      {30001, {ACHICVE::GOLD1}},
      {100001, {ACHICVE::GOLD1, ACHICVE::GOLD2}},
      {999999900, {ACHICVE::GOLD1, ACHICVE::GOLD2, ACHICVE::GOLD3, ACHICVE::GOLD4, ACHICVE::GOLD5}},
      {999999901, {ACHICVE::GOLD1, ACHICVE::GOLD2, ACHICVE::GOLD3, ACHICVE::GOLD4, ACHICVE::GOLD5, ACHICVE::GOLD6}},
  };
  ItemManager* items = Start();
  for (const Case& c : gold) {
    // Without this the reports of the earlier rows would be counted again.
    engine::Recorder::Get().Clear();
    items->Dollar(c.dollar);
    EXPECT_EQ(Achieved(), c.reported) << c.dollar;
  }

  struct Earning {
    int amount;
    const char* total;
    std::vector<ACHICVE> reported;
  };
  // The amounts add up over the rows: 999 + 1 = 1000, + 9000 = 10000, + 20000 = 30000. Here
  // reaching a threshold is enough, and the highest is reported first. Zero and negative amounts
  // return before the total is written, so the key stays empty.
  const std::vector<Earning> earnings = {
      {0, "", {}},
      {-5, "", {}},
      {999, "999", {}},
      {1, "1000", {ACHICVE::EARNINGS1}},
      {9000, "10000", {ACHICVE::EARNINGS2, ACHICVE::EARNINGS1}},
      {20000, "30000", {ACHICVE::EARNINGS3, ACHICVE::EARNINGS2, ACHICVE::EARNINGS1}},
  };
  for (const Earning& e : earnings) {
    engine::Recorder::Get().Clear();
    items->Dollar_Achivement(e.amount);
    EXPECT_EQ(General("EarningAmount"), e.total) << e.amount;
    EXPECT_EQ(Achieved(), e.reported) << e.amount;
  }
  // A corrupt total counts as 0 from there on.
  SaveManager::instance()->Save_GeneralInfo("EarningAmount", "lots");
  engine::Recorder::Get().Clear();
  // The unreadable text is replaced and not kept: 0 + 5000 gives "5000", which passes the first
  // threshold only.
  items->Dollar_Achivement(5000);
  EXPECT_EQ(General("EarningAmount"), "5000");
  EXPECT_EQ(Achieved(), std::vector<ACHICVE>{ACHICVE::EARNINGS1});
  // The total goes past 32 bits, so the top thresholds are reached.
  SaveManager::instance()->Save_GeneralInfo("EarningAmount", "9999999999");
  engine::Recorder::Get().Clear();
  // 9999999999 + 2 = 10000000001, more than twice what an unsigned 32-bit number holds. A narrower
  // sum would wrap and miss the top thresholds.
  items->Dollar_Achivement(2);
  EXPECT_EQ(General("EarningAmount"), "10000000001");
  EXPECT_EQ(Achieved().front(), ACHICVE::EARNINGS14);
  EXPECT_EQ(Achieved().size(), 14u);
}

TEST_F(ItemManagerTest, EachRemovalCountsOneUseTowardTheUseAchievements) {
  ItemManager* items = Start();
  const int hint = Info("item_hint").m_iItemCode;
  // Five are removed in a single call, yet the counter goes up by one: it counts calls, not
  // pieces.
  items->Remove_Item(hint, 5);
  EXPECT_EQ(General("use_item_hint"), "1");
  EXPECT_EQ(Achieved(), std::vector<ACHICVE>{ACHICVE::USE_ITEM_HINT1});
  // Brings the counter from 1 to 9, so that the next removal is the tenth and reaches the second
  // threshold.
  for (int i = 0; i < 8; ++i) items->Remove_Item(hint, 1);
  engine::Recorder::Get().Clear();
  items->Remove_Item(hint, 1);
  EXPECT_EQ(General("use_item_hint"), "10");
  EXPECT_EQ(Achieved(), (std::vector<ACHICVE>{ACHICVE::USE_ITEM_HINT2, ACHICVE::USE_ITEM_HINT1}));
  engine::Recorder::Get().Clear();
  items->Remove_Item(Info("Sugar").m_iItemCode, 1);
  // An item outside the use achievements gets neither a report nor a counter key.
  EXPECT_TRUE(Achieved().empty());
  EXPECT_EQ(General("use_Sugar"), "");
}

// ---- queries ------------------------------------------------------------------------------------

// A material-shop table in the shipped form: one season good and one plain good.
constexpr const char* kSeasonShop = R"({
  "1": {"ItemCode": "1401", "CategoryOutput": "tea_mat", "SubCategoryOutput": "fruittea", "SubInfo": "fruit",
        "ColorTint": "", "Type": "season", "PriceType": "dollar", "Price": "300", "Prerequisite": "",
        "Comment": "Lemon", "Note": "SP_2306"},
  "2": {"ItemCode": "1402", "CategoryOutput": "tea_mat", "SubCategoryOutput": "fruittea", "SubInfo": "fruit",
        "ColorTint": "", "Type": "basic", "PriceType": "dollar", "Price": "300", "Prerequisite": "",
        "Comment": "Strawberry", "Note": ""}
})";

TEST_F(ItemManagerTest, QueriesFoldSubCategoriesAndKeepFirstAppearanceOrder) {
  // Written after SetUp's Restart() but before anything asks for the item manager, so no further
  // restart is needed.
  PutTable("JsonShopData_Materior.json", kSeasonShop);
  ItemManager* items = Start();
  auto code = [&](const char* name) { return Info(name).m_iItemCode; };
  const std::vector<int> list = {code("Lavender"), code("GreenTea_Leaf"), code("Coffee"), code("Water_1"),
                                 code("Sugar"), code("Lemon")};
  // Lavender is stored as "flowertea" but also answers to the wider "tea", just as coffee, water
  // and sugar are found under "etc". Asking for "flowertea" itself still works.
  EXPECT_EQ(items->Get_ItemCodes_By_SubCategory(list, "tea"), (std::vector<int>{code("Lavender"), code("GreenTea_Leaf")}));
  EXPECT_EQ(items->Get_ItemCodes_By_SubCategory(list, "etc"), (std::vector<int>{code("Coffee"), code("Water_1"), code("Sugar")}));
  EXPECT_EQ(items->Get_ItemCodes_By_SubCategory(list, "flowertea"), std::vector<int>{code("Lavender")});
  // The entry for the whole list comes first, then the folded names in order of first appearance.
  // The items under "etc" add no entry of their own.
  EXPECT_EQ(items->Get_SubCategorys_InCategory(list, "tea_mat"),
            (std::vector<std::string>{"system_0136", "tea", "fruittea"}));
  // An empty list still gives the entry for the whole list, but a single unknown code empties the
  // entire answer, even beside a valid one.
  EXPECT_EQ(items->Get_SubCategorys_InCategory(std::vector<int>{}), std::vector<std::string>{"system_0136"});
  EXPECT_TRUE(items->Get_SubCategorys_InCategory(std::vector<int>{code("Sugar"), 424242}).empty());
  // Lemon shares its category with Sugar, so the category is listed once, at the place where it
  // first appeared.
  EXPECT_EQ(items->Get_Categorys_InShop({code("Sugar"), code("Cup_Basic"), code("Lemon")}),
            (std::vector<std::string>{"tea_mat", "Cup"}));
  EXPECT_TRUE(items->Is_RefrigeratorMat(std::string("Milk")));
  EXPECT_TRUE(items->Is_RefrigeratorMat(code("Strawberry")));
  EXPECT_TRUE(items->Is_RefrigeratorMat(std::string("Whippedcream")));
  EXPECT_FALSE(items->Is_RefrigeratorMat(std::string("Sugar")));

  // Season filter: only items with a material-shop row, split by the row's season note.
  ASSERT_EQ(code("Lemon"), 1401);
  // The small shop table names its goods by number, so the two codes must belong to these two
  // items or the season checks would test the wrong rows.
  ASSERT_EQ(code("Strawberry"), 1402);
  // The last argument chooses the side: true gives goods whose row carries a season note, false
  // those whose note is empty.
  EXPECT_EQ(items->Get_ItemCodes_By_Season("tea_mat", "fruittea", "fruit", true), std::vector<int>{code("Lemon")});
  EXPECT_EQ(items->Get_ItemCodes_By_Season("tea_mat", "fruittea", "fruit", false), std::vector<int>{code("Strawberry")});

  const ItemManager::RandomItemData* prize = items->Get_PackItem(code("LuckyBag"));
  ASSERT_NE(prize, nullptr);
  EXPECT_FALSE(prize->m_output.empty());
  // An item that is no pack answers nullptr, so callers must check before reading m_output.
  EXPECT_EQ(items->Get_PackItem(code("Sugar")), nullptr);
}

TEST_F(ItemManagerTest, DollPaperNamesUseTheWholeSecondPiece) {
  // The order is fixed: tail, leg, body, head, ear. The text after the underscore is taken whole,
  // so "Doll_21" gives 21 and not 2 or 1.
  EXPECT_EQ(ItemManager::Get_DollPaperNames("Doll_5"),
            (std::vector<std::string>{"paper_tail_5", "paper_leg_5", "paper_body_5", "paper_head_5", "paper_ear_5"}));
  EXPECT_EQ(ItemManager::Get_DollPaperNames("Doll_21")[0], "paper_tail_21");
  // With no second piece, or an empty one, the answer is an empty list and not names with a
  // missing number. The caller must not index it unchecked.
  EXPECT_TRUE(ItemManager::Get_DollPaperNames("Doll").empty());
  EXPECT_TRUE(ItemManager::Get_DollPaperNames("Doll_").empty());
}

// ---- dated corrections --------------------------------------------------------------------------

TEST_F(ItemManagerTest, APackageCompensationRunsOnceAndItsPopupShowsOnce) {
  // Creates the catalogue without running a frame, so the packages are already owned when the
  // corrections look for them.
  ItemManager* items = ItemManager::instance();
  items->Add_Item(&Info("package_all_2407"), 2);
  items->Add_Item(&Info("package_doll_2407"), 1);
  items->Add_Item(&Info("Ice"), 5);
  items->Add_Item(&Info("kit_startertea2"), 1);
  engine_->Frame(1.0f / 60.0f);

  // The grant is made for each package owned: 2 + 1 = 3 of the head and the leg, and three tails a
  // package, 3 x 3 = 9.
  EXPECT_EQ(Count("head_d_16"), 3);
  EXPECT_EQ(Count("leg_b_49"), 3);
  EXPECT_EQ(Count("paper_tail_118"), 9);
  EXPECT_EQ(Count("paper_tail_119"), 9);
  // The key records how far a correction has come: empty means not run, "True" means run with no
  // popup shown, and "display" means its popup has been shown.
  EXPECT_EQ(General("HotelvacancePackageException_241209"), "display");
  const auto& popups = game::PopupManager::instance()->m_gettingPopups;
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0].itemCode, Info("SeasonPass").m_iItemCode);
  EXPECT_EQ(popups[0].imageNames, (std::vector<std::string>{"SeasonPass_SP_2407", ""}));
  ASSERT_EQ(popups[0].rows.size(), 4u);
  // The popup lists totals over all packages owned, so the row shows 9 and not the three of one
  // package.
  EXPECT_EQ(popups[0].rows[2].m_itemCode, Info("paper_tail_118").m_iItemCode);
  EXPECT_EQ(popups[0].rows[2].m_itemCount, 9);
  // Non-owners are marked as run; the Rain popup waits for the interior shop.
  EXPECT_EQ(General("RainPackageException_1207"), "True");
  EXPECT_EQ(General("AlicePackageException_250316"), "True");
  EXPECT_EQ(engine::Recorder::Get().Count("ServerManager", "Cloud_Save"), 2);
  // No ice machine: no ice; the starter kit gave its items.
  EXPECT_EQ(Count("Ice"), 0);
  // The bought mark goes together with the count; otherwise the item would still be taken for one
  // the player had bought.
  EXPECT_FALSE(Info("Ice").m_isBuying);
  EXPECT_EQ(Count("item_timer1"), 50);
  EXPECT_EQ(General("kit_startertea2_0701"), "True");

  // Comparing the whole file also catches a second grant of an item that no line here names.
  const std::string before = ItemFile().ToString();
  Restart();
  Start();
  EXPECT_EQ(ItemFile().ToString(), before);
  EXPECT_EQ(Count("head_d_16"), 3);
  EXPECT_EQ(Count("item_timer1"), 50);
  EXPECT_TRUE(game::PopupManager::instance()->m_gettingPopups.empty());
  EXPECT_EQ(engine::Recorder::Get().Count("ServerManager", "Cloud_Save"), 0);
}

// One row per package member granting fixed items: what its owner gets, and when its popup shows.
struct MemberCase {
  const char* package;
  const char* key;
  std::vector<std::pair<const char*, int>> granted;  // a sample of the grant, as gained
  const char* image;
  size_t rows;                        // rows the popup lists
  // A pointer to a member function, so the table can say which display step belongs to the
  // package; the loop calls it on the current manager.
  void (ItemManager::*waitsFor)();    // the popup step its screen calls, or nullptr: shown at once
};

TEST_F(ItemManagerTest, EachPackageMemberGrantsItsItemsOnceAndShowsThemWhenDue) {
  const std::vector<MemberCase> cases = {
      {"package_interior_2306", "RainPackageException_1207", {{"ceiling_42", 1}, {"ceiling_45", 1}},
       "SeasonPass_SP_2306", 4, &ItemManager::Display_RainPackageException},
      {"package_tea_2307", "PiyoPackageException_1211", {{"Forsythias_permanent", 1}}, "SeasonPass_SP_2307", 1,
       &ItemManager::Display_PiyoPackageException},
      {"package_interior_2211", "OperaPackageException_0125", {{"deco_180", 1}}, "SeasonPass_SP_2211", 1,
       &ItemManager::Display_OperaPackageException},
      {"package_doll_2409", "CupcakePackageException_241223", {{"spethread_45", 15}}, "SeasonPass_SP_2409", 1, nullptr},
      {"package_all_2110", "AlicePackageException_250316",
       {{"paper_head_34", 2}, {"paper_tail_36", 2}, {"spethread_900", 10}, {"Cotton_Special", 36}}, "SeasonPass_SP_2110",
       19, nullptr},
      {"package_doll_2111", "RomanticRenaissancePackageException_250316",
       {{"paper_ear_39", 2}, {"spethread_30", 10}, {"Cotton_Special", 30}}, "SeasonPass_SP_2111", 19, nullptr},
  };
  for (const MemberCase& c : cases) {
    SCOPED_TRACE(c.package);
    // Running writes must end before the folder is deleted, or a late one could put the previous
    // case's save back.
    engine::FileWriter::DrainRunning();
    fs::remove_all(root_ / "data");
    // Needed after emptying the folder: the managers still hold the old save in memory, and the
    // next case must begin as a new game.
    Restart();
    ItemManager* items = ItemManager::instance();
    items->Add_Item(&Info(c.package), 1);
    // Read before the frame, so that the checks measure what was gained and do not depend on the
    // starting holdings.
    std::vector<int> before;
    for (const auto& [name, count] : c.granted) before.push_back(Count(name));
    engine_->Frame(1.0f / 60.0f);
    for (size_t i = 0; i < c.granted.size(); ++i) {
      EXPECT_EQ(Count(c.granted[i].first) - before[i], c.granted[i].second) << c.granted[i].first;
    }
    // A reference to the live list, so the popup added by the display step below is seen without
    // fetching the list again.
    const auto& popups = game::PopupManager::instance()->m_gettingPopups;
    // The items are granted at once, but the popup is held back until its own screen asks for it.
    // The key must therefore read "True" first and turn to "display" only after that call.
    if (c.waitsFor) {
      EXPECT_EQ(General(c.key), "True");
      EXPECT_TRUE(popups.empty());
      (items->*c.waitsFor)();
    }
    EXPECT_EQ(General(c.key), "display");
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].imageNames, (std::vector<std::string>{c.image, ""}));
    EXPECT_EQ(popups[0].rows.size(), c.rows);
    // Shown once: a second call finds the key closed.
    if (c.waitsFor) (items->*c.waitsFor)();
    EXPECT_EQ(popups.size(), 1u);
  }
}

TEST_F(ItemManagerTest, AnAtlantisOwnerHoldingTheCupGetsHeartsAndAHeartRow) {
  ItemManager* items = ItemManager::instance();
  items->Add_Item(&Info("package_all_2408"), 1);
  items->Add_Item(&Info("package_all_2407"), 1);
  items->Add_Item(&Info("Cup_Atlantis"), 1);
  // Taken before the frame, since the corrections both give hearts and take them back within it.
  const int hearts = items->Heart();
  engine_->Frame(1.0f / 60.0f);
  // 20 from the first step, 50 for the held cup, 80 taken back for the 2407 package.
  EXPECT_EQ(items->Heart(), hearts + 20 + 50 - 80);
  // The cup already held is kept and one is granted on top, 1 + 1 = 2; the hearts come in
  // addition.
  EXPECT_EQ(Count("Cup_Atlantis"), 2);
  const auto& popups = game::PopupManager::instance()->m_gettingPopups;
  ASSERT_GE(popups.size(), 2u);
  // The later of the two packages' corrections shows its popup last, so the last entry is the one
  // with the heart row.
  const auto& rows = popups[popups.size() - 1].rows;
  // The third row exists only because a cup was held; the next test has no cup and expects two
  // rows.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].m_itemCode, Info("Heart").m_iItemCode);
  EXPECT_EQ(rows[2].m_itemCount, 50);
}

TEST_F(ItemManagerTest, AtlantisClawBackIsRepairedByItsLastStep) {
  ItemManager* items = ItemManager::instance();
  items->Add_Item(&Info("package_tea_2408"), 1);
  engine_->Frame(1.0f / 60.0f);
  EXPECT_EQ(items->Heart(), 20);  // the first step; no cup held, so no 50 more
  EXPECT_EQ(Count("Cup_Atlantis"), 1);
  // The cup and the ice must end at 0, and the cup's bought mark must be cleared as well, so that
  // it does not count as once owned.
  EXPECT_EQ(Count("Cup_hotelvacance"), 0);
  EXPECT_FALSE(Info("Cup_hotelvacance").m_isBuying);
  EXPECT_EQ(Count("FlowerIce_permanent"), 0);
  // The last step has a key of its own, so it can run for saves on which the earlier steps were
  // already done.
  EXPECT_EQ(General("AtlantisPackageException_241220_post"), "display");
  const auto& popups = game::PopupManager::instance()->m_gettingPopups;
  ASSERT_EQ(popups.size(), 2u);
  EXPECT_EQ(popups[1].rows.size(), 2u);
}

TEST_F(ItemManagerTest, ACompensationMissingAnItemFailsAndWaitsForTheNextStart) {
  // A catalogue of the two currencies only, so the items the corrections would grant cannot be
  // found.
  PutTable("JsonItemData.json", R"({
    "a": {"ItemCode": 101, "VariableName": "Dollar", "ShopType": ""},
    "b": {"ItemCode": 102, "VariableName": "Heart", "ShopType": ""}
  })");
  Restart();
  Start();
  // The key stays empty when a correction stops half-way. Marking it would count the grant as
  // done, and the player would not get it at a later start.
  EXPECT_EQ(General("HotelvacancePackageException_241209"), "");
  EXPECT_TRUE(engine::Log::Contains("HotelvacancePackageException stopped"));
}

// ---- item views ---------------------------------------------------------------------------------

TEST_F(ItemManagerTest, ItemViewsBindForwardAndCloneForDrags) {
  ItemManager* items = Start();
  engine::GameObject* parent = engine::GameObject::Create("Slots");
  engine::GameObject* go = engine::GameObject::Create("Slot", parent);
  game::Item* view = go->AddComponent<game::Item>();
  // 0 is the code of a view not bound to an item. Adding and removing through such a view fail
  // with false.
  EXPECT_EQ(view->ITEM_CODE(), 0);
  EXPECT_FALSE(view->Add_Item(1));
  EXPECT_TRUE(engine::Log::Contains("Failed to AddItem, There is no ItemInfo"));
  EXPECT_FALSE(view->Remove_Item(1));
  // A failed binding leaves the view unbound, so its code is still 0 afterwards.
  EXPECT_FALSE(view->Initialize(424242));
  EXPECT_TRUE(engine::Log::Contains("Failed to Initialize Item"));
  EXPECT_EQ(view->ITEM_CODE(), 0);

  // A drag can start on an empty slot too: the clone is made, but it is as unbound as its source.
  game::Item* unboundClone = view->Set_Drag_Start();
  ASSERT_NE(unboundClone, nullptr);
  EXPECT_EQ(unboundClone->ITEM_CODE(), 0);

  const int sugar = Info("Sugar").m_iItemCode;
  ASSERT_TRUE(view->Initialize(sugar));
  // The view points at the catalogue's record and keeps no copy, so an add through the view shows
  // at once in the shared count.
  EXPECT_EQ(view->ITEM_INFO(), items->Get_ItemInfo(sugar));
  const int held = Count("Sugar");
  EXPECT_TRUE(view->Add_Item(2));
  EXPECT_EQ(Count("Sugar"), held + 2);

  go->transform()->setLocalPosition({3.0f, 4.0f, 0.0f});
  game::Item* clone = view->Set_Drag_Start();
  ASSERT_NE(clone, nullptr);
  // Starting again makes a new clone instead of handing back the one from the first drag.
  EXPECT_NE(clone, unboundClone);
  EXPECT_EQ(clone->ITEM_CODE(), sugar);
  // The clone gets the same parent and the same local position, so it appears exactly over the
  // slot the drag began from.
  EXPECT_EQ(clone->transform()->parent(), parent->transform());
  EXPECT_FLOAT_EQ(clone->transform()->localPosition().x, 3.0f);
  view->Set_Drag_End();
  // Ending the drag gives up the clone; code that kept the pointer returned by Set_Drag_Start()
  // must not use it after this.
  EXPECT_EQ(view->m_cloneItem.get(), nullptr);

  view->Reset_ItemInfo();
  EXPECT_EQ(view->ITEM_CODE(), 0);
  // Resetting only unbinds the view. The record belongs to the catalogue and must live on for the
  // others that use it.
  EXPECT_NE(items->Get_ItemInfo(sugar), nullptr);

  game::ItemData_Tea tea(3001, 1614);
  EXPECT_EQ(tea.ITEMCODE(), 3001);
  EXPECT_EQ(tea.CUPCODE(), 1614);
  game::ItemData_Doll doll(8301, 1614);
  EXPECT_EQ(doll.ITEMCODE(), 8301);
}

}  // namespace
