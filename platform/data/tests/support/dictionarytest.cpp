#include "dictionarytest.h"

#include "platform/data/connection.h"
#include "platform/data/tableaccess.h"

namespace datatest {

const data::TableDef &tableOf(const data::Dictionary &dictionary, const char *label)
{
    static const data::TableDef none{};
    const data::TableDef *t = dictionary.table(label);
    EXPECT_TRUE(t) << label;
    return t ? *t : none;
}

QList<const data::TableDef *> tablesWhere(const data::Dictionary &dictionary,
                                          const std::function<bool(const data::TableDef &)> &keep)
{
    QList<const data::TableDef *> tables;
    for (int i = 0; i < dictionary.tableCount; ++i)
        if (keep(*dictionary.tables[i]))
            tables << dictionary.tables[i];
    return tables;
}

QStringList fieldNames(const data::TableDef &table)
{
    QStringList names;
    for (int f = 0; f < table.fieldCount; ++f)
        names << QString::fromLatin1(table.fields[f].name);
    return names;
}

QString keyText(const data::TableDef &table, const data::KeyDef &key)
{
    QStringList components;
    for (int c = 0; c < key.componentCount; ++c)
        components << (key.components[c].descending ? QStringLiteral("-") : QString())
                + QString::fromLatin1(table.fields[key.components[c].field].name);
    return components.join(QLatin1Char(' '));
}

void expectSameLayout(const data::TableDef &copy, const data::TableDef &original)
{
    ASSERT_EQ(fieldNames(copy), fieldNames(original));
    for (int f = 0; f < copy.fieldCount; ++f) {
        EXPECT_EQ(copy.fields[f].type, original.fields[f].type) << copy.fields[f].name;
        EXPECT_EQ(copy.fields[f].size, original.fields[f].size) << copy.fields[f].name;
    }
    ASSERT_EQ(copy.keyCount, original.keyCount);
    for (int k = 0; k < copy.keyCount; ++k) {
        EXPECT_STREQ(copy.keys[k].label, original.keys[k].label);
        EXPECT_EQ(copy.keys[k].flags, original.keys[k].flags) << copy.keys[k].label;
        EXPECT_EQ(keyText(copy, copy.keys[k]), keyText(original, original.keys[k])) << copy.keys[k].label;
    }
}

QSet<QString> declaredColumns(const data::TableDef &table)
{
    QSet<QString> columns;
    for (int f = 0; f < table.fieldCount; ++f)
        columns.insert(QString::fromLatin1(table.fields[f].column).toLower());
    return columns;
}

void PrintTo(const TableFact &fact, std::ostream *os)
{
    *os << fact.label;
}

std::string factName(const ::testing::TestParamInfo<TableFact> &info)
{
    return info.param.label;
}

void expectDeclared(const data::TableDef &table, const TableFact &fact)
{
    EXPECT_STREQ(table.label, fact.label) << "the label is spelt as the program knows it";
    if (fact.sqlName) {
        EXPECT_STREQ(table.sqlName, fact.sqlName);
        EXPECT_LT(table.nameVariable, 0);
    } else {
        EXPECT_EQ(table.sqlName, nullptr);
        EXPECT_GE(table.nameVariable, 0);
    }
    EXPECT_STREQ(table.connection, fact.connection);
    if (fact.fields > 0) {
        EXPECT_EQ(table.fieldCount, fact.fields);
    }
}

void expectLookup(data::TableAccess &access, int field, const QVariant &held, const QVariant &missing,
                  const std::string &text, const char *blank)
{
    access.clearBuffer();
    EXPECT_TRUE(access.checkField(field)) << blank;
    if (held.isValid()) {
        ASSERT_TRUE(access.setSqlValue(field, held));
        EXPECT_TRUE(access.checkField(field));
    }
    ASSERT_TRUE(access.setSqlValue(field, missing));
    const data::Result r = access.checkField(field);
    ASSERT_EQ(r.code(), data::InvalidFieldValue);
    EXPECT_EQ(r.error().message().title, QStringLiteral("Field contents error"));
    EXPECT_EQ(r.error().message().text.toStdString(), text);
}

int expectLookups(data::Session &session, const QList<LookupCase> &cases)
{
    int checked = 0;
    for (const LookupCase &l : cases) {
        SCOPED_TRACE(std::string(l.table) + " " + l.field);
        const data::TableDef &t = tableOf(session.dictionary(), l.table);
        const int field = t.fieldIndex(l.field);
        EXPECT_GE(field, 0);
        if (field < 0)
            continue;
        data::TableAccess &a = session.access(t);
        const data::Result opened = a.open();
        EXPECT_TRUE(opened) << opened.text().toStdString();
        if (!opened)
            continue;
        expectLookup(a, field, l.held, l.missing, l.text);
        ++checked;
    }
    return checked;
}

int lookupsOn(const data::Dictionary &dictionary, const char *connection)
{
    int declared = 0;
    for (int i = 0; i < dictionary.tableCount; ++i)
        if (qstrcmp(dictionary.tables[i]->connection, connection) == 0)
            declared += dictionary.tables[i]->lookupCount;
    return declared;
}

QString TestNames::of(const data::TableDef &table) const
{
    return QString::fromLatin1(table.kind == data::TableKind::LocalFile ? file : sql)
        + QString::fromLatin1(table.label).toLower();
}

void TestNames::set(data::Session &session, const data::TableDef &table) const
{
    if (table.nameVariable >= 0)
        session.setName(data::NameVar{table.nameVariable}, of(table));
}

int openAll(data::Session &session, const QList<const data::TableDef *> &tables, const TestNames *names)
{
    int opened = 0;
    for (const data::TableDef *t : tables) {
        if (names)
            names->set(session, *t);
        data::TableAccess &a = session.access(*t);
        const data::Result r = a.open();
        EXPECT_TRUE(r) << t->label << ": " << r.code() << " " << r.text().toStdString();
        if (r) {
            ++opened;
            a.close();
        }
    }
    return opened;
}

Catalogue catalogue(data::Session &session, const QList<const data::TableDef *> &tables, const TestNames &names,
                    const std::function<bool(const data::TableDef &)> &listed)
{
    Catalogue result;
    for (const data::TableDef *t : tables) {
        if (t->kind != data::TableKind::Sql || t->aliasOf >= 0 || (listed && !listed(*t)))
            continue;
        const QString name = t->sqlName ? QString::fromLatin1(t->sqlName) : names.of(*t);
        const QList<QString> columns = session.connection().columns(QString::fromLatin1(t->connection), name).keys();
        result.insert(QString::fromLatin1(t->label), QSet<QString>(columns.begin(), columns.end()));
    }
    return result;
}

std::unique_ptr<data::Session> DictionaryTest::newSession()
{
    auto s = DatabaseTest::newSession();
    const data::Dictionary &d = dictionary();
    for (int i = 0; i < d.tableCount; ++i)
        m_names.set(*s, *d.tables[i]);
    return s;
}

Catalogue DictionaryTest::expectCreatedAndReopened(const QList<const data::TableDef *> &tables,
                                                   const std::function<bool(const data::TableDef &)> &listed)
{
    const int all = int(tables.size());
    EXPECT_EQ(openAll(*session, tables, &m_names), all);
    const Catalogue created = catalogue(*session, tables, m_names, listed);
    for (const data::TableDef *t : tables) {
        if (t->kind != data::TableKind::Sql || t->aliasOf >= 0 || (listed && !listed(*t)))
            continue;
        EXPECT_EQ(created.value(QString::fromLatin1(t->label)), declaredColumns(*t)) << t->label;
    }

    session.reset();
    session = newSession();
    const data::Result connected = session->connect();
    EXPECT_TRUE(connected) << "a second workstation: " << connected.text().toStdString();
    if (!connected)
        return created;
    EXPECT_EQ(openAll(*session, tables, &m_names), all);
    EXPECT_EQ(catalogue(*session, tables, m_names, listed), created);
    return created;
}

std::unique_ptr<data::Session> DictionaryTest::otherProgram(const data::Dictionary &dictionary)
{
    if (IsSkipped() || HasFatalFailure())
        return nullptr;
    auto other = std::make_unique<data::Session>(dictionary, settings);
    const data::Result connected = other->connect();
    [&] { ASSERT_TRUE(connected) << connected.text().toStdString(); }();
    return other;
}

} // namespace datatest
