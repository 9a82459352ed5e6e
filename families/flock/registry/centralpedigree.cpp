#include "centralpedigree.h"

#include "common/registry/ancestorpositions.h"
#include "common/registry/pedigreelink.h"

#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/exchange/delimitedwriter.h"

using namespace Qt::StringLiterals;

namespace flock {

namespace {

QString centralRef(const data::TableDef &t)
{
    return u"{%1}"_s.arg(QLatin1String(t.label));
}

bool isTextField(const data::TableDef &t, const QString &column)
{
    return common::isTextColumn(t, column);
}

bool blank(const QVariant &v, bool text)
{
    return text ? v.toString().trimmed().isEmpty() : v.toDouble() == 0;
}

QString text(const QVariant &v)
{
    return v.toString().trimmed();
}

// The log, written whole once the register's changes are committed.
data::Result writeLog(const QString &path, const QString &header, const QStringList &lines)
{
    exchange::DelimitedWriter log(exchange::DelimitedFormat::rawLines());
    if (!log.open(path))
        return data::Error(data::FileCreationError, log.errorString());
    log.writeLine(header);
    for (const QString &line : lines)
        log.writeLine(line);
    if (!log.close())
        return data::Error(data::FileCreationError, log.errorString());
    return {};
}

// The animals in the order of owner and tattoo, each as the values of `columns`.
data::Result readAnimals(data::Session &session, const CentralPedigreeDeclaration &d, const QStringList &columns,
                         QList<QVariantList> *rows)
{
    data::Statement read(session, u"SELECT %1 FROM %2 ORDER BY %3, %4, %5"_s.arg(columns.join(u", "_s), centralRef(*d.animals),
                                                                                d.owner, d.tattoo, d.id));
    if (data::Result r = read.exec(); !r)
        return r;
    while (read.next()) {
        QVariantList row;
        for (int i = 0; i < columns.size(); ++i)
            row << read.value(i);
        rows->append(row);
    }
    return read.readResult();
}

// The fields an animal takes; with `stillEmpty` only while each is still
// empty (*written 0 when another workstation filled one since it was read).
data::Result writeAnimal(data::Session &session, const CentralPedigreeDeclaration &d, const QVariant &id,
                         const QVariantMap &changes, bool stillEmpty = false, int *written = nullptr)
{
    QStringList set, still;
    QVariantMap values = {{u"key"_s, id}};
    int i = 0;
    for (auto it = changes.cbegin(); it != changes.cend(); ++it, ++i) {
        set << u"%1 = :v%2"_s.arg(it.key()).arg(i);
        values.insert(u"v%1"_s.arg(i), it.value());
        still << (isTextField(*d.animals, it.key()) ? u" AND COALESCE(LTRIM(RTRIM(%1)), '') = ''"_s.arg(it.key())
                                                    : u" AND COALESCE(%1, 0) = 0"_s.arg(it.key()));
    }
    if (stillEmpty) {
        data::Statement write(session, u"UPDATE %1 SET %2 WHERE %3 = :key%4"_s.arg(centralRef(*d.animals),
                                                                                  set.join(u", "_s), d.id,
                                                                                  still.join(QString())));
        write.bind(values);
        data::Result r = write.exec();
        if (r && written)
            *written = write.rowsAffected();
        return r;
    }
    data::Statement write(session, u"UPDATE %1 SET %2 WHERE %3 = :key"_s.arg(centralRef(*d.animals), set.join(u", "_s), d.id));
    write.bind(values);
    return write.exec();
}

// One pass over the animals in the order of owner and tattoo in one
// transaction: `each` fills the changes of an animal and the log's lines;
// each animal changed is written once, the log after the commit.
using AnimalValue = std::function<QVariant(const QString &column)>;
using EachAnimal = std::function<data::Result(const AnimalValue &at, QVariantMap &changes, QStringList &lines,
                                              TakeOverCount &counted)>;

data::Result takeOver(data::Session &session, const CentralPedigreeDeclaration &d, const QStringList &columns,
                      const QString &logPath, const QString &header, TakeOverCount *count,
                      const std::function<bool(const TakeOverCount &)> &keepGoing, const EachAnimal &each)
{
    if (data::Result r = data::openTableList(session, {d.central, d.animals}); !r)
        return r;
    QList<QVariantList> rows;
    if (data::Result r = readAnimals(session, d, columns, &rows); !r)
        return r;
    TakeOverCount counted;
    QStringList lines;
    data::Transaction tx(session);
    for (const QVariantList &row : rows) {
        ++counted.animals;
        const AnimalValue at = [&](const QString &c) { return row.at(columns.indexOf(c)); };
        counted.tattoo = at(d.tattoo).toString().trimmed();
        if (keepGoing && !keepGoing(counted))
            return data::Error(data::BackEndError, QString());
        QVariantMap changes;
        QStringList animalLines;
        const int writtenBefore = counted.written;
        if (data::Result r = each(at, changes, animalLines, counted); !r)
            return r;
        if (!changes.isEmpty()) {
            int written = 1;
            if (data::Result r = writeAnimal(session, d, at(d.id), changes, d.skipChangedMeanwhile, &written); !r)
                return r;
            // Filled meanwhile by another workstation: the animal is left, none of its values counted.
            if (written == 0) {
                counted.written = writtenBefore;
                ++counted.changedMeanwhile;
                continue;
            }
        }
        lines << animalLines;
    }
    if (data::Result r = tx.commit(); !r)
        return r;
    counted.committed = true;
    if (count)
        *count = counted;
    return writeLog(logPath, header, lines);
}

} // namespace

data::Result sendCentralPedigree(data::Session &session, const CentralPedigreeDeclaration &d, int organisation,
                                 qint32 today, int *sent)
{
    if (data::Result r = data::openTableList(session, {d.central, d.animals, d.owners}); !r)
        return r;
    QStringList columns, values;
    for (const CentralPedigreeDeclaration::Sent &s : d.sent) {
        columns << s.central;
        values << (s.animal.isEmpty() ? u"0"_s : u"O."_s + s.animal);
    }
    columns << d.centralOrganisation << d.centralHolder << d.centralSentDay;
    values << u":organisation"_s << u"V."_s + d.ownerHolder << u":today"_s;
    const QString insert =
        u"INSERT INTO %1 (%2) SELECT %3 FROM %4 O JOIN %5 V ON V.%6 = O.%7 "
        "WHERE O.%8 <> '' AND COALESCE(V.%9, 0) <> 0 AND ((COALESCE(O.%10, 0) <= 0 AND O.%11 <> '' AND O.%12 <> '') "
        "OR (O.%10 > 0 AND O.%13 <> '' AND O.%14 <> ''))"_s.arg(centralRef(*d.central), columns.join(u", "_s),
                                                                values.join(u", "_s), centralRef(*d.animals),
                                                                centralRef(*d.owners), d.ownerCode, d.owner, d.id,
                                                                d.ownerHolder)
            .arg(d.culled, d.sireId, d.damId, d.sireTattoo, d.damTattoo);
    data::Transaction tx(session);
    data::Statement clear(session, u"DELETE FROM %1 WHERE %2 = :organisation"_s.arg(centralRef(*d.central), d.centralOrganisation));
    clear.bind(u"organisation"_s, organisation);
    if (data::Result r = clear.exec(); !r)
        return r;
    data::Statement add(session, insert);
    add.bind({{u"organisation"_s, organisation}, {u"today"_s, today}});
    if (data::Result r = add.exec(); !r)
        return r;
    if (sent)
        *sent = add.rowsAffected();
    return tx.commit();
}

data::Result deleteCentralPedigree(data::Session &session, const CentralPedigreeDeclaration &d, int organisation)
{
    if (data::Result r = session.access(*d.central).open(); !r)
        return r;
    data::Statement clear(session, u"DELETE FROM %1 WHERE %2 = :organisation"_s.arg(centralRef(*d.central), d.centralOrganisation));
    clear.bind(u"organisation"_s, organisation);
    return clear.execInTransaction();
}

data::Result takeOverIds(data::Session &session, const CentralPedigreeDeclaration &d, const QString &logPath,
                         TakeOverCount *count, const std::function<bool(const TakeOverCount &)> &keepGoing)
{
    // The animal, its sire, its dam: the three tattoos a central row is found
    // by and the two identifiers its sire's and dam's take.
    struct Group
    {
        QString tattoos[3];
        QString ids[2];
        QString marks[2];
    };
    const QString o = u"O"_s, m = u"M"_s;
    const Group groups[] = {
        {{d.tattoo, d.sireTattoo, d.damTattoo}, {o + d.idSuffix, m + d.idSuffix}, {u";--O:"_s, u";--M:"_s}},
        {{d.sireTattoo, u"OO"_s, u"OM"_s}, {u"OO"_s + d.idSuffix, u"OM"_s + d.idSuffix}, {u";--OO:"_s, u";--OM:"_s}},
        {{d.damTattoo, u"MO"_s, u"MM"_s}, {u"MO"_s + d.idSuffix, u"MM"_s + d.idSuffix}, {u";--MO:"_s, u";--MM:"_s}},
    };
    QStringList columns = {d.id, d.owner, d.tattoo};
    for (const Group &g : groups)
        for (const QString &c : g.tattoos)
            if (!columns.contains(c))
                columns << c;
    for (const Group &g : groups)
        columns << g.ids[0] << g.ids[1];
    const QString collation = session.dialect().noCaseCollation();
    return takeOver(session, d, columns, logPath, d.idLogHeader, count, keepGoing,
                    [&](const AnimalValue &at, QVariantMap &changes, QStringList &lines, TakeOverCount &counted) -> data::Result {
        for (const Group &g : groups) {
            if (!text(at(g.ids[0])).isEmpty() && !text(at(g.ids[1])).isEmpty())
                continue;
            // An animal without a tattoo is no key.
            if (text(at(g.tattoos[0])).isEmpty())
                continue;
            // Without case, as the central key compares; an empty tattoo finds an empty one only.
            data::Statement find(session, u"SELECT DISTINCT COALESCE(%1, ''), COALESCE(%2, '') FROM %3 "
                                          "WHERE COALESCE(%4, '') = :t %7 AND COALESCE(%5, '') = :o %7 AND COALESCE(%6, '') = :m %7"_s
                                              .arg(d.centralSireId, d.centralDamId, centralRef(*d.central), d.centralTattoo,
                                                   d.centralSireTattoo, d.centralDamTattoo, collation));
            find.bind({{u"t"_s, text(at(g.tattoos[0]))}, {u"o"_s, text(at(g.tattoos[1]))}, {u"m"_s, text(at(g.tattoos[2]))}});
            if (data::Result r = find.exec(); !r)
                return r;
            QList<QStringList> found;
            while (find.next())
                found << QStringList{text(find.value(0)), text(find.value(1))};
            if (data::Result r = find.readResult(); !r)
                return r;
            if (found.isEmpty())
                continue;
            if (found.size() > 1) {
                ++counted.ambiguous;
                continue;
            }
            for (int i = 0; i < 2; ++i) {
                if (!text(at(g.ids[i])).isEmpty())
                    continue;
                changes.insert(g.ids[i], found.first().at(i));
                ++counted.written;
                lines << text(at(d.owner)) + u';' + text(at(d.tattoo)) + g.marks[i] + found.first().at(i);
            }
        }
        return {};
    });
}

data::Result takeOverData(data::Session &session, const CentralPedigreeDeclaration &d, const QString &logPath,
                          TakeOverCount *count, const std::function<bool(const TakeOverCount &)> &keepGoing)
{
    const QStringList positions = common::ancestry::positions(1, 3);
    QStringList columns = {d.id, d.owner, d.tattoo};
    for (const QString &p : positions) {
        columns << p + d.idSuffix;
        for (const CentralPedigreeDeclaration::Sent &datum : d.data)
            columns << p + datum.animal;
    }
    QStringList centralColumns;
    for (const CentralPedigreeDeclaration::Sent &datum : d.data)
        centralColumns << u"COALESCE(%1, %2)"_s.arg(datum.central, isTextField(*d.central, datum.central) ? u"''"_s : u"0"_s);
    return takeOver(session, d, columns, logPath, d.dataLogHeader, count, keepGoing,
                    [&](const AnimalValue &at, QVariantMap &changes, QStringList &lines, TakeOverCount &counted) -> data::Result {
        for (const QString &p : positions) {
            const QString id = text(at(p + d.idSuffix));
            bool needed = false;
            for (const CentralPedigreeDeclaration::Sent &datum : d.data)
                needed = needed || blank(at(p + datum.animal), isTextField(*d.animals, p + datum.animal));
            if (!needed || id.isEmpty())
                continue;
            // An ancestor the register holds is completed by the linking.
            data::Statement own(session, u"SELECT COUNT(*) FROM %1 WHERE %2 = :id"_s.arg(centralRef(*d.animals), d.id));
            own.bind(u"id"_s, id);
            if (data::Result r = own.exec(); !r)
                return r;
            if (own.next() && own.value(0).toInt() > 0)
                continue;
            data::Statement find(session, u"SELECT DISTINCT %1 FROM %2 WHERE %3 = :id"_s.arg(centralColumns.join(u", "_s),
                                                                                           centralRef(*d.central), d.centralId));
            find.bind(u"id"_s, id);
            if (data::Result r = find.exec(); !r)
                return r;
            QList<QVariantList> found;
            while (find.next()) {
                QVariantList values;
                for (int i = 0; i < d.data.size(); ++i)
                    values << find.value(i);
                found << values;
            }
            if (data::Result r = find.readResult(); !r)
                return r;
            if (found.isEmpty())
                continue;
            if (found.size() > 1) {
                ++counted.ambiguous;
                continue;
            }
            for (int i = 0; i < d.data.size(); ++i) {
                const QString field = p + d.data.at(i).animal;
                if (!blank(at(field), isTextField(*d.animals, field)))
                    continue;
                const QVariant value = found.first().at(i);
                QString shown = text(value);
                QString name = d.data.at(i).animal.mid(1).toLower();
                QVariant stored = value;
                for (const CentralPedigreeDeclaration::LoggedDatum &l : d.logged) {
                    if (l.suffix != d.data.at(i).animal)
                        continue;
                    name = l.name;
                    if (!l.picture.isEmpty())
                        shown = core::Picture::cached(l.picture).format(value);
                    if (l.width > 0)
                        stored = text(value).left(l.width);
                }
                changes.insert(field, stored);
                ++counted.written;
                lines << text(at(d.owner)) + u';' + text(at(d.tattoo)) + u";--"_s + p.toLower() + u'_' + name + u':' + shown;
            }
        }
        return {};
    });
}

} // namespace flock
