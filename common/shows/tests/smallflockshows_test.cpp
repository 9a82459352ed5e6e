// The show engine over the small flock: sheep keyed on ACS, commission record
// lines and holdings under their own field names. An owner's sheep are taken
// over into lines (the one culled before the visit left out), numbered per
// breed group or per breed and kind, and the class goes back into the flock's
// own register; a profile without its lines' roles is refused.

#include "common/shows/showengine.h"
#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/SHW_GAZDINSTVA.h"
#include "smallherd_dict/tables/SHW_NALOZI.h"
#include "smallherd_dict/tables/SHW_STAVKE.h"
#include "smallherd_dict/tables/VLASNICI.h"

#include "platform/core/daynumber.h"

namespace {

using namespace smallherd;
using namespace Qt::StringLiterals;
namespace sh = common::shows;
using sh::column;

QString label(const data::TableDef &def)
{
    return QString::fromLatin1(def.label);
}

// Ties the engine's roles to this flock's tables. Orders, owners, places and holdings are filled
// by position, so their columns must stay in the order of the members they fill; lines and animals
// are set by name.
sh::ShowProfile flockShowProfile()
{
    sh::ShowProfile p;
    using N = SHW_NALOZI::F;
    p.orders = {label(SHW_NALOZI::def()), column(N::GOD), column(N::SMOTRA), column(N::VLASNIK), column(N::BROJ_OVACA)};
    using S = SHW_STAVKE::F;
    sh::LineColumns &l = p.lines;
    l.table = label(SHW_STAVKE::def());
    l.year = column(S::GOD);
    l.mark = column(S::SMOTRA);
    l.number = column(S::RB);
    l.owner = column(S::VLASNIK);
    l.office = column(S::SLUZBA);
    l.place = column(S::MESTO);
    l.showDay = column(S::DAN);
    l.identifier = column(S::ACS);
    l.birthDay = column(S::ROJENA);
    l.breed = column(S::RASA);
    l.kind = column(S::VRSTA);
    l.holding = column(S::HID);
    l.holdingAddress = column(S::HIDADRESA);
    l.holdingPlace = column(S::HIDMESTO);
    l.scores.frame = column(S::OCENA);
    l.klass = column(S::KLASA);
    using O = Ovce::F;
    sh::AnimalColumns &a = p.animals;
    a.table = label(Ovce::def());
    a.identifier = column(O::ACS);
    a.owner = column(O::SH_VLASNIKA);
    a.holding = column(O::HID);
    a.status = column(O::STATUS);
    a.cullingDay = column(O::DATUMIZL);
    a.birthDay = column(O::DATUM);
    a.breed = column(O::RASA);
    a.klass = column(O::KLASA);
    // The office of a line is found through these two: the owner gives the place P1, and the place
    // gives office 3.
    p.owners = {label(VLASNICI::def()), column(VLASNICI::F::SH_VLASNIKA), column(VLASNICI::F::SH_MESTA)};
    p.places = {label(MESTA::def()), column(MESTA::F::SH_MESTA), column(MESTA::F::SH_SLUZBE), column(MESTA::F::NAZIV)};
    using G = SHW_GAZDINSTVA::F;
    p.holdings = {label(SHW_GAZDINSTVA::def()), column(G::VLASNIK), column(G::HID), column(G::ADRESA), column(G::MESTO)};
    p.startValues = {{column(S::KLASA), QStringLiteral("")}, {column(S::OCENA), 0}};
    // PR takes breeds by a part of the name: PRAM covers PRAMENKA and PRAMENKA SJENICKA. VIR names
    // its breed VIRTEMBERG in full. A breed in neither group, such as ILDFRANS, stays unnumbered
    // when numbering goes by group.
    p.groups = {{QStringLiteral("PR"), {}, {QStringLiteral("PRAM")}}, {QStringLiteral("VIR"), {QStringLiteral("VIRTEMBERG")}}};
    p.culledStatus = QStringLiteral("I");
    // Numbering by kind gives this kind to lines that have none, and its numbers run on from one
    // owner to the next.
    p.sequenceKind = QStringLiteral("Stado");
    return p;
}

// Each test starts from five lines with mark 0, taken over for two owners and still unnumbered.
// The engine is opened on the fixture's session after the register is filled.
class SmallFlockShows : public datatest::DatabaseTest
{
protected:
    SmallFlockShows() : DatabaseTest(smallherd::dictionary()) {}
    const qint32 visit = core::dayNumber(2025, 5, 15);

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip or a fatal failure in the base set-up ends that function but not this one, and
        // the inserts below need its session.
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = QStringLiteral("P1");
            m.NAZIV = QStringLiteral("Sjenica");
            m.SH_SLUZBE = 3;
        });
        for (const char *owner : {"001", "002"})
            datatest::insertRow<VLASNICI>(*session, [owner](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(owner);
                v.SH_MESTA = QStringLiteral("P1");
            });
        // Owner 002 has no row here, though its sheep below carries H1 too; its line therefore
        // ends up with a blank address.
        datatest::insertRow<SHW_GAZDINSTVA>(*session, [](SHW_GAZDINSTVA &g) {
            g.VLASNIK = QStringLiteral("001");
            g.HID = QStringLiteral("H1");
            g.ADRESA = QStringLiteral("Brdo 1");
            g.MESTO = QStringLiteral("Sjenica");
        });
        // The rows cover the cases the tests tell apart: RS101 is older than RS100, so birth date
        // and identifier order them differently; RS103 is in no breed group; RS104 left ten days
        // before the visit with the culled status; RS200 belongs to the second owner.
        const struct
        {
            const char *acs, *owner, *breed;
            qint32 born;
            const char *status;
            qint32 culled;
        } sheep[] = {
            {"RS100", "001", "PRAMENKA", core::dayNumber(2021, 2, 1), "", 0},
            {"RS101", "001", "PRAMENKA SJENICKA", core::dayNumber(2020, 2, 1), "", 0},
            {"RS102", "001", "VIRTEMBERG", core::dayNumber(2022, 2, 1), "", 0},
            {"RS103", "001", "ILDFRANS", core::dayNumber(2022, 2, 1), "", 0},
            {"RS104", "001", "PRAMENKA", core::dayNumber(2019, 2, 1), "I", visit - 10},
            {"RS200", "002", "PRAMENKA", core::dayNumber(2018, 2, 1), "", 0},
        };
        for (const auto &s : sheep)
            datatest::insertRow<Ovce>(*session, [&s](Ovce &o) {
                o.ACS = QString::fromLatin1(s.acs);
                o.SH_VLASNIKA = QString::fromLatin1(s.owner);
                o.RASA = QString::fromLatin1(s.breed);
                o.DATUM = s.born;
                o.STATUS = QString::fromLatin1(s.status);
                o.DATUMIZL = s.culled;
                o.HID = QStringLiteral("H1");
            });
        engine = std::make_unique<sh::ShowEngine>(*session, flockShowProfile());
        ASSERT_TRUE(engine->open());
        // Mark 0 is the show itself; marks 1 and 2 are its supplements in the tests further down.
        // The register holds six sheep, five of which become lines.
        for (const char *owner : {"001", "002"})
            ASSERT_TRUE(engine->takeOver({2025, 0, QString::fromLatin1(owner)}, visit, sh::TakeOverScope::AllAnimals).ok());
    }

    QStringList lines()
    {
        return rows(QStringLiteral("SELECT ACS, RB, RASA, HID, HIDADRESA FROM {SHW_STAVKE} ORDER BY ACS"));
    }

    // Supplements 1 and 2 of 2025 taken over for both owners, and a second
    // workstation's engine on a session of its own.
    std::unique_ptr<sh::ShowEngine> secondWorkstation()
    {
        // EXPECT is used since ASSERT cannot stand in a function that returns a value; callers
        // check HasFailure() before they use the engine. The supplements are dated one and two
        // days after the visit, and each gets the same five sheep.
        for (int mark : {1, 2})
            for (const char *owner : {"001", "002"})
                EXPECT_TRUE(engine->takeOver({2025, mark, QString::fromLatin1(owner)}, visit + mark, sh::TakeOverScope::AllAnimals).ok());
        // The fixture keeps this session because the returned engine works on it; the test's
        // engine goes out of scope first, when the test body ends.
        otherSession = newSession();
        EXPECT_TRUE(otherSession->connect());
        auto second = std::make_unique<sh::ShowEngine>(*otherSession, flockShowProfile());
        EXPECT_TRUE(second->open());
        return second;
    }

    std::unique_ptr<sh::ShowEngine> engine;
    std::unique_ptr<data::Session> otherSession;
};

