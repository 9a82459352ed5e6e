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
    // Tables by dictionary label.
    QString head;             // one row per request (number BROJ, code KOD, ...)
    QString owners;           // one row per owner on a request (BROJ, owner, UKGRLA, GOTOV)
    QString lines;            // one line per animal
    QString centralLines;     // the central copy of the lines (same columns)
    QString centralStatus;    // the central status row of a sent request
    QString animals;          // the animal register the numbers are taken into
    QString events;           // the calvings (animal, calving date, parity)

    // Column names that differ between programs.
    QString ownerColumn = QStringLiteral("SH_VLASNIKA");
    QString animalColumn = QStringLiteral("IDG");
    QString calvingDate = QStringLiteral("DATUM_T");
    QString parity = QStringLiteral("PARITET");

    // The source of a line: "{GRLA} g LEFT JOIN {Rase} r ON r.RASA = g.RASA ..."; the
    // animal's alias and its identifier column.
    QString source;
    QString animalAlias = QStringLiteral("g");
    QList<LineColumn> lineColumns;
    QStringList sourceTables;  // labels of the tables the source reads (created when missing)

    // The automatic fill: the rules every animal must meet (with :sluzba and
    // :rasa), the condition added unless animals without a linear evaluation
    // are taken, and the first-calver condition (with :od and :do) added when
    // only first-calvers are taken.
    QString eligibility;
    QString linearEvaluated;
    QString firstCalver;

    // The take-over: the animal register's assignments from the central line c
    // ("HB = c.HB, DEOGME = c.DEO" as pairs), the conditions on the central
    // line and the animal, and the mark of the extract supplement.
    QList<QPair<QString, QString>> takeOverSet;
    QString takeOverCentral;   // "c.HB <> '' AND c.ODBIJEN = 0 AND c.DEO <> '-'"
    QString takeOverAnimal;    // "COALESCE(a.HB, '') = ''"
    QString supplementMark;    // "FLAG3"

    // How long the send waits for another workstation's lock on the tables it
    // writes before it fails (milliseconds).
    int sendLockWaitMs = 1000;
};

} // namespace common::requests
