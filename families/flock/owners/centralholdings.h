#pragma once
// The holdings of the central registry as the small ruminants' programs list
// and link them (header only, over the program's generated record type of the
// shared `pkpo` layout, for the programs' owner windows, which link
// platform/ui): the organisation's holdings with their count of the active
// ones, and the link of a chosen holding to an owner: the owner's regional
// organisation and identifiers written into the holding's row, after asking
// when the row names another person or holding.
//
//     ui::ListWindow::run(call, flock::holdingListDeclaration<pkpo>(flock::registryLink().organisation,
//                                                                   flock::HoldingListUse::OwnerPicker));
//     flock::linkHolding<pkpo>(session, owner, window);   // the chosen row in the session's pkpo buffer

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtGui/QColor>

namespace flock {

// What an owner gives the holding he is linked to.
struct HoldingOwner
{
    bool active = false;
    qint32 regionalOrganisation = 0;   // the owner's place's office, its ID in the registry
    QString bpg;
    QString hid;
    QString jmbg;
};

inline constexpr quint32 inactiveHoldingColour = 0x808080;

// The two lists of the holdings: the menu's, and the owner form's picker,
// which shows the HID too, the identifier a link writes into the row.
enum class HoldingListUse { Registry, OwnerPicker };

// "VLASNICI-ODGAJIVAČI (GOO)": the holdings of the organisation `organisation`
// by ID (typing narrows them to the IDs holding the typed digits), grey when
// not active; the total "AKTIVNIH" counts the active ones.
template<class Pkpo>
ui::ListDeclaration holdingListDeclaration(qint32 organisation, HoldingListUse use = HoldingListUse::Registry)
{
    using P = typename Pkpo::Field;
    ui::ListDeclaration d;
    d.template table<Pkpo>();
    d.title = QStringLiteral("VLASNICI-ODGAJIVAČI (GOO)");
    d.column(QStringLiteral("ID"), P::IDPKPO, QStringLiteral("@n08")).alignment = Qt::AlignCenter;
    d.column(QStringLiteral("Ime"), P::IME, QStringLiteral("@s80"));
    d.column(QStringLiteral("Mesto"), P::MESTO, QStringLiteral("@s80"));
    d.column(QStringLiteral("Adresa"), P::ADRESA, QStringLiteral("@s80"));
    d.column(QStringLiteral("JMBG"), P::JMBG, QStringLiteral("@s20"));
    d.column(QStringLiteral("BPG"), P::BPG, QStringLiteral("@s20"));
    if (use == HoldingListUse::OwnerPicker)
        d.column(QStringLiteral("HID"), P::HID, QStringLiteral("@s20"));
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(QStringLiteral("&1) ID"), Pkpo::Key::PK_pkpo3, ui::LocatorKind::Contains);
    d.value(QStringLiteral("ORGANIZACIJA"), [organisation] { return organisation; });
    d.filter = QStringLiteral("PKP:IDOOO = ORGANIZACIJA");
    d.total(QStringLiteral("AKTIVNIH"), ui::ListTotal::Count).where = QStringLiteral("PKP:AKTIVAN <> 0");
    // No print is bound to it: it reads the holdings again.
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
              .run = [](ui::ListWindow &list, const data::FilterExpression &) { list.list()->refresh(); }});
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        if (list.view().value(row, 0, P::AKTIVAN).toInt() == 0)
            c.text = c.selectedBackground = QColor::fromRgb(inactiveHoldingColour);
        return c;
    };
    return d;
}

// The text of a link the registry did not take.
inline QString holdingNotLinkedText()
{
    return QStringLiteral("Podaci o vlasniku nisu azurirani u GOO. Pokusaj ponovo!");
}

// Links the holding in the session's `Pkpo` buffer (a holding list's choice)
// to `owner`: only an active owner is linked. When the row already names
// another JMBG or BPG, the user is asked first, with both shown; "Ne" links
// nothing. The row takes the owner's regional organisation, BPG, HID and JMBG
// and is marked active. Returns the holding's ID, or 0 when nothing was
// linked (a failed write is told with holdingNotLinkedText() and the engine's words).
template<class Pkpo>
qint32 linkHolding(data::Session &session, const HoldingOwner &owner, QWidget *parent)
{
    if (!owner.active)
        return 0;
    Pkpo &row = session.record<Pkpo>();
    const auto differs = [](const QString &stored, const QString &own) {
        return !stored.trimmed().isEmpty() && stored.trimmed() != own.trimmed();
    };
    if (differs(row.JMBG, owner.jmbg) || differs(row.BPG, owner.bpg)) {
        const QString text = QStringLiteral("Gazdinstvo %1 u GOO: JMBG %2, BPG %3.\nVlasnik: JMBG %4, BPG %5.\n"
                                            "Upisati podatke vlasnika u GOO?")
                                 .arg(row.IDPKPO)
                                 .arg(row.JMBG.trimmed(), row.BPG.trimmed(), owner.jmbg.trimmed(), owner.bpg.trimmed());
        if (ui::MessageBox::show(text, QStringLiteral("GOO"), ui::MessageIcon::Question, QStringLiteral("Da|Ne"), 2, false,
                                 parent) != 1)
            return 0;
    }
    data::TableAccess &access = session.access<Pkpo>();
    const Pkpo chosen = row;
    data::Result r = access.open();
    if (r)
        r = access.fetch(Pkpo::Key::PK_pkpo3);
    if (r) {
        row.IDROO = decltype(row.IDROO)(owner.regionalOrganisation);
        row.BPG = owner.bpg;
        row.HID = owner.hid;
        row.JMBG = owner.jmbg;
        row.AKTIVAN = 1;
        r = access.update();
    }
    if (!r) {
        row = chosen;
        ui::MessageBox::show(holdingNotLinkedText() + QLatin1Char('\n') + r.error().engineWords().trimmed(), QString(),
                             ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, parent);
        return 0;
    }
    return row.IDPKPO;
}

