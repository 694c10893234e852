#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/ItemManager.h"
#include "game/core/JsonManager.h"
#include "game/core/JsonNode.h"
#include "game/core/LanguageManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextMatController.h"
#include "game/data/TableReader.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/BannerController.h"
#include "game/widgets/Item_UI.h"

namespace fs = std::filesystem;
using game::ResourceManager;
using ATLAS = game::ResourceManager::ATLAS;
using Language = game::LanguageManager::Language;

namespace {

constexpr const char* kMissLine = "Resource Manager Didn't Has : ";

int Misses() {
  int n = 0;
  for (const auto& line : engine::Log::Recent()) n += line.find(kMissLine) != std::string::npos;
  return n;
}

// A small manifest: a banner with its Japanese variant, a thumbnail with an English one, an icon,
// and a picture that only the temporary item atlas holds.
class ResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/resources-XXXXXX";
    root_ = mkdtemp(tmpl);
    fs::create_directories(root_ / "resources" / "Json");
    std::ofstream(root_ / "resources" / "Json" / "SaveData.json")
        << R"({"General":{},"InventoryItem":{},"KitchenDisplayInfo":{},"Book":{"Tea":[],"Doll":[]}})";
    std::ofstream(root_ / "resources" / "sprites.json") << R"({
      "default": { "w": 10, "h": 10, "label": "?" },
      "atlases": {
        "Banner": { "sprites": { "banner_sale": {}, "banner_sale_jp": {} } },
        "Interior_Thumbnail": { "sprites": { "thumbnail_sofa": {}, "thumbnail_sofa_eng": {} } },
        "Icon": { "sprites": { "icon_time": { "w": 64, "h": 64 } } },
        "Item_Temp": { "sprites": { "costume_hat": {} } },
        "Interior": { "sprites": { "wall_1": {} } }
      }
    })";
    engine_.emplace();
    engine::Resources::setResourcesDir((root_ / "resources").string());
    engine::Resources::Reload();
    engine::Application::setPersistentDataPath((root_ / "data").string());
    engine::Log::ClearRecent();
  }
  void TearDown() override {
    engine_.reset();
    fs::remove_all(root_);
  }
  ResourceManager* Res() { return ResourceManager::instance(); }
  void Speak(Language language) { game::LanguageManager::instance()->Set_Language(language); }

  std::optional<engine::Engine> engine_;
  fs::path root_;
};

TEST_F(ResourceTest, BannerAndThumbnailNamesTakeTheLanguageVariantWhenItExists) {
  struct Case {
    Language language;
    ATLAS atlas;
    const char* name;
    const char* expected;
  };
  const Case cases[] = {
      {Language::jp, ATLAS::Banner, "banner_sale", "banner_sale_jp"},
      {Language::kor, ATLAS::Banner, "banner_sale", "banner_sale"},
      {Language::eng, ATLAS::Banner, "banner_sale", "banner_sale"},
      {Language::eng, ATLAS::Interior_Thumbnail, "thumbnail_sofa", "thumbnail_sofa_eng"},
      {Language::jp, ATLAS::Interior_Thumbnail, "thumbnail_sofa", "thumbnail_sofa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Speak(c.language);
    engine::SpritePtr sprite = Res()->Get_Sprite(c.atlas, c.name, true);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name, c.expected);
  }
}

TEST_F(ResourceTest, AMissFallsBackAndLogsUnlessNullChecked) {
  engine::SpritePtr fallback = Res()->Get_Sprite(ATLAS::Icon, "icon_nothing", false);
  EXPECT_EQ(fallback, Res()->NONE());
  ASSERT_TRUE(fallback);
  EXPECT_EQ(Misses(), 1);
  EXPECT_TRUE(engine::Log::Contains(std::string(kMissLine) + "icon_nothing"));

  engine::Log::ClearRecent();
  EXPECT_EQ(Res()->Get_Sprite(ATLAS::Icon, "icon_nothing", true), nullptr);
  EXPECT_EQ(Misses(), 0);

  bool found = true;
  EXPECT_EQ(Res()->Get_Sprite(ATLAS::Icon, "icon_nothing", &found), Res()->NONE());
  EXPECT_FALSE(found);
  EXPECT_EQ(Res()->Get_Sprite(ATLAS::Icon, "icon_time", &found)->size.x, 64.0f);
  EXPECT_TRUE(found);
}

