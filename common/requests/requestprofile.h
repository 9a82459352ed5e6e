#pragma once
// What a program states about its herd-book requests: the labels of its
// tables, the source of a line (the animal register with its joins), the value
// of every line column, the rules of the automatic fill and the take-over of
// the issued numbers. The statements of requestlines.h and centralexchange.h
// are built from it, so each program declares its own tables and columns.
//
// Expressions are SQL over the source's aliases; values come in only as
// parameters: :broj (request number), :org_id (the organisation's
// identification number), :sluzba, :rasa, :od, :do (the automatic fill's
// selection), :idg (one animal).
//
// A line's columns, the source and the rules are the program's declaration
// (a cattle line carries its linear traits, a sheep line its own); lineprofile.h
// helps write one.

#include <QtCore/QList>
#include <QtCore/QString>

namespace common::requests {

// One column of a request line and the value the fill gives it.
struct LineColumn
{
    QString column;
    QString expression;       // over the source's aliases; empty: the line's column is left out of the fill
    bool refreshed = false;   // the line refresh sets it again from the animal register
};

struct RequestProfile
{
    // Tables by dictionary label. The request's own tables keep the engine's
    // layout (README.md): the head (BROJ, KOD, DATUM, DATUMS, PREUZET,
    // OBRADJEN, UKGRLA, UKVLASNIKA), the owner rows (BROJ, UKGRLA, GOTOV),
    // the lines and their central copy (BROJ, IDOOO, KOD, HID, HIDADRESA,
    // HIDMESTO; the last birth's columns are roles below) and the central
    // status (IDOOO, BROJ, DATUM, OBRADJEN, KOD).
    QString head;             // one row per request
    QString owners;           // one row per owner on a request
    QString lines;            // one line per animal
    QString centralLines;     // the central copy of the lines (same columns)
    QString centralStatus;    // the central status row of a sent request
    QString animals;          // the animal register the numbers are taken into
    QString events;           // the births of the animals (a calving, a lambing): animal and day

    // The roles' columns. None has a default: the engine refuses a profile
    // that leaves empty a role the operation needs.
    QString lineAnimal;       // the line's (and the central line's) animal identifier
    QString lineOwner;        // the owner code of a line and of an owner row
    QString animalIdentifier; // the animal register's identifier
    QString animalHolding;    // the animal register's holding number
    QString eventAnimal;      // the identifier of the animal that gave birth, in the events
    QString eventDate;        // the day of the birth, in the events
    // The line's last birth of its animal up to the request's date: the day,
    // and the same as a date (setLastCalving).
    QString lineBirthDay;
    QString lineBirthDate;
    // The holdings' table (label passed to fillMissingHoldings): its holding
    // number, address, place and owner code.
    QString holdingNumber;
    QString holdingAddress;
    QString holdingPlace;
    QString holdingOwner;

    // The source of a line: the animal register under `animalAlias` with the
    // tables it joins ("{<animals>} g LEFT JOIN {<breeds>} r ON ...").
    QString source;
    QString animalAlias;
    QList<LineColumn> lineColumns;
    QStringList sourceTables;  // labels of the tables the source reads (created when missing)

    // The automatic fill: the rules every animal must meet (with :sluzba and
    // :rasa), the condition added unless animals without a linear evaluation
    // are taken, and the first-calver condition (with :od and :do) added when
    // only first-calvers are taken.
    QString eligibility;
    QString linearEvaluated;
    // Further columns of an owner row taken from its owner's lines when the
    // owner rows are rebuilt (the same on every line of an owner: a breeder's
    // code); empty for an owner row of the engine's layout alone.
    QStringList ownerColumns;
    QString firstCalver;
    // The step tag a failed removal of the animals that stand on another
    // request is told with.
    QString removalTag = QStringLiteral("#AA ");

    // The take-over: the animal register's assignments from the central line c
    // (column and value pairs), the conditions on the central line and on the
    // animal a, and the animal's mark of the extract supplement.
    QList<QPair<QString, QString>> takeOverSet;
    QString takeOverCentral;
    QString takeOverAnimal;
    QString supplementMark;
    // Where the take-over reads the numbers given: a central table of its own
    // (the main organisation's answers) in place of the sent lines, and its
    // column of the organisation's number (empty: the table has none, the
    // request's code alone tells the organisation's rows).
    QString takeOverLines;
    QString takeOverOrganisation = QStringLiteral("IDOOO");

    // The send under the request's number alone (sendByNumber, whose central
    // rows and status carry no request code): the source of the central rows
    // over the request's lines under the alias l, whose inner joins leave out
    // a line they cannot complete, and every central column with its value
    // over it (:broj, :org_id).
    QString sendSource;
    QList<LineColumn> sendColumns;

    // How long the send waits for another workstation's lock on the tables it
    // writes before it fails (milliseconds).
    int sendLockWaitMs = 1000;
};

} // namespace common::requests
