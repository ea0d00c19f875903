// Every user action repaints only what it changed. Each action runs through
// the real widgets; every paint event is recorded with its region, and each
// must lie where the action changed something: a widget that looks other
// than before (its picture compared before and after, so nothing is timed),
// a mark that came or went, or, in the overview's tree and the coding map,
// the rows whose picture changed. The widgets repainted are counted and
// printed; a paint anywhere else fails the test and names the widget, and so
// does a window whose pixels after the action are not what it draws anew
// (a change left unpainted).
#include "form/window.h"
#include "tests/gui/test_window.h"
#include "ui/coding_map.h"
#include "ui/coding_views.h"
#include "ui/main_window.h"
#include "ui/mark_layer.h"
#include "ui/overview_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <set>

using namespace zelmor;

namespace {

// Every paint event with its region, while recording.
QPoint inWindow(const QWidget* w) {
    // The widget's top left corner in its window's coordinates, the one system in which the test
    // compares the regions of different widgets. A window is its own origin, (0, 0).
    return w->isWindow() ? QPoint() : w->mapTo(w->window(), QPoint());
}

// Filters the events of the whole application while recording is on. Paints are checked later
// against what changed; focusMoved and ringArea hold the places where a paint is allowed although
// no widget's picture differs.
class PaintLog : public QObject {
  public:
    // Runs before the widget gets the event, and returns false at the end so that the event still
    // reaches it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (recording && event->type() == QEvent::Paint && watched->isWidgetType())
            paints.push_back({QPointer<QWidget>(static_cast<QWidget*>(watched)),
                              static_cast<QPaintEvent*>(event)->region()});
        if (recording && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) &&
            watched->isWidgetType())
            focusMoved.insert(static_cast<QWidget*>(watched));
        // the focus frame passing over a control uncovers it where it lay
        if (recording && watched->inherits("zelmor::ui::FocusRing") &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Show ||
             event->type() == QEvent::Hide)) {
            auto* ring = static_cast<QWidget*>(watched);
            // Kept per window and in its coordinates, with 4 pixels added on each side for what is
            // drawn around the frame.
            ringArea[ring->window()] += QRect(inWindow(ring), ring->size()).adjusted(-4, -4, 4, 4);
            if (event->type() == QEvent::Move)
                ringArea[ring->window()] += QRect(static_cast<QMoveEvent*>(event)->oldPos() +
                                                      (inWindow(ring) - ring->pos()),
                                                  ring->size())
                                                .adjusted(-4, -4, 4, 4);
        }
        // True would swallow the event, and the widgets would stop painting.
        return false;
    }
    // The region is in the widget's own coordinates. The QPointer turns null if the action deletes
    // the widget, and the check then passes over the entry.
    struct Paint {
        QPointer<QWidget> widget;
        QRegion region;
    };
    bool recording = false;
    std::vector<Paint> paints;
    // widgets the focus came to or left during the action: their focus frame
    // and text cursor change, even where the picture ends as it began
    std::set<QWidget*> focusMoved;
    std::map<QWidget*, QRegion> ringArea;
};

// For messages only. A widget without an object name is given by its class, followed by its
// parents up to the first one with a name or the window.
QString nameOf(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
    if (!w->isWindow() && w->parentWidget() && w->objectName().isEmpty())
        name += QStringLiteral(" in ") + nameOf(w->parentWidget());
    return name;
}

// What a widget looked like.
struct Look {
    bool visible = false;
    QRect geometry;  // in its window
    QImage picture;
};

// How far apart two changes may lie for Qt to paint the widget behind them in one rectangle.
constexpr int kMerge = 8;

void settle() {
    // Handling one event can post others, such as a layout that then asks for a repaint, so the
    // queue is emptied three times. Nothing waits on a clock.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

}  // namespace

