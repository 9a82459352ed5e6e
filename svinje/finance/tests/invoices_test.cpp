// Svinje's invoices on each engine, through their windows: a typed number
// (none or a taken one refused), the items priced from the price with VAT in
// decimals with the invoice's two totals in each item's transaction (the net
// one in the VAT field), a failed change keeping them, the list's columns and
// buttons without posting, and the prints as text: one invoice, a range by
// number and date, the invoice with its slip.

#include "svinje/dictionary/tests/svinjeenginetest.h"
#include "svinje/finance/svinjefinanceprocedures.h"
#include "svinje/finance/svinjefinance.h"

#include "svinje_dict/tables/Fakture.h"
#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/StavkeF.h"
#include "svinje_dict/tables/Usluge.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/finance/invoiceprint.h"
#include "common/finance/invoicerangedialog.h"
#include "common/finance/slipprint.h"
#include "common/finance/tests/financewindowsfixture.h"
#include "common/finance/tests/linepricing.h"
#include "common/finance/tests/logofolder.h"
#include "common/finance/tests/slippagecheck.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/textrenderer.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/ui/reportui/reportrunner.h"
#include "svinje/frame/svinjeprofile.h"
#include "platform/ui/appstate.h"
#include <QtWidgets/QRadioButton>
#include <QtCore/QFile>
#include <QtCore/QScopeGuard>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtCore/QTemporaryDir>
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace Qt::StringLiterals;
using svinje::Fakture;
using svinje::StavkeF;
using ui::RequestCode;

class SvinjeInvoicesTest : public financetest::FinanceWindowsFixture<svinjetest::EngineTest>
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        openFinanceWindows(u"Svinje"_s, &svinje::registerFinanceProcedures);
        if (HasFatalFailure())
            return;
        for (const data::TableDef *t : {&Fakture::def(), &StavkeF::def(), &svinje::Usluge::def(), &svinje::VLASNICI::def(),
                                        &svinje::MESTA::def()})
            ASSERT_TRUE(session->access(*t).open().ok()) << t->label;
        exec(u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, PTT) VALUES ('12000', 'Požarevac', '12000')"_s);
        // One owner with a tax number, one with a personal number only.
        exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, ADRESA, JMBG, BPG, PIB, NEAKTIVAN) VALUES "
             u"('0017', 'Petrović Petar', '12000', 'Glavna 1', '0101970710011', '123456789012', '101234567', 0), "
             u"('0018', 'Jovanović Jovan', '12000', 'Salaš 2', '0202980710022', '', '', 0)"_s);
        exec(u"INSERT INTO {Usluge} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('A1', 'Pregled', 'kom', 120, 20), "
             u"('B2', 'Savet', 'kom', 55, 10), ('C3', 'Obeležavanje', 'kom', 1500, 0)"_s);
        state->setSetting(u"NAZIVFIRME"_s, u"PSS Požarevac"_s);
        state->setSetting(u"ADRESA"_s, u"Trg 1"_s);
        state->setSetting(u"MESTO"_s, u"Požarevac"_s);
        state->setSetting(u"PIB"_s, u"100200300"_s);
        state->setSetting(u"TEKUCIRACUN"_s, u"160-1234-60"_s);
    }

    void TearDown() override
    {
        closeFinanceWindows();
        EngineTest::TearDown();
    }

    // A new invoice of `owner` with `number` typed, through the invoices' form.
    bool addInvoice(qint32 number, const QString &owner = u"0017"_s, qint32 day = core::dayNumber(2024, 3, 15))
    {
        bool saved = false;
        run<ui::FormWindow>(u"UpdateSveFakture"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
            f.field(Fakture::Field::BROJ)->setEditValue(number);
            f.field(Fakture::Field::SH_VLASNIKA)->setEditValue(owner);
            f.field(Fakture::Field::DATUM)->setEditValue(day);
            f.field(Fakture::Field::OPIS)->setEditValue(u"Usluge"_s);
            saved = f.pressOk();
        });
        return saved;
    }

    // Invoice `number` in the windows' buffer, as its list hands it to its items.
    void current(qint32 number)
    {
        Fakture &invoice = windows->record<Fakture>();
        invoice.BROJ = number;
        ASSERT_TRUE(windows->access<Fakture>().open().ok());
        ASSERT_TRUE(windows->access<Fakture>().fetch(Fakture::Key::Po_Broju).ok());
    }

    // An item of `quantity` units of `service` on invoice `number`.
    bool addItem(qint32 number, const QString &service, double quantity)
    {
        current(number);
        clock->setNow(clock->now().addSecs(1));
        bool saved = false;
        run<ui::FormWindow>(u"UpdateStavkeF"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
            f.field(StavkeF::Field::ARTIKAL)->typeText(service);
            f.field(StavkeF::Field::ARTIKAL)->accept();   // left as Tab leaves it: the item takes the service's prices
            f.field(StavkeF::Field::KOLICINA)->setEditValue(quantity);
            saved = f.pressOk();
        });
        return saved;
    }

    // Invoice `number`'s item `recno` opened for a change; `act` types into the form before OK.
    bool changeItem(qint32 number, const QString &recno, const std::function<void(ui::FormWindow &)> &act)
    {
        current(number);
        StavkeF &item = windows->record<StavkeF>();
        item.BROJ = number;
        item.RECNO = recno;
        EXPECT_TRUE(windows->access<StavkeF>().open().ok());
        EXPECT_TRUE(windows->access<StavkeF>().fetch(StavkeF::Key::Po_Broju).ok());
        bool saved = false;
        run<ui::FormWindow>(u"UpdateStavkeF"_s, RequestCode::Change, [&](ui::FormWindow &f) {
            act(f);
            saved = f.pressOk();
        });
        return saved;
    }

    QStringList invoices() { return rows(u"SELECT BROJ, SH_VLASNIKA, DATUM, VALUTA, IZNOS, IZNOSPDV FROM {Fakture} ORDER BY BROJ"_s); }
    QStringList items()
    {
        return rows(u"SELECT BROJ, ARTIKAL, KOLICINA, CENA, CENAPDV, IZNOS, IZNOSPDV, IZNOSSAPDV, STOPA FROM {StavkeF} "
                    u"ORDER BY BROJ, RECNO"_s);
    }

    // The print's text, its pages checked for a text into another or off the sheet.
    QString render(report::ViewReport &print)
    {
        report::testing::CheckedPages text;
        report::ReportRequest request;
        EXPECT_EQ(print.runTo(text, request), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        return text.text();
    }
};

