#pragma once
// IzborBrojaKopija: the small dialog with which prints ask how many copies to
// make, 1 to 9 (or to the program's own limit). The number is the program's for as long as it runs, so the
// one chosen for a print is offered for the next; Cancel (or closing the
// window) leaves 1 behind; the number kept for the next print is the
// program's (ui::AppState::numberOfCopies()). The dialog hands the number
// chosen back through the call, and a print goes on only when it is completed:
//
//   const std::optional<int> copies = common::askCopies(call);
//   if (!copies)
//       return;
//   request.copies = *copies;

#include <QtCore/QString>

#include <memory>
#include <optional>

class QWidget;

namespace ui {
class ProcedureRegistry;
class WindowController;
struct ProcedureCall;
} // namespace ui

namespace common {

// The dialog's texts and the most copies it offers, where a program has its own.
struct CopiesDialogTexts
{
    QString title = QStringLiteral("IZBOR BROJA KOPIJA");
    QString prompt = QStringLiteral("BROJ KOPIJA");
    int most = 9;
};

// What the dialog hands back to its caller: the number on its screen when it
// ended. Handed over with the call as a std::shared_ptr<CopiesAnswer>.
struct CopiesAnswer
{
    std::optional<int> copies;
};

// Calls the copies dialog (or the procedure a program asks copies with) and
// answers the number chosen, or nothing when the dialog was not completed. A
// procedure in its place that hands no number back leaves the program's last one.
std::optional<int> askCopies(ui::ProcedureRegistry &registry, const ui::ProcedureCall &caller, QWidget *window,
                             const QString &procedure = QStringLiteral("IzborBrojaKopija"));
// The same for a procedure on its call: through its frame's registry (the
// program's without a frame), over its calling window.
std::optional<int> askCopies(const ui::ProcedureCall &call, const QString &procedure = QStringLiteral("IzborBrojaKopija"));
// The same, called from a window on its session.
std::optional<int> askCopies(ui::WindowController &window,
                             const QString &procedure = QStringLiteral("IzborBrojaKopija"));

void registerCopiesDialog(ui::ProcedureRegistry &registry, const CopiesDialogTexts &texts = {});

} // namespace common
