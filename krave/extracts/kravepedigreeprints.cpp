/*
 * Prints the two requests of a pedigree order, for issuing and for a change of owner, through the
 * shared cattle print. Both the registered procedures and the print class turn the order record
 * into a head and add the profile and two application settings; the request kind then decides the
 * PDF form.
 */
#include "kravepedigreeprints.h"

#include "krave/herdbook/kraveextractprofile.h"
#include "krave_dict/tables/PEDN.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace krave::extracts {

namespace {

// Read anew at each print, so a changed setting counts from the next one; a value of blanks only
// arrives as empty text.
QString requestSetting(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

ui::ResponseCode printRequest(const ui::ProcedureCall &call, PedigreeRequest kind)
{
    // The issuing request goes to a PDF file as pictures of its pages, the owner-change request as text.
    return cattle::extracts::printPedigreeRequest(call, herdbook::extractProfile(), pedigreeOrderHead(call.session->record<PEDN>()), kind,
                                                  requestSetting(u"NAZIVFIRME"_s), requestSetting(u"Mesto"_s),
                                                  kind == PedigreeRequest::Issue);
}

} // namespace

cattle::PedigreeOrderHead pedigreeOrderHead(const PEDN &order)
{
    return cattle::extracts::pedigreeOrderHeadOf(order);
}

PedigreeRequestPrint::PedigreeRequestPrint(data::Session &session, const PEDN &order, PedigreeRequest kind, QString *error)
    : cattle::extracts::PedigreeRequestPrint(session, herdbook::extractProfile(), pedigreeOrderHead(order), kind, requestSetting(u"NAZIVFIRME"_s),
                                             requestSetting(u"Mesto"_s), error)
{
    // Runs after the base has been constructed from the order. The same test on the kind is passed
    // as the last argument in printRequest, so the two must change together.
    if (kind == PedigreeRequest::Issue)
        scanPdfPages();
}

void registerPedigreePrints(ui::ProcedureRegistry &registry)
{
    using ui::ProcedureKind;
    using ui::SessionUse;
    registry.add(u"IspisPedigreNS"_s, ProcedureKind::Report, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return printRequest(call, PedigreeRequest::Issue); });
    registry.add(u"IspisPromenaVlasnika"_s, ProcedureKind::Report, SessionUse::CallersSession,
                 [](const ui::ProcedureCall &call) { return printRequest(call, PedigreeRequest::OwnerChange); });
}

} // namespace krave::extracts
