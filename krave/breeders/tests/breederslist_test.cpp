// The breeders list's counts on each engine: cows and heifers with and
// without a herd-book number, the breed groups, the way of keeping, the
// register-only animals, inactive owners and culled animals left out, and the
// recent lactations (longer than 210 days, at most 1825 days before the report
// date, or after it) averaged in real arithmetic.

#include "kravetestsupport.h"

#include "families/cattle/tests/breeders/cattlebreederslistrun.h"

#include "krave/breeders/kravebreederslist.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/QSpisak.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "krave/breeders/breedersexport.h"
#include "krave/breeders/breedersprints.h"
#include "krave/breeders/breederprocedures.h"
#include "krave_dict/tables/METODE.h"
#include "platform/core/codepage.h"
#include "platform/data/exec.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "krave/lactations/reviewparameters.h"
#include "platform/core/decimal.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "checkedpages.h"
#include "programprocedures.h"
#include "reportgolden.h"
#include "tableaway.h"
#include "windowdriver.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;

// Fills a small herd of six owners and checks the breeders list from the counts up to the window,
// the text export and the prints. The fixture sets up owners, animals and lactations around the
// limits of the counting rules, and each test fills the work table from them or lets the list
// window do it. Day 50000 serves as the report date, and the lactations' days are given relative
// to it. Review parameters, the program's procedures and the current folder outlast a single test,
// so the tests that change them put them back.
constexpr qint32 kReport = 50000;

class BreedersListTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The base class may skip an engine or fail to set it up, and the herd below cannot be
        // written without a working session.
        if (IsSkipped() || HasFatalFailure())
            return;
        herd = kravetest::Herd(*session);
        herd.office(3, u"ROO Čačak"_s);
        herd.place(u"00001"_s, u"Čačak"_s, [](MESTA &m) { m.SH_SLUZBE = 3; });
        // Two owners with living animals are tied, one by a longer description and one by "VEZ"
        // alone, and both must land in VEZANO; 0001 must land in SLOBODNO.
        owner(u"0001"_s, u"SLOBODNO SA ISPUSTIMA"_s);
        owner(u"0002"_s, u"VEZANO BEZ ISPUSTA"_s);
        owner(u"0003"_s, u"VEZANO"_s, 1);   // inactive
        owner(u"0004"_s, u"SLOBODNO"_s);    // culled animals only
        owner(u"0005"_s, u"VEZ"_s);
        owner(u"0006"_s, QString());        // no animals
        // Owner 0001 covers the four herd-book columns: A1 and A5 are cows with a number, A3 a cow
        // without one, A6 a heifer with one and A2 a heifer without. A3 also has a register number
        // alone and gives SARB 1, while the culled A4 may not change a count.
        animal(u"A1"_s, u"0001"_s, u"HF"_s, 0, u"H1"_s);
        animal(u"A2"_s, u"0001"_s, u"HF"_s, 1);
        animal(u"A3"_s, u"0001"_s, u"SIM"_s, 0, QString(), u"R1"_s);
        animal(u"A4"_s, u"0001"_s, u"HF"_s, 0, u"H4"_s, QString(), u"I"_s);
        animal(u"A5"_s, u"0001"_s, u"BS"_s, 0, u"H5"_s);
        animal(u"A6"_s, u"0001"_s, u"JER"_s, 1, u"H6"_s);
        animal(u"B1"_s, u"0002"_s, u"SIM"_s, 1);
        animal(u"B2"_s, u"0002"_s, u"SIM"_s, 1, QString(), u"R2"_s);
        animal(u"C1"_s, u"0003"_s, u"HF"_s, 0, u"H7"_s);
        animal(u"D1"_s, u"0004"_s, u"HF"_s, 0, u"H8"_s, QString(), u"I"_s);
        animal(u"E1"_s, u"0005"_s, u"HF"_s, 0, u"H9"_s);
        // Three of these lactations count: the second of A1, that of A3 and that of E1. One
        // wrongly admitted would show at once, since owner 0001 must end with two lactations and
        // 6000 + 5001 = 11001 litres.
        lactation(u"A1"_s, 1, 211, kReport - 1826, 9000, 400, 300);   // too old
        lactation(u"A1"_s, 2, 211, kReport - 1825, 6000, 240, 200);   // the oldest that counts
        lactation(u"A1"_s, 3, 210, kReport, 9000, 400, 300);          // too short
        lactation(u"A1"_s, 4, 300, kReport, 0, 400, 300);             // no standard milk
        lactation(u"A3"_s, 1, 300, kReport + 10, 5001, 200, 170);     // after the report date
        lactation(u"A4"_s, 1, 300, kReport, 9000, 400, 300);          // a culled cow's
        lactation(u"C1"_s, 1, 300, kReport, 9000, 400, 300);          // an inactive owner's
        lactation(u"E1"_s, 1, 400, kReport - 100, 7000, 280, 230);
    }

    // The name is built from the code, as in "Vlasnik 0005", which lets the print and export tests
    // look for an owner by text.
    void owner(const QString &code, const QString &keeping, int inactive = 0)
    {
        herd.owner(code, u"Vlasnik "_s + code, u"00001"_s, [&](VLASNICI &v) {
            v.NACINDRZANJA = keeping;
            v.NEAKTIVAN = quint8(inactive);
        });
    }
    // By default the animal is alive and has neither a herd-book nor a register number, so a call
    // names just what sets its animal apart.
    void animal(const QString &id, const QString &owner, const QString &breed, int heifer,
                const QString &hb = QString(), const QString &rb = QString(), const QString &status = u"Ž"_s)
    {
        herd.animal(id, owner, [&](GRLA &g) {
            g.RASA = breed;
            g.JUNICA = quint8(heifer);
            g.HB = hb;
            g.RB = rb;
            g.STATUS = status;
        });
    }
    void lactation(const QString &id, int number, int days, qint32 day, int milk, int fat, int protein)
    {
        herd.lactation(id, number, [&](ZLaktac &z) {
            z.BRDANA = quint16(days);
            z.DATUM = day;
            z.LIT_S = quint16(milk);
            z.KGMM_S = quint16(fat);
            z.KGPRO_S = quint16(protein);
        });
    }
    // Fractions are scaled and rounded to integers so that the text is the same on each engine: an
    // average of 5500.5 is read as 550050 and 3.9996 % as 39996. The order by owner makes the rows
    // comparable as a list.
    QStringList counts()
    {
        return rows(u"SELECT SH_VLASNIKA, RBR, KSAHB, KBEZHB, JSAHB, JBEZHB, UKUPNO, HFKRAVA, HFJUNICA, SIMKRAVA, "
                    "SIMJUNICA, BSKRAVA, BSJUNICA, SLOBODNO, VEZANO, UKGOVEDA, SARB, UKLAKTACIJA, "
                    "CAST(ROUND(UKMLEKA) AS INTEGER), CAST(ROUND(MPROSEK * 100) AS INTEGER), "
                    "CAST(ROUND(UKMM * 100) AS INTEGER), CAST(ROUND(UKPROT * 100) AS INTEGER), "
                    "CAST(ROUND(MMPROC * 10000) AS INTEGER), CAST(ROUND(PROTPROC * 10000) AS INTEGER), "
                    "PODMLADAK, UKDANA FROM {QSpisak} ORDER BY SH_VLASNIKA"_s);
    }

    // Assigned in SetUp, because it needs the session that the base class opens there.
    kravetest::Herd herd;
};

INSTANTIATE_TEST_SUITE_P(Engines, BreedersListTest, KRAVE_ENGINES);

// Owners 0003, 0004 and 0006 must be missing: inactive, with a culled animal only, and without
// animals. Owner 0002 stays although it has no lactation, with zeros in the yields. The protein of
// 0001 is (200 + 170) / 2 = 185 kg, which is 3.3633 % of 5500.5 litres.
TEST_P(BreedersListTest, CountsEveryActiveOwnersLivingAnimalsAndAveragesRecentLactations)
{
    const common::breeders::FillOutcome outcome = fillBreedersList(*session, kReport, QString());
    ASSERT_TRUE(outcome) << qPrintable(common::breeders::fillFailureText(outcome));
    // 0001: 6000 + 5001 litres over two lactations is 5500.5 on average, not 5500;
    // fat (240 + 200) / 2 = 220 kg is 3.9996 % of it.
    EXPECT_EQ(counts(), (QStringList{
                            u"0001|1|2|1|1|1|5|1|1|1|0|1|0|5|0|5|1|2|11001|550050|22000|18500|39996|33633|0|0"_s,
                            u"0002|1|0|0|0|2|2|0|0|0|2|0|0|0|2|2|1|0|0|0|0|0|0|0|0|0"_s,
                            u"0005|1|1|0|0|0|1|1|0|0|0|0|0|0|1|1|0|1|7000|700000|28000|23000|40000|32857|0|0"_s}));
}

