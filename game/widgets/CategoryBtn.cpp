/*
 * Wires a category tab made from a template. Initialize stores the callback and its two strings,
 * and later each tap goes through OnClick, which reports them and colours the icon; turning the
 * other tabs grey is left to the caller.
 */
#include "game/widgets/CategoryBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"

namespace game {

void CategoryBtn::RemapReferences(const engine::CloneMap& map) { m_image = map.Map(m_image.get()); }

void CategoryBtn::Initialize(const std::string& _subCategory, const std::string& _subInfo, const std::string& _imageName,
                             Func _func) {
  m_subCategory = _subCategory;
  m_subInfo = _subInfo;
  m_func = std::move(_func);
  if (m_image) m_image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, _imageName);
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([this] { OnClick(); });
  UnSelect_Button();
}

void CategoryBtn::OnClick() {
  // The callback runs before the highlight, so one that greys all tabs, this one included, still
  // leaves the tapped tab lit.
  if (m_func) m_func(m_subCategory, m_subInfo);
  Select_Button();
}

void CategoryBtn::Select_Button() {
  if (m_image) m_image->color = Constant::g_colMain;
}

void CategoryBtn::UnSelect_Button() {
  if (m_image) m_image->color = Constant::g_colGrey;
}

}  // namespace game
