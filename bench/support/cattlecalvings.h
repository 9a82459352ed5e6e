#pragma once
// A cattle program's calving register over 2,000,000 calvings against the raw
// engine on the same SQLite file, for a program P that names its dictionary,
// its tables (GRLA, Promene, VLASNICI, MESTA, Asist, Sluzbe, Knjige, BIKOVI,
// and Trezor where its places belong to districts: kDistricts), whether its
// stored table names differ from the plain ones (kPrefixed), the dams' breed,
// the register's list declaration, its export's request and tables, the raw
// export's condition and order, and the data folder:
// - listOpenYear<P> / rawOpenYear<P>: KnjigaRegistra's own list (the book and
//   the period as its filter, the register order, the count UKGRLA by the
//   database) opening a year of one book (about 10,000 calvings), against the
//   raw keyset query of the same first page (same joins, columns, order and
//   condition) plus its COUNT(*): target 1.5 times;
// - registerExport<P> / rawRegisterExport<P>: the register export of the
//   program's request, against one raw query over the same joins writing the
//   same 23 values a line: target 2 times.
// The file is built once in the build folder, in P::folder().

#include "common/calvingregister/registerexport.h"
#include "platform/core/codepage.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

namespace benchsupport::calvings {

inline constexpr int kCalvings = 2000000;
inline constexpr int kBooks = 20;
inline constexpr int kPage = 100;   // what the list reads at a time
inline const qint32 kFirstDay = core::dayNumber(2015, 1, 1);

inline std::unique_ptr<data::Session> session;
inline std::unique_ptr<ui::AppState> state;

// The stored names of P's tables in a statement written with the plain ones
// (PROMENE, GRLA, ...), for a program whose stored names differ.
template<class P>
QString sqlNames(QString sql)
{
    if constexpr (P::kPrefixed) {
        const std::pair<const char *, const data::TableDef *> tables[] = {
            {"PROMENE", &P::Promene::def()}, {"GRLA", &P::GRLA::def()},     {"VLASNICI", &P::VLASNICI::def()},
            {"MESTA", &P::MESTA::def()},     {"ASIST", &P::Asist::def()},   {"SLUZBE", &P::Sluzbe::def()},
            {"KNJIGE", &P::Knjige::def()},   {"BIKOVI", &P::BIKOVI::def()}, {"TREZOR", &P::Trezor::def()}};
        for (const auto &[plain, def] : tables)
            sql.replace(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(plain))), session->nameOf(*def));
    }
    return sql;
}

template<class P>
QString benchFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(P::folder());
}

