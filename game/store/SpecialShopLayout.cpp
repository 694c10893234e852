/*
 * Builds the special shop screen in one pass: a dimmed backdrop, the window with its title and
 * shopkeeper, the category tabs, the offer cards, the ad gift and the refresh button. Small
 * helpers each make one kind of piece, fill in its component's fields and return it; Build places
 * the pieces and connects them to the SpecialShopUI. Offer cards and tabs are not handed over one
 * by one, but are reached through their row and tab roots. Taps run from button listeners to the
 * card, tab, screen component or StoreManager. Siblings are drawn in creation order, so the order
 * of the calls matters.
 */
#include "engine/resources/Resources.h"
#include "game/store/SpecialShopLayout.h"

#include <memory>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Pictures.h"
#include "game/core/ResourceManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/Button_SpecialStoreItem.h"
#include "game/store/Button_SpecialStoreItem_AD.h"
#include "game/store/SpecialShopUI.h"
#include "game/store/SpecialShop_CategoryButton.h"
#include "game/store/StoreManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {
using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;
using engine::Vector2;
using CATEGORY = SpecialShop_CategoryButton::CATEGORY;

constexpr Color kInk{0.25f, 0.18f, 0.12f, 1.0f};
// A warm paper that stands out on every category colour, the free one's near-white too.
constexpr Color kCard{0.98f, 0.94f, 0.86f, 1.0f};
constexpr Color kCover{0.1f, 0.08f, 0.06f, 0.62f};
// Columns 310 apart leave 20 between cards of 290. A full row runs from -455 to 455, within the
// rows' width of 960.
constexpr Vector2 kCardSize{290.0f, 390.0f};
constexpr float kColumns[3] = {-310.0f, 0.0f, 310.0f};

// Gives a plain string in the language of the moment; a label set from it keeps those words until
// it is set again.
std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

// Starts empty and ignores raycasts, so a label lying on a card or tab does not take its tap.
engine::Text* Label(GameObject* parent, const char* name, int size, Vector2 box, Vector2 anchor, Vector2 offset,
                    TextAnchor align = TextAnchor::MiddleCenter) {
  engine::Text* text = UiBuilder::CreateText(parent, name, "", size, align, box);
  UiBuilder::Place(UiBuilder::RectOf(text), anchor, offset);
  text->color = kInk;
  text->raycastTarget = false;
  return text;
}

// The item picture of a card; the card, not the picture, takes the tap.
Item_UI* CardItem(GameObject* card) {
  Item_UI* item = Item_UI::Layout(card, "Item", {170.0f, 170.0f}, false, true);
  UiBuilder::Place(UiBuilder::RectOf(item), {0.5f, 1.0f}, {0.0f, -36.0f});
  if (auto* own = item->GetComponent<engine::Button>()) own->setEnabled(false);
  if (auto* hit = item->GetComponent<engine::Image>()) hit->raycastTarget = false;
  return item;
}

