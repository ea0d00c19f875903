#include "ui/overview_window.h"

#include "ui/announcer.h"
#include "ui/cached_text_delegate.h"
#include "ui/theme.h"

#include <QAccessible>
#include <QBrush>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace zelmor::ui {

namespace {

using overview::Row;
using overview::RowKind;

// The length is passed along, so the text doesn't end at a zero byte inside it.
QString text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// the search's fields as its box names them (describe/overview.h)
QString searched(bool plural) {
    return text(overview::searchedFields(plural));
}

// The text of the first column. A Field or Number row is named by its bits, while an Option row
// shows its current text here, which is why data() gives such a row only "chosen" in the Value
// column.
QString itemText(const Row& row) {
    switch (row.kind) {
        case RowKind::Byte:
            return QObject::tr("Byte %1").arg(row.byte);
        case RowKind::Bit:
            return QObject::tr("bit %1").arg(row.bit);
        case RowKind::Field:
        case RowKind::Number:
            return QObject::tr("bits %1").arg(text(row.bits));
        case RowKind::Option:
            return text(row.current);
        case RowKind::Note:
            return QObject::tr("override");
        case RowKind::ShortBit:
            return QObject::tr("bit %1  %2").arg(row.bit).arg(text(row.bits));
    }
    return {};
}

// The widest item a short coding's rows have: its highest bit.
Row longestShortBit() {
    // Serves only to measure the column width. 8388608 is 2 to the power of 23, so bit number and
    // value are both at their longest.
    Row row;
    row.kind = RowKind::ShortBit;
    row.bit = 23;
    row.bits = "+8388608";
    return row;
}

// Rows of one shape: the same tree, each row the same item.
bool sameShape(const overview::Overview& a, const overview::Overview& b) {
    // Decides whether the tree can stay as it is. A changed label counts as a new shape, while
    // values, ticks and bit numbers do not: those are left to sameValues.
    if (a.rows.size() != b.rows.size() || a.isShort != b.isShort || a.hasReceived != b.hasReceived) return false;
    for (std::size_t i = 0; i < a.rows.size(); ++i) {
        const Row& x = a.rows[i];
        const Row& y = b.rows[i];
        if (x.kind != y.kind || x.byte != y.byte || x.parent != y.parent || x.label != y.label ||
            x.checkable != y.checkable)
            return false;
    }
    return true;
}

// The columns whose cells show anything other than before (bit 1 << column;
// 0: the row is the same).
unsigned changedColumns(const Row& a, const Row& b) {
    constexpr unsigned all = (1u << OverviewModel::Columns) - 1;
    auto in = [](int column) { return 1u << column; };
    // the tint of a changed row lies under all its cells
    if (a.bit != b.bit || a.field != b.field || a.option != b.option || a.bits != b.bits ||
        a.changed != b.changed || a.receivedChecked != b.receivedChecked)
        return all;
    unsigned columns = 0;
    // an option's item is its text; its value says whether it is chosen
    if (a.current != b.current) columns |= in(OverviewModel::Value) | in(OverviewModel::Item);
    if (a.checked != b.checked) columns |= in(OverviewModel::Item) | in(OverviewModel::Value);
    if (a.received != b.received) columns |= in(OverviewModel::Received);
    if (a.override != b.override) columns |= in(OverviewModel::Label) | in(OverviewModel::Item);
    return columns;
}

// The map's orange and the window's override red, as tints and text that
// read on the palette's own base and text.
const QColor kChanged(0xff, 0x8c, 0x00);
const QColor kOverride(0xe3, 0x1a, 0x0f);

}  // namespace

OverviewModel::OverviewModel(QObject* parent) : QAbstractItemModel(parent) {
    // The one empty list is the top level, so rowCount can call back() before the first overview
    // comes.
    children_.assign(1, {});
}

