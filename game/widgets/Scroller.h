// A carousel row: a fixed number of copies of one item view in a row centred on a marker; when a
// scroll has stopped, the copies rotate so the one the scrollbar points at stands in the middle.
#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class RectTransform;
class Scrollbar;
}  // namespace engine

namespace game {

class Scroller : public engine::Cloneable<Scroller> {
 public:
  // A carousel under parent: children "Row" (holds the copies), "Scrollbar" (bound to
  // On_Scrolling) and "Middle" (the marker); the item view goes under the carousel, hidden. Pass
  // count and width to change the defaults (20 copies, 180 apart).
  static Scroller* Layout(engine::GameObject* parent, const std::string& name, engine::GameObject* itemOrigin,
                          int count = 20, float width = 180.0f);

  void RemapReferences(const engine::CloneMap& map) override;
  // Makes the copies and lays them out.
  void Awake() override;
  // Sizes the row to its copies and puts it on the marker.
  void Start() override;
  // Settles the row once the scroll events have stopped.
  void Update() override;

  // The scrollbar's value-changed handler.
  void On_Scrolling(float value);
  // Settles the row on the index the scrollbar points at.
  void SettingPosition();
  // Rotates the copies so that index _iIndex moves to the middle, then lays the row out again.
  void Set_ItemIndex(int _iIndex);

  engine::Ref<engine::GameObject> m_itemOrigin;
  std::vector<engine::Ref<engine::GameObject>> m_objectList;
  int m_iCount = 20;
  engine::Ref<engine::GameObject> m_parent;
  bool m_isScroll = false;
  bool m_isRealScroll = false;
  float m_fWidth = 180.0f;
  engine::RectTransform* m_rectParent = nullptr;
  engine::Ref<engine::Scrollbar> m_scroll;
  engine::Ref<engine::GameObject> m_middlePos;
  int m_iMiddleIndex = 0;
  int m_iSelectIndex = 0;

 private:
  void LayOut();
  void PlaceRow(float width);
};

}  // namespace game
