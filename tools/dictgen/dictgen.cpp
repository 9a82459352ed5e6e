// dictgen: turns a program's .dict declarations into C++ record buffers and the
// static table definitions of the data layer. The format is described in
// README.md beside this file. Plain standard C++ so that it builds first and fast.
//
//   dictgen --namespace krave --out <dir> [--decimal-header <h>] [--table-prefix <p>]
//           [--import <shared.dict>]... a.dict b.dict ...
//
// A program's files may import tables declared once in a shared file (`import
// Paramet from organisation`); an imported table becomes a table of the
// program's dictionary, generated in the program's namespace, and its
// relations are resolved by label among the program's tables.
//
// Writes, into <dir>: tables/<table>.h per table (its record buffer), <stem>.h
// (the headers of the file's tables) and <stem>.cpp per .dict file, fwd.h
// (forward declarations of every record type), dictionary.h / dictionary.cpp
// (the dictionary object) and tables_p.h (declarations shared by the generated
// sources). A file whose content would not change is not rewritten, so an
// edit of one declaration recompiles only what it touches.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One declared field, filled by parseField. It is copied whole when a block is used, a table
// aliased or a declaration imported, so it holds no reference to the table it stands in.
struct Field
{
    std::string name;     // member name as declared
    std::string column;   // SQL column
    std::string type;     // BYTE, SHORT, ... (upper case)
    // For CSTRING and PSTRING the size counts one place more than the text may have: CSTRING(31)
    // holds 30 characters, as source() works out.
    int size = 0;         // n of texts, memos
    int precision = 0, scale = 0;
    // Written as it stands after data::FieldMeaning:: in the generated source, so it has to be the
    // name of an enumerator there. parseField sets DayNumber, ClockValue or Year.
    std::string meaning = "Plain";
    int dim = 0;          // 0: not an array
    // Display properties; empty when not declared.
    std::string picture, prompt, header;
    bool hasPicture = false, hasPrompt = false, hasHeader = false;
    // The fixed values the field takes: (stored value, text); a value that is
    // not given stores the text itself.
    struct Value
    {
        bool given = false;
        std::string value, text;
    };
    std::vector<Value> values;
    // A text whose blank is stored as NULL; never a key component or a link.
    bool nullable = false;
    // For a field that came through `use`, this is the line of the `use`, not the line in the
    // block.
    std::string where;    // file:line, for messages
};

struct KeyComp
{
    // Kept as a name until the table is complete; resolve() checks that it exists, and source()
    // turns it into an index.
    std::string field;
    bool desc = false;
};

// A key as declared. Its label carries the table's prefix before the colon, and an alias or a
// layout with another prefix gets that part rewritten.
struct Key
{
    std::string label;    // GRL:Po_IDG
    // Kept as the words of the declaration. source() turns them into bits and refuses those it
    // does not know.
    std::vector<std::string> flags;
    std::vector<KeyComp> comps;
    std::string caption;  // what the user reads where the key orders a list; empty: none
    std::string where;
};

// `caption <key> "text"` under a table, layout, import or alias: the text of
// a key the table declares or takes from elsewhere.
struct KeyCaption
{
    std::string key, text, where;
};

// A relation names its table, key and fields by text, because the other table may be declared
// later or in another file. Either both key and links are given or neither is, which parseRelation
// enforces.
struct Relation
{
    std::string table;
    std::string key;      // empty: the other end
    std::string onUpdate = "none", onDelete = "none";
    std::vector<std::pair<std::string, std::string>> links;
    std::string where;
};

// A lookup ties a field of the table to a key of another table. The number is handed on to the
// generated LookupDef unchanged.
struct Lookup
{
    std::string label;
    int number = 0;
    std::string table, key;
    std::string where;
};

// A table in any of its forms: declared here, an alias, an import or a layout. Imports and layouts
// begin as little more than a label and are filled by bringImports, aliases by resolve(); after
// that each holds its own full fields and keys, and the generator treats them nearly alike.
struct Table
{
    // Of sqlName, runtimeVar and fileName exactly one is set once resolve() has passed the table.
    std::string label, prefix, sqlName, runtimeVar, fileName;
    std::string connection;
    std::string options;
    std::string kind = "Sql";
    bool workTable = false;
    int openMode = 0x42;
    // A non-empty aliasOf is what marks an alias throughout; keyPrefix goes before the colon of
    // its key labels and falls back to the prefix.
    std::string aliasOf, keyPrefix;
    std::vector<Field> fields;
    std::vector<Key> keys;
    std::vector<Relation> relations;
    std::vector<Lookup> lookups;
    // Captions wait here until resolve() has the keys they name, and are cleared once they are
    // applied.
    std::vector<KeyCaption> captions;
    // Decides which <stem>.h and <stem>.cpp the table is generated into; for an import or a layout
    // it is the file of the program that names it.
    std::string file;     // stem of the .dict file
    std::string where;
    // The table's position in the whole dictionary. Generated relations, lookups and aliases refer
    // to other tables by this number.
    int index = 0;
    // An imported table: the stem of the shared file it is declared in (set
    // from the import line, then kept to name the table's origin).
    std::string importFrom;
    bool imported = false;
    // A layout taken from another program's file (`layout ... from`): the
    // fields and keys come from there, the table is this program's own; the
    // words of the layout line that change it, and whether it keeps its SQL
    // name without the program's table prefix (`shared`).
    bool layoutOnly = false;
    std::string layoutPrefix, layoutSql, layoutFile;
    bool keepName = false;
};

// A named group of fields. `use` copies them into a table, so a block itself never reaches the
// generated code.
struct Block
{
    std::vector<Field> fields;
};

// Ends the program at the first error. Since it does not return, the code after a failed check may
// rely on the condition without an else. Errors of parsing and resolving come before main writes a
// file.
[[noreturn]] void fail(const std::string &where, const std::string &message)
{
    std::fprintf(stderr, "%s: error: %s\n", where.c_str(), message.c_str());
    std::exit(1);
}

std::string upper(std::string s)
{
    // The cast keeps toupper defined for bytes above 127, which a plain char may hold as negative
    // numbers.
    for (auto &c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

bool iequal(const std::string &a, const std::string &b) { return upper(a) == upper(b); }

// After the colon of `GRL:IDG`, or the whole text.
std::string afterColon(const std::string &s)
{
    auto p = s.find(':');
    // Without the colon stripped, a field written GRL:IDG in a key or a link would not match the
    // member IDG. Only the part up to the first colon is dropped.
    return p == std::string::npos ? s : s.substr(p + 1);
}

// Splits a line into words; double-quoted texts are one word (quotes removed,
// marked by a leading '\x01'); '#' outside quotes ends the line; blanks inside
// parentheses are dropped so that DECIMAL(7, 2) stays one word.
std::vector<std::string> tokenize(const std::string &line, const std::string &where)
{
    // The words come out in the order of the line. For example, `key GRL:Po_IDG unique : IDG`
    // gives five words, and `0="Text"` gives two, `0=` and the marked text, because a quote ends
    // the word before it.
    std::vector<std::string> out;
    std::string cur;
    bool inWord = false;
    // Depth of open parentheses. Above zero, blanks are dropped and '#' is an ordinary character.
    int depth = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') {
            // There is no escape inside quotes: the next quote ends the text, so a text cannot
            // itself contain one. Quotes are looked at before anything else, so a '#' or a
            // parenthesis within them is plain text.
            auto end = line.find('"', i + 1);
            if (end == std::string::npos)
                fail(where, "unterminated quoted text");
            if (inWord) {
                out.push_back(cur);
                cur.clear();
                inWord = false;
            }
            out.push_back("\x01" + line.substr(i + 1, end - i - 1));
            i = end;
            continue;
        }
        if (c == '#' && depth == 0)
            break;
        if (c == '(')
            ++depth;
        if (c == ')')
            --depth;
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (depth > 0)
                continue;
            if (inWord) {
                out.push_back(cur);
                cur.clear();
                inWord = false;
            }
            continue;
        }
        cur += c;
        inWord = true;
    }
    if (inWord)
        out.push_back(cur);
    return out;
}

// The marking byte is what tells a quoted word from a keyword: "end" in quotes is not the word
// end.
bool isQuoted(const std::string &t) { return !t.empty() && t[0] == '\x01'; }
std::string unquote(const std::string &t) { return isQuoted(t) ? t.substr(1) : t; }

