#include "tableaccess.h"

#include "connection.h"
#include "dialect.h"
#include "fieldvalue.h"
#include "keyset.h"
#include "session.h"
#include "sqlquery.h"

#include "platform/core/atomicfile.h"
#include "platform/core/codepage.h"
#include "platform/core/decimal.h"

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QHash>
#include <QtCore/QFileInfo>
#include <QtCore/QDir>

#include <cmath>
#include <cstring>
#include <deque>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace data {

namespace {

// A text file's line that could not be written: the file and the cause in
// Serbian, what to do, then the system's words.
Error textFileFailure(const QString &path, const QFile &file)
{
    const QString text = file.errorString();
    const QString lower = text.toLower();
    core::WriteFailure why = core::WriteFailure::Other;
    if (file.error() == QFileDevice::ResourceError || lower.contains(QLatin1String("no space"))
        || lower.contains(QLatin1String("quota")))
        why = core::WriteFailure::DiskFull;
    else if (file.error() == QFileDevice::PermissionsError || lower.contains(QLatin1String("permission"))
             || lower.contains(QLatin1String("read-only")))
        why = core::WriteFailure::NoRight;
    else if (!QFileInfo(QFileInfo(path).absolutePath()).isDir())
        why = core::WriteFailure::FolderMissing;
    Error e(BackEndError, text);
    e.setMessage({QStringLiteral("Datoteka nije upisana"), core::writeFailureMessage(path, why, text)});
    return e;
}


constexpr int kPageRows = 64;

bool isLarge(const FieldDef &f) { return f.type == FieldType::Memo || f.type == FieldType::Blob; }
bool isText(const FieldDef &f) { return f.maxChars > 0; }

// The class of a column type, to compare the catalogue with a declaration.
enum class TypeClass { Number, Text, Date, Time, Binary, Unknown, Missing };

// The class of a lower-case type's text, told by the words it holds
// (`has`) and the word it begins with (`begins`).
template<class Has, class Begins>
TypeClass classOfWords(Has &&has, Begins &&begins)
{
    if (has("char") || has("text") || has("clob"))
        return TypeClass::Text;
    if (has("blob") || has("bytea") || has("binary"))
        return TypeClass::Binary;
    if (begins("date"))
        return TypeClass::Date;
    if (begins("time"))
        return TypeClass::Time;
    if (has("int") || has("float") || has("double") || has("real") || has("numeric") || has("decimal")
        || has("money") || has("bit"))
        return TypeClass::Number;
    return TypeClass::Unknown;
}

TypeClass classOf(const QString &sqlType)
{
    const QString t = sqlType.toLower();
    return classOfWords([&](const char *word) { return t.contains(QLatin1StringView(word)); },
                        [&](const char *word) { return t.startsWith(QLatin1StringView(word)); });
}

// The same for a type of `size` ASCII bytes where SQLite keeps it, its
// letters lowered once into a buffer of its own.
TypeClass classOfAscii(const char *bytes, int size)
{
    char buffer[64];
    std::string longer;
    char *lower = buffer;
    if (size > int(sizeof buffer)) {
        longer.resize(size_t(size));
        lower = longer.data();
    }
    for (int i = 0; i < size; ++i)
        lower[i] = bytes[i] >= 'A' && bytes[i] <= 'Z' ? char(bytes[i] + ('a' - 'A')) : bytes[i];
    const std::string_view t(lower, size_t(size));
    return classOfWords([&](const char *word) { return t.find(word) != std::string_view::npos; },
                        [&](const char *word) { return t.starts_with(word); });
}

TypeClass classOf(const FieldDef &f)
{
    switch (f.type) {
    case FieldType::Date: return TypeClass::Date;
    case FieldType::Time: return TypeClass::Time;
    case FieldType::Blob: return TypeClass::Binary;
    // A CSTRING(1) holds no character but is a text column all the same
    // (the dialect makes it one): a table made with it opens again.
    default:
        return isText(f) || Internal::isTextField(f) ? TypeClass::Text : TypeClass::Number;
    }
}

// Whether writing `value` would store what the column holds as read (`stored`):
// the same null-ness and the same value as the engine keeps it. Where the two
// are not plainly comparable the column counts as changed.
bool sameStored(const QVariant &stored, const QVariant &value)
{
    const auto isNull = [](const QVariant &v) {
        return v.isNull() || (v.userType() == QMetaType::QString && v.toString().isNull())
               || (v.userType() == QMetaType::QByteArray && v.toByteArray().isNull());
    };
    const bool storedNull = isNull(stored), valueNull = isNull(value);
    if (storedNull || valueNull)
        return storedNull && valueNull;
    const int s = stored.userType(), v = value.userType();
    if (s == v)
        return stored == value;
    const auto isWhole = [](int t) {
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::UInt || t == QMetaType::ULongLong;
    };
    if (isWhole(s) && isWhole(v))
        return stored.toLongLong() == value.toLongLong();
    // SQLite keeps dates and times as the texts they are bound as.
    if (s == QMetaType::QString && v == QMetaType::QDate)
        return stored.toString() == value.toDate().toString(Qt::ISODate);
    if (s == QMetaType::QString && v == QMetaType::QTime)
        return stored.toString() == value.toTime().toString(QStringLiteral("hh:mm:ss.zzz"));
    return false;
}

// sameStored() for a row found again by its values: a decimal column comes
// back from the server as a number (or a text of other decimals) where the
// record binds its text, so it is compared as the amount; a real read back
// as another kind as the number.
bool sameStoredIn(const FieldDef &f, const QVariant &stored, const QVariant &value)
{
    if (stored.isNull() || value.isNull() || stored.userType() == value.userType())
        return sameStored(stored, value);
    const auto number = [&f](const QVariant &v) {
        const int t = v.userType();
        if (t == QMetaType::Double || t == QMetaType::Float)
            return core::Decimal::fromDouble(v.toDouble(), f.scale);
        return core::Decimal::fromString(v.toString().trimmed());
    };
    switch (f.type) {
    case FieldType::Decimal: {
        const core::Decimal a = number(stored), b = number(value);
        return a.isValid() && b.isValid() && a == b;
    }
    case FieldType::Real: {
        bool okStored = false, okValue = false;
        const double a = stored.toDouble(&okStored), b = value.toDouble(&okValue);
        return okStored && okValue && a == b;
    }
    default: return sameStored(stored, value);
    }
}

// Whether a column of class `have` holds a field declared of class `want`.
bool fits(TypeClass have, TypeClass want, bool datesMayBeText)
{
    return have == want || have == TypeClass::Unknown
           || (datesMayBeText && (want == TypeClass::Date || want == TypeClass::Time) && have == TypeClass::Text);
}

bool isAscii(const char *bytes, int size)
{
    for (int i = 0; i < size; ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return false;
    return true;
}

// What the catalogue holds of each field a table declares: the class of its
// column's type, Missing where it has no column of that name (letter case
// aside); the catalogue's type, in lower case, of a column whose class does
// not fit the declaration's.
struct Catalogued
{
    std::vector<TypeClass> have;
    std::vector<QString> unfit;

    explicit Catalogued(const TableDef &t)
        : have(size_t(t.fieldCount), TypeClass::Missing)
        , unfit(size_t(t.fieldCount))
    {
    }

    // Notes the column of `field`, of class `cls`; `lowerType` gives its
    // type's text, asked for only when the class does not fit.
    template<class LowerType>
    void note(const TableDef &t, int field, TypeClass cls, bool datesMayBeText, LowerType &&lowerType)
    {
        have[size_t(field)] = cls;
        unfit[size_t(field)] = fits(cls, classOf(t.fields[field]), datesMayBeText) ? QString() : lowerType();
    }

    // The catalogue's columns as a lower-case name -> lower-case type map.
    static Catalogued of(const TableDef &t, const QHash<QString, QString> &columns, bool datesMayBeText)
    {
        Catalogued out(t);
        for (int i = 0; i < t.fieldCount; ++i) {
            auto it = columns.constFind(QString::fromUtf8(t.fields[i].column).toLower());
            if (it != columns.constEnd())
                out.note(t, i, classOf(it.value()), datesMayBeText, [&] { return it.value(); });
        }
        return out;
    }
};

// The declared field whose column is `name` (a lower-case text), -1 when none
// is; `guess` is looked at first (the catalogue lists a table's columns in the
// order they were made, mostly the declaration's).
int fieldNamed(const TableDef &t, const QString &name, int guess)
{
    for (int n = 0; n < t.fieldCount; ++n) {
        const int i = (guess + n) % t.fieldCount;
        if (QString::fromUtf8(t.fields[i].column).toLower() == name)
            return i;
    }
    return -1;
}

// The same for a name of `size` ASCII bytes, compared in place with a
// declared name of ASCII letters; one that is not is compared as a text.
int fieldNamedAscii(const TableDef &t, const char *name, int size, int guess)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c; };
    for (int n = 0; n < t.fieldCount; ++n) {
        const int i = (guess + n) % t.fieldCount;
        const char *column = t.fields[i].column;
        int k = 0;
        while (k < size && column[k] && lower(column[k]) == lower(name[k]))
            ++k;
        if (k == size && column[k] == 0)
            return i;
        if (!isAscii(column, int(qstrlen(column)))
            && QString::fromUtf8(column).toLower() == QString::fromLatin1(name, size).toLower())
            return i;
    }
    return -1;
}

