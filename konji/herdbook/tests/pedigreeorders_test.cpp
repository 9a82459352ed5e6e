// The pedigree orders on every engine: the numbers of new orders, the
// take-over of the old owner's living horses of the order's breed, a horse
// picked into a new item, the count written when the items close, an order
// with items kept on delete, "OBRIŠI SVE" without a question, and both
// letters with their enclosures.

#include "herdbookfixture.h"

#include "konji/herdbook/pedigreeletters.h"
#include "konji/herdbook/rudivpedigreeorders.h"
#include "rudiv_dict/tables/PEDN.h"
#include "rudiv_dict/tables/PEDS.h"

#include "platform/core/clock.h"
#include "platform/ui/list/recordlistview.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using namespace rudivherdbooktest;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace rudiv;
using N = PEDN::Field;

class RudivPedigreeOrders : public HerdBookFixture
{
protected:
    void SetUp() override
    {
        HerdBookFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state->setSetting(u"ADRESA"_s, u"Ergela 1"_s);
        // Owner 0003's five horses, inserted out of chip order: one culled, one of another breed.
        const struct { const char *chip, *name, *breed, *status; int show; } horses[] = {
            {"941000000000050", "Eva", "LIPICANER", "Ž", 5},  {"941000000000010", "Ana", "LIPICANER", "Ž", 1},
            {"941000000000030", "Cica", "LIPICANER", "I", 3}, {"941000000000040", "Dora", "NONIUS", "Ž", 4},
            {"941000000000020", "Bela", "Lipicaner", "Ž", 0}};
        for (const auto &h : horses)
            ASSERT_TRUE(datatest::insertRow<KONJI>(*session, [&](KONJI &k) {
                k.MIKROCIP = QString::fromLatin1(h.chip);
                k.IME_GRLA = QString::fromUtf8(h.name);
                k.RASA = QString::fromLatin1(h.breed);
                k.STATUS_GRLA = QString::fromUtf8(h.status);
                k.RB_SMOTRA = h.show;
                k.SH_VLASNIKA = u"0003"_s;
            }));
        exec(u"UPDATE {VLASNICI} SET SH_MESTA = '30' WHERE SH_VLASNIKA = '0003'"_s);
    }

    void addOrder(qint32 number, const QString &prilog1 = QString(), const QString &prilog2 = QString())
    {
        exec(u"INSERT INTO {PEDN} (BROJ, DATUM, DATUM_PRODAJE, RASA, SH_VLASNIKA, NOVI_VLASNIK, NOVI_ADRESA, NOVI_MESTO, "
             u"FAKTURISATI, FAKT_ADRESA, FAKT_MESTO, BROJ_GRLA, KOD, DATUMKODA, VREDNOST, PLACENO, PRILOG1, PRILOG2) "
             u"VALUES (:b, 80500, 80400, 'Lipicaner', '0003', 'Marko Marković', 'Lipa 2', 'Kovin', 'Marko Marković', "
             u"'Lipa 2', 'Kovin', 0, '', 0, 0, 0, :p1, :p2)"_s,
             {{u"b"_s, number}, {u"p1"_s, prilog1}, {u"p2"_s, prilog2}});
    }
    void addItem(qint32 order, const QString &chip, const QString &name, int show, qint32 sold)
    {
        exec(u"INSERT INTO {PEDS} (BROJ, IME_GRLA, MIKROCIP, RB_SMOTRA, DATUM_PRODAJE) VALUES (:b, :n, :c, :s, :d)"_s,
             {{u"b"_s, order}, {u"n"_s, name}, {u"c"_s, chip}, {u"s"_s, show}, {u"d"_s, sold}});
    }
    void orderInBuffers(qint32 number)
    {
        PEDN &o = windows->record<PEDN>();
        o = PEDN();
        o.BROJ = number;
        ASSERT_TRUE(windows->access<PEDN>().open() && windows->access<PEDN>().fetch(PEDN::Key::PO_BROJU));
        VLASNICI &v = windows->record<VLASNICI>();
        v = VLASNICI();
        v.SH_VLASNIKA = o.SH_VLASNIKA;
        ASSERT_TRUE(windows->access<VLASNICI>().open() && windows->access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA));
    }
    QStringList items(qint32 order)
    {
        QStringList out;
        data::Statement s(*session, u"SELECT MIKROCIP, IME_GRLA, RB_SMOTRA, DATUM_PRODAJE FROM {PEDS} WHERE BROJ = :b "
                                    u"ORDER BY MIKROCIP"_s);
        s.bind(u"b"_s, order);
        if (s.exec())
            while (s.next())
                out << u"%1 %2 %3 %4"_s.arg(s.value(0).toString().trimmed(), s.value(1).toString().trimmed(),
                                            s.value(2).toString(), s.value(3).toString());
        return out;
    }
    ui::ResponseCode newOrder(const std::function<void(ui::FormWindow &)> &act)
    {
        return callWindow(u"UpdatePEDN"_s, RequestCode::Insert, [&](ui::WindowController &c) { act(uitest::asForm(c)); });
    }
};

