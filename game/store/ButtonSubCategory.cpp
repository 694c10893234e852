/*
 * Turns a stored pair of category keys into a tab's label and tap. The label is written once, in
 * Start, so SetSubCategory has to run before that. A tap prefers the owner's callback and falls
 * back to the store, and the colour methods touch nothing but the label.
 */
#include "game/store/ButtonSubCategory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/store/ButtonCategory.h"
#include "game/store/ShopTabLabels.h"
#include "game/store/StoreManager.h"
#include "game/widgets/NewIcon.h"

namespace game {

void ButtonSubCategory::RemapReferences(const engine::CloneMap& map) {
  // Leads the clone to its own copy of the label; otherwise it would go on changing the template's
  // text.
  m_categoryNameText = map.Map(m_categoryNameText.get());
}

void ButtonSubCategory::Start() {
  if (!m_categoryNameText) return;
  m_categoryNameText->text = TranslateCategory_Kor(m_subCategory);
  m_categoryNameText->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
}

std::string ButtonSubCategory::LabelCode(const std::string& category) {
  return ShopTabLabels::SubCategoryCode(category);
}

std::string ButtonSubCategory::TranslateCategory_Kor(const std::string& category) {
  return ShopTabLabels::Label(LabelCode(category), category);
}

void ButtonSubCategory::ClickSubCategoryButton() {
  if (m_onTap) {
    m_onTap(m_category, m_subCategory);
  } else if (StoreManager* store = ButtonCategory::Get_StoreIfAny()) {
    store->ChangeSubCategory(m_category, m_subCategory);
  } else {
    return;
  }
  if (auto* badge = gameObject()->GetComponentInChildren<NewIcon>(true)) badge->IsActive(false);
  SoundManager::instance()->Play_Audio("sfx_button2", false);
  // m_keepsNewItems counts only together with an owner: a tab that forwards to the store clears
  // the marks whatever the flag says.
  if (!m_onTap || !m_keepsNewItems) UIManager::instance()->Clear_GetItemCodeList(m_subCategory);
}

void ButtonSubCategory::ChangeColor_Select() {
  if (m_categoryNameText) m_categoryNameText->color = Constant::g_colDarkMain;
}

void ButtonSubCategory::ChangeColor_Default() {
  if (m_categoryNameText) m_categoryNameText->color = Constant::g_colGrey;
}

void ButtonSubCategory::ChangeColor_Select_Interior() {
  if (m_categoryNameText) m_categoryNameText->color = Constant::g_colRealWhite;
}

// The same grey as ChangeColor_Default; the interior look differs in its selected colour alone.
void ButtonSubCategory::ChangeColor_Default_Interior() {
  if (m_categoryNameText) m_categoryNameText->color = Constant::g_colGrey;
}

}  // namespace game
