#pragma once
// What the mating-plan engine knows of a program: its flock (the animals, the
// owners and places, the births, through the flock profile), the two plan
// tables with the fields of each role, the work table the lists fill, the
// ancestors the kinship check compares, the age limits of the candidates,
// the procedures' names and the program's words. Nothing here has a
// program's value as its default; a program fills one (Ovce in
// ovce/mating-plans/matingplans.cpp).

#include <QtCore/QList>
#include <QtCore/QString>

namespace data {
struct TableDef;
}

namespace flock {
struct FlockProfile;
}

namespace flock::matingplans {

// A male's period of one plan year's quarter (field indices of the table).
struct PeriodFields
{
    int male = -1, year = -1, quarter = -1, from = -1, to = -1, owner = -1, description = -1, place = -1;
    int key = -1;   // unique on male, year, quarter, from-day
};

// A female put to the male of a period.
struct PlannedFields
{
    int male = -1, year = -1, quarter = -1, from = -1, female = -1, owner = -1, tattoo = -1, note = -1;
    int key = -1;          // unique on male, year, quarter, from-day, female
    int byFemale = -1;     // unique on female, from-day
    int byQuarter = -1;    // year, quarter, male, owner (duplicates)
};

// The work table of the lists (one row per animal).
struct WorkFields
{
    int mark = -1, id = -1, tattoo = -1, category = -1, herdbook = -1, registerNumber = -1;
    int show = -1, male = -1, day = -1, lastBirth = -1;
    int key = -1;   // unique on the identifier
};

// The ancestors' tattoos of an animal, in the kinship check's order: sire,
// dam, the four grandparents (OO, OM, MO, MM), the eight great-grandparents
// (OOO, OOM, OMO, OMM, MOO, MOM, MMO, MMM).
struct AncestorFields
{
    QList<int> fields;
};

// The per-female view's row: the female, her owner and her tattoo.
struct FemaleRowFields
{
    const data::TableDef *table = nullptr;
    int female = -1, owner = -1, tattoo = -1;
};

// The procedures the engine registers, and the ones it calls by name.
struct PlanProcedures
{
    QString malePlan;        // the male's periods
    QString periodForm;      // a period's form
    QString selection;       // the females offered to a new period
    QString selectionForm;   // a female added to them by hand
    QString femalePicker;    // a living female of an owner
    QString planned;         // the females of one period
    QString plannedForm;     // one female of a period
    QString periodPrint;     // the females of one period, printed
    QString ownerPrint;      // an owner's periods of a year and quarter
    QString allPrint;        // every owner's periods of a year and quarter
    QString femalePrint;     // every period of one female
    QString unplanned;       // the owner's females without a period
    QString unplannedPrint;
    QString creation;        // the periods made from the births
    QString yearQuarter;     // the year, quarter and copies dialog
    QString ownerPicker;     // called: the owners' picker of the period's owner
    QString copies;          // called: the copies dialog
};

// The program's words. The ones named after a male or a female differ by
// species; the rest are the system's own texts, filled by the program too.
struct PlanWords
{
    QString malePlanTitle;          // "SPARIVANJE - OVAN"
    QString plannedTitle;           // the list of one period's females
    QString maleLabel;              // above that list ("OVAN ID:")
    QString femaleColumn;           // its first column ("ID OVCE")
    QString noRegistryKey;          // a male without a key in the main registry
    QString noLicence;              // a male without a valid licence
    QString printMaleId;            // "ID OVNA:"
    QString printMaleTattoo;        // "TETOVIR OVNA:"
    QString femalePrintTitle;       // "ISPIS SPARENIH OVACA"
    QString femalePrintId;          // "ID OVCE :"
    QString femalePrintMale;        // "ID OVNA"
    QString creationTitle;          // the creation's window
    QString creationQuestion;       // asked before it runs (and its menu item's text)
    QString creationDone;           // told when it ran
    QString periodOwnerColumn;      // the male's periods: the females' owner ("VLASNIK OVACA")
    QString lastMaleColumn;         // the selection list: the male of her latest pairing ("OVAN")
    QString lastBirthColumn;        // the selection list: her latest birth ("DATUM JAG.")
    QString selectionNote;          // the selection list: a note beside the male (none when empty)
    QString selectionMarkHeader;    // the selection list: the mark column's header (none when empty)
    QString plannedFemalePrompt;    // the period's female in her form ("ID OVCE:")
    QString lastBirthPrintColumn;   // the prints: her latest birth ("DATUM POSL. JAGNJENJA")
    QString printPage;              // the prints' word before the page number in the footer (none when empty)
};

// A pairing summary's session table: the fields it groups by and its count
// (-1: not of this summary), the keys of its tabs and its SQL name.
struct SummaryTable
{
    const data::TableDef *table = nullptr;
    QString sqlName;                // "#...": the connection's own temporary table
    int office = -1, male = -1, female = -1, owner = -1, tattoo = -1;
    int year = -1, quarter = -1, from = -1, count = -1;
    int key = -1, secondKey = -1;   // the first and second tab's orders
};

// The summaries' procedures, the ones they call, and the ones they call that
// have no body (empty: none).
struct SummaryProcedures
{
    QString byOffice, byMale, byFemale, byQuarter;   // the four summaries
    QString officeItems, maleItems, femaleItems, quarterItems, allItems;   // the item lists behind them
    QString choice;              // the year, quarter, office and owner choice of the summary by office
    QString summary;       // the summary by office, printed
    QString officeLists;         // the pairing lists of the year, quarter and office chosen
    QString maleList;            // one male with one owner, every year
    QString dayList;             // one year, quarter and from-day
    QString quarterList;         // one whole quarter
    QString itemsPrint;          // called by the item lists; no body
    QString quarterRecap;        // called by the summary by quarter; no body
    QString officePicker;        // called: the regional offices' list
    QString choiceOwnerPicker;   // called: the owners' picker of the choice
    QString savedQueries;        // the item lists' saved queries, one family
};

// The summaries' words named after a male or a female.
struct SummaryWords
{
    QString maleTitle;            // the summaries per male ("SPARIVANJA PO OVNOVIMA")
    QString femaleTitle;          // the summary per female
    QString maleId;               // "ID OVNA"
    QString femaleTattoo;         // "TETOVIR OVCE"
    QString queryMaleId;          // the office summary's query's male (empty: maleId)
    QString maleOffice;           // the query's office of the females' owner ("ROO OVNA")
    QString femaleOffice;         // the query's office of the summary row ("ROO OVACA")
    QString officeSummaryTitle;   // "SPECIFIKACIJA SPARENIH GRLA PO OVNOVIMA"
    QString byMaleOrder;          // "PO IDu OVNA"
    QString maleTattoo;           // "TETOVIR OVNA"
    QString maleTab, femaleTab;   // the item lists' second and third tabs
    // The quarter's and every pairing's item lists: their tabs and the male's
    // and female's columns when they differ from the other lists' (empty tab: the same);
    // with `otherColumnsInAll` off the list of every pairing keeps the other lists' columns.
    QString otherMaleTab, otherFemaleTab, otherMaleId, otherFemaleColumn;
    bool otherColumnsInAll = true;
    QString quarterTitle;         // the quarter's item list (empty: PlanWords::plannedTitle)
    QString listMaleId;           // a quarter's mating lists' male beside the office (empty: PlanWords::printMaleId)
    QString dayListMaleId;        // a from-day's mating lists' male, first on the does' owner's line (empty: as listMaleId)
    QString listMaleTattoo;       // a quarter's mating lists' male's tattoo (empty: PlanWords::printMaleTattoo)
};

// The list of the females without a birth in a period: its work table's
// fields, keys and SQL name, its procedures and words.
struct BarrenFemales
{
    const data::TableDef *table = nullptr;
    QString sqlName;
    int status = -1, place = -1, lastBirth = -1, owner = -1, tattoo = -1, herdbook = -1, id = -1, birth = -1;
    int book = -1, registerYear = -1, registerNumber = -1, grade = -1, breed = -1, show = -1;
    int ownerName = -1, placeName = -1, pedigree = -1;
    int byTattoo = -1, byOwner = -1;
    QString list, print;       // the procedures
    QString periodDialog;      // called first: the working period
    QString title;             // "SPISAK OVACA KOJE SE NISU JAGNJILE"
    QString lastBirthColumn;   // the list's "DATUM POSL. JAG."
    QString printLastBirth;    // the print's "Datum posl. jag."
    QString printTitle;        // the print's title when it differs from the list's (empty: the same)
    bool oneTransaction = false;   // the three statements in one transaction, the first failure undoing them
    bool periodAbove = false;      // the period and the count above the list (else under it)
    QString queryLastBirth;    // the query's latest birth when it differs from the list's column (empty: the same)
};

// A column of the productivity print after its running number: the heading
// (lines split at "\n"), the work table's field, its picture, where it stands.
struct ProductivityColumn
{
    QString title;
    int field = -1;
    QString picture;
    double x = 0, width = 0;
};

// The productivity control of an owner's females of a breed over a period:
// its work table (one row per female), the animals' and births' fields it
// reads beyond the flock's, the production rows, its procedure and words.
struct ProductivityControl
{
    const data::TableDef *table = nullptr;
    QString sqlName;
    int tattoo = -1, herdbook = -1, id = -1, birth = -1, sireTattoo = -1, damTattoo = -1, mass = -1, yield = -1;
    int births = -1, bornCount = -1, weanedCount = -1, bornMass = -1, weanedMass = -1, lastBirth = -1;
    int byTattoo = -1;
    QList<int> massFallbacks;      // the animals' weights taken, in order, when the mass is 0
    int birthNote = -1;            // the births' note; one beginning with `leftOutNote` counts nowhere
    QString leftOutNote;
    QList<double> litterShares;    // what a birth row adds to the births, per litter type (the flock's order)
    int productionYear = -1, productionDay = -1, productionAmount = -1;   // the production rows' fields
    // The yield summed over the program's own yearly rows of the female
    // (identifier, year, amount) in the year the period ends; without them the
    // female's own yield, else the year's last production row.
    const data::TableDef *yieldRows = nullptr;
    int yieldRowAnimal = -1, yieldRowYear = -1, yieldRowAmount = -1;
    // The print's columns; the totals stand under the births', yield's,
    // mass's, counts' and masses' columns.
    QList<ProductivityColumn> columns;
    int ownerAddress = -1;         // the owners' address, in the heading
    QString procedure;             // "KontrolaProduktOvce"
    QString periodDialog;          // called first: the period and breed
    QString title;                 // "KONTROLA PRODUKTIVNOSTI OVACA"
    bool signatureLines = false;   // a line to sign on over each organisation's "M.P."
    // A female whose ID an earlier one of the run has (a register that does not
    // hold its ID unique) reuses that one's row, her births' figures written
    // over it; else each female adds a row and the table's key refuses the second.
    bool oneRowPerId = false;
};

// The progeny test of males: the births they sired, grouped by owner and by
// the sire's tattoo, for the current male or for a list's query.
struct ProgenyTest
{
    int youngDescription = -1, birthDescription = -1, note = -1;   // the births' descriptions and note
    int byMale = -1;            // the births' key on the sire, day, row
    int byOwnerSire = -1;       // on the owner, the sire's tattoo, day, row
    QString maleProcedure;      // the current male's births ("BioTest1")
    QString queryProcedure;     // the births a list's query keeps ("BioTest")
    QString title;              // "BIOLOŠKI TEST OVNOVA"
    QString maleLabel;          // "OVAN tet. br.:"
    QString dayColumn;          // "DATUM\nJAGNJENJA"
    QString weightColumn;       // "TEŽINA"
    QString youngColumn;        // "OPIS\nJAGNJETA"
    QString birthColumn;        // "OPIS\nJAGNJENJA"
    QString registerPicture = QStringLiteral("@n-8");   // the register number ("@n6b": blank when 0)
    bool signatureLines = false;   // each service signs over a line of its own
    // The page header reads "VLASNIK:", the owner's code and his name; else
    // the code stands before "VLASNIK:" and the name.
    bool ownerCodeAfterLabel = false;
};

struct MatingPlanProfile
{
    const flock::FlockProfile *flock = nullptr;
    const data::TableDef *periods = nullptr;         // a male's periods
    const data::TableDef *planned = nullptr;         // the females of a period
    const data::TableDef *work = nullptr;            // the lists' work table (its name set per list)
    PeriodFields period;
    PlannedFields plan;
    WorkFields workFields;
    AncestorFields ancestors;
    FemaleRowFields femaleRow;                       // the per-female view's current row
    // The places' name.
    int placeName = -1;
    // The births' service day and the owner code the register row was kept under.
    int birthService = -1, birthRegisterOwner = -1;
    // The candidates of the selection list are older than `age` days on the
    // from-day, or than `youngBreedAge` for a breed whose name begins with
    // `youngBreedPrefix` (upper case); taking all uses `age` for every breed.
    int age = 0;
    int youngBreedAge = 0;
    QString youngBreedPrefix;
    // A period's other females count as overlapping only from this many days
    // before the new from-day.
    int overlapLookBack = 0;
    // Quarter 5 (periods taken over with the animals) is left out of the
    // counts, lists and prints of the plans.
    bool leaveOutQuarterFive = false;
    // "ODREDI PERIOD" asks its copies in a spin box of one digit (else in an
    // entry of one digit).
    bool copiesSpinBox = false;
    // The age of a period's female without a birth day is left blank (else
    // counted from day 0).
    bool ageBlankWithoutBirth = false;
    // A young female of a period is drawn red in her age's cell only (else
    // in every column of her row).
    bool youngAgeCellOnly = false;
    // A period's female's form shows "PROVERA SRODSTVA..." while her kinship
    // is checked and a "SRODSTVO" mark once a kinship is found (else neither).
    bool plannedKinshipMark = true;
    // The owner's and every owner's prints number each male and owner's pages
    // from 1 (else the pages run on through the print).
    bool sectionPagesFromOne = false;
    // The unplanned females' list keeps, as the text is typed, only the
    // females whose identifier holds it anywhere (else the typed text moves
    // the list to the first identifier at or after it).
    bool unplannedFilterById = false;
    // A period's females: the text typed keeps only the females whose
    // identifier holds it anywhere (else it moves the list to the first
    // identifier at or after it), and the male's birth day is left out
    // beside his identifier above the list.
    bool plannedFilterById = false;
    bool plannedLeavesOutMaleBirth = false;
    // A male's periods show their days on a two-digit year (else four digits).
    bool periodDaysTwoDigitYear = false;
    // The female picker's birth day and parents' tattoos.
    QString pickerBirthPicture = QStringLiteral("@d6");
    QString pickerParentPicture = QStringLiteral("@s12");
    // A period's printed females come in the order chosen from a list of
    // orders (else in the order of their identifiers, with no choice asked).
    bool periodPrintOrderChoice = true;
    // The summaries by office, male and female keep, as the text is typed,
    // the rows whose identifier (the females' tattoo on their second tab)
    // holds it anywhere (else the typed text moves the list to the first row
    // at or after it).
    bool summaryIdFilters = false;
    // The list of every pairing keeps, as the text is typed on its first
    // tab, the rows whose year holds it anywhere (else the typed text moves
    // the list to the first year at or after it).
    bool allItemsYearFilters = false;
    // Typing moves neither the summary by office on its tab by office nor the
    // pairings behind an office's or a quarter's row on their tab by year
    // (else the typed text moves the list to the first row at or after it).
    bool officeAndQuarterTabsWithoutLocator = false;
    // The summary by office shows the office's code centred (else right-aligned, as numbers stand).
    bool officeCodeCentred = false;
    // The creation's transaction waits at most this long for another's lock.
    int creationLockWaitMs = 0;
    // The lists' work table names.
    QString selectionTable, unplannedTable, creationTable;
    PlanProcedures names;
    PlanWords words;

    // The pairing summaries (no summary table: none are registered): per
    // office, male and owner; per male and owner; per female; per quarter
    // and from-day. The office of a pairing is the one of its owner's place.
    SummaryTable byOffice, byMale, byFemale, byQuarter;
    bool summaryChoiceOnOk = false;                // the choice's values kept on OK only (else as each is accepted)
    bool dayListTakesQuery = false;                // the per-quarter item list hands its query to the from-day's mating list
    const data::TableDef *placesAgain = nullptr;   // a second buffer on the places
    int officeName = -1;                           // the offices' name
    QString organisationIdSetting;                 // the organisation's registration number
    QString itemsLeftOutOwner;                     // the per-quarter items leave out this owner code
    SummaryProcedures summaryNames;
    SummaryWords summaryWords;

    // The females without a birth in a period (no table: not registered).
    BarrenFemales barren;
    // The productivity control (no table: not registered).
    ProductivityControl productivity;
    // The progeny test (no procedure names: not registered).
    ProgenyTest progeny;
};

} // namespace flock::matingplans
