#include "game/garden/UI_Harvest.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/TextFormat.h"
#include "game/data/DataBaseManager.h"
#include "game/garden/UI_Harvest_Section.h"
#include "game/garden/UI_Harvest_Slot.h"
#include "game/hall/AreaManager.h"
#include "game/popup/PopupManager.h"
#include "game/widgets/SelectScroll_Harvest.h"

namespace game {

using engine::GameObject;
using engine::UiBuilder;
using Section = Area_Harvest::Section;

namespace {

std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

constexpr const char* kTabCodes[] = {"garden_tab_1", "garden_tab_2", "garden_tab_3", "garden_tab_dry"};

// Places a widget's centre at a point of the 1080 x 1920 canvas (origin lower left).
void At(engine::Component* widget, engine::Vector2 centre) {
  UiBuilder::Place(UiBuilder::RectOf(widget), {0.5f, 0.5f}, {centre.x - 540.0f, centre.y - 960.0f});
}

}  // namespace

void UI_Harvest::RemapReferences(const engine::CloneMap& map) {
  for (auto& tab : m_tabs) tab = map.Map(tab.get());
  m_textTimeBuff = map.Map(m_textTimeBuff.get());
  m_textSupplyBuff = map.Map(m_textSupplyBuff.get());
  m_picker = map.Map(m_picker.get());
  for (auto& section : m_sections) section = map.Map(section.get());
}

void UI_Harvest::Awake() {
  if (m_tabs.empty()) Build();
}

// Bottom up on the 1080 x 1920 canvas, under the lower board of pots (y 560):
//   [time buff 00:00:00]               [supply 00:00:00]   y 400
//   [shelf 1] [shelf 2] [shelf 3] [drying rack]            y 250
void UI_Harvest::Build() {
  GameObject* root = GameObject::Create("HarvestCanvas", gameObject(), true);
  auto* rt = static_cast<engine::RectTransform*>(root->transform());
  rt->setSizeDelta({1080.0f, 1920.0f});
  rt->setAnchoredPosition({540.0f, 960.0f});
  root->AddComponent<engine::Canvas>()->sortingOrder = 10;
  // Under the tabs and the picker, over the shelves.
  m_sections = {UI_Harvest_Section::Layout(root, true), UI_Harvest_Section::Layout(root, false)};
  engine::Ref<UI_Harvest> self(this);
  for (int i = 0; i < 4; ++i) {
    engine::Button* tab = UiBuilder::CreateButton(root, "Tab" + std::to_string(i + 1), Word(kTabCodes[i]), {230.0f, 110.0f});
    At(tab, {150.0f + 260.0f * static_cast<float>(i), 250.0f});
    const auto section = static_cast<Section>(i);
    tab->onClick.AddListener([self, section] { if (self) self->OnClick_Tab(section); });
    m_tabs.emplace_back(tab);
  }
  struct Buff {
    const char* name;
    const char* label;
    float x;
    void (UI_Harvest::*click)();
    engine::Ref<engine::Text> UI_Harvest::*text;
  };
  for (const Buff& b : {Buff{"BtnTimeBuff", "garden_buff_time", 280.0f, &UI_Harvest::OnClick_TimeBuff, &UI_Harvest::m_textTimeBuff},
                        Buff{"BtnSupplyBuff", "garden_buff_supply", 800.0f, &UI_Harvest::OnClick_SupplyBuff,
                             &UI_Harvest::m_textSupplyBuff}}) {
    engine::Button* button = UiBuilder::CreateButton(root, b.name, Word(b.label), {420.0f, 100.0f});
    At(button, {b.x, 430.0f});
    auto click = b.click;
    button->onClick.AddListener([self, click] { if (self) (self.get()->*click)(); });
    engine::Text* left = UiBuilder::CreateText(root, std::string(b.name) + "Time", BuffText(0.0f), 34,
                                               engine::TextAnchor::MiddleCenter, {420.0f, 60.0f});
    left->raycastTarget = false;
    At(left, {b.x, 350.0f});
    this->*b.text = left;
  }
  m_picker = SelectScroll_Harvest::Layout(root, "Picker");
}

Area_Harvest* UI_Harvest::Harvest() const {
  return dynamic_cast<Area_Harvest*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Tea_Harvest));
}

void UI_Harvest::Update() {
  Refresh_Tabs();
  Set_LampState();
  Show_Sections();
  if (m_iPickerSlot >= 0 && (!m_picker || !m_picker->gameObject()->activeSelf())) Select_Over();
}

void UI_Harvest::Set_Slot(int sectionIndex, const std::vector<engine::Ref<Harvest_Slot>>& slots) {
  if (m_tabs.empty()) Build();
  if (sectionIndex < 0 || sectionIndex >= static_cast<int>(m_sections.size())) return;
  if (UI_Harvest_Section* section = m_sections[static_cast<size_t>(sectionIndex)].get()) section->Set_Slot(slots);
  Show_Sections();
}

void UI_Harvest::Show_Sections() {
  Area_Harvest* area = Harvest();
  if (!area) return;
  for (size_t i = 0; i < m_sections.size(); ++i) {
    if (m_sections[i]) m_sections[i]->gameObject()->SetActive(static_cast<int>(i) == area->CURRENT_SECTION_INDEX());
  }
}

