// Goveda's finance windows on each engine: the services catalogue, new
// invoices numbered (a taken number refused), a line priced from its service
// with the invoice's totals following, the posting button, and the balances
// list with its debtors, its letters (one a row, then every row under the
// query) and its print, and the finance forms' changes found stored after a
// lost server answer; what it shares with the other cattle program's tests
// is written once (families/cattle/tests/finance/cattlefinancecases.h).

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/finance/balances.h"
#include "goveda/finance/govedafinance.h"
#include "goveda/finance/govedafinanceprocedures.h"
#include "goveda_dict/tables/FNalog.h"
#include "goveda_dict/tables/FPromene.h"
#include "goveda_dict/tables/Fakture.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/NUPLAT.h"
#include "goveda_dict/tables/PISMA.h"
#include "goveda_dict/tables/STUPLAT.h"
#include "goveda_dict/tables/StavkeF.h"
#include "goveda_dict/tables/Usluge.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/tests/finance/cattlefinancecases.h"

#include "common/finance/accounts.h"
#include "common/finance/invoiceprint.h"
#include "common/finance/ledgercardrequest.h"
#include "common/finance/slipprint.h"
#include "common/finance/slips.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/lostanswer.h"
#include "platform/report/page.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtGui/QFontMetricsF>
#include <QtGui/QShortcut>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace goveda;
using ui::RequestCode;
using ui::ResponseCode;

// Compile-time answers the shared cattle cases ask for: which records, windows and engine fixture
// this program uses. FinanceCases takes it as its template argument, so the aliases are looked up
// by exactly these names, and a missing or renamed one shows up as a compile error in the shared
// header.
struct FinanceTraits
{
    using Engine = govedatest::EngineTest;
    using Fakture = goveda::Fakture;
    using StavkeF = goveda::StavkeF;
    using FPromene = goveda::FPromene;
    using VLASNICI = goveda::VLASNICI;
    using InvoiceForm = ui::FormWindow;
    using LineForm = ui::FormWindow;
    using BalancesList = goveda::BalancesList;

    // Inline, so the string can be defined inside the class in this one place without a separate
    // definition.
    static inline const QString name = QStringLiteral("Goveda");
    // Hands the registry to the program's own registration, through which the shared cases reach
    // procedures such as "UpdateFakture" by name.
    static void registerFinance(ui::ProcedureRegistry &registry) { goveda::registerFinanceProcedures(registry); }
};

// Adds this program's seed rows to the shared cases. The tests below rely on these exact rows: one
// place, two owners in it and one service, A1.
class GovedaFinanceWindowsTest : public cattlefinancetest::FinanceCases<FinanceTraits>
{
protected:
    // Runs before each test on each engine. The shared set-up comes first because the session used
    // below belongs to it.
    void SetUp() override
    {
        FinanceCases::SetUp();
        // A skip or a fatal failure in the base SetUp returns from that function alone, so it has
        // to be asked about here. Without this check the seeding would go on with a session that
        // may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Opened ahead of the raw INSERTs below. GRLA, NUPLAT and STUPLAT are not in this list;
        // the tests that use them open them themselves.
        for (const data::TableDef *t : {&Fakture::def(), &StavkeF::def(), &FPromene::def(), &FNalog::def(), &Usluge::def(),
                                        &VLASNICI::def(), &MESTA::def(), &PISMA::def()})
            ASSERT_TRUE(session->access(*t).open().ok());
        // The place both owners below refer to by its code, 21000.
        exec(u"INSERT INTO {MESTA} (SH_MESTA, NAZIV) VALUES ('21000', 'Novi Sad')"_s);
        exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA) VALUES ('0001', 'Petrović Petar', '21000'), "
             u"('0002', 'Jovanović Jovan', '21000')"_s);
        // The price 120 includes the 20 % tax: 120 / 1.20 = 100 net and 20 tax a piece. The
        // amounts expected of invoice lines further down follow from this.
        exec(u"INSERT INTO {Usluge} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('A1', 'Kontrola', 'kom', 120, 20)"_s);
    }
};

TEST_P(GovedaFinanceWindowsTest, ServicesListAndForm)
{
    // The checks on the list sit inside a callback, so they would pass unseen if the window did
    // not open. The flag, tested after the run, closes that gap; the other list tests use the same
    // pattern.
    bool opened = false;
    run<ui::ListWindow>(u"BrowseUsluge"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        // Service A1 from SetUp is the one row at this point.
        EXPECT_EQ(w.list()->rowCount(), 1);
    });
    EXPECT_TRUE(opened);
    bool saved = false;
    run<ui::FormWindow>(u"UpdateUsluge"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
        f.field(Usluge::Field::ARTIKAL)->setEditValue(u"B2"_s);
        f.field(Usluge::Field::NAZIV)->setEditValue(u"Savet"_s);
        f.field(Usluge::Field::CENA)->setEditValue(55);
        f.field(Usluge::Field::STOPA)->setEditValue(10);
        saved = f.pressOk();
    });
    EXPECT_TRUE(saved);
    // rows() gives one string a record with its columns joined by '|'. Sorting by ARTIKAL puts the
    // seeded A1 before the new B2 and keeps the comparison independent of the engine's own row
    // order.
    EXPECT_EQ(rows(u"SELECT ARTIKAL, NAZIV, CENA, STOPA FROM {Usluge} ORDER BY ARTIKAL"_s),
              (QStringList{u"A1|Kontrola|120|20"_s, u"B2|Savet|55|10"_s}));
}

