#include "failuretexts.h"

#include "platform/data/error.h"

using namespace Qt::StringLiterals;

namespace cattle::extracts {

namespace {

QString withWords(const QString &told, const data::Result &failed)
{
    const QString words = failed.error().engineWords().trimmed();
    return words.isEmpty() ? told : told + u'\n' + words;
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

} // namespace cattle::extracts
