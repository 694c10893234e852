/*
 * Builds the doll-accessory shop screen in code and connects it to UI_DollAccShop. Build makes an
 * inactive root with a dim layer and a card, puts the screen component on the root, then fills the
 * card from top to bottom and stores the widgets the screen works with in its fields. The percent
 * page and the howto page are added last and start hidden. Click handlers hold an engine::Ref and
 * test it before use, so they do nothing once their target is gone.
 */
#include "game/core/ResourceManager.h"
#include "game/store/DollAccShopLayout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/popup/PopupManager.h"
#include "game/store/UI_DollAccShop.h"
#include "game/store/UI_DollAccShop_Percent.h"
#include "game/store/UI_DollAcc_Category.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/CloseButton.h"
#include "game/widgets/NewIcon.h"
#include "game/widgets/HowtoButton.h"

namespace game {

namespace {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

const Color kCard{1.0f, 0.97f, 0.92f, 1.0f};
const Color kInk{0.2f, 0.15f, 0.1f, 1.0f};
const Color kTab{0.93f, 0.87f, 0.78f, 1.0f};
const Color kTabSelected{0.95f, 0.66f, 0.45f, 1.0f};

// The text is fetched at the time of the call, so a label built from it keeps that wording until
// something sets it again.
std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

engine::Text* Label(GameObject* parent, const char* name, const std::string& text, int size, Vector2 box, Vector2 at,
                    engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
  engine::Text* t = UiBuilder::CreateText(parent, name, text, size, anchor, box);
  t->color = kInk;
  // Labels take no pointer hits, so one lying over a button does not swallow its clicks.
  t->raycastTarget = false;
  t->transform()->setLocalPosition({at.x, at.y, 0.0f});
  return t;
}

engine::Button* Button(GameObject* parent, const char* name, const std::string& label, Vector2 size, Vector2 at) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, label, size);
  if (auto* image = button->GetComponent<engine::Image>()) image->color = kTab;
  if (auto* text = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
    text->color = kInk;
    text->fontSize = 30;
  }
  button->transform()->setLocalPosition({at.x, at.y, 0.0f});
  return button;
}

// Returns the page hidden; whoever holds the pointer switches it on, and its own close button only
// switches it off again.
GameObject* Howto(GameObject* root) {
  engine::Image* page = UiBuilder::CreatePanel(root, "Howto", {900.0f, 700.0f}, Color{1.0f, 1.0f, 0.97f, 1.0f});
  GameObject* go = page->gameObject();
  Label(go, "Title", Word("dolldraw_howto_title"), 44, {780.0f, 80.0f}, {0.0f, 280.0f});
  // Measured from the page's centre, this box runs from 210 down to -310, which leaves 30 units
  // below the title's lower edge at 240. The text starts at the upper left, so a long one grows
  // downwards.
  Label(go, "Context", Word("dolldraw_howto_text"), 32, {800.0f, 520.0f}, {0.0f, -50.0f}, engine::TextAnchor::UpperLeft);
  engine::Button* close = Button(go, "Close", "X", {90.0f, 90.0f}, {390.0f, 290.0f});
  CloseButton::Restyle(close);
  engine::Ref<GameObject> self(go);
  close->onClick.AddListener([self]() { if (self) self->SetActive(false); });
  go->SetActive(false);
  return go;
}

UI_DollAccShop_Percent* PercentPage(GameObject* root) {
  engine::Image* page = UiBuilder::CreatePanel(root, "PercentPage", {900.0f, 1200.0f}, Color{1.0f, 1.0f, 0.97f, 1.0f});
  GameObject* go = page->gameObject();
  auto* percent = go->AddComponent<UI_DollAccShop_Percent>();
  percent->m_titleText = Label(go, "Title", Word("dolldraw_percent_title"), 44, {700.0f, 80.0f}, {0.0f, 540.0f});
  percent->m_contextText = Label(go, "Context", "", 34, {700.0f, 60.0f}, {0.0f, 470.0f});
  engine::Button* close = Button(go, "Close", "X", {90.0f, 90.0f}, {390.0f, 540.0f});
  CloseButton::Restyle(close);
  engine::Ref<GameObject> self(go);
  close->onClick.AddListener([self]() { if (self) self->SetActive(false); });

  // The lines stand one under the other from the top of this box.
  engine::RectTransform* lines = UiBuilder::CreateRect(go, "Lines", {700.0f, 960.0f});
  // A height of 960 centred at -60 puts the top at 420, just under the context line that ends at
  // 440, and the bottom at -540, inside the page's edge at -600.
  lines->setLocalPosition({0.0f, -60.0f, 0.0f});
  percent->m_textRoot = lines->gameObject();

  // The model for the chance lines, kept inactive so that it never shows as an empty line itself.
  // It belongs to the page and not to the Lines box, which therefore starts without children. At
  // 30 units each, 32 lines would fill the box.
  engine::Text* line = Label(go, "Line", "", 22, {650.0f, 30.0f}, {0.0f, 0.0f}, engine::TextAnchor::MiddleLeft);
  line->gameObject()->SetActive(false);
  percent->m_textObject = line->gameObject();
  go->SetActive(false);
  return percent;
}

}  // namespace

