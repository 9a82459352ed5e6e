#pragma once
// The registry keys of the animals that have none, taken over from the main
// organisation's registry in one statement joined on the session's one
// connection: by the whole ear tag, or by the identifier's number and its
// first letter. Letters are compared without case but with their accents.
// An animal whose rows in the registry carry different keys is left without
// one and counted; afterwards no key is left NULL. The program declares its
// tables and columns and the window's texts (RegistryKeysDeclaration).

#include "pedigreelink.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"

#include <functional>

namespace common {

struct RegistryKeysDeclaration
{
    const data::TableDef *animals = nullptr;
    QString id;             // the animal's identifier
    QString key;            // its registry key, 0 or NULL while it has none
    const data::TableDef *registry = nullptr;
    QString registryKey;
    QString earTag;
    QString idNumber;       // the identifier's number, and its letters
    QString idLetters;

    QString title, text;              // the window's
    QString question, caption, buttons;   // the rule's question: whole ear tag | number | give up
    QString ambiguousText;            // "%1" the animals left

    // Where the programs' windows differ: the question's icon, and whether the
    // window stays open for another run after OK (the question given up or the
    // take-over run) and closes by "&Cancel" alone, or closes after OK.
    ui::MessageIcon questionIcon = ui::MessageIcon::Exclamation;
    bool staysOpen = false;
};

enum class KeyRule { WholeEarTag, NumberAndLetter };

// The take-over's statement in the session's dialect (the letter and number
// compared in the connection's collation).
LinkStatement registryKeyStatement(const data::Session &session, const RegistryKeysDeclaration &d, KeyRule rule);
// The statement that leaves no key NULL.
QString nullKeysSql(const RegistryKeysDeclaration &d);

// The window, its question, and both statements ("#A", "#B" with their failures).
ui::ProcedureInfo registryKeysProcedure(const QString &name, const RegistryKeysDeclaration &d);

// What the window tells of a failed statement: what was and was not written
// and what to do, then the statement's mark ("#A " the take-over, "#B " the
// keys left NULL set to 0) and the engine's words. `keysTaken`: the take-over
// before a failed "#B " went through.
QString registryKeysFailureText(const QString &mark, const data::Result &failure, bool keysTaken);

// The registry keys taken by name, without a window of its own: every row of
// each table whose key is 0 or NULL gets the key and the parents' keys of
// the registry's row of the same name (letters without case, accents kept);
// afterwards no key of the table is left NULL. A name that several registry
// rows with different keys carry is left without one, and the names so left
// are listed at the end. Everything runs in one transaction: a failed step
// undoes all and is told (what was not done and what to do, then its mark
// and the engine's words).
struct NameKeysDeclaration
{
    const data::TableDef *registry = nullptr;
    QString registryName, registryKey, registrySire, registryDam;

    struct Table
    {
        const data::TableDef *table = nullptr;
        QString name, key, sireKey, damKey;
        QString takeMark, nullMark;   // " #A ", " #B "
    };
    QList<Table> tables;

    QString question, caption, buttons;   // answered with the first button, the keys are taken
    QString progressTitle;
    QString sharedText;                   // "%1": the names left, one a line
    // The message of a failure from its result and its words, the step's mark
    // followed by the engine's words (unset: nameKeysFailureText).
    std::function<QString(const data::Result &, const QString &words)> failedMessage = nullptr;
};

// A table's take-over statement and the statement that leaves no key NULL.
LinkStatement nameKeyStatement(const NameKeysDeclaration &d, const NameKeysDeclaration::Table &t);
QString nullKeysSql(const NameKeysDeclaration::Table &t);
// The names of the table's rows without a key that registry rows with
// different keys share, in the session's dialect.
QString sharedNamesSql(const data::Session &session, const NameKeysDeclaration &d, const NameKeysDeclaration::Table &t);

// The take-over without its question and window, in one transaction: the
// names left in `shared`, a failure's mark and the engine's words in
// `failure`; `step` hears each statement before it runs.
data::Result takeNameKeys(data::Session &session, const NameKeysDeclaration &d, QStringList *shared,
                          QString *failure, const std::function<void()> &step = {});

// A failed take-over by name as it is told where the program words it no
// other way: nothing written, what to do, then `words` (the mark and the
// engine's words).
QString nameKeysFailureText(const QString &words);

ui::ProcedureInfo nameKeysProcedure(const QString &name, const NameKeysDeclaration &d);

} // namespace common