// Whether a table exists and, when it does, what the catalogue holds of the
// fields `t` declares, as the connection's tableExists and columns answer
// them. On the embedded engine one read of the catalogue answers both: the
// table found in the same catalogue by the same name, its columns as
// table_info gives them (a table has at least one column, so no row means no
// table), each read where SQLite keeps it. `found` stays empty for a
// missing table; a read that fails (a lock) is its error, never a missing table.
Result existingColumns(Connection &conn, const QString &connection, const QString &table, const TableDef &t,
                       std::optional<Catalogued> *found)
{
    found->reset();
    const bool datesMayBeText = conn.dialect().datesMayBeText();
    if (conn.settings().engine != Engine::Sqlite) {
        bool exists = false;
        if (Result r = conn.findTable(connection, table, &exists); !r || !exists)
            return r;
        QHash<QString, QString> columns;
        if (Result r = conn.readColumns(connection, table, &columns); !r)
            return r;
        *found = Catalogued::of(t, columns, datesMayBeText);
        return {};
    }
    QString master = QStringLiteral("sqlite_master");
    QString schema = QStringLiteral("main");
    if (Dialect::isTemporary(table)) {
        master = QStringLiteral("sqlite_temp_master");
        schema = QStringLiteral("temp");
    } else if (!conn.isOrganisation(connection)) {
        schema = conn.settings().databaseOf(connection);
        master = conn.dialect().quote(schema) + QLatin1String(".sqlite_master");
    }
    // The statement is the same for every table of a database: the
    // connection keeps it prepared, and its texts are read as SQLite keeps them.
    Error failed;
    SqlQuery *q = conn.prepared(QStringLiteral("SELECT c.name, c.type FROM %1 AS m, pragma_table_info(m.name, ?) AS c "
                                               "WHERE m.type = 'table' AND m.name = ? COLLATE NOCASE")
                                    .arg(master),
                                &failed);
    if (!q)
        return failed;
    q->bindText(0, schema);
    q->bindText(1, table);
    if (Result r = q->exec(); !r) {
        q->finish();
        return r;
    }
    const auto text = [q](int column) {
        SqlQuery::RawValue v;
        if (!q->rawValue(column, &v))
            return q->value(column).toString().toLower();
        return v.kind == SqlQuery::RawValue::Text ? QString::fromUtf8(v.bytes, v.size).toLower() : QString();
    };
    // A name and a type of ASCII letters (all of the declared ones) are
    // compared where SQLite keeps them; any other as a lower-case text.
    const auto ascii = [q](int column, SqlQuery::RawValue *v) {
        return q->rawValue(column, v) && v->kind == SqlQuery::RawValue::Text && isAscii(v->bytes, v->size);
    };
    Catalogued out(t);
    bool any = false;
    int guess = 0;
    while (q->next()) {
        any = true;
        SqlQuery::RawValue name, type;
        const bool asciiName = ascii(0, &name);
        const int field = asciiName ? fieldNamedAscii(t, name.bytes, name.size, guess) : fieldNamed(t, text(0), guess);
        if (field < 0)
            continue;
        guess = (field + 1) % t.fieldCount;
        if (ascii(1, &type)) {
            out.note(t, field, classOfAscii(type.bytes, type.size), datesMayBeText, [&] { return text(1); });
        } else {
            const QString lowerType = text(1);
            out.note(t, field, classOf(lowerType), datesMayBeText, [&] { return lowerType; });
        }
    }
    const Result whole = q->readResult();
    q->finish();
    if (!whole)
        return whole;
    if (any)
        *found = std::move(out);
    return {};
}

/*
** Message 12, a table that could not be made. A failure the engine layer
** words for the user (the file held by another program or workstation, a
** full disk, a lost server) says first, in Serbian, what happened and what to
** do; the platform's own line follows with the engine's words and code in it.
** Any other failure is the platform's line alone.
*/
Error creationFailed(const Result &failed, const QString &table)
{
    Error e(FileCreationError, failed.text(), failed.error().sqlState());
    if (!failed.error().hasMessage()) {
        e.setMessage(messages::fileCreation(failed.text(), table));
        return e;
    }
    // The engine's words stand on the message's last line.
    const QString told = failed.error().message().text;
    const qsizetype line = told.lastIndexOf(u'\n');
    const QString said = line < 0 ? told : told.left(line);
    const QString engine = line < 0 ? failed.text() : told.mid(line + 1);
    PlatformMessage m = messages::fileCreation(engine, table);
    m.text = said + u'\n' + m.text;
    e.setMessage(m);
    return e;
}

/*
** A table that lacks columns of its declaration which the database refused
** to add: error 47, the table's columns differ from the declaration, told in
** Serbian with what to do (the rows are as they were; the owner of the
** tables adds the columns), then the engine's words. A failure the engine
** layer words itself (a lock, a full disk, a lost server) is told in its own
** words: it passes, and the next opening adds the columns.
*/
Error columnsNotAdded(const Result &failed, const QString &table, const QStringList &columns)
{
    if (failed.error().hasMessage())
        return failed.error();
    Error e(BadDeclaration, failed.text(), failed.error().sqlState());
    QString engine = failed.text().trimmed();
    if (!failed.error().sqlState().isEmpty())
        engine += QStringLiteral(" # ") + failed.error().sqlState();
    e.setMessage({QStringLiteral("Greška baze podataka"),
                  QStringLiteral("Tabela %1 nema kolone koje ova verzija programa koristi (%2), a baza nije dozvolila da "
                                 "se dodaju. Podaci u tabeli nisu menjani. Kolone dodaje vlasnik tabela iz menija "
                                 "\"Errorcode 47\"; zatim pokušajte ponovo.\n%3")
                      .arg(table, columns.join(QStringLiteral(", ")), engine)});
    return e;
}

/*
** Runs `statements` (schema statements: a table's creation with its indexes,
** the columns it lacks) in one transaction, a savepoint inside the caller's:
** all of them or none. Undoes only what it began itself.
*/
Result runSchemaStatements(Connection &conn, const QStringList &statements)
{
    Result r = conn.begin();
    if (!r)
        return r;
    for (const QString &sql : statements)
        if (r)
            r = conn.exec(sql);
    if (!r) {
        (void)conn.rollback();   // the statement's error is the one reported
        return r;
    }
    return conn.commit();
}

} // namespace

struct TableAccess::Private
{
    Session *session;
    const TableDef *def;
    void *buffer;
    std::vector<void *> ptrs;
    TableAccess *aliased = nullptr;
    Connection *conn = nullptr;
    int opens = 0;
    QString rawName;     // as in force when opened
    QString name;        // quoted and qualified
    QString selectList;
    std::vector<QString> columns;
    // The statements of the repeated look-ups, counts and changes, each kept
    // prepared with the kind and the fields it was made for, so that a batch
    // neither builds its text nor finds its statement by that text again.
    struct Kept
    {
        char kind;
        int key;   // a look-up's key (-1 for the others)
        QList<int> first, second;
        std::unique_ptr<SqlQuery> query;
    };
    std::vector<Kept> kept;
    int keptOpening = -1;   // the connection's opening the kept statements were prepared on

    template<class Build>
    Result keptQuery(char kind, int key, const QList<int> &first, const QList<int> &second, Build &&build,
                     SqlQuery **out)
    {
        if (keptOpening != conn->openings()) {
            kept.clear();
            keptOpening = conn->openings();
        }
        for (Kept &k : kept)
            if (k.kind == kind && k.key == key && k.first == first && k.second == second) {
                *out = k.query.get();
                return {};
            }
        std::unique_ptr<SqlQuery> q = conn->newQuery();
        if (Result r = q->prepare(build()); !r)
            return r;
        if (kept.size() >= 64)
            kept.clear();
        kept.push_back(Kept{kind, key, first, second, std::move(q)});
        *out = kept.back().query.get();
        return {};
    }
    std::vector<QString> fetchSql;   // fetch()'s statement of each key, made once while open
    QString insertSql;
    std::unique_ptr<SqlQuery> insertQuery;   // the hot path of bulk inserts, kept while open
    int insertOpening = -1;                  // the connection's opening it was prepared on

    // The current row as read or written (raw values): image(). A row the
    // last insert wrote is kept as it was bound and made into values only
    // when asked for: a batch of inserts asks for none. Its texts are the
    // UTF-8 the insert bound (`insertedTexts`, traded with the statement's,
    // so nothing is copied), the other fields (and a nullable text, bound as
    // NULL when blank) a copy in `inserted`; where the statement binds value
    // by value the whole buffer is copied there.
    mutable QVariantList imageValues;
    mutable bool imagePending = false;
    void *inserted = nullptr;
    std::vector<void *> insertedPtrs;
    std::vector<QByteArray> insertedTexts;
    bool insertedAsBound = false;
    // The fields the image copies from the buffer (from and to the same
    // fields of the two buffers): numbers by their width, each width in a
    // loop of its own, the rest (decimals, blobs, nullable texts) as
    // copyField does.
    struct Copied
    {
        void *to;
        const void *from;
    };
    std::vector<Copied> copied1, copied2, copied4, copied8;
    std::vector<int> copiedOthers;
    template<size_t Width> static void copyEach(const std::vector<Copied> &fields)
    {
        for (const Copied &c : fields)
            std::memcpy(c.to, c.from, Width);
    }
    std::vector<unsigned char> textAsBound;     // per field: its image is its bound text

