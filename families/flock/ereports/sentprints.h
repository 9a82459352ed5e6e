#pragma once
// The prints of the rows a request period sent, over a central table of the
// small-ruminant layout (the program's declaration of it): the productivity
// control by owner and breed, each group numbered from page 1 and the grand
// total on a page of its own; the culled animals in Cyrillic in a chosen order,
// a ram marked "*".

#include "requestperiods.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace data {
class Session;
struct TableDef;
}
namespace report {
class ViewReport;
}

namespace flock::ereports {

// The settings hold the organisation's name, address and place in 64 characters each: the prints show them whole.
inline constexpr int organisationWidth = 64;

struct SentPrintTexts
{
    QString organisation;   // the organisation's name
    QString species;        // "OVACA": the productivity print's title ends with it
    QString youngPlural;    // "jagnjadi"
    int productivityNameWidth = 64;   // the characters of the organisation's name the productivity print shows
    QString address = QString();   // the organisation's address and place (the register's heading)
    QString place = QString();
    QString birthsTitle = QString();   // the register's title ("ЈАГЊЕЊА")
    QString young = QString();         // the young's column heading ("Ј А Г Њ Е")
    QString birth = QString();         // the birth's column heading ("Јагњење")
    QString atBirth = QString();       // the birth weight's heading ("јагњењу")
    // The productivity print's headings of the animal and its figures.
    QString animal = QString();        // "O V C A"
    QString origin = QString();        // "POREKLO OVCE"
    QString lastBirth = QString();     // "jagnj.", under "Datum posl."
    QString births = QString();        // "jagnjenja", under "Broj"
    QString yield = QString();         // "vune", under "Prinos"
    // The productivity print's "Prosek:" has the young weaned's average too
    // (the goats' print has none under them).
    bool weanedAverage = true;
    // The culled animals' print: the last birth's and the births' headings.
    QString afterBirths = QString();   // "Јагњења", under "Датум после"
    QString birthOrder = QString();    // "Јагњење по реду"
};

std::unique_ptr<report::ViewReport> productivityPrint(data::Session &session, const data::TableDef &table,
                                                      const RequestPeriod &period, const SentPrintTexts &texts);

// The lambing register's rows in Cyrillic by breed, register year and number,
// two lines a lamb, with upright headings and the count of lambs at the end.
std::unique_ptr<report::ViewReport> registerPrint(data::Session &session, const data::TableDef &table,
                                                  const RequestPeriod &period, const SentPrintTexts &texts);

// The orders of the culled animals' print ("PO VLASNIKU", ...).
QStringList culledPrintOrders();
std::unique_ptr<report::ViewReport> culledPrint(data::Session &session, const data::TableDef &table,
                                                const RequestPeriod &period, const QString &order,
                                                const SentPrintTexts &texts);

} // namespace flock::ereports
