#pragma once
// The shared part of a flock program's show benchmarks: the engine's take of
// the central show rows and its numbering of a commission record, and the
// register's slots (earlier measurements and year classes) as the raw side
// reads, shifts and writes them back with the same column list as the engine.

#include "families/flock/shows/flockrecords.h"
#include "families/flock/shows/registryshows.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

#include <memory>

namespace benchsupport::shows {

// The SQL of a statement text as the session resolves it (table names).
inline QString resolved(data::Session &session, const QString &text)
{
    return data::Statement(session, text).sql();
}

// The office's take of the show rows of M12/R1 of 2021 into the register,
// which must take `expected` animals, reported under `counter`.
inline void take(benchmark::State &state, flock::shows::RegistryShows &shows, int expected, const char *counter)
{
    int taken = 0;
    for (auto _ : state) {
        taken = shows.take({QStringLiteral("M12"), QStringLiteral("R1"), 2021, QString()}).taken;
        if (taken != expected)
            state.SkipWithError("take failed");
    }
    state.counters[counter] = taken;
}

// The numbering of the record `key` on its show day 80250, which must write
// back `expected` items.
inline void number(benchmark::State &state, flock::shows::FlockRecords &records, const flock::shows::RecordKey &key,
                   int expected)
{
    int numbered = 0;
    for (auto _ : state) {
        const flock::shows::RecordRun run = records.number(key, 80250, 0, 1);
        numbered = run.written;
        if (!run.ok() || numbered != expected)
            state.SkipWithError("numbering failed");
    }
    state.counters["items"] = numbered;
}

// The slots as the raw side binds them: the same column list as the engine's.
inline QStringList slotColumns()
{
    QStringList out;
    for (int n = 1; n <= 3; ++n)
        for (const char *c : {"DATUMM", "TEZ", "ROGOVI", "VG", "DT", "SG", "DG", "OBIM", "OBIMGRUDI", "SIRINAKARLICE", "OBIMTESTISA"})
            out << QString::fromLatin1(c) + QString::number(n);
    for (int n = 1; n <= 8; ++n)
        for (const char *c : {"GOD", "KL", "RBSMOTRA"})
            out << QString::fromLatin1(c) + QString::number(n);
    return out;
}

inline flock::shows::ShowHistory readSlots(const QSqlQuery &q, int first)
{
    flock::shows::ShowHistory h;
    int c = first;
    for (int n = 0; n < 3; ++n) {
        flock::shows::Measurement m;
        m.day = q.value(c++).toInt();
        m.weight = q.value(c++).toDouble();
        m.horns = q.value(c++).toInt();
        for (int i = 0; i < 8; ++i)
            m.measures << q.value(c++).toInt();
        h.measurements << m;
    }
    for (int n = 0; n < 8; ++n) {
        flock::shows::YearClass k;
        k.year = q.value(c++).toInt();
        k.klass = q.value(c++).toString();
        k.number = q.value(c++).toInt();
        h.classes << k;
    }
    return h;
}

inline void bindSlots(QSqlQuery &q, const flock::shows::ShowHistory &h, int first)
{
    int c = first;
    for (const flock::shows::Measurement &m : h.measurements) {
        q.bindValue(c++, m.day);
        q.bindValue(c++, m.weight);
        q.bindValue(c++, m.horns);
        for (int v : m.measures)
            q.bindValue(c++, v);
    }
    for (const flock::shows::YearClass &k : h.classes) {
        q.bindValue(c++, k.year);
        q.bindValue(c++, k.klass);
        q.bindValue(c++, k.number);
    }
}

inline QString slotSet()
{
    QStringList set;
    for (const QString &c : slotColumns())
        set << c + QStringLiteral(" = ?");
    return set.join(QStringLiteral(", "));
}

// An item of a commission record as the raw numbering reads it.
struct RecordItem
{
    int category;
    QString tattoo, id, owner, klass;
    double score, form, weight, wool;
    int horns;
    QList<int> measures;
};

// The items of the record `inRecord` selects in `items` that name an animal,
// in the numbering's order (category, birth, tattoo).
inline QList<RecordItem> readRecordItems(data::Connection &c, const QString &items, const QString &inRecord)
{
    QSqlQuery read = c.query();
    read.exec(QStringLiteral("SELECT VRSTA, TETOVIR, ID, SH_VLASNIKA, KLASA, OCENATIP, OCENAOBLIK, MASA, VUNA_MLEKO, ROGOVI1, "
                             "VG1, DT1, SG1, DG1, OBIM1, OBIMGRUDI1, SIRINAKARLICE1, OBIMTESTISA1 FROM %1 WHERE %2 "
                             "AND ID <> '' ORDER BY VRSTA, DATUMR, TETOVIR")
                  .arg(items, inRecord));
    QList<RecordItem> all;
    while (read.next()) {
        RecordItem i{read.value(0).toInt(), read.value(1).toString(), read.value(2).toString(), read.value(3).toString(),
                     read.value(4).toString(), read.value(5).toDouble(), read.value(6).toDouble(), read.value(7).toDouble(),
                     read.value(8).toDouble(), read.value(9).toInt(), {}};
        for (int m = 10; m < 18; ++m)
            i.measures << read.value(m).toInt();
        all << i;
    }
    return all;
}

// The program's run: the session let go at the end.
inline int runBenchmarks(int argc, char **argv, std::unique_ptr<data::Session> &session)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    session.reset();
    return 0;
}

} // namespace benchsupport::shows
