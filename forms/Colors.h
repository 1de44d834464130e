#pragma once

namespace forms {

// Colours are numbers with red in the low byte: 255 red, 65280 green, 16711680 blue.
inline constexpr int kBlack = 0;
inline constexpr int kRed = 255;
inline constexpr int kGreen = 65280;
inline constexpr int kBlue = 16711680;
inline constexpr int kWhite = 16777215;

} // namespace forms
