// The ledger cards' owner choice (the period first, the owners of a chosen
// place, the card handed its owner and period), the database client's
// installer, and the locked periods with the calving register's lock.

#include "codelistsfixture.h"
#include "common/frame/organisationsettings.h"

#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/data/statement.h"
#include "goveda_dict/tables/ZPER.h"

#include "common/finance/ledgercardrequest.h"
#include "common/frame/clientinstaller.h"
#include "families/cattle/frame/lockrefusal.h"

#include "goveda/frame/govedaprofile.h"

#include "platform/core/daynumber.h"
#include "platform/core/installationsettings.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QApplication>

#include <optional>

using namespace Qt::StringLiterals;
using namespace goveda_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

class GovedaOwnerChoice : public CodeListFixture
{
protected:
    void SetUp() override
    {
        CodeListFixture::SetUp();
        // The period dialog answers as the user would; the ledger card
        // records what it was handed.
        registry.remove(u"OdrediPeriod"_s);
        registry.add(u"OdrediPeriod"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                     [this](const ui::ProcedureCall &) {
                         if (!periodGiven)
                             return ResponseCode::Cancelled;
                         ui::Period p = state->period();
                         p.from = core::dayNumber(2026, 1, 1);
                         p.to = core::dayNumber(2026, 6, 30);
                         state->setPeriod(p);
                         return ResponseCode::Completed;
                     });
        registry.add(u"BrowseFKartica"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     [this](const ui::ProcedureCall &call) {
                         const auto *handed = call.handed.valueAs<common::LedgerCardRequest>();
                         cards << (handed ? std::optional(*handed) : std::nullopt);
                         return ResponseCode::Cancelled;
                     });
    }
    bool periodGiven = true;
    QList<std::optional<common::LedgerCardRequest>> cards;
};

TEST_F(GovedaOwnerChoice, ACancelledPeriodOpensNothing)
{
    periodGiven = false;
    bool opened = false;
    EXPECT_EQ(callWindow(u"IzborVlasnika"_s, RequestCode::None, [&](ui::WindowController &) { opened = true; }),
              ResponseCode::Cancelled);
    EXPECT_FALSE(opened);
}

// The third tab lists the owners of the place chosen last, by name; the card
// gets the highlighted owner and the period given at the start.
TEST_F(GovedaOwnerChoice, TheCardGetsTheOwnerAndThePeriod)
{
    // Anić Ana's holding number without its leading zeros, her tax number longer than its picture.
    data::Statement held(*session, u"UPDATE {VLASNICI} SET BPG = '12345', PIB = '1234567890123', BANKA = 'Banka Intesa', "
                                   u"RACUN = '160-123-45' WHERE SH_VLASNIKA = '0002'"_s);
    ASSERT_TRUE(held.exec());
    callWindow(u"IzborVlasnika"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        EXPECT_EQ(column(list, 1), (QStringList{u"Anić Ana"_s, u"Babić Boris"_s, u"Petrović Petar"_s}));
        EXPECT_EQ(list.widget()->findChild<QLabel *>(u"owner"_s)->text(),
                  u"BPG: 000000012345   PIB: 123456789   BANKA: Banka Intesa   RAČUN: 160-123-45"_s);
        fitsTheScreen(c, u"goveda-owner-choice"_s);
        actOn(u"SelectMESTA"_s, [&](ui::WindowController &picker) {
                  ASSERT_TRUE(moveTo(asList(picker), u"21000"_s));
                  click(asList(picker), u"select"_s);
              },
              [&] {
                  click(list, u"place"_s);
                  return ResponseCode::None;
              });
        list.list()->setOrder(2);
        QApplication::processEvents();
        EXPECT_EQ(column(list, 1), (QStringList{u"Babić Boris"_s, u"Petrović Petar"_s}));
        ASSERT_TRUE(moveTo(list, u"0003"_s));
        click(list, u"card"_s);
    });
    ASSERT_EQ(cards.size(), 1);
    ASSERT_TRUE(cards[0].has_value());
    EXPECT_EQ(cards[0]->owner, u"0003"_s);
    EXPECT_EQ(cards[0]->from, core::dayNumber(2026, 1, 1));
    EXPECT_EQ(cards[0]->to, core::dayNumber(2026, 6, 30));
    // Nothing is left for a card opened later.
    callWindow(u"BrowseFKartica"_s, RequestCode::None);
    ASSERT_EQ(cards.size(), 2);
    EXPECT_FALSE(cards[1].has_value());
}

