// An owner's animals in Goveda on each engine: the register's counts, colours,
// icons, buttons, locator and its refresh of the last calving; the view of
// them; their print in six orders; the animal's note; the selection report's
// text sets; Table 1 in its three forms; the origin list.

#include "windowdriver.h"

#include "goveda/frame/tests/govedawindowtest.h"
#include "goveda/registry/holdingtable1.h"
#include "goveda/registry/owneranimalprocedures.h"
#include "goveda/registry/owneranimals.h"
#include "goveda/registry/ownerorigins.h"
#include "goveda/registry/registryprocedures.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/PIZVEST.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/RNAP.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/owners/ownerfills.h"
#include "families/cattle/tests/registry/renderingorder.h"
#include "families/cattle/owners/originlist.h"
#include "common/shows/table1report.h"

#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "reportgolden.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include <QtCore/QAbstractItemModel>
#include <QtCore/QThread>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
using ui::RequestCode;
using ui::ResponseCode;
using common::shows::Table1;

// Every age in the Table 1 tests is written as this day less a number of days and passed on as the
// option `today`, so the limits of 182/183 and 366/367 days hold whatever the real date is.
const qint32 kToday = core::dayNumber(2025, 6, 30);

// The names of the test tables, for a session made on another thread.
struct OwnerTableNames : govedatest::EngineTest
{
    using EngineTest::nameTable;
};

// Runs each test against stored rows plus a current owner held in memory. The helpers insert rows
// through `session`; the windows and the Table 1 readers work on `windows`, whose VLASNICI and
// GRLA buffers say which owner or animal is current. Changing a stored row therefore does not
// change the current record, and the reverse.
class GovedaOwnerAnimalsTest : public govedatest::WindowTest
{
protected:
    void prepare() override
    {
        // The change of owner's form of Table 1 is expected to print this name, so changing it
        // here also breaks that check and its golden file.
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Morava"_s);
        own([](ui::ProcedureRegistry &r) {
            registerRegistryProcedures(r);
            registerOwnerAnimalProcedures(r);
        });
        fill();
    }

    // The defaults describe a live cow of owner 0001, so a test names only what differs: {.id =
    // "H2", .status = "I", .heifer = 1} is a culled heifer. Designated initialisers must follow
    // the order of the fields, so a field moved here stops callers from compiling.
    struct Animal
    {
        const char *id;
        const char *sex = "Ž";
        // The letter "Ž" has two meanings: as sex it is a female, as status a live animal. "I" is
        // culled, and the view's test uses "X" for an animal that is neither.
        const char *status = "Ž";
        int heifer = 0;
        int breeding = 0;
        const char *cs4 = "";
        qint32 born = 0;
        const char *owner = "0001";
        const char *name = "";
    };
    // `more` runs last, after the defaults are written, so it can replace any of them: the animal
    // RS123456789012 gets the tattoo TRS1 instead of the derived one. A failed insert ends only
    // this helper, not the test that called it, because a fatal assertion just returns from the
    // current function.
    void animal(const Animal &a, const std::function<void(GRLA &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = QString::fromLatin1(a.id);
            // The tattoo is derived from the identifier, C1 giving TC1. The print's tests look for
            // tattoos, so they do not depend on how the identifier itself is laid out.
            g.TETOVIR_GR = u"T"_s + g.IDG;
            g.SH_VLASNIKA = QString::fromLatin1(a.owner);
            // Sex and status are read as UTF-8 because "Ž" takes two bytes there; read as Latin-1
            // it would become two wrong characters, and no animal would match as female or alive.
            g.POL = QString::fromUtf8(a.sex);
            g.STATUS = QString::fromUtf8(a.status);
            g.JUNICA = quint8(a.heifer);
            g.FLAG_OSEMEN = quint8(a.breeding);
            g.CS4 = QString::fromLatin1(a.cs4);
            g.DATUM = a.born;
            g.IME_GRLA = QString::fromLatin1(a.name);
            g.RASA = u"ANGUS"_s;
            g.VRSTA = u"Tovne"_s;
            if (more)
                more(g);
        }));
    }
    // The dam is not looked up, so a calving may name one that is no stored animal, which the
    // ORPHAN case needs. An empty `calf` records a calving without a calf's identifier. As in
    // animal(), `more` runs after the defaults and may override them.
    void calving(const char *dam, qint32 day, const char *calf = "", const char *sex = "Ž",
                 const std::function<void(Promene &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<Promene>(*session, [&](Promene &p) {
            // A number of its own for each calving keeps two calvings of one dam apart: C1's
            // calvings on 1000 and 1200 become records 1 and 2.
            p.RECID = QString::number(++m_recid);
            p.IDG = QString::fromLatin1(dam);
            p.ID_TELETA = QString::fromLatin1(calf);
            p.POL = QString::fromUtf8(sex);
            p.DATUM_T = day;
            p.SH_VLASNIKA = u"0001"_s;
            p.KNJIGA = u"K1"_s;
            p.GODREG = 2025;
            p.REGBR = 7;
            p.TBRT = u"TT"_s;
            if (more)
                more(p);
        }));
    }
    // `checked` is the day of the pregnancy check, 0 meaning that none was entered. The
    // insemination itself is fixed at 100 days before kToday, so the finding and the check date
    // alone make the cases differ.
    void insemination(const char *id, const char *finding, qint32 checked)
    {
        ASSERT_TRUE(datatest::insertRow<Osemen>(*session, [&](Osemen &o) {
            o.IDG = QString::fromLatin1(id);
            o.NALAZ = QString::fromLatin1(finding);
            o.DATUM_K = checked;
            o.DATUM_O = kToday - 100;
        }));
    }
    // The places, owners and bulls come first because the prints look up names through them. B7 is
    // the only bull stored here; a test that needs another adds its own.
    void fill()
    {
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) { m.SH_MESTA = u"00001"_s; m.NAZIV = u"Čačak"_s; }));
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"0001"_s; v.IME = u"Ana"_s; v.SH_MESTA = u"00001"_s; v.ADRESA = u"Put 1"_s; v.HID = u"RS123"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) { v.SH_VLASNIKA = u"0002"_s; v.IME = u"Bora"_s; }));
        ASSERT_TRUE(datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) { b.HB = u"B7"_s; b.IME_BIKA = u"Orao"_s; }));
        for (const QString &place : {u"00001"_s})
            windows->record<MESTA>().NAZIV = place == u"00001"_s ? u"Čačak"_s : QString();
        // The current owner is set in the buffer by hand, as if chosen in a list of owners. The
        // values repeat the stored row of 0001, and the prints are expected to take the owner's
        // name, address and holding number from here.
        windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
        windows->record<VLASNICI>().IME = u"Ana"_s;
        windows->record<VLASNICI>().ADRESA = u"Put 1"_s;
        windows->record<VLASNICI>().HID = u"RS123"_s;
    }
    // The owner's herd of the register: a cow, a culled heifer, a heifer, a breeding bull, a male.
    void herd()
    {
        // Owner 0001 gets five animals, four of them not culled, and X9 of owner 0002 must stay
        // out of his lists. The four-digit numbers are chosen for the locator: "02" occurs in 0102
        // and 0203 but not in 0101, 0304 or 0405.
        animal({.id = "C1", .cs4 = "0101"});
        animal({.id = "H2", .status = "I", .heifer = 1, .cs4 = "0102"});
        animal({.id = "H3", .heifer = 1, .cs4 = "0203"});
        animal({.id = "M4", .sex = "M", .breeding = 1, .cs4 = "0304"});
        animal({.id = "M5", .sex = "M", .cs4 = "0405"}, [](GRLA &g) {
            g.TELE = 1;
            g.FLAG2 = 1;
            g.IDM = u"C1"_s;
        });
        animal({.id = "X9", .owner = "0002"});
    }

    // Identifiers are taken from the first column in the order of the rows, so comparing with a
    // list checks the sorting as well as the contents. Trimming removes the padding of the
    // column's text.
    static QStringList ids(const ui::RecordListView &list)
    {
        QStringList out;
        for (int i = 0; i < list.rowCount(); ++i)
            out << list.row(i)->texts.value(0).trimmed();
        return out;
    }
    // Gives null when no row has the identifier, and the callers dereference the result at once,
    // so ask only for an animal the list must hold. The row belongs to the list and is not the
    // caller's to delete.
    static const ui::ListRow *rowOf(const ui::RecordListView &list, const QString &id)
    {
        for (int i = 0; i < list.rowCount(); ++i)
            if (list.row(i)->texts.value(0).trimmed() == id)
                return list.row(i);
        return nullptr;
    }
    // An identifier not in the list leaves the current row as it was, so the checks that follow
    // would then speak of the animal selected before.
    static void select(ui::RecordListView &list, const QString &id)
    {
        for (int i = 0; i < list.rowCount(); ++i)
            if (list.row(i)->texts.value(0).trimmed() == id)
                list.setCurrentIndex(i);
    }
    static QPushButton *buttonTexted(QWidget &w, const QString &text)
    {
        for (QPushButton *b : w.findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }

    // Counts from 0 again in each test, since the framework builds a new fixture object for every
    // one; the first calving is stored as record 1.
    int m_recid = 0;
};

