#pragma once
// The quarterly lists of the cattle programs: the quarter dialog
// (`OdrediKvartalOsemen`), the lists of the inseminated (`SpisakOsemenjenih`)
// and, where a program keeps natural matings, the mated cows
// (`SpisakPripustenih`), each built into its work table under a code made when
// the window opens; the Cyrillic print that may first send the list to its
// central table (`IspisSpiskaOsemenjenih`, `IspisSpiskaPripustenih`) and the
// reprint of a list sent earlier from the central table by its code (the
// `...KOD` twins). A program states its differences in a profile.

#include "reviewworktables.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace cattle::reviews {

struct QuarterlyListProfile
{
    QString dayEnding;                 // the day-number columns' ending
    QString organisationIdSetting;     // the setting of the organisation's registration number
    QString identifierCaption;         // the list's caption of the animal's identifier
    QString identifierPicture = QStringLiteral("@s13");   // the identifier on the lists and prints
    bool matings = false;                                  // the mating list too
    // REDBR is numbered in the print's order before the print and the send,
    // and printed; otherwise the print numbers the rows itself.
    bool numberRows = false;
    // A PDF of the list carries the print's and the program's names.
    bool namedPdf = false;
    // The insemination print's headings of the row number and of the
    // insemination's number in the service period.
    QString rowNumberHeading = QStringLiteral("ред.\nбр.");
    QString serviceNumberHeading = QStringLiteral("ВО\nброј");
    // The insemination list's grid tip ("Browsing the EIOSEMEN_L file"); empty: none.
    QString inseminationListTip;
    common::reviews::ReviewTables tables;
};

// The year and quarter chosen last (the lists' and the reprints' own).
struct ChosenQuarter
{
    int year = 0;
    int quarter = 0;
};
ChosenQuarter chosenQuarter();
void setChosenQuarter(const ChosenQuarter &quarter);

// The print of the work table, or of the central rows of `code` for the
// chosen year and quarter; the rows grouped by office, `code` at the foot.
std::unique_ptr<report::ViewReport> quarterlyListPrint(data::Session &session, const QuarterlyListProfile &profile,
                                                       ListKind kind, bool central, const QString &code);

// The send of the work table under `code` as the print offers it: the rows
// numbered first when the profile says so. Answers the code to print (empty
// when the list was not sent); the outcome's messages are shown.
QString sendQuarterlyList(data::Session &session, const QuarterlyListProfile &profile, ListKind kind,
                          const QString &code);

// Numbers the work table's rows in print order where the profile prints
// REDBR (nothing to do otherwise). A failure is told in Serbian, then the
// engine's words, and answers false: the list is then neither sent nor printed,
// since its rows would go out numbered 0.
bool numberQuarterlyList(data::Session &session, const QuarterlyListProfile &profile, ListKind kind);

void registerQuarterlyLists(ui::ProcedureRegistry &registry, const QuarterlyListProfile &profile);

} // namespace cattle::reviews