TEST_F(ResourceTest, ItemPicturesAreSearchedThroughTheItemAtlasesInOrder) {
  EXPECT_EQ(Res()->Get_Sprite(ATLAS::Item_Dummy, "costume_hat", true)->atlas, "Item_Temp");
  EXPECT_EQ(Res()->Get_Sprite_By_Category(ResourceManager::CATEGORY::ITEM, "costume_hat", true)->name, "costume_hat");
  EXPECT_EQ(Misses(), 0);
  // Item_Dummy never null-checks: a miss is the fallback.
  EXPECT_EQ(Res()->Get_Sprite(ATLAS::Item_Dummy, "nothing", true), Res()->NONE());
  EXPECT_EQ(Res()->Get_Sprite_By_Category(ResourceManager::CATEGORY::END, "costume_hat", true), nullptr);
  EXPECT_EQ(Res()->Get_Sprite_By_Category(ResourceManager::CATEGORY::END, "costume_hat", false), Res()->NONE());
}

TEST_F(ResourceTest, TexturePicturesAndValuesPastTheAtlasesHaveNoFallback) {
  EXPECT_EQ(Res()->Get_Sprite(ATLAS::Interior_Tex, "Interior/wall_1", false)->name, "wall_1");
  EXPECT_EQ(Res()->Get_Sprite(ATLAS::End, "icon_time", false), nullptr);
  EXPECT_EQ(Res()->Get_Sprite(static_cast<ATLAS>(40), "icon_time", false), nullptr);
  EXPECT_EQ(Misses(), 0);
  // An atlas the manifest lacks is a miss like any other.
  EXPECT_EQ(Res()->Get_Sprite(ATLAS::HowTo, "page_1", false), Res()->NONE());
}

TEST_F(ResourceTest, CustomerAnimationsByNameInAnyCaseElseTheFallbackEntry) {
  ResourceManager* res = Res();
  res->CustomerSpine.clear();
  for (int i = 0; i <= 20; ++i) res->CustomerSpine.push_back(std::make_shared<engine::SkeletonData>());
  const auto entry = [&](int i) { return res->CustomerSpine[static_cast<size_t>(i)]; };
  EXPECT_EQ(res->Get_CustomerSpine("hana"), entry(18));
  EXPECT_EQ(res->Get_CustomerSpine("HANA"), entry(18));
  EXPECT_EQ(res->Get_CustomerSpine("customer12"), entry(11));
  EXPECT_EQ(res->Get_CustomerSpine("Cat_Halloween"), entry(19));
  EXPECT_EQ(res->Get_CustomerSpine("nobody"), entry(20));
  EXPECT_EQ(res->Get_CustomerSpine("end"), entry(20));
  EXPECT_EQ(res->Get_CustomerSpine(ResourceManager::Customer::QuestMan), entry(12));
}

TEST_F(ResourceTest, MaterialsByNameElseTheGameFont) {
  game::TextMatController::instance()->m_basicFont = "Outline_Brown";
  ResourceManager* res = Res();
  for (const char* name : {"matTextNormal", "matTextMain", "matTextGreen", "matTextRed", "matTextWhite", "matTextBlack"}) {
    EXPECT_EQ(res->GetMaterial(name), name);
  }
  res->matTextRed = "Outline_White";
  EXPECT_EQ(res->GetMaterial("matTextRed"), "Outline_White");
  EXPECT_EQ(res->GetMaterial("matTextPurple"), "Outline_Brown");
  EXPECT_EQ(res->GetMaterial(""), "Outline_Brown");
}

TEST_F(ResourceTest, TheBannerControllerIsAddedOnce) {
  game::BannerController* first = Res()->BannerController();
  ASSERT_TRUE(first);
  EXPECT_EQ(Res()->BannerController(), first);
  EXPECT_EQ(Res()->gameObject()->GetComponents<game::BannerController>().size(), 1u);
}

// The shipped manifest against every picture the built code asks for: each catalogue item drawn
// by the item slot in all its forms, and the names the widgets use directly. Each resolves, except
// where the store's slot asks a tea material without an animation name for "" and "_icon": those
// fall back to the fallback picture with a log line, as a miss does.
std::string BuiltResources() { return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "resources").string(); }

