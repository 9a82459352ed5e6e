/*
 * Turns rows of the birth table into animal records inside one transaction. createHeifers checks
 * roles and tables, works out the range of birth days, locks the animal table and reads the
 * matching births with their dams into a list. Then, birth by birth, it fills the session's animal
 * buffer, inserts a record where none exists and gives register data to one that has none. One
 * FROM and WHERE text with one set of bound values serves both the optional clearing of numbers
 * and the reading, so the two select births by the same conditions.
 */
#include "heifers.h"

#include "registersql.h"

#include "common/registry/animalprofile.h"
#include "common/registry/registernumber.h"
#include "common/roles/rolemap.h"
#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <memory>

namespace common::birthregister {

using internal::openTables;

// The number is padded on the left to five characters, so 3 becomes four spaces and a 3; a longer
// number is not cut.
QString heiferCountMessage(int added)
{
    return QStringLiteral("Preneto je %1  junica u matičnu evidenciju").arg(added, 5);
}

namespace {

using internal::requireRoles;

// What one birth gives its heifer: the newborn, its register data, and the
// declared columns' sources in the order of the rules' columns (an invalid
// value where a column has no such source).
struct Birth
{
    QString newborn;
    QString dam;
    // A day number on the same scale as the request's `until`; it is carried along to identify a
    // refused birth in the outcome.
    qint32 day = 0;
    QString book;
    int year = 0;
    qint32 number = 0;
    // Runs parallel to fromDam and to the rules' columns: entry i of all three belongs together,
    // and heiferValue indexes them without a check.
    QList<QVariant> fromBirth;
    QList<QVariant> fromDam;
};

// "AB1234567" gives "4567"; an identifier of four characters or fewer comes back whole.
QString lastFour(const QString &identifier)
{
    const QString id = identifier.trimmed();
    return id.size() > 4 ? id.right(4) : id;
}

// Blank text counts as empty, but a number 0 does not: a 0 in the birth row is kept and stops the
// search for a value at the dam.
bool isEmptyValue(const QVariant &value)
{
    return value.isNull() || !value.isValid() || (value.typeId() == QMetaType::QString && value.toString().trimmed().isEmpty());
}

// The animal buffer's fields are set by name, so that any program's animal
// table takes the heifer.
data::Result setField(data::TableAccess &access, const QString &column, const QVariant &value)
{
    const int field = access.def().fieldIndex(column.toLatin1().constData());
    if (field < 0)
        return data::Error(-1, QStringLiteral("Nema polja ") + column);
    return access.setSqlValue(field, value);
}

// Tries the sources in falling priority, and the next one is asked only while the value is still
// empty. A value that is not text, such as a number or a date, leaves before the trimming,
// renaming and cutting.
QVariant heiferValue(const HeiferColumn &c, const Birth &b, int i)
{
    QVariant v = b.fromBirth.at(i);
    if (isEmptyValue(v))
        v = b.fromDam.at(i);
    if (isEmptyValue(v) && c.shortIdentifier)
        v = lastFour(b.newborn);
    if (isEmptyValue(v) && c.value.isValid())
        v = c.value;
    if (v.typeId() != QMetaType::QString)
        return v;
    QString text = v.toString().trimmed();
    // The pairs work in order on the current text, so a later pair can match what an earlier one
    // produced: with A to B and then B to C, A ends as C. Cutting comes last, so renames must be
    // declared against the uncut text.
    for (const auto &[from, to] : c.renames) {
        if (text == from)
            text = to;
    }
    return c.width > 0 ? text.left(c.width) : text;
}

// Clears the buffer first, so nothing of the previous heifer or of the caller's record gets into
// this one. The register data go in before the declared columns, so a declared column of the same
// name overrides them.
data::Result fillHeifer(data::TableAccess &access, const Birth &b, const AnimalRoles &a, const HeiferRules &rules)
{
    access.clearBuffer();
    const QList<QPair<QString, QVariant>> register_{
        {a.identifier, b.newborn}, {a.book, b.book}, {a.registerYear, b.year}, {a.registerNumber, b.number}};
    for (const auto &[column, value] : register_) {
        if (data::Result r = setField(access, column, value); !r)
            return r;
    }
    for (int i = 0; i < rules.columns.size(); ++i) {
        const HeiferColumn &c = rules.columns.at(i);
        const QVariant value = heiferValue(c, b, i);
        // An empty value without a declared fixed value leaves the field as clearBuffer set it. A
        // fixed value that is itself blank is still written.
        if (isEmptyValue(value) && !c.value.isValid())
            continue;
        if (data::Result r = setField(access, c.column, value); !r)
            return r;
    }
    return {};
}

// Adds the heifer in the buffer with the highest register serial number plus
// one, under a savepoint: a refused row is rolled back and takes no number.
// The caller's transaction holds the animal table's write lock.
data::Result insertAfterHighest(data::Session &session, const AnimalProfile &animals, int *next)
{
    // The buffer must already hold the heifer: this sets the serial number in it and inserts. The
    // number here is a field index of the animal profile, unlike the column names in the
    // register's roles.
    data::TableAccess &access = session.access(*animals.animals);
    return data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result r = access.setSqlValue(animals.registerNumber, *next); !r)
            return r;
        if (data::Result r = access.insert(); !r)
            return r;
        // Counts up only after the insert succeeded: if 57 is refused, the next heifer tries 57
        // again.
        ++*next;
        return {};
    });
}

} // namespace

