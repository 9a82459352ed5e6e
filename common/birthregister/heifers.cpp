#include "heifers.h"

#include "registersql.h"

#include "common/registry/animalprofile.h"
#include "common/registry/registernumber.h"
#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <memory>

namespace common::birthregister {

using internal::openTables;

QString heiferCountMessage(int added)
{
    return QStringLiteral("Preneto je %1  junica u matičnu evidenciju").arg(added, 5);
}

namespace {

struct Birth
{
    QString calf;
    qint32 born = 0;
    QString tattoo;
    QString breed;
    QString name;
    QString sire;
    QString owner;
    QString place;
    QString book;
    int year = 0;
    qint32 number = 0;
    int damOffice = 0;
    QString damBreed;
    QString damTattoo;
    QString dam;
    QString sex = QString();
    QString sireId = QString();
    double weight = 0;
    QString damKind = QString();
};

QString lastFour(const QString &identifier)
{
    const QString id = identifier.trimmed();
    return id.size() > 4 ? id.right(4) : id;
}

// The animal buffer's fields are set by name, so that any program's animal
// table with these columns takes the heifer.
data::Result setField(data::TableAccess &access, const char *column, const QVariant &value)
{
    const int field = access.def().fieldIndex(column);
    if (field < 0)
        return data::Error(-1, QStringLiteral("Nema polja ") + QString::fromLatin1(column));
    return access.setSqlValue(field, value);
}

data::Result fillHeifer(data::TableAccess &access, const Birth &b, const HeiferRules &rules)
{
    access.clearBuffer();
    const QString shortCode = lastFour(b.calf);
    const QList<QPair<const char *, QVariant>> values{
        {"SH_VLASNIKA", b.owner}, {"SH_MESTA", b.place}, {"SH_SLUZBE", b.damOffice}, {"IDG", b.calf},
        {"CS4", shortCode}, {"TETOVIR_GR", b.tattoo.isEmpty() ? shortCode : b.tattoo}, {"DATUM", b.born},
        {"RASA", b.breed.isEmpty() ? b.damBreed : b.breed}, {"IME_GRLA", b.name}, {"STATUS", rules.status},
        {"OTAC", b.sire.left(rules.sireWidth)}, {"TM", b.damTattoo}, {"IDM", b.dam}, {"JUNICA", 1},
        {"KNJIGA", b.book}, {"GODREG", b.year}, {"REGBR", b.number}};
    for (const auto &[column, value] : values) {
        if (data::Result r = setField(access, column, value); !r)
            return r;
    }
    if (!rules.beefFields)
        return {};
    QString kind = b.damKind;
    for (const auto &[from, to] : rules.kindRenames) {
        if (kind == from)
            kind = to;
    }
    const QList<QPair<const char *, QVariant>> beef{
        {"POL", b.sex}, {"IDOTAC", b.sireId}, {"MASARODJENJE", b.weight}, {"VRSTA", kind}};
    for (const auto &[column, value] : beef) {
        if (data::Result r = setField(access, column, value); !r)
            return r;
    }
    return {};
}

// Adds the heifer in the buffer with the highest register serial number plus
// one, under a savepoint: a refused row is rolled back and takes no number.
// The caller's transaction holds the animal table's write lock.
data::Result insertAfterHighest(data::Session &session, const AnimalProfile &animals, int *next)
{
    data::TableAccess &access = session.access(*animals.animals);
    return data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result r = access.setSqlValue(animals.registerNumber, *next); !r)
            return r;
        if (data::Result r = access.insert(); !r)
            return r;
        ++*next;
        return {};
    });
}

} // namespace

