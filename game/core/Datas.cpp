#include "game/core/Datas.h"
