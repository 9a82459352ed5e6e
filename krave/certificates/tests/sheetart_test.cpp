// The blank forms the certificates are printed over, as drawn: the front's
// title stays on the page and clear of the ruled boxes, for each breed's
// form (the back draws its boxes only).

#include "krave/certificates/certificateforms.h"

#include "families/cattle/tests/certificates/sheetartcheck.h"

#include <gtest/gtest.h>

namespace {

TEST(CertificateArt, EachFormsTitleStandsClearOfItsBoxes)
{
    const struct { const char *what; common::CertificateForm form; } forms[] = {
        {"SIM", krave::simmentalForm()},
        {"HF", krave::holsteinForm()},
        {"OST", krave::otherBreedsForm()},
    };
    for (const auto &[what, form] : forms) {
        SCOPED_TRACE(what);
        const QRectF area(0, 0, 275, form.frontHeight);
        cattletest::expectCaptionsApart(cattletest::draw(form.frontArt, area), area);
    }
}

} // namespace
