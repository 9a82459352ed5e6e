#pragma once
// Izbor2PDF_Izvod: the pedigree sheets of the sheep sent under the owner line's code.

#include <QtCore/QString>

#include <functional>

class QWidget;
namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace ovce::extracts {

// The sheets of the central rows of the code of the line in the `IZVSTAV` buffer, to PDF
// files or (`printer`) the printer; `shown` hears the count made and the sheep at hand.
// A sheet's Cancel asks whether to stop. Answers the number made.
int writeSheetsOfCode(data::Session &session, bool printer, QWidget *parent,
                      const std::function<void(int made, const QString &tattoo)> &shown = {});

void registerSheetsByCode(ui::ProcedureRegistry &registry);

} // namespace ovce::extracts
