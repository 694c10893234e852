/*
 * Runs one tab of the special shop from the roll of its offers to their showing on screen.
 * Set_Data draws codes, prices them and saves the result as text; Init reads that text back, so
 * OnClick needs one of the two to have run first. Cool-downs live in the store, not in the tab:
 * Reset_CoolTime and Clear_CoolTime write them through CoolTimeOf and save the matching end time,
 * while Update copies the value each frame to redraw cover, countdown and badge. A tab the quests
 * keep shut is frozen by m_canUse until the next Init.
 */
#include "game/store/SpecialShop_CategoryButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TimeManager.h"
#include "game/data/SpecialShopData.h"
#include "game/quest/QuestManager.h"
#include "game/season/ReproductManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/store/SpecialShopUI.h"
#include "game/store/StoreClock.h"
#include "game/store/StoreManager.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {
int EngineRange(int min, int max) { return engine::Random::Range(min, max); }

// The table's category of a paid category's pool.
const char* PoolCategory(SpecialShop_CategoryButton::CATEGORY category) {
  using C = SpecialShop_CategoryButton::CATEGORY;
  switch (category) {
    case C::DOLL: return "doll";
    case C::TEA: return "tea_mat";
    case C::HARVEST: return "harvest";
    // The free category does not get here: GetRandomItemCodes takes its pool from a table of its
    // own.
    default: return "";
  }
}
}  // namespace

// These texts are part of the save keys (DOLL gives "DOLLshop"), so changing one leaves the offers
// already saved under the old key unread.
std::string SpecialShop_CategoryButton::Name(CATEGORY category) {
  switch (category) {
    case CATEGORY::FREE: return "FREE";
    case CATEGORY::DOLL: return "DOLL";
    case CATEGORY::TEA: return "TEA";
    case CATEGORY::HARVEST: return "HARVEST";
    case CATEGORY::NONE: break;
  }
  return "NONE";
}

std::string SpecialShop_CategoryButton::CoolTimeKey(CATEGORY category) {
  switch (category) {
    case CATEGORY::FREE: return "CoolTime_Free";
    case CATEGORY::DOLL: return "CoolTime_Doll";
    case CATEGORY::TEA: return "CoolTime_Tea";
    case CATEGORY::HARVEST: return "CoolTime_Harvest";
    case CATEGORY::NONE: break;
  }
  return "";
}

// The pointer leads to the store's own value, so writing through it changes the cool-down for all
// readers. NONE gives null, which callers must test.
float* SpecialShop_CategoryButton::CoolTimeOf(CATEGORY category) {
  StoreManager* store = StoreManager::instance();
  switch (category) {
    case CATEGORY::FREE: return &store->COOLTIME_FREE();
    case CATEGORY::DOLL: return &store->COOLTIME_DOLL();
    case CATEGORY::TEA: return &store->COOLTIME_TEA();
    case CATEGORY::HARVEST: return &store->COOLTIME_HARVEST();
    case CATEGORY::NONE: break;
  }
  return nullptr;
}

float SpecialShop_CategoryButton::CoolTimeLength(CATEGORY category) {
  return category == CATEGORY::FREE ? SpecialShopRules::kFreeCoolTime : SpecialShopRules::kPaidCoolTime;
}

void SpecialShop_CategoryButton::Clear_CoolTime(CATEGORY category) {
  float* cool = CoolTimeOf(category);
  if (!cool) return;
  *cool = 0.0f;
  // The saved end time goes too: an early refresh paid for with an ad or a phone must outlast a restart.
  SaveManager::instance()->Save_GeneralInfo(CoolTimeKey(category), TimeManager::Calculate_DestTime(0.0f));
}

// The free and tea categories have no quest condition.
bool SpecialShop_CategoryButton::Is_Open(CATEGORY category) {
  QuestManager* quests = QuestManager::instance();
  if (category == CATEGORY::DOLL) return quests->CanUseHere(QuestOpen::MAKE_DOLL);
  if (category == CATEGORY::HARVEST) return quests->CanUseHere(QuestOpen::HARVEST);
  return true;
}

