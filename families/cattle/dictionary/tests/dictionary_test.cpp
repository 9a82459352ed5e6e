// The Krave dictionary as declared: which tables exist, their layouts, keys,
// relations, lookups, aliases and name variables, checked against known facts.

#include "families/cattle/dictionary/linearschemes.h"
#include "krave_dict/dictionary.h"

#include <gtest/gtest.h>

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cctype>
#include <cstring>
#include <map>
#include <string>

namespace {

using namespace data;

// Finds a table by its label. An unknown label is recorded as a failure, but the calling test runs
// on, because ADD_FAILURE does not return from it.
const data::TableDef &table(const char *label)
{
    const data::TableDef *t = krave::dictionary().table(label);
    if (!t)
        ADD_FAILURE() << "no table " << label;
    // The stand-by definition is static so that the reference handed back stays valid after the
    // return.
    static const data::TableDef none{};
    return t ? *t : none;
}

// The bytes a record takes in the declaration's terms: fields one after another,
// texts their declared size, memos and blobs kept outside the record.
int recordSize(const data::TableDef &t)
{
    // Sums the bytes by type: a Long, a CString of size 21 and a Real give 4 + 21 + 8 = 33. The
    // switch has no default, so a field type without a case here would silently add nothing.
    int size = 0;
    for (int i = 0; i < t.fieldCount; ++i) {
        const data::FieldDef &f = t.fields[i];
        switch (f.type) {
        case data::FieldType::Byte: size += 1; break;
        case data::FieldType::Short:
        case data::FieldType::UShort: size += 2; break;
        case data::FieldType::Long:
        case data::FieldType::ULong:
        case data::FieldType::Date:
        case data::FieldType::Time: size += 4; break;
        case data::FieldType::Real: size += 8; break;
        case data::FieldType::String:
        case data::FieldType::CString:
        case data::FieldType::PString: size += f.size; break;
        case data::FieldType::Decimal: size += f.size; break;
        case data::FieldType::Memo:
        case data::FieldType::Blob: break;
        }
    }
    return size;
}

// Names of the fields in the half-open range from..to; a negative `to` means up to the last field.
// With 118 and 213 it gives the 95 names at indexes 118 to 212. The range is not clipped, so `to`
// must not exceed the table's field count.
QStringList fieldNames(const data::TableDef &t, int from = 0, int to = -1)
{
    QStringList names;
    if (to < 0)
        to = t.fieldCount;
    for (int i = from; i < to; ++i)
        names << QString::fromLatin1(t.fields[i].name);
    return names;
}

// A key component holds a field index rather than a name, so `k` must be a key of `t` itself; the
// names come back in the key's sort order.
QStringList componentNames(const data::TableDef &t, const data::KeyDef &k)
{
    QStringList names;
    for (int i = 0; i < k.componentCount; ++i)
        names << QString::fromLatin1(t.fields[k.components[i].field].name);
    return names;
}

// Gives the first relation of `t` to the table labelled `other`, or nullptr. A relation is
// declared on both tables, so `otherEnd` picks the side: false for the one that owns it, with key
// and links, true for its counterpart. Labels are compared with their case.
const data::RelationDef *relationTo(const data::TableDef &t, const char *other, bool otherEnd = false)
{
    for (int i = 0; i < t.relationCount; ++i) {
        const data::RelationDef &r = t.relations[i];
        if (std::strcmp(krave::dictionary().tables[r.relatedTable]->label, other) == 0 && r.isOtherEnd() == otherEnd)
            return &r;
    }
    return nullptr;
}

// Counts the tables by where they live. A table added to the dictionary changes both the total and
// the count of its group.
TEST(KraveDictionary, DeclaresEveryTableOnItsConnection)
{
    const data::Dictionary &d = krave::dictionary();
    ASSERT_EQ(d.tableCount, 133);
    std::map<std::string, int> permanent, work;
    int aliases = 0;
    for (int i = 0; i < d.tableCount; ++i) {
        const data::TableDef &t = *d.tables[i];
        // Aliases, relations and lookups refer to tables by their position in this array, so each
        // table's own index has to agree with it.
        EXPECT_EQ(t.index, i) << t.label;
        // Only SQL tables have a connection to group by; the others are grouped by kind under a
        // fixed word.
        std::string where = t.kind == data::TableKind::Sql ? t.connection
                            : t.kind == data::TableKind::LocalFile ? "local" : "text";
        (t.workTable ? work : permanent)[where]++;
        aliases += t.aliasOf >= 0;
    }
    // The eight group counts add up to the 133 tables (72 + 18 + 29 + 4 + 1 + 3 + 4 + 2), so a
    // table that strays into an unlisted group leaves one of them short.
    EXPECT_EQ(permanent["VezaSQL"], 72);   // aliases included
    EXPECT_EQ(work["VezaSQL"], 18);
    EXPECT_EQ(permanent["VezaCentralna"], 29);
    EXPECT_EQ(permanent["VezaGOO"], 4);
    EXPECT_EQ(permanent["VezaGOOTranzit"], 1);
    EXPECT_EQ(permanent["VezaVerzije"], 3);
    EXPECT_EQ(permanent["local"], 4);
    EXPECT_EQ(permanent["text"], 2);
    EXPECT_EQ(aliases, 8);
}

// One table's expected layout. The label also becomes the test's name, so it must be unique in the
// list and hold only letters, digits and underscores.
struct LayoutFact
{
    const char *label;
    const char *sqlName;   // nullptr: set at run time
    int fields;
    int recordSize;
};

class KraveLayout : public testing::TestWithParam<LayoutFact> {};

// The two numbers complement each other: a text made longer or a Short turned into a Long keeps
// the field count but moves the record size. Two fields swapped change neither; order is checked
// by the block and copy tests further down.
TEST_P(KraveLayout, HasItsFieldsAndRecordSize)
{
    const LayoutFact &f = GetParam();
    const data::TableDef &t = table(f.label);
    EXPECT_EQ(t.fieldCount, f.fields);
    EXPECT_EQ(recordSize(t), f.recordSize);
    if (f.sqlName)
        EXPECT_STREQ(t.sqlName, f.sqlName);
    else
        EXPECT_EQ(t.sqlName, nullptr);
}

// Related rows can be checked against each other: YYGRLA has one field and 20 bytes more than GRLA
// (1347 against 1327), and so has YYPROMENE over Promene (470 against 450), which is the added
// KOD.
INSTANTIATE_TEST_SUITE_P(Tables, KraveLayout, testing::Values(
    LayoutFact{"GRLA", "GRLA", 250, 1327},
    LayoutFact{"Promene", "PROMENE", 66, 450},
    LayoutFact{"ZAHTEVHB", "ZAHTEVHB", 17, 127},
    LayoutFact{"ZAHTEVHBS", "ZAHTEVHBS", 135, 679},
    LayoutFact{"HBBROJ", "KRAVE_HBBROJ", 135, 679},
    // 2597 as first laid out; the lifetime milk sum UKMLEKA is 32-bit (+2).
    LayoutFact{"MATLIST", nullptr, 408, 2599},
    LayoutFact{"DRVLOG", "DRVLOG", 10, 363},
    LayoutFact{"YYGRLA", "YYGRLA", 251, 1347},
    LayoutFact{"YYPROMENE", "YYPROMENE", 67, 470},
    LayoutFact{"VLASNICI", "VLASNICI", 50, 962},
    LayoutFact{"ZLaktac", "ZLAKTAC", 40, 230},
    LayoutFact{"GRLA_LO", "GRLA_LO", 110, 366},
    LayoutFact{"EILOHF", "EILOHF", 65, 415},
    LayoutFact{"EILOSIM", "EILOSIM", 60, 391},
    LayoutFact{"EIOSEMEN", "EIOSEMEN", 36, 422},
    LayoutFact{"GODOBR", nullptr, 48, 214},
    LayoutFact{"GODOBRG", nullptr, 49, 219},
    LayoutFact{"GRLA_GOO", "GovedaMATPOD", 23, 1105},
    LayoutFact{"REGFARM", "regfarmK", 4, 57}),
    [](const testing::TestParamInfo<LayoutFact> &i) { return std::string(i.param.label); });

// One key as it must be declared; `flags` is the complete set, so a flag too many fails just as a
// missing one does.
struct KeyFact
{
    const char *table;
    const char *key;
    std::uint8_t flags;
    const char *components;   // comma-separated
};

class KraveKey : public testing::TestWithParam<KeyFact> {};

// Looks the key up by label and compares its flags and its fields in order.
TEST_P(KraveKey, IsRegisteredWithItsFlagsAndComponents)
{
    const KeyFact &f = GetParam();
    const data::TableDef &t = table(f.table);
    const int k = t.keyIndex(f.key);
    // Stops here when the label is unknown, since the negative index would otherwise be used on
    // the key array below.
    ASSERT_GE(k, 0) << f.key;
    EXPECT_STREQ(t.keys[k].label, f.key);
    // Compared as int so that a mismatch is printed as a number and not as a character.
    EXPECT_EQ(int(t.keys[k].flags), int(f.flags));
    EXPECT_EQ(componentNames(t, t.keys[k]).join(QLatin1Char(',')), QString::fromLatin1(f.components));
}

// The order of the component names matters, as it is the order the key sorts by. An alias has key
// labels of its own over the same fields: Maj:Po_IDG and GRL:Po_IDG both consist of IDG.
INSTANTIATE_TEST_SUITE_P(Keys, KraveKey, testing::Values(
    KeyFact{"GRLA", "GRL:Po_IDG", KeyPrimary | KeyNoCase, "IDG"},
    KeyFact{"GRLA", "GRL:PO_TG", KeyDuplicates | KeyNoCase, "TETOVIR_GR"},
    KeyFact{"GRLA", "GRL:Po_BrRegistra", KeyUnique | KeyNoCase, "KNJIGA,GODREG,REGBR,IDG"},
    KeyFact{"GRLA", "GRL:Po_mestu_v_cs4", KeyDuplicates | KeyNoCase, "SH_MESTA,SH_VLASNIKA,CS4,IDG"},
    KeyFact{"Majke", "Maj:Po_IDG", KeyPrimary | KeyNoCase, "IDG"},
    KeyFact{"AVlasnici", "AVl:Po_ShVlasnika", KeyPrimary | KeyNoCase, "SH_VLASNIKA"},
    KeyFact{"Promene", "PRO:Po_RecID", KeyPrimary | KeyNoCase, "RECID"},
    KeyFact{"Promene", "PRO:Po_Registru", KeyDuplicates | KeyNoCase, "KNJIGA,GODREG,REGBR,RECID"},
    KeyFact{"ZLaktac", "ZLA:Po_IDG", KeyPrimary | KeyNoCase, "IDG,RBR"},
    KeyFact{"LECENJE", "LEC:PO_IDG", KeyPrimary | KeyNoCase, "IDG,RB"},
    KeyFact{"Osemen", "OSE:PO_BIKU", KeyDuplicates | KeyNoCase, "BIK_OS,DATUM_O,IDG"},
    KeyFact{"Podmlad", "POD:Po_Registru", KeyPrimary | KeyNoCase, "KNJIGA,GODREG,REGBR"},
    KeyFact{"VLASNICI", "VLA:Po_Asist", KeyDuplicates | KeyNoCase, "SHASIST,SH_MESTA,IME"},
    KeyFact{"NUPLAT", "NUP:PO_BROJU", KeyPrimary | KeyNoCase | KeyAutoNumber, "BROJ"},
    KeyFact{"HBZAHTEV", "HBZ:Po_IDG", KeyPrimary | KeyNoCase | KeyAutoNumber, "SH_MESTA,DATUMSMOTRE,SH_VLASNIKA,IDG"},
    KeyFact{"ROO", "ROO:PK_ROO", KeyPrimary, "IDROO"},
    KeyFact{"RASE_GOVEDA", "RSG:PK__Rase__AFFF60330A2F773A", KeyPrimary, "IDRASE"},
    KeyFact{"ZAHTEVHBS", "ZHBS:PO_IDG", KeyPrimary | KeyNoCase, "BROJ,SH_VLASNIKA,IDG"},
    KeyFact{"HBBROJ", "HBB:PO_RBSMOTRA", KeyPrimary | KeyNoCase, "IDOOO,BROJ,RASA,RB_SMOTRA,IDG,KOD"},
    KeyFact{"SMOTRAS", "SS:PO_REDBRV", KeyDuplicates | KeyNoCase, "GODINA,SH_VLASNIKA,RASA,REDBR,IDG"},
    KeyFact{"EIRKRAVE", "ERK:PO_REG", KeyPrimary | KeyNoCase,
            "ODDATUMA,DODATUMA,NAZIVOOO,IDROO,KNJIGA,GODREG,REGBR,REGISTAR2,ID_TELETA"},
    KeyFact{"DRVLOG", "DL:PO_ID", KeyPrimary | KeyNoCase, "IDOOO,VREME"},
    KeyFact{"LVERX", "LVEX:PO_COMP", KeyPrimary | KeyNoCase, "COMP_NAME,SH_PROG,STARA,DATUM,VREME"}),
    [](const testing::TestParamInfo<KeyFact> &i) {
        // Test names may not contain the colon of a key label, so GRLA with GRL:Po_IDG becomes
        // GRLA_GRL_Po_IDG. The cast is needed because isalnum is undefined for negative char
        // values.
        std::string n = std::string(i.param.table) + "_" + i.param.key;
        for (char &c : n)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return n;
    });

// Spot-checks six of the animal table's 23 relations: what a changed or deleted animal does to the
// related rows, and which key of the related table finds them.
TEST(KraveDictionary, AnimalRelationsCarryTheirModes)
{
    const data::TableDef &grla = table("GRLA");
    ASSERT_EQ(grla.relationCount, 23);
    struct Expect { const char *other; data::RelationMode update, remove; const char *key; };
    // Promene and ZLaktac take over a changed animal key but block the deletion; LECENJE and
    // Osemen block both; the last two relations do neither.
    const Expect expected[] = {
        {"LECENJE", RelationMode::Restrict, RelationMode::Restrict, "LEC:PO_IDG"},
        {"Promene", RelationMode::Cascade, RelationMode::Restrict, "PRO:Po_IDG_O"},
        {"ZLaktac", RelationMode::Cascade, RelationMode::Restrict, "ZLA:Po_IDG"},
        {"Osemen", RelationMode::Restrict, RelationMode::Restrict, "OSE:Po_IDG"},
        {"BIKOVI", RelationMode::None, RelationMode::None, "BIK:PO_HB"},
        {"Majke", RelationMode::None, RelationMode::None, "Maj:Po_IDG"},
    };
    for (const Expect &e : expected) {
        // Without the third argument only the side that owns the relation is found, which is the
        // one that carries modes, key and links.
        const data::RelationDef *r = relationTo(grla, e.other);
        ASSERT_NE(r, nullptr) << e.other;
        EXPECT_EQ(r->onUpdate, e.update) << e.other;
        EXPECT_EQ(r->onDelete, e.remove) << e.other;
        const data::TableDef &other = *krave::dictionary().tables[r->relatedTable];
        // The relation stores the key as an index into the related table's keys; comparing the
        // label shows that it points at the intended one even after keys are reordered.
        EXPECT_STREQ(other.keys[r->relatedKey].label, e.key);
        ASSERT_EQ(r->linkCount, 1);
    }
    // The other ends: declared by the owning table, named here without key or links.
    for (const char *owner : {"VLASNICI", "MESTA", "RList", "AZlaktac"}) {
        const data::RelationDef *r = relationTo(grla, owner, true);
        ASSERT_NE(r, nullptr) << owner;
        EXPECT_EQ(r->linkCount, 0);
    }
    // The holding is found by owner and holding together.
    const data::RelationDef *hid = relationTo(grla, "HIDOVI");
    ASSERT_NE(hid, nullptr);
    // The count is asserted before the second link is read. The link's `field` is an index into
    // the animal table, not into HIDOVI.
    ASSERT_EQ(hid->linkCount, 2);
    EXPECT_STREQ(grla.fields[hid->links[1].field].name, "HID");
}

// Checks only the declaration; the relations test of this dictionary re-keys and deletes such a
// row on the engines and looks at the animal afterwards.
TEST(KraveDictionary, UnusedListNeverTouchesAnimals)
{
    const data::RelationDef *r = relationTo(table("RList"), "GRLA");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->onUpdate, RelationMode::None);
    EXPECT_EQ(r->onDelete, RelationMode::None);
}

