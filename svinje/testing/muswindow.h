#pragma once
// What the MUS forms' windows and prints share: the list that sets the
// default period, asks OdrediMUS, fills its work tables and shows the
// organisation's name above it; its columns of quotients (blank
// without a divisor), its totals and print buttons; and the forms' page
// (names and place, form name, title, institution line, period, boxed
// column heads, ruled detail lines, closing line, date and time footer).

#include "musforms.h"

#include "platform/report/item.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"

#include <QtCore/QVariantMap>

#include <functional>
#include <memory>

namespace data { class TableAccess; struct TableDef; }
namespace ui { struct ProcedureCall; }

namespace svinje {

// A MUS form's list `w`: the default period, the dialog, then `fill` into
// `workTables` (named in the session by `nameTables` before they are made).
// Answers the selection the tables are filled for, which the window's
// prints are handed: what another window sets meanwhile is not theirs.
using MusFill = std::function<data::Result(data::Session &, const MusSelection &)>;
std::shared_ptr<const MusSelection> prepareForm(ui::ListWindow &w, ui::ListDeclaration &d,
                                                const std::function<void(data::Session &)> &nameTables, MusFill fill,
                                                const QList<const data::TableDef *> &workTables);
// The organisation's name above a form's list, once it stands.
void showOffice(ui::ListWindow &w);

// Opens each work table of a form's session and empties it.
data::Result emptyWorkTables(std::initializer_list<data::TableAccess *> tables);

// A read-only column of a REAL quotient, blank when it had no divisor.
ui::ListColumn &quotientColumn(ui::ListDeclaration &d, const QString &header, int field);
// A print's value of a REAL quotient ("@n10.2"), blank when it had no divisor.
report::Item quotientItem(double x, double y, const QString &field);
// A sum shown in the totals bar.
void sumTotal(ui::ListDeclaration &d, const QString &caption, const QString &expression);
// A button (and pop-up entry) that runs `procedure` handed `filled` (the
// selection of the window's tables), then reads the list again.
void printAction(ui::ListDeclaration &d, const QString &text, const QString &procedure,
                 std::shared_ptr<const MusSelection> filled);
// The selection a form's print was handed by its window, else the program's.
MusSelection handedSelection(const ui::ProcedureCall &call);

// One column of a form's print: place and width (mm), title (lines split by
// "\n"), field, and whether it is a quotient that may be blank.
struct MusPrintColumn
{
    double x = 0;
    double width = 0;
    QString title;
    QString field;
    bool quotient = false;
};

struct MusPrintGroup
{
    double x = 0;
    double width = 0;
    QString title;
};

struct MusPrintLayout
{
    QString formName;                 // "OBRAZAC MUS-1"
    QString title;
    QList<MusPrintGroup> groups;      // heads over several columns
    QList<MusPrintColumn> columns;
    bool numbered = false;            // the first column is the running line number "RB"
    QStringList sums;                 // fields summed on the closing line (without prefix)
    QVariantMap averages;             // field (without prefix) -> its closing average
};

// The averages of `fields` over the rows of `table` in the session, NULL as
// 0; weighted by `weight` when it is not empty. A failed read leaves
// `averages` empty and answers the engine's error.
data::Result closingAverages(data::Session &session, const data::TableDef &table, const QStringList &fields,
                             const QString &weight, QVariantMap *averages);

std::unique_ptr<report::ViewReport> musPrint(data::Session &session, const data::TableDef &table,
                                             const MusPrintLayout &layout, const MusSelection &selection);

void registerMus1(ui::ProcedureRegistry &registry);
void registerMus2(ui::ProcedureRegistry &registry);
void registerBoarResults(ui::ProcedureRegistry &registry);
void registerMusDialog(ui::ProcedureRegistry &registry);

} // namespace svinje
