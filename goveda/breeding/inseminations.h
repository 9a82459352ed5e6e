#pragma once
// The inseminations of one animal (BrowseOsemen, the family's list over
// Goveda's records, families/cattle/reproduction/inseminationlist.h) with the insemination
// form (UpdateOsemen), the inseminators' register (BrowseOSEMIZV,
// UpdateOSEMIZV), and the natural matings (PripustPoPolu, PripustM, PripustK,
// UpdatePRIPUST).
// All of them work on the animal the calling list leaves in the GRLA buffer
// (its dam in Majke).

#include "families/cattle/reproduction/breedingrules.h"
#include "families/cattle/reproduction/reproductionprofile.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

#include <memory>

namespace ui { class ProcedureRegistry; }
namespace report {
class ReportController;
struct ReportRequest;
} // namespace report

namespace goveda {

// Goveda's breeding profile: breeds by name, identifiers of 15 characters.
const cattle::CattleBreeding &cattleBreeding();
// Goveda's kinship comparison: letter case counts, the third text "(MO_HB)".
const cattle::KinshipRules &cattleKinship();
// Goveda's tables to the reproduction engines: the animals (GRLA, the dams in
// Majke), the inseminations (Osemen) and the calvings (Promene).
const cattle::ReproductionProfile &reproductionProfile();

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

// "EVIDENCIJA O PRIRODNOM PARENJU" of the bull in the GRLA buffer, narrowed
// by `query` (a list's query text) when given.
class MatingPrint
{
public:
    MatingPrint(data::Session &session, const QString &query = QString());
    ~MatingPrint();
    MatingPrint(const MatingPrint &) = delete;
    MatingPrint &operator=(const MatingPrint &) = delete;
    report::ReportController &controller();
    report::ReportRequest &request();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
ui::ResponseCode runMatingPrint(data::Session &session, const QString &query, QWidget *parent);

// Every insemination of the organisation, `SvaOsemen`.
ui::ListDeclaration allInseminationsDeclaration();

void registerInseminationProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
