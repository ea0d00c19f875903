#include "ui/coding_views.h"

#include "describe/byte_view.h"
#include "form/hints.h"
#include "form/overview_edits.h"
#include "form/window.h"
#include "form/keys.h"
#include "ui/coding_map.h"
#include "ui/coding_map_accessible.h"
#include "ui/window_events.h"
#include "ui/overview_window.h"
#include "ui/screen_fit.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QKeySequence>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QStandardPaths>
#include <QAbstractTextDocumentLayout>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace zelmor::ui {

namespace {

QString fromUtf8(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

CodingViews::CodingViews(WindowEvents& events, TFormZelmor& form)
    : QObject(&events.window()), events_(events), window_(events.window()), form_(form) {
    connect(&events_, &WindowEvents::settled, this, &CodingViews::refresh);
}

CodingViews::~CodingViews() = default;

// the window's menu bar holds the views' items (MainWindow::buildMenuBar)
QAction* CodingViews::action(const QString& name) const {
    return window_.findChild<QAction*>(name);
}

// The form counts bytes from 1 and the views from 0: a SelectedByte of 3 gives 2, and 0, no
// selection, gives -1.
int CodingViews::selectedByte() const {
    return form_.SelectedByte >= 1 ? form_.SelectedByte - 1 : -1;
}

const overview::Overview& CodingViews::current() {
    live_.update(form_);
    return live_.overview();
}

// Hidden views are passed over and may fall behind; the show methods refresh their own view, so it
// is current when seen again.
void CodingViews::refresh() {
    if (form_.closed()) return;
    if (mapWindow_ && mapWindow_->isVisible()) refreshMap();
    if (overview_ && overview_->isVisible()) refreshOverview();
    if (review_ && review_->isVisible()) refreshReview();
}

namespace {

// Replaces the part of the text that differs: the document lays out and
// repaints only the lines it touches, and the reader's place in it stays.
void replaceChangedText(QPlainTextEdit* edit, const QString& before, const QString& after) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) ++tail;
    QTextDocument* document = edit->document();
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    const QSizeF size = layout->documentSize();
    // The layout asks for the whole view to be repainted after any edit: the
    // changed lines are, and where lines came or went, those below them down
    // to the end of the longer text, when it ends within the view (below both
    // the view stays blank; finding the end of a longer one would lay it all out).
    const qsizetype linesBefore = before.count(QLatin1Char('\n')), linesAfter = after.count(QLatin1Char('\n'));
    const bool sameLines = linesBefore == linesAfter;
    const bool endsInView =
        (std::max(linesBefore, linesAfter) + 2) * edit->fontMetrics().lineSpacing() < edit->viewport()->height();
    QTextCursor cursor(document);
    const auto textBottom = [&] {
        QTextCursor end(document);
        end.movePosition(QTextCursor::End);
        return edit->cursorRect(end).bottom();
    };
    const int bottomBefore = !sameLines && endsInView ? textBottom() : 0;
    {
        // in one edit block the cursor finds no x for its places (a line's
        // layout each) and the document is laid out once, at its end
        const QSignalBlocker quiet(layout);
        cursor.beginEditBlock();
        cursor.setPosition(static_cast<int>(head));
        cursor.setPosition(static_cast<int>(before.size() - tail), QTextCursor::KeepAnchor);
        cursor.insertText(after.mid(head, after.size() - tail - head));
        cursor.endEditBlock();
    }
    // more or fewer lines, a longer or shorter one: the scroll bars follow
    if (layout->documentSize() != size) emit layout->documentSizeChanged(layout->documentSize());
    QTextCursor first(document->findBlock(static_cast<int>(head)));
    QTextCursor last(document->findBlock(static_cast<int>(after.size() - tail)));
    last.movePosition(QTextCursor::EndOfBlock);
    const int top = edit->cursorRect(first).top();
    const int bottom = sameLines    ? edit->cursorRect(last).bottom()
                       : endsInView ? std::max(bottomBefore, textBottom())
                                    : edit->viewport()->height();
    edit->viewport()->update(QRect(0, top, edit->viewport()->width(), bottom - top + 1));
}

}  // namespace

