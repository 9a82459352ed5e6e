#pragma once
// Torvik as a profile of the program shell: its names and version, its
// folder in the data root, the farm's hand-off file in place of the number
// file, the organisation's database checked and never made or changed, no
// settings rows, locked periods, block list or login, and its small menu.

#include "common/frame/profile.h"

#include <QtCore/QList>

namespace data {
class Session;
struct TableDef;
} // namespace data

namespace torvik {

inline constexpr char kProgramName[] = "Torvik";
inline constexpr char kVersion[] = "2.3.37";
inline constexpr char kProgramCode[] = "torvik";

common::Profile profile();

// Torvik's own folder in the data root (its INI files, the hand-off file and
// the check file).
QString programFolder();
// The folder of the embedded organisation databases: Krave's.
QString embeddedDatabaseFolder();

// The organisation's tables Torvik reads.
const QList<const data::TableDef *> &readTables();

// The check of the organisation's database: it exists, holds every table
// Torvik reads with every column, and its schema version is the one of the
// linked dictionary, and the farm's owner can be read from it (whether the
// owner keeps cattle is said, and the start goes on). The text of the first
// failure, empty when it serves. Creates and alters nothing.
QString checkOrganisationDatabase(data::Session &session);

// The organisation's number from the hand-off file of `folder` (the farm is
// set; a refused file is said and counts as none).
int organisationFromHandOff(const QString &folder);

// A first start on the embedded default: the hand-off file from the data
// root (Krave's owners list leaves it there), else one for organisation 1
// without a farm; and, when that organisation's database file is missing,
// Krave's schema makes it, whole or not at all (a make that failed leaves no
// file, and the check of the database tells why).
void prepareFirstStart(const QString &folder);

// Every later start on the embedded default (the installation may be Krave's,
// set up before Torvik first ran): while the program has no farm (no hand-off
// file, or the blank one), the hand-off file from the data root is taken, and
// its organisation's database made when missing, as at a first start; the
// database the first start could not make is made while its blank file waits.
void prepareStart(const QString &folder);

// The frame's menu.
ui::FrameDeclaration frameDeclaration();

} // namespace torvik
