#include "game/core/ResourceManager.h"
#include "game/story/UI_Book.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/tutorial/Tutorial.h"
#include "game/hall/AreaManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/popup/PopupNotice.h"
#include "game/quest/QuestBookUI.h"
#include "game/story/ButtonBackBook.h"
#include "game/story/ButtonMenu.h"
#include "game/story/CustomerListBookUI.h"
#include "game/story/DollBookUI.h"
#include "game/story/FavoriteMarker.h"
#include "game/story/ItemListBookUI.h"
#include "game/story/ItemPopupUI.h"
#include "game/widgets/FramePicture.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {

using engine::UiBuilder;

constexpr engine::Color kPaper{0.98f, 0.95f, 0.88f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.18f, 0.12f, 1.0f};
// The book is the note the main screen's button names.
constexpr const char* kTitleText = "system_0097";
const char* const kTabTexts[] = {"book_tab_item", "book_tab_doll", "book_tab_customer", "book_tab_quest"};

std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

// A small red dot in the upper right corner of a button, hidden until something is new.
void AddNewIcon(engine::GameObject* button) {
  engine::Image* dot = UiBuilder::CreateImage(button, "NewIcon", ResourceManager::instance()->Get_Sprite(ResourceManager::ATLAS::Icon, "badge_new"), {28.0f, 28.0f});
  UiBuilder::Place(UiBuilder::RectOf(dot), {1.0f, 1.0f}, {-10.0f, -10.0f});
  dot->raycastTarget = false;
  dot->gameObject()->AddComponent<NewIcon>();
  dot->gameObject()->SetActive(false);
}

engine::Button* LabelledButton(engine::GameObject* parent, const std::string& name, const std::string& code,
                               engine::Vector2 size, int fontSize) {
  engine::Button* button = UiBuilder::CreateButton(parent, name, Text(code), size);
  if (engine::Transform* label = button->transform()->Find("Text")) {
    if (auto* text = label->gameObject()->GetComponent<engine::Text>()) {
      text->fontSize = fontSize;
      text->color = kInk;
    }
  }
  return button;
}

// Where the item popup's top edge sits, raised and lowered (its handle still shows).
constexpr float kPopupHeight = 700.0f;
constexpr float kPopupRaisedY = 100.0f;
constexpr float kPopupLoweredY = 220.0f - kPopupHeight + 70.0f;
constexpr float kResizeDelay = 0.5f;

// The item popup of the list tabs: one panel over the lower part of the book, its handle on top.
engine::GameObject* ItemPopupPanel(engine::GameObject* book) {
  ItemPopupUI* popup = ItemPopupUI::Layout(book, {1000.0f, kPopupHeight});
  engine::RectTransform* rt = UiBuilder::RectOf(popup->gameObject());
  rt->setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
  rt->setPivot({0.5f, 0.0f});
  rt->setAnchoredPosition({0.0f, kPopupLoweredY});
  return popup->gameObject();
}

}  // namespace

