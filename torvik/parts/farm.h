#pragma once
// The farm Torvik serves: the organisation, the owner code and the name that
// the herd-book program wrote into the hand-off file for it. Read once at the
// start; every list keeps to the farm's owner.

#include "platform/data/error.h"

#include <QtCore/QString>

namespace data { class Session; }

namespace torvik {

struct Farm
{
    int organisation = 0;      // 0: none (the database DRVC_XXX)
    QString owner;             // the farm's owner code
    QString name;              // the farm's name
    // The owner is a cattle owner of the organisation's database; the lists
    // of a farm whose owner is not stay empty.
    bool ownerAccepted = false;
    // The hand-off file was there but could not be used (told at the start):
    // no farm, yet not a file still to be taken.
    bool handOffRefused = false;
};

// The farm of this run (set at the start).
const Farm &farm();
void setFarm(const Farm &farm);

// What the hand-off file says: the farm, or why it is refused (a file that
// the cows' program did not write, a row its columns cannot hold, a file
// damaged, locked or not to be opened), told with the file, what to do and,
// where the engine failed, its words. A missing file is no farm and no refusal.
// The file and its copy in the data root are the cows' database's
// (families/cattle/owners/cowsfarmfile.h).
struct HandOffReading
{
    Farm farm;
    QString refusal;
};
HandOffReading readHandOff(const QString &folder);
QString handOffPath(const QString &folder);

// Whether the farm's owner is a cattle owner (VLA:GOVEDA) of the
// organisation's database, into `cattle`; a blank code never is. A read of
// the owners that failed comes back as it failed (and says nothing of the
// owner: `cattle` is false). Reads, writes nothing.
data::Result readCattleOwner(data::Session &session, const QString &owner, bool *cattle);

// What is said at the start when the farm's owner is not accepted; with no
// owner at all (a fresh installation), where the hand-off file comes from and
// where in `folder` it goes.
QString ownerRefusal(const Farm &farm, const QString &folder);

} // namespace torvik
