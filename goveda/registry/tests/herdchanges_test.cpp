// Goveda's changes of the herd as a whole on each engine: the identifier
// change over its catalogue, the herd's change of owner, the take-over of
// handed-over animals, holding identifiers, the kinship marks, the majority
// gene, the return of culled animals and the lock of the events list.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "families/cattle/tests/frame/cattlewindowfixture.h"
#include "families/cattle/tests/registry/identifierchangecases.h"
#include "families/cattle/tests/registry/takeoverdialoganswers.h"
#include "goveda/registry/govedaanimalprofile.h"
#include "goveda/registry/herdchanges.h"
#include "goveda/registry/herdprocedures.h"
#include "goveda/registry/herdwindows.h"
#include "goveda_dict/tables/AVlasnici.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/LECENJE.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/PEDN.h"
#include "goveda_dict/tables/PEDS.h"
#include "goveda_dict/tables/PRIPUST.h"
#include "goveda_dict/tables/Podmlad.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/REMARK.h"
#include "goveda_dict/tables/RNAP.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "goveda_dict/tables/YYGRLA.h"
#include "goveda_dict/tables/YYOSEM.h"
#include "goveda_dict/tables/YYPROMENE.h"
#include "goveda_dict/tables/ZAHTEVHBS.h"

#include "windowdriver.h"

#include "common/calvings/calvingsave.h"
#include "common/registry/ownerchangewindow.h"
#include "common/owners/ownerengine.h"
#include "common/registry/animalidchange.h"
#include "common/registry/registerbatches.h"
#include "common/registry/registrywindows.h"
#include "common/registry/transfercode.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "reportgolden.h"
#include "platform/ui/appstate.h"
#include "platform/ui/desktop.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/focushighlighter.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtWidgets/QLabel>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableView>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
using Outcome = common::AnimalIdChange::Outcome;

// The base of the tests below, run once for each engine. Rows go in through the table classes with
// the helpers, columns the helpers don't set are changed by SQL, and results are read back as text
// with rows(). Table names in braces are translated by data::Statement, so one statement serves
// both engines.
class GovedaHerdChangeTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        // The base class opens the session. A skip or a fatal failure there returns only from the
        // base's SetUp, so it has to be tested for here before the session is used.
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The offices differ so that a change of place can be seen: an animal taken over by owner
        // 0002 of P2 must end with office 4, not 3.
        place(u"P1"_s, 3);
        place(u"P2"_s, 4);
        // Each owner carries a holding identifier and its address of his own. The holdings' fill
        // takes both from here: RS200 with "Selo 2" for an animal of owner 0002 that has none.
        owner(u"0001"_s, u"Ana"_s, u"P1"_s, u"RS100"_s, u"Selo 1"_s);
        owner(u"0002"_s, u"Bora"_s, u"P2"_s, u"RS200"_s, u"Selo 2"_s);
    }

    void place(const QString &code, int office)
    {
        // An ASSERT in a helper leaves the helper, not the test that called it. The failure is
        // still reported, and the test goes on without the row.
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [&](MESTA &m) { m.SH_MESTA = code; m.SH_SLUZBE = qint16(office); }));
    }
    void owner(const QString &code, const QString &name, const QString &place, const QString &hid = QString(),
               const QString &hidAddress = QString())
    {
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
            v.SH_VLASNIKA = code;
            v.IME = name;
            v.SH_MESTA = place;
            v.HID = hid;
            v.HIDADRESA = hidAddress;
        }));
    }
    // Made for designated initialisers: a test names what matters to it, and the rest is a live
    // animal of owner 0001, with no parents, no culling and no holding.
    struct Animal
    {
        QString id;
        QString owner = u"0001"_s;
        // "Ž" is the status of a live animal in these tests and "I" that of a culled one. It is
        // set apart from the culling day, so the odd pairs can be built too: culled without a day,
        // or live with one.
        QString status = u"Ž"_s;
        QString dam = QString();
        QString sire = QString();
        // A day number; 0 stands for no date.
        qint32 culled = 0;
        QString way = QString();
        QString hid = QString();
        // Goes into FLAG_PROMENA: with 1 the animal stays behind when its owner's herd moves.
        quint8 stays = 0;
    };
    void animal(const Animal &a)
    {
        ASSERT_TRUE(datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = a.id;
            g.CS4 = common::AnimalIdChange::shortId(a.id);
            g.SH_VLASNIKA = a.owner;
            // The place is P1 whoever the owner is, so a test that gives an animal to owner 0002
            // still finds it at P1 until something moves it.
            g.SH_MESTA = u"P1"_s;
            g.STATUS = a.status;
            g.IDM = a.dam;
            // One dam fills both dam columns. A test that needs them to differ changes IDM2 by SQL
            // afterwards.
            g.IDM2 = a.dam;
            g.OTAC = a.sire;
            g.DATIM_IZLUCENJA = a.culled;
            g.NACINIZLUCENJA = a.way;
            g.HID = a.hid;
            g.FLAG_PROMENA = a.stays;
            // Derived from the identifier so that a copied row can be told from a local one: S1
            // comes over as HB-S1, while the row already here is renamed LOCAL.
            g.HB = u"HB-"_s + a.id;
        }));
    }
    void event(const QString &recid, const QString &id, qint32 calving, const QString &bull = QString(),
               const QString &owner = u"0001"_s)
    {
        ASSERT_TRUE(datatest::insertRow<Promene>(*session, [&](Promene &p) {
            p.RECID = recid;
            p.IDG = id;
            // 0 makes the row an event without a calving, which the kinship marks, the majority
            // gene and the lock pass over.
            p.DATUM_T = calving;
            p.BIK_OS = bull;
            p.SH_VLASNIKA = owner;
            p.SH_MESTA = u"P1"_s;
        }));
    }
    // Gives each row as its columns joined by bars, as in "OLD1|NEW12345|777"; an empty column
    // leaves nothing between two bars. The rows come in the order the engine returns them, so a
    // query that may give several needs an ORDER BY.
    QStringList rows(const QString &sql)
    {
        data::Statement st(*session, sql);
        EXPECT_TRUE(st.exec()) << st.sql().toStdString();
        QStringList out;
        while (st.next()) {
            QStringList r;
            // The number of columns isn't asked for: the loop ends at the first index without a
            // valid value. Trimming takes away the padding of fixed-width columns, which would
            // otherwise make the engines differ, and with it any leading blanks.
            for (int i = 0; st.value(i).isValid(); ++i)
                r << st.value(i).toString().trimmed();
            out << r.join(QLatin1Char('|'));
        }
        return out;
    }
    void exec(const QString &sql)
    {
        // A refused statement is a fatal failure of this helper and shows the SQL as the engine
        // received it, with the table names translated.
        data::Statement st(*session, sql);
        ASSERT_TRUE(st.exec()) << st.sql().toStdString();
    }
    // Every `what` (UPDATE, INSERT) of `table` fails, on every connection,
    // with the engine's "blocked": the table goes with the test.
    void blockUpdates(const QString &table, const QString &what = u"UPDATE"_s)
    {
        // This statement is not run. It is made to have the name in braces translated, and the
        // engine's own name for the table is then cut out from behind FROM, because the trigger
        // has to be created on the real table.
        data::Statement probe(*session, u"SELECT 1 FROM {%1}"_s.arg(table));
        const QString name = QRegularExpression(u"FROM (.+)$"_s).match(probe.sql()).captured(1).trimmed();
        // PostgreSQL needs a function for its trigger to call. OR REPLACE lets one test block
        // several tables, as the kinship test does with GRLA and Promene. Trigger names there are
        // unique per table, so the operation alone is enough for the name. The trigger fires per
        // row: a statement that matches no row is not refused, so a test must have a row for it to
        // hit.
        if (isPostgres()) {
            exec(u"CREATE OR REPLACE FUNCTION ghc_block() RETURNS trigger LANGUAGE plpgsql "
                 "AS $f$ BEGIN RAISE EXCEPTION 'blocked'; END $f$"_s);
            exec(u"CREATE TRIGGER ghc_block_%1 BEFORE %1 ON %2 FOR EACH ROW EXECUTE FUNCTION ghc_block()"_s.arg(what, name));
        } else {
            // SQLite keeps its trigger names unique across the whole database, so the table's name
            // goes into the trigger's name as well. ABORT undoes the statement that met it;
            // putting back the statements before it is left to the transaction of the code under
            // test.
            exec(u"CREATE TRIGGER ghc_block_%1_%2 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'blocked'); END"_s.arg(table, what, name));
        }
    }
};

// ---- the identifier change ----

