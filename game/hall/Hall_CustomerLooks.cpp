/*
 * Drives the customer's skeleton and mood bubble from the customer's current state. An animation
 * name is first turned into one that suits the skeleton, then set or queued on track 0 with a loop
 * flag from the tables. Skins go on in layers: the season skin or a plain one, then an owned
 * animal costume, then a custom skin whose cup slots show the served items. Where the skeleton or
 * camera is absent, the methods do nothing or return a fallback. Set_CupSkin rebuilds the skeleton
 * and clears its tracks, so an animation has to be set after it.
 */
#include "game/hall/Hall_CustomerLooks.h"

#include <array>
#include <memory>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Skin.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextUtil.h"
#include "game/season/SeasonPassManager.h"

namespace game {

namespace {

// Name indexes this table with the ANIMATION value, and both loop tables use the same index, so an
// entry added or moved here has to move in all three and in the enum. Places 0 to 11 are the plain
// set and 12 to 21 the gloomy one, which has no idle_happy2 or drink_happy2.
constexpr std::array<const char*, 22> kAnimationNames = {
    "idle", "idle_happy", "idle_happy2", "idle_angry", "drink", "drink_angry", "drink_happy", "drink_happy2",
    "putdown", "putup", "walk", "exit", "Groomy_idle", "Groomy_idle_happy", "Groomy_idle_angry", "Groomy_drink",
    "Groomy_drink_angry", "Groomy_drink_happy", "Groomy_putdown", "Groomy_putup", "Groomy_walk", "Groomy_exit"};
// Loop settings by animation, when played and when queued.
constexpr std::array<bool, 22> kLoopPlayed = {true,  true,  true,  true,  false, false, false, false,
                                              false, false, true,  false, true,  true,  true,  false,
                                              false, false, false, false, true,  false};
// Queued, idle_angry and Groomy_idle_angry run once although they loop when played, while
// drink_angry and drink_happy loop although they run once when played. The other names have the
// same setting in both tables.
constexpr std::array<bool, 22> kLoopQueued = {true,  true,  true,  false, false, true,  true,  false,
                                              false, false, true,  false, true,  true,  false, false,
                                              false, false, false, false, true,  false};
// The three slots that show the cup in hand.
constexpr std::array<const char*, 3> kCupSlots = {"cup_cup", "tea", "cup_tail"};
constexpr const char* kHeadBone = "head2";
// Tints of the mood bubble, so a mood reads even while its sprite is a placeholder.
const std::array<engine::Color, 4> kFeelTint = {engine::Color{0.45f, 0.85f, 0.45f, 1.0f}, engine::Color{0.95f, 0.85f, 0.3f, 1.0f},
                                                engine::Color{0.95f, 0.55f, 0.2f, 1.0f}, engine::Color{0.9f, 0.2f, 0.2f, 1.0f}};

int AnimationIndex(const std::string& name) {
  for (size_t i = 0; i < kAnimationNames.size(); ++i) {
    if (name == kAnimationNames[i]) return static_cast<int>(i);
  }
  return -1;
}


}  // namespace

std::string Hall_CustomerLooks::Name(Hall_Customer::ANIMATION animation) {
  return kAnimationNames[static_cast<size_t>(animation)];
}

bool Hall_CustomerLooks::LoopsWhenPlayed(const std::string& name) {
  const int i = AnimationIndex(name);
  return i < 0 ? true : kLoopPlayed[static_cast<size_t>(i)];
}

bool Hall_CustomerLooks::LoopsWhenQueued(const std::string& name) {
  const int i = AnimationIndex(name);
  return i < 0 ? false : kLoopQueued[static_cast<size_t>(i)];
}

engine::SkeletonAnimation* Hall_CustomerLooks::Spine() const { return m_customer.m_skeletonAnimation.get(); }

// ---- animations ----

std::string Hall_CustomerLooks::Set_AnimName(const std::string& name) const {
  const engine::SkeletonAnimation* spine = Spine();
  const bool has = spine && spine->skeletonData() && spine->skeletonData()->HasAnimation(name);
  // A gloomy name the skeleton lacks, or any gloomy name while there is no skeleton, falls back to
  // the plain one below. Other names pass as they are, even if the skeleton has no such animation.
  if (has || !TextUtil::Contains(name, "Groomy")) return name;
  // "Groomy_" is 7 characters, so "Groomy_idle_happy2" becomes "idle_happy2", and losing the digit
  // makes it "idle_happy". pop_back drops the last character whatever it is, so the 2 has to end
  // the name.
  std::string rest = name.size() > 7 ? name.substr(7) : std::string();
  if (TextUtil::Contains(rest, "2")) rest.pop_back();
  return rest;
}

std::string Hall_CustomerLooks::PlayName(const std::string& name) const {
  std::string n = TextUtil::Contains(name, "Groomy") ? Set_AnimName(name) : name;
  // For a customer with m_isOol set, "walk" becomes "Groomy_walk" if the skeleton has it and
  // "walk" again if not. A name that is already gloomy gets the prefix twice, is not found, and
  // loses one prefix: "Groomy_Groomy_walk" ends as "Groomy_walk".
  if (m_customer.m_isOol) {
    n = "Groomy_" + n;
    if (TextUtil::Contains(n, "Groomy")) n = Set_AnimName(n);
  }
  return n;
}

void Hall_CustomerLooks::Set_Animation(const std::string& name) {
  engine::SkeletonAnimation* spine = Spine();
  if (!spine || !spine->state()) return;
  const std::string n = PlayName(name);
  // The table decides the loop by the name asked for; the gloomy form loops as the plain one.
  spine->state()->SetAnimation(0, n, LoopsWhenPlayed(n));
  // Raising the cup runs on into drinking, looped here by an explicit true, as the queued table
  // would run "drink" once. The test is on the resolved name, so a gloomy putup that fell back to
  // the plain one gets the plain drink.
  if (n == "putup") spine->state()->AddAnimation(0, "drink", true, 0.0f);
  if (n == "Groomy_putup") spine->state()->AddAnimation(0, "Groomy_drink", true, 0.0f);
}

void Hall_CustomerLooks::Add_Animation(const std::string& name) {
  engine::SkeletonAnimation* spine = Spine();
  if (!spine || !spine->state()) return;
  const std::string n = PlayName(name);
  spine->state()->AddAnimation(0, n, LoopsWhenQueued(n), 0.0f);
}

void Hall_CustomerLooks::Clear_Animations() {
  if (engine::SkeletonAnimation* spine = Spine(); spine && spine->state()) spine->state()->ClearTracks();
}

std::string Hall_CustomerLooks::CurrentAnimation() const {
  const engine::SkeletonAnimation* spine = Spine();
  if (!spine || !spine->state()) return {};
  const engine::TrackEntry* entry = spine->state()->GetCurrent(0);
  return entry ? entry->animationName() : std::string();
}

// ---- skeleton and skins ----

void Hall_CustomerLooks::Load_Skeleton(const std::string& customerName) {
  engine::SkeletonAnimation* spine = Spine();
  if (!spine) return;
  ResourceManager::SkeletonPtr data = ResourceManager::instance()->Get_CustomerSpine(customerName);
  if (!data) {
    engine::Log::Warning("Hall: no skeleton for " + customerName);
    return;
  }
  spine->skeletonDataName = data->name();
  // The old skin and animation names may not exist in the new skeleton, so they are emptied before
  // Initialize builds it.
  spine->initialSkinName.clear();
  spine->AnimationName.clear();
  spine->Initialize(true);
}

bool Hall_CustomerLooks::HasSkin(const std::string& skinName) const {
  const engine::SkeletonAnimation* spine = Spine();
  return spine && spine->skeletonData() && spine->skeletonData()->FindSkin(skinName);
}

bool Hall_CustomerLooks::Wear(const std::string& skinName) {
  engine::SkeletonAnimation* spine = Spine();
  if (!spine || !spine->skeleton() || !spine->skeleton()->SetSkin(skinName)) return false;
  // Without the reset, slots could go on showing attachments of the previous skin.
  spine->skeleton()->SetSlotsToSetupPose();
  return true;
}

std::string Hall_CustomerLooks::CurrentSkinName() const {
  const engine::SkeletonAnimation* spine = Spine();
  if (!spine || !spine->skeleton()) return {};
  const engine::Skin* skin = spine->skeleton()->skin();
  return skin ? skin->name() : std::string("default");
}

void Hall_CustomerLooks::Apply_SeasonSkin() {
  const std::string& season = SeasonPassManager::instance()->m_currentSeasonCode;
  if (season.empty()) return;
  if (!Wear("season_skin/" + season)) Wear("default");
}

std::string Hall_CustomerLooks::Change_AnimalSkin(const std::string& skinName) {
  const auto kind = static_cast<ResourceManager::Customer>(m_customer.m_iCustomerKind);
  if (kind != ResourceManager::Customer::Animal_1 && kind != ResourceManager::Customer::Animal_2 &&
      kind != ResourceManager::Customer::Animal_3) {
    return skinName;
  }
  const std::string costume = ResourceManager::Name(kind) + "_costume";
  ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(costume);
  // Wearing takes both an animal kind and at least one costume item owned; otherwise the caller's
  // skin name comes back and nothing changes.
  if (!item || item->m_iItemCount <= 0) return skinName;
  if (Wear(costume)) return costume;
  Wear("normal");
  return "normal";
}

void Hall_CustomerLooks::Change_Skin_immediately() {
  // The season skin goes first, since a costume replaces it; the other way round the costume would
  // be lost in season.
  Apply_SeasonSkin();
  Change_AnimalSkin(CurrentSkinName());
}

void Hall_CustomerLooks::Wear_CupSkin(const std::string& baseSkin, const std::string& cupSprite,
                                      const std::string& teaSprite, const std::string& tailSprite) {
  engine::SkeletonAnimation* spine = Spine();
  if (!spine || !spine->skeleton()) return;
  const engine::SkeletonData& data = *spine->skeletonData();
  // The default skin under the base one, so a base skin that leaves the cup to the default still
  // has the cup attachments to remap.
  const engine::Skin* fallback = data.defaultSkin();
  engine::Skin custom = fallback ? fallback->Clone("custom skin") : engine::Skin("custom skin");
  if (const engine::Skin* base = data.FindSkin(baseSkin); base && base != fallback) custom.AddSkin(*base);
  const std::string atlas = ResourceManager::AtlasName(ResourceManager::ATLAS::Item_Kitchen);
  const std::array<std::string, 3> sprites = {cupSprite, teaSprite, tailSprite};
  for (size_t i = 0; i < kCupSlots.size(); ++i) {
    for (const std::string& name : custom.AttachmentNames(kCupSlots[i])) {
      // A copy is changed and put into the custom skin only, so the skin it came from keeps its
      // own sprite.
      engine::Attachment remapped = *custom.GetAttachment(kCupSlots[i], name);
      remapped.sprite = sprites[i];
      remapped.atlas = atlas;
      // The item's own picture is in its colours; the placeholder tint would dye it.
      remapped.color = engine::Color::white();
      custom.RemapAttachment(kCupSlots[i], name, remapped);
    }
  }
  spine->SetSkin(custom);
  spine->skeleton()->UpdateWorldTransform();
  spine->skeleton()->SetSlotsToSetupPose();
  // The setup pose has just reset the slots, so the current animation is applied again on top of
  // it.
  if (spine->state()) spine->state()->Apply(*spine->skeleton());
}

void Hall_CustomerLooks::Set_CupSkin(int cupCode, int teaCode) {
  engine::SkeletonAnimation* spine = Spine();
  if (!spine) return;
  spine->Initialize(true);
  Clear_Animations();
  const std::string& season = SeasonPassManager::instance()->m_currentSeasonCode;
  std::string base = "normal";
  // The base is the season skin when the skeleton has it, else "normal", and a costume overrides
  // either. Its name matters more than the skin worn here, as Wear_CupSkin builds a new skin from
  // that name.
  if (!season.empty() && HasSkin("season_skin/" + season)) {
    base = Wear("season_skin/" + season) ? "season_skin/" + season : "normal";
  }
  if (base == "normal") Wear("normal");
  base = Change_AnimalSkin(base);
  ItemManager::ItemInfo* cup = Hall_Customer::CatalogueItem(cupCode);
  ItemManager::ItemInfo* tea = Hall_Customer::CatalogueItem(teaCode);
  const std::string cupSprite = cup ? cup->m_strMainSpriteName : std::string();
  Wear_CupSkin(base, cupSprite, tea ? tea->m_strMainSpriteName : std::string(), cupSprite + "_tail");
}

void Hall_CustomerLooks::Hold_Item(const std::string& itemSprite) {
  Wear("normal");
  Wear_CupSkin("normal", "cup_0", itemSprite, "_tail");
}

// ---- the mood bubble ----

void Hall_CustomerLooks::Show_Mood(Hall_Customer::Feel feel) {
  engine::SpriteRenderer* renderer = m_customer.m_spriteFeel.get();
  if (!renderer) return;
  // The mood is the index into the sprite names, the placeholder faces and the tints, so all three
  // have to keep the order of Feel.
  const auto i = static_cast<size_t>(feel);
  const std::string& name = m_customer.m_sprFeel[i];
  renderer->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, name, true);
  if (!renderer->sprite) {
    // Until the icon art exists the bubble is a round placeholder with the mood's face on it.
    static const std::array<const char*, 4> kFaces = {"^o^", "^-^", "-_-", ">_<"};
    auto bubble = std::make_shared<engine::Sprite>();
    bubble->name = name;
    bubble->label = kFaces[i];
    bubble->color = engine::Color::white();
    bubble->size = {90.0f, 90.0f};
    bubble->shape = engine::Sprite::Shape::Circle;
    renderer->sprite = bubble;
  }
  renderer->color = kFeelTint[i];
}

