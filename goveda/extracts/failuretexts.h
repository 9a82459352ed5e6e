#pragma once
// What the extracts tell when a read, a fill or a send fails: in Serbian what
// happened and what to do, then the engine's own words on a line of their own.

#include "families/cattle/extracts/failuretexts.h"

#include <QtCore/QString>

namespace data { class Result; }

namespace goveda::extracts {

// A print whose animals could not be read, and a failed send's advice: the cattle's own texts.
using cattle::extracts::extractUnread;
using cattle::extracts::sendFailedAdvice;

// The list's query could not be applied to the animals: nothing printed or sent.
QString queryUnread(const QString &engineWords);

// The first-calvers of the period could not be gathered: the list stays empty.
QString firstCalversUnfilled(const data::Result &failed);

// The Sarole books were left as they were.
QString saroleBooksUnchanged(const data::Result &failed, const QString &mark = QString());

} // namespace goveda::extracts
