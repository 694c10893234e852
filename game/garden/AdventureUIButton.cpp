/*
 * Builds the garden's adventure button and handles its press and release. Layout nests the badge
 * under the button with a fixed child name, and the later calls find it again by that name instead
 * of keeping a pointer. Pressing swaps the picture and puts the badge out; letting go restores the
 * picture and opens the window, which is looked up through the main screen if none was set.
 */
#include "game/garden/AdventureUIButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {
// Layout creates the badge under this name and Badge searches for it, so both must use the same
// constant.
constexpr const char* kBadgeName = "New";
}  // namespace

AdventureUIButton* AdventureUIButton::Layout(engine::GameObject* parent, const char* name, const std::string& label) {
  using engine::UiBuilder;
  engine::Image* face = UiBuilder::CreateImage(
      parent, name, ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::UIButton, kPicture), {220.0f, 160.0f});
  engine::GameObject* go = face->gameObject();
  engine::Text* text = UiBuilder::CreateText(go, "Text", label, 40, engine::TextAnchor::MiddleCenter, {220.0f, 160.0f});
  text->raycastTarget = false;
  // The badge sits on the button's upper right corner.
  engine::Image* badge = UiBuilder::CreateImage(go, kBadgeName, ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "badge_new"), {44.0f, 44.0f});
  badge->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(badge), {1.0f, 1.0f}, {-10.0f, -10.0f});
  engine::Text* word = UiBuilder::CreateText(badge->gameObject(), "Text", "N", 28, engine::TextAnchor::MiddleCenter, {44.0f, 44.0f});
  word->raycastTarget = false;
  badge->gameObject()->AddComponent<NewIcon>()->IsActive(false);
  return go->AddComponent<AdventureUIButton>();
}

// Without this a cloned button would go on pointing at the window of the object it was copied
// from.
void AdventureUIButton::RemapReferences(const engine::CloneMap& map) { m_AdventureUI = map.Map(m_AdventureUI.get()); }

engine::Image* AdventureUIButton::Picture() const { return gameObject()->GetComponentInChildren<engine::Image>(true); }

// Returns null when the child or its NewIcon is missing, which callers have to allow for.
NewIcon* AdventureUIButton::Badge() const {
  engine::Transform* badge = transform()->Find(kBadgeName);
  return badge ? badge->gameObject()->GetComponent<NewIcon>() : nullptr;
}

void AdventureUIButton::Set_Picture(const char* name) {
  engine::Image* image = Picture();
  if (!image) return;
  image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::UIButton, name);
  // The new picture's own size replaces the size given in Layout, so the two button pictures may
  // differ in size.
  image->SetNativeSize();
}

void AdventureUIButton::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  Set_Picture(kPressedPicture);
  if (NewIcon* badge = Badge()) badge->IsActive(false);
}

void AdventureUIButton::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  Set_Picture(kPicture);
  if (!m_AdventureUI) {
    // The window found here is kept in m_AdventureUI, so later releases skip the lookup. If the
    // main screen is not there yet, the next release tries again.
    if (UI_Main* main = UIManager::instance()->UI_MAIN()) m_AdventureUI = main->m_adventureUI;
  }
  if (!m_AdventureUI) {
    engine::Log::Warning("AdventureUIButton: no adventure window to open");
    return;
  }
  m_AdventureUI->SetActive(true);
}

void AdventureUIButton::TurnOn_New() {
  if (NewIcon* badge = Badge()) badge->IsActive(true);
}

bool AdventureUIButton::IsNew() const {
  NewIcon* badge = Badge();
  return badge && badge->IsActive();
}

}  // namespace game
