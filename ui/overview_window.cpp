#include "ui/overview_window.h"

#include "ui/theme.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zelmor::ui {

namespace {

using overview::Row;
using overview::RowKind;

enum Column { Item, Label, Value, Received, Changed, Columns };

QString text(const std::string& utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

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

// The map's orange and the window's override red, as tints and text that
// read on the palette's own base and text.
const QColor kChanged(0xff, 0x8c, 0x00);
const QColor kOverride(0xe3, 0x1a, 0x0f);

}  // namespace

OverviewWindow::OverviewWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(tr("Overview"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    auto* row = new QHBoxLayout;
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(tr("Search labels and options, e.g. Region Asia"));
    search_->setClearButtonEnabled(true);
    found_ = new QLabel(this);
    row->addWidget(search_, 1);
    row->addWidget(found_);
    layout->addLayout(row);
    tree_ = new QTreeWidget(this);
    tree_->setColumnCount(Columns);
    tree_->setHeaderLabels({tr("Item"), tr("Label"), tr("Value"), tr("Received"), tr("Changed")});
    tree_->setUniformRowHeights(true);
    tree_->setAlternatingRowColors(true);
    tree_->header()->setStretchLastSection(false);
    tree_->header()->setSectionResizeMode(Label, QHeaderView::Stretch);
    tree_->setColumnWidth(Item, 110);
    tree_->setColumnWidth(Value, 170);
    tree_->setColumnWidth(Received, 170);
    tree_->setColumnWidth(Changed, 60);
    layout->addWidget(tree_, 1);
    resize(820, 560);

    connect(search_, &QLineEdit::textChanged, this, [this] { applyFilter(); });
    // Enter in the search box goes to the first match
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        for (QTreeWidgetItem* item : items_)
            if (!item->isHidden() && item->font(Label).bold()) {
                tree_->setCurrentItem(item);
                tree_->setFocus();
                return;
            }
    });
    connect(tree_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        if (const int row = rowOf(item); row >= 0) emit rowActivated(row);
    });
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int column) {
        if (updating_ || column != Item) return;
        const int row = rowOf(item);
        if (row < 0 || !ov_.rows[static_cast<std::size_t>(row)].checkable) return;
        const bool on = item->checkState(Item) == Qt::Checked;
        if (on != ov_.rows[static_cast<std::size_t>(row)].checked) emit rowChecked(row, on);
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
    search_->setAccessibleName(tr("Search labels and options"));
    search_->setAccessibleDescription(
        tr("Keeps the rows whose label or option holds every word typed; Enter goes "
           "to the first match"));
    tree_->setAccessibleName(tr("Bytes, bits and fields of the coding"));
    tree_->setAccessibleDescription(tr("Space ticks a bit or option, Enter selects its byte in the window"));
    found_->setAccessibleName(tr("Rows found"));
}

// A row's first cell as a screen reader says it: what it is, its label and,
// for a check, whether it is on.
QString OverviewWindow::accessibleRowText(const Row& row) {
    QString t = itemText(row);
    if (!row.label.empty()) t += QLatin1Char(' ') + text(row.label);
    if (row.checkable) t += row.checked ? tr(", on") : tr(", off");
    if (row.changed) t += tr(", changed");
    return t;
}

QTreeWidgetItem* OverviewWindow::itemOf(std::size_t row) const {
    return row < items_.size() ? items_[row] : nullptr;
}

int OverviewWindow::rowOf(const QTreeWidgetItem* item) const {
    if (!item) return -1;
    bool ok = false;
    const int row = item->data(Item, Qt::UserRole).toInt(&ok);
    return ok && row >= 0 && static_cast<std::size_t>(row) < ov_.rows.size() ? row : -1;
}

