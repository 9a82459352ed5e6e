#pragma once
// The breeders list of both cattle programs opened from its review window
// (`UnosBrojaGrla`, replaced by one that leaves a minimum of 2 animals):
// asked once, the list from the minimum with its totals' line and the XML
// button, which writes every owner of the work table, the minimum
// notwithstanding, and says so. The program gives its words, its counts and
// what it checks besides on the open list.

#include "windowdriver.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QFile>
#include <QtCore/QStringList>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace cattletest {

struct BreedersListFromMinimum
{
    QString organisation;                               // the setting NAZIVFIRME
    qint32 reportDay = 0;                               // the period's last day (a year long)
    void (*registerProcedures)(ui::ProcedureRegistry &) = nullptr;
    QStringList registered;                             // removed again at the end, beside the review window
    void (*minimumOfTwo)() = nullptr;                   // what the review window leaves
    void (*noMinimum)() = nullptr;                      // the minimum reset at the end
    int rows = 0;                                       // the list's rows from the minimum
    QString totals;                                     // its totals' line
    std::function<void(ui::ListWindow &)> alsoInList;   // the program's own checks on the open list
    QString (*xmlPath)() = nullptr;
    int xmlBreeders = 0;                                // the breeders the file holds
};

inline void expectBreedersListFromMinimum(const std::shared_ptr<data::Session> &shared, const BreedersListFromMinimum &run)
{
    ui::ErrorManager errors;
    ui::AppState state;
    state.setSetting(QStringLiteral("NAZIVFIRME"), run.organisation);
    ui::Period period = state.period();
    period.from = run.reportDay - 364;
    period.to = run.reportDay;
    state.setPeriod(period);
    QFile::remove(run.xmlPath());
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    run.registerProcedures(registry);
    int asked = 0;
    registry.remove(QStringLiteral("UnosBrojaGrla"));
    registry.add(QStringLiteral("UnosBrojaGrla"), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [&asked, &run](const ui::ProcedureCall &) {
                     ++asked;
                     run.minimumOfTwo();
                     return ui::ResponseCode::Completed;
                 });
    struct Unregister
    {
        const BreedersListFromMinimum &run;
        ~Unregister()
        {
            ui::ProcedureRegistry::program().remove(QStringLiteral("UnosBrojaGrla"));
            for (const QString &name : run.registered)
                ui::ProcedureRegistry::program().remove(name);
            run.noMinimum();
        }
    } unregister{run};
    ASSERT_TRUE(shared->connect());
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Test");
    caller.session = shared;
    ui::MessageRecorder messages;
    bool acted = false;
    uitest::callAndAct<ui::ListWindow>(QStringLiteral("SpisakOdgajivaca"), [&](ui::ListWindow &w) {
        acted = true;
        ASSERT_EQ(w.list()->rowCount(), run.rows);
        EXPECT_EQ(w.widget()->findChild<QLabel *>(QStringLiteral("totals"))->text(), run.totals)
            << qPrintable(w.widget()->findChild<QLabel *>(QStringLiteral("totals"))->text());
        EXPECT_TRUE(w.button(QStringLiteral("xml"))->isEnabled());
        w.runAction(QStringLiteral("xml"));
        if (run.alsoInList)
            run.alsoInList(w);
    }, [&] { return registry.call(QStringLiteral("SpisakOdgajivaca"), ui::RequestCode::None, caller, nullptr); });
    EXPECT_TRUE(acted);
    EXPECT_EQ(asked, 1);
    // Every owner of the work table once, the minimum notwithstanding.
    QFile file(run.xmlPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(run.xmlPath());
    EXPECT_EQ(file.readAll().count("<odgajivac "), run.xmlBreeders);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().text.startsWith(QStringLiteral("Kreirana je datoteka ")));
}

} // namespace cattletest
