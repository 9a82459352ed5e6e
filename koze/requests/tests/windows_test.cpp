// Koze's request windows driven as the frame drives them, on every engine:
// the request form numbering after the highest number and refusing one in
// use, a regular request of one office filled after its period (a cancelled
// period fills nothing); the list's send naming the lines left out after it,
// its take-back listing the goats the registry lacks once with their count;
// the owners on a request under it, queried by place and office; the goat
// picker's colours; and the part fill.

#include "koze/frame/kozeprofile.h"
#include "koze/requests/goatrequests.h"
#include "koze/requests/requestprocedures.h"

#include "koze_dict/tables/HBBROJ.h"
#include "koze_dict/tables/HBSTAT.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/OVCEGOO.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"
#include "koze_dict/tables/ZAHTEVHB.h"
#include "koze_dict/tables/ZAHTEVHBS.h"
#include "koze_dict/tables/ZAHTEVHBV.h"

#include "common/requests/requestwindows.h"
#include "families/flock/requests/flockperiod.h"
#include "koze/dictionary/tests/kozeenginetest.h"
#include "families/flock/tests/requests/flockrequestwindows.h"
#include "families/flock/tests/requests/flockownerscases.h"
#include "families/flock/tests/requests/flocksentrowscases.h"
#include "procedurewindows.h"
#include "progresswindows.h"

#include "platform/core/daynumber.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include "platform/data/filterexpression.h"

#include <QtGui/QShortcut>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using namespace koze;

namespace {

struct GoatRequests
{
    static inline const QString program = u"Koze"_s;
    static common::Profile profile() { return koze::profile(); }
    static void registerProcedures(ui::ProcedureRegistry &registry) { registerRequestProcedures(registry); }
    using Requests = ZAHTEVHB;
};

class GoatRequestWindows : public flockrequesttest::RequestWindowsFixture<kozetest::EngineTest, GoatRequests>
{
protected:
    void SetUp() override
    {
        RequestWindowsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        setOrganisation(u"111"_s);
        data::Session &s = *session;
        for (int office : {1, 2})
            datatest::insertRow<Sluzbe>(s, [&](Sluzbe &r) { r.SH_SLUZBE = qint16(office); });
        for (auto [place, office] : {std::pair{"11", 1}, std::pair{"21", 2}})
            datatest::insertRow<MESTA>(s, [&](MESTA &r) { r.SH_MESTA = QString::fromLatin1(place); r.SH_SLUZBE = qint16(office); });
        for (auto [owner, place] : {std::pair{"0001", "11"}, std::pair{"0002", "21"}, std::pair{"0003", "99"}})
            datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) { r.SH_VLASNIKA = QString::fromLatin1(owner); r.SH_MESTA = QString::fromLatin1(place); });
        datatest::insertRow<Rase>(s, [](Rase &r) { r.RASA = u"SANSKA"_s; });
        for (auto [acs, owner] : {std::pair{"A1", "0001"}, std::pair{"A2", "0001"}, std::pair{"B1", "0002"}})
            datatest::insertRow<Ovce>(s, [&](Ovce &r) {
                r.ACS = QString::fromLatin1(acs);
                r.TETOVIR = r.ACS;
                r.SH_VLASNIKA = QString::fromLatin1(owner);
                r.POL = u"Ž"_s;
                r.RASA = u"SANSKA"_s;
            });
        for (int number : {1, 2, 7})
            datatest::insertRow<ZAHTEVHB>(s, [&](ZAHTEVHB &r) { r.BROJ = number; r.VRSTA = u"Redovan"_s; });
    }

    // Inserts a request through its form: `number` typed, one office's fill
    // asked or not, the period answered with OK or Cancel.
    void insert(const QString &number, int office, bool periodOk)
    {
        using flockrequesttest::PeriodAnswer;
        EXPECT_TRUE(insertRequest(number, [&](ui::FormWindow &form) {
            if (office > 0) {
                form.window()->findChild<QCheckBox *>(u"CELAROO"_s)->setChecked(true);
                form.window()->findChild<QLineEdit *>(u"KOJAROO"_s)->setText(u"%1"_s.arg(office, 2, 10, QLatin1Char('0')));
            }
        }, periodOk ? PeriodAnswer::Ok : PeriodAnswer::Cancel));
    }

    // Presses the request list's button `name` on request `number`; answers
    // whether the list is still open after it.
    bool press(qint32 number, const QString &name)
    {
        bool open = false;
        EXPECT_TRUE(windows->call<ui::ListWindow>(u"BrowseZahtevHB"_s, ui::RequestCode::None, shared, [&](ui::ListWindow &list) {
            for (int row = 0; row < list.list()->rowCount(); ++row)
                if (list.list()->row(row)->texts.value(0).toInt() == number)
                    list.list()->setCurrentIndex(row);
            QPushButton *button = list.button(name);
            ASSERT_TRUE(button);
            ASSERT_TRUE(button->isVisible()) << name.toStdString();
            button->click();
            open = list.isOpen();
        }));
        return open;
    }

    // Owner 0001's lines of request 7 (his goat A1), the buffers as the owners' list leaves them for BrowseHBS.
    void ownersLinesOfA1()
    {
        datatest::insertRow<ZAHTEVHBS>(*session, [](ZAHTEVHBS &l) { l.BROJ = 7; l.SH_VLASNIKA = u"0001"_s; l.ID = u"A1"_s; });
        shared->record<ZAHTEVHB>().BROJ = 7;
        shared->record<ZAHTEVHBV>().BROJ = 7;
        shared->record<ZAHTEVHBV>().SH_VLASNIKA = u"0001"_s;
        shared->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    }

    // Owner 0001's goat A1 on request 7.
    void lineOfA1()
    {
        datatest::insertRow<ZAHTEVHBS>(*session, [](ZAHTEVHBS &l) {
            l.BROJ = 7;
            l.SH_VLASNIKA = u"0001"_s;
            l.ID = u"A1"_s;
            l.RASA = u"SANSKA"_s;
        });
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, GoatRequestWindows, HB_ENGINES);

