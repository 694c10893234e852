#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/data/DataBaseManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/Hall_CustomerArrival.h"
#include "game/story/Item_Story.h"
#include "game/story/StoryChapterRules.h"
#include "game/story/StoryManager.h"
#include "game/story/StoryScene.h"
#include "tests/game/RecordedCalls.h"
#include "tests/game/ServingFixture.h"

namespace {

using game::StoryChapterRules;
using game::StoryManager;
using Names = std::vector<std::string>;

// ---- masks and requirement arithmetic ----

TEST(StoryChapterRules, MasksSetWithOrAndClearWithAndNot) {
  struct Case {
    std::string mask;
    int number;
    std::string with;
    std::string without;
  };
  for (const Case& c : {Case{"", 0, "1", "0"}, Case{"1", 0, "1", "0"}, Case{"5", 2, "5", "1"}, Case{"5", 1, "7", "5"},
                        // An unreadable mask is replaced by the bit alone (or nothing).
                        Case{"abc", 3, "8", "0"}, Case{"-4", 2, "4", "0"},
                        // Past the 31 bits a mask holds nothing changes.
                        Case{"6", 31, "6", "6"}}) {
    EXPECT_EQ(StoryChapterRules::WithBit(c.mask, c.number), c.with) << c.mask << " " << c.number;
    EXPECT_EQ(StoryChapterRules::WithoutBit(c.mask, c.number), c.without) << c.mask << " " << c.number;
  }
  EXPECT_FALSE(StoryChapterRules::ReadMask("").has_value());
  EXPECT_FALSE(StoryChapterRules::ReadMask("1x").has_value());
  EXPECT_EQ(StoryChapterRules::ReadMask("0"), 0);
}

TEST(StoryChapterRules, ServedItemsMeetRequirementsOncePerRequirement) {
  const auto isTea = [](const std::string& name) {
    return name.find("Tea") != std::string::npos || name.find("tea") != std::string::npos;
  };
  struct Case {
    Names required;
    std::string served;
    bool met;
  };
  const std::vector<Case> cases = {
      // Grades of one tea count together.
      {{"BraveTea_1,3"}, "BraveTea_1,1/BraveTea_2,2", true},
      {{"BraveTea_1,3"}, "BraveTea_1,2", false},
      // One tea served often never stands in for a second tea the chapter asks for.
      {{"BraveTea_1,3", "SupportTea_1,2"}, "BraveTea_1,1/BraveTea_2,2", false},
      {{"BlackTea_2,3", "LemonTea_1,3"}, "BlackTea_1,3/BlackTea_2,3", false},
      {{"BlackTea_2,3", "LemonTea_1,3"}, "BlackTea_1,3/LemonTea_1,3", true},
      // Two grades of the same tea asked for are both met by that tea.
      {{"Greentea_1,3", "Greentea_2,3"}, "Greentea_1,2/Greentea_2,1", true},
      // The gloomy soul by its short name; other items by exact name only.
      {{"우울이,2"}, "우울,2", true},
      {{"Mint,1"}, "MintLeaf,5", false},
      {{"Mint"}, "Mint", true},
      {{"Cocoa,1"}, "", false},
      {{"Cocoa,1"}, ",", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StoryChapterRules::ItemsMet(c.required, StoryChapterRules::SplitRecord(c.served), isTea), c.met)
        << c.required.front() << " <- " << c.served;
  }
  // Chats compare teas like any item.
  EXPECT_FALSE(StoryChapterRules::ItemsMet({"BraveTea_1,3"}, StoryChapterRules::SplitRecord("BraveTea_2,3"), nullptr));
  EXPECT_TRUE(StoryChapterRules::PresentsMet({"Rose,2"}, StoryChapterRules::SplitRecord("Lily,1/Rose,2")));
  EXPECT_FALSE(StoryChapterRules::PresentsMet({"Rose,2"}, StoryChapterRules::SplitRecord("Rose,1")));
}

// ---- chapter progress on the shipped tables ----

class StoryProgressTest : public ServingFixture {
 protected:
  static StoryManager* Stories() { return StoryManager::instance(); }
  static std::string Value(const std::string& key) { return game::SaveManager::instance()->Get_GeneralInfo(key); }
  static void Put(const std::string& key, const std::string& value) {
    game::SaveManager::instance()->Save_GeneralInfo(key, value);
  }
  static int Logged(const std::string& part) {
    int n = 0;
    for (const std::string& line : engine::Log::Recent()) n += line.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
  static int Held(const std::string& name) { return Info(name)->m_iItemCount; }
};

TEST_F(StoryProgressTest, AChapterOpensOnceItsRequirementsAreServedAndStaysOpenAfterARestart) {
  StoryManager* stories = Stories();
  // The first start saves every mask; customer6's first chapter waits for its teas.
  EXPECT_EQ(Value("customer6_StoryChapter"), "0");
  EXPECT_EQ(Value("customer6_ChatChapter"), "0");
  EXPECT_EQ(stories->Open_Chapter("Customer6"), "");
  Put("customer6_require", "FlowerTea_1,2/FlowerTea_2,1");
  Put("customer6_present", "Rose,1");
  EXPECT_TRUE(stories->IsOpen_Chapter("customer6", "Chapter1"));
  EXPECT_EQ(stories->Open_Chapter("Customer6"), "Chapter1");
  EXPECT_EQ(Value("customer6_StoryChapter"), "1");
  EXPECT_EQ(Value("customer6_require"), "");
  EXPECT_EQ(Value("customer6_present"), "");
  // The next chapter waits for its own teas.
  EXPECT_EQ(stories->Open_Chapter("customer6"), "");
  // One of its ten chapters.
  EXPECT_EQ(stories->Get_CustomerStoryPercent("customer6"), 10);
  EXPECT_EQ(stories->Get_CustomerStoryPercent("Customer6"), 0);

  // The chat opens on its drinks and leaves its records as they are.
  Put("customer6_requireChat", "음료,5");
  EXPECT_EQ(stories->Open_ChatChapter("customer6"), "Chat1");
  EXPECT_EQ(Value("customer6_ChatChapter"), "1");
  EXPECT_EQ(Value("customer6_requireChat"), "음료,5");
  EXPECT_EQ(stories->Open_ChatChapter("customer6"), "");

  Restart();
  EXPECT_TRUE(Stories()->IsOpen("customer6", "Chapter1"));
  EXPECT_FALSE(Stories()->IsOpen("customer6", "Chapter2"));
  EXPECT_TRUE(Stories()->IsOpen_Chat("customer6", "Chat1"));
  EXPECT_EQ(Stories()->Open_Chapter("customer6"), "");
}

TEST_F(StoryProgressTest, GiftsOpenAndCloseChaptersByBitAndIgnoreUnknownNamesAndNumbers) {
  StoryManager* stories = Stories();
  stories->Restore_Story("customer7", 1);
  EXPECT_EQ(Value("customer7_StoryChapter"), "2");
  // Restoring an open chapter again leaves the mask alone.
  stories->Restore_Story("customer7", 1);
  EXPECT_EQ(Value("customer7_StoryChapter"), "2");
  stories->Restore_Story("customer7", 0);
  EXPECT_EQ(Value("customer7_StoryChapter"), "3");
  stories->Restore_Story("customer7", -2);
  EXPECT_EQ(Value("customer7_StoryChapter"), "1");
  EXPECT_FALSE(stories->IsOpen("customer7", "Chapter2"));
  // Past its last chapter (the tenth, number 9).
  stories->Restore_Story("customer7", 10);
  stories->Restore_Story("Customer7", 1);
  stories->Restore_Story("stranger", 0);
  EXPECT_EQ(Value("customer7_StoryChapter"), "1");
  stories->Restore_Chat("customer7", 0);
  EXPECT_EQ(Value("customer7_ChatChapter"), "1");
  Restart();
  EXPECT_TRUE(Stories()->IsOpen("customer7", "Chapter1"));
  EXPECT_FALSE(Stories()->IsOpen("customer7", "Chapter2"));
  EXPECT_TRUE(Stories()->IsOpen_Chat("customer7", "Chat1"));
}

TEST_F(StoryProgressTest, AnUnreadableMaskIsRebuiltFromTheRules) {
  Put("customer8_StoryChapter", "x1");
  Put("customer8_require", "BlackTea_1,3");
  Restart();
  EXPECT_TRUE(Stories()->IsOpen("customer8", "Chapter1"));
  EXPECT_EQ(Value("customer8_StoryChapter"), "1");
  EXPECT_GT(Logged("does not read"), 0);
}

TEST_F(StoryProgressTest, AChapterWhoseTitleRowDoesNotReadStaysClosed) {
  // Two teas and one count: the row cannot say how many of the second tea it wants.
  TableOverride("Json_customer10_Story_kor.json", R"({"Chapter1_00": {"Key": "0", "Chapter": "Chapter1",
    "TitleCode": "customer10_Chapter1", "SubInfo": "", "KorContext": "t", "EngContext": "", "Templet": "Title",
    "Resource": "", "RequireStory": "", "RequireItem": "Cocoa_1,Coffee_1", "RequireItemCount": "3",
    "RequirePresent": "", "RequirePresentCount": "", "Note": ""}})");
  Put("customer10_require", "Cocoa_1,3/Coffee_1,3");
  EXPECT_EQ(Stories()->Open_Chapter("customer10"), "");
  EXPECT_FALSE(Stories()->IsOpen("customer10", "Chapter1"));
  EXPECT_GT(Logged("do not read"), 0);
}