    const QVariantList &image() const
    {
        if (imagePending) {
            imageValues.clear();
            imageValues.reserve(def->fieldCount);
            for (int i = 0; i < def->fieldCount; ++i) {
                if (insertedAsBound && textAsBound[size_t(i)]) {
                    // Cut and trimmed as bound; a blank is the empty text, as textOf gives it.
                    QString text = QString::fromUtf8(insertedTexts[size_t(i)]);
                    if (text.isNull())
                        text = QLatin1String("");
                    imageValues << QVariant(std::move(text));
                } else {
                    imageValues << stored(i, insertedPtrs[size_t(i)]);
                }
            }
            imagePending = false;
        }
        return imageValues;
    }
    void setImage(QVariantList values)
    {
        imageValues = std::move(values);
        imagePending = false;
    }
    // The buffer as just inserted by `q` becomes the current row's image.
    void keepInserted(SqlQuery &q)
    {
        if (!inserted) {
            inserted = def->createBuffer();
            insertedPtrs.resize(size_t(def->fieldCount));
            def->bindBuffer(inserted, insertedPtrs.data());
            textAsBound.assign(size_t(def->fieldCount), 0);
            for (int i = 0; i < def->fieldCount; ++i) {
                const FieldDef &f = def->fields[i];
                if (Internal::isTextField(f) && !f.nullable)
                    textAsBound[size_t(i)] = 1;
                else {
                    const Copied c{insertedPtrs[size_t(i)], ptrs[size_t(i)]};
                    switch (f.type) {
                    case FieldType::Byte: copied1.push_back(c); break;
                    case FieldType::Short:
                    case FieldType::UShort: copied2.push_back(c); break;
                    case FieldType::Long:
                    case FieldType::ULong:
                    case FieldType::Date:
                    case FieldType::Time: copied4.push_back(c); break;
                    case FieldType::Real: copied8.push_back(c); break;
                    default: copiedOthers.push_back(i); break;
                    }
                }
            }
        }
        insertedAsBound = q.tradeBoundTexts(insertedTexts);
        if (insertedAsBound) {
            copyEach<1>(copied1);
            copyEach<2>(copied2);
            copyEach<4>(copied4);
            copyEach<8>(copied8);
            for (const int i : copiedOthers)
                Internal::copyField(def->fields[i], insertedPtrs[size_t(i)], ptrs[size_t(i)]);
        } else {
            def->copyBuffer(inserted, buffer);
        }
        imagePending = true;
    }
    ~Private()
    {
        if (inserted)
            def->destroyBuffer(inserted);
    }
    bool hasRow = false;
    // Why the current row as read does not fit the buffer (a number past its
    // field's range written by other SQL): it is never written back.
    Result loadRefusal;

    // Reading state.
    int key = -1;
    int fixed = 0;
    QVariantList fixedValues;
    QList<int> orderFields;          // key components, then the tie-breaking fields
    QList<bool> orderDesc;
    int orderKey = -1;               // the key orderFields were made for
    bool forward = true;
    std::deque<QVariantList> page;
    bool pageEnd = false;            // the last page read was short: nothing more this way
    QVariantList seekValues;         // pending seek (key values), when set
    bool seekPending = false;

    // Text and comma-separated files: read whole when first read, written a line at a time.
    bool textFile = false;
    QString textPath;
    QList<QByteArray> lines;
    bool linesRead = false;
    qsizetype lineIndex = 0;

    Result readLines()
    {
        QFile f(textPath);
        if (!f.open(QIODevice::ReadOnly))
            return Error(BackEndError, f.errorString());
        lines = f.readAll().split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        for (QByteArray &l : lines)
            if (l.endsWith('\r'))
                l.chop(1);
        linesRead = true;
        lineIndex = 0;
        return {};
    }

    Result textNext()
    {
        if (!linesRead)
            if (Result r = readLines(); !r)
                return r;
        if (lineIndex >= lines.size())
            return Error(RecordNotFound, QStringLiteral("End of %1.").arg(QString::fromUtf8(def->label)));
        hasRow = true;
        return Internal::fromSql(def->fields[0], ptrs[0], core::decodeText(lines[lineIndex++], core::CodePage::Cp1250));
    }

    // A line is added at the end (the file grows as a log does); a line the
    // disk takes only in part is taken back, so the next line starts on a
    // line of its own, and the failure is told.
    Result textAppend()
    {
        QFile f(textPath);
        // Unbuffered: a refused write is seen here, not when the file closes.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return textFileFailure(textPath, f);
        QByteArray line = core::encodeText(Internal::toSql(def->fields[0], ptrs[0]).toString(), core::CodePage::Cp1250);
        line += "\r\n";
        const qint64 before = f.size();
        if (f.write(line) != line.size()) {
            const Error failed = textFileFailure(textPath, f);
            f.unsetError();
            if (f.size() != before && !f.resize(before))
                qWarning("Text file %s keeps part of a line: %s", qPrintable(textPath), qPrintable(f.errorString()));
            linesRead = false;
            return failed;
        }
        linesRead = false;
        return {};
    }

    // The quoted column names, made once the table is open. A declared name
    // of ASCII letters is handed to the dialect from a buffer of its own, so
    // that only the quoted name is allocated.
    QString column(int field) const
    {
        if (size_t(field) < columns.size())
            return columns[size_t(field)];
        const char *name = def->fields[field].column;
        const qsizetype size = qstrlen(name);
        char16_t letters[64];
        if (size > qsizetype(std::size(letters)) || !isAscii(name, int(size)))
            return conn->dialect().quote(QString::fromUtf8(name, size));
        for (qsizetype i = 0; i < size; ++i)
            letters[i] = char16_t(name[i]);
        return conn->dialect().quote(QString::fromRawData(reinterpret_cast<const QChar *>(letters), size));
    }

    // clearBuffer(): the buffer's fields sorted by kind once, so that a
    // batch that clears a wide record before every row sets its numbers by
    // their width and empties only the texts that hold something; the rest
    // (decimals, blobs) as Internal::clear() clears them.
    struct Cleared
    {
        bool found = false;
        std::vector<quint8 *> bytes;
        std::vector<quint16 *> shorts;
        std::vector<quint32 *> longs;
        std::vector<double *> reals;
        std::vector<QString *> texts;
        std::vector<int> others;
    } cleared;
    void clearFields()
    {
        Cleared &c = cleared;
        if (!c.found) {
            for (int i = 0; i < def->fieldCount; ++i) {
                void *a = ptrs[size_t(i)];
                switch (def->fields[i].type) {
                case FieldType::Byte: c.bytes.push_back(static_cast<quint8 *>(a)); break;
                case FieldType::Short:
                case FieldType::UShort: c.shorts.push_back(static_cast<quint16 *>(a)); break;
                case FieldType::Long:
                case FieldType::ULong:
                case FieldType::Date:
                case FieldType::Time: c.longs.push_back(static_cast<quint32 *>(a)); break;
                case FieldType::Real: c.reals.push_back(static_cast<double *>(a)); break;
                case FieldType::String:
                case FieldType::CString:
                case FieldType::PString:
                case FieldType::Memo: c.texts.push_back(static_cast<QString *>(a)); break;
                default: c.others.push_back(i); break;
                }
            }
            c.found = true;
        }
        for (quint8 *a : c.bytes)
            *a = 0;
        for (quint16 *a : c.shorts)
            *a = 0;
        for (quint32 *a : c.longs)
            *a = 0;
        for (double *a : c.reals)
            *a = 0.0;
        for (QString *a : c.texts)
            if (!a->isNull())
                *a = QString();
        for (const int i : c.others)
            Internal::clear(def->fields[i], ptrs[size_t(i)]);
    }

    QString label() const { return QString::fromUtf8(def->label); }
    // The text of a key value no row has, made once: a batch's look-ups
    // mostly find nothing (a row looked for before it is written).
    mutable QString noRowText;
    const QString &noRowForKey() const
    {
        if (noRowText.isNull())
            noRowText = QStringLiteral("Tabela %1 nema zapis sa ovom vrednošću ključa.").arg(label());
        return noRowText;
    }
    Error notOpen() const { return Error(TableNotOpen, QStringLiteral("%1 is not open.").arg(label())); }
    // Whether the table is open and `k` one of its keys.
    Result canRead(int k) const
    {
        if (opens == 0)
            return notOpen();
        if (k < 0 || k >= def->keyCount)
            return Error(RecordNotFound, QStringLiteral("%1 has no key %2.").arg(label()).arg(k));
        return {};
    }
    // Whether the current row can be changed or deleted (`what`: "change", "deletion").
    Result canWrite(const char *what) const
    {
        if (opens == 0)
            return notOpen();
        if (!hasRow)
            return Error(RecordNotAvailable,
                         QStringLiteral("No row of %1 was read before the %2.").arg(label(), QLatin1String(what)));
        return {};
    }
    Error changedByOther() const
    {
        Error e(ChangedByOther, QStringLiteral("The row of %1 was changed by another workstation.").arg(label()));
        e.setMessage(messages::changedByOther(label()));
        return e;
    }
    Error duplicateKey(const Result &refused, const QString &keyLabel) const
    {
        Error e(DuplicateKey, refused.text(), QStringLiteral("23000"));
        e.setMessage(messages::duplicateKey(label(), keyLabel));
        return e;
    }

