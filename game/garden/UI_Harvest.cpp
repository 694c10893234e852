#include "game/garden/UI_Harvest.h"
