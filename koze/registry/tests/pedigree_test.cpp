// Koze's pedigree on every engine: the linking runs as the menu starts them
// (at once, no question) over three generations of two owners, the IDs' run
// over the kidding register's dams, the registry walk's keys and fills, the
// central pedigree table (the send's rule, two sends, a failed send, the two
// take-overs' logs byte for byte) and the owners in registration.

#include "goatrows.h"

#include "families/flock/tests/registry/flockcentralpedigreerows.h"

#include "koze/registry/pedigree.h"

#include "families/flock/registry/centralpedigree.h"
#include "common/registry/registrywalk.h"
#include "koze/dictionary/kozetables.h"

#include "families/flock/owners/holdinglistwindow.h"
#include "families/flock/owners/registrylink.h"
#include "platform/data/fieldvalue.h"
#include "platform/core/daynumber.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QFile>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTableView>
#include <QtCore/QAbstractItemModel>

#include <string_view>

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
        addAnimal(u"ID-GS"_s, u"GS"_s, u"0001"_s, u"M"_s, [](Ovce &o) {
            o.HB = u"HB-GS"_s;
            o.DATUM = 70000;
            o.KLASA = u"E"_s;
        });
        addAnimal(u"ID-GD"_s, u"GD"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) {
            o.HB = u"HB-GD"_s;
            o.MLECNOST = 120;
        });
        addAnimal(u"ID-S"_s, u"S"_s, u"0001"_s, u"M"_s, [](Ovce &o) {
            o.TETOVIR_O = u"GS"_s;
            o.TETOVIR_M = u"GD"_s;
            o.HB = u"HB-S"_s;
        });
        addAnimal(u"ID-D"_s, u"D"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) {
            o.HB = u"HB-D"_s;
            o.MLECNOST = 140;
        });
        addAnimal(u"ID-K"_s, u"K"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) {
            o.TETOVIR_O = u"S"_s;
            o.TETOVIR_M = u"D"_s;
            o.O_HB = u"OLD"_s;
            o.OO = u"KEEP"_s;
        });
        addAnimal(u"ID-K2"_s, u"K2"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) { o.TETOVIR_O = u"X"_s; });
        addAnimal(u"ID-E0"_s, QString(), u"0001"_s, u"Ž"_s, [](Ovce &o) { o.HB = u"HB-E0"_s; });
        addAnimal(u"ID-K4"_s, u"K4"_s, u"0001"_s, u"Ž"_s);
        addAnimal(u"ID-X"_s, u"X"_s, u"0002"_s, u"M"_s, [](Ovce &o) {
            o.HB = u"HB-X"_s;
            o.O_ID = u"ID-XO"_s;
            o.O_HB = u"HB-XO"_s;
        });
        addAnimal(u"ID-T1"_s, u"T"_s, u"0002"_s, u"M"_s, [](Ovce &o) { o.HB = u"HB-T1"_s; });
        addAnimal(u"ID-T2"_s, u"T"_s, u"0002"_s, u"M"_s, [](Ovce &o) { o.HB = u"HB-T2"_s; });
        addAnimal(u"ID-K3"_s, u"K3"_s, u"0002"_s, u"Ž"_s, [](Ovce &o) { o.TETOVIR_O = u"T"_s; });
        addBirth([](PJAG &j) {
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

// A statement the database refuses (no sire's ID may change) is told as it
// fails, in Serbian with what to do, then its mark and the engine's words,
// and the run goes on: the dams' IDs are still linked.
TEST_P(KozePedigree, ARefusedStatementIsToldAndTheRunGoesOn)
{
    addFamily();
    refuseStatements(u"Ovce"_s, u"UPDATE"_s, u"NEW.O_ID <> OLD.O_ID"_s, u"injected"_s);
    EXPECT_EQ(start(u"PoveziPoreklo"_s), ui::ResponseCode::Completed);
    const QStringList told = shownMessages();
    QStringList marks;
    for (const QString &m : told) {
        if (m.startsWith(u"Nije upisano"_s))
            continue;
        EXPECT_TRUE(m.startsWith(u"Jedan korak obrade nije izvršen, pa deo podataka o poreklu nije upisan; ostali "
                                 "koraci se izvršavaju. Kada se obrada završi, pokrenite je ponovo; ako se greška "
                                 "ponovi, javite je podršci.\n"_s))
            << m.toStdString();
        EXPECT_TRUE(m.contains(u"injected"_s)) << m.toStdString();
        // The database's error code, then the step's mark.
        const QRegularExpressionMatch told = QRegularExpression(u"^-?[0-9]+(# \\S+) "_s).match(m.section(u'\n', 1));
        EXPECT_TRUE(told.hasMatch()) << m.toStdString();
        marks << told.captured(1);
    }
    EXPECT_EQ(marks, (QStringList{u"# IDO"_s, u"# E2"_s}));
    EXPECT_EQ(rows(u"SELECT ACS, O_ID, M_ID FROM {Ovce} WHERE ACS IN ('ID-S', 'ID-K2') ORDER BY ACS"_s),
              (QStringList{u"ID-K2//"_s, u"ID-S//ID-GD"_s}));
}

// The IDs' run: the kidding register's dams by tattoo, breed and an age of
// more than 440 days (the row's owner, then the register's owner, then any
// owner unless the row is marked "X"), then the goats' empty IDs.
TEST_P(KozePedigree, IdsRunFindsTheKiddingsDamsByOwnerBreedAndAge)
{
    addAnimal(u"ID-E5"_s, u"E5"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) {
        o.RASA = u"R1"_s;
        o.DATUM = 80000;
    });
    addAnimal(u"ID-Q"_s, u"Q"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) { o.MM = u"E5"_s; });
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
        addBirth([&](PJAG &j) {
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
    // Asked as a question, "Ne" the default, under its caption.
    ASSERT_EQ(messages->messages().size(), 1);
    const ui::MessageRequest &asked = messages->messages().first();
    EXPECT_EQ(asked.caption, u"UPIS ID BROJEVA U POREKLO"_s);
    EXPECT_EQ(asked.icon, ui::MessageIcon::Question);
    EXPECT_EQ(asked.buttons, (QStringList{u"Da"_s, u"Ne"_s}));
    EXPECT_EQ(asked.defaultButton, 2);
}

// A statement of the IDs' run the database refuses is told with the database's
// error code, its position's mark and the engine's words; the others go on.
TEST_P(KozePedigree, IdsRunTellsARefusedStepWithItsCodeAndGoesOn)
{
    addAnimal(u"ID-E5"_s, u"E5"_s, u"0001"_s, u"Ž"_s);
    addAnimal(u"ID-S5"_s, u"S5"_s, u"0001"_s, u"M"_s);
    addAnimal(u"ID-Q"_s, u"Q"_s, u"0001"_s, u"Ž"_s, [](Ovce &o) {
        o.OO = u"S5"_s;
        o.MM = u"E5"_s;
    });
    refuseStatements(u"Ovce"_s, u"UPDATE"_s, u"NEW.OO_ID <> OLD.OO_ID"_s, u"injected"_s);
    messages->setAnswer(1);
    EXPECT_EQ(start(u"UpisIDBrojevaUPoreklo"_s), ui::ResponseCode::Completed);
    QStringList steps;
    for (const QString &m : shownMessages())
        if (m.contains(u"injected"_s))
            steps << m.section(u'\n', 1);
    ASSERT_EQ(steps.size(), 1) << shownMessages().join(u" | "_s).toStdString();
    EXPECT_TRUE(QRegularExpression(u"^-?[0-9]+# OO \\S"_s).match(steps.first()).hasMatch()) << steps.first().toStdString();
    EXPECT_EQ(rows(u"SELECT OO_ID, MM_ID FROM {Ovce} WHERE ACS = 'ID-Q'"_s), QStringList{u"/ID-E5"_s});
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
    const auto ancestorKey = [&](qint32 key, const char *path) {
        return common::RegistryWalk(*session, goatRegistryAncestry()).ancestorKey(key, QString::fromLatin1(path));
    };
    for (const auto &c : cases)
        EXPECT_EQ(ancestorKey(c.key, c.path), c.expected) << c.key << c.path;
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

namespace {

using flockcentraltest::Fields;

const qint32 kToday = core::dayNumber(2024, 3, 5);

// The central pedigree table: owner 0001 with a holding, 0002 without.
class KozeCentralPedigree : public GoatRowsTest
{
protected:
    void SetUp() override
    {
        RowsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const auto &[code, holder] : {std::pair{"0001", 77}, std::pair{"0002", 0}})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IDPO_O = holder;
            }));
        ASSERT_TRUE(session->access<POREKLO_O>().open());
    }

    void goat(const QString &acs, const Fields &fields)
    {
        addAnimal(acs, QString(), u"0001"_s, QString(), [&](Ovce &o) { flockcentraltest::setFields(o, fields); });
    }
    void central(const Fields &fields) { flockcentraltest::addCentral<POREKLO_O>(*session, fields); }
    QStringList centralRows() { return rows(flockcentraltest::kCentralRows); }
    static QByteArray file(const QString &path) { return flockcentraltest::fileOrNone(path); }
};

