// Counts the components of widgets turned on or off (and canvases gone), so what is worked out from the
// widget tree can tell it still stands without walking it again.
#pragma once
#include <cstdint>

namespace engine {

class WidgetSwitches {
 public:
  static uint64_t count() { return count_; }
  static void Note() { ++count_; }

 private:
  static inline uint64_t count_ = 0;  // the main thread's, as every widget is
};

}  // namespace engine
