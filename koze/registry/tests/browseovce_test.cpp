// The goat register on every engine over forty goats of three owners: the
// tabs and their "contains" locators, the rows' colours, the buttons of a
// buck and of a doe, the text-block spin box at 1 on every opening, the
// counters under a query, and an empty list's buttons.

#include "families/flock/registry/flockregister.h"

#include "registerfixture.h"

#include "families/flock/tests/registry/flockregisterwindow.h"
#include "koze/dictionary/kozetables.h"

#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>

using namespace Qt::StringLiterals;
using ui::RequestCode;

namespace {

using namespace koze;
using BrowseOvce = flock::FlockRegister;

// The fourteen buttons that need a row, in the pop-up menu's order.
const QStringList kNeedRows = {u"BrowsePJAG"_s,     u"BrowseKPROIZ"_s,   u"IspisSveOvce"_s,   u"MListGrla"_s,
                               u"SmotraBlanko"_s,   u"BrowsePripust"_s,  u"KnjigaPripusta"_s, u"BioTest1"_s,
                               u"IzvestajLicenc"_s, u"IzvestajOdabir"_s, u"ZahtevHBOvceGr"_s, u"SpisakOvnova"_s,
                               u"IspisSvihSparenih"_s, u"OvceSve2PDF"_s};
const QStringList kBuckOnly = {u"KnjigaPripusta"_s, u"BioTest1"_s, u"IzvestajLicenc"_s, u"IzvestajOdabir"_s,
                               u"BrowsePripust"_s};

class KozeRegister : public flockregistrytest::RegisterWindowFixture<koze_registry_test::RegistryTraits>
{
protected:
    void SetUp() override
    {
        RegisterWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        herd();
    }

    // Three owners; bucks B.., does D.., yearlings Y.., culled and left out
    // of shows or extracts as named; "A12B" among them; the rest G01..G28 of
    // owner 0003, every fourth a buck.
    void herd()
    {
        data::Session &s = *session;
        ASSERT_TRUE(datatest::insertRow<Sluzbe>(s, [&](Sluzbe &r) { r.SH_SLUZBE = 1; }));
        ASSERT_TRUE(datatest::insertRow<MESTA>(s, [&](MESTA &r) {
            r.SH_MESTA = u"12"_s;
            r.SH_SLUZBE = 1;
        }));
        for (const char *code : {"0001", "0002", "0003"})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.SH_MESTA = u"12"_s;
            }));
        ASSERT_TRUE(datatest::insertRow<Rase>(s, [&](Rase &r) { r.RASA = u"SANSKA"_s; }));
        struct Goat { const char *tattoo, *owner, *sex; int yearling, culled, outOfShow, outOfExtracts; };
        QList<Goat> goats = {
            {"B01", "0001", "M", 0, 0, 0, 0},     {"B02", "0002", "M", 0, 81000, 0, 0},
            {"B03", "0003", "M", 0, 0, 0, 0},     {"D01", "0001", "Ž", 0, 0, 0, 0},
            {"D02", "0001", "Ž", 0, 0, 1, 1},     {"D03", "0002", "Ž", 0, 0, 0, 1},
            {"D04", "0003", "Ž", 0, 0, 1, 0},     {"Y01", "0001", "Ž", 1, 0, 0, 0},
            {"Y02", "0002", "M", 1, 0, 0, 0},     {"Y03", "0003", "Ž", 1, 81500, 0, 0},
            {"Y04", "0003", "M", 1, 0, 1, 0},     {"A12B", "0001", "Ž", 0, 0, 0, 0},
        };
        for (int i = 1; i <= 28; ++i)
            goats.append({nullptr, "0003", i % 4 == 0 ? "M" : "Ž", 0, 0, 0, 0});
        int n = 0;
        for (const Goat &g : goats) {
            ++n;
            ASSERT_TRUE(datatest::insertRow<Ovce>(s, [&](Ovce &o) {
                o.ACS = u"RK%1"_s.arg(n, 4, 10, QLatin1Char('0'));
                o.TETOVIR = g.tattoo ? QString::fromLatin1(g.tattoo) : u"G%1"_s.arg(n - 12, 2, 10, QLatin1Char('0'));
                o.SH_VLASNIKA = QString::fromLatin1(g.owner);
                o.RASA = u"SANSKA"_s;
                o.POL = QString::fromUtf8(g.sex);
                o.SILJEZE = quint8(g.yearling);
                o.DATUMIZL = g.culled;
                o.IZBACISASMOTRE = quint8(g.outOfShow);
                o.IZBACISAIZVODA = quint8(g.outOfExtracts);
                o.DATUM = 79000 + n;
            }));
        }
        ASSERT_EQ(rows(u"SELECT COUNT(*) FROM {Ovce}"_s), QStringList{u"40"_s});
    }
};

