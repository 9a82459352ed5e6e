// The invoice windows on each engine: numbering a new invoice (the next free
// number, a typed one kept, a taken one refused), a line priced from its
// service and saved with its invoice's totals, and the posting button of the
// owner's invoices, written once with the other cattle program's
// (families/cattle/tests/finance/cattlefinancecases.h); the invoice prints,
// the ledger card and the lines typed on it.

#include "financetraits.h"

#include "common/finance/invoiceprint.h"
#include "krave/finance/invoicelists.h"
#include "krave/finance/invoiceprints.h"
#include "krave/finance/kraveinvoicewindows.h"
#include "krave/finance/kraveledgercard.h"
#include "krave_dict/tables/FNalog.h"
#include "krave_dict/tables/FPromene.h"
#include "krave_dict/tables/NUPLAT.h"
#include "krave_dict/tables/STUPLAT.h"
#include "krave_dict/tables/Fakture.h"
#include "krave_dict/tables/StavkeF.h"
#include "krave_dict/tables/Usluge.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/page.h"
#include "platform/report/pagecheck.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/toolbardispatcher.h"
#include "platform/ui/focushighlighter.h"
#include "platform/ui/windowcontroller.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/tests/support/windowdriver.h"
#include "reportgolden.h"
#include "families/cattle/tests/support/standinprocedures.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using namespace Qt::StringLiterals;
using namespace krave;
using ui::RequestCode;
using ui::ResponseCode;

// The cases shared with the other program are member functions of FinanceCases, and the tests
// below that consist of one call merely run them. Googletest registers tests per fixture, so each
// shared case needs its own TEST_P here to run on this program's tables and on the rows that SetUp
// adds.
class InvoiceWindowsTest : public cattlefinancetest::FinanceCases<kravetest::FinanceTraits>
{
protected:
    void SetUp() override
    {
        FinanceCases::SetUp();
        // The base SetUp may have skipped the test or failed; both return just from that function,
        // so without this check the lines below would use a session that may not be there.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(session->access<Fakture>().open().ok());
        ASSERT_TRUE(session->access<StavkeF>().open().ok());
        ASSERT_TRUE(session->access<FPromene>().open().ok());
        ASSERT_TRUE(session->access<Usluge>().open().ok());
        ASSERT_TRUE(session->access<VLASNICI>().open().ok());
        ASSERT_TRUE(session->access<FNalog>().open().ok());
        // Nearly every amount expected below comes from these two rows. The service's CENA is its
        // price with VAT: 120 at 20 % gives a net price of 100 and VAT of 20 for one piece.
        exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME) VALUES ('0001', 'Petrović Petar')"_s);
        exec(u"INSERT INTO {Usluge} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('A1', 'Kontrola', 'kom', 120, 20)"_s);
    }
};

TEST_P(InvoiceWindowsTest, NewInvoicesAreNumberedAndATakenNumberRefused)
{
    newInvoicesAreNumberedAndATakenNumberRefused();
}

// Two workstations: the other one saves invoice 1 while this one's form is
// open; this one's OK then saves its invoice under the next number.
TEST_P(InvoiceWindowsTest, AnInvoiceSavedWhileAnotherWorkstationSavedOneTakesTheNextNumber)
{
    // The form takes the owner of a new invoice from the owner's record in the session, so that
    // record is filled before the form is opened.
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    // Starts as false, so the test also fails when the form never opens and the lambda never runs.
    bool saved = false;
    run<UpdateFakture>(u"UpdateFakture"_s, RequestCode::Insert, [&](UpdateFakture &f) {
        f.field(Fakture::Field::DATUM)->setEditValue(45000);
        // The other workstation is played by an insert made while the form stands open. Number 1
        // was free when the form opened and is taken by the time OK is pressed, so this invoice
        // has to be saved as 2 and the row inserted here must survive.
        exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, DATUM) VALUES (1, '0001', 45000)"_s);
        saved = f.pressOk();
    });
    EXPECT_TRUE(saved) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rows(u"SELECT BROJ FROM {Fakture} ORDER BY BROJ"_s), (QStringList{u"1"_s, u"2"_s}));
}

// The owner's invoice form shows OK and "&Cancel"; its "&Help" is there but hidden.
TEST_P(InvoiceWindowsTest, TheOwnersInvoiceFormHidesItsHelp)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    // The expectations on the buttons stand inside the lambda and would count as passed if the
    // form never opened; the flag, checked after the run, rules that out.
    bool opened = false;
    run<UpdateFakture>(u"UpdateFakture"_s, RequestCode::Insert, [&](UpdateFakture &f) {
        opened = true;
        // isVisibleTo asks whether the button would show once its window does, so the answer does
        // not depend on the window being on the screen.
        EXPECT_TRUE(f.okButton()->isVisibleTo(f.widget()));
        EXPECT_TRUE(f.cancelButton()->isVisibleTo(f.widget()));
        ASSERT_TRUE(f.helpButton());
        EXPECT_FALSE(f.helpButton()->isVisibleTo(f.widget()));
        f.pressCancel();
    });
    EXPECT_TRUE(opened);
}

// An invoice whose posting cannot be read is not opened for a change or a
// deletion (it might be posted): told, what to do, then the engine's words;
// it is still viewed, and read again it opens.
TEST_P(InvoiceWindowsTest, AnInvoiceWhosePostingIsUnreadIsNotOpenedForAChange)
{
    exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, DATUM, PROKNJIZENO) VALUES (1, '0001', 45000, 0)"_s);
    // With the column renamed, the invoice's row is still there but reading PROKNJIZENO fails in
    // the engine itself, on the same table that the form uses.
    exec(u"ALTER TABLE {Fakture} RENAME COLUMN PROKNJIZENO TO PROKNJ2"_s);
    for (const RequestCode request : {RequestCode::Change, RequestCode::Delete}) {
        windows->record<Fakture>().BROJ = 1;
        EXPECT_EQ(run<UpdateFakture>(u"UpdateFakture"_s, request, [](UpdateFakture &) { ADD_FAILURE() << "opened"; }),
                  ResponseCode::Cancelled);
    }
    // One message for each of the two requests. The count is asserted first, because the loop
    // below would pass on an empty list.
    ASSERT_EQ(messageTexts().size(), 2);
    for (const QString &told : messageTexts()) {
        const QString worded = u"Faktura 0000001 nije otvorena: nije pročitano da li je proknjižena.\n"
                               u"Proverite vezu sa bazom i pokušajte ponovo.\n"_s;
        EXPECT_TRUE(told.startsWith(worded)) << told.toStdString();
        // What follows the fixed text must be the engine's own message, recognised by the name of
        // the column it could not find. Case is ignored, since engines differ in how they fold
        // names.
        EXPECT_TRUE(told.mid(worded.size()).contains(u"PROKNJIZENO"_s, Qt::CaseInsensitive)) << told.toStdString();
    }
    // With the column back under its name the same invoice, PROKNJIZENO 0, opens for a change: the
    // refusal came from the failed read and left nothing behind.
    exec(u"ALTER TABLE {Fakture} RENAME COLUMN PROKNJ2 TO PROKNJIZENO"_s);
    windows->record<Fakture>().BROJ = 1;
    bool opened = false;
    run<UpdateFakture>(u"UpdateFakture"_s, RequestCode::Change, [&](UpdateFakture &f) {
        opened = true;
        f.pressCancel();
    });
    EXPECT_TRUE(opened);
}

// A posted invoice is not opened for a change nor for a deletion, each
// refusal saying which and what to do first.
TEST_P(InvoiceWindowsTest, APostedInvoiceRefusesAChangeAndADeletionEachInItsOwnWords)
{
    exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, DATUM, PROKNJIZENO) VALUES (1, '0001', 45000, 1)"_s);
    const struct { RequestCode request; QString told; } cases[] = {
        {RequestCode::Change, u"Faktura 0000001 je proknjižena i ne može se menjati.\nPrvo poništite knjiženje (KNJIŽENJE)."_s},
        {RequestCode::Delete, u"Faktura 0000001 je proknjižena i ne može se obrisati.\n"
                              u"Prvo poništite knjiženje (KNJIŽENJE), pa je obrišite."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.request));
        // Messages pile up over both passes. Taking those from this position on leaves what the
        // current request told, and comparing with a list of one also fails if a second message
        // appears.
        const qsizetype before = messageTexts().size();
        windows->record<Fakture>().BROJ = 1;
        EXPECT_EQ(run<UpdateFakture>(u"UpdateFakture"_s, c.request, [](UpdateFakture &) { ADD_FAILURE() << "opened"; }),
                  ResponseCode::Cancelled);
        EXPECT_EQ(messageTexts().mid(before), QStringList{c.told});
    }
    // The row must still be there and still be posted after the refused deletion.
    EXPECT_EQ(rows(u"SELECT BROJ, PROKNJIZENO FROM {Fakture}"_s), QStringList{u"1|1"_s});
}

TEST_P(InvoiceWindowsTest, ALineIsPricedFromItsServiceAndTotalsFollow)
{
    aLineIsPricedFromItsServiceAndTotalsFollow();
}

// The service typed and left, as the user does: its prices stand in the form and are saved.
TEST_P(InvoiceWindowsTest, AnInvoiceIsFoundByItsAmountsAndDate)
{
    anInvoiceIsFoundByItsAmountsAndDate();
}

