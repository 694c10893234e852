// The mailbox: command words, the seen list that decides NEW marks, kit mails, the row preview and
// collect-all, whose gift-box mails grant only when the back end accepts their completion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/SaveManager.h"
#include "game/mainscreen/MailCommand.h"
#include "game/mainscreen/UI_Post.h"
#include "game/mainscreen/UI_TextMail.h"
#include "game/online/ServerManager.h"
#include "game/popup/PopupManager.h"
#include "platform/BackendService.h"
#include "tests/game/GiftBackend.h"
#include "tests/game/StoreFixture.h"

namespace {

using game::MailCommand;
using game::UI_Post;
using Kind = MailCommand::Kind;

// The tests work with the mailbox in two forms: a bare component, enough for the mail list and the
// seen list, and the laid-out page that collect-all is pressed on.
class MailboxTest : public store_test::StoreFixture {
 protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // The popup manager with its toast, so the collect-all toast can be seen.
    popups_ = game::PopupManager::Layout(engine::Canvas::CreateRoot("PopupCanvas"));
    // Toasts are read from popups_ later, which helps only if the game code reaches the same
    // manager through instance().
    ASSERT_EQ(game::PopupManager::instance(), popups_);
  }
  // A mailbox component as the scene creates it: it reads the seen list at once.
  UI_Post* Mailbox() { return engine::GameObject::Create("Mailbox")->AddComponent<UI_Post>(); }
  // The laid-out page, shown, drawing "all".
  UI_Post* ShownMailbox() {
    UI_Post* post = UI_Post::Layout(engine::Canvas::CreateRoot("Canvas"));
    post->gameObject()->SetActive(true);
    return post;
  }
  // Each frame after the back end has answered what was asked.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Waiting first means an answer is ready for the frame that follows, so results do not
      // depend on how fast the back end runs.
      platform::BackendService::Current().WaitIdle();
      engine_->Frame(1.0f / 60.0f);
    }
  }
  game::PopupManager* popups_ = nullptr;
  // Looks in the mail data, not at the rows drawn on the page.
  bool Listed(UI_Post* post, const std::string& id) {
    for (const auto& info : post->m_mailInfoList) {
      if (info.m_id == id) return true;
    }
    return false;
  }
};

// The rows differ in how strictly they match. "SeasonPass_Reset" must be the whole name, so a
// trailing space gives None, while "Complete_Roast_now" still matches with text after the word.
// Case counts throughout. "Remove_NoteTea/1234" contains the word of the adding command, yet has
// to read as a removal.
TEST_F(MailboxTest, ANameRunsTheFirstCommandRowWhoseTestHolds) {
  struct Case {
    const char* name;
    Kind kind;
  } cases[] = {
      {"Quest_Harvest", Kind::Quest},
      // A quest word wins over any later row it also matches.
      {"Story_QuestMan", Kind::Quest},
      {"SeasonPass_Reset", Kind::SeasonPass_Reset},
      {"SeasonPass_Reset ", Kind::None},
      {"DollMileage_Reset", Kind::DollMileage_Reset},
      {"Story_customer6", Kind::Story},
      {"Chat_customer7", Kind::Chat},
      // Only a leading word with a name after it reads as a story or chat.
      {"Story", Kind::None},
      {"Story_", Kind::None},
      {"XStory_a", Kind::None},
      {"Chat", Kind::None},
      {"Remove_NoteTea/1234", Kind::Remove_NoteTea},
      {"Remove_NoteDoll/Doll_1", Kind::Remove_NoteDoll},
      {"NoteTea/1234", Kind::NoteTea},
      {"NoteDoll/Doll_1", Kind::NoteDoll},
      {"Complete_Harvest", Kind::Complete_Harvest},
      {"Reset_Penguin", Kind::Reset_Penguin},
      {"Complete_Adventure", Kind::Complete_Adventure},
      {"Reset_MagicTag", Kind::Reset_MagicTag},
      {"Complete_Spinning", Kind::Complete_Spin},
      {"Complete_Roast_now", Kind::Complete_Roast},
      {"Tutorial_Achieve", Kind::Tutorial_Achieve},
      {"complete_roast", Kind::None},
      {"Heart", Kind::None},
  };
  for (const Case& c : cases) EXPECT_EQ(MailCommand::Match(c.name), c.kind) << c.name;
}

