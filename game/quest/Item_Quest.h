// The small icon of one item of a quest (a reward, a need or a gift): draws any kind of item, or a plain
// icon by name, and for needs marks whether the player holds enough; a tap names the item in a toast.
#pragma once
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "game/core/Item.h"

namespace engine {
class GameObject;
class Image;
class Text;
class SkeletonGraphic;
}  // namespace engine

namespace game {

class Item_Quest : public engine::Cloneable<Item_Quest, Item> {
 public:
  // Which list of a quest the icon shows.
  enum class TYPE { GAIN = 0, NEED = 1, GIVE = 2 };

  static constexpr float kSize = 200.0f;

  // An icon under parent with its children: "Base", "CupLayer"/"Cup", "Sprite", "SpriteIcon", "Spine",
  // "SpineIcon", "Doll", "Ok", "Count" and the tap area "Tap" in front.
  static Item_Quest* Layout(engine::GameObject* parent, const std::string& name, engine::Vector2 size = {kSize, kSize});

  Item_Quest() = default;
  Item_Quest(const Item_Quest& o) = default;
  void RemapReferences(const engine::CloneMap& map) override;

  using Item::Initialize;
  // One row of a quest's list: the item (or icon name), its count (0 for none), the list it belongs to
  // and the quest kind ("" when needs are judged by the stock). False only when a catalogue name does
  // not bind.
  bool Initialize(int itemCode, int count, TYPE type, const std::string& name, const std::string& questKind);
  // The picture alone, without count or mark (a quest entry's first reward).
  bool Initialize_ForDisplay(const std::string& name);
  void Set_RenderType(Render_Type type) override;
  void Make_Doll(int itemCode);
  // Hides an icon bound to no item.
  void Refresh() override;
  void OnClick_Item();
  void Clear_Images();
  bool IsClear() const { return m_isClear; }
  // A set doll: marked "spine", or filed as doll/doll, as the catalogue files its set dolls.
  static bool IsDoll(const ItemManager::ItemInfo& info);

  engine::Ref<engine::GameObject> m_cupLayer;
  engine::Ref<engine::GameObject> m_okIcon;
  engine::Ref<engine::Text> m_textCount;
  engine::Ref<engine::SkeletonGraphic> m_spine;
  engine::Ref<engine::Image> m_spineIcon;
  engine::Ref<engine::Image> m_sprite;
  engine::Ref<engine::Image> m_cupImage;
  engine::Ref<engine::Image> m_spriteIcon;
  engine::Ref<engine::GameObject> m_baseImage;
  engine::Ref<engine::GameObject> m_dollUI;
  engine::Ref<engine::Image> m_buttonImage;
  bool m_isClear = false;
  engine::Ref<engine::GameObject> m_line;

 private:
  // The picture of the bound item by its kind; full says whether the repair doll is shrunk.
  void DrawItem(bool shrinkRepair, bool spineOnlyWhenShown);
  // A name the catalogue does not know: a plain picture of the icon sheet.
  void DrawIconName(const std::string& name);
  void WriteCount(int count);
  void Show(engine::GameObject* go, bool on);
};

}  // namespace game
