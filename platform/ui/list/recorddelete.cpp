/*
 * Asks the user, runs the deletion and shows the message if it fails. Both overloads end in the
 * one taking a callback, so the question and the outcomes are the same however the row is deleted.
 */
#include "recorddelete.h"

#include "platform/data/tablerelations.h"
#include "platform/ui/messagebox.h"

namespace ui {

DeleteOutcome deleteRecord(data::TableRelations &relations, QWidget *parent)
{
    return deleteRecord([&relations] { return relations.remove(); }, parent);
}

DeleteOutcome deleteRecord(const std::function<data::Result()> &remove, QWidget *parent)
{
    const int answer = MessageBox::show(QStringLiteral("Are you sure you want to delete the highlighted record?"),
                                        QStringLiteral("Confirm Delete"), MessageIcon::Question,
                                        QStringLiteral("&Yes|&No"), 2, false, parent);
    // Answers count from 1 in the order of the labels; anything but Yes leaves the row alone.
    if (answer != 1)
        return DeleteOutcome::NotConfirmed;
    const data::Result r = remove();
    if (r)
        return DeleteOutcome::Deleted;
    const data::PlatformMessage m = r.error().message();
    MessageBox::show(m.text, m.title, MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, parent);
    return DeleteOutcome::Refused;
}

} // namespace ui
