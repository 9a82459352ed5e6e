#include "forms.h"

#include "common/lactation/lactation.h"
#include "families/cattle/calvings/calvingfills.h"
#include "families/cattle/dictionary/linearscores.h"
#include "families/cattle/farmviews/animalformparts.h"
#include "families/cattle/farmviews/inseminationform.h"
#include "families/cattle/farmviews/linearscoretabs.h"
#include "families/cattle/farmviews/testdayform.h"
#include "families/cattle/registry/registryform.h"

#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/RIZL.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <algorithm>

#include <QtCore/QEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

using namespace Qt::StringLiterals;

namespace torvik {

// Krave's tables, which the farm reads, by their own names.
using namespace krave;

namespace {

// A row read by its key into its buffer: a row that is not there is an
// answer (the buffer keeps only the key), any other failure comes back.
data::Result readByKey(data::TableAccess &table, int key)
{
    if (data::Result opened = table.open(); !opened)
        return opened;
    const data::Result read = table.fetch(key);
    return !read && read.code() == data::RecordNotFound ? data::Result() : read;
}

// A row the form could not read, said once (`told`): what is left blank
// (`unread`), what to do, then the engine's words.
void tellUnread(QWidget *parent, bool &told, const QString &unread, const data::Result &read)
{
    if (told)
        return;
    told = true;
    ui::MessageBox::show(unread
                             + QStringLiteral(" U bazi ništa nije menjano. Zatvorite formu i otvorite je ponovo; ako "
                                              "se greška ponovi, javite je administratoru baze.\n")
                             + read.error().engineWords(),
                         QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, parent);
}

// The cow's owner's place (shown above the sheet) into the session's MESTA
// buffer, from the owner the code's lookup read; an empty buffer when there
// is none, and when it could not be read (the failure returned).
data::Result readOwnersPlace(data::Session &session)
{
    MESTA &place = session.record<MESTA>();
    place = MESTA();
    place.SH_MESTA = session.record<VLASNICI>().SH_MESTA;
    if (place.SH_MESTA.trimmed().isEmpty())
        return {};
    data::TableAccess &places = session.access<MESTA>();
    data::Result read = readByKey(places, MESTA::Key::PO_SIFRI);
    if (!read)
        place = MESTA();
    places.close();
    return read;
}

// The test day's cow and her owner into the session's buffers, blank where
// there is none; a read that failed (not a row missing) leaves them blank
// and comes back.
data::Result readCowOfTestDay(data::Session &session, const QString &cowId)
{
    session.record<VLASNICI>() = VLASNICI();
    return cattle::readTestDayCowAndOwner<GRLA, VLASNICI>(session, cowId);
}

// The buttons of an option group, which the view leaves clickable.
QList<QRadioButton *> optionButtons(const ui::FormField &field)
{
    return field.widget() ? field.widget()->findChildren<QRadioButton *>() : QList<QRadioButton *>();
}

// The farm's cow form names the Holstein shoulder defect "Plitka iza
// plećke" and lists the jaw defect after the balance, where Krave's
// catalogue has it before.
QList<krave::LinearItem> farmLinearDefects(krave::LinearFamily family)
{
    QList<krave::LinearItem> items = krave::linearDefects(family);
    if (family != krave::LinearFamily::Holstein)
        return items;
    auto at = [&items](int field) {
        return std::find_if(items.begin(), items.end(), [field](const krave::LinearItem &i) { return i.field == field; });
    };
    if (auto shoulder = at(GRLA::F::PLITKAIZA); shoulder != items.end())
        shoulder->label = "Plitka iza plećke";
    if (auto jaw = at(GRLA::F::DEFEKTNAVILICA); jaw != items.end()) {
        const krave::LinearItem moved = *jaw;
        items.erase(jaw);
        items.insert(at(GRLA::F::NEDOSTATAKBAL) + 1, moved);
    }
    return items;
}

// The tab "Ocene" in the farm's words: the review's day, the scores and
// "NOS" in one row under "Linearna ocena", the two sets of measures side by side.
constexpr cattle::ScoresLook kFarmScores{
    .heading = "Linearna ocena", .first = "TG", .second = "TG 2", .nosFirst = false,
    .measures = {.bodyDay = "Datum %1", .milkingDay = "Datum %1", .minutes = "Trajanje min %1", .seconds = "sec %1",
                 .sideBySide = true},
    .oneRow = true};

// A dam's row of the cow form: the dam's own value (shown beside `copy`)
// first, then ">>" and the animal's copy of it (after the copy's gene-share
// part, which the form declares at the start of the copy's row).
void damRow(ui::FormField &copy)
{
    auto *row = static_cast<QBoxLayout *>(copy.row()->layout());
    QLabel *dams = copy.shownBeside().value(0);
    if (!row || !dams)
        return;
    row->removeWidget(dams);
    row->insertWidget(0, dams);
    auto *mark = new QLabel(u">>"_s);
    mark->setObjectName(u"damCopy"_s);
    row->insertWidget(1, mark);
}

} // namespace

void ViewForm::afterOpen()
{
    FormWindow::afterOpen();
    if (okButton())
        okButton()->setEnabled(false);
}

// ---- UpdateGRLA_M ----

void UpdateGRLA_M::declare()
{
    using F = GRLA::F;
    setTable<GRLA>(u"Form GRLA"_s);
    setServes(false, false, false);

    addTab(u"&1) General"_s);
    // The owner's place above the sheet.
    display(u"Mesto"_s, ui::fieldOf<MESTA>(MESTA::F::NAZIV), u"@s25"_s).aboveSheet(Qt::AlignLeft);
    cattle::animalEntry<GRLA>(*this, F::SH_VLASNIKA).show(ui::fieldOf<VLASNICI>(VLASNICI::F::IME), u"@s25"_s);
    cattle::animalEntry<GRLA>(*this, F::NEAKTIVAN);
    cattle::addClearClassButton<GRLA>(*this)->setEnabled(false);   // a view keeps the class
    // The fields in the farm's order, worded as Krave's form words them.
    cattle::animalEntries<GRLA>(*this, {F::TETOVIR_GR, F::IDG, F::IME_GRLA, F::DATUMSMOTRE, F::DEOGME, F::HB, F::RB,
                                        F::DATUMUNOSA, F::RBNASMOTRI, F::DATUM, F::GODREG, F::REGBR});
    entry(QString(), F::REGISTAR2, u"@s14"_s).noPrompt();   // above the book
    cattle::animalEntry<GRLA>(*this, F::KNJIGA)
        .lookup(ui::fieldOf<Knjige>(Knjige::F::KNJIGA), Knjige::Key::Po_Knjizi, QString())
        .show(ui::fieldOf<Knjige>(Knjige::F::NAZIV1), u"@s30"_s);
    cattle::animalEntry<GRLA>(*this, F::RASA).lookup(ui::fieldOf<Rase>(Rase::F::RASA), Rase::Key::Po_Rasi, QString());
    entry(QString(), F::NAPOMRASA, u"@s3"_s).inRowOf(*field(F::RASA));   // the shares under it
    cattle::addGeneShareEntries<GRLA>(*this);
    cattle::geneShareRows<GRLA>(*this);
    cattle::declareAnimalParents<GRLA, BIKOVI, Majke>(
        *this, QString(), {.code = ui::fieldOf<Majke>(F::IDG), .key = Majke::Key::Po_IDG});
    // The second identifier of the dam by the first; the dam's part of the
    // herd book at the start of the animal's copy of the dam's HB (startup puts the dam's own first).
    field(F::IDM2)->inRowOf(*field(F::IDM));
    field(F::MDEOGME)->inRowOf(*field(F::HBMAJKE), ui::RowPrompt::Without, ui::RowPlace::First);
    cattle::animalEntries<GRLA>(*this, {F::JUNICA, F::RBR, F::DATUM_T, F::ZADNJALAKT, F::ZADNJAKONTROLA, F::JUTRO,
                                        F::DATUM_O, F::VECE, F::MATBR});
    cattle::animalEntry<GRLA>(*this, F::MATBR2).inRowOf(*field(F::MATBR));   // the second mother number by the first
    // The picture's box, which the view leaves empty, and its choice, kept off.
    auto *box = new QLabel;
    box->setObjectName(u"picture"_s);
    box->setFrameShape(QFrame::Box);
    box->setFixedSize(160, 120);
    addControl(box);
    auto *picture = new QPushButton(u"IZABERI SLIKU ..."_s);
    picture->setEnabled(false);
    addControl(picture);
    entry(u"Pedigre"_s, F::PEDIGREFILE, u"@s40"_s);
    entry(QString(), F::PICTUREFILE, u"@s40"_s).noPrompt();
    entry(QString(), F::NAPOMENA, u"@s40"_s).noPrompt();
    cattle::addClassOption<GRLA>(*this);
    cattle::declareCullingEntries<GRLA, RIZL>(*this,
                                              {.dateLabel = u"Datum izlučenja"_s, .datePicture = u"@d6b"_s,
                                               .reasonPicture = u"@n3b"_s, .reasonTextPicture = u"@s30"_s});

    m_headings << cattle::declareScoresTab<GRLA>(*this, kFarmScores);
    m_headings << cattle::declareLifetimeTab<GRLA>(*this);

    cattle::declareListMarksTab<GRLA>(*this);
    entry(u"RAZLOG:"_s, F::NEMAPRAVO, u"@s20"_s);

    // The linear-score tabs, every trait and defect one digit, blank when
    // zero, as the farm reads the scores; polymastia the last Simmental trait.
    m_headings << cattle::declareLinearTabs<GRLA>(
        *this, {.withOtk = false, .groupHeadings = false, .defectChecks = false, .polymastiaOption = false,
                .traits = [](krave::LinearFamily f) { return krave::linearTraits(f); }, .defects = &farmLinearDefects});

    // The options and check boxes stay clickable in the view: a status chosen
    // shows or hides the culling controls at once, "NOS" sets the two scores
    // aside; the stored row is shown again at the next opening.
    for (ui::FormField *f : fields())
        if (f->kind() == ui::FieldKind::OptionGroup || f->kind() == ui::FieldKind::CheckBox)
            f->clickableInView();
}

int UpdateGRLA_M::startup()
{
    if (const int level = FormWindow::startup(); level != 0)
        return level;
    damRow(*field(GRLA::F::HBMAJKE));
    damRow(*field(GRLA::F::RBMAJKE));
    return 0;
}

void UpdateGRLA_M::onRefresh()
{
    const GRLA &cow = record<GRLA>();
    if (const data::Result read = readOwnersPlace(*session()); !read)
        tellUnread(window(), m_toldPlaceUnread,
                   QStringLiteral("Naziv mesta vlasnika (šifra %1) nije pročitan iz baze, pa ostaje prazan.")
                       .arg(session()->record<VLASNICI>().SH_MESTA.trimmed()),
                   read);
    for (ui::FormField *f : fields())
        f->refreshShown();
    cattle::showLinearTabs(*this, cow.RASA.trimmed(), LinearHolstein);
    cattle::showCullingFields<GRLA>(*this, cow.STATUS.trimmed(), Culled);
    cattle::setScoresAside<GRLA>(*this, cow.NOS != 0);
}

void UpdateGRLA_M::afterOpen()
{
    using F = GRLA::F;
    FormWindow::afterOpen();
    // A heading is no control: the view leaves it as it reads.
    for (QWidget *h : std::as_const(m_headings))
        h->setEnabled(true);
    // The status clicked shows or hides the culling controls; "NOS" sets the scores aside.
    for (QRadioButton *b : optionButtons(*field(F::STATUS)))
        connect(b, &QAbstractButton::clicked, this, [this] {
            const QString status = field(F::STATUS)->displayText();   // the options store their texts
            cattle::showCullingFields<GRLA>(*this, status, Culled);
            if (status != u"I")   // "Način izlučenja" cleared on the screen, not in the record
                field(F::NACINIZLUCENJA)->setEditValue(QString());
        });
    auto *nos = static_cast<QCheckBox *>(field(F::NOS)->widget());
    connect(nos, &QCheckBox::toggled, this, [this](bool aside) { cattle::setScoresAside<GRLA>(*this, aside); });
}

// ---- UpdateLaktacija ----

void UpdateLaktacija::declare()
{
    viewOnly<Promene>(u"Form Promene"_s);
    addTab(u"&1) Laktacija"_s);
    cattle::declareTestDayEntries<Promene, VLASNICI>(
        *this, {.day = u"@D5"_s, .milking = u"@n6.2"_s, .content = u"@n5.2"_s,
                .ownerPrompt = u"Vlasnik"_s, .owner = u"@s25"_s, .morningTime = u"@t1B"_s, .eveningTime = u"@t1b"_s});
    fieldByPrompt(u"Vlasnik"_s)->noPrompt();   // the owner's name stands without a prompt
    // The milking sampled and the status stay clickable in the view (afterOpen).
    field(Promene::F::STATUS_L)->clickableInView();
    field(Promene::F::JV)->clickableInView();
    auto *interval = new QLabel(u"0.00"_s);
    interval->setObjectName(u"interval"_s);
    addControl(interval, u"Interval između muža:"_s);
    cattle::declareTestDayFigures<Promene, GRLA, VLASNICI>(
        *this, {.day = u"@d5b"_s, .dayInMilk = u"@n-5"_s, .factor = u"@n-9.5"_s, .fatFactor = u"@n5.3"_s,
                .milk24 = u"@n7.2"_s, .content24 = u"@n9.6"_s});
    m_stop = cattle::addTestDayStop(*this, u"STOP"_s, 32);
}

void UpdateLaktacija::onRefresh()
{
    // The cow and her owner, as the test day names them. A cow that could not
    // be read is no cow without a calving: the stored day is kept.
    const data::Result read = readCowOfTestDay(*session(), record<Promene>().IDG);
    m_cowUnread = !read;
    if (m_cowUnread)
        tellUnread(window(), m_toldCowUnread,
                   QStringLiteral("Podaci o kravi %1 i njenom vlasniku nisu pročitani iz baze, pa polja krave i "
                                  "vlasnika ostaju prazna, a dan kontrole ostaje onaj koji je upisan.")
                       .arg(record<Promene>().IDG.trimmed()),
                   read);
    else
        noDayWithoutCalving();
    for (ui::FormField *f : fields())
        f->refreshShown();
    showMilking();
}

void UpdateLaktacija::noDayWithoutCalving()
{
    // The form shows and derives with no day, and says once why.
    cattle::tellNoDayWithoutCalving(record<Promene>(), session()->record<GRLA>(), true, m_toldNoCalving,
                                    u"Krava nema datum teljenja, pa se dan kontrole ne može izračunati."_s, false,
                                    window());
}

void UpdateLaktacija::showMilking()
{
    using F = Promene::F;
    const Promene &day = record<Promene>();
    field(F::JV)->setEnabled(day.DATUM_L >= common::lactation::singleMilkingCutOff());
    const common::lactation::Milking sampled = common::lactation::milkingOf(day.JV);
    if (sampled == common::lactation::Milking::Morning) {
        field(F::JUTRO)->setVisible(true);
        field(F::JUTRO)->setEnabled(true);
        field(F::VECE)->setEnabled(false);
    } else if (sampled == common::lactation::Milking::Evening) {
        field(F::VECE)->setVisible(true);
        field(F::VECE)->setEnabled(true);
        field(F::JUTRO)->setEnabled(false);
    }
}

void UpdateLaktacija::afterOpen()
{
    ViewForm::afterOpen();
    // The milking clicked is the one the figures are derived from (in the
    // record only, as the derived figures).
    for (QRadioButton *b : optionButtons(*field(Promene::F::JV)))
        connect(b, &QAbstractButton::clicked, this, [this] {
            record<Promene>().JV = field(Promene::F::JV)->displayText();
            showMilking();
        });
    showMilking();
    m_morning = field(Promene::F::JUTRO)->widget();
    if (m_morning)
        m_morning->installEventFilter(this);
    // A test day of the cow's last closed lactation: a warning and the stop sign.
    const Promene &day = record<Promene>();
    if (!m_warned)
        m_warned = cattle::warnOfLastClosedLactation(day, session()->record<GRLA>(), m_stop);
}

bool UpdateLaktacija::stopShown() const
{
    return m_stop && !m_stop->isHidden();
}

bool UpdateLaktacija::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_morning && event->type() == QEvent::FocusOut)
        rederive();
    return FormWindow::eventFilter(watched, event);
}

