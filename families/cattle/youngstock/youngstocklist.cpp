/*
 * Shows the young-stock register cut down to one owner, breeder, dam, or book and period.
 * declare() turns the table map and the chosen range into joins, columns, an order, a filter and
 * query fields, and primeRecord() writes the same range value into a new row that the filter
 * compares with. startup() builds the labels under the list, and updateLabels() refills them when
 * the rows are reloaded or the current row changes. For that, rowText() reads through the join
 * numbers that declare() leaves in m_owners and m_places, so declare() must have run before.
 */
#include "youngstocklist.h"

#include "common/roles/rolemap.h"
#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace cattle {
using namespace ::common;

namespace {

// Gives the key's position in the table's key array. Case is ignored, so a map may write
// Po_Registru where the dictionary has PO_REGISTRU. A name that matches no key stops at the
// assert.
int keyNamed(const data::TableDef &table, const QString &name)
{
    for (int k = 0; k < table.keyCount; ++k)
        if (QString::fromUtf8(table.keys[k].name).compare(name, Qt::CaseInsensitive) == 0)
            return k;
    Q_ASSERT_X(false, "YoungStockList", qPrintable(name));
    return 0;
}

// The label must be in the dictionary; the assert names the one that is not.
const data::TableDef &labelled(const data::Session &s, const QString &label)
{
    const data::TableDef *t = s.dictionary().table(label.toLatin1().constData());
    Q_ASSERT_X(t, "YoungStockList", qPrintable(label));
    return *t;
}

// An empty role is no column name, so callers test an optional role for emptiness before they come
// here.
int fieldIn(const data::TableDef &table, const QString &name)
{
    const int i = table.fieldIndex(name.toLatin1().constData());
    Q_ASSERT_X(i >= 0, "YoungStockList", qPrintable(name));
    return i;
}

} // namespace

YoungStockList::YoungStockList(const ui::ProcedureCall &call, YoungStockListOptions options)
    : ListWindow(call), m_options(std::move(options))
{
}

const data::TableDef &YoungStockList::youngStock() const
{
    return labelled(*session(), m_options.tables.birth.youngStock.table);
}

int YoungStockList::youngField(const char *name) const
{
    return youngStock().fieldIndex(name);
}

int YoungStockList::youngField(const QString &name) const
{
    return fieldIn(youngStock(), name);
}

