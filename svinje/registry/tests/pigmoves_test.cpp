// Tattoo and owner changes on every engine: one pig of an owner's list to
// another owner with its litters and matings and the young animals chosen
// from those litters, all pigs of an owner (one of them colliding and staying), a new tattoo that its litters, matings,
// selected young animals and open commission lines of the show year follow
// (finished lines and other years keep the old one), a boar's new tattoo in
// its litters as sire and his new owner left out of them, a duplicate
// tattoo, and a failure half-way that leaves every row as it was.

#include "pigfixture.h"

#include "svinje/registry/pigmoves.h"
#include "common/frame/workingyear.h"

#include "platform/data/tests/support/readcut.h"
#include "platform/ui/tests/support/focusmarkcheck.h"

#include "svinje_dict/tables/KZNAL.h"
#include "svinje_dict/tables/KZSTA_K.h"
#include "svinje_dict/tables/KZSTA_NZ.h"
#include "svinje_dict/tables/ODABRANO.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtTest/QTest>

using namespace Qt::StringLiterals;
using namespace svinje_registry_test;
using ui::RequestCode;

namespace {

using namespace svinje;

class SvinjePigMoves : public PigFixture
{
protected:
    // Runs one of the three windows with its entries typed in, and presses OK.
    void runWindow(const QString &name, const QMap<QString, QString> &entries)
    {
        callWindow(name, RequestCode::None, [&](ui::WindowController &w) {
            for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
                auto *e = w.widget()->findChild<QLineEdit *>(it.key());
                ASSERT_TRUE(e) << it.key().toStdString();
                e->setText(it.value());
            }
            w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
        });
    }

    // Sow 101's litters and matings by owner and tattoo, and the pig's own owner and tattoo.
    QStringList sow()
    {
        return rows(u"SELECT SH_VLAM || '/' || TETOVIRM FROM {SPRAS} UNION ALL "
                    "SELECT SH_V || '/' || TETOVIR_K FROM {PRIPUST} UNION ALL "
                    "SELECT SH_VLASNIKA || '/' || TETOVIR FROM {SVINJE} WHERE ID = 'RS7001'"_s);
    }

    // Sow 101's selected young animals and commission lines, and a header for each line.
    void addShowLines()
    {
        state->setSetting(u"GODINA"_s, u"2025"_s);
        ASSERT_TRUE(datatest::insertRow<ODABRANO>(*session, [](ODABRANO &o) {
            o.SH_VLAM = u"0001"_s; o.TETOVIRM = u"101"_s; o.DATUM = 9; o.TETOVIR = 5;
        }));
        const struct { int year; int mark; bool finished; bool sows; } lines[] = {
            {2025, 1, false, false},   // open: follows
            {2025, 2, true, true},     // finished: kept
            {2024, 3, false, false},   // another year: kept
        };
        for (const auto &l : lines) {
            ASSERT_TRUE(datatest::insertRow<KZNAL>(*session, [&](KZNAL &h) {
                h.GODINA = qint16(l.year); h.SH_VLASNIKA = u"0001"_s; h.OZNAKA = quint8(l.mark); h.TIP = u"N"_s;
                h.RASA = u"VJ"_s; h.GOTOV = l.finished ? 1 : 0;
            }));
            auto fill = [&](auto &line) {
                line.GODINA = qint16(l.year); line.SH_VLASNIKA = u"0001"_s; line.OZNAKA = quint8(l.mark);
                line.TIP = u"N"_s; line.RASA = u"VJ"_s; line.TETOVIR = u"101"_s;
            };
            if (l.sows)
                ASSERT_TRUE(datatest::insertRow<KZSTA_K>(*session, fill));
            else
                ASSERT_TRUE(datatest::insertRow<KZSTA_NZ>(*session, fill));
        }
    }
};