TEST_P(GovedaFinanceWindowsTest, ADueDateBeforeTheDateIsRefused)
{
    // The steps and checks live in FinanceCases. The TEST_P here is what ties them to this
    // program's traits and runs them on each engine; the other one-line tests work the same way.
    aDueDateBeforeTheDateIsRefused();
}

TEST_P(GovedaFinanceWindowsTest, OkKeepsWhatWasTypedOnTheInvoice)
{
    okKeepsWhatWasTypedOnTheInvoice();
}

TEST_P(GovedaFinanceWindowsTest, ALineIsPricedOnlyWhenItsServiceIsLeftOrPicked)
{
    aLineIsPricedOnlyWhenItsServiceIsLeftOrPicked();
}

TEST_P(GovedaFinanceWindowsTest, ACardLineOfAnUnknownOwnerIsRefusedNamingTheCode)
{
    aCardLineOfAnUnknownOwnerIsRefusedNamingTheCode();
}

TEST_P(GovedaFinanceWindowsTest, ACardLineFindsItsOwnerWhateverTheCaseOfTheCode)
{
    aCardLineFindsItsOwnerWhateverTheCaseOfTheCode();
}

TEST_P(GovedaFinanceWindowsTest, NewInvoicesAreNumberedAndATakenNumberRefused)
{
    newInvoicesAreNumberedAndATakenNumberRefused();
}

// An invoice without a date is refused and not stored.
TEST_P(GovedaFinanceWindowsTest, AnInvoiceWithoutADateIsRefused)
{
    // The new invoice takes its owner from the caller's current record, so the date is what is
    // left missing.
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    // Starts as true so that the EXPECT_FALSE below proves OK was pressed and refused; a form that
    // did not open would leave it true and fail the test.
    bool saved = true;
    run<ui::FormWindow>(u"UpdateFakture"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
        f.field(Fakture::Field::OPIS)->setEditValue(u"Kontrola"_s);
        saved = f.pressOk();
    });
    EXPECT_FALSE(saved);
    // Fatal, because the next line takes first() of the list, which must not be empty.
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts().first().contains(u"Datum"_s)) << messageTexts().first().toStdString();
    // Counted in the database itself, so a form that reported a refusal and still stored the row
    // would be caught.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Fakture}"_s), QStringList{u"0"_s});
}

TEST_P(GovedaFinanceWindowsTest, ALineIsPricedFromItsServiceAndThePostingFollowsTheButton)
{
    // Leaves behind the invoice the posting step below works on, so the two must stay in this
    // order.
    aLineIsPricedFromItsServiceAndTotalsFollow();
    // An ASSERT inside the helper ends the helper and not this test. Going on without its invoice
    // would only add misleading failures.
    if (HasFatalFailure())
        return;
    // The owner's invoices: the posting button posts the total and takes it back.
    postingButtonTogglesTheOwnersInvoice(u"FAK0000001|360|FFF-FAK0000001"_s);
}

TEST_P(GovedaFinanceWindowsTest, AnInvoiceIsFoundByItsAmountsAndDate)
{
    anInvoiceIsFoundByItsAmountsAndDate();
}

TEST_P(GovedaFinanceWindowsTest, BalancesWithDebtorsLettersAndTheirQuery)
{
    const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
    // Two lines of one order, on the first day of the period. Owner 0001 ends at 200 - 50 = 150
    // owed, owner 0002 at 0 - 30 = -30, a credit, so the two stand on opposite sides of zero.
    exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) VALUES "
         u"('B1', :f, 'a', '0001', 200, 50, 0, '1'), ('B1', :f, 'b', '0002', 0, 30, 0, '2')"_s,
         {{u"f"_s, from}});
    // The doubled backslash is C++ escaping; the text stored is {\rtf1 Dugujete}.
    exec(u"INSERT INTO {PISMA} (NAZIVPISMA, TEKST) VALUES ('Opomena', '{\\rtf1 Dugujete}')"_s);
    // The period has to be set before the list opens, and it takes in the lines' day, its first.
    setPeriod(from, to);
    balancesListLettersUnderItsQuery(2);
}