// The breed narrows animals and lactations together: for SIM owner 0001 keeps A3 and its 5001
// litres, so the 6000 litres of the HF cow A1 must be gone from the average. Owner 0005 has an HF
// cow alone and drops out. The JER filling then leaves one row; a leftover from the SIM filling
// would show as owner 0002.
TEST_P(BreedersListTest, ABreedCountsOnlyItsAnimalsAndTheirLactations)
{
    ASSERT_TRUE(fillBreedersList(*session, kReport, u"SIM"_s));
    EXPECT_EQ(counts(), (QStringList{
                            u"0001|1|0|1|0|0|1|0|0|1|0|0|0|1|0|1|1|1|5001|500100|20000|17000|39992|33993|0|0"_s,
                            u"0002|1|0|0|0|2|2|0|0|0|2|0|0|0|2|2|1|0|0|0|0|0|0|0|0|0"_s}));
    // A new filling starts from an empty table.
    ASSERT_TRUE(fillBreedersList(*session, kReport, u"JER"_s));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, UKUPNO, JSAHB FROM {QSpisak}"_s), (QStringList{u"0001|1|1"_s}));
}

// The minimum of 2 hides owner 0005 on the screen but not in the XML, which holds 3 breeders
// against 2 rows. The totals cover the visible rows: heifers without a number are 1 + 2 = 3, and
// animals 5 + 2 = 7.
TEST_P(BreedersListTest, ListShowsOwnersFromTheMinimumWithTotalsAndExportsTheWholeTable)
{
    const std::shared_ptr<data::Session> shared(newSession().release());
    cattletest::expectBreedersListFromMinimum(shared, {
        .organisation = u"PSS Mačva"_s,
        .reportDay = kReport,
        .registerProcedures = &registerBreedersProcedures,
        .registered = {u"SpisakOdgajivaca"_s, u"ExportOdgajivaciXML"_s},
        .minimumOfTwo = [] { setBreedersReviewParameters({.minimumAnimals = 2, .breed = QString(), .heifers = false}); },
        .noMinimum = [] { setBreedersReviewParameters({}); },
        // 0005 has one animal: below the minimum of 2.
        .rows = 2,
        // (5500.5 + 0) / 2 owners = 2750.25, shown as 2750.
        .totals = u"Ukupno odgajivača: 2   2   1   1   3   7   1   1   2,750"_s,
        .alsoInList =
            [](ui::ListWindow &w) {
                // The counts stand under their groups' captions, each column's own title below.
                QStringList headings;
                // Two columns are titled "sa HB" and two "bez HB", so the caption of the group is
                // put before the title to tell them apart.
                for (const ui::ListColumn &c : w.list()->declaration().columns)
                    headings << (c.group.isEmpty() ? c.header : c.group + u" / "_s + c.header);
                EXPECT_EQ(headings.mid(4), (QStringList{u"KRAVE / sa HB"_s, u"KRAVE / bez HB"_s, u"JUNICE / sa HB"_s,
                                                        u"JUNICE / bez HB"_s, u"Ukupno"_s, u"KRAVE PO RASI / HF"_s,
                                                        u"KRAVE PO RASI / SIM"_s, u"KRAVE PO RASI / B S"_s,
                                                        u"PROSEK (Lit.)"_s}));
                EXPECT_EQ(headings.mid(0, 4), (QStringList{u"Sifra"_s, u"Prezime i ime"_s, u"Adresa"_s, u"Mesto"_s}));
            },
        .xmlPath = &breedersXmlPath,
        .xmlBreeders = 3});
}

