#pragma once
// The small ruminants' summaries of an extract order, over flockextract.h and the order
// and line buffers of flockextractprint.h:
//
// - SpecifikacijaIzvod: the central rows under the codes of the order's lines by owner,
//   holding, breed and code, counted by herd-book part (A, B, C, "RB", the rest);
// - SpecifikacijaIzvodAP: the coded lines for the subsidies;
// - SpecifikacijaIzvodROO: the coded lines by regional office, each on pages of its own;
// - ExportSpecifikacijaOdgajivacaXML: every line of the order as `specifikacijaODG.XML`.
//
// A program declares them with `flockSummaryProfile<T>`, T naming its IZVSTAV, VLASNICI,
// MESTA and Sluzbe record types.

#include "flockextractprint.h"

#include "platform/data/condition.h"
#include "platform/data/view.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/rowsource.h"
#include "platform/report/viewreport.h"

#include <functional>
#include <memory>

namespace exchange { class XmlDocument; }

namespace flock::extracts {

// Which of an order's lines a summary reads, and in which order.
struct FlockLinesChoice
{
    bool byOffice = false;      // the regional office first
    bool byOwnerName = false;   // then the owner's name, then his code
    bool onlySent = true;       // the lines with a code
};

struct FlockSummaryProfile
{
    const FlockPrintProfile *print = nullptr;
    QString animals = {};            // "ovce": the titles' word for the program's animals
    bool ownerCodeNumbers = false;   // the lists' "R. br." is the owner's code as a plain number, else a running
                                     // number (the summary's the code in four digits)
    bool officePagesFromOne = false; // the offices' list numbers each office's pages from 1
    bool scanCopy = false;           // the subsidy and office lists' PDF as page images at 200 dpi
    int organisationWidth = 45;      // characters of the organisation's name in the lists' letterheads
    int descriptionWidth = 40;       // characters of the order's description at the top of the offices' list
    QString xmlFile = {};            // under the data root: "c:\\tolvenk\\xml\\specifikacijaODG.XML"
    // The order's lines joined to their owners (`VLA:`), places (`MES:`) and offices (`SLU:`).
    std::function<std::unique_ptr<report::ViewReport>(data::Session &, report::ReportDefinition, qint32 order,
                                                      const FlockLinesChoice &)>
        lines = {};
};

template<class T>
FlockSummaryProfile flockSummaryProfile(const FlockPrintProfile &print, FlockSummaryProfile p)
{
    using Lines = typename T::IZVSTAV;
    using Owners = typename T::VLASNICI;
    using Places = typename T::MESTA;
    using Offices = typename T::Sluzbe;
    p.print = &print;
    p.lines = [](data::Session &session, report::ReportDefinition def, qint32 order, const FlockLinesChoice &choice) {
        using C = data::Condition;
        auto out = std::make_unique<report::ViewReport>(session, Lines::def(), std::move(def));
        data::View &v = out->view();
        v.join(Owners::def(), data::View::Join::LeftOuter, {{Lines::F::SH_VLASNIKA.index, Owners::F::SH_VLASNIKA.index}});
        v.join(Places::def(), data::View::Join::LeftOuter, {{Owners::F::SH_MESTA.index, Places::F::SH_MESTA.index}}, 1);
        v.join(Offices::def(), data::View::Join::LeftOuter, {{Places::F::SH_SLUZBE.index, Offices::F::SH_SLUZBE.index}}, 2);
        QList<data::View::OrderColumn> columns;
        if (choice.byOffice)
            columns << data::View::OrderColumn{3, Offices::F::SH_SLUZBE.index};
        if (choice.byOwnerName)
            columns << data::View::OrderColumn{1, Owners::F::IME.index};
        columns << data::View::OrderColumn{0, Lines::F::SH_VLASNIKA.index};
        v.orderBy(columns);
        C filter = C::compare(0, Lines::F::BROJ.index, C::Op::Equal, order);
        if (choice.onlySent)
            filter = filter && C::compare(0, Lines::F::KOD.index, C::Op::IsNotBlank);
        out->setBaseFilter(filter);
        return out;
    };
    return p;
}

// The summary's rows in memory and the report over them.
struct FlockSummaryReport
{
    FlockSummaryReport(const FlockSummaryProfile &profile, const QString &description);
    report::ReportDefinition definition;
    report::MemoryRowSource rows;
    report::RecordProcessor processor;
    report::ReportController controller;
};

// The summary by owner's name or holding number, then holding and breed.
std::unique_ptr<FlockSummaryReport> flockSummaryPrint(data::Session &session, const FlockSummaryProfile &profile, qint32 order,
                                                      const QString &description, bool byHolding, data::Result *error = nullptr);
// A list over the order's lines and the PDF writer its file is written with (page images
// at 200 dpi where the profile asks so).
struct FlockLinesReport
{
    std::unique_ptr<report::ViewReport> view;
    report::PdfReportWriter scanned;
    report::ReportController &controller() { return view->controller(); }
    report::ReportRequest &request() { return view->request(); }
};

// The coded lines of the order in the order buffer, by owner's name or code.
std::unique_ptr<FlockLinesReport> flockSubsidyPrint(data::Session &session, const FlockSummaryProfile &profile, bool byCode);
std::unique_ptr<FlockLinesReport> flockOfficesPrint(data::Session &session, const FlockSummaryProfile &profile, bool byCode);
// Every line of the order in the order buffer; none, with `error`, when they cannot be read.
// `written` hears the count of the elements after each one.
std::unique_ptr<exchange::XmlDocument> flockOwnersSummaryXml(data::Session &session, const FlockSummaryProfile &profile,
                                                             QString *error = nullptr,
                                                             const std::function<void(int)> &written = nullptr);
QString flockSummaryXmlPath(const FlockSummaryProfile &profile);

// SpecifikacijaIzvod, SpecifikacijaIzvodAP, SpecifikacijaIzvodROO, ExportSpecifikacijaOdgajivacaXML
// ("DA" to its question opens the file's folder in the desktop's file manager).
void registerFlockSummaries(ui::ProcedureRegistry &registry, const FlockSummaryProfile &profile);

} // namespace flock::extracts
