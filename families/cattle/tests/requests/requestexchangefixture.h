#pragma once
// What both cattle programs' herd-book request tests keep alike over their
// engine test: the request profile the program fills, the period the fills
// select (the first half of 2025) and the request's day (1 August 2025), a
// request's lines as rows, the rows a send writes (`snapshot`, to compare
// before and after) and the send under the program's organisation code. P
// names the program's engine test (Engine, a datatest::DictionaryTest of its
// own dictionary) and the organisation code its sends give (sender, as the
// program pads it).

#include "common/requests/centralexchange.h"
#include "platform/core/daynumber.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <utility>

namespace cattletest {

template<class P>
class RequestExchangeFixture : public P::Engine
{
protected:
    // The columns `columns` of the request's lines, by identifier.
    QStringList lines(qint32 number, const QString &columns = QStringLiteral("IDG"))
    {
        return this->rows(QStringLiteral("SELECT %1 FROM {ZAHTEVHBS} WHERE BROJ = :b ORDER BY IDG").arg(columns),
                          {{QStringLiteral("b"), number}});
    }

    // Everything a send writes, to compare before and after.
    QStringList snapshot()
    {
        QStringList all;
        all << this->rows(QStringLiteral("SELECT IDOOO, BROJ, IDG, KOD FROM {HBBROJ} ORDER BY BROJ, IDG, KOD"));
        all << this->rows(QStringLiteral("SELECT IDOOO, BROJ, OBRADJEN FROM {HBSTAT} ORDER BY BROJ"));
        all << this->rows(QStringLiteral("SELECT BROJ, IDG, KOD FROM {ZAHTEVHBS} ORDER BY BROJ, IDG"));
        all << this->rows(
            QStringLiteral("SELECT BROJ, KOD, DATUMS, UKGRLA, UKVLASNIKA, PREUZET FROM {ZAHTEVHB} ORDER BY BROJ"));
        return all;
    }

    common::requests::SendOutcome send(qint32 number, qint32 clock, common::requests::SendHook hook = {})
    {
        return common::requests::sendRequest(*this->session, profile, number,
                                             {QString::fromLatin1(P::sender), requestDate, clock, std::move(hook)});
    }

    common::requests::RequestProfile profile;
    const qint32 from = core::dayNumber(2025, 1, 1);
    const qint32 to = core::dayNumber(2025, 6, 30);
    const qint32 requestDate = core::dayNumber(2025, 8, 1);
};

} // namespace cattletest