void YoungStockList::declare(ui::ListDeclaration &d)
{
    using J = data::View::Join;
    using R = YoungStockRange;
    const data::Session &s = *session();
    const YoungStockTables &t = m_options.tables;
    const BirthTables::YoungStock &y = t.birth.youngStock;
    const data::TableDef &young = youngStock();
    const data::TableDef &dams = labelled(s, t.dams);
    const data::TableDef &owners = labelled(s, t.owners);
    const data::TableDef &places = labelled(s, t.places);
    const data::TableDef &offices = labelled(s, t.offices);
    const YoungStockTables::Further &more = t.further;
    // A column of an optional role, left out when the program leaves it empty.
    const auto further = [&](const QString &header, const QString &role, const QString &picture) -> ui::ListColumn * {
        // An empty role gives a null pointer and no column, so a caller that wants to set the
        // column's group has to test the pointer first.
        return role.isEmpty() ? nullptr : &d.column(header, fieldIn(young, role), picture);
    };
    auto r = [&](const QString &role) { return fieldIn(young, role); };
    const QString pod = filterPrefix(young);
    const R range = m_options.range;

    d.title = range == R::BookPeriod ? QStringLiteral("PREGLED PROIZVODNJE I OCENE KVALITETA TELADI")
                                     : QStringLiteral("PODMLADAK");
    d.primary = &young;
    d.form = m_options.form;
    d.headerSorting = true;
    d.countRows = true;
    // Stays -1 unless the offices are joined below; the query fields on the office depend on it.
    int officeTable = -1;
    if (range == R::BookPeriod) {
        // Each join hangs on the one before: the calf gives the owner, the owner the place, the
        // place the office. Being left outer joins, they keep a calf in the list even when its
        // owner, place or office is not found.
        m_owners = d.join(owners, J::LeftOuter, {{r(y.owner), fieldIn(owners, t.ownerCode)}});
        m_places = d.join(places, J::LeftOuter, {{fieldIn(owners, t.ownerPlace), fieldIn(places, t.placeCode)}}, m_owners);
        officeTable = d.join(offices, J::LeftOuter, {{fieldIn(places, t.placeOffice), fieldIn(offices, t.officeCode)}},
                             m_places);
    } else if (range == R::Dam) {
        m_owners = d.join(owners, J::LeftOuter, {{r(y.owner), fieldIn(owners, t.ownerCode)}});
        m_places = t.damListPlaceOfOwner
                       ? d.join(places, J::LeftOuter, {{fieldIn(owners, t.ownerPlace), fieldIn(places, t.placeCode)}},
                                m_owners)
                       : d.join(places, J::LeftOuter, {{r(y.place), fieldIn(places, t.placeCode)}});
    }
    // The dams are joined for every range but after the others, so their number differs: 4 for
    // BookPeriod, 3 for Dam, 1 for Owner and Breeder. Columns must use the variable dam and not a
    // fixed number.
    const int dam = d.join(dams, J::LeftOuter, {{r(y.dam), fieldIn(dams, t.birth.animals.identifier)}});

    const bool wideId = range == R::Breeder || range == R::Dam;
    d.column(QStringLiteral("TETOVIR broj"), r(y.tattoo), QStringLiteral("@s13"));
    d.column(QStringLiteral("ID"), r(y.identifier), wideId ? QStringLiteral("@s13") : QStringLiteral("@s12"));
    d.column(QStringLiteral("SH VL."), r(y.owner), QStringLiteral("@s4"));
    d.column(t.texts.name, r(y.name), QStringLiteral("@s20"));
    d.column(QStringLiteral("Datum"), r(y.birthDay), QStringLiteral("@d5"));
    further(QStringLiteral("POL"), more.sex, QStringLiteral("@s1"));
    d.column(QStringLiteral("OTAC"), r(y.sire), QStringLiteral("@s15"));
    // Read from the joined dam and not from the tattoo kept on the calf's row, so it is blank when
    // the dam is not in her table.
    d.column(QStringLiteral("TM"), fieldIn(dams, t.birth.animals.tattoo), QStringLiteral("@s13"), dam);
    d.column(QStringLiteral("IDM"), r(y.dam), QStringLiteral("@s12"));
    further(QStringLiteral("TOK"), more.course, QStringLiteral("@s1"));
    further(QStringLiteral("T"), more.weight, QStringLiteral("@n2"));
    further(QStringLiteral("T120"), more.weight120, QStringLiteral("@n3B"));
    const QString reg = QStringLiteral("REGISTARSKI BROJ");
    d.column(QStringLiteral("Knjiga"), r(y.book), QStringLiteral("@s3")).group = reg;
    d.column(QStringLiteral("God."), r(y.registerYear), QStringLiteral("@n04b")).group = reg;
    d.column(QStringLiteral("Br."), r(y.registerNumber), QStringLiteral("@n_5b")).group = reg;
    further(QStringLiteral("An."), more.anomalies, QStringLiteral("@s2"));
    d.column(QStringLiteral("RASA"), r(y.breed), QStringLiteral("@s25"));
    if (range == R::BookPeriod) {
        const QString show = QStringLiteral("SMOTRA");
        if (ui::ListColumn *c = further(QStringLiteral("Datum"), more.showDay, QStringLiteral("@d5B")))
            c->group = show;
        if (ui::ListColumn *c = further(QStringLiteral("TG"), more.showScore, QStringLiteral("@n3.1B")))
            c->group = show;
        further(QStringLiteral("Ocena"), more.grade, QStringLiteral("@s10"));
        // Needs the owners' join, which this range has made above; the Owner and Breeder ranges do
        // not join that table.
        d.column(QStringLiteral("Ime vlasnika"), fieldIn(owners, t.ownerName), QStringLiteral("@s25"), m_owners);
    }
    // Reaches the columns declared so far. Those that m_options.more adds at the end keep whatever
    // setting they are given there.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;

    switch (range) {
    case R::Owner:
    case R::Breeder:
        d.order(QStringLiteral("&1) Vlasnik"), keyNamed(young, t.byOwner)).locatorField = r(y.tattoo);
        // Leaves the calves not yet transferred and not culled. With a prefix POD: and the cattle
        // map it reads POD:SH_VLASNIKA = OPSEG AND POD:PRENETO = 0 AND POD:IZLUCEN = 0.
        d.filter = QStringLiteral("%1%2 = OPSEG AND %1%3 = 0 AND %1%4 = 0").arg(pod, y.owner, y.transferred, y.culled);
        // Only the owner's list drops the dead-born; the breeder's keeps them and colours them
        // further down.
        if (range == R::Owner && !t.deadBorn.isEmpty())
            d.filter += QStringLiteral(" AND %1%2 <> '%3'").arg(pod, t.deadBorn, t.deadBornValue);
        break;
    case R::BookPeriod:
        d.order(QStringLiteral("&1) Knjiga"), keyNamed(young, t.byRegister)).locatorField = r(y.registerYear);
        // The period is handed over as functions and not as dates, so it is not fixed at the
        // moment of declaring.
        d.value(QStringLiteral("ODDATUMA"), [] { return QVariant(ui::AppState::instance().period().from); });
        d.value(QStringLiteral("DODATUMA"), [] { return QVariant(ui::AppState::instance().period().to); });
        // Both ends of the period belong to it: a calf born on the last day is listed. Transferred
        // and culled calves are listed too.
        d.filter = QStringLiteral("%1%2 = OPSEG AND %1%3 >= ODDATUMA AND %1%3 <= DODATUMA").arg(pod, y.book, y.birthDay);
        break;
    case R::Dam:
        d.order(QStringLiteral("&1) IDM"), keyNamed(young, t.byDam)).locatorField = r(y.birthDay);
        // The dam alone decides here, so her transferred, culled and dead-born calves all appear.
        d.filter = QStringLiteral("%1%2 = OPSEG").arg(pod, y.dam);
        break;
    }
    // Copied so that the lambda holds the function itself and does not reach back into the
    // window's options. Without a function, OPSEG is an empty text.
    auto rangeValue = m_options.rangeValue;
    d.value(QStringLiteral("OPSEG"), [rangeValue] { return rangeValue ? QVariant(core::clipped(rangeValue())) : QVariant(QString()); });

    // The owner's list needs no colour, as its filter has already removed these rows. In the other
    // ranges a dead-born calf is written in dark red, and the same red becomes the background when
    // its row is selected.
    if (range != R::Owner && !t.deadBorn.isEmpty()) {
        const int status = r(t.deadBorn);
        // The column index and the value are captured by copy, because this function is called
        // after declare() has returned and its locals are gone.
        d.rowColours = [status, dead = t.deadBornValue](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (core::clipped(list.view().value(row, 0, status)) == dead) {
                c.text = QColor(128, 0, 0);
                c.selectedBackground = QColor(128, 0, 0);
            }
            return c;
        };
    }

    // The query fields: the roles' columns under the young stock's prefix, the
    // layout's by name, every one compared in capitals (a text typed in small
    // letters finds what is stored in capitals; numbers and dates as they are).
    const auto q = [&pod](const QString &title, const QString &field, const QString &picture) {
        return ui::QueryField{title, QStringLiteral("UPPER(%1%2)").arg(pod, field), picture};
    };
    const QString slu = filterPrefix(offices);
    QList<ui::QueryField> query;
    // A role left empty would leave the bare prefix in the expression. With a prefix POD:, the sex
    // role POL gives UPPER(POD:POL) and is kept, while an empty role gives UPPER(POD:) and is
    // dropped by its ending. The test relies on the prefix ending in a colon.
    for (const ui::QueryField &field : {
             q(QStringLiteral("POL"), more.sex, QStringLiteral("@s1")),
             q(QStringLiteral("Preneto u bazu grla"), y.transferred, QStringLiteral("@n3")),
             q(QStringLiteral("Izluceno"), y.culled, QStringLiteral("@n3")),
             q(QStringLiteral("DATUM TELJENJA"), y.birthDay, QStringLiteral("@d5")),
             q(QStringLiteral("TOK"), more.course, QStringLiteral("@s1")),
             q(QStringLiteral("STATUS"), t.deadBorn, QStringLiteral("@s1")),
             q(QStringLiteral("Anomalije"), more.anomalies, QStringLiteral("@s2")),
             q(QStringLiteral("Ocena"), more.grade, QStringLiteral("@s10")),
             q(QStringLiteral("RASA"), y.breed, QStringLiteral("@s25")),
             q(QStringLiteral("SIFRA MESTA"), y.place, QStringLiteral("@s5")),
             q(QStringLiteral("OTAC"), y.sire, QStringLiteral("@s15")),
             q(QStringLiteral("TEZINA"), more.weight, QStringLiteral("@n2")),
             q(QStringLiteral("TEZINA 120"), more.weight120, QStringLiteral("@n3")),
             q(QStringLiteral("Knjiga"), y.book, QStringLiteral("@s3")),
             q(QStringLiteral("GODINA REGISTRA"), y.registerYear, QStringLiteral("@n04")),
             q(QStringLiteral("REG. BR."), y.registerNumber, QStringLiteral("@n_5b")),
             q(QStringLiteral("SIFRA VLASNIKA"), y.owner, QStringLiteral("@s4"))})
        if (!field.field.endsWith(QLatin1String(":)")))   // a role the program leaves empty
            query.append(field);
    // These two fields name columns of the offices, which are part of the view only when the
    // book's range has joined them.
    if (officeTable >= 0)
        query << ui::QueryField{QStringLiteral("NAZIV SLUZBE"), QStringLiteral("UPPER(%1%2)").arg(slu, t.officeName),
                                QStringLiteral("@s30")}
              << ui::QueryField{QStringLiteral("SIFRA SLUZBE"), QStringLiteral("UPPER(%1%2)").arg(slu, t.officeCode),
                                QStringLiteral("@n02")};
    d.query(m_options.queryFamily, query);
    d.queryButton = QStringLiteral("UPIT");
    // Called last, so that the caller's function finds the whole declaration in place and can add
    // to it or change it.
    if (m_options.more)
        m_options.more(d);
}

