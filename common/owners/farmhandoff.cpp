#include "farmhandoff.h"

#include "platform/core/atomicfile.h"
#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <sqlite3.h>

#include <memory>

namespace common {

namespace {

QAtomicInt farmFileCounter;

// A connection of its own to the hand-off file (closed when it goes).
std::unique_ptr<data::Connection> farmFileConnection(const QString &path)
{
    data::ConnectionSettings s;
    s.engine = data::Engine::Sqlite;
    const QFileInfo info(path);
    s.dataFolder = info.absolutePath();
    s.mainFile = info.absoluteFilePath();
    s.databases.insert(QStringLiteral("VezaSQL"), QStringLiteral("main"));
    return std::make_unique<data::Connection>(
        s, QStringLiteral("hb_farmhandoff_%1").arg(farmFileCounter.fetchAndAddRelaxed(1)));
}

data::Result farmStatement(data::Connection &c, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery q = c.query();
    if (!q.prepare(sql))
        return c.errorOf(q.lastError());
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        return c.errorOf(q.lastError());
    return {};
}

// A text as the file keeps it: never NULL (a missing name is an empty one), cut to `width`.
QString farmText(const QString &text, int width)
{
    const QString kept = width < 0 ? text : text.left(width);
    return kept.isNull() ? QStringLiteral("") : kept;
}

data::Result writeFarmRow(data::Connection &c, const FarmHandOff &r)
{
    if (data::Result step = c.exec(QStringLiteral("DROP TABLE IF EXISTS \"REGFARM\"")); !step)
        return step;
    if (data::Result step = c.exec(QStringLiteral(
            "CREATE TABLE \"REGFARM\" (\"RB\" INTEGER NOT NULL PRIMARY KEY, \"OOO\" INTEGER NOT NULL, "
            "\"SH_VLASNIKA\" TEXT NOT NULL, \"NAZIV\" TEXT NOT NULL, \"PROGRAM\" TEXT NOT NULL)"));
        !step)
        return step;
    return farmStatement(c,
                         QStringLiteral("INSERT INTO \"REGFARM\" (\"RB\", \"OOO\", \"SH_VLASNIKA\", \"NAZIV\", \"PROGRAM\") "
                                        "VALUES (1, ?, ?, ?, ?)"),
                         {qint16(r.organisation), farmText(r.owner, farmOwnerWidth), farmText(r.name, farmNameWidth),
                          farmText(r.program, farmProgramWidth)});
}

} // namespace

data::Result writeFarmHandOff(const QString &path, const FarmHandOff &record)
{
    const QFileInfo file(path);
    if (file.isDir())
        return data::Error(data::FileCreationError,
                           core::writeFailureMessage(path, core::WriteFailure::Other, QStringLiteral("Is a directory")));
    // The connection would make a missing folder; the file goes only where the caller's folder is.
    if (!QFileInfo(file.absolutePath()).isDir())
        return data::Error(data::FileCreationError, core::writeFailureMessage(path, core::WriteFailure::FolderMissing, {}));
    // The file is built beside its place, from the earlier one when there is
    // one (a file of another making then stays refused), and takes its place
    // only when the whole row is in: a failed write leaves the earlier file.
    QString message;
    const QString temporary = core::temporaryFileBeside(path, &message);
    if (temporary.isEmpty())
        return data::Error(data::FileCreationError, message);
    data::Result written;
    if (file.exists() && !core::copyWholeFile(path, temporary, &message)) {
        // Told as the hand-off file's own: the temporary file is no name the user knows.
        written = data::Error(data::FileCreationError,
                              message.replace(QDir::toNativeSeparators(temporary), QDir::toNativeSeparators(path)));
    } else {
        std::unique_ptr<data::Connection> c = farmFileConnection(temporary);
        written = c->open();
        if (written)
            written = c->begin();
        if (written) {
            written = writeFarmRow(*c, record);
            if (written)
                written = c->commit();
            else
                (void)c->rollback();
        }
    }
    if (!written) {
        QFile::remove(temporary);
        return written;
    }
    if (!core::replaceWithFile(temporary, path, &message))
        return data::Error(data::FileCreationError, message);
    return {};
}

namespace {

// The longest a hand-off file may take to read: a file of another making
// (a view over an endless query, say) is given up after it.
constexpr int kReadMilliseconds = 2000;

int stopWhenLate(void *deadline)
{
    return static_cast<QDeadlineTimer *>(deadline)->hasExpired() ? 1 : 0;
}

// The text of `column` as the record keeps it: a text of at most `width`
// characters without control characters; blanks at its end do not count.
std::optional<QString> farmTextValue(const QSqlQuery &q, int column, int width)
{
    const QVariant v = q.value(column);
    if (v.isNull() || v.typeId() != QMetaType::QString)
        return std::nullopt;
    QString text = v.toString();
    while (text.endsWith(u' '))
        text.chop(1);
    if (text.size() > width)
        return std::nullopt;
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format || c.isSurrogate())
            return std::nullopt;
    }
    return text;
}

