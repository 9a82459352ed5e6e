// The prints and summaries of a period's rows sent, whole, on every engine:
// the productivity control by owner and breed, the culled goats in Cyrillic in
// the order chosen with a buck marked "*", and the summaries per owner with
// and without a regional office. Another organisation's rows and another
// period's are never printed.

#include "koze/ereports/ereportprocedures.h"

#include "families/flock/ereports/requestwindow.h"
#include "families/flock/ereports/sentprints.h"
#include "families/flock/ereports/sentsummaries.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze_dict/tables/EIIZLUCEN_O.h"
#include "koze_dict/tables/EIOKP.h"

#include "checkedpages.h"
#include "families/flock/tests/ereports/flocksentprints.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/printpreviewdialog.h"
#include "windowdriver.h"
#include "reportgolden.h"

#include <QtCore/QTimer>
#include <QtPrintSupport/QPrintDialog>
#include <QtWidgets/QDialog>

// 64 characters, the whole of what the settings hold: the prints show them all.
static const QString fullOrganisation = QStringLiteral("Zadruga odgajivača koza i ovaca Kulpin - Bački Petrovac, Selenča");

using namespace Qt::StringLiterals;
using namespace koze;
using flock::ereports::SummaryChoice;
using koze::ereports::OwnerSummaryKind;

namespace {

// Rows are inserted through the fixture's session, a print or summary is built for one fixed
// period, and its run through checked pages gives text that is compared with a golden file or
// searched for names. A print reads the sent rows directly, while a summary first fills a work
// table, is rendered from it and then drops it, in that order. The two row sets put an owner under
// another office, a row under another organisation and goats out of order, so a lost filter or
// sort shows in the text. The last test instead calls registered procedures and answers their
// dialogs from a timer.
class SentPrints : public flocksendtest::SentPrintsTest<kozetest::EngineTest>
{
protected:
    // The culled goats' tests pass this same period, built with "1": which rows a print takes
    // there depends on the function and table definition or summary kind given, not on this
    // argument.
    static flock::ereports::RequestPeriod period() { return flocksendtest::sentPeriod(u"1"_s); }
    // The print's rendering as text, each page looked at as a reader would: no text runs into another.
    static QString rendered(report::ViewReport &print)
    {
        // The checks here are non-fatal, so the text is returned even after a failed run or a
        // layout fault and the caller's comparison still reports its own differences.
        report::testing::CheckedPages out;
        EXPECT_EQ(print.runTo(out), report::ReportOutcome::Completed) << print.controller().errorString().toStdString();
        EXPECT_TRUE(out.faults.isEmpty()) << out.faults.join(u'\n').toStdString();
        return out.text();
    }

    // The summary's rendering; a text running into another or off the sheet fails.
    QString ownerSummary(OwnerSummaryKind kind, const SummaryChoice &choice, const QString &order = u"PO NAZIVU VLASNIKA"_s)
    {
        // The fill, the print and the drop must all use this one summary, because its work table
        // links them.
        const flock::ereports::OwnerSummary &summary = ereports::ownerSummary(kind);
        EXPECT_EQ(flock::ereports::fillOwnerSummary(*session, summary, period(), choice), QStringList());
        const auto print = flock::ereports::ownerSummaryPrint(*session, summary, period(), choice, order, fullOrganisation);
        // Its progress window is the one of the statement that fills the work table.
        EXPECT_EQ(print->controller().progressTitle(), u"Report TSQLVAR"_s);
        report::testing::CheckedPages out;
        EXPECT_EQ(print->runTo(out), report::ReportOutcome::Completed);
        EXPECT_TRUE(out.faults.isEmpty()) << out.faults.join(u'\n').toStdString();
        // Dropped only after the run, since the print reads the work table while rendering. The
        // checks above do not return early, so a failed one still reaches this line and the next
        // summary in the same test starts afresh.
        flock::ereports::dropSummaryTable(*session, *summary.work);
        return out.text();
    }

