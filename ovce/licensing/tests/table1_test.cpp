// Table 1 of an owner's flock on every engine: the categories of the register
// and of the lambing register at a fixed today, the four orders, the print
// whole, and the final run's rows in the central table under their mark.

#include "ovce/licensing/licensingprocedures.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/dictionary/ovcetables.h"
#include "ovce_dict/tables/T1OVCE.h"

#include "families/flock/tests/shows/flocktable1fixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;
namespace cs = common::shows;

// Runs Table 1 of a flock from reading to print and central table, on each database engine. The
// program struct gives the shared fixture its tables, profile and a farm with a fixed clock, and
// the test fixture adds sheep and lambs at chosen ages. Reading yields the lines with their
// categories, a run answers the questions and returns the print, and centralRows() reads back what
// a final run sent. The tests compare these three views of the same flock, so a change to the
// shared cases moves the expected categories, counts, golden print and row numbers together.
struct OvceProgram : flocktable1test::Tables<ovcetest::EngineTest, VLASNICI, MESTA, Sluzbe, HIDOVI>
{
    static const flock::shows::FlockTable1Profile &profile() { return flockTable1Profile(); }
    static flocktable1test::Farm farm()
    {
        // The expected values of the tests come from these: the clock gives the 2024-12-10-090507
        // of the mark, the registry number is the IDOOO of the central rows, and the holding
        // prefix with the owner's code gives BPG-V1. Changing one means changing the checks as
        // well.
        return {.now = QDateTime(QDate(2024, 12, 10), QTime(9, 5, 7)),
                .organisation = u"7"_s,
                .registryNumber = u"08123456"_s,
                .office = 3,
                .officeNumber = u"ROO-3"_s,
                .place = u"7"_s,
                .placeName = u"Kać"_s,
                .owners = {u"V1"_s, u"V2"_s, u"V3"_s},
                .ownerName = u"Vlasnik "_s,
                .address = u"Salaš 5"_s,
                .holdingPrefix = u"BPG-"_s,
                .holdings = {u"RS-H4"_s, u"RS-H2"_s, u"RS-H3"_s, u"RS-H1"_s}};
    }
};

class OvceTable1 : public flocktable1test::Table1Fixture<OvceProgram>
{
protected:
    // Lambs are aged at this day and sheep at today, 10 December, which is 71 days later. Ages in
    // the two case lists are therefore not comparable.
    const qint32 reference = core::dayNumber(2024, 9, 30);

