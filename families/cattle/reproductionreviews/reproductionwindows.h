#pragma once
// The reproduction review's window "PREGLED REPRODUKCIJE" (`PregledReprod`)
// and its print (`IspisReprod`, narrowed by the list's query) over the work
// table the dictionary names `SPERIOD` (with the tables' owners joined and the
// offices' record for the heading), filled by reproductionStatus for the day,
// breed and service of the period dialog `UnosPeriodaIns`, preset to the
// working year's fertility year and the tables' default breed when none is chosen.

#include "fertilitywindows.h"

namespace cattle::reviews {

// What one program's review shows its own way.
struct ReproductionReviewLook
{
    QString identifierPicture = QStringLiteral("@s13");   // the identifier on screen and in print
    bool headerSorting = false;                            // a click on a column's heading sorts by it
    // The query asks the way of culling ("RAZLOG") after "DATUM I", and "SP"
    // before "SIFRA ASISTENTA".
    bool cullingReasonQuery = false;
};

// IspisReprod: one numbered row per cow, in the order of the short identifier,
// headed with the day and breed the review was built for (`kept`, which its
// window hands over; none: the shared period's).
std::unique_ptr<report::ViewReport> reproductionPrint(data::Session &session, const common::reviews::ReviewTables &tables,
                                                      const ui::Period *kept = nullptr,
                                                      const ReproductionReviewLook &look = {});

// PregledReprod and IspisReprod over the program's tables.
void registerReproductionReview(ui::ProcedureRegistry &registry, const WorkingYear &year, const common::reviews::ReviewTables &tables,
                                const ReproductionReviewLook &look = {});

} // namespace cattle::reviews
