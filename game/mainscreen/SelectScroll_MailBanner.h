// The mailbox's banner strip: one page per row of the mailbox banner table, paged sideways by a
// swipe or the arrows.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"
#include "game/data/OrderedDict.h"
#include "game/data/PostBannerData.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class UI_PostBanner;

class SelectScroll_MailBanner : public engine::Component,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
 public:
  static constexpr const char* kTable = "JsonPostBanner.json";

  // The strip under parent: a masked "Viewport" with the page row "Root" and the arrows "BtnL" and
  // "BtnR".
  static SelectScroll_MailBanner* Layout(engine::GameObject* parent, engine::Vector2 size);

  void Awake() override;
  // Reads the banner table; an unreadable table changes nothing. The first of two rows with one
  // sprite name wins.
  void Load_JsonData();
  // Replaces the pages by one page per row, on the first page.
  void Init();
  void Initialize(const OrderedDict<PostBannerData>& _listInitiate);
  void Init_Banners(const PostBannerData& _data);
  // Glides the row to the current page.
  void Update() override;

  void OnClick_GotoRight();
  void OnClick_GotoLeft();
  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  OrderedDict<PostBannerData> m_bannerData;
  bool m_hasData = false;
  engine::Ref<engine::GameObject> m_root;
  std::vector<engine::Ref<UI_PostBanner>> m_itemObjectList;
  int m_currentIndex = 0;
  bool m_isCalculate = false;
  bool m_isButtonClick = false;
  float m_pageWidth = 960.0f;

 private:
  float m_dragStartX = 0.0f;
};

}  // namespace game
