#pragma once
// A small-ruminant program's mating plans on each engine: its tables, a small
// flock (two owners with a place, the two breeds, a male of each owner, the
// first of the first breed with a sire, a dam and a licence), the clock at 1
// March 2025, the working year 2025, the plans' procedures on the windows' own
// session, every message answered and recorded, and a print's text against
// the program's checked-in rendering. T names the program's
// engine test (Engine), its name and firm, its plans' procedures
// (registerPlans) and profile, its record types (Animal, MESTA, VLASNICI,
// Rase, SPARN, SPARS, PJAG) and its flock's words: the place (placeCode,
// placeName), the owners' names (ownerPrefix), the breeds and the two males
// (their numbers and tattoos, the first's licence).

#include "families/flock/tests/flockday.h"
#include "families/flock/tests/frame/flockwindowsfixture.h"
#include "platform/ui/tests/support/windowdriver.h"

#include "families/flock/matingplans/matingplanprofile.h"
#include "families/flock/matingplans/plancreation.h"
#include "families/flock/matingplans/planprints.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tests/support/dictionarytest.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTime>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace flockplantest {

using flocktest::day;

template<class T>
class PlanFixture : public flockframetest::WindowsFixture<T>
{
protected:
    using Windows = flockframetest::WindowsFixture<T>;
    using Windows::frame;
    using Windows::messages;
    using Windows::registry;
    using Windows::state;
    using Windows::windows;
    using Traits = T;
    using Engine = typename T::Engine;
    using Animal = typename T::Animal;
    using MESTA = typename T::MESTA;
    using VLASNICI = typename T::VLASNICI;
    using Rase = typename T::Rase;
    using SPARN = typename T::SPARN;
    using SPARS = typename T::SPARS;
    using PJAG = typename T::PJAG;

    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2025, 3, 1), QTime(10, 30)), 11);
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        this->openWindows(&T::registerPlans, 1366, 768, [](ui::AppState &s) {
            s.setSetting(u"GODINA"_s, u"2025"_s);
            s.setSetting(u"NAZIVFIRME"_s, T::firm);
        });
        if (this->HasFatalFailure())
            return;
        flock();
    }

    void TearDown() override
    {
        this->closeWindows();
        clockGuard.reset();
        Engine::TearDown();
    }

    const flock::matingplans::MatingPlanProfile &profile() const { return T::profile(); }

    // An animal of the register: its number, tattoo, owner, sex and birth,
    // breed, culling, the parents' tattoos and the dam's sire's.
    struct Entry
    {
        const char *acs, *tattoo, *owner, *sex;
        qint32 born;
        const char *breed = T::breeds[0];
        qint32 culled = 0;
        const char *sire = "", *dam = "", *mo = "";
    };

    bool animal(const Entry &x, const std::function<void(Animal &)> &more = {})
    {
        return datatest::insertRow<Animal>(*windows, [&](Animal &o) {
            o.ACS = QString::fromLatin1(x.acs);
            o.TETOVIR = QString::fromLatin1(x.tattoo);
            o.SH_VLASNIKA = QString::fromLatin1(x.owner);
            o.POL = QString::fromUtf8(x.sex);
            o.DATUM = x.born;
            o.RASA = QString::fromLatin1(x.breed);
            o.DATUMIZL = x.culled;
            o.TETOVIR_O = QString::fromLatin1(x.sire);
            o.TETOVIR_M = QString::fromLatin1(x.dam);
            o.MO = QString::fromLatin1(x.mo);
            o.HB = QStringLiteral("HB-") + QString::fromLatin1(x.tattoo);
            o.KLJUC = 7;
            if (more)
                more(o);
        });
    }

    void flock()
    {
        data::Session &s = *windows;
        ASSERT_TRUE(datatest::insertRow<MESTA>(s, [&](MESTA &m) {
            m.SH_MESTA = T::placeCode;
            m.NAZIV = T::placeName;
        }));
        for (const char *code : {"0001", "0002"})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(code);
                r.IME = T::ownerPrefix + QString::fromLatin1(code);
                r.SH_MESTA = T::placeCode;
            }));
        for (const char *breed : T::breeds)
            ASSERT_TRUE(datatest::insertRow<Rase>(s, [&](Rase &r) { r.RASA = QString::fromLatin1(breed); }));
        ASSERT_TRUE(animal({T::males[0][0], T::males[0][1], "0001", "M", day(2021, 5, 1), T::breeds[0], 0, "S1", "D1"},
                           [](Animal &o) { o.BROJDOZVOLE = T::licence; }));
        ASSERT_TRUE(animal({T::males[1][0], T::males[1][1], "0002", "M", day(2021, 5, 2)}));
    }

    // The male and the owner as the owner's flock leaves them in the session's buffers.
    void currentAnimal(const QString &acs)
    {
        data::TableAccess &t = windows->template access<Animal>();
        ASSERT_TRUE(t.open());
        windows->template record<Animal>().ACS = acs;
        ASSERT_TRUE(t.fetch(Animal::Key::PO_ACS));
    }

    void currentOwner(const QString &code)
    {
        data::TableAccess &t = windows->template access<VLASNICI>();
        ASSERT_TRUE(t.open());
        windows->template record<VLASNICI>().SH_VLASNIKA = code;
        ASSERT_TRUE(t.fetch(VLASNICI::Key::PO_SHVLASNIKA));
        data::TableAccess &m = windows->template access<MESTA>();
        ASSERT_TRUE(m.open());
        windows->template record<MESTA>().SH_MESTA = T::placeCode;
        ASSERT_TRUE(m.fetch(MESTA::Key::PO_SIFRI));
    }

    // A male's mating period (SPARN).
    bool period(const QString &male, int year, int quarter, qint32 from, qint32 to, const QString &owner = QStringLiteral("0001"),
                const QString &text = QString())
    {
        return datatest::insertRow<SPARN>(*windows, [&](SPARN &n) {
            n.ID = male;
            n.GODINA = qint16(year);
            n.KVARTAL = quint8(quarter);
            n.ODDANA = from;
            n.DODANA = to;
            n.SH_VLASNIKA = owner;
            n.OPIS = text;
        });
    }

    // A female planned in a male's period (SPARS).
    bool planned(const QString &male, int year, int quarter, qint32 from, const QString &female, const QString &owner,
                 const QString &tattoo, const QString &note = QString())
    {
        return datatest::insertRow<SPARS>(*windows, [&](SPARS &r) {
            r.ID = male;
            r.GODINA = qint16(year);
            r.KVARTAL = quint8(quarter);
            r.ODDANA = from;
            r.ID_OVCE = female;
            r.SH_VLASNIKA = owner;
            r.TETOVIR = tattoo;
            r.NAPOMENA = note;
        });
    }

    // A birth of the register (PJAG) with its service.
    bool birth(const QString &recno, const QString &dam, const QString &sire, qint32 service, qint32 born,
               const QString &type, const QString &damTattoo = QStringLiteral("E1"), const QString &owner = QStringLiteral("0001"))
    {
        return datatest::insertRow<PJAG>(*windows, [&](PJAG &p) {
            p.RECNO = recno;
            p.SH_VLASNIKA = owner;
            p.REGVLASNIK = owner;
            p.IDM = dam;
            p.IDO = sire;
            p.TETOVIR_M = damTattoo;
            p.DATUM_O = service;
            p.DATUM = born;
            p.TIP = type;
        });
    }

    // The first male, owner 0001, its place and the firm at their full
    // widths, and a female of the same widths in the male's period of the
    // first quarter (which the suite has made).
    void fullWidths()
    {
        using namespace Qt::StringLiterals;
        const QString male = QString::fromLatin1(T::males[0][0]);
        state->setSetting(u"NAZIVFIRME"_s, u"Poljoprivredna stručna služba Šumadija doo Kragujevac-Centar 123"_s);
        ASSERT_TRUE(data::exec(*windows, u"UPDATE {VLASNICI} SET IME = :n WHERE SH_VLASNIKA = '0001'"_s,
                               {{u"n"_s, u"Stojanović-Đorđević Mila."_s}}));
        ASSERT_TRUE(data::exec(*windows, u"UPDATE {MESTA} SET NAZIV = :n"_s, {{u"n"_s, u"Bačka Palanka Gornja Mala"_s}}));
        ASSERT_TRUE(data::exec(*windows,
                               u"UPDATE {%1} SET TETOVIR = 'MK2024123456', HB = 'HB1234567890A', "
                               "RASA = 'ŠAROPLANINSKA PRAMENKA 12', BROJDOZVOLE = 'DZ-2024/99-123456789' WHERE ACS = :a"_s
                                   .arg(QString::fromLatin1(Animal::def().label)),
                               {{u"a"_s, male}}));
        ASSERT_TRUE(animal({"RS123456789012345678", "MK2024654321", "0001", "Ž", day(2021, 12, 28)},
                           [](Animal &o) { o.RASA = u"ŠAROPLANINSKA PRAMENKA 12"_s; }));
        ASSERT_TRUE(planned(male, 2025, 1, day(2024, 10, 1), u"RS123456789012345678"_s, u"0001"_s, u"MK2024654321"_s));
    }

    ui::ProcedureCall caller()
    {
        ui::ProcedureCall c;
        c.name = QStringLiteral("Frame");
        c.session = windows;
        c.frame = frame.get();
        c.caller = frame.get();
        return c;
    }

    template<class W>
    ui::ResponseCode callWindow(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act)
    {
        const ui::ProcedureCall c = caller();
        return uitest::callAndAct<W>(name, act, [&] { return registry.call(name, request, c, frame.get()); });
    }

    // A print's whole text, run to its end.
    QString rendered(report::ViewReport &print)
    {
        report::TextRenderer text;
        EXPECT_EQ(print.runTo(text, print.request()), report::ReportOutcome::Completed);
        return text.text();
    }

    // A print's text against the program's checked-in rendering `file` (HERDBOOK_TEST_DATA).
    static void golden(const QString &text, const QString &file)
    {
        report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/") + file);
    }

    // A table made (a table is made at its first opening) and dropped again.
    bool dropTable(const data::TableDef &table)
    {
        data::TableAccess &t = windows->access(table);
        if (!t.open())
            return false;
        t.close();
        return bool(data::exec(*windows, QStringLiteral("DROP TABLE {%1}").arg(QString::fromLatin1(table.label))));
    }

    QStringList rows(const QString &sql)
    {
        QStringList out;
        data::Statement st(*windows, sql);
        EXPECT_TRUE(st.exec()) << sql.toStdString();
        while (st.next()) {
            QStringList row;
            for (int i = 0; i < st.columnCount(); ++i)
                row << st.value(i).toString().trimmed();
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }

    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
};