TEST_P(InvoiceWindowsTest, ATypedServicePricesTheLine)
{
    ASSERT_TRUE(addInvoice(0));
    // The line form is opened here without the list of lines that normally leads to it, so the
    // test itself fills in the invoice the line belongs to: number, owner and date.
    windows->record<Fakture>().BROJ = 1;
    windows->record<Fakture>().SH_VLASNIKA = u"0001"_s;
    windows->record<Fakture>().DATUM = 45000;
    QString shown;
    bool saved = false;
    run<UpdateStavkeF>(u"UpdateStavkeF"_s, RequestCode::Insert, [&](UpdateStavkeF &f) {
        f.field(StavkeF::Field::ARTIKAL)->typeText(u"A1"_s);
        // Typing alone does not price the line; accept stands for leaving the field, which looks
        // up A1 and fills in both prices. They are read at once, before the quantity is typed, so
        // they show what leaving the field did: 120 / 1.2 = 100.00 net and 120.00 with VAT.
        ASSERT_TRUE(f.field(StavkeF::Field::ARTIKAL)->accept());
        shown = f.field(StavkeF::Field::CENA)->displayText().trimmed() + u'|' + f.field(StavkeF::Field::CENAPDV)->displayText().trimmed();
        f.field(StavkeF::Field::KOLICINA)->typeText(u"1"_s);
        saved = f.pressOk();
    });
    ASSERT_TRUE(saved) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(shown, u"100.00|120.00"_s);
    // For quantity 1 the price with VAT, the net amount and the gross amount are 120, 100 and 120.
    EXPECT_EQ(rows(u"SELECT CENAPDV, IZNOS, IZNOSSAPDV FROM {StavkeF}"_s), QStringList{u"120|100|120"_s});
}

// The lookup button of a new line takes the prices of the service chosen
// with it, the same service again too: a price typed meanwhile gives way.
TEST_P(InvoiceWindowsTest, TheLookupButtonPricesANewLineFromTheServiceChosen)
{
    ASSERT_TRUE(addInvoice(0));
    windows->record<Fakture>().BROJ = 1;
    windows->record<Fakture>().SH_VLASNIKA = u"0001"_s;
    windows->record<Fakture>().DATUM = 45000;
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    program.remove(u"BrowseUsluge"_s);
    program.add(u"BrowseUsluge"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession, [](const ui::ProcedureCall &call) {
        call.session->record<Usluge>().ARTIKAL = u"A1"_s;
        return call.session->access<Usluge>().fetch(Usluge::Key::Po_Artiklu) ? ResponseCode::Completed : ResponseCode::Cancelled;
    });
    QString shown;
    run<UpdateStavkeF>(u"UpdateStavkeF"_s, RequestCode::Insert, [&](UpdateStavkeF &f) {
        f.field(StavkeF::Field::ARTIKAL)->typeText(u"A1"_s);
        ASSERT_TRUE(f.field(StavkeF::Field::ARTIKAL)->accept());
        // The typed price 50 makes the difference visible. The code in the field is A1 before and
        // after the lookup, so a form that priced the line just when the code changed would keep
        // 50 and fail the check below.
        f.field(StavkeF::Field::CENAPDV)->typeText(u"50"_s);
        ASSERT_TRUE(f.field(StavkeF::Field::CENAPDV)->accept());
        f.field(StavkeF::Field::ARTIKAL)->lookupButton()->click();
        shown = f.field(StavkeF::Field::CENA)->displayText().trimmed() + u'|' + f.field(StavkeF::Field::CENAPDV)->displayText().trimmed();
        f.pressCancel();
    });
    EXPECT_EQ(shown, u"100.00|120.00"_s);
}

// A line of quantity 0 is kept with its amounts 0, one of a negative quantity
// with negative amounts (a credit); the invoice's totals follow both.
TEST_P(InvoiceWindowsTest, LinesOfNoOrANegativeQuantityAreKeptWithTheirAmounts)
{
    ASSERT_TRUE(addInvoice(0));
    windows->record<Fakture>().BROJ = 1;
    windows->record<Fakture>().SH_VLASNIKA = u"0001"_s;
    windows->record<Fakture>().DATUM = 45000;
    // Adds one line through the form and hands back whether OK saved it. The quantity is set as a
    // value, which allows 0 and negative numbers without typing a sign.
    const auto addLine = [&](int quantity) {
        bool saved = false;
        run<UpdateStavkeF>(u"UpdateStavkeF"_s, RequestCode::Insert, [&](UpdateStavkeF &f) {
            f.field(StavkeF::Field::ARTIKAL)->typeText(u"A1"_s);
            EXPECT_TRUE(f.field(StavkeF::Field::ARTIKAL)->accept());
            f.field(StavkeF::Field::KOLICINA)->setEditValue(quantity);
            saved = f.pressOk();
        });
        return saved;
    };
    ASSERT_TRUE(addLine(0)) << messageTexts().join(u'|').toStdString();
    ASSERT_TRUE(addLine(-2)) << messageTexts().join(u'|').toStdString();
    // Neither quantity may bring up a question or a warning; the lines are accepted silently.
    EXPECT_EQ(messageTexts(), QStringList());
    // Quantity -2 at 120 gives -240 gross, -200 net and -40 VAT. The descending order puts the
    // line of quantity 0 first.
    EXPECT_EQ(rows(u"SELECT KOLICINA, IZNOS, IZNOSPDV, IZNOSSAPDV FROM {StavkeF} ORDER BY KOLICINA DESC"_s),
              (QStringList{u"0|0|0|0"_s, u"-2|-200|-40|-240"_s}));
    // The invoice's totals are 0 + (-240) and 0 + (-40), so a credit line can take the whole
    // invoice below zero.
    EXPECT_EQ(rows(u"SELECT IZNOS, IZNOSPDV FROM {Fakture} WHERE BROJ = 1"_s), QStringList{u"-240|-40"_s});
}

TEST_P(InvoiceWindowsTest, PostingButtonTogglesTheOwnersInvoice)
{
    ASSERT_TRUE(addInvoice(0));
    // The invoice has no lines, so its total is written straight into the row. The posting takes
    // the debit from this stored IZNOS, and the shared case expects it as order, debit and record
    // number.
    exec(u"UPDATE {Fakture} SET IZNOS = 240 WHERE BROJ = 1"_s);
    postingButtonTogglesTheOwnersInvoice(u"FAK0000001|240|FFF-FAK0000001"_s);
}

// An owner's invoices, opened from the owners' register, name him above them.
TEST_P(InvoiceWindowsTest, TheOwnersInvoicesNameTheirOwner)
{
    ASSERT_TRUE(addInvoice(0));
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    QString caption;
    // Starts at -1, so a list that never opened is told apart from one that opened empty.
    int rowsShown = -1;
    run<ui::ListWindow>(u"BrowseFakture"_s, RequestCode::None, [&](ui::ListWindow &w) {
        // The label is found by its object name; if the list has none, the caption stays empty and
        // the comparison below fails without a null pointer being used.
        if (auto *label = w.window()->findChild<QLabel *>(u"owner"_s))
            caption = label->text();
        rowsShown = w.list()->rowCount();
    });
    EXPECT_EQ(caption, u"Petrović Petar"_s);
    EXPECT_EQ(rowsShown, 1);
}

// Typing in an owner's invoices finds the invoice by its number: the list
// holds one owner's rows, so his code would find nothing.
TEST_P(InvoiceWindowsTest, TypingInTheOwnersInvoicesFindsTheNumber)
{
    exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME) VALUES ('0002', 'Jovanović Jovan')"_s);
    // Owner 0001 gets invoices 3, 7 and 9, and 8 goes to another owner. Sorted by number, 7 stands
    // at index 1, neither first nor last, so the cursor cannot be there by having stayed at the
    // top or fallen to the end.
    for (const char *row : {"3, '0001'", "7, '0001'", "9, '0001'", "8, '0002'"})
        exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, DATUM, VALUTA, OPIS, IZNOS, IZNOSPDV, PROKNJIZENO) VALUES (%1, 0, 0, '', 0, 0, 0)"_s
                 .arg(QString::fromLatin1(row)));
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    bool opened = false;
    run<ui::ListWindow>(u"BrowseFakture"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        ASSERT_EQ(w.list()->rowCount(), 3);
        auto *table = w.widget()->findChild<QTableView *>();
        ASSERT_TRUE(table);
        // The key goes to the table itself, as when a user types with the cursor in the list and
        // no search field is open.
        QTest::keyClicks(table, u"7"_s);
        EXPECT_EQ(w.list()->currentIndex(), 1);
        EXPECT_EQ(w.list()->row(1)->texts.value(0).trimmed(), u"0000007"_s);
        // Typing moves the cursor and filters nothing: the three rows are still listed.
        EXPECT_EQ(w.list()->rowCount(), 3);
    });
    EXPECT_TRUE(opened);
}

// A posting the database refuses leaves the invoice unposted and its card
// as it was, and is told with what to do before the engine's words.
TEST_P(InvoiceWindowsTest, APostingThatIsRefusedSaysWhatToDo)
{
    ASSERT_TRUE(addInvoice(0));
    exec(u"UPDATE {Fakture} SET IZNOS = 240 WHERE BROJ = 1"_s);
    // The refusal comes after the setup and covers inserts into FPromene alone, so the flag in
    // Fakture could still be written. That it stays 0 below shows that the two writes stand or
    // fall together.
    refuseStatements(u"FPromene"_s, u"INSERT"_s);
    const qsizetype before = messageTexts().size();
    run<ui::ListWindow>(u"BrowseFakture"_s, RequestCode::None, [](ui::ListWindow &w) { w.button(u"posting"_s)->click(); });
    // Exactly one message: the refusal is not told a second time by another layer.
    ASSERT_EQ(messageTexts().size(), before + 1);
    EXPECT_TRUE(messageTexts().last().startsWith(u"Knjiženje fakture 0000001 nije uspelo: faktura i kartica vlasnika su ostale "
                                                 u"kakve su bile.\nProverite vezu sa bazom i pritisnite KNJIŽENJE ponovo.\n"_s))
        << messageTexts().last().toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {FPromene}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT PROKNJIZENO FROM {Fakture}"_s), QStringList{u"0"_s});
}

