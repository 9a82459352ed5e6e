// What Rudiv's finance says on its own, on every engine: the slips charge the
// living horses of every active owner at the order's price ("konja:" with the
// count in four places, no young ones), none for an inactive, horseless or
// all-culled owner or at price 0, the same twice, posted once under the
// order's number, a slip's invoice counting the grown horses alone; the
// invoices under the title of their day on their full page, with the range's
// logo, and the list of a period's invoices in ruled columns; the balance
// letters merge both spellings of the markers case-sensitively, a negative
// balance with its sign, the day as day/month/two-digit year.

#include "konji/dictionary/tests/rudivenginetest.h"
#include "konji/finance/rudivfinance.h"

#include "rudiv_dict/tables/FPromene.h"
#include "rudiv_dict/tables/FStanja.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/NUPLAT.h"
#include "rudiv_dict/tables/STUPLAT.h"
#include "rudiv_dict/tables/Usluge.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "common/finance/financeengine.h"
#include "common/finance/invoiceprint.h"
#include "common/finance/slipprint.h"
#include "common/finance/slips.h"
#include "common/letters/letterqueue.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/core/clock.h"
#include "platform/exchange/rtfreader.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/pagecheck.h"
#include "platform/report/page.h"
#include "reportgolden.h"

#include <QtCore/QDir>
#include <QtCore/QMap>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QTextDocument>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace rudiv_finance_test {
namespace {

using namespace rudiv;

class RudivFinanceTest : public rudivtest::EngineTest
{
protected:
    // The order `number`'s slips printed as `kind` (of the owner `owner`
    // where given), whole and with no fault on the sheet: the pages as text.
    QString slipPrintText(common::SlipPrintKind kind, qint32 number, const QString &owner = QString())
    {
        common::SlipPrint slips(*session, financeProfile(), financeOrganisation(), kind, number, owner);
        report::testing::CheckedPages text;
        report::ReportRequest request;
        EXPECT_EQ(slips.print().runTo(text, request), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        return text.text();
    }
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"11000"_s;
            m.NAZIV = u"Beograd"_s;
            m.PTT = u"11000"_s;
        }));
        for (auto [code, name, inactive] : {std::tuple{"0001", "Ilić Jovan", 0}, std::tuple{"0002", "Neaktivni Nikola", 1},
                                            std::tuple{"0003", "Bez Konja", 0}, std::tuple{"0004", "Izlučeni Ilija", 0}})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IME = QString::fromUtf8(name);
                v.SH_MESTA = u"11000"_s;
                v.ADRESA = u"Salaš 4"_s;
                v.NEAKTIVAN = quint8(inactive);
                v.BROJUGOVORA = u"U-1"_s;
            }));
        int n = 0;
        const auto horses = [&](const char *owner, int count, const char *status) {
            for (int i = 0; i < count; ++i)
                ASSERT_TRUE(datatest::insertRow<KONJI>(*session, [&](KONJI &k) {
                    k.MIKROCIP = u"688%1"_s.arg(++n, 12, 10, QLatin1Char('0'));
                    k.SH_VLASNIKA = QString::fromLatin1(owner);
                    k.STATUS_GRLA = QString::fromUtf8(status);
                }));
        };
        horses("0001", 2, "Ž");
        horses("0001", 1, "I");   // culled
        horses("0002", 2, "Ž");   // an inactive owner's
        horses("0004", 2, "I");   // every one culled
    }

    // Invoices 41 of 30 April and 42 of 1 May 2022 to owner 0001, each of three
    // lines at 20 %, 0 % and 10 %.
    void addInvoices2022()
    {
        exec(u"UPDATE {VLASNICI} SET PIB = '101234567', JMBG = '0101970710011' WHERE SH_VLASNIKA = '0001'"_s);
        // The lines' service, whose name the invoices print beside its code.
        ASSERT_TRUE(session->access<Usluge>().open().ok());
        exec(u"INSERT INTO {Usluge} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('A1', 'Pregled kobile', 'kom', 120, 20)"_s);
        for (auto [number, day] : {std::pair{41, core::dayNumber(2022, 4, 30)}, std::pair{42, core::dayNumber(2022, 5, 1)}}) {
            exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
                 u"VALUES (:n, '0001', 'Usluge', :d, :v, 6460, 605.45, 0)"_s,
                 {{u"n"_s, number}, {u"d"_s, day}, {u"v"_s, day + 15}});
            for (auto [key, rate, net, vat] :
                 {std::tuple{"a", 20, 300.0, 60.0}, std::tuple{"b", 0, 100.0, 0.0}, std::tuple{"c", 10, 5454.55, 545.45}})
                exec(u"INSERT INTO {StavkeF} (BROJ, SH_VLASNIKA, DATUM, OPIS, ARTIKAL, KOLICINA, CENA, CENAPDV, IZNOSPDV, IZNOS, "
                     u"IZNOSSAPDV, STOPA, RECNO) VALUES (:n, '0001', :d, 'Pregled', 'A1', 3, :c, :cp, :pdv, :net, :gross, :s, :r)"_s,
                     {{u"n"_s, number}, {u"d"_s, day}, {u"c"_s, net / 3}, {u"cp"_s, (net + vat) / 3}, {u"pdv"_s, vat}, {u"net"_s, net},
                      {u"gross"_s, net + vat}, {u"s"_s, rate}, {u"r"_s, QString::number(number) + QString::fromLatin1(key)}});
        }
    }

    common::SlipOrder order(double price)
    {
        common::SlipOrder o;
        o.number = 12;
        o.day = core::dayNumber(2024, 3, 15);
        o.price = common::money(price, 4);
        o.purpose1 = u"Selekcija"_s;
        o.chargeYoung = true;   // kept on the order, not read
        return o;
    }
};

