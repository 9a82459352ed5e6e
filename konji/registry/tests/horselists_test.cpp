// The horse lists driven as a user drives them, on every engine: the chip
// and name locators keep every horse with the typed part anywhere, a culled
// horse is grey, the buttons follow the highlighted horse's sex and breed
// and are disabled on an empty list, a horse without its owner's row is
// listed, the owner's list keeps its own active horses, starts the register
// extract by the breed's show form and asks which table 1, a picker answers
// with the chosen horse (the owner's with its breed too), and each horse
// picker keeps its own horses.

#include "horsefixture.h"

#include "konji/frame/rudivprocedures.h"
#include "konji/registry/horselist.h"
#include "konji/registry/registryprocedures.h"

#include "platform/ui/list/recordlistview.h"

#include "rudiv_dict/tables/KONJIAlias.h"

#include <QtCore/QPointer>
#include <QtCore/QElapsedTimer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;
using namespace rudivhorsetest;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace rudiv;

class RudivHorseLists : public HorseFixture
{
protected:
    void registerParts(ui::ProcedureRegistry &r) override { registerRegistryProcedures(r); }

    static HorseList &horses(ui::WindowController &w) { return dynamic_cast<HorseList &>(w); }

    static void type(ui::ListWindow &w, const QString &text)
    {
        w.locator()->setText(text);
        emit w.locator()->textEdited(text);
    }

    // The owner in the owners' buffer, as the owners' list leaves it.
    void ownerInBuffer(const QString &code)
    {
        rudiv::VLASNICI &v = windows->record<rudiv::VLASNICI>();
        v = rudiv::VLASNICI();
        v.SH_VLASNIKA = code;
        (void)windows->access<rudiv::VLASNICI>().open();
        (void)windows->access<rudiv::VLASNICI>().fetch(rudiv::VLASNICI::Key::PO_SHVLASNIKA);
    }

    static bool isShown(ui::ListWindow &w, const char *button) { return !w.button(QString::fromLatin1(button))->isHidden(); }
    static bool enabled(ui::ListWindow &w, const char *button) { return w.button(QString::fromLatin1(button))->isEnabled(); }
};

TEST_P(RudivHorseLists, LocatorsKeepEveryHorseWithThePartAnywhereInItsChipOrName)
{
    QStringList twelve, favory;
    for (const Horse &h : fortyHorses()) {
        if (h.chip.contains(u"12"_s))
            twelve << h.chip;
        if (h.name.startsWith(u"Favory"_s))
            favory << h.name;
    }
    ASSERT_GT(twelve.size(), 2);
    callWindow(u"BrowseKonji"_s, RequestCode::None, [&](ui::WindowController &c) {
        HorseList &w = horses(c);
        EXPECT_EQ(w.list()->rowCount(), 40);
        type(w, u"12"_s);
        QStringList chips = uitest::column(w, 0);
        chips.sort();
        twelve.sort();
        EXPECT_EQ(chips, twelve);
        type(w, QString());
        EXPECT_EQ(w.list()->rowCount(), 40);
        w.tabs()->setCurrentIndex(1);
        type(w, u"favory"_s);
        QStringList names = uitest::column(w, 1);
        names.sort();
        favory.sort();
        EXPECT_EQ(names, favory);
    });
}

// A culled horse's row is grey, a living one's the list's own; a horse whose
// owner has no row is listed with a blank owner name.
TEST_P(RudivHorseLists, CulledHorsesAreGreyAndAHorseWithoutItsOwnerIsListed)
{
    callWindow(u"BrowseKonji"_s, RequestCode::None, [&](ui::WindowController &c) {
        HorseList &w = horses(c);
        QAbstractItemModel *m = w.list()->table()->model();
        int culled = 0;
        for (int row = 0; row < m->rowCount(); ++row) {
            const QString name = m->index(row, 1).data().toString().trimmed();
            const int i = name.section(u' ', 1).toInt();
            const QVariant colour = m->index(row, 0).data(Qt::ForegroundRole);
            if (i % 10 == 0) {
                ++culled;
                EXPECT_EQ(colour.value<QColor>(), QColor::fromRgb(128, 128, 128)) << name.toStdString();
            } else {
                EXPECT_FALSE(colour.isValid() && colour.value<QColor>() == QColor::fromRgb(128, 128, 128)) << name.toStdString();
            }
            if (i > 35) {
                EXPECT_EQ(m->index(row, 3).data().toString().trimmed(), u"0009"_s);
                EXPECT_TRUE(m->index(row, 4).data().toString().trimmed().isEmpty());
            }
        }
        EXPECT_EQ(culled, 4);
    });
}

