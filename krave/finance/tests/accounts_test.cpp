// The owners' accounts on each engine: invoice payments posted by an order
// (after its save, once however often), balances of a period with their list,
// print and letters (the list's part written once with the other cattle
// program's, families/cattle/tests/finance/cattlefinancecases.h), and the
// opening balance carried into a new period.

#include "financetraits.h"

#include "common/finance/accounts.h"
#include "common/finance/financeengine.h"
#include "krave/finance/balances.h"
#include "krave/finance/kravefinance.h"
#include "krave/finance/postings.h"
#include "krave_dict/tables/FNalog.h"
#include "krave_dict/tables/FPromene.h"
#include "krave_dict/tables/FStanja.h"
#include "krave_dict/tables/Fakture.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/PISMA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/tests/support/windowdriver.h"
#include "reportgolden.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace krave;
using ui::RequestCode;
using ui::ResponseCode;

class AccountsTest : public cattlefinancetest::FinanceCases<kravetest::FinanceTraits>
{
protected:
    void SetUp() override
    {
        FinanceCases::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const data::TableDef *t : {&Fakture::def(), &FPromene::def(), &FNalog::def(), &VLASNICI::def(), &MESTA::def()})
            ASSERT_TRUE(session->access(*t).open().ok());
        herd.place(u"21000"_s, u"Novi Sad"_s)
            .owner(u"0001"_s, u"Petrović Petar"_s, u"21000"_s)
            .owner(u"0002"_s, u"Jovanović Jovan"_s, u"21000"_s)
            .owner(u"0003"_s, u"Marković Marko"_s, u"21000"_s);
    }

    void line(const QString &order, const QString &owner, qint32 day, double debit, double credit, int comp,
              const QString &recno)
    {
        exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
             u"VALUES (:n, :d, 'stavka', :v, :du, :po, :c, :r)"_s,
             {{u"n"_s, order}, {u"d"_s, day}, {u"v"_s, owner}, {u"du"_s, debit}, {u"po"_s, credit}, {u"c"_s, comp},
              {u"r"_s, recno}});
    }

    void invoice(qint32 number, const QString &owner, double total, qint32 day)
    {
        exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
             u"VALUES (:b, :v, 'usluge', :d, :d, :i, 0, 0)"_s,
             {{u"b"_s, number}, {u"v"_s, owner}, {u"d"_s, day}, {u"i"_s, total}});
    }

    // The order U1 saved through its form with the invoice range `from`..`to`; true when saved.
    bool saveOrder(RequestCode request, qint32 from, qint32 to)
    {
        if (request == RequestCode::Change) {
            windows->record<FNalog>().NALOG = u"U1"_s;
            EXPECT_TRUE(windows->access<FNalog>().open().ok());
            EXPECT_TRUE(windows->access<FNalog>().fetch(FNalog::Key::Po_Nalogu).ok());
        }
        bool saved = false;
        run<UpdateFNalog>(u"UpdateFNalog"_s, request, [&](UpdateFNalog &f) {
            if (request == RequestCode::Insert) {
                f.field(FNalog::Field::NALOG)->setEditValue(u"U1"_s);
                f.field(FNalog::Field::DATUM)->setEditValue(45000);
                f.field(FNalog::Field::OPIS)->setEditValue(u"Uplate"_s);
            }
            f.field(FNalog::Field::PROKNJIZENO)->setEditValue(1);
            f.field(FNalog::Field::ODBROJA)->setEditValue(from);
            f.field(FNalog::Field::DOBROJA)->setEditValue(to);
            saved = f.pressOk();
        });
        return saved;
    }

    QStringList orderLines()
    {
        return rows(u"SELECT SH_VLASNIKA, DATUM, OPIS, DUGUJE, POTRAZUJE, COMP, RECNO FROM {FPromene} "
                    u"WHERE NALOG = 'U1' ORDER BY RECNO"_s);
    }

    QStringList qLines()
    {
        return rows(u"SELECT NALOG, SH_VLASNIKA, DATUM, OPIS, DUGUJE, POTRAZUJE, COMP FROM {FPromene} "
                    u"WHERE NALOG IN ('Q2024', 'Q2025', 'QX') ORDER BY NALOG, SH_VLASNIKA, DATUM"_s);
    }

    kravetest::Herd herd{[this]() -> data::Session & { return *session; }};
};

