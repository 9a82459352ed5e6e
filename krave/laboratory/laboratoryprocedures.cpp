/*
 * Ties the exchange's windows together: one shared state object, two helpers that word failures
 * for the user, and the entry point that hands the registry to the four groups of windows. Both
 * helpers finish without throwing: one returns text, the other a date or an empty optional after
 * it has told the user.
 */
#include "laboratoryprocedures.h"

#include "laboratory_p.h"

#include "common/frame/dateentry.h"
#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/typedentry.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

namespace krave {

namespace Internal {

// Callers get a reference to the one object AppState keeps under this key, so what the pairing
// dialog writes is what the lists read later.
LaboratoryState &LaboratoryState::instance()
{
    return ui::AppState::instance().keptInput<LaboratoryState>(QStringLiteral("laboratory.state"));
}

QString fileNotWritten(const QString &path, const data::Result &failure, const QString &button)
{
    const QString text = failure.text().trimmed();
    // Both fragments must match the file writer's wording; if that changes, its message is
    // replaced by the general one below.
    if (text.startsWith(u"Datoteka "_s) && text.contains(u" nije upisana"_s))
        return text;
    return u"Datoteka %1 nije napravljena: njeni redovi nisu pročitani iz baze, a ranija datoteka tog imena, ako "
           "postoji, ostala je nepromenjena. Pritisnite „%2“ ponovo; ako se greška ponovi, javite je podršci.\n%3"_s
        .arg(QDir::toNativeSeparators(path), button, failure.error().engineWords());
}

std::optional<qint32> controlDateOf(common::DateEntry *entry, bool blankTaken, const QString &instead)
{
    bool read = false;
    const qint32 day = entry->day(&read);
    // A zero day skips the calendar test only where `blankTaken` allows it.
    if (read && ((day == 0 && blankTaken) || core::dateOf(day).isValid()))
        return day;
    ui::showRefusal(entry,
                    u"Datum kontrole „%1“ nije ispravan datum. Upišite postojeći datum (na primer 15/03/2024) %2."_s
                        .arg(entry->text().trimmed(), instead),
                    QString());
    // The rejected text is selected so that typing replaces it.
    entry->selectAll();
    return std::nullopt;
}

} // namespace Internal

void registerLaboratoryProcedures(ui::ProcedureRegistry &registry)
{
    Internal::registerImportWindows(registry);
    Internal::registerSampleLists(registry);
    Internal::registerPairing(registry);
    Internal::registerPrints(registry);
}

} // namespace krave
