#pragma once
// The owners and their places as the breeding reviews name them: each table
// by its dictionary label, each column by the role it plays; nothing is
// filled by default (Krave's: VLASNICI by SH_VLASNIKA, MESTA by SH_MESTA).

#include <QtCore/QString>

namespace cattle::breeding {

struct OwnerRoles
{
    QString table = {};
    QString code = {};
    QString place = {};
    QString name = {};
    QString inactive = {};       // not 0: the owner is inactive
    QString assistant = {};      // the assistant's code, a query field of the lists
};

struct PlaceRoles
{
    QString table = {};
    QString code = {};
    QString name = {};
    QString office = {};
};

} // namespace cattle::breeding