TEST_P(RudivFinanceTest, SlipsChargeTheLivingHorsesOfActiveOwners)
{
    const common::SlipEngine engine(*session, financeProfile());
    for (int run = 0; run < 2; ++run) {
        int made = 0;
        ASSERT_TRUE(engine.createSlips(order(1500), {u"Savez"_s, u"Trg 1"_s, u"Beograd"_s}, &made).ok());
        EXPECT_EQ(made, 1) << run;
        EXPECT_EQ(rows(u"SELECT RBR, SH_VLASNIKA, BRGRLA, BRJUNICA, IZNOS, SVRH2, SVRH3, POZIV FROM {STUPLAT} ORDER BY RBR"_s),
                  QStringList{u"1|0001|2|0|3000|po ugovoru br. U-1|konja:   2|00012/0001"_s})
            << run;
    }
    int made = -1;
    ASSERT_TRUE(engine.createSlips(order(0), {}, &made).ok());
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(rows(u"SELECT RBR FROM {STUPLAT}"_s).isEmpty());
}

// The payee's lines come from the organisation's settings, which hold up to 60
// characters: a name, address or place longer than a slip's line of 30 is
// stored cut to the line (without the blank the cut leaves at its end), on a
// server that holds a column to its width too, and the charge goes through.
TEST_P(RudivFinanceTest, APayeeLongerThanTheSlipsLinesIsCutToThem)
{
    const common::SlipEngine engine(*session, financeProfile());
    const QString name = u"Konjička odgajivačka organizacija Beograd"_s;
    const QString address = u"Bulevar kralja Aleksandra 73, ulaz 2"_s;
    const QString place = u"11000 Beograd - Zvezdara, Srbija"_s;
    int made = 0;
    ASSERT_TRUE(engine.createSlips(order(1500), {name, address, place}, &made).ok());
    EXPECT_EQ(made, 1);
    EXPECT_EQ(rows(u"SELECT PRIM1, PRIM2, PRIM3 FROM {STUPLAT}"_s),
              QStringList{u"Konjička odgajivačka organizac|Bulevar kralja Aleksandra 73,|11000 Beograd - Zvezdara, Srbi"_s});
}

// The order's charges posted twice under Z2403_0012: one debit per slip,
// a credit typed under the same order kept.
TEST_P(RudivFinanceTest, ChargesArePostedOnceUnderTheOrdersNumber)
{
    const common::SlipEngine engine(*session, financeProfile());
    ASSERT_TRUE(engine.createSlips(order(1500), {}).ok());
    ASSERT_TRUE(session->access<FPromene>().open());
    exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
         u"VALUES ('Z2403_0012', :d, 'uplata', '0001', 0, 500, 0, 'hand')"_s,
         {{u"d"_s, core::dayNumber(2024, 3, 20)}});
    for (int run = 0; run < 2; ++run)
        ASSERT_TRUE(engine.postCharges(12, core::dayNumber(2024, 3, 15), u"I kvartal 2024"_s).ok()) << run;
    EXPECT_EQ(rows(u"SELECT NALOG, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP FROM {FPromene} ORDER BY POTRAZUJE, SH_VLASNIKA"_s),
              (QStringList{u"Z2403_0012|0001|3000|0|1"_s, u"Z2403_0012|0001|0|500|0"_s}));
}

// The pre-printed slips of the order, each field at its place: amounts with a
// decimal comma, the young head count blank at zero.
TEST_P(RudivFinanceTest, SlipsPrintAtTheirPositions)
{
    const common::SlipEngine engine(*session, financeProfile());
    common::SlipOrder o = order(1500.5);
    o.account = u"160-1234-60"_s;
    o.code = u"189"_s;
    o.currency = u"RSD"_s;
    o.model = u"97"_s;
    ASSERT_TRUE(engine.createSlips(o, {u"Savez odgajivača konja"_s, u"Ergela 1"_s, u"Požarevac"_s}).ok());
    ASSERT_TRUE(session->access<NUPLAT>().open());
    exec(u"INSERT INTO {NUPLAT} (BROJ, DATUM, PERIOD, CENA, ZAKLJUCAN, KREIRAJ, IJUNICE) VALUES (12, :d, 'I kvartal 2024', 1500.5, 0, 0, 1)"_s,
         {{u"d"_s, o.day}});
    const QString text = slipPrintText(common::SlipPrintKind::PrePrinted, 12);
    EXPECT_TRUE(text.contains(u"3001,00"_s)) << text.toStdString();
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/slips.txt"));
}

