#include "takeover.h"

#include "transfercode.h"

#include "platform/core/numerals.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

#include <initializer_list>
#include <memory>
#include <utility>

namespace common {

namespace {

struct NewOwner
{
    QString code, place;
    int office = 0;
    QString breeder;
};

// The organisation's breed of each central breed number: the first in the key's order.
using BreedsByNumber = QHash<int, QString>;

int fieldNamed(const data::TableDef &table, const char *name)
{
    for (int i = 0; i < table.fieldCount; ++i)
        if (qstrcmp(table.fields[i].name, name) == 0)
            return i;
    return -1;
}

QString columnOf(const data::TableDef &table, int field)
{
    return QString::fromLatin1(table.fields[field].column);
}

QString braced(const data::TableDef &table)
{
    return QLatin1Char('{') + QString::fromLatin1(table.label) + QLatin1Char('}');
}

// An animal's identifier as compared here: clipped, upper-cased.
QString animalKey(const QVariant &id)
{
    return id.toString().trimmed().toUpper();
}

// The rows of a central table under the code, each in the layout of its local
// table: its fields matched by name, a field the central table lacks blank;
// the value of the central table's `extraField` of each row into `extra`.
data::Result rowsUnderCode(data::Session &s, const data::TableDef &local, const data::TableDef &transfer,
                           int codeField, const QString &code, std::vector<QVariantList> *rows,
                           int extraField = -1, std::vector<QVariant> *extra = nullptr)
{
    std::vector<int> from(size_t(local.fieldCount), -1);
    for (int i = 0; i < local.fieldCount; ++i)
        from[size_t(i)] = fieldNamed(transfer, local.fields[i].name);
    data::TableAccess &a = s.access(transfer);
    if (data::Result r = a.open(); !r)
        return r;
    std::vector<QVariantList> read;
    data::Result r = a.selectRows({codeField}, {code}, &read);
    a.close();
    for (const QVariantList &row : read) {
        QVariantList out;
        out.reserve(local.fieldCount);
        for (int f : from)
            out << (f >= 0 ? row.value(f) : QVariant());
        rows->push_back(std::move(out));
        if (extra)
            extra->push_back(extraField >= 0 ? row.value(extraField) : QVariant());
    }
    return r;
}

data::Result setField(data::TableAccess &a, int field, const QVariant &value)
{
    return field < 0 ? data::Result() : a.setSqlValue(field, value);
}

// The breed a row comes in with: the organisation's of its central number, else as sent.
data::Result setBreed(data::TableAccess &a, int field, const BreedsByNumber &breeds, const QVariant &central)
{
    if (field < 0 || central.isNull())
        return {};
    const auto found = breeds.constFind(central.toInt());
    return found == breeds.constEnd() ? data::Result() : a.setSqlValue(field, *found);
}

// A row of a dependent table as it comes in: the fields copied from others,
// prefixed and given values of their own, the new owner, place and breeder,
// the breed, the sending side's register reference kept as text, the declared
// fields emptied.
data::Result adjustRow(data::TableAccess &a, const TakeOverTable &t, const NewOwner &owner, const BreedsByNumber &breeds,
                       const QVariant &centralBreed)
{
    for (const auto &[to, from] : t.copied)
        if (data::Result r = a.setSqlValue(to, a.sqlValue(from)); !r)
            return r;
    if (t.prefixed >= 0) {
        const int width = a.def().fields[t.prefixed].maxChars;
        const QString sent = a.sqlValue(t.prefixed).toString();
        if (data::Result r = a.setSqlValue(t.prefixed, (t.prefix + sent).left(width > 0 ? width : sent.size() + t.prefix.size()));
            !r)
            return r;
    }
    for (const auto &[field, value] : t.fixed)
        if (data::Result r = a.setSqlValue(field, value); !r)
            return r;
    if (data::Result r = setField(a, t.owner, owner.code); !r)
        return r;
    if (data::Result r = setField(a, t.place, owner.place); !r)
        return r;
    if (data::Result r = setField(a, t.breeder, owner.breeder); !r)
        return r;
    if (data::Result r = setBreed(a, t.breed, breeds, centralBreed); !r)
        return r;
    if (t.formerRegister >= 0) {
        const QString reference = importedRegisterReference(a.sqlValue(t.registerBook).toString(),
                                                            a.sqlValue(t.registerNumber).toInt(),
                                                            a.sqlValue(t.registerYear).toInt());
        if (data::Result r = a.setSqlValue(t.formerRegister, reference); !r)
            return r;
    }
    for (int f : t.cleared)
        if (data::Result r = a.setSqlValue(f, QVariant()); !r)
            return r;
    return {};
}

class TakeOver
{
public:
    TakeOver(data::Session &s, const TakeOverDeclaration &d, const TakeOverRequest &request)
        : s(s), d(d), p(*d.animals), request(request)
    {
        out.rows.assign(d.tables.size(), 0);
        out.present.assign(d.tables.size(), 0);
        owner.breeder = request.breeder.trimmed();
    }

