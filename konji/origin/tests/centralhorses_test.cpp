// The registry's horses driven as a user drives them, on every engine: the
// origin form's pick walking four generations against hand-made slots, in a
// new record and a changed one, the walk again by the record's own keys, a
// name taken warned; the horse form's take-over with its question, its
// refusal on another chip and the parents' origin records written at once;
// the registry's list handing a pick back and its form refusing to write; a
// registry that stops answering leaving both forms as they were, and told.

#include "centralfixture.h"

#include "konji/origin/originprocedures.h"
#include "konji/registry/registryprocedures.h"

#include "rudiv_dict/tables/POREKLOAlias.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "common/registry/ancestorpositions.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/statement.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

using namespace Qt::StringLiterals;
using namespace rudivhorsetest;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace rudiv;
using F = POREKLO::Field;

// One slot as the walk leaves it.
struct Slot
{
    const char *position, *name, *chip;
    int year;
};

class RudivCentralHorses : public CentralFixture
{
protected:
    void registerParts(ui::ProcedureRegistry &r) override
    {
        registerOriginProcedures(r);
        registerRegistryProcedures(r);
    }

    // The origin record `name` as stored.
    POREKLO stored(const QString &name)
    {
        POREKLO &p = session->record<POREKLO>();
        p = POREKLO();
        p.IME_GRLA = name;
        EXPECT_TRUE(session->access<POREKLO>().fetch(POREKLO::Key::PK_IME)) << name.toStdString();
        return p;
    }
    qint64 origins() { return datatest::countRows<POREKLO>(*session); }

    static void expectSlots(const data::TableDef &table, const void *record, std::initializer_list<Slot> expected)
    {
        for (const Slot &s : expected) {
            SCOPED_TRACE(s.position);
            const QString p = QString::fromLatin1(s.position);
            auto value = [&](const char *suffix) {
                return data::fieldValue(table, record, common::ancestry::fieldOf(table, p, QString::fromLatin1(suffix)));
            };
            EXPECT_EQ(value("_IME").toString(), QString::fromUtf8(s.name));
            EXPECT_EQ(value("_CIP").toString(), QString::fromLatin1(s.chip));
            EXPECT_EQ(value("_GOD").toInt(), s.year);
        }
    }
};

