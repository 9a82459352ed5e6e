#pragma once
// The mating form in its two variants: UpdatePripustK, a mating of the
// sow in the session's SVINJE buffer (the boar entered), and UpdatePripustN,
// a mating of the boar there (the sow entered, picked from BrowseKrmace).
// Both warn on a gilt's age, an unweaned sow and related animals, and write
// the mating row alone; its register fields are only shown.

#include "platform/ui/form/formwindow.h"

namespace ui { class ProcedureRegistry; }

namespace svinje {

struct MatingPigs;

class MatingForm : public ui::FormWindow
{
    Q_OBJECT
public:
    enum class Side { Sow, Boar };
    MatingForm(const ui::ProcedureCall &call, Side side);

    // The lookup button beside the other animal's tattoo.
    void pickOther();

protected:
    void declare() override;
    int startup() override;
    void primeRecord() override;
    void okPressed() override;

private:
    bool dateAccepted();
    bool boarAccepted();
    bool sowAccepted();
    bool pickBoar();
    bool pickSow();
    void warnAges();
    void checkKinship();
    MatingPigs pigs() const;

    Side m_side;
};

void registerMatingForms(ui::ProcedureRegistry &registry);

} // namespace svinje
