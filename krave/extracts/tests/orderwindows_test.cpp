// The order windows in a frame: a new order takes its number and the owners of
// the whole organisation, a taken number stops the save, the certified copy is
// taken when "OVEREN" is saved; the animals of the order and their count; the
// print of an order with its prefixes, the "K" sire and the mark sent.

#include "kravetestsupport.h"
#include "windowcheck.h"

#include <optional>
#include "krave/herdbook/kraveextractprofile.h"
#include "families/cattle/tests/extracts/printedtext.h"

#include "families/cattle/tests/extracts/cattleextractreads.h"
#include "families/cattle/tests/extracts/cattleframefixture.h"

#include "common/extracts/orders.h"
#include "common/frame/remotehelp.h"
#include "platform/core/inifile.h"
#include "platform/core/installationsettings.h"
#include "krave/extracts/bycode.h"
#include "krave/extracts/kraveorderwindows.h"
#include "krave/extracts/extractprocedures.h"
#include "krave/extracts/smallprocedures.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/EIIZVODKRAVE.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/IZVNAL.h"
#include "krave_dict/tables/IZVODI_OVERENI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/OOOSIFRE.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "platform/ui/tests/support/progresswindows.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "reportgolden.h"
#include "windowdriver.h"

#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QLabel>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include "krave_dict/tables/IZVSTAV.h"

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

namespace {

// Each test runs against a frame opened on a fixed clock with the same small herd. Two sessions
// matter here: `session` is used to insert and check rows directly, while `shared` is the one
// whose record buffers the windows read. That is why tests set the order's number in
// `shared->record<krave::IZVNAL>()` before they start a window; inserting the row alone does not
// choose the current order.
class OrderWindowTest : public cattletest::FrameFixture<kravetest::EngineTest>
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone, so it is
        // tested here; otherwise the frame would be opened and rows inserted without a usable
        // engine.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The settings and the clock feed later expectations. Sends go out for organisation 1234,
        // "PSS Mačva", year 2025, and a clock of 1 August 2025, 09:30:15 gives the mark
        // "2025-08-01-093015" that the tests compare with. Changing the time here changes those
        // marks.
        openFrame(u"Krave"_s,
                  {{u"NAZIVFIRME"_s, u"PSS Mačva"_s},
                   {u"MaticniBrojOOO"_s, u"1234"_s},
                   {u"Godina"_s, u"2025"_s}},
                  QDateTime(QDate(2025, 8, 1), QTime(9, 30, 15)), &krave::registerExtractProcedures);
        if (HasFatalFailure())
            return;
        // K7 is inserted without a KLJUC. RS01, its daughter, is therefore the cow counted as red
        // in the extract list and sent with a sire key of 0; tests that need a sire with a key add
        // B9 with KLJUC 9.
        datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
            b.HB = u"K7"_s;
            b.IME_BIKA = u"Kosovac"_s;
        });
        // Owners count as cattle owners through GOVEDA. 0001 and 0002 get it and 0003 does not, so
        // filling an order with the organisation's owners gives two lines, never three.
        auto cattle = [](krave::VLASNICI &v) { v.GOVEDA = 1; };
        kravetest::Herd herd(*session);
        herd.place(u"P1"_s, u"Bogatić"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 1; })
            .owner(u"0001"_s, u"Petrović Marko"_s, u"P1"_s, cattle)
            .owner(u"0002"_s, u"Jović Ana"_s, u"P1"_s, cattle)
            .owner(u"0003"_s, u"Ilić Sava"_s, u"P1"_s)                                  // no cattle
            .animal(u"RS01"_s, u"0001"_s, [](krave::GRLA &g) {
                // A bare number, to show the prefix being added: the organisation's send writes it
                // as "HB-77" and the first-calvers' list shows it as "HB:77" for a daughter. RS03
                // below already carries its prefix in "RB-9", which is sent unchanged.
                g.HB = u"77"_s;
                g.OTAC = u"K7"_s;
                g.CS4 = u"0001"_s;
            })
            .animal(u"RS02"_s, u"0001"_s, [](krave::GRLA &g) {
                // RS02 has a register number and no herd-book number. It belongs to an order's
                // animals and its print, but stays off the herd-book list and the organisation's
                // extract, so the expected counts differ: three animals for an order, two for the
                // others.
                g.RB = u"55"_s;
                g.CS4 = u"0002"_s;
            })
            .animal(u"RS03"_s, u"0002"_s, [](krave::GRLA &g) { g.HB = u"RB-9"_s; })
            .animal(u"RS04"_s, u"0002"_s, [](krave::GRLA &g) { g.JUNICA = 1; });
    }
    static QCheckBox *box(ui::FormWindow &form, const QString &text) { return cattletest::checkBoxOf(form, text); }

    static QString textOf(krave::extracts::OrderPrint &print) { return cattletest::printedText(*print.controller); }

};

} // namespace

// Every TEST_P below is run once for each engine in KRAVE_ENGINES, so SQL written in a test has to
// be accepted by all of them.
INSTANTIATE_TEST_SUITE_P(Engines, OrderWindowTest, KRAVE_ENGINES);

// Follows one order through its life in a single window session: created with owners, a second one
// refused and then numbered, the first sent, certified twice and finally uncertified. The steps
// build on each other, since order 1 must exist for its number to be taken and must be sent before
// there are rows to copy.
TEST_P(OrderWindowTest, AnOrderIsCreatedWithItsOwnersAndItsCertifiedCopyTakenOnce)
{
    // The number is the answer given to questions, 1 being the first button. The recorder keeps
    // all messages from here on, and the later check reads the first of them, so it also proves
    // that creating order 1 showed no message before the one about the taken number.
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"IzvodiNalozi"_s);
    ASSERT_TRUE(w);
    // The form is driven from inside the call that opens it: the last lambda makes the call, the
    // first types into the form and closes it. The response is what the call returned, so
    // Completed shows that the OK was accepted.
    const auto created = uitest::callAndAct<ui::FormWindow>(
        u"UpdateIZVNAL"_s,
        [](ui::FormWindow &form) {
            form.fieldByPrompt(u"OPIS:"_s)->typeText(u"Izvodi 2025"_s);
            QCheckBox *all = box(form, u"CELA OOO"_s);
            ASSERT_TRUE(all);
            all->setChecked(true);
            // The date of certification is hidden on a new order. `isVisibleTo` tells whether the
            // field would show inside its window, so the answer does not depend on the window
            // itself being on screen.
            EXPECT_FALSE(form.fieldByPrompt(u"DATUM OVERE:"_s)->widget()->isVisibleTo(form.window()));
            EXPECT_TRUE(form.pressOk());
        },
        [&] { return w->callUpdate(ui::RequestCode::Insert); });
    EXPECT_EQ(created, ui::ResponseCode::Completed);
    // The table was empty, so the order gets number 1. Its date comes from the fixture's clock and
    // its kind is "Izvod", although the form was given nothing but the description and the box.
    EXPECT_EQ(rows(u"SELECT BROJ, DATUM, OPIS, VRSTA FROM {IZVNAL}"_s),
              QStringList{u"1|%1|Izvodi 2025|Izvod"_s.arg(core::dayNumber(2025, 8, 1))});
    // "CELA OOO" wrote the owners' lines along with the order. 0003 is missing because it has no
    // cattle.
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA FROM {IZVSTAV} WHERE BROJ = 1 ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001"_s, u"0002"_s}));

    // A taken number stops the save; 0 takes the next.
    uitest::callAndAct<ui::FormWindow>(
        u"UpdateIZVNAL"_s,
        [](ui::FormWindow &form) {
            // The box is cleared explicitly, so the second order takes no owners whichever state
            // the form opened in; the count of 0 lines for order 2 below depends on it.
            QCheckBox *all = box(form, u"CELA OOO"_s);
            ASSERT_TRUE(all);
            all->setChecked(false);
            form.fieldByPrompt(u"BROJ:"_s)->typeText(u"1"_s);
            // A refused OK keeps the form open, which lets the same form be corrected: 1 is taken,
            // then 0 asks for the next free number and gives 2.
            EXPECT_FALSE(form.pressOk());
            form.fieldByPrompt(u"BROJ:"_s)->typeText(u"0"_s);
            EXPECT_TRUE(form.pressOk());
        },
        [&] { return w->callUpdate(ui::RequestCode::Insert); });
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().first().text, u"Taj redni broj već postoji!"_s);
    EXPECT_EQ(rows(u"SELECT BROJ FROM {IZVNAL} ORDER BY BROJ"_s), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {IZVSTAV} WHERE BROJ = 2"_s), QStringList{u"0"_s});

    // Sent, then certified: the rows of the code are copied once; clearing "OVEREN" clears the date.
    const ex::ExtractSendOutcome sent = ex::sendOrderExtract(*session, krave::herdbook::extractProfile(), 1, ex::orderLines(*session, krave::herdbook::extractProfile(), {1, 0, {}}),
                                                             {u"1234"_s, u"PSS Mačva"_s, 2025},
                                                             core::dayNumber(2025, 8, 1), clock->now());
    // The order has three animals to send, RS01 and RS02 of owner 0001 and RS03 of 0002; the
    // heifer RS04 is not sent. The mark returned here finds the copied rows below.
    ASSERT_TRUE(sent.sent) << sent.error.toStdString();
    // The order is fetched again before each certification, because the send has changed its row
    // through the other session. The form edits what the shared buffer holds, and a buffer left
    // from earlier would lack the code just written and would carry the old values back into the
    // row.
    auto certify = [&](const char *ticked) {
        krave::IZVNAL &o = shared->record<krave::IZVNAL>();
        o.BROJ = 1;
        ASSERT_TRUE(shared->access<krave::IZVNAL>().open());
        ASSERT_TRUE(shared->access<krave::IZVNAL>().fetch(krave::IZVNAL::Key::PO_BROJU));
        cattletest::certifyOrder(registry, shared, QString::fromLatin1(ticked), u"05.08.2025"_s);
    };
    certify("1");
    // Certifying an order that is certified already must not copy again: the count below stays at
    // 3, where a second copy would make it 6.
    certify("1");
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {IZVODI_OVERENI} WHERE OZNAKA = :c"_s, {{u"c"_s, sent.mark}}), QStringList{u"3"_s});
    EXPECT_EQ(rows(u"SELECT OVEREN, DATUM_OVERE FROM {IZVNAL} WHERE BROJ = 1"_s),
              QStringList{u"1|%1"_s.arg(core::dayNumber(2025, 8, 5))});
    // The same date is passed as before, yet both columns end at 0: without the tick the date is
    // not kept, whatever was typed.
    certify("0");
    EXPECT_EQ(rows(u"SELECT OVEREN, DATUM_OVERE FROM {IZVNAL} WHERE BROJ = 1"_s), QStringList{u"0|0"_s});
}

