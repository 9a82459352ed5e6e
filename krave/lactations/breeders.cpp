// "PROIZVODNJA MLEKA PO ODGAJIVAČIMA": the closed lactations of a period and
// breed summed per breeder with his number of cows (QSpisakLakt), printed
// (IspisQSpisakLakt), and one breeder's lactations (QVlasLakt), from which a
// lactation can be deleted and the office's Cyrillic list printed.

#include "breeders.h"
#include "lactationprofile.h"
#include "closedlists.h"
#include "lactationprocedures_p.h"

#include "common/lactationlists/closedlactationlist.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/QSpisak.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/core/picture.h"
#include "platform/data/tablerelations.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/item.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace krave {

// Adds up closed lactations per breeder in a work table and serves a list window, a printed report
// and a window of one breeder's lactations from it. BreederProduction takes the period and breed
// from AppState and has this function rebuild the table, dropping what it held. The report and the
// lactations' window run in the caller's session, where QSpisak still goes by kBreederTable: the
// report reads the rows without filling them again, and the other window takes its breeder from
// the current QSpisak record. Both therefore need the table filled beforehand in the session they
// are given.
data::Result fillBreederProduction(data::Session &s, qint32 from, qint32 to, const QString &breed)
{
    // Named first, so that the drop, the open and {QSpisak} in the statement below all reach
    // kBreederTable.
    s.setName(names::QspisakName, QString::fromLatin1(kBreederTable));
    data::TableAccess &work = s.access<QSpisak>();
    (void)work.drop();
    // The open serves to create the table anew; the rows come from the INSERT below, not through
    // this handle. The drop's result is set aside, since there may be nothing to drop yet, and the
    // open decides whether the run goes on.
    if (data::Result r = work.open(); !r)
        return r;
    work.close();
    // The INSERT reads these three tables through its own SQL, so they are checked before it runs.
    if (data::Result r = data::checkTableList(s, QStringList{u"GRLA"_s, u"VLASNICI"_s, u"ZLaktac"_s}); !r)
        return r;
    // Each cow once with the sums of her lactations closed in the period (none: zeros).
    QStringList columns{u"RBR"_s, u"SH_VLASNIKA"_s, u"UKUPNO"_s, u"UKMLEKA"_s, u"UKLAKTACIJA"_s, u"UKDANA"_s,
                        u"UKMM"_s, u"UKPROT"_s};
    // Parallel to the columns above, matched by position: UKUPNO takes COUNT(*), UKLAKTACIJA takes
    // the sum of z.N. A column added to one list needs its value at the same place in the other.
    QStringList values{u"1"_s, u"g.SH_VLASNIKA"_s, u"COUNT(*)"_s, u"COALESCE(SUM(z.LIT), 0)"_s,
                       u"COALESCE(SUM(z.N), 0)"_s, u"COALESCE(SUM(z.DANA), 0)"_s, u"COALESCE(SUM(z.KGMM), 0)"_s,
                       u"COALESCE(SUM(z.KGPRO), 0)"_s};
    Internal::zeroOtherColumns(QSpisak::def(), columns, values);
    // The inner GROUP BY IDG leaves at most one z row per cow, so COUNT(*) counts cows, not
    // lactations. A breeder whose three cows closed 2, 2 and 0 lactations gets UKUPNO 3 and
    // UKLAKTACIJA 4; joining ZLaktac directly would give five rows and count five cows. The join
    // to VLASNICI is a left one, but NEAKTIVAN = 0 does not hold for NULL, so a cow whose owner
    // has no row there drops out. A NULL in JUNICA counts as 0 and keeps the cow in.
    data::Statement st(s, u"INSERT INTO {QSpisak} (%1) SELECT %2 FROM {GRLA} g "
                          "LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
                          "LEFT JOIN (SELECT IDG, COUNT(*) AS N, SUM(LIT) AS LIT, SUM(BRDANA) AS DANA, "
                          "SUM(KGMM) AS KGMM, SUM(KGPRO) AS KGPRO FROM {ZLaktac} WHERE DATUM >= :od AND DATUM <= :do "
                          "GROUP BY IDG) z ON z.IDG = g.IDG "
                          "WHERE COALESCE(g.STATUS, '') <> 'I' AND v.NEAKTIVAN = 0 AND COALESCE(g.JUNICA, 0) = 0 "
                          "AND g.RASA = :rasa GROUP BY g.SH_VLASNIKA"_s.arg(columns.join(u", "_s), values.join(u", "_s)));
    // Both ends belong to the period: with equal dates, the lactations closed on that single day
    // are summed.
    st.bind(u"od"_s, from);
    st.bind(u"do"_s, to);
    // Bound without padding, as the headings and the filter of QVlasLakt take the breed too.
    st.bind(u"rasa"_s, breed.trimmed());
    return st.exec();
}

