#include "closedlactationlist.h"

#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace common::lactation {

namespace {

const data::TableDef &tableOf(const data::Dictionary &dictionary, const QByteArray &label)
{
    const data::TableDef *t = dictionary.table(label.constData());
    Q_ASSERT_X(t, "declareClosedList", label.constData());
    return *t;
}

int fieldOf(const data::TableDef &table, const char *name)
{
    const int f = table.fieldIndex(name);
    if (f < 0)
        qWarning("closed-lactation list: %s has no field %s", table.label, name);
    return f;
}

} // namespace

ClosedListJoinIndex declareClosedList(ui::ListDeclaration &d, const data::Dictionary &dictionary,
                                      const ClosedListMember &member, const ClosedListTables &tables)
{
    using J = data::View::Join;
    const data::TableDef &closed = tableOf(dictionary, tables.closed);
    auto zla = [&](const char *name) { return fieldOf(closed, name); };
    d.title = member.title;
    d.primary = &closed;
    d.headerSorting = true;
    d.form = member.form;
    d.editInPlace = member.editInPlace;

    ClosedListJoinIndex j;
    if (member.joins != ClosedJoins::None) {
        const data::TableDef &animals = tableOf(dictionary, tables.animals);
        const data::TableDef &owners = tableOf(dictionary, tables.owners);
        j.animal = d.join(animals, J::LeftOuter, {{zla("IDG"), fieldOf(animals, "IDG")}});
        if (member.joins == ClosedJoins::Full) {
            const data::TableDef &bulls = tableOf(dictionary, tables.bulls);
            j.bull = d.join(bulls, J::LeftOuter, {{fieldOf(animals, "OTAC"), fieldOf(bulls, "HB")}}, j.animal);
        }
        j.owner = d.join(owners, J::LeftOuter, {{fieldOf(animals, "SH_VLASNIKA"), fieldOf(owners, "SH_VLASNIKA")}},
                         j.animal);
        if (member.joins == ClosedJoins::Full) {
            const data::TableDef &assistants = tableOf(dictionary, tables.assistants);
            const data::TableDef &places = tableOf(dictionary, tables.places);
            const data::TableDef &districts = tableOf(dictionary, tables.districts);
            const data::TableDef &offices = tableOf(dictionary, tables.offices);
            j.assistant = d.join(assistants, J::LeftOuter,
                                 {{fieldOf(owners, "SHASIST"), fieldOf(assistants, "SHASIST")}}, j.owner);
            j.place = d.join(places, J::LeftOuter, {{fieldOf(owners, "SH_MESTA"), fieldOf(places, "SH_MESTA")}},
                             j.owner);
            j.district = d.join(districts, J::LeftOuter,
                                {{fieldOf(places, "SHTREZORA"), fieldOf(districts, "SHTREZORA")}}, j.place);
            j.office = d.join(offices, J::LeftOuter,
                              {{fieldOf(places, "SH_SLUZBE"), fieldOf(offices, "SH_SLUZBE")}}, j.place);
        }
    }

    for (const ClosedListOrder &o : member.orders) {
        ui::ListSortOrder &order = d.order(o.tab, closed.keyIndex(o.key.constData()));
        if (!o.locator.isEmpty())
            order.locatorField = zla(o.locator.constData());
    }

    // A name of the animal or the owner: from the caller, else from the joined table.
    auto name = [&](const QString &header, const std::function<QString()> &fromCaller, int table, const char *field,
                    const QString &picture) {
        if (fromCaller) {
            ui::ListColumn &c = d.computed(header, QString(), picture);
            c.value = [fromCaller](const ui::RecordListView &, const data::ViewRow &) { return QVariant(fromCaller()); };
        } else if (table > 0) {
            d.column(header, fieldOf(*d.joins[size_t(table - 1)].table, field), picture, table).editable = false;
        }
    };
    const struct { const char *header, *field, *picture; } plain[] = {
        {"IDG", "IDG", "@s14"}, {"TETOVIR_GR", "TETOVIR_GR", "@s14"}, {"RASA", "RASA", "@s4"},
        {"BIK", "BIK_OS", "@s12"}, {"RB", "RBR", "@n2"}, {"POČETAK", "DATUM_L", "@d5b"},
        {"KRAJ", "DATUM", "@d5b"}, {"Dana", "BRDANA", "@n4"}, {"DANA", "BRDANA", "@n4"}};
    for (const QString &header : member.leading) {
        if (header == "IME GRLA"_L1) {
            name(header, member.callerAnimalName, j.animal, "IME_GRLA", u"@s20"_s);
            continue;
        }
        for (const auto &p : plain)
            if (header == QString::fromUtf8(p.header))
                d.column(header, zla(p.field), QString::fromLatin1(p.picture));
    }
    const struct { const char *header, *field; bool percent; } yields[] = {
        {"Litara", "LIT", false}, {"mm kg", "KGMM", false}, {"mm %", "MM", true},
        {"pro kg", "KGPRO", false}, {"pro %", "PRO_PROC", true}};
    for (const char *suffix : {"", "_S"}) {
        for (const auto &y : yields) {
            const QByteArray field = QByteArray(y.field) + suffix;
            d.column(QString::fromLatin1(y.header), zla(field.constData()), y.percent ? member.percents : member.kilograms)
                .group = *suffix ? u"STANDARDIZOVANA 305"_s : u"LAKTACIJA"_s;
        }
    }
    if (!member.ownerHeader.isEmpty())
        name(member.ownerHeader, member.callerOwnerName, j.owner, "IME", u"@s25"_s);

    d.filter = member.filter;
    if (member.fullQuery && member.joins == ClosedJoins::Full)
        d.query(member.queryFamily, closedListQuery());
    else
        d.queryFromColumns(member.queryFamily);
    d.queryButton = u"UPIT"_s;
    if (member.count)
        d.total(u"UKZAK"_s, ui::ListTotal::Count);
    return j;
}