// The refusal of an application whose regional organisation the registry does not know.
inline QString unregisteredOfficeText()
{
    return QStringLiteral("ROO nije registrovana u šifarniku!");
}

// The place `placeCode` and its regional office read by key into `place` and
// `office`, the session's buffers left as they were. A place or an office that
// is missing leaves its row cleared; one that cannot be read is the answer.
template<class Places, class Offices>
data::Result readOwnerOffice(data::Session &session, const QString &placeCode, Places &place, Offices &office)
{
    const auto byKey = [&session]<class Row>(Row &found, int key, const auto &setKey) -> data::Result {
        Row &buffer = session.record<Row>();
        const Row kept = buffer;
        buffer = Row();
        setKey(buffer);
        data::Result r = session.access<Row>().open();
        if (r)
            r = session.access<Row>().fetch(key);
        found = r ? buffer : Row();
        buffer = kept;
        return r.code() == data::RecordNotFound ? data::Result() : r;
    };
    if (data::Result r = byKey(place, Places::Key::PO_SIFRI, [&placeCode](Places &p) { p.SH_MESTA = placeCode; }); !r)
        return r;
    return byKey(office, Offices::Key::PO_SHSLUZBE, [&place](Offices &o) { o.SH_SLUZBE = place.SH_SLUZBE; });
}

// What "ePRIJAVA" tells when the owner's place or regional organisation could
// not be read (a place or an office that is simply missing is the refusal
// above): nothing was sent.
inline QString applicationNotReadText(const data::Result &failure)
{
    return QStringLiteral("Mesto vlasnika ili njegova ROO nisu pročitani, pa prijava nije poslata u GOO. Proverite "
                          "vezu sa bazom i pokušajte ponovo.\n")
           + failure.error().engineWords().trimmed();
}

// What "ePRIJAVA" tells when the registry did not take the owner's row: an
// owner whose application is there already (the registry's key on the
// organisation and the owner), else a row the central database refused or
// could not be reached for.
inline QString applicationNotSentText(const data::Result &failure)
{
    const QString what =
        failure.code() == data::DuplicateKey
            ? QStringLiteral("Vlasnik je već prijavljen u GOO, pa prijava nije poslata ponovo. Prijavu koja čeka "
                             "registraciju vidite u listi \"Vlasnici (u postupku registracije)\".\n")
            : QStringLiteral("Prijava vlasnika nije upisana u GOO. Proverite internet konekciju i vezu sa GOO, pa "
                             "pokušajte ponovo.\n");
    return what + failure.error().engineWords().trimmed();
}

// "ePRIJAVA": the owner in the session's `Owners` buffer applies to the
// central registry as a new `PkpoIn` row of organisation `organisation`
// (no registry ID yet), with his identifiers, holdings, breeds, place and
// telephones, his office's ID in the registry and `today`. Nothing is sent
// for an owner linked already (`sent` false); an owner whose office has no ID
// in the registry is refused with unregisteredOfficeText().
template<class Owners, class Places, class Offices, class PkpoIn>
data::Result applyToRegistry(data::Session &session, qint32 organisation, qint32 today, bool *sent = nullptr)
{
    if (sent)
        *sent = false;
    const Owners &owner = session.record<Owners>();
    if (owner.IDPO_O != 0)
        return {};
    Places place;
    Offices office;
    if (data::Result r = readOwnerOffice(session, owner.SH_MESTA, place, office); !r)
        return data::Error(r.code(), applicationNotReadText(r));
    if (office.IDROO_O == 0)
        return data::Error(data::InvalidFieldValue, unregisteredOfficeText());
    data::TableAccess &access = session.access<PkpoIn>();
    if (data::Result r = access.open(); !r)
        return data::Error(r.code(), applicationNotSentText(r));
    PkpoIn &row = session.record<PkpoIn>();
    row = PkpoIn();
    row.SH_VLASNIKA = owner.SH_VLASNIKA;
    row.BPG = owner.BPG;
    row.HID = owner.HID;
    row.HID1 = owner.HID1;
    row.HID2 = owner.HID2;
    row.HID3 = owner.HID3;
    row.ADRESA_HID1 = owner.ADRESA_HID1;
    row.ADRESA_HID2 = owner.ADRESA_HID2;
    row.ADRESA_HID3 = owner.ADRESA_HID3;
    row.MESTO_HID1 = owner.MESTO_HID1;
    row.MESTO_HID2 = owner.MESTO_HID2;
    row.MESTO_HID3 = owner.MESTO_HID3;
    row.RASA1 = owner.RASA1;
    row.RASA2 = owner.RASA2;
    row.RASA3 = owner.RASA3;
    row.JMBG = owner.JMBG;
    row.PIB = owner.PIB;
    row.IME = owner.IME;
    row.ADRESA = owner.ADRESA;
    row.MESTO = place.NAZIV;
    row.ZIP = place.PTT;
    row.TELEFON1 = owner.TELEFON1;
    row.TELEFON2 = owner.TELEFON2;
    row.IDOOO = decltype(row.IDOOO)(organisation);
    row.IDROO = decltype(row.IDROO)(office.IDROO_O);
    row.DATUMPRIJAVE = today;
    if (data::Result r = access.insert(); !r)
        return data::Error(r.code(), applicationNotSentText(r));
    if (sent)
        *sent = true;
    return {};
}

} // namespace flock
