#include "sendfile.h"

#include "platform/core/codepage.h"
#include "platform/data/session.h"
#include "platform/data/view.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

namespace common::laboratory {

namespace {

data::Result fileError(const QString &path, const QString &reason)
{
    return data::Error(data::AccessDenied, QStringLiteral("%1: %2").arg(path, reason));
}

QByteArray crlfLine(const QString &text)
{
    return core::encodeText(text, core::CodePage::Cp1250) + QByteArrayLiteral("\r\n");
}

} // namespace

data::Result writeSendFile(data::Session &session, const QString &path, qint32 from, qint32 to,
                           const data::Condition &query, const std::function<bool(qint64)> &progress, qint64 *lines,
                           const SendFileRules &rules, const LaboratoryTables &tables)
{
    *lines = 0;
    const data::TableDef &upa = *session.dictionary().table(tables.pairings.constData());
    const data::TableDef &vla = *session.dictionary().table(tables.owners.constData());
    const data::TableDef &grl = *session.dictionary().table(tables.animals.constData());
    const int fDate = upa.fieldIndex("DATUM"), fAnimal = upa.fieldIndex("IDG"), fCode = upa.fieldIndex("BCODE");
    const int fMilk = upa.fieldIndex("MLEKO"), fOwner = upa.fieldIndex("SH_VLASNIKA");

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fileError(path, file.errorString());
    if (file.write(crlfLine(sendHeader())) < 0)
        return fileError(path, file.errorString());

    data::View view(session, upa);
    const int owners = view.join(vla, data::View::Join::LeftOuter, {{fOwner, vla.fieldIndex("SH_VLASNIKA")}});
    const int animals = view.join(grl, data::View::Join::LeftOuter, {{fAnimal, grl.fieldIndex("IDG")}});
    using Op = data::Condition::Op;
    data::Condition filter = data::Condition::compare(0, fDate, Op::GreaterOrEqual, from)
                             && data::Condition::compare(0, fDate, Op::LessOrEqual, to)
                             && data::Condition::compare(0, fAnimal, Op::IsNotBlank)
                             && data::Condition::compare(0, fCode, Op::IsNotBlank);
    if (!query.isEmpty())
        filter = filter && query;
    view.setFilter(filter);
    view.orderByKey(upa.keyIndex("PO_IDG"));
    if (data::Result r = view.open(); !r)
        return r;
    const int kvirn = vla.fieldIndex("SHKVIRN"), calving = grl.fieldIndex("DATUM_T");
    data::Result r = view.first(500);
    while (r) {
        for (const data::ViewRow &row : view.page()) {
            const qint32 date = view.value(row, 0, fDate).toInt();
            const QString text = sendLine(view.value(row, 0, fCode).toString(), view.value(row, 0, fAnimal).toString(),
                                          view.value(row, 0, fMilk).toDouble(),
                                          view.value(row, owners, kvirn).toLongLong(),
                                          sendDaysInMilk(date, view.value(row, animals, calving).toInt(), rules.dayLimit));
            if (file.write(crlfLine(text)) < 0)
                return fileError(path, file.errorString());
            ++*lines;
            if (progress && !progress(*lines))
                return {};
        }
        if (view.atEnd())
            break;
        r = view.next(500);
    }
    if (!r && r.code() != data::RecordNotFound)
        return r;
    if (!file.flush())
        return fileError(path, file.errorString());
    return {};
}

data::Result writeBarcodeFile(const QString &path, const QList<Failure> &failures, qint64 *lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fileError(path, file.errorString());
    qint64 n = 0;
    for (const Failure &f : failures) {
        if (!f.reason.startsWith(QLatin1String("Nema")))
            continue;
        if (file.write(crlfLine(f.barcode.left(13).trimmed())) < 0)
            return fileError(path, file.errorString());
        ++n;
    }
    if (lines)
        *lines = n;
    return file.flush() ? data::Result() : fileError(path, file.errorString());
}

data::Result archiveResultFile(const QString &path, const QString &folder, QString *archived)
{
    const QFileInfo source(path);
    if (!QDir().mkpath(folder))
        return fileError(folder, QStringLiteral("the folder cannot be made"));
    QString target = QDir(folder).filePath(source.fileName());
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = QDir(folder).filePath(QStringLiteral("%1 (%2)%3")
                                           .arg(source.completeBaseName())
                                           .arg(n)
                                           .arg(source.suffix().isEmpty() ? QString() : QLatin1Char('.') + source.suffix()));
    if (!QFile::copy(path, target))
        return fileError(target, QStringLiteral("the copy failed"));
    if (archived)
        *archived = target;
    if (!QFile::remove(path))
        return fileError(path, QStringLiteral("the file cannot be removed"));
    return {};
}

data::Result readResultFile(const QString &path, QStringList *lines)
{
    lines->clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fileError(path, file.errorString());
    const QByteArray bytes = file.readAll();
    QByteArrayList raw = bytes.split('\n');
    if (!raw.isEmpty() && raw.last().isEmpty())
        raw.removeLast();
    for (QByteArray &line : raw) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines->append(core::decodeText(line, core::CodePage::Cp1250));
    }
    return {};
}

} // namespace common::laboratory
