#pragma once
// The words and switches a flock program's show windows and prints take from
// it (flockregistrywindows.h, flockrecordwindows.h): the animals' names in the
// titles, the category words, the yield's heading (wool or milk) and what
// only one program has. Nothing has a default: each program fills them all.

#include "platform/ui/messagebox.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace flock::shows {

struct FlockShowWords
{
    // The central registry's show lists and prints.
    QString rowsYield;             // the rows' yield column ("VUNA", "MLEKO")
    bool rowsWoolFill = false;     // the office's rows offer the made-up wool (Ctrl+V)
    bool officeRowsLocatePeriod = false;   // the office's rows by identifier narrowed by the period mark typed
    bool ownerRowsIdContains = false;      // a holding's rows by identifier narrowed to those holding the text typed
    bool officePrintEveryYear = false;   // the offices' print lists every year of the summary
    QString ownerTakeQuestion;     // the question of one owner's take
    ui::MessageIcon takeIcon = ui::MessageIcon::Exclamation;   // the take's question's icon
    // The pictures of the central show rows' number, holding, identifier,
    // tattoo, and weight and yield columns.
    struct RowPictures
    {
        QString number = QStringLiteral("@n6"), holding = QStringLiteral("@s15"), identifier = QStringLiteral("@s20"),
                tattoo = QStringLiteral("@s15"), amount = QStringLiteral("@n7.2b");
    };
    RowPictures rowsPictures{};
    // The show prints' pictures: the offices' code and period mark, the
    // summaries' counts and sums, the rows' number, show day, weight and
    // yield, and each holding's count of rows.
    struct PrintPictures
    {
        QString officeCode = QStringLiteral("@n02b"), period = QStringLiteral("@s8"), count = QStringLiteral("@n7"),
                rowNumber = QStringLiteral("@n6b"), showDay = QStringLiteral("@d5b"), amount = QStringLiteral("@n7.2b"),
                holdingCount = QStringLiteral("@n6");
    };
    PrintPictures printPictures{};
    bool listsHeaderSorting = false;   // the four show lists sort by a clicked heading and keep the chosen tab
    QString officeCodePicture = QStringLiteral("@n02b");   // the offices' list's "SIFRA"

    // The commission records.
    QString headsTitle;            // "KOMISIJSKI ZAPISNICI - ..."
    bool headsEditingInMenu = true;   // the heads' pop-up menu offers Insert, Change, View and Delete
    QString itemsTitle;            // "KOMISIJSKI ZAPISNIK - ..."
    QString itemsQueryName;        // the saved queries of the item list
    QString itemsYield;            // the item list's yield column
    bool itemsEditButtons = false; // the item list shows its Insert, Change and Delete buttons
    bool itemsHelpHidden = false;  // the item list shows no Help
    QString formYield;             // the item form's yield prompt
    bool formHelpHidden = false;   // the item form shows no Help
    bool headShearingDay = false;  // the head form shows the shearing day
    // The items: the form's tattoo before the identifier or after it; the
    // pictures of the weight and yield in the list and the form and in the
    // list's query, and of the dates (filled, blank when 0).
    bool formTattooFirst = false;
    QString formNoClass;           // what the form's class "---" stores (empty: no class)
    QString itemAmountPicture = QStringLiteral("@n7.2b"), itemQueryAmountPicture = QStringLiteral("@n7.2");
    QString itemDatePicture = QStringLiteral("@d6."), itemBlankDatePicture = QStringLiteral("@d6.b");
    // The categories 1 to 4 (the grown female, the young, the grown male, the
    // young stock) as the list and the form name them; category 2 older than
    // a year is "DVISKA".
    QString grownFemale, grownMale;
    // The heads' count columns and the totals' captions: the grown females
    // and the grown males (the young and the young stock are the same words).
    QString grownFemales, grownMales;
    QString weightsTool, weightsQuestion;   // the tool that takes weight and yield from the register
    // The question of "UPIS HIDOVA": its buttons (all items, those without a
    // holding, a typed holding, give up), its default and icon.
    QString holdingsButtons;
    int holdingsDefault = 0;
    ui::MessageIcon holdingsIcon = ui::MessageIcon::Question;
    bool holdingsRed = false;      // "UPIS HIDOVA" in red letters
    // The heads' check box of the autochthonous record: its text and tip.
    QString autochthonousBox = QStringLiteral("ZAPISNIK ZA AUTOHTONE RASE"), autochthonousTip;

    // The record's print (Cyrillic).
    QString printSpecies;          // "селекцијске смотре <species> ... расе"
    QString printYield;            // the yield's heading "... (кг)"
    QString printGrownFemales, printGrownMales;   // the footer's counts "...:"
    // Before the owner's address on the autochthonous record.
    QString printAutochthonousAddress = QStringLiteral(", адреса");
    // The autochthonous record prints the old identifier as stored and the
    // current one as new whenever an old one is stored, even when the two
    // are the same; otherwise only a changed identifier is shown.
    bool printAutochthonousIdAsStored = false;
    // The year's heads' print.
    QString yearsTitle;            // "SPECIFIKACIJA PREDATE DOKUMENTACIJE SMOTRE ..."
    QString yearsGrownFemales, yearsGrownMales;
    QString yearsPageLabel;        // the word before the page number, or none
    bool yearsFramed = false;      // the headings and every line framed

    // The owner's sheet from the register (`ZapisnikV`, Cyrillic).
    QString sheetTitle;            // "СПИСАК УМАТИЧЕНИХ ГРЛА - ..."
    QString sheetSpecies;          // "о извршеном прегледу, оцењивању и класирању <species> ..."
    QString sheetDepartment;       // the main organisation's second line
    QString sheetYieldTitle, sheetYieldField, sheetYieldPicture;   // the yield column
    QString sheetTattooTitle = QStringLiteral("Тетовир\nброј"), sheetWeightTitle = QStringLiteral("Маса\nгрла\n(кг)");
    bool sheetShowNumber = false;     // "Р.бр." is the animal's show number, not the line's
    bool sheetIdUnderTattoo = false;  // "АЦС:" and the identifier under the tattoo, the remarks left blank
    QHash<QString, QString> sheetClassAliases;   // a class's other name (upper case) and its code
    QString sheetAveragePicture;   // the young's average weight and the young per animal
};

} // namespace flock::shows
