// The small organisation database the whole-program tests open Goveda over.

#include "sampleprogram.h"

#include "goveda/frame/govedaprofile.h"
#include "goveda/parts.h"

#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/EIPERIODI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/tests/support/cattlesampleherd.h"
#include "common/frame/profile.h"
#include "common/frame/runprogram.h"
#include "enginetest.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

#include <functional>

namespace govedatest {

using namespace goveda;

void registerEverything(ui::ProcedureRegistry &registry)
{
    // Through the start the program's main runs: the profile made the
    // program's (the shell's windows read it) and what the prints need installed.
    common::registerProgram(goveda::profile(), registry, &goveda::registerParts);
}

namespace {

// A row written through the session's table manager; a refusal fails the test with its reason.
struct CheckedInsert
{
    template<class R>
    static bool row(data::Session &session, const std::function<void(R &)> &fill)
    {
        return datatest::insertRow<R>(session, fill);
    }
};

} // namespace

bool addSampleRows(data::Session &s)
{
    return cattletest::addSampleHerd<CheckedInsert, MESTA, Asist, VLASNICI, Rase, BIKOVI, EIPERIODI, GRLA>(
        s, {.breed = "SIM",
            .animals = {{.id = "RS200000001", .name = "Milka", .owner = "0001", .sex = "Ž"},
                        {.id = "RS200000002", .name = "Cvetka", .owner = "0001", .sex = "Ž"},
                        {.id = "RS200000003", .name = "Bata", .owner = "0002", .sex = "M"}}},
        [](GRLA &g, const cattletest::SampleAnimal &a) { g.POL = QString::fromUtf8(a.sex); });
}

} // namespace govedatest