// A new calf takes the list's range (the owner, the book or the dam).
void YoungStockList::primeRecord()
{
    // Without a range function there is no value to give, and the new row is left as it is.
    if (!m_options.rangeValue)
        return;
    const BirthTables::YoungStock &y = m_options.tables.birth.youngStock;
    // Owner and Breeder both end at the owner's column, the one their filter compares with OPSEG.
    // A new calf therefore falls within the list it was added from.
    const QString &field = m_options.range == YoungStockRange::BookPeriod ? y.book
                           : m_options.range == YoungStockRange::Dam      ? y.dam
                                                                       : y.owner;
    (void)session()->access(youngStock()).setSqlValue(youngField(field), core::clipped(m_options.rangeValue()));
}

int YoungStockList::startup()
{
    // A result other than 0 ends the start here, before any label is made or signal connected.
    if (const int r = ListWindow::startup(); r != 0)
        return r;
    // The heading is optional and its text is fetched once; updateLabels() does not renew it.
    if (m_options.heading) {
        auto *heading = new QLabel(m_options.heading());
        heading->setObjectName(QStringLiteral("heading"));
        topArea()->addWidget(heading);
    }
    auto *row = new QHBoxLayout;
    m_owner = new QLabel;
    m_owner->setObjectName(QStringLiteral("owner"));
    m_place = new QLabel;
    m_place->setObjectName(QStringLiteral("place"));
    m_grade = new QLabel;
    m_grade->setObjectName(QStringLiteral("grade"));
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("count"));
    row->addWidget(m_owner);
    row->addWidget(m_place);
    row->addWidget(m_grade);
    row->addStretch();
    row->addWidget(new QLabel(QStringLiteral("Ukupno:")));
    row->addWidget(m_count);
    bottomArea()->addLayout(row);
    connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { updateLabels(); });
    connect(list(), &ui::RecordListView::currentChanged, this, [this] { updateLabels(); });
    // The first fill is made by hand, since a reload that happened before the two connections
    // would not have reached the labels.
    updateLabels();
    return 0;
}

