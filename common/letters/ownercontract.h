#pragma once
// The owner's contract as the sheep and goat programs fill it: the template of
// his contract type with the owner's, his place's regional organisation's and
// the organisation's own data, 17 markers replaced in this order by the
// merge's rule (by default whole words, letter case ignored, so "U.OOO"
// leaves "U.OOOMESTO" alone; "U.OOO" comes last, so a rule that matches
// inside words leaves it alone too). Header only for the reads, over the program's
// record types of the owners, places, regional organisations and contract
// types.
//
//     common::ContractParties parties = common::contractParties<MESTA, Sluzbe>(session, owner.SH_MESTA);
//     parties.organisation = ...;                       // the organisation's settings
//     QByteArray rtf = common::mergeOwnerContract<Ugovori>(session, common::contractOwner(owner), parties);

#include "common/letters/templatemerge.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

namespace common {

// What the contract says of the owner's place, its regional organisation and the organisation.
struct ContractParties
{
    QString place;                        // MES:NAZIV
    QString office;                       // SLU:NAZIV1
    QString officeAddress;                // SLU:ADRESA
    QString officeDirector;               // SLU:OLICE
    QString officePlace;                  // SLU:MESTO
    QString organisation;                 // NAZIVFIRME
    QString organisationPlace;            // MESTO
    QString organisationAddress;          // ADRESA
    QString organisationRepresentative;   // KADAR1
};

// The owner's fields the contract names.
struct ContractOwner
{
    QString name, address, bpg, pib, account, contractNumber, personalNumber;
    qint32 contractDay = 0;
};

template<class Owners>
ContractOwner contractOwner(const Owners &owner)
{
    return {owner.IME, owner.ADRESA, owner.BPG, owner.PIB, owner.RACUN, owner.BROJUGOVORA, owner.JMBG, owner.DATUMUGOVORA};
}

// The markers and their values, trailing blanks cut; the personal number as 13
// digits with leading zeros (0 when it is not a number), the contract's date
// as day.month.year.
QList<exchange::TemplateMarker> ownerContractMarkers(const ContractOwner &owner, const ContractParties &parties);

// Trailing blanks cut.
QString untrailed(const QString &text);

// Reads the place `placeCode` and its regional organisation into `parties`
// (blank when missing); a place or organisation that cannot be read (the
// tables not opened, the engine failing the read) is the returned failure,
// `parties` then left blank.
template<class Places, class Offices>
data::Result readContractParties(data::Session &session, const QString &placeCode, ContractParties *parties)
{
    *parties = ContractParties();
    if (data::Result r = session.access<Places>().open(); !r)
        return r;
    if (data::Result r = session.access<Offices>().open(); !r)
        return r;
    data::Statement s(session, QStringLiteral("SELECT m.NAZIV, s.NAZIV1, s.ADRESA, s.OLICE, s.MESTO FROM {%1} m "
                                              "LEFT OUTER JOIN {%2} s ON s.SH_SLUZBE = m.SH_SLUZBE WHERE m.SH_MESTA = :place")
                                   .arg(QString::fromLatin1(Places::def().label), QString::fromLatin1(Offices::def().label)));
    s.bind(QStringLiteral("place"), placeCode.trimmed());
    if (data::Result r = s.exec(); !r)
        return r;
    if (s.next()) {
        parties->place = untrailed(s.value(0).toString());
        parties->office = untrailed(s.value(1).toString());
        parties->officeAddress = untrailed(s.value(2).toString());
        parties->officeDirector = untrailed(s.value(3).toString());
        parties->officePlace = untrailed(s.value(4).toString());
    }
    return s.readResult();
}

// The place `placeCode` and its regional organisation (blank when missing or
// not read).
template<class Places, class Offices>
ContractParties contractParties(data::Session &session, const QString &placeCode)
{
    ContractParties p;
    (void)readContractParties<Places, Offices>(session, placeCode, &p);
    return p;
}

// Reads the template of contract type `type` (SH_UGOVORA, TEKSTUGOVORA) into
// `text`: empty when there is none or it holds one byte or none; a type that
// cannot be read is the returned failure.
template<class Contracts>
data::Result readContractTemplate(data::Session &session, const QString &type, QByteArray *text)
{
    *text = QByteArray();
    if (data::Result r = session.access<Contracts>().open(); !r)
        return r;
    data::Statement s(session, QStringLiteral("SELECT TEKSTUGOVORA FROM {%1} WHERE SH_UGOVORA = :type")
                                   .arg(QString::fromLatin1(Contracts::def().label)));
    s.bind(QStringLiteral("type"), type.trimmed());
    if (data::Result r = s.exec(); !r)
        return r;
    if (s.next()) {
        const QByteArray stored = s.value(0).toByteArray();
        if (stored.size() > 1)
            *text = stored;
    }
    return s.readResult();
}

// The template of contract type `type`: empty when there is none, it holds
// one byte or none, or it cannot be read.
template<class Contracts>
QByteArray contractTemplate(data::Session &session, const QString &type)
{
    QByteArray text;
    (void)readContractTemplate<Contracts>(session, type, &text);
    return text;
}

// The owner's contract of type `type` merged, as RTF (an empty document
// when the type has no template).
template<class Contracts>
QByteArray mergeOwnerContract(data::Session &session, const QString &type, const ContractOwner &owner,
                              const ContractParties &parties, MatchRule rule = {})
{
    return TemplateMerge(rule).mergeRtf(contractTemplate<Contracts>(session, type), ownerContractMarkers(owner, parties));
}

} // namespace common