TEST_P(AccountsTest, InvoicePaymentsArePostedOnceAfterTheOrderIsSaved)
{
    // Invoice 4 is missing: the count in the identities runs on without a gap.
    invoice(3, u"0001"_s, 240, 45001);
    invoice(5, u"0002"_s, 100.5, 45002);
    invoice(6, u"0001"_s, 60, 45003);
    invoice(9, u"0003"_s, 999, 45004);   // outside the range
    line(u"U1"_s, u"0003"_s, 45000, 0, 15, 0, u"typed"_s);
    ASSERT_TRUE(saveOrder(RequestCode::Insert, 1, 6)) << messageTexts().join(u'|').toStdString();
    const QStringList posted{u"0001|45001|Uplata 0000003|0|240|1|faktureU100001"_s,
                             u"0002|45002|Uplata 0000005|0|100.5|1|faktureU100002"_s,
                             u"0001|45003|Uplata 0000006|0|60|1|faktureU100003"_s,
                             u"0003|45000|stavka|0|15|0|typed"_s};
    EXPECT_EQ(orderLines(), posted);
    // The order's lines printed with their totals.
    report::TextRenderer printed;
    ASSERT_TRUE(printOrderLines(*session, u"U1"_s, printed));
    report::testing::expectMatchesGolden(printed.text(), QStringLiteral(HERDBOOK_TEST_DATA "/order_lines.txt"));
    // Confirmed again: the same lines once, the typed line kept.
    ASSERT_TRUE(saveOrder(RequestCode::Change, 1, 6));
    EXPECT_EQ(orderLines(), posted);
    // A second order under the same number is refused and posts nothing.
    EXPECT_FALSE(saveOrder(RequestCode::Insert, 9, 9));
    EXPECT_EQ(orderLines(), posted);
    // A range from above its end: the computed credits go, none come.
    ASSERT_TRUE(saveOrder(RequestCode::Change, 7, 2));
    EXPECT_EQ(orderLines(), QStringList{u"0003|45000|stavka|0|15|0|typed"_s});
}

// An order viewed from the list of orders: its box stays editable there and
// decides whether OK posts the range's payments, and the stored order stays
// as it was whatever the box shows when the view ends.
TEST_P(AccountsTest, ViewingAnOrderFromTheListLeavesTheOrderAsStored)
{
    invoice(3, u"0001"_s, 240, 45001);
    invoice(5, u"0002"_s, 100, 45002);
    line(u"U1"_s, u"0003"_s, 45000, 0, 15, 0, u"typed"_s);
    exec(u"INSERT INTO {FNalog} (NALOG, DATUM, OPIS, ODBROJA, DOBROJA, PROKNJIZENO) VALUES ('U1', 45000, 'Uplate', 3, 5, 1)"_s);
    const auto order = [this] { return rows(u"SELECT NALOG, DATUM, OPIS, ODBROJA, DOBROJA, PROKNJIZENO FROM {FNalog}"_s); };
    const QStringList stored = order();
    // Views the order; `untick` clears its box before OK.
    const auto view = [&](bool untick) {
        bool shown = false;
        run<ui::ListWindow>(u"FinansNalozi"_s, RequestCode::None, [&](ui::ListWindow &list) {
            EXPECT_TRUE(list.declaration().headerSorting);   // a click on a heading sorts
            uitest::callAndAct<UpdateFNalog>(u"UpdateFNalog"_s, [&](UpdateFNalog &f) {
                ui::FormField *box = f.field(FNalog::Field::PROKNJIZENO);
                auto *check = qobject_cast<QCheckBox *>(box->widget());
                ASSERT_TRUE(check);
                EXPECT_TRUE(check->isChecked());
                EXPECT_TRUE(check->isEnabled());
                EXPECT_TRUE(f.field(FNalog::Field::ODBROJA)->isVisible());
                EXPECT_TRUE(f.field(FNalog::Field::NALOG)->isReadOnly());
                if (untick) {
                    check->click();
                    EXPECT_FALSE(f.field(FNalog::Field::ODBROJA)->isVisible());
                    EXPECT_FALSE(f.field(FNalog::Field::DOBROJA)->isVisible());
                }
                shown = f.pressOk();
            }, [&] { return list.callUpdate(RequestCode::View); });
        });
        return shown;
    };
    ASSERT_TRUE(view(true)) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(order(), stored);
    EXPECT_EQ(orderLines(), QStringList{u"0003|45000|stavka|0|15|0|typed"_s});
    for (int again = 0; again < 2; ++again) {
        ASSERT_TRUE(view(false)) << messageTexts().join(u'|').toStdString();
        EXPECT_EQ(order(), stored);
        EXPECT_EQ(orderLines(), (QStringList{u"0001|45001|Uplata 0000003|0|240|1|faktureU100001"_s,
                                             u"0002|45002|Uplata 0000005|0|100|1|faktureU100002"_s,
                                             u"0003|45000|stavka|0|15|0|typed"_s}));
    }
}

