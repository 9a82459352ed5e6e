/*
 * Carries the chosen period, office and owner from the dialog through the work tables to the
 * printed page. The selection lives in the application state; prepareForm puts the default period
 * there, names the dialog that changes it, and copies it when the tables are filled. That shared
 * copy goes through printAction to the print procedure, where handedSelection takes it out, so the
 * page heading agrees with its rows. closingAverages reads footer values from a work table, and
 * musPrint builds the report from a layout holding them. Lists, detail lines and averages share
 * one rule for a quotient without divisor.
 */
#include "muswindow.h"

#include "svinje/frame/workfill.h"
#include "svinje/frame/officename.h"

#include "common/frame/workingyear.h"

#include "platform/core/clock.h"
#include "platform/core/decimal.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/valuescope.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedure.h"

#include <QtCore/QDate>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using report::Item;

// The owner chosen last in the forms' dialog (the period and the
// organisation are the program's own).
QString &chosenOwner()
{
    // Answers a reference to the kept value itself, so setMusSelection stores the owner by
    // assigning to the result.
    return ui::AppState::instance().keptInput<QString>(QStringLiteral("svinje.mus.chosenOwner"));
}

// Only NULL becomes the invalid decimal; a quotient that really is 0 passes through and shows as
// 0.
QVariant blankWithoutDivisor(const QVariant &v)
{
    return v.isNull() ? QVariant::fromValue(core::Decimal::invalid()) : v;
}

} // namespace

// The office is kept as text in the period; text that is empty or not a number reads as 0.
MusSelection musSelection()
{
    const ui::Period p = ui::AppState::instance().period();
    return {p.from, p.to, p.regionalOffice.trimmed().toInt(), chosenOwner()};
}

void setMusSelection(const MusSelection &selection)
{
    // The whole period is read first and written back, so that any member not set here keeps its
    // value.
    ui::Period p = ui::AppState::instance().period();
    p.from = selection.from;
    p.to = selection.to;
    // Stored without padding: office 7 is kept as "7", and the dialog pads it to "07" for its
    // entry.
    p.regionalOffice = QString::number(selection.office);
    ui::AppState::instance().setPeriod(p);
    // Four characters is also the limit of the dialog's owner entry; the cut holds for callers
    // that do not come through it.
    chosenOwner() = selection.owner.trimmed().left(4);
}

namespace {

// 1 October of the working year before to 30 September of the working year
// (the settings row "Godina"), into the program's period. A row left empty is
// the year of today; one that is no year is told and the period stays.
void setMusDefaultPeriod(QWidget *parent)
{
    const std::optional<int> year = common::workingYearOrToday(parent);
    if (!year)
        return;
    // Starts from the current selection so that only the dates change; the office and owner chosen
    // last stay. For working year 2024 the period becomes 1 October 2023 to 30 September 2024.
    MusSelection s = musSelection();
    s.from = core::dayNumber(*year - 1, 10, 1);
    s.to = core::dayNumber(*year, 9, 30);
    setMusSelection(s);
}

} // namespace

std::shared_ptr<const MusSelection> prepareForm(ui::ListWindow &w, ui::ListDeclaration &d,
                                                const std::function<void(data::Session &)> &nameTables, MusFill fill,
                                                const QList<const data::TableDef *> &workTables)
{
    // Must come before the dialog, which takes its starting values from the program's selection.
    // Opening a form therefore replaces dates chosen earlier whenever the working year can be
    // read.
    setMusDefaultPeriod(w.window());
    nameTables(*w.session());   // made under the form's names before the fill
    // Shared because the fill writes it while the print buttons only hold the pointer. Until the
    // fill runs it has the struct's defaults: days 0, office 0, no owner.
    auto filled = std::make_shared<MusSelection>();
    fillAfterDialog(w, d, {.dialog = u"OdrediMUS"_s,
                           .fill = [&w, fill, filled] {
                               *filled = musSelection();
                               // The fill gets the copy rather than a second read of the program's
                               // selection, so tables and prints cannot differ.
                               return fill(*w.session(), *filled);
                           },
                           .tables = workTables,
                           .failure = u"Obrazac nije izračunat. Proverite vezu sa bazom i otvorite obrazac ponovo."_s,
                           .caption = u"OBRADA U TOKU..."_s});
    return filled;
}

// Stops at the first table that fails; the tables before it in the list are already empty by then.
data::Result emptyWorkTables(std::initializer_list<data::TableAccess *> tables)
{
    for (data::TableAccess *t : tables) {
        if (data::Result r = t->open(); !r)
            return r;
        if (data::Result r = t->removeAll(); !r)
            return r;
    }
    return {};
}

ui::ListColumn &quotientColumn(ui::ListDeclaration &d, const QString &header, int field)
{
    ui::ListColumn &c = d.column(header, field, u"@n10.2"_s);
    // The field number is captured by value because the function is called long after this one has
    // returned.
    c.value = [field](const ui::RecordListView &list, const data::ViewRow &row) {
        return blankWithoutDivisor(list.view().value(row, 0, field));
    };
    c.field = -1;
    return c;
}

