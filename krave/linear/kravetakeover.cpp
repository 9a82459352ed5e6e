/*
 * Copies the scores of an evaluation request from the registry tables into the animal's GRLA row,
 * then marks the request in LOCENZ. takeOverRequest drives it: the LOCENK row names the animal,
 * the animal's breed picks a rule, copyScores and copyDefects fill the trait fields, and the
 * totals follow. These steps work on the session's shared GRLA buffer, so the table itself is
 * untouched until the single update near the end, and an exit before that update leaves the stored
 * animal as it was. takeOverRange collects the matching request numbers and sends them down the
 * same path one by one.
 */
#include "krave/linear/kravetakeover.h"

#include "krave/linear/linearrequest.h"
#include "krave/lineartraits/lineartraits.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/LOCENK.h"

#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QList>
#include <QtCore/QPair>

#include <optional>

namespace krave::linear {

namespace {

// The body-condition score is filed with the traits but kept outside the block.
const QString kBodyCondition = QStringLiteral("Ocena telesne kondicije");

void tell(const QString &text, bool beep)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Information, QStringLiteral("&OK"), 1, beep);
}

// The scheme whose fields the take-over fills for a breed, and whether it stores them
// (Brown Swiss scores are only checked for completeness).
struct BreedRule
{
    // Empty for a breed without a rule: takeOverRequest then skips the trait copy and the
    // completeness check and carries over just the totals.
    std::optional<LinearScheme> scheme;
    bool stores = false;
};

BreedRule ruleOf(const QString &breed)
{
    // Trimming lets "HF " match; the comparison is case-sensitive, so "hf" falls through to the
    // empty rule.
    const QString b = breed.trimmed();
    if (b == QLatin1String("HF") || b == QLatin1String("RHF"))
        return {LinearScheme::Holstein, true};
    if (b == QLatin1String("SIM"))
        return {LinearScheme::Simmental, true};
    // The scheme must be set although nothing is stored: takeOverRequest calls copyScores when a
    // scheme is present, and that call holds the check for missing scores.
    if (b == QLatin1String("BS"))
        return {LinearScheme::Simmental, false};
    return {};
}

// The registry's rows of a request: (name, value) in the key's order.
data::Result registryRows(data::Session &session, const QString &sql, qint32 request, QList<QPair<QString, qint32>> *out)
{
    data::Statement st(session, sql);
    st.bind(QStringLiteral("n"), request);
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next())
        out->append({core::clipped(st.value(0).toString()), st.value(1).toInt()});
    // next() answers false at the end of the rows and on a failed read alike; readResult() tells
    // the two apart, so a broken read is not taken for a short list.
    return st.readResult();
}

// Puts the value in the GRLA buffer, not in the table; animals.update() in takeOverRequest writes
// it. A field name the table definition does not know gives a negative index and is passed over.
void store(data::Session &session, const char *field, qint32 value)
{
    data::TableAccess &a = session.access<GRLA>();
    const int index = GRLA::def().fieldIndex(field);
    if (index >= 0)
        (void)a.setSqlValue(index, value);   // a value past a byte is refused and the field kept
}

// UpisOcenaHF / UpisOcenaSIM / ProveriOcene: *complete false when a trait has no score.
data::Result copyScores(data::Session &session, qint32 request, const BreedRule &rule, bool *complete)
{
    *complete = true;
    QList<QPair<QString, qint32>> rows;
    if (data::Result r = registryRows(session,
            QStringLiteral("SELECT OSOBINA, OCENA FROM {LOCENO} WHERE BROJ_ZAHTEVA = :n ORDER BY KATEGORIJA, OSOBINA"),
            request, &rows); !r)
        return r;
    // With no rows the loop is skipped and *complete stays true, so the take-over goes on with the
    // totals.
    for (const auto &[name, score] : rows) {
        // Scores stored from earlier rows stay in the buffer, but the caller returns Incomplete
        // before the update: with 7, 5, 0 the first two reach the buffer and none reaches the
        // table.
        if (score == 0) {
            *complete = false;
            return {};
        }
        // The zero test stands before this skip, so that a breed that stores nothing is still
        // checked row by row.
        if (!rule.stores)
            continue;
        if (name == kBodyCondition) {
            store(session, "OTK", score);
            continue;
        }
        // A name that no score trait of the scheme bears is dropped without a message. isScore()
        // keeps a defect of the same name from receiving the score.
        for (const LinearTrait &t : linearTraits(*rule.scheme))
            if (t.isScore() && t.registryName() == name) {
                store(session, t.field(), score);
                break;
            }
    }
    return {};
}