TEST_P(SvinjeInvoicesTest, TheNumberIsTypedAndATakenOneRefused)
{
    const qint32 day = core::dayNumber(2024, 3, 15);
    EXPECT_TRUE(addInvoice(50));
    EXPECT_TRUE(addInvoice(7, u"0018"_s));
    // No number: nothing is given one.
    EXPECT_FALSE(addInvoice(0));
    // A taken number: the key's refusal.
    EXPECT_FALSE(addInvoice(50, u"0018"_s));
    EXPECT_EQ(invoices(), (QStringList{u"7|0018|%1|%1|0|0"_s.arg(day), u"50|0017|%1|%1|0|0"_s.arg(day)}));
}

// 120.00 at 20 % x 3 is 100.00, 300.00, 360.00 and 60.00; at the rate 0 net
// and gross are one; the invoice holds the sum with VAT and the net sum.
TEST_P(SvinjeInvoicesTest, ADueDateBeforeTheDateIsRefused)
{
    dueDateBeforeTheDateIsRefused<Fakture>(u"UpdateSveFakture"_s, u"0017"_s, [](ui::FormWindow &f) {
        f.field(Fakture::Field::SH_VLASNIKA)->setEditValue(u"0017"_s);
    });
}

TEST_P(SvinjeInvoicesTest, ItemsArePricedInDecimalsAndTheTotalsFollowEachChange)
{
    ASSERT_TRUE(addInvoice(1));
    ASSERT_TRUE(addItem(1, u"A1"_s, 3)) << messageTexts().join(u'|').toStdString();
    ASSERT_TRUE(addItem(1, u"C3"_s, 1)) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(items(), (QStringList{u"1|A1|3|100|120|300|60|360|20"_s, u"1|C3|1|1500|1500|1500|0|1500|0"_s}));
    EXPECT_EQ(rows(u"SELECT IZNOS, IZNOSPDV FROM {Fakture}"_s), QStringList{u"1860|1800"_s});
    const QString first = rows(u"SELECT RECNO FROM {StavkeF} WHERE ARTIKAL = 'A1'"_s).value(0);
    // A changed quantity: the invoice's totals in the same transaction.
    ASSERT_TRUE(changeItem(1, first, [](ui::FormWindow &f) { f.field(StavkeF::Field::KOLICINA)->setEditValue(2); }));
    EXPECT_EQ(items().value(0), u"1|A1|2|100|120|200|40|240|20"_s);
    EXPECT_EQ(rows(u"SELECT IZNOS, IZNOSPDV FROM {Fakture}"_s), QStringList{u"1740|1700"_s});
    // A net price typed alone gives way to the one from the price with VAT.
    ASSERT_TRUE(changeItem(1, first, [](ui::FormWindow &f) { f.field(StavkeF::Field::CENA)->setEditValue(90); }));
    EXPECT_EQ(items().value(0), u"1|A1|2|100|120|200|40|240|20"_s);
    // A change that fails (another workstation changed the item first) changes neither the item nor the totals.
    ASSERT_FALSE(changeItem(1, first, [this, &first](ui::FormWindow &f) {
        f.field(StavkeF::Field::KOLICINA)->setEditValue(10);
        exec(u"UPDATE {StavkeF} SET OPIS = 'drugi' WHERE RECNO = :r"_s, {{u"r"_s, first}});
    }));
    EXPECT_EQ(items().value(0), u"1|A1|2|100|120|200|40|240|20"_s);
    EXPECT_EQ(rows(u"SELECT IZNOS, IZNOSPDV FROM {Fakture}"_s), QStringList{u"1740|1700"_s});
}

