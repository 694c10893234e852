/*
 * Hands out three build-time strings as references to function-local statics, each built on its
 * accessor's first call, so callers share one copy; a missing definition stops the build at the
 * check below.
 */
#include "game/core/PassPhrases.h"

#if !defined(TEASHOP_TABLE_PASSPHRASE) || !defined(TEASHOP_SAVE_PASSPHRASE) || !defined(TEASHOP_SERVER_ID_PASSPHRASE)
#error "the pass phrases come from config/settings.cmake through TEASHOP_SECRET_DEFINES"
#endif

namespace game {

const std::string& PassPhrases::Table() {
  static const std::string phrase = TEASHOP_TABLE_PASSPHRASE;
  return phrase;
}
const std::string& PassPhrases::Save() {
  static const std::string phrase = TEASHOP_SAVE_PASSPHRASE;
  return phrase;
}
const std::string& PassPhrases::ServerId() {
  static const std::string phrase = TEASHOP_SERVER_ID_PASSPHRASE;
  return phrase;
}

}  // namespace game
