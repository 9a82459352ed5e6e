// The period dialogs OdDoDatuma and OdDoDatumaRasa ("ODREDI PERIOD", a
// period kept only on OK; the breed looked up in Rase and picked in
// BrowseRase) and the copies dialog IzborBrojaKopija (a cancel offers 1).

#include "procedures.h"

#include "koze_dict/tables/Rase.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/periodlookups.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

common::PeriodLookups onSession(const std::shared_ptr<data::Session> &session)
{
    common::PeriodLookups onData;
    onData.breedExists = [session](const QString &breed) {
        data::TableAccess &table = session->access<Rase>();
        if (!table.open())
            return true;
        session->record<Rase>().RASA = breed;
        return bool(table.fetch(Rase::Key::PO_RASI));
    };
    onData.chooseBreed = [session](const QString &current, const ui::ProcedureCall &call,
                                   QWidget *window) -> std::optional<QString> {
        session->record<Rase>().RASA = current;
        if (common::callersRegistry(call).call(u"BrowseRase"_s, ui::RequestCode::Select, call, window)
            != ui::ResponseCode::Completed)
            return std::nullopt;
        return session->record<Rase>().RASA.trimmed();
    };
    return onData;
}

} // namespace

void registerRegistryDialogs(ui::ProcedureRegistry &registry)
{
    common::NamedPeriodDialogs dialogs;
    dialogs.period = u"OdDoDatuma"_s;
    dialogs.periodAndBreed = u"OdDoDatumaRasa"_s;
    dialogs.title = u"ODREDI PERIOD"_s;
    dialogs.fromPrompt = u"OD DATUMA"_s;
    dialogs.toPrompt = u"DO DATUMA"_s;
    dialogs.breedPrompt = u"RASA:"_s;
    common::registerNamedPeriodDialogs(registry, &onSession, dialogs);
    common::registerCopiesDialog(registry, {.title = u"ODREDI BROJ KOPIJA"_s, .prompt = u"BROJ KOPIJA:"_s, .most = 255});
}

} // namespace koze
