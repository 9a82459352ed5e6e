#pragma once
// IspisTabela1K: Table 1 of the owner in the VLASNICI buffer (his place in
// MESTA's) on the land form of common/shows: his living horses with their
// chip, herd-book, register and show numbers and the show's category by age
// and breeding; the form's texts and its totals are the form's own (they name
// cattle, so the horses' categories count in none of them).

#include "common/shows/table1.h"
#include "common/shows/table1report.h"

#include "platform/data/error.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/rowsource.h"

#include <QtCore/QStringList>

#include <memory>

namespace data { class Session; }
namespace report { class PageSink; }
namespace ui { class ProcedureRegistry; }

namespace rudiv {

// The owner's table on `day` and his first five holding identifiers; a read
// that fails gives an empty table and its result in `failure`.
common::shows::Table1 ownerTable1(data::Session &session, const QString &owner, qint32 day, QStringList *holdings = nullptr,
                                  data::Result *failure = nullptr);

// IspisTabela1K of the owner in the buffers on today's date: the table read
// when it is made, the form with its rows, and the document information a PDF
// file of it carries. A read that failed (`failure()`) leaves nothing to print.
class OwnerTable1Print
{
public:
    explicit OwnerTable1Print(data::Session &session);

    const data::Result &failure() const { return m_failure; }
    report::ReportController &controller() { return *m_controller; }
    report::ReportRequest &request() { return m_request; }

private:
    data::Result m_failure;
    common::shows::Table1 m_table;
    report::ReportDefinition m_definition;
    report::MemoryRowSource m_rows;
    common::shows::Table1Lines m_processor;
    std::unique_ptr<report::ReportController> m_controller;
    report::ReportRequest m_request;
};

// The form onto `sink`; false when nothing printed or the horses were not read.
bool renderOwnerTable1(data::Session &session, report::PageSink &sink);

void registerTable1(ui::ProcedureRegistry &registry);

} // namespace rudiv
