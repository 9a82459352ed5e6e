#include "platform/report/painterrenderer.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "platform/report/rowsource.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "platform/ui/desktop.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/reportui/barcodeencoders.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/windowcontroller.h"
#include "platform/ui/reportui/pdfbatchquestion.h"
#include "platform/ui/reportui/printpreviewdialog.h"
#include "platform/ui/reportui/reportprogresswindow.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/reportui/rtfitem.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtPrintSupport/QPrinter>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

using namespace report;

namespace {

ReportDefinition labels()
{
    ReportDefinition def(QStringLiteral("RListM"));
    def.page.size = QPageSize::A5;
    Band &detail = def.addBand(Band::detail(60));
    detail.add(Item::field(0, 0, QStringLiteral("IDG"), QStringLiteral("@s14")));
    detail.add(Item::code39(0, 6, 90, 15, QStringLiteral("IDG")));
    detail.add(Item::qrCode(0, 25, 30, QStringLiteral("IDG")));
    return def;
}

QList<Row> animals(int n)
{
    QList<Row> rows;
    for (int i = 0; i < n; ++i)
        rows.append(Row{{QStringLiteral("IDG"), QStringLiteral("RS%1").arg(4100000 + i)}});
    return rows;
}

// The report draws what platform/exchange encodes: both symbols decode.
TEST(ReportUi, BarcodesFromExchangeDecode)
{
    reportui::installBarcodeEncoders();
    PageCollector pages;
    const ReportDefinition def = labels();
    ReportEngine engine(def, pages);
    ASSERT_TRUE(engine.addRecord(animals(1).first()) && engine.finish());
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        GTEST_SKIP() << "zbarimg is not installed (zbar-tools); the symbols were not decoded";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("codes.png"));
    ASSERT_TRUE(pageImage(pages.pages.first(), 300).save(file));
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), file});
    zbar.waitForFinished(60000);
    const QString out = QString::fromUtf8(zbar.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("CODE-39:RS4100000"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("QR-Code:RS4100000"))) << out.toStdString();
}

TEST(ReportUi, ProgressWindowRunsTheReport)
{
    const ReportDefinition def = labels();
    MemoryRowSource source(animals(700));
    RecordProcessor processor(source);
    TextRenderer text;
    // Counts itself among the program's running reports, which refuse close-down.
    class Counting : public ReportController
    {
    public:
        using ReportController::ReportController;
        bool startReport(ReportEngine &) override
        {
            running = ui::AppState::instance().runningReports();
            closeAccepted = onWindowEvent(WindowEvent::CloseDown);
            return true;
        }
        int running = -1;
        bool closeAccepted = true;
    };
    Counting counting(def, processor);
    counting.setProgressTitle(QStringLiteral("Report GRLA"));
    counting.setFixedOutput(&text);
    reportui::ReportProgressWindow window;
    ReportRequest request;
    const int before = ui::AppState::instance().runningReports();
    EXPECT_EQ(window.run(counting, request), ReportOutcome::Completed);
    EXPECT_EQ(counting.running, before + 1);
    EXPECT_FALSE(counting.closeAccepted);
    EXPECT_TRUE(ui::AppState::instance().closeRequested());
    EXPECT_EQ(ui::AppState::instance().runningReports(), before);
    ui::AppState::instance().setCloseRequested(false);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Report GRLA"));
    EXPECT_EQ(counting.rowsRead(), 700);
    EXPECT_EQ(window.progressBar()->value(), 100);
    EXPECT_EQ(text.pageCount(), 234);
}

TEST(ReportUi, CancelInTheProgressWindowStops)
{
    const ReportDefinition def = labels();
    MemoryRowSource source(animals(5000));
    RecordProcessor processor(source);
    ReportController controller(def, processor);
    TextRenderer text;
    controller.setFixedOutput(&text);
    reportui::ReportProgressWindow window;
    // The button "Cancel", with its tip "Cancel Report".
    QPushButton *cancel = window.findChild<QPushButton *>();
    ASSERT_TRUE(cancel);
    EXPECT_EQ(QStringList({cancel->text(), cancel->toolTip()}), QStringList({QStringLiteral("Cancel"), QStringLiteral("Cancel Report")}));
    QTimer::singleShot(0, &window, &reportui::ReportProgressWindow::pressCancel);
    ReportRequest request;
    EXPECT_EQ(window.run(controller, request), ReportOutcome::Cancelled);
    EXPECT_LT(controller.rowsRead(), 5000);
}

