#pragma once
// ExportVlasnici: the active sheep and goat owners the register's query lets
// through, by code, into "Vlasnici_<organisation>.txt" in the data root (the
// name made safe for any file system): tab-separated, code page 1250, CR LF,
// under its header line. A failed write and a cancel are told, never as done
// (families/flock/owners/flockowners.h registers it).

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>

namespace data { class Session; }

namespace ovce {

QString ownerExportHeader();
QString ownerExportFileName(const QString &organisation);

data::Result exportOwners(data::Session &session, const QString &path, const QString &query,
                          const std::function<bool(int percent)> &keepGoing = {}, bool *cancelled = nullptr);

} // namespace ovce
