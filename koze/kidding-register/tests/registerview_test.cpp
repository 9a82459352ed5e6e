// The register of a breed on each engine, in Koze's words: the books after
// the period dialog (a cancel opens none, an empty breed table disables the
// register's button), the duplicate identifiers of a period, the text export
// byte for byte, the three prints in the goats' forms as text (each also with
// every value at its full length, no text over another), the print chosen by
// office and period start, the count of kids without the parents' keys (and
// one that cannot be made), the list's rows (no "X" kid, red before blue) and
// its in-place edit through the kidding service, a refused one told.

#include "kiddingfixture.h"

#include "koze/kidding-register/kiddingprofile.h"

#include "families/flock/calvingregister/flockregister.h"
#include "families/flock/tests/calvings/flockregisterviewcases.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/SPARN.h"
#include "koze_dict/tables/SPARS.h"
#include "koze_dict/tables/Sluzbe.h"
#include "platform/data/exec.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtGui/QAction>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableWidget>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using koze::KiddingRecords;
using koze::PJAG;
using koze_kidding_test::day;

class KozeRegisterView : public koze_kidding_test::KiddingTest
{
protected:
    void SetUp() override
    {
        KiddingTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        flockbirthtest::registerSeason<koze::Sluzbe, koze::MESTA>(*session, *state, u"OOO Kozar"_s);
        if (HasFatalFailure())
            return;
        // Numbered with both keys, numbered without keys (its buck found by
        // tattoo), unnumbered without an identifier, from another
        // organisation, of another breed.
        registered(u"1"_s, day(2024, 3, 5), [](PJAG &p) {
            p.BROJ_REGISTRA = 17;
            p.TETOVIR = u"0001724"_s;
            p.ACS = u"RK0000000100"_s;
            p.POL = u"M"_s;
            p.TEZINA = 3.5;
            p.TETOVIR_O = u"B1"_s;
            p.IDO = u"RK0000000010"_s;
            p.DATUMZ = day(2024, 5, 10);
            p.TEZINAZ = 18.25;
            p.KLASA = u"I"_s;
            p.OPIS2 = u"normalno"_s;
            p.MKLJUC = 101;
            p.OKLJUC = 201;
        });
        registered(u"2"_s, day(2024, 3, 6), [](PJAG &p) {
            p.BROJ_REGISTRA = 18;
            p.TETOVIR = u"0002"_s;
            p.ACS = u"RK0000000200"_s;
            p.TETOVIR_O = u"B1"_s;
            p.UPOTREBA = u"P"_s;
        });
        registered(u"5"_s, day(2024, 3, 8), [](PJAG &p) {
            p.TETOVIR = u"0005"_s;
            p.UPOTREBA = u"P"_s;
            p.DATUMZ = day(2024, 5, 1);
        });
        registered(u"3"_s, day(2024, 3, 7), [](PJAG &p) { p.MANA = u"X iz druge OOO"_s; });
        registered(u"4"_s, day(2024, 3, 7), [](PJAG &p) { p.RASA = u"ALPINA"_s; });
        windows->record<koze::Rase>().RASA = u"SANSKA"_s;
    }

    flock::FlockRegisterSelection selection() const
    {
        return {.breed = u"SANSKA"_s, .from = day(2023, 10, 1), .to = day(2024, 9, 30)};
    }
};

struct TextCase
{
    using Records = KiddingRecords;
    static inline const QByteArray lines =
        "17 2024;Vlasnik 0001;Novi Sad,Dunavska 5  II;0001724;M;05/03/24;10/05/24;J;B1;D1;  3.50;  0.00; 18.25;I;\r\n"
        "18 2024;Vlasnik 0001;Novi Sad,Dunavska 5  II;0002;;06/03/24;;J;B1;D1;  0.00;  0.00;  0.00;;\r\n"
        "0 2024;Vlasnik 0001;Novi Sad,Dunavska 5  II;0005;;08/03/24;01/05/24;J;;D1;  0.00;  0.00;  0.00;;\r\n";
    // The ";" inside the remark is written as a blank.
    static inline const QString remark = u"ž;x"_s;
    static inline const QByteArray narrowed =
        "0 2024;Vlasnik 0001;Novi Sad,Dunavska 5  II;0005;;08/03/24;01/05/24;J;;D1;  0.00;  0.00;  0.00;;\x9e x\r\n";
};

