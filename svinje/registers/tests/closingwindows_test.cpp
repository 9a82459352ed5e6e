// The register windows as a user drives them, on every engine: the closing
// per holding shows the first number and the warning and numbers on OK; the
// closing per organisation makes the regional books on opening and tells the
// piglet collision; the deletion asks first; the book assignment asks, then
// gives the books; the regional lists' period dialog keeps what was typed.

#include "svinje/owners/tests/codelistfixture.h"

#include "svinje_dict/tables/Knjige.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/Sluzbe.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "svinje/registers/closingwindows.h"
#include "svinje/registers/registerprocedures.h"
#include "svinje/registers/xmlperiod.h"

#include "common/frame/dateentry.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/ui/calendardialog.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;
using namespace svinje_codelists_test;
using ui::RequestCode;

namespace svinje_closingwindows_test {

qint32 on(int y, int m, int d) { return core::dayNumber(y, m, d); }

class SvinjeClosingWindows : public CodeListFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override { svinje::registerRegistersProcedures(r); }

    void litter(const QString &tattoo, qint32 day, const QString &book, const std::function<void(svinje::SPRAS &)> &fill = {})
    {
        ASSERT_TRUE(datatest::insertRow<svinje::SPRAS>(*session, [&](svinje::SPRAS &l) {
            l.SH_VLAM = u"0412"_s;
            l.TETOVIRM = tattoo;
            l.DATUM = day;
            l.KNJIGA = book;
            l.MTETOD = 1;
            l.RECNO = u"1"_s;
            if (fill)
                fill(l);
        }));
    }
    // The holding 0412 that keeps registers of its own.
    void ownRegisterOwner()
    {
        ASSERT_TRUE(datatest::insertRow<svinje::VLASNICI>(*session, [](svinje::VLASNICI &v) {
            v.SH_VLASNIKA = u"0412"_s;
            v.IME = u"Ilić Jovan"_s;
            v.POSEBANREG = 1;
        }));
    }
    void period(qint32 from, qint32 to)
    {
        ui::Period p = state->period();
        p.from = from;
        p.to = to;
        state->setPeriod(p);
    }
    // Types `code` into the window's code entry and accepts it, picks the register.
    static void choose(ui::WindowController &w, const QString &code, const QString &reg = QString())
    {
        QWidget *page = w.widget()->window();
        auto *entry = page->findChild<QLineEdit *>(u"code"_s);
        entry->setText(code);
        emit entry->editingFinished();
        if (!reg.isEmpty())
            page->findChild<QRadioButton *>(reg)->click();
    }
    // The holding 0412 with a litter, its table then replaced by a view that
    // cannot be read as one, in a period around it.
    void unreadableLitters()
    {
        ownRegisterOwner();
        litter(u"A"_s, on(2024, 9, 15), u"0412"_s);
        exec(u"DROP TABLE {SPRAS}"_s);
        exec(u"CREATE VIEW {SPRAS} AS SELECT 1 AS X"_s);
        period(on(2024, 9, 1), on(2024, 10, 31));
    }
    void exec(const QString &sql)
    {
        data::Statement st(*session, sql);
        ASSERT_TRUE(st.exec()) << sql.toStdString();
    }
    // Types `number` into "Od broja" and accepts it.
    static QLineEdit *typeFirstNumber(ui::WindowController &w, const QString &number)
    {
        auto *typed = w.widget()->window()->findChild<QLineEdit *>(u"ODREGBR"_s);
        typed->setText(number);
        emit typed->editingFinished();
        return typed;
    }
    static QString label(ui::WindowController &w, const char *name)
    {
        return w.widget()->window()->findChild<QLabel *>(QLatin1String(name))->text();
    }
    static void ok(ui::WindowController &w)
    {
        w.widget()->window()->findChild<QPushButton *>(u"ok"_s)->click();
        QApplication::processEvents();
    }
    QStringList numbers(const char *column)
    {
        QStringList out;
        for (const QString &row : rows(u"SELECT TETOVIRM, %1 FROM {SPRAS} ORDER BY TETOVIRM"_s.arg(QLatin1String(column))))
            out << QString(row).replace(u'|', u':');
        return out;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeClosingWindows, HB_ENGINES);

// Enter goes on from the book's or the organisation's code: the "..."
// beside it is the mouse's way to the list, never a stop (there the next
// Enter opened the list instead of going on).
TEST_P(SvinjeClosingWindows, EnterGoesOnFromTheCodePastItsButton)
{
    ownRegisterOwner();
    for (const QString &window : {u"SetZakljuciReg"_s, u"SetZakljuciRegROO"_s, u"OdrediPeriodROO"_s}) {
        SCOPED_TRACE(window.toStdString());
        QString reached;
        callWindow(window, RequestCode::None, [&](ui::WindowController &w) {
            auto *code = w.widget()->window()->findChild<QLineEdit *>(u"code"_s);
            ASSERT_TRUE(code);
            w.widget()->window()->activateWindow();
            code->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == code; }, 120000));
            QTest::keyClick(code, Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != code; }, 120000));
            reached = QApplication::focusWidget()->objectName();
            w.widget()->window()->findChild<QPushButton *>(u"cancel"_s)->click();
        });
        EXPECT_NE(reached, u"codeLookup"_s);
    }
}

