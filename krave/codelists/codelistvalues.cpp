/*
 * Hands every caller the same CodeListValues object, constructed on the first call.
 */
#include "codelistvalues.h"

namespace krave {

CodeListValues &codeListValues()
{
    static CodeListValues values;
    return values;
}

} // namespace krave