    struct Sheep
    {
        const char *id, *tattoo;
        qint32 age;   // days; -1: no birth date
        bool young = false, male = false;
        const char *owner = "V1";
        bool culled = false, excluded = false;
        const char *herdBook = "";
        int show = 0;
    };
    void add(const Sheep &s)
    {
        ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
            o.ACS = QString::fromLatin1(s.id);
            o.TETOVIR = QString::fromLatin1(s.tattoo);
            o.SH_VLASNIKA = QString::fromLatin1(s.owner);
            // An unknown birth is stored as day 0, which makes a flagged animal look very old
            // instead of leaving it without an age.
            o.DATUM = s.age < 0 ? 0 : today - s.age;
            o.SILJEZE = s.young ? 1 : 0;
            o.POL = s.male ? u"M"_s : u"Ž"_s;
            o.DATUMIZL = s.culled ? today - 5 : 0;
            o.IZBACISASMOTRE = s.excluded ? 1 : 0;
            o.HB = QString::fromLatin1(s.herdBook);
            o.RBNASMOTRI = quint16(s.show);
        }));
    }
    struct Lamb
    {
        const char *id, *tattoo;
        qint32 beforeReference;   // days before 30 September
        const char *description = "bez mane", *use = "P", *defect = "";
        const char *owner = "V1";
    };
    void add(const Lamb &l)
    {
        ASSERT_TRUE(datatest::insertRow<PJAG>(*session, [&](PJAG &p) {
            p.RECNO = QString::fromLatin1(l.tattoo);
            p.ACS = QString::fromLatin1(l.id);
            p.TETOVIR = QString::fromLatin1(l.tattoo);
            // A negative count gives a birth after the reference day: -20 is 20 October 2024.
            p.DATUM = reference - l.beforeReference;
            p.OPIS1 = QString::fromLatin1(l.description);
            p.UPOTREBA = QString::fromLatin1(l.use);
            p.MANA = QString::fromLatin1(l.defect);
            p.SH_VLASNIKA = QString::fromLatin1(l.owner);
        }));
    }
    // The flock of the cases: the categories by flag, sex and age, and what is left out.
    void addFlock()
    {
        // With the young flag, age decides: up to 182 days jagnje, 183 to 365 šilježe, from 366
        // dviska. Sex plays no part there, as RAMY shows. Without the flag, sex alone decides
        // between ovan and ovca, so EWE0 needs no birth date. The last four are left out: culled,
        // excluded, without an identifier and owned by V2.
        for (const Sheep &s : {Sheep{"RS-E365", "E365", 365, true}, Sheep{"RS-E366", "E366", 366, true},
                               Sheep{"RS-E182", "E182", 182, true}, Sheep{"RS-E183", "E183", 183, true},
                               Sheep{"RS-RAM", "RAM", 3000, false, true, "V1", false, false, "HB-7", 12},
                               Sheep{"RS-RAMY", "RAMY", 200, true, true},
                               Sheep{"RS-EWE0", "EWE0", -1, false, false, "V1", false, false, "HB-9", 3},
                               Sheep{"RS-FLAG0", "FLAG0", -1, true}, Sheep{"RS-CUL", "CUL", 900, false, false, "V1", true},
                               Sheep{"RS-EXC", "EXC", 900, false, false, "V1", false, true}, Sheep{"", "NOID", 900},
                               Sheep{"RS-OTHER", "OTHER", 900, false, false, "V2"}})
            add(s);
        for (const Lamb &l : {Lamb{"RS-L181", "L181", 181}, Lamb{"RS-L183", "L183", 183}, Lamb{"RS-LOCT", "LOCT", -20},
                              Lamb{"RS-LEDGE", "LEDGE", 365}, Lamb{"RS-LOLD", "LOLD", 366},
                              Lamb{"RS-LMANA", "LMANA", 10, "sa manom"}, Lamb{"RS-LI", "LI", 10, "bez mane", "I"},
                              Lamb{"RS-LU", "LU", 10, "bez mane", "U"}, Lamb{"RS-LX", "LX", 10, "bez mane", "P", "X OOO"},
                              Lamb{"RS-OTHER", "LREG", 10}, Lamb{"", "LNOID", 10}, Lamb{"RS-LV2", "LV2", 10, "bez mane", "P", "", "V2"}})
            add(l);
    }

    // A whole run answering the two questions; the print as text.
    QString run(bool send, bool youngStock, int order = 0, ui::ResponseCode expected = ui::ResponseCode::Completed)
    {
        // The name here hides the base's run, so the call has to be qualified.
        return Table1Fixture::run({.send = send, .youngStock = youngStock, .order = order}, expected);
    }
    struct CentralRow
    {
        int rb;
        QString id, category, herdBook;
        int show;
        QString mark;
        // Compares all the members, so whole lists of rows can be checked at once.
        bool operator==(const CentralRow &) const = default;
    };
    // The organisation's rows (another's when `where` names it), each with the run's holding, office and time.
    QList<CentralRow> centralRows(const QString &where = u"IDOOO = '08123456'"_s)
    {
        // The holding, office and time are checked only on rows of the farm's own organisation; a
        // row planted for another one does not carry them.
        const bool ours = where.contains(u"08123456"_s);
        EXPECT_TRUE(session->access<T1OVCE>().open());
        // Marks sort by their time, so the rows of an earlier run come before those of a later
        // one, and RB restarts inside each mark.
        data::Statement st(*session, u"SELECT RB, ID, KATEGORIJA, HB, SMOTRA, OZNAKA, IDOOO, IDROO, IDPKPO, VREME, REGBR "
                                     "FROM {T1OVCE} WHERE "_s
                                         + where + u" ORDER BY OZNAKA, RB"_s);
        QList<CentralRow> rows;
        EXPECT_TRUE(st.exec());
        while (st.next()) {
            rows.append({st.value(0).toInt(), st.value(1).toString(), st.value(2).toString(), st.value(3).toString(),
                         st.value(4).toInt(), st.value(5).toString()});
            if (!ours)
                continue;
            EXPECT_EQ(st.value(7).toString(), u"ROO-3"_s);
            EXPECT_EQ(st.value(8).toString(), u"BPG-V1"_s);
            EXPECT_EQ(st.value(9).toString(), u"2024-12-10 09:05:07"_s);
            EXPECT_EQ(st.value(10).toString(), QString());
        }
        return rows;
    }
};

