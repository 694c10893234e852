#include "game/mainscreen/UI_Main.h"
