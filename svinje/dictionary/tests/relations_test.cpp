// The relation rules of Svinje's tables on each engine: an owner, a breeder, a
// pig, a register book and every header with lines stay while rows name them;
// code lists that are only looked up go; a pig's new identification number
// reaches its grades; the five field lookups and their messages; and the
// register's second buffer.

#include "svinjeenginetest.h"

#include "svinje_dict/tables/ASVINJE.h"
#include "svinje_dict/tables/OCENES.h"
#include "svinje_dict/tables/ODGAJIVAC.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/data/error.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"

#include <QtCore/QList>
#include <QtCore/QVariant>

#include <functional>
#include <utility>

using data::Result;
using namespace Qt::StringLiterals;

namespace {

using Values = QList<std::pair<const char *, QVariant>>;

using svinjetest::table;

// A row of `label` in the table's buffer: blank but for `values`, by field name.
void fill(data::Session &s, const char *label, const Values &values)
{
    const data::TableDef &t = table(label);
    data::TableAccess &a = s.access(t);
    a.clearBuffer();
    for (const auto &[field, value] : values) {
        const int f = t.fieldIndex(field);
        ASSERT_GE(f, 0) << label << ":" << field;
        ASSERT_TRUE(a.setSqlValue(f, value)) << label << ":" << field;
    }
}

bool put(data::Session &s, const char *label, const Values &values)
{
    data::TableAccess &a = s.access(table(label));
    if (Result opened = a.open(); !opened) {
        ADD_FAILURE() << label << ": " << opened.text().toStdString();
        return false;
    }
    fill(s, label, values);
    const Result r = a.insert();
    EXPECT_TRUE(r) << label << ": " << r.text().toStdString();
    return r.ok();
}

// Reads the row whose primary key `values` give into the table's buffer.
bool read(data::Session &s, const char *label, const Values &values)
{
    const data::TableDef &t = table(label);
    data::TableAccess &a = s.access(t);
    if (!a.isOpen() && !a.open())
        return false;
    fill(s, label, values);
    return bool(a.fetch(t.primaryKey()));
}

qint64 rowsWhere(data::Session &s, const char *label, const char *field, const QVariant &value)
{
    const data::TableDef &t = table(label);
    data::TableAccess &a = s.access(t);
    if (!a.isOpen()) {
        EXPECT_TRUE(a.open());
    }
    qint64 n = -1;
    EXPECT_TRUE(a.count({t.fieldIndex(field)}, {value}, &n)) << label;
    return n;
}

class SvinjeRelations : public svinjetest::EngineTest
{
protected:
    // Every table with its related ones opened, as the procedures open them.
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const data::Dictionary &d = svinje::dictionary();
        for (int i = 0; i < d.tableCount; ++i)
            if (d.tables[i]->relationCount > 0 || d.tables[i]->lookupCount > 0) {
                const Result opened = session->relations(*d.tables[i]).open();
                ASSERT_TRUE(opened) << d.tables[i]->label << ": " << opened.text().toStdString();
            }
    }

    void addOwner(const QString &code)
    {
        put(*session, "VLASNICI", {{"SH_VLASNIKA", code}, {"IME", u"Vlasnik "_s + code}});
    }
    void addPig(const QString &owner, const QString &id, const QString &tattoo, const QString &breeder = {})
    {
        put(*session, "SVINJE", {{"SH_VLASNIKA", owner}, {"ID", id}, {"TETOVIR", tattoo}, {"SH_ODG", breeder}});
    }
};

// What names a row, and what must refuse its delete.
struct Named
{
    const char *what;
    const char *table;                // the row that names it, as the refusal names it
    std::function<void(data::Session &)> add;
};

void expectKept(data::Session &s, const char *label, const Values &key, const Named &by)
{
    SCOPED_TRACE(by.what);
    by.add(s);
    ASSERT_TRUE(read(s, label, key));
    const Result removed = s.relations(table(label)).remove();
    EXPECT_EQ(removed.code(), data::RelationDeleteRefused) << removed.text().toStdString();
    EXPECT_TRUE(removed.text().contains(QLatin1String(by.table))) << removed.text().toStdString();
    EXPECT_TRUE(read(s, label, key)) << "the row is still there";
    EXPECT_TRUE(s.access(table(by.table)).removeAll());
}