// The dark cover of a card that can no longer be taken, with its line.
GameObject* Cover(GameObject* card, engine::Text** line) {
  // Must be made last on a card, since it has to be drawn over the picture, price and name. It
  // starts hidden, and the line is always written to the out parameter.
  engine::Image* cover = UiBuilder::CreateImage(card, "SoldOut", kCover, kCardSize);
  FramePicture::Dress(cover, "panel_card", kCover);
  UiBuilder::Fill(UiBuilder::RectOf(cover));
  *line = Label(cover->gameObject(), "Text", 40, {kCardSize.x - 20.0f, 120.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
  (*line)->color = Color::white();
  (*line)->bold = true;
  cover->gameObject()->SetActive(false);
  return cover->gameObject();
}

// A card object with its own tap area; T is the card's component.
template <class T>
T* Card(GameObject* parent, const std::string& name, Vector2 at) {
  engine::Image* body = UiBuilder::CreateImage(parent, name, kCard, kCardSize);
  FramePicture::Dress(body, "panel_card", kCard);
  UiBuilder::Place(UiBuilder::RectOf(body), {0.5f, 0.5f}, at);
  GameObject* go = body->gameObject();
  // The button goes on before T, so it is already there when the card's component is added.
  go->AddComponent<engine::Button>()->targetGraphic = body;
  return go->AddComponent<T>();
}

// The index counts from 0 across both rows while the names count from 1, so index 3, the first
// card of the second row, is "Item4".
Button_SpecialStoreItem* OfferCard(GameObject* row, int index, Vector2 at) {
  auto* card = Card<Button_SpecialStoreItem>(row, "Item" + std::to_string(index + 1), at);
  GameObject* go = card->gameObject();
  card->m_itemUI = CardItem(go);
  // Pictures come at their own size; this keeps the tall ones inside the card.
  card->m_itemUI->transform()->setLocalScale({0.85f, 0.85f, 1.0f});
  card->m_itemCount = Label(go, "Count", 36, {120.0f, 50.0f}, {1.0f, 1.0f}, {-16.0f, -160.0f}, TextAnchor::MiddleRight);
  card->m_itemCount->bold = true;
  card->m_nameText = Label(go, "Name", 30, {kCardSize.x - 20.0f, 80.0f}, {0.5f, 1.0f}, {0.0f, -232.0f});
  engine::Image* icon = UiBuilder::CreateImage(go, "MoneyIcon", Color::white(), {52.0f, 52.0f});
  UiBuilder::Place(UiBuilder::RectOf(icon), {0.0f, 0.0f}, {56.0f, 50.0f});
  icon->raycastTarget = false;
  card->m_moneyTypeImage = icon;
  card->m_moneyText = Label(go, "Price", 36, {180.0f, 56.0f}, {1.0f, 0.0f}, {-20.0f, 50.0f}, TextAnchor::MiddleRight);
  // The price box is 56 high and starts 50 up, so its middle is at 78. The strike covers 77 to 81
  // and crosses the digits; move the two together.
  engine::Image* strike = UiBuilder::CreateImage(go, "Strike", kInk, {150.0f, 4.0f});
  FramePicture::Dress(strike, "line_soft", kInk);
  UiBuilder::Place(UiBuilder::RectOf(strike), {1.0f, 0.0f}, {-15.0f, 77.0f});
  strike->raycastTarget = false;
  card->m_strike = strike->gameObject();
  engine::Text* line = nullptr;
  card->m_soldOut = Cover(go, &line);
  // Kept in a field because the words on an offer's cover are not set here, unlike those of the ad
  // gift.
  card->m_soldOutText = line;
  // An offer card stays hidden until something switches it on, so an unfilled place shows no blank
  // card.
  go->SetActive(false);
  return card;
}

// Unlike an offer card it is left active and has a button of its own besides the card's tap area.
Button_SpecialStoreItem_AD* AdCard(GameObject* panel, Vector2 at) {
  auto* card = Card<Button_SpecialStoreItem_AD>(panel, "ADGift", at);
  GameObject* go = card->gameObject();
  card->m_itemUI = CardItem(go);
  // Smaller than an offer's picture, to leave room for the countdown and the ad button.
  card->m_itemUI->transform()->setLocalScale({0.72f, 0.72f, 1.0f});
  card->m_itemCountText = Label(go, "Count", 36, {160.0f, 50.0f}, {1.0f, 1.0f}, {-16.0f, -150.0f}, TextAnchor::MiddleRight);
  card->m_itemCountText->bold = true;
  // The countdown ends 276 from the top. The ad button's upper edge is at 390 - 22 - 84 = 284,
  // which leaves 8 between them.
  card->m_timeText = Label(go, "Time", 26, {kCardSize.x - 20.0f, 76.0f}, {0.5f, 1.0f}, {0.0f, -200.0f});
  ButtonPopup* button = ButtonPopup::Layout(go, "BtnAD", {270.0f, 84.0f});
  UiBuilder::Place(UiBuilder::RectOf(button), {0.5f, 0.0f}, {0.0f, 22.0f});
  // The ad icon keeps the left end; the label the rest.
  if (button->m_imageIcon) UiBuilder::Place(UiBuilder::RectOf(button->m_imageIcon.get()), {0.0f, 0.5f}, {30.0f, 4.0f});
  if (button->m_text) {
    // Seven Japanese letters fit between the icon (to 80 across) and the right end.
    button->m_text->fontSize = 25;
    // Centred 40 right of the middle of a button 270 wide, the label runs from 135 + 40 - 93 = 82
    // to 268, just past the icon.
    UiBuilder::RectOf(button->m_text.get())->setSizeDelta({186.0f, 50.0f});
    UiBuilder::Place(UiBuilder::RectOf(button->m_text.get()), {0.5f, 0.5f}, {40.0f, 6.0f});
  }
  // The listener holds a Ref and tests it, so a tap that arrives after the card is gone does
  // nothing. The tabs and the refresh button use the same pattern.
  engine::Ref<Button_SpecialStoreItem_AD> slot(card);
  button->onClick.AddListener([slot] { if (slot) slot->OnClick(); });
  card->m_button = button;
  engine::Text* line = nullptr;
  card->m_soldOut = Cover(go, &line);
  // Written once, as this cover has a single message; the card gets no reference to the line.
  line->text = Text("system_0106");
  return card;
}

// The category is stored on the tab and also forms the object's name. The label's words are looked
// up here, while the time text is left empty for later.
SpecialShop_CategoryButton* Tab(GameObject* root, CATEGORY category, const char* nameCode, float x) {
  const Vector2 size{225.0f, 130.0f};
  engine::Image* body = UiBuilder::CreateImage(root, "Tab_" + SpecialShop_CategoryButton::Name(category), kCard, size);
  FramePicture::Dress(body, "tab_on", kCard);
  UiBuilder::Place(UiBuilder::RectOf(body), {0.5f, 0.5f}, {x, 0.0f});
  GameObject* go = body->gameObject();
  auto* button = go->AddComponent<engine::Button>();
  button->targetGraphic = body;
  auto* tab = go->AddComponent<SpecialShop_CategoryButton>();
  tab->m_category = category;
  engine::Text* name = Label(go, "Label", 34, {size.x - 16.0f, 60.0f}, {0.5f, 1.0f}, {0.0f, -14.0f});
  name->text = Text(nameCode);
  name->bold = true;
  // This strip and the grey cover below are not put in any field of the tab, so code that needs
  // them has their child names to go by. Keep "Select" and "Select (2)" as they are.
  engine::Image* select = UiBuilder::CreateImage(go, "Select", Color{0.95f, 0.55f, 0.2f, 1.0f}, {size.x, 10.0f});
  FramePicture::Dress(select, "line_soft", select->color);
  UiBuilder::Place(UiBuilder::RectOf(select), {0.5f, 0.0f}, {0.0f, 5.0f});
  select->raycastTarget = false;
  select->gameObject()->SetActive(false);
  // Made after the label but before the time, badge and lock: it greys the tab and its name, while
  // the later pieces stay bright on top. It takes no raycasts, so a greyed tab can still be
  // tapped.
  engine::Image* cover = UiBuilder::CreateImage(go, "Select (2)", Color{0.2f, 0.2f, 0.2f, 0.35f}, size);
  FramePicture::Dress(cover, "tab_on", cover->color);
  UiBuilder::Fill(UiBuilder::RectOf(cover));
  cover->raycastTarget = false;
  tab->m_timeText = Label(go, "Time", 28, {size.x - 10.0f, 44.0f}, {0.5f, 0.0f}, {0.0f, 22.0f});
  engine::Image* badge = UiBuilder::CreateImage(go, "NewIcon", engine::Resources::GetSprite("UI", "badge_pill"), {76.0f, 40.0f});
  badge->type = engine::Image::Type::Sliced;
  UiBuilder::Place(UiBuilder::RectOf(badge), {1.0f, 1.0f}, {-4.0f, 16.0f});
  badge->raycastTarget = false;
  engine::Text* newText = Label(badge->gameObject(), "Text", 24, {76.0f, 40.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});
  newText->text = "NEW";
  newText->color = Color::white();
  newText->bold = true;
  badge->gameObject()->AddComponent<NewIcon>()->IsActive(false);
  // Only these two categories get a lock. On the free and tea tabs m_lock stays unset, so test it
  // before use.
  if (category == CATEGORY::DOLL || category == CATEGORY::HARVEST) {
    engine::Image* lock =
        UiBuilder::CreateImage(go, "Lock", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_lock"), {36.0f, 44.0f});
    UiBuilder::Place(UiBuilder::RectOf(lock), {0.5f, 0.0f}, {0.0f, 8.0f});
    lock->raycastTarget = false;
    lock->gameObject()->SetActive(false);
    tab->m_lock = lock->gameObject();
  }
  engine::Ref<SpecialShop_CategoryButton> self(tab);
  button->onClick.AddListener([self] { if (self) self->OnClick(); });
  return tab;
}

// The offer rows fold away when a tab is tapped and open again with the offers.
std::shared_ptr<engine::AnimatorController> RowsController() {
  // The "scale" curves squash the rows' height to 0 in 0.15 seconds and bring it back in 0.2,
  // leaving the width alone.
  auto controller = std::make_shared<engine::AnimatorController>("SpecialShopRows");
  controller->AddParameter("isClose", engine::AnimatorParameterType::Bool);
  engine::AnimatorState& idle = controller->AddState("Idle", 1.0f, true);
  idle.curves.push_back({"scale", {{0.0f, {1.0f, 1.0f, 1.0f}}}});
  engine::AnimatorState& close = controller->AddState("Close", 0.15f, false);
  close.curves.push_back({"scale", {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.15f, {1.0f, 0.0f, 1.0f}}}});
  engine::AnimatorState& open = controller->AddState("Open", 0.2f, false);
  open.curves.push_back({"scale", {{0.0f, {1.0f, 0.0f, 1.0f}}, {0.2f, {1.0f, 1.0f, 1.0f}}}});
  controller->SetDefaultState("Idle");
  // The rows rest in Idle until isClose is first set. From then on they swing between Close and
  // Open; nothing leads back to Idle, and Open comes to rest at full size. isClose is a bool, so
  // the rows stay folded until it is cleared.
  controller->AddTransition("Idle", "Close").When(engine::AnimatorConditionMode::If, "isClose");
  controller->AddTransition("Open", "Close").When(engine::AnimatorConditionMode::If, "isClose");
  controller->AddTransition("Close", "Open").When(engine::AnimatorConditionMode::IfNot, "isClose");
  return controller;
}
}  // namespace

// Expects a screen object to build under and adds the SpecialShopUI to that object, not to the
// window. The PopupManager and ResourceManager must be ready, because texts and icons are fetched
// during the call.
SpecialShopUI* SpecialShopLayout::Build(GameObject* screen) {
  engine::Image* dim = UiBuilder::CreateImage(screen, "Dim", Color{0.0f, 0.0f, 0.0f, 0.55f}, {1080.0f, 1920.0f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  // The window's drawn card; each category tints it.
  engine::Image* base = UiBuilder::CreateImage(screen, "Base", Color::white(), {1020.0f, 1640.0f});
  FramePicture::Dress(base, "panel_card");
  // On a screen 1920 high the window runs from 220 to 1860 below the top: its middle is at 960 +
  // 80 and half its height is 820.
  UiBuilder::Place(UiBuilder::RectOf(base), {0.5f, 0.5f}, {0.0f, -80.0f});
  GameObject* panel = base->gameObject();
  auto* ui = screen->AddComponent<SpecialShopUI>();
  ui->m_baseImage = base;

  ui->m_titleText = Label(panel, "Title", 56, {640.0f, 90.0f}, {0.5f, 1.0f}, {0.0f, -40.0f});
  ui->m_titleText->bold = true;
  engine::Button* close = UiBuilder::CreateButton(panel, "BtnClose", Text("button_0017"), {170.0f, 86.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-40.0f, -42.0f});
  // Closing goes through the StoreManager and not through the screen component, so this listener
  // needs no reference to the screen.
  close->onClick.AddListener([] { StoreManager::instance()->Close_SpecialShop(); });

  // The shopkeeper and the line it says.
  engine::Image* keeper = UiBuilder::CreateImage(panel, "Penguin", Color{0.22f, 0.27f, 0.34f, 1.0f}, {130.0f, 130.0f});
  // The dark disc is the stand-by when no picture is found. With a picture the colour must go back
  // to white, since an image's colour tints its sprite.
  keeper->sprite = UiBuilder::PlainDisc();
  if (engine::SpritePtr penguin = Pictures::Find("Figure", "shop_penguin")) {
    keeper->sprite = std::move(penguin);
    keeper->color = Color::white();
  }
  keeper->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(keeper), {0.0f, 1.0f}, {50.0f, -155.0f});
  engine::Image* bubble = UiBuilder::CreateImage(panel, "Bubble", kCard, {780.0f, 140.0f});
  FramePicture::Dress(bubble, "speech_frame");
  UiBuilder::Place(UiBuilder::RectOf(bubble), {0.0f, 1.0f}, {200.0f, -150.0f});
  bubble->raycastTarget = false;
  ui->m_penguinContextText = Label(bubble->gameObject(), "Line", 32, {740.0f, 124.0f}, {0.5f, 0.5f}, {0.0f, 0.0f});

  engine::RectTransform* tabs = UiBuilder::CreateRect(panel, "Packs", {960.0f, 130.0f});
  UiBuilder::Place(tabs, {0.5f, 1.0f}, {0.0f, -310.0f});
  ui->m_packRoot = tabs->gameObject();
  const std::pair<CATEGORY, const char*> tabRows[] = {
      {CATEGORY::FREE, "system_0095"}, {CATEGORY::DOLL, "system_0082"}, {CATEGORY::TEA, "system_0080"}, {CATEGORY::HARVEST, "system_0081"}};
  // Tabs of 225 at steps of 240 leave gaps of 15. The centres fall at -360, -120, 120 and 360, so
  // the row is centred; the table's order is the order from left to right.
  float x = -360.0f;
  for (const auto& [category, code] : tabRows) {
    Tab(tabs->gameObject(), category, code, x);
    x += 240.0f;
  }

  ui->m_categoryText = Label(panel, "Category", 40, {600.0f, 60.0f}, {0.5f, 1.0f}, {0.0f, -455.0f});
  ui->m_categoryText->bold = true;

  // Two rows of offers; the ad gift stands in the second row's last place.
  engine::RectTransform* rows = UiBuilder::CreateRect(panel, "ItemList", {960.0f, 820.0f});
  UiBuilder::Place(rows, {0.5f, 1.0f}, {0.0f, -530.0f});
  // The animator sits on the parent of both rows, so one scale folds them together.
  ui->m_packAnimator = rows->gameObject()->AddComponent<engine::Animator>();
  ui->m_packAnimator->SetController(RowsController());
  engine::RectTransform* row1 = UiBuilder::CreateRect(rows->gameObject(), "Row1", {960.0f, 400.0f});
  UiBuilder::Place(row1, {0.5f, 1.0f}, {0.0f, 0.0f});
  engine::RectTransform* row2 = UiBuilder::CreateRect(rows->gameObject(), "Row2", {960.0f, 400.0f});
  UiBuilder::Place(row2, {0.5f, 1.0f}, {0.0f, -415.0f});
  for (int i = 0; i < 3; ++i) OfferCard(row1->gameObject(), i, {kColumns[i], 0.0f});
  // Only two cards here: the third column stays free for the ad gift.
  for (int i = 0; i < 2; ++i) OfferCard(row2->gameObject(), i + 3, {kColumns[i], 0.0f});
  ui->m_itemListRoot1 = row1->gameObject();
  ui->m_itemListRoot2 = row2->gameObject();
  // A child of the window and not of the row, so it does not fold with the offers. Its place must
  // be matched by hand: the second row's middle is 530 + 415 + 200 = 1145 below the window's top,
  // and the window's own middle plus 325 is 820 + 325 = 1145.
  ui->m_specialItem_AD = AdCard(panel, {kColumns[2], -325.0f});

  // Both texts are centred at -155, midway between the first two columns, and end at 125, clear of
  // the ad gift that begins at 165. They are made after the rows and so are drawn over them.
  ui->m_subText = Label(panel, "SubText", 36, {560.0f, 200.0f}, {0.5f, 1.0f}, {-155.0f, -840.0f});
  ui->m_notOpenText = Label(panel, "NotOpen", 36, {560.0f, 200.0f}, {0.5f, 1.0f}, {-155.0f, -620.0f});

  ButtonPopup* refresh = ButtonPopup::Layout(panel, "BtnRefresh", {600.0f, 130.0f});
  // The button's upper edge is 1640 - 110 - 130 = 1400 below the window's top, and the second row
  // ends at 1345.
  UiBuilder::Place(UiBuilder::RectOf(refresh), {0.5f, 0.0f}, {0.0f, 110.0f});
  engine::Ref<SpecialShopUI> self(ui);
  refresh->onClick.AddListener([self] { if (self) self->OnClick_Button(); });
  ui->m_button = refresh;
  // These are the button's own texts, shared with the screen component so that it can reword them
  // directly.
  ui->m_buttonText = refresh->m_text;
  ui->m_buttonSmallText = refresh->m_smallText;
  engine::Image* adIcon =
      UiBuilder::CreateImage(refresh->gameObject(), "ButtonImage", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_time"), {64.0f, 64.0f});
  UiBuilder::Place(UiBuilder::RectOf(adIcon), {0.0f, 0.5f}, {60.0f, 6.0f});
  adIcon->raycastTarget = false;
  ui->m_buttonImage = adIcon->gameObject();
  // Stands from 50 to 94 above the window's lower edge, below the refresh button, which begins at
  // 110.
  ui->m_warningText = Label(panel, "Warning", 26, {900.0f, 44.0f}, {0.5f, 0.0f}, {0.0f, 50.0f});
  return ui;
}

}  // namespace game
