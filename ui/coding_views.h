#pragma once
// The views of the whole coding beside the main window: the coding map, the
// overview with its search and the review of changes (the coding sheet is
// ui/sheet_actions.h). They are built when first shown, follow every user event while shown, and
// change the coding only through the window's user events.
#include "describe/byte_view.h"
#include "describe/description.h"
#include "describe/overview.h"
#include "form/overview_edits.h"

#include <QObject>
#include <QString>

#include <memory>
#include <string>

class QAction;
class QDialog;
class QEvent;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace zelmor {
class TFormZelmor;
}

namespace zelmor::ui {

class CodingMap;
class WindowEvents;
class OverviewWindow;

class CodingViews : public QObject {
    Q_OBJECT
  public:
    CodingViews(WindowEvents& events, TFormZelmor& form);
    ~CodingViews() override;

    void showMap();
    void showOverview();
    void reviewChanges();
    // What the review shows.
    QString changesText() const;

    // nullptr until first shown
    CodingMap* map() const { return map_; }
    QWidget* mapWindow() const { return mapWindow_; }
    OverviewWindow* overviewWindow() const { return overview_; }
    QDialog* reviewDialog() const { return review_; }
    QAction* action(const QString& name) const;

    // Brings the shown views in line with the model, after a user event.
    void refresh();

    // A window of these views (the map, the overview, the review).
    bool holds(const QWidget* window) const;

  protected:
    // a view's window closing hands the keyboard back to the main window
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Space on a bit of the map: its bit box clicked, or where the byte's
    // bits are a field's, the binary view given the bit switched.
    void toggleBit(int byte, int bit);
    // The bits' labels for a screen reader, only while one listens: false
    // when none does.
    bool nameMapBits(const overview::Overview& ov);
    void watchWindow(QWidget* window);
    void refreshMap();
    void refreshOverview();
    void refreshReview();
    // the model's overview of its coding now
    const overview::Overview& current();
    int selectedByte() const;

    WindowEvents& events_;
    QWidget& window_;
    TFormZelmor& form_;
    QWidget* mapWindow_ = nullptr;
    CodingMap* map_ = nullptr;
    OverviewWindow* overview_ = nullptr;
    QDialog* review_ = nullptr;
    QPlainTextEdit* reviewText_ = nullptr;
    QPushButton* reviewReturn_ = nullptr;

    overview::LiveOverview live_;
    // The changes from the received coding kept between events, as the
    // overview is: after a change of digits only the bytes whose view reads
    // them are read again; other label tables or another received coding
    // read both codings whole.
    struct KeptChanges {
        std::string of(const TFormZelmor& form);

        bool kept = false;
        std::string receivedText, labelFile;
        bool labelsFound = false, shortLoaded = false;
        unsigned labelTables = 0;
        CodingDescription was, current;
        std::vector<DigitRange> reads;  // the digits each byte's view reads
    };
    mutable KeptChanges changes_;
    // the coding box's text the review shows the changes of, the text it
    // shows and the overview's revision it was written at
    std::string reviewShows_;
    QString reviewSays_;
    unsigned reviewRevision_ = 0;
    bool reviewGiven_ = false;
    // the overview's revision the map was last given, and for which selected byte
    unsigned mapShows_ = 0;
    int mapSelected_ = -2;
    bool mapNamed_ = false;
    // the overview window has been given rows, and takes the changes since
    bool overviewGiven_ = false;
};

}  // namespace zelmor::ui
