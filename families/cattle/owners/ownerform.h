#pragma once
// What the cattle programs' owner forms share, a template over the program's
// owner records: the full form of the owner register and the short one of the
// owners by place (`UpdateVLASNICI`, `UpdateVLASNICI_M`) offer, when a change
// makes an active owner inactive, to cull his live animals ("Prekid
// kontrole"), and save the owner row and the culling in one transaction, so a
// failed write of either leaves both as they were; a document field has a
// "..." button beside it whose file dialog starts in the document kind's
// folder. The runs of fields both forms list alike are declared here, the
// program putting its own between them. `OwnerNoteForm` is an owner's dated
// note (`UpdateVLANAPOM`), and `ownerNotesList()` the list "NAPOMENE" of one
// owner's notes. The program declares its form's fields and what differs
// (OwnerFormLook).

#include "common/owners/ownerengine.h"
#include "common/owners/ownerprofile.h"

#include "platform/data/session.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtWidgets/QPushButton>

namespace cattle {

// Where a document button's file dialog starts: under the working folder, or
// under the data folder of the form's connection.
enum class DocumentsUnder { WorkingFolder, DataFolder };

// What one program's owner form does its own way.
struct OwnerFormLook
{
    const common::OwnerProfile &(*profile)();
    // The icon of the question whether to cull the owner's animals.
    ui::MessageIcon cullIcon;
    DocumentsUnder documents;
    // What stands between "HID" or "ADRESA" and the holding's number in the
    // full form's prompts (the short form writes them together).
    const char *fullHoldingGap;
};

template<class VLASNICI>
class OwnerForm : public ui::FormWindow
{
public:
    OwnerForm(const ui::ProcedureCall &call, bool full, const OwnerFormLook &look) : FormWindow(call), m_full(full), m_look(look) {}

    bool isFull() const { return m_full; }

protected:
    int startup() override
    {
        m_inactiveAtOpen = this->template record<VLASNICI>().NEAKTIVAN != 0;
        return FormWindow::startup();
    }

    bool save() override
    {
        const VLASNICI &v = this->template record<VLASNICI>();
        const common::OwnerProfile &profile = m_look.profile();
        if (!common::OwnerEngine::asksToCull(profile, formRequest() == ui::RequestCode::Change, m_inactiveAtOpen,
                                             v.NEAKTIVAN != 0)
            || !askToCull())
            return FormWindow::save();
        data::Session &s = *session();
        const data::Result r = common::OwnerEngine(s, profile).saveAndCull([this] { return relations().update(); },
                                                                            v.SH_VLASNIKA, ui::AppState::instance().today());
        if (!r) {
            const data::PlatformMessage m = r.error().message();
            showError(m.title, m.text.isEmpty() ? r.text() : m.text);
            return false;
        }
        return true;
    }

    // A "..." button beside the document field: its open-file dialog starts
    // in `folder` of the program's documents; a cancelled dialog empties the
    // path.
    void documentButton(ui::FormField &document, const QString &folder)
    {
        const int fieldIndex = document.fieldIndex();
        auto *button = new QPushButton(QStringLiteral("..."));
        button->setObjectName(QStringLiteral("file_") + folder);
        document.beside(button);
        QObject::connect(button, &QPushButton::clicked, this, [this, fieldIndex, folder] {
            if (isViewMode())
                return;
            const QDir root = m_look.documents == DocumentsUnder::DataFolder ? QDir(session()->settings().dataFolder)
                                                                              : QDir::current();
            const QString path =
                ui::FileDialogs::openFile(QString(), root.filePath(folder), QStringLiteral("All Files (*.*)"), window());
            if (ui::FormField *f = field(fieldIndex)) {
                f->setEditValue(QDir::toNativeSeparators(path));
                f->commit();
            }
        });
    }

    // "Form VLASNICI" on its first tab "&1) General", from the owner's code "Šifra" (required).
    void ownerFormStart()
    {
        using V = typename VLASNICI::Field;
        this->template setTable<VLASNICI>(QStringLiteral("Form VLASNICI"));
        addTab(QStringLiteral("&1) General"));
        entry(QStringLiteral("Šifra"), V::SH_VLASNIKA, QStringLiteral("@s4")).required();
    }