UI_Book* UI_Book::Layout(UI_Main* main) {
  engine::GameObject* host = main ? main->gameObject() : nullptr;

  // The screen: a full page of paper over everything but the popups.
  engine::RectTransform* rt = UiBuilder::CreateRect(host, "UI_Book", {1080.0f, 1920.0f});
  rt->setAnchoredPosition({0.0f, 0.0f});
  engine::GameObject* go = rt->gameObject();
  auto* canvas = go->AddComponent<engine::Canvas>();
  // Its own order over the main screen's layers (the story widgets and the money panels among them: the
  // panels would lie over the tab row), under the cut-scenes a chapter replayed from the book plays.
  canvas->overrideSorting = true;
  canvas->sortingOrder = 33;
  engine::Image* paper = UiBuilder::CreateImage(go, "Paper", kPaper, {1080.0f, 1920.0f});
  // A drawn page with its ruled edge, rather than a flat ground.
  FramePicture::Dress(paper, "page_paper", engine::Color::white());
  UiBuilder::Fill(UiBuilder::RectOf(paper));
  go->SetActive(false);
  auto* book = go->AddComponent<UI_Book>();

  book->m_titleText = UiBuilder::CreateText(go, "Title", Text(kTitleText), 56, engine::TextAnchor::MiddleCenter, {800.0f, 110.0f});
  book->m_titleText->color = kInk;
  UiBuilder::Place(UiBuilder::RectOf(book->m_titleText.get()), {0.5f, 1.0f}, {0.0f, -70.0f});

  book->m_itemInfoPopup = ItemPopupPanel(go);
  if (engine::Transform* handle = book->m_itemInfoPopup->transform()->Find("Handle")) {
    handle->gameObject()->GetComponent<engine::Button>()->onClick.AddListener([book] { book->OnClick_PopHandle(); });
  }

  for (int i = 0; i < 4; ++i) {
    engine::Button* tab = LabelledButton(go, "Tab" + std::to_string(i), kTabTexts[i], {240.0f, 100.0f}, 34);
    UiBuilder::Place(UiBuilder::RectOf(tab), {0.0f, 1.0f}, {30.0f + 260.0f * static_cast<float>(i), -200.0f});
    // The chosen tab shows as its own drawn picture; its mark draws nothing beside it.
    engine::RectTransform* select = UiBuilder::CreateRect(tab->gameObject(), "Select", {240.0f, 10.0f});
    AddNewIcon(tab->gameObject());
    auto* menu = tab->gameObject()->AddComponent<ButtonMenu>();
    menu->m_bookType = static_cast<BOOK_TYPE>(i);
    menu->m_icon = tab->gameObject()->GetComponent<engine::Image>();
    menu->m_select = select->gameObject();
    book->m_buttons[static_cast<size_t>(i)] = tab->gameObject();

    engine::RectTransform* page = UiBuilder::CreateRect(go, "Page" + std::to_string(i), {1000.0f, 1400.0f});
    UiBuilder::Fill(page, 40.0f, 40.0f, 220.0f, 320.0f);
    if (i == static_cast<int>(BOOK_TYPE::QUEST)) {
      QuestBookUI::Layout(page->gameObject());
    } else if (i == static_cast<int>(BOOK_TYPE::ITEM)) {
      ItemListBookUI::Layout(page->gameObject(), book->m_itemInfoPopup.get());
    } else if (i == static_cast<int>(BOOK_TYPE::DOLL)) {
      DollBookUI::Layout(page->gameObject(), book->m_itemInfoPopup.get());
    } else if (i == static_cast<int>(BOOK_TYPE::CUSTOMER)) {
      CustomerListBookUI::Layout(page->gameObject(), {1000.0f, 1380.0f});
    } else {
      // A tab without a list of its own.
      engine::Text* empty = UiBuilder::CreateText(page->gameObject(), "Empty", Text("book_page_empty"), 40,
                                                  engine::TextAnchor::MiddleCenter, {900.0f, 200.0f});
      empty->color = kInk;
    }
    page->gameObject()->SetActive(false);
    book->m_bookUIs[static_cast<size_t>(i)] = page->gameObject();
  }

  book->m_itemInfoPopup->transform()->SetAsLastSibling();
  book->m_itemInfoPopup->SetActive(false);
  // The popup's marker also serves the display popup, which the book's popup opens.
  if (PopupNotice* notice = PopupManager::instance()->m_popupNotice.get()) {
    FavoriteMarker* marker = FavoriteMarker::Layout(notice->gameObject(), "FavoriteMarker");
    UiBuilder::Place(UiBuilder::RectOf(marker), {1.0f, 1.0f}, {-40.0f, -40.0f});
  }

  // Beside the title, clear of the item popup that rises from the foot of the list tabs.
  engine::Button* back = LabelledButton(go, "BtnBack", "book_back", {200.0f, 100.0f}, 36);
  UiBuilder::Place(UiBuilder::RectOf(back), {1.0f, 1.0f}, {-130.0f, -70.0f});
  auto* backBook = back->gameObject()->AddComponent<ButtonBackBook>();
  backBook->m_noteUI = go;

  // The slot package bought from the doll tab's add-slot cell comes back through the store.
  engine::Ref<UI_Book> self(book);
  PurchaseManager::instance()->m_onGranted = [self](const std::string& productId) {
    if (self && TextUtil::ToLower(productId) == "pack_mydoll") self->Refresh_CustomDollSlot();
  };
  // The main screen's note button opens it.
  if (main) main->m_noteUI = go;
  return book;
}

void UI_Book::Open_CustomerPage(const std::string& customerName) {
  for (const engine::Ref<engine::GameObject>& page : m_bookUIs) {
    if (!page) continue;
    if (auto* customers = page->GetComponent<CustomerListBookUI>()) {
      customers->Open_Popup(customerName);
      return;
    }
  }
}

