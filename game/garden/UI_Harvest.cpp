/*
 * Builds and runs the garden screen: the shelf tabs, the lamp with its two buff gauges, and the
 * picker that fills the slots. A tap on a slot enters through Open_Picker or Select_Item, which
 * remember the slot index; Set_Select lists the held items that fit the slot's mode, and
 * Select_End hands the chosen one to the area. The area owns the current section, the slots and
 * the buff times, and this screen asks it for them again on each use. Update polls stock, section,
 * picker and buff times every frame, so changes made elsewhere show without a call to this screen.
 */
#include "game/garden/UI_Harvest.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/Pictures.h"
#include "game/core/SoundResource.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/data/DataBaseManager.h"
#include "game/data/TableReader.h"
#include "game/garden/Harvest_Section.h"
#include "game/garden/Harvest_Slot.h"
#include "game/garden/HarvestScrollText.h"
#include "game/garden/Harvest_Slot_Plant.h"
#include "game/garden/AdventureUIButton.h"
#include "game/garden/SelectScroll_Harvest.h"
#include "game/garden/UI_HarvestBuffButton.h"
#include "game/garden/UI_Harvest_Section.h"
#include "game/garden/UI_Harvest_Slot.h"
#include "game/hall/AreaManager.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupSimple.h"
#include "game/quest/QuestManager.h"
#include "game/store/PackageController.h"
#include "game/store/StoreManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/ButtonShelf.h"
#include "game/widgets/FramePicture.h"

namespace game {

using Section = Area_Harvest::Section;
using Mode = Area_Harvest::Mode;

namespace {

// The result can be null for a name the catalogue does not hold, so callers test it before use.
ItemManager::ItemInfo* InfoOf(const std::string& variableName) { return ItemManager::instance()->Get_ItemInfo(variableName); }

// An unknown item and a negative count both read as 0, so callers can add and compare the results
// directly.
int Owned(const char* variableName) {
  ItemManager::ItemInfo* info = InfoOf(variableName);
  return info ? std::max(info->m_iItemCount, 0) : 0;
}

bool Contains(const std::vector<int>& codes, int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); }

// Puts an owned special item at the front of a list that does not hold it yet.
void FrontIfOwned(std::vector<int>& codes, const char* variableName) {
  // Each call inserts at the very front, so of two calls in a row the later item ends up first. An
  // item already in the list keeps its place and is not doubled.
  ItemManager::ItemInfo* info = InfoOf(variableName);
  if (info && info->m_iItemCount > 0 && !Contains(codes, info->m_iItemCode)) codes.insert(codes.begin(), info->m_iItemCode);
}

// The pot places take these whole; they never reopen the picker on the next need.
bool IsSpecialPot(int code) {
  ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
  if (!info) return false;
  const std::string& name = info->m_strVariableName;
  return name == "DiedTeatree" || name == "Dry_mildew" || name == "RestingPot";
}

bool InTutorial() { return TutorialManager::instance()->m_isTuto; }

std::string Word(const char* code) { return PopupManager::instance()->GetOutputContext(code); }

// Indexed by tab number, which Start also casts to Section, so the order here must match the order
// of the Section values.
constexpr const char* kTabCodes[] = {"garden_tab_1", "garden_tab_2", "garden_tab_3", "garden_tab_dry"};

// Places a widget's centre at a point of the 1080 x 1920 canvas (origin lower left).
void At(engine::Component* widget, engine::Vector2 centre) {
  // Place takes an offset from the canvas centre, so half the canvas size is subtracted: the point
  // (150, 130) becomes (-390, -830).
  engine::UiBuilder::Place(engine::UiBuilder::RectOf(widget), {0.5f, 0.5f}, {centre.x - 540.0f, centre.y - 960.0f});
}

void At(engine::GameObject* go, engine::Vector2 centre) {
  engine::UiBuilder::Place(engine::UiBuilder::RectOf(go), {0.5f, 0.5f}, {centre.x - 540.0f, centre.y - 960.0f});
}

template <class F>
engine::Button* Clickable(engine::GameObject* parent, const std::string& name, const char* code, engine::Vector2 size,
                          engine::Vector2 centre, UI_Harvest* screen, F click) {
  // The listener holds a Ref to the screen and tests it, so a click that arrives after the screen
  // is gone does nothing. The handler comes as a member pointer, which lets one helper serve
  // different buttons.
  engine::Button* button = engine::UiBuilder::CreateButton(parent, name, Word(code), size);
  At(button, centre);
  engine::Ref<UI_Harvest> self(screen);
  button->onClick.AddListener([self, click] { if (self) (self.get()->*click)(); });
  return button;
}

engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                    engine::Vector2 box, engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter) {
  engine::Text* label = engine::UiBuilder::CreateText(parent, name, text, size, anchor, box);
  // Labels take no taps, so a label lying on a button does not swallow the press meant for the
  // button.
  label->raycastTarget = false;
  return label;
}

}  // namespace

