#pragma once

#include "common/shows/showengine.h"

#include <QtCore/QString>

#include <functional>

class QWidget;
namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace krave {

// UpisLecenjaMastitis, UpisPoslednjihPodataka (also the frame's UpisPoslednjih),
// PromenaTerminaMuze, DopisiOcenjvacaSet, OceniGrla, OcenjivanjeGrla,
// InstalacijaSQLClienta (also the frame's InstalacijaSQLKlijenta, both the shell's installer).
void registerBatchWindows(ui::ProcedureRegistry &registry);

// One batch of statements under the small progress window `title` ("Executing
// query..." when empty), kept in the INI file under `procedure`.
common::shows::StepResult runQuery(const QString &procedure, const QString &title,
                                   const std::function<common::shows::StepResult()> &work, QWidget *parent);
// The same, the work moving the window's bar itself through `advance` (done of total).
common::shows::StepResult runSteppedQuery(
    const QString &procedure, const QString &title,
    const std::function<common::shows::StepResult(const std::function<void(int done, int total)> &advance)> &work,
    QWidget *parent);

// OcenjivanjeGrla: the classes of the place's animals on `day`, with its progress window.
void runClasses(data::Session &session, const QString &place, qint32 day, QWidget *parent);

} // namespace krave
