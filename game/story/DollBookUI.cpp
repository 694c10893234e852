#include "game/story/DollBookUI.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/Constant.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/TimeManager.h"
#include "game/core/UIManager.h"
#include "game/popup/PopupManager.h"
#include "game/story/BookDollCell.h"
#include "game/story/BookDollSlots.h"
#include "game/story/ButtonBookItem.h"
#include "game/story/ItemPopupUI.h"
#include "game/story/UI_Book.h"
#include "game/widgets/NewIcon.h"
#include "game/widgets/RecycleScrollRect.h"

namespace game {

namespace {

using engine::Color;
using engine::UiBuilder;

constexpr Color kInk{0.25f, 0.18f, 0.12f, 1.0f};
constexpr Color kCell{1.0f, 0.97f, 0.9f, 1.0f};
constexpr engine::Vector2 kCellSize{220.0f, 260.0f};
constexpr float kPopupHeight = 560.0f;

std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

// One cell: the book item with its button, the doll views, the name under them and the new badge.
engine::GameObject* CellTemplate() {
  engine::RectTransform* rt = UiBuilder::CreateRect(nullptr, "DollCell", kCellSize);
  engine::GameObject* cell = rt->gameObject();
  engine::Image* body = cell->AddComponent<engine::Image>();
  body->color = kCell;
  cell->AddComponent<engine::Button>()->targetGraphic = body;
  cell->AddComponent<ButtonBookItem>();
  BookDollCell* look = BookDollCell::Build(cell, kCellSize);
  look->m_label = UiBuilder::CreateText(cell, "Name", "", 26, engine::TextAnchor::MiddleCenter, {210.0f, 50.0f});
  look->m_label->color = kInk;
  look->m_label->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(look->m_label.get()), {0.5f, 0.0f}, {0.0f, 8.0f});
  engine::Image* badge = UiBuilder::CreateImage(cell, "New", Color{0.9f, 0.2f, 0.2f, 1.0f}, {32.0f, 32.0f});
  badge->raycastTarget = false;
  UiBuilder::Place(UiBuilder::RectOf(badge), {1.0f, 1.0f}, {-10.0f, -10.0f});
  badge->gameObject()->AddComponent<NewIcon>();
  badge->gameObject()->SetActive(false);
  return cell;
}

engine::Text* FilterButton(engine::GameObject* parent, const std::string& name, float x, std::function<void()> onClick) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, "", {236.0f, 80.0f});
  UiBuilder::Place(UiBuilder::RectOf(button), {0.0f, 1.0f}, {x, 0.0f});
  button->onClick.AddListener(std::move(onClick));
  engine::Transform* label = button->transform()->Find("Text");
  auto* text = label ? label->gameObject()->GetComponent<engine::Text>() : nullptr;
  if (text) text->fontSize = 32;
  return text;
}

}  // namespace

