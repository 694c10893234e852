/*
 * Runs the panel shared by both halls. Seats are numbered 0 to 3 across the two halls, so one left
 * and right pair of bill buttons and switches is rebound in every running frame to the two seats
 * of the hall in view. Orders, reaction lines and quests come in by seat number, are checked
 * against that range and handed on to the button or chat box concerned. The gauge is kept as a
 * whole number and as a slider target that Update eases toward, while the hall area itself holds
 * the fever mode and its time. Initialize has to come before the fever calls, because it records
 * the particle limits that ending a fever overwrites.
 */
#include "game/hall/UI_Hall.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/data/DataBaseManager.h"
#include "game/data/TableReader.h"
#include "game/events/MiniQuestController.h"
#include "game/hall/Area_Hall.h"
#include "game/hall/Hall_Bill.h"
#include "game/hall/Hall_BillButton.h"
#include "game/hall/Hall_BillPopupUI.h"
#include "game/hall/Hall_CloseSwitch.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/Hall_ScreenLayout.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/mainscreen/UI_Post.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/season/MileageShopManager.h"
#include "game/store/FirstTopupCheckController.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"

namespace game {

void UI_Hall::Awake() { Initialize(); }

void UI_Hall::Initialize() {
  // The flag is set before any work, so a repeated call, or one made from inside the set-up,
  // returns at once.
  if (m_isInit) return;
  m_isInit = true;
  // The layout comes first so that the lookups below can find what it creates. They pass true to
  // include children that are still inactive.
  if (!transform()->Find(Hall_ScreenLayout::kRootName)) Hall_ScreenLayout::Build(this);
  if (!m_bill) m_bill = gameObject()->GetComponentInChildren<Hall_Bill>(true);
  if (!m_billPopup) m_billPopup = gameObject()->GetComponentInChildren<Hall_BillPopupUI>(true);
  HALL();
  if (m_bill) m_bill->Initialize();
  if (m_billPopup) m_billPopup->Initialize();
  // The limits must be read while the effects still have their own values. After End_Pever they
  // are zero, and recording then would leave later fevers without particles.
  Record_ParticleMax();
  Area_Hall* hall = m_Hall.get();
  const bool fever = hall && hall->BUFF_MODE();
  if (m_hallPiverEffect) m_hallPiverEffect->SetActive(false);
  if (m_halloweenEffect) m_halloweenEffect->SetActive(false);
  // The panel may be created while a fever is already running, so the matching effect is switched
  // on here without waiting for Start_Pever.
  if (fever) {
    if (engine::GameObject* effect = Current_Effect()) effect->SetActive(true);
  }
  if (m_leftSwitch) m_leftSwitch->gameObject()->SetActive(false);
  if (m_rightSwitch) m_rightSwitch->gameObject()->SetActive(false);
  if (m_timeText) m_timeText->gameObject()->SetActive(false);
  engine::Log::Info("UI_Hall: set up");
}

Area_Hall* UI_Hall::HALL() {
  // A found hall is kept, but a failed search is not remembered, so each later call tries again.
  // An area of another type gives null through the cast, which is why callers test the result.
  if (!m_Hall) m_Hall = dynamic_cast<Area_Hall*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Hall_First));
  return m_Hall.get();
}

Hall_Customer* UI_Hall::Get_Customer(int seat) {
  Area_Hall* hall = HALL();
  // The second hall's seats are looked up in the first hall's list too. That list may be shorter
  // than four, so its size is checked as well as the seat number.
  if (!hall || !ValidSeat(seat) || hall->m_customers.size() <= static_cast<size_t>(seat)) return nullptr;
  return hall->m_customers[static_cast<size_t>(seat)].get();
}

Hall_BillButton* UI_Hall::Button_Of(int seat) const {
  // Clearing bit 1 folds the second hall onto the first: 0 and 2 both become 0 and give the left
  // button, while 1 and 3 both become 1 and give the right. The range is not checked here, so
  // callers that index by seat test it themselves.
  return (seat & ~2) == 0 ? m_leftBillButton.get() : m_rightBillButton.get();
}

