#pragma once
// What the small ruminants' register knows of a program's flock: its tables,
// the fields that play each role there, the keys it reads by, the program's
// words and the buttons of its two lists. The register's windows read and
// write the animals only through it; each program fills one (the fields of
// the shared register layout through takeLayoutFields(), flocklayout.h).

#include "common/registry/animalprofile.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace data {
struct TableDef;
}

namespace flock {

class FlockForm;

// The animal table's fields beyond the animal profile's own (-1: none).
struct FlockFields
{
    int tattoo = -1;
    int ownerHistory = -1;        // the owners' names, each with ", ", as the animal changed hands
    int key = -1;                 // the animal's key in the main organisation's registry
    int damKey = -1;
    int sireKey = -1;
    int damTattoo = -1;
    int sireTattoo = -1;
    int breeder = -1;             // an owner's code
    int breed = -1;               // the breed's code (its name)
    int sex = -1;
    int yearling = -1;            // 1: a young animal taken over from the birth register
    int registerYear = -1;
    int herdbookPart = -1;
    int herdbook = -1;
    int damHerdbook = -1;         // the dam's herd-book number among her details
    int sireHerdbook = -1;
    int damHerdbookKept = -1;     // the parents' numbers the prints read
    int sireHerdbookKept = -1;
    int outOfShow = -1;           // left out of commission records
    int outOfExtracts = -1;
    int outOfHerdbookList = -1;
    int specialRequest = -1;      // a special herd-book request
    int extractSupplement = -1;   // goes into an extract's supplement
    int licence = -1;
    int licenceNumber = -1;
    int licenceUntil = -1;
    int pedigree = -1;            // the pedigree number
    int grade = -1;               // the class
    int mass = -1;
    int production = -1;          // the yearly yield (wool or milk)
    int lastBirth = -1;           // day of the last birth as a dam
    int showNumber = -1;
    int showDate = -1;
    int marks = -1;
    int litter = -1;              // litter size at birth
    int birthWeight = -1;
    int weight30 = -1;
    int weaningDay = -1;
    int weaningWeight = -1;
    int pen = -1;
};

// The birth register's fields (-1: none) and keys.
struct BirthFields
{
    int owner = -1, tattoo = -1, identifier = -1, sex = -1, registerYear = -1, registerNumber = -1;
    int birth = -1, weight = -1, damTattoo = -1, sireTattoo = -1, breed = -1, weaningDay = -1;
    int weaningWeight = -1, weight30 = -1, dam = -1, sire = -1, type = -1;
    int byOwnerTattoo = -1;   // owner, tattoo
    int byOwnerDay = -1;      // owner, day, tattoo
};

// The other tables' fields the register joins, shows and writes.
struct RelatedFields
{
    int ownerCode = -1, ownerName = -1, ownerPlace = -1, ownerInactive = -1;
    int ownerKey = -1;                // the owners' key on the code
    int placeCode = -1, placeOffice = -1;
    int officeCode = -1;
    int breedName = -1, breedCentral = -1;   // the breed's code and its number in the central registry
    int productionAnimal = -1, productionOwner = -1, productionKey = -1;
    int productionTattoo = -1;
    int reportTextRow = -1;           // the report texts' row a male's reports print
    int holdingOwner = -1, holdingId = -1, holdingKey = -1;   // the key on owner and holding
    int penCode = -1, penName = -1, penKey = -1;
};

// The registry's animals: its key and the fields its list and view show.
struct RegistryFields
{
    int animal = -1, earTag = -1, idNumber = -1, tattoo = -1, part = -1, herdbook = -1, breedName = -1;
    int breed = -1, birth = -1, sex = -1, registerNumber = -1, sire = -1, dam = -1;
    int registerYear = -1, registerOffice = -1, bookNumber = -1, refusal = -1, idLetter = -1, country = -1;
    int birthType = -1, oldHerdbook = -1;
    int byAnimal = -1, byIdNumber = -1, byTattoo = -1, byHerdbook = -1, bySire = -1, byDam = -1;
    // The ID number's and the tattoo's orders move to the row at or after the
    // text typed, where they otherwise narrow the list to the rows holding it.
    bool textsPositioned = false;
};

// A button of a list: the procedure it starts by name on the highlighted
// animal, for whom it shows, and what it hands over.
struct FlockButton
{
    enum class For { All, Males, Females, MilkBreedFemales };
    QString text;
    QString procedure;
    For shownFor = For::All;
    bool withQuery = false;    // the list's query handed to the procedure
    bool reportText = false;   // the report-text row of the spin box goes with it
    bool inMenu = true;        // repeated in the pop-up menu
    bool needsRows = true;     // disabled while the list is empty
    // The flock's show list: with its supplement box ticked, the question
    // chooses between the two supplements (profile's ShowChoice).
    bool showChoice = false;
    QString tooltip{};
};

// What the flock's show button asks and starts.
struct ShowChoice
{
    QString plain;          // the show list (box clear)
    QString viaBasic;       // the supplement through the basic organisation (the first answer)
    QString viaRegion;      // any other answer
    QString question, caption, buttons;
    QString boxTip;         // the supplement box's tip
    // The dispatcher's own procedure, registered with the flock (empty: the
    // button asks itself); it takes the supplement box handed to it.
    QString procedure{};
};

// The words of the program (none has a default).
struct FlockWords
{
    QString listTitle;                  // "OVCE"
    QString formTitle;                  // "Form Ovce"
    QStringList counters;               // all, yearlings, females, males
    QStringList flockCounters;          // the same in the owner's flock (shown with the yearlings last)
    QString ownerChangeQuestion;        // asked when a changed owner may take the births along
    QString ownerChangeCaption;
    QString missingParents;             // the warning of a parent without an identifier
    QString lastBirthFailure;           // the owner's flock's date refresh failed (followed by its code)
    QString activeOnly;                 // the flock's switch
    QStringList legend;                 // yearling, culled, out of extracts
    QString lastBirthColumn, lastBirthTip, productionColumn, licenceTip, showTip;
    QString productionPicture = QStringLiteral("@n8.2B");   // the owner's flock's yearly yield
    QString registryTitle;              // the registry's animals
    QString registryFormTitle;
    QString photoFolder;                // the flock form's photographs, relative to the working folder
};

struct FlockProfile : common::AnimalProfile
{
    // The other tables (record types' definitions of the program's dictionary).
    const data::TableDef *owners = nullptr;
    const data::TableDef *breeders = nullptr;   // a second buffer on the owners
    const data::TableDef *places = nullptr;
    const data::TableDef *offices = nullptr;
    const data::TableDef *breeds = nullptr;
    const data::TableDef *births = nullptr;
    const data::TableDef *productionRecords = nullptr;
    const data::TableDef *registry = nullptr;
    const data::TableDef *reportTexts = nullptr;
    const data::TableDef *holdings = nullptr;
    const data::TableDef *pens = nullptr;