TEST_P(GovedaOwnerAnimalsTest, RegisterCountsColoursIconsButtonsAndLocator)
{
    herd();
    // Two calvings on different days show that the refresh takes the latest: C1 must end with
    // 1200, not 1000. The refresh runs as the window opens, so these rows have to be in place
    // before run().
    calving("C1", 1000);
    calving("C1", 1200);
    exec(u"UPDATE {GRLA} SET DATUM_T = 555 WHERE IDG = 'H3'"_s);   // no calving: 0 after the refresh
    exec(u"UPDATE {GRLA} SET RBR = 3 WHERE IDG = 'M4'"_s);
    // The checks live in a function that runs only when the window opens. Without this flag a
    // window that never opened would leave them all unrun and the test would still pass.
    bool opened = false;
    run<OwnerAnimals>(u"BrowseGRLAByGRL:Po_Vlasniku"_s, RequestCode::None, [&](OwnerAnimals &w) {
        opened = true;
        ui::RecordListView &list = *w.list();
        EXPECT_EQ(ids(list), (QStringList{u"C1"_s, u"H3"_s, u"M4"_s, u"M5"_s}));
        // Active only: all, active, culled, cows (heifer flag 0), heifers.
        EXPECT_EQ(w.counters(), (QList<qint64>{4, 4, 0, 3, 1}));
        // The counts stand with the list: no box turns them off.
        for (QCheckBox *box : w.window()->findChildren<QCheckBox *>())
            EXPECT_FALSE(box->text() == u"TOTAL"_s && box->isVisibleTo(w.window()));
        // Unticking the box takes the culled animals in at once: H2 joins the list with no other
        // step between. The box stays off for the rest of this test, which the locator's check
        // needs to find H2.
        w.activeBox()->setChecked(false);
        EXPECT_EQ(ids(list), (QStringList{u"C1"_s, u"H2"_s, u"H3"_s, u"M4"_s, u"M5"_s}));
        // H2 raises the total from 4 to 5 and the culled from 0 to 1. The cows stay 3, namely C1,
        // M4 and M5, because the heifer flag alone decides and not the sex; the one heifer is H3.
        // Cows and heifers together make the 4 active animals.
        EXPECT_EQ(w.counters(), (QList<qint64>{5, 4, 1, 3, 1}));   // the culled heifer is neither
        // An invalid QColor() means the row has no colour of its own. H2 is both culled and a
        // heifer and must be grey, so the status goes before the heifer's blue. M4 and M5 are both
        // males; the breeding flag makes M4 green where M5 is red.
        const QHash<QString, QColor> colours = {{u"C1"_s, QColor()}, {u"H2"_s, QColor(0xC0, 0xC0, 0xC0)},
                                                {u"H3"_s, QColor(0, 0, 255)}, {u"M4"_s, QColor(0, 128, 0)},
                                                {u"M5"_s, QColor(255, 0, 0)}};
        for (const auto &[id, colour] : colours.asKeyValueRange())
            EXPECT_EQ(rowOf(list, id)->colours.text, colour) << id.toStdString();
        // The icons of the inbreeding mark and of "left off the extracts"; the dam's number.
        const int in = 18, hb = 19, dam = 21;
        EXPECT_EQ(rowOf(list, u"M5"_s)->shown.value(in).toInt(), 1);
        EXPECT_EQ(rowOf(list, u"M5"_s)->shown.value(hb).toInt(), 1);
        EXPECT_EQ(rowOf(list, u"C1"_s)->shown.value(in).toInt(), 0);
        EXPECT_EQ(rowOf(list, u"M5"_s)->texts.value(dam).trimmed(), u"RB:"_s);
        // The date of the last calving stands one column to the left of the first icon, hence `in
        // - 1`, column 17. The heading is shortened and the tooltip carries the full wording, so
        // both are checked.
        EXPECT_EQ(list.model()->headerData(in - 1, Qt::Horizontal).toString(), u"DATUM T"_s);
        EXPECT_EQ(list.model()->headerData(in - 1, Qt::Horizontal, Qt::ToolTipRole).toString(),
                  u"DATUM POSLEDNJEG TELENJA"_s);
        // The last calving refreshed from the calvings; none gives no date.
        EXPECT_EQ(rows(u"SELECT IDG, DATUM_T FROM {GRLA} WHERE SH_VLASNIKA = '0001' ORDER BY IDG"_s),
                  (QStringList{u"C1|1200"_s, u"H2|0"_s, u"H3|0"_s, u"M4|0"_s, u"M5|0"_s}));

        // "ODABIR" and its text set show for a male only.
        QPushButton *selection = w.button(u"selection"_s);
        ASSERT_TRUE(selection);
        // The button and the number box must follow the current row: hidden on the cow C1, shown
        // again on the male M4, with the list itself unchanged. isHidden() asks about the widget's
        // own state, not whether its window is on the screen.
        select(list, u"C1"_s);
        EXPECT_TRUE(selection->isHidden());
        EXPECT_TRUE(w.textSetBox()->isHidden());
        select(list, u"M4"_s);
        EXPECT_FALSE(selection->isHidden());
        EXPECT_FALSE(w.textSetBox()->isHidden());
        // The current animal's parity beside the list.
        QLabel *parity = w.window()->findChild<QLabel *>(u"parity"_s);
        ASSERT_TRUE(parity);
        // M4 is still the current row from the selection above, and its RBR was set to 3 before
        // the window opened.
        EXPECT_EQ(parity->text().trimmed(), u"3"_s);

        // The locator narrows to the four-digit identifiers holding the text.
        list.setOrder(0);
        // The match is against the four-digit number, not the identifier in the first column: 0102
        // is H2 and 0203 is H3. H2 is found only because the box for active animals was unticked
        // earlier.
        ASSERT_TRUE(list.locate(u"02"_s));
        EXPECT_EQ(ids(list), (QStringList{u"H2"_s, u"H3"_s}));
        // Emptying the locator leaves the query below as the only thing that limits the next list.
        ASSERT_TRUE(list.locate(QString()));

        // An empty list: only the insemination cards and the print stay on.
        ASSERT_TRUE(w.setQuery(u"GRL:IDG = 'NONE'"_s));
        EXPECT_TRUE(list.isEmpty());
        for (const char *on : {"cards", "print"})
            EXPECT_TRUE(w.button(QString::fromLatin1(on))->isEnabled()) << on;
        for (const char *off : {"calvings", "inseminations", "treatments", "certificate", "blankCard", "pedigree", "table1",
                                "youngStock", "note", "matings", "certificates"})
            EXPECT_FALSE(w.button(QString::fromLatin1(off))->isEnabled()) << off;
    });
    EXPECT_TRUE(opened) << messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join(u'|').toStdString();
}

