// Bytes as a daytime server's reply: a time or none.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/core/TimeManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)game::TimeManager::ParseDaytimeReply(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
