// Goveda's extract orders in a frame: numbering (0 takes the next, a taken
// number is refused), the owners of an office or of the organisation (active,
// keeping cattle), red lines under 3 animals, "OBRIŠI SVE" asking with the
// count, the certified copy taken once; the animals of an order by its kind and
// herd kind with their counts (an inactive owner's animals are not counted);
// the prints of the three families per herd kind with their sends.

#include "platform/core/atomicfile.h"
#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/extracts/govedaextractprofile.h"
#include "goveda/extracts/bycode.h"
#include "goveda/extracts/govedaorders.h"
#include "goveda/extracts/extractprocedures.h"
#include "goveda/extracts/govedasentsummaries.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/EIIZVODKRAVE.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/IZVNAL.h"
#include "goveda_dict/tables/IZVSTAV.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/OOOSIFRE.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/certificates/sheetprocedure.h"
#include "families/cattle/tests/extracts/cattleextractreads.h"
#include "families/cattle/tests/extracts/cattleframefixture.h"
#include "families/cattle/tests/extracts/printedtext.h"

#include "common/certificates/pdfrunwindow.h"
#include "common/extracts/orders.h"
#include "common/extracts/orderwindows.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/statement.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"

#include <QtCore/QDir>
#include <QtCore/QMap>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QShortcut>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
namespace gx = goveda::extracts;
namespace ex = common::extracts;

// Members are filled by position in the herd table below, so their order matters: a row gives the
// fields up to the last one that differs and takes the defaults for the rest. A row of four values
// is thus an unmarked female of the given HB, sired by B-1.
struct Beast
{
    QString id, owner, kind = u"Tovne"_s, hb = u"1"_s;
    QString sex = u"Z"_s;
    int flag3 = 0;
    int heifer = 0;
    // Left empty, this becomes "Ž" when the row is written; the one animal that sets it,
    // RS0002000002, carries "I" and drops out of the extract.
    QString status = {};
    QString sire = u"B-1"_s;
};

// Gives each test a frame on one database engine with a small register whose counts the tests
// state as plain numbers. A change to the owners, animals or calvings written here moves expected
// values in many tests, among them the golden files. Procedures run on the session "shared"; one
// test writes through "session" to act as a second workstation.
class GovedaOrderTest : public cattletest::FrameFixture<govedatest::EngineTest>
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A return from the base SetUp does not end this one, so a skipped engine or a failed
        // start has to be checked here before the frame is touched. The same check follows
        // openFrame.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The clock is set to 09:30:15 on 1 September 2025, and the code of a sent extract is made
        // from it: the first send in a test gets 2025-09-01-093015. Changing the time changes
        // codes, dates and golden texts.
        openFrame(u"Goveda"_s,
                  {{u"NAZIVFIRME"_s, u"PSS Mačva"_s},
                   {u"MATICNIBROJ"_s, u"0812"_s},
                   {u"GODINA"_s, u"2025"_s}},
                  QDateTime(QDate(2025, 9, 1), QTime(9, 30, 15)), &registerExtractProcedures);
        if (HasFatalFailure())
            return;
        data::Session &s = *shared;
        datatest::insertRow<OOOSIFRE>(s, [](OOOSIFRE &o) {
            o.IDOOO = u"0812"_s;
            o.TOV_IZVOD = 1;
        });
        // B-1 has a GOO number and a key, so his offspring are sent with the sire GOO-1 and the
        // key 41. K7, the next bull, has neither: his offspring go out with an empty sire number
        // and the key 0, and the print shows his name alone.
        datatest::insertRow<BIKOVI>(s, [](BIKOVI &b) {
            b.HB = u"B-1"_s;
            b.HB_GOO = u"GOO-1"_s;
            b.IME_BIKA = u"Jupiter"_s;
            b.KLJUC = 41;
        });
        datatest::insertRow<BIKOVI>(s, [](BIKOVI &b) {
            b.HB = u"K7"_s;
            b.IME_BIKA = u"Kosovac"_s;
        });
        // The place ties an owner to a regional office: P1 belongs to office 1 and P2 to office 2.
        // Filling an order for office 2 therefore looks at owners 0003, 0004 and 0005.
        datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = u"P1"_s; m.NAZIV = u"Bogatić"_s; m.SH_SLUZBE = 1; });
        datatest::insertRow<MESTA>(s, [](MESTA &m) { m.SH_MESTA = u"P2"_s; m.NAZIV = u"Šabac"_s; m.SH_SLUZBE = 2; });
        // Owners 0003 and 0004 each fail one of the two conditions. The whole organisation gives
        // 0001, 0002 and 0005, while office 2 gives 0005 alone. Owner 0005 has no animals, so he
        // can stand in an order without adding to its counts.
        const struct { const char16_t *code, *name, *place; int cattle, inactive; } owners[] = {
            {u"0001", u"Petrović Marko", u"P1", 1, 0}, {u"0002", u"Jović Ana", u"P1", 1, 0},
            {u"0003", u"Ilić Sava", u"P2", 1, 1},       // inactive
            {u"0004", u"Kostić Lazar", u"P2", 0, 0},    // no cattle
            {u"0005", u"Marić Vera", u"P2", 1, 0},
        };
        for (const auto &o : owners)
            datatest::insertRow<VLASNICI>(s, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromUtf16(o.code);
                v.IME = QString::fromUtf16(o.name);
                v.SH_MESTA = QString::fromUtf16(o.place);
                v.BPG = u"BPG"_s + QString::fromUtf16(o.code);
                v.GOVEDA = quint8(o.cattle);
                v.NEAKTIVAN = quint8(o.inactive);
            });
        // Owner 0001: five of the order's animals, a bull among them; 0002: two; 0003 (inactive): one.
        const Beast herd[] = {
            {u"RS0001000001"_s, u"0001"_s, u"Tovne"_s, u"12345"_s},
            {u"RS0001000002"_s, u"0001"_s, u"Tovne"_s, u"HB 7"_s, u"Z"_s, 1, 0, QString(), u"K7"_s},
            {u"RS0001000003"_s, u"0001"_s, u"Tovne"_s, u"3"_s},
            {u"RS0001000004"_s, u"0001"_s, u"Tovne"_s, u"4"_s, u"M"_s, 1},
            {u"RS0001000005"_s, u"0001"_s, u"Tovne"_s, u"5"_s},
            {u"RS0001000006"_s, u"0001"_s, u"Dojilje"_s, u"6"_s, u"Z"_s, 1},          // another herd kind
            {u"RS0001000007"_s, u"0001"_s, u"Tovne"_s, u"7"_s, u"Z"_s, 1, 1},          // a marked heifer
            {u"RS0002000001"_s, u"0002"_s, u"Tovne"_s, u"21"_s},
            {u"RS0002000002"_s, u"0002"_s, u"Tovne"_s, u"22"_s, u"Z"_s, 0, 0, u"I"_s}, // culled
            {u"RS0002000003"_s, u"0002"_s, u"Tovne"_s, u"23"_s},
            {u"RS0003000001"_s, u"0003"_s, u"Tovne"_s, u"31"_s, u"Z"_s, 1},
        };
        // Numbers the animals in table order into CS4, padded to four digits: RS0001000001 gets
        // 0001, RS0002000001 gets 0008 and RS0003000001 gets 0011. The test of the record sheets
        // picks its range by these numbers, so a row inserted in the middle shifts its result.
        int n = 0;
        for (const Beast &b : herd)
            datatest::insertRow<GRLA>(s, [&](GRLA &g) {
                g.IDG = b.id;
                g.SH_VLASNIKA = b.owner;
                g.VRSTA = b.kind;
                g.HB = b.hb;
                g.POL = b.sex;
                g.FLAG3 = quint8(b.flag3);
                g.JUNICA = quint8(b.heifer);
                g.STATUS = b.status.isEmpty() ? u"Ž"_s : b.status;
                g.OTAC = b.sire;
                g.CS4 = QStringLiteral("%1").arg(++n, 4, 10, QLatin1Char('0'));
                g.RASA = u"Simentalska"_s;
            });
        // Calvings: RS0001000001 calved twice (first in the period), one of them by the bull
        // RS0001000004; one after the cut-off day.
        const struct { const char16_t *id; int parity; qint32 day; const char16_t *bull; } calvings[] = {
            {u"RS0001000001", 1, core::dayNumber(2025, 3, 1), u"RS0001000004"},
            {u"RS0001000001", 2, core::dayNumber(2025, 12, 1), u"RS0001000004"},
            {u"RS0002000001", 1, core::dayNumber(2024, 1, 5), u""},
        };
        // Both calvings of RS0001000001 name the bull RS0001000004, so the cut-off day of an order
        // changes two animals at once. With a cut-off of 1 October 2025 the cow stands at parity 1
        // and the bull's last offspring is of 1 March; without one, his last offspring is of 1
        // December.
        int recid = 0;
        for (const auto &c : calvings)
            datatest::insertRow<Promene>(s, [&](Promene &p) {
                p.RECID = QString::number(++recid);
                p.IDG = QString::fromUtf16(c.id);
                p.PARITET = qint16(c.parity);
                p.DATUM_T = c.day;
                p.ID_BIKA = QString::fromUtf16(c.bull);
            });
    }
    // An order in the table and in the buffer, with the given owners.
    void order(qint32 number, const QString &kind, const QString &herdKind, const QStringList &owners, qint32 upTo = 0)
    {
        // A cut-off of 0, the default of the parameter, means that calvings of any date are taken.
        datatest::insertRow<IZVNAL>(*shared, [&](IZVNAL &o) {
            o.BROJ = number;
            o.VRSTA = kind;
            o.VRSTAGRLA = herdKind;
            o.DATUM = core::dayNumber(2025, 8, 20);
            o.DODATUMA = upTo;
        });
        // The owner lines are written with BROJ_GRLA 0, so a count other than 0 seen later was put
        // there by the procedure under test. Owners are taken as given, without the conditions of
        // the form: that is how the inactive 0003 gets into an order.
        EXPECT_TRUE(shared->access<IZVSTAV>().open());
        for (const QString &owner : owners)
            exec(u"INSERT INTO {IZVSTAV} (BROJ, SH_VLASNIKA, NAPOMENA, BROJ_GRLA) VALUES (:b, :o, '', 0)"_s,
                 {{u"b"_s, number}, {u"o"_s, owner}});
        // The procedures started by the tests get no order number; they work on the order that
        // stands in the record buffer of the shared session. Hence the row is read back by its key
        // after it was inserted. A failed ASSERT here leaves this helper and marks the test
        // failed, but the calling test runs on.
        IZVNAL &o = shared->record<IZVNAL>();
        o.BROJ = number;
        ASSERT_TRUE(shared->access<IZVNAL>().open());
        ASSERT_TRUE(shared->access<IZVNAL>().fetch(IZVNAL::Key::PO_BROJU));
    }

    // One text per owner line of the order, such as "0001|5", sorted by the owner's code so that
    // the comparison does not depend on the engine's row order.
    QStringList counts(qint32 number)
    {
        return rows(u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {IZVSTAV} WHERE BROJ = :b ORDER BY SH_VLASNIKA"_s, {{u"b"_s, number}});
    }

    static QCheckBox *box(ui::FormWindow &form, const QString &text) { return cattletest::checkBoxOf(form, text); }

    static QString printed(gx::ExtractPages &pages) { return cattletest::printedText(*pages.controller); }

    static QStringList ids(const QList<ex::ExtractLine> &lines) { return cattletest::lineIds(lines); }

};

} // namespace

// Runs each TEST_P of this fixture once for every engine that HB_ENGINES gives, so the SQL written
// in the tests has to be understood by all of them.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaOrderTest, HB_ENGINES);

