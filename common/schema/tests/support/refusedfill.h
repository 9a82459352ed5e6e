#pragma once
// For the tests of a program's schema steps: what the start and the conversion
// window tell of a step that a refused fill of the rows already there left
// unapplied (common::schemaStep).

#include "common/schema/schemasteps.h"

#include <gtest/gtest.h>

namespace schematest {

// The first line says what was not done and when it is done; the database's
// words follow (`engineText` among them), no line of success.
inline void expectRefusedFillTold(const data::SchemaUpgrade::Outcome &out, const QString &engineText)
{
    const QString told = common::upgradeFailureText(out);
    EXPECT_EQ(told.section(u'\n', 0, 0),
              QString::fromUtf8("Postojeći redovi nisu dopunjeni, pa izmena šeme baze nije primenjena: ništa od nje "
                                "nije promenjeno. Primenjuje se ponovo pri sledećem pokretanju programa (ili iz menija "
                                "\"Errorcode 47\")."));
    const QString engineWords = told.section(u'\n', 1);
    EXPECT_TRUE(engineWords.contains(engineText)) << told.toStdString();
    EXPECT_FALSE(engineWords.contains(QStringLiteral("Konverzija"))) << told.toStdString();
}

} // namespace schematest
