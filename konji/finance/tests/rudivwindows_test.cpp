// Rudiv's ledger card, slips and balances through their windows, on every
// engine: a line typed on a card needs a known owner and makes the order "ZZ"
// once in its own transaction, the card shows the period's lines; a locked
// order's slips refuse their form and go at once, without a question, by
// "OBRIŠI SVE" behind Ctrl+D, another order's slips staying; the balances'
// letters to every row under the list's query; the period asked before the
// balances with the report date their letters carry, what was typed kept also
// on Cancel; a charging order makes its slips only when asked and never locked.

#include "windowdriver.h"

#include <QtTest/QTest>

#include "common/finance/tests/linepricing.h"
#include "konji/dictionary/tests/rudivenginetest.h"
#include "konji/finance/rudivfinanceprocedures.h"
#include "konji/finance/rudivfinance.h"
#include "konji/frame/rudivperioddialogs.h"

#include "rudiv_dict/tables/FNalog.h"
#include "rudiv_dict/tables/Fakture.h"
#include "rudiv_dict/tables/StavkeF.h"
#include "rudiv_dict/tables/FPromene.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/Usluge.h"
#include "rudiv_dict/tables/NUPLAT.h"
#include "rudiv_dict/tables/PISMA.h"
#include "rudiv_dict/tables/STUPLAT.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "common/finance/balanceswindows.h"
#include "common/finance/postingprints.h"
#include "common/finance/tests/financewindowsfixture.h"
#include "common/finance/slipwindows.h"
#include "common/frame/dateentry.h"
#include "common/letters/letterqueue.h"
#include "platform/exchange/rtfreader.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/tests/support/shownwindows.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtGui/QShortcut>
#include <QtGui/QTextDocument>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace rudiv;
using ui::RequestCode;
using ui::ResponseCode;

class RudivFinanceWindowsTest : public financetest::FinanceWindowsFixture<rudivtest::EngineTest>
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        openFinanceWindows(u"Rudiv"_s, &registerFinanceProcedures);
        if (HasFatalFailure())
            return;
        // The period dialog answers at once: the period the test set.
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        program.remove(u"OdrediPeriod"_s);
        program.add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                    [](const ui::ProcedureCall &) { return ResponseCode::Completed; });
        for (const data::TableDef *t : {&FPromene::def(), &FNalog::def(), &VLASNICI::def(), &MESTA::def(), &NUPLAT::def(),
                                        &STUPLAT::def()})
            ASSERT_TRUE(session->access(*t).open().ok()) << t->label;
        exec(u"INSERT INTO {MESTA} (SH_MESTA, NAZIV, PTT) VALUES ('11000', 'Beograd', '11000')"_s);
        exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, ADRESA, NEAKTIVAN) VALUES "
             u"('0001', 'Ilić Jovan', '11000', 'Salaš 4', 0)"_s);
    }

    void TearDown() override
    {
        closeFinanceWindows();
        EngineTest::TearDown();
    }

    // Rudiv's own period dialog in place of the one answering at once,
    // registered as the program registers it: after the frame's dialogs.
    void askThePeriod()
    {
        ui::ProcedureRegistry mine;
        rudiv::registerPeriodDialogs(mine);
        registerFinanceProcedures(mine);
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        program.remove(u"OdrediPeriod"_s);
        ASSERT_NE(mine.find(u"OdrediPeriod"_s), nullptr);
        program.add(*mine.find(u"OdrediPeriod"_s));
    }

    // A line typed on the card of owner 0001 with `owner`'s code typed over his.
    bool typeCardLine(const QString &owner, qint32 day, double debit)
    {
        windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
        bool saved = false;
        run<ui::FormWindow>(u"UpdateFKartica"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
            f.field(FPromene::Field::SH_VLASNIKA)->setEditValue(owner);
            f.field(FPromene::Field::DATUM)->setEditValue(day);
            f.field(FPromene::Field::DUGUJE)->setEditValue(debit);
            saved = f.pressOk();
        });
        return saved;
    }
};

TEST_P(RudivFinanceWindowsTest, ACardLineNeedsAKnownOwnerAndMakesItsOrderOnce)
{
    const qint32 day = core::dayNumber(2024, 3, 1);
    // An owner no one has: refused (Rudiv's card opens no picker), nothing written, no order made.
    EXPECT_FALSE(typeCardLine(u"0009"_s, day, 10));
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_EQ(messageTexts().first(), u"Vlasnik sa šifrom „0009“ ne postoji, pa se stavka ne može upisati na karticu.\n"
                                      u"Upišite šifru postojećeg vlasnika."_s);
    EXPECT_TRUE(rows(u"SELECT NALOG FROM {FPromene}"_s).isEmpty());
    EXPECT_TRUE(rows(u"SELECT NALOG FROM {FNalog}"_s).isEmpty());
    for (const double debit : {10.005, 20.0})
        EXPECT_TRUE(typeCardLine(u"0001"_s, day + 2, debit)) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rows(u"SELECT NALOG FROM {FNalog}"_s), QStringList{u"ZZ"_s});
    EXPECT_EQ(rows(u"SELECT NALOG, SH_VLASNIKA, DATUM, DUGUJE FROM {FPromene} ORDER BY DUGUJE"_s),
              (QStringList{u"ZZ|0001|%1|10.01"_s.arg(day + 2), u"ZZ|0001|%1|20"_s.arg(day + 2)}));
    // The card of a period holds the lines in it, both ends counted.
    exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
         u"VALUES ('N1', :d, 'kasnije', '0001', 5, 0, 0, 'later')"_s,
         {{u"d"_s, day + 30}});
    ui::Period period = state->period();
    period.from = day + 2;
    period.to = day + 2;
    state->setPeriod(period);
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    int lines = -1;
    run<ui::ListWindow>(u"BrowseFKartica"_s, RequestCode::None, [&](ui::ListWindow &w) { lines = w.list()->rowCount(); });
    EXPECT_EQ(lines, 2);
}

