#include "pdfrun.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/report/reportservices.h"

#include <QtCore/QDir>

#include <algorithm>

namespace common {

bool PdfRun::setFilter(const QString &text, data::Session &session, const QList<const data::TableDef *> &tables,
                       const QList<std::pair<QString, std::function<QVariant()>>> &values)
{
    m_session = &session;
    m_tables = tables;
    data::FilterScope scope;
    for (int i = 0; i < tables.size(); ++i)
        scope.addTable(i, *tables[i]);
    for (const auto &[name, value] : values)
        scope.addValue(name, value);
    m_filter = data::FilterExpression::parse(text.trimmed(), scope);
    m_error = m_filter.isValid() ? QString() : m_filter.errorText();
    return m_filter.isValid();
}

bool PdfRun::passes() const
{
    if (m_filter.isEmpty() || !m_session)
        return true;
    QString error;
    const QVariant result = m_filter.evaluate(
        [this](int table, int field) -> QVariant {
            if (table < 0 || table >= m_tables.size() || field < 0 || field >= m_tables[table]->fieldCount)
                return QVariant();
            return data::fieldValue(*m_tables[table], m_session->buffer(*m_tables[table]), field);
        },
        &error);
    if (!error.isEmpty() || !result.isValid())
        return false;
    QString text;
    if (result.typeId() == QMetaType::Bool)
        text = result.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    else if (result.typeId() == QMetaType::Double)
        text = QString::number(result.toDouble());
    else
        text = result.toString().trimmed();
    if (m_rule == PassRule::NotZero)
        return text != QLatin1String("0");
    return text.isEmpty() || text == QLatin1String("1");
}

qint64 PdfRun::count(const Walk &walk, const Prepare &prepare)
{
    m_counted = 0;
    QString error;
    if (!walk([&](const QVariant &row) {
            if (prepare(row) && passes())
                ++m_counted;
            return true;
        }, &error))
        m_readError = error;
    return m_counted;
}

int PdfRun::run(const Walk &walk, const Prepare &prepare, const Write &write)
{
    m_written = 0;
    m_skipped = 0;
    m_failures.clear();
    m_stopped = false;
    m_readError.clear();
    m_stop.clear();
    count(walk, prepare);
    if (!m_readError.isEmpty())
        return 0;
    if (m_progress) {
        m_progress->setRange(m_counted);
        m_progress->setValue(0);
    }
    qint64 done = 0;
    QString error;
    // A sheet cancelled alone is left out unasked; a second one straight
    // after it asks whether to stop, since a run whose every sheet asks for
    // its target would otherwise leave no way to end it.
    bool cancelledBefore = false;
    const bool read = walk([&](const QVariant &row) {
        if (m_progress && m_progress->cancelRequested()) {
            m_stopped = true;
            return false;
        }
        if (!prepare(row))
            return true;
        if (!passes()) {
            ++m_skipped;
            return true;
        }
        QString path;
        QString failure;
        m_stop.nextSheet();
        if (write(row, m_stop, &path, &failure))
            ++m_written;
        else if (!failure.isEmpty() || (!m_stop.raised() && !m_stop.sheetCancelled()))
            m_failures.append({path, failure});
        // else cancelled (or told by its own output): neither written nor a failure to tell again
        if (m_stop.sheetCancelled() && !m_stop.raised()) {
            if (cancelledBefore)
                m_stop.raise();
            cancelledBefore = !cancelledBefore;
        } else {
            cancelledBefore = false;
        }
        if (m_progress)
            m_progress->setValue(++done);
        if (m_stop.raised()) {
            if (m_question && m_question()) {
                m_stopped = true;
                return false;
            }
            m_stop.clear();
        }
        return true;
    }, &error);
    if (!read)
        m_readError = error;
    return m_written;
}

bool reasonNamesFile(const QString &path, const QString &reason)
{
    const QString native = QDir::toNativeSeparators(path);
    return (path.contains(u'/') || native.contains(QDir::separator()))
           && (reason.contains(path) || reason.contains(native));
}

QString unwrittenFileText(const QString &path, const QString &reason)
{
    const QString words = reason.trimmed();
    if (reasonNamesFile(path, words))
        return words;
    const QString file = path.isEmpty() ? QString() : u' ' + QDir::toNativeSeparators(path);
    return words.isEmpty() ? QStringLiteral("Nije kreirana datoteka%1.").arg(file)
                           : QStringLiteral("Nije kreirana datoteka%1: %2").arg(file, words);
}

// A run over hundreds of animals may fail on every file (a folder that may not
// be written): the summary names only the first few, each with its reason
// whole, says how many more there are and what to do, so that it fits on one
// screen and no reason is cut short.
QString PdfRun::summaryText() const
{
    QStringList lines;
    lines << QStringLiteral("Kreirano PDF datoteka: %1, neuspelo: %2, preskočeno: %3")
                 .arg(m_written)
                 .arg(m_failures.size())
                 .arg(m_skipped);
    const qsizetype named = std::min<qsizetype>(m_failures.size(), kNamedFailures);
    QString firstReason;   // the first reason that names its file, with the file left out
    for (qsizetype i = 0; i < named; ++i) {
        const Failure &f = m_failures.at(i);
        const QString reason = f.error.trimmed();
        const QString native = QDir::toNativeSeparators(f.path);
        const QString file = f.path.isEmpty() ? QString() : u' ' + native;
        if (reasonNamesFile(f.path, reason)) {
            // The same reason for another file is not told again in full.
            const QString shape = QString(reason).replace(native, QStringLiteral("\x01")).replace(f.path, QStringLiteral("\x01"));
            if (firstReason.isEmpty())
                firstReason = shape;
            if (i > 0 && shape == firstReason)
                lines << QStringLiteral("Iz istog razloga nije kreirana ni datoteka%1.").arg(file);
            else
                lines << reason;
        } else {
            lines << unwrittenFileText(f.path, reason);
        }
    }
    if (m_failures.size() > named)
        lines << QStringLiteral("Ostale datoteke koje nisu kreirane nisu navedene (još %1).").arg(m_failures.size() - named);
    if (!m_readError.isEmpty())
        lines << QStringLiteral("Čitanje podataka je prekinuto: %1").arg(m_readError.trimmed());
    if (!m_failures.isEmpty() || !m_readError.isEmpty())
        lines << QStringLiteral("Otklonite uzrok, pa pokrenite kreiranje ponovo; već kreirane datoteke biće "
                                "zamenjene novim.");
    return lines.join(u'\n');
}

} // namespace common
