#include "failuretexts.h"

#include "platform/data/error.h"

using namespace Qt::StringLiterals;

namespace goveda::extracts {

namespace {

QString withWords(const QString &told, const QString &engineWords)
{
    const QString words = engineWords.trimmed();
    return words.isEmpty() ? told : told + u'\n' + words;
}

} // namespace

QString extractUnread(const QString &what, const QString &engineWords)
{
    return withWords(what + u" nije ni odštampan ni poslat u GOO: podaci grla nisu pročitani. Pokušajte ponovo; "
                            "ako se greška ponovi, javite je podršci."_s,
                     engineWords);
}

QString extractUnread(const QString &what, const data::Result &failed)
{
    return extractUnread(what, failed.error().engineWords());
}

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

QString saroleBooksUnchanged(const data::Result &failed)
{
    return withWords(u"Knjige registra nisu promenjene ni kod jednog telenja. Pokušajte ponovo; ako se greška "
                     "ponovi, javite je podršci."_s,
                     failed.error().engineWords());
}

QString sendFailedAdvice(const QString &engineWords)
{
    return withWords(u"Nijedno grlo nije poslato u GOO, pa izvod nema kod i ne može se overiti. Proverite vezu sa "
                     "serverom GOO i odštampajte izvod ponovo sa slanjem."_s,
                     engineWords);
}

} // namespace goveda::extracts