TEST_P(GovedaFinanceWindowsTest, AnOrderPostsItsInvoicePaymentsAndACardTakesTypedLines)
{
    // Dates of this century: the forms' dates carry two-digit years.
    const qint32 day = core::dayNumber(2024, 3, 1);
    // Number 3 lies inside the range 1 to 6 given to the order below. The invoice is dated a day
    // after the order, which lets the check on the payment line tell the two dates apart.
    exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
         u"VALUES (3, '0001', 'usluge', :d, :d, 240, 40, 1)"_s, {{u"d"_s, day + 1}});
    bool saved = false;
    run<ui::FormWindow>(u"UpdateFNalog"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
        f.field(FNalog::Field::NALOG)->setEditValue(u"U1"_s);
        f.field(FNalog::Field::DATUM)->setEditValue(day);
        f.field(FNalog::Field::OPIS)->setEditValue(u"Uplate"_s);
        // Posting is switched on together with the invoice range, so saving the order also writes
        // the payment lines of invoices 1 to 6. Of those, number 3 is the one that exists.
        f.field(FNalog::Field::PROKNJIZENO)->setEditValue(1);
        f.field(FNalog::Field::ODBROJA)->setEditValue(1);
        f.field(FNalog::Field::DOBROJA)->setEditValue(6);
        saved = f.pressOk();
    });
    ASSERT_TRUE(saved) << messageTexts().join(u'|').toStdString();
    // The read has no WHERE, so exactly one line may exist. It carries the invoice's day and not
    // the order's, puts the invoice's 240 on the credit side, and names the invoice by its number
    // padded to seven digits: 3 gives 0000003.
    EXPECT_EQ(rows(u"SELECT NALOG, SH_VLASNIKA, DATUM, OPIS, DUGUJE, POTRAZUJE FROM {FPromene}"_s),
              QStringList{u"U1|0001|%1|Uplata 0000003|0|240"_s.arg(day + 1)});
    // Two lines typed on the owner's card: the order "ZZ" is made once.
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    // 10.005 tests the rounding to two decimals: it must be stored as 10.01. The second pass, with
    // 20, meets an order "ZZ" that already exists and must add its line to it.
    for (const double debit : {10.005, 20.0}) {
        // Reset on each pass, or the first success would hide a second form that did not save.
        saved = false;
        run<ui::FormWindow>(u"UpdateFKartica"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
            f.field(FPromene::Field::DATUM)->setEditValue(day + 2);
            f.field(FPromene::Field::DUGUJE)->setEditValue(debit);
            saved = f.pressOk();
        });
        EXPECT_TRUE(saved) << messageTexts().join(u'|').toStdString();
    }
    // Two card lines were saved, yet "ZZ" appears once beside U1.
    EXPECT_EQ(rows(u"SELECT NALOG FROM {FNalog} ORDER BY NALOG"_s), (QStringList{u"U1"_s, u"ZZ"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, DATUM, DUGUJE FROM {FPromene} WHERE NALOG = 'ZZ' ORDER BY DUGUJE"_s),
              (QStringList{u"0001|%1|10.01"_s.arg(day + 2), u"0001|%1|20"_s.arg(day + 2)}));
    // Covers the payment on day + 1 and the two typed lines on day + 2, hence the three rows
    // expected for owner 0001.
    setPeriod(day, day + 10);
    bool opened = false;
    run<ui::ListWindow>(u"BrowseFKartica"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        EXPECT_EQ(w.list()->rowCount(), 3);
    });
    EXPECT_TRUE(opened);
    // An owner and period handed over by the owner choice hold over the caller's (once).
    windows->record<VLASNICI>().SH_VLASNIKA = u"0002"_s;
    // Cleared before each reopening; otherwise the earlier true would stand in for a window that
    // did not open.
    opened = false;
    run<ui::ListWindow>(
        u"BrowseFKartica"_s, RequestCode::None,
        [&](ui::ListWindow &w) {
            opened = true;
            // The request names owner 0001 and the single day day + 2, so the payment of day + 1
            // drops out and the two typed lines remain. Had the caller's owner 0002 been used, the
            // card would be empty, as this test gives him no lines.
            EXPECT_EQ(w.list()->rowCount(), 2);
        },
        {.value = common::LedgerCardRequest{u"0001"_s, day + 2, day + 2}});
    EXPECT_TRUE(opened);
    // A card opened later gets none of it: the caller's owner over the program's period.
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    opened = false;
    run<ui::ListWindow>(u"BrowseFKartica"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        // Back to three rows. A request still in force would give two, as above.
        EXPECT_EQ(w.list()->rowCount(), 3);
    });
    EXPECT_TRUE(opened);
}

// An order whose invoice payments the database refuses is not saved either:
// the user is told what to do, the form keeps what was typed and posts it on
// the next OK. Its lines' "OBRIŠI SVE" that the database refuses keeps every
// line and says so; once taken, it deletes them.
TEST_P(GovedaFinanceWindowsTest, AnOrderAndItsLinesThatAreRefusedSayWhatToDo)
{
    const qint32 day = core::dayNumber(2024, 3, 1);
    // Same invoice as in the test before: number 3, inside the order's range, with 240 to be
    // posted as its payment.
    exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
         u"VALUES (3, '0001', 'usluge', :d, :d, 240, 40, 1)"_s, {{u"d"_s, day + 1}});
    // Set up before the form opens, so that the order's own row could be written while its payment
    // lines cannot. That is the case in which half an order might be left behind.
    refuseStatements(u"FPromene"_s, u"INSERT"_s);
    // Each flag starts at the opposite of what is expected, so a form that did not open fails both
    // checks.
    bool first = true, second = false;
    run<ui::FormWindow>(u"UpdateFNalog"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
        f.field(FNalog::Field::NALOG)->setEditValue(u"U1"_s);
        f.field(FNalog::Field::DATUM)->setEditValue(day);
        f.field(FNalog::Field::PROKNJIZENO)->setEditValue(1);
        f.field(FNalog::Field::ODBROJA)->setEditValue(1);
        f.field(FNalog::Field::DOBROJA)->setEditValue(6);
        first = f.pressOk();
        // Read while the form is still open, between the two presses of OK: neither the order nor
        // a payment line may have stayed behind from the refused save.
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {FNalog}"_s), QStringList{u"0"_s});
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {FPromene}"_s), QStringList{u"0"_s});
        // The cause is lifted but no field is typed again, so the second OK can succeed only with
        // what the form has kept.
        allowStatements(u"FPromene"_s);
        second = f.pressOk();
    });
    EXPECT_FALSE(first);
    ASSERT_FALSE(messageTexts().isEmpty());
    // The text up to the line break is the fixed advice; whatever follows it is left open here.
    EXPECT_TRUE(messageTexts().first().startsWith(QString::fromUtf8(common::kInvoicePaymentsNotPosted) + u'\n'))
        << messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(second) << messageTexts().join(u'|').toStdString();
    // One line and not two: the refused attempt left nothing that the second one would double.
    EXPECT_EQ(rows(u"SELECT NALOG, SH_VLASNIKA, POTRAZUJE FROM {FPromene}"_s), QStringList{u"U1|0001|240"_s});

    // The list shows the lines of the caller's current order, so U1 must be set before the call.
    windows->record<FNalog>().NALOG = u"U1"_s;
    // Messages from the refused save are already in the list; counting from here separates the
    // deletion's own message from them.
    const qsizetype before = messageTexts().size();
    bool opened = false;
    run<ui::ListWindow>(u"BrowseFPromene"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        // Inside a callback an ASSERT leaves the callback, not the test. It still stops the
        // deletion steps when the list is not in the expected state.
        ASSERT_EQ(w.list()->rowCount(), 1);
        // Searched from the top-level window by object name, since the shortcut may hang on a
        // widget other than the list's own.
        auto *key = w.widget()->window()->findChild<QShortcut *>(u"deleteAllKey"_s);
        ASSERT_NE(key, nullptr);
        refuseStatements(u"FPromene"_s, u"DELETE"_s);
        // The signal is emitted directly, so the step does not depend on the window having
        // keyboard focus, which a test run cannot count on. The shortcut comes before the button
        // on both attempts.
        emit key->activated();
        w.button(u"deleteAll"_s)->click();
        // The refused deletion must leave the line on screen as well as in the table.
        EXPECT_EQ(w.list()->rowCount(), 1);
        allowStatements(u"FPromene"_s);
        emit key->activated();
        w.button(u"deleteAll"_s)->click();
        EXPECT_EQ(w.list()->rowCount(), 0);
    });
    EXPECT_TRUE(opened);
    // Exactly one new message for two attempts: the refused one speaks, the successful one is
    // silent.
    ASSERT_EQ(messageTexts().size(), before + 1) << messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(messageTexts().last().startsWith(QString::fromUtf8(common::kOrderLinesNotDeleted) + u'\n'))
        << messageTexts().last().toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {FPromene}"_s), QStringList{u"0"_s});
}

