#pragma once
// "SPISAK GRLA U BOKSU" printed from the animal list: the living animals of
// the pen in the session's BOKSOVI buffer (blank: the animals without a pen),
// or, when the list has a query, the animals the query lets through (culled
// ones too when it includes them), in identifier order.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report {
class ReportController;
struct ReportRequest;
} // namespace report

namespace krave {

class PenListPrint
{
public:
    // `query`: the list's query text in the filter language (empty: the pen's animals).
    PenListPrint(data::Session &session, const QString &query);
    ~PenListPrint();
    PenListPrint(const PenListPrint &) = delete;
    PenListPrint &operator=(const PenListPrint &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace krave
