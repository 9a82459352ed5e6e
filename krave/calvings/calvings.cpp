#include "calvings.h"

#include "krave/frame/kraveprofile.h"
#include "krave_dict/tables/AVlasnici.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Rase.h"
#include "families/cattle/calvingregister/calvinglists.h"
#include "families/cattle/calvings/calvingform.h"
#include "families/cattle/calvings/calvingfills.h"
#include "families/cattle/farmviews/calvingslist.h"
#include "families/cattle/farmviews/cowheading.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tablerelations.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

namespace krave {

namespace {

using cattle::calvingWarning;

// The bull of `hb` into the BIKOVI buffer; false when there is none.
bool readBull(data::Session &s, const QString &hb)
{
    BIKOVI &bull = s.record<BIKOVI>();
    bull = BIKOVI();
    bull.HB = cattle::calvingFormText(hb);
    if (bull.HB.isEmpty() || !s.access<BIKOVI>().open() || !s.access<BIKOVI>().fetch(BIKOVI::Key::PO_HB)) {
        bull = BIKOVI();
        return false;
    }
    return true;
}

// The cow's own dam into the Majke buffer (blank when she has none or her
// dam is not in the register): the bull is compared with her sire, and the
// list that called may have left another animal there, or none. An error
// when she cannot be read.
data::Result readCowsDam(data::Session &s)
{
    const QString dam = cattle::calvingFormText(s.record<GRLA>().IDM);
    Majke &m = s.record<Majke>();
    m = Majke();
    if (dam.isEmpty())
        return {};
    m.IDG = dam;
    data::Result r = s.access<Majke>().open();
    if (r)
        r = s.access<Majke>().fetch(Majke::Key::Po_IDG);
    if (r)
        return r;
    m = Majke();
    return r.code() == data::RecordNotFound ? data::Result() : r;
}

// The assistant `found` answered by `read` (0: none) left in the Asist
// buffer, where the program's rights look for him: the calling list may have
// left another owner's assistant there, or none.
data::Result keepAssistant(data::Session &s, const QVariant &found, data::Result read, int *assistant)
{
    *assistant = read ? found.toInt() : 0;
    if (!read)
        return read;
    Asist &buffered = s.record<Asist>();
    if (buffered.SHASIST != *assistant) {
        buffered = Asist();
        buffered.SHASIST = *assistant;
    }
    return read;
}

// The assistant who serves the cow's owner (0: none), read from the owners;
// an error when the owner cannot be read.
data::Result readOwnersAssistant(data::Session &s, int *assistant)
{
    return readAssistantOfOwner(s, s.record<GRLA>().SH_VLASNIKA, assistant);
}

} // namespace

// The cattle layout's map, as it stands.
const common::CalvingTables &calvingTables()
{
    return cattle::calvingTables();
}

common::CalvingUser calvingUser()
{
    const ui::Login login = ui::AppState::instance().login();
    return {login.administrator, login.confirmed, login.user};
}

qint32 registerLockDay()
{
    return ui::AppState::instance().lockDate(QString::fromLatin1(settings::kRegisterLockedTo));
}

bool calvingRequestRefused(ui::RequestCode request, qint32 storedDay, int ownerAssistant)
{
    return cattle::calvingRequestRefused(request, storedDay, ownerAssistant, registerLockDay(), calvingUser(),
                                                 nullptr);
}

data::Result readAssistantOfOwner(data::Session &s, const QString &owner, int *assistant)
{
    const QString code = cattle::calvingFormText(owner);
    if (code.isEmpty())
        return keepAssistant(s, QVariant(), {}, assistant);
    data::Result read;
    const QVariant found = data::scalar(s, QStringLiteral("SELECT SHASIST FROM {VLASNICI} WHERE SH_VLASNIKA = :owner"),
                                        {{QStringLiteral("owner"), code}}, &read);
    return keepAssistant(s, found, read, assistant);
}

data::Result readAssistantOfCow(data::Session &s, const QString &cow, int *assistant)
{
    const QString id = cattle::calvingFormText(cow);
    if (id.isEmpty())
        return keepAssistant(s, QVariant(), {}, assistant);
    data::Result read;
    const QVariant found = data::scalar(s, QStringLiteral("SELECT v.SHASIST FROM {GRLA} g JOIN {VLASNICI} v "
                                                          "ON v.SH_VLASNIKA = g.SH_VLASNIKA WHERE g.IDG = :cow"),
                                        {{QStringLiteral("cow"), id}}, &read);
    return keepAssistant(s, found, read, assistant);
}

bool calvingRequestRefused(ui::RequestCode request, qint32 storedDay, const data::Result &ownerRead, int ownerAssistant,
                           QWidget *parent)
{
    if (!ownerRead) {
        calvingWarning(QStringLiteral("Vlasnik krave nije pročitan, pa se ne zna ko sme da menja njena telenja; "
                                      "telenje nije otvoreno. Pokušajte ponovo.\n")
                           + ownerRead.error().engineWords(),
                       1, parent);
        return true;
    }
    return calvingRequestRefused(request, storedDay, ownerAssistant);
}

QList<common::BreedShare> procenatGenaTeleta(data::Session &session, const QString &sire, const QString &dam,
                                             data::Result *read)
{
    return cattle::calfGeneShares(session, sire, dam, std::nullopt, read);
}

// ---- Telenja ----

Telenja::Telenja(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

void Telenja::declare(ui::ListDeclaration &d)
{
    using P = Promene::F;
    // A list opened to be looked at only calls no form.
    if (request() != ui::RequestCode::View)
        d.form = QStringLiteral("UpdateTelenja");
    d.headerSorting = true;
    data::Session *s = session();
    cattle::declareCowCalvings<Promene, BIKOVI>(
        d,
        {.bullHeader = QStringLiteral("BIK HB"), .sireGroup = QStringLiteral("O T A C"), .geneShares = 1,
         .parityHeader = QStringLiteral("RBR"), .calfBreed = true, .owner = true, .locator = ui::LocatorKind::None,
         .locateByDay = false},
        [s] { return cattle::calvingFormText(s->record<GRLA>().IDG); });
    d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        QColor colour;
        if (cattle::calvingFormText(list.view().value(row, 0, P::STATUS_T).toString()) == QStringLiteral("M"))
            colour = QColor(128, 0, 0);
        else if (cattle::calvingFormText(list.view().value(row, 0, P::RASA).toString())
                 != cattle::calvingFormText(list.view().value(row, 0, P::GR1).toString()))
            colour = QColor(255, 0, 0);
        c.text = colour;
        c.selectedBackground = colour;
        return c;
    };
    d.action({.name = QStringLiteral("print"), .text = QStringLiteral("&ISPIS"),
              .procedure = QStringLiteral("Ispis1Kartona")});
}

int Telenja::startup()
{
    if (const int refused = ListWindow::startup())
        return refused;
    auto *top = new QHBoxLayout;
    addAnimalLine(top, session()->record<GRLA>());
    top->addStretch();
    topArea()->addLayout(top);
    auto *below = new QHBoxLayout;
    addCalvingOrder(*this, below);
    below->addStretch();
    bottomArea()->insertLayout(0, below);
    return 0;
}

void addAnimalLine(QBoxLayout *row, const GRLA &animal)
{
    for (const auto &[picture, value] :
         {std::pair{"@s13", animal.IDG}, {"@s13", animal.TETOVIR_GR}, {"@s20", animal.IME_GRLA}}) {
        auto *label = new QLabel(core::Picture::cached(QString::fromLatin1(picture)).format(value));
        label->setObjectName(QStringLiteral("animal"));
        row->addWidget(label);
    }
}

QLabel *addCalvingOrder(ui::ListWindow &list, QBoxLayout *row)
{
    return cattle::addRowOrderLabel<Promene>(list, row);
}

void Telenja::primeRecord()
{
    session()->record<Promene>().IDG = cattle::calvingFormText(session()->record<GRLA>().IDG);
}

// ---- UpdateTelenja ----

int UpdateTelenja::startup()
{
    // The rights and the register's lock, before anything is shown.
    const ui::RequestCode request = formRequest();
    m_storedDay = request == ui::RequestCode::Insert ? 0 : session()->record<Promene>().DATUM_T;
    const data::Result owner = readOwnersAssistant(*session(), &m_ownerAssistant);
    if (calvingRequestRefused(request, session()->record<Promene>().DATUM_T, owner, m_ownerAssistant, window()))
        return 1;
    if (request != ui::RequestCode::Delete) {
        if (const data::Result dam = readCowsDam(*session()); !dam) {
            calvingWarning(QStringLiteral("Majka krave nije pročitana, pa bik ne može da se uporedi sa ocem njene majke; "
                                          "telenje nije otvoreno. Pokušajte ponovo.\n")
                               + dam.error().engineWords(),
                           1, window());
            return 1;
        }
    }
    return FormWindow::startup();
}

void UpdateTelenja::declare()
{
    using P = Promene::F;
    setTable<Promene>(QStringLiteral("Form Promene"));
    setOwnerBound();
    addTab(QStringLiteral("&1) General"));
    cattle::cowCalvingHead<Promene, BIKOVI>(*this, QStringLiteral("BrowseBikovi"), [this] { return dateAccepted(); })
        .onAccepted([this](ui::FormField &) { return bullAccepted(); });
    // A breed the breeds' list does not hold opens it; the field has no button.
    ui::FormField &breed = cattle::cowCalvingCalf<Promene>(*this)
                               .lookup(ui::fieldOf<Rase>(Rase::F::RASA), Rase::Key::Po_Rasi, QStringLiteral("BrowseRase"))
                               .noLookupButton()
                               .onAccepted([this](ui::FormField &) {
                                   return cattle::calvingBreedAccepted<Promene, GRLA>(*this, cattle::RhfWarning::AnyCase);
                               });
    // The calf's first breed and its share beside its breed, in its row; a
    // message names them as the animal form does.
    entry(QStringLiteral("Rasa 1"), P::GR1, QStringLiteral("@s3")).inRowOf(breed);
    entry(QStringLiteral("%"), P::GPR1, QStringLiteral("@n6.2b")).inRowOf(breed);
    m_crossMark = new QPushButton(QStringLiteral("MEL"));
    m_crossMark->setEnabled(false);
    addControl(m_crossMark);
    // A book typed that the books' list does not hold opens the list; an empty one is left empty.
    cattle::calvingRegisterEntries<Promene, Knjige>(
        *this, ui::codeLookup<Knjige>(Knjige::F::KNJIGA, Knjige::Key::Po_Knjizi, QStringLiteral("BrowseKnjige")),
        QStringLiteral("Registar"));
    // An owner the owners' list does not hold opens it; the field has no button.
    cattle::calvingOwnerEntry<Promene, AVlasnici>(*this, QStringLiteral("VLASNIK U REGISTRU:")).noLookupButton();
    entry(QStringLiteral("P/A"), P::OZNAKA, QStringLiteral("@s1"));
    entry(QStringLiteral("Primedba"), P::IME_GRLA, QStringLiteral("@s20"));
}

void UpdateTelenja::primeRecord()
{
    const GRLA &cow = session()->record<GRLA>();
    cattle::primeNewCalving(session()->access<Promene>(), session()->access<GRLA>(), calvingTables());
    Promene &p = record<Promene>();
    p.GR1 = cow.RASA;
    p.SH_VLASNIKA = cow.SH_VLASNIKA;
}

void UpdateTelenja::onRefresh()
{
    if (ui::FormField *mark = field(Promene::F::OZNAKA); mark && mark->widget())
        mark->widget()->setToolTip(QStringLiteral("P-Pobacaj"));
    if (m_crossMark) {
        const Promene &p = record<Promene>();
        m_crossMark->setVisible(cattle::calvingFormText(p.RASA) != cattle::calvingFormText(p.GR1));
    }
}

// Leaving the date: an empty insemination and bull are taken from the
// latest insemination in the window; a date in the locked register, or one
// not after the cow's birth, is refused. Inseminations that cannot be read
// fill nothing and are told.
bool UpdateTelenja::dateAccepted()
{
    data::Session &s = *session();
    using Find = std::function<std::optional<common::InseminationRecord>(const Promene &, data::Result &)>;
    const bool taken = cattle::calvingDateTakesInsemination<Promene>(*this, registerLockDay(), Find([&s](const Promene &p,
                                                                                            data::Result &read) {
        QList<common::InseminationRecord> records = cattle::inseminationsBeforeCalving(
            s, calvingTables().services, cattle::calvingFormText(p.IDG), p.DATUM_T, &read);
        if (!read)
            return std::optional<common::InseminationRecord>();
        // Only a finding beginning with "-" rules one out here.
        for (common::InseminationRecord &r : records)
            if (!r.finding.trimmed().startsWith(QLatin1Char('-')))
                r.finding.clear();
        return common::inseminationOfCalving(records, p.DATUM_T, calvingTables().services.window,
                                             common::InseminationPick::Latest);
    }));
    return taken && !cattle::calvingBeforeCowsBirth(record<Promene>().DATUM_T, s.record<GRLA>().DATUM, window());
}

// The bull the same as the cow's sire or her dam's sire is warned of (the
// save goes on). False when no bull is given.
bool UpdateTelenja::bullWarned()
{
    data::Session &s = *session();
    const QString hb = cattle::calvingFormText(record<Promene>().BIK_OS);
    if (hb.isEmpty())
        return false;
    const GRLA &cow = s.record<GRLA>();
    if (hb.compare(cattle::calvingFormText(cow.OTAC), Qt::CaseInsensitive) == 0)
        calvingWarning(QStringLiteral("Bik je isti kao kod majke !"), 2, window());
    if (hb.compare(cattle::calvingFormText(s.record<Majke>().OTAC), Qt::CaseInsensitive) == 0)
        calvingWarning(QStringLiteral("Bik je isti kao kod babe !"), 2, window());
    return true;
}

// A bull picked by the button is warned of as a typed one, without the key test.
void UpdateTelenja::onLookupPicked(ui::FormField &field)
{
    if (field.fieldIndex() == Promene::F::BIK_OS)
        bullWarned();
}

bool UpdateTelenja::bullAccepted()
{
    data::Session &s = *session();
    if (!bullWarned())
        return true;
    const QString hb = cattle::calvingFormText(record<Promene>().BIK_OS);
    if (readBull(s, hb) && s.record<BIKOVI>().KLJUC == 0) {
        calvingWarning(QStringLiteral("Bik nije povezan sa GOO, nije mu dodeljen kljuc!"), 1, window());
        return false;
    }
    return true;
}

bool UpdateTelenja::validate()
{
    Promene &p = record<Promene>();
    const GRLA &cow = session()->record<GRLA>();
    if (formRequest() == ui::RequestCode::Insert) {
        p.SH_VLASNIKA = cow.SH_VLASNIKA;
        p.SH_MESTA = cow.SH_MESTA;
    }
    // A change keeps the stored place.
    if (!cattle::calvingRegisterChecked<Promene>(
            *this, {.printed = p.REGISTAR2, .refusalBeeps = 1, .focus = cattle::YearRefusalFocus::RegisterNumber}))
        return false;
    if (p.PARITET == 1 && p.DATUM_T != 0 && cow.DATUM != 0) {
        const qint32 age = p.DATUM_T - cow.DATUM;
        const bool hf = cattle::calvingFormText(cow.RASA).toUpper() == QLatin1String("HF");
        if (age < (hf ? 639 : 669) || age > 1004)
            calvingWarning(hf ? QStringLiteral("Starost prvotelke manja od 21 meseca ili veca od 33 meseca!")
                              : QStringLiteral("Starost prvotelke manja od 22 meseca ili veca od 33 meseca!"),
                           1, window());
    }
    return true;
}

// The calf's breed and share from the cow and the bull, with the questions.
void UpdateTelenja::decideBreed()
{
    data::Session &s = *session();
    Promene &p = record<Promene>();
    const GRLA &cow = s.record<GRLA>();
    readBull(s, p.BIK_OS);
    const BIKOVI &bull = s.record<BIKOVI>();
    const common::BreedInput in{cow.RASA, cow.GPR1, bull.RASA, bull.G1PR, p.RASA, p.GPR1,
                                !cattle::calvingFormText(p.REGISTAR2).isEmpty() || !cattle::calvingFormText(p.KNJIGA).isEmpty() || p.REGBR != 0};
    common::BreedDecision decision = common::decideCalfBreed(in, calvingTables().breeds);
    if (!decision.decided)
        return;
    const QString question = common::breedQuestionText(decision);
    if (!question.isEmpty()) {
        ui::MessageBox::beep();
        const bool yes = ui::MessageBox::show(question, QStringLiteral("MELEZ"), ui::MessageIcon::Question,
                                              QStringLiteral("DA|NE"), 1, false, window())
                         == 1;
        common::answerBreedQuestion(decision, in, yes, calvingTables().breeds);
    }
    m_shareTo100 = decision.cowShareTo100;
    p.GR1 = decision.firstBreed;
    p.RASA = decision.calfBreed;
    p.GPR1 = decision.calfShare;
}

bool UpdateTelenja::save()
{
    data::Session &s = *session();
    Promene &p = record<Promene>();
    GRLA &cow = s.record<GRLA>();
    const bool insert = formRequest() == ui::RequestCode::Insert;
    m_shareTo100 = false;
    decideBreed();
    common::CalvingSave service(s, calvingTables());
    if (insert)
        p.RECID = service.newRowId(ui::AppState::instance().today());
    common::CalvingWrite w;
    w.kind = insert ? common::CalvingWriteKind::Insert : common::CalvingWriteKind::Change;
    w.storedDay = m_storedDay;
    w.day = p.DATUM_T;
    w.ownerAssistant = m_ownerAssistant;
    w.writeRow = [this, insert] { return insert ? relations().insert() : relations().update(); };
    w.cow = cow.IDG;
    w.cowShareTo100 = m_shareTo100;
    w.cowSire = cow.OTAC;
    w.damSire = cattle::calvingFormText(cow.IDM).isEmpty() ? QString() : s.record<Majke>().OTAC;
    cattle::putCalvingRegister(w, p);
    const common::CalvingSaveResult r = service.save(w, registerLockDay(), calvingUser());
    if (!r.saved()) {
        showError(QString(), cattle::calvingSaveFailure(r));
        return false;
    }
    if (r.youngStockFailed)
        calvingWarning(r.message, 1, window());
    cattle::rereadCow<GRLA>(s);
    return true;
}

} // namespace krave
