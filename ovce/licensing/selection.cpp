// IzvestajOdabir and IzvestajLicenc: a ram's selection report and licensing
// report over common/shows' drawn forms, with the numbered text block of PIZVEST;
// BrowsePIzvest and UpdatePIZVEST keep the text blocks.

#include "procedures.h"

#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PIZVEST.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "common/owners/ownerquery.h"
#include "common/shows/selectionreport.h"
#include "common/shows/textblocks.h"
#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

// Gives the shared selection report the register's tables and fields and the two titles. One
// profile serves both reports; the licensing flag passed along with it tells them apart.
common::shows::SelectionReportProfile selectionProfile()
{
    common::shows::SelectionReportProfile p;
    p.animals = &Ovce::def();
    p.animalId = Ovce::F::ACS.index;
    p.animalOwner = Ovce::F::SH_VLASNIKA.index;
    p.byId = Ovce::Key::PO_ACS;
    p.owners = &VLASNICI::def();
    p.ownerCode = VLASNICI::F::SH_VLASNIKA.index;
    p.ownerPlace = VLASNICI::F::SH_MESTA.index;
    p.places = &MESTA::def();
    p.placeCode = MESTA::F::SH_MESTA.index;
    p.selectionTitle = u"ИЗВЕШТАЈ О ОДАБИРУ ОВНОВА ЗА ПРИРОДНО ПАРЕЊЕ"_s;
    p.licensingTitle = u"IZVEŠTAJ O LICENCIRANJU PRIPLODNOG OVNA"_s;
    // A function and not a date, because the profile is kept for the life of the program: a stored
    // day would stay at the day of the first report.
    p.requestDay = [] { return core::Clock::current().today(); };
    return p;
}

// Builds the profile once, on first use, for both the procedures and selectionReport.
const common::shows::SelectionReportProfile &selectionReportProfile()
{
    static const common::shows::SelectionReportProfile profile = selectionProfile();
    return profile;
}

// Common path of both registered reports. Without a session it passes an empty query and leaves
// the answer to runSelectionReport.
ui::ResponseCode runSelection(const ui::ProcedureCall &call, bool licensing)
{
    // The query handed over belongs to this print, printed or not.
    const QString query = call.session ? common::takeListQuery(*call.session) : QString();
    return common::shows::runSelectionReport<Ovce, PIZVEST>(call, selectionReportProfile(), licensing, query);
}

} // namespace

// Builds the report without running it; the caller owns the result. The ram and the texts come
// from the session's record buffers, so both have to hold the wanted rows before the call.
std::unique_ptr<report::ViewReport> selectionReport(data::Session &session, bool licensing, const QString &query)
{
    const PIZVEST &t = session.record<PIZVEST>();
    // The four texts go by position: assessment, recommendation, explanation, health. Swapping two
    // would compile and print them under each other's headings.
    return common::shows::selectionReport(session, selectionReportProfile(), licensing, session.record<Ovce>().ACS,
                                          {t.TEKSTOCENA, t.TEKSTPREPORUKA, t.TEKSTOBRAZLOZ, t.TEKSTZDRAV}, query);
}

void registerSelectionProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The two reports differ only in this flag: false for selection, true for licensing.
    r.add(u"IzvestajOdabir"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) { return runSelection(call, false); });
    r.add(u"IzvestajLicenc"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) { return runSelection(call, true); });
    // The window names its form by the string UpdatePIZVEST, which has to match the name
    // registered below.
    r.add(u"BrowsePIzvest"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) {
              return ui::ListWindow::run(call, common::shows::textBlocksDeclaration<PIZVEST>(
                                                   u"PODACI ZA IZVESTAJE O ODABIRU I LICENCIRANJU OVNOVA"_s,
                                                   u"UpdatePIZVEST"_s));
          });
    r.add(ui::FormWindow::procedure<common::shows::TextBlockForm<PIZVEST>>(u"UpdatePIZVEST"_s));
}

} // namespace ovce
