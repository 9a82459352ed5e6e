/*
 * Asks for a day, counts the cattle per breed and holding into a work table and shows the result
 * as a list that can be filtered and printed. missingHoldingCountName() guards both ends:
 * declare() leaves the list undeclared and startup() refuses when it names something. Otherwise
 * the day dialog comes first, then fill() counts up to the period's last day, and the list reads
 * the filled table. The print action reuses that day and the list's query, so paper and screen
 * speak of the same count.
 */
#include "holdingwindow.h"

#include "countwindowsupport.h"
#include "herdcountprint.h"
#include "printsupport.h"

#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

namespace cattle::herdcounts {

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
        // declare() returns nothing and so cannot refuse by itself. It stops here because the
        // lookups below need these tables, and it asks the same function as startup(), so the two
        // cannot disagree.
        if (!missingHoldingCountName(m_options, dict).isEmpty())
            return;   // refused in startup()
        const HerdCountProfile &p = m_options.profile;
        const data::TableDef &work = Internal::tableOf(dict, p.holdingCount);
        const data::TableDef &owners = Internal::tableOf(dict, p.owners);
        const data::TableDef &places = Internal::tableOf(dict, p.places);
        const auto f = [&work](const char *name) { return work.fieldIndex(name); };
        d.primary = &work;
        d.title = QStringLiteral("BROJNO STANJE GOVEDA PO GAZDINSTVIMA");
        // An outer join, so a count whose owner is not found still has its row in the list. The
        // returned index ties both the places and the VLASNIK column to the owners.
        const int owner = d.join(owners, data::View::Join::LeftOuter,
                                 {{f("SH_VLASNIKA"), Internal::fieldOf(owners, p.ownerCode)}});
        // No column shows the places; the query below needs them for "SIFRA ROO".
        d.join(places, data::View::Join::LeftOuter,
               {{Internal::fieldOf(owners, p.ownerPlace), Internal::fieldOf(places, p.placeCode)}}, owner);
        d.storeSortOrder = true;
        d.order(QStringLiteral("&1) Rasa"), work.keyIndex("po_rasi"));
        d.order(QStringLiteral("&2) Služba"), work.keyIndex("po_sluzbi"));
        d.column(QStringLiteral("RASA"), f("RASA"), QStringLiteral("@s25"));
        d.column(QStringLiteral("SIFRA"), f("SH_VLASNIKA"), QStringLiteral("@s4"));
        d.column(QStringLiteral("VLASNIK"), Internal::fieldOf(owners, m_options.names.ownerName), QStringLiteral("@s25"),
                 owner);
        // Reaches only the columns declared so far; countColumns() adds the counts after it and is
        // told separately.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        Internal::countColumns(d, work, false);
        // The breed and the owner's place are compared in capitals: "hf" finds the HF rows.
        const auto capitals = [](const QString &name) { return QStringLiteral("UPPER(%1)").arg(name); };
        // The capitals are applied to the stored value in the condition, so rows stored as "hf"
        // and "HF" are both found. The office's number needs no such treatment.
        d.query(QStringLiteral("PregledBrojnoStanjeGaz"),
                {{QStringLiteral("RASA"), capitals(Internal::rowName(work, QStringLiteral("RASA"))), QStringLiteral("@s3")},
                 {QStringLiteral("SIFRA MESTA"), capitals(Internal::rowName(owners, p.ownerPlace)), QStringLiteral("@s5")},
                 {QStringLiteral("SIFRA ROO"), Internal::rowName(places, p.placeOffice), QStringLiteral("@n02")}});
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .run = [this](auto &, auto &query) {
            const CountNames &n = m_options.names;
            // The 0 stands in the year's place, which the heading per holding does not print.
            // m_day is the day fill() counted, so the heading stays right even if the program's
            // period changes while the list is open.
            HerdCountPrint print(*session(), m_options.profile, n,
                                 {Internal::setting(n.nameSetting), Internal::setting(n.addressSetting),
                                  Internal::setting(n.placeSetting), 0, m_day},
                                 true);
            // The condition names the tables by their place in this list's joins; the print joins
            // owners and places in the same order, which is what lets it be handed over unchanged.
            print.setQuery(query.condition(session()->dialect()));
            report::ReportRequest request;
            reportui::runReport(print.controller(), request, widget());
        }, .needsRows = false});
        // fill() reads the period's last day, so the dialog that sets the period has to come
        // before it.
        d.prepare(m_options.dayDialog, [this] { return fill(); }, {&work});
    }

    // A result other than 0 keeps the window from opening. The test comes before the base class's
    // startup(), so neither the dialog nor the count runs with a name missing.
    int startup() override
    {
        // The options are filled in code over a dictionary built in: one that
        // names no role is the program's fault, which its tests catch.
        if (const QString missing = missingHoldingCountName(m_options, session()->dictionary()); !missing.isEmpty()) {
            qWarning("The holding count's window names no %s.", qPrintable(missing));
            return 1;
        }
        return ListWindow::startup();
    }

private:
    bool fill()
    {
        // Stored before the count runs, because the lambda below reads the member.
        m_day = ui::AppState::instance().period().to;
        const ControlYear year = Internal::countYear(m_options.yearSetting, window());
        Internal::runCount(*session(), m_options.profile, widget(), procedureName(),
                           [&](HerdCount &counter) { counter.countByHolding(m_day, year); });
        return true;
    }

    HoldingCountOptions m_options;
    qint32 m_day = 0;
};

} // namespace

// Returns the first gap only, so filling one role may bring up the next. The print's names are
// required even if nobody prints, as declare() uses the same owners and places for the list.
QString missingHoldingCountName(const HoldingCountOptions &options, const data::Dictionary &dictionary)
{
    const CountNames &n = options.names;
    if (const QString missing = Internal::firstEmpty({{"dayDialog", &options.dayDialog},
                                                      {"nameSetting", &n.nameSetting},
                                                      {"addressSetting", &n.addressSetting},
                                                      {"placeSetting", &n.placeSetting}});
        !missing.isEmpty())
        return missing;
    // The year's setting is demanded only when the profile fills the calendar; otherwise it may
    // stay empty. A setting of nothing but spaces counts as empty.
    if (options.profile.holdingFillsCalendar && options.yearSetting.trimmed().isEmpty())
        return QStringLiteral("yearSetting");
    if (options.profile.placeOffice.trimmed().isEmpty())
        return QStringLiteral("placeOffice");
    if (const QString missing = missingPrintName(options.profile, n, dictionary, true); !missing.isEmpty())
        return missing;
    return missingHerdCountRole(options.profile, dictionary);
}

// The window keeps its own copy of the options, so the caller's need not outlive this call.
ui::ResponseCode openHoldingCount(const ui::ProcedureCall &call, const HoldingCountOptions &options)
{
    return (new HoldingCountWindow(call, options))->execute();
}

void registerHoldingCount(ui::ProcedureRegistry &registry, const HoldingCountOptions &options)
{
    // The options are captured by value, because the procedure runs long after the reference
    // passed in here may have ended.
    registry.add(QStringLiteral("PregledBrojnoStanjeGaz"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [options](const ui::ProcedureCall &call) { return openHoldingCount(call, options); });
}

} // namespace cattle::herdcounts
