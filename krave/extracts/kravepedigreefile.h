#pragma once
// Krave's origin data (families/cattle/extracts/pedigreefile.h) on its tables: a dam
// outside the register is known by her first closed lactation.

#include "families/cattle/extracts/pedigreefile.h"

#include "platform/data/error.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace krave::extracts {

using cattle::extracts::PedigreeLine;
using cattle::extracts::PedigreePrint;
using cattle::extracts::PedigreeSelection;
using cattle::extracts::pedigreeFileName;
using cattle::extracts::pedigreeFilePath;
using cattle::extracts::pedigreeFields;
using cattle::extracts::pedigreeHeader;

// The selected animals in the order of identifiers; `each` false stops the reading.
data::Result readPedigree(data::Session &session, const PedigreeSelection &selection,
                          const std::function<bool(const PedigreeLine &line, qint64 done, qint64 total)> &each);

// The header and one line per animal, in Windows-1250 with CR LF; an existing
// file is replaced. `progress` false stops the run (the lines written stay).
data::Result writePedigreeFile(data::Session &session, const QString &path, const PedigreeSelection &selection,
                               const std::function<bool(qint64 done, qint64 total)> &progress = {},
                               int *lines = nullptr);

// SetPedigreFajl, PedigreFajl, IspisPedigreFajla, PedigreFajl2txt.
void registerPedigreeFile(ui::ProcedureRegistry &registry);

} // namespace krave::extracts