TEST_P(SvinjePigMoves, OnePigGoesToAnotherOwnerWithItsLittersAndMatings)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    windows->record<SVINJE>().TETOVIR = u"101"_s;
    runWindow(u"PrenosSvinja"_s, {{u"newOwner"_s, u"0002"_s}});
    EXPECT_EQ(sow(), QStringList(5, u"0002/101"_s));
    EXPECT_TRUE(shown().isEmpty());
}

// A sow's chosen young animals are of her litters: an owner change that
// moves the litters moves them too, in either window, so that no chosen
// animal is left naming a litter that is not there.
TEST_P(SvinjePigMoves, ASowsNewOwnerTakesHerLittersChosenAnimalsAlong)
{
    ASSERT_TRUE(datatest::insertRow<ODABRANO>(*session, [](ODABRANO &o) {
        o.SH_VLAM = u"0001"_s; o.TETOVIRM = u"101"_s; o.DATUM = core::dayNumber(2024, 3, 10); o.TETOVIR = 5;
    }));
    const QString orphans = u"SELECT COUNT(*) FROM {ODABRANO} o WHERE NOT EXISTS (SELECT 1 FROM {SPRAS} l "
                            "WHERE l.SH_VLAM = o.SH_VLAM AND l.TETOVIRM = o.TETOVIRM AND l.DATUM = o.DATUM)"_s;
    const struct { const char *window; QMap<QString, QString> entries; const char *owner; } cases[] = {
        {"PrenosSvinja", {{u"newOwner"_s, u"0002"_s}}, "0002"},
        {"SetPromenaVlasnika", {{u"oldOwner"_s, u"0002"_s}, {u"newOwner"_s, u"0001"_s}}, "0001"},
    };
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    windows->record<SVINJE>().TETOVIR = u"101"_s;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        runWindow(QString::fromLatin1(c.window), c.entries);
        EXPECT_EQ(sow(), QStringList(5, QString::fromLatin1(c.owner) + u"/101"_s));
        EXPECT_EQ(rows(u"SELECT SH_VLAM || '/' || TETOVIRM FROM {ODABRANO}"_s),
                  QStringList{QString::fromLatin1(c.owner) + u"/101"_s});
        EXPECT_EQ(rows(orphans), QStringList{u"0"_s});
    }
}

TEST_P(SvinjePigMoves, DuplicateTattooMovesNothing)
{
    ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [](SVINJE &p) {
        p.SH_VLASNIKA = u"0002"_s; p.TETOVIR = u"101"_s; p.ID = u"RS9101"_s;
    }));
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    windows->record<SVINJE>().TETOVIR = u"101"_s;
    runWindow(u"PrenosSvinja"_s, {{u"newOwner"_s, u"0002"_s}});
    EXPECT_EQ(shown(), QStringList{u": Duplikat tetovir broja !"_s});
    EXPECT_EQ(sow(), QStringList(5, u"0001/101"_s));
}

// The highlighted pig gone from under the list (another workstation moved
// it) is said, not taken for a move done.
TEST_P(SvinjePigMoves, APigNoLongerThereIsSaidAndNothingMoves)
{
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    windows->record<SVINJE>().TETOVIR = u"199"_s;
    runWindow(u"PrenosSvinja"_s, {{u"newOwner"_s, u"0002"_s}});
    EXPECT_EQ(shown(), QStringList{u": Grlo nije prebačeno: vlasnik više nema grlo sa tim tetovirom. Osvežite spisak "
                                   u"i pokušajte ponovo."_s});
    EXPECT_EQ(sow(), QStringList(5, u"0001/101"_s));
}

