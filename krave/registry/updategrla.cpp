#include "updategrla.h"

#include "krave/frame/calvingrow.h"
#include "families/cattle/registry/registryform.h"
#include "families/cattle/farmviews/animalformparts.h"
#include "families/cattle/farmviews/linearscoretabs.h"
#include "families/cattle/dictionary/linearscores.h"
#include "kraveregisternumber.h"

#include "krave_dict/tables/ABIKOVI.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/BOKSOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/RIZL.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QPushButton>

#include <utility>

namespace krave {

namespace {

using F = GRLA::Field;

using core::clipped;

void warn(const QString &text, QWidget *parent, const QString &caption = QString(),
          ui::MessageIcon icon = ui::MessageIcon::Exclamation)
{
    ui::MessageBox::show(text, caption, icon, QStringLiteral("&OK"), 1, true, parent);
}

} // namespace

void UpdateGRLA::declare()
{
    setTable<GRLA>(QStringLiteral("Form GRLA"));
    setOwnerBound();

    // The request for linear scoring and its number stand outside the tabs,
    // in reach whichever tab is open.
    m_request = new QPushButton(QStringLiteral("STAVI NA ZATEV LO"));
    m_request->setObjectName(QStringLiteral("zahtevlo"));
    addControl(m_request);
    connect(m_request, &QPushButton::clicked, this, [this] { requestLinearScoring(); });
    entry(QStringLiteral("ZAHTEV ID:"), F::IDAUTOLO, QStringLiteral("@n14b")).readOnly();

    declareGeneralTab();
    declareScoresTab();
    declareCulledTab();
    declareOtherTab();
    declareLinearTabs();
}

void UpdateGRLA::declareGeneralTab()
{
    addTab(QStringLiteral("&1) General"));
    // The owner's place heads the form, above the tabs: beside the owner's
    // name in the code's row the two would not both stand whole in a column.
    m_place = &display(QString(), ui::fieldOf<MESTA>(MESTA::Field::NAZIV), QStringLiteral("@s25")).aboveSheet();
    // The animal's fields as the farm program's form words them too (animalEntry).
    cattle::animalEntry<GRLA>(*this, F::SH_VLASNIKA)
        .lookup(ui::fieldOf<VLASNICI>(VLASNICI::Field::SH_VLASNIKA), VLASNICI::Key::Po_ShVlasnika,
                picker(QStringLiteral("BrowseVLASNICI")))
        .show(ui::fieldOf<VLASNICI>(VLASNICI::Field::IME), QStringLiteral("@s25"));
    cattle::animalEntries<GRLA>(*this, {F::NEAKTIVAN, F::TETOVIR_GR});
    cattle::animalEntry<GRLA>(*this, F::IDG).required().onAccepted([this](ui::FormField &) {
        return idAccepted();
    });
    cattle::animalEntries<GRLA>(*this, {F::DATUMSMOTRE, F::DEOGME, F::HB, F::RB, F::DATUMUNOSA, F::IME_GRLA,
                                        F::RBNASMOTRI, F::DATUM, F::GODREG, F::REGBR});
    cattle::animalEntry<GRLA>(*this, F::KNJIGA)
        .lookup(ui::fieldOf<Knjige>(Knjige::Field::KNJIGA), Knjige::Key::Po_Knjizi, picker(QStringLiteral("BrowseKnjige")))
        .show(ui::fieldOf<Knjige>(Knjige::Field::NAZIV1));
    cattle::animalEntry<GRLA>(*this, F::REGISTAR2);
    cattle::animalEntry<GRLA>(*this, F::RASA)
        .lookup(ui::fieldOf<Rase>(Rase::Field::RASA), Rase::Key::Po_Rasi, picker(QStringLiteral("BrowseRase")))
        .onAccepted([this](ui::FormField &) {
            m_breedChosen = true;
            showBreedTabs(record<GRLA>().RASA, true);
            return true;
        });
    cattle::animalEntry<GRLA>(*this, F::NAPOMRASA);
    cattle::addGeneShareEntries<GRLA>(*this);
    // The dam's identifiers are as long as the animal's own; the dam's sire after her second one.
    cattle::declareAnimalParents<GRLA, BIKOVI, Majke>(*this, picker(QStringLiteral("BrowseBikovi")),
                                                      damLookup<GRLA, Majke>(), [this] {
        cattle::animalEntry<GRLA>(*this, F::MM_ID);
        cattle::animalEntry<GRLA>(*this, F::MO_HB)
            .lookup(ui::fieldOf<ABIKOVI>(BIKOVI::Field::HB), ABIKOVI::Key::PO_HB, picker(QStringLiteral("IzaberiABIKOVI")));
    }).onAccepted([this](ui::FormField &) { return sireAccepted(); });
    cattle::animalEntries<GRLA>(*this, {F::RBR, F::JUNICA, F::DATUM_T, F::ZADNJALAKT, F::ZADNJAKONTROLA, F::JUTRO,
                                        F::VECE, F::DATUM_O});
    cattle::animalEntry<GRLA>(*this, F::MATBR).readOnly().noHistory();
    cattle::animalEntry<GRLA>(*this, F::MATBR2);
    cattle::addClassOption<GRLA>(*this);
    cattle::addClearClassButton<GRLA>(*this)->setToolTip(QStringLiteral("IZBRISI UNETU KLASU"));
    cattle::declareCullingEntries<GRLA, RIZL>(
        *this, {.dateLabel = QStringLiteral("Datum I:"), .datePicture = QStringLiteral("@d6b"), .reasonPicture = QStringLiteral("@n3b")},
        [this] { return statusAccepted(); });
    holdingEntry<GRLA, HIDOVI, VLASNICI>();
    entry(QStringLiteral("Pedigre"), F::PEDIGREFILE, QStringLiteral("@s64"));
    entry(QStringLiteral("ŠIFRA BOKSA:"), F::SIFRABOKSA, QStringLiteral("@s5"))
        .lookup(ui::fieldOf<BOKSOVI>(BOKSOVI::Field::SIFRABOKSA), BOKSOVI::Key::PO_SIFRI, picker(QStringLiteral("BrowseBoksovi")))
        .show(ui::fieldOf<BOKSOVI>(BOKSOVI::Field::NAZIV));
    // The register's form keeps the animal's picture; the owner view's has none.
    if (procedureName() != u"UpdateGRLA_M"_s)
        entry(QStringLiteral("Slika"), F::PICTUREFILE, QStringLiteral("@s64"));
    entry(QStringLiteral("NAPOMENA:"), F::NAPOMENA, QStringLiteral("@s50"));
}

void UpdateGRLA::declareScoresTab()
{
    // Two sets of each group of measures, the set's number after the label.
    cattle::declareScoresTab<GRLA>(*this,
                                   {.heading = "Ocene", .first = "O1", .second = "O2", .nosFirst = true,
                                    .measures = {.bodyDay = "Datum %1", .milkingDay = "Datum %1",
                                                 .minutes = "Trajanje %1, min", .seconds = "Trajanje %1, sec"}},
                                   [this] {
                                       cattle::setScoresAside<GRLA>(*this, record<GRLA>().NOS != 0);
                                       return true;
                                   });
}

void UpdateGRLA::declareCulledTab()
{
    cattle::declareLifetimeTab<GRLA>(*this);
}

void UpdateGRLA::declareOtherTab()
{
    // The owner view's form also says why an animal is off those lists.
    cattle::declareListMarksTab<GRLA>(*this, procedureName() == u"UpdateGRLA_M"_s);
}

void UpdateGRLA::declareLinearTabs()
{
    // The breed tabs. The scoring date, OTK and the scorer's name are on each
    // of them (and the date and name on "Lin. UO" too), and the Brown Swiss
    // tab scores in Simmental fields: a field with several controls keeps them
    // all showing the value last accepted in any of them (see twinAccepted).
    auto twin = [this](ui::FormField &f) -> ui::FormField & {
        return f.onAccepted([this](ui::FormField &accepted) { return twinAccepted(accepted); });
    };
    cattle::declareLinearTabs<GRLA>(*this,
                                    {.withOtk = true, .groupHeadings = true, .defectChecks = true,
                                     .polymastiaOption = true,
                                     .traits = [](LinearFamily f) { return linearTraits(f); },
                                     .defects = [](LinearFamily f) { return linearDefects(f); }},
                                    twin);
    addTab(QStringLiteral("Lin. UO"));
    // Three rows of the same seven scores: the animal's own, then the rows
    // "M" and "MM" under their headings; a message names a field with its row.
    const char *rowNames[] = {"", "M", "MM"};
    const int rows[3][7] = {
        {F::UOO, F::UOMK, F::UOM, F::UON, F::UOV, F::OCENA, F::LINKLASA},
        {F::UOO_M, F::UOMK_M, F::UOM_M, F::UON_M, F::UOV_M, F::OCENA_M, F::LINKLASA_M},
        {F::UOO_MM, F::UOMK_MM, F::UOM_MM, F::UON_MM, F::UOV_MM, F::OCENA_MM, F::LINKLASA_MM},
    };
    const char *labels[] = {"UOO:", "UOMK:", "UOM:", "UON:", "UOV:", "OCENA:", "KLASA:"};
    for (int r = 0; r < 3; ++r) {
        const QString rowName = QString::fromLatin1(rowNames[r]);
        if (!rowName.isEmpty())
            cattle::addFormHeading(*this, rowName);
        ui::FormField *host = nullptr;
        for (int c = 0; c < 7; ++c) {
            const QString prompt = QString::fromLatin1(labels[c]);
            ui::FormField &f = entry(prompt, rows[r][c], c == 6 ? QStringLiteral("@s10") : QStringLiteral("@n3b"));
            if (!rowName.isEmpty())
                f.namedInMessages(prompt.chopped(1) + QLatin1Char(' ') + rowName);
            if (host)
                f.inRowOf(*host, ui::RowPrompt::With);
            else
                host = &f;
        }
    }
    twin(date(QStringLiteral("Datum LO:"), F::DATUMLO));
    twin(entry(QStringLiteral("Ime ocenjivaca:"), F::IMEOCENJIVACA, QStringLiteral("@s30")));
}

// The request for linear scoring is another part's procedure, called by name:
// it reads the animal in the GRLA buffer and, when it puts the animal on the
// request, leaves the request's number in GRL:IDAUTOLO and answers completed.
void UpdateGRLA::requestLinearScoring()
{
    takeScreen();
    if (!ui::MessageBox::ask(QStringLiteral("Stavi na zahtev za linearno ocenjivanje?"),
                             QStringLiteral("ZAHTEV ZA LINEARNO OCENJIVANJE"), QStringLiteral("DA|NE"), 1, window()))
        return;
    GRLA &g = record<GRLA>();
    const qint32 before = g.IDAUTOLO;
    g.IDAUTOLO = 0;
    if (callProcedure(QStringLiteral("StaviNaZahtevLO")) != ui::ResponseCode::Completed || g.IDAUTOLO == 0) {
        g.IDAUTOLO = before;
        return;
    }
    m_requested = true;
    ui::MessageBox::show(QStringLiteral("Grlo je stavljeno na zahtev za linearno ocenjivanje. Zavedeno je pod rednim brojem: ") +
                             QString::number(g.IDAUTOLO),
                         QString(), ui::MessageIcon::Information, QStringLiteral("&OK"), 1, false, window());
    refresh();
    pressOk();
}

int UpdateGRLA::startup()
{
    // Rights: a user who is not an administrator sees, changes and deletes
    // only the animals of owners in his own charge.
    const ui::Login login = ui::AppState::instance().login();
    if (formRequest() != ui::RequestCode::Insert && !login.administrator && !login.user.isEmpty()) {
        data::Session &s = *session();
        VLASNICI &owner = s.record<VLASNICI>();
        owner = VLASNICI();
        owner.SH_VLASNIKA = record<GRLA>().SH_VLASNIKA;
        // An owner or assistant not found is another assistant's animal; one
        // that cannot be read is told as such, not as a refusal of rights.
        bool mine = false;
        data::Result read = s.access<VLASNICI>().open();
        if (read)
            read = s.access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika);
        if (read) {
            Asist &assistant = s.record<Asist>();
            assistant = Asist();
            assistant.SHASIST = owner.SHASIST;
            read = s.access<Asist>().open();
            if (read)
                read = s.access<Asist>().fetch(Asist::Key::Po_ShAsist);
            mine = read && QString::number(owner.SHASIST) == login.user.trimmed();
        }
        if (!read && read.code() != data::RecordNotFound) {
            ui::MessageBox::show(QStringLiteral("Grlo nije otvoreno: vlasnik grla i njegov asistent nisu pročitani, pa se ne "
                                                "može proveriti pravo pristupa. Pokušajte ponovo; ako se greška ponovi, "
                                                "javite je podršci.\n")
                                     + read.error().engineWords(),
                                 QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1, true);
            return 1;
        }
        if (!mine) {
            ui::MessageBox::show(ui::formAccessRefusedText(), QString(), ui::MessageIcon::Exclamation);
            return 1;
        }
    }
    return FormWindow::startup();
}