    // Does of two owners and breeds, another organisation's and another period's.
    void productivityRows()
    {
        // X1 differs from the wanted rows by its organisation alone and X2 by its period alone, so
        // dropping either condition from a query would let one of them through. Ana's Sanska does
        // are entered as T2, T1, T5, not sorted by tattoo.
        struct Doe { const char *org, *mark, *owner, *breed, *tattoo; int office, kiddings; double milk, born; };
        for (const Doe d : {Doe{"M12", "2024", "Petrović Ana", "Sanska", "T2", 5, 2, 450, 2},
                            Doe{"M12", "2024", "Petrović Ana", "Sanska", "T1", 5, 1, 380, 1},
                            Doe{"M12", "2024", "Petrović Ana", "Sanska", "T5", 5, 1, 300, 2},
                            Doe{"M12", "2024", "Petrović Ana", "Alpina", "T3", 5, 1, 520, 1},
                            Doe{"M12", "2024", "Ilić Jovan", "Alpina", "T4", 3, 2, 610, 3},
                            Doe{"M99", "2024", "Drugi", "Alpina", "X1", 5, 1, 100, 1},
                            Doe{"M12", "2023", "Stari", "Alpina", "X2", 5, 1, 100, 1}})
            ASSERT_TRUE(datatest::insertRow<EIOKP>(*session, [&](EIOKP &r) {
                r.IDOOO = QString::fromLatin1(d.org);
                r.OZNAKAPERIODA = QString::fromLatin1(d.mark);
                // Owners' names hold letters outside Latin-1. Read with fromLatin1, the two UTF-8
                // bytes of "ć" would become two characters.
                r.VLASNIK = QString::fromUtf8(d.owner);
                // The owner's code is cut from the name just set, so VLASNIK must come first:
                // "Petrović Ana" gives "Pet" and then "BPG-Pet". A new owner needs a different
                // three-letter start, or two owners would share a code.
                r.SH_VLASNIKA = r.VLASNIK.left(3);
                r.ID_VLASNIKA = u"BPG-"_s + r.SH_VLASNIKA;
                r.MESTO = u"Kulpin"_s;
                // The office number and its identifier come from the same value, so 5 is stored
                // with "ROO5" and the two cannot disagree.
                r.SH_SLUZBE = qint16(d.office);
                r.IDROO = u"ROO%1"_s.arg(d.office);
                r.RASA = QString::fromLatin1(d.breed);
                r.TETOVIR = QString::fromLatin1(d.tattoo);
                r.ACS = u"RS"_s + QString::fromLatin1(d.tattoo);
                r.HB = u"HB"_s + QString::fromLatin1(d.tattoo);
                r.DATUM = core::dayNumber(2020, 2, 1);
                r.DATUM_PJ = core::dayNumber(2024, 3, 1);
                r.BROJJ = qint16(d.kiddings);
                r.PRINOS = d.milk;
                r.TMASA = 55;
                r.BROJ_ROD = d.born;
            }));
    }

