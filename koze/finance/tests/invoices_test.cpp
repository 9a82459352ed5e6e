// Koze's invoices on each engine, written once with the other small-ruminant
// program's (families/flock/tests/finance/flockfinancecases.h): line amounts in
// decimals, numbering, the posting and its debit kept until posted again, a
// failed posting, and the invoice prints as text; and Koze's own: a line of
// quantity 0 kept, the services' list with its print, the invoices' logo, and an invoice without
// its owner or date and a line without its service refused.

#include "financecases.h"

#include "common/finance/invoiceprint.h"
#include "common/finance/tests/logofolder.h"
#include "platform/report/textrenderer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace Qt::StringLiterals;
using ui::RequestCode;

TEST(KozeInvoiceLines, AmountsInDecimalsFromThePriceWithVat)
{
    flockfinancetest::expectLineAmounts(flockfinancetest::kSharedLineAmounts);
    // Koze's own: 10 % VAT, and none.
    const flockfinancetest::LineAmountsCase cases[] = {
        {.gross = "110", .rate = 10, .quantity = "2", .netPrice = "100.0000", .net = "200.00", .vat = "20.00", .total = "220.00"},
        {.gross = "120", .rate = 0, .quantity = "3", .netPrice = "120.0000", .net = "360.00", .vat = "0.00", .total = "360.00"},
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

// A line of quantity 0 is kept with its three amounts 0; the invoice's totals stay those of its other lines.
TEST_P(KozeInvoicesTest, ALineOfNoQuantityIsKeptAndLeavesTheTotals)
{
    ASSERT_TRUE(addInvoice(0));
    ASSERT_TRUE(addLine(1, 3)) << messageTexts().join(u'|').toStdString();
    ASSERT_TRUE(addLine(1, 0)) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rows(u"SELECT KOLICINA, IZNOS, IZNOSPDV, IZNOSSAPDV FROM {STAVKEF} ORDER BY KOLICINA DESC"_s),
              (QStringList{u"3|300|60|360"_s, u"0|0|0|0"_s}));
    EXPECT_EQ(rows(u"SELECT IZNOS, IZNOSPDV FROM {FAKTURE} WHERE BROJ = 1"_s), QStringList{u"360|60"_s});
}

// An invoice is stored with its owner and its date, a line with its service: without the owner its debit
// would stand on no owner's card and its slip name no payer, without the date it would fall in no period's
// prints or balances, and a line without a service would take no VAT rate. Each OK is refused, nothing stored.
TEST_P(KozeInvoicesTest, AnInvoiceWithoutOwnerOrDateAndALineWithoutServiceAreRefused)
{
    const struct
    {
        const char *owner;
        qint32 date;
    } invoices[] = {{"", core::dayNumber(2024, 3, 15)}, {"0017", 0}};
    for (const auto &c : invoices) {
        bool saved = true;
        run<ui::FormWindow>(u"UpdateSveFakture"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
            f.field(koze::FAKTURE::Field::SH_VLASNIKA)->setEditValue(QString::fromLatin1(c.owner));
            f.field(koze::FAKTURE::Field::DATUM)->setEditValue(c.date);
            saved = f.pressOk();
        });
        EXPECT_FALSE(saved) << c.owner << " " << c.date;
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {FAKTURE}"_s), QStringList{u"0"_s}) << c.owner << " " << c.date;
    }
    // The services' picker the blank code opens is left without a choice.
    ui::ProcedureRegistry::program().remove(u"BrowseUsluge"_s);
    ui::ProcedureRegistry::program().add(u"BrowseUsluge"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                                         [](const ui::ProcedureCall &) { return ui::ResponseCode::Cancelled; });
    ASSERT_TRUE(addInvoice(0));
    bool saved = true;
    run<ui::FormWindow>(u"UpdateStavkeF"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
        f.field(koze::STAVKEF::Field::KOLICINA)->setEditValue(1.0);
        f.field(koze::STAVKEF::Field::CENAPDV)->setEditValue(50.0);
        saved = f.pressOk();
    });
    EXPECT_FALSE(saved);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {STAVKEF}"_s), QStringList{u"0"_s});
}

// One invoice and a range of invoices carry "logo.jpg" of the working folder
// beside the organisation's name when the folder has one, and print without
// it when it has none.
TEST_P(KozeInvoicesTest, BothInvoicePrintsCarryTheLogoOfTheWorkingFolder)
{
    ASSERT_TRUE(addInvoice(7));
    ASSERT_TRUE(addLine(7, 3)) << messageTexts().join(u'|').toStdString();
    financetest::withAndWithoutLogo([&](bool logo) {
        for (const bool range : {false, true}) {
            using Print = common::InvoicePrint;
            const auto &finance = koze::KozeFinance::profile();
            std::unique_ptr<Print> print =
                range ? std::make_unique<Print>(*session, finance, koze::KozeFinance::organisation(), 7, 7,
                                                core::dayNumber(2024, 3, 1), core::dayNumber(2024, 3, 31))
                      : std::make_unique<Print>(*session, finance, koze::KozeFinance::organisation(), 7);
            report::TextRenderer text;
            ASSERT_EQ(print->print().runTo(text), report::ReportOutcome::Completed);
            EXPECT_EQ(text.text().contains(u"[image 80.0,12.0 36.0x22.0]"_s), logo) << range << text.text().toStdString();
            EXPECT_TRUE(text.text().contains(u"FAKTURA: | 0000007"_s)) << range;
        }
    });
}

// The invoices' pop-up menu starts with the lines, prints the batch before the
// invoice with its slip, and the tab chosen is kept for the next opening.
TEST_P(KozeInvoicesTest, TheInvoiceListsMenuOrderAndItsTabKept)
{
    exec(u"INSERT INTO {FAKTURE} (BROJ, SH_VLASNIKA, DATUM, IZNOS, IZNOSPDV, PROKNJIZENO) VALUES (1, '0017', 45000, 10, 0, 0)"_s);
    bool opened = false;
    run<ui::ListWindow>(u"BrowseSveFakture"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        QStringList menu;
        for (const int a : w.menuActions())
            menu << w.declaration().actions[a].text;
        EXPECT_EQ(menu, (QStringList{u"&STAVKE FAKTURE"_s, u"&FAKTURA"_s, u"&ISPIS FAKTURA"_s, u"FAKTURA I &UPLATNICA"_s,
                                     u"KNJIŽENJE"_s, u"&SPISAK FAKTURA"_s}));
        EXPECT_TRUE(w.declaration().storeSortOrder);
    });
    EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeInvoicesTest, HB_ENGINES);

} // namespace