// The card opened from the owners' list reads the program's period at every
// refresh: a period chosen in another window while it stands open is its own
// at the next refresh, the lines and the "PERIOD:" above them alike.
TEST_P(RudivFinanceWindowsTest, TheCardFollowsAPeriodChosenWhileItIsOpen)
{
    const qint32 day = core::dayNumber(2024, 3, 1);
    for (auto [recno, offset] : {std::pair{"a", 0}, std::pair{"b", 30}})
        exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
             u"VALUES ('N1', :d, 'rata', '0001', 5, 0, 0, :r)"_s,
             {{u"d"_s, day + offset}, {u"r"_s, QString::fromLatin1(recno)}});
    ui::Period period = state->period();
    period.from = day;
    period.to = day + 10;
    state->setPeriod(period);
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    run<ui::ListWindow>(u"BrowseFKartica"_s, RequestCode::None, [&](ui::ListWindow &w) {
        const auto caption = [&w] { return w.window()->findChild<QLabel *>(u"owner"_s)->text(); };
        EXPECT_EQ(w.list()->rowCount(), 1);
        EXPECT_TRUE(caption().startsWith(u"PERIOD: 01/03/24 - 11/03/24"_s)) << caption().toStdString();
        ui::Period later = state->period();
        later.to = day + 30;
        state->setPeriod(later);
        w.list()->refresh();
        EXPECT_EQ(w.list()->rowCount(), 2);
        EXPECT_TRUE(caption().startsWith(u"PERIOD: 01/03/24 - 31/03/24"_s)) << caption().toStdString();
    });
}

// The owners the cards open from show the personal number in thirteen digits
// and the holding in twelve, their leading zeros kept, and the tax number in
// nine places, as the program's other owner lists print them.
TEST_P(RudivFinanceWindowsTest, TheCardsOwnersShowTheirNumbersInTheirDigits)
{
    exec(u"UPDATE {VLASNICI} SET JMBG = '123', BPG = '45678', PIB = '1234567890' WHERE SH_VLASNIKA = '0001'"_s);
    run<ui::ListWindow>(u"IzborVlasnika"_s, RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_EQ(w.list()->rowCount(), 1);
        QStringList shown;
        for (const char *header : {"JMBG", "BPG", "PIB"}) {
            const auto &columns = w.declaration().columns;
            const auto at = std::find_if(columns.cbegin(), columns.cend(),
                                         [&](const ui::ListColumn &c) { return c.header == QLatin1StringView(header); });
            ASSERT_NE(at, columns.cend()) << header;
            shown << w.list()->row(0)->texts.value(int(at - columns.cbegin())).trimmed();
        }
        EXPECT_EQ(shown, (QStringList{u"0000000000123"_s, u"000000045678"_s, u"123456789"_s}));
    });
}

// The owners the cards open from have no form: "&View" shows the highlighted
// owner's row, read only, and leaves the list on it.
TEST_P(RudivFinanceWindowsTest, TheCardsOwnersViewTheHighlightedOwner)
{
    run<ui::ListWindow>(u"IzborVlasnika"_s, RequestCode::None, [&](ui::ListWindow &w) {
        QPushButton *view = w.button(u"view"_s);
        ASSERT_TRUE(view);
        ASSERT_TRUE(view->isVisibleTo(w.window()));
        EXPECT_EQ(view->text(), u"&View"_s);
        const qsizetype before = messageTexts().size();
        view->click();
        ASSERT_EQ(messageTexts().size(), before + 1);
        EXPECT_TRUE(messageTexts().last().contains(u"Prezime i ime: Ilić Jovan"_s)) << messageTexts().last().toStdString();
        EXPECT_TRUE(w.window()->isVisible());
        w.finish(ResponseCode::Cancelled);
    });
}

// The balances are summed, and the opening balance made, under the small
// window "Executing query..." that says the work is on.
TEST_P(RudivFinanceWindowsTest, BalancesAndTheOpeningBalanceWorkUnderExecutingQuery)
{
    const qint32 day = core::dayNumber(2025, 1, 1);
    exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
         u"VALUES ('N1', :d, 'stavka', '0001', 100, 40, 0, '1')"_s,
         {{u"d"_s, day - 10}});
    ui::Period period = state->period();
    period.from = day - 100;
    period.to = day;
    state->setPeriod(period);
    {
        uitest::ShownWindows shown;
        int rows = -1;
        run<ui::ListWindow>(u"BrowseFStanja"_s, RequestCode::None, [&](ui::ListWindow &w) { rows = w.list()->rowCount(); });
        EXPECT_EQ(rows, 1);
        EXPECT_TRUE(shown.titles.contains(u"Executing query..."_s)) << shown.titles.join(u'|').toStdString();
        EXPECT_LT(shown.titles.indexOf(u"Executing query..."_s), shown.titles.indexOf(u"STANJA PO FINANSIJSKIM KARTICAMA"_s));
    }
    uitest::ShownWindows shown;
    uitest::WindowEvents events([&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != u"SetKreirajPS"_s)
            return;
        dialog->findChild<QLineEdit *>(u"day"_s)->setText(u"01/01/25"_s);
        dialog->findChild<QPushButton *>(u"ok"_s)->click();
    });
    ui::ProcedureCall caller;
    caller.session = windows;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"SetKreirajPS"_s, RequestCode::None, caller, nullptr),
              ResponseCode::Completed);
    events.stop();
    EXPECT_TRUE(shown.titles.contains(u"Executing query..."_s)) << shown.titles.join(u'|').toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {FPromene} WHERE NALOG = 'Q2025'"_s), QStringList{u"2"_s});
}

TEST_P(RudivFinanceWindowsTest, ADueDateBeforeTheDateIsRefused)
{
    ASSERT_TRUE(session->access<Fakture>().open().ok());
    dueDateBeforeTheDateIsRefused<Fakture>(u"UpdateSveFakture"_s, u"0001"_s, [](ui::FormWindow &f) {
        f.field(Fakture::Field::SH_VLASNIKA)->setEditValue(u"0001"_s);
    });
}

