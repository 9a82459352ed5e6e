#include "horseform.h"

#include "photos.h"

#include "konji/frame/failuremessage.h"
#include "konji/origin/centralhorses.h"

#include "rudiv_dict/tables/FOTO.h"
#include "rudiv_dict/tables/HIDOVI.h"
#include "rudiv_dict/tables/POREKLO.h"
#include "rudiv_dict/tables/POREKLOAlias.h"
#include "rudiv_dict/tables/RASE.h"
#include "rudiv_dict/tables/RIZL.h"
#include "rudiv_dict/tables/VLASNICI.h"
#include "rudiv_dict/tables/ZDREBLJ.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

QString clip(const QString &text, int width)
{
    return text.trimmed().left(width);
}

} // namespace

UpdateKONJI::UpdateKONJI(const ui::ProcedureCall &call, Variant variant) : FormOf(call), m_variant(variant) {}

void UpdateKONJI::declare()
{
    setTable(u"Form KONJI"_s);
    addTab(u"&1) General"_s);
    // The chip is the horse's key (its photos, measures and scores are kept
    // under it) and the breed puts it in the register's lists: neither is
    // left empty.
    entry(u"MIKROCIP:"_s, F::MIKROCIP, u"@s20"_s).required().namedInMessages(u"MIKROCIP"_s).onAccepted([this](ui::FormField &) {
        // Only a chip typed and left on a new horse, not OK's pass over every field.
        if (formRequest() == ui::RequestCode::Insert && !isAcceptingAll()) {
            const QString holding = record<VLASNICI>().HID;
            const data::Result filled = prefillFromFoaling(*session(), record(), holding);
            if (filled)
                refresh();
            else if (filled.code() != data::RecordNotFound)
                tellFailure(u"Registar ždrebljenja nije pročitan, pa obrazac nije popunjen podacima ždrebeta: "
                            u"ono što je upisano ostalo je kako je bilo."_s,
                            filled, filled.error().engineWords(), window());
        }
        return true;
    });
    auto registryKey = [this] {
        m_registry = ui::besideButton(u"registry"_s, u"Ključ iz centralnog registra"_s);
        connect(m_registry, &QToolButton::clicked, this,
                [this] { takeOverCentralHorse(*this, m_variant == Variant::Owner); });
        entry(u"KLJUC:"_s, F::KLJUC, u"@n14"_s).beside(m_registry);
    };
    if (m_variant == Variant::Register)
        registryKey();
    entry(u"REDNI BROJ NA SMOTRI:"_s, F::RB_SMOTRA, u"@n6b"_s);
    entry(u"IME GRLA:"_s, F::IME_GRLA, u"@s100"_s);
    optionGroup(F::POL, {{u"M"_s, {}}, {u"Ž"_s, {}}}, u"POL:"_s).onAccepted([this](ui::FormField &) {
        applyVisibility();
        return true;
    });
    entry(u"ODGAJIVAC:"_s, F::ODGAJIVAC, u"@s50"_s);
    entry(u"ODGAJIVAC MESTO:"_s, F::ODGAJIVAC_MESTO, u"@s50"_s);
    entry(u"ODGAJIVAC OOO:"_s, F::ODGAJIVAC_OOO, u"@s50"_s);
    entry(u"SH VLASNIKA:"_s, F::SH_VLASNIKA, u"@s5"_s)
        .lookup(ui::fieldOf<VLASNICI>(VLASNICI::F::SH_VLASNIKA), VLASNICI::Key::PO_SHVLASNIKA, u"BrowseVlasnici"_s)
        .show(ui::fieldOf<VLASNICI>(VLASNICI::F::IME), u"@s49"_s);
    date(u"DATUM:"_s, F::DATUM, u"@d6b"_s);
    // The herd-book part stands before the herd-book number, in its row and without a prompt.
    ui::FormField &herdBook = entry(u"BROJ GME:"_s, F::BROJ_GME, u"@s20"_s);
    entry(QString(), F::DEO, u"@s1"_s).namedInMessages(u"DEO"_s).inRowOf(herdBook, ui::RowPrompt::Without,
                                                                        ui::RowPlace::First);
    checkBox(F::IZBACI_HB, u"IZBACI SA ZAHTEVA ZA GME"_s);
    entry(u"RASA:"_s, F::RASA, u"@s30"_s)
        .required()
        .namedInMessages(u"RASA"_s)
        .lookup(ui::fieldOf<RASE>(RASE::F::RASA), RASE::Key::PO_RASI, u"BrowseRase"_s);
    entry(u"LINIJA:"_s, F::LINIJA, u"@s20"_s);
    entry(u"ROD:"_s, F::ROD, u"@s20"_s);
    entry(u"KLASA:"_s, F::KLASA, u"@s3"_s);
    entry(u"KNJIGA:"_s, F::KNJIGA, u"@s5"_s);
    entry(u"BROJ REGISTRA:"_s, F::BROJ_REGISTRA, u"@s50"_s);
    entry(u"MAJKA IME:"_s, F::MAJKA_IME, u"@s100"_s)
        .lookup(ui::fieldOf<POREKLO>(POREKLO::F::IME_GRLA), POREKLO::Key::PK_IME, u"BrowsePorekloM"_s)
        .onAccepted([this](ui::FormField &) { return parentAccepted(true); });
    entry(u"MAJKA CIP:"_s, F::MAJKA_CIP, u"@s20"_s);
    entry(u"OTAC IME:"_s, F::OTAC_IME, u"@s100"_s)
        .lookup(ui::fieldOf<POREKLOAlias>(POREKLOAlias::F::IME_GRLA), POREKLOAlias::Key::PK_IME, u"BrowsePorekloO"_s)
        .onAccepted([this](ui::FormField &) { return parentAccepted(false); });
    entry(u"OTAC CIP:"_s, F::OTAC_CIP, u"@s20"_s);
    optionGroup(F::STATUS_GRLA, {{u"Ž"_s, {}}, {u"I"_s, {}}}, u"STATUS GRLA:"_s).onAccepted([this](ui::FormField &) {
        applyVisibility();
        return true;
    });
    date(u"DATUM IZLUCENJA:"_s, F::DATUM_IZLUCENJA, u"@d6b"_s);
    entry(u"SH RAZLOGA:"_s, F::SH_RAZLOGA, u"@s4"_s)
        .lookup(ui::fieldOf<RIZL>(RIZL::F::SH_RAZLOGA), RIZL::Key::PK_SH_RAZLOGA, u"BrowseRIZL"_s)
        .show(ui::fieldOf<RIZL>(RIZL::F::RAZLOG), u"@s50"_s);
    entry(u"BROJ PEDIGREA:"_s, F::BROJ_PEDIGREA, u"@s30"_s);
    entry(u"DNK:"_s, F::DNK, u"@s20"_s);
    entry(u"DOZVOLA:"_s, F::DOZVOLA, u"@s30"_s);
    date(u"DOZVOLA VAŽI DO:"_s, F::DOZVOLA_DO, u"@d6b"_s);
    // The holding is looked up by owner and identifier together.
    m_holdings = ui::besideButton(u"holdings"_s, u"Izbor iz liste: HID"_s);
    connect(m_holdings, &QToolButton::clicked, this, [this] { pickHolding(); });
    entry(u"HID:"_s, F::HID, u"@s12"_s)
        .onAccepted([this](ui::FormField &) { return holdingAccepted(); })
        .beside(m_holdings);
    // The owner's list keeps the key last in the tab's order.
    if (m_variant == Variant::Owner)
        registryKey();

    addTab(u"&2) Opis"_s);
    entry(u"NAPOMENA:"_s, F::NAPOMENA, u"@s255"_s);
    entry(u"ZIGOVI:"_s, F::ZIGOVI, u"@s20"_s);
    entry(u"BOJE OZNAKE:"_s, F::BOJE_OZNAKE, u"@s30"_s);
    memo(F::OPIS_GRLA, u"OPIS:"_s);

    addTab(u"3) Fotografija"_s);
    auto *box = new QWidget;
    auto *row = new QGridLayout(box);
    for (int i = 0; i < 3; ++i) {
        auto *photo = new QLabel;
        photo->setObjectName(u"photo%1"_s.arg(i + 1));
        photo->setFixedSize(photoSide, photoSide);
        photo->setFrameShape(QFrame::Box);
        photo->setAlignment(Qt::AlignCenter);
        row->addWidget(photo, 0, i);
        m_photos << photo;
    }
    addControl(box).readOnly();
}

