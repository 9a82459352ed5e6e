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
    // Called with the percentage done; false stops the export (no file is
    // made, the earlier one of that name stays as it was).
    using Progress = std::function<bool(int percent)>;
    using Line = std::function<QString(const data::View &view, const data::ViewRow &row)>;

    // A value as one column of a line: the separator `;`, CR and LF become
    // blanks, so that no value moves the columns after it.
    static QString column(const QString &value);

    // Writes `header` and one line per row of `view` as the file `path`, whole
    // or not at all: the lines go into a file beside it, which replaces an
    // earlier `path` only when every row was read and written. A file that
    // cannot be created or written is a FileCreationError worded for the user
    // (its message); a row that cannot be read is the engine's error. Stopped
    // or failed, the earlier file stays as it was and nothing is left beside
    // it; *cancelled tells whether progress stopped the export.
    static data::Result write(data::View &view, const QString &path, const QString &header, const Line &line,
                              const Progress &progress = {}, bool *cancelled = nullptr);
};

} // namespace cattle