TEST_F(StoryProgressTest, TheEndingPlaysOnceWhenEveryChapterIsOpen) {
  StoryManager* stories = Stories();
  game::DataBaseManager* db = game::DataBaseManager::instance();
  for (const std::string& c : StoryManager::TrackedCustomers()) {
    const size_t count = db->Get_Chapters(c).size();
    for (size_t n = 0; n < count; ++n) stories->Restore_Story(c, static_cast<int>(n));
  }
  EXPECT_EQ(Value("Ending"), "");
  EXPECT_EQ(stories->Open_Chapter("customer6"), "");
  EXPECT_EQ(Value("Ending"), "True");
  engine::Log::ClearRecent();
  EXPECT_EQ(stories->Open_Chapter("customer6"), "");
  EXPECT_EQ(Logged("the ending plays"), 0);
}

// ---- the talk-scene player ----

class StorySceneTest : public StoryProgressTest {
 protected:
  using RowList = std::vector<std::array<std::string, 3>>;
  // customer10's chapter (the first unless named) with these rows (template, resource, text).
  void Rows(const RowList& rows, const std::string& chapter = "Chapter1") { Chapters({{chapter, rows}}); }
  // customer10's story table holding only these chapters, none asking for anything unless its title
  // rows ask for that item (one of it).
  void Chapters(const std::vector<std::pair<std::string, RowList>>& chapters, const std::string& requireItem = "") {
    std::string json = "{";
    for (const auto& [chapter, rows] : chapters) {
      for (size_t i = 0; i < rows.size(); ++i) {
        json += std::string(json.size() > 1 ? "," : "") + "\"" + chapter + "_" + std::to_string(i) + "\": {\"Key\": \"" +
                std::to_string(i) + "\", \"Chapter\": \"" + chapter + "\", \"TitleCode\": \"customer10_" + chapter +
                "\", \"SubInfo\": \"\", \"KorContext\": \"" + rows[i][2] + "\", \"EngContext\": \"\", \"Templet\": \"" +
                rows[i][0] + "\", \"Resource\": \"" + rows[i][1] +
                "\", \"RequireStory\": \"\", \"RequireItem\": \"" + (rows[i][0] == "Title" ? requireItem : "") +
                "\", \"RequireItemCount\": \"\", \"RequirePresent\": \"\", "
                "\"RequirePresentCount\": \"\", \"Note\": \"\"}";
      }
    }
    // The same rows in both languages; the kor rows name the reward's main character.
    TableOverride("Json_customer10_Story_jp.json", json + "}");
    TableOverride("Json_customer10_Story_kor.json", json + "}");
    Layout();
  }
  void Layout() {
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    StoryManager::Layout(canvas);
  }
  static game::StoryScene* Scene() { return StoryManager::instance()->Scene(); }
  static bool Playing() { return StoryManager::instance()->IsStory(); }
  static void Play() { StoryManager::instance()->Play_Story("customer10", "Chapter1", true, false); }
};

