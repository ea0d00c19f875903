#include "ui/theme.h"

#include <QApplication>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <array>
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
//
// Check boxes and line edit frames are drawn once per look and size and then
// copied: the style draws them with anti-aliased paths, which cost more than
// the rest of a repaint of the few boxes a user's action changes.
class ReadableChecks : public QProxyStyle {
  public:
    explicit ReadableChecks(const QString& base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            frame && element == PE_PanelLineEdit && cacheable(option, painter))
            return drawCached(element, *frame, frame->lineWidth, painter, widget);
        if (const auto* box = qstyleoption_cast<const QStyleOptionButton*>(option);
            box && element == PE_IndicatorCheckBox && cacheable(option, painter))
            return drawCached(element, *box, 0, painter, widget);
        if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
            item && element == PE_IndicatorItemViewItemCheck && cacheable(option, painter))
            return drawCached(element, *item, 0, painter, widget);
        drawReadable(element, option, painter, widget);
    }

    // A scroll bar is drawn with gradients and anti-aliased arrows: a view's
    // scroll bar repainted after its range moved cost more than the lines of
    // text beside it. Each look (range, place, state, size) is drawn once.
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (!bar || control != CC_ScrollBar || !cacheable(option, painter, 2048 * 128) ||
            styleHint(SH_ScrollBar_Transient, option, widget))
            return QProxyStyle::drawComplexControl(control, option, painter, widget);
        const qreal ratio = painter->device()->devicePixelRatio();
        const ScrollLook look{{static_cast<int>(bar->state), static_cast<int>(bar->direction), bar->minimum,
                               bar->maximum, bar->sliderPosition, bar->sliderValue, bar->singleStep, bar->pageStep,
                               static_cast<int>(bar->orientation), bar->upsideDown, static_cast<int>(bar->subControls),
                               static_cast<int>(bar->activeSubControls), bar->rect.width(), bar->rect.height()},
                              colours(bar->palette),
                              ratio};
        auto it = scrollBars_.constFind(look);
        if (it == scrollBars_.constEnd()) {
            if (scrollBars_.size() >= kMostPictures) scrollBars_.clear();
            QStyleOptionSlider at = *bar;
            at.rect = QRect(QPoint(0, 0), bar->rect.size());
            it = scrollBars_.insert(look, picture(bar->rect.size(), ratio, [&](QPainter* on) {
                QProxyStyle::drawComplexControl(control, &at, on, widget);
            }));
        }
        painter->drawPixmap(bar->rect.topLeft(), *it);
    }

  private:
    void drawReadable(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                      const QWidget* widget) const {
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

    // a picture is copied only where it lands pixel for pixel as drawn
    static bool cacheable(const QStyleOption* option, const QPainter* painter, int mostPixels = 0) {
        const QSize size = option->rect.size();
        const bool small = mostPixels > 0 ? size.width() * size.height() <= mostPixels
                                          : size.width() <= 2048 && size.height() <= 128;
        return painter->device() && painter->worldTransform().type() <= QTransform::TxTranslate && !size.isEmpty() &&
               small;
    }

    template <class Draw>
    static QPixmap picture(QSize size, qreal ratio, const Draw& draw) {
        QPixmap picture((QSizeF(size) * ratio).toSize());
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        QPainter on(&picture);
        draw(&on);
        return picture;
    }

    // The colours the styles draw these with: a palette made anew with the
    // same colours (a control coloured again) has the same look.
    static size_t colours(const QPalette& palette) {
        size_t seed = qHash(static_cast<int>(palette.currentColorGroup()));
        for (QPalette::ColorRole role :
             {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::AlternateBase, QPalette::Text,
              QPalette::Button, QPalette::ButtonText, QPalette::Light, QPalette::Midlight, QPalette::Mid,
              QPalette::Dark, QPalette::Shadow, QPalette::Highlight, QPalette::HighlightedText})
            seed = qHashMulti(seed, palette.color(role).rgba());
        return seed;
    }

    template <class Option>
    void drawCached(PrimitiveElement element, const Option& option, int lineWidth, QPainter* painter,
                    const QWidget* widget) const {
        const qreal ratio = painter->device()->devicePixelRatio();
        // the style leaves the inside of a combo box's edit to the combo box
        const bool inCombo = widget && widget->parentWidget() && widget->parentWidget()->inherits("QComboBox");
        const Look look{element, static_cast<int>(option.state), option.direction, lineWidth, inCombo,
                        option.rect.size(), colours(option.palette), ratio};
        auto it = pictures_.constFind(look);
        if (it == pictures_.constEnd()) {
            if (pictures_.size() >= kMostPictures) pictures_.clear();
            Option at = option;
            at.rect = QRect(QPoint(0, 0), option.rect.size());
            it = pictures_.insert(look, picture(option.rect.size(), ratio,
                                                [&](QPainter* on) { drawReadable(element, &at, on, widget); }));
        }
        painter->drawPixmap(option.rect.topLeft(), *it);
    }

    struct Look {
        PrimitiveElement element;
        int state;
        Qt::LayoutDirection direction;
        int lineWidth;
        bool inCombo;
        QSize size;
        size_t palette;
        qreal ratio;
        bool operator==(const Look& other) const = default;
    };
    friend size_t qHash(const Look& l, size_t seed) {
        return qHashMulti(seed, static_cast<int>(l.element), l.state, static_cast<int>(l.direction), l.lineWidth,
                          l.inCombo, l.size.width(), l.size.height(), l.palette, l.ratio);
    }
    // a window's looks at a few sizes; past it the cache starts again
    static constexpr qsizetype kMostPictures = 512;
    mutable QHash<Look, QPixmap> pictures_;

    struct ScrollLook {
        std::array<int, 14> values;
        size_t palette;
        qreal ratio;
        bool operator==(const ScrollLook& other) const = default;
    };
    friend size_t qHash(const ScrollLook& l, size_t seed) {
        for (int v : l.values) seed = qHashMulti(seed, v);
        return qHashMulti(seed, l.palette, l.ratio);
    }
    mutable QHash<ScrollLook, QPixmap> scrollBars_;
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
