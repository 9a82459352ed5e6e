// The sheep register on every engine over a flock of thirty sheep of three
// owners (one inactive): the rows' colours, the buttons of a ram and of a
// ewe, the milk button of the milk breed, the counters against the
// database's own count under a locator and a query, the query's fields and
// the query handed to the register's print.

#include "families/flock/registry/flockregister.h"
#include "ovce/registry/sheepprofile.h"

#include "registerfixture.h"

#include "families/flock/tests/registry/flockregisterwindow.h"
#include "ovce/dictionary/ovcetables.h"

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
using ui::ResponseCode;

namespace {

using namespace ovce;
using BrowseOvce = flock::FlockRegister;

// The fourteen buttons that need a row, in the pop-up menu's order.
const QStringList kNeedRows = {u"BrowsePJAG"_s,     u"BrowseOPROIZ"_s,   u"IspisSveOvce"_s,   u"MListGrla"_s,
                               u"SmotraBlanko"_s,   u"BrowsePripust"_s,  u"KnjigaPripusta"_s, u"BioTest1"_s,
                               u"IzvestajLicenc"_s, u"IzvestajOdabir"_s, u"ZahtevHBOvceGr"_s, u"SpisakOvnova"_s,
                               u"IspisSvihSparenih"_s, u"OvceSve2PDF"_s};
const QStringList kRamOnly = {u"KnjigaPripusta"_s, u"BioTest1"_s, u"IzvestajLicenc"_s, u"IzvestajOdabir"_s,
                              u"BrowsePripust"_s};

class OvceRegister : public flockregistrytest::RegisterWindowFixture<ovce_registry_test::RegistryTraits>
{
protected:
    void SetUp() override
    {
        RegisterWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        flock();
    }

    // Three owners, the third inactive in a place and office of his own; two
    // breeds, the second the milk breed; thirty sheep: S01 differs from every
    // other in each field the query asks; rams R.., ewes E.., yearlings Y..,
    // culled C...
    void flock()
    {
        data::Session &s = *session;
        for (auto [office, place] : {std::pair{1, "12"}, std::pair{9, "99"}}) {
            ASSERT_TRUE(datatest::insertRow<Sluzbe>(s, [&](Sluzbe &r) { r.SH_SLUZBE = qint16(office); }));
            ASSERT_TRUE(datatest::insertRow<MESTA>(s, [&](MESTA &r) {
                r.SH_MESTA = QString::fromLatin1(place);
                r.SH_SLUZBE = qint16(office);
            }));
        }
        for (auto [code, name, place, inactive] :
             {std::tuple{"0001", "Ilić Jovan", "12", 0}, std::tuple{"0002", "Rakić Ana", "12", 0},
              std::tuple{"0009", "Babić Boris", "99", 1}})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.IME = QString::fromUtf8(name);
                r.SH_MESTA = QString::fromLatin1(place);
                r.NEAKTIVAN = quint8(inactive);
            }));
        for (auto [breed, id] : {std::pair{"PRAMENKA", 7}, std::pair{"AVASI", 3}, std::pair{"SOLO", 5}})
            ASSERT_TRUE(datatest::insertRow<Rase>(s, [&](Rase &r) {
                r.RASA = QString::fromLatin1(breed);
                r.IDRASE = id;
            }));
        ASSERT_TRUE(datatest::insertRow<Ovce>(s, [](Ovce &o) {
            o.ACS = u"RS0001"_s;
            o.TETOVIR = u"S01"_s;
            o.SH_VLASNIKA = u"0009"_s;
            o.RASA = u"SOLO"_s;
            o.POL = u"M"_s;
            o.TETOVIR_M = u"DAM01"_s;
            o.TETOVIR_O = u"SIRE01"_s;
            o.DATUM = 80000;
            o.SILJEZE = 2;
            o.KLASA = u"E"_s;
            o.LICENCA = 1;
            o.BROJPEDIGREA = u"P01"_s;
            o.MASA = 55.5;
            o.DATUMIZL = 81000;
            o.HB = u"HB01"_s;
            o.FLAG2 = 1;
            o.DATUMVAZENJAD = 82000;
            o.BROJDOZVOLE = u"D01"_s;
            o.KLJUC = 777;
            o.DEO = u"A"_s;
            o.IZBACISAHBSPISKA = 1;
            o.FLAG1 = 1;
        }));
        // E06 is the inactive owner's other sheep; the F.. are numbered on from 15.
        struct Sheep { const char *tattoo, *owner, *breed, *sex; int yearling, culled, outOfShow, outOfExtracts; };
        QList<Sheep> more = {
            {"R01", "0001", "PRAMENKA", "M", 0, 0, 0, 0}, {"R02", "0001", "PRAMENKA", "M", 0, 0, 1, 0},
            {"R03", "0002", "AVASI", "M", 0, 0, 0, 0},    {"R04", "0002", "PRAMENKA", "M", 0, 82000, 0, 0},
            {"E01", "0001", "PRAMENKA", "Ž", 0, 0, 0, 0}, {"E02", "0001", "AVASI", "Ž", 0, 0, 0, 0},
            {"E03", "0001", "PRAMENKA", "Ž", 0, 0, 0, 1}, {"E04", "0002", "AVASI", "Ž", 0, 0, 1, 0},
            {"E05", "0002", "PRAMENKA", "Ž", 0, 81500, 0, 0}, {"E06", "0009", "PRAMENKA", "Ž", 0, 0, 0, 0},
            {"Y01", "0001", "PRAMENKA", "Ž", 1, 0, 0, 0}, {"Y02", "0001", "PRAMENKA", "M", 1, 0, 0, 0},
            {"Y03", "0002", "AVASI", "Ž", 1, 0, 0, 1},    {"Y04", "0002", "PRAMENKA", "Ž", 1, 81200, 0, 0},
        };
        for (int i = 1; i <= 15; ++i)   // a plain flock of owner 0002: ten ewes, five rams
            more.append({nullptr, "0002", "PRAMENKA", i <= 10 ? "Ž" : "M", 0, 0, 0, 0});
        int n = 0;
        for (const Sheep &sheep : more) {
            ++n;
            ASSERT_TRUE(datatest::insertRow<Ovce>(s, [&](Ovce &o) {
                o.ACS = u"RS1%1"_s.arg(n, 3, 10, QLatin1Char('0'));
                o.TETOVIR = sheep.tattoo ? QString::fromLatin1(sheep.tattoo) : u"F%1"_s.arg(n, 2, 10, QLatin1Char('0'));
                o.SH_VLASNIKA = QString::fromLatin1(sheep.owner);
                o.RASA = QString::fromLatin1(sheep.breed);
                o.POL = QString::fromUtf8(sheep.sex);
                o.SILJEZE = quint8(sheep.yearling);
                o.DATUMIZL = sheep.culled;
                o.IZBACISASMOTRE = quint8(sheep.outOfShow);
                o.IZBACISAIZVODA = quint8(sheep.outOfExtracts);
                o.DATUM = 79000 + n;
                o.MASA = 40;
                o.KLASA = u"I"_s;
                o.DEO = u"B"_s;
            }));
        }
        ASSERT_EQ(rows(u"SELECT COUNT(*) FROM {Ovce}"_s), QStringList{u"30"_s});
    }
};