// An order whose slips the database refuses is not saved either: the user is
// told what to do, the form keeps what was typed and saves it all on the next OK.
TEST_P(GovedaFinanceWindowsTest, AnOrderWhoseSlipsAreRefusedStaysInTheForm)
{
    // These three are opened here because SetUp does not open them.
    for (const data::TableDef *t : {&GRLA::def(), &NUPLAT::def(), &STUPLAT::def()})
        ASSERT_TRUE(session->access(*t).open().ok());
    // Marks both owners as active cattle owners, but the animal inserted next belongs to 0001. The
    // one slip expected at the end shows that 0002, with no animal, gets none.
    exec(u"UPDATE {VLASNICI} SET GOVEDA = 1, NEAKTIVAN = 0"_s);
    exec(u"INSERT INTO {GRLA} (IDG, SH_VLASNIKA, JUNICA, STATUS) VALUES ('RS1', '0001', 0, 'A')"_s);
    state->setSetting(u"RACUN"_s, u"160-1234-60"_s);
    // The slips are refused and the order's own row is not, so an order left without its slips
    // would show up in the count below.
    refuseStatements(u"STUPLAT"_s, u"INSERT"_s);
    bool first = true, second = false;
    run<ui::FormWindow>(u"UpdateNUPLAT"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
        f.field(NUPLAT::Field::DATUM)->setEditValue(core::dayNumber(2024, 3, 15));
        f.field(NUPLAT::Field::PERIOD)->setEditValue(u"I kvartal 2024"_s);
        f.field(NUPLAT::Field::CENA)->setEditValue(1000);
        first = f.pressOk();
        // Checked before the second OK, while the refusal is the last thing that happened.
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {NUPLAT}"_s), QStringList{u"0"_s});
        allowStatements(u"STUPLAT"_s);
        second = f.pressOk();
    });
    EXPECT_FALSE(first);
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_TRUE(messageTexts().first().startsWith(QString::fromUtf8(common::kSlipOrderNotSaved) + u'\n'))
        << messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(second) << messageTexts().join(u'|').toStdString();
    // The order gets number 1, so the refused attempt has not used a number up.
    EXPECT_EQ(rows(u"SELECT BROJ, PERIOD FROM {NUPLAT}"_s), QStringList{u"1|I kvartal 2024"_s});
    // One animal at a price of 1000 makes a slip of 1000.
    EXPECT_EQ(rows(u"SELECT BROJ, SH_VLASNIKA, IZNOS FROM {STUPLAT}"_s), QStringList{u"1|0001|1000"_s});
}

