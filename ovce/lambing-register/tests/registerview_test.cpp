// The register of a breed on each engine: the text export byte for byte, the
// three print layouts as text (the Latin one with its unnumbered lambs, the
// Cyrillic one with the numbered only and the parents found by the lamb's
// owner, the newer one with its notes and its closing count), the layout
// chosen by office and period, the copies on the request, and the list's
// in-place edit refusing a lamb identifier another row carries.

#include "lambingfixture.h"

#include "ovce/lambing-register/lambingprofile.h"

#include "families/flock/calvingregister/flockregister.h"
#include "families/flock/tests/calvings/flockregisterviewcases.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/SPARN.h"
#include "ovce_dict/tables/SPARS.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "platform/data/exec.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/page.h"
#include "platform/report/pagecheck.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QFile>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

using namespace Qt::StringLiterals;
using ui::RequestCode;

namespace {

using ovce::PJAG;
using ovce_lambing_test::day;

class OvceRegisterView : public ovce_lambing_test::LambingTest
{
protected:
    void SetUp() override
    {
        LambingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        flockbirthtest::registerSeason<ovce::Sluzbe, ovce::MESTA>(*session, *state, u"OOO Ovčar"_s);
        if (HasFatalFailure())
            return;
        // Numbered, unnumbered, from another organisation, of another breed.
        registered(u"1"_s, day(2024, 3, 1), [](PJAG &p) {
            p.BROJ_REGISTRA = 17;
            p.TETOVIR = u"0001724"_s;
            p.ACS = u"RS0000000100"_s;
            p.POL = u"M"_s;
            p.TEZINA = 4.5;
            p.TETOVIR_O = u"R1"_s;
            p.IDO = u"RS0000000010"_s;
            p.DATUMZ = day(2024, 5, 10);
            p.TEZINAZ = 22.25;
            p.KLASA = u"I"_s;
            p.MKLJUC = 101;
            p.OKLJUC = 201;
        });
        registered(u"2"_s, day(2024, 3, 2), [](PJAG &p) {
            p.BROJ_REGISTRA = 18;
            p.TETOVIR = u"0002"_s;
            p.TETOVIR_O = u"R2"_s;      // the other owner's ram
            p.UPOTREBA = u"U"_s;
        });
        registered(u"5"_s, day(2024, 3, 4), [](PJAG &p) {
            p.TETOVIR = u"0005"_s;
            p.MANA = u"slab"_s;
        });
        registered(u"3"_s, day(2024, 3, 3), [](PJAG &p) { p.MANA = u"X iz druge OOO"_s; });
        registered(u"4"_s, day(2024, 3, 3), [](PJAG &p) { p.RASA = u"VIRTEMBERG"_s; });
        windows->record<ovce::Rase>().RASA = u"PRAMENKA"_s;
    }

    flock::FlockRegisterSelection selection() const
    {
        return {.breed = u"PRAMENKA"_s, .from = day(2023, 10, 1), .to = day(2024, 9, 30)};
    }
};

struct TextCase
{
    using Records = ovce::LambingRecords;
    static inline const QByteArray lines =
        "17 2024;Vlasnik 0001;Novi Sad,Dunavska 5  II;0001724;M;01/03/24;10/05/24;J;R1;E1;  4.50;  0.00; 22.25;I;\r\n"
        "18 2024;Vlasnik 0001;Novi Sad,Dunavska 5  II;0002;;02/03/24;;J;R2;E1;  0.00;  0.00;  0.00;;\r\n"
        "0 2024;Vlasnik 0001;Novi Sad,Dunavska 5  II;0005;;04/03/24;;J;;E1;  0.00;  0.00;  0.00;;slab\r\n";
    static inline const QString remark = u"ž"_s;
    static inline const QByteArray narrowed =
        "0 2024;Vlasnik 0001;Novi Sad,Dunavska 5  II;0005;;04/03/24;;J;;E1;  0.00;  0.00;  0.00;;\x9e\r\n";
};

FLOCK_REGISTER_TEXT_CASE(OvceRegisterView, TextCase)

// A cancelled export writes no file: the one written before stays whole,
// whether the lines come from one statement or from the view a query narrows.
TEST_P(OvceRegisterView, ACancelledExportLeavesTheFileWrittenBefore)
{
    const QString path = folder.filePath(u"EKSPORT.TXT"_s);
    for (const QString &query : {QString(), u"PJA:TETOVIR <> ''"_s}) {
        SCOPED_TRACE(query.toStdString());
        {
            QFile before(path);
            ASSERT_TRUE(before.open(QIODevice::WriteOnly | QIODevice::Truncate));
            before.write("earlier\r\n");
        }
        flock::FlockRegisterSelection s = selection();
        s.query = query;
        bool cancelled = false;
        EXPECT_TRUE(flock::writeFlockRegisterText<ovce::LambingRecords>(*session, s, path, [](int) { return false; },
                                                                        &cancelled));
        EXPECT_TRUE(cancelled);
        QFile after(path);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), QByteArray("earlier\r\n"));
    }
}

