#pragma once
// The litters of one sow (BrowsePrasenja), the way into the litter form, and
// the boars of one breeder (BrowseNerast), the picker of a litter's or a
// mating's boar.

#include "platform/ui/list/listwindow.h"

namespace ui { class ProcedureRegistry; }

namespace svinje {

// The sow is the pig in the session's SVINJE buffer; a new litter is hers
// (the litter form primes it from that buffer).
class BrowsePrasenja : public ui::ListWindow
{
    Q_OBJECT
public:
    explicit BrowsePrasenja(const ui::ProcedureCall &call);

protected:
    void declare(ui::ListDeclaration &d) override;
    int startup() override;

private:
    QString m_owner;
    QString m_sow;
};

// The columns a litter shows after its sow or boar in the lists of one
// animal's litters: born alive and dead, weaning, the tattoo ranges, the
// selected males and females, the register and the remark (not editable).
void litterTailColumns(ui::ListDeclaration &d);

// A picker over the pigs of `ASVINJE`: the males of a breeder or the females
// of an owner (`filter` over the value "KOD", in `key`'s order).
ui::ListDeclaration pigPicker(const QString &title, const QString &code, const QString &filter, int key);

// The first or last piglet tattoo of a litter row as a list column ("OD", "DO" under "TETOVIRI").
ui::ListColumn tattooSpanColumn(bool first);

void registerLitterLists(ui::ProcedureRegistry &registry);

} // namespace svinje