TEST_P(OvceTable1, TheSheepAndTheLambsTakeTheirCategories)
{
    addFlock();
    const cs::Table1 withLambs = read(true);
    QHash<QString, QString> got;
    for (const cs::Table1Line &l : withLambs.lines)
        got.insert(l.id, l.category);
    // RS-E182 and RS-E183 differ by one day at today, which shows that sheep are not aged at the
    // reference day. RS-L181 would be 252 days old today and still counts as jagnje. RS-FLAG0 ends
    // as dviska through its day 0.
    const QHash<QString, QString> expected{
        {u"RS-E365"_s, u"šilježe"_s}, {u"RS-E366"_s, u"dviska"_s},  {u"RS-E182"_s, u"jagnje"_s},
        {u"RS-E183"_s, u"šilježe"_s}, {u"RS-RAM"_s, u"ovan"_s},     {u"RS-RAMY"_s, u"šilježe"_s},
        {u"RS-EWE0"_s, u"ovca"_s},    {u"RS-FLAG0"_s, u"dviska"_s}, {u"RS-L181"_s, u"jagnje"_s},
        {u"RS-L183"_s, u"šilježe"_s}, {u"RS-LOCT"_s, u"jagnje"_s},  {u"RS-LEDGE"_s, u"šilježe"_s}};
    EXPECT_EQ(got, expected);
    // The counts cover both sources: the five šilježe are E365, E183 and RAMY from the register
    // and L183 and LEDGE from the lambs.
    const QHash<QString, int> counts{{u"ovca"_s, 1}, {u"ovan"_s, 1}, {u"dviska"_s, 2}, {u"šilježe"_s, 5}, {u"jagnje"_s, 3}};
    EXPECT_EQ(withLambs.counts, counts);
    // Without the lambing register only the register's sheep.
    const cs::Table1 registerOnly = read(false);
    // Twelve lines less the four lambs. Of the categories only jagnje and šilježe shrink, by two
    // each.
    EXPECT_EQ(registerOnly.lines.size(), 8);
    EXPECT_EQ(registerOnly.counts.value(u"jagnje"_s), 1);
    EXPECT_EQ(registerOnly.counts.value(u"šilježe"_s), 3);
}

TEST_P(OvceTable1, TheFourOrdersSortTheLines)
{
    // The values are chosen to tie: two lines are ovca, two have tattoo T7 and two have show
    // number 2. The small letter in a1 tells a sort that ignores case from one that does not.
    QList<cs::Table1Line> lines{{u"B2"_s, u"T9"_s, u"ovca"_s, {}, {}, 2},
                                {u"a1"_s, u"T7"_s, u"šilježe"_s, {}, {}, 0},
                                {u"C3"_s, u"T8"_s, u"dviska"_s, {}, {}, 2},
                                {u"D4"_s, u"T7"_s, u"ovca"_s, {}, {}, 1}};
    // Among the two ovca lines B2 precedes D4 although D4 has the lower tattoo and show number. By
    // identifier a1 comes first, where a plain comparison of character codes would put it last.
    const QList<std::pair<QString, QStringList>> cases{
        {u"PO KATEKORIJI"_s, {u"C3"_s, u"B2"_s, u"D4"_s, u"a1"_s}},
        {u"PO RED. BR. NA SMOTRI"_s, {u"a1"_s, u"D4"_s, u"B2"_s, u"C3"_s}},
        {u"PO ID BROJU"_s, {u"a1"_s, u"B2"_s, u"C3"_s, u"D4"_s}},
        {u"PO TETOVIRU BROJU"_s, {u"a1"_s, u"D4"_s, u"C3"_s, u"B2"_s}}};
    // A new order without a case of its own fails here.
    EXPECT_EQ(flock::shows::flockTable1Orders().size(), cases.size());
    for (const auto &[order, ids] : cases) {
        // The sort works in place, so each order starts from a fresh copy of the unsorted lines.
        QList<cs::Table1Line> sorted = lines;
        flock::shows::orderFlockTable1(sorted, order);
        QStringList got;
        for (const cs::Table1Line &l : sorted)
            got << l.id;
        EXPECT_EQ(got, ids) << order.toStdString();
    }
}

TEST_P(OvceTable1, AFinalRunPrintsItsMarkAndSendsThePrintedRows)
{
    addFlock();
    const QString printed = run(true, true);
    report::testing::expectMatchesGolden(printed, QStringLiteral(HERDBOOK_TEST_DATA "/table1.txt"));
    // The central rows are the printed ones, numbered in the order read: the
    // register by tattoo, then the lambs by birth.
    QList<cs::Table1Line> sent;
    // The second argument receives the lines in the order read, which is the order the central
    // rows are numbered in, whatever order the print uses.
    const cs::Table1 table = read(true, &sent);
    QList<CentralRow> expected;
    for (const cs::Table1Line &l : sent)
        expected.append({int(expected.size()) + 1, l.id, l.category, l.herdBook, l.showNumber, u"007-2024-12-10-090507"_s});
    EXPECT_EQ(sent.size(), table.lines.size());
    EXPECT_EQ(sent.value(0).id, u"RS-E182"_s);
    // Eight sheep of the register fill places 0 to 7, so place 8 is the first lamb, and that is
    // the oldest one taken.
    EXPECT_EQ(sent.value(8).id, u"RS-LEDGE"_s);
    EXPECT_EQ(centralRows(), expected);
    // A second final run in the same second goes under the next second's mark; both sets stay.
    EXPECT_TRUE(run(true, true).contains(u"007-2024-12-10-090508"_s));
    const QList<CentralRow> both = centralRows();
    EXPECT_EQ(both.size(), 2 * expected.size());
    // The index just past the first set is the first row of the second, since the rows are ordered
    // by mark.
    EXPECT_EQ(both.value(int(expected.size())).mark, u"007-2024-12-10-090508"_s);
    // "Ne" sends nothing and prints no mark.
    EXPECT_FALSE(run(false, true).contains(u"007-"_s));
    EXPECT_EQ(centralRows().size(), both.size());
}

