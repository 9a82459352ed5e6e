// Goveda's work sheets and farm list print: the current insemination (after
// the last calving, not found negative), the owner's every living animal or
// the place's heifers of active owners, and the dam's second identifier.

#include "goveda/breeders/bullselection.h"
#include "goveda/breeders/worksheets.h"
#include "common/codelists/placesprint.h"
#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/data/statement.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"
#include "platform/ui/procedureregistry.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;

// Day number the fixture's dates are built from: a calving or insemination below is this day, a
// few days either side of it, or 0 for no calving. What counts is which date comes first, not the
// day itself.
constexpr qint32 kSheetDay = 80000;

// Fixture with two owners, four animals, one bull and six inseminations, written anew before each
// test. The rows are chosen so that each rule of the prints has an animal that passes it and one
// that fails it. The golden files are compared with text made from these rows, so a changed row
// can change several of them.
class GovedaWorkSheetTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it is
        // tested here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"00001"_s;
            m.NAZIV = u"Pirot"_s;
        }));
        // Bora differs from Ana in being inactive, which is what should keep his heifer RS04 off
        // the place's sheets.
        const struct { const char *code, *name; int inactive; } owners[] = {{"0001", "Ana Antić", 0}, {"0002", "Bora Borić", 1}};
        for (const auto &o : owners)
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&o](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(o.code);
                v.IME = QString::fromUtf8(o.name);
                v.SH_MESTA = u"00001"_s;
                v.NEAKTIVAN = o.inactive;
            }));
        // id, owner, heifer, status, last calving, dam, dam's second form
        const struct { const char *id, *owner; int heifer; const char *status; qint32 calving; const char *idm, *idm2; } animals[] = {
            {"RS01", "0001", 1, "", 0, "", "RSDAM2"},          // never calved: latest insemination not "-"
            {"RS02", "0001", 0, "", kSheetDay, "RSDAM1", "RSX"},    // only before the calving or negative: none
            {"RS03", "0001", 1, "I", 0, "", ""},                // culled
            {"RS04", "0002", 1, "", 0, "", ""},                 // heifer of an inactive owner
        };
        for (const auto &a : animals)
            ASSERT_TRUE(datatest::insertRow<GRLA>(*session, [&a](GRLA &g) {
                g.IDG = QString::fromLatin1(a.id);
                // The tattoo is made from the identifier, RS01 giving TRS01, so a search for RS01
                // also matches the tattoo, and a check that RS03 is absent covers both.
                g.TETOVIR_GR = u"T"_s + g.IDG;
                // The short number is the last two characters, RS01 giving 01. The work sheets are
                // ordered by the key Po_vlasniku_cs4, so this value decides an animal's place
                // within its owner's sheet.
                g.CS4 = g.IDG.right(2);
                g.SH_VLASNIKA = QString::fromLatin1(a.owner);
                g.SH_MESTA = u"00001"_s;
                g.JUNICA = a.heifer;
                g.STATUS = QString::fromLatin1(a.status);
                g.DATUM_T = a.calving;
                g.IDM = QString::fromLatin1(a.idm);
                g.IDM2 = QString::fromLatin1(a.idm2);
                // All four animals have the same sire number, which the BIKOVI row inserted below
                // turns into the name Gromko.
                g.OTAC = u"HB7"_s;
            }));
        ASSERT_TRUE(datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
            b.HB = u"HB7"_s;
            b.IME_BIKA = u"Gromko"_s;
        }));
        // RS01 has no calving, so its three dates all qualify: day 79990 is negative and drops
        // out, and 79980 with BULLB is the latest left, ahead of 79960. RS02 calved on day 80000:
        // 79995 is before it, 80000 is the day itself and not after it, and 80005 is negative, so
        // nothing remains.
        const struct { const char *id; qint32 date; const char *bull, *finding; } inseminations[] = {
            {"RS01", kSheetDay - 40, "BULLA", ""}, {"RS01", kSheetDay - 20, "BULLB", "+"}, {"RS01", kSheetDay - 10, "BULLC", "-"},
            {"RS02", kSheetDay - 5, "BULLD", ""}, {"RS02", kSheetDay, "BULLE", ""}, {"RS02", kSheetDay + 5, "BULLF", "-"}};
        for (const auto &i : inseminations)
            ASSERT_TRUE(datatest::insertRow<Osemen>(*session, [&i](Osemen &o) {
                o.IDG = QString::fromLatin1(i.id);
                o.DATUM_O = i.date;
                o.BIK_OS = QString::fromLatin1(i.bull);
                o.NALAZ = QString::fromLatin1(i.finding);
            }));
    }

    // Runs a print into a plain text renderer and returns what it wrote, so that the tests can
    // search it. The outcome is checked with EXPECT because ASSERT needs a function returning
    // void; after a failed run the caller still gets whatever text there is.
    QString text(report::ViewReport &print)
    {
        report::TextRenderer out(report::TextRenderer::Options{.graphics = false});
        print.controller().setFixedOutput(&out);
        print.controller().setCountsAsRunning(false);
        EXPECT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);
        return out.text();
    }
};