TEST(InvoiceBuyerLines, TaxAndHoldingNumbers)
{
    // The tax line prefers the tax number and falls back to JMBG, printing the bare label when
    // both are empty. The holding line goes by the length of the JMBG: in these rows 13 digits or
    // none lead to the BPG, while 8 digits are printed as MATIČNI BROJ even though a BPG is given.
    const struct { const char *pib, *jmbg, *bpg, *tax, *holding; } cases[] = {
        {"101234567", "0101990710011", "712345", "PIB:101234567", "BPG:712345"},   // a person with a tax number
        {"", "12345678", "712345", "JMBG:12345678", "MATIČNI BROJ:12345678"},      // a firm's registration number
        {"", "", "712345", "JMBG:", "BPG:712345"},
    };
    for (const auto &c : cases) {
        // The texts are UTF-8 because of the Č in MATIČNI; read as Latin-1, that letter would turn
        // into two wrong characters and the comparison would fail.
        EXPECT_EQ(buyerTaxLine(QString::fromUtf8(c.pib), QString::fromUtf8(c.jmbg)), QString::fromUtf8(c.tax));
        EXPECT_EQ(buyerHoldingLine(QString::fromUtf8(c.jmbg), QString::fromUtf8(c.bpg)), QString::fromUtf8(c.holding));
    }
}

TEST_P(InvoiceWindowsTest, InvoicePrintTitleByDateAndTheVatOfEachRate)
{
    // The organisation's name comes from the settings and is expected back in the sentence about
    // the VAT system further down.
    state->setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača"_s);
    exec(u"INSERT INTO {Usluge} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('B2', 'Savet', 'kom', 55, 10)"_s);
    // The last day of the old title and the first day of the new one, so a comparison that is off
    // by a day fails one of the two rows.
    const struct { qint32 day; bool newTitle; const char *expected; } dates[] = {
        {core::dayNumber(2022, 4, 30), false, "/invoice_before_may_2022.txt"},
        {core::dayNumber(2022, 5, 1), true, "/invoice_from_may_2022.txt"}};
    int number = 0;
    for (const auto &d : dates) {
        ++number;
        // The invoice's own totals are stored as 0 on purpose. The printed 295.00 can then come
        // from nowhere but the lines: 240 for two pieces of A1 and 55 for one of B2.
        exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
             u"VALUES (:b, '0001', '', :d, :d, 0, 0, 0)"_s, {{u"b"_s, number}, {u"d"_s, d.day}});
        exec(u"INSERT INTO {StavkeF} (BROJ, SH_VLASNIKA, DATUM, OPIS, ARTIKAL, KOLICINA, CENA, CENAPDV, IZNOSPDV, IZNOS, "
             u"IZNOSSAPDV, STOPA, RECNO) VALUES (:b, '0001', :d, '', 'A1', 2, 100, 120, 40, 200, 240, 20, 'a')"_s,
             {{u"b"_s, number}, {u"d"_s, d.day}});
        exec(u"INSERT INTO {StavkeF} (BROJ, SH_VLASNIKA, DATUM, OPIS, ARTIKAL, KOLICINA, CENA, CENAPDV, IZNOSPDV, IZNOS, "
             u"IZNOSSAPDV, STOPA, RECNO) VALUES (:b, '0001', :d, '', 'B2', 1, 50, 55, 5, 50, 55, 10, 'b')"_s,
             {{u"b"_s, number}, {u"d"_s, d.day}});
        windows->record<Fakture>().BROJ = number;
        windows->record<Fakture>().DATUM = d.day;
        report::TextRenderer text;
        ASSERT_TRUE(printInvoice(*windows, number, text));
        const QString page = text.text();
        EXPECT_EQ(page.contains(u"PRILOG UZ FAKTURU"_s), d.newTitle) << page.toStdString();
        EXPECT_EQ(page.contains(u"OVO NIJE FISKALNI RAČUN"_s), d.newTitle);
        EXPECT_TRUE(page.contains(u"Savez odgajivača NIJE U SISTEMU PDVa!"_s));
        EXPECT_TRUE(page.contains(u"Petrović Petar"_s));
        // Each rate's base and VAT, summed from its lines, beside its own label.
        const QStringList lines = page.split(u'\n');
        // Gives the first line of the page that holds the label, with its runs of spaces collapsed
        // so the column widths do not matter. If no line holds it the result is empty and the
        // endsWith checks fail.
        const auto lineWith = [&](const QString &label) {
            for (const QString &l : lines)
                if (l.contains(label))
                    return l.simplified();
            return QString();
        };
        // The end of the line is compared, because other text of the page may stand to the left on
        // the same line. Base and VAT must follow their own label: 200.00 and 40.00 for 20 %,
        // 50.00 and 5.00 for 10 %.
        EXPECT_TRUE(lineWith(u"PDV 20%"_s).endsWith(u"PDV 20% | 200.00 | 40.00"_s)) << lineWith(u"PDV 20%"_s).toStdString();
        EXPECT_TRUE(lineWith(u"PDV 10%"_s).endsWith(u"PDV 10% | 50.00 | 5.00"_s)) << lineWith(u"PDV 10%"_s).toStdString();
        EXPECT_TRUE(lineWith(u"UKUPNO ZA NAPLATU"_s).endsWith(u"295.00"_s)) << lineWith(u"UKUPNO ZA NAPLATU"_s).toStdString();
        // The whole page is compared last; the checks before it name the part that went wrong,
        // which a difference in the whole text would not.
        report::testing::expectMatchesGolden(page, QStringLiteral(HERDBOOK_TEST_DATA) + QString::fromLatin1(d.expected));
    }
    // An invoice without lines prints nothing.
    report::TextRenderer none;
    (void)printInvoice(*windows, 99, none);
    EXPECT_FALSE(none.text().contains(u"UKUPNO ZA NAPLATU"_s));
    // Asked for from the invoices, it says so instead of a blank page.
    windows->record<Fakture>().BROJ = 99;
    // The print is now called through the registry by name, as the list's button does, with the
    // list named as the caller. Invoice 99 does not exist, hence has no lines, and the answer is
    // Cancelled with a single message.
    ui::ProcedureCall caller;
    caller.name = u"BrowseFakture"_s;
    caller.session = windows;
    const qsizetype before = messages->messages().size();
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"IspisFakture"_s, RequestCode::None, caller, nullptr),
              ui::ResponseCode::Cancelled);
    ASSERT_EQ(messages->messages().size(), before + 1);
    EXPECT_EQ(messages->messages().last().text, u"Faktura broj 99 nema nijednu stavku: nema šta da se štampa."_s);
}

// A service's name of its whole 30 characters and an organisation's name
// longer than its settings' lines are printed whole, on the close page and on
// the full one, one invoice and a range: nothing runs into another text (the
// name of the service into the quantity) and the name stands whole in the
// head and before " NIJE U SISTEMU PDVa!".
TEST_P(InvoiceWindowsTest, LongNamesArePrintedWholeAndRunIntoNothing)
{
    const QString service = u"VEŠTAČKO OSEMENJAVANJE KRAVA I"_s;   // 30 characters
    // The test stands on these lengths. If someone shortens the service's name here, the assertion
    // stops the test instead of letting it pass on an easier case; the organisation's name is
    // guarded the same way below.
    ASSERT_EQ(service.size(), 30);
    exec(u"INSERT INTO {Usluge} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('B2', :n, 'kom', 1200, 20)"_s, {{u"n"_s, service}});
    exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
         u"VALUES (1, '0001', '', 45000, 45000, 0, 0, 0)"_s);
    // The amounts are as wide as the name is long: 12345.5 x 1000 = 12,345,500 net, 2,469,100 VAT
    // and 14,814,600 gross. The second line has ordinary amounts, so both kinds share the columns
    // of one page.
    exec(u"INSERT INTO {StavkeF} (BROJ, SH_VLASNIKA, DATUM, OPIS, ARTIKAL, KOLICINA, CENA, CENAPDV, IZNOSPDV, IZNOS, "
         u"IZNOSSAPDV, STOPA, RECNO) VALUES (1, '0001', 45000, '', 'B2', 12345.5, 1000, 1200, 2469100, 12345500, 14814600, 20, 'a'),"
         u" (1, '0001', 45000, '', 'A1', 2, 100, 120, 40, 200, 240, 20, 'b')"_s);
    // The name and the VAT status are changed in this copy alone and handed to the print directly;
    // the stored settings are not touched.
    common::FinanceOrganisation organisation = financeOrganisation();
    organisation.name = u"Udruženje odgajivača goveda Šumadijskog okruga"_s;   // 46 characters
    organisation.inVatSystem = false;
    ASSERT_GT(organisation.name.size(), 45);
    using Layout = common::FinanceProfile::InvoiceLayout;
    // One row per way of laying out the page. A golden text is given for the plain close page; the
    // other rows are judged by the positions and texts of the items and carry nullptr.
    const struct { const char *what; Layout layout; bool logoBeside; bool range; const char *golden; } cases[] = {
        {"close page", Layout::Compact, false, false, "/invoice_long_names.txt"},
        {"close page, logo beside the seller", Layout::Compact, true, false, nullptr},
        {"close page, range", Layout::Compact, false, true, nullptr},
        {"full page", Layout::FullPage, false, false, nullptr},
        {"full page, range", Layout::FullPage, false, true, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        common::FinanceProfile profile = financeProfile();
        profile.invoiceLayout = c.layout;
        profile.invoiceLogoBesideSeller = c.logoBeside;
        // Builds a new print at each call, since the first case is run twice, once into collected
        // pages and once into text. The range form asks for invoices 1 to 1 of day 45000 to 45000,
        // which is the same single invoice reached by the other constructor.
        const auto print = [&] {
            return c.range ? std::make_unique<common::InvoicePrint>(*session, profile, organisation, 1, 1, 45000, 45000)
                           : std::make_unique<common::InvoicePrint>(*session, profile, organisation, 1);
        };
        // The collector keeps every item with its place on the page, which lets the layout be
        // checked by geometry; plain text would not show one name overprinting another.
        report::PageCollector pages;
        ASSERT_EQ(print()->print().runTo(pages), report::ReportOutcome::Completed);
        ASSERT_EQ(pages.pages.size(), 1);
        EXPECT_EQ(report::layoutFaults(pages.pages[0]), QStringList());
        QStringList texts;
        for (const report::PlacedItem &item : pages.pages[0].items)
            if (item.kind == report::PlacedItem::Kind::Text)
                texts << item.text.trimmed();
        // The list holds whole items, so this looks for an item equal to the full name. A name cut
        // short or split over two items would not be found.
        EXPECT_TRUE(texts.contains(organisation.name)) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(organisation.name + u" NIJE U SISTEMU PDVa!"_s)) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.contains(service)) << texts.join(u'|').toStdString();
        if (c.golden) {
            report::TextRenderer text;
            ASSERT_EQ(print()->print().runTo(text), report::ReportOutcome::Completed);
            report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA) + QString::fromLatin1(c.golden));
        }
    }
}

