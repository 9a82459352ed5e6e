// The register windows as a caller and a user meet them: a run called by its
// name works with the values its caller hands over, and the window that asks
// for them offers them at its next opening; a new program state offers none;
// the closing dialog is titled with the program's register.

#include "kravetestsupport.h"
#include "krave/frame/tests/kravewindowtest.h"
#include "windowdriver.h"

#include "common/birthregister/birthregister.h"
#include "common/calvingregister/registerwindows.h"
#include "krave/registers/registerprocedures.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/PSPLOD.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

namespace {

using namespace krave;
using namespace Qt::StringLiterals;

class RegisterWindowsTest : public kravetest::WindowTest
{
protected:
    void prepare() override
    {
        kravetest::Herd herd(*session);
        herd.office(3, QStringLiteral("RC Čačak"), [](Sluzbe &s) { s.MESTO = QStringLiteral("Čačak"); })
            .place(QStringLiteral("32000"), QStringLiteral("Čačak"), [](MESTA &m) { m.SH_SLUZBE = 3; })
            .owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("32000"))
            .animal(QStringLiteral("RS01"), QStringLiteral("0001"), [](GRLA &g) { g.RASA = QStringLiteral("HF"); });
        int day = 1;
        for (const char *tattoo : {"00499", "00500", "00731"})
            herd.calving(QStringLiteral("RS01"), core::dayNumber(2024, 5, day++), 1, [&](Promene &p) {
                p.RECID = QStringLiteral("E%1").arg(day);
                p.SH_VLASNIKA = QStringLiteral("0001");
                p.RASA = QStringLiteral("HF");
                p.TBRT = QString::fromLatin1(tattoo);
                p.PREKNJIGA = QStringLiteral("H03");
            });
        ui::Period period = state->period();
        period.from = core::dayNumber(2024, 5, 1);
        period.to = core::dayNumber(2024, 5, 31);
        state->setPeriod(period);
        own(&registerRegisterProcedures);
    }

    QString firstTattooOffered()
    {
        QString shown = QStringLiteral("(not opened)");
        open<ui::WindowController>(QStringLiteral("ObrisiTetovireIzRegistra"), [&](ui::WindowController &w) {
            auto *first = w.widget()->findChild<QLineEdit *>(QStringLiteral("first"));
            shown = first ? first->text() : QStringLiteral("(no field)");
            w.finish(ui::ResponseCode::Cancelled);
        });
        return shown;
    }
};

TEST_P(RegisterWindowsTest, ARunCalledByNameTakesTheHandedValuesWhichTheWindowOffersNext)
{
    EXPECT_EQ(firstTattooOffered(), QStringLiteral("1"));   // nothing kept yet
    common::RegisterWindowValues values;
    values.firstTattoo = 500;
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Test");
    caller.session = windows;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(QStringLiteral("BrisanjeTetovira"), ui::RequestCode::None, caller,
                                                    nullptr, {.value = values}),
              ui::ResponseCode::Completed);
    EXPECT_EQ(rows(QStringLiteral("SELECT RECID, TBRT FROM {Promene} ORDER BY RECID")),
              (QStringList{"E2|00499", "E3|", "E4|"}));
    EXPECT_EQ(firstTattooOffered(), QStringLiteral("500"));

    // The next start (a new state) keeps nothing of this one's input.
    state = std::make_unique<ui::AppState>();
    EXPECT_EQ(firstTattooOffered(), QStringLiteral("1"));
}

