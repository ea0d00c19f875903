/*
 * Prints one sheet for the program and fills a PrintOutcome with what became of it. The exported
 * entry resets the outcome and calls the print() built for the platform, which takes the printer
 * from a dialog when the request has a parent window and from the queue name otherwise. Off
 * Windows the sheet goes to the print server as PDF bytes: queue lookup, job creation, document,
 * finish. On Windows the request paints on a QPrinter while Qt's warnings are collected as signs
 * of failure. Helpers that give up write the outcome themselves, so their callers simply return.
 */
#include "ui/print_module.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTimer>

#ifndef _WIN32
#include <cups/cups.h>

#include <cerrno>
#include <cstring>
#endif

#include <algorithm>
#include <type_traits>

namespace {

using zelmor::ui::PrintOutcome;
using zelmor::ui::PrintRequest;
using Kind = PrintOutcome::Kind;

QString text(const char* source) {
    return QCoreApplication::translate("Printing", source);
}

// Leaves queue and job as they are, so a failure after the job was created still carries its
// number. Being void, it can stand in a return statement of the void functions here.
void failed(PrintOutcome& outcome, const QString& message) {
    outcome.kind = Kind::Failed;
    outcome.message = message;
}

// The dialog chooses among the printers there are; printing to a file is
// what File > Export sheet does, with the file named by the user.
bool choosePrinter(const PrintRequest& request, QPrinter& printer, PrintOutcome& outcome) {
    // The dialog works on the caller's printer itself: after it is accepted, the name, copies,
    // duplex, page range and paper are read from that object.
    QPrintDialog dialog(&printer, request.parent);
    dialog.setWindowTitle(request.dialogTitle);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    // "Options >>" grows the dialog by its options: placed on the screen
    // again, so that it and the buttons stay in reach on a small screen
    if (request.fit) {
        for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
            if (!button->text().contains(QStringLiteral("Options"))) continue;
            QObject::connect(button, &QPushButton::clicked, &dialog, [&dialog, fit = request.fit] {
                // The zero timer puts the fitting off until the click has been handled and the
                // dialog has grown; fitted at once, it would be measured at its old size. With the
                // dialog as context, the call is dropped if the dialog is gone by then.
                QTimer::singleShot(0, &dialog, [&dialog, fit] { fit(&dialog); });
            });
        }
    }
    if (dialog.exec() != QDialog::Accepted) {
        outcome.kind = Kind::Cancelled;
        return false;
    }
    return true;
}

