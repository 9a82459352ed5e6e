#pragma once
// IspisTabele1OOO: Table 1 of the animals in the registration system, for the
// whole organisation (the animal list's "T1"), its animals read through the
// list's query, printed with the producer block of the list's current owner.

#include "common/shows/table1.h"
#include "common/shows/table1window.h"

#include "platform/ui/procedure.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QWidget;

namespace data { class Session; }
namespace report { class PageSink; }

namespace krave {

// The animals and calves as Table 1 reads them (`owner` empty: every owner;
// an owner's calves are the calvings booked to him), `progress` told how far
// the reading got. When the query is refused or a read fails, an empty table
// and in `error` the message to show: what happened and what to do, then the
// engine's words.
common::shows::Table1 readTable1(data::Session &session, const QString &owner, const QString &query,
                                 const common::shows::Table1Options &options, QString *error = nullptr,
                                 const common::shows::Table1Progress &progress = nullptr);
// What a table tells when `what` (UTF-8, "Grla nisu pročitana") could not be
// read: that nothing is printed and what to do, then the engine's words.
QString table1UnreadText(const char *what, const QString &engineWords);

// The same under the window "Obrada u toku...".
common::shows::Table1 readTable1InWindow(data::Session &session, const QString &owner, const QString &query,
                                         const common::shows::Table1Options &options, QWidget *parent,
                                         QString *error = nullptr);

// The print of a table onto `sink` (tests), or through the output choice.
bool renderTable1(data::Session &session, const common::shows::Table1 &table, report::PageSink &sink);
ui::ResponseCode printTable1(data::Session &session, const QString &query, QWidget *parent);

// One owner's table (the owner and place current in the session) as
// IspisTabele1 prints it: the producer block with the first three of the
// owner's `holdings` side by side. Onto `sink` when given (tests), otherwise
// through the output choice.
ui::ResponseCode printOwnerTable1(data::Session &session, const common::shows::Table1 &table,
                                  const QStringList &holdings, QWidget *parent, report::PageSink *sink = nullptr);

} // namespace krave