// A run that went past rows the database refused says how many it wrote and
// which rows it did not, what to do, and the engine's words: the tattoos of
// the period's calvings, the heifers of the register.
TEST_P(RegisterWindowsTest, RunsNameTheRowsTheDatabaseRefusedAndCountTheRest)
{
    kravetest::Herd herd(*session);
    for (int i = 1; i <= 3; ++i)
        herd.calving(QStringLiteral("RS01"), core::dayNumber(2024, 5, 10 + i), 1, [&](Promene &p) {
            p.RECID = QStringLiteral("T%1").arg(i);
            p.ID_TELETA = QStringLiteral("RS90%1").arg(i);
            p.POL = QStringLiteral("Ž");
        });
    refuseStatements(QStringLiteral("Promene"), QStringLiteral("UPDATE"), QStringLiteral("OLD.RECID = 'T2'"),
                     QStringLiteral("tele nije za tetoviranje"));
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Test");
    caller.session = windows;
    const auto said = [&](const QString &name, const common::RegisterWindowValues &values) {
        const qsizetype before = messages->messages().size();
        EXPECT_EQ(ui::ProcedureRegistry::program().call(name, ui::RequestCode::None, caller, nullptr, {.value = values}),
                  ui::ResponseCode::Completed);
        QStringList texts;
        for (qsizetype i = before; i < messages->messages().size(); ++i)
            texts << messages->messages().at(i).text;
        return texts;
    };

    QStringList texts = said(QStringLiteral("DodelaTetovira"), {.firstTattoo = 7});
    EXPECT_EQ(rows(QStringLiteral("SELECT RECID, TBRT FROM {Promene} WHERE RECID LIKE 'T%' ORDER BY RECID")),
              (QStringList{"T1|00007", "T2|", "T3|00008"}));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral(
        "Dodeljeno tetovir brojeva: 2. Tetovir broj nije upisan kod teljenja (1) navedenih ispod: baza podataka nije "
        "prihvatila upis, pa su ta teljenja ostala bez tetovir broja, a njihove brojeve su dobila sledeća teljenja. "
        "Proverite ta teljenja (možda ih upravo menja druga radna stanica), pa ponovo pokrenite dodelu tetovir "
        "brojeva za isti period od broja 00009: dobiće ih samo teljenja koja još nemaju tetovir broj.\n\n"
        "krava RS01, tele RS902, teljenje 12.05.2024\n"))) << texts[0].toStdString();
    EXPECT_TRUE(texts[0].contains(QStringLiteral("tele nije za tetoviranje"))) << texts[0].toStdString();

    // The heifers: six months old on the period's last day, one refused.
    herd.calving(QStringLiteral("RS01"), core::dayNumber(2023, 10, 1), 1, [&](Promene &p) {
        p.RECID = QStringLiteral("J1");
        p.ID_TELETA = QStringLiteral("RS800");
        p.POL = QStringLiteral("Ž");
    });
    herd.calving(QStringLiteral("RS01"), core::dayNumber(2023, 10, 2), 1, [&](Promene &p) {
        p.RECID = QStringLiteral("J2");
        p.ID_TELETA = QStringLiteral("RS801");
        p.POL = QStringLiteral("Ž");
    });
    refuseStatements(QStringLiteral("GRLA"), QStringLiteral("INSERT"), QStringLiteral("NEW.IDG = 'RS801'"),
                     QStringLiteral("grlo nije primljeno"));
    texts = said(QStringLiteral("KreiranjeJunica"), {.heiferAge = 1});
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG FROM {GRLA} WHERE JUNICA = 1 ORDER BY IDG")), QStringList{"RS800"});
    ASSERT_EQ(texts.size(), 2);
    EXPECT_EQ(texts[0], QStringLiteral("Preneto je     1  junica u matičnu evidenciju"));
    EXPECT_TRUE(texts[1].startsWith(QStringLiteral(
        "Upisano je junica: 1. Telad navedena ispod (1) nisu upisana u matičnu evidenciju: baza podataka nije "
        "prihvatila upis, pa su preskočena i nisu dobila matični broj. Ispravite podatke tih teladi u teljenju, pa "
        "ponovo pokrenite kreiranje junica: biće dodate samo junice koje još nisu u matičnoj evidenciji.\n\n"
        "majka RS01, tele RS801, rođeno 02.10.2023\n"))) << texts[1].toStdString();
    EXPECT_TRUE(texts[1].contains(QStringLiteral("grlo nije primljeno"))) << texts[1].toStdString();
}

// Many refused rows: the first ten are named, the rest counted, so the
// message stays on the screen.
TEST_P(RegisterWindowsTest, ATattooRunNamesTheFirstTenRefusedRowsAndCountsTheRest)
{
    kravetest::Herd herd(*session);
    for (int i = 1; i <= 12; ++i)
        herd.calving(QStringLiteral("RS01"), core::dayNumber(2024, 5, 10 + i), 1,
                     [&](Promene &p) { p.RECID = QStringLiteral("T%1").arg(i, 2, 10, QLatin1Char('0')); });
    refuseStatements(QStringLiteral("Promene"), QStringLiteral("UPDATE"), QString(), QStringLiteral("zaključano"));
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Test");
    caller.session = windows;
    EXPECT_EQ(ui::ProcedureRegistry::program().call(QStringLiteral("DodelaTetovira"), ui::RequestCode::None, caller,
                                                    nullptr, {.value = common::RegisterWindowValues{.firstTattoo = 1}}),
              ui::ResponseCode::Completed);
    ASSERT_FALSE(messages->messages().isEmpty());
    const QString text = messages->messages().last().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Dodeljeno tetovir brojeva: 0. Tetovir broj nije upisan kod teljenja (12)")))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("sledeća teljenja"))) << text.toStdString();   // none had a number
    EXPECT_EQ(text.count(QStringLiteral("krava RS01")), 10) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("zaključano")), 1) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Ovde nije navedeno još: 2."))) << text.toStdString();
}

