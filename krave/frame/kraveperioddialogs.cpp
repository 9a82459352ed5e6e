/*
 * Connects the shared period dialogs to Krave's breed and organisation tables. onSession() builds
 * four callbacks around one session: two check a typed code with a key fetch, two open a selection
 * list and read the chosen row back. Codes travel through the session's record buffers, so a
 * buffer is filled before each call and read straight after it.
 */
#include "kraveperioddialogs.h"

#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

namespace krave {

namespace {

// The breed table by RAS:Po_Rasi and the regional organisations by SLU:Po_ShSluzbe.
PeriodLookups onSession(const std::shared_ptr<data::Session> &session)
{
    PeriodLookups onData;
    // The lambda holds the shared pointer by value, so the session lives at least as long as the
    // lookups.
    onData.breedExists = [session](const QString &breed) {
        data::TableAccess &table = session->access<Rase>();
        // A breed table that cannot be opened lets the code pass as known.
        if (!table.open())
            return true;
        session->record<Rase>().RASA = breed;
        const bool found = bool(table.fetch(Rase::Key::Po_Rasi));
        table.close();
        return found;
    };
    onData.organisationName = [session](int code) -> std::optional<QString> {
        data::TableAccess &table = session->access<Sluzbe>();
        // Here a failed open gives the same answer as an unknown code: no name.
        if (!table.open())
            return std::nullopt;
        session->record<Sluzbe>().SH_SLUZBE = qint16(code);
        std::optional<QString> name;
        if (table.fetch(Sluzbe::Key::Po_ShSluzbe))
            name = session->record<Sluzbe>().NAZIV1.trimmed();
        table.close();
        return name;
    };
    // The lists in select mode leave the chosen row in the session's buffer.
    onData.chooseBreed = [session](const QString &current, const ui::ProcedureCall &call,
                                   QWidget *window) -> std::optional<QString> {
        session->record<Rase>().RASA = current;
        // Any answer but Completed returns nothing, so a cancelled list differs from choosing the
        // current breed again.
        if (ui::ProcedureRegistry::forCall(call).call(QStringLiteral("BrowseRase"), ui::RequestCode::Select, call, window)
            != ui::ResponseCode::Completed)
            return std::nullopt;
        return session->record<Rase>().RASA.trimmed();
    };
    onData.chooseOrganisation = [session](int current, const ui::ProcedureCall &call,
                                          QWidget *window) -> std::optional<int> {
        session->record<Sluzbe>().SH_SLUZBE = qint16(current);
        if (ui::ProcedureRegistry::forCall(call).call(QStringLiteral("BrowseSluzbe"), ui::RequestCode::Select, call, window)
            != ui::ResponseCode::Completed)
            return std::nullopt;
        return int(session->record<Sluzbe>().SH_SLUZBE);
    };
    return onData;
}

} // namespace

void registerPeriodDialogs(ui::ProcedureRegistry &registry)
{
    // The function itself is passed, not its result, because the lookups need a session.
    common::registerPeriodDialogs(registry, &onSession, QString::fromLatin1(kDefaultBreed));
}

} // namespace krave
