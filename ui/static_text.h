#pragma once
// A text laid out once for a font, to be drawn again and again without being
// shaped again: the overview's cells and the coding map keep theirs.
#include <QFont>
#include <QStaticText>
#include <QTransform>

namespace zelmor::ui {

inline QStaticText laidOutText(const QString& text, const QFont& font) {
    QStaticText laid(text);
    laid.setTextFormat(Qt::PlainText);
    laid.setPerformanceHint(QStaticText::AggressiveCaching);
    laid.prepare(QTransform(), font);
    return laid;
}

}  // namespace zelmor::ui
