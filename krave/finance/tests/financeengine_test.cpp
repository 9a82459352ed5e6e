// The finance engine on Krave's tables: line amounts in decimals, invoice
// numbering, posting an invoice and taking the posting back, totals of the
// stored lines per VAT rate, and an owner's balance.

#include "kravetestsupport.h"

#include "common/finance/financeengine.h"
#include "krave/finance/kravefinance.h"
#include "krave_dict/tables/FPromene.h"
#include "krave_dict/tables/Fakture.h"
#include "krave_dict/tables/StavkeF.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"

#include <gtest/gtest.h>

namespace {

using core::Decimal;
using namespace Qt::StringLiterals;

// Amounts enter the tests as text, so 83.3333 is compared as exactly that decimal and not as the
// nearest double.
Decimal dec(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text));
}

TEST(InvoiceLineAmounts, RoundedToCentsFromThePriceWithVat)
{
    // The gross is price times quantity, and the net is taken out of that gross, not multiplied up
    // from the rounded unit price. For 100 at 20 % and quantity 3 the gross is 300, the net 300 /
    // 1.2 = 250.00 and the VAT 50.00, whereas 3 x 83.3333 would give 249.9999.
    const struct { const char *price, *rate, *quantity, *netPrice, *net, *vat, *gross; } cases[] = {
        {"120", "20", "2", "100", "200", "40", "240"},
        {"100", "20", "3", "83.3333", "250.00", "50.00", "300"},   // net unit price kept to four decimals
        {"100", "20", "1", "83.3333", "83.33", "16.67", "100"},
        {"55", "10", "1", "50", "50", "5", "55"},
        {"99.99", "0", "3", "99.99", "299.97", "0", "299.97"},      // no VAT: net is gross
        {"120", "20", "0", "100", "0", "0", "0"},                   // quantity 0: all amounts 0
        {"120", "20", "-2", "100", "-200", "-40", "-240"},          // a negative quantity is a credit line
        {"10.005", "0", "1", "10.005", "10.01", "0", "10.01"},      // half away from zero
        {"-10.005", "0", "1", "-10.005", "-10.01", "0", "-10.01"},
    };
    for (const auto &c : cases) {
        const common::LineAmounts a = common::lineAmounts(dec(c.price), dec(c.rate), dec(c.quantity));
        EXPECT_EQ(a.netPrice, dec(c.netPrice)) << c.price << " @" << c.rate << " x" << c.quantity;
        EXPECT_EQ(a.net, dec(c.net)) << c.price << " @" << c.rate << " x" << c.quantity;
        EXPECT_EQ(a.vat, dec(c.vat)) << c.price << " @" << c.rate << " x" << c.quantity;
        EXPECT_EQ(a.gross, dec(c.gross)) << c.price << " @" << c.rate << " x" << c.quantity;
        // Net and VAT must add up to the gross to the cent: 83.33 + 16.67 = 100. This also fails a
        // row of the table whose own expected amounts do not add up.
        EXPECT_EQ(a.net + a.vat, a.gross);
    }
    // A rate that leaves nothing to divide by gives no amount at all.
    EXPECT_FALSE(common::lineAmounts(dec("10"), dec("-100"), dec("1")).gross.isValid());
}

// The number is padded with zeros to seven digits, so 123 becomes 0000123 and 1234567 stands as it
// is. The record number is the same order behind "FFF-"; the posting tests below expect it on the
// row the engine writes.
TEST(InvoicePostingOrder, SevenDigitsUnderFak)
{
    EXPECT_EQ(common::invoicePostingOrder(123), u"FAK0000123"_s);
    EXPECT_EQ(common::invoicePostingRecno(123), u"FFF-FAK0000123"_s);
    EXPECT_EQ(common::invoicePostingOrder(1234567), u"FAK1234567"_s);
}