TEST_P(GovedaHerdChangeTest, IdentifierChangeRenamesTheCatalogueAndKeepsTheDocuments)
{
    // OLD1 is placed in each role an identifier can have here: the animal itself, a dam, a calf
    // born at another's calving, either side of a natural mating, and the subject of
    // inseminations, treatments, notes and a register entry.
    animal({.id = u"OLD1"_s});
    animal({.id = u"BULL9"_s});
    animal({.id = u"CALF1"_s, .dam = u"OLD1"_s});
    // CALF1 names OLD1 in both dam columns and CALF2 in the second alone. The expected rows show
    // the difference: CALF1 gets the new identifier in both, CALF2 keeps "X|OLD1", so IDM2 by
    // itself is no reason to rewrite a row.
    animal({.id = u"CALF2"_s, .dam = u"X"_s});
    exec(u"UPDATE {GRLA} SET IDM2 = 'OLD1' WHERE IDG = 'CALF2'"_s);   // only the second dam reference
    event(u"R1"_s, u"OLD1"_s, 100, u"B7"_s);
    // The event belongs to DAMX and names OLD1 as the calf. After the change the row is still
    // DAMX's, and just ID_TELETA carries the new identifier.
    event(u"R2"_s, u"DAMX"_s, 200);
    exec(u"UPDATE {Promene} SET ID_TELETA = 'OLD1' WHERE RECID = 'R2'"_s);
    ASSERT_TRUE(datatest::insertRow<Osemen>(*session, [](Osemen &o) { o.IDG = u"OLD1"_s; o.DATUM_O = 50; }));
    ASSERT_TRUE(datatest::insertRow<LECENJE>(*session, [](LECENJE &l) { l.IDG = u"OLD1"_s; l.RB = 1; }));
    ASSERT_TRUE(datatest::insertRow<RNAP>(*session, [](RNAP &n) { n.IDG = u"OLD1"_s; n.NAPOMENA = u"n"_s; }));
    // The two matings hold OLD1 on opposite sides, so both columns have to be followed, each
    // without touching the partner. Days 1 and 2 are there to give the check a fixed order.
    ASSERT_TRUE(datatest::insertRow<PRIPUST>(*session, [](PRIPUST &p) { p.IDG = u"OLD1"_s; p.ID_KRAVE = u"CALF2"_s; p.DATUM = 1; }));
    ASSERT_TRUE(datatest::insertRow<PRIPUST>(*session, [](PRIPUST &p) { p.IDG = u"BULL9"_s; p.ID_KRAVE = u"OLD1"_s; p.DATUM = 2; }));
    ASSERT_TRUE(datatest::insertRow<Podmlad>(*session, [](Podmlad &p) { p.IDG = u"OLD1"_s; p.KNJIGA = u"K"_s; p.REGBR = 1; }));
    ASSERT_TRUE(datatest::insertRow<ZAHTEVHBS>(*session, [](ZAHTEVHBS &z) { z.BROJ = 1; z.IDG = u"OLD1"_s; z.KOD = u"K-1"_s; }));

    // 777 is the day of the change; it comes back in the log row at the end.
    const common::AnimalIdChange::Result r =
        common::AnimalIdChange::rename(*session, animalProfile(), u"OLD1"_s, u"NEW12345"_s, 777);
    ASSERT_EQ(r.outcome, Outcome::Renamed) << r.message.toStdString();
    // The short identifier is worked out again from the new one: NEW12345 gives 2345. Leaving the
    // old value would make the animal unfindable by its short number.
    EXPECT_EQ(rows(u"SELECT IDG, CS4 FROM {GRLA} WHERE IDG = 'NEW12345'"_s), QStringList({u"NEW12345|2345"_s}));
    EXPECT_EQ(rows(u"SELECT IDG, IDM, IDM2 FROM {GRLA} WHERE IDG IN ('CALF1', 'CALF2') ORDER BY IDG"_s),
              QStringList({u"CALF1|NEW12345|NEW12345"_s, u"CALF2|X|OLD1"_s}));
    EXPECT_EQ(rows(u"SELECT RECID, IDG, ID_TELETA FROM {Promene} ORDER BY RECID"_s),
              QStringList({u"R1|NEW12345|"_s, u"R2|DAMX|NEW12345"_s}));
    for (const QString &sql : {u"SELECT IDG FROM {Osemen}"_s, u"SELECT IDG FROM {LECENJE}"_s, u"SELECT IDG FROM {RNAP}"_s,
                               u"SELECT IDG FROM {Podmlad}"_s})
        EXPECT_EQ(rows(sql), QStringList({u"NEW12345"_s})) << sql.toStdString();
    EXPECT_EQ(rows(u"SELECT IDG, ID_KRAVE FROM {PRIPUST} ORDER BY DATUM"_s),
              QStringList({u"NEW12345|CALF2"_s, u"BULL9|NEW12345"_s}));
    // A request sent under the old identifier stays a document of it.
    EXPECT_EQ(rows(u"SELECT IDG FROM {ZAHTEVHBS}"_s), QStringList({u"OLD1"_s}));
    EXPECT_EQ(rows(u"SELECT ID1, ID2, DATUM FROM {REMARK}"_s), QStringList({u"OLD1|NEW12345|777"_s}));
}

// The cases both cattle programs share: the animal's history follows it,
// what was sent or recorded at a show keeps the old identifier.
TEST_P(GovedaHerdChangeTest, IdentifierChangeMovesTheFamilysTablesAsKraveDoes)
{
    animal({.id = u"OLD1"_s});
    // The change is handed over as a callback, so the shared cases meet it with Goveda's own
    // profile, which is what decides the tables that are followed. The ASSERT inside the callback
    // leaves the callback alone.
    cattletest::expectIdentifierCases(*session, [&] {
        const common::AnimalIdChange::Result r =
            common::AnimalIdChange::rename(*session, animalProfile(), u"OLD1"_s, u"NEW12345"_s, 777);
        ASSERT_EQ(r.outcome, Outcome::Renamed) << r.message.toStdString();
    });
}

TEST_P(GovedaHerdChangeTest, IdentifierChangeRefusesOrGoesThroughWithoutALogRowRefused)
{
    animal({.id = u"OLD1"_s});
    animal({.id = u"TAKEN"_s});
    animal({.id = u"CALF1"_s, .dam = u"OLD1"_s});
    event(u"R1"_s, u"OLD1"_s, 100);
    const auto rename = [&](const QString &from, const QString &to) {
        return common::AnimalIdChange::rename(*session, animalProfile(), from, to, 777);
    };
    // Two spaces count as no identifier. The refusals come before the successful renames on
    // purpose: the last checks of the test then also prove that none of them left a log row or a
    // changed animal.
    EXPECT_EQ(rename(u"OLD1"_s, u"  "_s).outcome, Outcome::Blank);
    const auto taken = rename(u"OLD1"_s, u"TAKEN"_s);
    EXPECT_EQ(taken.outcome, Outcome::NewExists);
    // The message names the identifier that is in the way, not the one being changed.
    EXPECT_EQ(taken.message, u"TAKEN CS vec postoji u bazi"_s);
    EXPECT_EQ(rename(u"NOBODY"_s, u"NEW"_s).outcome, Outcome::OldMissing);
    // A mistaken re-tagging put right (OLD1 -> WRONG, back, then -> NEW): the
    // log refuses a second row for OLD1 and the rename goes through without it.
    EXPECT_EQ(rename(u"OLD1"_s, u"WRONG"_s).outcome, Outcome::Renamed);
    EXPECT_EQ(rename(u"WRONG"_s, u"OLD1"_s).outcome, Outcome::Renamed);
    // The third rename would log OLD1|NEW, and the log already has OLD1|WRONG. The outcome is
    // still Renamed with an empty message, so the user isn't told of a log row left out.
    const auto corrected = rename(u"OLD1"_s, u"NEW"_s);
    EXPECT_EQ(corrected.outcome, Outcome::Renamed);
    EXPECT_EQ(corrected.message, QString());
    // CALF1 was never renamed itself, yet its dam went from OLD1 to WRONG, back, and on to NEW. A
    // rename that passed over the references once would have broken the chain.
    EXPECT_EQ(rows(u"SELECT IDG, IDM FROM {GRLA} ORDER BY IDG"_s),
              QStringList({u"CALF1|NEW"_s, u"NEW|"_s, u"TAKEN|"_s}));
    EXPECT_EQ(rows(u"SELECT IDG FROM {Promene}"_s), QStringList({u"NEW"_s}));
    EXPECT_EQ(rows(u"SELECT ID1, ID2 FROM {REMARK} ORDER BY ID1"_s), QStringList({u"OLD1|WRONG"_s, u"WRONG|OLD1"_s}));
}

// A statement of the change refused by the engine: nothing carries the new
// identifier, and the user hears so, what to do, then the engine's words.
TEST_P(GovedaHerdChangeTest, AFailedIdentifierChangeChangesNothingAndSaysWhatToDo)
{
    animal({.id = u"OLD1"_s});
    animal({.id = u"CALF1"_s, .dam = u"OLD1"_s});
    event(u"R1"_s, u"OLD1"_s, 100);
    ASSERT_TRUE(datatest::insertRow<Osemen>(*session, [](Osemen &o) { o.IDG = u"OLD1"_s; o.DATUM_O = 50; }));
    // The block sits on the inseminations, one of several tables the change writes. OLD1 has a row
    // there, without which the trigger would have nothing to fire on. Whatever was written in the
    // animals and the events around it must be undone.
    blockUpdates(u"Osemen"_s);
    const common::AnimalIdChange::Result r =
        common::AnimalIdChange::rename(*session, animalProfile(), u"OLD1"_s, u"NEW1"_s, 777);
    EXPECT_EQ(r.outcome, Outcome::Failed);
    EXPECT_TRUE(r.message.startsWith(u"ID broj nije promenjen: nijedan zapis nije izmenjen. Pokušajte ponovo za koji "
                                     "trenutak; ako se greška ponovi, javite je podršci.\n"_s))
        << r.message.toStdString();
    // section with 1 takes what follows the first line break: the first line is for the user, the
    // engine's words come after it.
    EXPECT_TRUE(r.message.section(u'\n', 1).contains(u"blocked"_s)) << r.message.toStdString();
    EXPECT_EQ(rows(u"SELECT IDG, IDM FROM {GRLA} ORDER BY IDG"_s), QStringList({u"CALF1|OLD1"_s, u"OLD1|"_s}));
    EXPECT_EQ(rows(u"SELECT IDG FROM {Promene}"_s), QStringList({u"OLD1"_s}));
    EXPECT_EQ(rows(u"SELECT IDG FROM {Osemen}"_s), QStringList({u"OLD1"_s}));
    // The log must stay empty too, or it would record a change that did not happen.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {REMARK}"_s), QStringList({u"0"_s}));
}

// ---- the herd's change of owner ----

TEST_P(GovedaHerdChangeTest, HerdOwnerChangeMovesLiveAnimalsAndEventsOnlyWhenAsked)
{
    // Of the five animals of owner 0001 two may move. The others each have one reason to stay:
    // CULLED its status, DATED a culling day in spite of a live status, STAYS its flag. A rule
    // dropped from the selection would show up as a third animal moved.
    animal({.id = u"A1"_s});
    animal({.id = u"A2"_s});
    animal({.id = u"CULLED"_s, .status = u"I"_s});
    animal({.id = u"DATED"_s, .culled = 55});
    animal({.id = u"STAYS"_s, .stays = 1});
    // One event of an animal that moves and one of an animal that doesn't, to show that events
    // follow their animal and not simply the owner written in them.
    event(u"R1"_s, u"A1"_s, 10);
    event(u"R2"_s, u"CULLED"_s, 10);
    common::OwnerEngine engine(*session, herdMoveProfile());
    int moved = -1;
    // Three pairs that are refused: no current owner, the same owner twice, and 0009, who has no
    // row among the owners. They ask for the events as well, so a change that got through would
    // touch both tables.
    for (const auto &[from, to] : {std::pair{u""_s, u"0002"_s}, {u"0001"_s, u"0001"_s}, {u"0001"_s, u"0009"_s}})
        EXPECT_FALSE(engine.changeOwner(from, to, true, &moved)) << from.toStdString() << ">" << to.toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA} WHERE SH_VLASNIKA = '0001'"_s), QStringList({u"5"_s}));

    ASSERT_TRUE(engine.changeOwner(u"0001"_s, u"0002"_s, false, &moved));
    EXPECT_EQ(moved, 2);
    // The place changes along with the owner: A1 and A2 are at P2, the place of owner 0002, while
    // the three left behind keep P1.
    EXPECT_EQ(rows(u"SELECT IDG, SH_VLASNIKA, SH_MESTA FROM {GRLA} ORDER BY IDG"_s),
              QStringList({u"A1|0002|P2"_s, u"A2|0002|P2"_s, u"CULLED|0001|P1"_s, u"DATED|0001|P1"_s, u"STAYS|0001|P1"_s}));
    EXPECT_EQ(rows(u"SELECT RECID, SH_VLASNIKA FROM {Promene} ORDER BY RECID"_s), QStringList({u"R1|0001"_s, u"R2|0001"_s}));

    // Back with the events ("Da"): the culled animal's event stays.
    ASSERT_TRUE(engine.changeOwner(u"0002"_s, u"0001"_s, true, &moved));
    EXPECT_EQ(moved, 2);
    ASSERT_TRUE(engine.changeOwner(u"0001"_s, u"0002"_s, true, &moved));
    // R1 follows A1 to the new owner and place. R2 belongs to CULLED, which stayed, and so it
    // keeps 0001 and P1 although the events were asked for.
    EXPECT_EQ(rows(u"SELECT RECID, SH_VLASNIKA, SH_MESTA FROM {Promene} ORDER BY RECID"_s),
              QStringList({u"R1|0002|P2"_s, u"R2|0001|P1"_s}));
}