// The titles over an invoice's lines, on the close page, the full one and
// the ruled one: each within the box over its column, none running into the
// next (bold "Cena" into "PDV %") or onto the box's edge ("Ukupno").
TEST_P(InvoiceWindowsTest, ColumnTitlesStandApartWithinTheirBox)
{
    exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
         u"VALUES (1, '0001', '', 45000, 45000, 0, 0, 0)"_s);
    exec(u"INSERT INTO {StavkeF} (BROJ, SH_VLASNIKA, DATUM, OPIS, ARTIKAL, KOLICINA, CENA, CENAPDV, IZNOSPDV, IZNOS, "
         u"IZNOSSAPDV, STOPA, RECNO) VALUES (1, '0001', 45000, '', 'A1', 2, 100, 120, 40, 200, 240, 20, 'a')"_s);
    // Listed from left to right, because the titles found on the page are sorted by their position
    // and compared with this list as it stands.
    const QStringList titles = {u"Šifra"_s, u"Opis"_s, u"Količina"_s, u"Cena"_s, u"PDV %"_s, u"Cena sa PDVom"_s,
                                u"Iznos"_s, u"PDV"_s, u"Ukupno"_s};
    using Layout = common::FinanceProfile::InvoiceLayout;
    // Without rules the titles need room of their own; with them, a rule stands between each two.
    const struct { const char *what; Layout layout; bool ruled; double gap; } cases[] = {
        {"close page", Layout::Compact, false, 2}, {"full page", Layout::FullPage, false, 2},
        {"ruled", Layout::FullPage, true, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        common::FinanceProfile profile = financeProfile();
        profile.invoiceLayout = c.layout;
        profile.ruledInvoiceLines = c.ruled;
        common::InvoicePrint print(*session, profile, financeOrganisation(), 1);
        report::PageCollector pages;
        ASSERT_EQ(print.print().runTo(pages), report::ReportOutcome::Completed);
        ASSERT_EQ(pages.pages.size(), 1);
        const report::Page &page = pages.pages[0];
        EXPECT_EQ(report::layoutFaults(page), QStringList());
        // The box the titles stand in: the first one holding "Šifra".
        std::optional<QRectF> box;
        // First pass: the ink of every text that equals one of the titles, wherever it stands.
        // Words such as "PDV" may occur in other places of the page, so these are candidates, used
        // to find the box of the titles.
        QList<QRectF> inks;
        for (const report::PlacedItem &item : page.items)
            if (item.kind == report::PlacedItem::Kind::Text && titles.contains(item.text.trimmed()))
                inks << report::inkOf(item);
        for (const report::PlacedItem &item : page.items)
            if (item.kind == report::PlacedItem::Kind::Box && !inks.isEmpty() && item.rect.contains(inks.first().center()))
                box = item.rect;
        ASSERT_TRUE(box.has_value());
        // Second pass: just the titles whose ink has its centre inside that box are kept, with
        // their text, so the same word elsewhere on the page takes no part in the measuring.
        QList<std::pair<QRectF, QString>> row;
        for (const report::PlacedItem &item : page.items)
            if (item.kind == report::PlacedItem::Kind::Text && titles.contains(item.text.trimmed())
                && box->contains(report::inkOf(item).center()))
                row.append({report::inkOf(item), item.text.trimmed()});
        // Items come in the order they were placed, which need not run from left to right; the
        // distances below make sense between neighbours only after sorting by the left edge.
        std::sort(row.begin(), row.end(), [](const auto &a, const auto &b) { return a.first.left() < b.first.left(); });
        QStringList order;
        for (const auto &[ink, text] : row)
            order << text;
        // Exactly the nine titles, each once and in order. A missing or doubled title stops the
        // test here, before first and last are used.
        ASSERT_EQ(order, titles);
        // The outer titles need room of their own to the box's edges, which the distances between
        // neighbours do not cover.
        EXPECT_GE(row.first().first.left() - box->left(), 0.75) << "Šifra";
        EXPECT_GE(box->right() - row.last().first.right(), 0.75) << "Ukupno";
        // From the right edge of one title to the left edge of the next; overlapping titles give a
        // negative distance and fail for either gap. The loop starts at 1 because the first title
        // has no neighbour to its left.
        for (qsizetype i = 1; i < row.size(); ++i)
            EXPECT_GE(row[i].first.left() - row[i - 1].first.right(), c.gap)
                << row[i - 1].second.toStdString() << " / " << row[i].second.toStdString();
    }
}

TEST_P(InvoiceWindowsTest, BatchPrintTakesTheRangeAndThePeriodAPageEach)
{
    exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME) VALUES ('0002', 'Jovanović Jovan')"_s);
    // Each bound is crossed by an invoice of its own: 7 is within the numbers but dated after the
    // period, 8 is within the period but beyond the numbers. A print that looked at just one of
    // the two conditions would take one of them in.
    const struct { int number; const char *owner; qint32 day; } invoices[] = {
        {5, "0001", 45000}, {6, "0002", 45001}, {7, "0001", 46000}, {8, "0002", 45000}};
    for (const auto &i : invoices) {
        // The stored total is ten times the number, 50 for invoice 5, and deliberately disagrees
        // with its lines, which come to 600. The printed 600.00 therefore shows that the total is
        // summed from the lines.
        exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
             u"VALUES (:b, :v, 'opis', :d, 0, :i, 0, 0)"_s,
             {{u"b"_s, i.number}, {u"v"_s, QString::fromLatin1(i.owner)}, {u"d"_s, i.day}, {u"i"_s, i.number * 10}});
        // The quantity is the invoice's number, so each invoice has a gross of its own, 600, 720,
        // 840 or 960, and a single amount on the page tells which invoice was printed.
        exec(u"INSERT INTO {StavkeF} (BROJ, SH_VLASNIKA, DATUM, OPIS, ARTIKAL, KOLICINA, CENA, CENAPDV, IZNOSPDV, IZNOS, "
             u"IZNOSSAPDV, STOPA, RECNO) VALUES (:b, :v, :d, '', 'A1', :q, 100, 120, :pdv, :n, :g, 20, 'a')"_s,
             {{u"b"_s, i.number}, {u"v"_s, QString::fromLatin1(i.owner)}, {u"d"_s, i.day}, {u"q"_s, i.number},
              {u"pdv"_s, 20 * i.number}, {u"n"_s, 100 * i.number}, {u"g"_s, 120 * i.number}});
    }
    report::TextRenderer text;
    ASSERT_TRUE(printInvoices(*windows, {5, 7}, 44990, 45010, text));
    const QString pages = text.text();
    // Counts the word that heads an invoice, so a page printed for 7 or 8, or 5 printed twice,
    // would raise it above 2.
    EXPECT_EQ(pages.count(u"FAKTURA:"_s), 2) << pages.toStdString();   // invoices 5 and 6, a page each
    EXPECT_TRUE(pages.contains(u"600.00"_s));    // 5 x 120
    EXPECT_TRUE(pages.contains(u"720.00"_s));    // 6 x 120, its own totals
    EXPECT_FALSE(pages.contains(u"840.00"_s));   // 7 lies outside the period
    EXPECT_FALSE(pages.contains(u"960.00"_s));   // 8 outside the range
    EXPECT_FALSE(pages.contains(u"PRILOG UZ FAKTURU"_s));
    report::testing::expectMatchesGolden(pages, QStringLiteral(HERDBOOK_TEST_DATA "/invoice_batch.txt"));

    // The lists of invoices of a period: one owner's, and everyone's under a query.
    report::TextRenderer owner;
    // This period reaches to 46010 and so takes in invoice 7 of day 46000; invoice 6 is within it
    // too and is left out for its owner alone.
    ASSERT_TRUE(printInvoiceList(*windows, u"0001"_s, 44990, 46010, QString(), owner));
    EXPECT_TRUE(owner.text().contains(u"0000005"_s));
    EXPECT_TRUE(owner.text().contains(u"0000007"_s));
    EXPECT_FALSE(owner.text().contains(u"0000006"_s));
    report::testing::expectMatchesGolden(owner.text(), QStringLiteral(HERDBOOK_TEST_DATA "/invoice_list_owner.txt"));
    report::TextRenderer all;
    // An empty owner means everyone's invoices. The query then narrows them to owner 0002, whose
    // invoices 6 and 8 both lie in the period, while 5 lies in it as well and is dropped by the
    // query.
    ASSERT_TRUE(printInvoiceList(*windows, QString(), 44990, 45010, u"UPPER(FAK:Sh_Vlasnika) = '0002'"_s, all));
    EXPECT_TRUE(all.text().contains(u"0000006"_s)) << all.text().toStdString();
    EXPECT_TRUE(all.text().contains(u"0000008"_s));
    EXPECT_FALSE(all.text().contains(u"0000005"_s));
    EXPECT_TRUE(all.text().contains(u"Jovanović Jovan"_s));
    report::testing::expectMatchesGolden(all.text(), QStringLiteral(HERDBOOK_TEST_DATA "/invoice_list_query.txt"));
}