// In a cloned screen each reference must point at the clone's own counterpart, or the copy would
// drive the widgets of its source. A new Ref member that points into the layout needs a line here
// as well. The item code lists are plain numbers and need none.
void UI_Harvest::RemapReferences(const engine::CloneMap& map) {
  m_harvest = map.Map(m_harvest.get());
  m_select = map.Map(m_select.get());
  m_adventureButton = map.Map(m_adventureButton.get());
  m_buffButtons = map.Map(m_buffButtons.get());
  m_rightBox = map.Map(m_rightBox.get());
  m_lampEffect = map.Map(m_lampEffect.get());
  m_effect = map.Map(m_effect.get());
  m_timerBattery = map.Map(m_timerBattery.get());
  m_supplBattery = map.Map(m_supplBattery.get());
  for (auto& tab : m_btnShelfs) tab = map.Map(tab.get());
  for (auto& button : m_buffButtonList) button = map.Map(button.get());
  m_sound = map.Map(m_sound.get());
  for (auto& section : m_sections) section = map.Map(section.get());
}

void UI_Harvest::Awake() {
  // Tabs already present mean the layout exists, because Set_Slot built it earlier or it came with
  // a clone. Building again would double every widget.
  if (m_btnShelfs.empty()) Build();
}

// Bottom up on the 1080 x 1920 canvas, under the lower board of pots (y 600):
//   [shelf 1] [shelf 2] [shelf 3] [drying rack]                       y 110
//   [lamp]   time buff  [=====     ]                  [adventure]    y 300
//            supply     [==        ]
//   the lamp panel over them: [time buff: held, time] [supplement: held, time]
// and the how-to button under the money panel on the right.
void UI_Harvest::Build() {
  using engine::UiBuilder;
  engine::GameObject* root = engine::GameObject::Create("HarvestCanvas", gameObject(), true);
  auto* rt = static_cast<engine::RectTransform*>(root->transform());
  rt->setSizeDelta({1080.0f, 1920.0f});
  // Half the canvas size, which puts the lower left corner at the origin that At counts from.
  rt->setAnchoredPosition({540.0f, 960.0f});
  root->AddComponent<engine::Canvas>()->sortingOrder = 10;
  m_sound = root->AddComponent<SoundResource>();
  // Under the tabs and the picker, over the shelves.
  m_sections = {UI_Harvest_Section::Layout(root, true), UI_Harvest_Section::Layout(root, false)};
  // The tab centres come out at x 150, 410, 670 and 930; at 240 wide, neighbours stand 20 apart.
  for (int i = 0; i < 4; ++i) {
    ButtonShelf* tab = ButtonShelf::Layout(root, "Tab" + std::to_string(i + 1), {240.0f, 120.0f});
    // Above the navigation bar along the bottom edge (its top stands 66 up), so it covers no tab.
    At(tab, {150.0f + 260.0f * static_cast<float>(i), 130.0f});
    // The tab's picture is its whole face, the label on it.
    if (engine::Transform* face = tab->transform()->Find("Image")) UiBuilder::Fill(UiBuilder::RectOf(face->gameObject()), 8, 8, 8, 8);
    if (engine::Transform* label = tab->transform()->Find("Text")) UiBuilder::Place(UiBuilder::RectOf(label->gameObject()), {0.5f, 0.5f});
    m_btnShelfs.emplace_back(tab);
  }
  // The lamp glows while a buff runs.
  engine::Image* glow = UiBuilder::CreateImage(root, "LampEffect", engine::Color{1.0f, 0.93f, 0.55f, 0.55f}, {300.0f, 220.0f});
  Pictures::Show(glow, "Scene", "garden_lamp_glow");
  // The glow lies at the same point as the lamp button and is larger, so it must let taps through.
  glow->raycastTarget = false;
  At(glow, {160.0f, 300.0f});
  m_lampEffect = glow->gameObject();
  Clickable(root, "Lamp", "garden_lamp", {240.0f, 160.0f}, {160.0f, 300.0f}, this, &UI_Harvest::OnClick_Lamp);
  engine::Image* gleam = UiBuilder::CreateImage(root, "Effect", engine::Color{1.0f, 0.85f, 0.3f, 1.0f}, {40.0f, 40.0f});
  Pictures::Show(gleam, "Scene", "spin_glitter");
  gleam->raycastTarget = false;
  At(gleam, {260.0f, 360.0f});
  m_effect = gleam->gameObject();
  // The member pointer tells the loop which field receives the finished bar, so both gauges share
  // one piece of layout code.
  struct Gauge {
    const char* name;
    const char* label;
    float y;
    engine::Color colour;
    engine::Ref<engine::Image> UI_Harvest::*fill;
  };
  for (const Gauge& g : {Gauge{"TimerGauge", "garden_buff_time", 340.0f, {0.95f, 0.7f, 0.25f, 1.0f}, &UI_Harvest::m_timerBattery},
                         Gauge{"SupplGauge", "garden_buff_supply", 260.0f, {0.4f, 0.7f, 0.35f, 1.0f}, &UI_Harvest::m_supplBattery}}) {
    // The bar must stay a direct child of this group: FillGauge hides and shows the bar's parent,
    // and the label and background go with it.
    engine::GameObject* group = UiBuilder::CreateRect(root, g.name, {500.0f, 70.0f})->gameObject();
    At(group, {560.0f, g.y});
    engine::Text* word = Label(group, "Label", Word(g.label), 30, {170.0f, 60.0f}, engine::TextAnchor::MiddleLeft);
    UiBuilder::Place(UiBuilder::RectOf(word), {0.0f, 0.5f});
    engine::Image* back = UiBuilder::CreateImage(group, "Back", engine::Color{0.9f, 0.9f, 0.85f, 1.0f}, {310.0f, 36.0f});
    FramePicture::Dress(back, "bar_tint", back->color);
    back->raycastTarget = false;
    UiBuilder::Place(UiBuilder::RectOf(back), {1.0f, 0.5f});
    engine::Image* fill = UiBuilder::CreateImage(group, "Fill", g.colour, {310.0f, 36.0f});
    FramePicture::Dress(fill, "bar_tint", g.colour);
    fill->raycastTarget = false;
    // Filled from the left by the part of the buff left (a plain image would show it whole).
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillAmount = 0.0f;
    UiBuilder::Place(UiBuilder::RectOf(fill), {1.0f, 0.5f});
    this->*g.fill = fill;
    // Hidden until FillGauge finds time left on the buff.
    group->SetActive(false);
  }
  AdventureUIButton* adventure = AdventureUIButton::Layout(root, "Adventure", Word("garden_adventure"));
  At(adventure, {930.0f, 300.0f});
  m_adventureButton = adventure->gameObject();
  // Below the main screen's book button, beside the area's name.
  Clickable(root, "HowTo", "garden_howto", {200.0f, 90.0f}, {960.0f, 1530.0f}, this, &UI_Harvest::OnClick_HowTo);
  // A tap beside the open lamp panel closes it.
  engine::Image* box = UiBuilder::CreateImage(root, "RightBox", engine::Color{0.0f, 0.0f, 0.0f, 0.25f}, {1080.0f, 1920.0f});
  At(box, {540.0f, 960.0f});
  // The dimmed box covers the whole canvas and is made before the panel, so the panel lies over it
  // and keeps its own taps while a tap elsewhere reaches the box.
  engine::Button* boxTap = box->gameObject()->AddComponent<engine::Button>();
  engine::Ref<UI_Harvest> self(this);
  boxTap->onClick.AddListener([self] { if (self) self->OnClick_RightBox(); });
  box->gameObject()->SetActive(false);
  m_rightBox = box->gameObject();
  engine::Image* panel = UiBuilder::CreatePanel(root, "BuffButtons", {960.0f, 330.0f}, engine::Color{1.0f, 0.98f, 0.93f, 1.0f});
  At(panel, {540.0f, 560.0f});
  struct Buff {
    const char* name;
    const char* item;
    float x;
    void (UI_Harvest::*click)();
  };
  for (const Buff& b : {Buff{"BuffTimer", "item_timer1", -235.0f, &UI_Harvest::OnClick_BuffButton},
                        Buff{"BuffSupplement", "item_supplement1", 235.0f, &UI_Harvest::OnClick_Supplement}}) {
    // An item missing from the catalogue leaves the name blank; the button is still made.
    ItemManager::ItemInfo* info = InfoOf(b.item);
    engine::Button* button = UiBuilder::CreateButton(panel->gameObject(), b.name, "", {440.0f, 280.0f});
    UiBuilder::Place(UiBuilder::RectOf(button), {0.5f, 0.5f}, {b.x, 0.0f});
    // Copied out of the loop's entry, because the listener outlives the temporary list that b
    // refers to.
    auto click = b.click;
    button->onClick.AddListener([self, click] { if (self) (self.get()->*click)(); });
    engine::GameObject* go = button->gameObject();
    // The button's own caption is replaced by the four labels below. It is looked up before they
    // are added, so the text found is the caption and not one of them.
    if (engine::Text* caption = go->GetComponentInChildren<engine::Text>(true)) caption->gameObject()->SetActive(false);
    engine::Text* name = Label(go, "ItemName", info ? info->m_strKorName : "", 38, {420.0f, 60.0f});
    UiBuilder::Place(UiBuilder::RectOf(name), {0.5f, 1.0f}, {0.0f, -50.0f});
    engine::Text* held = Label(go, "HeldLabel", Word("garden_buff_held"), 32, {200.0f, 50.0f}, engine::TextAnchor::MiddleRight);
    UiBuilder::Place(UiBuilder::RectOf(held), {0.5f, 0.5f}, {-40.0f, 0.0f});
    engine::Text* count = Label(go, "ItemCount", "0", 36, {140.0f, 50.0f}, engine::TextAnchor::MiddleLeft);
    UiBuilder::Place(UiBuilder::RectOf(count), {0.5f, 0.5f}, {140.0f, 0.0f});
    engine::Text* time = Label(go, "TimeText", "", 36, {420.0f, 60.0f});
    UiBuilder::Place(UiBuilder::RectOf(time), {0.5f, 0.0f}, {0.0f, 50.0f});
    auto* view = go->AddComponent<UI_HarvestBuffButton>();
    // The view keeps the item name along with the two texts; Reset_Buttons calls its Refresh when
    // stock or buff time may have changed.
    view->m_itemName = b.item;
    view->m_itemCount = count;
    view->m_timeText = time;
    m_buffButtonList.emplace_back(view);
  }
  panel->gameObject()->SetActive(false);
  m_buffButtons = panel->gameObject();
  // The picker is made last, so it lies over everything else on this canvas.
  m_select = SelectScroll_Harvest::Layout(root, "Picker");
  SelectScroll::Cover_MainBars(m_select->gameObject());
  if (engine::Transform* name = m_select->transform()->Find("Text")) {
    name->gameObject()->AddComponent<HarvestScrollText>()->m_text = name->gameObject()->GetComponent<engine::Text>();
  }
}

