#pragma once
// What a program declares of its season lactation windows (seasonwindows.h):
// their titles and texts, the switches where Ovce and Koze differ, the
// working year and the lactation's computation.

#include "seasonsheets.h"

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>

namespace data { class Session; }

namespace flock::lactation {

using SeasonTell = std::function<void(const QString &text, bool beep)>;

// What a program declares of its lactation windows.
struct SeasonLactationWindows
{
    SeasonSheetTexts texts;
    QString testDaysTitle;          // "KONTROLE MLEKA (OVCE)"
    QString viewedTestDaysTitle;    // VidiKMLEKO's; empty: testDaysTitle
    QString lactationsTitle;        // "PROIZVODNJA MLEKA (OVCE)"
    // The lists show "&View", "&Insert", "&Change", "&Delete" and "&Help"
    // (Koze); otherwise all are hidden, the keys, the pop-up menu and the
    // frame's toolbar reaching the form (Ovce).
    bool listsShowViewAndHelp = false;
    // The test-day and lactation forms show "&Help" (Koze); otherwise it is hidden (Ovce).
    bool formsShowHelp = false;
    // A typed test day is given the lactation's owner code and tattoo (Ovce);
    // otherwise both stay empty, as a sample the laboratory did not book (Koze).
    bool typedTestDayOwned = true;
    // The lactation form's start ("P:>>>") and last test day ("Z:>>>") are
    // typed (Koze), or shown only (Ovce).
    bool lactationDatesTyped = false;
    // The lactations list's "PRIMEDBA" stands under the production's group
    // title (Ovce), or after it (Koze).
    bool remarkInProductionGroup = true;
    std::function<int()> workingYear;
    // The lactation's computation of the laboratory's import, run when the
    // form closes a lactation.
    std::function<data::Result(data::Session &, const QString &id, int year, int number, const SeasonTell &tell)>
        compute;
};

} // namespace flock::lactation