// The buyer's name beside his code on the invoice form, and the invoice's
// number with its owner's name over its lines, stand in bold.
TEST_P(RudivFinanceWindowsTest, TheInvoicesBuyerStandsInBold)
{
    ASSERT_TRUE(session->access<Fakture>().open().ok());
    exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
         u"VALUES (12, '0001', 'usluge', 80000, 80000, 0, 0, 0)"_s);
    run<ui::FormWindow>(u"UpdateSveFakture"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
        ui::FormField *owner = f.field(Fakture::Field::SH_VLASNIKA);
        owner->typeText(u"0001"_s);
        ASSERT_TRUE(owner->accept());
        ASSERT_EQ(owner->shownBeside().size(), 1);
        EXPECT_EQ(owner->shownBeside().first()->text().trimmed(), u"Ilić Jovan"_s);
        EXPECT_TRUE(owner->shownBeside().first()->font().bold());
    });
    windows->record<Fakture>().BROJ = 12;
    windows->record<Fakture>().SH_VLASNIKA = u"0001"_s;
    run<ui::ListWindow>(u"BrowseStavkeFBySTA:Po_Broju"_s, RequestCode::None, [&](ui::ListWindow &w) {
        const QLabel *caption = w.window()->findChild<QLabel *>(u"invoice"_s);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), u"0000012   Ilić Jovan"_s);
        EXPECT_TRUE(caption->font().bold());
    });
}

// A new line takes its service's prices when the code is left or picked from
// the services' list, never in OK's pass over the fields: a code typed and not
// left saves the line unpriced; a code changed and not left after another
// priced the line is refused (the other's price would bill it), the form kept,
// and left it prices the line; a price typed stands.
TEST_P(RudivFinanceWindowsTest, ALineIsPricedOnlyWhenItsServiceIsLeftOrPicked)
{
    for (const data::TableDef *t : {&Fakture::def(), &StavkeF::def(), &Usluge::def()})
        ASSERT_TRUE(session->access(*t).open().ok()) << t->label;
    exec(u"INSERT INTO {Usluge} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('A1', 'Pregled', 'kom', 120, 20), "
         u"('B2', 'Savet', 'kom', 60, 20)"_s);
    exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
         u"VALUES (1, '0001', 'usluge', 45000, 45000, 0, 0, 0)"_s);
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    program.remove(u"BrowseUsluge"_s);
    program.add(u"BrowseUsluge"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession, [](const ui::ProcedureCall &call) {
        if (financetest::listClosedWithoutAChoice())
            return ResponseCode::Cancelled;
        call.session->record<Usluge>().ARTIKAL = u"B2"_s;
        return call.session->access<Usluge>().fetch(Usluge::Key::Po_Artiklu) ? ResponseCode::Completed : ResponseCode::Cancelled;
    });
    windows->record<Fakture>().BROJ = 1;
    windows->record<Fakture>().SH_VLASNIKA = u"0001"_s;
    windows->record<Fakture>().DATUM = 45000;
    for (const financetest::LinePricing &c : financetest::linePricingCases("B2|60|50|60", "99", "B2|99|82.5|99")) {
        SCOPED_TRACE(c.what);
        exec(u"DELETE FROM {StavkeF}"_s);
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
    // The lookup button prices the line whether or not a service was chosen.
    for (const financetest::CancelledPick &c : financetest::cancelledPickCases()) {
        SCOPED_TRACE(c.what);
        exec(u"DELETE FROM {StavkeF}"_s);
        clock->setNow(clock->now().addSecs(1));
        bool saved = false;
        run<ui::FormWindow>(u"UpdateStavkeF"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
            saved = financetest::typeCancelledPick(f.field(StavkeF::Field::ARTIKAL), f.field(StavkeF::Field::KOLICINA),
                                                   f.field(StavkeF::Field::CENAPDV), c, f);
        });
        EXPECT_TRUE(saved);
        EXPECT_EQ(rows(u"SELECT ARTIKAL, CENAPDV, IZNOS, IZNOSSAPDV FROM {StavkeF}"_s), QStringList{u"A1|120|100|120"_s});
    }
    program.remove(u"BrowseUsluge"_s);
}

// The invoices' pop-up menu starts with the lines and prints the batch before
// the invoice with its slip, its query asks the eight fields in capitals; the
// tab chosen is the one the list opens on next.
TEST_P(RudivFinanceWindowsTest, TheInvoiceListsMenuOrderAndItsTabKept)
{
    ASSERT_TRUE(session->access<Fakture>().open().ok());
    exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
         u"VALUES (12, '0001', 'usluge', 80000, 80000, 0, 0, 0)"_s);
    int opened = 0;
    run<ui::ListWindow>(u"BrowseSveFakture"_s, RequestCode::None, [&](ui::ListWindow &w) {
        ++opened;
        QStringList menu;
        for (const int a : w.menuActions())
            menu << w.declaration().actions[a].text;
        EXPECT_EQ(menu, (QStringList{u"&STAVKE FAKTURE"_s, u"&FAKTURA"_s, u"&ISPIS FAKTURA"_s, u"FAKTURA I &UPLATNICA"_s,
                                     u"KNJIŽENJE"_s, u"&SPISAK FAKTURA"_s}));
        // The query asks every field in capitals, with the columns' pictures.
        QStringList query;
        for (const ui::QueryField &q : w.declaration().queryFields)
            query << q.title + u" "_s + q.field + u" "_s + q.picture;
        EXPECT_EQ(query, (QStringList{u"BROJ UPPER(FAK:Broj) @n07"_s, u"SIFRA UPPER(FAK:Sh_Vlasnika) @s4"_s,
                                      u"PREZIME I IME UPPER(VLA:Ime) @s25"_s, u"OPIS UPPER(FAK:Opis) @s20"_s,
                                      u"DATUM UPPER(FAK:DATUM) @d5"_s, u"VALUTA UPPER(FAK:Valuta) @d5b"_s,
                                      u"IZNOS UPPER(FAK:Iznos) @n-12.2"_s, u"IZNOS PDVa UPPER(FAK:IznosPDV) @n-12.2"_s}));
        EXPECT_EQ(w.declaration().queryButton, u"&UPIT"_s);
        EXPECT_EQ(w.list()->order(), 0);
        w.list()->setOrder(1);
    });
    run<ui::ListWindow>(u"BrowseSveFakture"_s, RequestCode::None, [&](ui::ListWindow &w) {
        ++opened;
        EXPECT_EQ(w.list()->order(), 1) << "the tab \"&2) Vlasnik\" chosen before";
    });
    EXPECT_EQ(opened, 2);
}