void UpdateGRLA::primeRecord()
{
    GRLA &g = record<GRLA>();
    g.STATUS = QStringLiteral("Ž");
    g.SIFRABOKSA = QStringLiteral(".");
}

void UpdateGRLA::showBreedTabs(const QString &breed, bool typed)
{
    // The breed family by the breed's first letter, upper-cased.
    const LinearFamily family = linearFamily(breed.left(1).toUpper());
    if (typed) {
        // A breed accepted on the form: its family's tab, as for a stored
        // breed, so that the scores typed go to the fields the breed is
        // checked and printed by; a breed of no family shows HF.
        const bool sim = family == LinearFamily::Simmental;
        const bool bs = family == LinearFamily::BrownSwiss;
        setTabVisible(LinearSimmental, sim);
        setTabVisible(LinearBrownSwiss, bs);
        setTabVisible(LinearHolstein, !sim && !bs);
        return;
    }
    // The family's tab shows and the other two hide; a breed of no family
    // leaves them as they are.
    cattle::showLinearTabs(*this, breed, LinearHolstein);
}

void UpdateGRLA::onRefresh()
{
    showOwnersPlace();
    const GRLA &g = record<GRLA>();
    const bool insert = formRequest() == ui::RequestCode::Insert;
    if (insert && !m_breedChosen) {
        setTabVisible(LinearHolstein, false);
        setTabVisible(LinearSimmental, false);
        setTabVisible(LinearBrownSwiss, false);
    } else if (!insert) {
        showBreedTabs(g.RASA, false);
    }
    cattle::showCullingFields<GRLA>(*this, g.STATUS, Culled);
    if (ui::FormField *f = field(F::IDAUTOLO))
        f->setVisible(g.IDAUTOLO != 0);
    // Only a first-calver that calved and has no linear score yet can be put on the request.
    if (m_request)
        m_request->setVisible(g.DATUM_T != 0 && g.RBR == 1 && g.DATUMLO == 0 && !m_requested);
    cattle::setScoresAside<GRLA>(*this, g.NOS != 0);
}

