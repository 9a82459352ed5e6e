#include "families/cattle/registry/animalexport.h"

#include "platform/data/error.h"
#include "platform/data/view.h"
#include "platform/exchange/delimitedformat.h"
#include "platform/exchange/delimitedwriter.h"

namespace cattle {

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
    exchange::DelimitedWriter writer(exchange::DelimitedFormat::rawLines());
    if (!writer.open(path))
        return data::Error(data::FileCreationError, writer.errorString());
    if (!writer.writeLine(header))
        return data::Error(data::BackEndError, writer.errorString());
    auto stop = [&] {
        if (cancelled)
            *cancelled = true;
        if (!writer.close())
            return data::Result(data::Error(data::BackEndError, writer.errorString()));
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
                return data::Error(data::BackEndError, writer.errorString());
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
        return data::Error(data::BackEndError, writer.errorString());
    return {};
}

} // namespace cattle