// Compares two records of one action: the pictures of the widgets before and after it, and the
// paint events during it. actions() supplies the steps, looks() the pictures, changedRows() and
// markChanges() the finer regions, and the test function joins them per window.
class RepaintTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void cleanup();
    void actionsRepaintWhatTheyChange_data();
    void actionsRepaintWhatTheyChange();

  private:
    // The setup brings the window to the state the action starts from, and its paints are not
    // counted.
    struct Action {
        std::function<void()> setup;  // not recorded
        std::function<void()> act;
    };
    std::map<QString, Action> actions();
    void openViews();

    QWidget* widget(const std::string& name) const { return test_->window->widget(name); }
    ui::MarkLayer* markLayer() const;
    // The windows watched, and in each the widgets that draw something of their own.
    std::vector<QWidget*> windows() const;
    std::vector<QWidget*> leaves() const;
    std::map<QWidget*, Look> looks() const;
    // Where a widget drawn in rows may repaint: the rows whose picture changed.
    QRegion changedRows(QWidget* w, const QImage& before, const QImage& after) const;
    // The marks' rectangles that went or came, in the main window.
    static QRegion markChanges(const std::vector<QRect>& before, const std::vector<QRect>& after);

    std::unique_ptr<test::TestWindow> test_;
    PaintLog log_;
};

void RepaintTest::init() {
    QFile labels(QStringLiteral(ZELMOR_SOURCE_DIR "/samples/Labels/PN12345-CONTROLLER-UNIT-A-6Byte.xpl"));
    QVERIFY(labels.open(QIODevice::ReadOnly));
    test_ = std::make_unique<test::TestWindow>(QStringLiteral("PN12345-CONTROLLER-UNIT-A-6Byte.xpl"), labels.readAll());
    QVERIFY(test_->valid());
    // a steady text cursor: a blink is no change the action made
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    test_->window->start({"0A1B2C3D0580", "PN12345", "CONTROLLER-UNIT-A"});
    QVERIFY(test_->form->LabelFileFound);
    test_->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(test_->window.get()));
    // Installed on the application, the filter sees the events of widgets created later too, such
    // as those of the views opened by openViews().
    qApp->installEventFilter(&log_);
}

void RepaintTest::cleanup() {
    // The filter goes first, so the events of closing the window do not reach the log.
    qApp->removeEventFilter(&log_);
    test_.reset();
}

void RepaintTest::openViews() {
    ui::CodingViews* views = test_->window->views();
    views->showMap();
    views->showOverview();
    views->reviewChanges();
    // the keyboard back in the editor, as after a click on it
    test_->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(test_->window.get()));
    settle();
}

ui::MarkLayer* RepaintTest::markLayer() const {
    // Searched by dynamic_cast over all child widgets; the result is null where there is no layer,
    // which the test checks before using it.
    for (QWidget* w : test_->window->findChildren<QWidget*>())
        if (auto* layer = dynamic_cast<ui::MarkLayer*>(w)) return layer;
    return nullptr;
}

std::vector<QWidget*> RepaintTest::windows() const {
    std::vector<QWidget*> out = {test_->window.get()};
    ui::CodingViews* views = test_->window->views();
    if (views->mapWindow() && views->mapWindow()->isVisible()) out.push_back(views->mapWindow());
    if (views->overviewWindow() && views->overviewWindow()->isVisible()) out.push_back(views->overviewWindow());
    if (views->reviewDialog() && views->reviewDialog()->isVisible()) out.push_back(views->reviewDialog());
    return out;
}

// The widgets whose pictures are compared: those with no visible child widget inside them. A
// container is left out, since its picture would change with each child and hide which one it was.
std::vector<QWidget*> RepaintTest::leaves() const {
    std::vector<QWidget*> out;
    const ui::MarkLayer* layer = markLayer();
    for (QWidget* window : windows())
        for (QWidget* w : window->findChildren<QWidget*>()) {
            // The mark layer lies over the controls and has its own comparison by rectangles.
            // Child windows are skipped because windows() lists the views itself.
            if (w == layer || w->isWindow() || !w->isVisible()) continue;
            // The status bar is one picture: Qt lays it out and repaints the
            // whole strip when a panel's text changes.
            if (qobject_cast<QStatusBar*>(w)) {
                out.push_back(w);
                continue;
            }
            // The bar's panels are already in the bar's picture.
            if (w->parentWidget() && qobject_cast<QStatusBar*>(w->parentWidget())) continue;
            bool leaf = true;
            for (QObject* child : w->children())
                if (child->isWidgetType() && !static_cast<QWidget*>(child)->isWindow() &&
                    static_cast<QWidget*>(child)->isVisible())
                    leaf = false;
            if (leaf) out.push_back(w);
        }
    return out;
}

std::map<QWidget*, Look> RepaintTest::looks() const {
    std::map<QWidget*, Look> out;
    // grab() makes the widget paint itself, and the filter would log that, so this must run while
    // recording is off.
    for (QWidget* w : leaves())
        out[w] = Look{w->isVisible(), QRect(inWindow(w), w->size()), w->grab().toImage()};
    return out;
}