void CodingViews::refreshReview() {
    // the changes are written again only when the coding, the received
    // coding or the label tables changed: the overview's revision says so
    current();
    if (!reviewGiven_ || reviewRevision_ != live_.revision()) {
        QString text = changesText();
        if (!reviewGiven_ || reviewText_->document()->isEmpty())
            reviewText_->setPlainText(text);
        else if (text != reviewSays_)
            replaceChangedText(reviewText_, reviewSays_, text);
        reviewSays_ = std::move(text);
        reviewRevision_ = live_.revision();
        reviewGiven_ = true;
    }
    reviewShows_ = form_.Edit2->text();
    // returning is offered where the window offers it, for a coding the host can take
    reviewReturn_->setVisible(form_.Return1->visible());
    reviewReturn_->setEnabled(form_.CodingNow().valid());
}

void CodingViews::refreshMap() {
    const overview::Overview& ov = current();
    // a user event that changed neither the coding nor the selection leaves the map as it is
    const bool same = mapShows_ == live_.revision() && mapSelected_ == selectedByte();
    if (!same) {
        mapShows_ = live_.revision();
        mapSelected_ = selectedByte();
        const CodingMapCursor cursor(map_);
        map_->setBytes(overview::map(ov), ov.isShort, selectedByte());
        mapWindow_->setWindowTitle(ov.noCoding.empty()
                                       ? tr("Coding map")
                                       : tr("Coding map - %1").arg(fromUtf8(overview::noCodingText(ov.noCoding))));
    }
    if (!same || !mapNamed_) mapNamed_ = nameMapBits(ov);
}

void CodingViews::refreshOverview() {
    const overview::Overview& ov = current();
    // rows changed in place go to the window alone; rows it already shows
    // are not copied and compared again (a byte selection changes none)
    overview::LiveOverview::Changes changes = live_.takeChanges();
    if (changes.whole || !overviewGiven_)
        overview_->setOverview(ov);
    else if (!changes.rows.empty())
        overview_->updateRows(ov, changes.rows);
    overviewGiven_ = true;
}

void CodingViews::showMap() {
    if (!mapWindow_) {
        mapWindow_ = new QWidget(&window_, Qt::Tool);
        mapWindow_->setWindowTitle(tr("Coding map"));
        auto* layout = new QVBoxLayout(mapWindow_);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new QScrollArea(mapWindow_);
        // the map takes the keyboard, not the area it scrolls in
        scroll->setFocusPolicy(Qt::NoFocus);
        map_ = new CodingMap(scroll);
        scroll->setWidget(map_);
        scroll->setWidgetResizable(true);
        layout->addWidget(scroll);
        connect(map_, &CodingMap::byteClicked, this,
                [this](int byte) { events_.runUserEvent([&] { form_.userClick("E_Byte" + std::to_string(byte)); }); });
        connect(map_, &CodingMap::bitToggled, this, &CodingViews::toggleBit);
        // without a window manager nothing else would close it from the keyboard
        auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), mapWindow_);
        connect(close, &QShortcut::activated, mapWindow_, &QWidget::close);
        mapWindow_->move(window_.frameGeometry().topRight() + QPoint(8, 0));
        watchWindow(mapWindow_);
    }
    const bool first = !mapWindow_->isVisible() && map_->bytes().empty();
    mapWindow_->show();
    refreshMap();
    // the whole coding in one picture where the screen allows; the user's size after that
    if (first) mapWindow_->resize(map_->sizeHint().width() + 24, std::min(map_->sizeHint().height() + 4, 720));
    fitOnScreen(mapWindow_);
    mapWindow_->raise();
    // the keyboard goes with it: arrows, Enter and Space work on the map at once
    mapWindow_->activateWindow();
    map_->setFocus(Qt::OtherFocusReason);
}