FLOCK_REGISTER_TEXT_CASE(KozeRegisterView, TextCase)

TEST_P(KozeRegisterView, ATextFileThatCannotBeWrittenIsTold)
{
    EXPECT_FALSE(flock::writeFlockRegisterText<KiddingRecords>(*session, selection(), folder.filePath(u"no/such/E.TXT"_s)));
}

// Each of the three registers with a kid's values, its owner's name and
// address at their full lengths: each whole in its column, none over another,
// none off the sheet (the upright "BG" form's too).
TEST_P(KozeRegisterView, ThePrintsKeepValuesAtTheirFullWidthsApart)
{
    ASSERT_TRUE(data::exec(*session, u"UPDATE {VLASNICI} SET IME = :n, ADRESA = :a WHERE SH_VLASNIKA = '0001'"_s,
                           {{u"n"_s, u"Stojanović-Đorđević Mila."_s}, {u"a"_s, u"Bulevar kralja Petra 123a"_s}}));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {MESTA} SET NAZIV = :n WHERE SH_MESTA = '21000'"_s,
                           {{u"n"_s, u"Bačka Palanka Gornja Mala"_s}}));
    registered(u"9"_s, day(2024, 8, 28), [](PJAG &p) {
        p.BROJ_REGISTRA = 999999;
        p.TETOVIR = u"123456789012"_s;
        p.ACS = u"RK1234567890123"_s;
        p.POL = u"Ž"_s;
        p.DATUMZ = day(2024, 9, 28);
        p.TETOVIR_O = u"MK2024123456"_s;
        p.TETOVIR_M = u"MK2024654321"_s;
        p.IDO = u"RK0000000010"_s;
        p.TEZINA = 99.99;
        p.TEZINA30 = 99.99;
        p.TEZINAZ = 99.99;
        p.KLASA = u"III"_s;
        p.OCENAJAG = 9;
        p.OCENAZAL = 9;
        p.OPIS2 = u"sa pomoći vet."_s;
        p.MANA = u"slepo oko levo"_s;
        p.PRIMEDBA = u"ostavljeno za priplod"_s;
    });
    for (const flock::FlockRegisterLayout layout :
         {flock::FlockRegisterLayout::Latin, flock::FlockRegisterLayout::Cyrillic, flock::FlockRegisterLayout::Newer}) {
        SCOPED_TRACE(int(layout));
        std::unique_ptr<report::ViewReport> print = flock::flockRegisterPrint<KiddingRecords>(*windows, layout, selection(), 1);
        report::testing::CheckedPages pages;
        EXPECT_EQ(print->runTo(pages, print->request()), report::ReportOutcome::Completed);
        EXPECT_TRUE(pages.text().contains(u"RK1234567890123"_s) || pages.text().contains(u"RK1234567890"_s))
            << pages.text().toStdString();
        EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
        if (layout == flock::FlockRegisterLayout::Latin)
            EXPECT_TRUE(pages.text().contains(u"Bačka Palanka Gornja Mala, Bulevar kr"_s)) << pages.text().toStdString();
    }
}

