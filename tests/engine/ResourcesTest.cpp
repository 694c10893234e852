#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/FontMaterials.h"
#include "engine/resources/Prefabs.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/SpriteManifest.h"
#include "engine/resources/SpritePages.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/render/Painter.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

const char* kManifest = R"({
  "default": { "w": 50, "h": 40, "color": "#101010", "label": "?" },
  "atlases": {
    "Icon": {
      "defaults": { "w": 96, "h": 96, "shape": "circle" },
      "sprites": {
        "zeta":  { "color": "#FF0000", "label": "Z" },
        "alpha": { "w": 10, "h": 20, "color": "#00FF80", "shape": "box", "file": "Tex/Icon/alpha.png" }
      }
    },
    "Deep/Folder": { "sprites": { "leaf": { "w": 4, "h": 4, "color": "#000000" } } }
  }
})";

// A resources folder of its own per test, so nothing depends on the build's content copy.
class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("teashop-res-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_ / "Json");
    Write("sprites.json", kManifest);
    Resources::setResourcesDir(dir_.string());
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Write(const std::string& rel, const std::string& text) {
    std::ofstream(dir_ / rel) << text;
  }
  Engine engine_;
  fs::path dir_;
};

TEST_F(ResourcesTest, LoadTextTriesThePathThenJsonThenTxt) {
  Write("Json/Bare", "bare");
  Write("Json/Data.json", "json");
  Write("Json/Notes.txt", "txt");
  Write("Json/Both.json", "json wins");
  Write("Json/Both.txt", "txt loses");
  struct Case {
    const char* path;
    const char* text;
  } cases[] = {
      {"Json/Bare", "bare"},      {"Json/Data", "json"},        {"Json/Data.json", "json"},
      {"Json/Notes", "txt"},      {"Json/Both", "json wins"},   {"/Json/Data", "json"},
  };
  for (const auto& c : cases) {
    auto text = Resources::LoadText(c.path);
    ASSERT_TRUE(text.has_value()) << c.path;
    EXPECT_EQ(*text, c.text) << c.path;
    EXPECT_TRUE(Resources::Exists(c.path)) << c.path;
  }
}

TEST_F(ResourcesTest, MissingTextGivesNothingAndALogLine) {
  Log::ClearRecent();
  EXPECT_FALSE(Resources::LoadText("Json/Nowhere").has_value());
  EXPECT_FALSE(Resources::Exists("Json/Nowhere"));
  EXPECT_FALSE(Resources::Exists("Json"));  // a folder is not a resource
  EXPECT_TRUE(Log::Contains("Json/Nowhere"));
}