// Two workstations: the other one saves order 1 while this one's form is
// open; this one's OK then saves its order under the next number.
// A certified copy the organisation's table refuses leaves the order uncertified and the form
// open, told with what to do and the engine's words; nothing of the copy stays.
TEST_P(OrderWindowTest, ARefusedCertifiedCopyLeavesTheOrderUncertifiedAndIsTold)
{
    datatest::insertRow<krave::IZVNAL>(*session, [](krave::IZVNAL &o) { o.BROJ = 1; });
    // The result is the number of owners put on the order: 0001 and 0002. The tests that use this
    // call need exactly these two, so a change in the fixture's herd stops them here, not in a
    // later and less clear comparison.
    ASSERT_EQ(ex::fillOrderOwners(*session, krave::herdbook::extractProfile(), 1, {false, 0, true}, nullptr), 2);
    const ex::ExtractSendOutcome sent = ex::sendOrderExtract(*session, krave::herdbook::extractProfile(), 1,
                                                             ex::orderLines(*session, krave::herdbook::extractProfile(), {1, 0, {}}),
                                                             {u"1234"_s, u"PSS Mačva"_s, 2025},
                                                             core::dayNumber(2025, 8, 1), clock->now());
    ASSERT_TRUE(sent.sent) << sent.error.toStdString();
    // The table is opened before statements on it are refused, so that the failure comes from the
    // insert of the copy and not from opening the table.
    ASSERT_TRUE(session->access<krave::IZVODI_OVERENI>().open());
    // Just INSERT is refused. Reading still works, so the copy can begin and the test can count
    // the rows afterwards.
    refuseStatements(u"IZVODI_OVERENI"_s, u"INSERT"_s);
    krave::IZVNAL &o = shared->record<krave::IZVNAL>();
    o.BROJ = 1;
    ASSERT_TRUE(shared->access<krave::IZVNAL>().open());
    ASSERT_TRUE(shared->access<krave::IZVNAL>().fetch(krave::IZVNAL::Key::PO_BROJU));
    ui::MessageRecorder messages(1);
    // The form is opened through the registry, without a list around it, on the order already
    // fetched into the shared buffer. The call ends when the form closes, so the failed OK has to
    // be followed by Cancel.
    uitest::callAndAct<ui::FormWindow>(
        u"UpdateIZVNAL"_s,
        [](ui::FormWindow &form) {
            form.fieldByPrompt(u"OVEREN (preuzmi kopiju iz GOO)"_s)->typeText(u"1"_s);
            form.fieldByPrompt(u"DATUM OVERE:"_s)->typeText(u"05.08.2025"_s);
            // The refusal keeps the form open, so the user can press OK again once the connection
            // is back. Cancel then leaves the order as it was before the form.
            EXPECT_FALSE(form.pressOk());
            form.pressCancel();
        },
        [&] {
            ui::ProcedureCall caller;
            caller.session = shared;
            return registry.call(u"UpdateIZVNAL"_s, ui::RequestCode::Change, caller, nullptr);
        });
    ASSERT_FALSE(messages.messages().isEmpty());
    const QString told = messages.messages().first().text;
    // The start is compared in full, with the mark of the refused copy in it. What follows the
    // line break comes from the engine and differs between engines, so of that just the "#A " mark
    // and the word "refused" are looked for.
    EXPECT_TRUE(told.startsWith(u"Overeni izvod sa kodom %1 nije preuzet iz GOO, pa nalog nije upisan kao overen. "
                                u"Proverite vezu sa serverom GOO, pa pritisnite OK ponovo (ili Cancel da nalog ostane "
                                u"kakav je bio).\n"_s.arg(sent.mark)))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"#A "_s) && told.contains(u"refused"_s)) << told.toStdString();
    // The tick, the date and the copy stand or fall together: the tick and the date typed in the
    // form did not reach the row, and no row of the copy was left behind.
    EXPECT_EQ(rows(u"SELECT OVEREN, DATUM_OVERE FROM {IZVNAL} WHERE BROJ = 1"_s), QStringList{u"0|0"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {IZVODI_OVERENI}"_s), QStringList{u"0"_s});
}

// Order numbers are shared between workstations, so the number a form expects can be taken before
// it is saved. This differs from a number typed by the user: here nobody chose 1, so the save
// moves on to the next number and does not stop.
TEST_P(OrderWindowTest, AnOrderNumberAnotherWorkstationTookMeanwhileIsGivenAgain)
{
    ui::MessageRecorder messages(1);
    ui::ListWindow *w = start(u"IzvodiNalozi"_s);
    ASSERT_TRUE(w);
    uitest::callAndAct<ui::FormWindow>(
        u"UpdateIZVNAL"_s,
        [&](ui::FormWindow &form) {
            // Inserted from inside the open form, so that number 1 is taken between the opening
            // and the OK. Inserted before the call, it would test no more than the plain numbering
            // of a second order.
            exec(u"INSERT INTO {IZVNAL} (BROJ, DATUM, OPIS, VRSTA) VALUES (1, 0, 'Druga stanica', 'Izvod')"_s);
            form.fieldByPrompt(u"OPIS:"_s)->typeText(u"Izvodi 2025"_s);
            EXPECT_TRUE(form.pressOk());
        },
        [&] { return w->callUpdate(ui::RequestCode::Insert); });
    EXPECT_EQ(rows(u"SELECT BROJ, OPIS FROM {IZVNAL} ORDER BY BROJ"_s),
              (QStringList{u"1|Druga stanica"_s, u"2|Izvodi 2025"_s}));
}

// One order goes through its list, a query on that list and the print. Opening the list also
// writes the count of animals into each owner's line, so the window must be started before those
// counts are read.
TEST_P(OrderWindowTest, TheAnimalsOfAnOrderAndTheirPrint)
{
    ASSERT_EQ(ex::fillOrderOwners(*session, krave::herdbook::extractProfile(), 4, {false, 0, true}, nullptr), 2);
    datatest::insertRow<krave::IZVNAL>(*session, [](krave::IZVNAL &o) { o.BROJ = 4; });
    // `IzvodPoNalogu` takes its order from this buffer, not from an argument, so the number has to
    // stand here before the window starts.
    krave::IZVNAL &o = shared->record<krave::IZVNAL>();
    o.BROJ = 4;
    ui::ListWindow *w = start(u"IzvodPoNalogu"_s);
    ASSERT_TRUE(w);
    // RS01, RS02 and RS03. RS04 belongs to 0002, who is on the order, but is a heifer and does not
    // count; hence 2 for owner 0001 and 1 for 0002 below.
    EXPECT_EQ(w->list()->rowCount(), 3);
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {IZVSTAV} WHERE BROJ = 4 ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|2"_s, u"0002|1"_s}));
    // The print takes the animals the list's query shows.
    ASSERT_TRUE(w->setQuery(u"VLA:IME = 'Jović Ana' AND TRE:SHTREZORA = 0"_s));
    QString error;
    // The list's query is turned into a set of identifiers, and that set narrows the lines of the
    // print. An optional keeps two cases apart: no value at all when the query could not be read,
    // and a set, which may be empty, when it could.
    const std::optional<QSet<QString>> queried = krave::extracts::queriedAnimals(*shared, w->currentQuery(), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_TRUE(queried.has_value());
    // Jović Ana has one animal for the extract, RS03, so one line is left of three. The braces
    // hold the order's number, a second value left at 0 here, and the set; an empty third value,
    // as used below, means no narrowing.
    EXPECT_EQ(ex::orderLines(*session, krave::herdbook::extractProfile(), {4, 0, queried}).size(), 1);

    // Kept as a changeable list because a name is put into one line before printing. The size and
    // the identifier are checked first, so that the name surely lands on RS02, the animal printed
    // right after RS01.
    QList<ex::ExtractLine> lines = ex::orderLines(*session, krave::herdbook::extractProfile(), {4, 0, {}});
    // A named animal after another: its name stands clear of the identifier above it.
    ASSERT_EQ(lines.size(), 3);
    ASSERT_EQ(lines[1].id, u"RS02"_s);
    lines[1].name = u"Šarulja"_s;
    krave::extracts::OrderPrint print(lines, u"2025-08-01-093015"_s, core::dayNumber(2025, 8, 1));
    // One extract per owner under the mark, the heifer RS04 not among them.
    const QString text = textOf(print);
    // The whole text is compared with the stored one, so the name given above is part of it:
    // changing that name, the mark or the fixture's animals also changes the expected file.
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/order_extract.txt"));
    // Each line of the rendering starts with its height on the page (mm).
    const auto heightOf = [&text](const QString &value) {
        for (const QString &line : text.split(u'\n'))
            if (line.section(u'|', 1).trimmed() == value)
                return line.section(u'|', 0, 0).trimmed().toDouble();
        return -1.0;
    };
    const double id = heightOf(u"RS01"_s), nextName = heightOf(u"Šarulja"_s);
    ASSERT_GT(id, 0);
    // An animal's lines stand 3.5 mm apart; the next animal's name keeps that distance too.
    EXPECT_GE(nextName - id, 3.5) << "the identifier at " << id << " mm, the next name at " << nextName << " mm";
}

// The list of an order shows the animals its print takes, by the same rule: a
// herd-book number other than "." or a register number, never the register
// number "-", no heifer, no culled animal, none left out of the extracts, no
// inactive owner's; the lines count the inactive owner's animals all the same.
TEST_P(OrderWindowTest, TheOrdersListShowsTheAnimalsItsPrintTakes)
{
    // Owner 0004 has cattle but is inactive. It is added in this test alone, so the owner counts
    // of the other tests stay at two.
    kravetest::Herd herd(*session);
    herd.owner(u"0004"_s, u"Nikolić Pera"_s, u"P1"_s, [](krave::VLASNICI &v) {
        v.GOVEDA = 1;
        v.NEAKTIVAN = 1;
    });
    // Each row breaks or meets one part of the rule on its own, so a wrong list points at the part
    // that failed. Of the six only D2 may be listed: its herd-book number is "." but its register
    // number is 12.
    const struct { const char *id, *herdBook, *registerNumber, *status; int leftOut; const char *owner; } animals[] = {
        {"D1", ".", "", "", 0, "0001"},      // no number
        {"D2", ".", "12", "", 0, "0001"},    // "." with a register number: listed
        {"D3", "88", "-", "", 0, "0001"},    // the register number "-": never
        {"D4", "89", "", "I", 0, "0001"},    // culled
        {"D5", "90", "", "", 1, "0001"},     // left out of the extracts
        {"D6", "91", "", "", 0, "0004"},     // an inactive owner's: counted, not listed
    };
    for (const auto &a : animals)
        herd.animal(QString::fromLatin1(a.id), QString::fromLatin1(a.owner), [&a](krave::GRLA &g) {
            g.HB = QString::fromLatin1(a.herdBook);
            g.RB = QString::fromLatin1(a.registerNumber);
            g.STATUS = QString::fromLatin1(a.status);
            g.FLAG2 = quint8(a.leftOut);
        });
    datatest::insertRow<krave::IZVNAL>(*session, [](krave::IZVNAL &o) { o.BROJ = 5; });
    // The lines are inserted by hand and not filled in, because the inactive owner 0004 has to be
    // on this order for its animal to be counted.
    for (const char *owner : {"0001", "0002", "0004"})
        datatest::insertRow<krave::IZVSTAV>(*session, [owner](krave::IZVSTAV &l) {
            l.BROJ = 5;
            l.SH_VLASNIKA = QString::fromLatin1(owner);
        });
    shared->record<krave::IZVNAL>().BROJ = 5;
    ui::ListWindow *w = start(u"IzvodPoNalogu"_s);
    ASSERT_TRUE(w);
    QStringList listed;
    for (int row = 0; row < w->list()->rowCount(); ++row)
        listed << w->list()->row(row)->texts.value(0).trimmed();
    // Both the list and the print are sorted before the comparison: the test asks that they hold
    // the same animals, not that they give them in the same order.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{u"D2"_s, u"RS01"_s, u"RS02"_s, u"RS03"_s}));
    // The list's total counts what is listed, 4. The owners' lines below add up to 5, being 3 for
    // 0001 (RS01, RS02, D2), 1 for 0002 (RS03) and 1 for 0004 (D6, which is counted but not
    // listed).
    EXPECT_EQ(w->list()->total(u"UKGRLA"_s).toInt(), 4);
    QStringList printed;
    // The print's lines are read through the other session and straight from the tables, without
    // the window, so the agreement with the list does not come from sharing the list's rows.
    for (const ex::ExtractLine &l : ex::orderLines(*session, krave::herdbook::extractProfile(), {5, 0, {}}))
        printed << l.id;
    printed.sort();
    EXPECT_EQ(printed, listed);
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {IZVSTAV} WHERE BROJ = 5 ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|3"_s, u"0002|1"_s, u"0004|1"_s}));
}

// The rows a list shows under its query of one field, typed as given.
static int queried(ui::ListWindow &w, const QString &title, const QString &typed)
{
    ui::QueryByExample *q = w.queryByExample();
    EXPECT_TRUE(q);
    // EXPECT_TRUE lets the function go on, so it has to return before the null pointer is used. -1
    // can never equal a row count, so the caller's comparison fails as well.
    if (!q)
        return -1;
    int field = -1;
    // A field is found by the title the user sees, since the query takes the field's index. An
    // unknown title leaves -1 and is reported with its name.
    for (int i = 0; i < q->fields().size(); ++i)
        if (q->fields()[i].title == title)
            field = i;
    EXPECT_GE(field, 0) << title.toStdString();
    QString error;
    // The condition is built the way the query window builds it, from field, operator and typed
    // text, and is then handed to the list as text. This is the step that decides whether a value
    // is compared in capitals or as a number.
    const QString text = q->textOf({{field, ui::QueryByExample::Operator::Equal, typed}}, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(w.setQuery(text)) << text.toStdString();
    // Pending events are handled before counting, so the count is that of the list after the query
    // and not before it.
    QApplication::processEvents();
    return w.list()->rowCount();
}

// The order's query compares a text in capitals whatever the case typed, and a
// number as a number.
TEST_P(OrderWindowTest, TheAnimalsQueryComparesATextInCapitals)
{
    ASSERT_EQ(ex::fillOrderOwners(*session, krave::herdbook::extractProfile(), 4, {false, 0, true}, nullptr), 2);
    datatest::insertRow<krave::IZVNAL>(*session, [](krave::IZVNAL &o) { o.BROJ = 4; });
    shared->record<krave::IZVNAL>().BROJ = 4;
    ui::ListWindow *w = start(u"IzvodPoNalogu"_s);
    ASSERT_TRUE(w);
    // "k7" finds RS01 by its sire and "rb-9" finds RS03. "jović ana" also needs ć to match Ć,
    // which plain Latin capitals would not cover. No animal here was given a register year, so 0
    // as a number finds all three.
    const struct { const char *title, *typed; int found; } cases[] = {
        {"OTAC", "k7", 1},  {"HB", "rb-9", 1},   {"Ime vlasnika", "jović ana", 1},
        {"Sifra vlasnika", "0001", 2}, {"GODINA REGISTRA", "0", 3},
    };
    // The queries run one after another on the same window, each replacing the one before: the
    // last finds 3 rows although the query before it had cut the list to 2.
    for (const auto &c : cases)
        EXPECT_EQ(queried(*w, QString::fromUtf8(c.title), QString::fromUtf8(c.typed)), c.found) << c.title;
}

// The order's print with its send: the code and the counts go into the order with the rows;
// a send the central table refuses leaves no row of it and the order as it was, and is told
// with what to do and the engine's words.
TEST_P(OrderWindowTest, TheOrdersPrintSendsItsAnimalsOrTellsAFailedSendAndLeavesTheOrder)
{
    ASSERT_EQ(ex::fillOrderOwners(*session, krave::herdbook::extractProfile(), 4, {false, 0, true}, nullptr), 2);
    datatest::insertRow<krave::IZVNAL>(*session, [](krave::IZVNAL &o) { o.BROJ = 4; });
    // The organisation's row in the central list is keyed by 1234, the same number the frame's
    // settings hold under "MaticniBrojOOO".
    datatest::insertRow<krave::OOOSIFRE>(*session, [](krave::OOOSIFRE &o) {
        o.IDOOO = u"1234"_s;
        o.KRAVE_IZVOD = 1;
    });
    ASSERT_TRUE(session->access<krave::EIIZVODKRAVE>().open());
    shared->record<krave::IZVNAL>().BROJ = 4;
    ui::ListWindow *w = start(u"IzvodPoNalogu"_s);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->list()->rowCount(), 3);
    QTemporaryDir dir;
    const QString code = u"2025-08-01-093015"_s;
    // The order of the cases matters. The accepted send comes first and gives the order its code
    // and counts; the refused one then has something to leave untouched.
    const struct { bool refused; QString told; int sent; } cases[] = {
        {false, u"Uspešno je poslan i eIzvod pod oznakom:2025-08-01-093015 Ukupno grla:3"_s, 3},
        {true, u"Došlo je do greške prilikom slanja eIzvoda\nNijedno grlo nije poslato u GOO, pa izvod nema kod i ne "
               u"može se overiti. Proverite vezu sa serverom GOO i odštampajte izvod ponovo sa slanjem.\n"_s, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refused ? "refused" : "sent");
        if (c.refused)
            exec(u"ALTER TABLE {EIIZVODKRAVE} RENAME COLUMN MAJKA_HB TO MAJKA_HB_GONE"_s);
        const QString file = dir.filePath(c.refused ? u"refused.pdf"_s : u"sent.pdf"_s);
        // `runAction` does not come back until the output dialog has been answered, so the answer
        // has to come from a timer that fires while the dialog runs. The timer polls because the
        // dialog appears at some later point, after the question about the final version.
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *target = dynamic_cast<reportui::OutputTargetDialog *>(top); target && target->isVisible()) {
                    target->pdfButton()->setChecked(true);
                    // Replaces the question for a file name, which would otherwise open a dialog
                    // of its own. It has to be set before `accept`, as accepting is what uses the
                    // chosen target.
                    target->setPdfFileAsker([&](const QString &) { return file; });
                    target->accept();
                }
        });
        poll.start();
        // A new recorder for each case, so the two messages expected below are the question and
        // the outcome of this print alone.
        ui::MessageRecorder messages(1);   // "Da": the final version is sent
        w->runAction(u"print"_s);
        poll.stop();
        ASSERT_EQ(messages.messages().size(), 2);
        EXPECT_EQ(messages.messages().first().text, u"Konacna vrezija izvoda, zelite li je automatski poslati i u GOO?"_s);
        const QString told = messages.messages().last().text;
        if (c.refused)
            EXPECT_TRUE(told.startsWith(c.told) && told.size() > c.told.size()) << told.toStdString();
        else
            EXPECT_EQ(told, c.told);
        // The print and the send are separate: the PDF is written also when the send is refused.
        EXPECT_TRUE(QFile::exists(file));
        // Three animals of two owners, under the mark made from the fixed clock. In the second
        // case the same values show that the refused send did not clear the order's code or
        // counts.
        EXPECT_EQ(rows(u"SELECT POSLEDNJI_KOD, BROJ_GRLA, BROJ_VLASNIKA FROM {IZVNAL} WHERE BROJ = 4"_s),
                  QStringList{code + u"|3|2"_s});
        if (!c.refused)
            EXPECT_EQ(rows(u"SELECT OZNAKA, COUNT(*) FROM {EIIZVODKRAVE} GROUP BY OZNAKA"_s), QStringList{code + u"|3"_s});
    }
    // The column gets its name back before the last count. Three rows under one mark then show
    // that the refused send added none, not even a part of its animals.
    exec(u"ALTER TABLE {EIIZVODKRAVE} RENAME COLUMN MAJKA_HB_GONE TO MAJKA_HB"_s);
    EXPECT_EQ(rows(u"SELECT OZNAKA, COUNT(*) FROM {EIIZVODKRAVE} GROUP BY OZNAKA"_s), QStringList{code + u"|3"_s});
}

