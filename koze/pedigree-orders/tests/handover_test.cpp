// The hand-over of a pedigree order's goats between two organisations through
// the central database, on every engine. Organisation 12 hands over order 3: a
// doe with two kiddings and a lactation (her sire found by his tattoo, her dam
// by her identifier under another owner), a buck (his offspring sent under
// "..." and day 0, his matings 365 days before the sale, not those of 366) and
// an item whose goat is gone. The code's digits come from the source the test
// gives. Organisation 7 imports them (kids behind "X", register 0, breed by
// the central number and, without one, by the sent name), a second import asks
// "PREUZMI PONOVO" for each goat, a code wrong in one digit takes nothing; the
// seller's own code moves the goats with their kiddings and production to a
// new owner. A failure forced on any table of either side changes nothing;
// an organisation not linked, or numbered past 999, is refused.

#include "ordersfixture.h"

#include "koze/pedigree-orders/goatpedigree.h"

#include "families/flock/extracts/flockhandover.h"
#include "families/flock/tests/extracts/flockhandoverfixture.h"
#include "families/flock/tests/extracts/flockkilledhandover.h"
#include "families/flock/tests/registry/flocktakeoveranswers.h"
#include "families/flock/owners/registrylink.h"
#include "families/flock/registry/codetakeoverwindow.h"
#include "common/registry/takeover.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "koze_dict/tables/AVLASNICI.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;

namespace {

using namespace koze;
using koze_orders_test::lines;

constexpr qint32 kSale = 45500;
constexpr qint32 kHandoverDay = 45600;

// The digits the test draws: 4242, then 1717, and so on; the code they make of order 12.
const QString kHandoverCode = u"04242-012-01717"_s;

flock::extracts::FlockCodeRandom drawn()
{
    return [n = 0](qint32, qint32) mutable { return ++n % 2 ? 4242 : 1717; };
}

// Koze's data and tables for the family's hand-over fixture.
struct GoatHandOver
{
    using Base = koze_orders_test::OrdersTest;
    HERDBOOK_FLOCK_TABLE_NAMES(koze);

