// A how-to page: a picture explaining a feature with its texts laid over it, each text placed,
// sized, aligned and styled by a row of the how-to text table of the player's language.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/LanguageManager.h"
#include "game/data/HowToData.h"
#include "game/data/OrderedDict.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class PopupHowto : public engine::Component {
 public:
  // The page under parent, named "HowTo", hidden.
  static PopupHowto* Layout(engine::GameObject* parent);

  void Awake() override;

  void Init_Howto(const std::string& code);
  void GetHowtoDataFromJson(LanguageManager::Language language);
  void Clear_Howto();
  void Set_Image(const std::string& code);
  void Set_Howto(const HowToData& data);

  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_text_normal;
  engine::Ref<engine::Text> m_text_white;
  engine::Ref<engine::Text> m_text_red;
  engine::Ref<engine::GameObject> m_textRoot;
  std::vector<engine::Ref<engine::GameObject>> m_textObjs;
  // Page code to the page's rows by Code, in table order.
  std::map<std::string, OrderedDict<HowToData>> m_howtoDataDict;
};

}  // namespace game
