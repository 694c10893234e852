#include "game/story/UI_Book.h"