TEST_F(StorySceneTest, SoundRowsPlayWithTheRowBeforeAndTheEndRowGivesTheHallBack) {
  Rows({{"Title", "", "제목/코코"}, {"TalkLeft", "customer10", "안녕"}, {"Sound", "sfx_pop", ""}, {"Sound", "sfx_coin", ""},
        {"TalkRight", "tutoman", "어서 와요"}, {"End", "", ""}});
  Play();
  ASSERT_TRUE(Playing());
  EXPECT_EQ(Scene()->m_mainCharacterName, "코코");
  StoryManager::instance()->OnClick_Go();
  // Both sounds played with the line; the next tap shows the row after them.
  EXPECT_EQ(Scene()->SceneNumber(), 3);
  StoryManager::instance()->OnClick_Go();
  EXPECT_EQ(Scene()->SceneNumber(), 4);
  EXPECT_TRUE(Playing());
  StoryManager::instance()->OnClick_Go();
  EXPECT_FALSE(Playing());
  EXPECT_EQ(recorded::Details("StoryScene", "End_StoryMode").size(), 1u);
  // A tap after the end does nothing.
  StoryManager::instance()->OnClick_Go();
  EXPECT_EQ(recorded::Details("StoryScene", "End_StoryMode").size(), 1u);
}

TEST_F(StorySceneTest, AThirdChapterFinishedInTheHallCountsTowardsHanaButAReplayFromTheBookDoesNot) {
  Rows({{"Title", "", "제목/코코"}, {"End", "", ""}}, "Chapter3");
  StoryManager* stories = StoryManager::instance();
  // The start-up count: customer10's Chapter3, which asks for nothing, is open already.
  const int before = stories->Get_CurrentCount_Hana("HanaStory_1_title", "chapter3Count");
  for (bool isHall : {false, true}) {
    stories->Play_Story("customer10", "Chapter3", isHall, false);
    ASSERT_TRUE(Playing());
    stories->OnClick_Go();
    ASSERT_FALSE(Playing());
  }
  EXPECT_EQ(stories->Get_CurrentCount_Hana("HanaStory_1_title", "chapter3Count"), before + 1);
}

