// The kidding register's lists on each engine: the kiddings' list leaving out
// the dams "..." and colouring the unweaned and the gone, its buttons in
// their order; the kinship run asking each kidding's matches and, after
// "Prekini", the kidding's later ones before it ends, and finding a buck of
// another owner by his identifier; the buck pickers (the doe's owner's bucks by tattoo,
// every buck by identifier, never a doe, the culled in grey); a buck's
// services, a service entered for him with the calendar year, and the two
// prints against their references, the list's query narrowing the first.

#include "kiddingfixture.h"

#include "koze/kidding-register/kiddingprofile.h"

#include "families/flock/calvings/flockbirthlists.h"
#include "families/flock/tests/calvings/flockbirthlistcases.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtGui/QKeyEvent>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>

#include <tuple>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using koze::PJAG;
using koze_kidding_test::day;

class KozeKiddingLists : public koze_kidding_test::KiddingTest
{
protected:
    // The male's other services the prints show.
    void services()
    {
        // Twins of one day, printed in the order of their row keys.
        for (const char *recno : {"3", "1"})
            ASSERT_TRUE(birth(QString::fromLatin1(recno), u"RK0000000002"_s, day(2025, 1, 9), u"4"_s, [&](PJAG &p) {
                p.IDO = u"RK0000000010"_s;
                p.TETOVIR_M = u"D2"_s;
                p.POL = u"Ž"_s;
                p.TEZINA = 3.5;
                p.PRIMEDBA = QString::fromLatin1(recno);
            }));
    }
};

struct BirthsListCase
{
    static inline const QString dam = u"RK0000000001"_s;
    static inline const QString goneUse = u"Z"_s;
    static inline const QString listTitle = u"JARENJE"_s;
    static inline const QString listColumns = u"SIFRA|VLASNIK|TETOVIR|ID|BROJ|GODINA|DATUM|POL|TETOVIR O|TETOVIR M|TIP|"
                                              "TEZINA|JARE|INT OZNAKA|RASA|NAPOMENA"_s;
    static inline const QString progenyButton = u"&BIOLOŠKI TEST JARČEVA"_s;
    using Alias = koze::AOVCE;
    static inline const QString pickerTitle = u"IZABERI JARCA"_s;
    static inline const Qt::Alignment pickerOwnerAlignment = Qt::AlignHCenter;
    static inline const QStringList tattooMales = {u"B1"_s, u"B3"_s};
    static inline const QStringList idMales = {u"RK0000000010"_s, u"RK0000000011"_s, u"RK0000000012"_s};
    static inline const QString chosenTattoo = u"B2"_s;
};

FLOCK_BIRTHS_LIST_CASE(KozeKiddingLists, BirthsListCase)

FLOCK_MALE_PICKERS_CASE(KozeKiddingLists, BirthsListCase)

// The kiddings move by each character typed on the kidding date: a step,
// which keeps only the last character typed.
TEST_P(KozeKiddingLists, TheKiddingsListStepsByTheDateAsTyped)
{
    ASSERT_TRUE(birth(u"1"_s, u"RK0000000001"_s, day(2025, 1, 5), u"J"_s, [](PJAG &p) { p.TETOVIR = u"A"_s; }));
    callWindow<ui::ListWindow>(u"BrowseJagnjenja"_s, RequestCode::None, [&](ui::ListWindow &w) {
        ASSERT_EQ(w.declaration().orders.size(), 1);
        EXPECT_EQ(w.declaration().orders.first().locator, ui::LocatorKind::Step);
        QTest::keyClicks(w.list()->table(), u"05"_s);
        EXPECT_EQ(w.locator()->text(), u"5"_s);
    });
}