// An engine on the built resources with a data folder of its own.
class ShippedSpritesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/resources-built-XXXXXX";
    data_ = mkdtemp(tmpl);
    engine_ = std::make_unique<engine::Engine>();
    engine::Resources::setResourcesDir(BuiltResources());
    engine::Resources::Reload();
    engine::Application::setPersistentDataPath(data_.string());
  }
  void TearDown() override {
    engine_.reset();
    fs::remove_all(data_);
  }

  fs::path data_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(ShippedSpritesTest, EveryPictureTheCodeAsksForIsInTheManifest) {
  {
    game::SeasonPassManager::instance()->m_currentSeasonCode = "SP_2412";
    ResourceManager* res = ResourceManager::instance();
    for (int i = 0; i < static_cast<int>(ATLAS::End); ++i) {
      EXPECT_TRUE(res->m_atlases[static_cast<size_t>(i)]) << ResourceManager::AtlasName(static_cast<ATLAS>(i));
    }
    // Room for every customer's animation, none read until a customer asks; then each reads.
    EXPECT_EQ(res->CustomerSpine.size(), 21u);
    for (const auto& spine : res->CustomerSpine) EXPECT_FALSE(spine);
    for (int i = 0; i <= static_cast<int>(ResourceManager::Customer::END); ++i) {
      EXPECT_TRUE(res->Get_CustomerSpine(static_cast<ResourceManager::Customer>(i))) << i;
    }
    EXPECT_TRUE(res->Get_DollDecoSpine());

    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    game::Item_UI* slot = game::Item_UI::Layout(canvas, "Slot");
    const std::vector<int> codes = game::ItemManager::instance()->Get_ItemCodes_By_CategoryContains("");
    ASSERT_GT(codes.size(), 100u);
    std::vector<std::string> missed;
    // The shop's drawing of a material without an animated picture uses its plain one, so it misses nothing either.
    const auto collect = [&](const std::string& what) {
      for (const auto& line : engine::Log::Recent()) {
        if (line.find(kMissLine) != std::string::npos) missed.push_back(what + ": " + line);
      }
      engine::Log::ClearRecent();
    };
    for (Language language : {Language::kor, Language::jp, Language::eng}) {
      game::LanguageManager::instance()->Set_Language(language);
      engine::Log::ClearRecent();
      for (int code : codes) {
        const std::string item = std::to_string(code);
        slot->Initialize(code);
        collect(item);
        slot->Initialize_StoreItem(code);
        collect(item + " (store)");
        const game::ItemManager::ItemInfo* info = game::ItemManager::instance()->Get_ItemInfo(code);
        if (info && info->m_strCategory == "interior") {
          slot->Set_Interior_UI(code);
          collect(item + " (interior)");
        }
      }
    }
    for (const char* word : {"peppermint", "sweet", "flower", "fruit"}) {
      slot->InitUI_SubInfo(word);
      collect(word);
    }
    const std::pair<ATLAS, const char*> direct[] = {
        {ATLAS::Icon, "icon_time"},           {ATLAS::Icon, "icon_money"},
        {ATLAS::Icon, "icon_star"},           {ATLAS::Icon, "icon_candycane"},
        {ATLAS::Icon, "icon_luckybag"},       {ATLAS::Icon, "icon_volleyball"},
        {ATLAS::Icon, "icon_halloweencandy"}, {ATLAS::Icon, "icon_cash"},
        {ATLAS::UIButton, "button_inven_base_1"}, {ATLAS::UIButton, "button_inven_base_2"},
        {ATLAS::UIButton, "button_inven_base_3"},
    };
    for (const auto& [atlas, name] : direct) {
      EXPECT_NE(res->Get_Sprite(atlas, name, true), nullptr) << name;
    }
    EXPECT_TRUE(missed.empty()) << missed.size() << " misses, first: " << (missed.empty() ? "" : missed.front());
  }
}

// A quest need that is no catalogue item (a deed such as a photo, a main quest, a drawn tea's
// "Serve/") is drawn from the icon sheet by its name after any "/": each of the shipped quest table's
// needs has its own icon there, never the grey fallback. A need still to be drawn ("Serve/" and
// "{완성차}") shows the tea drawn for it.
TEST_F(ShippedSpritesTest, EveryQuestNeedThatIsNoItemHasItsIcon) {
  {
    ResourceManager* res = ResourceManager::instance();
    game::ItemManager* items = game::ItemManager::instance();
    const game::JsonNode quests = game::JsonManager::instance()->Get_JsonData("JsonQuest.json", true);
    ASSERT_TRUE(quests.IsObject());
    int checked = 0;
    for (const std::string& code : quests.Keys()) {
      for (const std::string& need : game::TableReader::Split(quests[code]["NeedItem"].Value())) {
        const size_t bar = need.find('/');
        const std::string name = bar == std::string::npos ? need : need.substr(bar + 1);
        if (name.empty() || name == "{완성차}" || name == "{해금된 완성차}" || items->Get_ItemInfo(name)) continue;
        ++checked;
        EXPECT_NE(res->Get_Sprite(ATLAS::Icon, name, true), nullptr) << code << " needs " << need;
      }
    }
    EXPECT_GT(checked, 5);
  }
}

}  // namespace