report::Item quotientItem(double x, double y, const QString &field)
{
    // The blank is decided when the item is evaluated during printing, from the value the field
    // has then.
    return Item::computed(x, y, [field](const report::ValueScope &s) { return blankWithoutDivisor(s.value(field)); },
                          u"@n10.2"_s);
}

void sumTotal(ui::ListDeclaration &d, const QString &caption, const QString &expression)
{
    d.total(caption, ui::ListTotal::Sum, expression, QString());
    d.showTotals(u"@n-14"_s, QString(), false);
}

void printAction(ui::ListDeclaration &d, const QString &text, const QString &procedure,
                 std::shared_ptr<const MusSelection> filled)
{
    d.action({.name = procedure, .text = text,
              .run = [procedure, filled](ui::ListWindow &list, const data::FilterExpression &) {
                  // The pointer is followed at the click, not when the button is declared, so the
                  // print receives what the fill stored in the meantime, as a copy of its own.
                  list.callProcedure(procedure, {.value = *filled});
                  list.list()->refresh();
                  list.list()->table()->setFocus();
              }});
}

MusSelection handedSelection(const ui::ProcedureCall &call)
{
    const MusSelection *handed = call.handed.valueAs<MusSelection>();
    return handed ? *handed : musSelection();
}

// Reads the program's selection at the moment of the call, so call it only after the dialog has
// set the office.
void showOffice(ui::ListWindow &w)
{
    auto *office = new QLabel(officeName(*w.session(), musSelection().office));
    office->setObjectName(u"office"_s);
    w.topArea()->addWidget(office);
}

data::Result closingAverages(data::Session &session, const data::TableDef &table, const QStringList &fields,
                             const QString &weight, QVariantMap *averages)
{
    averages->clear();
    QStringList sums;
    // NULL counts as 0 but its row still divides: 10 and NULL average 5. With weights 1 and 3,
    // values 10 and 20 give 70 / 4 = 17.5 instead of the plain 15. The factor 1.0 prevents integer
    // division, and NULLIF turns an empty table or a zero weight sum into NULL, hence a blank.
    for (const QString &f : fields)
        sums.append(weight.isEmpty() ? u"SUM(COALESCE(%1, 0)) * 1.0 / NULLIF(COUNT(*), 0)"_s.arg(f)
                                     : u"SUM(COALESCE(%1, 0) * %2) * 1.0 / NULLIF(SUM(%2), 0)"_s.arg(f, weight));
    data::Statement st(session, u"SELECT %1 FROM {%2}"_s.arg(sums.join(u", "_s), QString::fromLatin1(table.label)));
    if (data::Result r = st.exec(); !r)
        return r;
    // One row always comes of sums without a GROUP BY: none is a failed read.
    if (!st.next())
        return data::Error(data::RecordNotFound, u"SELECT %1"_s.arg(QString::fromLatin1(table.label)));
    // The select list was built in the order of `fields`, so column i belongs to field i.
    for (int i = 0; i < fields.size(); ++i)
        averages->insert(fields.at(i), blankWithoutDivisor(st.value(i)));
    return {};
}

