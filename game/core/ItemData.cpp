#include "game/core/ItemData.h"
