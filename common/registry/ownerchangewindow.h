#pragma once
// "PROMENA VLASNIKA": every live animal of one owner moved to another in one
// step, over the owners engine (common/owners) and a program's owner profile.
// The current owner is read in the owners' table, the new one in its alias (a
// second buffer), each with its picker.

#include "common/owners/ownerprofile.h"

#include "platform/data/error.h"
#include "platform/ui/windowcontroller.h"

#include <functional>

// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QLabel;
class QLineEdit;

namespace common {

// The owner's code the animals leave in "PROMENA VLASNIKA" and come to in
// "Uvoz podataka": one value for the program's run, so that each window
// starts from the owner last typed in either.
QString &keptCurrentOwner();

class OwnerChangeWindow : public ui::WindowController
{
    Q_OBJECT
public:
    struct Look
    {
        const data::TableDef *newOwners = nullptr;   // the alias of the owners' table
        int ownersKey = -1;                          // the key on the owner's code (both tables)
        QString currentPicker = QStringLiteral("IzborVlasnika1");
        QString newPicker = QStringLiteral("IzborVlasnika2");
        int eventsDefault = 1;   // the default answer of "Prenos i teladi iz registra?" (1 "Da", 2 "Ne")
        QString title = QStringLiteral("PROMENA VLASNIKA");
        QString currentPrompt = QStringLiteral("Trenutni vlasnik:");
        QString newPrompt = QStringLiteral("Novi vlasnik:");
        bool notes = true;                     // the two lines on moving every animal
        QString eventsQuestion = QStringLiteral("Prenos i teladi iz registra?");   // empty: not asked
        QString doneText = QStringLiteral("Preneto je %1 grla.");                   // empty: nothing told
        QString okTip{};       // the tips of "&OK" and "&Cancel" (empty: none)
        QString cancelTip{};
        // Not empty: the current owner, shown and not entered.
        QString current{};
        // Not empty: what OK runs once the owners passed the window's checks,
        // in place of the owners engine's change (its count is the done text's %1).
        std::function<data::Result(data::Session &, const QString &from, const QString &to, bool events, int *moved)> move{};
    };
    OwnerChangeWindow(const ui::ProcedureCall &call, const OwnerProfile &profile, Look look);

    QLineEdit *currentOwner() const { return m_first; }
    QLineEdit *newOwner() const { return m_second; }
    QLabel *currentName() const { return m_firstName; }
    QLabel *newName() const { return m_secondName; }
    // OK as the button does it; true when the animals were moved.
    bool transfer();
    int moved() const { return m_moved; }

protected:
    int startup() override;

private:
    static QString transferFailedText(const data::Result &failed);
    bool accept(bool first);
    bool pick(bool first);
    const data::TableDef &ownersOf(bool first) const;

    const OwnerProfile &m_profile;
    Look m_look;
    QLineEdit *m_first = nullptr;
    QLineEdit *m_second = nullptr;
    QLabel *m_firstName = nullptr;
    QLabel *m_secondName = nullptr;
    int m_moved = 0;
};

} // namespace common
