#pragma once
// The calvings engine's map over the cattle layout Krave and Goveda share:
// the animals GRLA keyed on IDG, the calvings Promene by RECID, the young
// stock Podmlad by its tattoo, the inseminations Osemen; the cattle's service
// window (315 to 225 days before the calving, read from 330) and the breeds'
// thresholds of a calf offered as a crossbreed "MEL"; and the fields of the
// form of a calving chosen from a calf's own form; the register books'
// columns of the book table Knjige.

#include "families/cattle/calvings/calvingform.h"
#include "common/calvings/calvingrules.h"
#include "common/calvings/calvingsave.h"
#include "common/calvings/calvingtables.h"
#include "common/calvings/registerbooks.h"

#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/form/formwindow.h"

#include <QtWidgets/QPushButton>

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace data {
class Session;
class TableRelations;
struct TableDef;
} // namespace data
namespace ui { class FormWindow; }
class QWidget;

namespace cattle {

const common::CalvingTables &calvingTables();

// Knjige's columns as the register books' list and form name them.
common::RegisterBookColumns registerBookColumns();

// The fields of the form that edits a calving chosen from a calf's own form
// (IzborTelenja): parity, dates, bull, course, calf status and sex, the calf's
// IDs and its register year and number, over the program's calvings table; the
// calf's identifier through `calfIdPicture`, as wide as the program's identifiers.
// A date not after the birth of the calving's cow is refused (calvingBeforeCowsBirth).
void declareChosenCalvingFields(ui::FormWindow &form, const data::TableDef &calvings, const QString &calfIdPicture);

// That form whole: "Form Promene", changing and deleting, its fields on one
// tab "&1) General".
void declareChosenCalvingForm(ui::FormWindow &form, const data::TableDef &calvings, const QString &calfIdPicture);

// The calf's four breeds and shares, the largest first (common::calfGeneShares),
// from the bull of herd-book number `sire` in BIKOVI and the animal `dam` in
// GRLA, read apart from the record buffers. All blank when either is missing;
// a dam without any breed code gives `damBreed` (none: her own stored breed) at 100.
// All blank too when either cannot be read, and then `read` (when given) holds why.
QList<common::BreedShare> calfGeneShares(data::Session &session, const QString &sire, const QString &dam,
                                 const std::optional<QString> &damBreed = std::nullopt,
                                 data::Result *read = nullptr);

// Whether a calving other than the row `rowId` (empty: a new one, every row is
// another) already carries the calf identifier `calf`. False when the
// calvings cannot be read, and then `read` (when given) holds why.
bool calfIdentifierTaken(data::Session &session, const QString &calf, const QString &rowId,
                         data::Result *read = nullptr);

// A calving window's warning: an exclamation with OK over `parent` that
// keeps the window's keys, after `beeps` - 1 beeps of its own.
void calvingWarning(const QString &text, int beeps, QWidget *parent);

// The inseminations a calving's date looks back on could not be read: what
// that leaves undone and what to do, then the engine's words.
QString inseminationsUnreadText(const data::Result &read);

// A calving on `day` (0: none yet) in the register locked up to `lockDay`:
// told with the calving window's warning over `parent`; true when refused.
bool calvingDayLocked(qint32 day, qint32 lockDay, QWidget *parent);

// A calving on `day` that is not after the cow's birth on `birthDay` (either
// 0: not known, nothing to compare): told over `parent` with both dates and
// what to do; true when refused. The typed date stays in its field.
bool calvingBeforeCowsBirth(qint32 day, qint32 birthDay, QWidget *parent);

// The same for a calving of the cow `cow` whose birth day is read from the
// animals (a form whose buffers may not hold her birth): a birth day that
// cannot be read is not compared and the calving is not refused; it is told
// as not checked where `tellUnread`. (OK's pass over the fields passes false:
// the save reads the cow again and tells it there.)
bool calvingBeforeCowsBirth(data::Session &session, const QString &cow, qint32 day, QWidget *parent,
                            bool tellUnread = true);

// Before a calving form shows a change or a delete: the register's lock up to
// `lockDay` and the rights of `user` over the cow's owner served by the
// assistant `ownerAssistant` (CalvingSave::refusal). A refusal is shown over
// `parent`; true when refused.
bool calvingRequestRefused(ui::RequestCode request, qint32 storedDay, int ownerAssistant, qint32 lockDay,
                           const common::CalvingUser &user, QWidget *parent);

// A calving form leaving its date: with no insemination date yet, the
// inseminations of the service window fill it (fillEmptyInsemination) and the
// form shows them; inseminations that cannot be read are told (the date is
// then typed by hand). OK's pass over every field fills nothing: only the
// date the user leaves does. False when the day is in the register locked up
// to `lockDay` (calvingDayLocked tells it) or not after the birth of the
// calving's cow (calvingBeforeCowsBirth, read by her identifier).
template<class Calving>
bool calvingDateAccepted(ui::FormWindow &form, qint32 lockDay)
{
    data::Session &session = *form.session();
    data::Result read;
    if (!form.isAcceptingAll() && cattle::fillEmptyInsemination(session, calvingTables(), session.access<Calving>(), &read))
        form.refresh();
    if (!read)
        calvingWarning(inseminationsUnreadText(read), 1, form.window());
    const Calving &p = form.record<Calving>();
    if (calvingDayLocked(p.DATUM_T, lockDay, form.window()))
        return false;
    return !calvingBeforeCowsBirth(session, p.IDG, p.DATUM_T, form.window(), !form.isAcceptingAll());
}

// A calving form leaving its date with neither an insemination day nor a bull
// yet: the insemination `find` gives for the calving (none: nothing) fills
// them and the check day, and the form shows them. False when the day is in
// the register locked up to `lockDay` (calvingDayLocked tells it).
// Here `find` also says, in its `read`, when the inseminations could not be
// read: that is told (the date and the bull are then typed by hand).
template<class Calving>
bool calvingDateTakesInsemination(
    ui::FormWindow &form, qint32 lockDay,
    const std::function<std::optional<common::InseminationRecord>(const Calving &, data::Result &read)> &find)
{
    Calving &p = form.record<Calving>();
    if (p.DATUM_T != 0 && p.DAT_OS == 0 && cattle::calvingFormText(p.BIK_OS).isEmpty()) {
        data::Result read;
        if (const std::optional<common::InseminationRecord> found = find(p, read)) {
            p.DAT_OS = found->day;
            p.BIK_OS = found->bull;
            p.DATUM_K = found->checkDay;
            form.refresh();
        }
        if (!read)
            calvingWarning(inseminationsUnreadText(read), 1, form.window());
    }
    return !calvingDayLocked(p.DATUM_T, lockDay, form.window());
}

template<class Calving>
bool calvingDateTakesInsemination(ui::FormWindow &form, qint32 lockDay,
                                  const std::function<std::optional<common::InseminationRecord>(const Calving &)> &find)
{
    return calvingDateTakesInsemination<Calving>(
        form, lockDay,
        std::function<std::optional<common::InseminationRecord>(const Calving &, data::Result &)>(
            [&find](const Calving &p, data::Result &) { return find(p); }));
}

// The cow in the session's `Animal` buffer read again by her key, as a save
// of her calving left her.
template<class Animal>
void rereadCow(data::Session &session)
{
    if (session.template access<Animal>().open())
        (void)session.template access<Animal>().fetch(Animal::Key::Po_IDG);
}

// The calf's four breeds and shares (calfGeneShares, the largest first) into
// the calving's GR1 to GR4 and GPR1 to GPR4: blank past the last share.
template<class Calving>
void putCalfGenes(Calving &calving, const QList<common::BreedShare> &genes)
{
    calving.GR1 = genes.value(0).breed;
    calving.GPR1 = genes.value(0).share;
    calving.GR2 = genes.value(1).breed;
    calving.GPR2 = genes.value(1).share;
    calving.GR3 = genes.value(2).breed;
    calving.GPR3 = genes.value(2).share;
    calving.GR4 = genes.value(3).breed;
    calving.GPR4 = genes.value(3).share;
}

// A calving form leaving its breed empty: the calving takes the cow's breed.
// True when it did (the form shows it again).
template<class Calving, class Animal>
bool takeCowsBreed(Calving &calving, const Animal &cow)
{
    if (!cattle::calvingFormText(calving.RASA).isEmpty())
        return false;
    calving.RASA = cow.RASA;
    return true;
}

// Which breed a calving form, leaving the breed, tells to be typed as "HF"
// ("RHF rasu treba uneti kao HF"): none, "RHF" as typed, or in any letter case.
enum class RhfWarning { None, Upper, AnyCase };

// A calving form leaving its breed: an empty one takes the cow's in the
// session's `Animal` buffer (the form shows it again), and "RHF" is told as
// `rhf` says. The breed is never refused.
template<class Calving, class Animal>
bool calvingBreedAccepted(ui::FormWindow &form, RhfWarning rhf)
{
    Calving &p = form.record<Calving>();
    if (takeCowsBreed(p, form.session()->template record<Animal>()))
        form.refresh();
    const QString breed = cattle::calvingFormText(p.RASA);
    if (rhf != RhfWarning::None && (rhf == RhfWarning::AnyCase ? breed.toUpper() : breed) == QLatin1String("RHF"))
        calvingWarning(QStringLiteral("RHF rasu treba uneti kao HF"), 1, form.window());
    return true;
}

// "BIK_OS:" of a calving form over `field`: the bull's herd-book number in
// "@s20", picked from `picker` (the bulls by PO_HB; none on a form that only
// views), the bull's name beside it where `named`; the form adds what else it
// shows and checks.
template<class BIKOVI>
ui::FormField &calvingBullEntry(ui::FormWindow &form, int field, const QString &picker = QStringLiteral("BrowseBikovi"),
                                bool named = true)
{
    ui::FieldLookup bull{ui::fieldOf<BIKOVI>(BIKOVI::F::HB), BIKOVI::Key::PO_HB, picker, {}, false};
    ui::FormField &entry = form.entry(QStringLiteral("BIK_OS:"), field, QStringLiteral("@s20")).lookup(bull);
    if (named)
        entry.show(ui::fieldOf<BIKOVI>(BIKOVI::F::IME_BIKA), QStringLiteral("@s30"));
    return entry;
}

// The calving's parity and days on a calving form: "PARITET:", "DATUM:"
// (`dateAccepted`, where a form that writes gives one, when it is left),
// "DAT_OS:" and "DATUM KONTROLE:" in the form's own `checkPicture`.
template<class Calving>
void calvingDayEntries(ui::FormWindow &form, const QString &checkPicture, std::function<bool()> dateAccepted = {})
{
    using P = typename Calving::F;
    form.entry(QStringLiteral("PARITET:"), P::PARITET, QStringLiteral("@n2"));
    ui::FormField &date = form.date(QStringLiteral("DATUM:"), P::DATUM_T, QStringLiteral("@d5"));
    if (dateAccepted)
        date.onAccepted([accepted = std::move(dateAccepted)](ui::FormField &) { return accepted(); });
    form.date(QStringLiteral("DAT_OS:"), P::DAT_OS, QStringLiteral("@d5"));
    form.date(QStringLiteral("DATUM KONTROLE:"), P::DATUM_K, checkPicture);
}

// The calving's course and the calf's status and sex as option groups (TOK:
// N, P, I; STATUS and POL: Ž, M), then "TTT:", "OT:" and "OTT:".
template<class Calving>
void calvingCourseEntries(ui::FormWindow &form)
{
    using P = typename Calving::F;
    const auto zm = QList<ui::FieldOption>{{QStringLiteral("Ž"), {}}, {QStringLiteral("M"), {}}};
    form.optionGroup(QStringLiteral("TOK"), P::TOK,
                     {{QStringLiteral("N"), {}}, {QStringLiteral("P"), {}}, {QStringLiteral("I"), {}}});
    form.optionGroup(QStringLiteral("STATUS"), P::STATUS_T, zm);
    form.optionGroup(QStringLiteral("POL"), P::POL, zm);
    form.entry(QStringLiteral("TTT:"), P::TTT, QStringLiteral("@n2"));
    form.entry(QStringLiteral("OT:"), P::OT, QStringLiteral("@n1B"));
    form.entry(QStringLiteral("OTT:"), P::OTT, QStringLiteral("@n1B"));
}

// The head of a cow's calving form (UpdateTelenja of Krave and of the farm
// program): the register book's code (read only; the program places it), the
// parity and days (`dateAccepted` as calvingDayEntries takes it), the bull
// from `picker` with his name and identifier, and the course, the calf's
// status and sex and weights; the bull's entry, for the program's checks.
template<class Calving, class BIKOVI>
ui::FormField &cowCalvingHead(ui::FormWindow &form, const QString &picker, std::function<bool()> dateAccepted = {})
{
    using P = typename Calving::F;
    form.entry(QString(), P::KNJIGA, QStringLiteral("@s3")).readOnly();
    calvingDayEntries<Calving>(form, QStringLiteral("@d5B"), std::move(dateAccepted));
    ui::FormField &bull = calvingBullEntry<BIKOVI>(form, P::BIK_OS, picker)
                              .show(ui::fieldOf<BIKOVI>(BIKOVI::F::ID), QStringLiteral("@s20"));
    calvingCourseEntries<Calving>(form);
    return bull;
}

// The calf on a cow's calving form: "ID Teleta", "TETOVIR" and "RASA"
// (@s25); the breed's entry, for the program's checks.
template<class Calving>
ui::FormField &cowCalvingCalf(ui::FormWindow &form)
{
    using P = typename Calving::F;
    form.entry(QStringLiteral("ID Teleta"), P::ID_TELETA, QStringLiteral("@s13"));
    form.entry(QStringLiteral("TETOVIR"), P::TBRT, QStringLiteral("@s5"));
    return form.entry(QStringLiteral("RASA"), P::RASA, QStringLiteral("@s25"));
}

// The head of a register list's calving form: the book (read only), the
// parity and days (`checkPicture` for the check's day; the insemination
// filled on leaving the date, calvingDateAccepted), the bull (`bullAccepted`
// when it is left; its name beside it where `bullNamed`) and the course, the
// calf's status and sex and weights.
template<class Calving, class BIKOVI>
void registerCalvingHead(ui::FormWindow &form, const QString &checkPicture, qint32 (*lockDay)(),
                         std::function<bool()> bullAccepted, bool bullNamed = true)
{
    using P = typename Calving::F;
    form.entry(QString(), P::KNJIGA, QStringLiteral("@s3")).readOnly();
    calvingDayEntries<Calving>(form, checkPicture, [&form, lockDay] { return calvingDateAccepted<Calving>(form, lockDay()); });
    calvingBullEntry<BIKOVI>(form, P::BIK_OS, QStringLiteral("BrowseBikovi"), bullNamed).onAccepted([accepted = std::move(bullAccepted)](ui::FormField &) {
        return accepted();
    });
    calvingCourseEntries<Calving>(form);
}

// The calf's register on a calving form: "KNJIGA" (picked by `bookLookup`
// where the form has one) with the book's name from the books' table beside
// it, "GODREG:", "REGBR:" and the second register number beside the number,
// in its row and without a prompt of its own; a message names it
// `registerPrompt` (the dictionary's name where the program gives none).
template<class Calving, class Books>
void calvingRegisterEntries(ui::FormWindow &form, const std::optional<ui::FieldLookup> &bookLookup = std::nullopt,
                            const QString &registerPrompt = QString())
{
    using P = typename Calving::F;
    ui::FormField &book = form.entry(QStringLiteral("KNJIGA"), P::PREKNJIGA, QStringLiteral("@s3"));
    if (bookLookup)
        book.lookup(*bookLookup);
    book.show(ui::fieldOf<Books>(Books::F::NAZIV1), QStringLiteral("@s30"));
    form.entry(QStringLiteral("GODREG:"), P::GODREG, QStringLiteral("@n04b"));
    ui::FormField &number = form.entry(QStringLiteral("REGBR:"), P::REGBR, QStringLiteral("@n_5b"));
    form.entry(registerPrompt, P::REGISTAR2, QStringLiteral("@s14")).inRowOf(number);
}

// The calving's parity, bull, calf and register (book, year, number, the
// printed register and the calf's tattoo) on the calving service's write.
template<class Calving>
void putCalvingRegister(common::CalvingWrite &w, const Calving &p)
{
    w.parity = p.PARITET;
    w.bull = p.BIK_OS;
    w.calf = p.ID_TELETA;
    w.book = p.KNJIGA;
    w.year = p.GODREG;
    w.number = p.REGBR;
    w.printed = p.REGISTAR2;
    w.calfTattoo = p.TBRT;
}

// The calving service's write for a list's row write: insert, change or delete.
common::CalvingWriteKind calvingWriteKind(ui::RowWrite write);

// The calvings' row written through `relations` as the list's row write asks:
// inserted, updated or removed.
std::function<data::Result()> calvingRowWriter(data::TableRelations &relations, ui::RowWrite write);

// A register list's row saved by the calving service (the list's `write`),
// as the list takes it: nothing when saved, else an error whose message the
// list tells: a refusal's text (the lock, the rights); for a failed write
// what was not done and what to do, then the engine's words (a failure the
// data layer worded itself as worded).
data::Result registerRowOutcome(const common::CalvingSaveResult &saved, ui::RowWrite write = ui::RowWrite::Change);

// What a calving form tells of a save the calving service did not make: a
// refusal's own text; a failed write what was not done and that the typed
// values stay in the form, what to do, then the engine's words (a failure
// the data layer worded itself, a value its field cannot hold, as worded);
// a failed delete that the calving was not deleted, what to do, the engine's words.
QString calvingSaveFailure(const common::CalvingSaveResult &saved,
                           common::CalvingWriteKind kind = common::CalvingWriteKind::Change);

// A row added to the register of the book in the session's `Books` buffer:
// it belongs to that book, and takes a new row identifier from `service`.
template<class Calving, class Books>
void primeRegisterRow(data::Session &session, common::CalvingSave &service, ui::RowWrite write)
{
    if (write != ui::RowWrite::Insert)
        return;
    Calving &p = session.template record<Calving>();
    p.KNJIGA = session.template record<Books>().KNJIGA;
    p.RECID = service.newRowId(ui::AppState::instance().today());
}

// The columns of the calvings of the dam chosen in the dam picker (`dam`:
// "DATUM", "DAT_OS", "BIK_OS", "P", and the register's "GOD." and "REG. BR")
// or of an inseminated animal ("Datum", "Datum osemenjavanja", "Bik",
// "Paritet", and the register "REGISTAR TELJENJA" with its book): the course,
// sex and weight of the calf, its identifier in `calfIdPicture` and tattoo
// between, the calf's status "S" last.
template<class Calving>
void chosenCalvingColumns(ui::ListOf<Calving> &d, bool dam, const QString &calfIdPicture)
{
    using P = typename Calving::F;
    d.column(dam ? QStringLiteral("DATUM") : QStringLiteral("Datum"), P::DATUM_T, QStringLiteral("@d5"));
    d.column(dam ? QStringLiteral("DAT_OS") : QStringLiteral("Datum osemenjavanja"), P::DAT_OS, QStringLiteral("@d5"));
    d.column(dam ? QStringLiteral("BIK_OS") : QStringLiteral("Bik"), P::BIK_OS, QStringLiteral("@s10"));
    d.column(dam ? QStringLiteral("P") : QStringLiteral("Paritet"), P::PARITET, QStringLiteral("@n2"));
    d.column(QStringLiteral("TOK"), P::TOK, QStringLiteral("@s1"));
    d.column(QStringLiteral("POL"), P::POL, QStringLiteral("@s1"));
    d.column(QStringLiteral("TTT"), P::TTT, QStringLiteral("@n2"));
    d.column(QStringLiteral("ID Teleta"), P::ID_TELETA, calfIdPicture);
    d.column(QStringLiteral("TBRT"), P::TBRT, QStringLiteral("@s5"));
    if (dam) {
        d.column(QStringLiteral("GOD."), P::GODREG, QStringLiteral("@n04"));
        d.column(QStringLiteral("REG. BR"), P::REGBR, QStringLiteral("@n_5b"));
    } else {
        const QString reg = QStringLiteral("REGISTAR TELJENJA");
        d.column(QStringLiteral("KNJIGA"), P::KNJIGA, QStringLiteral("@s3")).group = reg;
        d.column(QStringLiteral("GOD."), P::GODREG, QStringLiteral("@n04B")).group = reg;
        d.column(QStringLiteral("BROJ"), P::REGBR, QStringLiteral("@n_5b")).group = reg;
    }
    d.column(QStringLiteral("S"), P::STATUS_T, QStringLiteral("@s1"));
}

// A calving chosen from a calf's form takes the calf's owner and place.
template<class Calving, class Animal>
bool takeCalfsHolding(ui::FormWindow &form)
{
    Calving &p = form.record<Calving>();
    const Animal &calf = form.session()->template record<Animal>();
    p.SH_VLASNIKA = calf.SH_VLASNIKA;
    p.SH_MESTA = calf.SH_MESTA;
    return true;
}

// The calving's owner in the register ("VLASNIK U REGISTRU" in the program's
// `prompt`), picked from the active owners "IzborVlasnika2".
template<class Calving, class Owners>
ui::FormField &calvingOwnerEntry(ui::FormWindow &form, const QString &prompt)
{
    return form.entry(prompt, Calving::F::SH_VLASNIKA, QStringLiteral("@s4"))
        .lookup(ui::fieldOf<Owners>(Owners::F::SH_VLASNIKA), Owners::Key::Po_ShVlasnika,
                QStringLiteral("IzborVlasnika2"));
}

// Where a calving form refused for a register year without its number puts
// the focus: on the number, or on OK.
enum class YearRefusalFocus { RegisterNumber, OkButton };

// What a calving form's own check of the register does its own way.
struct CalvingRegisterCheck
{
    QString printed;            // the printed register the book follows (calvingBook)
    int refusalBeeps = 1;       // the beeps of the year's refusal (calvingWarning)
    YearRefusalFocus focus = YearRefusalFocus::RegisterNumber;
};

// A calving form's register before the save: the book the calving is
// numbered in (calvingBook: the chosen one once both numbers are set, none
// when neither is); a register year without its number refused with
// kYearWithoutNumberText; a calf identifier another calving carries told
// ("Duplikat ID broja teleta!", the calving is saved all the same); the
// insemination day kept as DATUM_O. False when refused.
template<class Calving>
bool calvingRegisterChecked(ui::FormWindow &form, const CalvingRegisterCheck &check)
{
    Calving &p = form.record<Calving>();
    p.KNJIGA = common::calvingBook(p.PREKNJIGA, p.KNJIGA, p.GODREG, p.REGBR, check.printed);
    if (common::yearWithoutNumber(p.GODREG, p.REGBR)) {
        calvingWarning(QString::fromUtf8(common::kYearWithoutNumberText), check.refusalBeeps, form.window());
        if (check.focus == YearRefusalFocus::OkButton) {
            if (form.okButton())
                form.okButton()->setFocus();
        } else if (ui::FormField *f = form.field(Calving::F::REGBR)) {
            f->setFocus();
        }
        return false;
    }
    data::Result read;
    if (!cattle::calvingFormText(p.ID_TELETA).isEmpty() && calfIdentifierTaken(*form.session(), p.ID_TELETA, p.RECID, &read))
        calvingWarning(QStringLiteral("Duplikat ID broja teleta!"), 1, form.window());
    else if (!read)
        // Only a warning hangs on it: the calving is saved all the same.
        calvingWarning(QStringLiteral("Nije provereno da li drugo telenje već ima ovaj ID teleta; telenje se ipak "
                                      "čuva. Proverite ID teleta kasnije u spisku telenja.\n")
                           + read.error().engineWords(),
                       1, form.window());
    p.DATUM_O = p.DAT_OS;
    return true;
}

} // namespace cattle