TEST_P(GoatRequestWindows, TheFormNumbersAfterTheHighestAndRefusesANumberInUse)
{
    insert(u"0"_s, 0, true);
    insert(u"7"_s, 0, true);
    insert(u"20"_s, 0, true);
    EXPECT_EQ(rows(u"SELECT BROJ FROM {ZAHTEVHB} ORDER BY BROJ"_s),
              (QStringList{u"1"_s, u"2"_s, u"7"_s, u"8"_s, u"20"_s}));
    EXPECT_EQ(windows->texts().count(u"Zahtev sa tim rednim brojem već postoji!"_s), 1);
    EXPECT_EQ(rows(u"SELECT UKVLASNIKA, UKGRLA FROM {ZAHTEVHB} WHERE BROJ = 8"_s), QStringList{u"0|0"_s});
}

// The office of a fill for one office typed from the keyboard stays as typed:
// what is no office of two digits is refused at OK naming the field, the form
// kept open, no request written and no period asked.
TEST_P(GoatRequestWindows, AnOfficeThatDoesNotReadIsRefusedAndWritesNothing)
{
    const struct
    {
        const char *typed, *told;
    } cases[] = {
        {"1x", "ROO: „1x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"x", "ROO: „x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"-5", "ROO: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
    };
    QStringList kept;
    bool stayed = true;
    bool asked = false;
    EXPECT_TRUE(windows->call<ui::FormWindow>(u"UpdateZAHTEVHB"_s, ui::RequestCode::Insert, shared, [&](ui::FormWindow &form) {
        qobject_cast<QLineEdit *>(form.field(ZAHTEVHB::F::BROJ.index)->widget())->setText(u"0"_s);
        form.window()->findChild<QCheckBox *>(u"CELAROO"_s)->setChecked(true);
        auto *office = form.window()->findChild<QLineEdit *>(u"KOJAROO"_s);
        for (const auto &c : cases) {
            office->clear();
            QTest::keyClicks(office, QString::fromUtf8(c.typed));
            uitest::callAndAct<ui::WindowController>(
                u"PeriodZaHB"_s,
                [&](ui::WindowController &period) {
                    asked = true;
                    period.window()->findChild<QPushButton *>(u"cancel"_s)->click();
                },
                [&] {
                    form.pressOk();
                    return ui::ResponseCode::Completed;
                });
            stayed = stayed && form.isOpen();
            if (!stayed)
                return;
            kept << office->text();
        }
        form.pressCancel();
    }));
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(asked);
    EXPECT_EQ(kept, (QStringList{u"1x"_s, u"x"_s, u"-5"_s}));
    for (const auto &c : cases)
        EXPECT_TRUE(windows->texts().contains(QString::fromUtf8(c.told))) << windows->texts().join(u'\n').toStdString();
    EXPECT_EQ(rows(u"SELECT BROJ FROM {ZAHTEVHB} ORDER BY BROJ"_s), (QStringList{u"1"_s, u"2"_s, u"7"_s}));
}

// "ODREDI PERIOD": the dates and their calendars only while the switch is set,
// the cursor in the first date after a click; Cancel keeps the period it found.
TEST_P(GoatRequestWindows, ThePeriodWindowShowsItsDatesOnlyWithTheSwitch)
{
    const flock::requests::FillPeriod before{false, core::dayNumber(2025, 1, 1), core::dayNumber(2025, 12, 31)};
    flock::requests::setFillPeriod(before);
    EXPECT_TRUE(windows->call<ui::WindowController>(u"PeriodZaHB"_s, ui::RequestCode::None, shared,
                                                    [](ui::WindowController &period) {
        QWidget *w = period.window();
        EXPECT_EQ(w->windowTitle(), u"ODREDI PERIOD"_s);
        auto *toggle = w->findChild<QCheckBox *>(u"SVE"_s);
        ASSERT_TRUE(toggle);
        EXPECT_EQ(toggle->text(), u"Samo za grla koja su se prvi put jarila u zadatom periodu"_s);
        const QStringList dates{u"ODDATUMA"_s, u"ODDATUMACalendar"_s, u"DODATUMA"_s, u"DODATUMACalendar"_s};
        for (const QString &name : dates)
            EXPECT_FALSE(w->findChild<QWidget *>(name)->isVisibleTo(w)) << name.toStdString();
        toggle->click();
        for (const QString &name : dates) {
            EXPECT_TRUE(w->findChild<QWidget *>(name)->isVisibleTo(w)) << name.toStdString();
            EXPECT_TRUE(w->findChild<QWidget *>(name)->isEnabled()) << name.toStdString();
        }
        QWidget *from = w->findChild<QWidget *>(u"ODDATUMA"_s);
        QWidget *focused = w->focusWidget();
        EXPECT_TRUE(focused && (focused == from || from->isAncestorOf(focused)));
        w->findChild<QPushButton *>(u"cancel"_s)->click();
    }));
    const flock::requests::FillPeriod after = flock::requests::fillPeriod();
    EXPECT_FALSE(after.firstBirth);
    EXPECT_EQ(after.from, before.from);
    EXPECT_EQ(after.to, before.to);
}

TEST_P(GoatRequestWindows, ARegularRequestOfOneOfficeIsFilledAfterItsPeriod)
{
    insert(u"0"_s, 1, false);   // the period cancelled: the request alone
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHBS}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT BROJ FROM {ZAHTEVHB} WHERE BROJ = 8"_s), QStringList{u"8"_s});
    uitest::ProgressWindows shown;
    insert(u"0"_s, 1, true);
    EXPECT_EQ(shown.shownTitles(), QStringList{u"Preuzimanje stavki zahteva..."_s});
    EXPECT_EQ(rows(u"SELECT BROJ, ID FROM {ZAHTEVHBS} ORDER BY ID"_s), (QStringList{u"9|A1"_s, u"9|A2"_s}));
    EXPECT_EQ(rows(u"SELECT UKVLASNIKA, UKGRLA FROM {ZAHTEVHB} WHERE BROJ = 9"_s), QStringList{u"1|2"_s});
    EXPECT_TRUE(windows->texts().contains(u"Ukloni sa spiska grla koja se već na nekom zahtevu?"_s));
}

