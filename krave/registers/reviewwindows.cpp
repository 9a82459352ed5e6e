// The fertility review with its opening numbers and the reproductive-status
// review: their lists over the session tables the engine fills when the
// window opens, and their prints.

#include "procedures.h"
#include "reviewprints.h"

#include "krave_dict/tables/GODOBR.h"
#include "krave_dict/tables/PSPLOD.h"
#include "krave_dict/tables/SPERIOD.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "common/owners/ownerquery.h"
#include "common/reproductionreviews/openingnumbers.h"
#include "common/reproductionreviews/reviewstatements.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace krave {

namespace {

namespace rv = common::reviews;
using report::Item;
using J = data::View::Join;
using K = ui::ProcedureKind;
using S = ui::SessionUse;

QString reviewText(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value);
}

QString reviewSetting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name));
}

// The working year's fertility year: 1 October before it to 30 September.
void setFertilityYear()
{
    ui::AppState &state = ui::AppState::instance();
    const int year = reviewSetting("Godina").trimmed().toInt();
    if (year <= 0)
        return;
    ui::Period p = state.period();
    p.from = core::dayNumber(year - 1, 10, 1);
    p.to = core::dayNumber(year, 9, 30);
    state.setPeriod(p);
}

// Runs the review's statements in a progress window, telling each failure.
void fillReview(data::Session &s, const data::TableDef &work, const QString &name, const QString &procedure,
                const QString &text, const QList<rv::LabelledStatement> &statements,
                const std::function<data::Result()> &after = {})
{
    s.setName(data::NameVar{work.nameVariable}, name);
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery);
    progress.setProcedureName(procedure);
    progress.setCancellable(false);
    progress.setText(text);
    progress.setRange(statements.size() + 2);
    QStringList failures;
    progress.run([&](ui::ProcessWindow &w) {
        w.step();
        if (data::Result r = s.access(work).open(); !r) {
            failures << QString::number(r.code()) + r.text();
            return false;
        }
        failures << rv::runEach(s, statements, [&](int, int) { w.step(); });
        if (after) {
            if (data::Result r = after(); !r)
                failures << QString::number(r.code()) + r.text();
        }
        return false;
    });
    for (const QString &f : failures)
        ui::MessageBox::show(f);
}

// ---- fertility review ----

void fertilityColumns(ui::ListOf<GODOBR> &l)
{
    using F = GODOBR::F;
    l.column(QStringLiteral("RASA"), F::RASA, QStringLiteral("@s25"));
    l.column(QStringLiteral("Sl."), F::SH_SLUZBE, QStringLiteral("@n02"));
    l.column(QStringLiteral("Poc. stanje"), F::KRAVAPRE, QStringLiteral("@n-14"));
    l.column(QStringLiteral("Prvotelke"), F::KRAVEULAZ, QStringLiteral("@n-14"));
    l.column(QStringLiteral("Ulaz"), F::KRAVAPOSLE, QStringLiteral("@n-14"));
    l.column(QStringLiteral("Broj krava"), F::BROJKRAVA, QStringLiteral("@n7"));
    const QString calves = QStringLiteral("Proizvedeno teladi");
    l.column(QStringLiteral("M"), F::TELADIM, QStringLiteral("@n7")).group = calves;
    l.column(QStringLiteral("Z"), F::TELADIZ, QStringLiteral("@n7")).group = calves;
    l.computed(QStringLiteral("Ukupno"), QStringLiteral("GOD:TELADIM + GOD:TELADIZ"), QStringLiteral("@n7")).group = calves;
    l.column(QStringLiteral("% d. teladi"), F::TELADIPROC, QStringLiteral("@n6.2"));
    const QString aborted = QStringLiteral("Pobacilo krava");
    l.column(QStringLiteral("br"), F::POBACILO, QStringLiteral("@n7")).group = aborted;
    l.column(QStringLiteral("%"), F::POBACILOPROC, QStringLiteral("@n6.2")).group = aborted;
    const QString dead = QStringLiteral("Oteljeno mrtve teladi");
    l.column(QStringLiteral("br"), F::MRTVO, QStringLiteral("@n7")).group = dead;
    l.column(QStringLiteral("%"), F::MRTVOPROC, QStringLiteral("@n6.2")).group = dead;
    const QString multiple = QStringLiteral("Otelilo krava");
    l.column(QStringLiteral("Dvojke"), F::OTELILO2, QStringLiteral("@n7")).group = multiple;
    l.column(QStringLiteral("Trojke"), F::OTELILO3, QStringLiteral("@n7")).group = multiple;
    l.column(QStringLiteral("2 telenja"), F::DVATELENJA, QStringLiteral("@n7"));
    const QString calved = QStringLiteral("Oteljeno krava");
    l.column(QStringLiteral("br"), F::OTELJENO, QStringLiteral("@n7")).group = calved;
    l.column(QStringLiteral("%"), F::OTELJENOPROC, QStringLiteral("@n6.2")).group = calved;
    const QString notCalved = QStringLiteral("Nije se otelilo");
    l.column(QStringLiteral("br"), F::NIJEOTELJENO, QStringLiteral("@n7")).group = notCalved;
    l.column(QStringLiteral("%"), F::NIJEOTELJENOPROC, QStringLiteral("@n6.2")).group = notCalved;
    for (ui::ListColumn &c : l.columns)
        c.editable = false;
}

