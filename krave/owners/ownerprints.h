#pragma once
// The owners' prints: the owner list by name "EVIDENCIJA VLASNIKA GRLA"
// (IspisVlasnikaIme), the owner's living animals "EVIDENCIJA GRLA" in six
// orders (IspisGrla_Vlasnik) and the inactive breeders "SPISAK NEAKTIVNIH
// ODGAJIVAČA" (IspisNeaktivnihO). Each narrows its own rows by the query its
// list handed over.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace data { class Session; }
namespace report {
class ReportController;
struct ReportRequest;
} // namespace report
namespace ui { class ProcedureRegistry; }

namespace krave {

class OwnerRegisterPrint
{
public:
    enum class Kind { OwnersByName, OwnerAnimals, InactiveBreeders };

    // The orders a print offers in "Select the Order" (only the owner's animals have a choice).
    static QStringList orders(Kind kind);

    // The owner of OwnerAnimals is the session's VLASNICI buffer; the period
    // of InactiveBreeders the program's; `today` dates the service periods.
    OwnerRegisterPrint(data::Session &session, Kind kind, const QString &order, const QString &query, qint32 today);
    ~OwnerRegisterPrint();
    OwnerRegisterPrint(const OwnerRegisterPrint &) = delete;
    OwnerRegisterPrint &operator=(const OwnerRegisterPrint &) = delete;

    report::ReportController &controller();
    report::ReportRequest &request();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

void registerOwnerPrints(ui::ProcedureRegistry &registry);

} // namespace krave