// A change the server stored while the lost connection took its answer is
// told at once in the order's, the slip order's and the invoice line's form,
// and its notice names the row by its key, so that a list following the
// change by key finds the row. (Each row is made through its form; its change
// is stored first, as the server would have; the lost answer is then a
// connection that ends at the form's UPDATE.)
TEST_P(GovedaFinanceWindowsTest, AChangeFoundStoredAfterALostAnswerNamesItsRowInItsNotice)
{
    // Skipped before any table or row is touched.
    if (!isPostgres())
        GTEST_SKIP() << "a lost server connection is PostgreSQL's";
    for (const data::TableDef *t : {&NUPLAT::def(), &STUPLAT::def()})
        ASSERT_TRUE(session->access(*t).open().ok());
    const qint32 day = core::dayNumber(2024, 3, 1);
    // The invoice line's form needs an invoice to belong to; this makes number 1.
    ASSERT_TRUE(addInvoice(0));
    // The caller's record from which the line's form takes its invoice, owner and date. The other
    // two forms do not depend on it.
    windows->record<Fakture>().BROJ = 1;
    windows->record<Fakture>().SH_VLASNIKA = u"0001"_s;
    windows->record<Fakture>().DATUM = day;
    // One form to be put through the same steps. The texts are plain char literals turned into
    // QString where used, so they must stay within Latin-1.
    struct Case
    {
        const char *procedure;
        const data::TableDef *table;
        // The key by which the row is fetched before its change.
        int key;
        // A std::function because some of the lambdas capture the local day by reference; the
        // cases therefore must not outlive this test's body.
        std::function<void(ui::FormWindow &)> make;     // the row as first saved
        std::function<void(ui::FormWindow &)> change;   // what the change types
        const char *stored;                             // the change as the form stores it
        // The columns are listed in the order of the table's key, as the result is compared with
        // the key values of the notice.
        const char *keyRead;                            // the row's key as stored
    };
    const Case cases[] = {
        {"UpdateFNalog", &FNalog::def(), FNalog::Key::Po_Nalogu,
         [&](ui::FormWindow &f) {
             f.field(FNalog::Field::NALOG)->setEditValue(u"U1"_s);
             f.field(FNalog::Field::DATUM)->setEditValue(day);
             f.field(FNalog::Field::OPIS)->setEditValue(u"Jesen"_s);
         },
         [](ui::FormWindow &f) { f.field(FNalog::Field::OPIS)->setEditValue(u"Prolece"_s); },
         "UPDATE {FNalog} SET OPIS = 'Prolece'", "SELECT NALOG FROM {FNalog}"},
        {"UpdateNUPLAT", &NUPLAT::def(), NUPLAT::Key::PO_BROJU,
         [&](ui::FormWindow &f) {
             f.field(NUPLAT::Field::DATUM)->setEditValue(day);
             f.field(NUPLAT::Field::PERIOD)->setEditValue(u"Jesen"_s);
             f.field(NUPLAT::Field::KREIRAJ)->setEditValue(0);
         },
         [](ui::FormWindow &f) { f.field(NUPLAT::Field::PERIOD)->setEditValue(u"Prolece"_s); },
         "UPDATE {NUPLAT} SET PERIOD = 'Prolece'", "SELECT BROJ FROM {NUPLAT}"},
        {"UpdateStavkeF", &StavkeF::def(), StavkeF::Key::Po_Broju,
         [](ui::FormWindow &f) {
             f.field(StavkeF::Field::ARTIKAL)->typeText(u"A1"_s);
             f.field(StavkeF::Field::ARTIKAL)->accept();   // left as Tab leaves it: the line takes A1's prices
             // Saved with quantity 1, then changed to 2. At 100 net and 20 % tax that gives 200,
             // 40 and 240, the very amounts the stored statement below writes. The two must agree,
             // or the row found would not be the form's own change.
             f.field(StavkeF::Field::KOLICINA)->setEditValue(1);
         },
         [](ui::FormWindow &f) { f.field(StavkeF::Field::KOLICINA)->setEditValue(2); },
         "UPDATE {StavkeF} SET KOLICINA = 2, IZNOS = 200, IZNOSPDV = 40, IZNOSSAPDV = 240",
         "SELECT BROJ, RECNO FROM {StavkeF}"},
    };
    for (const Case &c : cases) {
        // Adds the procedure's name to any failure inside the loop, which otherwise would not tell
        // which of the cases failed.
        SCOPED_TRACE(c.procedure);
        bool saved = false;
        run<ui::FormWindow>(QString::fromLatin1(c.procedure), RequestCode::Insert, [&](ui::FormWindow &f) {
            c.make(f);
            saved = f.pressOk();
        });
        ASSERT_TRUE(saved) << messageTexts().join(u'|').toStdString();
        // Makes the row just inserted the current record, which the Change call below then works
        // on.
        ASSERT_TRUE(windows->access(*c.table).open());
        ASSERT_TRUE(windows->access(*c.table).fetch(c.key));
        QList<data::Change> heard;
        // Set after the insert, so that the notice of the new row is not among those heard. The
        // listener holds a reference to a list local to this pass.
        windows->setChangeListener([&](const data::Change &change) { heard << change; });
        // The expected message is taken from the shared helper, so its wording is not repeated
        // here.
        const QString told = lostanswertest::foundStored(*windows);
        QString table;
        bool reached = false;
        run<ui::FormWindow>(QString::fromLatin1(c.procedure), RequestCode::Change, [&](ui::FormWindow &f) {
            reached = true;
            c.change(f);
            // Kept outside the callback because the clean-up after the run needs the name when the
            // form is gone.
            table = f.access().sqlName();
            // Must come before the cut-off is set: this is itself an UPDATE of the same table and
            // would otherwise be the statement that loses the connection. It needs no WHERE, as
            // the table holds just the row made above.
            exec(QString::fromLatin1(c.stored));
            ASSERT_TRUE(lostanswertest::cutOffAtUpdate(*session, table));
            // Counts what was said earlier, so that the comparison below sees the messages of this
            // OK alone: one, and nothing besides.
            const qsizetype shown = messageTexts().size();
            // OK counts as successful although the form's own UPDATE got no answer, since the
            // change is found in the table.
            EXPECT_TRUE(f.pressOk());
            EXPECT_TRUE(lostanswertest::updatesAgain(*session, table));
            EXPECT_EQ(messageTexts().mid(shown), QStringList{told});
        });
        EXPECT_TRUE(reached);
        // Repeated outside the callback for the case that the ASSERT there ended it early. An
        // empty name means the form was not reached and nothing was cut off.
        if (!table.isEmpty()) {
            EXPECT_TRUE(lostanswertest::updatesAgain(*session, table));
        }
        // Detached before heard goes out of scope at the end of this pass; a later notice would
        // otherwise write to a destroyed list.
        windows->setChangeListener({});
        QStringList named;
        // Keeps the notices of this table that report a change, leaving out other tables and other
        // kinds. Key values are joined by '|' to match the form of rows(): an invoice line gives
        // its BROJ and RECNO as one string.
        for (const data::Change &change : heard)
            if (change.table == c.table && change.kind == data::Change::Changed) {
                QStringList key;
                for (const QVariant &v : change.key)
                    key << v.toString();
                named << key.join(u'|');
            }
        // The lists are compared whole, so a second notice for the same row would fail as surely
        // as a missing one or one with an empty key.
        EXPECT_EQ(named, rows(QString::fromLatin1(c.keyRead))) << "the row's change is heard by its key";
    }
}

