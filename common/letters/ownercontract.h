#pragma once
// The owner's contract: the template of his contract type merged with the
// owner, the regional organisation of his place and the organisation itself
// (header only over the program's record types, for the owner registers).
// The 17 markers "U.IME" ... "U.OOO" are replaced by `contractMerge()`: in one
// pass, every occurrence, letter case distinguished, inside words too, a value
// never searched again; a marker that begins another stands after it ("U.OOO"
// last), so the longer one is replaced whole. The result is whole RTF, never
// cut at a field's size.
//
//     QByteArray rtf = common::mergeOwnerContract<VLASNICI, MESTA, Sluzbe, Ugovori>(session, owner, organisation);

#include "templatemerge.h"

#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <utility>

namespace common {

// What the contract says of the owner's place, its regional organisation and the organisation.
struct ContractParties
{
    QString place;            // MES:NAZIV
    QString office;           // SLU:NAZIV1
    QString officeAddress;    // SLU:ADRESA
    QString officeDirector;   // SLU:OLICE
    QString officePlace;      // SLU:MESTO
    QString organisation;     // NAZIVFIRME
    QString organisationPlace;
    QString organisationAddress;
    QString organisationRepresentative;   // KADAR1
};

// The text without its trailing blanks.
QString untrailedText(const QString &text);

// Every occurrence, case distinguished, anywhere, in one pass.
const TemplateMerge &contractMerge();

// The markers in the order of the merge; the personal number zero-filled to 13
// digits (an empty one or one that is no number: thirteen zeros).
template<class Owner>
QList<exchange::TemplateMarker> ownerContractMarkers(const Owner &owner, const ContractParties &parties)
{
    const QString personalNumber =
        core::Picture::cached(QStringLiteral("@n013")).format(untrailedText(owner.JMBG).trimmed().toLongLong());
    return {
        {QStringLiteral("U.IME"), untrailedText(owner.IME)},
        {QStringLiteral("U.ADRESA"), untrailedText(owner.ADRESA)},
        {QStringLiteral("U.MESTO"), parties.place},
        {QStringLiteral("U.BPG"), untrailedText(owner.BPG)},
        {QStringLiteral("U.PIB"), untrailedText(owner.PIB)},
        {QStringLiteral("U.RACUN"), untrailedText(owner.RACUN)},
        {QStringLiteral("U.SLUZBA"), parties.office},
        {QStringLiteral("U.SADRESA"), parties.officeAddress},
        {QStringLiteral("U.DIREKTOR"), parties.officeDirector},
        {QStringLiteral("U.SMESTO"), parties.officePlace},
        {QStringLiteral("U.BROJ"), untrailedText(owner.BROJUGOVORA)},
        {QStringLiteral("U.JMBG"), personalNumber},
        {QStringLiteral("U.DATUM"),
         core::Picture::cached(QStringLiteral("@d6.")).format(owner.DATUMUGOVORA).trimmed()},
        {QStringLiteral("U.OOOMESTO"), parties.organisationPlace},
        {QStringLiteral("U.OOOADR"), parties.organisationAddress},
        {QStringLiteral("U.OOOZAST"), parties.organisationRepresentative},
        {QStringLiteral("U.OOO"), parties.organisation},
    };
}

// `organisation`'s parties with the place's name and its regional organisation.
template<class Places, class Offices>
ContractParties contractParties(data::Session &session, const QString &placeCode, ContractParties organisation)
{
    ContractParties p = std::move(organisation);
    if (!session.access<Places>().open() || !session.access<Offices>().open())
        return p;
    data::Statement s(session, QStringLiteral("SELECT m.NAZIV, s.NAZIV1, s.ADRESA, s.OLICE, s.MESTO FROM {%1} m "
                                              "LEFT OUTER JOIN {%2} s ON s.SH_SLUZBE = m.SH_SLUZBE "
                                              "WHERE m.SH_MESTA = :place")
                                   .arg(QLatin1String(Places::def().label), QLatin1String(Offices::def().label)));
    s.bind(QStringLiteral("place"), placeCode.trimmed());
    if (s.exec() && s.next()) {
        p.place = untrailedText(s.value(0).toString());
        p.office = untrailedText(s.value(1).toString());
        p.officeAddress = untrailedText(s.value(2).toString());
        p.officeDirector = untrailedText(s.value(3).toString());
        p.officePlace = untrailedText(s.value(4).toString());
    }
    return p;
}

// The template of a contract type; none (an empty document) when the type is
// missing or its text has at most one byte.
template<class Contracts>
QByteArray contractTemplate(data::Session &session, const QString &type)
{
    if (!session.access<Contracts>().open())
        return {};
    data::Statement s(session, QStringLiteral("SELECT TEKSTUGOVORA FROM {%1} WHERE SH_UGOVORA = :type")
                                   .arg(QLatin1String(Contracts::def().label)));
    s.bind(QStringLiteral("type"), type.trimmed());
    if (!s.exec() || !s.next())
        return {};
    const QByteArray text = s.value(0).toByteArray();
    return text.size() > 1 ? text : QByteArray();
}

// `organisation`: the organisation's name, place, address and representative (its settings).
template<class Owners, class Places, class Offices, class Contracts>
QByteArray mergeOwnerContract(data::Session &session, const Owners &owner, const ContractParties &organisation)
{
    return contractMerge().mergeRtf(
        contractTemplate<Contracts>(session, owner.SH_UGOVORA),
        ownerContractMarkers(owner, contractParties<Places, Offices>(session, owner.SH_MESTA, organisation)));
}

} // namespace common
