#pragma once
// The certificates' tests on each engine: the herd builder on the test's
// session, the organisation's settings, the data root in the test's folder
// (the certificates' PDF folder lies under it) and messages answered.

#include "kravetestsupport.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "families/cattle/tests/support/dataroottest.h"
#include "platform/data/statement.h"

#include <gtest/gtest.h>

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

    kravetest::Herd herd;
};

} // namespace certificatestest

#define CERTIFICATES_ENGINES HB_ENGINES
