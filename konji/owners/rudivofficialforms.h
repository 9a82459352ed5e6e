#pragma once
// Rudiv's official forms, redrawn from their contents (common/letters/
// drawnform.h) with the values at their places: the owner's application for
// the register of breeders of quality breeding horses, of a natural or legal
// person, for any breed or the Lipizzaner (IspisPrijaveF, IspisPrijaveP,
// IspisPrijaveFL, IspisPrijavePL); the subsidy request (IspisPodsticaj); the
// request for a certificate of livestock units (IspisZahtevZem, "KONJI" or
// "MAGARCI"); the report on the selection of a stallion (IzvestajSaOdabira).

#include <QtCore/QString>

#include <memory>

class QWidget;

namespace data { class Session; }
namespace report {
class ViewReport;
struct PdfDocumentInfo;
} // namespace report
#include "platform/ui/procedure.h"

namespace ui { class ProcedureRegistry; }

namespace rudiv {

enum class ApplicationForm { Natural, Legal, NaturalLipizzaner, LegalLipizzaner };

// The application of `owner` for `breed` (printed on the natural person's
// form of any breed) dated `day` (0: blank).
std::unique_ptr<report::ViewReport> applicationPrint(data::Session &session, ApplicationForm form, const QString &owner,
                                                     const QString &breed, qint32 day);
std::unique_ptr<report::ViewReport> subsidyPrint(data::Session &session, const QString &owner);
// `species`: "KONJI" or "MAGARCI".
std::unique_ptr<report::ViewReport> landRequestPrint(data::Session &session, const QString &owner, const QString &species);
// "Izaberi vrsta zahteva?": "KONJI" for the first button, "MAGARCI" for any other answer.
QString askLandRequestSpecies(QWidget *parent);
std::unique_ptr<report::ViewReport> stallionSelectionPrint(data::Session &session, const QString &microchip);

// The PDF's document information: `subject` as its subject and producer.
report::PdfDocumentInfo pdfInfo(const QString &subject, const QString &creator);
// Runs a print with that information for its PDF, after the choice of the output or straight to the preview.
ui::ResponseCode runWithPdfInfo(report::ViewReport &print, const ui::ProcedureCall &call, const QString &subject,
                                const QString &creator, bool chooseOutput);

void registerOfficialForms(ui::ProcedureRegistry &registry);

} // namespace rudiv
