// Every window Torvik registers, opened on a 1366x768 screen over a farm with
// one cow: each must lie inside the screen with its texts whole on every tab it
// shows (the ui test support's window check). The procedures come from the registry, so a window added
// later is checked without a new test.

#include "torviktest.h"
#include "windowcheck.h"

#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QTimer>
#include <QtWidgets/QDialog>

namespace {

using namespace torviktest;

class EveryWindow : public TorvikTest
{
};

TEST_P(EveryWindow, FitsTheScreenAndShowsItsTextsWhole)
{
    herd.animal(QStringLiteral("RS0000001201"), QStringLiteral("0012"), [](krave::GRLA &g) {
        g.RASA = QStringLiteral("HF");
        g.RBR = 2;
    });
    herd.event(QStringLiteral("RS0000001201"), [](krave::Promene &p) {
        p.DATUM_L = 45000;
        p.RBR = 2;
    });
    herd.insemination(QStringLiteral("RS0000001201"), 45100);
    highlight(QStringLiteral("RS0000001201"));
    // The forms view the rows their lists leave in the buffers.
    for (data::TableAccess *a : {&lists->access<krave::Promene>(), &lists->access<krave::Osemen>()}) {
        ASSERT_TRUE(a->open());
        ASSERT_TRUE(a->first(a->def().primaryKey()));
    }
    int opened = 0;
    for (const QString &name : std::as_const(names)) {
        const ui::ProcedureInfo *info = ui::ProcedureRegistry::program().find(name);
        if (!info || info->kind == ui::ProcedureKind::Process)
            continue;
        const ui::RequestCode request =
            info->kind == ui::ProcedureKind::Form ? ui::RequestCode::View : ui::RequestCode::None;
        QStringList found;
        bool seen = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget *w : uitest::visibleTopLevels()) {
                if (seen || w->windowTitle().isEmpty())
                    continue;
                seen = true;
                for (const QString &p : windowcheck::problemsOnEveryTab(w))
                    found << QStringLiteral("%1 (%2): %3").arg(name, w->windowTitle(), p);
                if (auto *dialog = qobject_cast<QDialog *>(w))
                    dialog->reject();
                else
                    w->close();
            }
        });
        poll.start();
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("Test");
        caller.session = lists;
        ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
        poll.stop();
        uitest::settle();
        EXPECT_TRUE(seen) << name.toStdString();
        EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
        opened += seen ? 1 : 0;
    }
    EXPECT_GE(opened, 11);
}

// The windows are the same on every engine: the embedded one serves.
INSTANTIATE_TEST_SUITE_P(Embedded, EveryWindow, ::testing::Values("sqlite"), datatest::engineName);

} // namespace