TEST_P(GovedaOwnerAnimalsTest, TheSelectionReportGetsTheTextSetOfItsNumber)
{
    herd();
    ASSERT_TRUE(datatest::insertRow<PIZVEST>(*session, [](PIZVEST &p) {
        p.RBI = 7;
        p.TEKSTOCENA = u"Odlična grla"_s;
        p.TEKSTPREPORUKA = QString(2047, u'p');
    }));
    QStringList reported;
    // The report has to run on the caller's session, otherwise it would not see the buffers the
    // window has just filled. The function holds a reference to the local `reported`, so it must
    // be taken out of the program's registry before the test ends.
    ui::ProcedureRegistry::program().add(u"IzvestajOdabir"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                                         [&](const ui::ProcedureCall &call) {
                                             const PIZVEST &p = call.session->record<PIZVEST>();
                                             reported << call.session->record<GRLA>().IDG.trimmed() + u':'
                                                             + QString::number(p.RBI) + u':' + p.TEKSTOCENA
                                                             + u':' + QString::number(p.TEKSTPREPORUKA.size());
                                             return ResponseCode::Completed;
                                         });
    run<OwnerAnimals>(u"BrowseGRLAByGRL:Po_Vlasniku"_s, RequestCode::None, [&](OwnerAnimals &w) {
        select(*w.list(), u"M4"_s);
        w.textSetBox()->setValue(7);
        w.runAction(u"selection"_s);
        // Set 7 was loaded just before, so its texts must not linger: the expected line is
        // "M4:8::0", the new number with an empty mark and a recommendation of length 0.
        w.textSetBox()->setValue(8);   // no such set: the number alone
        w.runAction(u"selection"_s);
    });
    ui::ProcedureRegistry::program().remove(u"IzvestajOdabir"_s);
    EXPECT_EQ(reported, (QStringList{u"M4:7:Odlična grla:2047"_s, u"M4:8::0"_s}));
    // The result tells whether a set with that number exists: 7 was stored above, 99 never was.
    EXPECT_TRUE(loadTextSet(*session, 7));
    EXPECT_FALSE(loadTextSet(*session, 99));
}

// Only changes to the animals' table are refused, so reading still works. The failed refresh must
// cost no more than one message: the list opens with its four active animals and the dates as they
// were stored.
TEST_P(GovedaOwnerAnimalsTest, TheRefreshFailureIsToldAndTheListOpens)
{
    herd();
    // The animals' table refuses every change: the statement cannot run.
    refuseStatements(u"GRLA"_s, u"UPDATE"_s);
    bool opened = false;
    run<OwnerAnimals>(u"BrowseGRLAByGRL:Po_Vlasniku"_s, RequestCode::None, [&](OwnerAnimals &w) {
        opened = true;
        EXPECT_EQ(w.list()->rowCount(), 4);
    });
    EXPECT_TRUE(opened);
    // Stops the test here when there is no message, since first() may not be called on an empty
    // list.
    ASSERT_EQ(messageTexts().size(), 1) << messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(messageTexts().first().startsWith(u"Podaci o datumu poslednjeg telenja nisu azurirani! #"_s));
}

// The view differs from the register in three ways checked here: culled animals are listed from
// the start, there is no box to filter them, and a culled one is dark red instead of grey. The
// buttons for calvings and print exist in both.
TEST_P(GovedaOwnerAnimalsTest, TheViewListsEveryAnimalOfTheOwnerInItsColours)
{
    herd();
    exec(u"UPDATE {GRLA} SET STATUS = 'X' WHERE IDG = 'H3'"_s);   // a heifer neither culled nor alive
    // H3 no longer counts as alive and loses its colour, so H6 takes its place as the plain live
    // heifer that must be blue.
    animal({.id = "H6", .heifer = 1});
    // Both identifiers are exactly fourteen characters long, so a column that cut even one would
    // fail, the animal's in the first column and the dam's in column 10.
    animal({.id = "RS123456789012"}, [](GRLA &g) {
        g.TETOVIR_GR = u"TRS1"_s;
        g.IDM = u"RS000000000014"_s;
    });
    run<OwnerAnimals>(u"VidiGrlaVlasnika"_s, RequestCode::None, [&](OwnerAnimals &w) {
        ui::RecordListView &list = *w.list();
        EXPECT_EQ(ids(list), (QStringList{u"C1"_s, u"H2"_s, u"H3"_s, u"H6"_s, u"M4"_s, u"M5"_s, u"RS123456789012"_s}));
        // The animal's and its dam's identifiers whole, fourteen characters each.
        EXPECT_EQ(rowOf(list, u"RS123456789012"_s)->texts.value(10).trimmed(), u"RS000000000014"_s);
        EXPECT_EQ(w.activeBox(), nullptr);
        EXPECT_EQ(rowOf(list, u"H2"_s)->colours.text, QColor(0x80, 0, 0));
        EXPECT_EQ(rowOf(list, u"H3"_s)->colours.text, QColor());
        EXPECT_EQ(rowOf(list, u"H6"_s)->colours.text, QColor(0, 0, 255));
        ASSERT_TRUE(w.button(u"calvings"_s));
        ASSERT_TRUE(w.button(u"print"_s));
    });
}

using cattletest::orderIn;