// The query drops owner 0005, which has one animal. The blanks after the organisation's name may
// not reach the file name. The average of 5500.5 is written as 5501: the export rounds where the
// line below the list drops the fraction.
TEST_P(BreedersListTest, TextExportWritesTheFilteredBreedersInCodePage1250)
{
    ASSERT_TRUE(fillBreedersList(*session, kReport, QString()));
    datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
        v.SH_VLASNIKA = u"0009"_s;   // in no list: only its contract is looked at
    });
    QTemporaryDir dir;
    QString path;
    ASSERT_TRUE(exportBreedersText(*session, u"QSP:ukupno >= 2"_s, dir.path(), u"PSS Mačva  "_s, &path));
    EXPECT_EQ(QFileInfo(path).fileName(), u"SPISAK_ODG_PSS Mačva.txt"_s);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read as raw bytes, not as text, so that the comparison also covers the line ends and the
    // code page, in which č takes a single byte.
    const QByteArray bytes = file.readAll();
    const QString expected =
        u"IME\tADRESA\tMESTO\tHID\tBPG\tJMBG\tTELEFON1\tTELEFON2\tBR. UGOVORA\tDATUM UG.\tKRAVA SA HB\t"
        "KRAVA BEZ HB\tJUNICA SA HB\tJUNICA BEZ HB\tSA RB\tUKUPNO\tHF KRAVA\tSIM KRAVA\tPODMADAK\tPROSEK\r\n"
        "Vlasnik 0001\t\tČačak\t\t\t\t\t\t\t\t    2\t    1\t    1\t    1\t    1\t    5\t    1\t    1\t    0\t 5501\r\n"
        "Vlasnik 0002\t\tČačak\t\t\t\t\t\t\t\t    0\t    0\t    0\t    2\t    1\t    2\t    0\t    0\t    0\t    0\r\n"_s;
    EXPECT_EQ(bytes, core::encodeText(expected, core::CodePage::Cp1250));
    // A query may name the district: the view joins it.
    ASSERT_TRUE(exportBreedersText(*session, u"UPPER(TRE:NAZIV) = 'JUG'"_s, dir.path(), QString(), &path));
    // With no organisation the name ends right after the underscore. No owner's district matches
    // the query, so the single line end counted below belongs to the headings.
    EXPECT_EQ(QFileInfo(path).fileName(), u"SPISAK_ODG_.txt"_s);
    QFile empty(path);
    ASSERT_TRUE(empty.open(QIODevice::ReadOnly));
    EXPECT_EQ(empty.readAll().count("\r\n"), 1);
}

