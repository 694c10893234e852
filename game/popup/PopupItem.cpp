/*
 * Builds and fills the popup that presents one item, or several at once, with title, picture,
 * price, extra rows and up to two buttons. Layout makes the hidden card and its inactive
 * templates. Each Init overload then stores the callbacks, fills texts and price through
 * Init_Base, chooses the picture with Set_PopupImage, and adds rows, icons, stock and the corner
 * button. That order matters: Set_PopupImage switches off the corner button, the lower rows and
 * the upper icons, and the later steps switch on what is needed. The three click handlers all end
 * in Close, which runs the stored callback and hides the card.
 */
#include "game/popup/PopupItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/core/TextUtil.h"
#include "game/data/InteriorShopData.h"
#include "game/popup/IPopupStore.h"
#include "game/popup/PopupCalls.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/Item_UI.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

// Takes whole currency units, so callers first divide the stored hundredths by 100: 1299 becomes
// 12.99.
std::string Money(double value) { return TextFormat::Format("{0:N2}", {value}); }

// The position in args is the placeholder's number: args[0] fills {0}, args[1] fills {1}.
std::string Format(std::string pattern, const std::vector<std::string>& args) {
  std::vector<TextFormat::Arg> a(args.begin(), args.end());
  return TextFormat::Format(pattern, a);
}

engine::Text* FirstText(GameObject* go) { return go->GetComponentInChildren<engine::Text>(true); }

}  // namespace