// A new record picked as 101: its identity (sex 2 a mare, register number
// 57), its keys, and the 30 slots over the registry's gaps, against what was
// typed before: a found slot takes the registry's name (an empty one too),
// its chip and year where it has them, and keeps the chip or year typed where
// it has none; a slot the horse's pedigree does not know keeps what was typed;
// no place is written.
TEST_P(RudivCentralHorses, TheWalkFillsTheSlotsOverTheGaps)
{
    callWindow(u"UpdatePOREKLO"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        POREKLO &r = f.record<POREKLO>();
        r.OO_CIP = u"LOKALNI"_s;
        r.OM_GOD = 1999;
        r.MO_IME = u"Lokalna"_s;
        r.MM_IME = u"Stara"_s;
        r.OMM_IME = u"Lokalna baba"_s;
        r.MOOO_MESTO = u"Mesto"_s;
        r.O_MESTO = u"Lipica"_s;
        r.MESTO = u"Zobnatica"_s;
        f.refresh();
        pick(f, 101);
        EXPECT_EQ(r.IME_GRLA, u"Grlo 1"_s);
        EXPECT_EQ(r.MIKROCIP, u"941000000000001"_s);
        EXPECT_EQ(r.GODINA, 2020);
        EXPECT_EQ(r.POL, u"Ž"_s);
        EXPECT_EQ(r.DEO, u"A"_s);
        EXPECT_EQ(r.GME, u"RB:57"_s);
        EXPECT_EQ(r.MESTO, u"Zobnatica"_s);
        EXPECT_EQ((QList<qint32>{r.KLJUC, r.OKLJUC, r.MKLJUC}), (QList<qint32>{101, 102, 103}));
        expectSlots(POREKLO::def(), &r,
                    {{"O", "Grlo 2", "941000000000002", 2014},   {"M", "Grlo 3", "12345678901234567890", 2014},
                     {"OO", "Grlo 4", "LOKALNI", 2008},           {"OM", "Grlo 5", "941000000000005", 1999},
                     {"MO", "Lokalna", "", 0},                    {"MM", "", "941000000000007", 2008},
                     {"OOO", "Grlo 8", "941000000000008", 2002},  {"OOM", "Grlo 9", "941000000000009", 2002},
                     {"OMO", "Grlo 10", "941000000000010", 2002}, {"OMM", "Lokalna baba", "", 0},
                     {"MOO", "", "", 0},                          {"MOM", "", "", 0},
                     {"MMO", "Grlo 14", "941000000000014", 2002}, {"MMM", "Grlo 15", "941000000000015", 2002},
                     {"OOOO", "Grlo 16", "941000000000016", 1996}, {"OOOM", "Grlo 17", "941000000000017", 1996},
                     {"OOMO", "Grlo 18", "941000000000018", 1996}, {"OOMM", "Grlo 19", "941000000000019", 1996},
                     {"OMOO", "Grlo 20", "941000000000020", 1996}, {"OMOM", "Grlo 21", "941000000000021", 1996},
                     {"OMMO", "", "", 0},                          {"OMMM", "", "", 0},
                     {"MOOO", "", "", 0},                          {"MOOM", "", "", 0},
                     {"MOMO", "", "", 0},                          {"MOMM", "", "", 0},
                     {"MMOO", "Grlo 28", "941000000000028", 1996}, {"MMOM", "Grlo 29", "941000000000029", 1996},
                     {"MMMO", "Grlo 30", "941000000000030", 1996}, {"MMMM", "Grlo 31", "941000000000031", 1996}});
        EXPECT_EQ(r.MOOO_MESTO, u"Mesto"_s);
        EXPECT_EQ(r.O_MESTO, u"Lipica"_s);
        EXPECT_TRUE(f.pressOk());
    });
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'\n').toStdString();
    EXPECT_EQ(stored(u"Grlo 1"_s).OOOO_IME, u"Grlo 16"_s);
    EXPECT_EQ(stored(u"Grlo 1"_s).O_MESTO, u"Lipica"_s);
}

