// The dictionary generator refuses faulty declarations with the file and line
// of the fault, and writes nothing it does not need to rewrite.

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Fault
{
    const char *name;
    const char *declaration;
    const char *message;   // expected in the error output
};

QString runDictgen(const QTemporaryDir &dir, const QByteArray &text, int *exitCode)
{
    QFile f(dir.filePath(QStringLiteral("t.dct")));
    f.open(QIODevice::WriteOnly);
    f.write(text);
    f.close();
    QProcess p;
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
    EXPECT_TRUE(err.contains(QStringLiteral("t.dct:"))) << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    All, DictgenFaults,
    ::testing::Values(
        Fault{"UnknownType", "table A prefix A sql A connection VezaSQL\n  field X INTEGER\nend\n", "t.dct:2: error: unknown field type INTEGER"},
        Fault{"KeyOnMissingField", "table A prefix A sql A connection VezaSQL\n  field X LONG\n  key A:Po_Y primary : Y\nend\n",
              "key A:Po_Y: no field Y"},
        Fault{"BlockBeforeDeclared", "table A prefix A sql A connection VezaSQL\n  use LIN\nend\n", "t.dct:2: error: block LIN is not declared"},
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
        Fault{"LookupField", "table A prefix A sql A connection VezaSQL\n  field X LONG\n  key A:K primary : X\n  lookup A:Y 2 A A:K\nend\n",
              "no field A:Y in A"},
        Fault{"AliasOfUnknown", "alias B of A prefix B\nend\n", "alias of an unknown table A"}),
    [](const ::testing::TestParamInfo<Fault> &info) { return std::string(info.param.name); });

TEST(Dictgen, RewritesOnlyWhatChanged)
{
    QTemporaryDir dir;
    int code = 1;
    const QByteArray text = "table A prefix A sql A connection VezaSQL\n  field X LONG\n  key A:K primary : X\nend\n";
    runDictgen(dir, text, &code);
    ASSERT_EQ(code, 0);
    const QString header = dir.filePath(QStringLiteral("out/t.h"));
    const QDateTime first = QFileInfo(header).lastModified();
    QFile::setPermissions(header, QFileDevice::ReadOwner);   // a rewrite would fail
    runDictgen(dir, text, &code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(QFileInfo(header).lastModified(), first);
}

} // namespace