// The dams' identifiers not written say first what failed the database and
// what to do: a full disk is not told as a connection to look at.
TEST_P(RegisterWindowsTest, DamsNotSettledSayWhatFailedTheDatabase)
{
    kravetest::Herd herd(*session);
    herd.animal(QStringLiteral("RS02"), QStringLiteral("0001"), [](GRLA &g) { g.IDM2 = QStringLiteral("RS01"); });
    const struct
    {
        const char *name;
        bool fullDisk;
        const char *first;
    } cases[] = {
        {"a full disk", true,
         "ID majki nije upisan: disk je pun. Nijedno grlo nije promenjeno. Oslobodite prostor na disku i ponovo "
         "pokrenite upis IDa majki."},
        {"a refused statement", false,
         "ID majki nije upisan: nijedno grlo nije promenjeno. Proverite vezu sa bazom podataka i ponovo pokrenite upis "
         "IDa majki."},
    };
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Test");
    caller.session = windows;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.fullDisk && isPostgres())
            continue;   // the server's full disk is the engine's own state, told by the same words
        if (c.fullDisk)
            fillFileAt(QStringLiteral("GRLA"), QStringLiteral("UPDATE"), QString(), windows.get());
        else
            refuseStatements(QStringLiteral("GRLA"), QStringLiteral("UPDATE"));
        const qsizetype before = messages->messages().size();
        (void)ui::ProcedureRegistry::program().call(QStringLiteral("UpisIDaMajki"), ui::RequestCode::None, caller, nullptr);
        allowStatements(QStringLiteral("GRLA"));
        const QStringList texts = messageTexts().mid(before);
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.last().section(u'\n', 0, 0), QString::fromUtf8(c.first)) << texts.join(u'|').toStdString();
        EXPECT_EQ(rows(QStringLiteral("SELECT IDM, IDM2 FROM {GRLA} WHERE IDG = 'RS02'")), QStringList{"|RS01"});
    }
}

// The register's copy into the animal records tells what failed the
// database (here the disk full) and what to do before it is taken again; the
// calf keeps the tattoo it had.
TEST_P(RegisterWindowsTest, TheRegisterCopySaysWhatFailedTheDatabase)
{
    if (isPostgres())
        GTEST_SKIP() << "the server's full disk is the engine's own state, told by the same words";
    kravetest::Herd herd(*session);
    herd.animal(QStringLiteral("RS03"), QStringLiteral("0001"));
    herd.calving(QStringLiteral("RS01"), core::dayNumber(2024, 6, 1), 1, [](Promene &p) {
        p.RECID = QStringLiteral("E9");
        p.ID_TELETA = QStringLiteral("RS03");
        p.TBRT = QStringLiteral("00800");
    });
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Test");
    caller.session = windows;
    fillFileAt(QStringLiteral("GRLA"), QStringLiteral("UPDATE"), QString(), windows.get());
    const qsizetype before = messages->messages().size();
    (void)ui::ProcedureRegistry::program().call(QStringLiteral("UpisRegBrojevaITetovira"), ui::RequestCode::None,
                                                caller, nullptr);
    allowStatements(QStringLiteral("GRLA"));
    const QStringList texts = messageTexts().mid(before);
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_EQ(texts.last().section(u'\n', 0, 0),
              QStringLiteral("Upis iz registra u matičnu evidenciju nije potpun: disk je pun. Jedan korak nije izvršen "
                             "(brojevi registra ili tetoviri), a grla su tu zadržala podatke koje su imala. Oslobodite "
                             "prostor na disku i ponovo pokrenite upis."))
        << texts.join(u'|').toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT COALESCE(TETOVIR_GR, '') FROM {GRLA} WHERE IDG = 'RS03'")), QStringList{""});
}

