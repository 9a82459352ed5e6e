#include "ovcemenu.h"

#include "common/frame/printsetup.h"

#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"

namespace ovce {

ui::FrameDeclaration frameDeclaration()
{
    ui::FrameDeclaration frame;
    frame.title = QString::fromUtf8(kFrameTitle);
    frame.menu = {ui::standardEditMenu(), ui::standardWindowMenu()};
    frame.toolbar = ui::navigationButtons();
    return frame;
}

void prepareFrame(ui::Frame &frame)
{
    common::connectPrintSetup(frame);
}

} // namespace ovce