void OverviewModel::buildIndex() {
    const std::size_t n = ov_.rows.size();
    // One list of children for each row, and a last one, number n, for the top level. Rows with
    // the parents -1, 0, 0, -1 give children_[0] = {1, 2} and children_[4] = {0, 3}, and place_
    // becomes 0, 0, 1, 1.
    children_.assign(n + 1, {});
    place_.assign(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const int parent = ov_.rows[i].parent;
        // A parent number outside the list puts the row at the top level. parent() agrees, since
        // indexOf gives an invalid index for such a number.
        std::vector<int>& siblings =
            parent >= 0 && static_cast<std::size_t>(parent) < n ? children_[static_cast<std::size_t>(parent)] : children_[n];
        place_[i] = static_cast<int>(siblings.size());
        siblings.push_back(static_cast<int>(i));
    }
    // The old matches belong to other rows now; the next setHits fills them in again.
    hits_.assign(n, false);
}

bool OverviewModel::setOverview(overview::Overview ov) {
    lastChanged_ = 0;
    if (!sameShape(ov, ov_)) {
        beginResetModel();
        ov_ = std::move(ov);
        buildIndex();
        endResetModel();
        return false;
    }
    std::vector<std::size_t> changed;
    std::vector<unsigned> columns;
    for (std::size_t i = 0; i < ov.rows.size(); ++i)
        if (const unsigned c = changedColumns(ov.rows[i], ov_.rows[i])) {
            changed.push_back(i);
            columns.push_back(c);
        }
    ov_ = std::move(ov);
    rowsChanged(changed, columns);
    lastChanged_ = changed.size();
    return true;
}

void OverviewModel::updateRows(const overview::Overview& ov,
                               const std::vector<std::pair<std::size_t, std::size_t>>& ranges) {
    ov_.coding = ov.coding;
    std::vector<std::size_t> changed;
    std::vector<unsigned> columns;
    for (const auto& [first, last] : ranges)
        for (std::size_t i = first; i < last && i < ov.rows.size() && i < ov_.rows.size(); ++i) {
            if (const unsigned c = changedColumns(ov.rows[i], ov_.rows[i])) {
                changed.push_back(i);
                columns.push_back(c);
            }
            ov_.rows[i] = ov.rows[i];
        }
    rowsChanged(changed, columns);
    lastChanged_ = changed.size();
}

void OverviewModel::setHits(const std::vector<bool>& hits) {
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < hits_.size() && i < hits.size(); ++i)
        if (hits_[i] != hits[i]) {
            hits_[i] = hits[i];
            changed.push_back(i);
        }
    rowsChanged(changed);
}

void OverviewModel::setPalette(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    if (base == base_ && text == text_) return;
    base_ = base;
    text_ = text;
    // the tints are made from the palette: the rows that carry one
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < ov_.rows.size(); ++i)
        if (ov_.rows[i].changed || ov_.rows[i].override) changed.push_back(i);
    rowsChanged(changed);
}

void OverviewModel::rowsChanged(const std::vector<std::size_t>& rows, const std::vector<unsigned>& columns) {
    // A view repaints the one cell of a single-cell change but its whole
    // viewport for a range: a few rows are reported cell by cell, so that
    // only their changed cells repaint; many rows fill the viewport anyway.
    constexpr std::size_t kFewRows = 64;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t row = rows[i];
        if (rows.size() > kFewRows) {
            emit dataChanged(indexOf(row, Item), indexOf(row, Columns - 1));
            continue;
        }
        const unsigned changed = i < columns.size() ? columns[i] : ~0u;
        for (int column = Item; column < Columns; ++column) {
            if (!(changed & (1u << column))) continue;
            const QModelIndex cell = indexOf(row, column);
            emit dataChanged(cell, cell);
        }
    }
}

QModelIndex OverviewModel::indexOf(std::size_t row, int column) const {
    if (row >= ov_.rows.size()) return {};
    // The index holds the row's place among its siblings, as Qt expects, and the flat row number
    // as its internal id, from which rowOf finds the row again.
    return createIndex(place_[row], column, static_cast<quintptr>(row));
}