    // Built anew for each test and handed to the direct prints; the summaries take the
    // organisation's name itself instead.
    const flock::ereports::SentPrintTexts texts = ereports::sentPrintTexts(fullOrganisation);
};

// Every engine is held to the same golden files, so row order and number formats must not vary
// with the database.
INSTANTIATE_TEST_SUITE_P(Engines, SentPrints, HB_ENGINES);

TEST_P(SentPrints, TheProductivityControlPrintsEachOwnerAndBreedAndItsSummaries)
{
    productivityRows();
    const auto print = flock::ereports::productivityPrint(*session, EIOKP::def(), period(), texts);
    EXPECT_EQ(print->controller().progressTitle(), u"Report PJAG"_s);
    report::testing::expectMatchesGolden(rendered(*print), QStringLiteral(HERDBOOK_TEST_DATA "/productivity.txt"));

    // Ana's three does of Sanska kidded 4 times: 1.33 on average.
    report::testing::expectMatchesGolden(ownerSummary(OwnerSummaryKind::ProductivityDetailed, {.office = 0, .breed = u"Sanska"_s}),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/productivity_summary_detailed.txt"));
    // The empty choice names neither office nor breed, and "PO BPG" replaces the default order by
    // owner's name. Office 0 in the detailed summary above does not restrict either: Ana's does
    // counted there belong to office 5.
    report::testing::expectMatchesGolden(ownerSummary(OwnerSummaryKind::Productivity, {}, u"PO BPG"_s),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/productivity_summary.txt"));
    // Ana's four does are under office 5 and Ilić's only doe is under office 3. Finding Ana first
    // shows that the filter has not simply emptied the summary.
    const QString office = ownerSummary(OwnerSummaryKind::Productivity, {.office = 5});
    EXPECT_TRUE(office.contains(u"Petrović Ana"_s));
    EXPECT_FALSE(office.contains(u"Ilić Jovan"_s));
}

TEST_P(SentPrints, TheCulledGoatsAreListedInTheChosenOrderAndCountedPerOwner)
{
    // The goats are entered as RS2, RS1, RS3, which is neither the identifier order (RS1, RS2,
    // RS3) nor the culling order (days 1, 3, 9: RS3, RS2, RS1). Rows left in entry order would
    // therefore match neither expected print.
    struct Goat { const char *org, *id, *sex, *owner, *place; int office, kiddings, culledDay; };
    for (const Goat g : {Goat{"M12", "RS2", "Ž", "Petrović Ana", "Kulpin", 5, 3, 3}, Goat{"M12", "RS1", "M", "Ilić Jovan", "Bačka", 3, 0, 9},
                         Goat{"M12", "RS3", "Ž", "Marić Vera", "Petrovac", 5, 1, 1}, Goat{"M99", "RS0", "M", "Drugi", "Kulpin", 5, 0, 1}})
        ASSERT_TRUE(datatest::insertRow<EIIZLUCEN_O>(*session, [&](EIIZLUCEN_O &r) {
            r.IDOOO = QString::fromLatin1(g.org);
            r.OZNAKAPERIODA = u"2024"_s;
            r.ID = QString::fromLatin1(g.id);
            r.HBRB = u"HB-"_s + QString::fromLatin1(g.id);
            // "Ž" also needs UTF-8 decoding.
            r.POL = QString::fromUtf8(g.sex);
            r.VLASNIK = QString::fromUtf8(g.owner);
            r.SH_VLASNIKA = r.VLASNIK.left(3);
            r.ID_VLASNIKA = u"BPG-"_s + r.SH_VLASNIKA;
            r.MESTO = QString::fromUtf8(g.place);
            r.TETOVIR = u"T"_s + QString::fromLatin1(g.id);
            r.DATUMR = core::dayNumber(2019, 5, 2);
            r.DATUMI = core::dayNumber(2024, 6, g.culledDay);
            // Day 0 stands for no kidding at all: the buck RS1, with 0 kiddings, gets it, while
            // RS2 and RS3 get 1 February 2024.
            r.DATUM_PJ = g.kiddings ? core::dayNumber(2024, 2, 1) : 0;
            r.RB_JAG = qint16(g.kiddings);
            r.RAZLOG_I = u"starost"_s;
            // Twice the kiddings, so RS2 has 3 and 6 and RS3 has 1 and 2; exchanged columns would
            // show in the does' rows.
            r.UBJ = qint16(2 * g.kiddings);
            r.SH_SLUZBE = qint16(g.office);
            r.ID_ROO = u"ROO%1"_s.arg(g.office);
        }));
    const auto byId = flock::ereports::culledPrint(*session, EIIZLUCEN_O::def(), period(), u"PO ID BROJU"_s, texts);
    EXPECT_EQ(byId->controller().progressTitle(), u"Report IZLUCENO"_s);
    report::testing::expectMatchesGolden(rendered(*byId), QStringLiteral(HERDBOOK_TEST_DATA "/culled.txt"));
    // By the culling day: RS3 (1 June), RS2, RS1.
    const auto byDay = flock::ereports::culledPrint(*session, EIIZLUCEN_O::def(), period(), u"PO DATUMU IZLUCENJA"_s, texts);
    const QString text = rendered(*byDay);
    // The identifier, the HB number and the tattoo of a goat all contain its id, so whichever is
    // found first still lies in that goat's row.
    EXPECT_LT(text.indexOf(u"RS3"_s), text.indexOf(u"RS2"_s));
    EXPECT_LT(text.indexOf(u"RS2"_s), text.indexOf(u"RS1"_s));

    report::testing::expectMatchesGolden(ownerSummary(OwnerSummaryKind::Culled, {}, u"PO MESTU"_s),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/culled_summary.txt"));
    // Ilić's only goat is under office 3, so his name must be gone when office 5 is chosen.
    const QString office = ownerSummary(OwnerSummaryKind::Culled, {.office = 5});
    EXPECT_TRUE(office.contains(u"Petrovac"_s));
    EXPECT_FALSE(office.contains(u"Ilić Jovan"_s));
}

} // namespace

// Started from the view, the culled goats' summary goes from its order straight
// to the preview; the productivity control's asks for the output first (the
// printer chosen, its dialog cancelled).
TEST_P(SentPrints, TheCulledSummaryGoesToThePreviewWithoutAskingForTheOutput)
{
    // Together with the culled goat below, this gives both summaries rows in the viewed period.
    productivityRows();
    ASSERT_TRUE(datatest::insertRow<EIIZLUCEN_O>(*session, [](EIIZLUCEN_O &r) {
        r.IDOOO = u"M12"_s;
        r.OZNAKAPERIODA = u"2024"_s;
        r.ID = u"RS1"_s;
        r.VLASNIK = u"Ilić Jovan"_s;
        r.SH_VLASNIKA = u"0001"_s;
        r.SH_SLUZBE = 3;
    }));
    // A procedure call carries its session as a shared pointer, so a separate one is opened here;
    // the shared pointer takes over ownership from release().
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    // The calls below pass no period, so it must be set before them.
    flock::ereports::setViewedPeriod(period());
    ui::MessageRecorder messages(1);
    ui::ProcedureRegistry registry;
    ereports::registerSummaries(registry);
    ui::ProcedureCall caller;
    caller.name = u"VidiEIIzl_O"_s;
    caller.session = shared;
    // Each procedure is paired with the exact sequence of dialogs expected, so an extra, missing,
    // repeated or reordered one fails.
    for (const auto &[procedure, dialogs] : {std::pair{u"IspisEI_Izlucen_Spec"_s, QStringList{u"order"_s, u"preview"_s}},
                                             std::pair{u"Ispis_EI_KP_Spec"_s, QStringList{u"order"_s, u"output"_s, u"printer"_s}}}) {
        SCOPED_TRACE(procedure.toStdString());
        QStringList seen;
        // The call below does not return while a dialog waits for an answer. The timer fires in
        // the event loop running meanwhile and answers each dialog, without which the test would
        // hang. It is declared after the list its handler writes to, so it is destroyed first.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget *top : uitest::visibleTopLevels()) {
                if (auto *printer = dynamic_cast<QPrintDialog *>(top)) {
                    seen << u"printer"_s;
                    // Cancelled, so nothing reaches a real printer. The dialog is closed as soon
                    // as it is noted, which keeps the next tick from noting it twice.
                    printer->reject();
                    continue;
                }
                if (auto *preview = dynamic_cast<reportui::PrintPreviewDialog *>(top)) {
                    seen << u"preview"_s;
                    preview->reject();
                } else if (auto *output = dynamic_cast<reportui::OutputTargetDialog *>(top)) {
                    seen << u"output"_s;
                    // Accepted with whatever target it opens on; the expected list has the printer
                    // dialog following it.
                    output->accept();
                } else if (auto *order = qobject_cast<QDialog *>(top); order && order->windowTitle() == u"Select the Order"_s) {
                    // This dialog is known only by its window title, so the test for it comes
                    // after the specific dialog types. A dialog with another title is neither
                    // noted nor closed.
                    seen << u"order"_s;
                    order->accept();
                }
            }
        });
        poll.start();
        registry.call(procedure, ui::RequestCode::None, caller, nullptr);
        // Stopped before the remaining events are processed, so nothing shown during settling can
        // be added to the list.
        poll.stop();
        uitest::settle();
        EXPECT_EQ(seen, dialogs);
    }
}

