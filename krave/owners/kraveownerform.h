#pragma once
// The owner forms: the full form `UpdateVLASNICI` of the owner register and
// the short form `UpdateVLASNICI_M` of the owners by place. Both offer, when
// an owner is changed from active to inactive, to cull his live animals with
// "Prekid kontrole"; the owner row and the culled animals are saved in one
// transaction, so a failed write of either leaves both as they were
// (families/cattle/owners/ownerform.h: the question with an exclamation mark, the
// documents under the data folder). The full form computes the milking
// interval from the two milking times.

#include "families/cattle/registry/animalnotes.h"
#include "families/cattle/owners/ownerform.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/RNAP.h"
#include "krave_dict/tables/VLANAPOM.h"
#include "krave_dict/tables/VLASNICI.h"

namespace krave {

class UpdateVLASNICI : public cattle::OwnerForm<VLASNICI>
{
    Q_OBJECT
public:
    explicit UpdateVLASNICI(const ui::ProcedureCall &call, bool full = true);

protected:
    void declare() override;
    int startup() override;
    void primeRecord() override;

private:
    bool timeAccepted();
};

class UpdateVLASNICI_M : public UpdateVLASNICI
{
    Q_OBJECT
public:
    explicit UpdateVLASNICI_M(const ui::ProcedureCall &call) : UpdateVLASNICI(call, false) {}
};

// The species settings form of one owner (`UpdatePodesVla`): a new owner
// starts with the sheep-and-goats flag, as the settings list's form always did.
class UpdatePodesVla : public ui::FormWindow
{
    Q_OBJECT
public:
    using FormWindow::FormWindow;

protected:
    void declare() override;
    void primeRecord() override;
};

// One dated note of an owner (`UpdateVLANAPOM`), dated today when added.
class UpdateVLANAPOM : public cattle::OwnerNoteForm<VLANAPOM, VLASNICI>
{
    Q_OBJECT
public:
    using OwnerNoteForm::OwnerNoteForm;
};

// The note of one animal (`UpdateRNAP`), typed on one line.
class UpdateRNAP : public cattle::AnimalNoteForm<RNAP, GRLA>
{
    Q_OBJECT
public:
    explicit UpdateRNAP(const ui::ProcedureCall &call) : AnimalNoteForm(call, cattle::AnimalNoteEntry::Line) {}
};

} // namespace krave