TEST_P(GovedaOrderTest, AnOrderIsNumberedTakesItsOwnersAndItsCertifiedCopyOnce)
{
    // The number given to a recorder is the button it answers with: 1 takes the first, 2 the
    // second. The texts are kept, so the refusal of a taken number can be checked afterwards.
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"IzvodiNalozi"_s);
    ASSERT_TRUE(w);
    // Opens the order form by the list's Insert, fills it while it is open and presses OK. An
    // empty "fill" leaves both boxes unticked, and then the order gets no owners; an "office" of 0
    // leaves the office code as the form set it.
    auto insert = [&](const QString &number, const QString &fill, int office, bool expectSaved) {
        uitest::callAndAct<ui::FormWindow>(
            u"UpdateIZVNAL"_s,
            [&](ui::FormWindow &form) {
                // The form may open with a box already ticked, so both are cleared first;
                // otherwise the owners written would depend on the form's own default and not on
                // the argument.
                for (const QString &name : {u"CELA ROO"_s, u"CELA OOO"_s})
                    if (QCheckBox *b = box(form, name); b && b->isChecked())
                        b->setChecked(false);
                if (!fill.isEmpty())
                    box(form, fill)->setChecked(true);
                if (office)
                    form.window()->findChild<QSpinBox *>()->setValue(office);
                form.fieldByPrompt(u"BROJ:"_s)->typeText(number);
                // A new order has nothing to certify yet, so the certification date is hidden
                // while it is inserted.
                EXPECT_FALSE(form.fieldByPrompt(u"DATUM OVERE:"_s)->widget()->isVisibleTo(form.window()));
                EXPECT_EQ(form.pressOk(), expectSaved);
                // A refused OK leaves the form open. It has to be cancelled here, or the call that
                // opened it would not return.
                if (!expectSaved)
                    form.pressCancel();
            },
            [&] { return w->callUpdate(ui::RequestCode::Insert); });
    };
    insert(u"0"_s, u"CELA OOO"_s, 0, true);      // 1: every active owner keeping cattle
    insert(u"5"_s, u"CELA ROO"_s, 2, true);      // 5: those of office 2
    insert(u"5"_s, QString(), 0, false);          // taken
    insert(u"0"_s, QString(), 0, true);           // 6: after the largest, though 2 to 4 are free
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().last().text, u"Taj redni broj već postoji!"_s);
    EXPECT_EQ(messages.messages().last().icon, ui::MessageIcon::None);
    EXPECT_EQ(messages.messages().last().caption, QString());
    // The second attempt at 5 leaves no row, and the next automatic number is 6, one above the
    // largest. The kind and the herd kind come from the form's defaults, as nothing here sets
    // them.
    EXPECT_EQ(rows(u"SELECT BROJ, VRSTA, VRSTAGRLA FROM {IZVNAL} ORDER BY BROJ"_s),
              (QStringList{u"1|Izvod|Tovne"_s, u"5|Izvod|Tovne"_s, u"6|Izvod|Tovne"_s}));
    // Order 6 has no line, since it was saved with both boxes cleared. The counts are still 0:
    // filling an order writes its owners and does not count their animals.
    EXPECT_EQ(rows(u"SELECT BROJ, SH_VLASNIKA, BROJ_GRLA FROM {IZVSTAV} ORDER BY BROJ, SH_VLASNIKA"_s),
              (QStringList{u"1|0001|0"_s, u"1|0002|0"_s, u"1|0005|0"_s, u"5|0005|0"_s}));

    // Sent, then certified twice: the code's central rows are copied once.
    shared->record<IZVNAL>().BROJ = 1;
    ASSERT_TRUE(shared->access<IZVNAL>().fetch(IZVNAL::Key::PO_BROJU));
    // With true as the last argument the order is sent as well as laid out, and the outcome
    // carries the code in "mark". The certification below needs such a code, for it copies the
    // central rows stored under it.
    const gx::OrderRun sent = gx::runOrder(*shared, *gx::extractMember(u"IspisIzvodaPoNalogu"_s), std::nullopt, true);
    ASSERT_TRUE(sent.sent.sent) << sent.sent.error.toStdString();
    // The order is read again before each certification, so that the form starts from what the
    // previous one saved and not from an older buffer.
    auto certify = [&](const QString &ticked) {
        shared->record<IZVNAL>().BROJ = 1;
        ASSERT_TRUE(shared->access<IZVNAL>().fetch(IZVNAL::Key::PO_BROJU));
        cattletest::certifyOrder(registry, shared, ticked, u"05.09.2025"_s, [](ui::FormWindow &form) {
            // The herd kind of an order that was already sent is locked in the certification form.
            EXPECT_FALSE(form.fieldByPrompt(u"vrsta grla:"_s)->widget()->isEnabled());
        });
    };
    certify(u"1"_s);
    certify(u"1"_s);
    // Seven rows: five animals of 0001 and two of 0002, while 0005 owns none. If the second
    // certification copied again, there would be 14.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {IZVODI_OVERENI} WHERE OZNAKA = :c"_s, {{u"c"_s, sent.sent.mark}}),
              QStringList{u"7"_s});
    // Taking the certification back clears the date together with the flag, though the form was
    // given a date here too.
    certify(u"0"_s);
    EXPECT_EQ(rows(u"SELECT OVEREN, DATUM_OVERE FROM {IZVNAL} WHERE BROJ = 1"_s), QStringList{u"0|0"_s});
}

// The regional office's code is shown in its two digits, as it is typed and printed.
TEST_P(GovedaOrderTest, TheOfficeCodeShowsTwoDigits)
{
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"IzvodiNalozi"_s);
    ASSERT_TRUE(w);
    QStringList shown;
    uitest::callAndAct<ui::FormWindow>(
        u"UpdateIZVNAL"_s,
        [&](ui::FormWindow &form) {
            box(form, u"CELA ROO"_s)->setChecked(true);
            auto *code = form.window()->findChild<QSpinBox *>();
            // The value the form opened with is put back before the form is cancelled, so it
            // closes with the entry as it was found.
            const int kept = code->value();
            // One value for each case of the two-digit form: 0 gives "00", a single digit is
            // padded to "07", and 12 stands as it is.
            for (const int office : {0, 7, 12}) {
                code->setValue(office);
                shown << code->text();
            }
            code->setValue(kept);
            form.pressCancel();
        },
        [&] { return w->callUpdate(ui::RequestCode::Insert); });
    EXPECT_EQ(shown, (QStringList{u"00"_s, u"07"_s, u"12"_s}));
}

TEST_P(GovedaOrderTest, TheOwnersListColoursSumsAndClearsOnlyWhenConfirmed)
{
    // The three owners cover the cases of the count: five animals, two, and none because the owner
    // is inactive.
    order(3, u"Izvod"_s, u"Tovne"_s, {u"0001"_s, u"0002"_s, u"0003"_s});
    ui::ListWindow *w = start(u"SpisakVlasnikaIzvod"_s);
    ASSERT_TRUE(w);
    // "IZVOD (priprema)" opens the extract's animals, which count the lines.
    int listed = -1;
    // Runs the action and looks at the list it opens from inside the call, since that window lives
    // only as long as the action does.
    uitest::callAndAct<ui::ListWindow>(
        u"IzvodPoNalogu"_s, [&](ui::ListWindow &animals) { listed = animals.list()->rowCount(); },
        [&] {
            w->runAction(u"prepare"_s);
            return ui::ResponseCode::Completed;
        });
    EXPECT_EQ(listed, 7);   // 0001's five and 0002's two alive
    // Opening the animals wrote these counts into the owner lines. Owner 0003 keeps his line with
    // 0 rather than being removed from the order. Left out are the suckler cow and the heifer of
    // 0001 and the culled animal of 0002.
    EXPECT_EQ(counts(3), (QStringList{u"0001|5"_s, u"0002|2"_s, u"0003|0"_s}));
    // This list was loaded while the counts were still 0, so it is read again before its totals
    // and colours are checked.
    w->list()->refresh();
    EXPECT_EQ(w->list()->total(u"Grla:"_s).toInt(), 7);
    EXPECT_EQ(w->list()->total(u"Vlasnika:"_s).toInt(), 3);
    // The limit lies under 3: the 5 animals of 0001 keep the default colour, which is an invalid
    // colour here, while the 2 of 0002 and the 0 of 0003 are drawn in red.
    EXPECT_FALSE(w->list()->row(0)->colours.text.isValid());
    EXPECT_EQ(w->list()->row(1)->colours.text, QColor(255, 0, 0));
    EXPECT_EQ(w->list()->row(2)->colours.text, QColor(255, 0, 0));
    // What is typed finds the owner's code within the order.
    auto *locator = w->widget()->findChild<QLineEdit *>(u"locator"_s);
    ASSERT_TRUE(locator);
    QTest::keyClicks(locator, u"0003"_s);
    ASSERT_TRUE(w->list()->current());
    EXPECT_TRUE(w->list()->current()->texts.contains(u"0003"_s));
    // The locator is emptied before the deletion is tried, so that no typed search is left in the
    // list.
    locator->clear();

    // The shortcut's signal is emitted directly, which works without keyboard focus in a test run.
    // It is given before each of the two runs of "deleteAll".
    for (QShortcut *key : w->window()->findChildren<QShortcut *>())
        if (key->key() == QKeySequence(u"Ctrl+D"_s))
            emit key->activated();
    {
        // This recorder lives only in the inner block and answers with the second button, "no". It
        // has to be gone before the next one answers "yes", so the block must stay.
        ui::MessageRecorder no(2);
        w->runAction(u"deleteAll"_s);
        ASSERT_EQ(no.messages().size(), 1);
        EXPECT_TRUE(no.messages()[0].text.contains(u"(3)"_s)) << no.messages()[0].text.toStdString();
    }
    // After the refusal the order still has its three lines; the question had named that number.
    EXPECT_EQ(counts(3).size(), 3);
    for (QShortcut *key : w->window()->findChildren<QShortcut *>())
        if (key->key() == QKeySequence(u"Ctrl+D"_s))
            emit key->activated();
    ui::MessageRecorder yes(1);
    w->runAction(u"deleteAll"_s);
    EXPECT_TRUE(counts(3).isEmpty());
}