void CodingViews::showOverview() {
    if (!overview_) {
        overview_ = new OverviewWindow(&window_);
        // The rows are read by reference: the views follow the model only
        // after the event has run (MainWindow::settled).
        connect(overview_, &OverviewWindow::rowActivated, this, [this](int row) {
            const overview::Overview& ov = overview_->shown();
            events_.runUserEvent([&] { overview::activate(form_, ov, static_cast<std::size_t>(row)); });
        });
        connect(overview_, &OverviewWindow::rowChecked, this, [this](int row, bool on) {
            const overview::Overview& ov = overview_->shown();
            events_.runUserEvent([&] { overview::setChecked(form_, ov, static_cast<std::size_t>(row), on); });
            // a refused edit puts the check back as the model has it
            refresh();
        });
        watchWindow(overview_);
    }
    overview_->show();
    refreshOverview();
    overview_->raise();
    overview_->activateWindow();
    overview_->searchBox()->setFocus();
}

std::string CodingViews::KeptChanges::of(const TFormZelmor& form) {
    const Coding now = form.CodingNow();
    const Coding received = form.Received();
    // a short coding, or none to compare, is read whole as before: there is little to read
    if (form.InitialCoding.empty() || form.ShortCodingMode || !now.valid() || now.isShort() || !received.valid() ||
        received.isShort()) {
        kept = false;
        return overview::changesOfWindow(form);
    }
    const LabelSet labels = LabelsOf(form);
    const bool sameLabels = kept && form.InitialCoding == receivedText && form.LabelFileName == labelFile &&
                            form.LabelFileFound == labelsFound && form.ShortLabelsLoaded == shortLoaded &&
                            form.LabelTablesRead == labelTables;
    const std::string& text = now.text();
    if (!sameLabels || text.size() != current.coding.size()) {
        receivedText = form.InitialCoding;
        labelFile = form.LabelFileName;
        labelsFound = form.LabelFileFound;
        shortLoaded = form.ShortLabelsLoaded;
        labelTables = form.LabelTablesRead;
        if (!sameLabels) was = Interpret(received, labels);
        current = Interpret(now, labels);
        reads.clear();
        for (int byte = 0; byte < now.byteCount(); ++byte) {
            const ByteLabelRecord& record = (*labels.bytes)[static_cast<std::size_t>(std::min(byte, kByteRecords - 1))];
            reads.push_back(DigitsRead(text, byte + 1, record));
        }
        kept = true;
    } else if (text != current.coding) {
        // only the bytes whose view reads a changed digit are read again
        for (std::size_t i = 0; i < reads.size(); ++i) {
            const std::size_t first = reads[i].first, last = std::min(reads[i].last, text.size());
            if (first >= last || text.compare(first, last - first, current.coding, first, last - first) == 0) continue;
            current.bytes[i] = InterpretByte(now, labels, static_cast<int>(i));
        }
        current.coding = text;
    }
    return overview::changesText(was, current);
}

QString CodingViews::changesText() const {
    if (form_.InitialCoding.empty()) return tr("No coding was received: there is nothing to compare with.");
    const std::string changes = changes_.of(form_);
    if (!form_.CodingNow().valid())
        return tr("Received: %1\nNow:      %2\n\n").arg(fromUtf8(form_.InitialCoding), fromUtf8(form_.Edit2->text())) +
               fromUtf8(changes);
    if (changes.empty())
        return tr("No changes: the coding is the one received (%1).").arg(fromUtf8(form_.InitialCoding));
    return tr("Received: %1\nNow:      %2\n\n").arg(fromUtf8(form_.InitialCoding), fromUtf8(form_.Edit2->text())) +
           fromUtf8(changes);
}

void CodingViews::reviewChanges() {
    if (!review_) {
        review_ = new QDialog(&window_);
        review_->setWindowTitle(tr("Review changes"));
        auto* layout = new QVBoxLayout(review_);
        reviewText_ = new QPlainTextEdit(review_);
        reviewText_->setReadOnly(true);
        reviewText_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        reviewText_->setLineWrapMode(QPlainTextEdit::NoWrap);
        layout->addWidget(reviewText_);
        auto* buttons = new QDialogButtonBox(review_);
        reviewReturn_ = buttons->addButton(tr("Return the coding"), QDialogButtonBox::AcceptRole);
        buttons->addButton(QDialogButtonBox::Close);
        connect(buttons, &QDialogButtonBox::rejected, review_, &QDialog::reject);
        connect(reviewReturn_, &QPushButton::clicked, this, [this] {
            // only the coding the review shows: one changed meanwhile is shown first
            if (form_.Edit2->text() != reviewShows_) {
                refreshReview();
                return;
            }
            review_->accept();
            events_.runUserEvent([&] { form_.userClick("Return1"); });
        });
        layout->addWidget(buttons);
        review_->resize(640, 320);
        reviewText_->setAccessibleName(tr("Changes from the received coding"));
        // a caret the arrows move, line by line: what a screen reader reads
        // out, where a read-only text would only scroll
        reviewText_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        reviewText_->setAccessibleDescription(tr("The arrow keys read it line by line"));
        watchWindow(review_);
    }
    refreshReview();
    review_->show();
    review_->raise();
    review_->activateWindow();
}