std::unique_ptr<report::ViewReport> musPrint(data::Session &session, const data::TableDef &table,
                                             const MusPrintLayout &layout, const MusSelection &selection)
{
    const QString prefix = QString::fromLatin1(table.prefix) + u':';
    report::ReportDefinition def(u"MUS1 Report"_s);
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(8, 8, 8, 8);
    // The table's right edge sets the page's width: columns at 0 and 10, 10 and 30 wide, give 40.
    // Titles centre on it and the heading's right side is measured back from it.
    double right = 0;
    for (const MusPrintColumn &c : layout.columns)
        right = qMax(right, c.x + c.width);
    const double headTop = 30;
    const double titleTop = headTop + 6;
    report::Band &head = def.addBand(report::Band::pageHeader(headTop + 22));
    head.add(Item::field(0, 0, u"NAZIVFIRME"_s, u"@s64"_s).points(9))
        .add(Item::field(0, 5, u"MESTO"_s, u"@s64"_s).points(9))
        .add(Item::text(right - 50, 0, layout.formName).width(50).align(report::Align::Right).bold())
        .add(Item::field(right - 60, 5, u"SLUZBA"_s, u"@s30"_s).width(60).align(report::Align::Right))
        .add(Item::text(0, 12, layout.title).width(right).align(report::Align::Center).points(12).bold())
        .add(Item::field(0, 18, u"INSTITUCIJA"_s, u"@s80"_s).width(right).align(report::Align::Center))
        .add(Item::text(right - 75, 24, u"Period prašenja"_s))
        .add(Item::field(right - 50, 24, u"ODDATUMA"_s, u"@d6."_s))
        .add(Item::text(right - 31, 24, u" - "_s))
        .add(Item::field(right - 25, 24, u"DODATUMA"_s, u"@d6."_s))
        .add(Item::box(0, headTop, right, 22));
    for (const MusPrintGroup &g : layout.groups)
        head.add(Item::text(g.x, headTop + 1, g.title).width(g.width).align(report::Align::Center))
            .add(Item::line(g.x, headTop + 5, g.x + g.width, headTop + 5));
    report::Band &detail = def.addBand(report::Band::detail(6));
    report::Band &closing = def.addBand(report::Band::reportFooter(8));
    for (const MusPrintColumn &c : layout.columns) {
        // A column belongs to a group by its left edge alone. A group at 40 of width 60 takes
        // columns from 40 up to, but not including, 100.
        const bool grouped = std::any_of(layout.groups.begin(), layout.groups.end(), [&](const MusPrintGroup &g) {
            return c.x >= g.x && c.x < g.x + g.width;
        });
        const QStringList lines = c.title.split(u'\n');
        // Title lines stand 4 mm apart, from 36 mm, or from 40 mm below a group's rule at 35.
        // Three lines under a group start at 40, 44 and 48, and the box ends at 52.
        for (int i = 0; i < lines.size(); ++i)
            head.add(Item::text(c.x + 1, (grouped ? titleTop + 4 : titleTop) + i * 4, lines.at(i))
                         .width(c.width - 2)
                         .align(report::Align::Center));
        // A column at 0 gets no rule here, since the box and the detail's outer lines draw that
        // edge. Under a group the rule starts below the group's title so as not to cut it.
        if (c.x > 0) {
            head.add(Item::line(c.x, grouped ? headTop + 5 : headTop, c.x, headTop + 22));
            detail.add(Item::line(c.x, 0, c.x, 6));
        }
        // The field's name decides the format: one ending in "RASA" prints as left-aligned text,
        // others as right-aligned numbers. A new text column needs such a name or a change here.
        const bool text = c.field.endsWith(u"RASA"_s);
        const QString picture = text ? u"@s20"_s : c.field == u"RB"_s ? u"@n-7"_s : u"@n-14"_s;
        Item value = c.quotient ? quotientItem(c.x + 1, 1, c.field) : Item::field(c.x + 1, 1, c.field, picture);
        detail.add(value.width(c.width - 2).align(text ? report::Align::Left : report::Align::Right));
        // Columns name fields with the table's prefix, `sums` and `averages` without it, so it is
        // cut before the lookup. A field in both lists is summed; one in neither leaves its
        // closing cell empty.
        const QString bare = c.field.startsWith(prefix) ? c.field.mid(prefix.size()) : c.field;
        if (layout.sums.contains(bare))
            closing.add(Item::total(c.x + 1, 2, report::TotalKind::Sum, c.field, u"@n-14"_s)
                            .width(c.width - 2)
                            .align(report::Align::Right));
        else if (layout.averages.contains(bare))
            closing.add(Item::field(c.x + 1, 2, u"AVG_"_s + bare, u"@n10.2"_s).width(c.width - 2).align(report::Align::Right));
    }
    detail.add(Item::line(0, 0, 0, 6)).add(Item::line(right, 0, right, 6)).add(Item::line(0, 6, right, 6));
    closing.add(Item::line(0, 7, right, 7));
    const core::Clock &clock = core::Clock::current();
    def.addBand(report::Band::pageFooter(8)).items =
        report::shortDateTimeFooter(clock.today(), clock.now().time(), right - 20, u"@pPage <<#p"_s);

    auto print = std::make_unique<report::ViewReport>(session, table, def);
    print->controller().setProgressTitle(u"Report MUS1"_s);   // MUS 2 prints under MUS 1's report window too
    const ui::AppState &state = ui::AppState::instance();
    // These names must match the fields placed on the page above, as must the "AVG_" names added
    // below.
    report::ViewReport::StartValues values{{u"NAZIVFIRME"_s, state.organisationName()},
                                           {u"MESTO"_s, state.setting(u"Mesto"_s)},
                                           {u"SLUZBA"_s, officeName(session, selection.office)},
                                           {u"INSTITUCIJA"_s, state.setting(u"Institucija"_s)},
                                           {u"ODDATUMA"_s, selection.from},
                                           {u"DODATUMA"_s, selection.to},
                                           {u"RB"_s, 0}};
    for (auto it = layout.averages.begin(); it != layout.averages.end(); ++it)
        values.append({u"AVG_"_s + it.key(), it.value()});
    print->setStartValues(values);
    // "RB" starts at 0 and is raised once per record, so the first record makes it 1.
    if (layout.numbered)
        print->onRecord([](report::ReportEngine &e, const report::Row &) {
            e.setValue(u"RB"_s, e.value(u"RB"_s).toInt() + 1);
        });
    return print;
}

} // namespace svinje
