// Every lookup of the Krave dictionary, on each engine: a blank (or 0) value
// passes without a fetch; a value the other table does not hold fails with
// message 18 naming the field as the dictionary spells it and the other table's
// label; a value it holds passes.

#include "kravetestsupport.h"

#include "platform/data/tableaccess.h"

using data::Result;

namespace {

class KraveLookups : public kravetest::EngineTest
{
protected:
    static bool isText(const data::FieldDef &f)
    {
        return f.type == data::FieldType::String || f.type == data::FieldType::CString
               || f.type == data::FieldType::PString;
    }
    static QVariant missingValue(const data::FieldDef &f)
    {
        return isText(f) ? QVariant(QStringLiteral("ZZ")) : QVariant(99);
    }
};

TEST_P(KraveLookups, EveryLookupNamesItsFieldAndTable)
{
    const data::Dictionary &d = krave::dictionary();
    int checked = 0;
    for (int i = 0; i < d.tableCount; ++i) {
        const data::TableDef &t = *d.tables[i];
        if (t.lookupCount == 0)
            continue;
        data::TableAccess &a = session->access(t);
        ASSERT_TRUE(a.open()) << t.label;
        for (int l = 0; l < t.lookupCount; ++l) {
            const data::LookupDef &lk = t.lookups[l];
            const data::FieldDef &f = t.fields[lk.field];
            const data::TableDef &other = *d.tables[lk.otherTable];
            SCOPED_TRACE(lk.fieldLabel);

            datatest::expectLookup(a, lk.field, QVariant(), missingValue(f),
                                   QStringLiteral("The value of %1 must be found in the %2 file.")
                                       .arg(QLatin1String(lk.fieldLabel), QLatin1String(other.label))
                                       .toStdString());
            ++checked;
        }
        a.close();
    }
    EXPECT_EQ(checked, 44);
}

TEST_P(KraveLookups, ValueHeldByTheOtherTablePasses)
{
    // A young animal's dam is looked up in the animal register through the alias Majke.
    const data::TableDef &animals = *krave::dictionary().table("GRLA");
    data::TableAccess &grla = session->access(animals);
    ASSERT_TRUE(grla.open());
    grla.clearBuffer();
    ASSERT_TRUE(grla.setSqlValue(animals.fieldIndex("IDG"), QStringLiteral("RS900")));
    ASSERT_TRUE(grla.insert());

    const data::TableDef &young = *krave::dictionary().table("Podmlad");
    data::TableAccess &podmlad = session->access(young);
    ASSERT_TRUE(podmlad.open());
    podmlad.clearBuffer();
    const int dam = young.fieldIndex("IDM");
    ASSERT_TRUE(podmlad.setSqlValue(dam, QStringLiteral("RS900")));
    EXPECT_TRUE(podmlad.checkField(dam));
    ASSERT_TRUE(podmlad.setSqlValue(dam, QStringLiteral("RS901")));
    const Result r = podmlad.checkField(dam);
    EXPECT_EQ(r.code(), data::InvalidFieldValue);
    EXPECT_EQ(r.error().message().text, QStringLiteral("The value of POD:IDM must be found in the Majke file."));
}

INSTANTIATE_TEST_SUITE_P(Engines, KraveLookups, KRAVE_ENGINES);

} // namespace