// A key is described by its label, but for the two print orders of the
// show's animals, which the commission record's print sorts by.
TEST(KraveDictionary, OnlyTheShowPrintOrdersCarryADescription)
{
    const data::Dictionary &d = krave::dictionary();
    // Collects every key that has a caption, in table and key order, so the comparison at the end
    // fails for an extra caption, a missing one, and also when the two keys change places.
    QStringList described;
    for (int i = 0; i < d.tableCount; ++i) {
        const data::TableDef &t = *d.tables[i];
        for (int k = 0; k < t.keyCount; ++k) {
            if (!t.keys[k].caption)
                continue;
            described << QString::fromLatin1(t.keys[k].label);
            EXPECT_STREQ(t.keys[k].caption, "Za ispis zapisnika") << t.keys[k].label;
        }
    }
    EXPECT_EQ(described, (QStringList{QStringLiteral("SS:PO_REDBR"), QStringLiteral("SS:PO_REDBRV")}));
}

// Walks the relations from both sides, so a half declared in only one of the two tables is found
// whichever half it is.
TEST(KraveDictionary, EveryRelationHasItsOtherEnd)
{
    const data::Dictionary &d = krave::dictionary();
    for (int i = 0; i < d.tableCount; ++i) {
        const data::TableDef &t = *d.tables[i];
        for (int j = 0; j < t.relationCount; ++j) {
            const data::RelationDef &r = t.relations[j];
            const data::TableDef &o = *d.tables[r.relatedTable];
            // The counterpart must be of the opposite kind: for the relation VLASNICI owns to
            // GRLA, GRLA must hold an other end that names VLASNICI, and the reverse.
            const data::RelationDef *back = relationTo(o, t.label, !r.isOtherEnd());
            EXPECT_NE(back, nullptr) << t.label << " <-> " << o.label;
            if (r.isOtherEnd())
                continue;
            // The links lead the related key, so the related rows are one key range.
            ASSERT_LE(r.linkCount, o.keys[r.relatedKey].componentCount) << t.label << " -> " << o.label;
            // Link by link, the related field must be the key's component at the same position. A
            // relation with two links, such as GRLA to HIDOVI, therefore has to use the first two
            // components of its key; later components may stay unlinked.
            for (int l = 0; l < r.linkCount; ++l)
                EXPECT_EQ(r.links[l].relatedField, o.keys[r.relatedKey].components[l].field)
                    << t.label << " -> " << o.label;
        }
    }
}

