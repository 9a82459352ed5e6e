#pragma once
// The foaling register's prints, one report in four uses: a mare's extract
// "IZVOD IZ REGISTRA ŽDREBLJENJA" (IspisRegistraKobila) and a she-donkey's
// "IZVOD IZ REGISTRA PULJENJA" (IspisRegistraMagarica) of the horse in the
// KONJI buffer over the working period, each line with that mare's year of
// birth; a book's register "REGISTAR ŽDREBLJENJA" (IspisRegistra) and the
// she-donkeys' "REGISTAR PULJENJA" (IspisRegistraM) of the book in the
// Knjige buffer over the period as it stands, in register order (the
// unnumbered rows of a year first), each line with its own dam's year, in the
// number of copies asked first (IzborBrojaKopija).

#include "platform/ui/procedure.h"

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace rudiv {

enum class RegisterPrint { MareExtract, DonkeyExtract, Register, DonkeyRegister };

// `key`: the mare's chip of an extract, the book's code of a register (with its name `bookName`).
std::unique_ptr<report::ViewReport> registerPrint(data::Session &session, RegisterPrint kind, const QString &key,
                                                  const QString &bookName, qint32 from, qint32 to);

// What the procedure of `kind` prints, its dialogs asked (the period of an
// extract, the copies of a register): null when one was cancelled.
std::unique_ptr<report::ViewReport> preparedRegisterPrint(const ui::ProcedureCall &call, RegisterPrint kind);

void registerRegisterPrints(ui::ProcedureRegistry &registry);

} // namespace rudiv
