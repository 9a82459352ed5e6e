#pragma once
// What the extract engines know of a program's tables: each table by its
// dictionary label and the column that plays each role there. A program fills
// one from its dictionary (Krave's krave/herdbook/extractprofile.cpp, Goveda's
// goveda/extracts/extractprofile.cpp); nothing has a default. A statement
// refuses a role it needs and finds empty (`missingRole`); an optional role
// left empty reads as blank, or drops the condition it would take part in.
// Names go into SQL text only from here, never from user input.

#include "platform/data/error.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace data { struct TableDef; }

namespace common::extracts {

struct ExtractProfile
{
    // The animal table. Required: table, identifier, owner; the rest optional.
    struct Animals
    {
        QString table = {};
        QString identifier = {};        // the animal's identifier
        QString idPicture = QStringLiteral("@s13");   // the identifier on the orders' animal lists
        QString yearPicture = QStringLiteral("@n04");  // the register year ("GOD.") on them
        QString name = {};
        QString tattoo = {};
        QString breed = {};
        QString birth = {};             // day of birth
        QString serial = {};            // the register serial number
        QString showNumber = {};        // ordinal at the last show
        QString showDay = {};           // day of the last show
        QString herdBook = {};          // herd-book number
        QString registerNumber = {};    // number of the register for animals outside the herd-book ("-": none)
        QString part = {};              // part of the herd-book
        QString calfRegister = {};      // the birth register as one text; else book, year and number below
        QString book = {};              // birth-register book
        QString registerYear = {};      // birth-register year
        QString bookNumber = {};        // number in the birth register
        QString sire = {};              // what the sire table's `herdBook` holds
        QString damTattoo = {};
        QString damHerdBook = {};       // the dam's number as recorded on the animal
        QString damPart = {};
        QString dam = {};               // the dam's identifier
        QString formerDam = {};         // a second dam reference, sent in place of `dam` when set
        QString owner = {};             // the owner's code
        QString shortIdentifier = {};   // sorts the lines of an owner
        QString holding = {};           // holding identifier
        QString sex = {};
        QString young = {};             // 1 while not yet a breeding animal (never on an extract)
        QString status = {};            // `culledStatus` when culled
        QString leftOut = {};           // 1: left off the extracts
        QString supplement = {};        // 1: marked for the supplement
        QString specialRequest = {};    // 1: marked for the special herd-book request
        QString herdKind = {};          // the kind of herd an order or a selection may name
        QString lastCalving = {};       // day of the last calving as the animal records it
        QString pedigree = {};          // the pedigree's number or file
        QString cullingDay = {};        // written when the animals of a pedigree order are culled
        QString cullingReason = {};
        QString cullingWay = {};
    } animals;

    // The sires the animals' `sire` column names (a bull list, or the animal table again).
    struct Sires
    {
        QString table = {};
        QString herdBook = {};          // the column the animals' `sire` matches
        QString centralHerdBook = {};   // sent in place of `herdBook` when set
        QString name = {};
        QString centralKey = {};
        QString identifier = {};
    } sires;

    // A dated event of an animal: calvings (births, lambings), inseminations,
    // natural matings. `parity` only for the calvings, `finding` for the inseminations.
    struct Events
    {
        QString table = {};
        QString animal = {};            // the animal's identifier
        QString day = {};
        QString parity = {};
        QString sire = {};              // a calving's: the offspring's sire; an insemination's: the sire used
        QString finding = {};           // an insemination's finding ("-..." or "NEG...": it did not take)
        // A calving's offspring: its identifier, sex and status (`deadOffspring`: born dead), the
        // calving's mark (one of `uncountedMarks`: it does not count), and the row's number that
        // orders the calvings of one day.
        QString offspring = {};
        QString offspringSex = {};
        QString offspringStatus = {};
        QString mark = {};
        QString row = {};
    };
    Events calvings;
    Events inseminations;
    Events matings;

    // The closed lactations, where a dam outside the register is found by her
    // first one (it names her sire and her dam).
    struct Lactations
    {
        QString table = {};
        QString animal = {};
        QString number = {};       // orders an animal's lactations, the first first
        QString sire = {};
        QString dam = {};
    } lactations;

    struct Owners
    {
        QString table = {};
        QString code = {};
        QString name = {};
        QString place = {};
        QString address = {};
        QString holdingNumber = {};     // sent as the owner's identifier
        QString inactive = {};          // 1: an inactive owner
        QString keepsKind = {};         // 1: keeps the program's kind of animal (an order's owners; empty: every owner)
    } owners;

    struct Places
    {
        QString table = {};
        QString code = {};
        QString name = {};
        QString office = {};
    } places;

    struct Offices
    {
        QString table = {};
        QString code = {};
        QString number = {};            // sent as the regional organisation's identifier
        QString name = {};              // the regional organisation's name on the summaries
    } offices;

    // The owners' holdings (optional: without, the holding's address and place stay blank).
    struct Holdings
    {
        QString table = {};
        QString owner = {};
        QString holding = {};
        QString address = {};
        QString place = {};
    } holdings;

    // The engine's own tables: the central e-extract table (its columns
    // `central`), the work table of a period's first-calvers (REC_ID, R_STR,
    // R_LONG, R_SHORT), the orders' head (BROJ, POSLEDNJI_KOD, BROJ_GRLA,
    // BROJ_VLASNIKA), their owner lines (BROJ, SH_VLASNIKA, NAPOMENA,
    // BROJ_GRLA) and the certified copy of the central rows (the same columns).
    QString sent = {};
    QString firstCalvers = {};
    QString orderHead = {};
    QString orderLines = {};
    // An owner line's own counts (besides BROJ_GRLA), 0 on a new line that
    // starts its own code empty (OwnerLineRule::ownCodes).
    QStringList orderLineCounts = {};
    QString certified = {};
    // The pedigree orders' head (BROJ, BROJGRLA) and items (BROJ, RB, ID, SH_ODG,
    // DATUM_PROD and the item's own columns, `pedigreeItem`).
    QString pedigreeHead = {};
    QString pedigreeItems = {};

