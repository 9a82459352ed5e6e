#include "procedurewindows.h"

#include <QtWidgets/QApplication>

namespace uitest {

ProcedureWindows::ProcedureWindows(const QString &iniPath,
                                   const std::function<void(ui::ProcedureRegistry &)> &registerAll, int answer)
    : ini(iniPath), m_messages(std::make_unique<ui::MessageRecorder>(answer))
{
    ui::ProcedureRegistry mine;
    registerAll(mine);
    m_names = mine.names();
    for (const QString &n : m_names)
        ui::ProcedureRegistry::program().remove(n);
    registerAll(ui::ProcedureRegistry::program());
}

ProcedureWindows::~ProcedureWindows()
{
    for (const QString &n : m_names)
        ui::ProcedureRegistry::program().remove(n);
    QApplication::processEvents();
}

QStringList ProcedureWindows::texts() const
{
    return messageTexts(*m_messages);
}

} // namespace uitest
