/*
 * Shows and edits the inseminations of one animal, the one whose row stands in the session's GRLA
 * buffer; that row must be loaded before either window opens. The list compares each bull's breed
 * with it and puts its identifier above the rows, and the form copies the identifier into a new
 * record. In the form, leaving a field runs its accept handler, and picking with a lookup button
 * runs the same checks afterwards. The handlers mostly warn: only a bull that cannot be fetched or
 * has no central key is refused.
 */
#include "inseminations.h"

#include "families/cattle/reproduction/kinshipinput.h"

#include "reproductionprocedures_p.h"

#include "families/cattle/farmviews/inseminationform.h"
#include "families/cattle/reproduction/inseminationlist.h"
#include "families/cattle/reproduction/reproductionfills.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/OSEMIZV.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "platform/core/clippedtext.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace krave {

namespace {

// A warning that refuses nothing, after `beeps` beeps.
void warnAfterBeeps(const QString &text, int beeps, QWidget *parent)
{
    // The loop beeps one time fewer than `beeps`: 2 gives one beep here, 1 gives none before the
    // message is shown.
    for (int i = 1; i < beeps; ++i)
        ui::MessageBox::beep();
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, parent);
}

} // namespace

const cattle::CattleBreeding &cowBreeding()
{
    static const cattle::CattleBreeding profile{.idLength = 14};
    return profile;
}

const cattle::ReproductionProfile &reproductionProfile()
{
    // Built from the dictionary at the first call and kept, so callers may hold the reference.
    static const cattle::ReproductionProfile profile = cattle::reproductionProfile(dictionary());
    return profile;
}

// ---- BrowseOsemen ----

void BrowseOsemen::addOverBull(ui::ListOf<Osemen> &d, ui::ViewTable<BIKOVI> bull)
{
    data::Session *s = session();
    // The colouring reads the GRLA buffer anew for each row it is asked about, so it follows the
    // animal now in the buffer. An empty bull breed also differs from a filled one and turns the
    // row red.
    d.rowColours = [s, bullTable = bull.index](const ui::RecordListView &list, const data::ViewRow &row) {
        ui::RowColours c;
        const QString bullBreed = core::clipped(list.view().value(row, bullTable, BIKOVI::F::RASA).toString());
        if (bullBreed != core::clipped(s->record<GRLA>().RASA)) {
            c.text = QColor(255, 0, 0);
            c.selectedBackground = QColor(255, 0, 0);
        }
        return c;
    };
}

int BrowseOsemen::startup()
{
    // The base class builds the window first; a non-zero answer means it refused, and is passed on
    // before anything is added to the top area.
    if (const int refused = InseminationListWindow::startup())
        return refused;
    reproduction::showAnimalIdentifier(*this, session()->record<GRLA>().IDG);
    return 0;
}

void reproduction::showAnimalIdentifier(ui::ListWindow &list, const QString &identifier)
{
    auto *label = new QLabel(core::Picture::cached(QStringLiteral("@s13")).format(identifier));
    label->setObjectName(QStringLiteral("IDG"));
    list.topArea()->addWidget(label);
}

// ---- UpdateOsemen ----

void UpdateOsemen::declare()
{
    setTable<Osemen>(QStringLiteral("Form Osemen"));
    setOwnerBound();
    const cattle::InseminationFields fields = cattle::declareInseminationFields<Osemen, BIKOVI>(*this);
    ui::FieldLookup bull{ui::fieldOf<BIKOVI>(BIKOVI::F::HB), BIKOVI::Key::PO_HB, QStringLiteral("BrowseBikovi"), {}, true};
    fields.bull.lookup(bull).onAccepted([this](ui::FormField &) { return bullAccepted(); });
    // An insemination is a day's event: without its date it is not one.
    fields.day.required().onAccepted([this](ui::FormField &) { return dateAccepted(); });
    fields.inseminator
        .lookup(ui::fieldOf<OSEMIZV>(OSEMIZV::F::OSEMENITELJ), OSEMIZV::Key::PO_OSEMENITELJ, QStringLiteral("BrowseOSEMIZV"))
        .onAccepted([this](ui::FormField &) { return inseminatorAccepted(); });
}

// A new insemination belongs to the animal in the GRLA buffer.
void UpdateOsemen::primeRecord()
{
    // Without this the new row would belong to no animal, as the declaration above gives the user
    // no lookup for one.
    record<Osemen>().IDG = core::clipped(session()->record<GRLA>().IDG);
}