    TakeOverResult run()
    {
        code = request.transferCode.trimmed();
        if (d.recipients) {
            if (code.size() != d.codeLength || issuingOrganisation(d, code) < 0) {
                // Nothing is read or written: the user is told to type the code again.
                out.result = data::Error(data::RecordNotFound,
                                         QStringLiteral("Kod prenosa „%1“ nije ispravan: kod ima %2 %3 i nosi broj "
                                                        "organizacije koja ga je izdala. Proverite kod i upišite ga ponovo.")
                                             .arg(code)
                                             .arg(d.codeLength)
                                             .arg(core::charactersNoun(d.codeLength)));
                return out;
            }
            if (out.result = findAddressedRows(); !out.result) {
                out.refused = refused;
                return out;
            }
        } else {
            sent = code;
        }
        if (out.result = readOwner(); !out.result)
            return out;
        std::vector<QVariantList> animals;
        if (out.result = rowsUnderCode(s, *p.animals, *d.transferAnimals, d.transferCode, sent, &animals, d.transferBreed,
                                       &animalBreeds);
            !out.result)
            return out;
        out.underCode = int(animals.size());
        if (request.progress)
            request.progress(out.underCode, 0);

        if (takeOverMovesOwner(d, code, request.organisation)) {
            out.ownerMove = true;
            out.result = moveOwner();
            return out;
        }
        out.result = import(animals);
        return out;
    }

private:
    // The code column's value of the rows handed to this organisation: the
    // code with this organisation as the recipient, or the code alone (no
    // recipient named). Rows of the code for another recipient only: refused.
    data::Result findAddressedRows()
    {
        const data::TableDef &transfer = *d.transferAnimals;
        data::TableAccess &a = s.access(transfer);
        if (data::Result r = a.open(); !r)
            return r;
        a.close();
        const QString column = columnOf(transfer, d.transferCode);
        const QString addressed = addressedTransferCode(code, request.organisation);
        // The code's rows for any recipient begin with the code and "/": compared
        // as text, so that a '%' or '_' in a typed code matches only itself.
        const QString head = code + QLatin1Char('/');
        const QString begins = s.dialect().substring(column, QStringLiteral("1"), QString::number(head.size()));
        data::Statement st(s, QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 = :plain OR %1 = :own OR %3 = :any")
                                  .arg(column, braced(transfer), begins));
        st.bind(QStringLiteral("plain"), code);
        st.bind(QStringLiteral("own"), addressed);
        st.bind(QStringLiteral("any"), head);
        if (data::Result r = st.exec(); !r)
            return r;
        QStringList others;
        sent = code;
        while (st.next()) {
            const QString value = st.value(0).toString().trimmed();
            if (value == addressed || value == code) {
                sent = value;
                return {};
            }
            others << value.mid(code.size() + 1);
        }
        if (data::Result r = st.readResult(); !r)
            return r;
        refused = !others.isEmpty();
        if (refused)
            return data::Error(data::RecordNotFound,
                               QStringLiteral("Kod %1 nije namenjen ovoj organizaciji (primalac: %2).")
                                   .arg(issuedCode(code), others.join(QStringLiteral(", "))));
        return {};
    }

