#pragma once
// Table 1 of a holding in its three forms: the land (IspisTabele1: the
// current owner's live animals, the owner's calves of the last 366 days on
// request, males apart), the change of owner (IspisTabele1PV: the owner's
// animals not marked to stay, in the order chosen) and the organisation
// (IspisTabele1OOO: every live animal, all female calves of the last 366 days
// on request). The animals are read in a few statements, classified by the
// Table 1 component of common/shows and printed from memory, within the
// widths of the work table's columns (two users print at once without
// meeting). A list's query narrows the animals read.

#include "common/shows/table1.h"
#include "common/shows/table1window.h"

#include <QtCore/QSet>
#include <QtCore/QString>

#include <optional>

class QWidget;
namespace data { class Session; }
namespace report { class PageSink; }
namespace ui { enum class ResponseCode; }

namespace goveda {

// The identifiers (trimmed, upper-cased) of the animals a list's query lets
// through, read through the animal list's view (its tables named as there);
// `owner` not empty: that owner's only. Nothing, with `error`, when the query
// cannot be applied.
std::optional<QSet<QString>> queriedAnimals(data::Session &session, const QString &owner, const QString &query,
                                            QString *error);

enum class HoldingTable1 { Land, ChangeOfOwner, Organisation };

struct HoldingTable1Options
{
    qint32 today = 0;
    bool checksEntered = false;   // the pregnancy checks are entered
    bool youngStock = false;      // the calves of the calving register too
    common::shows::ChangeOfOwnerOrder order = common::shows::ChangeOfOwnerOrder::ShowNumber;
    common::shows::Table1Progress progress = nullptr;   // told how far the reading got
};

// The table of the session's current owner (every owner for the
// organisation), its animals narrowed by `query` (the animal list's query
// language); empty with `error` set when the query cannot be applied or a
// statement fails.
common::shows::Table1 readHoldingTable1(data::Session &session, HoldingTable1 kind, const QString &query,
                                        const HoldingTable1Options &options, QString *error = nullptr);

// The land or organisation table read under the window "Obrada u toku...".
common::shows::Table1 readHoldingTable1InWindow(data::Session &session, HoldingTable1 kind, const QString &query,
                                                const HoldingTable1Options &options, QWidget *parent,
                                                QString *error = nullptr);

// The printed form of `table` with the block of the session's current owner,
// onto `sink` when given (tests), otherwise through the output choice.
ui::ResponseCode printHoldingTable1(data::Session &session, HoldingTable1 kind, const common::shows::Table1 &table,
                                    QWidget *parent, report::PageSink *sink = nullptr);

} // namespace goveda