TEST_P(SvinjePigMoves, AllPigsOfAnOwnerMoveButTheColliding)
{
    // Owner 0002 already has a pig tattooed 103, as boar 103 of owner 0003 is.
    ASSERT_TRUE(datatest::insertRow<SVINJE>(*session, [](SVINJE &p) {
        p.SH_VLASNIKA = u"0002"_s; p.TETOVIR = u"103"_s; p.ID = u"RS9103"_s;
    }));
    runWindow(u"SetPromenaVlasnika"_s, {{u"oldOwner"_s, u"0003"_s}, {u"newOwner"_s, u"0002"_s}});
    EXPECT_EQ(shown(), QStringList{u": Duplikat tetovir broja !"_s});
    EXPECT_EQ(rows(u"SELECT TETOVIR FROM {SVINJE} WHERE SH_VLASNIKA = '0003'"_s), QStringList{u"103"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SVINJE} WHERE SH_VLASNIKA = '0002'"_s), QStringList{u"26"_s});
    // The colliding boar's litters and matings as sire stay with it.
    EXPECT_EQ(rows(u"SELECT DISTINCT SH_VLAO FROM {SPRAS}"_s), QStringList{u"0003"_s});
}

// A boar is named in the litters and matings he sired by his breeder, whom
// an owner change leaves: they keep naming him, in either window.
TEST_P(SvinjePigMoves, ABoarsNewOwnerLeavesTheLittersAndMatingsHeSiredNamingHim)
{
    const QString sired = u"SELECT COUNT(*) FROM {SPRAS} l JOIN {SVINJE} p ON p.SH_ODG = l.SH_VLAO AND p.TETOVIR = l.TETOVIRO "
                          "UNION ALL SELECT COUNT(*) FROM {PRIPUST} m JOIN {SVINJE} p ON p.SH_ODG = m.SH_O "
                          "AND p.TETOVIR = m.TETOVIR_O"_s;
    ASSERT_EQ(rows(sired), (QStringList{u"2"_s, u"2"_s}));
    const struct { const char *window; QMap<QString, QString> entries; const char *owner; } cases[] = {
        {"PrenosSvinja", {{u"newOwner"_s, u"0002"_s}}, "0002"},
        {"SetPromenaVlasnika", {{u"oldOwner"_s, u"0002"_s}, {u"newOwner"_s, u"0001"_s}}, "0001"},
    };
    windows->record<VLASNICI>().SH_VLASNIKA = u"0003"_s;
    windows->record<SVINJE>().TETOVIR = u"103"_s;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        runWindow(QString::fromLatin1(c.window), c.entries);
        EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
        EXPECT_EQ(pigValue(u"103"_s, u"SH_VLASNIKA || '/' || SH_ODG"_s), QString::fromLatin1(c.owner) + u"/0003"_s);
        EXPECT_EQ(rows(u"SELECT DISTINCT SH_VLAO || '/' || TETOVIRO FROM {SPRAS} UNION "
                       "SELECT DISTINCT SH_O || '/' || TETOVIR_O FROM {PRIPUST}"_s),
                  QStringList{u"0003/103"_s});
        EXPECT_EQ(rows(sired), (QStringList{u"2"_s, u"2"_s}));
    }
}

TEST_P(SvinjePigMoves, NewTattooIsFollowedByLittersMatingsSelectionAndOpenShowLines)
{
    addShowLines();
    runWindow(u"SetPromenaTetovira"_s, {{u"oldOwner"_s, u"0001"_s}, {u"oldTattoo"_s, u"101"_s},
                                        {u"newOwner"_s, u"0001"_s}, {u"newTattoo"_s, u"901"_s}});
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    EXPECT_EQ(sow(), QStringList(5, u"0001/901"_s));
    EXPECT_EQ(rows(u"SELECT SH_VLAM || '/' || TETOVIRM FROM {ODABRANO}"_s), QStringList{u"0001/901"_s});
    EXPECT_EQ(rows(u"SELECT GODINA || '/' || TETOVIR FROM {KZSTA_NZ} ORDER BY GODINA"_s),
              (QStringList{u"2024/101"_s, u"2025/901"_s}));
    EXPECT_EQ(rows(u"SELECT TETOVIR FROM {KZSTA_K}"_s), QStringList{u"101"_s});   // its record is finished
}

