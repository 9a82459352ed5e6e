/*
 * Shows the reproductive state of the cows of one breed and office on a chosen day as a list, and
 * prints it. The window presets the shared period, fills the SPERIOD work table through
 * reproductionStatus and keeps its own copy of the period it filled for. Its print action hands
 * that copy and the list's query to the report, which reads the work table through the caller's
 * session, so the heading's day matches the rows. List and print join the owners alike, since the
 * query may ask for an owner's field.
 */
#include "reproductionwindows.h"
#include "reviewworktables.h"

#include "common/roles/rolemap.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace cattle::reviews {
using namespace ::common;
using namespace ::common::reviews;

namespace {

using report::Item;

// The dictionary must know SPERIOD: the window, the fill and the print all take their table
// definition from here.
const data::TableDef &statusTable(data::Session &session)
{
    return *session.dictionary().table("SPERIOD");
}

// The work table with the owner joined (the query asks for the owner's assistant).
void joinOwner(data::Session &session, const ReviewTables &tables,
               const std::function<void(const data::TableDef &, QList<QPair<int, int>>)> &join)
{
    // The join itself is left to the caller's function, because the window declares it on its
    // ListDeclaration and the print on its View; the pair of owner codes is settled here once, so
    // the two can't drift apart.
    const data::TableDef &work = statusTable(session);
    const data::TableDef &owners = *session.dictionary().table(tables.owners.table.toLatin1().constData());
    join(owners, {{work.fieldIndex("SH_VLASNIKA"), owners.fieldIndex(tables.owners.code.toLatin1().constData())}});
}

// The list window over SPERIOD. declare states the columns, query and fill, startup presets the
// period before the base class starts, and fill builds the rows; m_period ties the count line and
// the print to the last fill.
class ReproductionReview : public ui::ListWindow
{
public:
    ReproductionReview(const ui::ProcedureCall &call, WorkingYear year, ReviewTables tables, ReproductionReviewLook look)
        : ListWindow(call), m_year(std::move(year)), m_tables(std::move(tables)), m_look(std::move(look))
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const data::TableDef &t = statusTable(*session());
        auto f = [&t](const char *name) { return t.fieldIndex(name); };
        d.primary = &t;
        d.title = QStringLiteral("PREGLED REPRODUKCIJE");
        d.headerSorting = m_look.headerSorting;
        // A left join keeps a cow whose owner code finds no owner; an inner one would drop her
        // from the list and its count.
        joinOwner(*session(), m_tables, [&d](const data::TableDef &owners, QList<QPair<int, int>> on) {
            d.join(owners, data::View::Join::LeftOuter, on);
        });
        d.order(QStringLiteral("&1) ID"), t.keyIndex("PO_ID4"), ui::LocatorKind::Contains);
        d.column(QStringLiteral("ID 4"), f("ID4"), QStringLiteral("@s4"));
        // The identifier's and the dam's columns are captioned by their names.
        d.column(m_tables.statusAnimal, t.fieldIndex(m_tables.statusAnimal.toLatin1().constData()), m_look.identifierPicture);
        const QString calving = QStringLiteral("TELENJE");
        d.column(QStringLiteral("DATUM POSL."), f("DATUMT"), QStringLiteral("@D5B")).group = calving;
        d.column(QStringLiteral("RBR"), f("TEL"), QStringLiteral("@n2B")).group = calving;
        d.column(QStringLiteral("DATUM PRETH."), f("DATUMI"), QStringLiteral("@D5B")).group = calving;
        // MTI, IO and SP read fields with unlike names: the fill puts the days between the last
        // two calvings into UKTEL, from calving to first insemination into UKZIV, and from calving
        // to the successful insemination, or else to the review's day, into UKMRT.
        d.column(QStringLiteral("MTI"), f("UKTEL"), QStringLiteral("@n4b"));
        d.column(QStringLiteral("DATUM 1. VO"), f("DATUMO"), QStringLiteral("@D5B"));
        d.column(QStringLiteral("IO"), f("UKZIV"), QStringLiteral("@n4B"));
        d.column(QStringLiteral("DATUM POSL. VO"), f("DATUMSP"), QStringLiteral("@D5B"));
        d.column(QStringLiteral("SP"), f("UKMRT"), QStringLiteral("@n4b"));
        d.column(QStringLiteral("VLASNIK"), f("VLASNIK"), QStringLiteral("@s25"));
        d.column(QStringLiteral("MESTO"), f("MESTO"), QStringLiteral("@s25"));
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.total(QStringLiteral("UKGRLA"), ui::ListTotal::Count);
        // The animal's and dam's columns differ between programs, so their query names are
        // composed from the table's prefix and the labels in m_tables; the other fields are
        // written out with SPE or VLA.
        const QString work = filterPrefix(t);
        const auto q = [](const char *title, const char *field, const char *picture) {
            return ui::QueryField{QString::fromUtf8(title), QString::fromUtf8(field), QString::fromUtf8(picture)};
        };
        QList<ui::QueryField> query{
            q("DATUM T", "UPPER(SPE:DATUMT)", "@D5B"), q("DATUM R", "SPE:DATUM", "@D5"),
            {m_tables.statusAnimal, QStringLiteral("UPPER(") + work + m_tables.statusAnimal + u')', QStringLiteral("@s12")},
            {m_tables.statusDam, QStringLiteral("UPPER(") + work + m_tables.statusDam + u')', QStringLiteral("@s12")}, q("HB OTAC", "UPPER(SPE:HBOTAC)", "@s15"),
            q("SH VLASNIKA", "UPPER(SPE:SH_VLASNIKA)", "@s4"), q("SH MESTA", "UPPER(SPE:SH_MESTA)", "@s5"),
            q("RASA", "UPPER(SPE:RASA)", "@s25"), q("SH SLUZBE", "UPPER(SPE:SH_SLUZBE)", "@n02"), q("DATUM I", "SPE:DATUMI", "@D5")};
        if (m_look.cullingReasonQuery)
            query << q("RAZLOG", "UPPER(SPE:NACINIZLUCENJA)", "@s15");
        query << q("DATUM O", "UPPER(SPE:DATUMO)", "@d5b") << q("DATUM POSL. O.", "SPE:DATUMSP", "@d5b") << q("RBR", "SPE:TEL", "@n2");
        // Both branches ask the same two fields; just their order changes with the look.
        // VLA:SHASIST belongs to the joined owner and depends on joinOwner.
        if (m_look.cullingReasonQuery)
            query << q("SP", "SPE:UKMRT", "@n4") << q("SIFRA ASISTENTA", "UPPER(VLA:SHASIST)", "@n03");
        else
            query << q("SIFRA ASISTENTA", "UPPER(VLA:SHASIST)", "@n03") << q("SP", "SPE:UKMRT", "@n4");
        d.query(QStringLiteral("BrowseGrla"), query);
        d.prepare(QStringLiteral("UnosPeriodaIns"), [this] { return fill(); }, {&t});
        // The query travels as text and the period as the value handed over; runReproductionPrint
        // reads that value back as a ui::Period, so the two types must stay the same.
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .run = [this](ui::ListWindow &list, const data::FilterExpression &query) {
                      list.callProcedure(QStringLiteral("IspisReprod"), {.query = query.text(), .value = m_period});
                  }});
    }

    int startup() override
    {
        // The shared period gets its year and breed before ListWindow::startup, so that whatever
        // the base class opens there finds them set. A breed chosen earlier is kept; only a blank
        // one gives way to the default, HF in the cattle map.
        presetFertilityYear(m_year, window());
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        if (p.breed.trimmed().isEmpty()) {
            p.breed = m_tables.defaultBreed;
            state.setPeriod(p);
        }
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        auto *row = new QHBoxLayout;
        m_count = new QLabel;
        m_count->setObjectName(QStringLiteral("count"));
        row->addWidget(m_count);
        row->addStretch();
        bottomArea()->addLayout(row);
        // Connected only once m_count is made, since showCount writes to it. Totals and reloads
        // both renew the text, and the direct call sets it for the first time.
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showCount(); });
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { showCount(); });
        showCount();
        return 0;
    }