// The list of the order's charges as a ruled table: the heads over their
// columns, each line ruled at the columns and both edges and numbered by its
// slip's own number (7 here, that of its invoice), the amounts and their sum
// right in the last column, every text clear of the others.
TEST_P(RudivFinanceTest, TheChargeListIsARuledTable)
{
    const common::SlipEngine engine(*session, financeProfile());
    ASSERT_TRUE(engine.createSlips(order(1500.5), {u"Savez odgajivača konja"_s, u"Ergela 1"_s, u"Požarevac"_s}).ok());
    exec(u"UPDATE {STUPLAT} SET RBR = 7 WHERE BROJ = 12"_s);
    ASSERT_TRUE(session->access<NUPLAT>().open());
    exec(u"INSERT INTO {NUPLAT} (BROJ, DATUM, PERIOD, CENA, ZAKLJUCAN, KREIRAJ, IJUNICE) VALUES (12, :d, 'I kvartal 2024', 1500.5, 0, 0, 1)"_s,
         {{u"d"_s, core::dayNumber(2024, 3, 15)}});
    const QString text = slipPrintText(common::SlipPrintKind::List, 12);
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/charge_list.txt"));
}

// The slips, on their forms and on plain paper, print in 10 points, the
// payee's account on the pre-printed form in 12, each text on the sheet and
// clear of the others.
TEST_P(RudivFinanceTest, SlipsPrintInTheirPoints)
{
    const common::SlipEngine engine(*session, financeProfile());
    common::SlipOrder o = order(1500.5);
    o.account = u"160-1234567890123-60"_s;
    o.code = u"189"_s;
    o.currency = u"RSD"_s;
    o.model = u"97"_s;
    ASSERT_TRUE(engine.createSlips(o, {u"Savez odgajivača konja Srbije"_s, u"Ergela 1"_s, u"Požarevac"_s}).ok());
    for (const auto kind : {common::SlipPrintKind::PrePrinted, common::SlipPrintKind::PlainA4}) {
        SCOPED_TRACE(int(kind));
        common::SlipPrint slips(*session, financeProfile(), financeOrganisation(), kind, 12);
        report::testing::CheckedPages checked;
        report::ReportRequest request;
        ASSERT_EQ(slips.print().runTo(checked, request), report::ReportOutcome::Completed);
        EXPECT_TRUE(checked.faults.isEmpty()) << checked.faults.join(u'\n').toStdString();
        report::PageCollector pages;
        ASSERT_EQ(slips.print().runTo(pages), report::ReportOutcome::Completed);
        ASSERT_FALSE(pages.pages.isEmpty());
        int texts = 0;
        for (const report::PlacedItem &i : pages.pages[0].items) {
            if (i.kind != report::PlacedItem::Kind::Text || i.text.trimmed().isEmpty())
                continue;
            ++texts;
            const bool formsAccount = kind == common::SlipPrintKind::PrePrinted && i.text.trimmed() == o.account;
            EXPECT_EQ(i.font.points, formsAccount ? 12 : 10) << i.text.toStdString();
        }
        EXPECT_GT(texts, 10);
    }
}

TEST_P(RudivFinanceTest, BalanceLettersMergeBothSpellingsCaseSensitively)
{
    RudivFinance::nameWorkTable(*session);
    ASSERT_TRUE(session->access<FStanja>().open());
    exec(u"INSERT INTO {FStanja} (SH_VLASNIKA, IME, DUGUJE, POTRAZUJE, SALDO) VALUES ('0001', 'Ilić Jovan', 100, 350.5, -250.5)"_s);
    exec(u"INSERT INTO {PISMA} (NAZIVPISMA, TEKST) VALUES ('Opomena', :t)"_s,
         {{u"t"_s, u"{\\rtf1\\ansi P:IME, P:Adresa / P:ADRESA: P:Saldo = P:SALDO (P:Duguje, P:POTRAZUJE), p:ime, P:DATUM.}"_s}});
    common::LetterQueue queue;
    ASSERT_TRUE(RudivFinance::mergeLetter(*session, queue, u"0001"_s, u"opomena"_s, core::dayNumber(2024, 6, 1)));
    ASSERT_EQ(queue.documents().size(), 1);
    QTextDocument merged;
    ASSERT_TRUE(exchange::RtfReader::read(queue.documents().front().rtf, &merged));
    EXPECT_EQ(merged.toPlainText(), u"Ilić Jovan, Salaš 4 / Salaš 4:      -250.50 =      -250.50 (      100.00,       350.50), "
                                    u"p:ime, 01/06/24."_s);
}