class FinanceEngineTest : public kravetest::EngineTest
{
protected:
    // An ASSERT or a skip inside the base SetUp leaves just that function, so its outcome is asked
    // for here before the session is used.
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The finance tables, made by their table managers.
        ASSERT_TRUE(session->access<krave::Fakture>().open().ok());
        ASSERT_TRUE(session->access<krave::StavkeF>().open().ok());
        ASSERT_TRUE(session->access<krave::FPromene>().open().ok());
    }
    common::FinanceEngine engine() { return common::FinanceEngine(*session, krave::financeProfile()); }

    // Writes the invoice's row alone, with the total given and no lines behind it, so a test can
    // post an amount without building lines. The due date equals the invoice date.
    void invoice(qint32 number, const QString &owner, double total = 0, int posted = 0, qint32 day = 45000)
    {
        exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
             u"VALUES (:b, :v, 'usluge', :d, :d, :i, 0, :p)"_s,
             {{u"b"_s, number}, {u"v"_s, owner}, {u"d"_s, day}, {u"i"_s, total}, {u"p"_s, posted}});
    }
    // Prices the line with the same lineAmounts as the first test checks, then stores its results:
    // 100 at 20 % and quantity 3 gives CENA 83.3333, IZNOS 250, IZNOSPDV 50 and IZNOSSAPDV 300.
    // Owner, day and service are fixed; lines are told apart by recno.
    void line(qint32 number, const QString &recno, const char *price, const char *rate, const char *quantity)
    {
        const common::LineAmounts a = common::lineAmounts(dec(price), dec(rate), dec(quantity));
        exec(u"INSERT INTO {StavkeF} (BROJ, SH_VLASNIKA, DATUM, OPIS, ARTIKAL, KOLICINA, CENA, CENAPDV, IZNOSPDV, IZNOS, "
             u"IZNOSSAPDV, STOPA, RECNO) VALUES (:b, '0001', 45000, '', 'A1', :q, :c, :cp, :pdv, :n, :g, :s, :r)"_s,
             {{u"b"_s, number}, {u"q"_s, dec(quantity).toDouble()}, {u"c"_s, a.netPrice.toDouble()},
              {u"cp"_s, dec(price).toDouble()}, {u"pdv"_s, a.vat.toDouble()}, {u"n"_s, a.net.toDouble()},
              {u"g"_s, a.gross.toDouble()}, {u"s"_s, dec(rate).toDouble()}, {u"r"_s, recno}});
    }
    // COMP defaults to 0, the mark of a row typed by hand; the row that togglePosting writes is
    // expected with 1.
    void posting(const QString &order, const QString &owner, const QString &recno, double debit, double credit,
                 qint32 day = 45000, int comp = 0)
    {
        exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
             u"VALUES (:n, :d, 'rucno', :v, :du, :po, :c, :r)"_s,
             {{u"n"_s, order}, {u"d"_s, day}, {u"v"_s, owner}, {u"du"_s, debit}, {u"po"_s, credit}, {u"c"_s, comp},
              {u"r"_s, recno}});
    }
    // Sorting by RECNO fixes the order of the comparison: the engine's "FFF-..." row comes before
    // "typed".
    QStringList postings() { return rows(u"SELECT NALOG, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO FROM {FPromene} ORDER BY RECNO"_s); }
    int postedFlag(qint32 number)
    {
        return data::scalar(*session, u"SELECT PROKNJIZENO FROM {Fakture} WHERE BROJ = :b"_s, {{u"b"_s, number}}).toInt();
    }
    // The database refuses inserts into the postings.
    void refusePostings()
    {
        refuseStatements(u"FPromene"_s, u"INSERT"_s);
    }
};

// The numbers form one series over all owners: 7 belongs to owner 0002, yet the next number after
// 1, 2 and 7 is 8.
TEST_P(FinanceEngineTest, NextNumberIsTheTopPlusOne)
{
    qint32 number = 0;
    ASSERT_TRUE(engine().nextInvoiceNumber(&number).ok());
    EXPECT_EQ(number, 1);   // no invoice yet
    invoice(1, u"0001"_s);
    invoice(2, u"0001"_s);
    invoice(7, u"0002"_s);
    ASSERT_TRUE(engine().nextInvoiceNumber(&number).ok());
    EXPECT_EQ(number, 8);   // gaps below the top are not filled
    invoice(50, u"0002"_s);
    ASSERT_TRUE(engine().nextInvoiceNumber(&number).ok());
    EXPECT_EQ(number, 51);
}

TEST_P(FinanceEngineTest, TotalsAreSumsOfStoredLinesPerRate)
{
    invoice(5, u"0001"_s, 999);   // a stale total is replaced
    line(5, u"a"_s, "100", "20", "3");
    line(5, u"b"_s, "55", "10", "2");
    line(5, u"c"_s, "20", "0", "1");
    line(6, u"d"_s, "1000", "20", "1");   // another invoice's line
    // Gross is 3 x 100 + 2 x 55 + 1 x 20 = 430, and VAT is 50 + 10 + 0 = 60, which leaves a net of
    // 370. Had the line of invoice 6 slipped in, the gross would be 1430.
    common::InvoiceTotals t;
    ASSERT_TRUE(engine().invoiceTotals(5, &t).ok());
    EXPECT_EQ(t.gross, dec("430"));
    EXPECT_EQ(t.vat, dec("60"));
    EXPECT_EQ(t.net, dec("370"));
    ASSERT_EQ(t.byRate.size(), 3);
    EXPECT_EQ(t.byRate.value(dec("20")).vat, dec("50"));
    EXPECT_EQ(t.byRate.value(dec("10")).vat, dec("10"));
    EXPECT_EQ(t.byRate.value(dec("0")).gross, dec("20"));
    ASSERT_TRUE(engine().storeInvoiceTotals(5).ok());
    // In Fakture IZNOS holds the total with VAT, while in StavkeF the column of that name holds
    // the net and IZNOSSAPDV the gross. Mixing them up would give 370 here.
    EXPECT_EQ(rows(u"SELECT IZNOS, IZNOSPDV FROM {Fakture} WHERE BROJ = 5"_s), QStringList{u"430|60"_s});

    // Every line deleted: both totals 0.
    exec(u"DELETE FROM {StavkeF} WHERE BROJ = 5"_s);
    ASSERT_TRUE(engine().storeInvoiceTotals(5).ok());
    EXPECT_EQ(rows(u"SELECT IZNOS, IZNOSPDV FROM {Fakture} WHERE BROJ = 5"_s), QStringList{u"0|0"_s});
    // The same totals again (an engine may count no changed row): written.
    ASSERT_TRUE(engine().storeInvoiceTotals(5).ok());

    // The invoice deleted meanwhile from another workplace: told, never
    // reported as written, and no other invoice takes the totals.
    line(5, u"e"_s, "100", "20", "1");
    // A line of invoice 5 is still stored, so the failure comes from the missing invoice row and
    // not from a lack of lines, which was accepted above.
    exec(u"DELETE FROM {Fakture} WHERE BROJ = 5"_s);
    const data::Result gone = engine().storeInvoiceTotals(5);
    EXPECT_FALSE(gone.ok());
    EXPECT_EQ(gone.error().message().text, common::invoiceGoneText(5));
    EXPECT_TRUE(gone.error().message().text.startsWith(u"Iznos fakture 0000005 nije upisan: faktura je u međuvremenu obrisana"_s));
}

