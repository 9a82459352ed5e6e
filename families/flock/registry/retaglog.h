#pragma once
// The re-tag log of a flock register: the list "SPISAK REMARKIRANIH GRLA"
// (every change with the tattoo and owner of the animal that carries the new
// identifier now), its "&ISPIS" handing the list's query to the print, and a
// hidden "PONOVO REMARKIRAJ" that a key reveals and that runs the logged
// change once more over the program's identifier profile; the print of a
// period's changes in one of three orders. A program fills the declaration
// from its dictionary (`sharedFlockRetagLog` for the small ruminants' shared
// names) and registers the list and the print by the names its menu uses.

#include "platform/data/error.h"
#include "platform/report/pdfreportwriter.h"

#include <QtCore/QString>
#include <QtGui/QKeySequence>

#include <functional>
#include <memory>

namespace data {
class Session;
struct TableDef;
} // namespace data
namespace report {
class ViewReport;
}
namespace ui {
class ProcedureRegistry;
}

namespace common {
struct AnimalProfile;
}

namespace flock {

struct FlockRetagLog
{
    // The log: one row per change.
    const data::TableDef *log = nullptr;
    int oldId = -1;
    int newId = -1;
    int day = -1;
    int time = -1;
    int user = -1;
    int workstation = -1;
    int changeOwner = -1;   // the animal's owner when it changed
    int byOld = -1;    // keys
    int byNew = -1;
    int byDay = -1;
    // The animal carrying the new identifier, and its owner.
    const data::TableDef *animals = nullptr;
    int animalId = -1;
    int tattoo = -1;
    int owner = -1;
    const data::TableDef *owners = nullptr;
    int ownerCode = -1;
    int ownerName = -1;

    // The key that shows "PONOVO REMARKIRAJ" and the profile its repeat runs over.
    QKeySequence repeatKey;
    std::function<const common::AnimalProfile &()> idProfile;
    // The names the list and the print are registered and called by.
    QString listName = QStringLiteral("BrowseRemark");
    QString printName = QStringLiteral("IspisRemarkiraniGrla");
    // The word before the print's page number in its footer ("Page"); empty: the number alone.
    QString pageLabel = QString();
    // The print's dates: the period in its header and each row's day.
    QString printDatePicture = QStringLiteral("@d6.");
    // A click on a column header of the list orders it by that column.
    bool headerSorting = false;
    // The print's PDF document information (all empty: the program's default naming).
    report::PdfDocumentInfo printDocument{};
};

template<class Log, class Animals, class Owners>
FlockRetagLog sharedFlockRetagLog(QKeySequence repeatKey, std::function<const common::AnimalProfile &()> idProfile)
{
    using L = typename Log::Field;
    return {.log = &Log::def(),
            .oldId = L::STARI_ID,
            .newId = L::NOVI_ID,
            .day = L::DATUM,
            .time = L::VREME,
            .user = L::KORISNIK,
            .workstation = L::IME_RACUNARA,
            .changeOwner = L::SH_VLASNIKA,
            .byOld = Log::Key::PO_STAROM,
            .byNew = Log::Key::PO_NOVOM,
            .byDay = Log::Key::PO_DATUMU,
            .animals = &Animals::def(),
            .animalId = Animals::Field::ACS,
            .tattoo = Animals::Field::TETOVIR,
            .owner = Animals::Field::SH_VLASNIKA,
            .owners = &Owners::def(),
            .ownerCode = Owners::Field::SH_VLASNIKA,
            .ownerName = Owners::Field::IME,
            .repeatKey = repeatKey,
            .idProfile = std::move(idProfile)};
}

// The list, by `log.listName`.
void registerFlockRetagLog(ui::ProcedureRegistry &registry, const FlockRetagLog &log);
// The print, by `log.printName`: the order, then the period ("OdDoDatuma"),
// then the list's handed query once.
void registerFlockRetagLogPrint(ui::ProcedureRegistry &registry, const FlockRetagLog &log);

// The changes from `from` to `to` in the order named "1)PO DATUMU", "2)PO NOVOM ID" or
// "3)PO STAROM ID".
std::unique_ptr<report::ViewReport> flockRetagLogPrint(data::Session &session, const FlockRetagLog &log,
                                                       const QString &order, qint32 from, qint32 to);

} // namespace flock