// Looked up on first need and then kept. While the area does not exist or is of another type the
// result is null and the next call tries again, so every caller has to test it.
Area_Harvest* UI_Harvest::Harvest() {
  if (!m_harvest) {
    m_harvest = dynamic_cast<Area_Harvest*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Tea_Harvest));
  }
  return m_harvest.get();
}

void UI_Harvest::Initialize() {
  // Both Start and Select_Item call this, since a slot may be tapped before Start has run; the
  // flag keeps the second call from reading the tables again.
  if (m_isInitialized) return;
  m_isInitialized = true;
  ItemManager* items = ItemManager::instance();
  // The harvest list comes first, because the pot, soil and seed lists are cut out of it. These
  // lists hold codes whether or not the item is owned; Set_Select filters by stock each time.
  m_iItemList = items->Get_ItemCodes_By_Category("harvest");
  m_listPotItem = items->Get_ItemCodes_By_SubCategory(m_iItemList, "pot");
  m_listDirtItem = items->Get_ItemCodes_By_SubCategory(m_iItemList, "dirt");
  m_listSeedItem = items->Get_ItemCodes_By_SubCategory(m_iItemList, "seed");
  m_listDryItem = DataBaseManager::instance()->Get_DryItemCode();
  Harvest();
}

// The first show wires the tabs: the area switches first (only to an open shelf), then the screen.
void UI_Harvest::Start() {
  Initialize();
  for (size_t i = 0; i < m_btnShelfs.size(); ++i) {
    ButtonShelf* tab = m_btnShelfs[i].get();
    if (!tab) continue;
    // The tab's position is the section's number, which is also what lets Start find the tab of
    // the area's current section further down.
    const auto section = static_cast<Section>(i);
    engine::Ref<UI_Harvest> self(this);
    tab->Init_Func(static_cast<int>(i), [self, section](int) {
      if (!self) return;
      // The rest of the handler depends on this order. Show_Sections reads the section the area
      // has just settled on, and Select_Over then drops the slot index, which would otherwise
      // point at a slot of the new section.
      if (Area_Harvest* area = self->Harvest()) area->Change_Section(section);
      self->Change_Section(section);
      self->Show_Sections();
      self->Select_Over();
    });
    // Only the first tab starts open. ShelfButtonReset below opens the others according to what is
    // owned.
    tab->Init(i == 0, false);
    tab->Set_Text(Word(kTabCodes[i]));
  }
  if (!m_btnShelfs.empty() && m_btnShelfs[0]) m_btnShelfs[0]->Set_ButtonState(ButtonShelf::MODE::CHOOSE);
  ShelfButtonReset();
  if (Area_Harvest* area = Harvest()) {
    // The area may already stand on another section than the first, so its own section is applied
    // again and the highlight moved to match.
    const Section current = area->m_eCurrentScetion;
    area->Change_Section(current);
    if (static_cast<size_t>(current) < m_btnShelfs.size() && m_btnShelfs[static_cast<size_t>(current)]) {
      for (auto& tab : m_btnShelfs) {
        // Closed tabs are skipped here, because UNCHOOSE is a look for open ones. CHOOSE has to
        // follow this loop, or the loop would clear it again.
        if (tab && tab->Is_Active()) tab->Set_ButtonState(ButtonShelf::MODE::UNCHOOSE);
      }
      m_btnShelfs[static_cast<size_t>(current)]->Set_ButtonState(ButtonShelf::MODE::CHOOSE);
    }
  }
}