TEST_P(RudivFinanceWindowsTest, ALockedOrdersSlipsGoAtOnceWithoutAQuestion)
{
    const qint32 day = core::dayNumber(2024, 3, 15);
    exec(u"INSERT INTO {NUPLAT} (BROJ, DATUM, PERIOD, CENA, ZAKLJUCAN, KREIRAJ, IJUNICE) VALUES "
         u"(12, :d, 'I kvartal 2024', 1500, 1, 0, 0), (13, :d, 'II kvartal 2024', 1500, 0, 0, 0)"_s,
         {{u"d"_s, day}});
    for (const auto &[order, rbr, owner] : {std::tuple{12, 1, "0001"}, {12, 2, "0002"}, {13, 1, "0001"}})
        exec(u"INSERT INTO {STUPLAT} (BROJ, RBR, SH_VLASNIKA, IZNOS, BRGRLA, BRJUNICA) VALUES (:b, :r, :v, 3000, 2, 0)"_s,
             {{u"b"_s, order}, {u"r"_s, rbr}, {u"v"_s, QString::fromLatin1(owner)}});
    NUPLAT &locked = windows->record<NUPLAT>();
    locked.BROJ = 12;
    ASSERT_TRUE(windows->access<NUPLAT>().open().ok());
    ASSERT_TRUE(windows->access<NUPLAT>().fetch(NUPLAT::Key::PO_BROJU).ok());
    ASSERT_EQ(locked.ZAKLJUCAN, 1);
    // Its slips refuse their form.
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = windows;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"UpdateSTUPLAT"_s, RequestCode::Change, caller, nullptr), ResponseCode::Cancelled);
    EXPECT_EQ(messageTexts(), QStringList{QString::fromUtf8(common::kLockedOrder)});
    bool opened = false;
    run<ui::ListWindow>(u"BrowseSTUPLAT"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        ASSERT_EQ(w.list()->rowCount(), 2);
        QPushButton *all = w.button(u"deleteAll"_s);
        ASSERT_NE(all, nullptr);
        EXPECT_FALSE(all->isVisibleTo(w.widget()));
        auto *key = w.widget()->window()->findChild<QShortcut *>(u"deleteAllKey"_s);
        ASSERT_NE(key, nullptr);
        // A delete the database refuses keeps every slip and says what to do.
        refuseStatements(u"STUPLAT"_s, u"DELETE"_s);
        emit key->activated();
        all->click();
        EXPECT_EQ(w.list()->rowCount(), 2);
        ASSERT_EQ(messageTexts().size(), 2);
        EXPECT_TRUE(messageTexts().last().startsWith(QString::fromUtf8(common::kSlipsNotDeleted) + u'\n'))
            << messageTexts().last().toStdString();
        allowStatements(u"STUPLAT"_s);
        emit key->activated();
        ASSERT_TRUE(all->isVisibleTo(w.widget()));
        all->click();
        EXPECT_EQ(w.list()->rowCount(), 0);
        EXPECT_FALSE(all->isVisibleTo(w.widget()));
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(messageTexts().size(), 2);   // the form's refusal and the refused delete: nothing was asked
    EXPECT_EQ(rows(u"SELECT BROJ, RBR FROM {STUPLAT}"_s), QStringList{u"13|1"_s});
}

// A charging order's form: a new order in dinars, payment code 189, the
// organisation's account and its slips asked for, numbered and charged on OK;
// opened for a change the box comes clear, so its slips (one corrected by
// hand) stay; locked, the box is cleared and cannot be set, and no slip is
// made again. Its charges post under "Z", year, month and number.
TEST_P(RudivFinanceWindowsTest, AnOrdersSlipsAreMadeOnlyWhenAskedAndNeverForALockedOrder)
{
    state->setSetting(u"TEKUCIRACUN"_s, u"160-1234-60"_s);
    ASSERT_TRUE(session->access<KONJI>().open().ok());
    exec(u"INSERT INTO {KONJI} (MIKROCIP, SH_VLASNIKA, STATUS_GRLA) VALUES ('688000000000001', '0001', 'Ž')"_s);
    const qint32 day = core::dayNumber(2025, 1, 10);
    bool saved = false;
    run<ui::FormWindow>(u"UpdateNUPLAT"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
        const NUPLAT &o = f.record<NUPLAT>();
        EXPECT_EQ(QStringList({o.VALUTA, o.SIFRA, o.RACUN}), QStringList({u"RSD"_s, u"189"_s, u"160-1234-60"_s}));
        EXPECT_EQ(o.KREIRAJ, 1);
        f.field(NUPLAT::Field::DATUM)->setEditValue(day);
        f.field(NUPLAT::Field::PERIOD)->setEditValue(u"Januar 2025"_s);
        f.field(NUPLAT::Field::CENA)->setEditValue(1500.0);
        saved = f.pressOk();
    });
    ASSERT_TRUE(saved);
    EXPECT_EQ(rows(u"SELECT BROJ, RBR, SH_VLASNIKA, IZNOS, RACUN FROM {STUPLAT}"_s), QStringList{u"1|1|0001|1500|160-1234-60"_s});
    exec(u"UPDATE {STUPLAT} SET IZNOS = 1000"_s);
    NUPLAT &order = windows->record<NUPLAT>();
    order = NUPLAT();
    order.BROJ = 1;
    ASSERT_TRUE(windows->access<NUPLAT>().open().ok());
    ASSERT_TRUE(windows->access<NUPLAT>().fetch(NUPLAT::Key::PO_BROJU).ok());
    for (const bool lock : {false, true}) {
        SCOPED_TRACE(lock ? "locked" : "changed");
        saved = false;
        run<ui::FormWindow>(u"UpdateNUPLAT"_s, RequestCode::Change, [&](ui::FormWindow &f) {
            EXPECT_EQ(f.record<NUPLAT>().KREIRAJ, 0);
            auto *create = qobject_cast<QCheckBox *>(f.field(NUPLAT::Field::KREIRAJ)->widget());
            auto *locked = qobject_cast<QCheckBox *>(f.field(NUPLAT::Field::ZAKLJUCAN)->widget());
            ASSERT_TRUE(create && locked);
            EXPECT_TRUE(create->isEnabled());
            if (lock) {
                create->click();
                ASSERT_TRUE(create->isChecked());
                locked->click();
                EXPECT_FALSE(create->isChecked());
                EXPECT_FALSE(create->isEnabled());
            }
            saved = f.pressOk();
        });
        EXPECT_TRUE(saved);
        EXPECT_EQ(rows(u"SELECT RBR, IZNOS FROM {STUPLAT}"_s), QStringList{u"1|1000"_s});
    }
    EXPECT_EQ(rows(u"SELECT ZAKLJUCAN, KREIRAJ FROM {NUPLAT}"_s), QStringList{u"1|0"_s});
    EXPECT_EQ(common::slipPostingOrder(7, day), u"Z2501_0007"_s);
}