TEST_F(StorySceneTest, AChapterWithoutRowsDoesNotStartAndOneWithoutAnEndRowEndsPastItsLastRow) {
  Rows({{"Title", "", "제목/코코"}, {"TalkLeft", "customer10", "안녕"}});
  StoryManager::instance()->Play_Story("customer10", "Chapter9", true, false);
  EXPECT_FALSE(Playing());
  StoryManager::instance()->Play_Story("customer10", "", true, false);
  EXPECT_FALSE(Playing());
  Play();
  EXPECT_TRUE(Playing());
  StoryManager::instance()->OnClick_Go();
  EXPECT_TRUE(Playing());
  StoryManager::instance()->OnClick_Go();
  EXPECT_FALSE(Playing());
}

TEST_F(StorySceneTest, ADrinkingActorTakesItsTeaOffTheTableAndAnotherMovePutsItBack) {
  Rows({{"Title", "", "제목/코코"}, {"Table3", "Cocoa_1", ""}, {"End", "", ""}});
  Play();
  StoryManager::instance()->OnClick_Go();
  game::StoryScene* scene = Scene();
  engine::GameObject* slot = scene->m_slots[2]->gameObject();
  EXPECT_TRUE(slot->activeSelf());
  EXPECT_EQ(scene->m_itemNames[2], "Cocoa_1");
  StoryManager::instance()->Set_TableItem("drink_happy", "Cocoa_1");
  EXPECT_FALSE(slot->activeSelf());
  StoryManager::instance()->Set_TableItem("drink", "Greentea_1");
  EXPECT_FALSE(slot->activeSelf());
  StoryManager::instance()->Set_TableItem("idle", "");
  EXPECT_TRUE(slot->activeSelf());
}