TEST_F(ResourcesTest, ManifestGivesSizesColoursAndAtlasDefaults) {
  const SpriteAtlas* icon = Resources::GetAtlas("Icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->spriteCount(), 2);
  // Manifest order, not alphabetical.
  EXPECT_EQ(icon->GetSprites()[0]->name, "zeta");
  EXPECT_EQ(icon->GetSprites()[1]->name, "alpha");

  SpritePtr zeta = Resources::GetSprite("Icon", "zeta");
  ASSERT_TRUE(zeta);
  EXPECT_EQ(zeta->size.x, 96.0f);
  EXPECT_EQ(zeta->size.y, 96.0f);
  EXPECT_EQ(zeta->color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(zeta->shape, Sprite::Shape::Circle);
  EXPECT_EQ(zeta->label, "Z");
  EXPECT_EQ(zeta->atlas, "Icon");

  SpritePtr alpha = icon->GetSprite("alpha");
  ASSERT_TRUE(alpha);
  EXPECT_EQ(alpha->size.x, 10.0f);
  EXPECT_EQ(alpha->size.y, 20.0f);
  EXPECT_EQ(alpha->shape, Sprite::Shape::Box);
  EXPECT_EQ(alpha->label, "alpha");  // no label: the name
  EXPECT_EQ(alpha->file, "Tex/Icon/alpha.png");

  SpritePtr fallback = Resources::DefaultSprite();
  ASSERT_TRUE(fallback);
  EXPECT_EQ(fallback->size.x, 50.0f);
  EXPECT_EQ(fallback->size.y, 40.0f);
}

// A drawn sprite names its page under the resources folder and its place there; the page is read on a
// worker only when first wanted (a painter's draw), once, and a page that cannot be read is found failed.
TEST_F(ResourcesTest, PageSpritesNameTheirPagesWhichAreReadOnceWhenWanted) {
  fs::create_directories(dir_ / "Art");
  OffscreenTarget page(64, 32);
  page.painter().Clear(Color(0, 0, 1, 1));
  ASSERT_TRUE(page.SavePng((dir_ / "Art" / "Icon_0.png").string()));
  Write("sprites.json", R"({ "atlases": { "Icon": { "sprites": {
    "drawn": { "w": 20, "h": 10, "page": "Art/Icon_0.png", "rect": [4, 2, 20, 10] },
    "lost":  { "page": "Art/Icon_9.png", "rect": [0, 0, 8, 8] },
    "bad":   { "page": "Art/Icon_0.png", "rect": [1, 2] } } } } })");
  Resources::Reload();
  SpritePages::Reset();
  Log::ClearRecent();
  // A malformed place makes the manifest unreadable, as a bad colour does, and says which sprite.
  EXPECT_EQ(Resources::Manifest().atlasCount(), 0);
  EXPECT_TRUE(Log::Contains("bad page place for Icon/bad"));

  Write("sprites.json", R"({ "atlases": { "Icon": { "sprites": {
    "drawn": { "w": 20, "h": 10, "page": "Art/Icon_0.png", "rect": [4, 2, 20, 10] },
    "lost":  { "page": "Art/Icon_9.png", "rect": [0, 0, 8, 8] } } } } })");
  Resources::Reload();
  const std::string file = (dir_ / "Art" / "Icon_0.png").string();
  const int before = SpritePages::decodedCount();

  SpritePtr drawn = Resources::GetSprite("Icon", "drawn");
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->page, file);
  EXPECT_EQ(drawn->pageRect, Rect(4, 2, 20, 10));
  EXPECT_TRUE(drawn->hasPicture());
  EXPECT_FALSE(SpritePages::Loading());  // looking a sprite up reads nothing
  EXPECT_EQ(SpritePages::Ready(file), nullptr);  // wanted: now it is read
  // Wanted again, still being read or already read (a fast worker): either way it is read once, as the
  // decode count below shows.
  SpritePages::Ready(file);
  SpritePages::Request(file);
  ASSERT_TRUE(SpritePages::WaitIdle(5000));
  const SpritePages::Pixels* pixels = SpritePages::Ready(file);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(pixels->width, 64);
  EXPECT_EQ(pixels->height, 32);
  EXPECT_EQ(pixels->rgba[(16 * 64 + 32) * 4 + 2], 255);  // blue in the middle (the sides are letterbox bars)
  EXPECT_EQ(SpritePages::decodedCount(), before + 1);
  // Once a painter has its texture the pixels go; a later ask reads the page again.
  SpritePages::Release(file);
  EXPECT_EQ(SpritePages::Ready(file), nullptr);
  ASSERT_TRUE(SpritePages::WaitIdle(5000));
  EXPECT_NE(SpritePages::Ready(file), nullptr);

  SpritePages::Request(Resources::GetSprite("Icon", "lost")->page);
  ASSERT_TRUE(SpritePages::WaitIdle(5000));
  EXPECT_EQ(SpritePages::Get((dir_ / "Art" / "Icon_9.png").string()), SpritePages::State::Failed);
  EXPECT_TRUE(Log::Contains("cannot read the sprite page"));
}

// A manifest read ahead on the loader thread is the one the first use answers; a reload or a change of
// folder after it never gets the read started before (a stale manifest landing late).
TEST_F(ResourcesTest, ManifestReadAheadIsTakenOnceAndNeverLandsAfterAReload) {
  const std::string other = R"({ "atlases": { "Other": { "sprites": { "one": { "w": 1, "h": 1 } } } } })";
  struct Case {
    const char* name;
    // What happens between the read ahead and the first use: the file rewritten, then a reload or a
    // change of folder.
    std::function<void(const fs::path&)> between;
    const char* atlasFound;
    const char* atlasGone;
  };
  const Case cases[] = {
      {"taken as read", [](const fs::path&) {}, "Icon", "Other"},
      {"reloaded after the file changed",
       [&](const fs::path&) {
         Write("sprites.json", other);
         Resources::Reload();
       },
       "Other", "Icon"},
      {"another folder",
       [&](const fs::path& second) {
         fs::create_directories(second);
         std::ofstream(second / "sprites.json") << other;
         Resources::setResourcesDir(second.string());
       },
       "Other", "Icon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("sprites.json", kManifest);
    Resources::setResourcesDir(dir_.string());
    Resources::Reload();
    Resources::ReadManifestAhead();
    // The same folder set again (as the host does) keeps the read going.
    Resources::setResourcesDir(dir_.string());
    c.between(dir_ / "second");
    EXPECT_NE(Resources::Manifest().GetAtlas(c.atlasFound), nullptr);
    EXPECT_EQ(Resources::Manifest().GetAtlas(c.atlasGone), nullptr);
    EXPECT_TRUE(Resources::ManifestReady());
  }
}

TEST_F(ResourcesTest, UnknownAtlasOrSpriteGivesNone) {
  Log::ClearRecent();
  EXPECT_EQ(Resources::GetAtlas("Nope"), nullptr);
  EXPECT_TRUE(Log::Contains("Nope"));
  EXPECT_FALSE(Resources::GetSprite("Nope", "zeta"));
  EXPECT_FALSE(Resources::GetSprite("Icon", "missing"));
  EXPECT_FALSE(Resources::GetAtlas("Icon")->GetSprite("missing"));
}

TEST_F(ResourcesTest, LoadSpriteFindsTheAtlasByFolder) {
  EXPECT_EQ(Resources::LoadSprite("Tex/Icon/zeta"), Resources::GetSprite("Icon", "zeta"));
  EXPECT_EQ(Resources::LoadSprite("Tex/Deep/Folder/leaf"), Resources::GetSprite("Deep/Folder", "leaf"));
  EXPECT_FALSE(Resources::LoadSprite("Tex/Icon/missing"));
  EXPECT_FALSE(Resources::LoadSprite("Tex/Nope/zeta"));
}

TEST_F(ResourcesTest, MalformedManifestIsEmptyButKeepsAFallback) {
  std::string error;
  SpriteManifest bad = SpriteManifest::Parse(R"({"atlases": {"A": {"sprites": {"x": {"color": "pink"}}}}})", &error);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(bad.atlasCount(), 0);
  ASSERT_TRUE(bad.defaultSprite());

  Write("sprites.json", "{ not json");
  Resources::Reload();
  EXPECT_EQ(Resources::GetAtlas("Icon"), nullptr);
  EXPECT_TRUE(Resources::DefaultSprite());
}

TEST_F(ResourcesTest, FontMaterialsByName) {
  Write("fonts.json", R"({"Outline_White": {"colour": "#FFFFFF", "outline": true,
      "outlineColour": "#5A3A28", "outlineWidth": 3, "bold": true}})");
  auto m = FontMaterials::Get("Outline_White");
  ASSERT_TRUE(m.has_value());
  EXPECT_EQ(m->color, Color::white());
  EXPECT_TRUE(m->outline);
  EXPECT_EQ(m->outlineWidth, 3.0f);
  EXPECT_TRUE(m->bold);
  EXPECT_FALSE(FontMaterials::Get("Nope").has_value());
}

