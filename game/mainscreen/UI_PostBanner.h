// One page of the mailbox banner strip: its row's picture with the words its manifest label names; a
// tap follows the row's link (a shop item, the customers of the book, Hana's page, or a web address).
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/data/PostBannerData.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class UI_PostBanner : public engine::Component {
 public:
  // The link of the banner that announces a season: it opens the running season's pass.
  static constexpr const char* kSeasonPassLink = "SeasonPass";
  // A page under parent: the picture, tappable.
  static UI_PostBanner* Layout(engine::GameObject* parent, const std::string& name);

  // Keeps the row and shows "banner_" + its sprite name from the banner atlas at native size, with the
  // text its label names (in the player's language) over the picture's left part.
  void Init(const PostBannerData& _data);
  void OnClick_Banner();

  PostBannerData m_data;
  bool m_hasData = false;
  engine::Ref<engine::Image> m_image;
  engine::Ref<engine::Text> m_words;
};

}  // namespace game