TEST_F(StorySceneTest, TableItemsShowByTheirKindAndTheCatPlaysItsNameOnce) {
  Rows({{"Title", "", "제목/코코"}, {"Table2", "Cocoa_1", ""}, {"Table4", "Doll_1", ""}, {"Table5", "story_note", ""},
        {"TalkLeft", "mya_cat", "야옹"}, {"End", "", ""}});
  Play();
  game::StoryScene* scene = Scene();
  for (int i = 0; i < 4; ++i) StoryManager::instance()->OnClick_Go();
  // A tea is served in its cup; the picture display stays away.
  game::Item_Story* tea = scene->m_slots[1].get();
  ASSERT_TRUE(tea->m_tea);
  EXPECT_TRUE(tea->m_tea->activeSelf());
  EXPECT_FALSE(tea->m_sprite->gameObject()->activeSelf());
  engine::Transform* cup = tea->m_tea->transform()->Find("tea");
  ASSERT_NE(cup, nullptr);
  const engine::Image* inCup = cup->gameObject()->GetComponent<engine::Image>();
  ASSERT_TRUE(inCup->sprite);
  EXPECT_EQ(inCup->sprite->name, game::ItemManager::instance()->Get_ItemInfo("Cocoa_1")->m_strMainSpriteName);
  // A doll item is sewn from its set's patterns in place of a picture.
  game::Item_Story* doll = scene->m_slots[3].get();
  EXPECT_TRUE(doll->m_doll->activeSelf());
  EXPECT_FALSE(doll->m_sprite->gameObject()->activeSelf());
  // A name no item has is a story picture at its own size.
  game::Item_Story* picture = scene->m_slots[4].get();
  EXPECT_TRUE(picture->m_sprite->gameObject()->activeSelf());
  EXPECT_FALSE(picture->m_tea->activeSelf());
  EXPECT_FLOAT_EQ(picture->m_sprite->transform()->localScale().x, 1.0f);
  // The cat's line plays its own name as a move, once.
  ASSERT_TRUE(scene->m_cat->activeSelf());
  auto* cat = scene->m_cat->GetComponentInChildren<engine::SkeletonGraphic>(true);
  ASSERT_TRUE(cat && cat->valid());
  EXPECT_EQ(cat->skeletonDataName, game::StoryScene::kCatSkeleton);
  const engine::TrackEntry* move = cat->state()->GetCurrent(0);
  ASSERT_NE(move, nullptr);
  EXPECT_EQ(move->animationName(), "mya_cat");
  EXPECT_FALSE(move->loop);
}

TEST_F(StorySceneTest, TheRewardIsPaidOncePerCustomerAndChapterWhateverTheLanguage) {
  Rows({{"Title", "", "제목/코코"}, {"Get", "Water_1", ""}, {"End", "", ""}});
  const int before = Held("Water_1");
  for (int play = 0; play < 2; ++play) {
    Play();
    StoryManager::instance()->OnClick_Go();
    StoryManager::instance()->OnClick_Go();
    ASSERT_FALSE(Playing());
  }
  EXPECT_EQ(Held("Water_1"), before + 1);
  EXPECT_EQ(Value(game::StoryScene::RewardKey("customer10", "Chapter1")), "True");
  // The same chapter in another language (another shown name) pays nothing more.
  Boot(game::LanguageManager::Language::jp);
  MakeScreens();
  Layout();
  Play();
  StoryManager::instance()->OnClick_Go();
  StoryManager::instance()->OnClick_Go();
  EXPECT_EQ(Held("Water_1"), before + 1);
}

// ---- the hall around a talk scene ----