    data::Result readOwner()
    {
        data::TableAccess &owners = s.access(*d.owners);
        data::TableAccess &places = s.access(*d.places);
        if (data::Result r = owners.open(); !r)
            return r;
        if (data::Result r = places.open(); !r) {
            owners.close();
            return r;
        }
        data::Result r = owners.setSqlValue(d.ownerCode, request.owner.trimmed());
        if (r)
            r = owners.fetch(d.ownersKey);
        if (r) {
            owner.code = owners.sqlValue(d.ownerCode).toString();
            owner.place = owners.sqlValue(d.ownerPlace).toString();
            if (places.setSqlValue(d.placeCode, owner.place) && places.fetch(d.placesKey))
                owner.office = places.sqlValue(d.placeOffice).toInt();
        }
        owners.close();
        places.close();
        return r;
    }

    // The animals are in this register already: only their owner changes, and
    // the rows of the tables that follow him get the owner and his place.
    data::Result moveOwner()
    {
        data::Transaction tx(s);
        if (!tx.started())
            return tx.started();
        const data::TableDef &animals = *p.animals;
        const data::TableDef &transfer = *d.transferAnimals;
        const QString id = columnOf(animals, p.identifier);
        const QString sentId = columnOf(transfer, fieldNamed(transfer, animals.fields[p.identifier].name));
        const QString sentCode = columnOf(transfer, d.transferCode);
        int moved = 0;
        if (d.ownerHistory >= 0) {
            if (data::Result r = moveWithHistory(&moved); !r)
                return r;
        } else if (data::Result r = data::exec(s, QStringLiteral("UPDATE %1 SET %2 = :owner WHERE %3 IN (SELECT y.%4 FROM %5 y WHERE y.%6 = :kod)")
                                                      .arg(braced(animals), columnOf(animals, p.owner), id, sentId, braced(transfer), sentCode),
                                                  {{QStringLiteral("owner"), owner.code}, {QStringLiteral("kod"), sent}}, &moved);
                   !r) {
            return r;
        } else if (request.progress) {
            request.progress(out.underCode, moved);
        }
        for (size_t i = 0; i < d.tables.size(); ++i) {
            const TakeOverTable &t = d.tables[i];
            if (!t.followsOwnerMove || t.owner < 0)
                continue;
            QString set = columnOf(*t.table, t.owner) + QStringLiteral(" = :owner");
            if (t.place >= 0)
                set += QStringLiteral(", ") + columnOf(*t.table, t.place) + QStringLiteral(" = :place");
            const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 IN (SELECT g.%4 FROM %5 g JOIN %6 y ON y.%7 = g.%4 WHERE y.%8 = :kod)")
                                    .arg(braced(*t.table), set, columnOf(*t.table, t.animal), id, braced(animals),
                                         braced(transfer), sentId, sentCode);
            QVariantMap values{{QStringLiteral("owner"), owner.code}, {QStringLiteral("kod"), sent}};
            if (t.place >= 0)
                values.insert(QStringLiteral("place"), owner.place);
            if (data::Result r = data::exec(s, sql, values, &out.rows[i]); !r)
                return r;
            tellRows(i);
        }
        if (data::Result r = tx.commit(); !r)
            return r;
        out.takenOver = moved;
        return {};
    }

