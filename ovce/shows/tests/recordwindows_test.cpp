// The commission record windows on every engine: the heads of a show year
// with their totals and buttons, a new head that takes the owner's sheep, a
// changed head that numbers its record, a record's items with their category
// words and counts written into the head, the hidden "OBRIŠI SVE", a hidden
// tool counting in its progress window (as the take-over and the numbering
// do), and the item form refusing a finished record and filling a new item
// from the sheep.

#include "windowsfixture.h"

#include "progresswindows.h"

#include "ovce_dict/tables/KZAPO_NS.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/KZAPO_N_NS.h"
#include "ovce_dict/tables/Rase.h"

#include "platform/core/clock.h"
#include "platform/data/statement.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "codelistdriver.h"
#include "families/flock/tests/shows/flockrecordsfixture.h"
#include "families/flock/tests/shows/flockrecordwindowsfixture.h"
#include "families/flock/tests/shows/flockshortcut.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <QtTest/QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using flockshowstest::press;
using namespace ovce_shows_test;

// Ovce's heads and items: owner V1's Pramenka sheep of 2021, each head counting four ewes of six head.
struct RecordWindowsTraits
{
    using Heads = KZAPO_N_NS;
    using Items = KZAPO_NS;
    static constexpr int year = 2021;
    static inline const QString breed = u"Pramenka"_s;
    static void fillHead(KZAPO_N_NS &h)
    {
        h.UKOVACA = 4;
        h.UKUPNO = 6;
    }
};

class OvceRecordWindows : public flockshowstest::RecordWindowsFixture<ShowWindowsTest, RecordWindowsTraits>
{
protected:
    void SetUp() override
    {
        RecordWindowsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(datatest::insertRow<Rase>(*session, [](Rase &r) { r.RASA = u"Pramenka"_s; }));
        for (auto [id, tattoo, born] : {std::tuple{"RS01", "01", day(2019, 3, 1)}, std::tuple{"RS02", "02", day(2020, 11, 1)},
                                        std::tuple{"RS03", "03", day(2020, 3, 1)}})
            addSheep(QString::fromLatin1(id), QString::fromLatin1(tattoo), u"V1"_s, 0, [&](Ovce &o) {
                o.RASA = u"Pramenka"_s;
                o.DATUM = born;
            });
    }
};

TEST_P(OvceRecordWindows, ListsTheYearsHeadsWithTheirTotalsAndAnEmptyYearWithoutButtons)
{
    addHead(0, true);
    addHead(1, false);
    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &w) {
        EXPECT_EQ(w.window()->windowTitle(), u"KOMISIJSKI ZAPISNICI - OVCE"_s);
        EXPECT_EQ(column(w, 0), (QStringList{u"0"_s, u"1"_s}));
        EXPECT_EQ(column(w, 2), (QStringList{u"Vlasnik V1"_s, u"Vlasnik V1"_s}));
        EXPECT_EQ(w.list()->total(u"UKGAZD"_s).toLongLong(), 2);
        EXPECT_EQ(w.list()->total(u"UKUKUPNO"_s).toLongLong(), 12);
        EXPECT_FALSE(w.button(u"holdings"_s)->isVisible());
        press(w, Qt::Key_H);
        EXPECT_TRUE(w.button(u"holdings"_s)->isVisible());
        w.runAction(u"holdings"_s);   // "ZA SVA GRLA"
        EXPECT_FALSE(w.button(u"holdings"_s)->isVisible());
        w.window()->findChild<QSpinBox *>(u"year"_s)->setValue(2020);
        EXPECT_TRUE(w.list()->isEmpty());
        for (const QString &b : {u"items"_s, u"print"_s, u"record"_s})
            EXPECT_FALSE(w.button(b)->isEnabled()) << b.toStdString();
    });
    EXPECT_TRUE(shownMessages().contains(u"Uspesno su dopisani HID brojevi"_s));
}

TEST_P(OvceRecordWindows, TheHeadsShowTheirOwnButtonsAndTotalsOnly)
{
    expectTheHeadsShowTheirOwnButtons();
}

