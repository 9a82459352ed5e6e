#pragma once
// An export file of animals: a header line and one line per row of a view of
// the animal table (joined, ordered and filtered by the caller), written as
// raw lines in code page 1250 with CR LF, for a spreadsheet. The program says
// what a line holds; the file, the progress and a stop are the same for all.

#include <QtCore/QString>

#include <functional>

namespace data {
class Result;
class View;
struct ViewRow;
} // namespace data

namespace cattle {

class AnimalExport
{
public:
    // Called with the percentage done; false stops the export (the lines
    // written so far stay).
    using Progress = std::function<bool(int percent)>;
    using Line = std::function<QString(const data::View &view, const data::ViewRow &row)>;

    // A value as one column of a line: the separator `;`, CR and LF become
    // blanks, so that no value moves the columns after it.
    static QString column(const QString &value);

    // Creates `path` (replacing a file of that name), writes `header` and one
    // line per row of `view`. A file that cannot be created or written is an
    // error; *cancelled tells whether progress stopped the export.
    static data::Result write(data::View &view, const QString &path, const QString &header, const Line &line,
                              const Progress &progress = {}, bool *cancelled = nullptr);
};

} // namespace cattle
