// Goveda's commission-record print on each engine: regional organisations 1
// (place P1, owners 0001 and 0002) and 2 (place P2, owner 0009); autochthonous
// BUŠA animals of 2025 with ages of 200, 217 and 730 days at the visit, a
// heifer, a dam "EXP", an animal known only by its register number, one not
// numbered; the print as text, the central rows sent under the footer's code,
// a failure on the fifth row and a cancelled output leaving none.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/shows/commissionrecords.h"
#include "goveda/shows/govedashowprints.h"
#include "goveda/shows/showpdfruns.h"
#include "goveda_dict/tables/EIKZKRAVE_KOD.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/SMOTRAN.h"
#include "goveda_dict/tables/SMOTRAO.h"
#include "goveda_dict/tables/SMOTRAS.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/tests/shows/commissionprintio.h"

#include "common/shows/commissionprint.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/report/page.h"
#include "platform/report/pagecheck.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include <ostream>

#include "showtestsupport.h"

namespace {

using namespace Qt::StringLiterals;
namespace sh = common::shows;

// The visit day for the whole file. Animals are described by their age in days before it, so birth
// days are always this number less the age.
const qint32 kShowDay = core::dayNumber(2025, 5, 15);

// The print, list and sheets of the list named `list` ("KomisijskiAUT").
cattle::shows::CommissionVariant variantOf(const QString &list)
{
    // Looks the variant up by its list name and returns a copy.
    for (const cattle::shows::CommissionVariant &v : goveda::commissionVariants())
        if (v.list == list)
            return v;
    // An unknown name gives a default-constructed variant and no error, so a misspelt list shows
    // up only in what the test then prints.
    return {};
}

// The expected months are whole years of 365 days times twelve, plus the rest in months of 31. 400
// days give 12 + 35 / 31 = 13, and 8000 days give 21 years and 335 days, so 252 + 10 = 262. That
// last case lies above 255: held in a byte it would wrap round to 6 and turn an old cow into a
// calf. The pair 200 and 217 days stands on either side of the step from 6 to 7 months, and the
// two cases of 730 days differ in sex only.
TEST(GovedaCommissionAges, MonthsNeverWrapAndCategoriesFollowThem)
{
    const struct
    {
        int days;
        bool male;
        int months;
        goveda::AgeCategory category;
    } cases[] = {
        {200, false, 6, goveda::AgeCategory::Calf},      {217, false, 7, goveda::AgeCategory::Breeding},
        {400, true, 13, goveda::AgeCategory::Breeding},  {730, true, 24, goveda::AgeCategory::Bull},
        {730, false, 24, goveda::AgeCategory::Cow},      {8000, false, 21 * 12 + 10, goveda::AgeCategory::Cow},
        {0, false, 0, goveda::AgeCategory::Calf},
    };
    for (const auto &c : cases) {
        const int months = goveda::monthsOld(kShowDay - c.days, kShowDay);
        EXPECT_EQ(months, c.months) << c.days;
        EXPECT_EQ(goveda::ageCategory(months, c.male), c.category) << c.days;
    }
}

// Prepares a show with two regional organisations and replaces the print's outside effects with a
// recorder. Names used below without a declaration, such as io, failAt, cancelOutput, printedText,
// printedFaults and pageCount, come from the base classes. A test sets failAt or cancelOutput
// first, prints, then reads the recorded text and the rows sent.
class GovedaCommissionPrintTest : public govedatest::EngineTest, protected cattletest::RecordedCommissionPrint
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The session may not be usable after a skip or fatal failure in the base, so nothing
        // below may run then.
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        state->setSetting(u"NAZIVFIRME"_s, u"PSS Kraljevo"_s);
        state->setSetting(u"ADRESA"_s, u"Glavna 1"_s);
        state->setSetting(u"MESTO"_s, u"Kraljevo"_s);
        // This number comes back as IDOOO in each sent row, while the organisation's own M1 or M2
        // comes back as IDROO.
        state->setSetting(u"MATICNIBROJ"_s, u"0812345"_s);
        for (int office : {1, 2})
            datatest::insertRow<goveda::Sluzbe>(*session, [office](goveda::Sluzbe &s) {
                s.SH_SLUZBE = qint16(office);
                s.NAZIV1 = u"ROO %1"_s.arg(office);
                s.MATBROJ = u"M%1"_s.arg(office);
            });
        // Place and organisation share a number here: P1 belongs to organisation 1 and P2 to
        // organisation 2. An owner's place therefore decides the organisation.
        for (int place : {1, 2})
            datatest::insertRow<goveda::MESTA>(*session, [place](goveda::MESTA &m) {
                m.SH_MESTA = u"P%1"_s.arg(place);
                m.NAZIV = u"Mesto %1"_s.arg(place);
                m.SH_SLUZBE = qint16(place);
            });
        for (const auto &[code, place] : {std::pair{u"0001"_s, u"P1"_s}, {u"0002"_s, u"P1"_s}, {u"0009"_s, u"P2"_s}})
            datatest::insertRow<goveda::VLASNICI>(*session, [&](goveda::VLASNICI &v) {
                v.SH_VLASNIKA = code;
                v.SH_MESTA = place;
                v.IME = u"Vlasnik "_s + code;
                v.BPG = u"BPG"_s + code;
            });
        // line() writes its rows with plain SQL and not through the table access, so the table is
        // opened beforehand.
        ASSERT_TRUE(session->access<goveda::SMOTRAS>().open());
        ASSERT_TRUE(session->access<goveda::SMOTRAN>().open());
        // Owner 0001: a calf, a young breeding animal, a bull, a heifer; owner 0002: a cow.
        line(u"A1"_s, u"0001"_s, 1, 200, [](goveda::GRLA &g) { g.HB = u"HB1"_s; });
        // Has a register number but no herd-book number, the case in which the print falls back to
        // "RB:123".
        line(u"A2"_s, u"0001"_s, 2, 217, [](goveda::GRLA &g) { g.RB = u"123"_s; });
        // The only male, and the one whose dam is entered as "EXP", so that the second dam
        // identifier has to be used instead.
        line(u"A3"_s, u"0001"_s, 3, 730, [](goveda::GRLA &g) {
            g.POL = u"M"_s;
            g.IDM = u"EXP"_s;
            g.IDM2 = u"DAM2"_s;
        });
        // The register says GRLHB while the show line says SSHB, which makes it visible which of
        // the two a heifer's herd-book number is taken from.
        line(u"A4"_s, u"0001"_s, 4, 730, [](goveda::GRLA &g) { g.HB = u"GRLHB"_s; }, true);
        line(u"B1"_s, u"0002"_s, 1, 900);
        line(u"B2"_s, u"0002"_s, 0, 900);   // not numbered
        // Differs from B1 only in owner and organisation, so its absence from a print shows that
        // the organisation is respected.
        line(u"C1"_s, u"0009"_s, 1, 900, {}, false, 2);
        // Tests that want a single owner set selection.owner afterwards; as it stands the record
        // covers the owners of the organisation.
        selection = {2025, u"BUŠA"_s, 1, QString(), kShowDay, u"Autohtona"_s};

