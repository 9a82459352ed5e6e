// The pedigree request as the central database holds it, on every engine: an
// order never handed over is told and opens nothing; after the hand-over the
// view shows the request's animals and their count, and warns when the
// central rows no longer match the head's count.

#include "ovce/pedigree-orders/handover.h"
#include "ovce/pedigree-orders/procedures.h"
#include "ovce/pedigree-orders/requestview.h"

#include "common/extracts/flockhandover.h"
#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce_dict/tables/EIPEDN.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PEDO.h"
#include "ovce_dict/tables/PEDO_N.h"

#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"

#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace {

using namespace ovce;

class OvceRequestView : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        state = std::make_unique<ui::AppState>();
        state->setSetting(u"MATICNIBROJ"_s, u"M12"_s);
        ini = std::make_unique<ui::IniManager>(folder.filePath(u"Ovce.INI"_s));
        messages = std::make_unique<ui::MessageRecorder>(1);
        registerPedigreeOrderProcedures(registry);
        registry.setSessionFactory([this](const QString &) { return windows; });
        frame = std::make_unique<ui::Frame>(ui::FrameDeclaration{}, registry);
        frame->resize(1366, 768);
        for (const QString &acs : {u"RS01"_s, u"RS02"_s})
            ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
                o.ACS = acs;
                o.TETOVIR = acs.right(2);
                o.SH_VLASNIKA = u"0001"_s;
            }));
        ASSERT_TRUE(datatest::insertRow<PEDO_N>(*session, [](PEDO_N &o) {
            o.BROJ = 5;
            o.DATUM = 45400;
        }));
        for (const qint16 rb : {qint16(1), qint16(2)})
            ASSERT_TRUE(datatest::insertRow<PEDO>(*session, [&](PEDO &p) {
                p.BROJ = 5;
                p.RB = rb;
                p.ID = u"RS0"_s + QString::number(rb);
                p.TETOVIR = u"0"_s + QString::number(rb);
            }));
    }

    void TearDown() override
    {
        uitest::settle();
        frame.reset();
        uitest::settle();
        messages.reset();
        ini.reset();
        state.reset();
        windows.reset();
        EngineTest::TearDown();
    }

    // The view of the order's request, as the order list opens it.
    void view(const std::function<void(ui::ListWindow &)> &act)
    {
        windows->record<PEDO_N>().BROJ = 5;
        if (!readHandedOverRequest(*windows, frame.get()))
            return;
        ui::ProcedureCall caller;
        caller.name = u"PedigreNaloziO"_s;
        caller.session = windows;
        caller.frame = frame.get();
        uitest::callAndAct<ui::WindowController>(
            u"PedigreZahtevGOO"_s, [&](ui::WindowController &c) { act(*qobject_cast<ui::ListWindow *>(&c)); },
            [&] { return registry.call(u"PedigreZahtevGOO"_s, ui::RequestCode::None, caller, frame.get()); });
    }

    QStringList shown() const
    {
        QStringList out;
        for (const ui::MessageRequest &m : messages->messages())
            out << m.text;
        return out;
    }

    std::shared_ptr<data::Session> windows;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    ui::ProcedureRegistry registry;
    std::unique_ptr<ui::Frame> frame;
};

TEST_P(OvceRequestView, TellsAnOrderNeverHandedOverThenShowsTheRequestAndChecksItsCount)
{
    bool opened = false;
    view([&](ui::ListWindow &) { opened = true; });
    EXPECT_FALSE(opened);
    EXPECT_EQ(shown(), QStringList{u"Ovaj pedigre nije izvezen, nije evidentiran u GOO!"_s});

    const common::extracts::FlockHandOverOutcome out = common::extracts::handOverFlockOrder(
        *session, sheepHandOverTables(), {.order = 5, .organisation = 12, .registrationNumber = u"M12"_s, .today = 45600});
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    view([&](ui::ListWindow &w) {
        opened = true;
        EXPECT_EQ(w.window()->windowTitle(), u"Zahtev za izdavanje pedigrea"_s);
        QStringList ids;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            ids << w.list()->row(i)->texts.value(1).trimmed();
        EXPECT_EQ(ids, (QStringList{u"RS01"_s, u"RS02"_s}));
        EXPECT_EQ(w.window()->findChild<QLabel *>(u"count"_s)->text(), u"Ukupno grla: 2"_s);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(shown().size(), 1);

    // A row gone from the central request: the count no longer agrees.
    exec(u"DELETE FROM {EIPEDS} WHERE ID = 'RS02'"_s);
    view([&](ui::ListWindow &w) { EXPECT_EQ(w.window()->findChild<QLabel *>(u"count"_s)->text(), u"Ukupno grla: 1"_s); });
    EXPECT_EQ(shown().value(1), u"Izvezite ovaj pedigre ponovo, broj izvezenih grla nije isti kao na zahtevu!"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceRequestView, HB_ENGINES);

} // namespace
