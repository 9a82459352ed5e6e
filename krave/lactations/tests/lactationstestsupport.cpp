/*
 * Prepares a database and the program-wide objects for a test, writes sample owners, cows and test
 * days, and drives the windows under test. Data goes in through the herd, built on the base
 * class's session, while the windows work on a second session, `forms`, so a test sees what each
 * side has stored. `position` loads the records a window starts from, and `callOpen` then runs the
 * procedure while a timer acts on its window. The registered names gathered in `SetUp` are what
 * `TearDown` takes out again.
 */
#include "lactationstestsupport.h"

#include "common/frame/profile.h"
#include "krave/frame/kraveprofile.h"
#include "krave/lactations/lactationprocedures.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"
#include "platform/ui/tests/support/windowdriver.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include "krave_dict/tables/VLASNICI.h"

using namespace Qt::StringLiterals;

namespace lactationstest {

void LactationsTest::SetUp()
{
    EngineTest::SetUp();
    // A skip or fatal failure in the base `SetUp` only returns from that function, so it has to be
    // checked here before `session` is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    herd = kravetest::Herd(*session);
    forms = newSession();
    ASSERT_TRUE(forms->connect());
    common::setProfile(krave::profile());
    errors = std::make_unique<ui::ErrorManager>();
    state = std::make_unique<ui::AppState>();
    state->setProgramName(u"Krave"_s);
    ini = std::make_unique<ui::IniManager>(folder.filePath(u"Krave.INI"_s));
    messages = std::make_unique<ui::MessageRecorder>(1);
    // A scratch registry yields the names alone. They are removed from the program's registry
    // before registering, and kept for `TearDown`.
    ui::ProcedureRegistry mine;
    krave::registerLactationProcedures(mine);
    names = mine.names();
    for (const QString &n : std::as_const(names))
        ui::ProcedureRegistry::program().remove(n);
    krave::registerLactationProcedures(ui::ProcedureRegistry::program());
    ASSERT_TRUE(session->access<krave::ZLaktac>().open());   // read back with SQL
    herd.place(u"00001"_s, u"Čačak"_s);
    // `cow` and `testDay` refer to owner 0001 and place 00001 by default, so both rows are made
    // first.
    herd.owner(u"0001"_s, u"Ana"_s, u"00001"_s, [](krave::VLASNICI &v) {
        v.SHASIST = 7;
        v.INTERVAL = 10;
    });
}

// Also runs after `SetUp` returned early: `names` is then empty and resetting a null pointer does
// nothing. Pending events are handled while the objects below still exist.
void LactationsTest::TearDown()
{
    for (const QString &n : std::as_const(names))
        ui::ProcedureRegistry::program().remove(n);
    QApplication::processEvents();
    messages.reset();
    ini.reset();
    state.reset();
    errors.reset();
    forms.reset();
    EngineTest::TearDown();
}

QString LactationsTest::testDay(const QString &id, qint32 day, int number, double morning, double evening,
                                const QString &status, const kravetest::Herd::More<krave::Promene> &more)
{
    // Zero-padded to six digits: the first call gives T000001, the second T000002. Tests pass
    // these ids to `position`, so the order of `testDay` calls matters.
    const QString recid = u"T%1"_s.arg(++recordIds, 6, 10, QLatin1Char('0'));
    herd.event(id, [&](krave::Promene &p) {
        p.RECID = recid;
        p.DATUM_L = day;
        p.RBR = qint16(number);
        p.JUTRO = morning;
        p.VECE = evening;
        p.MM = 4;
        p.MMKOR = 4;
        p.PROTEINI = 3;
        p.STATUS_L = status;
        p.SH_VLASNIKA = u"0001"_s;
        p.SH_MESTA = u"00001"_s;
        // Runs last, so a caller can override any default set above.
        if (more)
            more(p);
    });
    return recid;
}

void LactationsTest::cow(const QString &id, qint32 birth, int number, const kravetest::Herd::More<krave::GRLA> &more)
{
    herd.animal(id, u"0001"_s, [&](krave::GRLA &g) {
        g.DATUM = birth;
        g.RBR = qint16(number);
        g.RASA = u"HF"_s;
        g.STATUS = u"Ž"_s;
        g.TETOVIR_GR = u"T-"_s + id;
        g.SH_MESTA = u"00001"_s;
        if (more)
            more(g);
    });
}

// The column name is pasted into the SQL text, while id and number are bound as values.
QVariant LactationsTest::closed(const QString &id, int number, const QString &column)
{
    const QStringList r = rows(u"SELECT %1 FROM {ZLaktac} WHERE IDG = :i AND RBR = :n"_s.arg(column),
                               {{u"i"_s, id}, {u"n"_s, number}});
    return r.isEmpty() ? QVariant() : QVariant(r.first());
}

QVariant LactationsTest::cowValue(const QString &id, const QString &column)
{
    const QStringList r = rows(u"SELECT %1 FROM {GRLA} WHERE IDG = :i"_s.arg(column), {{u"i"_s, id}});
    return r.isEmpty() ? QVariant() : QVariant(r.first());
}

qint64 LactationsTest::count(const QString &sql, const QVariantMap &values)
{
    const QStringList r = rows(sql, values);
    // -1 means no row came back, which keeps it apart from a count of 0.
    return r.isEmpty() ? -1 : r.first().toLongLong();
}

QStringList LactationsTest::texts() const
{
    return uitest::messageTexts(*messages);
}

// Each key field is filled in before its fetch; the cow's key comes from the test day just read. A
// failed ASSERT leaves only this function, and the calling test goes on.
void LactationsTest::position(const QString &recid)
{
    krave::Promene &p = forms->record<krave::Promene>();
    p = krave::Promene();
    p.RECID = recid;
    ASSERT_TRUE(forms->access<krave::Promene>().open());
    ASSERT_TRUE(forms->access<krave::Promene>().fetch(krave::Promene::Key::Po_RecID));
    krave::GRLA &g = forms->record<krave::GRLA>();
    g = krave::GRLA();
    g.IDG = p.IDG;
    ASSERT_TRUE(forms->access<krave::GRLA>().open());
    ASSERT_TRUE(forms->access<krave::GRLA>().fetch(krave::GRLA::Key::Po_IDG));
}

ui::ResponseCode LactationsTest::call(const QString &name, ui::RequestCode request)
{
    return callOpen(name, request, forms, {});
}

ui::ResponseCode callOpen(const QString &name, ui::RequestCode request, std::shared_ptr<data::Session> session,
                          const std::function<bool(QWidget *top)> &act)
{
    QTimer poll;
    poll.setInterval(5);
    // With an empty `act` there is nothing to wait for, so the timer does nothing and the
    // procedure must return by itself.
    bool acted = !act;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (acted)
            return;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isVisible())
                continue;
            // False means the wanted window is not there yet, so the next top-level widget or a
            // later tick tries again.
            if (act(top)) {
                acted = true;
                poll.stop();
                // A window the act left open is closed.
                for (ui::WindowController *w : top->findChildren<ui::WindowController *>())
                    if (w->procedureName() == name && w->isOpen())
                        w->finish(ui::ResponseCode::Cancelled);
                return;
            }
        }
    });
    // Started before the call below, which returns only when the procedure ends; the ticks arrive
    // from the event loop running inside it.
    poll.start();
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = std::move(session);
    const ui::ResponseCode r = ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
    poll.stop();
    QApplication::processEvents();
    return r;
}

} // namespace lactationstest
