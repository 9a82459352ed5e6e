// The extract lines: the prefix rules of the animal's and the dam's numbers,
// the dam's own copy first, the insemination against the last calving, the
// sire by its code; the e-extract rows equal the printed lines and a second
// send in the same second takes the next second's mark.

#include "kravetestsupport.h"
#include "krave/herdbook/kraveextractprofile.h"
#include "platform/core/tests/qtprint.h"

#include "common/extracts/extractrows.h"
#include "krave/herdbook/extract.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/EIIZVODKRAVE.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "checkedpages.h"
#include "reportgolden.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "programprocedures.h"

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

// Runs without a database, as both functions work on their arguments alone.
TEST(ExtractNumbers, FollowThePrefixRules)
{
    // A bare number gets the prefix of its field, "1234" becoming "HB-1234". One that already
    // starts with hb or rb, in capitals or not, stays as typed, even "Rb55" in the HB field. A
    // lone "-" counts as no number.
    const struct { const char *hb, *rb, *shown; } cases[] = {
        {"1234", "", "HB-1234"}, {"hb77", "", "hb77"}, {"Rb55", "", "Rb55"},
        {"", "987", "RB-987"}, {"", "rb9", "rb9"}, {"", "-", ""}, {"", "", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ex::herdBookOrRegister(QString::fromLatin1(c.hb), QString::fromLatin1(c.rb)), QString::fromLatin1(c.shown))
            << c.hb << "/" << c.rb;
    // The mark goes down to the second and no further, so two sends within one second would get
    // the same one; the send test below covers that case.
    EXPECT_EQ(ex::extractMark(QDateTime(QDate(2025, 8, 1), QTime(9, 30, 15))), u"2025-08-01-093015"_s);
}

namespace {

// Two bulls, a dam and three animals of owner 0001, each filled differently so that one rule shows
// in each column. The lines, the sent rows and the golden files all depend on these values.
class ExtractTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or failure in the base SetUp does not end this one, and without this return the
        // inserts would run on a session that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // This bull has both a number and a name, which print as "GOO-1,Bor".
        datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
            b.HB = u"B1"_s;
            b.HB_GOO = u"GOO-1"_s;
            b.IME_BIKA = u"Bor"_s;
        });
        // No HB_GOO here: the sire's column then holds the name alone.
        datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
            b.HB = u"K7"_s;
            b.IME_BIKA = u"Kosovac"_s;
        });
        kravetest::Herd herd(*session);
        // The dam belongs to another owner, 0002, which keeps her out of the lines of 0001 while
        // her row can still be found through IDM.
        herd.place(u"P1"_s, u"Bogatić"_s)
            .owner(u"0001"_s, u"Petrović Marko"_s, u"P1"_s)
            .animal(u"DAM"_s, u"0002"_s, [](krave::GRLA &g) {
                g.RB = u"44"_s;
                g.DEOGME = u"C"_s;
            })
            .animal(u"A1"_s, u"0001"_s, [](krave::GRLA &g) {
                // A1 has no dam's number of its own, so the number and part come from the dam's
                // row: RB 44 gives "RB-44" and DEOGME gives "C". FLAG3 = 1 puts the animal into
                // the supplement, and CS4 orders the lines.
                g.HB = u"1234"_s;
                g.IME_GRLA = u"Lepa"_s;
                g.RASA = u"HF"_s;
                g.DATUM = core::dayNumber(2022, 5, 4);
                g.MATBR = 12;
                g.FLAG3 = 1;
                g.CS4 = u"0001"_s;
                g.IDM = u"DAM"_s;
                g.OTAC = u"B1"_s;
                // Book, year and number form one text, "H01 2020    15". A2 leaves all three
                // unset, and what follows the book keeps its width of 11 characters: ten blanks
                // and a 0.
                g.KNJIGA = u"H01"_s;
                g.GODREG = 2020;
                g.REGBR = 15;
            })
            .calving(u"A1"_s, calved, 1)
            .insemination(u"A1"_s, calved - 300)                   // before the calving: blank
            .animal(u"A2"_s, u"0001"_s, [](krave::GRLA &g) {
                // A2 has a register number and no herd-book number, so it appears in the
                // supplement but not in the extract itself.
                g.RB = u"987"_s;
                g.FLAG3 = 1;
                g.CS4 = u"0002"_s;
                g.IDM = u"DAM"_s;
                g.HBMAJKE = u"OWN-5"_s;                              // the animal's own copy wins
                g.MDEOGME = u"A"_s;
                g.OTAC = u"K7"_s;
            })
            .calving(u"A2"_s, calved, 1)
            .insemination(u"A2"_s, calved)                           // on the calving day: kept
            .animal(u"A3"_s, u"0001"_s, [](krave::GRLA &g) { g.HB = u"55"_s; });   // not marked
    }
    // Inseminations are judged against this day. The one 300 days earlier, on 5 May 2024, belongs
    // to a past pregnancy and is blanked; the one on the day itself stays.
    const qint32 calved = core::dayNumber(2025, 3, 1);
};

} // namespace

