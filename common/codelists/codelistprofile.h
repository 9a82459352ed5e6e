#pragma once
// Every program keeps its small reference tables as code lists of one pattern:
// a list of the table's rows in the order of a key, one tab per order, with the
// code and the name as columns, and a form with an entry for each; some link a
// row to one of a central list by a button beside the link field, and the
// central list itself is only picked from. A program declares each code list
// by a profile over its own tables:
//
//   common::CodeListProfile<goveda::RIZL> reasons;
//   reasons.listName = u"BrowseRIZL"_s;  reasons.title = u"RAZLOZI IZLUČENJA"_s;
//   reasons.formName = u"UpdateRIZL"_s;
//   reasons.orders = {{u"&1) ŠIFRA"_s, goveda::RIZL::Key::PO_SIFRI, ui::LocatorKind::Step}};
//   reasons.code = goveda::RIZL::F::SIFRA;  reasons.names = {goveda::RIZL::F::RAZLOG};
//   ui::CodeList<goveda::RIZL> c = common::codeList(reasons);   // anything of its own, then
//   c.add(registry);
//
// A code list whose columns and entries differ from code-then-names leaves
// `code` unset and adds its fields to what codeList() returns.

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/codelist.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/recordlistview.h"

#include <QtGui/QColor>

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace common {

// One sort order of a list: its tab, its key and how typing moves in it.
struct CodeListOrder
{
    QString tab;
    int key = -1;
    ui::LocatorKind locator = ui::LocatorKind::Incremental;
};

template<class Record>
struct CodeListProfile
{
    QString listName;                            // "BrowseRase"
    QString title;                               // the list's title, "RASE GRLA"
    QString formName;                            // "UpdateRase"; empty: a list only picked from
    QList<CodeListOrder> orders;                 // the keys of the list, one tab each
    std::optional<data::FieldRef<Record>> code = {};  // the code, the first column and entry
    QList<data::FieldRef<Record>> names = {};    // the name fields after it
};

// The central list a program's code list links to (the central breed list, the
// regional organisations of the main organisation): picked from on the
// caller's session, never changed; nothing is chosen before the user picks.
template<class Central>
struct CentralListProfile
{
    QString listName;                            // "BrowseRaseGOO"
    QString title;
    CodeListOrder order;
    QList<data::FieldRef<Central>> columns;
};

// The link of a code-list row to a row of a central list: the button
// `button` beside the link field opens the central list `picker`; when a row
// with a non-zero id was chosen, the id goes into the link field. Closed
// without a choice, the link stays as it was.
template<class Record, class Central>
struct CentralLink
{
    QString button;                              // the button's object name
    QString picker;                              // the central list's procedure
    std::function<void(Record &row, const Central &chosen)> take;
};

template<class Record>
ui::CodeList<Record> codeList(const CodeListProfile<Record> &profile)
{
    ui::CodeList<Record> c(profile.listName, profile.title, profile.formName);
    for (const CodeListOrder &o : profile.orders)
        c.order(o.tab, o.key, o.locator);
    if (profile.code) {
        c.field(*profile.code);
        for (data::FieldRef<Record> f : profile.names)
            c.field(f);
    }
    return c;
}

template<class Central>
ui::CodeList<Central> centralList(const CentralListProfile<Central> &profile)
{
    ui::CodeList<Central> c(profile.listName, profile.title);
    c.listSession = ui::SessionUse::CallersSession;
    c.order(profile.order.tab, profile.order.key, profile.order.locator);
    for (data::FieldRef<Central> f : profile.columns)
        c.field(f);
    c.prepare = [](data::Session &session) { session.access<Central>().clearBuffer(); };
    return c;
}

// The colours of a code list whose rows link to a central list by `link`:
// a row not linked yet (0) has grey text, and a grey bar when highlighted.
template<class Record>
std::function<ui::RowColours(const ui::RecordListView &, const data::ViewRow &)>
greyWhileUnlinked(data::FieldRef<Record> link)
{
    return [link](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, link.index).toLongLong() == 0)
            c.text = c.selectedBackground = QColor(0x80, 0x80, 0x80);
        return c;
    };
}

// Adds a small button beside the field: it opens the central list `picker` to
// choose from and, when a row was chosen, calls `take`; the form then shows
// its record anew.
void addCentralLink(ui::FormWindow &form, const QString &objectName, const QString &picker,
                    const std::function<void()> &take);

// Makes `field` the link field of `link`: the button follows it in the form.
template<class Record, class Central>
ui::CodeListField &linkToCentral(ui::CodeListField &field, const CentralLink<Record, Central> &link)
{
    return field.followedBy([link](ui::FormWindow &form) {
        addCentralLink(form, link.button, link.picker,
                       [&form, link] { link.take(form.record<Record>(), form.record<Central>()); });
    });
}

// Loads the highlighted row into the record buffer, where `procedure` reads
// it, and calls it; then reads the list again when `rereadsList` and gives the
// focus back to the list (the work buttons of a code list). A row that cannot
// be read again is told, and the procedure is not called.
void callOnCurrent(ui::ListWindow &list, const QString &procedure, bool rereadsList);

} // namespace common