// One owner's lines stand under the owner's name, their count under them.
TEST_P(GoatRequestWindows, TheOwnersLinesStandUnderTheOwnersName)
{
    ownersLinesOfA1();
    shared->record<VLASNICI>().IME = u"Jovanović Petar"_s;
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"BrowseHBS"_s, ui::RequestCode::None, shared, [](ui::ListWindow &list) {
        QLabel *owner = list.window()->findChild<QLabel *>(u"owner"_s);
        QLabel *count = list.window()->findChild<QLabel *>(u"count"_s);
        ASSERT_TRUE(owner && count);
        EXPECT_EQ(owner->text(), u"Jovanović Petar"_s);
        EXPECT_EQ(count->text(), u"UKUPNO GRLA: 1"_s);
    }));
}

// "OBRISI SVE" of an owner's lines that the database refuses is told, and the
// lines stay.
TEST_P(GoatRequestWindows, ARefusedClearingOfTheOwnersLinesIsTold)
{
    ownersLinesOfA1();
    ASSERT_TRUE(session->access<ZAHTEVHBS>().open());
    refuseStatements(u"ZAHTEVHBS"_s, u"DELETE"_s, {}, u"odbijeno"_s);
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"BrowseHBS"_s, ui::RequestCode::None, shared, [](ui::ListWindow &list) {
        QShortcut *key = list.window()->findChild<QShortcut *>(u"clearKey"_s);
        ASSERT_TRUE(key);
        emit key->activated();
        QPushButton *clear = list.button(u"clearAll"_s);
        ASSERT_TRUE(clear && clear->isVisible());
        clear->click();
    }));
    allowStatements(u"ZAHTEVHBS"_s);
    const QStringList told = windows->texts();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.first().startsWith(u"Stavke vlasnika nisu obrisane, zahtev je ostao kakav je bio. Proverite vezu sa "
                                        "bazom i pokušajte ponovo.\n"_s))
        << told.first().toStdString();
    EXPECT_TRUE(told.first().contains(u"odbijeno"_s)) << told.first().toStdString();
    EXPECT_EQ(rows(u"SELECT ID FROM {ZAHTEVHBS} WHERE BROJ = 7"_s), QStringList{u"A1"_s});
}

