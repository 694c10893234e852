// The game's shared constants: the reference screen, item picture sizes and the colour palette.
#pragma once
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace game {

// Holds only static members, so nothing needs an instance. Colour channels run from 0 to 1, with
// alpha last: 0.196 is about 50 on a 0 to 255 scale.
class Constant {
 public:
  static constexpr int g_iStandardScreenX = 1080;
  static constexpr int g_iStandardScreenY = 1920;
  // One hundredth of the standard width, 1080 / 100, and the next one is 1920 / 100. They are
  // written out by hand, so a change to the standard screen must be repeated here.
  static constexpr float fScreenFactorX = 10.8f;
  static constexpr float fScreenFactorY = 19.2f;
  static constexpr float g_fItem_UI_SizeX = 200.0f;
  static constexpr float g_fItem_UI_SizeY = 256.0f;
  static constexpr float g_fItem_Tea_SizeX = 200.0f;
  static constexpr float g_fItem_Tea_SizeY = 200.0f;
  static inline const std::string g_seasonpass = "seasonpass";
  // Three days in seconds: 3 * 24 * 60 * 60 = 259200.
  static constexpr float g_threeDays = 259200.0f;

  static constexpr engine::Color g_colBalck{0.196f, 0.25f, 0.231f, 1.0f};
  static constexpr engine::Color g_colDarkRed{0.788f, 0.298f, 0.176f, 1.0f};
  static constexpr engine::Color g_colMain{0.31f, 0.475f, 0.416f, 1.0f};
  // A warm tint and not pure white; g_colRealWhite is closer but also tinted. Full white is in
  // g_colConfirm.
  static constexpr engine::Color g_colWhite{1.0f, 0.941f, 0.906f, 1.0f};
  static constexpr engine::Color g_colRed{0.976f, 0.5f, 0.384f, 1.0f};
  static constexpr engine::Color g_colGrey{0.619f, 0.662f, 0.647f, 1.0f};
  static constexpr engine::Color g_colLightGrey{0.849f, 0.837f, 0.805f, 1.0f};
  static constexpr engine::Color g_colDarkMain{0.263f, 0.384f, 0.341f, 1.0f};
  static constexpr engine::Color g_colRealWhite{1.0f, 0.984f, 0.973f, 1.0f};
  static constexpr engine::Color g_colGreen{0.477f, 0.62f, 0.455f, 1.0f};
  static constexpr engine::Color g_colGold{0.894f, 0.749f, 0.118f, 1.0f};
  static constexpr engine::Color g_colYellow{1.0f, 0.808f, 0.286f, 1.0f};
  static constexpr engine::Color g_gaugeGreen{0.662f, 0.98f, 0.356f, 1.0f};
  static constexpr engine::Color g_colPinkGrey{0.807f, 0.713f, 0.678f, 1.0f};
  static constexpr engine::Color g_colNormalGreen{0.525f, 0.788f, 0.156f, 1.0f};
  static constexpr engine::Color G_colDarkPurple{0.427f, 0.309f, 0.466f, 1.0f};
  // Full white at half alpha; g_colConfirm is the same colour at full alpha.
  static constexpr engine::Color g_colMoveable{1.0f, 1.0f, 1.0f, 0.5f};
  static constexpr engine::Color g_colConfirm{1.0f, 1.0f, 1.0f, 1.0f};
  // Takes its channels from g_colRed, so it follows any change there and must stay declared below
  // it. Only the alpha is its own: 0.5 here, 0.7 in the next one.
  static constexpr engine::Color g_colCantMove{g_colRed.r, g_colRed.g, g_colRed.b, 0.5f};
  static constexpr engine::Color g_colCantMoveConst{g_colRed.r, g_colRed.g, g_colRed.b, 0.7f};

  // "#" + text read as an HTML colour (RRGGBB or RRGGBBAA, either case); all zeros when it does not parse.
  static engine::Color Convert_HexToColor(std::string_view text);
};

}  // namespace game