// ---- the take-over ----

class GovedaTakeOverTest : public GovedaHerdChangeTest
{
protected:
    static constexpr char kCode[] = "012000345";   // organisation 12, pedigree order 345

    // What the sending side writes: the rows copied column for column under the code.
    void hand(const QString &code, const QStringList &ids)
    {
        // The statements are run per animal and per table with the code bound, so several animals
        // end up under one code, as a real hand-over has them.
        for (const QString &id : ids) {
            const QString where = u" WHERE x.IDG = '%1'"_s.arg(id);
            // x.* followed by the code works because the hand-over table has the source's columns
            // in the same order with the code last. A column added to one and not to the other
            // breaks this INSERT.
            for (const auto &[to, from] : {std::pair{u"YYGRLA"_s, u"GRLA"_s}, {u"YYPROMENE"_s, u"Promene"_s}}) {
                data::Statement st(*session, u"INSERT INTO {%1} SELECT x.*, :kod FROM {%2} x"_s.arg(to, from) + where);
                st.bind(u"kod"_s, code);
                ASSERT_TRUE(st.exec()) << st.sql().toStdString();
            }
            // The inseminations' hand-over table keeps a chosen set of columns, so they are listed
            // by name. Their order has to match that of the table, since the INSERT names no
            // columns.
            data::Statement st(*session, u"INSERT INTO {YYOSEM} SELECT x.IDG, x.BIK_OS, x.DATUM_O, x.DATUM_K, x.NALAZ,"
                                         " x.BRPOTVRDE, x.NAZIVIZVODJACA, x.IMELICA, :kod FROM {Osemen} x"_s + where);
            st.bind(u"kod"_s, code);
            ASSERT_TRUE(st.exec()) << st.sql().toStdString();
        }
    }
    void SetUp() override
    {
        // The places and owners come first: the take-over reads owner 0002's place and office from
        // them.
        GovedaHerdChangeTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto *t : {&YYGRLA::def(), &YYPROMENE::def(), &YYOSEM::def()})
            ASSERT_TRUE(session->access(*t).open());
        // The sending organisation's animals (in this test's one database).
        animal({.id = u"S1"_s, .dam = u"DAM1"_s});
        // The way of leaving decides what becomes of a culled animal on arrival. S2, sold for
        // breeding, and S4, whose recording ended, come to life at the new owner; S3 died and
        // stays culled with its day 91.
        animal({.id = u"S2"_s, .status = u"I"_s, .culled = 90, .way = u"Prodaja za priplod"_s});
        animal({.id = u"S3"_s, .status = u"I"_s, .culled = 91, .way = u"Uginuće"_s});
        animal({.id = u"S4"_s, .status = u"I"_s, .culled = 92, .way = u"Prekid kontrole"_s});
        // A reason code on the animals shows what reviving clears: S2 and S4 arrive with 0, while
        // the dead S3 keeps 4.
        exec(u"UPDATE {GRLA} SET SIFRA_RIZL = 4"_s);
        event(u"E1"_s, u"S1"_s, 300, u"B7"_s);
        event(u"E2"_s, u"S1"_s, 400, u"B7"_s);
        // E1 carries a register entry with a leading blank in the book's name and E2 carries none,
        // so the import has one reference to build and one to leave empty.
        exec(u"UPDATE {Promene} SET KNJIGA = ' K1', REGBR = 7, GODREG = 2023 WHERE RECID = 'E1'"_s);
        ASSERT_TRUE(datatest::insertRow<Osemen>(*session, [](Osemen &o) { o.IDG = u"S1"_s; o.DATUM_O = 280; o.BIK_OS = u"B7"_s; }));
        // The copies have to be made before the deletions below, because they are read from the
        // very tables that are then emptied.
        hand(QString::fromLatin1(kCode), {u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s});
        // Received: S1 is here already (kept from an earlier contact), the others are not.
        exec(u"DELETE FROM {Promene}"_s);
        exec(u"DELETE FROM {Osemen}"_s);
        // S1 stays as the one animal already present. Marked LOCAL next, it shows later whether
        // its row was kept or overwritten.
        exec(u"DELETE FROM {GRLA} WHERE IDG <> 'S1'"_s);
        exec(u"UPDATE {GRLA} SET HB = 'LOCAL'"_s);
        // The receiving owner's holding, which the window checks on OK.
        ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [](HIDOVI &h) {
            h.SH_VLASNIKA = u"0002"_s;
            h.HID = u"RS777"_s;
        }));
    }
    // The defaults describe an ordinary import: organisation 7 takes over what organisation 12
    // handed out. With 12 as the organisation the same code turns into a change of owner within
    // the database.
    common::TakeOverRequest request(bool answer, const QString &code = QString::fromLatin1(kCode), int organisation = 7)
    {
        common::TakeOverRequest r;
        // The code goes through the form in which it is issued and back again, so the tests also
        // cover that round trip.
        r.transferCode = common::transferCodeOf(common::issuedCode(code));
        r.owner = u"0002"_s;
        r.holding = u"RS777"_s;
        r.organisation = organisation;
        // Records each animal asked about and gives the fixed answer. It holds this, so a request
        // must not outlive the test that made it.
        r.replaceExisting = [this, answer](const QString &id) {
            asked << id;
            return answer;
        };
        return r;
    }
    // Grows through a test and isn't cleared between two imports; the counts checked later are
    // running totals.
    QStringList asked;
};

TEST_P(GovedaTakeOverTest, ImportCountsKeptAnimalsAsTakenOverAndRevivesSoldOnes)
{
    // Answered with "Ne", so the row of S1 is to be kept. It is the one question: S2, S3 and S4
    // aren't here yet and have nothing to overwrite.
    const common::TakeOverResult r = common::takeOverAnimals(*session, cattleTakeOver(), request(false));
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_FALSE(r.ownerMove);
    EXPECT_EQ(asked, QStringList({u"S1"_s}));
    EXPECT_EQ(r.underCode, 4);
    EXPECT_EQ(r.takenOver, 4);        // S1 kept on "Ne" gets its rows: taken over ...
    EXPECT_EQ(r.alreadyPresent, 0);   // ... and, not overwritten, not counted as present
    EXPECT_EQ(common::takeOverMessage(r), u"Preuzeto je 4 grla.  Postoje u bazi od pre 0 !"_s);
    // S1 keeps its own owner, place and missing holding. The three new animals take owner 0002,
    // place P2 with office 4 and holding RS777. S2 and S4 lose their culling day and reason, and
    // S3 keeps both.
    EXPECT_EQ(rows(u"SELECT IDG, HB, SH_VLASNIKA, SH_MESTA, SH_SLUZBE, HID, IDM, IDM2, STATUS, DATIM_IZLUCENJA,"
                   " SIFRA_RIZL FROM {GRLA} ORDER BY IDG"_s),
              QStringList({u"S1|LOCAL|0001|P1|0||DAM1|DAM1|Ž|0|4"_s,
                           u"S2|HB-S2|0002|P2|4|RS777|||Ž|0|0"_s,
                           u"S3|HB-S3|0002|P2|4|RS777|||I|91|4"_s,
                           u"S4|HB-S4|0002|P2|4|RS777|||Ž|0|0"_s}));
    // The kept animal's events and inseminations still come in.
    const QString reference = common::importedRegisterReference(u" K1"_s, 7, 2023);
    // The book's leading blank is dropped and the number is padded to five places before the
    // slash, which is why four spaces follow the 7.
    EXPECT_EQ(reference, u"K1-7    /2023"_s);
    // The new identifier is "IN", the transfer code and the sender's identifier, so E1 becomes
    // IN012000345E1. It comes out the same on a repeat and cannot meet the same sender's
    // identifier under another code. Book and number are emptied into the one reference text. The
    // events go to owner 0002 even though S1 itself stayed with 0001.
    EXPECT_EQ(rows(u"SELECT RECID, IDG, SH_VLASNIKA, SH_MESTA, KNJIGA, REGBR, REGISTAR2 FROM {Promene} ORDER BY RECID"_s),
              QStringList({u"IN012000345E1|S1|0002|P2||0|"_s + reference, u"IN012000345E2|S1|0002|P2||0|"_s}));
    EXPECT_EQ(rows(u"SELECT IDG, DATUM_O, BIK_OS FROM {Osemen}"_s), QStringList({u"S1|280|B7"_s}));

    // A repeat replaces the events of the first and asks again; "Da" overwrites.
    exec(u"UPDATE {Promene} SET PRIMEDBA = 'edited'"_s);
    // By now the four animals are all present, so this run asks four more times: one question from
    // before and four now make 5. Answered with "Da", they count as taken over and as already
    // present.
    const common::TakeOverResult again = common::takeOverAnimals(*session, cattleTakeOver(), request(true));
    ASSERT_TRUE(again.result);
    EXPECT_EQ(asked.size(), 5);
    EXPECT_EQ(again.takenOver, 4);
    EXPECT_EQ(again.alreadyPresent, 4);
    // No edited event is left and there are still two, so the repeat replaced the rows; adding to
    // them would have given four.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Promene} WHERE PRIMEDBA = 'edited'"_s), QStringList({u"0"_s}));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Promene}"_s), QStringList({u"2"_s}));
    EXPECT_EQ(rows(u"SELECT HB, SH_VLASNIKA FROM {GRLA} WHERE IDG = 'S1'"_s), QStringList({u"HB-S1|0002"_s}));
}

TEST_P(GovedaTakeOverTest, EmptyOrUnknownCodeTakesNothingAndOwnCodeMovesInPlace)
{
    // A code under which nothing was handed over isn't an error: the result is the usual message
    // with two zeros, and S1 remains the one animal.
    for (const QString &code : {QString(), u"012000999"_s}) {
        const common::TakeOverResult r = common::takeOverAnimals(*session, cattleTakeOver(), request(true, code));
        EXPECT_EQ(common::takeOverMessage(r), u"Preuzeto je 0 grla.  Postoje u bazi od pre 0 !"_s) << code.toStdString();
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA}"_s), QStringList({u"1"_s}));
    // Organisation 12 takes its own code: the animals here only change owner.
    const common::TakeOverResult own = common::takeOverAnimals(*session, cattleTakeOver(), request(true, QString::fromLatin1(kCode), 12));
    ASSERT_TRUE(own.result);
    EXPECT_TRUE(own.ownerMove);
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(rows(u"SELECT IDG, SH_VLASNIKA, HB FROM {GRLA}"_s), QStringList({u"S1|0002|LOCAL"_s}));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Promene}"_s), QStringList({u"0"_s}));
}