// Each TEST_P below runs once for every value in HB_ENGINES, against the same golden files, so the
// printed text has to be the same on all of them.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaWorkSheetTest, HB_ENGINES);

TEST_P(GovedaWorkSheetTest, OwnersSheetHasEveryLivingAnimalWithItsCurrentInsemination)
{
    // The place is left empty, and that is what makes workSheets choose the owner's sheet and the
    // heading PODATCI O GRLU.
    auto print = workSheets(*session, {.firm = u"ODG ORG"_s, .owner = u"0001"_s, .remark = u"Donesite pasoše"_s});
    const QString sheet = text(*print);
    EXPECT_TRUE(sheet.contains(u"PODATCI O GRLU"_s));
    EXPECT_TRUE(sheet.contains(u"Ana Antić"_s));
    EXPECT_TRUE(sheet.contains(u"Donesite pasoše"_s));
    EXPECT_TRUE(sheet.contains(u"RS01"_s));
    EXPECT_TRUE(sheet.contains(u"RS02"_s));      // a cow too, not only heifers
    EXPECT_FALSE(sheet.contains(u"RS03"_s));
    EXPECT_FALSE(sheet.contains(u"RS04"_s));
    EXPECT_TRUE(sheet.contains(u"BULLB"_s));     // the latest not negative
    // A and C belong to RS01, one older than BULLB and one negative. D, E and F belong to RS02,
    // whose insemination fields therefore stay blank.
    for (const char *never : {"BULLA", "BULLC", "BULLD", "BULLE", "BULLF"})
        EXPECT_FALSE(sheet.contains(QString::fromLatin1(never))) << never;
    // The checks above say which rule broke; the golden comparison then covers layout, order and
    // the remaining fields.
    report::testing::expectMatchesGolden(sheet, QStringLiteral(HERDBOOK_TEST_DATA "/worksheet_owner.txt"));
}

TEST_P(GovedaWorkSheetTest, PlacesSheetsHaveTheHeifersOfActiveOwnersOnly)
{
    // With a place given, the heading changes to PODATCI O JUNICI and the owner need not be named.
    auto print = workSheets(*session, {.firm = u"ODG ORG"_s, .place = u"00001"_s});
    const QString sheet = text(*print);
    EXPECT_TRUE(sheet.contains(u"PODATCI O JUNICI"_s));
    EXPECT_TRUE(sheet.contains(u"RS01"_s));
    EXPECT_TRUE(sheet.contains(u"BULLB"_s));
    // Each name fails a different test: RS02 is not a heifer, RS03 is culled, and RS04 has an
    // inactive owner. Bora must not appear either, so an owner without animals to show gets no
    // empty sheet.
    for (const char *out : {"RS02", "RS03", "RS04", "Bora"})
        EXPECT_FALSE(sheet.contains(QString::fromLatin1(out))) << out;
    report::testing::expectMatchesGolden(sheet, QStringLiteral(HERDBOOK_TEST_DATA "/worksheet_place.txt"));
}