TEST(ReportUi, PreviewNavigatesAndKeepsItsPlacement)
{
    PageCollector pages;
    const ReportDefinition def = labels();
    ReportEngine engine(def, pages);
    for (const Row &row : animals(7))
        engine.addRecord(row);
    ASSERT_TRUE(engine.finish());
    ui::IniManager ini;
    {
        reportui::PrintPreviewDialog preview(QStringLiteral("RListM"), &ini);
        preview.setPages(pages.pages);
        EXPECT_EQ(preview.pageBox()->value(), 1);
        preview.nextPage();
        preview.lastPage();
        EXPECT_EQ(preview.model().currentIndex(), 2);
        preview.pageBox()->setValue(2);
        EXPECT_EQ(preview.model().currentIndex(), 1);
        preview.zoomIn();
        EXPECT_EQ(preview.model().zoom(), 125);
        EXPECT_FALSE(preview.pageView()->pixmap().isNull());
        QTimer::singleShot(0, &preview, &QDialog::accept);
        EXPECT_TRUE(preview.present(pages));
    }
    EXPECT_EQ(ini.fetchInt(QStringLiteral("RListM"), QStringLiteral("PreviewZoom")), 125);
    reportui::PrintPreviewDialog again(QStringLiteral("RListM"), &ini);
    EXPECT_EQ(again.model().zoom(), 125);
}

// What a preview on the screen shows cut: the window past the screen or
// without room for the title bar and borders the desktop draws around it,
// a button, the page number, the page count or the zoom narrower than its
// text, no page drawn.
QStringList cutInPreview(const reportui::PrintPreviewDialog &preview)
{
    QStringList found;
    const QRect area = ui::availableArea(&preview);
    if (!area.contains(preview.frameGeometry()))
        found << QStringLiteral("the window lies past the screen");
    if (!preview.isMaximized() && (preview.width() > area.width() - 8 || preview.height() > area.height() - 38))
        found << QStringLiteral("%1x%2 leaves no room for the title bar on %3x%4")
                     .arg(preview.width()).arg(preview.height()).arg(area.width()).arg(area.height());
    for (const QWidget *control : preview.findChildren<QWidget *>()) {
        const bool worded = qobject_cast<const QAbstractButton *>(control) || qobject_cast<const QComboBox *>(control)
                            || qobject_cast<const QAbstractSpinBox *>(control);
        if (worded && control->width() < control->minimumSizeHint().width())
            found << QStringLiteral("a control of %1 px needs %2").arg(control->width()).arg(control->minimumSizeHint().width());
        if (const auto *label = qobject_cast<const QLabel *>(control);
            label && !label->text().isEmpty() && label->width() < label->fontMetrics().horizontalAdvance(label->text()))
            found << QStringLiteral("\"%1\" is cut").arg(label->text());
        if (!control->isVisible() && control->parentWidget() == &preview)
            found << QStringLiteral("a control is hidden");
    }
    if (preview.pageView()->pixmap().isNull())
        found << QStringLiteral("no page is drawn");
    return found;
}

// A preview of a print of two pages opens on the screen with its buttons,
// page number, page count and zoom whole: maximised as it first opens, and
// where the user left it larger than this screen (a bigger screen before),
// within the screen with room for the title bar the desktop adds.
TEST(ReportUi, APreviewOpensWholeOnTheScreen)
{
    PageCollector pages;
    const ReportDefinition def = labels();
    ReportEngine engine(def, pages);
    for (const Row &row : animals(5))
        engine.addRecord(row);
    ASSERT_TRUE(engine.finish());
    ASSERT_EQ(pages.pages.size(), 2);
    const QRect area = ui::availableArea(nullptr);
    ASSERT_FALSE(area.isEmpty());
    for (const bool leftLarger : {false, true}) {
        SCOPED_TRACE(leftLarger ? "left larger than the screen" : "first opening");
        ui::IniManager ini;
        if (leftLarger) {
            PreviewPlacement larger;
            larger.geometry = QRect(area.x() + 200, area.y() + 150, area.width() + 500, area.height() + 300);
            larger.maximized = false;
            writePreviewPlacement(larger, [&](const QString &key, int value) { ini.update(QStringLiteral("RListM"), key, value); });
        }
        reportui::PrintPreviewDialog preview(QStringLiteral("RListM"), &ini);
        QStringList cut;
        bool looked = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (!preview.isVisible() || QApplication::activeModalWidget() != &preview)
                return;
            look.stop();
            // What the window system's placing of it asks is done first.
            QApplication::processEvents();
            looked = true;
            cut = cutInPreview(preview);
            preview.reject();
        });
        look.start(5);
        EXPECT_FALSE(preview.present(pages));
        ASSERT_TRUE(looked);
        EXPECT_EQ(preview.isMaximized(), !leftLarger);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
    }
}

