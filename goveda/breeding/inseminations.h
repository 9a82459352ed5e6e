#pragma once
// The inseminations of one animal (BrowseOsemen) with the insemination form
// (UpdateOsemen), the inseminators' register (BrowseOSEMIZV, UpdateOSEMIZV),
// and the natural matings (PripustPoPolu, PripustM, PripustK, UpdatePRIPUST).
// All of them work on the animal the calling list leaves in the GRLA buffer
// (its dam in Majke).

#include "common/reproduction/breedingrules.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

namespace ui { class ProcedureRegistry; }

namespace goveda {

// Goveda's breeding profile: breeds by name, identifiers of 15 characters.
const common::CattleBreeding &cattleBreeding();
// Goveda's kinship comparison: letter case counts, the third text "(MO_HB)".
const common::KinshipRules &cattleKinship();

class BrowseOsemen : public ui::ListWindow
{
    Q_OBJECT
public:
    explicit BrowseOsemen(const ui::ProcedureCall &call);

protected:
    void declare(ui::ListDeclaration &d) override;
    void primeRecord() override;
};

class UpdateOsemen : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
    void afterOpen() override;

private:
    void bullWarnings();
};

// The female's matings: the rows, never changed; "&View" shows one read-only.
class UpdatePRIPUST : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
    void beforeSave() override;
};

// Every insemination of the organisation, `SvaOsemen`.
ui::ListDeclaration allInseminationsDeclaration();

void registerInseminationProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