// Sheets over inseminations that could not be read would look like animals
// never inseminated: none is made, and the user is told why, the engine's words after.
TEST_P(GovedaWorkSheetTest, SheetsOverUnreadInseminationsAreNotMadeAndToldOf)
{
    // Without the table the read itself fails, which is different from a table that holds no rows.
    // The braces mark a table name that Statement puts into the engine's form.
    ASSERT_TRUE(data::Statement(*session, u"DROP TABLE {Osemen}"_s).exec());
    // Both kinds of sheet read the inseminations, so both have to refuse.
    for (const WorkSheetRequest &request : {WorkSheetRequest{.firm = u"ODG ORG"_s, .owner = u"0001"_s},
                                            WorkSheetRequest{.firm = u"ODG ORG"_s, .place = u"00001"_s}}) {
        // The steps of text() are repeated here because that helper expects the run to complete,
        // while this one must end as Failed.
        auto print = workSheets(*session, request);
        report::TextRenderer out(report::TextRenderer::Options{.graphics = false});
        print->controller().setFixedOutput(&out);
        print->controller().setCountsAsRunning(false);
        EXPECT_EQ(print->controller().run(print->request()), report::ReportOutcome::Failed);
        // The first line is the fixed message for the user and is compared word for word. The
        // lines after it come from the engine and may differ between engines, so only their
        // presence is checked. On an empty list value(0) gives an empty string, so the test fails
        // without crashing.
        const QStringList told = print->controller().errorString().split(u'\n');
        EXPECT_EQ(told.value(0), u"Osemenjavanja grla nisu pročitana, pa radni listovi nisu napravljeni: prazna polja "
                                 u"izgledala bi kao grla bez osemenjavanja. Proverite vezu sa bazom i pokušajte ponovo; "
                                 u"ako se greška ponovi, javite je podršci."_s);
        EXPECT_GE(told.size(), 2) << "the engine's words after";
        // The refusal must come before any animal is printed; half a sheet would mislead as much
        // as a whole one.
        EXPECT_FALSE(out.text().contains(u"RS01"_s));
    }
}

TEST_P(GovedaWorkSheetTest, FarmListTakesTheDamsSecondIdentifierWhenTheFirstIsEmpty)
{
    auto print = farmListPrint(*session, u"0001"_s);
    const QString list = text(*print);
    EXPECT_TRUE(list.contains(u"FARM LIST"_s));
    // IDM of RS01 is empty, so IDM2 takes its place. RS02 has both RSDAM1 and RSX, and there the
    // first must win, which the check for RSX below confirms.
    EXPECT_TRUE(list.contains(u"RSDAM2"_s));     // RS01 has only the second form
    EXPECT_TRUE(list.contains(u"RSDAM1"_s));
    EXPECT_FALSE(list.contains(u"RSX"_s));
    // The animals hold just the number HB7, so the name shows that the bulls' register was read.
    EXPECT_TRUE(list.contains(u"Gromko"_s));
    EXPECT_FALSE(list.contains(u"RS03"_s));
    EXPECT_FALSE(list.contains(u"RS04"_s));
    report::testing::expectMatchesGolden(list, QStringLiteral(HERDBOOK_TEST_DATA "/farmlist_owner.txt"));
}

TEST_P(GovedaWorkSheetTest, PlacesListInItsThreeOrders)
{
    // Pirot from SetUp and Bela Palanka have no organisation, and Aleksinac has this one, so the
    // order by organisation differs from the other two.
    ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) {
        s.SH_SLUZBE = 1;
        s.NAZIV1 = u"PSS Niš"_s;
    }));
    const struct { const char *code, *name; int office; } places[] = {{"00002", "Aleksinac", 1}, {"00003", "Bela Palanka", 0}};
    for (const auto &p : places)
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [&p](MESTA &m) {
            m.SH_MESTA = QString::fromLatin1(p.code);
            m.NAZIV = QString::fromLatin1(p.name);
            m.SH_SLUZBE = p.office;
        }));
    // Prints the list in the named order and returns where each place stands in the text, always
    // as Pirot, Aleksinac, Bela Palanka. A place not found gives -1.
    const auto order = [&](const QString &name) {
        common::PlacesPrint<MESTA, Sluzbe> print(*session, name);
        const QString t = text(print.print);
        return QList<qsizetype>{t.indexOf(u"Pirot"_s), t.indexOf(u"Aleksinac"_s), t.indexOf(u"Bela Palanka"_s)};
    };
    const QList<qsizetype> byCode = order(u"PO_SIFRI"_s);
    // Testing the first position against 0 is enough, since the rising chain then puts the other
    // two above it as well.
    EXPECT_TRUE(byCode[0] >= 0 && byCode[0] < byCode[1] && byCode[1] < byCode[2]);
    const QList<qsizetype> byName = order(u"po_nazivu"_s);
    // By name the order is Aleksinac, Bela Palanka, Pirot, which are the indexes 1, 2, 0.
    EXPECT_TRUE(byName[1] >= 0 && byName[1] < byName[2] && byName[2] < byName[0]);
    // By organisation, then code: none (Pirot 00001, Bela Palanka 00003) before PSS Niš's Aleksinac.
    const QList<qsizetype> byOffice = order(u"Po_Sluzbi"_s);
    EXPECT_TRUE(byOffice[0] >= 0 && byOffice[0] < byOffice[2] && byOffice[2] < byOffice[1]);
    common::PlacesPrint<MESTA, Sluzbe> print(*session, u"PO_SIFRI"_s);
    const QString t = text(print.print);
    EXPECT_TRUE(t.contains(u"SPISAK MESTA"_s) && t.contains(u"PSS Niš"_s));
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/places_by_code.txt"));
}

