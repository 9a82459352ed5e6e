#pragma once
// The printed lists of calvings of a period. "SPISAK TELENJA" is one print
// for one owner (his name and place in the page header) and for every owner
// (the owner's name and place in the columns, the count at the end); the
// lists of calvings start it with their query. "SPISAK TELADI ZA
// TETOVIRANJE" lists one owner's live female calves. The owner and his place
// are the session's VLASNICI and MESTA buffers; the period is the program's
// (ui::AppState::period()).
//
//     CalvingListPrint print(session, CalvingScope::Owner, listQuery);
//     reportui::runReport(print.controller(), print.request(), window);

#include "calvingview.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report {
class ReportController;
struct ReportRequest;
} // namespace report
namespace ui { class ProcedureRegistry; }

namespace krave {

class CalvingListPrint
{
public:
    enum class Kind { Calvings, Tattooing };
    // `query`: the calling list's query over the tables of `scope` (calvingview.h),
    // empty for none; the tattooing list takes none.
    CalvingListPrint(data::Session &session, Kind kind, CalvingScope scope, const QString &query = QString());
    ~CalvingListPrint();

    report::ReportController &controller();
    report::ReportRequest &request();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// IspisSvaTelenja, IspisTelenjaVL and SpisakTetoviranja by name.
void registerCalvingPrints(ui::ProcedureRegistry &registry);

} // namespace krave
