#pragma once
// The walks both cattle programs' certificate runs take alike over their own
// records (common/certificates/runrows.h reads the rows): the organisation's
// extract animals, the animals from one identifier on, and the animals of the
// request in the session's request buffer. Each visits the animals' identifiers;
// false with the database's error when the read fails.

#include "common/certificates/pdfrun.h"
#include "common/certificates/runrows.h"
#include "families/cattle/owners/owneroptions.h"

#include "platform/data/session.h"

#include <QtCore/QString>

namespace cattle {

// The further rows the first-calvers list joins, made current for its
// filter once the animal's owner and place are: the owner's assistant and
// the place's district and regional office (each buffer cleared when there
// is none). Why the certificate of `id` is not to be made when a read
// failed; empty when all were read (or are not there).
template<class Owner, class Place, class Assistant, class District, class Office>
QString readFirstCalverJoins(data::Session &session, const QString &id)
{
    data::Result failed;
    common::makeRunRowCurrent<Assistant>(session, QStringLiteral("SELECT * FROM {Asist} WHERE SHASIST = :a"),
                                         {{QStringLiteral("a"), session.record<Owner>().SHASIST}}, &failed);
    if (failed)
        common::makeRunRowCurrent<District>(session, QStringLiteral("SELECT * FROM {Trezor} WHERE SHTREZORA = :t"),
                                            {{QStringLiteral("t"), session.record<Place>().SHTREZORA}}, &failed);
    if (failed)
        common::makeRunRowCurrent<Office>(session, QStringLiteral("SELECT * FROM {Sluzbe} WHERE SH_SLUZBE = :s"),
                                          {{QStringLiteral("s"), session.record<Place>().SH_SLUZBE}}, &failed);
    return failed ? QString() : common::unreadRunRowText(id, QStringLiteral("o asistentu, trezoru i službi"), failed);
}

// The extract animals of every owner, by identifier: herd-book animals (or
// with a register number, as the owners' list says) whose ID4 is from `from`
// to `to` as text, neither heifers, culled nor left out, the pseudo-owner
// 999's aside.
template<class GRLA>
bool walkOrganisationAnimals(data::Session &session, const QString &from, const QString &to,
                             const common::PdfRun::Visit &visit, QString *error)
{
    const bool byNumber = cattle::ownerOptions().withNumber;
    return common::walkRunRows<GRLA>(
        session, QStringLiteral("SELECT * FROM {GRLA} ORDER BY IDG"), {},
        [&](const GRLA &g) {
            const QString number = g.CS4.trimmed();
            const bool numbered = !g.HB.trimmed().isEmpty() || (byNumber && !g.RB.trimmed().isEmpty());
            if (number < from || number > to || g.SH_VLASNIKA.trimmed() == QLatin1String("999")
                || g.STATUS.trimmed() == QLatin1String("I") || !numbered || g.JUNICA == 1 || g.FLAG2 == 1)
                return true;
            return visit(g.IDG);
        },
        error);
}

// The herd-book animals not culled from the identifier `from` on, by identifier.
template<class GRLA>
bool walkAnimalsFrom(data::Session &session, const QString &from, const common::PdfRun::Visit &visit, QString *error)
{
    return common::walkRunRows<GRLA>(
        session, QStringLiteral("SELECT * FROM {GRLA} WHERE IDG >= :from ORDER BY IDG"), {{QStringLiteral("from"), from}},
        [&](const GRLA &g) {
            if (g.STATUS.trimmed() == QLatin1String("I") || g.HB.trimmed().isEmpty())
                return true;
            return visit(g.IDG);
        },
        error);
}

// The animals of the request in the session's ZAHTEVHB buffer, by owner, ID4 and identifier.
template<class ZAHTEVHBS, class ZAHTEVHB>
bool walkRequestAnimals(data::Session &session, const common::PdfRun::Visit &visit, QString *error)
{
    return common::walkRunRows<ZAHTEVHBS>(
        session, QStringLiteral("SELECT * FROM {ZAHTEVHBS} WHERE BROJ = :n ORDER BY SH_VLASNIKA, ID4, IDG"),
        {{QStringLiteral("n"), session.template record<ZAHTEVHB>().BROJ}},
        [&](const ZAHTEVHBS &item) { return visit(item.IDG); }, error);
}

} // namespace cattle