// The place above the tabs is the place of the owner the code's lookup has
// just read, not whatever place the calling list left in the buffer: another
// owner typed shows his own place, no owner (or none found) a blank.
void UpdateGRLA::showOwnersPlace()
{
    data::Session &s = *session();
    MESTA &place = s.record<MESTA>();
    const QString code = s.record<VLASNICI>().SH_MESTA;
    const bool owned = !record<GRLA>().SH_VLASNIKA.trimmed().isEmpty() && !code.trimmed().isEmpty();
    place = MESTA();
    if (owned) {
        place.SH_MESTA = code;
        data::TableAccess &places = s.access<MESTA>();
        data::Result read = places.open();
        if (read)
            read = places.fetch(MESTA::Key::PO_SIFRI);
        if (!read)
            place = MESTA();
    }
    if (m_place)
        m_place->refreshShown();
}

// Only the identifier typed fills from its calving: OK's pass over the fields
// would put the calving's values back over what the user corrected since.
bool UpdateGRLA::idAccepted()
{
    if (formRequest() != ui::RequestCode::Insert || isAcceptingAll())
        return true;
    data::Session &s = *session();
    GRLA &g = record<GRLA>();
    // The calving whose calf is this animal; one that cannot be read is told
    // (the user types what it would have filled), none found fills nothing.
    Promene &found = s.record<Promene>();
    found = Promene();
    found.ID_TELETA = g.IDG;
    data::Result read = s.access<Promene>().open();
    if (read)
        read = s.access<Promene>().fetch(Promene::Key::Po_IDTeleta);
    if (read.code() == data::RecordNotFound)
        return true;
    if (!read) {
        warn(QStringLiteral("Telenje u kome je ovo grlo rođeno nije pročitano, pa podaci grla nisu preuzeti iz njega. "
                            "Unesite ih sami ili ponovo unesite ID grla; ako se greška ponovi, javite je podršci.\n")
                 + read.error().engineWords(),
             window(), QString(), ui::MessageIcon::Error);
        return true;
    }
    // The animal was born in a recorded calving: take what the calving knows.
    const Promene &calving = s.record<Promene>();
    cattle::takeCalvingsCalf(g, calving);
    refresh();
    if (calving.POL == QLatin1String("M"))
        warn(QStringLiteral("Muško grlo!"), window(), QStringLiteral("POL GRLA"));
    return true;
}