TEST_P(GovedaOrderTest, TheAnimalsOfEachKindAndTheirCounts)
{
    // Marked with FLAG3 and of this herd kind are RS0001000002, the bull RS0001000004 and the
    // heifer RS0001000007. RS0001000006 is marked but of another herd kind, and RS0003000001
    // belongs to the inactive owner.
    order(1, u"Dopuna izvoda"_s, u"Tovne"_s, {u"0001"_s, u"0002"_s, u"0003"_s});
    // The supplement: the marked of the herd kind, a heifer too; the inactive owner's not counted.
    ui::ListWindow *w = start(u"DopunaPoNalogu"_s);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->list()->rowCount(), 3);
    // The marked heifer that is still a live one stands in blue; the others in the default colours.
    QTableView *grid = w->list()->table();
    for (int r = 0; r < grid->model()->rowCount(); ++r) {
        const QString id = grid->model()->index(r, 0).data().toString().trimmed();
        const QVariant colour = grid->model()->index(r, 3).data(Qt::ForegroundRole);
        // Comparing two truth values checks both directions in one line: the heifer has to be
        // blue, and each other row must not be. The colour is tested for validity first, because a
        // row in the default colours returns no brush.
        EXPECT_EQ(colour.isValid() && colour.value<QBrush>().color() == QColor(0, 0, 255), id == u"RS0001000007"_s)
            << id.toStdString();
    }
    EXPECT_EQ(counts(1), (QStringList{u"0001|3"_s, u"0002|0"_s, u"0003|0"_s}));
    // The same selection asked for directly, without a window. The list, the stored counts and
    // these lines must agree, since the print of the order is made from such lines.
    const QList<ex::ExtractLine> supplement = ex::orderLines(
        *shared, goveda::extracts::extractProfile(), {.order = 1, .kind = ex::OrderKind::Supplement, .herdKind = u"Tovne"_s});
    EXPECT_EQ(ids(supplement), (QStringList{u"RS0001000002"_s, u"RS0001000004"_s, u"RS0001000007"_s}));

    // The first-calvers of the period and the marked males.
    ui::Period p = state->period();
    // In this half year lies the first calving of RS0001000001, on 1 March 2025. RS0002000001
    // calved first on 5 January 2024 and stays out; the bull RS0001000004 comes in by his mark and
    // not by a date.
    p.from = core::dayNumber(2025, 1, 1);
    p.to = core::dayNumber(2025, 6, 30);
    state->setPeriod(p);
    // Registers a period entry that completes at once, so that the list goes on with the period
    // set above and no dialog waits for an answer.
    registry.add(u"UnosPerioda"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    ui::ListWindow *first = start(u"DopunaPoNaloguPrvoT"_s);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->list()->rowCount(), 2);
    // The counts are replaced and not added to: 0001 goes from 3 to 2.
    EXPECT_EQ(counts(1), (QStringList{u"0001|2"_s, u"0002|0"_s, u"0003|0"_s}));
    EXPECT_EQ(ids(ex::orderLines(*shared, goveda::extracts::extractProfile(), {.order = 1, .kind = ex::OrderKind::FirstCalversOrMarkedMales,
                                           .herdKind = u"Tovne"_s})),
              (QStringList{u"RS0001000001"_s, u"RS0001000004"_s}));
}

// An identifier of 14 characters stands whole in the animals of an order.
TEST_P(GovedaOrderTest, TheOrdersAnimalsShowTheWholeIdentifier)
{
    // Both identifiers have 14 characters, two more than those of the fixture's herd, so a column
    // or buffer cut to the usual 12 would show here. The last digits differ, which tells the
    // animal from its dam.
    const QString id = u"RS000100000899"_s;
    const QString dam = u"RS000100000777"_s;
    datatest::insertRow<GRLA>(*shared, [&](GRLA &g) {
        g.IDG = id;
        g.IDM = dam;
        g.SH_VLASNIKA = u"0001"_s;
        g.VRSTA = u"Tovne"_s;
        g.POL = u"Z"_s;
        // The mark brings the animal into the supplement that this test opens first; HB is not set
        // until the extract is run further down.
        g.FLAG3 = 1;
        g.STATUS = u"Ž"_s;
        g.CS4 = u"0099"_s;
        g.RASA = u"Simentalska"_s;
    });
    order(1, u"Dopuna izvoda"_s, u"Tovne"_s, {u"0001"_s});
    ui::ListWindow *w = start(u"DopunaPoNalogu"_s);
    ASSERT_TRUE(w);
    QStringList shown;
    for (int r = 0; r < w->list()->rowCount(); ++r)
        shown << w->list()->row(r)->texts.value(0).trimmed();
    EXPECT_TRUE(shown.contains(id)) << shown.join(u'|').toStdString();
    // The dam's identifier stands whole too.
    QStringList rowTexts;
    // Gathers the texts of all columns into one list. The search for the dam compares whole texts,
    // so a shortened identifier would not be found.
    for (int r = 0; r < w->list()->rowCount(); ++r)
        rowTexts << w->list()->row(r)->texts;
    EXPECT_TRUE(rowTexts.contains(dam)) << rowTexts.join(u'|').toStdString();
    // A register year of 0 is left blank in "GOD.", four digits otherwise.
    int year = -1;
    // The column is looked up by its heading, so the test holds when columns are moved. The check
    // that follows stops the test before a year of -1 could be used as an index.
    for (int c = 0; c < w->declaration().columns.size(); ++c)
        if (w->declaration().columns[c].header == u"GOD."_s)
            year = c;
    ASSERT_GE(year, 0);
    EXPECT_EQ(w->declaration().columns[year].picture, u"@n04b"_s);
    // The animal was inserted without a register year, so its cell must be empty and not "0000".
    for (int r = 0; r < w->list()->rowCount(); ++r)
        if (w->list()->row(r)->texts.value(0).trimmed() == id)
            EXPECT_EQ(w->list()->row(r)->texts.value(year).trimmed(), QString());
    // Its query takes the animal's and the dam's identifier whole.
    for (const ui::QueryField &f : w->declaration().queryFields)
        if (f.title == u"ID Grla"_s || f.title == u"ID Majke"_s)
            EXPECT_GE(core::Picture::parse(f.picture).width(), 14) << f.title.toStdString();

    // The rows it was sent with, listed under their code.
    exec(u"UPDATE {IZVNAL} SET VRSTA = 'Izvod' WHERE BROJ = 1"_s);
    // The same order is turned from a supplement into an extract and the animal gets its HB, so
    // that the run below sends it and its identifier passes through the central rows too.
    exec(u"UPDATE {GRLA} SET HB = '99' WHERE IDG = :id"_s, {{u"id"_s, id}});
    const gx::OrderRun run = gx::runOrder(*shared, *gx::extractMember(u"IspisIzvodaPoNalogu"_s), std::nullopt, true);
    ASSERT_TRUE(run.sent.sent) << run.sent.error.toStdString();
    // The list by code takes its code from the order in the buffer. The buffer still holds what
    // order() read before the send, so the new code is set by hand.
    shared->record<IZVNAL>().POSLEDNJI_KOD = run.sent.mark;
    ui::ListWindow *sent = start(u"IzvodPoKodu"_s);
    ASSERT_TRUE(sent);
    QStringList listed;
    for (int r = 0; r < sent->list()->rowCount(); ++r)
        listed << sent->list()->row(r)->texts.value(0).trimmed();
    EXPECT_TRUE(listed.contains(id)) << listed.join(u'|').toStdString();
}

// Typing in the identifier's or the tattoo's tab narrows the order's animals to
// those that hold the typed text, in any letter case; the owner's tab has no
// locator; the list opens again on the tab last chosen.
TEST_P(GovedaOrderTest, TheOrdersAnimalsNarrowByTheTypedTextAndKeepTheirTab)
{
    order(1, u"Izvod"_s, u"Tovne"_s, {u"0001"_s, u"0002"_s});
    // One animal of each owner gets the same tattoo, so that a search by it crosses the owners and
    // gives two rows.
    exec(u"UPDATE {GRLA} SET TETOVIR_GR = 'Tx7' WHERE IDG IN ('RS0001000003', 'RS0002000003')"_s);
    ui::ListWindow *w = start(u"IzvodPoNalogu"_s);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->list()->rowCount(), 7);
    auto *locator = w->widget()->findChild<QLineEdit *>(u"locator"_s);
    ASSERT_TRUE(locator);
    // The identifiers now shown, in list order. It is called after each typing, because narrowing
    // changes which rows the list holds.
    const auto shown = [&] {
        QStringList ids;
        for (int r = 0; r < w->list()->rowCount(); ++r)
            ids << w->list()->row(r)->texts.value(0).trimmed();
        return ids;
    };
    // Tab 0 searches the identifier and tab 1 the tattoo. "rs0002" is typed in small letters,
    // "0003" stands at the end of the identifier and not at its start, and "tX7" differs in case
    // from the stored "Tx7".
    const struct {
        int tab;
        const char16_t *typed;
        QStringList ids;
    } cases[] = {
        {0, u"rs0002", {u"RS0002000001"_s, u"RS0002000003"_s}},
        {0, u"0003", {u"RS0001000003"_s, u"RS0002000003"_s}},
        {1, u"tX7", {u"RS0001000003"_s, u"RS0002000003"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.typed).toStdString());
        w->tabs()->setCurrentIndex(c.tab);
        QTest::keyClicks(locator, QString::fromUtf16(c.typed));
        QStringList ids = shown();
        // The order of the rows depends on the chosen tab, so they are sorted before being
        // compared.
        ids.sort();
        EXPECT_EQ(ids, c.ids);
        // Escape clears the typed text and brings all seven animals back; without it the next case
        // would start from a narrowed list.
        QTest::keyClick(locator, Qt::Key_Escape);
        EXPECT_EQ(w->list()->rowCount(), 7);
    }
    // On the owner's tab a search is refused and the rows stay as they are, although 0002 is an
    // owner in this order.
    w->tabs()->setCurrentIndex(2);
    EXPECT_FALSE(w->list()->locate(u"0002"_s));
    EXPECT_EQ(w->list()->rowCount(), 7);
    // The first window is closed before the list is started again, so that a new window has to
    // take up the tab from what was kept, not from an open one.
    w->window()->close();
    ui::ListWindow *again = start(u"IzvodPoNalogu"_s);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->tabs()->currentIndex(), 2);
}

TEST_P(GovedaOrderTest, AnOrdersExtractIsPrintedPerOwnerAndSentWithItsCode)
{
    // The cut-off of 1 October 2025 lies between the two calvings of RS0001000001, so the print
    // and the sent rows show whether it is obeyed.
    order(2, u"Izvod"_s, u"Tovne"_s, {u"0001"_s, u"0002"_s, u"0003"_s}, core::dayNumber(2025, 10, 1));
    const gx::OrderRun run = gx::runOrder(*shared, *gx::extractMember(u"IspisIzvodaPoNalogu"_s), std::nullopt, true);
    ASSERT_TRUE(run.sent.sent) << run.sent.error.toStdString();
    // The code is the clock's date and time written as year-month-day and hours, minutes, seconds.
    EXPECT_EQ(run.sent.mark, u"2025-09-01-093015"_s);
    EXPECT_EQ(ids(run.lines), (QStringList{u"RS0001000001"_s, u"RS0001000002"_s, u"RS0001000003"_s, u"RS0001000004"_s,
                                          u"RS0001000005"_s, u"RS0002000001"_s, u"RS0002000003"_s}));
    // The totals written to the order count what was sent: seven animals of two owners. The third
    // owner in the order has no line and is not counted.
    EXPECT_EQ(rows(u"SELECT POSLEDNJI_KOD, BROJ_GRLA, BROJ_VLASNIKA FROM {IZVNAL} WHERE BROJ = 2"_s),
              QStringList{u"2025-09-01-093015|7|2"_s});
    // The central rows are the printed lines.
    EXPECT_EQ(rows(u"SELECT REDBR, ID, HB, OTAC_HB, POL, CASE WHEN DATUM_T IS NULL THEN 1 ELSE 0 END, PARITET, DOPUNA, KLJUC_BIKA FROM {EIIZVODKRAVE} "
                   "WHERE OZNAKA = '2025-09-01-093015' AND REDBR IN (1, 2, 4) ORDER BY REDBR"_s),
              (QStringList{u"1|RS0001000001|HB-12345|GOO-1|Z|0|1|0|41"_s, u"2|RS0001000002|HB 7||Z|1|0|0|0"_s,
                           u"4|RS0001000004|HB-4|GOO-1|M|0|0|0|41"_s}));
    const QString t = printed(*run.pages);
    for (const QString &shown : {u"ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s, u"ГРЛА ТОВНИХ РАСА ГОВЕДА"_s, u"GOO-1,Jupiter"_s,
                                 u"Kosovac"_s, u"Пол"_s, u"Petrović Marko"_s, u"Jović Ana"_s, u"2025-09-01-093015"_s,
                                 u"01/03/25"_s})
        EXPECT_TRUE(t.contains(shown)) << shown.toStdString() << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(u"01/12/25"_s));        // after the order's cut-off day
    // K7 has no GOO number, so his name is printed without the comma that parts number and name in
    // "GOO-1,Jupiter".
    EXPECT_FALSE(t.contains(u",Kosovac"_s));
    EXPECT_FALSE(t.contains(u"RS0003000001"_s));    // the inactive owner
    // Each owner's extract on pages of its own numbered from 1: the first owner's five animals fill
    // his first page under his heading, his signature block stands on a second.
    EXPECT_EQ(t.count(u"Strana"_s), 3);
    // Of the three pages two are numbered 1, which shows that the count restarts with the second
    // owner: the pages run 1, 2, 1.
    EXPECT_EQ(t.count(u", number 1 ==="_s), 2);
    report::testing::expectMatchesGolden(t, QStringLiteral(HERDBOOK_TEST_DATA "/orderextract.txt"));

    // Sent again in the same second: another code.
    const gx::OrderRun again = gx::runOrder(*shared, *gx::extractMember(u"IspisIzvodaPoNalogu"_s), std::nullopt, true);
    // The clock stands still in the test, so the second send would form the same code. One second
    // is added until the code is free, which gives 093016, and the order then keeps the newer
    // code.
    EXPECT_EQ(again.sent.mark, u"2025-09-01-093016"_s);
    EXPECT_EQ(rows(u"SELECT POSLEDNJI_KOD FROM {IZVNAL} WHERE BROJ = 2"_s), QStringList{u"2025-09-01-093016"_s});

    // A failure on the fifth row changes nothing anywhere.
    QList<ex::ExtractLine> broken = run.lines;
    // The fifth line repeats the first animal, so four rows can be written before the fifth
    // collides with one of them under the same code.
    broken[4] = broken[0];
    ex::SendOptions options;
    options.idLength = 14;
    // The time is moved on by ten seconds, so this send asks for a code of its own and does not
    // touch the two already used.
    const ex::ExtractSendOutcome failed =
        ex::sendOrderExtract(*shared, goveda::extracts::extractProfile(), 2, broken, gx::sendingOrganisation(), core::dayNumber(2025, 9, 1),
                             clock->now().addSecs(10), options);
    EXPECT_FALSE(failed.sent);
    // Fourteen rows are the two good sends of seven. Had the four rows before the collision
    // stayed, there would be 18; the order's code has to be undone in the same way.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIIZVODKRAVE}"_s), QStringList{u"14"_s});
    EXPECT_EQ(rows(u"SELECT POSLEDNJI_KOD FROM {IZVNAL} WHERE BROJ = 2"_s), QStringList{u"2025-09-01-093016"_s});
}