// The invoices of 30 April and 1 May 2022 under their two titles, the buyer's
// lines, VAT per rate and a page each, outside the VAT system.
TEST_P(RudivFinanceTest, InvoicesPrintUnderTheTitleOfTheirDay)
{
    ui::AppState state;
    core::FixedClock clock(QDateTime(QDate(2022, 5, 3), QTime(10, 0)));
    core::ClockOverride guard(clock);
    state.setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača konja"_s);
    state.setSetting(u"ADRESA"_s, u"Ergela 1"_s);
    state.setSetting(u"MESTO"_s, u"Požarevac"_s);
    state.setSetting(u"TEKUCIRACUN"_s, u"160-1234-60"_s);
    addInvoices2022();
    // Each alone (the title by its day), then the two of the range, a page each.
    QString all;
    for (int number : {41, 42}) {
        common::InvoicePrint one(*session, financeProfile(), financeOrganisation(), number);
        report::testing::CheckedPages text;
        report::ReportRequest request;
        EXPECT_EQ(one.print().runTo(text, request), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        all += text.text();
    }
    common::InvoicePrint invoices(*session, financeProfile(), financeOrganisation(), 41, 42, core::dayNumber(2022, 1, 1),
                                  core::dayNumber(2022, 12, 31));
    report::testing::CheckedPages text;
    report::ReportRequest request;
    ASSERT_EQ(invoices.print().runTo(text, request), report::ReportOutcome::Completed);
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    all += text.text();
    EXPECT_TRUE(all.contains(u"NIJE U SISTEMU PDVa!"_s));
    report::testing::expectMatchesGolden(all, QStringLiteral(HERDBOOK_TEST_DATA "/invoices_2022.txt"));
}

// An invoice whose lines are all at 20 % prints its one VAT total beside
// "PDV 20%", on its own and with its slip.
TEST_P(RudivFinanceTest, AnInvoiceAtTwentyPerCentPrintsOneVatTotal)
{
    ui::AppState state;
    core::FixedClock clock(QDateTime(QDate(2024, 5, 3), QTime(10, 0)));
    core::ClockOverride guard(clock);
    state.setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača konja"_s);
    state.setSetting(u"ADRESA"_s, u"Ergela 1"_s);
    state.setSetting(u"MESTO"_s, u"Požarevac"_s);
    state.setSetting(u"TEKUCIRACUN"_s, u"160-1234-56"_s);
    state.setSetting(u"EPPDV"_s, u"123456789"_s);
    const qint32 day = core::dayNumber(2024, 5, 2);
    exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
         u"VALUES (43, '0001', 'Usluge', :d, :v, 14400, 2400, 0)"_s,
         {{u"d"_s, day}, {u"v"_s, day + 15}});
    for (auto [key, net] : {std::pair{"a", 10000.0}, std::pair{"b", 2000.0}})
        exec(u"INSERT INTO {StavkeF} (BROJ, SH_VLASNIKA, DATUM, OPIS, ARTIKAL, KOLICINA, CENA, CENAPDV, IZNOSPDV, IZNOS, "
             u"IZNOSSAPDV, STOPA, RECNO) VALUES (43, '0001', :d, 'Pregled', 'A1', 1, :c, :cp, :pdv, :c, :cp, 20, :r)"_s,
             {{u"d"_s, day}, {u"c"_s, net}, {u"cp"_s, net * 1.2}, {u"pdv"_s, net * 0.2},
              {u"r"_s, u"43"_s + QString::fromLatin1(key)}});
    QString all;
    common::InvoicePrint one(*session, financeProfile(), financeOrganisation(), 43);
    common::ProformaPrint withSlip(*session, financeProfile(), financeOrganisation(), 43);
    for (report::ViewReport *print : {&one.print(), &withSlip.print()}) {
        report::testing::CheckedPages text;
        report::ReportRequest request;
        EXPECT_EQ(print->runTo(text, request), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        all += text.text();
    }
    report::testing::expectMatchesGolden(all, QStringLiteral(HERDBOOK_TEST_DATA "/invoice_20.txt"));

    // With its slip, the warning and the line's total stand inside the table:
    // the warning ends within the lines' boxes, the total clear of their right rule.
    report::PageCollector pages;
    report::ReportRequest request;
    ASSERT_EQ(withSlip.print().runTo(pages, request), report::ReportOutcome::Completed);
    ASSERT_FALSE(pages.pages.isEmpty());
    double tableRight = 0, warningRight = 0, totalRight = 0;
    for (const report::PlacedItem &i : pages.pages.first().items) {
        if (i.kind == report::PlacedItem::Kind::Box && i.rect.height() < 7)
            tableRight = std::max(tableRight, i.rect.right());
        else if (i.kind == report::PlacedItem::Kind::Text && i.text.contains(u"OVO NIJE FISKALNI RAČUN"_s))
            warningRight = report::inkOf(i).right();
        else if (i.kind == report::PlacedItem::Kind::Text && i.text.trimmed() == u"12000,00"_s && i.rect.top() < 112)
            totalRight = std::max(totalRight, report::inkOf(i).right());
    }
    EXPECT_GT(warningRight, 0);
    EXPECT_LE(warningRight, tableRight);
    EXPECT_GT(totalRight, 0);
    EXPECT_LE(totalRight, tableRight - 1);
}

// The invoice's lines stand in a ruled table: the title row and each line
// with a rule between every two columns, a rule under each line, and no
// title or amount (nine digits and a long service name too) running across
// a rule.
TEST_P(RudivFinanceTest, TheInvoicesLinesStandInARuledTable)
{
    ui::AppState state;
    core::FixedClock clock(QDateTime(QDate(2024, 5, 3), QTime(10, 0)));
    core::ClockOverride guard(clock);
    state.setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača konja"_s);
    const qint32 day = core::dayNumber(2024, 5, 2);
    ASSERT_TRUE(session->access<Usluge>().open().ok());
    exec(u"INSERT INTO {Usluge} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('A1', 'Pregled i ocena grla na farmi', 'kom', 120, 20)"_s);
    exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
         u"VALUES (44, '0001', 'Usluge', :d, :v, 0, 0, 0)"_s,
         {{u"d"_s, day}, {u"v"_s, day + 15}});
    for (auto [key, net] : {std::pair{"a", 999999999.99}, std::pair{"b", 2000.0}})
        exec(u"INSERT INTO {StavkeF} (BROJ, SH_VLASNIKA, DATUM, OPIS, ARTIKAL, KOLICINA, CENA, CENAPDV, IZNOSPDV, IZNOS, "
             u"IZNOSSAPDV, STOPA, RECNO) VALUES (44, '0001', :d, 'Pregled', 'A1', 1, :c, :c, :c, :c, :c, 20, :r)"_s,
             {{u"d"_s, day}, {u"c"_s, net}, {u"r"_s, u"44"_s + QString::fromLatin1(key)}});
    common::InvoicePrint one(*session, financeProfile(), financeOrganisation(), 44);
    report::PageCollector pages;
    report::ReportRequest request;
    ASSERT_EQ(one.print().runTo(pages, request), report::ReportOutcome::Completed);
    ASSERT_FALSE(pages.pages.isEmpty());
    const report::Page &page = pages.pages.first();
    // Where the rules stand: the columns' rules, by the row they rule.
    QMap<double, QList<double>> rulesOfRow;
    QList<double> underLines;
    for (const report::PlacedItem &i : page.items) {
        if (i.kind != report::PlacedItem::Kind::Line)
            continue;
        if (i.line.x1() == i.line.x2())
            rulesOfRow[std::min(i.line.y1(), i.line.y2())] << i.line.x1() - 6;
        else if (i.line.x1() <= 6.01 && i.line.x2() >= 199.99)
            underLines << i.line.y1();
    }
    const QList<double> inner{11, 41.5, 64.5, 87.5, 96.5, 118, 142, 166};
    const QList<double> all = QList<double>{0} + inner + QList<double>{194};
    // The title row (at 95 mm) and the two lines (from 101 mm, 6 mm apart).
    ASSERT_TRUE(rulesOfRow.contains(95));
    QList<double> titleRules = rulesOfRow.value(95);
    std::sort(titleRules.begin(), titleRules.end());
    EXPECT_EQ(titleRules, inner);
    for (const double top : {101.0, 107.0}) {
        QList<double> lineRules = rulesOfRow.value(top);
        std::sort(lineRules.begin(), lineRules.end());
        EXPECT_EQ(lineRules, all) << top;
        EXPECT_TRUE(underLines.contains(top + 6)) << top;
    }
    // No text crosses a rule of the row it stands in.
    QStringList crossing;
    for (const report::PlacedItem &rule : page.items) {
        if (rule.kind != report::PlacedItem::Kind::Line || rule.line.x1() != rule.line.x2())
            continue;
        const double top = std::min(rule.line.y1(), rule.line.y2()), bottom = std::max(rule.line.y1(), rule.line.y2());
        for (const report::PlacedItem &text : page.items) {
            const QRectF ink = report::inkOf(text);
            if (text.kind == report::PlacedItem::Kind::Text && !ink.isEmpty() && ink.bottom() > top && ink.top() < bottom
                && ink.left() < rule.line.x1() && ink.right() > rule.line.x1())
                crossing << u"%1 at %2"_s.arg(text.text).arg(rule.line.x1() - 6);
        }
    }
    EXPECT_TRUE(crossing.isEmpty()) << crossing.join(u'\n').toStdString();
}

