// The summaries of a period's rows sent, whole, on every engine: per owner
// the productivity control with its sums and averages (the average number of
// lambings from the sums, the footer's averages the plain mean of the owners'
// averages, a breed and an office narrowing it), the culled sheep counted per
// owner (one line per variant of an owner, office 5 alone), and the lambing
// register per breed in the order of the breeds' codes as texts, "10" before
// "2" (a breed the organisation does not know without a name, an office by
// its registration number). Another organisation's rows and another period's never count.

#include "ovce/ereports/ereportprocedures.h"

#include "families/flock/ereports/sentsummaries.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce_dict/tables/EIIZLUCEN_O.h"
#include "ovce_dict/tables/EIOKP.h"
#include "ovce_dict/tables/EIREGO.h"
#include "ovce_dict/tables/EISPEC.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"

#include "families/flock/tests/ereports/flocksentprints.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "checkedpages.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

// 64 characters, the whole of what the settings hold: the prints show them all.
static const QString summaryOrganisation = QStringLiteral("Zadruga odgajivača ovaca i koza Kulpin - Bački Petrovac, Selenča");

using namespace Qt::StringLiterals;
using namespace ovce;
using flock::ereports::SummaryChoice;

namespace {

class SentSummaries : public flocksendtest::SentPrintsTest<ovcetest::EngineTest>
{
protected:
    static flock::ereports::RequestPeriod period() { return flocksendtest::sentPeriod(); }

    // The rendering; a text running into another or off the sheet fails.
    QString run(report::ViewReport &print)
    {
        report::testing::CheckedPages out;
        EXPECT_EQ(print.runTo(out), report::ReportOutcome::Completed) << print.controller().errorString().toStdString();
        EXPECT_TRUE(out.faults.isEmpty()) << out.faults.join(u'\n').toStdString();
        return out.text();
    }

    QString ownerSummary(OwnerSummaryKind kind, const SummaryChoice &choice, const QString &order = u"PO NAZIVU VLASNIKA"_s)
    {
        const flock::ereports::OwnerSummary &summary = ovce::ownerSummary(kind);
        EXPECT_EQ(flock::ereports::fillOwnerSummary(*session, summary, period(), choice), QStringList());
        const auto print = flock::ereports::ownerSummaryPrint(*session, summary, period(), choice, order, summaryOrganisation);
        const QString text = run(*print);
        flock::ereports::dropSummaryTable(*session, *summary.work);
        return text;
    }

