// Ovce's invoices on each engine, written once with the other small-ruminant
// program's (families/flock/tests/finance/flockfinancecases.h) where they agree: line
// amounts in decimals, numbering, the posting and its debit kept until posted
// again, a failed posting, and the invoice prints as text; and Ovce's own:
// the due date, a line's prices from its service, the services' list without
// a print, the VAT of every rate and the invoice with its slip.

#include "financecases.h"

#include "ovce_dict/tables/USLUGE.h"
#include "ovce/codelists/codelistprocedures.h"

#include "platform/ui/procedureregistry.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QPushButton>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using ovce::FAKTURE;
using ovce::STAVKEF;
using ui::RequestCode;

TEST(OvceInvoiceLines, AmountsInDecimalsFromThePriceWithVat)
{
    flockfinancetest::expectLineAmounts(flockfinancetest::kSharedLineAmounts);
}

class OvceInvoicesTest : public flockfinancetest::FinanceCases<ovcetest::FinanceCasesTraits>
{
};

FLOCK_INVOICE_CASES(OvceInvoicesTest)

TEST_P(OvceInvoicesTest, ADueDateTypedOnANewInvoiceIsKept)
{
    const qint32 day = core::dayNumber(2024, 3, 15), later = core::dayNumber(2024, 3, 20), due = core::dayNumber(2024, 4, 14);
    struct Case
    {
        const char *what;
        bool typeDue;        // the due date typed after the date was left
        bool changeDate;     // the date typed again without leaving it for OK
        qint32 expected;
    };
    const Case cases[] = {
        {"a due date typed", true, false, due},
        {"the date left, then OK", false, false, day},
        {"the date changed, then OK", false, true, later},
        {"a due date typed, then the date changed", true, true, due},
    };
    for (const Case &c : cases) {
        exec(u"DELETE FROM {FAKTURE}"_s);
        run<ui::FormWindow>(u"UpdateSveFakture"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
            f.field(FAKTURE::Field::SH_VLASNIKA)->setEditValue(u"0017"_s);
            f.field(FAKTURE::Field::DATUM)->setEditValue(day);
            ASSERT_TRUE(f.field(FAKTURE::Field::DATUM)->accept());
            EXPECT_EQ(f.field(FAKTURE::Field::VALUTA)->editValue().toInt(), day) << c.what;
            if (c.typeDue) {
                f.field(FAKTURE::Field::VALUTA)->setEditValue(due);
                ASSERT_TRUE(f.field(FAKTURE::Field::VALUTA)->accept());
            }
            if (c.changeDate)
                f.field(FAKTURE::Field::DATUM)->setEditValue(later);
            EXPECT_TRUE(f.pressOk()) << c.what;
        });
        EXPECT_EQ(rows(u"SELECT VALUTA FROM {FAKTURE}"_s), QStringList{QString::number(c.expected)}) << c.what;
    }
}

// The batch print: the invoices of the number range dated in the period, each
// on its pages with its own totals; one of the range dated outside the period
// and those outside the range are left out.
TEST_P(OvceInvoicesTest, ARangeOfInvoicesPrintsThoseOfThePeriodEachWithItsTotals)
{
    state->setSetting(u"NAZIVFIRME"_s, ovcetest::FinanceCasesTraits::firm);
    state->setSetting(u"ADRESA"_s, u"Trg 1"_s);
    state->setSetting(u"MESTO"_s, u"Novi Sad"_s);
    exec(u"INSERT INTO {USLUGE} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('B2', 'Savet', 'kom', 120, 10)"_s);
    const qint32 from = core::dayNumber(2024, 3, 1), to = core::dayNumber(2024, 3, 31);
    exec(u"INSERT INTO {FAKTURE} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, PROKNJIZENO) VALUES "
         u"(4, '0017', 'Pre opsega', :in, :in, 0), (5, '0017', 'Prva', :first, :first, 0), "
         u"(6, '0018', 'Van perioda', :out, :out, 0), (7, '0018', 'Poslednja', :last, :last, 0), "
         u"(8, '0017', 'Posle opsega', :in, :in, 0)"_s,
         {{u"in"_s, from + 10}, {u"first"_s, from}, {u"out"_s, to + 1}, {u"last"_s, to}});
    for (const qint32 number : {4, 5, 6, 7, 8})
        ASSERT_TRUE(addLine(number, 2)) << number;
    ASSERT_TRUE(addLine(7, 1, u"B2"_s));
    common::InvoicePrint range(*session, Finance::profile(), Finance::organisation(), 5, 7, from, to);
    const QString text = render(range.print());
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/invoicerange.txt"));
    EXPECT_TRUE(text.contains(u"0000005"_s) && text.contains(u"0000007"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"0000006"_s) || text.contains(u"0000004"_s) || text.contains(u"0000008"_s));
}