void UI_Harvest::Select_Over() {
  for (const auto& section : m_sections) {
    if (section) section->Select_End(m_iPickerSlot);
  }
  m_iPickerSlot = -1;
}

void UI_Harvest::Refresh_Tabs() {
  Area_Harvest* area = Harvest();
  if (!area) return;
  for (size_t i = 0; i < m_tabs.size(); ++i) {
    if (!m_tabs[i]) continue;
    const auto section = static_cast<Section>(i);
    m_tabs[i]->gameObject()->SetActive(area->Is_TabActive(section));
    if (auto* image = m_tabs[i]->GetComponent<engine::Image>()) {
      image->color = section == area->m_eCurrentScetion ? engine::Color{0.78f, 0.9f, 0.7f, 1.0f} : engine::Color::white();
    }
  }
}

void UI_Harvest::OnClick_Tab(Section section) {
  if (Area_Harvest* area = Harvest()) area->Change_Section(section);
  if (m_picker) m_picker->gameObject()->SetActive(false);
  Show_Sections();
  Select_Over();
}

namespace {

bool UseOne(const char* variableName) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(variableName);
  if (!info || info->m_iItemCount < 1) return false;
  ItemManager::instance()->Remove_Item(info, 1);
  return true;
}

// One held item goes into its buff; without one a toast says so.
void UseBuff(const char* variableName, const char* toast, bool (Area_Harvest::*add)(), Area_Harvest* area) {
  if (!area) return;
  if (!UseOne(variableName)) {
    PopupManager::instance()->Initiate_ToastPopup(toast);
    return;
  }
  (area->*add)();
}

}  // namespace

void UI_Harvest::OnClick_TimeBuff() { UseBuff("item_timer1", "toast_0127", &Area_Harvest::Add_TimeBuff, Harvest()); }

void UI_Harvest::OnClick_SupplyBuff() {
  UseBuff("item_supplement1", "garden_toast_nosupply", &Area_Harvest::Add_SupplyBuff, Harvest());
}

std::string UI_Harvest::BuffText(float seconds) {
  const auto whole = static_cast<int64_t>(std::max(0.0f, std::ceil(seconds)));
  return TextFormat::Format("{0:00} : {1:00} : {2:00}", {whole / 3600, whole / 60 % 60, whole % 60});
}

void UI_Harvest::Set_LampState() {
  Area_Harvest* area = Harvest();
  if (!area) return;
  if (m_textTimeBuff) m_textTimeBuff->text = BuffText(area->Get_LastTimeBuff_Time());
  if (m_textSupplyBuff) m_textSupplyBuff->text = BuffText(area->Get_LastSupplyBuff_Time());
}

void UI_Harvest::Open_Picker(int slotPosition, Area_Harvest::Mode mode) {
  if (!m_picker || mode == Area_Harvest::Mode::NONE) {
    Select_Over();
    return;
  }
  ItemManager* items = ItemManager::instance();
  const char* sub = mode == Area_Harvest::Mode::Pot ? "pot" : mode == Area_Harvest::Mode::Dirt ? "dirt" : "seed";
  // A tray takes any item the drying table knows.
  std::vector<int> codes = mode == Area_Harvest::Mode::Dry
                               ? DataBaseManager::instance()->Get_DryItemCode()
                               : items->Get_ItemCodes_By_SubCategory(items->Get_ItemCodes_By_Category("harvest"), sub);
  // An empty pot place also takes the special pots.
  if (mode == Area_Harvest::Mode::Pot) {
    for (const char* special : {"DiedTeatree", "RestingPot"}) {
      if (ItemManager::ItemInfo* info = items->Get_ItemInfo(special)) codes.push_back(info->m_iItemCode);
    }
  }
  m_iPickerSlot = slotPosition;
  engine::Ref<UI_Harvest> self(this);
  m_picker->Initialize(codes, [self, mode](int code) {
    if (!self || code < 1) return;
    Area_Harvest* area = self->Harvest();
    if (!area) return;
    // The filled place shows its discard button; a seed or a tray item also closes the place.
    const size_t shown = static_cast<size_t>(area->CURRENT_SECTION_INDEX());
    UI_Harvest_Section* views = shown < self->m_sections.size() ? self->m_sections[shown].get() : nullptr;
    const auto all = views ? views->Get_SlotSection() : std::vector<UI_Harvest_Slot*>{};
    UI_Harvest_Slot* view = self->m_iPickerSlot >= 0 && self->m_iPickerSlot < static_cast<int>(all.size()) ? all[static_cast<size_t>(self->m_iPickerSlot)] : nullptr;
    if (view) {
      if (mode == Area_Harvest::Mode::Plant || mode == Area_Harvest::Mode::Dry) view->Set_Full();
      view->Reset_Set(true);
    }
    area->Add_Item(self->m_iPickerSlot, code);
    // What a tray dries comes out of the stock; the mouldy leaf took its own unit.
    ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(code);
    if (mode == Area_Harvest::Mode::Dry && item && item->m_strVariableName != "Dry_mildew") ItemManager::instance()->Remove_Item(code, 1);
  }, {540.0f, 760.0f, 0.0f}, mode);
}

}  // namespace game
