#include "lettersupport.h"

#include "krave/frame/kraveprofile.h"
#include "krave_dict/tables/HIDOVI.h"

namespace krave::Internal {

QStringList ownerHoldings(data::Session &session, const QString &owner, int count)
{
    HIDOVI &buffer = session.record<HIDOVI>();
    const HIDOVI saved = buffer;
    data::TableAccess &access = session.access<HIDOVI>();
    QStringList out;
    if (access.open()) {
        buffer = HIDOVI();
        buffer.SH_VLASNIKA = owner;
        for (data::Result r = access.first(HIDOVI::Key::PO_HIDU, 1); r && out.size() < count; r = access.next())
            out << clipped(buffer.HID);
        access.close();
    }
    buffer = saved;
    return out;
}

QString firmName() { return setting(settings::kOrganisationName); }

} // namespace krave::Internal