// The invoices of a period listed on their ruled page: number, dates, text,
// buyer, VAT and total per invoice, the grand totals under the last one.
TEST_P(RudivFinanceTest, TheInvoicesOfAPeriodListOnTheirRuledPage)
{
    addInvoices2022();
    common::InvoiceListPrint list(*session, financeProfile(), u"Savez odgajivača konja"_s, QString(), core::dayNumber(2022, 1, 1),
                                  core::dayNumber(2022, 12, 31));
    report::testing::CheckedPages text;
    report::ReportRequest request;
    ASSERT_EQ(list.print().runTo(text, request), report::ReportOutcome::Completed);
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/invoicelist.txt"));
}

// The buyer's tax and holding lines by what his row holds: the PIB before the
// personal number; a personal number of 13 characters gives the holding
// number, a firm's of 8 its registration number, none the holding number.
// The list of a period's invoices takes the list's query, for that print alone.
TEST_P(RudivFinanceTest, TheBuyersLinesFollowHisNumbersAndTheListTakesTheQuery)
{
    addInvoices2022();
    const struct
    {
        const char *pib, *jmbg, *bpg, *tax, *holding;
    } cases[] = {{"101234567", "0101970710011", "123456789012", "PIB:101234567", "BPG:123456789012"},
                 {"", "0101970710011", "123456789012", "JMBG:0101970710011", "BPG:123456789012"},
                 {"", "08123456", "123456789012", "JMBG:08123456", "MATIČNI BROJ:08123456"},
                 {"", "", "123456789012", "JMBG:", "BPG:123456789012"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.jmbg);
        exec(u"UPDATE {VLASNICI} SET PIB = :p, JMBG = :j, BPG = :b WHERE SH_VLASNIKA = '0001'"_s,
             {{u"p"_s, QString::fromLatin1(c.pib)}, {u"j"_s, QString::fromLatin1(c.jmbg)}, {u"b"_s, QString::fromLatin1(c.bpg)}});
        common::InvoicePrint one(*session, financeProfile(), financeOrganisation(), 41);
        report::testing::CheckedPages text;
        report::ReportRequest request;
        ASSERT_EQ(one.print().runTo(text, request), report::ReportOutcome::Completed);
        const QStringList lines = text.text().split(u'\n');
        const auto shown = [&lines](const QString &wanted) {
            return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &l) { return l.endsWith(u"| "_s + wanted); });
        };
        EXPECT_TRUE(shown(QString::fromUtf8(c.tax))) << text.text().toStdString();
        EXPECT_TRUE(shown(QString::fromUtf8(c.holding))) << text.text().toStdString();
    }
    for (const QString &query : {u"FAK:BROJ = 42"_s, QString()}) {
        common::InvoiceListPrint list(*session, financeProfile(), u"Savez odgajivača konja"_s, QString(),
                                      core::dayNumber(2022, 1, 1), core::dayNumber(2022, 12, 31));
        report::testing::CheckedPages text;
        report::ReportRequest request{.pendingFilter = query};
        ASSERT_EQ(list.print().runTo(text, request), report::ReportOutcome::Completed);
        EXPECT_EQ(text.text().contains(u"| 0000041 |"_s), query.isEmpty()) << query.toStdString();
        EXPECT_TRUE(text.text().contains(u"| 0000042 |"_s)) << query.toStdString();
    }
}

