#pragma once
// The forms of Goveda's bulls: the bull form (UpdateBIKOVI) with its take-over
// from the central list, and the central bull, shown only (UpdateGBIKOVI).

#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GBIKOVI.h"
#include "goveda_dict/tables/XXB.h"

#include "families/cattle/bullregister/bullcheckform.h"
#include "families/cattle/bullregister/centralbullform.h"

#include "govedabulls.h"

#include "pedigreeform.h"

#include "goveda_dict/tables/MAJPOR.h"

#include "platform/ui/form/formwindow.h"

class QPushButton;

namespace goveda {

class UpdateBIKOVI : public PedigreeForm<BIKOVI>
{
public:
    using PedigreeForm::PedigreeForm;

    // The take-over button: the central bull picker, then the take-over.
    void pickCentral();
    QPushButton *pickButton() const { return m_pick; }

protected:
    void declare() override;

private:
    QPushButton *m_pick = nullptr;
};

// A row of the bull check: the number as entered, the right one (picked from
// the central list with the icon button) and the register's bull beside them.
using UpdateXXB = cattle::BullCheckForm<XXB, BIKOVI, GBIKOVI, &bullCheckTable>;

// A row of the ancestors outside the register (UpdateMAJPOR).
class UpdateMAJPOR : public PedigreeForm<MAJPOR>
{
public:
    using PedigreeForm::PedigreeForm;

protected:
    void declare() override;
};

// The central bull, shown only, with the program's prompts of its ancestors.
cattle::CentralBullPrompts centralBullPrompts();
using UpdateGBIKOVI = cattle::CentralBullFormOf<GBIKOVI, &centralBullPrompts>;

} // namespace goveda
