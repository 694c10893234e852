/*
 * Builds and runs one line of the buy list. Init with an item code loads the item and fills the
 * picture, texts and price. Marking follows a single path: Set_Check stores the mark and sets the
 * check box, whose change event calls OnToggle, which adds the item's cost to the list's totals or
 * takes it off. An item therefore has to be loaded before the line is marked, and the line has to
 * reach the InteriorBuyList that keeps the totals.
 */
#include "game/interior/Item_BuyListSlot.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/data/InteriorShopData.h"
#include "game/data/TableReader.h"
#include "game/interior/InteriorBuyList.h"
#include "game/interior/InteriorThumbnail.h"
#include "game/interior/Item_Interior.h"
#include "game/store/StoreManager.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

Item_BuyListSlot* Item_BuyListSlot::Layout(GameObject* parent, const std::string& name) {
  GameObject* go = GameObject::Create(name, parent, true);
  UiBuilder::RectOf(go)->setSizeDelta({880.0f, 150.0f});
  auto* hit = go->AddComponent<engine::Image>();
  hit->color = engine::Color{1.0f, 0.98f, 0.93f, 1.0f};
  go->AddComponent<engine::Button>()->targetGraphic = hit;
  auto* slot = go->AddComponent<Item_BuyListSlot>();
  engine::Image* image = UiBuilder::CreateImage(go, "Image", engine::Color::white(), {120.0f, 120.0f});
  UiBuilder::Place(UiBuilder::RectOf(image), {0.0f, 0.5f}, {20.0f, 0.0f});
  image->raycastTarget = false;
  image->preserveAspect = true;
  const engine::Color ink{0.31f, 0.24f, 0.2f, 1.0f};
  engine::Text* title = UiBuilder::CreateText(go, "Title", "", 36, engine::TextAnchor::MiddleLeft, {430.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(title), {0.0f, 0.5f}, {160.0f, 30.0f});
  title->color = ink;
  engine::Text* content = UiBuilder::CreateText(go, "Content", "", 24, engine::TextAnchor::UpperLeft, {430.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(content), {0.0f, 0.5f}, {160.0f, -32.0f});
  content->color = ink;
  engine::Image* icon = UiBuilder::CreateImage(go, "MoneyIcon", engine::Color::white(), {48.0f, 48.0f});
  UiBuilder::Place(UiBuilder::RectOf(icon), {1.0f, 0.5f}, {-250.0f, 0.0f});
  icon->raycastTarget = false;
  engine::Text* money = UiBuilder::CreateText(go, "Money", "-", 34, engine::TextAnchor::MiddleLeft, {150.0f, 60.0f});
  UiBuilder::Place(UiBuilder::RectOf(money), {1.0f, 0.5f}, {-100.0f, 0.0f});
  money->color = ink;
  engine::Toggle* check = UiBuilder::CreateToggle(go, "Check", "", {70.0f, 70.0f});
  UiBuilder::Place(UiBuilder::RectOf(check), {1.0f, 0.5f}, {-15.0f, 0.0f});
  // The slot takes the taps; the box only shows the mark.
  for (engine::Graphic* g : check->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) g->raycastTarget = false;
  // Set without an event: an unmarked line has nothing to take off the totals.
  check->SetIsOnWithoutNotify(false);
  for (engine::Text* t : {title, content, money}) t->raycastTarget = false;
  slot->m_itemImage = image;
  slot->m_titleText = title;
  slot->m_contentText = content;
  slot->m_moneyIcon = icon;
  slot->m_moneyText = money;
  slot->m_checkBox = check;
  return slot;
}

void Item_BuyListSlot::RemapReferences(const engine::CloneMap& map) {
  m_interiorBuyList = map.Map(m_interiorBuyList.get());
  m_itemImage = map.Map(m_itemImage.get());
  m_titleText = map.Map(m_titleText.get());
  m_contentText = map.Map(m_contentText.get());
  m_moneyIcon = map.Map(m_moneyIcon.get());
  m_moneyText = map.Map(m_moneyText.get());
  m_checkBox = map.Map(m_checkBox.get());
}

void Item_BuyListSlot::Awake() {
  engine::Ref<Item_BuyListSlot> self(this);
  // The Ref is tested on the tap, so a listener outliving its slot does nothing.
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener([self] { if (self) self->OnClick(); });
  if (m_checkBox) m_checkBox->onValueChanged.AddListener([self](bool) { if (self) self->OnToggle(); });
}

InteriorBuyList* Item_BuyListSlot::List() {
  // Looked up on first need and kept; while no list is found the search is repeated at the next
  // call.
  if (!m_interiorBuyList) m_interiorBuyList = GetComponentInParent<InteriorBuyList>(true);
  return m_interiorBuyList.get();
}

void Item_BuyListSlot::Set_Check(bool on) {
  // The mark must be stored before the box is set, since OnToggle reads m_isCheck and not the box:
  // the other way round, marking an item would lower the totals.
  m_isCheck = on;
  if (m_checkBox) m_checkBox->setIsOn(on);
}

// A switch, not a reset: a second call clears the mark again.
void Item_BuyListSlot::Init() { Set_Check(!m_isCheck); }

bool Item_BuyListSlot::Init(const Item_Interior* item) { return item && Init(item->ITEM_CODE()); }

bool Item_BuyListSlot::Init(int itemCode) {
  // SetUI is handed m_itemInfo dereferenced, so it must not run when the item failed to load.
  if (!Item::Initialize(itemCode)) return false;
  SetUI(*m_itemInfo);
  return true;
}

void Item_BuyListSlot::SetUI(const ItemManager::ItemInfo& info) {
  if (m_titleText) m_titleText->text = info.m_strKorName;
  if (m_contentText) m_contentText->text = info.m_strKorInfo;
  InteriorThumbnail::Apply(m_itemImage.get(), info);
  // The picture keeps its shape inside the slot.
  if (m_itemImage) engine::UiBuilder::RectOf(m_itemImage.get())->setSizeDelta({120.0f, 120.0f});
  const InteriorShopData* row = StoreManager::instance()->Get_InteriorShopData(info.m_iItemCode);
  // An item without a shop row gets an empty price type, which hides the money icon below.
  const std::string type = row ? row->pricetype : std::string();
  const std::string price = row && !row->price.empty() ? row->price : "0";
  if (type == "dollar" || type == "heart") {
    if (m_moneyIcon) {
      m_moneyIcon->gameObject()->SetActive(true);
      m_moneyIcon->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, type == "dollar" ? "icon_money" : "icon_cash", false);
    }
    if (m_moneyText) {
      // Dollar prices are stored in hundredths: "1250" becomes 12.5 for N2, and text that yields
      // no whole number counts as 0. Heart prices are shown as stored.
      m_moneyText->text = type == "dollar" ? TextFormat::N2(TableReader::WholeNumber(price).value_or(0) / 100.0) : price;
    }
  } else if (m_moneyIcon) {
    m_moneyIcon->gameObject()->SetActive(false);
  }
}

void Item_BuyListSlot::OnClick() {
  InteriorBuyList* list = List();
  Set_Check(!m_isCheck);
  // With choose-all on, the mark switches a second time after the list's ChooseEverything has run,
  // so it ends as the reverse of what that call left in m_isCheck.
  if (list && list->ChooseEverythingOn()) {
    list->Set_ChooseEverything(false);
    list->ChooseEverything();
    Set_Check(!m_isCheck);
  }
}

void Item_BuyListSlot::OnToggle() {
  InteriorBuyList* list = List();
  if (!list) return;
  // Looked up afresh from the item code for marking and unmarking alike, so the two cancel out as
  // long as the item's cost stays the same.
  const InteriorBuyList::Cost cost = InteriorBuyList::CostOf(ITEM_CODE());
  if (m_isCheck) list->IncreasePopupData(cost.dollar, cost.heart);
  else list->DecreasePopupData(cost.dollar, cost.heart);
}

}  // namespace game