        // Registered by address while the recorder lives inside this fixture, so TearDown has to
        // take it back before the fixture is destroyed.
        sh::setCommissionPrintIo(&io);
        // Opened even though most tests do not write to it themselves, because central() also
        // queries it where no row is expected.
        ASSERT_TRUE(session->access<goveda::EIKZKRAVE_KOD>().open());
    }
    void TearDown() override
    {
        // Must come first, or later code in the process could still reach the recorder of a
        // finished test.
        sh::setCommissionPrintIo(nullptr);
        state.reset();
        EngineTest::TearDown();
    }

    // Adds one animal twice: to the register and as a numbered line of the show. The fill function
    // changes the register row alone, so differences between the two can be set up on purpose. The
    // age is given in days at the visit, and the heifer flag goes to the show line.
    void line(const QString &idg, const QString &owner, int number, int days,
              const std::function<void(goveda::GRLA &)> &fill = {}, bool heifer = false, int office = 1)
    {
        ASSERT_TRUE(datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
            g.IDG = idg;
            g.SH_VLASNIKA = owner;
            g.POL = u"Z"_s;
            if (fill)
                fill(g);
        }));
        // Each line carries the herd-book number SSHB, a value no register row has, so its
        // appearance in a print tells where the number was read.
        exec(u"INSERT INTO {SMOTRAS} (GODINA, OZNAKA, REDBR, SH_SLUZBE, SH_VLASNIKA, IDG, RASA, VRSTA, DATUM, DATUMSMOTRE, "
             "JUNICA, HB, PRAVARASA) VALUES (2025, 0, :n, :office, :o, :idg, 'BUŠA', 'Autohtone', :born, :v, :h, 'SSHB', 'BUŠA')"_s,
             {{u"n"_s, number}, {u"office"_s, office}, {u"o"_s, owner}, {u"idg"_s, idg}, {u"born"_s, kShowDay - days},
              {u"v"_s, kShowDay}, {u"h"_s, heifer ? 1 : 0}});
    }

    // Prints `list`'s record answering the send question with `answer`; the messages shown.
    QStringList print(const QString &list, int answer)
    {
        // Every message box is answered with the same button number, counted from one: 1 is "Da"
        // and 2 is "Ne". The recorder has to exist before the print starts and until it ends. In
        // the list returned, the send question stands first and the message on the outcome second.
        ui::MessageRecorder messages(answer);
        goveda::printCommissionRecord(*session, variantOf(list), selection, QString(), nullptr);
        QStringList texts;
        for (const ui::MessageRequest &m : messages.messages())
            texts << m.text;
        return texts;
    }
    // The animals whose sheets the run of `window` writes over the autochthonous lines through `query`.
    QStringList writeSheets(common::PdfRunWindow &window, const QString &query)
    {
        // The work handed to the window refers to this local list, so a window that has been
        // through here needs a new setWork() before it is started again.
        QStringList written;
        window.setWork(goveda::showSheetRunWork(window, *session, variantOf(u"KomisijskiAUT"_s), selection, query,
                                                [&](common::StopRequest &, QString *, QString *) {
                                                    // Animal and owner are read from the session's
                                                    // records at the moment of the call, which checks
                                                    // that both are in place when a sheet is about to be
                                                    // written.
                                                    written << session->record<goveda::GRLA>().IDG.trimmed() + u"/"_s
                                                                   + session->record<goveda::VLASNICI>().IME;
                                                    return true;
                                                }));
        ui::MessageRecorder messages;
        // The run is over when start() returns, so the list can be returned directly after it.
        EXPECT_TRUE(window.start());
        return written;
    }
    QStringList central()
    {
        // Sorted by code, owner and serial number, so the comparison does not depend on the order
        // in which the engine returns rows. The columns are joined with "|", and an empty one
        // leaves two bars side by side.
        return rows(u"SELECT IDG, REDBR, KOD_OZNAKA, IDOOO, IDROO, VLASNIK, IDVLASNIKA, IDM, POL, PRAVARASA FROM {EIKZKRAVE_KOD} "
                    "ORDER BY KOD_OZNAKA, SH_VLASNIKA, REDBR"_s);
    }

    std::unique_ptr<ui::AppState> state;
    cattle::shows::CommissionSelection selection;
};

