#pragma once
// The owner's contract: the template of his contract type merged with the
// owner, the regional organisation of his place and the organisation itself.
// The 17 markers are replaced in one pass over the template by Goveda's merge
// rule (goveda/finance: every occurrence, letter case distinguished, inside
// words too; a value is never searched again), in the order below. The merged
// document is whole RTF in the list's letter queue, printed by `IspisUgovora`.

#include "platform/exchange/templatemerge.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace data { class Session; }
namespace ui { class ListWindow; }

namespace goveda {

class VLASNICI;

// What the contract says of the owner's place, its regional organisation and the organisation.
struct ContractParties
{
    QString place;            // MES:NAZIV
    QString office;           // SLU:NAZIV1
    QString officeAddress;    // SLU:ADRESA
    QString officeDirector;   // SLU:OLICE
    QString officePlace;      // SLU:MESTO
    QString organisation;     // NAZIVFIRME
    QString organisationPlace;
    QString organisationAddress;
    QString organisationRepresentative;   // KADAR1
};

QList<exchange::TemplateMarker> contractMarkers(const VLASNICI &owner, const ContractParties &parties);

// The owner's contract: his contract type's template (none, or one of at most
// one byte: an empty document) merged with his data, as RTF.
QByteArray mergeOwnerContract(data::Session &session, const VLASNICI &owner);

// "UGOVOR": the highlighted owner's contract added to the list's letter
// queue, printed by `IspisUgovora`, then the queue emptied.
void printOwnerContract(ui::ListWindow &list);

} // namespace goveda