TEST_P(OvceRecordWindows, TypingAMarkInTheHeadsFindsItsHead)
{
    expectTypingFindsAMark();
}

TEST_P(OvceRecordWindows, ANewHeadTakesTheOwnersSheepBornByTheLimitAndAChangedOneNumbersItsRecord)
{
    uitest::ProgressWindows progress;
    // The limit: born by 1 January 2021 (RS02, born in November 2020, too).
    insertHeadTaking(
        u"10/05/21"_s,
        [](QDateEdit &limit) {
            EXPECT_EQ(limit.date(), QDate(2021, 5, 10));
            limit.setDate(QDate(2020, 10, 1));
        },
        [](ui::FormWindow &form) {
            EXPECT_FALSE(form.window()->findChild<QCheckBox *>(u"KREIRAJRB"_s)->isVisible());
        });
    EXPECT_EQ(itemRows(), (QStringList{u"0 01 2 0"_s, u"0 03 2 0"_s}));
    EXPECT_TRUE(shownMessages().contains(u"Za zapisnik je preuzeto 2 grla."_s)) << shownMessages().join(u'\n').toStdString();
    // RS01 leaves the register: numbered all the same, and told.
    ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {Ovce} WHERE ACS = 'RS01'"_s).exec());
    // The first number reads as typed: what is no number of seven digits is
    // refused at OK naming the field, the form kept open with the text as
    // typed and nothing numbered; a number then numbers the record.
    const struct
    {
        const char *typed, *told;
    } refused[] = {
        {"5x0", "Kreiraj red. br. smotri: „5x0“ nije ispravan broj: znak „x“ polje ne prima."},
        {"x", "Kreiraj red. br. smotri: „x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"-5", "Kreiraj red. br. smotri: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
        {"5,5", "Kreiraj red. br. smotri: „5,5“ nije ceo broj: polje prima samo cele brojeve."},
    };
    QStringList kept;
    bool stayed = true;
    numberHead([&](ui::FormWindow &form) {
        auto *first = form.window()->findChild<QLineEdit *>(u"PRVIRB"_s);
        for (const auto &c : refused) {
            first->clear();
            QTest::keyClicks(first, QString::fromUtf8(c.typed));
            form.pressOk();
            stayed = stayed && form.isOpen();
            kept << first->text();
            if (!stayed)
                return;
        }
        first->clear();
        QTest::keyClicks(first, u"50"_s);
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(kept, (QStringList{u"5x0"_s, u"x"_s, u"-5"_s, u"5,5"_s}));
    for (const auto &c : refused)
        EXPECT_TRUE(shownMessages().contains(QString::fromUtf8(c.told))) << shownMessages().join(u'\n').toStdString();
    EXPECT_EQ(itemRows(), (QStringList{u"0 01 2 50"_s, u"0 03 2 51"_s}));
    EXPECT_EQ(head(0).GOTOV, 1);
    EXPECT_EQ(storedAnimal(u"RS03"_s).RBNASMOTRI, 51);
    EXPECT_TRUE(shownMessages().contains(u"Numerisana su grla kojih nema u matičnoj evidenciji:\nRS01"_s))
        << shownMessages().join(u'\n').toStdString();
    // The take-over and the numbering each count in their progress window: 2 taken of 3 read, 2 numbered.
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed),
              (QStringList{u"Preuzimanje podataka za zapisnik...|2 3"_s, u"Preuzimanje podataka za zapisnik...|2"_s}));
}

// A head without a show date opens the limit at the program's today.
TEST_P(OvceRecordWindows, ALimitForAHeadWithoutADateStartsAtTheProgramsToday)
{
    core::FixedClock clock(QDateTime(QDate(2021, 7, 15), QTime(9, 0)));
    core::Clock::setCurrent(&clock);
    insertHeadTaking(u""_s, [](QDateEdit &limit) {
        EXPECT_EQ(limit.date(), QDate(2021, 7, 15));
        limit.setDate(QDate(2020, 10, 1));
    });
    core::Clock::setCurrent(nullptr);
}

// The register refuses one sheep's show: the numbering writes nothing, the
// record stays unfinished, and the form says so in Serbian with the
// engine's words after.
TEST_P(OvceRecordWindows, ANumberingTheRegisterRefusesNumbersNothingAndSaysWhy)
{
    insertHeadTaking(u"10/05/21"_s, [](QDateEdit &limit) { limit.setDate(QDate(2020, 10, 1)); });
    ASSERT_EQ(itemRows(), (QStringList{u"0 01 2 0"_s, u"0 03 2 0"_s}));
    refuseChanges<Ovce>(u"RS03"_s);
    const qsizetype before = messages->messages().size();
    numberHead([](ui::FormWindow &) {});
    EXPECT_EQ(itemRows(), (QStringList{u"0 01 2 0"_s, u"0 03 2 0"_s}));
    EXPECT_EQ(head(0).GOTOV, 0);
    EXPECT_EQ(storedAnimal(u"RS01"_s).RBNASMOTRI, 0);
    const QList<ui::MessageRequest> told = messages->messages().mid(before);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.last().text.startsWith(u"Redni brojevi nisu kreirani: "_s)) << told.last().text.toStdString();
    EXPECT_TRUE(told.last().text.section(u'\n', 1).contains(u"red odbijen"_s)) << told.last().text.toStdString();
}

