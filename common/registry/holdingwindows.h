#pragma once
// The holdings of one owner (a program's `HIDOVI`, whose layout the programs
// share): the list BrowseHIDovi "HID brojevi" of the owner in the caller's
// owners buffer, its form UpdateHIDOVI "Form HIDOVI" whose "UPIS HIDa za sva
// grla" writes a changed identifier into the owner's animals once asked
// (offerHoldingWrite), and UpisHIDova, the fill of the missing identifiers
// once asked (fillMissingHoldings). A program registers them over its tables:
//
//   common::registerHoldingWindows<HIDOVI, VLASNICI>(registry, animalProfile(), holdingTables());
//
// A program that keeps its own list of holdings registers the form alone:
//
//   registry.add(common::holdingFormProcedure<HIDOVI, VLASNICI>(cowProfile(), {.asQuestion = true}));

#include "registerbatches.h"
#include "registrywindows.h"

#include "platform/data/session.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QCheckBox>

namespace common {

// What a program's holding form declares: `asQuestion`, the form's "Upis HID
// brojeva?" shows the question mark.
struct HoldingFormLook
{
    bool asQuestion = false;
};

namespace detail {

template<class HIDOVI, class VLASNICI>
class HoldingForm : public ui::FormOf<HIDOVI>
{
public:
    HoldingForm(const ui::ProcedureCall &call, const AnimalProfile &kind, HoldingFormLook look)
        : ui::FormOf<HIDOVI>(call), m_kind(kind), m_look(look)
    {
    }

protected:
    void declare() override
    {
        using F = typename HIDOVI::F;
        this->setTable(QStringLiteral("Form HIDOVI"));
        this->addTab(QStringLiteral("&1) General"));
        this->entry(QStringLiteral("HID:"), F::HID, QStringLiteral("@s12"));
        this->entry(QStringLiteral("ADRESA:"), F::HIDADRESA, QStringLiteral("@s50"));
        this->entry(QStringLiteral("MESTO:"), F::HIDMESTO, QStringLiteral("@s50"));
        m_write = new QCheckBox(QStringLiteral("UPIS HIDa za sva grla"));
        m_write->setObjectName(QStringLiteral("upisihid"));
        this->addControl(m_write);
    }

    // "UPIS HIDa za sva grla" is offered only for a change, once the form knows
    // its request.
    int startup() override
    {
        const int level = ui::FormOf<HIDOVI>::startup();
        if (level == 0)
            m_write->setVisible(this->formRequest() == ui::RequestCode::Change);
        return level;
    }

    // A holding added from the owner's list belongs to that owner.
    void primeRecord() override { this->record().SH_VLASNIKA = this->session()->template record<VLASNICI>().SH_VLASNIKA; }

    bool save() override
    {
        if (!ui::FormWindow::save())
            return false;
        if (this->formRequest() != ui::RequestCode::Change || !m_write->isChecked())
            return true;
        const HIDOVI &h = this->record();
        offerHoldingWrite(*this->session(), m_kind, h.SH_VLASNIKA, h.HID, this->window(), m_look.asQuestion);
        return true;
    }

private:
    const AnimalProfile &m_kind;
    HoldingFormLook m_look;
    QCheckBox *m_write = nullptr;
};

} // namespace detail

// UpdateHIDOVI "Form HIDOVI" over the program's kind of animal (which must
// outlive the registry), with the program's look.
template<class HIDOVI, class VLASNICI>
ui::ProcedureInfo holdingFormProcedure(const AnimalProfile &kind, HoldingFormLook look)
{
    return {.name = QStringLiteral("UpdateHIDOVI"),
            .kind = ui::ProcedureKind::Form,
            .sessionUse = ui::SessionUse::CallersSession,
            .entry = [&kind, look](const ui::ProcedureCall &call) {
                return (new detail::HoldingForm<HIDOVI, VLASNICI>(call, kind, look))->execute();
            }};
}

// `asQuestion`: the form's "Upis HID brojeva?" shows the question mark;
// `locator`: what typing in the owner's holdings does (moves to the identifier
// at or after the text, or narrows the list to the identifiers holding it).
template<class HIDOVI, class VLASNICI>
void registerHoldingWindows(ui::ProcedureRegistry &registry, const AnimalProfile &kind, const HoldingTables &tables,
                            bool asQuestion = false, ui::LocatorKind locator = ui::LocatorKind::Incremental)
{
    registry.add(QStringLiteral("BrowseHIDovi"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [locator](const ui::ProcedureCall &call) {
                     ui::ListDeclaration d;
                     d.title = QStringLiteral("HID brojevi");
                     d.template table<HIDOVI>();
                     d.form = QStringLiteral("UpdateHIDOVI");
                     d.headerSorting = true;
                     d.column(HIDOVI::Field::HID).picture = QStringLiteral("@s12");
                     d.column(HIDOVI::Field::HIDADRESA).picture = QStringLiteral("@s50");
                     d.column(HIDOVI::Field::HIDMESTO).picture = QStringLiteral("@s50");
                     // Typing finds the holding identifier among the owner's holdings.
                     d.order(QStringLiteral("&1) PO HIDU"), HIDOVI::Key::PO_HIDU, locator)
                         .locatorField = HIDOVI::Field::HID;
                     // The owner in the caller's owners buffer.
                     d.filter = QStringLiteral("HID:SH_VLASNIKA = VLASNIK");
                     std::shared_ptr<data::Session> s = call.session;
                     d.value(QStringLiteral("VLASNIK"), [s] { return s ? s->template record<VLASNICI>().SH_VLASNIKA : QString(); });
                     return ui::ListWindow::run(call, std::move(d));
                 });
    registry.add(holdingFormProcedure<HIDOVI, VLASNICI>(kind, {.asQuestion = asQuestion}));
    registry.add(QStringLiteral("UpisHIDova"), ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
                 [&kind, tables](const ui::ProcedureCall &call) { return runHoldingFill(call, kind, tables); });
}

} // namespace common