// Returns the rows in the widget's own coordinates. For a widget that is neither the overview's
// tree nor the map the result is empty, which the caller takes to mean the widget's whole area.
QRegion RepaintTest::changedRows(QWidget* w, const QImage& before, const QImage& after) const {
    std::function<QRect(int)> rowAt;
    ui::OverviewWindow* ov = test_->window->views()->overviewWindow();
    ui::CodingMap* map = test_->window->views()->map();
    if (ov && w == ov->tree()->viewport()) {
        QTreeView* tree = ov->tree();
        rowAt = [tree, w](int y) {
            const QRect r = tree->visualRect(tree->indexAt(QPoint(1, y)));
            // Below the last row there is no valid index, so a changed line there counts as one
            // pixel high and not as a row.
            return r.isValid() ? QRect(0, r.top(), w->width(), r.height()) : QRect(0, y, w->width(), 1);
        };
    } else if (map && w == map) {
        rowAt = [map](int y) {
            for (int row = 0; row < static_cast<int>(map->bytes().size()); ++row) {
                const QRect head = map->headRect(row);
                const int top = head.top() - 1;
                // A row reaches from one pixel above its head to the same place on the next, so
                // with heads at 20 and 44 it covers 19 to 42. For the last row headRect() is asked
                // for one row past the end.
                const int height = map->headRect(row + 1).top() - head.top();
                if (y >= top && y < top + height) return QRect(0, top, map->width(), height);
            }
            return QRect(0, y, map->width(), 1);
        };
    } else {
        return {};
    }
    QRegion rows;
    const int dpr = static_cast<int>(before.devicePixelRatio());
    for (int y = 0; y < before.height() && y < after.height(); ++y) {
        // One differing byte in a line is enough to allow the row it belongs to.
        if (std::memcmp(before.constScanLine(y), after.constScanLine(y),
                        static_cast<std::size_t>(std::min(before.bytesPerLine(), after.bytesPerLine()))) != 0)
            rows += rowAt(y / std::max(1, dpr));
    }
    return rows;
}

// Rectangles are matched by equality, so a mark that moved counts twice, where it was and where it
// is. With A and B before and B and C after, the result is A and C.
QRegion RepaintTest::markChanges(const std::vector<QRect>& before, const std::vector<QRect>& after) {
    QRegion r;
    for (const QRect& b : before)
        if (std::find(after.begin(), after.end(), b) == after.end()) r += b;
    for (const QRect& a : after)
        if (std::find(before.begin(), before.end(), a) == before.end()) r += a;
    return r;
}

std::map<QString, RepaintTest::Action> RepaintTest::actions() {
    TFormZelmor* form = test_->form.get();
    auto click = [this](const std::string& name) {
        QWidget* w = widget(name);
        QVERIFY2(w, name.c_str());
        const QPoint at = qobject_cast<QCheckBox*>(w) ? QPoint(6, w->height() / 2) : w->rect().center();
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at);
    };
    auto key = [](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, k, mods);
    };
    std::map<QString, Action> a;
    a["byte selection"] = {[=, this] { click("E_Byte0"); }, [=, this] { click("E_Byte3"); }};
    a["bit click"] = {[=, this] { click("E_Byte0"); }, [=, this] { click(form->CB[1]->name()); }};
    a["list choice"] = {[=, this] { click("E_Byte1"); },
                        [this] {
                            auto* combo = qobject_cast<QComboBox*>(widget("ComboBox1"));
                            QVERIFY(combo && combo->isVisible() && combo->count() > 2);
                            const int index = combo->currentIndex() == 2 ? 1 : 2;
                            combo->setFocus(Qt::MouseFocusReason);
                            combo->setCurrentIndex(index);
                            emit combo->activated(index);
                        }};
    // byte 3's wiper delay step, bits 0-1: 1 -> 2
    a["value entry"] = {[=, this] { click("E_Byte3"); },
                        [=, this] {
                            auto* edit = qobject_cast<QLineEdit*>(widget("Edit1"));
                            QVERIFY(edit && edit->isVisible());
                            click("Edit1");
                            edit->selectAll();
                            QTest::keyClicks(edit, "2");
                            key(Qt::Key_Return);
                        }};
    a["typed byte"] = {[=, this] { click("E_Byte5"); },
                       [=, this] {
                           qobject_cast<QLineEdit*>(widget("E_Byte5"))->selectAll();
                           QTest::keyClicks(widget("E_Byte5"), "7F");
                           click("Edit2");  // leaving the box applies it
                       }};
    a["undo"] = {[=, this] {
                     click("E_Byte0");
                     click(form->CB[1]->name());
                 },
                 [=, this] { key(Qt::Key_Z, Qt::ControlModifier); }};
    a["redo"] = {[=, this] {
                     click("E_Byte0");
                     click(form->CB[1]->name());
                     key(Qt::Key_Z, Qt::ControlModifier);
                 },
                 [=, this] { key(Qt::Key_Y, Qt::ControlModifier); }};
    // another coding pasted over the whole box: every byte changes
    a["paste"] = {[=, this] { click("Edit2"); },
                  [this] {
                      auto* edit = qobject_cast<QLineEdit*>(widget("Edit2"));
                      QVERIFY(edit);
                      edit->selectAll();
                      edit->insert(QStringLiteral("F5E4D3C2B1A0"));
                  }};
    a["restore"] = {[=, this] {
                        click("E_Byte0");
                        click(form->CB[1]->name());
                    },
                    [this] {
                        QAction* restore = test_->window->action("Backtostandard1");
                        QVERIFY(restore && restore->isVisible());
                        restore->trigger();
                    }};
    return a;
}