DollBookUI* DollBookUI::Layout(engine::GameObject* page) {
  auto* list = page->AddComponent<DollBookUI>();
  list->m_allButtonText = FilterButton(page, "BtnAll", 0.0f, [list] { list->OnClick_All(); });
  list->m_defineButtonText = FilterButton(page, "BtnDefine", 254.0f, [list] { list->OnClick_Define(); });
  list->m_customButtonText = FilterButton(page, "BtnCustom", 508.0f, [list] { list->OnClick_Custom(); });
  list->m_seasonPassButtonText = FilterButton(page, "BtnSeasonPass", 762.0f, [list] { list->OnClick_SeasonPass(); });

  list->m_slotCountText = UiBuilder::CreateText(page, "SlotCount", "", 28, engine::TextAnchor::MiddleRight, {600.0f, 44.0f});
  list->m_slotCountText->color = kInk;
  UiBuilder::Place(UiBuilder::RectOf(list->m_slotCountText.get()), {1.0f, 1.0f}, {0.0f, -88.0f});

  const float top = 136.0f;
  const float height = UiBuilder::RectOf(page)->size().y - top - kPopupHeight - 20.0f;
  RecycleScrollRect* scroll = RecycleScrollRect::Layout(page, "List", {1000.0f, std::max(height, 300.0f)}, CellTemplate());
  UiBuilder::Place(UiBuilder::RectOf(scroll), {0.5f, 1.0f}, {0.0f, -top});
  scroll->IsGrid = true;
  scroll->Segment = 4;
  scroll->Padding = {20.0f, 10.0f};
  scroll->Spacing = {24.0f, 16.0f};
  list->m_scrollRect = scroll;

  engine::RectTransform* warning = UiBuilder::CreateRect(page, "Warning", {900.0f, 120.0f});
  UiBuilder::Place(warning, {0.5f, 1.0f}, {0.0f, -top - 120.0f});
  list->m_warningText = UiBuilder::CreateText(warning->gameObject(), "Text", "", 36, engine::TextAnchor::MiddleCenter, {900.0f, 120.0f});
  list->m_warningText->color = kInk;
  warning->gameObject()->SetActive(false);

  ItemPopupUI* popup = ItemPopupUI::Layout(page, {1000.0f, kPopupHeight});
  list->m_bookPopup = popup->gameObject();

  engine::GameObject* probe = engine::GameObject::Create("FirstEntry", page, true);
  probe->SetActive(false);
  list->m_probe = probe->AddComponent<BookItem>();
  return list;
}

void DollBookUI::RemapReferences(const engine::CloneMap& map) {
  engine::Component::RemapReferences(map);
  m_allButtonText = map.Map(m_allButtonText.get());
  m_defineButtonText = map.Map(m_defineButtonText.get());
  m_customButtonText = map.Map(m_customButtonText.get());
  m_seasonPassButtonText = map.Map(m_seasonPassButtonText.get());
  m_bookPopup = map.Map(m_bookPopup.get());
  m_bookUI = map.Map(m_bookUI.get());
  m_scrollRect = map.Map(m_scrollRect.get());
  m_warningText = map.Map(m_warningText.get());
  m_slotCountText = map.Map(m_slotCountText.get());
  m_probe = map.Map(m_probe.get());
}

void DollBookUI::OnEnable() {
  if (m_allButtonText) m_allButtonText->text = Text("system_0136");
  if (m_defineButtonText) m_defineButtonText->text = Text("system_0108");
  if (m_customButtonText) m_customButtonText->text = Text("system_0109");
  if (m_seasonPassButtonText) m_seasonPassButtonText->text = Text("system_0529");
  m_customDollSlotCount = Get_CurrentCount();
  OnClick_All();
}

void DollBookUI::OnDisable() {
  if (gameObject()->destroyPending()) return;
  UIManager::instance()->Clear_NewItemCodeList();
  ClearItemBook();
}

void DollBookUI::ClearItemBook() {
  m_isFavoriteMode = false;
  m_cantDisplay = false;
  if (m_warningText) m_warningText->transform()->parent()->gameObject()->SetActive(false);
}

int DollBookUI::Get_CurrentCount() { return BookDollSlots::CurrentCount(); }

int DollBookUI::Get_MaxCount() { return BookDollSlots::MaxCount(); }

void DollBookUI::Init() {
  Reset_ItemCodeList(false);
  Reset_CustomDollCode();
}

void DollBookUI::Reset_ItemCodeList(bool checkSP) {
  m_itemCodeList.clear();
  ItemManager* items = ItemManager::instance();
  SaveManager* save = SaveManager::instance();
  const int today = TimeManager::Get_GameToday();
  for (int code : items->Get_ItemCodes_By_SubInfo("doll", "doll", "spine")) {
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    const std::string note = info ? info->m_strNote : std::string();
    if (!BookDollSlots::IsReleased(note, today)) continue;
    if (checkSP && BookDollSlots::IsSeasonDoll(note)) continue;
    m_itemDataDict[code] = save->Book_Contain("Doll", code);
    m_itemCodeList.push_back(code);
  }
  Init_FavoriteItemList();
}

