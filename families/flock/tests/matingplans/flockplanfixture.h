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

    // A print's whole text, run to its end, its pages with no text over another or off the sheet.
    QString rendered(report::ViewReport &print)
    {
        report::testing::CheckedPages text;
        EXPECT_EQ(print.runTo(text, print.request()), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.faults.isEmpty()) << print.definition().name.toStdString() << ":\n"
                                           << text.faults.join(u'\n').toStdString();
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
