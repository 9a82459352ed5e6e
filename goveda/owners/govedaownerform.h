#pragma once
// Goveda's owner forms: `UpdateVLASNICI` of the owner register and the short
// `UpdateVLASNICI_M` of the owners by place (the laboratory codes and the bank
// account's document in place of the breeding data, which it keeps unchanged).
// A change that makes an active owner inactive asks whether to cull his live
// animals; the owner row and the culling are saved in one transaction
// (families/cattle/owners/ownerform.h: the question with a question mark, the
// documents under the working folder). A new owner keeps cattle (GOVEDA 1).
// `UpdateVLANAPOM` keeps one dated note.

#include "families/cattle/owners/ownerform.h"

#include "goveda_dict/tables/VLANAPOM.h"
#include "goveda_dict/tables/VLASNICI.h"

namespace goveda {

class UpdateVLASNICI : public cattle::OwnerForm<VLASNICI>
{
    Q_OBJECT
public:
    explicit UpdateVLASNICI(const ui::ProcedureCall &call, bool full = true);

protected:
    void declare() override;
    void primeRecord() override;
};

class UpdateVLASNICI_M : public UpdateVLASNICI
{
    Q_OBJECT
public:
    explicit UpdateVLASNICI_M(const ui::ProcedureCall &call) : UpdateVLASNICI(call, false) {}
};

class UpdateVLANAPOM : public cattle::OwnerNoteForm<VLANAPOM, VLASNICI>
{
    Q_OBJECT
public:
    using OwnerNoteForm::OwnerNoteForm;
};

} // namespace goveda
