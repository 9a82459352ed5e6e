#include "dregister.h"

#include "lettersupport.h"

#include "krave_dict/tables/GRLA.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/exchange/delimitedformat.h"
#include "platform/exchange/delimitedreader.h"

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

// The number and the identifier of a data line; false for a line without
// two separators, with an empty number, or with an identifier longer than
// twelve characters (cut, it would name another animal).
bool fieldsOf(const QString &text, QString *number, QString *identifier)
{
    const QString searched = text.left(kSeparatorSearch);
    const qsizetype first = searched.indexOf(u';');
    const qsizetype second = first < 0 ? -1 : searched.indexOf(u';', first + 1);
    if (second < 0)
        return false;
    *number = text.left(first).left(14);
    *identifier = Internal::clipped(text.mid(first + 1, second - first - 1));
    return !Internal::clipped(*number).isEmpty() && identifier->size() <= 12;
}

} // namespace

data::Result DRegisterImport::run(data::Session &session, const QString &path, Outcome *outcome,
                                  const Progress &progress)
{
    *outcome = Outcome();
    if (!QFileInfo(path).isFile())
        return data::Error(data::AccessDenied, u"Ne postoji datoteka %1"_s.arg(path));
    exchange::DelimitedReader reader(exchange::DelimitedFormat::rawLines());
    exchange::DelimitedLine line;
    exchange::RefusedLine refused;
    // A first pass counts the lines for the progress; both read one line at a time.
    if (!reader.open(path))
        return data::Error(data::AccessDenied, reader.errorString());
    while (reader.readNextLine(&line, &refused)) {
    }
    const int dataLines = std::max(0, reader.linesRead() - 1);
    if (!reader.open(path))
        return data::Error(data::AccessDenied, reader.errorString());

    data::TableAccess &animals = session.access<GRLA>();
    if (data::Result r = animals.open(); !r)
        return r;
    GRLA &animal = session.record<GRLA>();
    const GRLA saved = animal;
    data::Result result = data::Transaction::run(session, [&]() -> data::Result {
        while (reader.readNextLine(&line, &refused)) {
            if (line.lineNumber <= 1)
                continue;   // the header
            QString number, identifier;
            // Lines that are not text in the code page are bad lines too.
            if (!refused.reason.isEmpty() || !fieldsOf(line.text, &number, &identifier)) {
                ++outcome->badLines;
            } else {
                bool found = false;
                for (const QString &id : candidates(identifier)) {
                    animal = GRLA();
                    animal.IDG = id;
                    if (animals.fetch(GRLA::Key::Po_IDG)) {
                        found = true;
                        break;
                    }
                }
                if (found && Internal::clipped(animal.REGISTAR2).isEmpty()) {
                    animal.REGISTAR2 = number;
                    // Each row in a savepoint of its own: a row refused leaves the others.
                    data::Transaction row(session);
                    if (row.started() && animals.update() && row.commit())
                        ++outcome->written;
                }
            }
            if (progress)
                progress(line.lineNumber - 1, dataLines, outcome->written);
        }
        return {};
    });
    animal = saved;
    animals.close();
    if (!result)
        outcome->written = 0;
    return result;
}

} // namespace krave
