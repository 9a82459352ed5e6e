#pragma once
// The period dialogs' lookups on a program's breed and regional-organisation
// tables (perioddialogs.h), for registerPeriodDialogs():
//
//   common::registerPeriodDialogs(registry, &common::periodLookupsOn<Rase, Sluzbe>, "ANGUS");
//
// `Breeds` has the text RASA and the key Po_Rasi; `Organisations` the code
// SH_SLUZBE, the name NAZIV1 and the key Po_ShSluzbe. The pickers are the lists
// "BrowseRase" and "BrowseSluzbe" in select mode, which leave the chosen row in
// the session's buffer.

#include "perioddialogs.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

namespace common {

// The breed's lookups alone: a breed exists when `Breeds` has it by `key`
// (or the table does not open), and is chosen in "BrowseRase". With
// `closeAfterLookup` the table is closed after each lookup.
template<class Breeds>
PeriodLookups breedLookupsOn(const std::shared_ptr<data::Session> &session, int key, bool closeAfterLookup)
{
    PeriodLookups onData;
    onData.breedExists = [session, key, closeAfterLookup](const QString &breed) {
        data::TableAccess &table = session->access<Breeds>();
        if (!table.open())
            return true;
        session->record<Breeds>().RASA = breed;
        const bool found = bool(table.fetch(key));
        if (closeAfterLookup)
            table.close();
        return found;
    };
    onData.chooseBreed = [session](const QString &current, const ui::ProcedureCall &call,
                                   QWidget *window) -> std::optional<QString> {
        session->record<Breeds>().RASA = current;
        if (ui::ProcedureRegistry::forCall(call).call(QStringLiteral("BrowseRase"), ui::RequestCode::Select, call, window)
            != ui::ResponseCode::Completed)
            return std::nullopt;
        return session->record<Breeds>().RASA.trimmed();
    };
    return onData;
}

template<class Breeds, class Organisations>
PeriodLookups periodLookupsOn(const std::shared_ptr<data::Session> &session)
{
    PeriodLookups onData = breedLookupsOn<Breeds>(session, Breeds::Key::Po_Rasi, true);
    onData.organisationName = [session](int code) -> std::optional<QString> {
        data::TableAccess &table = session->access<Organisations>();
        if (!table.open())
            return std::nullopt;
        session->record<Organisations>().SH_SLUZBE = qint16(code);
        std::optional<QString> name;
        if (table.fetch(Organisations::Key::Po_ShSluzbe))
            name = session->record<Organisations>().NAZIV1.trimmed();
        table.close();
        return name;
    };
    onData.chooseOrganisation = [session](int current, const ui::ProcedureCall &call,
                                          QWidget *window) -> std::optional<int> {
        session->record<Organisations>().SH_SLUZBE = qint16(current);
        if (ui::ProcedureRegistry::forCall(call).call(QStringLiteral("BrowseSluzbe"), ui::RequestCode::Select, call, window)
            != ui::ResponseCode::Completed)
            return std::nullopt;
        return int(session->record<Organisations>().SH_SLUZBE);
    };
    return onData;
}

} // namespace common
