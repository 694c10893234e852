// The six area walkthroughs as data: for each, the feature it needs, the toast when that is closed, its
// title, its lines (text code, head picture, chat box) by step, and the step that ends it.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/QuestOpen.h"

namespace game {

class HowtoScript {
 public:
  enum class AREA { TeaShop = 0, Harvest = 1, CreateDoll = 2, Adventure = 3, Spin = 4, FixDoll = 5 };
  static constexpr int kAreaCount = 6;

  struct Line {
    std::string code;
    std::string head;
    int box = 0;
  };
  struct Walk {
    // The feature the walkthrough needs; the tea shop needs none.
    std::optional<QuestOpen> feature;
    std::string closedToast;
    std::string titleCode;
    // Step N (1-based) shows lines[N - 1]; the step after the last line ends the walkthrough.
    std::vector<Line> lines;
    int LastStep() const { return static_cast<int>(lines.size()) + 1; }
  };

  static const Walk& Of(AREA area);
  // The line a step shows; none for step 0 (the title) and for the last step.
  static const Line* LineAt(AREA area, int step);
  // The highest chat box number any of the walkthrough's lines names.
  static int MaxBox(AREA area);
};

}  // namespace game
