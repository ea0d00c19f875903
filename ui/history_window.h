#pragma once
// View > History: the codings returned to the host, this module's first, the
// others behind a filter, each with its changes. "Use this coding" puts the
// chosen one into the coding box through the window's user events, as one
// undoable change; looking at the history never returns anything. The
// listing as shown (scope and filters) is exported as XLSX, CSV or JSON.
#include "core/return_store.h"

#include <QAbstractTableModel>
#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace zelmor {
class TFormZelmor;
}

namespace zelmor::ui {

class WindowEvents;

// The rows of a listing, a page at a time: newest first, the next page read
// when the view is scrolled to the end, never the whole file.
class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Time, Module, Window, Received, Returned, Changes, ColumnCount };
    static constexpr std::size_t kPage = kListingPage;
    explicit HistoryModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // Lists the query's first page and counts all its rows; throws ReturnStoreError.
    void load(ReturnStore* store, const ReturnQuery& query);
    void clear();
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    // The next page; a page that cannot be read ends the listing.
    void fetchMore(const QModelIndex& parent) override;
    // The record of a row; nullptr when there is none.
    const ReturnRecord* record(int row) const;
    // Every row of the listing, those not read yet included.
    std::int64_t total() const { return total_; }

  private:
    ReturnStore* store_ = nullptr;
    ReturnQuery query_;
    ReturnCursor next_;
    std::vector<ReturnRecord> records_;
    std::int64_t total_ = 0;
};

class HistoryWindow : public QWidget {
    Q_OBJECT
  public:
    HistoryWindow(WindowEvents& events, TFormZelmor& form);

    // Shows the window with this module's returns (all when the window has no module).
    void open();
    // Lists again, with the scope and filters shown.
    void reload();
    // "Use this coding" on the selected row.
    void useSelected();
    // Export...: asks for a file, and writes the listing as shown into it.
    void exportListing();
    // Writes the listing as shown (every row, not only those read yet) into
    // the file, as XLSX, CSV or JSON by its extension; the message when it
    // cannot, an empty text when written.
    QString exportTo(const QString& path);

    QComboBox* scopeBox() const { return scope_; }
    // 0 identification, 1 date, 2 change text
    QLineEdit* filterBox(int k) const { return filters_[k]; }
    QTableView* table() const { return table_; }
    QPushButton* useButton() const { return use_; }
    QPushButton* exportButton() const { return export_; }
    QPlainTextEdit* details() const { return details_; }
    QString message() const;
    const HistoryModel& model() const { return model_; }

  private:
    ReturnQuery shownQuery() const;
    void showDetails();
    void afterUserEvent();
    QString countText() const;

    WindowEvents& events_;
    QWidget& window_;
    TFormZelmor& form_;
    HistoryModel model_;
    QComboBox* scope_ = nullptr;
    QLineEdit* filters_[3] = {nullptr, nullptr, nullptr};
    QLabel* message_ = nullptr;
    QTableView* table_ = nullptr;
    QPlainTextEdit* details_ = nullptr;
    QPushButton* use_ = nullptr;
    QPushButton* export_ = nullptr;
    std::int64_t shownLast_ = -1;  // the newest record when last listed
    bool shownOnce_ = false;       // sized to the screen once
};

// Opens the history window, made when first opened (View > History, Ctrl+H).
void openHistory(WindowEvents& events, TFormZelmor& form);

}  // namespace zelmor::ui