// The chooser is "Select an Output"; a PDF file's name typed without an
// extension gets ".PDF", one typed with its own extension keeps it.
TEST(ReportUi, OutputChooserAsksForThePdfFileName)
{
    const struct
    {
        QString typed, file;
    } cases[] = {
        {QStringLiteral("/tmp/izlucena"), QStringLiteral("/tmp/izlucena.PDF")},
        {QStringLiteral("/tmp/izlucena.pdf"), QStringLiteral("/tmp/izlucena.pdf")},
        {QStringLiteral("/tmp/izlucena.PDF"), QStringLiteral("/tmp/izlucena.PDF")},
        {QStringLiteral("/tmp/izlucena.2026"), QStringLiteral("/tmp/izlucena.2026")},
        {QStringLiteral("/tmp/spisak.v1/izlucena"), QStringLiteral("/tmp/spisak.v1/izlucena.PDF")},
    };
    for (const auto &c : cases) {
        reportui::OutputTargetDialog dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Select an Output"));
        // As wide as its caption: the title bar shows it whole.
        EXPECT_GE(dialog.minimumWidth(), ui::captionWidth(dialog.windowTitle(), &dialog));
        QString asked;
        dialog.setPdfFileAsker([&](const QString &name) {
            asked = name;
            return c.typed;
        });
        dialog.pdfButton()->setChecked(true);
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        const std::optional<OutputChoice> choice = dialog.chooseOutput(QStringLiteral("IspisIzlucenih"));
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(choice->target, OutputChoice::Target::Pdf);
        EXPECT_EQ(choice->fileName, c.file) << c.typed.toStdString();
        EXPECT_EQ(asked, QStringLiteral("IspisIzlucenih"));

        QTimer::singleShot(0, &dialog, &QDialog::reject);
        EXPECT_FALSE(dialog.chooseOutput(QStringLiteral("IspisIzlucenih")).has_value());
    }
}

// The output dialog is never narrower than its title needs: the title bar
// shows "Select an Output" whole, not cut short beside its buttons.
TEST(ReportUi, TheOutputDialogShowsItsTitleWhole)
{
    reportui::OutputTargetDialog dialog(nullptr);
    dialog.show();
    EXPECT_GE(dialog.width(), ui::captionWidth(dialog.windowTitle(), &dialog));
    EXPECT_GE(dialog.minimumWidth(), ui::captionWidth(dialog.windowTitle(), &dialog));
}

