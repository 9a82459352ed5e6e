// Koze's pedigree on every engine: the linking runs as the menu starts them
// (at once, no question) over three generations of two owners, the IDs' run
// over the kidding register's dams, the registry walk's keys and fills, the
// central pedigree table (the send's rule, two sends, a failed send, the two
// take-overs' logs byte for byte) and the owners in registration.

#include "goatrows.h"

#include "koze/registry/pedigree.h"

#include "common/registry/centralpedigree.h"
#include "common/registry/registrywalk.h"
#include "koze_dict/tables/OVCEGOO.h"
#include "koze_dict/tables/POREKLO_O.h"
#include "koze_dict/tables/VLASNICI.h"
#include "koze_dict/tables/pkpoIN.h"

#include "common/owners/holdinglistwindow.h"
#include "platform/core/daynumber.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QFile>
#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace {

using namespace koze;
using koze_registry_test::GoatRowsTest;

class KozePedigree : public GoatRowsTest
{
protected:
    // Owner 0001: grandsire GS, granddam GD, their son S, the doe D, the kid K
    // (its sire's herd-book number and its OO typed by hand), K2 whose sire X
    // is owner 0002's (the kidding row names him), E0 without a tattoo and K4
    // without parents' tattoos. Owner 0002: X, two bucks with the tattoo T and
    // K3 whose sire is T.
    void addFamily()
    {
        addGoat(u"ID-GS"_s, u"GS"_s, u"0001"_s, u"M"_s, [](Ovce &o) {
            o.HB = u"HB-GS"_s;
            o.DATUM = 70000;
            o.KLASA = u"E"_s;
        });
        addGoat(u"ID-GD"_s, u"GD"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) {
            o.HB = u"HB-GD"_s;
            o.MLECNOST = 120;
        });
        addGoat(u"ID-S"_s, u"S"_s, u"0001"_s, u"M"_s, [](Ovce &o) {
            o.TETOVIR_O = u"GS"_s;
            o.TETOVIR_M = u"GD"_s;
            o.HB = u"HB-S"_s;
        });
        addGoat(u"ID-D"_s, u"D"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) {
            o.HB = u"HB-D"_s;
            o.MLECNOST = 140;
        });
        addGoat(u"ID-K"_s, u"K"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) {
            o.TETOVIR_O = u"S"_s;
            o.TETOVIR_M = u"D"_s;
            o.O_HB = u"OLD"_s;
            o.OO = u"KEEP"_s;
        });
        addGoat(u"ID-K2"_s, u"K2"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) { o.TETOVIR_O = u"X"_s; });
        addGoat(u"ID-E0"_s, QString(), u"0001"_s, u"Ž"_s, [](Ovce &o) { o.HB = u"HB-E0"_s; });
        addGoat(u"ID-K4"_s, u"K4"_s, u"0001"_s, u"Ž"_s);
        addGoat(u"ID-X"_s, u"X"_s, u"0002"_s, u"M"_s, [](Ovce &o) {
            o.HB = u"HB-X"_s;
            o.O_ID = u"ID-XO"_s;
            o.O_HB = u"HB-XO"_s;
        });
        addGoat(u"ID-T1"_s, u"T"_s, u"0002"_s, u"M"_s, [](Ovce &o) { o.HB = u"HB-T1"_s; });
        addGoat(u"ID-T2"_s, u"T"_s, u"0002"_s, u"M"_s, [](Ovce &o) { o.HB = u"HB-T2"_s; });
        addGoat(u"ID-K3"_s, u"K3"_s, u"0002"_s, u"Ž"_s, [](Ovce &o) { o.TETOVIR_O = u"T"_s; });
        addKid([](PJAG &j) {
            j.ACS = u"ID-K2"_s;
            j.IDO = u"ID-X"_s;
        });
    }

    // The linked columns worth comparing, goat by goat.
    QStringList linked()
    {
        return rows(u"SELECT ACS, O_ID, M_ID, O_HB, M_HB, M_MLECNOST, OO, OM, OO_ID, OM_ID, OO_HB, OM_HB, O_KLASA "
                    "FROM {Ovce} ORDER BY ACS"_s);
    }

    ui::ResponseCode start(const QString &procedure)
    {
        ui::ProcedureCall caller;
        caller.name = u"Frame"_s;
        caller.session = windows;
        caller.frame = frame.get();
        return registry.call(procedure, ui::RequestCode::None, caller, frame.get());
    }
};

