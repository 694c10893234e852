#include "game/widgets/GettingButton.h"