// The PDF file's dialog opens where a user looks for his files: in the
// documents folder at first, then in the folder of the file he chose last for
// as long as the program runs (while that folder is there), and never in the
// process's working folder.
TEST(ReportUi, ThePdfFileDialogOpensInTheLastFolderChosenElseTheDocuments)
{
    QTemporaryDir root, elsewhere, working;
    const QByteArray savedRoot = qgetenv("HERDBOOK_DATA_ROOT");
    const QString savedCurrent = QDir::currentPath();
    qputenv("HERDBOOK_DATA_ROOT", root.path().toUtf8());
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    const QString documents = root.path() + QStringLiteral("/Users/Documents");
    ASSERT_TRUE(QDir().mkpath(documents));
    QStringList starts;
    ui::FileDialogs::setAnswerer([&](ui::FileDialogs::Kind kind, const QString &title, const QString &start) {
        EXPECT_EQ(kind, ui::FileDialogs::Kind::SaveFile);
        EXPECT_EQ(title, QStringLiteral("Save PDF File"));
        starts.append(start);
        return QDir(elsewhere.path()).filePath(QStringLiteral("izlucena"));
    });
    auto choose = [] {
        reportui::OutputTargetDialog dialog(nullptr);
        dialog.pdfButton()->setChecked(true);
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        return dialog.chooseOutput(QStringLiteral("IspisIzlucenih"));
    };
    {
        ui::AppState state;   // a new start of the program
        const std::optional<OutputChoice> first = choose();
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(first->fileName, QDir(elsewhere.path()).filePath(QStringLiteral("izlucena.PDF")));
        ASSERT_TRUE(choose().has_value());
    }
    {
        ui::AppState next;    // the next start remembers nothing of the last
        ASSERT_TRUE(choose().has_value());
        ASSERT_TRUE(elsewhere.remove());
        ASSERT_TRUE(choose().has_value());   // the last folder is gone
        ASSERT_TRUE(QDir(documents).removeRecursively());
        ASSERT_TRUE(choose().has_value());   // no documents folder either
    }
    ui::FileDialogs::setAnswerer({});
    QDir::setCurrent(savedCurrent);
    qputenv("HERDBOOK_DATA_ROOT", savedRoot);
    const QString last = QDir::cleanPath(elsewhere.path());
    // The dialog gets each folder with its closing separator: it opens there
    // with no file name preset.
    EXPECT_EQ(starts, (QStringList{documents + '/', last + '/', documents + '/', documents + '/',
                                   QDir::homePath() + '/'}));
    EXPECT_FALSE(starts.contains(QDir::cleanPath(working.path()) + '/'));
}

// A user whose home folder is not there gets the nearest folder above it:
// the missing folder's name is never offered as the file's, and the dialog
// does not open in the working folder.
TEST(ReportUi, ThePdfFileDialogNeverOffersAMissingFolderAsTheFileName)
{
    QTemporaryDir root, working;
    const QByteArray savedRoot = qgetenv("HERDBOOK_DATA_ROOT"), savedHome = qgetenv("HOME");
    const QString savedCurrent = QDir::currentPath();
    qputenv("HERDBOOK_DATA_ROOT", root.path().toUtf8());   // no documents folder under it
    qputenv("HOME", (root.path() + QStringLiteral("/gone/home")).toUtf8());
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    QString start;
    ui::FileDialogs::setAnswerer([&](ui::FileDialogs::Kind, const QString &, const QString &offered) {
        start = offered;
        return QString();
    });
    {
        ui::AppState state;
        reportui::OutputTargetDialog dialog(nullptr);
        dialog.pdfButton()->setChecked(true);
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        EXPECT_FALSE(dialog.chooseOutput(QStringLiteral("IspisIzlucenih")).has_value());   // cancelled
    }
    ui::FileDialogs::setAnswerer({});
    QDir::setCurrent(savedCurrent);
    qputenv("HOME", savedHome);
    qputenv("HERDBOOK_DATA_ROOT", savedRoot);
    EXPECT_EQ(start, QDir::cleanPath(root.path()) + '/');
}

namespace {

// Rows that fail where a case says: opening, or reading on after the first;
// `worded` when the failure's text is the data layer's message for the user.
class FailingRows : public MemoryRowSource
{
public:
    FailingRows(QString openError, QString readError, bool worded = false)
        : MemoryRowSource(animals(3)), m_open(std::move(openError)), m_read(std::move(readError)), m_worded(worded)
    {
    }
    bool open(QString *error) override
    {
        if (!m_open.isEmpty()) {
            *error = m_open;
            return false;
        }
        m_given = 0;
        return MemoryRowSource::open(error);
    }
    bool next(Row &row) override { return (m_read.isEmpty() || m_given++ < 1) && MemoryRowSource::next(row); }
    QString readError() const override { return m_given > 1 ? m_read : QString(); }
    bool failureWorded() const override { return m_worded; }

private:
    QString m_open;
    QString m_read;
    bool m_worded;
    int m_given = 0;
};

class PdfChooser : public OutputChooser
{
public:
    explicit PdfChooser(QString file) : m_file(std::move(file)) {}
    std::optional<OutputChoice> chooseOutput(const QString &) override
    {
        return OutputChoice{OutputChoice::Target::Pdf, m_file};
    }

private:
    QString m_file;
};

} // namespace

