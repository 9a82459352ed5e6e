#pragma once
// The pedigree linking of a whole animal register by set-based statements:
// the parents' identifiers from the birth register, the parents found by
// tattoo within the owner and by identifier, their data, the ancestors'
// tattoos and identifiers climbing one generation per statement, and the
// dams' identifiers of the birth register found by tattoo, breed and age.
// The statements are generated from the ancestor positions and a program's
// declaration of its tables and columns (PedigreeLinkDeclaration); no table,
// column or text of a program is a default here.
//
// Every statement copies from one source row per target. A source that may
// offer a target several rows (a birth register row by the lamb, a parent by
// a tattoo that repeats within an owner) is read grouped by the target: a
// target whose rows disagree on a copied value is left as it is and counted
// as ambiguous. An empty key never matches.
//
//     const auto statements = common::pedigreeLinkStatements(declaration, common::LinkMode::Fill);
//     const common::LinkOutcome out = common::runLinkStatements(session, statements, {}, onFailure);

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>

#include <functional>

namespace data {
class Session;
struct TableDef;
} // namespace data

namespace common {

// Filling writes only targets that are still empty; overwriting writes every
// target a source is found for, an empty source value too.
enum class LinkMode { Fill, Overwrite };

// Whether a table's column holds text (its blank is '' rather than 0).
bool isTextColumn(const data::TableDef &table, const QString &column);

// One statement: targets of `target` (alias O) set from `source` (alias A).
struct LinkStatement
{
    QString mark;                             // told with a failure ("# E2 ")
    const data::TableDef *target = nullptr;
    const data::TableDef *source = nullptr;
    // Source column = target column, each compared without case; a target
    // whose key column is empty matches nothing.
    QList<QPair<QString, QString>> keys;
    // Source column = target column without case, an empty one matching an empty one.
    QList<QPair<QString, QString>> alike = {};
    // A further condition over O and A (empty: none); its values in `values`.
    QString extra = QString();
    QVariantMap values = {};
    // Target column <- source column, in the order set.
    QList<QPair<QString, QString>> copies;
    // The target columns that must all be empty for the row to be written
    // (empty: every matching row is written).
    QStringList emptyTargets;
    // A target column whose text must not begin with the value "notStarting"
    // (a LIKE pattern in `values`); empty: none.
    QString notStartingColumn = QString();
    // The source gives at most one row per target (matched by its unique key).
    bool uniqueSource = false;
    // The progress advances before this statement.
    bool advances = true;
};

// What a program declares: its tables and the columns by role.
struct PedigreeLinkDeclaration
{
    const data::TableDef *animals = nullptr;
    QString id;             // the animal's identifier, unique
    QString tattoo;
    QString owner;
    QString sireTattoo;     // the parents' tattoos as entered, positions O and M
    QString damTattoo;
    QString breed;          // the animal's breed and birth day (the dams of the birth register)
    QString birth;
    QString idSuffix;       // the ancestors' identifiers: position + suffix ("OM_ID")
    // The positions' tattoo fields reach this many letters ("OMMO": 4); the
    // identifiers and data reach one letter fewer.
    int tattooDepth = 4;

    // The birth register: the lamb's, the sire's and the dam's identifiers;
    // the dam's tattoo, the owner, the owner the register keeps, the breed,
    // the birth day and the note whose leading `foreignMark` marks a young
    // animal of another organisation.
    const data::TableDef *births = nullptr;
    QString birthYoung;
    QString birthSire;
    QString birthDam;
    QString birthDamTattoo;
    QString birthOwner;
    QString birthRegisterOwner;
    QString birthBreed;
    QString birthDay;
    QString birthNote;
    QString foreignMark;
    // A dam is born more than this many days before the birth.
    int damAgeDays = 0;

    // A parent's own data copied by tattoo: the parent's position + suffix <-
    // the parent's own column; `damOnly` for the dam's figures alone. In order.
    struct ParentDatum
    {
        QString suffix;
        QString own;
        bool damOnly = false;
    };
    QList<ParentDatum> parentData;
    // The ancestors' data copied by identifier from the parent's fields, in order.
    QStringList ancestorData;

    // The marks: of the whole linking's statements in order; of the parents'
    // identifiers by tattoo (sire, dam); of the identifiers' run in order.
    QStringList linkMarks;
    QStringList parentIdMarks;
    QStringList idMarks;
};

// The linking's statements: the parents' identifiers from the birth
// register; the parents by tattoo within the owner, their identifier and
// data; the parents' ancestors' tattoos (one statement a side, written only
// where both grandparents are empty when filling); the grandparents' and
// great-grandparents' identifiers by the parent's identifier (likewise);
// their data attribute by attribute, the sire's side O-first and the dam's
// M-first.
QList<LinkStatement> pedigreeLinkStatements(const PedigreeLinkDeclaration &d, LinkMode mode);
// The parents' identifiers by tattoo within the owner, overwriting.
QList<LinkStatement> parentIdStatements(const PedigreeLinkDeclaration &d);
// The identifiers' run: the birth register's dams by tattoo (the same owner,
// overwriting; the register's owner; any owner for a young animal not marked
// foreign), then the parents' identifiers from the register and by tattoo,
// then the ancestors' by their tattoo fields, every one filling.
QList<LinkStatement> idStatements(const PedigreeLinkDeclaration &d);

// The SQL of a statement in the session's dialect, tables by their labels.
QString linkSql(const data::Session &session, const LinkStatement &s);
// The SQL that counts the targets a statement leaves for disagreeing
// sources; empty for a unique source.
QString ambiguitySql(const data::Session &session, const LinkStatement &s);

struct LinkOutcome
{
    int failures = 0;
    qint64 ambiguous = 0;   // targets left, summed over the statements
};

// Runs the statements one by one, each committed by itself. `before(i)` is
// called before statement i; a failure goes to `failed` (statement, result)
// and the run goes on.
LinkOutcome runLinkStatements(data::Session &session, const QList<LinkStatement> &statements,
                              const std::function<void(int)> &before,
                              const std::function<void(const LinkStatement &, const data::Result &)> &failed);

} // namespace common