// A first number that would carry the record past 65,535 is refused while
// the head's form is open, the number typed kept to be mended; a smaller one
// then numbers the record.
TEST_P(OvceRecordWindows, AFirstNumberTooLargeForTheRecordIsRefusedInTheOpenForm)
{
    insertHeadTaking(u"10/05/21"_s, [](QDateEdit &limit) { limit.setDate(QDate(2020, 10, 1)); });
    ASSERT_EQ(itemRows(), (QStringList{u"0 01 2 0"_s, u"0 03 2 0"_s}));
    bool stayed = false;
    QString kept;
    numberHead([&](ui::FormWindow &form) {
        auto *first = form.window()->findChild<QLineEdit *>(u"PRVIRB"_s);
        first->setText(u"65535"_s);
        form.pressOk();
        stayed = form.isOpen();
        kept = first->text();
        first->setText(u"65534"_s);
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(kept, u"65535"_s);
    EXPECT_TRUE(shownMessages().contains(u"Kreiraj red. br. smotri: od prvog rednog broja „65535“ redni brojevi stavki "
                                         "prešli bi 65535, najveći redni broj smotre. Unesite manji prvi redni broj."_s))
        << shownMessages().join(u'\n').toStdString();
    EXPECT_EQ(itemRows(), (QStringList{u"0 01 2 65534"_s, u"0 03 2 65535"_s}));
    EXPECT_EQ(head(0).GOTOV, 1);
}

// A take-over that finds no animal says why: here the limit is before every
// birth of the owner's sheep.
TEST_P(OvceRecordWindows, ATakeOverThatTakesNoAnimalSaysWhy)
{
    insertHeadTaking(u"10/05/21"_s, [](QDateEdit &limit) { limit.setDate(QDate(2000, 1, 1)); });
    EXPECT_TRUE(itemRows().isEmpty());
    EXPECT_TRUE(shownMessages().contains(
        u"Nijedno grlo nije preuzeto: nijedno od 3 grla vlasnika V1 rase Pramenka nije rođeno do 01.01.2000."_s))
        << shownMessages().join(u'\n').toStdString();
}

// A supplement whose owner's sheep all have an item of the year already
// says so, not that the owner has no such sheep.
TEST_P(OvceRecordWindows, ASupplementWhoseSheepAreAllOnARecordSaysSo)
{
    addHead(0, false);
    addItem(0, u"01"_s, u"RS01"_s, 1, day(2019, 3, 1));
    addItem(0, u"02"_s, u"RS02"_s, 2, day(2020, 11, 1));
    addItem(0, u"03"_s, u"RS03"_s, 2, day(2020, 3, 1));
    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &w) {
        uitest::withForm(w, u"insert"_s, u"UpdateKZAPO_N_NS"_s, [&](ui::FormWindow &f) {
            EXPECT_TRUE(uitest::enter(f, KZAPO_N_NS::Field::OZNAKA, u"1"_s));
            EXPECT_TRUE(uitest::enter(f, KZAPO_N_NS::Field::SH_VLASNIKA, u"V1"_s));
            EXPECT_TRUE(uitest::enter(f, KZAPO_N_NS::Field::RASA, u"Pramenka"_s));
            EXPECT_TRUE(uitest::enter(f, KZAPO_N_NS::Field::DATUM, u"10/06/21"_s));
            f.window()->findChild<QCheckBox *>(u"PREUZMIGRLA"_s)->setChecked(true);
            f.pressOk();
        });
    });
    EXPECT_EQ(itemRows(), (QStringList{u"0 01 1 0"_s, u"0 02 2 0"_s, u"0 03 2 0"_s}));
    EXPECT_TRUE(shownMessages().contains(u"Nijedno grlo nije preuzeto: vlasnik V1 nema grla rase Pramenka koja nisu "
                                         "izlučena, izbačena sa smotre niti već upisana u zapisnik 2021. godine."_s))
        << shownMessages().join(u'\n').toStdString();
}