engine::GameObject* UI_Hall::Layer() {
  if (engine::Transform* found = transform()->Find(Hall_ScreenLayout::kRootName)) return found->gameObject();
  engine::GameObject* go = engine::GameObject::Create(Hall_ScreenLayout::kRootName, gameObject(), true);
  auto* rt = static_cast<engine::RectTransform*>(go->transform());
  // A 1080 by 1920 layer placed at half its own size, 540 and 960. It is made only when no layer
  // of that name exists, so repeated calls share one.
  rt->setSizeDelta({1080.0f, 1920.0f});
  rt->setAnchoredPosition({540.0f, 960.0f});
  go->AddComponent<engine::Canvas>()->sortingOrder = 12;
  return go;
}

// ---- lifecycle ------------------------------------------------------------------------------------

void UI_Hall::OnEnable() {
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_InventoryActive(true);
  Area_Hall* hall = HALL();
  // The slider and its target are set to the same value, so the gauge appears in place instead of
  // sliding there. A gauge of 40 gives 0.4; without the cast to float the division by 100 would
  // drop the fraction and give 0.
  m_buffGauge = hall ? hall->BuffGauge() : 0;
  Set_Colours(hall && hall->BUFF_MODE());
  const float v = static_cast<float>(m_buffGauge) / 100.0f;
  if (m_buffGaugeSlider) m_buffGaugeSlider->setValue(v);
  m_amount = v;
  // Opens the part of Update that eases the gauge and binds the seats; OnDisable closes it again.
  m_isStart = true;
  TutorialManager* tutorials = TutorialManager::instance();
  if (tutorials->m_isTuto) tutorials->GoBack_Hall();
  // The first top-up button stands in the halls only, and a reward popup due is shown on entering.
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Display_FirstTopRewardButton();
  // The mini-quest button stands in the halls only.
  MiniQuestController::instance()->CheckAndDisplay_MainButton();
  MileageShopManager::instance()->Active_ShopBtn();
  StoreManager::instance()->FirstTopChekcer().Display_Event();
}

void UI_Hall::OnDisable() {
  m_isStart = false;
  if (m_billPopup) m_billPopup->gameObject()->SetActive(false);
  // These buttons are reached through other managers, so hiding this panel is not relied on to
  // hide them. OnEnable asks for them again.
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Hide_FirstTopRewardButton();
  MiniQuestController::instance()->Hide_MainButton();
  MileageShopManager::instance()->InActive_ShopBtn();
}

void UI_Hall::Update() {
  Area_Hall* hall = HALL();
  if (m_isStart) {
    if (m_buffGaugeSlider) {
      // Each frame covers a share of the remaining gap. With the slider at 0.2, a target of 0.7,
      // speed 1 and a frame of 0.02 seconds, it moves 0.01 to 0.21. The clamp makes a very long
      // frame land on the target rather than overshoot it.
      const float t = std::clamp(engine::Time::deltaTime() * m_speed, 0.0f, 1.0f);
      const float v = m_buffGaugeSlider->value();
      m_buffGaugeSlider->setValue(v + (m_amount - v) * t);
    }
    // During the tutorial both bill buttons are disabled in each frame and no seat is bound.
    if (TutorialManager::instance()->m_isTuto) {
      if (m_leftBillButton) m_leftBillButton->Disable_This();
      if (m_rightBillButton) m_rightBillButton->Disable_This();
    } else {
      AreaManager* areas = AreaManager::instance();
      // The first seat of the hall in view: 0 for the first hall, 2 for the second, whose buttons
      // then stand for seats 2 and 3. It stays -1 in any other area, where buttons, switches and
      // _flag keep their last state.
      int base = -1;
      if (areas->m_iCurrentArea == areas->Get_UseAreaIndex(AreaManager::Area_Flag::Hall_First)) {
        _flag = AreaManager::Area_Flag::Hall_First;
        base = 0;
      } else if (areas->m_iCurrentArea == areas->Get_UseAreaIndex(AreaManager::Area_Flag::Hall_Sceond)) {
        _flag = AreaManager::Area_Flag::Hall_Sceond;
        base = 2;
      }
      if (base >= 0) {
        if (m_leftBillButton) Set_Bill(m_leftBillButton.get(), base);
        if (m_leftSwitch) m_leftSwitch->Init_Switch(base);
        if (m_rightBillButton) Set_Bill(m_rightBillButton.get(), base + 1);
        if (m_rightSwitch) m_rightSwitch->Init_Switch(base + 1);
      }
    }
  }
  // This runs after the easing so that in a fever the slider shows the time left instead: 30 of
  // 120 seconds gives 0.25. A maximum of zero is skipped to avoid dividing by it.
  if (hall && hall->BUFF_MODE()) {
    if (m_buffGaugeSlider && hall->MAX_TIME() > 0.0f) m_buffGaugeSlider->setValue(hall->BUFF_TIME() / hall->MAX_TIME());
    if (m_timeText) m_timeText->gameObject()->SetActive(true);
    Set_Set_TimeText();
  }
}

