// Koze's payment slips on each engine, written once with the other
// small-ruminant program's (families/flock/tests/finance/flockfinancecases.h): the
// live goats of every active owner charged (yearlings only when asked), the
// purpose lines byte for byte, the charges posted once under the order's Z
// number, the order numbers that cannot be posted, a locked order, the form's
// head-count words, a debit corrected by hand and the slip prints as text.

#include "financecases.h"

#include "platform/ui/list/totalsbar.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using ui::RequestCode;

class KozeSlipsTest : public flockfinancetest::SlipsCases<kozetest::FinanceCasesTraits>
{
};

FLOCK_SLIP_CASES(KozeSlipsTest)

// A debit corrected by hand: its price follows the amount over the heads, and
// with no heads left it keeps the price it had.
TEST_P(KozeSlipsTest, ACorrectedDebitIsPricedByItsHeads)
{
    ASSERT_NO_FATAL_FAILURE(storeOrderWithSlips());
    const auto correct = [this](int adults, int young, double amount) {
        STUPLAT &slip = windows->record<STUPLAT>();
        slip.BROJ = 12;
        slip.SH_VLASNIKA = u"0017"_s;
        EXPECT_TRUE(windows->access<STUPLAT>().open().ok());
        EXPECT_TRUE(windows->access<STUPLAT>().fetch(STUPLAT::Key::PO_BROJU).ok());
        bool saved = false;
        run<ui::FormWindow>(u"UpdateSTUPLAT"_s, RequestCode::Change, [&](ui::FormWindow &f) {
            f.field(STUPLAT::Field::BRGRLA)->setEditValue(adults);
            f.field(STUPLAT::Field::BRJUNICA)->setEditValue(young);
            f.field(STUPLAT::Field::IZNOS)->setEditValue(amount);
            saved = f.pressOk();
        });
        EXPECT_TRUE(saved) << messageTexts().join(u'|').toStdString();
        return rows(u"SELECT BRGRLA, BRJUNICA, IZNOS, CENA FROM {STUPLAT} WHERE BROJ = 12 AND SH_VLASNIKA = '0017'"_s);
    };
    EXPECT_EQ(correct(5, 1, 600), QStringList{u"5|1|600|100"_s});
    EXPECT_EQ(correct(0, 0, 600), QStringList{u"0|0|600|100"_s});
}

// Charging at price 0 makes no slip and would delete the order's slips, one
// corrected by hand among them: the form asks first, and "Ne" keeps them
// and the order as they were.
TEST_P(KozeSlipsTest, ChargingAtPriceZeroAsksBeforeDeletingTheSlips)
{
    ASSERT_NO_FATAL_FAILURE(storeOrderWithSlips());
    exec(u"UPDATE {STUPLAT} SET IZNOS = 777 WHERE BROJ = 12 AND SH_VLASNIKA = '0017'"_s);   // corrected by hand
    const QStringList before = rows(u"SELECT SH_VLASNIKA, IZNOS FROM {STUPLAT} WHERE BROJ = 12 ORDER BY SH_VLASNIKA"_s);
    ASSERT_FALSE(before.isEmpty());
    const auto charge = [this](int answer) {
        messages->setAnswer(answer);
        bool saved = false;
        run<ui::FormWindow>(u"UpdateNUPLAT"_s, RequestCode::Change, [&](ui::FormWindow &f) {
            f.field(NUPLAT::Field::CENA)->setEditValue(0);
            f.field(NUPLAT::Field::KREIRAJ)->setEditValue(1);
            saved = f.pressOk();
        });
        return saved;
    };
    EXPECT_FALSE(charge(2));
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts().value(0).contains(u"ispravljene ručno"_s)) << messageTexts().value(0).toStdString();
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, IZNOS FROM {STUPLAT} WHERE BROJ = 12 ORDER BY SH_VLASNIKA"_s), before);
    EXPECT_NE(rows(u"SELECT CENA FROM {NUPLAT} WHERE BROJ = 12"_s), QStringList{u"0"_s});
    EXPECT_TRUE(charge(1));
    EXPECT_EQ(messageTexts().size(), 2);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {STUPLAT} WHERE BROJ = 12"_s), QStringList{u"0"_s});
    // With no slip left nothing is asked.
    EXPECT_TRUE(charge(2));
    EXPECT_EQ(messageTexts().size(), 2);
}

