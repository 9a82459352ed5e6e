/*
 * Turns the kFiles table and the dictionary into the record layouts of the old files.
 * makeLayouts() starts each layout from the columns of the table the file feeds, drops those the
 * old file lacked and swaps in the old type where one is listed. oldFileLayouts() keeps the
 * finished set for the whole run and hands out its order, which follows kFiles. A column added to
 * the dictionary therefore enters the old layout too, unless it is named in the entry's lacks.
 */
#include "svinjeoldfiles.h"

#include "svinje_dict/dictionary.h"

#include "common/admin/oldlayouts.h"

#include "platform/data/tabledef.h"

#include <vector>

namespace svinje {

namespace {

using common::OldField;
using common::OldType;

// An old field of another type than its column's.
struct OldTypeOf
{
    // Matched to the dictionary's column name without regard to case; a name that matches no
    // column changes nothing and gives no warning.
    const char *field;
    OldType type;
    int size;
};

// Must stay a plain aggregate: types does not own its elements, and their array lives as long as
// kFiles only because the braces there initialise the member directly. A constructor taking the
// list would leave it dangling.
struct OldFile
{
    const char *file;       // the old file's name in the old program's folder
    const char *table;      // the dictionary label of the table it feeds
    const char *prefix;     // the old declaration's name
    // Memos are kept outside the record and do not count. SMETODE's 32 bytes are OPISMETODE's 30
    // and 2 for its one other plain field; its five memos add nothing.
    int recordSize;         // bytes of a record, as the old program wrote them
    // Write it without spaces after the commas: names are split but not trimmed, so " KLJUC" would
    // match no column and the field would stay in the layout.
    const char *lacks;      // comma-separated fields of the table the old file did not keep
    std::initializer_list<OldTypeOf> types;
};

constexpr OldType OldString = OldType::String;

// Position matters: the summaries of a run follow this order, and the tests look up SPARAMET at
// index 12 and SVINJE at index 24. An entry put in before them shifts both.
const OldFile kFiles[] = {
    {"sasist", "Asist", "INASI", 54, "", {{"NAZIV", OldString, 30}, {"LOZINKA", OldString, 20}}},
    {"Fakture", "Fakture", "INFAK", 54, "", {{"OPIS", OldString, 20}}},
    {"SKnjige", "Knjige", "INKNJ", 48, "", {{"REDBR", OldType::ULong, 4}}},
    {"KZNAL", "KZNAL", "INKZN", 149, "", {}},
    {"KZSTA_1", "KZSTA_1", "INKZS1", 271, "MBROJ,KLJUC,OKLJUC,MKLJUC,SH_SLUZBE", {}},
    // The sows' pedigree number came with a later version too.
    {"KZSTA_K", "KZSTA_K", "INKZSK", 271, "MBROJ,KLJUC,OKLJUC,MKLJUC,SH_SLUZBE,PEDIGRE", {}},
    {"KZSTA_N", "KZSTA_N", "INKZSN", 305, "MBROJ,KLJUC,OKLJUC,MKLJUC,SH_SLUZBE", {}},
    {"KZSTA_NZ", "KZSTA_NZ", "INKZSNZ", 274, "MBROJ,KLJUC,OKLJUC,MKLJUC,SH_SLUZBE", {}},
    {"SMESTA", "MESTA", "INMES", 70, "", {}},
    {"SMETODE", "METODE", "INMET", 32, "",
     {{"OPISHF", OldType::Memo, 1024}, {"OPISSIM", OldType::Memo, 1024}, {"OPISW", OldType::Memo, 1024},
      {"OPISC", OldType::Memo, 1024}, {"OPISIDF", OldType::Memo, 1024}, {"OPISMETODE", OldString, 30}}},
    {"NUPLAT", "NUPLAT", "INNUP", 169, "",
     {{"PERIOD", OldString, 30}, {"RACUN", OldString, 22}, {"SVRHA1", OldString, 30}, {"SVRHA2", OldString, 30}, {"SVRHA3", OldString, 30}, {"SIFRA", OldString, 3},
      {"VALUTA", OldString, 3}, {"MODEL", OldString, 2}}},
    {"ODABRANO", "ODABRANO", "INODA", 184, "MBROJ,MBROJ_M,MBROJ_O", {}},
    {"SPARAMET", "Paramet", "INPAR", 84, "", {}},
    {"PEDNS", "PEDNS", "INPNS", 351, "", {{"BROJ", OldType::ULong, 4}, {"BROJGRLA", OldType::ULong, 4}}},
    {"PEDSS", "PEDSS", "INPSS", 263, "MBROJ,KLJUC", {{"BROJ", OldType::ULong, 4}}},
    {"PRIPUST", "PRIPUST", "INPRI", 119, "MBROJ_K,MBROJ_O", {{"VOPP", OldString, 2}}},
    {"sRase", "Rase", "INRAS", 21, "IDRASE", {}},
    {"REMARK", "REMARK", "INREM", 42, "", {}},
    {"REZTEST", "REZTEST", "INREZ", 86, "", {}},
    {"RIZL", "RIZL", "INRIZ", 52, "", {}},
    {"sSLUZBE", "Sluzbe", "INSLU", 321, "", {}},
    {"SPRAS", "SPRAS", "INSPR", 280, "RECNO,IDM,IDO,MBROJ_M,MBROJ_O,MKLJUC,OKLJUC",
     {{"MTETOD", OldType::ULong, 4}, {"MTETDO", OldType::ULong, 4}, {"ZTETOD", OldType::ULong, 4},
      {"ZTETDO", OldType::ULong, 4}}},
    {"StavkeF", "StavkeF", "INSTA", 94, "RECNO", {{"OPIS", OldString, 20}, {"ARTIKAL", OldString, 5}}},
    {"STUPLAT", "STUPLAT", "INSTU", 400, "",
     {{"UPL1", OldString, 30}, {"UPL2", OldString, 30}, {"UPL3", OldString, 30}, {"SVRH1", OldString, 30}, {"SVRH2", OldString, 30}, {"SVRH3", OldString, 30},
      {"PRIM1", OldString, 30}, {"PRIM2", OldString, 30}, {"PRIM3", OldString, 30}, {"SH", OldString, 3}, {"VAL", OldString, 3}, {"RACUN", OldString, 22},
      {"MODEL", OldString, 2}, {"POZIV", OldString, 20}, {"VLASNIK", OldString, 25}, {"SH_VLASNIKA", OldString, 4}, {"SH_MESTA", OldString, 5},
      {"MESTO", OldString, 20}}},
    {"SVINJE", "SVINJE", "INSVI", 975, "KLJUC,OKLJUC,MKLJUC,GME_DEO,DATUMSMOTRE,SMOTRAREDBR",
     {{"HB", OldType::CString, 11}, {"RB", OldType::CString, 11}, {"REGBR", OldType::ULong, 4}, {"PRIMEDBA", OldString, 20},
      {"RBSMOTRA", OldType::UShort, 2}, {"RBSMOTRA1", OldType::UShort, 2}, {"RBSMOTRA2", OldType::UShort, 2},
      {"RBSMOTRA3", OldType::UShort, 2}, {"RBSMOTRA4", OldType::UShort, 2}, {"RBSMOTRA5", OldType::UShort, 2},
      {"RBSMOTRA6", OldType::UShort, 2}, {"POREKLO_REG", OldString, 20}, {"POREKLO_TET", OldString, 25}, {"HBOCA", OldString, 20},
      {"HBMAJKE", OldString, 20}, {"BROJPEDIGREA", OldString, 20}, {"BROJDOZVOLE", OldString, 20}, {"GODINA_NIZA", OldString, 4}, {"MB", OldString, 19},
      {"MB_O", OldString, 19}, {"MB_M", OldString, 19}}},
    {"Usluge", "Usluge", "INUSL", 54, "", {{"ARTIKAL", OldString, 5}, {"NAZIV", OldString, 30}, {"JM", OldString, 3}}},
    {"SVLASNICI", "VLASNICI", "INVLA", 674, "", {}},
    {"ocenes", "OCENES", "INOCE", 78, "", {{"MB", OldString, 19}}},
};

common::OldLayoutSet makeLayouts()
{
    common::OldLayoutSet out;
    for (const OldFile &file : kFiles) {
        const data::TableDef *t = dictionary().table(file.table);
        // The assertion stops debug builds only. In a release build a label the dictionary does
        // not know leaves its file out, and the layouts after it move up by one.
        Q_ASSERT_X(t, "svinje old files", file.table);
        if (!t)
            continue;
        // SkipEmptyParts makes an empty lacks an empty list, not a list of one empty name.
        const QStringList lacks = QString::fromLatin1(file.lacks).split(QLatin1Char(','), Qt::SkipEmptyParts);
        std::vector<OldField> fields;
        for (int i = 0; i < t->fieldCount; ++i) {
            const data::FieldDef &f = t->fields[i];
            if (lacks.contains(QString::fromLatin1(f.name), Qt::CaseInsensitive))
                continue;
            OldField old = common::oldFieldAsColumn(f, common::OldTexts::AsColumns);
            // A listed type replaces the column's type and size together, while the name stays the
            // dictionary's. REDBR of SKnjige, for example, becomes a four-byte ULong whatever its
            // column is.
            for (const OldTypeOf &other : file.types)
                if (qstricmp(other.field, f.name) == 0)
                    old = {f.name, other.type, other.size};
            fields.push_back(old);
        }
        out.add(file.prefix, file.file, file.table, std::move(fields), "", file.recordSize);
    }
    return out;
}

} // namespace

QList<const common::OldFileLayout *> oldFileLayouts()
{
    // Made at the first call, not while the program loads, and kept until it ends, so callers may
    // hold on to the layout pointers.
    static const common::OldLayoutSet layouts = makeLayouts();
    return layouts.order();
}

} // namespace svinje
