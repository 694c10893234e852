/*
 * Builds the main scene's UI tree in code and checks how UIManager finds its screens, follows the
 * money amounts, keeps the "new" marks of the shop and the book, and closes what is open. A test
 * first calls Build(), which creates the objects, keeps pointers to the parts the assertions need
 * and adds the UIManager component last. It then drives the manager through its methods and reads
 * the outcome from the widgets or from the manager's own fields. The shop tests look item codes up
 * by name, so they rest on the item tables and not on fixed numbers.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/core/UIManager.h"
#include "game/doll/UI_Doll.h"
#include "game/doll/UI_Spinning.h"
#include "game/garden/UI_Harvest.h"
#include "game/hall/UI_Hall.h"
#include "game/hall/UI_Title.h"
#include "game/kitchen/UI_Kitchen.h"
#include "game/kitchen/UI_Roasting.h"
#include "game/mainscreen/UI_Main.h"
#include "game/mainscreen/UI_Main_Money.h"
#include "game/mainscreen/UI_Option.h"
#include "game/popup/PopupManager.h"
#include "game/popup/SimplePopupController.h"
#include "game/store/StoreManager.h"
#include "game/story/UI_Book.h"
#include "game/tutorial/Tutorial.h"
#include "game/widgets/NewIcon.h"
#include "tests/game/ManagerTestFixture.h"

namespace fs = std::filesystem;
using engine::GameObject;
using game::ItemManager;
using game::UIManager;
using game::UI_Book;
using Shop = game::ItemManager::SHOP_TYPE;
using Tab = game::UI_Book::BOOK_TYPE;

namespace {

// The active state is set before the object is handed back, so a component the caller adds next
// joins an object that is already hidden or shown.
GameObject* Child(const std::string& name, GameObject* parent, bool active = true) {
  GameObject* go = GameObject::Create(name, parent);
  go->SetActive(active);
  return go;
}

// A button with its "new" badge, hidden as laid out.
GameObject* ButtonWithMark(const std::string& name, GameObject* parent) {
  GameObject* button = Child(name, parent);
  Child("NewIcon", button, false)->AddComponent<game::NewIcon>();
  return button;
}

// The true argument lets the search see inactive children. The badge starts hidden, so without it
// the search would miss the badge. The object is judged by its own flag and not by its parents, so
// a mark can count as shown although UI_Main itself is hidden, as it is in most of these tests.
bool MarkShown(GameObject* button) {
  game::NewIcon* mark = button->GetComponentInChildren<game::NewIcon>(true);
  return mark->IsActive() && mark->gameObject()->activeSelf();
}

// The pointers stay null until Build() has run, so a test must call it before touching them. They
// point into the object tree, and the fixture never deletes them.
class UIManagerTest : public manager_test::ManagerTestFixture {
 protected:
  UIManagerTest() : ManagerTestFixture("uimanager") {}

  // The registry as "Main" lays it out: every screen a child, several of them hidden, and the shop
  // and popup managers switched off until the registry brings them up.
  UIManager* Build() {
    // The returned reference is dropped; the call is there so that the save manager has been asked
    // for before any screen component is added.
    game::SaveManager::instance();
    GameObject* registry = GameObject::Create("UIManager");
    GameObject* mainScreen = Child("UI_Main", registry, false);
    main_ = mainScreen->AddComponent<game::UI_Main>();
    main_->m_btnSpecial = ButtonWithMark("BtnSpecial", mainScreen);
    main_->m_btnNote = ButtonWithMark("BtnNote", mainScreen);
    main_->m_btnAchive = Child("BtnAchive", mainScreen);
    main_->m_noteUI = Child("Note", mainScreen);
    main_->m_optionUI = Child("Option", mainScreen);
    main_->m_adventureUI = Child("Adventure", mainScreen);
    // The book sits on the very object that UI_Main holds as its note panel, so hiding m_noteUI
    // hides the book and its tabs too.
    book_ = main_->m_noteUI->AddComponent<UI_Book>();
    // The position in m_buttons is the tab's index: the tests below find the ITEM mark on button 0
    // and the DOLL mark on button 1.
    for (int i = 0; i < 4; ++i) book_->m_buttons[i] = ButtonWithMark("Tab" + std::to_string(i), main_->m_noteUI);
    moneyObject_ = Child("Money", registry);
    // Each axis gets a different value, so the MoneyLocation() checks on x and z would notice
    // swapped components.
    moneyObject_->transform()->setPosition({1.0f, 2.0f, 3.0f});
    money_ = moneyObject_->AddComponent<game::UI_Main_Money>();
    GameObject* dollarLabel = Child("Dollar", moneyObject_);
    money_->m_textDollar = dollarLabel->AddComponent<engine::Text>();
    Child("UI_Kitchen", registry, false)->AddComponent<game::UI_Kitchen>();
    Child("UI_Harvest", registry, false)->AddComponent<game::UI_Harvest>();
    Child("UI_Doll", registry, false)->AddComponent<game::UI_Doll>();
    Child("UI_Title", registry)->AddComponent<game::UI_Title>();
    hall_ = Child("UI_Hall", registry, false)->AddComponent<game::UI_Hall>();
    Child("UI_Roasting", registry, false)->AddComponent<game::UI_Roasting>();
    Child("UI_Spinning", registry, false)->AddComponent<game::UI_Spinning>();
    Child("Tutorial", registry, false)->AddComponent<game::Tutorial>();
    Child("UI_Option", registry, false)->AddComponent<game::UI_Option>();
    storeObject_ = Child("StoreManager", registry, false);
    store_ = storeObject_->AddComponent<game::StoreManager>();
    popupObject_ = Child("PopupManager", registry, false);
    popupObject_->AddComponent<game::PopupManager>();
    // Added last, when all the screens are in place, because the tests expect the manager to know
    // its children as soon as Build() returns.
    return registry->AddComponent<UIManager>();
  }
  // The lookup result is dereferenced at once, so pass only names that the item table holds.
  int Code(const std::string& name) { return ItemManager::instance()->Get_ItemInfo(name)->m_iItemCode; }

  game::UI_Main* main_ = nullptr;
  UI_Book* book_ = nullptr;
  GameObject* moneyObject_ = nullptr;
  game::UI_Main_Money* money_ = nullptr;
  game::UI_Hall* hall_ = nullptr;
  GameObject* storeObject_ = nullptr;
  game::StoreManager* store_ = nullptr;
  GameObject* popupObject_ = nullptr;
};

TEST_F(UIManagerTest, FindsItsScreensHiddenOrShownAndBringsUpTheShopAndPopups) {
  UIManager* ui = Build();
  EXPECT_EQ(ui->UI_MAIN(), main_);
  EXPECT_FALSE(main_->m_canOpenInterior);
  EXPECT_NE(ui->UI_KITCHEN(), nullptr);
  EXPECT_NE(ui->UI_HARVEST(), nullptr);
  EXPECT_NE(ui->UI_DOLL(), nullptr);
  EXPECT_NE(ui->UI_Title(), nullptr);
  EXPECT_NE(ui->UI_ROASTING(), nullptr);
  EXPECT_NE(ui->UI_SPINNING(), nullptr);
  EXPECT_NE(ui->UI_TUTO(), nullptr);
  EXPECT_EQ(ui->UI_HALL(), hall_);
  // The hidden hall screen was set up before anyone asked for it.
  EXPECT_TRUE(hall_->m_isInit);
  EXPECT_TRUE(storeObject_->activeSelf());
  EXPECT_TRUE(popupObject_->activeSelf());
  // The instance must be the component placed in the tree, not another one made on demand, or the
  // manager and the shop would work on different objects.
  EXPECT_EQ(game::StoreManager::instance(), store_);
  EXPECT_EQ(ui->m_UIMoney, money_);
  EXPECT_EQ(ui->MoneyLocation().x, 1.0f);
  EXPECT_EQ(ui->MoneyLocation().z, 3.0f);

  // The option screen is stored only from the shown children; the property still finds a hidden one.
  EXPECT_EQ(ui->m_UI_Option, nullptr);
  EXPECT_NE(ui->UI_OPTION(), nullptr);

  // The answer follows the Tutorial object's activity: false as laid out, true once the object is
  // switched on, with no further call to the manager.
  EXPECT_FALSE(ui->IsTutorialActive());
  ui->UI_TUTO()->gameObject()->SetActive(true);
  EXPECT_TRUE(ui->IsTutorialActive());
}

// Dollar amounts are kept in hundredths, so 123456 reads "1,234.56", while hearts are whole
// numbers. No refresh is asked for: setting an amount on ItemManager must by itself reach both the
// money display and the strings the manager keeps.
TEST_F(UIManagerTest, MoneyDisplayShowsDollarInHundredthsAndHeartWhole) {
  UIManager* ui = Build();
  ItemManager* items = ItemManager::instance();
  items->Dollar(123456);
  items->Heart(7);
  EXPECT_EQ(money_->m_textDollar->text, "1,234.56");
  EXPECT_EQ(money_->m_strHeart, "7");
  EXPECT_EQ(ui->m_strShownDollar, "1,234.56");
  EXPECT_EQ(ui->m_strShownHeart, "7");
  // An amount below one keeps its leading zero and two decimals: 5 hundredths become "0.05", not
  // ".5" or "0.5".
  items->Dollar(5);
  EXPECT_EQ(money_->m_textDollar->text, "0.05");
}

// Three things are followed separately: the list of received item codes, one flag for each shop
// kind, and the mark on the special button. They can differ for a while, so the steps below check
// them one by one.
TEST_F(UIManagerTest, ShopMarkLightsOnlyForMaterialInteriorAndDollDecoItems) {
  UIManager* ui = Build();
  // The shipped shop tables decide: the material shop sells the leaf, the interior shop the wall.
  const int tea = Code("GreenTea_Leaf");
  const int wall = Code("wall_2");
  const int costume = Code("Animal_1_costume");
  const int unsold = Code("NothingTea1");

  ui->SetActive_NewIcon_inStore(unsold);
  EXPECT_FALSE(MarkShown(main_->m_btnSpecial));
  EXPECT_TRUE(ui->m_getItemCodes.empty());
  // An empty initialiser makes all six flags false, so this compares the whole array with "nothing
  // is new".
  EXPECT_EQ(ui->m_isNewIconActive_Shop, (std::array<bool, 6>{}));

  struct Case {
    int code;
    Shop kind;
  };
  // Shop::end is the answer for "sold nowhere". Both a real item that no shop stocks and the code
  // 0 get it.
  for (const Case& c : {Case{tea, Shop::material}, Case{wall, Shop::interior}, Case{costume, Shop::doll_deco},
                        Case{unsold, Shop::end}, Case{0, Shop::end}}) {
    EXPECT_EQ(ui->Get_ShopType(c.code), c.kind) << c.code;
  }

  ui->SetActive_NewIcon_inStore(tea);
  // The repeat checks that a code is remembered once: after tea, tea, costume and 0 the list is
  // {tea, costume}, in order of arrival.
  ui->SetActive_NewIcon_inStore(tea);
  ui->SetActive_NewIcon_inStore(costume);
  ui->SetActive_NewIcon_inStore(0);  // no shop sells it: no flag, no code
  EXPECT_EQ(ui->m_getItemCodes, (std::vector<int>{tea, costume}));
  EXPECT_TRUE(ui->IsTurnOn_NewIcon_InStore(Shop::material));
  EXPECT_TRUE(ui->IsTurnOn_NewIcon_InStore(Shop::doll_deco));
  EXPECT_FALSE(ui->IsTurnOn_NewIcon_InStore(Shop::interior));
  EXPECT_TRUE(MarkShown(main_->m_btnSpecial));

  ui->TurnOff_NewIcon_Store(Shop::material);
  EXPECT_TRUE(MarkShown(main_->m_btnSpecial));  // clearing a flag leaves the mark alone
  ui->TurnOn_NewIcon_inStore(Shop::material);
  // The mark goes dark although doll_deco is still flagged; the refresh that follows brings it
  // back in line with the flags.
  EXPECT_FALSE(MarkShown(main_->m_btnSpecial));
  ui->Refresh_NewIcon_Shop();
  EXPECT_TRUE(MarkShown(main_->m_btnSpecial));  // doll_deco is still set

  ui->Remove_GetStoreItemList(costume);
  // Removing a code that is already gone must change nothing, so tea stays as the single entry.
  ui->Remove_GetStoreItemList(costume);
  EXPECT_EQ(ui->m_getItemCodes, (std::vector<int>{tea}));
  // With nothing remembered, turning the kind on clears it even though it was set.
  ui->m_getItemCodes.clear();
  ui->TurnOn_NewIcon_inStore(Shop::doll_deco);
  EXPECT_FALSE(ui->IsTurnOn_NewIcon_InStore(Shop::doll_deco));
  EXPECT_FALSE(MarkShown(main_->m_btnSpecial));
}

// The two teas stand side by side on purpose: a loop that erases an entry and then still steps
// forward would jump over the second one. The third tea at the end checks the last position, and
// the two remaining codes must keep their order.
TEST_F(UIManagerTest, ClearingASubCategoryRemovesEveryCodeOfItIncludingNeighbours) {
  UIManager* ui = Build();
  const int green = Code("GreenTea_Leaf");
  const int black = Code("BlackTea_Leaf");
  const int costume = Code("Animal_1_costume");
  // The list is filled directly through the accessor, past the shop check and the duplicate check
  // of SetActive_NewIcon_inStore.
  ui->GetItemCodes() = {costume, green, black, costume + 1, Code("Freshtea_Leaf")};
  ui->Clear_GetItemCodeList("tea");
  EXPECT_EQ(ui->GetItemCodes(), (std::vector<int>{costume, costume + 1}));
}

TEST_F(UIManagerTest, BookButtonMarkStaysWhileAnyTabIsNew) {
  UIManager* ui = Build();
  ui->SetActive_NewIcon_inNote(Tab::ITEM, true, 5);
  EXPECT_TRUE(MarkShown(book_->m_buttons[0]));
  EXPECT_TRUE(MarkShown(main_->m_btnNote));

  // Switching one tab off must not darken the book button while another tab is still new, here
  // ITEM.
  ui->SetActive_NewIcon_inNote(Tab::DOLL, false, 0);
  EXPECT_FALSE(MarkShown(book_->m_buttons[1]));
  EXPECT_TRUE(MarkShown(main_->m_btnNote));
  EXPECT_TRUE(ui->IsNewActive_Note(Tab::ITEM));

  ui->SetActive_NewIcon_inNote(Tab::ITEM, false, 5);
  EXPECT_FALSE(MarkShown(main_->m_btnNote));
  // The three calls passed the codes 5, 0 and 5. Code 0 is not stored, whereas switching a mark
  // off still stores its code and repeats are kept, which gives {5, 5}.
  EXPECT_EQ(ui->NewItemCodes(), (std::vector<int>{5, 5}));
  // The NONE tab has no mark: a clear log line, nothing changed.
  ui->SetActive_NewIcon_inNote(Tab::NONE, true, 9);
  EXPECT_EQ(ui->NewItemCodes().size(), 2u);
  EXPECT_FALSE(ui->IsNewActive_Note(Tab::NONE));
  ui->Clear_NewItemCodeList();
  EXPECT_TRUE(ui->NewItemCodes().empty());
}

TEST_F(UIManagerTest, StoryModeAndTurnOffCloseWhatIsOpen) {
  UIManager* ui = Build();
  main_->gameObject()->SetActive(true);
  // False hides the money display, the main buttons and the note panel; true below brings back the
  // money display and the buttons that are checked.
  ui->Set_StoryMode_UI(false);
  EXPECT_FALSE(moneyObject_->activeSelf());
  EXPECT_FALSE(main_->m_btnAchive->activeSelf());
  EXPECT_FALSE(main_->m_btnSpecial->activeSelf());
  EXPECT_FALSE(main_->m_noteUI->activeSelf());
  ui->Set_StoryMode_UI(true);
  EXPECT_TRUE(moneyObject_->activeSelf());
  EXPECT_TRUE(main_->m_btnNote->activeSelf());

  // The note panel is opened by hand so that TurnOff_UI has something to close.
  main_->m_noteUI->SetActive(true);
  game::PopupManager* popups = game::PopupManager::instance();
  popups->Initiate_SimplePopup("simplepopup36", nullptr, nullptr, "Icon", "", 0, "");
  // A plain object plays the open shop window, enough for the store's IsTurnOff_All() to have
  // something to report on.
  store_->m_shopUI = Child("Shop", storeObject_);
  // Asking for the main screen to be off first gives the later check its meaning: after TurnOff_UI
  // its object has to be active.
  ui->Set_Active_MainUI(false);
  ui->TurnOff_UI();
  // Closing everything as the backdrop does leaves the simple popups alone.
  EXPECT_FALSE(popups->IsTurnOff_All());
  EXPECT_EQ(popups->m_simplePopupController->m_openPopups.size(), 1u);
  EXPECT_TRUE(store_->IsTurnOff_All());
  EXPECT_TRUE(main_->gameObject()->activeSelf());
  EXPECT_FALSE(main_->m_noteUI->activeSelf());
  EXPECT_FALSE(main_->m_optionUI->activeSelf());
  EXPECT_FALSE(main_->m_adventureUI->activeSelf());
}

}  // namespace
