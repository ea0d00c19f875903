#pragma once
// The views of the whole coding beside the main window: the coding map, the
// overview with its search, the review of changes and the coding sheet. They
// are built when first shown, follow every user event while shown, and
// change the coding only through the window's user events.
#include "describe/overview.h"

#include <QObject>
#include <QString>

#include <string>

class QAction;
class QDialog;
class QEvent;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QWidget;

namespace zelmor {
class TFormZelmor;
}

namespace zelmor::ui {

class CodingMap;
class MainWindow;
class OverviewWindow;

class CodingViews : public QObject {
    Q_OBJECT
  public:
    CodingViews(MainWindow& window, TFormZelmor& form);
    ~CodingViews() override;

    void showMap();
    void showOverview();
    void reviewChanges();
    void exportSheet();
    void printSheet();
    // Writes the sheet of the window's coding; the reason when it cannot.
    QString exportSheetTo(const QString& path);

    // The page of the sheet for the window's coding.
    std::string sheetHtml() const;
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
    void addMenus();
    // Space on a bit of the map: its bit box clicked, or where the byte's
    // bits are a field's, the binary view given the bit switched.
    void toggleBit(int byte, int bit);
    // The bits' labels for a screen reader, only while one listens.
    void nameMapBits(const overview::Overview& ov);
    void watchWindow(QWidget* window);
    void refreshMap();
    void refreshOverview();
    // the model's overview, made again only when what it depends on changed
    const overview::Overview& current();
    int selectedByte() const;

    MainWindow& window_;
    TFormZelmor& form_;
    QMenu* fileMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QWidget* mapWindow_ = nullptr;
    CodingMap* map_ = nullptr;
    OverviewWindow* overview_ = nullptr;
    QDialog* review_ = nullptr;
    QPlainTextEdit* reviewText_ = nullptr;
    QPushButton* reviewReturn_ = nullptr;

    struct Key {
        std::string coding, received, labelFile;
        bool isShort = false, shortLoaded = false, labelsFound = false;
        ByteLabelTable byteLabels;
        ShortLabelTable shortLabels;
    };
    bool same(const Key& key) const;
    Key key_;
    bool haveOverview_ = false;
    overview::Overview overview_data_;
};

}  // namespace zelmor::ui