void RepaintTest::actionsRepaintWhatTheyChange_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("viewsOpen");
    for (const char* name :
         {"byte selection", "bit click", "list choice", "value entry", "typed byte", "undo", "redo", "restore",
          "paste"}) {
        QTest::newRow(name) << QString::fromLatin1(name) << false;
        QTest::newRow((std::string(name) + ", views open").c_str()) << QString::fromLatin1(name) << true;
    }
    QTest::newRow("overview tick") << QStringLiteral("overview tick") << true;
    QTest::newRow("map click") << QStringLiteral("map click") << true;
}

void RepaintTest::actionsRepaintWhatTheyChange() {
    QFETCH(QString, action);
    QFETCH(bool, viewsOpen);
    if (viewsOpen) openViews();
    std::map<QString, Action> all = actions();
    ui::CodingViews* views = test_->window->views();
    all["overview tick"] = {[this, views] {
                                // a field's option, shown when its field is open
                                ui::OverviewWindow* ov = views->overviewWindow();
                                QTest::keyClicks(ov->searchBox(), "Region Asia");
                                settle();
                            },
                            [this, views] {
                                ui::OverviewWindow* ov = views->overviewWindow();
                                std::size_t row = 0;
                                while (row < ov->shown().rows.size() && !ov->isHit(row)) ++row;
                                QVERIFY(row < ov->shown().rows.size());
                                QTreeView* tree = ov->tree();
                                const QModelIndex index = ov->model()->indexOf(row);
                                QStyleOptionViewItem option;
                                option.initFrom(tree->viewport());
                                option.rect = tree->visualRect(index);
                                option.features |= QStyleOptionViewItem::HasCheckIndicator;
                                const QRect check =
                                    tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
                                QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, check.center());
                                QCOMPARE(test_->form->Edit2->text(), std::string("0A2B2C3D0580"));
                            }};
    all["map click"] = {[] {},
                        [views] {
                            ui::CodingMap* map = views->map();
                            QTest::mouseClick(map, Qt::LeftButton, Qt::NoModifier, map->headRect(4).center());
                        }};
    QVERIFY(all.count(action));
    Action& a = all[action];
    a.setup();
    settle();

    ui::MarkLayer* layer = markLayer();
    QVERIFY(layer);
    const std::vector<QRect> barsBefore = layer->bars(), unappliedBefore = layer->unapplied();
    const QRect selectedBefore = layer->selected();
    const std::string codingBefore = test_->form->Edit2->text();
    const int selectedByteBefore = test_->form->SelectedByte;
    const std::map<QWidget*, Look> before = looks();

    log_.paints.clear();
    log_.focusMoved.clear();
    log_.ringArea.clear();
    log_.recording = true;
    a.act();
    settle();
    log_.recording = false;
    if (QTest::currentTestFailed()) return;
    // each action did what it is for
    QVERIFY2(test_->form->Edit2->text() != codingBefore || test_->form->SelectedByte != selectedByteBefore,
             "the action changed nothing");

    const std::map<QWidget*, Look> after = looks();
    // where something changed, window by window
    std::map<QWidget*, QRegion> changed;
    std::set<QWidget*> changedWidgets;
    for (const auto& [w, now] : after) {
        auto was = before.find(w);
        QRegion& region = changed[w->window()];
        if (was == before.end()) {
            region += now.geometry;
            changedWidgets.insert(w);
            continue;
        }
        if (was->second.geometry != now.geometry || was->second.picture.size() != now.picture.size()) {
            region += was->second.geometry;
            region += now.geometry;
            changedWidgets.insert(w);
            continue;
        }
        if (was->second.picture == now.picture) continue;
        const QRegion rows = changedRows(w, was->second.picture, now.picture);
        region += rows.isEmpty() ? QRegion(now.geometry) : rows.translated(now.geometry.topLeft());
        changedWidgets.insert(w);
    }
    for (const auto& [w, was] : before)
        if (!after.count(w)) changed[w->window()] += was.geometry;
    const QPoint layerAt = inWindow(layer);
    QRegion marks = markChanges(barsBefore, layer->bars()) + markChanges(unappliedBefore, layer->unapplied());
    if (selectedBefore != layer->selected()) marks += QRegion(selectedBefore) + QRegion(layer->selected());
    changed[test_->window.get()] += marks.translated(layerAt);

    // the widgets that only hold others (the window, its scroll area's
    // viewport and the client area), drawn behind the controls that changed
    std::set<QWidget*> containers;
    {
        std::set<QWidget*> leaves;
        for (const auto& [w, look] : after) leaves.insert(w);
        for (const auto& [w, look] : before) leaves.insert(w);
        for (QWidget* window : windows()) {
            containers.insert(window);
            for (QWidget* w : window->findChildren<QWidget*>())
                if (!leaves.count(w)) containers.insert(w);  // the mark layer too: it lies over all
        }
    }
    // and nothing was left unpainted: each window shows what it would draw anew
    for (QWidget* window : windows()) {
        const QImage shown = window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage drawn = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QVERIFY2(shown == drawn, qPrintable(QStringLiteral("%1 shows old pixels after the action").arg(nameOf(window))));
    }
    std::set<QWidget*> repainted;
    if (qEnvironmentVariableIsSet("ZELMOR_REPAINT_LOG"))
        for (const PaintLog::Paint& p : log_.paints)
            if (p.widget) {
                const QRect r = p.region.boundingRect().translated(inWindow(p.widget));
                qInfo("painted %s: %d,%d %dx%d", qPrintable(nameOf(p.widget)), r.x(), r.y(), r.width(), r.height());
            }
    for (const PaintLog::Paint& p : log_.paints) {
        if (!p.widget) continue;
        repainted.insert(p.widget);
        const QRegion where = p.region.translated(inWindow(p.widget));
        QRegion allowed = changed[p.widget->window()] + log_.ringArea[p.widget->window()];
        if (containers.count(p.widget)) {
            // behind the controls Qt paints the merged rectangle of neighbouring
            // changes (two rows hidden at once: the gap between them too)
            QRegion merged;
            for (const QRect& r : allowed) merged += r.adjusted(-kMerge, -kMerge, kMerge, kMerge);
            allowed = merged;
        }
        QRegion beyond = where - allowed;
        if (log_.focusMoved.count(p.widget)) beyond = QRegion();
        // a text cursor shown or hidden as the window's focus moves: no change of the picture
        if (qobject_cast<QLineEdit*>(p.widget) && beyond.boundingRect().width() <= 2) beyond = QRegion();
        QVERIFY2(beyond.isEmpty(), qPrintable(QStringLiteral("%1 repainted %2,%3 %4x%5 where nothing changed")
                                                  .arg(nameOf(p.widget))
                                                  .arg(beyond.boundingRect().x())
                                                  .arg(beyond.boundingRect().y())
                                                  .arg(beyond.boundingRect().width())
                                                  .arg(beyond.boundingRect().height())));
    }
    qInfo("%s%s: %zu widgets repainted, %zu changed their look", qPrintable(action),
          viewsOpen ? " (views open)" : "", repainted.size(), changedWidgets.size());
}

QTEST_MAIN(RepaintTest)
#include "repaint_test.moc"