// Counts that cannot be made open no list: told in Serbian with what to do,
// then the driver's code with the step's mark and the engine's words.
TEST_P(BreedersListTest, CountsThatFailOpenNoListAndAreTold)
{
    const std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    ui::ErrorManager errors;
    ui::AppState state;
    ui::MessageRecorder messages;
    uitest::ProgramProcedures procedures(&registerBreedersProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    // The list asks for its parameters through this procedure. A replacement that completes at
    // once stands in for the dialog, which would otherwise wait for a user.
    registry.remove(u"UnosBrojaGrla"_s);
    registry.add(u"UnosBrojaGrla"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    // Removes the replacement from the program-wide registry even when an ASSERT leaves the test
    // early. Being declared after `procedures`, it is destroyed before it.
    struct Unregister
    {
        ~Unregister() { ui::ProcedureRegistry::program().remove(u"UnosBrojaGrla"_s); }
    } unregister;
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = shared;
    bool opened = false;
    {
        // Without the lactations table a statement of the filling fails on a real engine error.
        // The block limits this to the one call, and the table is back when it ends.
        datatest::TableAway away(*shared, ZLaktac::def());
        uitest::callAndAct<ui::ListWindow>(u"SpisakOdgajivaca"_s, [&](ui::ListWindow &) { opened = true; },
                                           [&] { return registry.call(u"SpisakOdgajivaca"_s, ui::RequestCode::None, caller, nullptr); });
    }
    EXPECT_FALSE(opened);
    ASSERT_EQ(messages.messages().size(), 1);
    const QString told = messages.messages().first().text;
    EXPECT_TRUE(told.startsWith(u"Grla i laktacije odgajivača nisu prebrojani, pa spisak odgajivača nije otvoren. "
                                "Otvorite spisak ponovo; ako se greška ponovi, javite je podršci.\n"_s))
        << qPrintable(told);
    // Looks behind the first line break, where the driver's code and the step's mark stand; the
    // sentence for the user is checked above. The engine's own words differ between engines and
    // are not compared.
    EXPECT_TRUE(told.section(u'\n', 1).contains(u"#A "_s)) << qPrintable(told);
}

// A minimum no owner reaches: an empty list, every action but "UPIT" disabled;
// the pop-up menu holds the actions in its own order.
TEST_P(BreedersListTest, AnEmptyListOffersOnlyItsQuery)
{
    const std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    ui::ErrorManager errors;
    ui::AppState state;
    uitest::ProgramProcedures procedures(&registerBreedersProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registry.remove(u"UnosBrojaGrla"_s);
    registry.add(u"UnosBrojaGrla"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) {
                     // Set from within the replaced dialog, as a user's entry would be, so the
                     // test also shows that the list reads the minimum after this procedure has
                     // run. The largest owner has 5 animals.
                     setBreedersReviewParameters({.minimumAnimals = 100, .breed = QString(), .heifers = false});
                     return ui::ResponseCode::Completed;
                 });
    struct Unregister
    {
        // The review parameters are shared by the whole program, so a minimum of 100 left behind
        // would empty the lists of later tests.
        ~Unregister()
        {
            ui::ProcedureRegistry::program().remove(u"UnosBrojaGrla"_s);
            setBreedersReviewParameters({});
        }
    } unregister;
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = shared;
    bool opened = false;
    uitest::callAndAct<ui::ListWindow>(u"SpisakOdgajivaca"_s, [&](ui::ListWindow &w) {
        opened = true;
        EXPECT_EQ(w.list()->rowCount(), 0);
        for (const char *action : {"list", "animals", "youngstock", "export", "kvirn", "programme", "print", "xml"})
            EXPECT_FALSE(w.button(QString::fromLatin1(action))->isEnabled()) << action;
        EXPECT_TRUE(w.button(u"query"_s)->isEnabled());
        QStringList menu;
        // The menu gives positions in the declared actions, which follow the order of the buttons.
        // "SPISAK ODG." is the first button but carries menu place 5, so it must come fifth.
        for (int i : w.menuActions())
            menu << w.list()->declaration().actions.at(i).text;
        EXPECT_EQ(menu, (QStringList{u"VIDI GRLA"_s, u"EKSPORT -> .TXT"_s, u"VIDI PODMLADAK"_s, u"EKSPORT za Kvirn"_s,
                                     u"SPISAK ODG."_s, u"ZA ODG. PROGRAM"_s, u"&ISPIS"_s, u"XML"_s}));
    }, [&] { return registry.call(u"SpisakOdgajivaca"_s, ui::RequestCode::None, caller, nullptr); });
    // The expectations above run only if the window appears; without this line a list that never
    // opened would pass.
    EXPECT_TRUE(opened);
}

// "EKSPORT -> .TXT" in the program's folder: a file that cannot be written, or
// a query that cannot be applied, is told (what happened and what to do, the
// engine's words under it) and no file is called created; the earlier one stays.
TEST_P(BreedersListTest, TextExportTellsAFileThatIsNotWritten)
{
    const std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    // The export reads the work table of the session it is called with, so the filling and the
    // call below have to share one.
    ASSERT_TRUE(fillBreedersList(*shared, kReport, QString()));
    ui::AppState state;
    state.setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
    ui::MessageRecorder messages;
    uitest::ProgramProcedures procedures(&registerBreedersProcedures);
    QTemporaryDir dir;
    // The export writes into the current folder, which belongs to the whole process. Declared
    // after `dir`, this guard is destroyed first, so the old folder is current again before the
    // temporary one is removed.
    struct Current
    {
        QString before = QDir::currentPath();
        ~Current() { QDir::setCurrent(before); }
    } current;
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString file = QDir::toNativeSeparators(QDir(dir.path()).filePath(u"SPISAK_ODG_PSS Mačva.txt"_s));
    // The two failures come before the success, because a file created earlier would make the
    // check for a missing file fail.
    const struct { const char *query; bool blocked; QString told; } cases[] = {
        {"", true, u"Datoteka %1 nije kreirana; ranija datoteka tog imena, ako postoji, ostala je nepromenjena. "
                   "Proverite da li je datoteka otvorena u drugom programu, da li se u folder sme pisati i da li na "
                   "disku ima mesta, pa pritisnite „EKSPORT -> .TXT“ ponovo.\n"_s.arg(file)},
        {"QSP:NEMA >= 1", false, u"Upit se ne može primeniti, pa datoteka %1 nije kreirana. Ispravite upit (ili ga "
                                 "obrišite) dugmetom „UPIT“, pa pritisnite „EKSPORT -> .TXT“ ponovo.\n"_s.arg(file)},
        {"QSP:ukupno >= 2", false, u"Kreirana je datoteka SPISAK_ODG_PSS Mačva.txt"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query);
        // A folder under the file's name blocks the writing without depending on access rights. It
        // is removed after the case so that the successful export can use the name.
        if (c.blocked)
            ASSERT_TRUE(QDir(dir.path()).mkdir(u"SPISAK_ODG_PSS Mačva.txt"_s));   // a folder where the file goes
        ui::ProcedureCall caller;
        caller.name = u"SpisakOdgajivaca"_s;
        caller.session = shared;
        const ui::ResponseCode response = ui::ProcedureRegistry::program().call(
            u"ExportOdgajivaca"_s, ui::RequestCode::None, caller, nullptr, {.query = QString::fromLatin1(c.query)});
        ASSERT_FALSE(messages.messages().isEmpty());
        const QString told = messages.messages().last().text;
        EXPECT_TRUE(told.startsWith(c.told)) << qPrintable(told);
        // The expected text tells the outcome: the messages of failure contain a line break before
        // the engine's words, and the message of success has none.
        const bool done = !c.told.contains(u'\n');
        EXPECT_EQ(response == ui::ResponseCode::Completed, done);
        if (!done) {
            EXPECT_FALSE(told.section(u'\n', 1).trimmed().isEmpty()) << qPrintable(told);
        }
        // isFile() is false for a folder as well, so the check also holds for the blocked case,
        // where something of that name does exist.
        EXPECT_EQ(QFileInfo(file).isFile(), done);
        if (c.blocked)
            ASSERT_TRUE(QDir(dir.path()).rmdir(u"SPISAK_ODG_PSS Mačva.txt"_s));
    }
}

TEST_P(BreedersListTest, ProgrammePrintsTheGoalOfTheChosenBreed)
{
    ASSERT_TRUE(fillBreedersList(*session, kReport, QString()));
    datatest::insertRow<METODE>(*session, [](METODE &m) {
        m.SHMETODE = 4;
        m.OPISHF = u"Cilj za HF"_s;
        m.OPISSIM = u"Cilj za SIM"_s;
        m.OPISW = u"Cilj za BS"_s;
    });
    // Only owner 0001 gets the method. The others have no goal to print, yet they must stay in the
    // programme, which the search for "Vlasnik 0005" in each case confirms.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {VLASNICI} SET SHMETODE = 4 WHERE SH_VLASNIKA = '0001'"_s));
    ui::AppState state;
    state.setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
    state.setSetting(u"Adresa"_s, u"Vojvode Mišića 1"_s);
    state.setSetting(u"Mesto"_s, u"Šabac"_s);
    // The breed reaches the print through the review parameters and not as an argument, so it has
    // to be set before breedersPrint is called.
    auto printed = [&](const QString &breed, const QString &query) {
        setBreedersReviewParameters({.minimumAnimals = 0, .breed = breed, .heifers = false});
        auto print = breedersPrint(*session, BreedersPrint::Programme, query);
        report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
        EXPECT_EQ(print->runTo(text), report::ReportOutcome::Completed);
        return text.text();
    };
    // BSS is no breed with a text of its own: it gets the BS goal by its first letter. JER and the
    // empty breed have no goal, so the words "Cilj za" may not appear at all.
    const struct { const char *breed, *goal; } cases[] = {{"HF", "Cilj za HF"}, {"SIM", "Cilj za SIM"},
                                                        {"BSS", "Cilj za BS"}, {"JER", nullptr}, {"", nullptr}};
    for (const auto &c : cases) {
        const QString text = printed(QString::fromLatin1(c.breed), QString());
        EXPECT_EQ(text.contains(u"Cilj za"_s), c.goal != nullptr) << c.breed;
        if (c.goal) {
            EXPECT_TRUE(text.contains(QString::fromLatin1(c.goal))) << qPrintable(text);
        }
        EXPECT_TRUE(text.contains(u"Vlasnik 0005"_s)) << qPrintable(text);
    }
    report::testing::expectMatchesGolden(printed(u"HF"_s, QString()),
                                         QStringLiteral(HERDBOOK_TEST_DATA "/breeders_programme.txt"));
    const QString filtered = printed(u"HF"_s, u"QSP:ukupno >= 2"_s);
    EXPECT_FALSE(filtered.contains(u"Vlasnik 0005"_s));
    EXPECT_TRUE(filtered.contains(u"Vlasnik 0002"_s));
    // Clears the breed left by the programme before the other two prints are compared with their
    // stored texts.
    setBreedersReviewParameters({});
    const struct { BreedersPrint kind; const char *expected; } prints[] = {
        {BreedersPrint::List, "/breeders_list.txt"}, {BreedersPrint::Lines, "/breeders_lines.txt"}};
    for (const auto &p : prints) {
        auto print = breedersPrint(*session, p.kind, QString());
        report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
        EXPECT_EQ(print->runTo(text), report::ReportOutcome::Completed);
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA) + QString::fromLatin1(p.expected));
    }
}