class PrefabsTest : public ::testing::Test {
 protected:
  Engine engine_;
};

TEST_F(PrefabsTest, RegisteredBuilderMakesItsTreeUnderTheParent) {
  int built = 0;
  Prefabs::Register("Coin", [&built](Transform* parent) {
    ++built;
    GameObject* go = GameObject::Create("Coin", parent);
    GameObject::Create("Shine", go);
    return go;
  });
  EXPECT_TRUE(Prefabs::IsRegistered("Coin"));
  GameObject* root = GameObject::Create("Root");
  GameObject* coin = Prefabs::Instantiate("Coin", root->transform());
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->transform()->parent(), root->transform());
  EXPECT_EQ(coin->transform()->childCount(), 1);
  Prefabs::Instantiate("Coin");
  EXPECT_EQ(built, 2);
}

TEST_F(PrefabsTest, UnknownPrefabGivesNoneAndALogLine) {
  Log::ClearRecent();
  EXPECT_FALSE(Prefabs::IsRegistered("Ghost"));
  EXPECT_EQ(Prefabs::Instantiate("Ghost", nullptr), nullptr);
  EXPECT_TRUE(Log::Contains("Ghost"));
}

TEST(PrefabsLifetimeTest, RegistrationsEndWithTheirEngine) {
  {
    Engine engine;
    Prefabs::Register("Once", [](Transform* parent) { return GameObject::Create("Once", parent); });
    EXPECT_TRUE(Prefabs::IsRegistered("Once"));
  }
  Engine engine;
  EXPECT_FALSE(Prefabs::IsRegistered("Once"));
}

// The shipped content must hold what the engine and the game ask for by name.
class ShippedContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Resources::setResourcesDir((fs::path(TEASHOP_SOURCE_DIR) / "content").string());
  }
  Engine engine_;
};

TEST_F(ShippedContentTest, SpriteAtlasesAreThereWithDrawableSprites) {
  for (const char* name : {"Icon", "Item", "UI", "Tea", "Common"}) {
    const SpriteAtlas* atlas = Resources::GetAtlas(name);
    ASSERT_NE(atlas, nullptr) << name;
    EXPECT_GT(atlas->spriteCount(), 0) << name;
    for (const SpritePtr& s : atlas->GetSprites()) {
      EXPECT_GT(s->size.x, 0.0f) << name << "/" << s->name;
      EXPECT_GT(s->size.y, 0.0f) << name << "/" << s->name;
    }
  }
  EXPECT_EQ(Resources::DefaultSprite()->name, "default");
}

TEST_F(ShippedContentTest, SoundsAndFontMaterialsAreThere) {
  for (const char* clip : {"bgm_main", "bgm_title", "sfx_click", "sfx_coin", "sfx_pop"}) {
    auto c = Resources::LoadAudioClip(std::string("Sound/") + clip);
    ASSERT_TRUE(c) << clip;
    EXPECT_GT(c->length(), 0.0f) << clip;
  }
  EXPECT_GE(Audio::AllClips().size(), 5u);
  for (const char* font : {"Default", "Outline_White", "Outline_Brown"}) {
    EXPECT_TRUE(FontMaterials::Get(font).has_value()) << font;
  }
}

}  // namespace
