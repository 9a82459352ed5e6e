/*
 * Opens the two standard entry orders and copies bull identifiers into calvings that have none,
 * then tells the user how it went. The registered procedure calls openOrdersAndBullIds on the
 * call's session, turns the result into text with entryOrdersOutcome and maps it to a response
 * code. The tables are opened before the transaction starts; the inserts and the update inside it
 * stand or fall together.
 */
#include "entryorders.h"

#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/Nalozi.h"
#include "goveda_dict/tables/Promene.h"

#include "platform/core/daynumber.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace goveda {

EntryOrdersResult openOrdersAndBullIds(data::Session &session)
{
    EntryOrdersResult out;
    // Tables nobody has written yet are made (empty) first.
    if (out.result = data::openTableList(session, {&Nalozi::def(), &Promene::def(), &BIKOVI::def()}); !out.result)
        return out;
    const data::Dialect &d = session.dialect();
    int added = 0;
    int filled = 0;
    // A failed Result returned from the lambda ends the run and takes back the orders already
    // inserted, so no half-done state remains.
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        const qint32 opened = core::dayNumber(2005, 1, 1);
        for (const auto &[order, text] : {std::pair{u"LAKT"_s, u"LAKTACIJE"_s}, std::pair{u"TELE"_s, u"TELENJA"_s}}) {
            data::Result read;
            // Only the column is folded, since the bound number is already in capitals: a stored
            // "lakt" folds to "LAKT" and counts as present. A new order number in this list must
            // be in capitals too.
            const QVariant found = data::scalar(session, u"SELECT COUNT(*) FROM {Nalozi} WHERE %1 = :nalog"_s.arg(d.fold(u"NALOG"_s)),
                                                {{u"nalog"_s, order}}, &read);
            // Checked before the count is used, because a failed read could otherwise pass for 0
            // and lead to an insert.
            if (!read)
                return read;
            if (found.toInt() > 0)
                continue;
            if (data::Result r = data::exec(session, u"INSERT INTO {Nalozi} (NALOG, SH_MESTA, DATUM, OPIS) "
                                                     u"VALUES (:nalog, '', :datum, :opis)"_s,
                                            {{u"nalog"_s, order}, {u"datum"_s, opened}, {u"opis"_s, text}});
                !r)
                return r;
            ++added;
        }
        // The bull of a calving is the register's row of its herd-book number;
        // the unqualified BIK_OS is the calving's (the register has no such column).
        const QString bull = u"FROM {BIKOVI} b WHERE %1 = %2 AND b.ID IS NOT NULL AND %3 <> ''"_s.arg(
            d.fold(u"b.HB"_s), d.fold(u"BIK_OS"_s), d.rightTrim(u"b.ID"_s));
        // NULL needs its own test, as comparing it with '' is never true in SQL. The right trim
        // makes a field of spaces count as blank as well.
        const QString blank = u"(ID_BIKA IS NULL OR %1 = '')"_s.arg(d.rightTrim(u"ID_BIKA"_s));
        // The register's identifier is wider than the calving's: it is cut to what the calving holds.
        const int width = Promene::def().fields[Promene::Field::ID_BIKA].maxChars;
        // MIN settles on one identifier when several register rows share a herd-book number.
        // EXISTS repeats the same bull condition, so a calving without a matching bull is left
        // alone instead of being set to NULL, and is not counted. For example "RS0123456789012345"
        // is cut to 14 characters and stored as "RS012345678901". Filled rows fail the blank test,
        // so a second run counts 0.
        return data::exec(session, u"UPDATE {Promene} SET ID_BIKA = (SELECT MIN(%1) %2) WHERE %3 AND EXISTS (SELECT 1 %2)"_s.arg(
                                       d.rightTrim(d.substring(u"b.ID"_s, u"1"_s, QString::number(width))), bull, blank),
                          {}, &filled);
    });
    // The counts are handed over only after the transaction succeeded; after a rollback both stay
    // 0, whatever the lambda had counted.
    if (out.result) {
        out.ordersAdded = added;
        out.calvingsFilled = filled;
    }
    return out;
}

namespace {

ui::ResponseCode openOrdersWithBullIds(const ui::ProcedureCall &call)
{
    // Without a session the procedure ends as cancelled and shows no message.
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const EntryOrdersResult r = openOrdersAndBullIds(*call.session);
    ui::MessageBox::show(entryOrdersOutcome(r), QString(),
                         r.result ? ui::MessageIcon::Information : ui::MessageIcon::Exclamation);
    return r.result ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace

QString entryOrdersOutcome(const EntryOrdersResult &r)
{
    // The error is read only on the failure path, where the result holds one.
    if (r.result)
        return u"Nalozi su otvoreni"_s;
    return u"Nalozi nisu otvoreni i ID bikova nisu upisani: baza podataka nije prihvatila upis, pa ništa nije "
           u"promenjeno. Proverite vezu sa bazom i pokušajte ponovo.\n"_s
           + r.result.error().engineWords();
}

void registerEntryOrders(ui::ProcedureRegistry &registry)
{
    registry.add({u"OtvoriNalogeIDBikova"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession, &openOrdersWithBullIds});
}

} // namespace goveda
