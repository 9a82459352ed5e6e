// "SPISAK IZLUČENIH GRLA": the pigs culled within the period on the holdings
// of the chosen regional organisation (the period dialog's), whatever their
// status, with their owner, the reason's code and its note; "&ISPIS" hands
// the query to the print.

#include "firstfarrowings.h"
#include "listquery.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/RIZL.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "svinje/frame/listparts.h"
#include "svinje/frame/officename.h"
#include "svinje/frame/printprocedure.h"
#include "svinje/registers/registerxml.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// Declares the list's joins, columns, filter and query fields. The selection is read once, while
// the declaration is built, so the period dialog must have been answered before this runs.
void culledList(ui::ListWindow &, ui::ListDeclaration &declaration)
{
    using S = SVINJE::F;
    using J = data::View::Join;
    ui::ListOf<SVINJE> d;
    d.title = u"SPISAK IZLUČENIH GRLA"_s;
    // The number returned for this join is what the place's join and the owner's name column refer
    // to. MESTA supplies no column, but the filter tests its SH_SLUZBE, so its join has to stay.
    const int owner = d.join(VLASNICI::def(), J::LeftOuter, {{S::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    d.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, owner);
    d.order(u"&1) ŠIFRA"_s, SVINJE::Key::PO_V_TET).locatorField = S::SH_VLASNIKA.index;
    d.column(u"ŠIFRA"_s, S::SH_VLASNIKA, u"@s4"_s);
    // The base class's column() is called by its full name because the field belongs to the joined
    // owner: it takes a bare field index and the join's number.
    d.ListDeclaration::column(u"VLASNIK"_s, VLASNICI::F::IME.index, u"@s25"_s, owner);
    d.column(u"TETOVIR"_s, S::TETOVIR, u"@s9"_s);
    d.column(u"ID"_s, S::ID, u"@s18"_s);
    d.column(u"DATUM R."_s, S::DATUM, u"@D5"_s);
    d.column(u"RASA"_s, S::RASA, u"@s20"_s);
    d.column(u"POL"_s, S::POL, u"@s1"_s);
    d.column(u"OTAC"_s, S::OTAC, u"@s9"_s);
    d.column(u"MAJKA"_s, S::MAJKA, u"@s9"_s);
    d.column(u"DATUM I."_s, S::DATUM_I, u"@d5"_s);
    // The heading RAZLOG stands over the reason's code; the field named RAZLOG holds the note and
    // is shown under NAPOMENA.
    d.column(u"RAZLOG"_s, S::SH_RAZLOGAI, u"@n3"_s);
    d.column(u"NAPOMENA"_s, S::RAZLOG, u"@s19"_s);
    notEditedInPlace(d);
    const FirstFarrowingSelection s = firstFarrowingSelection();
    // Each value is copied into its function, so a later change of the selection does not alter an
    // open list. The names must match those used in the filter text below.
    d.value(u"oddatuma"_s, [v = s.from] { return v; });
    d.value(u"dodatuma"_s, [v = s.to] { return v; });
    d.value(u"shsluzbe"_s, [v = s.service] { return v; });
    // Both ends count: with oddatuma 100 and dodatuma 130, pigs culled on day 100 and on day 130
    // are both listed. The status is not tested here, unlike in the XML export.
    d.filter = u"MES:SH_SLUZBE = shsluzbe AND SVI:DATUM_I >= oddatuma AND SVI:DATUM_I <= dodatuma"_s;
    d.countRows = true;
    d.query(u"SpisakIzlucenihSvinja"_s, {{u"SIFRA VLASNIKA"_s, u"UPPER(SVI:SH_VLASNIKA)"_s, u"@s4"_s},
                                         {u"SIFRA MESTA"_s, u"UPPER(VLA:Sh_Mesta)"_s, u"@s5"_s},
                                         {u"SIFRA ROO"_s, u"UPPER(MES:Sh_Sluzbe)"_s, u"@n02"_s},
                                         {u"SIFRA RAZLOGA"_s, u"UPPER(SVI:SH_RAZLOGAI)"_s, u"@n3"_s},
                                         {u"NAPOMENA"_s, u"UPPER(SVI:RAZLOG)"_s, u"@s29"_s},
                                         {u"SIFRA ODGAJIVACA"_s, u"UPPER(SVI:SH_ODG)"_s, u"@s4"_s},
                                         {u"TETOVIR"_s, u"UPPER(SVI:TETOVIR)"_s, u"@s9"_s},
                                         {u"POL"_s, u"UPPER(SVI:POL)"_s, u"@s1"_s},
                                         {u"RASA"_s, u"UPPER(SVI:RASA)"_s, u"@s20"_s}});
    // The name handed over must be the one the print is registered under in
    // registerCulledPigsProcedures.
    d.action({.name = u"print"_s, .text = u"&ISPIS"_s, .run = withListQuery(u"IspisIzlucenihSvinja"_s)});
    // Copied out last, since anything set on d after this would not reach the declaration.
    declaration = d;
}

// Finishes the window once it is built. The count's function keeps a reference to the window, so
// it must not be run after the window is gone.
void culledListBuilt(ui::ListWindow &w)
{
    hideStandardButtons(w);
    // "&ISPIS" only while the list holds a pig.
    countLabel(w, u"count"_s, [&w] {
        // The button is switched inside the function that makes the label's text, so the two
        // change together and use the same row count.
        if (QPushButton *print = w.button(u"print"_s))
            print->setEnabled(w.list()->totalRows() > 0);
        return u"Ukupno izlučeno: %1"_s.arg(w.list()->totalRows());
    });
}

// Lays out the printed list for culledPigsPrint. The fields are named by table prefix, so the view
// must have the VLASNICI and RIZL joins or the VLA: and RIZ: columns have no source. The two
// columns without a title continue their left neighbours: the owner's code after the name, the
// reason's text after its code. The order names must equal those offered by the order dialog; "PO
// DATUMU" sorts by culling date, then tattoo, then owner.
report::ColumnReport culledColumns(const QString &officeName, qint32 from, qint32 to)
{
    using report::Item;
    using S = SVINJE::F;
    const ui::AppState &state = ui::AppState::instance();
    const core::Clock &clock = core::Clock::current();
    const core::Picture &day = core::Picture::cached(u"@d6."_s);
    return {.name = u"IspisIzlucenihSvinja"_s,
            .orientation = QPageLayout::Landscape,
            .margins = QMarginsF(8, 8, 8, 8),
            .headerHeight = 34,
            .header = {Item::text(0, 0, state.setting(u"NAZIVFIRME"_s).left(64)),
                       Item::text(0, 5, state.setting(u"MESTO"_s).left(40)), report::titleText(120, 0, u"SVINJE"_s),
                       report::titleText(100, 7, u"SPISAK IZLUČENIH GRLA"_s), Item::text(100, 15, officeName.left(60)),
                       Item::text(100, 20, u"OD %1 DO %2"_s.arg(day.format(from), day.format(to))),
                       Item::line(0, 32, 281, 32)},
            .titleY = 27,
            .columns = {{.title = u"TETOVIR"_s, .field = u"SVI:TETOVIR"_s, .picture = u"@s9"_s, .x = 0},
                        {.title = u"ID"_s, .field = u"SVI:ID"_s, .picture = u"@s18"_s, .x = 18},
                        {.title = u"V L A S N I K"_s, .field = u"VLA:IME"_s, .picture = u"@s30"_s, .x = 52},
                        {.title = QString(), .field = u"SVI:SH_VLASNIKA"_s, .picture = u"@s5"_s, .x = 104},
                        {.title = u"DATUM R."_s, .field = u"SVI:DATUM"_s, .picture = u"@d6."_s, .x = 114},
                        {.title = u"POL"_s, .field = u"SVI:POL"_s, .picture = u"@s1"_s, .x = 134},
                        {.title = u"RASA"_s, .field = u"SVI:RASA"_s, .picture = u"@s20"_s, .x = 142},
                        {.title = u"TETOVIR M"_s, .field = u"SVI:MAJKA"_s, .picture = u"@s9"_s, .x = 176},
                        {.title = u"TETOVIR O"_s, .field = u"SVI:OTAC"_s, .picture = u"@s9"_s, .x = 194},
                        {.title = u"DATUM I."_s, .field = u"SVI:DATUM_I"_s, .picture = u"@d6."_s, .x = 212},
                        {.title = u"RAZLOG"_s, .field = u"SVI:SH_RAZLOGAI"_s, .picture = u"@n3b"_s, .x = 232},
                        {.title = QString(), .field = u"RIZ:RAZLOG"_s, .picture = u"@s30"_s, .x = 240}},
            .countText = u"UKUPNO IZLUČENO:"_s,
            .countX = 40,
            .footer = report::longDateTimeFooter(clock.today(), clock.now().time(), 262),
            .orders = {{u"PO DATUMU"_s, -1, {{0, S::DATUM_I.index}, {0, S::TETOVIR.index}, {0, S::SH_VLASNIKA.index}}},
                       {u"PO TETOVIRU"_s, -1, {{0, S::TETOVIR.index}, {0, S::SH_VLASNIKA.index}}}}};
}


// The name carries no period, so exports of different periods share this one path; the period
// stands only in the file's comment.
const QString kCulledXmlPath = u"c:\\tolvenk\\xml\\izlucena_grla.XML"_s;

// Asks for the period, reads the pigs and writes the file. Only a period is asked for, so the
// export covers all regional organisations, unlike the list and its print.
ui::ResponseCode exportCulledPigs(const ui::ProcedureCall &call)
{
    // The session is tested first: it is dereferenced below, and without one the dialog is not
    // even opened.
    if (!call.session || !answered(call, u"OdrediPeriod"_s))
        return ui::ResponseCode::Cancelled;
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, call.caller);
    progress.setWindowTitle(u"IZVOZ u XML"_s);
    progress.show();
    // The dialog's answer arrives through the application's state, so it can be read only after
    // the dialog has been answered.
    const ui::Period p = ui::AppState::instance().period();
    // A failed query comes back inside the FileBytes and goes to writeFile with it, so a read
    // failure and a write failure both end up in this one text.
    const QString failure = writeFile(kCulledXmlPath, culledPigsXml(*call.session, p.from, p.to));
    progress.close();
    return toldWritten(call.caller, kCulledXmlPath, failure);
}

} // namespace

