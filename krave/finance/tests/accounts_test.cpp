// The owners' accounts on each engine: invoice payments posted by an order
// (after its save, once however often), balances of a period with their list,
// print and letters, and the opening balance carried into a new period.

#include "kravetestsupport.h"
#include "windowdriver.h"

#include "common/finance/accounts.h"
#include "common/finance/financeengine.h"
#include "common/letters/letterqueue.h"
#include "krave/finance/balances.h"
#include "krave/finance/kravefinance.h"
#include "krave/finance/postings.h"
#include "krave/finance/procedures.h"
#include "krave_dict/tables/FNalog.h"
#include "krave_dict/tables/FPromene.h"
#include "krave_dict/tables/FStanja.h"
#include "krave_dict/tables/Fakture.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/PISMA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;
using namespace krave;
using ui::RequestCode;
using ui::ResponseCode;

class AccountsTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(u"Krave"_s);
        ini = std::make_unique<ui::IniManager>(folder.filePath(u"Krave.INI"_s));
        messages = std::make_unique<ui::MessageRecorder>(1);
        ui::ProcedureRegistry mine;
        registerFinanceProcedures(mine);
        names = mine.names();
        names << u"OdrediPeriod"_s << u"IspisPisma"_s;
        for (const QString &n : names)
            ui::ProcedureRegistry::program().remove(n);
        registerFinanceProcedures(ui::ProcedureRegistry::program());
        // The period asked first is the one the test set.
        ui::ProcedureRegistry::program().add(u"OdrediPeriod"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                                             [](const ui::ProcedureCall &) { return ResponseCode::Completed; });
        for (const data::TableDef *t : {&Fakture::def(), &FPromene::def(), &FNalog::def(), &VLASNICI::def(), &MESTA::def()})
            ASSERT_TRUE(session->access(*t).open().ok());
        herd.place(u"21000"_s, u"Novi Sad"_s)
            .owner(u"0001"_s, u"Petrović Petar"_s, u"21000"_s)
            .owner(u"0002"_s, u"Jovanović Jovan"_s, u"21000"_s)
            .owner(u"0003"_s, u"Marković Marko"_s, u"21000"_s);
    }
    void TearDown() override
    {
        for (const QString &n : names)
            ui::ProcedureRegistry::program().remove(n);
        QApplication::processEvents();
        messages.reset();
        ini.reset();
        state.reset();
        errors.reset();
        clockGuard.reset();
        windows.reset();
        EngineTest::TearDown();
    }

    template<class W>
    ResponseCode run(const QString &name, RequestCode request, const std::function<void(W &)> &act)
    {
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = windows;
        return uitest::callAndAct<W>(name, act, [&] {
            return ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
        });
    }

    QStringList messageTexts() const
    {
        QStringList out;
        for (const ui::MessageRequest &m : messages->messages())
            out << m.text;
        return out;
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
    std::shared_ptr<data::Session> windows;
    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    QStringList names;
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

    // The list of the same period: debtors in red, the query limits rows and sums, letters.
    ui::Period period = state->period();
    period.from = from;
    period.to = to;
    state->setPeriod(period);
    ASSERT_TRUE(session->access<PISMA>().open().ok());
    exec(u"INSERT INTO {PISMA} (NAZIVPISMA, TEKST) VALUES ('Opomena', '{\\rtf1 Dugujete}')"_s);
    bool opened = false;
    run<BalancesList>(u"BrowseFStanja"_s, RequestCode::None, [&](BalancesList &w) {
        opened = true;
        ASSERT_EQ(w.list()->rowCount(), 3);
        const auto colours = w.declaration().rowColours;
        EXPECT_EQ(colours(*w.list(), w.list()->row(0)->values).text, QColor(255, 0, 0));
        EXPECT_FALSE(colours(*w.list(), w.list()->row(1)->values).text.isValid());
        // One letter a row: the second time is refused.
        w.createLetters(false);
        w.createLetters(false);
        EXPECT_EQ(messageTexts(), QStringList{u"Za ovaj red je vec kreirano pismo!"_s});
        EXPECT_EQ(common::LetterQueue::of(windows).documents().size(), 1);
        // "Svi" under the query: every debtor again, nobody else.
        ASSERT_TRUE(w.setQuery(u"FST:Saldo > 0"_s));
        EXPECT_EQ(w.list()->rowCount(), 1);
        EXPECT_EQ(qvariant_cast<core::Decimal>(w.list()->total(u"Saldo:"_s)), core::Decimal(150));
        EXPECT_TRUE(w.button(u"letterHelp"_s)->isVisibleTo(w.widget()));
        if (QCheckBox *all = w.window()->findChild<QCheckBox *>(u"all"_s))
            all->setChecked(true);
        w.createLetters(true);
        EXPECT_EQ(common::LetterQueue::of(windows).documents().size(), 2);
        // Letters to all once a window: the choice goes, the list's buttons come back.
        for (const char *gone : {"createLetter"})
            EXPECT_FALSE(w.button(QString::fromLatin1(gone))->isVisibleTo(w.widget())) << gone;
        for (const char *back : {"print", "query", "card", "letters", "letterHelp"})
            EXPECT_TRUE(w.button(QString::fromLatin1(back))->isVisibleTo(w.widget())) << back;
        EXPECT_FALSE(w.window()->findChild<QCheckBox *>(u"all"_s)->isVisibleTo(w.widget()));
        // From the second query on, the letters' print and help go.
        const auto pressQuery = [&w] {
            QTimer closer;
            closer.setInterval(5);
            QObject::connect(&closer, &QTimer::timeout, [] {
                if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    dialog->reject();
            });
            closer.start();
            w.button(u"query"_s)->click();
        };
        pressQuery();
        EXPECT_TRUE(w.button(u"letters"_s)->isVisibleTo(w.widget()));
        pressQuery();
        EXPECT_FALSE(w.button(u"letters"_s)->isVisibleTo(w.widget()));
        EXPECT_FALSE(w.button(u"letterHelp"_s)->isVisibleTo(w.widget()));
    });
    EXPECT_TRUE(opened);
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
