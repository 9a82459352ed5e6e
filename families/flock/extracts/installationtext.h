#pragma once
// The letterheads' texts that belong to the installation, not to one
// organisation's settings (the main breeding organisation's name, place,
// address and telephones; the agrarian-payments authority's place and
// address): read from the installation's settings file, section
// [Letterhead]; a value the program holds under the same name comes first.

#include <QtCore/QString>

namespace flock {

// The text under `name`, cut of its trailing blanks (empty: neither holds it).
QString installationText(const QString &name);

} // namespace flock