TEST_P(KozeKiddingLists, PrekiniEndsTheKinshipRunAfterTheKiddingsLaterWarnings)
{
    // Two kiddings of D1 by B1 (his sire is hers, his dam's dam her dam), one
    // of the dam "..." inside the period, and one outside it.
    const struct { const char *recno, *dam; qint32 on; } rows[] = {
        {"1", "D1", day(2025, 1, 5)}, {"2", "...", day(2025, 1, 5)}, {"3", "D1", day(2025, 1, 6)},
        {"4", "D1", day(2025, 3, 1)}};
    for (const auto &r : rows)
        ASSERT_TRUE(birth(QString::fromLatin1(r.recno), u"RK0000000001"_s, r.on, u"J"_s, [&](PJAG &p) {
            p.TETOVIR = u"K"_s + QString::fromLatin1(r.recno);
            p.TETOVIR_M = QString::fromLatin1(r.dam);
            p.TETOVIR_O = u"B1"_s;
        }));
    ui::Period period = state->period();
    period.from = day(2025, 1, 1);
    period.to = day(2025, 2, 28);
    state->setPeriod(period);
    for (const int stop : {2, 1}) {
        SCOPED_TRACE(stop);
        QStringList asked;
        ui::MessageBox::setResponder([&](const ui::MessageRequest &m) {
            asked << m.text;
            EXPECT_EQ(m.caption, u"PROVERA SRODSTVA"_s);
            return stop;
        });
        callWindow<ui::ListWindow>(u"BrowseJagnjenja"_s, RequestCode::None,
                                   [&](ui::ListWindow &w) { w.runAction(u"kinship"_s); });
        ui::MessageBox::setResponder({});
        QStringList expected{u"0001-K1 OO O - Srodstvo? S1"_s, u"0001-K1 OOM M - Srodstvo ?M1"_s};
        if (stop == 1)
            expected << u"0001-K3 OO O - Srodstvo? S1"_s << u"0001-K3 OOM M - Srodstvo ?M1"_s;
        EXPECT_EQ(asked, expected);
    }
}

TEST_P(KozeKiddingLists, TheKinshipRunFindsTheBuckByHisIdentifierFirst)
{
    // B2 is of another owner than the kidding; his sire is the doe's.
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {Ovce} SET TETOVIR_O = 'S1' WHERE ACS = 'RK0000000011'"_s).exec());
    ASSERT_TRUE(birth(u"1"_s, u"RK0000000001"_s, day(2025, 1, 5), u"J"_s, [](PJAG &p) {
        p.TETOVIR = u"K1"_s;
        p.TETOVIR_O = u"B2"_s;
        p.IDO = u"RK0000000011"_s;
    }));
    ui::Period period = state->period();
    period.from = day(2025, 1, 1);
    period.to = day(2025, 2, 28);
    state->setPeriod(period);
    callWindow<ui::ListWindow>(u"BrowseJagnjenja"_s, RequestCode::None,
                               [&](ui::ListWindow &w) { w.runAction(u"kinship"_s); });
    EXPECT_EQ(shownMessages(), QStringList{u"0001-K1 OO O - Srodstvo? S1"_s});
}

// Opened on the tattoo the caller typed.
TEST_P(KozeKiddingLists, TheTattooPickerOpensOnTheTypedTattoo)
{
    currentAnimal(u"RK0000000001"_s);
    windows->record<koze::AOVCE>().TETOVIR = u"B3"_s;
    callWindow<ui::ListWindow>(u"SelektOvanTet"_s, RequestCode::Select, [&](ui::ListWindow &w) {
        ASSERT_GE(w.list()->currentIndex(), 0);
        EXPECT_EQ(w.list()->row(w.list()->currentIndex())->texts.value(0).trimmed(), u"B3"_s);
    });
}

// Reopened on its identifier tab, it opens on the identifier the caller left.
TEST_P(KozeKiddingLists, TheTattooPickerOnItsIdTabOpensOnTheIdentifier)
{
    currentAnimal(u"RK0000000001"_s);
    ui::IniManager::instance().update(u"SelektOvanTet"_s, u"SortOrder"_s, 2);
    windows->record<koze::AOVCE>().TETOVIR = u"B1"_s;
    windows->record<koze::AOVCE>().ACS = u"RK0000000012"_s;
    callWindow<ui::ListWindow>(u"SelektOvanTet"_s, RequestCode::Select, [&](ui::ListWindow &w) {
        ASSERT_EQ(w.list()->order(), 1);
        ASSERT_GE(w.list()->currentIndex(), 0);
        EXPECT_EQ(w.list()->row(w.list()->currentIndex())->texts.value(1).trimmed(), u"RK0000000012"_s);
    });
    ui::IniManager::instance().update(u"SelektOvanTet"_s, u"SortOrder"_s, 1);
}

