#pragma once
// The plain-text rendering of a report's pages that also looks at each page
// as the window tests' page check does (report::layoutFaults): a test of a
// print's layout compares the text with its expected file and expects no
// faults.
//
//     report::testing::CheckedPages pages;
//     print.controller().setFixedOutput(&pages);
//     ... run ...
//     EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
//     report::testing::expectMatchesGolden(pages.text(), ...);

#include "platform/report/pagecheck.h"
#include "platform/report/textrenderer.h"

#include <QtCore/QStringList>

namespace report::testing {

class CheckedPages : public TextRenderer
{
public:
    bool addPage(const Page &page) override
    {
        faults << layoutFaults(page);
        return TextRenderer::addPage(page);
    }

    QStringList faults;   // every page's, in page order
};

} // namespace report::testing
