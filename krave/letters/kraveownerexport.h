#pragma once
// The owners export (ExportVlasnici): the active cattle owners by name, one
// tab-separated line each under a header line, in code page 1250 with CR LF,
// written as the comma-separated driver writes one-column records (a line that
// holds a comma or a double quote is enclosed in quotes, inner quotes doubled).

#include <QtCore/QString>

#include <functional>

namespace data {
class Result;
class Session;
} // namespace data

namespace krave {

class OwnerExport
{
public:
    static QString headerLine();
    // "Grla_Vlasnici_" and the organisation's name without trailing blanks, ".txt".
    static QString fileName(const QString &organisationName);

    // Called with the percentage done; false stops the export.
    using Progress = std::function<bool(int percent)>;

    // Creates `path` (replacing a file of that name) with the owners that
    // `query` (the owners' list's query; empty: none) lets through.
    static data::Result write(data::Session &session, const QString &path, const QString &query,
                              const Progress &progress = {}, bool *cancelled = nullptr);
};

} // namespace krave
