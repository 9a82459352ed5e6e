// Goveda's health review: the treatments of a period (both end days in, one
// before out) of one breed and service (an animal of another service's owner
// out); the list after the period dialog and the print, where every line of
// an animal counts its three treatments of the period.

#include "reviewcalls.h"
#include "windowdriver.h"
#include "programprocedures.h"

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/reviews/reviewprocedures.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/LECENJE.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/reviews/herdcountfills.h"
#include "families/cattle/herdcounts/healthreview.h"
#include "families/cattle/herdcounts/healthwindow.h"

#include "platform/core/daynumber.h"
#include "platform/data/tests/support/readcut.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include "reportgolden.h"

#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

namespace {

// Checks the health review from the period dialog's answer to the printed text. SetUp inserts two
// services and three animals whose treatments fall in and out of the chosen period, breed and
// service. A test answers the dialog through answerPeriodDialog(), opens the list by way of the
// program's registry, and reads or prints from the list's own session while the window is open.
// The last two tests break a read during the print, one for the office's name and one for an
// animal's count, and check what is told and that no treatment is output.
const qint32 kFrom = core::dayNumber(2025, 1, 1);
// The dialog's answer and the print's criteria both use these two days; they have to agree for the
// list and the print to cover the same treatments.
const qint32 kHealthTo = core::dayNumber(2025, 3, 31);

// The review of the period's Angus of office 1, printed as text from the list's session.
QString printedReview(data::Session &session)
{
    // The first three texts go into the heading; the inner braces hold the criteria: first day,
    // last day, breed and service. They are given here directly and not taken from the shared
    // period.
    cattle::herdcounts::HealthPrint print(session, goveda::healthTables(),
                                          {QStringLiteral("PSS"), QStringLiteral("Sombor"), QStringLiteral("ROO 1"),
                                           {kFrom, kHealthTo, QStringLiteral("ANGUS"), 1}});
    report::TextRenderer text;
    report::ReportRequest request;
    // A fatal assertion needs a function without a return value, so this one notes the failure and
    // still returns the text for the caller to show.
    EXPECT_EQ(print.runTo(text, request), report::ReportOutcome::Completed);
    return text.text();
}

// Of the six treatments three pass: numbers 2, 3 and 4 of A1. Her number 1 fails on the day, that
// of A2 on the service and that of A3 on the breed, so the list has 3 rows.
class GovedaHealthTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Gives both services a place and an owner under the same number: owner 0002 lives in P2,
        // which belongs to service 2. An animal's service follows from its owner along this chain.
        for (int office : {1, 2}) {
            datatest::insertRow<goveda::Sluzbe>(*session, [&](goveda::Sluzbe &s) {
                s.SH_SLUZBE = qint16(office);
                s.NAZIV1 = QStringLiteral("ROO %1").arg(office);
            });
            datatest::insertRow<goveda::MESTA>(*session, [&](goveda::MESTA &m) {
                m.SH_MESTA = QStringLiteral("P%1").arg(office);
                m.NAZIV = QStringLiteral("Mesto %1").arg(office);
                m.SH_SLUZBE = qint16(office);
            });
            datatest::insertRow<goveda::VLASNICI>(*session, [&](goveda::VLASNICI &v) {
                v.SH_VLASNIKA = QStringLiteral("000%1").arg(office);
                v.IME = QStringLiteral("Vlasnik %1").arg(office);
                v.SH_MESTA = QStringLiteral("P%1").arg(office);
            });
        }
        // A2 differs from A1 in the owner and A3 in the breed, and their treatments lie inside the
        // period, so one criterion alone has to keep each of them out.
        animal("A1", "0001", "ANGUS");
        animal("A2", "0002", "ANGUS");   // another service
        animal("A3", "0001", "HEREFORD");
        treatment("A1", 1, kFrom - 1);   // before the period
        // Numbers 2 and 4 lie on the period's first and last day; a comparison that left out
        // either end would give 2 rows instead of 3.
        treatment("A1", 2, kFrom);
        treatment("A1", 3, kFrom + 30);
        treatment("A1", 4, kHealthTo);
        treatment("A2", 1, kFrom + 5);
        treatment("A3", 1, kFrom + 5);
    }
    // UnosPeriodaIns answered: the first quarter of 2025, ANGUS, office 1.
    static void answerPeriodDialog(ui::ProcedureRegistry &registry)
    {
        // Frees the name for the procedure below. This has to happen before the list is called,
        // because the list asks for its period on the way to opening.
        registry.remove(QStringLiteral("UnosPeriodaIns"));
        registry.add(QStringLiteral("UnosPeriodaIns"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [](const ui::ProcedureCall &) {
                         // Works on a copy of the shared period and stores it back, so fields not
                         // set here keep their values. The office is text in this record but a
                         // number in the print's criteria.
                         ui::Period p = ui::AppState::instance().period();
                         p.from = kFrom;
                         p.to = kHealthTo;
                         p.breed = QStringLiteral("ANGUS");
                         p.regionalOffice = QStringLiteral("1");
                         ui::AppState::instance().setPeriod(p);
                         return ui::ResponseCode::Completed;
                     });
    }
    void animal(const char *id, const char *owner, const char *breed)
    {
        datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
            g.IDG = QString::fromLatin1(id);
            g.SH_VLASNIKA = QString::fromLatin1(owner);
            g.RASA = QString::fromLatin1(breed);
            // Built from the identifier set above, so the order of the lines matters: A1 gets
            // HB-A1.
            g.HB = QStringLiteral("HB-") + g.IDG;
        });
    }
    // Inserts one treatment. Its number is repeated in the finding, so number 2 reads "Mastitis 2"
    // and the printed text shows which treatments came through.
    void treatment(const char *id, int rb, qint32 day)
    {
        datatest::insertRow<goveda::LECENJE>(*session, [&](goveda::LECENJE &l) {
            l.IDG = QString::fromLatin1(id);
            l.RB = quint16(rb);
            l.DATUM = day;
            l.NALAZ = QStringLiteral("Mastitis %1").arg(rb);
            l.LECENJE = QStringLiteral("Antibiotik");
        });
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, GovedaHealthTest, HB_ENGINES);

