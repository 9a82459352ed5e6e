#pragma once
// The breeding registers' world on each engine: the horse register's
// fixture (konji/registry/tests) with this library's procedures, a clock
// standing at 3 June 2024 09:15:30 and the organisation's name, address and
// place.

#include "konji/registry/tests/horsefixture.h"

#include "konji/registers/registerprocedures.h"

#include "platform/core/clock.h"

namespace rudivregisterstest {

using namespace Qt::StringLiterals;

// Horse `number` of the forty (from 1).
inline const rudivhorsetest::Horse &horse(int number)
{
    static const QList<rudivhorsetest::Horse> all = rudivhorsetest::fortyHorses();
    return all[number - 1];
}

class RegistersFixture : public rudivhorsetest::HorseFixture
{
protected:
    void registerParts(ui::ProcedureRegistry &r) override { rudiv::registerRegisterProcedures(r); }

    void SetUp() override
    {
        HorseFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 6, 3), QTime(9, 15, 30)));
        core::Clock::setCurrent(clock.get());
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Ljubičevo"_s);
        state->setSetting(u"ADRESA"_s, u"Ergela 1"_s);
        state->setSetting(u"MESTO"_s, u"Požarevac"_s);
    }
    void TearDown() override
    {
        core::Clock::setCurrent(nullptr);
        HorseFixture::TearDown();
    }

    // The horse `chip` in the windows' KONJI buffer, as the horse list leaves it.
    void horseInBuffer(const QString &chip)
    {
        rudiv::KONJI &k = windows->record<rudiv::KONJI>();
        k = rudiv::KONJI();
        k.MIKROCIP = chip;
        ASSERT_TRUE(windows->access<rudiv::KONJI>().open());
        ASSERT_TRUE(windows->access<rudiv::KONJI>().fetch(rudiv::KONJI::Key::PK_MIKROCIP));
    }

    std::unique_ptr<core::FixedClock> clock;
};

} // namespace rudivregisterstest
