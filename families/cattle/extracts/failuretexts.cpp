/*
 * Composes the messages shown when an extract's build, read, print or sending fails. Each public
 * function supplies its own Serbian sentences and passes them through `withWords`, which appends
 * the engine's words. Nothing here shows a message or changes state; the caller gets the finished
 * string.
 */
#include "failuretexts.h"

#include "platform/data/error.h"

using namespace Qt::StringLiterals;

namespace cattle::extracts {

namespace {

QString withWords(const QString &told, const QString &engineWords)
{
    // Blank engine words add nothing, so the message does not end in an empty line.
    const QString words = engineWords.trimmed();
    return words.isEmpty() ? told : told + u'\n' + words;
}

// Takes the words from the result's error, so it is meant for a result that has failed.
QString withWords(const QString &told, const data::Result &failed)
{
    return withWords(told, failed.error().engineWords());
}

} // namespace

QString extract300Unbuilt(const data::Result &failed)
{
    return withWords(u"Izvod 300 nije sastavljen za izabrani period, pa ga ne štampajte sa ovog spiska. Zatvorite "
                     "spisak i otvorite ga ponovo; ako se greška ponovi, javite je podršci."_s,
                     failed);
}

QString subsidyListUnread(const data::Result &failed)
{
    return withWords(u"Spisak grla za podsticaj (tov) nije odštampan: grla izvoda 300 nisu pročitana. Zatvorite "
                     "spisak izvoda 300 i otvorite ga ponovo; ako se greška ponovi, javite je podršci."_s,
                     failed);
}

QString summaryUncounted(const data::Result &failed)
{
    return withWords(u"Specifikacija izvoda nije odštampana: poslati izvodi ovog koda nisu prebrojani. Pokušajte "
                     "ponovo; ako se greška ponovi, javite je podršci."_s,
                     failed);
}

QString extractUnread(const QString &what, const QString &engineWords)
{
    // `what` opens the sentence and the verb forms are masculine singular, so it must be a noun
    // such as "Izvod 300".
    return withWords(what + u" nije ni odštampan ni poslat u GOO: podaci grla nisu pročitani. Pokušajte ponovo; "
                            "ako se greška ponovi, javite je podršci."_s,
                     engineWords);
}

QString extractUnread(const QString &what, const data::Result &failed)
{
    return extractUnread(what, failed.error().engineWords());
}

QString printUnread(const QString &told, const QString &engineWords)
{
    // The advice follows after a blank, so `told` has to be a complete sentence with its own full
    // stop.
    return withWords(told + u" Pokušajte ponovo; ako se greška ponovi, javite je podršci."_s, engineWords);
}

QString sendFailedAdvice(const QString &engineWords)
{
    return withWords(u"Nijedno grlo nije poslato u GOO, pa izvod nema kod i ne može se overiti. Proverite vezu sa "
                     "serverom GOO i odštampajte izvod ponovo sa slanjem."_s,
                     engineWords);
}

} // namespace cattle::extracts
