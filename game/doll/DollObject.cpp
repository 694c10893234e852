/*
 * Dresses a skeleton as a doll, on a screen view or on an object in the world. Both dressing
 * functions find or create the skeleton, prepare it, join the parts' skins into one, place bones,
 * and only then colour the parts. The order matters: a new skin or a moved bone returns the slots
 * to the setup pose, so marks and accessories attached by hand come last. Smaller functions look
 * the skeleton up again from the view, so they can also be called alone on a view that is already
 * dressed.
 */
#include "game/doll/DollObject.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/AsyncOperation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ItemManager.h"
#include "game/core/LanguageManager.h"
#include "game/core/ResourceManager.h"

namespace game {

using engine::GameObject;
using engine::SkeletonInstance;

namespace {

constexpr const char* kViewChild = "DollSkeleton";
constexpr const char* kMoveChild = "Move_F";

// The object a doll view's skeleton lives on, and whether it stands in the world.
struct ViewOf {
  // All fields stay empty when the view has no skeleton. object may be a child of the view and not
  // the view itself; the moving accessory is hung under it.
  SkeletonInstance* skeleton = nullptr;
  GameObject* object = nullptr;
  bool world = false;
};

// Only looks and never creates. The screen component is tried first.
SkeletonInstance* Own(GameObject* go) {
  if (!go) return nullptr;
  if (auto* ui = go->GetComponent<engine::SkeletonGraphic>()) return ui;
  if (auto* world = go->GetComponent<engine::SkeletonAnimation>()) return world;
  return nullptr;
}

ViewOf Resolve(GameObject* view) {
  ViewOf v;
  v.skeleton = DollObject::View(view);
  if (!v.skeleton) return v;
  auto* ui = dynamic_cast<engine::SkeletonGraphic*>(v.skeleton);
  // View returns one of two kinds of component, so what is not a SkeletonGraphic has to be a
  // SkeletonAnimation. A third kind would need its own case here and in Own.
  v.object = ui ? ui->gameObject() : dynamic_cast<engine::SkeletonAnimation*>(v.skeleton)->gameObject();
  v.world = ui == nullptr;
  return v;
}

engine::Skeleton* SkeletonOf(GameObject* view) {
  SkeletonInstance* s = DollObject::View(view);
  if (!s) return nullptr;
  // A view that has not been drawn yet is loaded here, so the callers may run before its first
  // frame. They still test the result for null.
  if (!s->valid()) s->Initialize();
  return s->skeleton();
}

// "#" + the tint text; none when it does not read as a colour (the part keeps its own colours).
std::optional<engine::Color> Tint(const std::string& text) {
  // No text is the usual case of a part without a thread and passes quietly; only a text that
  // cannot be read is logged.
  if (text.empty()) return std::nullopt;
  auto colour = engine::Color::FromHex("#" + text);
  if (!colour) engine::Log::Warning("DollObject: tint \"" + text + "\" is not a colour");
  return colour;
}

std::string FirstTint(const ItemManager::ItemInfo* item) {
  if (!item || !item->m_colTint || item->m_colTint->empty()) return {};
  return item->m_colTint->front();
}

std::string ThreadTint(int threadCode) {
  if (threadCode <= 0) return {};
  return FirstTint(ItemManager::instance()->Get_ItemInfo(threadCode));
}

std::string SpriteOf(int patternCode) {
  ItemManager::ItemInfo* item = patternCode > 0 ? ItemManager::instance()->Get_ItemInfo(patternCode) : nullptr;
  // A code of 0 means that no pattern was chosen and is not worth a warning. Either way the empty
  // name makes the dressing leave the part out.
  if (patternCode > 0 && !item) engine::Log::Warning("DollObject: pattern " + std::to_string(patternCode) + " is not in the catalogue");
  return item ? item->m_strMainSpriteName : std::string();
}

// One "_"-separated field of an image name ("paper_head_3": 1 gives "head", 2 gives "3").
std::string Field(const std::string& imageName, size_t index) {
  size_t start = 0;
  for (size_t i = 0; i < index; ++i) {
    start = imageName.find('_', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  // In "paper_head_3", field 1 starts at 6 and the next "_" is at 10, which gives the four letters
  // "head". For field 2 there is no further "_", so the length becomes huge and substr stops at
  // the end of the text, giving "3". A name with too few fields gives an empty text.
  return imageName.substr(start, imageName.find('_', start) - start);
}

// Screen view: back to the setup pose with an empty skin. World view: kept as it is.
bool Prepare(const ViewOf& v) {
  // False means there is nothing to dress, and the caller must stop before it uses the skeleton.
  if (!v.skeleton) {
    engine::Log::Warning("Null");
    return false;
  }
  // A world skeleton that is already loaded skips the reload; one that is not yet valid goes
  // through it like a screen view.
  if (!v.world || !v.skeleton->valid()) {
    if (v.skeleton->skeletonDataName.empty()) v.skeleton->skeletonDataName = DollObject::kSkeleton;
    if (!v.skeleton->Initialize(true)) return false;
    // Reloading may leave a skin in place; the new one holds no attachments, so nothing of an
    // earlier doll shows through.
    if (v.skeleton->skeleton()->skin()) v.skeleton->SetSkin(engine::Skin("default"));
  }
  return true;
}

// The skins of the parts put together, later parts winning a shared slot, then shown in the setup pose.
void ApplySkins(const ViewOf& v, const std::vector<std::string>& skinNames) {
  engine::Skin custom("customSkin");
  const engine::SkeletonData* data = v.skeleton->skeletonData();
  for (const std::string& name : skinNames) {
    // Names the skeleton does not know are passed over, so one missing part does not spoil the
    // rest of the doll.
    if (const engine::Skin* part = data->FindSkin(name)) custom.CopySkin(*part);
  }
  v.skeleton->SetSkin(custom);
  engine::Skeleton* sk = v.skeleton->skeleton();
  // A new skin does not by itself fill the slots from its attachments; going back to the setup
  // pose does.
  sk->SetSlotsToSetupPose();
  sk->UpdateWorldTransform();
  if (!v.world) sk->SetSlotsToSetupPose();
}

// The ear keeps the reference's raw scale, rotation and place (after the table gave it a world-matched one).
void CopyEar(engine::Skeleton* sk, const std::string& headSpecies) {
  engine::Bone* ear = sk->FindBone("ear");
  // The reference belongs to the head's species and not the ear's: on head 3 an ear of any species
  // follows the bone "ear_3". If either bone is missing the ear stays where it is.
  engine::Bone* ref = sk->FindBone("ear_" + headSpecies);
  if (!ear || !ref) return;
  ear->scaleX = ref->scaleX;
  ear->scaleY = ref->scaleY;
  ear->rotation = ref->rotation;
  ear->SetPositionSkeletonSpace(ref->GetSkeletonSpacePosition());
}

struct TintTarget {
  std::string thread;
  std::vector<const char*> targets;
};

void ApplyTints(GameObject* view, const std::vector<TintTarget>& tints) {
  for (const TintTarget& t : tints) {
    const std::optional<engine::Color> colour = Tint(t.thread);
    // Without a readable tint the part keeps the colours of its picture.
    if (!colour) continue;
    for (const char* target : t.targets) DollObject::Change_AttachmentColor(view, target, *colour);
  }
}

engine::Routine Use_UnloadAssets() {
  co_await engine::WaitSeconds(0.1);
  // Waits for the release to finish, looking every tenth of a second; when no operation came back
  // the routine ends at once.
  std::shared_ptr<engine::AsyncOperation> release = engine::Resources::UnloadUnusedAssets();
  while (release && !release->isDone()) co_await engine::WaitSeconds(0.1);
}

}  // namespace

const char* DollObject::DecoSlotName(DECO_SLOT slot) {
  // The names stand in the order of DECO_SLOT, with "end" last, and are looked up by the enum's
  // value, so a new slot has to be added at the same place in both. A value out of range also
  // gives "end".
  static constexpr const char* kNames[] = {"ear_acc_a",  "ear_acc_b",  "head_acc_a", "head_acc_b", "head_acc_c", "head_acc_d",
                                           "body_acc_a", "body_acc_b", "body_acc_c", "tail_acc_a", "leg_acc_a",  "leg_acc_b",
                                           "back_acc_a", "back_acc_b", "back_acc_c", "move_acc_f", "end"};
  const int i = static_cast<int>(slot);
  return i >= 0 && i <= static_cast<int>(DECO_SLOT::end) ? kNames[i] : "end";
}

std::string DollObject::Species(const std::string& imageName) { return Field(imageName, 2); }

// Finds the skeleton of a view and makes one if there is none. The view's own component comes
// first, then the child from an earlier call, so repeated calls give the same skeleton and not a
// second child.
SkeletonInstance* DollObject::View(GameObject* view) {
  if (!view) return nullptr;
  if (SkeletonInstance* own = Own(view)) return own;
  if (engine::Transform* child = view->transform()->Find(kViewChild)) return Own(child->gameObject());
  // A view laid out as a plain box gets its skeleton on a child, sized to the box (screen) or at
  // the object's place (world).
  auto* rect = dynamic_cast<engine::RectTransform*>(view->transform());
  // A view with a RectTransform gets a holder of the same kind, which the static_cast below relies
  // on.
  GameObject* holder = GameObject::Create(kViewChild, view, rect != nullptr);
  SkeletonInstance* skeleton = nullptr;
  if (rect) {
    auto* graphic = holder->AddComponent<engine::SkeletonGraphic>();
    graphic->raycastTarget = false;
    skeleton = graphic;
    auto* rt = static_cast<engine::RectTransform*>(holder->transform());
    // Anchor and pivot both lie at the bottom centre, so the doll stands on the lower edge of its
    // box and grows upwards from there when scaled.
    rt->setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rt->setPivot({0.5f, 0.0f});
    const engine::Vector2 box = rect->size();
    std::shared_ptr<const engine::SkeletonData> data = engine::SkeletonData::Load(kSkeleton);
    // Dividing by the data's scale gives the size before loading shrank it: 2.2 by 2.8 at a scale
    // of 0.01 is 220 by 280. The same numbers stand in when the data cannot be loaded.
    const engine::Vector2 pixels = data ? data->size() * (1.0f / data->scale()) : engine::Vector2{220.0f, 280.0f};
    // The smaller ratio keeps the whole doll inside the box. For 220 by 280 in a box of 400 by 420
    // the ratios are about 1.82 and 1.5, so the doll is drawn at 1.5, which is 330 by 420.
    const float fit = std::min(box.x / pixels.x, box.y / pixels.y);
    rt->setSizeDelta(pixels);
    rt->setAnchoredPosition({0.0f, 0.0f});
    holder->transform()->setLocalScale({fit, fit, 1.0f});
  } else {
    auto* world = holder->AddComponent<engine::SkeletonAnimation>();
    world->sortingOrder = 12;
    skeleton = world;
  }
  // The name has to be set before Initialize, which loads the skeleton by it.
  skeleton->skeletonDataName = kSkeleton;
  skeleton->Initialize();
  return skeleton;
}

std::shared_ptr<UI_DollMake::DollInfo> DollObject::Convert_SaveToDollInfo(const SaveManager::SaveDollInfo& save) {
  using PART = SaveDollInfo::PART;
  auto info = std::make_shared<UI_DollMake::DollInfo>();
  info->m_headCode = save.Part(PART::head);
  info->m_bodyCode = save.Part(PART::body);
  info->m_earCode = save.Part(PART::ear);
  info->m_legCode = save.Part(PART::leg);
  info->m_tailCode = save.Part(PART::tail);
  info->m_headThreadCode = save.Thread(PART::head);
  info->m_bodyThreadCode = save.Thread(PART::body);
  info->m_earThreadCode = save.Thread(PART::ear);
  info->m_legThreadCode = save.Thread(PART::leg);
  info->m_tailThreadCode = save.Thread(PART::tail);
  // The image names are worked out from the codes just copied, so those must be filled in first.
  info->m_headImageName = SpriteOf(info->m_headCode);
  info->m_bodyImageName = SpriteOf(info->m_bodyCode);
  info->m_earImageName = SpriteOf(info->m_earCode);
  info->m_legImageName = SpriteOf(info->m_legCode);
  info->m_tailImageName = SpriteOf(info->m_tailCode);
  info->m_hp = save.m_hp;
  for (const auto& [slot, code] : save.m_decoCodes) info->m_dollDecos->emplace(slot, code);
  return info;
}

void DollObject::Set_Doll_withSpine(const SaveManager::SaveDollInfo& save, GameObject* view) {
  Set_Doll_withSpine(*Convert_SaveToDollInfo(save), view);
}

// The full dressing of a doll, with bones, threads, marks and accessories. It starts from the
// setup pose on a screen view and can be repeated on the same view for another doll.
void DollObject::Set_Doll_withSpine(const UI_DollMake::DollInfo& info, GameObject* view) {
  const ViewOf v = Resolve(view);
  if (!Prepare(v)) return;
  engine::Skeleton* sk = v.skeleton->skeleton();

  std::vector<std::string> skins;
  // The words are the skeleton's skin folders, where the leg is "legs": "paper_leg_3" becomes
  // "legs/3". A part without an image is left out, which is how a half-made doll is drawn.
  const std::pair<const std::string*, const char*> parts[] = {{&info.m_bodyImageName, "body"},
                                                              {&info.m_headImageName, "head"},
                                                              {&info.m_earImageName, "ear"},
                                                              {&info.m_tailImageName, "tail"},
                                                              {&info.m_legImageName, "legs"}};
  for (const auto& [image, word] : parts) {
    if (!image->empty()) skins.push_back(std::string(word) + "/" + Species(*image));
  }
  ApplySkins(v, skins);

  // The bones are placed only when the doll has both a head and an ear; until then they keep the
  // setup pose.
  if (!info.m_headImageName.empty() && !info.m_earImageName.empty()) {
    const std::string head = Species(info.m_headImageName);
    const std::string ear = Species(info.m_earImageName);
    const std::string leg = Species(info.m_legImageName);
    const std::string tail = Species(info.m_tailImageName);
    const std::pair<const char*, const std::string*> bones[] = {
        {"ear_side", &ear}, {"ear", &head},     {"eye", &head},  {"nose", &head},     {"cheek_L", &head},
        {"cheek_R", &head}, {"neck", &head},    {"hand", &leg},  {"tail_root", &tail}};
    // With ear species 14, "ear_side" takes the place of "ear_side_14". A missing leg or tail
    // gives a name such as "hand_", and where the skeleton has no bone of that name nothing is
    // moved.
    for (const auto& [bone, species] : bones) Set_BonePos(view, bone, std::string(bone) + "_" + *species);
    // Has to follow the table, which has just given the ear a rotation matched in world space.
    CopyEar(sk, head);
    if (v.world) {
      sk->UpdateWorldTransform();
      sk->SetSlotsToSetupPose();
    }
  }

  // One thread colours both legs, and one colours both the front and the back ear.
  ApplyTints(view, {{ThreadTint(info.m_legThreadCode), {"leg_F", "leg_B"}},
                    {ThreadTint(info.m_tailThreadCode), {"tail"}},
                    {ThreadTint(info.m_headThreadCode), {"head"}},
                    {ThreadTint(info.m_bodyThreadCode), {"body"}},
                    {ThreadTint(info.m_earThreadCode), {"ear", "ear_B"}}});
  // After the bones, because placing them resets the slots and would take these marks off again.
  Set_Attachment_Spec(view, info.m_hp);

  bool moving = false;
  if (info.m_dollDecos) {
    ItemManager* items = ItemManager::instance();
    for (const auto& [slot, code] : *info.m_dollDecos) {
      ItemManager::ItemInfo* deco = items->Get_ItemInfo(code);
      // An accessory the catalogue no longer knows is skipped and the rest of the doll is still
      // dressed. Its slot comes from the item's sub info, not from the key it was saved under.
      if (!deco) continue;
      if (deco->m_strSubInfo.starts_with("move_")) moving = true;
      Change_Parts(view, deco->m_strSubInfo, deco->m_strMainSpriteName, code, info);
    }
  }
  // A view that is used again may still have the moving accessory of its last doll; it is hidden
  // unless this doll has one.
  if (!moving) Disable_Move_F(v.object);
  if (!v.world) sk->UpdateWorldTransform();
}

// Dresses a doll from image names alone, without a saved record. Colours are matched to names by
// position, and an empty list means that the catalogue's tints are used. Hit points and
// accessories play no part here.
void DollObject::Set_Doll_withSpine(const std::vector<std::string>& imageNames, const std::vector<std::string>& codes,
                                    GameObject* view) {
  const ViewOf v = Resolve(view);
  if (!Prepare(v)) return;
  engine::Skeleton* sk = v.skeleton->skeleton();
  const bool withCodes = !codes.empty();
  // A colour list shorter than the names gives empty texts for the rest, and those parts keep
  // their own colours.
  auto codeAt = [&](size_t i) { return i < codes.size() ? codes[i] : std::string(); };

  std::vector<std::string> skins;
  std::string head, ear;
  struct Part {
    std::string word;
    std::string colour;
  };
  std::vector<Part> tinted;
  for (size_t i = 0; i < imageNames.size(); ++i) {
    const std::string& name = imageNames[i];
    const std::string word = Field(name, 1);
    const bool legs = name.find("leg_") != std::string::npos;
    // "paper_leg_3" becomes "legs/3" and "paper_head_3" becomes "head/3".
    const std::string skin = word + (legs ? "s/" : "/") + Field(name, 2);
    if (!v.skeleton->skeletonData()->FindSkin(skin)) {
      engine::Log::Warning("DollObject: no skin " + skin + " for " + name);
      // A name without a skin is dropped here altogether: it gets no tint and does not count as
      // the head or ear below.
      continue;
    }
    skins.push_back(skin);
    if (name.find("head_") != std::string::npos) head = name;
    if (name.find("ear_") != std::string::npos) ear = name;
    std::string colour = withCodes ? codeAt(i) : FirstTint(ItemManager::instance()->Get_ItemInfo(name));
    tinted.push_back({legs ? "leg" : word, colour});
  }
  ApplySkins(v, skins);
  if (!head.empty() && !ear.empty()) CopyEar(sk, Species(head));

  for (const Part& p : tinted) {
    std::optional<engine::Color> colour = Tint(p.colour);
    // Without colour texts a pattern the catalogue does not tint is drawn white.
    if (!colour && !withCodes) colour = engine::Color::white();
    if (!colour) continue;
    if (p.word == "leg") {
      Change_AttachmentColor(view, "leg_F", *colour);
      Change_AttachmentColor(view, "leg_B", *colour);
    } else if (p.word == "ear") {
      Change_AttachmentColor(view, "ear", *colour);
      Change_AttachmentColor(view, "ear_B", *colour);
    } else {
      Change_AttachmentColor(view, p.word, *colour);
    }
  }
  // No accessories are put on here, so the child is hidden without a test.
  Disable_Move_F(v.object);
  sk->UpdateWorldTransform();
}

// Puts one accessory on a view that is already loaded; unlike the colour and bone functions it
// does not load the skeleton itself. A type starting with "move_" is a skeleton of its own on a
// child object, and any other type is an attachment in the slot of that name.
void DollObject::Change_Parts(GameObject* view, const std::string& type, const std::string& attachName, int itemCode,
                              const UI_DollMake::DollInfo& info) {
  const ViewOf v = Resolve(view);
  if (!v.skeleton || !v.skeleton->valid()) return;
  engine::Skeleton* sk = v.skeleton->skeleton();
  std::string name = attachName;
  // The Japanese picture is used only if the skeleton has one for this slot; otherwise the common
  // one stays.
  if (LanguageManager::instance()->m_currentLanguage == LanguageManager::Language::jp &&
      sk->GetAttachment(type, attachName + "_jp"))
    name = attachName + "_jp";

  if (type.starts_with("move_")) {
    engine::Transform* found = v.object->transform()->Find(kMoveChild);
    GameObject* move = found ? found->gameObject() : nullptr;
    if (!move) {
      // Made once and kept under the skeleton's object, so later accessories reuse the child and
      // hiding it is enough to take one off.
      move = GameObject::Create(kMoveChild, v.object, !v.world);
      // One above the 12 that View gives a doll in the world, so the accessory is drawn over it.
      if (v.world) move->AddComponent<engine::SkeletonAnimation>()->sortingOrder = 13;
      else move->AddComponent<engine::SkeletonGraphic>()->raycastTarget = false;
    }
    move->transform()->setLocalPosition({0.0f, 0.0f, v.world ? -0.1f : 0.0f});
    move->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    move->SetActive(true);
    SkeletonInstance* deco = Own(move);
    ResourceManager::SkeletonPtr data = ResourceManager::instance()->Get_DollDecoSpine();
    deco->skeletonDataName = data ? data->name() : ResourceManager::kDollDecoSkeleton;
    // Loaded afresh each time, so the accessory before it leaves nothing behind on a reused child.
    if (!deco->Initialize(true)) return;
    deco->skeleton()->SetSkin("default");
    ItemManager::ItemInfo* item = itemCode > 0 ? ItemManager::instance()->Get_ItemInfo(itemCode) : nullptr;
    deco->SetAnimationName(item ? item->m_strSpineName : std::string(), true);
    return;
  }
  bool ok = sk->SetAttachment(type, name);
  // This accessory has a second half in the slot "head_acc_d2", filled only when the head's
  // species has its own right cheek bone, such as "cheek_R_3" for head 3. The first half must have
  // gone on for the second to be tried.
  if (ok && type == DecoSlotName(DECO_SLOT::head_acc_d) && sk->FindBone("cheek_R_" + Species(info.m_headImageName)))
    ok = sk->SetAttachment(type + "2", name);
  if (!ok) engine::Log::Warning("Error " + attachName);
}

void DollObject::Change_AttachmentColor(GameObject* view, const std::string& type, engine::Color colour) {
  engine::Skeleton* sk = SkeletonOf(view);
  if (!sk) return;
  // Slot and attachment share one name: "leg_F" colours "leg_F_back". A doll without that part is
  // left as it is.
  const std::string name = type + "_back";
  if (engine::Attachment* region = sk->GetAttachment(name, name)) region->color = colour;
}

void DollObject::Set_BonePos(GameObject* view, const std::string& bone, const std::string& boneNum) {
  engine::Skeleton* sk = SkeletonOf(view);
  if (!sk) return;
  engine::Bone* moved = sk->FindBone(bone);
  engine::Bone* ref = sk->FindBone(boneNum);
  if (!moved || !ref) return;
  // The position is passed through skeleton space because the two bones may hang under different
  // parents, where equal local values would mean different places.
  moved->SetPositionSkeletonSpace(ref->GetSkeletonSpacePosition());
  moved->scaleX = ref->scaleX;
  moved->scaleY = ref->scaleY;
  // The neck takes place and scale but keeps its own rotation.
  if (bone.find("neck") == std::string::npos) moved->SetWorldRotation(ref->worldRotationX());
  // Brings the world transforms up to date, so the next bone to be placed is measured against this
  // one's new position.
  sk->UpdateWorldTransform();
  sk->SetSlotsToSetupPose();
}

void DollObject::Set_Attachment_Spec(GameObject* view, int hp) {
  // Negative hit points mean the doll carries no marks, as in the blank record of DollMove. From 0
  // up it gets the special mark, and below m_dollRepairHP the repair mark as well.
  if (hp < 0) return;
  engine::Skeleton* sk = SkeletonOf(view);
  if (!sk) return;
  sk->SetAttachment("Doll_Special", "Doll_Special");
  if (hp < m_dollRepairHP) sk->SetAttachment("Doll_Repair", "Doll_Repair");
}

void DollObject::Disable_Move_F(GameObject* parent) {
  if (!parent) return;
  if (engine::Transform* move = parent->transform()->Find(kMoveChild)) move->gameObject()->SetActive(false);
}

void DollObject::UnloadAsset_Destroy() {
  // A routine needs a live component to run on, so without an instance the release is simply not
  // started.
  DollObject* self = instance();
  if (self) self->StartCoroutine(Use_UnloadAssets(), "Use_UnloadAssets");
}

}  // namespace game
