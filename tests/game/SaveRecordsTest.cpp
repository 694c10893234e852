/*
 * Saves one kind of record at a time, restarts the engine on the same folder and compares what the
 * store reads back, then decrypts the file with the reference cipher to pin its exact layout.
 * Planted files cover what the saves themselves wouldn't produce: missing members, malformed
 * entries, duplicates and files cut in half. The seats, hall layout, interior sets, harvest slots,
 * dolls, quests and mini-quests have files of their own, while the static interior, the book and
 * the favourites live inside SaveData.json. The helpers wait for the writer thread before they
 * touch the folder, so a check may follow a save directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "game/core/JsonNode.h"
#include "game/core/PassPhrases.h"
#include "game/core/SaveManager.h"
#include "game/core/TextCipher.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/Item_Interior.h"
#include "game/online/ServerManager.h"
#include "game/quest/QuestManager.h"
#include "tests/game/RecordedCalls.h"
#include "tests/game/ReferenceCipher.h"
#include "tests/game/SaveFolderFixture.h"

namespace fs = std::filesystem;
using game::JsonNode;
using game::PassPhrases;
using game::SaveManager;
using Keys = std::vector<std::string>;
using Ints = std::vector<int>;

namespace {

using save_test::ReadAll;
using save_test::WriteAll;

// Shared by the tests of all sections; besides the file helpers it can place interior items, which
// the layout tests hand to the store.
class SaveRecordsTest : public save_test::SaveFolderFixture {
 protected:
  SaveRecordsTest() : SaveFolderFixture("saverecords") {}

  // A save file read with the independent cipher.
  JsonNode Plain(const std::string& file) const {
    // A missing or undecryptable file ends up as a default node, which then fails the caller's
    // comparison.
    std::optional<std::string> text = reference::Decrypt(ReadAll(save() / file), PassPhrases::Save());
    return text ? JsonNode::Parse(*text) : JsonNode();
  }
  // Changes the file behind the store. The tests call Store() first, so that the folder exists,
  // and Restart afterwards, so that the new contents are read.
  void PutPlain(const std::string& file, const std::string& json) {
    WriteAll(save() / file, game::TextCipher::Encrypt(json, PassPhrases::Save()));
  }
  std::vector<std::string> Aside(const std::string& file) const {
    std::vector<std::string> found;
    // A file being kept aside may still be on its way through the writer, so the listing waits for
    // it.
    engine::FileWriter::DrainRunning();
    for (const auto& e : fs::directory_iterator(save())) {
      const std::string n = e.path().filename().string();
      // Matches at position 0 only, so a name counts when it begins with the file's name and
      // ".bad-".
      if (n.rfind(file + ".bad-", 0) == 0) found.push_back(n);
    }
    return found;
  }
  // A placed interior item in a hall.
  game::Item_Interior* Place(int code, float x, float y, game::InteriorManager::Parent hall, bool locked = false) {
    engine::GameObject* go = engine::GameObject::Create("Interior_" + std::to_string(code));
    auto* item = go->AddComponent<game::Item_Interior>();
    // The records hold only codes, so a bare catalogue entry of the code stands in for the item.
    infos_.emplace_back();
    infos_.back().m_iItemCode = code;
    // The item keeps a pointer into infos_, so the entry has to stay where it is for as long as
    // the item lives.
    item->m_itemInfo = &infos_.back();
    item->m_eParent = hall;
    item->m_isLock = locked;
    go->transform()->setLocalPosition({x, y, 0.0f});
    return item;
  }
  // A deque, because adding at its end doesn't move the entries already there; a vector could move
  // them and leave earlier items with dangling pointers. It is a member of the fixture, so it also
  // outlives the engine, which TearDown resets.
  std::deque<game::ItemManager::ItemInfo> infos_;

};

// ---- customer seats ---------------------------------------------------------------------------------

TEST_F(SaveRecordsTest, ASeatSurvivesARestartInTheFileLayout) {
  SaveManager::SaveCustomerInfo seat;
  seat.m_iCustomer = 7;
  seat.m_strState = "Order";
  // A half is exact in binary, so the file's number can be compared below with plain equality.
  seat.m_fTimeDelta = 1.5f;
  seat.m_iOrderCode = 1001;
  seat.m_iCupCode = 20001;
  seat.m_iTeaCode = 1614;
  seat.m_iMenuPrice = 350;
  seat.m_strDollSlotCode = "Shelf_3";
  seat.m_strDollName = "Doll_21";
  seat.m_iDollCodes = Ints{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  Store()->Save_CustomerInfo(2, seat);

  Restart();
  const SaveManager::SaveCustomerInfo back = Store()->Get_SaveCustomerInfo(2);
  EXPECT_EQ(back.m_iCustomer, 7);
  EXPECT_EQ(back.m_strState, "Order");
  EXPECT_FLOAT_EQ(back.m_fTimeDelta, 1.5f);
  EXPECT_EQ(back.m_iOrderCode, 1001);
  EXPECT_EQ(back.m_iCupCode, 20001);
  EXPECT_EQ(back.m_iTeaCode, 1614);
  EXPECT_EQ(back.m_iMenuPrice, 350);
  EXPECT_EQ(back.m_strDollSlotCode, "Shelf_3");
  EXPECT_EQ(back.m_strDollName, "Doll_21");
  EXPECT_EQ(back.m_iDollCodes, seat.m_iDollCodes);

  const JsonNode file = Plain("CustomerInfo.json");
  // Seat 0 comes from the first run and seat 2 is added behind it; the unused seat 1 in between
  // isn't made up.
  EXPECT_EQ(file.Keys(), (Keys{"0", "2"}));
  EXPECT_EQ(file["2"].Keys(), (Keys{"Customer", "State", "DeltaTime", "OrderCode", "CupCode", "TeaCode", "MenuPrice",
                                    "DollSlotCode", "DollName", "DollCodes"}));
  EXPECT_TRUE(file["2"]["State"].IsString());
  EXPECT_EQ(file["2"]["DeltaTime"].AsDouble(), 1.5);
  // The doll codes are one array inside the seat's object, not ten members.
  EXPECT_EQ(file["2"]["DollCodes"].ToString(), "[1,2,3,4,5,6,7,8,9,10]");
  // The first-run seat went through the same record writer.
  EXPECT_EQ(file["0"].ToString(),
            Store()->Get_Json_SaveCustomerInfo(0, SaveManager::EmptySeatRecord())["0"].ToString());
}

TEST_F(SaveRecordsTest, ASeatNotStoredIsStoredEmptyOnItsFirstRead) {
  // This read also writes: a seat that isn't there is stored as an empty record, which the last
  // check finds in the file.
  const SaveManager::SaveCustomerInfo seat = Store()->Get_SaveCustomerInfo(4);
  EXPECT_EQ(seat.m_iCustomer, 0);
  EXPECT_EQ(seat.m_strState, "");
  EXPECT_EQ(seat.m_iDollCodes, Ints(10, 0));
  EXPECT_EQ(Plain("CustomerInfo.json").Keys(), (Keys{"0", "4"}));
}

TEST_F(SaveRecordsTest, ASeatWithoutPriceOrDollCodesReadsAndCannotBeStored) {
  Store();
  PutPlain("CustomerInfo.json", R"({"1":{"Customer":3,"State":"Wait","DeltaTime":2,"OrderCode":1,"CupCode":2,
                                    "TeaCode":5}})");
  Restart();
  SaveManager::SaveCustomerInfo seat = Store()->Get_SaveCustomerInfo(1);
  EXPECT_EQ(seat.m_iCustomer, 3);
  EXPECT_EQ(seat.m_iMenuPrice, 0);
  // A missing price reads as 0, but missing doll codes read as none and not as ten zeros, so the
  // seat still shows that it is incomplete.
  EXPECT_FALSE(seat.m_iDollCodes.has_value());

  const std::string before = ReadAll(save() / "CustomerInfo.json");
  seat.m_iCustomer = 9;
  // Only the customer was changed, but the incomplete seat is refused as a whole: the file keeps
  // its bytes and the log says why.
  Store()->Save_CustomerInfo(1, seat);
  EXPECT_EQ(ReadAll(save() / "CustomerInfo.json"), before);
  EXPECT_TRUE(engine::Log::Contains("Wrong DataSet"));
}

// ---- the hall layout --------------------------------------------------------------------------------

TEST_F(SaveRecordsTest, TheFirstLayoutReadStoresTheDefaultHall) {
  // No layout has been saved yet, so this read stores the five default records and returns them.
  const std::vector<SaveManager::SaveInteriorInfo> layout = Store()->Get_All_SaveInteriorInfo();
  // An assertion, because the loop below indexes codes, which has five entries.
  ASSERT_EQ(layout.size(), 5u);
  const Ints codes = {20201, 20501, 21003, 21004, 26001};
  for (size_t i = 0; i < layout.size(); ++i) {
    EXPECT_EQ(layout[i].m_iItemCode, codes[i]);
    EXPECT_EQ(layout[i].m_strParent, "Hall_First");
    EXPECT_TRUE(layout[i].m_isUse);
    EXPECT_FALSE(layout[i].m_isFixed);
  }
  // 0.08 has no exact binary form, so the position is compared with a tolerance of a few float
  // steps.
  EXPECT_FLOAT_EQ(layout[0].m_fPosX, 0.08f);
  EXPECT_FLOAT_EQ(layout[4].m_fPosY, 8.0f);

  const JsonNode file = Plain("InteriorInfo.json");
  EXPECT_EQ(file.Keys(), (Keys{"0", "1", "2", "3", "4"}));
  // Comparing the text pins the order of the members and the way numbers are written, which
  // comparing values wouldn't.
  EXPECT_EQ(file["1"].ToString(),
            R"({"ItemCode":20501,"Parent":"Hall_First","xPos":-1.52,"yPos":4.48,"Fixed":false,"Use":true})");
}

TEST_F(SaveRecordsTest, AShorterLayoutLeavesTheLaterRecordsOutOfUse) {
  // Called for its effect: it stores the five default records that the shorter layout is then
  // saved over.
  Store()->Get_All_SaveInteriorInfo();
  using Hall = game::InteriorManager::Parent;
  const SaveManager::InteriorItems items = {Place(21003, 1.25f, 2.5f, Hall::Hall_First),
                                            Place(26001, -3.0f, 0.5f, Hall::Hall_Second, true),
                                            Place(20201, 0.0f, 1.0f, Hall::Hall_First)};
  // Three items take records 0 to 2 in the order given. Records 3 and 4 aren't deleted but
  // blanked, with code -1, no hall and Use false.
  Store()->Save_InteriorInfo_All(items);

  Restart();
  const std::vector<SaveManager::SaveInteriorInfo> layout = Store()->Get_All_SaveInteriorInfo();
  // Still five: the reader of the hall returns the records out of use too, so callers have to look
  // at m_isUse.
  ASSERT_EQ(layout.size(), 5u);
  EXPECT_EQ(layout[1].m_iItemCode, 26001);
  EXPECT_EQ(layout[1].m_strParent, "Hall_Second");
  EXPECT_FLOAT_EQ(layout[1].m_fPosX, -3.0f);
  // The item's lock flag is what the record calls Fixed; only the second item was placed locked.
  EXPECT_TRUE(layout[1].m_isFixed);
  for (size_t i : {3u, 4u}) {
    EXPECT_EQ(layout[i].m_iItemCode, -1);
    EXPECT_EQ(layout[i].m_strParent, "");
    EXPECT_FALSE(layout[i].m_isUse);
  }
  EXPECT_EQ(Plain("InteriorInfo.json")["3"].ToString(),
            R"({"ItemCode":-1,"Parent":"","xPos":0.0,"yPos":0.0,"Fixed":false,"Use":false})");
}

TEST_F(SaveRecordsTest, TheStaticInteriorLivesInTheGeneralSection) {
  EXPECT_TRUE(Store()->Get_StaticInteiorInfo().empty());
  Store()->Save_StaticInteior(27001, 27501, 1901);
  Restart();
  EXPECT_EQ(Store()->Get_StaticInteiorInfo(), (Ints{27001, 27501, 1901}));
  // The three codes have no file of their own: they are an array under General, behind the Terms
  // of the template.
  EXPECT_EQ(Plain("SaveData.json")["General"].ToString(), R"({"Terms":"False","StaticInterior":[27001,27501,1901]})");
}

// ---- saved interior sets ----------------------------------------------------------------------------

class CustomInteriorTest : public SaveRecordsTest {
 protected:
  // A set saved from 3 placed items over the 5-record default hall.
  void SaveSet(const std::string& name, int firstCode) {
    using Hall = game::InteriorManager::Parent;
    // The three items get consecutive codes counted from firstCode, so two sets can be told apart
    // by their first record. Only the first item is locked.
    Store()->Save_InteriorInfo_All_forCustom(
        SaveManager::InteriorItems{Place(firstCode, 1.5f, 2.0f, Hall::Hall_First, true),
                                   Place(firstCode + 1, 0.25f, -1.0f, Hall::Hall_Second),
                                   Place(firstCode + 2, 3.0f, 4.0f, Hall::Hall_First)},
        {27001, 27501, 1901}, name);
  }
};

TEST_F(CustomInteriorTest, ASetKeepsEveryRecordButListsTheOnesInUse) {
  SaveSet("Cosy", 21003);
  Restart();
  const JsonNode set = Plain("CustomInterior.json")["Cosy"];
  // The set takes over the record count of the hall: three items are placed, but five numbered
  // records are stored after the static codes.
  EXPECT_EQ(set.Keys(), (Keys{"StaticInterior", "0", "1", "2", "3", "4"}));
  // A set's record has no Fixed member, unlike the hall's own, so the lock of an item can't come
  // back from it.
  EXPECT_EQ(set["1"].ToString(), R"({"ItemCode":21004,"Parent":"Hall_Second","xPos":0.25,"yPos":-1.0,"Use":true})");
  EXPECT_EQ(set["4"]["Use"].ToString(), "false");

  const std::vector<SaveManager::SaveInteriorInfo> records = Store()->Get_All_SaveCustomInteriorInfo("Cosy");
  // The reader passes over the two records with Use false, so callers of a set don't have to
  // filter as they do for the hall.
  ASSERT_EQ(records.size(), 3u);
  // The third item was placed with firstCode + 2, that is 21003 + 2.
  EXPECT_EQ(records[2].m_iItemCode, 21005);
  EXPECT_FALSE(records[0].m_isFixed);  // sets keep no lock flags
  EXPECT_EQ(Store()->Get_StaticInterior_SaveCustomInteriorInfo("Cosy"), (Ints{27001, 27501, 1901}));
  EXPECT_TRUE(Store()->Get_All_SaveCustomInteriorInfo("Nope").empty());
  EXPECT_TRUE(Store()->Get_StaticInterior_SaveCustomInteriorInfo("Nope").empty());
}

TEST_F(CustomInteriorTest, RenamingMovesTheSetLastRenumberedOverItsRecordsInUse) {
  SaveSet("A", 21003);
  SaveSet("C", 20201);
  EXPECT_TRUE(Store()->Change_Slotkey("A", "B"));
  Restart();
  // A was saved before C, but the renamed set is taken out and added at the end, so the list reads
  // C, B.
  EXPECT_EQ(Store()->Get_Keys_fromCustomInteriorData(), (Keys{"C", "B"}));
  // Only the records in use move along: the five of A become three, numbered anew from 0.
  EXPECT_EQ(Plain("CustomInterior.json")["B"].Keys(), (Keys{"StaticInterior", "0", "1", "2"}));
  EXPECT_EQ(Store()->Get_All_SaveCustomInteriorInfo("B").size(), 3u);
  EXPECT_EQ(Store()->Get_StaticInterior_SaveCustomInteriorInfo("B"), (Ints{27001, 27501, 1901}));
}

TEST_F(CustomInteriorTest, RenamesThatWouldLoseASetAreRefused) {
  SaveSet("A", 21003);
  SaveSet("B", 20201);
  // Taken after both saves, so that the byte comparison below covers all the refusals at once.
  const std::string before = ReadAll(save() / "CustomInterior.json");

  // Renaming takes the old set out, so a rename to the same name is turned down before it can cost
  // the set.
  EXPECT_FALSE(Store()->Change_Slotkey("A", "A"));
  EXPECT_FALSE(Store()->Change_Slotkey("A", "B"));
  EXPECT_TRUE(engine::Log::Contains("already stored"));
  // With no set under the old name there is nothing to move, and no empty D may appear.
  EXPECT_FALSE(Store()->Change_Slotkey("Missing", "D"));
  // Saving a set is also refused when its name is taken, so replacing a set means removing it
  // first.
  EXPECT_FALSE(Store()->Save_InteriorInfo_All_forCustom(std::vector<SaveManager::SaveInteriorInfo>{}, {1, 2, 3}, "B"));

  EXPECT_EQ(ReadAll(save() / "CustomInterior.json"), before);
  Restart();
  EXPECT_EQ(Store()->Get_Keys_fromCustomInteriorData(), (Keys{"A", "B"}));
  EXPECT_EQ(Store()->Get_All_SaveCustomInteriorInfo("A")[0].m_iItemCode, 21003);
  EXPECT_EQ(Store()->Get_All_SaveCustomInteriorInfo("B")[0].m_iItemCode, 20201);
}

TEST_F(CustomInteriorTest, RemovingASetRewritesTheFileWithoutIt) {
  SaveSet("A", 21003);
  SaveSet("B", 20201);
  Store()->Remove_CustomInterior("A");
  // A name that isn't stored is passed over, and the other set stays.
  Store()->Remove_CustomInterior("Never");
  Restart();
  EXPECT_EQ(Store()->Get_Keys_fromCustomInteriorData(), (Keys{"B"}));
  EXPECT_EQ(Plain("CustomInterior.json").Keys(), (Keys{"B"}));
}

// ---- harvest slots ----------------------------------------------------------------------------------

TEST_F(SaveRecordsTest, HarvestSlotsSurviveARestartAsSixValueArrays) {
  Store()->Save_HarvestInfo("Slot_1", 3, 4, 5001, "Sprout", "Dry", "20240501093000");
  // The form without pot and dirt codes stores 0 for both, so the array keeps its six values and
  // its fixed positions.
  Store()->Save_HarvestInfo("Slot_2", 5002, "Seed", "Wet", "");
  Restart();
  const std::optional<SaveManager::SaveHarvestInfo> one = Store()->Get_SaveHarvestInfo("Slot_1");
  ASSERT_TRUE(one);
  EXPECT_EQ(one->m_iPotCode, 3);
  EXPECT_EQ(one->m_iDirtCode, 4);
  EXPECT_EQ(one->m_iItemCode, 5001);
  EXPECT_EQ(one->m_strLevel, "Sprout");
  EXPECT_EQ(one->m_strCondition, "Dry");
  EXPECT_EQ(one->m_strLastTime, "20240501093000");
  // A slot that was never saved reads as none, and the file check below shows that asking adds no
  // record.
  EXPECT_FALSE(Store()->Get_SaveHarvestInfo("Slot_9"));
  EXPECT_EQ(Plain("HarvestInfo.json").ToString(),
            R"({"Slot_1":[3,4,5001,"Sprout","Dry","20240501093000"],"Slot_2":[0,0,5002,"Seed","Wet",""]})");
}

// ---- dolls ------------------------------------------------------------------------------------------

TEST_F(SaveRecordsTest, ADollWithAccessoriesSurvivesARestart) {
  const SaveManager::SaveDollInfo::DecoTable decos = {{"Hat", 40001}, {"Ribbon", 40017}};
  // Only three of the five parts are given; the missing ones are stored as 0, so the threads still
  // begin at the same place in the array.
  ASSERT_TRUE(Store()->Save_DollInfo("Shelf_0", "Doll_21", {301, 302, 303}, {501, 502, 503, 504, 505}, 80, true,
                                     &decos));
  Restart();
  const JsonNode stored = Plain("DollInfo.json")["Shelf_0"];
  // The layout goes by position: the name, five parts, five threads, one "name,code" text per
  // accessory, then the hp and the lock. With two accessories that makes 1 + 5 + 5 + 2 + 2 = 15
  // values.
  EXPECT_EQ(stored.ToString(), R"(["Doll_21",301,302,303,0,0,501,502,503,504,505,"Hat,40001","Ribbon,40017",80,true])");

  const std::shared_ptr<SaveManager::SaveDollInfo> doll = Store()->Get_SaveDollInfo("Shelf_0");
  ASSERT_TRUE(doll);
  using Part = SaveManager::SaveDollInfo::PART;
  EXPECT_EQ(doll->m_strSlotKey, "Shelf_0");
  EXPECT_EQ(doll->m_strDollName, "Doll_21");
  EXPECT_EQ(doll->Part(Part::head), 301);
  EXPECT_EQ(doll->Part(Part::ear), 303);
  EXPECT_EQ(doll->Part(Part::tail), 0);
  EXPECT_EQ(doll->Thread(Part::tail), 505);
  EXPECT_EQ(doll->m_hp, 80);
  // The hp decides this: a doll with 80 is special, while one with -1 isn't, as the next tests
  // show.
  EXPECT_TRUE(doll->IsSpecial());
  EXPECT_TRUE(doll->m_isLock);
  EXPECT_EQ(doll->m_decoCodes, decos);
  EXPECT_FALSE(Store()->Get_SaveDollInfo("Shelf_1"));
}

TEST_F(SaveRecordsTest, MoreThanFivePartsOrThreadsStoresNothing) {
  EXPECT_FALSE(Store()->Save_DollInfo("Shelf_0", "Doll_1", {1, 2, 3, 4, 5, 6}, {}, -1, false));
  EXPECT_FALSE(Store()->Save_DollInfo("Shelf_0", "Doll_1", {}, {1, 2, 3, 4, 5, 6}, -1, false));
  // The record is refused whole; it isn't cut down to the first five.
  EXPECT_EQ(Plain("DollInfo.json").ToString(), "{}");
}

TEST_F(SaveRecordsTest, StoredDollArraysReadTheirAccessoriesCarefully) {
  Store();
  PutPlain("DollInfo.json", R"({
    "plain":  ["Doll_1",1,2,3,4,5,6,7,8,9,10,-1,false],
    "messy":  ["Doll_2",1,2,3,4,5,6,7,8,9,10,"Hat,1","NoComma","Bow,x","Hat,2","Bow,3",100,true],
    "empty":  [],
    "short":  ["Doll_3",1,2]
  })");
  Restart();
  const std::shared_ptr<SaveManager::SaveDollInfo> plain = Store()->Get_SaveDollInfo("plain");
  ASSERT_TRUE(plain);
  // Thirteen values leave no room for accessories: after the name and ten codes come only the hp
  // and the lock.
  EXPECT_TRUE(plain->m_decoCodes.empty());
  EXPECT_EQ(plain->m_hp, -1);
  EXPECT_FALSE(plain->IsSpecial());
  const std::shared_ptr<SaveManager::SaveDollInfo> messy = Store()->Get_SaveDollInfo("messy");
  ASSERT_TRUE(messy);
  // Whatever stands between the tenth code and the last two values is taken as accessories.
  // "NoComma" and "Bow,x" give no code and are skipped, "Hat,2" is dropped because Hat is already
  // held, and "Bow,3" counts, since the bad Bow before it left nothing.
  EXPECT_EQ(messy->m_decoCodes, (SaveManager::SaveDollInfo::DecoTable{{"Hat", 1}, {"Bow", 3}}));
  EXPECT_EQ(messy->m_hp, 100);
  EXPECT_TRUE(messy->m_isLock);
  EXPECT_FALSE(Store()->Get_SaveDollInfo("empty"));
  const std::shared_ptr<SaveManager::SaveDollInfo> shortOne = Store()->Get_SaveDollInfo("short");
  // An array that ends early still gives a doll; the threads it lacks read as zeros.
  ASSERT_TRUE(shortOne);
  EXPECT_EQ(shortOne->m_iThreadCodes, Ints(5, 0));

  const SaveManager::DollTable table = Store()->Get_AllDollInfo_fromJson();
  // The table has an entry for each stored key, so the empty array counts too.
  ASSERT_EQ(table.size(), 4u);
  EXPECT_EQ(table[1].first, "messy");
  // The entry of the empty array has a null doll, so code that walks the table must test the
  // pointer.
  EXPECT_FALSE(table[2].second);
}

TEST_F(SaveRecordsTest, TheDollTableIsKeptUpToDateByEachSave) {
  Store()->Save_DollInfo("Shelf_0", "Doll_1", {1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, -1, false);
  // Held by reference on purpose: the saves below have to show up in this same table without
  // asking for it again.
  const SaveManager::DollTable& table = Store()->Get_AllDollInfo();
  ASSERT_EQ(table.size(), 1u);
  Store()->Save_DollInfo("Inventory_2", "Doll_2", {11}, {}, -1, false);
  // Saving an empty doll doesn't remove the key. The entry is replaced in its place at the front,
  // so the table ends with two entries, not three.
  Store()->Save_DollInfo("Shelf_0", "", {}, {}, -1, false);  // the doll left its shelf
  ASSERT_EQ(table.size(), 2u);
  EXPECT_EQ(table[0].first, "Shelf_0");
  EXPECT_EQ(table[0].second->m_strDollName, "");
  EXPECT_EQ(table[1].first, "Inventory_2");
  EXPECT_EQ(table[1].second->Part(SaveManager::SaveDollInfo::PART::head), 11);
}

TEST_F(SaveRecordsTest, ADownedDollReportsItsAchievementEveryTime) {
  Store()->Save_DollInfo("Shelf_0", "Doll_1", {1}, {1}, 0, false);
  // The same downed doll saved again reports again; there is no memory of an earlier report.
  Store()->Save_DollInfo("Shelf_0", "Doll_1", {1}, {1}, 0, false);
  Store()->Save_DollInfo("Shelf_1", "Doll_2", {1}, {1}, -1, false);
  Store()->Save_DollInfo("Shelf_2", "Doll_3", {1}, {1}, 25, false);
  // Only an hp of 0 counts as down: the two saves of Shelf_0 report, while -1 and 25 don't, which
  // leaves two calls.
  EXPECT_EQ(recorded::Enums<game::AchieveController::ACHICVE>("ServerManager", "Acheive"), (std::vector<game::AchieveController::ACHICVE>(
                                    2, game::AchieveController::ACHICVE::DOWN_DOLL)));
}

// ---- quests and mini-quests -------------------------------------------------------------------------

TEST_F(SaveRecordsTest, QuestsSurviveARestartWithTheirCountsAsText) {
  Store()->Save_Quest("MQuest_0008", "20240501120000", 8, 1, Ints{5, 3}, Ints{1, 0, 2});
  // Neither list of counts is given here, to check that absence survives the way through the file.
  Store()->Save_Quest("MQuest_0009", "", 9, 0, std::nullopt, std::nullopt);
  Restart();
  // The counts are joined with commas into one text, so {1, 0, 2} is stored as "1,0,2" and not as
  // an array.
  EXPECT_EQ(Plain("QuestInfo.json")["MQuest_0008"].ToString(),
            R"({"QuestCode":"MQuest_0008","DestTime":"20240501120000","CompleteCount":1,"Number":8,)"
            R"("RequireCounts":"5,3","CurrentCounts":"1,0,2"})");
  const std::optional<SaveManager::QuestSaveInfo> quest = Store()->Get_QuestInfo("MQuest_0008");
  ASSERT_TRUE(quest);
  EXPECT_EQ(quest->m_strTime, "20240501120000");
  EXPECT_EQ(quest->m_iNumber, 8);
  EXPECT_EQ(quest->m_iCompleteCount, 1);
  EXPECT_EQ(quest->m_iRequireCount, (Ints{5, 3}));
  EXPECT_EQ(quest->m_iCurrentCount, (Ints{1, 0, 2}));

  const std::optional<SaveManager::QuestSaveInfo> none = Store()->Get_QuestInfo("MQuest_0009");
  ASSERT_TRUE(none);
  // No counts are stored as an empty text; the member itself is still written.
  EXPECT_EQ(Plain("QuestInfo.json")["MQuest_0009"]["RequireCounts"].ToString(), R"("")");
  // The empty text reads back as none and not as an empty list.
  EXPECT_FALSE(none->m_iRequireCount);
  EXPECT_FALSE(none->m_iCurrentCount);
  EXPECT_FALSE(Store()->Get_QuestInfo("MQuest_0100"));
  // A saved clear counts as cleared; a repeatable quest's does not.
  EXPECT_TRUE(game::QuestManager::instance()->IsQuestClear("MQuest_0008"));
  EXPECT_FALSE(game::QuestManager::instance()->IsQuestClear("MQuest_0009"));
}

TEST_F(SaveRecordsTest, QuestsByNumberGiveTheLastMatchAndBadCountsReadAsNone) {
  Store();
  PutPlain("QuestInfo.json", R"({
    "A": {"QuestCode":"A","DestTime":"","CompleteCount":0,"Number":4,"RequireCounts":"1","CurrentCounts":"0"},
    "B": {"QuestCode":"B","DestTime":"","CompleteCount":2,"Number":4,"RequireCounts":"","CurrentCounts":""},
    "C": {"QuestCode":"C","DestTime":"","CompleteCount":0,"Number":5,"RequireCounts":"1,x","CurrentCounts":""}
  })");
  Restart();
  // A and B both have the number 4. The search goes on to the end, so the later one wins.
  const std::optional<SaveManager::QuestSaveInfo> four = Store()->Get_QuestInfo(4);
  ASSERT_TRUE(four);
  EXPECT_EQ(four->m_strCode, "B");
  EXPECT_FALSE(Store()->Get_QuestInfo(6));
  // "1,x" holds something that isn't a number, and the whole quest then reads as none, not just
  // its counts.
  EXPECT_FALSE(Store()->Get_QuestInfo("C"));
  EXPECT_TRUE(engine::Log::Contains("quest C holds counts that are not numbers"));
}

TEST_F(SaveRecordsTest, MiniQuestsSurviveARestartAndUnknownOnesReadZero) {
  Store()->Save_MiniQuest({"MiniQ_01", 3, 1});
  Restart();
  const SaveManager::MiniQuestSaveInfo mini = Store()->Get_MiniQuestInfo("MiniQ_01");
  EXPECT_EQ(mini.m_code, "MiniQ_01");
  EXPECT_EQ(mini.m_count, 3);
  EXPECT_EQ(mini.m_clearCount, 1);
  EXPECT_EQ(Plain("MiniQuestInfo.json").ToString(), R"({"MiniQ_01":{"Code":"MiniQ_01","Count":3,"Clear":1}})");

  // An unknown mini-quest comes back as a zero record carrying the code asked for, so callers need
  // no test for none.
  const SaveManager::MiniQuestSaveInfo unknown = Store()->Get_MiniQuestInfo("MiniQ_02");
  EXPECT_EQ(unknown.m_code, "MiniQ_02");
  EXPECT_EQ(unknown.m_count, 0);
  EXPECT_EQ(unknown.m_clearCount, 0);
  // Unlike a seat, the unknown mini-quest isn't stored by being read.
  EXPECT_EQ(Plain("MiniQuestInfo.json").Keys(), (Keys{"MiniQ_01"}));
}

// ---- unreadable section files -----------------------------------------------------------------------

struct SectionCase {
  // Both the file that is damaged and the label that a failure is traced by.
  const char* file;
  // Reads the section and checks it came back empty.
  std::function<void(SaveManager*)> readsEmpty;
};

TEST_F(SaveRecordsTest, AnUnreadableSectionIsKeptAsideAndReadsEmpty) {
  // What counts as empty differs by section: most give none or zero, while the hall layout falls
  // back to its five default records.
  const std::vector<SectionCase> cases = {
      {"HarvestInfo.json", [](SaveManager* s) { EXPECT_FALSE(s->Get_SaveHarvestInfo("Slot_1")); }},
      {"DollInfo.json",
       [](SaveManager* s) {
         EXPECT_FALSE(s->Get_SaveDollInfo("Shelf_0"));
         EXPECT_TRUE(s->Get_AllDollInfo().empty());
       }},
      {"QuestInfo.json", [](SaveManager* s) { EXPECT_FALSE(s->Get_QuestInfo("Q")); }},
      {"MiniQuestInfo.json", [](SaveManager* s) { EXPECT_EQ(s->Get_MiniQuestInfo("M").m_count, 0); }},
      {"CustomInterior.json", [](SaveManager* s) { EXPECT_TRUE(s->Get_Keys_fromCustomInteriorData().empty()); }},
      {"CustomerInfo.json", [](SaveManager* s) { EXPECT_EQ(s->Get_SaveCustomerInfo(1).m_iCustomer, 0); }},
      {"InteriorInfo.json", [](SaveManager* s) { EXPECT_EQ(s->Get_All_SaveInteriorInfo().size(), 5u); }},
  };
  // These saves give each section something to lose: customer 5 in seat 1, for example, has to
  // read as 0 once its file is cut.
  Store()->Save_HarvestInfo("Slot_1", 1, "L", "C", "");
  Store()->Save_DollInfo("Shelf_0", "Doll_1", {1}, {1}, -1, false);
  Store()->Save_Quest("Q", "", 1, 1, std::nullopt, std::nullopt);
  Store()->Save_MiniQuest({"M", 4, 0});
  Store()->Save_InteriorInfo_All_forCustom(std::vector<SaveManager::SaveInteriorInfo>{}, {1, 2, 3}, "Set");
  SaveManager::SaveCustomerInfo seat = SaveManager::EmptySeatRecord();
  seat.m_iCustomer = 5;
  Store()->Save_CustomerInfo(1, seat);
  Store()->Save_InteriorInfo({0, 99, "Hall_First", 0, 0, false, true});
  for (const SectionCase& c : cases) {
    // Half of the encrypted text can't be read back, yet the file is there and not empty, which
    // sets this apart from a missing section.
    const std::string good = ReadAll(save() / c.file);
    WriteAll(save() / c.file, good.substr(0, good.size() / 2));
  }

  // One restart serves all the cases, so a damaged section must not get in the way of reading the
  // others.
  Restart();
  for (const SectionCase& c : cases) {
    SCOPED_TRACE(c.file);
    c.readsEmpty(Store());
    // Exactly one copy, even for the dolls, whose check reads the section twice: the damaged file
    // is moved once and not again at the next read.
    ASSERT_EQ(Aside(c.file).size(), 1u);
  }
  // Writing goes on into a new file.
  Store()->Save_HarvestInfo("Slot_2", 7, "L", "C", "");
  // Slot_1 was in the file that was put aside and must not come back with the new write.
  EXPECT_EQ(Plain("HarvestInfo.json").Keys(), (Keys{"Slot_2"}));
}

// ---- the book ---------------------------------------------------------------------------------------

TEST_F(SaveRecordsTest, TheBookKeepsOrderAndAddsEachCodeOnce) {
  Store()->Save_BookInfo("Tea", 1614);
  Store()->Save_BookInfo("Tea", 1001);
  const std::string once = ReadAll(save() / "SaveData.json");
  // The code is already held, so the save has to leave the main file's bytes as they are.
  Store()->Save_BookInfo("Tea", 1614);
  EXPECT_EQ(ReadAll(save() / "SaveData.json"), once);
  Store()->Save_BookInfo("Doll", 30001);

  Restart();
  // The codes stay in the order they were added and aren't sorted.
  EXPECT_EQ(Store()->Get_SaveBookInfo("Tea"), (Ints{1614, 1001}));
  EXPECT_TRUE(Store()->Book_Contain("Doll", 30001));
  EXPECT_FALSE(Store()->Book_Contain("Doll", 1614));
  // A list the book doesn't have reads as none, which differs from a list that is empty.
  EXPECT_FALSE(Store()->Get_SaveBookInfo("Nothing"));
  EXPECT_EQ(Plain("SaveData.json")["Book"].ToString(), R"({"Tea":[1614,1001],"Doll":[30001]})");
}

TEST_F(SaveRecordsTest, RemovingFromTheBookLeavesZerosInPlace) {
  Store();
  PutPlain("SaveData.json", R"({"General":{},"InventoryItem":{},"KitchenDisplayInfo":{},
                               "Book":{"Tea":[],"Doll":[30001,30005,30005]}})");
  Restart();
  Store()->Remove_BookInfo("Doll", 30005);
  // Both entries of 30005 turn into 0 and the list keeps its length, so the places of the other
  // codes don't shift.
  EXPECT_EQ(Store()->Get_SaveBookInfo("Doll"), (Ints{30001, 0, 0}));
  // The zeros are ordinary entries to the search, so once something has been removed the book
  // answers that it holds code 0.
  EXPECT_TRUE(Store()->Book_Contain("Doll", 0));
  Restart();
  EXPECT_EQ(Plain("SaveData.json")["Book"]["Doll"].ToString(), "[30001,0,0]");
}

// ---- favourites -------------------------------------------------------------------------------------

TEST_F(SaveRecordsTest, TheFirstFavouriteMakesAllThreeListsThenStoresTheValue) {
  // The template has no Book_Favorite, so these reads meet a missing section and must answer
  // without one.
  EXPECT_FALSE(Store()->FavoriteBook_Contain("Doll", 30001));
  EXPECT_FALSE(Store()->Get_SaveFavoriteBookInfo("Tea"));
  Store()->Save_FavoriteBookInfo("CustomDoll", std::string("Shelf_4"));
  Restart();
  EXPECT_EQ(Plain("SaveData.json")["Book_Favorite"].ToString(), R"({"Tea":[],"Doll":[],"CustomDoll":["Shelf_4"]})");
  EXPECT_TRUE(Store()->FavoriteBook_Contain("CustomDoll", std::string("Shelf_4")));
  // Before the first favourite this list read as none; now it exists and is empty, because one
  // save makes all three lists.
  EXPECT_EQ(Store()->Get_SaveFavoriteBookInfo("Tea"), Ints{});
}

TEST_F(SaveRecordsTest, FavouritesKeepOrderAndAddEachValueOnce) {
  // 1614 comes twice; the second time changes nothing, so the list ends as 1614, 1001, 1901.
  for (int code : {1614, 1001, 1614, 1901}) Store()->Save_FavoriteBookInfo("Tea", code);
  for (const char* key : {"Shelf_1", "Inventory_0", "Shelf_1"}) Store()->Save_FavoriteBookInfo("CustomDoll", std::string(key));
  Restart();
  EXPECT_EQ(Store()->Get_SaveFavoriteBookInfo("Tea"), (Ints{1614, 1001, 1901}));
  EXPECT_EQ(Store()->GetStrings_SaveFavoriteBookInfo("CustomDoll"), (Keys{"Shelf_1", "Inventory_0"}));
  EXPECT_EQ(Plain("SaveData.json")["Book_Favorite"]["CustomDoll"].ToString(), R"(["Shelf_1","Inventory_0"])");

  // Removing a favourite closes the gap, unlike the book, which leaves a 0 behind.
  Store()->Remove_FavoriteBookInfo("Tea", 1001);
  Store()->Remove_FavoriteBookInfo("CustomDoll", std::string("Shelf_1"));
  Store()->Remove_FavoriteBookInfo("Doll", 30001);  // not held: nothing happens
  Restart();
  EXPECT_EQ(Store()->Get_SaveFavoriteBookInfo("Tea"), (Ints{1614, 1901}));
  EXPECT_EQ(Store()->GetStrings_SaveFavoriteBookInfo("CustomDoll"), (Keys{"Inventory_0"}));
}

TEST_F(SaveRecordsTest, RemovingAFavouriteHeldTwiceTakesTheLaterOne) {
  Store();
  PutPlain("SaveData.json", R"({"General":{},"InventoryItem":{},"KitchenDisplayInfo":{},"Book":{"Tea":[],"Doll":[]},
                               "Book_Favorite":{"Tea":[],"Doll":[30001,30002,30001,30003],"CustomDoll":[]}})");
  Restart();
  Store()->Remove_FavoriteBookInfo("Doll", 30001);
  // The list was 30001, 30002, 30001, 30003. Taking the earlier match instead would have left
  // 30002 in front.
  EXPECT_EQ(Plain("SaveData.json")["Book_Favorite"]["Doll"].ToString(), "[30001,30002,30003]");
}

TEST_F(SaveRecordsTest, AFavouriteAfterTheMainFileVanishedGoesIntoAWholeSave) {
  // Saved before the file is removed, so that the check below can tell a file made anew from one
  // restored out of memory.
  Store()->Save_FavoriteBookInfo("Doll", 30001);
  save_test::Remove(save() / "SaveData.json");
  Store()->Save_FavoriteBookInfo("Tea", 1614);
  Store()->Save_BookInfo("Tea", 1001);
  const JsonNode main = Plain("SaveData.json");
  EXPECT_EQ(main.Keys(), (Keys{"General", "InventoryItem", "KitchenDisplayInfo", "Book", "Book_Favorite"}));
  // 30001 is gone with the old file: the save makes the template's members and three empty lists,
  // then adds only its own value.
  EXPECT_EQ(main["Book_Favorite"].ToString(), R"({"Tea":[1614],"Doll":[],"CustomDoll":[]})");
  // The book save that followed went into the same rebuilt file and left the favourites in place.
  EXPECT_EQ(main["Book"]["Tea"].ToString(), "[1001]");
}

}  // namespace