// Where each invoice print puts its title and its logo: the invoice titled by
// its day in 16 points at (1, 63) of its head (the sheet's 7, 69) with no
// logo, the range "FAKTURA:" at (10, 65) under "logo.jpg" of the working
// folder at (79, 7), 44 x 36 mm, and neither logo where the folder has none.
TEST_P(RudivFinanceTest, EachInvoicePrintPutsItsTitleAndLogoInItsPlace)
{
    ui::AppState state;
    const qint32 day = core::dayNumber(2022, 5, 1);
    exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
         u"VALUES (42, '0001', 'Usluge', :d, :d, 120, 20, 0)"_s, {{u"d"_s, day}});
    exec(u"INSERT INTO {StavkeF} (BROJ, SH_VLASNIKA, DATUM, ARTIKAL, KOLICINA, CENA, CENAPDV, IZNOSPDV, IZNOS, IZNOSSAPDV, "
         u"STOPA, RECNO) VALUES (42, '0001', :d, 'A1', 1, 100, 120, 20, 100, 120, 20, 'a')"_s, {{u"d"_s, day}});
    const QString home = QDir::currentPath();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    const struct Case
    {
        const char *what;
        bool range, logo;
        const char *title;
        double x, y;
        bool logoShown;
    } cases[] = {
        {"one invoice", false, true, "PRILOG UZ FAKTURU", 7, 69, false},
        {"the range", true, true, "FAKTURA:", 16, 71, true},
        {"the range without a logo", true, false, "FAKTURA:", 16, 71, false},
    };
    for (const Case &c : cases) {
        QFile::remove(u"logo.jpg"_s);
        if (c.logo) {
            QImage logo(40, 30, QImage::Format_RGB32);
            logo.fill(Qt::darkGreen);
            ASSERT_TRUE(logo.save(u"logo.jpg"_s));
        }
        std::unique_ptr<common::InvoicePrint> print =
            c.range ? std::make_unique<common::InvoicePrint>(*session, financeProfile(), financeOrganisation(), 40, 50, day, day)
                    : std::make_unique<common::InvoicePrint>(*session, financeProfile(), financeOrganisation(), 42);
        report::PageCollector pages;
        ASSERT_EQ(print->print().runTo(pages), report::ReportOutcome::Completed) << c.what;
        ASSERT_EQ(pages.pages.size(), 1) << c.what;
        const report::PlacedItem *title = nullptr;
        const report::PlacedItem *image = nullptr;
        for (const report::PlacedItem &item : pages.pages[0].items) {
            if (item.kind == report::PlacedItem::Kind::Text && item.text.trimmed() == QString::fromUtf8(c.title))
                title = &item;
            if (item.kind == report::PlacedItem::Kind::Image)
                image = &item;
        }
        ASSERT_NE(title, nullptr) << c.what;
        EXPECT_EQ(title->font.points, 16) << c.what;
        EXPECT_TRUE(title->font.bold) << c.what;
        EXPECT_EQ(title->rect.topLeft(), QPointF(c.x, c.y)) << c.what;
        EXPECT_EQ(image != nullptr, c.logoShown) << c.what;
        if (image)
            EXPECT_EQ(image->rect, QRectF(85, 13, 44, 36)) << c.what;
    }
    ASSERT_TRUE(QDir::setCurrent(home));
}