bool UpdateGRLA::sireAccepted()
{
    // OK's pass over the fields tells nothing here: OK warns about the
    // sire's key itself.
    if (isAcceptingAll())
        return true;
    data::Session &s = *session();
    const GRLA &g = record<GRLA>();
    const QString sire = clipped(g.OTAC);
    // The dam's sire: the dam row as the lookup of IDM read it.
    Majke &dam = s.record<Majke>();
    if (!sire.isEmpty() && !clipped(g.IDM).isEmpty() && clipped(dam.IDG).compare(clipped(g.IDM), Qt::CaseInsensitive) == 0 &&
        sire.compare(clipped(dam.OTAC), Qt::CaseInsensitive) == 0)
        warn(QStringLiteral("Bik je isti kao kod majke!"), window());
    // A sire without a central key, unknown or left blank is told and the
    // cursor goes back to it; the animal can still be saved.
    BIKOVI &bull = s.record<BIKOVI>();
    const bool found = !sire.isEmpty() && sire.compare(clipped(bull.HB), Qt::CaseInsensitive) == 0;
    if (!found || bull.KLJUC == 0) {
        warn(QStringLiteral("Bik nije povezan sa GOO, nije mu dodeljen kljuc!"), window());
        if (ui::FormField *f = field(F::OTAC))
            f->setFocus();
    }
    return true;
}

