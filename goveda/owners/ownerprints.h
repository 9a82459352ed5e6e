#pragma once
// Goveda's owner prints: "EVIDENCIJA VLASNIKA GRLA" (IspisVlasnikaIme: active
// cattle owners but 999 by name, two lines each with the first two holdings)
// and "SPISAK NEAKTIVNIH ODGAJIVAČA" (IspisNeaktivnihO: owners whose contract
// ended in the program's period). Each narrows its rows by the query its list
// handed over, taken once.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report {
class ReportController;
struct ReportRequest;
} // namespace report

namespace goveda {

class OwnerPrint
{
public:
    enum class Kind { OwnersByName, InactiveOwners };

    OwnerPrint(data::Session &session, Kind kind, const QString &query);
    ~OwnerPrint();
    OwnerPrint(const OwnerPrint &) = delete;
    OwnerPrint &operator=(const OwnerPrint &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace goveda