    // The owner's name, father's name, personal number with its document and
    // identity card, as both forms list them after the code and its flags
    // (the short form's personal number is written with its picture).
    void ownerPersonFields()
    {
        using V = typename VLASNICI::Field;
        entry(QStringLiteral("Prezime i ime"), V::IME, QStringLiteral("@s25"));
        entry(QStringLiteral("Ime oca"), V::IMEOCA, QStringLiteral("@s20"));
        ui::FormField &jmbg =
            entry(QStringLiteral("JMBG"), V::JMBG, m_full ? QStringLiteral("@s13") : QStringLiteral("@P#############P"))
                .digitsOnly();
        documentButton(entry(QStringLiteral("Dokument LK"), V::JMBGFILE, QStringLiteral("@s64")).inRowOf(jmbg),
                       QStringLiteral("lk"));
        entry(QStringLiteral("Broj LK"), V::LK, QStringLiteral("@s10"));
        entry(QStringLiteral("MUP:"), V::SUP, QStringLiteral("@s25"));
    }

    // From the address to the second telephone, after the place: the farm's
    // number and its document, the tax number, the full form's company data,
    // the bank and its account (the short form with the account's document).
    void ownerAddressFields()
    {
        using V = typename VLASNICI::Field;
        entry(QStringLiteral("Adresa"), V::ADRESA, QStringLiteral("@s25"));
        ui::FormField &bpg = entry(QStringLiteral("BPG"), V::BPG, QStringLiteral("@P############P"));
        documentButton(entry(QStringLiteral("Dokument BPG"), V::BPGFILE, QStringLiteral("@s64")).inRowOf(bpg),
                       QStringLiteral("bpg"));
        entry(QStringLiteral("PIB"), V::PIB, QStringLiteral("@s13"));
        if (m_full) {
            entry(QStringLiteral("Matični broj"), V::MATBROJ, QStringLiteral("@s10"));
            entry(QStringLiteral("e Mail"), V::EMAIL, QStringLiteral("@s50"));
            entry(QStringLiteral("Direkor"), V::DIREKTOR, QStringLiteral("@s30"));
        }
        entry(QStringLiteral("Banka"), V::BANKA, QStringLiteral("@s25"));
        ui::FormField &account = entry(QStringLiteral("RAČUN"), V::RACUN, QStringLiteral("@s20"));
        if (!m_full) {
            documentButton(entry(QStringLiteral("Dokument računa"), V::RACUNFILE, QStringLiteral("@s64")).inRowOf(account),
                           QStringLiteral("racun"));
        }
        // Both telephones stand under the one prompt "Telefoni".
        ui::FormField &phone = entry(QStringLiteral("Telefoni"), V::TELEFON1, QStringLiteral("@s10"));
        entry(QStringLiteral("Telefon 2"), V::TELEFON2, QStringLiteral("@s10")).inRowOf(phone);
    }

    // The tab "2) HID": the owner's three holdings, each with its address.
    void ownerHoldingFields()
    {
        using V = typename VLASNICI::Field;
        addTab(QStringLiteral("2) HID"));
        const QString gap = m_full ? QString::fromUtf8(m_look.fullHoldingGap) : QString();
        const int holdings[3][2] = {{V::HID, V::HIDADRESA}, {V::HID2, V::HIDADRESA2}, {V::HID3, V::HIDADRESA3}};
        for (int i = 0; i < 3; ++i) {
            entry(QStringLiteral("HID%1%2:").arg(gap).arg(i + 1), holdings[i][0], QStringLiteral("@s12"));
            entry(QStringLiteral("ADRESA%1%2:").arg(gap).arg(i + 1), holdings[i][1], QStringLiteral("@s50"));
        }
    }

    // "Šifra mesta", the owner's place with its name; in the full form looked
    // up in `Places` and picked from "BrowseMesta". The short form only checks
    // that a typed place exists: no list opens and no button stands beside it.
    template<class Places>
    void ownerPlaceEntry()
    {
        using V = typename VLASNICI::Field;
        ui::FormField &place = entry(QStringLiteral("Šifra mesta"), V::SH_MESTA, QStringLiteral("@s5"));
        if (m_full) {
            place.lookup(codeLookupOf<Places>(Places::Field::SH_MESTA, Places::Key::PO_SIFRI, QStringLiteral("BrowseMesta")));
        } else {
            ui::FieldLookup checkOnly = place.lookupSpec();
            checkOnly.picker.clear();
            place.lookup(checkOnly);
        }
        place.show(ui::fieldOf<Places>(Places::Field::NAZIV), QStringLiteral("@s25"));
    }

    // "Asistent", the owner's assistant in `Assistants` ("BrowseAsist") with his name.
    template<class Assistants>
    void ownerAssistantEntry()
    {
        using V = typename VLASNICI::Field;
        entry(QStringLiteral("Asistent"), V::SHASIST, QStringLiteral("@n03"))
            .lookup(codeLookupOf<Assistants>(Assistants::Field::SHASIST, Assistants::Key::Po_ShAsist,
                                             QStringLiteral("BrowseAsist")))
            .show(ui::fieldOf<Assistants>(Assistants::Field::NAZIV), QStringLiteral("@s30"));
    }

