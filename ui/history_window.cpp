/*
 * Lists recorded returns in a table, with filters, details, an export and a way to put a chosen
 * coding back into the form. A change of scope or filter runs reload, which builds a query from
 * the controls, loads the first page into the model and selects the top row; the view then draws
 * further pages through fetchMore as it scrolls. The form is asked for the store at each listing
 * and export. The last id noted at a listing tells afterUserEvent whether to list again.
 */
#include "ui/history_window.h"

#include "core/native_file.h"
#include "describe/sheet.h"
#include "form/window.h"
#include "store/history_export.h"
#include "ui/sheet.h"
#include "ui/text_codec.h"
#include "ui/window_events.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace zelmor::ui {

// ---- the model

void HistoryModel::load(ReturnStore* store, const ReturnQuery& query) {
    // The rows are replaced inside one model reset, which makes attached views drop their indexes
    // and selection. Each way out has to close the reset, so the catch below ends it before
    // passing the exception on.
    beginResetModel();
    store_ = store;
    query_ = query;
    next_ = ReturnCursor{};
    records_.clear();
    total_ = 0;
    try {
        if (store_) {
            ReturnPage page = store_->page(query_, next_, kPage);
            records_ = std::move(page.records);
            next_ = page.next;
            // Counted over the whole query, not just the page read, so total_ can be larger than
            // the number of rows; countText tells from this that more can be listed.
            total_ = store_->count(query_);
        }
    } catch (...) {
        // Without a store canFetchMore answers false, so a listing that failed halfway is not
        // continued from its cursor.
        store_ = nullptr;
        records_.clear();
        endResetModel();
        throw;
    }
    endResetModel();
}

// The cursor keeps its old value here, which has no effect: with store_ null nothing more is
// fetched, and load starts from a new cursor.
void HistoryModel::clear() {
    beginResetModel();
    store_ = nullptr;
    records_.clear();
    total_ = 0;
    endResetModel();
}

int HistoryModel::rowCount(const QModelIndex& parent) const {
    // The rows of a table have no children, so a valid parent gets zero.
    return parent.isValid() ? 0 : static_cast<int>(records_.size());
}

int HistoryModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

bool HistoryModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && store_ && !next_.end;
}

// Appends the next page when the view nears the end of the rows it has. The page is read before
// beginInsertRows, so a failing read cannot leave an insertion open; it marks the cursor as ended
// instead, which stops the view asking again, and the rows already listed stay.
void HistoryModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    ReturnPage page;
    try {
        page = store_->page(query_, next_, kPage);
    } catch (const std::exception&) {
        // the listing said what it could; a file gone bad meanwhile is said when it is listed again
        next_.end = true;
        return;
    }
    next_ = page.next;
    // The cursor has moved on by now, even for an empty page. An insertion needs at least one row,
    // so an empty page announces none.
    if (page.records.empty()) return;
    const int first = static_cast<int>(records_.size());
    // Both ends of the range count: with 100 rows held and 40 read, the new rows are 100 to 139.
    // The range is announced before records_ grows, as views rely on that order.
    beginInsertRows({}, first, first + static_cast<int>(page.records.size()) - 1);
    for (ReturnRecord& r : page.records) records_.push_back(std::move(r));
    endInsertRows();
}

// The pointer leads into records_ and must not be kept over a load, a clear or a fetched page. A
// row out of range, such as the -1 of an invalid index, gives nullptr.
const ReturnRecord* HistoryModel::record(int row) const {
    if (row < 0 || row >= static_cast<int>(records_.size())) return nullptr;
    return &records_[static_cast<std::size_t>(row)];
}

// The tool tip holds the stored form where the cell shows a converted one: the UTC time behind the
// local time, and the changes on their own lines behind the single line. In the other columns it
// repeats the cell, so a text cut by a narrow column can still be read.
QVariant HistoryModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole)) return {};
    const ReturnRecord* r = record(index.row());
    if (!r) return {};
    switch (index.column()) {
        case Time:
            return role == Qt::ToolTipRole ? fromBytes(r->timeUtc) : fromBytes(LocalTimeText(r->timeUtc));
        case Module:
            return fromBytes(r->id1 + " " + r->id2);
        case Window:
            return fromBytes(r->windowTag);
        case Received:
            return fromBytes(r->received);
        case Returned:
            return fromBytes(r->returned);
        case Changes:
            return role == Qt::ToolTipRole ? fromBytes(r->changes).trimmed() : fromBytes(ChangesOnOneLine(r->changes));
        default:
            return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
        case Time:
            return tr("Returned at");
        case Module:
            return tr("Module");
        case Window:
            return tr("Window");
        case Received:
            return tr("Received");
        case Returned:
            return tr("Returned");
        case Changes:
            return tr("Changes");
        default:
            return {};
    }
}

