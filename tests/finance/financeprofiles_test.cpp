// The finance engine once per program on each engine, on the program's own
// tables (Krave's, Goveda's TOV_ and Rudiv's KN_ ones): invoice lines in
// decimals, numbering from two workstations, posting and taking a posting
// back, invoice payments, balances of a period, the opening balance, the
// prints; the slips with the cattle programs' words (Rudiv's horses are
// konji/finance's); and Krave's and Goveda's tables in one organisation
// database, each blind to the other's rows. The fixture's animals and owners
// stand in the table and columns each profile names.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "kravetestsupport.h"

#include "common/finance/accounts.h"
#include "common/finance/slipprint.h"
#include "common/finance/financeengine.h"
#include "common/finance/invoiceprint.h"
#include "common/finance/slips.h"
#include "common/finance/tests/slippagecheck.h"
#include "goveda/finance/govedafinance.h"
#include "goveda_dict/dictionary.h"
#include "konji/dictionary/tests/rudivenginetest.h"
#include "konji/finance/rudivfinance.h"
#include "krave/finance/kravefinance.h"
#include "krave_dict/dictionary.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using core::Decimal;
using namespace Qt::StringLiterals;

// Parses a figure from text straight into a Decimal. A literal such as 899999999.99 or 55 then
// reaches the expected values exactly as written, with no binary double in between, so the
// EXPECT_EQ checks on totals can ask for equality and need no tolerance.
Decimal amount(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text));
}

// What differs between the programs' runs: the fixture, the profile, the
// dictionary, the run-time name variable of the balances work table and the
// key column of the animals the profile counts.
struct KraveSide
{
    using Base = kravetest::EngineTest;
    static const common::FinanceProfile &profile() { return krave::financeProfile(); }
    static const data::Dictionary &dictionary() { return krave::dictionary(); }
    // The balances work table gets its name at run time. A test passes this variable to
    // session->setName before it opens "FStanja", and queries then reach the table under
    // {FStanja}.
    static constexpr data::NameVar balancesName = krave::names::FstanjaName;
    static constexpr char name[] = "krave";
    static constexpr char animalKey[] = "IDG";
};

// Has to offer the same members as KraveSide, because FinanceProfileTest reads them by name: Base,
// profile(), dictionary(), balancesName, name and animalKey.
struct GovedaSide
{
    using Base = govedatest::EngineTest;
    static const common::FinanceProfile &profile() { return goveda::financeProfile(); }
    static const data::Dictionary &dictionary() { return goveda::dictionary(); }
    static constexpr data::NameVar balancesName = goveda::names::FstanjaName;
    static constexpr char name[] = "goveda";
    static constexpr char animalKey[] = "IDG";
};

struct RudivSide
{
    using Base = rudivtest::EngineTest;
    static const common::FinanceProfile &profile() { return rudiv::financeProfile(); }
    static const data::Dictionary &dictionary() { return rudiv::dictionary(); }
    static constexpr data::NameVar balancesName = rudiv::names::FstanjaName;
    // Picks the expected print files: "rudiv" leads to rudiv_invoice.txt and rudiv_proforma.txt in
    // the test data folder. Changing this string means renaming those files.
    static constexpr char name[] = "rudiv";
    // The key column differs from the IDG of the other two sides. animal() writes it into its
    // INSERT from here, while the table, owner, status and young columns come from the profile.
    static constexpr char animalKey[] = "MIKROCIP";
};

// The table of `dictionary` under `label`.
const data::TableDef &tableOf(const data::Dictionary &dictionary, const char *label)
{
    // Labels are compared exactly, case included: "FStanja" is found only under that spelling.
    for (int i = 0; i < dictionary.tableCount; ++i)
        if (qstrcmp(dictionary.tables[i]->label, label) == 0)
            return *dictionary.tables[i];
    // The function returns a reference, so it cannot use an ASSERT, which returns without a value.
    // It records a failure and hands back the first table to let the caller go on; the test is red
    // either way.
    ADD_FAILURE() << "no table " << label;
    return *dictionary.tables[0];
}

// Opens the tables the cases read and write, before any row goes in by SQL. An ASSERT leaves only
// this function, but a fatal failure recorded during SetUp keeps googletest from running the test
// body.
void openFinanceTables(data::Session &session, const data::Dictionary &dictionary, const common::FinanceProfile &profile)
{
    // The list below holds a bare pointer into these bytes, so they need a named owner that lives
    // through the loop. With a temporary QByteArray the pointer would dangle before the last table
    // is opened.
    const QByteArray animals = profile.animals.table.toLatin1();
    for (const char *label : {"Fakture", "StavkeF", "Usluge", "FPromene", "FNalog", "NUPLAT", "STUPLAT", "VLASNICI", "MESTA",
                              animals.constData()}) {
        const data::Result r = session.access(tableOf(dictionary, label)).open();
        ASSERT_TRUE(r.ok()) << label << ": " << r.text().toStdString();
    }
}

// Holds the cases as ordinary methods, so that one body serves each program; the macros below the
// class wrap them in TEST_P. The base depends on Side, so its members are not found by plain name
// inside the template: they need the using lines here or a this-> at the call, as newSession() and
// HasFatalFailure() have.
template<class Side>
class FinanceProfileTest : public Side::Base
{
protected:
    using Base = typename Side::Base;
    using Base::exec;
    using Base::allowStatements;
    using Base::refuseStatements;
    using Base::rows;
    using Base::session;

    void SetUp() override
    {
        Base::SetUp();
        // A skip or a fatal failure inside Base::SetUp returns only from that function. Without
        // this check the lines below would go on to use a session that may not be ready.
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        // The tables come first, since the place and the owners are inserted into them. The place
        // precedes the owners, who all carry its code 21000.
        openFinanceTables(*session, Side::dictionary(), Side::profile());
        exec(u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, PTT) VALUES ('21000', 'Novi Sad', '21000')"_s);
        // The four owners cover the cases the slips must tell apart: 0001 is active with a
        // contract number, 0002 is active without one, 0003 is inactive, and 0004 is active but
        // does not keep the profile's animals. The last two must get no slip even when they own
        // animals.
        owner(u"0001"_s, u"Petrović Petar"_s, 1, 0, u"U-12"_s);
        owner(u"0002"_s, u"Jovanović Jovan"_s, 1, 0, QString());
        owner(u"0003"_s, u"Neaktivan Nikola"_s, 1, 1, QString());
        owner(u"0004"_s, u"Ovčar Ostoja"_s, 0, 0, QString());
    }