// The orders' list shows a value of nine whole digits whole, blank when 0.
TEST_P(RudivPedigreeOrders, TheOrdersListShowsALargeValueWhole)
{
    addOrder(1);
    addOrder(2);
    exec(u"UPDATE {PEDN} SET VREDNOST = 123456789.5 WHERE BROJ = 1"_s);
    callWindow(u"PedigreNalozi"_s, RequestCode::None, [&](ui::WindowController &window) {
        ui::ListWindow &w = uitest::asList(window);
        ASSERT_EQ(w.list()->rowCount(), 2);
        const auto &columns = w.declaration().columns;
        const auto at = std::find_if(columns.cbegin(), columns.cend(),
                                     [](const ui::ListColumn &c) { return c.header == u"VREDNOST"_s; });
        ASSERT_NE(at, columns.cend());
        const int column = int(at - columns.cbegin());
        EXPECT_EQ(w.list()->row(0)->texts.value(column).trimmed(), u"123,456,789.50"_s);
        EXPECT_EQ(w.list()->row(1)->texts.value(column).trimmed(), QString());
    });
}

// None: 1; orders 1 to 7: 8; a typed taken number is told and nothing is stored.
TEST_P(RudivPedigreeOrders, NewOrdersAreNumberedAfterTheGreatestAndInvoicedToTheOrganisation)
{
    EXPECT_EQ(newOrder([](ui::FormWindow &f) { f.pressOk(); }), ResponseCode::Completed);
    EXPECT_EQ(scalar(u"SELECT MAX(BROJ) FROM {PEDN}"_s), 1);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {PEDN} WHERE FAKTURISATI = 'OOO Ljubičevo' AND FAKT_MESTO = 'Požarevac'"_s), 1);
    for (int n = 2; n <= 7; ++n)
        addOrder(n);
    EXPECT_EQ(newOrder([](ui::FormWindow &f) { f.pressOk(); }), ResponseCode::Completed);
    EXPECT_EQ(scalar(u"SELECT MAX(BROJ) FROM {PEDN}"_s), 8);
    answerMessages();
    bool open = false;
    newOrder([&](ui::FormWindow &f) {
        ASSERT_TRUE(uitest::enter(f, N::BROJ, u"4"_s));
        EXPECT_FALSE(f.pressOk());
        open = f.isOpen();
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(shown(), QStringList{u": Zahtev sa tim rednim brojem već postoji!"_s});
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {PEDN}"_s), 8);
}

// Five horses, one culled and one of another breed: three items in chip order
// with the sale date and their show numbers, and the count 3.
TEST_P(RudivPedigreeOrders, TheTakeOverBringsTheOwnersLivingHorsesOfTheBreed)
{
    EXPECT_EQ(newOrder([](ui::FormWindow &f) {
                  ASSERT_TRUE(uitest::enter(f, N::SH_VLASNIKA, u"0003"_s));
                  ASSERT_TRUE(uitest::enter(f, N::RASA, u"LIPICANER"_s));
                  ASSERT_TRUE(uitest::enter(f, N::DATUM_PRODAJE, u"01.03.24"_s));
                  f.window()->findChild<QCheckBox *>(u"takeOver"_s)->setChecked(true);
                  f.pressOk();
              }),
              ResponseCode::Completed);
    const qint32 sold = scalar(u"SELECT DATUM_PRODAJE FROM {PEDN} WHERE BROJ = 1"_s);
    ASSERT_GT(sold, 0);
    const QString d = QString::number(sold);
    EXPECT_EQ(items(1), (QStringList{u"941000000000010 Ana 1 "_s + d, u"941000000000020 Bela 0 "_s + d,
                                     u"941000000000050 Eva 5 "_s + d}));
    EXPECT_EQ(scalar(u"SELECT BROJ_GRLA FROM {PEDN} WHERE BROJ = 1"_s), 3);
}

// The breed compares as its key does, Serbian letters folded too: a breed
// written with č, ć, ž, š or đ in either case brings its horses.
TEST_P(RudivPedigreeOrders, TheTakeOverFindsABreedWithSerbianLettersInEitherCase)
{
    for (const auto &[chip, name, breed] : {std::tuple{"941000000000060", "Fića", "Domaći brdski"},
                                            std::tuple{"941000000000070", "Žuća", "DOMAĆI BRDSKI"},
                                            std::tuple{"941000000000080", "Šarac", "Domaći"}})
        ASSERT_TRUE(datatest::insertRow<KONJI>(*session, [&](KONJI &k) {
            k.MIKROCIP = QString::fromLatin1(chip);
            k.IME_GRLA = QString::fromUtf8(name);
            k.RASA = QString::fromUtf8(breed);
            k.STATUS_GRLA = u"Ž"_s;
            k.SH_VLASNIKA = u"0003"_s;
        }));
    addOrder(1);
    qint64 taken = 0;
    ASSERT_TRUE(takeOverHorses(*session, 1, u"0003"_s, u"domaći brdski"_s, 80400, &taken));
    EXPECT_EQ(taken, 2);
    EXPECT_EQ(items(1), (QStringList{u"941000000000060 Fića 0 80400"_s, u"941000000000070 Žuća 0 80400"_s}));
    EXPECT_EQ(scalar(u"SELECT BROJ_GRLA FROM {PEDN} WHERE BROJ = 1"_s), 2);
}

// A write the database refuses is told: what was not done and what to do
// first, the database's words after; nothing half done is left.
TEST_P(RudivPedigreeOrders, RefusedWritesAreToldWithWhatToDo)
{
    enum Work { TakeOver, CloseItems, ClearItems };
    const struct {
        const char *table, *event;
        Work work;
        const char *told;
    } cases[] = {
        {"PEDS", "INSERT", TakeOver, "Nalog je upisan, ali grla starog vlasnika nisu preuzeta"},
        // The count refused after the items went in: they go back out with it.
        {"PEDN", "UPDATE", TakeOver, "Nalog je upisan, ali grla starog vlasnika nisu preuzeta"},
        {"PEDN", "UPDATE", CloseItems, "Ukupan broj nije upisan"},
        {"PEDS", "DELETE", ClearItems, "Stavke naloga nisu obrisane"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(u"%1 %2: %3"_s.arg(QLatin1StringView(c.event), QLatin1StringView(c.table),
                                        QString::fromUtf8(c.told)).toStdString());
        exec(u"DELETE FROM {PEDS}"_s);
        exec(u"DELETE FROM {PEDN}"_s);
        addOrder(1);
        addItem(1, u"941000000000010"_s, u"Ana"_s, 1, 80400);
        refuseStatements(QString::fromLatin1(c.table), QString::fromLatin1(c.event), QString(), u"odbijeno"_s);
        answerMessages();
        if (c.work == TakeOver) {
            EXPECT_EQ(newOrder([](ui::FormWindow &f) {
                          ASSERT_TRUE(uitest::enter(f, N::SH_VLASNIKA, u"0003"_s));
                          ASSERT_TRUE(uitest::enter(f, N::RASA, u"LIPICANER"_s));
                          f.window()->findChild<QCheckBox *>(u"takeOver"_s)->setChecked(true);
                          f.pressOk();
                      }),
                      ResponseCode::Completed);
            EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {PEDS} WHERE BROJ = 2"_s), 0);
            EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {PEDN} WHERE BROJ = 2 AND BROJ_GRLA = 0"_s), 1);
        } else {
            orderInBuffers(1);
            callWindow(u"StavkePedigrea"_s, RequestCode::None, [&](ui::WindowController &window) {
                ui::ListWindow &w = uitest::asList(window);
                if (c.work != ClearItems)
                    return;
                emit w.window()->findChild<QShortcut *>(u"clearKey"_s)->activated();
                uitest::click(w, u"clearAll"_s);
                EXPECT_EQ(w.list()->rowCount(), 1);
            });
            EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {PEDS}"_s), 1);
        }
        allowStatements(QString::fromLatin1(c.table));
        ASSERT_EQ(shown().size(), 1) << shown().join(u"\n"_s).toStdString();
        const QString message = shown().first();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.told))) << message.toStdString();
        EXPECT_TRUE(message.contains(u"Pokušajte ponovo"_s)) << message.toStdString();
        EXPECT_GT(message.indexOf(u"odbijeno"_s), message.indexOf(QString::fromUtf8(c.told))) << message.toStdString();
    }
}

