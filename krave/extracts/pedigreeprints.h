#pragma once
// The printed requests of a pedigree order to the main breeding organisation:
// for issuing pedigree certificates, and for an owner change on certificates
// already issued. One block per item between a title block and a closing
// block with the invoicing and delivery data.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ReportController; class MemoryRowSource; class RecordProcessor; struct ReportDefinition; }
namespace ui { class ProcedureRegistry; }

namespace krave {
struct PEDN;
}

namespace krave::extracts {

enum class PedigreeRequest { Issue, OwnerChange };

struct PedigreeRequestPrint
{
    // The items of `order` in the order of their numbers; `error` when they cannot be read.
    PedigreeRequestPrint(data::Session &session, const PEDN &order, PedigreeRequest kind, QString *error = nullptr);
    ~PedigreeRequestPrint();
    std::unique_ptr<report::MemoryRowSource> rows;
    std::unique_ptr<report::RecordProcessor> processor;
    std::unique_ptr<report::ReportDefinition> definition;
    std::unique_ptr<report::ReportController> controller;
};

// IspisPedigreNS, IspisPromenaVlasnika.
void registerPedigreePrints(ui::ProcedureRegistry &registry);

} // namespace krave::extracts
