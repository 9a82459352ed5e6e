#include "sheeppedigree.h"

#include "handover.h"
#include "itemsheet.h"
#include "marking.h"
#include "orderitems.h"
#include "requestprint.h"
#include "requestview.h"

#include "common/owners/registrylink.h"

using namespace Qt::StringLiterals;

namespace ovce {

const common::extracts::FlockPedigreeWords &SheepPedigree::words()
{
    static const common::extracts::FlockPedigreeWords w{
        .ordersTitle = u"IZRADA PEDIGREA - OVCE"_s,
        .male = u"M"_s,
        .maleCategory = u"ovan"_s,
        .femaleCategory = u"ovca"_s,
        .youngCategory = u"šilježe"_s,
        .letterAnimals = u"грла оваца,"_s,
        .maleSheet = u"MListOvna"_s,
        .maleSheetOther = u"MListOvnaBG"_s,
        .femaleSheet = u"MListOvca"_s,
        .femaleSheetOther = u"MListOvcaBG"_s,
        .sheetDispatcher = {},
        .takenOverCause = u"Prodaja na drzanje"_s,
        .goneFromRegister = {},
        .warnsAtEveryReload = false,
        .youngestFirst = true,
        .itemsDeleted = {},
        .pregnancyMarked = {},
    };
    return w;
}

int SheepPedigree::registryOrganisation()
{
    return int(common::registryLink().organisation);
}

QString organisationRegistrationNumber()
{
    return common::extracts::flockpedigree::registrationNumber();
}

const common::extracts::FlockHandOverTables &sheepHandOverTables()
{
    return SheepOrders::handOverTables();
}

QString itemSheetProcedure(const QString &sex, const QString &mainOrganisation)
{
    return common::extracts::flockpedigree::itemSheet(SheepPedigree::words(), sex, mainOrganisation);
}

data::Result resetMarking(data::Session &session)
{
    return SheepOrders::resetMarking(session);
}

data::Result fillMarking(data::Session &session, const QString &owner, const QString &breed)
{
    return SheepOrders::fillMarking(session, owner, breed);
}

data::Result markAll(data::Session &session, int mark)
{
    return SheepOrders::markAll(session, mark);
}

int markedCount(data::Session &session)
{
    return SheepOrders::markedCount(session);
}

QStringList markedSheep(data::Session &session)
{
    return SheepOrders::markedAnimals(session);
}

QString orderItemRegister(qint32 number, qint16 year)
{
    return common::extracts::flockpedigree::itemRegister(number, year);
}

qint16 orderItemShowYear(qint32 showDay)
{
    return common::extracts::flockpedigree::itemShowYear(showDay);
}

bool fillItemFromRegister(data::Session &session, const QString &acs, const OrderFill &fill, bool parentIdByTattoo)
{
    return SheepOrders::fillItemFromRegister(session, acs, fill, parentIdByTattoo);
}

data::Result fillOrderFromHolding(data::Session &session, const OrderFill &fill, int *added)
{
    return SheepOrders::fillOrderFromHolding(session, fill, added);
}

QStringList requestPrintOrders()
{
    return common::extracts::flockpedigree::requestOrders();
}

QString requestPrintProcedure(const QString &mainOrganisation)
{
    return common::extracts::flockpedigree::requestProcedure(mainOrganisation);
}

std::unique_ptr<report::ViewReport> pedigreeRequest(data::Session &session, const QString &order)
{
    return SheepOrders::pedigreeRequest(session, order);
}

bool readHandedOverRequest(data::Session &session, QWidget *parent)
{
    return SheepOrders::readHandedOverRequest(session, parent);
}

} // namespace ovce
