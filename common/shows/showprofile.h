#pragma once
// What a program's shows differ in: the tables (by dictionary label) and the
// column of each role in them, the columns a take-over copies from the animal
// to its line, the breed groups a commission record is numbered in, which
// breeds keep two scores in the register, the status of a culled animal and
// the linear-evaluation mark. Each program fills one from its dictionary; the
// engine names tables and columns only through it, and refuses a run whose
// roles it needs are empty (`missingRoles`). Nothing here holds a program's
// names or values.

#include "common/roles/rolemap.h"

#include "platform/ui/messagebox.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <utility>

namespace common::shows {

// The SQL column of a typed field, for the programs' fills.
using common::column;

// The lines of one numbered group: a breed in `breeds`, or one that begins
// with one of `prefixes`.
struct BreedGroup
{
    QString name;              // the work row's mark and the question's
    QStringList breeds;
    QStringList prefixes = {};
    // The register keeps this group's two scores apart (the frame score in
    // `firstScore`, the udder in `secondScore`, the four general scores zero).
    bool twoScores = false;
};

// The four scores of a line and of an animal (columns; empty where the
// program keeps none).
struct ScoreColumns
{
    QString frame, form, muscling, udder;
};

// The commission record lines.
struct LineColumns
{
    QString table;           // label
    QString year;            // the show's working year
    QString mark;            // 0 the main show, 1 and up supplements
    QString number;          // the line's number in its group
    QString owner;
    QString office;          // the regional organisation (from the owner's place)
    QString place;           // the owner's place
    QString placeName;       // the place's name (empty: not kept)
    QString showDay;         // the visit
    QString identifier;      // the animal's identifier
    QString birthDay;        // ranks the lines of an owner
    QString breed;
    QString evaluatedBreed;  // the breed as evaluated (empty: not kept)
    QString name;            // the linear-evaluation mark (empty: not kept)
    QString kind;            // the herd kind (numbering per breed and kind)
    QString holding, holdingAddress, holdingPlace;
    QString dam, secondDam;  // the dam's identifier, a second one
    QString damBook, damPart; // the dam's herd-book number and part
    QString sire;            // the sire's herd-book number
    QString sireName, sireIdentifier;
    QString lastService;     // the last service before the visit
    QString lastBirth;       // the last birth (or a male's mating) before the visit
    ScoreColumns scores;
    QString klass;           // the class
    QString scoredForGood;   // the line was scored for good
    QString young = QString();   // 1 for a line of a young female not yet given birth (the record's
                                 // colour and counts; empty: every line counts as grown)
};

// The animal register.
struct AnimalColumns
{
    QString table;           // label
    QString identifier;
    QString owner;
    QString holding;
    QString status;          // compared with the profile's culled status
    QString cullingDay;
    QString birthDay;
    QString breed;
    QString breedNote;       // the breed as noted for evaluation (empty: not kept)
    QString entryNumber;     // the linear-evaluation number (empty: not kept)
    QString kind;            // the herd kind (where the lines keep one)
    QString sex;             // where a male's last date is its last mating
    QString book, part;      // the herd-book number and part, read for a dam
    QString lastShowDay;     // the day of the last show, written back
    // Written back by the numbering (empty: not kept).
    QString showNumber, scoringDay;
    ScoreColumns scores;
    QString firstScore, secondScore; // a two-score breed's frame and udder
    QString klass;
    QString scoredForGood;
    QString evaluationDay = QString();   // the day of the linear evaluation (the record's colour; empty: none)
};

// A table of dated events of an animal (services, births, matings).
struct DatedEvents
{
    QString table;           // label; empty: the program keeps none
    QString animal;          // the animal's identifier
    QString day;
};

struct ShowProfile
{
    QString shows;           // label of the shows
    struct Orders
    {
        QString table, year, mark, owner, lineCount;
    } orders;
    LineColumns lines;
    AnimalColumns animals;
    struct Owners
    {
        QString table, code, place;
    } owners;
    struct Places
    {
        QString table, code, office, name;
    } places;
    struct Holdings
    {
        QString table, owner, holding, address, place;
    } holdings;
    // The sires, found by their herd-book number (empty table: none).
    struct Sires
    {
        QString table, book, name, identifier;
    } sires;
    DatedEvents services;    // empty: no service date is taken
    DatedEvents births;
    DatedEvents matings;     // set: a male's last date is its last natural mating

    // What a take-over copies from the animal to its line (line column,
    // animal column), and the line columns it starts with a value.
    QList<std::pair<QString, QString>> copiedColumns;
    QList<std::pair<QString, QVariant>> startValues;

    QList<BreedGroup> groups;             // in the order they are numbered
    QString culledStatus;
    // A breed registered apart and stored under another on the line.
    QString realBreed;
    QString storedBreed;
    // The linear-evaluation number: kept below `linearLimit`, written after `linearMark`.
    int linearLimit = 0;
    QString linearMark;
    QString maleSex;
    // Numbering per breed and herd kind: the kind of a line without one, which
    // is also the kind numbered in one sequence over all owners.
    QString sequenceKind;

    bool damFromSecondId = false;     // an empty dam identifier takes the second one
    bool breedAsEvaluated = false;    // the breed as evaluated is the breed itself
    bool entryNumberAsName = false;   // the name holds the entry number's digits, not the linear mark
    // The icon of the questions before the numbering and the holdings' fill.
    ui::MessageIcon questionIcon = ui::MessageIcon::Question;

    // The group of a breed code; nullptr when the breed is in none.
    const BreedGroup *groupOf(const QString &breed) const;
};

// The roles `need` names (by the member's name) that the profile leaves empty.
enum class ShowWork { TakeOver, Holdings, Numbering, NumberingByKind, Scores };
QStringList missingRoles(const ShowProfile &profile, ShowWork need);

} // namespace common::shows