// Checks for every lookup that its label, its field number and its field index mean the same
// field.
TEST(KraveDictionary, LookupsNameFieldAndTableAsSpelled)
{
    const data::Dictionary &d = krave::dictionary();
    int lookups = 0;
    for (int i = 0; i < d.tableCount; ++i) {
        const data::TableDef &t = *d.tables[i];
        for (int j = 0; j < t.lookupCount; ++j) {
            const data::LookupDef &l = t.lookups[j];
            ++lookups;
            // `fieldNumber` counts from 1 and `field` from 0: number 2, the first lookup of GRLA,
            // is the field at index 1.
            EXPECT_EQ(l.field, l.fieldNumber - 1) << l.fieldLabel;
            // Takes what follows the first colon, so GRL:Sh_Vlasnika gives Sh_Vlasnika. Case is
            // ignored because labels are spelled in mixed case and field names need not be.
            const QString name = QString::fromLatin1(l.fieldLabel).section(QLatin1Char(':'), 1);
            EXPECT_EQ(name.compare(QLatin1String(t.fields[l.field].name), Qt::CaseInsensitive), 0) << l.fieldLabel;
        }
    }
    // The loop cannot notice a lookup that has vanished; the total does.
    EXPECT_EQ(lookups, 44);

    const data::TableDef &grla = table("GRLA");
    ASSERT_EQ(grla.lookupCount, 3);
    EXPECT_STREQ(grla.lookups[0].fieldLabel, "GRL:Sh_Vlasnika");
    EXPECT_EQ(grla.lookups[0].fieldNumber, 2);
    const data::TableDef &owners = *d.tables[grla.lookups[0].otherTable];
    EXPECT_STREQ(owners.label, "VLASNICI");
    EXPECT_STREQ(owners.keys[grla.lookups[0].otherKey].label, "VLA:Po_ShVlasnika");
    const data::TableDef &young = table("Podmlad");
    // The lookup leads to the alias Majke and not to GRLA, although both stand for the same SQL
    // table.
    EXPECT_STREQ(d.tables[young.lookups[1].otherTable]->label, "Majke");
}