// A dam typed that the dams' list gave no choice for takes the earlier dam's
// numbers away with her: they would be stored as another cow's.
void UpdateGRLA::onLookupCancelled(ui::FormField &field)
{
    if (field.ref().table != &GRLA::def() || field.fieldIndex() != F::IDM)
        return;
    for (const int copied : {int(F::HBMAJKE), int(F::TM), int(F::MDEOGME)}) {
        if (ui::FormField *f = this->field(copied)) {
            f->setEditValue(QString());
            f->commit();
        }
    }
}

bool UpdateGRLA::statusAccepted()
{
    GRLA &g = record<GRLA>();
    if (g.STATUS != QLatin1String("I"))
        g.NACINIZLUCENJA.clear();
    refresh();
    return true;
}

// The lifetime totals of a culled animal from its closed lactations and its
// calvings. A read that fails puts the totals back as they were and answers
// the failure: the save must not store totals that were never counted.
data::Result UpdateGRLA::recomputeLifetime()
{
    data::Session &s = *session();
    GRLA &g = record<GRLA>();
    const GRLA before = g;
    auto unread = [&](data::Result failed) {
        g.UKLAKT = before.UKLAKT;
        g.UKMLEKA = before.UKMLEKA;
        g.UKMM = before.UKMM;
        g.UKTELENJA = before.UKTELENJA;
        g.UKTELADI = before.UKTELADI;
        return failed;
    };
    g.UKLAKT = 0;
    g.UKMLEKA = 0;
    g.UKMM = 0;
    g.UKTELENJA = 0;
    g.UKTELADI = 0;
    if (data::Result r = s.access<ZLaktac>().open(); !r)
        return unread(r);
    data::Statement lact(s, QStringLiteral("SELECT COUNT(*), SUM(LIT), SUM(KGMM) FROM {ZLaktac} WHERE IDG = :id"));
    lact.bind(QStringLiteral("id"), g.IDG);
    if (data::Result r = lact.exec(); !r)
        return unread(r);
    if (lact.next()) {
        g.UKLAKT = quint8(lact.value(0).toInt());
        g.UKMLEKA = lact.value(1).toUInt();
        g.UKMM = quint16(lact.value(2).toUInt());
    }
    if (data::Result r = lact.readResult(); !r)
        return unread(r);
    // Calvings in the order of the cow's events: the parity of the last one.
    if (data::Result r = s.access<Promene>().open(); !r)
        return unread(r);
    data::Statement calv(s, QStringLiteral("SELECT p.PARITET FROM {Promene} p WHERE p.IDG = :id AND %1 "
                                           "ORDER BY p.DATUM_T")
                                .arg(calvingRowCondition(QStringLiteral("p"))));
    calv.bind(QStringLiteral("id"), g.IDG);
    if (data::Result r = calv.exec(); !r)
        return unread(r);
    while (calv.next()) {
        ++g.UKTELADI;
        g.UKTELENJA = quint8(calv.value(0).toInt());
    }
    if (data::Result r = calv.readResult(); !r)
        return unread(r);
    return {};
}

