/*
 * Narrows a program's code list to the production records of one animal. The list filters on that
 * animal and the form writes it into a new record, both taking it from the animals buffer of their
 * session through callersAnimal(). The list therefore runs on the caller's session, where the
 * caller's current animal stands in that buffer.
 */
#include "productionrecords.h"

#include "flockprofile.h"

#include "common/roles/rolemap.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/list/listwindow.h"

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

namespace {

// The caller's animal's identifier.
QVariant callersAnimal(data::Session &session, const FlockProfile &p)
{
    return session.access(*p.animals).sqlValue(p.identifier);
}

// The rows of the animal current in the caller's animal buffer.
class ProductionList : public ui::ListWindow
{
public:
    ProductionList(const ui::ProcedureCall &call, ui::ListDeclaration declaration, const FlockProfile &profile,
                   std::function<void(ui::ListDeclaration &)> adjust)
        : ui::ListWindow(call, std::move(declaration)), m_profile(profile), m_adjust(std::move(adjust))
    {
    }

protected:
    void declare(ui::ListDeclaration &d) override
    {
        // ANIMAL is handed over as a function, not as a value fixed at declaration; the filter
        // below refers to it by this name.
        d.value(u"ANIMAL"_s, [this] { return callersAnimal(*session(), m_profile); });
        d.filter = filterName(*m_profile.productionRecords, m_profile.related.productionAnimal) + u" = ANIMAL"_s;
        // Runs last, so the program's adjustment finds the animal filter already set. It must keep
        // that filter, or rows of other animals would appear.
        if (m_adjust)
            m_adjust(d);
    }

private:
    const FlockProfile &m_profile;
    std::function<void(ui::ListDeclaration &)> m_adjust;
};

// A new row belongs to the list's animal.
class ProductionForm : public ui::CodeListForm
{
public:
    ProductionForm(const ui::ProcedureCall &call, std::shared_ptr<const ui::CodeListSpec> spec,
                   const FlockProfile &profile)
        : CodeListForm(call, std::move(spec)), m_profile(profile)
    {
    }

protected:
    void primeRecord() override
    {
        (void)access().setSqlValue(m_profile.related.productionAnimal, callersAnimal(*session(), m_profile));
    }

private:
    const FlockProfile &m_profile;
};

} // namespace

void registerProductionRecords(ui::ProcedureRegistry &registry, const FlockProfile &profile, ui::CodeListSpec spec,
                               std::function<void(ui::ListDeclaration &)> adjust)
{
    // These settings replace whatever the program put in `spec`, because the ranging rests on
    // them. On a session of its own the list would not see the caller's animal buffer.
    spec.table = profile.productionRecords;
    spec.listName = profile.productionList;
    spec.formName = profile.productionForm;
    spec.listSession = ui::SessionUse::CallersSession;
    spec.picker = false;
    // The profile is captured by reference and must outlive the registered procedures; `adjust` is
    // copied into the closure.
    spec.runList = [&profile, adjust](const ui::ProcedureCall &call, ui::ListDeclaration d) {
        return (new ProductionList(call, std::move(d), profile, adjust))->execute();
    };
    spec.makeForm = [&profile](const ui::ProcedureCall &call, std::shared_ptr<const ui::CodeListSpec> s) {
        return new ProductionForm(call, std::move(s), profile);
    };
    spec.add(registry);
}

} // namespace flock