// An alias is a second table definition over the same SQL table: it must repeat the name, the
// fields and the number of keys, while its key labels have their own prefix.
TEST(KraveDictionary, AliasesShareTheirTablesLayout)
{
    struct Alias { const char *alias, *of, *firstKey; };
    // These are the eight aliases counted in the connection test; a new alias needs a row here and
    // a higher count there.
    const Alias aliases[] = {
        {"AGRLA", "GRLA", "AGR:PO_TG"}, {"Majke", "GRLA", "Maj:PO_TG"},
        {"APromene", "Promene", "APR:Po_IDG_O"}, {"AZlaktac", "ZLaktac", "AZL:Po_IDG"},
        {"ABIKOVI", "BIKOVI", "ABI:PO_HB"}, {"ALECENJE", "LECENJE", "ALE:PO_IDG"},
        {"AVlasnici", "VLASNICI", "AVl:Po_Imenu"}, {"MESTAAlias", "MESTA", "MES1:PO_SIFRI"},
    };
    for (const Alias &a : aliases) {
        const data::TableDef &t = table(a.alias);
        const data::TableDef &base = table(a.of);
        EXPECT_EQ(t.aliasOf, base.index) << a.alias;
        EXPECT_STREQ(t.sqlName, base.sqlName) << a.alias;
        EXPECT_EQ(fieldNames(t), fieldNames(base)) << a.alias;
        ASSERT_EQ(t.keyCount, base.keyCount) << a.alias;
        EXPECT_STREQ(t.keys[0].label, a.firstKey);
    }
    // Relations are not taken over from the original: GRLA has 23, its alias Majke two and its
    // alias AGRLA none.
    EXPECT_EQ(table("Majke").relationCount, 2);
    EXPECT_EQ(table("AGRLA").relationCount, 0);
}

