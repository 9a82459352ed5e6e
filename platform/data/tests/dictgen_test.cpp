// The dictionary generator refuses faulty declarations with the file and line
// of the fault, writes nothing it does not need to rewrite (one header per
// table, so that a change to one table touches only that table's header),
// carries the fields' display properties into the definitions, gives each
// table typed field handles that another table's declarations refuse, and
// defines the records' copy and destruction once, in the dictionary's source.

#include "testdict_dict/tables/ANIMALS.h"
#include "testdict_dict/tables/MAJKE.h"
#include "testdict_dict/tables/SHOWN.h"
#include "testdict_dict/tables/SHOWN2.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <type_traits>
#include <utility>

namespace {

// One faulty dictionary text and a part of the error it must cause. The name becomes the test's
// name, so it must be unique and made of letters and digits.
struct Fault
{
    const char *name;
    const char *declaration;
    const char *message;   // expected in the error output
};

// Writes the text as t.dict in the given directory, runs the generator on it and returns what it
// printed to standard error. The output goes to out beneath the same directory, so a second call
// with that directory runs over the files of the first, which the rewriting test relies on.
QString runDictgen(const QTemporaryDir &dir, const QByteArray &text, int *exitCode)
{
    QFile f(dir.filePath(QStringLiteral("t.dict")));
    f.open(QIODevice::WriteOnly);
    f.write(text);
    // Closing flushes the text to disk; the generator is another process and would otherwise read
    // an incomplete file.
    f.close();
    QProcess p;
    // HERDBOOK_DICTGEN is a macro that must expand to a string literal, the path of the generator
    // to run.
    p.start(QStringLiteral(HERDBOOK_DICTGEN), {QStringLiteral("--namespace"), QStringLiteral("t"), QStringLiteral("--out"),
                                               dir.filePath(QStringLiteral("out")), f.fileName()});
    p.waitForFinished(30000);
    *exitCode = p.exitCode();
    return QString::fromUtf8(p.readAllStandardError());
}

class DictgenFaults : public ::testing::TestWithParam<Fault>
{
};

TEST_P(DictgenFaults, NameTheFileAndLine)
{
    QTemporaryDir dir;
    int code = 0;
    const QString err = runDictgen(dir, GetParam().declaration, &code);
    EXPECT_NE(code, 0);
    EXPECT_TRUE(err.contains(QString::fromUtf8(GetParam().message))) << err.toStdString();
    // Several of the expected messages hold no position, so the file name and the colon before the
    // line number are checked for all of them here.
    EXPECT_TRUE(err.contains(QStringLiteral("t.dict:"))) << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    All, DictgenFaults,
    ::testing::Values(
        Fault{"UnknownType", "table A prefix A sql A connection VezaSQL\n  field X INTEGER\nend\n", "t.dict:2: error: unknown field type INTEGER"},
        Fault{"KeyOnMissingField", "table A prefix A sql A connection VezaSQL\n  field X LONG\n  key A:Po_Y primary : Y\nend\n",
              "key A:Po_Y: no field Y"},
        Fault{"BlockBeforeDeclared", "table A prefix A sql A connection VezaSQL\n  use LIN\nend\n", "t.dict:2: error: block LIN is not declared"},
        Fault{"RelationToUnknownTable", "table A prefix A sql A connection VezaSQL\n  field X LONG\n  relation B key B:K update none delete none link X=X\nend\n",
              "relation to an unknown table B"},
        Fault{"RelationKeyMissing", "table A prefix A sql A connection VezaSQL\n  field X LONG\n  relation A key A:Nope update none delete none link X=X\nend\n",
              "table A has no key A:Nope"},
        Fault{"BadMode", "table A prefix A sql A connection VezaSQL\n  field X LONG\n  key A:K primary : X\n  relation A key A:K update wipe delete none link X=X\nend\n",
              "unknown relation mode 'wipe'"},
        Fault{"MissingEnd", "table A prefix A sql A connection VezaSQL\n  field X LONG\n", "missing 'end'"},
        Fault{"FieldTwice", "table A prefix A sql A connection VezaSQL\n  field X LONG\n  field x SHORT\nend\n", "field x appears twice in A"},
        Fault{"NoName", "table A prefix A connection VezaSQL\n  field X LONG\nend\n", "needs exactly one of sql, runtime or file"},
        Fault{"NoConnection", "table A prefix A sql A\n  field X LONG\nend\n", "SQL table A needs a connection"},
        Fault{"UnknownFlag", "table A prefix A sql A connection VezaSQL\n  field X LONG\n  key A:K primary distinct : X\nend\n",
              "unknown key flag 'distinct'"},
        Fault{"NullableKeyComponent", "table A prefix A sql A connection VezaSQL\n  field X CSTRING(5) nullable\n  key A:K dup : X\nend\n",
              "t.dict:3: error: key A:K: the nullable field X cannot be a key component"},
        Fault{"NullableNumber", "table A prefix A sql A connection VezaSQL\n  field X LONG nullable\nend\n",
              "t.dict:2: error: 'nullable' is for STRING, CSTRING and PSTRING fields"},
        Fault{"NullableMemo", "table A prefix A sql A connection VezaSQL\n  field X MEMO(20) nullable\nend\n",
              "'nullable' is for STRING, CSTRING and PSTRING fields"},
        Fault{"NullableLink", "table A prefix A sql A connection VezaSQL\n  field K LONG\n  field X CSTRING(5) nullable\n"
                              "  key A:K primary : K\n  relation A key A:K update none delete none link X=K\nend\n",
              "t.dict:5: error: relation to A: a nullable field cannot link it"},
        Fault{"LookupField", "table A prefix A sql A connection VezaSQL\n  field X LONG\n  key A:K primary : X\n  lookup A:Y 2 A A:K\nend\n",
              "no field A:Y in A"},
        Fault{"AliasOfUnknown", "alias B of A prefix B\nend\n", "alias of an unknown table A"},
        Fault{"PictureWithoutAt", "table A prefix A sql A connection VezaSQL\n  field X LONG picture n5\nend\n",
              "t.dict:2: error: a picture begins with '@'"},
        Fault{"ValueWithoutText", "table A prefix A sql A connection VezaSQL\n  field X BYTE values 1=\nend\n",
              "t.dict:2: error: the value 1 needs its text"},
        Fault{"ValuesEmpty", "table A prefix A sql A connection VezaSQL\n  field X BYTE values\nend\n",
              "'values' without any value"},
        Fault{"CaptionOfMissingKey", "table A prefix A sql A connection VezaSQL\n  field X LONG\n  key A:K primary : X\n  caption A:Nope \"Po X\"\nend\n",
              "t.dict:4: error: caption: table A has no key A:Nope"},
        Fault{"CaptionUnquoted", "table A prefix A sql A connection VezaSQL\n  field X LONG\n  key A:K primary : X\n  caption A:K Po\nend\n",
              "t.dict:4: error: write: caption <key> \"<text>\""},
        Fault{"ValueUnquoted", "table A prefix A sql A connection VezaSQL\n  field X BYTE values Prvi\nend\n",
              "not 'Prvi'"}),
    [](const ::testing::TestParamInfo<Fault> &info) { return std::string(info.param.name); });

TEST(Dictgen, RewritesOnlyWhatChanged)
{
    QTemporaryDir dir;
    int code = 1;
    // The two tables are kept as separate texts so that B can change later while A stays the same
    // to the byte.
    const QByteArray a = "table A prefix A sql A connection VezaSQL\n  field X LONG\n  key A:K primary : X\nend\n";
    const QByteArray b = "table B prefix B sql B connection VezaSQL\n  field Y LONG\nend\n";
    runDictgen(dir, a + b, &code);
    // The steps below need the files of this first run.
    ASSERT_EQ(code, 0);
    // A read-only file cannot be rewritten: the run would fail.
    const QStringList untouched = {QStringLiteral("out/t.h"), QStringLiteral("out/tables/A.h"), QStringLiteral("out/fwd.h")};
    // The permissions stay in force for both runs that follow, so the later change to B is also
    // shown to leave these three files alone.
    for (const QString &file : untouched)
        QFile::setPermissions(dir.filePath(file), QFileDevice::ReadOwner);
    const QString tableB = dir.filePath(QStringLiteral("out/tables/B.h"));
    // B's header stays writable, because the last run has to rewrite it. That the second run
    // leaves it alone is therefore shown by its time of change.
    const QDateTime bBefore = QFileInfo(tableB).lastModified();
    runDictgen(dir, a + b, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(QFileInfo(tableB).lastModified(), bBefore);

    // A field added to B rewrites B's header and no other table's.
    runDictgen(dir, a + "table B prefix B sql B connection VezaSQL\n  field Y LONG\n  field Z SHORT\nend\n", &code);
    EXPECT_EQ(code, 0);
    QFile header(tableB);
    ASSERT_TRUE(header.open(QIODevice::ReadOnly));
    // A SHORT becomes a qint16 member, set to 0 where it is declared.
    EXPECT_TRUE(header.readAll().contains("qint16 Z = 0;"));
    QFile umbrella(dir.filePath(QStringLiteral("out/t.h")));
    ASSERT_TRUE(umbrella.open(QIODevice::ReadOnly));
    const QByteArray includes = umbrella.readAll();
    // The include path begins with the namespace given to the generator, t, followed by _dict. The
    // umbrella header names the tables and not their fields, so a new field does not change it.
    EXPECT_TRUE(includes.contains("#include \"t_dict/tables/A.h\""));
    EXPECT_TRUE(includes.contains("#include \"t_dict/tables/B.h\""));
}

// Display properties as declared in testdict.dict; nullptr where none was declared.
TEST(Dictgen, FieldsCarryTheirDisplayAndValues)
{
    // Turns a null pointer into a visible text, so that an undeclared property differs from an
    // empty one and two C strings are compared by content, not by address.
    auto text = [](const char *s) { return s ? QString::fromUtf8(s) : QStringLiteral("<none>"); };
    const data::TableDef &t = testdict::SHOWN::def();
    // The field's index, its three display texts and the number of its values.
    struct Case { int field; const char *picture, *prompt, *header; int values; };
    const Case cases[] = {
        {testdict::SHOWN::Field::SIFRA, "@n03", "Šifra:", "Sifra", 0},
        {testdict::SHOWN::Field::VRSTA, nullptr, "Vrsta", nullptr, 2},
        {testdict::SHOWN::Field::POL, nullptr, nullptr, nullptr, 2},
        {testdict::SHOWN::Field::OCENA, "@n1b", nullptr, nullptr, 2},
        {testdict::SHOWN::Field::OCENA + 1, "@n1b", nullptr, nullptr, 2},   // every element of an array
        {testdict::SHOWN::Field::OPIS, nullptr, nullptr, nullptr, 0},
    };
    for (const Case &c : cases) {
        // Names the field in a failure message, as the checks are the same for all cases.
        SCOPED_TRACE(t.fields[c.field].name);
        const data::FieldDef &f = t.fields[c.field];
        EXPECT_EQ(text(f.picture), text(c.picture));
        EXPECT_EQ(text(f.prompt), text(c.prompt));
        EXPECT_EQ(text(f.header), text(c.header));
        EXPECT_EQ(f.valueCount, c.values);
        // The pointer is null exactly when there are no values, so either one may be tested.
        EXPECT_EQ(f.values == nullptr, c.values == 0);
    }
    // Texts alone are stored as they are; value="text" stores the value.
    const data::FieldDef &vrsta = t.fields[testdict::SHOWN::Field::VRSTA];
    // A null value tells the reader of the definition that the text itself is what the field
    // stores.
    EXPECT_EQ(vrsta.values[0].value, nullptr);
    EXPECT_EQ(text(vrsta.values[1].text), QStringLiteral("BG"));
    const data::FieldDef &pol = t.fields[testdict::SHOWN::Field::POL];
    // Here the two differ: the field stores 1 and shows the text that goes with it.
    EXPECT_EQ(text(pol.values[0].value), QStringLiteral("1"));
    EXPECT_EQ(text(pol.values[1].text), QStringLiteral("Ženski"));
    const data::FieldDef &ocena = t.fields[testdict::SHOWN::Field::OCENA];
    EXPECT_EQ(text(ocena.values[1].value), QStringLiteral("B"));
    EXPECT_EQ(text(ocena.values[1].text), QStringLiteral("Druga"));
    // An alias shows its fields as the table it aliases.
    EXPECT_STREQ(testdict::SHOWN2::def().fields[testdict::SHOWN::Field::SIFRA].prompt, "Šifra:");
}

// A record's construction, copy, move and assignment are defined once, in the
// dictionary's source: a new record is blank, and every way of copying one
// carries each member (texts, numbers, an array's last element, a decimal),
// through an alias and through the data layer's own buffer copy too. Moving
// throws nothing, so a list of records moves them as it grows.
TEST(Dictgen, RecordsStartBlankAndCopyWhole)
{
    using testdict::ANIMALS;
    // Created with empty braces, unlike the default-initialised records below.
    const ANIMALS blank{};
    EXPECT_TRUE(blank.IDG.isEmpty());
    EXPECT_EQ(blank.VLASNIK, 0);
    EXPECT_EQ(blank.TEZINA, 0.0);
    // The last element, which a loop that stops short would leave unset.
    EXPECT_EQ(blank.OCENE[2], 0);
    EXPECT_TRUE(blank.CENA.isZero());

    ANIMALS a;
    a.IDG = QStringLiteral("RS123");
    a.VLASNIK = 17;
    a.TEZINA = 412.5;
    a.OCENE[2] = 7;
    // 1250 units with 2 decimals, that is 12.50.
    a.CENA = core::Decimal::fromUnits(1250, 2);
    // B2 comes from a block and is the last field, so a copy that covers just the table's own
    // fields would lose it. The letter is outside ASCII.
    a.B2 = QStringLiteral("ž");
    // Compares with a itself and not with fixed values, so a must keep its contents for the rest
    // of the test. It takes a plain ANIMALS, which lets the alias record be passed as well.
    const auto same = [&a](const ANIMALS &b) {
        return b.IDG == a.IDG && b.VLASNIK == a.VLASNIK && b.TEZINA == a.TEZINA && b.OCENE[2] == a.OCENE[2]
               && b.CENA == a.CENA && b.B2 == a.B2;
    };
    ANIMALS copied(a);
    EXPECT_TRUE(same(copied));
    ANIMALS assigned;
    assigned = a;
    EXPECT_TRUE(same(assigned));
    // The source is not read again: after a move its contents are unspecified.
    ANIMALS moved(std::move(copied));
    EXPECT_TRUE(same(moved));
    ANIMALS moveAssigned;
    moveAssigned = std::move(assigned);
    EXPECT_TRUE(same(moveAssigned));

    testdict::MAJKE dam;
    // The alias record derives from ANIMALS, so the cast fills its inherited part from a; the copy
    // made next must carry that part along.
    static_cast<ANIMALS &>(dam) = a;
    const testdict::MAJKE damCopy(dam);
    EXPECT_TRUE(same(damCopy));

    // The data layer handles records as untyped memory through these functions of the definition.
    // The cast back is valid because the buffer was made by the definition of ANIMALS.
    void *buffer = ANIMALS::def().createBuffer();
    // The target comes first, then the source.
    ANIMALS::def().copyBuffer(buffer, &a);
    EXPECT_TRUE(same(*static_cast<ANIMALS *>(buffer)));
    // A void pointer does not know its destructor, so the buffer must go back to the definition
    // that made it, or its strings would leak.
    ANIMALS::def().destroyBuffer(buffer);
}
// A growing std::vector moves its elements only if their move constructor cannot throw; otherwise
// it copies them. A member whose move may throw would break the build here.
static_assert(std::is_nothrow_move_constructible_v<testdict::ANIMALS>);
static_assert(std::is_nothrow_move_assignable_v<testdict::ANIMALS>);
// The alias is a type of its own and has to keep the property too.
static_assert(std::is_nothrow_move_constructible_v<testdict::MAJKE>);

// A handle of one table is refused where another table's is expected; it goes
// wherever a field index does. An alias has handles of its own.
template<class Record>
constexpr bool takes(data::FieldRef<Record>)
{
    // The function exists for its parameter type; the concept below asks whether a call would
    // compile and does not run it.
    return true;
}
// Record is given explicitly in the call, so it is not deduced from the handle. The handle may
// then convert to the parameter's type, and a refusal means that no such conversion exists.
template<class Record, class Handle>
concept Takes = requires(Handle h) { takes<Record>(h); };

static_assert(Takes<testdict::SHOWN, decltype(testdict::SHOWN::F::OPIS)>);
static_assert(!Takes<testdict::SHOWN, decltype(testdict::ANIMALS::F::IDG)>);
// A plain number is refused, though a handle converts to int: the conversion goes one way, so an
// index cannot pass as a field of some table.
static_assert(!Takes<testdict::SHOWN, int>);
// MAJKE derives from ANIMALS, but the handles do not follow that inheritance.
static_assert(!Takes<testdict::ANIMALS, decltype(testdict::MAJKE::F::IDG)>, "an alias is a table of its own");
static_assert(!std::is_convertible_v<data::FieldRef<testdict::ANIMALS>, data::FieldRef<testdict::SHOWN>>);
static_assert(std::is_convertible_v<decltype(testdict::SHOWN::F::OPIS), int>);
static_assert(testdict::SHOWN::F::OPIS == testdict::SHOWN::Field::OPIS);
// The handle of an array holds the index of its first element.
static_assert(testdict::ANIMALS::F::OCENE.index == testdict::ANIMALS::Field::OCENE);

TEST(Dictgen, TypedHandlesNameTheirTablesFields)
{
    // The addresses are compared, so the handle must lead to the one definition of its table and
    // not to an equal copy.
    EXPECT_EQ(&testdict::SHOWN::F::POL.table(), &testdict::SHOWN::def());
    EXPECT_STREQ(testdict::SHOWN::F::POL.def().name, "POL");
    // The alias's handle leads to the alias's definition, not to that of ANIMALS, even though the
    // two share their SQL name.
    EXPECT_EQ(&testdict::MAJKE::F::IDG.table(), &testdict::MAJKE::def());
}

} // namespace
