// Svinje's register books and the windows that open their registers, on
// every engine: the book list adds, changes and deletes a book, refuses a
// code it has and keeps a book that litters carry; the two choice windows
// ask the period first (a cancel or a period that starts after its end opens
// nothing), then hand the highlighted book and the period they were opened
// with to the register the pressed button names.

#include "svinje/owners/tests/codelistfixture.h"

#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/SPRAS.h"

#include "svinje/registers/registerprocedures.h"

#include "common/frame/dateentry.h"

#include "platform/core/daynumber.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <tuple>

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace svinje;

qint32 day(int y, int m, int d) { return core::dayNumber(QDate(y, m, d)); }

// What a register stub was handed: the book, the period handed with the
// call (0 when none) and the program's period while it ran.
struct Opened
{
    QString procedure, book, name;
    qint32 from = 0, to = 0;
    qint32 programFrom = 0;
};

class SvinjeRegisters : public CodeListFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        registerRegistersProcedures(r);
        for (const char *name : {"RegistarPrasenja", "RegistarPrasadi", "RegistarZalucenja", "RegistarPripustaNov",
                                 "RegistarPrasenjaNov", "RegistarPrasadiNov", "RegistarZalucenjaNov",
                                 "RegistarPripustaNov1"}) {
            r.remove(QString::fromLatin1(name));
            r.add(QString::fromLatin1(name), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                  [this, name](const ui::ProcedureCall &call) {
                      const Knjige &book = call.session->record<Knjige>();
                      const ui::Period *p = call.handed.valueAs<ui::Period>();
                      opened.push_back({QString::fromLatin1(name), book.KNJIGA, book.NAZIV, p ? p->from : 0,
                                        p ? p->to : 0, ui::AppState::instance().period().from});
                      return ResponseCode::Completed;
                  });
        }
    }

    void SetUp() override
    {
        CodeListFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (auto [code, name] : {std::pair{"0001", "Ilić Jovan"}, std::pair{"RP07", "Požarevac"}})
            ASSERT_TRUE(datatest::insertRow<Knjige>(*session, [&](Knjige &k) {
                k.KNJIGA = QString::fromLatin1(code);
                k.NAZIV = QString::fromUtf8(name);
                k.GODINA = 2025;
                k.REDBR = 14;
            }));
        ui::Period p = state->period();
        p.from = day(2026, 1, 1);
        p.to = day(2026, 3, 14);
        state->setPeriod(p);
    }

    // Types the period into the open "OdrediPeriod" and presses OK.
    static void typePeriod(ui::WindowController &dialog, qint32 from, qint32 to)
    {
        QWidget *w = dialog.widget()->window();
        w->findChild<common::DateEntry *>(u"ODDATUMA"_s)->setDay(from);
        w->findChild<common::DateEntry *>(u"DODATUMA"_s)->setDay(to);
        w->findChild<QPushButton *>(u"ok"_s)->click();
        QApplication::processEvents();
    }

    // Starts the choice window `name`, answers its period dialog with `act`
    // and acts on the window when it opens; whether it opened.
    bool choose(const QString &name, const std::function<void(ui::WindowController &)> &period,
                const std::function<void(ui::ListWindow &)> &act = {})
    {
        bool shown = false;
        actOn(u"OdrediPeriod"_s, period, [&] {
            callWindow(name, RequestCode::None, [&](ui::WindowController &w) {
                shown = true;
                if (act)
                    act(asList(w));
            });
        });
        return shown;
    }

    std::vector<Opened> opened;
};

