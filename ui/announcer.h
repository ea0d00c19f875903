#pragma once
// Says a short text to a screen reader without taking the focus: a result,
// a status that changed, a row found. Qt 6.4 has no announcement event; what
// Orca speaks of an object away from the focus is a notification that shows,
// so the announcer is a hidden notification that shows anew with each text.
#include <QString>
#include <QWidget>

class QLabel;

namespace zelmor::ui {

class Announcer : public QWidget {
    Q_OBJECT
  public:
    explicit Announcer(QWidget* parent);

    // Says the text now.
    void say(const QString& text);
    // Says the text when it differs from the one given last; an empty text
    // is said by nobody but is remembered, so the same text said again after
    // it is heard again.
    void sayChanged(const QString& text);

    // The window's own announcer, made on first use.
    static Announcer* of(QWidget* window);

  signals:
    // each text as it is said
    void said(const QString& text);

  private:
    QString last_;
};

// Names a list for a screen reader. On Linux Qt gives a combo box's current
// text as its name and ignores the accessible name; Orca says the label the
// box is labelled by first. The label is hidden beside the box: a sighted
// user reads the layout instead.
void setSpokenLabel(QWidget* box, const QString& name);

}  // namespace zelmor::ui