// ---- the window

HistoryWindow::HistoryWindow(WindowEvents& events, TFormZelmor& form)
    : QWidget(&events.window(), Qt::Window), events_(events), window_(events.window()), form_(form) {
    // openHistory finds an existing window by this name, so the two strings must stay the same.
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(tr("History of returns"));
    auto* layout = new QVBoxLayout(this);

    // the scope and what it found, then the filters: two short rows fit a small screen
    auto* top = new QHBoxLayout;
    scope_ = new QComboBox(this);
    scope_->addItem(tr("This module"));
    scope_->addItem(tr("All modules"));
    // a long identification must not widen the window past a small screen
    scope_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    scope_->setMinimumContentsLength(24);
    scope_->setAccessibleName(tr("Returns of"));
    scope_->setAccessibleDescription(tr("This module's returns only, or those of all modules with this module's first"));
    top->addWidget(scope_);
    message_ = new QLabel(this);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->setAccessibleName(tr("Listing"));
    top->addWidget(message_, 1);
    layout->addLayout(top);
    auto* filters = new QHBoxLayout;
    const QString hints[3] = {tr("Identification"), tr("Date (2026-12-16)"), tr("Text of a change")};
    const QString names[3] = {tr("Identification filter"), tr("Date filter"), tr("Change filter")};
    const QString descriptions[3] = {
        tr("Lists the returns whose module identification holds this text"),
        tr("Lists the returns whose local date begins with this text, as 2026-12 or 2026-12-16"),
        tr("Lists the returns whose changes hold this text")};
    for (int k = 0; k < 3; ++k) {
        filters_[k] = new QLineEdit(this);
        filters_[k]->setPlaceholderText(hints[k]);
        filters_[k]->setAccessibleName(names[k]);
        filters_[k]->setAccessibleDescription(descriptions[k]);
        filters_[k]->setClearButtonEnabled(true);
        filters->addWidget(filters_[k], k == 2 ? 2 : 1);
        // textChanged comes with each keystroke and also when the clear button empties the field,
        // so the listing follows the typing. One reload reads a single page and a count.
        connect(filters_[k], &QLineEdit::textChanged, this, &HistoryWindow::reload);
    }
    layout->addLayout(filters);
    // Connected only after both items are in: adding the first one makes it current, and the
    // signal would run reload before the table exists.
    connect(scope_, &QComboBox::currentIndexChanged, this, &HistoryWindow::reload);

    auto* split = new QSplitter(Qt::Vertical, this);
    table_ = new QTableView(split);
    table_->setModel(&model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    // Tab goes on to the details and the buttons; the arrows move between rows
    table_->setTabKeyNavigation(false);
    table_->setAccessibleName(tr("Returns"));
    table_->setAccessibleDescription(tr("The returns listed, newest first; the arrow keys choose one"));
    table_->verticalHeader()->hide();
    // every row one line high: the view then asks only for the rows it shows
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->horizontalHeader()->setStretchLastSection(true);
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const int digit = QFontMetrics(fixed).horizontalAdvance(QLatin1Char('0'));
    table_->setColumnWidth(HistoryModel::Time, table_->fontMetrics().horizontalAdvance(QStringLiteral("2026-12-16 18:29:42")) + 16);
    table_->setColumnWidth(HistoryModel::Module, 200);
    table_->setColumnWidth(HistoryModel::Window, table_->fontMetrics().horizontalAdvance(tr("Window")) + 16);
    table_->setColumnWidth(HistoryModel::Received, digit * 16 + 16);
    table_->setColumnWidth(HistoryModel::Returned, digit * 16 + 16);
    details_ = new QPlainTextEdit(split);
    details_->setReadOnly(true);
    details_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // read-only, it would take Tab as text; it passes it on
    details_->setTabChangesFocus(true);
    details_->setAccessibleName(tr("Details of the return"));
    details_->setAccessibleDescription(tr("The chosen return: its time, module, codings, changes and label file"));
    split->addWidget(table_);
    split->addWidget(details_);
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 1);
    layout->addWidget(split, 1);

    auto* buttons = new QHBoxLayout;
    export_ = new QPushButton(tr("&Export..."), this);
    export_->setAccessibleName(tr("Export"));
    export_->setAccessibleDescription(XlsxWritten() ? tr("Writes the returns listed into an XLSX, CSV or JSON file")
                                                    : tr("Writes the returns listed into a CSV or JSON file"));
    export_->setToolTip(export_->accessibleDescription());
    buttons->addWidget(export_);
    buttons->addStretch(1);
    use_ = new QPushButton(tr("Use this coding"), this);
    use_->setToolTip(tr("Puts the chosen coding into the coding box (Ctrl+Z takes it back); nothing is returned"));
    use_->setAccessibleDescription(use_->toolTip());
    use_->setEnabled(false);
    buttons->addWidget(use_);
    auto* closeButton = new QPushButton(tr("Close"), this);
    closeButton->setAccessibleDescription(tr("Closes the history; Escape does the same"));
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);

    connect(use_, &QPushButton::clicked, this, &HistoryWindow::useSelected);
    connect(export_, &QPushButton::clicked, this, &HistoryWindow::exportListing);
    // closed, the main window takes the keys again (a desktop without a window manager would leave none active)
    auto closeAndBack = [this] {
        close();
        window_.activateWindow();
    };
    connect(closeButton, &QPushButton::clicked, this, closeAndBack);
    connect(table_, &QTableView::doubleClicked, this, &HistoryWindow::useSelected);
    // The selection model is the one setModel created above. Giving the table another model later
    // would replace it, and this connection would no longer serve the table.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &HistoryWindow::showDetails);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, closeAndBack);
    connect(&events_, &WindowEvents::settled, this, &HistoryWindow::afterUserEvent);
    // a page read on scrolling: the count says how many are listed now
    connect(&model_, &QAbstractItemModel::rowsInserted, this, [this] {
        // Only fetchMore inserts rows, as load resets the model instead. A notice from the store,
        // which reload put into the message, is left standing rather than replaced by the count;
        // if the store cannot be had, the text also stays as it was.
        ReturnStore* store = nullptr;
        try {
            store = form_.returnStore(false);
        } catch (const std::exception&) {
        }
        if (store && store->notice().empty()) message_->setText(countText());
    });
}

