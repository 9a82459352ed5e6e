#include "testdayform.h"
#include "lactationprofile.h"

#include "closing.h"

#include "common/lactation/lactationstore.h"
#include "families/cattle/farmviews/testdayform.h"
#include "krave/frame/kravelockedperiods.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLabel>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

namespace lac = common::lactation;

void informTestDay(const QString &text, bool beep)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Information, u"&OK"_s, 1, beep);
}

// The record identifier of a new row: today (5 digits), the clock (7) and a
// random number from 1 to 999 (3).
QString newRecordId()
{
    core::Clock &clock = core::Clock::current();
    return u"%1%2%3"_s.arg(clock.today(), 5, 10, QLatin1Char('0'))
        .arg(clock.clockNow(), 7, 10, QLatin1Char('0'))
        .arg(clock.random(1, 999), 3, 10, QLatin1Char('0'));
}

// What a user does when the save was taken back.
QString notSavedText()
{
    return u"Kontrola nije sačuvana i ostala je u obrascu: pokušajte ponovo da je sačuvate."_s;
}

} // namespace

void UpdateLaktacija::declare()
{
    setTable(u"Form Promene"_s);
    addTab(u"&1) Laktacija"_s);
    m_stop = cattle::addTestDayStop(*this, u"stop"_s, 24);
    const cattle::TestDayEntries e = cattle::declareTestDayEntries<Promene, VLASNICI>(
        *this, {.day = u"@d6b"_s, .milking = u"@n-8.2"_s, .content = u"@n6.2"_s,
                .ownerPrompt = u"Vlasnik:"_s, .owner = u"@s30"_s, .morningTime = u"@t1"_s, .eveningTime = u"@t1"_s});
    e.day.onAccepted([this](ui::FormField &) { return dateAccepted(); });
    e.milking.onAccepted([this](ui::FormField &) { return milkingAccepted(); });
    e.morning.onAccepted([this](ui::FormField &) { return milkAccepted(); });
    e.evening.onAccepted([this](ui::FormField &) { return milkAccepted(); });
    e.fat.onAccepted([this](ui::FormField &) { return fatAccepted(); });
    e.protein.onAccepted([this](ui::FormField &) { return proteinAccepted(); });
    display(u"Interval između muža:"_s, ui::fieldOf<Promene>(F::GPR1), u"@n6.2"_s);
    cattle::declareTestDayFigures<Promene, GRLA, VLASNICI>(
        *this, {.day = u"@d6b"_s, .dayInMilk = u"@n-6"_s, .factor = u"@n-10.5"_s, .fatFactor = u"@n8.3"_s,
                .milk24 = u"@n-9.2"_s, .content24 = u"@n-12.6"_s});
}

bool UpdateLaktacija::isOnOrAfterCutOff() const
{
    return record().DATUM_L >= lac::singleMilkingCutOff();
}

// The cow of the test day and its owner into the session's records.
bool UpdateLaktacija::readCowAndOwner()
{
    return cattle::readTestDayCow<GRLA, VLASNICI>(*session(), record().IDG);
}

int UpdateLaktacija::startup()
{
    data::Session &s = *session();
    const ui::RequestCode request = this->request();
    if (request != ui::RequestCode::Insert) {
        const Promene &p = s.record<Promene>();
        // Rights: a user who is not an administrator opens only the test days
        // of cows whose owner is in his charge.
        const ui::Login login = ui::AppState::instance().login();
        if (!login.administrator && !login.user.isEmpty()) {
            const QVariant assistant = data::scalar(
                s, u"SELECT v.SHASIST FROM {GRLA} g JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
                   "WHERE g.IDG = :idg"_s, {{u"idg"_s, p.IDG.trimmed()}});
            if (!assistant.isValid() || assistant.toString() != login.user.trimmed()) {
                ui::MessageBox::show(ui::formAccessRefusedText(), QString(), ui::MessageIcon::Exclamation);
                return 1;
            }
        }
        if (request == ui::RequestCode::Change || request == ui::RequestCode::Delete) {
            const QString locked = lockedPeriodRefusal(LockedPeriod::Lactations, p.DATUM_L);
            if (!locked.isEmpty()) {
                informTestDay(locked, false);
                return 1;
            }
        }
        if (request == ui::RequestCode::Delete) {
            if (!ui::MessageBox::ask(u"Are you sure you want to delete the highlighted record?"_s, u"Confirm Delete"_s,
                                     u"&Yes|&No"_s, 2))
                return 1;
            if (deleteWithClosing())
                setResponse(ui::ResponseCode::Completed);
            return 1;
        }
    }
    const int refused = FormOf::startup();
    if (refused)
        return refused;
    readCowAndOwner();
    const Promene &p = record();
    const GRLA &cow = s.record<GRLA>();
    field(F::JV)->setEnabled(isOnOrAfterCutOff());
    if (formRequest() == ui::RequestCode::Change)
        computeInterval();
    cattle::warnOfLastClosedLactation(p, cow, m_stop);
    showByMilking();
    for (ui::FormField *f : fields())
        if (f->kind() == ui::FieldKind::Display)
            f->load();
    return 0;
}

