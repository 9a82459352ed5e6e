// The results of the insemination centres' boars: per boar, the
// inseminations of other owners' sows and gilts in the period and the
// litters he sired in the period moved on by a gestation.

#include "boarcounting.h"
#include "musforms.h"
#include "muswindow.h"

#include "svinje/frame/workfill.h"
#include "svinje/frame/listparts.h"
#include "svinje/frame/printprocedure.h"

#include "svinje_dict/dictionary.h"
#include "svinje_dict/tables/VLASNICI.h"
#include "svinje_dict/tables/VOREZ.h"

#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"

#include <QtCore/QDateTime>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using BoarResultField = VOREZ::Field;
using report::Item;

// The litters of the period's inseminations farrow from this many days
// after its start to this many after its end.
constexpr int kLittersFromAfter = 110;
// With a period from day 1000 to day 1030 the litters counted are those from day 1110 to day 1150.
// The litter window is thus ten days longer than the mating window.
constexpr int kLittersToAfter = 120;

// Both the list's declaration and fillBoarResults() set this name for VOREZ on their session, so
// the rows are read from the table they were filled into.
const QString kVorezTable = u"#tmp_nerast_vo"_s;

// The names offered to the user before printing. boarResultsPrint() compares the chosen one with
// PO_RASI, so a name changed here must be changed there too.
const QStringList kResultOrders = {u"PO_VO"_s, u"PO_RASI"_s};

// Declares the list: the period is asked, fillBoarResults() fills VOREZ for it, and the columns
// then show the stored rows. The list shows the totals (UK_ fields); the split by sows and gilts
// is seen in the print.
void boarResults(ui::ListWindow &w, ui::ListDeclaration &d)
{
    d.title = u"REZULTATI KORIŠĆENJA NERASTOVA VO"_s;
    d.table<VOREZ>();
    w.session()->setName(names::VorezName, kVorezTable);
    // The period the results are filled for, which the print is handed.
    auto filled = std::make_shared<MusSelection>();
    // The period is read inside the fill, which runs after the dialog, and not while the list is
    // being declared, when the answer is not there yet.
    fillAfterDialog(w, d, {.dialog = u"OdrediPeriod"_s,
                           .fill = [&w, filled] {
                               const ui::Period period = ui::AppState::instance().period();
                               // The object is shared with the print action below. It keeps the
                               // dates the rows were counted for, so a later change of the
                               // application's period does not put other dates over the same
                               // figures.
                               filled->from = period.from;
                               filled->to = period.to;
                               return fillBoarResults(*w.session(), period.from, period.to);
                           },
                           .tables = {&VOREZ::def()},
                           .failure = u"Rezultati nerastova nisu izračunati. Proverite vezu sa bazom i otvorite "
                                      "pregled ponovo."_s,
                           .caption = u"Obrada u toku..."_s});
    // The outer join keeps a boar whose centre code has no record in VLASNICI; his row then stands
    // without the centre's name.
    const int centre = d.join(VLASNICI::def(), data::View::Join::LeftOuter,
                              {{BoarResultField::SH_ODG, VLASNICI::Field::SH_VLASNIKA}});
    d.column(u"RASA"_s, BoarResultField::RASA, u"@s20"_s);
    d.column(u"TETOVIR"_s, BoarResultField::TETOVIR, u"@s9"_s);
    d.column(u"HB"_s, BoarResultField::HB, u"@s10"_s);
    d.column(u"VO CENTAR"_s, BoarResultField::SH_ODG, u"@s4"_s);
    d.column(u"NAZIV VO CENTRA"_s, VLASNICI::Field::IME, u"@s25"_s, centre);
    d.column(u"OSEMENJENO"_s, BoarResultField::UK_OSEM, u"@n-14"_s);
    d.column(u"OPRASENO"_s, BoarResultField::UK_OPR, u"@n-14"_s);
    quotientColumn(d, u"%"_s, BoarResultField::UK_OPR_PROC);
    d.column(u"UK. PRASADI"_s, BoarResultField::UK_PRASADI_UK, u"@n-14"_s);
    quotientColumn(d, u"PROSEK PRASADI"_s, BoarResultField::UK_LEGLO_UK);
    notEditedInPlace(d);
    d.order(u"&1) VO"_s, VOREZ::Key::PO_VO);
    d.order(u"&2) RASA"_s, VOREZ::Key::PO_RASI);
    d.headerSorting = true;
    d.storeSortOrder = true;
    // These expressions become the filter text that the print receives. VLA:IME is among them, so
    // the print's view needs the same join to VLASNICI as this list.
    d.query(u"RezultatiNerastovaVO"_s, {{u"RASA"_s, u"UPPER(VOR:RASA)"_s, u"@s20"_s},
                                        {u"SIFRA VO"_s, u"UPPER(VOR:SH_ODG)"_s, u"@s4"_s},
                                        {u"NAZIV VO"_s, u"UPPER(VLA:IME)"_s, u"@s25"_s},
                                        {u"OSEMENJENO"_s, u"UPPER(VOR:UK_OSEM)"_s, u"@n-14"_s},
                                        {u"OPRASENO"_s, u"UPPER(VOR:UK_OPR)"_s, u"@n-14"_s},
                                        {u"UKUPNO PRASADI"_s, u"UPPER(VOR:UK_PRASADI_UK)"_s, u"@n-14"_s},
                                        {u"PROSEK PRASADI"_s, u"UPPER(VOR:UK_LEGLO_UK)"_s, u"@n10.2"_s}});
    d.action({.name = u"IspisRezultataVO"_s, .text = u"&ISPIS"_s,
              .run = [filled](ui::ListWindow &list, const data::FilterExpression &query) {
                  if (list.readCurrent() == ui::CurrentRead::Told)
                      return;
                  // The query text and the period travel separately: the print takes the text as
                  // its pending filter and reads the period back with handedSelection(). The
                  // procedure name must match the one given to addPrint() below.
                  list.callProcedure(u"IspisRezultataVO"_s, {.query = query.text(), .value = *filled});
                  list.list()->refresh();
              }});
}

} // namespace