// Calving i: day kFirstDay + i * 3653 / kCalvings (ten years), book i % 20, register year the calving's year.
template<class P>
data::Session &bigSession()
{
    if (session)
        return *session;
    const QString folder = benchFolder<P>();
    QDir().mkpath(folder);
    const bool exists = QFile::exists(QDir(folder).filePath(QStringLiteral("DRVC_001.db")));
    data::ConnectionSettings s = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    s.setOrganisation(1);
    s.dataFolder = folder;
    session = std::make_unique<data::Session>(P::dictionary(), s);
    for (const data::TableDef *t : {&P::GRLA::def(), &P::Promene::def(), &P::VLASNICI::def(), &P::MESTA::def(),
                                    &P::Asist::def(), &P::Sluzbe::def(), &P::Knjige::def(), &P::BIKOVI::def()})
        if (!session->access(*t).open())
            qFatal("cannot open the benchmark tables");
    if constexpr (P::kDistricts)
        if (!session->access(P::Trezor::def()).open())
            qFatal("cannot open the benchmark tables");
    if (!exists) {
        data::Connection &c = session->connection();
        const auto run = [&c](const QString &plain) {
            const QString sql = sqlNames<P>(plain);
            if (data::Result r = c.exec(sql); !r)
                qFatal("%s: %s", qPrintable(sql.left(60)), qPrintable(r.text()));
        };
        const auto upTo = [](int last) {
            return QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ").arg(last);
        };
        run(QStringLiteral("BEGIN IMMEDIATE"));
        run(upTo(19) + QStringLiteral("INSERT INTO SLUZBE (SH_SLUZBE, NAZIV1) SELECT i, 'Sluzba ' || i FROM n"));
        if constexpr (P::kDistricts) {
            run(upTo(29) + QStringLiteral("INSERT INTO TREZOR (SHTREZORA, NAZIV) SELECT i, 'Okrug ' || i FROM n"));
            run(upTo(299) + QStringLiteral("INSERT INTO MESTA (SH_MESTA, NAZIV, SH_SLUZBE, SHTREZORA) "
                                           "SELECT printf('%05d', i), 'Mesto ' || i, i % 20, i % 30 FROM n"));
        } else {
            run(upTo(299) + QStringLiteral("INSERT INTO MESTA (SH_MESTA, NAZIV, SH_SLUZBE) "
                                           "SELECT printf('%05d', i), 'Mesto ' || i, i % 20 FROM n"));
        }
        run(upTo(49) + QStringLiteral("INSERT INTO ASIST (SHASIST, NAZIV) SELECT i, 'Asistent ' || i FROM n"));
        run(upTo(4999) + QStringLiteral("INSERT INTO VLASNICI (SH_VLASNIKA, IME, SH_MESTA, BPG, SHASIST) "
                                        "SELECT printf('%04d', i), 'Vlasnik ' || i, printf('%05d', i % 300), printf('%012d', i), i % 50 FROM n"));
        run(upTo(kBooks - 1) + QStringLiteral("INSERT INTO KNJIGE (KNJIGA, NAZIV1) SELECT printf('B%02d', i), 'Knjiga ' || i FROM n"));
        run(upTo(199) + QStringLiteral("INSERT INTO BIKOVI (HB, IME_BIKA, ID) SELECT printf('HB%04d', i), 'Bik ' || i, printf('BID%04d', i) FROM n"));
        run(upTo(399999) + QStringLiteral("INSERT INTO GRLA (IDG, SH_VLASNIKA, IME_GRLA, TETOVIR_GR, HB, RASA, OTAC, IDM, DATUM, STATUS) "
                                          "SELECT printf('RS%010d', i), printf('%04d', i % 5000), 'Krava ' || i, printf('T%06d', i), "
                                          "printf('HB%07d', i), 'BREED', printf('HB%04d', i % 200), printf('RS%010d', (i + 7) % 400000), "
                                          "FIRST - 1000, 'Ž' FROM n")
                .replace(QStringLiteral("FIRST"), QString::number(kFirstDay))
                .replace(QStringLiteral("BREED"), QLatin1String(P::breed)));
        run(upTo(kCalvings - 1) + QStringLiteral(
                "INSERT INTO PROMENE (RECID, IDG, DATUM_T, PARITET, KNJIGA, PREKNJIGA, GODREG, REGBR, BIK_OS, SH_VLASNIKA, "
                "TBRT, ID_TELETA, POL, STATUS_T, TTT, TOK, OT, OTT, DATUM_O) "
                "SELECT printf('C%010d', i), printf('RS%010d', i % 400000), FIRST + i * 3653 / TOTAL, 1 + i % 6, "
                "printf('B%02d', i % BOOKS), printf('B%02d', i % BOOKS), 2015 + (i * 3653 / TOTAL) / 366, 1 + i / BOOKS, "
                "printf('HB%04d', i % 200), printf('%04d', i % 5000), printf('%05d', i % 99999), printf('RS%010d', 400000 + i), "
                "CASE WHEN i % 2 = 0 THEN 'M' ELSE 'Ž' END, CASE WHEN i % 50 = 0 THEN 'M' ELSE 'Ž' END, 30 + i % 20, 'N', "
                "i % 5, i % 4, FIRST + i * 3653 / TOTAL - 280 FROM n")
                .replace(QStringLiteral("FIRST"), QString::number(kFirstDay))
                .replace(QStringLiteral("TOTAL"), QString::number(kCalvings))
                .replace(QStringLiteral("BOOKS"), QString::number(kBooks)));
        run(QStringLiteral("COMMIT"));
        run(QStringLiteral("ANALYZE"));
    }
    return *session;
}

// A year of book B05: 2020.
template<class P>
void openYear()
{
    bigSession<P>();
    if (!state) {
        state = std::make_unique<ui::AppState>();
        state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PSS"));
    }
    ui::Period p;
    p.from = core::dayNumber(2020, 1, 1);
    p.to = core::dayNumber(2020, 12, 31);
    state->setPeriod(p);
    session->record<typename P::Knjige>().KNJIGA = QStringLiteral("B05");
    session->record<typename P::Knjige>().NAZIV1 = QStringLiteral("Knjiga 5");
}

// The raw side's joins: the list's tables in its order, aliased t0 to t5 (t6
// the places' districts where the program has them).
template<class P>
QString rawFrom()
{
    QString from = QStringLiteral(
        " FROM PROMENE t0 LEFT JOIN GRLA t1 ON t1.IDG = t0.IDG LEFT JOIN VLASNICI t2 ON t2.SH_VLASNIKA = t0.SH_VLASNIKA "
        "LEFT JOIN ASIST t3 ON t3.SHASIST = t2.SHASIST LEFT JOIN MESTA t4 ON t4.SH_MESTA = t2.SH_MESTA "
        "LEFT JOIN SLUZBE t5 ON t5.SH_SLUZBE = t4.SH_SLUZBE ");
    if constexpr (P::kDistricts)
        from += QStringLiteral("LEFT JOIN TREZOR t6 ON t6.SHTREZORA = t4.SHTREZORA ");
    return from;
}

