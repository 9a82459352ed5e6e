#pragma once
// `UpdateVLASNICI` ("Form VLASNICI"), the form of one horse owner: his data,
// his three holdings, the other data and his contract, with the lookups of
// place, assistant, method and contract type. A new owner is primed as one of
// the program's (OVCEKOZE 1). Deactivating an owner culls no horse.

#include "platform/ui/form/formwindow.h"

namespace rudiv {

class UpdateVLASNICI : public ui::FormWindow
{
    Q_OBJECT
public:
    explicit UpdateVLASNICI(const ui::ProcedureCall &call);

protected:
    void declare() override;
    void primeRecord() override;
};

} // namespace rudiv
