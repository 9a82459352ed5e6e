#pragma once
// The words of the small ruminants' birth windows (flockbirthform.h,
// flockbirthlists.h): what differs between the programs that declare them
// (the species' names of the young, the male and the birth) and the system's
// own texts, which each program fills too. Nothing has a default.

#include <QtCore/QString>
#include <QtCore/qnamespace.h>

namespace flock {

struct FlockBirthWords
{
    // ---- the birth forms ----
    QString registerFormTitle;    // the register's birth form ("Form PJAG")
    QString damFormTitle;         // the birth form of one dam
    QString damIdPrompt;          // the dam's identifier in the form of one dam ("ID MAJKE:")
    QString birthDescription;     // the birth's description ("OPIS JAGNJENJA")
    QString registerWeight30;     // the weight at a month, in the register's form
    QString damWeight30;          // the same in the form of one dam
    QString damNotePrompt;        // the note of the form of one dam ("PRIMEDBA")
    QString registerOfficeTip;    // the register number's organisation, in the register's form
    QString damOfficeTip;         // the same in the form of one dam
    QString registerOwnerTip;     // the register owner's tip in the form of one dam; empty: none
    bool birthsStepLocator = false;   // the births list moves by each typed character, not by what is typed so far
    bool legendsAsTips = false;   // the use's and the remark's legends are their entries' tips, not labels
    bool damAfterBreed = false;       // in the form of one dam its tattoo and identifier follow the breed, not the young's
    bool registerScoreFirst = false;  // in the register's form the score at birth comes before the weight at a month
    bool damWeight30First = false;    // in the form of one dam the weight at a month follows the birth weight
    QString registerPlanSire;     // before the male's identifier when a plan gave the service ("OVAN:")
    QString damPlanSire;          // the same in the form of one dam
    QString planMated;            // between the male and the plan's period (" SPARENA:")
    QString sireNotice;           // the male's identifier changed or was lost
    QString breedReplaced;        // an unknown breed of the young became the dam's
    QString inactiveOwner;        // a new birth of an inactive owner
    QString yearlingBox;          // the check box that makes the young a yearling
    QString yearlingMade;
    QString yearlingFailed;
    QString kinshipCaption;       // the kinship warnings' caption

    // ---- the lists ----
    QString birthsTitle;          // the register's births
    QString damBirthsTitle;       // the births of one dam
    QString damLabel;             // above the dam's births ("MAJKA: ")
    QString servicesTitle;        // a male's services
    QString servicesHeading;      // above them: "%1" the male's tattoo, "%2" his identifier
    QString youngColumn;          // the births list's young's description ("JAGNJE")
    QString damYoungColumn;       // the same in the dam's births ("OPIS")
    QString servicesYoungColumn;  // the same in a male's services ("OPIS JAGNJETA")
    QString serviceDescription;   // the birth's description in a service's form
    bool serviceFormTyped = false;  // the service's form lets the owner (checked, not picked), the
                                    // sire's tattoo and the register year be typed; else they are shown only
    QString servicesDay;          // the picture of the kidding day in a male's services
    bool servicesQuery = false;   // a male's services offer the query by example over their columns
    QString damBirthColumn;       // the birth's description in the dam's births
    bool damInternalMark = false; // the dam's births show the young's international mark
    bool internalMarkBeforeBreed = false; // the births list shows "INT OZNAKA" before "RASA" (else after)
    QString bioTestButton;        // the births' print of the males' test
    QString kinshipButton;        // the births' kinship run
    QString kinshipRunTitle;      // its small window
    QString kinshipRunButtons;    // "go on|stop"; the second ends the run after the row
    QString kinshipRunDay;        // the picture of the day its window shows
    bool kinshipRunBySireId = false;  // the run reads the sire by the row's identifier first
    QString pickerTitle;          // the males' pickers
    bool pickerContains = false;  // every owner's males: the tabs' text filters to the males containing it
    Qt::Alignment pickerOwnerAlignment = {};   // the owner's males: the column "VLASNIK" (0: left)

    // ---- the prints of a male's services ----
    QString servicesPrintTitle;
    bool servicesHeadingsBoxed = false;   // the services' print draws a box round its column titles
    QString bookPrintTitle;
    // The book keeps a form of its own: the breed first in the male's line
    // (breed, tattoo, ID, herd book), 6 mm lines and the columns at the form's places.
    bool bookOwnForm = false;
    QString printSireTattoo;      // "Tetovir broj ovna:"
    QString printSireId;          // "ID ovna:"
    QString printDamColumn;       // "Tetovir\nbroj ovce"
    QString printBornColumn;      // "Ojagnjena\ndana\n(datum)"
    QString printTypeColumn;      // the services' print
    QString bookTypeColumn;       // the book
    QString printSexColumn;
    QString printWeightColumn;
};

} // namespace flock