void DollBookUI::Reset_ItemCodeList_Season() {
  m_itemCodeList.clear();
  ItemManager* items = ItemManager::instance();
  SaveManager* save = SaveManager::instance();
  const int today = TimeManager::Get_GameToday();
  for (int code : items->Get_ItemCodes_By_SubInfo("doll", "doll", "spine")) {
    const ItemManager::ItemInfo* info = items->Get_ItemInfo(code);
    const std::string note = info ? info->m_strNote : std::string();
    if (!BookDollSlots::IsSeasonDoll(note) || !BookDollSlots::IsReleased(note, today, false)) continue;
    m_itemDataDict[code] = save->Book_Contain("Doll", code);
    m_itemCodeList.push_back(code);
  }
  Init_FavoriteItemList();
}

void DollBookUI::Reset_CustomDollCode() {
  m_customDollSlotCount = Get_CurrentCount();
  m_customDollCodeList = BookDollSlots::SlotKeys(m_customDollSlotCount, Get_MaxCount());
  Init_FavoriteDollCodeList();
  Write_SlotCount();
}

void DollBookUI::Write_SlotCount() {
  if (!m_slotCountText) return;
  int kept = 0;
  for (const std::string& key : m_customDollCodeList) kept += key.rfind("Note_", 0) == 0 ? 1 : 0;
  std::string text = Text("book_doll_slots");
  const size_t at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(kept));
  const size_t of = text.find("{1}");
  if (of != std::string::npos) text.replace(of, 3, std::to_string(m_customDollSlotCount));
  m_slotCountText->text = text;
}

void DollBookUI::Init_FavoriteItemList() {
  m_favoriteItemList.clear();
  for (int code : m_itemCodeList)
    if (Check_IsFavorite(code)) m_favoriteItemList.push_back(code);
}

void DollBookUI::Init_FavoriteDollCodeList() {
  m_favoriteCustomDollCodeList.clear();
  for (const std::string& key : m_customDollCodeList)
    if (Check_IsFavorite(key)) m_favoriteCustomDollCodeList.push_back(key);
}

bool DollBookUI::Check_IsFavorite(int itemCode) {
  auto it = m_itemDataDict.find(itemCode);
  return it != m_itemDataDict.end() && it->second && SaveManager::instance()->FavoriteBook_Contain("Doll", itemCode);
}

bool DollBookUI::Check_IsFavorite(const std::string& key) {
  return SaveManager::instance()->FavoriteBook_Contain("CustomDoll", key);
}

int DollBookUI::GetCellCount() {
  if (m_isFavoriteMode) return static_cast<int>(m_favoriteItemList.size() + m_favoriteCustomDollCodeList.size());
  return static_cast<int>(m_itemCodeList.size() + m_customDollCodeList.size());
}

void DollBookUI::SetCell(engine::RectTransform* cell, int index) {
  if (!cell || index < 0) return;
  const std::vector<int>& codes = m_isFavoriteMode ? m_favoriteItemList : m_itemCodeList;
  const std::vector<std::string>& keys = m_isFavoriteMode ? m_favoriteCustomDollCodeList : m_customDollCodeList;
  const size_t i = static_cast<size_t>(index);
  if (i < codes.size()) {
    auto* item = cell->gameObject()->GetComponent<BookItem>();
    if (!item) return;
    const int code = codes[i];
    auto found = m_itemDataDict.find(code);
    NewIcon* badge = cell->gameObject()->GetComponentInChildren<NewIcon>(true);
    if (badge) badge->IsActive(false);
    item->SetItemInfo(code, found != m_itemDataDict.end() && found->second);
    if (auto* look = cell->gameObject()->GetComponent<BookDollCell>()) look->Draw(*item);
    const std::vector<int>& fresh = UIManager::instance()->NewItemCodes();
    if (badge && std::find(fresh.begin(), fresh.end(), code) != fresh.end()) badge->IsActive(true);
    return;
  }
  if (i - codes.size() < keys.size()) Set_CustomDollUI(cell->gameObject(), keys[i - codes.size()]);
}

