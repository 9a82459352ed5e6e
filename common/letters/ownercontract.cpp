/*
 * Turns an owner's record and the texts of his contract's other parties into the ordered marker
 * list that the template merge consumes, cutting the owner's trailing blanks on the way.
 */
#include "ownercontract.h"

#include "platform/core/picture.h"

using namespace Qt::StringLiterals;

namespace common {

QString untrailed(const QString &text)
{
    // Counts back from the end, so leading and inner blanks stay; "Ana  " goes from 5 to 3, and an
    // all-blank text stops at 0 and gives an empty one.
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    return text.left(n);
}

QList<exchange::TemplateMarker> ownerContractMarkers(const ContractOwner &owner, const ContractParties &parties)
{
    // Thirteen digits overflow 32 bits, hence the long long; the conversion drops leading zeros
    // and the picture restores them.
    const QString personalNumber = core::Picture::cached(u"@n013"_s).format(owner.personalNumber.trimmed().toLongLong());
    // The parties' texts go in as they come: readContractParties has already cut the place's and
    // office's, while the organisation's are the caller's to cut.
    return {
        {u"U.IME"_s, untrailed(owner.name)},
        {u"U.ADRESA"_s, untrailed(owner.address)},
        {u"U.MESTO"_s, parties.place},
        {u"U.BPG"_s, untrailed(owner.bpg)},
        {u"U.PIB"_s, untrailed(owner.pib)},
        {u"U.RACUN"_s, untrailed(owner.account)},
        {u"U.SLUZBA"_s, parties.office},
        {u"U.SADRESA"_s, parties.officeAddress},
        {u"U.DIREKTOR"_s, parties.officeDirector},
        {u"U.SMESTO"_s, parties.officePlace},
        {u"U.BROJ"_s, untrailed(owner.contractNumber)},
        {u"U.JMBG"_s, personalNumber},
        {u"U.DATUM"_s, core::Picture::cached(u"@d6."_s).format(owner.contractDay).trimmed()},
        {u"U.OOOMESTO"_s, parties.organisationPlace},
        {u"U.OOOADR"_s, parties.organisationAddress},
        {u"U.OOOZAST"_s, parties.organisationRepresentative},
        // Last: a rule that matches inside words must not take it out of the three before.
        {u"U.OOO"_s, parties.organisation},
    };
}

} // namespace common
