// The central pedigree list's "VIDI GRLO" on a highlighted row that cannot
// be read again, on every engine: another workstation deleted it after the
// list read it, or the central table is out of reach. The button tells it as
// Change does and opens no form on the row read before; read again, the form
// shows the highlighted row.

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/dictionary/ovcetables.h"
#include "ovce/pedigree/pedigreeprocedures.h"

#include "families/flock/tests/registry/flockcentralpedigreerows.h"

#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/tests/support/procedurewindows.h"
#include "platform/ui/tests/support/rownotread.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

const QString kCentralGone = uitest::kRowGone;
const QString kCentralUnread = uitest::kRowUnreadHead;

class OvceCentralPedigreeRowGone : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(session->access<ovce::POREKLO_O>().open());
        for (const char *id : {"Z1", "Z2"})
            central(id);
    }

    void central(const char *id)
    {
        flockcentraltest::addCentral<ovce::POREKLO_O>(*session, {{"ID", id}, {"TETOVIR", id}, {"IDOOO", 9}});
    }

    // The list on a session of its own, "VIDI GRLO" pressed on its second row
    // after `meanwhile`; the rows it lists then, and the forms it opened.
    void view(const std::function<void(data::Session &)> &meanwhile, std::function<void(ui::ListWindow &)> after = {})
    {
        std::shared_ptr<data::Session> shared = newSession();
        ASSERT_TRUE(shared->connect());
        uitest::ProcedureWindows windows(folder.filePath(u"Ovce.INI"_s), &ovce::registerPedigreeProcedures);
        windows.state.setSetting(u"IDOOO"_s, u"5"_s);
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        program.remove(u"VidiPOREKLO_O"_s);
        program.add(u"VidiPOREKLO_O"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                    [this](const ui::ProcedureCall &call) {
                        shown << call.session->record<ovce::POREKLO_O>().ID.trimmed();
                        return ui::ResponseCode::Cancelled;
                    });
        EXPECT_TRUE(windows.call<ui::ListWindow>(u"SveOvcePoreklo"_s, ui::RequestCode::None, shared,
                                                 [&](ui::ListWindow &l) {
                                                     ASSERT_EQ(l.list()->rowCount(), 2);
                                                     l.list()->setCurrentIndex(1);
                                                     meanwhile(*shared);
                                                     if (after)
                                                         after(l);
                                                 }));
        told = windows.texts();
    }

    QStringList shown;
    QStringList told;
};

INSTANTIATE_TEST_SUITE_P(Engines, OvceCentralPedigreeRowGone, HB_ENGINES);

TEST_P(OvceCentralPedigreeRowGone, ViewingARowThatCannotBeReadAgainIsToldAndOpensNoForm)
{
    int listed = -1;
    view([&](data::Session &) { exec(u"DELETE FROM {POREKLO_O} WHERE ID = 'Z2'"_s); },
         [&](ui::ListWindow &l) {
             l.button(u"viewRow"_s)->click();
             listed = l.list()->rowCount();
         });
    EXPECT_EQ(shown, QStringList());
    EXPECT_EQ(told, QStringList{kCentralGone});
    EXPECT_EQ(listed, 1);
    central("Z2");

    view([](data::Session &) {},
         [&](ui::ListWindow &l) {
             datatest::TableAway away(*l.session(), ovce::POREKLO_O::def());
             l.button(u"viewRow"_s)->click();
         });
    EXPECT_EQ(shown, QStringList());
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.first().startsWith(kCentralUnread)) << told.first().toStdString();
    EXPECT_FALSE(told.first().mid(kCentralUnread.size()).trimmed().isEmpty());

    view([](data::Session &) {}, [](ui::ListWindow &l) { l.button(u"viewRow"_s)->click(); });
    EXPECT_EQ(shown, QStringList{u"Z2"_s});
}

} // namespace