    QString breedSummary(const SummaryChoice &choice)
    {
        const flock::ereports::BreedSummary &summary = lambingRegisterSummary();
        EXPECT_EQ(flock::ereports::fillBreedSummary(*session, summary, period(), choice), QStringList());
        const auto print = flock::ereports::breedSummaryPrint(*session, summary, period(), summaryOrganisation);
        const QString text = run(*print);
        flock::ereports::dropSummaryTable(*session, *summary.work);
        return text;
    }

};

INSTANTIATE_TEST_SUITE_P(Engines, SentSummaries, HB_ENGINES);

// The central table of the rows sent cannot be read: each summary says in
// Serbian that its print is short and what to do, its tag and the engine's
// words after.
TEST_P(SentSummaries, ASummaryWhoseRowsCannotBeReadSaysSoBeforeItsPrint)
{
    ASSERT_TRUE(session->access<EIOKP>().open());
    ASSERT_TRUE(session->access<EIREGO>().open());
    exec(u"DROP TABLE {EIOKP}"_s);
    exec(u"DROP TABLE {EIREGO}"_s);
    const struct Case
    {
        const char *name;
        QStringList told;
    } cases[] = {
        {"owners", flock::ereports::fillOwnerSummary(*session, ovce::ownerSummary(OwnerSummaryKind::Productivity), period(), {})},
        {"owners of office 5", flock::ereports::fillOwnerSummary(*session, ovce::ownerSummary(OwnerSummaryKind::Productivity),
                                                                 period(), {.office = 5})},
        {"breeds", flock::ereports::fillBreedSummary(*session, lambingRegisterSummary(), period(), {})}};
    for (const Case &c : cases) {
        ASSERT_EQ(c.told.size(), 1) << c.name;
        EXPECT_TRUE(c.told[0].startsWith(u"Specifikacija nije potpuna: "_s)) << c.name << ": " << c.told[0].toStdString();
        const QString after = c.told[0].section(u'\n', 1);
        EXPECT_TRUE(after.contains(c.name == std::string("owners of office 5") ? u" #S "_s : u" # "_s)) << after.toStdString();
    }
}

TEST_P(SentSummaries, TheProductivityControlIsSummedAndAveragedPerOwner)
{
    struct Ewe { const char *org, *mark, *owner, *breed; int office, lambings; double mass, wool, born; };
    // Ana's three ewes of 1, 2 and 2 lambings average 1.67; Jovan's one ewe
    // weighs as much as Ana's three in the footer's averages.
    for (const Ewe e : {Ewe{"M12", "2024", "Petrović Ana", "Pramenka", 5, 1, 60, 3, 1},
                        Ewe{"M12", "2024", "Petrović Ana", "Pramenka", 5, 2, 60, 4, 2},
                        Ewe{"M12", "2024", "Petrović Ana", "Virtemberg", 5, 2, 60, 5, 2},
                        Ewe{"M12", "2024", "Ilić Jovan", "Pramenka", 3, 1, 90, 2, 1},
                        Ewe{"M99", "2024", "Drugi", "Pramenka", 5, 3, 10, 1, 1},
                        Ewe{"M12", "2023", "Stari", "Pramenka", 5, 3, 10, 1, 1}})
        ASSERT_TRUE(datatest::insertRow<EIOKP>(*session, [&](EIOKP &r) {
            r.IDOOO = QString::fromLatin1(e.org);
            r.OZNAKAPERIODA = QString::fromLatin1(e.mark);
            r.VLASNIK = QString::fromUtf8(e.owner);
            r.SH_VLASNIKA = r.VLASNIK.left(3);
            r.ID_VLASNIKA = u"BPG-"_s + r.SH_VLASNIKA;
            r.MESTO = u"Kulpin"_s;
            r.SH_SLUZBE = qint16(e.office);
            r.IDROO = u"ROO%1"_s.arg(e.office);
            r.RASA = QString::fromLatin1(e.breed);
            r.BROJJ = qint16(e.lambings);
            r.TMASA = e.mass;
            r.PRINOS = e.wool;
            r.BROJ_ROD = e.born;
        }));
    report::testing::expectMatchesGolden(ownerSummary(OwnerSummaryKind::ProductivityDetailed, {}),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/productivity_summary_detailed.txt"));
    report::testing::expectMatchesGolden(ownerSummary(OwnerSummaryKind::Productivity, {}, u"PO BPG"_s),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/productivity_summary.txt"));

    // Office 5 leaves Jovan out; a breed (its trailing blanks not counting)
    // leaves Ana's other breed out and stands in the heading.
    const QString office = ownerSummary(OwnerSummaryKind::Productivity, {.office = 5});
    EXPECT_TRUE(office.contains(u"Petrović Ana"_s));
    EXPECT_FALSE(office.contains(u"Ilić Jovan"_s));
    const QString breed = ownerSummary(OwnerSummaryKind::ProductivityDetailed, {.office = 0, .breed = u"Pramenka  "_s});
    EXPECT_TRUE(breed.contains(u"| Pramenka |"_s)) << breed.toStdString();
    EXPECT_TRUE(breed.contains(u"| 1.50 |"_s)) << breed.toStdString();   // Ana's two ewes of the breed
    EXPECT_TRUE(breed.contains(u"Ilić Jovan"_s));
}

TEST_P(SentSummaries, TheCulledSheepAreCountedPerOwnerAndOffice)
{
    struct Sheep { const char *org, *id, *owner, *place; int office; };
    // Ana's sheep of two places give her two lines.
    for (const Sheep s : {Sheep{"M12", "RS1", "Petrović Ana", "Kulpin", 5}, Sheep{"M12", "RS2", "Petrović Ana", "Kulpin", 5},
                          Sheep{"M12", "RS3", "Petrović Ana", "Petrovac", 5}, Sheep{"M12", "RS4", "Ilić Jovan", "Bačka", 3},
                          Sheep{"M99", "RS5", "Drugi", "Kulpin", 5}})
        ASSERT_TRUE(datatest::insertRow<EIIZLUCEN_O>(*session, [&](EIIZLUCEN_O &r) {
            r.IDOOO = QString::fromLatin1(s.org);
            r.OZNAKAPERIODA = u"2024"_s;
            r.ID = QString::fromLatin1(s.id);
            r.VLASNIK = QString::fromUtf8(s.owner);
            r.SH_VLASNIKA = r.VLASNIK.left(3);
            r.ID_VLASNIKA = u"BPG-"_s + r.SH_VLASNIKA;
            r.MESTO = QString::fromUtf8(s.place);
            r.SH_SLUZBE = qint16(s.office);
            r.ID_ROO = u"ROO%1"_s.arg(s.office);
        }));
    report::testing::expectMatchesGolden(ownerSummary(OwnerSummaryKind::Culled, {}, u"PO MESTU"_s),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/culled_summary.txt"));
    const QString office = ownerSummary(OwnerSummaryKind::Culled, {.office = 5});
    EXPECT_TRUE(office.contains(u"Petrovac"_s));
    EXPECT_FALSE(office.contains(u"Ilić Jovan"_s));
}

TEST_P(SentSummaries, TheLambingRegisterIsCountedPerBreedInTheOrderOfTheirCodesAsTexts)
{
    for (const auto &[number, name] : {std::pair{2, "Pramenka"}, std::pair{10, "Virtemberg"}})
        ASSERT_TRUE(datatest::insertRow<Rase>(*session, [&](Rase &r) {
            r.IDRASE = number;
            r.RASA = QString::fromLatin1(name);
        }));
    ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [](Sluzbe &r) {
        r.SH_SLUZBE = 5;
        r.MATBROJ = u"ROO5"_s;
    }));
    struct Lamb { const char *org, *acs, *office; int breed; };
    // Breed 23 is not the organisation's: it prints without a name.
    for (const Lamb l : {Lamb{"M12", "L1", "ROO5", 10}, Lamb{"M12", "L2", "ROO5", 2}, Lamb{"M12", "L3", "ROO3", 2},
                         Lamb{"M12", "L4", "ROO3", 23}, Lamb{"M99", "L5", "ROO5", 2}})
        ASSERT_TRUE(datatest::insertRow<EIREGO>(*session, [&](EIREGO &r) {
            r.IDOOO = QString::fromLatin1(l.org);
            r.OZNAKAPERIODA = u"2024"_s;
            r.ACS = QString::fromLatin1(l.acs);
            r.IDROO = QString::fromLatin1(l.office);
            r.IDRASE = l.breed;
        }));
    report::testing::expectMatchesGolden(breedSummary({}), QStringLiteral(HERDBOOK_TEST_DATA "/register_summary.txt"));
    // Office 5 by its registration number; an office that does not exist counts nothing.
    const QString office = breedSummary({.office = 5});
    EXPECT_TRUE(office.contains(u"Virtemberg"_s));
    EXPECT_FALSE(office.contains(u"| 23"_s));
    EXPECT_TRUE(office.contains(u"UKUPNO: | 2"_s)) << office.toStdString();
    EXPECT_FALSE(breedSummary({.office = 7}).contains(u"Pramenka"_s));
}

} // namespace