// The horse button of a new item opens the old owner's horses; the picked
// horse gives its name and show number, the order its sale date. Deleting one of
// three and closing counts 2; the order keeps its items on delete; "OBRIŠI
// SVE" (Ctrl+D) deletes them all without a question.
TEST_P(RudivPedigreeOrders, ItemsArePickedCountedAndDeletedAllAtOnce)
{
    addOrder(1);
    addItem(1, u"941000000000010"_s, u"Ana"_s, 1, 80400);
    addItem(1, u"941000000000050"_s, u"Eva"_s, 5, 80400);
    orderInBuffers(1);
    EXPECT_EQ(callWindow(u"UpdatePEDS"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  pickAs = u"941000000000020"_s;
                  f.window()->findChild<QAbstractButton *>(u"pickHorse"_s)->click();
                  pickAs.clear();
                  EXPECT_EQ(pickerCalls, 1);
                  f.pressOk();
              }),
              ResponseCode::Completed);
    EXPECT_EQ(items(1).value(1), u"941000000000020 Bela 0 80400"_s);
    // A chip typed and OK pressed at once: the picked horse is taken all the same.
    exec(u"UPDATE {PEDN} SET DATUM_PRODAJE = 80450 WHERE BROJ = 1"_s);
    exec(u"DELETE FROM {PEDS} WHERE MIKROCIP = '941000000000050'"_s);
    orderInBuffers(1);
    EXPECT_EQ(callWindow(u"UpdatePEDS"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  f.field(PEDS::Field::MIKROCIP)->typeText(u"941000000000050"_s);
                  f.pressOk();
              }),
              ResponseCode::Completed);
    EXPECT_EQ(items(1).value(2), u"941000000000050 Eva 5 80450"_s);
    // A horse taken when its chip was left keeps the show number typed over it after.
    exec(u"DELETE FROM {PEDS} WHERE MIKROCIP = '941000000000050'"_s);
    EXPECT_EQ(callWindow(u"UpdatePEDS"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  ASSERT_TRUE(uitest::enter(f, PEDS::Field::MIKROCIP, u"941000000000050"_s));
                  ASSERT_TRUE(uitest::enter(f, PEDS::Field::RB_SMOTRA, u"9"_s));
                  f.pressOk();
              }),
              ResponseCode::Completed);
    EXPECT_EQ(items(1).value(2), u"941000000000050 Eva 9 80450"_s);
    exec(u"UPDATE {PEDS} SET DATUM_PRODAJE = 80400"_s);

    answerMessages();
    callWindow(u"StavkePedigrea"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        EXPECT_EQ(w.window()->findChild<QLabel *>(u"count"_s)->text(), u"UKUPNO: 3"_s);
        ASSERT_TRUE(uitest::moveTo(w, u"941000000000050"_s, 0));
        w.deleteCurrent();
    });
    EXPECT_EQ(scalar(u"SELECT BROJ_GRLA FROM {PEDN} WHERE BROJ = 1"_s), 2);
    orderInBuffers(1);
    EXPECT_NE(callWindow(u"UpdatePEDN"_s, RequestCode::Delete), ResponseCode::Completed);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {PEDN}"_s), 1);

    answerMessages();
    callWindow(u"StavkePedigrea"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        EXPECT_TRUE(w.button(u"clearAll"_s)->isHidden());
        emit w.window()->findChild<QShortcut *>(u"clearKey"_s)->activated();
        uitest::click(w, u"clearAll"_s);
        EXPECT_EQ(w.list()->rowCount(), 0);
        EXPECT_TRUE(w.button(u"clearAll"_s)->isHidden());
    });
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u"\n"_s).toStdString();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM {PEDS}"_s) + scalar(u"SELECT BROJ_GRLA FROM {PEDN} WHERE BROJ = 1"_s), 0);
}

