#pragma once
// A flock program's Table 1 on each engine: the organisation's settings, one
// regional office, one place, the owners and the first owner's holdings as the
// program's Farm declares them, the clock held at the Farm's time, and the
// windows' own session with the first owner and the place in its buffers.
// P names the program's engine test and tables (a Tables), its Table 1
// (profile()) and its Farm (farm()). The program's animals, young and central
// rows are its test's own.

#include "families/flock/shows/flocktable1tables.h"
#include "families/flock/tests/shows/flocktable1run.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/ui/appstate.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace flocktable1test {

// What a program's Table 1 tests run over.
struct Farm
{
    QDateTime now;                           // the clock; today is its day
    QString organisation, registryNumber;    // the IDOOO and MATICNIBROJ settings
    int office = 0;                          // the place's regional office
    QString officeNumber;                    // the office's MATBROJ
    QString place, placeName;                // the owners' place
    QStringList owners;                      // the owners' codes; the first is in the buffers
    QString ownerName, address, holdingPrefix;   // the owner's name before its code, address, holding before its code
    QStringList holdings;                    // the first owner's holding identifiers, in insert order
};

// The engine test and the tables a program's P names.
template<class EngineTest, class OwnerTable, class PlaceTable, class OfficeTable, class HoldingTable>
struct Tables
{
    using Engine = EngineTest;
    using Owner = OwnerTable;
    using Place = PlaceTable;
    using Office = OfficeTable;
    using Holding = HoldingTable;
};

template<class P>
class Table1Fixture : public P::Engine
{
protected:
    using Engine = typename P::Engine;
    using Owner = typename P::Owner;
    using Place = typename P::Place;

    const Farm farm = P::farm();
    const qint32 today = core::dayNumber(farm.now.date().year(), farm.now.date().month(), farm.now.date().day());
    core::FixedClock clock{farm.now};
    core::ClockOverride fixed{clock};

    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        data::Session &session = *this->session;
        state = std::make_unique<ui::AppState>();
        state->setSetting(u"IDOOO"_s, farm.organisation);
        state->setSetting(u"MATICNIBROJ"_s, farm.registryNumber);
        ASSERT_TRUE(datatest::insertRow<typename P::Office>(session, [this](auto &s) {
            s.SH_SLUZBE = farm.office;
            s.MATBROJ = farm.officeNumber;
        }));
        ASSERT_TRUE(datatest::insertRow<Place>(session, [this](Place &m) {
            m.SH_MESTA = farm.place;
            m.NAZIV = farm.placeName;
            m.SH_SLUZBE = farm.office;
        }));
        for (const QString &code : farm.owners)
            ASSERT_TRUE(datatest::insertRow<Owner>(session, [&](Owner &v) {
                v.SH_VLASNIKA = code;
                v.IME = farm.ownerName + code;
                v.ADRESA = farm.address;
                v.SH_MESTA = farm.place;
                v.BPG = farm.holdingPrefix + code;
            }));
        for (const QString &hid : farm.holdings)
            ASSERT_TRUE(datatest::insertRow<typename P::Holding>(session, [&](auto &h) {
                h.SH_VLASNIKA = farm.owners.value(0);
                h.HID = hid;
            }));
        call.session = this->newSession();
        ASSERT_TRUE(call.session->connect());
        setOwner(farm.owners.value(0));
    }
    void TearDown() override
    {
        call.session.reset();
        state.reset();
        Engine::TearDown();
    }

    // The owner `code` and the place in the windows' session's buffers.
    void setOwner(const QString &code)
    {
        data::TableAccess &owners = call.session->template access<Owner>();
        ASSERT_TRUE(owners.open());
        call.session->template record<Owner>().SH_VLASNIKA = code;
        ASSERT_TRUE(owners.fetch(Owner::Key::PO_SHVLASNIKA));
        data::TableAccess &places = call.session->template access<Place>();
        ASSERT_TRUE(places.open());
        call.session->template record<Place>().SH_MESTA = farm.place;
        ASSERT_TRUE(places.fetch(Place::Key::PO_SIFRI));
    }
    flock::shows::FlockTable1Owner owner() const
    {
        return flock::shows::flockTable1Owner(call.session->template record<Owner>(),
                                               call.session->template record<Place>());
    }
    // The owner's table as read; `sent` gets its lines in the order read.
    common::shows::Table1 read(bool youngStock, QList<common::shows::Table1Line> *sent = nullptr)
    {
        QString error;
        const common::shows::Table1 t = flock::shows::readFlockTable1(*call.session, P::profile(), owner(),
                                                                       {today, youngStock, QString()}, sent, &error);
        EXPECT_TRUE(error.isEmpty()) << error.toStdString();
        return t;
    }
    // A whole run with the answers given; the print as text.
    QString run(const Answers &answers, ui::ResponseCode expected = ui::ResponseCode::Completed)
    {
        return flocktable1test::run(call, P::profile(), owner(), answers, &shown, expected);
    }

    std::unique_ptr<ui::AppState> state;
    ui::ProcedureCall call;
    QStringList shown;
};

} // namespace flocktable1test
