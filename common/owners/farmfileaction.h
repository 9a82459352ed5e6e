#pragma once
// "KREIRAJ REGISTRACIONI FAJL ZA FARMU" of an owner register: asked first
// ("Da|Ne", "Ne" the default); `record` written into the session's local file
// `localName` and copied to `copy` (a path of the data root, "c:\tolvenk\...");
// a refused code or a failed write or copy is told (farmFileFailureText), the
// file left as it was; else the copy's place is told and that it goes to the farm
// program's folder. With `asksOverOthers`, a copy that another program
// wrote is replaced only after "Da" (else nothing is written). The question
// takes `askIcon`; a `doneText` that is not empty is told after a good copy
// instead (%1: the copy's place).

#include "farmhandoff.h"

#include "platform/ui/messagebox.h"

#include <QtCore/QString>

#include <functional>

namespace ui { class ListWindow; }

namespace common {

// A failed hand-off as the register tells it: "Greska prilikom kreiranja
// registracionog fajla!", then what became of the file `local` and its copy
// `copy` and what to do, then the engine's words (a refused code: the refusal).
QString farmFileFailureText(FarmHandOffStep step, const data::Result &failure, const QString &local, const QString &copy);

// Asks, then writes the hand-off for the farm's program. `prepare`, when
// given, runs once the user has said yes and before anything is written: a
// text it returns is told as the failure and no file is written.
void writeFarmFile(ui::ListWindow &list, const QString &localName, const QString &copy, const FarmHandOff &record,
                   bool asksOverOthers = false, ui::MessageIcon askIcon = ui::MessageIcon::Question,
                   const QString &doneText = QString(), const std::function<QString()> &prepare = {});

// The register's button `name` of that action shown as the network drive's
// icon, its text as its tip; nothing when the register has no such button.
void showFarmFileButtonAsIcon(ui::ListWindow &list, const QString &name);

// The register's button `name` that lists the markers of a contract's text
// (`ObjasniPismo`) shown as the exclamation icon alone, its tip kept (its text
// when it has none); nothing when the register has no such button.
void showContractMarkersButtonAsIcon(ui::ListWindow &list, const QString &name);

} // namespace common
