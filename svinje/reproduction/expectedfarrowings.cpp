/*
 * Works out which mated sows are still expected to farrow in the program's period, then lists and
 * prints them. After the period dialog the list has fillExpectedFarrowings empty the OCPRAS work
 * table and fill it from PRIPUST and SPRAS with one INSERT. The list and the print both read that
 * table, and the print does not compute it again, so it needs a table already filled for the same
 * period.
 */
#include "expectedfarrowings.h"

#include "svinje/frame/listparts.h"
#include "svinje/frame/printprocedure.h"
#include "svinje/frame/samekey.h"
#include "svinje/frame/workfill.h"

#include "platform/ui/procedureregistry.h"

#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/OCPRAS.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/owners/queryaction.h"

#include "platform/core/clock.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using E = OCPRAS::Field;
using report::Item;

const QString kExpectedFarrowingsTable = u"#ZZZ_TMP_OCPRAS"_s;

// A litter this many days after a mating is its farrowing.
constexpr int kFarrowedFrom = 80;
// Both limits count. For a mating on day 1000, a litter on any day from 1080 to 1145 closes it,
// and one on day 1146 does not.
constexpr int kFarrowedUntil = 145;

void expectedFarrowings(ui::ListWindow &w, ui::ListDeclaration &d)
{
    d.title = u"OČEKIVANJA PRAŠENJA U ZADATOM PERIODU"_s;
    d.table<OCPRAS>();
    fillAfterDialog(w, d, {.dialog = u"OdrediPeriod"_s,
                           .fill = [&w] {
                               // The period is read inside the fill, which runs after the dialog,
                               // so it is the one just chosen.
                               const ui::Period period = ui::AppState::instance().period();
                               return fillExpectedFarrowings(*w.session(), period.from, period.to);
                           },
                           .tables = {&OCPRAS::def()},
                           .failure = u"Očekivana prašenja nisu izračunata, pa je spisak prazan. Proverite vezu sa "
                                      "bazom i otvorite spisak ponovo."_s,
                           .caption = u"OBRADA U TOKU..."_s,
                           .opensEmpty = true});
    d.column(u"DATUM PRIPUSTA"_s, E::DATUM, u"@D5"_s);
    d.column(u"VLASNIK"_s, E::SH_V, u"@s4"_s).group = u"K R M A Č A"_s;
    d.column(u"TETOVIR"_s, E::TETOVIR_K, u"@s9"_s).group = u"K R M A Č A"_s;
    d.column(u"ODG."_s, E::SH_O, u"@s4"_s).group = u"N E R A S T"_s;
    d.column(u"TETOVIR"_s, E::TETOVIR_O, u"@s9"_s).group = u"N E R A S T"_s;
    d.column(u"BROJ PRIPUSNICE"_s, E::BROJ_PRIP, u"@s9"_s);
    d.column(u"PRIMEDBA"_s, E::PRIMEDBA, u"@s19"_s);
    d.column(u"OČEKIVANI DATUM"_s, E::DATUM_PRAS, u"@D5B"_s);
    d.column(u"RB"_s, E::RB_PRAS, u"@n2"_s);
    notEditedInPlace(d);
    d.order(u"&1) DATUM"_s, OCPRAS::Key::PO_DATUMU).locatorField = E::DATUM;
    d.headerSorting = true;
    d.queryFromColumns(u"OcekivanaPrasenja"_s);
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours colours;
        // The colour is decided from the expected date in the row and the program's own today.
        // Text and selection background get the same red, so an overdue row stands out whether
        // selected or not.
        if (farrowingOverdue(list.view().value(row, 0, E::DATUM_PRAS).toInt(), ui::AppState::instance().today())) {
            colours.text = QColor(255, 0, 0);
            colours.selectedBackground = QColor(255, 0, 0);
        }
        return colours;
    };
    d.action(common::startWithListQuery(u"&ISPIS"_s, u"IspisOcPrasenja"_s)).name = u"IspisOcPrasenja"_s;
}

} // namespace