// A run that fails tells the user in Serbian what happened and what to do,
// the engine's words after on a line of their own; a failure the data layer
// or the file already worded so stands as it is under the first line. A
// server's raw error of several lines (DETAIL, HINT) is no worded one.
TEST(ReportUi, AFailedRunSaysWhatHappenedAndWhatToDoWithTheEngineWordsAfter)
{
    const QString locked = QStringLiteral("Baza podataka \"DRVC_001.db\" je zauzeta: drugi program upravo upisuje u nju. "
                                          "Sačekajte da završi, pa pokušajte ponovo.\ndatabase is locked # 5");
    const QString raw = QStringLiteral("ERROR:  permission denied for table tov_grla\n"
                                       "DETAIL:  the role lacks SELECT on the table\n"
                                       "HINT:  Grant the privilege to the role.\n(42501) QPSQL: Unable to create query");
    struct Case
    {
        const char *what;
        QString openError, readError;
        bool worded;
        QString filter;
        bool missingFolder;
        ReportFailure failure;
        QString told;   // the message's start
        QString after;  // what follows it (the engine's words end the message)
    } cases[] = {
        {"rows that do not open", QStringLiteral("disk I/O error"), {}, false, {}, false, ReportFailure::Rows,
         QStringLiteral("Ispis nije uspeo: podaci izveštaja nisu pročitani, pa izveštaj nije prikazan, odštampan ni "
                        "upisan u datoteku. Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"),
         QStringLiteral("\ndisk I/O error")},
        {"rows the data layer worded", {}, locked, true, {}, false, ReportFailure::Rows,
         QStringLiteral("Ispis nije uspeo.\nBaza podataka \"DRVC_001.db\" je zauzeta"), QStringLiteral("\ndatabase is locked # 5")},
        {"rows failing with the server's raw words", {}, raw, false, {}, false, ReportFailure::Rows,
         QStringLiteral("Ispis nije uspeo: podaci izveštaja nisu pročitani, pa izveštaj nije prikazan, odštampan ni "
                        "upisan u datoteku. Pokušajte ponovo; ako se greška ponovi, javite je podršci.\nERROR:  permission"),
         QStringLiteral("\nHINT:  Grant the privilege to the role.\n(42501) QPSQL: Unable to create query")},
        {"a query refused", {}, {}, false, QStringLiteral("IDG = 'RS1'"), false, ReportFailure::Query,
         QStringLiteral("Ispis nije uspeo: upit liste nije prihvaćen"), QStringLiteral("\nUpit se ne može primeniti na redove ovog izveštaja.")},
        {"a PDF file in a missing folder", {}, {}, false, {}, true, ReportFailure::PdfFile,
         QStringLiteral("Ispis nije uspeo.\nDatoteka "), QStringLiteral("Izaberite postojeći folder.\n(")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const ReportDefinition def = labels();
        FailingRows source(c.openError, c.readError, c.worded);
        RecordProcessor processor(source);
        ReportController controller(def, processor);
        PdfChooser chooser(dir.filePath(c.missingFolder ? QStringLiteral("nema/izvestaj.pdf") : QStringLiteral("izvestaj.pdf")));
        ui::MessageRecorder messages;
        ReportRequest request{c.filter, 1};
        EXPECT_EQ(reportui::runReportWith(controller, request, chooser), ui::ResponseCode::Cancelled);
        EXPECT_EQ(controller.failure(), c.failure);
        ASSERT_EQ(messages.messages().size(), 1);
        const QString told = messages.messages().first().text;
        EXPECT_TRUE(told.startsWith(c.told)) << told.toStdString();
        EXPECT_TRUE(told.contains(c.after)) << told.toStdString();
        EXPECT_FALSE(told.endsWith(u'\n')) << told.toStdString();
        EXPECT_EQ(told.count(QStringLiteral("Ispis nije uspeo")), 1) << told.toStdString();
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("izvestaj.pdf"))));
    }
}

