#pragma once
// IzborBrojaKopija: the small dialog with which prints ask how many copies to
// make, 1 to 9 (or to the program's own limit). The number is the program's for as long as it runs, so the
// one chosen for a print is offered for the next; Cancel (or closing the
// window) leaves 1 behind. A print goes on only when the answer is completed:
//
//   if (registry.call("IzborBrojaKopija", ui::RequestCode::None, call, window)
//           != ui::ResponseCode::Completed)
//       return;
//   request.copies = common::numberOfCopies();

#include <QtCore/QString>

namespace ui { class ProcedureRegistry; }

namespace common {

// The dialog's texts and the most copies it offers, where a program has its own.
struct CopiesDialogTexts
{
    QString title = QStringLiteral("IZBOR BROJA KOPIJA");
    QString prompt = QStringLiteral("BROJ KOPIJA");
    int most = 9;
};

// The number of copies last chosen; 0 until the dialog first opens.
int numberOfCopies();
void setNumberOfCopies(int copies);

void registerCopiesDialog(ui::ProcedureRegistry &registry, const CopiesDialogTexts &texts = {});

} // namespace common
