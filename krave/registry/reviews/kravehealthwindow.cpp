// PregledZdrStanja: the treatments of the period, breed and regional
// organisation chosen in the period dialog, with the printed review.

#include "reviewwindows.h"

#include "kravehealthreview.h"

#include "families/cattle/herdcounts/healthwindow.h"
#include "families/cattle/reviews/herdcountfills.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/LECENJE.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/condition.h"
#include "platform/data/filterexpression.h"
#include "platform/data/session.h"
#include "platform/report/reportcontroller.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QWidget>

namespace krave::reviews {

namespace {

// The list of treatments with its print action. The prepare step fills m_query from the chosen
// period, and both the list's filter and the print read it, so they cover the same period, breed
// and office.
class HealthWindow : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = QStringLiteral("PREGLED ZDRAVSTVENOG STANJA");
        using J = data::View::Join;
        const auto treated = d.table<LECENJE>();
        // The chain from treatment to animal, owner and place is needed because the filter asks
        // for the animal's breed and the place's office. All three joins are inner, so a treatment
        // with no matching animal, owner or place is not listed.
        const auto animal = d.join<GRLA>(treated, J::Inner, {{LECENJE::F::IDG, GRLA::F::IDG}});
        const auto owner = d.join<VLASNICI>(animal, J::Inner, {{GRLA::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        d.join<MESTA>(owner, J::Inner, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
        d.headerSorting = true;
        d.order(QStringLiteral("&1) RB"), LECENJE::Key::PO_DATUMU);
        d.column(treated, LECENJE::F::IDG).picture = QStringLiteral("@s13");
        d.column(treated, LECENJE::F::RB).picture = QStringLiteral("@n_4");
        d.column(treated, LECENJE::F::DATUM).picture = QStringLiteral("@d5");
        d.column(treated, LECENJE::F::NALAZ).picture = QStringLiteral("@s50");
        d.column(treated, LECENJE::F::LECENJE).picture = QStringLiteral("@s50");
        // These values are functions, so they read m_query when they are called and not as it
        // stood when declare ran. They capture this and depend on the window being alive.
        d.value(QStringLiteral("ODDATUMA"), [this] { return QVariant(m_query.from); });
        d.value(QStringLiteral("DODATUMA"), [this] { return QVariant(m_query.to); });
        d.value(QStringLiteral("RASA"), [this] { return QVariant(m_query.breed); });
        d.value(QStringLiteral("SH_SLUZBE"), [this] { return QVariant(m_query.office); });
        // Names with a prefix are table columns, and those without are the values declared above:
        // GRL:RASA is the animal's breed, RASA the chosen one. Both ends of the period count, so
        // 100 to 107 covers eight days.
        d.filter = QStringLiteral("LEC:DATUM >= ODDATUMA AND LEC:DATUM <= DODATUMA AND GRL:RASA = RASA"
                                  " AND MES:SH_SLUZBE = SH_SLUZBE");
        d.queryFromColumns(QStringLiteral("PregledZdrStanja"));
        d.prepare(QStringLiteral("UnosPeriodaIns"), [this] {
            const ui::Period p = ui::AppState::instance().period();
            // Copied into the window, so a later change of the application's period does not alter
            // what this window prints. The order of the values must match the members of
            // HealthQuery.
            m_query = {p.from, p.to, p.breed.trimmed(), Internal::chosenOffice()};
            return true;
        });
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .run = [this](auto &, auto &query) {
            // The office heads the print: one whose name does not read is told,
            // and nothing is printed (a print without it would pass for the
            // office's whole one).
            Internal::OfficeNames office;
            if (const data::Result read = Internal::officeNames(*session(), m_query.office, &office); !read) {
                ui::MessageBox::show(cattle::herdcounts::healthOfficeUnread(read), QString(), ui::MessageIcon::Error,
                                     QStringLiteral("&OK"), 1, true, widget());
                return;
            }
            // Built anew for each print from the current m_query, with the organisation's name and
            // place from the settings and the office name just read.
            HealthPrint print(*session(), cattle::healthTables(),
                              {ui::AppState::instance().setting(QStringLiteral("NAZIVFIRME")), Internal::setting("Mesto"),
                               office.name, m_query});
            // The list's query narrows the print; the count per animal stays the period's.
            print.setQuery(query.condition(session()->dialect()));
            // A PDF of the review names the report.
            print.controller().setDocumentInfo({.title = QString(), .author = QString(), .subject = QStringLiteral("IspisZdrStanja"),
                                                .keywords = QString(), .creator = QString(), .producer = QString()});
            report::ReportRequest request;
            // The controller belongs to the local print object, which therefore has to live until
            // this call returns.
            reportui::runReport(print.controller(), request, widget());
        }});
    }

private:
    // Default values until the prepare step has run.
    HealthQuery m_query;
};

} // namespace

ui::ResponseCode healthReview(const ui::ProcedureCall &call)
{
    // The window is created on the heap and no pointer to it is kept here, so its lifetime is not
    // bound to this scope.
    return (new HealthWindow(call))->execute();
}

} // namespace krave::reviews

namespace krave::reviews {

data::Condition prepareHealthView(data::View &view, const HealthQuery &query)
{
    // Takes the same table set as the print above, with Krave's dictionary added for the shared
    // function.
    return cattle::herdcounts::prepareHealthView(view, krave::dictionary(), cattle::healthTables(), query);
}

} // namespace krave::reviews