// A printer that cannot print (here one printing into a file of a missing
// folder) is told after the preview, as the printer's failure with what to do.
TEST(ReportUi, APrinterThatCannotPrintIsToldAfterThePreview)
{
    QTemporaryDir dir;
    const ReportDefinition def = labels();
    MemoryRowSource source(animals(2));
    RecordProcessor processor(source);
    ReportController controller(def, processor);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("nema/printed.pdf")));
    controller.setPrinter(&printer);
    ui::MessageRecorder messages;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (auto *d = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            d->accept();   // Print in the preview
    });
    answer.start(20);
    ReportRequest request{QString(), 1};
    EXPECT_EQ(reportui::runReportPreview(controller, request), ui::ResponseCode::Cancelled);
    answer.stop();
    EXPECT_EQ(controller.failure(), ReportFailure::Printer);
    ASSERT_EQ(messages.messages().size(), 1);
    const QString told = messages.messages().first().text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("Ispis nije uspeo"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("nema"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Izaberite")) || told.contains(QStringLiteral("Proverite")))
        << told.toStdString();
    EXPECT_FALSE(QFileInfo::exists(printer.outputFileName()));
}

// A contract text stored as RTF prints inside its band.
TEST(ReportUi, RtfTextPrintsInABand)
{
    ReportDefinition def(QStringLiteral("IspisUgovora"));
    def.addBand(Band::detail(80)).add(reportui::rtfItem(0, 0, 150, 80, QStringLiteral("TEKST")));
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fcharset238 Arial;}}"
                           "\\f0\\fs20 {\\b \\'c8lan 1.} Ugovorne strane su saglasne.\\par Cena po grlu: 1.200,00\\par}";
    TextRenderer text;
    ReportEngine engine(def, text);
    ASSERT_TRUE(engine.addRecord(Row{{QStringLiteral("TEKST"), rtf}}) && engine.finish());
    EXPECT_TRUE(text.text().contains(QStringLiteral("[rich Član 1. Ugovorne strane su saglasne. / Cena po grlu: 1.200,00]")))
        << text.text().toStdString();
}

// The whole procedure: choice, report window, preview, printer.
TEST(ReportUi, RunReportChoosesPreviewsAndPrints)
{
    QTemporaryDir dir;
    const ReportDefinition def = labels();
    MemoryRowSource source(animals(4));
    RecordProcessor processor(source);
    ReportController controller(def, processor);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    controller.setPrinter(&printer);
    QStringList seen;
    // Answer each modal window as a user would: OK in the chooser (printer),
    // OK in the print dialog, Print in the preview.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            if (seen.isEmpty() || seen.last() != w->windowTitle())
                seen.append(w->windowTitle());
            if (auto *d = qobject_cast<QDialog *>(w))
                d->accept();
        }
    });
    answer.start(20);
    ReportRequest request{QString(), 2};
    EXPECT_EQ(reportui::runReport(controller, request), ui::ResponseCode::Completed);
    answer.stop();
    EXPECT_TRUE(seen.contains(QStringLiteral("Select an Output"))) << seen.join(QLatin1Char(',')).toStdString();
    EXPECT_TRUE(seen.contains(QStringLiteral("Pregled pre štampe"))) << seen.join(QLatin1Char(',')).toStdString();
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 1000);
    EXPECT_EQ(printer.copyCount(), 1);
}

// A report with a title of its own names the preview and the print job after it; the
// PDF's own title stays the procedure's name.
TEST(ReportUi, ATitledReportNamesItsPreviewAndItsPrintJob)
{
    QTemporaryDir dir;
    ReportDefinition def = labels();
    def.title = QStringLiteral("GRLA Report");
    MemoryRowSource source(animals(2));
    RecordProcessor processor(source);
    ReportController controller(def, processor);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("titled.pdf")));
    controller.setPrinter(&printer);
    QStringList seen;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            if (seen.isEmpty() || seen.last() != w->windowTitle())
                seen.append(w->windowTitle());
            if (auto *d = qobject_cast<QDialog *>(w))
                d->accept();
        }
    });
    answer.start(20);
    ReportRequest request{QString(), 1};
    EXPECT_EQ(reportui::runReport(controller, request), ui::ResponseCode::Completed);
    answer.stop();
    EXPECT_TRUE(seen.contains(QStringLiteral("Pregled pre štampe: GRLA Report"))) << seen.join(QLatin1Char(',')).toStdString();
    EXPECT_EQ(printer.docName(), QStringLiteral("GRLA Report"));

    PdfReportWriter pdf;
    pdf.setFileName(dir.filePath(QStringLiteral("written.pdf")));
    MemoryRowSource again(animals(1));
    RecordProcessor written(again);
    ReportController toPdf(def, written);
    toPdf.setFixedOutput(&pdf);
    toPdf.setCountsAsRunning(false);
    ReportRequest once;
    EXPECT_EQ(toPdf.run(once), ReportOutcome::Completed);
    EXPECT_EQ(pdf.documentInfo().title, QStringLiteral("RListM"));
    EXPECT_EQ(def.shownTitle(), QStringLiteral("GRLA Report"));
    def.title.clear();
    EXPECT_EQ(def.shownTitle(), def.name);
}

