#pragma once
// The printed requests of a pedigree order to the main breeding organisation:
// for issuing pedigree certificates, and for an owner change on certificates
// already issued. One block per item (read from the profile's `pedigreeItems`)
// between a title block and a closing block with the invoicing and delivery
// data, in Cyrillic.

#include "common/extracts/extractprofile.h"

#include "families/cattle/registry/ownerchangerequest.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ReportController; class MemoryRowSource; class RecordProcessor; class ReportDefinition; class PdfReportWriter; }

namespace cattle::extracts {

enum class PedigreeRequest { Issue, OwnerChange };

// The head of a program's order record (PEDN) as the requests print it.
template<class Order>
cattle::PedigreeOrderHead pedigreeOrderHeadOf(const Order &order)
{
    cattle::PedigreeOrderHead head;
    head.number = order.BROJ;
    head.day = order.DATUM;
    head.animals = order.BROJGRLA;
    head.breed = order.RASA;
    head.invoiceName = order.NAZIV_FAK;
    head.invoiceAddress = order.ADRESA_FAK;
    head.invoiceTaxNumber = order.PIB_FAK;
    head.deliveryName = order.NAZIV_PED;
    head.deliveryAddress = order.ADRESA_PED;
    return head;
}

struct PedigreeRequestPrint
{
    // The items of `order` in the order of their numbers, under the
    // organisation's name and place; `error` when they cannot be read.
    PedigreeRequestPrint(data::Session &session, const common::extracts::ExtractProfile &profile, const cattle::PedigreeOrderHead &order,
                         PedigreeRequest kind, const QString &organisation, const QString &place,
                         QString *error = nullptr);
    ~PedigreeRequestPrint();
    // A PDF file of the print holds each page drawn as a picture at 200 dots an inch.
    void scanPdfPages();
    std::unique_ptr<report::MemoryRowSource> rows;
    std::unique_ptr<report::RecordProcessor> processor;
    std::unique_ptr<report::ReportDefinition> definition;
    std::unique_ptr<report::PdfReportWriter> pdf;   // none: the platform's own writer
    std::unique_ptr<report::ReportController> controller;
};

// The print to the printer or a PDF file (its pages drawn as pictures with
// `scannedPdf`); a failure to read is told.
ui::ResponseCode printPedigreeRequest(const ui::ProcedureCall &call, const common::extracts::ExtractProfile &profile,
                                      const cattle::PedigreeOrderHead &order, PedigreeRequest kind, const QString &organisation,
                                      const QString &place, bool scannedPdf = false);

} // namespace cattle::extracts
