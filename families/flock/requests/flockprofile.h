#pragma once
// The small-ruminant request over the request engine: the lines filled from a
// flock register (a regular request takes the animals due for the main
// herd-book, a special one the animals marked for it), the owner rows, the
// head's totals, the send of the lines under the request's number, and the
// registry that issues the numbers. The program names its tables.

#include "families/flock/requests/registryexchange.h"

namespace data { class Dialect; }

namespace flock::requests {

enum class FlockRequestKind { Regular, Special };

// "Redovan" is the regular kind; any other text is a special request.
FlockRequestKind flockKindOf(const QString &vrsta);

// The labels of the tables a flock request reads; none has a default.
struct FlockTables
{
    QString animals;    // the flock register (ACS, TETOVIR, HB, DEO, parents, marks)
    QString owners;     // SH_VLASNIKA, IME, SH_MESTA, NEAKTIVAN, BPG
    QString places;     // SH_MESTA, SH_SLUZBE
    QString offices;    // SH_SLUZBE, MATBROJ
    QString breeds;     // RASA, IDRASE
    QString holdings;   // SH_VLASNIKA, HID, HIDADRESA, HIDMESTO
    QString births;     // the births: the dam's IDM, the sire's IDO, DATUM
    QString head, ownerRows, lines, centralLines, centralStatus;
    QString registry;   // the main organisation's registry of the animals
};

// The labels under which both flock programs keep the request's tables.
FlockTables flockRequestTables();

// What a program's lines write where the programs differ.
struct FlockLineRules
{
    QString noRegisterNumber = QStringLiteral("0");   // REGISTAR of an animal without a register number
    // Where a parent without a number on the animal's record is looked up: first by its tattoo
    // among the owner's animals, then by identifier (the fill of one owner's animals); false:
    // by identifier alone (the fill of the organisation or an office, a line typed by hand).
    bool parentsByTattoo = false;
};

common::requests::RequestProfile flockRequestProfile(const data::Dialect &dialect, const FlockTables &tables, FlockRequestKind kind,
                                   const FlockLineRules &rules = {});

// The registry and what the fetch writes into the flock register.
flock::requests::RegistryProfile flockRegistryProfile(const FlockTables &tables);

} // namespace flock::requests