// Declared names become struct members, enumerators and constants in generated C++, and these are
// the ones that would not compile or would be replaced by a macro there. Matching is by exact
// case: `Field` is in the list and `field` is not.
const std::set<std::string> kCppReserved = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break",
    "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept",
    "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
    "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast",
    "else", "enum", "explicit", "export", "extern", "false", "float", "for", "friend", "goto",
    "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register",
    "reinterpret_cast", "requires", "return", "short", "signed", "sizeof", "static",
    "static_assert", "static_cast", "struct", "switch", "template", "this", "thread_local",
    "throw", "true", "try", "typedef", "typeid", "typename", "union", "unsigned", "using",
    "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq",
    // macros of the C library and Qt that a member name must not meet
    "NULL", "EOF", "TRUE", "FALSE", "major", "minor", "unix", "linux", "signals", "slots",
    "emit", "foreach", "forever", "errno", "stdin", "stdout", "stderr", "assert",
    // names the generated record types use themselves
    "def", "Field", "Key", "F", "fieldCount"};

// The C++ member name of a declared name: the name itself, with a trailing '_'
// when it would meet a keyword or a macro.
std::string cppName(const std::string &name)
{
    // Only the C++ side changes. A field named `class` becomes the member class_, while its
    // FieldDef keeps the name class and its column is untouched.
    return kCppReserved.count(name) ? name + "_" : name;
}

bool validIdentifier(const std::string &s)
{
    // The empty text is refused first, since s[0] is read right after it.
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0])))
        return false;
    return std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

// Reads .dict files into tables and then completes them. The order is fixed: parseFile for each
// file, bringImports, applyTablePrefix, resolve. Parsing checks only what one line can show;
// anything that names another table, key or field is kept as text and checked in resolve(), so
// declarations may refer forward and across files. One Parser holds all files of a program,
// another each shared file.
class Parser
{
public:
    std::vector<Table> tables;
    std::map<std::string, Block> blocks;   // by upper-case name
    // Each run-time name once, in the order of first use. The position is the number by which the
    // generated code knows the name.
    std::vector<std::string> nameVars;

    // Reads one file line by line. `table` and `block` are the open declaration; opening either
    // kind closes the other, so at most one of them is set. Tables, blocks and names add to those
    // of files parsed earlier, which lets a later file use an earlier file's blocks.
    void parseFile(const fs::path &path)
    {
        std::ifstream in(path);
        if (!in)
            fail(path.string(), "cannot read the file");
        const std::string stem = path.stem().string();
        std::string line;
        int lineNo = 0;
        // Points into the vector `tables`, which may move its elements when it grows. That holds
        // only because each call of newTable is assigned to this pointer at once.
        Table *table = nullptr;
        Block *block = nullptr;
        while (std::getline(in, line)) {
            ++lineNo;
            // Files with CRLF line ends are read alike on every platform.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            const std::string where = path.string() + ":" + std::to_string(lineNo);
            auto t = tokenize(line, where);
            if (t.empty())
                continue;
            const std::string word = t[0];
            static const std::set<std::string> afterImport = {"end", "relation", "lookup", "caption", "table", "alias", "import", "layout", "block"};
            // An import or a layout stays open after its line so that relations, lookups and
            // captions can be put under it. Its fields and keys come from the shared file, so
            // words such as field, key or prefix are refused here, before the branches below could
            // accept them.
            if (table && !table->importFrom.empty() && !afterImport.count(word))
                fail(where, table->layoutOnly ? "a layout takes only relation and lookup lines, and key captions"
                                              : "an import takes only relation and lookup lines, and key captions");
            if (word == "end") {
                if (!table && !block)
                    fail(where, "'end' without a table, alias or block");
                table = nullptr;
                block = nullptr;
            } else if (word == "table") {
                table = &newTable(stem, where);
                block = nullptr;
                if (t.size() < 2)
                    fail(where, "table without a label");
                // The words after the label are read by tableWords, as are later lines of the
                // table that begin with no keyword of this chain. Thus `table X prefix P` and a
                // separate line `prefix P` mean the same.
                table->label = t[1];
                tableWords(*table, t, 2, where);
            } else if (word == "alias") {
                table = &newTable(stem, where);
                block = nullptr;
                aliasWords(*table, t, where);
            } else if (word == "import") {
                // import <Label> from <shared file stem>
                table = &newTable(stem, where);
                block = nullptr;
                if (t.size() != 4 || t[2] != "from")
                    fail(where, "write: import <label> from <shared file>");
                table->label = t[1];
                table->importFrom = t[3];
            } else if (word == "layout") {
                table = &newTable(stem, where);
                block = nullptr;
                layoutWords(*table, t, where);
            } else if (word == "block") {
                if (t.size() != 2)
                    fail(where, "write: block <name>");
                if (blocks.count(upper(t[1])))
                    fail(where, "block " + t[1] + " is declared twice");
                // The map keeps its elements in place, so this pointer stays good while fields are
                // added and other blocks are declared.
                block = &blocks[upper(t[1])];
                table = nullptr;
            } else if (word == "field") {
                Field f = parseField(t, where);
                if (block)
                    block->fields.push_back(f);
                else if (table && table->aliasOf.empty())
                    table->fields.push_back(f);
                else
                    fail(where, "a field outside a table or block");
            } else if (word == "use") {
                if (!table || t.size() != 2)
                    fail(where, "write: use <block> inside a table");
                auto b = blocks.find(upper(t[1]));
                if (b == blocks.end())
                    fail(where, "block " + t[1] + " is not declared before its use");
                // Taken by value: the block's own fields keep their lines, while the copies carry
                // the line of the `use`, where a name that appears twice in the table has to be
                // looked for.
                for (Field f : b->second.fields) {
                    f.where = where;
                    table->fields.push_back(f);
                }
            } else if (word == "key") {
                if (!table || !table->aliasOf.empty())
                    fail(where, "a key outside a table");
                table->keys.push_back(parseKey(t, where));
            } else if (word == "relation") {
                if (!table)
                    fail(where, "a relation outside a table");
                table->relations.push_back(parseRelation(t, where));
            } else if (word == "caption") {
                if (!table)
                    fail(where, "a caption outside a table");
                // The key has to be a plain word and the text quoted, so exchanging the two is
                // caught here and not as an unknown key later.
                if (t.size() != 3 || isQuoted(t[1]) || !isQuoted(t[2]))
                    fail(where, "write: caption <key> \"<text>\"");
                table->captions.push_back({t[1], unquote(t[2]), where});
            } else if (word == "lookup") {
                if (!table)
                    fail(where, "a lookup outside a table");
                table->lookups.push_back(parseLookup(t, where));
            } else if (table) {
                tableWords(*table, t, 0, where);
            } else {
                fail(where, "unknown declaration '" + word + "'");
            }
        }
        // An import needs no 'end' of its own.
        if ((table && table->importFrom.empty()) || block)
            fail(path.string(), "missing 'end' at the end of the file");
    }

    // A new table (also an alias, an import or a layout) of the file `stem`.
    Table &newTable(const std::string &stem, const std::string &where)
    {
        // The reference is good only until the next table is added.
        tables.push_back(Table{});
        Table &table = tables.back();
        table.file = stem;
        table.where = where;
        return table;
    }

    // alias <Label> of <Table> prefix <P> [keyprefix <K>]
    static void aliasWords(Table &table, const std::vector<std::string> &t, const std::string &where)
    {
        if (t.size() < 4 || t[2] != "of")
            fail(where, "write: alias <label> of <table> prefix <prefix>");
        table.label = t[1];
        table.aliasOf = t[3];
        // Words that take a value are matched only when a word follows, so a trailing `prefix`
        // ends in the message about an unknown word.
        for (size_t i = 4; i < t.size(); ++i) {
            if (t[i] == "prefix" && i + 1 < t.size())
                table.prefix = t[++i];
            else if (t[i] == "keyprefix" && i + 1 < t.size())
                table.keyPrefix = t[++i];
            else
                fail(where, "unknown word '" + t[i] + "' in an alias");
        }
        // The alias needs a prefix of its own, and unless keyprefix says otherwise it also goes
        // before its key names: with prefix B, the key A:Po_IDG of the base becomes B:Po_IDG.
        if (table.prefix.empty())
            fail(where, "alias without a prefix");
        if (table.keyPrefix.empty())
            table.keyPrefix = table.prefix;
    }

    // layout <Label> from <file stem> [prefix <P>] [sql <name>] [file <name>] [shared]
    static void layoutWords(Table &table, const std::vector<std::string> &t, const std::string &where)
    {
        if (t.size() < 4 || t[2] != "from")
            fail(where, "write: layout <label> from <file> [prefix <p>] [sql <name>] [file <name>] [shared]");
        table.label = t[1];
        table.importFrom = t[3];
        // Both imports and layouts set importFrom; this flag alone separates them, and
        // bringImports chooses between the shared table itself and a table of the program's own by
        // it.
        table.layoutOnly = true;
        for (size_t i = 4; i < t.size(); ++i) {
            const bool more = i + 1 < t.size();
            if (t[i] == "prefix" && more)
                table.layoutPrefix = t[++i];
            else if (t[i] == "sql" && more)
                table.layoutSql = unquote(t[++i]);
            else if (t[i] == "file" && more)
                table.layoutFile = unquote(t[++i]);
            else if (t[i] == "shared")
                table.keepName = true;
            else
                fail(where, "unknown word '" + t[i] + "' in a layout");
        }
    }