// UpisGresakaHF / UpisGresakaSIM / ProveriGreske.
data::Result copyDefects(data::Session &session, qint32 request, const BreedRule &rule)
{
    // Defects have no completeness check, so a breed that stores nothing needs no query here.
    if (!rule.stores)
        return {};
    QList<QPair<QString, qint32>> rows;
    if (data::Result r = registryRows(session,
            QStringLiteral("SELECT EKSTERIJERNA_GRESKA, GRESKA FROM {LOCENG} WHERE BROJ_ZAHTEVA = :n "
                           "ORDER BY EKSTERIJERNA_GRESKA"), request, &rows); !r)
        return r;
    // A mark of 0 is stored like another value, whereas a 0 among the scores stops the take-over.
    for (const auto &[name, mark] : rows)
        for (const LinearTrait &t : linearTraits(*rule.scheme))
            if (!t.isScore() && t.registryName() == name) {
                store(session, t.field(), mark);
                break;
            }
    return {};
}

// A read of the registry or the register that failed: what became of the request, then the engine's words.
void tellReadFailure(const QString &what, const data::Result &failure)
{
    tell(what + QStringLiteral(" Podaci o linearnim ocenama nisu preuzeti, zahtev je ostao nepreuzet. "
                               "Proverite vezu sa bazom i preuzmite ocene ponovo.\n")
             + failure.error().engineWords(),
         true);
}

// Loads the request's LOCENK row into the session's buffer, where takeOverRequest reads it.
// RecordNotFound comes back as a failed result, so callers test the code to tell a missing row
// from a failed read.
data::Result readResult(data::Session &session, qint32 request)
{
    data::TableAccess &a = session.access<LOCENK>();
    if (data::Result r = a.open(); !r)
        return r;
    a.clearBuffer();
    session.record<LOCENK>().BROJ_ZAHTEVA = request;
    return a.fetch(LOCENK::Key::PO_KRAVI);
}

} // namespace

// takeOverRange leaves out requests that bear this mark. takeOverRequest does not look at it, so a
// marked request can still be taken over again singly.
data::Result markTakenOver(data::Session &session, qint32 request)
{
    data::Statement st(session, QStringLiteral("UPDATE {LOCENZ} SET SIFOSN = :mark WHERE IDAUTO = :n"));
    st.bind(QStringLiteral("mark"), kTakenOver);
    st.bind(QStringLiteral("n"), request);
    return st.exec();
}