int OverviewModel::rowOf(const QModelIndex& index) const {
    // An index of another model would carry an id that means something else, so it gives -1 like
    // an invalid one.
    if (!index.isValid() || index.model() != this) return -1;
    const auto row = static_cast<std::size_t>(index.internalId());
    return row < ov_.rows.size() ? static_cast<int>(row) : -1;
}

QModelIndex OverviewModel::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= Columns) return {};
    // Starts as the number of the top-level list, the one after the last row's, and stays so when
    // there is no valid parent.
    std::size_t list = ov_.rows.size();
    if (parent.isValid()) {
        const int p = rowOf(parent);
        if (p < 0) return {};
        list = static_cast<std::size_t>(p);
    }
    const std::vector<int>& siblings = children_[list];
    if (static_cast<std::size_t>(row) >= siblings.size()) return {};
    return createIndex(row, column, static_cast<quintptr>(siblings[static_cast<std::size_t>(row)]));
}

QModelIndex OverviewModel::parent(const QModelIndex& child) const {
    const int row = rowOf(child);
    if (row < 0) return {};
    const int parent = ov_.rows[static_cast<std::size_t>(row)].parent;
    return parent >= 0 ? indexOf(static_cast<std::size_t>(parent)) : QModelIndex();
}

int OverviewModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(children_.back().size());
    // Only the first column has children, the usual rule for Qt tree models.
    if (parent.column() != 0) return 0;
    const int row = rowOf(parent);
    return row < 0 ? 0 : static_cast<int>(children_[static_cast<std::size_t>(row)].size());
}

int OverviewModel::columnCount(const QModelIndex&) const {
    return Columns;
}

// A row's first cell as a screen reader says it: what it is, its label and,
// for a check, whether it is on.
static QString accessibleRowText(const Row& row) {
    // A ticked and changed bit 3 labelled Lamp reads "bit 3 Lamp, on, changed".
    QString t = itemText(row);
    if (!row.label.empty()) t += QLatin1Char(' ') + text(row.label);
    if (row.checkable) t += row.checked ? OverviewModel::tr(", on") : OverviewModel::tr(", off");
    if (row.changed) t += OverviewModel::tr(", changed");
    return t;
}

QVariant OverviewModel::data(const QModelIndex& index, int role) const {
    const int r = rowOf(index);
    if (r < 0) return {};
    const Row& row = ov_.rows[static_cast<std::size_t>(r)];
    const int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
            switch (column) {
                case Item:
                    return itemText(row);
                case Label:
                    return text(row.label);
                case Value:
                    if (row.kind == RowKind::Option) return row.checked ? tr("chosen") : QString();
                    return text(row.current);
                case Received:
                    return text(row.received);
                case Changed:
                    return row.changed ? tr("changed") : QString();
            }
            return {};
        case Qt::CheckStateRole:
            if (column == Item && row.checkable) return row.checked ? Qt::Checked : Qt::Unchecked;
            return {};
        case Qt::BackgroundRole:
            if (row.changed) return QBrush(mix(base_, kChanged, 0.3));
            return {};
        case Qt::ForegroundRole:
            // The red is fitted to the background the cell really has, so the mix here must stay
            // the same as in BackgroundRole.
            if (column == Label && row.override)
                return QBrush(readableColor(kOverride, row.changed ? mix(base_, kChanged, 0.3) : base_, text_));
            return {};
        case Qt::FontRole:
            if (static_cast<std::size_t>(r) < hits_.size() && hits_[static_cast<std::size_t>(r)]) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::AccessibleTextRole:
            if (column == Item) return accessibleRowText(row);
            return {};
        case Qt::UserRole:
            // The flat row number, the same in every column of the row.
            return r;
        default:
            return {};
    }
}

