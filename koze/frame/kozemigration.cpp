#include "kozemigration.h"

#include "koze_dict/dictionary.h"

#include "common/admin/oldlayouts.h"
#include "common/admin/adminprocedures.h"

#include "platform/core/serbiantext.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>

#include <deque>
#include <limits>
#include <memory>
#include <vector>

namespace koze {

namespace {

using namespace Qt::StringLiterals;

using common::OldField;
using common::OldRecord;
using common::OldType;

constexpr OldType S = OldType::String;
constexpr OldType Z = OldType::CString;

// An old field of another type or width than its column's.
struct OldTypeOf
{
    const char *field;
    OldType type;
    int size;
};

struct OldFile
{
    const char *file;       // the old file's short name
    const char *table;      // the dictionary label of the table it feeds
    const char *prefix;     // the old declaration's name
    bool codeList;          // it lies in the shared code-list folder
    int recordSize;         // bytes of a record, as the old program wrote them
    const char *lacks;      // comma-separated fields only the new table has
    std::initializer_list<OldTypeOf> types;
    // The old record field by field where it holds fields this program's
    // table does not keep (they are read and not carried); empty: the
    // table's fields, less `lacks`, with `types`.
    std::initializer_list<OldField> whole = {};
};

constexpr OldType Sh = OldType::Short;
constexpr OldType L = OldType::Long;
constexpr OldType B = OldType::Byte;

// A file whose fields do not fill its record size (the show records KZAPK
// and KZAPK_N: the new tables keep only the few fields this program uses and
// the old layout is known by its size alone) is refused by the reader, by
// name, and never read shifted.
const OldFile kFiles[] = {
    // The password was 20 characters; the new column is wide enough for its hash.
    {"asist", "Asist", "INASI", true, 54, "", {{"LOZINKA", S, 20}}},
    {"knjige", "Knjige", "INKNJ", false, 43, "", {}},
    {"KZAPK", "KZAPO", "INKZO", false, 239, "", {{"REDBR", OldType::ULong, 4}}},
    {"KZAPK_N", "KZAPO_N", "INKNO", false, 139, "",
     {{"STARO", OldType::ULong, 4}, {"NOVO", OldType::ULong, 4}, {"IZLUCENO", OldType::ULong, 4}}},
    {"KZAPK_n_", "KZAPO_N_NS", "INKNONS", false, 159, "DATUMSTRIZE",
     {{"STARO", OldType::ULong, 4}, {"NOVO", OldType::ULong, 4}, {"IZLUCENO", OldType::ULong, 4}}},
    {"KZAPK_ns", "KZAPO_NS", "INKZONS", false, 346, "HID,HIDADRESA,HIDMESTO",
     {{"REDBR", OldType::ULong, 4}, {"NAPOMENA", Z, 31}, {"STARI_ID", Z, 21}}},
    {"mesta", "MESTA", "INMES", true, 72, "", {},
     {{"SH_MESTA", S, 5}, {"NAZIV", S, 25}, {"SH_SLUZBE", Sh, 2}, {"PTT", S, 5}, {"DANKONTROLE", Sh, 2},
      {"NEDELJAKONTROLE", Sh, 2}, {"SHTREZORA", Sh, 2}, {"DATUMSMOTRE", L, 4}, {"OPSTINA", S, 25}}},
    {"metode", "METODE", "INMET", true, 32, "OPISHF,OPISSIM,OPISW,OPISC,OPISIDF", {}},
    // ID is made from the owner and the tattoo.
    {"kproiz", "KPROIZ", "INKPR", false, 91, "ID", {}},
    {"koze", "Ovce", "INOVC", false, 2941, "", {}},   // its own order below
    // MESTO_V was 30 characters; the new column keeps 29.
    {"pedk", "PEDO", "INPO", false, 508, "DEO,MDEO,ODEO,KLJUC,MKLJUC,OKLJUC",
     {{"BROJ", OldType::ULong, 4}, {"RBSMOTRA", OldType::ULong, 4}, {"RB", OldType::UShort, 2}, {"MESTO_V", S, 30}}},
    {"pedk_n", "PEDO_N", "INPNO", false, 364, "DATUM_PRODAJE,SH_VLASNIKA,VREDNOST,PLACENO",
     {{"BROJ", OldType::ULong, 4}, {"BROJGRLA", OldType::ULong, 4}}},
    {"pizvest", "PIZVEST", "INPIZ", false, 8193, "", {}},
    // RECNO is numbered by the take-over.
    {"pjar", "PJAG", "INPJAR", false, 239, "MATBROJ_OOO,INT_OZNAKA,MKLJUC,OKLJUC,RECNO", {{"BROJ_REGISTRA", S, 6}}},
    {"rase", "Rase", "INRAS", false, 29, "", {}},
    {"sluzbe", "Sluzbe", "INSLU", true, 150, "", {},
     {{"SH_SLUZBE", Sh, 2}, {"NAZIV1", S, 30}, {"NAZIV2", S, 30}, {"MESTO", S, 20}, {"ADRESA", S, 25}, {"OLICE", S, 30},
      {"GODINA", Sh, 2}, {"GOTOVO", B, 1}, {"IDROO_O", L, 4}, {"IDROO_G", L, 4}, {"NS_BG", S, 2}}},
    {"trezor", "Trezor", "INTRE", true, 82, "", {}},
    {"usluge", "Usluge", "INUSL", true, 54, "", {}},
    {"vlasnici", "VLASNICI", "INVLA", true, 612, "", {},
     {{"SH_VLASNIKA", S, 4},   {"IME", S, 25},          {"JMBG", S, 13},         {"SH_MESTA", S, 5},
      {"ADRESA", S, 25},       {"BPG", S, 12},          {"PIB", S, 13},          {"RACUN", S, 20},
      {"BANKA", S, 25},        {"TELEFON1", S, 10},     {"TELEFON2", S, 10},     {"SH_UGOVORA", S, 5},
      {"JMBGFILE", S, 64},     {"BPGFILE", S, 64},      {"RACUNFILE", S, 64},    {"BROJUGOVORA", S, 8},
      {"DATUMUGOVORA", L, 4},  {"NEAKTIVAN", B, 1},     {"LK", S, 10},           {"SUP", S, 25},
      {"SHASIST", Sh, 2},      {"IMEOCA", S, 20},       {"HID", S, 12},          {"SHMETODE", Sh, 2},
      {"NACINDRZANJA", S, 60}, {"SISTEMMUZE", S, 60},   {"DATUMSMOTREO", L, 4},  {"DATUMSMOTREK", L, 4},
      {"INTERVAL", OldType::Real, 8}, {"POSLEDNJAKONTROLA", L, 4}, {"JMUZA", L, 4}, {"VMUZA", L, 4},
      {"POSLEDNJAMUZA", S, 5}, {"GOVEDA", B, 1},        {"OVCEKOZE", B, 1},      {"SVINJE", B, 1},
      {"KONJI", B, 1},         {"SHKVIRN", L, 4},       {"IDPO_O", L, 4},        {"IDPO_G", L, 4}}},
    // ID is made from the owner and the tattoo.
    {"kmleko", "KMLEKO", "INKML", false, 172, "ID", {}},
    {"upareno", "UPARENO", "INUPA", false, 90, "", {{"IDG", S, 12}}},
};

// The goat record's own order: the register's columns to MMMM, the block the
// older program kept apart, the columns from the owner changes on, DEO last.
const char kGoatsLack[] = "MATBROJ_OOO,OCENATIP,OCENAOBLIK,VUNA,DUZINA,FINOCA,SORTIMENT,PRIMEDBA,MDEO,ODEO,KLJUC,"
                          "MKLJUC,OKLJUC,DATUMDOZVOLAOD,OZNAKABOKSA,DATUMZAHTEVADOZVOLE,HID";
const OldField kGoatBlock[] = {{"LAKTBR", OldType::Short, 2},   {"LAKTDANA", OldType::Short, 2},
                               {"MLEKAKG", OldType::Short, 2},  {"MMPROC", OldType::Real, 8},
                               {"PROTPROC", OldType::Real, 8},  {"MASA", OldType::Real, 8},
                               {"KLASA", S, 3},                 {"NAPOMENA", S, 20},
                               {"BROJPEDIGREA", S, 10},         {"LICENCA", OldType::Byte, 1},
                               {"SILJEZE", OldType::Byte, 1},   {"IZBACISASMOTRE", OldType::Byte, 1}};
const OldTypeOf kGoatTypes[] = {{"BROJ_REGISTRA", S, 6}, {"JAG_BR_REG", S, 6}, {"SLIKA", Z, 255},
                                {"STARI_ID", Z, 21},     {"NAZIVOOO_SMOTRA", Z, 31}};

// A text that lives as long as the program (the layouts keep its address).
const char *keptText(const QString &text)
{
    static std::deque<QByteArray> texts;
    return texts.emplace_back(text.toLatin1()).constData();
}

bool listed(const char *names, const char *name)
{
    return QString::fromLatin1(names).split(QLatin1Char(','), Qt::SkipEmptyParts).contains(QString::fromLatin1(name),
                                                                                          Qt::CaseInsensitive);
}

// A text of n characters with its end zero is n characters padded with
// blanks in the old files.
OldField oldFieldOf(const data::FieldDef &f, std::initializer_list<OldTypeOf> types)
{
    OldField old = common::oldFieldAsColumn(f, common::OldTexts::BlankPadded);
    for (const OldTypeOf &other : types)
        if (qstricmp(other.field, f.name) == 0)
            old = {f.name, other.type, other.size};
    return old;
}

void goatFields(const data::TableDef &t, std::vector<OldField> &fields)
{
    const auto range = [&](const char *from, const char *to) {
        for (int i = t.fieldIndex(from); i >= 0 && i <= t.fieldIndex(to); ++i) {
            const data::FieldDef &f = t.fields[i];
            bool inBlock = false;
            for (const OldField &b : kGoatBlock)
                inBlock = inBlock || qstricmp(b.name, f.name) == 0;
            if (!inBlock && !listed(kGoatsLack, f.name))
                fields.push_back(oldFieldOf(f, {kGoatTypes[0], kGoatTypes[1], kGoatTypes[2], kGoatTypes[3], kGoatTypes[4]}));
        }
    };
    range("TETOVIR", "MMMM");
    fields.insert(fields.end(), std::begin(kGoatBlock), std::end(kGoatBlock));
    range("PROMENEVLASNIKA", "NAZIVOOO_SMOTRA");
    fields.push_back({"DEO", S, 1});
}

common::OldLayoutSet makeLayouts()
{
    common::OldLayoutSet out;
    for (const OldFile &file : kFiles) {
        const data::TableDef *t = dictionary().table(file.table);
        Q_ASSERT_X(t, "koze old files", file.table);
        if (!t)
            continue;
        std::vector<OldField> fields;
        // A record is its fields back to back, as the new table lays them out.
        if (qstrcmp(file.file, "koze") == 0) {
            goatFields(*t, fields);
            out.add(file.prefix, file.file, file.table, std::move(fields),
                    "LAKTBR,LAKTDANA,MLEKAKG,MMPROC,PROTPROC,DEO,NAPOMENA", file.recordSize);
            continue;
        }
        if (file.whole.size() > 0) {
            // The old fields the table does not keep are read and not carried.
            QStringList skipped;
            for (const OldField &f : file.whole) {
                fields.push_back(f);
                if (t->fieldIndex(f.name) < 0)
                    skipped << QString::fromLatin1(f.name);
            }
            out.add(file.prefix, file.file, file.table, std::move(fields), keptText(skipped.join(u',')), file.recordSize);
            continue;
        }
        for (int i = 0; i < t->fieldCount; ++i)
            if (!listed(file.lacks, t->fields[i].name))
                fields.push_back(oldFieldOf(t->fields[i], file.types));
        out.add(file.prefix, file.file, file.table, std::move(fields), "", file.recordSize);
    }
    return out;
}

bool isCodeList(const common::OldFileLayout &layout)
{
    for (const OldFile &file : kFiles)
        if (qstrcmp(file.file, layout.file) == 0)
            return file.codeList;
    return false;
}

// What one run learns: the owners it copied.
struct RunState
{
    bool ownersCopied = false;
    bool anythingCopied = false;
};

QString asStored(const QVariant &value, int width)
{
    return value.toString().leftJustified(width, QLatin1Char(' '), true);
}

// A register number the old program kept as text, as the whole number its
// column holds. A text that is no such number (letters, or past what the
// column holds) is written as 0, never a guess, and named in the summary
// under its record so that it can be mended by hand.
void registerNumber(OldRecord &record, const char *field, qint64 highest, const QString &mark)
{
    QVariant &value = record.value(field);
    const QString text = value.toString().trimmed();
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    ok = ok && number >= 0 && number <= highest;
    if (!text.isEmpty() && !ok)
        record.summary.errors << QStringLiteral("%1: %2 „%3“ nije broj registra, upisano je 0").arg(mark, QLatin1String(field), text);
    value = ok ? number : 0;
}

void convertRecord(OldRecord &record)
{
    if (record.isFile("asist")) {
        QVariant &password = record.value("LOZINKA");
        const QString typed = password.toString();
        password = typed.isEmpty() ? QString() : record.hashPassword(typed);
    } else if (record.isFile("vlasnici")) {
        record.skip = record.value("OVCEKOZE").toInt() == 0;
    } else if (record.isFile("koze")) {
        QVariant &id = record.value("ACS");
        if (core::rightTrimmed(id.toString()).isEmpty())
            id = u'*' + core::rightTrimmed(record.value("SH_VLASNIKA").toString()) +
                 core::rightTrimmed(record.value("TETOVIR").toString());
        const QString goat = u"ACS "_s + core::rightTrimmed(id.toString());
        registerNumber(record, "BROJ_REGISTRA", std::numeric_limits<qint32>::max(), goat);
        registerNumber(record, "JAG_BR_REG", std::numeric_limits<quint16>::max(), goat);
    } else if (record.isFile("pjar")) {
        registerNumber(record, "BROJ_REGISTRA", std::numeric_limits<qint32>::max(),
                       u"zapis %1 (PRENETO-%1)"_s.arg(record.number + 1));
    }
}

void completeRow(OldRecord &record, common::OldDataRow &row)
{
    if (record.isFile("pjar")) {
        row.set("RECNO", QStringLiteral("PRENETO-%1").arg(record.number + 1));
    } else if (record.isFile("kproiz")) {
        row.set("ID", asStored(record.value("SH_VLASNIKA"), 4) + asStored(record.value("TETOVIR"), 12));
    } else if (record.isFile("kmleko")) {
        row.set("ID", u'*' + asStored(record.value("SH_VLASNIKA"), 4) + asStored(record.value("TETOVIR"), 12));
    }
}

// The identifiers by owner and tattoo, where one goat of the owner has the
// tattoo (an empty tattoo finds none; a tattoo two goats share is left).
QString identifierFix(const char *table, const char *target, const char *tattoo)
{
    const QString goat = QStringLiteral("FROM {Ovce} O WHERE O.SH_VLASNIKA = {%1}.SH_VLASNIKA AND O.TETOVIR = {%1}.%2 "
                                        "AND {%1}.%2 <> ''")
                             .arg(QLatin1String(table), QLatin1String(tattoo));
    return QStringLiteral("UPDATE {%1} SET %2 = (SELECT MAX(O.ACS) %3) WHERE (SELECT COUNT(DISTINCT O.ACS) %3) = 1")
        .arg(QLatin1String(table), QLatin1String(target), goat);
}

data::Result fixUp(data::Session &session, const RunState &state)
{
    if (!state.anythingCopied)
        return {};
    QStringList statements = {identifierFix("PJAG", "IDM", "TETOVIR_M"), identifierFix("PJAG", "IDO", "TETOVIR_O"),
                              identifierFix("KPROIZ", "ID", "TETOVIR"), identifierFix("KMLEKO", "ID", "TETOVIR")};
    // Only the owners this run copied (their table was empty before it): an
    // owner entered before it stays.
    if (state.ownersCopied)
        statements << QStringLiteral("DELETE FROM {VLASNICI} WHERE SH_VLASNIKA NOT IN "
                                     "(SELECT SH_VLASNIKA FROM {Ovce} WHERE SH_VLASNIKA IS NOT NULL)")
                   << QStringLiteral("UPDATE {VLASNICI} SET OVCEKOZE = 1");
    for (const QString &sql : statements) {
        data::Statement s(session, sql);
        if (data::Result r = s.exec(); !r)
            return r;
    }
    return {};
}

} // namespace

QList<const common::OldFileLayout *> oldFileLayouts()
{
    static const common::OldLayoutSet layouts = makeLayouts();
    return layouts.order();
}

QString codeListFolder(const QString &folder)
{
    const QString trimmed = core::rightTrimmed(folder);
    const qsizetype at = trimmed.toUpper().indexOf(QLatin1String("OVCE"));
    if (at < 0)
        return QDir(trimmed).filePath(QStringLiteral("grla"));
    return trimmed.left(at) + QStringLiteral("grla");
}

common::OldFileMigration oldFileMigration()
{
    auto state = std::make_shared<RunState>();
    common::OldFileMigration m;
    m.layouts = [state] {
        *state = RunState();   // each run starts afresh
        return oldFileLayouts();
    };
    m.dictionary = &dictionary();
    m.fileFolder = [](const QString &folder, const common::OldFileLayout &layout) {
        return isCodeList(layout) ? codeListFolder(folder) : folder;
    };
    m.convert = &convertRecord;
    m.complete = &completeRow;
    m.afterRecord = [state](OldRecord &record) -> data::Result {
        if (record.summary.written > 0) {
            state->anythingCopied = true;
            state->ownersCopied = state->ownersCopied || record.isFile("vlasnici");
        }
        return {};
    };
    m.finish = [state](data::Session &session) { return fixUp(session, *state); };
    m.recordMark = QStringLiteral("ACS");
    m.folderExample = QStringLiteral("D:\\Dravena\\Ovce");
    // The progress shows the file KZAPK_n_ under the name of the records it holds.
    m.shownNames.insert(QStringLiteral("KZAPK_n_"), QStringLiteral("KZAPK_n_ns"));
    return m;
}

void registerMigrationProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("PreuzmiStariProgram"), ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) { return common::oldDataMigrationOf(call, oldFileMigration()); },
                 ui::DataUse::Writes);
}

} // namespace koze
