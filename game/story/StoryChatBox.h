// One box of a customer's talk history in the book: an open chapter's name (a tap replays it), the next
// chapter's requirements with the progress made, or "???" for a chapter further on.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/data/OrderedDict.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class StoryChatBox : public engine::Cloneable<StoryChatBox> {
 public:
  using RequireInfo = OrderedDict<std::vector<std::string>>;

  static constexpr float kWidth = 660.0f;

  // The box template (hidden) under the parent: the box picture, its "Chattail", the text and the
  // chapter label.
  static StoryChatBox* Layout(engine::GameObject* parent, const std::string& name);
  void RemapReferences(const engine::CloneMap& map) override;
  void Awake() override;

  // A story chapter numbered num (no label below 1) / a chat chapter.
  void Init(int num, const std::string& customerName, const std::string& chapterName, bool isOpen, bool isDisplay);
  void Init_Chat(const std::string& customerName, const std::string& chapterName, bool isOpen, bool isDisplay);
  void Set_Box(const std::string& strChat, bool isOpen, const std::string& requireKey, const std::string& presentKey,
               bool displayInfo);
  void Set_Box_forHana(const std::string& chapter, const std::string& strChat, bool isOpen, bool displayInfo);
  void Calculate_ChatBox(const std::string& strTmp, const std::string& strChat);
  void OnClick();
  // The bubble's height as it was last sized.
  float Height() const;
  // A width estimate in character units outside markup tags; the sizing does not use it.
  int CalculateStringLength(const std::string& str) const;

  // The progress of one requirement over the saved entries "name,count".
  static std::string Get_Count_Text(const std::vector<std::string>& itemArr, const std::string& itemName);
  // The requirement lines of an ordinary customer's chapter, its progress read from the save.
  static std::string RequireText(const std::string& customer, const RequireInfo& info, const std::string& requireKey,
                                 const std::string& presentKey);
  // The requirement lines of a Hana chapter with her counters.
  static std::string HanaRequireText(const std::string& chapter, const RequireInfo& info);
  // The number a chapter key ends in ("Chapter3" gives "3"), so no key is shown; the key itself when
  // it ends in none.
  static std::string ChapterNumber(const std::string& chapter);

  std::string m_customerName;
  std::string m_chapterName;
  bool m_isOpen = false;
  bool m_isDisplay = false;
  bool m_alreadyOpen = false;
  bool m_isChat = false;
  float m_fontSize = 34.0f;
  RequireInfo m_requireInfo;
  engine::Ref<engine::Text> m_contextText;
  engine::Ref<engine::Text> m_chapterText;
  engine::Ref<engine::Image> m_box;
  engine::Ref<engine::Image> m_tail;

 private:
  void Set_Look(const std::string& text, bool sized, bool closed);
};

}  // namespace game