// A tattoo change to a new owner: the open lines stay filed under the owner
// they were made for and take the new tattoo there.
TEST_P(SvinjePigMoves, NewTattooAndOwnerRenameTheOpenShowLinesWhereTheyAre)
{
    addShowLines();
    runWindow(u"SetPromenaTetovira"_s, {{u"oldOwner"_s, u"0001"_s}, {u"oldTattoo"_s, u"101"_s},
                                        {u"newOwner"_s, u"0002"_s}, {u"newTattoo"_s, u"901"_s}});
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'|').toStdString();
    EXPECT_EQ(sow(), QStringList(5, u"0002/901"_s));
    EXPECT_EQ(rows(u"SELECT GODINA || '/' || SH_VLASNIKA || '/' || TETOVIR FROM {KZSTA_NZ} ORDER BY GODINA"_s),
              (QStringList{u"2024/0001/101"_s, u"2025/0001/901"_s}));
    EXPECT_EQ(rows(u"SELECT TETOVIR FROM {KZSTA_K}"_s), QStringList{u"101"_s});
}

TEST_P(SvinjePigMoves, BoarsNewTattooChangesOnlyTheTattooInItsLitters)
{
    runWindow(u"SetPromenaTetovira"_s, {{u"oldOwner"_s, u"0003"_s}, {u"oldTattoo"_s, u"103"_s},
                                        {u"newOwner"_s, u"0003"_s}, {u"newTattoo"_s, u"903"_s}});
    EXPECT_EQ(rows(u"SELECT DISTINCT SH_VLAO || '/' || TETOVIRO FROM {SPRAS}"_s), QStringList{u"0003/903"_s});
    EXPECT_EQ(rows(u"SELECT DISTINCT SH_O || '/' || TETOVIR_O FROM {PRIPUST}"_s), QStringList{u"0003/903"_s});
    EXPECT_EQ(sow(), QStringList(5, u"0001/101"_s));
}

TEST_P(SvinjePigMoves, NewTattooRefusals)
{
    const struct { const char *oldTattoo, *newTattoo, *message; } cases[] = {
        {"101", "", ": Nema izabranog tetovira !"},
        {"999", "901", ": Nema izabranog tetovira !"},
        {"101", "104", ": 40#Duplikat tetovir broja !"},   // 104 is the owner's too
    };
    for (const auto &c : cases) {
        answerMessages();
        runWindow(u"SetPromenaTetovira"_s, {{u"oldOwner"_s, u"0001"_s}, {u"oldTattoo"_s, QString::fromLatin1(c.oldTattoo)},
                                            {u"newOwner"_s, u"0001"_s}, {u"newTattoo"_s, QString::fromLatin1(c.newTattoo)}});
        EXPECT_EQ(shown(), QStringList{QString::fromLatin1(c.message)}) << c.oldTattoo << " " << c.newTattoo;
        EXPECT_EQ(sow(), QStringList(5, u"0001/101"_s));
    }
}

// The show lines of the working year follow a new tattoo: a settings row that
// holds no year is told and nothing moves; one left empty names no year, and
// the pig moves without its lines.
TEST_P(SvinjePigMoves, ANewTattooWhereTheWorkingYearIsNone)
{
    addShowLines();
    const struct
    {
        const char *setting, *sow;
        bool told;
    } cases[] = {{"2O25", "0001/101", true}, {"", "0001/901", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.setting);
        state->setSetting(u"GODINA"_s, QString::fromLatin1(c.setting));
        answerMessages();
        runWindow(u"SetPromenaTetovira"_s, {{u"oldOwner"_s, u"0001"_s}, {u"oldTattoo"_s, u"101"_s},
                                            {u"newOwner"_s, u"0001"_s}, {u"newTattoo"_s, u"901"_s}});
        EXPECT_EQ(shown(), c.told ? QStringList{u"RADNA GODINA: "_s + common::workingYearRefusal(QString::fromLatin1(c.setting))}
                                  : QStringList{});
        EXPECT_EQ(sow(), QStringList(5, QString::fromLatin1(c.sow)));
        EXPECT_EQ(rows(u"SELECT GODINA || '/' || TETOVIR FROM {KZSTA_NZ} ORDER BY GODINA"_s),
                  (QStringList{u"2024/101"_s, u"2025/101"_s}));
    }
}

