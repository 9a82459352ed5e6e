#pragma once
// `UpdateVLASNICI`, the form "Form VLASNICI" of one owner: his data, the
// look-ups of place, contract type, assistant and method (a code that is not
// there opens its list as a picker; a cancelled pick keeps what was typed),
// the four "Da"/"Ne" questions of the holding. OK saves the owner with the
// mating registers' flag POSEBANPRIP cleared.

#include "platform/ui/form/formwindow.h"

namespace svinje {

class UpdateVLASNICI : public ui::FormWindow
{
    Q_OBJECT
public:
    explicit UpdateVLASNICI(const ui::ProcedureCall &call);

protected:
    void declare() override;
    void beforeSave() override;
    void afterOpen() override;
};

} // namespace svinje
