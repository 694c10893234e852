#include "game/tutorial/TutorialFirstPlay.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Recorder.h"
#include "game/core/ItemData_Tea.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/hall/AreaManager.h"
#include "game/hall/Hall_Customer.h"
#include "game/hall/Inventory.h"
#include "game/kitchen/Area_Kitchen.h"
#include "game/kitchen/Item_DisplaySlot.h"
#include "game/kitchen/Kitchen_Display.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/AnalyticsManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupNotice.h"
#include "game/story/CutSceneManager.h"
#include "game/story/UI_Book.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TutorialTargets.h"
#include "game/tutorial/Tuto_HallCustomer.h"
#include "game/tutorial/Tutorial_UI.h"

namespace game {

namespace {
using STATE = TutorialManager::STATE;
// The script's index once the line asking for the cup (its row 15, "choose a cup first") is shown.
constexpr int kCupAskedIndex = 16;
// The script's index once the line asking for the book button (its row 22) is shown.
constexpr int kBookAskedIndex = 23;

void SetActive(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}

// Our pointers are rings of light laid round their targets.
constexpr engine::Vector3 kRing{0.0f, 0.0f, 0.0f};

Kitchen_Display* FirstDisplay() {
  Area_Kitchen* kitchen = Area_Kitchen::Get();
  return kitchen ? kitchen->gameObject()->GetComponentInChildren<Kitchen_Display>(true) : nullptr;
}

// Every tray slot emptied (each saved empty as it goes).
void EmptyTray(Inventory* tray) {
  for (int slot = 0; slot < 4; ++slot) {
    tray->Select_Item(slot, true);
    tray->Select_Empty();
  }
}
}  // namespace

void TutorialFirstPlay::Start() {
  CutSceneManager::instance()->Initiate_CutScene("Opening");
  if (Inventory* tray = Inventory::Find()) {
    EmptyTray(tray);
    ItemManager* items = ItemManager::instance();
    ItemManager::ItemInfo* water = items->Get_ItemInfo("Water_1");
    // The house cup every new shop owns.
    ItemManager::ItemInfo* cup = items->Get_ItemInfo("Cup_Basic");
    if (water && cup) tray->Inventory_Add(ItemData_Tea(water->m_iItemCode, cup->m_iItemCode), ItemManager::CATEGORY::Tea);
  }
  Prepare_FirstTea();
  if (UI_Kitchen* kitchen = UIManager::instance()->UI_KITCHEN()) kitchen->Reset_Manufactort();
}

// A skipped first play leaves no lesson behind: the water it put on the tray (or the cup it has become,
// or the tea brewed from it) goes, and the kitchen's board is cleared, as a new game's are.
void TutorialFirstPlay::Reset_Kitchen() {
  if (Inventory* tray = Inventory::Find()) EmptyTray(tray);
  if (UI_Kitchen* kitchen = UIManager::instance()->UI_KITCHEN()) kitchen->Reset_Manufactort();
  engine::Log::Info("TutorialManager: the skipped first play's tray and kitchen board are cleared");
}

void TutorialFirstPlay::Update(TutorialManager& t) {
  if (!t.Is(STATE::start)) return;
  // The shelf counts from the line that asks for the cup: a cup taken while the lines before it play
  // is seen there, rather than moving the script on a line early and leaving it waiting for a cook
  // that has already happened.
  if (t.m_index >= kCupAskedIndex) Kitchen_Watch(t);
  // The hall has been laid out since the hook asked: its coaster stands where the camera sees it.
  if (t.m_handTick) {
    t.m_handTick = false;
    Hand_TrayTo(t, TutorialTargets::QuestMan());
  }
  Follow_Targets(t);
}

// The view glides between areas after a step has pointed: the pointers and the hand keep to their
// targets as they move, so a tap or a drop where they show always lands.
void TutorialFirstPlay::Follow_Targets(TutorialManager& t) {
  if (!t.m_overlay) return;
  for (const Tutorial_UI::Pointed& pointed : std::vector<Tutorial_UI::Pointed>(t.m_overlay->m_pointed)) {
    if (pointed.group != 0 || !t.m_overlay->Is_Shown(0, pointed.index)) continue;
    std::optional<engine::Vector3> now = TutorialTargets::Of_Start(pointed.index);
    if (now && engine::Vector3::Distance(*now, pointed.target) > 1.0f) t.m_overlay->TurnOn_Objs(0, pointed.index, *now, kRing);
  }
  engine::Vector3 from, to;
  if (t.m_handTarget == TutorialManager::HandTarget::None || !t.m_overlay->HandPath(from, to)) return;
  std::optional<engine::Vector3> end = t.m_handTarget == TutorialManager::HandTarget::Sink ? TutorialTargets::Sink() : TutorialTargets::QuestMan();
  std::optional<engine::Vector3> start = TutorialTargets::TraySlot0();
  if (end && start && (engine::Vector3::Distance(*end, to) > 1.0f || engine::Vector3::Distance(*start, from) > 1.0f))
    t.m_overlay->Move_Hand(0, *start, *end);
}

// The first tea is brewed from fresh leaves in hot water: one of each stands on the first shelf beside
// the house cup of a new shop (given when the player has none, placed when the shelf lacks it).
void TutorialFirstPlay::Prepare_FirstTea() {
  ItemManager* items = ItemManager::instance();
  SaveManager* save = SaveManager::instance();
  std::vector<int> shelf = save->Get_KichenDisplayInfo(0);
  bool changed = false;
  for (const char* code : {"Water_Hot", "Freshtea_Leaf"}) {
    ItemManager::ItemInfo* material = items->Get_ItemInfo(code);
    if (!material) continue;
    if (material->m_iItemCount < 1) items->Add_Item(material, 1);
    if (std::find(shelf.begin(), shelf.end(), material->m_iItemCode) != shelf.end()) continue;
    auto free = std::find(shelf.begin(), shelf.end(), 0);
    if (free == shelf.end()) continue;
    *free = material->m_iItemCode;
    changed = true;
  }
  if (!changed) return;
  save->Save_KichenDisplayInfo(0, shelf);
  if (Kitchen_Display* display = FirstDisplay()) display->Refresh();
}

void TutorialFirstPlay::Start_Obj(TutorialManager& t, int index) {
  if (!t.m_overlay) return;
  if (std::optional<engine::Vector3> target = TutorialTargets::Of_Start(index)) {
    t.m_overlay->TurnOn_Objs(0, index, *target, kRing);
    return;
  }
  t.m_overlay->TurnOn_Objs(0, index);
  // The frames ring what the step talks about without asking for a tap: 6 the tray, 8 the shelf's cup.
  std::optional<engine::Vector3> frame = index == 6 ? TutorialTargets::TraySlot0() : index == 8 ? TutorialTargets::DisplayCup() : std::nullopt;
  if (frame) t.m_overlay->Place_Obj(0, index, *frame);
}

void TutorialFirstPlay::Hand_TrayTo(TutorialManager& t, std::optional<engine::Vector3> to) {
  std::optional<engine::Vector3> from = TutorialTargets::TraySlot0();
  if (t.m_overlay && from && to) t.m_overlay->Move_Hand(TutorialManager::Group(t.m_state), *from, *to);
}

void TutorialFirstPlay::Play_Script_Start(TutorialManager& t, const TutorialManager::TutorialDataData& row) {
  Tutorial_UI* ui = t.m_overlay;
  switch (t.m_index) {
    case 4:
      if (ui) ui->Clear_Chat();
      break;
    case 6:
      if (ui) {
        ui->Show_Buttons(false, true);
        SetActive(ui->m_questMan_object(), true);
        SetActive(ui->m_character_L.get(), false);
        Start_Obj(t, 6);
        // The tray's drop is taken by him, standing over his coaster.
        Hand_TrayTo(t, TutorialTargets::QuestMan());
        t.m_handTarget = TutorialManager::HandTarget::QuestMan;
        ui->Clear_Chat();
      }
      AreaManager::instance()->MOVEABLE(false);
      break;
    case 15:
      if (ui) {
        ui->Show_Buttons(false, true);
        ui->Clear_Group(0);
        Start_Obj(t, 1);
        Start_Obj(t, 6);
      }
      break;
    case 22:
      if (ui) {
        ui->Clear_Group(0);
        if (std::optional<engine::Vector3> book = TutorialTargets::BookButton())
          ui->TurnOn_Objs(0, 5, *book, kRing);
        ui->Show_Buttons(false, true);
      }
      break;
    case 25:
      if (UI_Main* main = UIManager::instance()->UI_MAIN()) SetActive(main->m_noteUI.get(), false);
      break;
    default: break;
  }
  t.Show_Row(row);
}

void TutorialFirstPlay::Kitchen_Watch(TutorialManager& t) {
  if (!t.m_watchKitchen) return;
  Kitchen_Display* display = FirstDisplay();
  if (!display) return;
  // Our shelf is laid out by what the shop owns, so the cup, the leaves and the water are known by
  // what their slots hold rather than by slot number.
  auto used = [display](auto test) {
    for (auto& slot : display->m_displayItems)
      if (slot && slot->USED() && slot->ITEM_INFO() && test(*slot->ITEM_INFO())) return true;
    return false;
  };
  auto isCup = [](const ItemManager::ItemInfo& info) { return info.m_strCategory == "Cup"; };
  auto isLeaf = [](const ItemManager::ItemInfo& info) { return info.m_strVariableName == "Freshtea_Leaf"; };
  auto isWater = [](const ItemManager::ItemInfo& info) { return info.m_strVariableName == "Water_Hot"; };
  if (!t.m_isFirst_cup) {
    if (!used(isCup)) return;
    t.m_isFirst_cup = true;
    t.Play_Tutorial();
    if (t.m_overlay) {
      t.m_overlay->Clear_Group(0);
      for (int obj : {2, 3, 8}) Start_Obj(t, obj);
    }
    return;
  }
  // Each of the two taken leaves its pointer on the other one still to take.
  if (!t.m_isFirst_leaf && used(isLeaf)) {
    t.m_isFirst_leaf = true;
    if (t.m_overlay) t.m_overlay->Clear_Group(0);
    Start_Obj(t, 8);
    if (!t.m_isFirst_water) Start_Obj(t, 3);
  }
  if (!t.m_isFirst_water && used(isWater)) {
    t.m_isFirst_water = true;
    if (t.m_overlay) t.m_overlay->Clear_Group(0);
    Start_Obj(t, 8);
    if (!t.m_isFirst_leaf) Start_Obj(t, 2);
  }
  if (t.m_isFirst_leaf && t.m_isFirst_water && !t.m_isFirst_cooking) {
    t.m_isFirst_cooking = true;
    if (t.m_overlay) t.m_overlay->Clear_Group(0);
    Start_Obj(t, 4);
    t.Play_Tutorial();
  }
}

void TutorialFirstPlay::Clear_Hand_start(TutorialManager& t) {
  if (!t.Is(STATE::start) || !t.m_overlay) return;
  t.m_overlay->Clear_Group(0);
  Start_Obj(t, 6);
}

void TutorialFirstPlay::Serve_Menu_2(TutorialManager& t) {
  if (!t.Is(STATE::start) || t.m_index <= 18) return;
  if (t.m_overlay) t.m_overlay->Clear_Chat_head(true);
  ItemManager* items = ItemManager::instance();
  SaveManager* save = SaveManager::instance();
  Area_Kitchen* kitchen = Area_Kitchen::Get();
  if (ItemManager::ItemInfo* tea = items->Get_ItemInfo("FreshLeaf_1"); tea && kitchen) {
    const int book = kitchen->Get_Recipe_BookCode(tea->m_iItemCode);
    if (book > 0 && !save->Book_Contain("Tea", book)) {
      PopupManager* popups = PopupManager::instance();
      popups->Initiate_GettingPopup(popups->GetOutputContext("system_0025"), "toast_0034", tea->m_iItemCode,
                                    PopupNotice::POPUP_TYPE::TEA, {"cup_back", "cup_top", tea->m_strMainSpriteName, "cup_0"});
      UIManager::instance()->SetActive_NewIcon_inNote(BookType::ITEM, true, tea->m_iItemCode);
      save->Save_BookInfo("Tea", book);
    }
  }
  Start_Obj(t, 6);
  if (t.m_index < static_cast<int>(t.m_currentTutoData.size()) && t.m_overlay)
    t.m_overlay->Init_Character_forQuestMan(t.m_currentTutoData[t.m_index].context);
  t.m_index += 1;
}

void TutorialFirstPlay::After_Drink(TutorialManager& t) {
  if (!t.Is(STATE::start) || t.m_index <= 18) return;
  if (t.m_overlay) {
    t.m_overlay->Clear_Chat();
    t.m_overlay->TurnOn_Objs(0, 6);
    t.m_overlay->Clear_Chat_head(true);
  }
  t.Play_Tutorial();
  if (t.m_overlay) t.m_overlay->Show_Buttons(true, true);
}

void TutorialFirstPlay::Get_Dirty(TutorialManager& t) {
  if (!t.Is(STATE::start) || t.m_index >= 11) return;
  if (t.m_overlay) {
    t.m_overlay->Clear_Chat();
    t.m_overlay->Clear_Group(0);
  }
  t.Play_Tutorial();
  Start_Obj(t, 6);
  Start_Obj(t, 0);
}

void TutorialFirstPlay::Take_Dirty_toKitchen(TutorialManager& t) {
  engine::Recorder::Record("TutorialManager", "Take_Dirty_toKitchen");
  if (!t.m_isTuto) return;
  if (t.m_overlay) {
    t.m_overlay->Clear_Chat();
    t.m_overlay->Clear_Group(0);
  }
  Start_Obj(t, 6);
  AreaManager* areas = AreaManager::instance();
  areas->Set_Area(AreaManager::Area_Flag::Title, false);
  areas->Set_Area(AreaManager::Area_Flag::Doll_Create, false);
  areas->Refresh_Area();
  areas->MOVEABLE(true);
  areas->Change_Area(AreaManager::Area_Flag::Hall_First);
  areas->MOVEABLE(true);
  t.m_watchKitchen = true;
  if (t.m_overlay) t.m_overlay->Show_GuideArea();
}

void TutorialFirstPlay::GotoKitchen(TutorialManager& t) {
  if (!t.Is(STATE::start) || t.m_index < 6 || t.m_index > 10) return;
  if (t.m_overlay) {
    t.m_overlay->Clear_Chat();
    t.m_overlay->Clear_Group(0);
  }
  Start_Obj(t, 7);
  // The hand ends on the sink, which takes the cup; the wash button beside it waits out this step.
  Hand_TrayTo(t, TutorialTargets::Sink());
  t.m_handTarget = TutorialManager::HandTarget::Sink;
  AreaManager::instance()->MOVEABLE(false);
  t.Play_Tutorial();
}

void TutorialFirstPlay::After_Wash(TutorialManager& t) {
  engine::Recorder::Record("TutorialManager", "After_Wash");
  if (!t.m_isTuto || t.m_state != STATE::start) return;
  if (t.m_overlay) {
    t.m_overlay->Clear_Chat();
    t.m_overlay->Clear_Group(0);
  }
  if (t.m_index <= 6) return;
  Start_Obj(t, 6);
  if (t.m_overlay) t.m_overlay->Show_Buttons(true, true);
  t.Play_Tutorial();
}

void TutorialFirstPlay::OnClick_Cooking(TutorialManager& t) {
  if (!t.Is(STATE::start) || t.m_index <= 17) return;
  if (t.m_overlay) t.m_overlay->Clear_Group(0);
  Start_Obj(t, 6);
  AreaManager::instance()->MOVEABLE(true);
  t.Play_Tutorial();
  AnalyticsManager::instance()->Analytics("act_newbie_makefreshleaftea", "");
  if (t.m_overlay) t.m_overlay->Show_GuideArea();
}

void TutorialFirstPlay::GoBack_Hall(TutorialManager& t) {
  engine::Recorder::Record("TutorialManager", "GoBack_Hall");
  if (!t.Is(STATE::start) || t.m_index <= 18) return;
  if (t.m_overlay) {
    t.m_overlay->Show_Buttons(false, true);
    t.m_overlay->Clear_Group(0);
    Start_Obj(t, 6);
    t.m_overlay->Clear_Chat();
    if (engine::GameObject* man = t.m_overlay->m_questMan_object()) {
      // Shown again he waits afresh; already shown, he is set back to waiting.
      if (man->activeSelf()) t.m_overlay->m_questMan->Tuto_Change_State(Hall_Customer::State::WAIT);
      man->SetActive(true);
    }
  }
  AreaManager::instance()->MOVEABLE(false);
  t.m_handTick = true;
  t.m_handTarget = TutorialManager::HandTarget::QuestMan;
}

bool TutorialFirstPlay::OnClick_Note(TutorialManager& t) {
  // Any other step would be passed over by the tap, leaving its own move (a drop, a wash) undone.
  if (!t.Is(STATE::start) || t.m_index != kBookAskedIndex) return false;
  if (t.m_overlay) {
    t.m_overlay->Book_Step(true);
    t.m_overlay->Clear_Chat();
    t.m_overlay->Clear_Chat_head(true);
    t.m_overlay->Clear_Group(0);
    SetActive(t.m_overlay->m_character_R.get(), false);
  }
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) {
    SetActive(main->m_noteUI.get(), true);
    SoundManager::instance()->Play_Audio("sfx_button1");
    if (UI_Book* book = main->m_noteUI ? main->m_noteUI->GetComponent<UI_Book>() : nullptr) book->ChangeCategory(BookType::ITEM);
  }
  if (t.m_overlay) t.m_overlay->Show_Buttons(true, true);
  t.Play_Tutorial();
  return true;
}
}  // namespace game