// The lists of a period's invoices stand their amounts right-aligned in their
// columns, the totals under them ending where the amounts end, whatever the
// amounts' lengths: a clerk adds them up down the column.
TEST_P(InvoiceWindowsTest, TheInvoiceListsAlignTheirAmountsAndTotalsAtTheRight)
{
    // Amounts of very different length, so that columns set by their left edge would end far
    // apart.
    const struct { int number; const char *amount, *vat; } invoices[] = {
        {1, "55.50", "9.25"}, {2, "1200", "200"}, {3, "123456.78", "20576.13"}};
    for (const auto &i : invoices)
        exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
             u"VALUES (:b, '0001', 'opis', 45000, 0, :i, :p, 0)"_s,
             {{u"b"_s, i.number}, {u"i"_s, QString::fromLatin1(i.amount)}, {u"p"_s, QString::fromLatin1(i.vat)}});
    // The three amounts as printed, then their total: 55.50 + 1,200.00 + 123,456.78 = 124,712.28,
    // and for the VAT 9.25 + 200.00 + 20,576.13 = 20,785.38. The total belongs in the same list
    // because it has to end where the amounts above it end.
    const QStringList amounts{u"55.50"_s, u"1,200.00"_s, u"123,456.78"_s, u"124,712.28"_s};
    const QStringList vats{u"9.25"_s, u"200.00"_s, u"20,576.13"_s, u"20,785.38"_s};
    // The empty owner asks for the list of everyone's invoices and the code for the list of one
    // owner; both have to keep the alignment.
    for (const QString &owner : {QString(), u"0001"_s}) {
        report::PageCollector pages;
        ASSERT_TRUE(printInvoiceList(*windows, owner, 44990, 45010, QString(), pages));
        ASSERT_EQ(pages.pages.size(), 1);
        // Gives the right edge of the printed ink of each text in the column. The ink is measured
        // and not the item's rectangle, which could line up while the digits in it do not.
        const auto rightEdges = [&](const QStringList &column) {
            QList<double> edges;
            for (const report::PlacedItem &item : pages.pages[0].items)
                if (item.kind == report::PlacedItem::Kind::Text && column.contains(item.text.trimmed()))
                    edges << report::inkOf(item).right();
            return edges;
        };
        for (const QStringList &column : {amounts, vats}) {
            const QList<double> edges = rightEdges(column);
            // Four edges are required, one for each amount and one for the total. Without this an
            // amount missing from the page would go unnoticed, and an empty list would pass the
            // loop below.
            ASSERT_EQ(edges.size(), column.size()) << column.join(u' ').toStdString();
            for (const double edge : edges)
                EXPECT_NEAR(edge, edges.first(), 0.2) << column.join(u' ').toStdString() << " (owner " << owner.toStdString() << ")";
        }
        EXPECT_EQ(report::layoutFaults(pages.pages[0]).join(u'\n').toStdString(), std::string());
    }
}

TEST_P(InvoiceWindowsTest, LedgerCardCountsThePeriodBoundsIncluded)
{
    const qint32 from = 45000, to = 45030;
    // One line on the day before the period, one on each of its two bounds and one on the day
    // after. Inside are 100 + 5 = 105 debit and 30 credit, a balance of 75; the 500 and the 1000
    // would stand out at once if a bound were off by a day.
    const struct { const char *recno; qint32 day; double debit, credit; } lines[] = {
        {"1", from - 1, 500, 0}, {"2", from, 100, 0}, {"3", to, 5, 30}, {"4", to + 1, 1000, 0}};
    for (const auto &l : lines)
        exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
             u"VALUES ('B1', :d, 'uplata', '0001', :du, :po, 0, :r)"_s,
             {{u"d"_s, l.day}, {u"du"_s, l.debit}, {u"po"_s, l.credit}, {u"r"_s, QString::fromLatin1(l.recno)}});
    report::TextRenderer text;
    ASSERT_TRUE(printLedgerCard(*windows, u"0001"_s, from, to, text));
    const QString card = text.text();
    // The order of the amounts is balance, debit, credit.
    EXPECT_TRUE(card.contains(u"| SALDO: | 75.00 | 105.00 | 30.00\n"_s)) << card.toStdString();
    EXPECT_FALSE(card.contains(u"1000.00"_s));
    EXPECT_FALSE(card.contains(u"500.00"_s));
    report::testing::expectMatchesGolden(card, QStringLiteral(HERDBOOK_TEST_DATA "/ledger_card.txt"));
}

TEST_P(InvoiceWindowsTest, ADueDateBeforeTheDateIsRefused)
{
    aDueDateBeforeTheDateIsRefused();
}

TEST_P(InvoiceWindowsTest, OkKeepsWhatWasTypedOnTheInvoice)
{
    okKeepsWhatWasTypedOnTheInvoice();
}

TEST_P(InvoiceWindowsTest, ALineIsPricedOnlyWhenItsServiceIsLeftOrPicked)
{
    aLineIsPricedOnlyWhenItsServiceIsLeftOrPicked();
}

TEST_P(InvoiceWindowsTest, ACardLineOfAnUnknownOwnerIsRefusedNamingTheCode)
{
    aCardLineOfAnUnknownOwnerIsRefusedNamingTheCode();
}

TEST_P(InvoiceWindowsTest, ACardLineFindsItsOwnerWhateverTheCaseOfTheCode)
{
    aCardLineFindsItsOwnerWhateverTheCaseOfTheCode();
}

TEST_P(InvoiceWindowsTest, LinesTypedOnACardMakeTheirOrderOnce)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    for (int i = 0; i < 2; ++i) {
        // The clock is moved on by a minute for the second line, so the two lines are saved at
        // different times.
        clock->setNow(QDateTime(QDate(2024, 6, 1), QTime(10, i)));
        bool saved = false;
        run<UpdateFKartica>(u"UpdateFKartica"_s, RequestCode::Insert, [&](UpdateFKartica &f) {
            f.field(FPromene::Field::DATUM)->setEditValue(45000 + i);
            f.field(FPromene::Field::POTRAZUJE)->setEditValue(10.005);
            saved = f.pressOk();
        });
        ASSERT_TRUE(saved) << messageTexts().join(u'|').toStdString();
    }
    // Two lines, yet one row in FNalog: the first line makes the order "ZZ" and the second finds
    // it. The order's date is the fixed 1 January 2009, not the 45000 or 45001 of the lines.
    EXPECT_EQ(rows(u"SELECT NALOG, DATUM, OPIS FROM {FNalog}"_s),
              QStringList{u"ZZ|%1|Direktno knjizenje"_s.arg(core::dayNumber(2009, 1, 1))});
    // The typed 10.005 is stored in cents, rounded half away from zero to 10.01, as the invoice
    // amounts are.
    EXPECT_EQ(rows(u"SELECT NALOG, SH_VLASNIKA, POTRAZUJE FROM {FPromene} ORDER BY DATUM"_s),
              (QStringList{u"ZZ|0001|10.01"_s, u"ZZ|0001|10.01"_s}));
}

