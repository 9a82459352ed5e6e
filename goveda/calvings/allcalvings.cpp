#include "allcalvings.h"

#include "calvingregister.h"
#include "govedacalvings.h"

#include "goveda_dict/tables/AVlasnici.h"
#include "goveda_dict/tables/Asist.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/Trezor.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/calvings/calvingform.h"
#include "common/calvings/calvingrules.h"
#include "families/cattle/calvings/calvingfills.h"
#include "platform/core/clippedtext.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QPushButton>

namespace goveda {

namespace {

using P = Promene::F;
using Kind = cattle::CalvingListKind;

// The record types the calvings lists are declared over.
using CalvingListRecords =
    cattle::CalvingListRecords<Promene, GRLA, Majke, BIKOVI, VLASNICI, Asist, MESTA, Sluzbe, Trezor>;

// The form's warnings, without a beep of their own.
void allCalvingsWarning(const QString &text, QWidget *parent)
{
    cattle::calvingWarning(text, 1, parent);
}

// A print started by a list takes the list's query, once.
template<Kind Of>
ui::ResponseCode runCalvingListPrint(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    auto print = calvingListPrint(*call.session, Of, call.handed.query);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

template<Kind Of>
ui::ResponseCode runCalvingList(const ui::ProcedureCall &call)
{
    cattle::CalvingPeriodWindow::Setup setup;
    setup.declare = &calvingListDeclaration;
    setup.print = Of == Kind::All     ? QStringLiteral("IspisSvaTelenja")
                  : Of == Kind::Owner ? QStringLiteral("IspisTelenjaVL")
                                      : QStringLiteral("IspisTelenjaOtacUooo");
    if (Of == Kind::All) {
        setup.exportProcedure = QStringLiteral("ExportKnjigeRegistar");
        setup.form = QStringLiteral("UpdateSvaTelenja");
    }
    // The owner's list prints an empty list too; the sire's does not.
    setup.printNeedsRows = Of == Kind::SireInRecords;
    setup.owner = [](data::Session &s) {
        const VLASNICI &owner = s.record<VLASNICI>();
        return QStringList{owner.SH_VLASNIKA, owner.IME};
    };
    setup.count = {QStringLiteral("Promene"), QStringLiteral("DATUM_T"), QStringLiteral("SH_VLASNIKA")};
    return (new cattle::CalvingPeriodWindow(call, Of, std::move(setup)))->execute();
}

// An edit in place of the calvings without a number goes through the calving
// service (the register's lock), the calving row alone.
data::Result writeWithoutNumber(ui::RecordListView &list, ui::RowWrite write, const data::ViewRow *stored)
{
    const qint32 storedDay =
        stored ? list.view().value(*stored, cattle::WithoutNumberView::Calving, P::DATUM_T).toInt() : 0;
    return writeRegisterRow(list.session(), write, storedDay);
}

} // namespace

const cattle::CalvingListProfile &calvingListProfile()
{
    static const cattle::CalvingListProfile profile = [] {
        cattle::CalvingListProfile p;
        p.idPicture = QStringLiteral("@s14");
        p.calfIdPicture = QStringLiteral("@s14");
        p.tattooPicture = QStringLiteral("@s13");
        p.ownerListJoinsOwner = true;
        p.geneColumns = false;
        p.ownerListCowBreed = false;
        p.queryStore = QStringLiteral("SpisakPrvotelki");
        p.upperQuery = true;
        return p;
    }();
    return profile;
}

const cattle::WithoutNumberProfile &withoutNumberProfile()
{
    static const cattle::WithoutNumberProfile profile = [] {
        cattle::WithoutNumberProfile p;
        p.idPicture = QStringLiteral("@s14");
        p.damIdPicture = QStringLiteral("@s14");
        p.calfIdPicture = QStringLiteral("@s14");
        // The print: dates on a two-digit year, the running number without zeros.
        p.printDatePicture = QStringLiteral("@d5");
        p.printNumberPicture = QStringLiteral("@N_4");
        // The calf's identifier whole, as the list shows it.
        p.printCalfIdPicture = QStringLiteral("@s14");
        p.printWeightPicture = QStringLiteral("@n2");
        p.printSireTitle = QStringLiteral("Otac HB broj");
        p.printNameWidth = 40;
        p.districtQuery = false;
        p.upperQuery = true;
        p.printNeedsRows = true;
        p.writeRow = &writeWithoutNumber;
        return p;
    }();
    return profile;
}

ui::ListDeclaration calvingListDeclaration(cattle::CalvingListKind kind, const cattle::CalvingListPeriod &period)
{
    return cattle::calvingListDeclaration<CalvingListRecords>(kind, calvingListProfile(), period);
}

std::unique_ptr<report::ViewReport> calvingListPrint(data::Session &session, cattle::CalvingListKind kind,
                                                     const QString &query)
{
    return cattle::calvingListPrint<CalvingListRecords>(session, kind, calvingListProfile(), query);
}

std::unique_ptr<report::ViewReport> withoutNumberPrint(data::Session &session, const QString &query)
{
    return cattle::withoutNumberPrint<CalvingListRecords>(session, withoutNumberProfile(), query);
}

// ---- UpdateSvaTelenja ----

int UpdateSvaTelenja::startup()
{
    // The list changes a calving; it adds none.
    const ui::RequestCode request = formRequest();
    if (request == ui::RequestCode::Insert || request == ui::RequestCode::Delete)
        return 1;
    m_storedDay = session()->record<Promene>().DATUM_T;
    if (calvingRequestRefused(request, m_storedDay, window()))
        return 1;
    return FormWindow::startup();
}

void UpdateSvaTelenja::declare()
{
    setTable<Promene>(QStringLiteral("Form Promene"));
    setServes(false, true, false);
    addTab(QStringLiteral("&1) Telenje"));
    // The bull, the breed and the owner are picked when typed and not found;
    // only the bull and the book have a button of their own, and the form
    // shows no bull's name.
    cattle::registerCalvingHead<Promene, BIKOVI>(*this, QStringLiteral("@d5"), &registerLockDay,
                                                         [this] { return bullAccepted(); }, false);
    cattle::calvingRegisterEntries<Promene, Knjige>(
        *this, ui::FieldLookup{ui::fieldOf<Knjige>(Knjige::F::KNJIGA), Knjige::Key::Po_Knjizi,
                               QStringLiteral("BrowseKnjige"), {}, true});
    cattle::calvingOwnerEntry<Promene, AVlasnici>(*this, QStringLiteral("VLASNIK U REGISTRU")).noLookupButton();
    entry(QStringLiteral("Komentar"), P::OZNAKA, QStringLiteral("@s1"));
    // The calf, its breed and its four breeds with their shares on a page of
    // their own: with them on the first the form would not fit the screen.
    addTab(QStringLiteral("&2) Tele"));
    entry(QStringLiteral("ID Teleta"), P::ID_TELETA, QStringLiteral("@s14"));
    entry(QStringLiteral("TETOVIR"), P::TBRT, QStringLiteral("@s5"));
    entry(QStringLiteral("Ime teleta"), P::IME_GRLA, QStringLiteral("@s20"));
    entry(QStringLiteral("RASA"), P::RASA, QStringLiteral("@s25"))
        .lookup(ui::fieldOf<Rase>(Rase::F::RASA), Rase::Key::Po_Rasi, QStringLiteral("BrowseRase"))
        .noLookupButton()
        .onAccepted([this](ui::FormField &) {
            return cattle::calvingBreedAccepted<Promene, GRLA>(*this, cattle::RhfWarning::None);
        });
    const std::pair<int, int> shares[] = {{P::GR1, P::GPR1}, {P::GR2, P::GPR2}, {P::GR3, P::GPR3}, {P::GR4, P::GPR4}};
    int n = 0;
    for (const auto &[breed, share] : shares) {
        ++n;
        entry(QStringLiteral("RASA %1:").arg(n), breed, QStringLiteral("@s3"));
        // The four shares are all "%:" on the form; a refusal names the breed's.
        entry(QStringLiteral("%:"), share, QStringLiteral("@n6.2b")).namedInMessages(QStringLiteral("% RASE %1").arg(n));
    }
}

// The cow's own sire as the calf's: told, and kept.
bool UpdateSvaTelenja::bullAccepted()
{
    const QString hb = core::clipped(record<Promene>().BIK_OS);
    // One beep: the warning's own.
    if (!hb.isEmpty() && hb.compare(core::clipped(session()->record<GRLA>().OTAC), Qt::CaseInsensitive) == 0)
        allCalvingsWarning(QStringLiteral("Bik je isti kao kod majke !"), window());
    return true;
}

bool UpdateSvaTelenja::validate()
{
    // The book the calving is numbered in: a number without a year keeps it.
    if (!cattle::calvingRegisterChecked<Promene>(
            *this, {.printed = QString(), .refusalBeeps = 1, .focus = cattle::YearRefusalFocus::OkButton}))
        return false;
    // The calf's composition from both parents, unless the cow's breed note
    // begins with "." (the shares typed on the calving are kept).
    return takeCalfGenes(*session(), window());
}

// The change and its follow-ups in one transaction; the stored place stays.
bool UpdateSvaTelenja::save()
{
    data::Session &s = *session();
    common::CalvingSave service = calvingService(s);
    const common::CalvingSaveResult r =
        saveCalving(s, service, common::CalvingWriteKind::Change, m_storedDay, [this] { return relations().update(); },
                    true, common::CalfRegisterPolicy::WhenUnregistered);
    if (!r.saved()) {
        showError(QString(), cattle::calvingSaveFailure(r));
        return false;
    }
    if (r.youngStockFailed)
        allCalvingsWarning(r.message, window());
    return true;
}

void registerAllCalvingsProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(QStringLiteral("SvaTelenja"), K::ListWindow, S::OwnSession, &runCalvingList<Kind::All>);
    r.add(QStringLiteral("TelenjaPoVlasnicima"), K::ListWindow, S::CallersSession, &runCalvingList<Kind::Owner>);
    r.add(QStringLiteral("TelenjaOtacUooo"), K::ListWindow, S::OwnSession, &runCalvingList<Kind::SireInRecords>);
    r.add(QStringLiteral("IspisSvaTelenja"), K::Report, S::CallersSession, &runCalvingListPrint<Kind::All>);
    r.add(QStringLiteral("IspisTelenjaVL"), K::Report, S::CallersSession, &runCalvingListPrint<Kind::Owner>);
    r.add(QStringLiteral("IspisTelenjaOtacUooo"), K::Report, S::CallersSession,
          &runCalvingListPrint<Kind::SireInRecords>);
    r.add(ui::FormWindow::procedure<UpdateSvaTelenja>(QStringLiteral("UpdateSvaTelenja")));
    r.add(QStringLiteral("TelenjaBez"), K::ListWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return (new cattle::WithoutNumberWindow(call, [] {
                    return cattle::withoutNumberList<CalvingListRecords>(withoutNumberProfile());
                }, QStringLiteral("@d5")))->execute();
    });
    r.add(QStringLiteral("IspisTelenjaBez"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!call.session)
            return ui::ResponseCode::Cancelled;
        auto print = withoutNumberPrint(*call.session, call.handed.query);
        return reportui::runReport(print->controller(), print->request(), call.caller);
    });
}

} // namespace goveda
