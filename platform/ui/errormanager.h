#pragma once
// The process's error manager: it knows the name of the running procedure
// (every window names itself when it opens and withdraws when it ends) and
// shows the platform's own numbered messages, with %Message, %Field and
// %File replaced by the values given.

#include "messagebox.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace ui {

// The platform's messages that procedures show by number.
enum class PlatformMessage : int {
    FieldNotInFile = 18,        // "Field contents error"
    ProcedureNotDefined = 30,   // "Procedure not defined"
    NoRecordsToProcess = 101,
    InvalidInsertRequest = 102, // "Invalid Request"
    InvalidChangeRequest = 103,
    InvalidDeleteRequest = 104,
    RestrictDelete = 36,        // "Referential Integrity Delete Error"
    RestrictUpdate = 37,        // "Referential Integrity Update Error"
};

class ErrorManager
{
public:
    ErrorManager();
    ~ErrorManager();
    ErrorManager(const ErrorManager &) = delete;
    ErrorManager &operator=(const ErrorManager &) = delete;

    // The process's error manager: the one the program created, else a default.
    static ErrorManager &instance();

    // A window names itself when it opens and withdraws when it ends; the
    // running procedure is the one named last that has not withdrawn.
    void setProcedureName(const QString &name);
    void removeProcedureName(const QString &name);
    QString procedureName() const;

    QString caption(PlatformMessage message) const;
    // The message's text with its placeholders replaced.
    QString text(PlatformMessage message, const QString &messageValue = QString(),
                 const QString &field = QString()) const;
    // Shows the message (%Message = `messageValue`, %Field = `field`, %File =
    // `messageValue`) and returns the button pressed.
    int throwMessage(PlatformMessage message, const QString &messageValue = QString(),
                     const QString &field = QString(), QWidget *parent = nullptr);

    // The messages shown so far, newest last, each as "caption: text" (at most 100).
    QStringList history() const;
    void clearHistory();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ui