// The buttons follow the highlighted horse: a stallion's matings and
// selection report, a mare's (and a horse of no sex's) foalings and extract;
// the scoring sheet only for a breed shown in the "LIP" form (a breed without
// its row hides it).
TEST_P(RudivHorseLists, ButtonsFollowTheHorsesSexAndItsBreedsShowForm)
{
    struct Case { int horse; bool stallion; bool scoring; };
    // 3: M, ARAPSKI (no row); 4: Ž, LIPICANER; 5: blank, BALKANSKI MAGARAC; 7: Ž, ARAPSKI; 12: M, LIPICANER.
    const Case cases[] = {{3, true, false}, {4, false, true}, {5, false, false}, {7, false, false}, {12, true, true}};
    const QList<Horse> all = fortyHorses();
    for (const char *list : {"BrowseKonji", "KonjiVlasnika"}) {
        ownerInBuffer(u"0001"_s);
        callWindow(QString::fromLatin1(list), RequestCode::None, [&](ui::WindowController &c) {
            HorseList &w = horses(c);
            for (const Case &k : cases) {
                SCOPED_TRACE(std::string(list) + " horse " + std::to_string(k.horse));
                ASSERT_TRUE(uitest::moveTo(w, all[k.horse - 1].chip, 0));
                EXPECT_EQ(isShown(w, "matings"), k.stallion);
                EXPECT_EQ(isShown(w, "selection"), k.stallion);
                EXPECT_EQ(isShown(w, "foalings"), !k.stallion);
                EXPECT_EQ(isShown(w, "extract"), !k.stallion);
                EXPECT_EQ(isShown(w, "scoring"), k.scoring);
            }
        });
    }
}

// Each button starts its procedure with the highlighted horse in the KONJI
// buffer; the print starts nothing and leaves the list's rows as they were.
TEST_P(RudivHorseLists, ButtonsStartTheirProceduresOnTheHighlightedHorse)
{
    const QList<Horse> all = fortyHorses();
    for (const char *name : {"BrowseMere", "BrowseOcene"})
        stubOut(QString::fromLatin1(name));
    QStringList chips;
    stub = [&](const QString &, const ui::ProcedureCall &call) {
        chips << call.session->record<rudiv::KONJI>().MIKROCIP;
        return ResponseCode::Completed;
    };
    callWindow(u"BrowseKonji"_s, RequestCode::None, [&](ui::WindowController &c) {
        HorseList &w = horses(c);
        ASSERT_TRUE(uitest::moveTo(w, all[3].chip, 0));   // a mare
        for (const char *b : {"measures", "grades", "sheet", "foalings", "extract", "scoring"})
            uitest::click(w, QString::fromLatin1(b));
        ASSERT_TRUE(uitest::moveTo(w, all[2].chip, 0));   // a stallion
        for (const char *b : {"matings", "selection"})
            uitest::click(w, QString::fromLatin1(b));
        uitest::click(w, u"print"_s);
        EXPECT_EQ(w.list()->rowCount(), 40);
    });
    EXPECT_EQ(started, (QStringList{u"BrowseMere"_s, u"BrowseOcene"_s, u"IspisMLista"_s, u"BrowseZdrebljenja"_s,
                                    u"IspisRegistraKobila"_s, u"IspisOcenjivackogLista"_s, u"BrowsePripusti"_s,
                                    u"IzvestajSaOdabira"_s}));
    EXPECT_EQ(chips, (QStringList{all[3].chip, all[3].chip, all[3].chip, all[3].chip, all[3].chip, all[3].chip,
                                  all[2].chip, all[2].chip}));
}

