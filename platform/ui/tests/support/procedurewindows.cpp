/*
 * Builds the INI file, the message recorder and the registered procedures in turn, and ends by
 * unregistering first.
 */
#include "procedurewindows.h"

#include <QtWidgets/QApplication>

namespace uitest {

ProcedureWindows::ProcedureWindows(const QString &iniPath,
                                   const std::function<void(ui::ProcedureRegistry &)> &registerAll, int answer)
    : ini(iniPath), m_messages(std::make_unique<ui::MessageRecorder>(answer)),
      m_procedures(std::make_unique<ProgramProcedures>(registerAll))
{
}

ProcedureWindows::~ProcedureWindows()
{
    // The procedures go before the pending events run, while the recorder and managers still live.
    m_procedures.reset();
    QApplication::processEvents();
}

QStringList ProcedureWindows::texts() const
{
    return messageTexts(*m_messages);
}

} // namespace uitest