// ---- holdings ----

TEST_P(GovedaHerdChangeTest, HoldingsWrittenForAllOrMissingAndRegisteredOnlyWhenNew)
{
    // A1 has a holding, A2 has none, and A3 has none and is culled. Owner 0002 has one animal of
    // each sort, so a write for 0001 that strayed to another owner would be seen in the fill.
    animal({.id = u"A1"_s, .hid = u"OTHER"_s});
    animal({.id = u"A2"_s});
    animal({.id = u"A3"_s, .status = u"I"_s});
    animal({.id = u"B1"_s, .owner = u"0002"_s, .hid = u"SHARED"_s});
    animal({.id = u"B2"_s, .owner = u"0002"_s});
    int changed = 0;
    ASSERT_TRUE(common::writeHolding(*session, animalProfile(), u"0001"_s, u"H1"_s,
                                     common::HoldingTarget::AnimalsWithoutOne, &changed));
    // A2 and the culled A3 are filled, A1 keeps OTHER: being culled doesn't exempt an animal from
    // its holding.
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(rows(u"SELECT IDG, HID FROM {GRLA} WHERE SH_VLASNIKA = '0001' ORDER BY IDG"_s),
              QStringList({u"A1|OTHER"_s, u"A2|H1"_s, u"A3|H1"_s}));
    ASSERT_TRUE(common::writeHolding(*session, animalProfile(), u"0001"_s, u"SHARED"_s, common::HoldingTarget::AllAnimals,
                                     &changed));
    // This time the value already there gives no protection, so A1's OTHER is replaced as well and
    // the count is 3.
    EXPECT_EQ(changed, 3);

    // The fill: B2 takes its owner's first holding; SHARED, held by the animals
    // of both owners and by no holding row, is registered for both.
    data::Result update, insert;
    // The fill does two jobs, writing the animals and registering the holdings, and gives a result
    // and a count for each, so one can be judged without the other.
    int updated = 0, inserted = 0;
    common::fillMissingHoldings(*session, animalProfile(), holdingTables(), &update, &insert, &updated, &inserted);
    ASSERT_TRUE(update && insert) << update.text().toStdString() << insert.text().toStdString();
    EXPECT_EQ(updated, 1);
    // RS200 appears because B2 has just been given it. RS100 doesn't, since no animal of owner
    // 0001 carries it: the registration starts from the animals, not from the owners' own rows.
    // The addresses come from the owners.
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, HID, HIDADRESA FROM {HIDOVI} ORDER BY SH_VLASNIKA, HID"_s),
              QStringList({u"0001|SHARED|Selo 1"_s, u"0002|RS200|Selo 2"_s, u"0002|SHARED|Selo 2"_s}));
    // Once a holding row holds an identifier, no owner gets it again.
    exec(u"DELETE FROM {HIDOVI} WHERE SH_VLASNIKA = '0001'"_s);
    // SHARED is still held by the row of owner 0002. That is enough for the deleted row of 0001
    // not to come back, although his animals carry SHARED.
    common::fillMissingHoldings(*session, animalProfile(), holdingTables(), &update, &insert, &updated, &inserted);
    ASSERT_TRUE(update && insert);
    EXPECT_EQ(inserted, 0);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {HIDOVI}"_s), QStringList({u"2"_s}));
}

// The re-tagged animals and the holdings, each in an order of its own; the
// holdings' print follows the list's query.
TEST_P(GovedaHerdChangeTest, RetaggedAndHoldingsListsPrintInTheChosenOrder)
{
    // The prints are compared with stored texts, so the time must stand still. The clock is
    // declared before the override that uses it and is therefore destroyed after it.
    core::FixedClock clock{QDateTime(QDate(2025, 3, 2), QTime(10, 5))};
    const core::ClockOverride fixed(clock);
    const auto retagged = [&](const QString &oldId, const QString &newId, qint32 day) {
        ASSERT_TRUE(datatest::insertRow<REMARK>(*session, [&](REMARK &r) {
            r.ID1 = oldId;
            r.ID2 = newId;
            r.DATUM = day;
        }));
    };
    // The two rows are set against each other: by the new identifier RS0101 comes first, by day
    // RS0102 does, with 44000 before 45000. A print that ignored the chosen order would fail one
    // of the two checks.
    retagged(u"RS0002"_s, u"RS0101"_s, 45000);
    retagged(u"RS0001"_s, u"RS0102"_s, 44000);
    const auto holding = [&](const QString &owner, const QString &hid, const QString &place) {
        ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [&](HIDOVI &h) {
            h.SH_VLASNIKA = owner;
            h.HID = hid;
            h.HIDADRESA = u"Put "_s + hid;
            h.HIDMESTO = place;
        }));
    };
    // Entered in neither the order of the identifiers nor that of the owners. By place they run
    // Arilje, Kosjerić, Zlatibor, which makes H200, H100, H300.
    holding(u"0002"_s, u"H200"_s, u"Arilje"_s);
    holding(u"0001"_s, u"H300"_s, u"Zlatibor"_s);
    holding(u"0001"_s, u"H100"_s, u"Kosjerić"_s);
    // Builds a new print for each call and has it write into a text renderer instead of the
    // preview. The order is passed by its displayed name, the same text that
    // HerdListPrint::orders() lists.
    const auto print = [&](HerdListPrint::Kind kind, const QString &order, const QString &query = QString()) {
        HerdListPrint p(*session, kind, order, query);
        report::TextRenderer out;
        p.controller().setFixedOutput(&out);
        EXPECT_EQ(p.controller().run(p.request()), report::ReportOutcome::Completed);
        return out.text();
    };
    const QString byNew = print(HerdListPrint::Kind::Retagged, u"PO DRUGOM CSu"_s);
    EXPECT_LT(byNew.indexOf(u"RS0101"_s), byNew.indexOf(u"RS0102"_s));
    report::testing::expectMatchesGolden(byNew, QStringLiteral(HERDBOOK_TEST_DATA "/retagged.txt"));
    const QString byDay = print(HerdListPrint::Kind::Retagged, u"PO DATUMU"_s);
    EXPECT_LT(byDay.indexOf(u"RS0102"_s), byDay.indexOf(u"RS0101"_s));

    const QString byPlace = print(HerdListPrint::Kind::Holdings, u"PO MESTU HIDa"_s);
    EXPECT_LT(byPlace.indexOf(u"H200"_s), byPlace.indexOf(u"H100"_s));
    EXPECT_LT(byPlace.indexOf(u"H100"_s), byPlace.indexOf(u"H300"_s));
    report::testing::expectMatchesGolden(byPlace, QStringLiteral(HERDBOOK_TEST_DATA "/holdings.txt"));
    // The condition is on the owner's name, through the prefix VLA, so the print has to join the
    // owners. H100 belongs to Ana and stays; H200 is Bora's and drops out.
    const QString queried = print(HerdListPrint::Kind::Holdings, u"PO HIDu"_s, u"VLA:IME = 'Ana'"_s);
    EXPECT_TRUE(queried.contains(u"H100"_s));
    EXPECT_FALSE(queried.contains(u"H200"_s));
}

// ---- batches ----

TEST_P(GovedaHerdChangeTest, KinshipMarksAreRecomputed)
{
    // Each cow stands for one case. A mark of 1 means that she calved by her own sire, 2 that she
    // calved by her dam's sire: TWO has the dam DAM, whose sire DS is the bull of R2.
    animal({.id = u"DAM"_s, .sire = u"DS"_s});
    animal({.id = u"ONE"_s, .sire = u"S1"_s});                       // no dam on file, own sire
    animal({.id = u"TWO"_s, .dam = u"DAM"_s, .sire = u"S2"_s});      // dam's sire
    // A blank sire equals a blank bull when compared as text. That must not count as kinship, or
    // animals without a pedigree would be marked in great numbers.
    animal({.id = u"BLANK"_s});                                      // blank sire, blank bull
    animal({.id = u"STALE"_s, .sire = u"S3"_s});
    // A mark left from an earlier run. STALE's one event has its sire as the bull but no calving
    // day, so nothing supports a mark and the run has to clear it.
    exec(u"UPDATE {GRLA} SET TELE = 2 WHERE IDG = 'STALE'"_s);
    event(u"R1"_s, u"ONE"_s, 100, u"S1"_s);
    event(u"R2"_s, u"TWO"_s, 100, u"DS"_s);
    event(u"R3"_s, u"BLANK"_s, 100);
    event(u"R4"_s, u"STALE"_s, 0, u"S3"_s);   // an insemination row, no calving
    common::KinshipMarks marks = markCalvingKinship(*session);
    ASSERT_TRUE(marks.result);
    // The count is of marks set, ONE and TWO; clearing STALE isn't counted.
    EXPECT_EQ(marks.marked, 2);
    const QString marked = u"SELECT IDG, TELE FROM {GRLA} WHERE TELE <> 0 ORDER BY IDG"_s;
    EXPECT_EQ(rows(marked), QStringList({u"ONE|1"_s, u"TWO|2"_s}));
    // A corrected calving: the second run takes the mark away.
    exec(u"UPDATE {Promene} SET BIK_OS = 'OTHER' WHERE RECID = 'R2'"_s);
    marks = markCalvingKinship(*session);
    ASSERT_TRUE(marks.result);
    EXPECT_EQ(rows(marked), QStringList({u"ONE|1"_s}));
}

