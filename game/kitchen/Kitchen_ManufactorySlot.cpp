/*
 * Runs one layer of the cup: a picture strip that grows from nothing to the layer's height, after
 * which the material's name appears. Set_Height gives the layer its size and marks it usable;
 * Set_Menu puts in a material and starts the pour, which Update carries on frame by frame and
 * ends. A layer that is hidden at that moment skips the pour and takes its end state at once.
 * Reset_Slot empties the layer and withdraws the mark, so OnEnable redraws nothing until
 * Set_Height is called again.
 */
#include "game/kitchen/Kitchen_ManufactorySlot.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "game/core/TimeManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"

namespace game {

void Kitchen_ManufactorySlot::RemapReferences(const engine::CloneMap& map) {
  m_imgMaterial = map.Map(m_imgMaterial.get());
  m_text = map.Map(m_text.get());
  // A clone must not keep the original's rectangle, so the pointer is cleared and looked up again
  // by OnEnable or Set_Height.
  m_rectTrans = nullptr;
}

void Kitchen_ManufactorySlot::OnEnable() {
  if (!m_rectTrans) m_rectTrans = gameObject()->GetComponent<engine::RectTransform>();
  if (m_iItemCode && *m_iItemCode != 0 && m_canSet && !m_isPouring) {
    SetPictureHeight(m_fMatHeight);
    ShowName();
  }
}

engine::SpritePtr Kitchen_ManufactorySlot::Get_Sprite() const { return m_imgMaterial ? m_imgMaterial->sprite : nullptr; }

std::string Kitchen_ManufactorySlot::SUBCATEGORY() const {
  if (!m_iItemCode) return {};
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(*m_iItemCode);
  return info ? info->m_strSubInfo : std::string();
}

void Kitchen_ManufactorySlot::SetPictureHeight(float h) {
  if (!m_imgMaterial) return;
  auto* rt = static_cast<engine::RectTransform*>(m_imgMaterial->transform());
  rt->setSizeDelta({rt->sizeDelta().x, h});
}

void Kitchen_ManufactorySlot::ShowName() {
  if (!m_text) return;
  ItemManager::ItemInfo* info = m_iItemCode ? ItemManager::instance()->Get_ItemInfo(*m_iItemCode) : nullptr;
  m_text->text = info ? info->m_strKorName : std::string();
  m_text->gameObject()->SetActive(info != nullptr);
}

bool Kitchen_ManufactorySlot::Set_Menu(int itemCode, engine::SpritePtr picture, engine::Color tint) {
  m_iItemCode = itemCode;
  if (m_imgMaterial) {
    m_imgMaterial->sprite = std::move(picture);
    m_imgMaterial->color = tint;
    SetPictureHeight(0.0f);
    m_imgMaterial->gameObject()->SetActive(true);
  }
  m_fFillUpTick = 0.0f;
  m_isPouring = gameObject()->activeInHierarchy();
  if (!m_isPouring) {
    SetPictureHeight(m_fMatHeight);
    ShowName();
  }
  return true;
}

void Kitchen_ManufactorySlot::Update() {
  if (!m_isPouring) return;
  if (m_fFillUpTick < m_fFillUpTime && m_imgMaterial &&
      static_cast<engine::RectTransform*>(m_imgMaterial->transform())->sizeDelta().y < m_fMatHeight) {
    m_fFillUpTick += TimeManager::instance()->DELTA_TIME();
    // The sine is scaled by 1.25, so full height comes where it reaches 0.8, at about 0.59 seconds
    // and ahead of the 0.8 second limit. The last step may overshoot a little; the next frame sets
    // the exact height.
    SetPictureHeight(std::sin(m_fFillUpTick * std::numbers::pi_v<float> / 2.0f) * m_fMatHeight * 1.25f);
    return;
  }
  m_isPouring = false;
  SetPictureHeight(m_fMatHeight);
  ShowName();
}

bool Kitchen_ManufactorySlot::Set_Height(float height) {
  if (!m_rectTrans) m_rectTrans = gameObject()->GetComponent<engine::RectTransform>();
  if (m_rectTrans) m_rectTrans->setSizeDelta({m_rectTrans->sizeDelta().x, height});
  m_canSet = true;
  m_fMatHeight = height + m_fMataterialAdd;
  // A running pour needs no help here, since Update reads the new height each frame.
  if (m_iItemCode && !m_isPouring) SetPictureHeight(m_fMatHeight);
  return true;
}

void Kitchen_ManufactorySlot::Reset_Slot() {
  m_iItemCode.reset();
  m_isPouring = false;
  if (m_imgMaterial) {
    m_imgMaterial->sprite = ResourceManager::instance()->NONE();
    m_imgMaterial->color = engine::Color::white();
  }
  m_canSet = false;
  if (m_text) m_text->gameObject()->SetActive(false);
}

}  // namespace game
