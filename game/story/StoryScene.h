// The talk-scene player: plays a story or chat chapter row by row in the first hall, which is emptied
// and closed meanwhile (the main screen hidden, swiping off); a tap steps to the next row, and the
// end row, or a step past the last row, gives the hall and the screen back.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "game/data/StoryCommonData.h"

namespace engine {
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

class Item_Story;

class StoryScene : public engine::Component {
 public:
  static constexpr int kSlots = 6;
  // The cat actor's skeleton (content/skeletons); its moves are named as the story rows name the cat.
  static constexpr const char* kCatSkeleton = "story_cat";

  // Builds the layer (hidden) under the canvas: title, actors, bubbles, table slots, portrait box,
  // picture popup and the tap area that steps.
  static StoryScene* Layout(engine::GameObject* canvas);

  // Plays the chapter's rows; a chapter without rows does not start.
  void Play_Story(const std::string& customer, const std::string& chapter, bool isHall, bool isChat);
  void Start_StoryMode(bool isHall);
  void Set_Scene(int number);
  void End_StoryMode();
  // The next row; past the last row the scene ends.
  void OnClick_Go();
  void OnClick_Mini();
  void Set_TableItem(const std::string& animation, const std::string& item);
  void TurnOffChatBoxes();

  void Set_Templete_Title(const std::string& text);
  void Set_Templete_TalkLeft(const std::string& speaker, const std::string& animation, const std::string& text,
                             const std::string& item);
  void Set_Templete_TalkRight(const std::string& speaker, const std::string& animation, const std::string& text,
                              const std::string& item);
  void Set_Templete_Table(const std::string& templet, const std::string& item);
  // Plays the move on the cat actor's skeleton.
  void Set_CatAnim(const std::string& animation);
  void Set_Templete_Mini(const std::string& picture);
  // The once-only reward of the chapter, keyed by customer and chapter.
  void Set_Templete_Get(const std::vector<std::string>& items);
  void Set_Templete_Sound(const std::string& sound);
  void Set_Templete_End();
  void InitChatBox(const std::string& speaker, const std::string& text, bool isLeft, engine::Vector3 position);
  void InitChatBox_X(const std::string& picture, const std::string& text);
  void ResetChatboxPosition();
  void TurnOffScripts();

  // The save key of the chapter's once-only reward.
  static std::string RewardKey(const std::string& customer, const std::string& chapter);
  // The speaker's name in the player's language.
  static std::string SpeakerName(const std::string& speaker);

  const std::vector<StoryCommonData>& Rows() const { return m_storyInfos; }
  int SceneNumber() const { return m_currentSceneNumber; }
  bool Playing() const;

  std::vector<StoryCommonData> m_storyInfos;
  std::string m_mainCharacterName;
  std::string m_chapterName;
  std::string m_customerName;
  std::string m_currentCustomerName;
  // The last animation of each standing actor, kept when a line names none.
  std::string m_prevAnim_L;
  std::string m_prevAnim_R;
  int m_currentSceneNumber = 0;
  bool m_isHall = false;
  bool m_isChat = false;
  std::array<std::string, kSlots> m_itemNames{};
  std::array<bool, kSlots> m_isReTurnOn{};
  float m_termY = 170.0f;

  engine::Ref<engine::GameObject> m_layer;
  engine::Ref<engine::GameObject> m_nextButton;
  engine::Ref<engine::GameObject> m_titleFrame;
  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::GameObject> m_bubbleRoot;
  engine::Ref<engine::GameObject> m_talkPop;
  engine::Ref<engine::Image> m_talkPopHead;
  engine::Ref<engine::Text> m_talkPopText;
  engine::Ref<engine::GameObject> m_mini;
  engine::Ref<engine::Image> m_miniHint;
  engine::Ref<engine::SkeletonGraphic> m_standingCustomer_L;
  engine::Ref<engine::SkeletonGraphic> m_standingCustomer_R;
  // The cat actor: its skeleton is a child, playing the speaker's name as a one-off move.
  engine::Ref<engine::GameObject> m_cat;
  std::array<engine::Ref<Item_Story>, kSlots> m_slots{};
  std::vector<engine::Ref<engine::GameObject>> m_chatBoxList;

 private:
  void Talk(bool left, const std::string& speaker, const std::string& animation, const std::string& text,
            const std::string& item);
  void Restore_Hall();
  void HideSlots();
  bool m_hallWasOpen = true;
};

}  // namespace game