    // lookup <field label> <field number> <table> <key>
    static Lookup parseLookup(const std::vector<std::string> &t, const std::string &where)
    {
        if (t.size() != 5)
            fail(where, "write: lookup <field label> <field number> <table> <key>");
        Lookup l;
        l.label = t[1];
        l.number = std::atoi(t[2].c_str());
        l.table = t[3];
        l.key = t[4];
        l.where = where;
        return l;
    }

    // Reads table properties from word `i` to the end of the line, in any order. A property given
    // again replaces the earlier value, and `local`, `text` and `csv` all set the same kind.
    void tableWords(Table &table, const std::vector<std::string> &t, size_t i, const std::string &where)
    {
        // Steps `i`, which it shares with the loop, onto the value, so that the loop goes on with
        // the word after it.
        auto value = [&](const std::string &what) {
            if (i + 1 >= t.size())
                fail(where, "'" + what + "' without a value");
            return unquote(t[++i]);
        };
        for (; i < t.size(); ++i) {
            // A reference to the word itself, so it still names the property after value() has
            // moved `i`.
            const std::string &w = t[i];
            if (w == "prefix")
                table.prefix = value(w);
            else if (w == "sql")
                table.sqlName = value(w);
            else if (w == "runtime")
                table.runtimeVar = value(w);
            else if (w == "file")
                table.fileName = value(w);
            else if (w == "connection")
                table.connection = value(w);
            else if (w == "options")
                table.options = value(w);
            else if (w == "worktable")
                table.workTable = true;
            else if (w == "local")
                table.kind = "LocalFile";
            else if (w == "text")
                table.kind = "TextFile";
            else if (w == "csv")
                table.kind = "CsvFile";
            else if (w == "openmode") {
                std::string v = value(w);
                // A trailing h means hexadecimal: 42h is read as 42 in base 16, which is 66.
                // Without it the C prefixes decide: 0x42 is 66 as well, and 42 is 42.
                if (!v.empty() && (v.back() == 'h' || v.back() == 'H'))
                    table.openMode = int(std::strtol(v.substr(0, v.size() - 1).c_str(), nullptr, 16));
                else
                    table.openMode = int(std::strtol(v.c_str(), nullptr, 0));
            } else
                fail(where, "unknown word '" + w + "' in the table " + table.label);
        }
    }

    // Reads a field line: name, type, then properties up to the end of the line. It is used for
    // tables and blocks alike, and uniqueness of the name is left to resolve(), since only there
    // is the table complete.
    Field parseField(const std::vector<std::string> &t, const std::string &where)
    {
        if (t.size() < 3)
            fail(where, "write: field <name> <type>");
        Field f;
        f.where = where;
        f.name = t[1];
        if (f.name.find(':') != std::string::npos)
            f.name = afterColon(f.name);
        if (!validIdentifier(f.name))
            fail(where, "field name '" + f.name + "' is not a plain name (use column \"...\")");
        // The column is the field's name, without a table prefix, until a `column` property
        // replaces it. That is how a column whose name is no C++ identifier is declared.
        f.column = f.name;
        std::string type = upper(t[2]);
        std::string args;
        auto p = type.find('(');
        if (p != std::string::npos) {
            if (type.back() != ')')
                fail(where, "bad type " + t[2]);
            // For DECIMAL(7,2) the parenthesis is at 7 and the text 12 characters long, so 12 - 7
            // - 2 = 3 characters are taken, "7,2". The tokenizer has already dropped blanks
            // between the parentheses.
            args = type.substr(p + 1, type.size() - p - 2);
            type = type.substr(0, p);
        }
        // These types together with DECIMAL are the ones the generator can map. A new type also
        // needs an entry in enumName, and in cType and the byte sizes where the fallbacks there do
        // not fit.
        static const std::set<std::string> sized = {"STRING", "CSTRING", "PSTRING", "MEMO"};
        static const std::set<std::string> plain = {"BYTE", "SHORT", "USHORT", "LONG", "ULONG",
                                                    "REAL", "DATE", "TIME", "BLOB"};
        if (sized.count(type)) {
            f.size = std::atoi(args.c_str());
            if (f.size <= 0)
                fail(where, type + " needs a size");
        } else if (type == "DECIMAL") {
            // Without a comma the whole text is the precision and the scale is 0, so DECIMAL(7)
            // means seven whole digits.
            auto c = args.find(',');
            f.precision = std::atoi(args.substr(0, c).c_str());
            f.scale = c == std::string::npos ? 0 : std::atoi(args.substr(c + 1).c_str());
            if (f.precision <= 0 || f.scale < 0 || f.scale > f.precision)
                fail(where, "DECIMAL needs (precision, scale)");
        } else if (!plain.count(type) || !args.empty()) {
            fail(where, "unknown field type " + t[2]);
        }
        f.type = type;
        for (size_t i = 3; i < t.size(); ++i) {
            const std::string w = t[i];
            // Only the meaning changes. The field stays a LONG with four bytes and a qint32
            // member.
            if (w == "date" || w == "time") {
                if (type != "LONG")
                    fail(where, "'" + w + "' is for LONG fields");
                f.meaning = w == "date" ? "DayNumber" : "ClockValue";
            } else if (w == "year") {
                if (type != "BYTE" && type != "SHORT" && type != "USHORT" && type != "LONG" && type != "ULONG")
                    fail(where, "'year' is for whole-number fields");
                f.meaning = "Year";
            } else if (w == "column" && i + 1 < t.size()) {
                f.column = unquote(t[++i]);
            } else if (w == "dim" && i + 1 < t.size()) {
                f.dim = std::atoi(t[++i].c_str());
            } else if (w.rfind("dim(", 0) == 0 && w.back() == ')') {
                f.dim = std::atoi(w.substr(4).c_str());
            } else if ((w == "picture" || w == "prompt" || w == "header") && i + 1 < t.size()) {
                const std::string v = unquote(t[++i]);
                // An empty text is refused, so the has-flags are set only together with a text,
                // and an undeclared property becomes nullptr in the generated source.
                if (v.empty())
                    fail(where, "'" + w + "' without a value");
                if (w == "picture") {
                    if (v[0] != '@')
                        fail(where, "a picture begins with '@': " + v);
                    f.picture = v;
                    f.hasPicture = true;
                } else if (w == "prompt") {
                    f.prompt = v;
                    f.hasPrompt = true;
                } else {
                    f.header = v;
                    f.hasHeader = true;
                }
            } else if (w == "nullable") {
                if (type != "STRING" && type != "CSTRING" && type != "PSTRING")
                    fail(where, "'nullable' is for STRING, CSTRING and PSTRING fields");
                f.nullable = true;
            } else if (w == "values") {
                // parseValues takes the rest of the line and returns its last index, so this loop
                // ends. Other properties have to stand before `values`.
                i = parseValues(f, t, i + 1, where);
            } else {
                fail(where, "unknown word '" + w + "' in a field");
            }
        }
        if (f.dim < 0 || (f.dim == 0 && std::find(t.begin(), t.end(), "dim") != t.end()))
            fail(where, "an array needs a size");
        // These two hold one text or block of bytes per row and have no form as numbered columns.
        if (f.dim > 0 && (type == "MEMO" || type == "BLOB"))
            fail(where, "MEMO and BLOB fields cannot be arrays");
        return f;
    }

    // values "NS" "BG"             the texts are the stored values
    // values 0="Čisto" 1="Sa pasisama"   stored value = text shown
    // values "D"="Da" "N"="Ne"        (commas between the items are allowed)
    // The list ends the line; returns the index of its last word.
    size_t parseValues(Field &f, const std::vector<std::string> &t, size_t i, const std::string &where)
    {
        // The tokenizer cuts at quotes, so the forms look different here: 0="Text" is the word
        // `0=` and a quoted one, "D"="Da" is a quoted word, a lone `=` and another quoted word,
        // and "NS" stands alone.
        for (; i < t.size(); ++i) {
            std::string w = t[i];
            // Commas before an item stick to it, as in `,1=`, and are cut off; a word of commas
            // only becomes empty and is passed over. A quoted text keeps its commas.
            if (!isQuoted(w))
                w.erase(0, w.find_first_not_of(','));
            if (w.empty())
                continue;
            Field::Value v;
            if (!isQuoted(w) && w.size() > 1 && w.back() == '=') {
                v.given = true;
                v.value = w.substr(0, w.size() - 1);
                if (i + 1 >= t.size() || !isQuoted(t[i + 1]))
                    fail(where, "the value " + v.value + " needs its text in quotes");
                v.text = unquote(t[++i]);
            } else if (isQuoted(w) && i + 2 < t.size() && t[i + 1] == "=" && isQuoted(t[i + 2])) {
                v.given = true;
                v.value = unquote(w);
                v.text = unquote(t[i + 2]);
                i += 2;
            } else if (isQuoted(w)) {
                // `given` stays false, so the generated entry has nullptr for the stored value and
                // the text serves for both.
                v.text = unquote(w);
            } else {
                fail(where, "write the values as \"text\" or value=\"text\", not '" + w + "'");
            }
            if (v.text.empty())
                fail(where, "a value without a text");
            f.values.push_back(v);
        }
        if (f.values.empty())
            fail(where, "'values' without any value");
        return t.size() - 1;
    }