class StorySeatTest : public StorySceneTest {
 protected:
  // The first hall in the area strip with its four seats (two of them the second hall's).
  void MakeHall() {
    game::AreaManager* areas = game::AreaManager::instance();
    hallArea_ = engine::GameObject::Create("Hall_First")->AddComponent<game::Area_Hall>();
    // The hall screen is the area's own, so the seats keep it when the hall sets them up.
    hallArea_->m_area_UI = hallScreen_->gameObject();
    areas->m_Area[static_cast<size_t>(game::AreaManager::Get_AreaIndex(Flag::Hall_First))] = hallArea_;
    areas->m_iUseAreaFlag |= static_cast<int>(Flag::Hall_First);
    for (int i = 0; i < 4; ++i) {
      game::Hall_Customer* seat = game::Hall_Customer::Create_Seat(hall_, i);
      seat->Initialize(hallArea_, hallScreen_, i);
      hallArea_->m_customers[static_cast<size_t>(i)] = seat;
    }
    Frames(2);
  }
  // That customer sits down at the seat and has walked in.
  game::Hall_Customer* Arrives(int index, const std::string& customer) {
    game::Hall_Customer* seat = hallArea_->m_customers[static_cast<size_t>(index)].get();
    seat->gameObject()->SetActive(true);
    seat->m_iNextKind = game::Area_Hall::Get_CustomerNum(customer);
    seat->Customer_Initialize();
    seat->m_iNextKind = -1;
    return seat;
  }
  // Taps the ribbon and steps through to the end row.
  void Talk(game::Hall_Customer* seat, int steps) {
    game::Hall_CustomerArrival(*seat).Play_Chapter();
    ASSERT_TRUE(Playing());
    for (int i = 0; i < steps; ++i) StoryManager::instance()->OnClick_Go();
    ASSERT_FALSE(Playing());
  }
  using Flag = game::AreaManager::Area_Flag;
  game::Area_Hall* hallArea_ = nullptr;
};

TEST_F(StorySeatTest, AfterItsTalkTheStoryCustomerWaitsForATeaAndTheOtherSeatsComeBackAsTheyWere) {
  const RowList rows = {{"Title", "", "제목/니나"}, {"TalkLeft", "customer10", "안녕"}, {"End", "", ""}};
  // Each chapter waits for a cocoa, so neither opens at the start.
  Chapters({{"Chapter1", rows}, {"Chapter2", rows}}, "Cocoa_1");
  MakeHall();
  // A story customer on a seat of the second hall, which the talk scene does not use as an actor, and
  // one on the left actor's seat; an ordinary customer waits on the right one.
  for (int storySeat : {2, 0}) {
    SCOPED_TRACE("story customer on seat " + std::to_string(storySeat));
    const int other = storySeat == 2 ? 1 : 3;
    Put("customer10_require", "Cocoa_1,1");
    game::Hall_Customer* story = Arrives(storySeat, "customer10");
    ASSERT_TRUE(story->IsStory());
    game::Hall_Customer* waiting = Arrives(other, "customer1");
    Seconds(2.0f);
    ASSERT_EQ(waiting->STATE(), State::WAIT);
    const int ordered = waiting->MENUCODE();
    ASSERT_GT(ordered, 0);
    EXPECT_EQ(story->MENUCODE(), -1);

    // Tapped while it still walks in.
    Talk(story, 2);
    // The story customer stays on as a customer waiting for a tea, its bill up and its patience full.
    EXPECT_FALSE(story->IsStory());
    EXPECT_TRUE(story->gameObject()->activeSelf());
    EXPECT_EQ(story->STATE(), State::ENTER);
    Seconds(2.0f);
    EXPECT_EQ(story->STATE(), State::WAIT);
    EXPECT_GT(story->MENUCODE(), 0);
    EXPECT_EQ(hallScreen_->m_bills[static_cast<size_t>(storySeat)].teaCode, story->MENUCODE());
    EXPECT_TRUE(story->CanRecive_Order());
    // The other customer is back with its own order.
    EXPECT_TRUE(waiting->gameObject()->activeSelf());
    EXPECT_EQ(waiting->STATE(), State::WAIT);
    EXPECT_EQ(waiting->MENUCODE(), ordered);
    // It waits: not gone a few seconds later, as a seat with nothing ordered would be.
    Seconds(5.0f);
    EXPECT_EQ(story->STATE(), State::WAIT);

    // Saved with its order: a restart of the hall brings it back waiting for the same tea.
    const int tea = story->MENUCODE();
    story->Set_Empty();
    story->Load_Customer();
    EXPECT_EQ(story->STATE(), State::WAIT);
    EXPECT_EQ(story->MENUCODE(), tea);
    for (game::Hall_Customer* seat : {story, waiting}) {
      seat->Change_State(State::Empty);
      seat->gameObject()->SetActive(false);
    }
  }
}

}  // namespace