TEST_F(MailboxTest, StoryAndChatWordsNameTheCustomerAfterTheirPrefixAndQuestWordsTheirFeatures) {
  // Returns what follows the prefix, or nothing when no name follows or the prefix is not at the
  // start.
  EXPECT_EQ(MailCommand::Customer("Story_customer6"), "customer6");
  EXPECT_EQ(MailCommand::Customer("Chat_hana"), "hana");
  EXPECT_EQ(MailCommand::Customer("Story_"), std::nullopt);
  EXPECT_EQ(MailCommand::Customer("XStory_a"), std::nullopt);
  using game::QuestOpen;
  // Feature words are found wherever they stand, with or without separators, and come back in a
  // fixed order: Roasting is written first here, yet HARVEST leads the result.
  EXPECT_EQ(MailCommand::QuestFeatures("Quest_Roasting_Harvest"), (std::vector<QuestOpen>{QuestOpen::HARVEST, QuestOpen::ROASTING}));
  EXPECT_EQ(MailCommand::QuestFeatures("QuestDollDecoSShop"), (std::vector<QuestOpen>{QuestOpen::SPECIAL_SHOP, QuestOpen::DOLL_DECO}));
  EXPECT_TRUE(MailCommand::QuestFeatures("Quest").empty());
}

TEST_F(MailboxTest, BookWordsAddAndRemoveTheirTargetByCodeOrName) {
  // Both targets have to be in the catalogue first, because a code or name not found there gives
  // no target.
  Item(991234, "Test_BookTea");
  Item(991235, "Test_BookDoll");
  game::SaveManager* save = game::SaveManager::instance();
  MailCommand::Run("NoteTea/991234", 0);
  EXPECT_TRUE(save->Book_Contain("Tea", 991234));
  // Added twice and removed once: the tea must be gone, so a repeated add may not leave a second
  // entry behind.
  MailCommand::Run("NoteTea/991234", 0);
  MailCommand::Run("Remove_NoteTea/991234", 0);
  EXPECT_FALSE(save->Book_Contain("Tea", 991234));
  // Given by name but stored under the item's code, the same form a target given by number takes.
  MailCommand::Run("NoteDoll/Test_BookDoll", 0);
  EXPECT_TRUE(save->Book_Contain("Doll", 991235));
  // Targets the catalogue lacks change nothing.
  EXPECT_EQ(MailCommand::BookTarget("NoteTea/999999999"), std::nullopt);
  EXPECT_EQ(MailCommand::BookTarget("NoteDoll/No_Such_Item"), std::nullopt);
}

TEST_F(MailboxTest, AGiftMailIsNewOnlyOnTheFirstStartThatDeliversIt) {
  UI_Post* first = Mailbox();
  // The seen list is empty, so the mail is new, and its id is written to the save at once, not
  // when the mail is opened.
  first->Add_Mail("g1", "t", "b", "", "letter", std::vector<std::string>{"Heart"}, std::vector<int>{1}, std::nullopt);
  ASSERT_EQ(first->m_mailInfoList.size(), 1u);
  EXPECT_TRUE(first->m_mailInfoList[0].m_isNew);
  EXPECT_EQ(General(UI_Post::kSeenKey), "g1");

  // The next start reads the seen list before the box is delivered again.
  UI_Post* second = Mailbox();
  second->Add_Mail("g1", "t", "b", "", "letter", std::nullopt, std::nullopt, std::nullopt);
  second->Add_Mail("g2", "t", "b", "", "pack_x", std::nullopt, std::nullopt, std::nullopt);
  // The second mailbox read "g1" when it was created, so g1 is old and only g2 is new.
  EXPECT_FALSE(second->m_mailInfoList[0].m_isNew);
  EXPECT_TRUE(second->m_mailInfoList[1].m_isNew);
  // The word "pack_x" is enough for the pack type; it need not be exactly "pack".
  EXPECT_EQ(second->m_mailInfoList[1].m_type, UI_Post::TYPE::pack);
  EXPECT_EQ(General(UI_Post::kSeenKey), "g1/g2");
  // Removing a mail also takes its id off the seen list, which would otherwise keep the ids of
  // mails that are gone.
  second->Remove_Mail("g1");
  EXPECT_EQ(General(UI_Post::kSeenKey), "g2");
  // Empty parts are dropped, so leading, doubled and trailing slashes do not turn into ids.
  EXPECT_EQ(UI_Post::Parse_SeenList("/a//b/"), (std::vector<std::string>{"a", "b"}));
}

TEST_F(MailboxTest, ATakenLocalMailIsNotOfferedAgain) {
  UI_Post* post = Mailbox();
  // The mail's id, "LOCAL_" and its name, is also the key that marks it as taken. With this set,
  // theme1 is skipped and only theme2 is listed.
  SetGeneral("LOCAL_theme1", "True");
  post->Set_LocalMail("theme1", "t", "b", std::vector<std::string>{"Heart"}, std::vector<int>{1});
  post->Set_LocalMail("theme2", "t", "b", std::vector<std::string>{"Heart"}, std::vector<int>{1});
  ASSERT_EQ(post->m_mailInfoList.size(), 1u);
  EXPECT_EQ(post->m_mailInfoList[0].m_id, "LOCAL_theme2");
  EXPECT_FALSE(post->m_mailInfoList[0].m_expireDate.has_value());
}

