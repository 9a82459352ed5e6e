// Query-by-example: the form's entries become a filter text of the filter
// language; the list shows exactly the rows that the same condition passes in
// memory; saved queries live in the INI file under a family that lists share.

#include "listfixture.h"

#include "platform/ui/list/querybyexample.h"

#include <QtCore/QTimer>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>

using namespace listtest_support;
using namespace Qt::Literals::StringLiterals;
using Entry = ui::QueryByExample::Entry;
using Op = ui::QueryByExample::Operator;

namespace {

ui::ListDeclaration places(const QString &family)
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("MESTA");
    d.table<MESTA>();
    d.join(OKRUZI::def(), data::View::Join::LeftOuter, {{MESTA::Field::OKRUG, OKRUZI::Field::SIFRA}});
    d.order(QStringLiteral("&1) Šifra"), MESTA::Key::Po_Sifri);
    d.column(QStringLiteral("Sifra"), MESTA::Field::SIFRA, QStringLiteral("@s5"));
    d.column(QStringLiteral("NAZIV"), MESTA::Field::NAZIV, QStringLiteral("@s25"));
    d.query(family, {{QStringLiteral("NAZIV"), QStringLiteral("MES:NAZIV"), QStringLiteral("@s25")},
                     {QStringLiteral("OKRUG"), QStringLiteral("MES:OKRUG"), QStringLiteral("@n3")},
                     {QStringLiteral("SMOTRA"), QStringLiteral("MES:SMOTRA"), QStringLiteral("@d6.")},
                     {QStringLiteral("NAZIV OKRUGA"), QStringLiteral("OKR:NAZIV"), QStringLiteral("@s30")}});
    return d;
}

class QueryByExampleTest : public ListFixture
{
protected:
    // Every row of the table that the list's query passes, evaluated in memory.
    QStringList passedInMemory(ui::ListWindow *w)
    {
        data::View all(*session, MESTA::def());
        all.join(OKRUZI::def(), data::View::Join::LeftOuter, {{MESTA::Field::OKRUG, OKRUZI::Field::SIFRA}});
        all.orderByKey(MESTA::Key::Po_Sifri);
        EXPECT_TRUE(all.first(1000));
        QStringList out;
        for (const auto &row : all.page())
            if (w->currentQuery().matches(all, row))
                out << all.value(row, 0, MESTA::Field::SIFRA).toString();
        return out;
    }
};