void HistoryWindow::open() {
    // without a module from the host there is no "this module" to begin with
    {
        // Unblocked, setCurrentIndex would run reload here and the listing would be read a second
        // time below. The scope is chosen only for a window that is not showing, so one already
        // open keeps what the user picked.
        const QSignalBlocker quiet(scope_);
        scope_->setItemText(0, form_.HostArg2.empty() ? tr("This module") : tr("This module (%1)").arg(fromBytes(form_.HostArg2 + " " + form_.HostArg3)));
        if (!isVisible()) scope_->setCurrentIndex(form_.HostArg2.empty() ? 1 : 0);
    }
    if (!isVisible()) {
        // on the main window's screen, all of it, beside the main window's corner where there is room
        const QScreen* screen = window_.screen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 600);
        const int frame = 32;  // a title bar and borders, before the window has its own
        // On a screen area of 800 by 480 this gives min(900, 792) by min(480, 480 - 32 - 8), so
        // 792 by 440; on 1024 by 600 the full 900 by 480 fits. It is applied at the first opening
        // only, and later ones keep the size the user left.
        const QSize wanted(std::min(900, area.width() - 8), std::min(480, area.height() - frame - 8));
        if (!shownOnce_) resize(wanted);
        shownOnce_ = true;
        QPoint at = window_.frameGeometry().topLeft() + QPoint(24, 24);
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // does not allow; a window too large for the area then starts at its left or top edge.
        // With an area from 0 to 1023 and a width of 900, x is at most 123.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - width())));
        at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - height() - frame)));
        move(at);
    }
    show();
    // Read anew at each opening, because afterUserEvent passes over a hidden window and its rows
    // may be out of date.
    reload();
    raise();
    activateWindow();
    table_->setFocus();
}