class PregledPlodnosti : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        ui::ListOf<GODOBR> l;
        l.title = QStringLiteral("PREGLED PLODNOSTI KRAVA");
        l.order(QStringLiteral("&1) Rasa"), GODOBR::Key::po_rasi);
        l.order(QStringLiteral("&2) Služba"), GODOBR::Key::po_sluzbi);
        fertilityColumns(l);
        l.queryButton.clear();
        l.prepare(QStringLiteral("OdrediPeriod"), [this] { return fill(); }, {&GODOBR::def()});
        l.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .procedure = QStringLiteral("IspisPlodnosti"), .needsRows = false, .rereadAfter = false});
        d = std::move(l);
    }

    int startup() override
    {
        setFertilityYear();
        return ListWindow::startup();
    }

private:
    bool fill()
    {
        data::Session &s = *session();
        const ui::Period p = ui::AppState::instance().period();
        fillReview(s, GODOBR::def(), QStringLiteral("#tmp_go_plodnost"), procedureName(), QStringLiteral("Executing query..."),
                   rv::fertilityReview(QStringLiteral("GODOBR"), {p.from, p.to, core::yearOf(p.to)}),
                   [&s] { return rv::fertilityPercentages(s, QStringLiteral("GODOBR")); });
        return true;
    }
};

} // namespace