// An order's slips total under the list on the line "Ukupno:": the count, the
// horses, the young ones and the amount with two decimals, the three sums
// without captions of their own.
TEST_P(RudivFinanceWindowsTest, TheSlipsTotalsStandOnTheLineUkupnoAlone)
{
    exec(u"INSERT INTO {NUPLAT} (BROJ, DATUM, PERIOD, CENA, ZAKLJUCAN, KREIRAJ, IJUNICE) VALUES (13, :d, 'II kvartal 2024', 1500, 0, 0, 0)"_s,
         {{u"d"_s, core::dayNumber(2024, 3, 15)}});
    for (const auto &[rbr, owner] : {std::pair{1, "0001"}, {2, "0002"}})
        exec(u"INSERT INTO {STUPLAT} (BROJ, RBR, SH_VLASNIKA, IZNOS, BRGRLA, BRJUNICA) VALUES (13, :r, :v, 3000.5, 2, 0)"_s,
             {{u"r"_s, rbr}, {u"v"_s, QString::fromLatin1(owner)}});
    NUPLAT &order = windows->record<NUPLAT>();
    order.BROJ = 13;
    ASSERT_TRUE(windows->access<NUPLAT>().open().ok());
    ASSERT_TRUE(windows->access<NUPLAT>().fetch(NUPLAT::Key::PO_BROJU).ok());
    bool opened = false;
    run<ui::ListWindow>(u"BrowseSTUPLAT"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        ASSERT_TRUE(w.totalsBar());
        QStringList shown;
        for (int i = 0; i < w.totalsBar()->values()->count(); ++i)
            if (auto *l = qobject_cast<QLabel *>(w.totalsBar()->values()->itemAt(i)->widget()); l && !l->text().trimmed().isEmpty())
                shown << l->text().trimmed();
        EXPECT_EQ(shown, (QStringList{u"Ukupno:"_s, u"2"_s, u"4"_s, u"0"_s, u"6001.00"_s}));
    });
    EXPECT_TRUE(opened);
}

// The balances of the period asked: a debtor in red, his selection bar too, one letter to every
// row under the list's query ("Svi"), a negative balance with its sign.
TEST_P(RudivFinanceWindowsTest, BalancesWithLettersToAllUnderTheQuery)
{
    ASSERT_TRUE(session->access<PISMA>().open().ok());
    exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, ADRESA, NEAKTIVAN) VALUES ('0002', 'Perić Pera', '11000', 'Put 2', 0), "
         u"('0003', 'Marić Mara', '11000', 'Put 3', 0)"_s);
    const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
    for (const auto &[owner, debit, credit, recno] : {std::tuple{"0001", 100.0, 350.5, "1"}, {"0002", 300.0, 0.0, "2"},
                                                      {"0003", 50.0, 10.0, "3"}})
        exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
             u"VALUES ('B1', :d, 'stavka', :v, :du, :po, 0, :r)"_s,
             {{u"d"_s, from + 10}, {u"v"_s, QString::fromLatin1(owner)}, {u"du"_s, debit}, {u"po"_s, credit},
              {u"r"_s, QString::fromLatin1(recno)}});
    exec(u"INSERT INTO {PISMA} (NAZIVPISMA, TEKST) VALUES ('Stanje', :t)"_s, {{u"t"_s, u"{\\rtf1\\ansi P:IME: P:SALDO}"_s}});
    ui::Period period = state->period();
    period.from = from;
    period.to = to;
    period.reportDate = core::dayNumber(2024, 6, 1);
    state->setPeriod(period);
    bool opened = false;
    run<ui::ListWindow>(u"BrowseFStanja"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        ASSERT_EQ(w.list()->rowCount(), 3);
        const auto colours = w.declaration().rowColours;
        EXPECT_FALSE(colours(*w.list(), w.list()->row(0)->values()).text.isValid());   // 0001 owes nothing
        EXPECT_EQ(colours(*w.list(), w.list()->row(1)->values()).text, QColor(255, 0, 0));
        EXPECT_EQ(colours(*w.list(), w.list()->row(1)->values()).selectedBackground, QColor(255, 0, 0))
            << "a debtor's selection bar is red too";
        EXPECT_FALSE(colours(*w.list(), w.list()->row(0)->values()).selectedBackground.isValid());
        ASSERT_TRUE(w.setQuery(u"FST:Saldo < 100"_s));
        EXPECT_EQ(w.list()->rowCount(), 2);
        w.widget()->window()->findChild<QCheckBox *>(u"all"_s)->setChecked(true);
        dynamic_cast<common::BalancesList<RudivFinance> &>(w).createLetters(true);
    });
    EXPECT_TRUE(opened);
    QStringList letters;
    for (const common::LetterDocument &letter : windows->attachment<common::LetterQueue>().documents()) {
        QTextDocument merged;
        EXPECT_TRUE(exchange::RtfReader::read(letter.rtf, &merged));
        letters << merged.toPlainText();
    }
    EXPECT_EQ(letters, (QStringList{u"Ilić Jovan:      -250.50"_s, u"Marić Mara:        40.00"_s}));
}

