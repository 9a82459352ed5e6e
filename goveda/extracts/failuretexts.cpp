/*
 * Builds the failure messages: each joins a fixed advice to the database engine's words through
 * withWords.
 */
#include "failuretexts.h"

#include "platform/data/error.h"

using namespace Qt::StringLiterals;

namespace goveda::extracts {

namespace {

// Blank engine words add nothing, so the message does not end in an empty line.
QString withWords(const QString &told, const QString &engineWords)
{
    const QString words = engineWords.trimmed();
    return words.isEmpty() ? told : told + u'\n' + words;
}

} // namespace

QString queryUnread(const QString &engineWords)
{
    return withWords(u"Izvod nije ni odštampan ni poslat u GOO: upit spiska nije mogao da se primeni na grla. "
                     "Ispravite ili obrišite upit (UPIT) i pokušajte ponovo."_s,
                     engineWords);
}

QString firstCalversUnfilled(const data::Result &failed)
{
    return withWords(u"Prvotelke perioda nisu izdvojene, pa je spisak prazan. Zatvorite spisak i otvorite ga "
                     "ponovo; ako se greška ponovi, javite je podršci."_s,
                     failed.error().engineWords());
}

// The engine's words are trimmed before the mark goes in front: "#A " and " locked " give "#A
// locked" on the second line. Without any words the mark still stands there, as "#A".
QString saroleBooksUnchanged(const data::Result &failed, const QString &mark)
{
    // The failed statement's mark ("#A " the previous books, "#B " the books) before the engine's words.
    return withWords(u"Knjige registra nisu promenjene ni kod jednog telenja. Pokušajte ponovo; ako se greška "
                     "ponovi, javite je podršci."_s,
                     mark + failed.error().engineWords().trimmed());
}

} // namespace goveda::extracts
