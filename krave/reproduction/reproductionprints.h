#pragma once
// The prints of the reproduction records, each a report over a view built on
// the session's buffers as the calling list leaves them (the animal in GRLA,
// the owner in VLASNICI). The procedures hand them to the report window; tests
// render them as text.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace krave::reproduction {

enum class Print {
    Treatments,            // IspisLecenja: the animal's treatments
    BlankTreatmentCard,    // BlankoKartonLek
    AnimalInseminations,   // IspisOsemenjavanja
    AllInseminations,      // IspisSvihOsemen: every insemination of the period
    HoldingInseminations,  // IspisOsemenGazd: the owner's inseminations of the period
    BlankCard,             // BlankoKartonO
    OwnerBlankCards,       // BlankoKartonOV
    CardTable,             // KartonOsemen
    OwnerCardTables,       // KartonOsemenV
    CalvingCard,           // KartonOsemenT
    OwnerCalvingCards,     // KartonOsemenTV
};

struct PrintOptions
{
    QString query;   // the calling list's query, applied once to this run
    QString order;   // the order chosen, where the print offers some
};

// The orders IspisOsemenGazd offers, as "Select the Order" shows them.
QStringList holdingOrders();

std::unique_ptr<report::ViewReport> makePrint(data::Session &session, Print print, const PrintOptions &options = {});

} // namespace krave::reproduction
