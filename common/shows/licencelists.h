#pragma once
// The males of the animal register by the state of their breeding licence:
// an active licence, an expired one, one expiring within 60 days, a request
// sent within the working period, older than 12 months without a valid
// licence, older than two years without offspring. One list window and one
// print for the six; each member differs in its filter, the period asked
// first, the request day's column and the offspring counts, which live in a
// work table private to the window's connection.

#include "platform/ui/list/listdeclaration.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

namespace data {
class Session;
struct TableDef;
}
namespace report { class ViewReport; }
namespace ui { struct ProcedureCall; enum class ResponseCode; }

namespace common::shows {

enum class LicenceList { Active, Expired, Expiring, WithoutOffspring, WithoutRequest, RequestsSent };

struct LicenceListProfile
{
    const data::TableDef *animals = nullptr;
    int byTattoo = -1, byId = -1;   // the orders
    struct
    {
        int tattoo = -1, id = -1, key = -1, part = -1, herdBook = -1, owner = -1, birthDay = -1, breed = -1, sex = -1,
            culledDay = -1, licence = -1, validUntil = -1, requestDay = -1;
    } animal;
    QString male;   // the sex of a male
    // The owners (code, name, place), places (code, office), offices (code).
    const data::TableDef *owners = nullptr, *places = nullptr, *offices = nullptr;
    int ownerCode = -1, ownerName = -1, ownerPlace = -1, placeCode = -1, placeOffice = -1, officeCode = -1;
    // The birth register: the sire's identifier of each young.
    const data::TableDef *births = nullptr;
    int birthSire = -1;
    // The offspring counts: the animal and its count, under `offspringName`.
    const data::TableDef *offspring = nullptr;
    int offspringAnimal = -1, offspringCount = -1;
    QString offspringName;
    // Per member (in the order of LicenceList): procedure, window title, print, print title.
    std::array<QString, 6> procedures, titles, prints, printTitles;
    QString countCaption;   // "UKUPNO ...:"
    bool headerSorting = false;   // a click on a column heading sorts the list by it
    QString periodDialog;   // asked before the requests sent open
    QString queryFamily;
    QList<ui::QueryField> queryFields;
};

// The member's filter in the filter language, with today's day number in
// place; the period's ends are day numbers or named values of the list.
QString licenceFilter(const LicenceListProfile &p, LicenceList which, qint32 today, const QString &from,
                      const QString &to);

// Fills the offspring counts anew: a row per living male with the number of
// young that name it as sire. Returns the failures told ("#A <text>", "#B <text>").
QStringList countOffspring(data::Session &session, const LicenceListProfile &p);

// The member's list window.
ui::ResponseCode runLicenceList(const ui::ProcedureCall &call, const LicenceListProfile &p, LicenceList which);

// The member's print, narrowed by `query` (the list's, in the filter language).
std::unique_ptr<report::ViewReport> licenceListPrint(data::Session &session, const LicenceListProfile &p,
                                                     LicenceList which, qint32 today, qint32 from, qint32 to,
                                                     const QString &query);

} // namespace common::shows
