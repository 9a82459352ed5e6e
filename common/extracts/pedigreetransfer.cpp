/*
 * Rewrites an order's rows in the transfer tables and stamps the order, everything inside one
 * data::Transaction::run. transferPedigreeOrder settles the code and refuses bad input first, then
 * opens the tables, and only then deletes, copies and updates. For each copied table copyColumns
 * works out two column lists from the dictionary, which the INSERT pairs by position. Three forms
 * of the code travel through: `code` finds the earlier rows, `stored` goes into the new rows and
 * `issued` into the order's head. The step counter lives outside the transaction, so a failure can
 * be traced to its statement.
 */
#include "pedigreetransfer.h"
#include "extractprofile.h"
#include "sqltables.h"

#include "common/registry/takeover.h"
#include "common/registry/transfercode.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"

using namespace Qt::StringLiterals;

namespace common::extracts {

namespace {

// The columns of the transfer table but its code, as the source sends them.
data::Result copyColumns(data::Session &session, const PedigreeTransferTables::Copy &copy, QString *into, QString *from)
{
    // The Latin-1 bytes are a temporary that lives to the end of the statement, so the pointer
    // serves for the lookup alone.
    const data::TableDef *transfer = session.dictionary().table(copy.transfer.toLatin1().constData());
    const data::TableDef *source = session.dictionary().table(copy.source.toLatin1().constData());
    if (!transfer || !source)
        return data::Error(data::BackEndError, copy.transfer);
    // Both lists must grow together: the INSERT matches the nth name to the nth value.
    QStringList names, values;
    for (int i = 0; i < transfer->fieldCount; ++i) {
        const QString column = QString::fromLatin1(transfer->fields[i].column);
        // KOD is left out because the caller appends it with the stored code. Columns the source
        // lacks are skipped too and get a value only through `added`.
        if (column.compare(u"KOD"_s, Qt::CaseInsensitive) == 0 || source->fieldIndex(transfer->fields[i].name) < 0)
            continue;
        names << column;
        QString value = u"x."_s + column;
        // The replacement becomes an SQL text literal with its apostrophes doubled: O'Brien goes
        // in as 'O''Brien'.
        for (const auto &[name, replacement] : copy.replaced)
            if (name.compare(column, Qt::CaseInsensitive) == 0)
                value = u"'"_s + QString(replacement).replace(u'\'', u"''"_s) + u"'"_s;
        // Comes after the replacements, so an expression wins for a column named in both lists. It
        // goes in unquoted, as SQL.
        for (const auto &[name, expression] : copy.computed)
            if (name.compare(column, Qt::CaseInsensitive) == 0)
                value = expression;
        values << value;
    }
    // The placeholders are numbered by position, :added0, :added1 and so on, and the caller binds
    // them by the same index. A column listed here must be one the source lacks, or the INSERT
    // would name it twice.
    for (int i = 0; i < copy.added.size(); ++i) {
        names << copy.added.at(i).first;
        values << u":added%1"_s.arg(i);
    }
    *into = names.join(u", "_s);
    *from = values.join(u", "_s);
    return {};
}

} // namespace

QString pedigreeTransferCode(int organisation, quint32 order)
{
    // Padding widens a number but never cuts it: organisation 1000 would give ten characters, and
    // the split into three and six digits would be lost. The empty result is the sign of refusal.
    if (organisation < 0 || organisation > 999 || order > 999999)
        return {};
    return u"%1%2"_s.arg(organisation, 3, 10, QChar(u'0')).arg(order, 6, 10, QChar(u'0'));
}

PedigreeTransferOutcome transferPedigreeOrder(data::Session &session, const PedigreeTransferTables &tables, quint32 order,
                                              int organisation, qint32 today, const std::function<void(int step)> &progress)
{
    return transferPedigreeOrder(session, tables, PedigreeHandOver{order, organisation, 0, today}, progress);
}

PedigreeTransferOutcome transferPedigreeOrder(data::Session &session, const PedigreeTransferTables &tables,
                                              const PedigreeHandOver &handOver,
                                              const std::function<void(int step)> &progress)
{
    const quint32 order = handOver.order;
    const int organisation = handOver.organisation;
    const qint32 today = handOver.today;
    PedigreeTransferOutcome out;
    // A code of the program's own skips pedigreeTransferCode, and so its limits on the
    // organisation and order numbers.
    out.code = handOver.code.isEmpty() ? pedigreeTransferCode(organisation, order) : handOver.code;
    if (out.code.isEmpty()) {
        out.result = data::Error(data::BackEndError,
                                 u"Nalog %1 ne može da se prenese: kod prenosa prima najviše 999999 naloga organizacije do 999."_s
                                     .arg(order));
        return out;
    }
    // Zero passes here, since it means that no recipient is named.
    if (handOver.recipient < 0 || handOver.recipient > 999) {
        out.result = data::Error(data::BackEndError, u"Broj OOO koja preuzima grla mora biti od 1 do 999."_s);
        return out;
    }
    data::Result named = requireRoles({{"pedigree orders' table", &tables.head}, {"pedigree items' table", &tables.items}});
    if (named && tables.copies.isEmpty())
        named = missingRole(u"table handed over with the animals"_s);
    // Each check runs only while the earlier ones passed, so the first missing role is the one
    // reported. A copy with a `selection` needs no animal column, because the condition takes its
    // place.
    for (const PedigreeTransferTables::Copy &c : tables.copies)
        if (named)
            named = requireRoles({{"table handed over", &c.source}, {"transfer table", &c.transfer},
                                  {"column naming the animal handed over", c.selection.isEmpty() ? &c.animal : &c.selection}});
    if (!named) {
        out.result = named;
        return out;
    }
    const bool ownCode = !handOver.code.isEmpty();
    // With an own code the shown and the stored form are both that code, and the recipient plays
    // no part in them.
    out.issued = ownCode ? out.code : common::issuedCode(out.code);
    const QString stored = ownCode ? out.code : common::addressedTransferCode(out.code, handOver.recipient);
    QStringList labels{tables.head, tables.items};
    for (const PedigreeTransferTables::Copy &c : tables.copies)
        labels << c.source << c.transfer;
    if (data::Result r = openTables(session, labels); !r) {
        out.result = r;
        return out;
    }
    // Counts gather here and reach the outcome only on success, so a rolled-back transfer reports
    // no copied rows.
    QList<int> rows;
    int step = 0;
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        for (const PedigreeTransferTables::Copy &c : tables.copies) {
            // Whoever it was handed to before: the code's rows for a recipient begin
            // with the code and "/", compared as text, so that a '%' or '_' in the
            // code matches only itself and never reaches another code's rows.
            const QString head = out.code + u'/';
            // For the code 012000345 the prefix is "012000345/", so the first ten characters of
            // KOD are compared.
            const QString begins = session.dialect().substring(u"KOD"_s, u"1"_s, QString::number(head.size()));
            data::Statement remove(session, u"DELETE FROM {%1} WHERE KOD = :kod OR %2 = :addressed"_s.arg(c.transfer, begins));
            remove.bind(u"kod"_s, out.code);
            remove.bind(u"addressed"_s, head);
            // Counted before the statement runs, so on failure `step` names the one that failed.
            // With two copied tables the deletes are steps 1 and 3, the copies 2 and 4, and the
            // order is step 5.
            ++step;
            if (data::Result r = remove.exec(); !r)
                return r;
            if (progress)
                progress(step);
            QString into, from;
            ++step;
            if (data::Result r = copyColumns(session, c, &into, &from); !r)
                return r;
            const QString selection = c.selection.isEmpty()
                                          ? u"x.%1 IN (SELECT s.ID FROM {%2} s WHERE s.BROJ = :o)"_s.arg(c.animal, tables.items)
                                          : c.selection;
            // The five texts are put in by one arg() call, in a single pass, so a "%1" inside a
            // replaced value is not taken for a placeholder.
            data::Statement insert(session, u"INSERT INTO {%1} (%2, KOD) SELECT %3, :kod FROM {%4} x WHERE %5"_s
                                                .arg(c.transfer, into, from, c.source, selection));
            insert.bind(u"kod"_s, stored);
            insert.bind(u"o"_s, order);
            for (int i = 0; i < c.added.size(); ++i)
                insert.bind(u"added%1"_s.arg(i), c.added.at(i).second);
            if (data::Result r = insert.exec(); !r)
                return r;
            rows << insert.rowsAffected();
            if (progress)
                progress(step);
        }
        ++step;
        data::Statement head(session, u"UPDATE {%1} SET KOD = :issued, %2 = :today WHERE BROJ = :o"_s.arg(tables.head, tables.codeDay));
        head.bind(u"issued"_s, out.issued);
        head.bind(u"today"_s, today);
        head.bind(u"o"_s, order);
        if (data::Result r = head.exec(); !r)
            return r;
        // An order number that matches no row is noticed only here; returning the error undoes the
        // deletes and copies already made.
        if (head.rowsAffected() != 1)
            return data::Error(data::RecordNotAvailable, u"Nalog %1 nije upisan."_s.arg(order));
        // Told while the transaction is still open, so a step reported as done can still be rolled
        // back.
        if (progress)
            progress(step);
        return {};
    });
    if (out.result)
        out.rows = rows;
    else
        out.failedStep = step;
    return out;
}

} // namespace common::extracts