TEST_P(OvceInvoicesTest, ALineTakesThePricesOfItsServiceTypedOrPicked)
{
    exec(u"INSERT INTO {USLUGE} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('B2', 'Savet', 'kom', 60, 10)"_s);
    ASSERT_TRUE(addInvoice(0));
    windows->record<FAKTURE>().BROJ = 1;
    windows->record<FAKTURE>().SH_VLASNIKA = u"0017"_s;
    windows->record<FAKTURE>().DATUM = core::dayNumber(2024, 3, 15);
    // The services' list picks "B2".
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    program.add(u"BrowseUsluge"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession, [this](const ui::ProcedureCall &) {
        windows->record<ovce::USLUGE>().ARTIKAL = u"B2"_s;
        return ui::ResponseCode::Completed;
    });
    const auto prices = [](ui::FormWindow &f) {
        return f.field(STAVKEF::Field::CENA)->displayText().trimmed() + u'|' + f.field(STAVKEF::Field::CENAPDV)->displayText().trimmed();
    };
    QStringList shown;
    run<ui::FormWindow>(u"UpdateStavkeF"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
        f.field(STAVKEF::Field::ARTIKAL)->typeText(u"A1"_s);
        ASSERT_TRUE(f.field(STAVKEF::Field::ARTIKAL)->accept());
        shown << prices(f);
        f.field(STAVKEF::Field::KOLICINA)->typeText(u"2"_s);
        EXPECT_TRUE(f.pressOk()) << messageTexts().join(u'|').toStdString();
    });
    clock->setNow(clock->now().addSecs(1));
    run<ui::FormWindow>(u"UpdateStavkeF"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
        f.field(STAVKEF::Field::ARTIKAL)->lookupButton()->click();
        shown << prices(f);
        f.field(STAVKEF::Field::KOLICINA)->typeText(u"1"_s);
        EXPECT_TRUE(f.pressOk()) << messageTexts().join(u'|').toStdString();
    });
    program.remove(u"BrowseUsluge"_s);
    EXPECT_EQ(shown, (QStringList{u"100.00|120.00"_s, u"54.55|60.00"_s}));
    EXPECT_EQ(rows(u"SELECT ARTIKAL, CENAPDV, IZNOS, IZNOSSAPDV, STOPA FROM {STAVKEF} ORDER BY RECNO"_s),
              (QStringList{u"A1|120|200|240|20"_s, u"B2|60|54.55|60|10"_s}));
    EXPECT_EQ(rows(u"SELECT IZNOS, IZNOSPDV FROM {FAKTURE}"_s), QStringList{u"300|45.45"_s});
}

// Ovce's services' list has no print: its window shows no "ISPIS".
TEST_P(OvceInvoicesTest, TheServicesListShowsNoPrint)
{
    ui::ProcedureRegistry codeLists;
    ovce::registerCodeListProcedures(codeLists);
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    for (const QString &n : codeLists.names())
        program.remove(n);
    ovce::registerCodeListProcedures(program);
    bool opened = false;
    run<ui::ListWindow>(u"BrowseUsluge"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        EXPECT_EQ(w.list()->rowCount(), 1);
        EXPECT_EQ(w.button(u"print"_s), nullptr);
        for (const ui::ListAction &a : w.declaration().actions)
            EXPECT_NE(a.procedure, u"IspisUsluga"_s);
    });
    for (const QString &n : codeLists.names())
        program.remove(n);
    EXPECT_TRUE(opened);
}