UI_DollAccShop* DollAccShopLayout::Build(GameObject* parent) {
  engine::RectTransform* rootRect = UiBuilder::CreateRect(parent, "DollDecoShop", {1080.0f, 1920.0f});
  UiBuilder::Fill(rootRect);
  GameObject* root = rootRect->gameObject();
  // Switched off before anything is attached, so the half-built screen is not shown. It is
  // returned inactive, and opening it is left to the caller.
  root->SetActive(false);
  // Made before the card so that, as the earlier sibling, it lies beneath it.
  engine::Image* dim = UiBuilder::CreatePanel(root, "Dim", {1080.0f, 1920.0f}, Color{0.0f, 0.0f, 0.0f, 0.55f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  engine::Image* cardImage = UiBuilder::CreatePanel(root, "Card", {1000.0f, 1500.0f}, kCard);
  cardImage->transform()->setLocalPosition({0.0f, -80.0f, 0.0f});
  GameObject* card = cardImage->gameObject();

  auto* screen = root->AddComponent<UI_DollAccShop>();
  engine::Ref<UI_DollAccShop> self(screen);
  // Turns a member function of the screen into a click handler. Both the Ref and the member
  // pointer are captured by value, because the handlers outlive this function and its locals.
  auto on = [self](void (UI_DollAccShop::*call)()) {
    return [self, call]() { if (self) (self.get()->*call)(); };
  };

  screen->m_titleText = Label(card, "Title", "", 50, {640.0f, 90.0f}, {0.0f, 680.0f});
  screen->m_titleText->bold = true;
  engine::Button* back = Button(card, "BtnBack", "X", {90.0f, 90.0f}, {430.0f, 680.0f});
  CloseButton::Restyle(back);
  back->onClick.AddListener(on(&UI_DollAccShop::OnClick_Back));
  engine::Button* info = Button(card, "BtnInfo", "?", {90.0f, 90.0f}, {-430.0f, 680.0f});
  HowtoButton::Restyle(info);
  info->onClick.AddListener(on(&UI_DollAccShop::OnClick_Info));

  // The category buttons: the chosen one shows its "select" frame, the others their "right box".
  GameObject* row = UiBuilder::CreateRect(card, "Categories", {960.0f, 100.0f})->gameObject();
  row->transform()->setLocalPosition({0.0f, 560.0f, 0.0f});
  // The order must follow the TYPE values: the same index picks the label, the type and the slot
  // in m_categoryButtons.
  const char* labels[UI_DollAccShop::kTypeCount] = {"system_0136", "system_0366", "system_0367", "system_0368"};
  for (int i = 0; i < UI_DollAccShop::kTypeCount; ++i) {
    const auto type = static_cast<UI_DollAccShop::TYPE>(i);
    engine::Button* button = UiBuilder::CreateButton(row, "Category_" + UI_DollAccShop::Name(type), "", {220.0f, 96.0f});
    // The steps of 230 give -345, -115, 115 and 345, so the 220 wide buttons stand 10 apart and
    // centred in the row.
    button->transform()->setLocalPosition({-345.0f + 230.0f * static_cast<float>(i), 0.0f, 0.0f});
    auto* image = button->GetComponent<engine::Image>();
    image->color = kTab;
    // Both frames cover the whole button, so they must let pointer hits through or the button
    // below would get no clicks.
    engine::Image* select = UiBuilder::CreatePanel(button->gameObject(), "Select", {220.0f, 96.0f}, kTabSelected);
    select->raycastTarget = false;
    engine::Image* right = UiBuilder::CreatePanel(button->gameObject(), "RightBox", {220.0f, 96.0f}, kTab);
    right->raycastTarget = false;
    // Relies on CreateButton making a Text child even for an empty label.
    engine::Text* text = button->gameObject()->GetComponentInChildren<engine::Text>(true);
    text->color = kInk;
    text->fontSize = 32;
    // The text was created along with the button, before the two frames, and would be hidden under
    // them if it were not moved to the end.
    text->transform()->SetAsLastSibling();
    auto* category = button->gameObject()->AddComponent<UI_DollAcc_Category>();
    category->m_type = type;
    category->m_select = select->gameObject();
    category->m_rightBox = right->gameObject();
    category->m_text = text;
    // Stores the text code, not the looked-up words, while the button itself is built with an
    // empty label.
    category->m_code = labels[i];
    // These clicks go to the category component and not to the screen, so they need a Ref of their
    // own instead of the helper above.
    engine::Ref<UI_DollAcc_Category> ref(category);
    button->onClick.AddListener([ref]() { if (ref) ref->OnClick(); });
    screen->m_categoryButtons[static_cast<size_t>(i)] = category;
  }

  Button(card, "BtnLeft", "<", {90.0f, 160.0f}, {-430.0f, 230.0f})->onClick.AddListener(on(&UI_DollAccShop::OnClick_Left));
  Button(card, "BtnRight", ">", {90.0f, 160.0f}, {430.0f, 230.0f})->onClick.AddListener(on(&UI_DollAccShop::OnClick_Right));
  engine::Image* picture = UiBuilder::CreateImage(card, "ItemImage", Color{1.0f, 1.0f, 1.0f, 1.0f}, {360.0f, 360.0f});
  picture->raycastTarget = false;
  picture->transform()->setLocalPosition({0.0f, 270.0f, 0.0f});
  screen->m_itemImage = picture;
  screen->m_nameText = Label(card, "Name", "", 44, {800.0f, 70.0f}, {0.0f, 30.0f});
  screen->m_contextText = Label(card, "Context", "", 32, {820.0f, 170.0f}, {0.0f, -90.0f});

  engine::Image* priceIcon = UiBuilder::CreateImage(card, "PriceIcon", Color{1.0f, 1.0f, 1.0f, 1.0f}, {60.0f, 60.0f});
  priceIcon->raycastTarget = false;
  priceIcon->transform()->setLocalPosition({-110.0f, -220.0f, 0.0f});
  screen->m_priceIcon = priceIcon;
  // Aligned left so that the amount starts at the same distance from the icon however many digits
  // it has: the icon ends at -80 and this box begins at -50.
  screen->m_costText = Label(card, "Cost", "", 40, {260.0f, 70.0f}, {80.0f, -220.0f}, engine::TextAnchor::MiddleLeft);

  // Comes from ButtonPopup's own layout, so it does not get the tab colour and font size that the
  // local Button helper sets.
  ButtonPopup* buy = ButtonPopup::Layout(card, "BtnBuy", {360.0f, 130.0f});
  buy->transform()->setLocalPosition({0.0f, -340.0f, 0.0f});
  buy->onClick.AddListener(on(&UI_DollAccShop::OnClick_Buy));
  screen->m_buyButton = buy;

  Button(card, "BtnPercent", Word("dolldraw_percent_button"), {280.0f, 90.0f}, {-310.0f, -520.0f})
      ->onClick.AddListener(on(&UI_DollAccShop::OnClick_Percent));
  engine::Button* mileage = Button(card, "BtnMileage", "", {300.0f, 90.0f}, {0.0f, -520.0f});
  mileage->onClick.AddListener(on(&UI_DollAccShop::OnClick_MileageShop));
  // The label is built empty and its Text handed to the screen. The size of 26 replaces the 30 set
  // by the helper.
  screen->m_mileageShopText = mileage->gameObject()->GetComponentInChildren<engine::Text>(true);
  screen->m_mileageShopText->fontSize = 26;
  engine::Button* deco = Button(card, "BtnGotoDeco", Word("dolldraw_goto_deco"), {280.0f, 90.0f}, {310.0f, -520.0f});
  deco->onClick.AddListener(on(&UI_DollAccShop::OnClick_GotoDeco));
  engine::Image* mark = UiBuilder::CreateImage(deco->gameObject(), "NewIcon", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "badge_new"), {26.0f, 26.0f});
  mark->raycastTarget = false;
  // Anchored to the button's upper right corner and moved 14 units inwards on both axes.
  UiBuilder::Place(UiBuilder::RectOf(mark), {1.0f, 1.0f}, {-14.0f, -14.0f});
  screen->m_gotoDollAccNewIcon = mark->gameObject()->AddComponent<NewIcon>();
  // Starts without the mark, so it appears only after something switches it on.
  screen->m_gotoDollAccNewIcon->IsActive(false);

  // Both pages are added after the rest of the card so that they cover it when shown; the howto
  // page, being last, also lies over the percent page.
  screen->m_percentPage = PercentPage(card);
  screen->m_howto = Howto(card);
  return screen;
}

}  // namespace game
