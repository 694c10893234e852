// The book's doll tab rules and the item popup's recipe slots: slot keys and counts, release of
// catalogue dolls, a tea's material and category places, a catalogue doll's patterns and threads.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/ItemManager.h"
#include "game/core/SaveManager.h"
#include "game/popup/PopupManager.h"
#include "game/season/MileageShopManager.h"
#include "game/season/SeasonPassManager.h"
#include "game/story/BookDollSlots.h"
#include "game/story/DollBookUI.h"
#include "game/story/ItemPopupSlots.h"
#include "game/story/ItemPopupUI.h"
#include "game/widgets/Item_UI.h"
#include "tests/game/ManagerTestFixture.h"

using game::BookDollSlots;
using game::ItemManager;
using game::ItemPopupSlots;
using Widget = ItemPopupSlots::Slot::Widget;

namespace {

// Stands in for the save: a slot counts as kept when its note key is among those of the given
// numbers, so the listing rule runs without any stored doll.
std::vector<std::string> Keys(int count, int max, const std::set<int>& kept) {
  return BookDollSlots::SlotKeys(count, max, [&](const std::string& key) {
    for (int slot : kept)
      if (key == BookDollSlots::NoteKey(slot)) return true;
    return false;
  });
}

// A material of 0 marks a place without a material, which a category may then fill. The item code
// 1 is a filler that no assertion reads.
game::ItemPopupUI::RecipeData Recipe(std::vector<int> materials, std::vector<std::string> categories) {
  game::ItemPopupUI::RecipeData recipe;
  recipe.m_itemCode = 1;
  recipe.m_matCode = std::move(materials);
  recipe.m_matCategory = std::move(categories);
  return recipe;
}

TEST(BookDollSlotsTest, KeptDollsFirstThenEmptySlotsNumberedOnThenTheAddCell) {
  // With 15 slots and dolls in 0, 4 and 7, three note keys come first and 15 - 3 = 12 empty ones
  // follow. The empty keys are numbered on from the count of kept dolls, 3 to 14, not by the free
  // slot numbers, so "Note_4" and "None_4" stand in one list. The add cell follows because 15 is
  // below the maximum of 16.
  std::vector<std::string> want{"Note_0", "Note_4", "Note_7"};
  for (int i = 3; i < 15; ++i) want.push_back("None_" + std::to_string(i));
  want.push_back("AddSlot");
  EXPECT_EQ(Keys(15, 16, {0, 4, 7}), want);

  // At the maximum no add cell; a kept doll past the slots the player has is not listed.
  std::vector<std::string> full;
  for (int i = 0; i < 15; ++i) full.push_back("None_" + std::to_string(i));
  // Slot 20 lies outside 0 to 14, so nothing counts as kept and the numbering starts at 0. Count
  // and maximum are both 15, which leaves no room for the add cell.
  EXPECT_EQ(Keys(15, 15, {20}), full);
}

TEST(ItemPopupSlotsTest, FoundTeaKeepsMaterialPlacesAndFillsTheRestWithCategoriesInOrder) {
  // Places 2 and 4 hold 0 and take "sweet" and "flower" in that order. Both gaps are then full, so
  // the empty third category has nowhere to go.
  const auto recipe = Recipe({11, 12, 0, 14, 0}, {"sweet", "flower", ""});
  const std::vector<ItemPopupSlots::Slot> slots = ItemPopupSlots::FoundTea(&recipe);
  ASSERT_EQ(slots.size(), 5u);
  const std::vector<Widget> widgets{Widget::Item, Widget::Item, Widget::Category, Widget::Item, Widget::Category};
  for (size_t j = 0; j < 5; ++j) {
    EXPECT_EQ(slots[j].widget, widgets[j]) << j;
    // The frame flag has three states: true shows the frame, false hides it, and no value leaves
    // it as it was. Comparing with a filled optional tells the last two apart.
    EXPECT_EQ(slots[j].frameShown, std::optional<bool>(true)) << j;
  }
  EXPECT_EQ(slots[0].itemCode, 11);
  EXPECT_EQ(slots[1].itemCode, 12);
  EXPECT_EQ(slots[2].category, "sweet");
  EXPECT_EQ(slots[3].itemCode, 14);
  EXPECT_EQ(slots[4].category, "flower");

  // The hint fills the same frames: the materials learnt as they are, the others as dark shapes, and
  // the categories, so the player can tell what to gather.
  const std::vector<ItemPopupSlots::Slot> hint = ItemPopupSlots::HintTea(&recipe, true, [](int code) { return code == 12; });
  int frames = 0;
  for (const auto& slot : hint) frames += slot.frameShown.value_or(false) ? 1 : 0;
  EXPECT_EQ(frames, 5);
  for (size_t j = 0; j < 5; ++j) {
    EXPECT_EQ(hint[j].widget, widgets[j]) << j;
    EXPECT_EQ(hint[j].itemCode, slots[j].itemCode) << j;
    EXPECT_EQ(hint[j].category, slots[j].category) << j;
  }
  // The callback knows just code 12, so the materials 11 and 14 are dark and 12 is not. A category
  // place is not dimmed, since there is no item to hide.
  EXPECT_TRUE(hint[0].dim);
  EXPECT_FALSE(hint[1].dim);
  EXPECT_FALSE(hint[2].dim);
  EXPECT_TRUE(hint[3].dim);
  // Nothing learnt is told: every material in shadow.
  for (const auto& slot : ItemPopupSlots::HintTea(&recipe, true, nullptr)) EXPECT_EQ(slot.dim, slot.widget == Widget::Item);
}

TEST(ItemPopupSlotsTest, AnEmptyFirstCategoryShowsNoCategoryAndNoRecipeShowsNothing) {
  // The empty text in front ends the categories: "flower" behind it is not moved up, and the four
  // places after the material stay hidden.
  const auto recipe = Recipe({11, 0, 0, 0, 0}, {"", "flower", ""});
  const std::vector<ItemPopupSlots::Slot> slots = ItemPopupSlots::FoundTea(&recipe);
  EXPECT_EQ(slots[0].widget, Widget::Item);
  for (size_t j = 1; j < 5; ++j) {
    EXPECT_EQ(slots[j].widget, Widget::Hidden) << j;
    EXPECT_EQ(slots[j].frameShown, std::optional<bool>(false)) << j;
  }
  int frames = 0;
  for (const auto& slot : ItemPopupSlots::HintTea(&recipe, true, nullptr)) frames += slot.frameShown.value_or(false) ? 1 : 0;
  // The one frame is that of material 11. It is shown although no callback says the material is
  // learnt, because that affects the shading and not the frame.
  EXPECT_EQ(frames, 1);

  // No recipe: the five widgets hidden, the frames left as they were.
  for (const auto& slot : ItemPopupSlots::FoundTea(nullptr)) {
    EXPECT_EQ(slot.widget, Widget::Hidden);
    EXPECT_FALSE(slot.frameShown.has_value());
  }
  // A doll's hint: ten empty frames.
  int dollFrames = 0;
  // Without a recipe the second argument picks the layout: false asks for the doll's ten places,
  // twice the five of a tea.
  for (const auto& slot : ItemPopupSlots::HintTea(nullptr, false, nullptr)) dollFrames += slot.frameShown.value_or(false) ? 1 : 0;
  EXPECT_EQ(dollFrames, 10);
}

// These rules read the item catalogue and the event and season managers, so they run on the
// manager fixture instead of on recipes made by hand.
class BookDollCatalogueTest : public manager_test::ManagerTestFixture {
 protected:
  BookDollCatalogueTest() : ManagerTestFixture("bookdoll") {}
  // An unknown name gives -1 instead of reading through a null pointer, so a missing item turns up
  // as a failed comparison.
  int Code(const std::string& name) {
    ItemManager::ItemInfo* info = ItemManager::instance()->Get_ItemInfo(name);
    return info ? info->m_iItemCode : -1;
  }
};

TEST_F(BookDollCatalogueTest, SlotCountsGrowByOnePerSlotAndTwelvePerPackage) {
  ItemManager* items = ItemManager::instance();
  EXPECT_EQ(BookDollSlots::CurrentCount(), 15);
  items->Add_Item(Code("item_MyDoll"), 1);
  items->Add_Item(Code("pack_MyDoll"), 1);
  // 15 slots to begin with, 1 for the single item and 12 for the package make 28.
  EXPECT_EQ(BookDollSlots::CurrentCount(), 28);
  // The limit is worked out from the catalogue's own caps, so a change to those caps needs no
  // change here. Caps of 2 and 3, for example, would give 15 + 2 + 36 = 53.
  const int most = 15 + items->Get_ItemInfo(std::string("item_MyDoll"))->m_iItemMaxCount +
                   12 * items->Get_ItemInfo(std::string("pack_MyDoll"))->m_iItemMaxCount;
  EXPECT_EQ(BookDollSlots::MaxCount(), most);
  EXPECT_GT(most, 28);
}

TEST_F(BookDollCatalogueTest, DollsAreReleasedByTheirNote) {
  game::MileageShopManager* mileage = game::MileageShopManager::instance();
  mileage->m_isEvent = false;
  // The day is a number in the form yyyymmdd, so a later day is a larger number. The flag says
  // whether the summer event runs.
  struct Case {
    std::string note;
    int today;
    bool summer;
    bool released;
  };
  // An empty note is released on any day. Six digits are a date with "20" put in front: "240301"
  // becomes 20240301, which is released on that day but not on 20240229. Text that does not read
  // as a date stays closed even in 2099, and "25_summer" follows the event instead of the day.
  const std::vector<Case> cases{
      {"", 20260101, false, true},           {"240301", 20240301, false, true},
      {"240301", 20240229, false, false},    {"not-a-date", 20990101, false, false},
      {"25_summer", 20990101, false, false}, {"25_summer", 20990101, true, true},
  };
  for (const Case& c : cases) {
    mileage->m_isEvent = c.summer;
    // The type is the same in each case, so the event flag alone decides the two summer rows.
    mileage->m_type = game::MileageShopManager::MileageShop_Type::SUMMER;
    EXPECT_EQ(BookDollSlots::IsReleased(c.note, c.today), c.released) << c.note << " " << c.today;
  }
  // A season doll once its season has started.
  game::SeasonPassManager::instance()->m_currentSeasonCode = "SP_2412";
  // The day plays no part for a season note: 2401 and the current 2412 are open even in 2020,
  // while 2501 is still closed in 2099. The current season itself counts as started.
  EXPECT_TRUE(BookDollSlots::IsReleased("SP_2401", 20200101));
  EXPECT_TRUE(BookDollSlots::IsReleased("SP_2412", 20200101));
  EXPECT_FALSE(BookDollSlots::IsReleased("SP_2501", 20990101));
  EXPECT_TRUE(BookDollSlots::IsSeasonDoll("SP_2401"));
  EXPECT_FALSE(BookDollSlots::IsSeasonDoll("25_summer"));
  // The season filter reads "25_summer" as a date, never released.
  mileage->m_isEvent = true;
  // The third argument switches the summer rule off. The same note and day were released in the
  // table above while the event ran.
  EXPECT_FALSE(BookDollSlots::IsReleased("25_summer", 20990101, false));
}

TEST_F(BookDollCatalogueTest, ACatalogueDollShowsItsPatternsAndTheLastThreadOfTheirColour) {
  const std::optional<ItemPopupSlots::DollLook> look = ItemPopupSlots::CatalogueDoll(Code("Doll_3"));
  ASSERT_TRUE(look.has_value());
  // The parts come in the order tail, leg, body, head, ear, and the names and pattern codes share
  // their index, so a change of order would put a pattern in the wrong place.
  const std::vector<std::string> names{"paper_tail_3", "paper_leg_3", "paper_body_3", "paper_head_3", "paper_ear_3"};
  EXPECT_EQ(look->names, names);
  for (size_t p = 0; p < 5; ++p) EXPECT_EQ(look->patternCodes[p], Code(names[p]));
  // "spethread_29" and "thread_29" share the tint; the later in catalogue order wins.
  for (int thread : look->threadCodes) EXPECT_EQ(thread, Code("thread_29"));
  // Code 0 is no doll, and the answer is an empty optional instead of a look with blank parts.
  EXPECT_FALSE(ItemPopupSlots::CatalogueDoll(0).has_value());
}

}  // namespace