// Both the listing and the export take their query from here, so a file holds what the filters
// select. Only the date loses its outer spaces; in the other two fields they count as typed.
ReturnQuery HistoryWindow::shownQuery() const {
    ReturnQuery q;
    q.id1 = form_.HostArg2;
    q.id2 = form_.HostArg3;
    q.scope = scope_->currentIndex() == 1 ? ReturnQuery::Scope::ModuleFirst : ReturnQuery::Scope::Module;
    q.identification = toBytes(filters_[0]->text());
    q.date = toBytes(filters_[1]->text().trimmed());
    q.change = toBytes(filters_[2]->text());
    return q;
}

void HistoryWindow::reload() {
    const ReturnQuery q = shownQuery();
    QString said;
    try {
        ReturnStore* store = form_.returnStore(false);
        // The first case that holds gives the message. A null store is still passed to load, which
        // empties the table. With a store, its notice goes before the count, and countText has to
        // come after load because it reads the model's new totals.
        if (!form_.OpenReturnStore)
            said = tr("This Zelmor is built without the history.");
        else if (form_.HistoryFile.empty())
            said = tr("The history is turned off (History-file= is empty in Zelmor.ini).");
        else if (!store)
            said = tr("No returns recorded yet in %1.").arg(fromBytes(form_.HistoryFile.string()));
        model_.load(store, q);
        shownLast_ = store ? store->lastId() : 0;
        if (store && !store->notice().empty())
            said = fromBytes(store->notice());
        else if (store)
            said = countText();
    } catch (const std::exception& e) {
        model_.clear();
        // Differs from the 0 noted when there is no store, so a later user event that finds none
        // lists again and replaces the error text.
        shownLast_ = -1;
        said = fromBytes(e.what());
    }
    message_->setText(said);
    if (model_.rowCount() > 0) table_->selectRow(0);
    // Called outright as well, because a model reset does not signal a change of the current row:
    // with no rows to select, the details of the former listing would stay.
    showDetails();
}

QString HistoryWindow::countText() const {
    // total_ is counted once at load while the rows grow page by page. With 250 found and 100 read
    // both numbers are given; once all 250 are read only the plain count is left.
    if (model_.total() > model_.rowCount())
        return tr("%1 returns, newest first; the first %2 listed, more as the list is scrolled down.")
            .arg(model_.total())
            .arg(model_.rowCount());
    return model_.rowCount() == 1 ? tr("1 return listed, newest first.")
                                  : tr("%1 returns listed, newest first.").arg(model_.rowCount());
}

QString HistoryWindow::message() const {
    return message_->text();
}

void HistoryWindow::showDetails() {
    const int row = table_->currentIndex().isValid() ? table_->currentIndex().row() : -1;
    const ReturnRecord* r = model_.record(row);
    // A closed form takes no coding. It can close without the row changing, so afterUserEvent sets
    // the button again.
    use_->setEnabled(r != nullptr && !form_.closed());
    if (!r) {
        details_->clear();
        return;
    }
    // One arg call with all three texts fills the markers in a single pass, so a %1 inside an
    // identification is left as it is.
    QString text = tr("Returned at %1 (%2), module %3")
                       .arg(fromBytes(LocalTimeWithOffset(r->timeUtc)), fromBytes(UtcIsoTime(r->timeUtc)),
                            fromBytes(r->id1 + " " + r->id2));
    if (!r->windowTag.empty()) text += tr(", window %1").arg(fromBytes(r->windowTag));
    text += "\n" + tr("Received %1, returned %2")
                       .arg(r->received.empty() ? tr("nothing") : fromBytes(r->received), fromBytes(r->returned));
    text += "\n" + (r->changes.empty() ? tr("No changes listed.") : fromBytes(r->changes).trimmed());
    if (!r->labelFile.empty())
        text += "\n" + tr("Label file %1, SHA-256 %2").arg(fromBytes(r->labelFile), fromBytes(r->labelSha256));
    details_->setPlainText(text);
}

void HistoryWindow::useSelected() {
    const ReturnRecord* r = model_.record(table_->currentIndex().row());
    if (!r || form_.closed()) return;
    // Copied before the event runs: should the listing be loaded again meanwhile, the record
    // behind r would be gone.
    const std::string coding = r->returned;
    events_.runUserEvent([&] { form_.userUseCoding(coding); });
}

