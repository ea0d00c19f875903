// The window's print dialog on a small screen (1024x600 at scale 2, 512x300
// logical): after "Options >>" it stays wholly on the screen, and so does
// the button, to close the options again. Needs a print server with a queue,
// so tests/sheet/sheet_print.sh runs it with its own; the print module's
// folder is the first argument.
#include "ui/print_loader.h"
#include "ui/screen_fit.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// An empty string means that `what` fits, so callers test the result with isEmpty(). The edges
// count as inside: a dialog of 512x300 at 0,0 passes on a 512x300 screen, and one moved to 1,0
// does not.
QString inside(const QRect& what, const QRect& screen) {
    return screen.contains(what) ? QString()
                                 : QStringLiteral("%1,%2 %3x%4 is not inside the screen's %5x%6")
                                       .arg(what.x())
                                       .arg(what.y())
                                       .arg(what.width())
                                       .arg(what.height())
                                       .arg(screen.width())
                                       .arg(screen.height());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: print_dialog MODULE-FOLDER\n");
        return 2;
    }
    zelmor::ui::fitEveryWindow();
    const zelmor::ui::PrintModule module(QString::fromLocal8Bit(argv[1]));
    if (!module.print()) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(module.failure()));
        return 1;
    }
    QWidget window;
    window.resize(400, 250);
    window.show();
    // Stands as the result until a timer callback replaces it, so a run in which no modal dialog
    // is found still ends as a failure.
    QString failure = QStringLiteral("the print dialog did not open");
    // Armed before the print call below, because that call stays in the modal dialog until it
    // closes; the callback runs from the dialog's own event loop. `failure` is captured by
    // reference and outlives both timers.
    QTimer::singleShot(800, &window, [&failure] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        QPushButton* options = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text().contains(QStringLiteral("Options"))) options = button;
        if (!options) {
            failure = QStringLiteral("the print dialog has no Options button");
            // Ends the modal dialog, so that the print call in main returns and the reason can be
            // reported.
            dialog->reject();
            return;
        }
        options->click();
        // The half second lets the dialog grow after the click before it is measured. With the
        // dialog as context, the timer is dropped if the dialog is destroyed first, so the
        // captured pointers are not used after it.
        QTimer::singleShot(500, dialog, [&failure, dialog, options] {
            const QRect screen = zelmor::ui::usableArea(dialog);
            failure = QString();
            // The frame counts too, not only the dialog's contents. The button's position is
            // mapped to global coordinates because the screen rectangle is in those.
            if (const QString d = inside(dialog->frameGeometry(), screen); !d.isEmpty())
                failure = QStringLiteral("the dialog with its options: ") + d;
            else if (const QString b = inside(QRect(options->mapToGlobal(QPoint(0, 0)), options->size()), screen);
                     !b.isEmpty())
                failure = QStringLiteral("the button ") + options->text() + QStringLiteral(": ") + b;
            std::printf("the dialog with its options: %dx%d on a %dx%d screen\n", dialog->width(), dialog->height(),
                        screen.width(), screen.height());
            dialog->reject();
        });
    });
    zelmor::ui::PrintRequest request;
    request.parent = &window;
    request.dialogTitle = QStringLiteral("Print sheet");
    request.fit = [](QWidget* w) { zelmor::ui::fitOnScreen(w); };
    zelmor::ui::PrintOutcome outcome;
    module.print()(request, outcome);
    // Rejecting the dialog must come back as Cancelled. Another outcome replaces the earlier text,
    // since the module's own message tells more than "did not open".
    if (outcome.kind != zelmor::ui::PrintOutcome::Kind::Cancelled)
        failure = QStringLiteral("the dialog was not cancelled: ") + outcome.message;
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "FAIL: %s\n", qPrintable(failure));
        return 1;
    }
    return 0;
}
