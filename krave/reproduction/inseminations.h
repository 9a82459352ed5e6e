#pragma once
// The inseminations of one animal (BrowseOsemen) and the insemination form
// (UpdateOsemen). Both work on the animal the calling list leaves in the GRLA
// buffer (with its dam in Majke and its owner's assistant in Asist).

#include "krave_dict/fwd.h"

#include "families/cattle/reproduction/breedingrules.h"
#include "families/cattle/reproduction/reproductionprofile.h"
#include "families/cattle/reproduction/inseminationlist.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"

namespace krave {

// Krave's breeding profile: breeds as codes, identifiers of 14 characters.
const cattle::CattleBreeding &cowBreeding();
// Krave's tables to the reproduction engines: the animals (GRLA, the dams in
// Majke), the inseminations (Osemen) and the calvings (Promene).
const cattle::ReproductionProfile &reproductionProfile();

// The family's list over Krave's records; a bull of another breed than the
// animal's makes the row red (a hint only).
class BrowseOsemen : public cattle::InseminationListWindow<Osemen, BIKOVI, GRLA>
{
public:
    using InseminationListWindow::InseminationListWindow;

protected:
    void addOverBull(ui::ListOf<Osemen> &d, ui::ViewTable<BIKOVI> bull) override;
    int startup() override;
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
    bool bullAccepted();
    void bullWarnings();
    bool keyAndBreed();
    bool dateAccepted();
    bool inseminatorAccepted();
    void fillPerson();
};

} // namespace krave
