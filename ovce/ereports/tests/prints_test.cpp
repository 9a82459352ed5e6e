// The prints of a period's rows sent, whole, on every engine: the
// productivity control by owner and breed (each group from page 1, a ewe
// without lambings counted in the averages, the grand total on its own page)
// and the culled sheep in Cyrillic by their identifier, a ram marked "*".
// Another organisation's rows and another period's are never printed.

#include "families/flock/ereports/sentprints.h"
#include "ovce/ereports/ereportprocedures.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce_dict/tables/EIIZLUCEN_O.h"
#include "ovce_dict/tables/EIOKP.h"
#include "ovce_dict/tables/EIREGO.h"

#include "checkedpages.h"
#include "families/flock/tests/ereports/flocksentprints.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

// 64 characters, the whole of what the settings hold: the prints show them all.
static const QString printedOrganisation = QStringLiteral("Zadruga odgajivača ovaca i koza Kulpin - Bački Petrovac, Selenča");

using namespace Qt::StringLiterals;
using namespace ovce;

namespace {

// Each test gets a fresh fixture and so its own texts. The rows meant to print carry M12 and 2024;
// the others differ in one of the two.
class SentPrints : public ovcetest::EngineTest
{
protected:
    static flock::ereports::RequestPeriod period() { return flocksendtest::sentPeriod(u"1"_s); }
    // The print's rendering as text, each page looked at as a reader would: no text runs into another.
    static QString rendered(report::ViewReport &print)
    {
        // The one object takes the pages and gathers both their text and the faults found on them.
        // The checks are EXPECT, not ASSERT, because ASSERT returns without a value and would not
        // compile in a function that returns a QString. After a failure the text so far is still
        // returned, and the caller's comparison reports as well.
        report::testing::CheckedPages out;
        EXPECT_EQ(print.runTo(out), report::ReportOutcome::Completed) << print.controller().errorString().toStdString();
        EXPECT_TRUE(out.faults.isEmpty()) << out.faults.join(u'\n').toStdString();
        return out.text();
    }