TEST_F(MailboxTest, SavedKitDaysListAsTwoHeartMailsAndTakingOneKeepsTheOther) {
  // The leading slash must not produce a third mail with an empty day.
  SetGeneral(UI_Post::m_subscriptionKitCode, "/20250105/20250106");
  std::vector<UI_Post::MAILINFO> mails = UI_Post::Kit_Mails();
  ASSERT_EQ(mails.size(), 2u);
  EXPECT_EQ(mails[0].m_id, "kit_subscription_Mail_20250105");
  EXPECT_EQ(*mails[1].m_itemNames, std::vector<std::string>{"Heart"});
  EXPECT_EQ(*mails[1].m_itemCounts, std::vector<int>{2});
  // Takes out that one day and writes the rest back without the leading slash:
  // "/20250105/20250106" becomes "20250106".
  UI_Post::Take_Mail_forKit("20250105");
  EXPECT_EQ(General(UI_Post::m_subscriptionKitCode), "20250106");
}

// Width is counted in columns, and a Hangul syllable takes two. Up to 45 columns the line stays
// whole; a longer one is cut to 44 and gets dots. Thirty syllables are 60 columns, so 22 of them
// remain. A line break ends the preview without dots.
TEST_F(MailboxTest, TheRowPreviewShowsTheFirstLineCutToTheRowWidth) {
  std::string wide;
  for (int i = 0; i < 30; ++i) wide += "가";
  std::string taken;
  for (int i = 0; i < 22; ++i) taken += "가";
  struct Case {
    std::string body;
    std::string preview;
  } cases[] = {
      {std::string(45, 'a'), std::string(45, 'a')},
      {std::string(46, 'a'), std::string(44, 'a') + "..."},
      {wide, taken + "..."},
      {"first\nsecond", "first"},
  };
  for (const Case& c : cases) EXPECT_EQ(game::UI_TextMail::MakeContext(c.body), c.preview) << c.body;
  // Four narrow characters, the dot and the space among them, and one wide one: 4 + 2 = 6.
  EXPECT_EQ(game::UI_TextMail::CalculateStringLength("a. 9가"), 6);
}

TEST_F(MailboxTest, CollectAllGrantsARefusedGiftNothingAndAnAcceptedOneOnce) {
  Item(991234, "Test_BookTea");
  game::ServerManager* server = game::ServerManager::instance();
  UI_Post* post = ShownMailbox();
  server->Try_GuestLogin();
  Frames(10);
  ASSERT_TRUE(gift_test::SendItems("gift_heart", "Heart", "5"));
  // The item name is a command word here, so taking this gift writes to the book and adds no item,
  // hence the count of 0.
  ASSERT_TRUE(gift_test::SendItems("gift_book", "NoteTea/991234", "0"));
  // The gifts reach the mailbox with the next login.
  server->Try_GuestLogin();
  Frames(10);
  ASSERT_TRUE(Listed(post, "gift_heart"));
  post->Set_LocalMail("theme1", "t", "b", std::vector<std::string>{"Heart"}, std::vector<int>{1});
  UI_Post::Add_Mail_forKit(20250105);
  post->Init_Mail("all");
  // Read after all the setup, as the base for the sums below: 1 from the local mail and 2 from the
  // kit in the first round, 5 from the gift in the second, 8 in all.
  const int hearts = items_->Heart();

  // A count of -1 keeps refusing until the call with 0 further down, so both gifts are turned away
  // in this round.
  platform::BackendService::Current().FailCalls("UnlockContainerInstance", -1, 1100);
  post->OnClick_AllMailGain();
  Frames(3);
  // The local and kit mails are done; the refused gifts grant nothing and stay listed.
  EXPECT_EQ(items_->Heart(), hearts + 1 + 2);
  EXPECT_EQ(General("LOCAL_theme1"), "True");
  EXPECT_EQ(General(UI_Post::m_subscriptionKitCode), "");
  EXPECT_TRUE(Listed(post, "gift_heart"));
  EXPECT_FALSE(game::SaveManager::instance()->Book_Contain("Tea", 991234));

  platform::BackendService::Current().FailCalls("UnlockContainerInstance", 0);
  post->OnClick_AllMailGain();
  Frames(3);
  // The 3 hearts of the first round are not paid again, so a second press takes only what was
  // left.
  EXPECT_EQ(items_->Heart(), hearts + 3 + 5);
  // The command word ran as the mail's own take runs it.
  EXPECT_TRUE(game::SaveManager::instance()->Book_Contain("Tea", 991234));
  EXPECT_FALSE(Listed(post, "gift_heart"));
  EXPECT_EQ(gift_test::State("gift_heart"), "consumed");
  EXPECT_EQ(gift_test::State("gift_book"), "consumed");
  const std::vector<std::string>& toasts = popups_->m_toasts;
  // Stops the test before back() would be called on an empty list.
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(toasts.back(), popups_->GetOutputContext("toast_0184"));

  // A third press finds nothing left to take and the hearts stay at 8.
  post->OnClick_AllMailGain();
  Frames(3);
  EXPECT_EQ(items_->Heart(), hearts + 8);
}

}  // namespace