TEST_P(KozeRegisterView, ThePrintsAsText)
{
    flockbirthtest::expectRegisterPrints<KiddingRecords>(*windows, selection());
    // The newer form's PDF file is titled and subjected "IzvodRegistra"; the others keep the report's name.
    for (const auto layout : {flock::FlockRegisterLayout::Newer, flock::FlockRegisterLayout::Latin}) {
        const auto print = flock::flockRegisterPrint<KiddingRecords>(*session, layout, selection(), 1);
        const std::optional<report::PdfDocumentInfo> info = print->controller().documentInfo();
        if (layout == flock::FlockRegisterLayout::Newer) {
            ASSERT_TRUE(info.has_value());
            EXPECT_EQ(info->title, u"IzvodRegistra"_s);
            EXPECT_EQ(info->subject, u"IzvodRegistra"_s);
        } else {
            EXPECT_FALSE(info.has_value());
        }
    }
    // Kids 2 and 5 lack a parent's key; with one more, three, told in the
    // system's own words (the sheep's word for the young, as the goats' say it).
    int rows = -1;
    EXPECT_TRUE(flock::flockRowsWithoutKeys<KiddingRecords>(*session, selection(), &rows));
    EXPECT_EQ(rows, 2);
    ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET OKLJUC = 0 WHERE RECNO = '1'"_s));
    const data::Result counted = flock::flockRowsWithoutKeys<KiddingRecords>(*session, selection(), &rows);
    EXPECT_EQ(flock::flockMissingKeysMessage(counted, rows),
              u"U registru postoji       3 jagnjadi kojima nisu uneti kljucevi roditelja!"_s);
    EXPECT_TRUE(flock::flockMissingKeysMessage(data::Result(), 0).isEmpty());
    // A count that cannot be made is told with what to do and the engine's
    // words, not passed over as if every kid had its parents' keys.
    flock::FlockRegisterSelection unread = selection();
    unread.query = u"PJA:NEMA_TOG_POLJA = 1"_s;
    const data::Result failed = flock::flockRowsWithoutKeys<KiddingRecords>(*session, unread, &rows);
    EXPECT_FALSE(failed);
    const QString told = flock::flockMissingKeysMessage(failed, rows);
    EXPECT_TRUE(told.startsWith(u"Registar je odštampan, ali nije prebrojano koliko grla u njemu nema unete ključeve "
                                u"roditelja: registar nije pročitan. Proverite vezu sa bazom, pa ponovite štampu da "
                                u"biste dobili taj broj.\n"_s))
        << told.toStdString();
    EXPECT_FALSE(told.section(u'\n', 1).trimmed().isEmpty()) << "the engine's words follow";
}

FLOCK_REGISTER_LAYOUT_CASES(KozeRegisterView)

struct EditCase
{
    static inline const QString listTitle = u"REGISTAR JARENJA"_s;
    static inline const QString takenId = u"RK0000000100"_s;
    static inline const QString newId = u"RK0000000300"_s;
    // The kidding's note in its own column; no "X" kid, red before blue.
    static void rows(ui::RecordListView &list)
    {
        EXPECT_EQ(list.declaration().columns.at(12).header, u"OPIS JARENJA"_s);
        EXPECT_EQ(list.row(0)->texts.at(12).trimmed(), u"normalno"_s);
        EXPECT_FALSE(list.row(0)->colours.text.isValid());       // both keys, weaned
        EXPECT_EQ(list.row(1)->colours.text, QColor(Qt::red));   // no keys, not weaned: red
        EXPECT_EQ(list.row(2)->colours.text, QColor(Qt::red));   // no keys, weaned
    }
};

FLOCK_REGISTER_EDIT_CASE(KozeRegisterView, EditCase)
FLOCK_REGISTER_KINSHIP_CASE(KozeRegisterView)