    // "c1 = ? AND c2 = ? ..." over the fields.
    QString equalTo(const QList<int> &fields) const
    {
        QStringList parts;
        for (int f : fields)
            parts << column(f) + QLatin1String(" = ?");
        return parts.join(QLatin1String(" AND "));
    }
    // SELECT `what` FROM the table, of the rows whose fields equal bound values.
    QString selectWhere(const QString &what, const QList<int> &fields) const
    {
        QString sql = QStringLiteral("SELECT %1 FROM %2").arg(what, name);
        if (!fields.isEmpty())
            sql += QLatin1String(" WHERE ") + equalTo(fields);
        return sql;
    }
    // The first `count` components of a key (all when -1).
    QList<int> keyFields(int k, int count = -1) const
    {
        const KeyDef &kd = def->keys[k];
        const int n = count < 0 ? kd.componentCount : count;
        QList<int> fields;
        fields.reserve(n);
        for (int c = 0; c < n; ++c)
            fields << kd.components[c].field;
        return fields;
    }
    // Whether field `i` at `address` is a blank that its column keeps as NULL.
    bool storedNull(int i, const void *address) const
    {
        return def->fields[i].nullable && Internal::isBlank(def->fields[i], address);
    }
    // The value written for field `i` at `address`: the one bound, NULL for storedNull().
    QVariant stored(int i, const void *address) const
    {
        return storedNull(i, address) ? QVariant(QMetaType::fromType<QString>())
                                      : Internal::toSql(def->fields[i], address);
    }
    QVariantList bufferValues(const QList<int> &fields) const
    {
        QVariantList values;
        values.reserve(fields.size());
        for (int f : fields)
            values << stored(f, ptrs[size_t(f)]);
        return values;
    }

    Result loadBuffer(const QVariantList &values)
    {
        Result refused;
        for (int i = 0; i < def->fieldCount; ++i)
            if (Result r = Internal::fromSql(def->fields[i], ptrs[size_t(i)], values.value(i)); !r && refused)
                refused = r;
        setImage(values);
        hasRow = true;
        loadRefusal = refused;
        return refused;
    }

    QVariantList readRow(const SqlQuery &q) const
    {
        QVariantList row;
        row.reserve(def->fieldCount);
        for (int i = 0; i < def->fieldCount; ++i)
            row << q.value(i);
        return row;
    }

    // The key components and, for a key that allows duplicates, the primary
    // key's (or every other plain field's) components, so that the order is total.
    void setOrder(int k)
    {
        orderFields.clear();
        orderDesc.clear();
        const KeyDef &kd = def->keys[k];
        for (int c = 0; c < kd.componentCount; ++c) {
            orderFields << kd.components[c].field;
            orderDesc << kd.components[c].descending;
        }
        if (kd.isUnique())
            return;
        const int pk = def->primaryKey();
        if (pk >= 0) {
            for (int c = 0; c < def->keys[pk].componentCount; ++c)
                if (!orderFields.contains(def->keys[pk].components[c].field)) {
                    orderFields << def->keys[pk].components[c].field;
                    orderDesc << false;
                }
            return;
        }
        for (int i = 0; i < def->fieldCount; ++i)
            if (!isLarge(def->fields[i]) && !orderFields.contains(i)) {
                orderFields << i;
                orderDesc << false;
            }
    }

    QList<Internal::OrderColumn> orderColumns(int count = -1) const
    {
        QList<Internal::OrderColumn> cols;
        const int n = count < 0 ? int(orderFields.size()) : count;
        for (int i = 0; i < n; ++i)
            cols << Internal::OrderColumn{column(orderFields[i]), orderDesc[i]};
        return cols;
    }

    // WHERE for rows equal to the image on every plain column (the optimistic check).
    QString imageCondition(QVariantList *params) const
    {
        QStringList parts;
        for (int i = 0; i < def->fieldCount; ++i) {
            if (isLarge(def->fields[i]))
                continue;
            const QVariant &v = image().value(i);
            if (v.isNull()) {
                parts << column(i) + QLatin1String(" IS NULL");
            } else {
                parts << column(i) + QLatin1String(" = ?");
                *params << v;
            }
        }
        return parts.join(QLatin1String(" AND "));
    }

    // Every value of the buffer can be stored in its column: nothing is cut
    // or wrapped on the way to the table.
    // The fields whose value can fail its check (Internal::bufferFits: a
    // text, a decimal, a date or a day, a real; a whole number that is not a
    // day, a time or a blob always fits), found once: every row written goes
    // through them.
    mutable std::vector<int> checkedFields;
    mutable bool checkedFieldsFound = false;
    static bool mayNotFit(const FieldDef &f)
    {
        switch (f.type) {
        case FieldType::String:
        case FieldType::CString:
        case FieldType::PString:
        case FieldType::Memo:
        case FieldType::Decimal:
        case FieldType::Date:
        case FieldType::Real: return true;
        case FieldType::Long: return f.meaning == FieldMeaning::DayNumber;
        default: return false;
        }
    }
    // The fields checkBuffers() checks, found once: the days (a date or a
    // day number, up to the last day a date holds) and the reals (finite)
    // tested here, the texts with a declared length apart, the rest
    // (decimals) as bufferFits() tests them.
    mutable std::vector<int> checkedOthers;
    mutable std::vector<const qint32 *> checkedDays;
    mutable std::vector<const double *> checkedReals;
    mutable qint32 lastDay = 0;
    mutable std::vector<std::pair<int, qsizetype>> checkedTexts;   // with their length
    void findCheckedFields() const
    {
        if (checkedFieldsFound)
            return;
        lastDay = Internal::lastDayNumber();
        for (int i = 0; i < def->fieldCount; ++i) {
            const FieldDef &f = def->fields[i];
            if (!mayNotFit(f))
                continue;
            checkedFields.push_back(i);
            if (f.type == FieldType::Date || (f.type == FieldType::Long && f.meaning == FieldMeaning::DayNumber))
                checkedDays.push_back(static_cast<const qint32 *>(ptrs[size_t(i)]));
            else if (f.type == FieldType::Real)
                checkedReals.push_back(static_cast<const double *>(ptrs[size_t(i)]));
            else if (!Internal::isTextField(f))
                checkedOthers.push_back(i);
            else if (f.maxChars > 0)
                checkedTexts.emplace_back(i, f.maxChars);
        }
        checkedFieldsFound = true;
    }
    // Whether checkBuffers() passes the buffer, as far as it can be told
    // before the row is bound: a text is not read here, since its bind
    // finds a NUL in what it writes (SqlQuery::holdsNul); only one longer
    // than its field, whose cut-off part is not bound, is read whole.
    // Where this fails, checkBuffers() gives the answer.
    bool fitsBeforeBind() const
    {
        findCheckedFields();
        for (const qint32 *day : checkedDays)
            if (*day > lastDay)
                return false;
        for (const double *real : checkedReals)
            if (!std::isfinite(*real))
                return false;
        for (const int i : checkedOthers)
            if (!Internal::bufferFits(def->fields[i], ptrs[size_t(i)]))
                return false;
        for (const auto &[i, maxChars] : checkedTexts)
            if (static_cast<const QString *>(ptrs[size_t(i)])->size() > maxChars
                && !Internal::bufferFits(def->fields[i], ptrs[size_t(i)]))
                return false;
        return true;
    }
    Result checkBuffers() const
    {
        findCheckedFields();
        for (const int i : checkedFields)
            if (!Internal::bufferFits(def->fields[i], ptrs[size_t(i)]))
                if (Result r = Internal::checkBuffer(def->fields[i], ptrs[size_t(i)]); !r)
                    return r;
        return {};
    }

    QVariantList bufferValues() const
    {
        QVariantList values;
        values.reserve(def->fieldCount);
        for (int i = 0; i < def->fieldCount; ++i)
            values << stored(i, ptrs[size_t(i)]);
        return values;
    }

    QVariantList primaryValues(const QVariantList &row) const
    {
        QVariantList out;
        const int pk = def->primaryKey();
        if (pk < 0)
            return row;
        for (int c = 0; c < def->keys[pk].componentCount; ++c)
            out << row.value(def->keys[pk].components[c].field);
        return out;
    }