void UI_Harvest::OnEnable() {
  // What the adventure button and the lamp show can change while the screen is hidden, so both are
  // set anew on each show.
  Active_Adventure();
  Set_LampState();
  PackageController::instance()->Init_PackageUI(PackageController::TYPE::HARVEST, false);
}

void UI_Harvest::OnDisable() {
  PackageController::instance()->Clear_UI();
  // The lamp panel and its backdrop are folded away together, so the next show does not start with
  // the screen dimmed.
  if (m_buffButtons) m_buffButtons->SetActive(false);
  if (m_rightBox) m_rightBox->SetActive(false);
}

void UI_Harvest::Update() {
  // The back key folds the open lamp panel away, and only that.
  PopupManager* popups = PopupManager::instance();
  if (m_buffButtons && m_buffButtons->activeSelf() && popups->BackKeyUp() && popups->IsTurnOff_All()) {
    // The press is claimed before it is acted on, so that it counts for this panel alone.
    popups->Take_BackKey();
    OnClick_RightBox();
  }
  // The pot, soil and seed picker closes as a tap beside it does, with nothing open over it.
  if (m_select && m_select->gameObject()->activeInHierarchy() && popups->BackKeyUp() && popups->IsTurnOff_All() &&
      StoreManager::instance()->IsTurnOff_All()) {
    popups->Take_BackKey();
    m_select->OnClick_EmptySpace();
  }
  // Shelf items also come by mail, gifts and packs; a tab opens the frame its item arrives.
  ShelfButtonReset();
  // Runs each frame because the area can change its section without going through a tab.
  Show_Sections();
  // A picker closed without a choice gives the other slots their buttons back.
  if (m_iPickerSlot >= 0 && (!m_select || !m_select->gameObject()->activeSelf())) End_SlotSelect();
  Area_Harvest* area = Harvest();
  if (!area) return;
  // The gauges have no clock of their own; they follow the area's remaining times frame by frame.
  Set_Battery_timer(area->Get_LastTimeBuff_Time());
  Set_Battery_suppl(area->Get_LastSupplyBuff_Time());
}