INSTANTIATE_TEST_SUITE_P(Engines, GovedaCommissionPrintTest, HB_ENGINES);

// The main path: question answered with "Da", print made, rows sent. The same code must turn up in
// the message, in each of the five sent rows and on the paper, since it is what ties the paper to
// the rows.
TEST_P(GovedaCommissionPrintTest, AutochthonousRecordGroupsByOwnerAndSendsThePrintedRows)
{
    const QStringList messages = print(u"KomisijskiAUT"_s, 1);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], u"Uspešno je poslan i komisijski zapsinik pod oznakom: 2025-10-05-143005"_s);
    // Three values differ from what was stored. The dam of A3 arrives as DAM2 in place of "EXP",
    // the organisation as its number M1, and the breed BUŠA shortened to its first three letters.
    EXPECT_EQ(central(), (QStringList{u"A1|1|2025-10-05-143005|0812345|M1|Vlasnik 0001|BPG0001||Z|BUŠ"_s,
                                      u"A2|2|2025-10-05-143005|0812345|M1|Vlasnik 0001|BPG0001||Z|BUŠ"_s,
                                      u"A3|3|2025-10-05-143005|0812345|M1|Vlasnik 0001|BPG0001|DAM2|M|BUŠ"_s,
                                      u"A4|4|2025-10-05-143005|0812345|M1|Vlasnik 0001|BPG0001||Z|BUŠ"_s,
                                      u"B1|1|2025-10-05-143005|0812345|M1|Vlasnik 0002|BPG0002||Z|BUŠ"_s}));
    // Each owner on pages of his own: the first owner's four animals and his closing band need
    // 139 mm of the body's 134, so the band stands on his second page.
    EXPECT_EQ(pageCount, 3);
    // A2 has no herd-book number in the register, so its register number is shown with this
    // prefix.
    EXPECT_TRUE(printedText.contains(u"RB:123"_s));
    EXPECT_TRUE(printedText.contains(u"SSHB"_s)) << "a heifer prints the record's herd-book number";
    // The register's number for the heifer A4 must not appear next to the one from the show line.
    EXPECT_FALSE(printedText.contains(u"GRLHB"_s));
    EXPECT_TRUE(printedText.contains(u"Junica"_s));
    // B2 is missing because its serial number is 0, C1 because it belongs to organisation 2.
    EXPECT_FALSE(printedText.contains(u"B2"_s));
    EXPECT_FALSE(printedText.contains(u"C1"_s));
    EXPECT_TRUE(printedText.contains(u"2025-10-05-143005"_s));
    EXPECT_TRUE(printedText.contains(u"ROO 1"_s));
    // Each owner's closing band counts its own animals: all, bulls, cows, breeding animals, calves.
    EXPECT_TRUE(printedText.contains(u"| 4 | 1 | 1 | 1 | 1\n"_s)) << printedText.toStdString();
    // B1 is 900 days old: two years and 170 days, so 24 + 5 = 29 months, which makes it a cow. In
    // the band of owner 0001, A3 is the bull, A4 the cow although a heifer, A2 the breeding animal
    // and A1 the calf.
    EXPECT_TRUE(printedText.contains(u"| 1 | 0 | 1 | 0 | 0\n"_s));
    EXPECT_TRUE(printedFaults.isEmpty()) << printedFaults.join(u'\n').toStdString();
    report::testing::expectMatchesGolden(printedText, QStringLiteral(HERDBOOK_TEST_DATA "/autochthonousrecord.txt"));
}

// The send question is a warning under "eIzvestaj", "Ne" the default.
TEST_P(GovedaCommissionPrintTest, SendQuestionIsAWarningWithNoTheDefault)
{
    // Answering 2 ends the run without sending; the test cares only about how the question is put.
    ui::MessageRecorder messages(2);
    goveda::printCommissionRecord(*session, variantOf(u"KomisijskiAUT"_s), selection, QString(), nullptr);
    ASSERT_FALSE(messages.messages().isEmpty());
    const ui::MessageRequest &asked = messages.messages().first();
    EXPECT_EQ(asked.text, u"Konacna vrezija komisijskog zapisnika, zelite li je automatski poslati i u GOO?"_s);
    EXPECT_EQ(asked.caption, u"eIzvestaj"_s);
    EXPECT_EQ(asked.icon, ui::MessageIcon::Exclamation);
    EXPECT_EQ(asked.buttons, (QStringList{u"Da"_s, u"Ne"_s}));
    // Buttons are counted from one, so 2 is the second entry, "Ne".
    EXPECT_EQ(asked.defaultButton, 2);
}