// Koze asks its two questions of a request's lines with the question icon:
// the fill's about the goats on other requests and the send's.
TEST_P(GoatRequestWindows, TheFillAndTheSendAskWithTheQuestionIcon)
{
    QList<ui::MessageRequest> asked;
    {
        ui::MessageRecorder messages;   // answers "Da" and records the icons
        insert(u"0"_s, 1, true);
        press(8, u"send"_s);
        asked = messages.messages();
    }
    QStringList icons;
    for (const ui::MessageRequest &m : asked)
        icons << m.text + u'|' + QString::number(int(m.icon));
    EXPECT_EQ(icons, (QStringList{u"Ukloni sa spiska grla koja se već na nekom zahtevu?|%1"_s.arg(int(ui::MessageIcon::Question)),
                                  u"Slanje zahteva za upis u GME?|%1"_s.arg(int(ui::MessageIcon::Question))}));
}

// A fill or a take-back the database refuses tells first, in the user's
// words, what became of the request and what to do, then the engine's words:
// the new request saved without its goats, the goats without their numbers.
TEST_P(GoatRequestWindows, ARefusedFillOrTakeBackSaysWhatBecameOfTheRequestFirst)
{
    const auto lastText = [&] { return windows->texts().isEmpty() ? QString() : windows->texts().last(); };
    ASSERT_TRUE(session->access<ZAHTEVHBS>().open());
    refuseStatements(u"ZAHTEVHBS"_s, u"INSERT"_s, {}, u"odbijeno"_s);
    insert(u"0"_s, 1, true);
    EXPECT_EQ(rows(u"SELECT BROJ FROM {ZAHTEVHB} WHERE BROJ = 8"_s), QStringList{u"8"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHBS}"_s), QStringList{u"0"_s});
    EXPECT_TRUE(lastText().startsWith(u"Zahtev je upisan, ali grla nisu preuzeta na njega. Proverite vezu sa bazom, pa "
                                      "obrišite zahtev i dodajte ga ponovo sa oznakom CELA OOO ili CELA ROO.\n"
                                      "Transaction Error - "_s))
        << lastText().toStdString();
    EXPECT_TRUE(lastText().contains(u"odbijeno"_s)) << lastText().toStdString();
    allowStatements(u"ZAHTEVHBS"_s);

    lineOfA1();
    press(7, u"send"_s);
    datatest::insertRow<OVCEGOO>(*session, [](OVCEGOO &r) { r.GRLO = 5; r.USNAMARKICA = u"A1"_s; r.GME_HB = 77; r.GME_DEO = u"B"_s; });
    exec(u"UPDATE {ZAHTEVHB} SET OBRADJEN = 1 WHERE BROJ = 7"_s);
    refuseStatements(u"Ovce"_s, u"UPDATE"_s, {}, u"odbijeno"_s);
    press(7, u"fetch"_s);
    EXPECT_TRUE(lastText().startsWith(u"HB brojevi nisu preuzeti, grla i zahtev su ostali kakvi su bili. Proverite vezu sa "
                                      "bazom i pokušajte ponovo.\n"_s))
        << lastText().toStdString();
    EXPECT_TRUE(lastText().contains(u"odbijeno"_s)) << lastText().toStdString();
    EXPECT_EQ(rows(u"SELECT COALESCE(HB, '') FROM {Ovce} WHERE ACS = 'A1'"_s), QStringList{QString()});
    EXPECT_EQ(rows(u"SELECT PREUZET FROM {ZAHTEVHB} WHERE BROJ = 7"_s), QStringList{u"0"_s});
}

// The send asks first and names the lines it left out after it; the
// take-back names the goats the registry lacks in one message with their count.
TEST_P(GoatRequestWindows, TheListSendsAndTakesBackNamingWhatItLeftOut)
{
    for (auto [owner, id] : {std::pair{"0001", "A1"}, std::pair{"0002", "B1"}, std::pair{"0003", "C1"}})
        datatest::insertRow<ZAHTEVHBS>(*session, [&](ZAHTEVHBS &l) {
            l.BROJ = 7;
            l.SH_VLASNIKA = QString::fromLatin1(owner);
            l.ID = QString::fromLatin1(id);
            l.RASA = u"SANSKA"_s;
        });
    press(7, u"send"_s);
    EXPECT_EQ(rows(u"SELECT IDOOO, ID FROM {HBBROJ} ORDER BY ID"_s), (QStringList{u"111|A1"_s, u"111|B1"_s}));
    const QStringList sent = windows->texts();
    ASSERT_EQ(sent.size(), 2) << sent.join(u" / "_s).toStdString();
    EXPECT_EQ(sent[0], u"Slanje zahteva za upis u GME?"_s);
    EXPECT_EQ(sent[1], u"Grla bez vlasnika, rase, mesta ili službe u šifarnicima neće biti poslata (1): C1"_s);

    datatest::insertRow<OVCEGOO>(*session, [](OVCEGOO &r) { r.GRLO = 5; r.USNAMARKICA = u"A1"_s; r.GME_HB = 77; r.GME_DEO = u"B"_s; });
    exec(u"UPDATE {ZAHTEVHB} SET OBRADJEN = 1 WHERE BROJ = 7"_s);
    press(7, u"fetch"_s);
    const QStringList taken = windows->texts().mid(sent.size());
    ASSERT_EQ(taken.size(), 3) << taken.join(u" / "_s).toStdString();
    EXPECT_EQ(taken[0], u"Preuzimanje upisanih HB brojeve?"_s);
    EXPECT_EQ(taken[2], u"Grlo: B1 nije pronadjeno u bazi GOO.\n\nUkupno: 1"_s);
    EXPECT_EQ(rows(u"SELECT ACS, HB, DEO, FLAG1 FROM {Ovce} WHERE ACS IN ('A1', 'B1') ORDER BY ACS"_s),
              (QStringList{u"A1|77|B|1"_s, u"B1|||0"_s}));
    EXPECT_EQ(rows(u"SELECT PREUZET FROM {ZAHTEVHB} WHERE BROJ = 7"_s), QStringList{u"1"_s});
}

// A send that cannot go is told and sends nothing, and the request list stays
// open: one the central database refuses, and one of a request the main
// organisation processed already, with what to do instead.
TEST_P(GoatRequestWindows, ASendThatCannotGoIsToldAndSendsNothing)
{
    lineOfA1();
    ASSERT_TRUE(session->access<HBBROJ>().open());
    refuseStatements(u"HBBROJ"_s, u"INSERT"_s, {}, u"odbijeno"_s);
    EXPECT_TRUE(press(7, u"send"_s));
    allowStatements(u"HBBROJ"_s);
    ASSERT_FALSE(windows->texts().isEmpty());
    EXPECT_TRUE(windows->texts().last().contains(u"odbijeno"_s)) << windows->texts().last().toStdString();

    exec(u"INSERT INTO {HBSTAT} (IDOOO, BROJ, OBRADJEN) VALUES ('111', 7, 1)"_s);
    const qsizetype before = windows->texts().size();
    EXPECT_TRUE(press(7, u"send"_s));
    const QStringList told = windows->texts().mid(before);
    ASSERT_EQ(told.size(), 2) << told.join(u" / "_s).toStdString();
    EXPECT_EQ(told[0], u"Slanje zahteva za upis u GME?"_s);
    EXPECT_EQ(told[1], u"Zahtev nije poslat: GOO ga je već obradio, pa se ne šalje ponovo. Osvežite stanje zahteva "
                       "dugmetom za sinhronizaciju, pa preuzmite upisane HB brojeve."_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {HBBROJ}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT DATUMS FROM {ZAHTEVHB} WHERE BROJ = 7"_s), QStringList{u"0"_s});
}

// The list follows a request's state: a new or sent one offers the send, a
// processed one (green) the take-back instead, a taken-back one (grey)
// neither.
TEST_P(GoatRequestWindows, TheButtonsAndColoursFollowTheRequestsState)
{
    exec(u"UPDATE {ZAHTEVHB} SET OBRADJEN = 1 WHERE BROJ = 2"_s);
    exec(u"UPDATE {ZAHTEVHB} SET OBRADJEN = 1, PREUZET = 1 WHERE BROJ = 7"_s);
    struct State { qint32 number; bool send, fetch; QColor text; };
    const State states[] = {{1, true, false, QColor()},
                            {2, false, true, common::requests::windowparts::green()},
                            {7, false, false, common::requests::windowparts::grey()}};
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"BrowseZahtevHB"_s, ui::RequestCode::None, shared, [&](ui::ListWindow &list) {
        for (const State &st : states) {
            SCOPED_TRACE(st.number);
            int at = -1;
            for (int row = 0; row < list.list()->rowCount(); ++row)
                if (list.list()->row(row)->texts.value(0).toInt() == st.number)
                    at = row;
            ASSERT_GE(at, 0);
            list.list()->setCurrentIndex(at);
            EXPECT_EQ(list.button(u"send"_s)->isVisible(), st.send);
            EXPECT_EQ(list.button(u"fetch"_s)->isVisible(), st.fetch);
            EXPECT_EQ(list.list()->row(at)->colours.text, st.text);
        }
    }));
}