    // Const and shared by the prints of a test; a test that needs further words changes a copy, as
    // the register's does.
    const flock::ereports::SentPrintTexts texts = sentPrintTexts(printedOrganisation);
};

INSTANTIATE_TEST_SUITE_P(Engines, SentPrints, HB_ENGINES);

TEST_P(SentPrints, TheProductivityControlPrintsEachOwnerAndBreedFromPageOne)
{
    // Now is held at 20 January 2025, 8:30, so whatever a print takes from the clock is the same
    // on every run and can stand in a golden file. The clock is declared before its override:
    // locals are destroyed in reverse order, so the override ends while the clock still exists.
    core::FixedClock clock(QDateTime(QDate(2025, 1, 20), QTime(8, 30)));
    const core::ClockOverride fixed(clock);
    struct Ewe { const char *org, *mark, *owner, *breed, *tattoo; int lambings; double wool, born; };
    // T2 goes in before T1, and Ana before Ilić, so the order of insertion is not the alphabetical
    // one. T1 has no lambings: counted, it makes the average wool of its breed (4.5 + 3) / 2 =
    // 3.75, left out it would be 4.5. X1 differs from the printed rows by organisation and X2 by
    // period, so each tests one of the two limits alone.
    for (const Ewe e : {Ewe{"M12", "2024", "Petrović Ana", "Virtemberg", "T2", 2, 4.5, 2}, Ewe{"M12", "2024", "Petrović Ana", "Virtemberg", "T1", 0, 3, 0},
                        Ewe{"M12", "2024", "Petrović Ana", "Pramenka", "T3", 1, 2, 1}, Ewe{"M12", "2024", "Ilić Jovan", "Pramenka", "T4", 1, 2.5, 2},
                        Ewe{"M99", "2024", "Drugi", "Pramenka", "X1", 1, 1, 1}, Ewe{"M12", "2023", "Stari", "Pramenka", "X2", 1, 1, 1}})
        ASSERT_TRUE(datatest::insertRow<EIOKP>(*session, [&](EIOKP &r) {
            r.IDOOO = QString::fromLatin1(e.org);
            r.OZNAKAPERIODA = QString::fromLatin1(e.mark);
            // The owners' names hold letters outside Latin-1, such as ć; fromLatin1 would turn
            // each of its UTF-8 bytes into a character of its own.
            r.VLASNIK = QString::fromUtf8(e.owner);
            r.MESTO = u"Kulpin"_s;
            r.RASA = QString::fromLatin1(e.breed);
            r.TETOVIR = QString::fromLatin1(e.tattoo);
            // T4 becomes RST4, the text the check of the narrowed print looks for below.
            r.ACS = u"RS"_s + QString::fromLatin1(e.tattoo);
            r.HB = u"HB"_s + QString::fromLatin1(e.tattoo);
            r.DATUM = core::dayNumber(2020, 2, 1);
            r.DATUM_PJ = core::dayNumber(2024, 3, 1);
            r.BROJJ = qint16(e.lambings);
            r.PRINOS = e.wool;
            r.TMASA = 60;
            r.BROJ_ROD = e.born;
        }));
    const auto print = flock::ereports::productivityPrint(*session, EIOKP::def(), period(), texts);
    // The golden file's name holds no engine, so all engines must print the same text, order of
    // rows included.
    report::testing::expectMatchesGolden(rendered(*print), QStringLiteral(HERDBOOK_TEST_DATA "/productivity.txt"));
    // The view's query narrows the print.
    const auto queried = flock::ereports::productivityPrint(*session, EIOKP::def(), period(), texts);
    // Set before the run, on a print of its own, since the first one has already been run without
    // a filter.
    queried->request().pendingFilter = u"EOK:TETOVIR = 'T4'"_s;
    const QString text = rendered(*queried);
    // This check keeps the next one honest: an empty print would also lack RST1.
    EXPECT_TRUE(text.contains(u"RST4"_s));
    EXPECT_FALSE(text.contains(u"RST1"_s));
}

TEST_P(SentPrints, TheCulledSheepAreListedInTheChosenOrderWithTheRamsMarked)
{
    core::FixedClock clock(QDateTime(QDate(2025, 1, 20), QTime(8, 30)));
    const core::ClockOverride fixed(clock);
    struct Sheep { const char *org, *id, *sex, *owner; int lambings; };
    // RS2 is inserted before RS1, so a list by identifier cannot come from the order of insertion.
    // RS0 of the other organisation would stand first if it were let in.
    for (const Sheep s : {Sheep{"M12", "RS2", "Ž", "Petrović Ana", 3}, Sheep{"M12", "RS1", "M", "Ilić Jovan", 0},
                          Sheep{"M99", "RS0", "M", "Drugi", 0}})
        ASSERT_TRUE(datatest::insertRow<EIIZLUCEN_O>(*session, [&](EIIZLUCEN_O &r) {
            r.IDOOO = QString::fromLatin1(s.org);
            r.OZNAKAPERIODA = u"2024"_s;
            r.ID = QString::fromLatin1(s.id);
            r.HBRB = u"HB-"_s + QString::fromLatin1(s.id);
            // Ž is outside Latin-1, so the sex is read as UTF-8 too.
            r.POL = QString::fromUtf8(s.sex);
            r.VLASNIK = QString::fromUtf8(s.owner);
            r.MESTO = u"Kulpin"_s;
            r.TETOVIR = u"T"_s + QString::fromLatin1(s.id);
            r.DATUMR = core::dayNumber(2019, 5, 2);
            r.DATUMI = core::dayNumber(2024, 6, 3);
            // The ram RS1 has no lambings, and 0 stands for no date; the ewe RS2 has 3 lambings
            // and a date.
            r.DATUM_PJ = s.lambings ? core::dayNumber(2024, 2, 1) : 0;
            r.RB_JAG = qint16(s.lambings);
            r.RAZLOG_I = u"starost"_s;
            // Two lambs for each lambing: 6 for RS2, 0 for the ram.
            r.UBJ = qint16(2 * s.lambings);
            r.SH_SLUZBE = 3;
        }));
    const auto print = flock::ereports::culledPrint(*session, EIIZLUCEN_O::def(), period(), u"po id broju"_s, texts);
    report::testing::expectMatchesGolden(rendered(*print), QStringLiteral(HERDBOOK_TEST_DATA "/culled.txt"));
}

TEST_P(SentPrints, TheLambingRegisterPrintsByBreedYearAndNumber)
{
    struct Lamb { const char *org, *acs, *number; int breed; bool weaned; };
    // L2 has the lowest number of the organisation's lambs, 3, but the higher breed code, 31, so
    // sorting by number before breed would show. Within breed 23 the numbers are the texts 12 and
    // 7, whose order differs as texts and as numbers; the golden file settles which holds. L9,
    // with number 1, belongs to the other organisation.
    for (const Lamb l : {Lamb{"M12", "L3", "12", 23, false}, Lamb{"M12", "L1", "7", 23, true}, Lamb{"M12", "L2", "3", 31, true},
                         Lamb{"M99", "L9", "1", 23, true}})
        ASSERT_TRUE(datatest::insertRow<EIREGO>(*session, [&](EIREGO &r) {
            r.IDOOO = QString::fromLatin1(l.org);
            r.OZNAKAPERIODA = u"2024"_s;
            r.ACS = QString::fromLatin1(l.acs);
            r.TETOVIR = u"T"_s + QString::fromLatin1(l.acs);
            r.BROJ_REGISTRA = QString::fromLatin1(l.number);
            r.GODREG = 2024;
            r.IDRASE = l.breed;
            r.ID_VLASNIKA = u"B1"_s;
            r.ADRESA = u"Kulpin,Vlasnik V1"_s;
            r.POL = u"M"_s;
            r.TIP = u"J"_s;
            r.DATUM = core::dayNumber(2024, 2, 1);
            // L3 alone is not weaned and keeps 0, so the print meets both a row with this date and
            // one without.
            r.DATUMZ = l.weaned ? core::dayNumber(2024, 5, 1) : 0;
            r.TEZINA = 4.2;
        }));
    // A copy, as texts is const; the words set below are needed by the register and left unset for
    // the other two prints.
    flock::ereports::SentPrintTexts register_ = texts;
    register_.address = u"Glavna 1"_s;
    register_.place = u"Kulpin"_s;
    register_.birthsTitle = u"ЈАГЊЕЊА"_s;
    register_.young = u"Ј А Г Њ Е"_s;
    register_.birth = u"Јагњење"_s;
    register_.atBirth = u"јагњењу"_s;
    const auto print = flock::ereports::registerPrint(*session, EIREGO::def(), period(), register_);
    report::testing::expectMatchesGolden(rendered(*print), QStringLiteral(HERDBOOK_TEST_DATA "/register.txt"));
}

} // namespace
