/*
 * Shows the health review as a read-only list window and prints it on request. startup() refuses
 * incomplete tables, and declare() describes the joins, columns, filter and print action. The
 * prepare callback copies the chosen period from the application state into m_query, which both
 * the list's filter values and the print then read. The registry entry opens the window with its
 * own copy of the tables.
 */
#include "healthwindow.h"

#include "healthreview.h"
#include "printsupport.h"

#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

namespace cattle::herdcounts {

namespace {

class HealthReviewWindow : public ui::ListWindow
{
public:
    HealthReviewWindow(const ui::ProcedureCall &call, HealthTables tables) : ListWindow(call), m_tables(std::move(tables))
    {
    }

protected:
    // A refusal returns 1 and never reaches the base class's startup, so the list is not started
    // over tables with an empty role or an unknown label.
    int startup() override
    {
        // The tables are named in code over a dictionary built in: one left
        // empty is the program's fault, which its tests catch.
        if (const QString missing = missingHealthRole(m_tables, session()->dictionary()); !missing.isEmpty()) {
            qWarning("The health review's tables name no %s.", qPrintable(missing));
            return 1;
        }
        return ListWindow::startup();
    }

    void declare(ui::ListDeclaration &d) override
    {
        const HealthTables &t = m_tables;
        // Tested here again because the lookups below need labels that exist.
        if (!missingHealthRole(t, session()->dictionary()).isEmpty())
            return;   // refused in startup()
        using Internal::tableOf;
        const auto &dict = session()->dictionary();
        const data::TableDef &treatments = tableOf(dict, t.treatments.table);
        const data::TableDef &animals = tableOf(dict, t.animals.table);
        const data::TableDef &owners = tableOf(dict, t.owners.table);
        const data::TableDef &places = tableOf(dict, t.places.table);
        const auto field = &Internal::fieldOf;
        const auto named = &Internal::rowName;
        using J = data::View::Join;
        d.primary = &treatments;
        d.title = QStringLiteral("PREGLED ZDRAVSTVENOG STANJA");
        // Joins the same tables in the same order as prepareHealthView. The list's query condition
        // is handed to the print's view, so both must give the tables the same numbers.
        const int animal =
            d.join(animals, J::Inner, {{field(treatments, t.treatments.animal), field(animals, t.animals.identifier)}});
        const int owner =
            d.join(owners, J::Inner, {{field(animals, t.animals.owner), field(owners, t.owners.code)}}, animal);
        d.join(places, J::Inner, {{field(owners, t.owners.place), field(places, t.places.code)}}, owner);
        d.headerSorting = true;
        // The list runs by day, while the print orders its rows by animal.
        d.order(QStringLiteral("&1) RB"), Internal::keyOf(treatments, t.treatments.byDay));
        // Each entry pairs a role with its picture. The role's text serves both as the column's
        // name and to find the field.
        const std::pair<const QString *, QString> columns[] = {{&t.treatments.animal, t.identifierPicture},
                                                              {&t.treatments.number, QStringLiteral("@n_4")},
                                                              {&t.treatments.day, QStringLiteral("@d5")},
                                                              {&t.treatments.finding, QStringLiteral("@s50")},
                                                              {&t.treatments.treatment, QStringLiteral("@s50")}};
        for (const auto &[column, picture] : columns)
            d.column(*column, field(treatments, *column), picture).editable = false;
        // These values are functions and not copies, so they give what m_query holds when asked,
        // including a period taken after declare() has run.
        d.value(QStringLiteral("ODDATUMA"), [this] { return QVariant(m_query.from); });
        d.value(QStringLiteral("DODATUMA"), [this] { return QVariant(m_query.to); });
        d.value(QStringLiteral("RASA"), [this] { return QVariant(m_query.breed); });
        d.value(QStringLiteral("SH_SLUZBE"), [this] { return QVariant(m_query.office); });
        const QString day = named(treatments, t.treatments.day);
        // The names in the text are those declared with d.value above and must be changed together
        // with them. %1 fills both date tests, and both ends count, so equal dates select that
        // single day.
        d.filter = QStringLiteral("%1 >= ODDATUMA AND %1 <= DODATUMA AND %2 = RASA AND %3 = SH_SLUZBE")
                       .arg(day, named(animals, t.animals.breed), named(places, t.places.office));
        d.queryFromColumns(QStringLiteral("PregledZdrStanja"));
        // Breed and office are trimmed before use. The office arrives as text: " 3 " becomes 3,
        // while empty or non-numeric text becomes 0.
        d.prepare(QStringLiteral("UnosPeriodaIns"), [this] {
            const ui::Period p = ui::AppState::instance().period();
            m_query = {p.from, p.to, p.breed.trimmed(), p.regionalOffice.trimmed().toInt()};
            return true;
        });
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .run = [this](auto &, auto &query) {
            ui::AppState &state = ui::AppState::instance();
            const HealthTables &o = m_tables;
            // The office heads the print: one whose name does not read is
            // told, and nothing is printed (a print without it would pass
            // for the office's whole one).
            data::Result read;
            const QString office = data::scalar(*session(), QStringLiteral("SELECT %1 FROM {%2} WHERE %3 = :s")
                                                                .arg(o.offices.name, o.offices.table, o.offices.code),
                                                {{QStringLiteral("s"), m_query.office}}, &read)
                                       .toString()
                                       .trimmed();
            if (!read) {
                // Leaves before a HealthPrint is made, so a failed read gives a message and no
                // pages.
                ui::MessageBox::show(healthOfficeUnread(read), QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1,
                                     true, widget());
                return;
            }
            // Lives on the stack until the action ends. Its controller belongs to it, so runReport
            // has to be called within this scope.
            HealthPrint print(*session(), m_tables,
                              {state.setting(QStringLiteral("NAZIVFIRME")).trimmed(),
                               state.setting(QStringLiteral("MESTO")).trimmed(), office, m_query});
            // The list's query narrows the print; the count per animal stays the period's.
            print.setQuery(query.condition(session()->dialect()));
            // A PDF of the review names the report.
            print.controller().setDocumentInfo({.title = QString(), .author = QString(), .subject = QStringLiteral("IspisZdrStanja"),
                                                .keywords = QString(), .creator = QString(), .producer = QString()});
            report::ReportRequest request;
            reportui::runReport(print.controller(), request, widget());
        }});
    }

private:
    // A copy, so the window does not depend on the caller's tables staying alive.
    HealthTables m_tables;
    // Dates and office are 0 and the breed is empty until the prepare callback fills them.
    HealthQuery m_query;
};

} // namespace

// Tells the user that the review was not printed because the office's name could not be read, to
// try again, and to report it if it recurs. The engine's own words follow on a new line, so the
// result passed in must be a failed one.
QString healthOfficeUnread(const data::Result &failed)
{
    return QStringLiteral("Pregled zdravstvenog stanja nije odštampan: naziv regionalne odgajivačke organizacije nije "
                          "pročitan. Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n")
           + failed.error().engineWords();
}

ui::ResponseCode openHealthReview(const ui::ProcedureCall &call, const HealthTables &tables)
{
    return (new HealthReviewWindow(call, tables))->execute();
}

void registerHealthReview(ui::ProcedureRegistry &registry, const HealthTables &tables)
{
    // The lambda captures the tables by value, because the entry can be called long after the
    // reference given here has ended.
    registry.add(QStringLiteral("PregledZdrStanja"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [tables](const ui::ProcedureCall &call) { return openHealthReview(call, tables); });
}

} // namespace cattle::herdcounts