TEST_P(GovedaFinanceWindowsTest, ASlipOrderMakesItsSlipsPrintedThreeAPage)
{
    for (const data::TableDef *t : {&GRLA::def(), &NUPLAT::def(), &STUPLAT::def()})
        ASSERT_TRUE(session->access(*t).open().ok());
    // Runs before the four further owners are added, so the contract number, such as U-0001, is
    // given to the two seeded owners alone.
    exec(u"UPDATE {VLASNICI} SET GOVEDA = 1, NEAKTIVAN = 0, BROJUGOVORA = 'U-' || SH_VLASNIKA"_s);
    // Adds owners 0100 to 0103, bringing the number to six: enough to fill two pages at three
    // slips each.
    for (int i = 0; i < 4; ++i)
        exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, GOVEDA, NEAKTIVAN) VALUES (:s, :i, '21000', 1, 0)"_s,
             {{u"s"_s, u"010%1"_s.arg(i)}, {u"i"_s, u"Vlasnik %1"_s.arg(i)}});
    const QStringList owners{u"0001"_s, u"0002"_s, u"0100"_s, u"0101"_s, u"0102"_s, u"0103"_s};
    // Each owner gets one animal with JUNICA 0 and one with JUNICA 1. The IDG values differ by
    // prefix, RS0 and RSJ0 for the first owner, so no two are equal.
    for (int i = 0; i < owners.size(); ++i) {
        exec(u"INSERT INTO {GRLA} (IDG, SH_VLASNIKA, JUNICA, STATUS) VALUES (:i, :v, 0, 'A')"_s,
             {{u"i"_s, u"RS%1"_s.arg(i)}, {u"v"_s, owners[i]}});
        exec(u"INSERT INTO {GRLA} (IDG, SH_VLASNIKA, JUNICA, STATUS) VALUES (:i, :v, 1, 'A')"_s,
             {{u"i"_s, u"RSJ%1"_s.arg(i)}, {u"v"_s, owners[i]}});
    }
    // Both settings are expected back in what is saved: the name in the slip's PRIM1, the account
    // in the order's RACUN.
    state->setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača"_s);
    state->setSetting(u"RACUN"_s, u"160-1234-60"_s);
    const qint32 day = core::dayNumber(2024, 3, 15);
    bool saved = false;
    run<ui::FormWindow>(u"UpdateNUPLAT"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
        f.field(NUPLAT::Field::DATUM)->setEditValue(day);
        f.field(NUPLAT::Field::PERIOD)->setEditValue(u"I kvartal 2024"_s);
        f.field(NUPLAT::Field::CENA)->setEditValue(1000);
        // With this on, the heifer is charged too: 2 animals at 1000 give the 2000 expected on the
        // slip. The test before leaves it alone and has one cow for 1000.
        f.field(NUPLAT::Field::IJUNICE)->setEditValue(1);
        f.field(NUPLAT::Field::SVRHA1)->setEditValue(u"Selekcija"_s);
        saved = f.pressOk();
    });
    ASSERT_TRUE(saved) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rows(u"SELECT BROJ, RACUN FROM {NUPLAT}"_s), QStringList{u"1|160-1234-60"_s});
    // Read in the slips' own numbering, which puts owner 0001 first.
    const QStringList slips = rows(u"SELECT SH_VLASNIKA, IZNOS, SVRH3, PRIM1 FROM {STUPLAT} WHERE BROJ = 1 ORDER BY RBR"_s);
    ASSERT_EQ(slips.size(), 6);
    EXPECT_EQ(slips.value(0), u"0001|2000|krava:   1 junica:   1|Savez odgajivača"_s);
    // Three slips a page, the Goveda words on each.
    report::TextRenderer text;
    // The 1 is the number of the order just saved. The same order is printed three ways below,
    // each into a fresh renderer so that page counts do not add up.
    common::SlipPrint print(*session, financeProfile(), financeOrganisation(), common::SlipPrintKind::PlainA4, 1);
    ASSERT_EQ(print.print().runTo(text), report::ReportOutcome::Completed);
    // Six slips at three a page make 2 pages.
    EXPECT_EQ(text.pageCount(), 2);
    EXPECT_EQ(text.text().count(u"krava:   1 junica:   1"_s), 6 * 2);   // the slip and its receipt
    // An invoice with its slip a page, titled by the order's date; one owner's alone.
    report::TextRenderer invoices;
    common::SlipPrint all(*session, financeProfile(), financeOrganisation(), common::SlipPrintKind::Invoices, 1);
    ASSERT_EQ(all.print().runTo(invoices), report::ReportOutcome::Completed);
    // Six owners with a slip each, so six pages.
    EXPECT_EQ(invoices.pageCount(), 6);
    report::TextRenderer one;
    // The owner's code narrows the print to one slip. The checks below look for his name and also
    // for the absence of another owner's.
    common::SlipPrint single(*session, financeProfile(), financeOrganisation(), common::SlipPrintKind::OneInvoice, 1, u"0002"_s);
    ASSERT_EQ(single.print().runTo(one), report::ReportOutcome::Completed);
    EXPECT_EQ(one.pageCount(), 1);
    EXPECT_TRUE(one.text().contains(u"PRILOG UZ FAKTURU"_s) && one.text().contains(u"OVO NIJE FISKALNI RAČUN"_s));
    EXPECT_TRUE(one.text().contains(u"Jovanović Jovan"_s));
    EXPECT_FALSE(one.text().contains(u"Petrović Petar"_s));
    // The order locked: its slips refuse their form.
    windows->record<NUPLAT>().BROJ = 1;
    // Set on the caller's record in memory; the stored order is not changed. The refusal is thus
    // drawn from the record handed in by the caller.
    windows->record<NUPLAT>().ZAKLJUCAN = 1;
    // The registry is called directly because no window should open, so there is no callback to
    // run. The call needs a name and the session that holds the order's record.
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = windows;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"UpdateSTUPLAT"_s, RequestCode::Change, caller, nullptr),
              ResponseCode::Cancelled);
    // value(0) gives an empty string when there is no message, so a silent refusal fails the
    // comparison instead of reading past the list.
    EXPECT_EQ(messageTexts().value(0), u"Nalog je zaključan, zabranjene su bilo kakve promene!"_s);
}