    static constexpr qint32 today = kHandoverDay;
    static constexpr flockhandovertest::Breed breeds[] = {{.name = u"SANSKA", .central = 7}, {.name = u"ALPINA", .central = 9}};
    static constexpr flockhandovertest::Seller sellers[] = {{.code = u"0001", .name = u"Prodavac", .bpg = u"BPG0001"},
                                                            {.code = u"0005", .name = u"Novi", .bpg = u"BPG0005"}};
    static constexpr flockhandovertest::Kept animals[] = {
        {.acs = u"KZ01", .tattoo = u"E1", .owner = u"0001", .sex = u"Ž", .breed = u"SANSKA", .sireTattoo = u"R9",
         .damId = u"KZ08"},
        {.acs = u"KZ02", .tattoo = u"R2", .owner = u"0001", .sex = u"M", .breed = u"ALPINA"},
        {.acs = u"KZ09", .tattoo = u"R9", .owner = u"0001", .sex = u"M", .breed = u"SANSKA", .hb = u"HB9"},
        {.acs = u"KZ08", .tattoo = u"E8", .owner = u"0002", .sex = u"Ž", .breed = u"SANSKA", .milk = 610},
    };
    static constexpr flockhandovertest::Birth births[] = {
        {.recno = u"P1", .dam = u"KZ01", .damTattoo = u"E1", .sire = nullptr, .day = 45000, .breed = u"SANSKA",
         .defect = u"kratka dlaka"},
        {.recno = u"P2", .dam = u"KZ77", .damTattoo = u"E7", .sire = u"KZ02", .day = 45100, .breed = u"ALPINA",
         .defect = u"kratka dlaka"},
        {.recno = u"P3", .dam = u"KZ01", .damTattoo = u"E1", .sire = nullptr, .day = 45300, .breed = u"SANSKA",
         .defect = u"kratka dlaka"},
    };
    static constexpr flockhandovertest::Production production[] = {
        {.acs = u"KZ01", .tattoo = u"E1", .year = 2023, .milkKg = 640}};
    static constexpr flockhandovertest::Pairings pairings = {
        .sire = u"KZ02", .partnerPrefix = u"KZ", .tattooPrefix = u"T", .backs = {365, 366}};
    static constexpr flockhandovertest::Order order = {
        .number = 3, .sale = kSale, .buyer = u"Kupac", .address = nullptr, .place = u"Pirot"};
    static constexpr flockhandovertest::Item items[] = {
        {.rb = 1, .id = u"KZ01", .sold = kSale, .breed = u"SANSKA"},
        {.rb = 2, .id = u"KZ02", .sold = kSale + 1, .breed = u"ALPINA"},
        {.rb = 3, .id = u"KZ55", .sold = kSale, .breed = u"SANSKA"},   // no longer in the register
    };
    static std::vector<const data::TableDef *> openedTables() { return {}; }
    static const flock::extracts::FlockHandOverTables &handOverTables() { return GoatOrders::handOverTables(); }
    static flock::extracts::FlockCodeRandom codeSource() { return drawn(); }
    static inline const QString drawnCode = kHandoverCode;
    // What a hand-over under `code` writes.
    static QStringList written(const QString &code)
    {
        const QString rec = u"M12"_s + code;
        return {code + u"|KZ01|0001|12|7|R9|KZ09|HB9|KZ08|610|45600"_s,
                code + u"|KZ02|0001|12|9|||||0|45600"_s,
                rec + u"000001|KZ01|E1|45000|0|M12|7|kratka dlaka"_s,
                rec + u"000002|KZ01|E1|45300|0|M12|7|kratka dlaka"_s,
                rec + u"000003|KZ77|...|0|0|M12|9|kratka dlaka"_s,
                u"KZ01|2023|640|12"_s,
                u"KZ02|45135|KZ365"_s,
                u"KZ02|45135"_s,
                u"M12|3|KZ01|7"_s,
                u"M12|3|KZ02|9"_s,
                u"M12|3|45400|BPG0001|Prodavac|Sjenica|Kupac|2"_s,
                code + u"|45600"_s};
    }
    static constexpr const char16_t *writtenQueries[] = {
        u"SELECT KOD, ACS, SH_VLASNIKA, IDOOO, IDRASE, O_TETOVIR, O_ID, O_HB, M_ID, M_MLECNOST, DATUM_KODA FROM {XXOVCE} ORDER BY ACS",
        u"SELECT RECNO, IDM, TETOVIR_M, DATUM, BROJ_REGISTRA, MATBROJ_OOO, IDRASE, MANA FROM {XXPJAG} ORDER BY RECNO",
        u"SELECT ACS, GODINA, MLEKA_KG, IDOOO FROM {XXOPROIZ}",
        u"SELECT ID, ODDANA, ID_OVCE FROM {XXSPARS}",
        u"SELECT ID, ODDANA FROM {XXSPARN}",
        u"SELECT IDOOO, BROJ, ID, IDRASE FROM {EIPEDS} ORDER BY ID",
        u"SELECT IDOOO, BROJ, DATUM_VINTREL, BPG_PRODAVCA, NAZIV_P, MESTO_P, NAZIV_K, UKUPNO_GRLA FROM {EIPEDN}",
        u"SELECT KOD, DATUM_KODA FROM {PEDO_N}",
    };
};

class KozeHandOver : public flockhandovertest::HandOverFixture<GoatHandOver>
{
protected:
    // The rows of `sql` on `on`, each as its values joined with '|'.
    static QStringList rowsOf(data::Session &on, const QString &sql)
    {
        data::Statement st(on, sql);
        QStringList out;
        EXPECT_TRUE(st.exec()) << sql.toStdString();
        while (st.next()) {
            QStringList row;
            for (int c = 0; c < st.columnCount(); ++c)
                row << st.value(c).toString().trimmed();
            out << row.join(u'|');
        }
        return out;
    }

    // The buyer: organisation 2's database, its owner 0003 and breeder 0004,
    // its own name for the central breed 7.
    std::shared_ptr<data::Session> buyer()
    {
        auto b = std::shared_ptr<data::Session>(new data::Session(koze::dictionary(), databases.settings(2)));
        EXPECT_TRUE(b->connect());
        for (const QString &owner : {u"0003"_s, u"0004"_s})
            EXPECT_TRUE(datatest::addOwner<VLASNICI>(*b, owner));
        EXPECT_TRUE(datatest::insertRow<Rase>(*b, [](Rase &r) {
            r.RASA = u"Sanska koza"_s;
            r.IDRASE = 7;
        }));
        for (const data::TableDef *t : {&Ovce::def(), &PJAG::def(), &OPROIZ::def(), &SPARS::def(), &SPARN::def()})
            EXPECT_TRUE(b->access(*t).open());
        return b;
    }