TEST_F(GovedaOwnerChoice, AnEmptyOwnerListHasNoCardToOpen)
{
    data::TableAccess &owners = session->access<goveda::VLASNICI>();
    ASSERT_TRUE(owners.open());
    for (data::Result r = owners.first(goveda::VLASNICI::Key::Po_ShVlasnika); r;
         r = owners.first(goveda::VLASNICI::Key::Po_ShVlasnika))
        ASSERT_TRUE(owners.remove());
    callWindow(u"IzborVlasnika"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_FALSE(asList(c).button(u"card"_s)->isEnabled());
        EXPECT_TRUE(asList(c).button(u"place"_s)->isEnabled());
    });
}

// The installer starts only the installation's command, once, and says when
// there is none or it does not start.
TEST_F(GovedaOwnerChoice, InstallerStartsTheInstallationsCommandOnly)
{
    QStringList started;
    bool starts = true;
    common::setClientInstallerStarter([&](const QString &command) {
        started << command;
        return starts;
    });
    EXPECT_EQ(callWindow(u"InstalirajSQLClient"_s, RequestCode::None), ResponseCode::Cancelled);
    EXPECT_TRUE(started.isEmpty());
    // What happened and what to do.
    EXPECT_EQ(shown().value(1), u"SQL CLIENT: Instalacija SQL klijenta nije podešena: podešavanje instalacije ne navodi "
                                u"program za instalaciju (Installers, SQLClient). Upišite ga u podešavanje instalacije ili "
                                u"pozovite podršku svoje organizacije."_s);

    core::InstallationSettings installation;
    installation.load();
    installation.setInstallerCommand(u"SQLClient"_s, u"msiexec /i sqlncli64.msi"_s);
    ASSERT_TRUE(installation.save());
    messages->setAnswer(2);   // "Odustani"
    EXPECT_EQ(callWindow(u"InstalirajSQLClient"_s, RequestCode::None), ResponseCode::Cancelled);
    EXPECT_TRUE(started.isEmpty());
    messages->setAnswer(1);
    EXPECT_EQ(callWindow(u"InstalirajSQLClient"_s, RequestCode::None), ResponseCode::Completed);
    EXPECT_EQ(started, QStringList{u"msiexec /i sqlncli64.msi"_s});
    starts = false;
    EXPECT_EQ(callWindow(u"InstalirajSQLClient"_s, RequestCode::None), ResponseCode::Cancelled);
    EXPECT_EQ(shown().last(), u"SQL CLIENT: Instalacija SQL klijenta nije pokrenuta. Program za instalaciju mora da bude "
                              u"tamo gde ga navodi podešavanje instalacije (Installers, SQLClient). Proverite instalaciju "
                              u"ili pozovite podršku svoje organizacije.\nProgram: msiexec /i sqlncli64.msi"_s);
    common::setClientInstallerStarter([](const QString &) { return false; });
}

class GovedaLockedPeriods : public CodeListFixture
{
protected:
    qint32 lockOfRow2() const
    {
        return state->lockDate(QString::fromLatin1(goveda::settings::kRegisterLockedTo));
    }
    // Opens the list and the form of row `rb` with `request`, acting on the form.
    void withRow(int rb, RequestCode request, const std::function<void(ui::FormWindow &)> &act)
    {
        callWindow(u"BrowseZPER"_s, RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &list = asList(c);
            ASSERT_TRUE(moveTo(list, QString::number(rb)));
            actOn(u"UpdateZPER"_s, [&](ui::WindowController &f) { act(*qobject_cast<ui::FormWindow *>(&f)); },
                  [&] {
                      // A change as the button makes it; the refused requests by hand.
                      if (request == RequestCode::Change)
                          click(list, u"change"_s);
                      else
                          list.callProcedure(u"UpdateZPER"_s, request);
                      return ResponseCode::None;
                  });
        });
    }
};

