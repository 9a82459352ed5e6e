/*
 * Builds the list window for closed lactations from three inputs: a member's data, a program's
 * table names and an optional callback. The declaration starts from the closed-lactations table,
 * adds the joins, and then the orders, columns, filter and query that refer to them. The window
 * keeps its own copies of the inputs, records the join numbers for the callback, and adjusts
 * buttons, heading and count at startup. The count needs both halves: the total is declared under
 * a name that startup later reads back.
 */
#include "closedlactationlist.h"

#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace common::lactation {

namespace {

// The label must name a table of the dictionary, since the pointer is dereferenced. The assertion
// reports the label only in builds with Qt assertions enabled, so a profile must fill in the table
// of each join its members ask for.
const data::TableDef &tableOf(const data::Dictionary &dictionary, const QByteArray &label)
{
    const data::TableDef *t = dictionary.table(label.constData());
    Q_ASSERT_X(t, "declareClosedList", label.constData());
    return *t;
}

// An unknown field is only warned about, and its negative index goes on to the caller, so the rest
// of the list is still declared.
int fieldOf(const data::TableDef &table, const QByteArray &name)
{
    const int f = table.fieldIndex(name.constData());
    if (f < 0)
        qWarning("closed-lactation list: %s has no field %s", table.label, name.constData());
    return f;
}

} // namespace