// A PDF file of the slips, of their invoices and of an invoice with its slip
// names "SpremiZaduzenje" as subject and producer and "Grla" as creator; the
// order's list of debits names itself, created by "Grla" too.
TEST_P(KozeSlipsTest, SlipPrintsNameTheirDocument)
{
    ASSERT_NO_FATAL_FAILURE(storeOrderWithSlips());
    const auto document = [](report::ViewReport &print) {
        const std::optional<report::PdfDocumentInfo> info = print.controller().documentInfo();
        return info ? QStringList{info->subject, info->producer, info->creator} : QStringList();
    };
    const QStringList slipsDocument{u"SpremiZaduzenje"_s, u"SpremiZaduzenje"_s, u"Grla"_s};
    using K = common::SlipPrintKind;
    for (const K kind : {K::PrePrinted, K::PlainA4, K::Invoices, K::OneInvoice}) {
        common::SlipPrint slips(*session, kozetest::FinanceCasesTraits::Finance::profile(), kozetest::FinanceCasesTraits::Finance::organisation(), kind, 12,
                                u"0017"_s);
        EXPECT_EQ(document(slips.print()), slipsDocument) << int(kind);
    }
    common::SlipPrint list(*session, kozetest::FinanceCasesTraits::Finance::profile(), kozetest::FinanceCasesTraits::Finance::organisation(), K::List, 12);
    EXPECT_EQ(document(list.print()), (QStringList{u"IspisSpisakUpl"_s, u"IspisSpisakUpl"_s, u"Grla"_s}));
    common::ProformaPrint withSlip(*session, kozetest::FinanceCasesTraits::Finance::profile(), kozetest::FinanceCasesTraits::Finance::organisation(), 43);
    EXPECT_EQ(document(withSlip.print()), slipsDocument);
}

// The debits' pop-up menu posts before it lists, and the invoice of one debit
// comes last; the totals count seven wide and sum the amount to the para,
// and stand below the list at all times, with no box to hide them.
TEST_P(KozeSlipsTest, TheDebitsMenuOrderAndTheirTotalsPictures)
{
    ASSERT_NO_FATAL_FAILURE(storeOrderWithSlips());
    bool opened = false;
    run<ui::ListWindow>(u"BrowseSTUPLAT"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        QStringList menu;
        for (const int a : w.menuActions())
            menu << w.declaration().actions[a].name;
        EXPECT_EQ(menu, (QStringList{u"slips"_s, u"slipsA4"_s, u"invoices"_s, u"posting"_s, u"list"_s, u"invoice"_s}));
        // The line "Ukupno:" with four values, the three after the count without captions.
        QStringList totals;
        for (const ui::ListTotal &t : w.declaration().totals)
            totals << (t.bare ? u"(bare)"_s : t.caption) + u' ' + t.picture;
        EXPECT_EQ(totals, (QStringList{u"Ukupno: @n-7"_s, u"(bare) @n-7"_s, u"(bare) @n-7"_s, u"(bare) @n14.2"_s}));
        ASSERT_TRUE(w.totalsBar());
        EXPECT_TRUE(w.totalsBar()->box()->isHidden()) << "no TOTAL box";
        QStringList captions;
        for (int i = 0; i < w.totalsBar()->values()->count(); ++i)
            if (auto *l = qobject_cast<QLabel *>(w.totalsBar()->values()->itemAt(i)->widget()); l && !l->text().isEmpty()
                && !l->text().at(l->text().size() - 1).isDigit())
                captions << l->text();
        EXPECT_EQ(captions, QStringList{u"Ukupno:"_s});
        EXPECT_EQ(w.totalsBar()->values()->count(), 5);
    });
    EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeSlipsTest, HB_ENGINES);

} // namespace