// Prints the same herd once in each order and compares where the tattoos fall in the text. The
// values set below rank the four animals differently by birth, by HB and by last calving, so an
// order that sorted by the wrong column could not pass by chance.
TEST_P(GovedaOwnerAnimalsTest, ThePrintOfTheOwnersAnimalsInItsSixOrders)
{
    herd();
    // Owner 999 is a case of its own: its animals must stay out of the print, as X9 of owner 0002
    // does.
    animal({.id = "Z9", .owner = "999"});
    // C1 calved on 1000 and was inseminated on 1050; M4 calved on 2000, its insemination before; H3 never calved.
    exec(u"UPDATE {GRLA} SET DATUM_T = 1000, DATUM_O = 1050, DATUM = 30, HB = 'Z' WHERE IDG = 'C1'"_s);
    // With the other updates, birth runs H3 10, M4 20, C1 30, M5 40; HB runs A for M4, B for M5, M
    // for H3, Z for C1; the last calving runs H3 0, C1 1000, M5 1500, M4 2000. H3, which never
    // calved, therefore comes first in the last of these.
    exec(u"UPDATE {GRLA} SET DATUM_T = 2000, DATUM_O = 1500, DATUM = 20, HB = 'A' WHERE IDG = 'M4'"_s);
    exec(u"UPDATE {GRLA} SET DATUM = 10, HB = 'M', DATUM_O = 900 WHERE IDG = 'H3'"_s);
    // M5 had the dam C1 from herd(). Emptying IDM leaves only the second identifier, so the print
    // must fall back to D2.
    exec(u"UPDATE {GRLA} SET DATUM_T = 1500, DATUM = 40, HB = 'B', IDM = '', IDM2 = 'D2' WHERE IDG = 'M5'"_s);
    auto print = [&](const QString &order, const QString &query = QString()) {
        // 2100 stands for today in this print, and the service periods below are counted to it
        // where no later insemination ends them. A new print is built for each call, so nothing
        // carries over from one order to the next.
        OwnerAnimalsPrint p(*session, order, query, 2100);
        // The print works on `session`, while the current owner was set in `windows`, so the
        // owner's record is copied across before each run.
        session->record<VLASNICI>() = windows->record<VLASNICI>();
        report::TextRenderer text;
        p.controller().setFixedOutput(&text);
        EXPECT_EQ(p.controller().run(p.request()), report::ReportOutcome::Completed);
        return text.text();
    };
    session->record<VLASNICI>() = windows->record<VLASNICI>();
    ASSERT_EQ(OwnerAnimalsPrint::orders().size(), 6);
    // The space after each tattoo is part of the search text, so TC1 cannot be found inside a
    // longer tattoo that begins with the same characters.
    const QStringList tattoos{u"TC1 "_s, u"TH3 "_s, u"TM4 "_s, u"TM5 "_s};
    // The first three orders expect one sequence because herd() gives identifiers, four-digit
    // numbers and tattoos that all rise together.
    const QHash<QString, QStringList> expected{
        {u"PO ID"_s, tattoos},
        {u"PO ID4"_s, tattoos},
        {u"PO TETOVIRU"_s, tattoos},
        {u"PO DATUMU RODJENJA"_s, {u"TH3 "_s, u"TM4 "_s, u"TC1 "_s, u"TM5 "_s}},
        {u"HB BROJU"_s, {u"TM4 "_s, u"TM5 "_s, u"TH3 "_s, u"TC1 "_s}},
        {u"PO DATUMU POSLEDNJEG TELENJA"_s, {u"TH3 "_s, u"TC1 "_s, u"TM5 "_s, u"TM4 "_s}}};
    for (const QString &order : OwnerAnimalsPrint::orders()) {
        const QString text = print(order);
        EXPECT_EQ(orderIn(text, tattoos), expected.value(order)) << order.toStdString();
        EXPECT_FALSE(text.contains(u"TH2 "_s)) << order.toStdString();   // culled
        EXPECT_FALSE(text.contains(u"TZ9 "_s));                         // owner 999
        EXPECT_FALSE(text.contains(u"TX9 "_s));                         // another owner
    }
    const QString text = print(u"PO ID"_s);
    EXPECT_TRUE(text.contains(u"Ukupno grla:"_s)) << text.toStdString();
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/owners_animals.txt"));
    // Service-period days: to the insemination, to today when it came before the calving; none without a calving.
    auto line = [&](const QString &tattoo) {
        for (const QString &l : text.split(u'\n'))
            if (l.contains(tattoo))
                return l;
        return QString();
    };
    // C1 was inseminated on 1050 after calving on 1000, so its period ends there: 1050 - 1000 = 50
    // days.
    EXPECT_TRUE(line(u"TC1 "_s).contains(u"| 50"_s)) << line(u"TC1 "_s).toStdString();
    // M4's insemination on 1500 came before its calving on 2000 and does not end the period, which
    // runs to today: 2100 - 2000 = 100. The next check sees that the outdated insemination's date
    // is not printed either.
    EXPECT_TRUE(line(u"TM4 "_s).contains(u"| 100"_s)) << line(u"TM4 "_s).toStdString();
    EXPECT_FALSE(line(u"TM4 "_s).contains(core::Picture::cached(u"@D5"_s).format(1500).trimmed()));
    EXPECT_TRUE(line(u"TM5 "_s).contains(u"D2"_s));   // the dam's second identifier
    // M5 has no insemination at all, so its days also run to today: 2100 - 1500 = 600.
    EXPECT_TRUE(line(u"TM5 "_s).contains(u"| 600"_s));
    // A query of the register narrows to its animals of that owner only.
    const QString queried = print(u"PO ID"_s, u"GRL:POL = 'M'"_s);
    // orderIn() marks each tattoo it does not find as missing. The query keeps the males M4 and
    // M5, so TC1 and TH3 are the two missing ones.
    EXPECT_EQ(orderIn(queried, tattoos).filter(u"missing"_s).size(), 2) << queried.toStdString();
}

