// Koze's owner's show deletion on every engine: slot 1 holding the year keeps
// the goat, slots 2 and 5 lose only 2 with the latest number from slot 1, a
// year in slot 4 empties the two-character class with the number from slot
// 3; another owner's goat stays; a lower-case owner code finds the owner's
// goats, counted in the progress window; year 0 is refused and a failure leaves
// every goat as it was, the window open with what was typed.

#include "goatrows.h"
#include "progresswindows.h"

#include "koze/registry/showdeletion.h"

#include "families/flock/shows/ownershowremoval.h"
#include "koze_dict/tables/Ovce.h"

#include "platform/ui/windowcontroller.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace koze;

class KozeShowDeletion : public koze_registry_test::GoatRowsTest
{
protected:
    void SetUp() override
    {
        RowsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Slots: year/class/number; the latest number 99.
        const auto shows = [](Ovce &o, std::initializer_list<std::tuple<int, qint16, const char *, quint16>> filled) {
            o.RBNASMOTRI = 99;
            for (const auto &[slot, year, klass, number] : filled) {
                qint16 *years[] = {&o.GOD1, &o.GOD2, &o.GOD3, &o.GOD4, &o.GOD5, &o.GOD6, &o.GOD7, &o.GOD8};
                QString *classes[] = {&o.KL1, &o.KL2, &o.KL3, &o.KL4, &o.KL5, &o.KL6, &o.KL7, &o.KL8};
                quint16 *numbers[] = {&o.RBSMOTRA1, &o.RBSMOTRA2, &o.RBSMOTRA3, &o.RBSMOTRA4,
                                      &o.RBSMOTRA5, &o.RBSMOTRA6, &o.RBSMOTRA7, &o.RBSMOTRA8};
                *years[slot - 1] = year;
                *classes[slot - 1] = QString::fromLatin1(klass);
                *numbers[slot - 1] = number;
            }
        };
        addAnimal(u"FIRST"_s, u"1"_s, u"AB01"_s, u"Ž"_s, [&](Ovce &o) { shows(o, {{1, 2024, "I", 11}, {2, 2024, "II", 12}}); });
        addAnimal(u"TWOFIVE"_s, u"2"_s, u"AB01"_s, u"Ž"_s, [&](Ovce &o) {
            shows(o, {{1, 2022, "I", 21}, {2, 2024, "II", 22}, {3, 2023, "I", 23}, {5, 2024, "E", 25}});
        });
        addAnimal(u"FOUR"_s, u"4"_s, u"AB01"_s, u"M"_s, [&](Ovce &o) {
            o.DATUMIZL = 500;
            shows(o, {{1, 2020, "I", 41}, {2, 2021, "I", 42}, {3, 2022, "II", 43}, {4, 2024, "II", 44}});
        });
        addAnimal(u"OTHER"_s, u"5"_s, u"AB02"_s, u"Ž"_s, [&](Ovce &o) { shows(o, {{1, 2022, "I", 51}, {2, 2024, "I", 52}}); });
    }
    QStringList slotsNow()
    {
        return rows(u"SELECT ACS, RBNASMOTRI, GOD1, KL1, RBSMOTRA1, GOD2, KL2, RBSMOTRA2, GOD4, KL4, RBSMOTRA4, GOD5, KL5, "
                    "RBSMOTRA5 FROM {Ovce} ORDER BY ACS"_s);
    }
};

TEST_P(KozeShowDeletion, EmptiesTheFirstSlotAfterTheFirstHoldingTheYear)
{
    const QStringList before = slotsNow();
    // The window, a lower-case code, "Da"; the progress window counts the owner's three goats.
    uitest::ProgressWindows progress;
    callWindow<ui::WindowController>(u"ObrisiSmotruVlasnika"_s, ui::RequestCode::None, [](ui::WindowController &w) {
        EXPECT_EQ(w.window()->windowTitle(), u"OBRISI SMOTRU VLASNIKA"_s);
        w.window()->findChild<QLineEdit *>(u"VLASNIK"_s)->setText(u"ab01"_s);
        w.window()->findChild<QLineEdit *>(u"GODSMOTRE"_s)->setText(u"2024"_s);
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_EQ(shownMessages(), QStringList{u"Obrisi smotru za unetu godinu kod odabranog vlasnika?"_s});
    ASSERT_EQ(messages->messages().size(), 1);
    EXPECT_EQ(messages->messages()[0].caption, u"BRISANJE SMOTRE"_s);
    // The goats' question carries the question icon.
    EXPECT_EQ(messages->messages()[0].icon, ui::MessageIcon::Question);
    EXPECT_EQ(messages->messages()[0].defaultButton, 2);
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed), QStringList{u"BRISANJE SMOTRE...|3"_s});
    EXPECT_EQ(slotsNow(), (QStringList{before[0],
                                       u"FOUR/43/2020/I/41/2021/I/42/0//0/0//0"_s,
                                       before[2],
                                       u"TWOFIVE/21/2022/I/21/0//0/0//0/2024/E/25"_s}));
}

