// One row of the reward popup's item list: an item code and the count shown beside it.
#pragma once
#include <cstdint>

namespace game {

struct NoticeItemInfo {
  int32_t m_itemCode = 0;
  int32_t m_itemCount = 0;
};

}  // namespace game