namespace registers {

std::unique_ptr<report::ViewReport> fertilityPrint(data::Session &s)
{
    const ui::Period p = ui::AppState::instance().period();
    const int year = reviewSetting("Godina").trimmed().toInt();
    const QList<report::Column> cols = {
        {QStringLiteral("RASA"), QStringLiteral("RASA"), QStringLiteral("@s25"), 0},
        {QStringLiteral("Broj\nkrava\nn=100%"), QStringLiteral("BROJKRAVA"), QStringLiteral("@n7"), 30},
        {QStringLiteral("Poc.st."), QStringLiteral("KRAVAPRE"), QStringLiteral("@n-14"), 44},
        {QStringLiteral("Prvotel."), QStringLiteral("KRAVEULAZ"), QStringLiteral("@n-14"), 62},
        {QStringLiteral("Ulaz"), QStringLiteral("KRAVAPOSLE"), QStringLiteral("@n-14"), 80},
        {QStringLiteral("Proizvedeno teladi\nM"), QStringLiteral("TELADIM"), QStringLiteral("@n7"), 98},
        {QStringLiteral("\nŽ"), QStringLiteral("TELADIZ"), QStringLiteral("@n7"), 110},
        {QStringLiteral("\nUkupno"), QStringLiteral("UKUPNO"), QStringLiteral("@n7"), 122},
        {QStringLiteral("%\ndobijene\nteladi"), QStringLiteral("TELADIPROC"), QStringLiteral("@n6.2"), 136},
        {QStringLiteral("Pobacilo krava\nbr."), QStringLiteral("POBACILO"), QStringLiteral("@n7"), 150},
        {QStringLiteral("\n%"), QStringLiteral("POBACILOPROC"), QStringLiteral("@n6.2"), 162},
        {QStringLiteral("Oteljeno mrtvo\nteladi br."), QStringLiteral("MRTVO"), QStringLiteral("@n7"), 176},
        {QStringLiteral("\n%"), QStringLiteral("MRTVOPROC"), QStringLiteral("@n6.2"), 188},
        {QStringLiteral("Otelilo krava\nDvojke"), QStringLiteral("OTELILO2"), QStringLiteral("@n7"), 202},
        {QStringLiteral("\nTrojke"), QStringLiteral("OTELILO3"), QStringLiteral("@n7"), 214},
        {QStringLiteral("Dva\nteljenja\nu god"), QStringLiteral("DVATELENJA"), QStringLiteral("@n7"), 226},
        {QStringLiteral("Oteljeno krava\nbr."), QStringLiteral("OTELJENO"), QStringLiteral("@n7"), 238},
        {QStringLiteral("\n%"), QStringLiteral("OTELJENOPROC"), QStringLiteral("@n6.2"), 250},
        {QStringLiteral("Nije se otelilo\nbr."), QStringLiteral("NIJEOTELJENO"), QStringLiteral("@n7"), 262},
        {QStringLiteral("\n%"), QStringLiteral("NIJEOTELJENOPROC"), QStringLiteral("@n6.2"), 274}};
    report::ColumnReport columns{
        .name = QStringLiteral("IspisPlodnosti"),
        .orientation = QPageLayout::Landscape,
        .headerHeight = 40,
        .header = {Item::text(0, 0, reviewText(QStringLiteral("@s40"), reviewSetting("NAZIVFIRME"))),
                   Item::text(0, 5, QStringLiteral("Organizacija:")),
                   Item::field(25, 5, QStringLiteral("SLU:NAZIV1"), QStringLiteral("@s30")),
                   Item::text(0, 10, reviewText(QStringLiteral("@s40"), reviewSetting("ADRESA"))),
                   Item::text(0, 15, reviewText(QStringLiteral("@s40"), reviewSetting("MESTO"))),
                   Item::field(90, 15, QStringLiteral("SLU:MESTO"), QStringLiteral("@s20")),
                   report::titleText(40, 21, QStringLiteral("PREGLED PLODNOSTI KRAVA U %1 GODINI U KONTROLISANIM ZAPATIMA")
                                                 .arg(reviewText(QStringLiteral("@n04"), year))),
                   Item::text(90, 27, QStringLiteral("od %1 do %2").arg(reviewText(QStringLiteral("@d6."), p.from),
                                                                         reviewText(QStringLiteral("@d6."), p.to)))},
        .titleY = 32,
        .columns = cols};
    report::ReportDefinition def = columns.definition();
    // Every service on its own pages; the pages are numbered on through the print.
    def.addGroup({.name = QStringLiteral("sluzba"), .fields = {QStringLiteral("SH_SLUZBE")}, .pageBreakAfter = true});
    def.addBand(report::Band::groupFooter(QStringLiteral("sluzba"), 4));
    auto print = std::make_unique<report::ViewReport>(s, GODOBR::def(), def);
    print->view().join(Sluzbe::def(), J::LeftOuter, {{GODOBR::F::SH_SLUZBE, Sluzbe::F::SH_SLUZBE}});
    print->view().orderByKey(GODOBR::Key::po_sluzbi);
    print->onRecord([](report::ReportEngine &e, const report::Row &row) {
        e.setValue(QStringLiteral("UKUPNO"), row.value(QStringLiteral("TELADIM")).toLongLong()
                                                 + row.value(QStringLiteral("TELADIZ")).toLongLong());
    });
    return print;
}

} // namespace registers