TEST_P(GovedaOrderTest, EachHerdKindHasItsMembers)
{
    // Expected result for one pair of print family and herd kind: the procedure's name, a piece of
    // the printed title, and whether the column for the sex is there. It is absent for suckler
    // cows, "Dojilje".
    struct Case { gx::PrintFamily family; const char16_t *kind, *member, *title; bool sex; };
    const Case cases[] = {
        {gx::PrintFamily::Order, u"Dojilje", u"IspisIzvodaPoNaloguD", u"ГРЛА КРАВА ДОЈИЉА", false},
        {gx::PrintFamily::Order, u"Autohtone", u"IspisIzvodaPoNaloguA", u"ДОМАЋИХ ЖИВОТИЊА О ПОРЕКЛУ РАСЕ", true},
        {gx::PrintFamily::Supplement, u"Tovne", u"IspisDopunePoNalogu", u"ГРЛА ТОВНИХ РАСА ГОВЕДА", true},
        {gx::PrintFamily::FirstCalvers, u"Dojilje", u"IspisDopunePoNaloguPrvoTD", u"ГРЛА КРАВА ДОЈИЉА", false},
    };
    for (const Case &c : cases) {
        const gx::ExtractMember *m = gx::extractMember(c.family, QString::fromUtf16(c.kind));
        ASSERT_TRUE(m);
        EXPECT_EQ(m->procedure, QString::fromUtf16(c.member));
        // Pages without any line must at least be buildable, which is what an order with no
        // matching animals leads to; they are not printed here.
        gx::ExtractPages pages({}, *m, {});
        // A single nearly empty line is enough, because the title and the column headings come
        // from the member and not from the animals.
        ex::ExtractLine l;
        l.id = u"X1"_s;
        l.ownerCode = u"0001"_s;
        l.sex = u"M"_s;
        gx::ExtractPages one({l}, *m, {});
        const QString t = printed(one);
        EXPECT_TRUE(t.contains(QString::fromUtf16(c.title))) << m->procedure.toStdString();
        EXPECT_EQ(t.contains(u"Пол"_s), c.sex) << m->procedure.toStdString();
    }
    // A herd kind without a layout gives a null member, so callers have to test the result before
    // they use it.
    EXPECT_FALSE(gx::extractMember(gx::PrintFamily::Order, u"Ostale"_s));
}

// Every family's owner heading places the letterhead, the emblem, the title, the owner
// and the day where its layout puts them; the headings (and, in what was sent, an
// animal's lines) are parted in the animal's and the holding's columns.
TEST_P(GovedaOrderTest, EachLayoutPlacesItsHeadingAndItsLines)
{
    // One animal with every field of the owner's heading filled, so that each of those items
    // leaves a trace in the printed text.
    ex::ExtractLine l;
    l.id = u"RS0001000001"_s;
    l.ownerCode = u"0001"_s;
    l.owner = u"Petrović Marko"_s;
    l.place = u"Bogatić"_s;
    l.address = u"Glavna 1"_s;
    l.holding = u"BPG0001"_s;
    l.sex = u"Z"_s;
    l.serial = 1;
    QString all;
    for (const char16_t *member : {u"IspisIzvodaPoNaloguA", u"IspisDopunePoNaloguA", u"IspisDopunePoNaloguPrvoTA",
                                   u"IspisDopunePoNaloguPrvoTD", u"IspisIzvodaPoKodu", u"IspisIzvodaPoKoduA",
                                   u"IspisIzvodaPoKodu1A"}) {
        const gx::ExtractMember *m = gx::extractMember(QString::fromUtf16(member));
        ASSERT_TRUE(m);
        gx::ExtractPages pages({l}, *m, {u"KOD: 2025-09-01-093015"_s, core::dayNumber(2025, 8, 20)});
        // Each member's text is headed by its procedure name, so a difference in the shared golden
        // file can be traced to one layout.
        all += u"##### "_s + m->procedure + u"\n"_s + printed(pages) + u"\n"_s;
    }
    report::testing::expectMatchesGolden(all, QStringLiteral(HERDBOOK_TEST_DATA "/extractlayouts.txt"));

    // Across the owner's heading: the title, "ЗА", the count and the words after it.
    const struct { const char16_t *member; double title, za, count, words; } across[] = {
        {u"IspisIzvodaPoNalogu", 86, 99, 107, 122},
        {u"IspisIzvodaPoKodu", 91, 99, 107, 120},
        {u"IspisIzvodaPoKoduD", 91, 103, 111, 125},
        {u"IspisIzvodaPoKodu1A", 86, 112, 120, 133},
    };
    for (const auto &c : across) {
        const gx::ExtractMember *m = gx::extractMember(QString::fromUtf16(c.member));
        ASSERT_TRUE(m);
        gx::ExtractPages pages({l}, *m, {});
        const report::Band *head = pages.definition->find(report::BandKind::GroupHeader, u"owner"_s);
        ASSERT_TRUE(head);
        // Keeps the first position of each text or field, as one may occur more than once in the
        // heading. A text that is not there reads as 0, so it fails the comparison instead of
        // stopping the run.
        QMap<QString, double> x;
        for (const report::Item &item : head->items)
            if (!x.contains(item.textOrField))
                x.insert(item.textOrField, item.rect.x());
        const gx::ExtractMember &member = *m;
        // The title is the key into the map, so it has to be the exact text of the layout: the
        // autochthonous breeds have a longer one than the other two herd kinds.
        const QString first = member.herdKind == u"Autohtone"_s ? u"ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ АУТОХТОНИХ РАСА"_s
                                                                 : u"ИЗВОД ИЗ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s;
        EXPECT_EQ((QList<double>{x.value(first), x.value(u"ЗА"_s), x.value(u"UKGRLA"_s)}),
                  (QList<double>{c.title, c.za, c.count})) << m->procedure.toStdString();
        // The words after the count differ by herd kind and begin at another place in each, so
        // they are looked up under their own text.
        const QString words = member.herdKind == u"Autohtone"_s ? u"ГРЛА ГОВЕДА"_s
                              : member.herdKind == u"Dojilje"_s ? u"ГРЛА КРАВА ДОЈИЉА"_s
                                                                : u"ГРЛА ТОВНИХ РАСА ГОВЕДА"_s;
        EXPECT_EQ(x.value(words), c.words) << m->procedure.toStdString();
    }
    // The autochthonous breed heading: at 196 mm in every owner's reprint, at 193 mm in its certified
    // copy, in its own column in one owner's.
    for (const auto &[member, x] : {std::pair{u"IspisIzvodaPoKoduA", 196.0}, std::pair{u"IzvodPoKoduKopijaA", 193.0},
                                    std::pair{u"IspisIzvodaPoKodu1A", 203.5}}) {
        gx::ExtractPages pages({l}, *gx::extractMember(QString::fromUtf16(member)), {});
        const report::Band *header = pages.definition->find(report::BandKind::PageHeader);
        ASSERT_TRUE(header);
        // The breed's heading is found by its piece "(ПОД,". The iterator is checked against the
        // end before it is used, because a layout without that text would otherwise be read past
        // its last item.
        const auto breed = std::find_if(header->items.begin(), header->items.end(),
                                        [](const report::Item &i) { return i.textOrField == u"(ПОД,"_s; });
        ASSERT_NE(breed, header->items.end());
        EXPECT_EQ(breed->rect.x(), x) << QString::fromUtf16(member).toStdString();
    }
    // A sent suckler cows' extract sets the last offspring's date at 164 mm.
    gx::ExtractPages sucklers({l}, *gx::extractMember(u"IspisIzvodaPoKoduD"_s), {});
    const report::Band *detail = sucklers.definition->find(report::BandKind::Detail);
    ASSERT_TRUE(detail);
    for (const report::Item &item : detail->items)
        if (item.textOrField == u"DATUMTT"_s)
            EXPECT_EQ(item.rect.x(), 164);

    // The running number and the number at the show: an order's extracts and supplements in 5
    // and 6 digits (the show's blank when 0); what was sent in 7 characters, its running number
    // signed and its show's number printed also when 0.
    const struct { const char16_t *member, *number, *show; } pictures[] = {
        {u"IspisIzvodaPoNalogu", u"@n5", u"@n6b"},   {u"IspisDopunePoNaloguD", u"@n5", u"@n6b"},
        {u"IspisDopunePoNaloguPrvoTA", u"@n5", u"@n6b"}, {u"IspisIzvodaPoKodu", u"@n-7", u"@n7"},
        {u"IspisIzvodaPoKodu1A", u"@n-7", u"@n7"},   {u"IzvodPoKoduKopijaD", u"@n-7", u"@n7"},
    };
    for (const auto &c : pictures) {
        gx::ExtractPages pages({l}, *gx::extractMember(QString::fromUtf16(c.member)), {});
        // Picture by field name for the animal's band. RBR and RBNASMOTRI are compared as a pair,
        // so a wrong one is shown next to the other in the failure text.
        QMap<QString, QString> picture;
        for (const report::Item &item : pages.definition->find(report::BandKind::Detail)->items)
            picture.insert(item.textOrField, item.picture);
        EXPECT_EQ((QStringList{picture.value(u"RBR"_s), picture.value(u"RBNASMOTRI"_s)}),
                  (QStringList{QString::fromUtf16(c.number), QString::fromUtf16(c.show)}))
            << QString::fromUtf16(c.member).toStdString();
    }
}

