// What Koze's start benchmarks share (bench/koze_start, bench/koze_largestart):
// the shell's managers set up as a program's tests set them up, Koze's start
// with its connection window confirmed and its closing with its files' checks
// forgotten, the goats and owners filled into the
// organisation database once, the statements of one untimed start taken from
// SQLite's own trace of every connection it opened, and the bare side's
// replay of them through the sqlite3 C API, every row and value read.
#pragma once

#include "koze/frame/kozeprofile.h"
#include "koze/parts.h"

#include "koze_dict/dictionary.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/VLASNICI.h"

#include "common/frame/main.h"
#include "common/frame/profile.h"
#include "common/frame/runprogram.h"
#include "common/frame/services.h"

#include "platform/core/serbiantext.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/filechecks.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include "keptdata.h"
#include "rawstartwindows.h"

#include <QtCore/QDir>
#include <QtWidgets/QApplication>

#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace benchsupport {

// The shell's process-wide managers, as a program's tests set them up.
struct KozeShell
{
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    ui::ProcedureRegistry registry;
    ui::MessageRecorder messages;
};

// The shell over the data root the environment variable `rootVariable`
// names, else the folder `folder` beside the program; Koze registered, no
// update asked for, the user and workstation a start names.
inline std::unique_ptr<KozeShell> makeKozeShell(const char *rootVariable, const QString &folder)
{
    QString root = qEnvironmentVariable(rootVariable);
    if (root.isEmpty())
        root = QDir(QCoreApplication::applicationDirPath()).filePath(folder);
    QDir().mkpath(root);
    qputenv("HERDBOOK_DATA_ROOT", root.toUtf8());
    auto shell = std::make_unique<KozeShell>();
    shell->errors = std::make_unique<ui::ErrorManager>();
    shell->state = std::make_unique<ui::AppState>();
    const common::Profile profile = koze::profile();
    shell->ini = std::make_unique<ui::IniManager>(QDir(root).filePath(profile.iniFileName));
    common::registerProgram(profile, shell->registry, &koze::registerParts);
    common::resetServices();
    common::services().startUpdater = [] { return false; };
    shell->state->setUserName(QStringLiteral("marko"));
    shell->state->setWorkstationName(QStringLiteral("PC7"));
    return shell;
}

// Koze's start, the connection window confirmed as soon as it opens.
inline std::unique_ptr<common::Main> startKoze(KozeShell &shell)
{
    const ConfirmOnShow confirm(QStringLiteral("LoginSQLWindow"));
    auto main = std::make_unique<common::Main>(koze::profile(), shell.registry);
    main->setShowSplash(false);
    if (main->start() != common::Main::Outcome::Opened || !main->frame())
        qFatal("Koze did not open its frame");
    return main;
}

// What is left on the screen after a start's program or bare frame is gone,
// closed and deleted.
inline void closeStartWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->close();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The program closed after a start, its files' checks forgotten: the next
// start checks each file as a new process does. The checks that run on
// their own threads after the frame answers are stopped before the program
// closes (its closing would let them begin, and the pages they read then
// would be in the processor's caches at the next start, which a start of
// its own process never finds).
inline void closeKoze(std::unique_ptr<common::Main> &main)
{
    data::FileChecks::instance().forget();
    main.reset();
    data::FileChecks::instance().forget();
    closeStartWindows();
}

inline data::ConnectionSettings kozeOrganisation()
{
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    settings.dataFolder = common::dataFolder();
    settings.setOrganisation(1);
    return settings;
}

// `goats` goats and `owners` owners in the organisation database the first
// start made, unless they are there.
inline void fillKozeOrganisation(int goats, int owners)
{
    {
        data::Session session(koze::dictionary(), kozeOrganisation());
        openTables(session, {&koze::VLASNICI::def(), &koze::Ovce::def()});
        data::Transaction transaction(session);
        run(session, numbers(owners, 1)
                         + QStringLiteral("INSERT INTO K_VLASNICI (SH_VLASNIKA, IME, ADRESA) "
                                          "SELECT printf('%05d', i), 'Vlasnik ' || i, 'Selo ' || (i % 300) FROM n "
                                          "WHERE NOT EXISTS (SELECT 1 FROM K_VLASNICI)"));
        run(session, numbers(goats)
                         + QStringLiteral("INSERT INTO K_OVCE (ACS, TETOVIR, SH_VLASNIKA, DATUM, POL, RASA, KLJUC) "
                                          "SELECT printf('RS%012d', i), printf('T%08d', i), "
                                          "printf('%05d', 1 + i % ")
                         + QString::number(owners)
                         + QStringLiteral("), 76000 + i % 3000, "
                                          "CASE WHEN i % 9 = 0 THEN 'M' ELSE 'Ž' END, "
                                          "CASE i % 3 WHEN 0 THEN 'SANSKA' WHEN 1 THEN 'ALPINA' ELSE 'DOMACA' END, "
                                          "i FROM n WHERE NOT EXISTS (SELECT 1 FROM K_OVCE)"));
        commitFill(transaction);
    }
    // The checks of the files the fill opened run on no start's time: a
    // bare start measured before the program's first would share its
    // processor with them.
    data::FileChecks::instance().forget();
}

// One statement of a start, on the database file it ran on.
struct TracedStatement
{
    std::string file;
    std::string sql;
};

// The statements of the starts run while a trace is on, and the connections
// they opened.
struct StartTrace
{
    std::vector<TracedStatement> statements;
    int opened = 0;
};

