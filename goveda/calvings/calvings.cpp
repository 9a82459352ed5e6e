#include "calvings.h"

#include "govedacalvings.h"

#include "goveda_dict/tables/AVlasnici.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Rase.h"

#include "families/cattle/calvings/calvingfills.h"
#include "families/cattle/calvingregister/calvinglists.h"
#include "families/cattle/calvings/calvingform.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace goveda {

namespace {

using P = Promene::F;

using cattle::calvingWarning;

void registerColumns(ui::ListOf<Promene> &d, const QString &year)
{
    const QString reg = QStringLiteral("REGISTAR TELJENJA");
    d.column(QStringLiteral("KNJIGA"), P::KNJIGA, QStringLiteral("@s3")).group = reg;
    d.column(QStringLiteral("GOD."), P::GODREG, year).group = reg;
    d.column(QStringLiteral("BROJ"), P::REGBR, QStringLiteral("@n_5b")).group = reg;
}

// "&View" in place of the list's own: the highlighted calving read-only in `form`.
ui::ListAction viewAction(const QString &form)
{
    return {.name = QStringLiteral("view"), .text = QStringLiteral("&View"),
            .run = [form](ui::ListWindow &list, const data::FilterExpression &) {
                list.callProcedure(form, ui::RequestCode::View);
            },
            .inMenu = false, .withCurrentRow = true, .rereadAfter = false};
}

// The calving of the form's row written through the service; a refusal or a
// failure is shown and answers false.
bool writeThroughService(ui::FormWindow &form, data::Session &s, common::CalvingWriteKind kind, qint32 storedDay,
                         bool followUps)
{
    common::CalvingSave service = calvingService(s);
    const bool insert = kind == common::CalvingWriteKind::Insert;
    if (insert)
        s.record<Promene>().RECID = service.newRowId(ui::AppState::instance().today());
    data::TableRelations &relations = s.relations(Promene::def());
    const common::CalvingSaveResult r = saveCalving(s, service, kind, storedDay, [&relations, kind] {
        return kind == common::CalvingWriteKind::Insert   ? relations.insert()
               : kind == common::CalvingWriteKind::Change ? relations.update()
                                                          : relations.remove();
    }, followUps);
    if (!r.saved()) {
        ui::MessageBox::show(cattle::calvingSaveFailure(r, kind), QString(), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, form.window());
        return false;
    }
    if (r.youngStockFailed)
        calvingWarning(r.message, 1, form.window());
    return true;
}

// A delete request: the lock, the platform's question, then the delete through
// the service. Answers the startup's value (1: the form does not open).
int deleteRequest(ui::FormWindow &form, data::Session &s, bool followUps, ui::ResponseCode *response)
{
    const qint32 stored = s.record<Promene>().DATUM_T;
    if (calvingRequestRefused(ui::RequestCode::Delete, stored, form.window()))
        return 1;
    if (!ui::MessageBox::ask(QStringLiteral("Are you sure you want to delete the highlighted record?"),
                             QStringLiteral("Confirm Delete"), QStringLiteral("&Yes|&No"), 2))
        return 1;
    if (writeThroughService(form, s, common::CalvingWriteKind::Delete, stored, followUps))
        *response = ui::ResponseCode::Completed;
    return 1;
}

} // namespace

// ---- the list ----

CalvingsList::CalvingsList(const ui::ProcedureCall &call, Of of) : ui::ListWindow(call), m_of(of) {}