    // The animal table's keys: by tattoo, by owner and tattoo, by owner and identifier.
    int byTattoo = -1, byOwnerTattoo = -1, byOwnerIdentifier = -1;

    FlockFields fields;
    BirthFields birthFields;
    RelatedFields related;
    RegistryFields registryFields;

    // The codes of a male and of a female, and the marks of a new animal.
    QString male;
    QString female;
    QString newMarks;
    // The central breed number whose females have closed lactations to show (0: none).
    int milkBreed = 0;
    // The flock form's breeder picked with its lookup button takes a young
    // animal over (without its breed, keeping the breeder picked).
    bool breederPickTakesOver = false;
    // The animal's forms show no "&Help" button at all (else it stands disabled,
    // as on every form: the programs ship no help file).
    bool formHidesHelp = false;
    // The owner's flock shows the list's View, Insert, Change and Delete (else
    // its keys, pop-up menu and the frame's toolbar alone reach the form).
    bool flockEditButtonsShown = false;
    // The flock form's typed owner code takes the young animal's breed too
    // (else only its typed tattoo does).
    bool flockOwnerTakesBreed = false;
    // The lists an animal is chosen from for a change draw a young animal's
    // selection bar green as well as its text (else only the text).
    bool choiceSelectsYearlingsGreen = false;
    // A male's owner change answered "Da" moves only the births his old owner
    // keeps of him as sire (else every birth naming him as sire).
    bool sireBirthsOfOldOwnerOnly = false;
    // A male's tattoo change leaves his owner's animals' sire-line tattoos
    // as they are (else they take his new tattoo).
    bool tattooChangeKeepsSireLines = false;
    // The tattoo change rewrites the owner's birth and production rows of the
    // old tattoo that name no identifier as well as those naming the animal's
    // (else only the latter); a row naming another animal's stays hers.
    bool tattooChangeTakesRowsWithoutId = false;
    // The whole flock's owner change leaves an empty parent identifier empty
    // (else it is filled from the first owner's animal of the tattoo named).
    bool flockMoveKeepsParents = false;
    // The register's form too writes the animal's identifier into its empty
    // birth row, in the transaction that writes the animal.
    bool registerFormWritesBirthIdentifier = false;
    // The owner's flock shows its colours' legend under the list (else at the
    // right of the top row, above the list).
    bool flockLegendUnderList = false;
    // The birth types whose litter is 1, 2, 3 and 4.
    QStringList litterTypes;
    // A detail of a parent among the animal's ancestors (the suffix) and the
    // parent's own field it is taken from; those listed in `femaleDetails`
    // exist for female positions only.
    struct Detail
    {
        QString suffix;
        int own = -1;
    };
    QList<Detail> details;
    QStringList blockSuffixes;   // the details an ancestor's block carries from the parent's

    FlockWords words;
    QList<FlockButton> registerButtons, flockButtons;
    ShowChoice showChoice;
    QStringList registerMenu, flockMenu;   // the pop-up menus' order, by procedure

    // The procedures' names.
    QString registerList, registerForm, flockList, flockForm;
    QString productionList, productionForm, registryList, registryView, queryFamily;
    QString holdingsList, pensList;                        // the pickers of the form's holding and pen
    QString ownersList, breedersList;                      // the pickers of the form's owner and breeder
    QString pedigreeByKey, pedigreeByEarTag;               // the ancestors filled from the registry

    // The form's fields, tab by tab, in the program's words (FlockForm's
    // declaration helpers add the fields with behaviour).
    std::function<void(FlockForm &form)> declareForm;
    std::function<void(FlockForm &form)> declareFlockForm;
};

} // namespace flock