TEST_P(SmallFlockShows, TakeOverFillsTheFlocksLinesFromItsRegister)
{
    EXPECT_EQ(lines(), QStringList({u"RS100|0|PRAMENKA|H1|Brdo 1"_s, u"RS101|0|PRAMENKA SJENICKA|H1|Brdo 1"_s,
                                    u"RS102|0|VIRTEMBERG|H1|Brdo 1"_s, u"RS103|0|ILDFRANS|H1|Brdo 1"_s,
                                    u"RS200|0|PRAMENKA|H1|"_s}));
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT SLUZBA, MESTO, DAN FROM {SHW_STAVKE}")),
              QStringList({QStringLiteral("3|P1|%1").arg(visit)}));
    const sh::OrderKey order{2025, 0, u"001"_s};
    // The fixture makes no orders, so the one to be updated is put in here. Owner 001 has four
    // lines, RS100 to RS103.
    datatest::insertRow<SHW_NALOZI>(*session, [&order](SHW_NALOZI &n) {
        n.GOD = order.year;
        n.SMOTRA = order.mark;
        n.VLASNIK = order.owner;
    });
    ASSERT_TRUE(engine->storeLineCount(order, engine->lineCount(order)));
    EXPECT_EQ(rows(QStringLiteral("SELECT VLASNIK, BROJ_OVACA FROM {SHW_NALOZI}")), QStringList({u"001|4"_s}));
}

