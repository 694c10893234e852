#include "game/core/PassPhrases.h"

#if !defined(TEASHOP_TABLE_PASSPHRASE) || !defined(TEASHOP_SAVE_PASSPHRASE) || !defined(TEASHOP_SERVER_ID_PASSPHRASE)
#error "the pass phrases come from config/settings.cmake through TEASHOP_SECRET_DEFINES"
#endif

namespace game {

std::string PassPhrases::Table() { return TEASHOP_TABLE_PASSPHRASE; }
std::string PassPhrases::Save() { return TEASHOP_SAVE_PASSPHRASE; }
std::string PassPhrases::ServerId() { return TEASHOP_SERVER_ID_PASSPHRASE; }

}  // namespace game
