#pragma once
// A new or changed row the database refused, as the flock's forms tell it:
// a refusal of the platform's own (a duplicate key, a row another workstation
// changed) in its words, any other with what became of the row and what to
// do, in Serbian, the engine's words after. The caption and the text.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <utility>

namespace flock {

// `notWritten`: what was not written, "Zahtev nije upisan", "Podaci nisu upisani".
inline std::pair<QString, QString> writeRefusal(const QString &notWritten, const data::Error &e)
{
    if (e.hasMessage())
        return {e.message().title, e.message().text};
    return {QString(), notWritten + QStringLiteral(": baza podataka nije prihvatila upis. Ono što ste uneli ostalo je u "
                                                   "formi. Proverite vezu sa bazom i pokušajte ponovo.\n")
                           + e.engineWords()};
}

} // namespace flock
