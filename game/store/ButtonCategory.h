// Stand-in until the category tabs are built; then rewritten: a category tab of the shop lists, the bag,
// the mailbox and the option pages.
// Until then: the tab's key and the tap forwarded to the screen that made it.
#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class ButtonCategory : public engine::Cloneable<ButtonCategory> {
 public:
  using OnTap = std::function<void(const std::string& category)>;

  const std::string& CATEGORY() const { return m_category; }
  void SetCategory(const std::string& category) { m_category = category; }
  // The screen that owns the tab row takes the tab's taps (the bag, the mailbox, the option pages); a tab
  // without an owner forwards its tap to the store's open list.
  void SetOwner(OnTap onTap) { m_onTap = std::move(onTap); }

  // The label of a category key; a key not in the table is shown as it is.
  static std::string TranslateCategory_Kor(const std::string& category) { return category; }
  // The tap in the shop lists, the bag and the doll-accessory screen.
  void ClickCategoryButton() {
    if (m_onTap) m_onTap(m_category);
  }
  // The tap in the mailbox; the mailbox also runs it for its first tab when it opens.
  void OnClick_MailCategoryButton() {
    if (m_onTap) m_onTap(m_category);
  }
  void ChangeColor_Select() {}
  void ChangeColor_Default() {}

  std::string m_category;
  OnTap m_onTap;
};

}  // namespace game