// A new item takes its service's prices when the code is left or picked from
// the services' list, never in OK's pass over the fields: a code typed and not
// left saves the item unpriced; a code changed and not left after another
// priced the item is refused (the other's price would bill it), the form kept,
// and left it prices the item; a price typed stands.
TEST_P(SvinjeInvoicesTest, AnItemIsPricedOnlyWhenItsServiceIsLeftOrPicked)
{
    ASSERT_TRUE(addInvoice(1));
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    program.remove(u"BrowseUsluge"_s);
    program.add(u"BrowseUsluge"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession, [](const ui::ProcedureCall &call) {
        call.session->record<svinje::Usluge>().ARTIKAL = u"B2"_s;
        return call.session->access<svinje::Usluge>().fetch(svinje::Usluge::Key::Po_Artiklu) ? ui::ResponseCode::Completed
                                                                                               : ui::ResponseCode::Cancelled;
    });
    const auto guard = qScopeGuard([&program] { program.remove(u"BrowseUsluge"_s); });
    for (const financetest::LinePricing &c : financetest::linePricingCases("B2|55|50|55", "110", "B2|110|100|110")) {
        SCOPED_TRACE(c.what);
        exec(u"DELETE FROM {StavkeF}"_s);
        current(1);
        clock->setNow(clock->now().addSecs(1));
        const qsizetype told = messageTexts().size();
        financetest::LineTyped typed;
        run<ui::FormWindow>(u"UpdateStavkeF"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
            financetest::typeLine(f.field(StavkeF::Field::ARTIKAL), f.field(StavkeF::Field::KOLICINA),
                                  f.field(StavkeF::Field::CENAPDV), c, f, typed);
        });
        financetest::expectLinePriced(c, typed, messageTexts().mid(told),
                                      rows(u"SELECT ARTIKAL, CENAPDV, IZNOS, IZNOSSAPDV FROM {StavkeF}"_s));
    }
}