// The invoices' list opens its buttons after the form's with the invoice's
// lines and ends them with the posting, in the row as in the Tab order; the
// pop-up menu follows the buttons.
TEST_P(OvceInvoicesTest, TheInvoiceListsButtonsStartWithTheLinesAndEndWithThePosting)
{
    exec(u"INSERT INTO {FAKTURE} (BROJ, SH_VLASNIKA, DATUM, IZNOS, IZNOSPDV, PROKNJIZENO) VALUES (1, '0017', 45000, 10, 0, 0)"_s);
    const QStringList expected{u"&View"_s, u"&Insert"_s, u"&Change"_s, u"&Delete"_s, u"&STAVKE FAKTURE"_s, u"&FAKTURA"_s,
                               u"FAKTURA I &UPLATNICA"_s, u"&ISPIS FAKTURA"_s, u"&SPISAK FAKTURA"_s, u"KNJIŽENJE"_s};
    bool opened = false;
    run<ui::ListWindow>(u"BrowseSveFakture"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        QList<QPushButton *> shown;
        for (const QString &name : {u"view"_s, u"insert"_s, u"change"_s, u"delete"_s, u"lines"_s, u"printInvoice"_s,
                                    u"proformaSlip"_s, u"printInvoices"_s, u"list"_s, u"posting"_s}) {
            QPushButton *b = w.button(name);
            ASSERT_NE(b, nullptr) << name.toStdString();
            ASSERT_TRUE(b->isVisible()) << name.toStdString();
            shown << b;
        }
        // In the row: left to right, a wrapped row below the first.
        QList<QPushButton *> row = shown;
        std::stable_sort(row.begin(), row.end(), [](QPushButton *a, QPushButton *b) {
            const QPoint pa = a->mapToGlobal(QPoint()), pb = b->mapToGlobal(QPoint());
            return pa.y() + a->height() / 2 < pb.y() ? true : pb.y() + b->height() / 2 < pa.y() ? false : pa.x() < pb.x();
        });
        // The buttons' shortcut letters may move off a letter another button holds: the words are compared.
        const auto words = [](QStringList texts) { return texts.replaceInStrings(u"&"_s, QString()); };
        QStringList rowTexts;
        for (QPushButton *b : row)
            rowTexts << b->text();
        EXPECT_EQ(words(rowTexts), words(expected));
        // Tab goes from "&View" through them in the same order.
        QStringList tabbed;
        for (QWidget *at = shown.first(); at && tabbed.size() < expected.size(); at = at->nextInFocusChain()) {
            if (auto *b = qobject_cast<QPushButton *>(at); b && shown.contains(b))
                tabbed << b->text();
            if (at->nextInFocusChain() == shown.first())
                break;
        }
        EXPECT_EQ(words(tabbed), words(expected));
        QStringList menu;
        for (const int a : w.menuActions())
            menu << w.declaration().actions[a].text;
        EXPECT_EQ(menu, expected.mid(4));
    });
    EXPECT_TRUE(opened);
}

// The totals' lines of a rendering: the VAT labels and the total to pay, with their figures.
QStringList vatLines(const QString &text)
{
    QStringList out;
    for (const QString &line : text.split(u'\n'))
        if (line.contains(QRegularExpression(u"PDV [0-9]+%"_s)) || line.contains(u"za naplatu"_s, Qt::CaseInsensitive))
            out << line.section(u" | "_s, 1).trimmed();
    return out;
}

