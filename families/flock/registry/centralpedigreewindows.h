#pragma once
// The windows of the central pedigree table (centralpedigree.h): the list of
// every organisation's rows with the buttons that send and delete the
// organisation's own, show one row and start the two take-overs; the read-only
// form of a row (it refuses to insert, change or delete); the two take-overs'
// windows, whose logs are made anew when they open.

#include "families/flock/registry/centralpedigree.h"

#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/messagebox.h"

namespace flock {

struct CentralPedigreeWindows
{
    QString list, listTitle, form, idTakeOver, dataTakeOver;
    // The list's columns and tabs, the program's (the organisation's and the
    // holder's names joined in).
    std::function<void(ui::ListDeclaration &)> columns;
    // The form's fields: prompt, the central field's name, its picture and
    // the tip shown over the field and its prompt.
    struct FormField
    {
        QString prompt, field, picture, tip = {};
    };
    QList<FormField> formFields;
    // The holder's name and the sending organisation's, read for the row in
    // the central table's buffer: the holder's stands beside the field
    // `holderField`, the organisation's on the row below it.
    std::function<QStringList(data::Session &)> formNames;
    QString holderField = QStringLiteral("IDPKPO");
    QString sendButton, deleteButton, viewButton, idButton, dataButton;
    // The list's own buttons left off (by name: "view", "insert", "close" ...).
    QStringList hiddenButtons;
    QString sendQuestion, sendCaption, sendTitle, deleteQuestion, deleteCaption;
    // The icon of the send's and the deletion's questions.
    ui::MessageIcon questionIcon = ui::MessageIcon::Exclamation;
    QString idTitle, idText, idProgressTitle, idCountPrompt;
    QString dataTitle, dataText, dataProgressTitle, dataCountPrompt;
    // The organisation's number in the registry.
    std::function<int()> organisation;
    // Where the logs are written.
    std::function<QString()> logFolder;
};

void registerCentralPedigree(ui::ProcedureRegistry &registry, const CentralPedigreeDeclaration &d,
                             const CentralPedigreeWindows &w);

} // namespace flock
