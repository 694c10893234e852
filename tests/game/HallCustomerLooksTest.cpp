/*
 * Checks which animation, loop flag, skin and slot attachments a hall customer ends up with after
 * being seated, served, put into a story or left waiting. Arrive seats a customer, and Frames or
 * Seconds then moves time on so that queued clips and slot changes take effect. The results are
 * mostly read back from the live skeleton and its track 0, not from the request. Anything the look
 * depends on at arrival, such as the season code or an owned costume, has to be set before the
 * Arrive that should show it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Skin.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Log.h"
#include "engine/world/SpriteRenderer.h"
#include "game/hall/Hall_Coster.h"
#include "game/season/SeasonPassManager.h"
#include "tests/game/HallCustomerFixture.h"

namespace {

using game::Hall_Customer;
using ANIM = Hall_Customer::ANIMATION;

class HallCustomerLooksTest : public hall_test::HallCustomerFixture {
 protected:
  // Fetched anew on each call, because setting a clip or letting a queued one start replaces the
  // entry on the track.
  engine::TrackEntry* Current(Hall_Customer* c) { return c->m_skeletonAnimation->state()->GetCurrent(0); }
  // What the slot holds right now, which can differ from what the worn skin offers for it. Null
  // means nothing is drawn there. The slot name must exist in the skeleton, since the found slot
  // is used directly.
  const engine::Attachment* Shown(Hall_Customer* c, const char* slot) {
    return c->m_skeletonAnimation->skeleton()->FindSlot(slot)->attachment();
  }
};

// The two answers are independent: "drink_angry" loops only when queued behind another clip,
// "idle_angry" only when played directly.
struct LoopCase {
  const char* name;
  bool played;
  bool queued;
};

TEST(HallCustomerAnimationTable, LoopSettingsByName) {
  // The prefix is part of the name being matched: "drink_angry" loops when queued, while
  // "Groomy_drink_angry" does not.
  const std::vector<LoopCase> cases = {
      {"idle", true, true},          {"idle_angry", true, false},   {"drink", false, false},
      {"drink_angry", false, true},  {"drink_happy", false, true},  {"drink_happy2", false, false},
      {"walk", true, true},          {"exit", false, false},        {"Groomy_idle_angry", true, false},
      {"Groomy_drink_angry", false, false}, {"Groomy_walk", true, true}, {"sit_talk", true, false}};
  for (const LoopCase& c : cases) {
    EXPECT_EQ(Hall_Customer::LoopsWhenPlayed(c.name), c.played) << c.name;
    EXPECT_EQ(Hall_Customer::LoopsWhenQueued(c.name), c.queued) << c.name;
  }
}

TEST_F(HallCustomerLooksTest, ASoulCarrierPlaysTheGloomySetOrFallsBackToThePlainOne) {
  Hall_Customer* c = Arrive(0, 6);
  c->m_isOol = true;
  const std::vector<std::pair<ANIM, std::string>> cases = {
      {ANIM::idle, "Groomy_idle"},
      {ANIM::drink_happy, "drink_happy"},      // the skeleton has no gloomy happy drink
      {ANIM::idle_happy2, "idle_happy"}  // no gloomy "idle_happy2": the base without its "2"
  };
  // One customer runs through all the cases with no frame in between, so each Set_Animation has to
  // replace the clip at once.
  for (const auto& [anim, expected] : cases) {
    c->Set_Animation(anim);
    EXPECT_EQ(c->CurrentAnimation(), expected) << Hall_Customer::Name(anim);
  }
  // With the flag off, a request for a Groomy_ name also ends on the plain clip:
  // Groomy_drink_happy plays as "drink_happy".
  c->m_isOol = false;
  c->Set_Animation(ANIM::Groomy_drink_happy);
  EXPECT_EQ(c->CurrentAnimation(), "drink_happy");
}

TEST_F(HallCustomerLooksTest, PutUpQueuesTheDrinkAndAQueuedHappyDrinkLoops) {
  Hall_Customer* c = Arrive(0, 6);
  c->IsDoingStory(true);  // the seat's own timers stay out of the way
  c->Set_Animation(ANIM::putup);
  Frames(40);  // past the 0.5 s of "putup"
  ASSERT_EQ(c->CurrentAnimation(), "drink");
  // The name rules answer false both ways for "drink", so this loop comes from how "putup" queues
  // its follower.
  EXPECT_TRUE(Current(c)->loop);

  // "drink_happy2" plays once and then gives way to the queued clip. The further 200 frames below
  // show that the queued clip stays on the track.
  c->Set_Animation(ANIM::drink_happy2);
  c->Add_Animation(ANIM::drink_happy);
  Frames(100);
  ASSERT_EQ(c->CurrentAnimation(), "drink_happy");
  EXPECT_TRUE(Current(c)->loop);
  Frames(200);
  EXPECT_EQ(c->CurrentAnimation(), "drink_happy");

  // The same clip as just before, but set directly: "drink_happy" loops when queued and not when
  // played.
  c->Set_Animation(ANIM::drink_happy);
  EXPECT_FALSE(Current(c)->loop);
}

TEST_F(HallCustomerLooksTest, SeasonSkinOrDefaultOnArrivalAndNormalWithTheCup) {
  // The skin is chosen during Arrive, so the season has to be set first.
  game::SeasonPassManager::instance()->m_currentSeasonCode = "halloween";
  Hall_Customer* dressed = Arrive(0, 0);  // customer1 has a Halloween outfit
  EXPECT_EQ(dressed->CurrentSkinName(), "season_skin/halloween");
  Hall_Customer* plain = Arrive(1, 6);  // customer7 has none
  EXPECT_EQ(plain->CurrentSkinName(), "default");

  Frames(100);
  ASSERT_TRUE(plain->Serve_Menu(Code("Cup_Small_1"), plain->MENUCODE(), true, false));
  EXPECT_EQ(plain->CurrentSkinName(), "custom skin");
  const engine::Skin* worn = plain->m_skeletonAnimation->skeleton()->skin();
  const engine::Skin* normal = plain->m_skeletonAnimation->skeletonData()->FindSkin("normal");
  // Both skins are dereferenced below, so a missing one must end the test here.
  ASSERT_NE(worn, nullptr);
  ASSERT_NE(normal, nullptr);
  // Built from "normal": its body, with the cup slots remapped.
  EXPECT_EQ(worn->GetAttachment("body", "body")->label, normal->GetAttachment("body", "body")->label);

  ASSERT_TRUE(dressed->Serve_Menu(Code("Cup_Small_1"), dressed->MENUCODE(), true, false));
  EXPECT_EQ(dressed->m_skeletonAnimation->skeleton()->skin()->GetAttachment("body", "body")->label, "Customer1 H");
}

TEST_F(HallCustomerLooksTest, TheServedCupAndTeaReplaceTheCupSlots) {
  Hall_Customer* c = Arrive(0, 6);
  Frames(100);
  const int cup = Code("Cup_Middle_1");
  // The tea served is the one this customer ordered, while the cup is a free choice.
  const int tea = c->MENUCODE();
  ASSERT_TRUE(c->Serve_Menu(cup, tea, true, false));
  const std::string cupSprite = game::ItemManager::instance()->Get_ItemInfo(cup)->m_strMainSpriteName;
  const std::string teaSprite = game::ItemManager::instance()->Get_ItemInfo(tea)->m_strMainSpriteName;
  const engine::Skin* worn = c->m_skeletonAnimation->skeleton()->skin();
  // Each slot gets its sprite from the served item: the cup slot takes the cup's main sprite, the
  // tail that same name plus "_tail", and the tea slot the tea's main sprite.
  EXPECT_EQ(worn->GetAttachment("cup_cup", "cup_cup")->sprite, cupSprite);
  EXPECT_EQ(worn->GetAttachment("tea", "tea")->sprite, teaSprite);
  EXPECT_EQ(worn->GetAttachment("cup_tail", "cup_tail")->sprite, cupSprite + "_tail");
  EXPECT_EQ(worn->GetAttachment("cup_cup", "cup_cup")->atlas, "Item_Kitchen");
  // The cup shows in the hand once the drink starts.
  EXPECT_EQ(Shown(c, "cup_cup"), nullptr);
  // Serve_Menu changes the skin at once, but the slot stays empty until a frame has applied the
  // drink clip.
  Frames(1);
  ASSERT_NE(Shown(c, "cup_cup"), nullptr);
  EXPECT_EQ(Shown(c, "cup_cup")->sprite, cupSprite);
  EXPECT_EQ(Shown(c, "tea")->sprite, teaSprite);
  // Every other attachment of the base skin stays.
  EXPECT_NE(worn->GetAttachment("hair", "hair"), nullptr);
}

TEST_F(HallCustomerLooksTest, AnAnimalWearsItsCostumeOnlyWhileItIsOwned) {
  Hall_Customer* bare = Arrive(0, 14);  // Animal_2
  EXPECT_EQ(bare->CurrentSkinName(), "default");
  // Added only after the first animal has arrived, so ownership is what differs between the two
  // arrivals.
  game::ItemManager::instance()->Add_Item(Code("Animal_2_costume"), 1);
  Hall_Customer* dressed = Arrive(1, 14);
  EXPECT_EQ(dressed->CurrentSkinName(), "Animal_2_costume");
  // The return value is the skin really put on: an owned costume wins over the name asked for.
  EXPECT_EQ(dressed->Change_AnimalSkin("default"), "Animal_2_costume");

  // Owning the costume of Animal_2 does not dress another animal, so the requested name comes back
  // unchanged.
  Hall_Customer* animal4 = Arrive(2, 16);
  EXPECT_EQ(animal4->Change_AnimalSkin("default"), "default");
  EXPECT_EQ(animal4->CurrentSkinName(), "default");
}

TEST_F(HallCustomerLooksTest, AStoryCharacterIsLoadedOnceAndOnlyLaterAnimationsReportATableItem) {
  Hall_Customer* c = Seat(0);
  // Switched off first, so that the check below proves the story call turns the object on.
  c->gameObject()->SetActive(false);
  c->Init_forStory();
  EXPECT_FALSE(c->m_coster->IsDrinkShown() || c->m_coster->IsClosed());
  c->Set_Customer_forStory("Hana", "idle", "");
  EXPECT_TRUE(c->gameObject()->activeSelf());
  EXPECT_EQ(c->m_skeletonAnimation->skeletonDataName, "hana");
  EXPECT_FALSE(engine::Log::Contains("Story: table item"));
  // Kept to show that a second call with the same name reuses the skeleton; only the clip and the
  // skin change.
  const engine::Skeleton* first = c->m_skeletonAnimation->skeleton();

  c->Set_Customer_forStory("Hana", "drink", "Water_1");
  EXPECT_EQ(c->m_skeletonAnimation->skeleton(), first);
  EXPECT_EQ(c->CurrentAnimation(), "drink");
  EXPECT_TRUE(engine::Log::Contains("Story: table item Water_1 for drink"));
  EXPECT_EQ(c->CurrentSkinName(), "custom skin");
  EXPECT_EQ(c->m_skeletonAnimation->skeleton()->skin()->GetAttachment("cup_cup", "cup_cup")->sprite, "cup_0");
  EXPECT_EQ(c->m_skeletonAnimation->skeleton()->skin()->GetAttachment("cup_tail", "cup_tail")->sprite, "_tail");
  EXPECT_FALSE(c->m_feelbase->activeSelf());

  // A different name does load new data, under the lower-case form of that name.
  c->Set_Customer_forStory("TutoMan", "idle", "");
  EXPECT_EQ(c->m_skeletonAnimation->skeletonDataName, "tutoman");
}

TEST_F(HallCustomerLooksTest, TheMoodBubbleSitsOverTheHeadWithItsMoodTint) {
  Hall_Customer* c = Arrive(0, 6);
  Seconds(1.6f);
  Frames(2);
  const float head = c->m_skeletonAnimation->BoneWorldPosition("head2").y;
  EXPECT_NEAR(c->m_feelbase->transform()->position().y, head + 1.5f, 0.05f);
  // A copy taken before the mood changes, because the sprite is tinted again in place.
  const engine::Color satisfied = c->m_spriteFeel->color;
  // Sets the timer directly instead of waiting; a single frame must then work out both the new
  // mood and its tint.
  c->m_fTimeDelta = 20.0f;
  Frames(1);
  EXPECT_EQ(c->m_eFeel, Hall_Customer::Feel::ANGRY);
  EXPECT_NE(c->m_spriteFeel->color.r - satisfied.r, 0.0f);
  // Without a camera the head height falls back.
  EXPECT_FLOAT_EQ(c->Get_Pos().y, 200.0f);
}

}  // namespace
