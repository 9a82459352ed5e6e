#pragma once
// The small ruminants' programs and the main organisation's central registry
// (header only, over the program's record types of the shared layouts `OOO`,
// `pkpoIN` and its local registration file `GOOLOG`): the window that links
// the installation to one basic organisation of the registry, and the
// organisation's holdings whose registration is still under way.
//
//     ui::ListWindow::run(call, flock::organisationLinkDeclaration<OOO, GOOLOG>());
//     flock::registerHoldingsInRegistration<pkpoIN>(registry);   // BrowsePKPOIN, IspisPKPOIN

#include "holdinglistwindow.h"
#include "registrylink.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

namespace flock {

// How a link was written into the registration file.
struct OrganisationLinkWrite
{
    data::Result result;
    bool appended = false;   // the row was missing and added
};

// Writes row 2 of the registration file: the organisation `id` and its
// `name` (blank-padded to 100 in the buffer; stored, as every text, without
// its trailing blanks). The row is added when
// missing, changed otherwise; the running program reads it at its next start.
template<class RegistrationFile>
OrganisationLinkWrite writeOrganisationLink(data::Session &session, qint32 id, const QString &name)
{
    OrganisationLinkWrite out;
    data::TableAccess &file = session.access<RegistrationFile>();
    out.result = file.open();
    if (!out.result)
        return out;
    RegistrationFile &row = session.record<RegistrationFile>();
    row = RegistrationFile();
    row.RB = 2;
    const data::Result found = file.fetch(RegistrationFile::Key::PO_RB);
    // A row the file cannot read is not taken for a missing one: adding it
    // would only fail on the row that is there.
    if (!found && found.code() != data::RecordNotFound) {
        out.result = found;
        file.close();
        return out;
    }
    out.appended = !found;
    if (out.appended) {
        row = RegistrationFile();
        row.RB = 2;
    }
    row.IDOOO = id;
    row.NAZIVOOO = name.leftJustified(100, QLatin1Char(' '), true);
    out.result = out.appended ? file.insert() : file.update();
    file.close();
    return out;
}

// The message of a link written or refused (the refusal with the engine's
// words on a line of their own).
inline QString organisationLinkText(const OrganisationLinkWrite &write, const QString &paddedName)
{
    if (!write.result)
        return (write.appended ? QStringLiteral("Registruj ponovo. Greska prilikom upisa")
                               : QStringLiteral("Registruj ponovo. Greska prilikom upisa."))
               + QLatin1Char('\n') + write.result.error().engineWords().trimmed();
    return QStringLiteral("Registrovano za ") + paddedName
           + QStringLiteral("\nPonovo pokrenite program da bi promena bila registrovana!!!");
}

// "IZABERI OOO ( selektuj OOO i pritisni registruj)": the registry's basic
// organisations by ID; "REGISTRUJ SELEKTOVANU OOO" links the installation to
// the highlighted one, tells how the write went and closes the window (the
// link in force stays until the next start, also when the write failed).
template<class Organisations, class RegistrationFile>
ui::ListDeclaration organisationLinkDeclaration()
{
    using O = typename Organisations::Field;
    ui::ListDeclaration d;
    d.template table<Organisations>();
    d.title = QStringLiteral("IZABERI OOO ( selektuj OOO i pritisni registruj)");
    d.column(QStringLiteral("Naziv"), O::NAZIV, QStringLiteral("@s80")).editable = false;
    d.order(QStringLiteral("&1) ID OOO"), 0);
    d.action({.name = QStringLiteral("link"), .text = QStringLiteral("REGISTRUJ SELEKTOVANU OOO"),
              .run = [](ui::ListWindow &list, const data::FilterExpression &) {
                  data::Session &session = *list.call().session;
                  const Organisations &chosen = session.record<Organisations>();
                  const QString padded = chosen.NAZIV.leftJustified(100, QLatin1Char(' '), true);
                  const OrganisationLinkWrite write =
                      writeOrganisationLink<RegistrationFile>(session, chosen.IDOOO, chosen.NAZIV);
                  ui::MessageBox::show(organisationLinkText(write, padded), QString(),
                                       write.result ? ui::MessageIcon::Information : ui::MessageIcon::Exclamation,
                                       QStringLiteral("&OK"), 1, false, list.window());
                  list.finish(ui::ResponseCode::Completed);
              },
              .withCurrentRow = true, .rereadAfter = false});
    return d;
}

// "U postupku registracije": the holdings of organisation `organisation`
// whose registration is under way (no registry ID yet: IDPKPO 0 or less), by
// owner code (the day of the application centred), or by a column header
// clicked; the total "UKUPNO" counts them; "&ISPIS" runs `IspisPKPOIN`.
template<class PkpoIn>
ui::ListDeclaration holdingsInRegistrationDeclaration(qint32 organisation)
{
    using P = typename PkpoIn::Field;
    ui::ListDeclaration d;
    d.template table<PkpoIn>();
    d.title = QStringLiteral("U postupku registracije");
    d.column(QStringLiteral("Šifra"), P::SH_VLASNIKA, QStringLiteral("@s4"));
    d.column(QStringLiteral("Ime"), P::IME, QStringLiteral("@s80"));
    d.column(QStringLiteral("JMBG"), P::JMBG, QStringLiteral("@s20"));
    d.column(QStringLiteral("BPG"), P::BPG, QStringLiteral("@s20"));
    d.column(QStringLiteral("Adresa"), P::ADRESA, QStringLiteral("@s80"));
    d.column(QStringLiteral("Mesto"), P::MESTO, QStringLiteral("@s80"));
    d.column(QStringLiteral("Datum prijave"), P::DATUMPRIJAVE, QStringLiteral("@d17")).alignment = Qt::AlignCenter;
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(QStringLiteral("&1) Šifra"), 0);
    // A click on a column header sorts by it; cleared, the key's order is back.
    d.headerSorting = true;
    d.value(QStringLiteral("ORGANIZACIJA"), [organisation] { return organisation; });
    d.filter = QStringLiteral("PKPIN:IDOOO = ORGANIZACIJA AND PKPIN:IDPKPO <= 0");
    d.total(QStringLiteral("UKUPNO"), ui::ListTotal::Count);
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"), .procedure = QStringLiteral("IspisPKPOIN"),
              .withCurrentRow = true});
    return d;
}

// Registers BrowsePKPOIN, the holdings in registration of the organisation
// the registry link names, with "Ukupno:" below them, and IspisPKPOIN, their
// print, which is not defined.
template<class PkpoIn>
void registerHoldingsInRegistration(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("BrowsePKPOIN"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 [](const ui::ProcedureCall &call) {
                     return (new HoldingListWindow(call, holdingsInRegistrationDeclaration<PkpoIn>(registryLink().organisation),
                                                   HoldingListWindow::allRows()))
                         ->execute();
                 });
    registry.add(QStringLiteral("IspisPKPOIN"), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(QStringLiteral("IspisPKPOIN")); });
}

} // namespace flock