SpecialShopRules::NoteClock SpecialShop_CategoryButton::OfferNoteClock() {
  SpecialShopRules::NoteClock clock;
  clock.seasonCode = SeasonPassManager::instance()->m_currentSeasonCode;
  clock.reproductCode = ReproductManager::instance()->CurrentPackageCode();
  clock.today = StoreClock::Parse_Date(StoreClock::StoreNowText());
  return clock;
}

void SpecialShop_CategoryButton::Init() {
  m_packData = Get_ItemDict(m_category);
  // The lock is cleared before it is tested, so a tab locked at an earlier showing opens once its
  // quest feature does.
  m_canUse = true;
  if (m_lock) m_lock->SetActive(false);
  if (!Is_Open(m_category)) {
    m_canUse = false;
    Set_LockUI();
  }
  Update_UI();
  m_select = Child("Select");
}

// What is set here stays, because Update_UI returns at once while m_canUse is false; otherwise it
// would lift the cover of a tab with no cool-down running.
void SpecialShop_CategoryButton::Set_LockUI() {
  if (m_lock) m_lock->SetActive(true);
  if (engine::GameObject* cover = Child("Select (2)")) cover->SetActive(true);
  if (m_timeText) m_timeText->gameObject()->SetActive(false);
  if (NewIcon* badge = Badge()) badge->IsActive(false);
}

void SpecialShop_CategoryButton::Update_UI() {
  if (!m_canUse) return;
  const float* cool = CoolTimeOf(m_category);
  m_time = cool ? *cool : 0.0f;
  SetTimerText(m_time);
  // With 120 seconds left, the cover and the countdown show; at 0 both are hidden and the badge
  // comes on.
  const bool cooling = m_time > 0.0f;
  if (engine::GameObject* cover = Child("Select (2)")) cover->SetActive(cooling);
  if (m_timeText) m_timeText->gameObject()->SetActive(cooling);
  // The badge is only switched on here. Reset_CoolTime has to switch it off, since a cooling tab
  // leaves it as it is.
  if (!cooling) {
    if (NewIcon* badge = Badge()) badge->IsActive(true);
  }
}

void SpecialShop_CategoryButton::SetTimerText(float seconds) {
  if (m_timeText) m_timeText->text = SpecialShopRules::CountdownText(seconds);
}

void SpecialShop_CategoryButton::Update() { Update_UI(); }

void SpecialShop_CategoryButton::OnClick() {
  SpecialShopUI* screen = Screen();
  if (!screen) return;
  screen->ChangeUI(m_category);
  SoundManager::instance()->Play_Audio("sfx_button2");
  screen->Close_PackAnim();
  // No offers, so there is nothing to wait for: the empty state opens at once.
  if (m_packData.empty()) {
    screen->Close_PackAnim();
    screen->Open_Pack_None();
  } else {
    if (!m_isFirst) screen->Close_PackAnim();
    m_isFirst = false;
    // The call runs after this method has returned, so it holds a reference it can test in case
    // the tab is gone by then. The offers are read when it fires, so a roll made during the wait
    // is the one shown.
    engine::Ref<SpecialShop_CategoryButton> self(this);
    const CATEGORY category = m_category;
    screen->Invoke([self, category] {
      if (!self) return;
      SpecialShopUI* ui = self->Screen();
      // Another tab tapped meanwhile has the screen now.
      if (ui && ui->m_category == category) ui->Open_Pack(category, self->m_packData);
    }, 0.3f, "SpecialShop_OpenPack");
  }
  TurnOn_Selected();
}

void SpecialShop_CategoryButton::Reset_CoolTime() {
  if (NewIcon* badge = Badge()) badge->IsActive(false);
  // For NONE the badge is hidden but no time is set or saved.
  float* cool = CoolTimeOf(m_category);
  if (!cool) return;
  *cool = CoolTimeLength(m_category);
  SaveManager::instance()->Save_GeneralInfo(CoolTimeKey(m_category), TimeManager::Calculate_DestTime(*cool));
}