// The final version confirmed and then no output chosen: nothing is sent, the order keeps
// its code and counts, and the closing message says the extract was not sent.
TEST_P(OrderWindowTest, AConfirmedSendWhoseOutputIsCancelledSendsNothing)
{
    // The decision to send is made before the output is chosen, so a cancel at the second step
    // must undo the first. The set-up is that of the successful send, so that nothing but the
    // cancelled dialog can stop it.
    ASSERT_EQ(ex::fillOrderOwners(*session, krave::herdbook::extractProfile(), 4, {false, 0, true}, nullptr), 2);
    datatest::insertRow<krave::IZVNAL>(*session, [](krave::IZVNAL &o) { o.BROJ = 4; });
    datatest::insertRow<krave::OOOSIFRE>(*session, [](krave::OOOSIFRE &o) {
        o.IDOOO = u"1234"_s;
        o.KRAVE_IZVOD = 1;
    });
    ASSERT_TRUE(session->access<krave::EIIZVODKRAVE>().open());
    shared->record<krave::IZVNAL>().BROJ = 4;
    ui::ListWindow *w = start(u"IzvodPoNalogu"_s);
    ASSERT_TRUE(w);
    QTimer poll;
    poll.setInterval(5);
    // The timer turns the output dialog down as soon as it is visible. As in the print that goes
    // through, `runAction` returns only after this.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *target = dynamic_cast<reportui::OutputTargetDialog *>(top); target && target->isVisible())
                target->reject();
    });
    poll.start();
    ui::MessageRecorder messages(1);   // "Da": the final version
    w->runAction(u"print"_s);
    poll.stop();
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages().last().text, u"Ovaj izvod nije poslat u GOO nema kod i ne moze se overiti!"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIIZVODKRAVE}"_s), QStringList{u"0"_s});
    // COALESCE makes a code that was never set read as an empty text whether the column holds NULL
    // or "", so one expectation fits both. The counts are 0 because a print without its output
    // writes nothing into the order.
    EXPECT_EQ(rows(u"SELECT COALESCE(POSLEDNJI_KOD, ''), BROJ_GRLA, BROJ_VLASNIKA FROM {IZVNAL} WHERE BROJ = 4"_s),
              QStringList{u"|0|0"_s});
}

