#pragma once
// The laboratory's animal list "Kvirn_<organisation>.txt": a header line,
// then one line per animal in the herd of an active owner, by place, owner
// and ear tag: the organisation's name cut or padded to 40 characters, the
// owner's laboratory number in five places, the owner's name, the ear tag,
// two single blanks (collar and herd-book number) and the holding's number.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>
#include <memory>
#include <optional>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { struct ProcedureCall; }

namespace krave {

QString laboratoryFileName(const QString &firm);
const QString &laboratoryAnimalHeader();
QString laboratoryAnimalLine(const QString &firm, qint64 kvirnNumber, const QString &ownerName, const QString &earTag,
                             const QString &holding);
data::Result writeLaboratoryAnimals(data::Session &session, const QString &path, const QString &firm,
                                    const std::function<bool(qint64 written, qint64 total)> &progress = {},
                                    bool *cancelled = nullptr);

// "FARM LIST" of one owner's living animals with the last test day's milk,
// fat and protein; the dam's second identifier when the first is empty.
// `read`, when given, gets the read of the last test days' fat and protein:
// a print of it after a failure would show them blank.
std::unique_ptr<report::ViewReport> farmListPrint(data::Session &session, const QString &owner,
                                                  data::Result *read = nullptr);

namespace Internal {
// "Odredi naziv datoteke za eksport u excel": the file an export writes, a
// name without a folder being a file of the working folder; nothing when
// cancelled or left empty.
std::optional<QString> askExportFile(const ui::ProcedureCall &call);
} // namespace Internal

} // namespace krave
