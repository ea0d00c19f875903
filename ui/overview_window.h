#pragma once
// The overview: a tree of byte -> bits, fields and options with their label
// texts, current value, received value and a changed mark, and a search box
// that filters it by label or option text. It shows what it is given and
// asks for edits by signal; the model makes them.
#include "describe/overview.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace zelmor::ui {

class OverviewWindow : public QWidget {
    Q_OBJECT
  public:
    explicit OverviewWindow(QWidget* parent = nullptr);

    // Shows these rows; the search and what is expanded stay.
    void setOverview(overview::Overview ov);
    const overview::Overview& shown() const { return ov_; }

    QLineEdit* searchBox() const { return search_; }
    QTreeWidget* tree() const { return tree_; }
    // The tree item of a row, nullptr for none.
    QTreeWidgetItem* itemOf(std::size_t row) const;
    // The row of an item, -1 for none.
    int rowOf(const QTreeWidgetItem* item) const;

  signals:
    // Enter or a double click on a row: select its byte.
    void rowActivated(int row);
    // The user ticked or cleared a row's check.
    void rowChecked(int row, bool on);

  protected:
    void changeEvent(QEvent* event) override;

  private:
    // names for a screen reader: the search, the tree, each row's check
    void nameControls();
    static QString accessibleRowText(const overview::Row& row);
    void rebuild();
    void update(QTreeWidgetItem* item, const overview::Row& row);
    void applyFilter();

    overview::Overview ov_;
    QLineEdit* search_ = nullptr;
    QLabel* found_ = nullptr;
    QTreeWidget* tree_ = nullptr;
    std::vector<QTreeWidgetItem*> items_;
    int updating_ = 0;
};

}  // namespace zelmor::ui