data::Result fillExpectedFarrowings(data::Session &session, qint32 from, qint32 to)
{
    // The name must be set before OCPRAS is opened below, so that both the table access and the
    // {OCPRAS} in the statement reach the work table.
    session.setName(names::OcprasName, kExpectedFarrowingsTable);
    for (data::TableAccess *t : {&session.access<OCPRAS>(), &session.access<PRIPUST>(), &session.access<SPRAS>()})
        if (data::Result r = t->open(); !r)
            return r;
    // Rows of an earlier period are removed first; otherwise each fill would add to the one
    // before.
    if (data::Result r = session.access<OCPRAS>().removeAll(); !r)
        return r;
    // The expected parity: the sow's last litter before the mating's farrowing
    // window (by date, then record) plus one. The sow's litters are hers as
    // their key finds her: letter case and trailing blanks aside.
    const data::Dialect &d = session.dialect();
    // This is a subquery on the outer mating p, run within the INSERT. If the sow's last litter
    // was number 3, the mating gets 4; if she has none, COALESCE gives 0 and the mating gets 1.
    // The upper date limit keeps litters of later matings out when a past period is asked for.
    // RECNO decides between two litters of the same day.
    const QString lastParity = d.selectLimited(
        u"s.LEGLO FROM {SPRAS} s WHERE %1 AND %2 AND s.DATUM <= p.DATUM + :until "
        "ORDER BY s.DATUM DESC, s.RECNO DESC"_s.arg(sameKey(d, u"s.SH_VLAM"_s, u"p.SH_V"_s),
                                                    sameKey(d, u"s.TETOVIRM"_s, u"p.TETOVIR_K"_s)),
        1);
    // The arg() call at the end belongs to the last literal alone; lastParity has its own places
    // filled already. A new %1 in the first literal would stay unfilled. Matings with KONTROLA "-"
    // or "N", in either case, are left out. COALESCE keeps those with a null KONTROLA, which a
    // plain comparison would drop, and NOT EXISTS drops those that already have their litter.
    data::Statement st(session, u"INSERT INTO {OCPRAS} (DATUM, SH_V, TETOVIR_K, SH_O, TETOVIR_O, KONTROLA, BROJ_PRIP, "
                                "PRIMEDBA, DATUM_PRAS, RB_PRAS) "
                                "SELECT p.DATUM, p.SH_V, p.TETOVIR_K, p.SH_O, p.TETOVIR_O, p.KONTROLA, p.BROJ_PRIP, "
                                "p.PRIMEDBA, p.DATUM + :gestation, COALESCE(("_s
                                    + lastParity
                                    + u"), 0) + 1 FROM {PRIPUST} p "
                                      "WHERE p.DATUM >= :from AND p.DATUM <= :to "
                                      "AND COALESCE(p.KONTROLA, '') <> '-' AND UPPER(COALESCE(p.KONTROLA, '')) <> 'N' "
                                      "AND NOT EXISTS (SELECT 1 FROM {SPRAS} f WHERE %1 "
                                      "AND %2 AND f.DATUM >= p.DATUM + :farrowed "
                                      "AND f.DATUM <= p.DATUM + :until)"_s.arg(sameKey(d, u"f.SH_VLAM"_s, u"p.SH_V"_s),
                                                                              sameKey(d, u"f.TETOVIRM"_s, u"p.TETOVIR_K"_s)));
    // The period is one of expected farrowings, but the condition is on the mating date, so both
    // ends move back by the gestation. A mating on day from - kGestationDays is expected exactly
    // on day from.
    st.bind({{u"gestation"_s, kGestationDays}, {u"from"_s, from - kGestationDays}, {u"to"_s, to - kGestationDays},
             {u"farrowed"_s, kFarrowedFrom}, {u"until"_s, kFarrowedUntil}});
    // The transaction covers the INSERT only, so a failed fill leaves no part of the new rows.
    return st.execInTransaction();
}

