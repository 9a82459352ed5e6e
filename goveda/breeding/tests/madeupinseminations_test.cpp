// The inseminations made up after a cow's last calving, on each engine: the
// day ranges by the days since the calving, the calving after the to-date,
// heifers, culled animals and earlier inseminations, the regional
// organisation, a second run, and a failed insert that leaves nothing; the
// window "DODAJ OSEMENJAVANJA" run as the menu starts it.

#include "windowdriver.h"

#include "goveda/breeding/breedingprocedures.h"
#include "goveda/breeding/madeupinseminations.h"
#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/frame/tests/govedawindowtest.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"

#include "common/frame/dateentry.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/windowcontroller.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;

const qint32 kTo = core::dayNumber(2025, 6, 30);

class MadeUpInseminationsTest : public govedatest::EngineTest
{
protected:
    void animal(const QString &id, const std::function<void(GRLA &)> &more = {})
    {
        datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = id;
            if (more)
                more(g);
        });
    }
    void calving(const QString &id, qint32 day, const QString &bull = u"BIK1"_s)
    {
        datatest::insertRow<Promene>(*session, [&](Promene &p) {
            p.RECID = QString::number(++recid);
            p.IDG = id;
            p.DATUM_T = day;
            p.BIK_OS = bull;
        });
    }
    // A cow that calved `daysBefore` the to-date.
    void cow(const QString &id, int daysBefore, const std::function<void(GRLA &)> &more = {})
    {
        animal(id, more);
        calving(id, kTo - daysBefore);
    }
    // Draws the lowest day of each range, and keeps the ranges asked.
    MadeUpInseminations write(int organisation = 99)
    {
        return writeMadeUpInseminations(*session, organisation, kTo, [this](int low, int high) {
            ranges << u"%1-%2"_s.arg(low).arg(high);
            return low;
        });
    }
    // "IDG|days after the to-date's calving... |finding", by animal and date.
    QStringList added()
    {
        return rows(u"SELECT o.IDG, o.DATUM_O - :to, o.BIK_OS, o.NALAZ FROM {Osemen} o ORDER BY o.IDG, o.DATUM_O"_s,
                    {{u"to"_s, kTo}});
    }
    int recid = 0;
    QStringList ranges;
};

INSTANTIATE_TEST_SUITE_P(Engines, MadeUpInseminationsTest, HB_ENGINES);

TEST_P(MadeUpInseminationsTest, DaysSinceTheLastCalvingDecideWhatIsAdded)
{
    cow(u"A084"_s, 84);
    cow(u"A085"_s, 85);
    cow(u"A120"_s, 120);
    cow(u"A134"_s, 134);
    cow(u"A135"_s, 135);
    // A calving after the to-date is ignored: the one before it counts.
    cow(u"AFUT"_s, 100);
    calving(u"AFUT"_s, kTo + 5, u"BIK2"_s);
    // Inseminated on her calving day, after the calving before it: nothing.
    cow(u"AINS"_s, 200);
    datatest::insertRow<Osemen>(*session, [](Osemen &o) {
        o.IDG = u"AINS"_s;
        o.DATUM_O = kTo - 200;
        o.BIK_OS = u"BIK1"_s;
    });
    cow(u"HEIF"_s, 200, [](GRLA &g) { g.JUNICA = 1; });
    cow(u"CULL"_s, 200, [](GRLA &g) { g.STATUS = u"I"_s; });
    animal(u"NOBU"_s);
    calving(u"NOBU"_s, kTo - 200, QString());

    const MadeUpInseminations done = write();
    ASSERT_TRUE(done.result) << done.result.error().message().text.toStdString();
    EXPECT_EQ(done.written, 6);
    EXPECT_EQ(ranges, (QStringList{u"84-85"_s, u"84-120"_s, u"84-120"_s, u"84-120"_s, u"135-135"_s, u"84-100"_s}));
    EXPECT_EQ(added(), (QStringList{u"A085|-1|BIK1|."_s, u"A120|-36|BIK1|."_s, u"A134|-50|BIK1|."_s,
                                    u"A135|-51|BIK1|-."_s, u"A135|0|BIK1|."_s, u"AFUT|-16|BIK1|."_s,
                                    u"AINS|-200|BIK1|"_s}));
    // A second run finds every cow inseminated since her calving.
    const MadeUpInseminations again = write();
    EXPECT_TRUE(again.result);
    EXPECT_EQ(again.written, 0);
    EXPECT_EQ(added().size(), 7);
}

