#pragma once
// The prints of one animal's reproduction both cattle programs' tests check
// alike: the animal's inseminations (the finding cut to its first five
// characters, the owner named) and its treatments in serial order, the two
// treatments stored after the list out of order. `print` renders a print of
// the animal left in the windows' buffers; the program adds what it checks
// besides on the list and on the treatments' sheet.

#include "families/cattle/reproduction/reproductionprints.h"

#include "platform/data/session.h"
#include "platform/data/tests/support/enginetest.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <functional>

namespace cattletest {

using RenderReproductionPrint = std::function<QString(cattle::reproduction::Print kind)>;

// The animal "COW1" owned by "Ana Anić", with an insemination found "steona",
// left in the buffers by `current`; its treatments 2 and 1 ("Nalaz 2", "Nalaz 1")
// on the days after `printDay`, filled further by `moreTreatment`.
template<class LECENJE>
void expectAnimalInseminationsAndTreatments(data::Session &session, const std::function<void()> &current,
                                            const RenderReproductionPrint &print, qint32 printDay,
                                            const std::function<void(LECENJE &)> &moreTreatment,
                                            const std::function<void(const QString &list, const QString &sheet)> &alsoCheck)
{
    using cattle::reproduction::Print;
    current();
    const QString list = print(Print::AnimalInseminations);
    EXPECT_TRUE(list.contains(QStringLiteral("steon")));
    EXPECT_FALSE(list.contains(QStringLiteral("steona")));
    EXPECT_TRUE(list.contains(QStringLiteral("Ana Anić")));
    for (int rb : {2, 1})
        datatest::insertRow<LECENJE>(session, [&](LECENJE &l) {
            l.IDG = QStringLiteral("COW1");
            l.RB = quint16(rb);
            l.DATUM = printDay + rb;
            l.NALAZ = QStringLiteral("Nalaz %1").arg(rb);
            if (moreTreatment)
                moreTreatment(l);
        });
    const QString sheet = print(Print::Treatments);
    EXPECT_TRUE(sheet.contains(QStringLiteral("LEČENJE")));
    EXPECT_LT(sheet.indexOf(QStringLiteral("Nalaz 1")), sheet.indexOf(QStringLiteral("Nalaz 2")));
    if (alsoCheck)
        alsoCheck(list, sheet);
}

} // namespace cattletest
