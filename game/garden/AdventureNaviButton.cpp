/*
 * Shows whether a page is open and whether its adventure has ended. Init reads the saved record
 * once and takes over the seconds left; from then on Update counts them down by itself without
 * going back to the save. The "new" badge comes on when the time runs out or through TurnOn_New,
 * and goes off when the button is opened or set up again.
 */
#include "game/core/ResourceManager.h"
#include "game/garden/AdventureNaviButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/garden/AdventureRecord.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {

const engine::Color kOpen{0.96f, 0.62f, 0.25f, 1.0f};
const engine::Color kClosed{0.85f, 0.82f, 0.76f, 1.0f};

}  // namespace

AdventureNaviButton* AdventureNaviButton::Layout(engine::GameObject* parent, const std::string& name) {
  engine::Button* button = engine::UiBuilder::CreateButton(parent, name, "", {56.0f, 56.0f});
  engine::GameObject* go = button->gameObject();
  auto* navi = go->AddComponent<AdventureNaviButton>();
  navi->m_image = go->GetComponent<engine::Image>();
  engine::Image* badge = engine::UiBuilder::CreateImage(go, "New", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "badge_new"), {22.0f, 22.0f});
  badge->raycastTarget = false;
  engine::UiBuilder::Place(engine::UiBuilder::RectOf(badge), {1.0f, 1.0f}, {-4.0f, -4.0f});
  navi->m_newIcon = badge->gameObject()->AddComponent<NewIcon>();
  badge->gameObject()->SetActive(false);
  // Needs m_image set above, since it gives the button its closed colour.
  navi->Set_IsOpen(false);
  return navi;
}

void AdventureNaviButton::RemapReferences(const engine::CloneMap& map) {
  m_animator = map.Map(m_animator.get());
  // The badge's component does not travel with a copy: the copy binds its own badge.
  m_newIcon = nullptr;
  m_image = map.Map(m_image.get());
}

// Must run on each copy before its badge can show, because RemapReferences leaves m_newIcon null
// and Set_New then does nothing. With 90 seconds left the countdown starts; with 0 left the badge
// comes on at once and no countdown runs. Without a record both stay off.
void AdventureNaviButton::Init(int index, const std::string& code) {
  if (!m_newIcon) {
    if (engine::Transform* badge = transform()->Find("New")) {
      m_newIcon = badge->gameObject()->GetComponent<NewIcon>();
      if (!m_newIcon) m_newIcon = badge->gameObject()->AddComponent<NewIcon>();
    }
  }
  Set_New(false);
  m_adventure = false;
  if (AdventureRecord::Read(code)) {
    m_currentTime = AdventureRecord::Remaining(code);
    m_adventure = true;
    if (m_currentTime <= 0.0f) {
      Set_New(true);
      m_adventure = false;
    }
  }
  m_index = index;
  m_code = code;
}

void AdventureNaviButton::Update() {
  if (!m_adventure) return;
  // The frame that uses up the time only subtracts; the badge comes on in the next one. With 0.01
  // left and a frame of 0.02, the time goes to -0.01 and the next Update marks the button, once,
  // as m_adventure is cleared.
  if (m_currentTime > 0.0f) {
    m_currentTime -= engine::Time::deltaTime();
    return;
  }
  m_adventure = false;
  Set_New(true);
}

void AdventureNaviButton::Open() {
  Set_New(false);
  Set_IsOpen(true);
}

void AdventureNaviButton::Set_Close() { Set_IsOpen(false); }

void AdventureNaviButton::TurnOn_New() { Set_New(true); }

bool AdventureNaviButton::IsNew() const { return m_newIcon && m_newIcon->IsActive(); }

void AdventureNaviButton::Set_IsOpen(bool open) {
  m_isOpen = open;
  // Looked up at each change, so a null result is normal for a button without an animator.
  m_animator = GetComponent<engine::Animator>();
  if (m_animator) m_animator->SetBool("isOpen", open);
  // Without an animation the open button is told by its colour.
  if (m_image) m_image->color = open ? kOpen : kClosed;
}

void AdventureNaviButton::Set_New(bool on) {
  if (m_newIcon) m_newIcon->IsActive(on);
}

}  // namespace game
