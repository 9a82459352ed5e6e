#pragma once
// Goveda's owner prints: "EVIDENCIJA VLASNIKA GRLA" (IspisVlasnikaIme: active
// cattle owners but 999 by name, two lines each with the first two holdings;
// IspisVlasnikaSifra the same by code; IspisVlasnikaMesto the owners of one
// place by name, the place beside the title), the owner's data sheet
// "PODACI O VLASNIKU - ODGAJIVAČU" (IspisPodatakaV, with the first three
// holdings, the contract type and the breeding-programme method) and "SPISAK NEAKTIVNIH ODGAJIVAČA" (IspisNeaktivnihO: owners whose contract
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
    enum class Kind { OwnersByName, InactiveOwners, OwnersByCode, OwnersOfPlace, OwnerData };

    // `code`: the place of OwnersOfPlace, the owner of OwnerData.

    OwnerPrint(data::Session &session, Kind kind, const QString &query, const QString &code = QString());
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