// A table with a name variable gets its physical name while the program runs. Every work table
// must have one, and a few other tables have one too.
TEST(KraveDictionary, WorkTablesTakeTheirNamesAtRunTime)
{
    const data::Dictionary &d = krave::dictionary();
    int runtime = 0, work = 0;
    QStringList denyWrite;
    for (int i = 0; i < d.tableCount; ++i) {
        const data::TableDef &t = *d.tables[i];
        if (t.nameVariable >= 0)
            ++runtime;
        if (t.workTable) {
            ++work;
            EXPECT_GE(t.nameVariable, 0) << t.label;
            // The option string is compared whole. Work tables carry the TURBOSQL switch and the
            // other SQL tables must not, so an option changed on a single table shows up here.
            EXPECT_STREQ(t.options, "/IGNORETRUNCATION=TRUE /LOGONSCREEN=FALSE /TURBOSQL=TRUE") << t.label;
        } else if (t.kind == data::TableKind::Sql) {
            EXPECT_STREQ(t.options, "/IGNORETRUNCATION=TRUE /LOGONSCREEN=FALSE") << t.label;
        }
        if (t.openMode == data::OpenDenyWrite)
            denyWrite << QString::fromLatin1(t.label);
    }
    EXPECT_EQ(work, 18);
    EXPECT_EQ(runtime, 21);   // the work tables, Let_tmp, ETXT and Export
    EXPECT_EQ(d.nameVariableCount, 20);
    // The two tables share one variable, so naming one names the other; this accounts for 20
    // variables serving 21 tables.
    EXPECT_EQ(table("GODOBR").nameVariable, table("GODOBRG").nameVariable);
    EXPECT_EQ(table("GODOBR").nameVariable, krave::names::GodobrName.index);
    // Sorted so that the check does not depend on the order in which the dictionary lists its
    // tables.
    denyWrite.sort();
    EXPECT_EQ(denyWrite.join(QLatin1Char(' ')),
              QStringLiteral("AKTLAKT Export FStanja GODOBR Let_tmp QSpisak ZAKLAK"));
    EXPECT_STREQ(table("Export").options, "/ALWAYSQUOTE=OFF /CTRLZISEOF=OFF /ENDOFRECORDINQUOTE=OFF");
}