private:
    bool fill()
    {
        if (refusesRoles(m_tables, ReviewRun::Status))
            return false;
        // The day and breed stay the window's, whatever another window sets
        // the shared period to later.
        const ui::Period p = ui::AppState::instance().period();
        m_period = p;
        // The period keeps the office as text; " 3 " becomes 3 after trimming, while a blank or
        // non-numeric one becomes 0 and selects office code 0.
        fillReview(*session(), statusTable(*session()), QStringLiteral("#tmp_pr_rep"), procedureName(),
                   QStringLiteral("PREGLED REPRODUKCIJE obrada u toku..."),
                   reproductionStatus(QStringLiteral("SPERIOD"),
                                      {p.to, p.regionalOffice.trimmed().toInt(), p.breed.trimmed()}, m_tables));
        return true;
    }

    void showCount()
    {
        m_count->setText(QStringLiteral("Ukupno grla: %1   na dan %2")
                             .arg(Internal::formatted(QStringLiteral("@n6"), list()->total(QStringLiteral("UKGRLA"))),
                                  Internal::formatted(QStringLiteral("@d6."), m_period.to)));
    }

    WorkingYear m_year;
    ReviewTables m_tables;
    ReproductionReviewLook m_look;
    ui::Period m_period;
    QLabel *m_count = nullptr;
};

