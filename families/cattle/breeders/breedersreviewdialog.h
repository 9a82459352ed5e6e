#pragma once
// "PODACI ZA PREGLED" (UnosBrojaGrla) of both cattle programs: the report
// date (the period's last day), the least number of animals a breeder must
// have and the breed ("za sve rase ostavite prazno"), with OK and Cancel; it
// opens where it was last left. The
// program gives what the dialog opens with, how it looks and where the values
// typed are kept.

#include "platform/ui/procedure.h"

#include <QtCore/QString>

#include <functional>
#include <optional>

namespace cattle {

// What the dialog shows and leaves.
struct BreedersReviewValues
{
    std::optional<qint32> reportDate;   // left: empty when the date typed is no day
    int minimumAnimals = 0;
    QString breed;                      // empty: every breed
    bool heifers = false;               // left: the heifers' box, where the program has one
};

// How the program's dialog looks and answers.
struct BreedersReviewLook
{
    QString breedPlaceholder;       // the breed's hint while empty; empty: none
    QString heifersText;            // the box for the heifers of the young stock, cleared at every opening; empty: none
    bool okIsDefault = false;       // Enter presses OK
    bool cancelKeepsValues = false; // Cancel keeps what was typed too
};

// Opens the dialog over `shown` (its report date the period's last day) and
// hands what was typed to `keep` when OK (or, as the look says, Cancel) is pressed.
ui::ResponseCode breedersReviewDialog(const ui::ProcedureCall &call, const BreedersReviewLook &look,
                                      const BreedersReviewValues &shown,
                                      const std::function<void(const BreedersReviewValues &)> &keep);

} // namespace cattle