// Builds the XML of the pigs with status 'I' culled from `from` to `to`, both days included. The
// result carries either the bytes or a failure text, never both.
FileBytes culledPigsXml(data::Session &session, qint32 from, qint32 to)
{
    // The day numbers become text such as "01-03-2024_31-03-2024".
    const QString period = core::dateOf(from).toString(u"dd-MM-yyyy"_s) + u"_"_s + core::dateOf(to).toString(u"dd-MM-yyyy"_s);
    RegisterXml xml{.root = u"izlucena_grla"_s, .comment = period, .record = u"izlucenje"_s, .attribute = u"rb"_s,
                    .records = {}, .failure = {}};
    // The columns are read below by position, 0 for DATUM_I to 11 for the farrowing count, so a
    // column put in between shifts the later ones. The left joins keep a pig whose owner, place or
    // organisation is not found. The inner count takes the farrowings recorded under the pig's own
    // owner code and tattoo.
    data::Statement st(session,
                       u"SELECT s.DATUM_I, s.TETOVIR, s.RASA, s.POL, s.ID, s.HB, s.RB, s.SH_RAZLOGAI, v.SIFRA, v.IME,"
                       u" l.IDROO, (SELECT COUNT(*) FROM {SPRAS} p WHERE p.SH_VLAM = s.SH_VLASNIKA"
                       u" AND p.TETOVIRM = s.TETOVIR) FROM {SVINJE} s"
                       u" LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = s.SH_VLASNIKA"
                       u" LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA"
                       u" LEFT JOIN {Sluzbe} l ON l.SH_SLUZBE = m.SH_SLUZBE"
                       u" WHERE s.STATUS = 'I' AND s.DATUM_I >= :od AND s.DATUM_I <= :do"
                       u" ORDER BY s.SH_VLASNIKA, s.ID"_s);
    st.bind(u"od"_s, from);
    st.bind(u"do"_s, to);
    if (const data::Result r = st.exec(); !r)
        return {.bytes = {}, .failure = r.text()};
    int running = 0;
    while (st.next()) {
        const auto text = [&](int i) { return core::clipped(st.value(i)); };
        // Whatever is not "M" is treated as female and told apart by the farrowing count: with 2
        // farrowings the pig is a "krmača", with 0 a "nazimica".
        const QString kind = text(3) == u"M"_s              ? u"nerast"_s
                             : st.value(11).toLongLong() > 0 ? u"krmača"_s
                                                             : u"nazimica"_s;
        // The herd-book number wins and the register number is used only when it is empty. The cut
        // to 10 includes the prefix, leaving 7 characters of the number: "12345678" gives
        // "HB:1234567".
        const QString number = (text(5).isEmpty() ? u"RB:"_s + text(6) : u"HB:"_s + text(5)).left(10);
        RegisterXml::Record r;
        // The running number is padded with blanks to six places, so the first record carries five
        // blanks and a 1.
        r.attribute = u"%1"_s.arg(++running, 6);
        // The reason's code is padded with blanks to three places and the organisation's id with
        // zeros to two, so 5 is written as "05".
        r.children = {{u"datum_skartiranja"_s, core::Picture::cached(u"@d6.b"_s).format(st.value(0).toLongLong())},
                      {u"tetovir"_s, text(1)},
                      {u"rasa"_s, text(2)},
                      {u"kategorija"_s, kind},
                      {u"id"_s, text(4)},
                      {u"hb_rb_n"_s, number},
                      {u"razlog"_s, u"%1"_s.arg(st.value(7).toInt(), 3)},
                      {u"odgajivac_sifra"_s, text(8).left(4).trimmed()},
                      {u"odgajivac"_s, text(9)},
                      {u"id_roo"_s, u"%1"_s.arg(st.value(10).toInt(), 2, 10, QChar(u'0'))}};
        xml.records.append(r);
    }
    // The loop also ends when a read fails, so the result is asked for afterwards; otherwise a
    // list cut short would be returned as a complete file.
    if (const data::Result r = st.readResult(); !r)
        return {.bytes = {}, .failure = r.text()};
    return {.bytes = registerXmlBytes(xml), .failure = {}};
}

