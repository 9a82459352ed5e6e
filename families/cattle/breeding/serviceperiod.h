#pragma once
// The service period of a female: the days from her giving birth in a period
// to her conception. One statement fills a session work table for the
// pregnant or the open females:
// - the birth: the latest birth of the period (from..to, both included) of an
//   animal not culled whose owner is active, with the highest parity of the
//   period's births;
// - the service: the latest after that birth up to `to`, and how many there
//   were; the owner's place must exist;
// - pregnant: that service's finding is not "-" and does not begin with "N"
//   (an empty one included), and it lies at most `guardDays` after the birth;
//   the period ends at the service;
// - not pregnant: the finding is "-" or begins with "N", and `to` lies at most
//   `guardDays` after the birth; the period ends at `to`.
// Everything runs on the server. The tables and columns are the program's, by
// their roles (ServicePeriodTables).

#include "families/cattle/breeding/breedingroles.h"
#include "common/breeding/labelledstatements.h"

#include <QtCore/QStringList>

namespace data { class Dialect; }

namespace cattle::breeding {

enum class Pregnancy { Pregnant, NotPregnant };

// What the service periods know of a program's tables: each by its dictionary
// label, each column by the role it plays. Nothing is filled by default; each
// program fills them from its dictionary (Krave's: GRLA keyed on IDG,
// VLASNICI, MESTA, the calvings Promene, the inseminations Osemen and the
// work table SPERIOD). A column role left empty is one the program does not
// keep: the work table then gets 0 or blank in its place (a parity of 0, an
// owner always active, an animal never culled). The tables and the columns
// that join them are needed; the statement is refused without them.
struct ServicePeriodTables
{
    struct Animals
    {
        QString table = {};
        QString identifier = {};
        QString owner = {};
        QString dam = {};
        QString birthDay = {};
        QString sire = {};
        QString breed = {};
        QString shortIdentifier = {};
        QString herdBook = {};
        // A culled animal: its status is `culledStatus`, or its culling day is not 0.
        QString status = {};
        QString culledStatus = {};
        QString cullingDay = {};
    } animals = {};
    OwnerRoles owners = {};
    PlaceRoles places = {};
    // The births (calvings, lambings) and the services (inseminations, matings).
    struct Births
    {
        QString table = {};
        QString animal = {};         // the dam's identifier
        QString day = {};
        QString parity = {};
    } births = {};
    struct Services
    {
        QString table = {};
        QString animal = {};
        QString day = {};
        QString finding = {};
        QString sire = {};
    } services = {};
    // The work table the statement fills, its columns by what they receive.
    struct Work
    {
        QString table = {};
        QString identifier = {};
        QString dam = {};
        QString birthDay = {};
        QString sire = {};
        QString lastBirth = {};      // the period's latest birth
        QString births = {};         // its parity
        QString lastService = {};
        QString services = {};       // how many services since the birth
        QString periodEnd = {};
        QString days = {};           // the service period's length
        QString serviceSire = {};
        QString owner = {};
        QString ownerName = {};
        QString place = {};
        QString placeName = {};
        QString breed = {};
        QString shortIdentifier = {};
        QString office = {};
        QString herdBook = {};
        // Further columns of the program's layout, set to 0 or blank.
        QStringList zeroed = {};
        QStringList blank = {};
        // The keys the lists and prints read it by: the short identifier, the owner.
        QString listKey = {};
        QString printKey = {};
    } work = {};
    // The regional office in the session's buffer (the period dialog's), named on the lists and prints.
    struct Offices
    {
        QString table = {};
        QString code = {};
        QString name = {};
        QString address = {};
        QString place = {};
    } offices = {};
};

struct ServicePeriodQuery
{
    qint32 from = 0;
    qint32 to = 0;
    Pregnancy which = Pregnancy::Pregnant;
    int guardDays = 1500;
    int bullWidth = 15;   // the insemination's bull is cut to this many characters
    // The open cows are judged by their first service after the calving
    // (else by their last, as the pregnant ones are).
    bool openFromFirstService = false;
};

// The refusal of the roles the statement needs and the program left empty:
// an error naming the first ("ServicePeriodTables.births.day ?"); ok when all are filled.
data::Result missingServicePeriodRole(const ServicePeriodTables &tables);

// The statement over filled tables (missingServicePeriodRole() is ok: asserted).
common::breeding::LabelledStatement servicePeriodStatement(const data::Dialect &dialect, const ServicePeriodQuery &query,
                                         const ServicePeriodTables &tables);

} // namespace cattle::breeding