TEST_P(AccountsTest, AFailedPaymentPostingChangesNothing)
{
    invoice(3, u"0001"_s, 240, 45001);
    invoice(5, u"0002"_s, 100, 45002);
    common::AccountsEngine engine(*session, financeProfile());
    int lines = 0;
    ASSERT_TRUE(engine.postInvoicePayments(u"U1"_s, 3, 3, &lines).ok());
    EXPECT_EQ(lines, 1);
    // A typed line holding the identity the second payment would take.
    line(u"U1"_s, u"0002"_s, 45000, 0, 1, 0, u"faktureU100002"_s);
    const QStringList before = orderLines();
    const data::Result r = engine.postInvoicePayments(u"U1"_s, 3, 5, &lines);
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(orderLines(), before);
}

TEST_P(AccountsTest, TypedLineChargedByHeads)
{
    EXPECT_EQ(headChargeText(u"Kontrola   "_s, 3, 250), u"Kontrola (  3X 250.00)"_s);
    EXPECT_EQ(headChargeText(QString(30, u'x'), 3, 250).size(), 30);
    // Leading blanks of the order's text are part of it.
    EXPECT_EQ(headChargeText(u"  Kontrola "_s, 3, 250), u"  Kontrola (  3X 250.00)"_s);
    // No thousands mark: 1500.00 fills the price's seven places; a count or a
    // price longer than its places is written whole, not as "###".
    EXPECT_EQ(headChargeText(u"Kontrola"_s, 3, 1500), u"Kontrola (  3X1500.00)"_s);
    EXPECT_EQ(headChargeText(u"Kontrola"_s, 2, 12500.5), u"Kontrola (  2X12500.50)"_s);
    EXPECT_EQ(headChargeText(u"Kontrola"_s, 1200, 9.5), u"Kontrola (1200X   9.50)"_s);
}

// A line of an order typed through its form with "Br. grla" X "Cena": the
// debit is the count times the price as its picture holds it (to the para),
// the text says the same price; a count or a price that does not read is
// told at OK, naming its entry, and nothing is stored.
TEST_P(AccountsTest, ALineChargedByHeadsInItsFormIsPricedToTheParaOrRefused)
{
    exec(u"INSERT INTO {FNalog} (NALOG, DATUM, OPIS, ODBROJA, DOBROJA, PROKNJIZENO) VALUES ('U1', 45000, 'Kontrola', 0, 0, 0)"_s);
    windows->record<FNalog>().NALOG = u"U1"_s;
    windows->record<FNalog>().DATUM = 45000;
    windows->record<FNalog>().OPIS = u"Kontrola"_s;
    const struct
    {
        const char *heads, *price;
        bool saved;
        const char *stored;   // the line's debit and text, or what refused it
    } cases[] = {
        {"3", "250", true, "750|Kontrola (  3X 250.00)"},
        {"3", "12,34", true, "37.02|Kontrola (  3X  12.34)"},
        {"3", "12,345", false, "Cena"},   // more decimals than a price keeps
        {"3", "12.345", false, "Cena"},   // twelve thousand, or twelve with three decimals
        {"0", "250", true, "0|Kontrola"},
        {"3", "25o", false, "Cena"},
        {"3x", "250", false, "Br. grla"},
        {"2.5", "250", false, "Br. grla"},
    };
    for (const auto &c : cases) {
        exec(u"DELETE FROM {FPromene}"_s);
        const qsizetype toldBefore = messageTexts().size();
        bool saved = false;
        run<UpdateFPromene>(u"UpdateFPromene"_s, RequestCode::Insert, [&](UpdateFPromene &f) {
            f.field(FPromene::Field::SH_VLASNIKA)->setEditValue(u"0001"_s);
            auto *heads = f.window()->findChild<QLineEdit *>(u"heads"_s);
            auto *price = f.window()->findChild<QLineEdit *>(u"price"_s);
            ASSERT_TRUE(heads && price);
            heads->setText(QString::fromLatin1(c.heads));
            emit heads->editingFinished();
            price->setText(QString::fromLatin1(c.price));
            emit price->editingFinished();
            saved = f.pressOk();
            if (!saved)
                f.pressCancel();
        });
        EXPECT_EQ(saved, c.saved) << c.heads << " X " << c.price;
        if (c.saved) {
            EXPECT_EQ(rows(u"SELECT DUGUJE, OPIS FROM {FPromene}"_s), QStringList{QString::fromLatin1(c.stored)})
                << c.heads << " X " << c.price;
        } else {
            EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {FPromene}"_s), QStringList{u"0"_s});
            const QStringList told = messageTexts().mid(toldBefore);
            ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
            EXPECT_TRUE(told.first().startsWith(QString::fromLatin1(c.stored) + u':')) << told.first().toStdString();
        }
    }
}

