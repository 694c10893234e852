#include "game/doll/SignBoard.h"
