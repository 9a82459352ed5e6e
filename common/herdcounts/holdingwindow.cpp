/*
 * Shows and prints the head counts kept per breed and holding, with each row's owner and place
 * joined on. declare() describes the list and hands fill() over as its preparation step. fill()
 * sets m_day and has the counter work for that day; the print action reads the same m_day later,
 * so the printed day matches the counted one. The window is created through the procedure
 * registered at the end.
 */
#include "holdingwindow.h"

#include "countwindowsupport.h"
#include "herdcountprint.h"

#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

namespace common::herdcounts {

namespace {

class HoldingCountWindow : public ui::ListWindow
{
public:
    HoldingCountWindow(const ui::ProcedureCall &call, HoldingCountOptions options)
        : ListWindow(call), m_options(std::move(options))
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const auto &dict = session()->dictionary();
        const data::TableDef &work = *dict.table("GODOBRG");
        const data::TableDef &owners = *dict.table("VLASNICI");
        const data::TableDef &places = *dict.table("MESTA");
        const auto f = [&work](const char *name) { return work.fieldIndex(name); };
        d.primary = &work;
        d.title = QStringLiteral("BROJNO STANJE GOVEDA PO GAZDINSTVIMA");
        // Left outer, so a count whose SH_VLASNIKA matches no owner still gets a row, just without
        // a name.
        const int owner = d.join(owners, data::View::Join::LeftOuter,
                                 {{f("SH_VLASNIKA"), owners.fieldIndex("SH_VLASNIKA")}});
        // Passing `owner` hangs this join on VLASNICI instead of the primary table, since the
        // place is known only through the owner's SH_MESTA. The resulting order, GODOBRG,
        // VLASNICI, MESTA, is the numbering HerdCountPrint::setQuery expects.
        d.join(places, data::View::Join::LeftOuter, {{owners.fieldIndex("SH_MESTA"), places.fieldIndex("SH_MESTA")}},
               owner);
        d.storeSortOrder = true;
        d.order(QStringLiteral("&1) Rasa"), work.keyIndex("po_rasi"));
        d.order(QStringLiteral("&2) Služba"), work.keyIndex("po_sluzbi"));
        d.column(QStringLiteral("RASA"), f("RASA"), QStringLiteral("@s25"));
        d.column(QStringLiteral("SIFRA"), f("SH_VLASNIKA"), QStringLiteral("@s4"));
        d.column(QStringLiteral("VLASNIK"), owners.fieldIndex("IME"), QStringLiteral("@s25"), owner);
        // Reaches just the columns declared so far; those added by countColumns come after this
        // loop and are not touched by it.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        Internal::countColumns(d, work, false);
        // The place and office criteria test fields of the joined VLASNICI and MESTA, so they
        // depend on both joins above.
        d.query(QStringLiteral("PregledBrojnoStanjeGaz"),
                {{QStringLiteral("RASA"), QStringLiteral("GODG:RASA"), QStringLiteral("@s3")},
                 {QStringLiteral("SIFRA MESTA"), QStringLiteral("VLA:SH_MESTA"), QStringLiteral("@s5")},
                 {QStringLiteral("SIFRA ROO"), QStringLiteral("MES:SH_SLUZBE"), QStringLiteral("@n02")}});
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .run = [this](auto &, auto &query) {
            HerdCountPrint print(*session(), {Internal::setting(QStringLiteral("NAZIVFIRME")), Internal::setting(QStringLiteral("ADRESA")),
                                              Internal::setting(QStringLiteral("MESTO")), 0, m_day},
                                 true);
            print.setQuery(query.condition(session()->dialect()));
            report::ReportRequest request;
            reportui::runReport(print.controller(), request, widget());
        }, .needsRows = false});
        d.prepare(m_options.dayDialog, [this] { return fill(); }, {&work});
    }

private:
    bool fill()
    {
        ui::AppState &state = ui::AppState::instance();
        // Read here and not in declare(), because the day dialog comes first and the period's end
        // must be the one in force when counting starts.
        m_day = state.period().to;
        Internal::runCount(*session(), m_options.profile, widget(), procedureName(), [&](HerdCount &counter) {
            counter.countByHolding(m_day, controlYear(Internal::setting(m_options.yearSetting), state.today()));
        });
        return true;
    }

    HoldingCountOptions m_options;
    // Stays 0 until fill() has run.
    qint32 m_day = 0;
};

} // namespace

void registerHoldingCount(ui::ProcedureRegistry &registry, const HoldingCountOptions &options)
{
    // The options are captured by value, as the handler runs long after the caller's reference may
    // have gone.
    registry.add(QStringLiteral("PregledBrojnoStanjeGaz"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [options](const ui::ProcedureCall &call) { return (new HoldingCountWindow(call, options))->execute(); });
}

} // namespace common::herdcounts