bool farrowingOverdue(qint32 expected, qint32 today)
{
    // A week of grace is given: a farrowing expected on day 1000 is not overdue on day 1007, but
    // is on day 1008.
    return expected + 7 < today;
}

std::unique_ptr<report::ViewReport> expectedFarrowingsPrint(data::Session &session, qint32 from, qint32 to,
                                                            const QString &query)
{
    const core::Clock &clock = core::Clock::current();
    const QList<Item> footer = report::shortDateTimeFooter(clock.today(), clock.now().time(), 176, u"@pPage <<#p"_s);
    const report::ColumnReport layout{
        .name = u"IspisOcPrasenja"_s,
        .headerHeight = 30,
        .header = {Item::field(0, 0, u"NAZIVFIRME"_s, u"@s64"_s).points(10),
                   Item::text(20, 6, u"SPISAK OČEKIVANIH DATUMA PRAŠENJA ZA NEOPRAŠENE KRMAČE"_s).points(11).bold(),
                   Item::text(40, 13, u"ZA PERIOD PRIPUSTA OD"_s), Item::field(90, 13, u"ODDATUMA"_s, u"@d5"_s),
                   Item::text(112, 13, u"DO"_s), Item::field(120, 13, u"DODATUMA"_s, u"@d5"_s)},
        .titleY = 22,
        .columns = {{u"DATUM"_s, u"OCP:DATUM"_s, u"@D5"_s, 0},
                    {u"KRMAČA"_s, u"OCP:SH_V"_s, u"@s4"_s, 18},
                    {QString(), u"OCP:TETOVIR_K"_s, u"@s9"_s, 27},
                    {u"NERAST"_s, u"OCP:SH_O"_s, u"@s4"_s, 46},
                    {QString(), u"OCP:TETOVIR_O"_s, u"@s9"_s, 55},
                    {u"PRIPUSNICA"_s, u"OCP:BROJ_PRIP"_s, u"@s9"_s, 74},
                    {u"PRIMEDBA"_s, u"OCP:PRIMEDBA"_s, u"@s19"_s, 94},
                    {u"PRAŠENJE"_s, u"OCP:DATUM_PRAS"_s, u"@D5B"_s, 130},
                    {u"VLASNIK KRMAČE"_s, u"VLA:IME"_s, u"@s25"_s, 148}},
        .rules = {.width = 198, .headerLines = {28}},   // to the right margin
        .footer = footer};
    auto print = std::make_unique<report::ViewReport>(session, OCPRAS::def(), layout.definition());
    // The outer join keeps a sow whose owner is not in VLASNICI; her row is printed without the
    // name.
    print->view().join(VLASNICI::def(), data::View::Join::LeftOuter, {{E::SH_V, VLASNICI::Field::SH_VLASNIKA}});
    print->view().orderByKey(OCPRAS::Key::PO_DATUMU);
    // The two dates only fill the heading. They do not select rows, which are those the last fill
    // left in OCPRAS, narrowed by the list's query below.
    print->setStartValues({{u"NAZIVFIRME"_s, ui::AppState::instance().organisationName()},
                           {u"ODDATUMA"_s, from}, {u"DODATUMA"_s, to}});
    print->request().pendingFilter = query;
    return print;
}

void registerExpectedFarrowings(ui::ProcedureRegistry &registry)
{
    registry.add(u"OcekivanaPrasenja"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 declaredList(&expectedFarrowings));
    addPrint(registry, u"IspisOcPrasenja"_s, [](data::Session &s, const ui::ProcedureCall &call) {
        // The period is read again when the print starts, so the heading shows the program's
        // period at that moment.
        const ui::Period period = ui::AppState::instance().period();
        return expectedFarrowingsPrint(s, period.from, period.to, call.handed.query);
    });
}

} // namespace svinje
