#pragma once
// The extract orders: the list of orders and their form, the animals of an
// order and the print of its extracts with the e-extract.

#include "common/extracts/extractrows.h"

#include <memory>

namespace report { class ReportController; class MemoryRowSource; class RecordProcessor; struct ReportDefinition; }
namespace ui { class ProcedureRegistry; }

namespace krave::extracts {

// The printed extracts of an order over computed lines, one extract per owner;
// `mark` stands in every page footer.
struct OrderPrint
{
    OrderPrint(const QList<common::extracts::ExtractLine> &lines, const QString &mark, qint32 reportDay);
    ~OrderPrint();
    std::unique_ptr<report::MemoryRowSource> rows;
    std::unique_ptr<report::RecordProcessor> processor;
    std::unique_ptr<report::ReportDefinition> definition;
    std::unique_ptr<report::ReportController> controller;
};

void registerOrderWindows(ui::ProcedureRegistry &registry);

} // namespace krave::extracts
