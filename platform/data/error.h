#pragma once
// The outcome of a data operation: success, or an error code with its text and,
// for the failures the programs report to the user, the platform message to show.
// Expected failures (missing row, duplicate key, row changed by another
// workstation, a refused relation or lookup) come back as values; nothing throws.

#include <QtCore/QString>

#include <memory>

namespace data {

// The codes the programs branch on.
enum ErrorCode : int {
    NoError = 0,
    TableMissing = 2,          // the table does not exist
    AccessDenied = 5,          // the file or table could not be opened for the mode asked
    FileCreationError = 12,    // create-when-missing failed
    InvalidFieldValue = 18,    // a lookup did not find the field's value
    RecordNotAvailable = 33,   // no current row (change or delete without a read)
    RecordNotFound = 35,       // no row for the key, or the end of the order
    RelationDeleteRefused = 36,
    RelationUpdateRefused = 37,
    TableNotOpen = 38,
    DuplicateKey = 40,         // an integrity violation (SQL state 23000)
    BadDeclaration = 47,       // the table's columns differ from the declaration
    ChangedByOther = 89,       // the row changed since it was read
    BackEndError = 90,         // any other error of the database; text is the driver's
    ValueOutOfRange = 91,      // a value its field cannot hold (a number past its range, a date past 9999)
    ConnectionLost = 92,       // the server's connection went; nothing of the failed write is known stored
    DatabaseDamaged = 93,      // an embedded database file fails its check; nothing is written to it
};

// A driver's text as a box shows it: each line without the blanks and tabs
// around it (the PostgreSQL driver indents its hint on the next line), no
// empty lines.
QString driverWords(const QString &text);

// A message of the platform as a user sees it (title and text).
struct PlatformMessage
{
    QString title;
    QString text;
};

class Error
{
public:
    Error() = default;
    Error(int code, QString text, QString sqlState = QString())
        : m_code(code), m_detail(std::make_shared<Detail>(Detail{std::move(text), std::move(sqlState), {}, false}))
    {
    }

    int code() const { return m_code; }
    // The driver's text for back-end errors, otherwise a short description.
    QString text() const { return m_detail ? m_detail->text : QString(); }
    QString sqlState() const { return m_detail ? m_detail->sqlState : QString(); }
    bool isError() const { return m_code != NoError; }

    // The message the platform shows for this error (title and text filled in).
    PlatformMessage message() const;
    bool hasMessage() const { return m_detail && m_detail->hasMessage; }
    // The engine's words as a user is told them after what happened and what
    // to do: the platform's message where it worded one, else the driver's
    // text and the engine's code (its SQL state where it gave one).
    QString engineWords() const;
    void setMessage(PlatformMessage message)
    {
        Detail &d = ownDetail();
        d.message = std::move(message);
        d.hasMessage = true;
    }
    // The database itself failed (its file locked, full, read-only, damaged
    // or unreadable on the disk, the server's connection lost), not what was
    // written: a batch that lists a refused row and goes on stops at it.
    bool isDatabaseFailure() const
    {
        return m_databaseFailure || m_code == ConnectionLost || m_code == DatabaseDamaged;
    }
    void setDatabaseFailure() { m_databaseFailure = true; }

private:
    // The texts of an error, apart: a result that is no error (by far the
    // most made, copied and let go) holds none of them.
    struct Detail
    {
        QString text;
        QString sqlState;
        PlatformMessage message;
        bool hasMessage = false;
    };
    // The detail this error alone holds, made or copied first (an error's
    // copies share it until one of them is changed).
    Detail &ownDetail()
    {
        if (!m_detail)
            m_detail = std::make_shared<Detail>();
        else if (m_detail.use_count() > 1)
            m_detail = std::make_shared<Detail>(*m_detail);
        return *m_detail;
    }

    int m_code = NoError;
    bool m_databaseFailure = false;
    std::shared_ptr<Detail> m_detail;
};

class [[nodiscard]] Result
{
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}   // NOLINT: implicit on purpose

    bool ok() const { return !m_error.isError(); }
    explicit operator bool() const { return ok(); }
    int code() const { return m_error.code(); }
    QString text() const { return m_error.text(); }
    const Error &error() const { return m_error; }

private:
    Error m_error;
};

namespace messages {
// Message 18, a failed lookup: %Field is the field's label, %Message the other table's.
PlatformMessage fieldContents(const QString &fieldLabel, const QString &tableLabel);
// Messages 36 and 37: a delete or a change refused by a restrict relation.
PlatformMessage referentialDelete(const QString &tableLabel);
PlatformMessage referentialUpdate(const QString &tableLabel);
// Message 12: create-when-missing failed.
PlatformMessage fileCreation(const QString &errorText, const QString &file);
PlatformMessage duplicateKey(const QString &tableLabel, const QString &keyLabel);
PlatformMessage changedByOther(const QString &tableLabel);
// A value its field cannot hold; `range` says what the field takes.
PlatformMessage valueOutOfRange(const QString &fieldLabel, const QString &range);
// A text holding the character NUL, which no engine stores or compares as
// written; `fieldLabel` names the field (empty: a value of a statement).
PlatformMessage textWithNul(const QString &fieldLabel);

// A failure of the engine as the user meets it: what happened and what to do
// in Serbian, then the engine's own words and code on a line of their own.
// `place` names the file (embedded) or the server.
enum class EngineFailure {
    Locked,          // another program or workstation holds the file
    Full,            // the disk (or the file's allowed size) is full
    Damaged,         // the file fails its check
    ReadOnly,        // the file or its folder may not be written
    CannotOpen,      // the file cannot be opened at all
    InputOutput,     // the disk failed a read or a write
    ConnectionLost,  // the server's connection went; opened again for the next step
    ServerAway,      // the server's connection went and cannot be made again
    WriteNotStored,  // opened again after a write whose answer was lost: it was not stored
    WriteUnknown,    // opened again, but whether that write was stored could not be read
    DeletionNotStored,  // the same for a deletion: the row is still there
    DeletionUnknown,    // the same for a deletion: whether the row is still there could not be read
    CommitUnknown,      // opened again after a commit whose answer was lost: the server could not tell its fate
};
PlatformMessage engineFailure(EngineFailure failure, const QString &place, const QString &engineText,
                              const QString &engineCode);
// A write whose answer the lost connection took, found stored once the
// connection was opened again.
PlatformMessage storedDespiteLoss(const QString &server);
// The same for a deletion the server carried out before the connection was lost.
PlatformMessage deletedDespiteLoss(const QString &server);
} // namespace messages

// What a refused write does to the transaction it runs in.
enum class OnFailure {
    GoesOn,   // the caller may go on after it: each write keeps the transaction usable
    EndsIt,   // it ends the transaction's purpose: the caller only rolls back
};

} // namespace data
