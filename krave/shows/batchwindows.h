#pragma once

#include <QtCore/QString>

#include <functional>

class QWidget;
namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace krave {

// UpisLecenjaMastitis, UpisPoslednjihPodataka (also the frame's UpisPoslednjih),
// PromenaTerminaMuze, DopisiOcenjvacaSet, OceniGrla, OcenjivanjeGrla,
// InstalacijaSQLClienta (also the frame's InstalacijaSQLKlijenta).
void registerBatchWindows(ui::ProcedureRegistry &registry);

// OcenjivanjeGrla: the classes of the place's animals on `day`, with its progress window.
void runClasses(data::Session &session, const QString &place, qint32 day, QWidget *parent);

// Starts the SQL client's installer command (the installation's setting
// "Installers/SQLClient") without waiting; true when it started. Tests put their own.
using InstallerStarter = std::function<bool(const QString &command)>;
void setInstallerStarter(InstallerStarter starter);

} // namespace krave