TEST_P(RudivFinanceWindowsTest, ALetterThatCannotBeMadeIsTold)
{
    ASSERT_TRUE(session->access<PISMA>().open().ok());
    const qint32 from = core::dayNumber(2024, 1, 1), to = core::dayNumber(2024, 12, 31);
    exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
         u"VALUES ('B1', :d, 'stavka', '0001', 10, 0, 0, '1')"_s,
         {{u"d"_s, from + 10}});
    // A template without text makes no letter.
    exec(u"INSERT INTO {PISMA} (NAZIVPISMA, TEKST) VALUES ('Prazno', '')"_s);
    ui::Period period = state->period();
    period.from = from;
    period.to = to;
    state->setPeriod(period);
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "to all" : "to the highlighted row");
        const qsizetype before = messages->messages().size();
        run<ui::ListWindow>(u"BrowseFStanja"_s, RequestCode::None, [&](ui::ListWindow &w) {
            ASSERT_EQ(w.list()->rowCount(), 1);
            w.widget()->window()->findChild<QCheckBox *>(u"all"_s)->setChecked(all);
            dynamic_cast<common::BalancesList<RudivFinance> &>(w).createLetters(all);
        });
        EXPECT_EQ(uitest::messageTexts(*messages).mid(before),
                  QStringList{all ? u"Nije kreirano pisama: 1"_s : u"Pismo nije kreirano!"_s});
        EXPECT_TRUE(windows->attachment<common::LetterQueue>().documents().isEmpty());
    }
}

// The balances ask the period with the report date, today at the opening,
// and a row's letter carries the report date typed there; the dialog given
// up opens no list.
// The services' list: its columns in their order, the unit of measure centred.
TEST_P(RudivFinanceWindowsTest, TheServicesListCentresTheUnit)
{
    ASSERT_TRUE(session->access<Usluge>().open().ok());
    exec(u"INSERT INTO {Usluge} (ARTIKAL, NAZIV, JM, CENA, STOPA) VALUES ('A1', 'Pregled', 'kom', 120, 20)"_s);
    bool opened = false;
    run<ui::ListWindow>(u"BrowseUsluge"_s, RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        const auto &columns = w.declaration().columns;
        QStringList heads;
        for (const ui::ListColumn &c : columns)
            heads << c.header;
        EXPECT_EQ(heads, (QStringList{u"Sifra"_s, u"NAZIV"_s, u"JM"_s, u"CENA"_s, u"Stopa PDVa"_s}));
        ASSERT_EQ(columns.size(), 5);
        EXPECT_EQ(columns.at(2).alignment, Qt::AlignHCenter);
    });
    EXPECT_TRUE(opened);
}

// A service saved with a VAT rate while the organisation has no VAT number
// (EPPDV, empty on a new installation) is told: its invoices would charge the
// VAT and say in their foot that the organisation is not in the VAT system.
// The service is saved as typed; with a number, or at rate 0, nothing is said.
TEST_P(RudivFinanceWindowsTest, AServiceWithAVatRateAndNoVatNumberIsTold)
{
    ASSERT_TRUE(session->access<Usluge>().open().ok());
    const struct { const char *code; const char *vatNumber; double rate; bool told; } cases[] = {
        {"A1", "", 20, true}, {"A2", "", 0, false}, {"A3", "123456789", 20, false}};
    for (const auto &c : cases) {
        state->setSetting(u"EPPDV"_s, QString::fromLatin1(c.vatNumber));
        const qsizetype before = messageTexts().size();
        bool saved = false;
        run<ui::FormWindow>(u"UpdateUsluge"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
            f.field(Usluge::Field::ARTIKAL)->setEditValue(QString::fromLatin1(c.code));
            f.field(Usluge::Field::NAZIV)->setEditValue(u"Pregled"_s);
            f.field(Usluge::Field::CENA)->setEditValue(120.0);
            f.field(Usluge::Field::STOPA)->setEditValue(c.rate);
            saved = f.pressOk();
        });
        EXPECT_TRUE(saved) << c.code;
        EXPECT_EQ(rows(u"SELECT STOPA FROM {Usluge} WHERE ARTIKAL = :a"_s, {{u"a"_s, QString::fromLatin1(c.code)}}),
                  QStringList{QString::number(c.rate)}) << c.code;
        const QStringList told = messageTexts().mid(before);
        if (!c.told) {
            EXPECT_TRUE(told.isEmpty()) << c.code << " " << told.join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(told.size(), 1) << c.code;
        EXPECT_EQ(told.first(), u"Usluga je upisana sa stopom PDV-a 20 %, a u postavkama programa nije upisan PDV broj "
                                u"firme (EPPDV): fakture sa ovom uslugom obračunavaju PDV, a u podnožju pišu da firma "
                                u"nije u sistemu PDV-a.\nAko je firma u sistemu PDV-a, upišite PDV broj u red „EPPDV“ "
                                u"u File / „Postavke programa“ i pokrenite program ponovo; ako nije, upišite stopu 0."_s);
    }
}