namespace {

// ---- reproductive status ----

class PregledReprod : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using F = SPERIOD::F;
        ui::ListOf<SPERIOD> l;
        l.title = QStringLiteral("PREGLED REPRODUKCIJE");
        l.join<VLASNICI>(J::LeftOuter, {{F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        l.order(QStringLiteral("&1) ID"), SPERIOD::Key::PO_ID4, ui::LocatorKind::Contains);
        l.column(QStringLiteral("ID 4"), F::ID4, QStringLiteral("@s4"));
        l.column(QStringLiteral("IDG"), F::IDG, QStringLiteral("@s13"));
        const QString calving = QStringLiteral("TELENJE");
        l.column(QStringLiteral("DATUM POSL."), F::DATUMT, QStringLiteral("@D5B")).group = calving;
        l.column(QStringLiteral("RBR"), F::TEL, QStringLiteral("@n2B")).group = calving;
        l.column(QStringLiteral("DATUM PRETH."), F::DATUMI, QStringLiteral("@D5B")).group = calving;
        l.column(QStringLiteral("MTI"), F::UKTEL, QStringLiteral("@n4b"));
        l.column(QStringLiteral("DATUM 1. VO"), F::DATUMO, QStringLiteral("@D5B"));
        l.column(QStringLiteral("IO"), F::UKZIV, QStringLiteral("@n4B"));
        l.column(QStringLiteral("DATUM POSL. VO"), F::DATUMSP, QStringLiteral("@D5B"));
        l.column(QStringLiteral("SP"), F::UKMRT, QStringLiteral("@n4b"));
        l.column(QStringLiteral("VLASNIK"), F::VLASNIK, QStringLiteral("@s25"));
        l.column(QStringLiteral("MESTO"), F::MESTO, QStringLiteral("@s25"));
        for (ui::ListColumn &c : l.columns)
            c.editable = false;
        l.total(QStringLiteral("UKGRLA"), ui::ListTotal::Count);
        const auto q = [](const char *title, const char *field, const char *picture) {
            return ui::QueryField{QString::fromUtf8(title), QString::fromUtf8(field), QString::fromUtf8(picture)};
        };
        l.query(QStringLiteral("BrowseGrla"),
                {q("DATUM T", "SPE:DATUMT", "@D5B"), q("DATUM R", "SPE:DATUM", "@D5"), q("IDG", "SPE:IDG", "@s12"),
                 q("IDM", "SPE:IDM", "@s12"), q("HB OTAC", "SPE:HBOTAC", "@s15"),
                 q("SH VLASNIKA", "SPE:SH_VLASNIKA", "@s4"), q("SH MESTA", "SPE:SH_MESTA", "@s5"),
                 q("RASA", "SPE:RASA", "@s25"), q("SH SLUZBE", "SPE:SH_SLUZBE", "@n02"), q("DATUM I", "SPE:DATUMI", "@D5"),
                 q("DATUM O", "SPE:DATUMO", "@d5b"), q("DATUM POSL. O.", "SPE:DATUMSP", "@d5b"), q("RBR", "SPE:TEL", "@n2"),
                 q("SIFRA ASISTENTA", "VLA:SHASIST", "@n03"), q("SP", "SPE:UKMRT", "@n4")});
        l.prepare(QStringLiteral("UnosPeriodaIns"), [this] { return fill(); }, {&SPERIOD::def()});
        l.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                      common::handListQuery(*list.session(), query.text());
                      list.callProcedure(QStringLiteral("IspisReprod"));
                      (void)common::takeListQuery(*list.session());
                  }});
        d = std::move(l);
    }

    int startup() override
    {
        setFertilityYear();
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        if (p.breed.trimmed().isEmpty()) {
            p.breed = QStringLiteral("HF");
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
        connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showCount(); });
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { showCount(); });
        showCount();
        return 0;
    }

