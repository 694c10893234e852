// teashop: the game in a window, or headless for a number of frames or a scenario script.
#include "app/teashop/GameScenes.h"
#include "app/teashop/TeashopMain.h"

int main(int argc, char** argv) { return TeashopMain(argc, argv, game::RegisterScenes); }
