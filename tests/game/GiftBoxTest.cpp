// The gift box as the operators' records make it: titles and texts from the record, the title data or the
// catalogue, the language and platform filters, one letter per package and none for a package owned, the
// actions of Instance gifts once the back end lets them go, and the news notices of this language and
// platform.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "engine/ui/Canvas.h"
#include "game/core/JsonNode.h"
#include "game/mainscreen/UI_Post.h"
#include "game/online/GiftBox.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "platform/BackendService.h"
#include "tests/game/GiftBackend.h"
#include "tests/game/StoreFixture.h"

namespace {

using game::GiftBox;
using game::ServerManager;
using game::UI_Post;
using Inventory = platform::BackendStore::InventoryItem;
using Catalog = platform::BackendStore::CatalogItem;

class GiftBoxTest : public store_test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    popups_ = game::PopupManager::Layout(engine::Canvas::CreateRoot("PopupCanvas"));
    post_ = UI_Post::Layout(engine::Canvas::CreateRoot("Canvas"));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      platform::BackendService::Current().WaitIdle();
      engine_->Frame(1.0f / 60.0f);
    }
  }
  void Login() {
    ServerManager::instance()->Try_GuestLogin();
    Frames(10);
    ASSERT_TRUE(ServerManager::instance()->Is_ServerLogin());
  }
  // The inventory item id as its instance id, of the gift catalogue.
  static Inventory Gift(const std::string& id, const std::string& display = "name") {
    return {id, id, platform::GameBackend::kGiftCatalog, display, "", false};
  }
  GiftBox& Box() { return ServerManager::instance()->Gifts(); }
  std::string Listed() {
    std::string ids;
    for (const UI_Post::MAILINFO& info : post_->m_mailInfoList) ids += info.m_id + " ";
    return ids;
  }

  game::PopupManager* popups_ = nullptr;
  UI_Post* post_ = nullptr;
};