// An edit in place the database refuses: told in Serbian (not saved, what
// was typed kept in the register's row, what to do), then the engine's words
// under no "Error" caption; the row as it was.
TEST_P(KozeRegisterView, AnEditInPlaceTheDatabaseRefusesIsToldInSerbian)
{
    refuseStatements(u"PJAG"_s, u"UPDATE"_s, QString(), u"refused by the engine"_s);
    callWindow<ui::ListWindow>(u"VidiRegistarJagnjenja"_s, RequestCode::None, [&](ui::ListWindow &w) {
        ui::RecordListView *list = w.list();
        ASSERT_EQ(list->rowCount(), 3);
        list->setCurrentIndex(2);
        ASSERT_TRUE(list->setCellText(2, 3, u"RK0000000300"_s));
        EXPECT_FALSE(list->commitEdit());
        list->cancelEdit();
    });
    ASSERT_FALSE(messages->messages().isEmpty());
    const ui::MessageRequest &told = messages->messages().last();
    EXPECT_TRUE(told.text.startsWith(u"Podaci nisu upisani: baza podataka nije prihvatila upis. Ono što ste uneli "
                                     u"ostalo je u redu registra. Proverite vezu sa bazom i pokušajte ponovo.\n"_s))
        << told.text.toStdString();
    EXPECT_TRUE(told.text.section(u'\n', 1).contains(u"refused by the engine"_s)) << told.text.toStdString();
    EXPECT_TRUE(told.caption.isEmpty()) << told.caption.toStdString();
    EXPECT_EQ(column(u"SELECT ACS FROM {PJAG} WHERE RECNO = '5'"_s), QStringList{QString()});
}

// Seven characters never; one inside the period and one out; twice inside and
// once out; twins of one dam one line; a dam a line for each identifier.
struct DuplicatesCase
{
    using Records = koze::KiddingRecords;
    static constexpr flockbirthtest::DuplicateRow duplicateRows[] = {
        {.recno = "1", .dam = "RK0000000001", .acs = "RK12345", .inside = true},
        {.recno = "2", .dam = "RK0000000002", .acs = "RK12345", .inside = true},
        {.recno = "3", .dam = "RK0000000001", .acs = "RK0000009001", .inside = true},
        {.recno = "4", .dam = "RK0000000002", .acs = "RK0000009001", .inside = false},
        {.recno = "5", .dam = "RK0000000002", .acs = "RK0000009002", .inside = true},
        {.recno = "6", .dam = "RK0000000004", .acs = "RK0000009002", .inside = true},
        {.recno = "7", .dam = "RK0000000003", .acs = "RK0000009002", .inside = false},
        {.recno = "8", .dam = "RK0000000004", .acs = "RK0000009003", .inside = true},
        {.recno = "9", .dam = "RK0000000004", .acs = "RK0000009003", .inside = true},
        // A dam whose kids carry two duplicated identifiers is listed with both.
        {.recno = "10", .dam = "RK0000000002", .acs = "RK0000009003", .inside = true}};
    static inline const QStringList duplicatePairs = {u"RK0000000002|RK0000009002"_s, u"RK0000000002|RK0000009003"_s,
                                                      u"RK0000000003|RK0000009002"_s, u"RK0000000004|RK0000009002"_s,
                                                      u"RK0000000004|RK0000009003"_s};
};

FLOCK_DUPLICATE_IDS_CASE(KozeRegisterView, DuplicatesCase)

TEST_P(KozeRegisterView, ThePeriodDialogListsThePeriodsDuplicateIdentifiersBeforeItCloses)
{
    duplicateRows(DuplicatesCase::duplicateRows);
    // The period dialog lists them before it closes, in the goats' window.
    ui::Period period = state->period();
    period.from = day(2025, 1, 1);
    period.to = day(2025, 12, 31);
    state->setPeriod(period);
    QString notice;
    int listed = -1;
    const ResponseCode ok = callWindow<ui::WindowController>(u"OdDoDatumaReg"_s, RequestCode::None, [&](ui::WindowController &w) {
        uitest::callAndAct<ui::WindowController>(
            u"VidiDuple"_s, [&](ui::WindowController &d) {
                EXPECT_EQ(d.widget()->windowTitle(), u"DUPLI ID BROJEVI"_s);
                notice = d.widget()->findChild<QLabel *>()->text();
                listed = d.widget()->findChild<QTableWidget *>(u"pairs"_s)->rowCount();
            },
            [&] {
                w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
                return ResponseCode::Completed;
            });
    });
    EXPECT_EQ(ok, ResponseCode::Completed);
    EXPECT_EQ(listed, 5);
    EXPECT_EQ(notice, u"U REGISTRU JAGNJENJA POSTOJE DUPLI ID BROJEVI !"_s);
}