    // Reads `key <label> <flags> : <fields>`. For example, `key GRL:Po_IDG unique : GRL:IDG, DATUM
    // desc` gives the label GRL:Po_IDG, the flag unique and the components IDG ascending and DATUM
    // descending. The four words asked for at least are key, label, colon and one field.
    Key parseKey(const std::vector<std::string> &t, const std::string &where)
    {
        if (t.size() < 4)
            fail(where, "write: key <label> <flags> : <fields>");
        Key k;
        k.where = where;
        k.label = t[1];
        size_t i = 2;
        // The colon has to be a word of its own; the one inside the label does not end the flags.
        for (; i < t.size() && t[i] != ":"; ++i)
            k.flags.push_back(t[i]);
        if (i == t.size())
            fail(where, "key " + k.label + " without ':' before its fields");
        std::string rest;
        // The words are joined again and cut at the commas, so it does not matter whether blanks
        // stand around a comma.
        for (++i; i < t.size(); ++i)
            rest += t[i] + " ";
        std::stringstream ss(rest);
        std::string part;
        while (std::getline(ss, part, ',')) {
            std::stringstream ps(part);
            std::string name, dir;
            ps >> name >> dir;
            // An empty piece, as after a trailing comma, is ignored; a key left with no component
            // at all is refused below.
            if (name.empty())
                continue;
            KeyComp c;
            c.field = afterColon(name);
            if (dir == "desc")
                c.desc = true;
            else if (!dir.empty() && dir != "asc")
                fail(where, "unknown word '" + dir + "' after a key component");
            k.comps.push_back(c);
        }
        if (k.comps.empty())
            fail(where, "key " + k.label + " has no fields");
        return k;
    }

    // Reads `relation <table> [key <K>] [update <mode>] [delete <mode>] [link A=B,C=D]`. The left
    // field of a pair belongs to the table the line stands under, the right one to the table it
    // names. With neither key nor pairs the line declares the end of the relation that holds no
    // key.
    Relation parseRelation(const std::vector<std::string> &t, const std::string &where)
    {
        if (t.size() < 2)
            fail(where, "relation without a table");
        Relation r;
        r.where = where;
        r.table = t[1];
        static const std::set<std::string> modes = {"none", "clear", "restrict", "cascade"};
        for (size_t i = 2; i < t.size(); ++i) {
            const std::string w = t[i];
            if (w == "key" && i + 1 < t.size()) {
                r.key = t[++i];
            } else if ((w == "update" || w == "delete") && i + 1 < t.size()) {
                std::string m = t[++i];
                if (!modes.count(m))
                    fail(where, "unknown relation mode '" + m + "'");
                (w == "update" ? r.onUpdate : r.onDelete) = m;
            } else if (w == "link") {
                // The word only makes the line readable. Pairs are known by their '=', so they are
                // read with or without it.
                continue;
            } else {
                // a link pair, possibly several joined by commas
                std::stringstream ss(w);
                std::string pair;
                while (std::getline(ss, pair, ',')) {
                    if (pair.empty())
                        continue;
                    auto eq = pair.find('=');
                    if (eq == std::string::npos)
                        fail(where, "unknown word '" + pair + "' in a relation");
                    r.links.push_back({afterColon(pair.substr(0, eq)), afterColon(pair.substr(eq + 1))});
                }
            }
        }
        // Key and pairs belong together: the pairs give the values that the key is searched with.
        if (!r.key.empty() && r.links.empty())
            fail(where, "relation to " + r.table + " has a key but no link pairs");
        if (r.key.empty() && !r.links.empty())
            fail(where, "relation to " + r.table + " has link pairs but no key");
        return r;
    }

    // Finds a table by its label without regard to case; nullptr when there is none. The generator
    // uses the result unchecked, which rests on resolve() having refused relations, lookups and
    // aliases to unknown tables.
    Table *find(const std::string &label)
    {
        for (auto &t : tables)
            if (iequal(t.label, label))
                return &t;
        return nullptr;
    }

    // Replaces each import by a copy of the shared declaration it names: its
    // fields, keys, names and connection, its own relations and lookups, and
    // those the import line adds. The label is written as declared, since it
    // names the record type and its header.
    void bringImports(const std::map<std::string, Parser> &shared)
    {
        for (auto &t : tables) {
            // Own tables and aliases have no shared file and stay as parsed.
            if (t.importFrom.empty())
                continue;
            auto lib = shared.find(t.importFrom);
            if (lib == shared.end())
                fail(t.where, "no shared file " + t.importFrom + " to import " + t.label + " from");
            const Table *source = nullptr;
            // The shared file was only parsed, not resolved, so its captions are still unapplied
            // and its relations are still names. They travel with the copy and are resolved among
            // the program's tables.
            for (auto &s : lib->second.tables)
                if (iequal(s.label, t.label))
                    source = &s;
            if (!source)
                fail(t.where, "no table " + t.label + " in " + t.importFrom);
            // An import is the shared table itself, so it is written as declared; a
            // layout's label is the program's own and may be spelt otherwise.
            if (source->label != t.label && !t.layoutOnly)
                fail(t.where, "write " + source->label + " as " + t.importFrom + " declares it");
            // An alias in a shared file has no fields of its own until it is resolved, so there
            // would be nothing to copy.
            if (!source->aliasOf.empty())
                fail(t.where, t.label + " is an alias in " + t.importFrom + ": import the table it aliases");
            if (t.layoutOnly) {
                if (!source->importFrom.empty())
                    fail(t.where, t.label + " is imported in " + t.importFrom + ": import it from where it is declared");
                takeLayout(t, *source);
                continue;
            }
            Table copy = *source;
            // File and line become those of the import, which puts the table into the sources of
            // the importing file and makes messages point there. importFrom is kept, as the
            // generated header and one message name it.
            copy.file = t.file;
            copy.where = t.where;
            copy.importFrom = t.importFrom;
            copy.imported = true;
            // The shared relations and lookups come first and those of the program after them;
            // this order is also the order of the generated arrays.
            copy.relations.insert(copy.relations.end(), t.relations.begin(), t.relations.end());
            copy.lookups.insert(copy.lookups.end(), t.lookups.begin(), t.lookups.end());
            copy.captions.insert(copy.captions.end(), t.captions.begin(), t.captions.end());
            t = copy;
        }
    }

    // A layout: the source's fields, keys, store and options; the program's own
    // relations and lookups (those under the layout line), name and prefix.
    static void takeLayout(Table &t, const Table &source)
    {
        Table copy = source;
        // The program's own label: a layout may spell it as the program knows it (FAKTURE for Fakture).
        copy.label = t.label;
        copy.file = t.file;
        copy.where = t.where;
        // From here on the table counts as the program's own: it takes the table-name prefix, is
        // checked against the imported tables, and its header names the program's file.
        copy.importFrom.clear();
        copy.imported = false;
        copy.relations = t.relations;
        copy.lookups = t.lookups;
        // The program's captions follow the source's, and applyCaptions lets the last one for a
        // key stand, so a layout can reword a caption it takes over.
        copy.captions.insert(copy.captions.end(), t.captions.begin(), t.captions.end());
        copy.keepName = t.keepName;
        if (!t.layoutPrefix.empty()) {
            copy.prefix = t.layoutPrefix;
            // Key labels follow the new prefix: with prefix FAK, the key RAC:Po_BROJ becomes
            // FAK:Po_BROJ.
            for (auto &k : copy.keys)
                k.label = t.layoutPrefix + ":" + afterColon(k.label);
        }
        if (!t.layoutSql.empty()) {
            // A layout may rename what the source has but not change its kind: giving an SQL name
            // to a table kept in a file would leave it with two names. The check for `file` below
            // is its mirror.
            if (copy.sqlName.empty())
                fail(t.where, "layout " + t.label + ": sql names a table of another kind");
            copy.sqlName = t.layoutSql;
        }
        if (!t.layoutFile.empty()) {
            if (copy.fileName.empty())
                fail(t.where, "layout " + t.label + ": file names a table of another kind");
            copy.fileName = t.layoutFile;
        }
        t = copy;
    }

