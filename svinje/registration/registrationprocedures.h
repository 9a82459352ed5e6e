#pragma once
// Svinje's herd-book registration, by the names the menu and the pig forms
// use: GrlaGOO, the main organisation's registry of pigs (the menu's list,
// and the pig forms' picker of an animal's registry key), and VidiGrlo, one
// of its pigs.

#include <QtCore/QString>

#include <optional>

namespace ui {
class ListDeclaration;
class ProcedureRegistry;
} // namespace ui

namespace svinje {

void registerRegistrationProcedures(ui::ProcedureRegistry &registry);

// The registration requests' windows of both books: ZahteviHBZ / ZahteviHBM
// with their forms, the builders PreuzmiGrlaZahtevHBZ / PreuzmiGrlaZahtevHBM,
// the owners on a request BrowseZahtevHBVZ / BrowseZahtevHBVM with their forms.
void registerRequestProcedures(ui::ProcedureRegistry &registry);

// The animal lines of the registration requests: BrowseZahtevHBSZ /
// BrowseZahtevHBSM (one owner's), BrowseZahtevHBSZsve / BrowseZahtevHBSMsve
// (a whole request's), the forms UpdateZAHTEVHBSZ / UpdateZAHTEVHBSM and the
// pickers IzaberiKrmacu / IzaberiNerasta.
void registerLineProcedures(ui::ProcedureRegistry &registry);

// The picker of the register's pigs that are not culled: the boars, or every
// pig but the boars; only the pigs of `owner` when one is given.
void pigPicker(ui::ListDeclaration &declaration, const QString &title, bool males, int locatorField,
               const QString &datePicture, const std::optional<QString> &owner);

} // namespace svinje
