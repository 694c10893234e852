// Hana's ten chapters: the counters of the player's progress across the game that open them, their
// saving and start-up restore, and the story widget asked for when a chapter becomes playable.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "game/core/Singleton.h"

namespace game {

class HanaStory : public Singleton<HanaStory> {
 public:
  static constexpr const char* kTypeName = "HanaStory";
  static constexpr int kChapterCount = 10;

  // "HanaStory_<n>_title" for n from 1.
  static std::string Chapter(int n);
  // The cut-scene a chapter plays: its name before the second "_" ("HanaStory_3_title" plays
  // "HanaStory_3"); empty for an empty name.
  static std::string CutSceneCode(const std::string& chapter);

  // Adds 1 to a counter the chapter holds, saves it where it is saved, copies it to the other chapters
  // that hold it and recomputes their open flags. Nothing for a chapter or counter not held.
  void Set_HanaData(const std::string& chapter, const std::string& counter);
  // Every threshold of the chapter met; false for a chapter that is not Hana's.
  bool CanOpen_Hana(const std::string& chapter) const;
  // The counter's value; 0 for a chapter or counter not held.
  int Get_CurrentCount_Hana(const std::string& chapter, const std::string& counter) const;
  // Builds the counters (the story manager's start-up calls it): chapter counters from the open talk
  // chapters of the human customers, the others from the save (the custom doll notes at the first start).
  void Init_HanaData();
  // A talk scene finished in the hall: a human customer's "Chapter3" .. "Chapter10" raises the Hana
  // chapter counter it stands for, and that chapter's widget comes when it can be played.
  void Count_TalkChapter(const std::string& customer, const std::string& talkChapter);
  // The widget for each of these chapters that is open and not yet watched.
  static void Offer_Widgets(const std::vector<std::string>& chapters);

  // Chapter to (counter to value); only Hana's ten chapters have an entry.
  std::map<std::string, std::map<std::string, int>> m_hanaStoryInfo;

 private:
  // The open flag follows the counters; a chapter open already (its saved bit) stays open.
  void Recompute(const std::string& chapter);
  // Sets the counter in every chapter that holds it (those of the list) and recomputes them.
  void Spread(const std::string& counter, int value, const std::vector<int>& chapters);
};

}  // namespace game