// The list shows the net total under "Iznos" and the one with VAT beside it,
// and offers no posting; the items' list prints its invoice and writes the
// totals when it closes.
TEST_P(SvinjeInvoicesTest, TheListShowsBothTotalsAndNoPosting)
{
    ASSERT_TRUE(addInvoice(1));
    ASSERT_TRUE(addItem(1, u"A1"_s, 3));
    exec(u"UPDATE {Fakture} SET IZNOS = 0, IZNOSPDV = 0"_s);
    run<ui::ListWindow>(u"BrowseStavkeFBySTA:Po_Broju"_s, RequestCode::None, [](ui::ListWindow &w) {
        EXPECT_EQ(w.list()->rowCount(), 1);
        // Its "ISPIS" prints the invoice.
        ASSERT_NE(w.button(u"print"_s), nullptr);
        EXPECT_EQ(w.button(u"print"_s)->text(), u"ISPIS"_s);
        const auto &actions = w.declaration().actions;
        EXPECT_TRUE(std::any_of(actions.begin(), actions.end(), [](const ui::ListAction &a) {
            return a.name == u"print"_s && a.procedure == u"IspisFakture"_s;
        }));
    });
    EXPECT_EQ(rows(u"SELECT IZNOS, IZNOSPDV FROM {Fakture}"_s), QStringList{u"360|300"_s});
    bool opened = false;
    run<ui::ListWindow>(u"BrowseSveFakture"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        ASSERT_EQ(w.list()->rowCount(), 1);
        QStringList heads;
        const QAbstractItemModel *model = w.list()->table()->model();
        for (int c = 0; c < model->columnCount(); ++c)
            heads << model->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(heads, (QStringList{u"Broj"_s, u"Sifra"_s, u"Prezime i ime"_s, u"Opis"_s, u"Datum"_s, u"Valuta"_s, u"Iznos"_s,
                                      u"Iznos sa PDVom"_s}));
        EXPECT_EQ(w.button(u"posting"_s), nullptr);
        EXPECT_EQ(w.button(u"list"_s), nullptr);
        for (const char *name : {"printInvoice", "lines", "proformaSlip", "printInvoices"})
            EXPECT_NE(w.button(QString::fromLatin1(name)), nullptr) << name;
        EXPECT_FALSE(bool(w.declaration().rowColours));
    });
    EXPECT_TRUE(opened);
}

// The invoices' buttons stand as the list gives them, the invoice with its
// slip beside the invoice; the pop-up menu starts with the items.
TEST_P(SvinjeInvoicesTest, TheInvoicesButtonsAndMenuStandInTheirOrder)
{
    ASSERT_TRUE(addInvoice(1));
    run<ui::ListWindow>(u"BrowseSveFakture"_s, RequestCode::None, [](ui::ListWindow &w) {
        QStringList buttons;
        for (const ui::ListAction &a : w.declaration().actions)
            buttons << a.text;
        EXPECT_EQ(buttons, (QStringList{u"&FAKTURA"_s, u"FAKTURA I &UPLATNICA"_s, u"&STAVKE FAKTURE"_s, u"&ISPIS FAKTURA"_s}));
        QStringList menu;
        for (int i : w.menuActions())
            menu << w.declaration().actions[i].text;
        EXPECT_EQ(menu, (QStringList{u"&STAVKE FAKTURE"_s, u"&FAKTURA"_s, u"&ISPIS FAKTURA"_s, u"FAKTURA I &UPLATNICA"_s}));
    });
}

// The PDF file of an invoice names its procedure as subject and producer and
// the program as creator.
TEST_P(SvinjeInvoicesTest, InvoicePdfFilesNameTheirProcedureAndTheProgram)
{
    if (!report::testing::toolAvailable(u"pdfinfo"_s))
        GTEST_SKIP() << "pdfinfo is not installed";
    reportui::setProcedureDocuments(svinje::profile().reportDocumentsCreator);
    const auto restore = qScopeGuard([] { reportui::setProcedureDocuments(QString()); });
    ASSERT_TRUE(addInvoice(41, u"0017"_s, core::dayNumber(2024, 3, 15)));
    ASSERT_TRUE(addItem(41, u"A1"_s, 3));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *procedure : {"IspisFakture", "FakturaUplatnica"}) {
        SCOPED_TRACE(procedure);
        const QString name = QString::fromLatin1(procedure);
        const QString file = dir.filePath(name + u".pdf"_s);
        windows->record<Fakture>().BROJ = 41;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [file] {
            if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget())) {
                chooser->setPdfFileAsker([file](const QString &) { return file; });
                chooser->pdfButton()->setChecked(true);
                chooser->accept();
            }
        });
        answer.start(20);
        ui::ProcedureCall caller;
        caller.name = u"BrowseSveFakture"_s;
        caller.session = windows;
        EXPECT_EQ(ui::ProcedureRegistry::program().call(name, RequestCode::None, caller, nullptr), ui::ResponseCode::Completed);
        answer.stop();
        ASSERT_TRUE(QFile::exists(file));
        const QString info = report::testing::runTool(u"pdfinfo"_s, {file});
        for (const QString &line : {u"Producer: +"_s + name, u"Subject: +"_s + name, u"Creator: +Svinje"_s})
            EXPECT_TRUE(info.contains(QRegularExpression(u"(^|\\n)"_s + line + u"\\s*(\\n|$)"_s)))
                << line.toStdString() << "\n" << info.toStdString();
    }
}

