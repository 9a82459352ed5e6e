/*
 * Prints an owner's contract from a list. The contract type's template is read first, only to find
 * out whether there is a text to print; the merge then builds the document, which reaches the
 * print procedure through the session's letter queue. The session's VLASNICI record must be the
 * wanted owner, since no owner is passed along.
 */
#include "govedaownercontract.h"

#include "goveda/finance/balanceletters.h"

#include "common/letters/letterqueue.h"
#include "common/owners/ownercontracts.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Ugovori.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"

using namespace Qt::StringLiterals;

namespace goveda {

QByteArray mergeOwnerContract(data::Session &session, QWidget *parent)
{
    return common::ownerContract<VLASNICI, MESTA, Sluzbe, Ugovori>(session, letterMerge().rule(), parent);
}

void printOwnerContract(ui::ListWindow &list)
{
    const std::shared_ptr<data::Session> session = list.call().session;
    // No contract type, or one without a text: said, not shown as an empty
    // page; a type that cannot be read is told as such, never as none.
    QByteArray text;
    if (const data::Result r = common::readContractTemplate<Ugovori>(*session, session->record<VLASNICI>().SH_UGOVORA, &text);
        !r) {
        common::tellContractNotMade(common::contractNotReadText(u"Vrsta ugovora vlasnika nije pročitana"_s, r),
                                    list.window());
        return;
    }
    if (text.isEmpty()) {
        ui::MessageBox::show(u"Vlasnik nema tip ugovora sa unetim tekstom ugovora."_s, u"UGOVOR"_s,
                             ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, list.window());
        return;
    }
    const QByteArray contract = mergeOwnerContract(*session, list.window());
    // Only null stops here; a document that is empty but not null would still be queued.
    if (contract.isNull())
        return;
    common::LetterQueue &queue = session->attachment<common::LetterQueue>();
    queue.add(contract);
    list.callProcedure(u"IspisUgovora"_s);
    // The queue is attached to the session and outlives this call, so a contract left in it would
    // still be there for the next print.
    queue.clear();
}

} // namespace goveda