// An owner stays while pigs, matings of its sows or invoices carry its code;
// read as a breeder, while pigs it bred, or matings and litters of its boars do.
TEST_P(SvinjeRelations, OwnerWithPigsMatingsOrInvoicesStays)
{
    addOwner(u"0001"_s);
    const Named asOwner[] = {
        {"its pig", "SVINJE", [](data::Session &s) {
             put(s, "SVINJE", {{"SH_VLASNIKA", u"0001"_s}, {"ID", u"RS100"_s}, {"TETOVIR", u"100"_s}});
         }},
        {"a mating of its sow", "PRIPUST", [](data::Session &s) {
             put(s, "PRIPUST", {{"SH_V", u"0001"_s}, {"TETOVIR_K", u"100"_s}, {"DATUM", 80100}});
         }},
        {"its invoice", "Fakture", [](data::Session &s) {
             put(s, "Fakture", {{"BROJ", 1}, {"SH_VLASNIKA", u"0001"_s}});
         }},
    };
    for (const Named &by : asOwner)
        expectKept(*session, "VLASNICI", {{"SH_VLASNIKA", u"0001"_s}}, by);

    const Named asBreeder[] = {
        {"a pig it bred", "SVINJE", [](data::Session &s) {
             put(s, "SVINJE", {{"SH_VLASNIKA", u"0002"_s}, {"ID", u"RS200"_s}, {"TETOVIR", u"200"_s},
                               {"SH_ODG", u"0001"_s}});
         }},
        {"a mating of its boar", "PRIPUST", [](data::Session &s) {
             put(s, "PRIPUST", {{"SH_V", u"0002"_s}, {"TETOVIR_K", u"200"_s}, {"DATUM", 80100}, {"SH_O", u"0001"_s},
                                {"TETOVIR_O", u"9"_s}});
         }},
        {"a litter of its boar", "SPRAS", [](data::Session &s) {
             put(s, "SPRAS", {{"SH_VLAM", u"0002"_s}, {"TETOVIRM", u"200"_s}, {"DATUM", 80214}, {"SH_VLAO", u"0001"_s},
                              {"TETOVIRO", u"9"_s}});
         }},
    };
    for (const Named &by : asBreeder)
        expectKept(*session, "ODGAJIVAC", {{"SH_VLASNIKA", u"0001"_s}}, by);

    // Its assistant and contract type are only looked up; with nothing else it goes.
    put(*session, "Asist", {{"SHASIST", 3}, {"NAZIV", u"Asistent"_s}});
    put(*session, "Ugovori", {{"SH_UGOVORA", u"U1"_s}});
    ASSERT_TRUE(read(*session, "VLASNICI", {{"SH_VLASNIKA", u"0001"_s}}));
    EXPECT_TRUE(session->relations<svinje::VLASNICI>().remove());
    EXPECT_EQ(rowsWhere(*session, "VLASNICI", "SH_VLASNIKA", u"0001"_s), 0);
}