    // A program's own SQL tables take its table-name prefix (TOV_GRLA), so that
    // programs whose organisations share one database keep their tables apart;
    // imported tables keep their names and are the same table for every
    // program. An own table with an imported table's name would be a second
    // declaration of a shared table.
    void applyTablePrefix(const std::string &prefix)
    {
        // Has to run after bringImports, which sets `imported`, and before resolve(), where
        // aliases take the SQL name of their base and with it the prefix. With prefix TOV_, the
        // SQL table GRLA becomes TOV_GRLA; tables named by file or at run time are left alone.
        for (auto &t : tables)
            if (!t.imported && !t.keepName && t.aliasOf.empty() && !t.sqlName.empty())
                t.sqlName = prefix + t.sqlName;
        // Runs with an empty prefix too, and after the renaming, so it compares the names the
        // database will see. SQL names are compared without regard to case, connections exactly.
        for (auto &own : tables) {
            if (own.imported || !own.aliasOf.empty() || own.sqlName.empty())
                continue;
            for (auto &shared : tables)
                if (shared.imported && iequal(shared.sqlName, own.sqlName) && shared.connection == own.connection)
                    fail(own.where, "table " + own.label + ": SQL table " + own.sqlName + " is the shared table "
                                        + shared.label + " of " + shared.importFrom + "; import it instead");
        }
    }

    // Completes and checks all tables once every declaration is known. The passes build on each
    // other: labels, captions, aliases, then each table by itself, then relations and lookups,
    // which may point at an alias and need its fields and keys in place. What passes here the
    // generator takes as given.
    void resolve()
    {
        std::set<std::string> labels;
        for (size_t i = 0; i < tables.size(); ++i) {
            Table &t = tables[i];
            t.index = int(i);
            // Upper case makes Fakture and FAKTURE the same label, as find() treats them;
            // otherwise a relation could mean either.
            if (!labels.insert(upper(t.label)).second)
                fail(t.where, "table " + t.label + " is declared twice");
            if (!validIdentifier(t.label))
                fail(t.where, "table label '" + t.label + "' is not a plain name");
        }
        // Captions go on the table's keys before an alias copies them.
        for (auto &t : tables)
            if (t.aliasOf.empty())
                applyCaptions(t);
        // Aliases take the fields and keys of the table they alias.
        for (auto &t : tables) {
            if (t.aliasOf.empty())
                continue;
            Table *base = find(t.aliasOf);
            // An alias of an alias is refused, so the base is always complete when it is copied,
            // in whatever order they are declared.
            if (!base || !base->aliasOf.empty())
                fail(t.where, "alias of an unknown table " + t.aliasOf);
            // Takes the spelling of the declaration, because the label becomes a struct name and a
            // header name, where case matters.
            t.aliasOf = base->label;
            t.sqlName = base->sqlName;
            t.runtimeVar = base->runtimeVar;
            t.fileName = base->fileName;
            t.connection = base->connection;
            t.options = base->options;
            t.kind = base->kind;
            t.workTable = base->workTable;
            t.openMode = base->openMode;
            // Relations and lookups are not copied; an alias has only those declared under it.
            t.fields = base->fields;
            t.keys = base->keys;
            for (auto &k : t.keys)
                k.label = t.keyPrefix + ":" + afterColon(k.label);
            // The base's captions came along on its keys; those under the alias are put over them
            // now that its keys exist.
            applyCaptions(t);
        }
        for (auto &t : tables) {
            if (t.prefix.empty())
                fail(t.where, "table " + t.label + " has no prefix");
            if (t.fields.empty())
                fail(t.where, "table " + t.label + " has no fields");
            // Each comparison counts as 0 or 1, so the sum is the number of ways the table is
            // named. An alias passes with the names it took from its base.
            int names = !t.sqlName.empty() + !t.runtimeVar.empty() + !t.fileName.empty();
            if (names != 1)
                fail(t.where, "table " + t.label + " needs exactly one of sql, runtime or file");
            if (t.kind == "Sql" && t.connection.empty())
                fail(t.where, "SQL table " + t.label + " needs a connection");
            // Tables that share a run-time name share one entry, and so one number.
            if (!t.runtimeVar.empty() &&
                std::find(nameVars.begin(), nameVars.end(), t.runtimeVar) == nameVars.end())
                nameVars.push_back(t.runtimeVar);
            std::set<std::string> fnames;
            for (auto &f : t.fields)
                if (!fnames.insert(upper(f.name)).second)
                    fail(f.where, "field " + f.name + " appears twice in " + t.label);
            for (auto &k : t.keys)
                for (auto &c : k.comps) {
                    const int fi = fieldIndex(t, c.field);
                    if (fi < 0)
                        fail(k.where, "key " + k.label + ": no field " + c.field);
                    // Keys and the keyset reads over them compare values, which a NULL never matches.
                    if (t.fields[size_t(fi)].nullable)
                        fail(k.where, "key " + k.label + ": the nullable field " + c.field + " cannot be a key component");
                }
        }
        for (auto &t : tables) {
            for (auto &r : t.relations) {
                Table *other = find(r.table);
                if (!other)
                    fail(r.where, "relation to an unknown table " + r.table);
                // A relation without a key is the end that holds none, so only the existence of
                // the other table is checked for it.
                if (!r.key.empty() && keyIndex(*other, r.key) < 0)
                    fail(r.where, "table " + other->label + " has no key " + r.key);
                for (auto &l : r.links) {
                    const int here = fieldIndex(t, l.first), there = fieldIndex(*other, l.second);
                    if (here < 0)
                        fail(r.where, "no field " + l.first + " in " + t.label);
                    if (there < 0)
                        fail(r.where, "no field " + l.second + " in " + other->label);
                    // A relation finds its rows by equal values, which a NULL never matches.
                    if (t.fields[size_t(here)].nullable || other->fields[size_t(there)].nullable)
                        fail(r.where, "relation to " + other->label + ": a nullable field cannot link it");
                }
            }
            for (auto &l : t.lookups) {
                Table *other = find(l.table);
                if (!other)
                    fail(l.where, "lookup in an unknown table " + l.table);
                if (keyIndex(*other, l.key) < 0)
                    fail(l.where, "table " + other->label + " has no key " + l.key);
                // The label may be written with the table's prefix, as in GRL:IDG; only the part
                // after the colon is looked up.
                if (fieldIndex(t, afterColon(l.label)) < 0)
                    fail(l.where, "no field " + l.label + " in " + t.label);
            }
        }
    }

    static void applyCaptions(Table &t)
    {
        for (const KeyCaption &c : t.captions) {
            const int k = keyIndex(t, c.key);
            // A caption whose key is unknown stops the run, since its text would otherwise vanish
            // without a word.
            if (k < 0)
                fail(c.where, "caption: table " + t.label + " has no key " + c.key);
            t.keys[size_t(k)].caption = c.text;
        }
        // They now live on the keys. An import under which captions were added carries them in
        // this list after the shared ones, so the program's wording wins there too.
        t.captions.clear();
    }

    // Index of the declared field (not of its array elements); -1.
    static int fieldIndex(const Table &t, const std::string &name)
    {
        for (size_t i = 0; i < t.fields.size(); ++i)
            if (iequal(t.fields[i].name, afterColon(name)))
                return int(i);
        return -1;
    }

    static int keyIndex(const Table &t, const std::string &label)
    {
        // The full label is tried on all keys before any is matched without its prefix, so a label
        // written out exactly is never taken by an earlier key that merely ends the same.
        for (size_t i = 0; i < t.keys.size(); ++i)
            if (iequal(t.keys[i].label, label))
                return int(i);
        for (size_t i = 0; i < t.keys.size(); ++i)   // without the prefix
            if (iequal(afterColon(t.keys[i].label), afterColon(label)))
                return int(i);
        return -1;
    }
};

// Index of the first element of declared field `fi` among the expanded fields.
int flatIndex(const Table &t, int fi)
{
    // An array takes one place per element, a plain field one. With a plain field, an array of 3
    // and another plain field, the three begin at 0, 1 and 4, and flatCount gives 5. Field
    // enumerators, handles, key components, links and the bind function all count this way and
    // have to stay in step.
    int n = 0;
    for (int i = 0; i < fi; ++i)
        n += t.fields[size_t(i)].dim > 0 ? t.fields[size_t(i)].dim : 1;
    return n;
}

int flatCount(const Table &t) { return flatIndex(t, int(t.fields.size())); }

// Whether a table's record declares its construction, copy and destruction
// (defined once, in the dictionary's source) rather than leaving them to the
// compiler in every source that uses it. Not for an alias (its own members
// only call its table's), nor for a table with a field of the table's own name:
// a class with a declared constructor may not have such a member.
bool declaresSpecialMembers(const Table &t)
{
    return t.aliasOf.empty()
           && std::none_of(t.fields.begin(), t.fields.end(), [&t](const Field &f) { return cppName(f.name) == t.label; });
}

