#pragma once
// The prints and the text export of the breeders list, over its work table
// joined to the owner with the assistant, the place with the district, the
// regional organisation and the owner's breeding-programme method: the list
// on portrait pages (IspisOdgajivaca), one line per breeder on landscape
// pages (SpisakOdgNovi), the breeding programme (OdgajivackiProgram) and the
// tab-separated text file (ExportOdgajivaca).

#include "platform/data/error.h"

#include <QtCore/QString>

#include <memory>

namespace data {
class Session;
}
namespace report {
class ViewReport;
}

namespace krave {

enum class BreedersPrint { List, Lines, Programme };

// The print of the open breeders list; `query` filters it (in the list's
// filter language, which may name the district and the assistant).
std::unique_ptr<report::ViewReport> breedersPrint(data::Session &session, BreedersPrint kind, const QString &query);

// The breeding-goal text of a method for the breed chosen: by the breed's
// first letter, H, S or B; none for other breeds and for all breeds.
QString breedingGoal(const QString &breed, const QString &hf, const QString &sim, const QString &bs);

// "SPISAK_ODG_<organisation>.txt", made safe for the file system.
QString breedersTextFileName(const QString &organisation);

// Writes the text file of the breeders list into `folder`, filtered by `query`,
// whole or not at all; `path` gets the file's path and, on a failure, `told`
// what happened and what to do (the engine's words are the result's).
data::Result exportBreedersText(data::Session &session, const QString &query, const QString &folder,
                                const QString &organisation, QString *path, QString *told = nullptr);

} // namespace krave