// The card opened for an owner shows his code and name and the period above
// its lines, and keeps both while it is open: a period chosen meanwhile in
// another window, or a line typed for another owner (which reads that owner
// into the session), changes neither the next line's owner nor what ISPIS prints.
TEST_P(InvoiceWindowsTest, TheCardKeepsItsOwnerAndPeriodForItsLinesAndItsPrint)
{
    exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME) VALUES ('0002', 'Jovanović Jovan')"_s);
    // The period has to be set before the card is opened, because the card takes it over at
    // opening.
    setPeriod(45000, 45030);
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    std::optional<common::LedgerCardRequest> printed;
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    program.remove(u"IspisFKarice"_s);
    program.add(u"IspisFKarice"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &call) {
        printed = common::ledgerCardPrinted(call, call.session->record<VLASNICI>().SH_VLASNIKA);
        return ui::ResponseCode::Completed;
    });
    const core::Picture &day = core::Picture::cached(u"@d5"_s);
    QString caption, primed;
    run<ui::ListWindow>(u"BrowseFKartica"_s, RequestCode::None, [&](ui::ListWindow &card) {
        if (auto *label = card.window()->findChild<QLabel *>(u"owner"_s))
            caption = label->text();
        // Plays another window choosing a period while the card is open. None of these days may
        // reach the card's print.
        setPeriod(45100, 45200);
        // Opens the line form from the card, types an owner if one is given, and saves. The code
        // the form starts with is noted before anything is typed; each call overwrites it, so
        // after the run it holds what the second form showed.
        const auto typeLine = [&](const QString &owner, double debit) {
            uitest::callAndAct<UpdateFKartica>(u"UpdateFKartica"_s, [&](UpdateFKartica &f) {
                primed = f.field(FPromene::Field::SH_VLASNIKA)->displayText().trimmed();
                if (!owner.isEmpty()) {
                    f.field(FPromene::Field::SH_VLASNIKA)->typeText(owner);
                    EXPECT_TRUE(f.field(FPromene::Field::SH_VLASNIKA)->accept());
                }
                f.field(FPromene::Field::DATUM)->setEditValue(45010);
                f.field(FPromene::Field::DUGUJE)->setEditValue(debit);
                EXPECT_TRUE(f.pressOk()) << messageTexts().join(u'|').toStdString();
            }, [&] { return card.callUpdate(RequestCode::Insert); });
        };
        // The order of the two calls matters. The first reads owner 0002 into the session, and the
        // second types no owner, so its line goes to whomever the form proposes: 0001 if the card
        // keeps its owner, 0002 if the form went by the session.
        typeLine(u"0002"_s, 10);
        typeLine(QString(), 5);
        card.button(u"print"_s)->click();
    });
    EXPECT_TRUE(caption.startsWith(u"PERIOD: "_s + day.format(45000) + u" - "_s + day.format(45030) + u"     0001  Petrović Petar"_s))
        << caption.toStdString();
    EXPECT_EQ(primed, u"0001"_s);
    // The 5 typed without an owner stands under 0001 and the 10 under 0002.
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, DUGUJE FROM {FPromene} ORDER BY SH_VLASNIKA"_s), (QStringList{u"0001|5"_s, u"0002|10"_s}));
    ASSERT_TRUE(printed.has_value());
    EXPECT_EQ(printed->owner, u"0001"_s);
    // Still the period of the opening, 45000 to 45030, and not the 45100 to 45200 chosen later.
    EXPECT_EQ(printed->from, 45000);
    EXPECT_EQ(printed->to, 45030);
}

// A typed line whose order "ZZ" the database refuses is not written either;
// the user is told what to do, the form keeps what was typed and saves it on
// the next OK once the database takes it.
TEST_P(InvoiceWindowsTest, ACardLineWhoseOrderIsRefusedStaysInTheForm)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    refuseStatements(u"FNalog"_s, u"INSERT"_s);
    // Both start as the opposite of what is expected, so a form that never opens fails both
    // checks.
    bool first = true, second = false;
    run<UpdateFKartica>(u"UpdateFKartica"_s, RequestCode::Insert, [&](UpdateFKartica &f) {
        f.field(FPromene::Field::DATUM)->setEditValue(45000);
        f.field(FPromene::Field::DUGUJE)->setEditValue(25);
        first = f.pressOk();
        // Checked while the form is still open, between the two attempts. After the second OK a
        // line would be there in any case, and one written too early could no longer be told
        // apart.
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {FPromene}"_s), QStringList{u"0"_s});
        // The refusal is lifted with the form still open and nothing typed again, so the second OK
        // can save just what the form has kept.
        allowStatements(u"FNalog"_s);
        second = f.pressOk();
    });
    EXPECT_FALSE(first);
    ASSERT_FALSE(messageTexts().isEmpty());
    const QString said = QString::fromUtf8(common::kCardLineNotSaved) + u'\n';
    EXPECT_TRUE(messageTexts().first().startsWith(said)) << messageTexts().join(u'|').toStdString();
    // The engine's words and its code on the line after.
    const QString engine = messageTexts().first().mid(said.size());
    EXPECT_TRUE(engine.contains(u"refused"_s) && engine.contains(u" # "_s)) << engine.toStdString();
    EXPECT_TRUE(second) << messageTexts().join(u'|').toStdString();
    // The day set keeps its century, though the form shows it on two digits.
    EXPECT_EQ(rows(u"SELECT NALOG, SH_VLASNIKA, DATUM, DUGUJE FROM {FPromene}"_s), QStringList{u"ZZ|0001|45000|25"_s});
    // One order after two attempts: the refused one left nothing in FNalog.
    EXPECT_EQ(rows(u"SELECT NALOG FROM {FNalog}"_s), QStringList{u"ZZ"_s});
}

// Closing the lines writes their totals into the invoice; a write the
// database refuses is told with what to do, and the invoice keeps its totals.
TEST_P(InvoiceWindowsTest, LinesThatCannotWriteTheirTotalsSaySoOnClosing)
{
    ASSERT_TRUE(addInvoice(0));
    // The totals 77 and 7 agree with no line, so both outcomes can be read from the row: 77|7
    // means nothing was written, 240|40 means the line's totals were. The update has to come
    // before the refusal below, which would stop it too.
    exec(u"UPDATE {Fakture} SET IZNOS = 77, IZNOSPDV = 7 WHERE BROJ = 1"_s);
    exec(u"INSERT INTO {StavkeF} (BROJ, SH_VLASNIKA, DATUM, OPIS, ARTIKAL, KOLICINA, CENA, CENAPDV, IZNOSPDV, IZNOS, "
         u"IZNOSSAPDV, STOPA, RECNO) VALUES (1, '0001', 45000, '', 'A1', 2, 100, 120, 40, 200, 240, 20, 'a')"_s);
    windows->record<Fakture>().BROJ = 1;
    windows->record<Fakture>().SH_VLASNIKA = u"0001"_s;
    refuseStatements(u"Fakture"_s, u"UPDATE"_s);
    const qsizetype before = messageTexts().size();
    // The lambda does nothing; opening and closing the lines is enough to set off the writing of
    // the totals.
    run<ui::ListWindow>(u"BrowseStavkeFBySTA:Po_Broju"_s, RequestCode::None, [](ui::ListWindow &) {});
    ASSERT_EQ(messageTexts().size(), before + 1);
    EXPECT_TRUE(messageTexts().last().startsWith(common::invoiceTotalsNotStoredText(1) + u'\n')) << messageTexts().last().toStdString();
    EXPECT_TRUE(messageTexts().last().startsWith(u"Iznos fakture 0000001 nije upisan"_s));
    EXPECT_EQ(rows(u"SELECT IZNOS, IZNOSPDV FROM {Fakture}"_s), QStringList{u"77|7"_s});
    allowStatements(u"Fakture"_s);
    // The same closing again with the refusal lifted: no further message, and the line's 240 and
    // 40 take the place of the old totals.
    run<ui::ListWindow>(u"BrowseStavkeFBySTA:Po_Broju"_s, RequestCode::None, [](ui::ListWindow &) {});
    EXPECT_EQ(messageTexts().size(), before + 1);
    EXPECT_EQ(rows(u"SELECT IZNOS, IZNOSPDV FROM {Fakture}"_s), QStringList{u"240|40"_s});
}



