// The calving register's books: the breed letters (SAL -> R; Š, S, C -> Š;
// no "N"), the code from the owner's place's regional organisation, the books
// added and named from that organisation's place, a second run adding nothing;
// the register's numbers and tattoos copied into the calves from their latest
// calving, twice the same as once.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/extracts/extractprocedures.h"
#include "goveda/extracts/govedaregisterbooks.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace {

namespace grx = goveda::extracts;

class GovedaRegisterBooksTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        session = std::shared_ptr<data::Session>(newSession().release());
        ASSERT_TRUE(session->connect());
        using namespace goveda;
        datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) { s.SH_SLUZBE = 5; s.MESTO = u"Šabac"_s; });
        datatest::insertRow<MESTA>(*session, [](MESTA &m) { m.SH_MESTA = u"P1"_s; m.SH_SLUZBE = 5; });
        datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) { v.SH_VLASNIKA = u"0001"_s; v.SH_MESTA = u"P1"_s; });
    }
    void TearDown() override
    {
        session.reset();
        state.reset();
        errors.reset();
        EngineTest::TearDown();
    }
    void calving(const QString &breed, qint32 day = 100, const QString &calf = QString(), int number = 0,
                 const QString &tattoo = QString())
    {
        datatest::insertRow<goveda::Promene>(*session, [&](goveda::Promene &p) {
            p.RECID = QString::number(++recid);
            p.IDG = u"K"_s + QString::number(recid);
            p.SH_VLASNIKA = u"0001"_s;
            p.RASA = breed;
            p.DATUM_T = day;
            p.ID_TELETA = calf;
            if (number) {
                p.KNJIGA = u"Š05"_s;
                p.GODREG = 2025;
                p.REGBR = number;
            }
            p.TBRT = tattoo;
        });
    }
    QStringList rows(const QString &sql)
    {
        const int columns = int(sql.section(u" FROM "_s, 0, 0).count(u',')) + 1;
        data::Statement s(*session, sql);
        QStringList out;
        for (bool ok = bool(s.exec()); ok && s.next();) {
            QStringList row;
            for (int i = 0; i < columns; ++i)
                row << s.value(i).toString().trimmed();
            out << row.join(u'|');
        }
        return out;
    }

    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::shared_ptr<data::Session> session;
    int recid = 0;
};

TEST_P(GovedaRegisterBooksTest, BreedLettersAndBooksNamedFromThePlace)
{
    for (const QString &breed : {u"SALERS"_s, u"ŠAROLE"_s, u"SIMENTAL"_s, u"CHAROLAIS"_s, u"ANGUS"_s, u"BELGIJSKO"_s, u"NN"_s})
        calving(breed);
    for (int cow = 1; cow <= recid; ++cow)
        datatest::insertRow<goveda::GRLA>(*session, [cow](goveda::GRLA &g) { g.IDG = u"K"_s + QString::number(cow); });
    // Registered calvings of earlier books, one of them unknown to the book table, one of a letter without a name.
    calving(u"CHAROLAIS"_s, 50, u"T8"_s, 3);
    calving(u"NN"_s, 50, u"T9"_s, 4);
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {Promene} SET PREKNJIGA = 'C05' WHERE IDG = 'K8'"_s).exec());
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {Promene} SET PREKNJIGA = 'N05' WHERE IDG = 'K9'"_s).exec());
    ui::ProcedureCall call;
    call.name = u"OdrediKnjigeRegistra"_s;
    call.session = session;
    ui::MessageRecorder messages(1);
    EXPECT_EQ(grx::assignBooksProcedure(call), ui::ResponseCode::Completed);
    EXPECT_TRUE(messages.messages().isEmpty());   // no question, no closing message
    EXPECT_EQ(rows(u"SELECT RASA, PREKNJIGA FROM {Promene} ORDER BY IDG"_s),
              (QStringList{u"SALERS|R05"_s, u"ŠAROLE|Š05"_s, u"SIMENTAL|Š05"_s, u"CHAROLAIS|Š05"_s, u"ANGUS|A05"_s,
                           u"BELGIJSKO|B05"_s, u"NN|"_s, u"CHAROLAIS|C05"_s, u"NN|N05"_s}));
    // The books of the codes the calvings carry, and no others; an old "C" code is named as Šarole's.
    const QStringList books = rows(u"SELECT KNJIGA, NAZIV1 FROM {Knjige} ORDER BY KNJIGA"_s);
    QStringList sorted = books;
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{u"A05|ANGUS - Šabac"_s, u"B05|BEL. PLAVO - Šabac"_s, u"C05|ŠAROLE - Šabac"_s,
                                   u"N05|"_s, u"R05|SALERS - Šabac"_s, u"Š05|ŠAROLE - Šabac"_s}));
    const common::birthregister::AssignmentOutcome again = grx::assignRegisterBooks(*session);
    EXPECT_TRUE(again.failures.isEmpty());
    EXPECT_EQ(again.booksAdded, 0);
    EXPECT_EQ(rows(u"SELECT KNJIGA FROM {Knjige} ORDER BY KNJIGA"_s).size(), books.size());
}