// ---- shelf tabs ---------------------------------------------------------------------------------

void UI_Harvest::ShelfButtonReset() {
  // The two plant shelf items are counted together, so tabs open from left to right whichever is
  // held: a sum of 1 opens the second tab, a sum of 2 the second and third.
  const int plantTabs = Owned("item_addharvest1") + Owned("item_addharvest2");
  for (int i = 1; i <= 2 && i < static_cast<int>(m_btnShelfs.size()); ++i) {
    ButtonShelf* tab = m_btnShelfs[static_cast<size_t>(i)].get();
    // A tab already open keeps its look, so the chosen one stays chosen.
    if (tab && i <= plantTabs && !tab->Is_Active()) tab->Init(true, false);
  }
  if (m_btnShelfs.size() > 3 && m_btnShelfs[3]) {
    ButtonShelf* dry = m_btnShelfs[3].get();
    const bool owned = Owned("item_dry") >= 1;
    // Unlike the plant tabs, this one also closes again when the item is gone. It is set up only
    // when ownership changes, so the per-frame call does not reset a chosen look.
    if (owned != dry->Is_Active()) dry->Init(owned, false);
  }
}

// Serves both kinds of tab press. On an open tab it only closes the picker; on a closed one it
// remembers the missing shelf item in m_itemName and offers it for sale.
void UI_Harvest::Change_Section(Section section) {
  const auto index = static_cast<size_t>(section);
  ButtonShelf* tab = index < m_btnShelfs.size() ? m_btnShelfs[index].get() : nullptr;
  if (!tab) return;
  if (tab->Is_Active()) {
    if (m_select) m_select->gameObject()->SetActive(false);
    return;
  }
  if (section == Section::DRY) {
    m_itemName = "item_dry";
  } else {
    // The item follows from what is owned, not from the tab pressed: with neither shelf held, a
    // tap on the third tab still offers item_addharvest1.
    m_itemName = Owned("item_addharvest1") < 1 ? "item_addharvest1" : "item_addharvest2";
  }
  ItemManager::ItemInfo* info = InfoOf(m_itemName);
  if (!info) {
    engine::Log::Warning("UI_Harvest: the shelf item " + m_itemName + " is not in the catalogue");
    return;
  }
  engine::Ref<UI_Harvest> self(this);
  PopupManager* popups = PopupManager::instance();
  // Only the confirm callback is given. Buy_Item takes no argument and reads m_itemName, so the
  // name must be set before the popup opens.
  popups->Initiate_SimplePopup(info->m_iItemCode, "simplepopup29", nullptr, [self] { if (self) self->Buy_Item(); },
                               ResourceManager::ATLAS::Icon, "", 0);
  // The offer's text speaks of display shelves; the garden's says what its shelf holds.
  PopupSimple* popup = popups->Get_CurrentSimplePopup();
  // This has to follow the opening call, since it rewrites the text of the popup that is now
  // current.
  if (popup && popup->m_textItemContent) {
    popup->m_textItemContent->text = Word(section == Section::DRY ? "garden_dry_offer" : "garden_shelf_offer");
  }
}

void UI_Harvest::Buy_Item() {
  ItemManager::ItemInfo* info = InfoOf(m_itemName);
  // The popup may be confirmed long after it opened, so the item and its shop row are looked up
  // again here.
  if (!info) return;
  const CurrencyShopData* row = StoreManager::instance()->Get_CurrencyShopData(info->m_iItemCode);
  if (!row) {
    engine::Log::Warning("UI_Harvest: no currency shop row for " + m_itemName);
    return;
  }
  // Only the first entry of the price list is used; an empty list or an empty entry ends the
  // purchase quietly.
  const std::string first = row->price.empty() ? std::string() : row->price.front();
  if (first.empty()) return;
  if (row->pricetype != "dollar" && row->pricetype != "heart") {
    // Sold for real money: the store grants it and refreshes the tabs.
    PurchaseManager::instance()->BuyProductID(m_itemName);
    return;
  }
  // The price is a table text. One that is not a whole number gives no value, and the purchase
  // stops before anything is paid.
  const std::optional<int> price = TableReader::WholeNumber(first);
  if (!price) {
    engine::Log::Warning("UI_Harvest: unreadable price \"" + first + "\" for " + m_itemName);
    return;
  }
  // The item is added only after Pay reports success, so a refused payment grants nothing.
  if (!StoreManager::instance()->Pay(row->pricetype == "dollar", *price)) return;
  ItemManager::instance()->Add_Item(info, 1);
  engine::Log::Info("UI_Harvest: bought " + m_itemName);
  ShelfButtonReset();
}

// ---- the picker ---------------------------------------------------------------------------------

Harvest_Slot* UI_Harvest::ClickedSlot() {
  Area_Harvest* area = Harvest();
  Harvest_Section* section = area ? area->CurrentSection() : nullptr;
  if (!section || m_iClickIndex < 0) return nullptr;
  const auto& slots = section->Get_Slots();
  return static_cast<size_t>(m_iClickIndex) < slots.size() ? slots[static_cast<size_t>(m_iClickIndex)].get() : nullptr;
}

Mode UI_Harvest::ClickedMode() {
  Harvest_Slot* slot = ClickedSlot();
  return slot ? slot->Get_Mode() : Mode::NONE;
}

// The mode passed in is ignored, because ClickedMode reads it from the slot when it is needed and
// so follows the slot as it is filled.
void UI_Harvest::Open_Picker(int slotPosition, Mode /*mode*/) { Select_Item(slotPosition, kPickerPoint); }