// The menu's check: an empty period's list offers no print, neither as the
// button nor in the list's pop-up menu; a list with rows offers both, and the
// pop-up's item starts the print as the button does.
TEST_P(KozeRegisterView, TheMenusDuplicateCheckOffersItsPrintInThePopUpMenu)
{
    ui::Period period = state->period();
    period.from = day(2030, 1, 1);
    period.to = day(2030, 12, 31);
    state->setPeriod(period);
    const auto printOffered = [](ui::WindowController &w) {
        auto *table = w.widget()->findChild<QTableWidget *>(u"pairs"_s);
        auto *item = table->findChild<QAction *>(u"printItem"_s);
        EXPECT_TRUE(item && table->actions().contains(item) && item->text() == u"ISPIS"_s);
        EXPECT_EQ(table->contextMenuPolicy(), Qt::ActionsContextMenu);
        const bool button = w.widget()->findChild<QPushButton *>(u"print"_s)->isEnabled();
        EXPECT_EQ(item && item->isEnabled(), button);
        return std::pair{table->rowCount(), button};
    };
    duplicateRows(DuplicatesCase::duplicateRows);
    callWindow<ui::WindowController>(u"ProveraDuplihID"_s, RequestCode::None, [&](ui::WindowController &w) {
        EXPECT_EQ(printOffered(w), std::pair(0, false));
    });
    period.from = day(2025, 1, 1);
    period.to = day(2025, 12, 31);
    state->setPeriod(period);
    callWindow<ui::WindowController>(u"ProveraDuplihID"_s, RequestCode::None, [&](ui::WindowController &w) {
        EXPECT_EQ(printOffered(w), std::pair(5, true));
        const qsizetype shown = messages->messages().size();
        w.widget()->findChild<QTableWidget *>(u"pairs"_s)->findChild<QAction *>(u"printItem"_s)->trigger();
        ASSERT_EQ(messages->messages().size(), shown + 1);
        EXPECT_EQ(messages->messages().last().text, u"The Procedure IspisDuplihID has not been defined."_s);
    });
}

// The menu's check and the period dialog's list of duplicates each keep their
// columns as the user left them, and hold "&Help" beside "&Close".
TEST_P(KozeRegisterView, TheDuplicateListsKeepTheirColumnsAndHoldHelp)
{
    const auto header = [](ui::WindowController &w) {
        return w.widget()->findChild<QTableWidget *>(u"pairs"_s)->horizontalHeader();
    };
    for (const QString &list : {u"ProveraDuplihID"_s, u"VidiDuple"_s}) {
        SCOPED_TRACE(list.toStdString());
        callWindow<ui::WindowController>(list, RequestCode::None, [&](ui::WindowController &w) {
            EXPECT_TRUE(header(w)->sectionsMovable());
            const auto *help = w.widget()->findChild<QPushButton *>(u"help"_s);
            ASSERT_NE(help, nullptr);
            EXPECT_EQ(help->text(), u"&Help"_s);
            header(w)->moveSection(1, 0);
            header(w)->resizeSection(0, 150);
        });
        callWindow<ui::WindowController>(list, RequestCode::None, [&](ui::WindowController &w) {
            EXPECT_EQ(header(w)->visualIndex(1), 0);
            EXPECT_EQ(header(w)->sectionSize(0), 150);
        });
    }
}