    const common::FinanceProfile &profile() const { return Side::profile(); }
    // Each call builds a new engine over the session. Whatever a test sees after a second call has
    // therefore come through the database and not from a value kept in the engine.
    common::FinanceEngine engine(data::Session &s) const { return common::FinanceEngine(s, profile()); }
    common::FinanceEngine engine() const { return engine(*session); }
    common::AccountsEngine accounts() const { return common::AccountsEngine(*session, profile()); }

    // An owner; `keeps` goes into the profile's column of owners keeping the animals, where it names one.
    void owner(const QString &code, const QString &name, int keeps, int inactive, const QString &contract)
    {
        // An empty name means the profile has no such column. The column, its :g placeholder and
        // the bound value are then all left out together; adding one without the others would
        // leave the statement and its bindings out of step.
        const QString keeping = profile().ownerKeepsAnimals;
        exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, ADRESA, NEAKTIVAN, BROJUGOVORA%1) "
             u"VALUES (:s, :i, '21000', 'Glavna 1', :n, :b%2)"_s.arg(keeping.isEmpty() ? QString() : u", "_s + keeping,
                                                                 keeping.isEmpty() ? QString() : u", :g"_s),
             keeping.isEmpty() ? QVariantMap{{u"s"_s, code}, {u"i"_s, name}, {u"n"_s, inactive}, {u"b"_s, contract}}
                               : QVariantMap{{u"s"_s, code}, {u"i"_s, name}, {u"n"_s, inactive}, {u"b"_s, contract}, {u"g"_s, keeps}});
    }
    // An animal of the profile's table; `young` goes into its young flag, where the profile names one.
    void animal(const QString &id, const QString &owner, int young, const QString &status = u"A"_s)
    {
        const common::FinanceProfile::Animals &a = profile().animals;
        QVariantMap values{{u"i"_s, id}, {u"v"_s, owner}, {u"s"_s, status}};
        // The flag is bound only where the INSERT below also gets its column and :j. For a profile
        // without a young column the `young` argument has no effect.
        if (!a.young.isEmpty())
            values.insert(u"j"_s, young);
        exec(u"INSERT INTO {%1} (%2, %3, %4%5) VALUES (:i, :v, :s%6)"_s.arg(a.table, QString::fromLatin1(Side::animalKey), a.owner,
                                                                              a.status, a.young.isEmpty() ? QString() : u", "_s + a.young,
                                                                              a.young.isEmpty() ? QString() : u", :j"_s),
             values);
    }
    // An unposted invoice whose due date equals its date. The total is taken as given and is not
    // worked out from lines: the print cases pass 0 and still expect full totals, because those
    // come from the lines.
    void invoice(qint32 number, const QString &owner, double total = 0, qint32 day = 45000)
    {
        exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
             u"VALUES (:b, :v, 'usluge', :d, :d, :i, 0, 0)"_s,
             {{u"b"_s, number}, {u"v"_s, owner}, {u"d"_s, day}, {u"i"_s, total}});
    }
    // A line of an invoice; `price` includes VAT. For 120 at 20 % and quantity 3 the net price is
    // 100, the net amount 300, the VAT 60 and the gross 360. Owner 0001, day 45000 and article A1
    // are fixed, whatever the invoice's own owner and date are, so a case that needs another
    // article changes the row afterwards.
    void line(qint32 number, const QString &recno, const char *price, const char *rate, const char *quantity)
    {
        // The stored amounts come from the program's own line arithmetic, so the rows agree with
        // what the totals and prints expect. Only the results are turned into doubles, for
        // binding.
        const common::LineAmounts a = common::lineAmounts(amount(price), amount(rate), amount(quantity));
        exec(u"INSERT INTO {StavkeF} (BROJ, SH_VLASNIKA, DATUM, OPIS, ARTIKAL, KOLICINA, CENA, CENAPDV, IZNOSPDV, IZNOS, "
             u"IZNOSSAPDV, STOPA, RECNO) VALUES (:b, '0001', 45000, '', 'A1', :q, :c, :cp, :pdv, :n, :g, :s, :r)"_s,
             {{u"b"_s, number}, {u"q"_s, amount(quantity).toDouble()}, {u"c"_s, a.netPrice.toDouble()},
              {u"cp"_s, amount(price).toDouble()}, {u"pdv"_s, a.vat.toDouble()}, {u"n"_s, a.net.toDouble()},
              {u"g"_s, a.gross.toDouble()}, {u"s"_s, amount(rate).toDouble()}, {u"r"_s, recno}});
    }
    // A ledger line. `comp` is 1 for lines the engine computes and 0 for lines a user typed; the
    // cases rely on the engine replacing its computed lines and leaving typed ones. `recno`
    // identifies the row and settles the order of lines that agree in order, owner and day.
    void posting(const QString &order, const QString &owner, qint32 day, double debit, double credit, int comp,
                 const QString &recno)
    {
        exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
             u"VALUES (:n, :d, 'stavka', :v, :du, :po, :c, :r)"_s,
             {{u"n"_s, order}, {u"d"_s, day}, {u"v"_s, owner}, {u"du"_s, debit}, {u"po"_s, credit}, {u"c"_s, comp},
              {u"r"_s, recno}});
    }
    // Returns the ledger as text, one string per row with the fields joined by "|", such as
    // "U1|0001|45001|Uplata 0000003|0|240|1". `where` goes into the SQL unquoted, so it must be a
    // complete condition. The full sort makes the lists comparable whatever order the database
    // returns rows in.
    QStringList postings(const QString &where)
    {
        return rows(u"SELECT NALOG, SH_VLASNIKA, DATUM, OPIS, DUGUJE, POTRAZUJE, COMP FROM {FPromene} WHERE %1 "
                    u"ORDER BY NALOG, SH_VLASNIKA, DATUM, RECNO"_s.arg(where));
    }

    // Prices include VAT, so the tax is taken out of the gross: 3 x 100 at 20 % is 300 with 50
    // VAT, 2 x 55 at 10 % is 110 with 10, and 20 at 0 % has none. Together that is 430 gross and
    // 60 VAT; line "d" of invoice 6 would add 1000 if the invoice number were ignored.
    void linesAreTotalledInDecimalsPerRate()
    {
        invoice(5, u"0001"_s, 999);   // a stale total is replaced
        line(5, u"a"_s, "100", "20", "3");
        line(5, u"b"_s, "55", "10", "2");
        line(5, u"c"_s, "20", "0", "1");
        line(6, u"d"_s, "1000", "20", "1");   // another invoice's line
        common::InvoiceTotals t;
        ASSERT_TRUE(engine().invoiceTotals(5, &t).ok());
        EXPECT_EQ(t.gross, amount("430"));
        EXPECT_EQ(t.vat, amount("60"));
        EXPECT_EQ(t.byRate.value(amount("20")).vat, amount("50"));
        EXPECT_EQ(t.byRate.value(amount("10")).vat, amount("10"));
        EXPECT_EQ(t.byRate.value(amount("0")).gross, amount("20"));
        // Writes the computed totals into the invoice row, where the 999 given at the start must
        // give way to 430 and 60.
        ASSERT_TRUE(engine().storeInvoiceTotals(5).ok());
        EXPECT_EQ(rows(u"SELECT IZNOS, IZNOSPDV FROM {Fakture} WHERE BROJ = 5"_s), QStringList{u"430|60"_s});
    }

    void twoWorkstationsNumberOnFromEachOther()
    {
        // A second connection to the same database stands for the other workstation.
        const std::unique_ptr<data::Session> other = this->newSession();
        ASSERT_TRUE(other->connect().ok());
        qint32 first = 0, second = 0;
        ASSERT_TRUE(engine().nextInvoiceNumber(&first).ok());
        EXPECT_EQ(first, 1);
        // The next number follows the highest stored one, so it moves on only once the invoice row
        // exists. After this insert the other session gets 2; after invoice 7 the next is 8,
        // although 2 to 6 are free.
        invoice(first, u"0001"_s);
        ASSERT_TRUE(engine(*other).nextInvoiceNumber(&second).ok());
        EXPECT_EQ(second, 2);
        invoice(7, u"0002"_s);   // gaps below the top are not filled
        ASSERT_TRUE(engine().nextInvoiceNumber(&first).ok());
        EXPECT_EQ(first, 8);
    }

    // Posting is a toggle: the first call writes one debit of the invoice's total and sets
    // PROKNJIZENO, the second removes that debit and clears the flag. Invoice 123 posts under the
    // order FAK0000123, its number padded to seven digits, and the computed row's RECNO is "FFF-"
    // and the order.
    void postingAndTakingItBackSparesTypedLines()
    {
        invoice(123, u"0001"_s, 240);
        // A user's own line in the very order the engine will use. Deleting by order alone when
        // the posting is taken back would remove it too.
        posting(u"FAK0000123"_s, u"0001"_s, 45000, 0, 10, 0, u"typed"_s);
        bool posted = false;
        ASSERT_TRUE(engine().togglePosting(123, &posted).ok());
        EXPECT_TRUE(posted);
        EXPECT_EQ(rows(u"SELECT PROKNJIZENO FROM {Fakture} WHERE BROJ = 123"_s), QStringList{u"1"_s});
        EXPECT_EQ(rows(u"SELECT NALOG, DUGUJE, POTRAZUJE, COMP, RECNO FROM {FPromene} ORDER BY RECNO"_s),
                  (QStringList{u"FAK0000123|240|0|1|FFF-FAK0000123"_s, u"FAK0000123|0|10|0|typed"_s}));
        ASSERT_TRUE(engine().togglePosting(123, &posted).ok());
        EXPECT_FALSE(posted);
        EXPECT_EQ(rows(u"SELECT PROKNJIZENO FROM {Fakture} WHERE BROJ = 123"_s), QStringList{u"0"_s});
        EXPECT_EQ(rows(u"SELECT RECNO FROM {FPromene}"_s), QStringList{u"typed"_s});
        EXPECT_FALSE(engine().togglePosting(999).ok());   // no such invoice
    }

    // Credits each invoice numbered 1 to 6 to its owner under order U1, dated as the invoice.
    // Invoices 3 and 5 give 240 and 100.5; invoice 9 lies outside.
    void invoicePaymentsReplaceTheOrdersComputedCredits()
    {
        invoice(3, u"0001"_s, 240, 45001);
        invoice(5, u"0002"_s, 100.5, 45002);
        invoice(9, u"0001"_s, 999, 45004);   // outside the range
        posting(u"U1"_s, u"0002"_s, 45000, 0, 15, 0, u"typed"_s);
        // The second run must end in the same three rows. If the computed credits were added and
        // not replaced, it would show five rows; if the whole order were cleared, the typed 15
        // would be gone.
        for (int run = 0; run < 2; ++run) {
            int lines = 0;
            ASSERT_TRUE(accounts().postInvoicePayments(u"U1"_s, 1, 6, &lines).ok());
            EXPECT_EQ(lines, 2);
            EXPECT_EQ(postings(u"NALOG = 'U1'"_s),
                      (QStringList{u"U1|0001|45001|Uplata 0000003|0|240|1"_s, u"U1|0002|45000|stavka|0|15|0"_s,
                                   u"U1|0002|45002|Uplata 0000005|0|100.5|1"_s}));
        }
    }

    // Lines on the first and the last day count, those one day outside do not. Owner 0001 has 200
    // debit and 50 credit, so a balance of 150; the 1000 of the day before stays out, and 0003,
    // whose only line falls a day late, gets no row.
    void balancesOfAPeriodCountBothEnds()
    {
        const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
        posting(u"B1"_s, u"0001"_s, from, 200, 0, 0, u"1"_s);
        posting(u"B1"_s, u"0001"_s, to, 0, 50, 0, u"2"_s);
        posting(u"B1"_s, u"0001"_s, from - 1, 1000, 0, 0, u"3"_s);   // before the period
        posting(u"B1"_s, u"0002"_s, from + 5, 0, 30, 0, u"4"_s);
        posting(u"B1"_s, u"0003"_s, to + 1, 70, 0, 0, u"5"_s);       // after the period
        posting(u"B1"_s, u"0009"_s, from + 5, 70, 0, 0, u"6"_s);     // no such owner: under its code
        // The name must be set before the table is opened, as opening uses the name that holds at
        // that moment.
        session->setName(Side::balancesName, u"#zzz_fstanja"_s);
        ASSERT_TRUE(session->access(tableOf(Side::dictionary(), "FStanja")).open().ok());
        const common::AccountsFailure failed = accounts().fillBalances(from, to);
        ASSERT_TRUE(failed.result.ok()) << failed.tag.toStdString() << failed.result.text().toStdString();
        // PROCENAT is the credit as a share of the debit: 50 / 200 = 0.25 for owner 0001. Owner
        // 0002 has no debit and shows 0, so the division by zero must be avoided. Owner 0009 keeps
        // an empty name, which shows that lines without a matching owner are not dropped.
        EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, IME, DUGUJE, POTRAZUJE, SALDO, LET_FLAG, PROCENAT FROM {FStanja} ORDER BY SH_VLASNIKA"_s),
                  (QStringList{u"0001|Petrović Petar|200|50|150|0|0.25"_s, u"0002|Jovanović Jovan|0|30|-30|0|0"_s,
                               u"0009||70|0|70|0|0"_s}));
    }

    // A fill whose balance step the database refuses leaves no row of sums
    // without its balance, and is told with what to do before the engine's words.
    void aBalancesFillThatFailsLeavesNoRow()
    {
        posting(u"B1"_s, u"0001"_s, 45000, 200, 50, 0, u"1"_s);
        session->setName(Side::balancesName, u"zzz_fstanja_proba"_s);
        ASSERT_TRUE(session->access(tableOf(Side::dictionary(), "FStanja")).open().ok());
        // Refusing only UPDATE lets the sums be inserted and stops the later step that works out
        // the balances. That is the point at which half-filled rows could be left behind.
        refuseStatements(profile().balances, u"UPDATE"_s);
        const common::AccountsFailure failed = accounts().fillBalances(44990, 45010);
        ASSERT_FALSE(failed.result.ok());
        EXPECT_EQ(failed.tag, u" #B "_s);
        EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {FStanja}"_s), QStringList());
        const QString told = common::balancesFailureText(failed);
        EXPECT_TRUE(told.startsWith(u"Stanja kartica nisu izračunata, spisak je prazan.\n"_s)) << told.toStdString();
        EXPECT_TRUE(told.endsWith(failed.tag + failed.result.text())) << told.toStdString();
        // Once the database takes it, the same fill stands whole.
        allowStatements(profile().balances);
        ASSERT_TRUE(accounts().fillBalances(44990, 45010).result.ok());
        EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, SALDO FROM {FStanja}"_s), QStringList{u"0001|150"_s});
    }

    // The charges' posting is whole or nothing: an order row the database
    // refuses takes the new debits back with it (the earlier ones stay), and
    // the message says so before the engine's words.
    void aChargesPostingWhoseOrderRowIsRefusedPostsNothing()
    {
        // One animal of an active owner at a price of 1000 gives one slip, and so one debit of
        // 1000 to post.
        animal(u"RS01"_s, u"0001"_s, 0);
        common::SlipOrder order;
        order.number = 12;
        order.day = core::dayNumber(2024, 3, 15);
        order.price = amount("1000");
        ASSERT_TRUE(common::SlipEngine(*session, profile()).createSlips(order, {}).ok());
        // A computed debit from an earlier posting of the same order: Z, year and month 2403, then
        // the order number 12 as four digits. A successful posting replaces it, so a failed one
        // must also undo its removal.
        posting(u"Z2403_0012"_s, u"0001"_s, order.day, 400, 0, 1, u"earlier"_s);
        refuseStatements(profile().orders, u"INSERT"_s);
        const QString failed = common::postSlipCharges(*session, profile(), 12, order.day, u"I kvartal 2024"_s);
        EXPECT_TRUE(failed.startsWith(QString::fromUtf8(common::kChargesNotPosted) + u"\nTransaction Error - "_s))
            << failed.toStdString();
        EXPECT_TRUE(failed.contains(u" #03-"_s)) << failed.toStdString();
        // The old 400 stands alone: the new debit of 1000 was taken back and the deletion of the
        // old line undone, so both belong to one transaction with the order row.
        EXPECT_EQ(postings(u"NALOG = 'Z2403_0012'"_s), QStringList{u"Z2403_0012|0001|%1|stavka|400|0|1"_s.arg(order.day)});
        EXPECT_EQ(rows(u"SELECT NALOG FROM {%1}"_s.arg(profile().orders)), QStringList());
        allowStatements(profile().orders);
        EXPECT_EQ(common::postSlipCharges(*session, profile(), 12, order.day, u"I kvartal 2024"_s), QString());
        EXPECT_EQ(postings(u"NALOG = 'Z2403_0012'"_s), QStringList{u"Z2403_0012|0001|%1|I kvartal 2024|1000|0|1"_s.arg(order.day)});
        EXPECT_EQ(rows(u"SELECT NALOG FROM {%1}"_s.arg(profile().orders)), QStringList{u"Z2403_0012"_s});
    }

    // Carries each owner's balance into a new year with two lines in order Q2025: a reversal dated
    // the day before `d` and the opening balance on `d`. For owner 0001 the earlier lines are 100
    // + 5 debit and 30 credit, so the reversal is -105 and -30 and the opening is 75 debit.
    void openingBalanceCountsTheDaysLinesOnce()
    {
        const qint32 d = core::dayNumber(2025, 1, 1);
        posting(u"B1"_s, u"0001"_s, d - 10, 100, 0, 0, u"1"_s);
        posting(u"B1"_s, u"0001"_s, d - 5, 0, 30, 0, u"2"_s);
        posting(u"B1"_s, u"0001"_s, d, 7, 0, 0, u"3"_s);        // on the day itself
        posting(u"B1"_s, u"0001"_s, d + 3, 0, 50, 0, u"4"_s);
        // Order names matter here: Q2024, a Q with a year, is removed and its 1 is not carried,
        // while QX only begins alike. QX stays and its 5 is counted, even though both lines have
        // COMP 1.
        posting(u"QX"_s, u"0001"_s, d - 2, 5, 0, 1, u"5"_s);    // a user's order beginning with "Q"
        posting(u"Q2024"_s, u"0001"_s, d - 1, 1, 0, 1, u"6"_s); // an earlier run's line: replaced
        posting(u"B1"_s, u"0009"_s, d - 4, 0, 12, 0, u"7"_s);   // no such owner: carried under its code
        int owners = 0;
        ASSERT_TRUE(accounts().openingBalance(d, &owners).result.ok());
        EXPECT_EQ(owners, 2);
        const QString q = u"NALOG IN ('Q2024', 'Q2025', 'QX')"_s;
        // The reversal repeats both sides with their signs turned, while the opening line holds
        // only the difference on the side it falls on. Owner 0009 has 12 credit before the day,
        // hence -12 and then 12, both in the credit column.
        const QStringList carried{u"Q2025|0001|%1|Prenos u novu godinu|-105|-30|1"_s.arg(d - 1),
                                  u"Q2025|0001|%1|Pocetno stanje|75|0|1"_s.arg(d),
                                  u"Q2025|0009|%1|Prenos u novu godinu|0|-12|1"_s.arg(d - 1),
                                  u"Q2025|0009|%1|Pocetno stanje|0|12|1"_s.arg(d), u"QX|0001|%1|stavka|5|0|1"_s.arg(d - 2)};
        EXPECT_EQ(postings(q), carried);
        // A period from the day: the whole balance, the day's own line once.
        Decimal fromDay, before;
        // A day of 0 leaves that end of the period open. From `d` on, the balance is 75 + 7 - 50 =
        // 32, the same as all original lines but the replaced one; up to the day before, the
        // reversal brings 75 down to 0.
        ASSERT_TRUE(engine().ownerBalance(u"0001"_s, d, 0, &fromDay).ok());
        ASSERT_TRUE(engine().ownerBalance(u"0001"_s, 0, d - 1, &before).ok());
        EXPECT_EQ(fromDay, Decimal(100 - 30 + 7 - 50 + 5));
        EXPECT_EQ(before, Decimal(0));
        // A rerun changes nothing.
        ASSERT_TRUE(accounts().openingBalance(d).result.ok());
        // The lines are unchanged because the rerun first drops its own Q2025 lines. Counting the
        // reversal among the earlier lines would carry a balance of 0.
        EXPECT_EQ(postings(q), carried);
    }

    // Of seven animals, three of owner 0001 and one of 0002 can count. Without the young charged,
    // 0001 pays 2 x 1000 and 0002, with only a heifer, gets no slip. With them charged, 0001 pays
    // 3 x 1000 and 0002 pays 1000.
    void slipsCountCowsAndHeifersOfActiveCattleOwners()
    {
        animal(u"RS01"_s, u"0001"_s, 0);
        animal(u"RS02"_s, u"0001"_s, 0);
        animal(u"RS03"_s, u"0001"_s, 1);
        animal(u"RS04"_s, u"0001"_s, 0, u"I"_s);   // culled
        animal(u"RS05"_s, u"0003"_s, 0);           // inactive owner
        animal(u"RS06"_s, u"0004"_s, 0);           // no cattle flag
        animal(u"RS07"_s, u"0002"_s, 1);           // a heifer only
        common::SlipOrder order;
        order.number = 12;
        order.day = core::dayNumber(2024, 3, 15);
        order.price = amount("1000");
        order.purpose1 = u"Selekcija"_s;
        const auto slips = [this] {
            return rows(u"SELECT RBR, SH_VLASNIKA, BRGRLA, BRJUNICA, IZNOS, SVRH2, SVRH3 FROM {STUPLAT} ORDER BY RBR"_s);
        };
        common::SlipEngine slipEngine(*session, profile());
        ASSERT_TRUE(slipEngine.createSlips(order, {}).ok());
        EXPECT_EQ(slips(), QStringList{u"1|0001|2|0|2000|po ugovoru br. U-12|krava:   2"_s});
        order.chargeYoung = true;
        // The same order number is created again, now with the heifers. The slips must be replaced
        // and numbered from 1 once more, not added to the earlier one.
        ASSERT_TRUE(slipEngine.createSlips(order, {}).ok());
        EXPECT_EQ(slips(), (QStringList{u"1|0001|2|1|3000|po ugovoru br. U-12|krava:   2 junica:   1"_s,
                                        u"2|0002|0|1|1000|po ugovoru br.|krava:   0 junica:   1"_s}));
        // Posted twice: the same debits.
        for (int run = 0; run < 2; ++run)
            ASSERT_TRUE(slipEngine.postCharges(12, order.day, u"I kvartal 2024"_s).ok());
        EXPECT_EQ(postings(u"NALOG = 'Z2403_0012'"_s),
                  (QStringList{u"Z2403_0012|0001|%1|I kvartal 2024|3000|0|1"_s.arg(order.day),
                               u"Z2403_0012|0002|%1|I kvartal 2024|1000|0|1"_s.arg(order.day)}));
    }

    void invoicePrintTitleByDateAndTheVatOfEveryRate()
    {
        // The print takes the service's name from this row through the line's ARTIKAL. As line()
        // writes A1, the second line is moved to B2 below so that "Savet" can appear.
        exec(u"INSERT INTO {Usluge} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('B2', 'Savet', 'kom', 55, 10)"_s);
        common::FinanceOrganisation firm;
        firm.name = u"Savez odgajivača"_s;
        firm.inVatSystem = false;
        // The two days on either side of the change of title: up to 30 April 2022 the old one,
        // from 1 May 2022 the new one together with the notice that this is no fiscal receipt.
        const struct { qint32 day; bool newTitle; } dates[] = {
            {core::dayNumber(2022, 4, 30), false}, {core::dayNumber(2022, 5, 1), true}};
        int number = 0;
        for (const auto &d : dates) {
            ++number;
            invoice(number, u"0001"_s, 0, d.day);
            line(number, u"a"_s, "120", "20", "2");
            line(number, u"b"_s, "118", "18", "1");   // a rate the labels do not name
            exec(u"UPDATE {StavkeF} SET ARTIKAL = 'B2' WHERE RECNO = 'b'"_s);
            report::TextRenderer text;
            common::InvoicePrint print(*session, profile(), firm, number);
            ASSERT_EQ(print.print().runTo(text), report::ReportOutcome::Completed);
            const QString page = text.text();
            EXPECT_EQ(page.contains(u"PRILOG UZ FAKTURU"_s), d.newTitle) << page.toStdString();
            EXPECT_EQ(page.contains(u"OVO NIJE FISKALNI RAČUN"_s), d.newTitle);
            EXPECT_TRUE(page.contains(u"Savez odgajivača NIJE U SISTEMU PDVa!"_s));
            EXPECT_TRUE(page.contains(u"Petrović Petar"_s));
            EXPECT_TRUE(page.contains(u"Savet"_s));
            const QStringList lines = page.split(u'\n');
            // Finds the first line of the page that holds the label and collapses its runs of
            // spaces, so the checks do not depend on column widths. A missing label gives an empty
            // string, which fails the endsWith checks.
            const auto lineWith = [&](const QString &label) {
                for (const QString &l : lines)
                    if (l.contains(label))
                        return l.simplified();
                return QString();
            };
            // Each rate beside its own label, the 18 % no label names on a line of its
            // own; so too where a profile prints one VAT total for an invoice at 20 % alone.
            EXPECT_TRUE(lineWith(u"PDV 20%"_s).endsWith(u"PDV 20% | 200.00 | 40.00"_s)) << lineWith(u"PDV 20%"_s).toStdString();
            EXPECT_TRUE(lineWith(u"PDV 18%"_s).endsWith(u"PDV 18% | 100.00 | 18.00"_s)) << lineWith(u"PDV 18%"_s).toStdString();
            // "PDV 10%" has no figure.
            EXPECT_TRUE(lineWith(u"PDV 10%"_s).endsWith(u"PDV 10%"_s)) << lineWith(u"PDV 10%"_s).toStdString();
            EXPECT_TRUE(lineWith(u"UKUPNO ZA NAPLATU"_s).endsWith(u"358.00"_s)) << lineWith(u"UKUPNO ZA NAPLATU"_s).toStdString();
            // The second round uses the row identifiers a and b again, and its UPDATE picks the
            // line by RECNO alone. Clearing the lines keeps the rounds apart.
            exec(u"DELETE FROM {StavkeF}"_s);
        }
    }

    // An invoice with lines at 20 %, 10 % and 0 % on the program's tables, as
    // the invoice and as the invoice with its slip: each rate's base and VAT
    // beside its own label, the bases summing to the total without VAT (or the
    // one VAT total beside "PDV 20%" of a program whose invoices carry one);
    // the slip inside its frame of 194 x 87 mm.
    void invoiceOfThreeRatesPrintsAsText()
    {
        common::FinanceOrganisation firm;
        firm.name = u"Savez odgajivača"_s;
        firm.place = u"Novi Sad"_s;
        firm.account = u"160-1234-60"_s;
        firm.vatNumber = u"123456789"_s;
        invoice(9, u"0001"_s, 0, core::dayNumber(2024, 3, 15));
        // The lines come to 360 (300 + 60 VAT), 220 (200 + 20 VAT) and 200 without VAT. The whole
        // is 780, of which 700 is the base and 80 the VAT.
        line(9, u"a"_s, "120", "20", "3");
        line(9, u"b"_s, "110", "10", "2");
        line(9, u"c"_s, "50", "0", "4");
        // Each program has its own expected texts, since the profiles print their invoices
        // differently.
        const QString golden = QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(Side::name);
        report::TextRenderer text;
        common::InvoicePrint print(*this->session, profile(), firm, 9);
        ASSERT_EQ(print.print().runTo(text), report::ReportOutcome::Completed);
        report::testing::expectMatchesGolden(text.text(), golden + u"_invoice.txt"_s);
        common::ProformaPrint proforma(*this->session, profile(), firm, 9);
        // Its progress window is titled as the slips' prints, not after the invoice lines it reads.
        EXPECT_EQ(proforma.print().controller().progressTitle().toStdString(), "Report Uplat");
        // The collector keeps the placed items with their positions, which the geometry checks
        // need; the text renderer further down is for comparing content. The same print object is
        // run for both, so a second run must start afresh.
        report::PageCollector pages;
        ASSERT_EQ(proforma.print().runTo(pages), report::ReportOutcome::Completed);
        ASSERT_EQ(pages.pages.size(), 1);
        EXPECT_EQ(financetest::slipPageFaults(pages.pages[0]).join(u'\n').toStdString(), std::string());
        report::TextRenderer slip;
        ASSERT_EQ(proforma.print().runTo(slip), report::ReportOutcome::Completed);
        report::testing::expectMatchesGolden(slip.text(), golden + u"_proforma.txt"_s);
        // Nine digits keep every column and total apart and within the sheet.
        invoice(10, u"0001"_s, 0, core::dayNumber(2024, 3, 15));
        // The gross amounts are 899,999,999.99 and 10 x 9,999,999.99 = 99,999,999.90. Their sum,
        // 999,999,999.89, is still nine digits before the point, while both rates have a large
        // figure of their own.
        line(10, u"d"_s, "899999999.99", "20", "1");
        line(10, u"e"_s, "9999999.99", "10", "10");
        report::PageCollector large;
        common::InvoicePrint big(*this->session, profile(), firm, 10);
        ASSERT_EQ(big.print().runTo(large), report::ReportOutcome::Completed);
        ASSERT_EQ(large.pages.size(), 1);
        EXPECT_EQ(report::layoutFaults(large.pages[0]).join(u'\n').toStdString(), std::string());
        EXPECT_FALSE(report::TextRenderer::renderPage(large.pages[0], {}).contains(u"###"_s));
        report::PageCollector largeSlip;
        common::ProformaPrint bigSlip(*this->session, profile(), firm, 10);
        ASSERT_EQ(bigSlip.print().runTo(largeSlip), report::ReportOutcome::Completed);
        EXPECT_EQ(financetest::slipPageFaults(largeSlip.pages.value(0)).join(u'\n').toStdString(), std::string());
        // The total to pay, of nine digits, ends within the totals' table: by the right end of the
        // table's line over it.
        const report::Page &first = largeSlip.pages.value(0);
        // A position of -1 means that nothing was found. The ASSERT after the loop then stops the
        // case, also when there is no page at all, as value(0) gives an empty one.
        double labelTop = -1;
        for (const report::PlacedItem &item : first.items)
            if (item.kind == report::PlacedItem::Kind::Text && item.text.trimmed() == u"Ukupno za naplatu"_s)
                labelTop = item.rect.top();
        ASSERT_GE(labelTop, 0);
        double edge = -1;
        for (const report::PlacedItem &item : first.items)
            if (item.kind == report::PlacedItem::Kind::Line && qAbs(item.line.y1() - (labelTop - 2)) < 0.5)
                edge = qMax(item.line.x1(), item.line.x2());
        ASSERT_GT(edge, 0);
        int amounts = 0;
        // Looks only at texts on the label's own row that begin at 150 or further right, which
        // leaves the label and the left part of the slip out.
        for (const report::PlacedItem &item : first.items) {
            if (item.kind != report::PlacedItem::Kind::Text || qAbs(item.rect.top() - labelTop) > 0.5
                || item.rect.left() < 150)
                continue;
            ++amounts;
            // Measures the printed letters and not the field's box, since a box may reach further
            // than the text inside it.
            EXPECT_LE(report::inkOf(item).right(), edge) << item.text.toStdString();
        }
        // Exactly one amount must have been measured. Without this count the loop would pass even
        // if the total were not printed or stood elsewhere.
        EXPECT_EQ(amounts, 1);
    }

    // The widest amount the lines' fields print ("-999,999,999.99") stands
    // whole in each of its columns, its letters clear of the column before it
    // (the service's name, the quantity, the price, the rate and the amounts).
    void theWidestAmountsStandWholeInTheirColumns()
    {
        invoice(11, u"0001"_s, 0, core::dayNumber(2024, 3, 15));
        // The row is written directly, because line() would derive the amounts from price, rate
        // and quantity and could not put the same widest figure into all six columns.
        exec(u"INSERT INTO {StavkeF} (BROJ, SH_VLASNIKA, DATUM, OPIS, ARTIKAL, KOLICINA, CENA, CENAPDV, IZNOSPDV, IZNOS, "
             u"IZNOSSAPDV, STOPA, RECNO) VALUES (11, '0001', 45000, '', 'W1', :a, :a, :a, :a, :a, :a, 20, 'w')"_s,
             {{u"a"_s, -999999999.99}});
        exec(u"INSERT INTO {Usluge} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('W1', 'Pregled i ocena grla', 'kom', 1, 20)"_s);
        report::PageCollector pages;
        common::InvoicePrint print(*this->session, profile(), common::FinanceOrganisation(), 11);
        ASSERT_EQ(print.print().runTo(pages), report::ReportOutcome::Completed);
        ASSERT_FALSE(pages.pages.isEmpty());
        // The line's texts, left to right: those on the row of its rate "20".
        const report::Page &page = pages.pages.first();
        // The rate is the one field of the line with a text of its own, "20", so it serves to find
        // the row; the other figures are all alike.
        double row = -1;
        for (const report::PlacedItem &i : page.items)
            if (i.kind == report::PlacedItem::Kind::Text && i.text.trimmed() == u"20"_s)
                row = i.rect.top();
        ASSERT_GE(row, 0);
        // Holds pointers into page.items, valid as long as `pages` lives and is not changed. Blank
        // texts and texts without ink are left out, as they have no edges to compare.
        QList<const report::PlacedItem *> texts;
        for (const report::PlacedItem &i : page.items)
            if (i.kind == report::PlacedItem::Kind::Text && qAbs(i.rect.top() - row) < 0.5 && !i.text.trimmed().isEmpty()
                && !report::inkOf(i).isEmpty())
                texts << &i;
        // Sorted by where the letters begin, so each text in the loop below is compared with its
        // direct neighbour on the left. The order in which the report placed the items need not
        // match that.
        std::sort(texts.begin(), texts.end(), [](auto *a, auto *b) { return report::inkOf(*a).left() < report::inkOf(*b).left(); });
        int amounts = 0;
        for (qsizetype k = 0; k < texts.size(); ++k) {
            const QString shown = texts[k]->text.trimmed();
            if (shown == u"-999,999,999.99"_s)
                ++amounts;
            // At least one unit must lie between the letters of neighbouring texts. The first text
            // has nothing to its left and is skipped.
            if (k > 0)
                EXPECT_GE(report::inkOf(*texts[k]).left() - report::inkOf(*texts[k - 1]).right(), 1.0)
                    << texts[k - 1]->text.toStdString() << " | " << shown.toStdString();
        }
        // One for each of quantity, net price, price with VAT, VAT, net and gross. A figure cut
        // short or replaced in its field would not match the full text and would lower the count.
        EXPECT_EQ(amounts, 6);
        EXPECT_EQ(report::layoutFaults(page).join(u'\n').toStdString(), std::string());
    }

    // Prints invoice 7 with its payment slip on a single page. Invoice 8 exists only to show that
    // the print keeps to the number it was given.
    void proformaInvoiceWithItsSlip()
    {
        common::FinanceOrganisation firm;
        firm.name = u"Savez odgajivača"_s;
        firm.place = u"Novi Sad"_s;
        firm.account = u"160-1234-60"_s;
        invoice(7, u"0001"_s, 0, core::dayNumber(2024, 3, 15));
        line(7, u"p1"_s, "120", "20", "2");
        invoice(8, u"0002"_s, 0, core::dayNumber(2024, 3, 16));
        line(8, u"p2"_s, "999", "20", "1");
        report::TextRenderer text;
        common::ProformaPrint proforma(*session, profile(), firm, 7);
        ASSERT_EQ(proforma.print().runTo(text), report::ReportOutcome::Completed);
        const QString page = text.text();
        EXPECT_TRUE(page.contains(u"PROFAKTURA"_s)) << page.toStdString();
        EXPECT_TRUE(page.contains(u"0000007"_s));
        EXPECT_TRUE(page.contains(u"15.03.2024, Novi Sad"_s));
        EXPECT_TRUE(page.contains(u"Petrović Petar"_s));
        EXPECT_TRUE(page.contains(u"160-1234-60"_s));
        EXPECT_FALSE(page.contains(u"0000008"_s));   // another invoice
        EXPECT_EQ(text.pageCount(), 1);
    }

    // An invoice must meet both limits, numbers 2 to 4 and days 45000 to 45010. Invoice 1 has a
    // fitting day but too low a number, invoice 4 a fitting number but too late a day; 2 and 3
    // remain, each on its own page.
    void batchPrintTakesTheRangeAndThePeriod()
    {
        for (const auto &[number, day] : {std::pair{1, 45000}, {2, 45005}, {3, 45006}, {4, 45030}}) {
            invoice(number, u"0001"_s, 0, day);
            line(number, u"r%1"_s.arg(number), "120", "20", "1");
        }
        report::TextRenderer text;
        common::InvoicePrint batch(*session, profile(), common::FinanceOrganisation(), 2, 4, 45000, 45010);
        ASSERT_EQ(batch.print().runTo(text), report::ReportOutcome::Completed);
        const QString pages = text.text();
        EXPECT_TRUE(pages.contains(u"FAKTURA:"_s));
        EXPECT_FALSE(pages.contains(u"PRILOG UZ FAKTURU"_s));
        EXPECT_TRUE(pages.contains(u"0000002"_s) && pages.contains(u"0000003"_s)) << pages.toStdString();
        EXPECT_FALSE(pages.contains(u"0000001"_s));   // below the range
        EXPECT_FALSE(pages.contains(u"0000004"_s));   // after the period
        EXPECT_EQ(text.pageCount(), 2);
    }

    void invoiceListsOfAPeriod()
    {
        invoice(1, u"0001"_s, 100, 45000);
        invoice(2, u"0002"_s, 250, 45005);
        invoice(3, u"0001"_s, 70, 45020);   // after the period
        // Prints the list for the fixed period, with an owner or an extra query where given; an
        // empty string means no such limit. The lambda returns text, so it checks with EXPECT: an
        // ASSERT would return without a value and not compile.
        const auto printed = [this](const QString &owner, const QString &query) {
            report::TextRenderer text;
            common::InvoiceListPrint list(*session, profile(), u"Savez"_s, owner, 45000, 45010);
            report::ReportRequest request{.pendingFilter = query};
            EXPECT_EQ(list.print().runTo(text, request), report::ReportOutcome::Completed);
            return text.text();
        };
        const QString all = printed(QString(), QString());
        EXPECT_TRUE(all.contains(u"Jovanović Jovan"_s) && all.contains(u"Petrović Petar"_s)) << all.toStdString();
        // The sum of the two invoices within the period, 100 + 250; the 70 of the third would make
        // it 420.
        EXPECT_TRUE(all.contains(u"350.00"_s));
        EXPECT_FALSE(all.contains(u"0000003"_s));
        // The query narrows the list on top of the period: of 100 and 250 only the second is above
        // 200.
        const QString queried = printed(QString(), u"FAK:IZNOS > 200"_s);
        EXPECT_TRUE(queried.contains(u"0000002"_s));
        EXPECT_FALSE(queried.contains(u"0000001"_s));
        const QString owners = printed(u"0001"_s, QString());
        EXPECT_TRUE(owners.contains(u"0000001"_s));
        EXPECT_FALSE(owners.contains(u"0000002"_s));
    }
};

