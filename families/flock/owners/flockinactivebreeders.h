#pragma once
// The flock programs' print of their inactive breeders (IspisNeaktivnihO).

#include "common/owners/inactivebreeders.h"

#include "platform/data/session.h"

#include <QtCore/QString>

#include <memory>

namespace flock {

// The breeders whose contract ended within the period, by name, under the
// setup's species word, numbered as the setup says, `query` (the list's)
// narrowing them.
template<class T>
std::unique_ptr<report::ViewReport> flockInactiveBreedersPrint(data::Session &session, const QString &query)
{
    using Owners = typename T::Owners;
    return common::inactiveBreedersPrint<Owners, typename T::Places>(session, Owners::Key::PO_IMENU, T::setup().species,
                                                                     query, T::setup().inactiveNumberedByCode);
}

} // namespace flock