TEST_P(RudivFinanceWindowsTest, TheBalancesAskThePeriodAndTheReportDateOfTheirLetters)
{
    askThePeriod();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(session->access<PISMA>().open().ok());
    exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
         u"VALUES ('B1', :d, 'stavka', '0001', 300, 100, 0, '1')"_s,
         {{u"d"_s, core::dayNumber(2024, 3, 1)}});
    exec(u"INSERT INTO {PISMA} (NAZIVPISMA, TEKST) VALUES ('Stanje', :t)"_s, {{u"t"_s, u"{\\rtf1\\ansi P:IME, P:DATUM: P:Saldo}"_s}});
    ui::Period period = state->period();
    period.from = core::dayNumber(2023, 1, 1);
    period.to = core::dayNumber(2023, 12, 31);
    period.reportDate = core::dayNumber(2024, 5, 5);
    state->setPeriod(period);
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed ? "OK" : "Cancel");
        QString title, reportShown;
        bool listed = false;
        const auto date = [](ui::WindowController &d, const char *name) {
            auto *entry = d.window()->findChild<common::DateEntry *>(QString::fromLatin1(name));
            EXPECT_NE(entry, nullptr) << name;
            return entry;
        };
        uitest::callAndAct<ui::WindowController>(
            u"OdrediPeriod"_s,
            [&](ui::WindowController &d) {
                title = d.window()->windowTitle();
                common::DateEntry *report = date(d, "DANAS");
                if (!report || !date(d, "ODDATUMA") || !date(d, "DODATUMA"))
                    return;
                reportShown = report->text();
                date(d, "ODDATUMA")->setText(u"01/01/24"_s);
                date(d, "DODATUMA")->setText(u"31/12/24"_s);
                report->setText(u"15/06/24"_s);
                if (QPushButton *b = d.window()->findChild<QPushButton *>(confirmed ? u"ok"_s : u"cancel"_s))
                    b->click();
            },
            [&] {
                return run<ui::ListWindow>(u"BrowseFStanja"_s, RequestCode::None, [&](ui::ListWindow &w) {
                    listed = true;
                    ASSERT_EQ(w.list()->rowCount(), 1);
                    dynamic_cast<common::BalancesList<RudivFinance> &>(w).createLetters(false);
                });
            });
        EXPECT_EQ(title, QString::fromUtf8("ODREDI PERIOD ZA PREGLED"));
        EXPECT_EQ(reportShown, u"01/06/24"_s);   // today, whatever the report date was
        EXPECT_EQ(listed, confirmed);
        // What was typed is the period's, Cancel or OK.
        const ui::Period typed = state->period();
        EXPECT_EQ(QList<qint32>({typed.from, typed.to, typed.reportDate}),
                  QList<qint32>({core::dayNumber(2024, 1, 1), core::dayNumber(2024, 12, 31), core::dayNumber(2024, 6, 15)}));
    }
    EXPECT_EQ(state->period().reportDate, core::dayNumber(2024, 6, 15));
    QStringList letters;
    for (const common::LetterDocument &letter : windows->attachment<common::LetterQueue>().documents()) {
        QTextDocument merged;
        EXPECT_TRUE(exchange::RtfReader::read(letter.rtf, &merged));
        letters << merged.toPlainText();
    }
    EXPECT_EQ(letters, QStringList{u"Ilić Jovan, 15/06/24:       200.00"_s});
}

// The numeric keypad's "+" in a field of a posting puts back what that field
// held in the posting the form saved last; the "+" of the main keys is typed.
TEST_P(RudivFinanceWindowsTest, TheKeypadPlusPutsBackTheLastSavedPostingsValue)
{
    const qint32 day = core::dayNumber(2024, 3, 1);
    windows->record<FNalog>().NALOG = u"N1"_s;
    windows->record<FNalog>().DATUM = day;
    windows->record<FNalog>().OPIS = u"Uplate"_s;
    bool saved = false;
    run<ui::FormWindow>(u"UpdateFPromene"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
        f.field(FPromene::Field::SH_VLASNIKA)->setEditValue(u"0001"_s);
        f.field(FPromene::Field::OPIS)->setEditValue(u"Prva rata"_s);
        f.field(FPromene::Field::DUGUJE)->setEditValue(12.5);
        saved = f.pressOk();
    });
    ASSERT_TRUE(saved) << messageTexts().join(u'|').toStdString();
    run<ui::FormWindow>(u"UpdateFPromene"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
        for (const auto &[field, shown] : {std::pair{int(FPromene::Field::SH_VLASNIKA), u"0001"_s},
                                            std::pair{int(FPromene::Field::OPIS), u"Prva rata"_s}}) {
            QWidget *entry = f.field(field)->widget();
            entry->setFocus();
            QTest::keyClick(entry, Qt::Key_Plus, Qt::KeypadModifier);
            EXPECT_EQ(f.field(field)->displayText().trimmed(), shown);
        }
        QWidget *debit = f.field(FPromene::Field::DUGUJE)->widget();
        debit->setFocus();
        QTest::keyClick(debit, Qt::Key_Plus, Qt::KeypadModifier);
        EXPECT_EQ(f.field(FPromene::Field::DUGUJE)->editValue().toDouble(), 12.5);
        QWidget *text = f.field(FPromene::Field::OPIS)->widget();
        text->setFocus();
        QTest::keyClick(text, Qt::Key_End);
        QTest::keyClick(text, Qt::Key_Plus);
        EXPECT_TRUE(f.field(FPromene::Field::OPIS)->displayText().trimmed().endsWith(u'+'))
            << f.field(FPromene::Field::OPIS)->displayText().toStdString();
        f.pressCancel();
    });
}