// Every page of every member: the box of the column headings at 33 mm, 6 mm from the left;
// the owner's heading and the rows from 51 mm under it; nothing of the body below the footer
// at 190 mm. An owner of 14 animals fills a first page with his heading and 6 animals, a
// second with 7, and ends on a third; the next owner starts a page of his own with his heading.
TEST_P(GovedaOrderTest, EveryPageHoldsTheHeadingsBoxTheBodyAndTheFooterInTheirPlaces)
{
    // Fourteen animals of one owner and one of the next: enough for a first page, a full middle
    // page and a last page with a single animal, and then a change of owner. The lines are made by
    // hand, so nothing here depends on the register.
    QList<ex::ExtractLine> lines;
    for (int i = 1; i <= 15; ++i) {
        ex::ExtractLine l;
        l.id = u"RS%1"_s.arg(i, 10, 10, QLatin1Char('0'));
        l.ownerCode = i <= 14 ? u"0001"_s : u"0002"_s;
        l.owner = i <= 14 ? u"Petrović Marko"_s : u"Jović Ana"_s;
        l.sex = u"Z"_s;
        l.serial = i;
        lines << l;
    }
    for (const char16_t *member :
         {u"IspisIzvodaPoNalogu", u"IspisIzvodaPoNaloguA", u"IspisIzvodaPoNaloguD", u"IspisDopunePoNalogu",
          u"IspisDopunePoNaloguA", u"IspisDopunePoNaloguD", u"IspisDopunePoNaloguPrvoT", u"IspisDopunePoNaloguPrvoTA",
          u"IspisDopunePoNaloguPrvoTD", u"IspisIzvodaPoKodu", u"IspisIzvodaPoKoduA", u"IspisIzvodaPoKoduD",
          u"IspisIzvodaPoKodu1", u"IspisIzvodaPoKodu1A", u"IspisIzvodaPoKodu1D", u"IzvodPoKoduKopija",
          u"IzvodPoKoduKopijaA", u"IzvodPoKoduKopijaD"}) {
        const QString name = QString::fromUtf16(member);
        SCOPED_TRACE(name.toStdString());
        const gx::ExtractMember *m = gx::extractMember(name);
        ASSERT_TRUE(m);
        gx::ExtractPages pages(lines, *m, {u"KOD: 2025-09-01-093015"_s, core::dayNumber(2025, 8, 20)});
        EXPECT_EQ(pages.controller->progressTitle(), u"Report GRLA"_s);
        EXPECT_EQ(pages.definition->title, u"GRLA Report"_s);
        // Where the owner's name and an animal's identifier stand in their bands.
        const auto yIn = [](const report::Band *band, const QString &field) {
            for (const report::Item &item : band->items)
                if (item.textOrField == field)
                    return item.rect.y();
            return -1.0;
        };
        const double ownerY = yIn(pages.definition->find(report::BandKind::GroupHeader, u"owner"_s), u"VLASNIK"_s);
        const double idY = yIn(pages.definition->find(report::BandKind::Detail), u"IDG"_s);
        ASSERT_GE(ownerY, 0);
        ASSERT_GE(idY, 0);

        // The pages are caught as placed items and not drawn, which gives exact millimetres to
        // compare.
        report::PageCollector out;
        pages.controller->setFixedOutput(&out);
        pages.controller->setCountsAsRunning(false);
        report::ReportRequest request;
        ASSERT_EQ(pages.controller->run(request), report::ReportOutcome::Completed);
        // Three pages for the first owner and one for the second; the split of the animals over
        // them is checked at the end.
        ASSERT_EQ(out.pages.size(), 4);
        QList<int> animals;
        for (const report::Page &page : std::as_const(out.pages)) {
            SCOPED_TRACE(page.index);
            EXPECT_EQ(report::layoutFaults(page), QStringList());
            QList<QRectF> boxes;
            QList<double> ids, owners, footer;
            double bodyEnd = 0;
            for (const report::PlacedItem &p : page.items) {
                if (p.kind == report::PlacedItem::Kind::Box)
                    boxes << p.rect;
                // The identifiers made above begin with "RS", so counting such texts counts the
                // animals on the page.
                if (p.text.startsWith(u"RS"_s))
                    ids << p.rect.y();
                if (p.text.trimmed() == u"Petrović Marko"_s || p.text.trimmed() == u"Jović Ana"_s)
                    owners << p.rect.y();
                // The footer's own texts are noted and then passed over. They stand at 191 mm and
                // would otherwise push the measured end of the body past its limit of 190.
                if (p.text == u"Strana"_s || p.text.startsWith(u"KOD:"_s)) {
                    footer << p.rect.y();
                    continue;
                }
                if (p.kind == report::PlacedItem::Kind::Text && p.text.trimmed() == QString::number(page.number))
                    continue;   // the page number beside "Strana"
                // What counts is the mark left on paper: a line ends at its lower point, a text at
                // its ink, and an item without ink at the bottom of its rectangle. A tall but
                // mostly empty rectangle therefore does not count as reaching into the footer.
                const QRectF ink = report::inkOf(p);
                bodyEnd = std::max(bodyEnd, p.kind == report::PlacedItem::Kind::Line ? std::max(p.line.y1(), p.line.y2())
                                            : ink.isNull()                            ? p.rect.bottom()
                                                                                      : ink.bottom());
            }
            EXPECT_EQ(boxes, QList<QRectF>{QRectF(6, 33, 270, 18)});
            // Two entries, the word "Strana" and the code, both on the same height.
            EXPECT_EQ(footer, (QList<double>{191, 191}));
            EXPECT_LE(bodyEnd, 190.0);
            animals << int(ids.size());
            // The owner's heading opens the body of an extract's first page; a further page begins
            // with its rows.
            if (page.number == 1) {
                // Exactly one owner's name stands on a first page, directly at the top of the
                // body.
                EXPECT_EQ(owners, QList<double>{51 + ownerY});
            } else {
                EXPECT_TRUE(owners.isEmpty());
                ASSERT_FALSE(ids.isEmpty());
                // On a further page the first animal takes the place the heading had, so its
                // identifier lies at 51 mm plus its own distance in the band.
                EXPECT_EQ(ids.first(), 51 + idY);
            }
        }
        // The heading costs the first page one animal: 6 against 7 on the next. With 1 left over
        // and 1 of the second owner this gives the 15 lines.
        EXPECT_EQ(animals, (QList<int>{6, 7, 1, 1}));
        EXPECT_EQ(out.pages.last().number, 1);
    }
}

TEST_P(GovedaOrderTest, ByCodeTheCentralRowsArePrintedAsTheyWereSent)
{
    order(2, u"Izvod"_s, u"Tovne"_s, {u"0001"_s, u"0002"_s});
    const gx::OrderRun run = gx::runOrder(*shared, *gx::extractMember(u"IspisIzvodaPoNalogu"_s), std::nullopt, true);
    ASSERT_TRUE(run.sent.sent) << run.sent.error.toStdString();
    const QString code = run.sent.mark;
    // The register is changed after the send. A print by code must still show HB-12345, as it
    // reads the central rows and not the animal's present data.
    exec(u"UPDATE {GRLA} SET HB = 'PROMENJEN' WHERE IDG = 'RS0001000001'"_s);

    // Every owner, the title counting his rows even when the query leaves some out.
    gx::CodePrintRequest all{.member = gx::extractMember(u"IspisIzvodaPoKodu"_s), .code = code,
                             .orderDay = core::dayNumber(2025, 8, 20)};
    // Leaves one animal of each owner. The titles below still count 2 and 5, the number of rows
    // sent for each owner and not the number printed.
    all.only = QSet<QString>{u"RS0001000001"_s, u"RS0002000001"_s};
    gx::CodePrint print = gx::codePrint(*shared, all);
    ASSERT_TRUE(print.error.isEmpty()) << print.error.toStdString();
    // The owners come in the order of their names, Jović before Petrović, although their codes
    // 0002 and 0001 run the other way.
    EXPECT_EQ(ids(print.lines), (QStringList{u"RS0002000001"_s, u"RS0001000001"_s}));   // by owner's name
    // Its PDF file carries the fixed document information.
    const std::optional<report::PdfDocumentInfo> info = print.pages->controller->documentInfo();
    ASSERT_TRUE(info);
    EXPECT_EQ(info->title, u"Ispis1Izvoda2"_s);
    EXPECT_EQ(info->subject, u"Grla"_s);
    QString t = printed(*print.pages);
    EXPECT_TRUE(t.contains(u"HB-12345"_s));
    EXPECT_FALSE(t.contains(u"PROMENJEN"_s));
    EXPECT_TRUE(t.contains(u"KOD: "_s + code));
    EXPECT_TRUE(t.contains(u"20/08/25"_s));
    // The sent dates with the four-digit year, as the main organisation certifies them.
    EXPECT_TRUE(t.contains(u"01.12.2025"_s) && t.contains(u"05.01.2024"_s)) << t.toStdString();
    EXPECT_FALSE(t.contains(u"01/12/25"_s));
    // Picks the title lines out of the printed text. What stands before the first bar is cut off
    // and runs of spaces are reduced, so only the texts and their order are compared.
    QStringList titles;
    for (const QString &line : t.split(u'\n'))
        if (line.contains(u"ЗА"_s))
            titles << line.section(u'|', 1).simplified();
    // The order's day stands on the count's line.
    EXPECT_EQ(titles, (QStringList{u"ЗА | 2 | ГРЛА ТОВНИХ РАСА ГОВЕДА | ДАТУМ: | 20/08/25"_s,
                                   u"ЗА | 5 | ГРЛА ТОВНИХ РАСА ГОВЕДА | ДАТУМ: | 20/08/25"_s}));

    // One owner; his file stays in the folder whatever his name holds.
    gx::CodePrintRequest one{.member = gx::extractMember(u"IspisIzvodaPoKodu1"_s), .code = code, .ownerId = u"BPG0002"_s,
                             .ownerName = u"Jović/Ana"_s};
    // The owner is chosen by his BPG0002, which was sent with the rows, and not by the register's
    // code 0002.
    print = gx::codePrint(*shared, one);
    EXPECT_EQ(ids(print.lines), (QStringList{u"RS0002000001"_s, u"RS0002000003"_s}));
    const QString path = gx::identifierFilePath(one.ownerName, code);
    // The slash in the name would split the path, so it becomes an underscore in the file's name.
    // Inside the file the name keeps its slash.
    EXPECT_EQ(QFileInfo(path).fileName(), u"Jović_Ana_"_s + code + u"_IZVOD_GOVEDA.txt"_s);
    ASSERT_TRUE(gx::writeIdentifierFile(path, one.ownerName, code, print.lines));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file is compared byte by byte: the name is written in a one-byte code page in which "ć"
    // is E6, the lines end in a carriage return and a line feed, and the first line joins name and
    // code with a hyphen.
    EXPECT_EQ(file.readAll(), QByteArray("Jovi\xE6/Ana-") + code.toLatin1() + "\r\nRS0002000001\r\nRS0002000003\r\n");
    file.close();
    {
        // A disk that takes nothing: the file written before stays, the user is told what
        // failed, what to do, then the system's words.
        const core::testing::WriteLimit full(0);
        // Called with no identifiers while the write limit of this block holds, so a file that was
        // replaced in spite of the failure would be seen as changed content further down.
        const data::Result failed = gx::writeIdentifierFile(path, one.ownerName, code, {});
        ASSERT_FALSE(failed);
        EXPECT_TRUE(failed.text().contains(u"nema dovoljno mesta"_s)) << failed.text().toStdString();
        const gx::IdentifierFileOutcome told = gx::writeOwnersIdentifierFile(one.ownerName, code, {});
        EXPECT_FALSE(told.written);
        const QStringList lines = told.message.split(u'\n');
        // The message has two parts, the advice on the first line and the system's words after it.
        // The size is checked first, so that the first line can be read by index.
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0], u"Datoteka "_s + QDir::toNativeSeparators(path)
                                + u" sa ID brojevima grla nije kreirana; ranija datoteka tog imena, ako je bilo, ostaje "
                                  u"kakva je bila. Proverite da li na disku ima mesta i da li se u fasciklu može pisati, "
                                  u"pa odštampajte izvod ponovo."_s);
        EXPECT_TRUE(lines.mid(1).join(u'\n').contains(u"nema dovoljno mesta"_s)) << told.message.toStdString();
    }
    // Opened and read again after the failed writes: the bytes are the same as before, so an
    // existing file is not emptied before the new one is complete.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("Jovi\xE6/Ana-") + code.toLatin1() + "\r\nRS0002000001\r\nRS0002000003\r\n");
    file.close();
    const gx::IdentifierFileOutcome written = gx::writeOwnersIdentifierFile(one.ownerName, code, print.lines);
    EXPECT_TRUE(written.written);
    EXPECT_EQ(written.message, u"Kreirana je datoteka "_s + QDir::toNativeSeparators(path) + u" sa ID brojevima grla za Jović/Ana."_s);
    // The file lies where the program itself puts it, so the test takes it away again.
    QFile::remove(path);

    // The certified copy: none before certification, then the certified rows.
    gx::CodePrintRequest copy{.member = gx::extractMember(u"IzvodPoKoduKopijaD"_s), .code = code};
    EXPECT_TRUE(gx::codePrint(*shared, copy).lines.isEmpty());
    data::Result error;
    ASSERT_TRUE(ex::copyCertified(*shared, goveda::extracts::extractProfile(), code, u"0812"_s, &error).copied) << error.text().toStdString();
    // With the central rows gone, the seven lines can come only from the certified copy.
    exec(u"DELETE FROM {EIIZVODKRAVE}"_s);
    print = gx::codePrint(*shared, copy);
    EXPECT_EQ(print.lines.size(), 7);
    t = printed(*print.pages);
    // The rows were sent for "Tovne", yet the title is that of the suckler cows and the sex is not
    // printed: the member that is asked for decides the layout.
    EXPECT_TRUE(t.contains(u"ГРЛА КРАВА ДОЈИЉА"_s));
    EXPECT_FALSE(t.contains(u"Пол"_s));
}

