#include "game/core/LogManager.h"