// A pig stays while grades, matings or litters as a sow, licence lines, or as
// a boar matings and litters name it; request lines and code lists do not keep
// it.
TEST_P(SvinjeRelations, PigWithGradesMatingsLittersOrLicenceLinesStays)
{
    addPig(u"0001"_s, u"RS100"_s, u"100"_s, u"0005"_s);
    const Values pig{{"SH_VLASNIKA", u"0001"_s}, {"ID", u"RS100"_s}};
    const Named asSow[] = {
        {"its grade", "OCENES", [](data::Session &s) { put(s, "OCENES", {{"ID", u"RS100"_s}, {"GOD", 2026}}); }},
        {"its mating", "PRIPUST", [](data::Session &s) {
             put(s, "PRIPUST", {{"SH_V", u"0001"_s}, {"TETOVIR_K", u"100"_s}, {"DATUM", 80100}});
         }},
        {"its litter", "SPRAS", [](data::Session &s) {
             put(s, "SPRAS", {{"SH_VLAM", u"0001"_s}, {"TETOVIRM", u"100"_s}, {"DATUM", 80214}});
         }},
        {"its licence line", "SDOZVOLE", [](data::Session &s) {
             put(s, "SDOZVOLE", {{"BROJ", 1}, {"TETOVIR", u"100"_s}, {"ID", u"RS100"_s}});
         }},
    };
    for (const Named &by : asSow)
        expectKept(*session, "SVINJE", pig, by);

    // As a boar it is named by its breeder's code and its tattoo.
    const Named asBoar[] = {
        {"a mating it sired", "PRIPUST", [](data::Session &s) {
             put(s, "PRIPUST", {{"SH_V", u"0002"_s}, {"TETOVIR_K", u"7"_s}, {"DATUM", 80100}, {"SH_O", u"0005"_s},
                                {"TETOVIR_O", u"100"_s}});
         }},
        {"a litter it sired", "SPRAS", [](data::Session &s) {
             put(s, "SPRAS", {{"SH_VLAM", u"0002"_s}, {"TETOVIRM", u"7"_s}, {"DATUM", 80214}, {"SH_VLAO", u"0005"_s},
                              {"TETOVIRO", u"100"_s}});
         }},
    };
    // The register refuses it as its alias does: the matings and litters
    // would be left naming a sire that no longer exists.
    for (const char *label : {"SVINJE", "ASVINJE"})
        for (const Named &by : asBoar)
            expectKept(*session, label, pig, by);

    put(*session, "ZAHTEVHBSZ", {{"BROJ", 1}, {"SH_VLASNIKA", u"0001"_s}, {"ID", u"RS100"_s}});
    put(*session, "ZAHTEVHBSM", {{"BROJ", 1}, {"SH_VLASNIKA", u"0001"_s}, {"ID", u"RS100"_s}});
    ASSERT_TRUE(read(*session, "SVINJE", pig));
    EXPECT_TRUE(session->relations<svinje::SVINJE>().remove());
    EXPECT_EQ(rowsWhere(*session, "SVINJE", "ID", u"RS100"_s), 0);
    EXPECT_EQ(rowsWhere(*session, "ZAHTEVHBSZ", "ID", u"RS100"_s), 1) << "a request line is left as it is";
}

// A boar keeps his breeder's code and tattoo while a mating or a litter names
// him as the sire, through the register as through its alias: the row would
// be left naming no pig. His owner may change; with nothing naming him, so
// may his tattoo.
TEST_P(SvinjeRelations, ABoarNamedAsASireKeepsHisBreederAndTattoo)
{
    addPig(u"0001"_s, u"RS500"_s, u"500"_s, u"0005"_s);
    addOwner(u"0003"_s);
    const Values boar{{"SH_VLASNIKA", u"0001"_s}, {"ID", u"RS500"_s}};
    const struct
    {
        const char *what, *table, *breederField, *tattooField;
    } sired[] = {{"a mating", "PRIPUST", "SH_O", "TETOVIR_O"}, {"a litter", "SPRAS", "SH_VLAO", "TETOVIRO"}};
    const struct
    {
        const char *field;
        QString value;
    } renamings[] = {{"TETOVIR", u"501"_s}, {"SH_ODG", u"0006"_s}};
    for (const auto &by : sired) {
        SCOPED_TRACE(by.what);
        if (QLatin1String(by.table) == "PRIPUST"_L1)
            put(*session, "PRIPUST", {{"SH_V", u"0002"_s}, {"TETOVIR_K", u"7"_s}, {"DATUM", 80100},
                                      {"SH_O", u"0005"_s}, {"TETOVIR_O", u"500"_s}});
        else
            put(*session, "SPRAS", {{"SH_VLAM", u"0002"_s}, {"TETOVIRM", u"7"_s}, {"DATUM", 80214},
                                    {"SH_VLAO", u"0005"_s}, {"TETOVIRO", u"500"_s}});
        for (const char *label : {"SVINJE", "ASVINJE"})
            for (const auto &renaming : renamings) {
                SCOPED_TRACE(std::string(label) + " " + renaming.field);
                ASSERT_TRUE(read(*session, label, boar));
                const data::TableDef &t = table(label);
                ASSERT_TRUE(session->access(t).setSqlValue(t.fieldIndex(renaming.field), renaming.value));
                const Result renamed = session->relations(t).update();
                EXPECT_EQ(renamed.code(), data::RelationUpdateRefused) << renamed.text().toStdString();
                EXPECT_TRUE(renamed.text().contains(QLatin1String(by.table))) << renamed.text().toStdString();
                EXPECT_EQ(rowsWhere(*session, "SVINJE", "TETOVIR", u"500"_s), 1);
                EXPECT_EQ(rowsWhere(*session, by.table, by.tattooField, u"500"_s), 1);
                EXPECT_EQ(rowsWhere(*session, by.table, by.breederField, u"0005"_s), 1);
            }
        // Another owner leaves his breeder's code and tattoo as they are.
        ASSERT_TRUE(read(*session, "SVINJE", boar));
        ASSERT_TRUE(session->access(table("SVINJE")).setSqlValue(table("SVINJE").fieldIndex("SH_VLASNIKA"), u"0003"_s));
        EXPECT_TRUE(session->relations<svinje::SVINJE>().update());
        ASSERT_TRUE(read(*session, "SVINJE", {{"SH_VLASNIKA", u"0003"_s}, {"ID", u"RS500"_s}}));
        ASSERT_TRUE(session->access(table("SVINJE")).setSqlValue(table("SVINJE").fieldIndex("SH_VLASNIKA"), u"0001"_s));
        EXPECT_TRUE(session->relations<svinje::SVINJE>().update());
        EXPECT_TRUE(session->access(table(by.table)).removeAll());
    }
    ASSERT_TRUE(read(*session, "SVINJE", boar));
    ASSERT_TRUE(session->access(table("SVINJE")).setSqlValue(table("SVINJE").fieldIndex("TETOVIR"), u"501"_s));
    EXPECT_TRUE(session->relations<svinje::SVINJE>().update());
    EXPECT_EQ(rowsWhere(*session, "SVINJE", "TETOVIR", u"501"_s), 1);
}

