/*
 * Runs the workshop screen's buttons: quests decide which of them show, and presses open the
 * making, repair, accessory and shelf screens or pass on to the store. OnEnable sets the buttons
 * up and ends in Refresh, which can be called again whenever quest progress may have changed them.
 * The shelf screen is built on demand, so code that needs it goes through Shelf_UI, while code
 * that merely updates an existing one uses BuiltShelf_UI. Doll records and selling flags are
 * passed on to the shelf objects and not kept here.
 */
#include "game/doll/UI_Doll.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/QuestOpen.h"
#include "game/core/UIManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollShelf.h"
#include "game/doll/UI_DollLayout.h"
#include "game/doll/UI_DollMake.h"
#include "game/doll/UI_DollShelf.h"
#include "game/hall/AreaManager.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

namespace {

bool Open(QuestOpen feature) { return QuestManager::instance()->CanUseHere(feature); }

void Show(const engine::Ref<engine::Button>& button, bool on) {
  if (button) button->gameObject()->SetActive(on);
}

void Tint(const engine::Ref<engine::Button>& button, engine::Color colour) {
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>()) image->color = colour;
}

// Null when the area manager returns nothing or an area of another type, so callers test the
// result.
Area_Doll* Workshop() {
  return dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
}

// Takes the Ref by value so the coroutine owns its copy across the wait, and tests it again
// afterwards because the screen may be gone by then.
engine::Routine HideLater(engine::Ref<engine::GameObject> screen) {
  co_await engine::WaitSeconds(0.3);
  if (screen) screen->SetActive(false);
}

}  // namespace

// The root's name tells whether the layout already exists, which keeps a second build from
// doubling the parts. A shelf screen that came with the layout is put back to its start; a missing
// one is not built here.
void UI_Doll::Awake() {
  if (!transform()->Find(UI_DollLayout::kRootName)) UI_DollLayout::Build(this);
  if (UI_DollShelf* shelf = BuiltShelf_UI()) shelf->Restart();
}

// Restart runs here just after a build, so later calls keep whichever shelf is being viewed. The
// result can still be null if the built object carries no UI_DollShelf.
UI_DollShelf* UI_Doll::Shelf_UI() {
  if (!m_shelf) {
    m_shelf = UI_DollLayout::BuildShelf(this);
    if (UI_DollShelf* shelf = BuiltShelf_UI()) shelf->Restart();
  }
  return BuiltShelf_UI();
}

UI_DollShelf* UI_Doll::BuiltShelf_UI() const { return m_shelf ? m_shelf->GetComponent<UI_DollShelf>() : nullptr; }

bool UI_Doll::Shown(const engine::Ref<engine::GameObject>& screen) const { return screen && screen->activeSelf(); }

void UI_Doll::OnEnable() {
  if (Area_Doll* workshop = Workshop()) workshop->Spawn_Cat();
  const bool make = Open(QuestOpen::MAKE_DOLL);
  // The make button stays visible while its quest is closed, but grey, and the lock marks on the
  // want button show. OnClick_DollCreate checks the same quest and answers a press with a toast.
  Show(m_dollMakeButton, true);
  Tint(m_dollMakeButton, make ? engine::Color::white() : engine::Color{0.65f, 0.65f, 0.65f, 1.0f});
  Show(m_dollShelfButton, make);
  Show(m_dollMakeWantButton, true);
  if (m_dollMakeWantButton) {
    for (const char* lock : {"lock_base", "lock_tail", "lock"}) {
      if (engine::Transform* mark = m_dollMakeWantButton->transform()->Find(lock)) mark->gameObject()->SetActive(!make);
    }
  }
  Refresh();
}

void UI_Doll::Refresh() {
  const bool deco = Open(QuestOpen::DOLL_DECO);
  Show(m_dollDecoButton, deco);
  Tint(m_dollDecoButton, Constant::g_colRealWhite);
  Show(m_specialShopButton, Open(QuestOpen::SPECIAL_SHOP));
  Show(m_dollFixButton, Open(QuestOpen::FIX_DOLL));
}

// Showing again goes through Refresh because the repair button must come back only if its quest is
// open; the want button has no such condition.
void UI_Doll::Show_EdgeButtons(bool shown) {
  if (!shown) {
    Show(m_dollMakeWantButton, false);
    Show(m_dollFixButton, false);
    return;
  }
  Show(m_dollMakeWantButton, true);
  Refresh();
}