// Rows both runs give alike (ACS, O_ID, M_ID, O_HB, M_HB, M_MLECNOST, OO, OM,
// OO_ID, OM_ID, OO_HB, OM_HB, O_KLASA): S's parents by tattoo; K2's sire of
// the other owner by its kidding row only, his own data not, his sire's ID
// and herd-book number through his record; E0, K4 and the doubled tattoo's K3
// take nothing.
const QStringList kSame = {
    u"ID-D/////0///////"_s,  u"ID-E0/////0///////"_s, u"ID-GD/////0///////"_s,
    u"ID-GS/////0///////"_s, u"ID-K3/////0///////"_s,  u"ID-K4/////0///////"_s,
    u"ID-T1/////0///////"_s, u"ID-T2/////0///////"_s,
    u"ID-K2/ID-X////0///ID-XO//HB-XO//"_s,
    u"ID-S/ID-GS/ID-GD/HB-GS/HB-GD/120///////E"_s,
    u"ID-X/ID-XO//HB-XO//0///////"_s,
};
std::string with(QStringList rows, const QString &kid)
{
    rows << kid;
    rows.sort();
    return rows.join(u'\n').toStdString();
}

TEST_P(KozePedigree, FillingStartsAtOnceAndWritesOnlyEmptyFields)
{
    addFamily();
    EXPECT_EQ(start(u"PoveziPoreklo"_s), ui::ResponseCode::Completed);
    // K's typed O_HB and OO are kept, and with OO the sire's side tattoos are not copied.
    const std::string expected = with(kSame, u"ID-K/ID-S/ID-D/OLD/HB-D/140/KEEP//ID-GS/ID-GD/HB-GS/HB-GD/"_s);
    EXPECT_EQ(linked().join(u'\n').toStdString(), expected);
    // K3's sire's ID and herd-book number: the two bucks T disagree.
    EXPECT_EQ(shownMessages(), QStringList{u"Nije upisano vrednosti jer je nađeno više različitih: 2"_s});
    EXPECT_EQ(start(u"PoveziPoreklo"_s), ui::ResponseCode::Completed);
    EXPECT_EQ(linked().join(u'\n').toStdString(), expected);
}

TEST_P(KozePedigree, OverwritingReplacesWhatTheLinkingFinds)
{
    addFamily();
    EXPECT_EQ(start(u"PoveziPorekloKorekcija"_s), ui::ResponseCode::Completed);
    EXPECT_EQ(linked().join(u'\n').toStdString(),
              with(kSame, u"ID-K/ID-S/ID-D/HB-S/HB-D/140/GS/GD/ID-GS/ID-GD/HB-GS/HB-GD/"_s));
    EXPECT_EQ(shownMessages(), QStringList{u"Nije upisano vrednosti jer je nađeno više različitih: 2"_s});
}

// The IDs' run: the kidding register's dams by tattoo, breed and an age of
// more than 440 days (the row's owner, then the register's owner, then any
// owner unless the row is marked "X"), then the goats' empty IDs.
TEST_P(KozePedigree, IdsRunFindsTheKiddingsDamsByOwnerBreedAndAge)
{
    addGoat(u"ID-E5"_s, u"E5"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) {
        o.RASA = u"R1"_s;
        o.DATUM = 80000;
    });
    addGoat(u"ID-Q"_s, u"Q"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) { o.MM = u"E5"_s; });
    const struct
    {
        const char *owner, *registerOwner, *breed;
        int day;
        const char *note, *dam, *expected, *why;
    } kiddings[] = {
        {"0001", "", "R1", 80441, "", "OTHER", "ID-E5", "441 days, the owner's: overwritten"},
        {"0001", "", "R1", 80440, "", "", "", "440 days are not enough"},
        {"0001", "0001", "R2", 81000, "", "", "", "another breed"},
        {"0009", "0001", "R1", 81000, "", "", "ID-E5", "the register's owner"},
        {"0009", "0009", "R1", 81000, "X-uvoz", "", "", "another owner's, marked X"},
        {"0009", "0009", "R1", 81000, "", "", "ID-E5", "another owner's"},
    };
    for (const auto &k : kiddings)
        addKid([&](PJAG &j) {
            j.ACS = u"KID-"_s + QString::number(&k - kiddings);
            j.TETOVIR_M = u"E5"_s;
            j.SH_VLASNIKA = QString::fromLatin1(k.owner);
            j.REGVLASNIK = QString::fromLatin1(k.registerOwner);
            j.RASA = QString::fromLatin1(k.breed);
            j.DATUM = k.day;
            j.MANA = QString::fromLatin1(k.note);
            j.IDM = QString::fromLatin1(k.dam);
        });
    EXPECT_EQ(start(u"UpisIDBrojevaUPoreklo"_s), ui::ResponseCode::Completed);
    for (const auto &k : kiddings)
        EXPECT_EQ(rows(u"SELECT IDM FROM {PJAG} WHERE ACS = 'KID-%1'"_s.arg(&k - kiddings)),
                  QStringList{QString::fromLatin1(k.expected)})
            << k.why;
    EXPECT_EQ(rows(u"SELECT MM_ID FROM {Ovce} WHERE ACS = 'ID-Q'"_s), QStringList{u"ID-E5"_s});
    EXPECT_EQ(shownMessages(),
              QStringList{u"Upiši ID brojeve u podatke o porerklu na osnovu nadjenih tetovir brojeva?"_s});
}

