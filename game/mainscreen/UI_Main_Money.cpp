#include "game/mainscreen/UI_Main_Money.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TextFormat.h"
#include "game/store/StoreManager.h"

namespace game {

UI_Main_Money* UI_Main_Money::Layout(engine::GameObject* parent) {
  using engine::UiBuilder;
  // Over the shop screens (25), the bag and the book (30), which show the money; under the cut-scenes
  // (35), the first run's login panel (40) and the popups (50), which cover it.
  engine::GameObject* go = UiBuilder::CreateLayer(parent, "UI_Main_Money", 32);
  auto* money = go->AddComponent<UI_Main_Money>();
  // Gold on the left, hearts on the right, each a badge with its amount.
  struct Badge {
    const char* name;
    const char* icon;
    float x;
    engine::Text** text;
  };
  // Side by side at the left: the hall's first ceiling plant hangs right of them, where a counter would
  // cover it and take the press that picks it up while decorating.
  const Badge badges[] = {{"Dollar", "icon_money", 30.0f, &money->m_textDollar},
                          {"Heart", "icon_cash", 360.0f, &money->m_textHeart}};
  for (const Badge& b : badges) {
    // A cream plate with a round well at its left for the icon.
    engine::Image* box = UiBuilder::CreateImage(go, b.name, engine::Resources::GetSprite("UI", "money_plate"), {300.0f, 80.0f});
    box->type = engine::Image::Type::Sliced;
    box->gameObject()->AddComponent<engine::Button>();
    UiBuilder::Place(UiBuilder::RectOf(box), {0.0f, 1.0f}, {b.x, -150.0f});
    engine::Image* icon = UiBuilder::CreateImage(
        box->gameObject(), "Icon", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, b.icon), {60.0f, 60.0f});
    icon->raycastTarget = false;
    UiBuilder::Place(UiBuilder::RectOf(icon), {0.0f, 0.5f}, {10.0f, 0.0f});
    engine::Text* text = UiBuilder::CreateText(box->gameObject(), "Amount", "", 40, engine::TextAnchor::MiddleRight, {210.0f, 70.0f});
    text->color = engine::Color{0.2f, 0.15f, 0.1f, 1.0f};
    text->raycastTarget = false;
    UiBuilder::Place(UiBuilder::RectOf(text), {1.0f, 0.5f}, {-15.0f, 0.0f});
    *b.text = text;
  }
  // Gains float under the counters in a layer of their own: over the main screen's bars (22), under
  // the bag (24), the shops (25) and every other screen that opens over the areas, so a gain never
  // covers a window's title or menu. It is the counters' child, so it hides with them.
  money->m_gainLayer = UiBuilder::CreateLayer(go, "Gains", 23);
  UiBuilder::Fill(UiBuilder::RectOf(money->m_gainLayer));
  // Filled at once: the first drawn frame shows the amounts, never empty boxes.
  money->Refresh();
  return money;
}

std::string UI_Main_Money::DollarText(int hundredths) { return TextFormat::Money(hundredths); }

std::string UI_Main_Money::HeartText(int hearts) { return TextFormat::Hearts(hearts); }

void UI_Main_Money::Start() {
  engine::Ref<UI_Main_Money> self(this);
  for (engine::Text* label : {m_textDollar, m_textHeart}) {
    engine::Transform* box = label ? label->transform()->parent() : nullptr;
    auto* button = box ? box->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (button) button->onClick.AddListener([self] { if (self) self->OnClick(); });
  }
  Refresh();
}

void UI_Main_Money::OnClick() {
  SoundManager::instance()->Play_Audio("sfx_button1");
  StoreManager::instance()->Open_Shop(ItemManager::SHOP_TYPE::currency);
}

void UI_Main_Money::Update() {
  ItemManager* items = ItemManager::instance();
  if (items->Dollar() != m_shownDollar || items->Heart() != m_shownHeart) Refresh();
}

void UI_Main_Money::Refresh() {
  ItemManager* items = ItemManager::instance();
  m_shownDollar = items->Dollar();
  m_shownHeart = items->Heart();
  m_strDollar = DollarText(items->Dollar());
  m_strHeart = HeartText(items->Heart());
  if (m_textDollar) m_textDollar->text = m_strDollar;
  if (m_textHeart) m_textHeart->text = m_strHeart;
}

}  // namespace game
