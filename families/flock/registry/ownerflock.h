#pragma once
// One owner's flock over a program's flock profile, on common/owners'
// owner's-animals window: before the rows are shown each animal's last
// birth as a dam is brought up to date (a failure told, the list opened all
// the same); the owner above the list, "Samo aktivna" (culled animals left
// out while ticked, on at every opening), the report date with its calendar;
// two tabs (owner and tattoo, owner and identifier) with "contains"
// locators; culled animals blue; the licence mark of a male, the show mark;
// the profile's buttons by sex and breed, the show list with its supplement
// question; the counters while "TOTAL" is ticked; the query over thirty fields.

#include "flockhub.h"

#include "common/owners/owneranimalswindow.h"

class QCheckBox;
class QLineEdit;

namespace ui {
class ProcedureRegistry;
}

namespace flock {

class OwnerFlock : public common::OwnerAnimalsWindow
{
    Q_OBJECT
public:
    OwnerFlock(const ui::ProcedureCall &call, const FlockProfile &profile);
    ~OwnerFlock() override;

    // Registers the flock under the profile's name, on the caller's session,
    // and the show's dispatcher where the profile names one.
    static void registerList(ui::ProcedureRegistry &registry, const FlockProfile &profile);
    // The show's dispatcher: the show list, or with the supplement box the
    // list handed over ticked, the supplement the answer chooses.
    static void registerShowChoice(ui::ProcedureRegistry &registry, const FlockProfile &profile);
    // The last birth as a dam of each of the owner's animals, in one statement.
    static data::Result refreshLastBirths(data::Session &session, const FlockProfile &profile, const QString &owner);

    FlockHub *hub() const { return m_hub; }
    QCheckBox *supplementBox() const { return m_supplement; }
    QLineEdit *reportDate() const { return m_date; }

protected:
    void declare(ui::ListDeclaration &declaration) override;
    ui::RecordListView *createList(data::Session &session, const ui::ListDeclaration &declaration) override;
    int startup() override;

private:
    void showList(const QString &query);

    const FlockProfile &m_profile;
    FlockHub *m_hub = nullptr;
    QCheckBox *m_supplement = nullptr;
    QLineEdit *m_date = nullptr;
};

} // namespace flock
