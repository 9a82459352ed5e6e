#pragma once
// The owner's official forms of Goveda, drawn, for the owner in the session's
// VLASNICI buffer: the breeder-registration applications `IspisPrijaveF`,
// `IspisPrijaveFA` (natural person, beef or autochthonous breeds),
// `IspisPrijaveP`, `IspisPrijavePA` (legal person) chosen in "IZBOR PRIJAVE"
// (`IzborPrijave`), the land-lease confirmation request `IspisZahtevZem` and
// the note on the herd check `IspisKoordinacija`.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace goveda {

enum class OwnerForm { ApplicationF, ApplicationFA, ApplicationP, ApplicationPA, LandRequest, Coordination };

// The form's procedure name ("IspisPrijaveF" ...).
QString ownerFormName(OwnerForm form);

// The application for a natural (or legal) person, of a beef (or autochthonous) breed.
OwnerForm applicationForm(bool legalPerson, bool autochthonous);

// The form of the owner in the session's VLASNICI buffer; the applications
// count the animals of `breed` on `day` (the date of filling).
std::unique_ptr<report::ViewReport> ownerFormReport(data::Session &session, OwnerForm form, const QString &breed,
                                                   qint32 day);

namespace Internal {
void registerApplications(ui::ProcedureRegistry &registry);
}

} // namespace goveda