TEST_P(KozeRegister, TabsLocatorsAndColours)
{
    withRegister([&](BrowseOvce &w) {
        EXPECT_EQ(w.widget()->window()->windowTitle(), u"KOZE"_s);
        ASSERT_EQ(w.tabs()->count(), 2);
        EXPECT_EQ(w.tabs()->tabText(0), u"&1) TETOVIR"_s);
        EXPECT_EQ(w.tabs()->tabText(1), u"&2) ID"_s);
        auto colourOf = [&](const QString &tattoo) {
            EXPECT_TRUE(moveTo(w, tattoo)) << tattoo.toStdString();
            return w.list()->current() ? w.list()->current()->colours.text : QColor();
        };
        const struct { const char *tattoo; QColor colour; } cases[] = {
            {"Y03", QColor(128, 128, 128)},   // a culled yearling is grey, not green
            {"B02", QColor(128, 128, 128)},   // culled
            {"Y01", QColor(0, 128, 0)},       // yearling
            {"Y04", QColor(0, 128, 0)},       // a yearling out of shows stays green
            {"D02", QColor(128, 0, 0)},       // out of shows and of extracts: dark red
            {"D04", QColor(128, 0, 0)},
            {"D03", QColor(128, 128, 128)},   // out of extracts
            {"D01", QColor()},
        };
        for (const auto &c : cases)
            EXPECT_EQ(colourOf(QString::fromLatin1(c.tattoo)), c.colour) << c.tattoo;

        // "12" finds the tattoos that hold it anywhere, "A12B" too.
        ASSERT_TRUE(w.list()->locate(u"12"_s));
        QApplication::processEvents();
        EXPECT_EQ(tattoos(w), (QStringList{u"A12B"_s, u"G12"_s}));
        ASSERT_TRUE(w.list()->locate(u"a12"_s));   // without regard to case
        QApplication::processEvents();
        EXPECT_EQ(tattoos(w), QStringList{u"A12B"_s});

        // The second tab orders by the identifier and locates within it.
        w.tabs()->setCurrentIndex(1);
        QApplication::processEvents();
        ASSERT_TRUE(w.list()->locate(u"K000"_s));   // RK0001 .. RK0009
        QApplication::processEvents();
        EXPECT_EQ(tattoos(w), (QStringList{u"B01"_s, u"B02"_s, u"B03"_s, u"D01"_s, u"D02"_s, u"D03"_s, u"D04"_s,
                                           u"Y01"_s, u"Y02"_s}));
    });
}

TEST_P(KozeRegister, TotalCountsUnderTheQuery)
{
    withRegister([&](BrowseOvce &w) {
        EXPECT_TRUE(w.shownCounters().isEmpty());   // TOTAL starts cleared
        w.totalsBar()->box()->setChecked(true);
        QApplication::processEvents();
        EXPECT_EQ(w.shownCounters(), counted(u"1 = 1"_s));
        EXPECT_EQ(w.shownCounters(), (QList<qint64>{40, 4, 26, 10}));
        ASSERT_TRUE(w.setQuery(u"OVC:POL = 'M'"_s));
        QApplication::processEvents();
        const QList<qint64> bucks = w.shownCounters();
        EXPECT_EQ(bucks, counted(u"POL = 'M'"_s));
        ASSERT_EQ(bucks.size(), 4);
        EXPECT_EQ(bucks[2], 0);                        // "Koza"
        EXPECT_EQ(bucks[0], bucks[1] + bucks[3]);      // "Ukupno" = "Šilježadi" + "Jarčeva"
    });
}