// The owners' list opens an owner's lines under Koze's own caption.
TEST_P(GoatRequestWindows, TheOwnersListOpensTheLinesUnderItsOwnCaption)
{
    ownersLinesOfA1();
    datatest::insertRow<ZAHTEVHBV>(*session, [](ZAHTEVHBV &r) { r.BROJ = 7; r.SH_VLASNIKA = u"0001"_s; });
    EXPECT_TRUE(windows->call<ui::ListWindow>(u"BrowseZahtevHBV"_s, ui::RequestCode::None, shared, [&](ui::ListWindow &list) {
        QPushButton *lines = list.button(u"lines"_s);
        ASSERT_TRUE(lines);
        EXPECT_EQ(lines->text(), u"STAVKE ZAHTEVA"_s);
        EXPECT_EQ(list.button(u"ownerSummary"_s)->text(), u"S&PECIFIKACIJA"_s);
    }));
}

// An owner added through the owner form: without "PREUZMI GRLA" the owner
// row alone with no goats; with it (the box shown only on insert) that
// owner's goats on this request, counted into his row here and into the
// request's totals, his row on another request left as it was.
TEST_P(GoatRequestWindows, TheOwnerFormAddsAnOwnerAndFillsOnlyHisGoats)
{
    datatest::insertRow<ZAHTEVHBV>(*session, [](ZAHTEVHBV &r) { r.BROJ = 2; r.SH_VLASNIKA = u"0001"_s; r.UKGRLA = 5; });
    shared->record<ZAHTEVHB>() = ZAHTEVHB();
    shared->record<ZAHTEVHB>().BROJ = 7;
    shared->record<ZAHTEVHB>().VRSTA = u"Redovan"_s;
    const auto addOwner = [&](const char *owner, bool take) {
        shared->record<ZAHTEVHBV>() = ZAHTEVHBV();
        EXPECT_TRUE(windows->call<ui::FormWindow>(u"UpdateZAHTEVHBV"_s, ui::RequestCode::Insert, shared, [&](ui::FormWindow &form) {
            EXPECT_EQ(form.window()->windowTitle(), u"Record Will Be Added"_s);
            auto *box = form.window()->findChild<QCheckBox *>(u"PREUZMIHB"_s);
            ASSERT_TRUE(box);
            EXPECT_TRUE(box->isVisibleTo(form.window()));
            box->setChecked(take);
            qobject_cast<QLineEdit *>(form.field(ZAHTEVHBV::F::SH_VLASNIKA.index)->widget())->setText(QString::fromLatin1(owner));
            uitest::callAndAct<ui::WindowController>(
                u"PeriodZaHB"_s,
                [](ui::WindowController &period) { period.window()->findChild<QPushButton *>(u"ok"_s)->click(); },
                [&] {
                    form.pressOk();
                    return ui::ResponseCode::Completed;
                });
        }));
    };
    addOwner("0002", false);
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, UKGRLA FROM {ZAHTEVHBV} WHERE BROJ = 7"_s), QStringList{u"0002|0"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHBS}"_s), QStringList{u"0"_s});
    addOwner("0001", true);
    EXPECT_EQ(rows(u"SELECT BROJ, SH_VLASNIKA, ID FROM {ZAHTEVHBS} ORDER BY ID"_s),
              (QStringList{u"7|0001|A1"_s, u"7|0001|A2"_s}));
    EXPECT_EQ(rows(u"SELECT BROJ, SH_VLASNIKA, UKGRLA FROM {ZAHTEVHBV} ORDER BY BROJ, SH_VLASNIKA"_s),
              (QStringList{u"2|0001|5"_s, u"7|0001|2"_s, u"7|0002|0"_s}));
    EXPECT_EQ(rows(u"SELECT UKVLASNIKA, UKGRLA FROM {ZAHTEVHB} WHERE BROJ = 7"_s), QStringList{u"2|2"_s});

    // Changing an owner row offers no fill.
    EXPECT_TRUE(windows->call<ui::FormWindow>(u"UpdateZAHTEVHBV"_s, ui::RequestCode::Change, shared, [&](ui::FormWindow &form) {
        EXPECT_EQ(form.window()->windowTitle(), u"Record Will Be Changed"_s);
        EXPECT_FALSE(form.window()->findChild<QCheckBox *>(u"PREUZMIHB"_s)->isVisibleTo(form.window()));
    }));
}

