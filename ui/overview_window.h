#pragma once
// The overview: a tree of byte -> bits, fields and options with their label
// texts, current value, received value and a changed mark, and a search box
// that filters it by the fields the overview's search reads. It shows what
// it is given and asks for edits by signal; the model makes them.
#include "describe/overview.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QPalette>
#include <QWidget>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QTreeView;

namespace zelmor::ui {

// The overview's rows as a tree model. New rows of the same shape change
// only the rows whose values differ (dataChanged); rows of another shape
// reset the model.
class OverviewModel : public QAbstractItemModel {
    Q_OBJECT
  public:
    enum Column { Item, Label, Value, Received, Changed, Columns };

    explicit OverviewModel(QObject* parent = nullptr);

    // True when the rows kept their shape (only values were compared and
    // the differing rows reported), false when the model was reset.
    bool setOverview(overview::Overview ov);
    // Rows of the same shape changed in place, each range [first, last):
    // those of them that show otherwise are reported changed.
    void updateRows(const overview::Overview& ov, const std::vector<std::pair<std::size_t, std::size_t>>& rows);
    const overview::Overview& shown() const { return ov_; }
    // Rows the search matched by themselves are bold.
    void setHits(const std::vector<bool>& hits);
    // The palette the tints are made for.
    void setPalette(const QPalette& palette);

    QModelIndex indexOf(std::size_t row, int column = Item) const;
    int rowOf(const QModelIndex& index) const;
    // Rows reported changed by the last setOverview.
    std::size_t lastChangedRows() const { return lastChanged_; }

    // A tick or clear by the user: asked for, never made here.
    std::function<void(int row, bool on)> onCheck;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  private:
    void buildIndex();
    // reports these rows' cells changed: of each row the columns its mask
    // names (bit 1 << column), every column where none is given
    void rowsChanged(const std::vector<std::size_t>& rows, const std::vector<unsigned>& columns = {});

    overview::Overview ov_;
    std::vector<std::vector<int>> children_;  // by row; the last entry is the top level
    std::vector<int> place_;                  // a row's place among its parent's children
    std::vector<bool> hits_;
    QColor base_, text_;
    std::size_t lastChanged_ = 0;
};

class OverviewWindow : public QWidget {
    Q_OBJECT
  public:
    explicit OverviewWindow(QWidget* parent = nullptr);

    // Shows these rows; the search and what is expanded stay.
    void setOverview(overview::Overview ov);
    void updateRows(const overview::Overview& ov, const std::vector<std::pair<std::size_t, std::size_t>>& rows);
    const overview::Overview& shown() const { return model_->shown(); }

    QLineEdit* searchBox() const { return search_; }
    QTreeView* tree() const { return tree_; }
    OverviewModel* model() const { return model_; }
    // Whether a row shows (the search may hide it).
    bool isShown(std::size_t row) const;
    // Whether the search matched a row by itself.
    bool isHit(std::size_t row) const { return row < hit_.size() && hit_[row]; }

  signals:
    // Enter or a double click on a row: select its byte.
    void rowActivated(int row);
    // The user ticked or cleared a row's check.
    void rowChecked(int row, bool on);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void applyFilter(bool reset);
    // names for a screen reader: the search, the tree, each row's check
    void nameControls();

    OverviewModel* model_ = nullptr;
    QLineEdit* search_ = nullptr;
    QLabel* found_ = nullptr;
    QTreeView* tree_ = nullptr;
    std::vector<bool> shown_;
    std::vector<bool> hit_;
    std::string query_;
};

}  // namespace zelmor::ui