// The closing dialog's title is the program's word for its register, which
// the register windows' engine takes from the program.
TEST_P(RegisterWindowsTest, TheClosingDialogNamesTheCalvingRegister)
{
    QString title = QStringLiteral("(not opened)");
    open<ui::WindowController>(QStringLiteral("ZakljuciRegistar"), [&](ui::WindowController &w) {
        title = w.widget()->windowTitle();
        w.finish(ui::ResponseCode::Cancelled);
    });
    EXPECT_EQ(title, QStringLiteral("ZAKLJUČI REGISTAR TELJENJA"));
}

// The book's entry holds its widest code inside its frame, with the entry's
// own margin on either side: "H03" does not touch the left border.
TEST_P(RegisterWindowsTest, TheClosingDialogsBookEntryHoldsItsWidestCodeInsideItsFrame)
{
    bool opened = false;
    open<ui::WindowController>(QStringLiteral("ZakljuciRegistar"), [&](ui::WindowController &w) {
        opened = true;
        auto *book = w.widget()->findChild<QLineEdit *>(QStringLiteral("book"));
        ASSERT_TRUE(book);
        ASSERT_EQ(book->maxLength(), 3);
        QStyleOptionFrame frame;
        frame.initFrom(book);
        frame.rect = book->rect();
        frame.lineWidth = book->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, book);
        // The entry keeps two pixels of its contents free on either side of its text.
        const QRect room = book->style()->subElementRect(QStyle::SE_LineEditContents, &frame, book)
                               .marginsRemoved(book->textMargins())
                               .adjusted(2, 0, -2, 0);
        for (const QString &code : {QStringLiteral("H03"), QStringLiteral("M12"), QStringLiteral("WWW")}) {
            book->setText(code);
            EXPECT_GE(room.width(), book->fontMetrics().horizontalAdvance(code))
                << code.toStdString() << " in an entry " << book->width() << " px wide";
        }
        w.finish(ui::ResponseCode::Cancelled);
    });
    EXPECT_TRUE(opened);
}

// Enter walked from the last entry to OK shows that OK has the focus: the
// button looks other than it did before the walk reached it.
TEST_P(RegisterWindowsTest, OkReachedByEnterShowsItHasTheFocus)
{
    bool opened = false;
    open<ui::WindowController>(QStringLiteral("ZakljuciRegistar"), [&](ui::WindowController &w) {
        opened = true;
        QApplication::setActiveWindow(w.widget()->window());
        auto *from = w.widget()->findChild<QLineEdit *>(QStringLiteral("from"));
        auto *to = w.widget()->findChild<QLineEdit *>(QStringLiteral("to"));
        auto *ok = w.widget()->findChild<QPushButton *>(QStringLiteral("ok"));
        ASSERT_TRUE(from && to && ok);
        from->setText(QStringLiteral("01/10/24"));
        to->setText(QStringLiteral("31/12/24"));
        to->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return to->hasFocus(); }, 60000));
        const QImage before = ok->grab().toImage();
        QTest::keyClick(to, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ok->hasFocus(); }, 60000));
        EXPECT_NE(ok->grab().toImage(), before);
        w.finish(ui::ResponseCode::Cancelled);
    });
    EXPECT_TRUE(opened);
}

// The end date left by Enter or Tab over a period across 1 October warns at
// once, whether or not the date itself was typed; a period of one livestock
// year says nothing.
TEST_P(RegisterWindowsTest, TheEndDateLeftByTheKeyboardWarnsOfAPeriodAcrossTwoLivestockYears)
{
    struct Case {
        const char *from;
        const char *to;
        Qt::Key key;
        bool warned;
    };
    for (const Case c : {Case{"15/09/24", "15/10/24", Qt::Key_Return, true}, Case{"15/09/24", "15/10/24", Qt::Key_Tab, true},
                         Case{"01/10/24", "31/12/24", Qt::Key_Return, false}}) {
        const qsizetype before = messages->messages().size();
        open<ui::WindowController>(QStringLiteral("ZakljuciRegistar"), [&](ui::WindowController &w) {
            QApplication::setActiveWindow(w.widget()->window());
            auto *from = w.widget()->findChild<QLineEdit *>(QStringLiteral("from"));
            auto *to = w.widget()->findChild<QLineEdit *>(QStringLiteral("to"));
            ASSERT_TRUE(from && to);
            from->setText(QString::fromLatin1(c.from));
            to->setText(QString::fromLatin1(c.to));
            to->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return to->hasFocus(); }, 60000));
            QTest::keyClick(to, c.key);
            QCoreApplication::processEvents();
            w.finish(ui::ResponseCode::Cancelled);
        });
        QStringList texts;
        for (qsizetype i = before; i < messages->messages().size(); ++i)
            texts << messages->messages().at(i).text;
        EXPECT_EQ(texts.contains(common::birthregister::kYearsDiffer), c.warned)
            << c.from << "-" << c.to << ": " << texts.join(u'|').toStdString();
    }
}