TEST_P(OvceRegisterView, ThePrintsAsText)
{
    flockbirthtest::expectRegisterPrints<ovce::LambingRecords>(*windows, selection());
    // The Latin and Cyrillic forms' PDF file carries "IzvodRegistra" and "Ovce"; the newer one its report's name.
    for (const auto layout : {flock::FlockRegisterLayout::Latin, flock::FlockRegisterLayout::Cyrillic,
                              flock::FlockRegisterLayout::Newer}) {
        const auto print = flock::flockRegisterPrint<ovce::LambingRecords>(*session, layout, selection(), 1);
        const std::optional<report::PdfDocumentInfo> info = print->controller().documentInfo();
        ASSERT_EQ(info.has_value(), layout != flock::FlockRegisterLayout::Newer);
        if (info) {
            EXPECT_EQ(info->subject, u"IzvodRegistra"_s);
            EXPECT_EQ(info->creator, u"Ovce"_s);
            EXPECT_EQ(info->producer, u"IzvodRegistra"_s);
        }
    }
    EXPECT_EQ(flock::flockMissingKeysMessage(1), u"U registru postoji       1 jagnjadi kojima nisu uneti kljucevi roditelja!"_s);
    EXPECT_TRUE(flock::flockMissingKeysMessage(0).isEmpty());
}

// The register prints' column titles read apart: no two titles of one line
// of the heading run into each other ("јагњењу" and "залуч.", "Оцена" and
// "Класа" in the newer form, "jagnjenju" and "dana" in the Latin one would
// read as one word).
TEST_P(OvceRegisterView, TheRegistersColumnTitlesStandApart)
{
    struct Heading
    {
        flock::FlockRegisterLayout layout;
        double top, bottom; // where the column titles lie on the sheet, mm
    };
    for (const Heading &h : {Heading{flock::FlockRegisterLayout::Newer, 20, 42},
                             Heading{flock::FlockRegisterLayout::Latin, 20, 40}}) {
        SCOPED_TRACE(int(h.layout));
        const auto print = flock::flockRegisterPrint<ovce::LambingRecords>(*session, h.layout, selection(), 1);
        report::PageCollector pages;
        ASSERT_EQ(print->runTo(pages, print->request()), report::ReportOutcome::Completed);
        ASSERT_FALSE(pages.pages.isEmpty());
        QList<std::pair<QString, QRectF>> titles;
        for (const report::PlacedItem &item : pages.pages.first().items) {
            const QRectF ink = report::inkOf(item);
            // The heading's column titles lie above the first row, below the page's title lines.
            if (!ink.isEmpty() && ink.top() > h.top && ink.top() < h.bottom)
                titles.append({item.text, ink});
        }
        ASSERT_GT(titles.size(), 10);
        constexpr double kGapMm = 0.8;
        QStringList touching;
        for (const auto &[a, inkA] : titles)
            for (const auto &[b, inkB] : titles) {
                const bool oneLine = inkA.top() < inkB.bottom() && inkB.top() < inkA.bottom();
                if (oneLine && inkA.left() < inkB.left() && inkB.left() - inkA.right() < kGapMm)
                    touching << a + u" | "_s + b;
            }
        EXPECT_TRUE(touching.isEmpty()) << touching.join(u", "_s).toStdString();
    }
}

FLOCK_REGISTER_LAYOUT_CASES(OvceRegisterView)

struct EditCase
{
    static inline const QString listTitle = u"REGISTAR JAGNJENJA"_s;
    static inline const QString takenId = u"RS0000000100"_s;
    static inline const QString newId = u"RS0000000200"_s;
    // Ovce's rows are checked by their edit only.
    static void rows(ui::RecordListView &) {}
};

FLOCK_REGISTER_EDIT_CASE(OvceRegisterView, EditCase)
FLOCK_REGISTER_KINSHIP_CASE(OvceRegisterView)