// The query compares a text in capitals whatever the case typed, and a
// number as a number.
TEST_P(KozeRegister, TheQueryFindsATextTypedInSmallLetters)
{
    withRegister([&](BrowseOvce &w) {
        ui::QueryByExample *q = w.queryByExample();
        ASSERT_TRUE(q);
        w.totalsBar()->box()->setChecked(true);
        const struct { const char *title; ui::QueryByExample::Operator op; const char *typed; qint64 found; } cases[] = {
            {"RASA", ui::QueryByExample::Operator::Equal, "sanska", 40},
            {"POL", ui::QueryByExample::Operator::Equal, "m", 12},
            {"TETOVIR", ui::QueryByExample::Operator::Equal, "a12b", 1},
            {"SIFRA VLASNIKA", ui::QueryByExample::Operator::BeginsWith, "0001", 5},
            {"SILJEZE", ui::QueryByExample::Operator::Equal, "1", 4},
            {"SAMO AKTIVNA ( = 0 )", ui::QueryByExample::Operator::Equal, "0", 38},
        };
        for (const auto &c : cases) {
            int field = -1;
            for (int i = 0; i < q->fields().size(); ++i)
                if (q->fields()[i].title == QString::fromUtf8(c.title))
                    field = i;
            ASSERT_GE(field, 0) << c.title;
            QString error;
            const QString text = q->textOf({{field, c.op, QString::fromUtf8(c.typed)}}, &error);
            ASSERT_TRUE(error.isEmpty()) << c.title << ": " << error.toStdString();
            ASSERT_TRUE(w.setQuery(text)) << text.toStdString();
            QApplication::processEvents();
            const QList<qint64> shown = w.shownCounters();
            ASSERT_FALSE(shown.isEmpty()) << c.title;
            EXPECT_EQ(shown[0], c.found) << c.title << " " << text.toStdString();
        }
    });
}

TEST_P(KozeRegister, ButtonsFollowTheSexAndTheSpinStartsAtOne)
{
    withRegister([&](BrowseOvce &w) {
        ASSERT_TRUE(moveTo(w, u"B01"_s));
        EXPECT_FALSE(shown(w, u"BrowsePJAG"_s));
        for (const QString &b : kBuckOnly)
            EXPECT_TRUE(shown(w, b)) << b.toStdString();
        EXPECT_TRUE(w.hub()->reportText()->isVisibleTo(w.widget()));
        EXPECT_EQ(w.hub()->reportText()->value(), 1);
        w.hub()->reportText()->setValue(7);
        EXPECT_EQ(w.button(u"BrowseKPROIZ"_s)->text(), u"&PROIZVODNJA MLEKA"_s);
        EXPECT_EQ(w.button(u"SpisakOvnova"_s)->text(), u"SPISAK JARČEVA"_s);

        ASSERT_TRUE(moveTo(w, u"D01"_s));
        EXPECT_TRUE(shown(w, u"BrowsePJAG"_s));
        EXPECT_EQ(w.button(u"BrowsePJAG"_s)->text(), u"&JARENJA"_s);
        for (const QString &b : kBuckOnly)
            EXPECT_FALSE(shown(w, b)) << b.toStdString();
        EXPECT_FALSE(w.hub()->reportText()->isVisibleTo(w.widget()));
    });
    withRegister([&](BrowseOvce &w) {
        ASSERT_TRUE(moveTo(w, u"B01"_s));
        EXPECT_EQ(w.hub()->reportText()->value(), 1);   // whatever it was when the list closed
    });
}

