// The blank forms the record sheets are printed over, as drawn: no caption
// runs into another one, none crosses a ruled line of its box, and all stay
// on the page.

#include "goveda/breeding/bullsheet.h"
#include "goveda/certificates/femalesheet.h"

#include "families/cattle/tests/certificates/sheetartcheck.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordSheetArt, EachSheetsCaptionsStandApartInsideTheirBoxes)
{
    const struct { const char *what; common::CertificateForm form; } sheets[] = {
        {"female", goveda::femaleSheetForm()},
        {"bull", goveda::bullSheetForm()},
    };
    for (const auto &[what, form] : sheets) {
        SCOPED_TRACE(what);
        cattletest::expectFormCaptionsApart(form);
    }
}

} // namespace