// Who is sent: a goat in the herd with both parents' IDs, a culled one with
// both parents' tattoos, of an owner with a holding, an ID of its own.
TEST_P(KozeCentralPedigree, TheSendsRuleAndTwoSends)
{
    const struct
    {
        const char *acs, *owner, *sireId, *damId, *sireTattoo, *damTattoo;
        qint32 culled;
        bool sent;
    } cases[] = {
        {"IN", "0001", "PS", "PD", "", "", 0, true},
        {"NODAM", "0001", "PS", "", "TS", "TD", 0, false},
        {"CULLED", "0001", "", "", "TS", "TD", 81000, true},
        {"CULLEDNOTATTOO", "0001", "PS", "PD", "TS", "", 81000, false},
        {"NOHOLDING", "0002", "PS", "PD", "", "", 0, false},
        {"", "0001", "PS", "PD", "", "", 0, false},
    };
    for (const auto &c : cases)
        goat(QString::fromLatin1(c.acs), {{"SH_VLASNIKA", c.owner}, {"O_ID", c.sireId}, {"M_ID", c.damId},
                                          {"TETOVIR_O", c.sireTattoo}, {"TETOVIR_M", c.damTattoo},
                                          {"DATUMIZL", c.culled}, {"MASA", 45.5}, {"VUNA", 4.25}, {"HB", "HB1"}});
    central({{"ID", "OTHER"}, {"IDOOO", 9}, {"DATUM_SIN", 70000}});
    const flock::CentralPedigreeDeclaration &d = goatCentralPedigree();
    int sent = 0;
    ASSERT_TRUE(flock::sendCentralPedigree(*session, d, 5, kToday - 1, &sent));
    ASSERT_TRUE(flock::sendCentralPedigree(*session, d, 5, kToday, &sent));
    QStringList expected;
    for (const auto &c : cases)
        if (c.sent)
            expected << QString::fromLatin1(c.acs) + u"/5/77/"_s + QString::number(kToday) + u"/HB1/45.5/4.25/"_s +
                            QString::fromLatin1(c.sireId) + u'/' + QString::fromLatin1(c.damTattoo) + u'/' +
                            QString::number(c.culled);
    expected.sort();
    expected << u"OTHER/9/0/70000//0/0///0"_s;
    EXPECT_EQ(sent, 2);
    EXPECT_EQ(centralRows().join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST_P(KozeCentralPedigree, AFailedSendLeavesTheCentralTableAsItWas)
{
    goat(u"A1"_s, {{"O_ID", "PS"}, {"M_ID", "PD"}});
    goat(u"A3"_s, {{"O_ID", "PS"}, {"M_ID", "PD"}});
    ASSERT_TRUE(flock::sendCentralPedigree(*session, goatCentralPedigree(), 5, kToday - 1));
    const QStringList before = centralRows();
    refuseStatements(u"POREKLO_O"_s, u"INSERT"_s, u"NEW.ID = 'A3'"_s, u"injected"_s);
    const data::Result r = flock::sendCentralPedigree(*session, goatCentralPedigree(), 5, kToday);
    EXPECT_FALSE(r);
    EXPECT_EQ(centralRows(), before);
}

TEST_P(KozeCentralPedigree, TakeOversWriteTheirLogsByteForByte)
{
    goat(u"B1"_s, {{"TETOVIR", "K1"}, {"TETOVIR_O", "KS"}, {"OO", "KSS"}, {"OM", "KSD"}, {"O_ID", "ANC1"},
                   {"OO_ID", "HELD"}});
    goat(u"HELD"_s, {{"TETOVIR", "H1"}});
    central({{"ID", "C1"}, {"TETOVIR", "k1"}, {"TETOVIR_O", "KS"}, {"ID_M", "C-KD"}, {"IDOOO", 9}});
    central({{"ID", "C2"}, {"TETOVIR", "KS"}, {"TETOVIR_O", "KSS"}, {"TETOVIR_M", "KSD"}, {"ID_O", "C-KSS"},
             {"IDOOO", 9}});
    central({{"ID", "ANC1"}, {"DATUM", core::dayNumber(2005, 6, 15)}, {"HB", "HB-LONGER-THAN-15C"}, {"KLASA", "E"},
             {"MASA", 45.6}, {"VUNA", 3.5}, {"IDOOO", 9}});
    central({{"ID", "HELD"}, {"HB", "NOT TAKEN"}, {"IDOOO", 9}});
    const QString idLog = folder.filePath(u"UpisaniID_poreklo.txt"_s);
    flock::TakeOverCount count;
    ASSERT_TRUE(flock::takeOverIds(*session, goatCentralPedigree(), idLog, &count));
    EXPECT_EQ(file(idLog), QByteArray("VLASNIK;TETOVIR;ID_O;ID_M;ID_OO,ID_OM;ID_MO;ID_MM\r\n"
                                      "0001;K1;--M:C-KD\r\n"
                                      "0001;K1;--OM:\r\n"));
    const QString dataLog = folder.filePath(u"UpisanoOST_poreklo.txt"_s);
    ASSERT_TRUE(flock::takeOverData(*session, goatCentralPedigree(), dataLog, &count));
    EXPECT_EQ(file(dataLog), QByteArray("VLASNIK;TETOVIR;--\r\n"
                                        "0001;K1;--o_datum:15/06/05\r\n"
                                        "0001;K1;--o_hb:HB-LONGER-THAN-15C\r\n"
                                        "0001;K1;--o_klasa:E\r\n"
                                        "0001;K1;--o_masa:  46\r\n"
                                        "0001;K1;--o_vuna:  3.50\r\n"));
    EXPECT_EQ(rows(u"SELECT O_ID, M_ID, OO_ID, OM_ID, O_HB, O_MASA, OO_HB FROM {Ovce} WHERE ACS = 'B1'"_s),
              QStringList{u"ANC1/C-KD/HELD//HB-LONGER-THAN-/45.6/"_s});
}

// A goat another workstation fills while the pass runs is left whole: none
// of its values written, counted or logged.
TEST_P(KozeCentralPedigree, AGoatFilledMeanwhileIsLeft)
{
    goat(u"B1"_s, {{"TETOVIR", "K1"}, {"TETOVIR_O", "KS"}});
    goat(u"B2"_s, {{"TETOVIR", "K2"}, {"TETOVIR_O", "KS"}});
    for (const char *tattoo : {"K1", "K2"})
        central({{"ID", u"C-"_s + QLatin1String(tattoo)}, {"TETOVIR", tattoo}, {"TETOVIR_O", "KS"}, {"ID_O", "C-KS"},
                 {"ID_M", "C-KD"}, {"IDOOO", 9}});
    const QString log = folder.filePath(u"UpisaniID_poreklo.txt"_s);
    flock::TakeOverCount count;
    ASSERT_TRUE(flock::takeOverIds(*session, goatCentralPedigree(), log, &count, [&](const flock::TakeOverCount &c) {
        if (c.animals == 1)   // B1 is read; its dam's ID typed elsewhere
            exec(u"UPDATE {Ovce} SET M_ID = 'TYPED' WHERE ACS = 'B1'"_s);
        return true;
    }));
    EXPECT_EQ(count.written, 2);
    EXPECT_EQ(count.changedMeanwhile, 1);
    EXPECT_EQ(file(log), QByteArray("VLASNIK;TETOVIR;ID_O;ID_M;ID_OO,ID_OM;ID_MO;ID_MM\r\n"
                                    "0001;K2;--O:C-KS\r\n"
                                    "0001;K2;--M:C-KD\r\n"));
    EXPECT_EQ(rows(u"SELECT ACS, O_ID, M_ID FROM {Ovce} ORDER BY ACS"_s),
              (QStringList{u"B1//TYPED"_s, u"B2/C-KS/C-KD"_s}));
}

// The list as the menu opens it, titled for the goats: its buttons (the
// form's insert, change and delete among them, "&VIDI GRLO" its only view),
// the send's and the deletion's questions with the question icon.
TEST_P(KozeCentralPedigree, TheListIsTheGoats)
{
    state->setSetting(u"IDOOO"_s, u"5"_s);
    messages->setAnswer(2);   // "Ne": nothing sent, nothing deleted
    callWindow<ui::ListWindow>(u"SveOvcePoreklo"_s, ui::RequestCode::None, [](ui::ListWindow &l) {
        EXPECT_EQ(l.window()->windowTitle(), u"KOZE - poreklo"_s);
        QStringList shown;
        for (QPushButton *b : l.window()->findChildren<QPushButton *>())
            if (b->isVisibleTo(l.window()))
                shown << b->text();
        EXPECT_EQ(shown, (QStringList{u"&Insert"_s, u"&Change"_s, u"&Delete"_s, u"SLANJE PODATAKA"_s, u"OBRIŠI"_s,
                                      u"&VIDI GRLO"_s, u"PREUZMI ID BROJEVE"_s, u"PREUZMI OSTALO"_s, u"&UPIT"_s,
                                      u"C&lose"_s, u"&Help"_s}));
        l.button(u"send"_s)->click();
        l.button(u"deleteSent"_s)->click();
    });
    ASSERT_EQ(messages->messages().size(), 2);
    for (const ui::MessageRequest &m : messages->messages()) {
        EXPECT_EQ(m.icon, ui::MessageIcon::Question) << m.text.toStdString();
        EXPECT_EQ(m.buttons, (QStringList{u"Da"_s, u"Ne"_s}));
    }
    EXPECT_EQ(messages->messages().at(0).caption, u"SLANJE"_s);
    EXPECT_EQ(messages->messages().at(1).caption, u"BRISANJE"_s);
}

// A central row viewed: its fields read-only on the form's one tab, the
// holder and the sending organisation named; an insert is refused.
TEST_P(KozeCentralPedigree, TheRowsFormShowsItOnItsOneTab)
{
    exec(u"INSERT INTO {OOO} (IDOOO, NAZIV) VALUES (9, 'OOO Devet')"_s);
    exec(u"INSERT INTO {pkpo} (IDPKPO, IME) VALUES (77, 'Petrović Ana')"_s);
    POREKLO_O &row = windows->record<POREKLO_O>();
    row.ID = u"RK0000000001"_s;
    row.DATUM = core::dayNumber(2021, 2, 3);
    row.IDOOO = 9;
    row.IDPKPO = 77;
    callWindow<ui::WindowController>(u"VidiPOREKLO_O"_s, ui::RequestCode::View, [](ui::WindowController &w) {
        EXPECT_EQ(w.window()->windowTitle(), u"View Record"_s);
        const QList<QTabWidget *> tabs = w.window()->findChildren<QTabWidget *>();
        ASSERT_EQ(tabs.size(), 1);
        ASSERT_EQ(tabs.front()->count(), 1);
        EXPECT_EQ(tabs.front()->tabText(0), u"&1) General"_s);
        const QWidget *page = tabs.front()->widget(0);
        auto *id = page->findChild<QLineEdit *>(u"ID"_s);
        ASSERT_NE(id, nullptr);
        EXPECT_EQ(id->text(), u"RK0000000001"_s);
        EXPECT_TRUE(id->isReadOnly());
        EXPECT_EQ(page->findChild<QLineEdit *>(u"DATUM"_s)->text(), u"03/02/21"_s);
        // The form's rows: each prompt, or the name standing on a row of its own.
        auto *form = page->findChild<QFormLayout *>();
        ASSERT_NE(form, nullptr);
        QStringList rows;
        for (int r = 0; r < form->rowCount(); ++r) {
            QLayoutItem *label = form->itemAt(r, QFormLayout::LabelRole);
            QLayoutItem *field = form->itemAt(r, QFormLayout::FieldRole);
            if (label && label->widget())
                rows << qobject_cast<QLabel *>(label->widget())->text();
            else if (field && field->widget())
                rows << qobject_cast<QLabel *>(field->widget())->text();
        }
        EXPECT_EQ(rows, (QStringList{u"ID:"_s, u"TETOVIR:"_s, u"HB:"_s, u"DATUM:"_s, u"POL:"_s, u"PEDIGRE:"_s,
                                     u"KLASA:"_s, u"MASA:"_s, u"PLODNOST:"_s, u"VUNA:"_s, u"DATUM IZL:"_s,
                                     u"ID OCA:"_s, u"ID MAJKE:"_s, u"AŽURIRANO:"_s, u"VLASNIK:"_s, u"OOO Devet"_s,
                                     u"TETOVIR O:"_s, u"TETOVIR M:"_s}));
        // The holder's name stands beside his number.
        int row = -1;
        for (int r = 0; r < form->rowCount(); ++r)
            if (QLayoutItem *field = form->itemAt(r, QFormLayout::FieldRole); field && field->layout()) {
                QLayout *beside = field->layout();
                ASSERT_EQ(beside->count(), 2);
                EXPECT_EQ(beside->itemAt(0)->widget()->objectName(), u"IDPKPO"_s);
                EXPECT_EQ(qobject_cast<QLabel *>(beside->itemAt(1)->widget())->text(), u"Petrović Ana"_s);
                row = r;
            }
        EXPECT_EQ(row, 14);
    });
    EXPECT_EQ(callWindow<ui::WindowController>(u"VidiPOREKLO_O"_s, ui::RequestCode::Insert, {}),
              ui::ResponseCode::Cancelled);
    EXPECT_EQ(messages->messages().size(), 1);
}

// The owners in registration: this organisation's rows without a registry ID.
TEST_P(KozeCentralPedigree, OwnersInRegistrationAreTheOrganisationsWithoutAnId)
{
    for (auto [code, organisation, id] : {std::tuple{"0003", 5, 0}, std::tuple{"0001", 5, -1}, std::tuple{"0002", 5, 44},
                                          std::tuple{"0004", 6, 0}})
        ASSERT_TRUE(datatest::insertRow<pkpoIN>(*session, [&](pkpoIN &p) {
            p.SH_VLASNIKA = QString::fromLatin1(code);
            p.IDOOO = qint16(organisation);
            p.IDPKPO = id;
            p.IME = code == std::string_view("0001") ? u"Tomić Zoran"_s : u"Antić Ana"_s;
        }));
    flock::setRegistryLink({.organisation = 5, .reachable = true});
    callWindow<flock::HoldingListWindow>(u"BrowsePKPOIN"_s, ui::RequestCode::None, [](flock::HoldingListWindow &w) {
        EXPECT_EQ(w.window()->windowTitle(), u"U postupku registracije"_s);
        const auto codes = [&w] {
            QStringList out;
            for (int r = 0; r < w.list()->rowCount(); ++r)
                out << w.list()->model()->index(r, 0).data().toString().trimmed();
            return out;
        };
        EXPECT_EQ(codes(), (QStringList{u"0001"_s, u"0003"_s}));
        EXPECT_EQ(w.activeCount()->text(), u"2"_s);
        // A click on "Ime" orders the rows by the owners' names.
        emit w.list()->table()->horizontalHeader()->sectionClicked(1);
        EXPECT_EQ(codes(), (QStringList{u"0003"_s, u"0001"_s}));
    });
    flock::setRegistryLink({});
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeCentralPedigree, HB_ENGINES);

} // namespace