TEST_P(GovedaHerdChangeTest, MajorityGeneAndReturnOfCulledAnimals)
{
    // The gene is the same in the three events; what differs is the share and the calving day. R1
    // with exactly 50 has no majority, R2 with 50.01 has one, and R3 has the share but no calving.
    event(u"R1"_s, u"A"_s, 100);
    event(u"R2"_s, u"A"_s, 200);
    event(u"R3"_s, u"A"_s, 0);
    exec(u"UPDATE {Promene} SET RASA = 'MIX', GR1 = 'AN', GPR1 = 50.0 WHERE RECID = 'R1'"_s);
    exec(u"UPDATE {Promene} SET RASA = 'MIX', GR1 = 'AN', GPR1 = 50.01 WHERE RECID IN ('R2', 'R3')"_s);
    // The underscore keeps the variable from hiding the helper rows(), which is called a few lines
    // below.
    int rows_ = 0;
    ASSERT_TRUE(writeMajorityBreeds(*session, &rows_));
    EXPECT_EQ(rows_, 1);
    EXPECT_EQ(rows(u"SELECT RECID, RASA FROM {Promene} ORDER BY RECID"_s), QStringList({u"R1|MIX"_s, u"R2|AN"_s, u"R3|MIX"_s}));

    // C1 and C2 left on day 500, C3 a day later, and C0 has no day. L0 has the day but is live, so
    // picking animals by the day alone would wipe its date.
    animal({.id = u"C1"_s, .status = u"I"_s, .culled = 500, .way = u"Klanje"_s});
    animal({.id = u"C2"_s, .status = u"I"_s, .culled = 500});
    animal({.id = u"C3"_s, .status = u"I"_s, .culled = 501});
    animal({.id = u"C0"_s, .status = u"I"_s});
    animal({.id = u"L0"_s, .culled = 500});   // a culling day but not culled
    exec(u"UPDATE {GRLA} SET SIFRA_RIZL = 4"_s);
    int returned = 0;
    // Day 500 brings back C1 and C2. Day 0 in the next call means culled without a date, not any
    // date, and brings back C0 alone.
    ASSERT_TRUE(common::returnCulled(*session, animalProfile(), 500, &returned));
    EXPECT_EQ(returned, 2);
    ASSERT_TRUE(common::returnCulled(*session, animalProfile(), 0, &returned));
    EXPECT_EQ(returned, 1);
    // Returning an animal clears its day and the way it left but keeps the reason code at 4,
    // unlike the take-over, which sets that to 0 for an animal it revives.
    EXPECT_EQ(rows(u"SELECT IDG, STATUS, DATIM_IZLUCENJA, NACINIZLUCENJA, SIFRA_RIZL FROM {GRLA} ORDER BY IDG"_s),
              QStringList({u"C0|Ž|0||4"_s, u"C1|Ž|0||4"_s, u"C2|Ž|0||4"_s, u"C3|I|501||4"_s, u"L0|Ž|500||4"_s}));
}

// ---- the request for a change of owner on pedigrees ----

TEST_P(GovedaHerdChangeTest, OwnerChangeRequestPrintsTheOrdersItemsInCyrillic)
{
    // Stores one item line of an order. The former owner's name is given trailing blanks, which
    // have to be gone when the print joins it with the place as "Petar Petrović,Čačak".
    const auto item = [&](quint32 order, quint16 number, const QString &id, const QString &newOwner) {
        ASSERT_TRUE(datatest::insertRow<PEDS>(*session, [&](PEDS &p) {
            p.BROJ = order;
            p.RB = number;
            p.ID = id;
            p.NAZIV_O = u"Petar Petrović  "_s;
            p.MESTO_O = u"Čačak"_s;
            p.NAZIV_V = newOwner;
            p.MESTO_V = newOwner.isEmpty() ? QString() : u"Valjevo"_s;
            // Just the first item of order 5 gets dates and a show year, so one print shows a full
            // line and one with those columns blank.
            if (number == 1 && order == 5) {
                p.DATUMR = core::dayNumber(2021, 3, 4);
                p.DATUM_PROD = core::dayNumber(2024, 11, 20);
                p.GODSMOTRA = 2023;
            }
        }));
    };
    item(5, 2, u"RS002"_s, QString());   // no new owner: the line shows a single ","
    // Stored after item 2 but with the lower number: the print has to sort by RB and not follow
    // the order of entry.
    item(5, 1, u"RS001"_s, u"Marko"_s);
    item(6, 1, u"RS999"_s, u"Other"_s);   // another order
    // The order's head is built in memory and not stored: the print gets the head as text from
    // pedigreeOrderHead() and reads just the items from the database.
    PEDN order;
    order.BROJ = 5;
    order.BROJGRLA = 2;
    order.RASA = u"Angus   "_s;
    order.NAZIV_FAK = u"Zadruga"_s;
    order.PIB_FAK = u"101"_s;
    order.NAZIV_PED = u"Marko"_s;
    // The print is shared by the cattle programs, so the items' table and its fields for the order
    // and the line number are passed in. That is how it selects order 5 and leaves out RS999 of
    // order 6.
    cattle::OwnerChangeRequestPrint print(*session, PEDS::def(), PEDS::Field::BROJ, PEDS::Field::RB,
                                          pedigreeOrderHead(order), u"OOO Morava"_s, u"Kraljevo"_s);
    report::TextRenderer out;
    print.controller().setFixedOutput(&out);
    ASSERT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);
    const QString text = out.text();
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/owner_change_request.txt"));
    // The fixed wording is in Cyrillic, while the data, such as Angus and the owners' names, stays
    // in the script it was entered in. The breed's trailing blanks must not open a gap before the
    // next word.
    for (const QString &expected : {u"ЗАХТЕВ"_s, u"ЗА ПРОМЕНУ ВЛАСНИКА НА ПЕДИГРЕУ"_s,
                                    u"Молимо вас да извршите промену власника за 2 грла говеда Angus расе"_s,
                                    u"OOO Morava"_s, u"Petar Petrović,Čačak"_s, u"Marko,Valjevo"_s, u"ПИБ: 101"_s,
                                    u"ДОСТАВИТИ:"_s, u"Strana"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    EXPECT_LT(text.indexOf(u"RS001"_s), text.indexOf(u"RS002"_s));
    EXPECT_FALSE(text.contains(u"RS999"_s));
    // Birth and sale as day/month/two-digit year; no sale date and no show year stay blank.
    for (const QString &expected : {u"04/03/21"_s, u"20/11/24"_s, u"2023"_s})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    // A part missing leaves no comma.
    EXPECT_EQ(cattle::OwnerChangeRequestPrint::nameAndPlace(QString(), QString()), QString());
    EXPECT_EQ(cattle::OwnerChangeRequestPrint::nameAndPlace(u"Marko"_s, QString()), u"Marko"_s);
    EXPECT_EQ(cattle::OwnerChangeRequestPrint::nameAndPlace(QString(), u"Valjevo"_s), u"Valjevo"_s);
}

// ---- the windows, as the user drives them ----

// Goveda's windows over the take-over's world (families/cattle/tests/frame/cattlewindowfixture.h).
struct HerdWindows
{
    using Engine = GovedaTakeOverTest;
    // The name of the program under which the shared window fixture runs these tests.
    static inline const QString name = u"Goveda"_s;
};

// Drives the windows by their registered names, as a menu would. The base gives a database in the
// state the take-over tests start from: S1 present and S1 to S4 handed over. Messages don't open;
// they are answered at once and their texts kept in told, so a test can check what the user would
// have read and in what order.
class GovedaHerdWindowTest : public cattletest::WindowFixture<HerdWindows>
{
protected:
    void prepare() override
    {
        // Organisation 7 is not the 12 in the code, so the take-over window imports instead of
        // changing the owner in place.
        state->setOrganisationNumber(7);
        own(&registerHerdChangeProcedures);
        // The questions about a duplicate animal and about the events of a moved herd get their
        // default button, so those tests also prove which answer is the default. Other messages
        // get button 1, the first.
        ui::MessageBox::setResponder([this](const ui::MessageRequest &r) {
            told << r.text;
            return r.caption == u"DUPLI ID"_s || r.caption == u"PROMENA VLASNIKA"_s ? r.defaultButton : 1;
        });
    }
    // The responder is shared by the whole program and holds this fixture, so it has to be taken
    // out before the fixture is gone.
    void finish() override { ui::MessageBox::setResponder({}); }
    ui::ResponseCode call(const QString &name)
    {
        // Stands for the window a procedure is started from. Procedures that use the caller's
        // session get windows, which is how a test can set a record beforehand or read a choice
        // afterwards.
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = windows;
        return ui::ProcedureRegistry::program().call(name, ui::RequestCode::None, caller, nullptr);
    }

    // Collects messages over the whole test; tests with several steps clear it between them.
    QStringList told;
};

// The code as the user got it; a missing holding is refused first; the
// animal present is asked about ("Ne" the default) and, kept, counted as
// taken over and not as present.
TEST_P(GovedaHerdWindowTest, TakeOverWindowAsksAndCountsExactly)
{
    // The dialog is answered twice: without a holding it refuses and stays open, and the second
    // set of answers completes it. Hence the three messages in this order: the refusal, the
    // question about S1, the count.
    const QString code = common::issuedCode(QString::fromLatin1(kCode));
    cattletest::TakeOverDialogAnswers answers({{.code = code, .owner = u"0002"_s, .holding = QString()},
                                               {.code = code, .owner = u"0002"_s, .holding = u"RS777"_s}});
    EXPECT_EQ(call(u"UvozGrlaizOOO"_s), ui::ResponseCode::Completed);
    EXPECT_EQ(told, QStringList({u"Nisu uneti podaci o novom vlasniku i HIDu!"_s,
                                 u"Grlo:S1 vec postoji u bazi, zelite li preuzeti uvezene podatke?"_s,
                                 u"Preuzeto je 4 grla.  Postoje u bazi od pre 0 !"_s}));
    // Three and not four, because S1 was kept on the default answer and so didn't get the holding.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA} WHERE HID = 'RS777'"_s), QStringList({u"3"_s}));
}

// A code mistyped in one digit fails its check digits: the window says so
// and stays, nothing is taken over; the code typed right then goes through.
TEST_P(GovedaHerdWindowTest, TakeOverWindowRefusesACodeWhoseCheckDigitsDisagree)
{
    const QString code = common::issuedCode(QString::fromLatin1(kCode));
    QString typo = code;
    // Changes one digit to its neighbour and turns 9 into 8, so that the result is still a digit
    // and the check digits are the one thing wrong.
    typo[1] = typo[1] == u'9' ? u'8' : QChar(typo[1].unicode() + 1);
    // Makes sure that the altered code really fails the check; otherwise the test would pass
    // through another path.
    ASSERT_FALSE(common::issuedCodeChecks(typo));
    cattletest::TakeOverDialogAnswers answers({{.code = typo, .owner = u"0002"_s, .holding = u"RS777"_s},
                                               {.code = code, .owner = u"0002"_s, .holding = u"RS777"_s}});
    EXPECT_EQ(call(u"UvozGrlaizOOO"_s), ui::ResponseCode::Completed);
    // The refusal, the question about S1 and the count. The mistyped code must not reach the
    // question.
    ASSERT_EQ(told.size(), 3) << told.join(u'\n').toStdString();
    EXPECT_EQ(told.at(0), u"Kod prenosa %1 nije ispravan: kontrolne cifre se ne slažu. Proverite kod koji ste dobili "
                          "od organizacije koja predaje grla i unesite ga ponovo."_s.arg(typo));
    EXPECT_EQ(told.at(2), u"Preuzeto je 4 grla.  Postoje u bazi od pre 0 !"_s);
}

// The holdings' fill asks first, "Da" the default; "Da" fills and says so.
TEST_P(GovedaHerdWindowTest, HoldingFillAsksThenTellsItsDone)
{
    // Takes the place of the fixture's responder, because this test needs the whole request with
    // its caption, icon and buttons and not just the text.
    QList<ui::MessageRequest> asked;
    ui::MessageBox::setResponder([&asked](const ui::MessageRequest &r) {
        asked << r;
        return 1;
    });
    // The menu's name and the one the extracts' maintenance uses start the same fill.
    for (const QString &name : {u"UpisHIDBrojeva"_s, u"UpisHIDova"_s}) {
        SCOPED_TRACE(name.toStdString());
        // The second name runs on animals that the first has already filled, and still asks and
        // reports in the same way.
        asked.clear();
        EXPECT_EQ(call(name), ui::ResponseCode::Completed);
        ASSERT_EQ(asked.size(), 2);
        EXPECT_EQ(asked[0].text, u"Upis HID broja za grla kojima nije unet HID?"_s);
        EXPECT_EQ(asked[0].caption, u"UPIS HIDova"_s);
        EXPECT_EQ(asked[0].icon, ui::MessageIcon::Question);
        EXPECT_EQ(asked[0].buttons, (QStringList{u"Da"_s, u"Ne"_s}));
        // Buttons are counted from 1, so this is "Da", the first in the list.
        EXPECT_EQ(asked[0].defaultButton, 1);
        EXPECT_EQ(asked[1].text, u"Upisani su HID brojevi kod grla za koje nije unet HID."_s);
    }
}

// A refused write takes nothing over: told with what to do and the engine's
// words, then the closing message with 0 and 0.
TEST_P(GovedaHerdWindowTest, TakeOverWindowThatCannotWriteTakesNothingAndSaysSo)
{
    // Only inserts are refused. S1 is kept and needs none, but S2 to S4 are new and do, so the
    // import fails after the question has been asked.
    blockUpdates(u"GRLA"_s, u"INSERT"_s);
    const QString code = common::issuedCode(QString::fromLatin1(kCode));
    cattletest::TakeOverDialogAnswers answers({{.code = code, .owner = u"0002"_s, .holding = u"RS777"_s}});
    EXPECT_EQ(call(u"UvozGrlaizOOO"_s), ui::ResponseCode::Completed);
    ASSERT_EQ(told.size(), 3) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told.at(1).startsWith(u"Greska pri upisu, pokusajte ponovo. Nijedno grlo nije preuzeto; ako se greška "
                                      "ponovi, javite je podršci.\n"_s))
        << told.at(1).toStdString();
    EXPECT_TRUE(told.at(1).section(u'\n', 1).contains(u"blocked"_s)) << told.at(1).toStdString();
    EXPECT_EQ(told.at(2), u"Preuzeto je 0 grla.  Postoje u bazi od pre 0 !"_s);
    // S1 is as it was. The count of events shows that the ones belonging to the kept S1, which the
    // block doesn't touch, were not left behind either.
    EXPECT_EQ(rows(u"SELECT IDG, HID FROM {GRLA}"_s), QStringList({u"S1|"_s}));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Promene}"_s), QStringList({u"0"_s}));
}