// The kind of the order decides which window "prepare" opens; for "Izvod" it is the list of the
// order's animals. The test also covers the red owners and the deletion that stays hidden until it
// is asked for.
TEST_P(OrderWindowTest, TheOwnersOfAnOrderStartItsPreparationByItsKind)
{
    datatest::insertRow<krave::IZVNAL>(*session, [](krave::IZVNAL &o) {
        o.BROJ = 4;
        o.VRSTA = u"Izvod"_s;
    });
    ASSERT_EQ(ex::fillOrderOwners(*session, krave::herdbook::extractProfile(), 4, {false, 0, true}, nullptr), 2);
    // The counts are set by hand to 3 and 2, on purpose different from the real 2 and 1. They
    // first put the two owners on either side of the limit of three, and later show that opening
    // the animals really counted them again.
    exec(u"UPDATE {IZVSTAV} SET BROJ_GRLA = 3 WHERE SH_VLASNIKA = '0001'"_s);
    exec(u"UPDATE {IZVSTAV} SET BROJ_GRLA = 2 WHERE SH_VLASNIKA = '0002'"_s);
    krave::IZVNAL &o = shared->record<krave::IZVNAL>();
    o.BROJ = 4;
    o.VRSTA = u"Izvod"_s;
    ui::ListWindow *w = start(u"SpisakVlasnikaIzvod"_s);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->list()->rowCount(), 2);
    EXPECT_EQ(w->list()->total(u"Grla:"_s).toInt(), 5);
    // An owner with fewer than three animals is red, text and selection bar alike.
    EXPECT_FALSE(w->list()->row(0)->colours.text.isValid());
    EXPECT_EQ(w->list()->row(1)->colours.text, QColor(255, 0, 0));
    EXPECT_EQ(w->list()->row(1)->colours.selectedBackground, QColor(255, 0, 0));
    EXPECT_TRUE(w->button(u"deleteAll"_s)->isHidden());

    // "Izvod" opens the animals of the order, which count the lines again.
    bool opened = false;
    uitest::callAndAct<ui::ListWindow>(
        u"IzvodPoNalogu"_s, [&](ui::ListWindow &animals) { opened = animals.list()->rowCount() == 3; },
        [&] {
            // `runAction` returns no response, so the lambda gives back Completed just to fit the
            // form of the call.
            w->runAction(u"prepare"_s);
            return ui::ResponseCode::Completed;
        });
    EXPECT_TRUE(opened);
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {IZVSTAV} WHERE BROJ = 4 ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|2"_s, u"0002|1"_s}));

    // Hidden until Ctrl+D.
    w->runAction(u"deleteAll"_s);
    // The action was run while its button was hidden, and both owners are still there: hiding the
    // button also blocks what it does, not just its display.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {IZVSTAV} WHERE BROJ = 4"_s), QStringList{u"2"_s});
    // The shortcut's signal is sent directly, which works without the window having the keyboard
    // focus that a real key press would need.
    for (QShortcut *key : w->window()->findChildren<QShortcut *>())
        if (key->key() == QKeySequence(u"Ctrl+D"_s))
            emit key->activated();
    EXPECT_FALSE(w->button(u"deleteAll"_s)->isHidden());
    w->runAction(u"deleteAll"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {IZVSTAV} WHERE BROJ = 4"_s), QStringList{u"0"_s});
}

// "OBRIŠI SVE" that the database refuses leaves every owner of the order and says what to do.
TEST_P(OrderWindowTest, ARefusedDeletionOfTheOrdersOwnersKeepsThemAndIsTold)
{
    datatest::insertRow<krave::IZVNAL>(*session, [](krave::IZVNAL &o) {
        o.BROJ = 4;
        o.VRSTA = u"Izvod"_s;
    });
    ASSERT_EQ(ex::fillOrderOwners(*session, krave::herdbook::extractProfile(), 4, {false, 0, true}, nullptr), 2);
    krave::IZVNAL &o = shared->record<krave::IZVNAL>();
    o.BROJ = 4;
    o.VRSTA = u"Izvod"_s;
    ui::ListWindow *w = start(u"SpisakVlasnikaIzvod"_s);
    ASSERT_TRUE(w);
    // Ctrl+D comes first because "deleteAll" does nothing while its button is hidden; without it
    // no DELETE would reach the database and nothing would be refused.
    for (QShortcut *key : w->window()->findChildren<QShortcut *>())
        if (key->key() == QKeySequence(u"Ctrl+D"_s))
            emit key->activated();
    // Refused only now, after the order has been filled and the list opened, so that the one thing
    // to fail is the deletion itself.
    refuseStatements(u"IZVSTAV"_s, u"DELETE"_s);
    ui::MessageRecorder messages(1);
    w->runAction(u"deleteAll"_s);
    ASSERT_FALSE(messages.messages().isEmpty());
    // The last message is read, since messages may come before the outcome. Its start is fixed;
    // after the line break come the "# " mark and the engine's text.
    const QString told = messages.messages().last().text;
    EXPECT_TRUE(told.startsWith(u"Vlasnici naloga nisu obrisani: baza nije primila brisanje i nalog je ostao kakav je "
                                u"bio. Pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"# "_s) && told.contains(u"refused"_s)) << told.toStdString();
    // Both owners remain. A deletion that had gone through for one of them would show 1 here.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {IZVSTAV} WHERE BROJ = 4"_s), QStringList{u"2"_s});
}

TEST_P(OrderWindowTest, TheExtractListShowsHerdBookCowsAndCountsThoseWithoutACentralSire)
{
    // B9 has a central key and K7 has none. Once RS03 is given B9 as its sire, one of the two
    // listed cows is red, RS01; without this change a total that simply counted all rows could not
    // be told from the right one.
    datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
        b.HB = u"B9"_s;
        b.IME_BIKA = u"Bor"_s;
        b.KLJUC = 9;
    });
    exec(u"UPDATE {GRLA} SET OTAC = 'B9' WHERE IDG = 'RS03'"_s);
    ui::ListWindow *w = start(u"BrowseIzvod"_s);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->list()->rowCount(), 2);   // RS02 has a register number only, RS04 is a heifer
    EXPECT_EQ(w->list()->total(u"UKGRLA"_s).toInt(), 2);
    EXPECT_EQ(w->list()->total(u"UKCRVENIH"_s).toInt(), 1);
    // The window is drawn into an image to measure it: it has to fit a screen of 1366 by 768.
    const QImage shot = w->window()->grab().toImage();
    EXPECT_LE(shot.width(), 1366);
    EXPECT_LE(shot.height(), 768);
}


