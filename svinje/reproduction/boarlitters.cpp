#include "boarlitters.h"

#include "litterprint.h"
#include "registryof.h"

#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"

#include "common/frame/perioddialogs.h"
#include "common/owners/ownerquery.h"
#include "common/owners/queryaction.h"

#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

#include <atomic>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

using F = SPRAS::Field;

std::atomic<qint32> g_boarFrom{0};

// The shell's period dialog that OdrediPeriodRodj shows.
const QString kDialog = u"OdrediPeriodRodj.period"_s;

// The dialog offers the boar's birth as the start; the start chosen stays
// the boar's, the end is the program's.
ui::ResponseCode askBoarPeriod(const ui::ProcedureCall &call)
{
    const qint32 birth = call.session ? call.session->record<SVINJE>().DATUM : 0;
    g_boarFrom = birth;
    ui::AppState &state = ui::AppState::instance();
    const ui::Period before = state.period();
    ui::Period offered = before;
    offered.from = birth;
    state.setPeriod(offered);
    const ui::ResponseCode r = registryOf(call).call(kDialog, ui::RequestCode::None, call, call.caller);
    ui::Period after = state.period();
    if (r == ui::ResponseCode::Completed)
        g_boarFrom = after.from;
    after.from = before.from;
    state.setPeriod(after);
    return r;
}

class BoarLitters : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const SVINJE &boar = session()->record<SVINJE>();
        m_breeder = boar.SH_ODG.trimmed();
        m_boar = boar.TETOVIR.trimmed();
        d.title = u"PRIPUSTI"_s;
        d.table<SPRAS>();
        d.prepare(u"OdrediPeriodRodj"_s, {});
        d.value(u"NERASTODG"_s, [this] { return m_breeder; });
        d.value(u"NERAST"_s, [this] { return m_boar; });
        d.value(u"ODDATUMARODJ"_s, [] { return boarPeriodStart(); });
        d.value(u"DODATUMA"_s, [] { return ui::AppState::instance().period().to; });
        d.filter = u"SPR:SH_VLAO = NERASTODG AND SPR:TETOVIRO = NERAST AND "
                   "(SPR:DATUM >= ODDATUMARODJ AND SPR:DATUM <= DODATUMA)"_s;
        d.column(u"LEG."_s, F::LEGLO, u"@n2"_s);
        d.column(u"DATUM"_s, F::DATUM, u"@D5"_s);
        d.column(u"PRIPUST"_s, F::DATUMP, u"@D5B"_s);
        d.column(u"VL."_s, F::SH_VLAM, u"@s4"_s);
        d.column(u"KRMACA"_s, F::TETOVIRM, u"@s9"_s);
        d.column(u"RASA"_s, F::ORASA, u"@s20"_s);
        d.column(u"ZIVO"_s, F::ZIVIH, u"@n2"_s);
        d.column(u"MRTVO"_s, F::MRTVIH, u"@n2"_s);
        d.column(u"DATUM Z."_s, F::DATUMZ, u"@D5B"_s);
        d.column(u"OD"_s, F::MTETOD, u"@n_6B"_s).group = u"TETOVIRI MUSKI"_s;
        d.column(u"DO"_s, F::MTETDO, u"@n_6B"_s).group = u"TETOVIRI MUSKI"_s;
        d.column(u"OD"_s, F::ZTETOD, u"@n_6B"_s).group = u"TETOVIRI ZENSKI"_s;
        d.column(u"DO"_s, F::ZTETDO, u"@n_6B"_s).group = u"TETOVIRI ZENSKI"_s;
        d.column(u"M"_s, F::UKM, u"@N2"_s).group = u"ODABRANO"_s;
        d.column(u"Z"_s, F::UKZ, u"@n2"_s).group = u"ODABRANO"_s;
        d.column(u"KNJIGA"_s, F::KNJIGA, u"@s5"_s);
        d.column(u"GOD."_s, F::GODINA, u"@n04B"_s);
        d.column(u"RED.BR."_s, F::REDBR, u"@n6B"_s);
        d.column(u"PRIMEDBA"_s, F::PRIMEDBA, u"@s10"_s);
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        d.order(u"&1) TETOVIR"_s, SPRAS::Key::PO_TO).locatorField = F::DATUM;
        d.headerSorting = true;
        d.queryFromColumns(u"BrowsePrasenjaNer"_s);
        d.action(common::startWithListQuery(u"&ISPIS"_s, u"IspisPrasenjaNer"_s)).name = u"IspisPrasenjaNer"_s;
        d.total(u"Ukupno:"_s, ui::ListTotal::Sum, u"SPR:ZIVIH"_s, QString());
        d.total(u"MRTVIH"_s, ui::ListTotal::Sum, u"SPR:MRTVIH"_s).caption = u" "_s;
        d.total(u"UK"_s, ui::ListTotal::Count).caption = u"  "_s;
        d.showTotals(u"@n-7"_s, QString(), false);
    }

    int startup() override
    {
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        auto *boar = new QLabel(u"NERAST:  %1  %2"_s.arg(m_breeder, m_boar));
        boar->setObjectName(u"boar"_s);
        topArea()->addWidget(boar);
        return 0;
    }

private:
    QString m_breeder;
    QString m_boar;
};

} // namespace

qint32 boarPeriodStart()
{
    return g_boarFrom;
}

void registerBoarLitters(ui::ProcedureRegistry &registry)
{
    common::NamedPeriodDialogs dialog;
    dialog.period = kDialog;
    dialog.title = u"ODREDI PERIOD"_s;
    dialog.fromPrompt = u"od datuma"_s;
    dialog.toPrompt = u"do datuma"_s;
    common::registerNamedPeriodDialogs(
        registry, [](const std::shared_ptr<data::Session> &) { return common::PeriodLookups{}; }, dialog);
    registry.add(u"OdrediPeriodRodj"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession, &askBoarPeriod);
    registry.add(u"BrowsePrasenjaNer"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 &ui::ListWindow::run<BoarLitters>);
    registry.add(u"IspisPrasenjaNer"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) {
                     if (!call.session)
                         return ui::ResponseCode::Cancelled;
                     const SVINJE &boar = call.session->record<SVINJE>();
                     const LitterSelection selection{boar.SH_ODG.trimmed(), boar.TETOVIR.trimmed(), boarPeriodStart(),
                                                     ui::AppState::instance().period().to,
                                                     common::takeListQuery(*call.session)};
                     const auto print = litterPrint(*call.session, selection);
                     return reportui::runReport(print->controller(), print->request(), call.caller);
                 });
}

} // namespace svinje