using KraveFinance = FinanceProfileTest<KraveSide>;
using GovedaFinance = FinanceProfileTest<GovedaSide>;
using RudivFinance = FinanceProfileTest<RudivSide>;

// One case run for every program.
#define FINANCE_CASE(name)                                                                                                 \
    TEST_P(KraveFinance, name) { name(); }                                                                                  \
    TEST_P(GovedaFinance, name) { name(); }                                                                                 \
    TEST_P(RudivFinance, name) { name(); }
// The cattle programs' case alone.
#define CATTLE_CASE(name)                                                                                                  \
    TEST_P(KraveFinance, name) { name(); }                                                                                  \
    TEST_P(GovedaFinance, name) { name(); }

// The argument is both the test's name and the method it calls, so it must match a method of the
// fixture exactly. A method missing from this list still belongs to the class but is never run as
// a test.
FINANCE_CASE(linesAreTotalledInDecimalsPerRate)
FINANCE_CASE(twoWorkstationsNumberOnFromEachOther)
FINANCE_CASE(postingAndTakingItBackSparesTypedLines)
FINANCE_CASE(invoicePaymentsReplaceTheOrdersComputedCredits)
FINANCE_CASE(balancesOfAPeriodCountBothEnds)
FINANCE_CASE(openingBalanceCountsTheDaysLinesOnce)
FINANCE_CASE(aBalancesFillThatFailsLeavesNoRow)
FINANCE_CASE(aChargesPostingWhoseOrderRowIsRefusedPostsNothing)
CATTLE_CASE(slipsCountCowsAndHeifersOfActiveCattleOwners)
FINANCE_CASE(invoicePrintTitleByDateAndTheVatOfEveryRate)
FINANCE_CASE(invoiceListsOfAPeriod)
FINANCE_CASE(batchPrintTakesTheRangeAndThePeriod)
FINANCE_CASE(proformaInvoiceWithItsSlip)
FINANCE_CASE(invoiceOfThreeRatesPrintsAsText)
FINANCE_CASE(theWidestAmountsStandWholeInTheirColumns)

