// The screen layer the tutorials talk through: the title card, numbered chat lines, the two side
// characters, stacked speech bubbles, one group of guide objects per tutorial, and the continue and skip buttons.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

class Tuto_HallCustomer;
class Tutorial_Chat;
class Tutorial_Objects;
class Tutorial_Title;

class Tutorial_UI : public engine::Component {
 public:
  using Click_Func = std::function<void()>;
  static constexpr int kGroupCount = 13;
  static constexpr int kObjectsPerGroup = 13;
  static constexpr int kChatLines = 3;
  static constexpr int kSortingOrder = 34;
  // The hand follows the numbered objects in each group.
  static constexpr int kHandIndex = kObjectsPerGroup;

  // Builds the overlay under parent, hidden parts included, and hands it to the tutorial manager.
  static Tutorial_UI* Layout(engine::GameObject* parent);

  // The title card: shows context; a tap hides it and runs func.
  void Set_Title(const std::string& context, Click_Func func);
  void Hide_Title();
  void OnClick_Title();
  // Chat line place (1-based) with a head image; the other lines are cleared first.
  void Init_Chat(int place, const std::string& imageName, const std::string& context, const std::string& delay);
  // Every chat line; without isAllClear a line with a delay stays once.
  void Clear_Chat_head(bool isAllClear);
  // A speaker on the left or right and, when context is not empty, a bubble.
  void Init_Character(const std::string& place, const std::string& character, const std::string& animation,
                      const std::string& context);
  void Init_Character_forQuestMan(const std::string& context);
  // The wool-catching tutorial's ghost shown, playing a move on its first track.
  void Ghost_Show(const std::string& animation, bool loop);
  // Shows the left or right speaker as the figure of a customer kind ("Hana", "TutoMan", "QuestMan"),
  // idling after the move when one is given.
  void Show_Character(bool left, const std::string& kind, const std::string& animation);
  void Hide_Characters();
  // Adds a bubble at height y and restacks the older ones above it.
  void InitChatBox(const std::string& text, bool isLeft, float y);
  void ResetChatboxPosition();
  void Clear_Chat();
  // Hides every guide group that exists.
  void Clear_Objects();
  void Show_Group(int group);
  // Hides the group's objects, its hand and the guide area.
  void Clear_Group(int group);
  void TurnOn_Objs(int group, int index);
  // Turns on the object offset from a screen point and keeps the point as what the player is to tap.
  void TurnOn_Objs(int group, int index, engine::Vector3 target, engine::Vector3 offset);
  // Turns on the object round a live target object and keeps it there.
  void Point_At(int group, int index, engine::GameObject* target);
  // Turns on the object round whatever find answers, followed frame by frame (a ring with nothing to
  // ring stays unseen).
  void Point_At(int group, int index, std::function<engine::GameObject*()> find);
  void Update() override;
  // Moves a shown object to a screen point without making it a target.
  void Place_Obj(int group, int index, engine::Vector3 point);
  // Shows the group's hand gliding from one screen point to another.
  void Move_Hand(int group, engine::Vector3 from, engine::Vector3 to);
  void Show_GuideArea();
  // The point the newest shown pointer aims at, and the path of a shown hand: what a player following
  // the guides taps or drags.
  std::optional<engine::Vector3> GuideTarget() const;
  bool HandPath(engine::Vector3& from, engine::Vector3& to) const;
  void Destroy_Group(int group);
  bool Has_Group(int group) const;
  bool Is_Shown(int group, int index) const;
  // The group's own guide object list (none for a group the overlay lacks).
  Tutorial_Objects* Group(int group) const;
  static void Show_Ring(engine::GameObject* obj, bool on);
  void Show_Buttons(bool showContinue, bool showSkip);
  // A cut-scene over the tutorial carries its own skip: the tutorial's waits hidden until it ends.
  void Hold_Skip(bool held);
  // Whether a shown continue or skip button lies under the screen point: the wheel and the pots,
  // which read the finger themselves, leave such a tap to it.
  bool Takes_Pointer(engine::Vector2 point) const;
  engine::GameObject* m_questMan_object() const;
  // The running step opened the book itself (the first play's lesson on it): the book is then the step's
  // own stage, and its pointers stay where they are laid.
  void Book_Step(bool on) { m_bookStep = on; }
  // Whether the pointers and hands are put away under a screen the player opened over their targets.
  bool Guides_Covered() const { return m_covered; }

  engine::Ref<Tutorial_Title> m_title;
  std::vector<engine::Ref<Tutorial_Chat>> m_chat;
  // The guide groups' objects, each carrying its Tutorial_Objects.
  std::vector<engine::Ref<engine::GameObject>> m_tutoObjects;
  engine::Ref<engine::GameObject> m_guideArea;
  engine::Ref<engine::GameObject> m_character_L;
  engine::Ref<engine::GameObject> m_character_R;
  engine::Ref<engine::Text> m_characterText_L;
  engine::Ref<engine::Text> m_characterText_R;
  engine::Ref<engine::SkeletonGraphic> m_figure_L;
  engine::Ref<engine::SkeletonGraphic> m_figure_R;
  std::vector<engine::Ref<engine::GameObject>> m_chatBoxList;
  engine::Ref<Tuto_HallCustomer> m_questMan;
  engine::Ref<engine::GameObject> m_button;
  engine::Ref<engine::GameObject> m_skipButton;
  bool m_skipWanted = false;
  bool m_skipHeld = false;
  struct Pointed {
    int group;
    int index;
    engine::Vector3 target;
    // A pointer laid round an object keeps to it while it moves (menus slide open, the view glides).
    engine::Ref<engine::GameObject> object;
    std::function<engine::GameObject*()> find;
  };
  // Pointers turned on at a target, newest last.
  std::vector<Pointed> m_pointed;
  float m_termY = 200.0f;
  float m_leftOffset = -118.0f;
  float m_rightOffset = -115.0f;

 private:
  // Keeps the overlay clear of the screens a player opens over a step: the book puts the pointers and
  // hands away (what they point at lies under it) and lifts the continue button off its info panel; the
  // open top menu moves the lines below its entries, which a step may be talking about.
  void Keep_Clear();
  void Cover_Guides(bool covered);
  // Sets a guide group (or, for -1, the guide area) shown or hidden; while the guides are put away the
  // wish is kept for when they come back.
  void Show_Guide(int group, bool on);
  bool m_bookStep = false;
  bool m_covered = false;
  // While the guides are put away: which groups, then the guide area, are to show when they come back.
  std::vector<bool> m_shownUnderCover;
  // Where the continue button and the lines stand when nothing moves them.
  engine::Vector2 m_buttonHome{};
  std::vector<engine::Vector2> m_chatHome;
};

}  // namespace game