void setUp(QPrinter& printer, bool letter) {
    printer.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
    printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

#ifndef _WIN32

// ---- CUPS: the sheet's PDF handed to the print server, every answer read

// What the server said, in the user's words, naming the queue.
QString serverRefusal(const QString& queue) {
    // CUPS keeps only the outcome of its latest request, so this must be called before another
    // request to the server replaces the status and its text.
    const ipp_status_t status = cupsLastError();
    const QString reason = QString::fromUtf8(cupsLastErrorString());
    switch (status) {
        case IPP_STATUS_ERROR_NOT_FOUND:
            return text("There is no print queue %1 (the print server says: %2).").arg(queue, reason);
        case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
            return text("The print queue %1 does not accept jobs (the print server says: %2).").arg(queue, reason);
        case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
            return text("No print server answers (%1).").arg(reason);
        case IPP_STATUS_ERROR_FORBIDDEN:
        case IPP_STATUS_ERROR_NOT_AUTHORIZED:
        case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
        case IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED:
            return text("The print server does not let this user print to %1 (%2).").arg(queue, reason);
        default:
            return text("The print server did not take the job for %1 (%2).").arg(queue, reason);
    }
}

QString serverName() {
    return QString::fromUtf8(cupsServer());
}

// One connection to the print server for the whole job.
class Server {
  public:
    Server() {
        // A blocking connection, given up after 30000 ms, with the server, port and encryption
        // from the user's CUPS settings. errno is read right after it, before another call can
        // change it.
        http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
        if (!http_) reason_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~Server() {
        if (http_) httpClose(http_);
    }
    // The destructor closes the connection, so a copy would close it a second time.
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    http_t* http() const { return http_; }
    QString unreachable() const {
        return text("No print server answers at %1 (%2).").arg(serverName(), reason_.isEmpty() ? text("no answer") : reason_);
    }

  private:
    http_t* http_ = nullptr;
    QString reason_;
};

// The queue by its name, or the default one for an empty name; null when
// there is none, and the outcome then says why.
cups_dest_t* findQueue(const Server& server, const QString& queue, PrintOutcome& outcome) {
    const QByteArray name = queue.toUtf8();
    // A null name asks CUPS for the default queue. The caller owns the result and releases it with
    // cupsFreeDests.
    cups_dest_t* dest = cupsGetNamedDest(server.http(), queue.isEmpty() ? nullptr : name.constData(), nullptr);
    if (dest) return dest;
    // Asked first: a server that does not answer also yields no queue, and would otherwise be
    // reported as a missing name or default.
    if (cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        failed(outcome, text("No print server answers at %1 (%2).").arg(serverName(), QString::fromUtf8(cupsLastErrorString())));
    else if (queue.isEmpty())
        failed(outcome, text("No default print queue is set up on the print server %1; name one: --print QUEUE.").arg(serverName()));
    else
        failed(outcome, text("There is no print queue %1 on the print server %2.").arg(queue, serverName()));
    return nullptr;
}

// The job's options: the queue's own (lpoptions), then what the dialog chose.
int jobOptions(const cups_dest_t& dest, const QPrinter* chosen, cups_option_t** options) {
    // cupsAddOption replaces an option of the same name, so the order decides: with "sides" set to
    // two-sided-long-edge by the queue and one-sided by the dialog, one-sided is sent. The caller
    // frees the list.
    int count = 0;
    for (int i = 0; i < dest.num_options; ++i)
        count = cupsAddOption(dest.options[i].name, dest.options[i].value, count, options);
    // Without a dialog the queue's own options stand unchanged.
    if (!chosen) return count;
    count = cupsAddIntegerOption("copies", std::max(1, chosen->copyCount()), count, options);
    if (chosen->copyCount() > 1)
        count = cupsAddOption("multiple-document-handling",
                              chosen->collateCopies() ? "separate-documents-collated-copies"
                                                      : "separate-documents-uncollated-copies",
                              count, options);
    // An automatic duplex setting gives null, and then nothing is added: what the queue itself
    // says about sides stays in force.
    const char* sides = chosen->duplex() == QPrinter::DuplexLongSide    ? "two-sided-long-edge"
                        : chosen->duplex() == QPrinter::DuplexShortSide ? "two-sided-short-edge"
                        : chosen->duplex() == QPrinter::DuplexNone      ? "one-sided"
                                                                       : nullptr;
    if (sides) count = cupsAddOption("sides", sides, count, options);
    if (chosen->printRange() == QPrinter::PageRange && chosen->fromPage() > 0) {
        // Pages 3 to 5 give "3-5". An end before the start is raised to it, so 3 to 0 gives "3-3"
        // and not a backward range.
        const QByteArray range = QByteArray::number(chosen->fromPage()) + '-' +
                                 QByteArray::number(std::max(chosen->fromPage(), chosen->toPage()));
        count = cupsAddOption("page-ranges", range.constData(), count, options);
    }
    return count;
}

// An IPP name holds at most 255 bytes.
QByteArray jobName(const QString& title) {
    // Shortened as text but measured as UTF-8, so that a letter of several bytes is not cut in the
    // middle: 200 times "é" is 400 bytes and ends as 127 letters, 254 bytes.
    QString name = title;
    while (name.toUtf8().size() > 255) name.chop(1);
    return name.toUtf8();
}

void sendToQueue(const PrintRequest& request, const QString& queue, const QPrinter* chosen, bool letter,
                 PrintOutcome& outcome) {
    Server server;
    if (!server.http()) return failed(outcome, server.unreachable());
    cups_dest_t* dest = findQueue(server, queue, outcome);
    if (!dest) return;
    // The name as the server gives it, which for an empty request is the default queue's. It is
    // stored in the outcome before a job exists, so later failures name the queue too.
    const QString name = QString::fromUtf8(dest->name);
    outcome.queue = name;
    cups_option_t* options = nullptr;
    const int count = jobOptions(*dest, chosen, &options);
    // These pointers lead into dest, so the state, its message and the name are all turned into
    // values of their own before cupsFreeDests below.
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const bool stopped = state && std::strcmp(state, "5") == 0;
    const char* stateMessage = cupsGetOption("printer-state-message", dest->num_options, dest->options);
    const QString why = stateMessage && *stateMessage ? QString::fromUtf8(stateMessage) : QString();
    const QByteArray queueName(dest->name);
    cupsFreeDests(1, dest);

    const QByteArray pdf = request.pdf ? request.pdf(letter) : QByteArray();
    const QByteArray title = jobName(request.jobTitle);
    // A job number of 0 means refusal. The options are freed before that is tested, so both ways
    // out release them.
    const int job = cupsCreateJob(server.http(), queueName.constData(), title.constData(), count, options);
    cupsFreeOptions(count, options);
    if (job == 0) return failed(outcome, serverRefusal(name));
    outcome.job = job;
    const auto cancel = [&] {
        // The message is taken before the cancelling, whose own request would overwrite the error.
        // Without the cancelling, a job lacking its document would be left on the server.
        const QString message = serverRefusal(name);
        cupsCancelJob2(server.http(), queueName.constData(), job, 0);
        failed(outcome, message);
    };
    // The closing 1 marks this as the job's last document. HTTP_STATUS_CONTINUE, here and after
    // the write, means that the server is ready to go on receiving.
    if (cupsStartDocument(server.http(), queueName.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1) !=
        HTTP_STATUS_CONTINUE)
        return cancel();
    if (cupsWriteRequestData(server.http(), pdf.constData(), static_cast<size_t>(pdf.size())) !=
        HTTP_STATUS_CONTINUE)
        return cancel();
    // The successful IPP statuses run up to this one, including those that report ignored options,
    // so only a greater value counts as a refusal.
    if (cupsFinishDocument(server.http(), queueName.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        return failed(outcome, serverRefusal(name));
    // The state is the one read at the lookup, before the job was created.
    if (stopped) {
        outcome.kind = Kind::Waiting;
        outcome.message = text("The print queue %1 took the sheet as job %2, but the queue is stopped%3: the job "
                               "waits until the queue is started again.")
                              .arg(name)
                              .arg(job)
                              .arg(why.isEmpty() ? QString() : QStringLiteral(" (") + why + QLatin1Char(')'));
        return;
    }
    outcome.kind = Kind::Sent;
}

// The print dialog lists only the printers the server has: without a server
// or a queue there is nothing to choose, which is said before it opens.
bool anyQueue(PrintOutcome& outcome) {
    // This connection serves the check alone and closes on return, so it is not held while the
    // user sits at the dialog; sendToQueue opens its own.
    Server server;
    if (!server.http()) {
        failed(outcome, server.unreachable());
        return false;
    }
    cups_dest_t* dests = nullptr;
    const int count = cupsGetDests2(server.http(), &dests);
    // Read before the list is freed; it only picks the message, while the count alone decides the
    // result.
    const ipp_status_t status = cupsLastError();
    cupsFreeDests(count, dests);
    if (count > 0) return true;
    if (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        failed(outcome, text("No print server answers at %1 (%2).").arg(serverName(), QString::fromUtf8(cupsLastErrorString())));
    else
        failed(outcome, text("No printer is set up on the print server %1.").arg(serverName()));
    return false;
}

void print(const PrintRequest& request, PrintOutcome& outcome) {
    if (!request.parent) return sendToQueue(request, request.queue, nullptr, request.letter, outcome);
    if (!anyQueue(outcome)) return;
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, request.letter);
    if (!choosePrinter(request, printer, outcome)) return;
    // An empty name must stop here, because findQueue would take it for the default queue.
    if (printer.printerName().isEmpty()) return failed(outcome, text("No printer was chosen."));
    // The dialog may have changed the paper, so it is read back. The PDF comes in two sizes only:
    // a choice other than Letter gets the A4 sheet.
    const bool letter = printer.pageLayout().pageSize().id() == QPageSize::Letter;
    sendToQueue(request, printer.printerName(), &printer, letter, outcome);
}

#else

// ---- Windows: Qt's printing, which tells whether the job began and the
// printer's state; that Windows refused a page or the end of the job (a
// queue that takes no jobs) it only writes as a warning, which is read here

QStringList* printWarnings = nullptr;
// Qt's message handler is a plain function with no data of its own, so the list and the previous
// handler have to be reachable from here.
QtMessageHandler otherHandler = nullptr;

void catchPrintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The section after the first ": " is kept, in the example "EndDoc failed (Invalid handle.)".
    // Such a message goes into the outcome and is not passed on; other messages reach the previous
    // handler.
    if (printWarnings && message.startsWith(QStringLiteral("QWin32PrintEngine::"))) {
        // "QWin32PrintEngine::end: EndDoc failed (Invalid handle.)"
        printWarnings->append(message.section(QStringLiteral(": "), 1));
        return;
    }
    if (otherHandler) otherHandler(type, context, message);
}

void paintOn(const PrintRequest& request, QPrinter& printer, PrintOutcome& outcome) {
    const QString name = printer.printerName();
    outcome.queue = name;
    printer.setDocName(request.jobTitle);
    QStringList warnings;
    printWarnings = &warnings;
    otherHandler = qInstallMessageHandler(catchPrintWarnings);
    // A request without a paint function counts as a job that did not begin.
    const bool begun = request.paint && request.paint(printer);
    // Both are undone before returning, since printWarnings points to a list local to this call.
    qInstallMessageHandler(otherHandler);
    printWarnings = nullptr;
    const QString said = warnings.isEmpty() ? QString() : QStringLiteral(" (") + warnings.join(QStringLiteral("; ")) + QLatin1Char(')');
    if (!begun) return failed(outcome, text("The printer %1 did not take the job: Windows would not start it%2.").arg(name, said));
    // Painting can report success although a page or the job's end was refused, so a single
    // collected warning is enough to call the job failed.
    if (!warnings.isEmpty() || printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        return failed(outcome, text("The printer %1 did not take the whole job%2.").arg(name, said));
    outcome.kind = Kind::Sent;
}

void print(const PrintRequest& request, PrintOutcome& outcome) {
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty()) return failed(outcome, text("No printer is set up on this computer."));
    QPrinter printer(QPrinter::HighResolution);
    setUp(printer, request.letter);
    if (request.parent) {
        if (!choosePrinter(request, printer, outcome)) return;
        // Painted with what the dialog left in the printer; the request's queue is used only when
        // there is no parent.
        return paintOn(request, printer, outcome);
    }
    QString queue = request.queue;
    if (queue.isEmpty()) {
        queue = QPrinterInfo::defaultPrinterName();
        if (queue.isEmpty()) return failed(outcome, text("No default printer is set on this computer; name one: --print QUEUE."));
    }
    // only a printer Windows lists, by its exact name
    if (!printers.contains(queue, Qt::CaseSensitive))
        return failed(outcome, text("There is no printer %1 on this computer (it has: %2).").arg(queue, printers.join(QStringLiteral(", "))));
    printer.setPrinterName(queue);
    paintOn(request, printer, outcome);
}

#endif

}  // namespace

extern "C" Q_DECL_EXPORT void zelmor_print(const zelmor::ui::PrintRequest& request,
                                           zelmor::ui::PrintOutcome& outcome) {
    // A reused outcome would otherwise keep an earlier message or job number. The fresh one starts
    // as Failed, so success has to be set explicitly.
    outcome = PrintOutcome{};
    print(request, outcome);
}

// The number is compiled into the module, and the loader compares it with the program's own before
// it hands out the print entry. C linkage keeps the plain name that the loader looks up.
extern "C" Q_DECL_EXPORT int zelmor_print_version() {
    return zelmor::ui::kPrintModuleVersion;
}

// the entries' types as the program calls them
static_assert(std::is_same_v<decltype(&zelmor_print), zelmor::ui::PrintFunction>);
// The loader casts the looked-up addresses to these types with no check at run time, so a changed
// signature has to stop the build here.
static_assert(std::is_same_v<decltype(&zelmor_print_version), zelmor::ui::PrintVersionFunction>);
