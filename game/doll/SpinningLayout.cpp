#include "game/doll/SpinningLayout.h"

#include <algorithm>
#include <memory>
#include <string>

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
#include "game/doll/Area_Spinning.h"
#include "game/doll/PopupSpinningLayout.h"
#include "game/doll/SpinDolls.h"
#include "game/doll/SpinRun.h"
#include "game/doll/SpinningGauge.h"
#include "game/doll/SpinningWheelLayout.h"
#include "game/doll/UI_Spinning.h"
#include "game/kitchen/KitchenLayout.h"
#include "game/popup/PopupManager.h"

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

// The first owned item a slot takes: a soul, or a thread that can be spun.
int FirstOwned(SpinRun::Slot slot) {
  ItemManager* items = ItemManager::instance();
  const char* sub = slot == SpinRun::Slot::Soul ? "Soul" : "thread";
  for (int code : items->Get_ItemCodes_By_SubCategory(sub, false)) {
    ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    if (!info || info->m_iItemCount < 1) continue;
    if (slot == SpinRun::Slot::Thread && info->m_strSubInfo != "normal") continue;
    return code;
  }
  return 0;
}

void TapSlot(UI_Spinning& ui, SpinRun::Slot slot) {
  const int held = slot == SpinRun::Slot::Soul ? ui.m_soulSlot : ui.m_threadSlot;
  if (held > 0) {
    SpinRun::Remove(ui, slot);
    return;
  }
  const int code = FirstOwned(slot);
  if (code <= 0) {
    PopupManager::instance()->Initiate_ToastPopup(slot == SpinRun::Slot::Soul ? "toast_0243" : "toast_0241");
    return;
  }
  SpinRun::Place(ui, slot, code);
}

std::string DollLine(const char* title, const std::string& key) {
  std::shared_ptr<SaveDollInfo> doll = SpinDolls::Parked(key);
  return Word(title) + "  " + (doll ? Word("label_spin_hp") + " " + std::to_string(doll->m_hp) : Word("label_spin_none"));
}

}  // namespace