TEST_P(FinanceEngineTest, PostingWritesTheDebitAndTakingItBackSparesTypedRows)
{
    invoice(123, u"0001"_s, 240);
    posting(u"FAK0000123"_s, u"0001"_s, u"typed"_s, 0, 10);   // typed by hand under the invoice's order
    bool posted = false;
    // One call serves both directions: an unposted invoice is posted, a posted one has its posting
    // taken back, and posted tells which state it ended in. The typed row shares the order
    // FAK0000123, so a removal that went by the order alone would delete it as well.
    ASSERT_TRUE(engine().togglePosting(123, &posted).ok());
    EXPECT_TRUE(posted);
    EXPECT_EQ(postedFlag(123), 1);
    EXPECT_EQ(postings(), (QStringList{u"FAK0000123|0001|240|0|1|FFF-FAK0000123"_s, u"FAK0000123|0001|0|10|0|typed"_s}));

    // The lines change afterwards: the debit follows only a new posting.
    exec(u"UPDATE {Fakture} SET IZNOS = 300 WHERE BROJ = 123"_s);
    ASSERT_TRUE(engine().togglePosting(123, &posted).ok());
    EXPECT_FALSE(posted);
    EXPECT_EQ(postedFlag(123), 0);
    EXPECT_EQ(postings(), QStringList{u"FAK0000123|0001|0|10|0|typed"_s});
    ASSERT_TRUE(engine().togglePosting(123, &posted).ok());
    // The new debit is 300, the total stored at the moment of posting, and not the 240 of the
    // first posting.
    EXPECT_EQ(postings(), (QStringList{u"FAK0000123|0001|300|0|1|FFF-FAK0000123"_s, u"FAK0000123|0001|0|10|0|typed"_s}));

    EXPECT_FALSE(engine().togglePosting(999).ok());   // no such invoice
}

TEST_P(FinanceEngineTest, AFailedPostingChangesNothing)
{
    invoice(4, u"0001"_s, 120);
    refusePostings();
    // Posting touches two tables, the debit in FPromene and the flag in Fakture. With the insert
    // refused, a flag left at 1 would claim a debit that does not exist, so both must stay as they
    // were.
    EXPECT_FALSE(engine().togglePosting(4).ok());
    EXPECT_EQ(postedFlag(4), 0);
    EXPECT_TRUE(postings().isEmpty());
}

TEST_P(FinanceEngineTest, BalanceIsDebitMinusCreditOfThePeriod)
{
    posting(u"FAK0000001"_s, u"0001"_s, u"1"_s, 100.10, 0, 45000);
    posting(u"B0001"_s, u"0001"_s, u"2"_s, 0, 40.05, 45010);
    posting(u"B0002"_s, u"0001"_s, u"3"_s, 0.2, 0, 45020);
    posting(u"B0002"_s, u"0002"_s, u"4"_s, 500, 0, 45010);   // another owner
    Decimal balance;
    // Bounds of 0 and 0 mean no period at all: 100.10 - 40.05 + 0.20 = 60.25 for owner 0001, the
    // 500 of owner 0002 left out. The columns are filled from doubles, but the balance must equal
    // the decimal exactly.
    ASSERT_TRUE(engine().ownerBalance(u"0001"_s, 0, 0, &balance).ok());
    EXPECT_EQ(balance, dec("60.25"));
    // Both bounds belong to the period, so a period of the one day 45010 still finds that day's
    // credit and the balance is negative.
    ASSERT_TRUE(engine().ownerBalance(u"0001"_s, 45010, 45010, &balance).ok());
    EXPECT_EQ(balance, dec("-40.05"));
}

// The TEST_P cases run once for each value of HB_ENGINES; the two plain TESTs at the top need no
// database and run once.
INSTANTIATE_TEST_SUITE_P(Engines, FinanceEngineTest, HB_ENGINES);

} // namespace
