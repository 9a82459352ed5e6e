#pragma once
// The request periods' list of a small-ruminant program as the user drives
// it, on every engine: the program's e-report procedures on windows of their
// own with the organisation's number and name, a second session for them, one
// office, place, owner and breed, a female with one birth in March 2024 and
// the periods of the year (ours, another organisation's and the other
// species').
//
// P names the program's engine test (Engine), its record types (Offices,
// Places, Owners, Breeds, Animal, Births, Periods), its name, the
// organisation's name, the breed, the female's and the young's identifiers,
// the female's culling day (0: not culled), the periods (periods, an array of
// ListPeriod), the procedures it registers (registerProcedures) and its
// request profile (profile()).

#include "flockereporttables.h"

#include "platform/ui/tests/support/procedurewindows.h"

#include "common/frame/ruminantsettings.h"
#include "families/flock/ereports/requestperiods.h"
#include "families/flock/ereports/requestwindow.h"

#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QString>
#include <QtWidgets/QPushButton>

#include <functional>
#include <initializer_list>
#include <memory>

namespace flocksendtest {

// A period of the list: organisation, species, kind, current and locked.
struct ListPeriod
{
    const char *org, *species, *kind;
    int current, locked = 0;
};

template<class P>
class PeriodListFixture : public P::Engine
{
protected:
    using Engine = typename P::Engine;
    using Periods = typename P::Periods;

    void SetUp() override
    {
        using Offices = typename P::Offices;
        using Places = typename P::Places;
        using Owners = typename P::Owners;
        using Breeds = typename P::Breeds;
        using Animal = typename P::Animal;
        using Births = typename P::Births;
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        windows = std::make_unique<uitest::ProcedureWindows>(this->folder.filePath(P::name + QStringLiteral(".INI")),
                                                             &P::registerProcedures);
        // The organisation's number as the start copies it from its settings row.
        windows->state.setSetting(QString::fromLatin1(common::ruminantSettings::kRegistrationNumber), QStringLiteral("M12"));
        windows->state.setSetting(QStringLiteral("NAZIVFIRME"), P::organisation);
        shared = this->newSession();
        ASSERT_TRUE(shared->connect());
        data::Session &s = *this->session;
        datatest::insertRow<Offices>(s, [](Offices &r) { r.SH_SLUZBE = 1; r.MATBROJ = QStringLiteral("R1"); });
        datatest::insertRow<Places>(s, [](Places &r) { r.SH_MESTA = QStringLiteral("12"); r.SH_SLUZBE = 1; });
        datatest::insertRow<Owners>(s, [](Owners &r) {
            r.SH_VLASNIKA = QStringLiteral("0001");
            r.SH_MESTA = QStringLiteral("12");
            r.BPG = QStringLiteral("B1");
        });
        datatest::insertRow<Breeds>(s, [](Breeds &r) { r.RASA = P::breed; r.IDRASE = 5; });
        datatest::insertRow<Animal>(s, [](Animal &r) {
            r.ACS = P::female;
            r.SH_VLASNIKA = QStringLiteral("0001");
            r.POL = QString::fromUtf8("Ž");
            r.RASA = P::breed;
            r.DATUMIZL = P::femaleCulled;
        });
        datatest::insertRow<Births>(s, [](Births &j) {
            j.ACS = P::young;
            j.IDM = P::female;
            j.TIP = QStringLiteral("J");
            j.DATUM = core::dayNumber(2024, 3, 1);
            j.RECNO = QStringLiteral("1");
        });
        for (const ListPeriod &p : P::periods)
            datatest::insertRow<Periods>(s, [&](Periods &r) {
                r.IDOOO = QString::fromLatin1(p.org);
                r.GRLA = QString::fromLatin1(p.species);
                r.VRSTA = QString::fromLatin1(p.kind);
                r.OZNAKAPERIODA = QStringLiteral("2024");
                r.ODDATUMA = core::dayNumber(2024, 1, 1);
                r.DODATUMA = core::dayNumber(2024, 12, 31);
                r.AKTUELAN = quint8(p.current);
                r.ZAKLJUCAN = quint8(p.locked);
            });
    }

