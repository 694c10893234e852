#include "game/season/SeasonPassManager.h"