void UI_Harvest::Select_Item(int index, engine::Vector3 position) {
  Initialize();
  // Index and point are stored before the checks: ClickedSlot works from the index, and
  // Set_Select_Again opens the picker at the same point later.
  m_iClickIndex = index;
  m_pickerPoint = position;
  if (!ClickedSlot()) return;
  if (ClickedMode() == Mode::Dry) {
    // This goes into the kept list before the stock test, so a player who holds nothing but
    // Dry_mildew still gets the picker. The entry stays in the list afterwards; Set_Select filters
    // it out once none is held.
    FrontIfOwned(m_listDryItem, "Dry_mildew");
    if (!CanDrySelect(m_listDryItem)) return;
  }
  Set_Select(position);
}

// One held item is enough. With none, the picker for a tray does not open at all.
bool UI_Harvest::CanDrySelect(const std::vector<int>& codes) {
  for (int code : codes) {
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
    if (info && info->m_iItemCount > 0) return true;
  }
  return false;
}

void UI_Harvest::Set_Select(engine::Vector3 position) {
  if (!m_select) return;
  const Mode mode = ClickedMode();
  std::vector<int> candidates;
  switch (mode) {
    case Mode::Pot:
      if (InTutorial()) TutorialManager::instance()->OnClick_Plus();
      // A copy, so the specials put in front below do not stay in the kept list. With both held,
      // RestingPot ends up first and DiedTeatree second, ahead of the ordinary pots.
      candidates = m_listPotItem;
      FrontIfOwned(candidates, "DiedTeatree");
      FrontIfOwned(candidates, "RestingPot");
      break;
    case Mode::Dirt:
      if (InTutorial()) TutorialManager::instance()->OnClick_Plus();
      candidates = m_listDirtItem;
      break;
    case Mode::Plant: candidates = m_listSeedItem; break;
    case Mode::Dry:
      candidates = m_listDryItem;
      // Adds nothing when Select_Item has already put it into the kept list.
      FrontIfOwned(candidates, "Dry_mildew");
      break;
    case Mode::NONE: return;
  }
  // Drops codes the catalogue does not know and items not in stock, so the list may end up empty.
  std::erase_if(candidates, [](int code) {
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(code);
    return !info || info->m_iItemCount < 1;
  });
  // The button stays hidden through the pot, soil and seed steps; Select_End brings it back after
  // a seed or when the picker reports no item.
  if (mode != Mode::Dry && m_adventureButton) m_adventureButton->SetActive(false);
  engine::Ref<UI_Harvest> self(this);
  m_select->m_canPlace = [self](int code) { return self && self->CanPlace(code); };
  // The slot is marked before the picker gets its list, and m_iPickerSlot lets Update notice later
  // that the picker has closed.
  Start_SlotSelect();
  // The picker keeps the specials in front; it lists only what is held.
  m_select->Initialize(candidates, [self](int code) { if (self) self->Select_End(code); }, position, mode);
}

// Only seeds are restricted. The seed's note lists the pot sizes it grows in: a note with two
// sizes accepts a pot of either and refuses a third. An empty note, an unknown seed or a slot that
// is no plant slot passes.
bool UI_Harvest::CanPlace(int itemCode) {
  if (ClickedMode() != Mode::Plant) return true;
  ItemManager::ItemInfo* seed = ItemManager::instance()->Get_ItemInfo(itemCode);
  auto* plant = dynamic_cast<Harvest_Slot_Plant*>(ClickedSlot());
  if (!seed || !plant || seed->m_strNote.empty()) return true;
  const std::vector<std::string> sizes = TableReader::Split(seed->m_strNote);
  return std::find(sizes.begin(), sizes.end(), plant->Get_PotSize()) != sizes.end();
}

void UI_Harvest::Select_End(int itemCode) {
  // A negative code stands for no item, so nothing is placed and only the adventure button
  // returns.
  if (itemCode < 0) {
    Active_Adventure();
    return;
  }
  // Read once, before Add_Item below can move the slot on to its next need; the later checks must
  // judge by the mode the item was chosen for.
  const Mode mode = ClickedMode();
  switch (mode) {
    case Mode::Pot:
    case Mode::Dirt:
      // The coroutine waits for the end of the frame, so it looks at the slot after Add_Item below
      // has run. That is how the picker moves on from pot to soil to seed without another tap.
      if (!IsSpecialPot(itemCode)) StartCoroutine(Set_Select_Again(), "Set_Select_Again");
      break;
    case Mode::Plant:
      if (!CanPlace(itemCode)) {
        // The seed does not suit this pot: it stays in stock and the place stays without a seed.
        PopupManager::instance()->Initiate_ToastPopup("toast_0183");
        return;
      }
      if (InTutorial()) TutorialManager::instance()->Clear_Plant();
      Active_Adventure();
      break;
    case Mode::Dry:
      if (m_sound) m_sound->Play_SFXSound("sfx_crunch");
      Active_Adventure();
      break;
    case Mode::NONE: return;
  }
  // The filled place shows its discard button; a seed or a tray item also closes the place.
  if (UI_Harvest_Slot* view = ClickedView()) {
    if (mode == Mode::Plant || mode == Mode::Dry) view->Set_Full();
    view->Reset_Set(true);
  }
  // The picker has taken the one unit of a counted item already; the specials, taken whole, go by the
  // slot itself. What a tray dries is taken here when the picker did not count it.
  ItemManager::ItemInfo* item = ItemManager::instance()->Get_ItemInfo(itemCode);
  if (mode == Mode::Dry && item && item->m_iItemMaxCount < 1 && item->m_strVariableName != "Dry_mildew") {
    ItemManager::instance()->Remove_Item(itemCode, 1);
  }
  // Uses the index stored by Select_Item, so nothing earlier in this method may clear it.
  if (Area_Harvest* area = Harvest()) area->Add_Item(m_iClickIndex, itemCode);
  UIManager::instance()->Refresh();
}

