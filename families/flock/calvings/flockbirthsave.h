#pragma once
// The one road of every write of a small ruminant's birth row (a lamb, a
// kid): what the birth forms read before an OK (the mating plans of the dam,
// her previous birth, another row with the young's identifier, a new row
// identifier) and the save itself, in one transaction: the young's
// identifier checked again (two workstations may both have passed the form's
// check), the dam's last birth and yearling mark, the yearling made of the
// young (its failure told apart, the birth saved all the same) and the row
// through the caller's table manager. All of it or none.
//
//     flock::FlockBirthSave service(session, program.birthTables(), program.birthProfile());
//     flock::FlockBirthWrite w{.insert = true, .young = acs, .dam = idm, .day = datum};
//     w.writeRow = [&] { return relations().insert(); };
//     const flock::FlockBirthResult r = service.save(w);

#include "flockbirthrules.h"

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

#include <functional>

namespace core { class Clock; }
namespace data { class Session; }

namespace flock {

// The program's tables and columns by role (dictionary labels, field names);
// nothing has a default. A plans' table left empty: no plan is read.
struct FlockBirthTables
{
    struct Animals
    {
        QString table = {};
        QString identifier = {};
        QString yearlingMark = {};   // set while the animal has not given birth
        QString lastBirth = {};      // the day of her last birth
    } animals = {};
    struct Births
    {
        QString table = {};
        QString rowId = {};
        QString dam = {};
        QString day = {};
        QString type = {};
        QString young = {};          // the young's identifier
    } births = {};
    // The mating plans: the dam's rows and the ram's rows they belong to.
    struct Plans
    {
        QString ewes = {};
        QString ewe = {};
        QString ewesRam = {};
        QString ewesYear = {};
        QString ewesQuarter = {};
        QString ewesFrom = {};
        QString rams = {};
        QString ram = {};
        QString ramsYear = {};
        QString ramsQuarter = {};
        QString ramsFrom = {};
        QString ramsTo = {};
    } plans = {};
    // The yearling made of a young: a cleared animal record through the
    // animals' second buffer, its columns taken from the birth row and the
    // dam as the session's buffers hold them, its litter's size by the
    // birth's type and its yearling mark set. No table: none is made.
    struct Yearling
    {
        QString table = {};
        QList<QPair<QString, QString>> fromBirth = {};   // (animal column, birth column)
        QList<QPair<QString, QString>> fromDam = {};     // (animal column, dam column)
        QString litterSize = {};
        QString mark = {};
    } yearling = {};
};

struct FlockBirthWrite
{
    bool insert = true;
    QString rowId = {};          // the row's identifier (a new row's already drawn)
    QString young = {};
    QString dam = {};
    qint32 day = 0;
    bool updateDam = true;       // the dam's last birth and yearling mark follow the birth
    // The yearling made of the young (the caller's table manager); empty: none.
    std::function<data::Result()> writeYearling = {};
    // The row itself (the caller's table manager).
    std::function<data::Result()> writeRow = {};
    // After a failed save, whether the server stored it though its answer was
    // lost with the connection (the row read by its key on the connection made
    // again): success when it was, else the failure to tell; empty: not asked.
    std::function<data::Result(const data::Result &failed)> settleRow = {};
    // Where what was typed waits to be saved again, as a refusal with no
    // words of its own says it.
    QString kept = QStringLiteral("Ono što ste uneli ostalo je u formi.");
};

struct FlockBirthResult
{
    data::Result result = {};
    QString caption = {};        // the failure's caption, where the platform gives one
    // The refusal or the failure; empty when saved. A failure the engine
    // gave no message of the platform's for says what was not done and what
    // to do, then the engine's words.
    QString message = {};
    bool duplicate = false;      // refused: another row carries the young's identifier
    bool yearlingMade = false;
    bool yearlingFailed = false; // saved, but the yearling was not made
    data::Result yearling = {};  // why the yearling was not made
    bool saved() const { return bool(result); }
};

class FlockBirthSave
{
public:
    FlockBirthSave(data::Session &session, FlockBirthTables tables, const FlockBirthProfile &profile);

    // The dam's plans whose first day lies in the rule's scan, by first day.
    QList<MatingPeriod> matingPeriods(const QString &dam, qint32 birthDay, const ProposalRule &rule);
    // previousBirthDay over the dam's rows in the register.
    qint32 previousBirth(const QString &dam, qint32 day);
    // Another row than `rowId` carries `young` (an empty rowId: any row).
    bool duplicateYoung(const QString &young, const QString &rowId);
    // The first of the reads above that failed (ok while none did): a check
    // that could not read has not been made, and the caller must not save on it.
    data::Result readFailure() const { return m_readFailure; }
    // A row identifier for a new birth (day, clock, draw), drawn again while a row holds it.
    QString newRowId(core::Clock &clock);
    // Writes the yearling of the birth row in the session's births buffer,
    // the dam in its animals buffer (for FlockBirthWrite::writeYearling).
    data::Result writeYearling();

    FlockBirthResult save(const FlockBirthWrite &write);

private:
    data::Result open(const QString &label);
    void failedRead(const data::Result &r);

    data::Session &m_session;
    data::Result m_readFailure = {};
    FlockBirthTables m_tables;
    const FlockBirthProfile &m_profile;
};

} // namespace flock