void CalvingsList::declare(ui::ListDeclaration &declaration)
{
    using J = data::View::Join;
    ui::ListOf<Promene> d;
    d.title = QStringLiteral("TELENJA");
    d.headerSorting = true;
    const bool writes = request() != ui::RequestCode::View;
    const bool cow = m_of == Of::Cow;
    const bool bull = m_of == Of::Bull;
    if (writes && cow)
        d.form = QStringLiteral("UpdateTelenja");
    if (writes && m_of == Of::Dam)
        d.form = QStringLiteral("IzborTelenja");
    data::Session *s = session();
    if (cow || bull) {
        const auto bulls = d.join<BIKOVI>(J::LeftOuter, {{P::BIK_OS, BIKOVI::F::HB}});
        d.column(QStringLiteral("Datum"), P::DATUM_T, QStringLiteral("@d5"));
        d.column(QStringLiteral("Datum osem."), P::DAT_OS, QStringLiteral("@d5"));
        if (cow)
            d.column(QStringLiteral("Bik"), P::BIK_OS, QStringLiteral("@s15"));
        else
            d.column(QStringLiteral("ID GRLA"), P::IDG, QStringLiteral("@s14"));
        // The help icon of a row whose bull has no breed (or is not in the bulls' list).
        cattle::addSireBreedMark(d, bulls.index, BIKOVI::F::RASA);
        d.column(QStringLiteral("Paritet"), P::PARITET, QStringLiteral("@n2"));
        d.column(QStringLiteral("TOK"), P::TOK, QStringLiteral("@s1"));
        d.column(QStringLiteral("POL"), P::POL, QStringLiteral("@s1"));
        d.column(QStringLiteral("OT"), P::OT, QStringLiteral("@n1B"));
        d.column(QStringLiteral("OTT"), P::OTT, QStringLiteral("@n1B"));
        d.column(QStringLiteral("TTT"), P::TTT, QStringLiteral("@n2"));
        d.column(QStringLiteral("RASA"), P::RASA, QStringLiteral("@s19"));
        d.column(QStringLiteral("ID Teleta"), P::ID_TELETA, QStringLiteral("@s14"));
        d.column(QStringLiteral("TBRT"), P::TBRT, QStringLiteral("@s5"));
        // The book chosen on the form stands without a header of its own.
        d.column(QString(), P::PREKNJIGA, QStringLiteral("@s3")).header.clear();
        registerColumns(d, QStringLiteral("@n04B"));
        if (cow)
            d.column(QStringLiteral("DATUM ODL"), P::DATUM_ODL, QStringLiteral("@d5b"));
        d.column(QStringLiteral("S"), P::STATUS_T, QStringLiteral("@s1"));
        if (cow)
            d.column(QStringLiteral("VLASNIK"), P::SH_VLASNIKA, QStringLiteral("@s4"));
        // A bull's calvings have no form of their own: "&View" shows the
        // highlighted calving in the list's own display. A cow's opened to
        // view run none: "&View" shows the calving read-only in its form.
        if (bull)
            d.viewRow = true;
        else if (!writes)
            d.action(viewAction(QStringLiteral("UpdateTelenja")));
        d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
                  .procedure = cow ? QStringLiteral("Ispis1Kartona") : QStringLiteral("Ispis1KartonaBik"),
                  .withCurrentRow = true});
    } else {
        const bool dam = m_of == Of::Dam;
        cattle::chosenCalvingColumns(d, dam, QStringLiteral("@s14"));
        // The dam's calvings opened to view: "&View" shows the highlighted calving read-only.
        if (dam && !writes)
            d.action(viewAction(QStringLiteral("IzborTelenja")));
        if (!dam)
            d.column(QStringLiteral("VLASNIK"), P::SH_VLASNIKA, QStringLiteral("@s4"));
    }
    switch (m_of) {
    case Of::Cow:
    case Of::Bull:
        d.value(QStringLiteral("GRLO"), [s] { return cattle::calvingFormText(s->record<GRLA>().IDG); });
        break;
    case Of::Dam:
        d.value(QStringLiteral("GRLO"), [s] { return cattle::calvingFormText(s->record<Majke>().IDG); });
        break;
    case Of::Inseminated:
        d.value(QStringLiteral("GRLO"), [s] { return cattle::calvingFormText(s->record<Osemen>().IDG); });
        break;
    }
    // Rows without a calving date are the animal's other events.
    // One animal's calvings, earliest first; the locator finds a calving date.
    if (bull) {
        d.order(QStringLiteral("&1) ID"), Promene::Key::PO_IDBIKA).locatorField = P::DATUM_T;
        d.filter = QStringLiteral("PRO:ID_BIKA = GRLO AND PRO:DATUM_T > 0");
    } else {
        d.order(QStringLiteral("&1) ID"), Promene::Key::Po_IDG_T).locatorField = P::DATUM_T;
        d.filter = cow ? QStringLiteral("PRO:IDG = GRLO AND PRO:DATUM_T > 0")
                       : QStringLiteral("PRO:IDG = GRLO AND PRO:DATUM_T <> 0");
    }
    cattle::colourDeadCalves(d, P::STATUS_T, QStringLiteral("M"));
    declaration = std::move(d);
}

