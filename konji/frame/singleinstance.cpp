/*
 * Wraps the entry of a registered procedure so that a start from the frame first looks for its
 * open window. If frameWindowOf() finds one, it is brought forward and the call answers None;
 * otherwise the earlier entry runs with the same call. Other starts go straight to that entry.
 */
#include "singleinstance.h"

#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

namespace rudiv {

QMdiSubWindow *frameWindowOf(const ui::Frame &frame, const QString &procedure)
{
    for (QMdiSubWindow *child : frame.mdiArea()->subWindowList()) {
        const ui::WindowController *controller = ui::WindowController::of(child->widget());
        // A window opened by another caller does not count, even under the same procedure name.
        if (controller && controller->isOpen() && controller->call().startedFromFrame()
            && controller->procedureName().compare(procedure, Qt::CaseInsensitive) == 0)
            return child;
    }
    return nullptr;
}

void keepSingleInstance(ui::ProcedureRegistry &registry, const QStringList &procedures)
{
    for (const QString &name : procedures) {
        const ui::ProcedureInfo *found = registry.find(name);
        if (!found)
            continue;
        ui::ProcedureInfo info = *found;
        // Taken before info.entry is replaced, so that the wrapper calls the earlier entry and not
        // itself.
        const ui::ProcedureEntry start = info.entry;
        info.entry = [start, name](const ui::ProcedureCall &call) {
            if (call.startedFromFrame()) {
                if (QMdiSubWindow *open = frameWindowOf(*call.frame, name)) {
                    call.frame->mdiArea()->setActiveSubWindow(open);
                    open->raise();
                    return ui::ResponseCode::None;
                }
            }
            return start(call);
        };
        registry.remove(name);
        registry.add(std::move(info));
    }
}

} // namespace rudiv
