/*
 * Builds the platform's messages from a fixed table, records them and shows them, and keeps the
 * names of the running procedures. throwMessage() gets the caption and the filled-in text, adds
 * them to the history and only then opens the message box. Managers form a stack through one
 * global pointer: a new one becomes current, and when the current one ends the one before it
 * returns. Names and history belong to each manager separately.
 */
#include "errormanager.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QMutexLocker>

namespace ui {

namespace {

struct MessageText
{
    QString caption;
    QString text;
    MessageIcon icon;
};

// Filled on the first call and only read afterwards. Looking up a number without an entry through
// value() gives empty texts, not an error.
const QHash<int, MessageText> &messageTable()
{
    static const QHash<int, MessageText> table = {
        {int(PlatformMessage::FieldNotInFile),
         {QStringLiteral("Field contents error"),
          QStringLiteral("The value of %Field must be found in the %Message file."),
          MessageIcon::Exclamation}},
        {int(PlatformMessage::ProcedureNotDefined),
         {QStringLiteral("Procedure not defined"),
          QStringLiteral("The Procedure %Message has not been defined."), MessageIcon::Exclamation}},
        {int(PlatformMessage::NoRecordsToProcess),
         {QStringLiteral("No Records"), QStringLiteral("There are no records available to process."),
          MessageIcon::Information}},
        {int(PlatformMessage::InvalidInsertRequest),
         {QStringLiteral("Invalid Request"),
          QStringLiteral("This form cannot be used to insert a record"), MessageIcon::Exclamation}},
        {int(PlatformMessage::InvalidChangeRequest),
         {QStringLiteral("Invalid Request"),
          QStringLiteral("This form cannot be used to update a record"), MessageIcon::Exclamation}},
        {int(PlatformMessage::InvalidDeleteRequest),
         {QStringLiteral("Invalid Request"),
          QStringLiteral("This form cannot be used to delete a record"), MessageIcon::Exclamation}},
        {int(PlatformMessage::RestrictDelete),
         {QStringLiteral("Referential Integrity Delete Error"),
          QStringLiteral("This record is referenced from the file %File. This record cannot be "
                         "deleted while these references exist."),
          MessageIcon::Exclamation}},
        {int(PlatformMessage::RestrictUpdate),
         {QStringLiteral("Referential Integrity Update Error"),
          QStringLiteral("This record is referenced from the file %File. Linking field(s) have been restricted "
                         "from change and have been reset to original values."),
          MessageIcon::Exclamation}},
    };
    return table;
}

ErrorManager *g_currentErrors = nullptr;

} // namespace

// The mutex guards `procedures` and `history`; `previous` is set in the constructor and read in
// the destructor without it.
struct ErrorManager::Private
{
    ErrorManager *previous = nullptr;
    mutable QMutex mutex;
    QStringList procedures; // the running procedures, the newest last
    QStringList history;
};

ErrorManager::ErrorManager()
    : d(std::make_unique<Private>())
{
    // The newest one is the process's; it hands over to the one before it when it goes.
    d->previous = g_currentErrors;
    g_currentErrors = this;
}

ErrorManager::~ErrorManager()
{
    // A manager that is no longer the current one leaves the pointer alone, so the newer one stays
    // in charge.
    if (g_currentErrors == this)
        g_currentErrors = d->previous;
}

ErrorManager &ErrorManager::instance()
{
    if (g_currentErrors)
        return *g_currentErrors;
    // Used when the program made none (tests of single classes); never current itself.
    static ErrorManager *fallback = [] {
        auto *made = new ErrorManager;
        // The constructor has just made it current. Clearing the pointer lets a manager created
        // later start with no predecessor, and once that one ends instance() comes back to this
        // fallback, which is not deleted.
        g_currentErrors = nullptr;
        return made;
    }();
    return *fallback;
}

void ErrorManager::setProcedureName(const QString &name)
{
    QMutexLocker lock(&d->mutex);
    // Equal names are kept side by side, so a window opened twice must also withdraw twice.
    d->procedures << name;
}

void ErrorManager::removeProcedureName(const QString &name)
{
    QMutexLocker lock(&d->mutex);
    // Searching from the end removes the newest of equal names: with A, B, A running, withdrawing
    // A leaves A, B, and B is the running procedure. A name that is not listed changes nothing.
    const qsizetype at = d->procedures.lastIndexOf(name);
    if (at >= 0)
        d->procedures.removeAt(at);
}

QString ErrorManager::procedureName() const
{
    QMutexLocker lock(&d->mutex);
    return d->procedures.isEmpty() ? QString() : d->procedures.last();
}

QString ErrorManager::caption(PlatformMessage message) const
{
    return messageTable().value(int(message)).caption;
}

QString ErrorManager::text(PlatformMessage message, const QString &messageValue,
                           const QString &field) const
{
    // For FieldNotInFile with the value "Customers" and the field "City" this gives "The value of
    // City must be found in the Customers file."
    QString text = messageTable().value(int(message)).text;
    text.replace(QLatin1String("%Message"), messageValue);
    text.replace(QLatin1String("%File"), messageValue);
    text.replace(QLatin1String("%Field"), field);
    // procedureName() locks the mutex, which is not recursive, so text() must not be called with
    // the lock held.
    text.replace(QLatin1String("%Procedure"), procedureName());
    return text;
}

int ErrorManager::throwMessage(PlatformMessage message, const QString &messageValue,
                               const QString &field, QWidget *parent)
{
    // Both texts are made before the lock below is taken, because text() locks the same mutex.
    const QString shownCaption = caption(message);
    const QString shownText = text(message, messageValue, field);
    {
        QMutexLocker lock(&d->mutex);
        d->history << shownCaption + QStringLiteral(": ") + shownText;
        // One entry is added at a time, so dropping a single one is enough: the 101st message
        // pushes out the oldest.
        if (d->history.size() > 100)
            d->history.removeFirst();
    }
    // The lock has been released by now, so code that runs while the box is open can name a
    // procedure or read the history without blocking.
    return MessageBox::show(shownText, shownCaption, messageTable().value(int(message)).icon,
                            QStringLiteral("&OK"), 1, false, parent);
}

QStringList ErrorManager::history() const
{
    QMutexLocker lock(&d->mutex);
    // Returns a copy, which the caller can go on using while further messages are recorded.
    return d->history;
}

void ErrorManager::clearHistory()
{
    QMutexLocker lock(&d->mutex);
    d->history.clear();
}

} // namespace ui
