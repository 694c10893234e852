// Bytes as a data table, tried sealed and plain (so real tables of either kind seed it as they
// are); every row reader then takes every row, as the loaders do.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/JsonNode.h"
#include "game/core/PassPhrases.h"
#include "game/core/TextCipher.h"
#include "game/data/AdventureData.h"
#include "game/data/AttendanceCompensationData.h"
#include "game/data/CurrencyShopData.h"
#include "game/data/CustomerInfoData.h"
#include "game/data/HowToData.h"
#include "game/data/InteriorShopData.h"
#include "game/data/ItemPopupData.h"
#include "game/data/MateriorShopData.h"
#include "game/data/PackageData.h"
#include "game/data/PostBannerData.h"
#include "game/data/RandomDolldecoData.h"
#include "game/data/RandomRewardData.h"
#include "game/data/RandomYarnbowlData.h"
#include "game/data/SeasonPassVoteData.h"
#include "game/data/SessonPassData.h"
#include "game/data/SimplePopupData.h"
#include "game/data/SpecialShopData.h"
#include "game/data/StoryCommonData.h"
#include "game/data/TableReader.h"
#include "game/data/TermsOfServiceData.h"
#include "game/data/TutorialDataData.h"
#include "game/data/preOutputData.h"
#include "game/data/questData.h"
#include "game/data/webtoonData.h"

namespace {

// Hands one row to every table's reader, whichever table it resembles, so each reader also meets
// missing and foreign columns. The results are dropped, since only getting through the calls
// matters here.
void ReadRow(const game::JsonNode& row) {
  using namespace game;
  (void)AdventureData::FromRow(row);
  (void)AttendanceCompensationData::FromRow(row);
  (void)CurrencyShopData::FromRow(row);
  (void)CustomerInfoData::FromRow(row);
  (void)HowToData::FromRow(row);
  (void)InteriorShopData::FromRow(row);
  (void)ItemPopupData::FromRow(row);
  (void)MateriorShopData::FromRow(row);
  (void)PackageData::FromRow(row);
  (void)PostBannerData::FromRow(row);
  (void)RandomDolldecoData::FromRow(row);
  (void)RandomRewardData::FromRow(row);
  (void)RandomYarnbowlData::FromRow(row);
  (void)SeasonPassVoteData::FromRow(row);
  (void)SessonPassData::FromRow(row);
  (void)SimplePopupData::FromRow(row);
  (void)SpecialShopData::FromRow(row);
  (void)StoryCommonData::FromRow(row);
  (void)TermsOfServiceData::FromRow(row);
  (void)TutorialDataData::FromRow(row);
  (void)preOutputData::FromRow(row);
  (void)questData::FromRow(row);
  (void)webtoonData::FromRow(row);
  // Goes by the columns the row really has, so text under names that no reader asks for still
  // reaches the splitter and the number reader.
  for (const std::string& column : row.Keys()) {
    const std::string text = TableReader::Text(row, column.c_str());
    (void)TableReader::Split(text);
    (void)TableReader::WholeNumber(text);
  }
}

// Parses one candidate text and feeds its rows on. It is called with decrypted text as well as
// with raw input, so it can assume nothing about the content.
void ReadTable(std::string_view plain) {
  std::string why;
  const game::JsonNode doc = game::JsonNode::ParseStrict(plain, why);
  // Rows are the members of a top-level object; a top-level array or a bare value ends here.
  if (!doc.IsObject()) return;
  // Members are not checked for being objects themselves: {"a": 1} passes the number 1 to ReadRow,
  // so the row readers must cope with values that have no columns.
  for (const game::JsonNode& row : doc.Children()) ReadRow(row);
}

}  // namespace

// The fuzzer calls this once per input and owns the bytes, which is why they are only viewed and
// nothing is kept after the return.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<std::string> plain = game::TextCipher::Decrypt(bytes, game::PassPhrases::Table());
  // Decrypt gives no value when it refuses the input, and then only the plain attempt below runs.
  if (plain) ReadTable(*plain);
  // Runs even after a successful decryption, so the parser sees the raw bytes of every input.
  ReadTable(bytes);
  return 0;
}