// Breeds, culling reasons and register books that pigs name go; a book that
// litters are numbered in stays.
TEST_P(SvinjeRelations, LookedUpCodesGoAndABookWithLittersStays)
{
    put(*session, "Rase", {{"RASA", u"Landras"_s}});
    put(*session, "RIZL", {{"SH_RAZLOGAI", 4}, {"RAZLOG", u"Bolest"_s}});
    put(*session, "Knjige", {{"KNJIGA", u"GM"_s}});
    put(*session, "Knjige", {{"KNJIGA", u"RM"_s}});
    put(*session, "SVINJE", {{"SH_VLASNIKA", u"0001"_s}, {"ID", u"RS1"_s}, {"RASA", u"Landras"_s},
                             {"SH_RAZLOGAI", 4}, {"KNJIGA", u"GM"_s}});
    for (const auto &[label, key] : {std::pair{"Rase", Values{{"RASA", u"Landras"_s}}},
                                     std::pair{"RIZL", Values{{"SH_RAZLOGAI", 4}}},
                                     std::pair{"Knjige", Values{{"KNJIGA", u"GM"_s}}}}) {
        SCOPED_TRACE(label);
        ASSERT_TRUE(read(*session, label, key));
        EXPECT_TRUE(session->relations(table(label)).remove());
    }
    expectKept(*session, "Knjige", {{"KNJIGA", u"RM"_s}}, {"a litter numbered in it", "SPRAS", [](data::Session &s) {
                   put(s, "SPRAS", {{"SH_VLAM", u"0001"_s}, {"TETOVIRM", u"1"_s}, {"DATUM", 80214},
                                    {"KNJIGA", u"RM"_s}});
               }});
}

