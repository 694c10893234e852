// The small popups: the pack toast's amount, the reward list's entries and the cookie's close rule.
#include <gtest/gtest.h>

#include "game/popup/Popup_FortuneCookie.h"
#include "game/popup/Popup_FortuneCookie_Controller.h"
#include "game/popup/Popup_GetPack.h"
#include "game/popup/Popup_Notice_ItemList.h"
#include "tests/game/PopupFixture.h"

// Dollar amounts are kept in hundredths: 12345 is written with two decimals as 123.45, while the
// Greentea_1 count of 3 is printed as it stands.
TEST(PopupSmallPackText, DollarPrizeShowsHundredthsAndOthersTheCount) {
  EXPECT_EQ(game::Popup_GetPack::PrizeText("골드", "Dollar", 12345), "골드 123.45");
  EXPECT_EQ(game::Popup_GetPack::PrizeText("녹차", "Greentea_1", 3), "녹차 3");
}

TEST_F(PopupFixture, PopupSmallItemListReplacesItsEntries) {
  game::Popup_Notice_ItemList* list = game::Popup_Notice_ItemList::Layout(manager);
  list->Set_NoticeItems({{Code("Dollar"), 100}, {Code("Heart"), 2}, {Code("Greentea_1"), 1}});
  EXPECT_EQ(list->m_items.size(), 3u);
  // A second call replaces the list instead of adding to it, so three entries followed by one
  // leave 1, not 4.
  list->Set_NoticeItems({{Code("Heart"), 5}});
  Frame();
  EXPECT_EQ(list->m_items.size(), 1u);
  list->Disable_This();
  EXPECT_FALSE(list->gameObject()->activeSelf());
}

TEST_F(PopupFixture, PopupSmallCookieStaysUntilItHasOpened) {
  game::Popup_FortuneCookie_Controller* cookie = game::Popup_FortuneCookie_Controller::Layout(manager);
  cookie->Init_NormalCookie(Code("Greentea_1"), 2, "system_0607");
  popups->TurnOffButton_RightBox();
  // This close comes before any frame has run and is refused. The popup stays, and the right box
  // button that was turned off just above is on again.
  cookie->Disable_FortuneCookie();
  EXPECT_TRUE(cookie->gameObject()->activeSelf());
  EXPECT_TRUE(popups->m_isRightBoxButtonOn);
  // The wait has to outlast the opening. The same call that was refused above now hides the popup.
  Frame(70);
  cookie->Disable_FortuneCookie();
  EXPECT_FALSE(cookie->gameObject()->activeSelf());
}

TEST_F(PopupFixture, PopupSmallPackPrizeShowsItsCountInTheGettingPopup) {
  game::Popup_GetPack* pack = game::Popup_GetPack::Layout(manager);
  pack->Init_Pack("item_SpecialShop_1", Code("Greentea_1"), 3);
  // The prize reaches the getting popup after the pack has had frames to play. The ASSERT on the
  // next line also guards back(), which is undefined on an empty list.
  Frame(90);
  ASSERT_FALSE(popups->m_gettingPopups.empty());
  EXPECT_EQ(popups->m_gettingPopups.back().itemCode, Code("Greentea_1"));
  EXPECT_EQ(popups->m_gettingPopups.back().counts, std::vector<int>{3});
}
