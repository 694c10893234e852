#include "game/doll/SpinningLayout.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/ResourceManager.h"
#include "game/doll/Area_Spinning.h"
#include "game/doll/PopupSpinningLayout.h"
#include "game/doll/SpinDolls.h"
#include "game/doll/SpinRun.h"
#include "game/doll/Button_BuffDollAdd.h"
#include "game/doll/Button_SpinnDollAdd.h"
#include "game/doll/Button_SpinningAdd.h"
#include "game/doll/SpinningGauge.h"
#include "game/doll/SpinningSlotLayout.h"
#include "game/doll/SpinningWheelLayout.h"
#include "game/doll/UI_Spinning.h"
#include "game/hall/GettingEffect.h"
#include "game/kitchen/GuideUI.h"
#include "game/kitchen/KitchenLayout.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/Item_UI_Doll.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::UiBuilder;
using engine::Vector2;

namespace {

std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

std::string NameOf(int code) {
  ItemManager::ItemInfo* info = code > 0 ? ItemManager::instance()->Get_ItemInfo(code) : nullptr;
  return info ? info->m_strKorName : Word("label_spin_empty");
}

engine::Text* Label(GameObject* parent, const std::string& name, int size, Vector2 centre, Vector2 box) {
  engine::Text* t = UiBuilder::CreateText(parent, name, "", size, engine::TextAnchor::MiddleCenter, box);
  t->raycastTarget = false;
  t->color = Constant::g_colBalck;
  KitchenLayout::At(t, centre);
  return t;
}

engine::Text* ButtonText(engine::Button* button) { return button->gameObject()->GetComponentInChildren<engine::Text>(true); }

// A button whose tap runs the action on the screen, while the screen still exists.
engine::Button* Action(UI_Spinning* screen, GameObject* parent, const std::string& name, Vector2 centre, Vector2 size,
                       void (*action)(UI_Spinning&)) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", size);
  KitchenLayout::At(button, centre);
  engine::Ref<UI_Spinning> self(screen);
  button->onClick.AddListener([self, action]() {
    if (self) action(*self);
  });
  return button;
}

std::string HpLine(const std::string& key) {
  std::shared_ptr<SaveDollInfo> doll = SpinDolls::Parked(key);
  return doll ? Word("label_spin_hp") + " " + std::to_string(doll->m_hp) : "";
}

// The parked doll under the key drawn in the view; the view hidden when none is parked.
void ShowDoll(Item_UI_Doll* view, const std::string& key, bool shown) {
  if (!view) return;
  const bool parked = shown && SpinDolls::IsParked(key);
  if (parked && view->CODE() == key && view->gameObject()->activeSelf()) return;
  view->gameObject()->SetActive(parked);
  if (parked) view->Initialize_specialDoll(key, nullptr, true);
  else view->Reset_UI();
}

void Show(GameObject* go, bool shown) {
  if (go && go->activeSelf() != shown) go->SetActive(shown);
}

}  // namespace