void UI_Book::ChangeCategory(BOOK_TYPE type) {
  const int index = static_cast<int>(type);
  if (index < 0 || index > 3) return;
  m_type = type;
  ButtonStateClear();
  UIManager::instance()->SetActive_NewIcon_inNote(type, false, -1);
  m_currentBookType = type;
  if (m_buttons[static_cast<size_t>(index)]) {
    if (auto* menu = m_buttons[static_cast<size_t>(index)]->GetComponent<ButtonMenu>()) menu->Set_Select(true);
  }
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* page = m_bookUIs[static_cast<size_t>(i)].get();
    if (page && page->activeSelf() != (i == index)) page->SetActive(i == index);
  }
  if (!m_itemInfoPopup) return;
  if (type == BOOK_TYPE::ITEM || type == BOOK_TYPE::DOLL) {
    // The tea list hides the popup itself while a filter lists nothing.
    if (!m_itemInfoPopup->activeSelf() && !CurrentList()) m_itemInfoPopup->SetActive(true);
    Set_PopupAnim(false);
  } else {
    m_itemInfoPopup->SetActive(false);
  }
}

BookUIList* UI_Book::CurrentList() const {
  if (m_currentBookType != BOOK_TYPE::ITEM && m_currentBookType != BOOK_TYPE::DOLL) return nullptr;
  engine::GameObject* page = m_bookUIs[static_cast<size_t>(m_currentBookType)].get();
  return page ? page->GetComponent<BookUIList>() : nullptr;
}

void UI_Book::Set_PopupAnim(bool _isOpen) {
  m_isOpen = _isOpen;
  if (!m_itemInfoPopup) return;
  engine::RectTransform* rt = UiBuilder::RectOf(m_itemInfoPopup.get());
  rt->setAnchoredPosition({rt->anchoredPosition().x, _isOpen ? kPopupRaisedY : kPopupLoweredY});
  if (!m_itemInfoPopup->activeInHierarchy()) return;
  CancelInvoke("Set_Size_Cor");
  Invoke([this] { Set_Size_Cor(); }, kResizeDelay, "Set_Size_Cor");
}

void UI_Book::Set_Size_Cor() {
  if (BookUIList* list = CurrentList()) list->Set_Size(m_isOpen);
}

void UI_Book::OnClick_PopHandle() {
  BookUIList* list = CurrentList();
  // An empty favourites view keeps the popup down.
  if (list && list->m_cantDisplay) return;
  Set_PopupAnim(!m_isOpen);
}

void UI_Book::Refresh_ItemList() {
  if (BookUIList* list = CurrentList()) list->Update_BookItem();
}

void UI_Book::Refresh_ItemList_FavoriteMark() {
  if (BookUIList* list = CurrentList()) list->Refresh_CurrentSlot();
}

DollBookUI* UI_Book::DollList() const {
  engine::GameObject* page = m_bookUIs[static_cast<size_t>(BOOK_TYPE::DOLL)].get();
  return page ? page->GetComponent<DollBookUI>() : nullptr;
}

void UI_Book::Refresh_CustomDollSlot() {
  if (!gameObject()->activeInHierarchy() || m_currentBookType != BOOK_TYPE::DOLL) return;
  if (DollBookUI* list = DollList()) list->Refresh_DollBook();
}

void UI_Book::Open_Note() { ChangeCategory(m_type); }

void UI_Book::ButtonStateClear() {
  for (const engine::Ref<engine::GameObject>& button : m_buttons) {
    if (!button) continue;
    if (auto* menu = button->GetComponent<ButtonMenu>()) menu->Set_Select(false);
  }
}

void UI_Book::OnEnable() {
  AreaManager* areas = AreaManager::instance();
  m_lockedSwipe = areas->MOVEABLE();
  areas->MOVEABLE(false);
  if (m_titleText) m_titleText->text = PopupManager::instance()->GetOutputContext(kTitleText);
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_MainUI(true, false);
}

void UI_Book::OnDisable() {
  // Torn down with the scene: the managers it would call are going too.
  if (gameObject()->destroyPending()) return;
  Set_PopupAnim(false);
  Set_DisableBook();
  if (UIManager::instance()->IsTutorialActive()) UIManager::instance()->UI_TUTO()->TurnBack_Tutorial();
}

void UI_Book::Set_DisableBook() {
  if (m_lockedSwipe) AreaManager::instance()->MOVEABLE(true);
  m_lockedSwipe = false;
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_MainUI(true, true);
}

}  // namespace game
