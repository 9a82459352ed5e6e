/*
 * Adds an animal to the evaluation request list LOCENZ and takes a request off it, telling the
 * user of refusals and failures. putOnRequest follows the keys from the animal to its owner, place
 * and office, and to its breed, refuses when a needed item is missing or a request exists, then
 * inserts the row and reads back its number. withdrawRequest deletes on a condition and, when
 * nothing was deleted, asks the table why. The lookups leave their rows in the session's record
 * buffers, replacing what was there.
 */
#include "krave/linear/linearrequest.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/LOCENZ.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDate>
#include <QtCore/QStringList>

namespace krave::linear {

namespace {

// Reads the row of `Record` whose key holds what `fill` puts in the buffer; the buffer
// is left empty when there is none, so that a request never carries another row's values.
// A row that is not there is no failure (the checks tell what is missing); a read that
// failed is, and is kept in `failure` when it is the first.
template<class Record, class Fill>
void lookUp(data::Session &session, int key, Fill fill, data::Result *failure)
{
    data::TableAccess &access = session.access<Record>();
    // Cleared before fill runs, so the key search rests on what fill sets and on nothing left from
    // an earlier row.
    access.clearBuffer();
    fill(session.record<Record>());
    data::Result r = access.open();
    if (r)
        r = access.fetch(key);
    if (!r) {
        access.clearBuffer();
        // *failure starts out as success, so the first failed read is kept and later ones do not
        // replace it. The lookups after it still run.
        if (r.code() != data::RecordNotFound && *failure)
            *failure = r;
    }
}

QVariant sqlDate(qint32 day)
{
    // A day of 0 or below becomes a NULL that still has the type QDate, so the column receives no
    // date while the binding knows its type.
    return day > 0 ? QVariant(core::dateOf(day)) : QVariant(QMetaType(QMetaType::QDate));
}

void inform(const QString &text, bool beep = false)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Information, QStringLiteral("&OK"), 1, beep);
}

// The request of the organisation for the animal: its number, 0 when there is none.
data::Result findRequest(data::Session &session, const QString &organisation, const QString &animal, qint32 *number)
{
    *number = 0;
    // UPPER on both sides makes the match ignore case, so "ab1" finds "AB1".
    data::Statement st(session, QStringLiteral("SELECT IDAUTO FROM {LOCENZ} WHERE UPPER(REGBROJ_OSN) = UPPER(:osn) "
                                               "AND UPPER(IDBROJ) = UPPER(:id)"));
    st.bind(QStringLiteral("osn"), organisation);
    st.bind(QStringLiteral("id"), animal);
    if (data::Result r = st.exec(); !r)
        return r;
    if (st.next())
        *number = st.value(0).toInt();
    // Reached without a row as well: *number is then 0 with a successful result, while a failed
    // read comes back as a failure, so "none" and "not known" stay apart.
    return st.readResult();
}

// A failed read or write of the request list: what happened and what to do, then the engine's words.
void informFailure(const QString &text, const data::Result &failure)
{
    inform(text + QStringLiteral("\n") + failure.error().engineWords(), true);
}

} // namespace

