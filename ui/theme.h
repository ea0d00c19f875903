#pragma once
// Colours and style that follow the desktop's palette. The model speaks of
// black for plain text and of a few colours that carry meaning (blue for a
// set bit, red for an override); on a dark palette plain text must take the
// palette's own colour and the meaningful ones must stay readable.
#include <QColor>
#include <QPalette>

namespace zelmor::ui {

// The contrast ratio of two colours, from 1 (same) to 21 (black on white).
double contrastRatio(const QColor& a, const QColor& b);

// The model's colour as shown on `background`: black means the palette's
// plain text (`paletteText`); any other colour keeps its hue and becomes
// lighter or darker only as far as it needs to read on the background.
QColor readableColor(const QColor& model, const QColor& background, const QColor& paletteText);

// `from` moved the share `t` (0 to 1) of the way to `to`.
QColor mix(const QColor& from, const QColor& to, double t);

// The least contrast a meaningful colour keeps against its background.
inline constexpr double kMinContrast = 3.0;

// Gives the application Qt's Fusion style only where neither the user
// (QT_STYLE_OVERRIDE) nor the desktop chose a style, and its fixed rows the
// point size they were laid out for.
void applyDesktopStyle();

}  // namespace zelmor::ui
