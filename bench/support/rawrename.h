#pragma once
// The raw side of an identifier change among many references: the columns a
// program's common::AnimalProfile catalogues (renamedColumns) updated by
// statements prepared once, each bound and run with the insert of the log
// row in one transaction, there and back between two identifiers. The
// benchmarks of Koze's identifier change and Rudiv's microchip change
// compare their engine's change with this.

#include "bench/support/keptdata.h"
#include "common/registry/animalprofile.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>

#include <vector>

namespace benchsupport {

// The animal that is changed, its two identifiers and the log of its changes
// (the old and new identifier columns, then DATUM, VREME, KORISNIK,
// IME_RACUNARA and SH_VLASNIKA).
struct RenamedAnimal
{
    const data::TableDef *animals = nullptr;
    const char *idColumn = nullptr;
    const data::TableDef *log = nullptr;
    const char *logOld = nullptr;
    const char *logNew = nullptr;
    QString from;
    QString to;

    QString other(const QString &id) const { return id == from ? to : from; }

    // Before each run: the log emptied, and the animal under the identifier it
    // has now (a run may end between there and back); the identifier it is
    // changed away from.
    QString reset(data::Session &s) const
    {
        run(s, QStringLiteral("DELETE FROM {") + QLatin1String(log->label) + u'}');
        QSqlQuery q = s.connection().query();
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?")
                      .arg(s.access(*animals).sqlName(), QLatin1String(idColumn)));
        q.bindValue(0, from);
        return q.exec() && q.next() && q.value(0).toInt() == 1 ? from : to;
    }
};

// The catalogue's statements prepared once (a column narrowed on rename keeps
// its rows holding 0 in its other field), bound and run in one transaction
// with the insert of the log row, each iteration changing the animal to its
// other identifier.
inline void rawRenames(benchmark::State &state, data::Session &s, const common::AnimalProfile &profile,
                       const RenamedAnimal &animal)
{
    data::Connection &c = s.connection();
    std::vector<QSqlQuery> updates;
    for (const auto &column : profile.renamedColumns) {
        updates.push_back(c.query());
        const QString name = QString::fromLatin1(column.table->fields[column.field].column);
        const QString narrowed =
            column.narrowedOnRename
                ? QStringLiteral(" AND %1 = 0").arg(QString::fromLatin1(column.table->fields[column.repeatOnlyWhereZero].column))
                : QString();
        updates.back().prepare(
            QStringLiteral("UPDATE %1 SET %2 = ? WHERE %2 = ?%3").arg(s.access(*column.table).sqlName(), name, narrowed));
    }
    QSqlQuery log = c.query();
    log.prepare(QStringLiteral("INSERT INTO %1 (%2, %3, DATUM, VREME, KORISNIK, IME_RACUNARA, SH_VLASNIKA) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?)")
                    .arg(s.access(*animal.log).sqlName(), QLatin1String(animal.logOld), QLatin1String(animal.logNew)));
    auto change = [&](const QString &from, const QString &to, int time) {
        if (!c.begin())
            return false;
        bool ok = true;
        for (QSqlQuery &q : updates) {
            q.bindValue(0, to);
            q.bindValue(1, from);
            ok = ok && q.exec();
        }
        const QVariantList values{from, to, 90000, time, QStringLiteral("bench"), QStringLiteral("BENCH"),
                                  QStringLiteral("0001")};
        for (int v = 0; v < values.size(); ++v)
            log.bindValue(v, values[v]);
        ok = ok && log.exec();
        if (!ok) {
            (void)c.rollback();
            return false;
        }
        return bool(c.commit());
    };
    QString id = animal.reset(s);
    int time = 0;
    for (auto _ : state) {
        if (!change(id, animal.other(id), ++time))
            state.SkipWithError("raw change failed");
        id = animal.other(id);
    }
}

} // namespace benchsupport
