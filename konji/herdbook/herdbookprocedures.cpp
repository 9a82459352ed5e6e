#include "herdbookprocedures.h"

#include "dnarequests.h"
#include "herdbookrequests.h"
#include "herdbooksheet.h"
#include "pedigreeletters.h"
#include "rudivpedigreeorders.h"
#include "rudivrequestprints.h"
#include "scoringsheet.h"

#include "rudiv_dict/tables/PEDN.h"
#include "rudiv_dict/tables/ZAHTEVDNK.h"
#include "rudiv_dict/tables/ZAHTEVHB.h"
#include "rudiv_dict/tables/ZAHTEVHBV.h"

#include "platform/data/session.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

// Runs a print, its PDF described by `info`: after the choice of the output, or straight to the preview.
ui::ResponseCode runDescribedPrint(report::ViewReport &print, const ui::ProcedureCall &call,
                                   const report::PdfDocumentInfo &info, bool chooseOutput)
{
    report::PdfReportWriter writer;
    writer.setDocumentInfo(info);
    print.controller().setPdfWriter(&writer);
    return chooseOutput ? reportui::runReport(print.controller(), print.request(), call.caller)
                        : reportui::runReportPreview(print.controller(), print.request(), call.caller);
}

// A request's PDF: the program as its author, the print's name as its subject and keywords.
report::PdfDocumentInfo requestInfo(const QString &subject)
{
    return {.title = QString(), .author = u"Rudiv"_s, .subject = subject, .keywords = subject, .creator = QString(),
            .producer = QString()};
}

// A letter's PDF: made by the program, its subject and producer the pedigree letter's name.
report::PdfDocumentInfo letterInfo()
{
    return {.title = u"ZI Zovoro"_s, .author = QString(), .subject = u"IspisPedigrea"_s, .keywords = QString(),
            .creator = u"Rudiv"_s, .producer = u"IspisPedigrea"_s};
}

} // namespace

void registerHerdBookProcedures(ui::ProcedureRegistry &registry)
{
    registerHerdBookSheet(registry);
    registerScoringSheet(registry);
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add(u"BrowseZahtevHB"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<BrowseZahtevHB>);
    registry.add(ui::FormWindow::procedure<UpdateZAHTEVHB>(u"UpdateZAHTEVHB"_s));
    // The owners and horses of a request, on the requests' session and buffers.
    registry.add(u"BrowseZahtevHBV"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<BrowseZahtevHBV>);
    registry.add(ui::FormWindow::procedure<UpdateZAHTEVHBV>(u"UpdateZAHTEVHBV"_s));
    registry.add(u"BrowseHBS"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<BrowseHBS>);
    registry.add(ui::FormWindow::procedure<UpdateZAHTEVHBS>(u"UpdateZAHTEVHBS"_s));
    // The prints go straight to the preview.
    registry.add(u"IspisZahtevaHB"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        auto print = herdBookRequestPrint(*call.session, call.session->record<ZAHTEVHB>().BROJ);
        return runDescribedPrint(*print, call, requestInfo(u"IspisZahtevaGME"_s), false);
    });
    registry.add(u"IspisZahtevaHBV"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        data::Session &s = *call.session;
        auto print = herdBookRequestPrint(s, s.record<ZAHTEVHB>().BROJ, true, s.record<ZAHTEVHBV>().SH_VLASNIKA);
        return runDescribedPrint(*print, call, requestInfo(u"IspisZahtevaGME"_s), false);
    });

    registry.add(u"BrowseZahtevDNK"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<BrowseZahtevDNK>);
    registry.add(ui::FormWindow::procedure<UpdateZAHTEVDNK>(u"UpdateZAHTEVDNK"_s));
    registry.add(u"StavkeZahtevaDNK"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<StavkeZahtevaDNK>);
    registry.add(ui::FormWindow::procedure<UpdateZAHTEVDNKS>(u"UpdateZAHTEVDNKS"_s));
    // The DNA request asks for the printer or a PDF file first.
    registry.add(u"IspisZahtevaDNK"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        auto print = dnaRequestPrint(*call.session, call.session->record<ZAHTEVDNK>().BROJ);
        return runDescribedPrint(*print, call, requestInfo(u"IspisZahtevaDNK"_s), true);
    });

    registry.add(u"PedigreNalozi"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<PedigreNalozi>);
    registry.add(ui::FormWindow::procedure<UpdatePEDN>(u"UpdatePEDN"_s));
    registry.add(u"StavkePedigrea"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<StavkePedigrea>);
    registry.add(ui::FormWindow::procedure<UpdatePEDS>(u"UpdatePEDS"_s));
    registry.add(u"IzvozPedigrea"_s, K::Process, S::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(u"IzvozPedigrea"_s); });
    // Both letters ask for the printer or a PDF file first.
    for (const auto &[name, kind] : {std::pair{"IspisPedigrea", PedigreeLetter::Pedigrees},
                                     std::pair{"IspisPromenaVlasnika", PedigreeLetter::OwnerChange}})
        registry.add(QString::fromLatin1(name), K::Report, S::CallersSession, [kind](const ui::ProcedureCall &call) {
            auto print = pedigreeLetterPrint(*call.session, kind, call.session->record<PEDN>().BROJ);
            return runDescribedPrint(*print, call, letterInfo(), true);
        });
}

} // namespace rudiv