// A changed record keeps its own identity and takes only keys and ancestors;
// linked to no horse before, it keeps its sire's group, his ancestors and key
// where the picked horse's sire is unknown. A closed list changes nothing.
// "&PREUZMI POREKLO" stands only by three keys and walks the record's own
// parents. A new record picked under a name taken in other letters is warned
// of and refused on OK.
TEST_P(RudivCentralHorses, APickInAChangeKeepsTheRecordsOwnData)
{
    ASSERT_TRUE(datatest::insertRow<POREKLO>(*session, [](POREKLO &p) {
        p.IME_GRLA = u"Stara Kobila"_s;
        p.MIKROCIP = u"111"_s;
        p.GODINA = 1990;
        p.POL = u"Ž"_s;
        p.GME = u"77"_s;
        p.OKLJUC = 77;
        p.O_IME = u"Stari"_s;
        p.OO_IME = u"Deda"_s;
    }));
    POREKLO &buffer = windows->record<POREKLO>();
    buffer = stored(u"Stara Kobila"_s);
    callWindow(u"UpdatePOREKLO"_s, RequestCode::Change, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        POREKLO &r = f.record<POREKLO>();
        auto *walk = f.widget()->window()->findChild<QPushButton *>(u"walk"_s);
        ASSERT_TRUE(walk);
        EXPECT_FALSE(walk->isVisibleTo(f.widget()->window()));
        pick(f, 0);
        EXPECT_EQ(r.KLJUC, 0);
        EXPECT_EQ(r.O_IME, u"Stari"_s);
        pick(f, 135);
        EXPECT_EQ(r.IME_GRLA, u"Stara Kobila"_s);
        EXPECT_EQ(r.MIKROCIP, u"111"_s);
        EXPECT_EQ(r.GODINA, 1990);
        EXPECT_EQ(r.GME, u"77"_s);
        EXPECT_EQ((QList<qint32>{r.KLJUC, r.OKLJUC, r.MKLJUC}), (QList<qint32>{135, 77, 115}));
        expectSlots(POREKLO::def(), &r,
                    {{"O", "Stari", "", 0}, {"OO", "Deda", "", 0}, {"M", "Grlo 15", "941000000000015", 2002},
                     {"MM", "Grlo 31", "941000000000031", 1996}, {"MMM", "", "", 0}});
        EXPECT_TRUE(walk->isVisibleTo(f.widget()->window()));   // the sire's key kept
        // The record's own keys: 101's parents, whatever was picked before.
        r.OKLJUC = 102;
        r.MKLJUC = 103;
        f.refresh();
        EXPECT_TRUE(walk->isVisibleTo(f.widget()->window()));
        walk->click();
        EXPECT_EQ(r.O_IME, u"Grlo 2"_s);
        EXPECT_EQ(r.OO_IME, u"Grlo 4"_s);
        EXPECT_EQ(r.M_IME, u"Grlo 3"_s);
        EXPECT_EQ(r.MM_IME, QString());
        EXPECT_TRUE(f.pressOk());
    });
    EXPECT_EQ(stored(u"Stara Kobila"_s).OMOM_IME, u"Grlo 21"_s);

    const qint64 before = origins();
    callWindow(u"UpdatePOREKLO"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        pick(f, 136);
        EXPECT_EQ(f.record<POREKLO>().IME_GRLA, u"KOBILA MARA"_s);
        EXPECT_EQ(shown(), QStringList{u": Grlo sa tim imenom vec postoji u bazi!"_s});
        EXPECT_FALSE(f.pressOk());
    });
    EXPECT_EQ(origins(), before);
    EXPECT_EQ(stored(u"Kobila Mara"_s).IME_GRLA, u"Kobila Mara"_s);
}

// A record that named another of the registry's horses takes the picked
// one's pedigree whole: his unknown sire empties the sire's group, key and
// place, and a found dam's place typed for the earlier horse goes too.
TEST_P(RudivCentralHorses, APickOfAnotherHorseTakesItsPedigreeWhole)
{
    ASSERT_TRUE(datatest::insertRow<POREKLO>(*session, [](POREKLO &p) {
        p.IME_GRLA = u"Tulipan"_s;
        p.KLJUC = 140;
        p.OKLJUC = 77;
        p.O_IME = u"Stari"_s;
        p.O_MESTO = u"Lipica"_s;
        p.OO_IME = u"Deda"_s;
        p.M_MESTO = u"Zobnatica"_s;
    }));
    POREKLO &buffer = windows->record<POREKLO>();
    buffer = stored(u"Tulipan"_s);
    callWindow(u"UpdatePOREKLO"_s, RequestCode::Change, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        POREKLO &r = f.record<POREKLO>();
        pick(f, 135);
        EXPECT_EQ((QList<qint32>{r.KLJUC, r.OKLJUC, r.MKLJUC}), (QList<qint32>{135, 0, 115}));
        expectSlots(POREKLO::def(), &r,
                    {{"O", "", "", 0}, {"OO", "", "", 0}, {"M", "Grlo 15", "941000000000015", 2002},
                     {"MM", "Grlo 31", "941000000000031", 1996}, {"MMM", "", "", 0}});
        EXPECT_EQ(r.O_MESTO, QString());
        EXPECT_EQ(r.M_MESTO, QString());
        f.pressCancel();
    });
}