TEST_P(SvinjeClosingWindows, AHoldingsClosingShowsItsFirstNumberAndNumbersOnOk)
{
    ownRegisterOwner();
    litter(u"A"_s, on(2024, 9, 15), u"0412"_s);
    litter(u"B"_s, on(2024, 9, 20), u"0412"_s);
    litter(u"C"_s, on(2024, 10, 5), u"0412"_s);
    period(on(2024, 9, 1), on(2024, 10, 31));
    EXPECT_EQ(callWindow(u"SetZakljuciReg"_s, RequestCode::None, [&](ui::WindowController &w) {
                  choose(w, u"0412"_s, u"Prasenja"_s);
                  EXPECT_EQ(label(w, "codeName"), u"Ilić Jovan"_s);
                  EXPECT_EQ(label(w, "first"), u"1"_s);
                  EXPECT_EQ(label(w, "warning"), QString());
                  ok(w);
              }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(numbers("REDBR"), QStringList({u"A:1"_s, u"B:2"_s, u"C:1"_s}));
    EXPECT_EQ(rows(u"SELECT NAZIV, GODINA, REDBR FROM {Knjige} WHERE KNJIGA = '0412'"_s),
              QStringList{u"Ilić Jovan|2025|1"_s});
    // The closing says how many it numbered and from which number.
    EXPECT_EQ(shown().value(shown().size() - 1), u"ZAKLJUČI REGISTAR: Numerisano zapisa: 3, od broja 1."_s)
        << shown().join(u'\n').toStdString();

    // Opened again: the owner and register of the last use, 3 and the warning;
    // a closing that finds nothing to number says so.
    callWindow(u"SetZakljuciReg"_s, RequestCode::None, [&](ui::WindowController &w) {
        EXPECT_EQ(label(w, "first"), u"3"_s);
        EXPECT_EQ(label(w, "warning"), u"U zadatom periodu ima unetih brojava registra!"_s);
        ok(w);
    });
    EXPECT_TRUE(shown().value(shown().size() - 1).startsWith(u"ZAKLJUČI REGISTAR: Nijedan zapis nije numerisan"_s))
        << shown().join(u'\n').toStdString();
    EXPECT_EQ(numbers("REDBR"), QStringList({u"A:1"_s, u"B:2"_s, u"C:1"_s}));
}

// A number typed into "Od broja" gives way to the computed one as soon as a
// control is accepted, and OK starts from the computed number all the same;
// the computed number is shown with its thousands grouped.
TEST_P(SvinjeClosingWindows, ATypedFirstNumberGivesWayToTheComputedOne)
{
    ownRegisterOwner();
    litter(u"0"_s, on(2024, 8, 1), u"0412"_s, [](svinje::SPRAS &l) {
        l.REDBR = 1233;
        l.GODINA = 2024;
    });
    litter(u"A"_s, on(2024, 9, 15), u"0412"_s);
    litter(u"B"_s, on(2024, 9, 20), u"0412"_s);
    period(on(2024, 9, 1), on(2024, 9, 30));
    callWindow(u"SetZakljuciReg"_s, RequestCode::None, [&](ui::WindowController &w) {
        choose(w, u"0412"_s, u"Prasenja"_s);
        QLineEdit *typed = typeFirstNumber(w, u"50"_s);
        EXPECT_EQ(typed->text(), u"1234"_s);
        EXPECT_EQ(label(w, "first"), u"1,234"_s);
        EXPECT_EQ(label(w, "warning"), QString());
        typed->setText(u"50"_s);   // typed again, then OK at once
        ok(w);
    });
    EXPECT_EQ(numbers("REDBR"), QStringList({u"0:1233"_s, u"A:1234"_s, u"B:1235"_s}));
}

// A closing whose litters cannot be numbered (a view stands in place of
// their table) is told in Serbian, what stays and what to do, before the
// driver's code and text.
TEST_P(SvinjeClosingWindows, AFailedClosingIsToldInSerbianBeforeTheDriversWords)
{
    unreadableLitters();
    callWindow(u"SetZakljuciReg"_s, RequestCode::None, [&](ui::WindowController &w) {
        choose(w, u"0412"_s, u"Prasenja"_s);
        ok(w);
    });
    const QString told = shown().value(shown().size() - 1);
    EXPECT_TRUE(told.contains(u"Obrada registra nije izvršena: zapisi i knjige registra ostali su kakvi su bili."_s))
        << shown().join(u'\n').toStdString();
    // The driver's words on a line of their own after it.
    EXPECT_GT(told.indexOf(u'\n'), told.indexOf(u"Obrada registra"_s)) << told.toStdString();
    EXPECT_FALSE(told.section(u'\n', 1).trimmed().isEmpty()) << told.toStdString();
    EXPECT_FALSE(told.contains(u"Numerisan"_s)) << told.toStdString();
}

// A register that cannot be read (a view in place of the litters' table)
// leaves the first number as typed and says so once, in Serbian before the
// driver's code and text; the closing, failing before its first step, is told
// in the same words: the code, "# ", the text.
TEST_P(SvinjeClosingWindows, AFirstNumberThatCannotBeReadKeepsWhatWasTypedAndIsTold)
{
    unreadableLitters();
    callWindow(u"SetZakljuciReg"_s, RequestCode::None, [&](ui::WindowController &w) {
        choose(w, u"0412"_s, u"Prasenja"_s);
        QLineEdit *typed = typeFirstNumber(w, u"25"_s);
        EXPECT_EQ(typed->text(), u"25"_s);
        EXPECT_EQ(label(w, "first"), QString());
        ok(w);
    });
    const QStringList told = shown();
    const QRegularExpression engineWords(u"^-?\\d+# \\S"_s);
    const QStringList unread = told.filter(u"Prvi redni broj registra nije pročitan, pa je ostao broj koji je upisan."_s);
    ASSERT_EQ(unread.size(), 1) << told.join(u'\n').toStdString();
    EXPECT_TRUE(engineWords.match(unread.first().section(u'\n', 1)).hasMatch()) << unread.first().toStdString();
    const QString closing = told.value(told.size() - 1);
    EXPECT_TRUE(closing.contains(u"Obrada registra nije izvršena"_s)) << closing.toStdString();
    EXPECT_TRUE(engineWords.match(closing.section(u'\n', 1)).hasMatch()) << closing.toStdString();
}

TEST_P(SvinjeClosingWindows, AnOrganisationsClosingMakesItsBooksAndTellsTheCollision)
{
    ASSERT_TRUE(datatest::insertRow<svinje::Sluzbe>(*session, [](svinje::Sluzbe &s) {
        s.SH_SLUZBE = 5;
        s.NAZIV1 = u"PSS Požarevac"_s;
        s.MESTO = u"Požarevac"_s;
    }));
    for (int n = 1; n <= 12; ++n)
        litter(u"P%1"_s.arg(n, 2, 10, QChar(u'0')), on(2024, 11, n), u"RP05"_s, [n](svinje::SPRAS &l) {
            l.REGPRAS = n;
            l.GODINA = 2025;
            l.VANREGISTRA = n == 12 ? 1 : 0;
        });
    litter(u"Q1"_s, on(2025, 2, 1), u"RP05"_s);
    period(on(2025, 2, 1), on(2025, 2, 28));
    callWindow(u"SetZakljuciRegROO"_s, RequestCode::None, [&](ui::WindowController &w) {
        choose(w, u"5"_s, u"Prasadi"_s);
        EXPECT_EQ(label(w, "codeName"), u"PSS Požarevac"_s);
        EXPECT_EQ(label(w, "first"), u"13"_s);
        ok(w);
    });
    EXPECT_EQ(rows(u"SELECT NAZIV FROM {Knjige} WHERE KNJIGA = 'RP05'"_s), QStringList{u"Požarevac"_s});
    const QString told = shown().join(u'\n');
    EXPECT_TRUE(told.contains(u"Zaključi registar prasadi? RP05 od 01/02/25 do 28/02/25"_s)) << told.toStdString();
    EXPECT_TRUE(told.contains(u"NAREDNI:13 POSLEDNJI:11"_s)) << told.toStdString();
    EXPECT_FALSE(told.contains(u"Numerisan"_s)) << told.toStdString();
    EXPECT_TRUE(numbers("REGPRAS").contains(u"Q1:0"_s));

    // The farrowing closing of the book says what it numbered.
    callWindow(u"SetZakljuciRegROO"_s, RequestCode::None, [&](ui::WindowController &w) {
        choose(w, u"5"_s, u"Prasenja"_s);
        ok(w);
    });
    EXPECT_EQ(shown().value(shown().size() - 1), u"ZAKLJUČI REGISTAR: Numerisan je jedan zapis, brojem 1."_s)
        << shown().join(u'\n').toStdString();
    EXPECT_TRUE(numbers("REDBR").contains(u"Q1:1"_s));
}

// The organisation's entry of the regional closing: 0 is taken as typed
// with no lookup, a code that is not in the list opens the picker, and one
// that is stays with its name.
TEST_P(SvinjeClosingWindows, TheRegionalClosingTakesOrganisationZeroWithoutItsPicker)
{
    ASSERT_TRUE(datatest::insertRow<svinje::Sluzbe>(*session, [](svinje::Sluzbe &s) {
        s.SH_SLUZBE = 5;
        s.NAZIV1 = u"PSS Požarevac"_s;
    }));
    int picked = 0;
    registry.add(u"BrowseSluzbe"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     ++picked;
                     return ui::ResponseCode::Cancelled;
                 });
    period(on(2025, 2, 1), on(2025, 2, 28));
    callWindow(u"SetZakljuciRegROO"_s, RequestCode::None, [&](ui::WindowController &w) {
        const struct { const char *code; int picks; const char *name; } cases[] = {
            {"0", 0, ""}, {"00", 0, ""}, {"7", 1, ""}, {"5", 1, "PSS Požarevac"}};
        for (const auto &c : cases) {
            choose(w, QString::fromLatin1(c.code));
            EXPECT_EQ(picked, c.picks) << c.code;
            EXPECT_EQ(label(w, "codeName"), QString::fromUtf8(c.name)) << c.code;
        }
        w.widget()->window()->findChild<QPushButton *>(u"cancel"_s)->click();
        QApplication::processEvents();
    });
}

TEST_P(SvinjeClosingWindows, TheDeletionAsksAndTheAssignmentGivesTheBooks)
{
    ASSERT_TRUE(datatest::insertRow<svinje::VLASNICI>(*session, [](svinje::VLASNICI &v) {
        v.SH_VLASNIKA = u"0412"_s;
        v.POSEBANREG = 1;
    }));
    ASSERT_TRUE(datatest::insertRow<svinje::Knjige>(*session, [](svinje::Knjige &k) {
        k.KNJIGA = u"0412"_s;
        k.GODINA = 2024;
        k.REDBR = 2;
    }));
    litter(u"A"_s, on(2024, 3, 1), u"0412"_s, [](svinje::SPRAS &l) { l.REDBR = 1; l.GODINA = 2024; });
    litter(u"B"_s, on(2024, 3, 2), QString());
    period(on(2024, 3, 1), on(2024, 3, 31));

    // "Ne" keeps the numbers; "Da" clears them and resets the book.
    answerMessages(2);
    const auto erase = [&] {
        callWindow(u"SetBrisiReg"_s, RequestCode::None, [&](ui::WindowController &w) {
            QWidget *page = w.widget()->window();
            auto *entry = page->findChild<QLineEdit *>(u"book"_s);
            entry->setText(u"0412"_s);
            emit entry->editingFinished();
            page->findChild<QRadioButton *>(u"Prasenja"_s)->click();
            ok(w);
        });
    };
    erase();
    EXPECT_EQ(numbers("REDBR"), QStringList({u"A:1"_s, u"B:0"_s}));
    answerMessages(1);
    erase();
    EXPECT_TRUE(shown().join(u'\n').contains(u"Brisanje registra prašenja?"_s));
    EXPECT_EQ(shown().value(shown().size() - 1), u"BRISANJE REGISTRA: Broj obrisanih brojeva registra: 1."_s)
        << shown().join(u'\n').toStdString();
    EXPECT_EQ(numbers("REDBR"), QStringList({u"A:0"_s, u"B:0"_s}));
    EXPECT_EQ(rows(u"SELECT GODINA, REDBR FROM {Knjige} WHERE KNJIGA = '0412'"_s), QStringList{u"0|0"_s});

    EXPECT_EQ(callWindow(u"OdrediKnjigeRegistra"_s, RequestCode::None), ui::ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT KNJIGA FROM {SPRAS} ORDER BY TETOVIRM"_s), QStringList({u"0412"_s, u"0412"_s}));
}

// The older list shows the book's numbered litters in register order, the
// newer every litter of the book in the register by date; both with their
// tattoo range and owner.
TEST_P(SvinjeClosingWindows, TheFarrowingListsShowTheirBooksLitters)
{
    ASSERT_TRUE(datatest::insertRow<svinje::VLASNICI>(*session, [](svinje::VLASNICI &v) {
        v.SH_VLASNIKA = u"0412"_s;
        v.IME = u"Ilić Jovan"_s;
    }));
    ASSERT_TRUE(datatest::insertRow<svinje::SVINJE>(*session, [](svinje::SVINJE &s) {
        s.SH_VLASNIKA = u"0412"_s;
        s.TETOVIR = u"A"_s;
    }));
    litter(u"A"_s, on(2024, 3, 5), u"0412"_s, [](svinje::SPRAS &l) { l.REDBR = 2; l.GODINA = 2024; l.ZTETOD = 201;
        l.ZTETDO = 206; l.MTETOD = 195; l.MTETDO = 200; });
    litter(u"B"_s, on(2024, 3, 1), u"0412"_s, [](svinje::SPRAS &l) { l.REDBR = 1; l.GODINA = 2024; l.VANREGISTRA = 1; });
    litter(u"C"_s, on(2024, 3, 3), u"0412"_s, [](svinje::SPRAS &l) { l.MTETOD = 0; });
    litter(u"D"_s, on(2024, 3, 4), u"RP05"_s, [](svinje::SPRAS &l) { l.REDBR = 3; l.GODINA = 2024; });
    litter(u"E"_s, on(2024, 4, 1), u"0412"_s, [](svinje::SPRAS &l) { l.REDBR = 3; l.GODINA = 2024; });
    period(on(2024, 3, 1), on(2024, 3, 31));
    windows->record<svinje::Knjige>().KNJIGA = u"0412"_s;
    const auto shows = [&](const QString &name) {
        QStringList out;
        callWindow(name, RequestCode::None, [&](ui::WindowController &w) {
            const ui::RecordListView *list = asList(w).list();
            for (int i = 0; i < list->rowCount(); ++i) {
                const QStringList t = list->row(i)->texts;
                out << QStringList{t.value(0), t.value(5), t.value(13), t.value(14), t.value(15)}.join(u'|').simplified();
            }
        });
        return out;
    };
    EXPECT_EQ(shows(u"RegistarPrasenja"_s), QStringList({u"1|B|1||"_s, u"2|A|195|206|Ilić Jovan"_s}));
    EXPECT_EQ(shows(u"RegistarPrasenjaNov"_s), QStringList({u"|C|||"_s, u"2|A|195|206|Ilić Jovan"_s}));

    // The piglets: numbered ones by register number; the newer list only the
    // litters in the register with a tattoo range (C has none).
    exec(u"UPDATE {SPRAS} SET REGPRAS = REDBR"_s);
    const auto piglets = [&](const QString &name) {
        QStringList out;
        callWindow(name, RequestCode::None, [&](ui::WindowController &w) {
            const ui::RecordListView *list = asList(w).list();
            for (int i = 0; i < list->rowCount(); ++i) {
                const QStringList t = list->row(i)->texts;
                out << QStringList{t.value(0), t.value(3), t.value(4), t.value(6)}.join(u'|').simplified();
            }
        });
        return out;
    };
    EXPECT_EQ(piglets(u"RegistarPrasadi"_s), QStringList({u"1|||B"_s, u"2|195|206|A"_s}));
    EXPECT_EQ(piglets(u"RegistarPrasadiNov"_s), QStringList({u"2|195|206|A"_s}));

    // The weanings by weaning date: E farrowed after the period is weaned in it.
    exec(u"UPDATE {SPRAS} SET DATUMZ = DATUM + 10, KOMZ = 8, REGZAL = REDBR"_s);
    exec(u"UPDATE {SPRAS} SET DATUMZ = DATUM - 20 WHERE TETOVIRM = 'E'"_s);
    EXPECT_EQ(piglets(u"RegistarZalucenja"_s),
              QStringList({u"1|11/03/24|B|"_s, u"2|15/03/24|A|"_s, u"3|12/03/24|E|"_s}));
}

// Both farrowing lists give a litter's range as it is stored: the smaller start
// that is not 0 and the larger end, whatever the other half of the range holds.
TEST_P(SvinjeClosingWindows, TheFarrowingListsGiveTheSmallerStartAndTheLargerEnd)
{
    litter(u"A"_s, on(2024, 3, 5), u"0412"_s, [](svinje::SPRAS &l) { l.REDBR = 1; l.GODINA = 2024; });
    period(on(2024, 3, 1), on(2024, 3, 31));
    windows->record<svinje::Knjige>().KNJIGA = u"0412"_s;
    const struct { int mFrom, mTo, zFrom, zTo; const char *shown; } cases[] = {
        {101, 105, 0, 0, "101|105"},   // males only
        {0, 0, 0, 0, "|"},             // no tattoos at all
        {207, 210, 201, 206, "201|210"},
        {195, 200, 201, 206, "195|206"},
        {120, 0, 0, 0, "120|"},        // a start with no end
        {130, 0, 0, 110, "130|110"},   // a start past the end
    };
    for (const auto &c : cases) {
        exec(u"UPDATE {SPRAS} SET MTETOD = %1, MTETDO = %2, ZTETOD = %3, ZTETDO = %4"_s.arg(c.mFrom).arg(c.mTo).arg(c.zFrom)
                 .arg(c.zTo));
        for (const QString &name : {u"RegistarPrasenja"_s, u"RegistarPrasenjaNov"_s}) {
            QString shown;
            callWindow(name, RequestCode::None, [&](ui::WindowController &w) {
                const ui::RecordListView *list = asList(w).list();
                ASSERT_EQ(list->rowCount(), 1);
                shown = QString(list->row(0)->texts.value(13) + u'|' + list->row(0)->texts.value(14)).remove(u' ');
            });
            EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << name.toStdString() << " " << c.mFrom << "-" << c.mTo << " "
                                                           << c.zFrom << "-" << c.zTo;
        }
    }
}

// Cancel keeps what was typed but answers cancelled; the next dialog shows it.
TEST_P(SvinjeClosingWindows, TheXmlPeriodKeepsItsValuesAndTheCopiesDialogSpeaksSvinjes)
{
    svinje::setOnlyNumberedRecords(false);
    period(on(2025, 1, 1), on(2025, 1, 31));
    EXPECT_EQ(callWindow(u"OdrediPeriodXML"_s, RequestCode::None, [&](ui::WindowController &w) {
                  QWidget *page = w.widget()->window();
                  EXPECT_EQ(page->windowTitle(), u"ODREDI PERIOD"_s);
                  page->findChild<common::DateEntry *>(u"ODDATUMA"_s)->setDay(on(2025, 2, 1));
                  page->findChild<QCheckBox *>(u"SAMOZAKLJCENE"_s)->setChecked(true);
                  page->findChild<QPushButton *>(u"cancel"_s)->click();
              }),
              ui::ResponseCode::Cancelled);
    EXPECT_EQ(state->period().from, on(2025, 2, 1));
    EXPECT_TRUE(svinje::onlyNumberedRecords());
    EXPECT_EQ(callWindow(u"OdrediPeriodXML"_s, RequestCode::None, [&](ui::WindowController &w) {
                  QWidget *page = w.widget()->window();
                  EXPECT_TRUE(page->findChild<QCheckBox *>(u"SAMOZAKLJCENE"_s)->isChecked());
                  page->findChild<QPushButton *>(u"ok"_s)->click();
              }),
              ui::ResponseCode::Completed);
    callWindow(u"IzborBrojaKopija"_s, RequestCode::None, [&](ui::WindowController &w) {
        EXPECT_EQ(w.widget()->window()->windowTitle(), u"ODREDI BROJ KOPIJA"_s);
    });
    svinje::setOnlyNumberedRecords(false);
}

// Each date of the XML period has the calendar beside its entry: it opens on
// the entry's day, a picked day is shown in the entry and a cancelled pick
// leaves it as it was; the regional lists' dialog the same.
TEST_P(SvinjeClosingWindows, ThePeriodDialogsDatesArePickedFromTheCalendarBesideThem)
{
  for (const char *dialog : {"OdrediPeriodXML", "OdrediPeriodROO"}) {
    SCOPED_TRACE(dialog);
    period(on(2025, 1, 1), on(2025, 1, 31));
    EXPECT_EQ(callWindow(QString::fromLatin1(dialog), RequestCode::None, [&](ui::WindowController &w) {
                  QWidget *page = w.widget()->window();
                  for (const char *name : {"ODDATUMA", "DODATUMA"}) {
                      SCOPED_TRACE(name);
                      const auto *entry = page->findChild<common::DateEntry *>(QLatin1String(name));
                      const auto *button = qobject_cast<QToolButton *>(
                          page->findChild<QAbstractButton *>(QLatin1String(name) + u"Calendar"_s));
                      ASSERT_TRUE(entry && button);
                      EXPECT_EQ(button->toolTip(), u"Select a Date"_s);
                      EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
                      // Laid out on the next turns of the event loop: a loaded machine only takes longer.
                      EXPECT_TRUE(QTest::qWaitFor(
                          [&] {
                              const int gap = button->x() - entry->geometry().right();
                              return gap > 0 && gap < button->width()
                                     && qAbs(button->geometry().center().y() - entry->geometry().center().y())
                                            < entry->height() / 2;
                          },
                          120000))
                          << button->x() << " after " << entry->geometry().right();
                  }
                  const auto pick = [&](const char *name, qint32 opensOn, std::optional<qint32> picked) {
                      QTimer::singleShot(0, [=] {
                          auto *calendar = qobject_cast<ui::CalendarDialog *>(QApplication::activeModalWidget());
                          ASSERT_TRUE(calendar);
                          EXPECT_EQ(calendar->windowTitle(), u"Select a Date"_s);
                          EXPECT_EQ(calendar->selectedDay(), opensOn);
                          if (picked) {
                              calendar->setSelectedDay(*picked);
                              calendar->accept();
                          } else {
                              calendar->setSelectedDay(on(2030, 5, 5));
                              calendar->reject();
                          }
                      });
                      page->findChild<QAbstractButton *>(QLatin1String(name) + u"Calendar"_s)->click();
                      return page->findChild<common::DateEntry *>(QLatin1String(name))->text();
                  };
                  EXPECT_EQ(pick("ODDATUMA", on(2025, 1, 1), on(2025, 2, 3)), u"03/02/25"_s);
                  EXPECT_EQ(pick("DODATUMA", on(2025, 1, 31), std::nullopt), u"31/01/25"_s);
                  EXPECT_EQ(pick("DODATUMA", on(2025, 1, 31), on(2025, 2, 28)), u"28/02/25"_s);
                  page->findChild<QPushButton *>(u"ok"_s)->click();
              }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(state->period().from, on(2025, 2, 3));
    EXPECT_EQ(state->period().to, on(2025, 2, 28));
  }
}

// OdrediPeriodROO: the organisation is looked up and named, 0 is taken with
// no lookup; OK answers completed, Cancel cancelled, and both keep the
// period and the organisation typed.
TEST_P(SvinjeClosingWindows, TheRegionalPeriodDialogKeepsWhatWasTyped)
{
    ASSERT_TRUE(datatest::insertRow<svinje::Sluzbe>(*session, [](svinje::Sluzbe &s) {
        s.SH_SLUZBE = 5;
        s.NAZIV1 = u"PSS Požarevac"_s;
    }));
    period(on(2024, 1, 1), on(2024, 12, 31));
    const auto type = [](ui::WindowController &w, qint32 from, qint32 to) {
        QWidget *page = w.widget()->window();
        page->findChild<common::DateEntry *>(u"ODDATUMA"_s)->setDay(from);
        page->findChild<common::DateEntry *>(u"DODATUMA"_s)->setDay(to);
    };
    EXPECT_EQ(callWindow(u"OdrediPeriodROO"_s, RequestCode::None, [&](ui::WindowController &w) {
                  type(w, on(2025, 1, 1), on(2025, 3, 31));
                  choose(w, u"5"_s);
                  EXPECT_EQ(label(w, "codeName"), u"PSS Požarevac"_s);
                  ok(w);
              }),
              ui::ResponseCode::Completed);
    EXPECT_EQ(svinje::regionalService(), 5);
    EXPECT_EQ(state->period().from, on(2025, 1, 1));
    EXPECT_EQ(state->period().to, on(2025, 3, 31));

    EXPECT_EQ(callWindow(u"OdrediPeriodROO"_s, RequestCode::None, [&](ui::WindowController &w) {
                  EXPECT_EQ(w.widget()->window()->findChild<QLineEdit *>(u"code"_s)->text(), u"05"_s);
                  type(w, on(2025, 4, 1), on(2025, 4, 30));
                  choose(w, u"0"_s);
                  EXPECT_EQ(label(w, "codeName"), QString());
                  w.widget()->window()->findChild<QPushButton *>(u"cancel"_s)->click();
                  QApplication::processEvents();
              }),
              ui::ResponseCode::Cancelled);
    EXPECT_EQ(svinje::regionalService(), 0);
    EXPECT_EQ(state->period().from, on(2025, 4, 1));
}

} // namespace svinje_closingwindows_test
