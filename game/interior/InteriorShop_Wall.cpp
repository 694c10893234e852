/*
 * Slides the item list panel between three heights. A tap on the arrow button picks the next
 * height from two flags, and the three setters update the flags, the reset button and the arrow
 * before Apply resizes the frame and the list. Heights are worked out from the middle height that
 * InitShop measures once, so repeated changes do not add up.
 */
#include "game/interior/InteriorShop_Wall.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/SoundManager.h"
#include "game/interior/InteriorManager.h"
#include "game/interior/RecycleShopScroll_Interior.h"
#include "game/widgets/RecycleScrollRect.h"

namespace game {

using engine::UiBuilder;

void InteriorShop_Wall::RemapReferences(const engine::CloneMap& map) {
  m_resetButton = map.Map(m_resetButton.get());
  m_itemListObject = map.Map(m_itemListObject.get());
  m_itemList = map.Map(m_itemList.get());
  m_arrowImage = map.Map(m_arrowImage.get());
  m_arrowButton = map.Map(m_arrowButton.get());
}

void InteriorShop_Wall::InitShop() {
  // Measured one time and before the first resize: Apply writes the same sizeDelta, so a second
  // reading would take a raised or folded panel for the middle.
  if (m_init) return;
  m_init = true;
  m_frameHeight = UiBuilder::RectOf(gameObject())->sizeDelta().y;
  if (m_itemListObject) m_listHeight = UiBuilder::RectOf(m_itemListObject.get())->sizeDelta().y;
}

void InteriorShop_Wall::Start() {
  engine::Ref<InteriorShop_Wall> self(this);
  if (auto* button = m_arrowButton ? m_arrowButton->GetComponent<engine::Button>() : nullptr)
    button->onClick.AddListener([self] { if (self) self->OnClick_ArrowButton(); });
}

void InteriorShop_Wall::OnEnable() { InteriorManager::instance()->Set_Deco_Transparent(true); }

void InteriorShop_Wall::OnClick_ArrowButton() {
  SoundManager::instance()->Play_Audio("sfx_button2");
  // Both flags false means the top, which is why the last branch folds the panel down.
  if (m_isDown) Set_DefaultPos();
  else if (m_isMid) Set_Up();
  else Set_Down();
}

void InteriorShop_Wall::Apply(float extra, bool listShown) {
  InitShop();
  UiBuilder::RectOf(gameObject())->setSizeDelta({UiBuilder::RectOf(gameObject())->sizeDelta().x, m_frameHeight + extra});
  if (m_itemListObject) {
    m_itemListObject->SetActive(listShown);
    // A folded list keeps its middle height: with a list of 700 the extra is -770, which would
    // give -70. At the top the same list becomes 700 + 560 = 1260.
    const float height = m_listHeight + (listShown ? extra : 0.0f);
    for (engine::GameObject* go : {m_itemListObject.get(), m_itemList ? m_itemList->gameObject() : nullptr,
                                   m_itemList && m_itemList->m_scrollRect ? m_itemList->m_scrollRect->gameObject() : nullptr}) {
      if (!go) continue;
      engine::RectTransform* rect = UiBuilder::RectOf(go);
      rect->setSizeDelta({rect->sizeDelta().x, height});
    }
  }
  // The list starts again at its top, filled to its new height.
  if (m_itemList && listShown) {
    if (m_itemList->m_scrollRect) m_itemList->m_scrollRect->setVerticalNormalizedPosition(1.0f);
    m_itemList->RefreshSlot();
  }
}

void InteriorShop_Wall::Set_DefaultPos() {
  m_isDown = false;
  m_isMid = true;
  if (m_resetButton) m_resetButton->SetActive(true);
  if (m_arrowImage) m_arrowImage->transform()->setLocalRotationZ(0.0f);
  Apply(0.0f, true);
}

void InteriorShop_Wall::Set_Up() {
  m_isDown = false;
  m_isMid = false;
  // The taller list covers the edit mode's reset button.
  if (m_resetButton) m_resetButton->SetActive(false);
  // Turned half round at the top alone, where the next tap lowers the panel instead of raising it.
  if (m_arrowImage) m_arrowImage->transform()->setLocalRotationZ(180.0f);
  Apply(kRaise, true);
}

void InteriorShop_Wall::Set_Down() {
  m_isDown = true;
  m_isMid = false;
  if (m_resetButton) m_resetButton->SetActive(true);
  if (m_arrowImage) m_arrowImage->transform()->setLocalRotationZ(0.0f);
  // Only the filter row stays: the list folds away and the hall shows whole.
  Apply(-(m_listHeight + 60.0f + 10.0f), false);
}

}  // namespace game
