#include "families/cattle/registry/animalexport.h"

#include "platform/data/error.h"
#include "platform/data/view.h"
#include "platform/exchange/delimitedformat.h"
#include "platform/exchange/delimitedwriter.h"

namespace cattle {

namespace {

// A file not created or not written whole, worded by the writer (the file,
// the cause and what to do, then the system's words): told as it stands.
data::Result fileFailure(const exchange::DelimitedWriter &writer)
{
    data::Error e(data::FileCreationError, writer.errorString());
    e.setMessage({QStringLiteral("Datoteka nije upisana"), writer.errorString()});
    return e;
}

} // namespace

QString AnimalExport::column(const QString &value)
{
    QString v = value;
    for (QChar &c : v)
        if (c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return v;
}

data::Result AnimalExport::write(data::View &view, const QString &path, const QString &header, const Line &line,
                                 const Progress &progress, bool *cancelled)
{
    if (cancelled)
        *cancelled = false;
    if (data::Result r = view.open(); !r)
        return r;
    qint64 total = 0;
    if (progress) {
        if (data::Result r = view.count(&total); !r)
            return r;
    }
    // The lines go into a file beside `path`, which takes its place only at
    // the end: a stop or a failure leaves the earlier file as it was.
    exchange::DelimitedWriter writer(exchange::DelimitedFormat::rawLines());
    if (!writer.open(path))
        return fileFailure(writer);
    if (!writer.writeLine(header))
        return fileFailure(writer);
    auto stop = [&] {
        if (cancelled)
            *cancelled = true;
        writer.cancel();
        return data::Result();
    };
    if (progress && !progress(0))
        return stop();
    qint64 done = 0;
    int shown = 0;
    data::Result r = view.first(500);
    while (r && !view.page().empty()) {
        for (const data::ViewRow &row : view.page()) {
            if (!writer.writeLine(line(view, row)))
                return fileFailure(writer);
            ++done;
            if (progress && total > 0 && int(done * 100 / total) != shown) {
                shown = int(done * 100 / total);
                if (!progress(shown))
                    return stop();
            }
        }
        if (view.atEnd())
            break;
        r = view.next(500);
    }
    // Rows that could not all be read make no file: the earlier one stays.
    if (!r && r.code() != data::RecordNotFound) {
        writer.cancel();
        return r;
    }
    if (!writer.close())
        return fileFailure(writer);
    return {};
}

} // namespace cattle