void UpdateLaktacija::primeRecord()
{
    Promene &p = record();
    const GRLA &cow = session()->record<GRLA>();
    p.IDG = cow.IDG;
    p.TETOVIR_GR = cow.TETOVIR_GR;
    p.NALOG = u"LAKT"_s;
    p.RBR = cow.RBR;
    p.STATUS_L = u"A"_s;
}

void UpdateLaktacija::onRefresh()
{
    if (m_finalCheck)
        return;
    readCowAndOwner();
    for (ui::FormField *f : fields())
        if (f->kind() == ui::FieldKind::Display)
            f->load();
}

// Computed values of the record back into the fields (so that taking the
// screen on OK keeps them), and the values shown beside them.
void UpdateLaktacija::reloadComputed()
{
    for (ui::FormField *f : fields()) {
        if (f->kind() == ui::FieldKind::Display)
            f->load();
        else
            f->reload();
    }
}

void UpdateLaktacija::computeInterval()
{
    const VLASNICI &owner = session()->record<VLASNICI>();
    const lac::Milking sampled = lac::milkingOf(record().JV);
    m_interval = lac::milkingInterval(owner.INTERVAL, sampled);
    record().GPR1 = m_interval;
}

bool UpdateLaktacija::takeFactors()
{
    Promene &p = record();
    const lac::LactationStore store(*session(), lactationProfile());
    QList<lac::FactorRow> milk, fat;
    data::Result read = store.milkFactors(&milk);
    if (read)
        read = store.fatFactors(&fat);
    if (!read) {
        // Not "no factor for the interval": the tables could not be read, and
        // the factors and the estimate stay as they were.
        informTestDay(u"Tabele faktora za mleko i mast ne mogu se pročitati, pa dnevna količina nije "
                      "procenjena. Pokušajte ponovo: izaberite ponovo termin muže.\n"_s +
                          read.error().engineWords(),
                      true);
        daysInMilk(true);
        return false;
    }
    const lac::Milking sampled = lac::milkingOf(p.JV);
    if (sampled == lac::Milking::Unknown) {
        informTestDay(u"Niste uneli da li se radi o jutarnjoj ili večernjoj muži!"_s, false);
    } else if (const std::optional<lac::FactorRow> row = lac::lookupFactor(milk, m_interval)) {
        p.FAKTOR = sampled == lac::Milking::Morning ? row->morningFactor : row->eveningFactor;
        p.KOVARIJANSA = sampled == lac::Milking::Morning ? row->morningCovariance : row->eveningCovariance;
    } else {
        informTestDay(u"Nema podataka o faktoru za mleko za uneti interval!"_s, true);
    }
    if (const std::optional<lac::FactorRow> row = lac::lookupFactor(fat, m_interval))
        p.FAKTORMAST = row->fatFactor;
    else
        informTestDay(u"Nema podataka o faktoru za mast za uneti interval!"_s, true);
    daysInMilk(true);
    return true;
}

void UpdateLaktacija::daysInMilk(bool tell)
{
    Promene &p = record();
    const GRLA &cow = session()->record<GRLA>();
    // Said once per form, however often the date, the milking and the
    // factors ask again.
    if (cattle::tellNoDayWithoutCalving(p, cow, tell, m_toldNoCalving,
                                        u"Krava nema datum teljenja, pa se dan kontrole ne može izračunati. "
                                        "Unesite teljenje krave, pa onda kontrolu."_s,
                                        true, nullptr))
        return;
    if (cow.DATUM_T > p.DATUM_L && p.RBR == cow.RBR) {
        if (tell)
            informTestDay(u"Datum početka laktacije je veći od datuma kontrole!"_s, true);
        return;
    }
    p.UKDANA = qint16(p.DATUM_L - cow.DATUM_T);
}

