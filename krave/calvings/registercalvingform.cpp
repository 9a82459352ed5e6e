#include "registercalvingform.h"

#include "calvings.h"

#include "krave_dict/tables/AVlasnici.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/Promene.h"
#include "families/cattle/calvings/calvingform.h"
#include "families/cattle/calvings/calvingfills.h"
#include "families/cattle/farmviews/animalformparts.h"
#include "common/calvings/calvingrules.h"
#include "common/calvings/calvingsave.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"

namespace krave {

namespace {

// The form's warnings, without a beep of their own.
void registerFormWarning(const QString &text, QWidget *parent)
{
    cattle::calvingWarning(text, 1, parent);
}

} // namespace

int UpdateSvaTelenja::startup()
{
    const ui::RequestCode request = formRequest();
    data::Session &s = *session();
    // A new calving needs the cow of the list's current row.
    if (request == ui::RequestCode::Insert && cattle::calvingFormText(s.record<GRLA>().IDG).isEmpty())
        return 1;
    m_storedDay = request == ui::RequestCode::Insert ? 0 : s.record<Promene>().DATUM_T;
    // The right is that of the assistant serving the owner recorded with the
    // calving, read now: the calling list may have left another one's.
    if (request != ui::RequestCode::Insert) {
        const data::Result owner = readAssistantOfOwner(s, s.record<Promene>().SH_VLASNIKA, &m_ownerAssistant);
        if (calvingRequestRefused(request, m_storedDay, owner, m_ownerAssistant, window()))
            return 1;
    }
    return FormWindow::startup();
}

void UpdateSvaTelenja::declare()
{
    using P = Promene::F;
    setTable<Promene>(QStringLiteral("Form Promene"));
    setServes(true, true, false);
    addTab(QStringLiteral("&1) Telenje"));
    entry(QStringLiteral("ID BROJ:"), P::IDG, QStringLiteral("@s14")).readOnly();
    cattle::registerCalvingHead<Promene, BIKOVI>(*this, QStringLiteral("@d5B"), &registerLockDay,
                                                         [this] { return bullAccepted(); });
    entry(QStringLiteral("ID Teleta"), P::ID_TELETA, QStringLiteral("@s13"));
    entry(QStringLiteral("TETOVIR"), P::TBRT, QStringLiteral("@s5"));
    entry(QStringLiteral("Ime teleta"), P::IME_GRLA, QStringLiteral("@s20"));
    entry(QStringLiteral("RASA"), P::RASA, QStringLiteral("@s25")).onAccepted([this](ui::FormField &) {
        return cattle::calvingBreedAccepted<Promene, GRLA>(*this, cattle::RhfWarning::None);
    });
    // The calf's breeds with their shares under its breed, a pair to a row
    // without prompts; a value they refuse is told by their names on the
    // animal form.
    cattle::addGeneShareEntries<Promene>(*this);
    cattle::geneShareRows<Promene>(*this);
    // A book typed that the books' list does not hold opens the list; an empty one is left empty.
    cattle::calvingRegisterEntries<Promene, Knjige>(
        *this, ui::codeLookup<Knjige>(Knjige::F::KNJIGA, Knjige::Key::Po_Knjizi, QStringLiteral("BrowseKnjige")),
        QStringLiteral("Registar"));
    entry(QStringLiteral("Komentar"), P::JV, QStringLiteral("@s5"));
    cattle::calvingOwnerEntry<Promene, AVlasnici>(*this, QStringLiteral("VLASNIK U REGISTRU:"));
    entry(QStringLiteral("P/A"), P::OZNAKA, QStringLiteral("@s1"));
}

void UpdateSvaTelenja::primeRecord()
{
    cattle::primeNewCalving(session()->access<Promene>(), session()->access<GRLA>(), calvingTables());
}

// The cow's sire or her dam's sire as the calf's: told, and kept.
bool UpdateSvaTelenja::bullAccepted()
{
    data::Session &s = *session();
    const QString hb = cattle::calvingFormText(record<Promene>().BIK_OS);
    if (!hb.isEmpty()
        && (hb.compare(cattle::calvingFormText(s.record<GRLA>().OTAC), Qt::CaseInsensitive) == 0
            || (!cattle::calvingFormText(s.record<GRLA>().IDM).isEmpty()
                && hb.compare(cattle::calvingFormText(s.record<Majke>().OTAC), Qt::CaseInsensitive) == 0))) {
        ui::MessageBox::beep();
        registerFormWarning(QStringLiteral("Bik je isti kao kod majke !"), window());
    }
    return true;
}

bool UpdateSvaTelenja::validate()
{
    data::Session &s = *session();
    Promene &p = record<Promene>();
    const GRLA &cow = s.record<GRLA>();
    // A new calving takes the cow's owner and place; a change keeps the stored ones.
    if (formRequest() == ui::RequestCode::Insert) {
        p.IDG = cattle::calvingFormText(cow.IDG);
        p.SH_VLASNIKA = cow.SH_VLASNIKA;
        p.SH_MESTA = cow.SH_MESTA;
    }
    if (!cattle::calvingRegisterChecked<Promene>(
            *this, {.printed = QString(), .refusalBeeps = 2, .focus = cattle::YearRefusalFocus::RegisterNumber}))
        return false;
    // The calf's composition from both parents, unless the cow's breed note
    // begins with "." (her shares are kept by hand). Parents that cannot be
    // read give no shares: told, and the calving is not saved.
    if (!cattle::calvingFormText(cow.NAPOMRASA).startsWith(QLatin1Char('.'))) {
        data::Result read;
        const QList<common::BreedShare> genes = procenatGenaTeleta(s, p.BIK_OS, p.IDG, &read);
        if (!read) {
            registerFormWarning(QStringLiteral("Rase bika i krave nisu pročitane, pa rase teleta nisu izračunate. "
                                               "Telenje nije sačuvano; pokušajte ponovo.\n")
                                    + read.error().engineWords(),
                                window());
            return false;
        }
        cattle::putCalfGenes(p, genes);
    }
    return true;
}

bool UpdateSvaTelenja::save()
{
    data::Session &s = *session();
    Promene &p = record<Promene>();
    const bool insert = formRequest() == ui::RequestCode::Insert;
    common::CalvingSave service(s, calvingTables());
    if (insert)
        p.RECID = service.newRowId(ui::AppState::instance().today());
    common::CalvingWrite w;
    w.kind = insert ? common::CalvingWriteKind::Insert : common::CalvingWriteKind::Change;
    w.storedDay = m_storedDay;
    w.day = p.DATUM_T;
    w.ownerAssistant = m_ownerAssistant;
    w.writeRow = [this, insert] { return insert ? relations().insert() : relations().update(); };
    // The register's policy: no share or inbreeding mark written, the calf's
    // register data only when it has none.
    w.cow = p.IDG;
    w.parity = p.PARITET;
    w.calf = p.ID_TELETA;
    w.book = p.KNJIGA;
    w.year = p.GODREG;
    w.number = p.REGBR;
    w.calfTattoo = p.TBRT;
    w.calfRegister = common::CalfRegisterPolicy::WhenUnregistered;
    const common::CalvingSaveResult r = service.save(w, registerLockDay(), calvingUser());
    if (!r.saved()) {
        showError(QString(), cattle::calvingSaveFailure(r));
        return false;
    }
    if (r.youngStockFailed)
        registerFormWarning(r.message, window());
    return true;
}

} // namespace krave
