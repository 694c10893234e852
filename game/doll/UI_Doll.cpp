#include "game/doll/UI_Doll.h"