    // Each animal of the code this register holds, one by one: the new owner,
    // and the previous owner's name appended to its history.
    data::Result moveWithHistory(int *moved)
    {
        std::vector<QVariantList> handed;
        if (data::Result r = rowsUnderCode(s, *p.animals, *d.transferAnimals, d.transferCode, sent, &handed); !r)
            return r;
        data::TableAccess &herd = s.access(*p.animals);
        data::TableAccess &owners = s.access(*d.owners);
        if (data::Result r = herd.open(); !r)
            return r;
        if (data::Result r = owners.open(); !r) {
            herd.close();
            return r;
        }
        const int width = p.animals->fields[d.ownerHistory].maxChars;
        int done = 0;
        data::Result result;
        for (const QVariantList &row : handed) {
            if (result = herd.setSqlValue(p.identifier, row.value(p.identifier)); !result)
                break;
            if (!herd.fetch(p.identifierKey)) {
                out.notMoved << row.value(p.identifier).toString().trimmed();
                if (request.progress)
                    request.progress(out.underCode, ++done);
                continue;   // not in this register: nothing to move
            }
            const QString previous = herd.sqlValue(p.owner).toString().trimmed();
            QString name = previous;
            if (owners.setSqlValue(d.ownerCode, previous) && owners.fetch(d.ownersKey) && d.ownerName >= 0)
                name = owners.sqlValue(d.ownerName).toString().trimmed();
            const QString history = (herd.sqlValue(d.ownerHistory).toString().trimmed() + name + QStringLiteral(", ")).left(width);
            if (result = herd.setSqlValue(p.owner, owner.code); !result)
                break;
            if (result = herd.setSqlValue(d.ownerHistory, history); !result)
                break;
            if (result = herd.update(); !result)
                break;
            ++*moved;
            if (request.progress)
                request.progress(out.underCode, ++done);
        }
        owners.close();
        herd.close();
        return result;
    }

    data::Result import(const std::vector<QVariantList> &animals)
    {
        const int sentId = p.identifier;   // the rows are in the animal table's layout

        // Every question before the transaction: no lock is held while the
        // user thinks. An animal added meanwhile by another workstation is
        // kept as it is (as if answered "Ne"); one deleted meanwhile is inserted.
        data::TableAccess &herd = s.access(*p.animals);
        QSet<QString> replaced;
        if (request.replaceExisting) {
            if (data::Result r = herd.open(); !r)
                return r;
            for (const QVariantList &row : animals) {
                const QString id = row.value(sentId).toString();
                if (herd.setSqlValue(p.identifier, id) && herd.fetch(p.identifierKey) && request.replaceExisting(id))
                    replaced.insert(animalKey(id));
            }
            herd.close();
        }

        data::Transaction tx(s);
        if (!tx.started())
            return tx.started();

        // The animals under their identifiers in the register after this run.
        QSet<QString> arrived;

        std::vector<data::TableAccess *> opened{&herd};
        for (const TakeOverTable &t : d.tables)
            opened.push_back(&s.access(*t.table));
        struct Closer {
            std::vector<data::TableAccess *> tables;
            ~Closer() { for (data::TableAccess *a : tables) a->close(); }
        } closer;
        for (data::TableAccess *a : opened) {
            if (data::Result r = a->open(); !r)
                return r;
            closer.tables.push_back(a);
        }

        if (data::Result r = readBreeds(); !r)
            return r;

        // The tables whose imported rows are replaced, then the rows of the
        // others, added per animal below.
        std::vector<std::vector<QVariantList>> added(d.tables.size());
        std::vector<std::vector<QVariant>> addedBreeds(d.tables.size());
        for (size_t i = 0; i < d.tables.size(); ++i) {
            const TakeOverTable &t = d.tables[i];
            if (t.rule == TakeOverRule::AddMissing) {
                if (data::Result r = rowsUnderCode(s, *t.table, *t.transfer, t.transferCode, sent, &added[i], t.transferBreed,
                                                   &addedBreeds[i]);
                    !r)
                    return r;
                continue;
            }
        }

        bool maleRowsAdded = false;
        for (size_t n = 0; n < animals.size(); ++n) {
            const QVariantList &row = animals[n];
            const QString id = row.value(sentId).toString();
            if (data::Result r = herd.setSqlValue(p.identifier, id); !r)
                return r;
            const bool exists = bool(herd.fetch(p.identifierKey));
            const bool replace = exists && replaced.contains(animalKey(id));
            if (!exists && d.ownerTattooKey >= 0) {
                // A value the table cannot hold is told when the row is written.
                (void)herd.loadRow(row);
                if (data::Result r = setField(herd, p.owner, owner.code); !r)
                    return r;
                if (herd.fetch(d.ownerTattooKey)) {
                    // The new owner keeps an animal under these values: the
                    // handed one is not written, and none of its rows come.
                    tattooTaken(id, herd.sqlValue(p.identifier).toString());
                    if (request.progress)
                        request.progress(out.underCode, out.takenOver);
                    continue;
                }
            }
            bool written = !exists || replace;
            if (written) {
                if (data::Result r = writeAnimal(herd, row, animalBreeds.at(n), exists); !r) {
                    if (!refusedRow(*p.animals, id, r))
                        return r;
                    written = false;
                }
            }
            if (exists && (replace || d.keptCountsAsPresent))
                ++out.alreadyPresent;
            // Written, or kept on "Ne": either way the animal gets the rows it
            // lacks; a kept one counts as taken over where the program says so.
            if (written || (exists && d.keptCountsAsTakenOver))
                ++out.takenOver;
            if (request.progress)
                request.progress(out.underCode, out.takenOver);
            // A refused animal is not in the register: its rows would name no one.
            if (!written && !exists)
                continue;
            arrived.insert(animalKey(id));
            const bool male = d.sex >= 0 && row.value(d.sex).toString().trimmed() == d.male;
            if (request.animalRows)
                request.animalRows(male);
            for (size_t i = 0; i < d.tables.size(); ++i) {
                const TakeOverTable &t = d.tables[i];
                if (t.rule != TakeOverRule::AddMissing)
                    continue;
                if (data::Result r = addMissing(t, i, added[i], addedBreeds[i], animalKey(id), false); !r)
                    return r;
                if (male && !maleRowsAdded && t.maleRowsField >= 0)
                    if (data::Result r = addMissing(t, i, added[i], addedBreeds[i], QString(), true); !r)
                        return r;
            }
            maleRowsAdded = maleRowsAdded || male;
        }
        // The rows an earlier take-over brought are replaced by those of the
        // animals in the register now.
        for (size_t i = 0; i < d.tables.size(); ++i)
            if (d.tables[i].rule == TakeOverRule::ReplaceImported)
                if (data::Result r = replaceImported(d.tables[i], i, arrived, !animals.empty(), &out.rows[i]); !r)
                    return r;
        return tx.commit();
    }

