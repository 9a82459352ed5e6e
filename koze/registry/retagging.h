#pragma once
// Koze's tattoo and identifier changes (families/flock/registry/flockretagging.h):
// the goat list they are chosen from (PromenaTetovira), the tattoo change
// (MenjajTetovir), the identifier change (MenjajID) with the goat's
// catalogue of references, and the re-tag log (BrowseRemark) with the
// repeated change of a logged row and its print (IspisRemarkiraniGrla).

#include <QtCore/QString>

#include <memory>

namespace common {
struct AnimalProfile;
}
namespace data {
class Session;
}
namespace report {
class ViewReport;
}
namespace ui {
class ProcedureRegistry;
}

namespace koze {

// The goat register as the identifier change sees it: every reference of a
// goat's identifier, each with the number a failure names.
const common::AnimalProfile &goatIdProfile();

void registerRetaggingProcedures(ui::ProcedureRegistry &registry);
// The log rows of the period `from`..`to` in the order named (one of
// "1)PO DATUMU", "2)PO NOVOM ID", "3)PO STAROM ID").
std::unique_ptr<report::ViewReport> retagLogPrint(data::Session &session, const QString &order, qint32 from, qint32 to);

} // namespace koze