// ---- the doll tab itself ----------------------------------------------------------------------------

namespace {

class DollBookUITest : public manager_test::ManagerTestFixture {
 protected:
  DollBookUITest() : ManagerTestFixture("dollbookui") {}
  // The page is off while the tab is laid out and is switched on last, so whatever runs on
  // activation finds the tab and its popup complete. Saves made before this call are in the first
  // list; later ones need an update call.
  game::DollBookUI* Tab() {
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    engine::RectTransform* page = engine::UiBuilder::CreateRect(canvas, "Page1", {1000.0f, 1380.0f});
    page->gameObject()->SetActive(false);
    game::ItemPopupUI* popup = game::ItemPopupUI::Layout(canvas, {1000.0f, 700.0f});
    game::DollBookUI* tab = game::DollBookUI::Layout(page->gameObject(), popup->gameObject());
    page->gameObject()->SetActive(true);
    return tab;
  }
  // Stores a doll under the slot's note key with five pattern codes and five thread codes, which
  // is what makes the slot count as kept.
  void Keep(int slot) {
    game::SaveManager::instance()->Save_DollInfo(BookDollSlots::NoteKey(slot), "doll", {8116, 8117, 8118, 8119, 8120},
                                                 {8006, 8006, 8006, 8006, 8006}, 100, false);
  }
};

TEST_F(DollBookUITest, FavouritesListTheFoundFavouriteDollsThenTheFavouriteSlots) {
  game::SaveManager* save = game::SaveManager::instance();
  const int doll1 = ItemManager::instance()->Get_ItemInfo(std::string("Doll_1"))->m_iItemCode;
  const int doll2 = ItemManager::instance()->Get_ItemInfo(std::string("Doll_2"))->m_iItemCode;
  save->Save_BookInfo("Doll", doll1);
  save->Save_FavoriteBookInfo("Doll", doll1);
  save->Save_FavoriteBookInfo("Doll", doll2);  // not found: never a listed favourite
  Keep(2);
  // A custom doll is marked by its note key, a text, where a catalogue doll is marked by its item
  // code. The two kinds of favourite are saved under separate names.
  save->Save_FavoriteBookInfo("CustomDoll", std::string("Note_2"));
  game::DollBookUI* tab = Tab();
  ASSERT_FALSE(tab->m_itemCodeList.empty());
  // The doll sits in slot 2 yet comes first, because kept dolls are listed before empty slots.
  EXPECT_EQ(tab->m_customDollCodeList.front(), "Note_2");
  // The 16 extra cells are the kept doll, the 14 empty slots and the add cell.
  EXPECT_EQ(tab->GetCellCount(), static_cast<int>(tab->m_itemCodeList.size()) + 16);

  // The favourites list has two cells, one catalogue doll and one slot: the empty slots and the
  // add cell drop out.
  tab->OnClick_SetFavorite();
  EXPECT_EQ(tab->m_favoriteItemList, std::vector<int>{doll1});
  EXPECT_EQ(tab->m_favoriteCustomDollCodeList, std::vector<std::string>{"Note_2"});
  EXPECT_EQ(tab->GetCellCount(), 2);

  // Only a favourite slot: the warning stays hidden and the slot is still listed.
  save->Remove_FavoriteBookInfo("Doll", doll1);
  tab->Update_BookItem();
  // The flag is set although one cell is still listed, so the flag alone does not tell whether the
  // warning shows. The warning's parent object is what gets hidden, text and all.
  EXPECT_TRUE(tab->m_cantDisplay);
  EXPECT_FALSE(tab->m_warningText->transform()->parent()->gameObject()->activeSelf());
  EXPECT_EQ(tab->GetCellCount(), 1);
}

TEST_F(DollBookUITest, FiltersAndTheSlotRebuildAfterAPurchase) {
  game::DollBookUI* tab = Tab();
  tab->OnClick_Define();
  EXPECT_TRUE(tab->m_customDollCodeList.empty());
  // Kept for comparison: the same number of regular dolls must come back once all are shown again.
  const size_t dolls = tab->m_itemCodeList.size();
  // Bought while the regular dolls show: nothing rebuilt until the slots show again.
  ItemManager::instance()->Add_Item(ItemManager::instance()->Get_ItemInfo(std::string("item_MyDoll")), 1);
  tab->Refresh_DollBook();
  EXPECT_TRUE(tab->m_customDollCodeList.empty());

  tab->OnClick_Custom();
  EXPECT_TRUE(tab->m_itemCodeList.empty());
  // The purchase made under the other filter is picked up here: 15 slots and the bought one make
  // 16. That is still below the maximum, so the add cell stays at the end.
  EXPECT_EQ(tab->m_customDollSlotCount, 16);
  EXPECT_EQ(tab->m_customDollCodeList.back(), "AddSlot");
  // The first slot empty: the item popup is hidden.
  EXPECT_FALSE(tab->m_bookPopup->activeSelf());

  tab->OnClick_All();
  EXPECT_EQ(tab->m_itemCodeList.size(), dolls);
  // 16 slots and the add cell make the 17 cells beyond the regular dolls.
  EXPECT_EQ(tab->GetCellCount(), static_cast<int>(dolls) + 17);
  tab->OnClick_SeasonPass();
  EXPECT_TRUE(tab->m_customDollCodeList.empty());
}

}  // namespace

