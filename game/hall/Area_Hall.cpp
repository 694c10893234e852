#include "game/hall/Area_Hall.h"
