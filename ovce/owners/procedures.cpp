#include "procedures.h"

#include "ownerform.h"
#include "ownerlists.h"

#include "common/owners/centralholdings.h"
#include "common/owners/registrylink.h"
#include "common/owners/holdinglistwindow.h"
#include "ovce_dict/tables/pkpo.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

void registerOwnerProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"BrowseVLASNICI"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<BrowseVLASNICI>);
    r.add(ui::FormWindow::procedure<UpdateVLASNICI>(u"UpdateVLASNICI"_s));
    const struct
    {
        const char *name;
        ui::ListDeclaration (*declaration)();
    } pickers[] = {{"IzborVlasnika1", &activeOwnerPicker}, {"IzborVlasnika2", &anyOwnerPicker},
                   {"SelectOdgajivac", &breederPicker}};
    // The organisation's holdings in the central registry: the form's picker and the menu's list.
    const auto holdings = [](const ui::ProcedureCall &call) {
        return (new common::HoldingListWindow(call, common::holdingListDeclaration<pkpo>(common::registryLink().organisation)))
            ->execute();
    };
    r.add(u"BrowsePKPOup"_s, K::ListWindow, S::CallersSession, holdings);
    r.add(u"BrowsePKPO"_s, K::ListWindow, S::OwnSession, holdings);
    for (const auto &p : pickers)
        r.add(QString::fromLatin1(p.name), K::ListWindow, S::CallersSession,
              [declaration = p.declaration](const ui::ProcedureCall &call) {
                  return ui::ListWindow::run(call, declaration());
              });
}

} // namespace ovce
