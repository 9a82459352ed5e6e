#pragma once
// What the review statements are written with, here and in a family's
// statements over its own work tables: a statement's "$(name)" placeholders
// replaced by the tables (as "{label}") and columns of the roles
// (ReviewTables), the names every statement over animals, owners and places
// uses, and the check that a statement's roles are filled.

#include "reviewstatements.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <initializer_list>
#include <utility>

namespace common::reviews::Internal {

using Names = QList<std::pair<const char *, QString>>;

// "{label}": a table by its dictionary label.
QString braced(const QString &label);

// The statements of `run` are built only over tables that name every role
// they need: the windows refuse the others first (missingReviewRoles).
void require(const ReviewTables &t, ReviewRun run);

// $(animals) g, $(g.id), $(g.owner), $(g.breed), $(g.status), $(g.culled),
// $(owners) v, $(v.code), $(v.place), $(places) m, $(m.code), $(m.office).
Names animalNames(const ReviewTables &t);

// The statement with every "$(name)" replaced by its text, of `names` first,
// then of `common`.
QString sqlOf(const QString &sql, const Names &common, std::initializer_list<std::pair<const char *, QString>> names = {});

// The animal's owner and the owner's place, joined to the animal `g`.
extern const char *const kOwnerAndPlace;

} // namespace common::reviews::Internal