// A calving takes its owner's place only when its cow is in the register; one
// whose cow is not keeps the place it has, and its book follows that place.
TEST_P(GovedaRegisterBooksTest, ACalvingTakesItsOwnersPlaceOnlyWithItsCowInTheRegister)
{
    datatest::insertRow<goveda::Sluzbe>(*session, [](goveda::Sluzbe &s) { s.SH_SLUZBE = 7; s.MESTO = u"Čačak"_s; });
    datatest::insertRow<goveda::MESTA>(*session, [](goveda::MESTA &m) { m.SH_MESTA = u"P2"_s; m.SH_SLUZBE = 7; });
    calving(u"ANGUS"_s);   // K1, in the register
    calving(u"ANGUS"_s);   // K2, not
    datatest::insertRow<goveda::GRLA>(*session, [](goveda::GRLA &g) { g.IDG = u"K1"_s; });
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {Promene} SET SH_MESTA = 'P2'"_s).exec());
    EXPECT_TRUE(grx::assignRegisterBooks(*session).failures.isEmpty());
    EXPECT_EQ(rows(u"SELECT IDG, SH_MESTA, PREKNJIGA FROM {Promene} ORDER BY IDG"_s),
              (QStringList{u"K1|P1|A05"_s, u"K2|P2|A07"_s}));
}

TEST_P(GovedaRegisterBooksTest, TheCalfTakesItsLatestCalvingOnce)
{
    datatest::insertRow<goveda::GRLA>(*session, [](goveda::GRLA &g) { g.IDG = u"T1"_s; g.TETOVIR_GR = u"old"_s; });
    calving(u"ŠAROLE"_s, 100, u"T1"_s, 7, u"00007"_s);
    calving(u"ŠAROLE"_s, 200, u"T1"_s, 9, u"00009"_s);   // the latest
    calving(u"ŠAROLE"_s, 300, u"NEMA"_s, 11, u"00011"_s); // no such animal
    // The menu's name and the copy's own reach the same procedure.
    ui::ProcedureRegistry registry;
    goveda::registerExtractProcedures(registry);
    for (const QString &name : {u"UpisRegBrojeva"_s, u"UpisRegBrojevaITetovira"_s}) {
        const ui::ProcedureInfo *copy = registry.find(name);
        ASSERT_NE(copy, nullptr) << name.toStdString();
        ui::ProcedureCall call;
        call.name = name;
        call.session = session;
        {
            ui::MessageRecorder no(2);
            EXPECT_EQ(copy->entry(call), ui::ResponseCode::Cancelled);
        }
        const QString animal = u"SELECT IDG, KNJIGA, GODREG, REGBR, TETOVIR_GR FROM {GRLA} ORDER BY IDG"_s;
        if (name == u"UpisRegBrojeva"_s) {
            EXPECT_EQ(rows(animal), QStringList{u"T1||0|0|old"_s});
        }
        for (int run = 0; run < 2; ++run) {
            ui::MessageRecorder yes(1);
            EXPECT_EQ(copy->entry(call), ui::ResponseCode::Completed);
            EXPECT_EQ(rows(animal), QStringList{u"T1|Š05|2025|9|00009"_s});
        }
    }
}

// A step the database itself fails (a full disk) is told with its cause and
// what to do, and the calf keeps what it had.
TEST_P(GovedaRegisterBooksTest, TheCopySaysWhatFailedTheDatabase)
{
    if (isPostgres())
        GTEST_SKIP() << "the server's full disk is the engine's own state, told by the same words";
    datatest::insertRow<goveda::GRLA>(*session, [](goveda::GRLA &g) { g.IDG = u"T1"_s; g.TETOVIR_GR = u"old"_s; });
    calving(u"ŠAROLE"_s, 200, u"T1"_s, 9, u"00009"_s);
    ui::ProcedureCall call;
    call.name = u"UpisRegBrojeva"_s;
    call.session = session;
    fillFileAt(u"GRLA"_s, u"UPDATE"_s, QString(), session.get());
    ui::MessageRecorder yes(1);
    (void)grx::copyRegisterProcedure(call);
    allowStatements(u"GRLA"_s);
    QStringList texts;
    for (const auto &m : yes.messages())
        texts << m.text;
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.last().section(u'\n', 0, 0),
              u"Upis iz registra u matičnu evidenciju nije potpun: disk je pun. Jedan korak nije izvršen "
              "(brojevi registra ili tetoviri), a grla su tu zadržala podatke koje su imala. Oslobodite "
              "prostor na disku i ponovo pokrenite upis."_s)
        << texts.join(u'|').toStdString();
    EXPECT_EQ(rows(u"SELECT TETOVIR_GR FROM {GRLA} WHERE IDG = 'T1'"_s), QStringList{u"old"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, GovedaRegisterBooksTest, HB_ENGINES);

} // namespace