void SpinningLayout::Build_Screen(UI_Spinning* screen) {
  GameObject* root = GameObject::Create("SpinningCanvas", screen->gameObject(), true);
  auto* rt = static_cast<engine::RectTransform*>(root->transform());
  rt->setSizeDelta({1080.0f, 1920.0f});
  rt->setAnchoredPosition({540.0f, 960.0f});
  root->AddComponent<engine::Canvas>()->sortingOrder = 10;

  // Top down (centres on the 1080 x 1920 canvas), below the money display and the area's name:
  //   time left, count                                   y 1420, 1345
  //   [ soul ]        ( the wheel )        [ thread ]    y 1120   (or the product to collect)
  //   [ helper doll seat ]          [ small shelf ]      y  740
  //   [ helper ] [-] n [+]   or   [ stop ]               y  470
  //   the open picker                                    y  200
  engine::Text* timer = Label(root, "Timer", 64, {540.0f, 1420.0f}, {400.0f, 100.0f});
  screen->m_timerText = timer;
  timer->gameObject()->SetActive(false);
  engine::Text* count = Label(root, "Count", 44, {540.0f, 1345.0f}, {300.0f, 70.0f});
  auto* gauge = root->AddComponent<SpinningGauge>();
  gauge->m_countText = count;
  gauge->m_amountManual = 0.1f;
  count->gameObject()->SetActive(false);
  screen->m_spinningGauge = gauge;
  SpinningWheelLayout::Build(screen, root, gauge);

  engine::RectTransform* slots = UiBuilder::CreateRect(root, "SelectButtons", {1080.0f, 200.0f});
  UiBuilder::Fill(slots);
  screen->m_selectButtons = slots->gameObject();

  engine::Button* turn = Action(screen, root, "Wheel", {540.0f, 1120.0f}, {380.0f, 300.0f},
                                [](UI_Spinning& ui) { SpinRun::Turn(ui, 1); });
  screen->m_turnButton = turn->gameObject();
  screen->m_turnText = ButtonText(turn);
  // The label keeps to the bottom, clear of the finger circling above it to show the turn.
  // The label one line along the bottom; the hand (it hangs some 100 points below its fingertip) laps
  // in the button's upper part, clear of it.
  UiBuilder::Place(UiBuilder::RectOf(screen->m_turnText.get()), {0.5f, 0.0f}, {0.0f, 14.0f});
  UiBuilder::RectOf(screen->m_turnText.get())->setSizeDelta({370.0f, 60.0f});
  GuideUI* guide = GuideUI::Layout(root, 120.0f);
  KitchenLayout::At(UiBuilder::RectOf(guide), {540.0f, 1215.0f});
  screen->m_guide = guide;

  engine::Button* reward = Action(screen, root, "Reward", {540.0f, 1120.0f}, {700.0f, 160.0f}, SpinRun::Collect);
  if (auto* image = reward->gameObject()->GetComponent<engine::Image>()) image->color = Constant::g_colYellow;
  screen->m_rewardIcon = reward->gameObject();
  screen->m_rewardText = ButtonText(reward);
  reward->gameObject()->SetActive(false);

  SpinningSlotLayout::Build_DollSlots(screen, root);

  engine::Button* helper = Action(screen, root, "CountButton", {300.0f, 470.0f}, {420.0f, 130.0f}, [](UI_Spinning& ui) {
    const std::string key = SpinRun::First_HelperKey(SpinTimes::kHelperHp * ui.m_chosenCount);
    if (!key.empty()) SpinRun::Start_Helper(ui, key, ui.m_chosenCount);
    else if (SpinRun::First_HelperKey(SpinTimes::kHelperHp).empty()) PopupManager::instance()->Initiate_ToastPopup("toast_0204");
    else PopupManager::instance()->Initiate_ToastPopup("toast_0227");
  });
  ButtonText(helper)->text = Word("label_spin_helper_start");
  screen->m_countButton = helper->gameObject();
  helper->gameObject()->SetActive(false);

  // How many items the helper spins: [-] n [+] beside its button.
  engine::RectTransform* chooser = UiBuilder::CreateRect(helper->gameObject(), "CountChooser", {420.0f, 130.0f});
  KitchenLayout::At(chooser, {690.0f, 65.0f});
  screen->m_countChooser = chooser->gameObject();
  ButtonText(Action(screen, chooser->gameObject(), "Minus", {80.0f, 65.0f}, {120.0f, 130.0f}, [](UI_Spinning& ui) {
    ui.m_chosenCount = std::max(1, ui.m_chosenCount - 1);
    Refresh(&ui);
  }))->text = "-";
  screen->m_chosenCountText = Label(chooser->gameObject(), "Count", 48, {210.0f, 65.0f}, {140.0f, 100.0f});
  ButtonText(Action(screen, chooser->gameObject(), "Plus", {340.0f, 65.0f}, {120.0f, 130.0f}, [](UI_Spinning& ui) {
    ui.m_chosenCount = std::min(999, ui.m_chosenCount + 1);
    Refresh(&ui);
  }))->text = "+";

  engine::Button* stop = Action(screen, root, "StopButton", {540.0f, 470.0f}, {420.0f, 130.0f},
                                [](UI_Spinning& ui) { SpinRun::Stop(ui); });
  ButtonText(stop)->text = Word("system_0553");
  screen->m_stopButton = stop->gameObject();
  SpinningSlotLayout::Build_MaterialSlots(screen, slots->gameObject());
  SpinningSlotLayout::Build_Pickers(screen, root);
  // The count popup lies over the pickers and the rest of the screen.
  PopupSpinningLayout::Build(screen, root);
  screen->m_getEffect = GettingEffect::Attach(root);
  Refresh(screen);
}