    Result run(SqlQuery *q, const QVariantList &params) const
    {
        for (int i = 0; i < params.size(); ++i)
            q->bindValue(i, params[i]);
        return q->exec();
    }

    // The count of the rows whose `fields` hold what `bindAndRun` binds before
    // it runs the kept COUNT(*) statement of those fields; one that the lost
    // server connection failed is counted again on the connection made anew.
    template<class BindAndRun>
    Result countKept(const QList<int> &fields, BindAndRun &&bindAndRun, qint64 *count)
    {
        SqlQuery *q = nullptr;
        for (int attempt = 0;; ++attempt) {
            Result r = keptQuery('C', -1, fields, {}, [&] { return selectWhere(QStringLiteral("COUNT(*)"), fields); }, &q);
            if (r)
                r = bindAndRun(*q);
            if (r)
                break;
            if (attempt > 0 || !conn->reopenedAfter(&r))
                return r;
        }
        *count = q->next() ? q->integer(0) : 0;
        q->finish();
        return {};
    }

    // Prepares and runs a read; one that the lost server connection failed
    // outside a transaction is read again on the connection made anew.
    Result prepareAndRun(const QString &sql, const QVariantList &params, SqlQuery **out)
    {
        for (int attempt = 0;; ++attempt) {
            Error e;
            SqlQuery *q = conn->prepared(sql, &e);
            Result r = q ? run(q, params) : Result(e);
            *out = q;
            if (r || attempt > 0 || !conn->reopenedAfter(&r))
                return r;
        }
    }

    // Reads the first row of `body` (a SELECT without its keyword) as the
    // current row; RecordNotFound with the text `notFound` gives when there is none.
    template<class NotFound>
    Result readOne(const QString &body, const QVariantList &params, NotFound &&notFound)
    {
        SqlQuery *q = nullptr;
        if (Result r = prepareAndRun(conn->dialect().selectLimited(body, 1), params, &q); !r)
            return r;
        return readFirst(q, notFound);
    }

    // The first row `q` ran into, read as the current row.
    template<class NotFound>
    Result readFirst(SqlQuery *q, NotFound &&notFound)
    {
        const bool found = q->next();
        Result loaded;
        if (found)
            loaded = loadBuffer(readRow(*q));
        else
            hasRow = false;
        q->finish();
        if (!found)
            return Error(RecordNotFound, notFound());
        return loaded;
    }

    // Runs a change of rows, under a savepoint inside a caller's transaction
    // where the engine needs one; `affected` is the number of rows it changed.
    Result write(const QString &sql, const QVariantList &params, int *affected)
    {
        Error e;
        SqlQuery *q = conn->prepared(sql, &e);
        if (!q)
            return e;
        for (int i = 0; i < params.size(); ++i)
            q->bindValue(i, params[i]);
        if (Result r = conn->execGuarded(*q); !r)
            return r;
        *affected = q->numRowsAffected();
        q->finish();
        return {};
    }

    // Whether the table holds a row with the primary key of `values` (in
    // declaration order; all of them without a primary key) and, where
    // `sameValues`, every value of it but memos and blobs as `values` would
    // be stored. Nothing when it cannot be read.
    std::optional<bool> holds(const QVariantList &values, bool sameValues)
    {
        const int pk = def->primaryKey();
        QList<int> fields;
        if (pk >= 0)
            fields = keyFields(pk);
        else
            for (int i = 0; i < def->fieldCount; ++i)
                if (!isLarge(def->fields[i]))
                    fields << i;
        QVariantList keyValues;
        for (int f : fields)
            keyValues << values.value(f);
        SqlQuery *q = nullptr;
        if (Result r = prepareAndRun(selectWhere(selectList, fields), keyValues, &q); !r)
            return std::nullopt;
        bool found = false;
        while (!found && q->next()) {
            const QVariantList row = readRow(*q);
            found = true;
            for (int i = 0; found && sameValues && i < def->fieldCount; ++i)
                found = isLarge(def->fields[i]) || sameStoredIn(def->fields[i], row.value(i), values.value(i));
        }
        const bool whole = found || q->readResult().ok();
        q->finish();
        if (!whole)
            return std::nullopt;
        return found;
    }

    // Reads the next page in the current direction after `after` (empty: from
    // the start, or from the pending seek values).
    Result loadPage(const QVariantList &after)
    {
        page.clear();
        QStringList where;
        QVariantList params;
        const KeyDef &kd = def->keys[key];
        if (fixed > 0) {
            where << equalTo(keyFields(key, fixed));
            params << fixedValues;
        }
        if (kd.has(KeyOptional))
            where << QLatin1Char('(') + conn->dialect().keyNotBlank(*def, kd) + QLatin1Char(')');
        if (!after.isEmpty()) {
            where << Internal::keysetCondition(conn->dialect(), orderColumns(), after, forward, false, &params);
        } else if (seekPending) {
            where << Internal::keysetCondition(conn->dialect(), orderColumns(int(seekValues.size())), seekValues, forward, true, &params);
        }
        QString body = selectList + QLatin1String(" FROM ") + name;
        if (!where.isEmpty())
            body += QLatin1String(" WHERE ") + where.join(QLatin1String(" AND "));
        body += QLatin1String(" ORDER BY ") + Internal::orderBy(orderColumns(), forward);
        SqlQuery *q = nullptr;
        Result r = prepareAndRun(conn->dialect().selectLimited(body, kPageRows), params, &q);
        if (!r)
            return r;
        while (q->next())
            page.push_back(readRow(*q));
        const Result read = q->readResult();
        q->finish();
        if (!read) {
            // A page cut short is not the end of the order.
            page.clear();
            return read;
        }
        pageEnd = int(page.size()) < kPageRows;
        return {};
    }

    Result step(bool fwd)
    {
        if (opens == 0)
            return notOpen();
        if (key < 0)
            return Error(RecordNotFound, QStringLiteral("No key order is set."));
        if (fwd != forward) {
            // Turning round: continue from the current row the other way.
            forward = fwd;
            page.clear();
            pageEnd = false;
            if (!hasRow && !seekPending)
                return Error(RecordNotFound, QStringLiteral("No current row."));
            if (hasRow && !seekPending) {
                Result r = loadPage(orderValues(image()));
                if (!r)
                    return r;
            }
        }
        if (page.empty()) {
            if (seekPending) {
                Result r = loadPage({});
                seekPending = false;
                if (!r)
                    return r;
            } else if (!pageEnd) {
                Result r = loadPage(hasRow ? orderValues(image()) : QVariantList());
                if (!r)
                    return r;
            }
        }
        if (page.empty()) {
            pageEnd = true;
            return Error(RecordNotFound, QStringLiteral("No more rows in %1.").arg(QString::fromUtf8(def->label)));
        }
        const QVariantList row = std::move(page.front());
        page.pop_front();
        return loadBuffer(row);
    }

    QVariantList orderValues(const QVariantList &row) const
    {
        QVariantList v;
        for (int f : orderFields) {
            QVariant x = row.value(f);
            if (x.isNull())
                x = isText(def->fields[f]) ? QVariant(QString(QLatin1String(""))) : QVariant(0);
            v << x;
        }
        return v;
    }

    void resetRead(int k, int fixedLeading, bool fwd)
    {
        key = k;
        fixed = qBound(0, fixedLeading, int(def->keys[k].componentCount));
        fixedValues = bufferValues(keyFields(k, fixed));
        if (orderKey != k) {
            setOrder(k);
            orderKey = k;
        }
        forward = fwd;
        page.clear();
        pageEnd = false;
        seekPending = false;
        hasRow = false;
    }
};

TableAccess::TableAccess(Session &session, const TableDef &table, void *buffer) : d(std::make_unique<Private>())
{
    d->session = &session;
    d->def = &table;
    d->buffer = buffer;
    d->ptrs.resize(size_t(table.fieldCount));
    table.bindBuffer(buffer, d->ptrs.data());
    if (table.aliasOf >= 0)
        d->aliased = &session.access(session.table(table.aliasOf));
}

TableAccess::~TableAccess()
{
    while (d->opens > 0)
        close();
}

const TableDef &TableAccess::def() const { return *d->def; }
QString TableAccess::label() const { return QString::fromUtf8(d->def->label); }
Session &TableAccess::session() const { return *d->session; }
void *TableAccess::buffer() const { return d->buffer; }
TableAccess *TableAccess::aliased() const { return d->aliased; }
bool TableAccess::isOpen() const { return d->opens > 0; }
int TableAccess::openCount() const { return d->opens; }
QString TableAccess::sqlName() const { return d->name; }
Connection *TableAccess::connection() const { return d->conn; }