TEST_P(GovedaOrderTest, TheListOfACodeFollowsItsCodeField)
{
    order(2, u"Izvod"_s, u"Tovne"_s, {u"0002"_s});
    const gx::OrderRun run = gx::runOrder(*shared, *gx::extractMember(u"IspisIzvodaPoNalogu"_s), std::nullopt, true);
    ASSERT_TRUE(run.sent.sent);
    // The code is cleared in the table and in the buffer, so the list finds none in either place
    // and opens empty, with the extract's button disabled.
    exec(u"UPDATE {IZVNAL} SET POSLEDNJI_KOD = '' WHERE BROJ = 2"_s);
    shared->record<IZVNAL>().POSLEDNJI_KOD.clear();
    ui::ListWindow *w = start(u"IzvodPoKodu"_s);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->list()->rowCount(), 0);
    EXPECT_FALSE(w->button(u"extract"_s)->isEnabled());
    auto *entry = w->window()->findChild<QLineEdit *>(u"KOD"_s);
    ASSERT_TRUE(entry);
    entry->setText(run.sent.mark);
    // Setting the text from code does not emit editingFinished, so the signal is given by hand, as
    // leaving the field would do.
    emit entry->editingFinished();
    EXPECT_EQ(w->list()->rowCount(), 2);
    EXPECT_TRUE(w->button(u"extract"_s)->isEnabled());
}

TEST_P(GovedaOrderTest, TheSummariesCountThePartsPerOwnerHoldingAndRegionalOrganisation)
{
    datatest::insertRow<Sluzbe>(*shared, [](Sluzbe &r) {
        r.SH_SLUZBE = 1;
        r.MATBROJ = u"ROO1"_s;
        r.NAZIV1 = u"ROO Mačva"_s;
    });
    // Part "c" in a small letter has to be counted as C, and part "A" has no column of its own and
    // goes into the total alone. Owner Zorić has two holdings, which must come out as two rows.
    const struct { const char16_t *id, *owner, *name, *holding, *roo, *part; } sent[] = {
        {u"A1", u"BPG1", u"Zorić Mila", u"H1", u"ROO1", u"B"}, {u"A2", u"BPG1", u"Zorić Mila", u"H1", u"ROO1", u"c"},
        {u"A3", u"BPG1", u"Zorić Mila", u"H2", u"ROO1", u"D"}, {u"A4", u"BPG2", u"Antić Ivo", u"H3", u"ROO9", u"A"},
        {u"A5", u"BPG2", u"Antić Ivo", u"H3", u"ROO9", u"B"},
    };
    for (const auto &r : sent)
        datatest::insertRow<EIIZVODKRAVE>(*shared, [&](EIIZVODKRAVE &k) {
            k.IDOOO = u"0812"_s;
            k.OZNAKA = u"2025-09-01-093015"_s;
            k.ID = QString::fromUtf16(r.id);
            k.IDVLASNIKA = QString::fromUtf16(r.owner);
            k.VLASNIK = QString::fromUtf16(r.name);
            k.HID = QString::fromUtf16(r.holding);
            k.IDROO = QString::fromUtf16(r.roo);
            k.DEO = QString::fromUtf16(r.part);
            k.GODINA = 2025;
        });
    // One text per row of the summary: organisation, name, holding, parts B, C and D, total. The
    // organisation stays empty when the rows are not grouped by it.
    const auto sums = [&](bool byRegional) {
        data::Result error;
        QStringList out;
        for (const cattle::extracts::CodeSummaryRow &r :
             cattle::extracts::codeSummary(*shared, {u"EIIZVODKRAVE"_s, u"0812"_s, u"2025-09-01-093015"_s}, byRegional, &error))
            out << u"%1|%2|%3|%4|%5|%6|%7"_s.arg(r.regional, r.name, r.holding).arg(r.partB).arg(r.partC).arg(r.partD).arg(r.total);
        EXPECT_TRUE(error) << error.text().toStdString();
        return out;
    };
    // The rows follow the owner's name and then the holding, so BPG2 stands before BPG1. Antić has
    // one animal in B and one in A: 1, 0, 0 and a total of 2.
    EXPECT_EQ(sums(false), (QStringList{u"|Antić Ivo|H3|1|0|0|2"_s, u"|Zorić Mila|H1|1|1|0|2"_s, u"|Zorić Mila|H2|0|0|1|1"_s}));
    const QStringList byRegional = sums(true);
    // Grouped by organisation, ROO1 comes before ROO9, so the first row is now one of Zorić and no
    // longer that of Antić.
    EXPECT_EQ(byRegional.first(), u"ROO1|Zorić Mila|H1|1|1|0|2"_s);

    data::Result error;
    // The names of the organisations are handed in by code, and ROO9 has none here. Its rows are
    // printed all the same, on a page of their own, as the counts below show.
    gx::SentSummaryPages roo(gx::SentSummary::Regional,
                               cattle::extracts::codeSummary(*shared, {u"EIIZVODKRAVE"_s, u"0812"_s, u"2025-09-01-093015"_s}, true, &error),
                               u"2025-09-01-093015"_s, {{u"ROO1"_s, u"ROO Mačva"_s}});
    QString t;
    ASSERT_NO_FATAL_FAILURE(cattletest::printText(*roo.controller, &t));
    EXPECT_TRUE(t.contains(u"ROO Mačva"_s));
    EXPECT_TRUE(t.contains(u"Specifikacija predatih izvoda iz GME na dan"_s));
    EXPECT_EQ(t.count(u"Regionalna odgajivačka organizacija"_s), 2);
    EXPECT_EQ(t.count(u"=== page"_s), 2);

    // The three layouts whole: the main organisation's (a heading of 40 mm),
    // the regional organisations' and the subsidy list's (a heading of 50 mm).
    QString all;
    for (const gx::SentSummary kind : {gx::SentSummary::Central, gx::SentSummary::Regional, gx::SentSummary::Subsidy}) {
        // The grouping has to fit the layout: the regional summary needs rows by organisation, the
        // other two need them without it.
        gx::SentSummaryPages pages(kind,
                                   cattle::extracts::codeSummary(*shared, {u"EIIZVODKRAVE"_s, u"0812"_s, u"2025-09-01-093015"_s},
                                                                 kind == gx::SentSummary::Regional, &error),
                                   u"2025-09-01-093015"_s, {{u"ROO1"_s, u"ROO Mačva"_s}});
        EXPECT_EQ(pages.controller->progressTitle(), u"Report QIZVOD"_s);
        EXPECT_EQ(pages.controller->definition().title, u"QIZVOD Report"_s);
        QString one;
        ASSERT_NO_FATAL_FAILURE(cattletest::printText(*pages.controller, &one));
        all += one;
    }
    report::testing::expectMatchesGolden(all, QStringLiteral(HERDBOOK_TEST_DATA "/sentsummaries.txt"));
}

// The lists of sent extracts are dated by the report date the period dialogs keep
// (today's date until one is chosen), not by the clock alone.
TEST_P(GovedaOrderTest, TheSummariesAreDatedByTheReportDate)
{
    ui::AppState &state = ui::AppState::instance();
    ui::Period period = state.period();
    // 15 August differs from the clock's 1 September, so the printed day shows which of the two
    // was taken.
    period.reportDate = core::dayNumber(2025, 8, 15);
    state.setPeriod(period);
    for (const gx::SentSummary kind : {gx::SentSummary::Central, gx::SentSummary::Regional}) {
        // One summary row written by hand is enough, since the test is about the date and needs no
        // sent extract.
        gx::SentSummaryPages pages(kind, {{u"BPG1"_s, u"Zorić Mila"_s, QString(), u"H1"_s, u"ROO1"_s, 1, 0, 1, 0}},
                                   u"2025-09-01-093015"_s);
        QString text;
        ASSERT_NO_FATAL_FAILURE(cattletest::printText(*pages.controller, &text));
        EXPECT_TRUE(text.contains(u"na dan 15.08.2025"_s)) << text.toStdString();
    }
    // 0 stands for a report date not chosen, and the print then falls back on the clock's day.
    period.reportDate = 0;
    state.setPeriod(period);
    gx::SentSummaryPages pages(gx::SentSummary::Central, {{u"BPG1"_s, u"Zorić Mila"_s, QString(), u"H1"_s, QString(), 1, 0, 1, 0}},
                               u"2025-09-01-093015"_s);
    QString text;
    ASSERT_NO_FATAL_FAILURE(cattletest::printText(*pages.controller, &text));
    EXPECT_TRUE(text.contains(u"na dan 01.09.2025"_s)) << text.toStdString();
}

