// A breeder's application over the small flock: the ewes of a breed counted
// by herd-book number (a register-prefixed one counts as registered), the
// rams apart, the lambs of the lambing register's last days, and the owner's
// holdings from a table of the flock's own.

#include "common/applications/applicant.h"
#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"
#include "smallherd_dict/tables/SHW_GAZDINSTVA.h"

#include "platform/core/daynumber.h"

namespace {

using namespace smallherd;
using namespace Qt::StringLiterals;
namespace apps = common::applications;

// The Field values of a table are positions in its list of fields, so one serves directly as the
// index.
QString column(const data::TableDef &table, int field)
{
    return QString::fromLatin1(table.fields[field].column);
}

// The least a flock needs with the males apart. The services, the failed finding, the lost status
// and the marks stay empty, and countHerd is expected to accept that.
apps::ApplicantTables applicantTables()
{
    apps::ApplicantTables t;
    const data::TableDef &o = Ovce::def();
    using O = Ovce::Field;
    // Filled by position, so the order must be that of the struct's members. The two empty strings
    // are registerMark and young: registration then rests on the prefix alone, and no animal
    // counts as a heifer.
    t.animals = {QString::fromLatin1(o.label), column(o, O::ACS), column(o, O::SH_VLASNIKA), column(o, O::RASA),
                 column(o, O::STATUS), column(o, O::DATUM), column(o, O::HB), QString(), QString(), column(o, O::POL)};
    const data::TableDef &p = PJAG::def();
    t.births.table = QString::fromLatin1(p.label);
    t.births.owner = column(p, PJAG::Field::SH_VLASNIKA);
    t.births.day = column(p, PJAG::Field::DATUM);
    t.births.breed = column(p, PJAG::Field::RASA);
    t.births.young = column(p, PJAG::Field::ACS);
    const data::TableDef &h = SHW_GAZDINSTVA::def();
    using H = SHW_GAZDINSTVA::Field;
    t.holdings = {QString::fromLatin1(h.label), column(h, H::VLASNIK), column(h, H::HID), column(h, H::ADRESA),
                  column(h, H::MESTO)};
    t.culledStatus = u"I"_s;
    t.maleSex = u"M"_s;
    t.registerPrefix = u"RB"_s;
    t.bullsApart = true;
    // Puts the border between the lambs L2 and L3 of the test, born 99 and 100 days before the
    // report date.
    t.calfDays = 100;
    return t;
}

class SmallFlockApplicant : public datatest::DatabaseTest
{
protected:
    SmallFlockApplicant() : DatabaseTest(smallherd::dictionary()) {}
    // A fixed report date keeps the counts independent of the day the test runs.
    const qint32 day = core::dayNumber(2025, 6, 1);
};

// Each row below is there for one rule, so a wrong count points to the rule that broke.
TEST_P(SmallFlockApplicant, CountsTheFlocksBreedAndListsItsHoldings)
{
    // RS3 has no book number and counts as a cow without falling into either class; RS5 is culled
    // and RS6 is of another breed, so both stay out.
    const struct
    {
        const char *acs, *breed, *book, *sex, *status;
    } sheep[] = {
        {"RS1", "PRAMENKA", "HB1", "Ž", ""}, {"RS2", "PRAMENKA", "RB2", "Ž", ""}, {"RS3", "PRAMENKA", "", "Ž", ""},
        {"RS4", "PRAMENKA", "HB4", "M", ""}, {"RS5", "PRAMENKA", "HB5", "Ž", "I"}, {"RS6", "VIRTEMBERG", "HB6", "Ž", ""},
    };
    for (const auto &s : sheep)
        datatest::insertRow<Ovce>(*session, [&s](Ovce &o) {
            o.ACS = QString::fromLatin1(s.acs);
            o.SH_VLASNIKA = u"001"_s;
            o.RASA = QString::fromLatin1(s.breed);
            o.HB = QString::fromLatin1(s.book);
            // The letter Ž is outside Latin-1; read with fromLatin1 its two UTF-8 bytes would
            // become two wrong characters.
            o.POL = QString::fromUtf8(s.sex);
            o.STATUS = QString::fromLatin1(s.status);
        });
    // L2 is the oldest lamb that still counts and L3 the first that does not. The fourth birth is
    // recent but has no lamb, so it is left out as well.
    const struct
    {
        const char *recno, *lamb;
        qint32 born;
    } lambs[] = {{"1", "L1", day - 10}, {"2", "L2", day - 99}, {"3", "L3", day - 100}, {"4", "", day - 5}};
    for (const auto &l : lambs)
        datatest::insertRow<PJAG>(*session, [&](PJAG &p) {
            p.RECNO = QString::fromLatin1(l.recno);
            p.ACS = QString::fromLatin1(l.lamb);
            p.SH_VLASNIKA = u"001"_s;
            p.RASA = u"PRAMENKA"_s;
            p.DATUM = l.born;
        });
    // H2 goes in first, so that getting H1 back shows the order by identifier and not by
    // insertion.
    for (const char *hid : {"H2", "H1"})
        datatest::insertRow<SHW_GAZDINSTVA>(*session, [hid](SHW_GAZDINSTVA &g) {
            g.VLASNIK = u"001"_s;
            g.HID = QString::fromLatin1(hid);
            g.ADRESA = u"Brdo"_s;
            g.MESTO = u"Sjenica"_s;
        });

    data::Result error;
    const apps::HerdCounts c = apps::countHerd(*session, applicantTables(), u"001"_s, u"PRAMENKA"_s, day, &error);
    // A data::Result is true when it carries no failure.
    ASSERT_TRUE(error) << error.text().toStdString();
    EXPECT_EQ(c.cows, 3);          // RS1, RS2, RS3
    EXPECT_EQ(c.herdBook, 2);      // RS1 and the ram RS4: the males apart are classed too
    EXPECT_EQ(c.registered, 1);    // RS2
    EXPECT_EQ(c.bulls, 1);         // RS4
    EXPECT_EQ(c.heifers, 0);
    EXPECT_EQ(c.calves, 2);        // L1, L2
    // Two holdings exist and one is asked for, which also tests the limit.
    const QList<QPair<QString, QString>> held = apps::holdingsOf(*session, applicantTables().holdings, u"001"_s, 1);
    EXPECT_EQ(held, (QList<QPair<QString, QString>>{{u"H1"_s, u"Brdo, Sjenica"_s}}));
    // A holding without an address shows its place alone, no comma before it.
    datatest::insertRow<SHW_GAZDINSTVA>(*session, [](SHW_GAZDINSTVA &g) {
        g.VLASNIK = u"001"_s;
        g.HID = u"H3"_s;
        g.MESTO = u"Sjenica"_s;
    });
    // QList::value gives an empty pair when the list is too short, so a missing holding fails the
    // comparison instead of stopping the test.
    EXPECT_EQ(apps::holdingsOf(*session, applicantTables().holdings, u"001"_s, 3).value(2),
              (QPair<QString, QString>{u"H3"_s, u"Sjenica"_s}));

    // With the males apart the value for the male sex is needed. Without it the count is refused,
    // and the error names the role so that whoever fills in the profile can find it.
    apps::ApplicantTables unfilled = applicantTables();
    unfilled.maleSex.clear();
    apps::countHerd(*session, unfilled, u"001"_s, u"PRAMENKA"_s, day, &error);
    EXPECT_TRUE(error.text().contains(u"maleSex"_s)) << error.text().toStdString();
}

// Runs the test once for each engine in HB_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockApplicant, HB_ENGINES);

} // namespace
