/*
 * Builds the how-to-play menu and sends each button to a walkthrough or a help page. Most handlers
 * share one path: check that the feature may be used, close the popups, hide the options screen,
 * move the view to the feature's area and start its walkthrough there. The tea shop entry skips
 * the check and opens the shop instead of an area, and the how-to entry just opens a page. When
 * the scene has no walkthroughs, the view still moves but no guide starts.
 */
#include "game/popup/Popup_GameInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/UIManager.h"
#include "game/popup/HowtoWalkthroughs.h"
#include "game/popup/IPopupArea.h"
#include "game/popup/IPopupMainScreen.h"
#include "game/popup/IPopupQuest.h"
#include "game/popup/IPopupStore.h"
#include "game/popup/PopupCalls.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/CloseButton.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;

namespace {

// A feature's check: open goes ahead after closing every popup; closed only toasts.
bool Open(QuestOpen feature, const char* refusal) {
  // The check comes before CloseAll, so a refused tap leaves this menu open under the toast.
  if (!IPopupQuest::Get().CanUseHere(feature)) {
    PopupCalls::Toast(refusal);
    return false;
  }
  PopupCalls::CloseAll();
  return true;
}

// The walkthroughs the popup manager keeps (laid out at their first use); none when the scene has none.
HowtoWalkthroughs* Walkthroughs() {
  engine::GameObject* tuto = PopupManager::instance()->Tuto();
  return tuto ? tuto->GetComponent<HowtoWalkthroughs>() : nullptr;
}

// The options screen holds the strip of areas still; it goes before the view moves.
HowtoWalkthroughs* Prepare() {
  HowtoWalkthroughs* walks = Walkthroughs();
  // Callers run this after the popups are closed and before they change the area. The result may
  // be null, so they test it before starting a walkthrough.
  if (walks) walks->Hide_Options();
  return walks;
}

}  // namespace

