// The profile of one customer in the book: the still figure, the name, the long description and the
// talk history, one box per story chapter and one per chat chapter.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/story/CustomerInfo.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace game {

class StoryChatBox;

class CustomerPopupUI : public engine::Component {
 public:
  // The popup (hidden) over the whole of the parent page.
  static CustomerPopupUI* Layout(engine::GameObject* parent, engine::Vector2 size);

  void DesplayCustomerInfo(const CustomerInfo& info);
  void Init_TalkHistroy(const std::string& customerName);
  void Clear_ChatBox();
  void InitChatBox(int num, StoryChatBox* chatBoxObj, const std::string& customerName, const std::string& chapterName,
                   bool isOpen, bool isDisplay);
  void InitChatBox_Chat(StoryChatBox* chatBoxObj, const std::string& customerName, const std::string& chapterName, bool isOpen,
                        bool isDisplay);

  engine::Ref<engine::Text> m_titleText;
  engine::Ref<engine::Text> m_detailText;
  engine::Ref<engine::SkeletonGraphic> m_spine;
  engine::Ref<StoryChatBox> m_chatBox;
  engine::Ref<engine::Text> m_chatRibbon;
  engine::Ref<engine::GameObject> m_chatBoxRoot_Story;
  engine::Ref<engine::GameObject> m_chatBoxRoot_Chat;
  // The scrolled content holding both sections.
  engine::Ref<engine::GameObject> m_content;
  std::vector<engine::Ref<StoryChatBox>> m_chatBoxList;
  CustomerInfo m_info;

 private:
  StoryChatBox* CloneBox(StoryChatBox* chatBoxObj, engine::GameObject* root);
  // Stacks the boxes of both sections and the heading top-down, and sizes the scrolled content.
  void Arrange();
};

}  // namespace game