// The calvings without a register number: what cannot be typed into (the
// cow's and her owner's data, the register text) stands in grey, the calf's
// data the user corrects in place in the list's own colours.
TEST_P(RegisterWindowsTest, TheCalvingsWithoutANumberShowWhatCannotBeTypedIntoInGrey)
{
    ownWithCompletedForms([](ui::ProcedureRegistry &) {}, {QStringLiteral("UnosPerioda")});
    open<ui::ListWindow>(QStringLiteral("TelenjaBez"), [](ui::ListWindow &list) {
        const ui::RecordListView &grid = *list.list();
        ASSERT_EQ(grid.rowCount(), 3);
        const QList<ui::ListColumn> &columns = grid.declaration().columns;
        QStringList grey, own;
        for (int c = 0; c < columns.size(); ++c) {
            const QColor shown = grid.model()->data(grid.model()->index(0, c), Qt::ForegroundRole).value<QColor>();
            (shown == QColor(128, 128, 128) ? grey : own) << columns[c].header;
            EXPECT_TRUE(shown == QColor(128, 128, 128) || !shown.isValid()) << columns[c].header.toStdString();
        }
        EXPECT_EQ(grey, (QStringList{u"ID BROJ"_s, u"HB BROJ"_s, u"DATUM"_s, u"OTAC"_s, u"ID MAJKE"_s, u"Registar"_s,
                                     u"VLASNIK"_s, u"MESTO"_s, u"RASA"_s}));
        EXPECT_EQ(own, (QStringList{u"DATUM"_s, u"OTAC"_s, u"KNJ"_s, u"TBRT"_s, u"ID Teleta"_s, u"P"_s, u"TTT"_s,
                                    u"OT"_s, u"OTT"_s}));
    });
}

// The opening numbers' form picks "ROO:" and "RASA:" from their lists: by the
// buttons beside them, and when a typed code is not in the list (cancelled,
// the form stays open).
TEST_P(RegisterWindowsTest, TheOpeningNumbersPickTheirCodesFromTheirLists)
{
    QStringList picked;
    for (const char *name : {"BrowseSluzbe", "BrowseRase"}) {
        const QString picker = QString::fromLatin1(name);
        ui::ProcedureRegistry::program().remove(picker);
        ui::ProcedureRegistry::program().add(picker, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                                             [&picked, picker](const ui::ProcedureCall &) {
                                                 picked << picker;
                                                 return ui::ResponseCode::Cancelled;
                                             });
        names << picker;
    }
    bool saved = true;
    run<ui::FormWindow>(u"UpdatePSPLOD"_s, ui::RequestCode::Insert, [&](ui::FormWindow &form) {
        ui::FormField *office = form.field(PSPLOD::F::SH_SLUZBE);
        ui::FormField *breed = form.field(PSPLOD::F::RASA);
        ASSERT_TRUE(office && breed);
        EXPECT_EQ(office->lookupSpec().picker, u"BrowseSluzbe"_s);
        EXPECT_EQ(breed->lookupSpec().picker, u"BrowseRase"_s);
        ASSERT_TRUE(office->lookupButton() && breed->lookupButton());
        EXPECT_TRUE(office->lookupButton()->isVisibleTo(form.widget()->window()));
        EXPECT_TRUE(breed->lookupButton()->isVisibleTo(form.widget()->window()));
        office->setEditValue(3);
        breed->setEditValue(u"XX"_s);
        form.field(PSPLOD::F::UKUPNO)->setEditValue(12);
        saved = form.pressOk();
        EXPECT_EQ(picked, QStringList{u"BrowseRase"_s});
        form.pressCancel();
    });
    EXPECT_FALSE(saved);
}

INSTANTIATE_TEST_SUITE_P(Engines, RegisterWindowsTest, KRAVE_ENGINES);

} // namespace
