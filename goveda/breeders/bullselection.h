#pragma once
// IzvestajOdabir of the owner's animals list ("ODABIR"): the request for a
// permit to use a quality breeding bull for natural mating with the report on
// its selection, drawn on one page: the organisation, the owner, the bull's
// identity, birth date and number at the inspection, the three texts of the
// text set the list loaded (empty when there is none of that number), the
// note and the bull's measurements. The dates of the request and inspection,
// the veterinarian's confirmation and the signatures are left for the hand.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace goveda {

struct BullSelectionTexts
{
    QString assessment;        // of the conditions of keeping and use
    QString recommendation;    // for the animal's use
    QString justification;     // of the recommendation
};

std::unique_ptr<report::ViewReport> bullSelectionReport(data::Session &session, const QString &animal,
                                                        const BullSelectionTexts &texts);

namespace Internal {
void registerBullSelection(ui::ProcedureRegistry &registry);
}

} // namespace goveda