// A date of the period that does not read is refused naming its field, the
// dialog left open and the period as it was (the register opened on the old
// period without a word).
TEST_P(KozeRegisterView, ThePeriodDialogRefusesADateThatDoesNotRead)
{
    ui::Period period = state->period();
    period.from = day(2025, 1, 1);
    period.to = day(2025, 12, 31);
    state->setPeriod(period);
    const struct { const char *entry, *typed; QString refusal; } cases[] = {
        {"from", "31.02.25", u"OD DATUMA: „31.02.25“ nije ispravan datum. Upišite datum kao 15/10/25."_s},
        {"to", "x", u"DO DATUMA: „x“ nije ispravan datum. Upišite datum kao 15/10/25."_s},
    };
    for (const auto &c : cases) {
        const qsizetype shown = messages->messages().size();
        bool open = false;
        callWindow<ui::WindowController>(u"OdDoDatumaReg"_s, RequestCode::None, [&](ui::WindowController &w) {
            w.widget()->findChild<QLineEdit *>(QString::fromLatin1(c.entry))->setText(QString::fromLatin1(c.typed));
            w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
            open = w.widget()->isVisible();
        });
        EXPECT_TRUE(open) << c.entry;
        ASSERT_EQ(messages->messages().size(), shown + 1) << c.entry;
        EXPECT_EQ(messages->messages().at(shown).text, c.refusal);
        EXPECT_EQ(state->period().from, day(2025, 1, 1)) << c.entry;
        EXPECT_EQ(state->period().to, day(2025, 12, 31)) << c.entry;
    }
}

struct BooksCase
{
    static inline const QString booksTitle = u"IZABERI KNJIGU REGISTRA JARENJA"_s;
    static inline const QString viewButton = u"&VIDI REGISTAR JARENJA"_s;
    static inline const QString registerTitle = u"REGISTAR JARENJA"_s;
    static inline const QString breed = u"SANSKA"_s;
    static inline const QString okTip = u"Accept operation"_s, cancelTip = u"Cancel Operation"_s;
    static constexpr ui::LocatorKind booksLocator = ui::LocatorKind::Step;
};

FLOCK_REGISTER_BOOKS_CASE(KozeRegisterView, BooksCase)

TEST_P(KozeRegisterView, TheExtractsForTattooing)
{
    // Each kid's service lies in a plan of its dam begun 144, 311, 310 and 143
    // days before the kidding: only the first and the third count. Kid 4 is
    // of another breed: its own page, numbered from 1, counted alone.
    ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET SH_VLASNIKA = '0001', UPOTREBA = 'S' WHERE RECNO = '4'"_s));
    const struct { const char *recno; int before; quint8 quarter; } plans[] = {
        {"1", 144, 1}, {"2", 311, 2}, {"5", 310, 3}, {"4", 143, 4}};
    for (const auto &plan : plans) {
        const qint32 born = column(u"SELECT DATUM FROM {PJAG} WHERE RECNO = '%1'"_s.arg(QLatin1String(plan.recno)))
                                .value(0)
                                .toInt();
        const qint32 start = born - plan.before;
        ASSERT_TRUE(datatest::insertRow<koze::SPARN>(*session, [&](koze::SPARN &n) {
            n.ID = u"RK0000000010"_s;
            n.GODINA = 2024;
            n.KVARTAL = plan.quarter;
            n.ODDANA = start;
            n.DODANA = start + 2;
        }));
        ASSERT_TRUE(datatest::insertRow<koze::SPARS>(*session, [&](koze::SPARS &sp) {
            sp.ID = u"RK0000000010"_s;
            sp.GODINA = 2024;
            sp.KVARTAL = plan.quarter;
            sp.ODDANA = start;
            sp.ID_OVCE = u"RK0000000001"_s;
        }));
        ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET DATUM_O = :d WHERE RECNO = :r"_s,
                               {{u"d"_s, start + 1}, {u"r"_s, QString::fromLatin1(plan.recno)}}));
    }
    for (const bool shortForm : {false, true}) {
        const QString name = shortForm ? u"IzvodRegistraNov_Skracen"_s : u"IzvodRegistraNov"_s;
        SCOPED_TRACE(name.toStdString());
        std::unique_ptr<report::ViewReport> print = flock::flockExtractPrint<KiddingRecords>(
            *windows, {.owner = u"0001"_s, .from = day(2023, 10, 1), .to = day(2024, 9, 30), .shortForm = shortForm});
        report::testing::CheckedPages text;
        EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + name + u".txt"_s);
    }
}

