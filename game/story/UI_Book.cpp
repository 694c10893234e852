#include "game/story/UI_Book.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/TextUtil.h"
#include "game/core/UIManager.h"
#include "game/hall/AreaManager.h"
#include "game/mainscreen/UI_Main.h"
#include "game/online/PurchaseManager.h"
#include "game/popup/PopupManager.h"
#include "game/quest/QuestBookUI.h"
#include "game/story/ButtonBackBook.h"
#include "game/story/ButtonMenu.h"
#include "game/story/DollBookUI.h"
#include "game/widgets/NewIcon.h"

namespace game {

namespace {

using engine::UiBuilder;

constexpr engine::Color kPaper{0.98f, 0.95f, 0.88f, 1.0f};
constexpr engine::Color kInk{0.25f, 0.18f, 0.12f, 1.0f};
const char* const kTabTexts[] = {"book_tab_item", "book_tab_doll", "book_tab_customer", "book_tab_quest"};

std::string Text(const std::string& code) { return PopupManager::instance()->GetOutputContext(code); }

// A small red dot in the upper right corner of a button, hidden until something is new.
void AddNewIcon(engine::GameObject* button) {
  engine::Image* dot = UiBuilder::CreateImage(button, "NewIcon", engine::Color{0.9f, 0.2f, 0.2f, 1.0f}, {28.0f, 28.0f});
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

}  // namespace

UI_Book* UI_Book::Layout(UI_Main* main) {
  engine::GameObject* host = main ? main->gameObject() : nullptr;

  // The book button of the main screen, in its own layer over the areas.
  // Centred on the main screen's layer (a rect is anchored at its parent's centre).
  engine::RectTransform* buttonLayer = UiBuilder::CreateRect(host, "BookButton", {1080.0f, 1920.0f});
  if (!host) buttonLayer->setAnchoredPosition({540.0f, 960.0f});
  buttonLayer->gameObject()->AddComponent<engine::Canvas>()->sortingOrder = 21;
  // Beside the money panels, clear of the shelves and the seats.
  engine::Button* open = LabelledButton(buttonLayer->gameObject(), "BtnBook", "book_title", {180.0f, 105.0f}, 34);
  UiBuilder::Place(UiBuilder::RectOf(open), {1.0f, 1.0f}, {-14.0f, -198.0f});
  AddNewIcon(open->gameObject());

  // The screen: a full page of paper over everything but the popups.
  engine::RectTransform* rt = UiBuilder::CreateRect(host, "UI_Book", {1080.0f, 1920.0f});
  if (!host) rt->setAnchoredPosition({540.0f, 960.0f});
  engine::GameObject* go = rt->gameObject();
  go->AddComponent<engine::Canvas>()->sortingOrder = 30;
  engine::Image* paper = UiBuilder::CreateImage(go, "Paper", kPaper, {1080.0f, 1920.0f});
  UiBuilder::Fill(UiBuilder::RectOf(paper));
  go->SetActive(false);
  auto* book = go->AddComponent<UI_Book>();

  book->m_titleText = UiBuilder::CreateText(go, "Title", Text("book_title"), 56, engine::TextAnchor::MiddleCenter, {800.0f, 110.0f});
  book->m_titleText->color = kInk;
  UiBuilder::Place(UiBuilder::RectOf(book->m_titleText.get()), {0.5f, 1.0f}, {0.0f, -70.0f});

  for (int i = 0; i < 4; ++i) {
    engine::Button* tab = LabelledButton(go, "Tab" + std::to_string(i), kTabTexts[i], {240.0f, 100.0f}, 34);
    UiBuilder::Place(UiBuilder::RectOf(tab), {0.0f, 1.0f}, {30.0f + 260.0f * static_cast<float>(i), -200.0f});
    engine::Image* select = UiBuilder::CreateImage(tab->gameObject(), "Select", engine::Color{1.0f, 0.8f, 0.2f, 1.0f}, {240.0f, 10.0f});
    UiBuilder::Place(UiBuilder::RectOf(select), {0.5f, 0.0f}, {0.0f, 5.0f});
    select->raycastTarget = false;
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
    } else if (i == static_cast<int>(BOOK_TYPE::DOLL)) {
      DollBookUI::Layout(page->gameObject());
    } else {
      // The lists of teas, dolls and customers fill these pages when they come.
      engine::Text* empty = UiBuilder::CreateText(page->gameObject(), "Empty", Text("book_page_empty"), 40,
                                                  engine::TextAnchor::MiddleCenter, {900.0f, 200.0f});
      empty->color = kInk;
    }
    page->gameObject()->SetActive(false);
    book->m_bookUIs[static_cast<size_t>(i)] = page->gameObject();
  }

  engine::Button* back = LabelledButton(go, "BtnBack", "book_back", {260.0f, 110.0f}, 36);
  UiBuilder::Place(UiBuilder::RectOf(back), {0.5f, 0.0f}, {0.0f, 110.0f});
  auto* backBook = back->gameObject()->AddComponent<ButtonBackBook>();
  backBook->m_noteUI = go;

  open->onClick.AddListener([go, book] {
    go->SetActive(true);
    book->Open_Note();
  });
  // The slot package bought from the doll tab's add-slot cell comes back through the store.
  engine::Ref<UI_Book> self(book);
  PurchaseManager::instance()->m_onGranted = [self](const std::string& productId) {
    if (self && TextUtil::ToLower(productId) == "pack_mydoll") self->Refresh_CustomDollSlot();
  };
  if (main) {
    main->m_noteUI = go;
    main->m_btnNote = open->gameObject();
  }
  return book;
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
}

void UI_Book::Open_Note() { ChangeCategory(m_type); }

DollBookUI* UI_Book::DollList() const {
  engine::GameObject* page = m_bookUIs[static_cast<size_t>(BOOK_TYPE::DOLL)].get();
  return page ? page->GetComponent<DollBookUI>() : nullptr;
}

void UI_Book::Refresh_ItemList() {
  if (m_currentBookType != BOOK_TYPE::DOLL) return;
  if (DollBookUI* list = DollList()) list->Update_BookItem();
}

void UI_Book::Refresh_CustomDollSlot() {
  if (!gameObject()->activeInHierarchy() || m_currentBookType != BOOK_TYPE::DOLL) return;
  if (DollBookUI* list = DollList()) list->Refresh_DollBook();
}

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
  if (m_titleText) m_titleText->text = PopupManager::instance()->GetOutputContext("book_title");
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_MainUI(true, false);
}

void UI_Book::OnDisable() {
  // Torn down with the scene: the managers it would call are going too.
  if (gameObject()->destroyPending()) return;
  Set_DisableBook();
}

void UI_Book::Set_DisableBook() {
  if (m_lockedSwipe) AreaManager::instance()->MOVEABLE(true);
  m_lockedSwipe = false;
  if (UI_Main* main = UIManager::instance()->UI_MAIN()) main->Set_MainUI(true, true);
}

}  // namespace game