// An owner change takes the moved pig's tattoo as the old and the new tattoo
// alike, so that the tattoo window opens with it (the last pig's after a
// whole owner's move).
TEST_P(SvinjePigMoves, TheTattooWindowOpensWithTheTattooLastMoved)
{
    const auto tattoos = [this] {
        QStringList out;
        callWindow(u"SetPromenaTetovira"_s, RequestCode::None, [&](ui::WindowController &w) {
            out << w.widget()->findChild<QLineEdit *>(u"oldTattoo"_s)->text()
                << w.widget()->findChild<QLineEdit *>(u"newTattoo"_s)->text();
            w.widget()->findChild<QPushButton *>(u"cancel"_s)->click();
        });
        return out;
    };
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    windows->record<SVINJE>().TETOVIR = u"101"_s;
    runWindow(u"PrenosSvinja"_s, {{u"newOwner"_s, u"0002"_s}});
    EXPECT_EQ(tattoos(), (QStringList{u"101"_s, u"101"_s}));
    const QString last = rows(u"SELECT MAX(TETOVIR) FROM {SVINJE} WHERE SH_VLASNIKA = '0003'"_s).value(0);
    runWindow(u"SetPromenaVlasnika"_s, {{u"oldOwner"_s, u"0003"_s}, {u"newOwner"_s, u"0001"_s}});
    EXPECT_EQ(tattoos(), (QStringList{last, last}));
}

TEST_P(SvinjePigMoves, TheReceiptOpensWithTheNewOwnerTheOtherWindowsTook)
{
    answerMessages();
    runWindow(u"SetPromenaTetovira"_s, {{u"oldOwner"_s, u"0001"_s}, {u"oldTattoo"_s, u"999"_s},
                                        {u"newOwner"_s, u"0003"_s}, {u"newTattoo"_s, u"901"_s}});
    ASSERT_EQ(shown(), QStringList{u": Nema izabranog tetovira !"_s});
    callWindow(u"UvozSvinjaOOO"_s, RequestCode::None, [](ui::WindowController &w) {
        EXPECT_EQ(w.widget()->findChild<QLineEdit *>(u"NOVIVLASNIK"_s)->text(), u"0003"_s);
        w.widget()->findChild<QPushButton *>(u"cancel"_s)->click();
    });
}

// A new owner left blank would leave the pigs with no owner (out of every
// owner's list): each window refuses it, keeps what was typed and moves
// nothing.
TEST_P(SvinjePigMoves, ABlankNewOwnerIsRefusedAndNothingMoves)
{
    const QString blankOwned = u"SELECT COUNT(*) FROM {SVINJE} WHERE COALESCE(SH_VLASNIKA, '') = ''"_s;
    const QStringList before = sow();
    const struct
    {
        const char *window;
        QMap<QString, QString> entries;
    } cases[] = {
        {"SetPromenaVlasnika", {{u"oldOwner"_s, u"0001"_s}, {u"newOwner"_s, u" "_s}}},
        {"SetPromenaTetovira",
         {{u"oldOwner"_s, u"0001"_s}, {u"oldTattoo"_s, u"101"_s}, {u"newOwner"_s, QString()}, {u"newTattoo"_s, u"901"_s}}},
        {"UvozSvinjaOOO", {{u"NOVIVLASNIK"_s, QString()}, {u"GLOKOD"_s, u"0799-ABCD"_s}}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.window);
        answerMessages();
        bool kept = false;
        callWindow(QString::fromLatin1(k.window), RequestCode::None, [&](ui::WindowController &w) {
            for (auto it = k.entries.cbegin(); it != k.entries.cend(); ++it)
                w.widget()->findChild<QLineEdit *>(it.key())->setText(it.value());
            w.widget()->findChild<QPushButton *>(u"ok"_s)->click();
            kept = w.isOpen();
        });
        EXPECT_EQ(shown(), QStringList{u": Novi vlasnik je obavezan! Upišite šifru novog vlasnika ili ga izaberite sa liste."_s});
        EXPECT_TRUE(kept) << "the window closed";
        EXPECT_EQ(sow(), before);
        EXPECT_EQ(rows(blankOwned), QStringList{u"0"_s});
    }
}