// The register shows its own buttons alone, in their order and with their
// accelerators whichever goat it opens on: the form is reached by the keys,
// the double click, the pop-up menu and the toolbar; "&UPIT" follows the milk
// production's button, keeps its letter over "&UPOTREBA U PRIPLODU" and is
// no entry of the pop-up menu.
TEST_P(KozeRegister, ShowsItsOwnButtonsInTheirOrder)
{
    using flockregistrytest::popupEntries;
    using flockregistrytest::shownButtons;
    const QStringList head = {u"&ISPIS"_s, u"&MATIČNI LIST"_s, u"&SMOTRA"_s};
    const QStringList tail = {u"SPISAK ZA GME *"_s, u"SPISAK JARČEVA"_s, u"SPISKOVI SPARENIH"_s, u"MATIČNI LISTOVI"_s};
    const QStringList doe = head + QStringList{u"&PROIZVODNJA MLEKA"_s, u"&UPIT"_s, u"&JARENJA"_s} + tail;
    const QStringList buck = head
                             + QStringList{u"&KNJIGA PRIPUSTA"_s, u"BIOLOSKI TEST"_s, u"&PROIZVODNJA MLEKA"_s, u"&UPIT"_s,
                                           u"IZVEŠTAJ SA LICENCIRANJA"_s, u"IZVEŠTAJ SA ODABIRA"_s,
                                           u"UP&OTREBA U PRIPLODU"_s}
                             + tail;
    const QStringList closing = {u"&Close"_s, u"&Help (off)"_s};
    withRegister([&](BrowseOvce &w) {
        ASSERT_TRUE(moveTo(w, u"D01"_s));
        EXPECT_EQ(shownButtons(w), doe + closing);
        ASSERT_TRUE(moveTo(w, u"B01"_s));
        EXPECT_EQ(shownButtons(w), buck + closing);
        const QStringList menu = popupEntries(w);
        EXPECT_TRUE(menu.contains(u"&KNJIGA PRIPUSTA"_s)) << menu.join(u", "_s).toStdString();
        EXPECT_FALSE(menu.contains(u"&UPIT"_s));

        // Emptied by a query: every button but the query's and the closing one
        // is off (the strip above the grid offers to show every goat again).
        ASSERT_TRUE(w.setQuery(u"OVC:TETOVIR = 'NONE'"_s));
        QApplication::processEvents();
        QStringList off;
        for (const QString &b : doe)
            off << (b == u"&UPIT"_s ? b : b + u" (off)"_s);
        EXPECT_EQ(shownButtons(w), QStringList{u"Prikaži sve"_s} + off + closing);
    });
    // Opened on a buck (the first goat by ID), "&UPIT" keeps its letter all the same.
    withRegister([&](BrowseOvce &w) {
        w.tabs()->setCurrentIndex(1);
        QApplication::processEvents();
    });
    withRegister([&](BrowseOvce &w) {
        ASSERT_TRUE(w.list()->current());
        EXPECT_EQ(w.list()->current()->texts.value(0).trimmed(), u"B01"_s);
        EXPECT_EQ(shownButtons(w), buck + closing);
    });
}

TEST_P(KozeRegister, AnEmptyListDisablesTheFourteenButtons)
{
    anEmptyListDisablesTheButtonsThatNeedARow(kNeedRows, [](BrowseOvce &) {}, [](BrowseOvce &w) {
        ASSERT_TRUE(w.setQuery(QString()));
        QApplication::processEvents();
        for (const QString &b : kNeedRows)
            EXPECT_TRUE(w.button(b)->isEnabled()) << b.toStdString();
    });
}

// A click on the ID's header orders each list of goats by the ID, a second
// the other way, and a third gives the tab's order back.
TEST_P(KozeRegister, HeaderClicksOrderTheGoatListsByTheirColumn)
{
    headerClicksOrderTheListsByTheIdentifier({{u"BrowseOvce"_s, u"1 = 1"_s},
                                              {u"PromenaTetovira"_s, u"1 = 1"_s},
                                              {u"PromenaVlasnika1"_s, u"1 = 1"_s},
                                              {u"OvceVlasnika"_s, u"SH_VLASNIKA = '0001' AND DATUMIZL = 0"_s}},
                                             u"0001"_s);
}

// The tab chosen is the one the register opens on the next time.
TEST_P(KozeRegister, TheChosenTabIsTheNextOpeningsOrder)
{
    withRegister([&](BrowseOvce &w) {
        EXPECT_EQ(w.tabs()->currentIndex(), 0);
        w.tabs()->setCurrentIndex(1);
        QApplication::processEvents();
    });
    withRegister([&](BrowseOvce &w) {
        EXPECT_EQ(w.tabs()->currentIndex(), 1);
        EXPECT_EQ(tattoos(w).value(0), u"B01"_s);   // RK0001 first by ID
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeRegister, HB_ENGINES);

} // namespace