// The plans' windows over a program's plan fixture Base: the first owner and
// his male in the buffers, as the owner's flock leaves them, and the helpers
// that reach a window's widgets.
template<class Base>
class PlanWindowFixture : public Base
{
protected:
    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        this->currentOwner(u"0001"_s);
        this->currentAnimal(QString::fromLatin1(Base::Traits::males[0][0]));
    }

    template<class W> W *child(ui::WindowController &w, const QString &name)
    {
        return w.window()->findChild<W *>(name);
    }

    static bool typeAndAccept(ui::FormWindow &form, int field, const QString &text)
    {
        form.field(field)->typeText(text);
        return form.field(field)->accept();
    }

    static QStringList labels(ui::WindowController &w)
    {
        QStringList out;
        for (const QLabel *l : w.window()->findChildren<QLabel *>())
            out << l->text();
        return out;
    }

    // The plan form's "choose" pressed: `act` works in the pick list it opens.
    void choose(ui::FormWindow &form, const std::function<void(ui::ListWindow &)> &act)
    {
        uitest::callAndAct<ui::ListWindow>(QStringLiteral("IzaberiSparivanje"), act, [&] {
            child<QPushButton>(form, QStringLiteral("choose"))->click();
            return ui::ResponseCode::Completed;
        });
    }

    // The list's "deleteAll", hidden until Ctrl+D, pressed: it hides again and the list is empty.
    static void deleteAllAfterCtrlD(ui::ListWindow &list)
    {
        QPushButton *all = list.button(QStringLiteral("deleteAll"));
        ASSERT_TRUE(all);
        EXPECT_FALSE(all->isVisible());
        QTest::keyClick(list.window(), Qt::Key_D, Qt::ControlModifier);
        EXPECT_TRUE(all->isVisible());
        all->click();
        EXPECT_FALSE(all->isVisible());
        EXPECT_TRUE(list.list()->isEmpty());
    }
};

} // namespace flockplantest