    data::Result readBreeds()
    {
        if (!d.breeds)
            return {};
        data::TableAccess &a = s.access(*d.breeds);
        if (data::Result r = a.open(); !r)
            return r;
        for (data::Result r = a.first(d.breedsKey); r; r = a.next()) {
            const int central = a.sqlValue(d.breedCentral).toInt();
            if (central != 0 && !breeds.contains(central))
                breeds.insert(central, a.sqlValue(d.breedCode).toString());
        }
        a.close();
        return {};
    }

    // A handed animal whose values of the owner-and-tattoo key the new owner
    // keeps already under `holder`: listed where the declaration lists
    // refusals, otherwise counted as present.
    void tattooTaken(const QString &id, const QString &holder)
    {
        if (!d.listsRefusedRows) {
            ++out.alreadyPresent;
            return;
        }
        out.refusals << QStringLiteral("%1 %2: novi vlasnik već ima grlo %3 pod tim tetovirom")
                            .arg(QString::fromLatin1(p.animals->label), id.trimmed(), holder.trimmed());
    }

    // A refusal the declaration lists (a key or a value the table does not
    // take) is listed and answers true; any other answers false.
    bool refusedRow(const data::TableDef &table, const QString &what, const data::Result &r)
    {
        if (!d.listsRefusedRows
            || (r.code() != data::DuplicateKey && r.code() != data::ValueOutOfRange && r.code() != data::InvalidFieldValue))
            return false;
        out.refusals << QStringLiteral("%1 %2: %3").arg(QString::fromLatin1(table.label), what.trimmed(), r.text());
        return true;
    }

    // The values of a key of the row in the buffer, for telling a refusal.
    static QString keyValues(const data::TableAccess &a, int key)
    {
        QStringList values;
        const data::KeyDef &k = a.def().keys[key];
        for (int c = 0; c < k.componentCount; ++c)
            values << a.sqlValue(k.components[c].field).toString().trimmed();
        return values.join(QLatin1Char('/'));
    }

