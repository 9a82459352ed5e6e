#pragma once
// The buttons and pop-up menus of the register's list and of the owner's
// flock's list, both programs' rows in their shared order, each in the
// program's words; the program's own rows follow the shared ones.

#include "flockprofile.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace flock {

struct FlockButtonWords
{
    QString production;                       // the production list's button on both lists
    QString births;                           // the births list's button on both lists
    QString registerRequest, flockRequest;    // the herd-book request's button on each list
    QString males;                            // the register's list of the males
    QString extract, supplement;              // the flock's extract and its supplement
    QString extractTip{};                     // the tip of both (empty: none)
    QList<FlockButton> registerTail{}, flockTail{};   // the program's own rows after the shared ones
};

// Sets the profile's register and flock buttons and menus; the production
// list is the profile's, the flock's show button starts the show choice's
// own procedure or, when it has none, its show list.
void takeButtons(FlockProfile &profile, const FlockButtonWords &words);

} // namespace flock
