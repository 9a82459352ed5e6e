// Goveda's animal registry on each engine: the animal list's tabs, locators,
// book range, colours, sire column, breed marks, totals and buttons; the
// animal form's calf fill, rules, warnings, lifetime production and register
// numbers; the pickers, the pens and the animals of a pen.

#include "windowdriver.h"

#include "goveda/frame/tests/govedawindowtest.h"
#include "families/cattle/tests/registry/numberingworkstation.h"
#include "families/cattle/tests/registry/renderingorder.h"
#include "goveda/registry/govedaanimalexport.h"
#include "goveda/registry/animalform.h"
#include "goveda/registry/blankcards.h"
#include "goveda/registry/animallist.h"
#include "goveda/registry/govedaanimalprofile.h"
#include "goveda/registry/registryprocedures.h"
#include "goveda/registry/registrylists.h"
#include "goveda/registry/govedaregistryprints.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/BOKSOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/MERESH.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Ocevi.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "goveda_dict/tables/ZAHTEVHBV.h"

#include "common/finance/tests/logofolder.h"
#include "common/registry/registernumber.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtGui/QIcon>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QFile>
#include <QtCore/QThread>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
using ui::RequestCode;
using ui::ResponseCode;
using F = GRLA::Field;

// The test tables' names, for a session made on another thread.
struct TableNames : govedatest::EngineTest
{
    using EngineTest::nameTable;
};

// One workstation: its own session and connection on a thread, adding five animals.
struct Workstation : cattletest::NumberingWorkstation
{
    // Hands the base class two callbacks: one stores a single animal under the identifier it is
    // given, the other prepares the thread's own session. The test that uses it builds one with
    // prefix X and one with Y, so the identifiers of the two threads can't meet and only the
    // register numbers are contested.
    Workstation(const data::ConnectionSettings &settings, const QString &prefix)
        : NumberingWorkstation(goveda::dictionary(), settings, prefix, 5,
                               [](data::Session &s, const QString &id) {
                                   // The session keeps one record buffer for the table, so it is
                                   // emptied before every insert. Otherwise the animal stored just
                                   // before would leave its own values, the number among them, in
                                   // the next one.
                                   s.access<GRLA>().clearBuffer();
                                   s.record<GRLA>().IDG = id;
                                   // No number is set here. Giving a free one is left wholly to
                                   // this call, which is what the two threads put to the test.
                                   return common::RegisterNumber::insertAnimal(s, animalProfile());
                               },
                               [](data::Session &s, QString *error) {
                                   const data::Dictionary &d = goveda::dictionary();
                                   // The names are set before the connection is made and for every
                                   // table of the dictionary, because this session shares nothing
                                   // with the fixture's own and must still reach the same test
                                   // tables.
                                   for (int i = 0; i < d.tableCount; ++i)
                                       TableNames::nameTable(s, *d.tables[i]);
                                   if (s.connect())
                                       return true;
                                   *error = u"no connection"_s;
                                   // The text goes back through the pointer along with false. The
                                   // test later prints the collected errors, so a thread that
                                   // could not connect does not look like a numbering failure.
                                   return false;
                               })
    {
    }
};

// Two sessions are in play. The helpers insert test rows through `session`, while `windows` holds
// the record buffers that the forms and lists work on. Checks of what was saved go back to the
// database with a query, so a value that merely sits in a form's buffer can't satisfy them.
class GovedaRegistryTest : public govedatest::WindowTest
{
protected:
    // Registers the registry's windows and then fills the tables, so a test body starts with the
    // same five animals whatever an earlier test changed.
    void prepare() override
    {
        own(&registerRegistryProcedures, {u"BrowseVLASNICI"_s});
        fill();
    }

    // One animal as the tests describe it. The first four members have no default, so every call
    // names them; the others default to a plain fattening animal with no flags, no sire and number
    // 0.
    struct Animal
    {
        const char *id;
        const char *owner;
        const char *sex;
        const char *status;
        int heifer = 0;
        int breeding = 0;
        const char *sire = "";
        const char *sireId = "";
        const char *sireId2 = "";
        int number = 0;
        const char *kind = "Tovne";
    };
    // Stores one animal and derives what the tests rely on without saying so: the tattoo is "T"
    // plus the identifier (A1 gets TA1, the text looked for in the prints), the breed is ANGUS and
    // the pen is B1 for all of them.
    void animal(const Animal &a)
    {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test runs
        // on with the animal absent and later checks fail too. Read the first failure.
        ASSERT_TRUE(datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = QString::fromLatin1(a.id);
            g.TETOVIR_GR = u"T"_s + g.IDG;
            g.SH_VLASNIKA = QString::fromLatin1(a.owner);
            // Sex and status are read as UTF-8 because "Ž" takes two bytes there; read as Latin-1
            // it would become two characters and match neither rule nor query. The identifiers are
            // plain ASCII.
            g.POL = QString::fromUtf8(a.sex);
            g.STATUS = QString::fromUtf8(a.status);
            g.JUNICA = quint8(a.heifer);
            g.FLAG_OSEMEN = quint8(a.breeding);
            g.OTAC = QString::fromLatin1(a.sire);
            g.IDOTAC = QString::fromLatin1(a.sireId);
            g.IDOTAC2 = QString::fromLatin1(a.sireId2);
            g.RASA = u"ANGUS"_s;
            g.MATBR = a.number;
            g.VRSTA = QString::fromLatin1(a.kind);
            g.SIFRABOKSA = u"B1"_s;
        }));
    }
    // The common herd. Owner 0001 has A1 and A2, owner 0002 has B3, B4 and C5, and the numbers run
    // from 10 to 14, so the next one given is 15. Many expected values further down are counted
    // from these rows, so a change here reaches most tests.
    void fill()
    {
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) { m.SH_MESTA = u"00001"_s; m.NAZIV = u"Čačak"_s; }));
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"0001"_s; v.IME = u"Ana"_s; v.SH_MESTA = u"00001"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"0002"_s; v.IME = u"Bora"_s; v.SH_MESTA = u"00001"_s;
        }));
        // The sire B7 has the animals' own breed and a key; B8 below has another breed and no key.
        // Between them they serve the breed mark and the warning about a sire without a key.
        ASSERT_TRUE(datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
            b.HB = u"B7"_s; b.RASA = u"ANGUS"_s; b.GR1 = u"ANGUS"_s; b.KLJUC = 7;
        }));
        ASSERT_TRUE(datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) { b.HB = u"B8"_s; b.RASA = u"LIMUZIN"_s; }));
        ASSERT_TRUE(datatest::insertRow<Rase>(*session, [](Rase &r) { r.RASA = u"ANGUS"_s; }));
        ASSERT_TRUE(datatest::insertRow<Knjige>(*session, [](Knjige &k) { k.KNJIGA = u"K1"_s; }));
        // The pen "." of every new animal (the start adds it when missing).
        ASSERT_TRUE(datatest::insertRow<BOKSOVI>(*session, [](BOKSOVI &b) { b.SIFRABOKSA = u"."_s; }));
        ASSERT_TRUE(datatest::insertRow<BOKSOVI>(*session, [](BOKSOVI &b) { b.SIFRABOKSA = u"B1"_s; b.NAZIV = u"Prvi"_s; }));
        // The five animals cover the five row colours: A1 none, A2 culled, B3 heifer mark, B4
        // breeding male, C5 plain male.
        animal({.id = "A1", .owner = "0001", .sex = "Ž", .status = "Ž", .sire = "B7", .number = 10});
        animal({.id = "A2", .owner = "0001", .sex = "Ž", .status = "I", .heifer = 1, .sire = "B8", .number = 11});
        // B3 is male and carries the heifer mark, which shows that the mark outranks the sex in
        // the colour. Its sire is known only by the second of the three sire columns, B4's only by
        // the third.
        animal({.id = "B3", .owner = "0002", .sex = "M", .status = "Ž", .heifer = 1, .sireId = "ID9", .number = 12});
        animal({.id = "B4", .owner = "0002", .sex = "M", .status = "Ž", .breeding = 1, .sireId2 = "ID10", .number = 13});
        // NOBULL has no row among the sires, so this animal must still be listed although its sire
        // can't be found. It is also the only one of the five that isn't "Tovne".
        animal({.id = "C5", .owner = "0002", .sex = "M", .status = "Ž", .sire = "NOBULL", .number = 14,
                .kind = "Dojilje"});
    }

    // Loads one animal into the windows' record buffer, which is where a form opened for change,
    // view or delete finds its record. Call it before each such run: the run before may have left
    // another animal or changed values there.
    void position(const QString &id)
    {
        // Emptied first, so that the key used by the fetch is made of the identifier alone and of
        // nothing left by the last record.
        windows->access<GRLA>().clearBuffer();
        windows->record<GRLA>().IDG = id;
        ASSERT_TRUE(windows->access<GRLA>().open());
        ASSERT_TRUE(windows->access<GRLA>().fetch(GRLA::Key::Po_IDG));
    }
    QString value(const QString &id, const QString &column)
    {
        // The column name is put into the statement's text, since a name can't be bound as a
        // parameter; the identifier is bound.
        const QStringList r = rows(u"SELECT %1 FROM {GRLA} WHERE IDG = :id"_s.arg(column), {{u"id"_s, id}});
        return r.isEmpty() ? u"<none>"_s : r.first();
    }
    // Records that a dam calved. The row belongs to the dam and names the calf, and the animal
    // form finds it when the calf's identifier is typed. Year and number 0 mean that the calving
    // was not entered in a register.
    void calving(const char *calf, const char *dam, const char *sex, int year, int number, const char *book = "K1")
    {
        ASSERT_TRUE(datatest::insertRow<Promene>(*session, [&](Promene &p) {
            // Counts on through the whole run and is never reset, so no two calvings get the same
            // record identifier. The tests that insert calvings themselves use R1, R2 and R3,
            // which can't collide with plain numbers.
            static int recid = 0;
            p.RECID = QString::number(++recid);
            p.IDG = QString::fromLatin1(dam);
            p.ID_TELETA = QString::fromLatin1(calf);
            p.TBRT = u"TT"_s;
            p.DATUM_T = core::dayNumber(2024, 5, 6);
            p.RASA = u"ANGUS"_s;
            // The sire is stored twice, by herd-book mark here and by identifier below. The calf's
            // form is expected to take them into two different fields, OTAC and IDOTAC.
            p.BIK_OS = u"B7"_s;
            p.ID_BIKA = u"B4"_s;   // the sire as an animal of the register
            p.POL = QString::fromUtf8(sex);
            p.TTT = 41;
            p.GODREG = qint16(year);
            p.REGBR = number;
            p.KNJIGA = QString::fromLatin1(book);
        }));
    }
};