ClosedListJoinIndex declareClosedList(ui::ListDeclaration &d, const data::Dictionary &dictionary,
                                      const ClosedListMember &member, const ClosedListProfile &tables)
{
    using J = data::View::Join;
    const ClosedColumns &c = tables.closed;
    const data::TableDef &closed = tableOf(dictionary, c.table);
    auto zla = [&](const QByteArray &name) { return fieldOf(closed, name); };
    d.title = member.title;
    d.primary = &closed;
    d.headerSorting = true;
    d.form = member.form;
    d.editInPlace = member.editInPlace;

    // Joins not made below stay at -1, which the name columns test before they use a table.
    ClosedListJoinIndex j;
    // Left outer joins keep a lactation in the list even when its animal, owner or place has no
    // row.
    if (member.joins != ClosedJoins::None) {
        const ClosedListProfile::Animals &a = tables.animals;
        const ClosedListProfile::Owners &o = tables.owners;
        const data::TableDef &animals = tableOf(dictionary, a.table);
        const data::TableDef &owners = tableOf(dictionary, o.table);
        j.animal = d.join(animals, J::LeftOuter, {{zla(c.identifier), fieldOf(animals, a.identifier)}});
        // The sire is joined between the animal and the owner, so the owner's number depends on
        // the member: with the joins starting empty it is 2 for Owner and OwnerPlace but 3 for
        // Full. Take numbers from the returned index rather than writing them as constants.
        if (member.joins == ClosedJoins::Full) {
            const data::TableDef &bulls = tableOf(dictionary, tables.sires.table);
            j.bull = d.join(bulls, J::LeftOuter, {{fieldOf(animals, a.sire), fieldOf(bulls, tables.sires.herdBook)}},
                            j.animal);
        }
        j.owner = d.join(owners, J::LeftOuter, {{fieldOf(animals, a.owner), fieldOf(owners, o.code)}}, j.animal);
        if (member.joins == ClosedJoins::OwnerPlace) {
            const data::TableDef &places = tableOf(dictionary, tables.places.table);
            j.place = d.join(places, J::LeftOuter,
                             {{fieldOf(owners, o.place), fieldOf(places, tables.places.code)}}, j.owner);
        }
        // District and office hang off the place, so the place must be joined before them, and an
        // owner without a place has neither.
        if (member.joins == ClosedJoins::Full) {
            const ClosedListProfile::Places &pl = tables.places;
            const data::TableDef &assistants = tableOf(dictionary, tables.assistants.table);
            const data::TableDef &places = tableOf(dictionary, pl.table);
            const data::TableDef &districts = tableOf(dictionary, tables.districts.table);
            const data::TableDef &offices = tableOf(dictionary, tables.offices.table);
            j.assistant = d.join(assistants, J::LeftOuter,
                                 {{fieldOf(owners, o.assistant), fieldOf(assistants, tables.assistants.code)}}, j.owner);
            j.place = d.join(places, J::LeftOuter, {{fieldOf(owners, o.place), fieldOf(places, pl.code)}}, j.owner);
            j.district = d.join(districts, J::LeftOuter,
                                {{fieldOf(places, pl.district), fieldOf(districts, tables.districts.code)}}, j.place);
            j.office = d.join(offices, J::LeftOuter,
                              {{fieldOf(places, pl.office), fieldOf(offices, tables.offices.code)}}, j.place);
        }
    }

    for (const ClosedListOrder &o : member.orders) {
        ui::ListSortOrder &order = d.order(o.tab, closed.keyIndex(o.key.constData()), o.kind);
        // Without a locator field the order keeps the one it was declared with.
        if (!o.locator.isEmpty())
            order.locatorField = zla(o.locator);
    }

    // A name of the animal or the owner: from the caller, else from the joined table.
    auto name = [&](const QString &header, const std::function<QString()> &fromCaller, int table,
                    const QByteArray &field, const QString &picture) {
        // The caller's name wins even when the table is joined. With neither a caller's function
        // nor a join, no column is added.
        if (fromCaller) {
            ui::ListColumn &c = d.computed(header, QString(), picture);
            // The function is captured by copy because the column calls it long after this
            // declaration has returned.
            c.value = [fromCaller](const ui::RecordListView &, const data::ViewRow &) { return QVariant(fromCaller()); };
        } else if (table > 0) {
            // Join numbers count from 1, as 0 is the primary table, hence the step back by one
            // into d.joins. The name belongs to another table's record, so it is not editable
            // here.
            d.column(header, fieldOf(*d.joins[size_t(table - 1)].table, field), picture, table).editable = false;
        }
    };
    // Columns follow the order of the requested headers, not that of the profile. A header that
    // the profile does not know adds nothing and gives no warning.
    const auto columns = [&](const QStringList &headers) {
        for (const QString &header : headers) {
            if (header == tables.animalNameHeader) {
                name(header, member.callerAnimalName, j.animal, tables.animals.name, u"@s20"_s);
                continue;
            }
            for (const ClosedListColumn &column : tables.columns)
                if (header == column.header)
                    d.column(header, zla(column.field), column.picture);
        }
    };
    columns(member.leading.isEmpty() ? tables.leading : member.leading);
    if (!member.yields.isEmpty()) {
        // A member's own yields replace the whole standard set; the two are not merged.
        for (const ClosedListColumn &y : member.yields)
            d.column(y.header, zla(y.field), y.picture).group = member.yieldsGroup;
    } else {
        // The pointers refer to the profile's field names, so one row of this table serves both
        // the actual and the standardised value of a yield.
        const struct { const char *header; const QByteArray *field, *standard; bool percent; } yields[] = {
            {"Litara", &c.milk, &c.milkStd, false}, {"mm kg", &c.fatKg, &c.fatKgStd, false},
            {"mm %", &c.fatPercent, &c.fatPercentStd, true}, {"pro kg", &c.proteinKg, &c.proteinKgStd, false},
            {"pro %", &c.proteinPercent, &c.proteinPercentStd, true}};
        // The group is the outer loop so that its five columns stay side by side: Litara, mm kg,
        // mm %, pro kg and pro % under LAKTACIJA, then the same five under STANDARDIZOVANA 305.
        for (const bool standard : {false, true}) {
            for (const auto &y : yields) {
                d.column(QString::fromLatin1(y.header), zla(standard ? *y.standard : *y.field),
                         y.percent ? member.percents : member.kilograms)
                    .group = standard ? u"STANDARDIZOVANA 305"_s : u"LAKTACIJA"_s;
            }
        }
    }
    columns(member.trailing);
    if (!member.ownerHeader.isEmpty())
        name(member.ownerHeader, member.callerOwnerName, j.owner, tables.owners.name, u"@s25"_s);

    d.filter = member.filter;
    // The profile's query fields reach into the joined tables, so they are used only with the full
    // joins. As fullQuery is true by default, a member with Owner joins still gets the query made
    // from its columns.
    if (member.fullQuery && member.joins == ClosedJoins::Full)
        d.query(member.queryFamily, tables.query);
    else
        d.queryFromColumns(member.queryFamily);
    d.queryButton = member.queryButton;
    if (member.count)
        d.total(u"UKZAK"_s, ui::ListTotal::Count);
    return j;
}

