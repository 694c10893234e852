/*
 * Builds a popup window once and refills it from a row of data for each use: picture, banner,
 * stock, price, title, text and up to two buttons. Layout makes the objects, Bind finds them by
 * child name and the Init forms write them; all but Init_long start with Begin, which resets state
 * of the last use. Set_Banner leaves either a drawn sprite or a card in m_bannerPrefab, and
 * Lay_Out_Long shapes a long window from that. SetTime comes after an Init and lets Update rewrite
 * the text as a countdown. A tapped button closes the popup before its stored callback runs.
 */
#include "game/popup/PopupSimple.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/data/TableReader.h"
#include "game/popup/IPopupOnline.h"
#include "game/popup/IPopupStore.h"
#include "game/popup/PopupManager.h"
#include "game/popup/SimplePopupController.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/Item_UI.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using engine::UiBuilder;

namespace {

constexpr Color kWindow{1.0f, 0.976f, 0.937f, 1.0f};
constexpr Color kFrame{0.55f, 0.39f, 0.28f, 1.0f};
constexpr Color kInk{0.29f, 0.2f, 0.15f, 1.0f};
// Also the height a long popup takes when Lay_Out_Long turns it into a notice.
constexpr float kShortHeight = 1000.0f;
constexpr float kLongHeight = 1500.0f;
// A long popup's picture place, and the text under it.
constexpr engine::Vector2 kLongBanner{820.0f, 700.0f};
constexpr float kLongBannerY = 230.0f;
constexpr engine::Vector2 kLongContent{820.0f, 300.0f};
constexpr float kLongContentY = -300.0f;
// From the window's foot to the top of its buttons.
constexpr float kButtonsTop = 180.0f;
// The calm left part a drawn banner leaves for its words, as parts of the banner's width and height.
constexpr float kWordsLeft = 0.06f;
// On a banner 820 wide the words start 49.2 from its left edge and are 393.6 wide.
constexpr engine::Vector2 kWordsSize{0.48f, 0.66f};


// Both forms of Show accept a null target, so callers can switch optional parts without testing
// for them first.
void Show(GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
// Switches the whole object that carries the component, children included, and not just the
// component itself.
template <class T>
void Show(const engine::Ref<T>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

// Keeps the order of the list, so {0} in a text takes the first string and {1} the second.
std::vector<TextFormat::Arg> Args(const std::vector<std::string>& list) {
  std::vector<TextFormat::Arg> args;
  for (const std::string& s : list) args.emplace_back(s);
  return args;
}

// A price in hundredths as the runtime writes a single: no grouping, no trailing zeros.
// A price as the shop lists write it: money in hundredths with two decimals and grouping ("1,234.50"),
// everything else as a grouped whole number.
std::string DollarText(int hundredths) { return TextFormat::Money(hundredths); }
std::string WholeText(int amount) { return TextFormat::Hearts(amount); }

// A whole number, 0 for anything else: the forms that read the stock selector leniently.
int Lenient(const std::string& text) { return TableReader::WholeNumber(text).value_or(0); }

// The name may be a path such as Frame/Window. A null parent gives null, so the lookups below can
// be chained on a part that is absent.
GameObject* Child(GameObject* go, const char* name) {
  if (!go) return nullptr;
  engine::Transform* t = go->transform()->Find(name);
  return t ? t->gameObject() : nullptr;
}

engine::Text* TextUnder(GameObject* go, const char* name) {
  GameObject* c = Child(go, name);
  return c ? c->GetComponent<engine::Text>() : nullptr;
}

engine::Image* ImageUnder(GameObject* go, const char* name) {
  GameObject* c = Child(go, name);
  return c ? c->GetComponent<engine::Image>() : nullptr;
}

// The sprite must be set before SetNativeSize, which takes the size from it. The scale is written
// on each call because a reused image keeps the one it had.
void NativeAt(engine::Image* image, engine::SpritePtr sprite, float scale) {
  if (!image) return;
  image->gameObject()->SetActive(true);
  image->sprite = std::move(sprite);
  image->SetNativeSize();
  image->transform()->setLocalScale({scale, scale, 1.0f});
}

// One price line. Price and ListPrice look up its children by the names Image and SmallTextNormal,
// so those names must stay as they are.
GameObject* MoneyArea(GameObject* window, const char* name, float y) {
  engine::RectTransform* area = UiBuilder::CreateRect(window, name, {420.0f, 80.0f});
  UiBuilder::Place(area, {0.5f, 0.5f}, {0.0f, y});
  engine::Image* icon = UiBuilder::CreateImage(area->gameObject(), "Image", Color::white(), {64.0f, 64.0f});
  icon->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(icon), {0.0f, 0.5f}, {80.0f, 0.0f});
  engine::Text* amount = UiBuilder::CreateText(area->gameObject(), "SmallTextNormal", "", 44, TextAnchor::MiddleCenter, {280.0f, 70.0f});
  amount->color = kInk;
  amount->bold = true;
  amount->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(amount), {0.5f, 0.5f}, {30.0f, 0.0f});
  return area->gameObject();
}

}  // namespace

