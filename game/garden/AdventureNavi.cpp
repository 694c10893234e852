/*
 * Keeps the row of adventure buttons in step with a list of codes. Layout makes one hidden
 * template, and Init throws the old buttons away and clones the template once per code, so a
 * button's place in the list is its page index. A tap goes through OnClick to the window, which is
 * asked to scroll to that page; Open_Navi is what marks a button as open.
 */
#include "game/garden/AdventureNavi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/garden/AdventureNaviButton.h"
#include "game/garden/UI_Adventure.h"

namespace game {

AdventureNavi* AdventureNavi::Layout(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* go = engine::UiBuilder::CreateRect(parent, name, {960.0f, 64.0f})->gameObject();
  auto* row = go->AddComponent<engine::HorizontalLayoutGroup>();
  row->spacing = 18.0f;
  row->childAlignment = engine::TextAnchor::MiddleCenter;
  row->childControlWidth = false;
  row->childControlHeight = false;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  auto* navi = go->AddComponent<AdventureNavi>();
  // The template waits outside the row.
  AdventureNaviButton* button = AdventureNaviButton::Layout(parent, name + "Button");
  button->gameObject()->SetActive(false);
  navi->m_naviButton = button->gameObject();
  return navi;
}

void AdventureNavi::Init(const std::vector<std::string>& codes) {
  if (!m_ui) m_ui = GetComponentInParent<UI_Adventure>(true);
  // Runs before the template check, so the old buttons go even when no new ones can be made.
  Clear_ButtonList();
  if (!m_naviButton) return;
  for (size_t i = 0; i < codes.size(); ++i) {
    engine::GameObject* go = engine::GameObject::Instantiate(m_naviButton.get(), transform());
    go->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    go->setName("NaviButton" + std::to_string(i + 1));
    // The template is inactive, so its copy has to be switched on.
    go->SetActive(true);
    auto* button = go->GetComponent<AdventureNaviButton>();
    button->Init(static_cast<int>(i), codes[i]);
    engine::Ref<AdventureNavi> self(this);
    const int index = static_cast<int>(i);
    if (auto* tap = go->GetComponent<engine::Button>()) {
      // The listener holds a handle and tests it at the tap instead of keeping a bare this
      // pointer. The index is copied, because the loop variable is gone by then.
      tap->onClick.AddListener([self, index] {
        if (self) self->OnClick(index);
      });
    }
    m_naviButtonList.emplace_back(button);
  }
}

void AdventureNavi::Close_All() {
  for (auto& button : m_naviButtonList) {
    if (button) button->Set_Close();
  }
}

// Leaves every button closed and opens none itself.
void AdventureNavi::OnClick(int index) {
  Close_All();
  if (!m_ui) m_ui = GetComponentInParent<UI_Adventure>(true);
  if (m_ui) m_ui->Set_ScrollCenter(index);
}

// The others close before the index is checked, so an index out of range, such as -1, leaves the
// whole row closed.
void AdventureNavi::Open_Navi(int index) {
  Close_All();
  if (index >= 0 && index < static_cast<int>(m_naviButtonList.size()) && m_naviButtonList[static_cast<size_t>(index)]) {
    m_naviButtonList[static_cast<size_t>(index)]->Open();
  }
}

void AdventureNavi::On_NewIcon(const std::string& code) {
  for (auto& button : m_naviButtonList) {
    if (button && button->CODE() == code) button->TurnOn_New();
  }
}

void AdventureNavi::Clear_ButtonList() {
  for (auto& button : m_naviButtonList) {
    if (!button) continue;
    engine::GameObject* go = button->gameObject();
    // Hidden first, so the button is out of sight at once, whenever Destroy takes effect.
    go->SetActive(false);
    engine::GameObject::Destroy(go);
  }
  m_naviButtonList.clear();
}

}  // namespace game