TEST_P(AccountsTest, BalancesOfAPeriodWithTheirListPrintAndLetters)
{
    const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
    line(u"B1"_s, u"0001"_s, from, 200, 0, 0, u"1"_s);     // both ends of the period count
    line(u"B1"_s, u"0001"_s, to, 0, 50, 0, u"2"_s);
    line(u"B1"_s, u"0001"_s, from - 1, 1000, 0, 0, u"3"_s);   // before the period
    line(u"B1"_s, u"0002"_s, from + 5, 0, 30, 0, u"4"_s);  // credits only
    line(u"B1"_s, u"0003"_s, to + 1, 70, 0, 0, u"5"_s);    // only after the period: not listed
    line(u"B1"_s, u"0009"_s, from + 5, 0, 70, 0, u"6"_s);  // no such owner: listed under its code
    ASSERT_EQ(fillBalanceTable(*session, from, to), QString());
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, IME, DUGUJE, POTRAZUJE, SALDO, LET_FLAG, PROCENAT FROM {FStanja} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|Petrović Petar|200|50|150|0|0.25"_s, u"0002|Jovanović Jovan|0|30|-30|0|0"_s,
                           u"0009||0|70|-70|0|0"_s}));
    // The print under a query of debtors.
    report::TextRenderer debtors;
    ASSERT_TRUE(printBalances(*session, from, to, u"FST:Saldo > 0"_s, debtors));
    EXPECT_TRUE(debtors.text().contains(u"Petrović Petar"_s));
    EXPECT_FALSE(debtors.text().contains(u"Jovanović Jovan"_s));
    report::testing::expectMatchesGolden(debtors.text(), QStringLiteral(HERDBOOK_TEST_DATA "/balances_debtors.txt"));

    // The list of the same period.
    setPeriod(from, to);
    ASSERT_TRUE(session->access<PISMA>().open().ok());
    exec(u"INSERT INTO {PISMA} (NAZIVPISMA, TEKST) VALUES ('Opomena', '{\\rtf1 Dugujete}')"_s);
    balancesListLettersUnderItsQuery(3);
}

// A letter template that holds no text makes no letter: "Kreiraj pismo" says
// so, and the row stays free for the letter of another template.
TEST_P(AccountsTest, ALetterOfATemplateWithoutTextIsToldAndNotMade)
{
    const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
    line(u"B1"_s, u"0001"_s, from, 200, 0, 0, u"1"_s);
    ASSERT_EQ(fillBalanceTable(*session, from, to), QString());
    setPeriod(from, to);
    ASSERT_TRUE(session->access<PISMA>().open().ok());
    exec(u"INSERT INTO {PISMA} (NAZIVPISMA, TEKST) VALUES ('Prazno', '')"_s);
    bool opened = false;
    run<BalancesList>(u"BrowseFStanja"_s, RequestCode::None, [&](BalancesList &w) {
        opened = true;
        ASSERT_EQ(w.list()->rowCount(), 1);
        w.createLetters(false);
        EXPECT_EQ(messageTexts(), QStringList{u"Pismo nije kreirano!"_s});
    });
    EXPECT_TRUE(opened);
    EXPECT_TRUE(windows->attachment<common::LetterQueue>().isEmpty());
    EXPECT_EQ(rows(u"SELECT LET_FLAG FROM {FStanja}"_s), QStringList{u"0"_s});
}

