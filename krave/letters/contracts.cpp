/*
 * Builds the marker list for an owner's contract and has it merged into the template of the
 * contract type. mergeContract hands ownerContractOfType a callback that turns the owner and the
 * parties into contractMarkers, then queues the document that comes back. The organisation is
 * passed in, so one fromSettings() result can serve many contracts.
 */
#include "contracts.h"

#include "lettersupport.h"

#include "common/owners/ownercontracts.h"

#include "krave/frame/kraveprofile.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Ugovori.h"
#include "krave_dict/tables/VLASNICI.h"

using namespace Qt::StringLiterals;

namespace krave {

using Internal::clipped;
using Internal::pictured;

Organisation Organisation::fromSettings()
{
    // Filled by position, so the order must follow the struct's members: name, address, place,
    // representative.
    return {clipped(Internal::setting(settings::kOrganisationName)), clipped(Internal::setting("Adresa")),
            clipped(Internal::setting("Mesto")), clipped(Internal::setting("Kadar1"))};
}

const common::TemplateMerge &letterMerge()
{
    // Built on the first call and shared from then on, so its users merge under the same matching
    // rule.
    static const common::TemplateMerge merge(common::MatchRule{.wholeWords = true, .caseSensitivity = Qt::CaseInsensitive});
    return merge;
}

QList<exchange::TemplateMarker> contractMarkers(const QString &contractCode, const VLASNICI &owner,
                                                const common::ContractParties &parties, const Organisation &organisation)
{
    // A personal number that is not a number is 0: thirteen zeros, as for none.
    const QString personalNumber = pictured(u"@n013"_s, clipped(owner.JMBG).toLongLong());
    QList<exchange::TemplateMarker> m = {
        {u"U.IME"_s, clipped(owner.IME)},       {u"U.ADRESA"_s, clipped(owner.ADRESA)},
        {u"U.MESTO"_s, clipped(parties.place)}, {u"U.BPG"_s, clipped(owner.BPG)},
        {u"U.PIB"_s, clipped(owner.PIB)},       {u"U.RACUN"_s, clipped(owner.RACUN)},
    };
    // For the framework contract U.JMBG enters the list twice, here and in its usual place below,
    // which gives 18 markers instead of 17; this entry puts it ahead of U.SLUZBA and the rest.
    if (clipped(contractCode).compare(QLatin1String(kFrameworkContract), Qt::CaseInsensitive) == 0)
        m.append({u"U.JMBG"_s, personalNumber});
    m.append({
        {u"U.SLUZBA"_s, clipped(parties.office)},
        {u"U.SADRESA"_s, clipped(parties.officeAddress)},
        {u"U.DIREKTOR"_s, clipped(parties.officeDirector)},
        {u"U.SMESTO"_s, clipped(parties.officePlace)},
        {u"U.DATUM"_s, clipped(pictured(u"@d5"_s, owner.DATUMUGOVORA))},
        {u"U.BROJ"_s, clipped(owner.BROJUGOVORA)},
        {u"U.JMBG"_s, personalNumber},
        {u"U.OOO"_s, organisation.name},
        {u"U.OOOMESTO"_s, organisation.place},
        {u"U.OOOADR"_s, organisation.address},
        {u"U.OOOZAST"_s, organisation.representative},
    });
    return m;
}

quint32 mergeContract(data::Session &session, common::LetterQueue &queue, const QString &contractCode,
                      const Organisation &organisation, QWidget *parent)
{
    const QByteArray contract = common::ownerContractOfType<VLASNICI, MESTA, Sluzbe, Ugovori>(
        session, contractCode, letterMerge().rule(),
        [&](const VLASNICI &owner, const common::ContractParties &parties) {
            return contractMarkers(contractCode, owner, parties, organisation);
        },
        parent);
    // Not read: told already, and nothing goes to the print.
    if (contract.isNull())
        return 0;
    // An empty document that is not null still goes into the queue; only null means that the
    // contract could not be read.
    return queue.add(contract);
}

} // namespace krave