// Gives the text of one column for the current row, where table is 0 for the young stock or the
// number of a join. With no current row, as in an empty list, or with a negative number for a
// table not joined, the text is empty.
QString YoungStockList::rowText(int table, const QString &field) const
{
    const ui::ListRow *current = list()->current();
    if (!current || table < 0)
        return QString();
    // Joins are numbered from 1 because 0 is the young stock itself, so number 2 is found in
    // joins[1].
    const data::TableDef &def = table == 0 ? youngStock() : *declaration().joins[std::size_t(table - 1)].table;
    return core::clipped(list()->view().value(current->values(), table, fieldIn(def, field)));
}

void YoungStockList::updateLabels()
{
    // The count is the last of the four labels that startup() makes, so once it exists the other
    // three do too.
    if (!m_count)
        return;
    const auto s25 = [](const QString &t) { return core::Picture::cached(QStringLiteral("@s25")).format(t); };
    const YoungStockTables &t = m_options.tables;
    // A function given in the options goes before the current row. A list whose range does not
    // join the owners has to get the name that way.
    m_owner->setText(s25(m_options.ownerName ? m_options.ownerName() : rowText(m_owners, t.ownerName)));
    m_place->setText(s25(m_options.placeName ? m_options.placeName() : rowText(m_places, t.placeName)));
    // The grade is an optional role, and rowText() would stop at the assert in fieldIn() if it
    // were passed on empty.
    m_grade->setText(core::Picture::cached(QStringLiteral("@s10"))
                         .format(t.further.grade.isEmpty() ? QString() : rowText(0, t.further.grade)));
    // A count that could not be read (told by the list) leaves the one read before.
    if (const qint64 counted = list()->totalRows(); counted >= 0)
        m_shownCount = counted;
    m_count->setText(core::Picture::cached(QStringLiteral("@n7")).format(m_shownCount));
}

} // namespace cattle
