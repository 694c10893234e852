// The story manager: which story and chat chapters of each story customer are open, saved as one bit
// mask per customer and list, the unlock rules read from the story and chat tables and the hall's
// serving records, the ending once every chapter is open, and the entry to the talk-scene player.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Singleton.h"
#include "game/data/OrderedDict.h"

namespace engine {
class GameObject;
}

namespace game {

class StoryScene;

class StoryManager : public Singleton<StoryManager> {
 public:
  static constexpr const char* kTypeName = "StoryManager";

  // Customer (lower case) to chapter to its open flag, chapters in table order.
  using OpenFlags = OrderedDict<OrderedDict<bool>>;

  // The tracked customers in their fixed order; the ordinary ones are these without "hana".
  static const std::vector<std::string>& TrackedCustomers();

  // Builds the talk-scene layer (hidden) under the canvas and hands it to the manager.
  static StoryManager* Layout(engine::GameObject* canvas);

  // Restores the open chapters from the saved masks (rebuilding a missing mask from the rules).
  void Awake() override;

  // ---- open chapters ----
  bool IsOpen(const std::string& customer, const std::string& chapter) const;
  bool IsOpen_Chat(const std::string& customer, const std::string& chapter) const;
  // Closed now and could be opened now; opens nothing.
  bool IsOpen_Chapter(const std::string& customer, const std::string& chapter);
  bool IsOpen_ChatChapter(const std::string& customer, const std::string& chapter);
  // The customer's first closed story chapter, opened and saved when its requirements are met (its
  // serving records are then emptied); empty otherwise. With none closed, the ending check runs.
  std::string Open_Chapter(const std::string& customer);
  // The first closed chat chapter whose requirements are met, opened and saved; empty when none.
  std::string Open_ChatChapter(const std::string& customer);
  // A gift's chapter number: 0 or more opens it, -n closes chapter n-1; the lower-case tracked
  // name only, a number past the chapters does nothing.
  void Restore_Story(const std::string& customer, int number);
  void Restore_Chat(const std::string& customer, int number);
  // Open story chapters in percent of the customer's chapters, truncated; 0 for an untracked name.
  int Get_CustomerStoryPercent(const std::string& customer);
  // Open and not yet watched from its story widget.
  bool CanDisplayStory(const std::string& customer, const std::string& chapter) const;
  // The ending cut-scene, once, when every story chapter of every listed customer is open.
  void Open_AllStory();
  // Opens in memory every chapter whose requirements hold now (start-up rebuild).
  void Set_OpenChapter(const std::string& customer);
  void Set_OpenChapter_Chat(const std::string& customer);
  bool Check_CanOpen_item(const std::string& customer, const std::string& chapter,
                          const std::vector<std::string>& requireRecord, const std::vector<std::string>& presentRecord);
  bool Check_CanOpen_item_Chat(const std::string& customer, const std::string& chapter,
                               const std::vector<std::string>& requireRecord,
                               const std::vector<std::string>& presentRecord);
  bool Check_CanOpen_story(const std::string& customer, const std::string& chapter);
  bool Check_CanOpen_chat(const std::string& customer, const std::string& chapter);
  // Sets the chapter's bit in the customer's story (chat) mask.
  void Save_Chatper(const std::string& customer, int number);
  void Save_ChatChatper(const std::string& customer, int number);
  void Clear_CustomerData(const std::string& customer);

  // ---- start-up ----
  void Init_Data();
  void Set_Dict(const std::string& customer);
  void Set_StoryData(const std::string& customer);
  void Set_ChatData(const std::string& customer);
  void Set_OpenChats();
  // Hana's counters, kept by HanaStory: built at start-up between the chat masks and Hana's own
  // mask; 1 added to a counter of a chapter (recorded too), which reopens the chapters that hold it;
  // whether a chapter's thresholds are met; a counter's value (0 for one not held).
  void Init_HanaData();
  void Set_HanaData(const std::string& chapter, const std::string& kind);
  bool CanOpen_Hana(const std::string& chapter) const;
  int Get_CurrentCount_Hana(const std::string& chapter, const std::string& counter) const;

  // ---- talk scenes (played by StoryScene) ----
  // Plays the chapter: Hana's as a cut-scene, any other as a talk scene in the first hall.
  void Play_Story(const std::string& customer, const std::string& chapter, bool isHall, bool isChat);
  bool IsStory() const { return m_isStory; }
  // A story actor's animation changed: a drinking one hides the item on the table, another shows it again.
  void Set_TableItem(const std::string& animation, const std::string& item);
  void OnClick_Go();
  void OnClick_Mini();
  void End_StoryMode();
  StoryScene* Scene() const { return m_scene.get(); }

  OpenFlags m_StoryOpen;
  OpenFlags m_ChatOpen;
  // True while a talk scene plays.
  bool m_isStory = false;
  engine::Ref<StoryScene> m_scene;

 private:
  // The served and presented records against the chapter's RequireItem and RequirePresent lists.
  bool RecordsMet(bool chat, const std::string& customer, const std::string& chapter,
                  const std::vector<std::string>& requireRecord, const std::vector<std::string>& presentRecord);
  bool Tracked(const std::string& customer) const;
  // Listed by the customer table and not "hana": the customers whose chapters open by serving.
  bool Openable(const std::string& customer);
  // The chapter's flag; null when the customer or chapter is not tracked.
  bool* Flag(OpenFlags& flags, const std::string& customer, const std::string& chapter);
  void Restore(bool chat, const std::string& customer, int number);
  void Restore_Mask(bool chat, const std::string& customer);
  bool m_initialized = false;
};

}  // namespace game
