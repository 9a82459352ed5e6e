// What a sheet's or a PDF run's failure tells the user: what happened and
// what to do, the engine's words after.

#include "common/certificates/pdfrunwindow.h"
#include "common/certificates/sheetreport.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/report/item.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/reportprogresswindow.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

#include <algorithm>
#include <tuple>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QWidget>

#include <QtTest/QTest>

#include <gtest/gtest.h>

namespace {

// A sheet's report of one band with the animal's identifier, and its content.
report::ReportDefinition sheetReport()
{
    report::ReportDefinition def(QStringLiteral("MListOvca"));
    def.addBand(report::Band::detail(20, QStringLiteral("SHEET")))
        .add(report::Item::field(0, 0, QStringLiteral("OVC:ACS"), QStringLiteral("@s12")));
    return def;
}

common::SheetContent sheetContent()
{
    common::SheetContent content;
    content.row.set(QStringLiteral("OVC:ACS"), QStringLiteral("RS1234"));
    content.band = QStringLiteral("SHEET");
    return content;
}

// A sheet whose content names a band its report lacks fails once the user
// has chosen its PDF file: the user is told once what happened and what to
// do, the engine's words after, no file is written, and nothing is handed
// back for the caller to tell a second time.
TEST(SheetReport, AFailedSheetIsToldWhatToDoWithTheEngineWordsAfter)
{
    QTemporaryDir dir;
    const report::ReportDefinition def = sheetReport();
    common::SheetContent content = sheetContent();
    content.sections = {{.heading = QStringLiteral("NEMA"), .line = QString(), .rows = {}, .closing = QString()}};
    common::SheetPrint print;
    print.procedure = QStringLiteral("MListOvca");
    print.file = dir.filePath(QStringLiteral("RS1234.pdf"));
    ui::MessageRecorder messages;
    QStringList seen;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.append(dialog->windowTitle());
        if (auto *output = qobject_cast<reportui::OutputTargetDialog *>(dialog)) {
            output->pdfButton()->setChecked(true);
            output->accept();
        } else {
            dialog->reject();   // no other window is to be asked
        }
    });
    answer.start(20);
    QString error;
    EXPECT_EQ(common::printSheet(def, content, print, nullptr, &error), ui::ResponseCode::Cancelled);
    answer.stop();
    EXPECT_EQ(seen, QStringList{QStringLiteral("Select an Output")});
    ASSERT_EQ(messages.messages().size(), 1);
    const QString told = messages.messages().first().text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("Ispis nije uspeo"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("okušajte ponovo"))) << told.toStdString();
    const QString words = told.section(u'\n', -1);
    EXPECT_TRUE(words.contains(QStringLiteral("NEMA"))) << told.toStdString();
    EXPECT_FALSE(told.section(u'\n', 0, 0).contains(QStringLiteral("NEMA"))) << told.toStdString();
    EXPECT_EQ(error, QString());
    EXPECT_FALSE(QFileInfo::exists(print.file));
}