// A breeding goal of several sentences is printed whole, line under line in
// its column, and the next breeder starts below it: nothing runs into another text.
TEST_P(BreedersListTest, ProgrammePrintsALongGoalWholeBelowItsBreeder)
{
    ASSERT_TRUE(fillBreedersList(*session, kReport, QString()));
    QStringList words;
    // Numbered words show a lost, repeated or displaced piece of the goal. 120 words of 7 letters
    // with 119 blanks make 959 characters, which is within the length checked below.
    for (int i = 1; i <= 120; ++i)
        words << u"cilj%1"_s.arg(i, 3, 10, QLatin1Char('0'));
    const QString goal = words.join(u' ');
    ASSERT_LE(goal.size(), 1023);
    datatest::insertRow<METODE>(*session, [&](METODE &m) {
        m.SHMETODE = 4;
        m.OPISHF = goal;
    });
    ASSERT_TRUE(data::exec(*session, u"UPDATE {VLASNICI} SET SHMETODE = 4 WHERE SH_VLASNIKA IN ('0001', '0002')"_s));
    ui::AppState state;
    state.setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
    setBreedersReviewParameters({.minimumAnimals = 0, .breed = u"HF"_s, .heifers = false});
    auto print = breedersPrint(*session, BreedersPrint::Programme, QString());
    report::testing::CheckedPages pages;
    EXPECT_EQ(print->runTo(pages), report::ReportOutcome::Completed);
    setBreedersReviewParameters({});
    EXPECT_TRUE(pages.faults.isEmpty()) << qPrintable(pages.faults.join(u'\n'));
    // Every word of the goal, twice (two breeders), in its order.
    QStringList printed;
    // Matches a cell made of goal words and nothing else. A goal line that ran into another text
    // would not match, and its words would then be missing from the comparison.
    const QRegularExpression goalLine(u"^cilj\\d{3}( cilj\\d{3})*$"_s);
    for (const QString &line : pages.text().split(u'\n'))
        for (const QString &cell : line.split(u" | "_s))
            if (goalLine.match(cell.trimmed()).hasMatch())
                printed << cell.trimmed();
    // Joining the lines with blanks undoes the wrapping, whatever the width of the column. The
    // goal twice in a row also proves that the first breeder's text ended before the second's
    // began.
    EXPECT_EQ(printed.join(u' '), goal + u' ' + goal) << qPrintable(pages.text());
}

