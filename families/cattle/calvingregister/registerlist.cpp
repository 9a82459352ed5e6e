/*
 * Turns a program's table map and the list options into the declaration of the register's list
 * window. Calvings are the primary table, and the other tables hang from them by outer joins.
 * Names are resolved to field indexes once, while the declaration is built; the callbacks then
 * work with those indexes. The book and the period are read anew whenever their callbacks run, so
 * filter and prints follow the current book. A name that cannot be resolved costs its join or
 * column, not the whole list, except for the calvings table, without which the declaration ends
 * early.
 */
#include "families/cattle/calvingregister/registerlist.h"

#include "common/calvings/calvingrules.h"
#include "common/roles/rolemap.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtGui/QColor>

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

namespace {

// The table of a label the map names; null (logged) when the role is empty
// or the dictionary has no such table.
const data::TableDef *listTable(data::Session &session, const char *role, const QString &label)
{
    // The temporary from toLatin1 lives until the call is over, so the pointer is good for the
    // lookup only and must not be kept.
    const data::TableDef *t = label.isEmpty() ? nullptr : session.dictionary().table(label.toLatin1().constData());
    if (!t)
        qWarning("registerList: RegisterTables.%s %s", role, label.isEmpty() ? "?" : qPrintable(label));
    return t;
}

// Reads the books' current buffer at the moment of the call, not a stored value. A missing table
// or field gives an empty text.
QString bookValue(data::Session &session, const data::TableDef *books, const QString &field)
{
    const int i = books ? registerField(*books, field) : -1;
    return i < 0 ? QString() : registerText(session.access(*books).sqlValue(i));
}

} // namespace

