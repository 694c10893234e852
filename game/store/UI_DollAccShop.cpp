/*
 * Runs the doll accessory draw screen: a category button leads to Set_CategoryItems, which fixes
 * the current type, price and money kind that OnClick_Buy later charges. A draw goes in a strict
 * order: balance check, rank roll, candidate check, payment, ticket, then the prize, granted
 * either by the roulette or directly. Both ways hand Getting_Item to the end of the draw, which
 * updates the ticket label and uploads the items. The balances and the ticket count are read from
 * ItemManager whenever they are needed.
 */
#include "game/store/UI_DollAccShop.h"

#include "game/season/MileageShop_DollAccShop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Recorder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/core/UIManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/DollAccDraw.h"
#include "game/store/StoreManager.h"
#include "game/store/UI_DollAccShop_Percent.h"
#include "game/store/UI_DollAcc_Category.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {

// One category's price and texts. priceType is compared as a string, and anything other than
// "Heart" is treated as dollars; icon is a sprite name, while name and context are text codes
// resolved through Text.
struct CategoryRow {
  int price;
  const char* priceType;
  const char* icon;
  const char* name;
  const char* context;
};

// Dollar prices in hundredths.
constexpr CategoryRow kCategories[UI_DollAccShop::kTypeCount] = {
    {15000, "Dollar", "icon_money", "system_0136", "system_0364"},
    {10, "Heart", "icon_cash", "system_0366", "system_0334"},
    {10, "Heart", "icon_cash", "system_0367", "system_0335"},
    {20, "Heart", "icon_cash", "system_0368", "system_0336"},
};

// Indexes by the numeric value of TYPE without a range check, so the table's rows must stay in the
// enum's order.
const CategoryRow& Row(UI_DollAccShop::TYPE type) { return kCategories[static_cast<int>(type)]; }

std::string Text(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

int Held(const std::string& priceType) {
  ItemManager* items = ItemManager::instance();
  return priceType == "Heart" ? items->Heart() : items->Dollar();
}

}  // namespace

// The strings follow the same order as the price table. They are also part of sprite names: the
// head category loads "dolldeco_head", so renaming one changes which picture is looked up.
std::string UI_DollAccShop::Name(TYPE type) {
  static const char* names[kTypeCount] = {"all", "head", "body", "etc"};
  return names[static_cast<int>(type)];
}

// Null when the slot has not been filled, which is why callers test the result.
UI_DollAcc_Category* UI_DollAccShop::CategoryButton(TYPE type) const { return m_categoryButtons[static_cast<size_t>(type)].get(); }

void UI_DollAccShop::OnEnable() {
  if (!m_percentPage) m_percentPage = gameObject()->GetComponentInChildren<UI_DollAccShop_Percent>(true);
  if (m_titleText) m_titleText->text = Text("system_0365");
  if (m_mileageShopText) m_mileageShopText->text = Text("system_0524");
  // Selecting through the button's own OnClick, not by setting m_type, makes opening the screen
  // follow the same path as a tap.
  if (UI_DollAcc_Category* all = CategoryButton(TYPE::all)) all->OnClick();
  if (m_gotoDollAccNewIcon) m_gotoDollAccNewIcon->IsActive(false);
}

void UI_DollAccShop::Update() {
  PopupManager* popups = PopupManager::instance();
  if (!popups->BackKeyUp()) return;
  // While a popup or the shop is open the press is left untaken, so that it can still be used
  // there.
  if (!popups->IsTurnOff_All() || !StoreManager::instance()->IsTurnOff_Shop()) return;
  // The press is spent on the draw: the quit question must not open behind it.
  popups->Take_BackKey();
  // One press closes one layer: the how-to page first, and the screen itself only on the next
  // press.
  if (m_howto && m_howto->activeSelf()) m_howto->SetActive(false);
  else OnClick_Back();
}

// ---- categories ----

void UI_DollAccShop::Set_Category_UnSelect() {
  for (auto& button : m_categoryButtons) {
    if (button) button->Set(false);
  }
}

