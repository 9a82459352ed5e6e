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

} // namespace

data::Result DRegisterImport::run(data::Session &session, const QString &path, Outcome *outcome,
                                  const Progress &progress)
{
    *outcome = Outcome();
    if (!QFileInfo(path).isFile())
        return data::Error(data::AccessDenied, u"Ne postoji datoteka %1"_s.arg(path));
    exchange::DelimitedReader reader(exchange::DelimitedFormat::rawLines());
    if (!reader.open(path))
        return data::Error(data::AccessDenied, reader.errorString());
    const QList<exchange::DelimitedLine> lines = reader.readAll();
    // Lines the reader refuses (bytes that are not text in the code page) are bad lines too.
    for (const exchange::RefusedLine &refused : reader.refusedLines())
        if (refused.lineNumber > 1)
            ++outcome->badLines;
    const int dataLines = std::max(0, reader.linesRead() - 1);

    data::TableAccess &animals = session.access<GRLA>();
    if (data::Result r = animals.open(); !r)
        return r;
    GRLA &animal = session.record<GRLA>();
    const GRLA saved = animal;
    data::Result result = data::Transaction::run(session, [&]() -> data::Result {
        for (const exchange::DelimitedLine &line : lines) {
            if (line.lineNumber <= 1)
                continue;   // the header
            const QString &text = line.text;
            const qsizetype first = text.left(kSeparatorSearch).indexOf(u';');
            const qsizetype second = first < 0 ? -1 : text.left(kSeparatorSearch).indexOf(u';', first + 1);
            if (second < 0) {
                ++outcome->badLines;
            } else {
                const QString number = text.left(first).left(14);
                const QString identifier = Internal::clipped(text.mid(first + 1, second - first - 1).left(12));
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
