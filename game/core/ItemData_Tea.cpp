#include "game/core/ItemData_Tea.h"
