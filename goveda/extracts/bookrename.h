#pragma once
// The Sarole books: every calving's book and previous book whose code begins
// with "C" takes "Š" in its place, the rest of the code kept ("C12" -> "Š12"),
// in one transaction; a second run finds nothing to change.

#include "platform/data/error.h"
#include "platform/ui/procedure.h"

#include <functional>

namespace data { class Session; }

namespace goveda::extracts {

struct BookRename
{
    int previousBooks = 0;   // calvings whose PREKNJIGA changed
    int books = 0;           // calvings whose KNJIGA changed
    // After a failure: "#A " when the previous books' statement failed, "#B "
    // when the books' one did (empty when neither ran, as when the table did not open).
    QString failedMark{};
};

// `beforeEach` runs before each of the two statements (the progress window's step).
data::Result renameSaroleBooks(data::Session &session, BookRename *renamed = nullptr,
                               const std::function<void()> &beforeEach = {});

// PromenaKnjigeSarole: the question, then the rename with the counts told.
ui::ResponseCode saroleBooksProcedure(const ui::ProcedureCall &call);

} // namespace goveda::extracts
