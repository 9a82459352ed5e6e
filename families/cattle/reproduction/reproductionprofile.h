#pragma once
// What the reproduction engines know of a program's tables: its animals with
// their parents, the services (inseminations, or matings) and the births, each
// of which names the service it came from. Each program fills one from its
// own dictionary; the engines name tables and columns only through it (see
// the folder's README for the roles and what a new program fills).
//
// Nothing here has a default: a table left null or a field left -1 is a role
// the program does not keep, and an engine that needs it refuses the call
// (`missingRole`).

#include "platform/data/error.h"

#include <QtCore/QString>

#include <initializer_list>

namespace data {
struct TableDef;
} // namespace data

namespace cattle {

// The animal table and the fields the reproduction engines read there.
struct ReproductionAnimals
{
    const data::TableDef *table = nullptr;
    // A second record buffer of the animal table (an alias with the same
    // fields and keys): the dam is read through it, so the animal's buffer stays.
    const data::TableDef *dams = nullptr;
    int identifierKey = -1;   // the unique key on the identifier alone
    int identifier = -1;
    int dam = -1;             // the dam's identifier
    int sire = -1;            // the sire's number as the services name a bull
    int damSire = -1;         // the dam's sire kept on the animal itself (-1: not kept)
};

// The services: one row per animal and day with the bull used and the
// finding of the check.
struct ReproductionServices
{
    const data::TableDef *table = nullptr;
    int animal = -1;
    int bull = -1;
    int day = -1;
    int checkDay = -1;        // the day of the check (-1: not kept)
    int finding = -1;
    // Kept blank on a service added from a birth (-1: not kept).
    int certificate = -1;
    int serviceName = -1;
    // Who served: "#" on a service added from a birth (-1: not kept).
    int person = -1;
};

// The births: a row per birth (or per young one) of a dam, naming the
// service it came from by its day and bull.
struct ReproductionBirths
{
    const data::TableDef *table = nullptr;
    int dam = -1;
    int bull = -1;
    int serviceDay = -1;
    int day = -1;             // the day of birth
};

struct ReproductionProfile
{
    ReproductionAnimals animals;
    ReproductionServices services;
    ReproductionBirths births;
    // One service per animal and day, of the lowest bull, when two births
    // name two bulls on one day (else such a day fails the whole insert).
    bool oneBullPerDay = false;
};

namespace Internal {

// "{label}": a table in a statement's text, resolved by the session.
QString braced(const data::TableDef &table);
// The SQL column of a field.
QString column(const data::TableDef &table, int field);
// "alias.column" of a field.
QString column(const QString &alias, const data::TableDef &table, int field);

} // namespace Internal

// The refusal of a call that needs a role its profile leaves unfilled: the
// first of `fields` at -1 (or the table itself when null), named by `roles`.
// Empty (success) when every one is filled.
struct Role
{
    const char *name;
    int field;
};
data::Result missingRole(const char *what, const data::TableDef *table, std::initializer_list<Role> roles);

} // namespace cattle