engine::Routine UI_Harvest::Set_Select_Again() {
  co_await engine::WaitEndOfFrame();
  // Mode NONE covers a slot that needs nothing more, and also a tab change in the meantime, which
  // resets the index to -1.
  if (ClickedMode() != Mode::NONE) Set_Select(m_pickerPoint);
}

void UI_Harvest::Set_Slot(int sectionIndex, const std::vector<engine::Ref<Harvest_Slot>>& slots) {
  // Slots may be handed over before Awake has run, so the layout is built here if needed; Awake
  // then finds the tabs and leaves it alone.
  if (m_btnShelfs.empty()) Build();
  if (sectionIndex < 0 || sectionIndex >= static_cast<int>(m_sections.size())) return;
  if (UI_Harvest_Section* section = m_sections[static_cast<size_t>(sectionIndex)].get()) section->Set_Slot(slots);
  Show_Sections();
}

void UI_Harvest::Show_Sections() {
  Area_Harvest* area = Harvest();
  if (!area) return;
  for (size_t i = 0; i < m_sections.size(); ++i) {
    // At most one section is visible. An index that matches neither hides both.
    if (m_sections[i]) m_sections[i]->gameObject()->SetActive(static_cast<int>(i) == area->CURRENT_SECTION_INDEX());
  }
}

UI_Harvest_Section* UI_Harvest::ShownSection() {
  Area_Harvest* area = Harvest();
  // Without an area the index is set one past the end, so the range check below gives null for
  // this case as well.
  const size_t shown = area ? static_cast<size_t>(area->CURRENT_SECTION_INDEX()) : m_sections.size();
  return shown < m_sections.size() ? m_sections[shown].get() : nullptr;
}

// The view that belongs to ClickedSlot: the same index, looked up in the section on display, so
// views and slots must stand in the same order.
UI_Harvest_Slot* UI_Harvest::ClickedView() {
  UI_Harvest_Section* section = ShownSection();
  const auto views = section ? section->Get_SlotSection() : std::vector<UI_Harvest_Slot*>{};
  return m_iClickIndex >= 0 && m_iClickIndex < static_cast<int>(views.size()) ? views[static_cast<size_t>(m_iClickIndex)] : nullptr;
}

void UI_Harvest::Start_SlotSelect() {
  if (m_iClickIndex < 0) return;
  // The picker can be reopened for a further step or another slot while a mark is still set. The
  // old mark is cleared first, so a single slot is marked at a time.
  if (m_iPickerSlot >= 0) End_SlotSelect();
  if (UI_Harvest_Section* section = ShownSection()) section->Select_Start(m_iClickIndex);
  m_iPickerSlot = m_iClickIndex;
}

void UI_Harvest::End_SlotSelect() {
  // Every section is told, because the one on display may have changed since the picker opened.
  for (const auto& section : m_sections) {
    if (section) section->Select_End(m_iPickerSlot);
  }
  m_iPickerSlot = -1;
}

void UI_Harvest::Select_Over() {
  // The mark is lifted while its index is still known; setting the click index to -1 then makes
  // ClickedSlot give null until the next tap.
  if (m_iPickerSlot >= 0) End_SlotSelect();
  m_iClickIndex = -1;
}

void UI_Harvest::Reset_Item(int index) {
  if (Area_Harvest* area = Harvest()) area->Reset_Item(index);
}

int UI_Harvest::Get_Slot_Condition(int index) {
  Area_Harvest* area = Harvest();
  return area ? area->Get_Slot_Condition(index) : 0;
}

// ---- lamp and buffs -----------------------------------------------------------------------------

void UI_Harvest::Set_LampState() {
  // Both lights go off first; each of the two gauge calls below turns them on again if its buff
  // still has time. One running buff is therefore enough to light the lamp.
  if (m_lampEffect) m_lampEffect->SetActive(false);
  if (m_effect) m_effect->SetActive(false);
  Area_Harvest* area = Harvest();
  if (!area) return;
  Set_Battery_timer(area->Get_LastTimeBuff_Time());
  Set_Battery_suppl(area->Get_LastSupplyBuff_Time());
}

namespace {

// A gauge shows its buff's share of one item's time; its group hides once the buff is over.
void FillGauge(engine::Image* gauge, float seconds, float full, engine::GameObject* glow, engine::GameObject* effect) {
  if (!gauge) return;
  engine::GameObject* group = gauge->transform()->parent() ? gauge->transform()->parent()->gameObject() : gauge->gameObject();
  // An ended buff leaves glow and effect untouched here, since the other buff may still be
  // running.
  if (seconds <= 0.0f) {
    gauge->fillAmount = 0.0f;
    group->SetActive(false);
    return;
  }
  group->SetActive(true);
  // Half of one item's time left gives 0.5. More than one item's time is capped at 1, so the bar
  // stays full until the rest drops below a single item's worth.
  gauge->fillAmount = std::min(seconds / full, 1.0f);
  if (glow) glow->SetActive(true);
  if (effect) effect->SetActive(true);
}

}  // namespace