// The owners on a request, queried by their place and its office.
struct OwnersCase
{
    using Records = koze::requests::GoatRequests;
    static constexpr int number = 7;
    static std::span<const flockrequesttest::OwnerQuery> queryFields()
    {
        static const flockrequesttest::OwnerQuery q[] = {{"SIFRA MESTA", "UPPER(VLA:Sh_Mesta)", "@s5", "'P9B'"},
                                                         {"SIFRA ROO", "UPPER(MES:Sh_Sluzbe)", "@n02", "9"}};
        return q;
    }
};

FLOCK_OWNERS_LIST_CASE(GoatRequestWindows, OwnersCase)

// The sent rows of this organisation, the entered (not refused, a number,
// "0" too) and the refused counted apart; a row still without a number is
// neither.
struct SentRowsCase
{
    using Numbers = koze::HBBROJ;
    using Head = koze::ZAHTEVHB;
    static constexpr int number = 7;
    static std::span<const flockrequesttest::SentRow> rows()
    {
        static const flockrequesttest::SentRow r[] = {{"111", "A", "123", 0}, {"111", "B", "0", 0}, {"111", "C", "", 1}, {"111", "D", "", 0}, {"222", "E", "5", 1}};
        return r;
    }
    static inline const QString counts = u"Ukupno: 4\nUpisanih: 2\nOdbijenih: 1"_s;
    static QStringList red() { return QStringList(); }
};

