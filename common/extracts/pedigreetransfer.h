#pragma once
// The animals of a pedigree order handed to another organisation through the
// central transfer tables: their register rows, inseminations, events and
// closed lactations copied under a transfer code (the organisation's number
// in three digits and the order's in six), earlier rows of the code replaced,
// and the code the user passes on stored in the order, all in one
// transaction. The receiving side takes the rows over by the same code.

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>

namespace data { class Session; }

namespace common::extracts {

// The tables by their dictionary labels, as the program fills them (nothing by
// default): the pedigree orders' head and items (the engine's layout: BROJ, KOD,
// DATUMKODA; the items' BROJ and ID), and each table copied into a transfer table
// that holds its columns by the same names and the code.
struct PedigreeTransferTables
{
    QString head;
    QString items;
    struct Copy
    {
        QString source, transfer;
        QString animal;   // the source's column naming the animal
        // Columns sent with a value of their own in place of the stored one.
        QList<QPair<QString, QString>> replaced = {};
        // The rows sent, a condition over the source's row `x`, the order bound
        // as :o, in place of `animal` naming an identifier of the order's items.
        QString selection = {};
        // Columns of the transfer table the source lacks, sent with a value.
        QList<QPair<QString, QVariant>> added = {};
        // Columns sent as an expression over the source's row `x` (a text cut
        // to the transfer table's width, say).
        QList<QPair<QString, QString>> computed = {};
    };
    // In the order their rows are deleted and copied.
    QList<Copy> copies = {};
    // The head's column of the day the code was issued.
    QString codeDay = QStringLiteral("DATUMKODA");
};

// "012000345": empty when the organisation's number passes 999 or the order's 999,999.
QString pedigreeTransferCode(int organisation, quint32 order);

struct PedigreeTransferOutcome
{
    data::Result result;
    int failedStep = 0;           // the delete and copy statements in turn, then the order's code
    QString code;                 // the nine characters
    QString issued;               // the code shown and stored in the order
    QList<int> rows;              // rows copied into each transfer table
};

// What is handed over: the order, this organisation's number, the organisation
// that receives the animals (0: none named, any may take them over) and the day.
struct PedigreeHandOver
{
    quint32 order = 0;
    int organisation = 0;
    int recipient = 0;
    qint32 today = 0;
    // A code of the program's own form, stored and shown as it is, in place
    // of the numbered one (the recipient is then not named).
    QString code = QString();
};

// Two steps per copied table delete and copy, the last stores the issued code
// and `today` in the order; `progress` is told each step done. Any failure rolls
// everything back: the transfer tables and the order stay as they were. Tables
// that name no head, items or copies, or a copy without its animal column, are
// refused before anything is written.
// The rows carry the code with the recipient (common::addressedTransferCode);
// the rows of the code handed earlier, to whomever, are replaced.
PedigreeTransferOutcome transferPedigreeOrder(data::Session &session, const PedigreeTransferTables &tables,
                                              const PedigreeHandOver &handOver,
                                              const std::function<void(int step)> &progress = {});
// Handed over without naming the recipient.
PedigreeTransferOutcome transferPedigreeOrder(data::Session &session, const PedigreeTransferTables &tables, quint32 order,
                                              int organisation, qint32 today,
                                              const std::function<void(int step)> &progress = {});

} // namespace common::extracts
