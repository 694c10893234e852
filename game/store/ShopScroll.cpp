#include "game/store/ShopScroll.h"
