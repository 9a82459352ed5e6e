// What a sheet's or a PDF run's failure tells the user: what happened and
// what to do, the engine's words after.

#include "common/certificates/pdfrunwindow.h"
#include "common/certificates/sheetreport.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/report/item.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/outputtargetdialog.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QRadioButton>

#include <gtest/gtest.h>

namespace {

// A sheet whose content names a band its report lacks fails once the user
// has chosen its PDF file: the user is told what happened and what to do,
// the engine's words after, and no file is written.
TEST(SheetReport, AFailedSheetIsToldWhatToDoWithTheEngineWordsAfter)
{
    QTemporaryDir dir;
    report::ReportDefinition def(QStringLiteral("MListOvca"));
    def.addBand(report::Band::detail(20, QStringLiteral("SHEET")))
        .add(report::Item::field(0, 0, QStringLiteral("OVC:ACS"), QStringLiteral("@s12")));
    common::SheetContent content;
    content.row.set(QStringLiteral("OVC:ACS"), QStringLiteral("RS1234"));
    content.band = QStringLiteral("SHEET");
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
    EXPECT_EQ(seen, QStringList{QStringLiteral("Izbor izlaza")});
    ASSERT_EQ(messages.messages().size(), 1);
    const QString told = messages.messages().first().text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("Ispis nije uspeo"))) << told.toStdString();
    EXPECT_NE(told, QStringLiteral("Ispis nije uspeo.\n") + error);
    EXPECT_TRUE(told.contains(QStringLiteral("okušajte ponovo"))) << told.toStdString();
    EXPECT_TRUE(told.endsWith(u'\n' + error)) << told.toStdString();
    EXPECT_TRUE(error.contains(QStringLiteral("NEMA"))) << error.toStdString();
    EXPECT_FALSE(QFileInfo::exists(print.file));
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

} // namespace