void UpdateKONJI::primeRecord()
{
    KONJI &k = record();
    k.POL = u"M"_s;
    k.STATUS_GRLA = u"Ž"_s;
    // An owner's list adds a horse of that owner.
    if (m_variant == Variant::Owner)
        k.SH_VLASNIKA = record<VLASNICI>().SH_VLASNIKA;
}

int UpdateKONJI::startup()
{
    if (const int level = FormOf::startup(); level != 0)
        return level;
    m_chipOf[0] = record().MAJKA_IME.trimmed();
    m_chipOf[1] = record().OTAC_IME.trimmed();
    // The dam's and sire's picks from their buttons give a chip only to an
    // empty chip field, or to one that stood with another parent.
    for (const auto &[f, dam] : {std::pair{F::MAJKA_IME, true}, std::pair{F::OTAC_IME, false}})
        if (ui::FormField *parent = field(f); parent && parent->lookupButton())
            connect(parent->lookupButton(), &QAbstractButton::clicked, this, [this, dam] {
                fillParentChip(dam);
                refresh();
            });
    showPhotos();
    applyVisibility();
    return 0;
}

void UpdateKONJI::onRefresh()
{
    // The chips shown stand with the parents shown.
    m_chipOf[0] = record().MAJKA_IME.trimmed();
    m_chipOf[1] = record().OTAC_IME.trimmed();
    applyVisibility();
}


