#include "game/doll/UI_Spinning.h"
