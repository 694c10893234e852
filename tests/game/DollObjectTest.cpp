/*
 * Checks how a doll description becomes a dressed skeleton inside a view object. Most tests build
 * a description with Doll(), pass it with a view to DollObject, then read the slots and bones of
 * the view's skeleton to see which sprites, tints and positions resulted. Views are often dressed
 * more than once, because a later doll has to replace or hide what the earlier one left. The
 * remaining checks cover copying descriptions and converting them from saved records.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/SaveManager.h"
#include "game/doll/DollObject.h"
#include "tests/game/ManagerTestFixture.h"

namespace {

using game::DollObject;
using Info = game::UI_DollMake::DollInfo;

// Supplies the item table behind the part codes, a canvas for screen views, and helpers that read
// back what a skeleton shows.
class DollObjectTest : public manager_test::ManagerTestFixture {
 protected:
  DollObjectTest() : ManagerTestFixture("dollobject") {}
  void SetUp() override {
    ManagerTestFixture::SetUp();
    game::SaveManager::instance();
    items = game::ItemManager::instance();
    canvas = engine::Canvas::CreateRoot("Canvas");
  }
  // A doll view laid out in a screen, as the shelf screen's slots are.
  engine::GameObject* ScreenView(const std::string& name = "View") {
    return engine::UiBuilder::CreateImage(canvas, name, engine::Color::white(), {270.0f, 270.0f})->gameObject();
  }
  // A bare object outside the canvas, standing for a doll in the world. Moving accessories are
  // placed at a different depth there than in a screen view.
  engine::GameObject* WorldView(const std::string& name = "Figure") { return engine::GameObject::Create(name); }
  // A doll of one species for every part, in one thread.
  Info Doll(const std::string& species, const std::string& thread = "thread_18", int hp = -1) {
    Info info;
    // Fills the sprite name and both codes of one part together, so they agree: "head" with
    // species "3" gives "paper_head_3" and the code the item table has for that name.
    auto part = [&](const char* word, std::string& image, int& code, int& threadCode) {
      image = std::string("paper_") + word + "_" + species;
      code = items->Get_ItemInfo(image)->m_iItemCode;
      // An empty thread name gives code 0, which leaves the part without a tint.
      threadCode = thread.empty() ? 0 : items->Get_ItemInfo(thread)->m_iItemCode;
    };
    part("head", info.m_headImageName, info.m_headCode, info.m_headThreadCode);
    part("body", info.m_bodyImageName, info.m_bodyCode, info.m_bodyThreadCode);
    part("ear", info.m_earImageName, info.m_earCode, info.m_earThreadCode);
    part("leg", info.m_legImageName, info.m_legCode, info.m_legThreadCode);
    part("tail", info.m_tailImageName, info.m_tailCode, info.m_tailThreadCode);
    info.m_hp = hp;
    return info;
  }
  engine::Skeleton* Skeleton(engine::GameObject* view) { return DollObject::View(view)->skeleton(); }
  // Returns an empty string both for a slot the skeleton lacks and for a slot with nothing
  // attached, so a test that expects "" cannot tell the two apart.
  std::string Shown(engine::GameObject* view, const char* slot) {
    const engine::Slot* s = Skeleton(view)->FindSlot(slot);
    return s && s->attachment() ? s->attachment()->sprite : std::string();
  }
  int DecoCode(const char* name) { return items->Get_ItemInfo(std::string(name))->m_iItemCode; }

  game::ItemManager* items = nullptr;
  engine::GameObject* canvas = nullptr;
};

TEST_F(DollObjectTest, EachPartWearsTheSkinOfItsOwnSpecies) {
  Info info = Doll("3");
  // Only the names change here; the codes still belong to species 3. The expected skins therefore
  // show that the sprite name decides, not the code.
  info.m_earImageName = "paper_ear_0";
  info.m_tailImageName = "paper_tail_21";
  engine::GameObject* view = ScreenView();
  DollObject::Set_Doll_withSpine(info, view);
  EXPECT_EQ(Shown(view, "head_back"), "doll_head_3");
  EXPECT_EQ(Shown(view, "body_back"), "doll_body_3");
  EXPECT_EQ(Shown(view, "ear_back"), "doll_ear_0");
  EXPECT_EQ(Shown(view, "leg_F_back"), "doll_legF_3");
  EXPECT_EQ(Shown(view, "tail_back"), "doll_tail_21");
}

TEST_F(DollObjectTest, MarksFollowTheHitPoints) {
  struct Case {
    int hp;
    bool special;
    bool repair;
  };
  engine::GameObject* view = ScreenView();
  // The boundaries are -1 for a plain doll, 0 to 24 for both marks, and 25 upwards for the special
  // mark alone. All cases share one view, so going from 24 to 25 also proves that an old repair
  // mark is taken away.
  for (Case c : {Case{-1, false, false}, Case{0, true, true}, Case{24, true, true}, Case{25, true, false}, Case{100, true, false}}) {
    DollObject::Set_Doll_withSpine(Doll("1", "thread_18", c.hp), view);
    EXPECT_EQ(!Shown(view, "Doll_Special").empty(), c.special) << c.hp;
    EXPECT_EQ(!Shown(view, "Doll_Repair").empty(), c.repair) << c.hp;
  }
  // A description never given hit points reads 0: both marks.
  DollObject::Set_Doll_withSpine(Info{}, view);
  EXPECT_FALSE(Shown(view, "Doll_Repair").empty());
}

TEST_F(DollObjectTest, ThreadTintsStayOnTheirOwnDoll) {
  engine::GameObject* pink = ScreenView("Pink");
  engine::GameObject* plain = ScreenView("Plain");
  DollObject::Set_Doll_withSpine(Doll("1", "thread_30"), pink);
  // Both dolls use the same species, hence the same skins. A tint written into shared attachment
  // data would show up on this untinted doll too.
  DollObject::Set_Doll_withSpine(Doll("1", ""), plain);
  const engine::Color blue = *engine::Color::FromHex("#3B5BA5");
  // The list holds both ears and both legs, since one thread code has to colour each sprite of its
  // part.
  for (const char* slot : {"head_back", "body_back", "ear_back", "ear_B_back", "leg_F_back", "leg_B_back", "tail_back"}) {
    const engine::Attachment* tinted = Skeleton(pink)->FindSlot(slot)->attachment();
    const engine::Attachment* own = Skeleton(plain)->FindSlot(slot)->attachment();
    // Both attachments must exist before their colours are read.
    ASSERT_TRUE(tinted && own) << slot;
    EXPECT_NEAR(tinted->color.b, blue.b, 1e-3) << slot;
    EXPECT_NE(own->color.b, tinted->color.b) << slot;
  }
}

TEST_F(DollObjectTest, BonesTakeTheirSpeciesPlacesAndTheNeckKeepsItsRotation) {
  engine::GameObject* view = ScreenView();
  DollObject::Set_Doll_withSpine(Doll("3"), view);
  engine::Skeleton* sk = Skeleton(view);
  for (const char* bone : {"eye", "nose", "neck", "hand", "tail_root", "ear_side"}) {
    const engine::Bone* moved = sk->FindBone(bone);
    // The skeleton carries a reference bone per species, named with a suffix: "eye" is expected to
    // land where "eye_3" lies. Positions are compared in world space because the two bones may
    // hang from different parents.
    const engine::Bone* ref = sk->FindBone(std::string(bone) + "_3");
    ASSERT_TRUE(moved && ref) << bone;
    EXPECT_NEAR(moved->worldX(), ref->worldX(), 1e-3) << bone;
    EXPECT_NEAR(moved->worldY(), ref->worldY(), 1e-3) << bone;
  }
  // The neck takes over the reference's place but not its angle, unlike the tail root, whose world
  // rotation has to match.
  EXPECT_NEAR(sk->FindBone("neck")->rotation, 0.0f, 1e-4);
  EXPECT_NEAR(sk->FindBone("tail_root")->worldRotationX(), sk->FindBone("tail_root_3")->worldRotationX(), 1e-2);
  // The ear ends with the reference's own local rotation and scale.
  EXPECT_NEAR(sk->FindBone("ear")->rotation, sk->FindBone("ear_3")->rotation, 1e-4);
  EXPECT_NEAR(sk->FindBone("ear")->scaleX, sk->FindBone("ear_3")->scaleX, 1e-4);
}

TEST_F(DollObjectTest, WithoutAHeadOrEarNoBoneMoves) {
  engine::GameObject* view = ScreenView();
  Info info = Doll("3");
  // Clearing one name is enough to stop the placement, even though the head and the other parts
  // are still given.
  info.m_earImageName.clear();
  DollObject::Set_Doll_withSpine(info, view);
  const engine::Bone* eye = Skeleton(view)->FindBone("eye");
  // The bone's data holds its setup pose, so equality here means the eye was left where the
  // skeleton defines it.
  EXPECT_NEAR(eye->x, eye->data().x, 1e-4);
  EXPECT_NEAR(eye->y, eye->data().y, 1e-4);
}

TEST_F(DollObjectTest, TheCheekAccessoryFillsTheSecondCheekOnlyWhereTheSpeciesHasOne) {
  // Species 3 has a second cheek bone, species 2 has none; the cheek accessory is drawn from its sprite name.
  struct Case {
    const char* species;
    bool second;
  };
  for (Case c : {Case{"3", true}, Case{"2", false}}) {
    engine::GameObject* view = ScreenView(std::string("Cheek") + c.species);
    Info info = Doll(c.species);
    DollObject::Set_Doll_withSpine(info, view);
    // Code 0 refers to no item, so the sprite name alone has to be enough to draw the accessory.
    DollObject::Change_Parts(view, "head_acc_d", "cheek_pink", 0, info);
    EXPECT_EQ(Shown(view, "head_acc_d"), "cheek_pink") << c.species;
    EXPECT_EQ(!Shown(view, "head_acc_d2").empty(), c.second) << c.species;
  }
}

TEST_F(DollObjectTest, AccessoriesShowTheirJapaneseVariantOnlyInJapanese) {
  struct Case {
    game::LanguageManager::Language language;
    const char* shown;
  };
  for (Case c : {Case{game::LanguageManager::Language::kor, "head_d_16"}, Case{game::LanguageManager::Language::jp, "head_d_16_jp"}}) {
    // The language is set before the accessory is drawn, because the variant is chosen at that
    // moment.
    game::LanguageManager::instance()->Set_Language(c.language);
    engine::GameObject* view = ScreenView();
    Info info = Doll("1");
    info.m_dollDecos->emplace("head_acc_a", DecoCode("head_d_16"));
    // The accessory's row names its slot "HEAD"; drawn by hand into its skeleton slot here.
    DollObject::Change_Parts(view, "head_acc_a", "head_d_16", DecoCode("head_d_16"), info);
    EXPECT_EQ(Shown(view, "head_acc_a"), c.shown);
  }
}

TEST_F(DollObjectTest, AMovingAccessoryPlaysOnItsOwnChildWhichALaterDollHides) {
  struct Case {
    bool world;
    float z;
  };
  for (Case c : {Case{false, 0.0f}, Case{true, -0.1f}}) {
    engine::GameObject* view = c.world ? WorldView() : ScreenView();
    Info info = Doll("1");
    DollObject::Set_Doll_withSpine(info, view);
    // The accessory gets its own child object, Move_F, below the skeleton holder instead of a
    // sprite in a slot.
    DollObject::Change_Parts(view, "move_acc_f", "move_spark", 0, info);
    engine::Transform* holder = view->transform()->Find("DollSkeleton");
    ASSERT_NE(holder, nullptr);
    engine::Transform* move = holder->Find("Move_F");
    ASSERT_NE(move, nullptr);
    EXPECT_TRUE(move->gameObject()->activeSelf());
    // In the world the child sits at z -0.1, while in a screen view it stays at 0.
    EXPECT_NEAR(move->localPosition().z, c.z, 1e-4) << c.world;
    DollObject::Set_Doll_withSpine(info, view);
    // Dressing the view again without the accessory switches the child off but does not destroy
    // it. The pointer comparison below confirms that the same object is still there to be used
    // again.
    EXPECT_FALSE(move->gameObject()->activeSelf());
    EXPECT_EQ(holder->Find("Move_F"), move);
  }
}

TEST_F(DollObjectTest, CopiesAndConvertedRecordsShareTheAccessoriesButNotTheNameOrLock) {
  Info source = Doll("1");
  source.m_name = "Momo";
  std::shared_ptr<Info> copy = source.Clone();
  EXPECT_TRUE(copy->m_name.empty());
  // Written through the copy, yet found in the source: Clone hands over the pointer to the
  // accessory map, so a change to either description's accessories reaches both.
  copy->m_dollDecos->emplace("head_acc_a", 8401);
  EXPECT_EQ(source.m_dollDecos->count("head_acc_a"), 1u);

  game::SaveManager::SaveDollInfo record;
  record.m_strDollName = "Momo";
  record.m_isLock = true;
  // Parts and threads are stored by position. The third part code, 8118, ends up as the ear and
  // the fifth thread code, 8008, as the tail's thread.
  record.m_iPartsCodes = {8116, 8117, 8118, 8119, 8120};
  record.m_iThreadCodes = {8004, 8005, 8006, 8007, 8008};
  record.m_hp = 30;
  record.Set_Deco("head_acc_a", 8401);
  std::shared_ptr<Info> converted = DollObject::Convert_SaveToDollInfo(record);
  EXPECT_TRUE(converted->m_name.empty());
  EXPECT_FALSE(converted->m_isLock);
  EXPECT_EQ(converted->m_headImageName, "paper_head_3");
  EXPECT_EQ(converted->m_earCode, 8118);
  EXPECT_EQ(converted->m_tailThreadCode, 8008);
  EXPECT_EQ(converted->m_hp, 30);
  EXPECT_EQ(converted->m_dollDecos->at("head_acc_a"), 8401);
}

TEST_F(DollObjectTest, APlainDollFromPatternNamesSkipsSkinsTheSkeletonLacks) {
  engine::GameObject* view = ScreenView();
  // The names come in no fixed order, and each part is recognised by its name. Colours pair with
  // names by position, so the fifth colour, given without a leading #, tints the ear.
  DollObject::Set_Doll_withSpine({"paper_tail_77", "paper_leg_3", "paper_body_3", "paper_head_3", "paper_ear_3"},
                                 {"", "", "", "", "3B5BA5"}, view);
  // No skin exists for species 77, so the tail is left out while the other parts are still
  // dressed.
  EXPECT_TRUE(Shown(view, "tail_back").empty());
  EXPECT_EQ(Shown(view, "leg_F_back"), "doll_legF_3");
  EXPECT_NEAR(Skeleton(view)->FindSlot("ear_back")->attachment()->color.b, engine::Color::FromHex("#3B5BA5")->b, 1e-3);
  // No marks on a plain doll until the caller asks for them.
  EXPECT_TRUE(Shown(view, "Doll_Special").empty());
  // Marks can be added to a view that is already dressed; 10 lies below 25, so the repair mark
  // appears.
  DollObject::Set_Attachment_Spec(view, 10);
  EXPECT_FALSE(Shown(view, "Doll_Repair").empty());
}

}  // namespace