void UpdateOsemen::afterOpen()
{
    FormWindow::afterOpen();
    // After a bull or an inseminator picked with the lookup button, the
    // warnings and the person's name as when the field is left.
    if (ui::FormField *f = field(Osemen::F::BIK_OS); f && f->lookupButton())
        connect(f->lookupButton(), &QAbstractButton::clicked, this, [this] {
            if (isViewMode())
                return;
            bullWarnings();
            // The answer is dropped because a click has no field to refuse; the messages still
            // appear, and the refusal itself comes from bullAccepted().
            keyAndBreed();
        });
    if (ui::FormField *f = field(Osemen::F::NAZIVIZVODJACA); f && f->lookupButton())
        connect(f->lookupButton(), &QAbstractButton::clicked, this, [this] {
            if (!isViewMode())
                fillPerson();
        });
}

// The bull was found (or picked) by its lookup: the kinship warnings, then
// its central key (a bull without one cannot be saved), then its breed.
bool UpdateOsemen::bullAccepted()
{
    // Kinship only warns, so its result plays no part; keyAndBreed() alone decides whether the
    // bull is accepted.
    bullWarnings();
    return keyAndBreed();
}

void UpdateOsemen::bullWarnings()
{
    const cattle::KinshipInput input =
        cattle::kinshipInputOf(*session(), reproductionProfile().animals, record<Osemen>().BIK_OS);
    // Each kinship finding gets a message of its own, so several can follow one another for the
    // same bull.
    for (const QString &text : cattle::kinshipWarnings(input))
        warnAfterBeeps(text, 2, window());
}

bool UpdateOsemen::keyAndBreed()
{
    data::Session &s = *session();
    // The bull as the table holds it (a picker left without a choice leaves
    // only the code in the buffer).
    BIKOVI &bull = s.record<BIKOVI>();
    // The whole buffer is cleared before the fetch, so a key or breed left from the bull read
    // before cannot pass for this one's.
    bull = BIKOVI();
    bull.HB = core::clipped(record<Osemen>().BIK_OS);
    // The tests run in this order: an empty code never reaches the table, and the fetch is tried
    // only once the table is open. Each failure refuses the bull without a message from here.
    if (bull.HB.isEmpty() || !s.access<BIKOVI>().open() || !s.access<BIKOVI>().fetch(BIKOVI::Key::PO_HB))
        return false;
    if (bull.KLJUC == 0) {
        warnAfterBeeps(cattle::keylessBullText(), 1, window());
        field(Osemen::F::BIK_OS)->setFocus();
        return false;
    }
    // A differing breed is reported but the bull is still accepted; the check comes last because
    // it needs the fetched row.
    const QString breed = cattle::bullBreedWarning(cowBreeding(), s.record<GRLA>().RASA, bull.RASA);
    if (!breed.isEmpty())
        warnAfterBeeps(breed, 1, window());
    return true;
}

bool UpdateOsemen::dateAccepted()
{
    const GRLA &animal = session()->record<GRLA>();
    const qint32 day = record<Osemen>().DATUM_O;
    // Day 0 is an empty date: the subtraction below would then give a senseless negative age, and
    // the missing date is left to the field's required rule.
    if (day == 0)
        return true;
    // The age is a difference of day numbers: born on day 80000 and inseminated on day 80450 makes
    // 450 days. The warning does not refuse the date.
    const QString text = cattle::heiferAgeWarning(animal.JUNICA != 0, animal.RASA, day - animal.DATUM);
    if (!text.isEmpty())
        warnAfterBeeps(text, 1, window());
    return true;
}

bool UpdateOsemen::inseminatorAccepted()
{
    fillPerson();
    return true;
}

// A new insemination takes the inseminator's person when its own is still blank.
void UpdateOsemen::fillPerson()
{
    Osemen &row = record<Osemen>();
    // Filled only while adding and only into an empty field, so a person typed by hand or saved
    // earlier is not overwritten.
    if (formRequest() != ui::RequestCode::Insert || !core::clipped(row.IMELICA).isEmpty()
        || core::clipped(row.NAZIVIZVODJACA).isEmpty())
        return;
    const OSEMIZV &inseminator = record<OSEMIZV>();
    // The OSEMIZV buffer may still hold another inseminator, whose person must not be taken. Case
    // is ignored: "abc" in the record matches "ABC" in the table.
    if (core::clipped(inseminator.OSEMENITELJ).compare(core::clipped(row.NAZIVIZVODJACA), Qt::CaseInsensitive) != 0)
        return;
    row.IMELICA = inseminator.IMELICA;
    // The record alone is not enough: the field is given the same text and committed, so the
    // screen and the record agree.
    if (ui::FormField *f = field(Osemen::F::IMELICA)) {
        f->setEditValue(row.IMELICA);
        f->commit();
    }
}

namespace reproduction {

void registerInseminations(ui::ProcedureRegistry &r)
{
    r.add(QStringLiteral("BrowseOsemen"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
          &ui::ListWindow::run<BrowseOsemen>);
    r.add(ui::FormWindow::procedure<UpdateOsemen>(QStringLiteral("UpdateOsemen")));
}

} // namespace reproduction

} // namespace krave
