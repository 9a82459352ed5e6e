#pragma once
// The animal export file: the animals the animal list shows (its query filter),
// one semicolon-separated line each under a header line, in code page 1250,
// sorted by owner code and tattoo number, for a spreadsheet.

#include <QtCore/QString>

#include <functional>

namespace data {
class Condition;
class Result;
class Session;
} // namespace data

namespace krave {

class AnimalExport
{
public:
    // The file's first line.
    static QString headerLine();
    // The name offered for the file: the organisation's name and "_Grla.txt".
    static QString defaultFileName(const QString &organisationName);

    // Called with the percentage done; returning false stops the export (no
    // file is made, the earlier one of that name stays as it was).
    using Progress = std::function<bool(int percent)>;

    // Writes the header and one line per animal that `filter` (a condition on
    // the animal view, see animallistquery.h; empty: every animal) lets
    // through as the file `path`, whole or not at all (see
    // cattle::AnimalExport::write). *cancelled tells whether progress stopped it.
    static data::Result write(data::Session &session, const QString &path, const data::Condition &filter,
                              const Progress &progress = {}, bool *cancelled = nullptr);
};

} // namespace krave