TEST_P(SvinjePigMoves, TheOwnersNamesShowWhole)
{
    exec(u"UPDATE {VLASNICI} SET IME = 'MILOVANOVIĆ-DRAGIĆEVIĆ ŽIVORAD ALEKSANDAR LJUBOMIR' WHERE SH_VLASNIKA = '0001'"_s);
    for (const QString &window : {u"SetPromenaTetovira"_s, u"UvozSvinjaOOO"_s})
        callWindow(window, RequestCode::None, [&](ui::WindowController &w) {
            // The codes typed once the window stands.
            for (QLineEdit *code : w.widget()->findChildren<QLineEdit *>(QRegularExpression(u"Owner$|NOVIVLASNIK"_s))) {
                code->setText(u"0001"_s);
                emit code->editingFinished();
            }
            QApplication::processEvents();
            const QList<QLabel *> names = w.widget()->findChildren<QLabel *>(QRegularExpression(u"_name$"_s));
            ASSERT_EQ(names.size(), window == u"UvozSvinjaOOO"_s ? 1 : 2);
            for (const QLabel *name : names) {
                EXPECT_EQ(name->text(), u"MILOVANOVIĆ-DRAGIĆEVIĆ ŽIVORAD ALEKSANDAR LJUBOMIR"_s);
                EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(name->text()))
                    << window.toStdString() << " " << name->objectName().toStdString();
                EXPECT_LE(w.widget()->window()->frameGeometry().right(), 1366);
            }
        });
}

// The focus marker of each entry of the owner and tattoo windows stands left
// of the entry, on no prompt: "Šifra vlasnika:" keeps its colon.
TEST_P(SvinjePigMoves, TheFocusMarkerLeavesThePromptsWhole)
{
    for (const QString &window : {u"SetPromenaVlasnika"_s, u"SetPromenaTetovira"_s, u"UvozSvinjaOOO"_s})
        callWindow(window, RequestCode::None, [&](ui::WindowController &w) {
            SCOPED_TRACE(window.toStdString());
            ASSERT_NE(w.highlighter(), nullptr);
            const QStringList clashes = windowcheck::focusMarkClashes(w.widget(), *w.highlighter());
            EXPECT_TRUE(clashes.isEmpty()) << clashes.join(u'\n').toStdString();
        });
}

// Enter goes from entry to entry: the "..." beside an owner's code is the
// mouse's way to the owners' list, never a stop on the way to the tattoo
// (typed there, a tattoo was lost and the next Enter opened the list).
TEST_P(SvinjePigMoves, EnterGoesFromEntryToEntryPastTheOwnersButtons)
{
    const struct
    {
        const char *window;
        QStringList entries;
    } cases[] = {
        {"SetPromenaVlasnika", {u"oldOwner"_s, u"newOwner"_s}},
        {"SetPromenaTetovira", {u"oldOwner"_s, u"oldTattoo"_s, u"newOwner"_s, u"newTattoo"_s}},
        {"UvozSvinjaOOO", {u"NOVIVLASNIK"_s, u"GLOKOD"_s}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.window);
        QStringList visited;
        callWindow(QString::fromLatin1(k.window), RequestCode::None, [&](ui::WindowController &w) {
            QLineEdit *first = w.widget()->findChild<QLineEdit *>(k.entries.first());
            ASSERT_TRUE(first);
            w.widget()->window()->activateWindow();
            first->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == first; }, 120000));
            for (qsizetype i = 0; i + 1 < k.entries.size(); ++i) {
                auto *from = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                ASSERT_TRUE(from);
                visited << from->objectName();
                // Owners that are there, so that no list opens on the way.
                from->setText(from->objectName().contains(u"wner"_s) || from->objectName() == u"NOVIVLASNIK"_s
                                  ? u"0001"_s
                                  : u"101"_s);
                QTest::keyClick(from, Qt::Key_Return);
                if (!QTest::qWaitFor([&] { return QApplication::focusWidget() != from; }, 120000))
                    break;
            }
            visited << QApplication::focusWidget()->objectName();
            w.widget()->findChild<QPushButton *>(u"cancel"_s)->click();
        });
        EXPECT_EQ(visited, k.entries);
    }
}

