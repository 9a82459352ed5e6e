// What the start and the conversion window tell of a schema upgrade that
// failed: a failure the data layer worded is told in its words; any other in
// Serbian (which step was not applied, that it runs again, whom to ask), the
// engine's words and code after, and never the lines of the step that was
// rolled back, as none of what they say stayed.
#include "common/schema/schemasteps.h"

#include <gtest/gtest.h>

namespace {

const QString kAgain = QString::fromUtf8(" Primenjuje se ponovo pri sledećem pokretanju programa (ili iz menija "
                                         "\"Errorcode 47\"); ako se greška ponovi, javite je administratoru baze.\n");

TEST(UpgradeFailureText, SaysInSerbianWhatWasNotAppliedThenTheEnginesWords)
{
    data::Error worded(data::BackEndError, QStringLiteral("database is locked"), QStringLiteral("5"));
    worded.setMessage({QStringLiteral("Izmena šeme baze"), QStringLiteral("Baza je zauzeta.\ndatabase is locked # 5")});
    const struct Case
    {
        const char *name;
        data::Error failure;
        int failedStep;
        QString told;
    } cases[] = {
        {"a step's statement the engine refused",
         data::Error(data::BackEndError, QStringLiteral("disk I/O error "), QStringLiteral("HY000")), 3,
         QString::fromUtf8("Korak 3 izmene šeme baze nije primenjen: ništa od njega nije promenjeno.") + kAgain
             + QStringLiteral("disk I/O error # HY000")},
        // No SQL state: the data layer's code stands for it.
        {"before any step was known", data::Error(data::TableMissing, QStringLiteral("no such table: HB_SCHEMA")), 0,
         QString::fromUtf8("Izmena šeme baze nije primenjena: ništa od nje nije promenjeno.") + kAgain
             + QStringLiteral("no such table: HB_SCHEMA # 2")},
        {"a failure the data layer worded", worded, 3, QStringLiteral("Baza je zauzeta.\ndatabase is locked # 5")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        data::SchemaUpgrade::Outcome out;
        out.result = c.failure;
        out.failedStep = c.failedStep;
        out.failedLines = {QString::fromUtf8("GRLA 1 od 2# Konverzija uspešno izvršena")};
        EXPECT_EQ(common::upgradeFailureText(out).toStdString(), c.told.toStdString());
    }
}

} // namespace