void DollBookUI::Set_CustomDollUI(engine::GameObject* cell, const std::string& key) {
  auto* look = cell->GetComponent<BookDollCell>();
  if (key == BookDollSlots::kAddSlotKey) {
    if (auto* item = cell->GetComponent<BookItem>()) item->SetItemInfo(key, nullptr, false);
    if (look) look->Enable_AddIcon();
    return;
  }
  if (NewIcon* badge = cell->GetComponentInChildren<NewIcon>(true)) badge->IsActive(false);
  auto* item = cell->GetComponent<BookItem>();
  if (!item) return;
  std::shared_ptr<SaveDollInfo> record = SaveManager::instance()->Get_SaveDollInfo(key);
  if (record && !record->m_iPartsCodes.empty() && record->m_iPartsCodes[0] != 0) item->SetItemInfo(key, record, true);
  else item->SetItemInfo(key, nullptr, false);
  if (look) look->Draw(*item);
}

void DollBookUI::RefreshSlot() {
  if (!gameObject()->activeInHierarchy() || !m_scrollRect) return;
  m_scrollRect->DoAwake(this);
  m_scrollRect->ClearCache();
  m_scrollRect->ReloadData();
}

void DollBookUI::ShowWarning(const std::string& code) {
  if (!m_warningText) return;
  m_warningText->text = Text(code);
  m_warningText->transform()->parent()->gameObject()->SetActive(true);
}

void DollBookUI::Display_All() {
  Init_FavoriteDollCodeList();
  m_cantDisplay = false;
  if (m_warningText) m_warningText->transform()->parent()->gameObject()->SetActive(false);
  Init_FavoriteItemList();
  RefreshSlot();
}

void DollBookUI::Display_Favorite() {
  Init_FavoriteDollCodeList();
  m_cantDisplay = false;
  Init_FavoriteItemList();
  if (m_favoriteItemList.empty()) {
    m_cantDisplay = true;
    ShowWarning("system_0492");
  }
  RefreshSlot();
  if (!m_favoriteCustomDollCodeList.empty() && m_warningText)
    m_warningText->transform()->parent()->gameObject()->SetActive(false);
}

void DollBookUI::OnClick_SetFavorite() {
  m_isFavoriteMode = !m_isFavoriteMode;
  if (m_isFavoriteMode) Display_Favorite();
  else Display_All();
}

void DollBookUI::Update_BookItem() {
  if (m_isFavoriteMode) Display_Favorite();
  else Display_All();
}

void DollBookUI::ChangeColor_Default() {
  for (engine::Text* label : {m_allButtonText.get(), m_defineButtonText.get(), m_customButtonText.get(), m_seasonPassButtonText.get()})
    if (label) label->color = Constant::g_colGrey;
}

void DollBookUI::OnClick_All() {
  if (!m_bookUI) m_bookUI = GetComponentInParent<UI_Book>(true);
  ChangeColor_Default();
  ClearItemBook();
  Init();
  RefreshSlot();
  if (m_allButtonText) m_allButtonText->color = Constant::g_colDarkMain;
  CheckAndDisplay_ItemPopup();
}

void DollBookUI::OnClick_Define() {
  ChangeColor_Default();
  ClearItemBook();
  m_customDollCodeList.clear();
  m_favoriteCustomDollCodeList.clear();
  Reset_ItemCodeList(true);
  RefreshSlot();
  if (m_defineButtonText) m_defineButtonText->color = Constant::g_colDarkMain;
  CheckAndDisplay_ItemPopup();
}

