/*
 * Runs each form test against a session on its own data folder, with the procedures the forms call
 * put into the program-wide registry and taken out again afterwards. A test adds rows, loads one
 * into the session's record buffer if the form is to change or view it, then runs the form by
 * name. The call that opens the form blocks, so the test's own steps are run from a timer inside
 * that call. Results are read back through a second session, which sees what reached the database
 * and not what the shared buffer holds.
 */
#include "formtestsupport.h"

#include "formtest_dict/tables/GRLA.h"
#include "formtest_dict/tables/TREZOR.h"
#include "formtest_dict/tables/VLASNICI.h"

#include "testforms.h"

#include "platform/data/connectionsettings.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QWidget>
#include <QtWidgets/QApplication>

namespace formtest_support {

namespace {
// Names removed from the registry both before and after each test. A procedure registered for the
// tests but left out here would outlive its test; the two lists registered in SetUp capture the
// fixture, so their entries must not remain once it is gone.
const QStringList kProcedures = {QStringLiteral("UpdateTrezor"), QStringLiteral("UpdateMesta"),
                                 QStringLiteral("UpdateZPER"), QStringLiteral("UpdateGRLA"),
                                 QStringLiteral("UpdateTrezorShown"), QStringLiteral("UpdateTrezorHeaded"),
                                 QStringLiteral("UpdateMestaPlain"), QStringLiteral("UpdateMestaRows"),
                                 QStringLiteral("UpdateMestaByRequest"),
                                 QStringLiteral("UpdateTrezorRows"), QStringLiteral("BrowseTrezor"),
                                 QStringLiteral("BrowseVLASNICI")};

// Looks for the form among the children of the visible top-level windows. Returns null until a
// form of that name is open, which the poll in runForm takes as a reason to wait for its next
// tick.
ui::FormWindow *openForm(const QString &name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        for (ui::FormWindow *form : top->findChildren<ui::FormWindow *>())
            if (form->procedureName() == name && form->isOpen())
                return form;
    }
    return nullptr;
}
} // namespace

data::ConnectionSettings FormFixture::databaseSettings() const
{
    data::ConnectionSettings s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    s.setOrganisation(1);
    return s;
}

// The settings must be complete before newSession is called, since it builds from them. A failed
// ASSERT leaves this method at once, with the later members unset.
void FormFixture::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    settings = databaseSettings();
    settings.dataFolder = folder.path();
    settings.busyTimeoutMs = 2000;
    session = std::shared_ptr<data::Session>(newSession());
    ASSERT_TRUE(session->connect());
    errors = std::make_unique<ui::ErrorManager>();
    state = std::make_unique<ui::AppState>();
    ini = std::make_unique<ui::IniManager>(folder.filePath(QStringLiteral("Test.INI")));
    messages = std::make_unique<ui::MessageRecorder>(1);

    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    for (const QString &name : kProcedures)
        registry.remove(name);
    testforms::registerForms(registry);
    registry.add(QStringLiteral("BrowseTrezor"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [this](const ui::ProcedureCall &call) {
                     ++trezorPicks;
                     trezorPickRequest = call.request;
                     if (trezorPickAct)
                         trezorPickAct();
                     // An answer of 0 stands for leaving the list without a choice. Any other is
                     // taken as the row's code: 7 goes into the key field, and the fetch by that
                     // key fills the rest of the record.
                     if (trezorPickAnswer == 0)
                         return ui::ResponseCode::Cancelled;
                     // A list in select mode leaves the chosen row in the table's buffer.
                     call.session->record<formtest::TREZOR>().SHTREZORA = qint16(trezorPickAnswer);
                     EXPECT_TRUE(call.session->access<formtest::TREZOR>().fetch(formtest::TREZOR::Key::Po_ShTrezora));
                     return ui::ResponseCode::Completed;
                 });
    registry.add(QStringLiteral("BrowseVLASNICI"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [this](const ui::ProcedureCall &) {
                     ++vlasnikPicks;
                     return ui::ResponseCode::Cancelled;
                 });
}

void FormFixture::TearDown()
{
    ui::setFormAccessCheck({});
    for (const QString &name : kProcedures)
        ui::ProcedureRegistry::program().remove(name);
    // Events still queued are delivered while the session, messages and state they may touch
    // exist; the members are released only after this.
    QApplication::processEvents();
    messages.reset();
    ini.reset();
    state.reset();
    errors.reset();
    session.reset();
}

std::unique_ptr<data::Session> FormFixture::newSession() const
{
    return std::make_unique<data::Session>(formtest::dictionary(), settings);
}

// Returns the form's response once it has closed. An ASSERT that fails inside act ends only act;
// the form is then cancelled below and the call still returns.
ui::ResponseCode FormFixture::runForm(const QString &name, ui::RequestCode request,
                                      const std::function<void(ui::FormWindow &)> &act)
{
    // Polls until the form's window is open (the call below runs its own loop).
    QTimer poll;
    poll.setInterval(5);
    bool acted = false;
    int waits = 0;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Guarded, because act may close the form and the window may be deleted before the check
        // that follows it.
        QPointer<ui::FormWindow> form = openForm(name);
        if (!form || acted)
            return;
        // Acts once the window is active, as a user would: the activation
        // arrives as an event and moves the focus, which would otherwise land
        // in the middle of what the test types (a second at most).
        if (!form->window()->isActiveWindow() && ++waits < 200)
            return;
        acted = true;
        // Stopped before act runs: act may process events itself, and a further tick would come
        // back into this handler.
        poll.stop();
        if (act)
            act(*form);
        // A form left open would keep the call below from ever returning.
        if (form && form->isOpen())
            form->pressCancel();
    });
    poll.start();
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("BrowseTest");
    // The form works on the fixture's session, so it finds the row that positionMesto loaded.
    caller.session = session;
    const ui::ResponseCode response = ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
    poll.stop();
    QApplication::processEvents();
    return response;
}

