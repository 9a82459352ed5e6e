#include "calvingsave.h"

#include "calvingrules.h"

#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QRandomGenerator>
#include <QtCore/QTime>

namespace common {

namespace {

data::Result openSaveTable(data::Session &session, const QString &label)
{
    const data::TableDef *table = session.dictionary().table(label.toLatin1().constData());
    if (!table)
        return data::Error(-1, QStringLiteral("%1 ?").arg(label));
    return session.access(*table).open();
}

} // namespace

CalvingSave::CalvingSave(data::Session &session, CalvingTables tables) : m_session(session), m_tables(std::move(tables))
{
}

bool CalvingSave::lockedDay(qint32 day, qint32 lockDay)
{
    return lockDay != 0 && day <= lockDay;
}

QString CalvingSave::lockedText(qint32 lockDay)
{
    return QStringLiteral("Registar telenja je zaključan do ") + core::Picture::cached(QStringLiteral("@d5")).format(lockDay);
}

QString CalvingSave::rightsText()
{
    return QStringLiteral("Nemate pravo pristupa podacima!");
}

QString CalvingSave::youngStockText()
{
    return QStringLiteral("Nije prenet ID broj, u evidenciju podmlatka!");
}

QString CalvingSave::refusal(const CalvingWrite &write, qint32 lockDay, const CalvingUser &user, CalvingRefusal *kind)
{
    auto refuse = [kind](CalvingRefusal k, const QString &text) {
        if (kind)
            *kind = k;
        return text;
    };
    if (kind)
        *kind = CalvingRefusal::None;
    if (write.kind != CalvingWriteKind::Insert && !user.administrator
        && (!user.confirmed || core::clipped(user.assistant) != QString::number(write.ownerAssistant)))
        return refuse(CalvingRefusal::Rights, rightsText());
    // The stored row may not leave the locked period, nor a row enter it.
    if (write.kind != CalvingWriteKind::Insert && lockedDay(write.storedDay, lockDay))
        return refuse(CalvingRefusal::Locked, lockedText(lockDay));
    if (write.kind != CalvingWriteKind::Delete && lockedDay(write.day, lockDay))
        return refuse(CalvingRefusal::Locked, lockedText(lockDay));
    return {};
}

CalvingSaveResult CalvingSave::save(const CalvingWrite &write, qint32 lockDay, const CalvingUser &user)
{
    CalvingSaveResult out;
    out.message = refusal(write, lockDay, user, &out.refusal);
    if (out.refusal != CalvingRefusal::None)
        return out;
    out.result = data::Transaction::run(m_session, [&]() -> data::Result {
        if (write.writeRow)
            if (data::Result r = write.writeRow(); !r)
                return r;
        if ((write.kind == CalvingWriteKind::Delete && !write.followUpsOnDelete) || !write.followUps)
            return {};
        return followUps(write);
    });
    if (!out.result) {
        out.refusal = CalvingRefusal::Failed;
        const data::PlatformMessage m = out.result.error().message();
        out.message = m.text.isEmpty() ? out.result.text() : m.text;
        return out;
    }
    // The calf's young-stock row, apart: the calving stays saved whatever happens here.
    const QString tattoo = core::clipped(write.calfTattoo);
    if ((write.kind != CalvingWriteKind::Delete || write.followUpsOnDelete) && write.followUps && !tattoo.isEmpty()) {
        data::Result r = openSaveTable(m_session, m_tables.youngStock);
        if (r)
            r = run(QStringLiteral("UPDATE {%1} SET IDG = :calf WHERE TETOVIR_GR = :tattoo").arg(m_tables.youngStock),
                    {{QStringLiteral("calf"), core::clipped(write.calf)}, {QStringLiteral("tattoo"), tattoo}}, 5);
        if (!r) {
            out.youngStockFailed = true;
            out.message = youngStockText();
        }
    }
    return out;
}

data::Result CalvingSave::run(const QString &sql, const QVariantMap &params, int step)
{
    if (step == m_failingStep)
        return data::Error(-1, QStringLiteral("#%1").arg(step));
    data::Statement statement(m_session, sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        statement.bind(it.key(), it.value());
    return statement.exec();
}

data::Result CalvingSave::followUps(const CalvingWrite &write)
{
    if (data::Result r = openSaveTable(m_session, m_tables.animals); !r)
        return r;
    const QString animals = QLatin1Char('{') + m_tables.animals + QLatin1Char('}');
    const QString cow = core::clipped(write.cow);
    const QVariantMap byCow{{QStringLiteral("cow"), cow}};
    if (write.cowShareTo100)
        if (data::Result r = run(QStringLiteral("UPDATE %1 SET GPR1 = 100 WHERE IDG = :cow AND GPR1 = 0").arg(animals),
                                 byCow, 1);
            !r)
            return r;
    // A later calving of a lower parity leaves the cow's parity and last calving as they are.
    if (write.day != 0) {
        QVariantMap p = byCow;
        p.insert(QStringLiteral("parity"), write.parity);
        p.insert(QStringLiteral("day"), write.day);
        p.insert(QStringLiteral("below"), write.parity);
        const QString heifer = write.parity >= 1 ? QStringLiteral(", JUNICA = 0") : QString();
        if (data::Result r = run(QStringLiteral("UPDATE %1 SET RBR = :parity, DATUM_T = :day%2 WHERE IDG = :cow AND RBR < :below")
                                     .arg(animals, heifer),
                                 p, 2);
            !r)
            return r;
    }
    // The inbreeding mark is set here and never cleared.
    const QString bull = core::clipped(write.bull);
    if (!bull.isEmpty()
        && (bull.compare(core::clipped(write.cowSire), Qt::CaseInsensitive) == 0
            || bull.compare(core::clipped(write.damSire), Qt::CaseInsensitive) == 0))
        if (data::Result r = run(QStringLiteral("UPDATE %1 SET TELE = 1 WHERE IDG = :cow").arg(animals), byCow, 3); !r)
            return r;
    const QString calf = core::clipped(write.calf);
    if (write.calfRegister == CalfRegisterPolicy::WhenUnregistered) {
        if (write.day == 0 || calf.isEmpty() || write.year == 0 || write.number == 0)
            return {};
        return run(QStringLiteral("UPDATE %1 SET KNJIGA = :book, GODREG = :year, REGBR = :number WHERE IDG = :calf "
                                  "AND COALESCE(GODREG, 0) = 0 AND COALESCE(REGBR, 0) = 0")
                       .arg(animals),
                   {{QStringLiteral("book"), core::clipped(write.book)},
                    {QStringLiteral("year"), write.year},
                    {QStringLiteral("number"), write.number},
                    {QStringLiteral("calf"), calf}},
                   4);
    }
    if (write.day != 0 && !calf.isEmpty())
        if (data::Result r = run(QStringLiteral("UPDATE %1 SET KNJIGA = :book, GODREG = :year, REGBR = :number, "
                                                "REGISTAR2 = :printed WHERE IDG = :calf")
                                     .arg(animals),
                                 {{QStringLiteral("book"), core::clipped(write.book)},
                                  {QStringLiteral("year"), write.year},
                                  {QStringLiteral("number"), write.number},
                                  {QStringLiteral("printed"), core::clipped(write.printed)},
                                  {QStringLiteral("calf"), calf}},
                                 4);
            !r)
            return r;
    return {};
}

QString CalvingSave::newRowId(qint32 today)
{
    auto drawId = [this, today] {
        const int time = m_rowIds.timeOfDay ? m_rowIds.timeOfDay() : QTime::currentTime().msecsSinceStartOfDay() / 10;
        const int drawn = m_rowIds.drawn ? m_rowIds.drawn() : QRandomGenerator::global()->bounded(1, 1000);
        return calvingRowId(today, time, drawn);
    };
    if (!openSaveTable(m_session, m_tables.calvings))
        return drawId();
    // A source that keeps drawing a taken identifier is not asked forever:
    // the row's unique key then refuses the write.
    QString id;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        id = drawId();
        data::Statement taken(m_session, QStringLiteral("SELECT 1 FROM {%1} WHERE RECID = :id").arg(m_tables.calvings));
        taken.bind(QStringLiteral("id"), id);
        if (!taken.exec() || !taken.next())
            return id;
    }
    return id;
}

} // namespace common
