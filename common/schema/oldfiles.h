#pragma once
// The files of the previous program generation: their record layouts, the
// decoding of one record, and the readers that hand records over.
//
// A record is its fields back to back with no gaps: BYTE (1 byte, unsigned),
// SHORT / USHORT (2), LONG / ULONG (4), REAL (8-byte IEEE double), numbers
// little-endian; DATE (4 bytes: day, month, then the year in two bytes; all
// zero for no date); STRING(n) n characters of code page 1250 padded with
// blanks; CSTRING(n) n bytes holding a text ended by a zero byte. MEMO fields
// are kept beside the record, not in it, and come with the record from the
// reader. Dates held as LONG are day numbers already.
#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <QtCore/QVariantList>
#include <memory>

namespace common {

enum class OldType : quint8 { Byte, Short, UShort, Long, ULong, Real, Date, String, CString, Memo };

struct OldField
{
    const char *name;     // the field, and the column of the same name in the new table
    OldType type;
    int size;             // bytes in the record; for a memo, the longest text
};

// One old file: its short name, its record size and the table it feeds
// (each program lists its own files).
struct OldFileLayout
{
    const char *prefix;   // the old declaration's name (INGRL)
    const char *file;     // the short file name (grla)
    int recordSize;
    const char *table;    // the dictionary label of the new table
    const OldField *fields;
    int fieldCount;
    const char *notCarried;   // comma-separated fields that are not carried over
};

// The day number of a packed DATE: 0 for an empty date, and 0 with *ok
// cleared for one that is no date (31.02, month 13, a year past 9999 or
// before the first day number).
qint32 oldDateToDay(const char *bytes, bool *ok = nullptr);
// Encodes a day number as a packed DATE (for tests and fixtures).
QByteArray oldDateBytes(qint32 day);

// The values of one record, one per field of the layout: integers and reals as
// numbers, DATE fields as day numbers, texts decoded from code page 1250 with
// trailing blanks removed (CSTRING up to its zero byte), memos from `memos`
// in the order of the layout's memo fields. A record that cannot be taken
// over gives an empty list: one shorter than the layout, one with a DATE that
// is no date (31.02, month 13) or a REAL that is no number; `refusal` then
// says why ("DATUM_T: 31.02.2019 is not a date.").
QVariantList decodeOldRecord(const OldFileLayout &layout, const QByteArray &record, const QStringList &memos = {});
QVariantList decodeOldRecord(const OldFileLayout &layout, const QByteArray &record, const QStringList &memos,
                             QString *refusal);

// Builds a record from values in the layout's order (the inverse of decoding;
// for tests and fixtures). Memo values are left out of the bytes.
QByteArray encodeOldRecord(const OldFileLayout &layout, const QVariantList &values);

// Hands over the records of one old file in their physical order.
class OldFileReader
{
public:
    virtual ~OldFileReader() = default;
    // Whether the folder holds the file.
    virtual bool exists(const QString &folder, const OldFileLayout &layout) const = 0;
    // Opens the file; false (with the reason) when it cannot be read.
    virtual bool open(const QString &folder, const OldFileLayout &layout, QString *error) = 0;
    virtual qint64 recordCount() const = 0;
    // The next record and its memos, one text for each memo field of the
    // layout; fewer when they could not be read. False at the end.
    virtual bool next(QByteArray *record, QStringList *memos) = 0;
    virtual void close() = 0;
    // The name of the file the folder should hold for `layout`, as the
    // migration's summary and window name it.
    virtual QString fileName(const OldFileLayout &layout) const { return QString::fromLatin1(layout.file); }
};

// The number of memo fields of a layout.
int oldMemoCount(const OldFileLayout &layout);

// Reads files that hold the records back to back and nothing else: the file
// named by the short name with the extension ".dat" (a flat export of the old
// data, the name's letter case aside). A layout's memos come from the memo
// file beside it, the short name with the extension ".mem": for each record in
// the same order, each memo field in the layout's order as its length in
// bytes (4 bytes, little-endian) and its text in code page 1250. Without that
// file (or past a part of it that cannot be read) a record comes without its
// memos. The indexed files of the previous generation themselves are not of
// this kind (see README).
class FlatOldFileReader : public OldFileReader
{
public:
    FlatOldFileReader();
    ~FlatOldFileReader() override;
    static QString filePath(const QString &folder, const OldFileLayout &layout);
    static QString memoFilePath(const QString &folder, const OldFileLayout &layout);
    QString fileName(const OldFileLayout &layout) const override;
    bool exists(const QString &folder, const OldFileLayout &layout) const override;
    bool open(const QString &folder, const OldFileLayout &layout, QString *error) override;
    qint64 recordCount() const override;
    bool next(QByteArray *record, QStringList *memos) override;
    void close() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The index of a field of the layout (case ignored), or -1.
int oldFieldIndex(const OldFileLayout &layout, const char *name);

} // namespace common
