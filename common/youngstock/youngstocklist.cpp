/*
 * Shows the young stock of one owner, breeder, book or dam as a list, with labels for the current
 * row beneath it. The range in m_options steers everything: declare() picks the joins, columns,
 * order, filter and colours by it, and primeRecord() writes the same range value into a new row.
 * The filters name that value OPSEG, which declare() supplies through a function. declare() also
 * notes the positions of the joined tables, and rowText() later uses them to read the current row
 * for updateLabels(). The labels exist only once startup() has passed the base class's own start.
 */
#include "youngstocklist.h"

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

namespace common {

namespace {

// Finds a key's position by its name, ignoring case. The name has to exist: a debug build stops on
// an unknown one, and with assertions off the first key (0) is returned.
int keyNamed(const data::TableDef &table, const char *name)
{
    for (int k = 0; k < table.keyCount; ++k)
        if (QString::fromUtf8(table.keys[k].name).compare(QString::fromUtf8(name), Qt::CaseInsensitive) == 0)
            return k;
    Q_ASSERT_X(false, "YoungStockList", name);
    return 0;
}

// The label must be in the session's dictionary. The assertion names the label that was not found.
const data::TableDef &labelled(const data::Session &s, const char *label)
{
    const data::TableDef *t = s.dictionary().table(label);
    Q_ASSERT_X(t, "YoungStockList", label);
    return *t;
}

} // namespace

YoungStockList::YoungStockList(const ui::ProcedureCall &call, YoungStockListOptions options)
    : ListWindow(call), m_options(std::move(options))
{
}

const data::TableDef &YoungStockList::youngStock() const
{
    return labelled(*session(), "Podmlad");
}

int YoungStockList::youngField(const char *name) const
{
    return youngStock().fieldIndex(name);
}

void YoungStockList::declare(ui::ListDeclaration &d)
{
    using J = data::View::Join;
    using R = YoungStockRange;
    const data::Session &s = *session();
    const data::TableDef &young = youngStock();
    const data::TableDef &dams = labelled(s, "Majke");
    const data::TableDef &owners = labelled(s, "VLASNICI");
    const data::TableDef &places = labelled(s, "MESTA");
    const data::TableDef &offices = labelled(s, "Sluzbe");
    auto f = [&](const char *name) { return young.fieldIndex(name); };
    const R range = m_options.range;

    d.title = range == R::BookPeriod ? QStringLiteral("PREGLED PROIZVODNJE I OCENE KVALITETA TELADI")
                                     : QStringLiteral("PODMLADAK");
    d.primary = &young;
    d.form = m_options.form;
    d.headerSorting = true;
    d.countRows = true;
    // Stays -1 unless the offices are joined, and decides further down whether the query may offer
    // their fields.
    int officeTable = -1;
    if (range == R::BookPeriod) {
        m_owners = d.join(owners, J::LeftOuter, {{f("SH_VLASNIKA"), owners.fieldIndex("SH_VLASNIKA")}});
        // The place is reached through the owner here, so it follows the owner's present SH_MESTA.
        // The last argument names the joined table the link starts from; the joins that leave it
        // out start from the young stock.
        m_places = d.join(places, J::LeftOuter, {{owners.fieldIndex("SH_MESTA"), places.fieldIndex("SH_MESTA")}}, m_owners);
        officeTable = d.join(offices, J::LeftOuter, {{places.fieldIndex("SH_SLUZBE"), offices.fieldIndex("SH_SLUZBE")}},
                             m_places);
    } else if (range == R::Dam) {
        m_owners = d.join(owners, J::LeftOuter, {{f("SH_VLASNIKA"), owners.fieldIndex("SH_VLASNIKA")}});
        // The place comes from the calf's own SH_MESTA here, the code that the young-stock form
        // writes on OK, and not from the owner's row.
        m_places = d.join(places, J::LeftOuter, {{f("SH_MESTA"), places.fieldIndex("SH_MESTA")}});
    }
    // The dams are joined for each range, but at a different position: after three joins for
    // BookPeriod, after two for Dam and as the first for the others. The TM column therefore uses
    // this returned number and not a fixed one. The outer join keeps a calf whose dam is not in
    // the table.
    const int dam = d.join(dams, J::LeftOuter, {{f("IDM"), dams.fieldIndex("IDG")}});

    // One character more for the identifier in these two ranges; the others show twelve.
    const bool wideId = range == R::Breeder || range == R::Dam;
    d.column(QStringLiteral("TETOVIR broj"), f("TETOVIR_GR"), QStringLiteral("@s13"));
    d.column(QStringLiteral("ID"), f("IDG"), wideId ? QStringLiteral("@s13") : QStringLiteral("@s12"));
    d.column(QStringLiteral("SH VL."), f("SH_VLASNIKA"), QStringLiteral("@s4"));
    d.column(QStringLiteral("IME GRLA"), f("IME_GRLA"), QStringLiteral("@s20"));
    d.column(QStringLiteral("Datum"), f("DATUM"), QStringLiteral("@d5"));
    d.column(QStringLiteral("POL"), f("POL"), QStringLiteral("@s1"));
    d.column(QStringLiteral("OTAC"), f("OTAC"), QStringLiteral("@s15"));
    d.column(QStringLiteral("TM"), dams.fieldIndex("TETOVIR_GR"), QStringLiteral("@s13"), dam);
    d.column(QStringLiteral("IDM"), f("IDM"), QStringLiteral("@s12"));
    d.column(QStringLiteral("TOK"), f("TOK"), QStringLiteral("@s1"));
    d.column(QStringLiteral("T"), f("TTT"), QStringLiteral("@n2"));
    d.column(QStringLiteral("T120"), f("TTT120"), QStringLiteral("@n3B"));
    // The three columns that follow carry the same group text, as together they make up one
    // register number.
    const QString reg = QStringLiteral("REGISTARSKI BROJ");
    d.column(QStringLiteral("Knjiga"), f("KNJIGA"), QStringLiteral("@s3")).group = reg;
    d.column(QStringLiteral("God."), f("GODREG"), QStringLiteral("@n04b")).group = reg;
    d.column(QStringLiteral("Br."), f("REGBR"), QStringLiteral("@n_5b")).group = reg;
    d.column(QStringLiteral("An."), f("ANOMALIJE"), QStringLiteral("@s2"));
    d.column(QStringLiteral("RASA"), f("RASA"), QStringLiteral("@s25"));
    if (range == R::BookPeriod) {
        const QString show = QStringLiteral("SMOTRA");
        d.column(QStringLiteral("Datum"), f("DATUMSMOTRE"), QStringLiteral("@d5B")).group = show;
        d.column(QStringLiteral("TG"), f("O1"), QStringLiteral("@n3.1B")).group = show;
        d.column(QStringLiteral("Ocena"), f("OCENA"), QStringLiteral("@s10"));
        d.column(QStringLiteral("Ime vlasnika"), owners.fieldIndex("IME"), QStringLiteral("@s25"), m_owners);
    }
    // Covers the columns declared so far. Those that m_options.more adds at the end come after
    // this loop and keep their own setting.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;

    switch (range) {
    case R::Owner:
    case R::Breeder:
        // The locator goes to TETOVIR_GR because the filter holds SH_VLASNIKA to one value, which
        // would tell no rows apart.
        d.order(QStringLiteral("&1) Vlasnik"), keyNamed(young, "Po_Vlasniku")).locatorField = f("TETOVIR_GR");
        // Both ranges leave out calves marked as transferred or culled, so a calf drops out of the
        // list once its form sets PRENETO to 1.
        d.filter = QStringLiteral("POD:SH_VLASNIKA = OPSEG AND POD:PRENETO = 0 AND POD:IZLUCEN = 0");
        // Only the owner's list hides status M; the breeder's list keeps those rows and colours
        // them instead.
        if (range == R::Owner)
            d.filter += QStringLiteral(" AND POD:STATUS_T <> 'M'");
        break;
    case R::BookPeriod:
        d.order(QStringLiteral("&1) Knjiga"), keyNamed(young, "Po_Registru")).locatorField = f("GODREG");
        // The period's limits are given as functions and not as values, so they are read from the
        // application's state when asked for and are not fixed at declaration.
        d.value(QStringLiteral("ODDATUMA"), [] { return QVariant(ui::AppState::instance().period().from); });
        d.value(QStringLiteral("DODATUMA"), [] { return QVariant(ui::AppState::instance().period().to); });
        // Both limits belong to the period: a calf born on its first or its last day is listed.
        d.filter = QStringLiteral("POD:KNJIGA = OPSEG AND POD:DATUM >= ODDATUMA AND POD:DATUM <= DODATUMA");
        break;
    case R::Dam:
        d.order(QStringLiteral("&1) IDM"), keyNamed(young, "Po_IDM")).locatorField = f("DATUM");
        d.filter = QStringLiteral("POD:IDM = OPSEG");
        break;
    }
    // A local copy lets the function below work without holding on to this window.
    auto rangeValue = m_options.rangeValue;
    // Clipped in the same way as in primeRecord(), so the value searched for and the value stored
    // in a new row agree. Without a range function an empty text is compared.
    d.value(QStringLiteral("OPSEG"), [rangeValue] { return rangeValue ? QVariant(core::clipped(rangeValue())) : QVariant(QString()); });

    // The owner's filter has already removed status M, so colouring it there would have no effect.
    if (range != R::Owner) {
        const int status = f("STATUS_T");
        d.rowColours = [status](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            // Table 0 is the young stock itself; joined tables count from 1. The column index was
            // looked up once outside, so no name is searched for each row painted.
            if (core::clipped(list.view().value(row, 0, status)) == QStringLiteral("M")) {
                c.text = QColor(128, 0, 0);
                c.selectedBackground = QColor(128, 0, 0);
            }
            return c;
        };
    }

    // Each entry is a prompt, the field as the filter language names it, and its picture. POD is
    // the prefix of the young stock, as in the filters above.
    QList<ui::QueryField> query = {
        {QStringLiteral("POL"), QStringLiteral("POD:POL"), QStringLiteral("@s1")},
        {QStringLiteral("Preneto u bazu grla"), QStringLiteral("POD:PRENETO"), QStringLiteral("@n3")},
        {QStringLiteral("Izluceno"), QStringLiteral("POD:IZLUCEN"), QStringLiteral("@n3")},
        {QStringLiteral("DATUM TELJENJA"), QStringLiteral("POD:DATUM"), QStringLiteral("@d5")},
        {QStringLiteral("TOK"), QStringLiteral("POD:TOK"), QStringLiteral("@s1")},
        {QStringLiteral("STATUS"), QStringLiteral("POD:STATUS_T"), QStringLiteral("@s1")},
        {QStringLiteral("Anomalije"), QStringLiteral("POD:ANOMALIJE"), QStringLiteral("@s2")},
        {QStringLiteral("Ocena"), QStringLiteral("POD:OCENA"), QStringLiteral("@s10")},
        {QStringLiteral("RASA"), QStringLiteral("POD:RASA"), QStringLiteral("@s25")},
        {QStringLiteral("SIFRA MESTA"), QStringLiteral("POD:SH_MESTA"), QStringLiteral("@s5")},
        {QStringLiteral("OTAC"), QStringLiteral("POD:OTAC"), QStringLiteral("@s15")},
        {QStringLiteral("TEZINA"), QStringLiteral("POD:TTT"), QStringLiteral("@n2")},
        {QStringLiteral("TEZINA 120"), QStringLiteral("POD:TTT120"), QStringLiteral("@n3")},
        {QStringLiteral("Knjiga"), QStringLiteral("POD:KNJIGA"), QStringLiteral("@s3")},
        {QStringLiteral("GODINA REGISTRA"), QStringLiteral("POD:GODREG"), QStringLiteral("@n04")},
        {QStringLiteral("REG. BR."), QStringLiteral("POD:REGBR"), QStringLiteral("@n_5b")},
        {QStringLiteral("SIFRA VLASNIKA"), QStringLiteral("POD:SH_VLASNIKA"), QStringLiteral("@s4")}};
    // The SLU fields can be asked for only where the offices are joined, which is the BookPeriod
    // range; elsewhere a condition on them would name a table the view lacks.
    if (officeTable >= 0)
        query << ui::QueryField{QStringLiteral("NAZIV SLUZBE"), QStringLiteral("SLU:NAZIV1"), QStringLiteral("@s30")}
              << ui::QueryField{QStringLiteral("SIFRA SLUZBE"), QStringLiteral("SLU:SH_SLUZBE"), QStringLiteral("@n02")};
    d.query(m_options.queryFamily, query);
    d.queryButton = QStringLiteral("UPIT");
    // Called last, so the caller's addition finds the title, joins, columns, order and query in
    // place and can extend or change them.
    if (m_options.more)
        m_options.more(d);
}

// A new calf takes the list's range (the owner, the book or the dam).
void YoungStockList::primeRecord()
{
    if (!m_options.rangeValue)
        return;
    // These are the fields the filters compare with OPSEG, so a new calf fits the range it was
    // entered from. Owner and Breeder share SH_VLASNIKA. A range added to the enumeration needs
    // its field here as well as its case in declare().
    const char *field = m_options.range == YoungStockRange::BookPeriod ? "KNJIGA"
                        : m_options.range == YoungStockRange::Dam      ? "IDM"
                                                                    : "SH_VLASNIKA";
    (void)session()->access(youngStock()).setSqlValue(youngField(field), core::clipped(m_options.rangeValue()));
}

int YoungStockList::startup()
{
    // Any result but 0 from the base class ends the start here, before a label is made or a signal
    // connected.
    if (const int r = ListWindow::startup(); r != 0)
        return r;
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
    // Both signals are needed: a reload can change the count while the current row stays, and a
    // move to another row changes the owner, place and grade but not the count.
    connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { updateLabels(); });
    connect(list(), &ui::RecordListView::currentChanged, this, [this] { updateLabels(); });
    // Rows loaded before the connections were made sent their signals unheard, so the labels are
    // filled once by hand.
    updateLabels();
    return 0;
}

