#pragma once
// The window's layout numbers, as it was designed at 96 dpi.
namespace zelmor::layout {

// The client width for codings of up to 30 bytes, and for longer ones,
// whose byte boxes take a second row.
constexpr int NarrowClientWidth = 710;
constexpr int WideClientWidth = 940;
// A coding text longer than this holds more than 30 bytes.
constexpr int LongestNarrowCoding = 61;
// From this outer width on, the lists stand beside their bit rows unscaled.
constexpr int WideWindow = 959;
// The outer height the window was designed at: the scale factor is the
// outer height over this.
constexpr int DesignOuterHeight = 309;

}  // namespace zelmor::layout
