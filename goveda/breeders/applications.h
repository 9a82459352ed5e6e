#pragma once
// The breeder-registration applications of Goveda, drawn, for the owner in
// the session's VLASNICI buffer: `IspisPrijaveF`, `IspisPrijaveFA` (natural
// person, beef or autochthonous breeds), `IspisPrijaveP`, `IspisPrijavePA`
// (legal person), chosen in "IZBOR PRIJAVE" (`IzborPrijave`).

#include "common/applications/applicant.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace goveda {

enum class OwnerForm { ApplicationF, ApplicationFA, ApplicationP, ApplicationPA };

// The form's procedure name ("IspisPrijaveF" ...).
QString ownerFormName(OwnerForm form);

// The application for a natural (or legal) person, of a beef (or autochthonous) breed.
OwnerForm applicationForm(bool legalPerson, bool autochthonous);

// Goveda's animals, services, births and holdings as the applications count
// and list them: the males apart, young females older than 183 days, the
// births of the last 184 days.
const common::applications::ApplicantTables &applicantTables();

// The application of the owner in the session's VLASNICI buffer, counting the
// animals of `breed` on `day` (the date of filling).
std::unique_ptr<report::ViewReport> ownerFormReport(data::Session &session, OwnerForm form, const QString &breed,
                                                   qint32 day);

namespace Internal {
void registerApplications(ui::ProcedureRegistry &registry);
}

} // namespace goveda