// Refills VOREZ for a mating period, both days included. The counting is left to boarCounts(),
// whose query is wrapped as a derived table; a single INSERT ... SELECT adds the shares and
// averages and stores one row per boar. The first failure is returned to the caller.
data::Result fillBoarResults(data::Session &session, qint32 from, qint32 to)
{
    session.setName(names::VorezName, kVorezTable);
    // Emptied before the insert, since a second fill would otherwise add its rows to those of the
    // earlier period. If emptying fails, nothing is inserted.
    if (data::Result r = emptyWorkTables({&session.access<VOREZ>()}); !r)
        return r;
    BoarCounting c;
    c.matingsFrom = from;
    c.matingsTo = to;
    // The litters are chosen by their own dates and not through the matings counted, hence a
    // second pair of dates moved on from the first.
    c.littersFrom = from + kLittersFromAfter;
    c.littersTo = to + kLittersToAfter;
    // The alias p is the mating's name inside boarCounts(). The comparison keeps matings whose two
    // owner codes differ; SQL also drops a mating where either code is NULL.
    c.matingCondition = u"p.VOPP = 'VO' AND p.SH_V <> p.SH_O"_s;
    // Without litters every figure stays 0; with litters a quotient of a
    // kind without inseminations or litters has no divisor.
    const auto withLitters = [](const QString &value) { return u"CASE WHEN UK_OPR = 0 THEN 0 ELSE %1 END"_s.arg(value); };
    // Percentage of litters to inseminations: 8 litters from 10 inseminations give 8 * 100.0 / 10
    // = 80. The factor is written 100.0 so that whole numbers are not divided as integers. As the
    // litters are counted independently, the result may pass 100.
    const auto rate = [&](const QString &litters, const QString &services) {
        return withLitters(u"%1 * 100.0 / NULLIF(%2, 0)"_s.arg(litters, services));
    };
    // The brackets around the piglets matter because sums are passed in. With 95 alive, 5 dead and
    // 10 litters, (95 + 5) * 1.0 / 10 gives 10; without them only the dead would be divided,
    // giving 95.5.
    const auto perLitter = [&](const QString &piglets, const QString &litters) {
        return withLitters(u"(%1) * 1.0 / NULLIF(%2, 0)"_s.arg(piglets, litters));
    };
    // The order is fixed by the INSERT below: first the three percentages (sows, gilts, total),
    // then nine averages per litter, in the same three kinds, each as alive, dead and together.
    // The statement splits the list after the third entry, so a new percentage would move both
    // mid() calls.
    const QStringList values = {
        rate(u"K_OPR"_s, u"K_OSEM"_s), rate(u"N_OPR"_s, u"UK_OSEM - K_OSEM"_s), rate(u"UK_OPR"_s, u"UK_OSEM"_s),
        perLitter(u"K_Z"_s, u"K_OPR"_s), perLitter(u"K_M"_s, u"K_OPR"_s), perLitter(u"K_Z + K_M"_s, u"K_OPR"_s),
        perLitter(u"N_Z"_s, u"N_OPR"_s), perLitter(u"N_M"_s, u"N_OPR"_s), perLitter(u"N_Z + N_M"_s, u"N_OPR"_s),
        perLitter(u"K_Z + N_Z"_s, u"UK_OPR"_s), perLitter(u"K_M + N_M"_s, u"UK_OPR"_s),
        perLitter(u"K_Z + N_Z + K_M + N_M"_s, u"UK_OPR"_s)};
    // The columns and the selected expressions are matched by position alone, so one added or
    // moved in either list needs the same change in the other. The gilts' inseminations are not
    // delivered by boarCounts() and are taken as the total less the sows': 10 in all with 7 of
    // sows leave 3. HB is cut to its first 10 characters.
    data::Statement st(session, u"INSERT INTO {VOREZ} (RASA, TETOVIR, HB, SH_ODG, K_OSEM, N_OSEM, UK_OSEM, K_OPR, N_OPR, "
                                "UK_OPR, K_OPR_PROC, N_OPR_PROC, UK_OPR_PROC, K_PRASADI_Z, K_PRASADI_M, K_PRASADI_UK, "
                                "N_PRASADI_Z, N_PRASADI_M, N_PRASADI_UK, UK_PRASADI_Z, UK_PRASADI_M, UK_PRASADI_UK, "
                                "K_LEGLO_Z, K_LEGLO_M, K_LEGLO_UK, N_LEGLO_Z, N_LEGLO_M, N_LEGLO_UK, UK_LEGLO_Z, "
                                "UK_LEGLO_M, UK_LEGLO_UK) "
                                "SELECT RASA, TET, "_s + session.dialect().substring(u"HB"_s, u"1"_s, u"10"_s) + u", ODG, K_OSEM, UK_OSEM - K_OSEM, UK_OSEM, K_OPR, "
                                "N_OPR, UK_OPR, "_s
                                    + values.mid(0, 3).join(u", "_s)
                                    + u", K_Z, K_M, K_Z + K_M, N_Z, N_M, N_Z + N_M, K_Z + N_Z, K_M + N_M, "
                                      "K_Z + N_Z + K_M + N_M, "_s
                                    + values.mid(3).join(u", "_s) + u" FROM ("_s + boarCounts(session.dialect(), c) + u") c"_s);
    // Binds the windows from the same object that the SQL text was made from; c must not change
    // between the two calls.
    bindBoarCounting(st, c);
    return st.execInTransaction();
}

