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
    std::optional<LinearScheme> scheme;
    bool stores = false;
};

BreedRule ruleOf(const QString &breed)
{
    const QString b = breed.trimmed();
    if (b == QLatin1String("HF") || b == QLatin1String("RHF"))
        return {LinearScheme::Holstein, true};
    if (b == QLatin1String("SIM"))
        return {LinearScheme::Simmental, true};
    if (b == QLatin1String("BS"))
        return {LinearScheme::Simmental, false};
    return {};
}

// The registry's rows of a request: (name, value) in the key's order.
QList<QPair<QString, qint32>> registryRows(data::Session &session, const QString &sql, qint32 request)
{
    QList<QPair<QString, qint32>> out;
    data::Statement st(session, sql);
    st.bind(QStringLiteral("n"), request);
    if (!st.exec())
        return out;
    while (st.next())
        out.append({core::clipped(st.value(0).toString()), st.value(1).toInt()});
    return out;
}

void store(data::Session &session, const char *field, qint32 value)
{
    data::TableAccess &a = session.access<GRLA>();
    const int index = GRLA::def().fieldIndex(field);
    if (index >= 0)
        (void)a.setSqlValue(index, value);   // a value past a byte is refused and the field kept
}

// UpisOcenaHF / UpisOcenaSIM / ProveriOcene: false when a trait has no score.
bool copyScores(data::Session &session, qint32 request, const BreedRule &rule)
{
    const auto rows = registryRows(session,
        QStringLiteral("SELECT OSOBINA, OCENA FROM {LOCENO} WHERE BROJ_ZAHTEVA = :n ORDER BY KATEGORIJA, OSOBINA"), request);
    for (const auto &[name, score] : rows) {
        if (score == 0)
            return false;
        if (!rule.stores)
            continue;
        if (name == kBodyCondition) {
            store(session, "OTK", score);
            continue;
        }
        for (const LinearTrait &t : linearTraits(*rule.scheme))
            if (t.isScore() && t.registryName() == name) {
                store(session, t.field(), score);
                break;
            }
    }
    return true;
}

// UpisGresakaHF / UpisGresakaSIM / ProveriGreske.
void copyDefects(data::Session &session, qint32 request, const BreedRule &rule)
{
    if (!rule.stores)
        return;
    const auto rows = registryRows(session,
        QStringLiteral("SELECT EKSTERIJERNA_GRESKA, GRESKA FROM {LOCENG} WHERE BROJ_ZAHTEVA = :n "
                       "ORDER BY EKSTERIJERNA_GRESKA"), request);
    for (const auto &[name, mark] : rows)
        for (const LinearTrait &t : linearTraits(*rule.scheme))
            if (!t.isScore() && t.registryName() == name) {
                store(session, t.field(), mark);
                break;
            }
}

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

data::Result markTakenOver(data::Session &session, qint32 request)
{
    data::Statement st(session, QStringLiteral("UPDATE {LOCENZ} SET SIFOSN = :mark WHERE IDAUTO = :n"));
    st.bind(QStringLiteral("mark"), kTakenOver);
    st.bind(QStringLiteral("n"), request);
    return st.exec();
}

TakeOverResult takeOverRequest(data::Session &session, qint32 request, const TakeOverHooks &hooks)
{
    TakeOverResult result;
    if (!readResult(session, request)) {
        tell(QStringLiteral("Podaci o ocenama nisu pronadjeni u bazi GOO. ZAHTEV:") + QString::number(request), false);
        return result;
    }
    const QString id = core::clipped(session.record<LOCENK>().USNA_MARKICA).left(13);
    result.animal = id;
    if (hooks.working)
        hooks.working(id, request);

    data::TableAccess &animals = session.access<GRLA>();
    GRLA &g = session.record<GRLA>();
    if (data::Result r = animals.open(); !r) {
        result.outcome = TakeOverOutcome::NoAnimal;
        result.error = r;
        return result;
    }
    animals.clearBuffer();
    g.IDG = id;
    if (!animals.fetch(GRLA::Key::Po_IDG)) {
        result.outcome = TakeOverOutcome::NoAnimal;
        tell(id + QStringLiteral(" ne postoji u bazi podataka!"), false);
        return result;
    }

    const BreedRule rule = ruleOf(g.RASA);
    if (rule.scheme) {
        if (!copyScores(session, request, rule)) {
            result.outcome = TakeOverOutcome::Incomplete;
            tell(id + QStringLiteral(" Nisu unete sve ocene. Podaci o linearnim ocenama nisu preuzeti!"), true);
            return result;
        }
        copyDefects(session, request, rule);
    }

    if (!readResult(session, request)) {
        result.outcome = TakeOverOutcome::NoResult;
        tell(id + QStringLiteral(" Podaci o ocenama nisu pronadjeni u bazi GOO."), true);
        return result;
    }
    const LOCENK &k = session.record<LOCENK>();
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
    if (result.hadScores) {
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
        tell(id + QStringLiteral(" Linearne ocene nisu upisane: ") + r.text(), true);
        return result;
    }
    if (data::Result r = markTakenOver(session, request); !r) {
        result.outcome = TakeOverOutcome::MarkFailed;
        result.error = r;
        return result;
    }
    result.outcome = TakeOverOutcome::Taken;
    return result;
}

int takeOverRange(data::Session &session, const QString &organisation, qint32 from, qint32 to, const TakeOverHooks &hooks)
{
    if (from > to)
        return 0;
    QList<qint32> requests;
    {
        data::Statement st(session, QStringLiteral(
            "SELECT IDAUTO FROM {LOCENZ} WHERE REGBROJ_OSN = :osn AND SIFOSN <> :mark AND IDAUTO >= :od "
            "AND IDAUTO <= :do AND OCENJENO = 1 ORDER BY REGBROJ_OSN, IDBROJ"));
        st.bind(QStringLiteral("osn"), organisation.trimmed());
        st.bind(QStringLiteral("mark"), kTakenOver);
        st.bind(QStringLiteral("od"), from);
        st.bind(QStringLiteral("do"), to);
        if (!st.exec())
            return 0;
        while (st.next())
            requests.append(st.value(0).toInt());
    }
    int taken = 0;
    for (qint32 request : requests)
        taken += takeOverRequest(session, request, hooks).outcome == TakeOverOutcome::Taken;
    return taken;
}

} // namespace krave::linear