// A lambing inserted in the register of a breed is of that breed, so that it
// stays in the register it was typed into.
TEST_P(OvceRegisterView, ALambingInsertedInPlaceTakesTheRegistersBreed)
{
    messages->setAnswer(2); // "NE" to the kinship question
    callWindow<ui::ListWindow>(u"VidiRegistarJagnjenja"_s, RequestCode::None, [&](ui::ListWindow &w) {
        ui::RecordListView *list = w.list();
        ASSERT_EQ(list->rowCount(), 3);
        list->setCurrentIndex(0);
        list->insertInPlace();
        const int at = list->currentIndex();
        ASSERT_TRUE(list->setCellText(at, 0, u"0001"_s));     // ŠIFRA
        ASSERT_TRUE(list->setCellText(at, 2, u"0009"_s));     // TETOVIR
        ASSERT_TRUE(list->setCellText(at, 6, u"05/03/24"_s)); // DATUM
        ASSERT_TRUE(list->setCellText(at, 9, u"E1"_s));       // TETOVIR M
        EXPECT_TRUE(list->commitEdit());
        EXPECT_EQ(list->rowCount(), 4);
    });
    EXPECT_EQ(column(u"SELECT RASA, DATUM FROM {PJAG} WHERE TETOVIR = '0009'"_s),
              QStringList{u"PRAMENKA|%1"_s.arg(day(2024, 3, 5))});
}

TEST_P(OvceRegisterView, TheExtractsForTattooing)
{
    // The first lamb's service lies in a plan of its dam begun 310 to 144 days
    // before the lambing; the second has none. A row without an owner takes
    // its owner at registration, another owner's too.
    ASSERT_TRUE(datatest::insertRow<ovce::SPARN>(*session, [](ovce::SPARN &n) {
        n.ID = u"RS0000000010"_s;
        n.GODINA = 2024;
        n.KVARTAL = 1;
        n.ODDANA = day(2023, 7, 1);
        n.DODANA = day(2023, 9, 30);
    }));
    ASSERT_TRUE(datatest::insertRow<ovce::SPARS>(*session, [](ovce::SPARS &s) {
        s.ID = u"RS0000000010"_s;
        s.GODINA = 2024;
        s.KVARTAL = 1;
        s.ODDANA = day(2023, 7, 1);
        s.ID_OVCE = u"RS0000000001"_s;
    }));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET DATUM_O = :d WHERE RECNO = '1'"_s, {{u"d"_s, day(2023, 9, 25)}}));
    registered(u"6"_s, day(2024, 3, 5), [](PJAG &p) {
        p.SH_VLASNIKA = QString();
        p.REGVLASNIK = u"0002"_s;
    });
    ASSERT_TRUE(flock::fillFlockMissingOwners<ovce::LambingRecords>(*session));
    EXPECT_EQ(column(u"SELECT SH_VLASNIKA FROM {PJAG} WHERE RECNO = '6'"_s), QStringList{u"0002"_s});
    for (const bool shortForm : {false, true})
        for (const bool tagged : {false, true}) {
            const QString name = (shortForm ? u"IzvodRegistraNov_Skracen"_s : u"IzvodRegistraNov"_s)
                                 + (tagged ? u"_markica"_s : QString());
            SCOPED_TRACE(name.toStdString());
            std::unique_ptr<report::ViewReport> print = flock::flockExtractPrint<ovce::LambingRecords>(
                *windows, {.owner = u"0001"_s, .from = day(2023, 10, 1), .to = day(2024, 9, 30), .onlyTagged = tagged,
                           .shortForm = shortForm});
            report::testing::CheckedPages text;
            EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed);
            EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
            if (!tagged || !shortForm)
                report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + name + u".txt"_s);
        }
    // A breeder without an address: his place alone, no comma after it.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {VLASNICI} SET ADRESA = '' WHERE SH_VLASNIKA = '0001'"_s));
    std::unique_ptr<report::ViewReport> print = flock::flockExtractPrint<ovce::LambingRecords>(
        *windows, {.owner = u"0001"_s, .from = day(2023, 10, 1), .to = day(2024, 9, 30)});
    report::TextRenderer text;
    EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed);
    EXPECT_TRUE(text.text().contains(u"| 2024 | Novi Sad |"_s)) << text.text().toStdString();
    EXPECT_FALSE(text.text().contains(u"Novi Sad,"_s)) << text.text().toStdString();
}

TEST_P(OvceRegisterView, ACancelledPeriodEndsTheExtractBeforeTheOwnersAreFilled)
{
    registered(u"6"_s, day(2024, 3, 5), [](PJAG &p) { p.SH_VLASNIKA = QString(); });
    windows->record<ovce::VLASNICI>().SH_VLASNIKA = u"0001"_s;
    periodAnswer = ui::ResponseCode::Cancelled;
    for (const QString &name : {u"IzvodRegistraNov"_s, u"IzvodRegistraNov_Skracen"_s})
        EXPECT_EQ(registry.call(name, RequestCode::None, caller(), frame.get()), ui::ResponseCode::Cancelled);
    EXPECT_EQ(column(u"SELECT COALESCE(SH_VLASNIKA, '') FROM {PJAG} WHERE RECNO = '6'"_s), QStringList{QString()});
}