    data::Result replaceImported(const TakeOverTable &t, size_t index, const QSet<QString> &handed, bool anyAnimal, int *count)
    {
        const QString prefix = QStringLiteral("IN") + code;
        if (anyAnimal) {
            const data::Dialect &dialect = s.dialect();
            // The beginning compared as text: a '%' or '_' in the code is no wildcard.
            const QString begins = dialect.substring(columnOf(*t.table, t.rowId), QStringLiteral("1"), QString::number(prefix.size()));
            if (data::Result r = data::exec(s, QStringLiteral("DELETE FROM %1 WHERE %2 = %3")
                                                   .arg(braced(*t.table), dialect.fold(begins), dialect.fold(QStringLiteral(":p"))),
                                            {{QStringLiteral("p"), prefix}});
                !r)
                return r;
        }
        std::vector<QVariantList> rows;
        if (data::Result r = rowsUnderCode(s, *t.table, *t.transfer, t.transferCode, sent, &rows); !r)
            return r;
        data::TableAccess &a = s.access(*t.table);
        for (const QVariantList &row : rows) {
            if (!handed.contains(animalKey(row.value(t.animal))))
                continue;
            if (data::Result r = a.loadRow(row); !r)
                return r;
            const QString rowId = prefix + a.sqlValue(t.rowId).toString();
            if (data::Result r = adjustRow(a, t, owner, breeds, QVariant()); !r)
                return r;
            if (data::Result r = a.setSqlValue(t.rowId, rowId); !r)
                return r;
            if (data::Result r = a.insert(); !r)
                return r;
            ++*count;
            tellRows(index);
        }
        return {};
    }

    // The rows of the animal (or, `maleRows`, the rows of the males' offspring)
    // the table lacks, by its key as they come in.
    data::Result addMissing(const TakeOverTable &t, size_t index, const std::vector<QVariantList> &rows,
                            const std::vector<QVariant> &centralBreeds, const QString &animal, bool maleRows)
    {
        data::TableAccess &a = s.access(*t.table);
        const data::TableDef &def = *t.table;
        std::unique_ptr<void, void (*)(void *)> wanted(def.createBuffer(), def.destroyBuffer);
        for (size_t n = 0; n < rows.size(); ++n) {
            const QVariantList &row = rows[n];
            const bool marked = t.maleRowsField >= 0 && row.value(t.maleRowsField).toString().trimmed() == t.maleRowsMark;
            if (marked != maleRows || (!maleRows && animalKey(row.value(t.animal)) != animal))
                continue;
            const QString what = row.value(t.animal).toString();
            if (data::Result r = a.loadRow(row); !r) {
                if (refusedRow(def, what, r))
                    continue;
                return r;
            }
            if (data::Result r = adjustRow(a, t, owner, breeds, centralBreeds.at(n)); !r) {
                if (refusedRow(def, what, r))
                    continue;
                return r;
            }
            def.copyBuffer(wanted.get(), a.buffer());
            if (a.fetch(t.key)) {
                ++out.present[index];
                continue;
            }
            def.copyBuffer(a.buffer(), wanted.get());
            if (data::Result r = a.insert(); !r) {
                if (refusedRow(def, keyValues(a, t.key), r))
                    continue;
                return r;
            }
            ++out.rows[index];
            tellRows(index);
        }
        return {};
    }

    void tellRows(size_t index) const
    {
        if (request.rowsProgress)
            request.rowsProgress(int(index), out.rows[index]);
    }