// An old owner's code that no owner has, his list closed without a choice,
// shows no other owner's name beside it.
TEST_P(RudivPedigreeOrders, AnUnknownOldOwnerShowsNoOtherOwnersName)
{
    EXPECT_EQ(newOrder([&](ui::FormWindow &f) {
                  auto beside = [&f] { return f.field(PEDN::Field::SH_VLASNIKA)->shownBeside().value(0)->text().trimmed(); };
                  EXPECT_TRUE(uitest::enter(f, PEDN::Field::SH_VLASNIKA, u"0003"_s));
                  EXPECT_EQ(beside(), u"Babić Boris"_s);
                  EXPECT_FALSE(uitest::enter(f, PEDN::Field::SH_VLASNIKA, u"7777"_s));
                  EXPECT_EQ(beside(), QString());
                  f.pressCancel();
              }),
              ResponseCode::Cancelled);
}

// An item's chip is looked up among the order's old owner's horses, the
// ones the picker lists: his horse is taken at once, on a new item too, and
// a horse of another owner opens his horses, never standing in the item
// because the item's horse shown last was that owner's.
TEST_P(RudivPedigreeOrders, AnItemsChipIsLookedUpAmongTheOldOwnersHorses)
{
    const Horse sold = fortyHorses()[0];
    const Horse another = fortyHorses()[1];
    ASSERT_EQ(sold.owner, another.owner);
    addOrder(1);
    addItem(1, sold.chip, sold.name, 0, 80400);
    orderInBuffers(1);
    EXPECT_EQ(callWindow(u"UpdatePEDS"_s, RequestCode::Insert, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  ASSERT_TRUE(uitest::enter(f, PEDS::Field::MIKROCIP, u"941000000000050"_s));
                  EXPECT_EQ(pickerCalls, 0);
                  EXPECT_EQ(f.field(PEDS::Field::IME_GRLA)->editValue().toString().trimmed(), u"Eva"_s);
                  f.pressOk();
              }),
              ResponseCode::Completed);
    EXPECT_EQ(items(1).value(1), u"941000000000050 Eva 5 80400"_s);

    PEDS &item = windows->record<PEDS>();
    item = PEDS();
    item.BROJ = 1;
    item.MIKROCIP = sold.chip;
    ASSERT_TRUE(windows->access<PEDS>().open() && windows->access<PEDS>().fetch(PEDS::Key::PO_BROJU));
    EXPECT_EQ(callWindow(u"UpdatePEDS"_s, RequestCode::Change, [&](ui::WindowController &c) {
                  ui::FormWindow &f = uitest::asForm(c);
                  EXPECT_FALSE(uitest::enter(f, PEDS::Field::MIKROCIP, another.chip));
                  EXPECT_EQ(pickerCalls, 1);
                  EXPECT_TRUE(f.field(PEDS::Field::IME_GRLA)->editValue().toString().trimmed().isEmpty());
                  f.pressCancel();
              }),
              ResponseCode::Cancelled);
    EXPECT_EQ(items(1).value(0), u"%1 %2 0 80400"_s.arg(sold.chip, sold.name));
}

