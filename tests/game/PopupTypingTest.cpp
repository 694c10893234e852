// The removal confirmation runs its action only for the exact text.
#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "game/popup/Popup_Typing_Remove.h"
#include "tests/game/PopupFixture.h"

TEST_F(PopupFixture, PopupTypingRemoveRunsOnlyOnTheExactText) {
  auto* typing = game::Popup_Typing::LayoutAs<game::Popup_Typing_Remove>(manager, "Typing");
  int removed = 0;
  int cancelled = 0;
  typing->Init([&] { ++cancelled; }, [&] { ++removed; });
  const std::string need = typing->m_needText;
  // An empty text would make the shortened variant below equal to the text itself, so the test
  // would no longer offer a wrong entry there.
  ASSERT_FALSE(need.empty());
  // The three near misses rule out trimming, matching the end and matching the beginning. Each one
  // adds a toast and runs nothing.
  for (const std::string& typed : {need + " ", std::string("x") + need, need.substr(0, need.size() - 1)}) {
    typing->m_inputField->setText(typed);
    typing->OnRightButtonClick();
  }
  EXPECT_EQ(removed, 0);
  EXPECT_EQ(popups->m_toasts.size(), 3u);
  typing->m_inputField->setText(need);
  typing->OnRightButtonClick();
  typing->OnLeftButtonClick();
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(cancelled, 1);
}