Result TableAccess::open()
{
    if (d->opens > 0) {
        // A work table the lost server connection took is made anew when it
        // is opened again (by the run that fills it), though still counted open.
        if (!d->conn || !Dialect::isTemporary(d->rawName) || !d->conn->lostTemporaryTable(d->rawName)) {
            ++d->opens;
            return {};
        }
        const int opens = d->opens;
        d->opens = 0;
        const Result r = open();
        d->opens = r ? opens + 1 : opens;
        return r;
    }
    const TableDef &t = *d->def;
    QString raw = d->session->nameOf(t);
    if (raw.isEmpty())
        return Error(TableMissing, QStringLiteral("No name is set for %1.").arg(label()));
    if (t.kind == TableKind::TextFile || t.kind == TableKind::CsvFile) {
        // A text file: each record is one line, in code page 1250, lines ended by CR LF.
        QString path = raw;
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (QFileInfo(path).isRelative() && !d->session->settings().dataFolder.isEmpty())
            path = QDir(d->session->settings().dataFolder).filePath(path);
        QFile f(path);
        if (!f.exists() && !f.open(QIODevice::WriteOnly)) {
            Error e(FileCreationError, f.errorString());
            e.setMessage(messages::fileCreation(f.errorString(), raw));
            return e;
        }
        d->textFile = true;
        d->textPath = path;
        d->linesRead = false;
        d->lines.clear();
        d->lineIndex = 0;
        d->opens = 1;
        d->hasRow = false;
        return {};
    }

    Connection *conn = nullptr;
    QString connection = QString::fromUtf8(t.connection);
    if (t.kind == TableKind::LocalFile) {
        Error e;
        const QString path = d->session->localFilePath(raw);
        conn = d->session->localFile(path, &e);
        if (!conn)
            return e;
        raw = QString::fromUtf8(t.label);      // the table inside the file
        connection = QStringLiteral("VezaSQL");
    } else {
        if (Result r = d->session->connect(); !r)
            return r;
        conn = &d->session->connection();
    }
    d->conn = conn;
    d->rawName = raw;
    d->name = conn->tableName(connection, raw);
    const bool temporary = Dialect::isTemporary(raw);

    if (temporary || !conn->isChecked(d->name)) {
        // A table compared with its declaration has its columns read with
        // its existence, in one look at the catalogue.
        std::optional<Catalogued> found;
        bool exists = false;
        const Result read = t.workTable ? conn->findTable(connection, raw, &exists)
                                        : existingColumns(*conn, connection, raw, t, &found);
        if (!read)
            return read;
        if (!t.workTable)
            exists = found.has_value();
        // Schema statements sent inside a transaction of the caller's are
        // undone when it rolls back: the table is looked at again next time.
        bool changedInCallersTransaction = false;
        if (!exists) {
            // Create when missing, in one transaction with its indexes.
            const QStringList ddl = conn->dialect().createTable(t, raw, conn->settings().databaseOf(connection),
                                                                conn->isOrganisation(connection));
            const bool inTransaction = conn->transactionDepth() > 0;
            const Result r = runSchemaStatements(*conn, ddl);
            // Another workstation opening the missing table at the same time
            // may have created it first: its table is then opened as it
            // stands. A look that fails leaves the creation's failure told.
            bool madeMeanwhile = false;
            if (!r && !temporary && conn->findTable(connection, raw, &madeMeanwhile) && madeMeanwhile)
                exists = true;
            else if (!r)
                return creationFailed(r, raw);
            changedInCallersTransaction = r && inTransaction;
        }
        if (exists && !t.workTable) {
            // Compare the catalogue with the declaration: add what is missing,
            // refuse columns of another kind.
            // A table another workstation created meanwhile is read now.
            std::optional<Catalogued> meanwhile;
            if (!found) {
                QHash<QString, QString> columns;
                if (Result r = conn->readColumns(connection, raw, &columns); !r)
                    return r;
                meanwhile = Catalogued::of(t, columns, conn->dialect().datesMayBeText());
            }
            const Catalogued &cols = found ? *found : *meanwhile;
            QStringList missing;
            QStringList missingNames;
            for (int i = 0; i < t.fieldCount; ++i) {
                const FieldDef &f = t.fields[i];
                if (cols.have[size_t(i)] == TypeClass::Missing) {
                    missing << conn->dialect().addColumn(d->name, f, Dialect::isNoCaseColumn(t, i));
                    missingNames << QString::fromUtf8(f.column);
                    continue;
                }
                if (!fits(cols.have[size_t(i)], classOf(f), conn->dialect().datesMayBeText()))
                    return Error(BadDeclaration,
                                 QStringLiteral("The column %1 of %2 is %3, which does not match the declaration.")
                                     .arg(QString::fromUtf8(f.column).toLower(), label(), cols.unfit[size_t(i)]));
            }
            if (!missing.isEmpty()) {
                // All the columns or none: a table is never left with a part of them.
                const bool inTransaction = conn->transactionDepth() > 0;
                if (Result r = runSchemaStatements(*conn, missing); !r)
                    return columnsNotAdded(r, raw, missingNames);
                changedInCallersTransaction = changedInCallersTransaction || inTransaction;
            }
        }
        if (temporary)
            conn->noteTemporaryTable(raw);
        else if (!changedInCallersTransaction)
            conn->setChecked(d->name, true);
    }

    d->kept.clear();
    d->fetchSql.clear();
    // The quoted columns depend on the declaration and the engine alone: made
    // by the first opening, kept by the next.
    if (d->columns.size() != size_t(t.fieldCount)) {
        d->columns.clear();
        std::vector<QString> cols;
        cols.reserve(size_t(t.fieldCount));
        qsizetype length = 0;
        for (int i = 0; i < t.fieldCount; ++i) {
            cols.push_back(d->column(i));
            length += cols.back().size() + 2;
        }
        QString list;
        list.reserve(length);
        for (const QString &c : cols) {
            if (!list.isEmpty())
                list += QLatin1String(", ");
            list += c;
        }
        d->columns = std::move(cols);
        d->selectList = std::move(list);
    }
    // The insert's text is made by the first insert.
    d->insertSql.clear();
    d->opens = 1;
    d->hasRow = false;
    d->key = -1;
    return {};
}

void TableAccess::close()
{
    if (d->opens == 0)
        return;
    if (--d->opens > 0)
        return;
    d->page.clear();
    d->hasRow = false;
    d->key = -1;
    d->insertQuery.reset();
    d->kept.clear();
    d->conn = nullptr;
    d->textFile = false;
    d->lines.clear();
}

Result TableAccess::drop()
{
    while (isOpen())
        close();
    const TableDef &t = *d->def;
    if (t.kind != TableKind::Sql)
        return Error(BadDeclaration, QStringLiteral("%1 is not a table of a database.").arg(label()));
    const QString raw = d->session->nameOf(t);
    if (raw.isEmpty())
        return Error(TableMissing, QStringLiteral("No name is set for %1.").arg(label()));
    if (Result r = d->session->connect(); !r)
        return r;
    Connection &conn = d->session->connection();
    const QString name = conn.tableName(QString::fromUtf8(t.connection), raw);
    // DDL goes to the connection itself: PostgreSQL prepares no DROP.
    const Result r = conn.exec(QStringLiteral("DROP TABLE IF EXISTS ") + name);
    conn.setChecked(name, false);
    return r;
}

void TableAccess::clearBuffer()
{
    d->clearFields();
}

Result TableAccess::fetch(int key)
{
    if (Result r = d->canRead(key); !r)
        return r;
    const QList<int> fields = d->keyFields(key);
    const QVariantList params = d->bufferValues(fields);
    d->resetRead(key, 0, true);
    // A key's read is the same text every time: made once while open.
    if (d->fetchSql.size() <= size_t(key))
        d->fetchSql.resize(size_t(key) + 1);
    QString &sql = d->fetchSql[size_t(key)];
    if (sql.isEmpty()) {
        QString body = d->selectList + QLatin1String(" FROM ") + d->name + QLatin1String(" WHERE ") + d->equalTo(fields);
        if (!d->def->keys[key].isUnique())
            body += QLatin1String(" ORDER BY ") + Internal::orderBy(d->orderColumns(), true);
        sql = d->conn->dialect().selectLimited(body, 1);
    }
    SqlQuery *q = nullptr;
    if (Result r = d->prepareAndRun(sql, params, &q); !r)
        return r;
    return d->readFirst(q, [this] { return d->noRowForKey(); });
}

Result TableAccess::lookup(int key, const QList<int> &fields)
{
    Result r = lookupOnce(key, fields);
    if (!r && d->conn && d->conn->reopenedAfter(&r))
        r = lookupOnce(key, fields);
    return r;
}

Result TableAccess::lookupOnce(int key, const QList<int> &fields)
{
    if (Result r = d->canRead(key); !r)
        return r;
    d->resetRead(key, 0, true);
    const KeyDef &kd = d->def->keys[key];
    SqlQuery *q = nullptr;
    if (Result r = d->keptQuery('L', key, {}, fields,
                                [&] {
                                    QStringList columns;
                                    columns.reserve(fields.size());
                                    for (int f : fields)
                                        columns << d->column(f);
                                    QString body = columns.join(QLatin1String(", ")) + QLatin1String(" FROM ") + d->name
                                                   + QLatin1String(" WHERE ") + d->equalTo(d->keyFields(key));
                                    if (!kd.isUnique())
                                        body += QLatin1String(" ORDER BY ") + Internal::orderBy(d->orderColumns(), true);
                                    return d->conn->dialect().selectLimited(body, 1);
                                },
                                &q);
        !r)
        return r;
    // The key's values straight from the buffer, as they are written.
    for (int c = 0; c < kd.componentCount; ++c) {
        const int f = kd.components[c].field;
        Internal::bindField(*q, c, d->def->fields[f], d->ptrs[size_t(f)]);
    }
    if (Result r = q->exec(); !r)
        return r;
    const bool found = q->next();
    Result loaded;
    if (found)
        for (int i = 0; i < fields.size(); ++i)
            if (Result r = Internal::readColumn(*q, i, d->def->fields[fields[i]], d->ptrs[size_t(fields[i])]); !r && loaded)
                loaded = r;
    q->finish();
    if (!found)
        return Error(RecordNotFound, d->noRowForKey());
    return loaded;
}

