#pragma once
// File / "Dozvoli uvid za ROO i GOO u matične listove" (`DozvoliUvid`):
// whether the regional and the main breeding organisation may look into the
// organisation's record sheets of one species, a byte of its row in the central
// list of organisations (OOOSIFRE, found by the registration number the
// settings hold). Each program names its record type and its species' byte:
//
//     common::registerViewPermission(registry, common::viewSwitch<OOOSIFRE, &OOOSIFRE::DOZVOLI_K>(),
//                                    u"MATICNIBROJ"_s, u"DOZVOLI_K"_s);
//
// The window keeps its place under the procedure's name and Enter passes by
// its buttons. OK writes the box's state (also when unchanged: a ticked box
// stores 1) and tells it; without the central row or database the write
// fails, is told with why and what to do (the engine's words after where the
// central database failed), nothing changes and the window answers
// cancelled. The start reads the same byte for the frame's mark.

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QString>

#include <functional>
#include <optional>

namespace ui { class ProcedureRegistry; }

namespace common {

// The species' byte of the organisation's central row: read (nothing when the
// row or the central database cannot be reached) and written (RecordNotFound
// without the row or a registration number, else the engine's failure).
struct ViewSwitch
{
    std::function<std::optional<bool>(data::Session &, const QString &registrationNumber)> read;
    std::function<data::Result(data::Session &, const QString &registrationNumber, bool allowed)> write;
};

template<class Central, quint8 Central::*Flag>
ViewSwitch viewSwitch()
{
    // The organisation's central row is in the buffer after a good answer.
    static const auto fetchRow = [](data::Session &session, const QString &number) -> data::Result {
        if (number.trimmed().isEmpty())
            return data::Error(data::RecordNotFound, QStringLiteral("no registration number"));
        session.record<Central>().IDOOO = number.trimmed();
        return session.access<Central>().fetch(Central::Key::PO_ID);
    };
    ViewSwitch s;
    s.read = [](data::Session &session, const QString &number) -> std::optional<bool> {
        data::TableAccess &table = session.access<Central>();
        if (!table.open())
            return std::nullopt;
        std::optional<bool> allowed;
        if (fetchRow(session, number))
            allowed = session.record<Central>().*Flag != 0;
        table.close();
        return allowed;
    };
    s.write = [](data::Session &session, const QString &number, bool allowed) -> data::Result {
        data::TableAccess &table = session.access<Central>();
        if (data::Result opened = table.open(); !opened)
            return opened;
        data::Result written = fetchRow(session, number);
        if (written) {
            session.record<Central>().*Flag = allowed ? 1 : 0;
            written = table.update();
        }
        table.close();
        return written;
    };
    return s;
}

// The start's question (common::Profile::viewAllowed): a row that cannot be
// read allows nothing.
std::function<bool(data::Session &, const QString &)> viewAllowedBy(ViewSwitch viewSwitch);

// What OK does: writes `allowed` to the organisation's switch and returns
// what the user is told; `stored` says whether it was written.
QString storeViewPermission(data::Session &session, const ViewSwitch &viewSwitch, const QString &registrationNumber,
                            bool allowed, bool *stored = nullptr);

// Registers DozvoliUvid over the switch; the registration number is the
// application state's setting `registrationSetting`, the box is named `boxName`.
void registerViewPermission(ui::ProcedureRegistry &registry, ViewSwitch viewSwitch,
                            const QString &registrationSetting, const QString &boxName);

} // namespace common
