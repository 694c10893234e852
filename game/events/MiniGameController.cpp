#include "game/events/MiniGameController.h"