TEST_P(GovedaOrderTest, TheRecordSheetsOfACodeTakeTheRangeOfShortNumbers)
{
    order(2, u"Izvod"_s, u"Tovne"_s, {u"0001"_s, u"0002"_s});
    const gx::OrderRun run = gx::runOrder(*shared, *gx::extractMember(u"IspisIzvodaPoNalogu"_s), std::nullopt, true);
    ASSERT_TRUE(run.sent.sent);
    // The sent rows still name this animal. Its number 0003 lies within the range asked for below,
    // so it is its absence from the register that keeps it out.
    exec(u"DELETE FROM {GRLA} WHERE IDG = 'RS0001000003'"_s);   // no longer in the register
    ui::MessageRecorder messages(1);
    common::PdfRunWindow window(gx::codeSheetsMember());
    QStringList written;
    // The writer is replaced by one that notes the animal and the owner found in the record
    // buffers. This shows that both are read for each sheet before the writer is called; here the
    // path only has to be handed back.
    window.setWork(gx::codeSheetsWork(window, *shared, run.sent.mark, [&](common::StopRequest &, QString *path, QString *) {
        written << shared->record<GRLA>().IDG.trimmed() + u"/"_s + shared->record<VLASNICI>().IME.trimmed();
        *path = written.last();
        return true;
    }));
    // From 0002 to 0008: the numbers 0006 and 0007 belong to animals that were not sent, and 0003
    // is deleted. That leaves 0002, 0004, 0005 and 0008, the last being the first animal of the
    // second owner.
    window.fromField()->setText(u"0002"_s);
    window.toField()->setText(u"0008"_s);
    ASSERT_TRUE(window.start());
    EXPECT_EQ(written, (QStringList{u"RS0001000002/Petrović Marko"_s, u"RS0001000004/Petrović Marko"_s,
                                    u"RS0001000005/Petrović Marko"_s, u"RS0002000001/Jović Ana"_s}));
    EXPECT_EQ(window.run().counted(), 4);
}

// An animal of the code that cannot be read is not taken for one the
// register lacks: it gets no file and the summary names it, with the
// engine's words; the count says that none was made.
TEST_P(GovedaOrderTest, TheRecordSheetsOfACodeNameAnAnimalThatCannotBeRead)
{
    order(2, u"Izvod"_s, u"Tovne"_s, {u"0001"_s, u"0002"_s});
    const gx::OrderRun run = gx::runOrder(*shared, *gx::extractMember(u"IspisIzvodaPoNalogu"_s), std::nullopt, true);
    ASSERT_TRUE(run.sent.sent);
    ui::MessageRecorder messages(1);
    common::PdfRunWindow window(gx::codeSheetsMember());
    int written = 0;
    window.setWork(gx::codeSheetsWork(window, *shared, run.sent.mark, [&](common::StopRequest &, QString *, QString *) {
        ++written;
        return true;
    }));
    // The table is taken away only after the send, so the code's rows can still be listed while
    // the read of each animal fails.
    datatest::TableAway away(*shared, GRLA::def());
    ASSERT_TRUE(window.start());
    // The writer is not called for an animal that could not be read, so no sheet is made from what
    // an earlier read left in the buffer.
    EXPECT_EQ(written, 0);
    const QString summary = window.run().summaryText();
    EXPECT_TRUE(summary.startsWith(u"Kreirano PDF datoteka: 0, neuspelo: "_s)) << summary.toStdString();
    const QString told = u"Matični list grla RS0001000002 nije napravljen: iz baze nisu pročitani podaci o grlu"_s;
    EXPECT_TRUE(summary.contains(told)) << summary.toStdString();
    EXPECT_GT(window.run().failures().size(), 0);
}

// Acts once on the PDF run window a procedure opens, from the event loop as
// the window shows.
class OnRunWindow
{
public:
    // The callback holds this object's address, so the object has to stay in place and outlive the
    // call that opens the window. It looks for the active modal window and ignores any that is not
    // a PDF run.
    explicit OnRunWindow(std::function<void(common::PdfRunWindow &)> act)
        : m_events([this, act = std::move(act)] {
            auto *window = qobject_cast<common::PdfRunWindow *>(QApplication::activeModalWidget());
            if (m_done || !window)
                return;
            // Set before acting, because the action starts a run that handles events of its own
            // and could bring this callback back in a second time.
            m_done = true;
            act(*window);
        })
    {
    }

private:
    // Declared before the events member, so it has its value before a callback can read it.
    bool m_done = false;
    uitest::WindowEvents m_events;
};

// The run of a code's sheets shows how many sheets are to come and how many
// are done, and its window closes by itself once the run is over.
TEST_P(GovedaOrderTest, TheRecordSheetsOfACodeShowTheirCountsAndCloseWhenDone)
{
    order(2, u"Izvod"_s, u"Tovne"_s, {u"0001"_s, u"0002"_s});
    const gx::OrderRun run = gx::runOrder(*shared, *gx::extractMember(u"IspisIzvodaPoNalogu"_s), std::nullopt, true);
    ASSERT_TRUE(run.sent.sent);
    shared->record<IZVNAL>().POSLEDNJI_KOD = run.sent.mark;
    int calls = 0;
    // Replaces the procedure that writes one sheet by a counter, so the run goes through the
    // frame's procedures without making files.
    registry.add(u"MlistPoPolu2pdf"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     ++calls;
                     return ui::ResponseCode::Completed;
                 });
    ui::MessageRecorder messages;
    // Stays in place if the window has no counters, which makes the comparison fail with a
    // readable text.
    QString counters = u"(none)"_s;
    bool closedByItself = false;
    const OnRunWindow drive([&](common::PdfRunWindow &window) {
        window.fromField()->setText(u"0000"_s);
        window.toField()->setText(u"9999"_s);
        window.start();
        // Read after start() has returned, when the run is over, so this is the final state of the
        // counters.
        if (const QLabel *shown = window.countersLabel())
            counters = shown->text();
        closedByItself = !window.isVisible();
        // If the window did not close, it is closed here so that the call returns and the test
        // fails instead of waiting for good.
        if (!closedByItself)
            window.cancelButton()->click();
    });
    ui::ProcedureCall caller;
    caller.session = shared;
    caller.frame = frame.get();
    const ui::ResponseCode response = registry.call(u"IspisMLpoKodu"_s, ui::RequestCode::None, caller, nullptr);
    ASSERT_GT(calls, 0);
    // Both places in the pattern carry the same number, so one argument fills both: seven calls
    // would have to read "7 od 7".
    EXPECT_EQ(counters, u"%1 od %1"_s.arg(calls));
    EXPECT_TRUE(closedByItself);
    EXPECT_EQ(response, ui::ResponseCode::Completed);
}

// A sheet its procedure answers it did not write is named in the summary and
// the run goes on without asking; a cancelled one asks whether to stop;
// neither is counted as made.
TEST_P(GovedaOrderTest, TheRecordSheetsOfACodeCountOnlyTheSheetsMade)
{
    order(2, u"Izvod"_s, u"Tovne"_s, {u"0001"_s, u"0002"_s});
    const gx::OrderRun run = gx::runOrder(*shared, *gx::extractMember(u"IspisIzvodaPoNalogu"_s), std::nullopt, true);
    ASSERT_TRUE(run.sent.sent);
    shared->record<IZVNAL>().POSLEDNJI_KOD = run.sent.mark;
    const QString why = u"Matični list krave RS0001000001 nije napravljen: ..."_s;
    int calls = 0;
    registry.add(u"MlistPoPolu2pdf"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     // Three outcomes by turn: the first sheet reports that it was not written and
                     // gives the reason, the second is merely cancelled, and the rest complete.
                     // The first two return the same response, so the reason given is what tells
                     // them apart.
                     ++calls;
                     if (calls == 1)
                         call.answer(cattle::SheetNotWritten{.path = u"RS0001000001.PDF"_s, .error = why});
                     return calls <= 2 ? ui::ResponseCode::Cancelled : ui::ResponseCode::Completed;
                 });
    ui::MessageRecorder messages(2);   // "Ne" to stopping: the rest are written
    QString summary;
    const OnRunWindow drive([&](common::PdfRunWindow &window) {
        window.fromField()->setText(u"0000"_s);
        window.toField()->setText(u"9999"_s);
        window.start();
        // Taken before the window is closed, as the run belongs to it.
        summary = window.run().summaryText();
        window.cancelButton()->click();
    });
    ui::ProcedureCall caller;
    caller.session = shared;
    caller.frame = frame.get();   // the sheets are called through the frame's procedures
    (void)registry.call(u"IspisMLpoKodu"_s, ui::RequestCode::None, caller, nullptr);
    ASSERT_GT(calls, 2) << summary.toStdString();
    // Two calls made no sheet, but only the one with a reason counts as failed. With seven calls
    // the summary would begin with 5 made and 1 failed.
    EXPECT_TRUE(summary.startsWith(u"Kreirano PDF datoteka: %1, neuspelo: 1,"_s.arg(calls - 2))) << summary.toStdString();
    EXPECT_TRUE(summary.contains(why)) << summary.toStdString();
    // Asked once, for the cancelled sheet. A second question would mean that the sheet with a
    // reason had also stopped the run to ask.
    EXPECT_EQ(std::count_if(messages.messages().begin(), messages.messages().end(),
                            [](const ui::MessageRequest &m) { return m.text == u"Zaustavi kreiranje PDFa?"_s; }),
              1);
}