// Repeats the suite for each engine. Google Test pairs tests with parameters when the run starts,
// so the TEST_P bodies further down, after this line, are included as well.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaFinanceWindowsTest, HB_ENGINES);

} // namespace

namespace {

// The pages of a print as laid out.
struct PageCatcher : report::PageSink
{
    // A sink that keeps pages instead of drawing them. Each method answers true, which lets the
    // print carry on to its end.
    bool begin(const QString &, const QSizeF &) override { return true; }
    bool addPage(const report::Page &page) override
    {
        // Stored as a copy, so the pages can be examined after the print is done.
        pages.append(page);
        return true;
    }
    bool end() override { return true; }
    QList<report::Page> pages;
};

// The texts of a page that share a line and cover one another, each pair named.
QStringList overlappingTexts(const report::Page &page)
{
    // The stretch a text really covers on paper, in millimetres, which may be wider or narrower
    // than the box it was placed in.
    struct Span { double left, right, top; QString text; };
    QList<Span> spans;
    // Needs a running GUI application with a screen. Font widths come in pixels of that screen,
    // and its resolution turns them into millimetres.
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    for (const report::PlacedItem &item : page.items) {
        const QString text = item.text;
        // Lines, boxes and blank texts cover nothing that could be read, so they are left out.
        if (item.kind != report::PlacedItem::Kind::Text || text.trimmed().isEmpty())
            continue;
        // The font is rebuilt from the item's family, size and weight, as these decide the width.
        // The style hint steers Qt to a similar face where the family is not installed.
        QFont font(item.font.family);
        font.setPointSizeF(item.font.points);
        font.setBold(item.font.bold);
        font.setStyleHint(QFont::SansSerif);
        const QFontMetricsF metrics(font);
        // Pixels to millimetres at 25.4 mm an inch: 48 pixels at 96 dpi are 48 * 25.4 / 96 = 12.7
        // mm.
        const auto mm = [&](const QString &t) { return metrics.horizontalAdvance(t) * 25.4 / dpi; };
        const QString shown = text.trimmed();
        const double width = mm(shown);
        // Leading spaces shift the visible text to the right, so their width is added to the box's
        // left edge. This start holds for left-aligned items and for those without a box width.
        double left = item.rect.x() + mm(text.left(text.indexOf(shown)));
        // Alignment needs a box to align in, hence the test for a width above zero. The text is
        // measured from the right edge or the centre, so one too long for its box sticks out to
        // the left or on both sides and is found.
        if (item.rect.width() > 0 && item.align == report::Align::Right)
            left = item.rect.right() - width;
        else if (item.rect.width() > 0 && item.align == report::Align::Center)
            left = item.rect.center().x() - width / 2;
        spans.append({left, left + width, item.rect.y(), shown});
    }
    QStringList out;
    // The second index starts after the first, so a pair is compared once and no text with itself.
    for (qsizetype i = 0; i < spans.size(); ++i)
        for (qsizetype j = i + 1; j < spans.size(); ++j) {
            const Span &a = spans[i];
            const Span &b = spans[j];
            // Tops less than 1.5 mm apart count as one line. The spans must overlap by more than
            // 0.2 mm: with one text ending at 30, a neighbour starting at 29.9 passes, while one
            // starting at 29.5 is reported.
            if (std::abs(a.top - b.top) < 1.5 && a.left < b.right - 0.2 && b.left < a.right - 0.2)
                out << a.text + u" / "_s + b.text;
        }
    return out;
}

} // namespace