// ---- fever ----------------------------------------------------------------------------------------

void UI_Hall::Enable_Gauge() {
  if (m_peverGauge) m_peverGauge->SetActive(true);
  Area_Hall* hall = HALL();
  if (hall && hall->BUFF_MODE() && m_timeText) {
    m_timeText->gameObject()->SetActive(true);
    // The text is written at once, so the time from before the gauge was hidden does not show.
    Set_Set_TimeText();
  }
}

void UI_Hall::Disable_Gauge() {
  if (m_peverGauge) m_peverGauge->SetActive(false);
  Area_Hall* hall = HALL();
  if (hall && hall->BUFF_MODE() && m_timeText) m_timeText->gameObject()->SetActive(false);
}

void UI_Hall::Increase_BuffGauge(int units) {
  // One unit is 10 on the whole-number gauge and 0.1 on the slider. Two units add 20 here and set
  // the target 0.2 above what the slider shows now; Update then moves it there.
  m_buffGauge += 10 * units;
  m_speed = 1.0f;
  m_amount = (m_buffGaugeSlider ? m_buffGaugeSlider->value() : m_amount) + 0.1f * static_cast<float>(units);
}

void UI_Hall::Decrease_BuffGauge(int units) {
  // An empty gauge stays as it is, and its target is not moved either.
  if (m_buffGauge < 1) return;
  m_buffGauge -= 10 * units;
  m_speed = 1.0f;
  m_amount = (m_buffGaugeSlider ? m_buffGaugeSlider->value() : m_amount) - 0.1f * static_cast<float>(units);
}

engine::GameObject* UI_Hall::Current_Effect() const {
  ItemManager::ItemInfo* buff = ItemManager::instance()->Get_ItemInfo("item_22halloweenbuff");
  MileageShopManager* mileage = MileageShopManager::instance();
  // The halloween effect needs three things together: at least one of the buff item, a running
  // mileage event, and that event being the halloween one. The choice is worked out anew on each
  // call, so it can differ between the start and the end of a fever.
  const bool halloween = buff && buff->m_iItemCount >= 1 && mileage->m_isEvent &&
                         mileage->m_type == MileageShopManager::MileageShop_Type::HALLOWEEN;
  return halloween ? m_halloweenEffect.get() : m_hallPiverEffect.get();
}

void UI_Hall::Record_ParticleMax() {
  // The order here fixes the indexes of particleMax that Start_Pever reads. Both places also list
  // the systems with inactive ones included, so that position i means the same system in each.
  const engine::GameObject* effects[2] = {m_hallPiverEffect.get(), m_halloweenEffect.get()};
  for (size_t i = 0; i < 2; ++i) {
    particleMax[i].clear();
    if (!effects[i]) continue;
    for (engine::ParticleSystem* ps : effects[i]->GetComponentsInChildren<engine::ParticleSystem>(true))
      particleMax[i].push_back(ps->main.maxParticles);
  }
}

void UI_Hall::Set_Colours(bool fever) {
  if (m_peverIcon) m_peverIcon->color = fever ? Constant::g_colYellow : Constant::g_colGrey;
  if (m_buffGaugeSlider && m_buffGaugeSlider->fillRect()) {
    // The fill colour belongs to the image on the slider's fill rectangle, so a slider without one
    // is left alone.
    if (auto* fill = m_buffGaugeSlider->fillRect()->gameObject()->GetComponent<engine::Image>())
      fill->color = fever ? Constant::g_colYellow : Constant::g_gaugeGreen;
  }
  if (m_peverCircle) m_peverCircle->SetActive(fever);
  if (m_texture) m_texture->SetActive(fever);
}

