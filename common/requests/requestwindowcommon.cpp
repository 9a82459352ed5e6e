/*
 * Helpers shared by the request windows work on what the caller hands them: a list declaration, a
 * form or a step's result. The list helpers store closures that hold field numbers and keys by
 * value, so they stay valid after the declaring function returns. The numbering works on the
 * form's own head buffer before a save, and failed steps end in one error box through
 * reportFailureText.
 */
#include "requestwindowcommon.h"

#include "requestwindows.h"
#include "windowrow.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"

#include <QtGui/QShortcut>

#include <utility>

using namespace Qt::StringLiterals;

namespace common::requests::windowparts {

// The taken mark is tested first, so a request with both marks set to 1 shows grey, not green. A
// row with neither mark returns untouched RowColours.
decltype(ui::ListDeclaration::rowColours) takenOrProcessedColours(int taken, int processed)
{
    return [taken, processed](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, taken).toInt() == 1)
            c.text = c.selectedBackground = grey();
        else if (list.view().value(row, 0, processed).toInt() == 1)
            c.text = c.selectedBackground = green();
        return c;
    };
}

decltype(ui::ListDeclaration::rowColours) doneColours(int done, bool selection)
{
    return [done, selection](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, done).toInt() == 1) {
            c.text = grey();
            if (selection)
                c.selectedBackground = grey();
        }
        return c;
    };
}

// Reaches only the columns already declared, so call it after the last column is added.
void readOnly(ui::ListDeclaration &d)
{
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
}

// The result tells the caller whether the save may go on. With 41 as the highest number, a form
// holding 0 gets 42 from a `next` built on nextRequestNumber, while a typed 17 is kept if no
// request has it.
bool numberNewRequest(ui::FormWindow &form, const std::function<qint32(data::Result *)> &next, bool *numbered)
{
    if (form.formRequest() != ui::RequestCode::Insert)
        return true;
    const data::TableDef &head = *form.table();
    const Row record(head, form.buffer(head));
    const bool given = record.number("BROJ") == 0;
    // Set before `next` runs, so it is true even when fetching the number then fails.
    if (numbered)
        *numbered = given;
    if (given) {
        data::Result error;
        record.set("BROJ", next(&error));
        form.refresh();
        return error.ok();
    }
    return requestNumberFree(form);
}

bool removeFromOthers(ui::MessageIcon icon, QWidget *parent)
{
    return ui::MessageBox::show(u"Ukloni sa spiska grla koja se već na nekom zahtevu?"_s, u"UKLONI SA SPISKA"_s, icon,
                                u"Da|Ne"_s, 1, false, parent)
           == 1;
}

void reportFailureText(const QString &whatAndWhatToDo, const QString &engineWords, QWidget *parent)
{
    ui::MessageBox::show(whatAndWhatToDo + u'\n' + engineWords, QString(), ui::MessageIcon::Error, u"&OK"_s, 1, false,
                         parent);
}

// Unlike reportFailure it leaves out the step tag: code 90 with separator ": " reads "90: no such
// column".
void reportCoded(const StepResult &r, const QString &separator, const QString &whatAndWhatToDo, QWidget *parent)
{
    if (!r.ok())
        reportFailureText(whatAndWhatToDo, QString::number(r.result.code()) + separator + r.result.text(), parent);
}

// The name broj in the filter is resolved through the value declared here, so the two must keep
// the same spelling.
void ownerRowsOf(ui::ListDeclaration &d, const data::TableDef &rows, qint32 number)
{
    d.value(u"broj"_s, [number] { return number; });
    d.filter = filterName(rows, u"BROJ"_s) + u" = broj"_s;
    d.countRows = true;
    d.total(u"ZBIRGRLA"_s, ui::ListTotal::Sum, filterName(rows, u"UKGRLA"_s));
}

// Needs a list declared through ownerRowsOf, which turns on the row count and declares the
// ZBIRGRLA total read here.
QString ownersTotals(const ui::RecordListView &list)
{
    return u"VLASNIKA: %1   GRLA: %2"_s.arg(list.totalRows()).arg(list.total(u"ZBIRGRLA"_s).toLongLong());
}

// Number and owner code are copied out of `owner` now, so the list does not follow later changes
// of that row.
void ownerLinesOf(ui::ListDeclaration &d, const data::TableDef &lines, const QString &ownerField, const Row &owner)
{
    d.value(u"broj"_s, [n = owner.number("BROJ")] { return n; });
    d.value(u"vlasnik"_s, [o = owner.text("SH_VLASNIKA")] { return o; });
    d.filter = filterName(lines, u"BROJ"_s) + u" = broj AND "_s + filterName(lines, ownerField) + u" = vlasnik"_s;
}

// The shortcut is a child of `window` and is deleted with it.
void hiddenToolKey(QWidget *window, QObject *receiver, const QKeySequence &keys, const QString &name,
                   std::function<void()> activated)
{
    auto *key = new QShortcut(keys, window);
    key->setObjectName(name);
    key->setContext(Qt::WindowShortcut);
    QObject::connect(key, &QShortcut::activated, receiver, std::move(activated));
}

void OwnerRowForm::declareOwnerRow(const data::TableDef &rows, const OwnerLookup &owner,
                                   const std::function<void()> &further)
{
    setTable(rows, u"Form ZAHTEVHBV"_s);
    addTab(u"&1) General"_s);
    entry(u"ŠIFRA VLASNIKA:"_s, rows.fieldIndex("SH_VLASNIKA"), u"@s4"_s)
        .lookup({owner.owners, owner.code}, owner.key, owner.picker)
        .show({owner.owners, owner.name});
    // Runs between the owner entry and the GOTOV box, which fixes where the program's own controls
    // stand on the tab.
    if (further)
        further();
    checkBox(u"GOTOV"_s, rows.fieldIndex("GOTOV"));
}

// The head's buffer must already hold the request, since its BROJ is copied as it stands.
void OwnerRowForm::primeOwnerRow(const data::TableDef &rows, const data::TableDef &head)
{
    Row(rows, buffer(rows)).set("BROJ", Row(head, buffer(head)).number("BROJ"));
}

} // namespace common::requests::windowparts