namespace kozestart_detail {

inline StartTrace *tracing = nullptr;

inline int onStatement(unsigned type, void *, void *statement, void *text)
{
    if (type != SQLITE_TRACE_STMT)
        return 0;
    const char *written = static_cast<const char *>(text);
    // A trigger's statements run inside the one that fired it.
    if (written && written[0] == '-' && written[1] == '-')
        return 0;
    auto *st = static_cast<sqlite3_stmt *>(statement);
    char *expanded = sqlite3_expanded_sql(st);
    const char *file = sqlite3_db_filename(sqlite3_db_handle(st), "main");
    tracing->statements.push_back({file ? file : "", expanded ? expanded : written});
    sqlite3_free(expanded);
    return 0;
}

inline int traceConnection(sqlite3 *db, char **, const sqlite3_api_routines *)
{
    ++tracing->opened;
    sqlite3_trace_v2(db, SQLITE_TRACE_STMT, &onStatement, nullptr);
    return SQLITE_OK;
}

} // namespace kozestart_detail

// The statements `start` runs on every connection it opens, with their
// values written in; printed, each with its file, when `printVariable` is set.
// The files' checks on threads of their own are held back meanwhile: they
// run after the frame answers, no statement of the start.
inline void traceStart(StartTrace &trace, const std::function<void()> &start,
                       const std::function<bool(const std::string &)> &leftOut, const char *printVariable)
{
    data::FileChecks::instance().holdChecks(true);
    kozestart_detail::tracing = &trace;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&kozestart_detail::traceConnection));
    start();
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&kozestart_detail::traceConnection));
    kozestart_detail::tracing = nullptr;
    data::FileChecks::instance().forget();
    if (leftOut)
        std::erase_if(trace.statements, [&](const TracedStatement &t) { return leftOut(t.sql); });
    if (qEnvironmentVariableIsSet(printVariable))
        for (const TracedStatement &t : trace.statements)
            std::fprintf(stderr, "%s | %s\n", t.file.c_str(), t.sql.substr(0, 150).c_str());
    if (trace.statements.empty() || trace.opened == 0)
        qFatal("the start ran no statement on a connection of its own (%d opened)", trace.opened);
}

// The order the schema's text keys name (HB_SR): the Serbian alphabet's,
// letter case aside, trailing blanks ignored.
inline int serbianOrder(void *, int n1, const void *p1, int n2, const void *p2)
{
    const auto text = [](const void *p, int n) {
        const char *c = static_cast<const char *>(p);
        while (n > 0 && (c[n - 1] == ' ' || c[n - 1] == 0))
            --n;
        return QString::fromUtf8(c, n);
    };
    return core::serbianCompare(text(p1, n1), text(p2, n2), true);
}

// Every value of every row of `st`, read as the type SQLite holds it in.
inline qint64 readAllValues(sqlite3_stmt *st)
{
    qint64 read = 0;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
            switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                read += sqlite3_column_int64(st, c);
                break;
            case SQLITE_FLOAT:
                read += qint64(sqlite3_column_double(st, c));
                break;
            case SQLITE_NULL:
                break;
            default: {
                // The text's UTF-8 bytes as stored, read where SQLite keeps them.
                const unsigned char *text = sqlite3_column_text(st, c);
                read += sqlite3_column_bytes(st, c) + (text && *text ? 1 : 0);
            }
            }
        }
    }
    return rc == SQLITE_DONE ? read : -1;
}

// The statements the bare side could not run: counted, the first told. The
// start log's row is keyed by the second: the bare side's row (the traced
// start's second) is refused, as are the program's after its first start in
// a second; that is no failure.
struct ReplayFailures
{
    const char *side;
    int failed = 0;
    bool told = false;

    void tell(sqlite3 *db, const std::string &sql)
    {
        if (sqlite3_errcode(db) == SQLITE_CONSTRAINT)
            return;
        ++failed;
        if (!told)
            qWarning("%s: %s: %s", side, sqlite3_errmsg(db), sql.substr(0, 120).c_str());
        told = true;
    }
};

// The traced statements run through the sqlite3 C API, each file opened at
// its first statement and all closed at the end: the values read, added up.
inline qint64 replayStart(const std::vector<TracedStatement> &traced, ReplayFailures &failures)
{
    std::map<std::string, sqlite3 *> handles;
    qint64 read = 0;
    for (const TracedStatement &t : traced) {
        sqlite3 *&db = handles[t.file];
        if (!db) {
            if (sqlite3_open_v2(t.file.empty() ? ":memory:" : t.file.c_str(), &db,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                != SQLITE_OK)
                qFatal("cannot open %s", t.file.c_str());
            sqlite3_create_collation(db, "HB_SR", SQLITE_UTF8, nullptr, &serbianOrder);
        }
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, t.sql.c_str(), int(t.sql.size()), &st, nullptr) != SQLITE_OK) {
            failures.tell(db, t.sql);
            continue;
        }
        const qint64 r = readAllValues(st);
        if (r < 0)
            failures.tell(db, t.sql);
        else
            read += r;
        sqlite3_finalize(st);
    }
    for (auto &[file, db] : handles)
        sqlite3_close(db);
    return read;
}

// A benchmark program's main: offscreen unless a platform is named, `done`
// run after the benchmarks (the shell let go while the application stands).
inline int runStartBenchmarks(int argc, char **argv, const std::function<void()> &done)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    done();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