// The sex shows the licence (a stallion's) or hides it (a mare's; any other
// value leaves it as it is); a culled horse shows its culling date and reason.
void UpdateKONJI::applyVisibility()
{
    const KONJI &k = record();
    const QString sex = k.POL.trimmed();
    if (sex == "M"_L1 || sex == u"Ž"_s)
        for (int f : {int(KONJI::Field::DOZVOLA), int(KONJI::Field::DOZVOLA_DO)})
            if (ui::FormField *licence = FormWindow::field(f))
                licence->setVisible(sex == "M"_L1);
    const bool culled = k.STATUS_GRLA.trimmed() == "I"_L1;
    for (int f : {int(KONJI::Field::DATUM_IZLUCENJA), int(KONJI::Field::SH_RAZLOGA)})
        if (ui::FormField *culling = FormWindow::field(f))
            culling->setVisible(culled);
}

bool UpdateKONJI::parentAccepted(bool dam)
{
    fillParentChip(dam);
    refresh();
    return true;
}

// A parent's chip, when none is typed, from the origin record now in its
// buffer. A chip that stood with another named parent is that parent's: the
// new parent's own chip (none where its record has none) takes its place.
void UpdateKONJI::fillParentChip(bool dam)
{
    KONJI &k = record();
    QString &chip = dam ? k.MAJKA_CIP : k.OTAC_CIP;
    const QString name = (dam ? k.MAJKA_IME : k.OTAC_IME).trimmed();
    QString &standsWith = m_chipOf[dam ? 0 : 1];
    if (name.isEmpty())
        return;
    const bool another = !standsWith.isEmpty() && standsWith.compare(name, Qt::CaseInsensitive) != 0;
    standsWith = name;
    if (!another && !chip.trimmed().isEmpty())
        return;
    const POREKLO &origin = dam ? record<POREKLO>() : static_cast<const POREKLO &>(record<POREKLOAlias>());
    chip = origin.MIKROCIP.trimmed();
}