// An owner's list: the owner's horses, the culled ones only with "Samo
// aktivna" cleared; an owner without horses has every horse button disabled
// but the query's and the scoring sheet's.
TEST_P(RudivHorseLists, AnOwnersListKeepsHisActiveHorsesAndDisablesItsButtonsWhenEmpty)
{
    ownerInBuffer(u"0002"_s);
    callWindow(u"KonjiVlasnika"_s, RequestCode::None, [&](ui::WindowController &c) {
        HorseList &w = horses(c);
        EXPECT_EQ(w.ownerLabel()->text(), u"Rakić Ana"_s);
        EXPECT_EQ(w.list()->rowCount(), 14);   // 21 to 35 but the culled 30
        w.activeBox()->setChecked(false);
        EXPECT_EQ(w.list()->rowCount(), 15);
        type(w, u"24666"_s);                  // horse 6's chip: 6880 00000024666
        EXPECT_EQ(w.list()->rowCount(), 0);   // 6 is 0001's
    });
    ownerInBuffer(u"0003"_s);
    callWindow(u"KonjiVlasnika"_s, RequestCode::None, [&](ui::WindowController &c) {
        HorseList &w = horses(c);
        EXPECT_TRUE(w.list()->isEmpty());
        for (const char *b : {"print", "measures", "grades", "sheet", "foalings", "matings", "extract", "workinglist",
                              "selection", "table1"})
            EXPECT_FALSE(enabled(w, b)) << b;
        EXPECT_TRUE(enabled(w, "query"));
        EXPECT_TRUE(w.activeBox()->isEnabled());
    });
    // As a picker of an owner without horses, closing answers cancelled.
    EXPECT_EQ(callWindow(u"KonjiVlasnika"_s, RequestCode::Select,
                         [](ui::WindowController &c) { uitest::click(uitest::asList(c), u"close"_s); }),
              ResponseCode::Cancelled);
}

// The register extract of a mare in an owner's list: "BM" the she-donkeys',
// any other show form the mares'; table 1 asked, "KONJI" and "MAGARCI" each
// start theirs and "ODUSTANI" none.
TEST_P(RudivHorseLists, AnOwnersListChoosesTheExtractByShowFormAndAsksWhichTable1)
{
    EXPECT_EQ(registerExtractOf(u"BM"_s), u"IspisRegistraMagarica"_s);
    EXPECT_EQ(registerExtractOf(u"LIP"_s), u"IspisRegistraKobila"_s);
    EXPECT_EQ(registerExtractOf(QString()), u"IspisRegistraKobila"_s);
    const QList<Horse> all = fortyHorses();
    ownerInBuffer(u"0001"_s);
    for (int answer : {1, 2, 3}) {
        answerMessages(answer);
        callWindow(u"KonjiVlasnika"_s, RequestCode::None, [&](ui::WindowController &c) {
            HorseList &w = horses(c);
            if (answer == 1) {
                ASSERT_TRUE(uitest::moveTo(w, all[4].chip, 0));   // 5: BALKANSKI MAGARAC, no sex
                uitest::click(w, u"extract"_s);
                ASSERT_TRUE(uitest::moveTo(w, all[3].chip, 0));   // 4: LIPICANER
                uitest::click(w, u"extract"_s);
            }
            uitest::click(w, u"table1"_s);
        });
        EXPECT_EQ(shown(), QStringList{u"TABELA 1: Izaberi ispis tabele 1?"_s});
    }
    EXPECT_EQ(started, (QStringList{u"IspisRegistraMagarica"_s, u"IspisRegistraKobila"_s, u"IspisTabela1K"_s,
                                    u"IspisTabela1M"_s}));
}