qint32 putOnRequest(data::Session &session, const GRLA &animal, const QString &sireName,
                    const QString &organisationId, qint32 today)
{
    // Collects the first failure of the four lookups below, which are judged together once all
    // have run.
    data::Result read;
    lookUp<VLASNICI>(session, VLASNICI::Key::Po_ShVlasnika, [&](VLASNICI &v) { v.SH_VLASNIKA = animal.SH_VLASNIKA; }, &read);
    // A copy, not a reference: BPG and IME are needed for the checks and the insert further down,
    // whatever happens to the session's buffer until then.
    const VLASNICI owner = session.record<VLASNICI>();
    // A missing owner hands an empty place key on, and the chain is not stopped here; the checks
    // below tell which needed items stayed blank.
    lookUp<MESTA>(session, MESTA::Key::PO_SIFRI, [&](MESTA &m) { m.SH_MESTA = owner.SH_MESTA; }, &read);
    const auto officeCode = session.record<MESTA>().SH_SLUZBE;
    lookUp<Sluzbe>(session, Sluzbe::Key::Po_ShSluzbe, [&](Sluzbe &s) { s.SH_SLUZBE = officeCode; }, &read);
    const QString regional = session.record<Sluzbe>().MATBROJ.trimmed();
    lookUp<Rase>(session, Rase::Key::Po_Rasi, [&](Rase &r) { r.RASA = animal.RASA; }, &read);
    const qint32 breed = session.record<Rase>().IDRASE;
    // A row that could not be read is not told as an item never entered.
    if (!read) {
        informFailure(QStringLiteral("Podaci o vlasniku, mestu, službi ili rasi grla nisu pročitani, grlo nije stavljeno "
                                     "na zahtev. Proverite vezu sa bazom i pokušajte ponovo."),
                      read);
        return 0;
    }

    // Every missing item is told, in this order, before the request is refused.
    const QString organisation = organisationId.trimmed();
    // The items are gathered and then shown in a box each: an owner without a BPG and a breed
    // without an ID give two messages and one refusal.
    QStringList missing;
    if (organisation.isEmpty())
        missing << QStringLiteral("MATICNI BROJ OOO NIJE UNET!");
    if (owner.BPG.trimmed().isEmpty())
        missing << QStringLiteral("BPG VLASNIKA NIJE UNET!");
    if (regional.isEmpty())
        missing << QStringLiteral("MATICNI BROJ ROO NIJE UNET!");
    if (breed == 0)
        missing << QStringLiteral("ID RASE NIJE NIJE UNET!");
    for (const QString &text : missing)
        inform(text);
    if (!missing.isEmpty())
        return 0;

    const QString id = animal.IDG.trimmed();
    qint32 existing = 0;
    // A failed read says nothing about an existing request, so it refuses as well; going on could
    // put the animal on the list twice.
    if (data::Result r = findRequest(session, organisation, id, &existing); !r) {
        informFailure(QStringLiteral("Spisak zahteva za linearno ocenjivanje nije pročitan, grlo nije stavljeno na zahtev. "
                                     "Proverite vezu sa bazom GOO i pokušajte ponovo."),
                      r);
        return 0;
    }
    if (existing != 0) {
        inform(QStringLiteral("Grlo je već evidentirano na zahtevu pod IDom ") + QString::number(existing), true);
        return 0;
    }

    // The database numbers the request: IDAUTO is left out of the insert.
    data::Statement insert(session, QStringLiteral(
        "INSERT INTO {LOCENZ} (DATUM_ZAHTEVA, IDBROJ, RASA, DATUM_RODJENJA, DATUM_TELJENJA, OTAC_HB, OTAC_IME, "
        "MAJKA_IDBROJ, GAZDINSTVO, SIFOSN, SIFREG, REGBROJ_OSN, REGBROJ_REG, PREUZETO, DATUM_PREUZIMANJA, OCENJENO, "
        "DATUM_OCENJIVANJA, OCENA, KLASA, BRISANJE, IME_VLASNIKA) VALUES (:danas, :id, :rasa, :rodjenje, :telenje, "
        ":otachb, :otacime, :majka, :bpg, 0, 0, :osn, :reg, 0, NULL, 0, NULL, 0, '', 0, :vlasnik)"));
    // IDM2 steps in when IDM is blank: an IDM of spaces with "RS7" in IDM2 binds "RS7".
    const QString dam = animal.IDM.trimmed().isEmpty() ? animal.IDM2.trimmed() : animal.IDM.trimmed();
    // The new row starts with SIFOSN, PREUZETO and OCENJENO at 0. takeOverRange passes it over
    // until OCENJENO is 1, and withdrawRequest can delete it as long as PREUZETO is not 1.
    insert.bind(QStringLiteral("danas"), sqlDate(today));
    insert.bind(QStringLiteral("id"), id);
    insert.bind(QStringLiteral("rasa"), breed);
    insert.bind(QStringLiteral("rodjenje"), sqlDate(animal.DATUM));
    insert.bind(QStringLiteral("telenje"), sqlDate(animal.DATUM_T));
    insert.bind(QStringLiteral("otachb"), animal.OTAC.trimmed());
    insert.bind(QStringLiteral("otacime"), sireName.trimmed());
    insert.bind(QStringLiteral("majka"), dam);
    insert.bind(QStringLiteral("bpg"), owner.BPG.trimmed());
    insert.bind(QStringLiteral("osn"), organisation);
    insert.bind(QStringLiteral("reg"), regional);
    insert.bind(QStringLiteral("vlasnik"), owner.IME.trimmed());
    if (data::Result r = insert.exec(); !r) {
        informFailure(QStringLiteral("Došlo je do greške! Grlo nije stavljeno na zahtev LO.  (") + QString::number(r.code()) +
                          QStringLiteral(")"),
                      r);
        return 0;
    }
    // The row is written; only its number could not be read back.
    qint32 number = 0;
    // The number is looked up by the same organisation and animal as in the check above, since the
    // insert itself does not hand it back.
    if (data::Result r = findRequest(session, organisation, id, &number); !r) {
        informFailure(QStringLiteral("Grlo je stavljeno na zahtev za linearno ocenjivanje, ali broj zahteva nije pročitan. "
                                     "Broj zahteva vidite na spisku grla na zahtevu za LO."),
                      r);
        // Here 0 stands for an unknown number although the row exists. requestProcedure then
        // answers Cancelled and leaves IDAUTOLO as it was.
        return 0;
    }
    return number;
}

} // namespace krave::linear

