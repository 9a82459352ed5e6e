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

void registerLitterLists(ui::ProcedureRegistry &registry);

} // namespace svinje
