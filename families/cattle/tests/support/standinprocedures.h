#pragma once
// Procedures of the program's registry replaced, for a test's life, by
// stand-ins: what a window under test calls (a print, a list to pick from)
// answers as the test says, and the names are free again afterwards.
//
//     cattletest::StandInProcedures standIns;
//     standIns.add(u"BrowseRase"_s, [&](const ui::ProcedureCall &call) { ...; return ui::ResponseCode::Completed; });

#include "platform/ui/procedureregistry.h"

#include <QtCore/QStringList>

#include <functional>

namespace cattletest {

class StandInProcedures
{
public:
    StandInProcedures() = default;
    StandInProcedures(const StandInProcedures &) = delete;
    StandInProcedures &operator=(const StandInProcedures &) = delete;
    ~StandInProcedures()
    {
        for (const QString &name : m_names)
            ui::ProcedureRegistry::program().remove(name);
    }

    void add(const QString &name, std::function<ui::ResponseCode(const ui::ProcedureCall &)> entry)
    {
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        program.remove(name);
        program.add(name, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, std::move(entry));
        m_names << name;
    }

private:
    QStringList m_names;
};

} // namespace cattletest