// One invoice of two rates for an owner with a tax number outside the VAT
// system, one with a personal number; the range by number and date, a page
// each; the invoice with its slip carrying its total in decimal commas.
TEST_P(SvinjeInvoicesTest, InvoicesPrintAsText)
{
    ASSERT_TRUE(addInvoice(41, u"0017"_s, core::dayNumber(2024, 3, 15)));
    ASSERT_TRUE(addItem(41, u"A1"_s, 3));
    ASSERT_TRUE(addItem(41, u"B2"_s, 20));
    ASSERT_TRUE(addItem(41, u"C3"_s, 2));   // at 0 %: each rate beside its own label
    ASSERT_TRUE(addInvoice(42, u"0018"_s, core::dayNumber(2024, 3, 20)));
    ASSERT_TRUE(addItem(42, u"C3"_s, 1));
    ASSERT_TRUE(addInvoice(43, u"0018"_s, core::dayNumber(2024, 5, 2)));   // after the range's dates
    ASSERT_TRUE(addItem(43, u"A1"_s, 1));
    const common::FinanceOrganisation firm = svinje::SvinjeFinance::organisation();
    common::InvoicePrint one(*session, svinje::financeProfile(), firm, 41);
    const QString invoice = render(one.print());
    EXPECT_TRUE(invoice.contains(u"PSS Požarevac NIJE U SISTEMU PDVa!"_s)) << invoice.toStdString();
    report::testing::expectMatchesGolden(invoice, QStringLiteral(HERDBOOK_TEST_DATA "/invoice.txt"));
    common::InvoicePrint range(*session, svinje::financeProfile(), firm, 41, 43, core::dayNumber(2024, 3, 1),
                               core::dayNumber(2024, 4, 30));
    report::testing::CheckedPages text;
    report::ReportRequest request;
    ASSERT_EQ(range.print().runTo(text, request), report::ReportOutcome::Completed);
    EXPECT_EQ(text.pageCount(), 2);
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/invoicerange.txt"));
    common::ProformaPrint withSlip(*session, svinje::financeProfile(), firm, 41);
    const QString slip = render(withSlip.print());
    EXPECT_TRUE(slip.contains(u"4.460,00"_s)) << slip.toStdString();
    report::testing::expectMatchesGolden(slip, QStringLiteral(HERDBOOK_TEST_DATA "/invoiceslip.txt"));
    // The invoices' progress windows are titled after their lines, the invoice with its slip as the slips' prints.
    EXPECT_EQ(one.print().controller().progressTitle(), u"Report StavkeF"_s);
    EXPECT_EQ(range.print().controller().progressTitle(), u"Report StavkeF"_s);
    EXPECT_EQ(withSlip.print().controller().progressTitle(), u"Report Uplat"_s);
    // With a VAT number the line stays empty.
    state->setSetting(u"EPPDV"_s, u"123456789"_s);
    common::InvoicePrint registered(*session, svinje::financeProfile(), svinje::SvinjeFinance::organisation(), 41);
    EXPECT_FALSE(render(registered.print()).contains(u"NIJE U SISTEMU PDVa"_s));
}

// Both invoice prints carry "logo.jpg" of the working folder above "FAKTURA:"
// when the folder has one (at 79, 7 of the head, 44 x 36 mm), and print
// without it when it has none.
TEST_P(SvinjeInvoicesTest, BothInvoicePrintsCarryTheLogoOfTheWorkingFolder)
{
    ASSERT_TRUE(addInvoice(41, u"0017"_s, core::dayNumber(2024, 3, 15)));
    ASSERT_TRUE(addItem(41, u"A1"_s, 3));
    financetest::withAndWithoutLogo([&](bool logo) {
        for (const bool range : {false, true}) {
            std::unique_ptr<common::InvoicePrint> print =
                range ? std::make_unique<common::InvoicePrint>(*session, svinje::financeProfile(), svinje::SvinjeFinance::organisation(),
                                                               41, 41, core::dayNumber(2024, 3, 1), core::dayNumber(2024, 3, 31))
                      : std::make_unique<common::InvoicePrint>(*session, svinje::financeProfile(),
                                                               svinje::SvinjeFinance::organisation(), 41);
            report::TextRenderer text;
            ASSERT_EQ(print->print().runTo(text), report::ReportOutcome::Completed);
            EXPECT_EQ(text.text().contains(u"[image 85.0,13.0 44.0x36.0]"_s), logo) << range << text.text().toStdString();
            EXPECT_TRUE(text.text().contains(u"FAKTURA: | 0000041/1"_s)) << range;
        }
    });
}