// Each TEST_P below runs once per engine; ExtractNumbers above does not.
INSTANTIATE_TEST_SUITE_P(Engines, ExtractTest, KRAVE_ENGINES);

TEST_P(ExtractTest, LinesOfTheSupplementAndTheirSend)
{
    data::Result error;
    // The first flag chooses the supplement, which takes the marked animals; with false, as in
    // TheExtractPrintsWhole, the owner's herd-book animals are read.
    const QList<ex::ExtractLine> lines = ex::extractLines(*session, krave::herdbook::extractProfile(), {u"0001"_s, true, false}, &error);
    ASSERT_TRUE(error) << error.text().toStdString();
    // An assertion and not an expectation, since the checks below index both lines.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].number, u"HB-1234"_s);
    EXPECT_EQ(lines[0].calfRegister, u"H01 2020    15"_s);
    EXPECT_EQ(lines[0].damNumber, u"RB-44"_s);
    EXPECT_EQ(lines[0].damPart, u"C"_s);
    EXPECT_EQ(lines[0].sire, u"GOO-1,Bor"_s);
    // 0 means no date: the insemination lies before the last calving.
    EXPECT_EQ(lines[0].lastInsemination, 0);
    EXPECT_EQ(lines[0].lastCalving, calved);
    EXPECT_EQ(lines[1].number, u"RB-987"_s);
    // The dam's row still says 44 and C, so this line proves that the animal's own HBMAJKE and
    // MDEOGME come before it.
    EXPECT_EQ(lines[1].damNumber, u"OWN-5"_s);
    EXPECT_EQ(lines[1].damPart, u"A"_s);
    EXPECT_EQ(lines[1].sire, u"Kosovac"_s);
    EXPECT_TRUE(lines[1].sireNumber.isEmpty());
    EXPECT_EQ(lines[1].lastInsemination, calved);

    // One fixed time is used for both sends, which forces the clash of marks that the second send
    // has to solve.
    const QDateTime now(QDate(2025, 8, 1), QTime(9, 30, 15));
    const ex::ExtractOrganisation org{u"1234"_s, u"PSS Mačva"_s, 2025};
    const ex::ExtractSendOutcome first = ex::sendExtract(*session, krave::herdbook::extractProfile(), lines, org, core::dayNumber(2025, 8, 1), now);
    ASSERT_TRUE(first.sent) << first.error.toStdString();
    EXPECT_EQ(first.mark, u"2025-08-01-093015"_s);
    // The mark ending in 093015 is taken by the first send, so this one moves on to 093016 and the
    // two sets of rows stay apart.
    const ex::ExtractSendOutcome second = ex::sendExtract(*session, krave::herdbook::extractProfile(), lines, org, core::dayNumber(2025, 8, 1), now);
    ASSERT_TRUE(second.sent) << second.error.toStdString();
    EXPECT_EQ(second.mark, u"2025-08-01-093016"_s);
    // Selecting by the first mark leaves the second send's rows out. In A2's row the two bars
    // together are the sire's missing number.
    EXPECT_EQ(rows(u"SELECT REDBR, ID, HB, MAJKA_HB, OTAC_HB, OTAC_IME, BROJ_REG FROM {EIIZVODKRAVE} WHERE OZNAKA = :m "
                   "ORDER BY REDBR"_s, {{u"m"_s, first.mark}}),
              (QStringList{u"1|A1|HB-1234|RB-44|GOO-1|Bor|H01 2020    15"_s, u"2|A2|RB-987|OWN-5||Kosovac|          0"_s}));

    // The printed lines are the sent ones, under the mark, with every column of the extract.
    ui::AppState state;
    state.setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
    state.setSetting(u"Adresa"_s, u"Vojvode Mišića 1"_s);
    state.setSetting(u"Mesto"_s, u"Šabac"_s);
    state.setSetting(u"NazivGOO"_s, u"Glavna organizacija"_s);
    state.setSetting(u"MestoGOO"_s, u"Beograd"_s);
    ui::Period period;
    period.from = core::dayNumber(2025, 1, 1);
    // The report date is set to the period's end in the same assignment, so the two cannot differ
    // here.
    period.to = period.reportDate = core::dayNumber(2025, 8, 1);
    state.setPeriod(period);
    // The report finds its owner through the session's record, as it gets no owner argument.
    session->record<krave::VLASNICI>().SH_VLASNIKA = u"0001"_s;
    // The report prints the same list that was sent and does not read the animals again, so paper
    // and central table cannot drift apart.
    auto print = krave::herdbook::extractReport(*session, lines, true, first.mark, 0);
    report::testing::CheckedPages text;
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed);
    // The page checks collect their faults during the run, and these are joined into the failure
    // message.
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    const QString t = text.text();
    for (const QString &shown : {u"HB-1234"_s, u"RB-987"_s, u"GOO-1,Bor"_s, u"OWN-5"_s, first.mark})
        EXPECT_TRUE(t.contains(shown)) << shown.toStdString();
    // A3 belongs to the same owner but has no FLAG3, so it must not reach the supplement.
    EXPECT_FALSE(t.contains(u"A3"_s));
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/supplement.txt"));
}