private:
    bool fill()
    {
        const ui::Period p = ui::AppState::instance().period();
        fillReview(*session(), SPERIOD::def(), QStringLiteral("#tmp_pr_rep"), procedureName(),
                   QStringLiteral("PREGLED REPRODUKCIJE obrada u toku..."),
                   rv::reproductionStatus(QStringLiteral("SPERIOD"),
                                          {p.to, p.regionalOffice.trimmed().toInt(), p.breed.trimmed()}));
        return true;
    }

    void showCount()
    {
        m_count->setText(QStringLiteral("Ukupno grla: %1   na dan %2")
                             .arg(reviewText(QStringLiteral("@n6"), list()->total(QStringLiteral("UKGRLA"))),
                                  reviewText(QStringLiteral("@d6."), ui::AppState::instance().period().to)));
    }

    QLabel *m_count = nullptr;
};

} // namespace

namespace registers {

std::unique_ptr<report::ViewReport> reproductionPrint(data::Session &s)
{
    const ui::Period p = ui::AppState::instance().period();
    const QList<report::Column> cols = {
        {QStringLiteral("Red.br"), QStringLiteral("REDNI"), QStringLiteral("@n6"), 0},
        {QStringLiteral("ID broj grla\nHB broj grla"), QStringLiteral("IDG"), QStringLiteral("@s13"), 14},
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
        .header = {Item::text(0, 0, reviewText(QStringLiteral("@s50"), reviewSetting("NAZIVFIRME"))),
                   Item::text(0, 5, reviewText(QStringLiteral("@s50"), reviewSetting("MESTO"))),
                   Item::text(150, 0, reviewText(QStringLiteral("@s25"), p.breed)),
                   Item::text(150, 5, reviewText(QStringLiteral("@s30"), s.record<Sluzbe>().NAZIV1)),
                   report::titleText(30, 12, QStringLiteral("PREGLED REPRODUKTIVNOG STANJA GOVEDA U KONTROLISANIM ZAPATIMA")),
                   Item::text(100, 18, QStringLiteral("NA DAN %1").arg(reviewText(QStringLiteral("@d6."), p.to)))},
        .titleY = 24,
        .columns = cols,
        .detailHeight = 9};
    report::ReportDefinition def = columns.definition();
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
    end.add(Item::text(0, 10, reviewText(QStringLiteral("@s50"), reviewSetting("NAZIVFIRME"))));
    auto print = std::make_unique<report::ViewReport>(s, SPERIOD::def(), def);
    print->view().join(VLASNICI::def(), J::LeftOuter, {{SPERIOD::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    print->view().orderByKey(SPERIOD::Key::PO_ID4);
    print->onRecord([](report::ReportEngine &e, const report::Row &) {
        e.setValue(QStringLiteral("REDNI"), e.value(QStringLiteral("REDNI")).toInt() + 1);
    });
    return print;
}

} // namespace registers

namespace {

template<class Make>
ui::ResponseCode runPrint(const ui::ProcedureCall &call, Make make, bool withQuery)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    auto print = make(*call.session);
    if (withQuery)
        print->request().pendingFilter = common::takeListQuery(*call.session);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

namespace registers {

void registerReviewProcedures(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("PregledPlodnosti"), K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new PregledPlodnosti(call))->execute(); });
    r.add(QStringLiteral("IspisPlodnosti"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runPrint(call, &registers::fertilityPrint, false); });
    rv::registerOpeningNumbers(r, QStringLiteral("Godina"));
    r.add(QStringLiteral("PregledReprod"), K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new PregledReprod(call))->execute(); });
    r.add(QStringLiteral("IspisReprod"), K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return runPrint(call, &registers::reproductionPrint, true); });
}

} // namespace registers

} // namespace krave