bool OverviewModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int r = rowOf(index);
    if (r < 0 || role != Qt::CheckStateRole || index.column() != Item) return false;
    // A reference into ov_, which setOverview may replace while onCheck runs. Nothing may read it
    // after that call.
    const Row& row = ov_.rows[static_cast<std::size_t>(r)];
    if (!row.checkable) return false;
    const bool on = value.toInt() == Qt::Checked;
    // the model's answer comes back through setOverview; a refused edit
    // leaves the row as it was, and the view shows it so again
    if (on != row.checked && onCheck) onCheck(r, on);
    return true;
}

Qt::ItemFlags OverviewModel::flags(const QModelIndex& index) const {
    const int r = rowOf(index);
    if (r < 0) return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The same condition as in setData and CheckStateRole: the box shows, can be ticked and is
    // accepted for the same cells.
    if (index.column() == Item && ov_.rows[static_cast<std::size_t>(r)].checkable) flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant OverviewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case Item:
            return tr("Item");
        case Label:
            return tr("Label");
        case Value:
            return tr("Value");
        case Received:
            return tr("Received");
        case Changed:
            return tr("Changed");
    }
    return {};
}

OverviewWindow::OverviewWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Overview"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* row = new QHBoxLayout;
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(tr("Search %1, e.g. Region Asia").arg(searched(true)));
    search_->setClearButtonEnabled(true);
    found_ = new QLabel(this);
    row->addWidget(search_, 1);
    row->addWidget(found_);
    layout->addLayout(row);
    model_ = new OverviewModel(this);
    model_->setPalette(palette());
    tree_ = new QTreeView(this);
    tree_->setModel(model_);
    tree_->setItemDelegate(new CachedTextDelegate(tree_));
    tree_->setUniformRowHeights(true);
    tree_->setAlternatingRowColors(true);
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(OverviewModel::Label, QHeaderView::Stretch);
    // the longest item whole ("bit 23  +8388608", an option's code under a
    // field), with its check and two levels of indentation, at any font size
    const QFontMetrics metrics(tree_->font());
    const int longest = std::max(metrics.horizontalAdvance(itemText(longestShortBit())),
                                 metrics.horizontalAdvance(QStringLiteral("bits 16-23")));
    tree_->setColumnWidth(OverviewModel::Item,
                          std::max(110, longest + 2 * tree_->indentation() + 3 * metrics.height()));
    tree_->setColumnWidth(OverviewModel::Value, 170);
    tree_->setColumnWidth(OverviewModel::Received, 170);
    tree_->setColumnWidth(OverviewModel::Changed, 60);
    layout->addWidget(tree_, 1);
    resize(820, 560);

    model_->onCheck = [this](int row, bool on) { emit rowChecked(row, on); };
    connect(search_, &QLineEdit::textChanged, this, [this] { applyFilter(false); });
    // Enter in the search box goes to the first match
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        for (std::size_t i = 0; i < hit_.size(); ++i)
            if (hit_[i] && isShown(i)) {
                // the focus first: the row made current then is the one a
                // screen reader says, not the tree as a whole
                tree_->setFocus();
                tree_->setCurrentIndex(model_->indexOf(i));
                return;
            }
    });
    connect(tree_, &QTreeView::activated, this, [this](const QModelIndex& index) {
        if (const int row = model_->rowOf(index); row >= 0) emit rowActivated(row);
    });
    auto* find = new QShortcut(QKeySequence(QStringLiteral("Ctrl+L")), this);
    connect(find, &QShortcut::activated, this, [this] {
        search_->setFocus();
        search_->selectAll();
    });
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    nameControls();
}

void OverviewWindow::nameControls() {
    search_->setAccessibleName(tr("Search %1").arg(searched(true)));
    search_->setAccessibleDescription(
        tr("Keeps the rows whose %1 holds every word typed; Enter goes to the first match").arg(searched(false)));
    tree_->setAccessibleName(tr("Bytes, bits and fields of the coding"));
    tree_->setAccessibleDescription(tr("Space ticks a bit or option, Enter selects its byte in the window"));
    found_->setAccessibleName(tr("Rows found"));
}

// A row beyond the last filter's result counts as hidden.
bool OverviewWindow::isShown(std::size_t row) const {
    return row < shown_.size() && shown_[row];
}