FLOCK_SENT_ROWS_CASE(GoatRequestWindows, SentRowsCase)

// The owner's goats to pick a line from: a yearling green even when culled,
// a culled goat grey.
TEST_P(GoatRequestWindows, ThePickerShowsYearlingsGreenAndCulledGoatsGrey)
{
    exec(u"UPDATE {Ovce} SET SILJEZE = 1, DATUMIZL = 80000 WHERE ACS = 'A1'"_s);
    exec(u"UPDATE {Ovce} SET DATUMIZL = 80000 WHERE ACS = 'A2'"_s);
    datatest::insertRow<Ovce>(*session, [](Ovce &r) { r.ACS = u"A3"_s; r.TETOVIR = u"A3"_s; r.SH_VLASNIKA = u"0001"_s; r.SILJEZE = 1; });
    datatest::insertRow<Ovce>(*session, [](Ovce &r) { r.ACS = u"A4"_s; r.TETOVIR = u"A4"_s; r.SH_VLASNIKA = u"0001"_s; });
    shared->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    EXPECT_EQ(pickerRows(),
              (QStringList{u"A1|#008000"_s, u"A2|#808080"_s, u"A3|#008000"_s, u"A4|"_s}));
}

TEST_P(GoatRequestWindows, ThePartFillRunsOnlyOnDaAndSaysSo)
{
    exec(u"UPDATE {Ovce} SET HB = 'RB1' WHERE ACS = 'A1'"_s);
    exec(u"UPDATE {Ovce} SET HB = '44' WHERE ACS = 'A2'"_s);
    for (const int answer : {2, 1}) {
        SCOPED_TRACE(answer);
        callAnswered(u"UpisDela"_s, answer);
        EXPECT_EQ(rows(u"SELECT ACS, COALESCE(DEO, '') FROM {Ovce} ORDER BY ACS"_s),
                  (answer == 1 ? QStringList{u"A1|C"_s, u"A2|B"_s, u"B1|"_s} : QStringList{u"A1|"_s, u"A2|"_s, u"B1|"_s}));
    }
    EXPECT_EQ(windows->texts(), (QStringList{u"Upisi deo uz broj u GME?"_s, u"Upisi deo uz broj u GME?"_s,
                                             u"Upisani su delovi uz broj GME gde nisu bili uneti.\n\nUkupno: 2"_s}));
}