TEST_P(OvceRecordWindows, ListsARecordsItemsWithTheirCategoriesAndWritesTheCountsIntoTheHead)
{
    addHead(0, false);
    addItem(0, u"01"_s, u"RS01"_s, 1, day(2019, 3, 1));
    addItem(0, u"02"_s, u"RS02"_s, 2, show - 365);
    addItem(0, u"03"_s, u"RS03"_s, 2, show - 366);
    addItem(1, u"04"_s, u"RS04"_s, 3, day(2019, 3, 1));   // another record
    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &heads) {
        openFrom(heads, u"items"_s, u"ZapisnikO_NS"_s, [&](ui::ListWindow &w) {
            EXPECT_EQ(w.window()->windowTitle(), u"KOMISIJSKI ZAPISNIK - OVCE"_s);
            EXPECT_EQ(column(w, 1), (QStringList{u"OVCA"_s, u"ŠILJEŽE"_s, u"DVISKA"_s}));
            EXPECT_EQ(w.list()->total(u"VRSTA2"_s).toLongLong(), 2);
            EXPECT_FALSE(w.button(u"deleteAll"_s)->isVisible());
            // No help of its own.
            ASSERT_TRUE(w.button(u"help"_s));
            EXPECT_FALSE(w.button(u"help"_s)->isVisibleTo(w.widget()));
        });
    });
    const KZAPO_N_NS counted = head(0);
    EXPECT_EQ(counted.UKOVACA, 1);
    EXPECT_EQ(counted.UKSILJ, 2);
    EXPECT_EQ(counted.UKOVAN, 0);
    EXPECT_EQ(counted.UKUPNO, 3);

    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &heads) {
        openFrom(heads, u"items"_s, u"ZapisnikO_NS"_s, [&](ui::ListWindow &w) {
            press(w, Qt::Key_D);
            ASSERT_TRUE(w.button(u"deleteAll"_s)->isVisible());
            w.runAction(u"deleteAll"_s);
            EXPECT_FALSE(w.button(u"deleteAll"_s)->isVisible());
            EXPECT_TRUE(w.list()->isEmpty());
        });
    });
    EXPECT_EQ(itemRows(), QStringList{u"1 04 3 0"_s});
    EXPECT_EQ(head(0).UKUPNO, 0);
}

