/*
 * Adds the code rows that are missing, one table at a time, and reports how many were added and
 * which could not be. openEntryOrders() hands each row to ensureRow() as a function that fills a
 * blank record; the registered procedure runs it on its own session and shows the outcome. Running
 * it again adds nothing that is already there.
 */
#include "entryorders.h"

#include "lactationprocedures_p.h"

#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/Nalozi.h"
#include "krave_dict/tables/Rase.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace krave {

namespace {

// Adds the row `fill` describes unless its key exists. A row another
// workstation added meanwhile (the duplicate key) is no failure.
template<class Record>
void ensureRow(data::Session &s, int key, const QString &what, const std::function<void(Record &)> &fill,
               EntryOrdersResult &result)
{
    data::TableAccess &a = s.access<Record>();
    data::Result r = a.open();
    if (r) {
        Record &row = s.record<Record>();
        // The key fields must be in the record buffer before the fetch, which looks the row up by
        // them.
        row = Record();
        fill(row);
        r = a.fetch(key);
        if (r.ok()) {
            a.close();
            return;
        }
        if (r.code() == data::RecordNotFound) {
            // The buffer is blanked and filled again after the miss, so the insert writes only
            // what `fill` sets.
            row = Record();
            fill(row);
            r = a.insert();
            if (r.ok())
                ++result.added;
        }
        a.close();
    }
    // An open, fetch or insert that failed is noted here and not thrown, so one bad row does not
    // stop the rows after it.
    if (!r && r.code() != data::DuplicateKey)
        result.failed << what + u": "_s + r.text();
}

} // namespace

EntryOrdersResult openEntryOrders(data::Session &session)
{
    EntryOrdersResult result;
    ensureRow<Knjige>(session, Knjige::Key::Po_Knjizi, u"Knjiga"_s, [](Knjige &k) { k.NAZIV1 = u"."_s; }, result);
    // The empty function leaves the record blank, so the lookup and the insert both use the
    // default, empty code.
    ensureRow<Rase>(session, Rase::Key::Po_Rasi, u"Rasa"_s, [](Rase &) {}, result);
    // Both orders carry 1 January 2005 as their date, held as a day number.
    const qint32 opened = core::dayNumber(2005, 1, 1);
    ensureRow<Nalozi>(session, Nalozi::Key::Po_Nalogu, u"LAKT"_s, [opened](Nalozi &n) {
        n.NALOG = u"LAKT"_s;
        n.DATUM = opened;
        n.OPIS = u"LAKTACIJE"_s;
    }, result);
    ensureRow<Nalozi>(session, Nalozi::Key::Po_Nalogu, u"TELE"_s, [opened](Nalozi &n) {
        n.NALOG = u"TELE"_s;
        n.DATUM = opened;
        n.OPIS = u"TELENJA"_s;
    }, result);
    return result;
}

namespace Internal {

namespace {

ui::ResponseCode openOrders(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const EntryOrdersResult r = openEntryOrders(*call.session);
    if (!r.failed.isEmpty())
        ui::MessageBox::show(u"Nije dodato:\n"_s + r.failed.join(u'\n'), QString(), ui::MessageIcon::Exclamation);
    ui::MessageBox::show(u"Nalozi su otvoreni"_s, QString(), ui::MessageIcon::Information);
    return ui::ResponseCode::Completed;
}

} // namespace

void registerEntryOrders(ui::ProcedureRegistry &registry)
{
    registry.add({u"OtvoriNaloge"_s, ui::ProcedureKind::Process, ui::SessionUse::OwnSession, &openOrders, ui::DataUse::Writes});
}

} // namespace Internal

} // namespace krave