// One regional organisation: only animals of its places; an unknown place never.
TEST_P(MadeUpInseminationsTest, OneOrganisationTakesItsPlacesOnly)
{
    for (const auto &[place, organisation] : {std::pair{u"P5"_s, 5}, std::pair{u"P6"_s, 6}})
        datatest::insertRow<MESTA>(*session, [&](MESTA &m) {
            m.SH_MESTA = place;
            m.SH_SLUZBE = qint16(organisation);
        });
    cow(u"C5"_s, 100, [](GRLA &g) { g.SH_MESTA = u"P5"_s; });
    cow(u"C6"_s, 100, [](GRLA &g) { g.SH_MESTA = u"P6"_s; });
    cow(u"CX"_s, 100, [](GRLA &g) { g.SH_MESTA = u"P9"_s; });
    EXPECT_EQ(write(5).written, 1);
    EXPECT_EQ(rows(u"SELECT IDG FROM {Osemen}"_s), QStringList{u"C5"_s});
    EXPECT_EQ(write(99).written, 2);
}

// A failed insert (here a draw that puts the pair on one day) leaves nothing
// written, the cows before it included, and answers the error.
TEST_P(MadeUpInseminationsTest, FailedInsertLeavesNothing)
{
    cow(u"F1"_s, 100);
    cow(u"F2"_s, 150);
    const MadeUpInseminations done =
        writeMadeUpInseminations(*session, 99, kTo, [](int, int) { return 100; });
    EXPECT_FALSE(done.result);
    EXPECT_EQ(done.written, 0);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Osemen}"_s), QStringList{u"0"_s});
}

// A clock whose every draw is the lowest day of its range.
class LowestDraws : public core::FixedClock
{
public:
    LowestDraws() : FixedClock(QDateTime(QDate(2025, 7, 1), QTime(8, 0))) {}
    qint32 random(qint32 low, qint32) override { return low; }
};

class MadeUpInseminationsWindowTest : public govedatest::WindowTest
{
protected:
    void prepare() override { own(&registerBreedingProcedures); }

    // A cow of place `place` that calved `daysBefore` the to-date.
    void cow(const QString &id, int daysBefore, const QString &place)
    {
        datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = id;
            g.SH_MESTA = place;
        });
        datatest::insertRow<Promene>(*session, [&](Promene &p) {
            p.RECID = id;
            p.IDG = id;
            p.DATUM_T = kTo - daysBefore;
            p.BIK_OS = u"BIK1"_s;
        });
    }
    // Opens "DODAJ OSEMENJAVANJA", types the organisation and the to-date and
    // presses OK; whether the window was still open after OK.
    bool typeAndRun(const QString &organisation, const QString &typedTo = QString())
    {
        bool openAfterOk = false;
        run<ui::WindowController>(u"DopisiOsemen"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
            QWidget *content = w.widget();
            auto *office = content->findChild<QLineEdit *>(u"SH_SLUZBE"_s);
            auto *to = content->findChild<common::DateEntry *>(u"DODATUMA"_s);
            QPushButton *ok = nullptr;
            for (QPushButton *b : content->findChildren<QPushButton *>())
                if (b->text() == u"&OK"_s)
                    ok = b;
            ASSERT_TRUE(office && to && ok);
            office->setText(organisation);
            to->setDay(kTo);
            if (!typedTo.isNull())
                to->setText(typedTo);
            ok->click();
            openAfterOk = w.isOpen();
        });
        return openAfterOk;
    }
    QStringList added()
    {
        return rows(u"SELECT IDG, DATUM_O - :to, NALAZ FROM {Osemen} ORDER BY IDG, DATUM_O"_s, {{u"to"_s, kTo}});
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, MadeUpInseminationsWindowTest, HB_ENGINES);

// OK draws the days from the program's clock, keeps the organisation and the
// to-date for the windows after it and tells how many were added.
TEST_P(MadeUpInseminationsWindowTest, OkAddsWithTheProgramsClockAndTellsTheCount)
{
    datatest::insertRow<MESTA>(*session, [](MESTA &m) {
        m.SH_MESTA = u"P5"_s;
        m.SH_SLUZBE = 5;
    });
    cow(u"K1"_s, 100, u"P5"_s);
    cow(u"K2"_s, 150, u"P5"_s);
    cow(u"K3"_s, 150, u"P6"_s);
    LowestDraws clock;
    const core::ClockOverride fixed(clock);

    EXPECT_FALSE(typeAndRun(u"5"_s));
    EXPECT_EQ(added(), (QStringList{u"K1|-16|."_s, u"K2|-66|-."_s, u"K2|-15|."_s}));
    EXPECT_EQ(messageTexts(), QStringList{u"Uspesno je dopisano       3 osemenjavanja"_s});
    EXPECT_EQ(state->period().regionalOffice, u"5"_s);
    EXPECT_EQ(state->period().to, kTo);
}

