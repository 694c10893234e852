// Builds a doll's look on a skeleton view: one skin per part by its species, the face, hand and tail
// bones moved to the species' places, thread tints, the special and needs-repair marks, accessories.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/core/SaveManager.h"
#include "game/core/Singleton.h"
#include "game/doll/UI_DollMake.h"

namespace engine {
class GameObject;
class SkeletonInstance;
}  // namespace engine

namespace game {

class DollObject : public Singleton<DollObject> {
 public:
  static constexpr const char* kTypeName = "DollObject";
  // The doll skeleton every doll view draws with.
  static constexpr const char* kSkeleton = "doll";
  // A special doll below this shows the needs-repair mark.
  static constexpr int m_dollRepairHP = 25;
  // The hit points of a new or repaired special doll.
  static constexpr int m_dollMaxHP = 100;

  // The accessory slots; each name is a slot of the doll skeleton and an accessory's SubInfo.
  enum class DECO_SLOT {
    ear_acc_a, ear_acc_b, head_acc_a, head_acc_b, head_acc_c, head_acc_d, body_acc_a, body_acc_b, body_acc_c,
    tail_acc_a, leg_acc_a, leg_acc_b, back_acc_a, back_acc_b, back_acc_c, move_acc_f, end
  };
  static const char* DecoSlotName(DECO_SLOT slot);

  // A new description of a saved doll: patterns and threads by part, image names from the catalogue,
  // hit points and accessories; unnamed and unlocked.
  static std::shared_ptr<UI_DollMake::DollInfo> Convert_SaveToDollInfo(const SaveManager::SaveDollInfo& save);

  // The full look on a doll view object: a screen view (under a canvas) is rebuilt from its skeleton
  // data first; a world view keeps its skeleton and only takes the new skin.
  static void Set_Doll_withSpine(const UI_DollMake::DollInfo& info, engine::GameObject* view);
  static void Set_Doll_withSpine(const SaveManager::SaveDollInfo& save, engine::GameObject* view);
  // A plain doll from pattern names ("paper_head_3"...) with their colour texts (no marks, no
  // accessories); no colours take each pattern's own tint from the catalogue.
  static void Set_Doll_withSpine(const std::vector<std::string>& imageNames, const std::vector<std::string>& codes,
                                 engine::GameObject* view);

  // One accessory into slot type (the Japanese variant when there is one; moving accessories play on
  // the child "Move_F").
  static void Change_Parts(engine::GameObject* view, const std::string& type, const std::string& attachName, int itemCode,
                           const UI_DollMake::DollInfo& info);
  // Tints the attachment type + "_back" of its own slot; nothing when it is missing.
  static void Change_AttachmentColor(engine::GameObject* view, const std::string& type, engine::Color colour);
  // Moves bone onto the reference bone boneNum (position, scale and, but for the neck, rotation).
  static void Set_BonePos(engine::GameObject* view, const std::string& bone, const std::string& boneNum);
  // Hit points 0 or more show "Doll_Special", 0 to 24 also "Doll_Repair"; negative ones nothing.
  static void Set_Attachment_Spec(engine::GameObject* view, int hp);
  // Hides the parent's child "Move_F" when it has one.
  static void Disable_Move_F(engine::GameObject* parent);
  // Starts the release of unused assets on the scene's DollObject.
  static void UnloadAsset_Destroy();

  // The skeleton a doll view object draws with: its own, or one made on its child "DollSkeleton" on
  // first use (screen or world by the view's kind); none for no view.
  static engine::SkeletonInstance* View(engine::GameObject* view);
  // The species field of an image name ("paper_head_3" gives "3"); empty when it has fewer fields.
  static std::string Species(const std::string& imageName);
};

}  // namespace game