void UI_Hall::Start_Pever() {
  PopupManager::instance()->Start_PeverEffect();
  // Both effects go off before one is chosen, so an effect left on from an earlier choice cannot
  // play beside the new one.
  if (m_hallPiverEffect) m_hallPiverEffect->SetActive(false);
  if (m_halloweenEffect) m_halloweenEffect->SetActive(false);
  engine::GameObject* effect = Current_Effect();
  if (effect) effect->SetActive(true);
  if (m_peverCircle) m_peverCircle->SetActive(true);
  // Only when nothing was recorded at set-up; recorded limits are not replaced, as the systems may
  // hold the zeros of an earlier End_Pever.
  if (particleMax[0].empty() && particleMax[1].empty()) Record_ParticleMax();
  if (effect) {
    const std::vector<int>& maxima = particleMax[effect == m_hallPiverEffect.get() ? 0 : 1];
    std::vector<engine::ParticleSystem*> systems = effect->GetComponentsInChildren<engine::ParticleSystem>(true);
    for (size_t i = 0; i < systems.size(); ++i) {
      // Gives back the limit and looping that End_Pever took away. A system beyond the recorded
      // ones keeps its present limit.
      if (i < maxima.size()) systems[i]->main.maxParticles = maxima[i];
      systems[i]->main.loop = true;
      systems[i]->Play(false);
    }
  }
  Set_Colours(true);
  if (m_timeText) {
    m_timeText->gameObject()->SetActive(false);
    if (HALL()) {
      m_timeText->gameObject()->SetActive(true);
      Set_Set_TimeText();
    }
  }
  engine::Log::Info("UI_Hall: fever starts");
}

void UI_Hall::End_Pever() {
  if (engine::GameObject* effect = Current_Effect()) {
    // Only active systems are listed here, so this has to run before the effects are switched off
    // below.
    for (engine::ParticleSystem* ps : effect->GetComponentsInChildren<engine::ParticleSystem>(false)) {
      ps->main.maxParticles = 0;
      ps->main.loop = false;
    }
  }
  Set_Colours(false);
  // Both are switched off, since the current choice may no longer be the effect that was started.
  if (m_hallPiverEffect) m_hallPiverEffect->SetActive(false);
  if (m_halloweenEffect) m_halloweenEffect->SetActive(false);
  m_buffGauge = 0;
  if (m_buffGaugeSlider) m_buffGaugeSlider->setValue(0.0f);
  // The target is cleared with the slider; otherwise Update would ease the gauge back up.
  m_amount = 0.0f;
  m_speed = 1.0f;
  if (m_timeText) m_timeText->gameObject()->SetActive(false);
  engine::Log::Info("UI_Hall: fever ends");
}

std::string UI_Hall::TimeText(float secondsLeft) {
  // One second is added and the fraction cut off, so 89.4 becomes 90.4 and reads "01:30", and a
  // time of 0 reads "00:01". Minutes wrap at 60 without an hour field: 3599 seconds already reads
  // "00:00".
  const int minutes = static_cast<int>(std::fmod((secondsLeft + 1.0f) / 60.0f, 60.0f));
  const int seconds = static_cast<int>(std::fmod(secondsLeft + 1.0f, 60.0f));
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
  return text;
}

void UI_Hall::Set_Set_TimeText() {
  Area_Hall* hall = HALL();
  if (m_timeText && hall) m_timeText->text = TimeText(hall->BUFF_TIME());
}

engine::Vector3 UI_Hall::Get_LeftButtonPos() const {
  return m_leftBillButton ? m_leftBillButton->transform()->position() : engine::Vector3{};
}

void UI_Hall::OnClick_Mail() {
  engine::Log::Info("UI_Hall: mail asked");
  UI_Post::Open();
}

// ---- bills and chats ------------------------------------------------------------------------------

int UI_Hall::GetCount_Mat(int teaCode) {
  // Starts at 1 and adds one for each positive code and each category that is not empty. Codes 5,
  // 0 and 7 with one category give 1 + 2 + 1 = 4. Without a kitchen or recipe the answer is also
  // 1.
  Area_Kitchen* kitchen = Area_Kitchen::Get();
  const Area_Kitchen::KitchenRecipeData* recipe = kitchen ? kitchen->Get_RecipeDict(teaCode) : nullptr;
  if (!recipe) return 1;
  int count = 1;
  for (int code : recipe->m_iCodeList) count += code > 0 ? 1 : 0;
  for (const std::string& c : recipe->m_strCategoryList) count += c.empty() ? 0 : 1;
  return count;
}

