#include "game/tutorial/Tutorial.h"
