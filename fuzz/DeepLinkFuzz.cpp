// Bytes as a deep link address: what it asks for, or none.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/core/ProcessDeepLinkMngr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  (void)game::ProcessDeepLinkMngr::ReadLink(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
