#pragma once

#include <QtCore/QString>

class QWidget;
namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace krave {

// UpisLecenjaMastitis, UpisPoslednjihPodataka (also the frame's UpisPoslednjih),
// PromenaTerminaMuze, DopisiOcenjvacaSet, OceniGrla, OcenjivanjeGrla,
// InstalacijaSQLClienta (also the frame's InstalacijaSQLKlijenta, both the shell's installer).
void registerBatchWindows(ui::ProcedureRegistry &registry);

// OcenjivanjeGrla: the classes of the place's animals on `day`, with its progress window.
void runClasses(data::Session &session, const QString &place, qint32 day, QWidget *parent);

} // namespace krave