// Builds the print over the rows already in VOREZ. It counts nothing itself: from and to are only
// printed in the title, so the caller must hand over the dates the table was filled for.
std::unique_ptr<report::ViewReport> boarResultsPrint(data::Session &session, qint32 from, qint32 to,
                                                     const QString &order, const QString &query)
{
    report::ReportDefinition def(u"IspisRezultataVO"_s);
    def.page.orientation = QPageLayout::Landscape;
    def.page.margins = QMarginsF(8, 8, 8, 8);
    const double right = 274;
    report::Band &title = def.addBand(report::Band::reportHeader(24));
    title.add(Item::text(0, 0, u"REZULTATI KORŠĆENJA NERASTOVA IZ CENTARA ZA VEŠTAČKO OSEMENJAVANJE"_s)
                  .width(right)
                  .align(report::Align::Center)
                  .points(12)
                  .bold())
        .add(Item::field(0, 7, u"NAZIVFIRME"_s, u"@s64"_s).width(right).align(report::Align::Center))
        .add(Item::text(80, 13, u"ZA PERIOD OSEMENJAVANJA"_s))
        .add(Item::field(130, 13, u"ODDATUMA"_s, u"@d6."_s))
        .add(Item::text(150, 13, u" - "_s))
        .add(Item::field(156, 13, u"DODATUMA"_s, u"@d6."_s))
        .add(Item::text(right - 20, 13, u"M.P."_s));
    report::Band &head = def.addBand(report::Band::pageHeader(16));
    head.add(Item::box(0, 0, right, 16));
    // x, width, the head's lines.
    struct Head { double x; double width; QStringList lines; };
    // The nameless column at 132 makes room for the K, N and Uk. labels of the detail rows; having
    // no lines, it gets only its rule on the left.
    const QList<Head> heads = {{0, 12, {u"Redni"_s, u"broj"_s}}, {12, 34, {u"Rasa"_s}},
                               {46, 16, {u"Tetovir"_s, u"broj"_s}}, {62, 20, {u"HB/RB"_s, u"broj"_s}},
                               {82, 50, {u"VO CENTAR"_s}}, {132, 8, {}}, {140, 18, {u"Osemenjeno"_s}}};
    for (const Head &h : heads) {
        for (int i = 0; i < h.lines.size(); ++i)
            head.add(Item::text(h.x + 1, 2 + i * 4, h.lines.at(i)).width(h.width - 2).align(report::Align::Center));
        // The first column needs no rule, because the box around the head already draws the left
        // edge.
        if (h.x > 0)
            head.add(Item::line(h.x, 0, h.x, 16));
    }
    // Each group spans the sub-columns listed below: 158 to 190 holds two of 16, the other two
    // groups hold three of 14 each. The last one ends at 274, the value of right.
    const QList<std::pair<double, QString>> groups = {{158, u"Oprašeno"_s}, {190, u"Ukupno oprašeno prasadi"_s},
                                                      {232, u"Oprašeno prasadi po leglu"_s}};
    for (const auto &[x, text] : groups) {
        const double w = x == 158 ? 32 : 42;
        head.add(Item::text(x, 1, text).width(w).align(report::Align::Center))
            .add(Item::line(x, 0, x, 16))
            .add(Item::line(x, 6, x + w, 6));
    }
    const QStringList sub = {u"KOM"_s, u" % "_s, u"Živo"_s, u"Mrtvo"_s, u"Ukupno"_s, u"Živo"_s, u"Mrtvo"_s, u"Ukupno"_s};
    const QList<double> subX = {158, 174, 190, 204, 218, 232, 246, 260};
    for (int i = 0; i < sub.size(); ++i) {
        const double w = i < 2 ? 16 : 14;
        head.add(Item::text(subX.at(i), 9, sub.at(i)).width(w).align(report::Align::Center));
        // The sub-columns 0, 2 and 5 start at 158, 190 and 232, where the groups have already
        // drawn a rule over the full height of the head.
        if (i != 0 && i != 2 && i != 5)
            head.add(Item::line(subX.at(i), 6, subX.at(i), 16));
    }
    report::Band &boar = def.addBand(report::Band::detail(16));
    // The value is right-aligned in one unit less than the column, which keeps the digits off the
    // rule.
    const auto number = [](double x, double y, double w, const QString &field, bool quotient) {
        Item value = quotient ? quotientItem(x, y, field) : Item::field(x, y, field, u"@n-14"_s);
        return value.width(w - 1).align(report::Align::Right);
    };
    // One boar takes three rows in the band, at 1, 6 and 11. The field names are put together from
    // the prefix, so K_ with OPR_PROC reads VOR:K_OPR_PROC; the three kinds must keep the same
    // endings in VOREZ.
    const QList<std::pair<QString, QString>> lines = {{u" K "_s, u"K_"_s}, {u" N "_s, u"N_"_s}, {u"Uk."_s, u"UK_"_s}};
    for (int i = 0; i < 3; ++i) {
        const double y = 1 + i * 5;
        const QString k = u"VOR:"_s + lines.at(i).second;
        boar.add(Item::text(133, y, lines.at(i).first))
            .add(number(140, y, 18, k + u"OSEM"_s, false))
            .add(number(158, y, 16, k + u"OPR"_s, false))
            .add(number(174, y, 16, k + u"OPR_PROC"_s, true))
            .add(number(190, y, 14, k + u"PRASADI_Z"_s, false))
            .add(number(204, y, 14, k + u"PRASADI_M"_s, false))
            .add(number(218, y, 14, k + u"PRASADI_UK"_s, false))
            .add(number(232, y, 14, k + u"LEGLO_Z"_s, true))
            .add(number(246, y, 14, k + u"LEGLO_M"_s, true))
            .add(number(260, y, 14, k + u"LEGLO_UK"_s, true));
    }
    // The boar's own data are printed once, level with the middle of his three rows.
    boar.add(Item::field(1, 6, u"VOR:TETOVIR"_s, u"@n_6"_s).width(10).align(report::Align::Right))
        .add(Item::field(13, 6, u"VOR:RASA"_s, u"@s20"_s))
        .add(Item::field(47, 6, u"VOR:TETOVIR"_s, u"@s9"_s))
        .add(Item::field(63, 6, u"VOR:HB"_s, u"@s10"_s))
        .add(Item::field(83, 6, u"VOR:SH_ODG"_s, u"@s4"_s))
        .add(Item::field(92, 6, u"VLA:IME"_s, u"@s25"_s))
        .add(Item::box(0, 0, right, 16));
    def.addBand(report::Band::reportFooter(20))
        .add(Item::line(right - 70, 10, right, 10))
        .add(Item::field(right - 70, 12, u"NAZIVFIRME"_s, u"@s64"_s).width(70).align(report::Align::Center));
    // Date and time are taken here, while the report is being defined, so they are the same on
    // every page.
    const QDateTime now = core::Clock::current().now();
    def.addBand(report::Band::pageFooter(8))
        .add(Item::text(0, 2, u"Date:"_s))
        .add(Item::text(12, 2, core::Picture::cached(u"@D17"_s).format(core::Clock::current().today())))
        .add(Item::text(60, 2, u"Time:"_s))
        .add(Item::text(72, 2, core::Picture::cached(u"@T7"_s).format(QVariant(now.time()))))
        .add(Item::text(right - 30, 2, u"Page"_s))
        .add(Item::pageNumber(right - 18, 2));

    auto print = std::make_unique<report::ViewReport>(session, VOREZ::def(), def);
    // Needed for the centre's name in the detail band and for a handed filter that names VLA:IME.
    print->view().join(VLASNICI::def(), data::View::Join::LeftOuter, {{BoarResultField::SH_ODG, VLASNICI::Field::SH_VLASNIKA}});
    // Any order other than PO_RASI falls back to PO_VO.
    print->view().orderByKey(order == u"PO_RASI"_s ? VOREZ::Key::PO_RASI : VOREZ::Key::PO_VO);
    // These three fields of the title and the footer are not columns of VOREZ and get their values
    // here.
    print->setStartValues({{u"NAZIVFIRME"_s, ui::AppState::instance().organisationName()},
                           {u"ODDATUMA"_s, from},
                           {u"DODATUMA"_s, to}});
    print->request().pendingFilter = query;
    return print;
}

// Registers the list and its print under the names by which they are called. The list has a
// session of its own, on which it sets the table name for VOREZ.
void registerBoarResults(ui::ProcedureRegistry &registry)
{
    registry.add(u"RezultatiNerastovaVO"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 declaredList(&boarResults));
    addPrint(registry, u"IspisRezultataVO"_s,
             [](data::Session &s, const ui::ProcedureCall &call) -> std::unique_ptr<report::ViewReport> {
                 // The order is asked for before the report is built; when none is chosen, no
                 // report is returned.
                 const std::optional<QString> order = reportui::chooseOrder(kResultOrders, call.caller);
                 if (!order)
                     return nullptr;
                 const MusSelection period = handedSelection(call);
                 return boarResultsPrint(s, period.from, period.to, *order, call.handed.query);
             });
}

} // namespace svinje