TEST_P(KozeShowDeletion, YearZeroAndAFailureChangeNothing)
{
    const QStringList before = slotsNow();
    const flock::shows::ShowYearRemoval zero = flock::shows::removeOwnersShowYear(*session, goatShowSlots(), u"AB01"_s, 0);
    EXPECT_FALSE(zero.result);
    EXPECT_EQ(zero.result.text(), flock::shows::showYearMissingText());
    failOn(u"Ovce"_s, u"UPDATE"_s);
    const flock::shows::ShowYearRemoval failed =
        flock::shows::removeOwnersShowYear(*session, goatShowSlots(), u"AB01"_s, 2024);
    EXPECT_FALSE(failed.result);
    EXPECT_EQ(slotsNow(), before);
}

// The window keeps what was typed when it refuses or fails: no year asks
// nothing; a failed write says that no goat changed, the engine's words
// after, and the same owner and year can be sent again.
TEST_P(KozeShowDeletion, TheWindowStaysWithWhatWasTypedWhenItRefusesOrFails)
{
    const QStringList before = slotsNow();
    failOn(u"Ovce"_s, u"UPDATE"_s);
    callWindow<ui::WindowController>(u"ObrisiSmotruVlasnika"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
        auto *owner = w.window()->findChild<QLineEdit *>(u"VLASNIK"_s);
        auto *year = w.window()->findChild<QLineEdit *>(u"GODSMOTRE"_s);
        owner->setText(u"AB01"_s);
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
        EXPECT_EQ(shownMessages(), QStringList{flock::shows::showYearMissingText()});
        EXPECT_TRUE(w.isOpen());
        year->setText(u"2024"_s);
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
        const QStringList told = shownMessages();
        ASSERT_EQ(told.size(), 3);
        EXPECT_EQ(told[1], u"Obrisi smotru za unetu godinu kod odabranog vlasnika?"_s);
        EXPECT_TRUE(told[2].startsWith(u"Smotra nije obrisana: nijedno grlo nije promenjeno. Pokušajte ponovo; ako se "
                                       u"greška ponovi, javite je podršci.\n"_s))
            << qPrintable(told[2]);
        EXPECT_GT(told[2].section(u'\n', 1).trimmed().size(), 0) << "the engine's words follow";
        EXPECT_TRUE(w.isOpen());
        EXPECT_EQ(owner->text(), u"AB01"_s);
        EXPECT_EQ(year->text(), u"2024"_s);
    });
    EXPECT_EQ(slotsNow(), before);
}

// The year typed from the keyboard stays as typed: what is no year of four
// digits is refused at OK naming the field, nothing asked and no goat
// changed; a blank is no year, told as such.
TEST_P(KozeShowDeletion, AYearThatDoesNotReadIsRefusedAndChangesNothing)
{
    const QStringList before = slotsNow();
    const struct
    {
        const char *typed;
        QString told;
    } cases[] = {
        {"2O24", u"GODINA SMOTRE: „2O24“ nije ispravan broj: znak „O“ polje ne prima."_s},
        {"x", u"GODINA SMOTRE: „x“ nije ispravan broj: znak „x“ polje ne prima."_s},
        {"-5", u"GODINA SMOTRE: „-5“ nije ispravan broj: znak „-“ polje ne prima."_s},
        {"", flock::shows::showYearMissingText()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype told = shownMessages().size();
        QString kept;
        bool open = false;
        callWindow<ui::WindowController>(u"ObrisiSmotruVlasnika"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
            w.window()->findChild<QLineEdit *>(u"VLASNIK"_s)->setText(u"AB01"_s);
            auto *year = w.window()->findChild<QLineEdit *>(u"GODSMOTRE"_s);
            year->clear();
            QTest::keyClicks(year, QString::fromUtf8(c.typed));
            w.window()->findChild<QPushButton *>(u"ok"_s)->click();
            open = w.isOpen();
            if (!open)
                return;
            kept = year->text();
            w.window()->findChild<QPushButton *>(u"cancel"_s)->click();
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(kept, QString::fromUtf8(c.typed));
        EXPECT_EQ(shownMessages().mid(told), QStringList{c.told});
        EXPECT_EQ(slotsNow(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeShowDeletion, HB_ENGINES);

} // namespace