Popup_GameInfo* Popup_GameInfo::Layout(GameObject* parent) {
  engine::Image* card = UiBuilder::CreatePanel(parent, "GameInfo", {900.0f, 1300.0f}, engine::Color{1.0f, 0.98f, 0.95f, 1.0f});
  GameObject* go = card->gameObject();
  auto* p = go->AddComponent<Popup_GameInfo>();
  struct Entry {
    const char* name;
    const char* label;
    // A member function pointer lets one loop wire all the table's buttons.
    void (Popup_GameInfo::*action)();
  };
  const Entry entries[] = {{"TeaShop", "system_0600", &Popup_GameInfo::OnClick_TeaShopTuto},
                           {"Harvest", "system_0601", &Popup_GameInfo::OnClick_Harvest},
                           {"DollMake", "system_0602", &Popup_GameInfo::OnClick_DollMake},
                           {"DollFix", "system_0603", &Popup_GameInfo::OnClick_DollFix},
                           {"Adventure", "system_0604", &Popup_GameInfo::OnClick_Adventure},
                           {"Spin", "system_0605", &Popup_GameInfo::OnClick_Spin}};
  // A title says what the list is, and a close button ends it as a tap beside it does.
  engine::Text* title = UiBuilder::CreateText(go, "Title", "", 46, engine::TextAnchor::MiddleCenter, {600.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(title), {0.5f, 1.0f}, {0.0f, -75.0f});
  title->bold = true;
  engine::Button* close = CloseButton::Create(go, "Close", {90.0f, 90.0f});
  UiBuilder::Place(UiBuilder::RectOf(close), {1.0f, 1.0f}, {-60.0f, -60.0f});
  close->onClick.AddListener([] { PopupCalls::CloseAll(); });
  // Offset from the card's top edge, going down 150 per button: the six table entries take -200 to
  // -950, and the how-to button below them gets -1100.
  float y = -200.0f;
  for (const Entry& e : entries) {
    ButtonPopup* b = ButtonPopup::Layout(go, e.name, {620.0f, 120.0f});
    UiBuilder::Place(UiBuilder::RectOf(b), {0.5f, 1.0f}, {0.0f, y});
    // The text code itself is passed as the label here, and OnEnable replaces it with the
    // looked-up text.
    b->Initiate(e.label, "", "button_normal", "");
    p->m_labels.emplace_back(b, e.label);
    // Copied out of the table because the entries are local to Layout, while the listener lives on
    // with the button.
    auto action = e.action;
    b->onClick.AddListener([p, action] { (p->*action)(); });
    y -= 150.0f;
  }
  ButtonPopup* howTo = ButtonPopup::Layout(go, "HowTo_TeaMake", {620.0f, 120.0f});
  UiBuilder::Place(UiBuilder::RectOf(howTo), {0.5f, 1.0f}, {0.0f, y});
  howTo->Initiate("system_0606", "", "button_green", "");
  p->m_labels.emplace_back(howTo, "system_0606");
  howTo->onClick.AddListener([p] { p->OnClick_HowTo("TeaMake"); });
  go->SetActive(false);
  return p;
}

void Popup_GameInfo::OnEnable() {
  // The labels hold their text codes until the menu is first shown.
  for (auto& [button, code] : m_labels)
    if (button && button->m_text) button->m_text->text = PopupCalls::Text(code);
  // The title has no field of its own and is found by object name, so "Title" must match the name
  // given in Layout.
  if (engine::Transform* title = transform()->Find("Title"))
    if (auto* text = title->gameObject()->GetComponent<engine::Text>()) text->text = PopupCalls::Text("system_0123");
}

void Popup_GameInfo::OnClick_TeaShopTuto() {
  // No feature check here, so this walkthrough can be started at any time.
  PopupCalls::CloseAll();
  HowtoWalkthroughs* walks = Prepare();
  IPopupStore& store = IPopupStore::Get();
  // The shop is opened first, then narrowed to the category and its sub-category, so the guide
  // starts with the tea materials on screen.
  store.Open_Shop(ItemManager::SHOP_TYPE::material);
  store.ChangeCategory("tea_mat");
  store.ChangeSubCategory("tea_mat", "all");
  engine::Log::Info("Popup_GameInfo: tea shop walkthrough");
  if (walks) walks->Start_TeaShop();
}

void Popup_GameInfo::OnClick_Harvest() {
  // On refusal the handler ends here, before the options screen or the area is touched.
  if (!Open(QuestOpen::HARVEST, "toast_0219")) return;
  HowtoWalkthroughs* walks = Prepare();
  IPopupArea::Get().Change_Area(IPopupArea::Area::TeaHarvest);
  engine::Log::Info("Popup_GameInfo: harvest walkthrough");
  if (walks) walks->Start_Harvest();
}

void Popup_GameInfo::OnClick_DollMake() {
  if (!Open(QuestOpen::MAKE_DOLL, "toast_0218")) return;
  HowtoWalkthroughs* walks = Prepare();
  IPopupArea::Get().Change_Area(IPopupArea::Area::DollCreate);
  engine::Log::Info("Popup_GameInfo: doll making walkthrough");
  if (!walks) return;
  // Making and repairing share the DollCreate area. The flag picks the page, false for making and
  // true for repair, and it is set before the guide starts.
  walks->Show_DollPage(false);
  walks->Start_CreateDoll();
}

void Popup_GameInfo::OnClick_DollFix() {
  if (!Open(QuestOpen::FIX_DOLL, "toast_0225")) return;
  HowtoWalkthroughs* walks = Prepare();
  IPopupArea::Get().Change_Area(IPopupArea::Area::DollCreate);
  engine::Log::Info("Popup_GameInfo: doll repair walkthrough");
  if (!walks) return;
  walks->Show_DollPage(true);
  walks->Start_FixDoll();
}

void Popup_GameInfo::OnClick_Adventure() {
  if (!Open(QuestOpen::ADVENTURE, "toast_0223")) return;
  HowtoWalkthroughs* walks = Prepare();
  // Adventure has no area of its own here: the view goes to TeaHarvest, and the adventure screen
  // is then shown on top of that move.
  IPopupArea::Get().Change_Area(IPopupArea::Area::TeaHarvest);
  IPopupMainScreen::Get().Show_AdventureUI();
  engine::Log::Info("Popup_GameInfo: adventure walkthrough");
  if (walks) walks->Start_Adventure();
}

void Popup_GameInfo::OnClick_Spin() {
  if (!Open(QuestOpen::SPINNING, "toast_0221")) return;
  HowtoWalkthroughs* walks = Prepare();
  IPopupArea::Get().Change_Area(IPopupArea::Area::DollSpinning);
  engine::Log::Info("Popup_GameInfo: spinning walkthrough");
  if (walks) walks->Start_Spin();
}

void Popup_GameInfo::OnClick_HowTo(const std::string& pageName) {
  PopupCalls::CloseAll();
  engine::Log::Info("Popup_GameInfo: how-to page Howto_" + pageName);
  // "TeaMake" becomes the page name "Howto_TeaMake".
  UIManager::instance()->Open_OptionHowTo("Howto_" + pageName);
}

}  // namespace game
