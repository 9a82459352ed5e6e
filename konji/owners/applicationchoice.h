#pragma once
// "IZBOR PRIJAVE" (IzborPrijave): the kind of applicant, the breed and the
// date of the application, then the one form they choose.

#include <QtCore/QString>

namespace ui { class ProcedureRegistry; }

namespace rudiv {

// The form for a legal (or natural) person and a breed whose show form code
// is (or is not) "LIP": IspisPrijavePL, IspisPrijaveP, IspisPrijaveFL, IspisPrijaveF.
QString applicationFormName(bool legalPerson, bool lipizzaner);

void registerApplicationChoice(ui::ProcedureRegistry &registry);

} // namespace rudiv
