#pragma once
// The static description of a dictionary table, as dictgen generates it from a
// .dict file: fields with their types, keys, relations, lookups, the connection
// and options. Plain data with no Qt SQL, so generated record headers stay light;
// the table manager, relation manager and views read it.

#include <cstddef>
#include <cstdint>

namespace data {

enum class FieldType : std::uint8_t {
    Byte,      // quint8
    Short,     // qint16
    UShort,    // quint16
    Long,      // qint32 (also day numbers and clock values)
    ULong,     // quint32
    Real,      // double
    Decimal,   // fixed-point decimal
    Date,      // qint32 day number in the buffer, an SQL date in the table
    Time,      // qint32 clock value in the buffer, an SQL time in the table
    String,    // QString, STRING(n): n characters
    CString,   // QString, CSTRING(n): at most n-1 characters
    PString,   // QString, PSTRING(n): at most n-1 characters
    Memo,      // QString, MEMO(n): up to n characters kept with the row
    Blob,      // QByteArray
};

// What a LONG field holds, for pictures, filters and dialect conversions.
// What a whole number means beyond its value: a day number, a clock value,
// a year (a form's entry reads a year typed in two digits as a date does).
enum class FieldMeaning : std::uint8_t { Plain, DayNumber, ClockValue, Year };

// One of the fixed values a field takes, with the text shown for it.
struct FieldValue
{
    const char *value;       // the stored value as text; nullptr: the text itself is stored
    const char *text;        // what an option or a list shows
};

struct FieldDef
{
    const char *name;        // as declared (`IDG`); the buffer member has this name
    const char *column;      // SQL column name (differs for one field in a dictionary)
    FieldType type;
    FieldMeaning meaning;
    std::int32_t size;       // declared size n of texts and memos; bytes of numbers
    std::uint8_t precision;  // DECIMAL(p,s)
    std::uint8_t scale;
    // Text fields: the longest text the field holds (n or n-1); 0 for others.
    std::int32_t maxChars;
    // Display properties declared with the field; nullptr when not declared.
    const char *picture;     // display picture (`@n5`, `@d6.`)
    const char *prompt;      // label of the field's entry on forms
    const char *header;      // column title in lists and query fields
    const FieldValue *values;   // the fixed values, in their order; nullptr: any value
    std::int16_t valueCount;
    // A text whose blank is stored as NULL (declared `nullable`): never a key
    // component nor a relation's link, so keys and keyset reads meet no NULL.
    // Reads, conditions and filters take NULL and '' alike as blank.
    bool nullable = false;
};

enum KeyFlag : std::uint8_t {
    KeyPrimary = 1,
    KeyUnique = 2,
    KeyDuplicates = 4,
    KeyNoCase = 8,      // components compared with Serbian letters folded
    KeyOptional = 16,   // rows whose components are all blank are left out
    KeyAutoNumber = 32, // the last component is numbered when a row is added
};

struct KeyComponent
{
    std::int16_t field;      // index into TableDef::fields
    bool descending;
};

struct KeyDef
{
    const char *label;       // as registered: `GRL:Po_IDG`
    const char *name;        // the part after the colon: `Po_IDG`
    std::uint8_t flags;      // KeyFlag bits
    const KeyComponent *components;
    std::int16_t componentCount;
    const char *caption;     // shown where the key orders a list (UTF-8); nullptr: none

    bool has(KeyFlag f) const { return (flags & f) != 0; }
    bool isUnique() const { return (flags & (KeyPrimary | KeyUnique)) != 0; }
};

enum class RelationMode : std::uint8_t { None = 0, Clear = 1, Restrict = 2, Cascade = 3 };

struct LinkPair
{
    std::int16_t field;          // this table's field
    std::int16_t relatedField;   // the related table's field
};

struct RelationDef
{
    std::int16_t relatedTable;   // index into the dictionary's tables
    std::int16_t relatedKey;     // index into the related table's keys; -1: the other end
    RelationMode onUpdate;
    RelationMode onDelete;
    const LinkPair *links;
    std::int16_t linkCount;