TEST_P(OvceRegister, RowsAreColouredAndOrderedByTab)
{
    withRegister([&](BrowseOvce &w) {
        ASSERT_EQ(w.tabs()->count(), 2);
        EXPECT_EQ(w.tabs()->tabText(0), u"&1) TETOVIR"_s);
        EXPECT_EQ(w.tabs()->tabText(1), u"&2) ID"_s);
        const QStringList byTattoo = tattoos(w);
        ASSERT_FALSE(byTattoo.isEmpty());
        EXPECT_TRUE(std::is_sorted(byTattoo.begin(), byTattoo.end()));
        auto colourOf = [&](const QString &tattoo) {
            EXPECT_TRUE(moveTo(w, tattoo)) << tattoo.toStdString();
            return w.list()->current() ? w.list()->current()->colours.text : QColor();
        };
        EXPECT_EQ(colourOf(u"Y04"_s), QColor(128, 128, 128));   // culled yearling
        EXPECT_EQ(colourOf(u"Y03"_s), QColor(0, 128, 0));       // yearling out of the extracts
        EXPECT_EQ(colourOf(u"E04"_s), QColor(128, 0, 0));
        EXPECT_EQ(colourOf(u"E03"_s), QColor(128, 128, 128));
        EXPECT_FALSE(colourOf(u"E01"_s).isValid());
        EXPECT_EQ(w.list()->current()->colours.selectedBackground, QColor());
        EXPECT_EQ(w.hub()->identifier()->text(), u"RS1005"_s);
        // The licence column shows its mark alone.
        ASSERT_TRUE(moveTo(w, u"S01"_s));
        EXPECT_TRUE(w.list()->current()->texts.last().isEmpty());

        w.tabs()->setCurrentIndex(1);
        QApplication::processEvents();
        EXPECT_EQ(tattoos(w).value(0), u"S01"_s);   // RS0001 stands first by identifier
    });
}

