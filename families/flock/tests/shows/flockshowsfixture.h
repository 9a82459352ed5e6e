#pragma once
// The central registry's shows of organisation "M12" in a small-ruminant
// program's tests, on each engine: the show summaries' work tables named, the
// program's regional offices, owners V1 (holding B1), V2 (B2, inactive) and
// V3 (B3), an animal read back as stored, a central show row and a female
// added with what both programs give them, and a random source that always
// draws its lower bound.
//
// P names the program's engine test (Engine), its record types (Animal,
// Owners, Offices, Holdings), the offices (offices, an array of ShowOffice) and the
// naming of its show summaries' work tables (nameShowSummaries).
//
// RegistryShowsFixture<Base, P> opens the registry's shows over the program's
// profile (P::registryProfile()) on a program's shows fixture, with the takes
// of organisation M12's rows.

#include "families/flock/shows/registryshows.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tests/support/enginetest.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace flockshowstest {

// A random source that always draws its lower bound.
class LowDraws : public core::Clock
{
public:
    qint32 random(qint32 low, qint32) override { return low; }
};

// The rows `sql` reads on `session`, each row's values trimmed and joined by blanks.
inline QStringList blankJoinedRows(data::Session &session, const QString &sql)
{
    data::Statement st(session, sql);
    QStringList out;
    if (st.exec())
        while (st.next()) {
            QStringList values;
            for (int c = 0; c < st.columnCount(); ++c)
                values << st.value(c).toString().trimmed();
            out << values.join(u' ');
        }
    return out;
}

// A regional office: its code, name and registration number.
struct ShowOffice
{
    int code;
    const char *name, *registration;
};

// The record types a program's struct names, in one line:
//
//   struct ShowsTraits : flockshowstest::ShowTables<ovcetest::EngineTest, Ovce, VLASNICI, Sluzbe, HIDOVI> { ... };
template<class EngineT, class AnimalT, class OwnersT, class OfficesT, class HoldingsT>
struct ShowTables
{
    using Engine = EngineT;
    using Animal = AnimalT;
    using Owners = OwnersT;
    using Offices = OfficesT;
    using Holdings = HoldingsT;
};

template<class P>
class ShowsFixture : public P::Engine
{
protected:
    using Engine = typename P::Engine;
    using Animal = typename P::Animal;

    void SetUp() override
    {
        using Offices = typename P::Offices;
        using Owners = typename P::Owners;
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        data::Session &s = *this->session;
        P::nameShowSummaries(s);
        for (const ShowOffice &office : P::offices)
            ASSERT_TRUE(datatest::insertRow<Offices>(s, [&](Offices &o) {
                o.SH_SLUZBE = qint16(office.code);
                o.NAZIV1 = QString::fromUtf8(office.name);
                o.MATBROJ = QString::fromLatin1(office.registration);
            }));
        for (auto [code, holding, inactive] : {std::tuple{"V1", "B1", 0}, std::tuple{"V2", "B2", 1}, std::tuple{"V3", "B3", 0}})
            ASSERT_TRUE(datatest::insertRow<Owners>(s, [&](Owners &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IME = QStringLiteral("Vlasnik ") + QString::fromLatin1(code);
                v.BPG = QString::fromLatin1(holding);
                v.NEAKTIVAN = quint8(inactive);
            }));
    }

    // The animal `acs` as stored (an empty record when there is none).
    Animal storedAnimal(const QString &acs)
    {
        data::Statement st(*this->session, QStringLiteral("SELECT * FROM {Ovce} WHERE ACS = :acs"));
        st.bind(QStringLiteral("acs"), acs);
        Animal o;
        if (st.exec() && st.next())
            (void)st.readInto(o);
        return o;
    }

    // The holding `hid` of `owner` at `address` in Kać.
    void addHolding(const QString &owner, const QString &hid, const QString &address)
    {
        using Holdings = typename P::Holdings;
        ASSERT_TRUE(datatest::insertRow<Holdings>(*this->session, [&](Holdings &h) {
            h.SH_VLASNIKA = owner;
            h.HID = hid;
            h.HIDADRESA = address;
            h.HIDMESTO = QString::fromUtf8("Kać");
        }));
    }

    // A central show row of organisation M12 in `office`, of `holding`'s animal `acs` (`tattoo`,
    // register key `key`) shown on `day`, with the body measures both programs' rows carry;
    // `fill` sets the program's own columns (the period, the number, the weighed values).
    template<class Row, class Fill>
    void addCentralRow(const QString &office, const QString &holding, const QString &acs, const QString &tattoo,
                       qint32 key, qint32 day, const Fill &fill)
    {
        ASSERT_TRUE(datatest::insertRow<Row>(*this->session, [&](Row &r) {
            r.IDOOO = QStringLiteral("M12");
            r.IDROO = office;
            r.DATUMSMOTRE = day;
            r.ID_VLASNIKA = holding;
            r.TETOVIR = tattoo;
            r.ACS = acs;
            r.KLJUC = key;
            r.OCENATIP = 8;
            r.SIRINAGRUDI = 20;
            r.DUBINAGRUDI = 30;
            r.OBIMGRUDI = 95;
            r.SIRINAKARLICE = 22;
            fill(r);
        }));
    }

    // A female `acs` (`tattoo`) of `owner` born on `born`; `fill` sets the rest.
    template<class Fill>
    void addFemale(const QString &acs, const QString &tattoo, const QString &owner, qint32 born, const Fill &fill)
    {
        ASSERT_TRUE(datatest::insertRow<Animal>(*this->session, [&](Animal &o) {
            o.ACS = acs;
            o.TETOVIR = tattoo;
            o.SH_VLASNIKA = owner;
            o.POL = QStringLiteral("Ž");
            o.DATUM = born;
            fill(o);
        }));
    }

    static qint32 day(int year, int month, int d) { return core::dayNumber(year, month, d); }
};

template<class Base, class P>
class RegistryShowsFixture : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        shows = std::make_unique<flock::shows::RegistryShows>(*this->session, P::registryProfile(), draws);
        ASSERT_TRUE(shows->open());
    }

    // The rows of M12's `office` and `year` (and `holding`, when given) taken into the register.
    flock::shows::TakeResult take(const QString &office, int year, const QString &holding = QString())
    {
        return shows->take(flock::shows::RegistrySelection{QStringLiteral("M12"), office, year, holding});
    }

    LowDraws draws;
    std::unique_ptr<flock::shows::RegistryShows> shows;
};

} // namespace flockshowstest