TEST_P(GovedaOrderTest, ACancelledOutputSendsNothingAndLeavesTheOrder)
{
    order(2, u"Izvod"_s, u"Tovne"_s, {u"0001"_s, u"0002"_s});
    // Nothing is sent in this test, so the table is opened here for the count at its end.
    ASSERT_TRUE(shared->access<EIIZVODKRAVE>().open());
    ui::MessageRecorder messages(1);   // "Da" to the final version
    // Queued before the call, it fires once the output dialog runs its own event loop and cancels
    // it. Without it the modal dialog would keep the test waiting.
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    ui::ProcedureCall caller;
    caller.session = shared;
    EXPECT_EQ(registry.call(u"IspisIzvodaPoNalogu"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
    ASSERT_EQ(messages.messages().size(), 2);
    // The order of the two messages matters: first the question about sending, answered with yes,
    // and after the cancelled output the notice that the order has no code and cannot be
    // certified.
    EXPECT_EQ(messages.messages()[0].text, u"Konacna vrezija izvoda, zelite li je automatski poslati i u GOO?"_s);
    EXPECT_EQ(messages.messages()[1].text, u"Ovaj izvod nije poslat u GOO nema kod i ne moze se overiti!"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIIZVODKRAVE}"_s), QStringList{u"0"_s});
    // An order never sent may hold its code as NULL or as an empty text; COALESCE makes the two
    // compare alike.
    EXPECT_EQ(rows(u"SELECT COALESCE(POSLEDNJI_KOD, ''), BROJ_GRLA FROM {IZVNAL} WHERE BROJ = 2"_s), QStringList{u"|0"_s});
}

// An order's animals, or a code's central rows, that cannot be read print and
// send nothing: the user is told what happened and what to do, then the
// engine's words; the order keeps its code.
TEST_P(GovedaOrderTest, RowsThatCannotBeReadAreToldAndNothingIsSent)
{
    order(2, u"Izvod"_s, u"Tovne"_s, {u"0001"_s, u"0002"_s});
    // A good send comes first, so there are central rows to read by code, and a code on the order
    // that the failed runs must not change.
    const gx::OrderRun first = gx::runOrder(*shared, *gx::extractMember(u"IspisIzvodaPoNalogu"_s), std::nullopt, true);
    ASSERT_TRUE(first.sent.sent) << first.sent.error.toStdString();
    const QStringList sentBefore = rows(u"SELECT COUNT(*) FROM {EIIZVODKRAVE}"_s);
    const QString told = u"Izvod nije ni odštampan ni poslat u GOO: podaci grla nisu pročitani. Pokušajte ponovo; ako "
                         u"se greška ponovi, javite je podršci.\n"_s;

    // Renaming a column makes the read fail while the table and its rows remain, so the same rows
    // can be counted later. The name is put back before the next case.
    exec(u"ALTER TABLE {EIIZVODKRAVE} RENAME COLUMN DEO TO DEO_GONE"_s);
    gx::CodePrintRequest byCode{.member = gx::extractMember(u"IspisIzvodaPoKodu"_s), .code = first.sent.mark};
    const gx::CodePrint print = gx::codePrint(*shared, byCode);
    EXPECT_TRUE(print.error.startsWith(told)) << print.error.toStdString();
    // The text is longer than the fixed part, so the engine's own words follow it.
    EXPECT_GT(print.error.size(), told.size());
    // No pages are handed out with an error, so a caller has to look at the error before it uses
    // them.
    EXPECT_FALSE(print.pages);
    exec(u"ALTER TABLE {EIIZVODKRAVE} RENAME COLUMN DEO_GONE TO DEO"_s);

    exec(u"ALTER TABLE {GRLA} RENAME COLUMN HB TO HB_GONE"_s);
    // An extract and a supplement of another herd kind: both families must report the failed read
    // and not take it for an order without animals.
    for (const char16_t *member : {u"IspisIzvodaPoNalogu", u"IspisDopunePoNaloguD"}) {
        const gx::OrderRun run = gx::runOrder(*shared, *gx::extractMember(QString::fromUtf16(member)), std::nullopt, true);
        EXPECT_TRUE(run.error.startsWith(told)) << run.error.toStdString();
        EXPECT_GT(run.error.size(), told.size());
        EXPECT_FALSE(run.sent.sent);
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIIZVODKRAVE}"_s), sentBefore);
    EXPECT_EQ(rows(u"SELECT POSLEDNJI_KOD FROM {IZVNAL} WHERE BROJ = 2"_s), QStringList{first.sent.mark});
}

TEST_P(GovedaOrderTest, ANumberTakenMeanwhileGivesTheNextFreeOne)
{
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"IzvodiNalozi"_s);
    ASSERT_TRUE(w);
    // Written through the other session, while the shared one has the list open.
    datatest::insertRow<IZVNAL>(*session, [](IZVNAL &o) { o.BROJ = 1; });   // another workstation's
    bool saved = false;
    uitest::callAndAct<ui::FormWindow>(
        u"UpdateIZVNAL"_s,
        [&](ui::FormWindow &form) {
            // The number the form gave before the other workstation saved its order.
            IZVNAL &head = form.record<IZVNAL>();
            // The form is led back to the number 1 that is now taken. The save is given as
            // automatic numbering, so it moves on to 2 and leaves that number in the form's
            // record.
            head.BROJ = 1;
            saved = ex::orderparts::saveOrder(form, goveda::extracts::extractProfile(), head.BROJ, true, [] { return data::Result(); },
                                              [](const data::Result &r) { return r.text(); });
            EXPECT_EQ(head.BROJ, 2);
            // The order was saved by the direct call above, so the form is only closed; pressing
            // OK would save once more.
            form.pressCancel();
        },
        [&] { return w->callUpdate(ui::RequestCode::Insert); });
    EXPECT_TRUE(saved);
    // Unlike a number typed by hand, a number the program chose is replaced without a word to the
    // user.
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(rows(u"SELECT BROJ FROM {IZVNAL} ORDER BY BROJ"_s), (QStringList{u"1"_s, u"2"_s}));
}

TEST_P(GovedaOrderTest, ASupplementIsSentWithItsMarkAndTheBullsLastOffspring)
{
    order(4, u"Dopuna izvoda"_s, u"Tovne"_s, {u"0001"_s, u"0002"_s, u"0003"_s});
    exec(u"UPDATE {VLASNICI} SET ADRESA = 'Cara Dušana 5' WHERE SH_VLASNIKA = '0001'"_s);
    const gx::OrderRun run = gx::runOrder(*shared, *gx::extractMember(u"IspisDopunePoNalogu"_s), std::nullopt, true);
    ASSERT_TRUE(run.sent.sent) << run.sent.error.toStdString();
    // The supplement's owner block: the name, the place, the address, the holding.
    const QStringList heading = printed(*run.pages).split(u'\n');
    // A list search by regular expression must match the whole line, hence the wildcards on both
    // sides; the searched text is escaped so that its characters are taken literally.
    const auto lineOf = [&heading](const QString &text) {
        return heading.indexOf(QRegularExpression(u".*"_s + QRegularExpression::escape(text) + u".*"_s));
    };
    EXPECT_LT(lineOf(u"Petrović Marko"_s), lineOf(u"Bogatić"_s));
    EXPECT_LT(lineOf(u"Bogatić"_s), lineOf(u"Cara Dušana 5"_s));
    EXPECT_LT(lineOf(u"Cara Dušana 5"_s), lineOf(u"BPG0001"_s));
    // The extract of the same order is laid out for comparison, with false as the last argument.
    // The rows checked next are still the three of the supplement.
    const gx::OrderRun extract = gx::runOrder(*shared, *gx::extractMember(u"IspisIzvodaPoNalogu"_s), std::nullopt, false);
    const QString extractText = printed(*extract.pages);
    EXPECT_LT(extractText.indexOf(u"Cara Dušana 5"_s), extractText.indexOf(u"Bogatić"_s));   // the extract: address first
    // The rows of a supplement carry 9 in DOPUNA, where those of an extract carry 0.
    EXPECT_EQ(rows(u"SELECT ID, DOPUNA, POL, PARITET FROM {EIIZVODKRAVE} ORDER BY REDBR"_s),
              (QStringList{u"RS0001000002|9|Z|0"_s, u"RS0001000004|9|M|0"_s, u"RS0001000007|9|Z|0"_s}));
    // The second line is the bull RS0001000004. This order has no cut-off day, so the calving of 1
    // December counts, which the extract with a cut-off of 1 October leaves out.
    EXPECT_EQ(run.lines[1].lastCalving, core::dayNumber(2025, 12, 1));   // no cut-off: his latest offspring
    EXPECT_EQ(rows(u"SELECT BROJ_GRLA, BROJ_VLASNIKA FROM {IZVNAL} WHERE BROJ = 4"_s), QStringList{u"3|1"_s});
    // The marks stay.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA} WHERE FLAG3 = 1"_s), QStringList{u"5"_s});
}

// The order form's entries and their pictures, as the order's fields hold them.
// The list of orders draws a certified order like any other, with no legend under it.
TEST_P(GovedaOrderTest, TheOrdersListDrawsEveryOrderAlike)
{
    order(1, u"Izvod"_s, u"Tovne"_s, {u"0001"_s});
    order(2, u"Izvod"_s, u"Tovne"_s, {u"0002"_s});
    // One order is certified and the other not; both must come out in the default colour.
    exec(u"UPDATE {IZVNAL} SET OVEREN = 1, POSLEDNJI_KOD = 'K-1' WHERE BROJ = 1"_s);
    ui::ListWindow *w = start(u"IzvodiNalozi"_s);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->list()->rowCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(w->list()->row(i)->colours.text.isValid()) << i;
    for (const QLabel *label : w->widget()->findChildren<QLabel *>())
        EXPECT_NE(label->text(), u"overen"_s);
}

TEST_P(GovedaOrderTest, TheOrderFormsEntriesTakeTheirPictures)
{
    ui::ListWindow *w = start(u"IzvodiNalozi"_s);
    ASSERT_TRUE(w);
    const struct { const char16_t *prompt, *picture; } entries[] = {
        {u"BROJ:", u"@n05"}, {u"DATUM:", u"@d5"}, {u"OPIS:", u"@s49"},
        {u"DO DATUMA:", u"@d5b"}, {u"DATUM OVERE:", u"@d5b"},
    };
    // Shows that the form really opened; without it the test would pass with none of the pictures
    // compared.
    bool acted = false;
    uitest::callAndAct<ui::FormWindow>(
        u"UpdateIZVNAL"_s,
        [&](ui::FormWindow &form) {
            acted = true;
            for (const auto &e : entries) {
                const ui::FormField *f = form.fieldByPrompt(QString::fromUtf16(e.prompt));
                ASSERT_TRUE(f) << QString::fromUtf16(e.prompt).toStdString();
                EXPECT_EQ(f->picture().text(), QString::fromUtf16(e.picture)) << QString::fromUtf16(e.prompt).toStdString();
            }
            form.pressCancel();
        },
        [&] { return w->callUpdate(ui::RequestCode::Insert); });
    EXPECT_TRUE(acted);
}

// A new order's owners are written under the small "Executing query..." window.
// The titles of the windows shown while it lives, in their order.
namespace {

// Installed on the application, the filter sees the events of each widget, so it also catches
// windows that open and close within one call, which could not be found afterwards.
struct OrderWindowTitles : QObject
{
    OrderWindowTitles() { qApp->installEventFilter(this); }
    ~OrderWindowTitles() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Child widgets get show events too, so only top-level windows are noted. The filter
        // answers false in any case, so the events go on to their widgets.
        if (event->type() == QEvent::Show)
            if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow())
                titles << w->windowTitle();
        return false;
    }
    QStringList titles;
};

} // namespace

TEST_P(GovedaOrderTest, ANewOrdersOwnersAreWrittenUnderExecutingQuery)
{
    using Shown = OrderWindowTitles;
    ui::MessageRecorder messages;
    ui::ListWindow *w = start(u"IzvodiNalozi"_s);
    ASSERT_TRUE(w);
    // Created after the list has opened, so the titles begin with what the insert itself shows.
    Shown shown;
    uitest::callAndAct<ui::FormWindow>(
        u"UpdateIZVNAL"_s,
        [&](ui::FormWindow &form) {
            box(form, u"CELA OOO"_s)->setChecked(true);
            form.fieldByPrompt(u"BROJ:"_s)->typeText(u"0"_s);
            EXPECT_TRUE(form.pressOk());
        },
        [&] { return w->callUpdate(ui::RequestCode::Insert); });
    EXPECT_TRUE(shown.titles.contains(u"Executing query..."_s)) << shown.titles.join(u'|').toStdString();
    EXPECT_EQ(rows(u"SELECT BROJ, SH_VLASNIKA FROM {IZVSTAV} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"1|0001"_s, u"1|0002"_s, u"1|0005"_s}));
}

// The animals of an order's extract and of its supplements open after their lines were
// counted under the small "Executing query..." window.
TEST_P(GovedaOrderTest, AnOrdersAnimalsOpenAfterExecutingQuery)
{
    for (const auto &[kind, window] : {std::pair{u"Izvod"_s, u"IzvodPoNalogu"_s}, std::pair{u"Dopuna izvoda"_s, u"DopunaPoNalogu"_s}}) {
        SCOPED_TRACE(window.toStdString());
        // Both passes run on one database, so each needs an order number of its own.
        order(kind == u"Izvod"_s ? 3 : 4, kind, u"Tovne"_s, {u"0001"_s, u"0002"_s});
        ui::ListWindow *w = start(u"SpisakVlasnikaIzvod"_s);
        ASSERT_TRUE(w);
        OrderWindowTitles shown;
        QString title;
        // The title of the animals' window is read from the window itself, so the test does not
        // depend on its wording.
        uitest::callAndAct<ui::ListWindow>(
            window, [&](ui::ListWindow &animals) { title = animals.window()->windowTitle(); },
            [&] {
                w->runAction(u"prepare"_s);
                return ui::ResponseCode::Completed;
            });
        ASSERT_FALSE(title.isEmpty());
        const qsizetype executing = shown.titles.indexOf(u"Executing query..."_s);
        EXPECT_GE(executing, 0) << shown.titles.join(u'|').toStdString();
        // The position in the list is the order of showing. A title that was not seen gives -1 and
        // fails this comparison too.
        EXPECT_LT(executing, shown.titles.indexOf(title)) << shown.titles.join(u'|').toStdString();
        // The owners' list of this pass is closed before the next pass starts its own.
        w->window()->close();
    }
}
