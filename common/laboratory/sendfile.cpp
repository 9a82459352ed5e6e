/*
 * Builds the text files of the laboratory exchange from database rows or a list of failures,
 * archives a finished result file, and reads result files line by line. Both writers pass their
 * lines through crlfLine into a core::AtomicFile, whose commit is the last step, so returning
 * early leaves the target as it was. The archive copies first and removes the source last.
 * ResultFileReader needs open or setDevice before next, and remembers the path only to name it in
 * read errors.
 */
#include "sendfile.h"

#include "platform/core/atomicfile.h"
#include "platform/core/codepage.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/exchange/delimitedreader.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace common::laboratory {

namespace {

data::Result fileError(const QString &path, const QString &reason)
{
    // Both values go in with one arg call, so a path that itself contains "%2" is not filled in a
    // second time.
    return data::Error(data::AccessDenied, QStringLiteral("%1: %2").arg(path, reason));
}

// A file that could not be written: the file and the cause are in the message.
data::Result writeError(const core::AtomicFile &file)
{
    return data::Error(data::AccessDenied, file.message());
}

QByteArray crlfLine(const QString &text)
{
    return core::encodeText(text, core::CodePage::Cp1250) + QByteArrayLiteral("\r\n");
}

} // namespace

// `lines` must not be null. It restarts at 0 and counts data lines only, not the header; after an
// error it may be above 0 although the file was not replaced.
data::Result writeSendFile(data::Session &session, const QString &path, qint32 from, qint32 to,
                           const data::Condition &query, const std::function<bool(qint64)> &progress, qint64 *lines,
                           const LaboratoryProfile &tables, const SendFileRules &rules)
{
    *lines = 0;
    const PairingColumns &u = tables.pairings;
    const data::TableDef &upa = *session.dictionary().table(u.table.constData());
    const data::TableDef &vla = *session.dictionary().table(tables.owners.table.constData());
    const data::TableDef &grl = *session.dictionary().table(tables.animals.table.constData());
    const int fDate = upa.fieldIndex(u.date.constData()), fAnimal = upa.fieldIndex(u.animal.constData()),
              fCode = upa.fieldIndex(u.barcode.constData());
    const int fMilk = upa.fieldIndex(u.milk.constData()), fOwner = upa.fieldIndex(u.owner.constData());

    // Written whole: a run that fails leaves the earlier file as it was.
    core::AtomicFile file(path);
    if (!file.open())
        return writeError(file);
    if (file.write(crlfLine(tables.sendHeader)) < 0)
        return writeError(file);

    data::View view(session, upa);
    // Left outer joins keep a pairing whose owner or animal has no row; an inner join would
    // silently drop its line from the file.
    const int owners = view.join(vla, data::View::Join::LeftOuter, {{fOwner, vla.fieldIndex(tables.owners.code.constData())}});
    const int animals = view.join(grl, data::View::Join::LeftOuter, {{fAnimal, grl.fieldIndex(tables.animals.identifier.constData())}});
    using Op = data::Condition::Op;
    // Both ends of the period are included, so equal `from` and `to` select that single day.
    data::Condition filter = data::Condition::compare(0, fDate, Op::GreaterOrEqual, from)
                             && data::Condition::compare(0, fDate, Op::LessOrEqual, to);
    if (!rules.everyPairing)
        filter = filter && data::Condition::compare(0, fAnimal, Op::IsNotBlank)
                 && data::Condition::compare(0, fCode, Op::IsNotBlank);
    // The caller's condition is joined with "and": it can narrow the period's rows but never widen
    // them.
    if (!query.isEmpty())
        filter = filter && query;
    view.setFilter(filter);
    view.orderByKey(upa.keyIndex((rules.orderKey.isEmpty() ? u.animalKey : rules.orderKey).constData()));
    if (data::Result r = view.open(); !r)
        return r;
    const int kvirn = vla.fieldIndex(tables.owners.laboratoryNumber.constData()),
              calving = grl.fieldIndex(tables.animals.lastCalving.constData());
    data::Result r = view.first(500);
    while (r) {
        for (const data::ViewRow &row : view.page()) {
            // The days in milk are 0 when the rules switch them off or the animals table has no
            // last calving field. Otherwise the day limit decides: with 1200, a sample on day 2200
            // after a calving on day 1000 gives 1200, and one on day 2201 gives 0.
            const qint32 date = view.value(row, 0, fDate).toInt();
            const QString text = sendLine(view.value(row, 0, fCode).toString(), view.value(row, 0, fAnimal).toString(),
                                          view.value(row, 0, fMilk).toDouble(),
                                          view.value(row, owners, kvirn).toLongLong(),
                                          rules.noDaysInMilk || calving < 0
                                              ? 0
                                              : sendDaysInMilk(date, view.value(row, animals, calving).toInt(),
                                                               rules.dayLimit));
            if (file.write(crlfLine(text)) < 0)
                return writeError(file);
            ++*lines;
            // A stopped run keeps the lines written so far.
            if (progress && !progress(*lines))
                return file.commit() ? data::Result() : writeError(file);
        }
        if (view.atEnd())
            break;
        r = view.next(500);
    }
    // RecordNotFound counts as the end of the rows, not as a failure, so a period without pairings
    // still commits a file holding just the header.
    if (!r && r.code() != data::RecordNotFound)
        return r;
    return file.commit() ? data::Result() : writeError(file);
}