// The session must not be null and, like the program, must outlive the declaration: the callbacks
// keep the session's pointer and the program's reference. The options are only read during this
// call.
ui::ListDeclaration registerList(data::Session *s, const RegisterProgram &program, const RegisterListOptions &o,
                                 RegisterRowWriter writer)
{
    using J = data::View::Join;
    const RegisterTables &t = program.tables;
    ui::ListDeclaration d;
    d.title = u"REGISTAR TELENJA"_s;
    d.headerSorting = true;
    d.prepare(u"UnosPerioda"_s, {});
    const data::TableDef *births = listTable(*s, "calvings", t.calvings);
    // What is returned here has a title and the prepare step but no primary table, columns or
    // filter.
    if (!births)
        return d;
    d.primary = births;
    // The view's tables in RegisterViewTable's order (`at`: each one's index
    // in the view, -1 for a table the map leaves out, and the tables joined to it).
    const data::TableDef *tables[RegDistrict + 1] = {births};
    // Every table but the calvings needs its own -1: an element without an initialiser would be 0,
    // which is the calvings' index, and would pass for joined.
    int at[RegDistrict + 1] = {0, -1, -1, -1, -1, -1, -1};
    const auto joinOn = [&](int index, const char *role, const QString &label, int from, const QString &fromField,
                            const QString &toField) {
        // A table can be joined only through one that is already in the view. Without the owners,
        // for instance, assistant, place, service and district all drop out here, with no warning
        // of their own.
        if (at[from] < 0 || label.isEmpty())
            return;   // a table the program does not keep
        const data::TableDef *table = listTable(*s, role, label);
        const int a = registerField(*tables[from], fromField);
        const int b = table ? registerField(*table, toField) : -1;
        if (a < 0 || b < 0)
            return;
        // Both arrays are set together and only after both fields were found, so an index of 0 or
        // more in `at` guarantees a table pointer in `tables`.
        tables[index] = table;
        // The outer join keeps a calving in the list when its dam, owner or place has no record.
        at[index] = d.join(*table, J::LeftOuter, {{a, b}}, at[from]);
    };
    // The order matters: owners come before assistants and places, and places before services and
    // districts, since each join starts from an earlier one.
    joinOn(RegDam, "animals", t.animals, RegCalving, t.dam, t.animalIdentifier);
    joinOn(RegOwner, "owners", t.owners, RegCalving, t.owner, t.ownerCode);
    joinOn(RegAssistant, "assistants", t.assistants, RegOwner, t.ownerAssistant, t.assistantCode);
    joinOn(RegPlace, "places", t.places, RegOwner, t.ownerPlace, t.placeCode);
    joinOn(RegService, "services", t.services, RegPlace, t.placeService, t.serviceNumber);
    // The district after the service: the list joins no bull.
    if (o.districtJoin)
        joinOn(RegDistrict, "districts", t.districts, RegPlace, t.placeDistrict, t.districtCode);

    const int printed = registerField(*births, t.printedRegister);
    const int book = registerField(*births, t.book);
    const int year = registerField(*births, t.registerYear);
    const int number = registerField(*births, t.registerNumber);
    for (const RegisterListColumn &c : o.columns) {
        // The designation has no field of its own, so it must be handled before the field lookup,
        // which would skip it with a warning.
        if (c.designation) {
            ui::ListColumn &designation = d.computed(u"Registar"_s, QString(), u"@s14"_s);
            designation.group = c.group;
            // The four field indexes are captured by value because this function has returned by
            // the time a row is shown. A missing field counts as an empty text or 0.
            designation.value = [=](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
                const data::View &v = list.view();
                const auto text = [&](int field) { return field < 0 ? QString() : v.value(row, 0, field).toString(); };
                const auto whole = [&](int field) { return field < 0 ? 0 : v.value(row, 0, field).toInt(); };
                return registerDesignation(text(printed), text(book), whole(year), whole(number));
            };
            continue;
        }
        // The range is tested before `at` is indexed, and `tables` is read only for a joined
        // table.
        const bool joined = c.table >= 0 && c.table <= RegDistrict && at[c.table] >= 0;
        const int field = joined ? registerField(*tables[c.table], c.field) : -1;
        if (field < 0) {
            qWarning("registerList: no column %s of view table %d", qPrintable(c.field), c.table);
            continue;
        }
        // The column wants the table's index in the view, which need not equal its
        // RegisterViewTable number once a table is left out.
        ui::ListColumn &column = d.column(c.header, field, c.picture, at[c.table]);
        column.group = c.group;
        column.editable = c.editable;
    }

    // An unknown key is logged, and -1 goes on to the order.
    const int key = t.registerKey.isEmpty() ? -1 : births->keyIndex(t.registerKey.toLatin1().constData());
    if (key < 0)
        qWarning("registerList: RegisterTables.registerKey %s", qPrintable(t.registerKey));
    d.order(u"&1) ID"_s, key, ui::LocatorKind::Incremental).locatorField = year;
    const data::TableDef *books = listTable(*s, "books", t.books);
    // The three names bound here are the ones the filter text uses; rename them in both places.
    d.value(u"KNJIGA_REG"_s, [s, books, field = t.bookCode] { return bookValue(*s, books, field); });
    d.value(u"ODDATUMA"_s, [] { return ui::AppState::instance().period().from; });
    d.value(u"DODATUMA"_s, [] { return ui::AppState::instance().period().to; });
    const QString day = filterName(*births, t.birthDay);
    // Both ends count: a period from 1 to 31 January includes calvings of either day. The
    // two-argument arg fills all places in one pass, so a percent sign in a name is not replaced
    // again.
    d.filter = u"%1 = KNJIGA_REG AND %2 >= ODDATUMA AND %2 <= DODATUMA"_s.arg(filterName(*births, t.book), day);
    d.total(u"UKGRLA"_s, ui::ListTotal::Count);
    // Rows are edited in the grid; every write goes through the program's writer.
    d.editInPlace = true;
    const int birthDay = registerField(*births, t.birthDay);
    const int assistants = at[RegAssistant];
    const int assistant = assistants >= 0 ? registerField(*tables[RegAssistant], t.assistantCode) : -1;
    // The writer gets the stored row's birth day and the code of its owner's assistant, each 0
    // when there is no stored row or the field was not found.
    d.writeRow = [s, birthDay, assistants, assistant, writer](ui::RecordListView &list, ui::RowWrite write,
                                                              const data::ViewRow *stored) {
        const data::View &v = list.view();
        return writer(*s, write, stored && birthDay >= 0 ? v.value(*stored, 0, birthDay).toInt() : 0,
                      stored && assistant >= 0 ? v.value(*stored, assistants, assistant).toInt() : 0);
    };
    // An empty dead status must not get this far, or every calving with a blank status would be
    // coloured as dead.
    if (const int status = registerField(*births, t.print.status); status >= 0 && !t.deadStatus.isEmpty()) {
        d.rowColours = [status, dead = t.deadStatus](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (registerText(list.view().value(row, 0, status).toString()) == dead) {
                c.text = QColor(128, 0, 0);
                c.selectedBackground = QColor(128, 0, 0);
            }
            return c;
        };
    }
    using Run = ui::ResponseCode (*)(const RegisterProgram &, data::Session &, const RegisterBook &, const QString &,
                                     QWidget *);
    // Each action copies the books' table and column names but refers to the program, as its run
    // comes long after this function.
    const auto action = [&program, books, code = t.bookCode, name = t.bookName](const char *procedure,
                                                                               const QString &text, Run run) {
        return ui::ListAction{.name = QString::fromLatin1(procedure), .text = text,
                              .run = [&program, run, books, code, name](ui::ListWindow &list,
                                                                        const data::FilterExpression &query) {
                                  // Book and query are taken when the action is chosen, so a print
                                  // covers the book then in the buffer and the query then set in
                                  // the list. The same print started by name passes an empty query
                                  // instead.
                                  data::Session &session = *list.session();
                                  run(program, session, {bookValue(session, books, code), bookValue(session, books, name)},
                                      query.text(), list.window());
                              }};
    };
    d.action(action("register", u"REGISTAR PRIPLOĐAVANJA I OCENE TELADI"_s, &printRegister));
    d.action(action("byDate", u"ISPIS (po datumu)"_s, &printRegisterByDate));
    d.action(action("export", u"Izvoz za Excel"_s, &exportRegister));
    // The fields offered here must belong to tables joined above; the options keep the district's
    // in step with its join.
    d.query(o.queryFamily, o.queryFields);
    return d;
}

} // namespace cattle
