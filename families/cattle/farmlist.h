#pragma once
// The head of the farm list (IspisFarmListaM) both cattle programs print for
// an owner: the owner's name, address, place and phone on the left, the
// breeder codes to fill in by hand, the title "FARM LIST" and, on the right,
// the organisation that takes the samples ("UZORKIVAČ").

#include "platform/report/item.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace common::cattle {

// The sampling organisation as the program's settings name it.
struct SamplingOrganisation
{
    QString name;
    QString address;
    QString place;
    QString phones;
};

QList<report::Item> farmListHeader(const SamplingOrganisation &sampler);

} // namespace common::cattle