// The child names given here are the link to the rest of the class: Bind and the filling methods
// find the parts by them, and a renamed part is simply not found. The popup ends up inactive, and
// Begin or Init_long turns it on.
PopupSimple* PopupSimple::Layout(GameObject* parent, const std::string& name, bool isLong) {
  engine::RectTransform* root = UiBuilder::CreateRect(parent, name, {1080.0f, 1920.0f});
  UiBuilder::Fill(root);
  GameObject* go = root->gameObject();
  // Made before the frame, so it lies behind the window and gets the taps that fall beside it.
  engine::Image* dim = UiBuilder::CreatePanel(go, "RightBox", {1080.0f, 1920.0f}, Color{0.0f, 0.0f, 0.0f, 0.55f});
  UiBuilder::Fill(UiBuilder::RectOf(dim));
  auto* dimButton = dim->gameObject()->AddComponent<engine::Button>();
  dimButton->targetGraphic = dim;

  const float height = isLong ? kLongHeight : kShortHeight;
  engine::Image* frame = UiBuilder::CreatePanel(go, "Frame", {916.0f, height + 16.0f}, kFrame);
  frame->raycastTarget = true;  // a tap on the window is not a tap on the background
  engine::Image* window = UiBuilder::CreatePanel(frame->gameObject(), "Window", {900.0f, height}, kWindow);
  GameObject* w = window->gameObject();
  // Positions are measured from the window's centre, so the upper edge is at 500 for a short popup
  // and 750 for a long one.
  const float top = height / 2.0f;

  engine::Text* title = UiBuilder::CreateText(w, "Title", "", 54, TextAnchor::MiddleCenter, {820.0f, 110.0f});
  title->bold = true;
  title->color = kInk;
  UiBuilder::Place(UiBuilder::RectOf(title), {0.5f, 0.5f}, {0.0f, top - 90.0f});

  engine::Image* banner = UiBuilder::CreateImage(w, "Banner", Color::white(), {820.0f, isLong ? kLongBanner.y : 300.0f});
  banner->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(banner), {0.5f, 0.5f}, {0.0f, isLong ? kLongBannerY : 180.0f});
  banner->gameObject()->SetActive(false);
  if (isLong) {
    // A notice's title, written on the calm part of its drawn banner (the picture carries no words).
    engine::Text* words = UiBuilder::CreateText(banner->gameObject(), "Words", "", 46, TextAnchor::MiddleCenter, {390.0f, 190.0f});
    words->bold = true;
    words->color = kInk;
    words->raycastTarget = false;
    words->gameObject()->SetActive(false);
  }

  // The card behind the item's picture. It has the same place as the item slot below and is made
  // first, so the picture lies on top of it.
  engine::Image* itemBase = UiBuilder::CreatePanel(w, "ItemBase", {250.0f, 250.0f}, Color{0.95f, 0.89f, 0.8f, 1.0f});
  itemBase->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(itemBase), {0.5f, 0.5f}, {0.0f, 230.0f});
  // An item with no picture of its own is named on its card instead.
  engine::Text* caption = UiBuilder::CreateText(itemBase->gameObject(), "Caption", "", 34, TextAnchor::MiddleCenter, {220.0f, 220.0f});
  caption->color = kInk;
  caption->raycastTarget = false;
  caption->gameObject()->SetActive(false);
  Item_UI* item = Item_UI::Layout(w, "Item", {220.0f, 220.0f}, false, false);
  UiBuilder::Place(UiBuilder::RectOf(item), {0.5f, 0.5f}, {0.0f, 230.0f});
  engine::Image* itemImage = UiBuilder::CreateImage(item->gameObject(), "Image", Color::white(), {200.0f, 200.0f});
  itemImage->raycastTarget = false;
  item->gameObject()->SetActive(false);
  itemBase->gameObject()->SetActive(false);

  engine::Text* content = UiBuilder::CreateText(w, "Content", "", 40, TextAnchor::MiddleCenter, {820.0f, isLong ? kLongContent.y : 220.0f});
  content->color = kInk;
  content->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(content), {0.5f, 0.5f}, {0.0f, isLong ? kLongContentY : -20.0f});

  // Measured from the lower edge: the lines sit at -200 and -270 in a short window, and at -450
  // and -520 in a long one. Both stay hidden until a price is written.
  MoneyArea(w, "Money", -top + 300.0f)->SetActive(false);
  MoneyArea(w, "Money2", -top + 230.0f)->SetActive(false);

  engine::Image* stock = UiBuilder::CreatePanel(w, "DisplayItem", {230.0f, 110.0f}, Color{0.95f, 0.89f, 0.8f, 1.0f});
  stock->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(stock), {1.0f, 1.0f}, {-30.0f, -130.0f});
  engine::Image* stockImage = UiBuilder::CreateImage(stock->gameObject(), "Image", Color::white(), {60.0f, 60.0f});
  stockImage->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(stockImage), {0.0f, 0.5f}, {55.0f, 0.0f});
  engine::Text* stockText = UiBuilder::CreateText(stock->gameObject(), "Text", "", 36, TextAnchor::MiddleCenter, {100.0f, 70.0f});
  stockText->color = kInk;
  stockText->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(stockText), {1.0f, 0.5f}, {-60.0f, 0.0f});
  stock->gameObject()->SetActive(false);

  ButtonPopup* left = ButtonPopup::Layout(w, "BtnLeft", {380.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(left), {0.5f, 0.0f}, {-210.0f, 50.0f});
  ButtonPopup* right = ButtonPopup::Layout(w, "BtnRight", {380.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(right), {0.5f, 0.0f}, {210.0f, 50.0f});

  auto* popup = go->AddComponent<PopupSimple>();
  // The flag is kept because Set_Banner places a card differently in a long popup.
  popup->m_isLong = isLong;
  go->SetActive(false);
  return popup;
}

void PopupSimple::Awake() { Bind(); }

// Runs from Awake and again from Begin and Init_long, so the parts are known whichever comes
// first. The flag lets the work happen once; a second pass would add the listeners again and one
// tap would then count twice.
void PopupSimple::Bind() {
  if (m_isBound) return;
  m_isBound = true;
  GameObject* go = gameObject();
  GameObject* w = Child(go, "Frame/Window");
  if (GameObject* dim = Child(go, "RightBox")) {
    m_rightBox = dim->GetComponent<engine::Button>();
    if (m_rightBox) m_rightBox->onClick.AddListener([this] { Click_RightBox(); });
  }
  m_textTitle = TextUnder(w, "Title");
  m_textItemContent = TextUnder(w, "Content");
  m_imgBanner = ImageUnder(w, "Banner");
  m_imgItemBase = ImageUnder(w, "ItemBase");
  if (GameObject* item = Child(w, "Item")) m_itemUI = item->GetComponent<Item_UI>();
  m_moneyUI = Child(w, "Money");
  m_moneyUI2 = Child(w, "Money2");
  m_displayItem = Child(w, "DisplayItem");
  if (GameObject* b = Child(w, "BtnLeft")) m_btnLeft = b->GetComponent<ButtonPopup>();
  if (GameObject* b = Child(w, "BtnRight")) m_btnRight = b->GetComponent<ButtonPopup>();
  // Listeners are not copied with a template; each copy binds its own.
  if (m_btnLeft) m_btnLeft->onClick.AddListener([this] { OnLeftButtonClick(); });
  if (m_btnRight) m_btnRight->onClick.AddListener([this] { OnRightButtonClick(); });
}

// The slot holds two pictures: this plain child image, filled by sprite name, and the m_sprite
// that Item_UI draws for an item code. The code that shows one hides the other.
engine::Image* PopupSimple::IconImage() const { return m_itemUI ? ImageUnder(m_itemUI->gameObject(), "Image") : nullptr; }

void PopupSimple::Update() {
  // The step that takes m_time to zero or below still writes the text, so the countdown ends on
  // 00:00:00 and then leaves the content alone. For example 0.01 less a frame of 0.016 gives that
  // last text.
  if (m_time > 0.0f) {
    m_time -= engine::Time::deltaTime();
    if (m_textItemContent) m_textItemContent->text = TextFormat::Format(m_context, {SetTimerText(m_time)});
  }
}

// The common start of the Init forms. It runs before they write anything, since it hides the stock
// box and item card that a form may show again.
void PopupSimple::Begin(const SimplePopupData& row, Click_Func left, Click_Func right) {
  Bind();
  m_code = row.code;
  gameObject()->SetActive(true);
  m_funcLeftClick = std::move(left);
  m_funcRightClick = std::move(right);
  // Stops a countdown left from the last use; otherwise Update would write the old m_context over
  // the new content.
  m_time = -1.0f;
  Show(m_displayItem.get(), false);
  if (m_imgItemBase && m_imgItemBase->gameObject()->activeSelf()) Show(m_imgItemBase, false);
}

void PopupSimple::SetTitle(const std::string& text) {
  if (m_textTitle) m_textTitle->text = text;
}

void PopupSimple::SetContent(const std::string& text) {
  if (m_textItemContent) m_textItemContent->text = text;
}

// Shows the row's own picture in the plain image of the slot, or hides the slot when the row names
// none.
void PopupSimple::RowIcon(const SimplePopupData& row, ATLAS atlas) {
  if (row.iconimage.empty()) {
    Show(m_itemUI, false);
    return;
  }
  Show(m_itemUI, true);
  // The slot is set to sprite rendering and its own m_sprite hidden, so that only the plain image
  // shows.
  m_itemUI->RENDER_TYPE(Item::Render_Type::SPRITE);
  if (m_itemUI->m_sprite) Show(m_itemUI->m_sprite, false);
  NativeAt(IconImage(), ResourceManager::instance()->Get_Sprite(atlas, row.iconimage), 1.0f);
}

// Writes one price line and turns it on, so a line hidden by Disable_Price comes back just by
// being written. An empty icon hides the picture, which is how ready-made store prices and
// messages are shown.
void PopupSimple::Price(GameObject* area, const std::string& icon, const std::string& amount) {
  if (!area) return;
  area->SetActive(true);
  if (engine::Image* image = ImageUnder(area, "Image")) {
    image->gameObject()->SetActive(!icon.empty());
    if (!icon.empty()) image->sprite = ResourceManager::instance()->Get_Sprite(ATLAS::Icon, icon);
  }
  if (engine::Text* text = TextUnder(area, "SmallTextNormal")) text->text = amount;
}

void PopupSimple::Banner(const SimplePopupData& row) {
  if (!row.bannerimage.empty()) {
    Set_Banner(row.bannerimage);
  } else {
    Show(m_imgBanner, false);
  }
}

// The button codes decide what is shown: an empty code hides that button, and its other fields are
// then not read.
void PopupSimple::Buttons(const SimplePopupData& row) {
  const bool hasLeft = !row.leftbuttoncode.empty();
  const bool hasRight = !row.rightbuttoncode.empty();
  if (m_btnLeft) {
    Show(m_btnLeft, hasLeft);
    if (hasLeft) m_btnLeft->Initiate(row.leftbuttoncode, row.leftbuttonsmallcode, row.leftbuttontype, row.leftbuttonicon);
  }
  if (m_btnRight) {
    Show(m_btnRight, hasRight);
    if (hasRight) m_btnRight->Initiate(row.rightbuttoncode, row.rightbuttonsmallcode, row.rightbuttonoutline, row.rightbuttonicon);
  }
  // A lone button sits in the middle of the window.
  auto place = [](ButtonPopup* b, float x) {
    // Only x changes; the height above the window's foot stays as Layout set it.
    if (b) UiBuilder::RectOf(b)->setAnchoredPosition({x, UiBuilder::RectOf(b)->anchoredPosition().y});
  };
  // Each button looks at whether the other one is there: with both they stand at -210 and 210, and
  // a button without a partner goes to 0.
  place(m_btnLeft, hasRight ? -210.0f : 0.0f);
  place(m_btnRight, hasLeft ? 210.0f : 0.0f);
}

void PopupSimple::Init(const SimplePopupData& row, Click_Func left, Click_Func right, ATLAS atlas,
                       const std::string& priceType, int price, const std::vector<std::string>& contentList) {
  Begin(row, std::move(left), std::move(right));
  // Begin has already hidden the stock box, so an empty selector needs no work, and one that is no
  // number is logged and leaves the box hidden.
  if (!row.buffcount.empty()) {
    if (std::optional<int> n = TableReader::WholeNumber(row.buffcount)) {
      Set_Stock(*n);
    } else {
      engine::Log::Warning("PopupSimple: stock selector \"" + row.buffcount + "\" of " + m_code + " is no number");
    }
  }
  RowIcon(row, atlas);
  // The row's pricetype only says whether there is a price at all; the currency comes from the
  // priceType argument, compared here with exact case.
  if (row.pricetype.empty()) {
    Disable_Price();
  } else {
    Show(m_moneyUI.get(), true);
    Show(m_moneyUI2.get(), false);
    static const std::pair<const char*, const char*> kWhole[] = {
        {"Heart", "icon_cash"},          {"HalloweenCandy", "icon_halloweencandy"}, {"candycane", "icon_candycane"},
        {"Luckybag", "icon_luckybag"},   {"volleyball", "icon_volleyball"}};
    if (priceType == "Dollar") {
      Price(m_moneyUI, "icon_money", DollarText(price));
    } else {
      for (const auto& [type, icon] : kWhole) {
        if (priceType == type) Price(m_moneyUI, icon, WholeText(price));
      }
    }
  }
  PopupManager* popups = PopupManager::instance();
  std::string title = popups->GetOutputContext(row.titlecode);
  // The title is formatted only if it has a placeholder, while the content is always formatted.
  // Both draw on the same contentList.
  if (TextUtil::Contains(title, "{0")) title = TextFormat::Format(title, Args(contentList));
  SetTitle(title);
  SetContent(TextFormat::Format(row.contentcode, Args(contentList)));
  Banner(row);
  Buttons(row);
}

// Fills a long popup, which has no item picture, price or stock to set. The content and banner
// must be in place before Lay_Out_Long, which measures the banner and may move the text.
void PopupSimple::Init_long(const SimplePopupData& row, Click_Func left, Click_Func right, const std::string& imageName) {
  Bind();
  m_code = row.code;
  gameObject()->SetActive(true);
  m_funcLeftClick = std::move(left);
  m_funcRightClick = std::move(right);
  SetContent(row.contentcode);
  // Set again on each use, because Lay_Out_Long leaves the text centred after a notice.
  if (m_textItemContent) m_textItemContent->alignment = TextAnchor::LowerCenter;
  if (!row.iconimage.empty()) {
    // An imageName from the caller wins over the row's picture; with neither, the banner is
    // hidden.
    Set_Banner(imageName.empty() ? row.iconimage : imageName);
  } else if (!imageName.empty()) {
    Set_Banner(imageName);
  } else {
    Show(m_imgBanner, false);
  }
  Lay_Out_Long(row.titlecode);
  Buttons(row);
}

// Chooses between the plain long layout and the notice layout. Both write their sizes and
// positions in full, since the same popup may have had the other layout the time before.
void PopupSimple::Lay_Out_Long(const std::string& title) {
  GameObject* frame = Child(gameObject(), "Frame");
  GameObject* window = Child(gameObject(), "Frame/Window");
  if (!frame || !window || !m_imgBanner || !m_textItemContent) return;
  engine::Image* banner = m_imgBanner.get();
  engine::RectTransform* bannerRect = UiBuilder::RectOf(banner);
  engine::RectTransform* contentRect = UiBuilder::RectOf(m_textItemContent.get());
  engine::Text* words = TextUnder(banner->gameObject(), "Words");
  // A drawn banner of its own (not a shop's card, which carries its words) makes the popup a notice:
  // the window takes the banner's height, the title goes on the banner and the text fills what is left.
  const bool notice = !m_bannerPrefab && banner->gameObject()->activeSelf() && banner->enabled() && banner->sprite &&
                      banner->sprite->hasPicture() && !title.empty();
  if (words) {
    words->gameObject()->SetActive(notice);
    // Emptied as well as hidden when this is no notice, so no earlier title stays behind.
    words->text = notice ? title : std::string();
  }
  // Puts back the measures of Layout that an earlier notice may have changed.
  if (!notice) {
    UiBuilder::RectOf(frame)->setSizeDelta({916.0f, kLongHeight + 16.0f});
    UiBuilder::RectOf(window)->setSizeDelta({900.0f, kLongHeight});
    contentRect->setSizeDelta(kLongContent);
    contentRect->setAnchoredPosition({0.0f, kLongContentY});
    // With a card shown the banner image is disabled, so its place and scale matter only without
    // one.
    if (!m_bannerPrefab) {
      banner->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
      bannerRect->setAnchoredPosition({0.0f, kLongBannerY});
    }
    return;
  }
  // The banner fitted to the picture place's width, at the window's top.
  const engine::Vector2 native = bannerRect->sizeDelta();
  // Shrinks but never enlarges: a picture of 1640 by 1000 gets 0.5 and becomes 820 by 500, while
  // one 600 wide keeps its size.
  const float fit = native.x > kLongBanner.x ? kLongBanner.x / native.x : 1.0f;
  const engine::Vector2 size{native.x * fit, native.y * fit};
  banner->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  bannerRect->setSizeDelta(size);
  const float height = kShortHeight;
  const float top = height / 2.0f;
  // The picture's upper edge lies 50 below the window's. With a height of 500 the centre is at 500
  // - 50 - 250 = 200 and the foot at -50.
  const float bannerY = top - 50.0f - size.y / 2.0f;
  bannerRect->setAnchoredPosition({0.0f, bannerY});
  if (words) {
    engine::RectTransform* wordsRect = UiBuilder::RectOf(words);
    UiBuilder::Place(wordsRect, {0.0f, 0.5f}, {size.x * kWordsLeft, 0.0f});
    wordsRect->setSizeDelta({size.x * kWordsSize.x, size.y * kWordsSize.y});
  }
  UiBuilder::RectOf(frame)->setSizeDelta({916.0f, height + 16.0f});
  UiBuilder::RectOf(window)->setSizeDelta({900.0f, height});
  // The text in the middle of what lies between the banner and the buttons.
  const float above = bannerY - size.y / 2.0f - 20.0f;
  // Continuing with that banner, above is -70 and below is -500 + 180 + 20 = -300, so the text
  // gets a height of 230 centred at -185.
  const float below = -top + kButtonsTop + 20.0f;
  // The limit matters for tall banners: at 820 by 760 the space would come to -30, and the text
  // gets height 0 instead.
  contentRect->setSizeDelta({kLongContent.x, std::max(0.0f, above - below)});
  contentRect->setAnchoredPosition({0.0f, (above + below) / 2.0f});
  m_textItemContent->alignment = TextAnchor::MiddleCenter;
}

// For a popup whose picture is named by the caller. The row's iconimage and pricetype are not
// read, and no price is shown.
void PopupSimple::Init(const SimplePopupData& row, Click_Func left, Click_Func right, ATLAS atlas,
                       const std::string& iconName) {
  Begin(row, std::move(left), std::move(right));
  if (!row.buffcount.empty()) Set_Stock(Lenient(row.buffcount));
  Show(m_itemUI, true);
  if (m_itemUI) {
    m_itemUI->RENDER_TYPE(Item::Render_Type::SPRITE);
    if (m_itemUI->m_sprite) Show(m_itemUI->m_sprite, false);
  }
  NativeAt(IconImage(), ResourceManager::instance()->Get_Sprite(atlas, iconName), 1.0f);
  Disable_Price();
  // Fills the placeholder with an empty string, so no raw {0} reaches the player. Text without one
  // is passed on unformatted.
  auto blankFilled = [](const std::string& text) { return TextUtil::Contains(text, "{0") ? TextFormat::Format(text, {std::string()}) : text; };
  SetTitle(blankFilled(row.titlecode));
  SetContent(blankFilled(row.contentcode));
  Banner(row);
  Buttons(row);
}

void PopupSimple::Init_forReproduct(const SimplePopupData& row, const ItemManager::ItemInfo* item, Click_Func left,
                                    Click_Func right, const std::vector<std::string>& names, int heartPrice,
                                    int dollarPrice) {
  Begin(row, std::move(left), std::move(right));
  if (!row.buffcount.empty()) Set_Stock(Lenient(row.buffcount));
  // The row's iconimage only says whether a picture is wanted; the picture itself is the item's
  // main sprite.
  if (!row.iconimage.empty() && item) {
    Show(m_itemUI, true);
    m_itemUI->RENDER_TYPE(Item::Render_Type::SPRITE);
    if (m_itemUI->m_sprite) Show(m_itemUI->m_sprite, false);
    NativeAt(IconImage(), ResourceManager::instance()->Get_Sprite(ATLAS::Item_SpecialShop, item->m_strMainSpriteName), 1.0f);
  } else {
    Show(m_itemUI, false);
  }
  // Both lines are hidden first and then each price above 0 turns its own line on. That allows
  // hearts, money, both or neither.
  Disable_Price();
  if (heartPrice > 0) Price(m_moneyUI, "icon_cash", WholeText(heartPrice));
  if (dollarPrice > 0) Price(m_moneyUI2, "icon_money", DollarText(dollarPrice));
  if (item) {
    // A title with a placeholder gets the item's name put into it; any other title gives way to
    // the name alone.
    SetTitle(TextUtil::Contains(row.titlecode, "{0") ? TextFormat::Format(row.titlecode, {item->m_strKorName}) : item->m_strKorName);
  } else {
    SetTitle(row.titlecode);
  }
  std::string joined;
  // The comma goes before each name but the first: a, b and c become a,b,c.
  for (size_t i = 0; i < names.size(); ++i) joined += (i ? "," : "") + names[i];
  SetContent(TextUtil::Contains(row.contentcode, "{0") ? TextFormat::Format(row.contentcode, {joined}) : row.contentcode);
  Banner(row);
  Buttons(row);
}

// Picks what the item card shows, in this order: the item itself when iconimage has a brace, the
// row's picture, the item's own drawing, its name as a caption, and last no card. With braceOnly a
// square bracket no longer counts as asking for the item itself.
void PopupSimple::ItemIcon(const SimplePopupData& row, const ItemManager::ItemInfo* item, ATLAS atlas, bool braceOnly) {
  Show(m_imgItemBase, true);
  Show(m_itemUI, true);
  engine::Text* caption = m_imgItemBase ? TextUnder(m_imgItemBase->gameObject(), "Caption") : nullptr;
  // Hidden at the start because only one of the branches below wants it, and a reused popup may
  // still show the last item's name.
  if (caption) caption->gameObject()->SetActive(false);
  const bool itself = TextUtil::Contains(row.iconimage, "{") || (!braceOnly && TextUtil::Contains(row.iconimage, "["));
  if (itself && item && m_itemUI) {
    if (engine::Image* image = IconImage()) image->gameObject()->SetActive(false);
    // Item_UI draws the item from its code, so the plain image was hidden just before.
    m_itemUI->Initialize(item->m_iItemCode);
    if (m_itemUI->m_sprite) m_itemUI->m_sprite->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  } else if (!row.iconimage.empty()) {
    // The test is not only a question: DrawsItself also sets up the slot, which is why this branch
    // has nothing left to do.
    RowIcon(row, atlas);
  } else if (item && DrawsItself(*item)) {
    // The row names no picture, but the item has a drawn one of its own (the season's pass).
  } else {
    Show(m_itemUI, false);
    // Nothing to picture: the card names the item, or there is no card at all.
    if (item && caption && !item->m_strKorName.empty()) {
      // Two lines broken at the space nearest the middle, so no word is cut.
      std::string name = item->m_strKorName;
      // Distances are counted in bytes from half the length. Strawberry Milk Tea has 19 bytes and
      // a middle of 9; its spaces at 10 and 15 are 1 and 6 away, so the line breaks after
      // Strawberry. On a tie the earlier space stays.
      size_t best = std::string::npos;
      for (size_t i = name.find(' '); i != std::string::npos; i = name.find(' ', i + 1)) {
        if (best == std::string::npos || std::abs(static_cast<long>(i) - static_cast<long>(name.size() / 2)) <
                                             std::abs(static_cast<long>(best) - static_cast<long>(name.size() / 2)))
          best = i;
      }
      // Names of up to 12 bytes stay on one line, as do names without a space.
      if (best != std::string::npos && name.size() > 12) name[best] = '\n';
      caption->text = name;
      caption->gameObject()->SetActive(true);
    } else {
      Show(m_imgItemBase, false);
    }
  }
}

// Tries to draw the item and reports whether a real picture came of it. On true the slot is ready
// to show; on false it may already hold the item, and ItemIcon hides it.
bool PopupSimple::DrawsItself(const ItemManager::ItemInfo& item) {
  if (!m_itemUI || !m_itemUI->Initialize(item.m_iItemCode)) return false;
  engine::Image* picture = m_itemUI->m_sprite.get();
  if (!picture || !picture->sprite || !picture->sprite->hasPicture()) return false;
  if (engine::Image* image = IconImage()) image->gameObject()->SetActive(false);
  picture->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  return true;
}

void PopupSimple::ItemPrice(const ItemManager::ItemInfo* item, const std::string& priceType, int price) {
  Show(m_moneyUI.get(), true);
  Show(m_moneyUI2.get(), false);
  // A price below 1 means the caller gave none. The item is then asked in turn: the store's price
  // text, its money price, its heart price, and if none is there the Retry text.
  if (price < 1) {
    const std::string store = item ? IPopupOnline::Get().Get_Pricing(item->m_strVariableName) : std::string();
    if (!store.empty()) {
      Price(m_moneyUI, "", store);
    } else if (item && item->m_iPriceDollar >= 1) {
      Price(m_moneyUI, "icon_money", DollarText(item->m_iPriceDollar));
    } else if (item && item->m_iPriceHeart >= 1) {
      Price(m_moneyUI, "icon_cash", WholeText(item->m_iPriceHeart));
    } else {
      Price(m_moneyUI, "", PopupManager::instance()->GetOutputContext("Retry"));
    }
    return;
  }
  // Lower case on both sides makes Dollar and dollar the same, so a name added to the table below
  // must be written in lower case.
  const std::string type = TextUtil::ToLower(priceType);
  if (type == "dollar") {
    Price(m_moneyUI, "icon_money", DollarText(price));
    return;
  }
  static const std::pair<const char*, const char*> kWhole[] = {
      {"heart", "icon_cash"},         {"halloweencandy", "icon_halloweencandy"}, {"candycane", "icon_candycane"},
      {"luckybag", "icon_luckybag"},  {"magictag", "Icon_MagicTag"},             {"volleyball", "icon_volleyball"}};
  for (const auto& [name, icon] : kWhole) {
    if (type == name) Price(m_moneyUI, icon, WholeText(price));
  }
}

void PopupSimple::ListPrice(const ItemManager::ItemInfo* item, const std::string& priceType,
                            const std::vector<std::string>& prices) {
  Show(m_moneyUI.get(), true);
  Show(m_moneyUI2.get(), false);
  engine::Text* amount = m_moneyUI ? TextUnder(m_moneyUI.get(), "SmallTextNormal") : nullptr;
  // Set before the branches, because the red of an earlier use would otherwise stay on the reused
  // text.
  if (amount) amount->color = Constant::g_colMain;
  auto align = [&](TextAnchor a) {
    if (amount) amount->alignment = a;
  };
  const std::string type = TextUtil::ToLower(priceType);
  // More than one price text, or the type cash, means the price is asked from the store by product
  // name and the given texts are not shown.
  if (prices.size() > 1 || type == "cash") {
    std::string product = item ? item->m_strVariableName : std::string();
    if (product == "SeasonPass") product = "seasonpass";
    std::string text = IPopupOnline::Get().Get_Pricing(product);
    // An empty answer from the store is replaced by the Retry text, so the price line is not left
    // blank.
    Price(m_moneyUI, "", text.empty() ? PopupManager::instance()->GetOutputContext("Retry") : text);
    align(TextAnchor::MiddleCenter);
    return;
  }
  // A missing, empty or 0 price shows a message in red in place of an amount. The empty list is
  // tested first, which keeps prices[0] within bounds.
  if (prices.empty() || prices[0].empty() || prices[0] == "0") {
    Price(m_moneyUI, "", PopupManager::instance()->GetOutputContext("toast_0056"));
    if (amount) amount->color = Constant::g_colRed;
    align(TextAnchor::MiddleCenter);
    return;
  }
  // At this point there is exactly one text, neither empty nor 0. Text that is no whole number
  // reads as 0.
  const int value = Lenient(prices[0]);
  if (type == "dollar") {
    Price(m_moneyUI, "icon_money", DollarText(value));
    align(TextAnchor::MiddleRight);
  } else if (type == "heart") {
    Price(m_moneyUI, "icon_cash", TextFormat::Hearts(value));
    align(TextAnchor::MiddleRight);
  }
}

void PopupSimple::Init(const SimplePopupData& row, const ItemManager::ItemInfo* item, Click_Func left, Click_Func right,
                       ATLAS atlas, const std::string& priceType, int price) {
  Begin(row, std::move(left), std::move(right));
  if (!row.buffcount.empty()) Set_Stock(Lenient(row.buffcount));
  ItemIcon(row, item, atlas, false);
  if (row.pricetype.empty()) {
    Disable_Price();
  } else {
    ItemPrice(item, priceType, price);
  }
  // A brace in the row's text is only a sign here: the item's name or description replaces the
  // whole text, and nothing is formatted into it. Without an item the row's text stays.
  SetTitle(TextUtil::Contains(row.titlecode, "{") && item ? item->m_strKorName : row.titlecode);
  SetContent(TextUtil::Contains(row.contentcode, "{") && item ? item->m_strKorInfo : row.contentcode);
  Banner(row);
  Buttons(row);
}

// The form for an item that may have a banner of its own. If one is found it stands in for the
// icon; otherwise the item card is used as in the other item form.
void PopupSimple::Init(const SimplePopupData& row, const ItemManager::ItemInfo* item, Click_Func left, Click_Func right,
                       const std::string& priceType, const std::vector<std::string>& priceTexts, ATLAS atlas) {
  Begin(row, std::move(left), std::move(right));
  if (!row.buffcount.empty()) Set_Stock(Lenient(row.buffcount));
  bool banner = false;
  if (item) {
    // With the main sprite pack_a this gives banner_pack_a, or banner_pack_a_IOS when the item's
    // variable name contains _IOS.
    std::string name = "banner_" + item->m_strMainSpriteName;
    if (TextUtil::Contains(item->m_strVariableName, "_IOS")) name += "_IOS";
    bool found = false;
    // Called for the found flag alone; the sprite it returns is dropped and Set_Banner gets the
    // picture itself.
    ResourceManager::instance()->Get_Sprite(ATLAS::Banner, name, &found);
    if (!found) {
      Show(m_itemUI, true);
      Show(m_imgItemBase, true);
      Show(m_imgBanner, false);
    } else {
      Show(m_imgBanner, true);
      Set_Banner(name);
      banner = true;
    }
  }
  Show(m_itemUI, true);
  // ItemIcon turns the card and slot on by itself, so the hiding for a banner has to come after
  // it.
  ItemIcon(row, item, atlas, true);
  // The banner stands for the item: no empty picture frame or icon beside it.
  if (banner) {
    Show(m_imgItemBase, false);
    Show(m_itemUI, false);
  }
  if (row.pricetype.empty()) {
    Disable_Price();
  } else {
    ListPrice(item, priceType, priceTexts);
  }
  SetTitle(TextUtil::Contains(row.titlecode, "{") && item ? item->m_strKorName : row.titlecode);
  SetContent(TextUtil::Contains(row.contentcode, "{") && item ? item->m_strKorInfo : row.contentcode);
  Buttons(row);
}

// Looks for a card first and takes the drawn sprite only when there is none. The popup owns the
// card it takes and destroys it at the next call.
void PopupSimple::Set_Banner(const std::string& bannerCode) {
  // A reused popup keeps no card of the banner it showed before.
  if (m_bannerPrefab) GameObject::Destroy(m_bannerPrefab.get());
  // Lay_Out_Long reads this as the sign of a card, so it has to be null whenever a drawn sprite is
  // shown.
  m_bannerPrefab = nullptr;
  GameObject* prefab = IPopupStore::Get().Get_BannerPrefab(bannerCode);
  if (!prefab) {
    if (m_imgBanner) {
      // An earlier card may have left the image disabled.
      m_imgBanner->setEnabled(true);
      NativeAt(m_imgBanner, ResourceManager::instance()->Get_Sprite(ATLAS::Banner, bannerCode), 1.0f);
    }
    return;
  }
  engine::RectTransform* rect = UiBuilder::RectOf(prefab);
  // In a long popup the card becomes a sibling of the banner image, raised by half its own height:
  // a card 600 high goes to 300. In a short one it is a child at the banner's centre.
  if (m_isLong && m_imgBanner) {
    prefab->transform()->SetParent(m_imgBanner->transform()->parent(), false);
    const float h = rect ? rect->sizeDelta().y : 0.0f;
    prefab->transform()->setLocalPosition({0.0f, h / 2.0f, 0.0f});
  } else if (m_imgBanner) {
    prefab->transform()->SetParent(m_imgBanner->transform(), false);
    prefab->transform()->setLocalPosition({0.0f, 0.0f, 0.0f});
  }
  prefab->SetActive(true);
  // Only the image component is turned off, not its object: in a short popup the card is a child
  // of that object and would vanish with it.
  if (m_imgBanner) m_imgBanner->setEnabled(false);
  m_bannerPrefab = prefab;
  prefab->transform()->setLocalScale({1.1f, 1.1f, 1.0f});
  prefab->transform()->SetAsFirstSibling();
}

// Shows how many the player has of one helper item. The selector is compared as a whole value, so
// 3 does not mean 1 and 2 together; like 0, it hides the box.
void PopupSimple::Set_Stock(int selector) {
  const char* name = nullptr;
  switch (selector) {
    case 1: name = "item_timer1"; break;
    case 2: name = "item_supplement1"; break;
    case 4: name = "item_SpecialShop_1"; break;
    case 8: name = "item_hint"; break;
    case 16: name = "item_AdSkip1"; break;
    default: break;
  }
  ItemManager::ItemInfo* item = name ? ItemManager::instance()->Get_ItemInfo(std::string(name)) : nullptr;
  if (!item) {
    Show(m_displayItem.get(), false);
    return;
  }
  Show(m_displayItem.get(), true);
  NativeAt(ImageUnder(m_displayItem.get(), "Image"),
           ResourceManager::instance()->Get_Sprite_By_Category(ResourceManager::CATEGORY::ITEM, item->m_strMainSpriteName, false),
           0.5f);
  // The count is read once, when the popup is filled, and does not follow later changes.
  if (engine::Text* text = TextUnder(m_displayItem.get(), "Text")) text->text = std::to_string(item->m_iItemCount);
}

// Starts the countdown, taking the content shown now as the text that Update formats with the time
// as {0}. Call it after Init, whose Begin resets m_time and whose content is what gets kept here.
void PopupSimple::SetTime(float seconds) {
  m_time = seconds;
  m_context = m_textItemContent ? m_textItemContent->text : std::string();
}

std::string PopupSimple::SetTimerText(float t) {
  if (t <= 0.0f) return "00:00:00";
  int h = static_cast<int>(t / 3600.0f);
  t -= static_cast<float>(h) * 3600.0f;
  int m = static_cast<int>(t / 60.0f);
  // The added 1 rounds a started second up, so 0.4 seconds left shows as 00 : 00 : 01. For 3725.5
  // the hours are 1, the minutes 2 and the seconds 5 + 1 = 6.
  int s = static_cast<int>(t - static_cast<float>(m) * 60.0f) + 1;
  // Rounding up can reach 60, so the carry runs from seconds to minutes to hours before anything
  // is set to 0. At 3599.5 the seconds become 60, the minutes 60 and the hours 1, which gives 01 :
  // 00 : 00.
  if (s > 59) ++m;
  if (m > 59) ++h;
  if (m >= 60) m = 0;
  if (s >= 60) s = 0;
  return TextFormat::Format("{0:00} : {1:00} : {2:00}", {int64_t{h}, int64_t{m}, int64_t{s}});
}

// An empty type leaves that button as it is. Call it after an Init, which gives the buttons the
// types from the row.
void PopupSimple::Set_ButtonType(const std::string& left, const std::string& right) {
  if (!left.empty() && m_btnLeft) m_btnLeft->Change_ButtonType(left);
  if (!right.empty() && m_btnRight) m_btnRight->Change_ButtonType(right);
}

void PopupSimple::Disable_Price() {
  Show(m_moneyUI.get(), false);
  Show(m_moneyUI2.get(), false);
}

// Add text before SetTime: during a countdown Update rewrites the content from m_context, and
// anything added later is lost.
void PopupSimple::AddContext(const std::string& text) {
  if (m_textItemContent) m_textItemContent->text += text;
}

namespace {
// Looks for the controller among the popup's parents, inactive ones included, and falls back to
// the manager's when none is found.
SimplePopupController* StackOf(const PopupSimple* popup) {
  if (auto* c = popup->gameObject()->GetComponentInParent<SimplePopupController>(true)) return c;
  return PopupManager::instance()->Controller();
}
}  // namespace

void PopupSimple::OnRightButtonClick() {
  // Copied first because the callback may open another popup in this same object, and Begin would
  // then replace m_funcRightClick while it is running.
  Click_Func callback = m_funcRightClick;
  // Closed before the callback runs, so a popup opened by the callback is not the one that gets
  // turned off.
  if (SimplePopupController* stack = StackOf(this)) stack->Turn_Off_SimplePopup();
  if (callback) callback();
}

// Keeps the same order as the right button: copy the callback, close, then call.
void PopupSimple::OnLeftButtonClick() {
  Click_Func callback = m_funcLeftClick;
  if (SimplePopupController* stack = StackOf(this)) stack->Turn_Off_SimplePopup();
  if (callback) callback();
}

// A tap beside the window only closes the popup; neither button's callback runs. With
// m_useRightBox off the tap does nothing, and the player has to use a button.
void PopupSimple::Click_RightBox() {
  if (!m_useRightBox) return;
  if (SimplePopupController* stack = StackOf(this)) stack->Turn_Off_SimplePopup();
}

}  // namespace game