int CalvingsList::startup()
{
    if (const int refused = ListWindow::startup())
        return refused;
    // The entry order of the highlighted calving: beside the animal the
    // calvings are of (the one being edited, for the dam's list) above the
    // list, or below the list of an inseminated animal's calvings.
    auto *row = new QHBoxLayout;
    if (m_of != Of::Inseminated) {
        const GRLA &animal = session()->record<GRLA>();
        for (const QString &text : {cattle::calvingFormText(animal.IDG), cattle::calvingFormText(animal.TETOVIR_GR), cattle::calvingFormText(animal.IME_GRLA)}) {
            auto *label = new QLabel(text);
            row->addWidget(label);
        }
    }
    auto *order = new QLabel;
    order->setObjectName(QStringLiteral("nalog"));
    order->setMinimumWidth(order->fontMetrics().horizontalAdvance(QString(10, QLatin1Char('M'))));
    row->addWidget(order);
    row->addStretch();
    if (m_of == Of::Inseminated)
        bottomArea()->addLayout(row);
    else
        topArea()->addLayout(row);
    const auto showOrder = [this, order] {
        const ui::ListRow *current = list()->current();
        order->setText(current ? cattle::calvingFormText(list()->view().value(current->values(), 0, P::NALOG).toString())
                               : QString());
    };
    connect(list(), &ui::RecordListView::currentChanged, this, showOrder);
    connect(list(), &ui::RecordListView::rowsReloaded, this, showOrder);
    showOrder();
    return 0;
}

void CalvingsList::primeRecord()
{
    session()->record<Promene>().IDG = cattle::calvingFormText(session()->record<GRLA>().IDG);
}

// ---- UpdateTelenja ----

int UpdateTelenja::startup()
{
    data::Session &s = *session();
    const ui::RequestCode request = formRequest();
    m_storedDay = request == ui::RequestCode::Insert ? 0 : s.record<Promene>().DATUM_T;
    if (request == ui::RequestCode::Delete) {
        ui::ResponseCode response = ui::ResponseCode::Cancelled;
        const int out = deleteRequest(*this, s, true, &response);
        setResponse(response);
        return out;
    }
    if (calvingRequestRefused(request, m_storedDay, window()))
        return 1;
    return FormWindow::startup();
}

void UpdateTelenja::declare()
{
    setTable<Promene>(QStringLiteral("Form Promene"));
    addTab(QStringLiteral("&1) General"));
    cattle::calvingDayEntries<Promene>(*this, QStringLiteral("@d5b"), [this] { return dateAccepted(); });
    entry(QStringLiteral("ID BIKA:"), P::ID_BIKA, QStringLiteral("@s14"));
    addControl(new QLabel(QStringLiteral("* ako je bik na gazdinstvu uneti njegov ID")));
    cattle::calvingBullEntry<BIKOVI>(*this, P::BIK_OS)
        .show(ui::fieldOf<BIKOVI>(BIKOVI::F::ID), QStringLiteral("@s20"))
        .onAccepted([this](ui::FormField &) { return bullAccepted(); });
    const auto zm = QList<ui::FieldOption>{{QStringLiteral("Ž"), {}}, {QStringLiteral("M"), {}}};
    optionGroup(QStringLiteral("TOK"), P::TOK,
                {{QStringLiteral("N"), {}}, {QStringLiteral("P"), {}}, {QStringLiteral("I"), {}}});
    optionGroup(QStringLiteral("STATUS"), P::STATUS_T, zm);
    optionGroup(QStringLiteral("POL"), P::POL, zm);
    optionGroup(QStringLiteral("UPOTREBA:"), P::UPOTREBA, {{QStringLiteral("Priplod"), {}}, {QStringLiteral("Tov"), {}}});
    entry(QStringLiteral("TTT:"), P::TTT, QStringLiteral("@n2"));
    entry(QStringLiteral("OT:"), P::OT, QStringLiteral("@n1B"));
    entry(QStringLiteral("OTT:"), P::OTT, QStringLiteral("@n1B"));
    date(QStringLiteral("DATUM ODLUČENJA:"), P::DATUM_ODL, QStringLiteral("@d5b"));
    entry(QStringLiteral("TM PRI ODLUČENJU:"), P::TM_ODL, QStringLiteral("@n3"));
    entry(QStringLiteral("ID Teleta"), P::ID_TELETA, QStringLiteral("@s14"));
    entry(QStringLiteral("TETOVIR"), P::TBRT, QStringLiteral("@s5"));
    entry(QStringLiteral("RASA"), P::RASA, QStringLiteral("@s19"))
        .lookup(ui::fieldOf<Rase>(Rase::F::RASA), Rase::Key::Po_Rasi, QStringLiteral("BrowseRase"))
        .noLookupButton()
        .onAccepted([this](ui::FormField &) {
            return cattle::calvingBreedAccepted<Promene, GRLA>(*this, cattle::RhfWarning::Upper);
        });
    cattle::calvingRegisterEntries<Promene, Knjige>(*this);
    // The breed and the owner open their lists when a typed code is not
    // found; only the bull and the book have a button of their own.
    cattle::calvingOwnerEntry<Promene, AVlasnici>(*this, QStringLiteral("VLASNIK U REGISTRU")).noLookupButton();
    entry(QStringLiteral("P/A"), P::OZNAKA, QStringLiteral("@s1"));
    entry(QStringLiteral("Primedba"), P::IME_GRLA, QStringLiteral("@s20"));
}