TEST_P(OvceRegister, ButtonsFollowTheHighlightedSheep)
{
    withRegister([&](BrowseOvce &w) {
        ASSERT_TRUE(moveTo(w, u"R01"_s));
        EXPECT_FALSE(shown(w, u"BrowsePJAG"_s));
        for (const QString &b : kRamOnly)
            EXPECT_TRUE(shown(w, b)) << b.toStdString();
        EXPECT_TRUE(w.hub()->reportText()->isVisibleTo(w.widget()));
        EXPECT_EQ(w.hub()->reportText()->value(), 1);
        EXPECT_FALSE(shown(w, u"BrowseKPROIZ"_s));

        ASSERT_TRUE(moveTo(w, u"E02"_s));   // a ewe of the milk breed
        EXPECT_TRUE(shown(w, u"BrowsePJAG"_s));
        for (const QString &b : kRamOnly)
            EXPECT_FALSE(shown(w, b)) << b.toStdString();
        EXPECT_FALSE(w.hub()->reportText()->isVisibleTo(w.widget()));
        EXPECT_TRUE(shown(w, u"BrowseKPROIZ"_s));

        ASSERT_TRUE(moveTo(w, u"R03"_s));   // a ram of the milk breed
        EXPECT_FALSE(shown(w, u"BrowseKPROIZ"_s));
        ASSERT_TRUE(moveTo(w, u"E01"_s));   // a ewe of another breed
        EXPECT_FALSE(shown(w, u"BrowseKPROIZ"_s));

        // The pop-up menu offers what the buttons show, but never the milk button.
        auto menu = [&] {
            QStringList names;
            for (int i : w.menuActions())
                names << w.declaration().actions[i].name;
            return names;
        };
        ASSERT_TRUE(moveTo(w, u"E02"_s));
        QStringList ewe = kNeedRows;
        for (const QString &b : kRamOnly)
            ewe.removeAll(b);
        EXPECT_EQ(menu(), ewe);
        ASSERT_TRUE(moveTo(w, u"R01"_s));
        QStringList ram = kNeedRows;
        ram.removeAll(u"BrowsePJAG"_s);
        EXPECT_EQ(menu(), ram);
    });
}

// The register shows its own buttons alone, in their order and with their
// accelerators: the form is reached by the keys, the double click, the pop-up
// menu and the toolbar, and "&UPIT" follows the wool production's button and
// keeps its letter whichever sheep the list opens on. The pop-up menu holds
// no query.
TEST_P(OvceRegister, ShowsItsOwnButtonsInTheirOrder)
{
    using flockregistrytest::popupEntries;
    using flockregistrytest::shownButtons;
    const QStringList head = {u"&ISPIS"_s, u"&MATIČNI LIST"_s, u"&SMOTRA"_s};
    const QStringList tail = {u"SPISAK ZA GME*"_s, u"SPISAK OVNOVA"_s, u"SPISKOVI SPARENIH"_s, u"MATIČNI LISTOVI"_s};
    const QStringList ewe = head + QStringList{u"&PROIZVODNJA VUNE"_s, u"&UPIT"_s, u"&JAGNJENJA"_s} + tail;
    const QStringList ram = head
                            + QStringList{u"&KNJIGA PRIPUSTA"_s, u"BIOLOSKI TEST"_s, u"&PROIZVODNJA VUNE"_s, u"&UPIT"_s,
                                          u"IZVEŠTAJ SA LICENCIRANJA"_s, u"IZVEŠTAJ SA ODABIRA"_s,
                                          u"UP&OTREBA U PRIPLODU"_s}
                            + tail;
    const QStringList closing = {u"&Close"_s, u"&Help (off)"_s};
    withRegister([&](BrowseOvce &w) {
        ASSERT_TRUE(moveTo(w, u"E01"_s));
        EXPECT_EQ(shownButtons(w), ewe + closing);
        ASSERT_TRUE(moveTo(w, u"E02"_s));   // a ewe of the milk breed
        EXPECT_EQ(shownButtons(w), ewe + QStringList{u"PROIZVODNJA MLEKA"_s} + closing);
        ASSERT_TRUE(moveTo(w, u"R01"_s));
        EXPECT_EQ(shownButtons(w), ram + closing);
        const QStringList menu = popupEntries(w);
        EXPECT_TRUE(menu.contains(u"&KNJIGA PRIPUSTA"_s)) << menu.join(u", "_s).toStdString();
        EXPECT_FALSE(menu.contains(u"&UPIT"_s));

        // Emptied by a query: every button but the query's and the closing one
        // is off (the strip above the grid offers to show every sheep again).
        ASSERT_TRUE(w.setQuery(u"OVC:TETOVIR = 'NONE'"_s));
        QApplication::processEvents();
        QStringList off;
        for (const QString &b : ewe)
            off << (b == u"&UPIT"_s ? b : b + u" (off)"_s);
        EXPECT_EQ(shownButtons(w), QStringList{u"Prikaži sve"_s} + off + closing);
    });
    // Opened on a ram (the first row by identifier), "&UPIT" keeps its letter all the same.
    withRegister([&](BrowseOvce &w) {
        w.tabs()->setCurrentIndex(1);
        QApplication::processEvents();
    });
    withRegister([&](BrowseOvce &w) {
        ASSERT_TRUE(w.list()->current());
        EXPECT_EQ(w.list()->current()->texts.value(0).trimmed(), u"S01"_s);
        EXPECT_EQ(shownButtons(w), ram + closing);
    });
}

