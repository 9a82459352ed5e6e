#pragma once
// "Upis podataka o poreklu": every horse of the register taken into the origin
// records (a horse's record made when it has none, its parents' names set
// where the register names them), then every record's empty ancestors
// completed from its dam's and sire's records, in set-based statements
// generated from the ancestor positions, all in one transaction.

#include "common/registry/pedigreelink.h"

#include <QtCore/QStringList>

#include <functional>

namespace data {
class Session;
}

namespace ui {
class ProcedureRegistry;
}

namespace rudiv {

// The condition that a parent's name (the SQL column `column`) is a word for
// an unknown parent: "Nepoznat", "Nepoznata", "Nepoznato", "NN", "N.N.", in
// any case.
QString unknownParentSql(const QString &column);
// The merge's statements: the parents' names of the horses' records (a parent
// renamed to a horse with an origin record of its own first losing the
// previous parent's chip, year, place and ancestors; a word for an unknown
// parent changing nothing), then the records of the horses that have none.
QStringList originMergeSql(const data::Session &session);
// The 118 completions in their order: chips, names, years and places, each
// on the dam's side, then the sire's; the parent's own value first, then its
// ancestors'. Each fills a column only where it is empty or NULL (0 for a year).
QList<common::LinkStatement> originCompletionStatements();
// The names that more than one horse of the register carries (letters' case folded).
QString duplicateHorseNamesSql(const data::Session &session);

// The merge and the completion without the question and the window, in one
// transaction; a failure's driver text, mark and code in `failure`; `step`
// hears each statement before it runs.
data::Result fillOrigins(data::Session &session, QString *failure, const std::function<void()> &step = {});

void registerOriginFill(ui::ProcedureRegistry &registry);

} // namespace rudiv