// The row `q` stands on, when each value is one its column holds: the
// organisation a whole number of three digits at most, the texts no longer
// than theirs.
template<class Refuse>
std::optional<FarmHandOff> checkedRow(const QSqlQuery &q, const Refuse &refuse)
{
    const QVariant organisation = q.value(0);
    const bool whole = organisation.typeId() == QMetaType::LongLong || organisation.typeId() == QMetaType::Int;
    const qlonglong number = whole ? organisation.toLongLong() : -1;
    if (number < 0 || number > 999)
        return refuse(QString::fromUtf8("broj organizacije \"%1\" nije ceo broj od 0 do 999")
                          .arg(organisation.toString().left(20)));
    const std::optional<QString> owner = farmTextValue(q, 1, farmOwnerWidth);
    if (!owner)
        return refuse(QString::fromUtf8("šifra vlasnika nije tekst od najviše %1 znaka").arg(farmOwnerWidth));
    const std::optional<QString> farm = farmTextValue(q, 2, farmNameWidth);
    if (!farm)
        return refuse(QString::fromUtf8("naziv farme nije tekst od najviše %1 znakova").arg(farmNameWidth));
    const std::optional<QString> program = farmTextValue(q, 3, farmProgramWidth);
    if (!program)
        return refuse(QString::fromUtf8("naziv programa nije tekst od najviše %1 znakova").arg(farmProgramWidth));
    return FarmHandOff{int(number), *owner, *farm, *program};
}

// Whether SQLite's code `code` says the file is damaged or no database at all.
bool farmFileDamaged(int code)
{
    return (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
}

// What became of the read, by SQLite's code, as the refusal says it.
QString farmFileFailure(int code)
{
    if (farmFileDamaged(code))
        return QString::fromUtf8("fajl je oštećen ili nije registracioni fajl");
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QString::fromUtf8("fajl je zauzet: drugi program upravo upisuje u njega");
    case SQLITE_CANTOPEN:
        return QString::fromUtf8("fajl ne može da se otvori");
    case SQLITE_IOERR:
        return QString::fromUtf8("disk nije dozvolio čitanje fajla");
    default:
        return QString::fromUtf8("fajl ne može da se pročita");
    }
}

} // namespace