    // The central e-extract table's columns, the program's layout of it: the
    // organisation's and the send's, then a line's (ExtractLine, extractrows.h).
    // A send writes, and a read of the sent rows reads, only the columns that
    // are named here and that the program's table has; a read takes one it
    // lacks as blank. Required: organisation, mark.
    struct Central
    {
        QString organisation = {};      // the sending organisation's identifier
        QString office = {};            // the regional organisation's identifier
        QString holdingNumber = {};     // the owner's identifier
        QString year = {};
        QString supplement = {};
        QString number = {};            // the line's serial number
        QString name = {};
        QString tattoo = {};
        QString herdBook = {};
        QString part = {};
        QString identifier = {};
        QString birth = {};
        QString calfRegister = {};
        QString showNumber = {};
        QString sireName = {};
        QString sireHerdBook = {};
        QString damTattoo = {};
        QString damHerdBook = {};
        QString damPart = {};
        QString dam = {};
        QString sex = {};
        QString lastCalving = {};
        QString lastInsemination = {};
        QString breed = {};
        QString owner = {};             // the owner's name
        QString place = {};             // the owner's place
        QString organisationName = {};
        QString sentDay = {};
        QString mark = {};              // the send's mark
        QString shortIdentifier = {};
        QString sireKey = {};
        QString holding = {};
        QString holdingAddress = {};
        QString holdingPlace = {};
        QString address = {};           // the owner's address
        QString parity = {};
    } central;

    // A pedigree item's own columns (PedigreeItem, pedigreeorders.h), the
    // program's layout of its items' table. Required by an item's insert: all.
    struct PedigreeItemColumns
    {
        QString tattoo = {};
        QString herdBook = {};
        QString category = {};
        QString born = {};
        QString calfRegister = {};
        QString office = {};            // the regional organisation's code (written 0)
        QString breed = {};
        QString showNumber = {};
        QString showYear = {};
        QString officeName = {};
        QString organisationName = {};
        QString sire = {};
        QString damHerdBook = {};
        QString damId = {};
        QString inseminated = {};
        QString inseminationBull = {};
        QString breederName = {};
        QString breederAddress = {};
        QString breederPlace = {};
        QString newOwner = {};          // the new owner's code (written blank)
        QString newName = {};
        QString newAddress = {};
        QString newPlace = {};
        QString pedigree = {};
        QString part = {};
        QString damPart = {};
    } pedigreeItem;

    // The work table of the 300 extract (extract300.h), named by the caller: the column of each
    // role; a role left empty is a column the program's table lacks. Required: table, number,
    // identifier.
    struct Work300
    {
        QString table = {};
        QString number = {};            // the line's number
        QString identifier = {};
        QString name = {};
        QString tattoo = {};
        QString herdBook = {};          // the number with its prefix
        QString part = {};
        QString birth = {};
        QString calfRegister = {};      // the birth register as one text
        QString showNumber = {};
        QString sire = {};              // the animal's sire column
        QString sireName = {};
        QString sireId = {};
        QString damTattoo = {};
        QString dam = {};
        QString damHerdBook = {};
        QString damPart = {};
        QString sex = {};
        QString lastCalving = {};       // a male's: his last natural mating
        QString lastInsemination = {};
        QString offspring = {};         // the last calving's offspring
        QString breed = {};
        QString owner = {};             // the owner's code
        QString holdingNumber = {};     // the owner's
        QString ownerName = {};
        QString address = {};
        QString place = {};
        QString holding = {};
        QString holdingAddress = {};
        QString holdingPlace = {};
    } work300;

    // Values the animals' columns hold.
    QString culledStatus = {};          // `status` of a culled animal
    QString liveStatus = {};            // `status` of a live one (an order's young still marked so are shown)
    QString male = {};                  // `sex` of a male
    QString deadOffspring = {};         // a calving's `offspringStatus` of an offspring born dead
    QStringList uncountedMarks = {};    // a calving's `mark`s (in capitals) that keep it from counting
    QString noOwner = {};               // an owner code whose animals the "Sa RB brojem" extracts leave out (empty: none)
    // A pedigree item's category: a breeding animal, a young one, a young one under the calf's age.
    QString adultCategory = {};
    QString youngCategory = {};
    QString calfCategory = {};
};

// A program's fill by its records, so that the compiler checks each name: the table's label
// and the column of one of its fields (`labelOf(GRLA::def())`, `columnOf(GRLA::def(), GRLA::Field::IDG)`).
QString labelOf(const data::TableDef &table);
QString columnOf(const data::TableDef &table, int field);
// The other way: the index of the field of `table` whose column is `column` (case ignored); -1 for none.
int fieldIndexOf(const data::TableDef &table, const QString &column);
// The first unique key of `table` that begins with `field` (a list's order by it); else the
// first key that does; -1.
int keyBeginningWith(const data::TableDef &table, int field);
// The field of `table` whose column is `column` in the filter language ("PREFIX:FIELD").
QString filterNameOf(const data::TableDef &table, const QString &column);

// A refusal naming the role (and the table) a statement needs and the profile leaves empty.
data::Error missingRole(const QString &role);

// The roles of `roles` (name, value pairs) left empty, refused by name; else no error.
data::Result requireRoles(std::initializer_list<std::pair<const char *, const QString *>> roles);

} // namespace common::extracts
