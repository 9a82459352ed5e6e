#pragma once
// The production forms of a farrowing period for one regional organisation
// and, when an owner is given, one holding: MUS 1 (the sows per breed, in
// the session's work tables MUS1 and BILO) and MUS 2 (the holdings' own
// licensed boars in natural matings per breed, MUS2 and BILO as the boars'
// list). Each form's tables are temporary tables of its window's session,
// so two forms open at once never see each other's rows.
//
// A quotient whose divisor is 0 is left NULL in its work table: the
// platform's decimal rule makes it invalid, so it shows and prints blank,
// and it counts 0 where a total sums it.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// What the forms' dialog asks: the period (day numbers, both ends
// included), the regional organisation (0 selects the places of code 0) and
// the holding (empty: every owner).
struct MusSelection
{
    qint32 from = 0;
    qint32 to = 0;
    int office = 0;
    QString owner;
};

// The selection the program keeps: the period, the organisation and the
// owner last chosen.
MusSelection musSelection();
void setMusSelection(const MusSelection &selection);
// 1 October of the working year before to 30 September of the working year
// (the settings row "Godina"), into the program's period.
void setMusDefaultPeriod();

// Fills the session's MUS1 and BILO (named "#zzz_mus1" and "#zzz_bili") for
// `selection`: one row per sow with at least one counted litter, one per
// breed.
data::Result fillMus1(data::Session &session, const MusSelection &selection);

// The MUS 1 form over the session's MUS1: its own layout with the averages
// weighted by the sows, or the breeding programme's with plain averages.
enum class Mus1Layout { Form, BreedingProgramme };
std::unique_ptr<report::ViewReport> mus1Print(data::Session &session, const MusSelection &selection,
                                              Mus1Layout layout);

void registerMusForms(ui::ProcedureRegistry &registry);

} // namespace svinje