data::Result writeBarcodeFile(const QString &path, const QList<Failure> &failures, qint64 *lines)
{
    core::AtomicFile file(path);
    if (!file.open())
        return writeError(file);
    qint64 n = 0;
    for (const Failure &f : failures) {
        // Only failures such as "Nema uparenog uzorka" are listed; the match is case-sensitive and
        // on the start of the reason, so rewording those messages changes what this file holds.
        if (!f.reason.startsWith(QLatin1String("Nema")))
            continue;
        // Cut to 13 characters before trimming, so blanks that pad a short code go too: "B1 "
        // becomes "B1".
        if (file.write(crlfLine(f.barcode.left(13).trimmed())) < 0)
            return writeError(file);
        ++n;
    }
    if (!file.commit())
        return writeError(file);
    // Set only after the commit; on an error the caller's value stays untouched.
    if (lines)
        *lines = n;
    return {};
}

data::Result archiveResultFile(const QString &path, const QString &folder, QString *archived)
{
    const QFileInfo source(path);
    if (!QDir().mkpath(folder))
        return fileError(folder, QStringLiteral("the folder cannot be made"));
    QString target = QDir(folder).filePath(source.fileName());
    // Numbering starts at 2: with "rezultati.txt" taken, "rezultati (2).txt" is tried, then
    // "rezultati (3).txt". Only the last suffix is split off, and a name without one gets no dot.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = QDir(folder).filePath(QStringLiteral("%1 (%2)%3")
                                           .arg(source.completeBaseName())
                                           .arg(n)
                                           .arg(source.suffix().isEmpty() ? QString() : QLatin1Char('.') + source.suffix()));
    // The copy stands whole or not at all before the result file goes.
    if (QString message; !core::copyWholeFile(path, target, &message))
        return data::Error(data::AccessDenied, message);
    // Handed over before the removal, so the caller knows where the copy is even if the source
    // cannot be removed.
    if (archived)
        *archived = target;
    if (!QFile::remove(path))
        return fileError(path, QStringLiteral("the file cannot be removed"));
    return {};
}

namespace {

exchange::DelimitedFormat resultFileFormat()
{
    exchange::DelimitedFormat format = exchange::DelimitedFormat::rawLines(core::CodePage::Cp1250);
    // The refusal text in next() quotes this same limit; change both together.
    format.maxLineLength = 2048;
    return format;
}

} // namespace

ResultFileReader::ResultFileReader() : m_reader(std::make_unique<exchange::DelimitedReader>(resultFileFormat())) {}

ResultFileReader::~ResultFileReader() = default;

data::Result ResultFileReader::open(const QString &path)
{
    m_path = path;
    if (!m_reader->open(path))
        return fileError(path, m_reader->errorString());
    return {};
}

void ResultFileReader::setDevice(QIODevice *device)
{
    // Forgets the path of an earlier open, which a read error on this device would otherwise name.
    m_path.clear();
    m_reader->setDevice(device);
}

bool ResultFileReader::next(FileLine *line)
{
    exchange::DelimitedLine read;
    exchange::RefusedLine refused;
    // Callers reuse one FileLine, so an old error is cleared first; after false, readError alone
    // tells a failure from the end of the file.
    line->readError = data::Error();
    if (!m_reader->readNextLine(&read, &refused)) {
        if (m_reader->readFailed())
            line->readError = m_path.isEmpty() ? data::Error(data::AccessDenied, m_reader->errorString())
                                               : fileError(m_path, m_reader->errorString()).error();
        return false;
    }
    line->number = read.lineNumber;
    line->text = read.text;
    line->refusal.clear();
    // A refused line still returns true, so the caller can report it by number and read on.
    if (refused.tooLong)
        line->refusal = QStringLiteral("Red duži od 2048 znakova !");
    else if (!refused.reason.isEmpty())
        line->refusal = QStringLiteral("Red nije ispravan tekst !");
    return true;
}

// Empty lines count here although next() passes over them, which keeps the total in step with the
// line numbers it reports.
qint64 resultFileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    qint64 lines = 0;
    // Starting as a line end makes an empty file count 0 lines.
    char last = '\n';
    bool crBefore = false;
    QByteArray chunk;
    while (!(chunk = file.read(1 << 16)).isEmpty()) {
        for (const char c : std::as_const(chunk)) {
            // A CR has already counted its line, so an LF right after it adds nothing: "a", CR,
            // LF, "b" gives 1 at the CR and 1 for the unended "b", 2 in all. The flag outlives the
            // chunk, as a CR LF pair may be split between two reads.
            if (c == '\n') {
                if (!crBefore)
                    ++lines;
            } else if (c == '\r') {
                ++lines;
            }
            crBefore = c == '\r';
        }
        last = chunk.back();
    }
    if (last != '\n' && last != '\r')
        ++lines;
    return lines;
}

} // namespace common::laboratory