    bool isOtherEnd() const { return relatedKey < 0; }
};

struct LookupDef
{
    const char *fieldLabel;      // as the dictionary spells it in messages: `GRL:Sh_Vlasnika`
    std::int16_t field;          // index into TableDef::fields
    std::int16_t fieldNumber;    // 1-based field number as declared
    std::int16_t otherTable;     // index into the dictionary's tables
    std::int16_t otherKey;       // index into the other table's keys
};

enum class TableKind : std::uint8_t {
    Sql,        // a table of one of the SQL databases
    LocalFile,  // a small SQLite file of the data folder
    TextFile,   // a text file read and written line by line
    CsvFile,    // a comma-separated file, one record per line
};

// Open modes as the declarations write them (42h shared, 22h deny write).
enum : std::uint8_t { OpenShared = 0x42, OpenDenyWrite = 0x22 };

struct TableNames;

// Where a table keeps its names hashed for `fieldIndex` and `keyIndex` once
// they are first looked up (tabledef.cpp); a copy of a table starts without
// them, since its fields or keys may be set anew, and finds its own.
class TableNamesRef
{
public:
    constexpr TableNamesRef() = default;
    constexpr TableNamesRef(const TableNamesRef &) noexcept {}
    constexpr TableNamesRef &operator=(const TableNamesRef &) noexcept
    {
        m_names = nullptr;
        return *this;
    }

private:
    friend struct TableDef;
    mutable const TableNames *m_names = nullptr;
};

struct TableDef
{
    const char *label;           // `GRLA`, `Promene`
    const char *prefix;          // `GRL`
    const char *sqlName;         // the stored name; nullptr when set at run time
    std::int16_t nameVariable;   // run-time name variable index; -1 for a fixed name
    const char *connection;      // `VezaSQL`, `VezaCentralna`, ...; "" for files
    const char *options;         // driver options as declared
    TableKind kind;
    bool workTable;              // columns are not checked against the catalogue
    std::uint8_t openMode;
    std::int16_t index;          // position in the dictionary
    std::int16_t aliasOf;        // index of the aliased table; -1
    const FieldDef *fields;
    std::int16_t fieldCount;
    const KeyDef *keys;
    std::int16_t keyCount;
    const RelationDef *relations;
    std::int16_t relationCount;
    const LookupDef *lookups;
    std::int16_t lookupCount;

    // The record buffer's life and layout, generated per table.
    void *(*createBuffer)();
    void (*destroyBuffer)(void *buffer);
    void (*copyBuffer)(void *to, const void *from);
    // Fills `out` (fieldCount entries) with the address of each field in `buffer`.
    void (*bindBuffer)(void *buffer, void **out);

    // The field and key names hashed, made on the first look-up by name.
    TableNamesRef nameIndex{};

    // The primary key, or the first unique key, or -1.
    int primaryKey() const;
    // The key with this label or name (`GRL:Po_IDG` or `Po_IDG`, case ignored); -1.
    // A look-up hashes the name and compares it with the few names of that
    // hash, so a caller may look names up for each row; safe from any thread.
    int keyIndex(const char *labelOrName) const;
    // The field with this name (`IDG` or `GRL:IDG`, case ignored); -1. As cheap as keyIndex.
    int fieldIndex(const char *name) const;

private:
    const TableNames &hashedNames() const;
};

struct Dictionary
{
    const char *name;            // the namespace the dictionary was generated in
    const TableDef *const *tables;
    std::int16_t tableCount;
    const char *const *nameVariables;   // run-time name variables, by index
    std::int16_t nameVariableCount;

    // The table with this label (case ignored), or nullptr.
    const TableDef *table(const char *label) const;
    int nameVariable(const char *name) const;
};

// A typed handle on a field of the record type `Record`, generated per table
// (`krave::MESTA::F::NAZIV`). It converts to the field's index, so it goes
// wherever an index does; a declaration that takes `FieldRef<MESTA>` refuses
// a field of any other table at compile time.
template<class Record>
struct FieldRef
{
    int index;

    constexpr explicit FieldRef(int i) : index(i) {}
    constexpr operator int() const { return index; }

    static const TableDef &table() { return Record::def(); }
    const FieldDef &def() const { return Record::def().fields[index]; }
};

// A handle on a run-time name variable (generated as constants per dictionary).
struct NameVar
{
    std::int16_t index;
};

} // namespace data
