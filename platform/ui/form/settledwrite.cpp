/*
 * Shows the message takeNotice hands over, if there is one, in an information box with a single OK
 * button.
 */
#include "settledwrite.h"

#include "platform/data/connection.h"
#include "platform/ui/messagebox.h"

namespace ui {

void tellSettledWrite(data::Connection &connection, QWidget *parent)
{
    if (const std::optional<data::PlatformMessage> notice = connection.takeNotice())
        MessageBox::show(notice->text, notice->title, MessageIcon::Information, QStringLiteral("&OK"), 1, false, parent);
}

} // namespace ui
