#pragma once
// The linear (type) scores of a cow as the animal form shows and checks them:
// which traits each breed family scores, with their labels, and whether a
// scored cow's record is complete.

#include <QtCore/QList>
#include <QtCore/QString>

namespace krave {

struct GRLA;

// A trait score or a defect: its label on the form and its GRLA field.
struct LinearItem
{
    const char *label;
    int field;
};

enum class LinearFamily { None, Holstein, Simmental, BrownSwiss };

// The family of a breed code by its first character, compared exactly
// ("H" and "R" Holstein, "S" Simmental, "B" Brown Swiss). The animal form
// chooses its linear-score tabs by it, on the code upper-cased.
LinearFamily linearFamily(const QString &breed);

const QList<LinearItem> &linearTraits(LinearFamily family);
const QList<LinearItem> &linearDefects(LinearFamily family);

// False when the cow has a scoring date, belongs to a family and her scorer's
// name or one of her family's traits is missing (0). The defects, OTK and the
// summary scores are not checked.
bool linearScoresComplete(const GRLA &animal);

} // namespace krave
