#pragma once
// ExportFarmLista of Goveda (the places list's "EXPORT FARM LISTA"): the farm
// list file of common/milkrecording over every place, under the name chosen in
// the export's file-name dialog. A ";" or a line break inside a value is
// written as a blank, so that every line keeps its fifteen fields; the file is
// written under a temporary name and renamed once complete (a cancel or a
// failure leaves none).

#include <QtCore/QString>
#include <QtCore/QVariantList>

#include <functional>

namespace data { class Result; class Session; }
namespace ui { class ProcedureRegistry; }

namespace goveda {

// One line of the file, its values made safe.
QString farmListLine(const QVariantList &values);

data::Result exportFarmList(data::Session &session, const QString &path,
                            const std::function<bool(qint64, qint64)> &progress, bool *cancelled);

namespace Internal {
void registerFarmList(ui::ProcedureRegistry &registry);
}

} // namespace goveda
