#include "game/widgets/WaitingEffect.h"
