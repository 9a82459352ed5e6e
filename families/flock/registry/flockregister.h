#pragma once
// The register of every animal of the organisation over a program's flock
// profile: two tabs (tattoo, identifier) with "contains" locators, the rows
// coloured by the animal's state, the licence mark, the profile's buttons by
// sex and breed, the counters counted by the database while "TOTAL" is
// ticked, and the query over twenty-five fields.

#include "flockhub.h"

#include "platform/ui/list/listwindow.h"

#include <QtWidgets/QWidget>

namespace ui {
class ProcedureRegistry;
}

namespace flock {

class FlockRegister : public ui::ListWindow
{
    Q_OBJECT
public:
    FlockRegister(const ui::ProcedureCall &call, const FlockProfile &profile);
    ~FlockRegister() override;

    // The counters as shown: all, yearlings, females, males.
    QList<qint64> shownCounters() const;
    FlockHub *hub() const { return m_hub; }

    // Registers the register under the profile's name, on a session of its own.
    static void registerList(ui::ProcedureRegistry &registry, const FlockProfile &profile);

protected:
    void declare(ui::ListDeclaration &declaration) override;
    ui::RecordListView *createList(data::Session &session, const ui::ListDeclaration &declaration) override;
    int startup() override;

private:
    const FlockProfile &m_profile;
    FlockHub *m_hub = nullptr;
};

// Registers the register, the animal forms and the owner's flock under the
// profile's names: the windows every flock program's register opens.
void registerFlockWindows(ui::ProcedureRegistry &registry, const FlockProfile &profile);

} // namespace flock