// An organisation keeping both programs has one database: each program's
// finance sees its own rows only.
TEST_P(GovedaFinance, KraveAndGovedaTablesInOneDatabaseKeepApart)
{
    // Built from the same settings as the fixture's session, so both reach one database, but with
    // Krave's dictionary, so the same labels lead to other tables. The variable does not hide the
    // namespace: before :: the language looks only for namespaces and types.
    auto krave = std::make_unique<data::Session>(krave::dictionary(), settings);
    ASSERT_TRUE(krave->connect().ok());
    openFinanceTables(*krave, krave::dictionary(), krave::financeProfile());
    // The helper writes through the fixture's Goveda session; the row for Krave has to go through
    // its own session below. The numbers 1 and 5 are far enough apart to show mixing: on shared
    // tables both programs would be given 6 next.
    invoice(1, u"0001"_s, 100);
    ASSERT_TRUE(data::exec(*krave, u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
                                    u"VALUES (5, '0001', 'mleko', 45000, 45000, 70, 0, 0)"_s)
                    .ok());
    qint32 next = 0;
    ASSERT_TRUE(engine().nextInvoiceNumber(&next).ok());
    EXPECT_EQ(next, 2);
    ASSERT_TRUE(common::FinanceEngine(*krave, krave::financeProfile()).nextInvoiceNumber(&next).ok());
    EXPECT_EQ(next, 6);
    // Each program posts its own invoice to the same owner code. Shared ledgers would give 170 to
    // both sides in place of 100 and 70.
    ASSERT_TRUE(engine().togglePosting(1).ok());
    ASSERT_TRUE(common::FinanceEngine(*krave, krave::financeProfile()).togglePosting(5).ok());
    Decimal goveda, kraveBalance;
    ASSERT_TRUE(engine().ownerBalance(u"0001"_s, 0, 0, &goveda).ok());
    ASSERT_TRUE(common::FinanceEngine(*krave, krave::financeProfile()).ownerBalance(u"0001"_s, 0, 0, &kraveBalance).ok());
    EXPECT_EQ(goveda, Decimal(100));
    EXPECT_EQ(kraveBalance, Decimal(70));
    // Checks the cause as well as the effect: on Goveda's session the label {Fakture} must turn
    // into its TOV_ table in the SQL sent out. Case is ignored, as only the name matters here.
    EXPECT_EQ(data::Statement(*session, u"SELECT 1 FROM {Fakture}"_s).sql().contains(u"TOV_FAKTURE"_s, Qt::CaseInsensitive),
              true);
}

// The cases are parameterised tests, so each program's fixture needs its own instantiation to run
// over the engines. A fixture for a further program needs a line here besides its entry in the
// macros.
INSTANTIATE_TEST_SUITE_P(Engines, KraveFinance, HB_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, GovedaFinance, HB_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, RudivFinance, HB_ENGINES);

} // namespace