// Covers fields whose type or name alone does not tell how they are handled.
TEST(KraveDictionary, SpecialFieldsAreDeclaredAsSuch)
{
    const data::TableDef &roo = table("ROO");
    const data::FieldDef &ovl = roo.fields[roo.fieldIndex("OVL_LICE")];
    // The column name contains a dot, which no C++ member name can, so field name and SQL column
    // differ and the column has to be declared separately.
    EXPECT_STREQ(ovl.column, "Ovl.lice");
    const data::TableDef &grla = table("GRLA");
    // The meaning is declared apart from the storage type: DATUM is marked as a day number, while
    // MATBR stays a plain value.
    EXPECT_EQ(grla.fields[grla.fieldIndex("DATUM")].meaning, data::FieldMeaning::DayNumber);
    EXPECT_EQ(grla.fields[grla.fieldIndex("MATBR")].meaning, data::FieldMeaning::Plain);
    const data::TableDef &owners = table("VLASNICI");
    EXPECT_EQ(owners.fields[owners.fieldIndex("JMUZA")].meaning, data::FieldMeaning::ClockValue);
    // These two fields are addressed by position, so a field inserted before them in the table
    // makes the check look at another field.
    EXPECT_EQ(table("Let_tmp").fields[1].type, data::FieldType::Memo);
    EXPECT_EQ(table("Ugovori").fields[4].type, data::FieldType::Blob);
    const data::TableDef &matlist = table("MATLIST");
    // A ULong takes 4 bytes in recordSize(), which is part of the 2599 expected for MATLIST above.
    EXPECT_EQ(matlist.fields[matlist.fieldIndex("UKMLEKA")].type, data::FieldType::ULong);
}

