/*
 * Draws one category tab and passes its tap on. The key set by SetCategory yields the label and
 * the icon in Start, so it has to be set before the first frame. A tap goes to the owner's
 * callback if there is one, else to an active store in the scene, and then the tab takes its
 * selected look. A tab changes its own look alone; setting the other tabs of the row back is not
 * done here.
 */
#include "game/store/ButtonCategory.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/store/ShopTabLabels.h"
#include "game/store/StoreManager.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {
const engine::Color kIconDefault{158.0f / 255.0f, 169.0f / 255.0f, 165.0f / 255.0f, 1.0f};
}  // namespace

void ButtonCategory::RemapReferences(const engine::CloneMap& map) {
  m_categoryNameText = map.Map(m_categoryNameText.get());
  m_icon = map.Map(m_icon.get());
  m_select = map.Map(m_select.get());
}

void ButtonCategory::Start() {
  if (m_categoryNameText) {
    m_categoryNameText->text = TranslateCategory_Kor(m_category);
    m_categoryNameText->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  }
  if (m_icon) m_icon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_shop_" + m_category);
  // A tab the list selected before its first frame keeps its mark.
  if (m_select) m_select->SetActive(m_isSelected);
}

std::string ButtonCategory::LabelCode(const std::string& category) { return ShopTabLabels::CategoryCode(category); }

std::string ButtonCategory::TranslateCategory_Kor(const std::string& category) {
  // The key itself is passed along as the fallback label.
  return ShopTabLabels::Label(LabelCode(category), category);
}

StoreManager* ButtonCategory::Get_StoreIfAny() {
  for (engine::GameObject* go : engine::Engine::Get().ObjectsInOrder()) {
    // A store that is hidden or about to be destroyed must not receive the tap.
    if (go->destroyPending() || !go->activeInHierarchy()) continue;
    if (auto* store = go->GetComponent<StoreManager>()) return store;
  }
  return nullptr;
}

void ButtonCategory::ClickCategoryButton() {
  const char* sound = "sfx_button2";
  if (m_onTap) {
    m_onTap(m_category);
  } else if (StoreManager* store = Get_StoreIfAny()) {
    store->ChangeCategory(m_category);
    sound = "sfx_button1";
  } else {
    // Leaving here keeps the tab's look and badge unchanged when nobody took the tap.
    return;
  }
  ChangeColor_Select();
  // The search includes hidden children, so a badge that is already off is found as well.
  if (auto* badge = gameObject()->GetComponentInChildren<NewIcon>(true)) badge->IsActive(false);
  SoundManager::instance()->Play_Audio(sound, false);
}

void ButtonCategory::OnClick_MailCategoryButton() {
  if (m_onTap) m_onTap(m_category);
  ChangeColor_Select();
}

void ButtonCategory::ChangeColor_Select() {
  if (m_categoryNameText) m_categoryNameText->color = Constant::g_colRealWhite;
  if (m_icon) m_icon->color = Constant::g_colYellow;
  if (m_select) m_select->SetActive(true);
  // Kept apart from the mark object, because Start sets the mark from this flag.
  m_isSelected = true;
}

void ButtonCategory::ChangeColor_Default() {
  if (m_categoryNameText) m_categoryNameText->color = Constant::g_colMain;
  if (m_icon) m_icon->color = kIconDefault;
  if (m_select) m_select->SetActive(false);
  m_isSelected = false;
}

}  // namespace game
