/*
 * Runs the screen where a doll from the shelf is dressed in accessories. Choosing a category
 * builds its tabs, a tab filters the owned items into m_itemList, and the scroll view then asks
 * SetCell to fill its cells from that list. Init_Doll loads a saved doll into a working copy and
 * into m_dress, which tracks what is worn; Set_Acc lets m_dress judge a chosen item and changes
 * the drawn doll to match. Items and the save stay untouched until Confirm, so Release can go back
 * to the saved outfit. New marks are kept alongside: categories and tabs already visited are
 * remembered until the screen closes.
 */
#include "game/doll/UI_DollAcc.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonInstance.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ResourceManager.h"
#include "game/core/UIManager.h"
#include "game/doll/Area_Doll.h"
#include "game/doll/DollAccLayout.h"
#include "game/doll/DollObject.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_DollAcc_Item.h"
#include "game/hall/AreaManager.h"
#include "game/popup/PopupManager.h"
#include "game/store/StoreManager.h"
#include "game/widgets/NewIcon.h"
#include "game/widgets/RecycleScrollRect.h"
#include "game/widgets/SelectScroll_DollAcc.h"

namespace game {

namespace {

using engine::GameObject;

template <class T>
bool Has(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// Gives -1 when the value is missing; callers rely on that both to skip work and to highlight
// nothing.
template <class T>
int IndexOf(const std::vector<T>& list, const T& value) {
  auto it = std::find(list.begin(), list.end(), value);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The tab word of a sub-category: the text before its first "_".
std::string TabWord(const std::string& subCategory) { return subCategory.substr(0, subCategory.find('_')); }

// Back pieces are listed, and marked new, under the "back" button.
std::string ScreenCategory(const std::string& category) { return category == "dolldeco_ect" ? "dolldeco_back" : category; }

std::string AllLabel() { return PopupManager::instance()->GetOutputContext("system_0136"); }

ItemManager* Catalogue() { return ItemManager::instance(); }

}  // namespace

// Copies the layout's references and leaves the chosen doll, the outfit, the item lists and the
// tabs out, so a clone starts with no session of its own.
UI_DollAcc::UI_DollAcc(const UI_DollAcc& o)
    : engine::Cloneable<UI_DollAcc>(o),
      IRecycleScrollRectDataProvider(o),
      m_dollSpine(o.m_dollSpine),
      m_addDollButton(o.m_addDollButton),
      m_dollSelectScroll(o.m_dollSelectScroll),
      m_howto(o.m_howto),
      m_subCategoryRoot(o.m_subCategoryRoot),
      m_subCategoryBtn(o.m_subCategoryBtn),
      m_categoryButtonList(o.m_categoryButtonList),
      m_scrollRect(o.m_scrollRect) {}

// After copying, the references still name the source's objects. Each is passed through the clone
// map here, so a reference member added to the copy constructor needs a line here too.
void UI_DollAcc::RemapReferences(const engine::CloneMap& map) {
  m_dollSpine = map.Map(m_dollSpine.get());
  m_addDollButton = map.Map(m_addDollButton.get());
  m_dollSelectScroll = map.Map(m_dollSelectScroll.get());
  m_howto = map.Map(m_howto.get());
  m_subCategoryRoot = map.Map(m_subCategoryRoot.get());
  m_subCategoryBtn = map.Map(m_subCategoryBtn.get());
  for (auto& button : m_categoryButtonList) button = map.Map(button.get());
  m_scrollRect = map.Map(m_scrollRect.get());
}

void UI_DollAcc::Awake() {
  // The scroll view stands for the whole layout: when it is set, the parts are taken as already
  // built.
  if (!m_scrollRect) DollAccLayout::Build(this);
}

// Starts a fresh session with no doll chosen. Confirm also calls this directly to return the
// screen to that state after saving.
void UI_DollAcc::OnEnable() {
  m_dollInfo = nullptr;
  m_saveDollInfo = nullptr;
  m_dress.Clear();
  ShowDoll(false);
  if (m_dollSelectScroll) m_dollSelectScroll->gameObject()->SetActive(false);
  // The wearable codes are gathered once and reused on later visits. Owned counts are not checked
  // here but in ChangeSubCategory, so an item bought later still appears.
  if (m_itemCodeList.empty()) {
    for (int code : Catalogue()->Get_ItemCodes_By_CategoryContains("dolldeco")) {
      std::string sub, slot;
      // Rows that name no doll slot (the hall's costumes) cannot be worn by a doll.
      if (DollAccDress::Describe(code, sub, slot, true)) m_itemCodeList.push_back(code);
    }
  }
  // The order must match m_categoryButtonList, since an index found in one is used in the other:
  // "dolldeco_back" is 3 and so lights the fourth button.
  if (m_categoryList.empty()) m_categoryList = {"dolldeco_all", "dolldeco_head", "dolldeco_body", "dolldeco_back"};
  Change_Category("all");
  // Has to follow Change_Category, which clears the highlight of the whole category row.
  Highlight(m_categoryButtonList, 0);
  RefreshSlot();
}

void UI_DollAcc::OnDisable() { Remove_GetItemCode(); }

void UI_DollAcc::Update() {
  PopupManager* popups = PopupManager::instance();
  if (!popups->BackKeyUp()) return;
  // While a popup or the shop is open the key is left untaken for them.
  if (!popups->IsTurnOff_All() || !StoreManager::instance()->IsTurnOff_Shop()) return;
  // The press is spent on this screen: the quit question must not open behind it.
  popups->Take_BackKey();
  // Help closes first and leaves the screen open; another press is needed to leave.
  if (m_howto && m_howto->activeSelf()) m_howto->SetActive(false);
  else OnClick_Back();
}

std::string UI_DollAcc::DollKey() const { return m_saveDollInfo ? m_saveDollInfo->m_strSlotKey : std::string(); }

// ---- layout buttons ----

void UI_DollAcc::OnClick_Back() { gameObject()->SetActive(false); }

void UI_DollAcc::OnClick_Info() {
  if (m_howto) m_howto->SetActive(true);
}

void UI_DollAcc::OnClick_GotoDecoShop() {
  StoreManager::instance()->Open_DollDecoShop();
  gameObject()->SetActive(false);
}

void UI_DollAcc::OnClick_AddDoll() {
  auto* workshop = dynamic_cast<Area_Doll*>(AreaManager::instance()->Get_Area(AreaManager::Area_Flag::Doll_Create));
  if (!workshop || !m_dollSelectScroll) return;
  const std::vector<std::string> keys = workshop->Get_Exist_DollKey_inShelf();
  if (keys.empty()) return;
  // The callback can run long after this call, so it holds a Ref and tests it instead of relying
  // on the raw pointer.
  engine::Ref<UI_DollAcc> self(this);
  m_dollSelectScroll->Initialize(keys, [self](const std::string& key) { if (self) self->Set_Doll(key); });
  // Comes after Initialize so the list has its keys before the current doll is looked up; DollKey
  // is empty when no doll is chosen.
  m_dollSelectScroll->Set_Index(DollKey());
}

void UI_DollAcc::OnClick_Reset() {
  engine::Ref<UI_DollAcc> self(this);
  PopupManager::instance()->Initiate_SimplePopup("simplepopup20", [self]() { if (self) self->Reset_Doll(); }, nullptr,
                                                 ResourceManager::ATLAS::Icon, "", 0, "");
}

void UI_DollAcc::OnClick_Confrim() {
  engine::Ref<UI_DollAcc> self(this);
  PopupManager::instance()->Initiate_SimplePopup("simplepopup90", nullptr, [self]() { if (self) self->Confirm(); },
                                                 ResourceManager::ATLAS::Icon, "", 0, "");
}

void UI_DollAcc::OnClick_Delete() {
  if (!m_saveDollInfo) return;
  engine::Ref<UI_DollAcc> self(this);
  PopupManager::instance()->Initiate_SimplePopup("simplepopup91", [self]() { if (self) self->Release(); }, nullptr,
                                                 ResourceManager::ATLAS::Icon, "", 0, "");
}

// ---- categories and tabs ----

void UI_DollAcc::Change_Category(const std::string& word) {
  // The "back" button stands for the stored category "dolldeco_ect"; other words just get the
  // prefix, so "head" becomes "dolldeco_head". ScreenCategory makes the opposite change when marks
  // are matched to buttons.
  m_category = word == "back" ? "dolldeco_ect" : "dolldeco_" + word;
  Highlight(m_categoryButtonList, -1);
  TurnOn_New();
  AddSubCategoryMenu(m_category);
  ChangeSubCategory(m_category, m_subCategoryList.empty() ? AllLabel() : m_subCategoryList.front());
  // ChangeSubCategory clears the tab highlight, so the first tab is lit after it.
  Highlight(m_subCategoryButtonList, 0);
  TurnOff_New(m_category, "");
  RefreshSlot();
}

void UI_DollAcc::ClearSubCategoryButton() {
  for (auto& button : m_subCategoryButtonList) {
    if (button) GameObject::Destroy(button.get());
  }
  m_subCategoryButtonList.clear();
}

std::string UI_DollAcc::TabLabel(const std::string& tab) {
  if (tab == AllLabel()) return tab;
  const std::string code = "dollacc_tab_" + tab;
  const std::string text = PopupManager::instance()->GetOutputContext(code);
  // A lookup that hands back the code itself counts as having no text, and the raw word is shown.
  // For the tab "hat" the code asked for is "dollacc_tab_hat".
  return text == code ? tab : text;
}

void UI_DollAcc::AddSubCategoryMenu(const std::string& category) {
  ClearSubCategoryButton();
  m_subCategoryList.clear();
  const std::vector<std::string> names = category == "dolldeco_all"
                                             ? Catalogue()->Get_SubCategorys_InCategory(m_itemCodeList)
                                             : Catalogue()->Get_SubCategorys_InCategory(m_itemCodeList, category);
  // Sub-categories that share the word before the first "_" become one tab: "hat_01" and "hat_02"
  // give a single "hat", placed where the first of them stood.
  for (const std::string& name : names) {
    const std::string word = TabWord(name);
    if (!Has(m_subCategoryList, word)) m_subCategoryList.push_back(word);
  }
  // The word list is filled even when there is no root to hold buttons, so it can be longer than
  // the button list. That is why the mark methods check both sizes.
  if (!m_subCategoryRoot) return;
  engine::Ref<UI_DollAcc> self(this);
  for (size_t i = 0; i < m_subCategoryList.size(); ++i) {
    const std::string word = m_subCategoryList[i];
    GameObject* button = DollAccLayout::TabButton(m_subCategoryRoot.get(), "Tab_" + std::to_string(i), TabLabel(word),
                                                  static_cast<int>(i), static_cast<int>(m_subCategoryList.size()));
    engine::Ref<GameObject> go(button);
    // Category and word are captured as copies, because the listener outlives this loop and the
    // caller's string.
    button->GetComponent<engine::Button>()->onClick.AddListener([self, go, category, word]() {
      if (!self) return;
      self->ChangeSubCategory(category, word);
      self->Highlight(self->m_subCategoryButtonList, IndexOf(self->m_subCategoryList, word));
      // The mark is put out after ChangeSubCategory, whose TurnOn_New may have just lit it.
      self->ShowMark(go.get(), false);
      self->TurnOff_New(category, word);
      UIManager::instance()->Clear_GetItemCodeList(word);
    });
    m_subCategoryButtonList.emplace_back(button);
  }
}

// Lists items owned at least once that fit both category and tab. The tab's word may stand
// anywhere in the sub-category, and the "all" label skips that test. Catalogue order is kept, as
// the codes are walked in m_itemCodeList's order.
void UI_DollAcc::ChangeSubCategory(const std::string& category, const std::string& tab) {
  Highlight(m_subCategoryButtonList, -1);
  std::vector<int> codes;
  const bool all = tab == AllLabel();
  for (int code : m_itemCodeList) {
    const ItemManager::ItemInfo* item = Catalogue()->Get_ItemInfo(code);
    if (!item || item->m_iItemCount < 1) continue;
    if (category != "dolldeco_all" && item->m_strCategory != category) continue;
    if (!all && item->m_strSubCategory.find(tab) == std::string::npos) continue;
    codes.push_back(code);
  }
  Set_AccShopList(codes);
  TurnOn_New();
  RefreshSlot();
}

void UI_DollAcc::Set_AccShopList(const std::vector<int>& codes) {
  m_itemList = codes;
  // The closing -1 becomes the add cell in SetCell, so three items give four cells and an empty
  // tab still has one.
  m_itemList.push_back(-1);
}

void UI_DollAcc::RefreshSlot() {
  // An inactive screen skips the reload; OnEnable does it when the screen is next shown.
  if (!gameObject()->activeInHierarchy() || !m_scrollRect) return;
  m_scrollRect->DoAwake(this);
  m_scrollRect->ClearCache();
  m_scrollRect->ReloadData();
}

int UI_DollAcc::GetCellCount() { return static_cast<int>(m_itemList.size()); }

void UI_DollAcc::SetCell(engine::RectTransform* rect, int index) {
  auto* cell = rect ? rect->gameObject()->GetComponent<UI_DollAcc_Item>() : nullptr;
  if (!cell || index < 0 || index >= GetCellCount()) return;
  const int code = m_itemList[static_cast<size_t>(index)];
  if (code < 1) {
    cell->Enable_AddIcon();
    return;
  }
  // The scroll view reuses cells, so scale, selection and new mark are all set afresh, or a cell
  // would keep the look of the item it showed before.
  cell->transform()->setLocalScale({1.0f, 1.0f, 1.0f});
  cell->Initialize(code);
  cell->Enable_Item();
  Refresh_Cell(cell);
  cell->Set_Select(m_dress.Wears(code) || m_dress.Is_Current(code));
  cell->Display_Special();
  cell->Set_NewIcon(false);
  if (Has(UIManager::instance()->GetItemCodes(), code)) {
    cell->Set_NewIcon(true);
    // Remembers that this new item was really drawn, so Remove_GetItemCode can drop it on closing.
    // A cell drawn twice adds its code twice, which does no harm because the second erase finds
    // nothing.
    m_getItemList.push_back(code);
  }
}

void UI_DollAcc::Refresh_Cell(UI_DollAcc_Item* cell) {
  const ItemManager::ItemInfo* item = cell->ITEM_INFO();
  // The owned count plus the outfit's adjustment, so the number follows what is being tried on
  // although the inventory has not changed yet.
  if (item) cell->Set_Count(item->m_iItemCount + m_dress.Adjustment(item->m_iItemCode));
}

void UI_DollAcc::Refresh_Inven() {
  if (!m_scrollRect) return;
  // Every visible cell shows what the doll wears now, so a doll just loaded shows its accessories marked.
  for (UI_DollAcc_Item* cell : m_scrollRect->gameObject()->GetComponentsInChildren<UI_DollAcc_Item>(false)) {
    const int code = cell->Code();
    cell->Set_Select(code > 0 && (m_dress.Wears(code) || m_dress.Is_Current(code)));
    if (code == 0) break;
    Refresh_Cell(cell);
  }
}

// Updates the cells showing one item and leaves the rest alone. Call it after m_dress has changed,
// since the count is read from there.
void UI_DollAcc::Refresh_Inven(int code, bool selected) {
  if (!m_scrollRect) return;
  for (UI_DollAcc_Item* cell : m_scrollRect->gameObject()->GetComponentsInChildren<UI_DollAcc_Item>(false)) {
    if (cell->Code() != code) continue;
    cell->Set_Select(selected);
    Refresh_Cell(cell);
  }
}

// ---- the doll ----

void UI_DollAcc::ShowDoll(bool on) {
  if (m_dollSpine) m_dollSpine->SetActive(on);
  if (m_addDollButton) {
    if (engine::Transform* hint = m_addDollButton->transform()->Find("Hint")) hint->gameObject()->SetActive(!on);
  }
}

// The list closes even if the same doll was picked again; in that case Init_Doll returns early and
// the unsaved changes stay.
void UI_DollAcc::Set_Doll(const std::string& key) {
  if (key.empty()) return;
  Init_Doll(key, false);
  if (m_dollSelectScroll) m_dollSelectScroll->gameObject()->SetActive(false);
}

void UI_DollAcc::Init_Doll(const std::string& keyArg, bool refresh) {
  // A copy: the caller may pass the key of the record this replaces, which goes with it.
  const std::string key = keyArg;
  // A refresh gets past this check, which is how Release reloads the doll already chosen.
  if (m_saveDollInfo && m_saveDollInfo->m_strSlotKey == key && !refresh) return;
  std::shared_ptr<SaveManager::SaveDollInfo> record = SaveManager::instance()->Get_SaveDollInfo(key);
  // Nothing has been changed yet at this point, so a missing record leaves the previous doll and
  // its outfit in place.
  if (!record) {
    engine::Log::Warning("UI_DollAcc: no doll saved under " + key);
    return;
  }
  m_dress.Clear();
  ShowDoll(true);
  m_saveDollInfo = record;
  // The key is written into the record because DollKey, Release and Confirm read it back from
  // there.
  m_saveDollInfo->m_strSlotKey = key;
  // Works on a clone, so trying accessories on does not alter the converted doll data it came
  // from.
  m_dollInfo = DollObject::Convert_SaveToDollInfo(*record)->Clone();
  m_dress.Load(record->m_decoCodes);
  engine::Log::Info("UI_DollAcc: doll " + key + " chosen");
  Draw_Doll();
  Refresh_Inven();
}

void UI_DollAcc::Draw_Doll() {
  if (m_saveDollInfo && m_dollSpine) DollObject::Set_Doll_withSpine(*m_saveDollInfo, m_dollSpine.get());
}

void UI_DollAcc::Set_Acc(const ItemManager::ItemInfo& item) {
  if (!m_dollInfo) return;
  // Keeps the address of the item, not a copy, and a replace question may read it much later. The
  // caller must pass an item that lives on, not a temporary one.
  m_selectInfo = &item;
  const int code = item.m_iItemCode;
  switch (m_dress.Judge(code)) {
    case DollAccDress::TRY::NONE:
    case DollAccDress::TRY::KEPT:
      return;
    case DollAccDress::TRY::PUT_ON:
      Change_Parts(item.m_strSubInfo, item.m_strMainSpriteName, code, false);
      Refresh_Inven(code, true);
      return;
    case DollAccDress::TRY::TAKE_OFF:
      // Removing through Change_Parts touches the drawing alone, so the outfit is told here.
      // Putting on needs no such line, because Change_Parts calls Put_On itself.
      m_dress.Take_Off(code);
      Change_Parts(item.m_strSubInfo, item.m_strMainSpriteName, code, true);
      Refresh_Inven(code, false);
      return;
    case DollAccDress::TRY::REPLACE:
      Replace_Acc();
      return;
    case DollAccDress::TRY::ASK_REPLACE: {
      // The question names the worn item first and the new one second; the worn name is left blank
      // if the catalogue does not know it.
      const ItemManager::ItemInfo* worn = Catalogue()->Get_ItemInfo(m_dress.Occupant(code));
      engine::Ref<UI_DollAcc> self(this);
      PopupManager::instance()->Initiate_SimplePopup(
          "simplepopup92", nullptr, [self]() { if (self) self->Replace_Acc(); }, ResourceManager::ATLAS::Icon, "", 0,
          std::vector<std::string>{worn ? worn->m_strKorName : std::string(), item.m_strKorName});
      return;
    }
  }
}

void UI_DollAcc::Replace_Acc() {
  if (!m_selectInfo || !m_dollInfo) return;
  const int code = m_selectInfo->m_iItemCode;
  // Replace gives the code that was taken off; a result of 0 or less means there is no old item to
  // clear.
  const int old = m_dress.Replace(code);
  if (const ItemManager::ItemInfo* oldItem = old > 0 ? Catalogue()->Get_ItemInfo(old) : nullptr) {
    // The old piece is cleared before the new one is drawn. If both use the same slot, the other
    // order would wipe the new piece.
    Change_Parts(oldItem->m_strSubInfo, oldItem->m_strMainSpriteName, old, true);
    Refresh_Inven(old, false);
  }
  Change_Parts(m_selectInfo->m_strSubInfo, m_selectInfo->m_strMainSpriteName, code, false);
  Refresh_Inven(code, true);
}

// Draws or clears one accessory. Without a doll it returns before Put_On, so the outfit does not
// record a piece that was never drawn.
void UI_DollAcc::Change_Parts(const std::string& slot, const std::string& attachName, int itemCode, bool remove) {
  if (!m_dollSpine || !m_dollInfo) return;
  if (!remove) {
    DollObject::Change_Parts(m_dollSpine.get(), slot, attachName, itemCode, *m_dollInfo);
    m_dress.Put_On(itemCode);
    return;
  }
  // Slots starting with "move_" are taken off by their own helper and not by clearing an
  // attachment.
  if (slot.starts_with("move_")) {
    DollObject::Disable_Move_F(m_dollSpine.get());
    return;
  }
  engine::SkeletonInstance* view = DollObject::View(m_dollSpine.get());
  engine::Skeleton* sk = view && view->valid() ? view->skeleton() : nullptr;
  if (!sk) return;
  sk->SetAttachment(slot, "");
  // This slot has a partner whose name ends in "2"; clearing just the first would leave half of
  // the accessory on the doll.
  if (slot == DollObject::DecoSlotName(DollObject::DECO_SLOT::head_acc_d)) sk->SetAttachment(slot + "2", "");
}

// Strips the working copy by giving it a new, empty decoration map. The save record is left alone,
// so Release can still bring the saved accessories back.
void UI_DollAcc::Reset_Doll() {
  if (m_dollInfo && m_dollSpine) {
    m_dollInfo->m_dollDecos = std::make_shared<UI_DollMake::DollInfo::DecoMap>();
    DollObject::Set_Doll_withSpine(*m_dollInfo, m_dollSpine.get());
    m_dress.Strip();
  }
  Refresh_Inven();
}

// Drops unsaved changes by loading the saved record again under the same key.
void UI_DollAcc::Release() {
  if (m_saveDollInfo) Init_Doll(m_saveDollInfo->m_strSlotKey, true);
}

void UI_DollAcc::Confirm() {
  // A doll with no parts, or whose first part code is 0, is not saved.
  if (!m_saveDollInfo || m_saveDollInfo->m_iPartsCodes.empty() || m_saveDollInfo->m_iPartsCodes[0] == 0) return;
  PopupManager::instance()->OnClick_RightBox();
  // One of each listed item leaves the inventory here, the single place on this screen where items
  // are spent.
  for (int code : m_dress.To_UseUp()) Catalogue()->Remove_Item(code, 1);
  const SaveManager::SaveDollInfo::DecoTable saved = m_dress.TransDecoDict_forSave();
  // A reference into m_saveDollInfo, which OnEnable lets go of. The saving, the log line and the
  // popup therefore all come before that call.
  const SaveManager::SaveDollInfo& r = *m_saveDollInfo;
  SaveManager::instance()->Save_DollInfo(r.m_strSlotKey, r.m_strDollName, r.m_iPartsCodes, r.m_iThreadCodes, r.m_hp,
                                         r.m_isLock, &saved);
  // The record in memory is brought in line with the save, so the popup receives the doll in its
  // new outfit.
  m_saveDollInfo->m_decoCodes = saved;
  engine::Log::Info("UI_DollAcc: doll " + r.m_strSlotKey + " saved wearing " + std::to_string(saved.size()) +
                    " accessories");
  PopupManager::instance()->Initiate_GettingPopupDisplay_Doll_noHP(r.m_strSlotKey, "system_0352", *m_saveDollInfo, false);
  OnEnable();
  if (UI_Doll* workshop = UIManager::instance()->UI_DOLL()) workshop->Reset_Shelf();
}

// ---- new marks ----

void UI_DollAcc::ShowMark(GameObject* button, bool on) {
  if (!button) return;
  if (NewIcon* mark = button->GetComponentInChildren<NewIcon>(true)) mark->IsActive(on);
}

// Lights the button at the index and dims the others; -1 matches none and so clears the row.
void UI_DollAcc::Highlight(const std::vector<engine::Ref<GameObject>>& buttons, int index) {
  for (size_t i = 0; i < buttons.size(); ++i) DollAccLayout::Tint(buttons[i].get(), static_cast<int>(i) == index);
}

// Lights a mark for each new item whose category has not been visited. If the item's tab is in the
// current row, the mark moves from the category button to that tab, so it points at the nearest
// thing to press.
void UI_DollAcc::TurnOn_New() {
  for (int code : UIManager::instance()->GetItemCodes()) {
    const ItemManager::ItemInfo* item = Catalogue()->Get_ItemInfo(code);
    if (!item) continue;
    const std::string category = ScreenCategory(item->m_strCategory);
    const std::string word = TabWord(item->m_strSubCategory);
    const int at = IndexOf(m_categoryList, category);
    if (at < 0 || Has(m_newCategory, category) || at >= static_cast<int>(m_categoryButtonList.size())) continue;
    GameObject* button = m_categoryButtonList[static_cast<size_t>(at)].get();
    ShowMark(button, true);
    const int tab = IndexOf(m_subCategoryList, word);
    if (tab >= 0 && !Has(m_newSubCategory, word) && tab < static_cast<int>(m_subCategoryButtonList.size())) {
      ShowMark(button, false);
      ShowMark(m_subCategoryButtonList[static_cast<size_t>(tab)].get(), true);
    }
  }
}

// Puts out the marks for a category and tab and notes them in m_newCategory and m_newSubCategory,
// which hold what has been visited. TurnOn_New skips those until the screen closes. A tab that is
// not in the current row leaves just the category noted.
void UI_DollAcc::TurnOff_New(const std::string& category, const std::string& tab) {
  const std::string cat = ScreenCategory(category);
  const int at = IndexOf(m_categoryList, cat);
  GameObject* button = at >= 0 && at < static_cast<int>(m_categoryButtonList.size())
                           ? m_categoryButtonList[static_cast<size_t>(at)].get()
                           : nullptr;
  if (at >= 0) {
    ShowMark(button, false);
    if (!Has(m_newCategory, cat)) m_newCategory.push_back(cat);
  }
  const int t = IndexOf(m_subCategoryList, tab);
  if (t >= 0) {
    ShowMark(button, false);
    if (t < static_cast<int>(m_subCategoryButtonList.size())) ShowMark(m_subCategoryButtonList[static_cast<size_t>(t)].get(), false);
    if (!Has(m_newCategory, cat)) m_newCategory.push_back(cat);
    if (!Has(m_newSubCategory, tab)) m_newSubCategory.push_back(tab);
  }
  UIManager::instance()->Refresh_NewIcon_Shop();
}

void UI_DollAcc::TurnOff_New(int code) {
  const ItemManager::ItemInfo* item = Catalogue()->Get_ItemInfo(code);
  if (item) TurnOff_New(item->m_strCategory, TabWord(item->m_strSubCategory));
}

void UI_DollAcc::Remove_GetItemCode() {
  m_newSubCategory.clear();
  m_newCategory.clear();
  // A reference to the UI manager's own list, so erasing here changes it for everyone who reads
  // it. Codes whose cells were never drawn stay in it and are still new on the next visit.
  std::vector<int>& fresh = UIManager::instance()->GetItemCodes();
  if (fresh.empty()) {
    m_getItemList.clear();
    return;
  }
  for (int code : m_getItemList) std::erase(fresh, code);
}

}  // namespace game
