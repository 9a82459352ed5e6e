#pragma once
// The prints of the reproduction records of the cattle programs, each a report
// over a view built on the session's buffers as the calling list leaves them
// (the animal in GRLA, the owner in VLASNICI). The tables are found in the
// session's dictionary by their labels (GRLA, Majke, BIKOVI, ABIKOVI,
// VLASNICI, MESTA, Osemen, Promene, LECENJE), which both programs share; what
// differs between the programs is the profile.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace common::reproduction {

enum class Print {
    Treatments,            // IspisLecenja: the animal's treatments
    BlankTreatmentCard,    // BlankoKartonLek
    AnimalInseminations,   // IspisOsemenjavanja
    AllInseminations,      // IspisSvihOsemen: every insemination (of the period)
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

struct PrintProfile
{
    // IspisSvihOsemen: only the period's inseminations, with the count line
    // (else every insemination the caller's query leaves, no count).
    bool allInPeriod = true;
    // The animal's identifier in IspisSvihOsemen and in IspisOsemenGazd.
    QString allIdPicture = QStringLiteral("@s13");
    QString holdingIdPicture = QStringLiteral("@s12");
    // The calving card names the bull whose number is the calving's first
    // characters (0: the whole number).
    int calvingBullWidth = 0;
};

// The orders IspisOsemenGazd offers, as "Select the Order" shows them.
QStringList holdingOrders();

std::unique_ptr<report::ViewReport> makePrint(data::Session &session, const PrintProfile &profile, Print print,
                                              const PrintOptions &options = {});

} // namespace common::reproduction