// "Lipicaner rasa." and the rows 1 and 2 in chip order; the further
// enclosures only from the first on ("3."/"4.", or "2."/"3." for the owner change).
TEST_P(RudivPedigreeOrders, BothLettersPrintTheOrderWithItsEnclosures)
{
    core::FixedClock clock(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
    core::ClockOverride fixed(clock);
    addOrder(1, QString(), u"Potvrda o uplati"_s);
    addOrder(2, u"Kopija ugovora"_s, u"Potvrda o uplati"_s);
    for (qint32 order : {1, 2}) {
        exec(u"UPDATE {PEDN} SET BROJ_GRLA = 2 WHERE BROJ = :b"_s, {{u"b"_s, order}});
        addItem(order, u"941000000000050"_s, u"Eva"_s, 5, 80400);
        addItem(order, u"941000000000010"_s, u"Ana"_s, 0, 0);
    }
    expectPrint(*pedigreeLetterPrint(*session, PedigreeLetter::Pedigrees, 1), u"pedigree_letter_1.txt"_s);
    expectPrint(*pedigreeLetterPrint(*session, PedigreeLetter::Pedigrees, 2), u"pedigree_letter_2.txt"_s);
    expectPrint(*pedigreeLetterPrint(*session, PedigreeLetter::OwnerChange, 2), u"owner_change_letter_2.txt"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivPedigreeOrders, HB_ENGINES);

} // namespace
