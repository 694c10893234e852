// The game's unit tests run on a back end in memory, one for each engine, unless told otherwise: none
// of them may reach the back end of the machine's player.
#include <stdlib.h>

namespace {
const int kInMemory = (setenv("TEASHOP_BACKEND", ":memory:", 0), 0);
}  // namespace
