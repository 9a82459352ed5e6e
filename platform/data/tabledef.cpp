#include "tabledef.h"

#include <QtCore/QByteArray>

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace data {

namespace {

const char *nameAfterColon(const char *s)
{
    const char *c = std::strchr(s, ':');
    return c ? c + 1 : s;
}

// A name's bytes folded for its hash: ASCII letters to lower case and every
// byte above 127 to one value, so that two names qstricmp takes for equal
// always hash alike (the hash only narrows the search; qstricmp decides).
std::uint32_t tableNameHash(const char *s)
{
    std::uint32_t h = 2166136261u;
    for (; *s; ++s) {
        auto c = static_cast<unsigned char>(*s);
        if (c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c | 0x20);
        else if (c >= 0x80)
            c = 0x80;
        h = (h ^ c) * 16777619u;
    }
    return h;
}

} // namespace

namespace Internal {

// One list of names hashed (open addressing, probed in turn): the position of
// each name in its table's order. Positions are placed in that order, so of
// two names qstricmp takes for equal the first is met first, as a scan finds it.
class NameSlots
{
public:
    template<class NameOf>
    void fill(int count, NameOf nameOf)
    {
        std::size_t size = 8;
        while (size < std::size_t(count) * 2)
            size *= 2;
        m_slots.assign(size, -1);
        m_mask = size - 1;
        for (int i = 0; i < count; ++i) {
            std::size_t s = tableNameHash(nameOf(i)) & m_mask;
            while (m_slots[s] >= 0)
                s = (s + 1) & m_mask;
            m_slots[s] = std::int16_t(i);
        }
    }
    template<class NameOf>
    int find(const char *name, NameOf nameOf) const
    {
        for (std::size_t s = tableNameHash(name) & m_mask; m_slots[s] >= 0; s = (s + 1) & m_mask)
            if (qstricmp(nameOf(m_slots[s]), name) == 0)
                return m_slots[s];
        return -1;
    }

private:
    std::vector<std::int16_t> m_slots;
    std::size_t m_mask = 0;
};

} // namespace Internal

// A table's field names, key labels and key names hashed, over the arrays of
// fields and keys they were made from, with a copy of the names to tell
// whether other arrays at the same places (a test's table made again) still
// hold them.
struct TableNames
{
    const FieldDef *fields;
    std::int16_t fieldCount;
    const KeyDef *keys;
    std::int16_t keyCount;
    std::vector<std::string> names;   // the fields', then the keys' labels and names
    Internal::NameSlots fieldNames, keyLabels, keyNames;

    explicit TableNames(const TableDef &t)
        : fields(t.fields), fieldCount(t.fieldCount), keys(t.keys), keyCount(t.keyCount)
    {
        for (int i = 0; i < fieldCount; ++i)
            names.emplace_back(fields[i].name);
        for (int k = 0; k < keyCount; ++k) {
            names.emplace_back(keys[k].label);
            names.emplace_back(keys[k].name);
        }
        fieldNames.fill(fieldCount, [this](int i) { return fields[i].name; });
        keyLabels.fill(keyCount, [this](int k) { return keys[k].label; });
        keyNames.fill(keyCount, [this](int k) { return keys[k].name; });
    }
    bool madeFor(const TableDef &t) const
    {
        return fields == t.fields && fieldCount == t.fieldCount && keys == t.keys && keyCount == t.keyCount;
    }
    bool holdsNamesOf(const TableDef &t) const
    {
        std::size_t n = 0;
        for (int i = 0; i < fieldCount; ++i)
            if (names[n++] != t.fields[i].name)
                return false;
        for (int k = 0; k < keyCount; ++k)
            if (names[n++] != t.keys[k].label || names[n++] != t.keys[k].name)
                return false;
        return true;
    }
};

namespace {

// Every table's names ever made, kept for the program's life: a table and
// each copy of it find theirs here on their first look-up by name (under the
// lock), then keep them (`TableNamesRef`).
const TableNames *madeNamesOf(const TableDef &t)
{
    // Never destroyed: a table's names are read through them up to the
    // program's last instant (a static's destructor looking a field up).
    static auto *lock = new std::mutex;
    static auto *made =
        new std::map<std::tuple<const FieldDef *, int, const KeyDef *, int>, std::vector<std::unique_ptr<TableNames>>>;
    const std::lock_guard<std::mutex> hold(*lock);
    auto &same = (*made)[{t.fields, t.fieldCount, t.keys, t.keyCount}];
    for (const auto &n : same)
        if (n->holdsNamesOf(t))
            return n.get();
    same.push_back(std::make_unique<TableNames>(t));
    return same.back().get();
}

} // namespace

const TableNames &TableDef::hashedNames() const
{
    std::atomic_ref<const TableNames *> kept(nameIndex.m_names);
    const TableNames *n = kept.load(std::memory_order_acquire);
    if (n && n->madeFor(*this))
        return *n;
    n = madeNamesOf(*this);
    kept.store(n, std::memory_order_release);
    return *n;
}

int TableDef::primaryKey() const
{
    for (int k = 0; k < keyCount; ++k)
        if (keys[k].has(KeyPrimary))
            return k;
    for (int k = 0; k < keyCount; ++k)
        if (keys[k].has(KeyUnique))
            return k;
    return -1;
}

int TableDef::keyIndex(const char *labelOrName) const
{
    const TableNames &n = hashedNames();
    if (const int k = n.keyLabels.find(labelOrName, [this](int i) { return keys[i].label; }); k >= 0)
        return k;
    return n.keyNames.find(nameAfterColon(labelOrName), [this](int i) { return keys[i].name; });
}

int TableDef::fieldIndex(const char *name) const
{
    return hashedNames().fieldNames.find(nameAfterColon(name), [this](int i) { return fields[i].name; });
}

const TableDef *Dictionary::table(const char *label) const
{
    for (int i = 0; i < tableCount; ++i)
        if (qstricmp(tables[i]->label, label) == 0)
            return tables[i];
    return nullptr;
}

int Dictionary::nameVariable(const char *name) const
{
    for (int i = 0; i < nameVariableCount; ++i)
        if (qstricmp(nameVariables[i], name) == 0)
            return i;
    return -1;
}

} // namespace data
