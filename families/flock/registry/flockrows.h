#pragma once
// What the register list and the owner's flock share about their rows: the
// view (the animal with its owner, the owner's place and office, and its
// breed), the colour of a row by the first rule that holds, the query's
// fields and the counters the database counts under the list's locator and
// query.

#include "platform/ui/list/listdeclaration.h"

#include <QtGui/QColor>

namespace flock {

struct FlockProfile;

// The tables of the view by their index in it.
namespace FlockView {
enum Table : int { Animal = 0, Owner = 1, Place = 2, Office = 3, Breed = 4 };
}

// Which of the two lists: every animal, or one owner's flock.
enum class Hub { Register, Flock };

// How an animal's row is drawn: the first rule that holds wins.
enum class RowColour { Default, Culled, Yearling, OutOfShow, OutOfExtracts };
RowColour rowColour(int culled, int yearling, int outOfShow, int outOfExtracts);
// The text colour of a rule (invalid: the list's own); culled animals are
// grey in the register and blue in the owner's flock.
QColor rowRgb(RowColour colour, Hub hub);

// The view's tables joined to the profile's animals.
void joinFlockView(ui::ListDeclaration &d, const FlockProfile &p);
// The row colours of the hub, on the text and the selected background.
void colourFlockRows(ui::ListDeclaration &d, const FlockProfile &p, Hub hub);
// The query-by-example's fields: twenty-five in the register, thirty in the flock.
QList<ui::QueryField> flockQueryFields(const FlockProfile &p, Hub hub);
// The counters, named by `names` in the order all, yearlings, females, males
// and counted by the database; the flock shows the yearlings last.
void countFlock(ui::ListDeclaration &d, const FlockProfile &p, const QStringList &names, Hub hub);

} // namespace flock