TEST_P(SvinjeRegisters, TheBookListKeepsTheBooks)
{
    ASSERT_TRUE(datatest::insertRow<SPRAS>(*session, [](SPRAS &l) {
        l.SH_VLAM = u"0001"_s;
        l.TETOVIRM = u"100"_s;
        l.DATUM = day(2026, 2, 1);
        l.KNJIGA = u"RP07"_s;
    }));
    callWindow(u"BrowseKnjige"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        EXPECT_EQ(list.list()->row(1)->texts.mid(0, 2), (QStringList{u"RP07"_s, u"Požarevac"_s}));
        withForm(list, u"insert"_s, u"UpdateKnjige"_s, [&](ui::FormWindow &form) {
            enter(form, Knjige::F::KNJIGA, u"RP12"_s);
            enter(form, Knjige::F::NAZIV, u"Smederevo"_s);
            EXPECT_TRUE(form.pressOk());
        });
        withForm(list, u"insert"_s, u"UpdateKnjige"_s, [&](ui::FormWindow &form) {
            enter(form, Knjige::F::KNJIGA, u"rp12"_s);
            EXPECT_FALSE(form.pressOk());
        });
        // Date, year and last number are corrected by hand, under the form's own prompts.
        ASSERT_TRUE(moveTo(list, u"RP12"_s, 0));
        withForm(list, u"change"_s, u"UpdateKnjige"_s, [&](ui::FormWindow &form) {
            for (const char *prompt : {"Knjiga:", "Naziv:", "Datum:", "Godina:", "Red Br:"})
                EXPECT_NE(form.fieldByPrompt(QString::fromLatin1(prompt)), nullptr) << prompt;
            enter(form, Knjige::F::GODINA, u"2026"_s);
            enter(form, Knjige::F::REDBR, u"123456"_s);
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_TRUE(moveTo(list, u"RP12"_s, 0));
        EXPECT_EQ(list.list()->current()->texts.mid(3), (QStringList{u"2026"_s, u"123456"_s}));
        EXPECT_EQ(rows(u"SELECT REDBR FROM {Knjige} WHERE KNJIGA = 'RP12'"_s), QStringList{u"123456"_s});
        ASSERT_TRUE(moveTo(list, u"RP12"_s, 0));
        click(list, u"delete"_s);
        ASSERT_TRUE(moveTo(list, u"RP07"_s, 0));
        click(list, u"delete"_s);
    });
    EXPECT_TRUE(shown().join(u'\n').contains(u"duplicate entry"_s, Qt::CaseInsensitive)) << shown().join(u'\n').toStdString();
    EXPECT_EQ(rows(u"SELECT KNJIGA FROM {Knjige} ORDER BY KNJIGA"_s), (QStringList{u"0001"_s, u"RP07"_s}));
}

// The book list and the choice windows open on the tab last chosen in them.
TEST_P(SvinjeRegisters, TheBookListsKeepTheirTab)
{
    ASSERT_TRUE(datatest::insertRow<Knjige>(*session, [](Knjige &k) {
        k.KNJIGA = u"ZZ1"_s;
        k.NAZIV = u"Aleksinac"_s;
    }));
    // The first book the window lists, after choosing the tab `tab` (-1: none).
    const auto firstBook = [&](const QString &name, int tab) {
        QString first;
        const auto look = [&](ui::ListWindow &list) {
            if (tab >= 0)
                list.tabs()->setCurrentIndex(tab);
            QApplication::processEvents();
            first = list.list()->row(0)->texts.value(0);
        };
        if (name == u"BrowseKnjige"_s)
            callWindow(name, RequestCode::None, [&](ui::WindowController &w) { look(asList(w)); });
        else
            choose(name, [](ui::WindowController &d) { typePeriod(d, day(2026, 1, 1), day(2026, 3, 14)); }, look);
        return first;
    };
    for (const QString &name : {u"BrowseKnjige"_s, u"SetReg"_s, u"RegistriNovi"_s}) {
        EXPECT_EQ(firstBook(name, -1), u"0001"_s) << name.toStdString();
        EXPECT_EQ(firstBook(name, 1), u"ZZ1"_s) << name.toStdString();
        EXPECT_EQ(firstBook(name, -1), u"ZZ1"_s) << name.toStdString();
    }
}

// Every book is listed, also one without a code (left by the previous
// program), so that it can be seen and deleted.
TEST_P(SvinjeRegisters, TheBookListsShowABookWithoutACode)
{
    ASSERT_TRUE(datatest::insertRow<Knjige>(*session, [](Knjige &k) { k.NAZIV = u"Bez šifre"_s; }));
    const auto firstRow = [&](const QString &name) {
        QStringList first;
        const auto look = [&](ui::ListWindow &list) { first = list.list()->row(0)->texts.mid(0, 2); };
        if (name == u"BrowseKnjige"_s)
            callWindow(name, RequestCode::None, [&](ui::WindowController &w) { look(asList(w)); });
        else
            choose(name, [](ui::WindowController &d) { typePeriod(d, day(2026, 1, 1), day(2026, 3, 14)); }, look);
        return first;
    };
    for (const QString &name : {u"BrowseKnjige"_s, u"SetReg"_s, u"RegistriNovi"_s})
        EXPECT_EQ(firstRow(name), (QStringList{QString(), u"Bez šifre"_s})) << name.toStdString();
    callWindow(u"BrowseKnjige"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        ASSERT_EQ(list.list()->current()->texts.value(1), u"Bez šifre"_s);
        click(list, u"delete"_s);
    });
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Knjige} WHERE NAZIV = 'Bez šifre'"_s), QStringList{u"0"_s});
}