// Builds the report without running it, so the caller can still set a filter. The rows are those
// the work table holds at the time; the period and breed read here go into the headings and select
// nothing.
std::unique_ptr<report::ViewReport> breederProductionPrint(data::Session &s)
{
    using namespace report;
    ui::AppState &state = ui::AppState::instance();
    const ui::Period p = state.period();
    const QString kg = u"@n12."_s;
    // Header names without a prefix, such as ODDATUMA, get their values from setStartValues below;
    // the prefixed ones are fields of the view's tables. Renaming a header field means renaming
    // its start value too.
    ColumnReport c{
        .name = u"IspisQSpisakLakt"_s,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 40,
        .header = {Item::field(0, 0, u"NAZIVFIRME"_s, u"@s60"_s).bold(), Item::field(0, 5, u"ADRESA"_s, u"@s60"_s),
                   Item::field(0, 10, u"MESTO"_s, u"@s60"_s), Item::field(150, 0, u"IZABRANARASA"_s, u"@s10"_s),
                   Item::text(220, 0, u"Datum:"_s), Item::field(232, 0, u"DANAS"_s, u"@d6."_s),
                   titleText(80, 14, u"PROIZVODNJA MLEKA PO ODGAJIVAČIMA"_s), Item::text(100, 21, u"od"_s),
                   Item::field(106, 21, u"ODDATUMA"_s, u"@d6."_s), Item::text(126, 21, u"do"_s),
                   Item::field(132, 21, u"DODATUMA"_s, u"@d6."_s)},
        .titleY = 26,   // the headings' third line clear of the first row
        .columns = {{.title = u"Red. br."_s, .field = u"QSP:SH_VLASNIKA"_s, .picture = u"@s5"_s, .x = 0},
                    {.title = u"Kvirn"_s, .field = u"VLA:SHKVIRN"_s, .picture = u"@n_8"_s, .x = 14},
                    {.title = u"Odgajivač"_s, .field = u"VLA:IME"_s, .picture = u"@s30"_s, .x = 32},
                    {.title = u"Mesto"_s, .field = u"MES:NAZIV"_s, .picture = u"@s20"_s, .x = 90},
                    {.title = u"Broj\nkrava"_s, .field = u"QSP:UKUPNO"_s, .picture = u"@n6."_s, .x = 130, .width = 12},
                    {.title = u"Broj\nzaključenih\nlaktacija"_s, .field = u"QSP:UKLAKTACIJA"_s, .picture = u"@n9."_s,
                     .x = 146, .width = 14},
                    {.title = u"Broj dana\nzaključenih\nlaktacija"_s, .field = u"QSP:UKDANA"_s, .picture = u"@n9."_s,
                     .x = 164, .width = 16},
                    {.title = u"Ukupno\nmleka\n(kg)"_s, .field = u"QSP:UKMLEKA"_s, .picture = kg, .x = 184, .width = 22},
                    {.title = u"Ukupno\nm. masti\n(kg)"_s, .field = u"QSP:UKMM"_s, .picture = kg, .x = 210, .width = 22},
                    {.title = u"Ukupno\nproteina\n(kg)"_s, .field = u"QSP:UKPROT"_s, .picture = kg, .x = 236,
                     .width = 22}}};
    // The column description is turned into a full definition first, because the band of sums is
    // added to that by hand, before the report is made from it.
    ReportDefinition def = c.definition();
    Band &sums = def.addBand(Band::reportFooter(8));
    // Each entry repeats the x and width of its column above, so the right-aligned sum stands
    // under its figures; a column that moves must be moved here as well. The cow total takes a
    // wider picture than its column, @n7. against @n6., as it sums all the rows.
    const struct { const char *field; double x, w; const char *picture; } totals[] = {
        {"QSP:UKUPNO", 130, 12, "@n7."}, {"QSP:UKLAKTACIJA", 146, 14, "@n9."}, {"QSP:UKDANA", 164, 16, "@n9."},
        {"QSP:UKMLEKA", 184, 22, "@n12."}, {"QSP:UKMM", 210, 22, "@n12."}, {"QSP:UKPROT", 236, 22, "@n12."}};
    for (const auto &t : totals)
        sums.add(Item::total(t.x, 2, TotalKind::Sum, QString::fromLatin1(t.field), QString::fromLatin1(t.picture))
                     .width(t.w)
                     .align(Align::Right));
    auto print = std::make_unique<ViewReport>(s, QSpisak::def(), def);
    using J = data::View::Join;
    // Left joins throughout: a breeder without a matching place still prints, and still counts in
    // the sums. Each join returns the index that the next one hangs on, so they must be added in
    // this order.
    const int owner = print->view().join(VLASNICI::def(), J::LeftOuter,
                                         {{QSpisak::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    const int place = print->view().join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}},
                                         owner);
    // No column prints a field of Sluzbe. The join is there for the filter handed over by the
    // list, whose query can name SLU:SH_SLUZBE.
    print->view().join(Sluzbe::def(), J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}}, place);
    // The same key as the list's order, so paper and screen run alike by breeder code.
    print->view().orderByKey(QSpisak::Key::po_shvlasnika);
    // A reportDate of zero counts as not set, and today's date is printed instead.
    print->setStartValues({{u"NAZIVFIRME"_s, state.setting(u"NAZIVFIRME"_s).trimmed()},
                           {u"ADRESA"_s, state.setting(u"Adresa"_s).trimmed()},
                           {u"MESTO"_s, state.setting(u"Mesto"_s).trimmed()}, {u"IZABRANARASA"_s, p.breed.trimmed()},
                           {u"DANAS"_s, p.reportDate ? p.reportDate : state.today()}, {u"ODDATUMA"_s, p.from},
                           {u"DODATUMA"_s, p.to}});
    // A PDF of the list names its maker and the print it comes from.
    print->controller().setDocumentInfo({.title = QString(), .author = u"Grla"_s, .subject = u"IspisOdgajivaca"_s,
                                         .keywords = u"IspisOdgajivaca"_s, .creator = QString(), .producer = QString()});
    return print;
}