TEST_P(KozeKiddingLists, EveryBucksPickerFiltersByTheTextItsTattooOrIdentifierContains)
{
    for (auto [acs, tattoo, sex] : {std::tuple{"RK0000000020", "A12B", "M"}, std::tuple{"RK0000000021", "120", "M"},
                                    std::tuple{"RK0000000022", "X12", "Ž"}})
        ASSERT_TRUE(datatest::insertRow<koze::Ovce>(*session, [&](koze::Ovce &o) {
            o.ACS = QString::fromLatin1(acs);
            o.TETOVIR = QString::fromLatin1(tattoo);
            o.SH_VLASNIKA = u"0002"_s;
            o.POL = QString::fromUtf8(sex);
        }));
    auto typeInto = [](QWidget *widget, const QString &text) {
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &press);
            QKeyEvent release(QEvent::KeyRelease, int(c.toUpper().unicode()), Qt::NoModifier, QString(c));
            QApplication::sendEvent(widget, &release);
        }
    };
    callWindow<ui::ListWindow>(u"SelektOvan"_s, RequestCode::Select, [&](ui::ListWindow &w) {
        EXPECT_EQ(w.list()->rowCount(), 5);
        w.tabs()->setCurrentIndex(1);
        typeInto(w.list()->table(), u"12"_s);
        EXPECT_EQ(texts(w, 1), (QStringList{u"120"_s, u"A12B"_s}));
        QTest::keyClick(w.list()->table(), Qt::Key_Backspace);
        QTest::keyClick(w.list()->table(), Qt::Key_Backspace);
        EXPECT_EQ(w.list()->rowCount(), 5);
    });
}

struct ServicesCase
{
    static constexpr bool servicesQueryButton = false;
    static inline const QString dam = u"RK0000000001"_s;
    static inline const QString firstService = u"2"_s;
    using Records = koze::KiddingRecords;
    static inline const QString firm = u"OOO Kozar"_s;
    static inline const QString male = u"RK0000000010"_s;
    static inline const QString otherMale = u"RK0000000011"_s;
    static inline const QString servicesTitle = u"JARENJA (PRIPUSTI)"_s;
    static constexpr int serviceCount = 3;
    static inline const QString servicesQuery = u"PJA:POL = 'Ž'"_s;
    // A service of December is registered under its calendar year.
    static inline const QString serviceDate = u"10/12/24"_s;
    static inline const QString serviceYear = u"2024"_s;
};

FLOCK_SERVICES_CASE(KozeKiddingLists, ServicesCase)

// The kiddings' list's buttons stand, and take Tab, with the bucks' progeny
// test and the query right after "&View", before the buttons that edit.
TEST_P(KozeKiddingLists, TheProgenyTestAndTheQueryStandAfterView)
{
    // Read without their accelerator marks: the window moves a repeated
    // letter's mark ("C&lose" after "&Change").
    const QStringList expected = {u"Select"_s, u"View"_s, u"BIOLOŠKI TEST JARČEVA"_s, u"UPIT"_s, u"Insert"_s,
                                  u"Change"_s, u"Delete"_s, u"PROVERA SRODSTVA"_s, u"Close"_s, u"Help"_s};
    bool opened = false;
    callWindow<ui::ListWindow>(u"BrowseJagnjenja"_s, RequestCode::Select, [&](ui::ListWindow &w) {
        opened = true;
        QBoxLayout *row = nullptr;
        for (QBoxLayout *l : w.widget()->findChildren<QBoxLayout *>())
            if (l->indexOf(w.button(u"view"_s)) >= 0)
                row = l;
        ASSERT_TRUE(row);
        QStringList shown;
        for (int i = 0; i < row->count(); ++i)
            if (auto *b = qobject_cast<QPushButton *>(row->itemAt(i)->widget()); b && b->isVisibleTo(w.widget()))
                shown << b->text().remove(u'&');
        EXPECT_EQ(shown, expected);
        QStringList tabbed;
        QWidget *start = w.button(u"select"_s);
        for (QWidget *f = start; f && tabbed.size() < expected.size(); f = f->nextInFocusChain())
            if (auto *b = qobject_cast<QPushButton *>(f); b && row->indexOf(b) >= 0 && b->isVisibleTo(w.widget()))
                tabbed << b->text().remove(u'&');
        EXPECT_EQ(tabbed, expected);
    });
    EXPECT_TRUE(opened);
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeKiddingLists, HB_ENGINES);

} // namespace