// Each button of each window opens its register with the highlighted book and the period.
TEST_P(SvinjeRegisters, TheChoiceWindowsHandBookAndPeriodToTheRegisters)
{
    const struct { const char *window; int columns; QStringList registers; } cases[] = {
        {"SetReg", 5, {u"RegistarPrasenja"_s, u"RegistarPrasadi"_s, u"RegistarZalucenja"_s, u"RegistarPripustaNov"_s}},
        {"RegistriNovi", 2,
         {u"RegistarPrasenjaNov"_s, u"RegistarPrasadiNov"_s, u"RegistarZalucenjaNov"_s, u"RegistarPripustaNov1"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.window);
        opened.clear();
        const bool shownWindow = choose(
            QString::fromLatin1(c.window), [](ui::WindowController &d) { typePeriod(d, day(2025, 10, 1), day(2025, 12, 31)); },
            [&](ui::ListWindow &list) {
                EXPECT_TRUE(list.widget()->window()->windowTitle().contains(u"IZABERI KNJIGU"_s));
                EXPECT_EQ(list.list()->row(0)->texts.size(), c.columns);
                ASSERT_TRUE(moveTo(list, u"RP07"_s, 0));
                for (const char *b : {"farrowing", "piglets", "weaning", "matings"})
                    click(list, QString::fromLatin1(b));
            });
        EXPECT_TRUE(shownWindow);
        ASSERT_EQ(opened.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(opened[i].procedure, c.registers[i]);
            EXPECT_EQ(opened[i].book, u"RP07"_s);
            EXPECT_EQ(opened[i].name, u"Požarevac"_s);
            EXPECT_EQ(opened[i].from, day(2025, 10, 1));
            EXPECT_EQ(opened[i].to, day(2025, 12, 31));
        }
    }
    // The period chosen last is the next default.
    EXPECT_EQ(state->period().from, day(2025, 10, 1));
}

// A cancelled period opens no window; a date typed before Cancel stays. A
// period that starts after its end is taken as typed.
TEST_P(SvinjeRegisters, NoPeriodNoWindow)
{
    for (const QString &window : {u"SetReg"_s, u"RegistriNovi"_s}) {
        const qint32 from = state->period().from;
        EXPECT_FALSE(choose(window, [](ui::WindowController &d) { d.finish(ResponseCode::Cancelled); }));
        EXPECT_EQ(state->period().from, from);
        EXPECT_FALSE(choose(window, [](ui::WindowController &d) {
            d.widget()->window()->findChild<common::DateEntry *>(u"DODATUMA"_s)->setDay(day(2026, 4, 30));
            d.widget()->window()->findChild<QPushButton *>(u"cancel"_s)->click();
            QApplication::processEvents();
        }));
        EXPECT_EQ(state->period().to, day(2026, 4, 30));
        EXPECT_TRUE(choose(window, [](ui::WindowController &d) { typePeriod(d, day(2026, 5, 1), day(2026, 4, 1)); }));
    }
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(opened.empty());
}

// Svinje's period dialog as the program shows it: "ODREDI PERIOD" with the
// two dates and their calendars, OK and Cancel; no report date, so OK leaves
// the program's report date (the extract's date, the show day offered) as it was.
TEST_P(SvinjeRegisters, ThePeriodDialogAsksThePeriodAlone)
{
    ui::Period p = state->period();
    p.reportDate = day(2025, 12, 24);
    state->setPeriod(p);
    QStringList prompts, entries, buttons;
    QString title;
    int calendars = 0;
    callWindow(u"OdrediPeriod"_s, RequestCode::None, [&](ui::WindowController &d) {
        QWidget *w = d.widget()->window();
        title = d.widget()->windowTitle();
        for (const QLabel *l : w->findChildren<QLabel *>())
            if (!l->text().isEmpty())
                prompts << l->text();
        for (const common::DateEntry *e : w->findChildren<common::DateEntry *>())
            entries << e->objectName();
        for (const QPushButton *b : w->findChildren<QPushButton *>())
            buttons << b->text();
        for (const QToolButton *b : w->findChildren<QToolButton *>())
            calendars += b->toolTip() == u"Select a Date"_s;
        typePeriod(d, day(2026, 2, 1), day(2026, 2, 28));
    });
    EXPECT_EQ(title, u"ODREDI PERIOD"_s);
    EXPECT_EQ(prompts, (QStringList{u"od datuma"_s, u"do datuma"_s}));
    EXPECT_EQ(entries, (QStringList{u"ODDATUMA"_s, u"DODATUMA"_s}));
    EXPECT_EQ(buttons, (QStringList{u"&OK"_s, u"&Cancel"_s}));
    EXPECT_EQ(calendars, 2);
    EXPECT_EQ(state->period().from, day(2026, 2, 1));
    EXPECT_EQ(state->period().reportDate, day(2025, 12, 24));
}

// A window keeps the period it was opened with, though another changed the
// program's since, and hands it to the register; the program's period stays
// the last one chosen, also while the register is open, so that later lists
// and prints run on it.
TEST_P(SvinjeRegisters, AnOpenWindowKeepsItsPeriod)
{
    choose(u"SetReg"_s, [](ui::WindowController &d) { typePeriod(d, day(2025, 1, 1), day(2025, 6, 30)); },
           [&](ui::ListWindow &list) {
               ui::Period later = state->period();
               later.from = day(2026, 2, 1);
               state->setPeriod(later);
               ASSERT_TRUE(moveTo(list, u"0001"_s, 0));
               click(list, u"piglets"_s);
           });
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].book, u"0001"_s);
    EXPECT_EQ(opened[0].from, day(2025, 1, 1));
    EXPECT_EQ(opened[0].programFrom, day(2026, 2, 1));
    EXPECT_EQ(state->period().from, day(2026, 2, 1));
}

