#include "game/store/BannerController.h"