// A hidden tool of the items list, once revealed, counts the items it writes
// in its progress window and hides again.
TEST_P(OvceRecordWindows, AHiddenToolCountsTheItemsItWritesAndHidesAgain)
{
    addHead(0, false);
    addItem(0, u"01"_s, u"RS01"_s, 1, day(2019, 3, 1));
    addItem(0, u"02"_s, u"RS02"_s, 2, show - 365);
    uitest::ProgressWindows progress;
    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &heads) {
        openFrom(heads, u"items"_s, u"ZapisnikO_NS"_s, [&](ui::ListWindow &w) {
            press(w, Qt::Key_K);
            ASSERT_TRUE(w.button(u"categories"_s)->isVisible());
            w.runAction(u"categories"_s);
            EXPECT_FALSE(w.button(u"categories"_s)->isVisible());
        });
    });
    EXPECT_TRUE(shownMessages().contains(u"Koriguj kategorije grla?"_s)) << shownMessages().join(u'\n').toStdString();
    EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed), QStringList{u"UNOS SMOTRE...|2"_s});
}

TEST_P(OvceRecordWindows, TheItemFormRefusesAFinishedRecordAndFillsANewItemFromTheSheep)
{
    addHead(0, true);
    addItem(0, u"01"_s, u"RS01"_s, 1, day(2019, 3, 1));
    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &heads) {
        openFrom(heads, u"items"_s, u"ZapisnikO_NS"_s, [&](ui::ListWindow &w) {
            w.callUpdate(ui::RequestCode::Change);
            press(w, Qt::Key_D);
            EXPECT_FALSE(w.button(u"deleteAll"_s)->isVisible());
        });
    });
    EXPECT_TRUE(shownMessages().contains(u"Zapisnik je gotov, nemate pravo da ga menjate!"_s));

    addHead(1, false);
    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &heads) {
        heads.list()->last();
        openFrom(heads, u"items"_s, u"ZapisnikO_NS"_s, [&](ui::ListWindow &w) {
            uitest::withForm(w, u"insert"_s, u"UpdateKZAPO_NS"_s, [&](ui::FormWindow &form) {
                // The item form shows no Help.
                ASSERT_TRUE(form.helpButton());
                EXPECT_FALSE(form.helpButton()->isVisibleTo(form.widget()));
                EXPECT_TRUE(uitest::enter(form, KZAPO_NS::Field::ID, u"RS03"_s));
                form.pressOk();
            });
        });
    });
    EXPECT_EQ(itemRows(), (QStringList{u"0 01 1 0"_s, u"1 03 2 0"_s}));
}

// The sheep's data cannot all be read when its identifier is accepted: the
// form says so in Serbian with the engine's words, fills nothing and keeps
// what was typed.
TEST_P(OvceRecordWindows, AnItemFormWhoseSheepCannotBeReadFillsNothingAndSaysWhy)
{
    addHead(0, false);
    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &heads) {
        openFrom(heads, u"items"_s, u"ZapisnikO_NS"_s, [&](ui::ListWindow &w) {
            uitest::withForm(w, u"insert"_s, u"UpdateKZAPO_NS"_s, [&](ui::FormWindow &form) {
                // The wool rows' table, there when the form opened, goes before the sheep is chosen.
                ASSERT_TRUE(form.session()->access<OPROIZ>().open());
                data::Statement drop(*form.session(), u"DROP TABLE {OPROIZ}"_s);
                const data::Result dropped = drop.exec();
                ASSERT_TRUE(dropped) << dropped.text().toStdString();
                const qsizetype before = messages->messages().size();
                (void)uitest::enter(form, KZAPO_NS::Field::ID, u"RS03"_s);
                const QList<ui::MessageRequest> told = messages->messages().mid(before);
                ASSERT_FALSE(told.isEmpty());
                EXPECT_TRUE(told.last().text.startsWith(u"Stavka nije popunjena podacima grla: "_s))
                    << told.last().text.toStdString();
                EXPECT_FALSE(told.last().text.section(u'\n', 1).isEmpty());
                EXPECT_EQ(form.fieldByPrompt(u"TETOVIR"_s)->editValue().toString().trimmed(), QString());
                EXPECT_EQ(form.fieldByPrompt(u"ACS"_s)->editValue().toString().trimmed(), u"RS03"_s);
                form.pressCancel();
            });
        });
    });
}