TEST_P(GovedaOwnerAnimalsTest, NotesOfAnAnimalAreAddedChangedAndDeleted)
{
    herd();
    // The form has no box for the animal: the note is stored under the identifier in the current
    // GRLA record, so it must be set before the form opens.
    windows->record<GRLA>().IDG = u"M4"_s;
    auto note = [&] { return rows(u"SELECT IDG, NAPOMENA FROM {RNAP}"_s); };
    // A note longer than its column is refused whole, never stored cut: it
    // stays in the form to be shortened.
    ResponseCode r = run<UpdateRNAP>(u"UpdateRNAP"_s, RequestCode::Insert, [&](UpdateRNAP &form) {
        ui::FormField *text = form.field(RNAP::Field::NAPOMENA);
        ASSERT_TRUE(text);
        text->typeText(QString(300, u'n'));
        // The refusal is checked at both steps: the field does not accept the text, and OK does
        // not close the form when pressed regardless. The 300 characters must still be on show and
        // the table still empty.
        EXPECT_FALSE(text->accept());
        EXPECT_FALSE(form.pressOk());
        EXPECT_EQ(text->displayText(), QString(300, u'n'));
        EXPECT_EQ(note(), QStringList{});
        // 254 is the longest text the column takes, so this checks that the limit itself is
        // allowed as well as that 300 is not.
        text->typeText(QString(254, u'n'));
        EXPECT_TRUE(form.pressOk()) << messageTexts().join(u'|').toStdString();
    });
    EXPECT_EQ(r, ResponseCode::Completed);
    EXPECT_TRUE(messageTexts().join(u'|').contains(u"tekst ima 300 znakova, a polje prima najviše 254. Skratite tekst, pa ga sačuvajte."_s))
        << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(note(), QStringList{u"M4|"_s + QString(254, u'n')});
    // Change works on the record already in the buffer, so the stored note is read first: clear
    // what the insert left behind, set the key, open the table, then fetch by the animal's
    // identifier.
    windows->access<RNAP>().clearBuffer();
    windows->record<RNAP>().IDG = u"M4"_s;
    ASSERT_TRUE(windows->access<RNAP>().open());
    ASSERT_TRUE(windows->access<RNAP>().fetch(RNAP::Key::PO_IDG));
    r = run<UpdateRNAP>(u"UpdateRNAP"_s, RequestCode::Change, [&](UpdateRNAP &form) {
        ui::FormField *text = form.field(RNAP::Field::NAPOMENA);
        text->typeText(u"Mirno"_s);
        text->accept();
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(note(), QStringList{u"M4|Mirno"_s});
    // The list shows the current animal's note only.
    run<ui::ListWindow>(u"NapomenaZaGrlo"_s, RequestCode::None, [&](ui::ListWindow &w) { EXPECT_EQ(w.list()->rowCount(), 1); });
    // C1 has no note, so an empty list proves that the window filters by the current animal; the
    // one row seen for M4 alone would not.
    windows->record<GRLA>().IDG = u"C1"_s;
    run<ui::ListWindow>(u"NapomenaZaGrlo"_s, RequestCode::None, [&](ui::ListWindow &w) { EXPECT_TRUE(w.list()->isEmpty()); });
    windows->record<GRLA>().IDG = u"M4"_s;
    run<ui::ListWindow>(u"NapomenaZaGrlo"_s, RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_EQ(w.list()->rowCount(), 1);
        // The deletion acts on the current row, so one has to be made current first. The assertion
        // above guarantees that the row exists.
        w.list()->setCurrentIndex(0);
        w.deleteCurrent();
    });
    EXPECT_TRUE(note().isEmpty()) << messageTexts().join(u'|').toStdString();
}

// A note the database refuses is told in Serbian with the engine's words
// after; the typed note stays in the form to be saved again, nothing stored.
TEST_P(GovedaOwnerAnimalsTest, RefusedNoteIsToldAndStaysTyped)
{
    herd();
    windows->record<GRLA>().IDG = u"M4"_s;
    ASSERT_TRUE(session->access<RNAP>().open());
    // Only inserts into the notes are refused, and only from here on, so the herd is stored
    // normally and the final SELECT can still read the table.
    refuseStatements(u"RNAP"_s, u"INSERT"_s);
    run<UpdateRNAP>(u"UpdateRNAP"_s, RequestCode::Insert, [&](UpdateRNAP &form) {
        ui::FormField *text = form.field(RNAP::Field::NAPOMENA);
        ASSERT_TRUE(text);
        text->typeText(u"Mirno grlo"_s);
        text->accept();
        EXPECT_FALSE(form.pressOk());
        EXPECT_EQ(text->displayText(), u"Mirno grlo"_s);
    });
    // Filtering by the Serbian wording picks out the form's own message whatever else was shown.
    // It must open with that wording and contain the engine's "refused" as well.
    const QStringList told = messageTexts().filter(u"nisu upisani"_s);
    ASSERT_FALSE(told.isEmpty()) << messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(told.first().startsWith(u"Podaci nisu upisani"_s));
    EXPECT_TRUE(told.first().contains(u"refused"_s));
    EXPECT_TRUE(rows(u"SELECT IDG FROM {RNAP}"_s).isEmpty());
}

// ---- Table 1 ----

struct Table1Case
{
    const char *name;
    const char *category;
};

QString categoryOf(const Table1 &table, const QString &id)
{
    for (const common::shows::Table1Line &l : table.lines)
        if (l.id == id)
            return l.category;
    return u"<none>"_s;
}

// Keeps the order of the lines and any repeats, since tests use the result both to compare
// positions and to count how often one animal is listed.
QStringList idsOf(const Table1 &table)
{
    QStringList out;
    for (const common::shows::Table1Line &l : table.lines)
        out << l.id;
    return out;
}

// Each animal sits on one side of a rule. By age, 182 days is still a calf, 183 and 366 fall in
// the 6-12 months group, and 367 starts the 12-24 months group. The findings N and "?" then
// separate pregnant heifers from the rest.
TEST_P(GovedaOwnerAnimalsTest, TableOneClassifiesAnimalsByAgeFindingsAndSex)
{
    // The heifer flag is set for the males too. MALE100 and MALE200 therefore show that in the
    // land's form the sex outweighs the flag, and in the other forms that the sex is not looked
    // at.
    auto heifer = [&](const char *id, qint32 age, const char *sex = "Ž") {
        animal({.id = id, .sex = sex, .heifer = 1, .born = kToday - age});
    };
    heifer("D182", 182);
    heifer("D183", 183);
    heifer("D366", 366);
    heifer("D367", 367);
    heifer("MALE100", 100, "M");
    heifer("MALE200", 200, "M");
    animal({.id = "COW", .born = kToday - 2000});
    // The land's form knows this bull by its sex, the other two by the underscore at the start of
    // its name, so one animal serves all three.
    animal({.id = "BULL", .sex = "M", .born = kToday - 2000, .name = "_Bik"});
    heifer("PN", 500);
    insemination("PN", "N", 0);
    heifer("PQ", 500);
    // PQ, PU and PN are all 500 days old. A "?" with a check date makes PQ pregnant; PU has the
    // same finding without a date and stays an ordinary heifer while checks are entered; the
    // finding N keeps PN one too.
    insemination("PQ", "?", kToday - 10);
    heifer("PU", 500);
    insemination("PU", "?", 0);
    animal({.id = "GONE", .status = "I", .born = kToday - 2000});
    HoldingTable1Options o{.today = kToday};
    // `o` is taken by reference, so a later change to its order applies to the next read without a
    // new function. Each read has its own error text, which must stay empty.
    auto read = [&](HoldingTable1 kind, bool checks) {
        o.checksEntered = checks;
        QString error;
        const Table1 t = readHoldingTable1(*windows, kind, QString(), o, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return t;
    };
    const Table1 land = read(HoldingTable1::Land, true);
    // The space in front of " krava" is part of the category's text in the land's and the
    // organisation's forms, while the change of owner uses "krava" without it. The comparisons are
    // exact, so the space may not be tidied away.
    const QList<std::pair<const char *, const char *>> landCases{
        {"D182", "tele (žensko)"},        {"D183", "junica 6-12 meseci"}, {"D366", "junica 6-12 meseci"},
        {"D367", "junica 12-24 meseci"},  {"MALE100", "tele (muško)"},    {"MALE200", "priplodni bik"},
        {"COW", " krava"},                {"BULL", "priplodni bik"},      {"PN", "junica 12-24 meseci"},
        {"PQ", "steona junica"},          {"PU", "junica 12-24 meseci"},  {"GONE", "<none>"}};
    for (const auto &[id, category] : landCases)
        EXPECT_EQ(categoryOf(land, QString::fromLatin1(id)), QString::fromUtf8(category)) << id;
    EXPECT_EQ(land.lines.first().id, u"COW"_s);   // cows first
    EXPECT_EQ(land.counts.value(u"tele (muško)"_s), 1);
    // The two bulls are BULL and MALE200: at 200 days a male has left the calves and is counted as
    // a bull. MALE100 is the single male calf.
    EXPECT_EQ(land.counts.value(u"priplodni bik"_s), 2);
    // Without the checks entered, a "?" without a check date is pregnant.
    EXPECT_EQ(categoryOf(read(HoldingTable1::Land, false), u"PU"_s), u"steona junica"_s);

    // The organisation: no males apart, the name decides a bull; every owner.
    animal({.id = "OTHER", .born = kToday - 2000, .owner = "0002"});
    const Table1 all = read(HoldingTable1::Organisation, true);
    EXPECT_EQ(categoryOf(all, u"MALE100"_s), u"tele (žensko)"_s);
    EXPECT_EQ(categoryOf(all, u"MALE200"_s), u"junica 6-12 meseci"_s);
    EXPECT_EQ(categoryOf(all, u"BULL"_s), u"priplodni bik"_s);
    EXPECT_EQ(categoryOf(all, u"OTHER"_s), u" krava"_s);
    EXPECT_EQ(categoryOf(land, u"OTHER"_s), u"<none>"_s);

    // The change of owner: under 183 days a calf, whatever it is; "_" a bull; the marked animal left out.
    animal({.id = "YOUNGCOW", .cs4 = "0001", .born = kToday - 20});
    animal({.id = "STAYS", .born = kToday - 2000}, [](GRLA &g) { g.FLAG_PROMENA = 1; });
    // Only COW and PQ get a show number, 3 and 1, and the other animals keep 0. By show number PQ
    // comes before COW and COW is last of all. The CS4 values 0001, 0005 and 0009 set the other
    // order: YOUNGCOW, PQ, COW.
    exec(u"UPDATE {GRLA} SET RBNASMOTRI = 3, CS4 = '0009' WHERE IDG = 'COW'"_s);
    exec(u"UPDATE {GRLA} SET RBNASMOTRI = 1, CS4 = '0005' WHERE IDG = 'PQ'"_s);
    o.order = common::shows::ChangeOfOwnerOrder::ShowNumber;
    const Table1 change = read(HoldingTable1::ChangeOfOwner, true);
    // YOUNGCOW has no heifer flag and would be a cow by that alone; at 20 days the age decides
    // first and makes it a calf.
    EXPECT_EQ(categoryOf(change, u"YOUNGCOW"_s), u"tele (žensko)"_s);
    EXPECT_EQ(categoryOf(change, u"MALE100"_s), u"tele (žensko)"_s);
    EXPECT_EQ(categoryOf(change, u"COW"_s), u"krava"_s);
    EXPECT_EQ(categoryOf(change, u"BULL"_s), u"priplodni bik"_s);
    EXPECT_EQ(categoryOf(change, u"STAYS"_s), u"<none>"_s);
    const QStringList byShow = idsOf(change);
    EXPECT_LT(byShow.indexOf(u"PQ"_s), byShow.indexOf(u"COW"_s));
    EXPECT_EQ(byShow.indexOf(u"COW"_s), byShow.size() - 1);
    o.order = common::shows::ChangeOfOwnerOrder::Cs4;
    const QStringList byCs4 = idsOf(read(HoldingTable1::ChangeOfOwner, true));
    EXPECT_LT(byCs4.indexOf(u"YOUNGCOW"_s), byCs4.indexOf(u"PQ"_s));
    EXPECT_LT(byCs4.indexOf(u"PQ"_s), byCs4.indexOf(u"COW"_s));
}

// Calves that exist only in the calvings are added to the owner's animals when young stock is
// asked for. Each calving below meets or breaks one condition: not yet listed as an animal, alive,
// unmarked, not too old, and born to a dam that is in the register.
TEST_P(GovedaOwnerAnimalsTest, TableOneTakesTheCalvesOnceAndFollowsTheQuery)
{
    animal({.id = "DAM", .born = kToday - 2000});
    animal({.id = "KNOWN", .heifer = 1, .born = kToday - 50});
    calving("DAM", kToday - 50, "KNOWN");         // already an animal: listed once, as an animal
    calving("DAM", kToday - 100, "CALFF");         // a female calf
    calving("DAM", kToday - 100, "CALFM", "M");   // a male calf
    // At 250 days this male is past the calves' limit, so the table must list it as a bull, just
    // as it does a male of that age in the animals' table.
    calving("DAM", kToday - 250, "OLDM", "M");    // a male of 6-12 months
    calving("DAM", kToday - 200, "DEAD", "Ž", [](Promene &p) { p.STATUS_T = u"M"_s; });
    calving("DAM", kToday - 200, "MARKED", "Ž", [](Promene &p) { p.OZNAKA = u"u"_s; });
    calving("DAM", kToday - 400, "TOOOLD");
    calving("NOBODY", kToday - 10, "ORPHAN");
    HoldingTable1Options o{.today = kToday, .youngStock = true};
    QString error;
    const Table1 land = readHoldingTable1(*windows, HoldingTable1::Land, QString(), o, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(idsOf(land).count(u"KNOWN"_s), 1);
    EXPECT_EQ(categoryOf(land, u"CALFF"_s), u"tele (žensko)"_s);
    EXPECT_EQ(categoryOf(land, u"CALFM"_s), u"tele (muško)"_s);
    EXPECT_EQ(categoryOf(land, u"OLDM"_s), u"priplodni bik"_s);
    for (const char *out : {"DEAD", "MARKED", "TOOOLD", "ORPHAN"})
        EXPECT_EQ(categoryOf(land, QString::fromLatin1(out)), u"<none>"_s) << out;
    // The count takes calves from both sources: KNOWN is 50 days old and comes from the animals,
    // CALFF from the calvings.
    EXPECT_EQ(land.counts.value(u"tele (žensko)"_s), 2);   // KNOWN and CALFF
    const Table1 all = readHoldingTable1(*windows, HoldingTable1::Organisation, QString(), o, &error);
    EXPECT_EQ(categoryOf(all, u"CALFM"_s), u"<none>"_s);   // the organisation takes female calves only
    EXPECT_EQ(categoryOf(all, u"CALFF"_s), u"tele (žensko)"_s);

    // The caller's query limits the animals read.
    const Table1 queried = readHoldingTable1(*windows, HoldingTable1::Land, u"GRL:JUNICA = 1"_s, {.today = kToday}, &error);
    // The dam has no heifer flag and falls out. The options of this call do not ask for young
    // stock, so no calf is added from the calvings either.
    EXPECT_EQ(idsOf(queried), QStringList{u"KNOWN"_s});
    // A field that does not exist makes the whole query fail. The reader must report it and return
    // no lines, not fall back to the full herd.
    const Table1 refused = readHoldingTable1(*windows, HoldingTable1::Land, u"GRL:NOFIELD = 1"_s, {.today = kToday}, &error);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(refused.lines.isEmpty());

    // The printed land form: the block of the holding, the lines, the totals with the male calves.
    report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
    // The form prints the table already read above and does not read the animals again. The
    // owner's block comes from the current record in `windows`, which the print without an address
    // below relies on.
    ASSERT_EQ(printHoldingTable1(*windows, HoldingTable1::Land, land, nullptr, &text), ResponseCode::Completed);
    const QString printed = text.text();
    for (const QString &t : {u"Произвођач:"_s, u"Ana"_s, u"Čačak,Put 1"_s, u"RS123"_s, u"Телад (мушка)"_s,
                             u"Списак грла говеда у систему уматичења на газдинству"_s, u"CALFM"_s, u"Strana"_s})
        EXPECT_TRUE(printed.contains(t)) << t.toStdString() << printed.toStdString();
    report::testing::expectMatchesGolden(printed, QStringLiteral(HERDBOOK_TEST_DATA "/table1_land.txt"));
    // The change of owner's form over its own table: the owner's animals, a flag each, summed.
    error.clear();
    // The table is read again for this form because the categories belong to the form they were
    // read for; lines read for the land carry different texts, such as " krava".
    const Table1 owners = readHoldingTable1(*windows, HoldingTable1::ChangeOfOwner, QString(), {.today = kToday}, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    report::TextRenderer change(report::TextRenderer::Options{.graphics = false});
    ASSERT_EQ(printHoldingTable1(*windows, HoldingTable1::ChangeOfOwner, owners, nullptr, &change), ResponseCode::Completed);
    EXPECT_TRUE(change.text().contains(u"OOO Morava"_s));
    EXPECT_TRUE(change.text().contains(u"Списак грла говеда на газдинству"_s));
    report::testing::expectMatchesGolden(change.text(), QStringLiteral(HERDBOOK_TEST_DATA "/table1_change_of_owner.txt"));
    // An owner without an address: his place alone, no comma after it.
    windows->record<VLASNICI>().ADRESA.clear();
    // The same lines are printed a second time and only the address in the buffer has been
    // emptied, so any difference comes from the owner's block. The stored owner keeps his address.
    report::TextRenderer noAddress(report::TextRenderer::Options{.graphics = false});
    ASSERT_EQ(printHoldingTable1(*windows, HoldingTable1::Land, land, nullptr, &noAddress), ResponseCode::Completed);
    EXPECT_TRUE(noAddress.text().contains(u"| Čačak"_s)) << noAddress.text().toStdString();
    EXPECT_FALSE(noAddress.text().contains(u"Čačak,"_s)) << noAddress.text().toStdString();
}

// First a reading function written here checks the window and its bars, then the real reading is
// run both with and without the window and must give the same animals.
TEST_P(GovedaOwnerAnimalsTest, TableOneReadsUnderAWindowWithABarForTheAnimalsAndOneForTheCalvings)
{
    animal({.id = "DAM", .born = kToday - 2000});
    animal({.id = "COW2", .born = kToday - 1500});
    animal({.id = "COW3", .born = kToday - 1500});
    animal({.id = "COW4", .born = kToday - 1500});
    calving("DAM", kToday - 100, "CALFF");
    calving("DAM", kToday - 30, "CALFG");

    // The bars are sized by the registers' rows and follow what the reading tells.
    QList<std::pair<int, int>> seen;
    bool shown = false;
    // The reading is passed in as a function and receives `progress` to report through. While it
    // runs, the window must be open, so the checks on the window have to be made from inside it.
    const Table1 told = common::shows::readTable1InWindow(
        *windows, GRLA::def(), Promene::def(),
        [&](const common::shows::Table1Progress &progress) {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->windowTitle() == u"Obrada u toku..."_s) {
                    // `shown` stays false when no visible window has the title, so this one flag
                    // covers both that the window is there and that it is modal.
                    shown = w->isModal();
                    const QList<QProgressBar *> bars = w->findChildren<QProgressBar *>();
                    QThread::msleep(120);   // the bars are drawn a few times a second
                    // Tells of 2 animals and 1 calving read. Each bar has a scale of 1000, so 2 of
                    // 4 and 1 of 2 both come to 500.
                    progress(2, 1);
                    for (QProgressBar *bar : bars)
                        if (bar->isVisible())
                            seen.append({bar->value(), bar->maximum()});
                }
            return Table1{};
        },
        nullptr);
    EXPECT_TRUE(told.lines.isEmpty());
    EXPECT_TRUE(shown);
    EXPECT_EQ(seen, (QList<std::pair<int, int>>{{500, 1000}, {500, 1000}}));   // 2 of 4 animals, 1 of 2 calvings
    // The window has to be gone as soon as the reading returns, or it would keep blocking the
    // program.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->windowTitle() == u"Obrada u toku..."_s);

    // The table read under the window is the table read without it.
    const HoldingTable1Options o{.today = kToday, .youngStock = true};
    QString error;
    const Table1 plain = readHoldingTable1(*windows, HoldingTable1::Land, QString(), o, &error);
    const Table1 windowed = readHoldingTable1InWindow(*windows, HoldingTable1::Land, QString(), o, nullptr, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(idsOf(windowed), idsOf(plain));
    // The six are the four cows and the two calves CALFF and CALFG, so the equality above was not
    // between two empty tables.
    EXPECT_EQ(idsOf(windowed).size(), 6);
}

// One workstation printing the organisation's Table 1 on its own session and connection.
class Table1Workstation : public QThread
{
public:
    explicit Table1Workstation(const data::ConnectionSettings &settings) : m_settings(settings) {}
    // Both results are written by the running thread, so they may be read only after wait() has
    // returned.
    QStringList ids;
    QString error;

protected:
    // The session is built and connected here, not in the constructor, which runs on the thread
    // that creates the object. Each workstation thus has a session and connection that are made,
    // used and closed on its own thread.
    void run() override
    {
        data::Session s(goveda::dictionary(), m_settings);
        const data::Dictionary &d = goveda::dictionary();
        // A new session does not know the names of the test's tables, so every table of the
        // dictionary is given its name before connecting; otherwise the reading would not find the
        // rows the test stored.
        for (int i = 0; i < d.tableCount; ++i)
            OwnerTableNames::nameTable(s, *d.tables[i]);
        if (!s.connect()) {
            error = u"no connection"_s;
            return;
        }
        // Reading five times in a row makes it likely that the two threads overlap. The loop stops
        // at the first error, so that message is not overwritten by a later, successful reading.
        for (int i = 0; i < 5 && error.isEmpty(); ++i)
            ids = idsOf(readHoldingTable1(s, HoldingTable1::Organisation, QString(), {.today = kToday}, &error));
    }

private:
    data::ConnectionSettings m_settings;
};

TEST_P(GovedaOwnerAnimalsTest, TwoSessionsPrintTableOneAtOnce)
{
    for (int i = 0; i < 40; ++i) {
        // The text is kept in a variable because Animal stores only a pointer to it; a temporary
        // would be gone before animal() copied it into the record.
        const QByteArray id = "A" + QByteArray::number(100 + i);
        animal({.id = id.constData(), .born = kToday - 1000});
    }
    Table1Workstation one(settings), two(settings);
    one.start();
    // Both threads are started before either is waited for; waiting in between would make the
    // readings run one after the other.
    two.start();
    one.wait();
    two.wait();
    EXPECT_TRUE(one.error.isEmpty()) << one.error.toStdString();
    EXPECT_TRUE(two.error.isEmpty()) << two.error.toStdString();
    EXPECT_EQ(one.ids.size(), 40);
    // Comparing the lists in order shows that neither session lost, repeated or moved a line
    // because of the other.
    EXPECT_EQ(one.ids, two.ids);
}

// Follows one line of descent: KID has the sire B7 and the dam DAM, whose own sire is B8 and whose
// dam is GRANDDAM. The row of KID must bring all of them together, although they are stored in
// three separate records.
TEST_P(GovedaOwnerAnimalsTest, TheOriginListShowsSiresDamsAndTheDamsDam)
{
    ASSERT_TRUE(datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) { b.HB = u"B8"_s; b.IME_BIKA = u"Soko"_s; }));
    animal({.id = "DAM"}, [](GRLA &g) {
        g.OTAC = u"B8"_s;
        g.IDM2 = u"GRANDDAM"_s;
    });
    animal({.id = "KID", .heifer = 1}, [](GRLA &g) {
        g.OTAC = u"B7"_s;
        g.IDM2 = u"DAM"_s;
    });
    // Neither parent is in a register. The dam's identifier is still shown as it was entered,
    // while the sire's name and the dam's sire stay empty and no error is raised.
    animal({.id = "LOST"}, [](GRLA &g) {
        g.OTAC = u"NOBULL"_s;
        g.IDM = u"NOWHERE"_s;
    });
    animal({.id = "GONE", .status = "I"});
    animal({.id = "PSEUDO", .owner = "999"});
    QString error;
    const QList<report::Row> lines = ownerOriginRows(*windows, QString(), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QHash<QString, report::Row> by;
    for (const report::Row &r : lines)
        by.insert(r.value(u"GRL:IDG"_s).toString(), r);
    // DAM, KID and LOST remain: GONE is culled and PSEUDO belongs to owner 999.
    EXPECT_EQ(by.keys().size(), 3);
    EXPECT_FALSE(by.contains(u"GONE"_s));
    const report::Row kid = by.value(u"KID"_s);
    EXPECT_EQ(kid.value(u"IDM"_s).toString(), u"DAM"_s);
    EXPECT_EQ(kid.value(u"IMEBIKA"_s).toString(), u"Orao"_s);
    EXPECT_EQ(kid.value(u"MOTAC1"_s).toString(), u"B8"_s);
    EXPECT_EQ(kid.value(u"MOTAC2"_s).toString(), u"Soko"_s);
    EXPECT_EQ(kid.value(u"IDMM"_s).toString(), u"GRANDDAM"_s);
    // The asterisk marks a heifer, and the print explains it with the line "* - junica" checked
    // below.
    EXPECT_EQ(kid.value(u"NISTA"_s).toString(), u"*"_s);
    const report::Row lost = by.value(u"LOST"_s);
    EXPECT_EQ(lost.value(u"IDM"_s).toString(), u"NOWHERE"_s);
    EXPECT_EQ(lost.value(u"IMEBIKA"_s).toString(), QString());
    EXPECT_EQ(lost.value(u"MOTAC1"_s).toString(), QString());
    // A query keeps the owner's live animals only.
    const QList<report::Row> queried = ownerOriginRows(*windows, u"GRL:IDG <> 'KID'"_s, &error);
    // Of the three animals listed before, the query drops KID. The culled GONE also satisfies it
    // and must still be left out, so the result is 2.
    EXPECT_EQ(queried.size(), 2);

    cattle::OriginListPrint print(u"IspisGrlaRodoslov"_s, lines,
                                  {u"OOO Morava"_s, QString(), QString(), u"Ana"_s, u"Put 1"_s, u"Čačak"_s},
                                  {.cells = cattle::originCells()});
    report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
    // The print receives rows that are already read, so it is tested here apart from the reading:
    // the heading comes from the texts given above and the lines from the full list, not the
    // queried one.
    ASSERT_TRUE(print.render(text));
    const QString printed = text.text();
    for (const QString &t : {u"EVIDENCIJA GRLA"_s, u"(poreklo)"_s, u"OOO Morava"_s, u"Ana"_s, u"GRANDDAM"_s, u"Soko"_s,
                             u"Ukupno grla:"_s, u"* - junica"_s})
        EXPECT_TRUE(printed.contains(t)) << t.toStdString();
    EXPECT_FALSE(printed.contains(u" 0 "_s + u"|"_s)) << printed.toStdString();   // the milk cells stay empty
    report::testing::expectMatchesGolden(printed, QStringLiteral(HERDBOOK_TEST_DATA "/origin_list.txt"));
}

// A query the origin list cannot apply prints nothing: one message says what
// happened and what to do, the query's words on a line of their own.
TEST_P(GovedaOwnerAnimalsTest, AnOriginListWhoseQueryIsRefusedSaysWhatToDo)
{
    herd();
    // The call is made as the register would make it, with its name and session, and the query
    // passed along is what the user would have set in the list.
    ui::ProcedureCall caller;
    caller.name = u"BrowseGRLAByGRL:Po_Vlasniku"_s;
    caller.session = windows;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"IspisGrlaRodoslov"_s, RequestCode::None, caller, nullptr,
                                                     {.query = u"NEMA_TOGA = "_s}),
              ResponseCode::Cancelled);
    ASSERT_EQ(messageTexts().size(), 1) << messageTexts().join(u'|').toStdString();
    const QStringList lines = messageTexts().first().split(u'\n');
    // Exactly two lines are allowed: the sentence for the user and, below it, the query's words.
    // The assertion also guards the two index accesses that follow.
    ASSERT_EQ(lines.size(), 2) << messageTexts().first().toStdString();
    EXPECT_TRUE(lines[0].startsWith(u"Spisak porekla nije napravljen"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(u"Ispravite upit (ili ga obrišite) u listi, pa pokušajte ponovo"_s));
    EXPECT_FALSE(lines[1].trimmed().isEmpty());
}

// Table 1 whose query cannot be applied prints nothing and says so, what to
// do, the query's words on a line of their own (the land's and the
// organisation's form alike).
TEST_P(GovedaOwnerAnimalsTest, ATableOneWhoseQueryIsRefusedSaysWhatToDo)
{
    // Animals are stored so that the refusal can come only from the query and not from an owner
    // with nothing to list.
    herd();
    ui::ProcedureCall caller;
    caller.name = u"BrowseGRLAByGRL:Po_Vlasniku"_s;
    caller.session = windows;
    for (const QString &table : {u"IspisTabele1"_s, u"IspisTabele1OOO"_s}) {
        // Messages add up over the loop, so their number is noted before each call and only those
        // that came after it are looked at. Otherwise the message of the first form would also be
        // counted for the second.
        const qsizetype before = messageTexts().size();
        EXPECT_EQ(ui::ProcedureRegistry::program().call(table, RequestCode::None, caller, nullptr,
                                                         {.query = u"NEMA_TOGA = "_s}),
                  ResponseCode::Cancelled);
        const QStringList told = messageTexts().mid(before).filter(u"Tabela 1"_s);
        ASSERT_EQ(told.size(), 1) << table.toStdString() << ": " << messageTexts().join(u'|').toStdString();
        const QStringList lines = told.first().split(u'\n');
        ASSERT_EQ(lines.size(), 2) << told.first().toStdString();
        EXPECT_EQ(lines[0], u"Tabela 1 nije napravljena: upit liste nije prihvaćen ili podaci grla nisu pročitani. "
                            "Ispravite upit (ili ga obrišite) u listi, pa pokušajte ponovo; ako se greška ponovi, "
                            "javite je podršci."_s);
        EXPECT_FALSE(lines[1].trimmed().isEmpty());
    }
}

// Runs every test of the suite once for each engine in HB_ENGINES; a parameterised test without
// such a line is never run on any.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaOwnerAnimalsTest, HB_ENGINES);

} // namespace