HeiferOutcome createHeifers(data::Session &session, const RegisterProfile &profile, const AnimalProfile &animals,
                            const HeiferRules &rules, const HeiferRequest &request,
                            const std::function<void(int, int)> &step)
{
    HeiferOutcome out;
    const BirthRoles &pb = profile.tables.births;
    const AnimalRoles &a = profile.tables.animals;
    // The male sex is required as well as the columns: left empty, the condition below would
    // compare with '' and drop newborns without a recorded sex while letting males in.
    out.result = requireRoles({{"births.table", pb.table}, {"births.rowId", pb.rowId}, {"births.birthDay", pb.birthDay},
                               {"births.dam", pb.dam}, {"births.newborn", pb.newborn}, {"births.book", pb.book},
                               {"births.registerYear", pb.registerYear}, {"births.registerNumber", pb.registerNumber},
                               {"births.newbornSex", pb.newbornSex}, {"heifers.maleSex", rules.maleSex},
                               {"animals.table", a.table}, {"animals.identifier", a.identifier},
                               {"animals.book", a.book}, {"animals.registerYear", a.registerYear},
                               {"animals.registerNumber", a.registerNumber}});
    if (out.result)
        out.result = internal::requireDeadNewborn(pb);
    if (out.result && !animals.animals)
        out.result = data::Error(-1, QStringLiteral("Registar: uloga animals nije zadata"));
    if (!out.result)
        return out;
    if (out.result = openTables(session, {pb.table, a.table}); !out.result)
        return out;
    data::TableAccess &access = session.access(*animals.animals);
    if (out.result = access.open(); !out.result)
        return out;
    // The range is inclusive at both ends. With until 1000, windowDays 400, stepDays 180 and age
    // 2, births from day 600 to day 640 are taken; age 0 moves the upper end to 1000.
    const qint32 from = request.until - rules.windowDays;
    const qint32 last = request.until - request.age * rules.stepDays;
    QVariantMap values{{QStringLiteral("from"), from}, {QStringLiteral("last"), last},
                       {QStringLiteral("male"), rules.maleSex}};
    // COALESCE keeps newborns whose sex is NULL, which a plain comparison would drop. The optional
    // conditions below bind their values only when their text is added, so the names in the
    // statement and in the map stay in step.
    QString conditions = QStringLiteral(" AND COALESCE(p.%1, '') <> :male").arg(pb.newbornSex);
    if (!pb.newbornStatus.isEmpty()) {
        conditions += QStringLiteral(" AND COALESCE(p.%1, '') <> :dead").arg(pb.newbornStatus);
        values.insert(QStringLiteral("dead"), pb.deadNewborn);
    }
    // An empty list is skipped because NOT IN () is not valid in every SQL dialect. The column is
    // raised to capitals but the marks are not, so a mark declared in small letters would match
    // nothing.
    if (!pb.mark.isEmpty() && !rules.excludedMarks.isEmpty()) {
        QStringList marks;
        for (int i = 0; i < rules.excludedMarks.size(); ++i) {
            marks.append(QStringLiteral(":mark%1").arg(i));
            values.insert(QStringLiteral("mark%1").arg(i), rules.excludedMarks.at(i));
        }
        conditions += QStringLiteral(" AND UPPER(COALESCE(p.%1, '')) NOT IN (%2)").arg(pb.mark, marks.join(QStringLiteral(", ")));
    }
    const QString births = QStringLiteral(
        " FROM {%1} p JOIN {%2} d ON d.%3 = p.%4 WHERE p.%5 <> 0 AND p.%5 >= :from AND p.%5 <= :last"
        " AND COALESCE(p.%6, '') <> ''%7").arg(pb.table, a.table, a.identifier, pb.dam, pb.birthDay, pb.newborn, conditions);

    // The caller's animal buffer is given back as it was.
    const data::TableDef &def = access.def();
    // The copy is freed through the table's own destroyBuffer on whatever way the function is
    // left.
    std::unique_ptr<void, void (*)(void *)> saved(def.createBuffer(), def.destroyBuffer);
    def.copyBuffer(saved.get(), access.buffer());

    out.result = data::Transaction::run(session, [&]() -> data::Result {
        // Comes before any reading: otherwise another run could insert a heifer or take a serial
        // number between this run's check and its insert.
        if (data::Result r = data::lockForWrite(session, def); !r)
            return r;
        // Empties book, year and number of existing records so that the fill-in at the end of the
        // loop, which demands all three empty, accepts them. A later failure brings the old values
        // back with the transaction.
        if (request.correctNumbers) {
            if (data::Result r = data::exec(session,
                                            QStringLiteral("UPDATE {%1} SET %3 = '', %4 = 0, %5 = 0"
                                                           " WHERE %6 IN (SELECT p.%7%2)")
                                                .arg(a.table, births, a.book, a.registerYear, a.registerNumber,
                                                     a.identifier, pb.newborn),
                                            values);
                !r)
                return r;
        }
        // The births are gathered in full and the statement is closed before the first insert, so
        // new animal rows cannot affect the set being read.
        QList<Birth> rows;
        {
            // The declared columns' sources follow the register data, each
            // column's birth source then its dam source ("NULL" where none).
            QStringList select{QStringLiteral("p.") + pb.newborn, QStringLiteral("p.") + pb.book,
                               QStringLiteral("p.") + pb.registerYear, QStringLiteral("p.") + pb.registerNumber,
                               QStringLiteral("p.") + pb.dam, QStringLiteral("p.") + pb.birthDay};
            for (const HeiferColumn &c : rules.columns) {
                select << columnOrNull(c.birth, QLatin1StringView("p")) << columnOrNull(c.dam, QLatin1StringView("d"));
            }
            // The row id settles the order of births on the same day, so serial numbers are given
            // out in a definite order.
            data::Statement st(session, QStringLiteral("SELECT %1%2 ORDER BY p.%3, p.%4")
                                            .arg(select.join(QStringLiteral(", ")), births, pb.birthDay, pb.rowId));
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                st.bind(it.key(), it.value());
            if (data::Result r = st.exec(); !r)
                return r;
            while (st.next()) {
                Birth b{st.value(0).toString().trimmed(), st.value(4).toString().trimmed(), st.value(5).toInt(),
                        st.value(1).toString().trimmed(), st.value(2).toInt(), st.value(3).toInt(), {}, {}};
                // Six fixed columns come first, then a birth and dam pair for each rule: rule 0
                // reads positions 6 and 7, rule 2 reads 10 and 11.
                for (int i = 0; i < rules.columns.size(); ++i) {
                    b.fromBirth.append(st.value(6 + 2 * i));
                    b.fromDam.append(st.value(7 + 2 * i));
                }
                rows.append(b);
            }
            // Checked after the loop, so that a read broken off by an error is not taken for the
            // end of the births.
            if (data::Result r = st.readResult(); !r)
                return r;
        }
        int next = 1;
        if (rules.numberAfterHighest) {
            const QString column = QString::fromLatin1(def.fields[animals.registerNumber].column);
            data::Result r;
            // On an empty table MAX is NULL, which converts to 0, and numbering starts at 1.
            next = data::scalar(session, QStringLiteral("SELECT MAX(%1) FROM {%2}").arg(column, a.table), {}, &r).toInt() + 1;
            if (!r)
                return r;
        }
        const QString exists = QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE %2 = :calf").arg(a.table, a.identifier);
        const QString fillIn = QStringLiteral("UPDATE {%1} SET %3 = :book, %4 = :year, %5 = :number"
                                              " WHERE %2 = :calf AND COALESCE(%5, 0) = 0 AND COALESCE(%4, 0) = 0"
                                              " AND COALESCE(%3, '') = ''")
                                   .arg(a.table, a.identifier, a.book, a.registerYear, a.registerNumber);
        for (int i = 0; i < rows.size(); ++i) {
            if (step)
                step(i, int(rows.size()));
            const Birth &b = rows.at(i);
            data::Result r;
            // Asked anew for each birth rather than once before the loop: a newborn listed twice
            // finds the record made for its first row.
            const bool there = data::scalar(session, exists, {{QStringLiteral("calf"), b.newborn}}, &r).toInt() > 0;
            if (!r)
                return r;
            if (!there) {
                // A failure to fill the buffer, such as a column the table lacks, ends the whole
                // run; only a refused insert is passed over.
                if (r = fillHeifer(access, b, a, rules); !r)
                    return r;
                // A refused heifer is skipped and named: its savepoint is
                // rolled back and no number is used.
                const data::Result added = rules.numberAfterHighest ? insertAfterHighest(session, animals, &next)
                                                                    : RegisterNumber::insertAnimal(session, animals);
                if (added)
                    ++out.added;
                else
                    out.unwritten.append({.dam = b.dam, .newborn = b.newborn, .day = b.day, .error = added.error()});
            }
            // Runs for new and old records alike. It changes nothing where book, year or number is
            // already set, and finds no row after a refused insert.
            if (r = data::exec(session, fillIn,
                               {{QStringLiteral("book"), b.book}, {QStringLiteral("year"), b.year},
                                {QStringLiteral("number"), b.number}, {QStringLiteral("calf"), b.newborn}});
                !r)
                return r;
        }
        return {};
    });
    // Reached after success and failure alike, since the lambda returns its errors instead of
    // leaving the function.
    def.copyBuffer(access.buffer(), saved.get());
    if (!out.result) {
        // The rollback took the inserted heifers away, so the counts must not speak of them.
        out.added = 0;
        out.unwritten.clear();
    }
    return out;
}

} // namespace common::birthregister