// Owner 0001 fills rows one to four and B1 is the fifth, so the failure comes after four rows have
// already gone through. All of them must disappear, because a part of a record under a valid code
// could not be told from a whole one.
TEST_P(GovedaCommissionPrintTest, FailureOnTheFifthRowLeavesNoRowAndTheFooterADot)
{
    failAt = 5;
    const QStringList messages = print(u"KomisijskiAUT"_s, 1);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1], u"Došlo je do greške prilikom slanja komisijskog zapisnika\nNijedno grlo nije poslato u GOO, "
                           "pa zapisnik nema kod i ne može se overiti. Proverite vezu sa serverom GOO i odštampajte "
                           "zapisnik ponovo sa slanjem.\nthe fifth row refused # 90"_s);
    // Empty, not four rows: the send is all or nothing.
    EXPECT_TRUE(central().isEmpty());
    // The last digit of the code is left off, so a code taken a few seconds earlier or later would
    // be noticed too.
    EXPECT_FALSE(printedText.contains(u"2025-10-05-14300"_s));
}

// A record whose rows fail with the server's raw words (a line of DETAIL
// and one of HINT after the error) is told with what to do before them, and
// nothing is printed or sent.
TEST_P(GovedaCommissionPrintTest, RowsFailingWithTheServersRawWordsAreToldWithWhatToDo)
{
    // The preparation below is PostgreSQL's own: a plpgsql function and an error with separate
    // detail and hint.
    if (!isPostgres())
        GTEST_SKIP() << "the server's raw error of several lines is PostgreSQL's";
    // The name comes as schema and table joined by a dot; both halves are needed, because a rename
    // takes the new name without a schema.
    const QString table = session->access<goveda::SMOTRAS>().sqlName();
    const QString schema = table.section(u'.', 0, 0);
    // Closed before the name passes from the table to a view, so that the print does not go on
    // with the table opened in SetUp.
    session->access<goveda::SMOTRAS>().close();
    exec(u"ALTER TABLE %1 RENAME TO smotras_kept"_s.arg(table));
    // Not declared stable or immutable, the function counts as volatile, so PostgreSQL calls it
    // while reading rows and not ahead of time while planning.
    exec(u"CREATE FUNCTION %1.hb_refused() RETURNS boolean AS $body$ BEGIN RAISE EXCEPTION 'the rows are refused' "
         u"USING DETAIL = 'the table is kept apart', HINT = 'Read it again later.'; END $body$ LANGUAGE plpgsql"_s.arg(schema));
    // The view takes over the table's name and columns. Creating it raises nothing; the error
    // comes when the print fetches a row and the condition calls the function.
    exec(u"CREATE VIEW %1 AS SELECT * FROM %2.smotras_kept WHERE %2.hb_refused()"_s.arg(table, schema));
    const QStringList messages = print(u"KomisijskiAUT"_s, 1);
    // The table is put back before anything is checked, so a failed ASSERT cannot leave the schema
    // with the view in its place.
    exec(u"DROP VIEW %1"_s.arg(table));
    exec(u"ALTER TABLE %1.smotras_kept RENAME TO %2"_s.arg(schema, table.section(u'.', 1)));
    // The message is found by its opening words, which leaves its position in the list open.
    QString told;
    for (const QString &m : messages)
        if (m.startsWith(u"Ispis nije uspeo"_s))
            told = m;
    ASSERT_FALSE(told.isEmpty()) << messages.join(u" / "_s).toStdString();
    EXPECT_TRUE(told.startsWith(u"Ispis nije uspeo: zapisnik nije prikazan, odštampan ni upisan u datoteku. "
                                u"Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s))
        << told.toStdString();
    // Both the error itself and the server's hint must survive, after the advice in plain words.
    EXPECT_TRUE(told.contains(u"the rows are refused"_s) && told.contains(u"Read it again later."_s)) << told.toStdString();
    EXPECT_TRUE(printedText.isEmpty());
    EXPECT_TRUE(central().isEmpty());
}

// Two ways to the same outcome. First the user agrees to send but the output is cancelled, then
// the output goes through but sending is declined. In both cases the message must say that the
// record has no code.
TEST_P(GovedaCommissionPrintTest, CancelledOutputOrNoSendLeavesNoRow)
{
    cancelOutput = true;
    // value(1) gives an empty string when there is no second message, so the comparison fails
    // cleanly instead of reading past the list.
    EXPECT_EQ(print(u"KomisijskiAUT"_s, 1).value(1),
              u"Ovaj komisijski zapisnik nije poslat u GOO nema kod i ne moze se overiti!"_s);
    cancelOutput = false;
    EXPECT_EQ(print(u"KomisijskiAUT"_s, 2).value(1),
              u"Ovaj komisijski zapisnik nije poslat u GOO nema kod i ne moze se overiti!"_s);
    // Checked after both runs, so neither may have left a row.
    EXPECT_TRUE(central().isEmpty());
    // The text is that of the second run: declining to send does not stop the print.
    EXPECT_TRUE(printedText.contains(u"Vlasnik 0001"_s));
}

// The show's orders of one regional organisation, boxed with lines between
// the columns, with the owners' count, the animals' sum and the page footer.
TEST_P(GovedaCommissionPrintTest, ShowOrdersOfOneOrganisationWithTheirTotals)
{
    // Owners 0001 and 0002 belong to organisation 1 through place P1, so its sum is 4 + 1 = 5.
    // Owner 0009 comes under organisation 2; its 7 animals would raise the sum to 12 if they were
    // let in.
    for (const auto &[owner, animals] : {std::pair{u"0001"_s, 4}, {u"0002"_s, 1}, {u"0009"_s, 7}})
        ASSERT_TRUE(datatest::insertRow<goveda::SMOTRAN>(*session, [&](goveda::SMOTRAN &n) {
            n.GODINA = 2025;
            n.SH_VLASNIKA = owner;
            n.DATUM = kShowDay;
            n.UKGRLA = animals;
        }));
    // The report takes nothing but the session, so the show and the organisation are chosen by
    // what stands in these records.
    session->record<goveda::SMOTRAO>().GODINA = 2025;
    session->record<goveda::SMOTRAO>().OZNAKA = 0;
    session->record<goveda::Sluzbe>().SH_SLUZBE = 1;
    session->record<goveda::Sluzbe>().NAZIV1 = u"ROO 1"_s;
    report::testing::CheckedPages text;
    ASSERT_EQ(goveda::showOrdersReport(*session)->runTo(text), report::ReportOutcome::Completed);
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/showorders.txt"));
}

// The fattening animals of an organisation print as one group of the breed
// over all owners, the suckler cows of a holding as the owner's group: each
// in its own columns, heading and closing band, the visit day of the owner's
// order and the holding in the last column, nothing overlapping.
TEST_P(GovedaCommissionPrintTest, FatteningAndSucklerRecordsPrintTheirOwnLayouts)
{
    // Only owner 0001 gets an order, and with it a visit day to print.
    ASSERT_TRUE(datatest::insertRow<goveda::SMOTRAN>(*session, [](goveda::SMOTRAN &n) {
        n.GODINA = 2025;
        n.SH_VLASNIKA = u"0001"_s;
        n.DATUM = kShowDay;
    }));
    exec(u"UPDATE {SMOTRAS} SET HID = 'RS0001', HIDADRESA = 'Put 1', HIDMESTO = 'Selo', NAPOMENA = 'bez primedbe' "
         "WHERE SH_VLASNIKA = '0001'"_s);
    // An empty owner prints the organisation across owners; 0001 narrows the record to one
    // holding.
    const struct { const char *kind, *list, *owner, *golden; } cases[] = {
        {"Tovne", "KomisijskiTov", "", "/fatteningrecord.txt"},
        {"Dojilje", "KomisijskiDoj_VL", "0001", "/sucklerrecord.txt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        // All lines change kind together, so the same animals serve both layouts and differences
        // in the text come from the layout.
        exec(u"UPDATE {SMOTRAS} SET VRSTA = :k"_s, {{u"k"_s, QString::fromLatin1(c.kind)}});
        selection.owner = QString::fromLatin1(c.owner);
        // Answer 2 declines the send, since only the printed page matters here.
        print(QString::fromLatin1(c.list), 2);
        EXPECT_TRUE(printedFaults.isEmpty()) << printedFaults.join(u'\n').toStdString();
        report::testing::expectMatchesGolden(printedText, QStringLiteral(HERDBOOK_TEST_DATA) + QString::fromLatin1(c.golden));
    }
}

// A holding with its identifier alone and an owner without a place: the
// owner's and the holding's lines hold what is there, no lone comma, on each layout.
TEST_P(GovedaCommissionPrintTest, AHoldingWithoutAddressOrPlacePrintsNoLoneComma)
{
    ASSERT_TRUE(datatest::insertRow<goveda::SMOTRAN>(*session, [](goveda::SMOTRAN &n) {
        n.GODINA = 2025;
        n.SH_VLASNIKA = u"0001"_s;
        n.DATUM = kShowDay;
    }));
    // Address and place are emptied but the identifier stays, which is the case where joining the
    // parts blindly would leave separators behind.
    exec(u"UPDATE {SMOTRAS} SET HID = 'RS0001', HIDADRESA = '', HIDMESTO = '' WHERE SH_VLASNIKA = '0001'"_s);
    // Without a place the owner's line loses its place part too, so both lines are put to the
    // test.
    exec(u"UPDATE {VLASNICI} SET SH_MESTA = '' WHERE SH_VLASNIKA = '0001'"_s);
    const struct { const char *kind, *list; } cases[] = {
        {"Tovne", "KomisijskiTov"}, {"Dojilje", "KomisijskiDoj_VL"}, {"Autohtone", "KomisijskiAUT"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        exec(u"UPDATE {SMOTRAS} SET VRSTA = :k"_s, {{u"k"_s, QString::fromLatin1(c.kind)}});
        // The same owner is chosen for each of the three layouts, as the holding and the missing
        // place were set up for 0001 alone.
        selection.owner = u"0001"_s;
        print(QString::fromLatin1(c.list), 2);
        // The text is cut at line ends and column bars and then trimmed, so a separator at the
        // start of a cell really is at the start of the string.
        QStringList cells;
        for (const QString &line : printedText.split(u'\n'))
            for (const QString &cell : line.split(u'|'))
                cells << cell.trimmed();
        // An exact match of the whole cell: "RS0001," with a comma left at the end would not
        // count.
        EXPECT_TRUE(cells.contains(u"RS0001"_s)) << printedText.toStdString();
        EXPECT_TRUE(cells.contains(u"Vlasnik 0001"_s)) << printedText.toStdString();
        // Looks for a separator at the start and for two in a row, which are what an empty first
        // or middle part would leave.
        for (const QString &cell : cells)
            EXPECT_FALSE(cell.startsWith(u',') || cell.startsWith(u';') || cell.contains(u", ,"_s)
                         || cell.contains(u"; ,"_s))
                << cell.toStdString();
    }
}

// Every page of every commission-record document: the page header from 6 mm, the rows from
// 54 mm, seven to a full page, nothing of the body under 188 mm, the page footer's texts 1 mm
// into the footer at 188 mm, no text across a column's rule (the four scores each in its own
// sub-column). Twelve animals of owner 0001 and one of 0002: seven on the first page.
TEST_P(GovedaCommissionPrintTest, EveryPageOfACommissionRecordHoldsItsBandsInTheirPlaces)
{
    // Adds X05 to X12, padded to two digits so that each has three characters. With A1 to A4 the
    // owner has twelve animals, five more than fit on the first page.
    for (int n = 5; n <= 12; ++n)
        line(u"X%1"_s.arg(n, 2, 10, QLatin1Char('0')), u"0001"_s, n, 900);
    // The short identifier is filled so that each row shows a text the loop below can recognise,
    // and the scores so that their four narrow columns are not empty.
    exec(u"UPDATE {SMOTRAS} SET ID4 = IDG, OKVIR = 8.5, MUSKULOZ = 7.5, FORMA = 8, VIME = 9.5"_s);
    // The working record takes no selection and finds its order through this session record.
    goveda::SMOTRAN &order = session->record<goveda::SMOTRAN>();
    order.GODINA = 2025;
    order.OZNAKA = 0;
    order.SH_VLASNIKA = u"0001"_s;
    // A null list stands for the working record, which is made by a different function from the
    // three commission layouts.
    const struct { const char *kind, *list; } cases[] = {
        {"Autohtone", "KomisijskiAUT"}, {"Tovne", "KomisijskiTov"}, {"Dojilje", "KomisijskiDoj"}, {"Autohtone", nullptr}};
    for (const auto &c : cases) {
        const QString name = c.list ? QString::fromLatin1(c.list) : u"IspisRadnogKZ"_s;
        SCOPED_TRACE(name.toStdString());
        exec(u"UPDATE {SMOTRAS} SET VRSTA = :k"_s, {{u"k"_s, QString::fromLatin1(c.kind)}});
        auto report = c.list ? goveda::commissionPass(*session, variantOf(name), selection, QString(), u"2025-10-05-143005"_s, nullptr)
                             : goveda::workingRecord(*session, u"PO ID4"_s, QString());
        // Its progress window and, where the preview and the print job are named after it, its title.
        EXPECT_EQ(report->controller().progressTitle(), u"Report GRLA"_s);
        if (!c.list)
            EXPECT_EQ(report->definition().title, u"GRLA Report"_s);
        report::PageCollector out;
        ASSERT_EQ(report->runTo(out), report::ReportOutcome::Completed);
        // Even the working record, limited to owner 0001, has twelve rows at seven to a page and
        // so needs a second one.
        ASSERT_GE(out.pages.size(), 2);
        for (const report::Page &page : std::as_const(out.pages)) {
            SCOPED_TRACE(page.index);
            EXPECT_EQ(report::layoutFaults(page), QStringList());
            EXPECT_EQ(report::testing::textsAcrossUprightRules(page), QStringList());
            // Start values beyond the limits on the far side, so that the first item measured
            // replaces them.
            double top = 1000, bodyEnd = 0;
            QList<double> rows, footer;
            for (const report::PlacedItem &p : page.items) {
                // A line keeps its position in its end points and not in its rectangle, and it may
                // be drawn in either direction, so the smaller of the two counts.
                top = std::min(top, p.kind == report::PlacedItem::Kind::Line ? std::min(p.line.y1(), p.line.y2()) : p.rect.y());
                // Texts from 188 mm down belong to the footer. They are collected and skipped,
                // since they would otherwise count as body running too low.
                if (p.kind == report::PlacedItem::Kind::Text && p.rect.y() >= 188) {
                    if (!p.text.trimmed().isEmpty())
                        footer << p.rect.y();
                    continue;
                }
                const QString text = p.text.trimmed();
                // Counts rows by their identifiers: short texts that begin with X or are one of
                // the five known names. The length limit keeps longer texts that happen to begin
                // with X from being taken for a row.
                if (p.kind == report::PlacedItem::Kind::Text && text.size() <= 3
                    && (text.startsWith(u"X"_s) || QStringList{u"A1"_s, u"A2"_s, u"A3"_s, u"A4"_s, u"B1"_s}.contains(text)))
                    rows << p.rect.y();
                // For the lower edge the drawn extent counts and not the box, which may reach
                // further down than its text. Where there is no such extent, the bottom of the box
                // is used.
                const QRectF ink = report::inkOf(p);
                bodyEnd = std::max(bodyEnd, p.kind == report::PlacedItem::Kind::Line ? std::max(p.line.y1(), p.line.y2())
                                            : ink.isNull()                            ? p.rect.bottom()
                                                                                      : ink.bottom());
            }
            EXPECT_GE(top, 6.0);
            EXPECT_LE(bodyEnd, 188.0);
            ASSERT_FALSE(footer.isEmpty());
            // 188 mm for the footer's start and 1 mm inside it.
            for (double y : std::as_const(footer))
                EXPECT_EQ(y, 189);
            // Only the first page is sure to be full; later ones hold what is left over.
            if (page.index == 1) {
                ASSERT_EQ(rows.size(), 7);
                EXPECT_GE(rows.first(), 54.0);
                // The first identifier has to stand within the first 18 mm of the body, so the
                // rows cannot begin one row too low.
                EXPECT_LT(rows.first(), 54.0 + 18);
            }
        }
    }
}

// The record of one holding must find its organisation through the owner: 0009 lives at place P2,
// which belongs to organisation 2. The Sluzbe record is given the other name beforehand to show
// that it is not simply printed as found.
TEST_P(GovedaCommissionPrintTest, HoldingRecordTakesTheOrganisationOfTheOwnersPlace)
{
    exec(u"UPDATE {SMOTRAS} SET VRSTA = 'Dojilje', HID = 'H9', HIDADRESA = 'Put 9' WHERE IDG = 'C1'"_s);
    session->record<goveda::Sluzbe>().NAZIV1 = u"ROO 1"_s;   // whatever the thread holds
    selection.owner = u"0009"_s;
    print(u"KomisijskiDoj_VL"_s, 1);
    // M2 proves the organisation for the sent row as well, and the two empty columns show that the
    // holding's identifier and address are left out of it.
    EXPECT_EQ(rows(u"SELECT IDG, IDROO, HID, HIDADRESA FROM {EIKZKRAVE_KOD}"_s), QStringList{u"C1|M2||"_s});
    EXPECT_TRUE(printedText.contains(u"ROO 2"_s));
    EXPECT_FALSE(printedText.contains(u"ROO 1"_s));
    EXPECT_TRUE(printedText.contains(u"H9, Put 9"_s)) << "the holding is printed, though not sent";
}

} // namespace

namespace {

// Cases on both sides of the step: 395 days leave 30 after the year, which is no month yet, while
// 400 leave 35, which is one. Without a year the same holds for 30 and 31 days.
TEST(GovedaWorkingRecord, AgeIsYearsAndTheRestInMonthsOf31Days)
{
    const struct { int days, years, months; } cases[] = {{400, 1, 1}, {395, 1, 0}, {30, 0, 0}, {31, 0, 1}, {730, 2, 0}};
    for (const auto &c : cases) {
        const goveda::YearsAndMonths age = goveda::ageAtVisit(kShowDay - c.days, kShowDay);
        EXPECT_EQ(age.years, c.years) << c.days;
        EXPECT_EQ(age.months, c.months) << c.days;
    }
}

TEST_P(GovedaCommissionPrintTest, WorkingRecordListsTheOrdersAnimalsByBreedAndShortIdentifier)
{
    // Gives the lines a short identifier to sort by; line() leaves that column unset.
    exec(u"UPDATE {SMOTRAS} SET ID4 = IDG"_s);
    goveda::SMOTRAN &order = session->record<goveda::SMOTRAN>();
    order.GODINA = 2025;
    order.OZNAKA = 0;
    order.SH_VLASNIKA = u"0001"_s;
    // One renderer for each run, so the text of the first print is not mixed with that of the
    // narrowed one.
    report::TextRenderer text;
    const std::unique_ptr<report::ViewReport> print = goveda::workingRecord(*session, u"PO ID4"_s, QString());
    // A PDF of the sheet is named for what it is, not for its procedure.
    const std::optional<report::PdfDocumentInfo> info = print->controller().documentInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->title, u"Zapisnik"_s);
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed);
    const QString printed = text.text();
    EXPECT_LT(printed.indexOf(u"A1"_s), printed.indexOf(u"A3"_s));
    // B1 is in the same show and organisation but belongs to another owner, and the order is that
    // of owner 0001.
    EXPECT_FALSE(printed.contains(u"B1"_s));
    EXPECT_TRUE(printed.contains(u"DAM2"_s));   // "EXP": the second dam identifier
    EXPECT_TRUE(printed.contains(u"SMOTRA - RADNA VERZIJA"_s));
    report::testing::expectMatchesGolden(printed, QStringLiteral(HERDBOOK_TEST_DATA "/workingrecord.txt"));
    report::TextRenderer narrowed;
    // The second run sorts differently and adds a condition on the show lines. A4 is the only line
    // of this order with the heifer flag, so it must be there and A1 must not.
    ASSERT_EQ(goveda::workingRecord(*session, u"PO DATUMU RODJENJA"_s, u"SS:JUNICA = 1"_s)->runTo(narrowed),
              report::ReportOutcome::Completed);
    EXPECT_TRUE(narrowed.text().contains(u"A4"_s));
    EXPECT_FALSE(narrowed.text().contains(u"A1"_s));
}

} // namespace

namespace {

// Each line but one fails a single test. Besides the three named below, B1 has serial number 1 and
// B2 has 0, both under the range, and C1 belongs to the other organisation.
TEST_P(GovedaCommissionPrintTest, RecordSheetsOfTheKindFromOneSerialNumberToAnother)
{
    exec(u"UPDATE {SMOTRAS} SET VRSTA = 'Tovne' WHERE IDG = 'A3'"_s);
    const std::unique_ptr<common::PdfRunWindow> window = goveda::showSheetWindow(variantOf(u"KomisijskiAUT"_s).scope);
    // Both bounds are typed in before writeSheets() starts the window, since they are what limits
    // the run.
    window->fromField()->setText(u"2"_s);
    window->toField()->setText(u"4"_s);
    // A3 is of another kind, A4 a heifer left out by the query, A1 before the range.
    EXPECT_EQ(writeSheets(*window, u"SS:JUNICA = 0"_s), QStringList{u"A2/Vlasnik 0001"_s});
}

// The range opens from 1 to 99999, a serial number above 9999 within it, and
// takes whole numbers only: a bound that does not read is refused at OK
// naming it, its text kept as typed, and no sheet is written.
TEST_P(GovedaCommissionPrintTest, RecordSheetsRangeOpensUpTo99999AndTakesWholeNumbersOnly)
{
    // Needs five digits, so the sheet of A2 appears only if the opening range really reaches
    // beyond 9999.
    exec(u"UPDATE {SMOTRAS} SET REDBR = 12000 WHERE IDG = 'A2'"_s);
    const std::unique_ptr<common::PdfRunWindow> window = goveda::showSheetWindow(variantOf(u"KomisijskiAUT"_s).scope);
    EXPECT_EQ(window->fromField()->text(), u"1"_s);
    EXPECT_EQ(window->toField()->text(), u"99999"_s);
    // The order is by serial number across owners and not owner by owner: A1 and B1 share number
    // 1, then come 3, 4 and 12000. B2 with number 0 lies under the lower bound of 1.
    EXPECT_EQ(writeSheets(*window, QString()),
              (QStringList{u"A1/Vlasnik 0001"_s, u"B1/Vlasnik 0002"_s, u"A3/Vlasnik 0001"_s, u"A4/Vlasnik 0001"_s,
                           u"A2/Vlasnik 0001"_s}));
    // One bad bound in each case: a letter in the first field, a minus sign in the second and a
    // space within the number. The message has to name the field concerned.
    const struct Case {
        const char *from, *to, *told;
    } cases[] = {{"1x2-3", "9", "Od rednog broja: „1x2-3“ nije ispravan broj: znak „x“ polje ne prima."},
                 {"1", "-5", "do rednog broja: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
                 {"1", "9 9", "do rednog broja: „9 9“ nije ispravan broj: unutar broja ne sme da stoji razmak."}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.told);
        // Cleared first, because typed keys are added to the text already there.
        window->fromField()->clear();
        // Typed key by key and not set as a text, so the characters take the same way through the
        // field as those of a user.
        QTest::keyClicks(window->fromField(), QString::fromUtf8(c.from));
        window->toField()->clear();
        QTest::keyClicks(window->toField(), QString::fromUtf8(c.to));
        // Counts in a variable of this round. The new work set below also replaces the one from
        // writeSheets(), whose list no longer exists.
        int written = 0;
        window->setWork(goveda::showSheetRunWork(*window, *session, variantOf(u"KomisijskiAUT"_s), selection, QString(),
                                                 [&](common::StopRequest &, QString *, QString *) {
                                                     ++written;
                                                     return true;
                                                 }));
        ui::MessageRecorder messages;
        // The refusal comes before the work is called, so the count must stay at 0.
        EXPECT_FALSE(window->start());
        EXPECT_EQ(written, 0);
        // What was typed stays in both fields, so the user can correct it instead of typing it
        // again.
        EXPECT_EQ(window->fromField()->text(), QString::fromUtf8(c.from));
        EXPECT_EQ(window->toField()->text(), QString::fromUtf8(c.to));
        ASSERT_EQ(messages.messages().size(), 1);
        EXPECT_EQ(messages.messages().front().text, QString::fromUtf8(c.told));
    }
}

// A sheet cancelled asks "Zaustavi kreiranje PDFa?" as a warning, "Da" the
// default; "Da" writes no further sheet.
TEST_P(GovedaCommissionPrintTest, RecordSheetsAskWhetherToStopAsAWarning)
{
    const std::unique_ptr<common::PdfRunWindow> window = goveda::showSheetWindow(variantOf(u"KomisijskiAUT"_s).scope);
    int written = 0;
    window->setWork(goveda::showSheetRunWork(*window, *session, variantOf(u"KomisijskiAUT"_s), selection, QString(),
                                             [&](common::StopRequest &stop, QString *, QString *) {
                                                 ++written;
                                                 // Raises the stop from within the first sheet, as a
                                                 // cancelled sheet would, and still reports that
                                                 // sheet as done.
                                                 stop.raise();
                                                 return true;
                                             }));
    // Answers the question with button 1, "Da", so the run is to end there.
    ui::MessageRecorder messages(1);
    // A run stopped on request still counts as started and finished, unlike one refused for a bad
    // range.
    EXPECT_TRUE(window->start());
    // Five lines qualify in this selection, so a single sheet shows that the other four were not
    // begun.
    EXPECT_EQ(written, 1);
    QStringList asked;
    // Other messages of the run are passed over. Caption, icon, buttons and default are joined
    // into one string, so the comparison also shows that the question was asked exactly once.
    for (const ui::MessageRequest &m : messages.messages())
        if (m.text == u"Zaustavi kreiranje PDFa?"_s)
            asked << u"%1|%2|%3|%4"_s.arg(m.caption).arg(int(m.icon)).arg(m.buttons.join(u'/')).arg(m.defaultButton);
    EXPECT_EQ(asked, QStringList{u"PREKINI ISPIS|%1|Da/Ne|1"_s.arg(int(ui::MessageIcon::Exclamation))});
}

} // namespace