// The kinship check and the majority gene each run in one transaction: a
// refused write leaves the marks and the calvings as they were, and the user
// hears so, what to do, then the engine's words.
TEST_P(GovedaHerdWindowTest, KinshipAndMajorityGeneThatCannotWriteSayWhatToDo)
{
    // S1 has a mark that nothing supports, since its event names no bull. The check therefore has
    // to write to clear it and runs into the block; without the mark it might have nothing to
    // update.
    exec(u"UPDATE {GRLA} SET TELE = 1"_s);
    event(u"R1"_s, u"S1"_s, 100);
    // A share of 60 is over the half, so the majority gene has a row to write as well.
    exec(u"UPDATE {Promene} SET RASA = 'MIX', GR1 = 'AN', GPR1 = 60 WHERE RECID = 'R1'"_s);
    blockUpdates(u"GRLA"_s);
    blockUpdates(u"Promene"_s);
    // The two procedures differ in the first sentence of the message; the advice that follows is
    // the same and is added in the loop.
    const struct { const char *procedure; const char *said; } cases[] = {
        {"ProveriIncest", "Provera nije uspela, oznake su ostale kakve su bile."},
        {"UpisVecinskogGena", "Upis nije uspeo, telenja su ostala kakva su bila."},
    };
    for (const auto &c : cases) {
        told.clear();
        call(QString::fromLatin1(c.procedure));
        ASSERT_EQ(told.size(), 1) << c.procedure << ": " << told.join(u'|').toStdString();
        EXPECT_TRUE(told.at(0).startsWith(QString::fromUtf8(c.said)
                                          + u" Pokušajte ponovo za koji trenutak; ako se greška ponovi, javite je "
                                            "podršci.\n"_s))
            << told.at(0).toStdString();
        EXPECT_TRUE(told.at(0).section(u'\n', 1).contains(u"blocked"_s)) << told.at(0).toStdString();
    }
    // The old mark still stands: clearing the marks and setting them again belong together, and a
    // failure between the two must not leave the herd without marks.
    EXPECT_EQ(rows(u"SELECT IDG, TELE FROM {GRLA}"_s), QStringList({u"S1|1"_s}));
    EXPECT_EQ(rows(u"SELECT RECID, RASA FROM {Promene}"_s), QStringList({u"R1|MIX"_s}));
}

// The kinship check and the majority gene's fill end without a word: their
// work is in the marks and the breeds.
TEST_P(GovedaHerdWindowTest, KinshipAndMajorityGeneEndWithoutAWord)
{
    event(u"R1"_s, u"S1"_s, 100);
    exec(u"UPDATE {Promene} SET RASA = 'MIX', GR1 = 'AN', GPR1 = 60 WHERE RECID = 'R1'"_s);
    for (const char *procedure : {"ProveriIncest", "UpisVecinskogGena"}) {
        told.clear();
        EXPECT_EQ(call(QString::fromLatin1(procedure)), ui::ResponseCode::Completed) << procedure;
        EXPECT_TRUE(told.isEmpty()) << procedure << ": " << told.join(u'|').toStdString();
    }
    // Proves that the silent run did its work: with AN at 60 the breed turns from MIX to AN.
    EXPECT_EQ(rows(u"SELECT RECID, RASA FROM {Promene}"_s), QStringList({u"R1|AN"_s}));
}

// Rows added in the list of all events get identifiers of their own, so the
// second is stored as the first is.
TEST_P(GovedaHerdWindowTest, EventsAddedInTheListOfAllEventsAreToldApart)
{
    // Opens the list through the usual call and works in it while it is up. The rows are added in
    // place, so no form is there to fill in an identifier; the list itself must supply RECID.
    uitest::callAndAct<ui::ListWindow>(
        u"SvePromene"_s,
        [&](ui::ListWindow &w) {
            ui::RecordListView &list = *w.list();
            for (const QString &id : {u"N1"_s, u"N2"_s}) {
                list.insertInPlace();
                // Column 0 is the animal's identifier, the one value typed. A commit that fails
                // prints the messages told so far, which carry the engine's reason.
                ASSERT_TRUE(list.setCellText(list.currentIndex(), 0, id));
                EXPECT_TRUE(list.commitEdit()) << id.toStdString() << ": " << told.join(u'|').toStdString();
            }
        },
        [&] { return call(u"SvePromene"_s); });
    const QStringList stored = rows(u"SELECT IDG, RECID FROM {Promene} ORDER BY IDG"_s);
    ASSERT_EQ(stored.size(), 2) << stored.join(u' ').toStdString();
    EXPECT_EQ(stored.at(0).section(u'|', 0, 0), u"N1"_s);
    EXPECT_EQ(stored.at(1).section(u'|', 0, 0), u"N2"_s);
    // The check is for 15 characters and for two different values, not for a given content. Both
    // rows are made in quick succession, so an identifier too coarse to tell them apart would show
    // here.
    for (const QString &row : stored)
        EXPECT_EQ(row.section(u'|', 1).size(), 15) << row.toStdString();
    EXPECT_NE(stored.at(0).section(u'|', 1), stored.at(1).section(u'|', 1));
}

// The re-tagged animals' locator steps: each character typed moves to the
// first identifier that begins with it, not to the text typed so far.
TEST_P(GovedaHerdWindowTest, RetaggedListLocatorStepsByEachCharacter)
{
    // Chosen so that the two ways of searching part: after B and then A, a search for "BA" would
    // stop at BA2, while a step by the single letter A lands on AB1.
    for (const char *id : {"AB1", "B1", "BA2"})
        ASSERT_TRUE(datatest::insertRow<REMARK>(*session, [&](REMARK &r) {
            r.ID1 = QString::fromLatin1(id);
            r.ID2 = u"N"_s + r.ID1;
        }));
    uitest::callAndAct<ui::ListWindow>(
        u"BrowseRemark"_s,
        [&](ui::ListWindow &w) {
            ui::RecordListView &list = *w.list();
            // The key goes to the table inside the list as a real key press with its text, so it
            // takes the same path as typing by the user.
            auto typeKey = [&](QChar c) {
                QKeyEvent press(QEvent::KeyPress, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
                QApplication::sendEvent(list.table(), &press);
            };
            auto current = [&] { return list.current() ? list.current()->texts.value(0).trimmed() : QString(); };
            typeKey(u'B');
            EXPECT_EQ(current(), u"B1"_s);
            typeKey(u'A');
            EXPECT_EQ(current(), u"AB1"_s);
        },
        [&] { return call(u"BrowseRemark"_s); });
}

// An empty or short code names no animals: the closing message alone, 0 and 0.
TEST_P(GovedaHerdWindowTest, TakeOverWindowWithAnEmptyOrShortCodeSaysZeroAndZero)
{
    // The owner and the holding are filled in, so the refusal for a missing holding cannot come
    // first. "12-34" has too few digits for a full code, and is passed over without a complaint
    // about check digits.
    for (const QString &typed : {QString(), u"12-34"_s}) {
        told.clear();
        cattletest::TakeOverDialogAnswers answers({{.code = typed, .owner = u"0002"_s, .holding = u"RS777"_s}});
        EXPECT_EQ(call(u"UvozGrlaizOOO"_s), ui::ResponseCode::Completed);
        EXPECT_EQ(told, QStringList({u"Preuzeto je 0 grla.  Postoje u bazi od pre 0 !"_s})) << typed.toStdString();
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA} WHERE HID = 'RS777'"_s), QStringList({u"0"_s}));
    }
}

