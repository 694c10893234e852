#include "game/core/GameConstant.h"