// Every column of the joined tables but the memos and blobs.
template<class P>
QString rawColumns()
{
    std::vector<const data::TableDef *> defs{&P::Promene::def(), &P::GRLA::def(), &P::VLASNICI::def(), &P::Asist::def(),
                                             &P::MESTA::def(), &P::Sluzbe::def()};
    if constexpr (P::kDistricts)
        defs.push_back(&P::Trezor::def());
    QStringList columns;
    for (size_t t = 0; t < defs.size(); ++t)
        for (int f = 0; f < defs[t]->fieldCount; ++f)
            if (defs[t]->fields[f].type != data::FieldType::Memo && defs[t]->fields[f].type != data::FieldType::Blob)
                columns << QStringLiteral("t%1.\"%2\"").arg(t).arg(QString::fromLatin1(defs[t]->fields[f].column));
    return columns.join(QLatin1String(", "));
}

template<class P>
void listOpenYear(benchmark::State &st)
{
    openYear<P>();
    const ui::ListDeclaration declaration = P::registerListDeclaration(session.get());
    for (auto _ : st) {
        ui::RecordListView list(*session, declaration);
        if (!list.open() || list.rowCount() == 0 || list.total(QStringLiteral("UKGRLA")).toLongLong() < 5000)
            st.SkipWithError("open failed");
    }
}

template<class P>
void rawOpenYear(benchmark::State &st)
{
    openYear<P>();
    const QString where = QStringLiteral("WHERE t0.KNJIGA = ? COLLATE HB_SR AND t0.DATUM_T >= ? AND t0.DATUM_T <= ? ");
    const QString page = QStringLiteral("SELECT ") + rawColumns<P>() + rawFrom<P>() + where
                         + QStringLiteral("ORDER BY t0.KNJIGA COLLATE HB_SR, t0.GODREG, t0.REGBR, t0.RECID COLLATE HB_SR LIMIT %1").arg(kPage);
    const QString count = QStringLiteral("SELECT COUNT(*)") + rawFrom<P>() + where;
    const QVariantList values{QStringLiteral("B05"), core::dayNumber(2020, 1, 1), core::dayNumber(2020, 12, 31)};
    for (auto _ : st) {
        QSqlQuery q = session->connection().query();
        q.prepare(sqlNames<P>(page));
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values[i]);
        if (!q.exec())
            st.SkipWithError("raw page failed");
        std::vector<QVariantList> rows;
        const int columns = q.record().count();
        while (q.next()) {
            QVariantList row;
            for (int c = 0; c < columns; ++c)
                row << q.value(c);
            rows.push_back(std::move(row));
        }
        q.finish();
        QSqlQuery n = session->connection().query();
        n.prepare(sqlNames<P>(count));
        for (int i = 0; i < values.size(); ++i)
            n.bindValue(i, values[i]);
        if (!n.exec() || !n.next() || n.value(0).toInt() < 5000)
            st.SkipWithError("raw count failed");
        n.finish();
        benchmark::DoNotOptimize(rows.size());
    }
}

template<class P>
void registerExport(benchmark::State &st)
{
    bigSession<P>();
    const common::RegisterExportRequest request = P::exportRequest();
    const QString path = QDir(benchFolder<P>()).filePath(QStringLiteral("export.txt"));
    for (auto _ : st)
        if (!common::RegisterExport::write(*session, P::exportTables(), path, request))
            st.SkipWithError("export failed");
}

template<class P>
void rawRegisterExport(benchmark::State &st)
{
    bigSession<P>();
    const common::RegisterExportRequest request = P::exportRequest();
    const QString path = QDir(benchFolder<P>()).filePath(QStringLiteral("raw.txt"));
    const QString sql = QStringLiteral("SELECT t0.IDG, t1.TETOVIR_GR, t1.HB, t1.DEOGME, t1.IME_GRLA, t1.RASA, t1.OTAC, t1.IDM, t1.TM, "
                                       "t0.BIK_OS, t0.DATUM_T, t0.TOK, t0.POL, t0.ID_TELETA, t0.TBRT, t0.TTT, t0.KNJIGA, t0.REGBR, "
                                       "t0.GODREG, t0.STATUS_T, t0.IME_GRLA, t2.BPG, t2.IME")
                        + rawFrom<P>() + QLatin1String(P::rawExportCondition);
    for (auto _ : st) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            st.SkipWithError("cannot write");
        QSqlQuery q = session->connection().query();
        q.setForwardOnly(true);
        q.prepare(sqlNames<P>(sql));
        q.bindValue(0, request.from);
        q.bindValue(1, request.to);
        if (!request.book.isEmpty())
            q.bindValue(2, request.book);
        if (!q.exec())
            st.SkipWithError("raw export failed");
        QStringList values;
        while (q.next()) {
            values.clear();
            for (int c = 0; c < 23; ++c)
                values << q.value(c).toString();
            file.write(core::encodeText(values.join(QLatin1Char('\t')) + QStringLiteral("\r\n"), core::CodePage::Cp1250));
        }
        q.finish();
    }
}

// The program's run: the session and the application state let go at the end.
inline int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    session.reset();
    state.reset();
    return 0;
}

} // namespace benchsupport::calvings