// An order that posts the payments of invoices 1 to 3, of two owners: a
// credit per invoice, "Uplata " and its number, "fakture", the order and a
// counter; OK again replaces them, a range whose first number is past its
// last only takes them away, and a credit typed by hand stays through every
// run. The orders' list without orders offers no lines.
TEST_P(RudivFinanceWindowsTest, AnOrderPostsItsRangesPaymentsAndKeepsTypedCredits)
{
    const qint32 day = core::dayNumber(2024, 3, 1);
    exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, NEAKTIVAN) VALUES ('0002', 'Perić Ana', '11000', 0)"_s);
    for (const auto &[number, owner, amount] : {std::tuple{1, "0001", 100}, std::tuple{2, "0002", 250}, std::tuple{3, "0001", 40},
                                                std::tuple{4, "0002", 999}})
        exec(u"INSERT INTO {Fakture} (BROJ, SH_VLASNIKA, OPIS, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
             u"VALUES (:n, :o, 'usluge', :d, :d, :a, 0, 0)"_s,
             {{u"n"_s, number}, {u"o"_s, QString::fromLatin1(owner)}, {u"d"_s, day + number}, {u"a"_s, amount}});
    run<ui::ListWindow>(u"FinansNalozi"_s, RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_NE(w.button(u"lines"_s), nullptr);
        EXPECT_FALSE(w.button(u"lines"_s)->isEnabled());
    });
    const auto order = [&](RequestCode request, int from, int to) {
        bool saved = false;
        run<ui::FormWindow>(u"UpdateFNalog"_s, request, [&](ui::FormWindow &f) {
            f.field(FNalog::Field::NALOG)->setEditValue(u"N1"_s);
            f.field(FNalog::Field::DATUM)->setEditValue(day);
            f.field(FNalog::Field::OPIS)->setEditValue(u"Uplate"_s);
            f.field(FNalog::Field::PROKNJIZENO)->setEditValue(1);
            f.field(FNalog::Field::ODBROJA)->setEditValue(from);
            f.field(FNalog::Field::DOBROJA)->setEditValue(to);
            saved = f.pressOk();
        });
        return saved;
    };
    ASSERT_TRUE(order(RequestCode::Insert, 1, 3)) << messageTexts().join(u'|').toStdString();
    exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
         u"VALUES ('N1', :d, 'Gotovina', '0002', 0, 30, 0, 'rucno')"_s, {{u"d"_s, day}});
    const QString select = u"SELECT SH_VLASNIKA, DATUM, OPIS, DUGUJE, POTRAZUJE, COMP, RECNO FROM {FPromene} "
                           u"WHERE NALOG = 'N1' ORDER BY RECNO"_s;
    const QStringList paid{u"0001|%1|Uplata 0000001|0|100|1|faktureN100001"_s.arg(day + 1),
                           u"0002|%1|Uplata 0000002|0|250|1|faktureN100002"_s.arg(day + 2),
                           u"0001|%1|Uplata 0000003|0|40|1|faktureN100003"_s.arg(day + 3),
                           u"0002|%1|Gotovina|0|30|0|rucno"_s.arg(day)};
    windows->record<FNalog>().NALOG = u"N1"_s;
    ASSERT_TRUE(windows->access<FNalog>().open());
    ASSERT_TRUE(windows->access<FNalog>().fetch(FNalog::Key::Po_Nalogu));
    ASSERT_TRUE(order(RequestCode::Change, 1, 3)) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rows(select), paid);
    ASSERT_TRUE(order(RequestCode::Change, 3, 1)) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(rows(select), QStringList{paid.last()});
}

// A posting charged by heads: 3 at 1,500.00 is a debit of 4,500.00 under the
// order's text with the count and the price; a count of 0 leaves the debit
// and the text as typed.
TEST_P(RudivFinanceWindowsTest, APostingChargedByHeadsTakesItsDebitAndText)
{
    windows->record<FNalog>().NALOG = u"N1"_s;
    windows->record<FNalog>().DATUM = core::dayNumber(2024, 3, 1);
    windows->record<FNalog>().OPIS = u"Uplate"_s;
    run<ui::FormWindow>(u"UpdateFPromene"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
        auto *heads = f.window()->findChild<QLineEdit *>(u"heads"_s);
        auto *price = f.window()->findChild<QLineEdit *>(u"price"_s);
        ASSERT_TRUE(heads && price);
        EXPECT_EQ(f.field(FPromene::Field::OPIS)->displayText().trimmed(), u"Uplate"_s);
        f.field(FPromene::Field::DUGUJE)->setEditValue(7);
        heads->setText(u"0"_s);
        emit heads->editingFinished();
        price->setText(u"1500"_s);
        emit price->editingFinished();
        EXPECT_EQ(f.field(FPromene::Field::DUGUJE)->editValue().toDouble(), 7);
        EXPECT_EQ(f.field(FPromene::Field::OPIS)->displayText().trimmed(), u"Uplate"_s);
        heads->setText(u"3"_s);
        emit heads->editingFinished();
        EXPECT_EQ(f.field(FPromene::Field::DUGUJE)->editValue().toDouble(), 4500);
        EXPECT_EQ(f.field(FPromene::Field::OPIS)->displayText().trimmed(), u"Uplate (  3X1500.00)"_s);
        f.pressCancel();
    });
}

// The print of an order's postings: the organisation, the title, the order's
// number and text, a line per posting in the order of owner and identifier,
// the sums under the last line, "Strana" and the page.
TEST_P(RudivFinanceWindowsTest, TheOrdersPostingsPrintMatchesItsRendering)
{
    ui::AppState::instance().setSetting(u"NAZIVFIRME"_s, u"Savez odgajivača konja"_s);
    ui::AppState::instance().setSetting(u"ADRESA"_s, u"Ergela 1"_s);
    ui::AppState::instance().setSetting(u"MESTO"_s, u"Požarevac"_s);
    const qint32 day = core::dayNumber(2024, 3, 1);
    exec(u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, SH_MESTA, NEAKTIVAN) VALUES ('0002', 'Perić Ana', '11000', 0)"_s);
    exec(u"INSERT INTO {FNalog} (NALOG, DATUM, OPIS, ODBROJA, DOBROJA, PROKNJIZENO) VALUES ('N1', :d, 'Uplate marta', 0, 0, 0)"_s,
         {{u"d"_s, day}});
    for (const auto &[owner, debit, credit, key] : {std::tuple{"0002", 0.0, 250.5, "b"}, std::tuple{"0001", 4500.0, 0.0, "a"},
                                                    std::tuple{"0001", 0.0, 100.0, "c"}, std::tuple{"0009", 12.0, 0.0, "d"}})
        exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
             u"VALUES ('N1', :d, 'Stavka', :o, :du, :po, 0, :r)"_s,
             {{u"d"_s, day}, {u"o"_s, QString::fromLatin1(owner)}, {u"du"_s, debit}, {u"po"_s, credit},
              {u"r"_s, QString::fromLatin1(key)}});
    exec(u"INSERT INTO {FPromene} (NALOG, DATUM, OPIS, SH_VLASNIKA, DUGUJE, POTRAZUJE, COMP, RECNO) "
         u"VALUES ('N2', :d, 'Drugi nalog', '0001', 1, 0, 0, 'x')"_s, {{u"d"_s, day}});
    common::OrderLinesPrint lines(*session, financeProfile(), financeOrganisation(), u"N1"_s);
    report::testing::CheckedPages text;
    ASSERT_EQ(lines.print().runTo(text), report::ReportOutcome::Completed);
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/orderlines.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivFinanceWindowsTest, HB_ENGINES);

} // namespace