void UI_Hall::Init_Bill(const std::string& /*customerName*/, int seat, int teaCode, const std::string& dollKey,
                        const std::string& dollName) {
  if (!ValidSeat(seat)) return;
  // The snapshot keeps the tea code as passed in, even when no button exists. The button gets the
  // customer's own menu code instead if someone sits there.
  m_bills[static_cast<size_t>(seat)] = {teaCode, dollKey, dollName};
  Hall_BillButton* button = Button_Of(seat);
  Hall_Customer* customer = Get_Customer(seat);
  const std::string name = customer ? TextUtil::ToLower(customer->CustomerName()) : std::string();
  const int ordered = customer ? customer->MENUCODE() : teaCode;
  engine::Log::Info("UI_Hall: bill on seat " + std::to_string(seat) + " tea " + std::to_string(teaCode) +
                    (dollKey.empty() ? std::string() : " doll " + dollKey));
  if (!button) return;
  if (teaCode >= 1) {
    const int ingredients = GetCount_Mat(teaCode);
    const DataBaseManager::CustomerLines& lines = DataBaseManager::instance()->Get_CustomerInfo(name, std::to_string(teaCode));
    int line = 0;
    if (engine::Random::Range(0, 100) >= 10 && lines.Count() > 0) line = engine::Random::Range(1, lines.Count() + 1);
    if (ingredients >= 3) line = 0;
    if (!dollKey.empty()) {
      button->Init(name, seat, ordered, line, dollKey, dollName);
      return;
    }
    button->Init_Tea(name, seat, ordered, line);
    return;
  }
  // Reached only without a tea. With no doll either, the button is left untouched.
  if (!dollKey.empty()) button->Init_Doll(name, seat, dollKey, dollName);
}

bool UI_Hall::Load_TeaBill(int seat, int teaCode) {
  // The tea code only decides whether to ask at all; the button finds the saved order by seat.
  if (teaCode < 1 || !ValidSeat(seat)) return false;
  Hall_BillButton* button = Button_Of(seat);
  return button && button->Load_TeaBill(seat);
}

void UI_Hall::Increase_OpenCount(int seat) {
  if (Hall_BillButton* button = Button_Of(seat)) button->Increase_OpenCount(seat);
}

void UI_Hall::Reset_DollInfo(int seat) {
  if (!ValidSeat(seat)) return;
  // Only the doll's part of the snapshot is dropped; the tea code stays until the next Init_Bill.
  m_bills[static_cast<size_t>(seat)].dollKey.clear();
  m_bills[static_cast<size_t>(seat)].dollName.clear();
  if (Hall_BillButton* button = Button_Of(seat)) button->Reset_Info(seat);
}

void UI_Hall::Check_DollBillState() {
  if (m_rightBillButton) m_rightBillButton->Check_DollIsHere();
  if (m_leftBillButton) m_leftBillButton->Check_DollIsHere();
}

void UI_Hall::Set_Bill(Hall_BillButton* button, int seat) {
  if (!button) return;
  Hall_Customer* customer = Get_Customer(seat);
  if (customer && customer->CanRecive_Order()) {
    // Refresh_Button takes no argument, so the seat must be stored first. The same button serves
    // another seat when the other hall comes into view.
    button->m_index = seat;
    button->Refresh_Button();
  } else {
    button->Disable_This();
  }
}

void UI_Hall::Init_Bill_4(const std::string& text, int seat, bool saving, const engine::Vector3& position) {
  if (text.empty() || !ValidSeat(seat)) return;
  if (m_bill) m_bill->Init_ChatBox(text, seat, saving, position);
}

void UI_Hall::Init_Quest(const std::string& questCode, int seat, const engine::Vector3& position, int itemCode) {
  if (!ValidSeat(seat)) return;
  // The quest code is kept for the seat even when there is no chat box to show it.
  m_questChats[static_cast<size_t>(seat)] = questCode;
  engine::Log::Info("UI_Hall: quest " + questCode + " on seat " + std::to_string(seat));
  if (m_bill) m_bill->Init_ChatBox_Quest(questCode, seat, position, itemCode);
}

void UI_Hall::Refresh_ChatState() {
  if (m_bill) m_bill->Refresh_HallUI();
}

}  // namespace game
