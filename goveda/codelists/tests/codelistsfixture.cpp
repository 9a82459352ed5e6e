/*
 * Builds the small database and registry a code-list test starts from, opens windows for the test
 * to act on, and takes it all down again. SetUp fills the tables through the fixture's session,
 * and callWindow passes that same session on, so a window called this way works on those rows.
 * callWindow goes through actOn, while actOnNew does its own polling to tell a new window from
 * open ones of the same name. TearDown releases the frame first and the data root last.
 */
#include "codelistsfixture.h"

#include "windowdriver.h"

#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/RASE_GOVEDA.h"
#include "goveda_dict/tables/RIZL.h"
#include "goveda_dict/tables/ROO.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "goveda/codelists/codelistprocedures.h"
#include "goveda/frame/govedaprocedures.h"
#include "goveda/frame/govedaprofile.h"

#include "common/frame/profile.h"
#include "common/frame/services.h"

#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace goveda_codelists_test {

namespace {

// Procedures of other parts that the code lists start.
const char *const kForeign[] = {"BrowseHBizGrla", "ExportFarmLista", "BrowseVLASNICIByVLA:Po_ShMesta",
                                "RListPoIzboru", "IspisSpiskaUzorkovanja", "ZapisnikKraveMS", "EvPredatihUz",
                                "IspisMesta", "RadniListVlasnikM", "BlankoZapisnikK", "BlankoZapisnikJ",
                                "KorekcijaMesta", "IspisAsist"};

} // namespace

void CodeListFixture::SetUp()
{
    dataRoot.emplace(folder.path());
    // A fatal failure inside a called function only leaves that function; the macro makes SetUp
    // stop as well. GoogleTest then skips the test body but still runs TearDown.
    ASSERT_NO_FATAL_FAILURE(openWorld());

    const common::Profile profile = goveda::profile();
    common::setProfile(profile);
    goveda::registerProcedures(registry);
    goveda::registerCodeListProcedures(registry);
    // A placeholder the program registers itself gives way to the recording one.
    standInForeign<goveda::MESTA>(kForeign, 1200, 760);

    // A few rows in the lists the others link to.
    using namespace goveda;
    // The third value links to ROO: service 1 carries 11, the "RC Novi Sad" row inserted further
    // down, while service 2 carries 0, which no ROO row here has.
    for (auto [code, name, central] : {std::tuple{1, "PSS Novi Sad", 11}, std::tuple{2, "PSS Sombor", 0}})
        ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [&](Sluzbe &r) {
            r.SH_SLUZBE = qint16(code);
            // Names go through fromUtf8 because several hold letters such as Š or ć, which
            // fromLatin1 would garble; the digit-only codes can use either.
            r.NAZIV1 = QString::fromUtf8(name);
            r.IDROO_G = central;
            r.NS_BG = u"NS"_s;
        }));
    ASSERT_TRUE(datatest::insertRow<Trezor>(*session, [](Trezor &r) {
        r.SHTREZORA = 1;
        r.NAZIV = u"Južnobački"_s;
    }));
    for (auto [code, name] : {std::pair{"21000", "Novi Sad"}, std::pair{"25000", "Sombor"}})
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [&](MESTA &r) {
            r.SH_MESTA = QString::fromLatin1(code);
            r.NAZIV = QString::fromUtf8(name);
            r.SH_SLUZBE = 1;
            r.SHTREZORA = 1;
        }));
    // ANGUS links to breed 1 in RASE_GOVEDA; ŠAROLE keeps 0, so it is unlinked although breed 7
    // has the same name.
    for (auto [breed, id] : {std::pair{"ANGUS", 1}, std::pair{"ŠAROLE", 0}})
        ASSERT_TRUE(datatest::insertRow<Rase>(*session, [&](Rase &r) {
            r.RASA = QString::fromUtf8(breed);
            r.IDRASE = id;
        }));
    for (auto [code, text] : {std::pair{0, "Nije izlučeno"}, std::pair{1, "Sterilitet"}, std::pair{3, "Bolest"}})
        ASSERT_TRUE(datatest::insertRow<RIZL>(*session, [&](RIZL &r) {
            r.SIFRA = quint8(code);
            r.RAZLOG = QString::fromUtf8(text);
        }));
    for (auto [id, name] : {std::pair{1, "Angus"}, std::pair{7, "Šarole"}})
        ASSERT_TRUE(datatest::insertRow<RASE_GOVEDA>(*session, [&](RASE_GOVEDA &r) {
            r.IDRASE = qint16(id);
            r.NAZIV = QString::fromUtf8(name);
        }));
    for (auto [id, name] : {std::pair{11, "RC Novi Sad"}, std::pair{12, "RC Sombor"}})
        ASSERT_TRUE(datatest::insertRow<ROO>(*session, [&](ROO &r) {
            r.IDROO = qint16(id);
            r.NAZIV = QString::fromUtf8(name);
        }));
    // Code order and name order differ on purpose of the data: by code Petrović, Anić, Babić, by
    // name Anić, Babić, Petrović. Place 21000 has two owners and 25000 one, so a filter by place
    // shows in the result.
    for (auto [code, name, place] : {std::tuple{"0001", "Petrović Petar", "21000"}, std::tuple{"0002", "Anić Ana", "25000"},
                                     std::tuple{"0003", "Babić Boris", "21000"}})
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &r) {
            r.SH_VLASNIKA = QString::fromLatin1(code);
            r.IME = QString::fromUtf8(name);
            r.SH_MESTA = QString::fromLatin1(place);
            r.BPG = u"123456789012"_s;
        }));
    for (const data::TableDef *t : {&MESTA::def(), &VLASNICI::def(), &Rase::def(), &Sluzbe::def()})
        session->access(*t).clearBuffer();
    // Messages of the test only.
    forgetMessages();
}