// "Ne" is the default of the events' question: the animals move, their events stay.
TEST_P(GovedaHerdWindowTest, OwnerChangeWindowRefusesThenMovesWithoutEvents)
{
    exec(u"UPDATE {GRLA} SET SH_VLASNIKA = '0001'"_s);
    event(u"R1"_s, u"S1"_s, 10);
    // Opens the window, fills in both owners and starts the transfer, and gives back how the
    // window ended.
    const auto act = [&](const QString &from, const QString &to) {
        return uitest::callAndAct<common::OwnerChangeWindow>(
            u"PromenaVlasnika"_s,
            [&](common::OwnerChangeWindow &w) {
                w.currentOwner()->setText(from);
                w.newOwner()->setText(to);
                w.transfer();
            },
            [&] { return call(u"PromenaVlasnika"_s); });
    };
    // Naming the same owner twice is refused before the question about the events is asked, so one
    // message is all that is told.
    act(u"0001"_s, u"0001"_s);
    EXPECT_EQ(told, QStringList({common::OwnerEngine::sameOwnerText()}));
    told.clear();
    EXPECT_EQ(act(u"0001"_s, u"0002"_s), ui::ResponseCode::Completed);
    // The question is answered with its default. The count of 1 speaks of animals; the event's
    // owner checked below shows that the answer was "Ne".
    EXPECT_EQ(told, QStringList({u"Prenos i teladi iz registra?"_s, u"Preneto je 1 grla."_s}));
    EXPECT_EQ(rows(u"SELECT IDG, SH_VLASNIKA FROM {GRLA}"_s), QStringList({u"S1|0002"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {Promene}"_s), QStringList({u"0001"_s}));
}

// The two owner pickers read one table through two buffers: the owner
// chosen in the second lands in AVlasnici and leaves VLASNICI's owner, so a
// window holds the current and the new owner at once. Both list by name first.
TEST_P(GovedaHerdWindowTest, OwnerPickersChooseIntoTheirOwnBuffers)
{
    // Set beforehand so that the check at the end can tell "left alone" from "empty".
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    QStringList names;
    // Opened for selection, so choosing the row ends the window with Completed and leaves the
    // owner in the caller's session.
    const ui::ResponseCode r = run<ui::ListWindow>(u"IzborVlasnika2"_s, ui::RequestCode::Select, [&](ui::ListWindow &w) {
        ui::RecordListView &list = *w.list();
        // Reads the names in the order shown, which serves two ends: it proves the sorting and
        // gives the position of Bora to select.
        for (int i = 0; i < list.rowCount(); ++i)
            names << list.row(i)->texts.value(1).trimmed();
        list.setCurrentIndex(names.indexOf(u"Bora"_s));
        w.selectCurrent();
    });
    EXPECT_EQ(r, ui::ResponseCode::Completed);
    EXPECT_EQ(names, QStringList({u"Ana"_s, u"Bora"_s}));
    EXPECT_EQ(windows->record<AVlasnici>().SH_VLASNIKA.trimmed(), u"0002"_s);
    EXPECT_EQ(windows->record<VLASNICI>().SH_VLASNIKA.trimmed(), u"0001"_s);
}

// The identifier change's lookup button opens the animal list on the
// identifier typed, and takes the animal chosen there.
TEST_P(GovedaHerdWindowTest, IdentifierLookupButtonOpensTheListOnTheTypedIdentifier)
{
    QString shownOn;
    own([&](ui::ProcedureRegistry &r) {
        r.add(u"BrowseGrla"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
              [&](const ui::ProcedureCall &call) {
                  GRLA &animal = call.session->record<GRLA>();
                  shownOn = animal.IDG.trimmed();
                  animal.IDG = u"S2"_s;
                  return ui::ResponseCode::Completed;
              });
    });
    QString taken;
    uitest::callAndAct<common::AnimalIdChangeWindow>(
        u"PromenaCS"_s,
        [&](common::AnimalIdChangeWindow &w) {
            w.oldId()->setText(u"S1"_s);
            w.widget()->findChild<QPushButton *>(u"pick"_s)->click();
            taken = w.oldId()->text();
            // Closed with Cancel, so the lookup is tested without renaming anything.
            w.finish(ui::ResponseCode::Cancelled);
        },
        [&] { return call(u"PromenaCS"_s); });
    EXPECT_EQ(shownOn, u"S1"_s);
    EXPECT_EQ(taken, u"S2"_s);
}

// The three herd windows as the user sees them: their prompts in order, OK
// and Cancel with their tips.
namespace {
// Gives the labels first and then the two buttons with their tips, each in the order the window
// created them. Labels without text and other buttons, such as the lookups, are left out. The
// ampersand marks the shortcut letter and is part of the text.
QStringList promptsAndTips(const QWidget &w)
{
    QStringList out;
    for (const QLabel *l : w.findChildren<QLabel *>())
        if (!l->text().isEmpty())
            out << l->text();
    for (const QPushButton *b : w.findChildren<QPushButton *>())
        if (b->text() == u"&OK"_s || b->text() == u"&Cancel"_s)
            out << b->text() + u" / "_s + b->toolTip();
    return out;
}
} // namespace

TEST_P(GovedaHerdWindowTest, HerdWindowsShowTheirPromptsAndTips)
{
    QStringList idChange, ownerChange, takeOver;
    uitest::callAndAct<common::AnimalIdChangeWindow>(
        u"PromenaCS"_s, [&](common::AnimalIdChangeWindow &w) { idChange = promptsAndTips(*w.widget()); },
        [&] { return call(u"PromenaCS"_s); });
    EXPECT_EQ(idChange, QStringList({u"STARI ID"_s, u"NOVI ID"_s, u"&OK / Accept operation"_s,
                                     u"&Cancel / Cancel Operation"_s}));
    uitest::callAndAct<common::OwnerChangeWindow>(
        u"PromenaVlasnika"_s, [&](common::OwnerChangeWindow &w) { ownerChange = promptsAndTips(*w.widget()); },
        [&] { return call(u"PromenaVlasnika"_s); });
    EXPECT_EQ(ownerChange,
              QStringList({u"Trenutni vlasnik:"_s, u"Novi vlasnik:"_s,
                           u"Napomena: Na ovaj način sva grla će biti prebačena sa jednog na drugog vlasnika !"_s,
                           u"Prenos samo jednog grla uradite iz matične evidencije."_s, u"&OK / Accept operation"_s,
                           u"&Cancel / Cancel Operation"_s}));
    QObject context;
    // The take-over is a plain dialog that blocks in its own event loop, so the check has to run
    // from a timer inside that loop. It tries again every 10 milliseconds until the dialog is up.
    // The function refers to itself by reference and so must live as long as its timers may fire.
    std::function<void()> look = [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, &context, look);
            return;
        }
        takeOver = promptsAndTips(*dialog);
        // Without this the dialog would stay open and the call below would not return.
        dialog->reject();
    };
    QTimer::singleShot(0, &context, look);
    EXPECT_EQ(call(u"UvozGrlaizOOO"_s), ui::ResponseCode::Cancelled);
    EXPECT_EQ(takeOver, QStringList({u"UNESITE KOD KOJI VAM JE POSLAT:"_s, u"Šifra vlasnika"_s, u"HID"_s,
                                     u"&OK / Accept operation"_s, u"&Cancel / Cancel Operation"_s}));
}

// An old identifier typed that no animal has opens the animal list; left
// without a choice, the focus goes back to the old identifier.
TEST_P(GovedaHerdWindowTest, UnknownOldIdentifierLeftUnchosenTakesTheFocusBack)
{
    // A list that is left without a choice: it returns Cancelled and doesn't touch the caller's
    // record.
    own([](ui::ProcedureRegistry &r) {
        r.add(u"BrowseGrla"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
              [](const ui::ProcedureCall &) { return ui::ResponseCode::Cancelled; });
    });
    QString focused;
    uitest::callAndAct<common::AnimalIdChangeWindow>(
        u"PromenaCS"_s,
        [&](common::AnimalIdChangeWindow &w) {
            auto *newId = w.window()->findChild<QLineEdit *>(u"new"_s);
            w.oldId()->setText(u"NEMA"_s);
            // The focus is moved on first, as leaving the field would do, and the signal is sent
            // by hand. If the focus already stood in the old identifier, the check would prove
            // nothing.
            newId->setFocus();
            emit w.oldId()->editingFinished();
            focused = w.window()->focusWidget() ? w.window()->focusWidget()->objectName() : QString();
        },
        [&] { return call(u"PromenaCS"_s); });
    EXPECT_EQ(focused, u"old"_s);
}

// "Uvoz podataka" moves on with Enter as every window does, and highlights the
// entry that has the focus.
TEST_P(GovedaHerdWindowTest, TakeOverWindowMovesOnWithEnterAndHighlightsTheFocus)
{
    QObject context;
    QString afterEnter, highlighted = u"none"_s;
    std::function<void()> look = [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, &context, look);
            return;
        }
        // The fields are found by their object names, so "code" and "owner" here depend on the
        // names the dialog gives them.
        auto *code = dialog->findChild<QLineEdit *>(u"code"_s);
        code->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(code, &press);
        // Read from the dialog and not from the application, so the answer doesn't depend on the
        // window being active on the test machine.
        afterEnter = dialog->focusWidget() ? dialog->focusWidget()->objectName() : QString();
        // The highlight follows the focus once the window is active (the platform's tests show how).
        if (auto *h = dialog->findChild<ui::FocusHighlighter *>())
            highlighted = h->window() == dialog ? u"dialog"_s : u"other"_s;
        dialog->reject();
    };
    QTimer::singleShot(0, &context, look);
    EXPECT_EQ(call(u"UvozGrlaizOOO"_s), ui::ResponseCode::Cancelled);
    EXPECT_EQ(afterEnter, u"owner"_s);
    EXPECT_EQ(highlighted, u"dialog"_s);
}

// "Uvoz podataka" opens where it was last left, at the size it was left with.
TEST_P(GovedaHerdWindowTest, TakeOverWindowOpensWhereItWasLeft)
{
    QObject context;
    // Opens the dialog, lets act work on it and then rejects it. The local look can be captured by
    // reference because the call blocks until the dialog is closed.
    const auto open = [&](const std::function<void(QDialog &)> &act) {
        std::function<void()> look = [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog) {
                QTimer::singleShot(10, &context, look);
                return;
            }
            act(*dialog);
            dialog->reject();
        };
        QTimer::singleShot(0, &context, look);
        return call(u"UvozGrlaizOOO"_s);
    };
    // Well inside an ordinary screen and unlikely to be the default size, so that finding it again
    // means that it was remembered.
    const QRect left(60, 40, 520, 300);
    EXPECT_EQ(open([&](QDialog &d) {
                  d.resize(left.size());
                  d.move(left.topLeft());
              }),
              ui::ResponseCode::Cancelled);
    // The place is kept under the procedure's name, and it is saved on Cancel as well, which is
    // how the dialog was closed here.
    EXPECT_EQ(ui::IniManager::instance().fetchInt(u"UvozGrlaizOOO"_s, u"Width"_s), left.width());
    EXPECT_EQ(ui::IniManager::instance().fetchInt(u"UvozGrlaizOOO"_s, u"Height"_s), left.height());
    QSize opened;
    EXPECT_EQ(open([&](QDialog &d) { opened = d.size(); }), ui::ResponseCode::Cancelled);
    EXPECT_EQ(opened, left.size());
    // Left beyond the screen's edge (a larger screen then): it opens inside the visible desktop.
    ui::IniManager::instance().update(u"UvozGrlaizOOO"_s, u"XPos"_s, 5000);
    ui::IniManager::instance().update(u"UvozGrlaizOOO"_s, u"YPos"_s, 4000);
    QRect placed, area;
    // The frame is measured and not just the content, so that the title bar has to be within reach
    // too.
    EXPECT_EQ(open([&](QDialog &d) {
                  placed = d.frameGeometry();
                  area = ui::availableArea(&d);
              }),
              ui::ResponseCode::Cancelled);
    EXPECT_TRUE(area.contains(placed)) << placed.x() << "," << placed.y() << " in " << area.width() << "x" << area.height();
}