// The buttons of both invoice lists stand in their order after the list's own,
// each list's pop-up menu offering its entries; an owner's invoice print is a
// button only.
TEST_P(InvoiceWindowsTest, TheInvoiceListsButtonsAndPopUpEntries)
{
    // Collects the captions of the buttons that show, without their "&" marks. findChildren gives
    // them in the order of the window's children, so comparing the lists checks the order of the
    // buttons as well as their presence.
    const auto shown = [](ui::ListWindow &w) {
        QStringList texts;
        for (QPushButton *b : w.widget()->findChildren<QPushButton *>())
            if (b->isVisibleTo(w.widget()))
                texts << b->text().remove(u'&');
        return texts;
    };
    // menuActions gives positions in the declaration's list of actions, in the order of the menu.
    // The text is copied into a new QString first, because remove changes the string it is called
    // on and the declaration must stay as it is.
    const auto menu = [](ui::ListWindow &w) {
        QStringList texts;
        for (const int i : w.menuActions())
            texts << QString(w.declaration().actions[i].text).remove(u'&');
        return texts;
    };
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    // The two lists differ in what they keep out of the menu: ISPIS FAKTURE of the owner's
    // invoices and UPIT of everyone's are buttons alone. View, Insert, Change, Delete, Close and
    // Help appear in neither menu.
    const struct
    {
        const char *list;
        QStringList buttons;
        QStringList menu;
    } cases[] = {
        {"BrowseFakture",
         {u"View"_s, u"Insert"_s, u"Change"_s, u"Delete"_s, u"ISPIS FAKTURE"_s, u"STAVKE FAKTURE"_s, u"SPISAK FAKTURA"_s,
          u"FAKTURA I UPLATNICA"_s, u"KNJIŽENJE"_s, u"Close"_s, u"Help"_s},
         {u"STAVKE FAKTURE"_s, u"SPISAK FAKTURA"_s, u"FAKTURA I UPLATNICA"_s, u"KNJIŽENJE"_s}},
        {"BrowseSveFakture",
         {u"View"_s, u"Insert"_s, u"Change"_s, u"Delete"_s, u"FAKTURA"_s, u"FAKTURA I UPLATNICA"_s, u"STAVKE FAKTURE"_s,
          u"ISPIS FAKTURA"_s, u"KNJIŽENJE"_s, u"SPISAK FAKTURA"_s, u"UPIT"_s, u"Close"_s, u"Help"_s},
         {u"FAKTURA"_s, u"FAKTURA I UPLATNICA"_s, u"STAVKE FAKTURE"_s, u"ISPIS FAKTURA"_s, u"KNJIŽENJE"_s, u"SPISAK FAKTURA"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        bool opened = false;
        run<ui::ListWindow>(QString::fromLatin1(c.list), RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            EXPECT_EQ(shown(w), c.buttons);
            EXPECT_EQ(menu(w), c.menu);
        });
        EXPECT_TRUE(opened);
    }
}

// "SPISAK USLUGA" with its form "Form Usluge": the tabs, columns and buttons,
// "ISPIS" telling that the catalogue has no print, and a service named by an
// invoice line neither deleted nor given another code; one on no line is.
TEST_P(InvoiceWindowsTest, TheServicesCatalogueAndTheServicesItsLinesName)
{
    // Two services for the two outcomes: A1 is named by the invoice line inserted below and B2 by
    // none.
    exec(u"INSERT INTO {Usluge} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('B2', 'Savet', 'h', 55, 10)"_s);
    exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, DATUM) VALUES (1, '0001', 45000)"_s);
    exec(u"INSERT INTO {StavkeF} (BROJ, SH_VLASNIKA, DATUM, ARTIKAL, KOLICINA, RECNO) VALUES (1, '0001', 45000, 'A1', 1, 'a')"_s);
    bool opened = false;
    run<ui::ListWindow>(u"BrowseUsluge"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        const ui::ListDeclaration &d = w.declaration();
        EXPECT_EQ(w.window()->windowTitle(), u"SPISAK USLUGA"_s);
        QStringList tabs, columns, buttons;
        for (const ui::ListSortOrder &o : d.orders)
            tabs << o.tab;
        // Header and picture are joined into one text, so a column that keeps its title but
        // changes its format fails the comparison too.
        for (const ui::ListColumn &c : d.columns)
            columns << c.header + u' ' + c.picture;
        for (QPushButton *b : w.widget()->findChildren<QPushButton *>())
            if (b->isVisibleTo(w.widget()))
                buttons << b->text().remove(u'&');
        EXPECT_EQ(tabs, (QStringList{u"&1) Sifra"_s, u"&2) Naziv"_s}));
        EXPECT_EQ(columns, (QStringList{u"Sifra @s5"_s, u"NAZIV @s30"_s, u"JM @s3"_s, u"CENA @n-12.2"_s,
                                        u"Stopa PDVa @n2"_s}));
        EXPECT_EQ(buttons, (QStringList{u"View"_s, u"Insert"_s, u"Change"_s, u"Delete"_s, u"ISPIS"_s, u"Close"_s,
                                        u"Help"_s}));
        EXPECT_EQ(w.list()->rowCount(), 2);
        // No procedure is registered under the name this button calls, so the click ends in the
        // registry's message checked below. The button stays in the list all the same.
        w.button(u"print"_s)->click();
        uitest::settle();
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(messageTexts(), QStringList{u"The Procedure IspisUsluga has not been defined."_s});

    // Deletes the way a user does, through the service's form opened with the Delete request and
    // confirmed with OK, so the check for lines that name the service runs. An SQL DELETE would
    // pass it by.
    const auto remove = [&](const char *code) {
        windows->record<Usluge>().ARTIKAL = QString::fromLatin1(code);
        run<ui::FormWindow>(u"UpdateUsluge"_s, RequestCode::Delete, [&](ui::FormWindow &f) { f.pressOk(); });
    };
    const auto codes = [&] { return rows(u"SELECT ARTIKAL FROM {Usluge} ORDER BY ARTIKAL"_s); };
    const QString referenced = u"This record is referenced from the file StavkeF."_s;
    // A1 is refused because of its line. The codes are read again from the table, since the
    // message alone would not show that the row survived.
    remove("A1");
    EXPECT_EQ(codes(), (QStringList{u"A1"_s, u"B2"_s}));
    ASSERT_FALSE(messageTexts().isEmpty());
    EXPECT_TRUE(messageTexts().last().startsWith(referenced)) << messageTexts().last().toStdString();
    windows->record<Usluge>().ARTIKAL = u"A1"_s;
    run<ui::FormWindow>(u"UpdateUsluge"_s, RequestCode::Change, [&](ui::FormWindow &f) {
        EXPECT_EQ(f.window()->windowTitle(), u"Record Will Be Changed"_s);
        // A new code would leave the invoice line naming a service that no longer exists, so the
        // change is refused like the deletion, and the form puts A1 back into the field.
        f.field(Usluge::Field::ARTIKAL)->setEditValue(u"A9"_s);
        f.pressOk();
        EXPECT_EQ(f.field(Usluge::Field::ARTIKAL)->editValue().toString().trimmed(), u"A1"_s);   // set back
    });
    EXPECT_TRUE(messageTexts().last().startsWith(referenced)) << messageTexts().last().toStdString();
    EXPECT_EQ(codes(), (QStringList{u"A1"_s, u"B2"_s}));
    // B2 goes through the same steps and is deleted, which shows that the refusal above came from
    // the line and not from the way the form was used.
    remove("B2");
    EXPECT_EQ(codes(), QStringList{u"A1"_s});
}

// This covers the tests written for InvoiceWindowsTest. A fixture derived from it inherits its
// SetUp and helpers but none of its tests, and needs an instantiation of its own.
INSTANTIATE_TEST_SUITE_P(Engines, InvoiceWindowsTest, HB_ENGINES);

// The orders and their lines, the ledger card and the slip orders with their
// slips show none of View, Insert, Change, Delete and Help (Close stays): the
// list's keys and the frame's toolbar still reach the form with each request,
// and the forms show OK and Cancel alone.
class PostingWindowsTest : public InvoiceWindowsTest
{
protected:
    void SetUp() override
    {
        InvoiceWindowsTest::SetUp();
        // The parent's SetUp can skip or fail in its turn, and the tables below must not be opened
        // then.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(session->access<NUPLAT>().open().ok());
        ASSERT_TRUE(session->access<STUPLAT>().open().ok());
        // Each table gets a single row, so each list opened below has exactly one row to stand on.
        // The ledger line belongs to order U1 and owner 0001 and serves both the order's lines and
        // the card; the slip belongs to slip order 12, two head at 100 making its 200.
        exec(u"INSERT INTO {FNalog} (NALOG, DATUM, OPIS, ODBROJA, DOBROJA, PROKNJIZENO) VALUES ('U1', 45000, 'Uplate', 0, 0, 0)"_s);
        exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
             u"VALUES ('U1', 45000, 'Uplata', '0001', 0, 100, 0, 'r1')"_s);
        exec(u"INSERT INTO {NUPLAT} (BROJ, DATUM, PERIOD, CENA, ZAKLJUCAN) VALUES (12, 45000, 'Kvartal', 100, 0)"_s);
        exec(u"INSERT INTO {STUPLAT} (BROJ, SH_VLASNIKA, VLASNIK, MESTO, BRGRLA, BRJUNICA, IZNOS, RBR) "
             u"VALUES (12, '0001', 'Petrović Petar', 'Novi Sad', 2, 0, 200, 1)"_s);
        // The lists of lines show the children of the record current in the session: the lines of
        // order U1, the slips of order 12 and the card of owner 0001. The tests open them
        // directly, so the parents are chosen here.
        windows->record<FNalog>().NALOG = u"U1"_s;
        windows->record<NUPLAT>().BROJ = 12;
        windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
        // The card shows the lines of a period; day 45000 lies inside this one, which gives the
        // card its one row.
        setPeriod(44900, 45100);
    }

    // The list and its form, as the program opens them.
    static constexpr std::pair<const char *, const char *> kWindows[] = {
        {"FinansNalozi", "UpdateFNalog"}, {"BrowseFPromene", "UpdateFPromene"}, {"BrowseFKartica", "UpdateFKartica"},
        {"BrowseNUPLAT", "UpdateNUPLAT"}, {"BrowseSTUPLAT", "UpdateSTUPLAT"}};
};

TEST_P(PostingWindowsTest, TheFormsShowOkAndCancelAlone)
{
    for (const auto &[list, form] : kWindows) {
        SCOPED_TRACE(form);
        bool opened = false;
        run<ui::FormWindow>(QString::fromLatin1(form), RequestCode::Insert, [&](ui::FormWindow &f) {
            opened = true;
            // Takes the visible buttons whose caption begins with "&"; a button inside the form
            // with another caption, such as one beside a field, does not count.
            QStringList shown;
            for (QPushButton *b : f.widget()->findChildren<QPushButton *>())
                if (b->isVisibleTo(f.widget()) && b->text().startsWith(u'&'))
                    shown << b->text();
            EXPECT_EQ(shown, (QStringList{u"&OK"_s, u"&Cancel"_s}));
        });
        EXPECT_TRUE(opened);
    }
}