// A single sampled milking with no milk factor for its interval (no factor
// tables, none for the interval): the day's milk cannot be estimated, and an
// estimate from a factor of 0 would make the other milking minus the sampled
// one and the day's milk 0.
bool UpdateLaktacija::lacksMilkFactor() const
{
    const Promene &p = record();
    const lac::Milking sampled = lac::milkingOf(p.JV);
    if (!isOnOrAfterCutOff() || sampled == lac::Milking::Unknown || p.FAKTOR != 0)
        return false;
    return (sampled == lac::Milking::Morning ? p.JUTRO : p.VECE) != 0;
}

void UpdateLaktacija::estimate()
{
    if (lacksMilkFactor())
        return;
    cattle::estimateTestDay(record(), lac::milkingOf(record().JV));
}

void UpdateLaktacija::guessMilking()
{
    Promene &p = record();
    const lac::LactationStore store(*session(), lactationProfile());
    QList<lac::TestDay> days;
    if (const data::Result read = store.testDays(p.IDG.trimmed(), &days); !read) {
        p.JV = lac::milkingText(lac::Milking::Morning);
        informTestDay(u"Ranije kontrole krave ne mogu se pročitati, pa termin muže nije predložen: "
                      "sami odredite termin muže.\n"_s + read.error().engineWords(),
                      true);
        return;
    }
    const lac::MilkingGuess guess = lac::guessMilking(days, session()->record<GRLA>().RBR, p.DATUM_L);
    p.JV = lac::milkingText(guess.milking);
    if (!guess.found)
        informTestDay(u"Nema poslednje kontrole, sami odredite termin muže."_s, true);
}

void UpdateLaktacija::showByMilking()
{
    const lac::Milking sampled = lac::milkingOf(record().JV);
    const bool single = isOnOrAfterCutOff() && sampled != lac::Milking::Unknown;
    field(F::JUTRO)->setEnabled(!single || sampled == lac::Milking::Morning);
    field(F::VECE)->setEnabled(!single || sampled == lac::Milking::Evening);
}

bool UpdateLaktacija::dateAccepted()
{
    Promene &p = record();
    const QString locked = lockedPeriodRefusal(LockedPeriod::Lactations, p.DATUM_L);
    if (!locked.isEmpty()) {
        informTestDay(locked, true);
        return false;
    }
    readCowAndOwner();
    const GRLA &cow = session()->record<GRLA>();
    const bool insert = formRequest() == ui::RequestCode::Insert;
    if (!m_finalCheck && p.RBR == cow.RBR)
        daysInMilk(true);
    if (insert && isOnOrAfterCutOff() && !m_finalCheck)
        guessMilking();
    field(F::JV)->setEnabled(isOnOrAfterCutOff());
    // From the cut-off on the cursor goes on to the milking sampled, to
    // confirm or change it before the milk is typed.
    if (isOnOrAfterCutOff() && !m_finalCheck)
        field(F::JV)->setFocus();
    if (insert && isOnOrAfterCutOff()) {
        computeInterval();
        (void)takeFactors();
    }
    showByMilking();
    reloadComputed();
    return true;
}

bool UpdateLaktacija::milkingAccepted()
{
    Promene &p = record();
    showByMilking();
    computeInterval();
    if (isOnOrAfterCutOff()) {
        if (takeFactors() && p.JUTRO + p.VECE != 0)
            estimate();
    }
    reloadComputed();
    return true;
}

bool UpdateLaktacija::milkAccepted()
{
    if (!m_finalCheck && isOnOrAfterCutOff()) {
        estimate();
        reloadComputed();
    }
    return true;
}

bool UpdateLaktacija::fatAccepted()
{
    if (isOnOrAfterCutOff()) {
        estimate();
        reloadComputed();
    } else {
        // Both milkings measured, no factor applies: the closing credits the
        // fat typed, not a corrected figure no one could enter. A stored
        // corrected fat stays unless the fat is typed anew.
        Promene &p = record();
        if (!m_finalCheck || p.MMKOR == 0) {
            p.MMKOR = p.MM;
            reloadComputed();
        }
    }
    return true;
}

bool UpdateLaktacija::proteinAccepted()
{
    Promene &p = record();
    p.PROTKG24 = p.MLEKAKG24 * p.PROTEINI / 100.0;
    reloadComputed();
    return true;
}

void UpdateLaktacija::okPressed()
{
    // The fields are accepted once more before the save; what only a user
    // leaving a field asks for (the guess of the milking) is not redone.
    m_finalCheck = true;
    QTimer::singleShot(0, this, [this] { m_finalCheck = false; });
}