// An item its record cannot hold stays in the form as typed and nothing is
// stored: a sheep of another breed (told when chosen, and again on OK, since
// the numbering would write the record's results into that sheep), and an
// item without a category.
TEST_P(OvceRecordWindows, TheItemFormKeepsAnItemOfAnotherBreedOrWithoutACategoryUnsaved)
{
    addHead(0, false);
    addSheep(u"RS09"_s, u"09"_s, u"V1"_s, 0, [&](Ovce &o) {
        o.RASA = u"Cigaja"_s;
        o.DATUM = day(2020, 3, 1);
    });
    const QString otherBreed = u"Rasa grla nije ista kao na komisijskom zapisniku!"_s;
    bool breedStayed = false, categoryStayed = false;
    QString typedTattoo;
    qsizetype breedRefusals = 0;
    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &heads) {
        openFrom(heads, u"items"_s, u"ZapisnikO_NS"_s, [&](ui::ListWindow &w) {
            uitest::withForm(w, u"insert"_s, u"UpdateKZAPO_NS"_s, [&](ui::FormWindow &form) {
                (void)uitest::enter(form, KZAPO_NS::Field::ID, u"RS09"_s);
                (void)uitest::enter(form, KZAPO_NS::Field::TETOVIR, u"09"_s);
                (void)uitest::enter(form, KZAPO_NS::Field::VRSTA, u"ŠILJEŽE"_s);
                form.pressOk();
                breedStayed = form.isOpen();
                breedRefusals = shownMessages().count(otherBreed);
                form.pressCancel();
            });
            uitest::withForm(w, u"insert"_s, u"UpdateKZAPO_NS"_s, [&](ui::FormWindow &form) {
                (void)uitest::enter(form, KZAPO_NS::Field::TETOVIR, u"11"_s);
                form.pressOk();
                categoryStayed = form.isOpen();
                typedTattoo = form.fieldByPrompt(u"TETOVIR"_s)->editValue().toString().trimmed();
                form.pressCancel();
            });
        });
    });
    EXPECT_TRUE(breedStayed);
    EXPECT_EQ(breedRefusals, 2);
    EXPECT_TRUE(categoryStayed);
    EXPECT_EQ(typedTattoo, u"11"_s);
    EXPECT_TRUE(shownMessages().contains(u"Kategorija: grlo nema kategoriju. Izaberite OVCA, ŠILJEŽE, OVAN ili PODMLADAK."_s));
    EXPECT_EQ(itemRows(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceRecordWindows, HB_ENGINES);

} // namespace

// The numbering row that a change shows and an insert hides leaves no empty
// room in an insert opened after a change, whose size the window keeps.
TEST_P(OvceRecordWindows, AHeadAddedAfterAChangeKeepsNoRoomForTheHiddenNumbering)
{
    addHead(0, false);
    // The room between a row's foot and the OK button.
    auto roomBelow = [](ui::FormWindow &f, const QString &row) {
        QWidget *window = f.window();
        QWidget *last = window->findChild<QWidget *>(row);
        QWidget *ok = window->findChild<QWidget *>(u"ok"_s);
        return ok->mapTo(window, QPoint(0, 0)).y() - (last->mapTo(window, QPoint(0, 0)).y() + last->height());
    };
    int changed = 0, added = 0;
    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &w) {
        uitest::withForm(w, u"change"_s, u"UpdateKZAPO_N_NS"_s, [&](ui::FormWindow &f) {
            ASSERT_TRUE(f.window()->findChild<QWidget *>(u"KREIRAJRB"_s)->isVisible());
            changed = roomBelow(f, u"KREIRAJRB"_s);
            f.pressCancel();
        });
        uitest::withForm(w, u"insert"_s, u"UpdateKZAPO_N_NS"_s, [&](ui::FormWindow &f) {
            ASSERT_FALSE(f.window()->findChild<QWidget *>(u"KREIRAJRB"_s)->isVisible());
            added = roomBelow(f, u"PREUZMIGRLA"_s);
            f.pressCancel();
        });
    });
    EXPECT_GT(changed, 0);
    EXPECT_LE(added, changed);
}
