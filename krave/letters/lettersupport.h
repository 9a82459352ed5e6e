#pragma once
// What the letters' sources share: texts without trailing blanks, a value
// through its picture, and one row read by key without touching the caller's
// record buffer.

#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"

#include <QtCore/QString>

#include <optional>

namespace krave::Internal {

using core::clipped;

inline QString pictured(const QString &picture, const QVariant &value)
{
    return core::Picture::cached(picture).format(value);
}

inline QString setting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name));
}

// The row of `Record` whose key `key` the values set by `setKey` find, or none;
// the session's buffer of that table holds again what it held before.
template<class Record, class SetKey>
std::optional<Record> readRow(data::Session &session, int key, SetKey setKey)
{
    Record &buffer = session.record<Record>();
    const Record saved = buffer;
    data::TableAccess &access = session.access<Record>();
    std::optional<Record> row;
    if (access.open()) {
        buffer = Record();
        setKey(buffer);
        if (access.fetch(key))
            row = buffer;
        access.close();
    }
    buffer = saved;
    return row;
}

} // namespace krave::Internal

namespace krave::Internal {

// The first `count` holding identifiers of an owner in holding order, into
// `out`; the failed read when they could not be read (never fewer than he
// has). The session's HIDOVI buffer is left as it was.
data::Result ownerHoldings(data::Session &session, const QString &owner, int count, QStringList *out);

// The end of a read through rows: success at the end of the rows, the error
// of a read that failed before it.
inline data::Result readEnd(const data::Result &last)
{
    return last || last.code() == data::RecordNotFound ? data::Result() : last;
}

// The organisation's name, address and place as the prints head their pages.
QString firmName();

} // namespace krave::Internal