void Hall_CustomerLooks::Place_FeelBubble() {
  if (!m_customer.m_feelbase) return;
  engine::Transform* bubble = m_customer.m_feelbase->transform();
  engine::Vector3 p = bubble->position();
  const std::optional<float> head = HeadY();
  // Only the height changes: a head at 2.0 puts the bubble at 3.5, and 200 stands in when there is
  // no head bone.
  p.y = head ? *head + 1.5f : 200.0f;
  bubble->setPosition(p);
}

// ---- the head ----

std::optional<float> Hall_CustomerLooks::HeadY() const {
  const engine::SkeletonAnimation* spine = Spine();
  if (!spine || !spine->skeleton() || !spine->skeleton()->FindBone(kHeadBone)) return std::nullopt;
  return spine->BoneWorldPosition(kHeadBone).y;
}

std::optional<float> Hall_CustomerLooks::HeadOverSeat() const {
  const std::optional<float> head = HeadY();
  if (!head) return std::nullopt;
  return *head - m_customer.transform()->position().y;
}

engine::Vector3 Hall_CustomerLooks::Get_Pos() const {
  const engine::SkeletonAnimation* spine = Spine();
  const engine::Camera* camera = engine::Camera::main();
  // HeadY returning a value also proves that the skeleton component is there, so it is used below
  // without another check. A viewport height of 0.5 gives half of kScreenHeight.
  if (!HeadY() || !camera) return {0.0f, 200.0f, 0.0f};
  const engine::Vector3 viewport = camera->WorldToViewportPoint(spine->BoneWorldPosition(kHeadBone));
  return {0.0f, viewport.y * engine::Camera::kScreenHeight, 0.0f};
}

}  // namespace game