TEST_P(SvinjePigMoves, FailureHalfWayLeavesEveryRow)
{
    addShowLines();
    // The tables stay open on the windows' session; the selection's goes from under it.
    ASSERT_EQ(movePig(*windows, {u"0002"_s, u"102"_s, u"0002"_s, u"802"_s, 2025}).outcome, PigMoveOutcome::Moved);
    exec(u"DROP TABLE {ODABRANO}"_s);
    const PigMoveResult r = movePig(*windows, {u"0001"_s, u"101"_s, u"0001"_s, u"901"_s, 2025});
    EXPECT_EQ(r.outcome, PigMoveOutcome::Failed);
    EXPECT_EQ(sow(), QStringList(5, u"0001/101"_s));
    EXPECT_EQ(rows(u"SELECT TETOVIR FROM {KZSTA_NZ} ORDER BY GODINA"_s), (QStringList{u"101"_s, u"101"_s}));
}

TEST_P(SvinjePigMoves, AFailedMoveSaysWhatToDoAndChangesNothing)
{
    // The tables stay open on the windows' session; the matings' go from under it.
    ASSERT_EQ(movePig(*windows, {u"0002"_s, u"102"_s, u"0002"_s, QString(), 0}).outcome, PigMoveOutcome::Moved);
    exec(u"DROP TABLE {PRIPUST}"_s);
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    windows->record<SVINJE>().TETOVIR = u"101"_s;
    runWindow(u"PrenosSvinja"_s, {{u"newOwner"_s, u"0002"_s}});
    const QStringList said = shown();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.first().startsWith(u": Grlo nije prebačeno, ni ono ni njegova prašenja i pripusti nisu promenjeni. "
                                        "Proverite vezu sa bazom i pokušajte ponovo.\n"_s))
        << said.first().toStdString();
    EXPECT_EQ(rows(u"SELECT SH_VLAM FROM {SPRAS} WHERE TETOVIRM = '101' UNION ALL "
                   "SELECT SH_VLASNIKA FROM {SVINJE} WHERE ID = 'RS7001'"_s),
              QStringList(3, u"0001"_s));
}

// The check for another pig with the new owner's tattoo cut short by the
// engine is a read that failed, told so with what to do and the engine's
// words: no pig is taken for a duplicate or moved on a check not made.
TEST_P(SvinjePigMoves, ATattooCheckThatCannotBeReadIsToldAndMovesNothing)
{
    if (isPostgres())
        GTEST_SKIP() << "PostgreSQL takes a run's whole result at once";
    windows->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    windows->record<SVINJE>().TETOVIR = u"101"_s;
    datatest::ReadCut cut(*windows, u"AND NOT (SH_VLASNIKA"_s, 1);
    runWindow(u"PrenosSvinja"_s, {{u"newOwner"_s, u"0002"_s}});
    EXPECT_EQ(cut.cuts(), 1);
    const QStringList said = shown();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.first().startsWith(u": Grlo nije prebačeno: nije pročitano da li novi vlasnik već ima grlo sa "
                                        "tim tetovirom, pa ništa nije promenjeno. Proverite vezu sa bazom i "
                                        "pokušajte ponovo.\n"_s))
        << said.first().toStdString();
    EXPECT_TRUE(said.first().contains(u"interrupted"_s)) << said.first().toStdString();
    EXPECT_EQ(sow(), QStringList(5, u"0001/101"_s));
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjePigMoves, HB_ENGINES);

} // namespace
