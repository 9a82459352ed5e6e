#pragma once
// The batches that correct and complete a small ruminants' birth register
// and carry its values into the animal register (the commission records'
// yields are showtakeover.h's); each a few marked statements run by runEach (a failure told, the
// next statement still run) or one pass over the register's rows:
//
//  - birthScores: the birth and weaning scores left empty, for the period's
//    living young with a tattoo (the birth's to those without one too when
//    the rules say so; marks "#A ", "#B ");
//  - classes: the weaning score and class of the young weighed at birth and
//    at a month, the birth score by weights (marks "#A ", "#A1 ", "#B ");
//  - weightsFromRegister: the birth, month and weaning weights and the weaning
//    date of an animal whose value is 0, from its own birth row (" #A " to
//    " #D "); an animal whose identifier stands in several birth rows keeps
//    its values (ambiguousWeights counts them);
//  - sireIdentifiers: the sire's identifier by his tattoo within the owner
//    ("# "); a tattoo two animals of the owner share leaves the row as it is
//    (ambiguousSires counts them);
//  - alignedTattoos: the leading blanks of the young's tattoos;
//  - parentKeys: the dam's and the sire's central keys ("#A ", "#B ");
//  - fillWeaning, fillServiceDays: the made-up weaning values and service
//    days, row by row, with the program's clock and random source.
//
// The tables and columns come from RegisterBatchTables, the values of the
// rules from RegisterBatchRules: both the program's, nothing by default.

#include "common/breeding/labelledstatements.h"

#include <QtCore/QStringList>

#include <functional>

namespace core { class Clock; }
namespace data {
class Dialect;
class Session;
} // namespace data

namespace flock::reviews {

using common::breeding::LabelledStatement;

// The tables by their dictionary labels, each column by its field name.
struct RegisterBatchTables
{
    struct Births
    {
        QString table = {};
        QString rowKey = {};          // the row's unique key, for the writes of one row
        QString day = {};             // the birth day
        QString owner = {};
        QString tattoo = {};
        QString identifier = {};
        QString use = {};             // RegisterBatchRules::goneUses
        QString defect = {};          // a row with a defect gets no made-up weaning values
        QString type = {};            // the birth type (RegisterBatchRules::litters)
        QString birthWeight = {};
        QString weight30 = {};
        QString weaningDay = {};
        QString weaningWeight = {};
        QString birthScore = {};
        QString weaningScore = {};
        QString grade = {};           // the class
        QString sireTattoo = {};
        QString sire = {};            // the sire's identifier
        QString dam = {};             // the dam's identifier
        QString damKey = {};          // the parents' central keys
        QString sireKey = {};
        QString serviceDay = {};
    } births = {};
    struct Animals
    {
        QString table = {};
        QString identifier = {};
        QString owner = {};
        QString tattoo = {};
        QString key = {};             // the central key
        QString birthWeight = {};
        QString weight30 = {};
        QString weaningDay = {};
        QString weaningWeight = {};
    } animals = {};
};

// The made-up weaning weight of one birth type: the birth weight and a whole
// number from `from` to `to`, the fraction cut; a multiple birth's young of one
// day share their weaning day.
struct LitterRule
{
    QStringList types = {};
    int from = 0;
    int to = 0;
    bool multiple = false;
};

struct RegisterBatchRules
{
    QStringList goneUses = {};        // the uses of young no longer alive or kept
    QStringList untattooed = {};      // tattoos that count as none, besides the blank one
    int score = 0;                    // the score given where none was (the weaning's and the birth's)
    bool birthScoreUntattooed = false;   // birthScores gives the birth's score to young without a tattoo too
    int birthScoreByWeights = 0;      // the birth score of classes()
    QString grade = {};               // the class of a young scored `score` at weaning
    int weaningAge = 0;               // fillWeaning leaves out the young born fewer days ago
    int weaningFrom = 0;              // the weaning day: the birth day and from..to days
    int weaningTo = 0;
    QList<LitterRule> litters = {};
    int serviceFrom = 0;              // the service day: from..to days before the birth
    int serviceTo = 0;
};

struct BatchPeriod
{
    qint32 from = 0;
    qint32 to = 0;
};

QList<LabelledStatement> birthScores(const data::Dialect &d, const BatchPeriod &period, const RegisterBatchTables &t,
                                     const RegisterBatchRules &rules);
QList<LabelledStatement> classes(const data::Dialect &d, const BatchPeriod &period, const RegisterBatchTables &t,
                                 const RegisterBatchRules &rules);
QList<LabelledStatement> weightsFromRegister(const data::Dialect &d, const RegisterBatchTables &t);
QList<LabelledStatement> sireIdentifiers(const data::Dialect &d, const BatchPeriod &period, const RegisterBatchTables &t);
QList<LabelledStatement> alignedTattoos(const RegisterBatchTables &t);
QList<LabelledStatement> parentKeys(const data::Dialect &d, const RegisterBatchTables &t);

// The rows sireIdentifiers leaves as they are because two animals of the
// owner carry the sire's tattoo; the animals weightsFromRegister leaves
// because several birth rows carry their identifier. -1 when the count fails.
int ambiguousSires(data::Session &session, const BatchPeriod &period, const RegisterBatchTables &t);
int ambiguousWeights(data::Session &session, const RegisterBatchTables &t);

struct RowBatchOutcome
{
    data::Result result;              // a failed read of the rows
    int written = 0;                  // the rows written
    QStringList refused;              // "<code> <text>" of each refused write
};

// `step(done, total, day)` before each row read (the row's birth day).
using RowStep = std::function<void(int done, int total, qint32 day)>;

// The period's weighed young without defect and weaning day, born at least
// rules.weaningAge days before today: the weaning day and weight by the birth
// type, the weaning score and the month's weight where none was; the animal
// of the same identifier takes the weaning day and weight where it has none.
// `counted(written)` after each row written, with the count so far.
RowBatchOutcome fillWeaning(data::Session &session, const BatchPeriod &period, const RegisterBatchTables &t,
                            const RegisterBatchRules &rules, core::Clock &clock, const RowStep &step = {},
                            const std::function<void(int written)> &counted = {});

// Every row without a service day gets one, from..to days before its birth.
RowBatchOutcome fillServiceDays(data::Session &session, const RegisterBatchTables &t, const RegisterBatchRules &rules,
                                core::Clock &clock, const RowStep &step = {});

} // namespace flock::reviews