bool UpdateKONJI::holdingAccepted()
{
    data::Session &s = *session();
    KONJI &k = record();
    if (k.HID.trimmed().isEmpty())
        return true;
    HIDOVI &h = s.record<HIDOVI>();
    h = HIDOVI();
    h.SH_VLASNIKA = k.SH_VLASNIKA;
    h.HID = k.HID;
    data::Result found = s.access<HIDOVI>().open();
    if (found)
        found = s.access<HIDOVI>().fetch(HIDOVI::Key::PO_HIDU);
    if (found)
        return true;
    if (found.code() != data::RecordNotFound) {
        // Unread is not unknown: the list of holdings would offer no better.
        tellFailure(u"Identifikacioni brojevi gazdinstava nisu pročitani, pa HID nije proveren: HID je ostao u "
                    u"obrascu, a konj se ne upisuje dok se HID ne proveri."_s,
                    found, found.error().engineWords(), window());
        return false;
    }
    if (callProcedure(u"BrowseHIDovi"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed)
        return false;
    k.SH_VLASNIKA = h.SH_VLASNIKA;
    k.HID = h.HID;
    refresh();
    return true;
}

// The holdings' button: a pick gives the holding and its owner.
void UpdateKONJI::pickHolding()
{
    if (isViewMode())
        return;
    takeScreen();
    data::Session &s = *session();
    KONJI &k = record();
    HIDOVI &h = s.record<HIDOVI>();
    h.SH_VLASNIKA = k.SH_VLASNIKA;
    h.HID = k.HID;
    if (callProcedure(u"BrowseHIDovi"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed) {
        k.SH_VLASNIKA = h.SH_VLASNIKA;
        k.HID = h.HID;
    }
    refresh();
}

// A changed horse shows its photos (a missing one the placeholder), a new
// horse three placeholders; viewing and deleting show none.
void UpdateKONJI::showPhotos()
{
    const ui::RequestCode request = formRequest();
    if (request != ui::RequestCode::Change && request != ui::RequestCode::Insert)
        return;
    QList<QByteArray> pictures(3);
    if (request == ui::RequestCode::Change) {
        data::Session &s = *session();
        FOTO &f = s.record<FOTO>();
        f = FOTO();
        f.MIKROCIP = record().MIKROCIP;
        data::Result read = s.access<FOTO>().open();
        if (read)
            read = s.access<FOTO>().fetch(FOTO::Key::PO_MIKROCIPU);
        if (read)
            pictures = {f.FOTO1, f.FOTO2, f.FOTO3};
        else if (read.code() != data::RecordNotFound)
            tellFailure(u"Fotografije konja nisu pročitane, pa okviri na kartici \"3) Fotografija\" pokazuju da "
                        u"fotografije nema: fotografije same nisu izmenjene."_s,
                        read, read.error().engineWords(), window());
    }
    for (int i = 0; i < 3; ++i) {
        QPixmap picture;
        const bool shown = !pictures[i].isEmpty() && picture.loadFromData(pictures[i]);
        m_photos[i]->setPixmap(shown ? picture.scaled(photoSide, photoSide, Qt::KeepAspectRatio) : noPhoto());
        m_photos[i]->setProperty("placeholder", !shown);
    }
}

int UpdateKONJI::placeholders() const
{
    int n = 0;
    for (QLabel *photo : m_photos)
        n += photo->property("placeholder").toBool() ? 1 : 0;
    return n;
}

// The foaling register's rows of the foal's chip in the register's order by
// dam: each matching row is copied over the last, so the last one wins. The
// rows fill a copy: a register that fails half-way leaves the horse whole.
data::Result UpdateKONJI::prefillFromFoaling(data::Session &session, KONJI &horse, const QString &ownersHolding)
{
    const QString chip = horse.MIKROCIP.trimmed();
    if (chip.isEmpty())
        return data::Error(data::RecordNotFound, u"ZDREBLJ"_s);
    data::View view(session, ZDREBLJ::def());
    view.setFilter(data::Condition::compare(0, ZDREBLJ::Field::ZDREBE_CIP, data::Condition::Op::Equal, chip));
    view.orderByKey(ZDREBLJ::Key::PO_MAJCI);
    if (const data::Result opened = view.open(); !opened)
        return opened;
    KONJI k = horse;
    bool found = false;
    const ZDREBLJ &z = session.record<ZDREBLJ>();
    for (data::Result read = view.first(200);; read = view.next(200)) {
        if (!read)
            return read;
        for (const data::ViewRow &row : view.page()) {
            view.load(row);
            if (z.ZDREBE_CIP.trimmed() != chip)
                continue;
            found = true;
            k.MIKROCIP = clip(z.ZDREBE_CIP, 20);
            k.ODGAJIVAC = clip(z.SH_VLASNIKA, 50);
            k.SH_VLASNIKA = clip(z.SH_VLASNIKA, 5);
            k.IME_GRLA = clip(z.ZDREBE_IME, 100);
            k.DATUM = z.DATUM_R;
            k.POL = clip(z.POL, 1);
            k.KNJIGA = clip(z.KNJIGA, 5);
            k.BROJ_REGISTRA = QString::number(z.REGBR);
            k.RASA = clip(z.RASA, 30);
            k.MAJKA_IME = clip(z.MAJKA_IME, 100);
            k.MAJKA_CIP = clip(z.MAJKA_CIP, 20);
            k.OTAC_IME = clip(z.OTAC_IME, 100);
            k.OTAC_CIP = clip(z.OTAC_CIP, 20);
            k.NAPOMENA = clip(z.NAPOMENA, 255);
            k.HID = clip(ownersHolding, 12);
            k.BOJE_OZNAKE = clip(z.BOJE_OZNAKE, 30);
            // The brands: "L: (left)" and then "D: (right)" after what the field holds.
            if (!z.ZIG_L.trimmed().isEmpty())
                k.ZIGOVI = (u"L: ("_s + z.ZIG_L.trimmed() + u")"_s).left(20);
            if (!z.ZIG_D.trimmed().isEmpty())
                k.ZIGOVI = (k.ZIGOVI.trimmed() + u"D: ("_s + z.ZIG_D.trimmed() + u")"_s).left(20);
        }
        if (view.atEnd())
            break;
    }
    if (!found)
        return data::Error(data::RecordNotFound, u"ZDREBLJ"_s);
    horse = k;
    return {};
}

} // namespace rudiv