void UI_Harvest::Set_Battery_timer(float seconds) {
  // The full length is what one time item adds, so the bar measures against a single item and not
  // against the total collected.
  FillGauge(m_timerBattery, seconds, Area_Harvest::m_fTimeBuffAdd, m_lampEffect, m_effect);
}

void UI_Harvest::Set_Battery_suppl(float seconds) {
  FillGauge(m_supplBattery, seconds, Area_Harvest::m_fSupplyBuffAdd, m_lampEffect, m_effect);
}

void UI_Harvest::Reset_Buttons() {
  for (auto& button : m_buffButtonList) {
    if (button) button->Refresh();
  }
}

void UI_Harvest::OnClick_Lamp() {
  if (!m_buffButtons) return;
  // The lamp toggles the panel, and the backdrop always takes the same state. Counts and times are
  // refreshed only on opening, and only opening counts as a tutorial step.
  const bool show = !m_buffButtons->activeSelf();
  m_buffButtons->SetActive(show);
  if (m_rightBox) m_rightBox->SetActive(show);
  if (show) {
    Reset_Buttons();
    if (InTutorial()) TutorialManager::instance()->OnClick_Buff();
  }
}

void UI_Harvest::OnClick_RightBox() {
  if (m_buffButtons) m_buffButtons->SetActive(false);
  if (m_rightBox) m_rightBox->SetActive(false);
}

void UI_Harvest::OnClick_BuffButton() {
  engine::Ref<UI_Harvest> self(this);
  // The first callback leads to the shop, the second uses an item already held. Both test the
  // screen, which may be gone by the time the popup is answered.
  PopupManager::instance()->Initiate_SimplePopup("simplepopup6", [self] { if (self) self->Buy_BuffItem(); },
                                                 [self] { if (self) self->Buff(); }, ResourceManager::ATLAS::Icon, "", 0, std::string());
}

void UI_Harvest::OnClick_Supplement() {
  engine::Ref<UI_Harvest> self(this);
  PopupManager::instance()->Initiate_SimplePopup("simplepopup7", [self] { if (self) self->Buy_SuppItem(); },
                                                 [self] { if (self) self->Supplement(); }, ResourceManager::ATLAS::Icon, "", 0,
                                                 std::string());
}

void UI_Harvest::OpenShopAt(const char* variableName) { StoreManager::instance()->Open_HarvestItemShop(variableName); }

// Shared by both buffs; the member pointers choose which buff the area adds and which tutorial
// step is reported.
void UI_Harvest::UseBuff(const char* variableName, const char* missingToast, bool (Area_Harvest::*add)(),
                         void (TutorialManager::*tutorialStep)()) {
  Area_Harvest* area = Harvest();
  ItemManager::ItemInfo* info = InfoOf(variableName);
  // With none held, a toast says so and the shop opens at this item; no buff is added.
  if (!info || info->m_iItemCount < 1) {
    PopupManager::instance()->Initiate_ToastPopup(missingToast);
    OpenShopAt(variableName);
  } else if (area) {
    (area->*add)();
    // An item is spent only in the branch that has an area to receive the buff; without one,
    // neither stock nor buff changes. The lamp is then set at once instead of waiting for the next
    // frame.
    ItemManager::instance()->Remove_Item(info, 1);
    Set_LampState();
    if (InTutorial()) (TutorialManager::instance()->*tutorialStep)();
  }
  Reset_Buttons();
}

void UI_Harvest::Buff() {
  UseBuff("item_timer1", "toast_0127", &Area_Harvest::Add_TimeBuff, &TutorialManager::OnClick_TimeBuff);
}

void UI_Harvest::Supplement() {
  UseBuff("item_supplement1", "garden_toast_nosupply", &Area_Harvest::Add_SupplyBuff, &TutorialManager::OnClick_Suppliment);
}

void UI_Harvest::Buy_BuffItem() {
  // The tutorial keeps the player on this screen, so the way to the shop does nothing while it
  // runs.
  if (InTutorial()) return;
  OpenShopAt("item_timer1");
  Reset_Buttons();
}

void UI_Harvest::Buy_SuppItem() {
  if (InTutorial()) return;
  OpenShopAt("item_supplement1");
  Reset_Buttons();
}

// ---- other buttons ------------------------------------------------------------------------------

void UI_Harvest::Active_Adventure() {
  // Called whenever the button should come back, and it shows only if the quest manager allows
  // adventures here; otherwise the same call hides it.
  if (m_adventureButton) m_adventureButton->SetActive(QuestManager::instance()->CanUseHere(QuestManager::OPEN::ADVENTURE));
}

void UI_Harvest::OnClick_HowTo() {
  engine::Log::Info("Click_HowTo");
  PopupManager::instance()->Display_HowTo("Howto_Harvest");
}

void UI_Harvest::TurnOn_AdventureNew() {
  // The button is kept as a plain object so it can be switched on and off; its component is
  // fetched here, and a missing object or component means no mark is shown.
  if (AdventureUIButton* button = m_adventureButton ? m_adventureButton->GetComponent<AdventureUIButton>() : nullptr) {
    button->TurnOn_New();
  }
}

}  // namespace game
