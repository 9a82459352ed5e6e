#pragma once
#include "calvingrules.h"

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <initializer_list>
#include <utility>

namespace common {

// What the calvings engine knows of a program's tables: each table by its
// dictionary label and each column by its name, by the role it plays, with
// the species' service window and the breeds' rules of an offspring. Nothing
// is filled by default; the program fills them from its dictionary (the
// cattle programs take cattle::calvingTables()).
// A column left empty is one the program does not keep: the step that writes
// it is left out. The table and the identifier of a group are needed wherever
// the group is used; without them the save fails and says which role is missing.
struct CalvingTables
{
    // The animal register: the dam and the offspring.
    struct Animals
    {
        QString table = {};
        QString identifier = {};
        QString geneShare = {};        // the share of the first breed, set to 100 where it was 0
        QString parity = {};           // how many times the dam gave birth
        QString lastBirth = {};        // the day of her last birth
        QString firstBirthMark = {};   // set while she has not given birth yet, cleared at the first
        QString inbreedingMark = {};   // set when the sire is her own sire or her dam's
        // The offspring's register data: book, year and number, and the printed reference.
        QString book = {};
        QString registerYear = {};
        QString registerNumber = {};
        QString printedRegister = {};
        QString breed = {};
    } animals = {};
    // The births themselves: the row identifier a new one is given, and what a
    // birth form fills (primeNewCalving, fillEmptyInsemination).
    struct Births
    {
        QString table = {};
        QString rowId = {};
        QString dam = {};
        QString day = {};
        QString parity = {};
        QString breed = {};
        QString serviceDay = {};     // the service that led to the birth: its day,
        QString checkDay = {};       // the day it was checked
        QString sire = {};           // and the sire
        // The values a new birth starts with (column, value): the program's.
        QList<QPair<QString, QString>> newRow = {};
    } births = {};
    // The young stock kept under the tattoo until the offspring has its identifier.
    struct YoungStock
    {
        QString table = {};
        QString identifier = {};
        QString tattoo = {};
    } youngStock = {};
    // The services (inseminations, matings) a birth's form looks back on.
    struct Services
    {
        QString table = {};
        QString animal = {};      // the dam's identifier
        QString day = {};
        QString sire = {};        // the bull or ram
        QString checkDay = {};
        QString finding = {};
        // The days before a birth its service lies in (the gestation).
        ServiceWindow window = {};
    } services = {};
    // How a birth form decides the offspring's breed (decideCalfBreed).
    CalfBreedRules breeds = {};
};

// The refusal of roles a step needs that the program left empty: an error
// naming the first ("CalvingTables.animals.identifier ?"); ok when all are filled.
//
//   if (data::Result r = requiredRoles({{"animals.table", a.table}, {"animals.identifier", a.identifier}}); !r)
//       return r;
data::Result requiredRoles(std::initializer_list<std::pair<const char *, QString>> roles);

} // namespace common