void SpecialShop_CategoryButton::TurnOn_Selected() {
  if (m_select) m_select->SetActive(true);
}

void SpecialShop_CategoryButton::TurnOff_Selected() {
  if (m_select) m_select->SetActive(false);
}

// Free and paid goods come from separate tables, so a code is only meaningful together with the
// tab's category.
const SpecialShopData* SpecialShop_CategoryButton::Row(int code) const {
  StoreManager* store = StoreManager::instance();
  return m_category == CATEGORY::FREE ? store->Get_SpecialShop_freeData(code) : store->Get_SpecialShopData(code);
}

std::vector<int> SpecialShop_CategoryButton::GetRandomItemCodes() {
  m_currentItemCodes.clear();
  StoreManager* store = StoreManager::instance();
  const std::vector<int> pool =
      m_category == CATEGORY::FREE ? store->Get_SpecialShop_freeItemCodes() : store->Get_SpecialShopItemCodes_Category(PoolCategory(m_category));
  // The free category asks for as many draws as its pool has codes, the paid ones for a fixed
  // number.
  const int draws = m_category == CATEGORY::FREE ? static_cast<int>(pool.size()) : SpecialShopRules::kPaidDraws;
  // A one-per-player item already owned is never offered again.
  auto pickable = [](int code) {
    // With a maximum of 1 and a count of 1 the code is refused; with a count of 0, or a larger
    // maximum, it stays in. A code unknown to ItemManager also stays in.
    const ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
    return !(info && info->m_iItemMaxCount == 1 && info->m_iItemCount > 0);
  };
  m_currentItemCodes = SpecialShopRules::Roll(pool, draws, pickable, [this](int code) { return Row(code); }, OfferNoteClock(), EngineRange);
  return m_currentItemCodes;
}

// The order matters: roll, price, then save, so that the saved text matches the offers in memory
// and Init restores the same ones.
void SpecialShop_CategoryButton::Set_Data() {
  const std::vector<int> codes = GetRandomItemCodes();
  m_packData.clear();
  for (int code : codes) {
    const SpecialShopData* row = Row(code);
    if (!row) continue;
    // A code without a row or without a price is dropped, so there may be fewer offers than codes
    // rolled.
    if (std::optional<SpecialShopRules::Offer> offer = SpecialShopRules::PriceOffer(code, *row, EngineRange)) m_packData.push_back(*offer);
  }
  Save_ItemDict(m_category);
  engine::Log::Info("SpecialShop: " + Name(m_category) + " rolled " + std::to_string(m_packData.size()) + " offers");
}

// The category only chooses the key; what is written is this tab's own offers.
void SpecialShop_CategoryButton::Save_ItemDict(CATEGORY category) const {
  SaveManager::instance()->Save_GeneralInfo(Name(category) + "shop", SpecialShopRules::OffersText(m_packData));
}

// Reads the key Save_ItemDict writes, so OffersText and ParseOffers must keep to one format.
SpecialShop_CategoryButton::Offers SpecialShop_CategoryButton::Get_ItemDict(CATEGORY category) {
  return SpecialShopRules::ParseOffers(SaveManager::instance()->Get_GeneralInfo(Name(category) + "shop"));
}

SpecialShopUI* SpecialShop_CategoryButton::Screen() const { return GetComponentInParent<SpecialShopUI>(true); }

// The names passed in must match the tab's child objects. A missing child gives null, and callers
// then skip that part of the display.
engine::GameObject* SpecialShop_CategoryButton::Child(const char* name) const {
  engine::Transform* child = transform()->Find(name);
  return child ? child->gameObject() : nullptr;
}

NewIcon* SpecialShop_CategoryButton::Badge() const {
  engine::GameObject* host = Child("NewIcon");
  return host ? host->GetComponent<NewIcon>() : nullptr;
}

}  // namespace game