void UpdateTelenja::primeRecord()
{
    cattle::primeNewCalving(session()->access<Promene>(), session()->access<GRLA>(), calvingTables());
}

void UpdateTelenja::onRefresh()
{
    if (ui::FormField *mark = field(P::OZNAKA); mark && mark->widget())
        mark->widget()->setToolTip(QStringLiteral("U-Uginulo, I-Izluceno, P-Pobacaj"));
}

// Leaving the date: an empty insemination and bull are taken from the latest
// insemination in the window; a date in the locked register, or one not after
// the cow's birth, is refused.
bool UpdateTelenja::dateAccepted()
{
    data::Session &s = *session();
    if (!cattle::calvingDateTakesInsemination<Promene>(
            *this, registerLockDay(),
            std::function<std::optional<common::InseminationRecord>(const Promene &, data::Result &)>(
                [&s](const Promene &p, data::Result &read) { return calvingInsemination(s, p.IDG, p.DATUM_T, &read); })))
        return false;
    return !cattle::calvingBeforeCowsBirth(record<Promene>().DATUM_T, s.record<GRLA>().DATUM, window());
}

// A bull picked by the button is warned of and gives its ID as a typed one,
// without the test of its central key.
void UpdateTelenja::onLookupPicked(ui::FormField &field)
{
    if (field.fieldIndex() == P::BIK_OS)
        bullAccepted(false);
}