std::optional<FarmHandOff> readFarmHandOff(const QString &path, QString *refusal, data::Error *engine)
{
    auto refuse = [refusal](const QString &why) -> std::optional<FarmHandOff> {
        if (refusal)
            *refusal = why;
        return std::nullopt;
    };
    // The engine could not read the file: what happened, and the engine's words.
    auto unread = [&refuse, engine](const QSqlError &error) -> std::optional<FarmHandOff> {
        const int code = error.nativeErrorCode().toInt();
        const QString text = (error.databaseText().isEmpty() ? error.driverText() : error.databaseText()).trimmed();
        if (engine)
            *engine = data::Error(farmFileDamaged(code) ? data::DatabaseDamaged : data::BackEndError, text,
                                  error.nativeErrorCode());
        return refuse(farmFileFailure(code));
    };
    // Reading never makes a file, nor changes one; only a missing one is no file.
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink())
        return std::nullopt;
    if (file.isDir())
        return refuse(QString::fromUtf8("na mestu fajla je folder"));
    const QString name = QStringLiteral("hb_farmhandoff_%1").arg(farmFileCounter.fetchAndAddRelaxed(1));
    std::optional<FarmHandOff> out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(file.absoluteFilePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(kReadMilliseconds));
        if (!db.open()) {
            out = unread(db.lastError());
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return out;
        }
        QDeadlineTimer deadline(kReadMilliseconds);
        const QVariant handle = db.driver()->handle();
        sqlite3 *h = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
                         ? *static_cast<sqlite3 *const *>(handle.constData())
                         : nullptr;
        if (h)
            sqlite3_progress_handler(h, 1000, &stopWhenLate, &deadline);
        const QString late = QString::fromUtf8("se ne može pročitati za %1 s").arg(kReadMilliseconds / 1000);
        // A statement that failed: given up when it took too long (the reader
        // stopped it), else the engine's failure (a writer that held the file
        // past the wait is the engine's too).
        auto failed = [&](const QSqlQuery &q) {
            return (q.lastError().nativeErrorCode().toInt() & 0xff) == SQLITE_INTERRUPT ? refuse(late)
                                                                                       : unread(q.lastError());
        };
        QSqlQuery q(db);
        // Only the table the programs write: a view of that name is no hand-off.
        QString kind;
        if (!q.exec(QStringLiteral("SELECT type FROM sqlite_master WHERE name = 'REGFARM' COLLATE NOCASE"))) {
            out = failed(q);
        } else if (!q.next() && q.lastError().isValid()) {
            out = failed(q);
        } else {
            if (q.isValid())
                kind = q.value(0).toString();
            q.finish();
            if (kind.isEmpty()) {
                out = refuse(QString::fromUtf8("u njemu nema tabele REGFARM"));
            } else if (kind != QLatin1String("table")) {
                out = refuse(QString::fromUtf8("REGFARM u njemu nije tabela"));
            } else if (!q.exec(QStringLiteral("SELECT \"OOO\", \"SH_VLASNIKA\", \"NAZIV\", \"PROGRAM\" "
                                              "FROM \"REGFARM\" WHERE \"RB\" = 1"))) {
                out = failed(q);
            } else if (q.next()) {
                out = checkedRow(q, refuse);
            } else if (q.lastError().isValid()) {
                out = failed(q);
            } else if (deadline.hasExpired()) {
                out = refuse(late);
            }
        }
        if (h)
            sqlite3_progress_handler(h, 0, nullptr, nullptr);
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

data::Result copyFarmHandOff(const QString &path, const QString &destination)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly))
        return data::Error(data::AccessDenied, QStringLiteral("Datoteka %1 ne može da se pročita; proverite da li postoji. (%2)")
                                                   .arg(QDir::toNativeSeparators(path), source.errorString()));
    const QByteArray bytes = source.readAll();
    // Written whole or not at all: a copy that cannot be written leaves the older one.
    if (QString message; !core::writeWholeFile(destination, bytes, &message))
        return data::Error(data::FileCreationError, message);
    QFile check(destination);
    if (!check.open(QIODevice::ReadOnly) || check.readAll() != bytes)
        return data::Error(data::FileCreationError,
                           QStringLiteral("Datoteka %1 se ne slaže sa upisanom; ponovite kopiranje.").arg(QDir::toNativeSeparators(destination)));
    return {};
}

data::Result handOffFarm(const QString &path, const QString &destination, const FarmHandOff &record,
                         FarmHandOffStep *failed)
{
    const auto fails = [failed](FarmHandOffStep step, data::Result r) {
        if (failed)
            *failed = step;
        return r;
    };
    const QString code = record.owner.trimmed();
    if (code.size() > farmOwnerWidth)
        return fails(FarmHandOffStep::Code,
                     data::Error(data::InvalidFieldValue,
                                 QStringLiteral("Šifra vlasnika %1 ima više od %2 znaka.").arg(code).arg(farmOwnerWidth)));
    if (data::Result written = writeFarmHandOff(path, record); !written)
        return fails(FarmHandOffStep::Write, written);
    if (data::Result copied = copyFarmHandOff(path, destination); !copied)
        return fails(FarmHandOffStep::Copy, copied);
    return {};
}

} // namespace common