// The first-calvers' query compares a text in capitals whatever the case typed.
TEST_P(OrderWindowTest, TheFirstCalversQueryComparesATextInCapitals)
{
    const qint32 from = core::dayNumber(2025, 1, 1), to = core::dayNumber(2025, 3, 31);
    // Both cows calve for the first time inside the period, RS01 on its first day and RS03 ten
    // days later, so the unfiltered list has two rows.
    kravetest::Herd(*session).calving(u"RS01"_s, from, 1).calving(u"RS03"_s, from + 10, 1);
    // Takes the place of the window that asks for the period: the list calls "UnosPerioda" by its
    // name and then reads the period from the application's state. It must be registered before
    // the list starts. The days are captured by value because the registry keeps the function.
    registry.add(u"UnosPerioda"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [from, to](const ui::ProcedureCall &) {
                     ui::Period p = ui::AppState::instance().period();
                     p.from = from;
                     p.to = to;
                     ui::AppState::instance().setPeriod(p);
                     return ui::ResponseCode::Completed;
                 });
    ui::ListWindow *w = start(u"IzvodZaPrvotelke"_s);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->list()->rowCount(), 2);
    // The same rule as in the order's query, checked on this list's own fields. Neither cow has a
    // register year, so 0 finds both.
    const struct { const char *title, *typed; int found; } cases[] = {
        {"OTAC", "k7", 1}, {"HB", "rb-9", 1}, {"Ime vlasnika", "jović ana", 1}, {"GODINA REGISTRA", "0", 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(queried(*w, QString::fromUtf8(c.title), QString::fromUtf8(c.typed)), c.found) << c.title;
}

// The first-calvers of the period after its question, picked out under the query's window: once
// however many first calvings, with the dam's number by its kind, the count and the five tabs;
// the book tab holds the animals of the chosen book (before a choice, those without one), found
// by their register year.
TEST_P(OrderWindowTest, TheFirstCalversListShowsThePeriodsFirstCalversWithTheirDamsNumbers)
{
    const qint32 from = core::dayNumber(2025, 1, 1), to = core::dayNumber(2025, 3, 31);
    // The dams are chosen to give each form of the dam's number: RS02 is out of RS01 and shows
    // "HB:77", RS03 is out of RS02, which has a register number only, and shows "RB:55", and RS01
    // has no dam and shows a bare "RB:".
    exec(u"UPDATE {GRLA} SET IDM = 'RS01' WHERE IDG = 'RS02'"_s);
    exec(u"UPDATE {GRLA} SET IDM = 'RS02', KNJIGA = 'A' WHERE IDG = 'RS03'"_s);
    exec(u"UPDATE {GRLA} SET GODREG = 2024 WHERE IDG = 'RS01'"_s);
    exec(u"UPDATE {GRLA} SET GODREG = 2020 WHERE IDG = 'RS02'"_s);
    // The days stand on the edges. RS01 calves on the first day and RS02 on the last, and both
    // count; RS04 calves one day before the period and does not. RS03 has two first calvings
    // inside the period and may still appear once.
    kravetest::Herd(*session)
        .calving(u"RS01"_s, from, 1)
        .calving(u"RS02"_s, to, 1)
        .calving(u"RS03"_s, from + 10, 1)
        .calving(u"RS03"_s, from + 20, 1)
        .calving(u"RS04"_s, from - 1, 1);
    registry.add(u"UnosPerioda"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [from, to](const ui::ProcedureCall &) {
                     ui::Period p = ui::AppState::instance().period();
                     p.from = from;
                     p.to = to;
                     ui::AppState::instance().setPeriod(p);
                     return ui::ResponseCode::Completed;
                 });
    // The watcher must exist before the list starts, since it notes the progress windows that
    // close while it lives. Being optional, it can be ended as soon as the one window expected has
    // been checked.
    std::optional<uitest::ProgressWindows> progress(std::in_place);
    ui::ListWindow *w = start(u"IzvodZaPrvotelke"_s);
    ASSERT_TRUE(w);
    // The query's window stood while the first-calvers were picked out.
    EXPECT_EQ(uitest::ProgressWindows::lines(progress->closed), QStringList{u"Executing query...|Obrada u toku..."_s});
    progress.reset();
    QStringList headers, tabs;
    for (const ui::ListColumn &c : w->list()->declaration().columns)
        headers << c.header;
    for (const ui::ListSortOrder &o : w->list()->declaration().orders)
        tabs << o.tab;
    EXPECT_EQ(headers, (QStringList{u"IDG"_s, u"TETOVIR"_s, u"VLASNIK"_s, u"HB"_s, u"RB"_s, u"IME GRLA"_s, u"DATUM"_s,
                                    u"RASA"_s, u"K"_s, u"Knjiga"_s, u"GOD."_s, u"R.BR."_s, u"OTAC"_s, u"TM"_s, u"IDM"_s,
                                    u"HB/RB MAJKE"_s, u"SLUZBA"_s}));
    EXPECT_EQ(tabs, (QStringList{u"&1) ID"_s, u"&2) TETOVIR"_s, u"&3) Šifra vlasnika"_s, u"4) Matični broj"_s,
                                 u"&5) Knjiga"_s}));
    // The column is looked up by its header, so the checks of the dams' numbers do not depend on
    // its position.
    const int damColumn = int(headers.indexOf(u"HB/RB MAJKE"_s));
    const auto shown = [&] {
        QStringList out;
        for (int i = 0; i < w->list()->rowCount(); ++i)
            out << w->list()->model()->index(i, 0).data().toString().trimmed() + u"|"_s
                       + w->list()->model()->index(i, damColumn).data().toString().trimmed();
        return out;
    };
    EXPECT_EQ(shown(), (QStringList{u"RS01|RB:"_s, u"RS02|HB:77"_s, u"RS03|RB:55"_s}));
    // Three animals, although four first calvings fall inside the period: RS03's second one adds
    // nothing.
    EXPECT_EQ(w->list()->total(u"UKUPNO"_s).toInt(), 3);
    for (const char *action : {"extract", "extractOOO", "certificate"})
        EXPECT_TRUE(w->button(QString::fromLatin1(action))->isEnabled()) << action;
    EXPECT_TRUE(w->button(u"book"_s)->isHidden());
    // Orders count from 0, so 4 is the fifth tab, "Knjiga". Its rows differ from the other tabs:
    // no book has been chosen, so RS03 in book A drops out, and RS02 of 2020 comes before RS01 of
    // 2024. The button for choosing a book shows on this tab and was hidden on the first.
    w->list()->setOrder(4);
    QApplication::processEvents();
    // In register order, found by the register year typed.
    EXPECT_EQ(shown(), (QStringList{u"RS02|HB:77"_s, u"RS01|RB:"_s}));
    EXPECT_FALSE(w->button(u"book"_s)->isHidden());
    // No animal has the year 2021, so the search goes on to the next one in order, RS01 of 2024. A
    // year that exists, 2020, finds its own animal.
    ASSERT_TRUE(w->list()->locate(u"2021"_s));
    EXPECT_EQ(w->list()->current()->texts.value(0).trimmed(), u"RS01"_s);
    ASSERT_TRUE(w->list()->locate(u"2020"_s));
    EXPECT_EQ(w->list()->current()->texts.value(0).trimmed(), u"RS02"_s);
    const QImage shot = w->window()->grab().toImage();
    // A picture of the window is saved only when the variable names a file; an ordinary run leaves
    // nothing on the disk.
    if (const QString path = qEnvironmentVariable("G32_FIRSTCALVERS"); !path.isEmpty())
        shot.save(path);
    EXPECT_LE(shot.width(), 1366);
    EXPECT_LE(shot.height(), 768);
}

// First-calvers that cannot be picked out of the calvings are told under the list's own
// mark ("# "), after what the list then shows and what to do.
TEST_P(OrderWindowTest, FirstCalversThatCannotBePickedOutAreToldUnderTheListsMark)
{
    kravetest::Herd(*session).calving(u"RS01"_s, core::dayNumber(2025, 1, 10), 1);
    // The calvings' parity made a text: the calvings no longer open for the selection.
    exec(u"ALTER TABLE {Promene} RENAME COLUMN PARITET TO PARITET_X"_s);
    // The column is there again under its old name but as a text, so the failure is one of type
    // and not of a missing column.
    exec(u"ALTER TABLE {Promene} ADD COLUMN PARITET VARCHAR(10)"_s);
    registry.add(u"UnosPerioda"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) {
                     ui::Period p = ui::AppState::instance().period();
                     p.from = core::dayNumber(2025, 1, 1);
                     p.to = core::dayNumber(2025, 3, 31);
                     ui::AppState::instance().setPeriod(p);
                     return ui::ResponseCode::Completed;
                 });
    ui::MessageRecorder messages;
    start(u"IzvodZaPrvotelke"_s);
    // First the selection's failure; the list's own tables then fail to open as well.
    ASSERT_FALSE(messages.messages().isEmpty());
    // The first message is the one under test; later ones, from the list's own tables, are not
    // compared.
    const QString text = messages.messages().first().text;
    // Cut at the first line break: before it the advice to the user, after it the code with the
    // engine's words.
    const QStringList told{text.section(u'\n', 0, 0), text.section(u'\n', 1)};
    EXPECT_EQ(told[0], u"Prvotelke izabranog perioda nisu izdvojene, pa ih spisak ne prikazuje. Zatvorite spisak i "
                       u"otvorite ga ponovo; ako se greška ponovi, javite je podršci."_s);
    // Asks for a number, which may be negative, then "# " and at least one more character, as in
    // "-12# text". The code itself differs between engines, so its value is left open.
    static const QRegularExpression codeMarkWords(u"^-?\\d+# \\S"_s);
    EXPECT_TRUE(codeMarkWords.match(told[1]).hasMatch()) << told[1].toStdString();
}

TEST_P(OrderWindowTest, TheOrganisationsExtractIsOneExtractWithNumberedLinesAndThreeSignatures)
{
    // The herd-book form: RS02, with a register number only, stays off; the report date
    // after the main organisation's place.
    const qint32 day = core::dayNumber(2025, 8, 1);
    data::Result r;
    // The mark is empty, so this print carries no code. `r` is filled while the lines are read for
    // the print and is checked before the text is compared, so a failed read is told with the
    // engine's words and not as a difference in the text.
    krave::extracts::OrderPrint print(krave::extracts::organisationExtractLines(*session, false, &r), QString(), day,
                                      krave::extracts::organisationLayout(day));
    ASSERT_TRUE(r) << r.text().toStdString();
    report::testing::expectMatchesGolden(textOf(print), QStringLiteral(HERDBOOK_TEST_DATA "/organisation_extract.txt"));
}

// The organisation's extract shows the column headings once on its first page, inside the
// heading block under the title, and at the top of every page after it.
TEST_P(OrderWindowTest, TheOrganisationsExtractHeadsItsFirstPageInTheBlockAndTheOthersAtTheTop)
{
    QList<ex::ExtractLine> lines;
    // The lines are made in memory, so the length of the extract does not depend on the herd;
    // forty are enough to go past the first page.
    for (int i = 1; i <= 40; ++i) {
        ex::ExtractLine l;
        // The number is padded to two digits, RS01 to RS40. A search for "RS01" by part of a line
        // therefore cannot hit another cow, as "RS1" would hit RS10.
        l.id = u"RS%1"_s.arg(i, 2, 10, QChar(u'0'));
        l.name = u"Krava %1"_s.arg(i);
        l.ownerCode = u"0001"_s;
        lines << l;
    }
    const qint32 day = core::dayNumber(2025, 8, 1);
    krave::extracts::OrderPrint print(lines, QString(), day, krave::extracts::organisationLayout(day));
    // The text before the first page mark becomes element 0, so the first page is `pages[1]` and
    // the second `pages[2]`.
    const QStringList pages = textOf(print).split(u"=== page "_s);
    ASSERT_GE(pages.size(), 3);   // the sheet's line, then two pages at least
    const auto rowsOf = [](const QString &page) {
        QStringList rows = page.split(u'\n');
        rows.removeFirst();   // the page's own line
        return rows;
    };
    const QStringList first = rowsOf(pages[1]);
    // Gives the index of the first row that contains the text, or -1. Because -1 would pass as
    // "before" anything, the title is first required to be at 0 or later; the headings are then
    // compared with the title and with the first cow.
    const auto at = [](const QStringList &rows, const QString &text) {
        for (int i = 0; i < rows.size(); ++i)
            if (rows[i].contains(text))
                return i;
        return -1;
    };
    const int title = at(first, u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s);
    const int headings = at(first, u"Редни"_s);
    ASSERT_GE(title, 0);
    EXPECT_GT(headings, title);
    EXPECT_LT(headings, at(first, u"RS01"_s));
    // The headings stand inside the title's block on page one; a second set at the top of that
    // page would make this count 2.
    EXPECT_EQ(first.filter(u"Редни"_s).size(), 1);
    const QStringList second = rowsOf(pages[2]);
    ASSERT_FALSE(second.isEmpty());
    EXPECT_TRUE(second.first().contains(u"Редни"_s)) << second.first().toStdString();
    // The title block belongs to the first page alone; the pages after it repeat just the
    // headings.
    EXPECT_EQ(at(second, u"ИЗВОД ИЗ ГЛАВНЕ МАТИЧНЕ ЕВИДЕНЦИЈЕ"_s), -1);
}