Result TableAccess::seek(int key, int fixedLeading)
{
    if (Result r = d->canRead(key); !r)
        return r;
    d->resetRead(key, fixedLeading, true);
    d->seekValues = d->bufferValues(d->keyFields(key));
    d->seekPending = true;
    // next() reads forwards from here; previous() backwards (both inclusive).
    d->forward = true;
    return {};
}

Result TableAccess::first(int key, int fixedLeading)
{
    if (d->opens == 0)
        return d->notOpen();
    if (d->textFile) {
        d->linesRead = false;
        return d->textNext();
    }
    if (Result r = d->canRead(key); !r)
        return r;
    d->resetRead(key, fixedLeading, true);
    return d->step(true);
}

Result TableAccess::last(int key, int fixedLeading)
{
    if (Result r = d->canRead(key); !r)
        return r;
    d->resetRead(key, fixedLeading, false);
    return d->step(false);
}

Result TableAccess::next()
{
    if (d->textFile && d->opens > 0)
        return d->textNext();
    return d->step(true);
}

Result TableAccess::previous()
{
    if (d->seekPending && d->forward) {
        // A seek read backwards: the last row at or before the values.
        d->forward = false;
        d->page.clear();
    }
    return d->step(false);
}

Position TableAccess::position() const
{
    if (!d->hasRow)
        return {};
    return Position{d->primaryValues(d->image())};
}

Result TableAccess::fetch(const Position &position)
{
    if (d->opens == 0)
        return d->notOpen();
    const int pk = d->def->primaryKey();
    QString where;
    QVariantList params = position.values;
    if (pk >= 0) {
        where = d->equalTo(d->keyFields(pk));
    } else {
        d->setImage(position.values);
        params.clear();
        where = d->imageCondition(&params);
    }
    return d->readOne(d->selectList + QLatin1String(" FROM ") + d->name + QLatin1String(" WHERE ") + where, params,
                      [this] { return QStringLiteral("The row of %1 is no longer there.").arg(label()); });
}

bool TableAccess::hasCurrentRow() const { return d->hasRow; }

Result TableAccess::insert()
{
    if (d->opens == 0)
        return d->notOpen();
    if (d->textFile)
        return d->textAppend();
    const TableDef &t = *d->def;
    // Auto-numbered keys: a blank last component gets the highest value of the
    // rows with the same leading components, plus one, inside one transaction.
    bool autoNumber = false;
    for (int k = 0; k < t.keyCount; ++k)
        if (t.keys[k].has(KeyAutoNumber) && isBlank(t.keys[k].components[t.keys[k].componentCount - 1].field))
            autoNumber = true;
    // A refused value is answered before anything else is done: before a
    // lost connection is made again, a number drawn or the statement
    // prepared. Inside a transaction (a batch of inserts) the texts' NUL is
    // found as the row is bound, before it is sent; the answer is the same.
    const bool alone = d->conn->transactionDepth() == 0;
    if (alone || autoNumber || !d->fitsBeforeBind())
        if (Result r = d->checkBuffers(); !r)
            return r;
    // A server connection found lost before anything is sent is made again.
    if (alone)
        if (Result r = d->conn->open(); !r)
            return r;
    // An auto-numbered row is numbered and written in one transaction; any
    // other write runs under the savepoint the engine needs (execGuarded).
    // Made only for such a row: a batch of plain inserts sets up no
    // transaction object a row.
    std::unique_ptr<Transaction> tx;
    if (autoNumber) {
        tx = std::make_unique<Transaction>(*d->session);
        if (!tx->started())
            return tx->started();
    }
    if (autoNumber) {
        // Another workstation numbering the same table waits until this
        // transaction ends, so no number is taken twice.
        if (const QString lock = d->conn->dialect().lockTableForWrite(d->name); !lock.isEmpty())
            if (Result r = d->conn->exec(lock); !r)
                return r;
        for (int k = 0; k < t.keyCount; ++k) {
            const KeyDef &kd = t.keys[k];
            const int lastField = kd.components[kd.componentCount - 1].field;
            if (!kd.has(KeyAutoNumber) || !isBlank(lastField))
                continue;
            const QList<int> leading = d->keyFields(k, kd.componentCount - 1);
            const QVariantList params = d->bufferValues(leading);
            const FieldDef &lf = t.fields[lastField];
            QString expr = d->column(lastField);
            if (isText(lf))   // bigint: an integer on every engine (SQLite by its affinity rules)
                expr = d->conn->dialect().cast(expr, QStringLiteral("bigint"));
            SqlQuery *q = nullptr;
            Result r = d->prepareAndRun(d->selectWhere(QStringLiteral("MAX(%1)").arg(expr), leading), params, &q);
            if (!r)
                return r;
            qlonglong next = 1;
            if (q->next())
                next = q->value(0).toLongLong() + 1;
            q->finish();
            if (Result r = setSqlValue(lastField, isText(lf) ? QVariant(QString::number(next)) : QVariant(next)); !r)
                return r;
        }
    }
    // A connection opened again since (a lost server connection made again)
    // has none of the statements prepared on the one before.
    if (d->insertQuery && d->insertOpening != d->conn->openings())
        d->insertQuery.reset();
    if (!d->insertQuery) {
        if (d->insertSql.isEmpty()) {
            QStringList marks;
            for (int i = 0; i < t.fieldCount; ++i)
                marks << QStringLiteral("?");
            d->insertSql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(d->name, d->selectList, marks.join(QLatin1String(", ")));
        }
        d->insertQuery = d->conn->newQuery();
        if (Result e = d->insertQuery->prepare(d->insertSql); !e) {
            d->insertQuery.reset();
            if (Result c = d->checkBuffers(); !c)
                return c;   // a refused value first, as it is answered before
            return e;
        }
        d->insertOpening = d->conn->openings();
    }
    SqlQuery *q = d->insertQuery.get();
    q->bindFields(t.fields, t.fieldCount, d->ptrs.data());
    if (q->holdsNul())
        if (Result c = d->checkBuffers(); !c) {
            if (tx)
                (void)tx->rollback();
            return c;
        }
    Result r = tx ? q->exec() : d->conn->execGuarded(*q);
    if (!r) {
        if (tx)
            (void)tx->rollback();   // the insert's error is the one reported
        if (r.code() == DuplicateKey)
            return d->duplicateKey(r, duplicatedKeyLabel(false));
        return settleLostWrite(r, Write::Insert);
    }
    q->finish();
    if (tx)
        if (Result c = tx->commit(); !c)
            return settleLostWrite(c, Write::Insert);
    d->keepInserted(*q);
    d->hasRow = true;
    if (!d->loadRefusal)
        d->loadRefusal = {};
    if (d->session->hearsChanges()) {
        const int pk = t.primaryKey();
        d->session->changed(Change{&t, Change::Inserted, pk < 0 ? d->image() : d->bufferValues(d->keyFields(pk))});
    }
    return {};
}

Result TableAccess::update()
{
    if (Result r = d->canWrite("change"); !r)
        return r;
    if (!d->loadRefusal)
        return d->loadRefusal;
    if (Result r = d->checkBuffers(); !r)
        return r;
    const QVariantList values = d->bufferValues();
    // Only the columns whose value differs from the row as read are set, so
    // that the indexes of the others are left as they are; the WHERE still
    // finds the row by every value read (the optimistic check). A decimal or
    // a real read back as a number is the same as the text the buffer binds
    // for it when the amounts are equal.
    QStringList sets;
    QVariantList params;
    for (int i = 0; i < d->def->fieldCount; ++i)
        if (!sameStoredIn(d->def->fields[i], d->image().value(i), values.value(i))) {
            sets << d->column(i) + QLatin1String(" = ?");
            params << values.value(i);
        }
    const QString where = d->imageCondition(&params);
    int changed = 0;
    if (sets.isEmpty()) {
        SqlQuery *q = nullptr;
        Result r = d->prepareAndRun(d->conn->dialect().selectLimited(QStringLiteral("1 FROM %1 WHERE %2").arg(d->name, where), 1),
                                    params, &q);
        if (!r)
            return r;
        changed = q->next() ? 1 : 0;
        q->finish();
    } else {
        if (d->conn->transactionDepth() == 0)
            if (Result r = d->conn->open(); !r)
                return r;
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(d->name, sets.join(QLatin1String(", ")), where);
        if (Result r = d->write(sql, params, &changed); !r)
            return r.code() == DuplicateKey ? Result(d->duplicateKey(r, duplicatedKeyLabel(true)))
                                            : settleLostWrite(r, Write::Update, d->image());
    }
    if (changed == 0)
        return d->changedByOther();
    const QVariantList oldKey = d->primaryValues(d->image());
    d->setImage(values);
    d->session->changed(Change{d->def, Change::Changed, oldKey});
    return {};
}

