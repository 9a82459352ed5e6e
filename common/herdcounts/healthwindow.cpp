/*
 * Shows one breed's treatments in one regional organisation over a chosen period as a read-only
 * list, and prints them. A procedure name registered at the end creates the window, whose
 * declaration sets up joins, columns, filter, prepare step and print action as callbacks. The
 * prepare step copies the application's current period into the window's query. The list's filter
 * and the print both read that copy, so they cover the same period, breed and office.
 */
#include "healthwindow.h"

#include "healthreview.h"

#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

namespace common::herdcounts {

namespace {

class HealthReviewWindow : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const auto &dict = session()->dictionary();
        const data::TableDef &treatments = *dict.table("LECENJE");
        const data::TableDef &animals = *dict.table("GRLA");
        const data::TableDef &owners = *dict.table("VLASNICI");
        const data::TableDef &places = *dict.table("MESTA");
        using J = data::View::Join;
        d.primary = &treatments;
        d.title = QStringLiteral("PREGLED ZDRAVSTVENOG STANJA");
        // The returned index is the parent of the next join, so the chain must be built in this
        // order: treatment, animal, owner, place. The joins are inner, so a treatment whose
        // animal, owner or place is missing does not appear.
        const int animal = d.join(animals, J::Inner, {{treatments.fieldIndex("IDG"), animals.fieldIndex("IDG")}});
        const int owner = d.join(owners, J::Inner, {{animals.fieldIndex("SH_VLASNIKA"), owners.fieldIndex("SH_VLASNIKA")}},
                                 animal);
        d.join(places, J::Inner, {{owners.fieldIndex("SH_MESTA"), places.fieldIndex("SH_MESTA")}}, owner);
        d.headerSorting = true;
        d.order(QStringLiteral("&1) RB"), treatments.keyIndex("PO_DATUMU"));
        const struct { const char *field, *picture; } columns[] = {
            {"IDG", "@s13"}, {"RB", "@n_4"}, {"DATUM", "@d5"}, {"NALAZ", "@s50"}, {"LECENJE", "@s50"}};
        for (const auto &c : columns)
            d.column(QString::fromLatin1(c.field), treatments.fieldIndex(c.field), QString::fromLatin1(c.picture)).editable = false;
        // These four names are the ones used in the filter text below. The lambdas read m_query
        // when called; a value taken here would stay at what the query held during declaration.
        d.value(QStringLiteral("ODDATUMA"), [this] { return QVariant(m_query.from); });
        d.value(QStringLiteral("DODATUMA"), [this] { return QVariant(m_query.to); });
        d.value(QStringLiteral("RASA"), [this] { return QVariant(m_query.breed); });
        d.value(QStringLiteral("SH_SLUZBE"), [this] { return QVariant(m_query.office); });
        // Both ends of the period count: with days 100 to 130, a treatment on day 130 is listed
        // and one on day 131 is not. The office is compared on the owner's place, not on the
        // animal.
        d.filter = QStringLiteral("LEC:DATUM >= ODDATUMA AND LEC:DATUM <= DODATUMA AND GRL:RASA = RASA"
                                  " AND MES:SH_SLUZBE = SH_SLUZBE");
        d.queryFromColumns(QStringLiteral("PregledZdrStanja"));
        d.prepare(QStringLiteral("UnosPeriodaIns"), [this] {
            const ui::Period p = ui::AppState::instance().period();
            // An office text that is empty or not a number becomes 0, and the filter then looks
            // for office 0.
            m_query = {p.from, p.to, p.breed.trimmed(), p.regionalOffice.trimmed().toInt()};
            return true;
        });
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .run = [this](auto &, auto &query) {
            ui::AppState &state = ui::AppState::instance();
            // The query holds only the office number; the printed form needs its name. A null
            // result gives an empty name.
            const QString office = data::scalar(*session(), QStringLiteral("SELECT NAZIV1 FROM {Sluzbe} WHERE SH_SLUZBE = :s"),
                                                {{QStringLiteral("s"), m_query.office}})
                                       .toString()
                                       .trimmed();
            HealthPrint print(*session(), {state.setting(QStringLiteral("NAZIVFIRME")).trimmed(),
                                           state.setting(QStringLiteral("MESTO")).trimmed(), office, m_query});
            // The list's query narrows the print; the count per animal stays the period's.
            print.setQuery(query.condition(session()->dialect()));
            report::ReportRequest request;
            reportui::runReport(print.controller(), request, widget());
        }});
    }

private:
    // Zero and empty until the prepare step fills it.
    HealthQuery m_query;
};

} // namespace

void registerHealthReview(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("PregledZdrStanja"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return (new HealthReviewWindow(call))->execute(); });
}

} // namespace common::herdcounts