// A slip's invoice charges the horses counted under "krava:" alone: a count
// typed under "junica:" is no quantity of a program without young animals.
TEST_P(RudivFinanceTest, ASlipsInvoiceCountsTheGrownHorsesAlone)
{
    ui::AppState state;
    state.setSetting(u"TEKUCIRACUN"_s, u"160-1234-60"_s);
    const common::SlipEngine engine(*session, financeProfile());
    common::SlipOrder o = order(1500);
    o.account = u"160-1234-60"_s;
    ASSERT_TRUE(engine.createSlips(o, {}).ok());
    ASSERT_TRUE(session->access<NUPLAT>().open());
    exec(u"INSERT INTO {NUPLAT} (BROJ, DATUM, PERIOD, CENA, ZAKLJUCAN, KREIRAJ, IJUNICE) VALUES (12, :d, 'I kvartal 2024', 1500, 0, 0, 1)"_s,
         {{u"d"_s, o.day}});
    exec(u"UPDATE {STUPLAT} SET BRJUNICA = 3 WHERE SH_VLASNIKA = '0001'"_s);
    const QString text = slipPrintText(common::SlipPrintKind::Invoices, 12);
    QString line;
    for (const QString &l : text.split(u'\n'))
        if (l.contains(u"Troškovi selekcije"_s))
            line = l.simplified();
    EXPECT_TRUE(line.contains(u"Troškovi selekcije | 2 | kom"_s)) << line.toStdString();
    // Titled in 14 points.
    common::SlipPrint slips(*session, financeProfile(), financeOrganisation(), common::SlipPrintKind::Invoices, 12);
    report::PageCollector pages;
    ASSERT_EQ(slips.print().runTo(pages), report::ReportOutcome::Completed);
    ASSERT_FALSE(pages.pages.isEmpty());
    const auto title = std::find_if(pages.pages[0].items.cbegin(), pages.pages[0].items.cend(),
                                    [](const report::PlacedItem &i) { return i.text.trimmed() == u"FAKTURA"_s; });
    ASSERT_NE(title, pages.pages[0].items.cend());
    EXPECT_EQ(title->font.points, 14);
}

// The invoice with its slip of the highlighted slip, for an order of 1 May
// 2022 with the organisation in the VAT system: "PRILOG UZ FAKTURU" with "OVO
// NIJE FISKALNI RAČUN", a slip of 3000 split into 2500 and 500, due fifteen
// days after the order, the buyer's personal number in thirteen digits and
// his company number; the whole page against its rendering.
TEST_P(RudivFinanceTest, TheHighlightedSlipsInvoicePrintsItsWholePage)
{
    ui::AppState state;
    for (auto [name, value] : {std::pair{"NAZIVFIRME", "Savez odgajivača konja"}, std::pair{"ADRESA", "Ergela 1"},
                               std::pair{"MESTO", "Požarevac"}, std::pair{"TELEFONI", "012/555-333"},
                               std::pair{"PIB", "100200300"}, std::pair{"MATICNIBROJ", "07654321"},
                               std::pair{"TEKUCIRACUN", "160-1234-60"}, std::pair{"EPPDV", "EP-77"}})
        state.setSetting(QString::fromLatin1(name), QString::fromUtf8(value));
    exec(u"UPDATE {VLASNICI} SET JMBG = '123', BPG = '700111222' WHERE SH_VLASNIKA = '0001'"_s);
    const common::SlipEngine engine(*session, financeProfile());
    common::SlipOrder o = order(1500);
    o.day = core::dayNumber(2022, 5, 1);
    o.account = u"160-1234-60"_s;
    o.code = u"189"_s;
    o.currency = u"RSD"_s;
    o.model = u"97"_s;
    ASSERT_TRUE(engine.createSlips(o, {u"Savez odgajivača konja"_s, u"Ergela 1"_s, u"Požarevac"_s}).ok());
    ASSERT_TRUE(session->access<NUPLAT>().open());
    exec(u"INSERT INTO {NUPLAT} (BROJ, DATUM, PERIOD, CENA, RACUN, ZAKLJUCAN, KREIRAJ, IJUNICE) "
         u"VALUES (12, :d, 'II kvartal 2022', 1500, '160-1234-60', 0, 0, 1)"_s,
         {{u"d"_s, o.day}});
    exec(u"UPDATE {STUPLAT} SET IZNOS = 3000, CENA = 1500, RBR = 7 WHERE SH_VLASNIKA = '0001'"_s);
    const QString text = slipPrintText(common::SlipPrintKind::OneInvoice, 12, u"0001"_s);
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/slip_invoice_2022.txt"));
}