// A fix-up of the owners the database refuses stops the extract, saying what
// to do with the engine's words after.
TEST_P(OvceRegisterView, ARefusedOwnersFixUpStopsTheExtractAndSaysWhatToDo)
{
    // Row 6 would take the owner 0001 beside row 1's tattoo, which an index forbids.
    registered(u"6"_s, day(2024, 3, 5), [](PJAG &p) {
        p.SH_VLASNIKA = QString();
        p.TETOVIR = u"0001724"_s;
    });
    ASSERT_TRUE(data::exec(*session, u"CREATE UNIQUE INDEX PJAG_TEST_OWNER_TATTOO ON {PJAG} (SH_VLASNIKA, TETOVIR) "
                                     u"WHERE SH_VLASNIKA <> '' AND TETOVIR <> ''"_s));
    windows->record<ovce::VLASNICI>().SH_VLASNIKA = u"0001"_s;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [] { flockbirthtest::answerOutputDialog(false); });
    poll.start();
    EXPECT_EQ(registry.call(u"IzvodRegistraNov"_s, RequestCode::None, caller(), frame.get()), ui::ResponseCode::Cancelled);
    poll.stop();
    const QString told = u"Izvod nije odštampan: redovima registra bez vlasnika nije upisan vlasnik iz registra, pa bi "
                         u"izvod bio nepotpun. Proverite vezu sa bazom podataka, pa pokušajte ponovo.\n"_s;
    expectToldWithTheEnginesWords(told);
}

// "IZBOR ISPISA" of the owner's sheep list: "DETALJAN" (chosen when the window
// opens) starts the detailed register extract, "SKRAĆEN" the short one, Cancel
// neither; "SAMO SA MARKICOM" stays as last left for every later extract.
TEST_P(OvceRegisterView, TheExtractChoiceStartsTheChosenExtractAndKeepsTheTagSwitch)
{
    QStringList started;
    for (const QString &name : {u"IzvodRegistraNov"_s, u"IzvodRegistraNov_Skracen"_s}) {
        registry.remove(name);
        registry.add(name, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [&started, name](const ui::ProcedureCall &) {
            started << name + (flock::flockOnlyTagged() ? u"+markica"_s : QString());
            return ui::ResponseCode::Completed;
        });
    }
    flock::flockOnlyTagged() = false;
    const struct
    {
        const char *button;   // pressed after the choice
        const char *choice;   // the radio button clicked, or none
        bool tick;            // "SAMO SA MARKICOM" clicked
        ui::ResponseCode answer;
        QStringList started;
    } cases[] = {{"ok", nullptr, false, ui::ResponseCode::Completed, {u"IzvodRegistraNov"_s}},
                 {"ok", "brief", true, ui::ResponseCode::Completed, {u"IzvodRegistraNov_Skracen+markica"_s}},
                 {"ok", nullptr, false, ui::ResponseCode::Completed, {u"IzvodRegistraNov+markica"_s}},
                 {"cancel", "brief", true, ui::ResponseCode::Cancelled, {}},
                 {"ok", "brief", false, ui::ResponseCode::Completed, {u"IzvodRegistraNov_Skracen"_s}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << " " << (c.choice ? c.choice : "-") << " " << c.tick);
        started.clear();
        bool opened = false;
        const ui::ResponseCode answer = callWindow<ui::WindowController>(
            u"IzborSpiskaZaTetoviranje"_s, RequestCode::None, [&](ui::WindowController &w) {
                opened = true;
                QWidget *top = w.widget();
                EXPECT_EQ(top->windowTitle(), u"IZBOR ISPISA"_s);
                EXPECT_TRUE(top->findChild<QRadioButton *>(u"detailed"_s)->isChecked());
                if (c.choice)
                    top->findChild<QRadioButton *>(QString::fromLatin1(c.choice))->click();
                if (c.tick)
                    top->findChild<QCheckBox *>(u"tagged"_s)->click();
                top->findChild<QPushButton *>(QString::fromLatin1(c.button))->click();
            });
        EXPECT_TRUE(opened);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(started, c.started);
    }
    flock::flockOnlyTagged() = false;
}

FLOCK_EXTRACT_OUTPUT_CASE(OvceRegisterView, ovce::VLASNICI)

INSTANTIATE_TEST_SUITE_P(Engines, OvceRegisterView, HB_ENGINES);

} // namespace
