#include "game/kitchen/UI_Roasting.h"
