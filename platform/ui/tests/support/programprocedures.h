#pragma once
// The procedures a registration function gives, in the program's registry for
// the object's life: whatever another test of the process left under their
// names is put aside first, and they are taken out again at the end, so no
// test depends on which tests ran before it in the process.
//
//     const uitest::ProgramProcedures procedures(&goveda::registerExtractProcedures);
//     ui::ProcedureRegistry::program().call(u"IzborVrsteIzvoda"_s, ...);

#include "platform/ui/procedureregistry.h"

#include <QtCore/QStringList>

#include <functional>

namespace uitest {

class ProgramProcedures
{
public:
    explicit ProgramProcedures(const std::function<void(ui::ProcedureRegistry &)> &registerAll)
    {
        ui::ProcedureRegistry mine;
        registerAll(mine);
        m_names = mine.names();
        takeOut();
        registerAll(ui::ProcedureRegistry::program());
    }
    ProgramProcedures(const ProgramProcedures &) = delete;
    ProgramProcedures &operator=(const ProgramProcedures &) = delete;
    ~ProgramProcedures() { takeOut(); }

    // The names the registration function gives.
    const QStringList &names() const { return m_names; }

private:
    void takeOut() const
    {
        ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
        for (const QString &name : m_names)
            program.remove(name);
    }

    QStringList m_names;
};

} // namespace uitest
