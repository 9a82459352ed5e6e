#pragma once
// The whole flock register to choose one animal from (its tattoo, identifier,
// owner's code and name; young animals green), with the buttons that start a
// change of the highlighted animal on its buffer: the tattoo and identifier
// changes and the owner change open it.

#include "platform/ui/list/listdeclaration.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>

namespace flock {

struct FlockProfile;

struct FlockChoice
{
    QString title;
    QString idHeader;                 // the identifier's column
    QString idTab;                    // and its tab
    ui::LocatorKind tattooLocator;
    ui::LocatorKind idLocator;
    QList<QPair<QString, QString>> actions;   // button text, procedure
};

// By tattoo (tab "&1) TETOVIR") and by identifier, the owner joined with his
// place and its office for the query, every column read-only, the order kept.
ui::ListDeclaration flockChoiceList(const FlockProfile &flock, const FlockChoice &choice);

} // namespace flock
