#include "dregister.h"

#include "lettersupport.h"

#include "krave_dict/tables/GRLA.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/exchange/delimitedformat.h"
#include "platform/exchange/delimitedreader.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

constexpr int kSeparatorSearch = 255;

// The animals a file's identifier may name, in the order they are tried.
QStringList candidates(const QString &identifier)
{
    if (identifier.size() != 10)
        return {identifier};
    QStringList out;
    for (const char *country : {"RS", "CS", "NL", "DE", "AT"})
        out << QString::fromLatin1(country) + identifier;
    return out;
}

constexpr int kLongestNumber = 14;    // GRL:REGISTAR2
constexpr int kLongestIdentifier = 12;

// The number and the identifier of a data line; false, with the reason, for
// a line without two separators, with an empty number or one longer than the
// field holds, or with an identifier longer than twelve characters (cut,
// either would be another one).
bool fieldsOf(const QString &text, QString *number, QString *identifier, QString *reason)
{
    const QString searched = text.left(kSeparatorSearch);
    const qsizetype first = searched.indexOf(u';');
    const qsizetype second = first < 0 ? -1 : searched.indexOf(u';', first + 1);
    if (second < 0) {
        *reason = u"nema dva znaka „;“"_s;
        return false;
    }
    *number = Internal::clipped(text.left(first));
    *identifier = Internal::clipped(text.mid(first + 1, second - first - 1));
    if (number->isEmpty()) {
        *reason = u"prazan broj"_s;
        return false;
    }
    if (number->size() > kLongestNumber) {
        *reason = u"broj „%1“ je duži od %2 znakova"_s.arg(*number).arg(kLongestNumber);
        return false;
    }
    if (identifier->size() > kLongestIdentifier) {
        *reason = u"oznaka „%1“ je duža od %2 znakova"_s.arg(*identifier).arg(kLongestIdentifier);
        return false;
    }
    return true;
}

} // namespace

data::Result DRegisterImport::run(data::Session &session, const QString &path, Outcome *outcome,
                                  const Progress &progress)
{
    *outcome = Outcome();
    const QString shown = QDir::toNativeSeparators(path);
    if (!QFileInfo(path).isFile())
        return data::Error(data::AccessDenied, u"Ne postoji datoteka %1, pa ništa nije preuzeto. Stavite datoteku "
                                               "D-registra pod tim imenom u taj folder i pokrenite preuzimanje ponovo."_s
                                                   .arg(shown));
    exchange::DelimitedReader reader(exchange::DelimitedFormat::rawLines());
    exchange::DelimitedLine line;
    exchange::RefusedLine refused;
    const auto unreadable = [&] {
        return data::Error(data::AccessDenied, u"Datoteka %1 ne može da se pročita, pa ništa nije preuzeto. Proverite da "
                                               "je datoteka dostupna (da je ne drži drugi program i da imate pravo da je "
                                               "čitate) i pokrenite preuzimanje ponovo.\n%2"_s
                                                   .arg(shown, reader.errorString()));
    };
    // A file that fails part-way (a damaged disk, a stick pulled out) is no shorter file.
    const auto cutShort = [&] {
        return data::Error(data::AccessDenied, u"Datoteka %1 ne može da se pročita do kraja, pa ništa nije preuzeto. "
                                               "Proverite disk ili medij na kom je datoteka (ili je ponovo "
                                               "iskopirajte) i pokrenite preuzimanje ponovo.\n%2"_s
                                                   .arg(shown, reader.errorString()));
    };
    // A first pass counts the lines for the progress; both read one line at a time.
    if (!reader.open(path))
        return unreadable();
    while (reader.readNextLine(&line, &refused)) {
    }
    if (reader.readFailed())
        return cutShort();
    const int dataLines = std::max(0, reader.linesRead() - 1);
    if (!reader.open(path))
        return unreadable();

    data::TableAccess &animals = session.access<GRLA>();
    if (data::Result r = animals.open(); !r)
        return r;
    GRLA &animal = session.record<GRLA>();
    const GRLA saved = animal;
    data::Result result = data::Transaction::run(session, [&]() -> data::Result {
        while (reader.readNextLine(&line, &refused)) {
            if (line.lineNumber <= 1)
                continue;   // the header
            QString number, identifier, reason;
            const auto bad = [&](const QString &why) {
                ++outcome->badLines;
                outcome->bad.push_back({line.lineNumber, why});
            };
            // Lines too long to be read, or not text in the code page, are bad lines too.
            if (refused.tooLong) {
                bad(u"red je predugačak (više od %1 znakova) i nije pročitan"_s.arg(1 << 20));
            } else if (!refused.reason.isEmpty()) {
                bad(u"red nije tekst kodne strane 1250"_s);
            } else if (!fieldsOf(line.text, &number, &identifier, &reason)) {
                bad(reason);
            } else {
                bool found = false;
                for (const QString &id : candidates(identifier)) {
                    animal = GRLA();
                    animal.IDG = id;
                    const data::Result fetched = animals.fetch(GRLA::Key::Po_IDG);
                    if (fetched) {
                        found = true;
                        break;
                    }
                    // An animal that could not be read is no missing animal: the import stops, nothing is kept.
                    if (fetched.code() != data::RecordNotFound)
                        return fetched;
                }
                if (!found) {
                    bad(u"nema grla sa oznakom „%1“"_s.arg(identifier));
                } else if (Internal::clipped(animal.REGISTAR2).isEmpty()) {
                    animal.REGISTAR2 = number;
                    // Each row in a savepoint of its own: a row refused leaves the others.
                    data::Transaction row(session);
                    data::Result written = row.started();
                    if (written)
                        written = animals.update();
                    if (written)
                        written = row.commit();
                    if (written)
                        ++outcome->written;
                    else
                        bad(u"grlo „%1“ nije upisano: %2"_s.arg(Internal::clipped(animal.IDG), written.error().message().text));
                }
            }
            if (progress)
                progress(line.lineNumber - 1, dataLines, outcome->written);
        }
        // The numbers written so far go with the transaction.
        if (reader.readFailed())
            return cutShort();
        return {};
    });
    animal = saved;
    animals.close();
    if (!result)
        outcome->written = 0;
    return result;
}

} // namespace krave