// The C++ type of the member that holds the field. Texts and memos are the fallback. A DECIMAL is
// core::Decimal only when a decimal header was named on the command line, and a double otherwise,
// so tableHeader passes the same answer wherever it asks.
std::string cType(const Field &f, bool haveDecimal)
{
    const std::string &t = f.type;
    if (t == "BYTE") return "quint8";
    if (t == "SHORT") return "qint16";
    if (t == "USHORT") return "quint16";
    if (t == "LONG" || t == "DATE" || t == "TIME") return "qint32";
    if (t == "ULONG") return "quint32";
    if (t == "REAL") return "double";
    if (t == "DECIMAL") return haveDecimal ? "core::Decimal" : "double";
    if (t == "BLOB") return "QByteArray";
    return "QString";
}

std::string enumName(const std::string &t)
{
    static const std::map<std::string, std::string> m = {
        {"BYTE", "Byte"}, {"SHORT", "Short"}, {"USHORT", "UShort"}, {"LONG", "Long"},
        {"ULONG", "ULong"}, {"REAL", "Real"}, {"DECIMAL", "Decimal"}, {"DATE", "Date"},
        {"TIME", "Time"}, {"STRING", "String"}, {"CSTRING", "CString"}, {"PSTRING", "PString"},
        {"MEMO", "Memo"}, {"BLOB", "Blob"}};
    // at() throws on a type missing from the map; parseField lets through exactly the types listed
    // here.
    return m.at(t);
}

// Makes a C++ string literal. Only quotes and backslashes need escaping, since a declaration is
// one line and holds no line breaks; other bytes, such as UTF-8 letters, pass as they are.
std::string cstr(const std::string &s)
{
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// Makes a namespace usable as part of a folder name: a::b becomes a_b.
std::string nsPath(const std::string &ns)
{
    std::string p = ns;
    size_t pos;
    while ((pos = p.find("::")) != std::string::npos)
        p.replace(pos, 2, "_");
    return p;
}

void writeIfChanged(const fs::path &path, const std::string &text)
{
    // Read and written in binary, so the comparison is byte for byte and no line end is translated
    // in between. A file that cannot be opened for reading counts as changed and is written.
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::stringstream ss;
        ss << in.rdbuf();
        if (ss.str() == text)
            return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out)
        fail(path.string(), "cannot write the file");
}

// Writes the C++ text for the tables of a Parser that has been through resolve(). Each method
// returns one file's whole text and writes nothing itself; main decides where it goes. The
// generated files hang together by names built from the label, such as <label>_def and
// <label>_fields, so a change to one of these has to be made in every method that writes it.
struct Generator
{
    // Not const because source() looks tables up through find(), which hands out a changeable
    // pointer; the tables are not altered here.
    Parser &p;
    std::string ns;
    std::string dir;        // include folder name: <ns>_dict
    std::string decimalHeader;

    // The umbrella header of one .dict file: the headers of its tables.
    std::string header(const std::string &stem)
    {
        std::ostringstream o;
        o << "#pragma once\n// Generated by dictgen from the declarations of " << stem << ": edit them, not this file.\n"
          << "// The record buffers of every table of the file; a file that uses one table\n"
          << "// includes \"" << dir << "/tables/<table>.h\" instead.\n\n";
        // Keeps the order of declaration, and takes imports and layouts as tables of the file that
        // names them.
        for (auto &t : p.tables)
            if (t.file == stem)
                o << "#include \"" << dir << "/tables/" << t.label << ".h\"\n";
        return o.str();
    }

    // One table's record buffer: one member per field, the field and key
    // indices, and the typed field handles.
    std::string tableHeader(const Table &t)
    {
        std::ostringstream o;
        o << "#pragma once\n// Generated by dictgen from the declarations of " << (t.imported ? t.importFrom : t.file)
          << ": edit them, not this file.\n"
          << "// The record buffer of " << t.label << (t.imported ? ", imported by " + t.file : "") << ".\n\n";
        if (!t.aliasOf.empty()) {
            o << "#include \"" << dir << "/tables/" << t.aliasOf << ".h\"\n";
        } else {
            o << "#include \"platform/data/tabledef.h\"\n\n#include <QtCore/QByteArray>\n#include <QtCore/QString>\n";
            if (!decimalHeader.empty())
                o << "#include \"" << decimalHeader << "\"\n";
        }
        o << "\nnamespace " << ns << " {\n";
        o << "\n// " << t.label << " (" << t.prefix << ")";
        if (!t.aliasOf.empty())
            o << ": alias of " << t.aliasOf << ", its own buffer";
        o << "\n";
        // An alias derives from its base, so it has the same members and inherits the Field
        // indices, yet is a type of its own with its own buffer. Its header includes the base's
        // header, which brings the data layer's types with it.
        if (!t.aliasOf.empty()) {
            o << "struct " << t.label << " : " << t.aliasOf << "\n{\n";
        } else {
            o << "struct " << t.label << "\n{\n";
            for (auto &f : t.fields) {
                o << "    " << cType(f, !decimalHeader.empty()) << " " << cppName(f.name);
                if (f.dim > 0)
                    o << "[" << f.dim << "]";
                // Classes set themselves up, but numbers need the initializer: the record's
                // constructor is defined apart from its declaration, so even `new X()` would leave
                // them undefined without it. A DECIMAL without the decimal header is a double and
                // gets one too.
                if (cType(f, !decimalHeader.empty()) == "QString" || f.type == "BLOB" ||
                    (f.type == "DECIMAL" && !decimalHeader.empty()))
                    o << ";\n";
                else
                    o << (f.dim > 0 ? " = {};\n" : " = 0;\n");
            }
            o << "\n    // Field indices (for arrays, the first element's).\n"
              << "    struct Field { enum : int {";
            for (size_t i = 0; i < t.fields.size(); ++i)
                o << (i ? ", " : " ") << cppName(t.fields[i].name) << " = " << flatIndex(t, int(i));
            o << " }; };\n";
        }
        if (declaresSpecialMembers(t)) {
            // Constructing, copying and destroying a record touches every text
            // of it: declared here and defined once, in the dictionary's own
            // source, so that the code that uses a table calls them instead of
            // compiling them again.
            const std::string &r = t.label;
            o << "\n    // Defined in the dictionary's source.\n"
              << "    " << r << "();\n"
              << "    " << r << "(const " << r << " &);\n"
              << "    " << r << "(" << r << " &&) noexcept;\n"
              << "    " << r << " &operator=(const " << r << " &);\n"
              << "    " << r << " &operator=(" << r << " &&) noexcept;\n"
              << "    ~" << r << "();\n\n";
        }
        o << "    // Typed field handles: an index that only this table's declarations take.\n"
          << "    struct F {\n";
        // Each handle carries the record type it belongs to. An alias gets its own set, typed with
        // the alias, although its indices equal those of the base.
        for (size_t i = 0; i < t.fields.size(); ++i)
            o << "        static constexpr data::FieldRef<::" << ns << "::" << t.label << "> " << cppName(t.fields[i].name) << "{"
              << flatIndex(t, int(i)) << "};\n";
        o << "    };\n";
        o << "    struct Key { enum : int {";
        // The enumerator is the key's place in the generated KeyDef array, which source() writes
        // in the same order. The prefix is left out: GRL:Po_IDG becomes Key::Po_IDG. A table
        // without keys gets None with -1, which is no place in the array.
        for (size_t i = 0; i < t.keys.size(); ++i)
            o << (i ? ", " : " ") << cppName(afterColon(t.keys[i].label)) << " = " << i;
        o << (t.keys.empty() ? " None = -1" : "") << " }; };\n";
        o << "    static constexpr int fieldCount = " << flatCount(t) << ";\n"
          << "    static const data::TableDef &def();\n};\n";
        o << "\n} // namespace " << ns << "\n";
        return o.str();
    }

