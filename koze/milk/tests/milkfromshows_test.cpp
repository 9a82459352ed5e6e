// The milk the show commissions recorded, into the goats' production rows
// of a year (UpisVuneIzKZ): an item without milk leaves its row, a row met
// by owner and tattoo takes the milk and the owner's latest record date, a
// new row the goat's ID from the register and keeps the mark 1 for its date
// when the owner has no header; a second run changes nothing; a goat with two items is named
// and nothing is merged; "Ne" changes nothing.

#include "milkwindowfixture.h"

#include "koze_dict/tables/KZAPO_NS.h"
#include "koze_dict/tables/KZAPO_N_NS.h"
#include "koze_dict/tables/OPROIZ.h"

#include "platform/ui/tests/support/shownwindows.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace koze_milk_test;

class KozeMilkFromShows : public MilkWindowTest
{
protected:
    void SetUp() override
    {
        MilkWindowTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state->setSetting(u"GODINA"_s, u"2024"_s);
        item("0001", "K1", 1, 300);
        item("0001", "K2", 1, 0);
        item("0002", "K3", 1, 250);
        item("0001", "K1", 2, 280, 2023);   // another year
        head("0001", 1, day(2024, 5, 10));
        head("0001", 2, day(2024, 5, 20));
        production("RS0000000001", "0001", "K1", day(2024, 4, 1), 1);
        production("RS0000000002", "0001", "K2", day(2024, 4, 1), 5);
    }

    void item(const char *owner, const char *tattoo, int mark, double milk, int year = 2024)
    {
        ASSERT_TRUE(datatest::insertRow<koze::KZAPO_NS>(*session, [&](koze::KZAPO_NS &k) {
            k.GODINA = qint16(year);
            k.OZNAKA = quint8(mark);
            k.SH_VLASNIKA = QString::fromLatin1(owner);
            k.TETOVIR = QString::fromLatin1(tattoo);
            k.RASA = u"Sanska"_s;
            k.VUNA_MLEKO = milk;
        }));
    }

    void head(const char *owner, int mark, qint32 on)
    {
        ASSERT_TRUE(datatest::insertRow<koze::KZAPO_N_NS>(*session, [&](koze::KZAPO_N_NS &h) {
            h.GODINA = 2024;
            h.OZNAKA = quint8(mark);
            h.SH_VLASNIKA = QString::fromLatin1(owner);
            h.RASA = u"Sanska"_s;
            h.DATUMSTRIZE = on;
        }));
    }

    void production(const char *acs, const char *owner, const char *tattoo, qint32 on, double milk)
    {
        ASSERT_TRUE(datatest::insertRow<koze::OPROIZ>(*session, [&](koze::OPROIZ &p) {
            p.ACS = QString::fromLatin1(acs);
            p.SH_VLASNIKA = QString::fromLatin1(owner);
            p.TETOVIR = QString::fromLatin1(tattoo);
            p.GODINA = 2024;
            p.DATUM = on;
            p.SVEGA = milk;
        }));
    }

    // Runs the window for 2024, answering its question with `answer` (1 "Da", 2 "Ne").
    void takeOver(int answer)
    {
        messages->setAnswer(answer);
        const ResponseCode r = callWindow<ui::WindowController>(u"UpisVuneIzKZ"_s, RequestCode::None, [](ui::WindowController &w) {
            EXPECT_EQ(w.window()->findChild<QLineEdit *>(u"GODINAV"_s)->text(), u"2024"_s);
            EXPECT_LE(w.window()->window()->width(), 1366);
            w.window()->findChild<QPushButton *>(u"ok"_s)->click();
        });
        EXPECT_EQ(r, ResponseCode::Completed);
    }

    QStringList rows()
    {
        return column(u"SELECT ACS, SH_VLASNIKA, TETOVIR, GODINA, DATUM, SVEGA FROM {OPROIZ} ORDER BY SH_VLASNIKA, TETOVIR"_s);
    }
};

TEST_P(KozeMilkFromShows, TheYearsMilkIsWrittenAndDatedTheSameByEveryRunAndNeChangesNothing)
{
    const QStringList before = rows();
    takeOver(2);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(shownMessages(), QStringList{u"Upis vune?"_s});
    const QStringList expected{u"RS0000000001|0001|K1|2024|%1|300"_s.arg(day(2024, 5, 20)),
                               u"RS0000000002|0001|K2|2024|%1|5"_s.arg(day(2024, 4, 1)),
                               u"RS0000000003|0002|K3|2024|1|250"_s};
    takeOver(1);
    EXPECT_EQ(rows(), expected);
    takeOver(1);
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(shownMessages().size(), 3) << shownMessages().join(u"; "_s).toStdString();
}

TEST_P(KozeMilkFromShows, AGoatWithTwoItemsInTheYearIsNamedAndNothingIsMerged)
{
    item("0001", "K1", 3, 310);
    const QStringList before = rows();
    takeOver(1);
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(shownMessages(), (QStringList{u"Upis vune?"_s,
                                            u"Mleko nije upisano: grla sa više stavki komisijskih zapisnika u godini: 0001 K1"_s}));
}

// The bar of two steps goes a step further after each statement: at half
// once the milk is merged (its rows still marked), whole once they are dated.
TEST_P(KozeMilkFromShows, TheBarAdvancesAfterEachStep)
{
    QStringList seen;
    QObject watcher;
    {
        uitest::WhenShown watch(u"processWindow"_s, [&](QWidget *window) {
            auto *bar = window->findChild<QProgressBar *>(u"progressBar"_s);
            QObject::connect(bar, &QProgressBar::valueChanged, &watcher, [&, bar](int value) {
                if (value != 0)
                    seen << u"%1/%2 marked:%3"_s.arg(value).arg(bar->maximum()).arg(
                                column(u"SELECT COUNT(*) FROM {OPROIZ} WHERE DATUM = 1"_s).join(u','));
            });
        });
        takeOver(1);
    }
    EXPECT_EQ(seen, (QStringList{u"500/1000 marked:2"_s, u"1000/1000 marked:1"_s}));
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeMilkFromShows, HB_ENGINES);

} // namespace