TEST_P(PostingWindowsTest, TheListsReachTheirFormsThroughKeysAndToolbarOnly)
{
    for (const auto &[list, form] : kWindows) {
        SCOPED_TRACE(list);
        cattletest::StandInProcedures standIns;
        QList<RequestCode> requests;
        // Takes the place of the form and notes the request it is called with. It answers
        // Cancelled, so the row stays in the table and the later requests, Change after Delete
        // among them, still have it to work on.
        standIns.add(QString::fromLatin1(form), [&](const ui::ProcedureCall &call) {
            requests << call.request;
            return ResponseCode::Cancelled;
        });
        bool opened = false;
        run<ui::ListWindow>(QString::fromLatin1(list), RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            for (const char *hidden : {"select", "view", "insert", "change", "delete", "help"})
                EXPECT_FALSE(w.button(QString::fromLatin1(hidden))->isVisibleTo(w.widget())) << hidden;
            EXPECT_TRUE(w.button(u"close"_s)->isVisibleTo(w.widget()));
            ASSERT_EQ(w.list()->rowCount(), 1);
            // Change and Delete act on the current row, so it is chosen before any key is sent.
            w.list()->setCurrentIndex(0);
            QTableView *table = w.list()->table();
            table->setFocus();
            // The keys go to the table that has the focus. Insert, Return and Delete must arrive
            // at the form as the requests Insert, Change and Delete.
            QTest::keyClick(table, Qt::Key_Insert);
            QTest::keyClick(table, Qt::Key_Return);
            QTest::keyClick(table, Qt::Key_Delete);
            // The same three requests by the second way, the frame's toolbar, which must work
            // although the list's own buttons are hidden.
            w.toolbar().dispatch(ui::ToolbarAction::Insert);
            w.toolbar().dispatch(ui::ToolbarAction::Change);
            w.toolbar().dispatch(ui::ToolbarAction::Delete);
        });
        EXPECT_TRUE(opened);
        // The first three come from the keys and the last three from the toolbar; one way working
        // twice or a request arriving double would change the list.
        EXPECT_EQ(requests, (QList<RequestCode>{RequestCode::Insert, RequestCode::Change, RequestCode::Delete, RequestCode::Insert,
                                                RequestCode::Change, RequestCode::Delete}));
    }
}

// The lists with hidden View, Insert, Change and Delete offer in their
// pop-up menus the entries their buttons do, then the form's four requests,
// each of which opens the form with its request; the lines' print is a
// button only.
TEST_P(PostingWindowsTest, ThePopUpMenusOfferTheListsEntriesAndTheFormsRequests)
{
    const QStringList form{u"&Insert"_s, u"&Change"_s, u"&Delete"_s, u"&View"_s};
    // Each list's own entries, in the order of its menu. "UPLATNICE" stands twice for the slips,
    // because two actions there carry the same text in the menu.
    const struct { const char *list, *form; QStringList own; } cases[] = {
        {"FinansNalozi", "UpdateFNalog", {u"STAVKE NALOGA"_s}}, {"BrowseFPromene", "UpdateFPromene", {u"FAKTURA"_s}},
        {"BrowseFKartica", "UpdateFKartica", {u"ISPIS"_s}}, {"BrowseNUPLAT", "UpdateNUPLAT", {u"VIDI UPLATNICE-FAKTURE"_s}},
        {"BrowseSTUPLAT", "UpdateSTUPLAT",
         {u"UPLATNICE"_s, u"UPLATNICE"_s, u"FAKTURE+UPLATNICE"_s, u"FAKTURA"_s, u"SPISAK"_s, u"KNJIŽENJE"_s}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        cattletest::StandInProcedures standIns;
        QList<RequestCode> requests;
        standIns.add(QString::fromLatin1(c.form), [&](const ui::ProcedureCall &call) {
            requests << call.request;
            return ResponseCode::Cancelled;
        });
        bool opened = false;
        run<ui::ListWindow>(QString::fromLatin1(c.list), RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            ASSERT_EQ(w.list()->rowCount(), 1);
            w.list()->setCurrentIndex(0);
            QStringList texts;
            QList<int> formEntries;
            for (const int i : w.menuActions()) {
                const ui::ListAction &a = w.declaration().actions[i];
                // An action may have a text for the menu that differs from its button's; where it
                // has none, the button's text is the one the menu shows.
                texts << (a.menuText.isEmpty() ? a.text : a.menuText);
                // The positions of the form's four entries are noted while reading the menu,
                // because running them takes the position of the action and not its text.
                if (form.contains(texts.last()))
                    formEntries << i;
            }
            // The list's own entries come first and the form's four after them, with nothing in
            // between or behind.
            EXPECT_EQ(texts, c.own + form);
            // The hidden entries take no letter from the buttons shown.
            EXPECT_EQ(w.button(u"close"_s)->text(), u"&Close"_s);
            // The texts are compared with their "&", so this looks for a visible button that would
            // claim the same letter as a hidden entry.
            for (const QString &hidden : form)
                for (QPushButton *b : w.widget()->findChildren<QPushButton *>())
                    EXPECT_FALSE(b->text() == hidden && b->isVisibleTo(w.widget())) << hidden.toStdString();
            for (const int i : formEntries)
                w.runAction(i);
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(requests, (QList<RequestCode>{RequestCode::Insert, RequestCode::Change, RequestCode::Delete, RequestCode::View}));
    }
}

// The balances list hides its Help as the posting windows do (Close stays),
// and its pop-up menu offers the ledger card alone: the print is a button only.
TEST_P(PostingWindowsTest, TheBalancesListHidesItsHelpAndOffersTheCardInItsMenu)
{
    bool opened = false;
    run<ui::ListWindow>(u"BrowseFStanja"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        EXPECT_FALSE(w.button(u"help"_s)->isVisibleTo(w.widget()));
        EXPECT_TRUE(w.button(u"close"_s)->isVisibleTo(w.widget()));
        EXPECT_TRUE(w.button(u"print"_s)->isVisibleTo(w.widget()));
        QStringList texts;
        for (const int i : w.menuActions())
            texts << w.declaration().actions[i].text;
        // The comparison is with the complete menu, so the print button, visible above, would fail
        // the test if it turned up here as well.
        EXPECT_EQ(texts, QStringList{u"VIDI KARTICU"_s});
    });
    EXPECT_TRUE(opened);
}

// The opening balance's date moves on with Enter, as every window's entries
// do, to OK, which the next Enter presses; Cancel runs nothing. The entry with
// the cursor is highlighted as in every window.
TEST_P(PostingWindowsTest, TheOpeningDateMovesOnToOkWithEnter)
{
    bool stayed = false, highlighted = false, promptClear = false;
    QString focused;
    // The dialog is modal and the call further down returns only after it is closed, so everything
    // done in it has to happen in this callback, which is set up beforehand.
    uitest::WindowEvents events([&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The callback can run for other windows and more than once; it acts when the named dialog
        // is the active one, and not again once the result is noted.
        if (!dialog || dialog->objectName() != u"SetKreirajPS"_s || !focused.isEmpty())
            return;
        auto *day = dialog->findChild<QLineEdit *>(u"day"_s);
        ASSERT_TRUE(day);
        // The highlight follows the focus, so the dialog is made active and the date given the
        // focus before the colour is read.
        QApplication::setActiveWindow(dialog);
        day->setFocus();
        highlighted = day->palette().color(QPalette::Base) == QColor(255, 255, 0);
        // The highlight's marker left of the date never covers its prompt.
        for (const QLabel *prompt : dialog->findChildren<QLabel *>())
            if (prompt->text().startsWith(u"Unesi datum"_s))
                promptClear = prompt->geometry().right() + ui::FocusHighlighter::markerRoom(dialog->font()) <= day->geometry().left();
        // The first Enter must move on to OK without pressing it: the dialog is still visible
        // afterwards and the focus is on "ok".
        QTest::keyClick(day, Qt::Key_Return);
        stayed = dialog->isVisible();
        focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : u"(none)"_s;
        // Leaves by Cancel, so no opening balance is made and the call returns Cancelled.
        dialog->findChild<QPushButton *>(u"cancel"_s)->click();
    });
    ui::ProcedureCall caller;
    caller.session = windows;
    // Blocks while the dialog is open. The expectations on what the callback noted come after it;
    // had the dialog never been found, the flags would still be false and the name empty, and the
    // test would fail.
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"SetKreirajPS"_s, RequestCode::None, caller, nullptr),
              ResponseCode::Cancelled);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(highlighted);
    EXPECT_TRUE(promptClear);
    EXPECT_EQ(focused, u"ok"_s);
}

// The opening balance's dialog is wide enough for its caption, so that its
// title bar reads "KREIRAJ FINANSIJSKO POCETNO STANJE" whole.
TEST_P(PostingWindowsTest, TheOpeningDateDialogShowsItsCaptionWhole)
{
    QString title;
    int width = 0, needed = 0;
    uitest::WindowEvents events([&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The title doubles as the mark that the dialog has been measured, so a later event does
        // not measure it again.
        if (!dialog || dialog->objectName() != u"SetKreirajPS"_s || !title.isEmpty())
            return;
        title = dialog->windowTitle();
        width = dialog->width();
        // The needed width is worked out from the caption the dialog really has, for the dialog
        // itself, so the check keeps its meaning when the text or the font changes.
        needed = ui::captionWidth(title, dialog);
        dialog->findChild<QPushButton *>(u"cancel"_s)->click();
    });
    ui::ProcedureCall caller;
    caller.session = windows;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"SetKreirajPS"_s, RequestCode::None, caller, nullptr),
              ResponseCode::Cancelled);
    // The caption is compared before the widths: with no dialog found both widths would be 0, and
    // 0 >= 0 would pass by itself.
    EXPECT_EQ(title, u"KREIRAJ FINANSIJSKO POCETNO STANJE"_s);
    EXPECT_GE(width, needed);
}

// Registers the tests of the derived fixture for the same engines as the invoice tests.
INSTANTIATE_TEST_SUITE_P(Engines, PostingWindowsTest, HB_ENGINES);

} // namespace
