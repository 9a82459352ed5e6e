#pragma once
// KomisijskiPrvoPras: the commission record (in Latin letters) of the sows
// whose first litter fell in the first-farrowing list's period, by owner (the
// totals take in the period's litters of every sow read, printed or not), and
// the running numbers it gives them written into their latest show slots once
// the print has completed.

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// The first-farrowing list's choices: the period, its office (through the
// owner's place) and the one owner whose record it is; no breed limit.
struct FirstFarrowingRecordChoice
{
    qint32 from = 0, to = 0;
    int office = 0;
    QString owner;
    qint32 reportDate = 0;
    bool allBreeds = false;
    QString query;
};

// A printed sow's running number and the show slot (1..6) it goes to.
struct SlotNumber
{
    QString id;
    int slot = 0;
    int number = 0;
};

// The record; each printed sow whose latest show slot has no number yet is
// appended to `numbers` (the list is emptied first).
std::unique_ptr<report::ViewReport> firstFarrowingRecord(data::Session &session, const FirstFarrowingRecordChoice &choice,
                                                         std::shared_ptr<QList<SlotNumber>> numbers);
// The numbers into the slots that still hold 0, in one transaction.
data::Result writeSlotNumbers(data::Session &session, const QList<SlotNumber> &numbers);

void registerFirstFarrowingRecord(ui::ProcedureRegistry &registry);

} // namespace svinje