bool CodingViews::holds(const QWidget* window) const {
    // The null test matters: views not yet shown are null themselves, and a null argument would
    // otherwise equal one of them.
    return window && (window == mapWindow_ || window == overview_ || window == review_);
}

void CodingViews::watchWindow(QWidget* window) {
    window->installEventFilter(this);
}

bool CodingViews::eventFilter(QObject* watched, QEvent* event) {
    // Hide covers closing by key, button or code alike. The widget test must precede the cast.
    if (event->type() == QEvent::Hide && watched->isWidgetType() && holds(static_cast<QWidget*>(watched))) {
        // Without a window manager nothing else gives the main window the
        // keyboard back, and Alt+V would type into a byte box. Later, so
        // that a view shown in the same breath keeps it.
        QTimer::singleShot(0, &window_, [this] {
            QWidget* active = QApplication::activeWindow();
            // The keyboard is taken back only when no other visible window has become active:
            // closing the map while the overview is active leaves the overview in front.
            if (window_.isVisible() && (!active || !active->isVisible() || active == &window_)) {
                window_.raise();
                window_.activateWindow();
            }
        });
    }
    // The event is only watched, so the window still handles it.
    return false;
}

void CodingViews::toggleBit(int byte, int bit) {
    if (bit < 0 || bit > 7) return;
    if (form_.ShortCodingMode) {
        // the map draws a short coding's 24 bits as three bytes, bit 23 first
        const int k = (2 - byte) * 8 + bit;
        const overview::Overview ov = current();
        for (std::size_t row = 0; row < ov.rows.size(); ++row)
            if (ov.rows[row].kind == overview::RowKind::ShortBit && ov.rows[row].bit == k) {
                const bool on = !ov.rows[row].checked;
                events_.runUserEvent([&] { overview::setChecked(form_, ov, row, on); });
                return;
            }
        events_.runUserEvent([&] { form_.StatusBar1->setPanelText(0, MapBitKeptText(true, 0, k)); });
        return;
    }
    events_.runUserEvent([&] {
        form_.userClick("E_Byte" + std::to_string(byte));
        if (form_.SelectedByte != byte + 1) return;
        const std::string box = "CB" + std::to_string(bit);
        if (form_.CB[static_cast<std::size_t>(bit)]->visible()) {
            form_.userClick(box);
            return;
        }
        // the byte's bits belong to fields: its binary view, the bit switched
        std::string bits = form_.Edit3->text();
        if (bits.size() != 8) {
            form_.StatusBar1->setPanelText(0, MapBitKeptText(false, byte, bit));
            return;
        }
        char& digit = bits[static_cast<std::size_t>(7 - bit)];
        digit = digit == '1' ? '0' : '1';
        form_.userType("Edit3", bits);
        form_.userKey(keys::Enter, false);
    });
}

bool CodingViews::nameMapBits(const overview::Overview& ov) {
    if (!QAccessible::isActive()) return false;
    if (ov.isShort) return true;
    std::vector<std::array<QString, 8>> names(map_->bytes().size());
    for (const overview::Row& row : ov.rows) {
        if (row.kind != overview::RowKind::Bit || row.bit < 0 || row.bit > 7 || row.byte < 0 ||
            static_cast<std::size_t>(row.byte) >= names.size())
            continue;
        names[static_cast<std::size_t>(row.byte)][static_cast<std::size_t>(row.bit)] = fromUtf8(row.label);
    }
    map_->setBitNames(std::move(names));
    return true;
}

}  // namespace zelmor::ui