void UpdateGRLA::okPressed()
{
    data::Session &s = *session();
    GRLA &g = record<GRLA>();
    g.CS4 = clipped(g.IDG).right(4);
    VLASNICI &owner = s.record<VLASNICI>();
    // The animal carries its owner's place: none without an owner.
    if (clipped(g.SH_VLASNIKA).isEmpty())
        g.SH_MESTA.clear();
    else if (clipped(owner.SH_VLASNIKA).compare(clipped(g.SH_VLASNIKA), Qt::CaseInsensitive) == 0)
        g.SH_MESTA = owner.SH_MESTA;
    m_lifetimeUnread = g.DATIM_IZLUCENJA != 0 ? recomputeLifetime() : data::Result();
    if (g.STATUS == QStringLiteral("Ž"))
        g.DATIM_IZLUCENJA = 0;
    if (!clipped(g.MO_HB).isEmpty() && clipped(g.MO_HB).compare(clipped(g.OTAC), Qt::CaseInsensitive) == 0)
        warn(QStringLiteral("Bik je isti kao i kod majke! (MO_HB)"), window());
    if (!linearScoresComplete(g))
        warn(QStringLiteral("Podaci za linearne ocene nisu kompletni !"), window());
    BIKOVI &bull = s.record<BIKOVI>();
    // No sire, an unknown one or one without a central key: told, and saved.
    if (clipped(g.OTAC).isEmpty() || clipped(bull.HB).compare(clipped(g.OTAC), Qt::CaseInsensitive) != 0 || bull.KLJUC == 0)
        warn(QStringLiteral("Biku nije unet kljuc. Povezite bika sa kljucem u GOO!"), window());
    refresh();
}

// A culled animal whose lifetime totals could not be counted is not saved
// (the totals would be stored as whatever the failed read left).
// A birth date after today is almost always a typing error (01.01.30 for
// 01.01.03): asked before anything is saved, "Ne" keeps the form open on it.
bool UpdateGRLA::validate()
{
    if (!m_lifetimeUnread) {
        ui::MessageBox::show(QStringLiteral("Grlo nije upisano: laktacije i telenja izlučenog grla nisu pročitani, pa "
                                            "njegova životna proizvodnja ne može da se izračuna. Ono što ste uneli "
                                            "ostalo je u formi; pritisnite OK ponovo, a ako se greška ponovi, javite je "
                                            "podršci.\n")
                                 + m_lifetimeUnread.error().engineWords(),
                             QString(), ui::MessageIcon::Error, QStringLiteral("&OK"), 1, true, window());
        return false;
    }
    const GRLA &g = record<GRLA>();
    if (g.DATUM <= core::Clock::current().today())
        return true;
    ui::MessageBox::beep();
    if (ui::MessageBox::ask(QStringLiteral("Datum rođenja je posle današnjeg datuma! Da li ipak želite da upišete grlo?"),
                            QStringLiteral("DATUM ROĐENJA"), QStringLiteral("Da|Ne"), 2, window()))
        return true;
    if (ui::FormField *f = field(F::DATUM))
        f->setFocus();
    return false;
}

// Every control of a field that has several (the linear tabs) shows the value
// just accepted in one of them, so that taking the screen at OK writes it
// whichever control it came from.
bool UpdateGRLA::twinAccepted(ui::FormField &accepted)
{
    for (ui::FormField *f : fields()) {
        if (f != &accepted && f->kind() != ui::FieldKind::Display && f->fieldIndex() == accepted.fieldIndex() &&
            f->ref().table == accepted.ref().table)
            f->setEditValue(accepted.editValue());
    }
    return true;
}

data::Result UpdateGRLA::insertNewAnimal()
{
    return RegisterNumber::insertAnimal(*session());
}

} // namespace krave