    // Opens the list, selects the period of `kind` and acts on it.
    void onPeriod(const QString &kind, const std::function<void(ui::ListWindow &)> &act)
    {
        const auto select = [&](ui::ListWindow &list) {
            list.list()->first();
            for (int i = 0; i < 3 && list.list()->view().value(list.list()->current()->values(), 0, Periods::F::VRSTA.index)
                                              .toString() != kind; ++i)
                list.list()->nextRecord();
            act(list);
        };
        EXPECT_TRUE(windows->call<ui::ListWindow>(QStringLiteral("BrowseEIZOOO"), ui::RequestCode::None, shared, select));
    }

    // Our period of `kind` in 2024, read into `period` and made the views' period.
    void viewPeriod(const QString &kind, flock::ereports::RequestPeriod *period)
    {
        ASSERT_TRUE(flock::ereports::readRequestPeriod(*this->session, P::profile(), QStringLiteral("M12"), kind,
                                                        QStringLiteral("2024"), period));
        flock::ereports::setViewedPeriod(*period);
    }

    // The view `view` of the views' period counts its one row, its first print
    // enabled; `query`, which matches no row, narrows the list, the count and the print.
    void expectTheViewCountsItsRowAndAQueryNarrowsIt(const QString &view, const QString &query)
    {
        EXPECT_TRUE(windows->call<ui::ListWindow>(view, ui::RequestCode::None, shared, [&](ui::ListWindow &v) {
            EXPECT_EQ(v.list()->totalRows(), 1);
            EXPECT_TRUE(v.button(QStringLiteral("print1"))->isEnabled());
            ASSERT_TRUE(v.setQuery(query));
            EXPECT_EQ(v.list()->totalRows(), 0);
            EXPECT_FALSE(v.button(QStringLiteral("print1"))->isEnabled());
        }));
    }

    // The culled animals' view of the views' period over three rows, A1, B2
    // and C3: each text typed in it and the identifier then current (empty:
    // none), and how many rows it then lists.
    struct Typed
    {
        const char *text, *current;
        int listed;
    };
    void expectTypingInTheCulledView(std::initializer_list<Typed> typed)
    {
        for (const char *id : {"A1", "B2", "C3"})
            this->exec(QStringLiteral("INSERT INTO {EIIZLUCEN_O} (IDOOO, OZNAKAPERIODA, ID) VALUES ('M12', '2024', :id)"),
                       {{QStringLiteral("id"), QString::fromLatin1(id)}});
        flock::ereports::RequestPeriod period;
        period.organisationId = QStringLiteral("M12");
        period.kind = QStringLiteral("I");
        period.period.mark = QStringLiteral("2024");
        flock::ereports::setViewedPeriod(period);
        const int id = this->session->dictionary().table("EIIZLUCEN_O")->fieldIndex("ID");
        EXPECT_TRUE(windows->call<ui::ListWindow>(QStringLiteral("VidiEIIzl_O"), ui::RequestCode::None, shared, [&](ui::ListWindow &v) {
            ASSERT_EQ(v.list()->totalRows(), 3);
            for (const Typed &t : typed) {
                SCOPED_TRACE(t.text);
                v.list()->locate(QString::fromLatin1(t.text));
                const ui::ListRow *row = v.list()->current();
                EXPECT_EQ(row ? v.list()->view().value(row->values(), 0, id).toString().trimmed() : QString(),
                          QString::fromLatin1(t.current));
                EXPECT_EQ(v.list()->totalRows(), t.listed);
            }
        }));
    }

    std::unique_ptr<uitest::ProcedureWindows> windows;
    std::shared_ptr<data::Session> shared;
};

} // namespace flocksendtest
