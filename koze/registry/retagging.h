#pragma once
// Koze's tattoo and identifier changes: the goat list they are chosen from
// (PromenaTetovira), the tattoo change (MenjajTetovir), the identifier change
// (MenjajID) over common/registry's identifier change with the goat's
// catalogue of references, and the re-tag log (BrowseRemark) with the
// repeated change of a logged row.

#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QList>
#include <QtCore/QPair>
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

// The shortest new identifier the change takes.
constexpr int kShortestNewId = 12;

// The whole register to choose a goat from (its tattoo, identifier, owner's
// code and name; yearlings green), with the buttons that change the
// highlighted goat.
struct GoatChoice
{
    QString title;
    QString idHeader;                 // the identifier's column
    QString idTab;                    // and its tab
    ui::LocatorKind tattooLocator;
    ui::LocatorKind idLocator;
    QList<QPair<QString, QString>> actions;   // button text, procedure
};
ui::ListDeclaration goatChoiceList(const GoatChoice &choice);

// MenjajTetovir, MenjajID, PromenaTetovira, and the re-tag log BrowseRemark
// with its print IspisRemarkiraniGrla (common/registry/flock/retaglog.h).
void registerRetaggingProcedures(ui::ProcedureRegistry &registry);
// The log rows of the period `from`..`to` in the order named (one of
// "1)PO DATUMU", "2)PO NOVOM ID", "3)PO STAROM ID").
std::unique_ptr<report::ViewReport> retagLogPrint(data::Session &session, const QString &order, qint32 from, qint32 to);

} // namespace koze
