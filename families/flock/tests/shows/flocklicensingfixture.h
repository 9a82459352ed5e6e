#pragma once
// The licensing of a small-ruminant program in its tests, on each engine: the
// organisation's settings (its name, address, town and working year 2024),
// office 3, place 7 of that office, the program's owners there, an animal of
// the register with what every licensing test gives it, and an owner made the
// owners' current record; a text block of the selection reports.
//
// P names the program's engine test and record types in one line over
// LicensingTables, and declares its site (a LicensingSite) and its owners (an
// array of LicensingOwner):
//
//   struct LicensingTraits : flocklicensingtest::LicensingTables<ovcetest::EngineTest, Ovce, VLASNICI, MESTA, Sluzbe> {
//       static constexpr flocklicensingtest::LicensingSite site{.firm = "...", ...};
//       static constexpr flocklicensingtest::LicensingOwner owners[] = {{.code = "V1"}, ...};
//   };
//
// The program's fixture derives from LicensingFixture<P> and opens (and
// closes) the settings the test reads: an AppState of its own or the one of
// its procedure windows.

#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/ui/appstate.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <functional>

namespace flocklicensingtest {

template<class EngineT, class AnimalT, class OwnersT, class PlacesT, class OfficesT>
struct LicensingTables
{
    using Engine = EngineT;
    using Animal = AnimalT;
    using Owners = OwnersT;
    using Places = PlacesT;
    using Offices = OfficesT;
};

// The organisation, its office 3 and place 7, the breed of the animals and
// the owners' telephones (UTF-8; a telephone left null stays empty).
struct LicensingSite
{
    const char *firm, *town, *office, *place, *breed;
    const char *phones[2];
};

// An owner of place 7: "Vlasnik <code>", inactive or not.
struct LicensingOwner
{
    const char *code;
    int inactive = 0;
};

// Text block `rbi` of the selection and licensing reports, with the four
// texts both programs' tests print.
template<class Texts>
bool addTextBlock(data::Session &session, int rbi)
{
    return datatest::insertRow<Texts>(session, [&](Texts &t) {
        t.RBI = decltype(t.RBI)(rbi);
        t.TEKSTOCENA = QStringLiteral("Uslovi držanja dobri.");
        t.TEKSTPREPORUKA = QStringLiteral("Preporučuje se za priplod.");
        t.TEKSTOBRAZLOZ = QStringLiteral("Dobra proizvodnost potomaka.");
        t.TEKSTZDRAV = QStringLiteral("Zdrav.");
    });
}

template<class P>
class LicensingFixture : public P::Engine
{
protected:
    using Animal = typename P::Animal;
    using Owners = typename P::Owners;

    void SetUp() override
    {
        P::Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        data::Session &s = *this->session;
        const auto utf8 = [](const char *text) { return text ? QString::fromUtf8(text) : QString(); };
        ui::AppState &state = openState();
        state.setSetting(QStringLiteral("NAZIVFIRME"), utf8(P::site.firm));
        state.setSetting(QStringLiteral("ADRESA"), QStringLiteral("Glavna 1"));
        state.setSetting(QStringLiteral("MESTO"), utf8(P::site.town));
        state.setSetting(QStringLiteral("GODINA"), QStringLiteral("2024"));
        ASSERT_TRUE(datatest::insertRow<typename P::Offices>(s, [&](typename P::Offices &o) {
            o.SH_SLUZBE = 3;
            o.NAZIV1 = utf8(P::site.office);
        }));
        ASSERT_TRUE(datatest::insertRow<typename P::Places>(s, [&](typename P::Places &m) {
            m.SH_MESTA = QStringLiteral("7");
            m.NAZIV = utf8(P::site.place);
            m.SH_SLUZBE = 3;
        }));
        for (const LicensingOwner &owner : P::owners)
            ASSERT_TRUE(datatest::insertRow<Owners>(s, [&](Owners &v) {
                v.SH_VLASNIKA = QString::fromLatin1(owner.code);
                v.IME = QStringLiteral("Vlasnik ") + QString::fromLatin1(owner.code);
                v.ADRESA = QStringLiteral("Salaš 4");
                v.SH_MESTA = QStringLiteral("7");
                v.TELEFON1 = utf8(P::site.phones[0]);
                v.TELEFON2 = utf8(P::site.phones[1]);
                v.NEAKTIVAN = quint8(owner.inactive);
            }));
    }
    void TearDown() override
    {
        closeState();
        P::Engine::TearDown();
    }

    // The settings the test reads, opened before the rows are added and closed before the engine's tear-down.
    virtual ui::AppState &openState() = 0;
    virtual void closeState() = 0;

    // A female of `owner` in the program's breed, born on 1 March 2020,
    // tattooed "T" and the identifier's last three characters, then `more`.
    void animal(const QString &acs, const QString &owner, const std::function<void(Animal &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<Animal>(*this->session, [&](Animal &o) {
            o.ACS = acs;
            o.TETOVIR = QStringLiteral("T") + acs.right(3);
            o.SH_VLASNIKA = owner;
            o.POL = QStringLiteral("Ž");
            o.RASA = QString::fromUtf8(P::site.breed);
            o.DATUM = core::dayNumber(2020, 3, 1);
            if (more)
                more(o);
        }));
    }
    void currentOwner(const QString &code)
    {
        this->session->template record<Owners>().SH_VLASNIKA = code;
        ASSERT_TRUE(this->session->template access<Owners>().fetch(Owners::Key::PO_SHVLASNIKA));
    }
};

} // namespace flocklicensingtest