void DollBookUI::OnClick_Custom() {
  ChangeColor_Default();
  ClearItemBook();
  m_itemCodeList.clear();
  m_favoriteItemList.clear();
  Reset_CustomDollCode();
  RefreshSlot();
  if (m_customButtonText) m_customButtonText->color = Constant::g_colDarkMain;
  if (!m_bookPopup) return;
  BookItem* first = FirstEntry();
  const bool kept = first && first->DOLLINFO() && first->DOLLINFO()->m_iPartsCodes[0] >= 1;
  m_bookPopup->SetActive(kept);
  if (kept) {
    if (auto* popup = m_bookPopup->GetComponent<ItemPopupUI>()) popup->Init(first);
  }
}

void DollBookUI::OnClick_SeasonPass() {
  if (!m_bookUI) m_bookUI = GetComponentInParent<UI_Book>(true);
  ChangeColor_Default();
  ClearItemBook();
  m_itemCodeList.clear();
  m_customDollCodeList.clear();
  m_favoriteCustomDollCodeList.clear();
  Reset_ItemCodeList_Season();
  RefreshSlot();
  if (m_seasonPassButtonText) m_seasonPassButtonText->color = Constant::g_colDarkMain;
  CheckAndDisplay_ItemPopup();
}

BookItem* DollBookUI::FirstEntry() {
  if (!m_probe) return nullptr;
  if (GetCellCount() == 0) return nullptr;
  const std::vector<int>& codes = m_isFavoriteMode ? m_favoriteItemList : m_itemCodeList;
  const std::vector<std::string>& keys = m_isFavoriteMode ? m_favoriteCustomDollCodeList : m_customDollCodeList;
  if (!codes.empty()) {
    auto found = m_itemDataDict.find(codes.front());
    m_probe->SetItemInfo(codes.front(), found != m_itemDataDict.end() && found->second);
    return m_probe.get();
  }
  std::shared_ptr<SaveDollInfo> record = SaveManager::instance()->Get_SaveDollInfo(keys.front());
  const bool kept = record && !record->m_iPartsCodes.empty() && record->m_iPartsCodes[0] != 0;
  m_probe->SetItemInfo(keys.front(), kept ? record : nullptr, kept);
  return m_probe.get();
}

void DollBookUI::CheckAndDisplay_ItemPopup() {
  if (!m_bookPopup) return;
  BookItem* first = FirstEntry();
  if (!first) {
    // Nothing to show (a filter with no doll released yet): no popup, and a line saying so.
    m_bookPopup->SetActive(false);
    ShowWarning("book_doll_empty");
    engine::Log::Info("DollBookUI: the filter leaves no doll to list");
    return;
  }
  if (!m_bookPopup->activeInHierarchy()) m_bookPopup->SetActive(true);
  if (auto* popup = m_bookPopup->GetComponent<ItemPopupUI>()) popup->Init(first);
}

void DollBookUI::Display_Popup(BookItem* bookItem) {
  if (!bookItem || !m_bookPopup) return;
  auto* popup = m_bookPopup->GetComponent<ItemPopupUI>();
  if (!popup) return;
  if (!bookItem->IsFounded() && bookItem->ITEM_CODE() == 0) return;
  if (!m_bookPopup->activeSelf()) m_bookPopup->SetActive(true);
  if (bookItem->IsFounded()) {
    if (bookItem->DOLLINFO()) popup->DisplayItemInfo(bookItem->DOLLINFO());
    else popup->DisplayItemInfo(bookItem->ITEM_CODE());
  } else {
    popup->ChangeUnFoundedMode(bookItem->ITEM_CODE());
  }
}

void DollBookUI::Refresh_DollBook() {
  if (m_customDollCodeList.empty()) return;
  Reset_CustomDollCode();
  RefreshSlot();
  Set_Value();
}

void DollBookUI::Set_Value() {
  StartCoroutine(
      [](DollBookUI* self) -> engine::Routine {
        co_await engine::WaitEndOfFrame();
        if (!self->m_scrollRect) co_return;
        self->m_scrollRect->JumpTo(self->GetCellCount() - 1);
      }(this),
      "Set_Value");
}

}  // namespace game