TEST_P(GovedaHealthTest, TheListAndPrintShowThePeriodsTreatmentsOfTheBreedAndService)
{
    ui::ErrorManager errors;
    ui::AppState state;
    ui::IniManager ini(folder.filePath(QStringLiteral("Goveda.INI")));
    // A session of its own for the window and its caller; the rows it lists were inserted through
    // the fixture's session.
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const uitest::ProgramProcedures procedures(&goveda::registerReviewProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    answerPeriodDialog(registry);
    ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
    QString printed;
    uitest::callAndAct<ui::ListWindow>(
        QStringLiteral("PregledZdrStanja"),
        [&](ui::ListWindow &list) {
            EXPECT_EQ(list.list()->rowCount(), 3);
            // Printed while the window is open, because the print reads through the list's
            // session; the text is kept for the checks after it closes.
            printed = printedReview(*list.session());
        },
        [&] { return registry.call(QStringLiteral("PregledZdrStanja"), ui::RequestCode::None, caller, nullptr); });
    // The registry outlives the test, so the answer given for this one is taken out again.
    registry.remove(QStringLiteral("UnosPeriodaIns"));
    EXPECT_TRUE(printed.contains(QStringLiteral("PREGLED ZDRAVSTVENOG STANJA GOVEDA U KONTROLISANIM ZAPATIMA")))
        << printed.toStdString();
    EXPECT_EQ(printed.count(QStringLiteral("Mastitis")), 3) << printed.toStdString();
    // The 3 is the animal's count of treatments and stands on each of her lines. Had the one
    // before the period been counted, it would read 4.
    EXPECT_EQ(printed.count(QStringLiteral(" | / | 3 | Mastitis")), 3) << printed.toStdString();
    // The treatments left out, of A1, A2 and A3, are all number 1, so this one text covers the
    // period, the service and the breed together.
    EXPECT_FALSE(printed.contains(QStringLiteral("Mastitis 1")));
    // The whole print: the period, breed and service in the heading, each
    // treatment with the animal's count of treatments in the period and its
    // herd-book number under its identifier.
    report::testing::expectMatchesGolden(printed, QStringLiteral(HERDBOOK_TEST_DATA "/health.txt"));
}

// The list's whole column table, and Goveda's 14-character identifiers shown
// and printed whole.
TEST_P(GovedaHealthTest, TheListsColumnsAndAFourteenCharacterIdentifierWhole)
{
    // Two letters and twelve digits fill the 14 characters of the identifier's column exactly.
    // Owner, breed and day meet the criteria, so the animal must be listed beside A1.
    animal("RS123456789012", "0001", "ANGUS");
    treatment("RS123456789012", 1, kFrom + 7);
    ui::ErrorManager errors;
    ui::AppState state;
    ui::IniManager ini(folder.filePath(QStringLiteral("Goveda.INI")));
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const uitest::ProgramProcedures procedures(&goveda::registerReviewProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    answerPeriodDialog(registry);
    ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
    QStringList columns, shown;
    QString printed;
    uitest::callAndAct<ui::ListWindow>(
        QStringLiteral("PregledZdrStanja"),
        [&](ui::ListWindow &list) {
            // Header and picture make one text per column, such as "IDG @s14"; the comparison
            // below then covers number, order and width of the columns.
            for (const ui::ListColumn &c : list.declaration().columns)
                columns << c.header + u' ' + c.picture;
            // Collects the identifier of each row. The later search compares whole entries, so one
            // cut short would not be found.
            for (int r = 0; r < list.list()->rowCount(); ++r)
                shown << list.list()->row(r)->texts.value(0).trimmed();
            printed = printedReview(*list.session());
        },
        [&] { return registry.call(QStringLiteral("PregledZdrStanja"), ui::RequestCode::None, caller, nullptr); });
    registry.remove(QStringLiteral("UnosPeriodaIns"));
    EXPECT_EQ(columns, (QStringList{QStringLiteral("IDG @s14"), QStringLiteral("RB @n_4"), QStringLiteral("DATUM @d5"),
                                    QStringLiteral("NALAZ @s50"), QStringLiteral("LECENJE @s50")}));
    EXPECT_TRUE(shown.contains(QStringLiteral("RS123456789012"))) << shown.join(u',').toStdString();
    // The separators on both sides belong to the search, so an identifier cut at its end would not
    // match.
    EXPECT_TRUE(printed.contains(QStringLiteral(" | RS123456789012 | "))) << printed.toStdString();
}

// The office that heads the print does not read: "&ISPIS" tells so in Serbian
// with the engine's words and prints nothing (no output is asked for).
TEST_P(GovedaHealthTest, AnOfficeThatDoesNotReadIsToldAndNothingIsPrinted)
{
    ui::ErrorManager errors;
    ui::AppState state;
    ui::IniManager ini(folder.filePath(QStringLiteral("Goveda.INI")));
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const uitest::ProgramProcedures procedures(&goveda::registerReviewProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    answerPeriodDialog(registry);
    ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
    QStringList told;
    int dialogs = 0;
    uitest::callAndAct<ui::ListWindow>(
        QStringLiteral("PregledZdrStanja"),
        [&](ui::ListWindow &list) {
            // The rows are read before the office's table is taken away, so the failure below can
            // come from the print alone.
            ASSERT_EQ(list.list()->rowCount(), 3);
            // A table in place of which another object stands cannot be read.
            exec(QStringLiteral("DROP TABLE {Sluzbe}"));
            // The view keeps the name alive but has the single column A, so reading the office's
            // name from it fails.
            exec(QStringLiteral("CREATE VIEW {Sluzbe} AS SELECT 1 AS A"));
            // An output dialog, had the print gone on, is counted and closed
            // (the list's own window, modal too, is not one).
            QTimer closer;
            // A modal dialog would hold the click below in its own event loop. The timer still
            // fires there and closes it, so a print that went on fails the count instead of
            // hanging the test.
            closer.setInterval(5);
            QWidget *own = list.window();
            QObject::connect(&closer, &QTimer::timeout, [&dialogs, own] {
                // Without a modal widget the cast gives null and nothing is counted. The list's
                // window is passed over, as rejecting it would close the list under test.
                auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                if (dialog && dialog != own) {
                    ++dialogs;
                    dialog->reject();
                }
            });
            closer.start();
            // Created after the list has opened, so it holds what the click brings up and nothing
            // from the opening. The texts are copied out because the recorder ends with this
            // function.
            ui::MessageRecorder messages;
            list.button(QStringLiteral("print"))->click();
            QApplication::processEvents();
            for (const ui::MessageRequest &m : messages.messages())
                told << m.text;
        },
        [&] { return registry.call(QStringLiteral("PregledZdrStanja"), ui::RequestCode::None, caller, nullptr); });
    registry.remove(QStringLiteral("UnosPeriodaIns"));
    EXPECT_EQ(dialogs, 0);
    // Exactly one message is expected; the check is fatal because the lines below take the first
    // entry.
    ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    EXPECT_TRUE(told.front().startsWith(QStringLiteral(
        "Pregled zdravstvenog stanja nije odštampan: naziv regionalne odgajivačke organizacije nije pročitan.")))
        << told.front().toStdString();
    // Takes what follows the first line break, where the engine's words stand: "A" alone gives an
    // empty text, "A" and "B" on two lines give "B".
    EXPECT_FALSE(told.front().section(u'\n', 1).trimmed().isEmpty()) << told.front().toStdString();
}

// An animal's count of treatments that cannot be read is no count of 0: the
// print ends at that row as failed, with the read's failure told, and nothing
// of it is output.
TEST_P(GovedaHealthTest, ATreatmentCountThatCannotBeReadFailsThePrint)
{
    if (isPostgres())
        GTEST_SKIP() << "PostgreSQL takes a run's whole result at once";
    ui::ErrorManager errors;
    ui::AppState state;
    ui::IniManager ini(folder.filePath(QStringLiteral("Goveda.INI")));
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const uitest::ProgramProcedures procedures(&goveda::registerReviewProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    answerPeriodDialog(registry);
    ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
    // The checks run inside the window's function, so the flag proves at the end that they were
    // reached.
    bool listed = false;
    uitest::callAndAct<ui::ListWindow>(
        QStringLiteral("PregledZdrStanja"),
        [&](ui::ListWindow &list) {
            listed = true;
            // Built here and not through printedReview(), which expects a completed print; the
            // controller is also needed afterwards for the kind of failure.
            cattle::herdcounts::HealthPrint print(*list.session(), goveda::healthTables(),
                                                  {QStringLiteral("PSS"), QStringLiteral("Sombor"), QStringLiteral("ROO 1"),
                                                   {kFrom, kHealthTo, QStringLiteral("ANGUS"), 1}});
            // Has to be in place before the print runs. The text picks out the statement that
            // reads by animal, which is the count, so the reading of the treatments themselves
            // goes on.
            datatest::ReadCut cut(*list.session(), QStringLiteral("WHERE IDG = "), 1);
            report::TextRenderer text;
            report::ReportRequest request;
            EXPECT_EQ(print.runTo(text, request), report::ReportOutcome::Failed);
            // One cut shows that the failure came from the interrupted count and not from some
            // other error of the print.
            EXPECT_EQ(cut.cuts(), 1);
            EXPECT_EQ(print.controller().rowsRead(), 1);   // the first treatment's row, its count not read
            EXPECT_EQ(print.controller().failure(), report::ReportFailure::Rows);
            EXPECT_TRUE(print.controller().errorString().contains(QStringLiteral("interrupted")))
                << print.controller().errorString().toStdString();
            // The first row had already been read when the count failed, yet its finding must not
            // appear in the output.
            EXPECT_FALSE(text.text().contains(QStringLiteral("Mastitis"))) << text.text().toStdString();
        },
        [&] { return registry.call(QStringLiteral("PregledZdrStanja"), ui::RequestCode::None, caller, nullptr); });
    registry.remove(QStringLiteral("UnosPeriodaIns"));
    EXPECT_TRUE(listed);
}