TEST(GovedaAnimalRules, ColoursSireAndBreedMarkAndAge)
{
    using C = AnimalRowColour;
    // The rows are ordered by what wins: the status before the heifer mark, the mark before the
    // sex, and the breeding flag only for a male. The first one is culled, marked and female at
    // once and must still come out as Culled.
    const struct { const char *status; int heifer; const char *sex; int breeding; C colour; } rows[] = {
        {"I", 1, "Ž", 0, C::Culled},        // a culled heifer is silver
        {"Ž", 1, "M", 0, C::Heifer},        // a heifer-flagged male is blue
        {"Ž", 0, "M", 1, C::BreedingMale},
        {"Ž", 0, "M", 0, C::Male},
        {"Ž", 0, "Ž", 0, C::Default},
    };
    for (const auto &r : rows)
        EXPECT_EQ(animalRowColour(QString::fromUtf8(r.status), r.heifer, QString::fromUtf8(r.sex), r.breeding), r.colour)
            << r.status << r.heifer << r.sex << r.breeding;
    // Only two shades are checked as numbers here; the list test compares all five as they appear
    // on the rows.
    EXPECT_EQ(animalRowRgb(C::Culled), 0xC0C0C0);
    EXPECT_EQ(animalRowRgb(C::BreedingMale), 0x008000);
    // The first of the three that isn't blank is shown, and a single space counts as blank, as the
    // next line has it.
    EXPECT_EQ(shownSire(u"HB1"_s, u"ID1"_s, u"ID2"_s), u"HB1"_s);
    EXPECT_EQ(shownSire(u" "_s, u"ID1"_s, u"ID2"_s), u"ID1"_s);
    EXPECT_EQ(shownSire(QString(), QString(), u"ID2"_s), u"ID2"_s);
    // The first breed blank gives 1, two different breeds give 2, equal ones give 0. The marked
    // row in the list test is the case of a sire that isn't found.
    EXPECT_EQ(sireBreedMark(QString(), u"ANGUS"_s), 1);
    EXPECT_EQ(sireBreedMark(u"LIMUZIN"_s, u"ANGUS"_s), 2);
    EXPECT_EQ(sireBreedMark(u"ANGUS"_s, u"ANGUS"_s), 0);
    // A bare count, so that a query field added or dropped by accident is noticed. Change the
    // number together with the list of fields.
    EXPECT_EQ(animalQueryFields().size(), 39);
    const qint32 today = core::dayNumber(2025, 3, 1);
    EXPECT_EQ(ageInMonths(today, today), 0);
    // The step lies between 44 and 45 days, which fits months of 30 days rounded to the nearest:
    // 45 / 30 is 1.5 and gives 2, 44 / 30 is just under 1.5 and gives 1.
    EXPECT_EQ(ageInMonths(today - 45, today), 2);
    EXPECT_EQ(ageInMonths(today - 44, today), 1);
}

TEST_P(GovedaRegistryTest, AnimalListTabsLocatorsColoursTotalsAndButtons)
{
    // The checks sit in a callback that runs only when the window opens. Without this flag a
    // window that failed to open would run none of them and the test would pass.
    bool opened = false;
    run<BrowseGrla>(u"BrowseGrla"_s, RequestCode::None, [&](BrowseGrla &w) {
        opened = true;
        ui::RecordListView &list = *w.list();
        // Joins the first column of the rows in list order, so one comparison covers both which
        // animals are shown and how they are sorted.
        auto ids = [&] {
            QStringList out;
            for (int i = 0; i < list.rowCount(); ++i)
                out << list.row(i)->texts.value(0).trimmed();
            return out.join(u' ');
        };
        // Finds the row by its identifier and not by position, so the column checks don't depend
        // on the sorting.
        auto column = [&](const QString &id, int c) {
            for (int i = 0; i < list.rowCount(); ++i)
                if (list.row(i)->texts.value(0).trimmed() == id)
                    return list.row(i)->texts.value(c).trimmed();
            return u"<none>"_s;
        };
        EXPECT_EQ(ids(), u"A1 A2 B3 B4 C5"_s);
        EXPECT_EQ(w.tabs()->count(), 5);
        // An invalid QColor means that the row sets no colour of its own. `value()` gives the same
        // for an identifier not in the table, so the comparison of the identifiers above is what
        // rules out an unexpected row.
        const QHash<QString, QColor> colours = {{u"A1"_s, QColor()}, {u"A2"_s, QColor(0xC0, 0xC0, 0xC0)},
                                                {u"B3"_s, QColor(0, 0, 255)}, {u"B4"_s, QColor(0, 128, 0)},
                                                {u"C5"_s, QColor(255, 0, 0)}};
        for (int i = 0; i < list.rowCount(); ++i) {
            const QString id = list.row(i)->texts.value(0).trimmed();
            EXPECT_EQ(list.row(i)->colours.text, colours.value(id)) << id.toStdString();
        }
        // The sire column falls back on the identifiers; an unknown sire is still listed.
        EXPECT_EQ(column(u"A1"_s, 15), u"B7"_s);
        EXPECT_EQ(column(u"B3"_s, 15), u"ID9"_s);
        EXPECT_EQ(column(u"B4"_s, 15), u"ID10"_s);
        EXPECT_EQ(column(u"C5"_s, 15), u"NOBULL"_s);
        // The two mark columns name themselves in their tips and show their marks only.
        const QAbstractItemModel &model = *list.model();
        EXPECT_EQ(model.headerData(16, Qt::Horizontal, Qt::ToolTipRole).toString(), u"SRODSTVO"_s);
        EXPECT_EQ(model.headerData(17, Qt::Horizontal, Qt::ToolTipRole).toString(), u"RAZLICITA RASA"_s);
        for (int i = 0; i < list.rowCount(); ++i) {
            const QString id = list.row(i)->texts.value(0).trimmed();
            const QModelIndex breedMark = model.index(i, 17);
            // The cell's text must stay empty because the mark is drawn as an icon; a number
            // showing beside it would be caught here.
            EXPECT_EQ(model.data(model.index(i, 16)).toString(), QString()) << id.toStdString();
            EXPECT_EQ(model.data(breedMark).toString(), QString()) << id.toStdString();
            // The unknown sire is marked.
            if (id == u"C5"_s) {
                EXPECT_FALSE(model.data(breedMark, Qt::DecorationRole).value<QIcon>().isNull());
            }
        }

        // Tabs 1 and 2 filter by "contains"; 3 and 4 position.
        list.setOrder(0);
        // A small "b" finds B3 and B4, so the filter ignores case.
        ASSERT_TRUE(list.locate(u"b"_s));
        EXPECT_EQ(ids(), u"B3 B4"_s);
        // Locating an empty text takes the filter off again. Left on, it would still hide rows
        // after the tab is changed.
        ASSERT_TRUE(list.locate(QString()));
        list.setOrder(1);
        // The 5 stands at the end of both the identifier C5 and the tattoo TC5, so a match from
        // the beginning would find nothing.
        ASSERT_TRUE(list.locate(u"5"_s));
        EXPECT_EQ(ids(), u"C5"_s);
        ASSERT_TRUE(list.locate(QString()));
        list.setOrder(2);
        // Positioning leaves all five rows in the list and only moves the highlight, here to B3,
        // the first animal of owner 0002. The row count two lines down is what tells it from a
        // filter.
        ASSERT_TRUE(list.locate(u"0002"_s));
        EXPECT_EQ(list.current()->texts.value(0).trimmed(), u"B3"_s);
        EXPECT_EQ(list.rowCount(), 5);
        list.setOrder(3);
        // Number 13 was given to B4 when the tables were filled.
        ASSERT_TRUE(list.locate(u"13"_s));
        EXPECT_EQ(list.current()->texts.value(0).trimmed(), u"B4"_s);
        // Tab 5 before any book: the animals without one.
        list.setOrder(4);
        // None of the five has a book yet, so all of them count as being without one.
        EXPECT_EQ(list.rowCount(), 5);
        w.setBook(u"K9"_s);
        // No animal is in book K9. A chosen book without animals gives an empty list and does not
        // fall back to showing the others.
        EXPECT_TRUE(list.isEmpty());
        // Within the chosen book the tab locates by the register year.
        exec(u"UPDATE {GRLA} SET KNJIGA = 'K1', GODREG = 2 * MATBR + 1999 WHERE IDG IN ('A1', 'A2', 'B3')"_s);
        // Choosing the book reads the rows again, so the change just made by SQL is seen. B4 and
        // C5 have no book and drop out.
        w.setBook(u"K1"_s);
        EXPECT_EQ(ids(), u"A1 A2 B3"_s);
        // The years work out as 2 * 10 + 1999 = 2019 for A1, 2021 for A2 and 2023 for B3. No
        // animal has 2020, and the locator must stop at the next one up, A2.
        ASSERT_TRUE(list.locate(u"2020"_s));
        EXPECT_EQ(list.current()->texts.value(0).trimmed(), u"A2"_s);
        // Back to no book and the first tab, so that the totals below are narrowed by the query
        // alone.
        w.setBook(QString());
        list.setOrder(0);

        // Totals by the database: owner 0001 has a living and a culled animal, one holding.
        ASSERT_TRUE(w.setQuery(u"GRL:SH_VLASNIKA = '0001'"_s));
        EXPECT_EQ(ids(), u"A1 A2"_s);
        // Switching "TOTAL" moves the focus on to the next control, "&View".
        QPushButton *view = w.window()->findChild<QPushButton *>(u"view"_s);
        ASSERT_TRUE(view);
        // Two clicks, one switching the totals on and one off, since the focus has to move on both
        // ways. An even number also leaves the box as it was.
        for (int i = 0; i < 2; ++i) {
            w.totalBox()->setFocus();
            w.totalBox()->click();
            EXPECT_EQ(w.window()->focusWidget(), view) << i;
        }
        w.totalBox()->setChecked(true);
        // The six figures fit all animals, living, culled, living "Tovne", living "Dojilje" and
        // holdings. For owner 0001 that is A1 and A2, with A1 living and fattening, A2 culled, and
        // one holding.
        EXPECT_EQ(w.shownTotals(), (QList<qint64>{2, 1, 1, 1, 0, 1}));
        ASSERT_TRUE(w.setQuery(QString()));
        // For the whole herd: five animals, four living, A2 culled, three living "Tovne" (A1, B3,
        // B4), one living "Dojilje" (C5) and two holdings. The box stays checked, so a new query
        // has to count again by itself.
        EXPECT_EQ(w.shownTotals(), (QList<qint64>{5, 4, 1, 3, 1, 2}));
        // The animals in seven places, the holdings in five.
        QStringList shown;
        // Captions and figures alternate in the bar's layout, so starting at 1 and stepping by 2
        // picks the figures only.
        for (int i = 1; i < w.totalsBar()->values()->count(); i += 2)
            shown << qobject_cast<QLabel *>(w.totalsBar()->values()->itemAt(i)->widget())->text();
        EXPECT_EQ(shown, (QStringList{u"      5"_s, u"      4"_s, u"      1"_s, u"      3"_s, u"      1"_s, u"    2"_s}));

        // An empty list disables the row buttons, not the calvings and the print.
        ASSERT_TRUE(w.setQuery(u"GRL:IDG = 'NONE'"_s));
        EXPECT_TRUE(list.isEmpty());
        // The buttons are known by their captions, and those with a caption not named here are
        // passed over. A reworded caption therefore drops out of this check without failing it.
        for (QPushButton *b : w.findChildren<QPushButton *>()) {
            const QString t = b->text();
            if (t == u"PROIZVODNJA &TELADI"_s || t == u"&ISPIS"_s) {
                EXPECT_TRUE(b->isEnabled()) << t.toStdString();
            } else if (t == u"EKSPORT -> GRLA"_s || t == u"LEČENJE"_s || t == u"PRIPUSTI"_s || t == u"T1"_s) {
                EXPECT_FALSE(b->isEnabled()) << t.toStdString();
            }
        }
    });
    // The message boxes collected so far are printed with the failure, as they usually say why a
    // window did not open.
    EXPECT_TRUE(opened) << messageTexts().join(u'|').toStdString();

    // The certificate run and Table 1 get the list's query, once.
    QStringList handed;
    const QStringList names{u"MLGrla2PDF"_s, u"IspisTabele1OOO"_s};
    // Test procedures take the two names and note the query they were called with. They hold a
    // reference to `handed`, a local, and the registry belongs to the whole program, so both must
    // be removed before this test ends.
    for (const QString &name : names)
        ui::ProcedureRegistry::program().add(name, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                                             [&](const ui::ProcedureCall &call) {
                                                 handed << call.name + u':' + call.handed.query;
                                                 return ResponseCode::Completed;
                                             });
    run<BrowseGrla>(u"BrowseGrla"_s, RequestCode::None, [&](BrowseGrla &w) {
        ASSERT_TRUE(w.setQuery(u"GRL:SH_VLASNIKA = '0001'"_s));
        // The actions are looked up by caption, so their place among the buttons doesn't matter.
        // They run in the declared order, which is also the order of the expected entries at the
        // end.
        for (int i = 0; i < w.declaration().actions.size(); ++i)
            if (w.declaration().actions[i].text == "M. LISTOVI"_L1 || w.declaration().actions[i].text == "T1"_L1)
                w.runAction(i);
        // After the calls nothing may be left for the next one; a query that stayed behind would
        // narrow a window or print that never asked for it.
        EXPECT_EQ(uitest::handedToNextCall(w.call()).query, QString());
    });
    for (const QString &name : names)
        ui::ProcedureRegistry::program().remove(name);
    EXPECT_EQ(handed, (QStringList{u"MLGrla2PDF:GRL:SH_VLASNIKA = '0001'"_s, u"IspisTabele1OOO:GRL:SH_VLASNIKA = '0001'"_s}));
}

