// Stand-in until the store screens are built; then rewritten: a shop list.
// Until then: a shop list that filters its items.
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Recorder.h"

namespace game {

class ShopScroll : public engine::Component {
 public:
  enum class FILTER { EVERYTHING = 0, SOMETHING_HAVE = 1, SOMETHING_HAVENT = 2, SOMETHING_UNSALE = 3 };

  // Shows all items of the list, only owned ones, only ones not owned, or only those not on sale;
  // recorded (the filter's number) until the list is built.
  virtual void VisibleByFilter(FILTER filter) {
    engine::Recorder::Record("ShopScroll", "VisibleByFilter", std::to_string(static_cast<int>(filter)));
  }
};

}  // namespace game
