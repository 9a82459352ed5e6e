#pragma once
// The registry keys of the animals that have none, taken over from the main
// organisation's registry in one statement joined on the session's one
// connection: by the whole ear tag, or by the identifier's number and its
// first letter. Letters are compared without case but with their accents.
// An animal whose rows in the registry carry different keys is left without
// one and counted; afterwards no key is left NULL. The program declares its
// tables and columns and the window's texts (RegistryKeysDeclaration).

#include "pedigreelink.h"

#include "platform/ui/procedure.h"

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
};

enum class KeyRule { WholeEarTag, NumberAndLetter };

// The take-over's statement in the session's dialect (the letter and number
// compared in the connection's collation).
LinkStatement registryKeyStatement(const data::Session &session, const RegistryKeysDeclaration &d, KeyRule rule);
// The statement that leaves no key NULL.
QString nullKeysSql(const RegistryKeysDeclaration &d);

// The window, its question, and both statements ("#A", "#B" with their failures).
ui::ProcedureInfo registryKeysProcedure(const QString &name, const RegistryKeysDeclaration &d);

} // namespace common