// Each print keeps its preview's place under its own name and shows its
// progress over the list's work table; the PDF files are all named as the list.
TEST_P(BreedersListTest, EachPrintKeepsItsOwnPlaceAndNamesItsFileAsTheList)
{
    const struct { BreedersPrint kind; const char *place; } prints[] = {
        {BreedersPrint::List, "IspisOdgajivaca"}, {BreedersPrint::Lines, "SpisakOdgNovi"},
        {BreedersPrint::Programme, "OdgajivackiProgram"}};
    for (const auto &p : prints) {
        auto print = breedersPrint(*session, p.kind, QString());
        EXPECT_EQ(print->controller().definition().name, QString::fromLatin1(p.place));
        EXPECT_EQ(print->controller().progressTitle(), u"Report QSpisak"_s) << p.place;
        // The title must be the same for the three prints although their definitions have
        // different names. The value is asserted to be present before it is read.
        const std::optional<report::PdfDocumentInfo> info = print->controller().documentInfo();
        ASSERT_TRUE(info.has_value()) << p.place;
        EXPECT_EQ(info->title, u"IspisOdgajivaca"_s) << p.place;
    }
}

// Needs no engine, so it is a plain test and runs once. The value 0.99 tells dropping from
// rounding, which would give 1, and an empty QVariant stands for a list without an average.
TEST(BreedersListAverage, DropsTheFraction)
{
    EXPECT_EQ(averageYield(QVariant::fromValue(core::Decimal::fromString(u"4166.8333"_s))), 4166);
    EXPECT_EQ(averageYield(QVariant::fromValue(core::Decimal::fromString(u"0.99"_s))), 0);
    EXPECT_EQ(averageYield(QVariant()), 0);
}

} // namespace
