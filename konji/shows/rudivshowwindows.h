#pragma once
// Rudiv's show windows: the shows (BrowseSmotreOznake, UpdateSMOTRAO), the
// heads of a show for one regional organisation (BrowseSmotreN) with their
// form (UpdateSMOTRAN: the fill from the register, the head's numbering) and
// the supplement's start numbers (OdrediPrviRB).

#include "rudiv_dict/tables/MESTA.h"
#include "rudiv_dict/tables/SMOTRAN.h"
#include "rudiv_dict/tables/SMOTRAO.h"
#include "rudiv_dict/tables/Sluzbe.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "common/shows/showprofile.h"

#include <QtCore/QString>

#include <memory>

class QWidget;

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui {
class ListWindow;
class ProcedureRegistry;
class WindowController;
} // namespace ui

namespace rudiv {

// The show windows of common/shows over Rudiv's tables.
struct RudivShows
{
    using SMOTRAO = rudiv::SMOTRAO;
    using SMOTRAN = rudiv::SMOTRAN;
    using VLASNICI = rudiv::VLASNICI;
    using MESTA = rudiv::MESTA;
    using Sluzbe = rudiv::Sluzbe;
    // The roles of the holding fill (owner and identifier).
    static common::shows::ShowProfile profile();
    static void printOrders(data::Session &, QWidget *) {}
    static void number(ui::ListWindow &heads, int office);
};

// The commission record of `breed` in the kind asked, by the breed's form
// code; an unknown breed or code is told and nothing runs.
enum class RecordKind { Organisation, Holding };
void startCommissionRecord(ui::WindowController &caller, const QString &breed, RecordKind kind);

// IspisNalogaSmotre: the show order of the head's owner in the organisation chosen.
std::unique_ptr<report::ViewReport> showOrderPrint(data::Session &session);

void registerShowWindows(ui::ProcedureRegistry &registry);

} // namespace rudiv