// The plans' creation from the births entered, for a suite over a
// PlanWindowFixture whose creationBirth() writes a female and her birth by the
// first male, that male in the buffers: "Ne" creates nothing, "Da" the plan
// of the male with the female, after the question asked with "Ne" as its
// default and before the word that it is done. P names the window's title
// (creationTitle), the question (creationQuestion), the word (creationDone)
// and the plan's row (created: male, female and note).
#define FLOCK_PLAN_CREATION_CASE(Suite, P)                                                                             \
    TEST_P(Suite, TheCreationAsksThenTells)                                                                            \
    {                                                                                                                  \
        creationBirth();                                                                                               \
        if (HasFatalFailure())                                                                                         \
            return;                                                                                                    \
        const auto run = [&](int answer) {                                                                             \
            messages->setAnswer(answer);                                                                               \
            return callWindow<ui::WindowController>(QStringLiteral("KreiranjeSparivanja"), ui::RequestCode::None,      \
                                                    [&](ui::WindowController &w) {                                     \
                                                        EXPECT_EQ(w.window()->windowTitle(), P::creationTitle);        \
                                                        EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("year"))->text(), \
                                                                  QStringLiteral("2025"));                             \
                                                        child<QPushButton>(w, QStringLiteral("ok"))->click();          \
                                                    });                                                                \
        };                                                                                                             \
        run(2);                                                                                                        \
        EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {SPARS}")), QStringList{QStringLiteral("0")});             \
        run(1);                                                                                                        \
        EXPECT_EQ(shownMessages(), (QStringList{P::creationQuestion, P::creationQuestion, P::creationDone}));          \
        EXPECT_EQ(rows(QStringLiteral("SELECT ID, ID_OVCE, NAPOMENA FROM {SPARS}")), QStringList{P::created});         \
        EXPECT_EQ(messages->messages().first().defaultButton, 2);                                                      \
    }