// Every header stays while it has lines, and refuses to change the fields
// that link them.
TEST_P(SvinjeRelations, HeadersKeepTheirLines)
{
    struct Header
    {
        const char *table;
        Values key;
        const char *linkField;            // changed to show the change refused
        QVariant changed;
        Named line;
    };
    const Values order{{"GODINA", 2026}, {"SH_VLASNIKA", u"0001"_s}, {"OZNAKA", 1}, {"TIP", u"K"_s}, {"RASA", u"L"_s}};
    auto commissionLine = [](const char *lines) {
        return Named{lines, lines, [lines](data::Session &s) {
                         put(s, lines, {{"GODINA", 2026}, {"SH_VLASNIKA", u"0001"_s}, {"OZNAKA", 1}, {"TIP", u"K"_s},
                                        {"RASA", u"L"_s}, {"TETOVIR", u"100"_s}});
                     }};
    };
    auto requestOwner = [](const char *owners) {
        return Named{owners, owners, [owners](data::Session &s) {
                         put(s, owners, {{"BROJ", 5}, {"SH_VLASNIKA", u"0001"_s}});
                     }};
    };
    auto requestAnimal = [](const char *animals) {
        return Named{animals, animals, [animals](data::Session &s) {
                         put(s, animals, {{"BROJ", 5}, {"SH_VLASNIKA", u"0001"_s}, {"ID", u"RS1"_s}});
                     }};
    };
    const Header headers[] = {
        {"KZNAL", order, "TIP", u"N"_s, commissionLine("KZSTA_K")},
        {"KZNAL", order, "TIP", u"N"_s, commissionLine("KZSTA_NZ")},
        {"KZNAL", order, "TIP", u"N"_s, commissionLine("KZSTA_1")},
        {"KZNAL", order, "TIP", u"N"_s, commissionLine("KZSTA_N")},
        {"ZAHTEVHBZ", {{"BROJ", 5}}, "BROJ", 6, requestOwner("ZAHTEVHBVZ")},
        {"ZAHTEVHBZ", {{"BROJ", 5}}, "BROJ", 6, requestAnimal("ZAHTEVHBSZ")},
        {"ZAHTEVHBVZ", {{"BROJ", 5}, {"SH_VLASNIKA", u"0001"_s}}, "SH_VLASNIKA", u"0002"_s, requestAnimal("ZAHTEVHBSZ")},
        {"ZAHTEVHBM", {{"BROJ", 5}}, "BROJ", 6, requestOwner("ZAHTEVHBVM")},
        {"ZAHTEVHBM", {{"BROJ", 5}}, "BROJ", 6, requestAnimal("ZAHTEVHBSM")},
        {"ZAHTEVHBVM", {{"BROJ", 5}, {"SH_VLASNIKA", u"0001"_s}}, "SH_VLASNIKA", u"0002"_s, requestAnimal("ZAHTEVHBSM")},
        {"PEDNS", {{"BROJ", 5}}, "BROJ", 6, {"an ordered animal", "PEDSS", [](data::Session &s) {
             put(s, "PEDSS", {{"BROJ", 5}, {"TETOVIR", u"100"_s}});
         }}},
        {"NDOZVOLE", {{"BROJ", 5}}, "BROJ", 6, {"a licensed boar", "SDOZVOLE", [](data::Session &s) {
             put(s, "SDOZVOLE", {{"BROJ", 5}, {"TETOVIR", u"100"_s}});
         }}},
        {"Fakture", {{"BROJ", 5}}, "BROJ", 6, {"an invoice item", "StavkeF", [](data::Session &s) {
             put(s, "StavkeF", {{"BROJ", 5}, {"RECNO", u"1"_s}});
         }}},
        {"Usluge", {{"ARTIKAL", u"A1"_s}}, "ARTIKAL", u"A2"_s, {"an item of the service", "StavkeF", [](data::Session &s) {
             put(s, "StavkeF", {{"BROJ", 9}, {"RECNO", u"1"_s}, {"ARTIKAL", u"A1"_s}});
         }}},
        {"Sluzbe", {{"SH_SLUZBE", 2}}, "SH_SLUZBE", 3, {"a place of the office", "MESTA", [](data::Session &s) {
             put(s, "MESTA", {{"SH_MESTA", u"21000"_s}, {"SH_SLUZBE", 2}});
         }}},
        {"MESTA", {{"SH_MESTA", u"21000"_s}}, "SH_MESTA", u"11000"_s, {"an owner of the place", "VLASNICI", [](data::Session &s) {
             put(s, "VLASNICI", {{"SH_VLASNIKA", u"0001"_s}, {"SH_MESTA", u"21000"_s}});
         }}},
        {"SPRAS", {{"SH_VLAM", u"0001"_s}, {"TETOVIRM", u"100"_s}, {"DATUM", 80214}, {"RECNO", QString()}}, "DATUM",
         80215, {"a piglet selected from the litter", "ODABRANO", [](data::Session &s) {
             put(s, "ODABRANO", {{"SH_VLAM", u"0001"_s}, {"TETOVIRM", u"100"_s}, {"DATUM", 80214}, {"TETOVIR", 1}});
         }}},
    };
    for (const Header &h : headers) {
        SCOPED_TRACE(std::string(h.table) + " with " + h.line.what);
        put(*session, h.table, h.key);
        expectKept(*session, h.table, h.key, Named{h.line.what, h.line.table, [&](data::Session &s) {
                       h.line.add(s);
                       ASSERT_TRUE(read(s, h.table, h.key));
                       const data::TableDef &t = table(h.table);
                       ASSERT_TRUE(s.access(t).setSqlValue(t.fieldIndex(h.linkField), h.changed));
                       const Result changed = s.relations(t).update();
                       EXPECT_EQ(changed.code(), data::RelationUpdateRefused) << changed.text().toStdString();
                   }});
        ASSERT_TRUE(read(*session, h.table, h.key));
        EXPECT_TRUE(session->relations(table(h.table)).remove()) << "without its lines it goes";
    }
}