namespace Internal {

namespace {

using common::lactation::ClosedJoins;
using common::lactation::ClosedLactationList;
using common::lactation::ClosedListMember;

// ---- QSpisakLakt ----

class BreederProduction : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using Q = QSpisak::F;
        data::Session *s = session();
        d.title = u"PROIZVODNJA MLEKA PO ODGAJIVAČIMA"_s;
        const auto work = d.table<QSpisak>();
        using J = data::View::Join;
        const auto owner = d.join<VLASNICI>(work, J::LeftOuter, {{Q::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        const auto place = d.join<MESTA>(owner, J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
        // The returned handle is not kept, since no column or further join needs it; the query
        // below reaches the table by its SLU: prefix.
        d.join<Sluzbe>(place, J::LeftOuter, {{MESTA::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
        d.order(u"&1) Šifra"_s, QSpisak::Key::po_shvlasnika, ui::LocatorKind::Step);
        d.column(work, u"Sifra"_s, Q::SH_VLASNIKA, u"@s5"_s);
        d.column(owner, u"Kvirn"_s, VLASNICI::F::SHKVIRN, u"@n_8"_s);
        d.column(owner, u"Vlasnik"_s, VLASNICI::F::IME, u"@s25"_s);
        d.column(place, u"Mesto"_s, MESTA::F::NAZIV, u"@s20"_s);
        d.column(work, u"Broj krava"_s, Q::UKUPNO, u"@n6"_s);
        d.column(work, u"Broj laktacija"_s, Q::UKLAKTACIJA, u"@n6"_s);
        d.column(work, u"Broj dana"_s, Q::UKDANA, u"@n8"_s);
        d.column(work, u"Mleka"_s, Q::UKMLEKA, u"@n10."_s);
        d.column(work, u"MM"_s, Q::UKMM, u"@n10."_s);
        d.column(work, u"Proteina"_s, Q::UKPROT, u"@n10."_s);
        // Covers the columns declared so far, so a new column belongs above this loop to be
        // read-only too.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.total(u"UKODG"_s, ui::ListTotal::Count);
        // showTotals fetches these by name, so the names must agree with its list. UKUZORAKA holds
        // the sum of UKUPNO, the number of cows, while UKODG above counts the rows, one per
        // breeder.
        const struct { const char *name, *field; } sums[] = {
            {"UKUZORAKA", "QSP:UKUPNO"}, {"UKLAKT", "QSP:UKLAKTACIJA"}, {"UKDANA", "QSP:UKDANA"},
            {"UKMLEKA", "QSP:UKMLEKA"}, {"UKMM", "QSP:UKMM"}, {"UKPROT", "QSP:UKPROT"}};
        for (const auto &t : sums)
            d.total(QString::fromLatin1(t.name), ui::ListTotal::Sum, QString::fromLatin1(t.field)).places = 0;
        // The text of this query is also handed to the printed report, so a table prefix used here
        // must exist in the joins of breederProductionPrint as well.
        d.query(u"QSpisakUzoraka"_s,
                {{u"SIFRA VLASNIKA"_s, u"UPPER(QSP:SH_VLASNIKA)"_s, u"@s5"_s},
                 {u"SIFRA KVIRN"_s, u"UPPER(VLA:SHKVIRN)"_s, u"@n_8"_s},
                 {u"SIFRA MESTA"_s, u"UPPER(MES:SH_MESTA)"_s, u"@s5"_s},
                 {u"NAZIV MESTA"_s, u"UPPER(MES:NAZIV)"_s, u"@s25"_s},
                 {u"BROJ KRAVA"_s, u"UPPER(QSP:UKUPNO)"_s, u"@n6"_s},
                 {u"BROJ DANA"_s, u"UPPER(QSP:UKDANA)"_s, u"@n8"_s},
                 {u"UKUPNO MM"_s, u"QSP:UKMM"_s, u"@n12.2"_s},
                 {u"UKUPNO PROTEINA"_s, u"QSP:UKPROT"_s, u"@n12.2"_s},
                 {u"UKUPNO MLEKA"_s, u"QSP:UKMLEKA"_s, u"@n12.2"_s},
                 {u"SIFRA SLUZBE"_s, u"UPPER(SLU:SH_SLUZBE)"_s, u"@n02"_s}});
        // Passes the current query on, so the print covers the same selection as the list, then
        // gives the keyboard back to the table.
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                  .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                      list.callProcedure(u"IspisQSpisakLakt"_s, {.query = query.text()});
                      list.list()->table()->setFocus();
                  },
                  .needsRows = false});
        // The current row matters here: qVlasLakt reads the breeder's code from the QSpisak record
        // of the session they share.
        d.action({.name = u"lactations"_s, .text = u"&VIDI LAKTACIJE"_s, .procedure = u"QVlasLakt"_s,
                  .withCurrentRow = true});
        d.prepare(u"OdrediPeriodRas"_s, [this, s] {
            // Read when the callback runs, not when the window is declared, so a period or breed
            // set in between is the one summed.
            const ui::Period p = ui::AppState::instance().period();
            fillReview(u"QSpisakLakt"_s, window(), [&] { return fillBreederProduction(*s, p.from, p.to, p.breed); },
                       [](const data::Result &r) { return u"%1#A %2"_s.arg(r.code()).arg(r.text()); });
            return true;   // the list shows what the table holds
        }, {&QSpisak::def()});
    }

    int startup() override
    {
        // The base window is started first, and its non-zero code ends the startup before anything
        // is added to the window.
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        const ui::Period p = ui::AppState::instance().period();
        const core::Picture &date = core::Picture::cached(u"@d6."_s);
        auto *top = new QHBoxLayout;
        top->addWidget(new QLabel(u"od %1 do %2"_s.arg(date.format(p.from), date.format(p.to))));
        top->addWidget(new QLabel(p.breed.trimmed()));
        top->addStretch();
        topArea()->addLayout(top);
        m_totals = new QLabel;
        m_totals->setObjectName(u"totals"_s);
        bottomArea()->addWidget(m_totals);
        // Connected only once m_totals exists, because showTotals writes to it unchecked. The
        // direct call that follows fills the label for totals worked out before the connection was
        // made.
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showTotals(); });
        showTotals();
        return 0;
    }

private:
    void showTotals()
    {
        QStringList parts;
        const core::Picture &n = core::Picture::cached(u"@n12."_s);
        // The figures carry no captions, so their order is all that tells them apart: breeders,
        // cows, lactations, days, milk, fat, protein.
        for (const char *name : {"UKODG", "UKUZORAKA", "UKLAKT", "UKDANA", "UKMLEKA", "UKMM", "UKPROT"})
            parts << n.format(list()->total(QString::fromLatin1(name))).trimmed();
        m_totals->setText(parts.join(u"   "_s));
    }

    QLabel *m_totals = nullptr;
};

ui::ResponseCode ispisQSpisakLakt(const ui::ProcedureCall &call)
{
    auto print = breederProductionPrint(*call.session);
    // Set before the report runs, so that the list's selection limits the printed rows and with
    // them the sums in the footer.
    print->request().pendingFilter = call.handed.query;
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

// ---- QVlasLakt ----

ui::ResponseCode qVlasLakt(const ui::ProcedureCall &call)
{
    ClosedListMember member;
    member.orders = {{u"&1) ID"_s, "Po_IDG", "IDG"}, {u"&2) Datum zaključenja"_s, "Po_Datumu", "DATUM"}};
    // The four bare names are no fields but the values declared further down with d.value; each
    // must be declared under exactly this spelling. The owner and breed compared are those in the
    // lactation's own row, and both dates are included.
    member.filter = u"(ZLA:DATUM >= oddatuma AND ZLA:DATUM <= dodatuma AND ZLA:SH_VLASNIKA = odgajivac AND "
                    "ZLA:RASA = rasa)"_s;
    member.count = true;
    member.fullQuery = false;
    member.queryFamily = u"QVlasLakt"_s;
    member.queryButton = u"&UPIT"_s;
    // The breeder's period above his lactations, as the sums' window shows it.
    member.heading = [] {
        const ui::Period p = ui::AppState::instance().period();
        const core::Picture &date = core::Picture::cached(u"@d6."_s);
        return u"od %1 do %2"_s.arg(date.format(p.from), date.format(p.to));
    };
    // The callbacks below keep this plain pointer, so the caller's session has to outlive the
    // window.
    data::Session *s = call.session.get();
    return ClosedLactationList::run(call, closedListProfile(), member, [s](ClosedLactationList &w, ui::ListDeclaration &d) {
        // Copied into the value callbacks, so the rows keep to the period and breed the window was
        // opened with, even if AppState changes meanwhile.
        const ui::Period p = ui::AppState::instance().period();
        d.value(u"oddatuma"_s, [p] { return p.from; });
        d.value(u"dodatuma"_s, [p] { return p.to; });
        d.value(u"rasa"_s, [p] { return p.breed.trimmed(); });
        // Taken once, as a copy: the breeder stays the same however the shared QSpisak record
        // moves later.
        const QString breeder = s->record<QSpisak>().SH_VLASNIKA.trimmed();
        d.value(u"odgajivac"_s, [breeder] { return breeder; });
        // Deleted at once, without a question, within the lock date.
        d.action({.name = u"delete"_s, .text = u"Obriši laktaciju"_s, .run = [s, &w](ui::ListWindow &, const data::FilterExpression &) {
                      // Loads the selected row into the session's ZLaktac record, which both the
                      // lock check and the removal work on. Without it they would act on whatever
                      // record was there before, so a failed load ends the action.
                      if (!w.loadCurrent())
                          return;
                      // One result carries both outcomes: a refusal for the closing date skips the
                      // removal, and a refusal or a failed removal ends in the same message box
                      // below.
                      data::Result r = closedLockRefusal(s->record<ZLaktac>().DATUM);
                      if (r)
                          r = s->access<ZLaktac>().remove();
                      if (!r)
                          ui::MessageBox::show(r.error().message().text, r.error().message().title,
                                               ui::MessageIcon::Exclamation);
                  }});
        d.action({.name = u"print"_s, .text = u"&ISPIS"_s,
                  .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                      list.callProcedure(u"IspisLaktacijaVlasnika"_s, {.query = query.text()});
                  }});
    });
}

} // namespace

// Makes the three procedures callable by name. The names must match those used by callProcedure
// and by the list's actions above.
void registerBreeders(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The window gets its own session, and the fill names and builds the work table in that one.
    registry.add({u"QSpisakLakt"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<BreederProduction>});
    // This and the next procedure take the caller's session instead; in a session of their own
    // they would have neither the table's name nor the current breeder.
    registry.add({u"IspisQSpisakLakt"_s, K::Report, S::CallersSession, &ispisQSpisakLakt});
    registry.add({u"QVlasLakt"_s, K::ListWindow, S::CallersSession, &qVlasLakt});
}

} // namespace Internal

} // namespace krave