TEST_P(ExtractTest, ASireWithoutANameLeavesNoLoneComma)
{
    // The name is emptied while HB_GOO stays, the reverse of the bull K7, who has a name and no
    // number.
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {BIKOVI} SET IME_BIKA = '' WHERE HB = 'B1'"_s).exec());
    data::Result error;
    const QList<ex::ExtractLine> lines = ex::extractLines(*session, krave::herdbook::extractProfile(), {u"0001"_s, true, false}, &error);
    ASSERT_TRUE(error) << error.text().toStdString();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].sire, u"GOO-1"_s);
}

// The extract itself: the owner's herd-book animals, marked or not, without a
// mark in the footer and with the sire's wider column.
TEST_P(ExtractTest, TheExtractPrintsWhole)
{
    data::Result error;
    // With the flag false the FLAG3 mark plays no part: A3 comes in by its HB number, and A2 falls
    // out because it has just RB.
    const QList<ex::ExtractLine> lines = ex::extractLines(*session, krave::herdbook::extractProfile(), {u"0001"_s, false, false}, &error);
    ASSERT_TRUE(error) << error.text().toStdString();
    QStringList ids;
    for (const ex::ExtractLine &l : lines)
        ids << l.id;
    // A3 has no CS4, and the empty value sorts before A1's "0001".
    EXPECT_EQ(ids, (QStringList{u"A3"_s, u"A1"_s}));   // by the last four digits: A3 has none
    ui::AppState state;
    state.setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
    state.setSetting(u"Adresa"_s, u"Vojvode Mišića 1"_s);
    state.setSetting(u"Mesto"_s, u"Šabac"_s);
    state.setSetting(u"Telefoni"_s, u"015 123 456"_s);
    state.setSetting(u"NazivGOO"_s, u"Glavna organizacija"_s);
    state.setSetting(u"MestoGOO"_s, u"Beograd"_s);
    ui::Period period;
    period.from = core::dayNumber(2025, 1, 1);
    period.to = period.reportDate = core::dayNumber(2025, 8, 1);
    state.setPeriod(period);
    session->record<krave::VLASNICI>().SH_VLASNIKA = u"0001"_s;
    // No mark is passed, as an extract that is not a supplement was not sent; the day printed is
    // the period's report date.
    auto print = krave::herdbook::extractReport(*session, lines, false, QString(), period.reportDate);
    report::testing::CheckedPages text;
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed);
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/extract.txt"));
    // An organisation without an address in its settings heads the extract with its place alone.
    state.setSetting(u"Adresa"_s, QString());
    report::TextRenderer bare;
    // The report is built anew after the setting was emptied. A plain text renderer is enough
    // here, as one heading is searched for and the pages were checked above.
    ASSERT_EQ(krave::herdbook::extractReport(*session, lines, false, QString(), period.reportDate)->runTo(bare),
              report::ReportOutcome::Completed);
    // The place follows the bar directly, with neither a blank address nor a comma before it.
    EXPECT_TRUE(bare.text().contains(u"  15.0 | Šabac | "_s)) << bare.text().toStdString();
}