// A new identification number is carried into the pig's grades; while a
// licence line names the old one the change is refused and nothing moves.
TEST_P(SvinjeRelations, NewIdentificationNumberReachesTheGrades)
{
    addPig(u"0001"_s, u"RS100"_s, u"100"_s);
    put(*session, "OCENES", {{"ID", u"RS100"_s}, {"GOD", 2025}});
    put(*session, "OCENES", {{"ID", u"RS100"_s}, {"GOD", 2026}});
    put(*session, "OCENES", {{"ID", u"RS999"_s}, {"GOD", 2026}});
    svinje::SVINJE &pig = session->record<svinje::SVINJE>();

    ASSERT_TRUE(read(*session, "SVINJE", {{"SH_VLASNIKA", u"0001"_s}, {"ID", u"RS100"_s}}));
    pig.ID = u"RS101"_s;
    const Result changed = session->relations<svinje::SVINJE>().update();
    ASSERT_TRUE(changed) << changed.text().toStdString();
    EXPECT_EQ(rowsWhere(*session, "OCENES", "ID", u"RS101"_s), 2);
    EXPECT_EQ(rowsWhere(*session, "OCENES", "ID", u"RS100"_s), 0);
    EXPECT_EQ(rowsWhere(*session, "OCENES", "ID", u"RS999"_s), 1);

    put(*session, "SDOZVOLE", {{"BROJ", 1}, {"TETOVIR", u"100"_s}, {"ID", u"RS101"_s}});
    ASSERT_TRUE(read(*session, "SVINJE", {{"SH_VLASNIKA", u"0001"_s}, {"ID", u"RS101"_s}}));
    pig.ID = u"RS102"_s;
    const Result refused = session->relations<svinje::SVINJE>().update();
    EXPECT_EQ(refused.code(), data::RelationUpdateRefused) << refused.text().toStdString();
    EXPECT_EQ(rowsWhere(*session, "SVINJE", "ID", u"RS101"_s), 1);
    EXPECT_EQ(rowsWhere(*session, "OCENES", "ID", u"RS101"_s), 2) << "the grades went back with the refusal";
    EXPECT_EQ(rowsWhere(*session, "OCENES", "ID", u"RS102"_s), 0);
}

