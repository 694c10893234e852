// Bytes as a save file: the cipher, the JSON reader and every save record reader must turn any of
// them into a document or a clear refusal, never a crash. The bytes are tried as a sealed file and
// as a plain document, so real files of either kind seed it as they are.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/JsonNode.h"
#include "game/core/MiniQuestSaveInfo.h"
#include "game/core/PassPhrases.h"
#include "game/core/QuestSaveInfo.h"
#include "game/core/SaveCustomerInfo.h"
#include "game/core/SaveDollInfo.h"
#include "game/core/SaveHarvestInfo.h"
#include "game/core/SaveInteriorInfo.h"
#include "game/core/SaveInventoryInfo.h"
#include "game/core/SaveItemInfo.h"
#include "game/core/SaveKichenDisplayInfo.h"
#include "game/core/SaveKichenManufactoryInfo.h"
#include "game/core/TextCipher.h"

namespace {

// Each record reader over every member, as the save store hands them out.
void ReadRecords(const game::JsonNode& section) {
  int position = 0;
  for (const game::JsonNode& stored : section.Children()) {
    const std::string key = section.IsObject() ? section.KeyAt(position) : std::to_string(position);
    (void)game::SaveItemInfo::FromJson(position, stored);
    (void)game::SaveInventoryInfo::FromJson(position, stored);
    (void)game::SaveKichenDisplayInfo::FromJson(position, stored);
    (void)game::SaveKichenManufactoryInfo::FromJson(stored);
    (void)game::SaveCustomerInfo::FromJson(position, stored);
    (void)game::SaveInteriorInfo::FromJson(stored);
    (void)game::SaveHarvestInfo::FromJson(stored);
    (void)game::SaveDollInfo::FromJson(key, stored);
    (void)game::QuestSaveInfo::FromJson(stored);
    (void)game::MiniQuestSaveInfo::FromJson(key, stored);
    ++position;
  }
}

void ReadDocument(std::string_view plain) {
  std::string why;
  const game::JsonNode doc = game::JsonNode::ParseStrict(plain, why);
  if (doc.IsNone()) return;
  ReadRecords(doc);
  for (const game::JsonNode& section : doc.Children()) ReadRecords(section);
  (void)doc.ToString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> plain = game::TextCipher::Decrypt(bytes, game::PassPhrases::Save());
  if (plain) ReadDocument(*plain);
  ReadDocument(bytes);
  return 0;
}