// The owner's twin gives the taken-over horse the owner the form shows: the
// owner's own code also for a code typed in other letters, none for a code
// without its owner.
TEST_P(RudivCentralHorses, TheOwnersFormTakesOverWithTheOwnerItShows)
{
    ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
        v.SH_VLASNIKA = u"ĐB01"_s;
        v.IME = u"Đurić Bora"_s;
    }));
    struct Case { const char *typed, *kept; };
    const Case cases[] = {{"0002", "0002"}, {"đb01", "ĐB01"}, {"0009", ""}};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.typed);
        answerMessages();
        windows->record<VLASNICI>() = VLASNICI();
        callWindow(u"UpdateKONJIv"_s, RequestCode::Insert, [&](ui::WindowController &c) {
            ui::FormWindow &f = uitest::asForm(c);
            uitest::enter(f, KONJI::Field::MIKROCIP, u"941000000000001"_s);
            f.record<KONJI>().SH_VLASNIKA = QString::fromUtf8(k.typed);
            f.refresh();
            pick(f, 101);
            EXPECT_EQ(f.record<KONJI>().IME_GRLA, u"Grlo 1"_s);
            EXPECT_EQ(f.record<KONJI>().SH_VLASNIKA, QString::fromUtf8(k.kept));
            f.pressCancel();
        });
    }
}

// The name check of a new record that cannot read the origin records is
// told, not taken for a free name: the pick still fills the record, and the
// warning of a taken name is not given in its place.
TEST_P(RudivCentralHorses, ANameCheckThatCannotReadTheOriginsIsTold)
{
    answerMessages();
    ASSERT_TRUE(windows->access<POREKLO>().open());
    ASSERT_TRUE(windows->access<POREKLOAlias>().open());
    exec(u"DROP TABLE {POREKLO}"_s);
    callWindow(u"UpdatePOREKLO"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        pick(f, 136);
        EXPECT_EQ(f.record<POREKLO>().IME_GRLA, u"KOBILA MARA"_s);
        EXPECT_EQ(f.record<POREKLO>().KLJUC, 136);
        f.pressCancel();
    });
    ASSERT_EQ(shown().size(), 1) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(shown().first().startsWith(u": Podaci o poreklu nisu pročitani, pa nije provereno da li grlo imena KOBILA MARA"_s))
        << shown().first().toStdString();
}

