// A sub-category tab of the shop lists, the bag, the doll-accessory screen and the interior shops: shows
// its key's label, forwards its tap to the screen it lies in and switches its looks.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace game {

class ButtonSubCategory : public engine::Cloneable<ButtonSubCategory> {
 public:
  using OnTap = std::function<void(const std::string& category, const std::string& subCategory)>;

  void SetSubCategory(const std::string& category, const std::string& subCategory) {
    m_category = category;
    m_subCategory = subCategory;
  }
  // The screen that owns the tab row takes the tab's taps (the bag, the doll-accessory screen, the
  // interior package shop); a tab without an owner forwards its tap to the store's open list.
  // keepsNewItems: the owner's tap leaves the newly obtained items marked (the interior package shop).
  void SetOwner(OnTap onTap, bool keepsNewItems = false) {
    m_onTap = std::move(onTap);
    m_keepsNewItems = keepsNewItems;
  }

  void RemapReferences(const engine::CloneMap& map) override;
  // The label of the key at scale 1.
  void Start() override;

  // The label of a sub-category key: a text code looked up in the player's language; a key not in the
  // table is shown as it is.
  static std::string TranslateCategory_Kor(const std::string& category);
  // The code the key's label is looked up by; empty for a key not in the table.
  static std::string LabelCode(const std::string& category);
  // The owner's call, else the store's sub-category change; the NEW badge off and "sfx_button2"; then
  // the newly obtained items of the sub-category lose their marks (not for an owner that keeps them).
  // Without an owner or a store nothing happens at all.
  void ClickSubCategoryButton();
  void ChangeColor_Select();
  void ChangeColor_Default();
  void ChangeColor_Select_Interior();
  void ChangeColor_Default_Interior();

  engine::Ref<engine::Text> m_categoryNameText;
  std::string m_category;
  std::string m_subCategory;
  OnTap m_onTap;
  bool m_keepsNewItems = false;
};

}  // namespace game