namespace krave::linear {

WithdrawOutcome withdrawRequest(data::Session &session, qint32 request, const QString &organisationId)
{
    // The conditions sit in the DELETE itself, so the state is tested and the row removed in one
    // statement, with no gap between a check and the delete in which PREUZETO could change. A NULL
    // PREUZETO counts as 0 and can be withdrawn; a request of another organisation does not match.
    data::Statement del(session, QStringLiteral("DELETE FROM {LOCENZ} WHERE IDAUTO = :n AND UPPER(REGBROJ_OSN) = UPPER(:osn) "
                                                "AND COALESCE(PREUZETO, 0) <> 1"));
    del.bind(QStringLiteral("n"), request);
    del.bind(QStringLiteral("osn"), organisationId.trimmed());
    const data::Result deleted = del.exec();
    // A DELETE that matches no row succeeds too, so the row count decides: above 0 the request is
    // withdrawn, at 0 the query below looks for the reason.
    if (deleted && del.rowsAffected() > 0)
        return WithdrawOutcome::Withdrawn;
    if (!deleted) {
        informFailure(QStringLiteral("Grlo nije uklonjeno sa zahteva: zahtev nije obrisan iz baze GOO. "
                                     "Proverite vezu sa bazom i pokušajte ponovo."),
                      deleted);
        return WithdrawOutcome::Failed;
    }
    // Same number and organisation, but without the PREUZETO condition: a row found with 1 is the
    // one the DELETE held back. A request of another organisation is not found here either, so the
    // user is not told that it is in processing.
    data::Statement left(session, QStringLiteral("SELECT COALESCE(PREUZETO, 0) FROM {LOCENZ} WHERE IDAUTO = :n "
                                                 "AND UPPER(REGBROJ_OSN) = UPPER(:osn)"));
    left.bind(QStringLiteral("n"), request);
    left.bind(QStringLiteral("osn"), organisationId.trimmed());
    if (left.exec() && left.next() && left.value(0).toInt() == 1) {
        inform(QStringLiteral("Grlo je preuzeto u obradu, pozovite GOO da ga uklone sa zahteva!"), true);
        return WithdrawOutcome::InProcessing;
    }
    inform(QStringLiteral("Zahtev nije pronađen, nije ništa uklonjeno."), true);
    return WithdrawOutcome::NotFound;
}

} // namespace krave::linear