// The organisation's extract sends each printed cow under one mark: not a supplement, the sire as the
// cow names it with the bull's central key (0 without one), and neither the short number, the holding,
// the address nor the parity.
TEST_P(OrderWindowTest, TheOrganisationsExtractSendsItsCowsWithTheSiresCentralKey)
{
    datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
        b.HB = u"B9"_s;
        b.IME_BIKA = u"Bor"_s;
        b.KLJUC = 9;
    });
    exec(u"UPDATE {GRLA} SET OTAC = 'B9' WHERE IDG = 'RS03'"_s);
    // RS01 is given a holding on purpose, so that the empty HID in the row sent shows it was left
    // out and not merely missing from the cow.
    exec(u"UPDATE {GRLA} SET HID = 'RS900' WHERE IDG = 'RS01'"_s);
    data::Result r;
    const QList<ex::ExtractLine> lines = krave::extracts::organisationExtractLines(*session, false, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    // This send belongs to no order: the mark comes from the time passed in, and the options for
    // the organisation decide which of the cow's details go out.
    const ex::ExtractSendOutcome sent =
        ex::sendExtract(*session, krave::herdbook::extractProfile(), lines, {u"1234"_s, u"PSS Mačva"_s, 2025},
                        core::dayNumber(2025, 8, 1), QDateTime(QDate(2025, 8, 1), QTime(9, 30, 15)),
                        krave::extracts::organisationSendOptions());
    ASSERT_TRUE(sent.sent) << sent.error.toStdString();
    // RS01 and RS03. RS02 has no herd-book number and RS04 is a heifer.
    EXPECT_EQ(sent.rows, 2);
    // In the rows, "77" has become "HB-77" while "RB-9" stays as it is, and the sires' keys are 0
    // for K7 and 9 for B9. The empty places after the organisation's name are ID4, HID, HIDADRESA
    // and ADRESA; the 0 after them is the parity.
    EXPECT_EQ(rows(u"SELECT REDBR, ID, DOPUNA, GODINA, HB, OTAC_HB, OTAC_IME, KLJUC_BIKA, VLASNIK, MESTO, NAZIV_OOO, "
                   "ID4, HID, HIDADRESA, ADRESA, PARITET, OZNAKA FROM {EIIZVODKRAVE} ORDER BY REDBR"_s),
              (QStringList{u"1|RS01|0|2025|HB-77|K7|Kosovac|0|Petrović Marko|Bogatić|PSS Mačva|||||0|2025-08-01-093015"_s,
                           u"2|RS03|0|2025|RB-9|B9|Bor|9|Jović Ana|Bogatić|PSS Mačva|||||0|2025-08-01-093015"_s}));
}

