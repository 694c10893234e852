#include "game/kitchen/UI_Kitchen.h"