void UpdateLaktacija::rederive()
{
    Promene &day = record<Promene>();
    if (day.DATUM_L < common::lactation::singleMilkingCutOff())
        return;
    if (!m_cowUnread)
        noDayWithoutCalving();
    // A test day of no known milking is derived as an evening one.
    const bool morning = common::lactation::milkingOf(day.JV) == common::lactation::Milking::Morning;
    cattle::estimateTestDay(day, morning ? common::lactation::Milking::Morning : common::lactation::Milking::Evening);
    refresh();
}

// ---- UpdateTelenja ----

void UpdateTelenja::declare()
{
    using F = Promene::F;
    viewOnly<Promene>(u"Form Promene"_s);
    addTab(u"&1) Telenje"_s);
    // As Krave's form, with no bulls' list to pick from.
    cattle::cowCalvingHead<Promene, BIKOVI>(*this, QString());
    cattle::cowCalvingCalf<Promene>(*this);
    cattle::addGeneShareEntries<Promene>(*this);
    cattle::geneShareRows<Promene>(*this);   // the calf's breeds and shares under its breed
    cattle::calvingRegisterEntries<Promene, Knjige>(
        *this, ui::FieldLookup{.code = ui::fieldOf<Knjige>(Knjige::F::KNJIGA), .key = Knjige::Key::Po_Knjizi});
    entry(u"P/A"_s, F::OZNAKA, u"@s1"_s);
    entry(u"Primedba"_s, F::IME_GRLA, u"@s20"_s);
    // The register book's code at the top right, above the sheet; the check's
    // day beside the insemination's.
    field(F::KNJIGA)->aboveSheet(Qt::AlignRight);
    field(F::DATUM_K)->inRowOf(*field(F::DAT_OS), ui::RowPrompt::With);
    // The course of calving and the calf's sex stay clickable in the view.
    field(F::TOK)->clickableInView();
    field(F::POL)->clickableInView();
}

void UpdateTelenja::afterOpen()
{
    ViewForm::afterOpen();
    if (QWidget *mark = field(Promene::F::OZNAKA)->widget())
        mark->setToolTip(u"U-Uginulo\nI-Izluceno\nP-Pobacaj"_s);
}

// ---- UpdateOsemen ----

void UpdateOsemen::declare()
{
    viewOnly<Osemen>(u"Form Osemen"_s);
    const cattle::InseminationFields fields = cattle::declareInseminationFields<Osemen, BIKOVI>(*this);
    fields.bull.lookup(ui::fieldOf<BIKOVI>(BIKOVI::F::HB), BIKOVI::Key::PO_HB, QString());
}

void registerForms(ui::ProcedureRegistry &registry)
{
    registry.add(ui::FormWindow::procedure<UpdateGRLA_M>(u"UpdateGRLA_M"_s));
    registry.add(ui::FormWindow::procedure<UpdateLaktacija>(u"UpdateLaktacija"_s));
    registry.add(ui::FormWindow::procedure<UpdateTelenja>(u"UpdateTelenja"_s));
    registry.add(ui::FormWindow::procedure<UpdateOsemen>(u"UpdateOsemen"_s));
}

} // namespace torvik