// A refused write of the animals: the window says that nothing moved, came
// back or took the holding, what to do, then the engine's words; every animal
// stays as it was.
TEST_P(GovedaHerdWindowTest, FailedOwnerChangeReturnOfCulledAndHoldingWriteAreToldAndChangeNothing)
{
    // C1 is added as a culled animal so that both writes have a row to change: the live S1 for the
    // change of owner and C1 for the return. The trigger fires per row and would let an update
    // without rows pass.
    exec(u"UPDATE {GRLA} SET SH_VLASNIKA = '0001'"_s);
    animal({.id = u"C1"_s, .status = u"I"_s, .culled = 500});
    const QStringList before = rows(u"SELECT IDG, SH_VLASNIKA, STATUS, DATIM_IZLUCENJA FROM {GRLA} ORDER BY IDG"_s);
    blockUpdates(u"GRLA"_s);
    // Uses value() so that a message that didn't come gives an empty text and a failed check, not
    // a read past the end of the list.
    const auto secondLine = [&](int at) { return told.value(at).section(u'\n', 1); };

    uitest::callAndAct<common::OwnerChangeWindow>(
        u"PromenaVlasnika"_s,
        [&](common::OwnerChangeWindow &w) {
            w.currentOwner()->setText(u"0001"_s);
            w.newOwner()->setText(u"0002"_s);
            EXPECT_FALSE(w.transfer());
        },
        [&] { return call(u"PromenaVlasnika"_s); });
    // The question about the events comes first and the failure second, hence index 1.
    ASSERT_EQ(told.size(), 2) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told.at(1).startsWith(u"Prenos grla nije uspeo: nijedno grlo nije prebačeno. Pokušajte ponovo za koji "
                                      "trenutak; ako se greška ponovi, javite je podršci.\n"_s))
        << told.at(1).toStdString();
    EXPECT_TRUE(secondLine(1).contains(u"blocked"_s)) << told.at(1).toStdString();

    told.clear();
    EXPECT_EQ(uitest::callAndAct<common::ReturnCulledWindow>(
                  u"VratiIzlucenaGrla"_s,
                  [&](common::ReturnCulledWindow &w) {
                      // Day number 500 is typed as the date it stands for, in the picture that the
                      // window's entry reads.
                      w.window()->findChild<QLineEdit *>(u"day"_s)->setText(core::Picture::cached(u"@d6.b"_s).format(500));
                      w.window()->findChild<QPushButton *>(u"ok"_s)->click();
                  },
                  [&] { return call(u"VratiIzlucenaGrla"_s); }),
              ui::ResponseCode::Cancelled);
    ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told.at(0).startsWith(u"Grla nisu vraćena u stado: nijedno grlo nije izmenjeno. Pokušajte ponovo za "
                                      "koji trenutak; ako se greška ponovi, javite je podršci.\n"_s))
        << told.at(0).toStdString();
    EXPECT_TRUE(secondLine(0).contains(u"blocked"_s)) << told.at(0).toStdString();
    EXPECT_EQ(rows(u"SELECT IDG, SH_VLASNIKA, STATUS, DATIM_IZLUCENJA FROM {GRLA} ORDER BY IDG"_s), before);

    // The holding's identifier for all the owner's animals ("Za sva grla").
    told.clear();
    // Called directly and not through a window. The responder answers the offer with the first
    // button, "Za sva grla", and the second message is the failure. It says that the holding
    // itself is stored, since that is done before this offer.
    common::offerHoldingWrite(*windows, animalProfile(), u"0001"_s, u"RS9"_s, nullptr, true);
    ASSERT_EQ(told.size(), 2) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told.at(1).startsWith(u"HID brojevi nisu upisani kod grla: nijedno grlo nije izmenjeno, gazdinstvo je "
                                      "upisano. Pokušajte ponovo za koji trenutak; ako se greška ponovi, javite je "
                                      "podršci.\n#A "_s))
        << told.at(1).toStdString();
    EXPECT_TRUE(secondLine(1).contains(u"blocked"_s)) << told.at(1).toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA} WHERE HID = 'RS9'"_s), QStringList({u"0"_s}));
}

// The window brings back the animals culled on the day typed and says nothing
// after; a cleared date brings back those culled without a date; a date that
// does not read is refused and changes nothing.
TEST_P(GovedaHerdWindowTest, ReturnOfCulledAnimalsTakesTheDayTypedAndSaysNothingAfter)
{
    // One animal for each case: C5 left on the day that is typed, C6 a day later, and C0 has no
    // date.
    animal({.id = u"C5"_s, .status = u"I"_s, .culled = 500, .way = u"Klanje"_s});
    animal({.id = u"C6"_s, .status = u"I"_s, .culled = 501});
    animal({.id = u"C0"_s, .status = u"I"_s});
    const QString state = u"SELECT IDG, STATUS, DATIM_IZLUCENJA, NACINIZLUCENJA FROM {GRLA} WHERE IDG IN ('C0', 'C5', 'C6') "
                          "ORDER BY IDG"_s;
    const auto returnOn = [&](const QString &typed) {
        return uitest::callAndAct<common::ReturnCulledWindow>(
            u"VratiIzlucenaGrla"_s,
            [&](common::ReturnCulledWindow &w) {
                w.window()->findChild<QLineEdit *>(u"day"_s)->setText(typed);
                w.window()->findChild<QPushButton *>(u"ok"_s)->click();
                // A refused date leaves the window open, and it has to be cancelled or the call
                // would not return. After an accepted one it is already closed and the click is
                // skipped. The response code thus tells the two apart.
                if (w.window()->isVisible())
                    w.window()->findChild<QPushButton *>(u"cancel"_s)->click();
            },
            [&] { return call(u"VratiIzlucenaGrla"_s); });
    };

    // Reads like a date, but February has no 31st day.
    EXPECT_EQ(returnOn(u"31.02.2025"_s), ui::ResponseCode::Cancelled);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.at(0).startsWith(u"Datum izlučenja: "_s)) << told.at(0).toStdString();
    EXPECT_EQ(rows(state), QStringList({u"C0|I|0|"_s, u"C5|I|500|Klanje"_s, u"C6|I|501|"_s}));

    told.clear();
    EXPECT_EQ(returnOn(core::Picture::cached(u"@d6.b"_s).format(500)), ui::ResponseCode::Completed);
    // Nobody left on day 502. That is no error: the window closes with Completed and in silence,
    // and the states stay as the call before left them.
    EXPECT_EQ(returnOn(core::Picture::cached(u"@d6.b"_s).format(502)), ui::ResponseCode::Completed);
    EXPECT_EQ(rows(state), QStringList({u"C0|I|0|"_s, u"C5|Ž|0|"_s, u"C6|I|501|"_s}));
    EXPECT_EQ(returnOn(QString()), ui::ResponseCode::Completed);
    // The empty date stands for day 0 and brings back C0. C5 has day 0 too by now, but it is live
    // again and there is nothing to return.
    EXPECT_EQ(rows(state), QStringList({u"C0|Ž|0|"_s, u"C5|Ž|0|"_s, u"C6|I|501|"_s}));
    EXPECT_TRUE(told.isEmpty()) << told.join(u'\n').toStdString();
}

// A parameterised suite runs only when it is instantiated, and a derived one doesn't inherit that
// from its base, so each of the three fixtures has a line of its own. A new fixture needs one as
// well.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaHerdChangeTest, HB_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, GovedaHerdWindowTest, HB_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, GovedaTakeOverTest, HB_ENGINES);

TEST(GovedaHerdChanges, EventsListRefusesCalvingsOnOrBeforeTheLock)
{
    using W = ui::RowWrite;
    // The day stored counts for a change and a delete, the day entered for a change and an insert.
    // A day is refused when it is above 0 and not later than the lock: with the lock at 150,
    // moving 200 to 150 is refused and moving it to 201 is allowed.
    const struct { W write; qint32 stored, entered, lock; bool refused; } cases[] = {
        {W::Change, 100, 100, 0, false},     // no lock
        {W::Change, 100, 300, 100, true},    // stored on the lock day
        {W::Change, 200, 150, 150, true},    // moved onto the lock
        {W::Change, 200, 201, 150, false},
        {W::Change, 0, 0, 150, false},       // not a calving
        {W::Insert, 100, 151, 150, false},   // a new row has nothing stored
        {W::Insert, 0, 120, 150, true},
        {W::Delete, 120, 0, 150, true},
        {W::Delete, 160, 100, 150, false},   // a delete takes nothing in
    };
    for (const auto &c : cases)
        EXPECT_EQ(!lockedEventRefusal(c.write, c.stored, c.entered, c.lock).isEmpty(), c.refused)
            << int(c.write) << " " << c.stored << " " << c.entered << " " << c.lock;
    // The refusal uses the text of the calving form, so the user reads the same words wherever the
    // lock stops him.
    EXPECT_EQ(lockedEventRefusal(W::Insert, 0, 120, 150), common::CalvingSave::lockedText(150));
}

TEST(GovedaHerdChanges, EveryProcedureIsRegistered)
{
    // A registry of its own and no database: registering must not depend on a session or on what
    // the program has registered already.
    ui::ProcedureRegistry registry;
    registerHerdChangeProcedures(registry);
    for (const char *name : {"PromenaCS", "BrowseRemark", "IspisRemarkiranih", "PromenaVlasnika", "IzborVlasnika1",
                             "IzborVlasnika2", "UvozGrlaizOOO", "BrowseHIDovi", "UpdateHIDOVI", "BrowseHIDbrojeva",
                             "IspisSpiskaHidova", "UpisHIDBrojeva", "UpisHIDova", "SvePromene", "VratiIzlucenaGrla", "ProveriIncest",
                             "UpisVecinskogGena", "IspisPromenaVlasnika"})
        EXPECT_TRUE(registry.contains(QString::fromLatin1(name))) << name;
    // These texts are also the keys by which a print is told its order, so changing one here means
    // changing it wherever it is passed.
    EXPECT_EQ(HerdListPrint::orders(HerdListPrint::Kind::Retagged),
              QStringList({u"PO PRVOM CSu"_s, u"PO DRUGOM CSu"_s, u"PO DATUMU"_s}));
    EXPECT_EQ(HerdListPrint::orders(HerdListPrint::Kind::Holdings),
              QStringList({u"PO HIDu"_s, u"PO BPGu"_s, u"PO VLASNIKU"_s, u"PO MESTU HIDa"_s, u"PO MESTU BPGa"_s}));
}

} // namespace