// A picker answers completed with the chosen horse in the KONJI buffer, and
// cancelled on Close.
TEST_P(RudivHorseLists, APickerLeavesTheChosenHorseInTheBuffer)
{
    const QList<Horse> all = fortyHorses();
    EXPECT_EQ(callWindow(u"BrowseKonji"_s, RequestCode::Select, [&](ui::WindowController &c) {
                  ui::ListWindow &w = uitest::asList(c);
                  EXPECT_FALSE(w.button(u"select"_s)->isHidden());
                  ASSERT_TRUE(uitest::moveTo(w, all[16].chip, 0));
                  uitest::click(w, u"select"_s);
              }),
              ResponseCode::Completed);
    EXPECT_EQ(windows->record<rudiv::KONJI>().MIKROCIP, all[16].chip);
    EXPECT_EQ(callWindow(u"BrowseKonji"_s, RequestCode::Select,
                         [](ui::WindowController &c) { uitest::click(uitest::asList(c), u"close"_s); }),
              ResponseCode::Cancelled);
}

// The owner's list as a picker (the show record's and the pedigree line's)
// leaves the chosen horse and its breed in the buffers; a horse whose breed
// has no row leaves no earlier breed behind.
TEST_P(RudivHorseLists, AnOwnersPickerLeavesTheChosenHorseAndItsBreed)
{
    const QList<Horse> all = fortyHorses();
    struct Case { int horse; const char *breed; const char *showForm; };
    const Case cases[] = {{4, "LIPICANER", "LIP"}, {5, "BALKANSKI MAGARAC", "BM"}, {3, "", ""}};
    ownerInBuffer(u"0001"_s);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.horse);
        EXPECT_EQ(callWindow(u"KonjiVlasnika"_s, RequestCode::Select, [&](ui::WindowController &c) {
                      ui::ListWindow &w = uitest::asList(c);
                      ASSERT_TRUE(uitest::moveTo(w, all[k.horse - 1].chip, 0));
                      uitest::click(w, u"select"_s);
                  }),
                  ResponseCode::Completed);
        EXPECT_EQ(windows->record<rudiv::KONJI>().MIKROCIP, all[k.horse - 1].chip);
        EXPECT_EQ(windows->record<rudiv::RASE>().RASA.trimmed(), QString::fromLatin1(k.breed));
        EXPECT_EQ(windows->record<rudiv::RASE>().IZBORSMOTRE.trimmed(), QString::fromLatin1(k.showForm));
    }
}

// The menu's horse list is one window: a pick through the horse picker
// beside it (the photo form's) and a second start from the menu leave it one.
TEST_P(RudivHorseLists, TheMenusHorseListStaysOneBesideAPicker)
{
    rudiv::keepSingleInstanceLists(registry);
    frame->show();
    QMdiArea *area = frame->mdiArea();
    auto horseLists = [area] {
        int n = 0;
        for (QMdiSubWindow *child : area->subWindowList())
            n += child->widget() && child->widget()->objectName() == "BrowseKonji"_L1 && child->isVisible();
        return n;
    };
    frame->startProcedure(u"BrowseKonji"_s);
    ASSERT_EQ(horseLists(), 1);
    // The picker is the list of that name opened to select (the menu's is open beside it).
    QTimer poll;
    poll.setInterval(5);
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            for (ui::ListWindow *w : top->findChildren<ui::ListWindow *>())
                if (w->procedureName() == "BrowseKonji"_L1 && w->request() == RequestCode::Select && w->isOpen()) {
                    // Its rows first, then the pick.
                    if (w->list() && w->list()->rowCount() == 0 && waited.elapsed() < 10000)
                        return;
                    poll.stop();
                    // The pick closes the picker, which may be gone once the click returns.
                    const QPointer<ui::ListWindow> picker(w);
                    if (uitest::moveTo(*w, fortyHorses()[7].chip, 0))
                        uitest::click(*w, u"select"_s);
                    if (picker && picker->isOpen())
                        picker->finish(ResponseCode::Cancelled);
                    return;
                }
        if (waited.elapsed() > 20000) {
            poll.stop();
            ADD_FAILURE() << "the picker did not open";
        }
    });
    poll.start();
    ui::ProcedureCall caller;
    caller.name = u"UpdateFOTO"_s;
    caller.session = windows;
    caller.frame = frame.get();
    EXPECT_EQ(registry.call(u"BrowseKonji"_s, RequestCode::Select, caller, frame.get()), ResponseCode::Completed);
    EXPECT_EQ(windows->record<rudiv::KONJI>().MIKROCIP, fortyHorses()[7].chip);
    frame->startProcedure(u"BrowseKonji"_s);
    EXPECT_EQ(horseLists(), 1);
    area->closeAllSubWindows();
}