// An owner's animals that cannot be read print no extract that would pass for
// an owner without animals, and send none: the user is told in Serbian what
// happened and what to do, then the engine's words.
TEST_P(ExtractTest, AnExtractWhoseAnimalsCannotBeReadIsToldAndNothingIsSent)
{
    const uitest::ProgramProcedures procedures(&krave::herdbook::registerExtracts);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    struct Unregister
    {
        ~Unregister() { ui::ProcedureRegistry::program().remove(u"IzborBrojaKopija"_s); }
    } unregister;
    // This answers Completed at once in place of the dialog, so the procedures run on to the
    // reading without waiting for a user.
    registry.add(u"IzborBrojaKopija"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    session->record<krave::VLASNICI>().SH_VLASNIKA = u"0001"_s;
    // The central table is opened while nothing is broken yet, as its rows are counted at the end.
    ASSERT_TRUE(session->access<krave::EIIZVODKRAVE>().open());
    // With the column renamed, any statement that names GRLA's HB fails, on each engine in its own
    // words.
    ASSERT_TRUE(data::Statement(*session, u"ALTER TABLE {GRLA} RENAME COLUMN HB TO HB_GONE"_s).exec());
    ui::ProcedureCall caller;
    // The pointer does not own the session, so its end must not delete what the fixture still
    // uses.
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    for (const char16_t *name : {u"IzvodDopuna", u"Ispis1Izvoda2"}) {
        const QString procedure = QString::fromUtf16(name);
        // The same lines are read here directly, with the supplement flag set by the procedure's
        // name, to obtain the engine's words expected in the message. The lines themselves are of
        // no use, hence the cast to void.
        data::Result failed;
        (void)ex::extractLines(*session, krave::herdbook::extractProfile(), {u"0001"_s, procedure == u"IzvodDopuna"_s, false},
                               &failed);
        ASSERT_FALSE(failed) << procedure.toStdString();
        ASSERT_FALSE(failed.error().engineWords().isEmpty());
        ui::MessageRecorder messages;
        // The failure must end as Cancelled and with one message, so that a caller does not take
        // the extract for printed.
        EXPECT_EQ(registry.call(procedure, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
        ASSERT_EQ(messages.messages().size(), 1) << procedure.toStdString();
        EXPECT_EQ(messages.messages()[0].text,
                  u"Izvod nije ni odštampan ni poslat u GOO: podaci grla nisu pročitani. Pokušajte ponovo; ako se "
                  u"greška ponovi, javite je podršci.\n"_s + failed.error().engineWords());
    }
    // Counted after both procedures have run, so this covers the supplement and the extract.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIIZVODKRAVE}"_s), QStringList{u"0"_s});
}

// A supplement whose send fails leaves no row of it in the central table, and
// its closing message says so and what to do, then the engine's words; the
// other two endings keep their texts.
TEST_P(ExtractTest, AFailedSendLeavesNoRowAndSaysWhatToDo)
{
    data::Result error;
    // The lines are read before the central table is broken, so the failure below can come from
    // the sending alone.
    const QList<ex::ExtractLine> lines = ex::extractLines(*session, krave::herdbook::extractProfile(), {u"0001"_s, true, false}, &error);
    ASSERT_TRUE(error) << error.text().toStdString();
    ASSERT_EQ(lines.size(), 2);
    const ex::ExtractOrganisation org{u"1234"_s, u"PSS Mačva"_s, 2025};
    const QDateTime now(QDate(2025, 8, 1), QTime(9, 30, 15));
    // Opened before the rename, so it is the insert that meets the missing column.
    ASSERT_TRUE(session->access<krave::EIIZVODKRAVE>().open());
    // The central table refuses the rows: none of them may stay.
    ASSERT_TRUE(data::Statement(*session, u"ALTER TABLE {EIIZVODKRAVE} RENAME COLUMN MAJKA_HB TO MAJKA_HB_GONE"_s).exec());
    const ex::ExtractSendOutcome failed =
        ex::sendExtract(*session, krave::herdbook::extractProfile(), lines, org, core::dayNumber(2025, 8, 1), now);
    ASSERT_FALSE(failed.sent);
    ASSERT_FALSE(failed.error.isEmpty());
    // No row may stay behind from a partly done send, since two animals were given.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIIZVODKRAVE}"_s), QStringList{u"0"_s});
    // After a failure the mark field holds this text and not a mark, so callers must look at sent
    // before using it as one.
    EXPECT_EQ(failed.mark, u"NEUSPELO SLANJE eIZVODA"_s);

    // The successful outcome is filled in by hand, because the table can no longer take rows in
    // this test.
    ex::ExtractSendOutcome sent;
    sent.sent = true;
    sent.mark = u"2025-08-01-093015"_s;
    sent.rows = 2;
    // Whether a send was asked for is looked at first: the last case passes a successful outcome
    // and is still told that nothing was sent. The outcomes are held by pointer, and both objects
    // outlive the table.
    const struct { bool asked; const ex::ExtractSendOutcome *outcome; QString told; } cases[] = {
        {true, &failed, u"Došlo je do greške prilikom slanja eIzvoda\nNijedno grlo nije poslato u GOO, pa izvod nema kod i "
                        u"ne može se overiti. Proverite vezu sa serverom GOO i odštampajte izvod ponovo sa slanjem.\n"_s
                            + failed.error.trimmed()},
        {true, &sent, u"Uspešno je poslan i eIzvod pod oznakom:2025-08-01-093015 Ukupno grla:2"_s},
        {false, &sent, u"Ovaj izvod nije poslat u GOO nema kod i ne moze se overiti!"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(krave::herdbook::supplementClosingMessage(c.asked, *c.outcome), c.told);
}
