/*
 * Shows one on/off setting and flips it on a click. The saved text under Name(m_type) is the only
 * state: enabling reads it into the label and the image, and a click reads it again, writes the
 * opposite and draws that.
 */
#include "game/mainscreen/UI_Option_PushAlam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/SaveManager.h"

namespace game {

std::string UI_Option_PushAlam::Name(TYPE type) { return type == TYPE::Night ? "Night" : "Push"; }

void UI_Option_PushAlam::OnEnable() { Refresh_State(); }

bool UI_Option_PushAlam::Saved_State() const { return SaveManager::instance()->Get_GeneralInfo(Name(m_type)) == "True"; }

void UI_Option_PushAlam::Refresh_State() { Set_State(Saved_State()); }

void UI_Option_PushAlam::Set_State(bool isActive) {
  if (engine::Transform* child = transform()->Find("OnOff")) {
    if (auto* text = child->gameObject()->GetComponentInChildren<engine::Text>(true)) text->text = isActive ? "ON" : "OFF";
  }
  if (auto* image = GetComponent<engine::Image>()) image->color = engine::Color{1.0f, 1.0f, 1.0f, isActive ? 1.0f : 0.5f};
}

void UI_Option_PushAlam::OnClick_Alam() {
  SaveManager* save = SaveManager::instance();
  const std::string key = Name(m_type);
  const std::string saved = save->Get_GeneralInfo(key);
  // With "False" saved a click gives on, with "True" it gives off.
  const bool on = saved.empty() ? true : saved != "True";
  save->Save_GeneralInfo(key, on ? "True" : "False");
  Set_State(on);
}

}  // namespace game