void UI_DollAccShop::Set_CategoryItems(TYPE type) {
  m_type = type;
  const CategoryRow& row = Row(type);
  ResourceManager* resources = ResourceManager::instance();
  if (m_itemImage) {
    m_itemImage->sprite = resources->Get_Sprite(ResourceManager::ATLAS::Icon, "dolldeco_" + Name(type));
    m_itemImage->SetNativeSize();
  }
  // The price is kept in members so that the button's look, the price text and the charge in
  // OnClick_Buy agree. For head that is 10 and "Heart".
  m_cost = row.price;
  m_priceType = row.priceType;
  if (m_costText) {
    m_costText->text = m_priceType == "Dollar" ? TextFormat::Money(m_cost) : TextFormat::Hearts(m_cost);
  }
  if (m_priceIcon) {
    m_priceIcon->sprite = resources->Get_Sprite(ResourceManager::ATLAS::Icon, row.icon);
    m_priceIcon->SetNativeSize();
  }
  if (m_nameText) m_nameText->text = Text(row.name);
  if (m_contextText) m_contextText->text = Text(row.context);
  Set_Buttons(m_priceType, m_cost);
}

void UI_DollAccShop::Set_Buttons(const std::string& priceType, int price) {
  if (!m_buyButton) return;
  // A balance equal to the price counts as enough: 10 hearts against a price of 10 gives
  // "button_green". This only picks the look; OnClick_Buy checks the balance again.
  m_buyButton->Initiate(Text("label_dolldraw_draw"), "", Held(priceType) < price ? "button_null" : "button_green", "");
}

void UI_DollAccShop::OnClick_Right() {
  // Wraps from the last category to the first: with four types, 3 + 1 is 4, and 4 % 4 is 0. The
  // type moves even if its button is missing, so the next press steps past the gap.
  m_type = static_cast<TYPE>((static_cast<int>(m_type) + 1) % kTypeCount);
  if (UI_DollAcc_Category* button = CategoryButton(m_type)) button->OnClick();
}

void UI_DollAccShop::OnClick_Left() {
  // Adding kTypeCount first keeps the remainder from going negative: from 0, (0 + 4 - 1) % 4 is 3,
  // whereas -1 % 4 would be -1.
  m_type = static_cast<TYPE>((static_cast<int>(m_type) + kTypeCount - 1) % kTypeCount);
  if (UI_DollAcc_Category* button = CategoryButton(m_type)) button->OnClick();
}

std::vector<int> UI_DollAccShop::Get_RateList(TYPE type, RATE rank) {
  UI_DollAcc_Category* button = CategoryButton(type);
  return button ? button->Get_Value_byRank(rank) : std::vector<int>{};
}

// ---- the draw ----