    // The handed-over row under the new owner, inserted, or written over the
    // animal's present row (whose image the register holds).
    data::Result writeAnimal(data::TableAccess &a, const QVariantList &row, const QVariant &centralBreed, bool exists)
    {
        const QVariantList image = exists ? a.currentRow() : QVariantList();
        if (data::Result r = a.loadRow(row); !r)
            return r;
        const std::initializer_list<std::pair<int, QVariant>> newOwner{
            {p.owner, owner.code}, {p.place, owner.place}, {p.office, owner.office}, {p.holding, request.holding.trimmed()},
            {d.breeder, owner.breeder}};
        for (const auto &[field, value] : newOwner)
            if (data::Result r = setField(a, field, value); !r)
                return r;
        for (int f : d.cleared)
            if (data::Result r = a.setSqlValue(f, QVariant()); !r)
                return r;
        if (data::Result r = setBreed(a, d.breed, breeds, centralBreed); !r)
            return r;
        if (d.damMovesToFormerDam) {
            // The dam is not in this register: her identifier stays as the former dam.
            if (p.formerDam >= 0 && a.isBlank(p.formerDam))
                if (data::Result r = a.setSqlValue(p.formerDam, a.sqlValue(p.dam)); !r)
                    return r;
            if (data::Result r = setField(a, p.dam, QVariant()); !r)
                return r;
        }
        if (revives(a)) {
            const std::initializer_list<std::pair<int, QVariant>> living{
                {p.status, QString::fromUtf8(p.liveStatus)}, {p.cullingDate, QVariant()}, {p.cullingReason, QVariant()}};
            for (const auto &[field, value] : living)
                if (data::Result r = setField(a, field, value); !r)
                    return r;
        }
        if (!exists)
            return a.insert();
        // Written over the present row: the image read is what the change is checked against.
        const data::TableDef &def = *p.animals;
        std::unique_ptr<void, void (*)(void *)> wanted(def.createBuffer(), def.destroyBuffer);
        def.copyBuffer(wanted.get(), a.buffer());
        if (data::Result r = a.loadRow(image); !r)
            return r;
        def.copyBuffer(a.buffer(), wanted.get());
        return a.update();
    }

    // A culled animal that left by a reviving way.
    bool revives(const data::TableAccess &a) const
    {
        if (p.status < 0 || p.cullingWay < 0 || a.sqlValue(p.status).toString() != QString::fromUtf8(p.culledStatus))
            return false;
        const QString way = a.sqlValue(p.cullingWay).toString();
        if (d.revivingWays.contains(way))
            return true;
        for (const QString &beginning : d.revivingWayBeginnings)
            if (way.startsWith(beginning))
                return true;
        return false;
    }

    data::Session &s;
    const TakeOverDeclaration &d;
    const AnimalProfile &p;
    const TakeOverRequest &request;
    TakeOverResult out;
    QString code;
    QString sent;   // the code column's value of the rows read
    bool refused = false;   // the rows of the code are addressed to other organisations only
    NewOwner owner;
    std::vector<QVariant> animalBreeds;   // the central breed number of each animal handed over
    BreedsByNumber breeds;
};

} // namespace

QString addressedTransferCode(const QString &transferCode, int recipient)
{
    const QString code = transferCode.trimmed();
    if (recipient <= 0)
        return code;
    return code + QLatin1Char('/') + QStringLiteral("%1").arg(recipient, 3, 10, QLatin1Char('0'));
}

QString takeOverMessage(const TakeOverResult &result)
{
    return QStringLiteral("Preuzeto je %1 grla.  Postoje u bazi od pre %2 !").arg(result.takenOver).arg(result.alreadyPresent);
}

QString importedRegisterReference(const QString &book, qint32 number, int year)
{
    const QString b = book.trimmed();
    if (b.isEmpty())
        return {};
    return b + QLatin1Char('-') + QString::number(number).leftJustified(5, QLatin1Char(' '), true) + QLatin1Char('/')
           + QString::number(year).rightJustified(4, QLatin1Char(' '), true);
}

int issuingOrganisation(const TakeOverDeclaration &declaration, const QString &transferCode)
{
    return organisationDigitsAt(transferCode.trimmed(), declaration.issuerPosition);
}

bool takeOverMovesOwner(const TakeOverDeclaration &declaration, const QString &transferCode, int organisation)
{
    if (declaration.firstOrganisationImports && organisation == 1)
        return false;
    return issuingOrganisation(declaration, transferCode) == organisation;
}

TakeOverResult takeOverAnimals(data::Session &session, const TakeOverDeclaration &declaration, const TakeOverRequest &request)
{
    TakeOverResult out = TakeOver(session, declaration, request).run();
    if (!out.result) {   // rolled back: nothing was taken over
        out.takenOver = out.alreadyPresent = 0;
        out.rows.assign(declaration.tables.size(), 0);
        out.present.assign(declaration.tables.size(), 0);
        out.refusals.clear();
    }
    return out;
}

} // namespace common