// Straight to the preview: no choice of output is shown, the preview is, and
// Print sends the pages to the printer; Close in the preview prints nothing.
TEST(ReportUi, RunReportPreviewSkipsTheChoice)
{
    for (const bool print : {true, false}) {
        QTemporaryDir dir;
        const ReportDefinition def = labels();
        MemoryRowSource source(animals(3));
        RecordProcessor processor(source);
        ReportController controller(def, processor);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("previewed.pdf")));
        controller.setPrinter(&printer);
        QStringList seen;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                if (seen.isEmpty() || seen.last() != w->windowTitle())
                    seen.append(w->windowTitle());
                if (auto *d = qobject_cast<QDialog *>(w)) {
                    if (print || w->windowTitle() != QStringLiteral("Pregled pre štampe"))
                        d->accept();
                    else
                        d->reject();
                }
            }
        });
        answer.start(20);
        ReportRequest request{QString(), 1};
        const ui::ResponseCode code = reportui::runReportPreview(controller, request);
        answer.stop();
        const std::string shown = seen.join(QLatin1Char(',')).toStdString();
        EXPECT_FALSE(seen.contains(QStringLiteral("Select an Output"))) << shown;
        EXPECT_TRUE(seen.contains(QStringLiteral("Pregled pre štampe"))) << shown;
        if (print) {
            EXPECT_EQ(code, ui::ResponseCode::Completed);
            EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 1000);
        } else {
            EXPECT_FALSE(QFileInfo::exists(printer.outputFileName())) << shown;
        }
    }
}

// A report without a row writes no blank PDF and opens no empty preview: it
// says there is nothing to print and answers cancelled.
TEST(ReportUi, AnEmptyReportSaysSoAndLeavesNoBlankPage)
{
    for (const bool pdf : {true, false}) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("prazno.pdf"));
        const ReportDefinition def = labels();
        MemoryRowSource source(animals(0));
        RecordProcessor processor(source);
        ReportController controller(def, processor);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        controller.setPrinter(&printer);
        ui::MessageRecorder messages;
        QStringList seen;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (QWidget *w = QApplication::activeModalWidget()) {
                if (seen.isEmpty() || seen.last() != w->windowTitle())
                    seen.append(w->windowTitle());
                if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(w)) {
                    chooser->pdfButton()->setChecked(pdf);
                    chooser->setPdfFileAsker([&](const QString &) { return file; });
                }
                if (auto *d = qobject_cast<QDialog *>(w))
                    d->accept();
            }
        });
        answer.start(20);
        ReportRequest request{QString(), 1};
        EXPECT_EQ(reportui::runReport(controller, request), ui::ResponseCode::Cancelled);
        answer.stop();
        EXPECT_FALSE(seen.contains(QStringLiteral("Pregled pre štampe"))) << seen.join(QLatin1Char(',')).toStdString();
        EXPECT_FALSE(QFileInfo::exists(file));
        EXPECT_FALSE(QFileInfo::exists(printer.outputFileName()));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().first().text, QStringLiteral("Nema podataka za ispis."));
    }
}

TEST(ReportUi, StopQuestionOfPdfRuns)
{
    for (const int answer : {1, 2}) {
        ui::MessageRecorder recorder(answer);
        EXPECT_EQ(reportui::askStopPdfRun(), answer == 1);
        ASSERT_EQ(recorder.messages().size(), 1);
        const ui::MessageRequest &m = recorder.messages().first();
        EXPECT_EQ(m.text, QStringLiteral("Zaustavi kreiranje PDFa?"));
        EXPECT_EQ(m.caption, QStringLiteral("PREKINI ISPIS"));
        EXPECT_EQ(m.icon, ui::MessageIcon::Question);
        EXPECT_EQ(m.buttons, QStringList({QStringLiteral("Da"), QStringLiteral("Ne")}));
    }
}

} // namespace
