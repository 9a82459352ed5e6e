#pragma once
// Goveda's side of the calving-save service: the calf's breed shares from
// its sire and dam (IzracunajGeneTeleta), the insemination a calving form
// takes, the register lock and the write of a calving with its follow-ups on
// the TOV_ tables. Nobody logs in to Goveda, so every user may change any
// calving; the register lock still holds.

#include "common/calvings/calvingrules.h"
#include "common/calvings/calvingsave.h"

#include "platform/ui/procedure.h"

#include <QtCore/QList>

#include <functional>

#include <optional>

class QWidget;
namespace data {
class Result;
class Session;
} // namespace data

namespace goveda {

// IzracunajGeneTeleta: the calf's four breeds and shares, the largest first,
// from the bull of herd-book number `sire` and the animal `dam`, read apart
// from the record buffers (the caller's GRLA, Majke and BIKOVI rows stay as
// they were). All blank when either is missing; a dam without any breed
// code gives `currentBreed` (the current animal's breed) at 100. All blank
// too when either cannot be read, and then `read` (when given) holds why.
QList<common::BreedShare> izracunajGeneTeleta(data::Session &session, const QString &sire, const QString &dam,
                                              const QString &currentBreed, data::Result *read = nullptr);

// A calving form's OK: the calving in the session's Promene buffer takes the
// calf's shares from its sire and the cow in the GRLA buffer, unless her
// breed note begins with "." (the shares typed on the calving stay). When
// the parents cannot be read nothing is taken, the calving is not to be
// saved and that is told over `parent`: false.
bool takeCalfGenes(data::Session &session, QWidget *parent);

// A calving form's OK: the calving with a bull's herd-book number and no
// bull ID takes the ID of that bull. When the bulls cannot be read that is
// told over `parent` and the calving is not to be saved: false.
bool takeBullsId(data::Session &session, QWidget *parent);

// The day the calving register is locked to (0: not locked).
qint32 registerLockDay();
// Goveda's user: no login, every user is the administrator.
common::CalvingUser calvingUser();

// The insemination that led to a calving of `cow` on `day`: read from 330
// days before, the latest from 315 to 225 days before whose finding does
// not begin with "-". None too when the inseminations cannot be read, and
// then `read` (when given) holds why.
std::optional<common::InseminationRecord> calvingInsemination(data::Session &session, const QString &cow, qint32 day,
                                                              data::Result *read = nullptr);

// Before a form shows a change or a delete of a calving stored on
// `storedDay`: the register's lock, shown; true when refused.
bool calvingRequestRefused(ui::RequestCode request, qint32 storedDay, QWidget *parent = nullptr);

// Goveda's tables as the calvings engine names them (the layouts Krave's are):
// GRLA keyed on IDG, the calvings Promene, the young stock Podmlad, Osemen.
const common::CalvingTables &calvingTables();

// The service on Goveda's tables; its row identifiers come from the source
// set with setCalvingRowIdSource (the clock and the random source unless set).
common::CalvingSave calvingService(data::Session &session);
void setCalvingRowIdSource(common::CalvingSave::RowIdSource source);

// The Promene buffer's row written (insert, change, delete) through the
// service with the follow-ups of the calving form: the cow's parity and
// last calving (only ever raised, on a delete too), the calf's animal row
// and young-stock row. `followUps` off writes the row alone; `calfRegister`
// says when the calf's animal row takes the calving's register data.
common::CalvingSaveResult saveCalving(data::Session &session, common::CalvingSave &service,
                                      common::CalvingWriteKind kind, qint32 storedDay,
                                      const std::function<data::Result()> &writeRow, bool followUps = true,
                                      common::CalfRegisterPolicy calfRegister = common::CalfRegisterPolicy::Always);

} // namespace goveda