// Sets the references that the other methods use without testing them. Those methods also lean on
// the names and nesting made here: Set_Stock finds its picture and text by child name, and
// Init_Base reaches whole rows as the parent of an icon, so moving or renaming a child here means
// changing them too.
PopupItem* PopupItem::Layout(GameObject* parent) {
  engine::Image* card = UiBuilder::CreatePanel(parent, "PopupItem", {920.0f, 1320.0f}, engine::Color{1.0f, 0.98f, 0.95f, 1.0f});
  GameObject* go = card->gameObject();
  auto* p = go->AddComponent<PopupItem>();
  p->m_titleText = UiBuilder::CreateText(go, "Title", "", 52, engine::TextAnchor::MiddleCenter, {840.0f, 100.0f});
  p->m_titleText->bold = true;
  UiBuilder::Place(UiBuilder::RectOf(p->m_titleText.get()), {0.5f, 1.0f}, {0.0f, -80.0f});

  GameObject* upper = UiBuilder::CreateRect(go, "Upper", {800.0f, 70.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(upper), {0.5f, 1.0f}, {0.0f, -160.0f});
  // Sits inside Upper beside the count text, so switching off this object's parent hides icons and
  // count together.
  GameObject* upperRoot = UiBuilder::CreateRect(upper, "UpperType", {800.0f, 70.0f})->gameObject();
  auto* upperRow = upperRoot->AddComponent<engine::HorizontalLayoutGroup>();
  // With size control off the group only places the icons, and each keeps the 60 by 60 of its
  // template.
  upperRow->childControlWidth = false;
  upperRow->childControlHeight = false;
  upperRow->childAlignment = engine::TextAnchor::MiddleCenter;
  upperRow->spacing = 10.0f;
  p->m_upperImageRoot = upperRoot;
  // Template for SetUpperType, made outside the icon row so that it is not one of the row's
  // children; only its clones are switched on.
  p->m_upperType = UiBuilder::CreateImage(upper, "UpperIcon", engine::SpritePtr{}, {60.0f, 60.0f})->gameObject();
  p->m_upperType->SetActive(false);
  p->m_upperTypeText = UiBuilder::CreateText(upper, "Count", "", 32, engine::TextAnchor::MiddleCenter, {400.0f, 60.0f});

  p->m_itemUI = Item_UI::Layout(go, "ItemUI", {300.0f, 300.0f}, false, true);
  UiBuilder::Place(UiBuilder::RectOf(p->m_itemUI.get()), {0.5f, 0.5f}, {0.0f, 280.0f});
  // Shares its place with the item view above. The Set_PopupImage overloads show one of the two
  // and hide the other.
  p->m_imagesRoot = UiBuilder::CreateRect(go, "Images", {400.0f, 400.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(p->m_imagesRoot.get()), {0.5f, 0.5f}, {0.0f, 280.0f});
  // Template for the pictures under m_imagesRoot; it stays inactive and its clones are switched on
  // one by one.
  p->m_baseImage = UiBuilder::CreateImage(go, "BaseImage", engine::Color{1.0f, 1.0f, 1.0f, 1.0f}, {200.0f, 200.0f});
  p->m_baseImage->gameObject()->SetActive(false);

  GameObject* display = UiBuilder::CreatePanel(go, "DisplayItem", {160.0f, 90.0f}, engine::Color{0.95f, 0.92f, 0.88f, 1.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(display), {1.0f, 0.5f}, {-120.0f, 420.0f});
  // Set_Stock looks these two children up as "Image" and "Text", so the names must stay in step
  // with it.
  UiBuilder::Place(UiBuilder::RectOf(UiBuilder::CreateImage(display, "Image", engine::SpritePtr{}, {60.0f, 60.0f})), {0.0f, 0.5f}, {40.0f, 0.0f});
  UiBuilder::CreateText(display, "Text", "", 32, engine::TextAnchor::MiddleRight, {140.0f, 80.0f});
  p->m_displayItem = display;

  p->m_contentText = UiBuilder::CreateText(go, "Content", "", 36, engine::TextAnchor::MiddleCenter, {820.0f, 200.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_contentText.get()), {0.5f, 0.5f}, {0.0f, 0.0f});

  GameObject* down = UiBuilder::CreateRect(go, "DownTypeRoot", {800.0f, 200.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(down), {0.5f, 0.5f}, {0.0f, -180.0f});
  auto* column = down->AddComponent<engine::VerticalLayoutGroup>();
  column->childControlWidth = false;
  column->childControlHeight = false;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  p->m_downTypeRoot = down;
  // Template for SetDownType, made on the card and not in the column, so it takes no slot there.
  // Measured about their centres in a row 800 wide, the icon reaches from 15 to 65 and the text
  // from 80 to 780, so they do not overlap.
  GameObject* downRow = UiBuilder::CreateRect(go, "DownType", {800.0f, 60.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(UiBuilder::CreateImage(downRow, "Icon", engine::SpritePtr{}, {50.0f, 50.0f})), {0.0f, 0.5f}, {40.0f, 0.0f});
  UiBuilder::Place(UiBuilder::RectOf(UiBuilder::CreateText(downRow, "Text", "", 30, engine::TextAnchor::MiddleLeft, {700.0f, 60.0f})),
                   {0.0f, 0.5f}, {430.0f, 0.0f});
  downRow->SetActive(false);
  p->m_downType = downRow;

  GameObject* price = UiBuilder::CreateRect(go, "Price", {400.0f, 70.0f})->gameObject();
  UiBuilder::Place(UiBuilder::RectOf(price), {0.5f, 0.0f}, {0.0f, 300.0f});
  // Init_Base finds the price row as this icon's parent; put deeper, the icon would make it hide
  // the wrong object.
  p->m_moneyIcon = UiBuilder::CreateImage(price, "MoneyIcon", engine::SpritePtr{}, {60.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_moneyIcon.get()), {0.0f, 0.5f}, {60.0f, 0.0f});
  p->m_moneyText = UiBuilder::CreateText(price, "MoneyText", "", 40, engine::TextAnchor::MiddleLeft, {300.0f, 70.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_moneyText.get()), {0.0f, 0.5f}, {250.0f, 0.0f});

  engine::Image* func = UiBuilder::CreateImage(go, "FuncButton", engine::SpritePtr{}, {120.0f, 120.0f});
  UiBuilder::Place(UiBuilder::RectOf(func), {1.0f, 1.0f}, {-90.0f, -90.0f});
  // The listener holds p as a raw pointer. The button is a child of the object that carries p, so
  // it belongs to the same popup; the left and right buttons work the same way.
  func->gameObject()->AddComponent<engine::Button>()->onClick.AddListener([p] { p->OnContextButtonClick(); });
  p->m_funcObject = func->gameObject();
  p->m_funcText = UiBuilder::CreateText(func->gameObject(), "Text", "small", 24, engine::TextAnchor::MiddleCenter, {160.0f, 40.0f});
  // Under the button's picture, clear of it.
  UiBuilder::Place(UiBuilder::RectOf(p->m_funcText.get()), {0.5f, 0.0f}, {0.0f, -45.0f});

  p->m_btnLeft = ButtonPopup::Layout(go, "BtnLeft", {380.0f, 130.0f});
  // Measured about their centres, the two buttons of width 380 at -210 and 210 end 20 short of the
  // middle on either side, which leaves a gap of 40.
  UiBuilder::Place(UiBuilder::RectOf(p->m_btnLeft.get()), {0.5f, 0.0f}, {-210.0f, 120.0f});
  p->m_btnLeft->onClick.AddListener([p] { p->OnLefttButtonClick(); });
  p->m_btnRight = ButtonPopup::Layout(go, "BtnRight", {380.0f, 130.0f});
  UiBuilder::Place(UiBuilder::RectOf(p->m_btnRight.get()), {0.5f, 0.0f}, {210.0f, 120.0f});
  p->m_btnRight->onClick.AddListener([p] { p->OnRightButtonClick(); });
  // Stays hidden until an Init overload runs, as Init_Base switches the card on.
  go->SetActive(false);
  return p;
}

// A text that opens with a brace and holds the phrase for the clicked item's picture is a
// placeholder, not something to show, and becomes empty. Both conditions must hold; other texts
// come back unchanged. The row plays no part in the result.
std::string PopupItem::Translate(const std::string& text, const ItemPopupData& /*row*/) {
  if (!text.empty() && text[0] == '{' && TextUtil::Contains(text, "클릭된 아이템 이미지")) return "";
  return text;
}

// Replaces all three callbacks together, so none is left over from the item shown before. An empty
// one is allowed, since Close tests it before the call.
void PopupItem::Store(Click_Func left, Click_Func func, Click_Func right) {
  m_funcLeftClick = std::move(left);
  m_funcContextClick = std::move(func);
  m_funcRightClick = std::move(right);
}

// A button is shown only when its code column is filled, and only then initiated. Both are
// switched on or off each time because the card is reused and may still carry the state of the
// previous row.
void PopupItem::Buttons(const ItemPopupData& row) {
  m_btnLeft->gameObject()->SetActive(!row.leftbuttoncode.empty());
  if (!row.leftbuttoncode.empty())
    m_btnLeft->Initiate(row.leftbuttoncode, row.leftbuttonsmallcode, row.leftbuttontype, row.leftbuttonicon);
  m_btnRight->gameObject()->SetActive(!row.rightbuttoncode.empty());
  if (!row.rightbuttoncode.empty())
    m_btnRight->Initiate(row.rightbuttoncode, row.rightbuttonsmallcode, row.rightbuttonoutline, row.rightbuttonicon);
}

// Fills title, content, price and upper line for one item. An unknown item code gives a null info,
// which each use below has to test.
void PopupItem::Init_Base(const ItemPopupData& row, int itemCode, bool redPrice) {
  gameObject()->SetActive(true);
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  // The stock panel starts hidden, so it appears only in the Init overload that goes on to call
  // Set_Stock.
  m_displayItem->SetActive(false);
  // A code starting with an underscore asks for the item's own name here, or its own description
  // below; any other code is looked up as an output text. With no item info the underscore case
  // leaves the text empty.
  const bool nameTitle = !row.titlecode.empty() && row.titlecode[0] == '_';
  const bool infoContent = !row.contentcode.empty() && row.contentcode[0] == '_';
  m_titleText->text = nameTitle ? (info ? info->m_strKorName : "") : PopupCalls::Text(row.titlecode);
  m_contentText->text = infoContent ? (info ? info->m_strKorInfo : "") : PopupCalls::Text(row.contentcode);

  GameObject* priceRow = m_moneyIcon->transform()->parent()->gameObject();
  priceRow->SetActive(true);
  ResourceManager* res = ResourceManager::instance();
  if (row.pricetype.empty()) {
    priceRow->SetActive(false);
  } else if (itemCode != 0 && info) {
    // An interior shop entry goes before the item's own price. Its own pricetype, in lower case,
    // then chooses icon and format, and row.pricetype has only decided that a price is shown at
    // all.
    if (const InteriorShopData* shop = IPopupStore::Get().Get_InteriorShopData(itemCode)) {
      const std::string& price = shop->price;
      if (shop->pricetype == "dollar") m_moneyIcon->sprite = res->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_money");
      if (shop->pricetype == "heart") m_moneyIcon->sprite = res->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_cash");
      // No amount is printed for an empty or "0" price; the text of this output code takes its
      // place.
      if (price.empty() || price == "0") {
        m_moneyText->text = PopupCalls::Text("toast_0056");
      } else {
        long long value = 0;
        try {
          // stoll throws when the text does not begin with a number or the number is too large.
          // The value then stays 0, and the popup still opens with a price of 0. Trailing
          // characters are ignored, so "300x" reads as 300.
          value = std::stoll(price);
        } catch (...) {
          engine::Log::Warning("PopupItem: unreadable interior price " + price);
        }
        // Dollar prices are held in hundredths and heart prices as whole hearts: "499" is 4.99
        // dollars or 499 hearts.
        if (shop->pricetype == "dollar") m_moneyText->text = Money(static_cast<double>(value) / 100.0);
        else if (shop->pricetype == "heart") m_moneyText->text = TextFormat::Hearts(value);
      }
    } else if (row.pricetype == "Dollar") {
      m_moneyIcon->sprite = res->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_money");
      // The item's own dollar price is in hundredths too, so 250 is shown as 2.50.
      m_moneyText->text = Money(static_cast<double>(info->m_iPriceDollar) / 100.0);
    } else if (row.pricetype == "Heart") {
      m_moneyIcon->sprite = res->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_cash");
      m_moneyText->text = TextFormat::Hearts(info->m_iPriceHeart);
    }
  }
  // Set on every call, because a red left from an item shown earlier would otherwise stay.
  m_moneyText->color = redPrice ? Constant::g_colRed : Constant::g_colMain;

  GameObject* upperRow = m_upperImageRoot->transform()->parent()->gameObject();
  upperRow->SetActive(true);
  if (row.uppertype.empty()) {
    upperRow->SetActive(false);
  } else if (TextUtil::Contains(row.uppertype, "버프")) {
    m_upperImageRoot->SetActive(true);
    m_upperTypeText->gameObject()->SetActive(false);
  } else {
    m_upperImageRoot->SetActive(false);
    m_upperTypeText->gameObject()->SetActive(true);
    if (info) m_upperTypeText->text = std::to_string(info->m_iItemCount) + "/" + std::to_string(info->m_iItemMaxCount);
  }
  Buttons(row);
}

// The variant for several items shown together: their names go into the title and content texts as
// format arguments, and the amount beside the currency icon is not filled.
void PopupItem::Init_Base(const ItemPopupData& row, const std::vector<int>& codes, bool redPrice) {
  gameObject()->SetActive(true);
  // An empty list, or one that starts with 0, leaves title and content as they are.
  if (!codes.empty() && codes[0] != 0) {
    std::vector<std::string> entries(codes.size());
    for (size_t i = 0; i < codes.size(); ++i) {
      ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(codes[i]);
      const std::string name = info ? info->m_strKorName : "";
      // The first four names get a placeholder each, and later ones are joined to the fourth. Five
      // items A to E give {0} A, {1} B, {2} C and {3} "D, E". Index 3 exists whenever the second
      // branch runs, since i is then at least 4.
      if (i < 4) entries[i] = name;
      else entries[3] += ", " + name;
    }
    const std::string title = PopupCalls::Text(row.titlecode);
    // With a single item the title is used as it stands, without formatting; with two, its {0}
    // becomes the first name.
    if (entries.size() < 2) m_titleText->text = title;
    else if (entries.size() == 2) m_titleText->text = Format(title, {entries[0]});
    else m_titleText->text = Format(title, {entries.back()});
    m_contentText->text = Format(PopupCalls::Text(row.contentcode), entries);
  }
  GameObject* priceRow = m_moneyIcon->transform()->parent()->gameObject();
  if (row.pricetype.empty()) {
    priceRow->SetActive(false);
  } else {
    priceRow->SetActive(true);
    if (row.pricetype == "Dollar") m_moneyIcon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_money");
    if (row.pricetype == "Heart") m_moneyIcon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_cash");
    m_moneyText->gameObject()->SetActive(false);
  }
  m_moneyText->color = redPrice ? Constant::g_colRed : Constant::g_colMain;
  GameObject* upperRow = m_upperImageRoot->transform()->parent()->gameObject();
  if (row.uppertype.empty()) {
    upperRow->SetActive(false);
  } else if (TextUtil::Contains(row.uppertype, "버프")) {
    upperRow->SetActive(true);
    m_upperImageRoot->SetActive(true);
    m_upperTypeText->gameObject()->SetActive(false);
  }
  Buttons(row);
}

// Shows the single item view and switches off the other picture places, the corner button, the
// lower rows and the upper icons. It must therefore run before SetDownType, SetUpperType and
// FuncButton, or it would undo them.
void PopupItem::Set_PopupImage(int itemCode) {
  m_funcObject->SetActive(false);
  m_imagesRoot->SetActive(false);
  m_itemUI->gameObject()->SetActive(true);
  m_itemUI->Initialize(itemCode);
  m_baseImage->gameObject()->SetActive(false);
  m_downTypeRoot->SetActive(false);
  m_upperImageRoot->SetActive(false);
}

// With no positions every picture is placed at zero, and the Harvest atlas is not tried for names
// that are not found.
void PopupItem::Set_PopupImage(const std::vector<std::string>& names) { Set_PopupImage(Positions{}, names); }

// Shows one picture for each name, each at its own place. Like the single item variant it switches
// off the parts that later steps turn on, so it has to come before them.
void PopupItem::Set_PopupImage(const Positions& positions, const std::vector<std::string>& names) {
  m_funcObject->SetActive(false);
  m_imagesRoot->SetActive(true);
  m_itemUI->gameObject()->SetActive(false);
  m_baseImage->gameObject()->SetActive(false);
  // Removes the pictures of the previous call. The root is left out of the loop, as destroying it
  // would take away the parent of the new ones.
  for (engine::Image* image : m_imagesRoot->GetComponentsInChildren<engine::Image>(false))
    if (image->gameObject() != m_imagesRoot.get()) GameObject::Destroy(image->gameObject());
  m_downTypeRoot->SetActive(false);
  m_upperImageRoot->SetActive(false);
  ResourceManager* res = ResourceManager::instance();
  for (const std::string& name : names) {
    GameObject* copy = GameObject::Instantiate(m_baseImage->gameObject(), m_imagesRoot->transform());
    auto* image = copy->GetComponent<engine::Image>();
    bool found = true;
    // found tells whether the first atlas has the picture. Only a call with positions looks in
    // Harvest for a missing one; otherwise the sprite from the first lookup stays.
    image->sprite = res->Get_Sprite(ResourceManager::ATLAS::Item_Dummy, name, &found);
    if (!found && !positions.empty()) image->sprite = res->Get_Sprite(ResourceManager::ATLAS::Harvest, name);
    // Has to follow the sprite, because the native size is taken from it.
    image->SetNativeSize();
    copy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    // A name without an entry goes to zero, so several such pictures lie on top of each other.
    auto it = positions.find(name);
    UiBuilder::RectOf(copy)->setAnchoredPosition(it != positions.end() ? it->second : engine::Vector2{0.0f, 0.0f});
    // The template is inactive, so the clone must be switched on, and only after its sprite, size
    // and place are set.
    image->setEnabled(true);
    copy->SetActive(true);
  }
}

// Adds one row for each text under the picture. The root is switched on here because
// Set_PopupImage has just switched it off.
void PopupItem::SetDownType(const std::vector<std::string>& icons, const std::vector<std::string>& texts) {
  m_downTypeRoot->SetActive(true);
  for (engine::Transform* child : m_downTypeRoot->transform()->children())
    if (child->gameObject()->activeSelf() && child->gameObject()->name() != "DownType") GameObject::Destroy(child->gameObject());
  for (size_t i = 0; i < texts.size(); ++i) {
    GameObject* copy = GameObject::Instantiate(m_downType.get(), m_downTypeRoot->transform());
    copy->SetActive(true);
    copy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    auto* icon = copy->GetComponentInChildren<engine::Image>(true);
    // There may be fewer icons than texts; rows past the last icon keep the template's picture.
    if (icon && i < icons.size()) icon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, icons[i]);
    engine::Text* label = FirstText(copy);
    // A slash marks a row to stand out: the part before the first slash is shown, bold and in the
    // main colour, with the icon tinted to match. "Energy/1" shows as "Energy"; a text without a
    // slash is shown whole in the template's style.
    const size_t slash = texts[i].find('/');
    if (slash == std::string::npos) {
      label->text = texts[i];
    } else {
      if (icon) icon->color = Constant::g_colMain;
      label->color = Constant::g_colMain;
      label->bold = true;
      label->text = texts[i].substr(0, slash);
    }
  }
}

// Fills the icon row above the picture. It must run after Set_PopupImage, which hides that row,
// and it shows only if Init_Base has left the parent line on, which needs a filled uppertype.
void PopupItem::SetUpperType(const std::vector<std::string>& icons) {
  m_upperImageRoot->SetActive(true);
  for (engine::Transform* child : m_upperImageRoot->transform()->children()) {
    GameObject* c = child->gameObject();
    if (!c->activeSelf() || c->name() == "UpperType") continue;
    if (c->GetComponentInChildren<engine::Text>(true)) GameObject::Destroy(c);
    else c->SetActive(false);
  }
  for (const std::string& name : icons) {
    // An empty name makes no clone, so it leaves no gap in the row.
    if (name.empty()) continue;
    GameObject* copy = GameObject::Instantiate(m_upperType.get(), m_upperImageRoot->transform());
    copy->SetActive(true);
    copy->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
    copy->GetComponent<engine::Image>()->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, name);
  }
}

// Shows how many of a second item the player has, such as one used up by the action. Codes below 1
// mean there is none to show and hide the panel.
void PopupItem::Set_Stock(int itemCode) {
  if (itemCode < 1) {
    m_displayItem->SetActive(false);
    return;
  }
  m_displayItem->SetActive(true);
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (!info) return;
  auto* image = m_displayItem->RequireComponentIn<engine::Image>("Image");
  // Only these two items have a picture of their own here; the count below is written for any
  // known item.
  if (info->m_strVariableName == "item_timer1") image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_time");
  if (info->m_strVariableName == "item_supplement1")
    image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_medicine");
  m_displayItem->RequireComponentIn<engine::Text>("Text")->text = std::to_string(info->m_iItemCount);
}

// Sets the corner button by the item's category. An unknown item or another category hides it, so
// the button does not carry over from an item shown before.
void PopupItem::FuncButton(int itemCode) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(itemCode);
  auto* image = m_funcObject->GetComponent<engine::Image>();
  if (info && info->m_strCategory == "interior") {
    m_funcObject->SetActive(true);
    image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::UIButton, "button_interior_start");
    // One button object serves both categories, so each branch sets its size again: this one from
    // the sprite, the next to a fixed 42 by 42. Without that, the size of the last item would
    // stay.
    image->SetNativeSize();
    m_funcText->text = PopupCalls::Text("toast_0054");
  } else if (info && info->m_strCategory == "tea_mat") {
    m_funcObject->SetActive(true);
    image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_reset_ex");
    UiBuilder::RectOf(m_funcObject.get())->setSizeDelta({42.0f, 42.0f});
    m_funcText->text = PopupCalls::Text("toast_0016");
  } else {
    m_funcObject->SetActive(false);
    m_funcText->text = "small";
  }
}

// The plain form: one item with its own picture. The other overloads follow the same steps and
// differ in the picture source and the extras.
void PopupItem::Init(const ItemPopupData& row, int itemCode, Click_Func left, Click_Func func, Click_Func right,
                     bool redPrice, const std::vector<std::string>& icons, const std::vector<std::string>& texts) {
  Store(std::move(left), std::move(func), std::move(right));
  Init_Base(row, itemCode, redPrice);
  Set_PopupImage(itemCode);
  // Texts are shown only together with icons; with an empty icon list the rows stay hidden, as
  // Set_PopupImage left them.
  if (!icons.empty()) SetDownType(icons, texts);
  FuncButton(itemCode);
}

// As the plain form, but the pictures come from imageNames; itemCode still decides texts, price
// and corner button.
void PopupItem::Init(const ItemPopupData& row, int itemCode, Click_Func left, Click_Func func, Click_Func right,
                     bool redPrice, const std::vector<std::string>& icons, const std::vector<std::string>& texts,
                     const std::vector<std::string>& imageNames) {
  Store(std::move(left), std::move(func), std::move(right));
  Init_Base(row, itemCode, redPrice);
  Set_PopupImage(imageNames);
  if (!icons.empty()) SetDownType(icons, texts);
  FuncButton(itemCode);
}

void PopupItem::Init(const ItemPopupData& row, const Positions& positions, int itemCode, Click_Func left, Click_Func func,
                     Click_Func right, bool redPrice, const std::vector<std::string>& icons,
                     const std::vector<std::string>& texts, const std::vector<std::string>& imageNames) {
  Store(std::move(left), std::move(func), std::move(right));
  Init_Base(row, itemCode, redPrice);
  // Positions are matched to imageNames by name, and passing any also opens the Harvest atlas to
  // names that are not found.
  Set_PopupImage(positions, imageNames);
  if (!icons.empty()) SetDownType(icons, texts);
  FuncButton(itemCode);
}

void PopupItem::Init(const ItemPopupData& row, const Positions& positions, int itemCode, Click_Func left, Click_Func func,
                     Click_Func right, bool redPrice, const std::vector<std::string>& icons,
                     const std::vector<std::string>& texts, const std::vector<std::string>& upperIcons, int stockItemCode,
                     const std::vector<std::string>& imageNames) {
  Store(std::move(left), std::move(func), std::move(right));
  Init_Base(row, itemCode, redPrice);
  Set_PopupImage(positions, imageNames);
  if (!icons.empty()) SetDownType(icons, texts);
  if (!upperIcons.empty()) SetUpperType(upperIcons);
  // Runs after Init_Base, which has hidden the stock panel; a stockItemCode below 1 keeps it
  // hidden.
  Set_Stock(stockItemCode);
  FuncButton(itemCode);
}

// The form for several items. Texts come from the list variant of Init_Base, while pictures, rows,
// upper icons and stock are handled as in the overload before.
void PopupItem::Init(const ItemPopupData& row, const Positions& positions, const std::vector<int>& itemCodes,
                     Click_Func left, Click_Func func, Click_Func right, bool redPrice,
                     const std::vector<std::string>& icons, const std::vector<std::string>& texts,
                     const std::vector<std::string>& upperIcons, int stockItemCode,
                     const std::vector<std::string>& imageNames) {
  Store(std::move(left), std::move(func), std::move(right));
  Init_Base(row, itemCodes, redPrice);
  Set_PopupImage(positions, imageNames);
  if (!icons.empty()) SetDownType(icons, texts);
  if (!upperIcons.empty()) SetUpperType(upperIcons);
  Set_Stock(stockItemCode);
  // There is no single item whose category could decide, so the corner button is always shown
  // here, with the look FuncButton gives to "tea_mat".
  m_funcObject->SetActive(true);
  m_funcObject->GetComponent<engine::Image>()->sprite =
      ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_reset_ex");
  UiBuilder::RectOf(m_funcObject.get())->setSizeDelta({42.0f, 42.0f});
  m_funcText->text = PopupCalls::Text("toast_0016");
}

// Both buttons get their own copy of the function, so state held inside it by value is not shared
// between them.
void PopupItem::Set_ButtonEndFunc(std::function<void()> func) {
  m_btnLeft->m_endFunc = func;
  m_btnRight->m_endFunc = func;
}

// Takes the callback by value, so the copy stays whole even if the action opens an item popup and
// Store replaces the members meanwhile. The flag and the blocker are reset before the action runs:
// if it opens another popup that sets them, they stay set. An empty action just closes.
void PopupItem::Close(Click_Func action) {
  PopupCalls::SetCantTurnOff(false);
  PopupCalls::DisableRightBox();
  if (action) action();
  gameObject()->SetActive(false);
}

void PopupItem::OnLefttButtonClick() { Close(m_funcLeftClick); }
void PopupItem::OnRightButtonClick() { Close(m_funcRightClick); }
// The corner button closes the card too, exactly as the left and right ones do.
void PopupItem::OnContextButtonClick() { Close(m_funcContextClick); }

}  // namespace game