TEST_F(GiftBoxTest, TitleAndTextComeFromTheRecordTheTitleDataOrTheCatalogue) {
  const std::map<std::string, std::string> titleData = {{"Winter_kor", "겨울 선물"}, {"WinterText_kor", "따뜻하게"}};
  struct Case {
    const char* what;
    const char* record;
    const char* title;  // "" when the gift is skipped
    const char* text;
  } cases[] = {
      {"neither: the display name and the description", R"({})", "name", "desc"},
      {"a Content key missing in the title data: an empty text", R"({"Content": "Nope"})", "name", ""},
      {"title data keys", R"({"Title": "Winter", "Content": "WinterText"})", "겨울 선물", "따뜻하게"},
      {"a Title key missing for this language: no letter", R"({"Title": "Spring"})", "", ""},
      {"per-language fields", R"({"Titlekor": "제목", "Contentkor": "내용", "Titlejp": "題"})", "제목", "내용"},
      {"per-language fields without this language's title", R"({"Titlekor": "x", "Titlejp": "題"})", "x", ""},
      {"action words stay as the text", R"({"Content": "Remove"})", "name", "Remove"},
      {"another language", R"({"Language": "jp"})", "", ""},
      {"this language", R"({"Language": "kor"})", "name", "desc"},
      {"no JSON object", R"([1, 2])", "", ""},
      {"not JSON", "Items=Heart", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Catalog catalog{"g", "name", "desc", c.record};
    std::string why;
    const auto letter = GiftBox::Read_Gift(Gift("g"), &catalog, titleData, "kor", &why);
    if (std::string(c.title).empty()) {
      EXPECT_FALSE(letter.has_value());
      EXPECT_FALSE(why.empty());
      continue;
    }
    ASSERT_TRUE(letter.has_value()) << why;
    EXPECT_EQ(letter->m_title, c.title);
    EXPECT_EQ(letter->m_context, c.text);
  }
  std::string why;
  EXPECT_FALSE(GiftBox::Read_Gift(Gift("g"), nullptr, titleData, "kor", &why));
  // Counts follow the items; one that is no number reads as 0.
  const Catalog items{"g", "name", "", R"({"Items": "Heart,Milk,Sugar", "Counts": "5,x,2"})"};
  const auto letter = GiftBox::Read_Gift(Gift("g"), &items, titleData, "kor", &why);
  ASSERT_TRUE(letter);
  EXPECT_EQ(*letter->m_itemNames, (std::vector<std::string>{"Heart", "Milk", "Sugar"}));
  EXPECT_EQ(*letter->m_itemCounts, (std::vector<int>{5, 0, 2}));
}

TEST_F(GiftBoxTest, LettersFollowThePlatformThePackagesAndTheCatalogue) {
  Item(990001, "pack_test", 0);
  Item(990002, "pack_owned", 1);
  GiftBox& box = Box();
  const auto put = [&box](const std::string& id, const std::string& record) { box.m_listCatalog[id] = {id, id, "", record}; };
  put("aos", R"({"Platform": "AOS"})");
  put("any", R"({})");
  put("ios", R"({"Platform": "IOS"})");
  put("packA", R"({"Type": "Package", "Items": "pack_test"})");
  put("packB", R"({"Type": "Package", "Items": "pack_test"})");
  put("owned", R"({"Type": "Package", "Items": "pack_owned"})");
  put("unknown", R"({"Type": "Package", "Items": "pack_nowhere"})");
  Inventory other = Gift("any");
  other.instanceId = "other";
  other.catalogVersion = "OtherCatalog";
  box.Gift_Step({Gift("aos"), Gift("any"), Gift("ios"), Gift("packA"), Gift("packB"), Gift("owned"), Gift("unknown"),
                 Gift("missing"), other});
  EXPECT_EQ(Listed(), "aos any packA ");
  // A second login of the scene reads the same gifts: still one letter each.
  box.Gift_Step({Gift("aos"), Gift("any")});
  EXPECT_EQ(Listed(), "aos any packA ");
}

TEST_F(GiftBoxTest, NewsShowOnlyThisLanguagesAndPlatformsNoticesAndKeepTheFirstTextOfATitle) {
  GiftBox& box = Box();
  box.On_News({{"1", "봄", R"({"Kind": "notice", "Language": "kor", "Content": "첫 글"})"},
               {"2", "봄", R"({"Kind": "notice", "Language": "kor", "Content": "둘째 글"})"},
               {"3", "시험", R"({"Kind": "Test", "Language": "kor", "Content": "x"})"},
               {"4", "일본", R"({"Kind": "notice", "Language": "jp", "Content": "x"})"},
               {"5", "아이폰", R"({"Kind": "notice", "Language": "kor", "Content": "x", "Platform": "IOS"})"},
               {"6", "종류 없음", R"({"Language": "kor", "Content": "x"})"},
               {"7", "깨짐", "not json"},
               {"8", "안드로이드", R"({"Kind": "notice", "Language": "kor", "Content": "y", "Platform": "AOS"})"}});
  ASSERT_EQ(box.m_dicNotic.size(), 2u);
  EXPECT_EQ(box.m_dicNotic[0], (std::pair<std::string, std::string>{"봄", "첫 글"}));
  EXPECT_EQ(box.m_dicNotic[1].first, "안드로이드");
  EXPECT_TRUE(engine::Log::Contains("ServerManager Notice Error : 6"));
  EXPECT_TRUE(engine::Log::Contains("ServerManager Notice Error : 7"));
}

// Instance gifts never become letters: once the back end lets them go, a removal takes the listed counts
// away (uploading the save once), a starter-pack fix takes one starter kit.
TEST_F(GiftBoxTest, InstanceGiftsRunTheirActionOnceTheBackEndLetsThemGo) {
  game::ItemManager::ItemInfo* tea = Item(990011, "Test_Tea", 10);
  tea->m_isBuying = true;
  game::ItemManager::ItemInfo* cup = Item(990012, "Test_Cup", 3);
  cup->m_isBuying = true;
  game::ItemManager::ItemInfo* kit = Item(990013, "kit_startertea", 2);
  SetGeneral("Login", "8");
  Login();
  game::JsonNode removal = game::JsonNode::Object();
  removal.Set("Titlekor", "-");
  removal.Set("Content", "Remove");
  removal.Set("Type", "Instance");
  removal.Set("Items", "Test_Tea,Test_Nowhere,Test_Cup");
  removal.Set("Counts", "4,1,x");
  ASSERT_TRUE(gift_test::Send("fix_remove", removal));
  game::JsonNode starter = game::JsonNode::Object();
  starter.Set("Titlekor", "-");
  starter.Set("Content", "StarterPack");
  starter.Set("Type", "Instance");
  ASSERT_TRUE(gift_test::Send("fix_starter", starter));
  engine::Recorder::Get().Clear();
  // Each load replaces the catalogue: what an earlier load held is gone.
  Box().m_listCatalog["stale"] = {"stale", "stale", "", "{}"};
  Login();
  EXPECT_FALSE(Box().m_listCatalog.count("stale"));
  EXPECT_TRUE(Box().m_listCatalog.count("fix_remove"));
  EXPECT_EQ(tea->m_iItemCount, 6);
  EXPECT_FALSE(tea->m_isBuying);
  EXPECT_EQ(cup->m_iItemCount, 3);
  EXPECT_TRUE(cup->m_isBuying);
  EXPECT_EQ(kit->m_iItemCount, 1);
  EXPECT_EQ(Listed(), "");
  EXPECT_EQ(gift_test::State("fix_remove"), "gone");
  EXPECT_EQ(gift_test::State("fix_starter"), "gone");
  const std::vector<std::string> saves = engine::Recorder::Get().Details("ServerManager", "Cloud_Save");
  EXPECT_EQ(std::count(saves.begin(), saves.end(), "true"), 1);
  // Read again at the next login: nothing more is taken.
  Login();
  EXPECT_EQ(tea->m_iItemCount, 6);
  EXPECT_EQ(kit->m_iItemCount, 1);
}

}  // namespace
