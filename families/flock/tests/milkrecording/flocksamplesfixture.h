#pragma once
// The delivered samples' windows of a small-ruminant program, on each engine:
// the organisation's name and place, the program's pairings of samples with
// its females around March 2024 (both ends of the period, the days before and
// after, an owner without a row), the period of March and the period dialog
// answered, with the cases both programs test alike (FLOCK_SAMPLES_CASES).
//
// Base is the program's milk windows fixture
// (flockmilktest::MilkWindowTest); P names the pairings (pairings(), a span
// of SamplePairing).

#include "common/laboratory/tests/flockmilkfixture.h"

#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QString>
#include <QtWidgets/QPushButton>

#include <span>

namespace flockmilktest {

// A sample paired with an animal: bar code, identifier, tattoo, owner, day,
// milk and its number of the day.
struct SamplePairing
{
    const char *barcode, *acs, *tattoo, *owner;
    qint32 on;
    double milk;
    int rb;
};

template<class Base, class P>
class SamplesFixture : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        this->state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("Odgajivačka organizacija"));
        this->state->setSetting(QStringLiteral("ADRESA"), QStringLiteral("Glavna 1"));
        this->state->setSetting(QStringLiteral("MESTO"), QStringLiteral("Sombor"));
        for (const SamplePairing &s : P::pairings())
            this->pairing(s.barcode, s.acs, s.tattoo, s.owner, s.on, s.milk, s.rb);
        ui::Period p = this->state->period();
        p.from = day(2024, 3, 1);
        p.to = day(2024, 3, 31);
        this->state->setPeriod(p);
        this->registry.add({QStringLiteral("OdDoDatuma"), ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                            [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; }});
    }
};

} // namespace flockmilktest

// The delivered samples' cases both programs test alike, for the suite
// `Suite` over a SamplesFixture.
#define FLOCK_SAMPLES_CASES(Suite)                                                                                      \
    TEST_P(Suite, AnEmptyPeriodListsNoOwnerAndDisablesTheButtons)                                                       \
    {                                                                                                                   \
        ui::Period p = state->period();                                                                                 \
        p.from = p.to = flockmilktest::day(2023, 1, 1);                                                                 \
        state->setPeriod(p);                                                                                            \
        callWindow<ui::ListWindow>(QStringLiteral("QSpisakUzoraka"), ui::RequestCode::None, [&](ui::ListWindow &list) { \
            EXPECT_EQ(list.list()->rowCount(), 0);                                                                      \
            for (const QString &b : {QStringLiteral("print"), QStringLiteral("samples"), QStringLiteral("results")})    \
                EXPECT_FALSE(list.button(b)->isEnabled()) << b.toStdString();                                           \
        });                                                                                                             \
    }