TEST_P(OvceRegister, ReportOnARamTakesItsReportTextRow)
{
    QString ram;
    int text = 0;
    registry.add(u"IzvestajLicenc"_s, ui::ProcedureKind::Report,
                                         ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &call) {
                                             ram = call.session->record<Ovce>().ACS.trimmed();
                                             text = call.session->record<PIZVEST>().RBI;
                                             return ResponseCode::Completed;
                                         });
    withRegister([&](BrowseOvce &w) {
        ASSERT_TRUE(moveTo(w, u"R03"_s));
        w.hub()->reportText()->setValue(4);
        w.button(u"IzvestajLicenc"_s)->click();
    });
    EXPECT_EQ(ram, u"RS1003"_s);
    EXPECT_EQ(text, 4);
}

TEST_P(OvceRegister, CountersAreTheDatabasesUnderLocatorAndQuery)
{
    withRegister([&](BrowseOvce &w) {
        QCheckBox *total = w.totalsBar()->box();
        EXPECT_TRUE(w.shownCounters().isEmpty());   // nothing counted while TOTAL is off
        total->setChecked(true);
        QApplication::processEvents();
        const QList<qint64> all = counted(u"1 = 1"_s);
        EXPECT_EQ(all, (QList<qint64>{30, 4, 16, 9}));   // S01 (SILJEZE 2) counts only in "Ukupno"
        EXPECT_EQ(w.shownCounters(), all);

        // A "contains" locator narrows the list and the counters: tattoos holding "0".
        ASSERT_TRUE(w.list()->locate(u"0"_s));
        QApplication::processEvents();
        EXPECT_EQ(w.list()->rowCount(), counted(u"TETOVIR LIKE '%0%'"_s).value(0));
        EXPECT_EQ(w.shownCounters(), counted(u"TETOVIR LIKE '%0%'"_s));
        EXPECT_FALSE(tattoos(w).contains(u"F21"_s));
        EXPECT_TRUE(tattoos(w).contains(u"F20"_s));

        // A query beside the locator: owner 0002's sheep.
        ASSERT_TRUE(w.setQuery(u"OVC:SH_VLASNIKA = '0002'"_s));
        QApplication::processEvents();
        EXPECT_EQ(w.shownCounters(), counted(u"SH_VLASNIKA = '0002' AND TETOVIR LIKE '%0%'"_s));

        // Cleared, nothing is counted and the counters hide.
        total->setChecked(false);
        QApplication::processEvents();
        EXPECT_TRUE(w.shownCounters().isEmpty());
    });
}

TEST_P(OvceRegister, EmptyListDisablesTheButtonsThatNeedARow)
{
    anEmptyListDisablesTheButtonsThatNeedARow(
        kNeedRows, [](BrowseOvce &w) { w.totalsBar()->box()->setChecked(true); },
        [](BrowseOvce &w) {
            EXPECT_FALSE(shown(w, u"BrowseKPROIZ"_s));
            EXPECT_EQ(w.shownCounters(), (QList<qint64>{0, 0, 0, 0}));
            EXPECT_TRUE(w.hub()->identifier()->text().isEmpty());
        });
}