// Both rows are made when the list opens; a changed calving lock is in force
// at once (on the lock day refused, the next day accepted); the lactation
// row locks nothing.
TEST_F(GovedaLockedPeriods, RowTwoLocksTheCalvingRegisterAtOnce)
{
    callWindow(u"BrowseZPER"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(column(asList(c), 1), (QStringList{u"LAKTACIJE"_s, u"TELENJA"_s}));
    });
    const qint32 lockDay = core::dayNumber(2026, 3, 31);
    withRow(2, RequestCode::Change, [&](ui::FormWindow &form) {
        form.record<goveda::ZPER>().DATUM = lockDay;
        form.refresh();
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(lockOfRow2(), lockDay);
    EXPECT_EQ(cattle::lockedPeriodRefusal(cattle::kCalvingRegisterLockRow, lockDay),
              u"Registar telenja je zaključan do 31/03/26"_s);
    EXPECT_TRUE(cattle::lockedPeriodRefusal(cattle::kCalvingRegisterLockRow, lockDay + 1).isEmpty());

    withRow(1, RequestCode::Change, [&](ui::FormWindow &form) {
        form.record<goveda::ZPER>().DATUM = core::dayNumber(2026, 12, 31);
        form.refresh();
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_TRUE(cattle::lockedPeriodRefusal(cattle::kLactationsLockRow, core::dayNumber(2026, 1, 1)).isEmpty());
    EXPECT_EQ(lockOfRow2(), lockDay);
}

TEST_F(GovedaLockedPeriods, InsertAndDeleteAreRefused)
{
    callWindow(u"BrowseZPER"_s, RequestCode::None);
    for (RequestCode request : {RequestCode::Insert, RequestCode::Delete}) {
        bool opened = false;
        withRow(2, request, [&](ui::FormWindow &) { opened = true; });
        EXPECT_FALSE(opened);
    }
    data::TableAccess &locks = session->access<goveda::ZPER>();
    ASSERT_TRUE(locks.open());
    qint64 n = 0;
    ASSERT_TRUE(locks.count({}, {}, &n));
    EXPECT_EQ(n, 2);
}

// A row another workstation changed first is not written, and the lock date
// in force stays as it was.
TEST_F(GovedaLockedPeriods, AFailedWriteLeavesTheLockDateAsItWas)
{
    callWindow(u"BrowseZPER"_s, RequestCode::None);
    withRow(2, RequestCode::Change, [&](ui::FormWindow &form) {
        auto other = std::make_shared<data::Session>(goveda::dictionary(), settings);
        ASSERT_TRUE(other->connect());
        data::TableAccess &locks = other->access<goveda::ZPER>();
        ASSERT_TRUE(locks.open());
        other->record<goveda::ZPER>().RB = 2;
        ASSERT_TRUE(locks.fetch(goveda::ZPER::Key::PO_RB));
        other->record<goveda::ZPER>().DATUM = core::dayNumber(2025, 1, 1);
        ASSERT_TRUE(locks.update());
        locks.close();
        form.record<goveda::ZPER>().DATUM = core::dayNumber(2026, 3, 31);
        form.refresh();
        EXPECT_FALSE(form.pressOk());
    });
    EXPECT_EQ(lockOfRow2(), 0);
}

// A row renumbered to 3 in the form moves no lock date, whatever its date.
TEST_F(GovedaLockedPeriods, ARowRenumberedMovesNoLockDate)
{
    callWindow(u"BrowseZPER"_s, RequestCode::None);
    withRow(2, RequestCode::Change, [&](ui::FormWindow &form) {
        form.record<goveda::ZPER>().RB = 3;
        form.record<goveda::ZPER>().DATUM = core::dayNumber(2026, 3, 31);
        form.refresh();
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(lockOfRow2(), 0);
    EXPECT_EQ(state->lockDate(common::lockDateName(1)), 0);
}

} // namespace