// The code is narrowed to 16 bits, so it must not exceed 32767.
void FormFixture::addTrezor(int code, const QString &name)
{
    data::TableAccess &a = session->access<formtest::TREZOR>();
    ASSERT_TRUE(a.open());
    auto &r = session->record<formtest::TREZOR>();
    r.SHTREZORA = qint16(code);
    r.NAZIV = name;
    ASSERT_TRUE(a.insert());
    a.close();
}

void FormFixture::addMesto(const QString &code, const QString &name, int trezor)
{
    data::TableAccess &a = session->access<formtest::MESTA>();
    ASSERT_TRUE(a.open());
    // The buffer belongs to the session and may still hold an earlier row; without clearing it,
    // fields not set here would be inserted with that row's values.
    a.clearBuffer();
    auto &r = session->record<formtest::MESTA>();
    r.SH_MESTA = code;
    r.NAZIV = name;
    r.SHTREZORA = qint16(trezor);
    ASSERT_TRUE(a.insert());
    a.close();
}

void FormFixture::addVlasnik(const QString &code, const QString &name, const QString &assistant)
{
    data::TableAccess &a = session->access<formtest::VLASNICI>();
    ASSERT_TRUE(a.open());
    auto &r = session->record<formtest::VLASNICI>();
    r.SH_VLASNIKA = code;
    r.IME = name;
    r.SHASIST = assistant;
    ASSERT_TRUE(a.insert());
    a.close();
}

void FormFixture::addGrlo(const QString &idg, const QString &owner)
{
    data::TableAccess &a = session->access<formtest::GRLA>();
    ASSERT_TRUE(a.open());
    auto &r = session->record<formtest::GRLA>();
    r.IDG = idg;
    r.SH_VLASNIKA = owner;
    r.STATUS = QStringLiteral("Ž");
    ASSERT_TRUE(a.insert());
    a.close();
}

// Leaves the row in the session's buffer, where a form run for a change or a view takes it up.
// Call it after the last addMesto, which overwrites the same buffer.
void FormFixture::positionMesto(const QString &code)
{
    data::TableAccess &a = session->access<formtest::MESTA>();
    ASSERT_TRUE(a.open());
    session->record<formtest::MESTA>().SH_MESTA = code;
    ASSERT_TRUE(a.fetch(formtest::MESTA::Key::PO_SIFRI));
    a.close();
}

// On false, the caller's row is left untouched.
bool FormFixture::readMesto(const QString &code, formtest::MESTA *row) const
{
    auto reader = newSession();
    data::TableAccess &a = reader->access<formtest::MESTA>();
    if (!a.open())
        return false;
    reader->record<formtest::MESTA>().SH_MESTA = code;
    if (!a.fetch(formtest::MESTA::Key::PO_SIFRI))
        return false;
    *row = reader->record<formtest::MESTA>();
    return true;
}

// False also when the table can't be opened, not only when the code is absent.
bool FormFixture::trezorExists(int code) const
{
    auto reader = newSession();
    data::TableAccess &a = reader->access<formtest::TREZOR>();
    if (!a.open())
        return false;
    reader->record<formtest::TREZOR>().SHTREZORA = qint16(code);
    return bool(a.fetch(formtest::TREZOR::Key::Po_ShTrezora));
}

QStringList FormFixture::shown() const
{
    QStringList list;
    for (const ui::MessageRequest &m : messages->messages())
        list << m.caption + QStringLiteral(": ") + m.text;
    return list;
}

} // namespace formtest_support
