// Stand-in until the category tabs are built; then rewritten: a sub-category tab of the shop lists, the bag,
// the doll-accessory screen and the interior shops.
// Until then: the tab's keys and the tap forwarded to the screen that made it.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class ButtonSubCategory : public engine::Cloneable<ButtonSubCategory> {
 public:
  using OnTap = std::function<void(const std::string& category, const std::string& subCategory)>;

  void SetSubCategory(const std::string& category, const std::string& subCategory) {
    m_category = category;
    m_subCategory = subCategory;
  }
  // The screen that owns the tab row takes the tab's taps; a tab without an owner forwards its tap to the
  // store's open list.
  void SetOwner(OnTap onTap) { m_onTap = std::move(onTap); }

  static std::string TranslateCategory_Kor(const std::string& category) { return category; }
  void ClickSubCategoryButton() {
    if (m_onTap) m_onTap(m_category, m_subCategory);
  }
  void ChangeColor_Select() {}
  void ChangeColor_Default() {}
  void ChangeColor_Select_Interior() {}
  void ChangeColor_Default_Interior() {}

  std::string m_category;
  std::string m_subCategory;
  OnTap m_onTap;
};

}  // namespace game
