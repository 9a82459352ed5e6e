#pragma once
// What the whole-program tests (the menu walk and every registered window)
// need to know of the program they run over. Each program's tests folder
// defines programUnderTest() beside its small organisation database.

#include "common/frame/profile.h"
#include "common/frame/runprogram.h"
#include "platform/ui/menudeclaration.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace data {
class Session;
struct Dictionary;
} // namespace data
namespace ui {
class Frame;
class ProcedureRegistry;
} // namespace ui

namespace programtest {

struct ProgramUnderTest
{
    // The program's name as its scratch folder and the test suites carry it
    // ("Ovce"); its screenshots are named by it in lower case.
    QString name;
    std::function<const data::Dictionary &()> dictionary;
    std::function<common::Profile()> profile;
    std::function<ui::FrameDeclaration()> frame;
    // The program's parts alone, as the program registers them at its start.
    std::function<void(ui::ProcedureRegistry &)> registerParts;
    // Every part with the program's profile set, as the tests open them.
    std::function<void(ui::ProcedureRegistry &)> registerEverything;
    // The rows of the small organisation database the windows open over.
    std::function<bool(data::Session &)> addSampleRows;

    // Every item of the menu and every button of the toolbar names a
    // registered procedure (a program whose parts are all built).
    bool everyItemBuilt = false;
    // Names that only say they are not defined: a print a window offers
    // before it has a body, or a menu item the program keeps with no window
    // behind it (such an item needs no registered procedure).
    QStringList placeholders;
    // Set on the opened frame before its menus are looked at (a menu the
    // start greys for an unregistered organisation, enabled).
    std::function<void(ui::Frame &)> prepareFrame;

    // A form that stores a new row over the small organisation database, and
    // what is typed into it, field by prompt (the tests of a save the
    // database fails: locked, full, read-only, damaged, a server restarted).
    // `%1` in a typed text is a number each save makes its own.
    struct NewRowForm
    {
        QString list;        // the list the form's rows are shown in
        QString procedure;
        std::vector<std::pair<QString, QString>> typed;
    };
    NewRowForm newRowForm;
};

const ProgramUnderTest &programUnderTest();

// Every part registered through the start the program's main runs
// (common::registerProgram: the profile made the program's and what its
// prints need installed), as the windows are opened.
inline void registerAsMainDoes(ui::ProcedureRegistry &registry)
{
    const ProgramUnderTest &program = programUnderTest();
    common::registerProgram(program.profile(), registry, program.registerEverything);
}

} // namespace programtest
