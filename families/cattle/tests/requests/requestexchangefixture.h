#pragma once
// What both cattle programs' herd-book request tests keep alike over their
// engine test: the request profile the program fills, the period the fills
// select (the first half of 2025) and the request's day (1 August 2025), a
// request's lines as rows, the rows a send writes (`snapshot`, to compare
// before and after), the send under the program's organisation code and the
// breed, bull and holding both programs' herds begin with. P
// names the program's engine test (Engine, a datatest::DictionaryTest of its
// own dictionary) and the organisation code its sends give (sender, as the
// program pads it).

#include "common/requests/centralexchange.h"
#include "platform/core/daynumber.h"
#include "platform/data/tests/support/enginetest.h"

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

    // The breed `breed` of the central id `breedId`, the bull "HB1" named
    // `bullName` of the key 55 and the owner "0001"'s holding "H1" at
    // "Glavna 1", "Bogatić".
    template<class Rase, class BIKOVI, class HIDOVI>
    void plantBreedBullAndHolding(const QString &breed, int breedId, const QString &bullName)
    {
        datatest::insertRow<Rase>(*this->session, [&](Rase &r) {
            r.RASA = breed;
            r.IDRASE = breedId;
        });
        datatest::insertRow<BIKOVI>(*this->session, [&](BIKOVI &b) {
            b.HB = QStringLiteral("HB1");
            b.IME_BIKA = bullName;
            b.KLJUC = 55;
        });
        datatest::insertRow<HIDOVI>(*this->session, [](HIDOVI &h) {
            h.SH_VLASNIKA = QStringLiteral("0001");
            h.HID = QStringLiteral("H1");
            h.HIDADRESA = QStringLiteral("Glavna 1");
            h.HIDMESTO = QStringLiteral("Bogatić");
        });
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