// ---- the item popup ---------------------------------------------------------------------------------

namespace {

class ItemPopupUITest : public manager_test::ManagerTestFixture {
 protected:
  ItemPopupUITest() : ManagerTestFixture("itempopup") {}
  game::ItemPopupUI* Popup() {
    engine::GameObject* canvas = engine::Canvas::CreateRoot("Canvas");
    return game::ItemPopupUI::Layout(canvas, {1000.0f, 700.0f});
  }
  // Frame and widget are separate objects with their own active flags: a shown frame may be empty,
  // as in a doll's hint. The two helpers therefore have to be asked separately.
  static bool Shown(game::ItemPopupUI* popup, size_t slot) { return popup->m_recipeSlots[slot]->activeSelf(); }
  // A place without a widget counts as not shown, so callers may ask about any of the recipe
  // places they use.
  static bool WidgetShown(game::ItemPopupUI* popup, size_t slot) {
    return popup->SlotWidget(slot) && popup->SlotWidget(slot)->gameObject()->activeSelf();
  }
};

TEST_F(ItemPopupUITest, AFoundTeaShowsItsRecipeAndAnUnfoundOneItsHint) {
  game::ItemPopupUI* popup = Popup();
  ItemManager::ItemInfo* tea = ItemManager::instance()->Get_ItemInfo(std::string("FlowerTea_1"));
  ASSERT_NE(tea, nullptr);
  ASSERT_NE(popup->Recipe(tea->m_iItemCode), nullptr);
  popup->DisplayItemInfo(tea->m_iItemCode);
  EXPECT_EQ(popup->m_titleText->text, tea->m_strKorName);
  // One material, then its two categories; the places after them stay empty and hidden.
  EXPECT_TRUE(WidgetShown(popup, 0));
  EXPECT_EQ(popup->SlotWidget(0)->ITEM_CODE(), popup->Recipe(tea->m_iItemCode)->m_matCode[0]);
  EXPECT_TRUE(WidgetShown(popup, 1));
  EXPECT_TRUE(WidgetShown(popup, 2));
  EXPECT_FALSE(Shown(popup, 3));
  EXPECT_FALSE(Shown(popup, 4));
  // Places 5 to 9 belong to a doll's threads, so a tea leaves them hidden.
  for (size_t j = 5; j < 10; ++j) EXPECT_FALSE(Shown(popup, j)) << j;
  // Discarding is meant for a kept doll; a catalogue tea has no slot to empty.
  EXPECT_FALSE(popup->m_dumpButton->activeSelf());
  EXPECT_TRUE(popup->m_icon->activeSelf());

  // The hint of the same tea, not found: its name, the tea hint and the same three places, so the
  // player can tell what to gather: the material not held yet as a dark shape, the two categories.
  const int material = popup->Recipe(tea->m_iItemCode)->m_matCode[0];
  ItemManager::ItemInfo* held = ItemManager::instance()->Get_ItemInfo(material);
  ASSERT_NE(held, nullptr);
  // The hint decides by the number held whether a material is dark, so the count is put to zero on
  // the manager's own record before the hint is drawn.
  held->m_iItemCount = 0;
  popup->ChangeUnFoundedMode(tea->m_iItemCode);
  // The expected text is looked up by its key, so the test does not depend on the wording or
  // language.
  EXPECT_EQ(popup->m_itemInfo->text, game::PopupManager::instance()->GetOutputContext("system_0547"));
  EXPECT_FALSE(popup->m_icon->activeSelf());
  int frames = 0;
  for (size_t j = 0; j < 5; ++j) {
    frames += Shown(popup, j) ? 1 : 0;
    EXPECT_EQ(WidgetShown(popup, j), j < 3) << j;
  }
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(popup->SlotWidget(0)->ITEM_CODE(), material);
  // The red channel stands for the whole tint: 1.0 is the picture as it is, below 0.5 is the dark
  // shape. A place without a picture gives -1.
  auto tint = [&](size_t j) {
    engine::Image* image = popup->SlotWidget(j)->m_sprite.get();
    return image ? image->color.r : -1.0f;
  };
  EXPECT_LT(tint(0), 0.5f);
  EXPECT_FLOAT_EQ(tint(1), 1.0f);
  // Once the player holds the material it shows as it is.
  held->m_iItemCount = 1;
  // The tint is set when the hint is drawn, so a changed count shows after the mode is entered
  // again.
  popup->ChangeUnFoundedMode(tea->m_iItemCode);
  EXPECT_FLOAT_EQ(tint(0), 1.0f);
  held->m_iItemCount = 0;
}

TEST_F(ItemPopupUITest, DiscardingAKeptDollEmptiesItsSlotAndACatalogueEntryIsNeverDiscarded) {
  game::SaveManager* save = game::SaveManager::instance();
  save->Save_DollInfo("Note_3", "doll", {8116, 8117, 8118, 8119, 8120}, {8006, 8006, 8006, 8006, 8006}, 100, false);
  game::ItemPopupUI* popup = Popup();
  // This overload takes the saved doll instead of an item code. It tells the popup which slot is
  // on show, and the discard below empties that slot.
  popup->DisplayItemInfo(save->Get_SaveDollInfo("Note_3"));
  EXPECT_EQ(popup->m_titleText->text, "doll");
  EXPECT_TRUE(popup->m_dumpButton->activeSelf());
  // The five patterns fill places 0 to 4, so place 5 is the first thread.
  EXPECT_EQ(popup->SlotWidget(5)->ITEM_CODE(), 8006);
  popup->OnClick_Dump();
  EXPECT_FALSE(BookDollSlots::IsKept("Note_3"));

  // A catalogue doll shown: the discard does nothing to the slots.
  save->Save_DollInfo("Note_4", "kept", {8116, 8117, 8118, 8119, 8120}, {8006, 8006, 8006, 8006, 8006}, 100, false);
  // "Note_4" is kept but was not opened in the popup. With a catalogue doll on show there is no
  // slot to discard, and the slot shown before must not be used in its place.
  popup->DisplayItemInfo(ItemManager::instance()->Get_ItemInfo(std::string("Doll_3"))->m_iItemCode);
  popup->OnClick_Dump();
  EXPECT_TRUE(BookDollSlots::IsKept("Note_4"));
}

}  // namespace
