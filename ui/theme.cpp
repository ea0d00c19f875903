#include "ui/theme.h"

#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cmath>

namespace zelmor::ui {

namespace {

double channel(double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c) {
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// the rows and boxes sit at fixed places sized for this point size
constexpr int kPointSize = 9;

// A check box's box and tick drawn so that they read on any palette: the
// desktop's style draws them in shades of the window colour, which on a dark
// theme (GTK's Adwaita dark) leaves an unticked box unseen and a ticked one a
// faint grey, in the window and the overview's tree alike.
class ReadableChecks : public QProxyStyle {
  public:
    explicit ReadableChecks(const QString& base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorCheckBox && element != PE_IndicatorItemViewItemCheck) return;
        const QPalette& p = option->palette;
        const QColor base = p.color(QPalette::Base);
        const QColor text = p.color(QPalette::Text);
        // only on a dark base: on a light one the style's own drawing reads
        if (contrastRatio(base, QColor(Qt::white)) < contrastRatio(base, QColor(Qt::black))) return;
        const QRectF box = QRectF(option->rect).adjusted(1.5, 1.5, -1.5, -1.5);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(mix(base, text, 0.6), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(box, 1.5, 1.5);
        if (option->state & State_On) {
            QPainterPath tick;
            tick.moveTo(box.left() + box.width() * 0.22, box.top() + box.height() * 0.52);
            tick.lineTo(box.left() + box.width() * 0.42, box.top() + box.height() * 0.74);
            tick.lineTo(box.left() + box.width() * 0.80, box.top() + box.height() * 0.28);
            painter->setPen(QPen(text, std::max(1.5, box.width() / 7), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter->drawPath(tick);
        }
        painter->restore();
    }
};

}  // namespace

QColor mix(const QColor& from, const QColor& to, double t) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t));
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableColor(const QColor& model, const QColor& background, const QColor& paletteText) {
    if (model.rgb() == QColor(Qt::black).rgb()) return paletteText;
    if (contrastRatio(model, background) >= kMinContrast) return model;
    // move towards white on a dark background, towards black on a light one,
    // in small steps so the hue stays as close to the model's as it can
    const QColor target = luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    QColor best = model;
    for (int step = 1; step <= 20; ++step) {
        const double t = step / 20.0;
        best = QColor::fromRgbF(float(model.redF() + (target.redF() - model.redF()) * t),
                                float(model.greenF() + (target.greenF() - model.greenF()) * t),
                                float(model.blueF() + (target.blueF() - model.blueF()) * t));
        if (contrastRatio(best, background) >= kMinContrast) break;
    }
    return best;
}

void applyDesktopStyle() {
    // Qt falls back to its bare "Windows" style when no desktop theme names
    // one; Fusion draws the same widgets more clearly there
    if (qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE") &&
        QApplication::style()->name().compare(QStringLiteral("windows"), Qt::CaseInsensitive) == 0)
        QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setStyle(new ReadableChecks(QApplication::style()->name()));
    QFont font = QApplication::font();
    font.setPointSize(kPointSize);
    QApplication::setFont(font);
}

}  // namespace zelmor::ui