// A sheet whose figures were not read opens no output at all, whatever it is:
// nothing is asked, shown, printed or written, and what was not read goes
// back whole for the caller to tell.
TEST(SheetReport, AContentNotReadWholeOpensNoOutput)
{
    QTemporaryDir dir;
    report::ReportDefinition def(QStringLiteral("MListOvca"));
    def.addBand(report::Band::detail(20, QStringLiteral("SHEET")))
        .add(report::Item::field(0, 0, QStringLiteral("OVC:ACS"), QStringLiteral("@s12")));
    common::SheetContent content;
    content.unread = QStringLiteral("Matični list grla RS1 nije napravljen.\nno such table: K_KPROIZ");
    ui::MessageRecorder messages;
    using Out = common::SheetOutput;
    const struct { Out output; bool pdfAsks; } cases[] = {
        {Out::Preview, false}, {Out::Pdf, false}, {Out::Pdf, true}, {Out::Printer, false}};
    for (const auto &c : cases) {
        common::SheetPrint print;
        print.procedure = QStringLiteral("MListOvca");
        print.output = c.output;
        print.pdfAsks = c.pdfAsks;
        print.file = dir.filePath(QStringLiteral("RS1.pdf"));
        report::TextRenderer printer;
        print.printer = &printer;
        QString error;
        EXPECT_EQ(common::printSheet(def, content, print, nullptr, &error), ui::ResponseCode::Cancelled);
        EXPECT_EQ(error, content.unread);
        EXPECT_EQ(printer.pageCount(), 0);
        EXPECT_FALSE(QFileInfo::exists(print.file));
    }
    report::TextRenderer text;
    QString error;
    EXPECT_FALSE(common::renderSheet(def, content, text, &error));
    EXPECT_EQ(error, content.unread);
    EXPECT_EQ(text.pageCount(), 0);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A sheet written to its own file without asking (a run's), cancelled on its
// progress window, is not written: the file written before stays as it was,
// never replaced by the pages made so far; the run's stop request is raised
// and nothing is told.
TEST(SheetReport, ASheetCancelledOnItsProgressWindowLeavesTheFileBefore)
{
    QTemporaryDir dir;
    const report::ReportDefinition def = sheetReport();
    const common::SheetContent content = sheetContent();
    common::StopRequest stop;
    common::SheetPrint print;
    print.procedure = QStringLiteral("MListOvca");
    print.output = common::SheetOutput::Pdf;
    print.file = dir.filePath(QStringLiteral("RS1234.pdf"));
    print.stop = &stop;
    ui::MessageRecorder messages;
    QString error;
    ASSERT_EQ(common::printSheet(def, content, print, nullptr, &error), ui::ResponseCode::Completed)
        << error.toStdString();
    const auto contents = [&] {
        QFile f(print.file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = contents();
    ASSERT_FALSE(before.isEmpty());

    QWidget parent;
    bool pressed = false;
    QTimer::singleShot(0, [&pressed] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *progress = qobject_cast<reportui::ReportProgressWindow *>(top)) {
                progress->pressCancel();
                pressed = true;
            }
    });
    EXPECT_EQ(common::printSheet(def, content, print, &parent, &error), ui::ResponseCode::Cancelled);
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(stop.raised());
    EXPECT_TRUE(contents() == before) << "the file written before was replaced";
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A query the PDF run cannot evaluate starts nothing: the user is told that
// no file was made and to mend or clear the query, the filter's words after.
TEST(PdfRunWindow, ARefusedQueryTellsWhatToDoWithTheFiltersWordsAfter)
{
    const data::Dictionary none{"none", nullptr, 0, nullptr, 0};
    data::Session session(none, data::ConnectionSettings{});
    common::PdfRunMember member;
    member.title = QStringLiteral("MATIČNI LISTOVI");
    common::PdfRunWindow window(member);
    int walked = 0;
    QString words;
    window.setWork({.filter = [&](common::PdfRun &run) {
                        const bool ok = run.setFilter(QStringLiteral("NEMA_TOGA = "), session, {});
                        words = run.errorText();
                        return ok;
                    },
                    .walk = [&](const common::PdfRun::Visit &, QString *) { return ++walked > 0; },
                    .prepare = {},
                    .write = {}});
    ui::MessageRecorder messages;
    EXPECT_FALSE(window.start());
    EXPECT_EQ(walked, 0);
    ASSERT_FALSE(words.isEmpty());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text,
              QStringLiteral("Upit se ne može primeniti, pa nijedna PDF datoteka nije kreirana. Ispravite upit (ili ga "
                             "obrišite) u listi, pa pokušajte ponovo.\n")
                  + words.trimmed());
}

// A run over hundreds of animals whose folder may not be written fails on
// every file. Its closing message says how many failed, tells the first
// reason whole and names the next few files that failed for it, says what to
// do, and fits a 1366x768 screen; a run with a single failure tells it whole.
TEST(PdfRunWindow, ManyFailedFilesAreToldInOneMessageThatFitsTheScreen)
{
    const data::Dictionary none{"none", nullptr, 0, nullptr, 0};
    data::Session session(none, data::ConnectionSettings{});
    const QString folder = QDir::toNativeSeparators(QStringLiteral("/home/matičar/tolvenk/mlist/ovce"));
    // As a sheet's writer words a file that could not be written.
    const auto unwritten = [&](int animal) {
        const QString file = folder + QStringLiteral("/Čačak_Petrović Petar_RS%1.PDF").arg(animal, 8, 10, QChar(u'0'));
        return std::pair{file, QStringLiteral("Matični list nije upisan u datoteku %1. Proverite da li fascikla "
                                              "postoji, da li se u nju sme pisati i da li na disku ima mesta, pa "
                                              "pokušajte ponovo.\nDatoteka %1 nije upisana: nemate pravo upisa u "
                                              "folder %2 ili u tu datoteku. Izaberite drugi folder ili zatražite "
                                              "pravo upisa.\n(Permission denied)")
                                   .arg(file, folder)};
    };
    for (const int animals : {1, 400}) {
        SCOPED_TRACE(animals);
        common::PdfRunMember member;
        member.title = QStringLiteral("MATIČNI LISTOVI");
        member.asksToStop = false;
        common::PdfRunWindow window(member);
        window.setWork({.filter = {},
                        .walk = [&](const common::PdfRun::Visit &visit, QString *) {
                            for (int i = 1; i <= animals; ++i)
                                if (!visit(i))
                                    break;
                            return true;
                        },
                        .prepare = [](const QVariant &) { return true; },
                        .write = [&](const QVariant &row, common::StopRequest &, QString *path, QString *error) {
                            std::tie(*path, *error) = unwritten(row.toInt());
                            return false;
                        }});
        ui::MessageRecorder messages;
        ASSERT_TRUE(window.start());
        ASSERT_EQ(messages.messages().size(), 1);
        const QString told = messages.messages().first().text;
        EXPECT_TRUE(told.startsWith(QStringLiteral("Kreirano PDF datoteka: 0, neuspelo: %1, preskočeno: 0\n")
                                        .arg(animals)))
            << told.toStdString();
        const int named = std::min(animals, int(common::PdfRun::kNamedFailures));
        // The first reason whole, the next files of the same reason by name only.
        EXPECT_EQ(told.count(unwritten(1).second), 1);
        for (int i = 2; i <= animals; ++i) {
            EXPECT_EQ(told.count(unwritten(i).second), 0) << i;
            EXPECT_EQ(told.count(QStringLiteral("Iz istog razloga nije kreirana ni datoteka %1.").arg(unwritten(i).first)),
                      i <= named ? 1 : 0)
                << i;
        }
        EXPECT_EQ(told.contains(QStringLiteral("nisu navedene (još %1).").arg(animals - named)), animals > named);
        EXPECT_TRUE(told.endsWith(QStringLiteral("\nOtklonite uzrok, pa pokrenite kreiranje ponovo; već kreirane "
                                                 "datoteke biće zamenjene novim.")))
            << told.toStdString();

        // The message as the program shows it, laid out on the screen.
        QMessageBox box;
        box.setIcon(QMessageBox::Warning);
        box.setWindowTitle(member.title);
        box.setText(told);
        box.addButton(QStringLiteral("&OK"), QMessageBox::AcceptRole);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
        EXPECT_LE(box.frameGeometry().width(), 1366);
        EXPECT_LE(box.frameGeometry().height(), 768);
    }
}

// A run's window opens where the user left it, kept under its procedure's
// name, whether it was closed by Cancel or after its run.
TEST(PdfRunWindow, TheWindowOpensWhereItWasLeft)
{
    ui::IniManager ini;
    common::PdfRunMember member;
    member.procedure = QStringLiteral("IspisML_pdf");
    member.title = QStringLiteral("ISPIS MATIČNIH LISTOVA U PDF FORMATU...");
    const QRect left(QPoint(123, 77), QSize(520, 260));
    {
        common::PdfRunWindow window(member);
        window.show();
        window.move(left.topLeft());
        window.resize(left.size());
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.size() == left.size(); }));
        window.cancelButton()->click();
        EXPECT_FALSE(window.isVisible());
    }
    EXPECT_EQ(ini.fetchInt(member.procedure, QStringLiteral("Width")), left.width());
    common::PdfRunWindow again(member);
    EXPECT_EQ(QRect(again.pos(), again.size()), left);
    // Another run keeps its own place.
    member.procedure = QStringLiteral("PrvoTMlistPDF");
    common::PdfRunWindow other(member);
    EXPECT_NE(other.pos(), left.topLeft());
}

} // namespace