TEST_P(GovedaRegistryTest, NewAnimalsTakeRegisterNumbersAndTheHerdKindIsRequired)
{
    // A blank herd kind refuses the save; a sire without a key is told and saved.
    ResponseCode r = run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Insert, [&](UpdateGRLA &form) {
        // What a new animal starts with before anything is typed. The test clears the kind further
        // down to get a form where it is blank.
        EXPECT_EQ(form.record<GRLA>().VRSTA, u"Tovne"_s);
        EXPECT_EQ(form.record<GRLA>().SIFRABOKSA, u"."_s);
        EXPECT_FALSE(form.isTabVisible(UpdateGRLA::Bull));
        type(form.field(F::IDG), u"NEW1234"_s);
        type(form.field(F::SH_VLASNIKA), u"0002"_s);
        // Cleared in the record itself and then shown by the refresh, so the blank reaches OK
        // without passing through the field's own check.
        form.record<GRLA>().VRSTA.clear();
        form.refresh();
        EXPECT_FALSE(form.pressOk());
        EXPECT_TRUE(messageTexts().contains(u"Grlo nije razvrstano. (Tovne,Autohtone,Dojilje?)"_s));
        type(form.field(F::VRSTA), u"Autohtone"_s);
        EXPECT_TRUE(form.pressOk()) << messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(r, ResponseCode::Completed) << messageTexts().join(u'|').toStdString();
    // The run has ended as Completed, so this message informs and does not stop the save.
    EXPECT_TRUE(messageTexts().contains(u"Biku nije unet kljuc. Povezite bika sa kljucem u GOO!"_s));
    // The herd was filled with numbers 10 to 14, so 15 is the highest plus one.
    EXPECT_EQ(value(u"NEW1234"_s, u"MATBR"_s), u"15"_s);
    // The short identifier is the last four characters of the long one: NEW1234 gives 1234.
    EXPECT_EQ(value(u"NEW1234"_s, u"CS4"_s), u"1234"_s);
    // No place was typed. This is the place of owner 0002, the owner entered on the form.
    EXPECT_EQ(value(u"NEW1234"_s, u"SH_MESTA"_s), u"00001"_s);
    EXPECT_EQ(value(u"NEW1234"_s, u"VRSTA"_s), u"Autohtone"_s);

    // 999999 is the largest in range: 1000000, and past a taken one the next free.
    exec(u"UPDATE {GRLA} SET MATBR = 999999 WHERE IDG = 'A1'"_s);
    exec(u"UPDATE {GRLA} SET MATBR = 1000000 WHERE IDG = 'A2'"_s);
    r = run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Insert, [&](UpdateGRLA &form) {
        type(form.field(F::IDG), u"NEW2"_s);
        EXPECT_TRUE(form.pressOk()) << messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(r, ResponseCode::Completed);
    // The highest number not above 999999 is A1's, and one more is 1000000. A2 holds that already,
    // so the search moves on by one.
    EXPECT_EQ(value(u"NEW2"_s, u"MATBR"_s), u"1000001"_s);

    // Two workstations adding at once never take one number.
    exec(u"DELETE FROM {GRLA}"_s);
    // The table has just been emptied, so both threads compete for the numbers from 1 upwards,
    // five animals apiece.
    Workstation one(settings, u"X"_s), two(settings, u"Y"_s);
    one.start();
    two.start();
    // Both threads must be finished before their error lists are read, as they fill them while
    // running, and before the rows are counted.
    one.wait();
    two.wait();
    EXPECT_TRUE(one.errors.isEmpty()) << one.errors.join(u'|').toStdString();
    EXPECT_TRUE(two.errors.isEmpty()) << two.errors.join(u'|').toStdString();
    // Ten different numbers with 1 as the lowest and 10 as the highest leave room for neither a
    // duplicate nor a gap, and show that all ten animals were stored.
    EXPECT_EQ(rows(u"SELECT COUNT(DISTINCT MATBR), MIN(MATBR), MAX(MATBR) FROM {GRLA}"_s), QStringList{u"10|1|10"_s});
}

TEST_P(GovedaRegistryTest, CalvesFillThemselvesFromTheirCalving)
{
    // A dam of the nursing kind, needed because her calf is expected to get a different kind from
    // her own.
    animal({.id = "DOJ1", .owner = "0001", .sex = "Ž", .status = "Ž", .kind = "Dojilje"});
    // This calving has a register year and number and the next one has 0 for both; that difference
    // decides whether the calf gets the book K1.
    calving("CALFM", "DOJ1", "M", 2024, 7);
    calving("CALFZ", "A1", "Ž", 0, 0);
    run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Insert, [&](UpdateGRLA &form) {
        // An identifier without a calving must fill nothing. The same form then takes CALFM, so
        // the filling has to work again when the identifier is corrected.
        type(form.field(F::IDG), u"NOCALVING"_s);
        EXPECT_TRUE(form.record<GRLA>().IDM.isEmpty());
        type(form.field(F::IDG), u"CALFM"_s);
        const GRLA &g = form.record<GRLA>();
        EXPECT_EQ(g.IDM, u"DOJ1"_s);
        // OTAC is the sire's mark and IDOTAC his identifier; both come from the calving, as do the
        // dam, the sex and the birth weight of 41.
        EXPECT_EQ(g.OTAC, u"B7"_s);
        EXPECT_EQ(g.IDOTAC, u"B4"_s);
        EXPECT_EQ(g.VRSTA, u"Tovne"_s);    // a nursing dam's calf is a fattening one
        EXPECT_EQ(g.KNJIGA, u"K1"_s);
        EXPECT_EQ(g.MASARODJENJE, 41.0);
        EXPECT_EQ(g.POL, u"M"_s);
        EXPECT_TRUE(messageTexts().contains(u"Muško grlo!"_s));
        EXPECT_TRUE(form.pressOk()) << messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(value(u"CALFM"_s, u"JUNICA"_s), u"0"_s);   // a male is no heifer
    // The last four characters are taken as they are, letters too: CALFM gives ALFM.
    EXPECT_EQ(value(u"CALFM"_s, u"CS4"_s), u"ALFM"_s);
    // The messages pile up over the whole test, and the male calf's "Muško grlo!" is already among
    // them. Remembering the count lets the second form be judged by its own messages only.
    const qsizetype before = messages->messages().size();
    run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Insert, [&](UpdateGRLA &form) {
        type(form.field(F::IDG), u"CALFZ"_s);
        const GRLA &g = form.record<GRLA>();
        EXPECT_TRUE(g.KNJIGA.isEmpty());   // no register year and number: no book
        // A female calf gets the heifer mark by herself, without anyone typing it.
        EXPECT_EQ(g.JUNICA, 1);
        EXPECT_EQ(g.VRSTA, u"Tovne"_s);
        EXPECT_FALSE(messageTexts().mid(before).contains(u"Muško grlo!"_s));
        form.pressCancel();
    });
}

// One animal goes through two changes: first culled and turned into a male, then brought back to
// life. The second run starts from what the first one stored, so their order matters.
TEST_P(GovedaRegistryTest, FormRulesOfSexStatusCullingAndWarnings)
{
    // Three calvings for A1: two with a date and the parities 1 and 2, and a third with neither.
    // The lifetime production must come out as 2, so the undated one doesn't count.
    ASSERT_TRUE(datatest::insertRow<Promene>(*session, [](Promene &p) {
        p.RECID = u"R1"_s; p.IDG = u"A1"_s; p.DATUM_T = 100; p.PARITET = 1;
    }));
    ASSERT_TRUE(datatest::insertRow<Promene>(*session, [](Promene &p) {
        p.RECID = u"R2"_s; p.IDG = u"A1"_s; p.DATUM_T = 500; p.PARITET = 2;
    }));
    ASSERT_TRUE(datatest::insertRow<Promene>(*session, [](Promene &p) { p.RECID = u"R3"_s; p.IDG = u"A1"_s; }));
    // B3 is about to be entered as A1's dam, and the warning needs her sire to be B7. That B3 is a
    // male doesn't matter for the comparison.
    exec(u"UPDATE {GRLA} SET OTAC = 'B7' WHERE IDG = 'B3'"_s);
    position(u"A1"_s);
    ResponseCode r = run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Change, [&](UpdateGRLA &form) {
        EXPECT_FALSE(form.isTabVisible(UpdateGRLA::Bull));
        EXPECT_FALSE(form.isTabVisible(UpdateGRLA::Culled));
        EXPECT_FALSE(form.field(F::DATIM_IZLUCENJA)->isVisible());
        // A sire equal to the dam's sire is told.
        type(form.field(F::IDM), u"B3"_s);
        // The dam is typed before the sire, because the comparison can only be made once it is
        // known whose sire to look at.
        type(form.field(F::OTAC), u"B7"_s);
        EXPECT_TRUE(messageTexts().contains(u"Bik je isti kao kod majke!"_s));
        // The same sire in MO_HB has a warning with different wording, looked for after the form
        // has closed.
        type(form.field(F::MO_HB), u"B7"_s);
        // Culled: the tab and the way of culling come, the lifetime production is counted.
        type(form.field(F::STATUS), u"I"_s);
        EXPECT_TRUE(form.isTabVisible(UpdateGRLA::Culled));
        EXPECT_TRUE(form.field(F::NACINIZLUCENJA)->widget()->isEnabled());
        type(form.field(F::NACINIZLUCENJA), u"Uginula"_s);
        type(form.field(F::DATIM_IZLUCENJA), u"01.02.2025"_s);
        // Male: the heifer mark goes, the bull's tab comes.
        form.record<GRLA>().JUNICA = 1;
        // The heifer mark was set by hand just before, since A1 has none and the clearing could
        // not be seen otherwise.
        type(form.field(F::POL), u"M"_s);
        EXPECT_EQ(form.record<GRLA>().JUNICA, 0);
        EXPECT_TRUE(form.isTabVisible(UpdateGRLA::Bull));
        // Body depth is hidden for a male. The test of the two measurings checks the opposite,
        // that a female has it and lacks the chest width.
        EXPECT_FALSE(form.field(F::DUBTELA1)->isVisible());
        EXPECT_TRUE(form.pressOk()) << messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(r, ResponseCode::Completed) << messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(messageTexts().contains(u"Bik je isti kao i kod majke! (MO_HB)"_s));
    // Two calvings and two calves, from the rows dated 100 and 500.
    EXPECT_EQ(value(u"A1"_s, u"UKTELADI"_s), u"2"_s);
    EXPECT_EQ(value(u"A1"_s, u"UKTELENJA"_s), u"2"_s);
    EXPECT_EQ(value(u"A1"_s, u"NACINIZLUCENJA"_s), u"Uginula"_s);
    // A date is stored as a number and 0 stands for none, so anything but "0" shows that the
    // culling date was kept.
    EXPECT_NE(value(u"A1"_s, u"DATIM_IZLUCENJA"_s), u"0"_s);

    // Back to living: the way of culling and the culling date go.
    position(u"A1"_s);
    r = run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Change, [&](UpdateGRLA &form) {
        // The bull's tab is there from the start this time, because the first run stored A1 as a
        // male.
        EXPECT_TRUE(form.isTabVisible(UpdateGRLA::Bull));
        type(form.field(F::STATUS), u"Ž"_s);
        // The way of culling is cleared as soon as the status is typed. The culling date is looked
        // for only in the stored row after the save.
        EXPECT_TRUE(form.record<GRLA>().NACINIZLUCENJA.isEmpty());
        EXPECT_FALSE(form.field(F::NACINIZLUCENJA)->widget()->isEnabled());
        EXPECT_TRUE(form.pressOk()) << messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(r, ResponseCode::Completed);
    EXPECT_EQ(value(u"A1"_s, u"DATIM_IZLUCENJA"_s), u"0"_s);
    EXPECT_EQ(value(u"A1"_s, u"NACINIZLUCENJA"_s), QString());
}

// The calvings of a culled animal that cannot be read give it no lifetime
// production: OK says so, what to do and the engine's words, and the counts
// stored stay as they were.
TEST_P(GovedaRegistryTest, ACulledAnimalWhoseCalvingsCannotBeReadIsNotSaved)
{
    ASSERT_TRUE(datatest::insertRow<Promene>(*session, [](Promene &p) {
        p.RECID = u"R1"_s; p.IDG = u"A1"_s; p.DATUM_T = 100; p.PARITET = 1;
    }));
    // The stored counts of 5 and 3 can't come from the single calving inserted above, so a recount
    // that was wrongly saved would show.
    exec(u"UPDATE {GRLA} SET STATUS = 'I', DATIM_IZLUCENJA = 1000, UKTELADI = 5, UKTELENJA = 3 WHERE IDG = 'A1'"_s);
    // The table is opened while its columns are still whole, so that renaming one later makes the
    // reading of the calvings fail and not the opening of the form.
    ASSERT_TRUE(windows->access<Promene>().open());
    position(u"A1"_s);
    // Starts as true so that the check below fails if the callback never ran.
    bool saved = true;
    const ResponseCode r = run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Change, [&](UpdateGRLA &form) {
        type(form.field(F::IME_GRLA), u"Nova"_s);
        // The column is away only while OK runs. No check that could leave the callback stands
        // between the two renames, so the name is put back whatever OK answers.
        exec(u"ALTER TABLE {Promene} RENAME COLUMN PARITET TO PARITET_X"_s);
        saved = form.pressOk();
        exec(u"ALTER TABLE {Promene} RENAME COLUMN PARITET_X TO PARITET"_s);
        EXPECT_TRUE(form.isOpen());
        form.pressCancel();
    });
    EXPECT_EQ(r, ResponseCode::Cancelled);
    EXPECT_FALSE(saved);
    // Other messages may have come up as well; only the refusal is picked out, and it must be told
    // once.
    const QStringList told = messageTexts().filter(u"Grlo nije upisano"_s);
    ASSERT_EQ(told.size(), 1) << messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(told.at(0).startsWith(u"Grlo nije upisano: telenja grla nisu pročitana, pa životna proizvodnja nije "
                                      "izračunata. Pokušajte ponovo za koji trenutak; ako se greška ponovi, javite je "
                                      "podršci.\n"_s))
        << told.at(0).toStdString();
    // After the first line break come the engine's own words. They differ from engine to engine,
    // so it is only checked that there are some.
    EXPECT_FALSE(told.at(0).section(u'\n', 1).trimmed().isEmpty());
    EXPECT_EQ(value(u"A1"_s, u"UKTELADI"_s), u"5"_s);
    EXPECT_EQ(value(u"A1"_s, u"UKTELENJA"_s), u"3"_s);
    // The name typed along with it was not stored either: the refusal covers the whole record and
    // not just the counts.
    EXPECT_NE(value(u"A1"_s, u"IME_GRLA"_s), u"Nova"_s);
}

// A birth date that does not read, left in its field after the refusal, stops
// OK as well, after the warnings OK gives before it takes the fields: the row
// keeps what it had, the form stays open with the text typed.
TEST_P(GovedaRegistryTest, ABadBirthDateLeftInItsFieldStopsOkAfterTheWarnings)
{
    // Read before the form opens, to be compared with what the row holds afterwards.
    const QString born = value(u"A1"_s, u"DATUM"_s);
    position(u"A1"_s);
    bool open = false;
    QString kept;
    const ResponseCode r = run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Change, [&](UpdateGRLA &form) {
        type(form.field(F::IME_GRLA), u"Nova"_s);
        ui::FormField *birth = form.field(F::DATUM);
        birth->typeText(u"31.02.2025"_s);
        // The 31st of February has the right shape but is no date, so the field refuses it when it
        // is left and keeps it on screen.
        EXPECT_FALSE(birth->accept());
        EXPECT_FALSE(form.pressOk());
        // The form's state and text are noted in here, as the form is gone once the run returns;
        // they are judged below.
        open = form.isOpen();
        // Taken from the edit control itself, because what must survive is the text as typed,
        // which the record can't hold.
        kept = static_cast<QLineEdit *>(birth->widget())->text();
        form.pressCancel();
    });
    EXPECT_EQ(r, ResponseCode::Cancelled);
    EXPECT_TRUE(open);
    EXPECT_EQ(kept, u"31.02.2025"_s);
    EXPECT_EQ(value(u"A1"_s, u"DATUM"_s), born);
    EXPECT_NE(value(u"A1"_s, u"IME_GRLA"_s), u"Nova"_s);
}

TEST_P(GovedaRegistryTest, DamLookupCancelledClearsTheDamAndTheOwnersFormChecksTheOwner)
{
    // The dam picker closed without a choice: her three copied fields go.
    ui::ProcedureRegistry::program().remove(u"VidiMajke"_s);
    // A test procedure takes the picker's name and always answers with a cancel. The registered
    // one had to be removed first to free the name.
    ui::ProcedureRegistry::program().add(u"VidiMajke"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                                         [](const ui::ProcedureCall &) { return ResponseCode::Cancelled; });
    position(u"B3"_s);
    run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Change, [&](UpdateGRLA &form) {
        // A known dam fills the copied fields without opening the picker: her tattoo is "T" plus
        // A1. This gives the next step something to clear.
        type(form.field(F::IDM), u"A1"_s);
        EXPECT_EQ(form.record<GRLA>().TM, u"TA1"_s);
        // No animal has this identifier, so the picker opens, is cancelled, and the tattoo copied
        // from A1 must not stay behind under another dam.
        type(form.field(F::IDM), u"NOBODY"_s);
        EXPECT_TRUE(form.record<GRLA>().TM.isEmpty());
        EXPECT_TRUE(form.record<GRLA>().HBMAJKE.isEmpty());
        form.pressCancel();
    });
    // UpdateGRLA_M has no owners' picker: an unknown owner fails the table's rule.
    position(u"B3"_s);
    ResponseCode r = run<UpdateGRLA_M>(u"UpdateGRLA_M"_s, RequestCode::Change, [&](UpdateGRLA_M &form) {
        ui::FormField *owner = form.field(F::SH_VLASNIKA);
        // Either there is no button at all or it is hidden; both mean that the user can't open an
        // owners' list from this form.
        EXPECT_FALSE(owner->lookupButton() && owner->lookupButton()->isVisibleTo(form.window()));
        owner->typeText(u"9999"_s);
        EXPECT_FALSE(owner->accept());
        EXPECT_FALSE(form.pressOk());
        form.pressCancel();
    });
    EXPECT_EQ(r, ResponseCode::Cancelled);
    EXPECT_EQ(value(u"B3"_s, u"SH_VLASNIKA"_s), u"0002"_s);
}

// A template's breed: a blank one is no lookup, a known one is taken as typed
// in any case, an unknown one opens the breeds list; cancelled, the form stays
// on the breed typed and saves nothing. One breed and sex take one template a day.
TEST_P(GovedaRegistryTest, MeasureTemplatesCheckTheBreedAndRefuseASecondDay)
{
    // `asked` notes the breed at every opening of the breeds list, so its size tells how often the
    // list came up. `chosen` steers the answer: blank cancels, anything else is handed back as the
    // pick.
    QStringList asked;
    QString chosen;
    ui::ProcedureRegistry::program().remove(u"BrowseRase"_s);
    ui::ProcedureRegistry::program().add(u"BrowseRase"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                                         [&](const ui::ProcedureCall &call) {
                                             asked << call.session->record<Rase>().RASA.trimmed();
                                             if (chosen.isEmpty())
                                                 return ResponseCode::Cancelled;
                                             // The choice travels back in the breeds record of the
                                             // caller's own session. The form reads it there once
                                             // it gets Completed.
                                             call.session->record<Rase>().RASA = chosen;
                                             return ResponseCode::Completed;
                                         });
    EXPECT_EQ(run<UpdateMERESH>(u"UpdateMERESH"_s, RequestCode::Insert, [&](UpdateMERESH &form) {
                  EXPECT_EQ(form.record<MERESH>().POL, u"M"_s);
                  ui::FormField *breed = form.field(MERESH::Field::RASA);
                  breed->typeText(QString());
                  EXPECT_TRUE(breed->accept());
                  EXPECT_TRUE(asked.isEmpty());
                  breed->typeText(u"angus"_s);
                  // The breed on file is ANGUS. Small letters match it, and the list must not
                  // open.
                  EXPECT_TRUE(breed->accept());
                  EXPECT_TRUE(asked.isEmpty());
                  breed->typeText(u"HEREFORD"_s);
                  EXPECT_FALSE(breed->accept());
                  EXPECT_EQ(asked.size(), 1);
                  EXPECT_EQ(breed->displayText().trimmed(), u"HEREFORD"_s);
                  type(form.field(MERESH::Field::DAN), u"30"_s);
                  // The day is filled in, so it is the unknown breed still standing in the field
                  // that holds OK back.
                  EXPECT_FALSE(form.pressOk());
                  chosen = u"ANGUS"_s;
                  // The same text once more, but now the list answers with ANGUS, which takes the
                  // place of what was typed.
                  breed->typeText(u"HEREFORD"_s);
                  EXPECT_TRUE(breed->accept());
                  EXPECT_EQ(form.record<MERESH>().RASA.trimmed(), u"ANGUS"_s);
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    // The same breed in other letters, sex and day: refused, the form stays.
    EXPECT_EQ(run<UpdateMERESH>(u"UpdateMERESH"_s, RequestCode::Insert, [&](UpdateMERESH &form) {
                  // The sex isn't touched, so it is the "M" that a new template starts with;
                  // breed, sex and day then equal the template saved above. Moving to day 60 is
                  // enough to let it through.
                  type(form.field(MERESH::Field::RASA), u"Angus"_s);
                  type(form.field(MERESH::Field::DAN), u"30"_s);
                  EXPECT_FALSE(form.pressOk());
                  type(form.field(MERESH::Field::DAN), u"60"_s);
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    // A blank breed is a template of its own.
    EXPECT_EQ(run<UpdateMERESH>(u"UpdateMERESH"_s, RequestCode::Insert, [&](UpdateMERESH &form) {
                  // Day 30 and "M" are taken for ANGUS, but not for a blank breed.
                  type(form.field(MERESH::Field::DAN), u"30"_s);
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    // Viewed: the entries are read-only and the lookup is off; the sex can be
    // clicked, but OK only closes and nothing is stored.
    windows->access<MERESH>().clearBuffer();
    windows->record<MERESH>().RASA = u"ANGUS"_s;
    windows->record<MERESH>().POL = u"M"_s;
    windows->record<MERESH>().DAN = 30;
    ASSERT_TRUE(windows->access<MERESH>().open());
    // The key needs breed, sex and day together, as the blank template shares the last two with
    // this one.
    ASSERT_TRUE(windows->access<MERESH>().fetch(MERESH::Key::PO_DANU));
    run<UpdateMERESH>(u"UpdateMERESH"_s, RequestCode::View, [&](UpdateMERESH &form) {
        ui::FormField *breed = form.field(MERESH::Field::RASA);
        EXPECT_TRUE(breed->isReadOnly());
        EXPECT_TRUE(form.field(MERESH::Field::DAN)->isReadOnly());
        EXPECT_TRUE(form.field(MERESH::Field::OPIS)->isReadOnly());
        ASSERT_TRUE(breed->lookupButton());
        EXPECT_FALSE(breed->lookupButton()->isEnabled());
        const QList<QAbstractButton *> sexes = form.field(MERESH::Field::POL)->widget()->findChildren<QAbstractButton *>();
        ASSERT_EQ(sexes.size(), 2);
        for (QAbstractButton *sex : sexes)
            EXPECT_TRUE(sex->isEnabled()) << sex->text().toStdString();
        sexes.last()->click();
        form.pressOk();
    });
    // The query goes to the database, so it sees what was stored and not the button that was
    // clicked in the view.
    EXPECT_EQ(rows(u"SELECT POL FROM {MERESH} WHERE DAN = 30 AND RASA = 'ANGUS'"_s, {}), QStringList{u"M"_s});
}

// The holding's button opens the owner's holdings with what the entry holds,
// and the holding chosen brings its owner along; a view offers no choice.
TEST_P(GovedaRegistryTest, TheHoldingButtonPicksAHoldingOfTheOwner)
{
    QStringList offered;
    ui::ProcedureRegistry::program().add(u"BrowseHIDovi"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                                         [&](const ui::ProcedureCall &call) {
                                             data::Session &s = *call.session;
                                             // Notes what the form handed over: the owner, the
                                             // owner in the holding's record, and the holding
                                             // typed. For B3 that is 0002 twice and H1.
                                             offered << s.record<VLASNICI>().SH_VLASNIKA + u'|'
                                                            + s.record<HIDOVI>().SH_VLASNIKA + u'|'
                                                            + s.record<HIDOVI>().HID;
                                             // Answers with a holding of the other owner, so that
                                             // it can be seen whether the owner is really changed
                                             // along with it.
                                             s.record<HIDOVI>().SH_VLASNIKA = u"0001"_s;
                                             s.record<HIDOVI>().HID = u"H77"_s;
                                             return ResponseCode::Completed;
                                         });
    position(u"B3"_s);
    run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Change, [&](UpdateGRLA &form) {
        ui::FormField *holding = form.field(F::HID);
        ASSERT_EQ(holding->besideButtons().size(), 1);
        // The text is typed but the field isn't left, so the button has to take what stands in the
        // entry and not what the record holds.
        holding->typeText(u"H1"_s);
        holding->besideButtons().first()->click();
        EXPECT_EQ(offered, (QStringList{u"0002|0002|H1"_s}));
        EXPECT_EQ(form.record<GRLA>().SH_VLASNIKA, u"0001"_s);
        EXPECT_EQ(form.record<GRLA>().HID, u"H77"_s);
        // The record and the text on screen are checked apart, since a form could update one and
        // leave the other behind.
        EXPECT_EQ(holding->displayText().trimmed(), u"H77"_s);
        EXPECT_EQ(form.field(F::SH_VLASNIKA)->displayText().trimmed(), u"0001"_s);
        form.pressCancel();
    });
    position(u"B3"_s);
    run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::View, [&](UpdateGRLA &form) {
        ASSERT_EQ(form.field(F::HID)->besideButtons().size(), 1);
        EXPECT_FALSE(form.field(F::HID)->besideButtons().first()->isEnabled());
        form.pressCancel();
    });
    // The procedure refers to `offered`, a local of this test, so it must leave the program-wide
    // registry before the test ends.
    ui::ProcedureRegistry::program().remove(u"BrowseHIDovi"_s);
    // Still the one entry from the first run: the view did not open the list.
    EXPECT_EQ(offered.size(), 1);
}

// A sire picked with his button equal to the dam's sire is told, as a typed one is.
TEST_P(GovedaRegistryTest, ASirePickedLikeTheDamsIsTold)
{
    ui::ProcedureRegistry::program().add(u"BrowseBikovi"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                                         [](const ui::ProcedureCall &call) {
                                             call.session->record<BIKOVI>().HB = u"B7"_s;
                                             return ResponseCode::Completed;
                                         });
    exec(u"UPDATE {GRLA} SET OTAC = 'B7' WHERE IDG = 'B3'"_s);
    // A1 gets B3 as dam and no sire, so nothing is alike until the button brings B7.
    exec(u"UPDATE {GRLA} SET IDM = 'B3', OTAC = '' WHERE IDG = 'A1'"_s);
    position(u"A1"_s);
    run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Change, [&](UpdateGRLA &form) {
        QAbstractButton *pick = form.field(F::OTAC)->lookupButton();
        ASSERT_TRUE(pick);
        pick->click();
        EXPECT_EQ(form.record<GRLA>().OTAC.trimmed(), u"B7"_s);
        // The whole list is compared, so the warning must come exactly once and with no other
        // message beside it.
        EXPECT_EQ(messageTexts(), (QStringList{u"Bik je isti kao kod majke!"_s}));
        form.pressCancel();
    });
    ui::ProcedureRegistry::program().remove(u"BrowseBikovi"_s);
}

// The body measures: a figure's prompt once, the second measuring in the
// first one's row.
TEST_P(GovedaRegistryTest, TheTwoMeasuringsStandSideBySide)
{
    position(u"A1"_s);
    run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Change, [&](UpdateGRLA &form) {
        // Inside this callback the name hides the fixture's query helper `rows()`. Collecting one
        // line for every figure lets a single comparison show all the misplaced ones at once.
        QStringList rows;
        for (const auto &[one, two] : {std::pair{F::DATUM1, F::DATUM2}, {F::VGREBENA1, F::VGREBENA2},
                                       {F::DUBTELA1, F::DUBTELA2}, {F::DTELA1, F::DTELA2}, {F::DGRUDI1, F::DGRUDI2},
                                       {F::OGRUDI1, F::OGRUDI2}, {F::SIRGRUDI1, F::SIRGRUDI2},
                                       {F::SKARLICE1, F::SKARLICE2}, {F::TMASA1, F::TMASA2}}) {
            const ui::FormField *first = form.field(one);
            const ui::FormField *second = form.field(two);
            // A field placed in another one's row names that field as its host, so comparing hosts
            // tells the layout without measuring any positions.
            rows << first->prompt() + (second->rowHost() == first ? u" | 2nd beside"_s : u" | 2nd apart"_s);
        }
        EXPECT_EQ(rows, (QStringList{u"Datum | 2nd beside"_s, u"Visina grebena | 2nd beside"_s,
                                     u"Dubina tela | 2nd beside"_s, u"Dužina tela | 2nd beside"_s,
                                     u"Dubina grudi | 2nd beside"_s, u"Obim grudi | 2nd beside"_s,
                                     u"Širina grudi | 2nd beside"_s, u"Širina kukova | 2nd beside"_s,
                                     u"Telesna masa | 2nd beside"_s}));
        // A female: chest width goes with both measurings, body depth stays.
        EXPECT_FALSE(form.field(F::SIRGRUDI1)->isVisible());
        EXPECT_TRUE(form.field(F::DUBTELA1)->isVisible());
        form.pressCancel();
    });
}

// The dam picker shows, above its rows, the dam's tattoo the calling form
// holds, as a hint for the search; its query button reads "UPIT".
TEST_P(GovedaRegistryTest, DamPickerShowsTheTattooOfTheFormsDam)
{
    // The tattoo is put into the windows' record, where a form in the middle of an edit would hold
    // it. The picker is opened with no form around it.
    windows->record<GRLA>().TM = u"TM-4711"_s;
    run<ui::ListWindow>(u"VidiMajke"_s, RequestCode::Select, [&](ui::ListWindow &w) {
        QStringList shown;
        // Visibility is asked relative to the window's own widget, so hidden labels are left out
        // whether or not the window itself is on screen.
        for (const QLabel *l : w.widget()->findChildren<QLabel *>())
            if (l->isVisibleTo(w.widget()) && !l->text().trimmed().isEmpty())
                shown << l->text().trimmed();
        EXPECT_TRUE(shown.contains(u"TM-4711"_s)) << shown.join(u" | "_s).toStdString();
        ASSERT_TRUE(w.button(u"query"_s));
        EXPECT_EQ(w.button(u"query"_s)->text(), u"UPIT"_s);
        w.finish(ResponseCode::Cancelled);
    });
}

TEST_P(GovedaRegistryTest, PickersOfSiresAndOwnersAnimals)
{
    run<ui::ListWindow>(u"IzborIDotac"_s, RequestCode::Select, [&](ui::ListWindow &w) {
        ui::RecordListView &list = *w.list();
        QStringList ids;
        for (int i = 0; i < list.rowCount(); ++i)
            ids << list.row(i)->texts.value(0).trimmed();
        EXPECT_EQ(ids, (QStringList{u"B3"_s, u"B4"_s, u"C5"_s}));   // males only
        w.finish(ResponseCode::Cancelled);
    });
    exec(u"UPDATE {GRLA} SET STATUS = 'I' WHERE IDG = 'B4'"_s);
    // This picker takes the owner from the record of the request, so that is where the test puts
    // him.
    windows->record<ZAHTEVHBV>().SH_VLASNIKA = u"0002"_s;
    run<ui::ListWindow>(u"SelectGrlaVlasnik"_s, RequestCode::Select, [&](ui::ListWindow &w) {
        ui::RecordListView &list = *w.list();
        EXPECT_EQ(list.rowCount(), 2);   // B3 and C5: the culled B4 is not offered
        w.finish(ResponseCode::Cancelled);
    });
}

// The pen chooser has no form: its "&View" shows the highlighted pen read
// only, under the chooser's title, and the chooser stays on that pen.
TEST_P(GovedaRegistryTest, ThePenChooserViewsTheHighlightedPen)
{
    run<ui::ListWindow>(u"IzborBoksa"_s, RequestCode::None, [&](ui::ListWindow &w) {
        QPushButton *view = w.button(u"view"_s);
        ASSERT_TRUE(view && view->isVisibleTo(w.window()));
        EXPECT_EQ(view->text(), u"&View"_s);
        // The second row is B1, as the pen "." comes before it.
        w.list()->setCurrentIndex(1);
        const qsizetype before = messages->messages().size();
        view->click();
        // The view comes as exactly one message box, read back from the collected messages: the
        // caption is the chooser's title and the text has one line for each column.
        ASSERT_EQ(messages->messages().size(), before + 1);
        EXPECT_EQ(messages->messages().last().caption, u"BOKSOVI"_s);
        EXPECT_EQ(messages->messages().last().text, u"ŠIFRA: B1\nNAZIV: Prvi"_s);
        EXPECT_EQ(w.list()->currentIndex(), 1);
    });
}

TEST_P(GovedaRegistryTest, AnimalsOfAPenLeaveCulledOnesOut)
{
    // A small "i" counts as culled just like the capital one. Most other tests use the capital, so
    // this row guards the rule that case doesn't matter.
    exec(u"UPDATE {GRLA} SET STATUS = 'i' WHERE IDG = 'B3'"_s);
    // The window shows the animals of the pen found in the caller's record, so code and name are
    // set before it opens.
    windows->record<BOKSOVI>().SIFRABOKSA = u"B1"_s;
    windows->record<BOKSOVI>().NAZIV = u"Prvi"_s;
    exec(u"UPDATE {GRLA} SET IDM = 'RS000000000014' WHERE IDG = 'A1'"_s);
    run<PenAnimalsWindow>(u"VidiGrlaBoks"_s, RequestCode::None, [&](PenAnimalsWindow &w) {
        ui::RecordListView &list = *w.list();
        QStringList ids;
        for (int i = 0; i < list.rowCount(); ++i)
            ids << list.row(i)->texts.value(0).trimmed();
        EXPECT_EQ(ids, (QStringList{u"A1"_s, u"B4"_s, u"C5"_s}));
        // The dam's identifier whole, fourteen characters.
        EXPECT_EQ(list.row(0)->texts.value(14).trimmed(), u"RS000000000014"_s);
        // "TOTAL" shows the counts and gives the focus back to the list.
        w.totalBox()->setFocus();
        w.totalBox()->click();
        EXPECT_EQ(w.shownTotals(), (QList<qint64>{3, 3, 3, 0}));
        EXPECT_EQ(w.window()->focusWidget(), list.table());
        // Its own query items, under the animal list's saved queries.
        QStringList items;
        // Title, field and picture are joined into one line per item, so the comparison covers the
        // wording, the order and the entry format together.
        for (const ui::QueryField &f : w.declaration().queryFields)
            items << f.title + u' ' + f.field + u' ' + f.picture;
        EXPECT_EQ(items,
                  (QStringList{u"ID Grla UPPER(GRL:IDG) @s12"_s, u"TETOVIR Grla UPPER(GRL:TETOVIR_GR) @s12"_s,
                               u"Ime vlasnika UPPER(VLA:IME) @s25"_s, u"HB UPPER(GRL:HB) @s10"_s, u"RB UPPER(GRL:RB) @s10"_s,
                               u"IME Grla UPPER(GRL:IME_GRLA) @s20"_s, u"DATUM UPPER(GRL:DATUM) @D5"_s, u"RASA UPPER(GRL:RASA) @s25"_s,
                               u"KLASA UPPER(GRL:KLASA) @s3"_s, u"STATUS UPPER(GRL:STATUS) @s1"_s, u"OTAC UPPER(GRL:OTAC) @s15"_s,
                               u"ID Majke UPPER(GRL:IDM) @s12"_s, u"TETOVIR Majke UPPER(GRL:TM) @s12"_s, u"Knjiga UPPER(GRL:KNJIGA) @s3"_s,
                               u"GODINA REGISTRA UPPER(GRL:GODREG) @n04"_s, u"REG. BR. UPPER(GRL:REGBR) @n_5b"_s,
                               u"DATUM ZADNJEG TELENJA UPPER(GRL:DATUM_T) @d5"_s, u"HB Majke UPPER(GRL:HBMAJKE) @s10"_s,
                               u"SIFRA SLUZBE UPPER(SLU:SH_SLUZBE) @n02"_s, u"PARITET UPPER(GRL:RBR) @n2"_s,
                               u"Sifra trezora UPPER(TRE:SHTREZORA) @n03"_s, u"Naziv trezora UPPER(TRE:NAZIV) @s30"_s,
                               u"Sifra asistenta UPPER(ASI:SHASIST) @n03"_s, u"Ime asistenta UPPER(ASI:NAZIV) @s30"_s,
                               u"Junica (1/0) UPPER(GRL:JUNICA) @n3"_s, u"Datum izlucenja UPPER(GRL:DATIM_IZLUCENJA) @d5"_s,
                               u"CS4 UPPER(GRL:CS4) @N04B"_s, u"SIFRA MESTA UPPER(GRL:SH_MESTA) @s5"_s,
                               u"Neaktivan vlasnik UPPER(VLA:NEAKTIVAN) @n3"_s, u"NOS (1/0) UPPER(GRL:NOS) @n3"_s,
                               u"REG. BR. 2 UPPER(GRL:REGISTAR2) @s14"_s, u"Red. br. na smotri UPPER(GRL:RBNASMOTRI) @n6"_s,
                               u"Red. br. na lin. smotri UPPER(GRL:DATUMUNOSA) @n6"_s, u"Datum lin. ocene UPPER(GRL:DATUMLO) @d5b"_s,
                               u"Datum smotre UPPER(GRL:DATUMOCENE) @d5b"_s, u"PROMENA VLASNIKA (1/0) UPPER(GRL:FLAG_PROMENA) @n3"_s,
                               u"IZBACI SA IZVODA (1/0) UPPER(GRL:FLAG2) @n3"_s, u"DEO GME UPPER(GRL:DEOGME) @s1"_s,
                               u"BOKS UPPER(GRL:SIFRABOKSA) @s5"_s}));
        EXPECT_EQ(w.declaration().queryFamily, u"BrowseGrla"_s);
        // A query on the identifier's last four digits narrows the pen.
        exec(u"UPDATE {GRLA} SET CS4 = '0005' WHERE IDG = 'B4'"_s);
        EXPECT_TRUE(w.setQuery(u"GRL:CS4 = '0005'"_s));
        // The query is added to the window's own conditions: still only this pen and only the
        // living, and of those just B4.
        EXPECT_EQ(list.rowCount(), 1);
    });
}

using cattletest::orderIn;

TEST_P(GovedaRegistryTest, PrintsOfTheAnimalsThePensAndTheAnimalsOfAPen)
{
    // The footers' date and time in a fixed moment.
    core::FixedClock clock{QDateTime(QDate(2025, 3, 2), QTime(10, 5))};
    // The override holds until the end of the test. The expected texts contain the printed date
    // and time, so without it they would match at no other moment.
    const core::ClockOverride fixed(clock);
    // Runs a print and returns it as plain text, with no printer or preview involved. `today`
    // matters for the ages and can stay 0 elsewhere.
    auto print = [&](RegistryPrint::Kind kind, const QString &order, const QString &query = QString(), qint32 today = 0) {
        RegistryPrint p(*session, kind, order, query, today);
        report::TextRenderer text;
        p.controller().setFixedOutput(&text);
        EXPECT_EQ(p.controller().run(p.request()), report::ReportOutcome::Completed);
        return text.text();
    };
    // Short identifiers and birth dates are given against the order of the long identifiers: by
    // both, C5 comes first, then B4, then A1. A print that ignored the chosen order would
    // therefore be noticed.
    exec(u"UPDATE {GRLA} SET CS4 = '0009', DATUM = 300 WHERE IDG = 'A1'"_s);
    exec(u"UPDATE {GRLA} SET CS4 = '0001', DATUM = 100 WHERE IDG = 'C5'"_s);
    exec(u"UPDATE {GRLA} SET CS4 = '0005', DATUM = 200 WHERE IDG = 'B4'"_s);
    // An animal without an owner is left out if the owners are joined too strictly, so it has to
    // appear in every order below.
    exec(u"UPDATE {GRLA} SET SH_VLASNIKA = '' WHERE IDG = 'B3'"_s);   // no owner: printed all the same
    const QStringList ids = {u"TA1"_s, u"TA2"_s, u"TB3"_s, u"TB4"_s, u"TC5"_s};
    EXPECT_EQ(RegistryPrint::orders(RegistryPrint::Kind::Animals).size(), 6);
    // The organisation's lines in 25 characters each.
    state->setSetting(u"NAZIVFIRME"_s, u"Poljoprivredna stručna služba Čačak"_s);
    // The firm's name has 35 characters and the address 28, both beyond the 25 of a line, so the
    // expected text shows how longer ones are laid out. The town fits.
    state->setSetting(u"ADRESA"_s, u"Cara Dušana 115, drugi sprat"_s);
    state->setSetting(u"MESTO"_s, u"Čačak"_s);
    const QString byId = print(RegistryPrint::Kind::Animals, u"PO RS"_s);
    // `orderIn` gives back the names in the order the text has them and marks those it can't find
    // as missing, so equality proves both presence and order.
    EXPECT_EQ(orderIn(byId, ids), ids);
    EXPECT_TRUE(byId.contains(u"Ukupno grla na spisku:"_s));
    EXPECT_TRUE(byId.contains(u"EVIDENCIJA GRLA"_s));
    report::testing::expectMatchesGolden(byId, QStringLiteral(HERDBOOK_TEST_DATA "/animal_register.txt"));
    EXPECT_EQ(orderIn(print(RegistryPrint::Kind::Animals, u"PO RS(4)"_s), {u"TC5"_s, u"TB4"_s, u"TA1"_s}),
              (QStringList{u"TC5"_s, u"TB4"_s, u"TA1"_s}));
    EXPECT_EQ(orderIn(print(RegistryPrint::Kind::Animals, u"PO DATUMU"_s), {u"TC5"_s, u"TB4"_s, u"TA1"_s}),
              (QStringList{u"TC5"_s, u"TB4"_s, u"TA1"_s}));
    // B3's blank owner sorts before 0001 and 0002, which puts it first.
    EXPECT_EQ(orderIn(print(RegistryPrint::Kind::Animals, u"po šifri vlasnika"_s), {u"TB3"_s, u"TA1"_s, u"TC5"_s}),
              (QStringList{u"TB3"_s, u"TA1"_s, u"TC5"_s}));
    for (const QString &order : RegistryPrint::orders(RegistryPrint::Kind::Animals))
        EXPECT_EQ(orderIn(print(RegistryPrint::Kind::Animals, order), ids).filter(u"missing"_s), QStringList())
            << order.toStdString();
    // The list's query: the same animals as the list shows.
    const QString narrowed = print(RegistryPrint::Kind::Animals, u"PO RS"_s, u"VLA:IME = 'Bora'"_s);
    // Bora still owns B4 and C5; B3 lost its owner above. So A1, A2 and B3 are missing, three of
    // the five.
    EXPECT_EQ(orderIn(narrowed, ids).filter(u"missing"_s).size(), 3);

    const QString pens = print(RegistryPrint::Kind::Pens, QString());
    EXPECT_TRUE(pens.contains(u"Prvi"_s));
    report::testing::expectMatchesGolden(pens, QStringLiteral(HERDBOOK_TEST_DATA "/pens.txt"));

    // The pen's living animals, with their ages in months.
    exec(u"UPDATE {GRLA} SET STATUS = 'i' WHERE IDG = 'B3'"_s);
    // This print takes its pen from the record of the session it is given, which here is `session`
    // and not the windows' one.
    session->record<BOKSOVI>().SIFRABOKSA = u"B1"_s;
    session->record<BOKSOVI>().NAZIV = u"Prvi"_s;
    EXPECT_EQ(RegistryPrint::orders(RegistryPrint::Kind::PenAnimals), (QStringList{u"Po Starosti"_s, u"Po ID4"_s, u"Po Polu"_s}));
    // With day 345 as today, C5 born on day 100 is 245 days old, B4 145 and A1 45, and the oldest
    // comes first.
    const QString byAge = print(RegistryPrint::Kind::PenAnimals, u"Po Starosti"_s, QString(), 345);
    EXPECT_EQ(orderIn(byAge, {u"C5 "_s, u"B4 "_s, u"A1 "_s}), (QStringList{u"C5 "_s, u"B4 "_s, u"A1 "_s}));
    EXPECT_FALSE(byAge.contains(u"A2 "_s));   // culled
    EXPECT_FALSE(byAge.contains(u"B3 "_s));   // culled as "i"
    EXPECT_TRUE(byAge.contains(u"A1 | 0009 | 2 |"_s)) << byAge.toStdString();   // 45 days old: 2 months
    EXPECT_TRUE(byAge.contains(u"Ukupno grla na spisku: | 3"_s));
    report::testing::expectMatchesGolden(byAge, QStringLiteral(HERDBOOK_TEST_DATA "/pen_animals.txt"));
    // By sex ("M" before "Ž"), then age.
    EXPECT_EQ(orderIn(print(RegistryPrint::Kind::PenAnimals, u"Po Polu"_s), {u"A1 "_s, u"C5 "_s, u"B4 "_s}),
              (QStringList{u"C5 "_s, u"B4 "_s, u"A1 "_s}));
    const QString queried = print(RegistryPrint::Kind::PenAnimals, u"Po ID4"_s, u"GRL:POL = 'M'"_s);
    // The query narrows the pen's animals by sex: the female A1 goes and the male B4 stays.
    EXPECT_FALSE(queried.contains(u"A1 "_s));
    EXPECT_TRUE(queried.contains(u"B4 "_s));
}

TEST_P(GovedaRegistryTest, BlankCardsForOneAnimalAndForTheLivingAnimalsOfAnOwner)
{
    // The footers' date and time in a fixed moment.
    core::FixedClock clock{QDateTime(QDate(2025, 3, 2), QTime(10, 5))};
    const core::ClockOverride fixed(clock);
    // Prints one card to text. A card has no parameter for its subject: it reads the animal or
    // owner from the session's records, so those are set before every call.
    auto render = [&](BlankCard card) {
        const std::unique_ptr<report::ViewReport> print = blankCard(*session, card);
        report::TextRenderer text;
        print->controller().setFixedOutput(&text);
        EXPECT_EQ(print->controller().run(print->request()), report::ReportOutcome::Completed);
        return text.text();
    };
    exec(u"UPDATE {GRLA} SET CS4 = '0002', MATBR = 42, DATUM = :birth WHERE IDG = 'B4'"_s,
         {{u"birth"_s, core::dayNumber(2023, 3, 4)}});
    exec(u"UPDATE {GRLA} SET CS4 = '0001' WHERE IDG = 'C5'"_s);
    exec(u"UPDATE {GRLA} SET CS4 = '0003' WHERE IDG = 'B3'"_s);
    // A culled animal has its own card.
    session->access<GRLA>().clearBuffer();
    // Only the identifier is set; the tattoo and the owner's name checked below have to be read by
    // the card itself.
    session->record<GRLA>().IDG = u"A2"_s;
    const QString culled = render(BlankCard::Insemination);
    EXPECT_TRUE(culled.contains(u"KARTON OSEMENJAVANJA"_s)) << culled.toStdString();
    EXPECT_TRUE(culled.contains(u"TA2"_s));
    EXPECT_TRUE(culled.contains(u"Ana"_s));
    session->record<GRLA>().IDG = u"B4"_s;
    // The insemination card shows "logo.jpg" of the working folder, the treatment card no logo.
    financetest::withAndWithoutLogo([&](bool logo) {
        const QString one = render(BlankCard::Insemination);
        // The printed image must be there exactly when the file is, so one line covers both runs.
        EXPECT_EQ(one.contains(u"[image 6.0,10.0 40.0x30.0]"_s), logo) << one.toStdString();
        EXPECT_FALSE(one.contains(u"[drawing logo"_s));
        const QString treatment = render(BlankCard::Treatment);
        EXPECT_FALSE(treatment.contains(u"[image "_s) || treatment.contains(u"[drawing logo"_s)) << treatment.toStdString();
        // The expected texts were taken without a logo, so they are compared only in that run.
        if (logo)
            return;
        // The serial number is filled up to six digits: 42 prints as 000042.
        EXPECT_TRUE(one.contains(u"000042"_s)) << one.toStdString();   // the register serial number
        EXPECT_TRUE(one.contains(u"04.03.2023"_s));
        report::testing::expectMatchesGolden(one, QStringLiteral(HERDBOOK_TEST_DATA "/insemination_card.txt"));
        EXPECT_TRUE(treatment.contains(u"TB4"_s));
        report::testing::expectMatchesGolden(treatment, QStringLiteral(HERDBOOK_TEST_DATA "/treatment_card.txt"));
    });
    // The owner's living animals, by the short identifier, a page each; the culled one not.
    exec(u"UPDATE {GRLA} SET STATUS = 'I' WHERE IDG = 'B3'"_s);
    // Here the subject is the owner, so his record is set and the animal still in the other buffer
    // has no say.
    session->record<VLASNICI>().SH_VLASNIKA = u"0002"_s;
    session->record<VLASNICI>().IME = u"Bora"_s;
    const QString owners = render(BlankCard::OwnersInseminations);
    // C5 has the short identifier 0001 and B4 has 0002, so C5 comes first although its long
    // identifier is the later one.
    EXPECT_EQ(orderIn(owners, {u"TC5"_s, u"TB4"_s}), (QStringList{u"TC5"_s, u"TB4"_s}));
    EXPECT_FALSE(owners.contains(u"TB3"_s));
    EXPECT_TRUE(owners.contains(u"=== page 2"_s));
    report::testing::expectMatchesGolden(owners, QStringLiteral(HERDBOOK_TEST_DATA "/owners_insemination_cards.txt"));
}

TEST_P(GovedaRegistryTest, ExportWritesTheAnimalsOfTheQueryByteForByte)
{
    // The name contains the semicolon that separates the columns. In the file it becomes a space,
    // which with the one already there makes two, and the columns after it stay in place.
    exec(u"UPDATE {VLASNICI} SET SHKVIRN = 77, IME = 'Ana; Đurić' WHERE SH_VLASNIKA = '0001'"_s);
    // The line break in the animal's name would split its row in two; the export turns it into a
    // space.
    exec(u"UPDATE {GRLA} SET DATUM = :birth, GODREG = 2024, REGBR = 12, JUNICA = 1, IME_GRLA = 'Lepa\nSiva' "
         "WHERE IDG = 'A1'"_s, {{u"birth"_s, core::dayNumber(2023, 3, 4)}});
    const QString path = folder.filePath(u"grla.txt"_s);
    using C = data::Condition;
    // The proposed name is made of characters every file system takes.
    EXPECT_EQ(AnimalExport::defaultFileName(u"PSS | Mačva  "_s), u"PSS _ Mačva_Grla.txt"_s);
    // Only owner 0001 is asked for, so the file must hold A1 and A2 and no other.
    ASSERT_TRUE(AnimalExport::write(*session, path, C::compare(AnimalView::Owner, VLASNICI::Field::SH_VLASNIKA, C::Op::Equal, u"0001"_s)));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // The bytes are compared, as the file uses a single-byte code page: "Ž" is the one byte 8E.
    // Numbers stand right-aligned in a fixed width, with 77 taking six places. The literal is cut
    // after some escapes because a hexadecimal escape would swallow a following "a" as one more
    // digit.
    const QByteArray expected =
        AnimalExport::headerLine().toLatin1() + "\r\n"
        "A1;    77;0001;Ana  \xd0uri\xe6;TA1;;;Lepa Siva;04.03.2023;ANGUS;;\x8e;B7;;;;;2024;    12;;;;\xc8" "a\xe8" "ak;1;;;;    0\r\n"
        "A2;    77;0001;Ana  \xd0uri\xe6;TA2;;;;;ANGUS;;I;B8;;;;;;     0;;;;\xc8" "a\xe8" "ak;1;;;;    0\r\n";
    EXPECT_EQ(bytes, expected) << bytes.toStdString();

    // A stop writes no file: the earlier one stays whole and nothing is left
    // beside it; a file that cannot be created is an error worded for the user.
    bool cancelled = false;
    // The progress callback returns false at once, which stops the export. A stop is not an error:
    // the call still succeeds and only the flag tells it from a finished one.
    ASSERT_TRUE(AnimalExport::write(*session, path, data::Condition(), [](int) { return false; }, &cancelled));
    EXPECT_TRUE(cancelled);
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), expected);
    // Hidden files are listed too, so a temporary file left beside the export would be found.
    EXPECT_EQ(QDir(folder.path()).entryList({u"grla*"_s}, QDir::Files | QDir::Hidden), QStringList{u"grla.txt"_s});
    // The folder doesn't exist, so the file can't be created. That must come back as a result with
    // a message and not as a stop.
    const data::Result missing = AnimalExport::write(*session, folder.filePath(u"no/such/folder/grla.txt"_s), data::Condition());
    EXPECT_EQ(missing.code(), data::FileCreationError);
    EXPECT_TRUE(missing.error().hasMessage());
}

// Runs the parameterised tests once for every engine. The ones written further down are included
// as well, since GoogleTest pairs tests with their parameters only when it is initialised. The
// plain test of the rules needs no database and runs once.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaRegistryTest, HB_ENGINES);

} // namespace

// The class is cleared by its button, "NOS" takes the two scores out of
// reach, a living animal has no culling reason to show; a view changes none
// of it: its entries are read-only, its buttons off.
TEST_P(GovedaRegistryTest, ClassButtonNoseScoresCullingReasonAndTheView)
{
    position(u"A1"_s);
    run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Change, [&](UpdateGRLA &form) {
        auto *clear = form.window()->findChild<QPushButton *>(u"clearclass"_s);
        ASSERT_TRUE(clear);
        EXPECT_EQ(clear->text(), u"IZBRISI UNETU KLASU"_s);
        type(form.field(F::KLASA), u"II"_s);
        // Makes sure that there is a class to clear; otherwise the empty field after the click
        // would prove nothing.
        ASSERT_EQ(form.record<GRLA>().KLASA.trimmed(), u"II"_s);
        clear->click();
        EXPECT_TRUE(form.record<GRLA>().KLASA.trimmed().isEmpty());

        EXPECT_TRUE(form.field(F::O1)->widget()->isEnabled());
        type(form.field(F::NOS), u"1"_s);
        ASSERT_EQ(form.record<GRLA>().NOS, 1);
        EXPECT_FALSE(form.field(F::O1)->widget()->isEnabled());
        EXPECT_FALSE(form.field(F::O2)->widget()->isEnabled());
        // Taking the mark back has to open the scores again, so the lock follows the entry and
        // doesn't last until the form is closed.
        type(form.field(F::NOS), u"0"_s);
        EXPECT_TRUE(form.field(F::O2)->widget()->isEnabled());

        // Living: the culling reason is not offered; culled, it is.
        EXPECT_FALSE(form.field(F::SIFRA_RIZL)->row()->isVisible());
        type(form.field(F::STATUS), u"I"_s);
        EXPECT_TRUE(form.field(F::SIFRA_RIZL)->row()->isVisible());
        EXPECT_TRUE(form.field(F::DATIM_IZLUCENJA)->isVisible());
        form.pressCancel();
    });
    // The status typed above was cancelled, so A1 is still alive for the view that follows.
    EXPECT_EQ(value(u"A1"_s, u"STATUS"_s), u"Ž"_s);

    position(u"A1"_s);
    run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::View, [&](UpdateGRLA &form) {
        auto *clear = form.window()->findChild<QPushButton *>(u"clearclass"_s);
        ASSERT_TRUE(clear);
        EXPECT_FALSE(clear->isEnabled());
        for (int f : {F::IDG, F::IME_GRLA, F::OTAC, F::IDM, F::NAPOMENA})
            EXPECT_TRUE(form.field(f)->isReadOnly()) << f;
        // OK answers true in a view although there is nothing to save: it just closes the form.
        EXPECT_TRUE(form.pressOk());
    });
}

// The register serial number is an entry like the others: a change stores
// the number typed, Ctrl+H brings back the last saved animal's, and a new
// animal is given its own on saving whatever was typed.
TEST_P(GovedaRegistryTest, TheSerialNumberIsTypedOnAChangeAndGivenToANewAnimal)
{
    position(u"A1"_s);
    ResponseCode r = run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Change, [&](UpdateGRLA &form) {
        ui::FormField *serial = form.field(F::MATBR);
        EXPECT_FALSE(serial->isReadOnly());
        type(serial, u"777"_s);
        EXPECT_TRUE(form.pressOk()) << messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(r, ResponseCode::Completed) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(value(u"A1"_s, u"MATBR"_s), u"777"_s);

    position(u"A2"_s);
    run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Change, [&](UpdateGRLA &form) {
        // This works only because the run above saved 777 through the same form; a cancelled run
        // would leave no value to bring back. A2 itself has 11.
        form.restoreHistory(form.field(F::MATBR));
        EXPECT_EQ(form.record<GRLA>().MATBR, 777);
        form.pressCancel();
    });

    // Asks for the highest number in range at this moment, which is the 777 just stored on A1; the
    // other animals have 11 to 14.
    const QString highest = rows(u"SELECT MAX(MATBR) FROM {GRLA} WHERE MATBR <= 999999"_s).value(0);
    r = run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Insert, [&](UpdateGRLA &form) {
        type(form.field(F::IDG), u"NEWSERIAL"_s);
        type(form.field(F::MATBR), u"5"_s);
        EXPECT_TRUE(form.pressOk()) << messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(r, ResponseCode::Completed);
    // The 5 typed on the form is ignored and the animal gets 777 + 1 = 778.
    EXPECT_EQ(value(u"NEWSERIAL"_s, u"MATBR"_s), QString::number(highest.toInt() + 1));
}

TEST_P(GovedaRegistryTest, AChangedAnimalIsStoredAndOneWithCalvingsIsNotDeleted)
{
    position(u"A1"_s);
    ResponseCode r = run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Change, [&](UpdateGRLA &form) {
        type(form.field(F::IME_GRLA), u"Milka"_s);
        EXPECT_TRUE(form.pressOk()) << messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(r, ResponseCode::Completed) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(value(u"A1"_s, u"IME_GRLA"_s), u"Milka"_s);

    // A dam whose calving is on record stays, and so does the calving; the
    // user is told why.
    calving("CALF1", "A1", "M", 0, 0);
    position(u"A1"_s);
    r = run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Delete, [&](UpdateGRLA &form) { form.pressOk(); });
    // It only matters that the delete did not go through; which of the other answers comes back is
    // left open.
    EXPECT_NE(r, ResponseCode::Completed);
    EXPECT_EQ(value(u"A1"_s, u"IME_GRLA"_s), u"Milka"_s);
    EXPECT_EQ(rows(u"SELECT ID_TELETA FROM {Promene} WHERE IDG = 'A1'"_s), QStringList{u"CALF1"_s});
    EXPECT_TRUE(messageTexts().contains(u"This record is referenced from the file Promene. This record cannot be "
                                        u"deleted while these references exist."_s))
        << messageTexts().join(u'|').toStdString();

    // One that nothing names goes.
    position(u"A2"_s);
    // A2 has no calving and is named by no other animal, so nothing holds it back.
    r = run<UpdateGRLA>(u"UpdateGRLA"_s, RequestCode::Delete, [&](UpdateGRLA &form) {
        // A delete keeps the form's own title.
        EXPECT_EQ(form.window()->windowTitle(), u"Form GRLA"_s);
        form.pressOk();
    });
    EXPECT_EQ(r, ResponseCode::Completed) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(value(u"A2"_s, u"IDG"_s), u"<none>"_s);
}