void SpinningLayout::Refresh(UI_Spinning* screen) {
  if (!screen->m_soulText) return;
  screen->m_soulText->text = NameOf(screen->m_soulSlot);
  screen->m_threadText->text = NameOf(screen->m_threadSlot);
  for (auto [slot, code] : {std::pair{screen->m_threatSlot1.get(), screen->m_soulSlot},
                            std::pair{screen->m_threatSlot2.get(), screen->m_threadSlot}}) {
    if (slot && std::max(slot->m_itemCode, 0) != std::max(code, 0)) slot->Init(code);
  }
  const bool automatic = screen->IsSpinning() && screen->IsAuto();
  const bool reward = screen->Reward_Shown();
  // While the helper spins the materials cannot be taken out, so their reset marks go.
  for (Button_SpinningAdd* slot : {screen->m_threatSlot1.get(), screen->m_threatSlot2.get()}) {
    if (slot && slot->m_buttonImage) Show(slot->m_buttonImage->gameObject(), !automatic);
  }
  const bool helperParked = SpinDolls::IsParked(UI_Spinning::m_spinDollCode);
  const bool buffParked = SpinDolls::IsParked(UI_Spinning::m_buffDollCode);

  // The helper's seat: shown with a parked helper, or while a run by hand may take one.
  if (Button_SpinnDollAdd* helper = screen->m_wantIcon.get()) {
    const bool choosing = screen->IsSpinning() && !screen->IsAuto() && screen->m_canSelect_Doll && !reward;
    Show(helper->m_button.get(), helperParked || (choosing && !screen->Want_Hidden()));
    ShowDoll(screen->m_spinnDollSit.get(), UI_Spinning::m_spinDollCode, true);
    engine::Transform* icon = helper->m_button ? helper->m_button->transform()->Find("Icon") : nullptr;
    if (GameObject* plus = icon ? icon->gameObject() : nullptr) {
      Show(plus, !helperParked);
      if (auto* image = plus->GetComponent<engine::Image>(); image && !image->sprite)
        image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "icon_add");
    }
  }
  screen->m_helperText->text = HpLine(UI_Spinning::m_spinDollCode);
  // The small shelf: the buff slot during an automatic run, the buff doll once it sits there.
  Show(screen->m_shelf.get(), (automatic && !reward) || buffParked);
  if (Button_BuffDollAdd* buff = screen->m_buffDollAddIcon.get()) {
    Show(buff->m_button.get(), automatic && !reward && !buffParked);
    ShowDoll(buff->m_doll.get(), UI_Spinning::m_buffDollCode, true);
  }
  Show(screen->m_buffGlitter.get(), buffParked && automatic);
  screen->m_buffText->text = HpLine(UI_Spinning::m_buffDollCode);

  if (screen->m_turnButton) screen->m_turnButton->SetActive(screen->IsSpinning() && !screen->IsAuto() && !reward);
  if (screen->m_stopButton) screen->m_stopButton->SetActive(automatic && !reward);
  if (screen->m_turnText) {
    // How far the wheel has spun the item by hand, as the share of a full gauge.
    const int percent = std::clamp(static_cast<int>(screen->Get_GuagePercent() / 60.0f * 100.0f), 0, 100);
    screen->m_turnText->text = Word("label_spin_turn") + " " + std::to_string(percent) + "%";
  }
  if (screen->m_chosenCountText) screen->m_chosenCountText->text = std::to_string(screen->m_chosenCount);
  if (screen->m_rewardText) {
    const int product = UI_Spinning::Product_Of(screen->m_threadSlot);
    // The area as the screen last met it: looking it up here would make the strip before its time.
    Area_Spinning* area = screen->m_area.get();
    const int n = area ? area->COUNT() : 1;
    screen->m_rewardText->text = Word("label_spin_collect") + "\n" + NameOf(product) + " ×" + std::to_string(n);
  }
}

}  // namespace game