// Shows the button without asking the quests; the next Refresh sets it by DOLL_DECO again.
void UI_Doll::TurnOn_DecoShop() { Show(m_dollDecoButton, true); }

bool UI_Doll::IsTurnOff_UI() const {
  return !Shown(m_dollFixUI) && !Shown(m_dollMakeUI) && !Shown(m_shelf) && !Shown(m_dollAccUI);
}

void UI_Doll::OnClick_DollCreate() {
  // While a tutorial runs only the doll-making one leads here.
  if (UIManager::instance()->IsTutorialActive() && !InDollMakeTutorial()) return;
  if (!Open(QuestOpen::MAKE_DOLL)) {
    PopupManager::instance()->Initiate_ToastPopup("toast_0218");
    return;
  }
  // The making screen is switched on before the tutorial hears of the press, so the tutorial's
  // step runs with that screen already active.
  if (m_dollMakeUI) m_dollMakeUI->SetActive(true);
  if (m_dollFixUI) m_dollFixUI->SetActive(false);
  if (TutorialManager::instance()->m_isTuto) TutorialManager::instance()->OnClick_DollCreate();
}

bool UI_Doll::InDollMakeTutorial() {
  const TutorialManager* tutorial = TutorialManager::instance();
  return tutorial->m_isTuto && tutorial->m_state == TutorialManager::STATE::dollmake;
}

void UI_Doll::OnClick_DollFix() {
  if (!Open(QuestOpen::FIX_DOLL)) return;
  if (m_dollFixUI) m_dollFixUI->SetActive(true);
  if (m_dollMakeUI) m_dollMakeUI->SetActive(false);
}

// The making screen appears at once and the repair screen goes 0.3 seconds later, so both are
// active for that moment and no gap shows between them.
void UI_Doll::OnClick_FixToCreate() {
  if (m_dollMakeUI) m_dollMakeUI->SetActive(true);
  StartCoroutine(HideLater(m_dollFixUI), "HideFix");
}

void UI_Doll::OnClick_ButtonShelfUI() {
  // The doll-making tutorial goes on at the shelf with the doll just made.
  if (UIManager::instance()->IsTutorialActive() && !InDollMakeTutorial()) return;
  if (UI_DollShelf* shelf = Shelf_UI()) shelf->gameObject()->SetActive(true);
}

void UI_Doll::OnClick_DecoShop() { StoreManager::instance()->Open_DollDecoShop(); }

// Shut during every tutorial, the doll-making one included, unlike the making and shelf buttons.
void UI_Doll::OnClick_DollAcc() {
  if (UIManager::instance()->IsTutorialActive() || !Open(QuestOpen::DOLL_DECO)) return;
  if (m_dollAccUI) m_dollAccUI->SetActive(true);
}

void UI_Doll::OnClick_SpecialShop() { StoreManager::instance()->Open_SpecialShop(); }

void UI_Doll::ShelfButtonReset() {
  // A shelf screen not built yet reads the shelves when it is.
  if (UI_DollShelf* shelf = BuiltShelf_UI()) shelf->Reset_ShelfSlot();
}

void UI_Doll::Reset_Shelf() { ShelfButtonReset(); }

// Asking for the key builds the shelf screen if needed, so this call can create objects.
std::string UI_Doll::Get_shelfKey() {
  UI_DollShelf* shelf = Shelf_UI();
  return shelf ? shelf->Get_ShelfKey() : std::string();
}

void UI_Doll::Add_Doll_InShelf(const UI_DollMake::DollInfo& info, const std::string& key, int setCode) {
  if (UI_DollShelf* shelf = Shelf_UI()) shelf->Add_Shelf(info, key, setCode);
}

void UI_Doll::Set_DollCanSell(const std::string& key, bool canSell) {
  Area_Doll* workshop = Workshop();
  if (DollShelf* shelf = workshop ? workshop->Shelf() : nullptr) shelf->Set_CantSell(key, canSell);
}

// Reaches the making screen through its object and does nothing when that object or its
// UI_DollMake component is absent.
void UI_Doll::Change_Doll(UI_Doll_AddButton::BODY_TYPE type, const std::string& imageName) {
  if (UI_DollMake* make = m_dollMakeUI ? m_dollMakeUI->GetComponent<UI_DollMake>() : nullptr) make->Change_Doll(type, imageName);
}

}  // namespace game
