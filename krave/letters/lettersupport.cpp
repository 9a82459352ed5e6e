/*
 * Reads an owner's holding identifiers through the session's HIDOVI buffer, which is saved first
 * and put back at the end, and takes the organisation's name from the settings.
 */
#include "lettersupport.h"

#include "krave/frame/kraveprofile.h"
#include "krave_dict/tables/HIDOVI.h"

namespace krave::Internal {

data::Result ownerHoldings(data::Session &session, const QString &owner, int count, QStringList *out)
{
    out->clear();
    HIDOVI &buffer = session.record<HIDOVI>();
    const HIDOVI saved = buffer;
    data::TableAccess &access = session.access<HIDOVI>();
    data::Result read = access.open();
    if (read) {
        buffer = HIDOVI();
        buffer.SH_VLASNIKA = owner;
        data::Result r = access.first(HIDOVI::Key::PO_HIDU, 1);
        for (; r && out->size() < count; r = access.next())
            *out << clipped(buffer.HID);
        // Running out of rows before `count` is reached ends in RecordNotFound, which readEnd
        // turns into success.
        read = readEnd(r);
        access.close();
    }
    buffer = saved;
    if (!read)
        out->clear();
    return read;
}

QString firmName() { return setting(settings::kOrganisationName); }

} // namespace krave::Internal