void SpinningLayout::Build_Screen(UI_Spinning* screen) {
  GameObject* root = GameObject::Create("SpinningCanvas", screen->gameObject(), true);
  auto* rt = static_cast<engine::RectTransform*>(root->transform());
  rt->setSizeDelta({1080.0f, 1920.0f});
  rt->setAnchoredPosition({540.0f, 960.0f});
  root->AddComponent<engine::Canvas>()->sortingOrder = 10;

  // Top down (centres on the 1080 x 1920 canvas), below the money display and the area's name:
  //   time left, count                      y 1420, 1340
  //   helper doll hp, buff doll hp          y 1240, 1170
  //   [ soul ]   [ thread ]                 y 1040
  //   [ turn the wheel ]                    y  870   (or the product to collect)
  //   [ helper ] [-] n [+]  or  [ buff ]    y  720
  //   [ stop ]                              y  540
  engine::Text* timer = Label(root, "Timer", 64, {540.0f, 1420.0f}, {400.0f, 100.0f});
  screen->m_timerText = timer;
  timer->gameObject()->SetActive(false);
  engine::Text* count = Label(root, "Count", 44, {540.0f, 1340.0f}, {300.0f, 70.0f});
  auto* gauge = root->AddComponent<SpinningGauge>();
  gauge->m_countText = count;
  gauge->m_amountManual = 0.1f;
  count->gameObject()->SetActive(false);
  screen->m_spinningGauge = gauge;
  SpinningWheelLayout::Build(screen, root, gauge);
  screen->m_helperText = Label(root, "HelperDoll", 38, {540.0f, 1240.0f}, {800.0f, 60.0f});
  screen->m_buffText = Label(root, "BuffDoll", 38, {540.0f, 1170.0f}, {800.0f, 60.0f});

  engine::RectTransform* slots = UiBuilder::CreateRect(root, "SelectButtons", {1080.0f, 200.0f});
  UiBuilder::Fill(slots);
  screen->m_selectButtons = slots->gameObject();
  screen->m_soulText = ButtonText(Action(screen, slots->gameObject(), "SoulSlot", {300.0f, 1040.0f}, {420.0f, 130.0f},
                                         [](UI_Spinning& ui) { TapSlot(ui, SpinRun::Slot::Soul); }));
  screen->m_threadText = ButtonText(Action(screen, slots->gameObject(), "ThreadSlot", {780.0f, 1040.0f},
                                           {420.0f, 130.0f}, [](UI_Spinning& ui) { TapSlot(ui, SpinRun::Slot::Thread); }));

  engine::Button* turn = Action(screen, root, "Wheel", {540.0f, 870.0f}, {520.0f, 130.0f},
                                [](UI_Spinning& ui) { SpinRun::Turn(ui, 1); });
  screen->m_turnButton = turn->gameObject();
  screen->m_turnText = ButtonText(turn);

  engine::Button* reward = Action(screen, root, "Reward", {540.0f, 870.0f}, {620.0f, 130.0f}, SpinRun::Collect);
  if (auto* image = reward->gameObject()->GetComponent<engine::Image>()) image->color = Constant::g_colYellow;
  screen->m_rewardIcon = reward->gameObject();
  screen->m_rewardText = ButtonText(reward);
  reward->gameObject()->SetActive(false);

  engine::Button* helper = Action(screen, root, "CountButton", {300.0f, 720.0f}, {420.0f, 130.0f}, [](UI_Spinning& ui) {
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

  engine::Button* buff = Action(screen, root, "BuffButton", {780.0f, 720.0f}, {420.0f, 130.0f}, [](UI_Spinning& ui) {
    const std::string key = SpinRun::First_SpecialKey(SpinTimes::kBuffHp, ui.Get_DollCode());
    if (key.empty()) PopupManager::instance()->Initiate_ToastPopup("system_0152");
    else SpinRun::Add_Buff(ui, key);
  });
  ButtonText(buff)->text = Word("label_spin_buff_add");
  screen->m_buffButton = buff->gameObject();

  engine::Button* stop = Action(screen, root, "StopButton", {540.0f, 540.0f}, {420.0f, 130.0f},
                                [](UI_Spinning& ui) { SpinRun::Stop(ui); });
  ButtonText(stop)->text = Word("system_0553");
  screen->m_stopButton = stop->gameObject();
  PopupSpinningLayout::Build(screen, root);
  Refresh(screen);
}

void SpinningLayout::Refresh(UI_Spinning* screen) {
  if (!screen->m_soulText) return;
  screen->m_soulText->text = Word("label_spin_soul") + "\n" + NameOf(screen->m_soulSlot);
  screen->m_threadText->text = Word("label_spin_thread") + "\n" + NameOf(screen->m_threadSlot);
  screen->m_helperText->text = DollLine("label_spin_helper", UI_Spinning::m_spinDollCode);
  screen->m_buffText->text = DollLine("label_spin_buff", UI_Spinning::m_buffDollCode);
  const bool automatic = screen->IsSpinning() && screen->IsAuto();
  const bool reward = screen->Reward_Shown();
  if (screen->m_turnButton) screen->m_turnButton->SetActive(screen->IsSpinning() && !screen->IsAuto() && !reward);
  if (screen->m_stopButton) screen->m_stopButton->SetActive(automatic && !reward);
  if (screen->m_buffButton)
    screen->m_buffButton->SetActive(automatic && !reward && !SpinDolls::IsParked(UI_Spinning::m_buffDollCode));
  if (screen->m_turnText) {
    // How far the wheel has spun the item by hand, as the share of a full gauge.
    const int percent = std::clamp(static_cast<int>(screen->Get_GuagePercent() / 60.0f * 100.0f), 0, 100);
    screen->m_turnText->text = Word("label_spin_turn") + "  " + std::to_string(percent) + "%";
  }
  if (screen->m_chosenCountText) screen->m_chosenCountText->text = std::to_string(screen->m_chosenCount);
  if (screen->m_rewardText) {
    const int product = UI_Spinning::Product_Of(screen->m_threadSlot);
    // The area as the screen last met it: looking it up here would make the strip before its time.
    Area_Spinning* area = screen->m_area.get();
    const int n = area ? area->COUNT() : 1;
    screen->m_rewardText->text = Word("label_spin_collect") + "  " + NameOf(product) + " ×" + std::to_string(n);
  }
}

}  // namespace game