// The bull's warnings (its central key's where `keyTest`); none of them stops the save.
bool UpdateTelenja::bullAccepted(bool keyTest)
{
    data::Session &s = *session();
    Promene &p = record<Promene>();
    const QString hb = cattle::calvingFormText(p.BIK_OS);
    if (hb.isEmpty())
        return true;
    const GRLA &cow = s.record<GRLA>();
    if (hb == cattle::calvingFormText(cow.OTAC))
        calvingWarning(QStringLiteral("Bik je isti kao kod majke !"), 2, window());
    if (!cattle::calvingFormText(cow.IDM).isEmpty()) {
        data::Statement dam(s, QStringLiteral("SELECT OTAC FROM {GRLA} WHERE IDG = :idg"));
        dam.bind(QStringLiteral("idg"), cattle::calvingFormText(cow.IDM));
        data::Result read = dam.exec();
        const bool found = read && dam.next();
        if (read)
            read = dam.readResult();
        if (!read)
            calvingWarning(QStringLiteral("Otac babe nije pročitan, pa nije provereno da li je bik isti kao kod babe. "
                                          "Proverite to kasnije u kartonu babe.\n")
                               + read.error().engineWords(),
                           1, window());
        else if (found && hb == cattle::calvingFormText(dam.value(0).toString()))
            calvingWarning(QStringLiteral("Bik je isti kao kod babe !"), 2, window());
    }
    BIKOVI &found = s.record<BIKOVI>();
    found = BIKOVI();
    found.HB = hb;
    data::Result read = s.access<BIKOVI>().open();
    if (read)
        read = s.access<BIKOVI>().fetch(BIKOVI::Key::PO_HB);
    const bool known = bool(read);
    if (!known)
        found = BIKOVI();
    if (!known && read.code() != data::RecordNotFound) {
        // Not read is not unknown: its key and its ID are left to OK.
        calvingWarning(QStringLiteral("Bik nije pročitan, pa njegov ključ i ID nisu provereni. Telenje se čuva tek "
                                      "kad se bik pročita; pokušajte ponovo.\n")
                           + read.error().engineWords(),
                       1, window());
        return true;
    }
    if (keyTest && (!known || found.KLJUC == 0))
        calvingWarning(QStringLiteral("Biku nije unet kljuc. Povezite bika sa kljucem u GOO!"), 1, window());
    if (known && cattle::calvingFormText(p.ID_BIKA).isEmpty()) {
        p.ID_BIKA = found.ID;
        refresh();
    }
    return true;
}

bool UpdateTelenja::validate()
{
    data::Session &s = *session();
    Promene &p = record<Promene>();
    const GRLA &cow = s.record<GRLA>();
    if (formRequest() == ui::RequestCode::Insert) {
        p.SH_VLASNIKA = cow.SH_VLASNIKA;
        p.SH_MESTA = cow.SH_MESTA;
    }
    // A change keeps the stored place.
    // OK's pass over the fields leaves the date as the user does, but the
    // screen is taken again after it: an empty insemination and bull are
    // taken from the window here, and the bull found is warned of.
    if (cattle::calvingFormText(p.BIK_OS).isEmpty()) {
        if (!dateAccepted())
            return false;
        if (!cattle::calvingFormText(p.BIK_OS).isEmpty())
            bullAccepted();
    }
    if (!cattle::calvingRegisterChecked<Promene>(
            *this, {.printed = p.REGISTAR2, .refusalBeeps = 1, .focus = cattle::YearRefusalFocus::OkButton}))
        return false;
    // The bull's ID where none was typed (the bull field's step, again after
    // the screen was taken), then the calf's shares.
    return takeBullsId(s, window()) && takeCalfGenes(s, window());
}

bool UpdateTelenja::save()
{
    data::Session &s = *session();
    const bool insert = formRequest() == ui::RequestCode::Insert;
    if (!writeThroughService(*this, s, insert ? common::CalvingWriteKind::Insert : common::CalvingWriteKind::Change,
                             m_storedDay, true))
        return false;
    cattle::rereadCow<GRLA>(s);
    return true;
}

// ---- IzborTelenja ----

int IzborTelenja::startup()
{
    data::Session &s = *session();
    const ui::RequestCode request = formRequest();
    m_storedDay = s.record<Promene>().DATUM_T;
    if (request == ui::RequestCode::Delete) {
        ui::ResponseCode response = ui::ResponseCode::Cancelled;
        const int out = deleteRequest(*this, s, false, &response);
        setResponse(response);
        return out;
    }
    if (calvingRequestRefused(request, m_storedDay, window()))
        return 1;
    // The chosen calving's calf is the animal being edited (shown so when viewed too).
    if (request == ui::RequestCode::Change || request == ui::RequestCode::View)
        s.record<Promene>().ID_TELETA = cattle::calvingFormText(s.record<GRLA>().IDG);
    return FormWindow::startup();
}

void IzborTelenja::declare()
{
    // The calf's identifier whole, in its 14 characters.
    cattle::declareChosenCalvingForm(*this, Promene::def(), QStringLiteral("@s14"));
}

bool IzborTelenja::validate()
{
    return cattle::takeCalfsHolding<Promene, GRLA>(*this);
}

// The calving row only, through the service's lock check.
bool IzborTelenja::save()
{
    return writeThroughService(*this, *session(), common::CalvingWriteKind::Change, m_storedDay, false);
}

} // namespace goveda
