// The fertility review with its opening numbers and the reproductive-status
// review: their lists over the session tables the engine fills when the
// window opens, and their prints.

#include "procedures.h"
#include "reviewprints.h"

#include "krave_dict/tables/PSPLOD.h"
#include "krave_dict/tables/SPERIOD.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "common/owners/ownerquery.h"
#include "common/reproductionreviews/fertilitywindows.h"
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

// Krave's working year: the setting "Godina"; none, no preset.
const rv::WorkingYear kWorkingYear{QStringLiteral("Godina"), false};

} // namespace

namespace registers {

std::unique_ptr<report::ViewReport> fertilityPrint(data::Session &s)
{
    return rv::fertilityPrint(s, kWorkingYear);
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
        rv::presetFertilityYear(kWorkingYear);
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
        rv::fillReview(*session(), SPERIOD::def(), QStringLiteral("#tmp_pr_rep"), procedureName(),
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

// The reproductive status is printed as the list's query narrows it.
ui::ResponseCode runReproductionPrint(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    auto print = registers::reproductionPrint(*call.session);
    print->request().pendingFilter = common::takeListQuery(*call.session);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

namespace registers {

void registerReviewProcedures(ui::ProcedureRegistry &r)
{
    rv::registerFertilityReview(r, kWorkingYear);
    rv::registerOpeningNumbers(r, QStringLiteral("Godina"));
    r.add(QStringLiteral("PregledReprod"), K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return (new PregledReprod(call))->execute(); });
    r.add(QStringLiteral("IspisReprod"), K::Report, S::CallersSession,
          &runReproductionPrint);
}

} // namespace registers

} // namespace krave