ClosedLactationList::ClosedLactationList(const ui::ProcedureCall &call, ClosedListProfile profile,
                                         ClosedListMember member, More more)
    : ui::ListWindow(call), m_member(std::move(member)), m_more(std::move(more)), m_tables(std::move(profile))
{
}

ui::ResponseCode ClosedLactationList::run(const ui::ProcedureCall &call, const ClosedListProfile &profile,
                                          const ClosedListMember &member, const More &more)
{
    return (new ClosedLactationList(call, profile, member, more))->execute();
}

bool ClosedLactationList::loadCurrent()
{
    // Every result other than Read counts as a failure, so callers need to test just one value.
    return readCurrent() == ui::CurrentRead::Read;
}

void ClosedLactationList::declare(ui::ListDeclaration &d)
{
    // The joins are recorded before the callback runs, so it can already use joined(). The
    // colouring comes last and therefore also covers columns that the callback adds.
    m_joined = declareClosedList(d, session()->dictionary(), m_member, m_tables);
    if (m_more)
        m_more(*this, d);
    // A list edited in place draws the columns that are only shown (a joined
    // table's name, a computed value) in the grey of text that cannot be typed into.
    if (m_member.editInPlace)
        for (ui::ListColumn &c : d.columns)
            if (!c.editable || c.table != 0 || c.field < 0)
                c.colours = [](const ui::RecordListView &list, const data::ViewRow &) {
                    // The palette is read at each call, so the grey follows a change of the
                    // widget's colours.
                    return ui::RowColours{.text = list.table()->palette().color(QPalette::Disabled, QPalette::Text)};
                };
}

void ClosedLactationList::primeRecord()
{
    if (prime)
        prime(*this);
}

int ClosedLactationList::startup()
{
    // A refusal by the base class is passed on unchanged, before any widget is touched.
    if (const int refused = ui::ListWindow::startup(); refused != 0)
        return refused;
    // The button may not exist in this list, so it is looked up before it is hidden.
    if (!m_member.helpShown && button(u"help"_s))
        button(u"help"_s)->hide();
    if (!m_member.viewShown && button(u"view"_s))
        button(u"view"_s)->hide();
    // The heading's text is taken once, here, and does not change while the window is open.
    if (m_member.heading) {
        auto *heading = new QLabel(m_member.heading());
        heading->setObjectName(u"heading"_s);
        topArea()->addWidget(heading);
    }
    if (m_member.count) {
        auto *row = new QHBoxLayout;
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        row->addWidget(m_count);
        row->addStretch();
        bottomArea()->addLayout(row);
        // UKZAK must match the name of the total in declareClosedList, which is declared under the
        // same count flag. A total of 125 reads "Ukupno zaključeno: 125" with the default caption.
        auto show = [this] {
            m_count->setText(u"%1 %2"_s.arg(m_member.countCaption).arg(list()->total(u"UKZAK"_s).toLongLong()));
        };
        connect(list(), &ui::RecordListView::totalsChanged, this, show);
        // Fills the label at once instead of leaving it blank until the totals next change.
        show();
    }
    return 0;
}

} // namespace common::lactation