    // What the buyer's goats and their rows hold.
    static QStringList taken(data::Session &b)
    {
        QStringList out;
        for (const QString &sql :
             {u"SELECT ACS, SH_VLASNIKA, ODGAJIVAC, RASA, M_MLECNOST, DATUMIZL FROM {Ovce} ORDER BY ACS"_s,
              u"SELECT IDM, TETOVIR_M, DATUM, MANA, BROJ_REGISTRA, SH_VLASNIKA, REGVLASNIK, RASA FROM {PJAG} ORDER BY DATUM, IDM"_s,
              u"SELECT ACS, GODINA, MLEKA_KG, SH_VLASNIKA FROM {OPROIZ}"_s,
              u"SELECT ID, ODDANA, KVARTAL, NAPOMENA, SH_VLASNIKA FROM {SPARS}"_s,
              u"SELECT ID, ODDANA, KVARTAL, SH_VLASNIKA FROM {SPARN}"_s})
            out << rowsOf(b, sql);
        return out;
    }

    static common::TakeOverRequest takeOverRequest(const QString &code, int organisation, const QString &owner = u"0003"_s)
    {
        common::TakeOverRequest r;
        r.transferCode = code;
        r.owner = owner;
        r.breeder = u"0004"_s;
        r.organisation = organisation;
        return r;
    }
};


FLOCK_HAND_OVER_TWICE_CASE(KozeHandOver, GoatHandOver)

// Without a source of its own the code is drawn from the system's: of the
// form, and not made of the order's day or number.
TEST_P(KozeHandOver, TheCodesDigitsAreDrawnNotMadeOfTheOrder)
{
    const QString code = flock::extracts::drawnFlockCode(12);
    EXPECT_TRUE(QRegularExpression(u"^\\d{5}-012-\\d{5}$"_s).match(code).hasMatch()) << code.toStdString();
    QSet<QString> codes;
    for (int i = 0; i < 20; ++i)
        codes.insert(flock::extracts::drawnFlockCode(12));
    EXPECT_GT(codes.size(), 15);
}

TEST_P(KozeHandOver, AnOrganisationNotLinkedOrPast999IsRefusedWithNothingWritten)
{
    const QStringList before = written();
    for (const int organisation : {0, 1000}) {
        SCOPED_TRACE(organisation);
        const flock::extracts::FlockHandOverOutcome refused = handOver(organisation);
        EXPECT_FALSE(refused.result);
        EXPECT_TRUE(refused.result.text().contains(organisation == 0 ? u"M12"_s : u"1000"_s))
            << refused.result.text().toStdString();
        EXPECT_EQ(lines(written()), lines(before));
    }
}

// A failure at any table the hand-over writes leaves the central tables and
// the order as they were.
TEST_P(KozeHandOver, AFailureAtAnyTableOfTheSellerChangesNothing)
{
    const QStringList before = written();
    const struct
    {
        const char16_t *table, *event;
    } cases[] = {{u"XXOVCE", u"INSERT"}, {u"XXPJAG", u"INSERT"}, {u"XXOPROIZ", u"INSERT"}, {u"XXSPARS", u"INSERT"},
                 {u"XXSPARN", u"INSERT"}, {u"EIPEDS", u"INSERT"}, {u"EIPEDN", u"INSERT"}, {u"PEDO_N", u"UPDATE"}};
    for (const auto &c : cases) {
        const QString table = QString::fromUtf16(c.table);
        SCOPED_TRACE(table.toStdString());
        failOn(*session, table, QString::fromUtf16(c.event));
        const flock::extracts::FlockHandOverOutcome failed = handOver();
        EXPECT_FALSE(failed.result);
        EXPECT_EQ(lines(written()), lines(before));
        failNoMore(*session, table);
    }
    // A resent order: the deletes of its earlier rows fail as well as its inserts.
    ASSERT_TRUE(handOver().result);
    const QStringList sent = written();
    for (const QString &table : {u"XXOVCE"_s, u"EIPEDN"_s}) {
        SCOPED_TRACE(table.toStdString());
        failOn(*session, table, u"DELETE"_s);
        EXPECT_FALSE(handOver().result);
        EXPECT_EQ(lines(written()), lines(sent));
        failNoMore(*session, table);
    }
}

TEST_P(KozeHandOver, TheBuyerImportsTheGoatsWithTheirRowsAndAWrongDigitTakesNothing)
{
    // A defect of fifteen characters comes in behind "X" cut to the field's.
    exec(u"UPDATE {PJAG} SET MANA = 'kratkodlakaxyzw' WHERE RECNO = 'P2'"_s);
    ASSERT_TRUE(handOver().result);
    std::shared_ptr<data::Session> b = buyer();
    QString wrong = kHandoverCode;
    wrong[14] = u'8';
    const common::TakeOverResult none = common::takeOverAnimals(*b, goatTakeOver(), takeOverRequest(wrong, 7));
    EXPECT_EQ(none.underCode, 0);
    EXPECT_EQ(none.takenOver, 0);
    EXPECT_EQ(lines(taken(*b)), "");

    const common::TakeOverResult imported = common::takeOverAnimals(*b, goatTakeOver(), takeOverRequest(kHandoverCode, 7));
    ASSERT_TRUE(imported.result) << imported.result.text().toStdString();
    EXPECT_FALSE(imported.ownerMove);
    EXPECT_EQ(imported.takenOver, 2);
    EXPECT_EQ(imported.rows, (std::vector<int>{3, 1, 1, 1}));
    EXPECT_EQ(lines(taken(*b)),
              lines({u"KZ01|0003|0004|Sanska koza|610|0"_s, u"KZ02|0003|0004|ALPINA|0|0"_s,
                     u"KZ77|...|0|Xkratkodlakaxyz|0|0003|0004|ALPINA"_s,
                     u"KZ01|E1|45000|Xkratka dlaka|0|0003|0004|Sanska koza"_s,
                     u"KZ01|E1|45300|Xkratka dlaka|0|0003|0004|Sanska koza"_s, u"KZ01|2023|640|0003"_s,
                     u"KZ02|45135|5|T365|0003"_s, u"KZ02|45135|5|0003"_s}));
}

// Through the window's run: the import's question, then "PREUZMI PONOVO" for
// each goat already there, asked before anything is written; "Da" overwrites
// the goat found by its identifier, "Ne" keeps it.
TEST_P(KozeHandOver, ASecondImportAsksForEachGoatAndOverwritesOnDa)
{
    ASSERT_TRUE(handOver().result);
    std::shared_ptr<data::Session> b = buyer();
    ASSERT_TRUE(common::takeOverAnimals(*b, goatTakeOver(), takeOverRequest(kHandoverCode, 7)).result);
    const QString byHand = u"UPDATE {Ovce} SET ODGAJIVAC = 'HAND' WHERE ACS = 'KZ01'"_s;
    ASSERT_TRUE(data::exec(*b, byHand));
    common::TakeOverRequest keep = takeOverRequest(kHandoverCode, 7);
    QStringList asked;
    keep.replaceExisting = [&](const QString &id) {
        asked << id.trimmed();
        return false;
    };
    ASSERT_TRUE(common::takeOverAnimals(*b, goatTakeOver(), keep).result);
    EXPECT_EQ(asked, (QStringList{u"KZ01"_s, u"KZ02"_s}));
    EXPECT_EQ(rowsOf(*b, u"SELECT ODGAJIVAC FROM {Ovce} WHERE ACS = 'KZ01'"_s), QStringList{u"HAND"_s});

    flock::setRegistryLink({.organisation = 7, .reachable = true});
    flock::codeTakeOverEntry() = {.owner = u"0003"_s, .breeder = u"0004"_s, .code = kHandoverCode};
    ui::ProcedureCall call;
    call.name = u"UvozOOO"_s;
    call.session = b;
    EXPECT_EQ(flock::runCodeTakeOver(call, goatTakeOverWindow()), ui::ResponseCode::Completed);
    flock::setRegistryLink({});
    const QString again = u"Grlo vec postoji u bazi, da li da ponovo preuzmem podatke o poreklu sa koda?"_s;
    EXPECT_EQ(lines(shownMessages().mid(0, 3)), lines({u"Uvoz grla iz druge OOO. KOD za uvoz:"_s + kHandoverCode, again, again}));
    EXPECT_EQ(messages->messages().value(0).caption, u"UVOZ OVCE"_s);
    EXPECT_EQ(messages->messages().value(0).defaultButton, 2) << "\"Ne\" preselected";
    EXPECT_EQ(messages->messages().value(1).caption, u"PREUZMI PONOVO"_s);
    EXPECT_EQ(messages->messages().value(1).defaultButton, 2);
    EXPECT_EQ(rowsOf(*b, u"SELECT ODGAJIVAC FROM {Ovce} WHERE ACS = 'KZ01'"_s), QStringList{u"0004"_s});
}

// The progress window's four counters as the take-over tells its goats and
// rows: an import counts the goats taken and the kiddings, then the buck's
// mating plans from 0; a move counts the kiddings and production moved.
TEST_P(KozeHandOver, TheProgressCountersFollowTheGoatsAndTheirRows)
{
    ASSERT_TRUE(handOver().result);
    const auto run = [](data::Session &on, common::TakeOverRequest request, bool move, QList<int> *matings) {
        flock::TakeOverCounters counters;
        counters.move = move;
        request.progress = [&](int under, int taken) { counters.animals(under, taken); };
        request.animalRows = [&](bool male) { counters.animalRows(male); };
        request.rowsProgress = [&](int table, int rows) {
            counters.tableRows(table, rows);
            if (matings && (matings->isEmpty() || matings->last() != counters.matings))
                matings->append(counters.matings);
        };
        EXPECT_TRUE(common::takeOverAnimals(on, goatTakeOver(), request).result);
        return counters.text();
    };
    std::shared_ptr<data::Session> b = buyer();
    QList<int> matings;
    EXPECT_EQ(run(*b, takeOverRequest(kHandoverCode, 7), false, &matings),
              u"Grla pod kodom: 2   Preuzeto: 2   Broj: 2   Broj spar.: 2"_s);
    // The doe's two kiddings, the buck's offspring, then his two plans counted afresh.
    EXPECT_EQ(matings, (QList<int>{1, 2, 3, 1, 2}));
    EXPECT_EQ(run(*session, takeOverRequest(kHandoverCode, 12, u"0005"_s), true, nullptr),
              u"Grla pod kodom: 2   Preuzeto: 2   Broj: 3   Broj spar.: 0"_s);
}

// The window's run shows the pictures and the four counters while it works
// (here as it asks about a goat already there, nothing yet taken).
TEST_P(KozeHandOver, TheProgressWindowShowsThePicturesAndTheCounters)
{
    ASSERT_TRUE(handOver().result);
    std::shared_ptr<data::Session> b = buyer();
    ASSERT_TRUE(common::takeOverAnimals(*b, goatTakeOver(), takeOverRequest(kHandoverCode, 7)).result);
    QStringList seen;
    ui::MessageBox::setResponder([&](const ui::MessageRequest &m) {
        if (m.caption != u"PREUZMI PONOVO"_s)
            return 1;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<ui::ProcessWindow *>(w);
            if (!window || !window->isVisible() || window->windowTitle() != u"PRENOS U TOKU ..."_s)
                continue;
            for (const char *picture : {"notebookPicture", "cattleGrazingPicture"})
                if (auto *l = window->findChild<QLabel *>(QString::fromLatin1(picture)); l && !l->pixmap().isNull())
                    seen << QString::fromLatin1(picture);
            for (QLabel *l : window->findChildren<QLabel *>())
                if (l->text().startsWith(u"Grla pod kodom"_s))
                    seen << l->text();
        }
        return 2;
    });
    flock::setRegistryLink({.organisation = 7, .reachable = true});
    flock::codeTakeOverEntry() = {.owner = u"0003"_s, .breeder = u"0004"_s, .code = kHandoverCode};
    ui::ProcedureCall call;
    call.name = u"UvozOOO"_s;
    call.session = b;
    EXPECT_EQ(flock::runCodeTakeOver(call, goatTakeOverWindow()), ui::ResponseCode::Completed);
    flock::setRegistryLink({});
    ui::MessageBox::setResponder([](const ui::MessageRequest &) { return 1; });
    const QStringList once{u"notebookPicture"_s, u"cattleGrazingPicture"_s,
                           u"Grla pod kodom: 2   Preuzeto: 0   Broj: 0   Broj spar.: 0"_s};
    EXPECT_EQ(lines(seen), lines(once + once));
}

