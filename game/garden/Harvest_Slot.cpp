#include "game/garden/Harvest_Slot.h"
