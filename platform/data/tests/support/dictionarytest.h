#pragma once
// What every program's dictionary tests do over its own dictionary: read its
// declarations (a table by label, a table of facts), give the tables named at
// run time names of the test's own, create every table on each engine and
// read the catalogue back, and write the usual rows.

#include "enginetest.h"

#include "platform/data/tabledef.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace datatest {

// The table of `dictionary` with this label (a failure, and an empty table,
// when there is none).
const data::TableDef &tableOf(const data::Dictionary &dictionary, const char *label);
// The tables of `dictionary` for which `keep` holds, in the dictionary's order.
QList<const data::TableDef *> tablesWhere(const data::Dictionary &dictionary,
                                          const std::function<bool(const data::TableDef &)> &keep);
// The fields' names in declaration order.
QStringList fieldNames(const data::TableDef &table);
// A key's components by their fields' names, joined by blanks; '-' before a
// descending one ("SH_VLASNIKA -POL DATUM").
QString keyText(const data::TableDef &table, const data::KeyDef &key);
// Fails the test where `copy` is not laid out as `original`: the same fields
// (names, types and sizes) and the same keys (labels, flags and components).
void expectSameLayout(const data::TableDef &copy, const data::TableDef &original);
// The columns the table declares, in small letters as a catalogue lists them.
QSet<QString> declaredColumns(const data::TableDef &table);

// One row of a table of facts: where a table lives and how many fields it has.
struct TableFact
{
    const char *label;
    const char *sqlName;     // nullptr: named at run time
    const char *connection;  // "" for a file of the data folder
    int fields;              // 0: not checked
};

void PrintTo(const TableFact &fact, std::ostream *os);
// The case's name: the table's label.
std::string factName(const ::testing::TestParamInfo<TableFact> &info);
// Fails the test where `table` is declared otherwise than `fact` says: its
// label, its SQL name (none, and a name variable, where it is named at run
// time), its connection and its number of fields.
void expectDeclared(const data::TableDef &table, const TableFact &fact);

// The names a program's tests give the tables named at run time: `file`
// before a local file's label in small letters, `sql` before any other's.
struct TestNames
{
    const char *file;
    const char *sql;

    QString of(const data::TableDef &table) const;
    // Stores of(table) in the table's name variable, when it has one (the
    // tables that share the variable follow).
    void set(data::Session &session, const data::TableDef &table) const;
};

// A table's label, and the columns its table has in the database.
using Catalogue = QHash<QString, QSet<QString>>;

// Opens each of `tables` on `session` and closes it again, each named first
// when `names` is given (tables that share a name variable each get theirs):
// how many opened. A refusal fails the test.
int openAll(data::Session &session, const QList<const data::TableDef *> &tables, const TestNames *names = nullptr);
// The columns the database lists for each SQL table of `tables` that is no
// second handle of another and for which `listed` holds; a table named at run
// time is looked for under names.of(table).
Catalogue catalogue(data::Session &session, const QList<const data::TableDef *> &tables, const TestNames &names,
                    const std::function<bool(const data::TableDef &)> &listed = {});

// A DatabaseTest over one program's dictionary whose sessions give every table
// named at run time its name in `names`.
class DictionaryTest : public DatabaseTest
{
protected:
    DictionaryTest(const data::Dictionary &dictionary, const TestNames &names)
        : DatabaseTest(dictionary), m_names(names)
    {
    }

    std::unique_ptr<data::Session> newSession() override;
    const TestNames &testNames() const { return m_names; }

    // Creates each of `tables` in the fresh databases and checks the columns
    // of the SQL tables among them (those `listed`, where it is given) against
    // their declarations; then a second workstation opens them all again and
    // reads the same catalogue. That session becomes `session`; the answer is
    // the catalogue as created.
    Catalogue expectCreatedAndReopened(const QList<const data::TableDef *> &tables,
                                       const std::function<bool(const data::TableDef &)> &listed = {});