    // Writes the definitions of one file's tables in two passes. The first puts the arrays and
    // buffer functions into an unnamed namespace, each before what points to it: values before
    // fields, components before keys, link pairs before relations. The second defines the TableDef
    // objects that tie them together and have to be reachable from the dictionary's source.
    std::string source(const std::string &stem)
    {
        std::ostringstream o;
        o << "// Generated by dictgen from the declarations of " << stem << ": edit them, not this file.\n"
          << "#include \"" << dir << "/" << stem << ".h\"\n#include \"" << dir << "/tables_p.h\"\n\n"
          << "namespace " << ns << " {\nnamespace {\n";
        for (auto &t : p.tables) {
            if (t.file != stem)
                continue;
            const std::string id = t.label;
            // The struct that declares the members: the table itself, or for an alias its base.
            // The bind function takes their addresses through it.
            const std::string rec = t.aliasOf.empty() ? t.label : t.aliasOf;
            // the fixed values of fields
            for (size_t fi = 0; fi < t.fields.size(); ++fi) {
                // The number in the name is that of the declared field, so the elements of an
                // array share one list of values.
                const Field &f = t.fields[fi];
                if (f.values.empty())
                    continue;
                o << "const data::FieldValue " << id << "_v" << fi << "[] = {\n";
                for (auto &v : f.values)
                    o << "    {" << (v.given ? cstr(v.value) : "nullptr") << ", " << cstr(v.text) << "},\n";
                o << "};\n";
            }
            // fields
            o << "\nconst data::FieldDef " << id << "_fields[] = {\n";
            for (size_t fi = 0; fi < t.fields.size(); ++fi) {
                const Field &f = t.fields[fi];
                auto optional = [](bool has, const std::string &text) { return has ? cstr(text) : std::string("nullptr"); };
                const std::string values = f.values.empty() ? std::string("nullptr, 0")
                                                            : id + "_v" + std::to_string(fi) + ", "
                                                                  + std::to_string(f.values.size());
                int n = f.dim > 0 ? f.dim : 1;
                // An array becomes one FieldDef per element, counted from 1: a SHORT named KOL
                // with dim 3 gives the names KOL[1] to KOL[3] and the columns KOL_1 to KOL_3,
                // while the C++ member is indexed from 0.
                for (int e = 0; e < n; ++e) {
                    std::string name = f.dim > 0 ? f.name + "[" + std::to_string(e + 1) + "]" : f.name;
                    std::string column = f.dim > 0 ? f.column + "_" + std::to_string(e + 1) : f.column;
                    int maxChars = 0;
                    if (f.type == "STRING" || f.type == "MEMO")
                        maxChars = f.size;
                    else if (f.type == "CSTRING" || f.type == "PSTRING")
                        maxChars = f.size - 1;
                    int bytes = 0;
                    if (f.type == "BYTE") bytes = 1;
                    else if (f.type == "SHORT" || f.type == "USHORT") bytes = 2;
                    else if (f.type == "LONG" || f.type == "ULONG" || f.type == "DATE" || f.type == "TIME") bytes = 4;
                    else if (f.type == "REAL") bytes = 8;
                    else if (f.type == "DECIMAL") bytes = f.precision / 2 + 1;
                    else bytes = f.size;
                    o << "    {" << cstr(name) << ", " << cstr(column) << ", data::FieldType::" << enumName(f.type)
                      << ", data::FieldMeaning::" << f.meaning << ", " << bytes << ", " << f.precision << ", "
                      << f.scale << ", " << maxChars << ", " << optional(f.hasPicture, f.picture) << ", "
                      << optional(f.hasPrompt, f.prompt) << ", " << optional(f.hasHeader, f.header) << ", " << values
                      << (f.nullable ? ", true" : "") << "},\n";
                }
            }
            o << "};\n";
            // keys
            for (size_t k = 0; k < t.keys.size(); ++k) {
                o << "const data::KeyComponent " << id << "_k" << k << "[] = {";
                // The name is resolved to a declared field and then to its flat place, so a
                // component naming an array means its first element. resolve() has checked that
                // the field exists.
                for (auto &c : t.keys[k].comps)
                    o << "{" << flatIndex(t, Parser::fieldIndex(t, c.field)) << ", " << (c.desc ? "true" : "false") << "}, ";
                o << "};\n";
            }
            if (!t.keys.empty()) {
                o << "const data::KeyDef " << id << "_keys[] = {\n";
                for (size_t k = 0; k < t.keys.size(); ++k) {
                    const Key &key = t.keys[k];
                    std::string flags;
                    // The words become constants joined by ' | ': `unique nocase` gives
                    // data::KeyUnique | data::KeyNoCase, and a key without flags gives 0. Unknown
                    // words are found only here, so the message carries the line of the key.
                    for (auto &fl : key.flags) {
                        std::string bit;
                        if (fl == "primary") bit = "data::KeyPrimary";
                        else if (fl == "unique") bit = "data::KeyUnique";
                        else if (fl == "dup" || fl == "duplicates") bit = "data::KeyDuplicates";
                        else if (fl == "nocase") bit = "data::KeyNoCase";
                        else if (fl == "opt" || fl == "optional") bit = "data::KeyOptional";
                        else if (fl == "auto") bit = "data::KeyAutoNumber";
                        else fail(key.where, "unknown key flag '" + fl + "'");
                        flags += (flags.empty() ? "" : " | ") + bit;
                    }
                    if (flags.empty())
                        flags = "0";
                    o << "    {" << cstr(key.label) << ", " << cstr(afterColon(key.label)) << ", std::uint8_t(" << flags
                      << "), " << id << "_k" << k << ", " << key.comps.size() << ", "
                      << (key.caption.empty() ? std::string("nullptr") : cstr(key.caption)) << "},\n";
                }
                o << "};\n";
            }
            // relations
            for (size_t r = 0; r < t.relations.size(); ++r) {
                const Relation &rel = t.relations[r];
                // Without pairs there is no array to write, and the RelationDef below gets nullptr
                // on the same condition. The number r is that of the relation, so the names still
                // match when one is passed over.
                if (rel.links.empty())
                    continue;
                const Table *other = p.find(rel.table);
                o << "const data::LinkPair " << id << "_r" << r << "[] = {";
                // Both halves are flat places, the first in this table and the second in the
                // other.
                for (auto &l : rel.links)
                    o << "{" << flatIndex(t, Parser::fieldIndex(t, l.first)) << ", "
                      << flatIndex(*other, Parser::fieldIndex(*other, l.second)) << "}, ";
                o << "};\n";
            }
            if (!t.relations.empty()) {
                // Any word but the first three becomes Cascade, which is right only for the four
                // modes parseRelation lets through; a new mode needs a branch here as well.
                auto mode = [](const std::string &m) {
                    return "data::RelationMode::" + std::string(m == "none" ? "None" : m == "clear" ? "Clear"
                                                                 : m == "restrict" ? "Restrict" : "Cascade");
                };
                o << "const data::RelationDef " << id << "_relations[] = {\n";
                for (size_t r = 0; r < t.relations.size(); ++r) {
                    const Relation &rel = t.relations[r];
                    const Table *other = p.find(rel.table);
                    // -1 tells the data layer that this end of the relation has no key.
                    int key = rel.key.empty() ? -1 : Parser::keyIndex(*other, rel.key);
                    o << "    {" << other->index << ", " << key << ", " << mode(rel.onUpdate) << ", "
                      << mode(rel.onDelete) << ", " << (rel.links.empty() ? "nullptr" : id + "_r" + std::to_string(r))
                      << ", " << rel.links.size() << "},\n";
                }
                o << "};\n";
            }
            if (!t.lookups.empty()) {
                o << "const data::LookupDef " << id << "_lookups[] = {\n";
                for (auto &l : t.lookups) {
                    const Table *other = p.find(l.table);
                    o << "    {" << cstr(l.label) << ", " << flatIndex(t, Parser::fieldIndex(t, afterColon(l.label)))
                      << ", " << l.number << ", " << other->index << ", " << Parser::keyIndex(*other, l.key) << "},\n";
                }
                o << "};\n";
            }
            // buffer functions
            o << "void *" << id << "_create() { return new " << t.label << "(); }\n"
              << "void " << id << "_destroy(void *b) { delete static_cast<" << t.label << " *>(b); }\n"
              << "void " << id << "_copy(void *to, const void *from) { *static_cast<" << t.label
              << " *>(to) = *static_cast<const " << t.label << " *>(from); }\n"
              << "void " << id << "_bind(void *b, void **out)\n{\n    auto *r = static_cast<" << rec << " *>(static_cast<"
              << t.label << " *>(b));\n";
            // Counts the flat places while the members are written, in the same order as the
            // FieldDef array, so out[i] is the member that field i describes. The caller's array
            // needs flatCount places.
            int n = 0;
            for (auto &f : t.fields) {
                if (f.dim > 0) {
                    o << "    for (int i = 0; i < " << f.dim << "; ++i)\n        out[" << n << " + i] = &r->"
                      << cppName(f.name) << "[i];\n";
                    n += f.dim;
                } else {
                    o << "    out[" << n++ << "] = &r->" << cppName(f.name) << ";\n";
                }
            }
            o << "}\n";
        }
        o << "\n} // namespace\n";
        for (auto &t : p.tables) {
            if (t.file != stem)
                continue;
            const std::string id = t.label;
            int nameVar = -1;
            // The place in nameVars, which is also the number of the NameVar constant in
            // dictionary.h; -1 for a table with a fixed name.
            if (!t.runtimeVar.empty())
                nameVar = int(std::find(p.nameVars.begin(), p.nameVars.end(), t.runtimeVar) - p.nameVars.begin());
            // A table named at run time has no name here, only the number of its variable.
            std::string name = !t.sqlName.empty() ? cstr(t.sqlName) : !t.fileName.empty() ? cstr(t.fileName) : "nullptr";
            int aliasOf = t.aliasOf.empty() ? -1 : p.find(t.aliasOf)->index;
            // The condition has to be the one tableHeader uses: a definition without its
            // declaration does not compile, and a declaration without its definition does not
            // link.
            if (declaresSpecialMembers(t)) {
                const std::string &r = t.label;
                o << "\n" << r << "::" << r << "() = default;\n"
                  << r << "::" << r << "(const " << r << " &) = default;\n"
                  << r << "::" << r << "(" << r << " &&) noexcept = default;\n"
                  << r << " &" << r << "::operator=(const " << r << " &) = default;\n"
                  << r << " &" << r << "::operator=(" << r << " &&) noexcept = default;\n"
                  << r << "::~" << r << "() = default;\n";
            }
            // The definition stands outside the unnamed namespace and says extern, because a const
            // object would otherwise be visible only within its own source and dictionary.cpp
            // could not take its address. The order of the values is that of the members of
            // data::TableDef.
            o << "\nnamespace Internal {\nextern const data::TableDef " << id << "_def = {\n    " << cstr(t.label)
              << ", " << cstr(t.prefix) << ", " << name << ", " << nameVar << ", " << cstr(t.connection) << ", "
              << cstr(t.options) << ",\n    data::TableKind::" << t.kind << ", " << (t.workTable ? "true" : "false")
              << ", " << t.openMode << ", " << t.index << ", " << aliasOf << ",\n    " << id << "_fields, "
              << flatCount(t) << ", " << (t.keys.empty() ? "nullptr" : id + "_keys") << ", " << t.keys.size() << ", "
              << (t.relations.empty() ? "nullptr" : id + "_relations") << ", " << t.relations.size() << ", "
              << (t.lookups.empty() ? "nullptr" : id + "_lookups") << ", " << t.lookups.size() << ",\n    " << id
              << "_create, " << id << "_destroy, " << id << "_copy, " << id << "_bind};\n}\n"
              << "const data::TableDef &" << t.label << "::def() { return Internal::" << id << "_def; }\n";
        }
        o << "\n} // namespace " << ns << "\n";
        return o.str();
    }

