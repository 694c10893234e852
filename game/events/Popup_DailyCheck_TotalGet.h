// The cycle panel of a check-in popup: a mark per collected cycle and the button that draws the
// reward of a completed cycle on the roulette.
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class DailyCheckEvent;
class Popup_DailyCheck_TotalGetSlot;

class Popup_DailyCheck_TotalGet : public engine::Component {
 public:
  static constexpr int kReelSize = 23;
  static constexpr int kReelPrize = 20;

  // A panel under parent with three marks and the draw button.
  static Popup_DailyCheck_TotalGet* Layout(engine::GameObject* parent);

  void Init_TotalGet(DailyCheckEvent* event, int collected, bool mayCollect);
  void OnClick_Get();
  // Every event day up to the last day reward was collected.
  bool CanTake();
  // The cycle draw: the prize is granted and the cycle counted before the reel turns.
  void Get_Item();
  void End_Effect(int wonCode);

  // The reel of a draw from the candidates (code, count), with the winner copied to kReelPrize.
  struct Entry {
    int code = 0;
    int count = 0;
  };
  static std::vector<Entry> Reel(const std::vector<Entry>& candidates, int (*roll)(int));

  engine::Ref<DailyCheckEvent> m_dailyCheckEvent;
  std::vector<engine::Ref<Popup_DailyCheck_TotalGetSlot>> m_slots;
  engine::Ref<engine::Text> m_text, m_getButtonText;
  engine::Ref<engine::Image> m_buttonImage, m_baseImage;
  bool m_buttonAnim = false;
};

}  // namespace game
