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
                                   .registryReached = [] { return common::registryLink().reachable; }});
        m_placeField = Owners::Field::SH_MESTA;
        declareActions(d, Places::def(), M::SH_MESTA);
        declaration = std::move(d);
    }

    // "&UGOVOR": the highlighted owner's contract, merged into the window's
    // letter queue, printed by IspisUgovora, then the queue emptied. A
    // contract type without a template prints an empty contract.
    void printContract() override
    {
        common::LetterQueue &queue = call().session->template attachment<common::LetterQueue>();
        queue.add(flockOwnerContract<T>(*session()));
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
    using V = typename Owners::Field;

public:
    explicit FlockOwnerForm(const ui::ProcedureCall &call)
        : FlockOwnerFormBase(call, *T::setup().profile, V::IDPO_O)
    {
    }

protected:
    void declare() override
    {
        using namespace Qt::StringLiterals;
        using Places = typename T::Places;
        using Assistants = typename T::Assistants;
        using Methods = typename T::Methods;
        using Contracts = typename T::Contracts;
        using ui::codeLookup;
        this->template setTable<Owners>(u"Form VLASNICI"_s);
        addTab(u"&1) General"_s);
        entry(u"Šifra"_s, V::SH_VLASNIKA, u"@s4"_s).required();
        entry(u"KVIRN:"_s, V::SHKVIRN, u"@n6"_s);
        entry(u"ID GOO"_s, V::IDPO_O, u"@n08"_s).readOnly();
        {
            auto *holding = new QPushButton(u"..."_s);
            holding->setObjectName(u"pickHolding"_s);
            holding->setToolTip(u"BrowsePKPOup"_s);
            addControl(holding);
            connect(holding, &QPushButton::clicked, this, [this] { pickHolding(); });
        }
        checkBox(u"NEAKTIVAN"_s, V::NEAKTIVAN);
        entry(u"Prezime i ime"_s, V::IME, u"@s25"_s);
        entry(u"Ime oca"_s, V::IMEOCA, u"@s20"_s);
        entry(u"JMBG"_s, V::JMBG, u"@s13"_s);
        entry(u"Dokument JMBG"_s, V::JMBGFILE, u"@s64"_s);
        documentButton(V::JMBGFILE, u"lk"_s);
        entry(u"Broj LK"_s, V::LK, u"@s10"_s);
        entry(u"MUP:"_s, V::SUP, u"@s25"_s);
        entry(u"Šifra mesta"_s, V::SH_MESTA, u"@s5"_s)
            .lookup(codeLookup<Places>(Places::Field::SH_MESTA, Places::Key::PO_SIFRI, u"BrowseMesta"_s))
            .show(ui::fieldOf<Places>(Places::Field::NAZIV), u"@s25"_s);
        entry(u"Adresa"_s, V::ADRESA, u"@s25"_s);
        entry(u"BPG"_s, V::BPG, u"@P############P"_s);
        entry(u"Dokument BPG"_s, V::BPGFILE, u"@s64"_s);
        documentButton(V::BPGFILE, u"bpg"_s);
        entry(u"PIB"_s, V::PIB, u"@s13"_s);
        entry(u"Matični broj"_s, V::MATBROJ, u"@s10"_s);
        entry(u"e Mail"_s, V::EMAIL, u"@s50"_s);
        entry(u"Direkor"_s, V::DIREKTOR, u"@s30"_s);
        entry(u"Banka"_s, V::BANKA, u"@s25"_s);
        entry(u"RAČUN"_s, V::RACUN, u"@s20"_s);
        entry(u"Telefoni"_s, V::TELEFON1, u"@s10"_s);
        entry(u"Telefon 2"_s, V::TELEFON2, u"@s10"_s);
        date(u"Poslednja kontrola:"_s, V::POSLEDNJAKONTROLA, u"@d5b"_s);
        entry(u"Asistent"_s, V::SHASIST, u"@n03"_s)
            .lookup(codeLookup<Assistants>(Assistants::Field::SHASIST, Assistants::Key::Po_ShAsist, u"BrowseAsist"_s))
            .show(ui::fieldOf<Assistants>(Assistants::Field::NAZIV), u"@s30"_s);
        // A method of 0 is taken without a lookup.
        entry(u"Metod"_s, V::SHMETODE, u"@n02"_s)
            .lookup(ui::fieldOf<Methods>(Methods::Field::SHMETODE), Methods::Key::PO_METODU, u"BrowseMetode"_s)
            .show(ui::fieldOf<Methods>(Methods::Field::OPISMETODE), u"@s30"_s);
        entry(u"Način držanja"_s, V::NACINDRZANJA, u"@s60"_s);

        addTab(u"2) HID"_s);
        const int holdings[3][3] = {{V::HID1, V::ADRESA_HID1, V::MESTO_HID1},
                                    {V::HID2, V::ADRESA_HID2, V::MESTO_HID2},
                                    {V::HID3, V::ADRESA_HID3, V::MESTO_HID3}};
        for (int i = 0; i < 3; ++i) {
            entry(u"HID %1:"_s.arg(i + 1), holdings[i][0], u"@s20"_s);
            entry(u"ADRESA HID %1:"_s.arg(i + 1), holdings[i][1], u"@s50"_s);
            entry(u"MESTO HID %1:"_s.arg(i + 1), holdings[i][2], u"@s50"_s);
        }

        addTab(u"3) RASE"_s);
        const int breeds[] = {V::RASA1, V::RASA2, V::RASA3};
        for (int i = 0; i < 3; ++i)
            entry(u"RASA %1:"_s.arg(i + 1), breeds[i], u"@s25"_s);

        addTab(u"4) UGOVOR"_s);
        entry(u"Vrsta ugovora:"_s, V::SH_UGOVORA, u"@s5"_s)
            .lookup(codeLookup<Contracts>(Contracts::Field::SH_UGOVORA, Contracts::Key::Po_ShUgovora, u"BrowseUgovori"_s))
            .show(ui::fieldOf<Contracts>(Contracts::Field::NAZIVUGOVORA), u"@s30"_s);
        entry(u"Broj ugovora:"_s, V::BROJUGOVORA, u"@s8"_s);
        date(u"Datum ugovora"_s, V::DATUMUGOVORA, u"@d5b"_s);
        date(u"Datum raskida ugovora:"_s, V::DATUMRASKIDA, u"@d5b"_s);
        entry(u"Razlog raskida ugovora:"_s, V::RAZLOGRASKIDA, u"@s50"_s);
    }

    // A new owner keeps the small ruminants.
    void primeRecord() override
    {
        this->template record<Owners>().OVCEKOZE = 1;
    }

    int startup() override
    {
        m_inactiveAtOpen = this->template record<Owners>().NEAKTIVAN != 0;
        const int level = FlockOwnerFormBase::startup();
        // The personal (or registration) number is digits only.
        if (ui::FormField *jmbg = this->field(V::JMBG))
            if (auto *edit = qobject_cast<QLineEdit *>(jmbg->widget()))
                edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,13}")), edit));
        return level;
    }

    bool save() override
    {
        if (!FlockOwnerFormBase::save())
            return false;
        const Owners &v = this->template record<Owners>();
        cullWhenDeactivated(m_inactiveAtOpen, v.NEAKTIVAN != 0, v.SH_VLASNIKA);
        return true;
    }

private:
    // The holding picker leaves its choice in the session's holdings buffer;
    // an active owner is linked to it (his office and identifiers written into
    // the registry's row) and the form takes its ID. Anything else keeps the ID
    // shown.
    void pickHolding()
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
        common::HoldingOwner owner{.active = v.NEAKTIVAN == 0, .bpg = v.BPG, .hid = v.HID, .jmbg = v.JMBG};
        s.record<Places>().SH_MESTA = v.SH_MESTA;
        if (s.access<Places>().open() && s.access<Places>().fetch(Places::Key::PO_SIFRI)) {
            s.record<Offices>().SH_SLUZBE = s.record<Places>().SH_SLUZBE;
            if (s.access<Offices>().open() && s.access<Offices>().fetch(Offices::Key::PO_SHSLUZBE))
                owner.regionalOrganisation = s.record<Offices>().IDROO_O;
        }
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

    bool m_inactiveAtOpen = false;
};

} // namespace flock