QString YoungStockList::rowText(int table, const char *field) const
{
    // An empty list has no current row, and a negative table number means one that is not joined;
    // both give an empty text, so the label is blank.
    const ui::ListRow *current = list()->current();
    if (!current || table < 0)
        return QString();
    // Join numbers start at 1 while the joins are stored from 0: table 2 is joins[1], and 0 means
    // the young stock, which is no join.
    const data::TableDef &def = table == 0 ? youngStock() : *declaration().joins[std::size_t(table - 1)].table;
    return core::clipped(list()->view().value(current->values, table, def.fieldIndex(field)));
}

void YoungStockList::updateLabels()
{
    // The count is the last of the four labels to be made, so once it is there the other three are
    // too.
    if (!m_count)
        return;
    // A name function given in the options goes before the joined table. This is how a range that
    // does not join owners or places can still show them.
    const auto s25 = [](const QString &t) { return core::Picture::cached(QStringLiteral("@s25")).format(t); };
    m_owner->setText(s25(m_options.ownerName ? m_options.ownerName() : rowText(m_owners, "IME")));
    m_place->setText(s25(m_options.placeName ? m_options.placeName() : rowText(m_places, "NAZIV")));
    m_grade->setText(core::Picture::cached(QStringLiteral("@s10")).format(rowText(0, "OCENA")));
    // A negative total is shown as 0, so that the label never gives a count below zero.
    m_count->setText(core::Picture::cached(QStringLiteral("@n7")).format(std::max<qint64>(0, list()->totalRows())));
}

} // namespace common
