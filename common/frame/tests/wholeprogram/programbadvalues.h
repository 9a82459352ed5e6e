#pragma once
// A program started as its main starts it, over its small organisation
// database, for a table of dates and numbers that do not read typed into its
// form, dialog and period window (uitest::expectBadValuesRefused): the windows
// are called as the frame calls them, and what is stored is every table's
// count of rows, which must not change.

#include "programstart.h"

#include "badvalues.h"

#include <vector>

namespace programtest {

class ProgramBadValues : public ProgramStartedAsMain
{
protected:
    // Each value refused naming its field, nothing stored in any table.
    void expectRefused(const std::vector<uitest::BadValue> &cases)
    {
        uitest::expectBadValuesRefused(uitest::windowCallOn(session, start->frame()), *messages, cases, [this] {
            return uitest::rowsOfEveryTable(*session, programUnderTest().dictionary());
        });
    }
};

} // namespace programtest