HeiferOutcome createHeifers(data::Session &session, const RegisterProfile &profile, const AnimalProfile &animals,
                            const HeiferRules &rules, const HeiferRequest &request,
                            const std::function<void(int, int)> &step)
{
    HeiferOutcome out;
    const RegisterTables &t = profile.tables;
    if (out.result = openTables(session, {t.births, t.animals}); !out.result)
        return out;
    data::TableAccess &access = session.access(*animals.animals);
    if (out.result = access.open(); !out.result)
        return out;
    const qint32 from = request.until - rules.windowDays;
    const qint32 last = request.until - request.age * rules.stepDays;
    QVariantMap values{{QStringLiteral("from"), from}, {QStringLiteral("last"), last}};
    QStringList marks;
    for (int i = 0; i < rules.excludedMarks.size(); ++i) {
        marks.append(QStringLiteral(":mark%1").arg(i));
        values.insert(QStringLiteral("mark%1").arg(i), rules.excludedMarks.at(i));
    }
    const QString births = QStringLiteral(
        " FROM {%1} p JOIN {%2} d ON d.IDG = p.IDG WHERE p.DATUM_T <> 0 AND p.DATUM_T >= :from AND p.DATUM_T <= :last"
        " AND COALESCE(p.ID_TELETA, '') <> '' AND COALESCE(p.POL, '') <> 'M' AND COALESCE(p.STATUS_T, '') <> 'M'"
        " AND UPPER(COALESCE(p.OZNAKA, '')) NOT IN (%3)").arg(t.births, t.animals, marks.join(QStringLiteral(", ")));

    // The caller's animal buffer is given back as it was.
    const data::TableDef &def = access.def();
    std::unique_ptr<void, void (*)(void *)> saved(def.createBuffer(), def.destroyBuffer);
    def.copyBuffer(saved.get(), access.buffer());

    out.result = data::Transaction::run(session, [&]() -> data::Result {
        data::Connection &connection = session.connection();
        const QString lock = session.dialect().lockTableForWrite(
            connection.tableName(QString::fromLatin1(def.connection), QString::fromLatin1(def.sqlName)));
        if (!lock.isEmpty()) {
            if (data::Result r = connection.exec(lock); !r)
                return r;
        }
        if (request.correctNumbers) {
            if (data::Result r = data::exec(session,
                                            QStringLiteral("UPDATE {%1} SET KNJIGA = '', GODREG = 0, REGBR = 0"
                                                           " WHERE IDG IN (SELECT p.ID_TELETA%2)")
                                                .arg(t.animals, births),
                                            values);
                !r)
                return r;
        }
        QList<Birth> rows;
        {
            const QString beef = rules.beefFields ? QStringLiteral(", p.POL, p.ID_BIKA, p.TTT, d.VRSTA") : QString();
            data::Statement st(session, QStringLiteral("SELECT p.ID_TELETA, p.DATUM_T, p.TBRT, p.RASA, p.IME_GRLA, p.BIK_OS,"
                                                       " p.SH_VLASNIKA, p.SH_MESTA, p.KNJIGA, p.GODREG, p.REGBR,"
                                                       " d.SH_SLUZBE, d.RASA, d.TETOVIR_GR, d.IDG%2%1"
                                                       " ORDER BY p.DATUM_T, p.RECID")
                                            .arg(births, beef));
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                st.bind(it.key(), it.value());
            if (data::Result r = st.exec(); !r)
                return r;
            while (st.next()) {
                const auto text = [&](int i) { return st.value(i).toString().trimmed(); };
                rows.append({text(0), st.value(1).toInt(), text(2), text(3), text(4), text(5), text(6), text(7), text(8),
                             st.value(9).toInt(), st.value(10).toInt(), st.value(11).toInt(), text(12), text(13),
                             text(14)});
                if (rules.beefFields) {
                    Birth &b = rows.last();
                    b.sex = text(15);
                    b.sireId = text(16);
                    b.weight = st.value(17).toDouble();
                    b.damKind = text(18);
                }
            }
        }
        int next = 1;
        if (rules.numberAfterHighest) {
            const QString column = QString::fromLatin1(def.fields[animals.registerNumber].column);
            data::Result r;
            next = data::scalar(session, QStringLiteral("SELECT MAX(%1) FROM {%2}").arg(column, t.animals), {}, &r).toInt() + 1;
            if (!r)
                return r;
        }
        const QString exists = QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE IDG = :calf").arg(t.animals);
        const QString fillIn = QStringLiteral("UPDATE {%1} SET KNJIGA = :book, GODREG = :year, REGBR = :number"
                                              " WHERE IDG = :calf AND COALESCE(REGBR, 0) = 0 AND COALESCE(GODREG, 0) = 0"
                                              " AND COALESCE(KNJIGA, '') = ''").arg(t.animals);
        for (int i = 0; i < rows.size(); ++i) {
            if (step)
                step(i, int(rows.size()));
            const Birth &b = rows.at(i);
            data::Result r;
            const bool there = data::scalar(session, exists, {{QStringLiteral("calf"), b.calf}}, &r).toInt() > 0;
            if (!r)
                return r;
            if (!there) {
                if (r = fillHeifer(access, b, rules); !r)
                    return r;
                // A refused heifer is skipped: its savepoint is rolled back and no number is used.
                if (rules.numberAfterHighest ? bool(insertAfterHighest(session, animals, &next))
                                             : bool(RegisterNumber::insertAnimal(session, animals)))
                    ++out.added;
            }
            if (r = data::exec(session, fillIn,
                               {{QStringLiteral("book"), b.book}, {QStringLiteral("year"), b.year},
                                {QStringLiteral("number"), b.number}, {QStringLiteral("calf"), b.calf}});
                !r)
                return r;
        }
        return {};
    });
    def.copyBuffer(access.buffer(), saved.get());
    if (!out.result)
        out.added = 0;
    return out;
}

} // namespace common::birthregister
