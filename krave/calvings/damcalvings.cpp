/*
 * Takes the user from a list of dam candidates to the calvings of the chosen one, and from there
 * to a form that writes the calling animal's IDG into a calving. The windows hand over nothing but
 * the session's record buffers: GRLA carries the calling animal, Majke the candidate, and Promene
 * the calving the form works on. Another caller of these windows must therefore fill the same
 * buffers first. The variant that reads the cow from Osemen opens no form.
 */
#include "damcalvings.h"

#include "calvings.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "families/cattle/calvingregister/calvinglists.h"
#include "families/cattle/calvings/calvingform.h"
#include "families/cattle/calvings/calvingfills.h"
#include "platform/core/picture.h"
#include "platform/data/tablerelations.h"
#include "platform/data/session.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace krave {

// ---- VidiMajke ----

VidiMajke::VidiMajke(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

void VidiMajke::declare(ui::ListDeclaration &declaration)
{
    using M = Majke::F;
    ui::ListOf<Majke> d;
    d.title = QStringLiteral("IZABERI MAJKU");
    d.headerSorting = true;
    d.column(QStringLiteral("SIFRA"), M::SH_VLASNIKA, QStringLiteral("@s4"));
    d.column(QStringLiteral("TETOVIR GRLA"), M::TETOVIR_GR, QStringLiteral("@s13"));
    d.column(QStringLiteral("IDG"), M::IDG, QStringLiteral("@s13"));
    d.column(QStringLiteral("HB"), M::HB, QStringLiteral("@s10"));
    d.column(QStringLiteral("IME_GRLA"), M::IME_GRLA, QStringLiteral("@s20"));
    d.column(QStringLiteral("DATUM"), M::DATUM, QStringLiteral("@D5"));
    d.column(QStringLiteral("RASA"), M::RASA, QStringLiteral("@s25"));
    d.order(QStringLiteral("&1) ID"), Majke::Key::Po_IDG, ui::LocatorKind::Incremental);
    d.order(QStringLiteral("&2) TETOVIR"), Majke::Key::PO_TG, ui::LocatorKind::Step);
    d.order(QStringLiteral("&3) VLASNIK"), Majke::Key::Po_Vlasniku, ui::LocatorKind::Step);
    d.queryButton = QStringLiteral("UPIT");
    d.queryFromColumns();
    // TelenjaMajke finds its cow through the Majke buffer, so the action has to go with the
    // current row.
    d.action({.name = QStringLiteral("calvings"), .text = QStringLiteral("VIDI TELENJA"),
              .procedure = QStringLiteral("TelenjaMajke"), .withCurrentRow = true});
    declaration = std::move(d);
}

int VidiMajke::startup()
{
    if (const int refused = ListWindow::startup())
        return refused;
    auto *top = new QHBoxLayout;
    // Read once at opening, so the label keeps the calling animal's TM while the highlight moves
    // through the candidates.
    auto *tattoo = new QLabel(core::Picture::cached(QStringLiteral("@s13")).format(session()->record<GRLA>().TM));
    tattoo->setObjectName(QStringLiteral("TM"));
    top->addWidget(tattoo);
    top->addStretch();
    topArea()->addLayout(top);
    return 0;
}

// ---- TelenjaMajke, VidiTelenja ----

CowCalvings::CowCalvings(const ui::ProcedureCall &call, Of of) : ui::ListWindow(call), m_of(of) {}

void CowCalvings::declare(ui::ListDeclaration &declaration)
{
    using P = Promene::F;
    ui::ListOf<Promene> d;
    d.title = QStringLiteral("TELENJA");
    d.headerSorting = true;
    const bool dam = m_of == Of::Dam;
    if (dam)
        d.form = QStringLiteral("IzborTelenja");
    cattle::chosenCalvingColumns(d, dam, dam ? QStringLiteral("@s13") : QStringLiteral("@s12"));
    d.order(QStringLiteral("&1) ID"), Promene::Key::Po_IDG_T, ui::LocatorKind::None);
    // The lambdas read the buffer when KRAVA is evaluated, not while the list is being declared;
    // they hold the bare session pointer, which must stay valid as long as the list uses them.
    data::Session *s = session();
    if (dam)
        d.value(QStringLiteral("KRAVA"), [s] { return cattle::calvingFormText(s->record<Majke>().IDG); });
    else
        d.value(QStringLiteral("KRAVA"), [s] { return cattle::calvingFormText(s->record<Osemen>().IDG); });
    // A Promene row whose DATUM_T is 0 is left out even when its IDG matches KRAVA.
    d.filter = QStringLiteral("PRO:IDG = KRAVA AND PRO:DATUM_T <> 0");
    cattle::colourDeadCalves(d, P::STATUS_T, QStringLiteral("M"));
    declaration = std::move(d);
}

int CowCalvings::startup()
{
    if (const int refused = ListWindow::startup())
        return refused;
    auto *row = new QHBoxLayout;
    if (m_of == Of::Dam)
        addAnimalLine(row, session()->record<GRLA>());
    addCalvingOrder(*this, row);
    row->addStretch();
    if (m_of == Of::Dam)
        topArea()->addLayout(row);
    else
        bottomArea()->insertLayout(0, row);
    return 0;
}

// ---- IzborTelenja ----

int IzborTelenja::startup()
{
    // The day, the owner's assistant and the refusal come before the base startup: a refused
    // request returns 1 and the form's own startup never runs. m_storedDay keeps DATUM_T as it was
    // before any editing, which save() needs later.
    const ui::RequestCode request = formRequest();
    m_storedDay = session()->record<Promene>().DATUM_T;
    // The right is that of the assistant serving the dam's owner, read now.
    const data::Result owner = readAssistantOfCow(*session(), session()->record<Promene>().IDG, &m_ownerAssistant);
    if (calvingRequestRefused(request, m_storedDay, owner, m_ownerAssistant, window()))
        return 1;
    return FormWindow::startup();
}

void IzborTelenja::declare()
{
    cattle::declareChosenCalvingForm(*this, Promene::def(), QStringLiteral("@s13"));
}

// The calving shows the calling animal as its calf.
void IzborTelenja::onRefresh()
{
    // Writing only on a difference ends the cycle: with a blank ID_TELETA and calf 123, the first
    // pass stores 123 and refreshes, and a further pass finds both equal and does nothing. Both
    // sides go through calvingFormText so that they are compared in the same form.
    Promene &p = record<Promene>();
    const QString calf = cattle::calvingFormText(session()->record<GRLA>().IDG);
    if (cattle::calvingFormText(p.ID_TELETA) != calf) {
        p.ID_TELETA = calf;
        refresh();
    }
}

bool IzborTelenja::validate()
{
    return cattle::takeCalfsHolding<Promene, GRLA>(*this);
}

// The calving row only: the calf's own records are the animal form's.
bool IzborTelenja::save()
{
    // The service gets both days: if the calving stood at day 80000 and the user typed 80005,
    // storedDay is 80000 and day is 80005. The row is not written here but through writeRow, which
    // the service is handed along with the lock day and the user.
    common::CalvingWrite w;
    w.kind = common::CalvingWriteKind::Change;
    w.storedDay = m_storedDay;
    w.day = record<Promene>().DATUM_T;
    w.ownerAssistant = m_ownerAssistant;
    w.followUps = false;
    w.writeRow = [this] { return relations().update(); };
    common::CalvingSave service(*session(), calvingTables());
    const common::CalvingSaveResult r = service.save(w, registerLockDay(), calvingUser());
    if (!r.saved()) {
        showError(QString(), cattle::calvingSaveFailure(r));
        return false;
    }
    return true;
}

} // namespace krave