// An item of no quantity charges nothing: refused with a word, nothing saved.
TEST_P(SvinjeInvoicesTest, AnItemOfNoQuantityIsRefused)
{
    ASSERT_TRUE(addInvoice(1));
    EXPECT_FALSE(addItem(1, u"A1"_s, 0));
    EXPECT_EQ(messageTexts(), QStringList{QString::fromUtf8(common::kZeroQuantityLine)});
    EXPECT_EQ(items(), QStringList());
    ASSERT_TRUE(addItem(1, u"A1"_s, 1));
    const QString recno = rows(u"SELECT RECNO FROM {StavkeF}"_s).value(0);
    EXPECT_FALSE(changeItem(1, recno, [](ui::FormWindow &f) { f.field(StavkeF::Field::KOLICINA)->setEditValue(0); }));
    EXPECT_EQ(items(), QStringList{u"1|A1|1|100|120|100|20|120|20"_s});
}

// Nine-digit amounts up to 999.999.999,99 keep the invoice's columns apart and
// stay inside the slip's frame of 194 x 87 mm, on the payer's half and the
// receipt alike.
TEST_P(SvinjeInvoicesTest, NineDigitAmountsStayInTheirColumnsAndTheSlipsFrame)
{
    exec(u"INSERT INTO {Usluge} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('D4', 'Veliki iznos', 'kom', 999999.99, 0)"_s);
    const struct { const char *what; double quantity; const char *toPay; } cases[] = {
        {"one unit", 1, "999.999,99"},
        {"a thousand units", 1000, "999.999.990,00"},
        {"the largest amount", 1000, "999.999.999,99"},
    };
    qint32 number = 60;
    for (const auto &c : cases) {
        ++number;
        ASSERT_TRUE(addInvoice(number));
        ASSERT_TRUE(addItem(number, u"D4"_s, c.quantity)) << messageTexts().join(u'|').toStdString();
        exec(u"UPDATE {StavkeF} SET IZNOS = :g, IZNOSSAPDV = :g WHERE BROJ = :b"_s,
             {{u"g"_s, QString::fromLatin1(c.toPay).remove(u'.').replace(u',', u'.').toDouble()}, {u"b"_s, number}});
        common::ProformaPrint print(*session, svinje::financeProfile(), svinje::SvinjeFinance::organisation(), number);
        ASSERT_TRUE(print.refusal().isEmpty());
        report::PageCollector pages;
        ASSERT_EQ(print.print().runTo(pages), report::ReportOutcome::Completed);
        ASSERT_EQ(pages.pages.size(), 1);
        EXPECT_EQ(financetest::slipPageFaults(pages.pages[0]).join(u'\n').toStdString(), std::string()) << c.what;
        const QString toPay = QString::fromUtf8(c.toPay);
        EXPECT_TRUE(report::TextRenderer::renderPage(pages.pages[0], {}).contains(toPay + u" | "_s + toPay)) << c.what;
    }
}

// A fresh installation has no account: the invoice with its slip is refused,
// naming the setting, rather than printed with a blank payee's account.
TEST_P(SvinjeInvoicesTest, TheInvoiceWithItsSlipIsRefusedWithoutTheAccount)
{
    ASSERT_TRUE(addInvoice(41));
    ASSERT_TRUE(addItem(41, u"A1"_s, 1));
    state->setSetting(u"TEKUCIRACUN"_s, QString());
    current(41);
    ui::ProcedureCall caller;
    caller.session = windows;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"FakturaUplatnica"_s, RequestCode::None, caller, nullptr),
              ui::ResponseCode::Cancelled);
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_TRUE(messageTexts().value(0).contains(u"\"TEKUCI RACUN\""_s)) << messageTexts().value(0).toStdString();
}

