#include "worklist.h"

#include "platform/core/clippedtext.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <cmath>

namespace common {

namespace {

QString clipped(const QVariant &v, int width = -1)
{
    const QString t = core::clipped(v);
    return width >= 0 ? t.left(width) : t;
}

bool isMorning(const QString &milking)
{
    return clipped(milking).compare(QStringLiteral("Jutro"), Qt::CaseInsensitive) == 0;
}

// Opens the tables by label, so that a table not made yet is made (empty).
data::Result openTables(data::Session &session, const QStringList &labels)
{
    for (const QString &label : labels) {
        const data::TableDef *table = session.dictionary().table(label.toLatin1().constData());
        if (!table)
            return data::Error(data::BackEndError, QStringLiteral("no table ") + label);
        if (data::Result r = session.access(*table).open(); !r)
            return r;
    }
    return {};
}

// Runs a statement of the selection (its value bound as :v) and hands each
// row to `take` with the facts of the row's cow (the first column).
data::Result eachCowRow(data::Session &session, const QString &sql, const QString &value, QHash<QString, CowFacts> &facts,
                        int &statements, const std::function<void(CowFacts &, const data::Statement &)> &take)
{
    data::Statement s(session, sql);
    s.bind(QStringLiteral("v"), value);
    ++statements;
    if (data::Result r = s.exec(); !r)
        return r;
    while (s.next()) {
        auto it = facts.find(clipped(s.value(0)));
        if (it != facts.end())
            take(*it, s);
    }
    return {};
}

} // namespace

Milking milkingToSample(const QString &lastSampled)
{
    if (isMorning(lastSampled))
        return {QStringLiteral("Veče"), QStringLiteral("Este")};
    return {QStringLiteral("Jutro"), QStringLiteral("Reggel")};
}

QString cowBarcodeText(const QString &id)
{
    const QString t = clipped(id);
    const int length = t.size() == 10 ? 8 : t.size() == 11 ? 9 : 10;
    return t.mid(2, length);
}

QString ownerBarcodeText(qint64 ownerNumber)
{
    return QStringLiteral("%1").arg(ownerNumber, 6, 10, QLatin1Char('0'));
}

QString framedBarcode(const QString &text)
{
    return QLatin1Char('!') + text + QLatin1Char('!');
}

// The rules in the order the sheet is worked out; see the header.
CowSheet cowSheet(const CowFacts &cow, const WorkListRules &rules, qint32 day)
{
    CowSheet s;
    s.closed = cow.lastClosed == cow.lactation && cow.lactation != 0;
    s.parity = s.closed && !rules.parityWhenClosed ? 0 : cow.lactation;
    s.calvingDate = s.closed || rules.parityWhenClosed ? 0 : cow.lastCalving;
    // Stored in 16 bits, as the sheet always kept it.
    s.dayOfLactation = qint16(day - cow.lastCalving);

    for (const ControlRow &c : cow.controls) {
        if (c.date < 1)
            continue;
        if (c.lactation == cow.lactation) {
            ++s.testDayNumber;
            s.lastSampledMilk = isMorning(c.milking) ? c.morning : c.evening;
        }
        if (clipped(c.status) == QLatin1String("Z"))
            s.lastDryOff = c.date;
    }

    for (const InseminationRow &i : cow.inseminations) {
        if (i.date <= cow.lastCalving)
            continue;
        if (rules.dryOffWhateverFinding) {
            s.expectedDryOff = i.date + 210;
            continue;
        }
        if (clipped(i.finding) == QLatin1String("-"))
            continue;
        s.expectedDryOff = i.date + 210;
        s.lastInsemination = i.date;
        s.inseminationBull = clipped(i.bull, rules.bullWidth);
        s.certificate = clipped(i.certificate, 10);
        s.bullBreed = i.bullKnown ? clipped(rules.bullBreedFromFirstBreed ? i.bullFirstBreed : i.bullBreed, 10) : QString();
        s.bullName = i.bullKnown ? clipped(i.bullName, 25) : QString();
    }

    s.cowBarcode = cowBarcodeText(cow.id);

    if (!s.closed) {
        for (const CalvingRow &c : cow.calvings) {
            if (c.parity != cow.lactation)
                continue;
            s.calfSex = clipped(c.calfSex, 1);
            if (!rules.dryOffWhateverFinding) {
                s.calfTattoo = clipped(c.calfTattoo, 6);
                s.calfId = clipped(c.calfId, rules.calfIdWidth);
                s.calvingInsemination = c.inseminationDate;
                s.calvingBull = clipped(c.bull, 10);
                s.calvingBullName = clipped(c.bullName, 20);
                s.course = clipped(c.course, 1);
                s.calvingStatus = clipped(c.status, 1);
                s.mark = clipped(c.mark, 1);
                s.remark = clipped(c.remark, 20);
            }
            if (rules.parityWhenClosed)
                s.calvingDate = c.date;
            break;
        }
    }
    return s;
}

std::optional<InseminationRow> lastGoodInsemination(const QList<InseminationRow> &inseminations, qint32 lastCalving,
                                                    int bullWidth)
{
    std::optional<InseminationRow> found;
    for (const InseminationRow &i : inseminations) {
        if (i.date <= lastCalving || clipped(i.finding) == QLatin1String("-"))
            continue;
        found = i;
        found->bull = clipped(i.bull, bullWidth);
    }
    return found;
}

WorkListData::WorkListData(data::Session &session, WorkListTables tables)
    : m_session(session), m_tables(std::move(tables))
{
}

data::Result WorkListData::loadOwner(const QString &owner, const WorkListRules &rules, qint32 day)
{
    return load(QStringLiteral("SH_VLASNIKA"), owner, rules, day);
}

data::Result WorkListData::loadPlace(const QString &place, const WorkListRules &rules, qint32 day)
{
    return load(QStringLiteral("SH_MESTA"), place, rules, day);
}

// Four statements for the whole selection: the cows, then their test days,
// calvings (with the bull's name) and inseminations (with the bull), each in
// the order of the cow and the date, gathered per cow.
data::Result WorkListData::load(const QString &column, const QString &value, const WorkListRules &rules, qint32 day)
{
    const QString animals = QLatin1Char('{') + m_tables.animals + QLatin1Char('}');
    const QString from = QStringLiteral(" JOIN %1 g ON g.IDG = x.IDG WHERE g.%2 = :v").arg(animals, column);
    if (data::Result r = openTables(m_session, {m_tables.animals, m_tables.events, m_tables.inseminations, m_tables.bulls}); !r)
        return r;
    QHash<QString, CowFacts> facts;
    QStringList order;
    {
        data::Statement s(m_session, QStringLiteral("SELECT IDG, RBR, DATUM_T, ZADNJALAKT FROM %1 WHERE %2 = :v")
                                         .arg(animals, column));
        s.bind(QStringLiteral("v"), value);
        ++m_statements;
        if (data::Result r = s.exec(); !r)
            return r;
        while (s.next()) {
            CowFacts f;
            f.id = clipped(s.value(0));
            f.lactation = s.value(1).toInt();
            f.lastCalving = s.value(2).toInt();
            f.lastClosed = s.value(3).toInt();
            order.append(f.id);
            facts.insert(f.id, std::move(f));
        }
    }
    const QString controls = QStringLiteral("SELECT g.IDG, x.DATUM_L, x.RBR, x.JV, x.JUTRO, x.VECE, x.STATUS_L FROM {%1} x")
                                 .arg(m_tables.events)
                             + from + QStringLiteral(" AND x.DATUM_L >= 1 ORDER BY g.IDG, x.DATUM_L, x.RECID");
    if (data::Result r = eachCowRow(m_session, controls, value, facts, m_statements, [](CowFacts &f, const data::Statement &s) {
            f.controls.append({s.value(1).toInt(), s.value(2).toInt(), clipped(s.value(3)), s.value(4).toDouble(),
                               s.value(5).toDouble(), clipped(s.value(6))});
        });
        !r)
        return r;
    const QString calvings = QStringLiteral("SELECT g.IDG, x.DATUM_T, x.PARITET, x.POL, x.TBRT, x.ID_TELETA, x.DAT_OS, x.BIK_OS,"
                                            " x.TOK, x.STATUS_T, x.OZNAKA, x.IME_GRLA, b.IME_BIKA FROM {%1} x"
                                            " LEFT JOIN {%2} b ON b.HB = x.BIK_OS")
                                 .arg(m_tables.events, m_tables.bulls)
                             + from + QStringLiteral(" AND x.DATUM_T > 0 ORDER BY g.IDG, x.DATUM_T, x.RECID");
    if (data::Result r = eachCowRow(m_session, calvings, value, facts, m_statements, [](CowFacts &f, const data::Statement &s) {
            f.calvings.append({s.value(1).toInt(), s.value(2).toInt(), clipped(s.value(3)), clipped(s.value(4)),
                               clipped(s.value(5)), s.value(6).toInt(), clipped(s.value(7)), clipped(s.value(12)),
                               clipped(s.value(8)), clipped(s.value(9)), clipped(s.value(10)), clipped(s.value(11))});
        });
        !r)
        return r;
    const QString inseminations = QStringLiteral("SELECT g.IDG, x.DATUM_O, x.BIK_OS, x.NALAZ, x.BRPOTVRDE, b.HB, b.IME_BIKA,"
                                                 " b.RASA, b.GR1 FROM {%1} x LEFT JOIN {%2} b ON b.HB = x.BIK_OS")
                                      .arg(m_tables.inseminations, m_tables.bulls)
                                  + from + QStringLiteral(" ORDER BY g.IDG, x.DATUM_O");
    if (data::Result r = eachCowRow(m_session, inseminations, value, facts, m_statements, [](CowFacts &f, const data::Statement &s) {
            f.inseminations.append({s.value(1).toInt(), clipped(s.value(2)), clipped(s.value(3)), clipped(s.value(4)),
                                    !s.value(5).isNull(), clipped(s.value(6)), clipped(s.value(7)), clipped(s.value(8))});
        });
        !r)
        return r;
    m_cows.reserve(m_cows.size() + order.size());
    for (const QString &id : std::as_const(order))
        m_cows.insert(id, cowSheet(*facts.constFind(id), rules, day));
    return {};
}

const CowSheet *WorkListData::cow(const QString &id) const
{
    const auto it = m_cows.constFind(clipped(id));
    return it == m_cows.constEnd() ? nullptr : &*it;
}

const OwnerSheet &WorkListData::owner(const QString &code, bool withBalance, qint32 financeDate)
{
    const QString key = clipped(code);
    if (auto it = m_owners.constFind(key); it != m_owners.constEnd())
        return *it;
    OwnerSheet o;
    (void)openTables(m_session, {m_tables.owners, m_tables.journal, m_tables.ownerNotes});
    QString last;
    qint64 number = 0;
    {
        data::Statement s(m_session, QStringLiteral("SELECT POSLEDNJAMUZA, IDPO_G FROM {%1} WHERE SH_VLASNIKA = :o")
                                         .arg(m_tables.owners));
        s.bind(QStringLiteral("o"), key);
        ++m_statements;
        if (s.exec() && s.next()) {
            last = clipped(s.value(0));
            number = s.value(1).toLongLong();
        }
    }
    o.milking = milkingToSample(last);
    o.barcode = ownerBarcodeText(number);
    if (withBalance) {
        data::Statement s(m_session, QStringLiteral("SELECT DUGUJE, POTRAZUJE FROM {%1} WHERE SH_VLASNIKA = :o AND DATUM >= :d")
                                         .arg(m_tables.journal));
        s.bind(QStringLiteral("o"), key);
        s.bind(QStringLiteral("d"), financeDate);
        ++m_statements;
        double sum = 0;
        if (s.exec())
            while (s.next())
                sum += s.value(0).toDouble() - s.value(1).toDouble();
        o.balance = std::round(sum * 100) / 100;
    }
    {
        // The note before (owner, day 99999) in the note key: the latest one.
        data::Statement s(m_session, QStringLiteral("SELECT NAPOMENA FROM {%1} WHERE SH_VLASNIKA = :o AND DATUM < 99999"
                                                    " ORDER BY DATUM DESC")
                                         .arg(m_tables.ownerNotes));
        s.bind(QStringLiteral("o"), key);
        ++m_statements;
        if (s.exec() && s.next())
            o.note = clipped(s.value(0));
    }
    return *m_owners.insert(key, o);
}

} // namespace common
