// Koze's invoices on each engine, written once with the other small-ruminant
// program's (families/flock/tests/finance/flockfinancecases.h): line amounts in
// decimals, numbering, the posting and its debit kept until posted again, a
// failed posting, and the invoice prints as text; and Koze's own services'
// list with its print.

#include "financecases.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using ui::RequestCode;

TEST(KozeInvoiceLines, AmountsInDecimalsFromThePriceWithVat)
{
    const flockfinancetest::LineAmountsCase cases[] = {
        {"120", 20, "1", "100.0000", "100.00", "20.00", "120.00"},
        {"120", 20, "3", "100.0000", "300.00", "60.00", "360.00"},
        {"60", 20, "1", "50.0000", "50.00", "10.00", "60.00"},
        {"110", 10, "2", "100.0000", "200.00", "20.00", "220.00"},
        {"120", 0, "3", "120.0000", "360.00", "0.00", "360.00"},
    };
    flockfinancetest::expectLineAmounts(cases);
}

class KozeInvoicesTest : public flockfinancetest::FinanceCases<kozetest::FinanceCasesTraits>
{
};

FLOCK_INVOICE_CASES(KozeInvoicesTest)

// Koze's services' list prints them: "ISPIS" tells that the print is not defined.
TEST_P(KozeInvoicesTest, TheServicesListOffersItsPrint)
{
    bool opened = false;
    run<ui::ListWindow>(u"BrowseUsluge"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        ASSERT_NE(w.button(u"print"_s), nullptr);
        EXPECT_EQ(w.button(u"print"_s)->text(), u"ISPIS"_s);
        w.button(u"print"_s)->click();
    });
    EXPECT_TRUE(opened);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts().first().contains(u"IspisUsluga"_s)) << messageTexts().first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeInvoicesTest, HB_ENGINES);

} // namespace
