#pragma once
// The owner's official forms of Goveda over the drawings of common/letters:
// `IspisZahtevZem`, `IspisKoordinacija`, the subsidy requests `IspisPodsticaj`
// (quality breeding animals) and `IspisPodsticajDoj` (suckler cows), their
// priced twins `IspisPodsticajAP` and `IspisPodsticajAP_D` started from
// "PODSTICAJ" (`PostavkePodsticaj`), the suckler cows' list `SpisakPodsticajDoj`
// and the owner list's dispatchers `PrijavaPodsticajaPoVrsti` and
// `SpisakPodsticajaPoVrsti`, which follow its "Dojilje" box.

#include "common/letters/officialforms.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

class QWidget;

namespace goveda {

// The form of the owner in the session's VLASNICI buffer; a priced form
// prints `calculation` and asks for its copies.
std::unique_ptr<report::ViewReport> officialFormReport(data::Session &session, common::OfficialForm form,
                                                      const common::SubsidyCalculation &calculation = {});

// The owner's suckler cows that qualify, with the list's query (may be empty).
std::unique_ptr<report::ViewReport> sucklerCowsReport(data::Session &session, const QString &query);

// The priced request of "Tip obrasca": "Dojilje" the suckler cows', any other the quality animals'.
QString pricedSubsidyFor(const QString &kind);

// The owner list's "Dojilje" box, found in the calling window (off when there is none).
bool sucklersChecked(const QWidget *caller);

// The subsidy's values as "PODSTICAJ" left them (the copies kept while the program runs).
common::SubsidyCalculation &subsidyCalculation();

namespace Internal {
void registerSubsidies(ui::ProcedureRegistry &registry);
}

} // namespace goveda
