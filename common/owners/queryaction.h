#pragma once
// A list's button that starts a procedure by name with the list's query:
// the highlighted row is loaded into the record buffers, the query is handed
// to the procedure with the call, and the list reads its rows again. A row
// that cannot be read again is told and nothing starts (the buffers may hold
// the row read before); over an empty list the procedure starts. An owner
// list's buttons read the highlighted owner afresh before they start anything
// for him.

#include "platform/data/error.h"
#include "platform/data/filterexpression.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

namespace common {

inline ui::ListAction startWithListQuery(const QString &text, const QString &procedure)
{
    ui::ListAction a;
    a.text = text;
    a.run = [procedure](ui::ListWindow &list, const data::FilterExpression &query) {
        if (list.readCurrent() == ui::CurrentRead::Told)
            return;
        list.callProcedure(procedure, {.query = query.text()});
        list.list()->refresh();
    };
    return a;
}

// A button of an owner list that starts `procedure` by name for the
// highlighted owner; with `needsRows` it is disabled while the list is empty
// and the window reads the owner first (telling a failed read itself); with
// `withQuery` the list's query is handed to it with the call.
struct OwnerButton
{
    const char *name;
    const char *text;
    const char *procedure;
    bool needsRows = true;
    bool withQuery = false;
    bool inMenu = true;
    int menuOrder = 0;
    // A button left enabled over an empty list (`needsRows` false) that still
    // works on one owner: what is not done when the list shows none or he
    // cannot be read ("radni list nije odštampan"; loadHighlightedOwner).
    // Null: the procedure works on no owner (a help window, a print of the
    // whole list under its query) and runs over an empty list too.
    const char *notDone = nullptr;
};

// The highlighted owner read afresh into the owner buffer, for a button that
// stays enabled over an empty list yet works on one owner. False, told, when
// the list shows none (the buffer holds nobody, or whoever an earlier tab or
// query left there), when another workstation deleted him meanwhile, or when
// he cannot be read (the engine's words after): the caller then starts
// nothing. `button` names the button, `notDone` what was not done.
inline bool loadHighlightedOwner(ui::ListWindow &list, const QString &button, const QString &notDone)
{
    data::Result read;
    if (!list.list()->isEmpty() && list.list()->loadCurrent(&read))
        return true;
    const QString caption = QString(button).remove(QLatin1Char('&'));
    QString text;
    if (read)
        text = QStringLiteral("Nije izabran vlasnik: spisak je prazan, pa %1. Izaberite vlasnika u spisku, pa "
                              "pritisnite \"%2\" ponovo.")
                   .arg(notDone, caption);
    else if (read.code() == data::RecordNotFound)
        text = QStringLiteral("Izabrani vlasnik više ne postoji (u međuvremenu ga je obrisao drugi korisnik), pa %1. "
                              "Izaberite vlasnika u osveženom spisku.")
                   .arg(notDone);
    else
        text = QStringLiteral("Izabrani vlasnik nije pročitan, pa %1. Pokušajte ponovo; ako se greška ponovi, javite je "
                              "administratoru.\n\n")
                   .arg(notDone)
               + read.error().engineWords();
    ui::MessageBox::show(text, caption, ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, list.window());
    return false;
}

inline ui::ListAction ownerButton(const OwnerButton &b)
{
    const QString procedure = QString::fromUtf8(b.procedure);
    ui::ListAction a{.name = QString::fromLatin1(b.name), .text = QString::fromUtf8(b.text), .procedure = procedure,
                     .needsRows = b.needsRows, .inMenu = b.inMenu, .withCurrentRow = b.needsRows,
                     .menuOrder = b.menuOrder};
    if (b.needsRows) {
        // The window has read the owner; only the query is left to hand over.
        if (b.withQuery)
            a.run = [procedure](ui::ListWindow &list, const data::FilterExpression &query) {
                list.callProcedure(procedure, {.query = query.text()});
            };
    } else if (b.notDone) {
        a.run = [procedure, button = a.text, notDone = QString::fromUtf8(b.notDone),
                 withQuery = b.withQuery](ui::ListWindow &list, const data::FilterExpression &query) {
            if (loadHighlightedOwner(list, button, notDone))
                list.callProcedure(procedure, {.query = withQuery ? query.text() : QString()});
        };
    } else {
        a.run = [procedure, withQuery = b.withQuery](ui::ListWindow &list, const data::FilterExpression &query) {
            if (list.readCurrent() == ui::CurrentRead::Told)
                return;   // the highlighted owner is gone or unread: told
            list.callProcedure(procedure, {.query = withQuery ? query.text() : QString()});
        };
    }
    return a;
}

} // namespace common