bool UpdateLaktacija::validate()
{
    m_finalCheck = false;
    // A day's milk that cannot be estimated is not stored as a figure.
    if (lacksMilkFactor()) {
        showError(u"Kontrola nije sačuvana"_s,
                  u"Kontrola nije sačuvana: za interval između muža od %1 h nema faktora za mleko, pa se dnevna "
                  "količina mleka ne može proceniti.\nUnesite faktore (Matični podaci → Tabele faktora i "
                  "kovarijansi), pa unesite kontrolu ponovo."_s
                      .arg(QString::number(m_interval, 'f', 2)));
        return false;
    }
    return true;
}

void UpdateLaktacija::beforeSave()
{
    Promene &p = record();
    readCowAndOwner();
    const GRLA &cow = session()->record<GRLA>();
    p.SH_VLASNIKA = cow.SH_VLASNIKA;
    p.SH_MESTA = cow.SH_MESTA;
    if (formRequest() == ui::RequestCode::Insert && p.RECID.trimmed().isEmpty())
        p.RECID = newRecordId();
}

// The row, the closing and the last-control values of the cow and its owner
// in one transaction, which ends with the row's save: a refused save leaves
// the cow, its owner and the closed lactations as they were.
bool UpdateLaktacija::save()
{
    data::Session &s = *session();
    data::Transaction transaction(s);
    if (!transaction.started())
        return FormOf::save();
    if (!FormOf::save()) {
        (void)transaction.rollback();
        return false;
    }
    const Promene saved = record();
    readCowAndOwner();
    GRLA &cow = s.record<GRLA>();
    bool leftUnclosed = false;
    if (saved.DATUM_L != 0) {
        // A closing that could not read or write takes the save back with
        // it: the test day and its closed lactation never part.
        const ClosingResult closing = closeLactation(s, saved, cow);
        if (closing.failed()) {
            (void)transaction.rollback();
            showError(QString(), failureMessage(closing, notSavedText()));
            return false;
        }
        leftUnclosed = closing.outcome == ClosingOutcome::NoCalving;
    }
    bool cowChanged = false;
    // A lactation the closing left unclosed (its calving is not entered) is
    // not the cow's last closed one: it becomes so once it is closed.
    if (!leftUnclosed && cow.ZADNJALAKT < saved.RBR && saved.STATUS_L.trimmed() == QLatin1String("Z")) {
        cow.ZADNJALAKT = saved.RBR;
        cowChanged = true;
    }
    if (saved.DATUM_L != 0 && saved.DATUM_L > cow.ZADNJAKONTROLA) {
        cow.ZADNJAKONTROLA = saved.DATUM_L;
        cow.JUTRO = saved.JUTRO;
        cow.VECE = saved.VECE;
        cowChanged = true;
    }
    data::Result r;
    if (cowChanged)
        r = s.access<GRLA>().update();
    VLASNICI &owner = s.record<VLASNICI>();
    if (r && saved.DATUM_L != 0 && saved.DATUM_L > owner.POSLEDNJAKONTROLA) {
        owner.POSLEDNJAKONTROLA = saved.DATUM_L;
        r = s.access<VLASNICI>().update();
    }
    if (r)
        r = transaction.commit();
    else
        (void)transaction.rollback();
    if (!r) {
        showError(r.error().message().title, r.error().message().text);
        return false;
    }
    return true;
}

// A delete closes the lactation with the values the row had, in the
// delete's transaction.
bool UpdateLaktacija::deleteWithClosing()
{
    data::Session &s = *session();
    const Promene removed = s.record<Promene>();
    data::TableRelations &relations = s.relations<Promene>();
    if (data::Result r = relations.open(); !r) {
        ui::MessageBox::show(r.error().message().text, r.error().message().title, ui::MessageIcon::Exclamation);
        return false;
    }
    ClosingResult closing;
    const data::Result r = data::Transaction::run(s, [&]() -> data::Result {
        if (data::Result step = relations.remove(); !step)
            return step;
        if (removed.DATUM_L != 0) {
            GRLA &cow = s.record<GRLA>();
            cow = GRLA();
            cow.IDG = removed.IDG;
            (void)s.access<GRLA>().open();
            (void)s.access<GRLA>().fetch(GRLA::Key::Po_IDG);
            closing = closeLactation(s, removed, cow, true);
            if (closing.failed())
                return closing.result ? data::Result(data::Error(data::BackEndError, closing.failure)) : closing.result;
        }
        return {};
    });
    relations.close();
    if (closing.failed()) {
        ui::MessageBox::show(failureMessage(closing, u"Kontrola nije obrisana: pokušajte ponovo."_s), QString(),
                             ui::MessageIcon::Exclamation);
        return false;
    }
    if (!r) {
        ui::MessageBox::show(r.error().message().text, r.error().message().title, ui::MessageIcon::Exclamation);
        return false;
    }
    return true;
}

} // namespace krave
