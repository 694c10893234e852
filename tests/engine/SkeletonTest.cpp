/*
 * Exercises the skeleton animation code against authored sample descriptions: loading and parsing,
 * track timing and events, skins, bone transforms, and drawing to the world and to a canvas. A
 * fixture points the resource folder at the source tree and holds an Engine that tests step in
 * frames of 1/60 s. Some tests drive an AnimationState or Skeleton directly; others build a
 * component on a game object and let frames advance it. Drawn output goes to a recording painter,
 * whose rectangles, sprite names and tints are then compared with the skeleton's slots. Many
 * expected numbers come from the sample files, so editing those can change results here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Painter.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Camera.h"

using namespace engine;

namespace {

// Records sprite draws in three parallel lists, where one index describes one draw call and the
// order is the draw order. Other painter calls are ignored, so a picture made of anything but
// sprites leaves no trace here.
class SpriteCounter : public Painter {
 public:
  std::vector<Rect> rects;
  std::vector<std::string> names;
  std::vector<Color> tints;
  void FillRect(const Rect&, const Color&, float) override {}
  void StrokeRect(const Rect&, const Color&, float) override {}
  void FillCircle(Vector2, float, const Color&) override {}
  void DrawSprite(const Sprite& s, const Rect& r, const Color& tint, float, const SpriteDrawOptions&) override {
    rects.push_back(r);
    names.push_back(s.name);
    tints.push_back(tint);
  }
  // The tint the attachment of that sprite name was drawn with; red when it was not drawn.
  Color TintOf(const std::string& name) const {
    // Returns the first match, so a sprite drawn twice reports its earliest tint. The name
    // compared is the sprite's, not the slot's: a remapped tea is found as "tea_gold" although its
    // slot still shows "tea".
    for (size_t i = 0; i < names.size(); ++i) {
      if (names[i] == name) return tints[i];
    }
    return Color(1, 0, 0, 1);
  }
  void DrawRadial(const Sprite&, const Rect&, const Color&, float) override {}
  void DrawText(const TextLayoutResult&, Vector2, const TextStyle&, float, float, Vector2) override {}
  void PushClip(const Rect&) override {}
  void PopClip() override {}
};

// Every skeleton test reads the authored descriptions from the source tree.
class SkeletonTest : public ::testing::Test {
 protected:
  // The resource folder is shared static state, so the old path is saved before it is replaced and
  // TearDown puts it back. A fatal failure here makes GoogleTest skip the test body, which is why
  // tests use data_ without a null check.
  void SetUp() override {
    previous_ = Resources::resourcesDir();
    Resources::setResourcesDir(
        (std::filesystem::path(TEASHOP_SOURCE_DIR) / "content").string());
    data_ = SkeletonData::Load("customer_sample");
    ASSERT_NE(data_, nullptr);
  }
  void TearDown() override { Resources::setResourcesDir(previous_); }
  // Advances by a fixed frame time, so a count of frames is a time: Step(30) is 0.5 s and Step(60)
  // is about 1 s, up to float rounding.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) engine_.Frame(1.0f / 60.0f);
  }
  // The names are set first because Initialize reads them to build the skeleton and start the
  // animation. The check is EXPECT rather than ASSERT because ASSERT returns without a value and
  // cannot be used in a function that returns a pointer; a failed setup therefore still hands back
  // the component.
  SkeletonAnimation* MakeCustomer(const std::string& animation = "idle") {
    auto* sa = GameObject::Create("Customer")->AddComponent<SkeletonAnimation>();
    sa->skeletonDataName = "customer_sample";
    sa->AnimationName = animation;
    EXPECT_TRUE(sa->Initialize(true));
    return sa;
  }

  Engine engine_;
  std::string previous_;
  std::shared_ptr<const SkeletonData> data_;
};

// Guards the names that other tests rely on. If a sample loses one of them, this test says which,
// while the others would fail with less direct messages.
TEST_F(SkeletonTest, SamplesDescribeWhatTheGameAsksFor) {
  for (const char* anim : {"idle", "walk", "happy", "angry", "drink"}) EXPECT_TRUE(data_->HasAnimation(anim)) << anim;
  for (const char* slot : {"cup_cup", "tea", "cup_tail"}) EXPECT_GE(data_->FindSlotIndex(slot), 0) << slot;
  EXPECT_NE(data_->FindSkin("halloween"), nullptr);
  EXPECT_GE(data_->FindBoneIndex("head2"), 0);
  auto door = SkeletonData::Load("title_door");
  ASSERT_NE(door, nullptr);
  EXPECT_TRUE(door->HasAnimation("open"));
  EXPECT_TRUE(door->HasAnimation("idle"));
  auto effect = SkeletonData::Load("get_effect");
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->HasAnimation("play"));
}

TEST_F(SkeletonTest, MissingDescriptionLogsAndGivesNone) {
  Log::ClearRecent();
  EXPECT_EQ(SkeletonData::Load("no_such_skeleton"), nullptr);
  EXPECT_TRUE(Log::Contains("Skeleton: no_such_skeleton not found"));
  std::string error;
  // Parse reports through the error string: the slot names bone "nope", but the only bone listed
  // is "root".
  EXPECT_EQ(SkeletonData::Parse(R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"nope"}]})", "x", &error),
            nullptr);
  EXPECT_NE(error.find("unknown bone"), std::string::npos);
}

// A skeleton read ahead on the worker answers its Load as a read on the spot would: the data (kept, so a
// second Load gives the same), or none with the missing or malformed file logged by that Load.
TEST_F(SkeletonTest, ReadAheadAnswersLoadAsAReadOnTheSpotWould) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("skeleton-ahead-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(dir / "skeletons");
  fs::copy_file(fs::path(TEASHOP_SOURCE_DIR) / "content" / "skeletons" / "customer_sample.json", dir / "skeletons" / "good.json",
                fs::copy_options::overwrite_existing);
  { std::ofstream(dir / "skeletons" / "bad.json") << R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"nope"}]})"; }
  // Points Load at the temporary folder for the rest of the test. The fixture's TearDown restores
  // the earlier path.
  Resources::setResourcesDir(dir.string());
  // "good" is asked for twice on purpose, so a repeated name is covered along with a malformed and
  // an absent one.
  SkeletonData::LoadAhead({"good", "bad", "absent", "good"});
  struct Case {
    const char* name;
    bool found;
    const char* logged;
  };
  const Case cases[] = {
      {"good", true, nullptr},
      {"bad", false, "Skeleton: bad is malformed: "},
      {"absent", false, "Skeleton: absent not found"},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the message must come from the Load below and not from the read
    // ahead or an earlier case.
    Log::ClearRecent();
    auto data = SkeletonData::Load(c.name);
    EXPECT_EQ(data != nullptr, c.found) << c.name;
    if (c.logged) {
      EXPECT_TRUE(Log::Contains(c.logged)) << c.name;
    }
    if (data) {
      EXPECT_TRUE(data->HasAnimation("idle"));
      EXPECT_EQ(SkeletonData::Load(c.name), data) << "kept after the read ahead";
    }
  }
  // Drops the data cached under these temporary names, so a later Load cannot be answered from a
  // folder that is about to be deleted.
  SkeletonData::ClearCache();
  fs::remove_all(dir);
}

TEST_F(SkeletonTest, LoopingAnimationCompletesEveryLoopWithItsEvents) {
  AnimationState state(data_);
  int completes = 0;
  int entryCompletes = 0;
  std::vector<std::string> events;
  // The state's listeners are added before SetAnimation so that nothing raised at time 0, such as
  // the first step event, is missed. The entry's own listener can only be added once SetAnimation
  // has returned the entry.
  state.Complete.AddListener([&](TrackEntry*) { ++completes; });
  state.Event.AddListener([&](TrackEntry*, const SkeletonEvent& e) { events.push_back(e.name); });
  TrackEntry* walk = state.SetAnimation(0, "walk", true);
  ASSERT_NE(walk, nullptr);
  walk->Complete.AddListener([&](TrackEntry*) { ++entryCompletes; });
  for (int i = 0; i < 120; ++i) state.Update(1.0f / 60.0f);  // 2 s of a 0.8 s loop
  // Loops of 0.8 s end at 0.8 and 1.6 s, and the third is still running at 2 s. The state and the
  // entry each report both endings.
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(entryCompletes, 2);
  EXPECT_EQ(events.size(), 5u);  // steps at 0, 0.4, 0.8, 1.2, 1.6
  EXPECT_EQ(state.GetCurrent(0), walk);
}

// Pins the hand-over between two queued entries: the first completes, then ends, and only then
// does the next one start.
TEST_F(SkeletonTest, QueuedAnimationStartsWhenTheFirstEnds) {
  AnimationState state(data_);
  std::vector<std::string> log;
  state.Start.AddListener([&](TrackEntry* e) { log.push_back("start " + e->animationName()); });
  state.End.AddListener([&](TrackEntry* e) { log.push_back("end " + e->animationName()); });
  state.Complete.AddListener([&](TrackEntry* e) { log.push_back("complete " + e->animationName()); });
  state.SetAnimation(0, "happy", false);
  TrackEntry* idle = state.AddAnimation(0, "idle", true, 0.0f);
  ASSERT_NE(idle, nullptr);
  // The first animation lasts 1 s, or 60 frames, so it must still be current after 59. Two more
  // updates make 61 frames, which ends it and leaves 1/60 s for the idle entry.
  for (int i = 0; i < 59; ++i) state.Update(1.0f / 60.0f);
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "happy");
  state.Update(1.0f / 60.0f);
  state.Update(1.0f / 60.0f);
  EXPECT_EQ(state.GetCurrent(0), idle);
  EXPECT_EQ(log, (std::vector<std::string>{"start happy", "complete happy", "end happy", "start idle"}));
  EXPECT_NEAR(idle->trackTime, 1.0f / 60.0f, 1e-3f);  // the time left over went to the next entry
}

// With a delay of 0 the queued entry waits for the loop boundary, not for the next update. The
// loop ends at 0.8 s, which is frame 48: after 30 + 17 = 47 updates walk is still current, and
// after 49 drink has taken over.
TEST_F(SkeletonTest, QueueAfterALoopWaitsForTheEndOfTheCurrentLoop) {
  AnimationState state(data_);
  state.SetAnimation(0, "walk", true);
  for (int i = 0; i < 30; ++i) state.Update(1.0f / 60.0f);  // 0.5 s into the second half of the loop
  state.AddAnimation(0, "drink", false, 0.0f);
  for (int i = 0; i < 17; ++i) state.Update(1.0f / 60.0f);
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "walk");
  for (int i = 0; i < 2; ++i) state.Update(1.0f / 60.0f);
  EXPECT_EQ(state.GetCurrent(0)->animationName(), "drink");
}

// A refused name must not disturb the running entry, whether it was to be set or queued. The End
// listener is added after those refusals, so its count covers ClearTrack alone.
TEST_F(SkeletonTest, UnknownAnimationAnswersNoneAndKeepsTheTrack) {
  AnimationState state(data_);
  TrackEntry* idle = state.SetAnimation(0, "idle", true);
  EXPECT_EQ(state.SetAnimation(0, "dance", true), nullptr);
  EXPECT_EQ(state.AddAnimation(0, "dance", true, 0), nullptr);
  EXPECT_EQ(state.GetCurrent(0), idle);
  int ends = 0;
  idle->End.AddListener([&](TrackEntry*) { ++ends; });
  state.ClearTrack(0);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(state.GetCurrent(0), nullptr);
}

// Component and state have separate time scales, and a zero in either one stops the track. The
// frozen times are compared exactly because no time at all may be added.
TEST_F(SkeletonTest, TimeScaleZeroFreezes) {
  SkeletonAnimation* sa = MakeCustomer("walk");
  Step(10);
  const float t = sa->state()->GetCurrent(0)->trackTime;
  sa->timeScale = 0.0f;
  Step(30);
  EXPECT_EQ(sa->state()->GetCurrent(0)->trackTime, t);
  sa->timeScale = 1.0f;
  sa->state()->timeScale = 0.0f;
  Step(30);
  EXPECT_EQ(sa->state()->GetCurrent(0)->trackTime, t);
  sa->state()->timeScale = 2.0f;
  Step(30);
  // Thirty frames are 0.5 s, doubled by the state's scale of 2 to 1.0 s of track time.
  EXPECT_NEAR(sa->state()->GetCurrent(0)->trackTime, t + 1.0f, 1e-3f);
}

TEST_F(SkeletonTest, SkinsSwapAttachmentsAndUnknownSkinsAreRefused) {
  Skeleton skeleton(data_);
  const Attachment* plainBody = skeleton.FindSlot("body")->attachment();
  ASSERT_NE(plainBody, nullptr);
  EXPECT_EQ(skeleton.FindSlot("hat")->attachment(), nullptr);  // only the halloween skin has a hat

  // An unknown name returns false and leaves the slots as they were, so the body still points at
  // the same attachment.
  EXPECT_FALSE(skeleton.SetSkin("winter"));
  EXPECT_EQ(skeleton.FindSlot("body")->attachment(), plainBody);

  ASSERT_TRUE(skeleton.SetSkin("halloween"));
  // The checks below read the slots after a return to the setup pose, so they see what the setup
  // names resolve to under the new skin.
  skeleton.SetSlotsToSetupPose();
  EXPECT_NE(skeleton.FindSlot("body")->attachment(), plainBody);
  EXPECT_NE(skeleton.FindSlot("hat")->attachment(), nullptr);
  EXPECT_NE(skeleton.FindSlot("face")->attachment(), nullptr);  // from the default skin
}

TEST_F(SkeletonTest, CustomSkinRemapsSlotAttachments) {
  Skeleton skeleton(data_);
  Skin custom("custom");
  custom.AddSkin(*data_->FindSkin("default"));
  // Skins are merged first and the red cup is added last, so that its entry replaces whatever the
  // merged skins hold for that slot and name.
  custom.AddSkin(*data_->FindSkin("halloween"));
  Attachment red;
  red.width = 0.5f;
  red.height = 0.5f;
  red.color = Color(1, 0, 0, 1);
  custom.AddAttachment("cup_cup", "cup_cup", red);
  skeleton.SetSkin(custom);
  custom.AddAttachment("cup_cup", "cup_cup", Attachment{});  // the skeleton holds its own copy
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(skeleton.FindSlot("cup_cup")->attachment()->color, Color(1, 0, 0, 1));
  EXPECT_NE(skeleton.FindSlot("hat")->attachment(), nullptr);
  EXPECT_TRUE(skeleton.SetAttachment("tea", "tea_empty"));
  // Both refusals return false, one for an attachment the slot does not have and one for a slot
  // the skeleton does not have. The tea slot keeps "tea_empty" from the call before.
  EXPECT_FALSE(skeleton.SetAttachment("tea", "milk"));
  EXPECT_FALSE(skeleton.SetAttachment("saucer", "tea"));
  EXPECT_EQ(skeleton.FindSlot("tea")->attachmentName(), "tea_empty");
}

TEST_F(SkeletonTest, BoneWorldPositionFollowsTheObjectAndTheFlip) {
  SkeletonAnimation* sa = MakeCustomer("");
  Transform* t = sa->transform();
  t->setPosition({2, 3, 0});
  Bone* head2 = sa->skeleton()->FindBone("head2");
  ASSERT_NE(head2, nullptr);
  const Vector3 at = head2->GetWorldPosition(t);
  EXPECT_NEAR(at.x, 2.0f, 1e-4f);
  // The offsets up the bone chain add to 302 units at 0.01 world units each, or 3.02, so head2
  // stands at y = 6.02.
  EXPECT_NEAR(at.y, 3.0f + (130 + 110 + 62) * 0.01f, 1e-4f);
  t->setPosition({-1, 0, 0});
  t->setLocalScale({2, 2, 1});
  // The object now sits at y = 0 with a scale of 2, so the height is 2 * 3.02 = 6.04. The object's
  // scale multiplies the bone offset as well.
  EXPECT_NEAR(sa->BoneWorldPosition("head2").y, 2 * (130 + 110 + 62) * 0.01f, 1e-4f);

  Bone* hand = sa->skeleton()->FindBone("hand_r");
  const float right = hand->worldX();
  sa->skeleton()->flipX = true;
  // Setting flipX changes no bone by itself here; the world values are recomputed by this call.
  // The unflipped x has to be read before it.
  sa->skeleton()->UpdateWorldTransform();
  EXPECT_NEAR(hand->worldX(), -right, 1e-5f);
}

TEST_F(SkeletonTest, AnimationKeysPoseSlotsAndClearingRestoresTheSetup) {
  SkeletonAnimation* sa = MakeCustomer("drink");
  // 50 frames are about 0.83 s, before the key at 1.0 s that swaps the tea, and 20 more reach
  // about 1.17 s.
  Step(50);
  EXPECT_EQ(sa->skeleton()->FindSlot("tea")->attachmentName(), "tea");
  Step(20);  // past 1.0 s
  EXPECT_EQ(sa->skeleton()->FindSlot("tea")->attachmentName(), "tea_empty");
  EXPECT_NE(sa->skeleton()->FindBone("arm_r")->rotation, 0.0f);
  // The empty animation still occupies the track, so GetCurrent returns an entry named "<empty>"
  // and not null. With a mix time of 0, one frame is enough to bring back the setup tea and arm
  // rotation.
  sa->state()->SetEmptyAnimation(0, 0.0f);
  Step();
  EXPECT_EQ(sa->skeleton()->FindSlot("tea")->attachmentName(), "tea");
  EXPECT_EQ(sa->skeleton()->FindBone("arm_r")->rotation, 0.0f);
  EXPECT_EQ(sa->state()->GetCurrent(0)->animationName(), "<empty>");
}

TEST_F(SkeletonTest, DrawsEachVisibleAttachmentThroughTheCamera) {
  Camera* camera = Camera::CreateMain();
  SkeletonAnimation* sa = MakeCustomer("idle");
  SpriteCounter painter;
  // Drawn without stepping a frame first, so Initialize must already leave a pose that can be
  // drawn.
  sa->Draw(painter, *camera);
  int visible = 0;
  for (const auto& slot : sa->skeleton()->slots()) visible += slot->attachment() ? 1 : 0;
  EXPECT_EQ(static_cast<int>(painter.rects.size()), visible);
  // The body hangs 1.4 units above the object at the screen's centre.
  const Vector2 centre = painter.rects[3].center();
  EXPECT_NEAR(centre.x, Camera::kScreenWidth / 2, 0.5f);
  EXPECT_NEAR(centre.y, Camera::kScreenHeight / 2 + 1.4f * camera->pixelsPerUnit(), 0.5f);
}

// The copy builds itself from the component's fields, so it plays "walk" again. The halloween skin
// was set on the first object's runtime skeleton, not in a field, and so does not carry over.
TEST_F(SkeletonTest, InstantiatedSkeletonBuildsItsOwnRuntime) {
  SkeletonAnimation* sa = MakeCustomer("walk");
  sa->skeleton()->SetSkin("halloween");
  GameObject* copy = GameObject::Instantiate(sa->gameObject());
  auto* other = copy->GetComponent<SkeletonAnimation>();
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->valid());
  EXPECT_NE(other->skeleton(), sa->skeleton());
  EXPECT_EQ(other->skeleton()->skin(), nullptr);
  EXPECT_EQ(other->state()->GetCurrent(0)->animationName(), "walk");
}

TEST_F(SkeletonTest, SkeletonGraphicDrawsInCanvasPixelsFromItsPivot) {
  // The cast on the null parent gives the argument a definite type. The transform created here
  // must be a RectTransform, because the size check below casts to one without testing.
  GameObject* go = GameObject::Create("Portrait", static_cast<Transform*>(nullptr), true);
  go->transform()->setLocalPosition({300, 400, 0});
  auto* sg = go->AddComponent<SkeletonGraphic>();
  sg->skeletonDataName = "title_door";
  sg->AnimationName = "open";
  sg->loop = false;
  ASSERT_TRUE(sg->Initialize(true));
  sg->SetNativeSize();
  EXPECT_NEAR(static_cast<RectTransform*>(go->transform())->sizeDelta().x, 420.0f, 1e-3f);
  int completes = 0;
  sg->state()->Complete.AddListener([&](TrackEntry*) { ++completes; });
  // 61 frames run just past the end of the 1 s opening. Looping is off, so Complete fires once.
  Step(61);
  EXPECT_EQ(completes, 1);
  SpriteCounter painter;
  sg->OnDraw(painter);
  ASSERT_EQ(painter.rects.size(), 4u);
  // The frame is 420 x 560 pixels, centred 280 pixels above the pivot.
  EXPECT_NEAR(painter.rects[1].width, 420.0f, 0.01f);
  EXPECT_NEAR(painter.rects[1].center().x, 300.0f, 0.01f);
  // The pivot is at y = 400 and the frame's centre is 560 / 2 = 280 above it, giving 680.
  EXPECT_NEAR(painter.rects[1].center().y, 680.0f, 0.01f);
  // The door leaves are squeezed open.
  EXPECT_LT(painter.rects[2].width, 30.0f);
}

// UpdateWorldTransform rebuilds world values from local ones, so a world setter lasts only if it
// also works out the local value that gives the same result under the parent. The cases turn,
// mirror and scale what lies above the hand, since an error in that conversion could go unnoticed
// when nothing above it is transformed.
TEST_F(SkeletonTest, BoneWorldSettersHoldThroughTheNextPose) {
  struct Case {
    const char* name;
    bool flipX;
    float skeletonScale;
    float parentRotation;
  };
  for (const Case& c : {Case{"plain", false, 1.0f, 0.0f}, Case{"turned parent", false, 1.0f, 40.0f},
                        Case{"flipped", true, 1.0f, 40.0f}, Case{"scaled", false, 2.0f, -25.0f}}) {
    SCOPED_TRACE(c.name);
    Skeleton skeleton(data_);
    skeleton.flipX = c.flipX;
    skeleton.scaleX = skeleton.scaleY = c.skeletonScale;
    skeleton.FindBone("arm_r")->rotation = c.parentRotation;
    // Brings the parent's world values up to date with the flip, scale and rotation just set,
    // before the setters work against them.
    skeleton.UpdateWorldTransform();
    Bone* hand = skeleton.FindBone("hand_r");

    hand->SetWorldRotation(30.0f);
    hand->SetWorldScale(2.0f, 0.5f);
    hand->SetPositionSkeletonSpace({0.25f, 1.5f});
    EXPECT_NEAR(hand->worldRotationX(), 30.0f, 1e-3f);  // at once, before the skeleton poses again
    skeleton.UpdateWorldTransform();
    EXPECT_NEAR(hand->worldRotationX(), 30.0f, 1e-3f);
    EXPECT_NEAR(hand->worldScaleX(), 2.0f, 1e-4f);
    EXPECT_NEAR(hand->worldScaleY(), 0.5f, 1e-4f);
    EXPECT_NEAR(hand->GetSkeletonSpacePosition().x, 0.25f, 1e-4f);
    EXPECT_NEAR(hand->GetSkeletonSpacePosition().y, 1.5f, 1e-4f);
  }
}

TEST_F(SkeletonTest, LocalPoseSetInCodeMovesTheChildrenOnTheNextPose) {
  SkeletonAnimation* sa = MakeCustomer("idle");  // idle keys neither arm
  Bone* arm = sa->skeleton()->FindBone("arm_l");
  const Bone* hand = sa->skeleton()->FindBone("hand_r");
  // Copied by value, since the bone's own position changes on the next frame.
  const Vector2 handBefore = hand->GetSkeletonSpacePosition();
  Bone* body = sa->skeleton()->FindBone("body");
  body->scaleX = 2.0f;
  arm->rotation = 90.0f;
  arm->SetLocalPosition(arm->GetLocalPosition() + Vector2{0.1f, 0.0f});
  Step();
  EXPECT_EQ(arm->rotation, 90.0f);
  // A stretch along x above the arm does not disturb this angle: at 90 degrees its axis points
  // along (0, 1), and doubling x leaves that direction unchanged.
  EXPECT_NEAR(arm->worldRotationX(), 90.0f, 1e-3f);
  EXPECT_NE(hand->GetSkeletonSpacePosition().x, handBefore.x);
}

TEST_F(SkeletonTest, AttachmentLookupsAnswerNoneOrFalseForMissingParts) {
  struct Case {
    const char* slot;
    const char* attachment;
    bool exists;
  };
  Skeleton skeleton(data_);
  // The order matters: the first case succeeds and puts "tea_empty" on the slot, so the later
  // refusal of "milk" has something to leave in place. The hat is refused here and found after the
  // skin change below.
  for (const Case& c : {Case{"tea", "tea_empty", true}, Case{"hat", "hat", false}, Case{"tea", "milk", false},
                        Case{"saucer", "tea", false}, Case{"", "", false}}) {
    SCOPED_TRACE(std::string(c.slot) + "/" + c.attachment);
    EXPECT_EQ(skeleton.GetAttachment(c.slot, c.attachment) != nullptr, c.exists);
    EXPECT_EQ(skeleton.SetAttachment(c.slot, c.attachment), c.exists);
  }
  // A refused change leaves what the slot showed.
  EXPECT_EQ(skeleton.FindSlot("tea")->attachmentName(), "tea_empty");
  ASSERT_TRUE(skeleton.SetSkin("halloween"));
  EXPECT_NE(skeleton.GetAttachment("hat", "hat"), nullptr);
}

// Views built from the same loaded data must not share editable attachments. The skeleton hands
// out a pointer that can be changed, and writing through it may affect that one view but neither
// the shared data nor the other two views.
TEST_F(SkeletonTest, TintingOneViewsAttachmentLeavesTheOthersAlone) {
  Camera* camera = Camera::CreateMain();
  SkeletonAnimation* tinted = MakeCustomer("idle");
  SkeletonAnimation* plain = MakeCustomer("idle");
  auto* ui = GameObject::Create("Portrait", static_cast<Transform*>(nullptr), true)->AddComponent<SkeletonGraphic>();
  ui->skeletonDataName = "customer_sample";
  ASSERT_TRUE(ui->Initialize(true));

  const Color setup = data_->defaultSkin()->GetAttachment("tea", "tea")->color;
  const Color green(0, 1, 0, 1);
  Attachment* tea = tinted->skeleton()->GetAttachment("tea", "tea");
  ASSERT_NE(tea, nullptr);
  tea->color = green;
  // It survives a skin change that does not replace the tea.
  ASSERT_TRUE(tinted->skeleton()->SetSkin("halloween"));
  Step();

  SpriteCounter a, b, c;
  tinted->Draw(a, *camera);
  plain->Draw(b, *camera);
  ui->OnDraw(c);
  // The drawn tint is the attachment's colour multiplied by the slot's, so both factors are needed
  // in the expected value.
  EXPECT_EQ(a.TintOf("tea"), green * tinted->skeleton()->FindSlot("tea")->color);
  EXPECT_EQ(b.TintOf("tea"), setup * plain->skeleton()->FindSlot("tea")->color);
  EXPECT_EQ(c.TintOf("tea"), setup * ui->skeleton()->FindSlot("tea")->color);
  EXPECT_EQ(data_->defaultSkin()->GetAttachment("tea", "tea")->color, setup);
}

TEST_F(SkeletonTest, CustomSkinFromACopyRemapsTheCupSlots) {
  Camera* camera = Camera::CreateMain();
  SkeletonAnimation* custom = MakeCustomer("drink");
  SkeletonAnimation* other = MakeCustomer("drink");
  const Skin* normal = data_->FindSkin("default");

  Skin skin = normal->Clone("custom");
  EXPECT_EQ(skin.name(), "custom");
  EXPECT_EQ(skin.attachmentCount(), normal->attachmentCount());
  for (const char* slot : {"cup_cup", "tea", "cup_tail"}) {
    // Copied from the normal skin, so size and placement stay the same while only the sprite and
    // colour change. The original must keep its own sprite, which is checked further down.
    Attachment gold = *normal->GetAttachment(slot, slot);
    gold.sprite = std::string(slot) + "_gold";
    gold.color = Color(1, 0.8f, 0, 1);
    EXPECT_TRUE(skin.RemapAttachment(slot, slot, gold)) << slot;
  }
  // Remapping only replaces an entry that exists. For a missing one it returns false and adds
  // nothing, as the null lookup below confirms.
  EXPECT_FALSE(skin.RemapAttachment("hat", "hat", Attachment{}));  // the copied skin has no hat
  EXPECT_FALSE(skin.RemapAttachment("saucer", "saucer", Attachment{}));
  EXPECT_EQ(skin.GetAttachment("hat", "hat"), nullptr);
  ASSERT_TRUE(custom->SetSkin(skin));
  Step();

  SpriteCounter drawn, untouched;
  custom->Draw(drawn, *camera);
  other->Draw(untouched, *camera);
  for (const char* slot : {"cup_cup", "tea", "cup_tail"}) {
    SCOPED_TRACE(slot);
    EXPECT_EQ(custom->skeleton()->FindSlot(slot)->attachmentName(), slot);
    // Green is a telling channel: a sprite that was not drawn comes back as red with g = 0, which
    // cannot equal 0.8 times a slot green above zero.
    EXPECT_EQ(drawn.TintOf(std::string(slot) + "_gold").g, 0.8f * custom->skeleton()->FindSlot(slot)->color.g);
    EXPECT_EQ(untouched.TintOf(std::string(slot) + "_gold"), Color(1, 0, 0, 1));  // not drawn
  }
  EXPECT_EQ(normal->GetAttachment("tea", "tea")->sprite, "tea");
  // The drink still empties the cup: the attachment it names was not remapped.
  Step(60);
  EXPECT_EQ(custom->skeleton()->FindSlot("tea")->attachmentName(), "tea_empty");
  auto* bare = GameObject::Create("Bare")->AddComponent<SkeletonAnimation>();
  EXPECT_FALSE(bare->SetSkin(skin));  // nothing to show it on yet
}

// Initializing again must replace the skeleton, the animation state and the pictures used for
// drawing. The skeleton is fetched anew through the component each time, because a pointer kept
// from before would refer to the replaced one.
TEST_F(SkeletonTest, SkeletonDataSwapsAtRunTime) {
  Camera* camera = Camera::CreateMain();
  SkeletonAnimation* sa = MakeCustomer("idle");
  SpriteCounter before;
  sa->Draw(before, *camera);  // fills the painter's picture cache with the customer's parts
  sa->skeletonDataName = "title_door";
  ASSERT_TRUE(sa->Initialize(true));
  EXPECT_EQ(sa->skeleton()->data().name(), "title_door");
  EXPECT_EQ(sa->state()->GetCurrent(0)->animationName(), "idle");
  Step();
  SpriteCounter after;
  sa->Draw(after, *camera);
  std::vector<std::string> shown;
  for (const auto& slot : sa->skeleton()->slots()) {
    // Attachments without width are left out because they are not drawn. The lists are compared in
    // order, so this also checks that sprites come out in slot order and that none of the
    // customer's parts remain.
    if (slot->attachment() && slot->attachment()->width > 0) shown.push_back(slot->attachment()->sprite);
  }
  EXPECT_EQ(after.names, shown);

  sa->skeletonDataName = "no_such_skeleton";
  EXPECT_FALSE(sa->Initialize(true));
  // A failed swap does not fall back to the door: the component is left with no skeleton, and both
  // a frame and a draw must cope with that.
  EXPECT_EQ(sa->skeleton(), nullptr);
  Step();  // a failed name is not retried every frame, and nothing is drawn
  SpriteCounter none;
  sa->Draw(none, *camera);
  EXPECT_TRUE(none.rects.empty());
}

}  // namespace