    std::string privateHeader()
    {
        std::ostringstream o;
        o << "#pragma once\n// Generated by dictgen: declarations shared by the generated sources.\n"
          << "#include \"platform/data/tabledef.h\"\n\n#include <QtCore/QtGlobal>\n\nnamespace " << ns
          << "::Internal {\n";
        // Declares the tables of all files, since each file's source defines only its own and
        // dictionary.cpp needs every one.
        for (auto &t : p.tables)
            o << "extern const data::TableDef " << t.label << "_def;\n";
        o << "} // namespace " << ns << "::Internal\n";
        return o.str();
    }

    std::string fwd()
    {
        std::ostringstream o;
        o << "#pragma once\n// Generated by dictgen: the record types of the dictionary, declared only.\n\nnamespace "
          << ns << " {\n";
        for (auto &t : p.tables)
            o << "struct " << t.label << ";\n";
        o << "} // namespace " << ns << "\n";
        return o.str();
    }

    std::string dictionaryHeader()
    {
        std::ostringstream o;
        o << "#pragma once\n// Generated by dictgen: the dictionary of every table declared for " << ns << ".\n"
          << "#include \"platform/data/tabledef.h\"\n\nnamespace " << ns << " {\n\n"
          << "// All tables, in declaration order; hand it to data::Session.\n"
          << "const data::Dictionary &dictionary();\n\n"
          << "// The run-time name variables (the names of work tables and scratch files).\nnamespace names {\n";
        // The constant holds the place of the name in the nameVariables array of dictionary.cpp;
        // both are written from nameVars in the same order.
        for (size_t i = 0; i < p.nameVars.size(); ++i)
            o << "inline constexpr data::NameVar " << cppName(p.nameVars[i]) << "{" << i << "};\n";
        o << "} // namespace names\n\n} // namespace " << ns << "\n";
        return o.str();
    }

    std::string dictionarySource()
    {
        std::ostringstream o;
        o << "// Generated by dictgen.\n#include \"" << dir << "/dictionary.h\"\n#include \"" << dir
          << "/tables_p.h\"\n\nnamespace " << ns << " {\nnamespace {\n"
          << "const data::TableDef *const tables[] = {\n";
        // The order has to be that of Parser::tables: relations, lookups and aliases hold
        // Table::index, which is a place in this array.
        for (auto &t : p.tables)
            o << "    &Internal::" << t.label << "_def,\n";
        o << "};\n";
        o << "const char *const nameVariables[] = {";
        for (auto &n : p.nameVars)
            o << cstr(n) << ", ";
        // C++ has no array without elements, so an empty list gets one nullptr, while the count
        // below still says 0.
        if (p.nameVars.empty())
            o << "nullptr";
        o << "};\nconst data::Dictionary theDictionary = {" << cstr(ns) << ", tables, " << p.tables.size()
          << ", nameVariables, " << p.nameVars.size() << "};\n} // namespace\n\n"
          << "const data::Dictionary &dictionary() { return theDictionary; }\n\n} // namespace " << ns << "\n";
        return o.str();
    }
};

} // namespace

// Runs the steps in their fixed order: read the options, parse the program's files, parse the
// shared files, complete the tables, then write. It returns 2 for a wrong command line; errors in
// declarations leave through fail() with 1.
int main(int argc, char **argv)
{
    std::string ns, out, decimalHeader, tablePrefix;
    std::vector<fs::path> files, imports;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--namespace" && i + 1 < argc)
            ns = argv[++i];
        else if (a == "--out" && i + 1 < argc)
            out = argv[++i];
        else if (a == "--decimal-header" && i + 1 < argc)
            decimalHeader = argv[++i];
        else if (a == "--table-prefix" && i + 1 < argc)
            tablePrefix = argv[++i];
        else if (a == "--import" && i + 1 < argc)
            imports.push_back(argv[++i]);
        else
            files.push_back(a);
    }
    if (ns.empty() || out.empty() || files.empty()) {
        std::fprintf(stderr, "usage: dictgen --namespace <ns> --out <dir> [--decimal-header <h>] [--table-prefix <p>]"
                             " [--import <shared.dict>]... <file.dict>...\n");
        return 2;
    }
    Parser parser;
    // One Parser takes all files, so the order on the command line gives the order of the tables
    // in the dictionary and their numbers.
    for (auto &f : files)
        parser.parseFile(f);
    // A shared file may use the blocks of the files named before it.
    std::map<std::string, Parser> shared;
    std::map<std::string, Block> sharedBlocks;
    for (auto &f : imports) {
        // The parser is made on first use of the stem, so tables already in it mean that an
        // earlier file had the same stem; an import line names only the stem and could not tell
        // them apart.
        Parser &p = shared[f.stem().string()];
        if (!p.tables.empty())
            fail(f.string(), "two shared files named " + f.stem().string());
        // The blocks are handed from each shared file to the next, so a block declared again in a
        // later one is refused as a duplicate. The program's own files do not see these blocks.
        p.blocks = sharedBlocks;
        p.parseFile(f);
        sharedBlocks = p.blocks;
    }
    parser.bringImports(shared);
    parser.applyTablePrefix(tablePrefix);
    parser.resolve();

    // The folder name, krave_dict for the namespace krave, appears only in the generated include
    // lines; the files themselves go straight into `out`, so that folder has to be reachable under
    // this name.
    Generator g{parser, ns, nsPath(ns) + "_dict", decimalHeader};
    fs::create_directories(out);
    std::set<std::string> stems;
    for (auto &f : files) {
        std::string stem = f.stem().string();
        // Two files of one stem would write to the same <stem>.h and <stem>.cpp.
        if (!stems.insert(stem).second)
            fail(f.string(), "two .dict files named " + stem);
        writeIfChanged(fs::path(out) / (stem + ".h"), g.header(stem));
        writeIfChanged(fs::path(out) / (stem + ".cpp"), g.source(stem));
    }
    fs::create_directories(fs::path(out) / "tables");
    // Goes over the tables of all files at once, since record headers are named by label and
    // labels are unique in the program.
    for (auto &t : parser.tables)
        writeIfChanged(fs::path(out) / "tables" / (t.label + ".h"), g.tableHeader(t));
    writeIfChanged(fs::path(out) / "tables_p.h", g.privateHeader());
    writeIfChanged(fs::path(out) / "fwd.h", g.fwd());
    writeIfChanged(fs::path(out) / "dictionary.h", g.dictionaryHeader());
    writeIfChanged(fs::path(out) / "dictionary.cpp", g.dictionarySource());
    return 0;
}