// The plans' prints both programs render alike, for a suite over a plan
// fixture holding the program's plans of 2025: the owner's pairings of every
// quarter (quarter 0: each male and owner a section of its own pages) and of
// one quarter with every owner's (allQuarter), a female's pairings (female,
// femaleTattoo) and the owner's unpaired females of quarter 2, each against
// the program's rendering of its name; the three prints of pairings with
// every value at its full width, no text over another. P names the print's
// owner (owner).
#define FLOCK_PLAN_PRINTS_CASES(Suite, P)                                                                              \
    TEST_P(Suite, TheOwnersPairingsOfTheYearAndEveryOwnersOfAQuarter)                                                  \
    {                                                                                                                  \
        namespace mp = flock::matingplans;                                                                            \
        golden(rendered(*mp::yearPrint(*windows, profile(), 2025, 0, P::owner, false)),                                \
               QStringLiteral("IspisSparenih.txt"));                                                                   \
        golden(rendered(*mp::yearPrint(*windows, profile(), 2025, P::allQuarter, P::owner, true)),                     \
               QStringLiteral("IspisSvihSparenih.txt"));                                                               \
    }                                                                                                                  \
                                                                                                                       \
    TEST_P(Suite, PairingsPrintsKeepValuesAtTheirFullWidthsApart)                                                     \
    {                                                                                                                  \
        namespace mp = flock::matingplans;                                                                            \
        fullWidths();                                                                                                  \
        if (HasFatalFailure())                                                                                         \
            return;                                                                                                    \
        const mp::PrintOwner wide{QStringLiteral("0001"), QStringLiteral("Stojanović-Đorđević Mila."),                 \
                                  QStringLiteral("Bačka Palanka Gornja Mala")};                                       \
        const mp::Period first{QString::fromLatin1(Traits::males[0][0]), 2025, 1, day(2024, 10, 1),                  \
                               day(2024, 12, 31), QStringLiteral("0001")};                                             \
        const std::unique_ptr<report::ViewReport> prints[] = {                                                         \
            mp::periodPrint(*windows, profile(), first, QStringLiteral("PO ID"), wide),                                \
            mp::yearPrint(*windows, profile(), 2025, 1, wide, false),                                                  \
            mp::yearPrint(*windows, profile(), 2025, 1, wide, true)};                                                  \
        for (const auto &print : prints) {                                                                             \
            report::testing::CheckedPages pages;                                                                       \
            EXPECT_EQ(print->runTo(pages, print->request()), report::ReportOutcome::Completed);                        \
            EXPECT_TRUE(pages.text().contains(QStringLiteral("RS123456789012345678")));                                \
            EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();                             \
        }                                                                                                              \
    }                                                                                                                  \
                                                                                                                       \
    TEST_P(Suite, AFemalesPairings)                                                                                    \
    {                                                                                                                  \
        golden(rendered(*flock::matingplans::femalePrint(*windows, profile(), P::female, P::owner.code,               \
                                                          P::femaleTattoo, P::owner.name, QString())),                 \
               QStringLiteral("SpisakSparenih_po_ovcama.txt"));                                                        \
    }                                                                                                                  \
                                                                                                                       \
    TEST_P(Suite, TheUnpairedFemales)                                                                                  \
    {                                                                                                                  \
        ASSERT_TRUE(flock::matingplans::fillUnplanned(*windows, profile(), P::owner.code, 2025, 2).isEmpty());        \
        golden(rendered(*flock::matingplans::unplannedPrint(*windows, profile(), P::owner)),                          \
               QStringLiteral("IspisNesparenih.txt"));                                                                 \
    }