TakeOverResult takeOverRequest(data::Session &session, qint32 request, const TakeOverHooks &hooks)
{
    // The outcome starts as NoResult, which is what the first missing-row exit returns without
    // setting it.
    TakeOverResult result;
    auto readFailed = [&](const QString &what, const data::Result &failure) {
        result.outcome = TakeOverOutcome::ReadFailed;
        result.error = failure;
        tellReadFailure(what, failure);
        return result;
    };
    const QString ofRequest = QStringLiteral("Ocene zahteva %1 nisu pročitane iz baze GOO.").arg(request);
    if (data::Result r = readResult(session, request); !r) {
        if (r.code() != data::RecordNotFound)
            return readFailed(ofRequest, r);
        tell(QStringLiteral("Podaci o ocenama nisu pronadjeni u bazi GOO. ZAHTEV:") + QString::number(request), false);
        return result;
    }
    // Cut to 13 characters. This copy serves as the GRLA key, the result's animal and the start of
    // the messages, and it stays valid when the LOCENK buffer is loaded again below.
    const QString id = core::clipped(session.record<LOCENK>().USNA_MARKICA).left(13);
    result.animal = id;
    if (hooks.working)
        hooks.working(id, request);

    data::TableAccess &animals = session.access<GRLA>();
    // A reference to the session's own buffer: the fetch, store() and the assignments below all
    // work on this one record, and animals.update() writes it.
    GRLA &g = session.record<GRLA>();
    const QString ofAnimal = id + QStringLiteral(" Grlo nije pročitano iz registra grla.");
    if (data::Result r = animals.open(); !r)
        return readFailed(ofAnimal, r);
    animals.clearBuffer();
    g.IDG = id;
    if (data::Result r = animals.fetch(GRLA::Key::Po_IDG); !r) {
        if (r.code() != data::RecordNotFound)
            return readFailed(ofAnimal, r);
        result.outcome = TakeOverOutcome::NoAnimal;
        tell(id + QStringLiteral(" ne postoji u bazi podataka!"), false);
        return result;
    }

    // A registry read that fails stops the request: scores never read are not taken for none.
    const BreedRule rule = ruleOf(g.RASA);
    if (rule.scheme) {
        bool complete = true;
        if (data::Result r = copyScores(session, request, rule, &complete); !r)
            return readFailed(ofRequest, r);
        if (!complete) {
            result.outcome = TakeOverOutcome::Incomplete;
            tell(id + QStringLiteral(" Nisu unete sve ocene. Podaci o linearnim ocenama nisu preuzeti!"), true);
            return result;
        }
        if (data::Result r = copyDefects(session, request, rule); !r)
            return readFailed(ofRequest, r);
    }

    // The second read loads the totals afresh after the trait copies. A row gone by now gives
    // NoResult too, but with result.animal already set, whereas the first read leaves it empty.
    if (data::Result r = readResult(session, request); !r) {
        if (r.code() != data::RecordNotFound)
            return readFailed(ofRequest, r);
        result.outcome = TakeOverOutcome::NoResult;
        tell(id + QStringLiteral(" Podaci o ocenama nisu pronadjeni u bazi GOO."), true);
        return result;
    }
    const LOCENK &k = session.record<LOCENK>();
    // Must be read before the next line overwrites DATUMLO with the new evaluation date. Swapped,
    // a first take-over would look like a repeat and the user would be asked about scores the
    // animal never had.
    result.hadScores = g.DATUMLO != 0;
    g.DATUMLO = k.DATUM_OCENJIVANJA;
    g.IMEOCENJIVACA = k.OCENJIVAC.left(30);
    g.UOO = k.UOO;
    g.UOMK = k.UOMK;
    g.UOM = k.UOM;
    g.UON = k.UON;
    g.UOV = k.UOV;
    g.OCENA = k.OCENA;
    g.LINKLASA = k.KLASA;
    // A refusal returns before the update: the new values stay behind in the GRLA buffer and the
    // table keeps the old ones.
    if (result.hadScores) {
        // A caller's hook replaces the message box; without one, answer 1 stands for DA, the first
        // button.
        const bool again = hooks.retake ? hooks.retake(id)
                                        : ui::MessageBox::show(id + QStringLiteral(" Da li zelite ponovo preuzeti linearne ocene?"),
                                                               QStringLiteral("GRLO IMA LINEARNE OCENE"),
                                                               ui::MessageIcon::Exclamation, QStringLiteral("DA|NE"), 2) == 1;
        if (!again) {
            result.outcome = TakeOverOutcome::Declined;
            return result;
        }
    }

    // The request is marked only once the animal row holds the scores.
    if (data::Result r = animals.update(); !r) {
        result.outcome = TakeOverOutcome::WriteFailed;
        result.error = r;
        tell(id + QStringLiteral(" Linearne ocene nisu upisane u registar grla, zahtev je ostao nepreuzet. "
                                 "Preuzmite ocene ponovo.\n") + r.error().engineWords(),
             true);
        return result;
    }
    // The animal holds the scores but the request is not marked: told with the driver's
    // code, "#x " (scores replaced) or "#z " (first scores) and the driver's text.
    if (data::Result r = markTakenOver(session, request); !r) {
        result.outcome = TakeOverOutcome::MarkFailed;
        result.error = r;
        tell(id + QStringLiteral(" Linearne ocene su upisane grlu, ali zahtev %1 nije označen kao preuzet u bazi GOO; "
                                 "ostaje na spisku za preuzimanje, a pri ponovnom preuzimanju odgovorite DA.\n").arg(request)
                 + QString::number(r.code()) + (result.hadScores ? QStringLiteral("#x ") : QStringLiteral("#z ")) + r.text(),
             true);
        return result;
    }
    result.outcome = TakeOverOutcome::Taken;
    return result;
}

int takeOverRange(data::Session &session, const QString &organisation, qint32 from, qint32 to, const TakeOverHooks &hooks)
{
    // An inverted range answers 0 without a message; equal bounds cover a single number.
    if (from > to)
        return 0;
    // The numbers are gathered first and the statement ends with its block, so it is no longer
    // open on LOCENZ while takeOverRequest updates that table.
    QList<qint32> requests;
    {
        data::Statement st(session, QStringLiteral(
            "SELECT IDAUTO FROM {LOCENZ} WHERE REGBROJ_OSN = :osn AND SIFOSN <> :mark AND IDAUTO >= :od "
            "AND IDAUTO <= :do AND OCENJENO = 1 ORDER BY REGBROJ_OSN, IDBROJ"));
        st.bind(QStringLiteral("osn"), organisation.trimmed());
        st.bind(QStringLiteral("mark"), kTakenOver);
        st.bind(QStringLiteral("od"), from);
        st.bind(QStringLiteral("do"), to);
        data::Result r = st.exec();
        while (r && st.next())
            requests.append(st.value(0).toInt());
        if (r)
            r = st.readResult();
        // A list broken off half way is dropped whole, so the numbers already gathered are not
        // taken over either.
        if (!r) {
            tell(QStringLiteral("Spisak zahteva nije pročitan iz baze GOO, ništa nije preuzeto. "
                                "Proverite vezu sa bazom i pokrenite preuzimanje ponovo.\n")
                     + r.error().engineWords(),
                 true);
            return 0;
        }
    }
    int taken = 0;
    // The comparison adds 1 for Taken and 0 for another outcome. Five requests with one declined
    // and one without an animal give 3; a MarkFailed request is not counted although its animal
    // row was written.
    for (qint32 request : requests)
        taken += takeOverRequest(session, request, hooks).outcome == TakeOverOutcome::Taken;
    return taken;
}

} // namespace krave::linear