// A return made while the window is open shows in it.
void HistoryWindow::afterUserEvent() {
    if (!isVisible()) return;
    try {
        ReturnStore* store = form_.returnStore(false);
        // No store counts as 0, just as reload notes it, so a window that listed nothing reloads
        // when the first return is recorded. An unchanged id leaves the rows, the scroll position
        // and the selection alone.
        if ((store ? store->lastId() : 0) != shownLast_) reload();
    } catch (const std::exception&) {
        // said when the window lists again
    }
    use_->setEnabled(table_->currentIndex().isValid() && !form_.closed());
}

void HistoryWindow::exportListing() {
    const QString xlsx = tr("Excel workbook (*.xlsx)"), csv = tr("CSV, UTF-8 (*.csv)"), json = tr("JSON (*.json)");
    QStringList kinds;
    if (XlsxWritten()) kinds << xlsx;
    kinds << csv << json;
    QString folder = fromBytes(form_.LastDir);
    // The last folder may have been removed since; the home directory then takes its place.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    const QString proposed =
        QDir(folder).filePath(QStringLiteral("Zelmor-history-") + fromBytes(sheetDay()) +
                              (XlsxWritten() ? QStringLiteral(".xlsx") : QStringLiteral(".csv")));
    QString selected;
    // Qt's own dialog, fitted to the screen like every window here; a link
    // chosen stays the name chosen (and is refused), not its target
    QString path = QFileDialog::getSaveFileName(this, tr("Export the history"), proposed, kinds.join(QStringLiteral(";;")),
                                                &selected,
                                                QFileDialog::DontUseNativeDialog | QFileDialog::DontResolveSymlinks);
    if (path.isEmpty()) return;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A known ending typed by the user decides over the chosen filter. Any other is kept as part
    // of the name: "returns.2026" has the suffix "2026" and becomes "returns.2026.csv" under the
    // CSV filter.
    if (suffix != QStringLiteral("xlsx") && suffix != QStringLiteral("csv") && suffix != QStringLiteral("json"))
        path += selected == json ? QStringLiteral(".json") : selected == csv ? QStringLiteral(".csv") : QStringLiteral(".xlsx");
    const QString failure = exportTo(path);
    // On success exportTo has already set the message, so only a failure is left to show.
    if (!failure.isEmpty()) message_->setText(failure);
}

// Returns an empty text on success and the reason otherwise. The format follows the path's ending
// alone: whatever is not json or csv counts as XLSX, and is refused in a build that cannot write
// it.
QString HistoryWindow::exportTo(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    const HistoryFormat format = suffix == QStringLiteral("json")  ? HistoryFormat::Json
                                 : suffix == QStringLiteral("csv") ? HistoryFormat::Csv
                                                                   : HistoryFormat::Xlsx;
    const std::filesystem::path file = pathFromQt(path);
    try {
        if (format == HistoryFormat::Xlsx && !XlsxWritten())
            throw std::runtime_error("this build of Zelmor cannot write XLSX; choose CSV");
        ReturnStore* store = form_.returnStore(false);
        std::int64_t rows = 0;
        const ReturnQuery q = shownQuery();
        // The content is complete in memory before writeFile is called, so a failure while reading
        // the store comes before the target is touched. The rows come from the store by the query,
        // not from the model, so returns not yet scrolled to are exported too.
        const std::string bytes = HistoryFileBytes(
            format, [&](HistoryWriter& writer) {
                if (store) store->each(q, [&](const ReturnRecord& r) { writer.row(r); });
            },
            &rows);
        sheet::writeFile(file, bytes, programFiles(form_.platform().programDir(), form_.HistoryFile,
                                                   PathFromText(form_.LabelFileName)));
        // The path goes in last: a further arg call after it would replace a marker such as %2 in
        // the file name itself.
        message_->setText(rows == 1 ? tr("1 return written to %1.").arg(QDir::toNativeSeparators(path))
                                    : tr("%1 returns written to %2.").arg(rows).arg(QDir::toNativeSeparators(path)));
        return {};
    } catch (const std::exception& e) {
        return tr("Not exported: %1").arg(fromBytes(e.what()));
    }
}

void openHistory(WindowEvents& events, TFormZelmor& form) {
    // The window is a child of the main window and is destroyed with it. Closing only hides it, so
    // a later opening finds the same one, with its filters and size as they were.
    auto* w = events.window().findChild<HistoryWindow*>(QStringLiteral("HistoryWindow"));
    if (!w) w = new HistoryWindow(events, form);
    w->open();
}

}  // namespace zelmor::ui
