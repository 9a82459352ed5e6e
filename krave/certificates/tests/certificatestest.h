#pragma once
// The certificates' tests on each engine: the herd builder on the test's
// session, the organisation's settings, the data root in the test's folder
// (the certificates' PDF folder lies under it) and messages answered.

#include "kravetestsupport.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "families/cattle/tests/support/dataroottest.h"
#include "platform/data/statement.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace certificatestest {

class CertificatesTest : public cattletest::DataRootTest<kravetest::EngineTest>
{
protected:
    void seed() override
    {
        herd = kravetest::Herd([this]() -> data::Session & { return *session; });
        herd.ownerDefaults = [](krave::VLASNICI &v) { v.GOVEDA = 1; };
        state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PS Sombor"));
        state->setSetting(QStringLiteral("IspisOcena"), QStringLiteral("DA"));
        herd.place(QStringLiteral("00001"), QStringLiteral("Čonoplja"))
            .owner(QStringLiteral("0001"), QStringLiteral("Petrović Ana"), QStringLiteral("00001"));
    }

    krave::GRLA animal(const QString &id)
    {
        data::Statement s(*session, QStringLiteral("SELECT * FROM {GRLA} WHERE IDG = :id"));
        s.bind(QStringLiteral("id"), id);
        krave::GRLA g;
        if (s.exec() && s.next()) {
            EXPECT_TRUE(s.readInto(g));
        }
        return g;
    }

    // The animal, its owner and the owner's place in the session's buffers, as a list leaves them.
    void makeCurrent(const QString &id)
    {
        session->record<krave::GRLA>() = animal(id);
        data::Statement o(*session, QStringLiteral("SELECT * FROM {VLASNICI} WHERE SH_VLASNIKA = :o"));
        o.bind(QStringLiteral("o"), session->record<krave::GRLA>().SH_VLASNIKA);
        if (o.exec() && o.next()) {
            EXPECT_TRUE(o.readInto(session->record<krave::VLASNICI>()));
        }
        data::Statement m(*session, QStringLiteral("SELECT * FROM {MESTA} WHERE SH_MESTA = :m"));
        m.bind(QStringLiteral("m"), session->record<krave::VLASNICI>().SH_MESTA);
        if (m.exec() && m.next()) {
            EXPECT_TRUE(m.readInto(session->record<krave::MESTA>()));
        }
    }

    // A cow with everything a show record prints of her, and her second lactation.
    void recordedCow(const QString &id, const QString &owner, const QString &breed,
                     const std::function<void(krave::GRLA &)> &more)
    {
        herd.animal(id, owner, [&](krave::GRLA &g) {
            g.RASA = breed;
            g.CS4 = QStringLiteral("0120");
            g.IME_GRLA = QStringLiteral("Zvezda");
            g.TETOVIR_GR = QStringLiteral("T-120");
            g.HB = QStringLiteral("40412");
            g.DATUM = day(2019, 3, 4);
            g.KNJIGA = QStringLiteral("MK");
            g.GODREG = 2019;
            g.REGBR = 77;
            g.OTAC = QStringLiteral("HB-BIK");
            g.TM = QStringLiteral("T-9");
            g.DATUM_T = day(2023, 9, 1);
            more(g);
        });
        herd.lactation(id, 2, [](krave::ZLaktac &z) { z.BRDANA = 305; z.LIT = 7100; z.KGMM = 290; });
    }

    kravetest::Herd herd;
};

} // namespace certificatestest

#define CERTIFICATES_ENGINES HB_ENGINES
