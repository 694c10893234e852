/*
 * Runs a row of shelf tabs, each drawn as locked, resting or chosen. Init sets whether a tab can
 * be chosen and whether it toggles by itself, and Init_Func gives it an index and the function
 * that a tap calls. OnClick reports the tap, then, for an active plain tab, rests the tabs under
 * the same parent and chooses itself, with Set_ButtonState doing the drawing. Pictures and label
 * are looked up on demand, so a state can be set before Awake has run.
 */
#include "game/widgets/ButtonShelf.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"

namespace game {

using engine::UiBuilder;

namespace {

// The well's warm tones for a tab at rest and one not yet bought; the chosen tab's is the game's green.
constexpr engine::Color kRestingWell{0.70f, 0.53f, 0.38f, 1.0f};
constexpr engine::Color kLockedWell{0.80f, 0.72f, 0.62f, 0.85f};

}  // namespace

ButtonShelf* ButtonShelf::Layout(engine::GameObject* parent, const std::string& name, engine::Vector2 size) {
  engine::Image* body = UiBuilder::CreateImage(parent, name, engine::Color::white(), size);
  engine::GameObject* go = body->gameObject();
  // A rounded well drawn light, so the tab's state colours it, with the tray's number over it; a screen
  // may give its own picture.
  engine::Image* picture = UiBuilder::CreateImage(go, "Image", engine::Resources::GetSprite("UI", "slot_well"), {size.y * 0.6f, size.y * 0.6f});
  picture->type = engine::Image::Type::Sliced;
  picture->raycastTarget = false;
  engine::Image* add = UiBuilder::CreateImage(go, "AddIcon", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_add"), {36.0f, 36.0f});
  add->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(add), {1.0f, 1.0f}, {-24.0f, -24.0f});
  engine::Text* label = UiBuilder::CreateText(go, "Text", "", 36, engine::TextAnchor::MiddleCenter, {size.x, 44.0f});
  label->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(label), {0.5f, 0.0f}, {0.0f, 24.0f});
  auto* tab = go->AddComponent<ButtonShelf>();
  // Tells RemapReferences that the tap listener was bound here, so a clone must be given its own.
  tab->m_isSelfBound = true;
  tab->onClick.AddListener([tab] { tab->OnClick(); });
  return tab;
}

void ButtonShelf::Awake() {
  engine::Button::Awake();
  FindPictures();
  m_text = gameObject()->GetComponentInChildren<engine::Text>(true);
}

void ButtonShelf::FindPictures() {
  // m_sprChoose stands for all three: once it is loaded no lookup is repeated, and while it is
  // empty each call tries again.
  if (!m_sprChoose) {
    ResourceManager* resources = ResourceManager::instance();
    m_sprDisable = resources->Get_Sprite(ResourceManager::ATLAS::UIButton, m_spriteDisable);
    m_sprUnChoose = resources->Get_Sprite(ResourceManager::ATLAS::UIButton, m_spriteUnChoose);
    m_sprChoose = resources->Get_Sprite(ResourceManager::ATLAS::UIButton, m_spriteChoose);
  }
  if (!m_image) m_image = GetComponent<engine::Image>();
  if (m_image) m_image->type = engine::Image::Type::Sliced;  // the tab picture keeps its corners at any width
}

void ButtonShelf::RemapReferences(const engine::CloneMap& map) {
  engine::Button::RemapReferences(map);
  m_text = map.Map(m_text.get());
  m_image = map.Map(m_image.get());
  // The copied listener still taps the original; a copy taps itself.
  if (m_isSelfBound) {
    // Clears every listener on the copy, so one added to the original from outside must be added
    // to the copy again.
    onClick.RemoveAllListeners();
    onClick.AddListener([this] { OnClick(); });
  }
}

engine::Text* ButtonShelf::Label() {
  if (!m_text) m_text = gameObject()->GetComponentInChildren<engine::Text>(true);
  return m_text.get();
}

engine::GameObject* ButtonShelf::Child(const char* name) const {
  engine::Transform* t = transform()->Find(name);
  return t ? t->gameObject() : nullptr;
}

void ButtonShelf::Init(bool isActive, bool isToggle) {
  m_isActive = isActive;
  m_isToggle = isToggle;
  Set_ButtonState(isActive ? MODE::UNCHOOSE : MODE::DISABLE);
}

void ButtonShelf::Init_Func(int _index, Func _func) {
  // Called for its side effect of filling m_text, which is used below.
  Label();
  m_index = _index;
  m_func = std::move(_func);
  if (m_text) m_text->text = std::to_string(_index);
}

void ButtonShelf::Set_Text(const std::string& _index) {
  if (Label()) m_text->text = _index;
}

void ButtonShelf::Set_ButtonState(MODE _mode) {
  m_mode = _mode;
  FindPictures();
  engine::SpritePtr sprite;
  engine::Color picture;
  engine::Color label;
  bool addIcon = false;
  switch (_mode) {
    case MODE::DISABLE:
      // A tab not yet bought: its well a faded wood, so it reads as a drawn tab waiting for its "+".
      sprite = m_sprDisable;
      picture = kLockedWell;
      label = Constant::g_colGrey;
      addIcon = true;
      break;
    case MODE::UNCHOOSE:
      sprite = m_sprUnChoose;
      picture = kRestingWell;
      label = Constant::g_colRealWhite;
      break;
    case MODE::CHOOSE:
      sprite = m_sprChoose;
      picture = Constant::g_colMain;
      label = Constant::g_colRealWhite;
      break;
    default:
      return;  // only the mode is stored
  }
  if (m_image) m_image->sprite = sprite;
  if (engine::GameObject* image = Child("Image")) {
    if (auto* img = image->GetComponent<engine::Image>()) img->color = picture;
  }
  if (Label()) m_text->color = label;
  if (engine::GameObject* add = Child("AddIcon")) add->SetActive(addIcon);
}

// Swaps only the tab's own picture: m_mode, the well, the label and the add icon keep their state,
// so the next toggle tap still goes by the mode stored in Set_ButtonState.
void ButtonShelf::Mode(MODE mode) {
  FindPictures();
  if (!m_image) return;
  switch (mode) {
    case MODE::DISABLE: m_image->sprite = m_sprDisable; break;
    case MODE::UNCHOOSE: m_image->sprite = m_sprUnChoose; break;
    case MODE::CHOOSE: m_image->sprite = m_sprChoose; break;
    default: break;
  }
}

void ButtonShelf::OnClick() {
  // Runs before the active check, so a locked tab reports its taps too. The flags are read
  // afterwards, so a function that calls Init(true, false) on this tab gets it chosen by the same
  // tap.
  if (m_func) m_func(m_index);
  if (!m_isActive) return;
  if (!m_isToggle) {
    engine::Transform* parent = transform()->parent();
    if (parent) {
      // This tab is in the list as well, so it is rested first and chosen last; the order must
      // stay. With plain tabs 1 to 3 and 1 chosen, a tap on 3 rests all three, then chooses 3.
      // Locked and toggle tabs are passed over.
      for (ButtonShelf* tab : parent->gameObject()->GetComponentsInChildren<ButtonShelf>(false)) {
        if (tab->m_isActive && !tab->m_isToggle) tab->Set_ButtonState(MODE::UNCHOOSE);
      }
    }
    if (m_isActive && !m_isToggle) Set_ButtonState(MODE::CHOOSE);
    return;
  }
  // Any mode but CHOOSE turns into CHOOSE, so taps alternate between the two looks.
  Set_ButtonState(m_mode == MODE::CHOOSE ? MODE::UNCHOOSE : MODE::CHOOSE);
}

}  // namespace game