// The organisation's code shows through its picture "@n02": the code an
// earlier window left and what is typed, with its leading zero; the program
// keeps the code itself.
TEST_P(MadeUpInseminationsWindowTest, OrganisationShowsWithItsLeadingZero)
{
    ui::Period period = state->period();
    period.regionalOffice = u"5"_s;
    period.to = kTo;
    state->setPeriod(period);
    run<ui::WindowController>(u"DopisiOsemen"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
        auto *office = w.widget()->findChild<QLineEdit *>(u"SH_SLUZBE"_s);
        ASSERT_TRUE(office);
        EXPECT_EQ(office->text(), u"05"_s);
        office->selectAll();
        QTest::keyClicks(office, u"7"_s);
        // As when the cursor leaves the entry.
        Q_EMIT office->editingFinished();
        EXPECT_EQ(office->text(), u"07"_s);
        QPushButton *ok = nullptr;
        for (QPushButton *b : w.widget()->findChildren<QPushButton *>())
            if (b->text() == u"&OK"_s)
                ok = b;
        ASSERT_TRUE(ok);
        ok->click();
    });
    EXPECT_EQ(state->period().regionalOffice, u"7"_s);
}

// A write the database refuses adds nothing, is told in Serbian with the
// engine's words after, and leaves the window open with what was typed.
TEST_P(MadeUpInseminationsWindowTest, RefusedWriteTellsItAndKeepsTheWindow)
{
    cow(u"K1"_s, 100, u"P5"_s);
    ASSERT_TRUE(session->access<Osemen>().open());
    refuseStatements(u"Osemen"_s, u"INSERT"_s, {}, u"forced"_s);

    EXPECT_TRUE(typeAndRun(u"99"_s));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Osemen}"_s), QStringList{u"0"_s});
    const QStringList told = messageTexts();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().startsWith(u"Osemenjavanja nisu dopisana i ništa nije upisano."_s))
        << told.front().toStdString();
    EXPECT_TRUE(told.front().contains(u"forced"_s)) << told.front().toStdString();
}

// A to-date typed wrong, or none, is told in Serbian and adds nothing; the
// window stays open and the program's period keeps the date it had.
TEST_P(MadeUpInseminationsWindowTest, ToDateTypedWrongIsToldAndAddsNothing)
{
    cow(u"K1"_s, 100, u"P5"_s);
    const ui::Period before = state->period();
    const struct Case {
        const char *typed, *told;
    } cases[] = {{"31/02/24", "Do datuma: „31/02/24“ nije ispravan datum."},
                 {"", "Do datuma: upišite datum do kog se osemenjavanja dopisuju."}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        EXPECT_TRUE(typeAndRun(u"99"_s, QString::fromUtf8(c.typed)));
        const QStringList told = messageTexts();
        ASSERT_EQ(told.size(), 1);
        EXPECT_TRUE(told.front().startsWith(QString::fromUtf8(c.told))) << told.front().toStdString();
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Osemen}"_s), QStringList{u"0"_s});
        EXPECT_EQ(state->period().to, before.to);
    }
}

// An organisation's code that does not read is refused at OK naming its
// field: nothing is added, the window stays open with the text as typed (also
// when the cursor leaves the entry) and the period keeps its organisation.
TEST_P(MadeUpInseminationsWindowTest, OrganisationThatDoesNotReadIsRefused)
{
    cow(u"K1"_s, 100, u"P5"_s);
    const ui::Period before = state->period();
    const struct Case {
        const char *typed, *told;
    } cases[] = {{"1x", "Sifra regionalne odgajivacke organizacije: „1x“ nije ispravan broj: znak „x“ polje ne prima."},
                 {"x", "Sifra regionalne odgajivacke organizacije: „x“ nije ispravan broj: znak „x“ polje ne prima."},
                 {"-5", "Sifra regionalne odgajivacke organizacije: „-5“ nije ispravan broj: znak „-“ polje ne prima."}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        QString kept;
        bool open = false;
        run<ui::WindowController>(u"DopisiOsemen"_s, ui::RequestCode::None, [&](ui::WindowController &w) {
            auto *office = w.widget()->findChild<QLineEdit *>(u"SH_SLUZBE"_s);
            ASSERT_TRUE(office);
            office->selectAll();
            QTest::keyClicks(office, QString::fromUtf8(c.typed));
            Q_EMIT office->editingFinished();
            w.widget()->findChild<common::DateEntry *>(u"DODATUMA"_s)->setDay(kTo);
            for (QPushButton *b : w.widget()->findChildren<QPushButton *>())
                if (b->text() == u"&OK"_s)
                    b->click();
            open = w.isOpen();
            kept = office->text();
        });
        EXPECT_TRUE(open);
        EXPECT_EQ(kept, QString::fromUtf8(c.typed));
        EXPECT_EQ(messageTexts(), QStringList{QString::fromUtf8(c.told)});
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {Osemen}"_s), QStringList{u"0"_s});
        EXPECT_EQ(state->period().regionalOffice, before.regionalOffice);
    }
}

} // namespace