// The slips' invoices of an order, the organisation outside the VAT system:
// the fixed title "FAKTURA" with no warning whatever the day, 3000 as the net
// amount and to pay with no VAT, the organisation's name followed by " nije u
// sistemu PDVa.", due across the month's end; the whole page against its
// rendering.
TEST_P(RudivFinanceTest, TheOrdersSlipInvoicesOutsideTheVatSystemPrintTheirWholePage)
{
    ui::AppState state;
    for (auto [name, value] : {std::pair{"NAZIVFIRME", "Savez odgajivača konja"}, std::pair{"MESTO", "Požarevac"},
                               std::pair{"TEKUCIRACUN", "160-1234-60"}})
        state.setSetting(QString::fromLatin1(name), QString::fromUtf8(value));
    exec(u"UPDATE {VLASNICI} SET PIB = '101234567', JMBG = '0101970710011', BPG = '700111222' WHERE SH_VLASNIKA = '0001'"_s);
    const common::SlipEngine engine(*session, financeProfile());
    common::SlipOrder o = order(1500);
    o.day = core::dayNumber(2022, 5, 20);
    o.account = u"160-1234-60"_s;
    ASSERT_TRUE(engine.createSlips(o, {u"Savez odgajivača konja"_s, QString(), u"Požarevac"_s}).ok());
    ASSERT_TRUE(session->access<NUPLAT>().open());
    exec(u"INSERT INTO {NUPLAT} (BROJ, DATUM, PERIOD, CENA, RACUN, ZAKLJUCAN, KREIRAJ, IJUNICE) "
         u"VALUES (12, :d, 'II kvartal 2022', 1500, '160-1234-60', 0, 0, 1)"_s,
         {{u"d"_s, o.day}});
    exec(u"UPDATE {STUPLAT} SET IZNOS = 3000, CENA = 1500, RBR = 3 WHERE SH_VLASNIKA = '0001'"_s);
    const QString text = slipPrintText(common::SlipPrintKind::Invoices, 12);
    EXPECT_FALSE(text.contains(u"FISKALNI"_s));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/slip_invoices_outside_vat.txt"));
}

// The pro-forma invoice with its slip of an invoice without text: the slip's
// purpose "Uplata po profakturi " with the seven-digit number, the account of
// the settings, the lines with their service; the whole page against its
// rendering.
TEST_P(RudivFinanceTest, TheProformaWithItsSlipPrintsItsWholePage)
{
    ui::AppState state;
    for (auto [name, value] : {std::pair{"NAZIVFIRME", "Savez odgajivača konja"}, std::pair{"ADRESA", "Ergela 1"},
                               std::pair{"MESTO", "Požarevac"}, std::pair{"TELEFONI", "012/555-333"},
                               std::pair{"PIB", "100200300"}, std::pair{"MATICNIBROJ", "07654321"},
                               std::pair{"TEKUCIRACUN", "160-1234-60"}, std::pair{"EPPDV", "EP-77"}})
        state.setSetting(QString::fromLatin1(name), QString::fromUtf8(value));
    addInvoices2022();
    exec(u"UPDATE {Fakture} SET OPIS = '' WHERE BROJ = 42"_s);
    exec(u"DELETE FROM {StavkeF} WHERE BROJ = 42 AND RECNO <> '42a'"_s);
    common::ProformaPrint proforma(*session, financeProfile(), financeOrganisation(), 42);
    report::testing::CheckedPages text;
    report::ReportRequest request;
    ASSERT_EQ(proforma.print().runTo(text, request), report::ReportOutcome::Completed);
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    EXPECT_TRUE(text.text().contains(u"Uplata po profakturi 0000042"_s)) << text.text().toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/proforma_slip.txt"));
}

// A PDF file of the slips, of their invoices and of the invoice with its slip
// names "SpremiZaduzenje" as subject and producer and "KONJI" as creator, under
// the progress window "Report Uplat"; the order's list of charges names itself,
// created by "Grla".
TEST_P(RudivFinanceTest, SlipPrintsNameTheirDocument)
{
    ui::AppState state;
    state.setSetting(u"TEKUCIRACUN"_s, u"160-1234-60"_s);
    const common::SlipEngine engine(*session, financeProfile());
    common::SlipOrder o = order(1500);
    o.account = u"160-1234-60"_s;
    ASSERT_TRUE(engine.createSlips(o, {}).ok());
    const auto document = [](report::ViewReport &print) {
        const std::optional<report::PdfDocumentInfo> info = print.controller().documentInfo();
        return info ? QStringList{info->subject, info->producer, info->creator} : QStringList();
    };
    const QStringList slipsDocument{u"SpremiZaduzenje"_s, u"SpremiZaduzenje"_s, u"KONJI"_s};
    using K = common::SlipPrintKind;
    for (const K kind : {K::PrePrinted, K::PlainA4, K::Invoices, K::OneInvoice}) {
        common::SlipPrint slips(*session, financeProfile(), financeOrganisation(), kind, 12, u"0001"_s);
        EXPECT_EQ(document(slips.print()), slipsDocument) << int(kind);
        // The slips' progress window is "Report Uplat" in every program, the list's its table's.
        EXPECT_EQ(slips.print().controller().progressTitle(), u"Report Uplat"_s) << int(kind);
    }
    common::SlipPrint list(*session, financeProfile(), financeOrganisation(), K::List, 12);
    EXPECT_EQ(document(list.print()), (QStringList{u"IspisSpisakUpl"_s, u"IspisSpisakUpl"_s, u"Grla"_s}));
    EXPECT_EQ(list.print().controller().progressTitle(), u"Report STUPLAT"_s);
    // The list's foot stands at 280 mm from the top of the sheet.
    report::TextRenderer listText;
    ASSERT_EQ(list.print().runTo(listText, list.print().request()), report::ReportOutcome::Completed);
    EXPECT_TRUE(listText.text().contains(u"281.0 | Strana"_s)) << listText.text().toStdString();
    common::ProformaPrint withSlip(*session, financeProfile(), financeOrganisation(), 43);
    EXPECT_EQ(document(withSlip.print()), slipsDocument);
}


INSTANTIATE_TEST_SUITE_P(Engines, RudivFinanceTest, HB_ENGINES);

} // namespace
} // namespace rudiv_finance_test