// The horse form: on a change and on a new horse without a chip the pick
// only sets the keys, with no question; a chip that is not the registry's
// (one character more) is refused; the take-over fills the horse and writes
// the parents' origin records at once, kept when the form is cancelled: the
// sire's with his ancestors, the dam's (no sire in the registry) with none,
// and an existing sire's record untouched.
TEST_P(RudivCentralHorses, TheHorseFormTakesOverTheHorseAndItsParents)
{
    using K = KONJI::Field;
    KONJI &listed = windows->record<KONJI>();
    listed = KONJI();
    listed.MIKROCIP = fortyHorses().first().chip;
    ASSERT_TRUE(windows->access<KONJI>().open());
    ASSERT_TRUE(windows->access<KONJI>().fetch(KONJI::Key::PK_MIKROCIP));
    callWindow(u"UpdateKONJI"_s, RequestCode::Change, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        pick(f, 101);
        EXPECT_EQ(f.record<KONJI>().KLJUC, 101);
        EXPECT_EQ(f.record<KONJI>().IME_GRLA, fortyHorses().first().name);
    });
    callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        pick(f, 101);
        EXPECT_EQ((QList<qint32>{f.record<KONJI>().KLJUC, f.record<KONJI>().OKLJUC, f.record<KONJI>().MKLJUC}),
                  (QList<qint32>{101, 102, 103}));
        EXPECT_TRUE(f.record<KONJI>().IME_GRLA.isEmpty());
        uitest::enter(f, K::MIKROCIP, u"9410000000000011"_s);
        pick(f, 101);
        EXPECT_TRUE(f.record<KONJI>().IME_GRLA.isEmpty());
    });
    EXPECT_EQ(shown(), (QStringList{u"PREUZIMANJE PODATAKA O GRLU: Preuzmi podatke o grlu iz GOO?"_s,
                                    u": Neuspelo preuzimanje!"_s}));
    answerMessages();
    const qint64 before = origins();
    ASSERT_TRUE(datatest::insertRow<POREKLO>(*session, [](POREKLO &p) {
        p.IME_GRLA = u"Grlo 2"_s;
        p.MIKROCIP = u"SVOJ"_s;
    }));
    EXPECT_EQ(callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  const KONJI &h = f.record<KONJI>();
                  uitest::enter(f, K::MIKROCIP, u"941000000000001"_s);
                  pick(f, 101);
                  EXPECT_EQ(h.IME_GRLA, u"Grlo 1"_s);
                  EXPECT_EQ(h.DATUM, 80001);
                  EXPECT_EQ(h.POL, u"Ž"_s);
                  EXPECT_EQ(h.BROJ_GME, u"RB:57"_s);
                  EXPECT_EQ(h.BROJ_REGISTRA, u"R-101"_s);
                  EXPECT_EQ(h.DEO, u"A"_s);
                  EXPECT_EQ(h.RASA, u"LIPICANER IZ STARE ERGELE LIPI"_s);
                  EXPECT_EQ(h.LINIJA, u"Maestoso Austria Bon"_s);
                  EXPECT_EQ(h.ZIGOVI, u"LEVI-ZIG- D1"_s);
                  EXPECT_EQ(h.DNK, u"LAB-101"_s);
                  EXPECT_EQ(h.OTAC_IME, u"Grlo 2"_s);
                  EXPECT_EQ(h.OTAC_CIP, u"941000000000002"_s);
                  EXPECT_EQ(h.MAJKA_IME, u"Grlo 3"_s);
                  EXPECT_EQ(h.MAJKA_CIP, u"12345678901234567890"_s);
                  f.pressCancel();
              }),
              ResponseCode::Cancelled);
    EXPECT_EQ(shown(), QStringList{u"PREUZIMANJE PODATAKA O GRLU: Preuzmi podatke o grlu iz GOO?"_s});
    EXPECT_EQ(count<KONJI>(K::IME_GRLA, u"Grlo 1"_s), 0);
    EXPECT_EQ(origins(), before + 2);
    EXPECT_EQ(stored(u"Grlo 2"_s).MIKROCIP, u"SVOJ"_s);
    EXPECT_EQ(stored(u"Grlo 2"_s).O_IME, QString());
    const POREKLO dam = stored(u"Grlo 3"_s);
    EXPECT_EQ(dam.MIKROCIP, u"12345678901234567890"_s);
    EXPECT_EQ(dam.POL, u"Ž"_s);
    EXPECT_EQ(dam.GME, u"1003"_s);
    EXPECT_EQ((QList<qint32>{dam.KLJUC, dam.OKLJUC, dam.MKLJUC}), (QList<qint32>{103, 0, 107}));
    EXPECT_EQ(dam.M_IME, QString());
}

// The sire's origin record, made because he has none, carries his ancestors.
TEST_P(RudivCentralHorses, AParentsNewOriginRecordCarriesHisAncestors)
{
    callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        uitest::enter(f, KONJI::Field::MIKROCIP, u"942000000000133"_s);
        pick(f, 133);
    });
    const POREKLO sire = stored(u"Grlo 2"_s);
    EXPECT_EQ(sire.POL, u"M"_s);
    EXPECT_EQ(sire.GME, u"1002"_s);
    EXPECT_EQ(sire.GODINA, 2014);
    EXPECT_EQ((QList<qint32>{sire.KLJUC, sire.OKLJUC, sire.MKLJUC}), (QList<qint32>{102, 104, 105}));
    expectSlots(POREKLO::def(), &sire,
                {{"O", "Grlo 4", "", 2008}, {"M", "Grlo 5", "941000000000005", 0}, {"MM", "", "", 0},
                 {"MO", "Grlo 10", "941000000000010", 2002}, {"OOOO", "", "", 0}, {"OOO", "Grlo 16", "941000000000016", 1996}});
}