QList<ui::QueryField> closedListQuery()
{
    const struct { const char *title, *field, *picture; } fields[] = {
        {"RASA", "UPPER(ZLA:RASA)", "@s4"},
        {"BIK", "UPPER(ZLA:BIK_OS)", "@s20"},
        {"DATUM TELJENJA", "UPPER(ZLA:DATUM_T)", "@d5"},
        {"POČETAK (DATUM)", "UPPER(ZLA:DATUM_L)", "@d5"},
        {"KRAJ (DATUM)", "UPPER(ZLA:DATUM)", "@d5"},
        {"Kilograma mleka", "UPPER(ZLA:Lit)", "@n6"},
        {"Kilograma mleka 305", "UPPER(ZLA:Lit_S)", "@n6"},
        {"ID MAJKE", "UPPER(GRL:IDM)", "@s13"},
        {"KNJIGA REGISTRA", "UPPER(GRL:Knjiga)", "@s4"},
        {"SIFRA VLASNIKA", "UPPER(VLA:Sh_Vlasnika)", "@s5"},
        {"VLASNIK", "UPPER(VLA:Ime)", "@s30"},
        {"MESTO", "UPPER(MES:NAZIV)", "@s25"},
        {"SIFRA SLUZBE", "UPPER(SLU:Sh_Sluzbe)", "@n02"},
        {"NAZIV SLUZBE", "UPPER(SLU:Naziv1)", "@s30"},
        {"Sifra trezora", "UPPER(TRE:ShTrezora)", "@n03"},
        {"Naziv trezora", "UPPER(TRE:NAZIV)", "@s30"},
        {"Sifra asistenta", "UPPER(ASI:ShAsist)", "@n03"},
        {"Ime asistenta", "UPPER(ASI:NAZIV)", "@s30"},
        {"RB", "UPPER(ZLA:RBR)", "@n2"},
        {"Dana", "UPPER(ZLA:BrDana)", "@n4"},
        {"OTAC", "UPPER(GRL:OTAC)", "@s15"},
        {"IME OCA", "UPPER(BIK:IME_BIKA)", "@s25"},
    };
    QList<ui::QueryField> out;
    for (const auto &f : fields)
        out.append({QString::fromUtf8(f.title), QString::fromLatin1(f.field), QString::fromLatin1(f.picture)});
    return out;
}

ClosedLactationList::ClosedLactationList(const ui::ProcedureCall &call, ClosedListMember member, More more,
                                         ClosedListTables tables)
    : ui::ListWindow(call), m_member(std::move(member)), m_more(std::move(more)), m_tables(std::move(tables))
{
}

ui::ResponseCode ClosedLactationList::run(const ui::ProcedureCall &call, const ClosedListMember &member, const More &more,
                                          const ClosedListTables &tables)
{
    return (new ClosedLactationList(call, member, more, tables))->execute();
}

bool ClosedLactationList::loadCurrent()
{
    return list() && list()->rowCount() > 0 && list()->loadCurrent();
}

void ClosedLactationList::declare(ui::ListDeclaration &d)
{
    m_joined = declareClosedList(d, session()->dictionary(), m_member, m_tables);
    if (m_more)
        m_more(*this, d);
}

void ClosedLactationList::primeRecord()
{
    if (prime)
        prime(*this);
}

int ClosedLactationList::startup()
{
    if (const int refused = ui::ListWindow::startup(); refused != 0)
        return refused;
    if (m_member.count) {
        auto *row = new QHBoxLayout;
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        row->addWidget(m_count);
        row->addStretch();
        bottomArea()->addLayout(row);
        auto show = [this] { m_count->setText(u"Ukupno zaključeno: %1"_s.arg(list()->total(u"UKZAK"_s).toLongLong())); };
        connect(list(), &ui::RecordListView::totalsChanged, this, show);
        show();
    }
    return 0;
}

} // namespace common::lactation