TEST_P(GovedaWorkSheetTest, BullSelectionOfTheChosenAnimalWithItsTextSet)
{
    // The update is plain SQL and needs the table's name as the engine knows it. A small Statement
    // expands {GRLA}, and section() takes what follows FROM in its text, which then fills %1.
    exec(u"UPDATE %1 SET BROJPEDIGREA = 'PED-77', RBNASMOTRI = 12, MASA12MES = 420, NAPOMENA = 'Miran'"
         " WHERE IDG = 'RS02'"_s.arg(data::Statement(*session, u"SELECT 1 FROM {GRLA}"_s).sql().section(u" FROM "_s, 1)));
    auto print = bullSelectionReport(*session, u"RS02"_s, {u"Dobri uslovi"_s, u"Za pripust"_s, u"Prosek iznad"_s});
    const QString form = text(*print);
    for (const char *value : {"RS02", "PED-77", "12", "420", "Miran", "Ana Antić", "Pirot", "Dobri uslovi", "Za pripust",
                              "Prosek iznad"})
        EXPECT_TRUE(form.contains(QString::fromUtf8(value))) << value << form.toStdString();
    // The report is for one animal, so another of the same owner must not slip in.
    EXPECT_FALSE(form.contains(u"RS01"_s));
    report::testing::expectMatchesGolden(form, QStringLiteral(HERDBOOK_TEST_DATA "/bull_selection.txt"));
    // No text set: the three boxes stay empty, the form is printed.
    auto empty = bullSelectionReport(*session, u"RS02"_s, {});
    // The pedigree number shows that the animal's data is still filled in, and the text of the
    // first report must not carry over into this one.
    const QString plain = text(*empty);
    EXPECT_TRUE(plain.contains(u"PED-77"_s));
    EXPECT_FALSE(plain.contains(u"Dobri uslovi"_s));
}

TEST_P(GovedaWorkSheetTest, CancelledRemarkPrintsNoWorkSheet)
{
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    Internal::registerWorkSheets(registry);
    int asked = 0;
    registry.remove(u"UnosNapomene"_s);
    registry.add(u"UnosNapomene"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [&asked](const ui::ProcedureCall &) {
                     ++asked;
                     return ui::ResponseCode::Cancelled;
                 });
    struct Unregister
    {
        ~Unregister()
        {
            for (const char *name : {"UnosNapomene", "RadniListVlasnik", "RadniListVlasnikM", "IspisFarmListaM", "IspisMesta"})
                ui::ProcedureRegistry::program().remove(QString::fromLatin1(name));
        }
    } unregister;
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    // The print procedures take the owner and the place from the session's current records, so
    // these two lines stand for the rows highlighted in the lists.
    shared->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    shared->record<MESTA>().SH_MESTA = u"00001"_s;
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = shared;
    for (const char *name : {"RadniListVlasnik", "RadniListVlasnikM"})
        EXPECT_EQ(registry.call(QString::fromLatin1(name), ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled)
            << name;
    // One question for each procedure: the cancel came from the remark form and not from an
    // earlier exit.
    EXPECT_EQ(asked, 2);
}

} // namespace