// A parent the registry names not gets no origin record: there is no name
// to keep it under (the dam of 103, whose sire is unknown).
TEST_P(RudivCentralHorses, AParentWithoutANameGetsNoOriginRecord)
{
    const qint64 before = origins();
    callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        uitest::enter(f, KONJI::Field::MIKROCIP, u"12345678901234567890"_s);
        pick(f, 103);
        EXPECT_EQ(f.record<KONJI>().IME_GRLA, u"Grlo 3"_s);
        EXPECT_EQ(f.record<KONJI>().MAJKA_IME, QString());
        EXPECT_EQ(f.record<KONJI>().MAJKA_CIP, u"941000000000007"_s);
        f.pressCancel();
    });
    EXPECT_EQ(origins(), before);
    EXPECT_EQ(count<POREKLO>(F::IME_GRLA, QString()), 0);
}

// The database refuses the dam's new origin record: the refusal is told, the
// sire's record is still written and the form goes on.
TEST_P(RudivCentralHorses, AFailedInsertOfAParentsRecordIsTold)
{
    refuseStatements(u"POREKLO"_s, u"INSERT"_s, u"NEW.IME_GRLA = 'Grlo 3'"_s, u"odbijeno"_s);
    callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        uitest::enter(f, KONJI::Field::MIKROCIP, u"941000000000001"_s);
        pick(f, 101);
        EXPECT_EQ(f.record<KONJI>().MAJKA_IME, u"Grlo 3"_s);
    });
    ASSERT_EQ(shown().size(), 2) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(shown().last().startsWith(u": Podaci o poreklu grla Grlo 3 nisu upisani"_s)) << shown().last().toStdString();
    EXPECT_EQ(stored(u"Grlo 2"_s).KLJUC, 102);
    EXPECT_EQ(count<POREKLO>(F::IME_GRLA, u"Grlo 3"_s), 0);
}

// Every field of an origin record, to compare one whole with another.
QStringList wholeRecord(const POREKLO &r)
{
    QStringList out;
    for (int f = 0; f < POREKLO::def().fieldCount; ++f)
        out << QLatin1String(POREKLO::def().fields[f].column) + u'=' + data::fieldValue(POREKLO::def(), &r, f).toString();
    return out;
}

// The registry stops answering after its list was read (its server gone):
// the pick in a changed record and in a new one, and the walk of a record's
// own parents, leave the form's record as it was, and the failure is told
// with the database's words; the horse form's take-over sets the picked
// keys alone and tells why the rest was not taken over.
TEST_P(RudivCentralHorses, AnUnreadableRegistryLeavesTheFormAsItWas)
{
    ASSERT_TRUE(datatest::insertRow<POREKLO>(*session, [](POREKLO &p) {
        p.IME_GRLA = u"Stara Kobila"_s;
        p.KLJUC = 5;
        p.OKLJUC = 6;
        p.MKLJUC = 7;
        p.O_IME = u"Stari"_s;
        p.OO_IME = u"Deda"_s;
        p.MM_CIP = u"LOKALNI"_s;
    }));
    // The list hands 101 back as the registry's list would, from its page.
    stubOut(u"BrowseKonjiGOO"_s);
    stub = [](const QString &, const ui::ProcedureCall &call) {
        KONJIGOO &g = call.session->record<KONJIGOO>();
        g.GRLO = 101;
        g.OTAC = 102;
        g.MAJKA = 103;
        return ResponseCode::Completed;
    };
    ASSERT_TRUE(windows->access<KONJIGOO>().open());
    exec(u"DROP TABLE {KONJIGOO}"_s);
    struct Case { const char *what; RequestCode request; bool ownParents; const char *told; };
    const Case cases[] = {
        {"pick in a change", RequestCode::Change, false, "Podaci izabranog grla nisu pročitani iz GOO"},
        {"pick in a new record", RequestCode::Insert, false, "Podaci izabranog grla nisu pročitani iz GOO"},
        {"own parents", RequestCode::Change, true, "Poreklo roditelja nije pročitano iz GOO"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        answerMessages();
        windows->record<POREKLO>() = stored(u"Stara Kobila"_s);
        callWindow(u"UpdatePOREKLO"_s, k.request, [&](ui::WindowController &c) {
            ui::FormWindow &f = uitest::asForm(c);
            const QStringList before = wholeRecord(f.record<POREKLO>());
            if (k.ownParents) {
                auto *walk = f.widget()->window()->findChild<QPushButton *>(u"walk"_s);
                ASSERT_TRUE(walk && walk->isVisibleTo(f.widget()->window()));
                walk->click();
            } else {
                f.window()->findChild<QToolButton *>(u"registry"_s)->click();
            }
            EXPECT_EQ(wholeRecord(f.record<POREKLO>()), before);
            EXPECT_EQ(f.record<POREKLO>().OO_IME, k.request == RequestCode::Insert ? QString() : u"Deda"_s);
            f.pressCancel();
        });
        ASSERT_EQ(shown().size(), 1) << shown().join(u'\n').toStdString();
        EXPECT_TRUE(shown().first().startsWith(u": "_s + QString::fromUtf8(k.told))) << shown().first().toStdString();
        EXPECT_TRUE(shown().first().contains(u"KopitariMATPOD"_s, Qt::CaseInsensitive)) << shown().first().toStdString();
    }

    answerMessages();
    callWindow(u"UpdateKONJI"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        uitest::enter(f, KONJI::Field::MIKROCIP, u"941000000000001"_s);
        f.window()->findChild<QToolButton *>(u"registry"_s)->click();
        EXPECT_EQ(f.record<KONJI>().KLJUC, 101);
        EXPECT_TRUE(f.record<KONJI>().IME_GRLA.isEmpty());
        EXPECT_TRUE(f.record<KONJI>().OTAC_IME.isEmpty());
        f.pressCancel();
    });
    ASSERT_EQ(shown().size(), 2) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(shown().last().startsWith(u": Podaci o grlu nisu pročitani iz GOO"_s)) << shown().last().toStdString();
}