// Two procedures in one test: the switch that lets the central organisations see the certificates,
// first by its functions and then by its window, and the reset of the supplement mark on the
// animals.
TEST_P(OrderWindowTest, CertificateAccessAndTheSupplementMarkReset)
{
    // No row of the organisation: nothing to store, and the user is told why.
    EXPECT_FALSE(krave::extracts::certificateAccess(*shared).has_value());
    // Starts as true, so the false found below must have been written by the call.
    bool stored = true;
    EXPECT_EQ(krave::extracts::setCertificateAccess(*shared, true, &stored),
              u"Došlo je do greške promena nije evidentirana\nOrganizacija sa matičnim brojem 1234 nije upisana u "
              u"centralni spisak organizacija. Proverite matični broj u postavkama programa (File / \"Postavke "
              u"programa\"); ako je tačan, javite se glavnoj odgajivačkoj organizaciji."_s);
    EXPECT_FALSE(stored);
    datatest::insertRow<krave::OOOSIFRE>(*session, [](krave::OOOSIFRE &o) { o.IDOOO = u"1234"_s; });
    EXPECT_EQ(krave::extracts::setCertificateAccess(*shared, true, &stored), u"Dozvoljen je uvid ROO i GOO u matične listove!"_s);
    EXPECT_TRUE(stored);
    EXPECT_EQ(rows(u"SELECT DOZVOLI_PREGLED FROM {OOOSIFRE}"_s), QStringList{u"1"_s});
    EXPECT_EQ(krave::extracts::certificateAccess(*shared), std::optional<bool>(true));
    EXPECT_EQ(krave::extracts::setCertificateAccess(*shared, false), u"Nije dozvoljen uvid ROO i GOO u matične listove!"_s);
    EXPECT_EQ(rows(u"SELECT DOZVOLI_PREGLED FROM {OOOSIFRE}"_s), QStringList{u"0"_s});

    // The window shows the switch as stored; Cancel stores nothing, OK stores the box and tells it.
    exec(u"UPDATE {OOOSIFRE} SET DOZVOLI_PREGLED = 7"_s);
    // The switch was set to 7, which the window shows as ticked. Cancel has to leave exactly 7, so
    // a window that wrote back its own 1 would be noticed. OK comes second because it replaces the
    // 7 with 0.
    const struct { const char *button; const char *stored; QString told; } presses[] = {
        {"Cancel", "7", QString()},
        {"OK", "0", u"Nije dozvoljen uvid ROO i GOO u matične listove!"_s},
    };
    for (const auto &p : presses) {
        SCOPED_TRACE(p.button);
        ui::MessageRecorder messages(1);
        bool shown = false;
        const ui::ResponseCode response = uitest::callAndAct<ui::WindowController>(
            u"DozvoliUvid"_s,
            [&](ui::WindowController &w) {
                EXPECT_EQ(w.window()->windowTitle(), u"UVID U MATIČNE LISTOVE"_s);
                auto *box = w.widget()->findChild<QCheckBox *>(u"DOZVOLIU"_s);
                ASSERT_TRUE(box);
                // Read before the box is cleared below, as this is the state in which the window
                // opened.
                shown = box->isChecked();
                // The window shows the box's text whole, also in bold as the
                // box shows it with the focus.
                EXPECT_EQ(windowcheck::problems(w.window()), QStringList());
                if (const QString shot = qEnvironmentVariable("G32_SHOT"); !shot.isEmpty())
                    w.window()->grab().save(shot);
                // The box is cleared in both runs. With Cancel that change must be dropped, and
                // with OK it is stored as 0.
                box->setChecked(false);
                w.widget()->findChild<QPushButton *>(QString::fromLatin1(p.button))->click();
            },
            [&] {
                ui::ProcedureCall caller;
                caller.session = shared;
                caller.frame = frame.get();
                return registry.call(u"DozvoliUvid"_s, ui::RequestCode::None, caller, nullptr);
            });
        EXPECT_TRUE(shown);
        // An empty expected message stands for the cancelled run, so one field decides both the
        // response and whether anything is told.
        EXPECT_EQ(response, p.told.isEmpty() ? ui::ResponseCode::Cancelled : ui::ResponseCode::Completed);
        EXPECT_EQ(rows(u"SELECT DOZVOLI_PREGLED FROM {OOOSIFRE}"_s), QStringList{QString::fromLatin1(p.stored)});
        EXPECT_EQ(messages.messages().isEmpty() ? QString() : messages.messages().last().text, p.told);
    }

    // All four animals are marked, and then RS04 is culled, so the reset has three marks to clear
    // and one to keep.
    exec(u"UPDATE {GRLA} SET FLAG3 = 1"_s);
    exec(u"UPDATE {GRLA} SET STATUS = 'I' WHERE IDG = 'RS04'"_s);
    ASSERT_TRUE(krave::extracts::clearSupplementMarks(*shared));
    EXPECT_EQ(rows(u"SELECT IDG FROM {GRLA} WHERE FLAG3 = 1"_s), QStringList{u"RS04"_s});   // the culled keep it

    // "Ne" to the question clears no mark and tells nothing more.
    exec(u"UPDATE {GRLA} SET FLAG3 = 1"_s);
    // 2 answers the question with its second button, "Ne".
    ui::MessageRecorder declined(2);
    ui::ProcedureCall caller;
    caller.session = shared;
    EXPECT_EQ(registry.call(u"UkloniOznakuDopune"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
    // Events are handled first, so that a message shown late would also be counted; exactly one,
    // the question itself, is allowed.
    uitest::settle();
    ASSERT_EQ(declined.messages().size(), 1);
    EXPECT_EQ(declined.messages().first().caption, u"DOPUNA IZVODA"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA} WHERE FLAG3 = 1"_s), QStringList{u"4"_s});
}

// A central list or a register that refuses the change keeps its values, and the user is told
// what was not done, what to do, and the engine's words.
TEST_P(OrderWindowTest, ARefusedAccessSwitchOrMarkResetChangesNothingAndIsTold)
{
    datatest::insertRow<krave::OOOSIFRE>(*session, [](krave::OOOSIFRE &o) { o.IDOOO = u"1234"_s; });
    // UPDATE alone is refused, so the organisation's row is found and the failure is that of the
    // write. This gives another text than the one for a missing row.
    refuseStatements(u"OOOSIFRE"_s, u"UPDATE"_s);
    bool stored = true;
    const QString told = krave::extracts::setCertificateAccess(*shared, true, &stored);
    EXPECT_FALSE(stored);
    const QString advice = u"Došlo je do greške promena nije evidentirana\nCentralna baza nije dostupna ili nije "
                           u"prihvatila izmenu. Proverite internet konekciju i pokušajte ponovo.\n"_s;
    EXPECT_TRUE(told.startsWith(advice) && told.size() > advice.size()) << told.toStdString();
    EXPECT_EQ(rows(u"SELECT DOZVOLI_PREGLED FROM {OOOSIFRE}"_s), QStringList{u"0"_s});

    // The marks have to be set before updates of GRLA are refused, or the test's own statement
    // would fail too.
    exec(u"UPDATE {GRLA} SET FLAG3 = 1"_s);
    refuseStatements(u"GRLA"_s, u"UPDATE"_s);
    ui::MessageRecorder messages(1);   // "Da"
    ui::ProcedureCall caller;
    caller.session = shared;
    (void)registry.call(u"UkloniOznakuDopune"_s, ui::RequestCode::None, caller, nullptr);
    uitest::settle();
    // The question and then the refusal. All four marks below are still set, so no part of the
    // reset was kept.
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages().first().text, u"Ukloni oznaku dopuna izvoda za sva grla?"_s);
    const QString refused = u"Oznaka nije uklonjena ni kod jednog grla: baza nije promenjena. Pokušajte ponovo; ako se "
                            u"greška ponovi, javite je podršci.\n"_s;
    EXPECT_TRUE(messages.messages().last().text.startsWith(refused)) << messages.messages().last().text.toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {GRLA} WHERE FLAG3 = 1"_s), QStringList{u"4"_s});
}

// The starter of the outside program is replaced by one that notes the command, so no program is
// run. The test goes through a declined question, the default command, one from the organisation's
// settings that must be ignored, and one from the installation's file.
TEST_P(OrderWindowTest, RemoteHelpStartsTheInstallationsCommandAndReportsAFailedStart)
{
    QStringList started;
    bool starts = true;
    // The starter is shared by the whole program. The old one is kept and put back at the end,
    // because the replacement refers to variables of this test and must not be called after them.
    common::RemoteHelpStarter saved = common::remoteHelpStarter();
    common::remoteHelpStarter() = [&](const QString &command) {
        started << command;
        return starts;
    };
    ui::MessageRecorder messages(2);   // "Odustani"
    ui::ProcedureCall caller;
    caller.session = shared;
    EXPECT_EQ(registry.call(u"PomocNaDaljinu"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
    EXPECT_TRUE(started.isEmpty());
    // The same recorder now answers with the first button, so from here on the command is started.
    messages.setAnswer(1);
    EXPECT_EQ(registry.call(u"PomocNaDaljinu"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Completed);
    EXPECT_EQ(started, QStringList{u"quickassist.exe"_s});
    // A command in the organisation's settings rows is not run: only the installation's.
    state->setSetting(u"PomocNaDaljinu"_s, u"iz-baze --bilo-sta"_s);
    // The command is still the default one, since a setting kept in the database must not decide
    // which program runs on this computer.
    EXPECT_EQ(registry.call(u"PomocNaDaljinu"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Completed);
    EXPECT_EQ(started.last(), u"quickassist.exe"_s);
    {
        const core::InstallationSettings installation;
        core::IniFile ini(installation.path(), core::CodePage::Utf8);
        // The file is loaded before the value is set, so that saving keeps the other entries it
        // holds.
        ini.load();
        ini.setValue(u"RemoteHelp"_s, u"PomocNaDaljinu"_s, u"pomoc --start"_s);
        ASSERT_TRUE(ini.save());
    }
    starts = false;
    registry.call(u"PomocNaDaljinu"_s, ui::RequestCode::None, caller, nullptr);
    // The command is noted before the starter gives its answer, so it is seen here although the
    // start failed. The message names the same command, to show the user which program was not
    // found.
    EXPECT_EQ(started.last(), u"pomoc --start"_s);
    EXPECT_EQ(messages.messages().last().text, u"Pomoć na daljinu nije pokrenuta. Program za pomoć na daljinu mora da bude instaliran tamo gde ga navodi "
                                                 "podešavanje instalacije (RemoteHelp, PomocNaDaljinu). Proverite instalaciju ili pozovite "
                                                 "podršku svoje organizacije.\nProgram: pomoc --start"_s);
    common::remoteHelpStarter() = saved;
    {
        const core::InstallationSettings installation;
        core::IniFile ini(installation.path(), core::CodePage::Utf8);
        ini.load();
        // The installation's file is not part of the test's database, so the entry is emptied by
        // hand; otherwise "pomoc --start" would still be there for whatever reads the file next.
        ini.setValue(QStringLiteral("RemoteHelp"), QStringLiteral("PomocNaDaljinu"), QString());
        EXPECT_TRUE(ini.save());
    }
}

// Two kinds of supplement for the same order 6: first the animals marked for it, then the
// first-calvers of a period. Each start of a list counts the owners' lines again, and the expected
// counts follow from one start to the next.
TEST_P(OrderWindowTest, TheSupplementListsShowTheMarkedAnimalsOrThePeriodsFirstCalversOfTheOrdersOwners)
{
    datatest::insertRow<krave::IZVNAL>(*session, [](krave::IZVNAL &o) {
        o.BROJ = 6;
        o.VRSTA = u"Dopuna izvoda"_s;
    });
    datatest::insertRow<krave::IZVSTAV>(*session, [](krave::IZVSTAV &l) {
        l.BROJ = 6;
        l.SH_VLASNIKA = u"0001"_s;
    });
    // One marked animal for each owner: RS01 of 0001 and the heifer RS04 of 0002. A supplement
    // takes the marked heifer, which the ordinary extract would leave out.
    exec(u"UPDATE {GRLA} SET FLAG3 = 1 WHERE IDG IN ('RS01', 'RS04')"_s);
    exec(u"UPDATE {GRLA} SET STATUS = 'Ž' WHERE IDG = 'RS04'"_s);
    krave::IZVNAL &o = shared->record<krave::IZVNAL>();
    o.BROJ = 6;
    o.VRSTA = u"Dopuna izvoda"_s;
    // Only the order's owners: 0002's marked heifer stays out until 0002 is on the order.
    // The counting runs under "Executing query...", closed before the list opens.
    std::optional<uitest::ProgressWindows> progress(std::in_place);
    ui::ListWindow *w = start(u"DopunaPoNalogu"_s);
    ASSERT_TRUE(w);
    EXPECT_EQ(uitest::ProgressWindows::lines(progress->closed), QStringList{u"Executing query...|"_s});
    progress.reset();
    EXPECT_EQ(w->list()->rowCount(), 1);
    EXPECT_TRUE(w->button(u"print"_s)->isEnabled());
    // 0001 has two animals for an ordinary extract, but one is marked, so its count here is 1.
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {IZVSTAV} WHERE BROJ = 6"_s), QStringList{u"0001|1"_s});
    // The first list is closed and its events handled before the next start, so that the list is
    // opened anew and counts with the second owner on the order.
    w->window()->close();
    QApplication::processEvents();
    datatest::insertRow<krave::IZVSTAV>(*session, [](krave::IZVSTAV &l) {
        l.BROJ = 6;
        l.SH_VLASNIKA = u"0002"_s;
    });
    w = start(u"DopunaPoNalogu"_s);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->list()->rowCount(), 2);
    // A heifer still marked as a live one is blue.
    for (int i = 0; i < 2; ++i) {
        const bool heifer = w->list()->row(i)->texts.first().trimmed() == u"RS04"_s;
        // An invalid colour stands for the ordinary one, expected for RS01; the rows are
        // recognised by identifier, so their order does not matter.
        EXPECT_EQ(w->list()->row(i)->colours.text, heifer ? QColor(0, 0, 255) : QColor()) << i;
    }
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {IZVSTAV} WHERE BROJ = 6 ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|1"_s, u"0002|1"_s}));
    w->window()->close();
    QApplication::processEvents();

    // The first-calvers' supplement asks the period first; a cancel opens nothing and counts nothing.
    const qint32 calved = core::dayNumber(2025, 2, 1);
    // RS02 calves on 1 February 2025, inside the period. RS03 calves 100 days earlier, on 24
    // October 2024, and stays out. RS02 carries no supplement mark, so it can be listed by its
    // calving alone.
    kravetest::Herd(*session).calving(u"RS02"_s, calved, 1).calving(u"RS03"_s, calved - 100, 1);
    bool periodGiven = false;
    registry.add(u"UnosPerioda"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [&periodGiven](const ui::ProcedureCall &) {
                     if (!periodGiven)
                         return ui::ResponseCode::Cancelled;
                     ui::Period p = ui::AppState::instance().period();
                     p.from = core::dayNumber(2025, 1, 1);
                     p.to = core::dayNumber(2025, 3, 31);
                     ui::AppState::instance().setPeriod(p);
                     return ui::ResponseCode::Completed;
                 });
    // `o` still refers to the shared buffer, so this changes the kind of the current order for the
    // window that starts next.
    o.VRSTA = u"Dopuna prvotelke"_s;
    const int open = frame->mdiArea()->subWindowList().size();
    start(u"DopunaPoNaloguPrvoT"_s);
    // The number of windows in the frame is compared, which shows that a cancelled question left
    // not even an empty list behind. The counts of the earlier list stay too.
    EXPECT_EQ(frame->mdiArea()->subWindowList().size(), open);
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {IZVSTAV} WHERE BROJ = 6 ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|1"_s, u"0002|1"_s}));
    periodGiven = true;
    progress.emplace();
    w = start(u"DopunaPoNaloguPrvoT"_s);
    ASSERT_TRUE(w);
    EXPECT_EQ(uitest::ProgressWindows::lines(progress->closed), QStringList{u"Executing query...|"_s});
    ASSERT_EQ(w->list()->rowCount(), 1);
    // RS02 gives 0001 its 1. 0002 has no first-calver in the period, and its earlier 1 is set to
    // 0, not left standing.
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, BROJ_GRLA FROM {IZVSTAV} WHERE BROJ = 6 ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|1"_s, u"0002|0"_s}));
}

// The prints by code ask "Select the Order" first, its one order chosen at the
// start; a cancel there ends the print before the copies are asked, and OK goes
// on to the copies (cancelled here, so no print and no text file).
TEST_P(OrderWindowTest, ThePrintsByCodeAskTheOrderFirst)
{
    int copiesAsked = 0;
    // Takes the place of the window that asks for the number of copies: it counts its calls and
    // cancels, so the test sees how far a print went without anything being printed.
    registry.add(u"IzborBrojaKopija"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [&copiesAsked](const ui::ProcedureCall &) {
                     ++copiesAsked;
                     return ui::ResponseCode::Cancelled;
                 });
    const QString code = u"2025-08-01-093015"_s;
    // The prints take the code and the owner from the shared buffers, so these are filled
    // directly; no row of an order is needed.
    shared->record<krave::IZVNAL>().POSLEDNJI_KOD = code;
    shared->record<krave::VLASNICI>().IME = u"Petrović Marko"_s;
    shared->record<krave::VLASNICI>().BPG = u"BPG1"_s;
    const QString file = krave::extracts::codeFilePath(u"Petrović Marko"_s, code);
    // A file left from an earlier run would make the last check fail, so it is removed first.
    QFile::remove(file);

    ui::ProcedureCall caller;
    caller.session = shared;
    caller.frame = frame.get();
    for (const bool ok : {false, true}) {
        for (const QString &name : {u"IspisIzvodaPoKodu"_s, u"IspisIzvodaPoKodu1"_s, u"IzvodPoKoduKopija"_s}) {
            SCOPED_TRACE(name.toStdString() + (ok ? " OK" : " Cancel"));
            QString title;
            QStringList offered;
            int highlighted = -1;
            bool shown = false;
            // Answered once the print's dialog runs; flushed below when none opened.
            QTimer::singleShot(0, [&] {
                // Looks for the visible dialog by its object name, notes what it offers and
                // presses the button of this round. The title, the list and the highlighted line
                // have to be read before the click, while the dialog is still there.
                for (QWidget *top : QApplication::topLevelWidgets()) {
                    auto *dialog = qobject_cast<QDialog *>(top);
                    if (!dialog || dialog->objectName() != u"selectOrder"_s || !dialog->isVisible())
                        continue;
                    shown = true;
                    title = dialog->windowTitle();
                    auto *list = dialog->findChild<QListWidget *>(u"orders"_s);
                    for (int i = 0; i < list->count(); ++i)
                        offered << list->item(i)->text();
                    highlighted = list->currentRow();
                    dialog->findChild<QPushButton *>(ok ? u"ok"_s : u"cancel"_s)->click();
                    return;
                }
            });
            const int before = copiesAsked;
            // Cancelled in both rounds: with "cancel" the order window ends the print, with "ok"
            // the window for the copies does. The count of copies asked tells the two apart.
            EXPECT_EQ(registry.call(name, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Cancelled);
            // If no dialog was opened, the timer is still waiting here. It refers to variables of
            // this round of the loop, so it must run before they are gone.
            QApplication::processEvents();
            ASSERT_TRUE(shown);
            EXPECT_EQ(title, u"Select the Order"_s);
            EXPECT_EQ(offered, QStringList{u"PO VLASNIKU ID4"_s});
            EXPECT_EQ(highlighted, 0);
            // The difference is taken for each print on its own: 1 after OK and 0 after Cancel,
            // whichever prints ran before.
            EXPECT_EQ(copiesAsked - before, ok ? 1 : 0);
        }
    }
    EXPECT_FALSE(QFile::exists(file));
}


// "POSLATO U GOO": the organisation's rows of the order's last code, red without the sire's
// central key, counted; another code typed lists its rows, an unused one none, and the buttons
// that act on rows follow; the query offers the sent rows' fields in capitals.
TEST_P(OrderWindowTest, TheRowsSentUnderACodeFollowTheTypedCode)
{
    // Inserts one sent row: organisation, code, animal and the sire's central key, where 0 means
    // that the sire has none and the row is shown red.
    const auto sentRow = [this](const char *org, const char *mark, const char *id, qint32 sire) {
        datatest::insertRow<krave::EIIZVODKRAVE>(*session, [=](krave::EIIZVODKRAVE &k) {
            k.IDOOO = QString::fromLatin1(org);
            k.OZNAKA = QString::fromLatin1(mark);
            k.ID = QString::fromLatin1(id);
            k.IDVLASNIKA = u"BPG1"_s;
            k.KLJUC_BIKA = sire;
        });
    };
    // K1 has two rows of this organisation, S1 without a sire's key and S2 with one, and K2 has
    // one. S4 has the same code K1 under organisation 9999, and must not be listed.
    sentRow("1234", "K1", "S1", 0);
    sentRow("1234", "K1", "S2", 5);
    sentRow("1234", "K2", "S3", 7);
    sentRow("9999", "K1", "S4", 0);   // another organisation's
    shared->record<krave::IZVNAL>().POSLEDNJI_KOD = u"K1"_s;
    ui::ListWindow *w = start(u"IzvodPoKodu"_s);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->window()->windowTitle(), u"POSLATO U GOO"_s);
    // The buttons that need rows to work on; they are enabled while the code has rows and disabled
    // when it has none.
    const QStringList acting = {u"extract"_s, u"summary"_s, u"certificates"_s, u"summaryAP"_s, u"summaryROO"_s};
    // Writes each row as its identifier, with " red" after it when its text is red, so that one
    // comparison covers both the rows and their colours.
    const auto listed = [w] {
        QStringList out;
        for (int i = 0; i < w->list()->rowCount(); ++i)
            out << w->list()->row(i)->texts.first().trimmed()
                       + (w->list()->row(i)->colours.text == QColor(255, 0, 0) ? u" red"_s : QString());
        return out;
    };
    EXPECT_EQ(listed(), (QStringList{u"S1 red"_s, u"S2"_s}));
    EXPECT_EQ(w->list()->total(u"UKGRLA"_s).toInt(), 2);
    EXPECT_EQ(w->list()->total(u"UKGRLAC"_s).toInt(), 1);
    for (const QString &name : acting)
        EXPECT_TRUE(w->button(name)->isEnabled()) << name.toStdString();
    EXPECT_FALSE(w->button(u"certificates"_s)->icon().isNull());

    auto *entry = w->window()->findChild<QLineEdit *>(u"KOD"_s);
    ASSERT_TRUE(entry);
    // Setting the text by program does not send `editingFinished`, so the signal is sent by hand;
    // it is what makes the list take the new code.
    const auto type = [entry](const QString &code) {
        entry->setText(code);
        emit entry->editingFinished();
    };
    type(u"K2"_s);
    EXPECT_EQ(listed(), QStringList{u"S3"_s});
    EXPECT_EQ(w->list()->total(u"UKGRLAC"_s).toInt(), 0);
    type(u"NIJE-POSLATO"_s);
    EXPECT_TRUE(listed().isEmpty());
    // An empty list: the animals' count shows 0, the red ones' stays blank.
    ASSERT_TRUE(w->totalsBar());
    // The labels of the totals bar are read in the order they stand in, captions and values
    // alternating. Items of the layout that are not labels are passed over.
    QStringList bar;
    for (int i = 0; i < w->totalsBar()->values()->count(); ++i)
        if (auto *label = qobject_cast<QLabel *>(w->totalsBar()->values()->itemAt(i)->widget()))
            bar << label->text().trimmed();
    EXPECT_EQ(bar, (QStringList{u"Grla:"_s, u"0"_s, u"Crvenih:"_s, QString()}));
    for (const QString &name : acting)
        EXPECT_FALSE(w->button(name)->isEnabled()) << name.toStdString();
    // Back to the first code after one without rows: the list and its colours have to return, so
    // an empty result does not leave the window stuck.
    type(u"K1"_s);
    EXPECT_EQ(listed(), (QStringList{u"S1 red"_s, u"S2"_s}));

    QStringList query;
    // Title, field and input picture are joined for each query field. UPPER around the field is
    // what lets a text be compared in capitals whatever way the rows were sent.
    for (const ui::QueryField &q : w->declaration().queryFields)
        query << q.title + u"|"_s + q.field + u"|"_s + q.picture;
    EXPECT_EQ(query, (QStringList{u"DEO|UPPER(IK:DEO)|@s1"_s, u"HB|UPPER(IK:HB)|@s10"_s, u"RASA|UPPER(IK:RASA)|@s19"_s,
                                  u"VLASNIK|UPPER(IK:VLASNIK)|@s49"_s, u"ID VLASNIKA|UPPER(IK:IDVLASNIKA)|@s19"_s,
                                  u"ID ROO|UPPER(IK:IDROO)|@s19"_s}));
}

// "IZVOD SA KODOM (selektovani vlasnik)" prints the highlighted line's owner: a line whose owner
// is missing from the owners passes an empty identifier, never the owner highlighted before.
TEST_P(OrderWindowTest, TheOwnersExtractByCodeTakesTheHighlightedLinesOwner)
{
    // Only 0001 gets a BPG, so a value carried over from one line to the next can be recognised.
    exec(u"UPDATE {VLASNICI} SET BPG = 'BPG1' WHERE SH_VLASNIKA = '0001'"_s);
    datatest::insertRow<krave::IZVNAL>(*session, [](krave::IZVNAL &o) {
        o.BROJ = 8;
        o.VRSTA = u"Izvod"_s;
        o.POSLEDNJI_KOD = u"K8"_s;
    });
    for (const char *owner : {"0001", "0777"})   // 0777 is no owner of the register
        datatest::insertRow<krave::IZVSTAV>(*session, [owner](krave::IZVSTAV &l) {
            l.BROJ = 8;
            l.SH_VLASNIKA = QString::fromLatin1(owner);
        });
    // The number, the kind and the code are put into the shared buffer as well, since the window
    // reads its order there and the print takes the code from it.
    krave::IZVNAL &o = shared->record<krave::IZVNAL>();
    o.BROJ = 8;
    o.VRSTA = u"Izvod"_s;
    o.POSLEDNJI_KOD = u"K8"_s;
    // What the print sees when it opens its order window (cancelled there: nothing printed).
    QStringList passed;
    // Runs while the print's order dialog is open and notes the owner's identifier and the code as
    // the print sees them at that moment. It then cancels, so the print ends there.
    const auto answer = [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(top);
            if (!dialog || dialog->objectName() != u"selectOrder"_s || !dialog->isVisible())
                continue;
            passed << shared->record<krave::VLASNICI>().BPG.trimmed() + u"|"_s
                          + shared->record<krave::IZVNAL>().POSLEDNJI_KOD.trimmed();
            dialog->findChild<QPushButton *>(u"cancel"_s)->click();
            return;
        }
    };
    ui::ListWindow *w = start(u"SpisakVlasnikaIzvod"_s);
    ASSERT_TRUE(w);
    ASSERT_EQ(w->list()->rowCount(), 2);
    for (int row : {0, 1, 0}) {
        w->list()->setCurrentIndex(row);
        // Set before the action runs, because `runAction` does not return until the dialog it
        // opens has been answered.
        QTimer::singleShot(0, answer);
        w->runAction(u"byCodeOwner"_s);
    }
    EXPECT_EQ(passed, (QStringList{u"BPG1|K8"_s, u"|K8"_s, u"BPG1|K8"_s}));
}