TEST_P(AccountsTest, OpeningBalanceCarriesTheFullBalanceIntoTheNewPeriod)
{
    const qint32 d = core::dayNumber(2025, 1, 1);
    line(u"B1"_s, u"0001"_s, d - 10, 100, 0, 0, u"1"_s);
    line(u"B1"_s, u"0001"_s, d - 5, 0, 30, 0, u"2"_s);
    line(u"B1"_s, u"0001"_s, d, 7, 0, 0, u"3"_s);          // on the day itself
    line(u"B1"_s, u"0001"_s, d + 3, 0, 50, 0, u"4"_s);
    line(u"QX"_s, u"0001"_s, d - 2, 5, 0, 1, u"5"_s);      // a user's order beginning with "Q"
    line(u"B1"_s, u"0002"_s, d - 3, 20, 20, 0, u"6"_s);    // settled
    line(u"B1"_s, u"0003"_s, d + 1, 9, 0, 0, u"7"_s);      // nothing before the day
    line(u"B1"_s, u"0009"_s, d - 1, 9, 0, 0, u"8"_s);      // no such owner: carried under its code
    line(u"Q2024"_s, u"0001"_s, d - 1, 1, 0, 1, u"9"_s);   // an earlier run's line: replaced
    common::AccountsEngine engine(*session, financeProfile());
    int owners = 0;
    ASSERT_TRUE(engine.openingBalance(d, &owners).result.ok());
    EXPECT_EQ(owners, 3);
    const QStringList carried{
        u"Q2025|0001|%1|Prenos u novu godinu|-105|-30|1"_s.arg(d - 1), u"Q2025|0001|%1|Pocetno stanje|75|0|1"_s.arg(d),
        u"Q2025|0002|%1|Prenos u novu godinu|-20|-20|1"_s.arg(d - 1), u"Q2025|0002|%1|Pocetno stanje|0|0|1"_s.arg(d),
        u"Q2025|0009|%1|Prenos u novu godinu|-9|0|1"_s.arg(d - 1), u"Q2025|0009|%1|Pocetno stanje|9|0|1"_s.arg(d),
        u"QX|0001|%1|stavka|5|0|1"_s.arg(d - 2)};
    EXPECT_EQ(qLines(), carried);
    // A period from the day shows the whole balance, the day's own line once; before it, nothing is left.
    common::FinanceEngine balances(*session, financeProfile());
    core::Decimal from, before;
    ASSERT_TRUE(balances.ownerBalance(u"0001"_s, d, 0, &from).ok());
    ASSERT_TRUE(balances.ownerBalance(u"0001"_s, 0, d - 1, &before).ok());
    EXPECT_EQ(from, core::Decimal(100 - 30 + 7 - 50 + 5));
    EXPECT_EQ(before, core::Decimal(0));
    // A second run on the same day gives the same lines.
    ASSERT_TRUE(engine.openingBalance(d).result.ok());
    EXPECT_EQ(qLines(), carried);
    // A failed run changes nothing: its lines cannot be written, the earlier ones stay.
    exec(u"ALTER TABLE {FPromene} RENAME COLUMN OPIS TO OPIS_X"_s);
    const common::AccountsFailure failed = engine.openingBalance(d);
    exec(u"ALTER TABLE {FPromene} RENAME COLUMN OPIS_X TO OPIS"_s);
    EXPECT_FALSE(failed.result.ok());
    EXPECT_EQ(failed.tag, u" #C "_s);
    EXPECT_EQ(qLines(), carried);
    // Told with what happened and what to do, then the code, the step and the engine's text.
    const QString told = common::openingBalanceFailureText(failed);
    EXPECT_TRUE(told.startsWith(u"Početno stanje nije formirano, kartice su ostale kakve su bile.\n"_s)) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QString::number(failed.result.code()) + u" #C "_s + failed.result.text())) << told.toStdString();
}

TEST(OpeningBalanceOrders, TheRunsFamilyOnly)
{
    EXPECT_EQ(common::openingBalanceOrder(2025), u"Q2025"_s);
    for (const char *own : {"Q2025", "q1999", "Q2025 "})
        EXPECT_TRUE(common::isOpeningBalanceOrder(QString::fromLatin1(own))) << own;
    for (const char *other : {"Q", "QX", "Q12", "Q20251", "Z2403_0012", "FAK0000001"})
        EXPECT_FALSE(common::isOpeningBalanceOrder(QString::fromLatin1(other))) << other;
}

INSTANTIATE_TEST_SUITE_P(Engines, AccountsTest, HB_ENGINES);

} // namespace
