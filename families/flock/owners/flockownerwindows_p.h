#pragma once
// The flock owner register and form over a program's record types (FlockOwnerRegister, FlockOwnerForm) of flockowners.h.
// Included by flockowners.h where it stands.

namespace flock {

template<class T>
class FlockOwnerRegister : public FlockOwnerRegisterBase
{
public:
    explicit FlockOwnerRegister(const ui::ProcedureCall &call) : FlockOwnerRegisterBase(call, T::setup()) {}

protected:
    using Owners = typename T::Owners;
    using Places = typename T::Places;

    void declare(ui::ListDeclaration &declaration) override
    {
        using M = typename Places::Field;
        ui::ListDeclaration d =
            linkedOwnerRegisterRows<Owners, Places, typename T::Assistants, typename T::Contracts,
                                    typename T::Districts, typename T::Offices>(
                *setup().profile, {.nameKey = Owners::Key::PO_IMENU,
                                   .codeKey = Owners::Key::PO_SHVLASNIKA,
                                   .placeKey = Owners::Key::PO_SHMESTA,
                                   .nameLocator = ui::LocatorKind::Incremental,
                                   .storeSortOrder = false,
                                   .centralIdPicture = setup().centralIdZeroPadded ? QStringLiteral("@n08b") : QStringLiteral("@n_8b"),
                                   .registryLinked = [] { return flock::registryLink().usable(); }});
        m_placeField = Owners::Field::SH_MESTA;
        declareActions(d, Places::def(), M::SH_MESTA);
        declaration = std::move(d);
    }

    // "&UGOVOR": the highlighted owner's contract, merged into the window's
    // letter queue, printed by IspisUgovora, then the queue emptied. A
    // contract type without a template prints an empty contract; one whose
    // type, place or office cannot be read is told and prints nothing.
    void printContract() override
    {
        // A contract that could not be made has been told: nothing is printed.
        const QByteArray contract = flockOwnerContract<T>(*session(), window());
        if (contract.isNull())
            return;
        common::LetterQueue &queue = call().session->template attachment<common::LetterQueue>();
        queue.add(contract);
        callProcedure(QStringLiteral("IspisUgovora"));
        queue.clear();
    }

    // The farm program learns its organisation and owner from this file.
    void writeFarmFile() override
    {
        const Owners &owner = session()->template record<Owners>();
        common::writeFarmFile(*this, setup().farmFile, setup().farmCopy,
                              {.organisation = ui::AppState::instance().organisationNumber(),
                               .owner = owner.SH_VLASNIKA.trimmed(),
                               .name = owner.IME.trimmed(),
                               .program = setup().profile->program},
                              setup().farmAsksOverOthers);
    }
};

template<class T>
class FlockOwnerForm : public FlockOwnerFormBase
{
    using Owners = typename T::Owners;

public:
    explicit FlockOwnerForm(const ui::ProcedureCall &call)
        : FlockOwnerFormBase(call, *T::setup().profile,
                             {&Owners::def(), &T::Places::def(), &T::Assistants::def(), &T::Methods::def(),
                              &T::Contracts::def(), T::setup().centralIdZeroPadded,
                              T::setup().contractPromptsColon})
    {
    }

protected:
    // The holding picker leaves its choice in the session's holdings buffer;
    // an active owner is linked to it (his office and identifiers written into
    // the registry's row) and the form takes its ID. Anything else keeps the ID
    // shown.
    void pickHolding() override
    {
        using Places = typename T::Places;
        using Offices = typename T::Offices;
        if (isViewMode())
            return;
        takeScreen();
        if (callProcedure(QStringLiteral("BrowsePKPOup"), ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return;
        data::Session &s = *session();
        const Owners &v = this->template record<Owners>();
        flock::HoldingOwner owner{.active = v.NEAKTIVAN == 0, .bpg = v.BPG, .hid = v.HID, .jmbg = v.JMBG};
        Places place;
        Offices office;
        if (const data::Result r = readOwnerOffice(s, v.SH_MESTA, place, office); !r) {
            ui::MessageBox::show(officeNotReadText(r), QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1,
                                 false, window());
            return;
        }
        owner.regionalOrganisation = office.IDROO_O;
        if (owner.active && owner.regionalOrganisation == 0 && T::setup().holdingNeedsOffice) {
            ui::MessageBox::show(missingOfficeText(), QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1,
                                 false, window());
            return;
        }
        const qint32 id = linkHolding<typename T::Holdings>(s, owner, window());
        if (id != 0)
            this->template record<Owners>().IDPO_O = id;
        refresh();
    }
};

} // namespace flock