TEST_P(SmallFlockShows, NumberingRanksPerGroupAndWritesTheClassBack)
{
    // The class goes into the commission line alone; the register's KLASA has not been set, so a
    // value found there later came from the numbering.
    exec(QStringLiteral("UPDATE {SHW_STAVKE} SET KLASA = 'I', OCENA = 8 WHERE ACS = 'RS100'"));
    // PR has no entry and begins at 1; VIR is given 4 as its last number and so goes on with 5.
    // The four rows are the lines numbered, without RS103.
    const sh::StepResult r = engine->number({2025, 0}, 3, {{QStringLiteral("VIR"), 4}});
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(r.rows, 4);
    // Owner, birth date, identifier: RS101 before RS100 at owner 0001; the
    // Württemberg group goes on from its start number; ILDFRANS is in no group.
    EXPECT_EQ(rows(QStringLiteral("SELECT ACS, RB FROM {SHW_STAVKE} ORDER BY ACS")),
              QStringList({u"RS100|2"_s, u"RS101|1"_s, u"RS102|5"_s, u"RS103|0"_s, u"RS200|3"_s}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ACS, KLASA FROM {Ovce} WHERE KLASA <> '' ORDER BY ACS")), QStringList({u"RS100|I"_s}));
    EXPECT_EQ(engine->lastNumbers(2025, 3), (QMap<QString, int>{{QStringLiteral("PR"), 3}, {QStringLiteral("VIR"), 5}}));
}

// The lines' number holds up to 32767: a group's start that would take it
// past is refused before a line is numbered, the lines keep their numbers.
TEST_P(SmallFlockShows, NumberingPastTheHighestSerialNumberIsRefused)
{
    // PR has three lines, so the last number is the start plus 3: 32764 ends at 32767 and just
    // fits, 32765 would reach 32768.
    const struct
    {
        int start;
        bool numbered;
        QString numbers;   // of the three lines of group PR
    } cases[] = {{32764, true, u"32765|32767"_s}, {32765, false, u"7|7"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.start);
        // A number that neither case would give marks the lines, so 7 as both lowest and highest
        // shows that none was touched.
        exec(QStringLiteral("UPDATE {SHW_STAVKE} SET RB = 7"));
        const sh::StepResult r = engine->number({2025, 0}, 3, {{QStringLiteral("PR"), c.start}});
        EXPECT_EQ(r.ok(), c.numbered) << r.message.toStdString();
        EXPECT_EQ(rows(u"SELECT MIN(RB), MAX(RB) FROM {SHW_STAVKE} WHERE ACS IN ('RS100', 'RS101', 'RS200')"_s),
                  QStringList{c.numbers});
        if (!c.numbered)
            EXPECT_EQ(r.message, u"Redni brojevi nisu kreirani (ostali su kakvi su bili): grlo grupe PR dobilo bi redni "
                                 "broj 32768, a najveći redni broj u komisijskom zapisniku je 32767. Smanjite poslednji "
                                 "redni broj grupe PR, pa pokušajte ponovo."_s);
    }
}

// Two workstations number two supplements of the year at once: each read
// the year's last numbers before the other numbered; the one numbering
// second still goes on after the numbers the other gave.
TEST_P(SmallFlockShows, SupplementsNumberedOnTwoWorkstationsAtOnceGiveNoNumberTwice)
{
    ASSERT_TRUE(engine->number({2025, 0}, 3, {}).ok());
    const std::unique_ptr<sh::ShowEngine> second = secondWorkstation();
    ASSERT_FALSE(HasFailure());
    // Both sides read before either numbers, so theirs and mine hold the same values and mine is
    // out of date when it is used below.
    const QMap<QString, int> mine = engine->lastNumbers(2025, 3);
    const QMap<QString, int> theirs = second->lastNumbers(2025, 3);
    EXPECT_EQ(mine, (QMap<QString, int>{{u"PR"_s, 3}, {u"VIR"_s, 1}}));
    const sh::StepResult first = second->number({2025, 2}, 3, theirs);
    ASSERT_TRUE(first.ok()) << first.message.toStdString();
    // Although mine still says 3 for PR, the numbers must go on from 6, giving 7 to 9; starting at
    // 4 would repeat those of supplement 2.
    const sh::StepResult then = engine->number({2025, 1}, 3, mine);
    ASSERT_TRUE(then.ok()) << then.message.toStdString();
    EXPECT_EQ(rows(u"SELECT SMOTRA, RASA, RB FROM {SHW_STAVKE} WHERE SMOTRA > 0 AND RB > 0 ORDER BY SMOTRA, RB"_s),
              QStringList({u"1|VIRTEMBERG|3"_s, u"1|PRAMENKA SJENICKA|7"_s, u"1|PRAMENKA|8"_s, u"1|PRAMENKA|9"_s,
                           u"2|VIRTEMBERG|2"_s, u"2|PRAMENKA SJENICKA|4"_s, u"2|PRAMENKA|5"_s, u"2|PRAMENKA|6"_s}));
    // Renumbering a supplement keeps to the start it is given.
    ASSERT_TRUE(engine->number({2025, 1}, 3, {{u"PR"_s, 6}, {u"VIR"_s, 2}}).ok());
    // The supplement's own numbers do not push the start up: after 6 they come out as 7 to 9
    // again, not as 10 to 12.
    EXPECT_EQ(rows(u"SELECT RB FROM {SHW_STAVKE} WHERE SMOTRA = 1 AND RB > 0 ORDER BY RB"_s),
              QStringList({u"3"_s, u"7"_s, u"8"_s, u"9"_s}));
}

TEST_P(SmallFlockShows, NumberingByKindKeepsTheSequenceKindOverOwners)
{
    // RS101 gets a kind of its own; the other four lines have none and come out as Stado.
    exec(QStringLiteral("UPDATE {SHW_STAVKE} SET VRSTA = 'Matično' WHERE ACS = 'RS101'"));
    const QList<sh::LastNumber> last = engine->lastNumbersByKind({2025, 0}, 3).rows;
    ASSERT_EQ(last.size(), 4);
    const sh::StepResult r = engine->numberByKind({2025, 0}, 3, last);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    // RS200 gets 2 because Stado counts on over owners. ILDFRANS is numbered here as well, as the
    // breed groups play no part.
    EXPECT_EQ(rows(QStringLiteral("SELECT ACS, VRSTA, RB FROM {SHW_STAVKE} ORDER BY ACS")),
              QStringList({u"RS100|Stado|1"_s, u"RS101|Matično|1"_s, u"RS102|Stado|1"_s, u"RS103|Stado|1"_s,
                           u"RS200|Stado|2"_s}));
}

// The same by breed and kind: the sequence kind of the supplement numbered
// second goes on after the other workstation's.
TEST_P(SmallFlockShows, SupplementsNumberedByKindOnTwoWorkstationsAtOnceGiveNoNumberTwice)
{
    ASSERT_TRUE(engine->numberByKind({2025, 0}, 3, engine->lastNumbersByKind({2025, 0}, 3).rows).ok());
    const std::unique_ptr<sh::ShowEngine> second = secondWorkstation();
    ASSERT_FALSE(HasFailure());
    const QList<sh::LastNumber> mine = engine->lastNumbersByKind({2025, 1}, 3).rows;
    const QList<sh::LastNumber> theirs = second->lastNumbersByKind({2025, 2}, 3).rows;
    const sh::StepResult first = second->numberByKind({2025, 2}, 3, theirs);
    ASSERT_TRUE(first.ok()) << first.message.toStdString();
    const sh::StepResult then = engine->numberByKind({2025, 1}, 3, mine);
    ASSERT_TRUE(then.ok()) << then.message.toStdString();
    // PRAMENKA had 1 and 2 in the show itself, supplement 2 takes 3 and 4, and supplement 1,
    // numbered last, 5 and 6. The order of numbering decides, not the mark.
    EXPECT_EQ(rows(u"SELECT SMOTRA, ACS, RB FROM {SHW_STAVKE} WHERE SMOTRA > 0 ORDER BY SMOTRA, ACS"_s),
              QStringList({u"1|RS100|5"_s, u"1|RS101|3"_s, u"1|RS102|3"_s, u"1|RS103|3"_s, u"1|RS200|6"_s,
                           u"2|RS100|3"_s, u"2|RS101|2"_s, u"2|RS102|2"_s, u"2|RS103|2"_s, u"2|RS200|4"_s}));
}

TEST_P(SmallFlockShows, AProfileWithoutTheLinesRolesIsRefused)
{
    sh::ShowProfile p = flockShowProfile();
    // An empty column name stands for a role that is not filled. Both gaps are reported, by member
    // path.
    p.lines.identifier.clear();
    p.lines.number.clear();
    EXPECT_EQ(sh::missingRoles(p, sh::ShowWork::Numbering), QStringList({u"lines.identifier"_s, u"lines.number"_s}));
}

// TEST_P cases run nothing by themselves; this line makes one set of them for each engine in
// HB_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, SmallFlockShows, HB_ENGINES);

} // namespace