TEST_F(QueryByExampleTest, EntriesBecomeAFilterTextForEachKindOfField)
{
    // A field compared in capitals besides those of every list's query.
    ui::ListDeclaration d = places(QStringLiteral("Mesta"));
    d.queryFields.append({QStringLiteral("NAZIV (VELIKIM SLOVIMA)"), QStringLiteral("UPPER(MES:NAZIV)"), QStringLiteral("@s25")});
    // A number and a date named in capitals, as some programs' queries name them.
    d.queryFields.append({QStringLiteral("OKRUG (VELIKIM SLOVIMA)"), QStringLiteral("UPPER(MES:OKRUG)"), QStringLiteral("@n3")});
    d.queryFields.append({QStringLiteral("SMOTRA (VELIKIM SLOVIMA)"), QStringLiteral("UPPER(MES:SMOTRA)"), QStringLiteral("@d6.")});
    ui::ListWindow *w = open(new ui::ListWindow(call(QStringLiteral("BrowseMesta")), d));
    ui::QueryByExample &q = *w->queryByExample();
    const struct { QList<Entry> entries; const char *text; const char *rows; } cases[] = {
        {{{0, Op::Contains, QStringLiteral("ča")}}, "INSTRING(UPPER('ča'), UPPER(MES:NAZIV), 1, 1)", "M03"},
        {{{0, Op::BeginsWith, QStringLiteral("mesto 1")}}, "UPPER(SUB(MES:NAZIV, 1, 7)) = UPPER('mesto 1')",
         "M10 M11 M12 M13 M14 M15 M16 M17 M18 M19"},
        {{{1, Op::Equal, QStringLiteral("3")}, {2, Op::GreaterOrEqual, QStringLiteral("20.01.2024")}},
         "MES:OKRUG = 3 AND MES:SMOTRA >= 81472", "M20 M23 M26 M29"},
        {{{3, Op::Equal, QStringLiteral("Okrug 1")}, {0, Op::Less, QStringLiteral("D")}},
         "OKR:NAZIV = 'Okrug 1' AND MES:NAZIV < 'D'", "M03 M09"},
        {{{0, Op::Equal, QStringLiteral("O'Neil")}}, "MES:NAZIV = 'O''Neil'", ""},
        // Typed in small letters, a value compared in capitals is put in capitals too.
        {{{4, Op::Equal, QStringLiteral("čačak")}}, "UPPER(MES:NAZIV) = UPPER('čačak')", "M03"},
        {{{4, Op::NotEqual, QStringLiteral("mesto 01")}, {4, Op::Less, QStringLiteral("mesto 03")}},
         "UPPER(MES:NAZIV) <> UPPER('mesto 01') AND UPPER(MES:NAZIV) < UPPER('mesto 03')", "M02 M08"},
        // Compared as the number and the date they are, not as texts.
        {{{5, Op::Equal, QStringLiteral("3")}, {6, Op::GreaterOrEqual, QStringLiteral("20.01.2024")}},
         "MES:OKRUG = 3 AND MES:SMOTRA >= 81472", "M20 M23 M26 M29"},
        {{}, "", nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(q.textOf(c.entries).toStdString(), c.text);
        ASSERT_TRUE(w->setQuery(q.textOf(c.entries)));
        const QStringList shown = column(*w->list(), 0);
        EXPECT_EQ(shown, passedInMemory(w));
        if (c.rows)
            EXPECT_EQ(shown.join(u' ').toStdString(), c.rows);
        else
            EXPECT_EQ(shown.size(), 30);
    }
}

// A date or number that does not read makes no query: it is refused naming
// the field and why.
TEST_F(QueryByExampleTest, AValueThatDoesNotReadIsRefusedNamingTheField)
{
    ui::ListWindow *w = open(new ui::ListWindow(call(QStringLiteral("BrowseMesta")), places(QStringLiteral("Mesta"))));
    const ui::QueryByExample &q = *w->queryByExample();
    const struct
    {
        int field;
        const char *typed;
        const char *refusal;
    } cases[] = {
        {2, "31.02.2024", "SMOTRA: „31.02.2024“ nije ispravan datum. Upišite datum kao 15.10.2025."},
        {2, "15.13.2024", "SMOTRA: „15.13.2024“ nije ispravan datum. Upišite datum kao 15.10.2025."},
        {2, "31.02.2024x", "SMOTRA: „31.02.2024x“ nije ispravan datum. Upišite datum kao 15.10.2025."},
        {1, "x", "OKRUG: „x“ nije ispravan broj."},
        {1, "2 5", "OKRUG: „2 5“ nije ispravan broj: unutar broja ne sme da stoji razmak."},
        {1, "1,5", "OKRUG: „1,5“ nije ceo broj: polje prima samo cele brojeve."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QString error;
        // Beside a value that reads, so that the whole query is refused, not one term dropped.
        EXPECT_TRUE(q.textOf({{0, Op::Contains, QStringLiteral("a")}, {c.field, Op::Equal, QString::fromUtf8(c.typed)}},
                             &error)
                        .isEmpty());
        EXPECT_EQ(error, QString::fromUtf8(c.refusal));
    }
}

// A number typed into a query reads by the rule of every number field: a dot
// between thousands, a comma before the decimals; one the field's own display
// would read otherwise, or with more decimals than the field shows, makes no
// query and is refused naming the field.
TEST_F(QueryByExampleTest, ATypedNumberReadsByTheRuleOfEveryNumberField)
{
    ui::ListDeclaration d = places(QStringLiteral("Mesta"));
    d.queryFields.append({QStringLiteral("IZNOS"), QStringLiteral("MES:OKRUG"), QStringLiteral("@n10.2")});
    ui::ListWindow *w = open(new ui::ListWindow(call(QStringLiteral("BrowseMesta")), d));
    const ui::QueryByExample &q = *w->queryByExample();
    const QString twoWays = QStringLiteral("„%1“ može da se pročita na dva načina. Hiljade se odvajaju tačkom (1.000), a "
                                           "decimale zarezom (1.000,5).");
    const struct
    {
        int field;
        const char *typed;
        const char *text;      // the query, or "" when refused
        QString refusal;
    } cases[] = {
        {4, "1.000,5", "MES:OKRUG = 1000.50", {}},
        {4, "3,5", "MES:OKRUG = 3.50", {}},
        {4, "1,000.50", "MES:OKRUG = 1000.50", {}},
        {4, "1.000", "", u"IZNOS: "_s + twoWays.arg(u"1.000"_s)},
        {4, "12,345", "", u"IZNOS: "_s + twoWays.arg(u"12,345"_s)},
        {4, "0,001", "", u"IZNOS: „0,001“ ima više decimala nego što polje čuva (najviše 2 decimale)."_s},
        {1, "1.000", "MES:OKRUG = 1000", {}},
        {1, "12,5", "", u"OKRUG: „12,5“ nije ceo broj: polje prima samo cele brojeve."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QString error;
        EXPECT_EQ(q.textOf({{c.field, Op::Equal, QString::fromUtf8(c.typed)}}, &error).toStdString(), c.text);
        EXPECT_EQ(error, c.refusal);
    }
}

// A whole number is read within what its column holds, as the form reads it:
// one past it is refused with the column's range before any query runs,
// whatever the comparison, where the field names a column of the list's
// tables (or its UPPER); an expression over columns has no range of its own,
// and the picture's width is no limit on a criterion.
TEST_F(QueryByExampleTest, AWholeNumberPastWhatItsColumnHoldsIsRefusedWithTheColumnsRange)
{
    ui::ListDeclaration d = places(QStringLiteral("Mesta"));
    d.queryFields = {{QStringLiteral("OKRUG"), QStringLiteral("MES:OKRUG"), QStringLiteral("@n-6")},
                     {QStringLiteral("ŠIFRA OKRUGA:"), QStringLiteral("UPPER(OKR:SIFRA)"), QStringLiteral("@n3")},
                     {QStringLiteral("BROJ"), QStringLiteral("mes:broj"), QStringLiteral("@n-12")},
                     {QStringLiteral("SLEDEĆI"), QStringLiteral("MES:OKRUG + 1"), QStringLiteral("@n6")}};
    data::FilterScope scope;
    scope.addTable(0, MESTA::def());
    scope.addTable(1, OKRUZI::def());
    const ui::QueryByExample q(QStringLiteral("Mesta"), d, scope);
    const QString shortRange = QStringLiteral("polje prima brojeve od -32768 do 32767.");
    const struct
    {
        int field;
        Op op;
        const char *typed;
        const char *text;      // the query's text; empty when refused
        QString refusal;
    } cases[] = {
        {0, Op::Equal, "32767", "MES:OKRUG = 32767", {}},
        {0, Op::GreaterOrEqual, "-32768", "MES:OKRUG >= -32768", {}},
        {0, Op::Equal, "40000", "", QStringLiteral("OKRUG: „40000“ je van opsega polja: ") + shortRange},
        {0, Op::Greater, "32768", "", QStringLiteral("OKRUG: „32768“ je van opsega polja: ") + shortRange},
        {0, Op::Less, "-40000", "", QStringLiteral("OKRUG: „-40000“ je van opsega polja: ") + shortRange},
        {0, Op::NotEqual, "40000", "", QStringLiteral("OKRUG: „40000“ je van opsega polja: ") + shortRange},
        {0, Op::Contains, "40000", "", QStringLiteral("OKRUG: „40000“ je van opsega polja: ") + shortRange},
        // A range typed as "a..b" is no number.
        {0, Op::Equal, "1..5", "",
         QStringLiteral("OKRUG: „1..5“ nije ispravan broj: hiljade se odvajaju po tri cifre (1.000.000), a decimale "
                        "jednim zarezom (1.000,5).")},
        // The column's UPPER, named by the prefix of a joined table; a number
        // wider than the picture but in the column's range is a criterion.
        {1, Op::Equal, "1000", "OKR:SIFRA = 1000", {}},
        {1, Op::Equal, "40000", "", QStringLiteral("ŠIFRA OKRUGA: „40000“ je van opsega polja: ") + shortRange},
        {2, Op::LessOrEqual, "2147483647", "mes:broj <= 2147483647", {}},
        {2, Op::Equal, "3000000000", "",
         QStringLiteral("BROJ: „3000000000“ je van opsega polja: polje prima brojeve od -2147483648 do 2147483647.")},
        {3, Op::Equal, "40000", "MES:OKRUG + 1 = 40000", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QString error;
        EXPECT_EQ(q.textOf({{c.field, c.op, QString::fromUtf8(c.typed)}}, &error).toStdString(), c.text);
        EXPECT_EQ(error, c.refusal);
    }
}

// The list window's query form reads a whole number within its column's
// range too: OK on one past it is told with the range and keeps the form open.
TEST_F(QueryByExampleTest, TheListWindowsQueryFormRefusesAWholeNumberPastItsColumn)
{
    ui::ListWindow *w = open(new ui::ListWindow(call(QStringLiteral("BrowseMesta")), places(QStringLiteral("Mesta"))));
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->findChild<QLineEdit *>(QStringLiteral("value1"))->setText(QStringLiteral("40000"));
        dialog->findChild<QPushButton *>(QStringLiteral("ok"))->click();
        stayedOpen = dialog->isVisible();
        dialog->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    });
    const qsizetype before = messages.messages().size();
    w->button(QStringLiteral("query"))->click();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.messages().size(), before + 1);
    EXPECT_EQ(messages.messages().last().text,
              QStringLiteral("OKRUG: „40000“ je van opsega polja: polje prima brojeve od -32768 do 32767."));
    EXPECT_TRUE(w->currentQuery().isEmpty());
    EXPECT_EQ(w->list()->rowCount(), 30);
}

// "Contains" and "Begins with" look into texts: on a number or a date they
// are refused naming the field, not turned into "=" without a word; a value
// that does not read is told first, as with every comparison.
TEST_F(QueryByExampleTest, AComparisonOfTextsOnANumberOrADateIsRefused)
{
    ui::ListWindow *w = open(new ui::ListWindow(call(QStringLiteral("BrowseMesta")), places(QStringLiteral("Mesta"))));
    const ui::QueryByExample &q = *w->queryByExample();
    const struct
    {
        int field;
        Op op;
        const char *typed;
        const char *refusal;
    } cases[] = {
        {1, Op::Contains, "2", "OKRUG: poređenje „Contains“ važi samo za tekst; za broj izaberite =, <>, >, >=, < ili <=."},
        {1, Op::BeginsWith, "2",
         "OKRUG: poređenje „Begins with“ važi samo za tekst; za broj izaberite =, <>, >, >=, < ili <=."},
        {2, Op::Contains, "15.10.2025",
         "SMOTRA: poređenje „Contains“ važi samo za tekst; za datum izaberite =, <>, >, >=, < ili <=."},
        {2, Op::BeginsWith, "31.02.2024", "SMOTRA: „31.02.2024“ nije ispravan datum. Upišite datum kao 15.10.2025."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QString error;
        EXPECT_TRUE(q.textOf({{0, Op::Contains, QStringLiteral("a")}, {c.field, c.op, QString::fromUtf8(c.typed)}}, &error)
                        .isEmpty());
        EXPECT_EQ(error, QString::fromUtf8(c.refusal));
    }
}

TEST_F(QueryByExampleTest, TheQueryFormFiltersTheListAndSavesQueriesForItsFamily)
{
    ui::ListWindow *w = open(new ui::ListWindow(call(QStringLiteral("BrowseMesta")), places(QStringLiteral("Mesta"))));
    // Fill the form, save the query under a name, then OK.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->findChild<QComboBox *>(QStringLiteral("op1"))->setCurrentIndex(int(Op::Equal));
        dialog->findChild<QLineEdit *>(QStringLiteral("value1"))->setText(QStringLiteral("2"));
        dialog->findChild<QComboBox *>(QStringLiteral("op0"))->setCurrentIndex(int(Op::BeginsWith));
        dialog->findChild<QLineEdit *>(QStringLiteral("value0"))->setText(QStringLiteral("Mesto"));
        dialog->findChild<QComboBox *>(QStringLiteral("saved"))->setEditText(QStringLiteral("Drugi okrug"));
        dialog->findChild<QPushButton *>(QStringLiteral("saveQuery"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    });
    w->button(QStringLiteral("query"))->click();
    EXPECT_EQ(w->currentQuery().text(), QStringLiteral("UPPER(SUB(MES:NAZIV, 1, 5)) = UPPER('Mesto') AND MES:OKRUG = 2"));
    EXPECT_EQ(column(*w->list(), 0), passedInMemory(w));
    EXPECT_EQ(w->list()->rowCount(), 8);
    EXPECT_EQ(ini->fetch(QStringLiteral("QBE_Mesta"), QStringLiteral("Name1")), QStringLiteral("Drugi okrug"));

    // Another list of the family finds the saved query; choosing it with empty entries applies it.
    ui::ListWindow *other = open(new ui::ListWindow(call(QStringLiteral("BrowseMesta2")), places(QStringLiteral("Mesta"))));
    EXPECT_EQ(other->queryByExample()->savedNames(), QStringList{QStringLiteral("Drugi okrug")});
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        auto *saved = dialog->findChild<QComboBox *>(QStringLiteral("saved"));
        saved->setCurrentIndex(saved->findText(QStringLiteral("Drugi okrug")));
        dialog->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    });
    other->runQuery();
    EXPECT_EQ(other->list()->rowCount(), 8);

    // Clear and OK: no query; a wrong value keeps the form open with a message.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->findChild<QLineEdit *>(QStringLiteral("value1"))->setText(QStringLiteral("x"));
        dialog->findChild<QPushButton *>(QStringLiteral("ok"))->click();
        EXPECT_TRUE(dialog->isVisible());
        dialog->findChild<QPushButton *>(QStringLiteral("clear"))->click();
        dialog->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    });
    w->runQuery();
    EXPECT_TRUE(w->currentQuery().isEmpty());
    EXPECT_EQ(w->list()->rowCount(), 30);
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("OKRUG: „x“ nije ispravan broj."));

    w->queryByExample()->remove(QStringLiteral("Drugi okrug"));
    EXPECT_TRUE(other->queryByExample()->savedNames().isEmpty());
}

// A query saved with a value that does not read is not saved: the value is
// told as OK tells it, and the form stays open to mend it.
TEST_F(QueryByExampleTest, AQuerySavedWithAValueThatDoesNotReadIsToldAndNotSaved)
{
    ui::ListWindow *w = open(new ui::ListWindow(call(QStringLiteral("BrowseMesta")), places(QStringLiteral("Mesta"))));
    bool stayedOpen = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        dialog->findChild<QLineEdit *>(QStringLiteral("value1"))->setText(QStringLiteral("x"));
        dialog->findChild<QComboBox *>(QStringLiteral("saved"))->setEditText(QStringLiteral("Loš upit"));
        dialog->findChild<QPushButton *>(QStringLiteral("saveQuery"))->click();
        stayedOpen = dialog->isVisible();
        dialog->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    });
    const qsizetype before = messages.messages().size();
    w->runQuery();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(messages.messages().size(), before + 1);
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("OKRUG: „x“ nije ispravan broj."));
    EXPECT_TRUE(w->queryByExample()->savedNames().isEmpty());
    EXPECT_TRUE(ini->fetch(QStringLiteral("QBE_Mesta"), QStringLiteral("Name1")).isEmpty());
}

} // namespace
