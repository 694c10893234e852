#include "game/core/ItemData_Doll.h"
