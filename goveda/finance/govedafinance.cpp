#include "govedafinance.h"

#include "goveda/frame/govedaprofile.h"

#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"

namespace goveda {

const common::FinanceProfile &financeProfile()
{
    static const common::FinanceProfile profile = [] {
        common::FinanceProfile p;
        p.titleSwitchDay = core::dayNumber(2022, 5, 1);
        p.ledgerCard = true;
        p.qrSlip = false;
        p.animals = {QString::fromLatin1(GRLA::def().label), QString::fromLatin1(GRLA::F::SH_VLASNIKA.def().column),
                     QString::fromLatin1(GRLA::F::JUNICA.def().column), QString::fromLatin1(GRLA::F::STATUS.def().column)};
        p.culledStatus = QStringLiteral("I");
        p.ownerKeepsAnimals = QString::fromLatin1(VLASNICI::F::GOVEDA.def().column);
        p.adultWord = QStringLiteral("krava");
        p.youngWord = QStringLiteral("junica");
        return p;
    }();
    return profile;
}

common::FinanceOrganisation financeOrganisation()
{
    const auto setting = [](const char *name) { return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed(); };
    common::FinanceOrganisation o;
    o.name = setting(settings::kOrganisationName);
    o.address = setting("ADRESA");
    o.place = setting("MESTO");
    o.phones = setting("TELEFONI");
    o.taxNumber = setting("PIB");
    o.registrationNumber = setting(settings::kRegistrationNumber);
    o.account = setting("RACUN");
    o.vatNumber = setting("EPPDV");
    o.inVatSystem = !o.vatNumber.isEmpty();
    return o;
}

} // namespace goveda
