#pragma once
// Rudiv's owner prints over KN_VLASNICI. The register "EVIDENCIJA VLASNIKA
// GRLA" (the active owners of the program but the pseudo-owner 999, each with
// his first two holdings and both telephones, "Ukupno:" after the last) by
// name (IspisVlasnikaIme), by code (IspisVlasnikaSifra) or of one place by
// name (IspisVlasnikaMesto, the place's name under "KONJI"); the data sheet
// "PODACI O VLASNIKU - ODGAJIVAČU" (IspisPodatakaV) with the first three
// holdings. A register takes the query its list handed over, once; holdings
// that cannot be read stop a print, told, rather than print as none.

#include <QtCore/QString>

#include <memory>

namespace data { class Result; class Session; }
namespace report { class ViewReport; }

namespace rudiv {

enum class OwnerRegister { ByName, ByCode, OfPlace };

// `place`: the place of OfPlace.
std::unique_ptr<report::ViewReport> ownerRegisterPrint(data::Session &session, OwnerRegister kind,
                                                       const QString &query, const QString &place = QString());
std::unique_ptr<report::ViewReport> ownerDataSheet(data::Session &session, const QString &owner);

// "SPISAK NEAKTIVNIH ODGAJIVAČA" (IspisNeaktivnihO): the owners whose contract
// ended within the period, by name, each numbered by his code, `query` (the
// list's) narrowing them further; closed by the date and the organisation's
// signature.
std::unique_ptr<report::ViewReport> inactiveBreedersPrint(data::Session &session, const QString &query);

// The first `count` holding identifiers of an owner, in identifier order. A
// failed read goes to `failure` (when given): the list is then not the
// owner's and must not be printed as if he had no more holdings.
QStringList firstHoldings(data::Session &session, const QString &owner, int count, data::Result *failure = nullptr);

// Why a print of an owner's holdings stops: the holdings that were not read,
// what to do, the engine's words after.
QString holdingsUnread(const data::Result &failure);

} // namespace rudiv