// Each horse picker keeps its own horses: the mares' every horse not male
// (no sex too), the stallions' the males, the herd-book request's the owner's
// horses without a herd-book number, the DNA request's the owner's living
// horses; with an empty owner buffer the owner's pickers keep the horses
// without an owner code.
TEST_P(RudivHorseLists, EachPickerKeepsItsOwnHorses)
{
    // Two horses of 0001 have a herd-book number; one horse has no owner.
    exec(u"UPDATE {KONJI} SET BROJ_GME = 'GME1' WHERE MIKROCIP IN (:a, :b)"_s,
         {{u"a"_s, fortyHorses()[1].chip}, {u"b"_s, fortyHorses()[2].chip}});
    exec(u"UPDATE {KONJI} SET SH_VLASNIKA = '' WHERE MIKROCIP = :a"_s, {{u"a"_s, fortyHorses()[39].chip}});
    struct Case { const char *picker; const char *owner; std::function<bool(int, const Horse &)> keeps; };
    const Case cases[] = {
        {"IzaberiKobilu", "", [](int, const Horse &h) { return h.sex != "M"_L1; }},
        {"IzaberiPastuva", "", [](int, const Horse &h) { return h.sex == "M"_L1; }},
        {"IzborKonjaV", "0001", [](int i, const Horse &h) { return h.owner == "0001"_L1 && i != 2 && i != 3; }},
        {"IzborKonjaVdnk", "0001", [](int, const Horse &h) { return h.owner == "0001"_L1 && h.status != "I"_L1; }},
        {"IzborKonjaV", "", [](int i, const Horse &) { return i == 40; }},
    };
    const QList<Horse> all = fortyHorses();
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.picker) + " " + k.owner);
        ownerInBuffer(QString::fromLatin1(k.owner));
        QStringList expected;
        for (int i = 1; i <= 40; ++i)
            if (k.keeps(i, all[i - 1]))
                expected << all[i - 1].chip;
        expected.sort();
        const bool byChip = QByteArray(k.picker).startsWith("Izaberi");
        callWindow(QString::fromLatin1(k.picker), RequestCode::Select, [&](ui::WindowController &c) {
            ui::ListWindow &w = uitest::asList(c);
            if (!byChip)
                w.tabs()->setCurrentIndex(1);
            QStringList chips = uitest::column(w, 0);
            chips.sort();
            EXPECT_EQ(chips, expected);
        });
    }
}