void UI_DollAccShop::OnClick_Buy() {
  UI_DollAcc_Category* category = CategoryButton(m_type);
  if (!category) return;
  PopupManager* popups = PopupManager::instance();
  ItemManager* items = ItemManager::instance();
  if (Held(m_priceType) < m_cost) {
    engine::Ref<UI_DollAccShop> self(this);
    // The callback runs later, when this screen may be gone, so it holds a Ref and tests it before
    // use.
    popups->Initiate_SimplePopup("simplepopup96", nullptr, [self]() { if (self) self->Open_CurrencyShop(); },
                                 ResourceManager::ATLAS::Icon, "", 0, "");
    return;
  }
  const int rolled = DollAccDraw::Rank_Of(engine::Random::Range(0, 1000));
  engine::Log::Info(std::string("UI_DollAccShop: rank ") + DollAccDraw::kRankNames[rolled]);
  // The rolled rank may have no items in this category, so the lookup is passed along to settle on
  // a rank that has some. From here on *rank counts, not rolled.
  const std::optional<int> rank = DollAccDraw::Rank_WithCandidates(
      rolled, [category](int r) { return category->Get_Value_byRank(static_cast<RATE>(r)); });
  if (!rank) {
    // Nothing of the category can be drawn today: refused before anything is paid.
    engine::Log::Warning("UI_DollAccShop: nothing to draw in " + Name(m_type) + "; nothing charged");
    popups->Initiate_ToastPopup(Text("toast_dolldraw_empty"));
    return;
  }
  const std::vector<int> candidates = category->Get_Value_byRank(static_cast<RATE>(*rank));
  // The index needs a non-empty list and a Range that leaves out its upper bound: three candidates
  // give 0, 1 or 2.
  const int prize = candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];

  // The balance is read afresh here, and nothing before this point has changed it. After the
  // payment no path returns early, so a paid draw always reaches the granting code.
  if (m_priceType == "Heart") items->Heart(items->Heart() - m_cost);
  else items->Dollar(items->Dollar() - m_cost);
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Instantiate_Toast(m_priceType, -m_cost);

  // The ticket is granted with the prize, before the reel turns, so quitting mid-reel loses neither.
  items->Add_Item(items->Get_ItemInfo(kTicket), 1);
  // The prize is already settled; the reel is only the list to be shown, built around it.
  const std::vector<int> reel = category->Make_RandomList_forRandomEffect(DollAccDraw::kReelLength, prize);
  engine::Recorder::Record("UI_DollAccShop", "Draw", engine::Recorder::Join({Name(m_type), std::to_string(prize)}));
  engine::Log::Info("UI_DollAccShop: drew " + std::to_string(prize) + " (" + DollAccDraw::kRankNames[*rank] + ") for " +
                    std::to_string(m_cost) + " " + m_priceType);
  engine::Ref<UI_DollAccShop> self(this);
  auto landed = [self](int code) { if (self) self->Getting_Item(code); };
  if (popups->RandomEffect()) {
    // The roulette grants the prize the moment it starts.
    popups->Init_RandomRoullet_dollDeco(reel, landed);
  } else {
    StoreManager* store = StoreManager::instance();
    // Without the roulette the prize must be granted here, and only here, or it would be given
    // twice. Pack items go through StoreManager, others straight to ItemManager, and landed is
    // then called at once.
    if (store->Is_PackDollItem(prize)) store->Pack_DollItems(prize, 1);
    else items->Add_Item(prize, 1);
    landed(prize);
  }
  UIManager::instance()->Refresh();
}

// Grants nothing: prize and ticket were handled earlier, so this only refreshes the label, uploads
// the items and lights the new icon.
void UI_DollAccShop::Getting_Item(int itemCode) {
  engine::Log::Info("UI_DollAccShop: the reel stopped on " + std::to_string(itemCode));
  Get_Star_forPopup(1);
  // A failed upload changes nothing: the prize and the ticket stay on the device.
  ServerManager::instance()->Cloud_Save_Item();
  if (m_gotoDollAccNewIcon) m_gotoDollAccNewIcon->IsActive(true);
}

// count goes only to the log. The label shows the number of tickets held, so with 7 it ends in "
// (7)", and in " (0)" when the ticket item is not found.
void UI_DollAccShop::Get_Star_forPopup(int count) {
  if (m_mileageShopText) {
    const ItemManager::ItemInfo* ticket = ItemManager::instance()->Get_ItemInfo(kTicket);
    m_mileageShopText->text = Text("system_0524") + " (" + std::to_string(ticket ? ticket->m_iItemCount : 0) + ")";
  }
  engine::Log::Info("UI_DollAccShop: " + std::to_string(count) + " ticket shown");
}

void UI_DollAccShop::Open_CurrencyShop() { StoreManager::instance()->Open_Shop(ItemManager::SHOP_TYPE::currency); }

// ---- screen controls ----

void UI_DollAccShop::OnClick_Back() { gameObject()->SetActive(false); }

void UI_DollAccShop::OnClick_Info() {
  if (m_howto) m_howto->SetActive(true);
}

void UI_DollAccShop::OnClick_Percent() {
  if (m_percentPage) m_percentPage->Set_PercentPage(m_type);
}

void UI_DollAccShop::OnClick_MileageShop() {
  // Recorded before the shop is looked up, so the press is logged even when there is no mileage
  // shop to open.
  engine::Recorder::Record("UI_DollAccShop", "OnClick_MileageShop");
  if (MileageShop_DollAccShop* shop = StoreManager::instance()->DollMileageShop()) shop->Open_MileageShop();
}

void UI_DollAccShop::OnClick_GotoDeco() {
  // Going to the decorations clears the mark that Getting_Item set after a draw.
  if (m_gotoDollAccNewIcon) m_gotoDollAccNewIcon->IsActive(false);
  StoreManager::instance()->Open_DollDeco();
  OnClick_Back();
}

}  // namespace game