namespace {

// The row the keyboard is on as a screen reader says it: a tick or a change
// to it is said again, the rest of the tree is not.
class CurrentRowSpeech {
  public:
    explicit CurrentRowSpeech(QTreeView* tree)
        : tree_(tree), active_(QAccessible::isActive() && tree->hasFocus()), before_(text()) {}
    ~CurrentRowSpeech() {
        if (!active_) return;
        const QString after = text();
        if (after != before_) Announcer::of(tree_->window())->say(after);
    }
    CurrentRowSpeech(const CurrentRowSpeech&) = delete;
    CurrentRowSpeech& operator=(const CurrentRowSpeech&) = delete;

  private:
    QString text() const {
        if (!active_) return {};
        const QModelIndex current = tree_->currentIndex();
        return current.isValid() ? current.siblingAtColumn(OverviewModel::Item).data(Qt::AccessibleTextRole).toString()
                                 : QString();
    }
    QTreeView* tree_;
    bool active_;
    QString before_;
};

}  // namespace

void OverviewWindow::setOverview(overview::Overview ov) {
    const CurrentRowSpeech speech(tree_);
    const bool kept = model_->setOverview(std::move(ov));
    const overview::Overview& now = model_->shown();
    tree_->setColumnHidden(OverviewModel::Received, !now.hasReceived);
    tree_->setColumnHidden(OverviewModel::Changed, !now.hasReceived);
    if (!kept) {
        // bytes open on their bits and fields; a field's options open on a search
        const int top = model_->rowCount();
        for (int i = 0; i < top; ++i) tree_->setExpanded(model_->index(i, 0), true);
        applyFilter(true);
    } else if (model_->lastChangedRows() > 0 && !query_.empty()) {
        // a changed value may match the search now, or no longer
        applyFilter(false);
    }
}

void OverviewWindow::updateRows(const overview::Overview& ov,
                                const std::vector<std::pair<std::size_t, std::size_t>>& rows) {
    const CurrentRowSpeech speech(tree_);
    model_->updateRows(ov, rows);
    // a changed value may match the search now, or no longer
    if (model_->lastChangedRows() > 0 && !query_.empty()) applyFilter(false);
}

void OverviewWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // the row colours are tints of the palette: a new palette tints them anew
    if (event->type() == QEvent::PaletteChange && model_) model_->setPalette(palette());
}

void OverviewWindow::applyFilter(bool reset) {
    const std::string query = search_->text().toStdString();
    const bool searching = !search_->text().trimmed().isEmpty();
    const overview::Overview& ov = model_->shown();
    const std::size_t n = ov.rows.size();
    if (reset) {
        // a model reset shows every row again
        shown_.assign(n, true);
        hit_.assign(n, false);
    }
    query_ = searching ? query : std::string();
    overview::Filtered f;
    if (searching) {
        f = overview::filter(ov, query);
    } else {
        // no search: every row shows and none is a match
        f.shown.assign(n, true);
        f.hit.assign(n, false);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const bool show = f.shown[i];
        if (show != shown_[i]) {
            const QModelIndex index = model_->indexOf(i);
            tree_->setRowHidden(index.row(), index.parent(), !show);
        }
        if (searching && show && !tree_->isExpanded(model_->indexOf(i)) && model_->rowCount(model_->indexOf(i)) > 0)
            tree_->setExpanded(model_->indexOf(i), true);
    }
    shown_ = std::move(f.shown);
    hit_ = f.hit;
    model_->setHits(hit_);
    found_->setText(searching ? tr("%n found", nullptr, static_cast<int>(f.hits)) : QString());
    // a text that is no coding has no rows: say why instead
    if (!ov.noCoding.empty()) found_->setText(QString::fromUtf8(overview::noCodingText(ov.noCoding).c_str()));
    // the count beside the search box, heard while typing in it
    Announcer::of(this)->sayChanged(found_->text());
}

}  // namespace zelmor::ui