// A part fill the database refuses says so in the user's words, then the
// driver's code, " #A " and its text; no part is written.
TEST_P(GoatRequestWindows, ARefusedPartFillSaysWhatBecameOfTheGoatsThenTheDriversWords)
{
    exec(u"UPDATE {Ovce} SET HB = 'RB1' WHERE ACS = 'A1'"_s);
    refuseStatements(u"Ovce"_s, u"UPDATE"_s, {}, u"odbijeno"_s);
    callAnswered(u"UpisDela"_s, 1);
    EXPECT_EQ(rows(u"SELECT ACS, COALESCE(DEO, '') FROM {Ovce} ORDER BY ACS"_s),
              (QStringList{u"A1|"_s, u"A2|"_s, u"B1|"_s}));
    const QStringList texts = windows->texts();
    ASSERT_EQ(texts.size(), 2) << texts.join(u"\n---\n"_s).toStdString();
    const QString told = texts.at(1);
    EXPECT_TRUE(told.startsWith(u"Delovi uz broj GME nisu upisani, grla su ostala kakva su bila. Proverite vezu sa bazom i "
                                "pokušajte ponovo.\n"_s))
        << told.toStdString();
    const QString engine = told.section(u'\n', 1);
    EXPECT_TRUE(!engine.isEmpty() && engine.front().isDigit() && engine.contains(u" #A "_s)
                && engine.contains(u"odbijeno"_s))
        << engine.toStdString();
}

} // namespace

// A line added by hand takes its goat whole, as the fill writes it, found by
// the tattoo typed; also the goat of an owner whose place the code list lacks
// (the hand form asks nothing of owner, place or office). A goat the request
// holds already is refused and the form stays open with it.
TEST_P(GoatRequestWindows, ALineTypedByItsTattooTakesItsGoatWhole)
{
    datatest::insertRow<Ovce>(*session, [](Ovce &r) {
        r.ACS = u"C1"_s;
        r.TETOVIR = u"T-C1"_s;
        r.SH_VLASNIKA = u"0003"_s;
        r.POL = u"M"_s;
        r.RASA = u"SANSKA"_s;
        r.BROJ_REGISTRA = 12;
    });
    // A tattoo that begins with blanks is found as it is typed, blanks and all.
    datatest::insertRow<Ovce>(*session, [](Ovce &r) {
        r.ACS = u"C3"_s;
        r.TETOVIR = u"  C3"_s;
        r.SH_VLASNIKA = u"0003"_s;
        r.POL = u"M"_s;
        r.RASA = u"SANSKA"_s;
    });
    exec(u"UPDATE {Ovce} SET TETOVIR = 'T-A1', TETOVIR_O = 'OTAC', HBOCA = 'HB77', ODEO = 'A' WHERE ACS = 'A1'"_s);
    shared->record<ZAHTEVHB>().BROJ = 7;
    const int tattoo = ZAHTEVHBS::F::TETOVIR.index;
    const auto add = [&](const char *owner, const char *typed, bool saved) {
        SCOPED_TRACE(typed);
        shared->record<ZAHTEVHBV>().BROJ = 7;
        shared->record<ZAHTEVHBV>().SH_VLASNIKA = QString::fromLatin1(owner);
        EXPECT_TRUE(windows->call<ui::FormWindow>(u"UpdateZAHTEVHBS"_s, ui::RequestCode::Insert, shared,
                                                  [&](ui::FormWindow &form) {
                                                      form.field(tattoo)->typeText(QString::fromLatin1(typed));
                                                      // A goat found by her tattoo opens no picker (one that
                                                      // opens is closed, and the line fails).
                                                      bool picked = false;
                                                      uitest::callAndAct<ui::ListWindow>(
                                                          u"IzaberiOvcuVT"_s, [&](ui::ListWindow &) { picked = true; },
                                                          [&] {
                                                              EXPECT_TRUE(form.field(tattoo)->accept());
                                                              return ui::ResponseCode::Completed;
                                                          });
                                                      // OK accepts the tattoo once more: a picker then is closed too.
                                                      uitest::callAndAct<ui::ListWindow>(
                                                          u"IzaberiOvcuVT"_s, [&](ui::ListWindow &) { picked = true; },
                                                          [&] {
                                                              EXPECT_EQ(form.pressOk(), saved);
                                                              return ui::ResponseCode::Completed;
                                                          });
                                                      EXPECT_FALSE(picked) << "the goats' picker opened";
                                                      EXPECT_EQ(form.isOpen(), !saved);
                                                  }));
    };
    add("0001", "T-A1", true);
    add("0003", "T-C1", true);
    add("0003", "  C3", true);
    add("0001", "T-A1", false);
    EXPECT_EQ(rows(u"SELECT BROJ, SH_VLASNIKA, COALESCE(SH_SLUZBE, 0), ID, TETOVIR, POL, RASA, REGISTAR, O_HB, O_DEO, "
                   "O_TETOVIR FROM {ZAHTEVHBS} ORDER BY ID"_s),
              (QStringList{u"7|0001|1|A1|T-A1|Ž|SANSKA|0|HB77|A|OTAC"_s, u"7|0003|0|C1|T-C1|M|SANSKA|12|||"_s,
                           u"7|0003|0|C3|  C3|M|SANSKA|0|||"_s}));
}