// The print as the list's query narrows it.
ui::ResponseCode runReproductionPrint(const ui::ProcedureCall &call, const ReviewTables &tables,
                                      const ReproductionReviewLook &look)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    auto print = reproductionPrint(*call.session, tables, call.handed.valueAs<ui::Period>(), look);
    print->request().pendingFilter = call.handed.query;
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

std::unique_ptr<report::ViewReport> reproductionPrint(data::Session &s, const ReviewTables &tables, const ui::Period *kept,
                                                      const ReproductionReviewLook &look)
{
    const ui::Period p = kept ? *kept : ui::AppState::instance().period();
    // Despite its name, services is the offices' table. The office's name is read from the record
    // now in the session's buffer; nothing is fetched here, so the buffer must already hold the
    // wanted office.
    const data::TableDef &services = *s.dictionary().table(tables.offices.table.toLatin1().constData());
    const QString serviceName =
        data::fieldValue(services, s.buffer(services), services.fieldIndex(tables.offices.name.toLatin1().constData()))
            .toString();
    // A caption of two lines stands over two fields: the column gives the upper one, and the lower
    // one, such as HB under the identifier, is added to the detail band afterwards. REDNI is a
    // value counted record by record in onRecord below.
    const QList<report::Column> cols = {
        {QStringLiteral("Red.br"), QStringLiteral("REDNI"), QStringLiteral("@n6"), 0},
        {QStringLiteral("ID broj grla\nHB broj grla"), tables.statusAnimal, look.identifierPicture, 14},
        {QStringLiteral("Datum pos. T\nT po redu"), QStringLiteral("DATUMT"), QStringLiteral("@D5B"), 42},
        {QStringLiteral("Datum\nprethod. T"), QStringLiteral("DATUMI"), QStringLiteral("@D5b"), 64},
        {QStringLiteral("MTI"), QStringLiteral("UKTEL"), QStringLiteral("@n4b"), 84},
        {QStringLiteral("Datum\n1-og VO"), QStringLiteral("DATUMO"), QStringLiteral("@D5B"), 96},
        {QStringLiteral("IO"), QStringLiteral("UKZIV"), QStringLiteral("@n4b"), 116},
        {QStringLiteral("Datum\nposlednjeg VO"), QStringLiteral("DATUMSP"), QStringLiteral("@D5B"), 128},
        {QStringLiteral("SP"), QStringLiteral("UKMRT"), QStringLiteral("@n4b"), 152},
        {QStringLiteral("Prezime i ime,\nmesto vlasnika"), QStringLiteral("VLASNIK"), QStringLiteral("@s25"), 164}};
    report::ColumnReport columns{
        .name = QStringLiteral("IspisReprod"),
        .orientation = QPageLayout::Landscape,
        .headerHeight = 34,
        .header = {Item::text(0, 0, Internal::formatted(QStringLiteral("@s50"), Internal::setting("NAZIVFIRME"))),
                   Item::text(0, 5, Internal::formatted(QStringLiteral("@s50"), Internal::setting("MESTO"))),
                   Item::text(150, 0, Internal::formatted(QStringLiteral("@s25"), p.breed)),
                   Item::text(150, 5, Internal::formatted(QStringLiteral("@s30"), serviceName)),
                   report::titleText(30, 12, QStringLiteral("PREGLED REPRODUKTIVNOG STANJA GOVEDA U KONTROLISANIM ZAPATIMA")),
                   Item::text(100, 18, QStringLiteral("NA DAN %1").arg(Internal::formatted(QStringLiteral("@d6."), p.to)))},
        .titleY = 24,
        .columns = cols,
        .detailHeight = 9};
    report::ReportDefinition def = columns.definition();
    // The second line of every row: at height 4 of the 9 set for the band, HB stands below the
    // identifier at 14, TEL below the last calving and MESTO below the owner at 164.
    for (report::Band &band : def.bands) {
        if (band.kind != report::BandKind::Detail)
            continue;
        band.add(Item::field(14, 4, QStringLiteral("HB"), QStringLiteral("@s10")));
        band.add(Item::field(50, 4, QStringLiteral("TEL"), QStringLiteral("@n2B")));
        band.add(Item::field(164, 4, QStringLiteral("MESTO"), QStringLiteral("@s25")));
    }
    report::Band &end = def.addBand(report::Band::reportFooter(18));
    end.add(Item::text(0, 4, QStringLiteral("Osnovna odgajivačka organizacija")));
    end.add(Item::text(100, 4, QStringLiteral("M.P.")));
    end.add(Item::text(0, 10, Internal::formatted(QStringLiteral("@s50"), Internal::setting("NAZIVFIRME"))));
    const data::TableDef &work = statusTable(s);
    auto print = std::make_unique<report::ViewReport>(s, work, def);
    // Without this join a query on the owner's assistant, handed over from the list, would name a
    // table the print's view lacks.
    joinOwner(s, tables, [&print](const data::TableDef &owners, QList<QPair<int, int>> on) {
        print->view().join(owners, data::View::Join::LeftOuter, on);
    });
    print->view().orderByKey(work.keyIndex("PO_ID4"));
    // REDNI starts unset, which toInt reads as 0, so the first record gets 1 and the second 2.
    print->onRecord([](report::ReportEngine &e, const report::Row &) {
        e.setValue(QStringLiteral("REDNI"), e.value(QStringLiteral("REDNI")).toInt() + 1);
    });
    return print;
}

void registerReproductionReview(ui::ProcedureRegistry &registry, const WorkingYear &year, const ReviewTables &tables,
                                const ReproductionReviewLook &look)
{
    // The lambdas copy year, tables and look, because they run after this call has returned. The
    // window gets a session of its own; the print must share its caller's, where the work table
    // was filled.
    registry.add(QStringLiteral("PregledReprod"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [year, tables, look](const ui::ProcedureCall &call) {
                     return (new ReproductionReview(call, year, tables, look))->execute();
                 });
    registry.add(QStringLiteral("IspisReprod"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [tables, look](const ui::ProcedureCall &call) { return runReproductionPrint(call, tables, look); });
}

} // namespace cattle::reviews