// The mare picker's chip tab keeps every chip with "12" anywhere; a culled
// mare is grey and is chosen into the second horses' buffer.
TEST_P(RudivHorseLists, TheMarePickerFindsAChipPartAndChoosesACulledMare)
{
    const QList<Horse> all = fortyHorses();
    QStringList twelve;
    for (const Horse &h : all)
        if (h.sex != "M"_L1 && h.chip.contains(u"12"_s))
            twelve << h.chip;
    twelve.sort();
    const Horse culled = all[19];   // 20: a culled mare
    ASSERT_EQ(culled.status, u"I"_s);
    ASSERT_NE(culled.sex, u"M"_s);
    EXPECT_EQ(callWindow(u"IzaberiKobilu"_s, RequestCode::Select, [&](ui::WindowController &c) {
                  ui::ListWindow &w = uitest::asList(c);
                  type(w, u"12"_s);
                  QStringList chips = uitest::column(w, 0);
                  chips.sort();
                  EXPECT_EQ(chips, twelve);
                  type(w, QString());
                  ASSERT_TRUE(uitest::moveTo(w, culled.chip, 0));
                  QAbstractItemModel *m = w.list()->table()->model();
                  EXPECT_EQ(m->index(w.list()->currentIndex(), 0).data(Qt::ForegroundRole).value<QColor>(),
                            QColor::fromRgb(128, 128, 128));
                  uitest::click(w, u"select"_s);
              }),
              ResponseCode::Completed);
    EXPECT_EQ(windows->record<rudiv::KONJIAlias>().MIKROCIP, culled.chip);
}

// Each picker's "&View" shows the highlighted horse as its columns show it,
// under the picker's title, and leaves the picker open on that horse;
// "&Select" still picks it.
TEST_P(RudivHorseLists, EveryPickerViewsTheHighlightedHorse)
{
    const Horse mare = fortyHorses()[1];   // 2: a mare of 0001 without a herd-book number
    ASSERT_NE(mare.sex, u"M"_s);
    ASSERT_EQ(mare.owner, u"0001"_s);
    const Horse stallion = fortyHorses()[2];   // 3: a stallion of 0001
    ASSERT_EQ(stallion.sex, u"M"_s);
    struct Case { const char *picker; const char *title; Horse horse; const char *lastColumn; bool ofOwner; };
    const Case cases[] = {
        {"IzaberiKobilu", "IZABERI KOBILU", mare, "RASA", false},
        {"IzaberiPastuva", "IZABERI PASTUVA", stallion, "RASA", false},
        {"IzborKonjaV", "KONJI", mare, "RASA", true},
        {"IzborKonjaVdnk", "KONJI", stallion, "RASA", true},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.picker);
        ownerInBuffer(u"0001"_s);
        EXPECT_EQ(callWindow(QString::fromLatin1(k.picker), RequestCode::Select, [&](ui::WindowController &c) {
                      ui::ListWindow &w = uitest::asList(c);
                      ASSERT_TRUE(isShown(w, "view"));
                      EXPECT_EQ(w.button(u"view"_s)->text(), u"&View"_s);
                      ASSERT_TRUE(uitest::moveTo(w, k.horse.chip, 0));
                      answerMessages();
                      uitest::click(w, u"view"_s);
                      const QStringList told = shownWithCaptions();
                      ASSERT_EQ(told.size(), 1);
                      const QString text = told[0];
                      EXPECT_TRUE(text.startsWith(QString::fromLatin1(k.title) + u": MIKROCIP: "_s + k.horse.chip + u'\n'))
                          << text.toStdString();
                      EXPECT_TRUE(text.contains(u"\nIME GRLA: "_s + k.horse.name + u'\n')) << text.toStdString();
                      EXPECT_TRUE(text.contains(u"\nPOL: "_s + k.horse.sex + u'\n')) << text.toStdString();
                      if (!k.ofOwner)   // the owner's columns named with their group
                          EXPECT_TRUE(text.contains(u"\nVLASNIK SIFRA: "_s + k.horse.owner + u'\n')) << text.toStdString();
                      EXPECT_TRUE(text.contains(u'\n' + QString::fromLatin1(k.lastColumn) + u": "_s + k.horse.breed))
                          << text.toStdString();
                      // Still open on the horse viewed: the pick takes it.
                      EXPECT_EQ(uitest::column(w, 0).value(w.list()->currentIndex()), k.horse.chip);
                      uitest::click(w, u"select"_s);
                  }),
                  ResponseCode::Completed);
    }
    EXPECT_EQ(windows->record<rudiv::KONJI>().MIKROCIP, stallion.chip);
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivHorseLists, HB_ENGINES);

} // namespace
