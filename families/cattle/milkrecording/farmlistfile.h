#pragma once
// The farm list file: one line per living animal of the organisation (not
// culled, not left out), by place, owner and identifier, fifteen fields
// separated by ";" (owner code and name, tattoo, identifier, herd-book number,
// name, birth date, breed, sire, dam's tattoo and identifier, place code and
// name, last calving, lactation number), no header, CR LF, code page 1250.
// Texts are written as stored and never quoted; a date as dd/mm/yy, a zero
// date as an empty field; the lactation number right-aligned in two places.
//
// The rows are read by key a few thousand at a time (never one read held open
// for the whole file), only the columns the file needs.

#include "common/milkrecording/milkrecordingprofile.h"

#include "platform/data/error.h"

#include <QtCore/QString>
#include <QtCore/QVariantList>

#include <functional>

namespace data { class Session; }

namespace cattle {

// A text file of one line per animal of the profile, read by place, owner and
// identifier (the animals as g, their recording state as s, their owner as v,
// their place as m): the columns to read (the place, owner and identifier
// among them), a further condition on them, and the line made of a row's values.
struct AnimalFile
{
    QString columns;              // over g, s, v, m: "g.SH_MESTA, g.SH_VLASNIKA, g.ACS, v.JMBG, ..."
    int placeColumn = 0;          // where the place, owner and identifier stand in `columns`
    int ownerColumn = 0;
    int idColumn = 0;
    QString where;                // SQL over g, v, m without values; empty: every animal
    QString header;               // a first line; empty: none
    std::function<QString(const QVariantList &values)> line;
    int pageRows = 20000;         // rows read per statement
};

// Called with the lines written so far and the whole number; false stops
// (the lines written stay).
using AnimalFileProgress = std::function<bool(qint64 written, qint64 total)>;

// Creates `path` (replacing a file of that name) and writes it, in code page
// 1250 with CR LF, never quoted; a file that cannot be made or a failed write
// is the error returned.
data::Result writeAnimalFile(data::Session &session, const QString &path, const AnimalFile &file,
                             const common::MilkRecordingProfile &profile, const AnimalFileProgress &progress = {},
                             bool *cancelled = nullptr, qint64 *lines = nullptr);

class FarmListExport
{
public:
    // The columns read, in the file's order (animals g, state s, owners v,
    // places m), from the profile's roles; NULL for an unfilled one.
    static QString columns(const common::MilkRecordingProfile &profile);
    // One line from the values of columns().
    static QString line(const QVariantList &values);
    // The file as writeAnimalFile() writes it: the profile's listed animals.
    static AnimalFile file(const common::MilkRecordingProfile &profile);

    using Progress = AnimalFileProgress;
    // Creates `path` (replacing a file of that name) and writes every line;
    // a failed write or a file that cannot be made is the error returned.
    static data::Result write(data::Session &session, const QString &path, const common::MilkRecordingProfile &profile,
                              const Progress &progress = {}, bool *cancelled = nullptr, qint64 *lines = nullptr);
};

} // namespace cattle