TEST_P(KozeHandOver, TheSellersOwnCodeMovesTheGoatsWithTheirKiddingsAndProduction)
{
    ASSERT_TRUE(handOver().result);
    // A failure at any table the move writes leaves every goat and row where it was.
    const QString held = u"SELECT 'g', ACS, SH_VLASNIKA FROM {Ovce} UNION ALL SELECT 'k', RECNO, SH_VLASNIKA FROM {PJAG}"
                         " UNION ALL SELECT 'p', ACS, SH_VLASNIKA FROM {OPROIZ} ORDER BY 1, 2"_s;
    const QStringList before = rows(held);
    for (const QString &table : {u"Ovce"_s, u"PJAG"_s, u"OPROIZ"_s}) {
        SCOPED_TRACE(table.toStdString());
        failOn(*session, table, u"UPDATE"_s);
        EXPECT_FALSE(common::takeOverAnimals(*session, goatTakeOver(), takeOverRequest(kHandoverCode, 12, u"0005"_s)).result);
        EXPECT_EQ(lines(rows(held)), lines(before));
        failNoMore(*session, table);
    }
    const common::TakeOverResult moved =
        common::takeOverAnimals(*session, goatTakeOver(), takeOverRequest(kHandoverCode, 12, u"0005"_s));
    ASSERT_TRUE(moved.result) << moved.result.text().toStdString();
    EXPECT_TRUE(moved.ownerMove);
    EXPECT_EQ(lines(rows(u"SELECT ACS, SH_VLASNIKA, PROMENEVLASNIKA FROM {Ovce} WHERE ACS IN ('KZ01', 'KZ02', 'KZ09') ORDER BY ACS"_s)),
              lines({u"KZ01|0005|Prodavac,"_s, u"KZ02|0005|Prodavac,"_s, u"KZ09|0001|"_s}));
    EXPECT_EQ(lines(rows(u"SELECT RECNO, SH_VLASNIKA FROM {PJAG} ORDER BY RECNO"_s)),
              lines({u"P1|0005"_s, u"P2|0001"_s, u"P3|0005"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {OPROIZ}"_s), QStringList{u"0005"_s});
}

// Through the window's run: the move's question, and the closing count of the
// goats moved, those the register no longer holds named.
TEST_P(KozeHandOver, AMoveTellsTheGoatsMovedAndThoseNotFound)
{
    ASSERT_TRUE(handOver().result);
    exec(u"DELETE FROM {Ovce} WHERE ACS = 'KZ02'"_s);
    flock::setRegistryLink({.organisation = 12, .reachable = true});
    flock::codeTakeOverEntry() = {.owner = u"0005"_s, .breeder = u"0005"_s, .code = kHandoverCode};
    ui::ProcedureCall call;
    call.name = u"UvozOOO"_s;
    call.session = windows;
    EXPECT_EQ(flock::runCodeTakeOver(call, goatTakeOverWindow()), ui::ResponseCode::Completed);
    flock::setRegistryLink({});
    EXPECT_EQ(lines(shownMessages()), lines({u"Prenos grla na drugo gazdinstvo. KOD za prenos:"_s + kHandoverCode,
                                             u"Ukupno je prenetih      1 grla.\nNisu pronađena u registru: KZ02."_s}));
    EXPECT_EQ(messages->messages().value(0).caption, u"PRENOS OVCE"_s);
    EXPECT_EQ(messages->messages().value(0).buttons, (QStringList{u"Da"_s, u"Ne"_s}));
    EXPECT_EQ(messages->messages().value(0).defaultButton, 2) << "\"Ne\" preselected";
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {Ovce} WHERE ACS = 'KZ01'"_s), QStringList{u"0005"_s});
}

// Through the window's run, a code no goat stands under: the mode's word that
// there is none, then the closing count of 0, for an import and for a move.
TEST_P(KozeHandOver, ACodeWithoutGoatsTellsSoThenTheTotalOfNone)
{
    ASSERT_TRUE(handOver().result);
    QString wrong = kHandoverCode;
    wrong[14] = u'8';
    const struct { int organisation; const char *question, *none, *total; } cases[] = {
        {7, "Uvoz grla iz druge OOO. KOD za uvoz:", "Nepostoji ni jedno grlo za uvoz ili je unet pogrešan kod.",
         "Ukupno je uvezeno      0 grla."},
        {12, "Prenos grla na drugo gazdinstvo. KOD za prenos:",
         "Nepostoji ni jedno grlo za prenos ili je unet pogrešan kod.", "Ukupno je prenetih      0 grla."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.organisation);
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>();   // "Da"
        flock::setRegistryLink({.organisation = c.organisation, .reachable = true});
        flock::codeTakeOverEntry() = {.owner = u"0005"_s, .breeder = u"0005"_s, .code = wrong};
        ui::ProcedureCall call;
        call.name = u"UvozOOO"_s;
        call.session = windows;
        EXPECT_EQ(flock::runCodeTakeOver(call, goatTakeOverWindow()), ui::ResponseCode::Completed);
        flock::setRegistryLink({});
        EXPECT_EQ(lines(shownMessages()), lines({QString::fromUtf8(c.question) + wrong, QString::fromUtf8(c.none),
                                                 QString::fromUtf8(c.total)}));
    }
}

// A failure at any table the import writes leaves the buyer's tables empty.
TEST_P(KozeHandOver, AFailureAtAnyTableOfTheBuyerChangesNothing)
{
    ASSERT_TRUE(handOver().result);
    std::shared_ptr<data::Session> b = buyer();
    for (const QString &table : {u"Ovce"_s, u"PJAG"_s, u"OPROIZ"_s, u"SPARS"_s, u"SPARN"_s}) {
        SCOPED_TRACE(table.toStdString());
        failOn(*b, table, u"INSERT"_s);
        const common::TakeOverResult failed = common::takeOverAnimals(*b, goatTakeOver(), takeOverRequest(kHandoverCode, 7));
        EXPECT_FALSE(failed.result && failed.refusals.isEmpty());
        EXPECT_EQ(lines(taken(*b)), "");
        failNoMore(*b, table);
    }
}

// The procedure on the order in the buffer: the code told, then the culling question.
TEST_P(KozeHandOver, CullingAnsweredDaCullsTheSoldGoatsAndTellsHowMany)
{
    flock::setRegistryLink({.organisation = 12, .reachable = true});
    const auto handOverProcedure = [&] {
        ui::ProcedureCall caller;
        caller.name = u"PedigreNaloziO"_s;
        caller.session = windows;
        return registry.call(u"IzvozPedigreaDrugojOOO"_s, ui::RequestCode::None, caller, nullptr);
    };
    for (const int answer : {2, 1}) {
        SCOPED_TRACE(answer);
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(answer);
        windows->record<PEDO_N>().BROJ = 3;
        EXPECT_EQ(handOverProcedure(), ui::ResponseCode::Completed);
        uitest::settle();
        const QString code = rows(u"SELECT KOD FROM {PEDO_N}"_s).value(0);
        EXPECT_TRUE(QRegularExpression(u"^\\d{5}-012-\\d{5}$"_s).match(code).hasMatch()) << code.toStdString();
        QStringList shown{u"Kod za preuzimanje je: "_s + code + u" Posaljite ga drugoj OOO."_s, u"Izluči grla sa pedigrea?"_s};
        if (answer == 1)
            shown << u"Izlučeno je 2 grla."_s;
        EXPECT_EQ(lines(shownMessages()), lines(shown));
        // The culling is asked as the orders' other questions are: with the question icon, "Ne" the default.
        ASSERT_GE(messages->messages().size(), 2u);
        const ui::MessageRequest &cull = messages->messages().at(1);
        EXPECT_EQ(cull.caption, u"IZLUČI GRLA"_s);
        EXPECT_EQ(cull.icon, ui::MessageIcon::Question);
        EXPECT_EQ(cull.buttons, (QStringList{u"Da"_s, u"Ne"_s}));
        EXPECT_EQ(cull.defaultButton, 2);
        EXPECT_EQ(lines(rows(u"SELECT ACS, DATUMIZL, UZROK FROM {Ovce} WHERE ACS IN ('KZ01', 'KZ02') ORDER BY ACS"_s)),
                  lines(answer == 1 ? QStringList{u"KZ01|45500|Prodaja na drzanje"_s, u"KZ02|45501|Prodaja na drzanje"_s}
                                    : QStringList{u"KZ01|0|"_s, u"KZ02|0|"_s}));
    }
    // Not linked: refused with the organisation named, nothing written.
    flock::setRegistryLink({});
    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(1);
    exec(u"UPDATE {PEDO_N} SET KOD = NULL"_s);
    EXPECT_EQ(handOverProcedure(), ui::ResponseCode::Cancelled);
    ASSERT_EQ(shownMessages().size(), 1);
    EXPECT_TRUE(shownMessages().front().startsWith(u"Transaction Error - "_s));
    EXPECT_TRUE(shownMessages().front().contains(u"M12"_s));
}

// A failed hand-over tells "Transaction Error - ", the engine's code, " # "
// and its words, at most 255 characters of them; the hand-over's own refusal
// is told in its words alone.
TEST_P(KozeHandOver, AFailedHandOverTellsTheCodeAndAtMost255CharactersOfTheEnginesWords)
{
    flock::setRegistryLink({.organisation = 12, .reachable = true});
    const auto handOverProcedure = [&](int answer) {
        ui::ProcedureCall caller;
        caller.name = u"PedigreNaloziO"_s;
        caller.session = windows;
        windows->record<PEDO_N>().BROJ = 3;
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(answer);
        return registry.call(u"IzvozPedigreaDrugojOOO"_s, ui::RequestCode::None, caller, nullptr);
    };
    // Handed over once, "Ne" to the culling: the transfer tables are there.
    ASSERT_EQ(handOverProcedure(2), ui::ResponseCode::Completed);
    const QString words = QString(300, QLatin1Char('w'));
    const QStringList fail =
        isPostgres() ? QStringList{u"CREATE OR REPLACE FUNCTION pg_temp.kpo_long() RETURNS trigger AS $$ BEGIN RAISE "
                                   "EXCEPTION '%1'; END $$ LANGUAGE plpgsql"_s.arg(words),
                                   u"CREATE TRIGGER kpo_long BEFORE INSERT ON {XXOVCE} FOR EACH ROW EXECUTE FUNCTION "
                                   "pg_temp.kpo_long()"_s}
                     : QStringList{u"CREATE TEMP TRIGGER kpo_long BEFORE INSERT ON {XXOVCE} BEGIN SELECT RAISE(ABORT, "
                                   "'%1'); END"_s.arg(words)};
    for (const QString &sql : fail) {
        const data::Result made = data::exec(*windows, sql);
        ASSERT_TRUE(made) << made.text().toStdString();
    }
    EXPECT_EQ(handOverProcedure(1), ui::ResponseCode::Cancelled);
    ASSERT_EQ(shownMessages().size(), 1);
    const QString shown = shownMessages().front();
    EXPECT_TRUE(shown.startsWith(u"Transaction Error - 90 # "_s)) << shown.toStdString();
    EXPECT_EQ(shown.size(), 20 + 255) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(words.left(100))) << shown.toStdString();
    (void)data::exec(*windows, isPostgres() ? u"DROP TRIGGER kpo_long ON {XXOVCE}"_s : u"DROP TRIGGER kpo_long"_s);
    // Not linked: the refusal in its own words, no code before them.
    flock::setRegistryLink({});
    EXPECT_EQ(handOverProcedure(1), ui::ResponseCode::Cancelled);
    ASSERT_EQ(shownMessages().size(), 1);
    EXPECT_TRUE(shownMessages().front().startsWith(u"Transaction Error - Organizacija M12 nije povezana"_s))
        << shownMessages().front().toStdString();
}

// The window of "KOZE Uvoz": its labels; OK with no code is refused and the
// window stays; OK without a breeder is told and takes nothing.
TEST_P(KozeHandOver, TheWindowRefusesAnEmptyCodeAndTellsAMissingBreeder)
{
    ASSERT_TRUE(handOver().result);
    flock::codeTakeOverEntry() = {};
    const flocktakeovertest::TakeOverAnswers answers(
        u"UvozOOO"_s, {{.owner = u"0005"_s, .code = QString()}, {.owner = u"0005"_s, .code = kHandoverCode}});
    EXPECT_EQ(callProcedure(u"UvozOOO"_s, u"Frame"_s), ui::ResponseCode::Completed);
    uitest::settle();
    EXPECT_EQ(answers.answered(), 2);
    const QStringList &labels = answers.texts();
    EXPECT_TRUE(labels.contains(u"UVOZ PODATAKA (koze)"_s)) << lines(labels);
    EXPECT_TRUE(labels.contains(u"VLASNIK:"_s)) << lines(labels);
    EXPECT_TRUE(labels.contains(u"ODGAJIVAČ:"_s)) << lines(labels);
    EXPECT_TRUE(labels.contains(u"UNESITE KOD ZA PRENOS"_s)) << lines(labels);
    EXPECT_EQ(lines(shownMessages()),
              lines({u"Obavezan je unos koda."_s, u"Nije unet vlasnik ili odgajivač, grla nisu preuzeta."_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {Ovce} WHERE ACS = 'KZ01'"_s), QStringList{u"0001"_s});
}

// An owner field left as it was passes by; one emptied by the user opens its
// picker, as a typed code no owner has does.
TEST_P(KozeHandOver, AnOwnerFieldEmptiedOpensItsPicker)
{
    flock::codeTakeOverEntry() = {};
    QStringList picked;
    for (const QString &picker : {u"IzborVlasnika1"_s, u"IzborVlasnika2"_s})
        registry.add(picker, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     [&picked](const ui::ProcedureCall &call) {
                         picked << call.name;
                         return ui::ResponseCode::Cancelled;
                     });
    bool acted = false;
    QObject context;
    std::function<void()> act = [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != u"UvozOOO"_s) {
            QTimer::singleShot(10, &context, act);
            return;
        }
        acted = true;
        for (const QString &name : {u"owner"_s, u"breeder"_s}) {
            auto *edit = dialog->findChild<QLineEdit *>(name);
            emit edit->editingFinished();   // left empty as it was
            edit->setText(u"0005"_s);
            edit->setModified(true);
            emit edit->editingFinished();   // an owner found
            edit->clear();
            edit->setModified(true);
            emit edit->editingFinished();   // emptied
        }
        dialog->reject();
    };
    QTimer::singleShot(0, &context, act);
    EXPECT_EQ(callProcedure(u"UvozOOO"_s, u"Frame"_s), ui::ResponseCode::Cancelled);
    EXPECT_TRUE(acted);
    EXPECT_EQ(picked, (QStringList{u"IzborVlasnika1"_s, u"IzborVlasnika2"_s}));
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeHandOver, HB_ENGINES);

// The hand-over killed part-way, in a child process of its own.
class KilledHandOver : public flockkilltest::Killing<flockhandovertest::HandOverFixture<GoatHandOver>>
{
};

INSTANTIATE_TEST_SUITE_P(Engines, KilledHandOver, HB_ENGINES);

FLOCK_KILLED_HAND_OVER_CASE(KilledHandOver, GoatHandOver)

} // namespace