    // A session of another program's dictionary on the test's databases,
    // connected (a fatal failure when it cannot connect); none when the test
    // is skipped or has failed already.
    std::unique_ptr<data::Session> otherProgram(const data::Dictionary &dictionary);

private:
    TestNames m_names;
};

// The lookup of `field` on the table of `access`, from an empty buffer: a blank
// value passes, so does `held` (a value the other table has; none: not tried),
// and `missing` is refused with the field contents error saying `text`.
void expectLookup(data::TableAccess &access, int field, const QVariant &held, const QVariant &missing,
                  const std::string &text, const char *blank = "a blank value passes");

// One looked-up field of a table, for expectLookups.
struct LookupCase
{
    const char *table;
    const char *field;
    QVariant held;       // a value the other table has (none: not tried)
    QVariant missing;
    const char *text;    // the refusal's
};

// expectLookup for each case on the session's tables, each opened first: how
// many were checked.
int expectLookups(data::Session &session, const QList<LookupCase> &cases);
// How many lookups the tables of `connection` declare.
int lookupsOn(const data::Dictionary &dictionary, const char *connection);

// A test of `Base` beside a second program on the same databases: `beside`,
// that program's session, is connected before each test.
template<class Base>
class BesideTest : public Base
{
protected:
    explicit BesideTest(const data::Dictionary &other) : m_other(other) {}

    void SetUp() override
    {
        Base::SetUp();
        beside = this->otherProgram(m_other);
    }
    void TearDown() override
    {
        beside.reset();
        Base::TearDown();
    }

    std::unique_ptr<data::Session> beside;

private:
    const data::Dictionary &m_other;
};

// The rows of `Record` whose `fields` hold `values` (all of them without fields);
// -1, and a failure, when the table cannot count.
template<class Record>
qint64 countRows(data::Session &session, const QList<int> &fields = {}, const QVariantList &values = {})
{
    qint64 n = -1;
    EXPECT_TRUE(session.access<Record>().count(fields, values, &n)) << Record::def().label;
    return n;
}

// Reads the row of `Record` whose `key` has the values `fill` stores in the
// record buffer.
template<class Record, class Fill>
bool fetchRow(data::Session &session, int key, Fill &&fill)
{
    std::forward<Fill>(fill)(session.record<Record>());
    return bool(session.access<Record>().fetch(key));
}

// Owner `code`, named "Vlasnik <code>", in a program's owners' table.
template<class Owner>
bool addOwner(data::Session &session, const QString &code)
{
    return insertRow<Owner>(session, [&](Owner &v) {
        v.SH_VLASNIKA = code;
        v.IME = QStringLiteral("Vlasnik ") + code;
    });
}

// An animal of a small ruminants' register: its identifier, its tattoo (the
// identifier's last four characters) and its owner.
template<class Register>
bool addTattooed(data::Session &session, const QString &acs, const QString &owner = QString())
{
    return insertRow<Register>(session, [&](Register &o) {
        o.ACS = acs;
        o.TETOVIR = acs.right(4);
        o.SH_VLASNIKA = owner;
    });
}

// Four batches of `Batch` added in turn on two sessions (each priced, so that
// it is a row of its own): the numbers they were given, in order.
template<class Batch>
QList<int> batchNumbers(data::Session &first, data::Session &second)
{
    QList<int> numbers;
    for (int i = 0; i < 4; ++i) {
        data::Session &s = i % 2 ? second : first;
        data::TableAccess &batches = s.access<Batch>();
        const data::Result opened = batches.open();
        EXPECT_TRUE(opened) << Batch::def().label << ": " << opened.text().toStdString();
        batches.clearBuffer();
        s.record<Batch>().CENA = 100.0 * (i + 1);
        const data::Result added = batches.insert();
        EXPECT_TRUE(added) << Batch::def().label << ": " << added.text().toStdString();
        if (!opened || !added)
            break;
        numbers << s.record<Batch>().BROJ;
    }
    return numbers;
}

} // namespace datatest