// The registry's list: a chip found by a part from its middle, the pick's
// horse left in the caller's buffer; its form refuses insert, change and
// delete and writes nothing.
TEST_P(RudivCentralHorses, TheRegistrysListPicksAndItsFormOnlyShows)
{
    EXPECT_EQ(callWindow(u"BrowseKonjiGOO"_s, RequestCode::Select, [&](ui::WindowController &c) {
                  ui::ListWindow &w = uitest::asList(c);
                  EXPECT_EQ(uitest::column(w, 1).size(), 40);
                  w.tabs()->setCurrentIndex(1);
                  w.locator()->setText(u"00000135"_s);
                  emit w.locator()->textEdited(u"00000135"_s);
                  EXPECT_EQ(uitest::column(w, 1), QStringList{u"135"_s});
                  uitest::click(w, u"select"_s);
              }),
              ResponseCode::Completed);
    EXPECT_EQ(windows->record<KONJIGOO>().GRLO, 135);
    EXPECT_EQ(windows->record<KONJIGOO>().OTAC, 0);
    const qint64 rows = datatest::countRows<KONJIGOO>(*session);
    callWindow(u"BrowseKonjiGOO"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        ASSERT_TRUE(uitest::moveTo(w, u"101"_s, 1));
        // One button views the horse: "&VIDI GRLO" in place of the list's own.
        EXPECT_FALSE(w.button(u"view"_s)->isVisibleTo(w.window()));
        EXPECT_TRUE(w.button(u"view-horse"_s)->isVisibleTo(w.window()));
        EXPECT_EQ(w.button(u"view-horse"_s)->text(), u"&VIDI GRLO"_s);
        for (const char *button : {"insert", "change", "delete"}) {
            answerMessages();
            uitest::click(w, QString::fromLatin1(button));
            ASSERT_EQ(messages->messages().size(), 1) << button;
            EXPECT_EQ(messages->messages().first().caption, u"Invalid Request"_s);
        }
        uitest::withForm(w, u"view-horse"_s, u"UpdateKONJIGOO"_s, [&](ui::FormWindow &f) {
            EXPECT_EQ(f.record<KONJIGOO>().IME_GRLA, u"Grlo 1"_s);
            EXPECT_TRUE(f.pressOk());
        });
    });
    EXPECT_EQ(datatest::countRows<KONJIGOO>(*session), rows);
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivCentralHorses, HB_ENGINES);

} // namespace