TEST_P(OvceRegister, EachQueryFieldNarrowsTheListAndReachesThePrint)
{
    // S01's value in each field of the query: it alone has it.
    const QHash<QString, QString> value = {
        {u"OVC:SH_VLASNIKA"_s, u"'0009'"_s}, {u"OVC:RASA"_s, u"'SOLO'"_s},   {u"OVC:POL"_s, u"'M'"_s},
        {u"OVC:TETOVIR_M"_s, u"'DAM01'"_s},  {u"OVC:TETOVIR_O"_s, u"'SIRE01'"_s},
        {u"OVC:DATUM"_s, u"80000"_s},        {u"SLU:SH_SLUZBE"_s, u"9"_s},      {u"MES:SH_MESTA"_s, u"'99'"_s},
        {u"OVC:SILJEZE"_s, u"2"_s},          {u"OVC:KLASA"_s, u"'E'"_s},        {u"OVC:LICENCA"_s, u"1"_s},
        {u"OVC:BROJPEDIGREA"_s, u"'P01'"_s}, {u"OVC:MASA"_s, u"55.5"_s},        {u"OVC:DATUMIZL"_s, u"81000"_s},
        {u"VLA:NEAKTIVAN"_s, u"1"_s},        {u"OVC:HB"_s, u"'HB01'"_s},        {u"OVC:TETOVIR"_s, u"'S01'"_s},
        {u"OVC:ACS"_s, u"'RS0001'"_s},       {u"OVC:FLAG2"_s, u"1"_s},          {u"OVC:DATUMVAZENJAD"_s, u"82000"_s},
        {u"OVC:BROJDOZVOLE"_s, u"'D01'"_s},  {u"OVC:KLJUC"_s, u"777"_s},        {u"OVC:DEO"_s, u"'A'"_s},
        {u"OVC:IZBACISAHBSPISKA"_s, u"1"_s}, {u"OVC:FLAG1"_s, u"1"_s},
    };
    // Values that several sheep share: the query narrows to them.
    // (S01's owner keeps E06 too.)
    const QHash<QString, int> shared = {{u"OVC:SH_VLASNIKA"_s, 2}, {u"SLU:SH_SLUZBE"_s, 2}, {u"MES:SH_MESTA"_s, 2},
                                        {u"VLA:NEAKTIVAN"_s, 2},   {u"OVC:POL"_s, 11}};
    QStringList handed;
    registry.add(u"IspisSveOvce"_s, ui::ProcedureKind::Report,
                                         ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &call) {
                                             handed << call.handed.query;
                                             return ResponseCode::Completed;
                                         });
    const QList<ui::QueryField> fields = flock::flockQueryFields(sheepProfile(), flock::Hub::Register);
    ASSERT_EQ(fields.size(), 25);
    withRegister([&](BrowseOvce &w) {
        w.button(u"IspisSveOvce"_s)->click();   // no query: the print gets none
        for (const ui::QueryField &f : fields) {
            // Each field is compared in capitals; the query names its column.
            ASSERT_TRUE(f.field.startsWith(u"UPPER("_s) && f.field.endsWith(u')')) << f.field.toStdString();
            const QString column = f.field.mid(6, f.field.size() - 7);
            ASSERT_TRUE(value.contains(column)) << column.toStdString();
            const QString query = column + u" = "_s + value[column];
            ASSERT_TRUE(w.setQuery(query)) << query.toStdString();
            QApplication::processEvents();
            EXPECT_EQ(w.list()->rowCount(), shared.value(column, 1)) << query.toStdString();
            EXPECT_TRUE(tattoos(w).contains(u"S01"_s)) << query.toStdString();
            w.button(u"IspisSveOvce"_s)->click();
        }
    });
    ASSERT_EQ(handed.size(), 26);
    EXPECT_EQ(handed.first(), QString());
    EXPECT_EQ(handed.last(), u"OVC:FLAG1 = 1"_s);
}

// A click on the ID's header orders each list of sheep by the ID, a second
// the other way, and a third gives the tab's order back.
TEST_P(OvceRegister, HeaderClicksOrderTheSheepListsByTheirColumn)
{
    headerClicksOrderTheListsByTheIdentifier({{u"BrowseOvce"_s, u"1 = 1"_s},
                                              {u"PromenaTetovira"_s, u"1 = 1"_s},
                                              {u"PromenaVlasnika1"_s, u"1 = 1"_s}},
                                             u"0001"_s);
}

// The tab chosen is the one the register opens on the next time.
TEST_P(OvceRegister, TheChosenTabIsTheNextOpeningsOrder)
{
    withRegister([&](BrowseOvce &w) {
        EXPECT_EQ(w.tabs()->currentIndex(), 0);
        w.tabs()->setCurrentIndex(1);
        QApplication::processEvents();
    });
    withRegister([&](BrowseOvce &w) { EXPECT_EQ(w.tabs()->currentIndex(), 1); });
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceRegister, HB_ENGINES);

} // namespace