// A dam the register holds as a male needs no plan in the detailed extract,
// whose "***" goes by the dam's joined row; the short one searches the plans
// alone, and no plan covers the four kids of the dam.
TEST_P(KozeRegisterView, TheExtractsMarkAServiceOfADamHeldAsAMaleInTheShortFormOnly)
{
    ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET POL = 'M' WHERE ACS = 'RK0000000001'"_s));
    ASSERT_TRUE(data::exec(*session, u"UPDATE {VLASNICI} SET TELEFON1 = '021111', TELEFON2 = '063222'"_s));
    for (const auto &[shortForm, marks] : {std::pair{false, 0}, std::pair{true, 4}}) {
        SCOPED_TRACE(shortForm);
        std::unique_ptr<report::ViewReport> print = flock::flockExtractPrint<KiddingRecords>(
            *windows, {.owner = u"0001"_s, .from = day(2023, 10, 1), .to = day(2024, 9, 30), .shortForm = shortForm});
        report::testing::CheckedPages text;
        EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed);
        EXPECT_EQ(text.text().count(u"| *** |"_s) + text.text().count(u"| ***\n"_s), marks) << text.text().toStdString();
        // The short form's page header names the breeder's telephones.
        EXPECT_EQ(text.text().contains(u"021111 | 063222"_s), shortForm) << text.text().toStdString();
    }
}

// A service on the first or the last day of the dam's plan is covered; the
// day after the plan is not.
TEST_P(KozeRegisterView, TheExtractsCountBothEndsOfAPlansPeriod)
{
    const qint32 born = column(u"SELECT DATUM FROM {PJAG} WHERE RECNO = '1'"_s).value(0).toInt();
    const qint32 start = born - 150;
    ASSERT_TRUE(datatest::insertRow<koze::SPARN>(*session, [&](koze::SPARN &n) {
        n.ID = u"RK0000000010"_s;
        n.GODINA = 2024;
        n.KVARTAL = 1;
        n.ODDANA = start;
        n.DODANA = start + 2;
    }));
    ASSERT_TRUE(datatest::insertRow<koze::SPARS>(*session, [&](koze::SPARS &sp) {
        sp.ID = u"RK0000000010"_s;
        sp.GODINA = 2024;
        sp.KVARTAL = 1;
        sp.ODDANA = start;
        sp.ID_OVCE = u"RK0000000001"_s;
    }));
    for (const auto &[service, marks] : {std::pair{start, 3}, std::pair{start + 2, 3}, std::pair{start + 3, 4}}) {
        SCOPED_TRACE(service - start);
        ASSERT_TRUE(data::exec(*session, u"UPDATE {PJAG} SET DATUM_O = :d WHERE RECNO = '1'"_s, {{u"d"_s, service}}));
        std::unique_ptr<report::ViewReport> print = flock::flockExtractPrint<KiddingRecords>(
            *windows, {.owner = u"0001"_s, .from = day(2023, 10, 1), .to = day(2024, 9, 30), .shortForm = true});
        report::testing::CheckedPages text;
        EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed);
        EXPECT_EQ(text.text().count(u"| *** |"_s) + text.text().count(u"| ***\n"_s), marks) << text.text().toStdString();
    }
}

FLOCK_EXTRACT_OUTPUT_CASE(KozeRegisterView, koze::VLASNICI)

INSTANTIATE_TEST_SUITE_P(Engines, KozeRegisterView, HB_ENGINES);

} // namespace
