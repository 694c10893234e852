// Bytes as a scenario script: the parser answers lines or a script failure, nothing else.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/script/ScriptFailure.h"
#include "engine/script/ScriptParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    (void)engine::ScriptParser::Parse(text, "fuzz.txt");
  } catch (const engine::ScriptFailure&) {
    // A refusal is the parser's answer to a bad script.
  }
  return 0;
}