Result TableAccess::remove()
{
    if (Result r = d->canWrite("deletion"); !r)
        return r;
    if (d->conn->transactionDepth() == 0)
        if (Result r = d->conn->open(); !r)
            return r;
    QVariantList params;
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(d->name, d->imageCondition(&params));
    int deleted = 0;
    if (Result r = d->write(sql, params, &deleted); !r)
        return settleLostWrite(r, Write::Remove, d->image());
    if (deleted == 0)
        return d->changedByOther();
    d->hasRow = false;
    d->session->changed(Change{d->def, Change::Deleted, d->primaryValues(d->image())});
    return {};
}

Result TableAccess::removeAll()
{
    if (d->opens == 0)
        return d->notOpen();
    d->hasRow = false;
    d->page.clear();
    if (d->textFile) {
        QFile f(d->textPath);
        d->linesRead = false;
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) ? Result() : Result(textFileFailure(d->textPath, f));
    }
    return d->conn->exec(QStringLiteral("DELETE FROM ") + d->name);
}

// The unique key whose values in the buffer another row already has, named by
// its fields' prompts as the user knows them from the form; on a change the
// keys whose values stay as read are passed over (the row itself has them).
QString TableAccess::duplicatedKeyLabel(bool changing)
{
    const TableDef &t = *d->def;
    for (int k = 0; k < t.keyCount; ++k) {
        if (!t.keys[k].isUnique())
            continue;
        const QList<int> fields = d->keyFields(k);
        const QVariantList values = d->bufferValues(fields);
        if (changing && d->hasRow) {
            bool same = true;
            for (int i = 0; i < fields.size() && same; ++i)
                same = d->image().value(fields[i]) == values.value(i);
            if (same)
                continue;
        }
        qint64 n = 0;
        if (count(fields, values, &n) && n > 0) {
            QStringList prompts;
            for (int field : fields) {
                const FieldDef &f = t.fields[field];
                prompts << QString::fromUtf8(f.prompt && *f.prompt ? f.prompt : f.name).trimmed();
            }
            return prompts.join(QStringLiteral(", "));
        }
    }
    return QString();
}

Result TableAccess::count(const QList<int> &fields, const QVariantList &values, qint64 *count)
{
    if (d->opens == 0)
        return d->notOpen();
    return d->countKept(fields, [&](SqlQuery &q) { return d->run(&q, values); }, count);
}

Result TableAccess::selectRows(const QList<int> &fields, const QVariantList &values, std::vector<QVariantList> *rows)
{
    if (d->opens == 0)
        return d->notOpen();
    SqlQuery *q = nullptr;
    Result r = d->prepareAndRun(d->selectWhere(d->selectList, fields), values, &q);
    if (!r)
        return r;
    while (q->next())
        rows->push_back(d->readRow(*q));
    const Result read = q->readResult();
    q->finish();
    return read;
}

Result TableAccess::countMatching(const QList<int> &fields, qint64 *count)
{
    if (d->opens == 0)
        return d->notOpen();
    return d->countKept(
        fields,
        [&](SqlQuery &q) {
            for (int i = 0; i < fields.size(); ++i)
                Internal::bindField(q, i, d->def->fields[fields[i]], d->ptrs[size_t(fields[i])]);
            return q.exec();
        },
        count);
}

Result TableAccess::updateRows(const QList<int> &fields, const QVariantList &whereValues, const QList<int> &setFields,
                               const QVariantList &newValues, int *affected)
{
    const std::vector<BoundValue> where(whereValues.begin(), whereValues.end());
    const std::vector<BoundValue> values(newValues.begin(), newValues.end());
    return changeRows(fields, where, setFields, values, affected);
}

Result TableAccess::changeRows(const QList<int> &fields, std::span<const BoundValue> whereValues,
                               const QList<int> &setFields, std::span<const BoundValue> newValues, int *affected)
{
    if (d->opens == 0)
        return d->notOpen();
    // A value not given is NULL, which every field takes.
    for (int i = 0; i < setFields.size() && size_t(i) < newValues.size(); ++i)
        if (Result r = Internal::checkBound(d->def->fields[setFields[i]], newValues[size_t(i)]); !r)
            return r;
    SqlQuery *q = nullptr;
    if (Result r = d->keptQuery('U', -1, fields, setFields,
                                [&] {
                                    QStringList sets;
                                    for (int f : setFields)
                                        sets << d->column(f) + QLatin1String(" = ?");
                                    return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                        .arg(d->name, sets.join(QLatin1String(", ")), d->equalTo(fields));
                                },
                                &q);
        !r)
        return r;
    for (size_t i = 0; i < newValues.size(); ++i)
        q->bind(int(i), newValues[i]);
    for (size_t i = 0; i < whereValues.size(); ++i)
        q->bind(int(newValues.size() + i), whereValues[i]);
    Result r = q->exec();
    if (!r)
        return r;
    const int n = q->numRowsAffected();
    q->finish();
    if (affected)
        *affected = n;
    if (n != 0)
        d->session->changed(Change{d->def, Change::Changed, {}});
    return r;
}

Result TableAccess::settleLostWrite(const Result &failed, Write write, const QVariantList &before)
{
    if (failed.code() != ConnectionLost || !d->conn || d->conn->transactionDepth() > 0)
        return failed;
    const QVariantList values = d->bufferValues();
    // Without the row as read before, the buffer's row stands in for it: a
    // notice with no key, or a deletion looked for under no key (and so
    // found stored), would be wrong.
    const QVariantList &read = before.isEmpty() ? values : before;
    Result r = d->conn->settleLostWrite(failed, [&]() -> std::optional<bool> {
        if (write != Write::Remove)
            return d->holds(values, true);
        const std::optional<bool> held = d->holds(read, false);
        return held ? std::optional<bool>(!*held) : std::nullopt;
    }, write == Write::Remove ? Connection::LostWrite::Deletion : Connection::LostWrite::Save);
    if (!r)
        return r;
    const TableDef &t = *d->def;
    const int pk = t.primaryKey();
    if (write == Write::Remove) {
        d->hasRow = false;
        d->page.clear();
        d->session->changed(Change{&t, Change::Deleted, d->primaryValues(read)});
        return {};
    }
    // The row as stored is the current row, the image a next change compares with.
    (void)fetch(Position{d->primaryValues(values)});
    if (write == Write::Insert)
        d->session->changed(Change{&t, Change::Inserted, pk < 0 ? values : d->primaryValues(values)});
    else
        d->session->changed(Change{&t, Change::Changed, d->primaryValues(read)});
    return {};
}

Result TableAccess::loadRow(const QVariantList &values) { return d->loadBuffer(values); }
QVariantList TableAccess::currentRow() const { return d->image(); }

QVariant TableAccess::sqlValue(int field) const
{
    return Internal::toSql(d->def->fields[field], d->ptrs[size_t(field)]);
}

Result TableAccess::setSqlValue(int field, const QVariant &value)
{
    const FieldDef &f = d->def->fields[field];
    if (Result r = Internal::checkValue(f, value); !r)
        return r;
    // A date or a time given as a number is a day number or a clock value.
    return Internal::setValue(f, d->ptrs[size_t(field)], value);
}

bool TableAccess::isBlank(int field) const
{
    return Internal::isBlank(d->def->fields[field], d->ptrs[size_t(field)]);
}

Result TableAccess::checkField(int field)
{
    const TableDef &t = *d->def;
    for (int l = 0; l < t.lookupCount; ++l) {
        const LookupDef &lk = t.lookups[l];
        if (lk.field != field)
            continue;
        if (isBlank(field))
            continue;
        const TableDef &other = d->session->table(lk.otherTable);
        TableAccess &oa = d->session->access(other);
        if (Result r = oa.open(); !r)
            return r;
        const KeyDef &ok = other.keys[lk.otherKey];
        qint64 n = 0;
        Result r = oa.count({ok.components[0].field}, {sqlValue(field)}, &n);
        oa.close();
        if (!r)
            return r;
        if (n == 0) {
            Error e(InvalidFieldValue, QStringLiteral("The value of %1 is not in %2.")
                                           .arg(QString::fromUtf8(lk.fieldLabel), QString::fromUtf8(other.label)));
            e.setMessage(messages::fieldContents(QString::fromUtf8(lk.fieldLabel), QString::fromUtf8(other.label)));
            return e;
        }
    }
    return {};
}

Result TableAccess::checkLookups()
{
    for (int l = 0; l < d->def->lookupCount; ++l)
        if (Result r = checkField(d->def->lookups[l].field); !r)
            return r;
    return {};
}

Result TableAccess::execute(const QString &sql)
{
    if (d->opens == 0)
        return d->notOpen();
    return d->conn->exec(sql);
}

} // namespace data