TEST_P(OvceTable1, AFailedRowSendsNothingAndThePrintHasNoMark)
{
    addFlock();
    QList<cs::Table1Line> sent;
    // Read without the lambing register, as the run below does, so that the fifth line here is the
    // fifth row sent there.
    read(false, &sent);
    ASSERT_GE(sent.size(), 5);
    // Another organisation's row under the same mark, holding and identifier as the fifth.
    ASSERT_TRUE(datatest::insertRow<T1OVCE>(*session, [&](T1OVCE &t) {
        // The row belongs to another organisation, so it does not move the mark on by a second as
        // the farm's own earlier set does; the insert of the fifth row meets it instead.
        t.IDOOO = u"99999"_s;
        t.OZNAKA = u"007-2024-12-10-090507"_s;
        t.IDPKPO = u"BPG-V1"_s;
        t.ID = sent[4].id;
    }));
    const QString printed = run(true, false);
    EXPECT_TRUE(shown.contains(u"Greska prilikom slanja u GOO. Pokusajte ponovo."_s)) << shown.join(u'|').toStdString();
    EXPECT_FALSE(printed.contains(u"007-"_s));
    EXPECT_TRUE(printed.contains(u"RS-RAM"_s));
    // Four rows went in before the failing one, so an empty result proves that the whole set is
    // undone together.
    EXPECT_TRUE(centralRows().isEmpty());
    EXPECT_EQ(centralRows(u"IDOOO = '99999'"_s).size(), 1);
}

TEST_P(OvceTable1, AnOrganisationIdOfFourDigitsIsRefused)
{
    addFlock();
    state->setSetting(u"IDOOO"_s, u"1000"_s);
    // The refusal ends the run as cancelled and returns no print at all, unlike a failed sending,
    // which still prints.
    EXPECT_TRUE(run(true, true, 0, ui::ResponseCode::Cancelled).isEmpty());
    // Asserted because the next line reads the second message, the one that has to name the
    // refused number.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].contains(u"1000"_s)) << shown[1].toStdString();
    EXPECT_TRUE(centralRows().isEmpty());
}

TEST_P(OvceTable1, AnOwnerWithoutSheepGetsNeitherTheBlockNorTheTotals)
{
    addFlock();
    // An owner without holdings: the caption stands alone.
    setOwner(u"V2"_s);
    const QString withoutHoldings = run(false, false);
    // The line break right after the caption is what shows that no holding follows it. V2 has a
    // sheep in the register, so its print is not cut short for want of lines.
    EXPECT_TRUE(withoutHoldings.contains(u"| ИД број:\n"_s)) << withoutHoldings.left(400).toStdString();
    EXPECT_FALSE(withoutHoldings.contains(u"RS-H"_s));
    setOwner(u"V3"_s);
    EXPECT_TRUE(flock::shows::flockTable1Holdings(*call.session, flockTable1Profile(), u"V3"_s).isEmpty());
    // The lambing register is included, so V3 is without lines from both sources, and neither the
    // producer's block nor the lamb total may appear.
    const QString printed = run(false, true, 2);
    EXPECT_FALSE(printed.contains(u"Произвођач:"_s));
    EXPECT_FALSE(printed.contains(u"Јагњад"_s));
}

TEST_P(OvceTable1, TheOwnersPlaceIsReadWhenItsBufferHoldsAnother)
{
    // An empty record stands in the place buffer, so the name can only come from a fresh read by
    // the owner's place code and not from what an earlier step left there.
    call.session->record<MESTA>() = MESTA();
    const flock::shows::FlockTable1Owner o = flock::shows::flockTable1Owner<VLASNICI, MESTA>(*call.session);
    EXPECT_EQ(o.placeName, u"Kać"_s);
    EXPECT_EQ(o.office, 3);
    EXPECT_EQ(o.holdingNumber, u"BPG-V1"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceTable1, HB_ENGINES);

} // namespace