// The plans' creation and lists over a table the server no longer has: each
// tells, in the words a user reads, what was not done and what to do, then
// its statement's mark and the engine's words; the creation undoes nothing
// (a marked period it would replace stays).
// The births go first (the creation fails at its first insert), then the
// periods' females (the unpaired females and the summary per male).
#define FLOCK_PLAN_FAILURES_CASE(Suite)                                                                                \
    TEST_P(Suite, TheCreationAndTheListsOverAMissingTableTellWhatWasNotDone)                                           \
    {                                                                                                                  \
        using namespace Qt::StringLiterals;                                                                            \
        const auto unplanned = [&] {                                                                                   \
            uitest::callAndAct<ui::ListWindow>(u"SpisakNesparenih"_s, [](ui::ListWindow &) {}, [&] {                   \
                return uitest::callAndAct<ui::WindowController>(                                                       \
                    u"OdaberiKvartal"_s,                                                                               \
                    [&](ui::WindowController &w) {                                                                     \
                        child<QLineEdit>(w, u"quarter"_s)->setText(u"2"_s);                                            \
                        child<QPushButton>(w, u"ok"_s)->click();                                                       \
                    },                                                                                                 \
                    [&] { return registry.call(u"SpisakNesparenih"_s, ui::RequestCode::None, caller(), frame.get()); }); \
            });                                                                                                        \
        };                                                                                                             \
        const auto byMale = [&] {                                                                                      \
            uitest::callAndAct<ui::ListWindow>(u"Sparivanje_ovan"_s, [](ui::ListWindow &) {}, [&] {                    \
                return registry.call(u"Sparivanje_ovan"_s, ui::RequestCode::None, caller(), frame.get());              \
            });                                                                                                        \
        };                                                                                                             \
        const auto creation = [&] {                                                                                    \
            callWindow<ui::WindowController>(u"KreiranjeSparivanja"_s, ui::RequestCode::None,                          \
                                             [&](ui::WindowController &w) { child<QPushButton>(w, u"ok"_s)->click(); }); \
        };                                                                                                             \
        const data::TableDef *births = &PJAG::def();                                                                   \
        const struct                                                                                                   \
        {                                                                                                              \
            const data::TableDef *dropped;                                                                             \
            std::function<void()> open;                                                                                \
            QString told, mark;                                                                                        \
        } cases[] = {                                                                                                  \
            {births, creation, u"Sparivanja nisu kreirana i ništa nije upisano. Proverite vezu sa bazom"_s,            \
             u"\nTransaction Error - #21 "_s},                                                                         \
            {&SPARS::def(), unplanned, u"Spisak nesparenih grla nije sastavljen kako treba, pa može biti netačan."_s,  \
             u"\n#B2 "_s},                                                                                             \
            {nullptr, byMale, u"Pregled sparivanja nije sastavljen, pa je prazan ili nepotpun."_s, u"\n#A "_s},        \
        };                                                                                                             \
        ASSERT_TRUE(period(QString::fromLatin1(Traits::males[0][0]), 2025, 1, day(2024, 10, 1), day(2024, 12, 31),     \
                           u"0001"_s, u"#"_s));                                                                        \
        for (const auto &c : cases) {                                                                                  \
            SCOPED_TRACE(c.told.toStdString());                                                                        \
            if (c.dropped)                                                                                             \
                ASSERT_TRUE(dropTable(*c.dropped));                                                                    \
            messages->setAnswer(1);                                                                                    \
            const qsizetype before = shownMessages().size();                                                           \
            c.open();                                                                                                  \
            const QStringList told = shownMessages().mid(before);                                                      \
            ASSERT_FALSE(told.isEmpty());                                                                              \
            EXPECT_TRUE(told.last().startsWith(c.told)) << told.join(u" / "_s).toStdString();                          \
            const qsizetype mark = told.last().indexOf(c.mark);                                                        \
            EXPECT_GT(mark, 0) << told.last().toStdString();                                                           \
            EXPECT_GT(told.last().size(), mark + c.mark.size()) << "the engine's words follow the mark";               \
            if (c.dropped == births)                                                                                   \
                EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPARN}"_s), QStringList{u"1"_s}) << "nothing undone";           \
        }                                                                                                              \
    }

// A print whose heading (the owner's place) cannot be read tells it and
// prints nothing, where it printed the place blank.
#define FLOCK_PLAN_PRINT_HEADING_CASE(Suite)                                                                           \
    TEST_P(Suite, APrintWhoseOwnersPlaceCannotBeReadTellsItAndPrintsNothing)                                           \
    {                                                                                                                  \
        using namespace Qt::StringLiterals;                                                                            \
        ASSERT_TRUE(dropTable(MESTA::def()));                                                                          \
        bool asked = false;                                                                                            \
        EXPECT_EQ(uitest::callAndAct<ui::WindowController>(                                                            \
                      u"IspisNesparenih"_s, [&](ui::WindowController &) { asked = true; },                             \
                      [&] { return registry.call(u"IspisNesparenih"_s, ui::RequestCode::None, caller(), frame.get()); }), \
                  ui::ResponseCode::Cancelled);                                                                        \
        EXPECT_FALSE(asked);                                                                                           \
        ASSERT_EQ(shownMessages().size(), 1) << shownMessages().join(u" / "_s).toStdString();                         \
        EXPECT_TRUE(shownMessages().first().startsWith(u"Ispis nije pokrenut: vlasnik ili njegovo mesto za zaglavlje "  \
                                                       "ispisa nisu pročitani."_s))                                    \
            << shownMessages().first().toStdString();                                                                  \
        EXPECT_TRUE(shownMessages().first().contains(u'\n'));                                                          \
    }

// A new period's females over births the server no longer has: the
// selection list is not opened but told, and a female entered by hand in a
// list already open is refused and told, the form left open; neither is
// offered or marked as if she had no births.
#define FLOCK_PLAN_SELECTION_FAILURES_CASE(Suite)                                                                      \
    TEST_P(Suite, TheFemalesOfANewPeriodOverMissingBirthsAreToldNotOffered)                                            \
    {                                                                                                                  \
        using namespace Qt::StringLiterals;                                                                            \
        const QString male = QString::fromLatin1(Traits::males[0][0]);                                                 \
        ASSERT_TRUE(animal({"RS0000000991", "F1", "0001", "Ž", day(2020, 1, 1)}));                                     \
        ASSERT_TRUE(period(male, 2025, 2, day(2025, 1, 1), day(2025, 3, 31)));                                        \
        windows->record<SPARN>().ID = male;                                                                            \
        windows->record<SPARN>().GODINA = 2025;                                                                        \
        windows->record<SPARN>().KVARTAL = 2;                                                                          \
        windows->record<SPARN>().ODDANA = day(2025, 1, 1);                                                             \
        ASSERT_TRUE(windows->access<SPARN>().open());                                                                  \
        ASSERT_TRUE(windows->access<SPARN>().fetch(SPARN::Key::PO_ID));                                                \
        currentAnimal(male);                                                                                           \
        uitest::callAndAct<ui::ListWindow>(                                                                            \
            u"IzaberiSparivanje"_s,                                                                                    \
            [&](ui::ListWindow &list) {                                                                                \
                EXPECT_EQ(list.list()->rowCount(), 1);                                                                 \
                ASSERT_TRUE(dropTable(PJAG::def()));                                                                   \
                uitest::callAndAct<ui::FormWindow>(                                                                    \
                    u"UpdateT1"_s,                                                                                     \
                    [&](ui::FormWindow &form) {                                                                        \
                        ASSERT_TRUE(typeAndAccept(form, Traits::T1::Field::ID, u"RS0000000991"_s));                    \
                        EXPECT_FALSE(form.pressOk());                                                                  \
                        EXPECT_TRUE(form.isOpen());                                                                    \
                    },                                                                                                 \
                    [&] { return list.callUpdate(ui::RequestCode::Insert); });                                         \
                EXPECT_EQ(list.list()->total(u"MARKED"_s).toLongLong(), 0);                                            \
            },                                                                                                         \
            [&] { return registry.call(u"IzaberiSparivanje"_s, ui::RequestCode::None, caller(), frame.get()); });      \
        ASSERT_EQ(shownMessages().size(), 1) << shownMessages().join(u" / "_s).toStdString();                         \
        EXPECT_TRUE(shownMessages().last().startsWith(u"Grlo nije dodato: njegova sparivanja, porođaji ili poreklo "    \
                                                      "nisu pročitani. Proverite vezu sa bazom"_s))                    \
            << shownMessages().last().toStdString();                                                                   \
        EXPECT_TRUE(shownMessages().last().contains(u'\n'));                                                           \
        /* The list itself over the missing births does not open. */                                                   \
        bool opened = false;                                                                                           \
        EXPECT_EQ(uitest::callAndAct<ui::ListWindow>(                                                                  \
                      u"IzaberiSparivanje"_s, [&](ui::ListWindow &) { opened = true; },                                \
                      [&] { return registry.call(u"IzaberiSparivanje"_s, ui::RequestCode::None, caller(), frame.get()); }), \
                  ui::ResponseCode::Cancelled);                                                                        \
        EXPECT_FALSE(opened);                                                                                          \
        ASSERT_EQ(shownMessages().size(), 2);                                                                          \
        EXPECT_TRUE(shownMessages().last().startsWith(u"Grla za izbor nisu pročitana, pa se spisak ne otvara."_s))    \
            << shownMessages().last().toStdString();                                                                   \
    } \
    TEST_P(Suite, MarksThatCannotBeCountedAtTheSelectionsCloseAreTold)                                                 \
    {                                                                                                                  \
        using namespace Qt::StringLiterals;                                                                            \
        const QString male = QString::fromLatin1(Traits::males[0][0]);                                                 \
        ASSERT_TRUE(animal({"RS0000000992", "F2", "0001", "Ž", day(2020, 1, 1)}));                                     \
        windows->record<SPARN>().ID = male;                                                                            \
        windows->record<SPARN>().GODINA = 2025;                                                                        \
        windows->record<SPARN>().KVARTAL = 2;                                                                          \
        windows->record<SPARN>().ODDANA = day(2025, 1, 1);                                                             \
        windows->record<SPARN>().DODANA = day(2025, 3, 31);                                                            \
        windows->record<SPARN>().SH_VLASNIKA = u"0001"_s;                                                              \
        currentAnimal(male);                                                                                           \
        uitest::callAndAct<ui::ListWindow>(                                                                            \
            u"IzaberiSparivanje"_s,                                                                                    \
            [&](ui::ListWindow &list) {                                                                                \
                list.button(u"markAll"_s)->click();                                                                    \
                EXPECT_EQ(list.list()->total(u"MARKED"_s).toLongLong(), 1);                                            \
                ASSERT_TRUE(data::exec(*windows, u"DROP TABLE {%1}"_s.arg(QString::fromLatin1(Traits::T1::def().label)))); \
            },                                                                                                         \
            [&] { return registry.call(u"IzaberiSparivanje"_s, ui::RequestCode::None, caller(), frame.get()); });      \
        ASSERT_FALSE(shownMessages().isEmpty());                                                                       \
        EXPECT_TRUE(shownMessages().last().startsWith(u"Označena grla nisu prebrojana, pa neće biti upisana u period."_s)) \
            << shownMessages().join(u" / "_s).toStdString();                                                           \
        EXPECT_TRUE(shownMessages().last().contains(u'\n'));                                                           \
    }
