// A category tab of the shop lists, the bag, the doll-accessory screen, the mailbox and the option pages:
// shows its key's label and icon, forwards its tap to the screen it lies in and switches its looks.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class StoreManager;

class ButtonCategory : public engine::Cloneable<ButtonCategory> {
 public:
  using OnTap = std::function<void(const std::string& category)>;

  const std::string& CATEGORY() const { return m_category; }
  void SetCategory(const std::string& category) { m_category = category; }
  // The screen that owns the tab row takes the tab's taps (the bag, the doll-accessory screen, the
  // mailbox, the option pages); a tab without an owner forwards its tap to the store's open list.
  void SetOwner(OnTap onTap) { m_onTap = std::move(onTap); }

  void RemapReferences(const engine::CloneMap& map) override;
  // The label of the key at scale 1, the icon "icon_shop_" + key, the selected mark hidden.
  void Start() override;

  // The label of a category key: a text code looked up in the player's language; a key not in the
  // table is shown as it is.
  static std::string TranslateCategory_Kor(const std::string& category);
  // The code the key's label is looked up by; empty for a key not in the table.
  static std::string LabelCode(const std::string& category);
  // The tap in the shop lists, the bag and the doll-accessory screen: the owner's call with
  // "sfx_button2", else the store's category change with "sfx_button1"; then the selected look and the
  // NEW badge off. Without an owner or a store nothing happens at all.
  void ClickCategoryButton();
  // The tap in the mailbox (also run by the mailbox for its first tab): the owner's call, then the
  // selected look; no sound.
  void OnClick_MailCategoryButton();
  void ChangeColor_Select();
  void ChangeColor_Default();

  // The store of the scene when one stands; none, and none made, otherwise.
  static StoreManager* Get_StoreIfAny();

  engine::Ref<engine::Text> m_categoryNameText;
  engine::Ref<engine::Image> m_icon;
  engine::Ref<engine::GameObject> m_select;
  std::string m_category;
  OnTap m_onTap;
  bool m_isSelected = false;
};

}  // namespace game