// The linear-score block stands in the same order wherever a table repeats it.
TEST(KraveDictionary, LinearBlockIsOneLayout)
{
    // GRLA is the reference. Its size and its first and last names are checked first, so that a
    // field inserted before the block is reported as a shifted block and not only as a difference
    // between tables.
    const QStringList block = fieldNames(table("GRLA"), 118, 213);
    ASSERT_EQ(block.size(), 95);
    EXPECT_EQ(block.first(), QStringLiteral("VISINAKRSTA"));
    EXPECT_EQ(block.last(), QStringLiteral("PASISES"));
    EXPECT_EQ(fieldNames(table("YYGRLA"), 118, 213), block);
    // The block starts at another index in each kind of table, but the ranges are equally long:
    // 134 - 39 and 109 - 14 are both 95, like 213 - 118.
    EXPECT_EQ(fieldNames(table("ZAHTEVHBS"), 39, 134), block);
    EXPECT_EQ(fieldNames(table("HBBROJ"), 39, 134), block);
    EXPECT_EQ(fieldNames(table("GRLA_LO"), 14, 109), block);
    // Transfer tables: the organisation table's layout and the transfer code.
    EXPECT_EQ(fieldNames(table("YYGRLA"), 0, 250), fieldNames(table("GRLA")));
    EXPECT_EQ(fieldNames(table("YYZL"), 0, 40), fieldNames(table("ZLaktac")));
    EXPECT_EQ(fieldNames(table("IZVODI_OVERENI")), fieldNames(table("EIIZVODKRAVE")));
}

// Tables copied into each other with one statement: the copy has the original's
// fields, in order, with the same types and sizes, then its own extra fields.
struct CopyFact
{
    const char *copy;
    const char *original;
    const char *extra;   // the copy's fields after the original's, comma-separated
};

class KraveCopy : public testing::TestWithParam<CopyFact> {};

// Compares copy and original position by position, then the names of whatever fields the copy has
// left.
TEST_P(KraveCopy, KeepsTheOriginalsLayout)
{
    const CopyFact &f = GetParam();
    const data::TableDef &copy = table(f.copy);
    const data::TableDef &original = table(f.original);
    // Asserted before the loop, which indexes the copy with the original's field count.
    ASSERT_GE(copy.fieldCount, original.fieldCount);
    for (int i = 0; i < original.fieldCount; ++i) {
        EXPECT_STREQ(copy.fields[i].name, original.fields[i].name) << i;
        EXPECT_EQ(copy.fields[i].type, original.fields[i].type) << original.fields[i].name;
        EXPECT_EQ(copy.fields[i].size, original.fields[i].size) << original.fields[i].name;
    }
    // Starting at the original's count leaves the surplus only: YYGRLA has 251 fields against 250,
    // so the one name left is KOD.
    EXPECT_EQ(fieldNames(copy, original.fieldCount).join(QLatin1Char(',')), QString::fromLatin1(f.extra));
}

