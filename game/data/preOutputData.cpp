#include "game/data/preOutputData.h"