TEST_P(OvceInvoicesTest, EachRatesBaseAndVatStandBesideItsOwnLabel)
{
    exec(u"INSERT INTO {USLUGE} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('C3', 'Stara stopa', 'kom', 118, 18)"_s);
    exec(u"INSERT INTO {FAKTURE} (BROJ, SH_VLASNIKA, OPIS, DATUM, PROKNJIZENO) VALUES (8, '0017', 'Usluge', :d, 0)"_s,
         {{u"d"_s, core::dayNumber(2024, 3, 15)}});
    ASSERT_TRUE(addLine(8, 1, u"C3"_s));
    ASSERT_TRUE(addLine(8, 1));
    common::InvoicePrint invoice(*session, ovce::financeProfile(), ovce::OvceFinance::organisation(), 8);
    // The 18 % no label names stands on a line of its own.
    EXPECT_EQ(vatLines(render(invoice.print())), (QStringList{u"PDV 10%"_s, u"PDV 20% | 100.00 | 20.00"_s, u"PDV 18% | 100.00 | 18.00"_s,
                                                             u"UKUPNO ZA NAPLATU | 238.00"_s}));
    common::ProformaPrint proforma(*session, ovce::financeProfile(), ovce::OvceFinance::organisation(), 8);
    EXPECT_EQ(vatLines(render(proforma.print())), (QStringList{u"PDV 10%"_s, u"100,00 | PDV 20% | 20,00"_s, u"100,00 | PDV 18% | 18,00"_s,
                                                              u"Ukupno za naplatu | 238,00"_s}));
}

// The invoice with its slip, of one line, of three and of more than its first
// page holds: the slip stands once, at its place 200 mm from the top of the
// first page, with the amount to pay; lines that would reach it go on on the
// next page, and the totals follow the last line.
TEST_P(OvceInvoicesTest, InvoiceWithSlipKeepsTheSlipAtItsPlaceOnTheFirstPage)
{
    state->setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača ovaca"_s);
    state->setSetting(u"MESTO"_s, u"Novi Sad"_s);
    state->setSetting(u"TEKUCIRACUN"_s, u"160-1234-60"_s);
    const struct
    {
        qint32 number;
        int lines;
        const char *golden;
    } cases[] = {{1, 1, "slipinvoice1.txt"}, {3, 3, "slipinvoice3.txt"}, {18, 18, "slipinvoice18.txt"}};
    for (const auto &c : cases) {
        exec(u"INSERT INTO {FAKTURE} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, PROKNJIZENO) VALUES (:b, '0017', 'Usluge', :d, :v, 0)"_s,
             {{u"b"_s, c.number}, {u"d"_s, core::dayNumber(2024, 3, 15)}, {u"v"_s, core::dayNumber(2024, 3, 30)}});
        for (int i = 1; i <= c.lines; ++i)
            ASSERT_TRUE(addLine(c.number, i));
        common::ProformaPrint print(*session, ovce::financeProfile(), ovce::OvceFinance::organisation(), c.number);
        const QString text = render(print.print());
        report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(c.golden));
        const QString firstPage = text.section(u"=== page 2"_s, 0, 0);
        EXPECT_TRUE(firstPage.contains(u"\n 200.0 | [box 6.0,200.0 194.0x87.0]\n"_s)) << c.lines << text.toStdString();
        EXPECT_EQ(text.count(u"[box 6.0,200.0 194.0x87.0]"_s), 1) << c.lines;
        // The slip's amount, on the payer's half and the counterfoil, is the amount to pay.
        const QString toPay = text.section(u"Ukupno za naplatu | "_s, 1).section(u'\n', 0, 0);
        ASSERT_FALSE(toPay.isEmpty()) << text.toStdString();
        EXPECT_TRUE(firstPage.contains(u"\n 212.0 | "_s + toPay + u" | "_s + toPay + u"\n"_s)) << c.lines << text.toStdString();
        // No line stands under the slip's top on the first page.
        for (const QString &line : firstPage.split(u'\n')) {
            if (line.contains(u"Kontrola"_s)) {
                EXPECT_LT(line.section(u'|', 0, 0).trimmed().toDouble(), 200.0) << line.toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceInvoicesTest, HB_ENGINES);

} // namespace