// KZJUNE and KZKRAVE are both held to KZTELE, and so agree with each other as well; the same goes
// for NKZJ and NKZK through NKZT. The copy's label names the test, so a copy can be listed only
// once.
INSTANTIATE_TEST_SUITE_P(Layouts, KraveCopy, testing::Values(
    CopyFact{"YYGRLA", "GRLA", "KOD"},
    CopyFact{"YYZL", "ZLaktac", "KOD"},
    CopyFact{"YYOSEM", "Osemen", "KOD"},
    CopyFact{"YYPROMENE", "Promene", "KOD"},
    CopyFact{"HBBROJ", "ZAHTEVHBS", ""},
    CopyFact{"EIIZVODKRAVE", "IZVODI_OVERENI", ""},
    CopyFact{"GBIKOVI_Copy", "GBIKOVI", ""},
    CopyFact{"EIZL_KOD", "EIZL", "KOD_OZNAKA"},
    CopyFact{"EIRKRAVE_KOD", "EIRKRAVE", ""},
    CopyFact{"EIIZLUCEN_KOD", "EIIZLUCEN", "KOD_OZNAKA"},
    CopyFact{"EIOSEMEN_L", "EIOSEMEN", ""},
    CopyFact{"KZJUNE", "KZTELE", ""},
    CopyFact{"KZKRAVE", "KZTELE", ""},
    CopyFact{"NKZJ", "NKZT", ""},
    CopyFact{"NKZK", "NKZT", ""}),
    [](const testing::TestParamInfo<CopyFact> &i) { return std::string(i.param.copy); });

// A linear scheme with the number of traits it must map; `name` serves only as the test's name.
struct SchemeFact
{
    krave::LinearScheme scheme;
    const char *name;
    int traits;
};

class KraveLinearScheme : public testing::TestWithParam<SchemeFact> {};

// Ties three declarations together: the scheme's column list, its report table and the block in
// GRLA. Each column must stand in the report at the list's position and take its value from a
// block field of its own.
TEST_P(KraveLinearScheme, MapsEveryTraitColumnToABlockField)
{
    const SchemeFact &f = GetParam();
    const auto columns = krave::linearColumns(f.scheme);
    ASSERT_EQ(int(columns.size()), f.traits);
    // The field count follows from the traits: 8 + 50 + 7 = 65 for Holstein and 8 + 45 + 7 = 60
    // for the other two. It is asserted first, so that index 8 + i below stays inside the table.
    const data::TableDef &report = table(krave::linearReportTable(f.scheme));
    // Eight leading and seven trailing columns are common to the three tables.
    ASSERT_EQ(report.fieldCount, 8 + f.traits + 7);
    const QStringList block = fieldNames(table("GRLA"), 118, 213);
    QStringList used;
    for (int i = 0; i < f.traits; ++i) {
        EXPECT_STREQ(report.fields[8 + i].name, columns[i].column);
        EXPECT_TRUE(block.contains(QLatin1String(columns[i].field))) << columns[i].field;
        // `asText` must be set exactly when the report column is a String, so both a missing and a
        // needless flag fail.
        EXPECT_EQ(columns[i].asText, report.fields[8 + i].type == data::FieldType::String) << columns[i].column;
        used << QLatin1String(columns[i].field);
    }
    // Removing duplicates shortens the list only if two columns name the same block field.
    used.removeDuplicates();
    EXPECT_EQ(used.size(), f.traits) << "a block field feeds two columns";
}

INSTANTIATE_TEST_SUITE_P(Schemes, KraveLinearScheme, testing::Values(
    SchemeFact{krave::LinearScheme::Holstein, "HF", 50},
    SchemeFact{krave::LinearScheme::Simmental, "SIM", 45},
    SchemeFact{krave::LinearScheme::BrownSwiss, "BS", 45}),
    [](const testing::TestParamInfo<SchemeFact> &i) { return std::string(i.param.name); });

// The block's 95 fields split at position 50: Holstein takes 0 to 49, Simmental 50 to 94. Together
// with the 50 and 45 distinct fields checked above, each scheme fills its half completely. Brown
// Swiss is not tied to a half here.
TEST(KraveLinearScheme, HolsteinAndSimmentalUseTheirHalvesOfTheBlock)
{
    const QStringList block = fieldNames(table("GRLA"), 118, 213);
    // indexOf gives -1 for a field outside the block, which would pass this comparison; the test
    // above is what establishes that every field belongs to the block.
    for (const auto &c : krave::linearColumns(krave::LinearScheme::Holstein))
        EXPECT_LT(block.indexOf(QLatin1String(c.field)), 50) << c.field;
    for (const auto &c : krave::linearColumns(krave::LinearScheme::Simmental))
        EXPECT_GE(block.indexOf(QLatin1String(c.field)), 50) << c.field;
    EXPECT_STREQ(krave::linearSchemeCode(krave::LinearScheme::BrownSwiss), "BS");
}

} // namespace