void CodeListFixture::TearDown()
{
    uitest::settle();
    // The frame goes while the session, state and message objects still exist. The resets also
    // work on members left empty by a SetUp that stopped early.
    frame.reset();
    uitest::settle();
    messages.reset();
    ini.reset();
    state.reset();
    errors.reset();
    session.reset();
    common::resetServices();
    dataRoot.reset();
}

ui::ResponseCode CodeListFixture::actOn(const QString &name, const std::function<void(ui::WindowController &)> &act,
                                        const std::function<ui::ResponseCode()> &call)
{
    return uitest::callAndAct<ui::WindowController>(name, act, call);
}

ui::ResponseCode CodeListFixture::actOnNew(const QString &name,
                                          const std::function<void(ui::WindowController &)> &act,
                                          const std::function<ui::ResponseCode()> &call)
{
    // Windows already open are remembered through QPointer, which turns null when its window is
    // destroyed, so a new window at a reused address is not taken for an old one.
    QList<QPointer<ui::WindowController>> before;
    for (QWidget *top : uitest::visibleTopLevels())
        for (ui::WindowController *w : top->findChildren<ui::WindowController *>())
            before << w;
    QTimer poll;
    poll.setInterval(5);
    // The timer can fire only while call() runs an event loop. If call() returns without such a
    // window, act never runs, so a test that depends on it must check that it did.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : uitest::visibleTopLevels()) {
            for (ui::WindowController *w : top->findChildren<ui::WindowController *>()) {
                if (w->procedureName() != name || !w->isOpen() || before.contains(w))
                    continue;
                // Stopped before act, which may run an event loop of its own; a further tick would
                // search again in the middle of it.
                poll.stop();
                // act may close and destroy the window, so it is looked at afterwards only through
                // the guard. One left open is cancelled, which lets a call() waiting for it
                // return.
                QPointer<ui::WindowController> guard(w);
                act(*w);
                if (guard && guard->isOpen())
                    guard->finish(ui::ResponseCode::Cancelled);
                // Leaves both loops at once, since act may have destroyed widgets that their lists
                // still point to.
                return;
            }
        }
    });
    poll.start();
    const ui::ResponseCode r = call();
    poll.stop();
    uitest::settle();
    return r;
}

ui::ResponseCode CodeListFixture::callWindow(const QString &name, ui::RequestCode request,
                                             const std::function<void(ui::WindowController &)> &act)
{
    ui::ProcedureCall caller;
    caller.name = u"BrowseTest"_s;
    caller.session = session;
    caller.frame = frame.get();
    return actOn(name, act, [&] { return registry.call(name, request, caller, frame.get()); });
}

void CodeListFixture::fitsTheScreen(ui::WindowController &window, const QString &name)
{
    QWidget *top = window.widget()->window();
    // Handles pending layout and resize events first, so the size measured is the settled one.
    QApplication::processEvents();
    // frameGeometry includes the title bar and borders: a total width of 1366 passes, 1367 fails.
    // EXPECT lets the height be checked and the picture saved even then.
    EXPECT_LE(top->frameGeometry().width(), 1366) << name.toStdString();
    EXPECT_LE(top->frameGeometry().height(), 768) << name.toStdString();
    const QByteArray shots = qgetenv("HERDBOOK_SCREENSHOTS");
    if (!shots.isEmpty())
        top->grab().save(QString::fromLocal8Bit(shots) + u"/"_s + name + u".png"_s);
}

} // namespace goveda_codelists_test