void OverviewWindow::setOverview(overview::Overview ov) {
    // the same rows with new values: the tree keeps its items, expansion and place
    bool same = ov.rows.size() == ov_.rows.size() && ov.isShort == ov_.isShort && !items_.empty();
    for (std::size_t i = 0; same && i < ov.rows.size(); ++i)
        same = ov.rows[i].kind == ov_.rows[i].kind && ov.rows[i].byte == ov_.rows[i].byte &&
               ov.rows[i].parent == ov_.rows[i].parent && ov.rows[i].label == ov_.rows[i].label;
    ov_ = std::move(ov);
    tree_->setColumnHidden(Received, !ov_.hasReceived);
    tree_->setColumnHidden(Changed, !ov_.hasReceived);
    if (same) {
        ++updating_;
        for (std::size_t i = 0; i < ov_.rows.size(); ++i) update(items_[i], ov_.rows[i]);
        --updating_;
        applyFilter();
    } else {
        rebuild();
    }
}

void OverviewWindow::update(QTreeWidgetItem* item, const Row& row) {
    item->setText(Item, itemText(row));
    item->setText(Label, text(row.label));
    if (row.kind == RowKind::Option) {
        item->setText(Value, row.checked ? tr("chosen") : QString());
    } else {
        item->setText(Value, text(row.current));
    }
    item->setText(Received, text(row.received));
    item->setText(Changed, row.changed ? tr("changed") : QString());
    if (row.checkable) item->setCheckState(Item, row.checked ? Qt::Checked : Qt::Unchecked);
    item->setData(Item, Qt::AccessibleTextRole, accessibleRowText(row));
    const QPalette& palette = this->palette();
    const QBrush back = row.changed ? QBrush(mix(palette.color(QPalette::Base), kChanged, 0.3)) : QBrush();
    for (int c = 0; c < Columns; ++c) item->setBackground(c, back);
    if (row.override)
        item->setForeground(
            Label, readableColor(kOverride, back.style() == Qt::NoBrush ? palette.color(QPalette::Base) : back.color(),
                                 palette.color(QPalette::Text)));
}

void OverviewWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // the row colours are tints of the palette: a new palette tints them anew
    if (event->type() != QEvent::PaletteChange || !tree_) return;
    ++updating_;
    for (std::size_t i = 0; i < items_.size() && i < ov_.rows.size(); ++i)
        if (items_[i]) update(items_[i], ov_.rows[i]);
    --updating_;
}

void OverviewWindow::rebuild() {
    ++updating_;
    tree_->setUpdatesEnabled(false);
    tree_->clear();
    items_.assign(ov_.rows.size(), nullptr);
    QList<QTreeWidgetItem*> top;
    for (std::size_t i = 0; i < ov_.rows.size(); ++i) {
        const Row& row = ov_.rows[i];
        auto* item =
            row.parent >= 0 ? new QTreeWidgetItem(items_[static_cast<std::size_t>(row.parent)]) : new QTreeWidgetItem();
        if (row.parent < 0) top.append(item);
        item->setData(Item, Qt::UserRole, static_cast<int>(i));
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (row.checkable) flags |= Qt::ItemIsUserCheckable;
        item->setFlags(flags);
        update(item, row);
        items_[i] = item;
    }
    tree_->addTopLevelItems(top);
    // bytes open on their bits and fields; a field's options open on a search
    for (QTreeWidgetItem* item : top) item->setExpanded(true);
    tree_->setUpdatesEnabled(true);
    --updating_;
    applyFilter();
}

void OverviewWindow::applyFilter() {
    const overview::Filtered f = overview::filter(ov_, search_->text().toStdString());
    const bool searching = !search_->text().trimmed().isEmpty();
    ++updating_;
    tree_->setUpdatesEnabled(false);
    for (std::size_t i = 0; i < items_.size(); ++i) {
        QTreeWidgetItem* item = items_[i];
        item->setHidden(!f.shown[i]);
        QFont font = item->font(Label);
        if (font.bold() != f.hit[i]) {
            font.setBold(f.hit[i]);
            for (int c = 0; c < Columns; ++c) item->setFont(c, font);
        }
        if (searching && f.shown[i] && item->childCount() > 0) item->setExpanded(true);
    }
    tree_->setUpdatesEnabled(true);
    --updating_;
    found_->setText(searching ? tr("%n found", nullptr, static_cast<int>(f.hits)) : QString());
}

}  // namespace zelmor::ui
