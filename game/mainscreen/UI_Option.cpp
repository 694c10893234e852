#include "game/mainscreen/UI_Option.h"
