#pragma once
// The colours that mean something in every view of a coding.
#include <cstdint>

namespace zelmor {

using Rgb = std::uint32_t;  // 0xRRGGBB

namespace colors {
constexpr Rgb Black = 0x000000;
constexpr Rgb Blue = 0x0000FF;
constexpr Rgb Lime = 0x00FF00;
constexpr Rgb Yellow = 0xFFFF00;
constexpr Rgb OverrideRed = 0xE31A0F;  // red 227, green 26, blue 15
constexpr Rgb WindowText = 0x000000;
}  // namespace colors

}  // namespace zelmor