    // The tab "3) UGOVOR": the contract's kind in `Contracts` ("BrowseUgovori")
    // with its name, then the contract's fields.
    template<class Contracts>
    void ownerContractTab()
    {
        using V = typename VLASNICI::Field;
        addTab(QStringLiteral("3) UGOVOR"));
        entry(QStringLiteral("Vrsta ugovora"), V::SH_UGOVORA, QStringLiteral("@s5"))
            .lookup(codeLookupOf<Contracts>(Contracts::Field::SH_UGOVORA, Contracts::Key::Po_ShUgovora,
                                            QStringLiteral("BrowseUgovori")))
            .show(ui::fieldOf<Contracts>(Contracts::Field::NAZIVUGOVORA), QStringLiteral("@s30"));
        ownerContractFields();
    }

    // The contract's number, its dates and the reason it ended, after its kind.
    void ownerContractFields()
    {
        using V = typename VLASNICI::Field;
        entry(QStringLiteral("Broj ugovora"), V::BROJUGOVORA, QStringLiteral("@s8"));
        date(QStringLiteral("Datum ugovora"), V::DATUMUGOVORA, QStringLiteral("@d5b"));
        date(QStringLiteral("Datum raskida ugovora:"), V::DATUMRASKIDA, QStringLiteral("@d5b"));
        entry(QStringLiteral("Razlog raskida ugovora:"), V::RAZLOGRASKIDA, QStringLiteral("@s50"));
    }

private:
    // A code's lookup in `Table`. A blank place, assistant (0) or contract
    // kind is looked up like any other: no row has it, so its list opens,
    // and a list closed without a choice keeps the form on the field.
    template<class Table>
    static ui::FieldLookup codeLookupOf(int code, int key, const QString &picker)
    {
        ui::FieldLookup l = ui::codeLookup<Table>(code, key, picker);
        l.blankIsLookedUp = true;
        return l;
    }

    // The full form beeps and asks by name; the short one asks for the holding.
    bool askToCull()
    {
        if (m_full) {
            ui::MessageBox::beep();
            return ui::MessageBox::show(QStringLiteral("Želite li da izlučite sva grla vlasnika?"), QStringLiteral("IZLUČENJE GRLA"),
                                        m_look.cullIcon, QStringLiteral("Da|Ne"), 2, false, window())
                   == 1;
        }
        return ui::MessageBox::show(QStringLiteral("Izlucenje-Prekid kontrole za sva grla na gazdinstvu?"),
                                    QStringLiteral("IZLUCI GRLA"), m_look.cullIcon, QStringLiteral("&Yes|&No"), 1, false,
                                    window())
               == 1;
    }

    bool m_full = true;
    OwnerFormLook m_look;
    bool m_inactiveAtOpen = false;
};

// One dated note of the owner in the caller's VLASNICI buffer, dated today when added.
template<class VLANAPOM, class VLASNICI>
class OwnerNoteForm : public ui::FormWindow
{
public:
    using FormWindow::FormWindow;

protected:
    void declare() override
    {
        setTable<VLANAPOM>(QStringLiteral("Form VLANAPOM"));
        addTab(QStringLiteral("&1) General"));
        date(QStringLiteral("Datum:"), VLANAPOM::Field::DATUM, QStringLiteral("@d5")).required();
        memo(QStringLiteral("Napomena:"), VLANAPOM::Field::NAPOMENA);
    }

    void primeRecord() override
    {
        VLANAPOM &n = this->template record<VLANAPOM>();
        n.SH_VLASNIKA = this->template record<VLASNICI>().SH_VLASNIKA;
        n.DATUM = ui::AppState::instance().today();
    }
};

// "NAPOMENE": the dated notes of the owner `owner` (trimmed), read-only in the
// list, changed through `UpdateVLANAPOM`.
template<class VLANAPOM>
ui::ListDeclaration ownerNotesList(const QString &owner)
{
    ui::ListDeclaration d;
    d.template table<VLANAPOM>();
    d.title = QStringLiteral("NAPOMENE");
    d.form = QStringLiteral("UpdateVLANAPOM");
    d.column(QStringLiteral("Datum"), VLANAPOM::Field::DATUM, QStringLiteral("@d5"));
    d.column(QStringLiteral("Napomena"), VLANAPOM::Field::NAPOMENA, QStringLiteral("@s254"));
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(QStringLiteral("&1) DATUM"), VLANAPOM::Key::PO_DATUMU);
    d.value(QStringLiteral("VLASNIK"), [owner = owner.trimmed()] { return owner; });
    d.filter = QStringLiteral("VLAN:SH_VLASNIKA = VLASNIK");
    return d;
}

} // namespace cattle