// The list's query asks the two totals by the names of their columns: "IZNOS"
// the net total, "IZNOS SA PDVom" the total with VAT.
TEST_P(SvinjeInvoicesTest, TheQueryAsksTheTotalsByTheirColumnsNames)
{
    ASSERT_TRUE(addInvoice(1));
    ASSERT_TRUE(addItem(1, u"A1"_s, 3));   // 300.00 net, 360.00 with VAT
    ASSERT_TRUE(addInvoice(2));
    ASSERT_TRUE(addItem(2, u"C3"_s, 1));   // 1500.00 either way
    const struct { const char *title, *value; QStringList shown; } cases[] = {
        {"IZNOS", "300", {u"0000001"_s}},
        {"IZNOS", "360", {}},
        {"IZNOS SA PDVom", "360", {u"0000001"_s}},
        {"IZNOS SA PDVom", "300", {}},
        {"IZNOS SA PDVom", "1500", {u"0000002"_s}},
        {"IZNOS SA PDVom", "1500.00", {u"0000002"_s}},
        {"BROJ", "2", {u"0000002"_s}},
        {"DATUM", "15/03/24", {u"0000001"_s, u"0000002"_s}},
    };
    run<ui::ListWindow>(u"BrowseSveFakture"_s, RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_NE(w.button(u"query"_s), nullptr);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.title) + " = " + c.value);
            QString error;
            const QString text = uitest::queryText(w, QString::fromUtf8(c.title), QString::fromUtf8(c.value), &error);
            ASSERT_TRUE(error.isEmpty()) << error.toStdString();
            ASSERT_TRUE(w.setQuery(text));
            QStringList shown;
            const QAbstractItemModel *model = w.list()->table()->model();
            for (int r = 0; r < model->rowCount(); ++r)
                shown << model->index(r, 0).data().toString();
            EXPECT_EQ(shown, c.shown) << text.toStdString() << " rows " << w.list()->rowCount();
        }
    });
}

// The service's price is its price with VAT, and its form says so beside it.
TEST_P(SvinjeInvoicesTest, TheServicesPriceIsMarkedAsThePriceWithVat)
{
    run<ui::FormWindow>(u"UpdateUsluge"_s, RequestCode::Insert, [](ui::FormWindow &f) {
        const auto *note = f.window()->findChild<QLabel *>(u"priceNote"_s);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->text(), u"Cena sa PDVom"_s);
        ASSERT_NE(f.field(svinje::Usluge::Field::CENA), nullptr);
        EXPECT_TRUE(f.field(svinje::Usluge::Field::CENA)->row()->isAncestorOf(note));
        EXPECT_EQ(f.field(svinje::Usluge::Field::CENA)->prompt(), u"CENA"_s);
    });
}

// An invoice without items owes nothing once its items' list closes, and its
// print says it has none instead of printing an empty page; its slip has no
// item to carry.
TEST_P(SvinjeInvoicesTest, AnInvoiceWithoutItemsOwesNothingAndPrintsNothing)
{
    ASSERT_TRUE(addInvoice(9));
    exec(u"UPDATE {Fakture} SET IZNOS = 120, IZNOSPDV = 100"_s);
    current(9);
    run<ui::ListWindow>(u"BrowseStavkeFBySTA:Po_Broju"_s, RequestCode::None, [](ui::ListWindow &w) { EXPECT_EQ(w.list()->rowCount(), 0); });
    EXPECT_EQ(invoices(), QStringList{u"9|0017|%1|%1|0|0"_s.arg(core::dayNumber(2024, 3, 15))});
    current(9);
    ui::ProcedureCall caller;
    caller.session = windows;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"IspisFakture"_s, RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
    EXPECT_EQ(messageTexts(), QStringList{u"Faktura broj 9 nema nijednu stavku: nema šta da se štampa."_s});
    common::ProformaPrint withSlip(*session, svinje::financeProfile(), svinje::SvinjeFinance::organisation(), 9);
    report::PageCollector pages;
    ASSERT_EQ(withSlip.print().runTo(pages), report::ReportOutcome::Completed);
    EXPECT_EQ(pages.pages.size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeInvoicesTest, HB_ENGINES);

} // namespace