// The invoice's title and number, and its column heads, stand apart.
TEST_P(GovedaFinanceWindowsTest, TheInvoicesTitleAndColumnHeadsStandApart)
{
    // A longer name than in the other tests, to press harder on the space at the head of the page.
    state->setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača Šumadije"_s);
    ASSERT_TRUE(addInvoice(0));
    // Large amounts that still agree with one another, so the columns have wide figures to hold:
    // 1500 * 100 = 150000, 20 % of it 30000, together 180000.
    exec(u"INSERT INTO {StavkeF} (BROJ, RECNO, SH_VLASNIKA, DATUM, ARTIKAL, KOLICINA, CENA, STOPA, CENAPDV, IZNOS, "
         "IZNOSPDV, IZNOSSAPDV) VALUES (1, 'r1', '0001', 45000, 'A1', 1500, 100, 20, 120, 150000, 30000, 180000)"_s);
    for (const qint32 day : {45000, core::dayNumber(2024, 3, 13)}) {   // "FAKTURA", then "PRILOG UZ FAKTURU"
        // Changes the stored date before the print object is made, so each pass lays out the same
        // invoice under the other title.
        exec(u"UPDATE {Fakture} SET DATUM = :d"_s, {{u"d"_s, day}});
        PageCatcher pages;
        common::InvoicePrint print(*windows, goveda::financeProfile(), goveda::financeOrganisation(), 1);
        ASSERT_EQ(print.print().runTo(pages), report::ReportOutcome::Completed);
        // Fatal, since first() below needs a page; it also fixes that one line fits on a single
        // page.
        ASSERT_EQ(pages.pages.size(), 1);
        EXPECT_TRUE(overlappingTexts(pages.pages.first()).isEmpty())
            << overlappingTexts(pages.pages.first()).join(u'\n').toStdString();
    }
}

// The line list's sums stand under their columns, each within its column's
// edges, and no work name of them is shown.
TEST_P(GovedaFinanceWindowsTest, TheLineListsSumsStandUnderTheirColumns)
{
    ASSERT_TRUE(addInvoice(0));
    // One line of 2 at 100 gives 200, 40 and 240. The three sums are different from one another,
    // which allows each to be found by its text further down.
    exec(u"INSERT INTO {StavkeF} (BROJ, RECNO, SH_VLASNIKA, DATUM, ARTIKAL, KOLICINA, CENA, STOPA, CENAPDV, IZNOS, "
         "IZNOSPDV, IZNOSSAPDV) VALUES (1, '1', '0001', 45000, '', 2, 100, 20, 120, 200, 40, 240)"_s);
    // The list shows the lines of the caller's current invoice, so its number and owner are set
    // before the call.
    windows->record<Fakture>().BROJ = 1;
    windows->record<Fakture>().SH_VLASNIKA = u"0001"_s;
    // Filled while the window is open and judged after it has closed, when its labels can no
    // longer be asked.
    QStringList captions;
    QStringList misplaced;
    run<ui::ListWindow>(u"BrowseStavkeFBySTA:Po_Broju"_s, RequestCode::None, [&](ui::ListWindow &w) {
        QWidget *window = w.window();
        for (const QLabel *label : window->findChildren<QLabel *>())
            if (label->isVisible())
                captions << label->text();
        QTableView *grid = w.list()->table();
        const QHeaderView *header = grid->horizontalHeader();
        // Column heads paired with the sum expected beneath them, 40, 200 and 240 with two
        // decimals.
        const struct { QString column, sum; } sums[] = {
            {u"Iznos PDVa"_s, u"40.00"_s}, {u"Iznos"_s, u"200.00"_s}, {u"Iznos Sa PDV"_s, u"240.00"_s}};
        for (const auto &sum : sums) {
            int column = -1;
            // Compared for equality, because "Iznos" is also the beginning of the other two heads.
            for (int c = 0; c < header->count(); ++c)
                if (grid->model()->headerData(c, Qt::Horizontal).toString() == sum.column)
                    column = c;
            ASSERT_GE(column, 0) << sum.column.toStdString();
            // The grid scrolled to the column, as a narrow window needs: the sum follows it.
            grid->scrollTo(grid->model()->index(0, column));
            // Lets pending layout and scroll work finish, so the positions measured next are the
            // final ones.
            QApplication::processEvents();
            // The header's position already allows for scrolling. It is carried over to window
            // coordinates, as the sum's label is, so that the two can be compared.
            const int left = grid->viewport()->mapTo(window, QPoint(header->sectionViewportPosition(column), 0)).x();
            const int right = left + header->sectionSize(column);
            const QLabel *value = nullptr;
            // The label is known by its text alone, trimmed because it may be padded. Hidden ones
            // do not count, since the sum has to be seen.
            for (const QLabel *label : window->findChildren<QLabel *>())
                if (label->isVisible() && label->text().trimmed() == sum.sum)
                    value = label;
            if (!value) {
                // Noted and passed over instead of ending the loop, so one run reports the state
                // of each of the three columns.
                misplaced << sum.column + u": no "_s + sum.sum + u" (grid %1 wide)"_s.arg(grid->viewport()->width());
                continue;
            }
            const QRect at(value->mapTo(window, QPoint(0, 0)), value->size());
            // QRect::right() is the last pixel inside, while right here is the first one past the
            // column. For a column from 100 and 80 wide, right is 180: a label ending at pixel 179
            // fits, one ending at 180 does not.
            if (at.left() < left || at.right() >= right)
                misplaced << u"%1: %2..%3 under %4..%5"_s.arg(sum.column).arg(at.left()).arg(at.right()).arg(left).arg(right);
        }
    });
    EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(u'\n').toStdString();
    // The names the sums go by internally must not appear as visible captions.
    for (const char *name : {"UKPDV", "UKIZNOS", "UKUPNO"})
        EXPECT_FALSE(captions.contains(QString::fromLatin1(name))) << captions.join(u'|').toStdString();
}
