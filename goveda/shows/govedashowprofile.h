#pragma once
// Goveda's shows as the show engine sees them: the commission record lines
// SMOTRAS with the herd kind, the register GRLA, the owners, places,
// holdings, bulls, calvings and the bulls' natural matings PRIPUST; no breed
// groups (the lines are numbered per breed and herd kind), the lines scored
// for good kept by the score take-over.

#include "common/shows/showprofile.h"

namespace goveda {

// The herd kinds of beef cattle: fattening animals (one sequence over all
// owners), autochthonous breeds and suckler cows (numbered per owner).
inline const QString kFattening = QStringLiteral("Tovne");
inline const QString kAutochthonous = QStringLiteral("Autohtone");
inline const QString kSuckler = QStringLiteral("Dojilje");

common::shows::ShowProfile showProfile();

} // namespace goveda