// Builds the print over the same pigs as the list: the base filter repeats the list's period and
// organisation, and the list's own query is added as text.
std::unique_ptr<report::ViewReport> culledPigsPrint(data::Session &session, int service, qint32 from, qint32 to,
                                                    const QString &order, const QString &query)
{
    using C = data::Condition;
    using J = data::View::Join;
    using S = SVINJE::F;
    const report::ColumnReport columns = culledColumns(officeName(session, service), from, to);
    auto print = std::make_unique<report::ViewReport>(session, SVINJE::def(), columns.definition());
    data::View &v = print->view();
    const int owner = v.join(VLASNICI::def(), J::LeftOuter, {{S::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    // Joined for the organisation's condition, and because the list's query can name the MES:
    // field offered there.
    const int place = v.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, owner);
    // Joined to the pig itself, for the reason's text; a pig whose code has no match still prints.
    v.join(RIZL::def(), J::LeftOuter, {{S::SH_RAZLOGAI.index, RIZL::F::SH_RAZLOGAI.index}});
    // `order` is looked up by name among the orders declared in culledColumns, so it must be
    // spelled exactly as there.
    columns.applyOrder(v, order);
    print->setBaseFilter(C::between(0, S::DATUM_I.index, from, to)
                         && C::compare(place, MESTA::F::SH_SLUZBE.index, C::Op::Equal, service));
    print->request().pendingFilter = query;
    return print;
}

// Registers the export, the print and the list. The names are the links between them: the list's
// button reaches the print by its name.
void registerCulledPigsProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(u"XMLIzlucenaGrla"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession, &exportCulledPigs);
    addPrint(registry, u"IspisIzlucenihSvinja"_s,
             [](data::Session &s, const ui::ProcedureCall &call) -> std::unique_ptr<report::ViewReport> {
                 const QString query = call.handed.query;
                 // These texts are the keys culledPigsPrint sorts by. If the dialog is left
                 // without a choice, no report is made.
                 const std::optional<QString> order =
                     reportui::chooseOrder({u"PO DATUMU"_s, u"PO TETOVIRU"_s}, call.caller);
                 if (!order)
                     return nullptr;
                 // Read afresh when printing, not taken from the list that called.
                 const FirstFarrowingSelection selection = firstFarrowingSelection();
                 return culledPigsPrint(s, selection.service, selection.from, selection.to, *order, query);
             });
    registry.add(u"SpisakIzlucenihSvinja"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     // The dialog comes before declaredList because culledList reads the selection
                     // while the list is being declared.
                     if (!answered(call, u"OdrediPeriodOR"_s))
                         return ui::ResponseCode::Cancelled;
                     return declaredList(&culledList, &culledListBuilt)(call);
                 });
}

} // namespace svinje