// With no book the register buttons are disabled.
TEST_P(SvinjeRegisters, NoBookNoRegister)
{
    exec(u"DELETE FROM {Knjige}"_s);
    EXPECT_TRUE(choose(u"RegistriNovi"_s, [](ui::WindowController &d) { typePeriod(d, day(2026, 1, 1), day(2026, 1, 31)); },
                       [](ui::ListWindow &list) {
                           for (const char *b : {"farrowing", "piglets", "weaning", "matings"})
                               EXPECT_FALSE(list.button(QString::fromLatin1(b))->isEnabled()) << b;
                       }));
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeRegisters, HB_ENGINES);

// The registers themselves, opened from a choice window: the print they
// start records the period it was handed.
class SvinjeRegistersOpened : public SvinjeRegisters
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        registerRegistersProcedures(r);
        r.remove(u"IspisRegistra"_s);
        r.add(u"IspisRegistra"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
              [this](const ui::ProcedureCall &call) {
                  const ui::Period *p = call.handed.valueAs<ui::Period>();
                  printed.push_back(p ? p->from : 0);
                  return ResponseCode::Completed;
              });
    }
    std::vector<qint32> printed;
};

// The farrowing register opened from "IZABERI KNJIGU" lists and prints the
// window's period, though the program's period was changed meanwhile; the
// program's period is not touched while the register is open.
TEST_P(SvinjeRegistersOpened, TheRegisterListsAndPrintsThePeriodItWasHanded)
{
    for (const auto &[tattoo, on, number] : {std::tuple{"100", day(2025, 11, 3), 1}, std::tuple{"200", day(2026, 2, 10), 2}})
        ASSERT_TRUE(datatest::insertRow<SPRAS>(*session, [&](SPRAS &l) {
            l.SH_VLAM = u"0001"_s;
            l.TETOVIRM = QString::fromLatin1(tattoo);
            l.DATUM = on;
            l.KNJIGA = u"RP07"_s;
            l.REDBR = number;
            l.GODINA = 2025;
            if (number == 1) {   // weaned in the period, numbered in the weaning register
                l.DATUMZ = day(2025, 11, 20);
                l.REGZAL = 1;
            }
        }));
    QStringList sows;
    QString heading;
    qint32 programFrom = 0;
    choose(u"SetReg"_s, [](ui::WindowController &d) { typePeriod(d, day(2025, 10, 1), day(2025, 12, 31)); },
           [&](ui::ListWindow &choice) {
               ui::Period later = state->period();
               later.from = day(2026, 2, 1);
               later.to = day(2026, 3, 14);
               state->setPeriod(later);
               ASSERT_TRUE(moveTo(choice, u"RP07"_s, 0));
               actOn(u"RegistarPrasenja"_s, [&](ui::WindowController &w) {
                   ui::ListWindow &list = asList(w);
                   for (int i = 0; i < list.list()->rowCount(); ++i)
                       sows << list.list()->row(i)->texts.value(5);
                   heading = list.widget()->findChild<QLabel *>(u"heading"_s)->text();
                   // The book's code stands right in its column.
                   EXPECT_EQ(list.declaration().columns.value(2).header, u"KNJIGA"_s);
                   EXPECT_EQ(list.declaration().columns.value(2).alignment, Qt::AlignRight);
                   programFrom = state->period().from;
                   click(list, u"IspisRegistra"_s);
               }, [&] { click(choice, u"farrowing"_s); });
               actOn(u"RegistarZalucenja"_s, [&](ui::WindowController &w) {
                   const ui::ListDeclaration &d = asList(w).declaration();
                   EXPECT_EQ(d.columns.value(2).header, u"KNJIGA"_s);
                   EXPECT_EQ(d.columns.value(2).alignment, Qt::AlignRight);
                   // No form: "&View" shows the highlighted weaning read only.
                   ui::ListWindow &list = asList(w);
                   ASSERT_EQ(list.list()->rowCount(), 1);
                   QPushButton *view = list.button(u"view"_s);
                   ASSERT_TRUE(view && view->isVisibleTo(list.window()));
                   answerMessages();
                   view->click();
                   ASSERT_EQ(shownWithCaptions().size(), 1);
                   EXPECT_TRUE(shownWithCaptions()[0].startsWith(
                       u"REGISTAR ZALUČENJA: RED.BR: 1\nGOD.: 2025\nKNJIGA: RP07\nDATUM Z: "_s
                       + list.list()->current()->texts.value(3).trimmed() + u"\nKRMACA TETOVIR: 100\n"_s))
                       << shownWithCaptions()[0].toStdString();
               }, [&] { click(choice, u"weaning"_s); });
           });
    EXPECT_EQ(sows, QStringList{u"100"_s});
    EXPECT_TRUE(heading.contains(u"od  01.10.2025  do  31.12.2025"_s)) << heading.toStdString();
    EXPECT_EQ(programFrom, day(2026, 2, 1));
    EXPECT_EQ(printed, std::vector<qint32>{day(2025, 10, 1)});
    EXPECT_EQ(state->period().from, day(2026, 2, 1));
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeRegistersOpened, HB_ENGINES);

} // namespace
