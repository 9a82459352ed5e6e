#pragma once
// "PODSTICAJ": the figures of a priced subsidy request before it is printed.

#include "common/letters/officialforms.h"

#include <QtCore/QStringList>

class QWidget;

namespace common {

// "PODSTICAJ": the number of animals (primed with `animals`), the amount per
// animal (primed 25,000.00), the copies (at least 1) and, when `kinds` is not
// empty, the option "Tip obrasca" (the first chosen). Cancel leaves one copy.
// The values are `values`' and stay there; `kind` receives the option chosen.
bool subsidySettings(QWidget *parent, SubsidyCalculation &values, int animals, const QStringList &kinds = {},
                     QString *kind = nullptr);
// The same with the amount per animal primed `amount` each time.
bool subsidySettings(QWidget *parent, SubsidyCalculation &values, int animals, core::Decimal amount,
                     const QStringList &kinds = {}, QString *kind = nullptr);

} // namespace common