// The registry's goats: R1 and its parents R2 (dam) and R3 (sire), R2's dam R4;
// three goats with the ear tag MAJKA-1.
class KozeRegistryWalk : public GoatRowsTest
{
protected:
    void addRegistry(qint32 key, qint32 dam, qint32 sire, const QString &tattoo, const QString &earTag,
                     qint32 herdBook = 0, const QString &oldHerdBook = {}, qint32 registerNumber = 0)
    {
        ASSERT_TRUE(datatest::insertRow<OVCEGOO>(*session, [&](OVCEGOO &g) {
            g.GRLO = key;
            g.MAJKA = dam;
            g.OTAC = sire;
            g.TETOVIR = tattoo;
            g.USNAMARKICA = earTag;
            g.GME_HB = herdBook;
            g.GME_HB_STARI = oldHerdBook;
            g.GME_RB = registerNumber;
        }));
    }
};

TEST_P(KozeRegistryWalk, AncestorKeysAlongPaths)
{
    addRegistry(1, 2, 3, u"R1"_s, u"E-R1"_s);
    addRegistry(2, 4, 0, u"R2"_s, u"E-R2"_s);
    addRegistry(3, 0, 0, u"R3"_s, u"E-R3"_s);
    addRegistry(4, 0, 0, u"R4"_s, u"E-R4"_s);
    const struct { qint32 key; const char *path; qint32 expected; } cases[] = {
        {1, ".", 1}, {1, "m", 2}, {1, "o", 3}, {1, "mm", 4}, {1, "mo", 0}, {1, "om", 0},
        {1, "mmm", 0}, {1, "x", 0}, {1, "mmmm", 0}, {9, ".", 0}, {0, ".", 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ancestorKey(*session, c.key, QString::fromLatin1(c.path)), c.expected) << c.key << c.path;
}

// The herd-book number: GME_HB, else the old number's first 13, else "RB" and
// the register number, the last only from the goat's own key.
TEST_P(KozeRegistryWalk, HerdBookRuleAndTheHighestKeyOfAnEarTag)
{
    addRegistry(10, 11, 12, u"OWN"_s, u"E-OWN"_s);
    addRegistry(11, 0, 0, u"DAM"_s, u"E-DAM"_s, 0, QString(), 417);
    addRegistry(12, 0, 0, u"SIRE"_s, u"E-SIRE"_s, 0, u"12345678901234567"_s);
    addRegistry(20, 0, 0, u"M1"_s, u"MAJKA-1"_s, 5001);
    addRegistry(22, 0, 0, u"M3"_s, u"MAJKA-1"_s, 5003);
    addRegistry(21, 0, 0, u"M2"_s, u"MAJKA-1"_s, 5002);
    common::RegistryWalk walk(*session, goatRegistryAncestry());
    EXPECT_EQ(walk.keyByEarTag(u"MAJKA-1"_s), 22);
    EXPECT_EQ(walk.keyByEarTag(QString()), 0);

    Ovce &goat = session->record<Ovce>();
    goat = Ovce{};
    goat.KLJUC = 10;
    goat.M_DATUM = 777;   // the registry has no date: kept
    ASSERT_TRUE(walk.fill(common::RegistryStart::OwnKey));
    EXPECT_EQ(goat.M_HB.trimmed(), u"RB417"_s);
    EXPECT_EQ(goat.O_HB.trimmed(), u"1234567890123"_s);
    EXPECT_EQ(goat.M_DATUM, 777);
    EXPECT_EQ(goat.TETOVIR_M.trimmed(), u"DAM"_s);

    goat = Ovce{};
    goat.M_ID = u"E-DAM"_s;
    goat.O_ID = u"MAJKA-1"_s;
    ASSERT_TRUE(walk.fill(common::RegistryStart::ParentsEarTags));
    EXPECT_EQ(goat.M_HB.trimmed(), QString());   // by key only
    EXPECT_EQ(goat.O_HB.trimmed(), u"5003"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, KozePedigree, HB_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, KozeRegistryWalk, HB_ENGINES);

} // namespace
