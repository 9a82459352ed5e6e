#pragma once
// Goveda's lists of calvings of a period over the register engine's
// calvings lists: every calving (SvaTelenja) with its form UpdateSvaTelenja,
// an owner's calvings (TelenjaPoVlasnicima, from the owners' list), the
// calvings whose sire is kept with an animal ID (TelenjaOtacUooo), the
// calvings without a register number edited in place (TelenjaBez), and
// their prints IspisSvaTelenja, IspisTelenjaVL, IspisTelenjaOtacUooo and
// IspisTelenjaBez.

#include "families/cattle/calvingregister/calvinglistfills.h"
#include "platform/ui/form/formwindow.h"

namespace ui { class ProcedureRegistry; }

namespace goveda {

const cattle::CalvingListProfile &calvingListProfile();
const cattle::WithoutNumberProfile &withoutNumberProfile();

// The declaration of a list of calvings of `kind` over Goveda's tables.
ui::ListDeclaration calvingListDeclaration(cattle::CalvingListKind kind, const cattle::CalvingListPeriod &period);
// The print of `kind` narrowed by `query`.
std::unique_ptr<report::ViewReport> calvingListPrint(data::Session &session, cattle::CalvingListKind kind,
                                                     const QString &query = QString());
std::unique_ptr<report::ViewReport> withoutNumberPrint(data::Session &session, const QString &query = QString());

// The calving form of the list of every calving: a change of the calving the
// list left in the buffers (its cow in GRLA), saved through the calving
// service with the register's policy (the calf's register data only when it
// has none); the stored place is kept.
class UpdateSvaTelenja : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    bool validate() override;
    bool save() override;
    int startup() override;

private:
    bool bullAccepted();
    qint32 m_storedDay = 0;
};

void registerAllCalvingsProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