// Each looked-up field: blank passes, a value the other table holds passes, any
// other value fails with message 18 naming the field and the table; the other
// table's buffer keeps what it held.
TEST_P(SvinjeRelations, LookupsNameTheFieldAndTheTable)
{
    addOwner(u"0001"_s);
    put(*session, "Knjige", {{"KNJIGA", u"GM"_s}});
    put(*session, "Rase", {{"RASA", u"Landras"_s}});
    struct Lookup
    {
        const char *table;
        const char *field;
        const char *other;    // the looked-up table, whose buffer must stay
        QVariant held;
        QVariant missing;
        const char *text;
    };
    const Lookup lookups[] = {
        {"SVINJE", "SH_VLASNIKA", "VLASNICI", u"0001"_s, u"9999"_s,
         "The value of SVI:SH_VLASNIKA must be found in the VLASNICI file."},
        {"SVINJE", "SH_ODG", "ODGAJIVAC", u"0001"_s, u"9999"_s,
         "The value of SVI:SH_ODG must be found in the ODGAJIVAC file."},
        {"SVINJE", "KNJIGA", "Knjige", u"GM"_s, u"XY"_s, "The value of SVI:KNJIGA must be found in the Knjige file."},
        {"SVINJE", "RASA", "Rase", u"Landras"_s, u"Durok"_s, "The value of SVI:RASA must be found in the Rase file."},
        {"PEDNS", "SH_VLASNIKA", "VLASNICI", u"0001"_s, u"9999"_s,
         "The value of PNS:SH_VLASNIKA must be found in the VLASNICI file."},
    };
    int checked = 0;
    for (const Lookup &l : lookups) {
        SCOPED_TRACE(std::string(l.table) + " " + l.field);
        const data::TableDef &t = table(l.table);
        const int field = t.fieldIndex(l.field);
        ASSERT_GE(field, 0);
        data::TableAccess &a = session->access(t);
        ASSERT_TRUE(a.open());
        // The looked-up table's buffer holds a row of the caller's.
        const data::TableDef &other = table(l.other);
        fill(*session, l.other, {{other.fields[0].name, u"KEEP"_s}});
        datatest::expectLookup(a, field, l.held, l.missing, l.text);
        EXPECT_EQ(session->access(other).sqlValue(0).toString(), u"KEEP"_s) << "the looked-up buffer is unchanged";
        EXPECT_EQ(a.sqlValue(field).toString(), l.missing.toString());
        ++checked;
    }
    // A field without a lookup has only the platform's own check.
    data::TableAccess &pigs = session->access<svinje::SVINJE>();
    ASSERT_TRUE(pigs.setSqlValue(svinje::SVINJE::Field::TETOVIR, u"nepoznat"_s));
    EXPECT_TRUE(pigs.checkField(svinje::SVINJE::Field::TETOVIR));

    int declared = 0;
    const data::Dictionary &d = svinje::dictionary();
    for (int i = 0; i < d.tableCount; ++i)
        for (int k = 0; k < d.tables[i]->lookupCount; ++k) {
            const data::LookupDef &lookup = d.tables[i]->lookups[k];
            EXPECT_EQ(lookup.fieldNumber, lookup.field + 1) << lookup.fieldLabel;
            ++declared;
        }
    EXPECT_EQ(checked, declared);
}

// The register's second buffer is a buffer of its own over the same rows.
TEST_P(SvinjeRelations, SecondRegisterBufferIsItsOwn)
{
    addPig(u"0001"_s, u"RS1"_s, u"1"_s);
    addPig(u"0001"_s, u"RS2"_s, u"2"_s);
    ASSERT_TRUE(read(*session, "SVINJE", {{"SH_VLASNIKA", u"0001"_s}, {"ID", u"RS1"_s}}));
    ASSERT_TRUE(read(*session, "ASVINJE", {{"SH_VLASNIKA", u"0001"_s}, {"ID", u"RS2"_s}}));
    EXPECT_EQ(session->record<svinje::SVINJE>().ID, u"RS1"_s);
    EXPECT_EQ(session->record<svinje::ASVINJE>().ID, u"RS2"_s);

    session->record<svinje::ASVINJE>().KLASA = u"E"_s;
    ASSERT_TRUE(session->access<svinje::ASVINJE>().update());
    EXPECT_EQ(session->record<svinje::SVINJE>().KLASA, QString());
    ASSERT_TRUE(read(*session, "SVINJE", {{"SH_VLASNIKA", u"0001"_s}, {"ID", u"RS2"_s}}));
    EXPECT_EQ(session->record<svinje::SVINJE>().KLASA, u"E"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjeRelations, HB_ENGINES);

} // namespace
