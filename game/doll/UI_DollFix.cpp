/*
 * Runs the repair of a doll from choice to result. Init_DollFixUI takes either a saved doll's key
 * or a Repair item's code, shows its wear and works out the thread and cotton needed;
 * Set_ItemCodes then receives the materials, and the button lights through Check_Button once they
 * are chosen. OnClick_DollFix checks the choice again, repairs or sews, takes the materials, and
 * only then resets the screen and refreshes the shelves and quests. An empty m_code marks a Repair
 * item, and m_isHere tells whether anything is chosen at all.
 */
#include "game/doll/UI_DollFix.h"

#include <memory>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/core/TextFormat.h"
#include "game/core/UIManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollFixLayout.h"
#include "game/doll/DollFixNeed.h"
#include "game/doll/DollFixRepair.h"
#include "game/doll/DollFixSlot.h"
#include "game/doll/DollObject.h"
#include "game/doll/DollShelf.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollShelf.h"
#include "game/hall/AreaManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestManager.h"
#include "game/widgets/ButtonPopup.h"
#include "game/widgets/Item_UI_Doll.h"
#include "game/widgets/SelectScroll_DollFix.h"

namespace game {

namespace {

std::string Word(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

Area_Doll* Workshop() {
  return dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
}

}  // namespace

void UI_DollFix::Awake() {
  // A bound fix button counts as the sign that the layout exists already, so a prepared screen is
  // not built twice.
  if (!m_fixButton) DollFixLayout::Build(this);
}

void UI_DollFix::RemapReferences(const engine::CloneMap& map) {
  m_titleText = map.Map(m_titleText.get());
  m_durabilityText = map.Map(m_durabilityText.get());
  m_durabilityGauge = map.Map(m_durabilityGauge.get());
  m_threadChoose = map.Map(m_threadChoose.get());
  m_doll = map.Map(m_doll.get());
  m_dollarText = map.Map(m_dollarText.get());
  m_costText = map.Map(m_costText.get());
  m_threadCountText = map.Map(m_threadCountText.get());
  m_cottonCountText = map.Map(m_cottonCountText.get());
  m_resetButtonText = map.Map(m_resetButtonText.get());
  m_categoryText = map.Map(m_categoryText.get());
  m_gotoCreateButtonText = map.Map(m_gotoCreateButtonText.get());
  m_fixButton = map.Map(m_fixButton.get());
  m_dollSpine = map.Map(m_dollSpine.get());
  for (auto& scroll : m_selectDollScrolls) scroll = map.Map(scroll.get());
}

void UI_DollFix::OnEnable() {
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_MainUI(false, false);
  // The workshop's own repair button would peek out beside the panel.
  if (UI_Doll* workshop = GetComponentInParent<UI_Doll>(true)) workshop->Show_EdgeButtons(false);
  Reset();
  SetText(m_titleText, Word("dollfix_title"));
  SetText(m_resetButtonText, Word("dollfix_reset"));
  SetText(m_categoryText, Word("dollfix_category"));
  SetText(m_gotoCreateButtonText, "< " + Word("dollfix_gotomake"));
  if (!m_scrollsFound) {
    // The pickers are collected on the first enable only; doing it again would append each of them
    // a second time. Inactive ones are included.
    m_scrollsFound = true;
    for (SelectScroll_DollFix* scroll : gameObject()->GetComponentsInChildren<SelectScroll_DollFix>(true))
      m_selectDollScrolls.emplace_back(scroll);
  }
  Set_Button(false);
}

void UI_DollFix::OnDisable() {
  AreaManager::instance()->MOVEABLE(true);
  UI_Doll* workshop = GetComponentInParent<UI_Doll>(true);
  // When the making panel is already up as this one closes, the main screen and edge buttons stay
  // hidden for it.
  const bool making = workshop && workshop->m_dollMakeUI && workshop->m_dollMakeUI->activeSelf();
  if (workshop && !making) {
    if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_MainUI(true, true);
  }
  if (workshop && !making && workshop->gameObject()->activeInHierarchy()) workshop->Show_EdgeButtons(true);
  for (auto& scroll : m_selectDollScrolls) {
    if (scroll) scroll->gameObject()->SetActive(false);
  }
}

void UI_DollFix::Update() {
  PopupManager* popups = PopupManager::instance();
  if (!popups->BackKeyUp() || !popups->IsTurnOff_All()) return;
  // The key is taken before anything closes, and one press closes one layer: an open picker
  // returns early, so the screen itself stays.
  popups->Take_BackKey();
  for (auto& scroll : m_selectDollScrolls) {
    if (scroll && scroll->gameObject()->activeInHierarchy()) {
      scroll->OnClick_EmptySpace();
      return;
    }
  }
  OnClick_Close();
}

void UI_DollFix::Reset() {
  m_threadCode = 0;
  m_cottonCode = 0;
  m_cost = 0;
  // m_code, m_itemCode and the material counts survive a reset; this flag being false is what
  // keeps a press from using them.
  m_isHere = false;
  SetText(m_threadCountText, Word("dollfix_thread_none"));
  SetText(m_cottonCountText, Word("dollfix_cotton_none"));
  if (m_costText) {
    // Dividing by 100.0 keeps the fraction: a cost of 1234 would show as 12.34, where integer
    // division gives 12.
    m_costText->text = TextFormat::N2(m_cost / 100.0);
    m_costText->color = Constant::g_colMain;
  }
  if (m_threadChoose) {
    if (engine::Transform* slots = m_threadChoose->transform()->Find("Slots")) {
      for (DollFixSlot* slot : slots->gameObject()->GetComponentsInChildren<DollFixSlot>(true)) slot->Change_Icon(nullptr);
    }
  }
  // The fill's parent is the bar's background, so the empty track disappears with it.
  if (m_durabilityGauge) m_durabilityGauge->transform()->parent()->gameObject()->SetActive(false);
  if (m_durabilityText) m_durabilityText->gameObject()->SetActive(false);
  if (m_dollSpine) m_dollSpine->SetActive(false);
  Set_Button(false);
}

void UI_DollFix::Set_Button(bool active) {
  if (m_fixButton) m_fixButton->Initiate(Word("dollfix_button"), "", active ? "button_red" : "button_null", "");
}

// Cotton matters only when the need asks for it: with a thread chosen, a need of 0 cotton lights
// the button at once, while a need of 2 waits for a cotton code.
void UI_DollFix::Check_Button() {
  if (m_threadCode == 0) return Set_Button(false);
  Set_Button(m_cottonCount <= 0 || m_cottonCode != 0);
}

void UI_DollFix::Set_ItemCodes(const ItemManager::ItemInfo& item) {
  if (item.m_strSubCategory == "thread") m_threadCode = item.m_iItemCode;
  else m_cottonCode = item.m_iItemCode;
  Check_Button();
}

void UI_DollFix::Set_ThreadCount(int hp) {
  if (std::optional<DollFixNeed> need = DollFixNeed::For(hp)) {
    m_threadCount = need->m_threads;
    m_cottonCount = need->m_cotton;
  }
  const std::string threads = std::to_string(m_threadCount);
  SetText(m_threadCountText, TextFormat::Format(Word("dollfix_thread_need"), {threads}));
  SetText(m_cottonCountText, m_cottonCount > 0 ? TextFormat::Format(Word("dollfix_cotton_need"), {std::to_string(m_cottonCount)})
                                               : Word("dollfix_cotton_noneed"));
}

void UI_DollFix::Show_Choice(int durability, int maximum) {
  if (m_durabilityGauge) m_durabilityGauge->transform()->parent()->gameObject()->SetActive(true);
  Set_ThreadCount(durability);
  m_isHere = true;
  // The guard avoids dividing by zero, and the cast avoids integer division: 45 of 60 gives 0.75,
  // so a track 200 wide gets a fill of 150.
  const double share = maximum > 0 ? static_cast<double>(durability) / maximum : 0.0;
  if (m_durabilityText) {
    m_durabilityText->gameObject()->SetActive(true);
    m_durabilityText->text = TextFormat::Format(Word("dollfix_durability"), {TextFormat::FormatValue(share * 100.0, "") + "%"});
  }
  if (m_durabilityGauge) {
    auto* rt = static_cast<engine::RectTransform*>(m_durabilityGauge->transform());
    auto* back = static_cast<engine::RectTransform*>(rt->parent());
    rt->setSizeDelta({back->sizeDelta().x * static_cast<float>(share), back->sizeDelta().y});
  }
  if (m_threadChoose) {
    if (engine::Transform* select = m_threadChoose->transform()->Find("ThreadSelect")) select->gameObject()->SetActive(false);
  }
  SetText(m_dollarText, TextFormat::N2(0.0));
  // A new choice drops the earlier materials, so Check_Button turns the button off here until a
  // thread is picked again.
  m_threadCode = 0;
  m_cottonCode = 0;
  Check_Button();
}

void UI_DollFix::Init_DollFixUI(const std::string& key, int durability, int maximum) {
  Show_Choice(durability, maximum);
  // The key is kept so that OnClick_DollFix repairs this saved doll; an m_itemCode left from
  // before is ignored while m_code is set.
  m_code = key;
  Init_Doll(key);
}

void UI_DollFix::Init_DollFixUI(int itemCode, int durability, int maximum) {
  Show_Choice(durability, maximum);
  m_itemCode = itemCode;
  // Without this a key chosen earlier would win, and the press would repair that doll instead of
  // sewing the item's.
  m_code.clear();
  Init_Doll(itemCode);
}

void UI_DollFix::Init_Doll(const std::string& key) {
  std::shared_ptr<SaveManager::SaveDollInfo> doll = SaveManager::instance()->Get_SaveDollInfo(key);
  if (!m_dollSpine || !doll) return;
  m_dollSpine->SetActive(true);
  DollObject::Set_Doll_withSpine(*doll, m_dollSpine.get());
}

void UI_DollFix::Init_Doll(int itemCode) {
  if (!m_dollSpine) return;
  std::vector<std::string> names;
  std::vector<std::string> colours;
  Item_UI_Doll::DollParts(itemCode, names, colours);
  m_dollSpine->SetActive(true);
  DollObject::Set_Doll_withSpine(names, colours, m_dollSpine.get());
  DollObject::Set_Attachment_Spec(m_dollSpine.get(), 10);
}

void UI_DollFix::OnClick_DollFix() {
  // A press before the choice is complete says what is still missing.
  if (!m_isHere) {
    PopupManager::instance()->Initiate_ToastPopup("dollfix_toast_choose");
    return;
  }
  // This mirrors the rule in Check_Button, so the two have to change together.
  if (m_threadCode == 0 || (m_cottonCount > 0 && m_cottonCode == 0)) {
    PopupManager::instance()->Initiate_ToastPopup("dollfix_toast_material");
    return;
  }
  SaveManager* save = SaveManager::instance();
  std::string key = m_code;
  if (!key.empty()) {
    // A failed repair or sewing returns before the materials are taken, and the choice stays for
    // another try.
    if (!DollFixRepair::Repair_Doll(key)) return;
  } else {
    // A new doll needs a free slot; without the workshop area the free ones are read through
    // DollShelf instead. The first is taken, and having none ends the press with nothing spent.
    const std::vector<std::string> free = Workshop() ? Workshop()->Get_Keys() : DollShelf::Get_EmptySpace();
    if (free.empty()) {
      PopupManager::instance()->Initiate_ToastPopup("toast_0166");
      return;
    }
    key = free.front();
    if (!DollFixRepair::Make_FromItem(m_itemCode, key)) return;
    m_itemCode = 0;
  }
  m_isHere = false;
  // This has to run before Reset, which clears both material codes.
  DollFixRepair::Take_Materials(m_threadCode, m_threadCount, m_cottonCode, m_cottonCount);
  Reset();
  // The local key is used because a newly sewn doll's slot was never written to m_code.
  if (std::shared_ptr<SaveManager::SaveDollInfo> done = save->Get_SaveDollInfo(key)) Popup(*done);
  After_Repair();
}

// The shelf in the area and the shelf screen are refreshed separately, each only if present; the
// quest check runs either way.
void UI_DollFix::After_Repair() {
  if (Area_Doll* workshop = Workshop()) {
    if (DollShelf* shelf = workshop->Shelf()) shelf->Load_Data();
  }
  if (UI_Doll* screen = UIManager::instance()->UI_DOLL()) {
    if (UI_DollShelf* shelf = screen->Shelf_UI()) shelf->Restart();
  }
  QuestManager::instance()->Check_DollRandomQuest();
}

void UI_DollFix::Popup(const SaveManager::SaveDollInfo& info) {
  PopupManager::instance()->Initiate_GettingPopup_Doll(info.m_strSlotKey, Word("dollfix_done_title"), "dollfix_done_context",
                                                       info, info.m_strDollName, false, true, false);
}

void UI_DollFix::OnClick_GotoCreate() {
  if (UI_Doll* screen = GetComponentInParent<UI_Doll>(true)) screen->OnClick_FixToCreate();
}

// Deactivating the object leads to OnDisable, which restores the screens around this one.
void UI_DollFix::OnClick_Close() { gameObject()->SetActive(false); }

void UI_DollFix::Change_Part(const std::string& part, const std::string& imageName, const std::string& colourCode) {
  if (!m_doll) return;
  engine::Transform* child = m_doll->transform()->Find(part);
  if (!child) return;
  child->gameObject()->SetActive(true);
  // Colour codes come without the hash sign, and one that cannot be parsed falls back to white.
  const engine::Color colour = engine::Color::FromHex("#" + colourCode).value_or(engine::Color::white());
  if (auto* image = child->gameObject()->GetComponent<engine::Image>()) {
    image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Doll, imageName);
    image->color = colour;
  }
  if (engine::Transform* line = child->Find("line")) {
    if (auto* image = line->gameObject()->GetComponent<engine::Image>()) {
      image->sprite = ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Item_Doll, "line_" + imageName);
      image->color.a = 1.0f;
    }
  }
}

void UI_DollFix::Clear_DollImages() {
  // White here means no tint, and Change_Part skips any part the layout lacks.
  for (const char* part : {"head", "body", "tail", "ear", "leg_B", "leg_F"}) Change_Part(part, "", "FFFFFF");
}

}  // namespace game
