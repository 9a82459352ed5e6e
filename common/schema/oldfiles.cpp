/*
 * Turns fixed-layout binary records into lists of values and back, and reads such records with
 * their memo texts from a flat file. FlatOldFileReader::open first checks that the layout's fields
 * fill the record and that the file holds whole records; next then hands over raw bytes and memos,
 * which decodeOldRecord walks field by field. Records and memos are matched by position alone, so
 * the reader moves through both files together, from first to last. Encoding, decoding and reading
 * agree only while they are given the same layout.
 */
#include "oldfiles.h"

#include "platform/core/codepage.h"
#include "platform/core/daynumber.h"
#include "platform/core/serbiantext.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QtEndian>

#include <cmath>
#include <cstring>

namespace common {

// Reads exactly four bytes. For 1F 02 E3 07 the day is 31, the month 2 and the year 0x07E3 = 2019;
// QDate finds no such day, so the result is 0 with *ok false. Four zero bytes also give 0, but
// with *ok true, so a caller that passes no `ok` cannot tell an empty date from a bad one.
qint32 oldDateToDay(const char *bytes, bool *ok)
{
    const int day = quint8(bytes[0]);
    const int month = quint8(bytes[1]);
    const int year = qFromLittleEndian<quint16>(bytes + 2);
    if (ok)
        *ok = true;
    if (day == 0 && month == 0 && year == 0)
        return 0;
    // Day numbers start in the last days of 1800; years go to 9999.
    const QDate date(year, month, day);
    // The year comes from 16 unsigned bits and can reach 65535, so the limit is tested before
    // dayNumber is called.
    const qint32 number = date.isValid() && year <= 9999 ? core::dayNumber(date) : 0;
    if (number <= 0 && ok)
        *ok = false;
    return number > 0 ? number : 0;
}

// 7 March 2019 becomes 07 03 E3 07. A number that has no valid date leaves the four zero bytes,
// which oldDateToDay reads back as an empty date.
QByteArray oldDateBytes(qint32 day)
{
    QByteArray out(4, '\0');
    const QDate date = core::dateOf(day);
    if (!date.isValid())
        return out;
    out[0] = char(date.day());
    out[1] = char(date.month());
    qToLittleEndian<quint16>(quint16(date.year()), out.data() + 2);
    return out;
}

QVariantList decodeOldRecord(const OldFileLayout &layout, const QByteArray &record, const QStringList &memos)
{
    return decodeOldRecord(layout, record, memos, nullptr);
}

QVariantList decodeOldRecord(const OldFileLayout &layout, const QByteArray &record, const QStringList &memos,
                             QString *refusal)
{
    // Ends the decoding with an empty list, so values already decoded from the record are dropped
    // and a half-read record never reaches the caller.
    const auto refuse = [&](const QString &reason) {
        if (refusal)
            *refusal = reason;
        return QVariantList();
    };
    // Cleared first, so a text left from an earlier record is not taken for a refusal of this one.
    if (refusal)
        refusal->clear();
    // Only a shorter record is refused; bytes past the layout's size are ignored. The fields below
    // are read without further bounds checks, so their sizes must not add up to more than
    // recordSize, which FlatOldFileReader::open verifies.
    if (record.size() < layout.recordSize)
        return refuse(QStringLiteral("Zapis ima %1 bajtova umesto %2.").arg(record.size()).arg(layout.recordSize));
    QVariantList out;
    out.reserve(layout.fieldCount);
    const char *p = record.constData();
    int memo = 0;
    for (int i = 0; i < layout.fieldCount; ++i) {
        const OldField &f = layout.fields[i];
        switch (f.type) {
        case OldType::Byte: out << int(quint8(*p)); break;
        case OldType::Short: out << int(qFromLittleEndian<qint16>(p)); break;
        case OldType::UShort: out << int(qFromLittleEndian<quint16>(p)); break;
        case OldType::Long: out << qFromLittleEndian<qint32>(p); break;
        // Widened to 64 bits because the upper half of the range does not fit a signed 32-bit
        // number: FF FF FF FF is 4294967295 here, while a Long with the same bytes is -1.
        case OldType::ULong: out << qint64(qFromLittleEndian<quint32>(p)); break;
        case OldType::Real: {
            double v;
            std::memcpy(&v, p, sizeof v);   // IEEE double, little-endian as the x86 wrote it
            v = qFromLittleEndian(v);
            // Eight arbitrary bytes can form a NaN or an infinity, which later arithmetic or a
            // database column could not use as a number.
            if (!std::isfinite(v))
                return refuse(QStringLiteral("%1: zapisani bajtovi nisu broj.").arg(QLatin1String(f.name)));
            out << v;
            break;
        }
        case OldType::Date: {
            bool ok = true;
            out << oldDateToDay(p, &ok);
            if (!ok)
                return refuse(QStringLiteral("%1: %2.%3.%4 nije ispravan datum.")
                                  .arg(QLatin1String(f.name))
                                  .arg(int(quint8(p[0])), 2, 10, QLatin1Char('0'))
                                  .arg(int(quint8(p[1])), 2, 10, QLatin1Char('0'))
                                  .arg(qFromLittleEndian<quint16>(p + 2)));
            break;
        }
        case OldType::String:
            out << core::rightTrimmed(core::decodeText(QByteArray(p, f.size), core::CodePage::Cp1250));
            break;
        case OldType::CString: {
            // The search for the zero byte stops at the field's size, so a text that fills the
            // field without a terminator is taken whole and the next field is not read into it.
            const int length = int(qstrnlen(p, uint(f.size)));
            out << core::decodeText(QByteArray(p, length), core::CodePage::Cp1250);
            break;
        }
        // `memo` counts memo fields only, so the second memo field takes memos[1] wherever it
        // stands in the layout. With too few memos the value is an empty text, which keeps one
        // value for each field. The `continue` skips the pointer's advance, since the memo's size
        // is a limit on characters and not a stretch of the record.
        case OldType::Memo:
            out << (memo < memos.size() ? memos[memo].left(f.size) : QString());
            ++memo;
            continue;   // not in the record
        }
        p += f.size;
    }
    return out;
}

// Values missing at the end of the list are encoded as zeros, or as blanks for a String. Integers
// are narrowed to the field's width without a check: 300 in a Byte field is stored as 44.
QByteArray encodeOldRecord(const OldFileLayout &layout, const QVariantList &values)
{
    QByteArray out;
    for (int i = 0; i < layout.fieldCount; ++i) {
        const OldField &f = layout.fields[i];
        const QVariant v = i < values.size() ? values[i] : QVariant();
        QByteArray b(f.type == OldType::Memo ? 0 : f.size, '\0');
        switch (f.type) {
        case OldType::Byte: b[0] = char(quint8(v.toInt())); break;
        case OldType::Short: qToLittleEndian<qint16>(qint16(v.toInt()), b.data()); break;
        case OldType::UShort: qToLittleEndian<quint16>(quint16(v.toInt()), b.data()); break;
        case OldType::Long: qToLittleEndian<qint32>(qint32(v.toLongLong()), b.data()); break;
        case OldType::ULong: qToLittleEndian<quint32>(quint32(v.toLongLong()), b.data()); break;
        case OldType::Real: {
            const double d = qToLittleEndian(v.toDouble());
            std::memcpy(b.data(), &d, sizeof d);
            break;
        }
        // Replaces the buffer with four bytes whatever f.size says, so a Date field has to be
        // declared with size 4 for the record to keep its length.
        case OldType::Date: b = oldDateBytes(v.toInt()); break;
        case OldType::String: {
            b.fill(' ');
            // The cut is made after encoding, so it counts bytes of the code page. Replacing just
            // t.size() bytes keeps the field's length, and the blanks behind the text remain as
            // padding.
            const QByteArray t = core::encodeText(v.toString(), core::CodePage::Cp1250).left(f.size);
            b.replace(0, t.size(), t);
            break;
        }
        case OldType::CString: {
            // One byte less than the field, so that at least one zero byte remains to end the
            // text.
            const QByteArray t = core::encodeText(v.toString(), core::CodePage::Cp1250).left(f.size - 1);
            b.replace(0, t.size(), t);
            break;
        }
        case OldType::Memo: break;
        }
        out += b;
    }
    return out;
}

int oldMemoCount(const OldFileLayout &layout)
{
    int n = 0;
    for (int i = 0; i < layout.fieldCount; ++i)
        if (layout.fields[i].type == OldType::Memo)
            ++n;
    return n;
}

// ---- FlatOldFileReader ----

namespace {

// The longest memo text a memo file is believed to hold; a longer length is
// a file that is not one.
constexpr quint32 kLongestMemo = 16 * 1024 * 1024;

// `name` in `folder`, its letter case aside (an export made on another
// system may name its files in capitals).
QString entryOf(const QString &folder, const QString &name)
{
    const QDir dir(folder);
    // The exact spelling is tried first, so it wins where the file system allows several names
    // that differ only in case.
    if (QFile::exists(dir.filePath(name)))
        return dir.filePath(name);
    // The name serves as a wildcard pattern here, which is why each entry found is compared with
    // it again as plain text.
    const QStringList found = dir.entryList({name}, QDir::Files);   // the filter ignores letter case
    for (const QString &entry : found)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    // Nothing matched: the path as asked for is still returned, so exists answers false and open
    // has a file name for its error text.
    return dir.filePath(name);
}

} // namespace

// State that open sets up for next: both open files and the sizes by which they are read. `count`
// is set only once a file has passed the checks in open.
struct FlatOldFileReader::Private
{
    QFile file;
    QFile memo;
    int recordSize = 0;
    int memoCount = 0;
    qint64 count = 0;
};

FlatOldFileReader::FlatOldFileReader() : d(std::make_unique<Private>()) {}
FlatOldFileReader::~FlatOldFileReader() = default;

QString FlatOldFileReader::filePath(const QString &folder, const OldFileLayout &layout)
{
    return entryOf(folder, QString::fromLatin1(layout.file) + QLatin1String(".dat"));
}

QString FlatOldFileReader::memoFilePath(const QString &folder, const OldFileLayout &layout)
{
    return entryOf(folder, QString::fromLatin1(layout.file) + QLatin1String(".mem"));
}

// The name as the layout spells it, without a look at the folder; filePath gives the spelling
// found on disk.
QString FlatOldFileReader::fileName(const OldFileLayout &layout) const
{
    return QString::fromLatin1(layout.file) + QLatin1String(".dat");
}

bool FlatOldFileReader::exists(const QString &folder, const OldFileLayout &layout) const
{
    return QFile::exists(filePath(folder, layout));
}

bool FlatOldFileReader::open(const QString &folder, const OldFileLayout &layout, QString *error)
{
    // Lets one reader be used for several files in turn, and sets the count to 0, so a failed open
    // does not leave the previous file's number of records.
    close();
    d->file.setFileName(filePath(folder, layout));
    if (!d->file.open(QIODevice::ReadOnly)) {
        // What the user can mend, then the system's words.
        *error = QString::fromUtf8("%1: datoteka nije preuzeta, ne može da se otvori za čitanje. Proverite da li "
                                   "imate pravo da je čitate i da je drugi program ne drži otvorenu, pa pokrenite "
                                   "preuzimanje ponovo. (%2)")
                     .arg(QFileInfo(d->file.fileName()).fileName(), d->file.errorString());
        return false;
    }
    d->recordSize = layout.recordSize;
    // A layout whose fields do not fill the record the old program wrote is
    // not known whole: its records would be read shifted, so none is read.
    int fieldBytes = 0;
    // A memo's size is its longest text and takes no room in the record, so it counts as 0. Fields
    // of 1, 4 and 8 bytes with a memo of 500 need a recordSize of 13.
    for (int i = 0; i < layout.fieldCount; ++i)
        fieldBytes += layout.fields[i].type == OldType::Memo ? 0 : layout.fields[i].size;
    if (fieldBytes != layout.recordSize) {
        *error = QStringLiteral("%1: datoteka nije preuzeta, raspored njenih zapisa nije poznat u celini "
                                "(zapis ima %2 bajtova, poznata polja %3).")
                     .arg(QFileInfo(d->file.fileName()).fileName())
                     .arg(layout.recordSize)
                     .arg(fieldBytes);
        d->file.close();
        return false;
    }
    // With records of 50 bytes, a file of 1000 bytes holds 20, while one of 1020 leaves a
    // remainder of 20 and is refused. An empty file passes with a count of 0, and next then
    // returns false at once.
    if (d->file.size() % layout.recordSize != 0) {
        *error = QStringLiteral("%1: datoteka nije preuzeta, njena veličina (%2 bajtova) nije ceo broj zapisa "
                                "od %3 bajtova: datoteka je oštećena ili nepotpuna. Prepišite je ponovo iz foldera "
                                "starog programa, pa pokrenite preuzimanje ponovo.")
                     .arg(d->file.fileName())
                     .arg(d->file.size())
                     .arg(layout.recordSize);
        d->file.close();
        return false;
    }
    d->count = d->file.size() / layout.recordSize;
    d->memoCount = oldMemoCount(layout);
    if (d->memoCount > 0) {
        d->memo.setFileName(memoFilePath(folder, layout));
        if (QFile::exists(d->memo.fileName()))
            (void)d->memo.open(QIODevice::ReadOnly);   // not readable: the records come without their memos
    }
    return true;
}

qint64 FlatOldFileReader::recordCount() const
{
    return d->count;
}

bool FlatOldFileReader::next(QByteArray *record, QStringList *memos)
{
    memos->clear();
    if (!d->file.isOpen())
        return false;
    *record = d->file.read(d->recordSize);
    // A read at the end of the file comes back short, so this is also the normal end of the loop.
    if (record->size() != d->recordSize)
        return false;
    if (d->memo.isOpen()) {
        QStringList texts;
        for (int i = 0; i < d->memoCount; ++i) {
            const QByteArray length = d->memo.read(4);
            // A length that could not be read whole is replaced by one above the limit, so it
            // takes the same path as an absurd length below.
            const quint32 n = length.size() == 4 ? qFromLittleEndian<quint32>(length.constData()) : kLongestMemo + 1;
            const QByteArray text = n <= kLongestMemo ? d->memo.read(n) : QByteArray();
            if (n > kLongestMemo || quint32(text.size()) != n) {
                // The rest of the memo file cannot be matched to its records.
                d->memo.close();
                return true;
            }
            texts << core::decodeText(text, core::CodePage::Cp1250);
        }
        *memos = texts;
    }
    return true;
}

void FlatOldFileReader::close()
{
    if (d->file.isOpen())
        d->file.close();
    if (d->memo.isOpen())
        d->memo.close();
    d->count = 0;
}

// The index also fits the list decodeOldRecord returns, since memo fields have their place in
// both. If a name occurs twice, the first field is found.
int oldFieldIndex(const OldFileLayout &layout, const char *name)
{
    for (int i = 0; i < layout.fieldCount; ++i)
        if (qstricmp(layout.fields[i].name, name) == 0)
            return i;
    return -1;
}

} // namespace common
