/*
 * Closes, refreshes or reopens one lactation after a test day of it was saved or deleted.
 * closeLactation() checks the lock first, then a possible reopening, and only then reads the cow's
 * test days and calvings, picks the closing day, computes the figures and writes the closed row.
 * Refusals and successes are told on the spot through tell(), while database failures travel back
 * in ClosingResult, from which failureMessage() builds the text for the caller.
 */
#include "closing.h"
#include "lactationprofile.h"

#include "common/lactation/lactationstore.h"
#include "krave/frame/kravelockedperiods.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Promene.h"
#include "platform/ui/messagebox.h"

namespace krave {

namespace {

namespace lac = common::lactation;

void tell(const QString &text, bool beep = false)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Information, QStringLiteral("&OK"), 1, beep);
}

const QString &removedText()
{
    static const QString text = QStringLiteral("Laktacija je obrisana iz zakljucenih laktacija!");
    return text;
}

const QString &unreadText()
{
    static const QString text = QString::fromUtf8("Kontrole i telenja krave ne mogu se pročitati, pa se laktacija ne može zaključiti.");
    return text;
}

const QString &unremovedText()
{
    static const QString text = QString::fromUtf8("Zaključena laktacija ne može se obrisati iz zaključenih laktacija.");
    return text;
}

} // namespace

QString failureMessage(const ClosingResult &result, const QString &whatToDo)
{
    // The engine's words are added only when the stored result holds an error, and an empty
    // `whatToDo` leaves no blank line.
    QString text = result.failure;
    if (!whatToDo.isEmpty())
        text += u'\n' + whatToDo;
    if (!result.result)
        text += u'\n' + result.result.error().engineWords();
    return text;
}

ClosingResult closeLactation(data::Session &session, const Promene &testDay, const GRLA &cow, bool deleted)
{
    ClosingResult r;
    // The lock is tested before any read or write, so a refused test day leaves the closed row as
    // it was.
    const QString locked = lockedPeriodRefusal(LockedPeriod::Lactations, testDay.DATUM_L);
    if (!locked.isEmpty()) {
        tell(locked, true);
        r.outcome = ClosingOutcome::Locked;
        return r;
    }
    const lac::LactationStore store(session, lactationProfile());
    const QString animal = testDay.IDG.trimmed();
    const int number = testDay.RBR;

    // An open test day of a closed lactation reopens it; saved again, the
    // lactation is closed anew from its closing test day.
    if (testDay.STATUS_L.trimmed() == QLatin1String("A") && testDay.DATUM_L != 0) {
        // `removed` tells a deleted row from a lactation that had none. With no row and no error
        // the code goes on to the normal closing, so an open test day saved twice first reopens
        // lactation 3 and then closes it again if it has a closing day.
        bool removed = false;
        r.result = store.removeClosed(animal, number, &removed);
        if (removed) {
            tell(removedText());
            r.outcome = ClosingOutcome::Reopened;
            return r;
        }
        if (!r.result) {
            r.outcome = ClosingOutcome::Failed;
            r.failure = unremovedText();
            return r;
        }
    }

    lac::LactationInput input;
    input.number = number;
    input.birthDate = cow.DATUM;
    // The calvings are read only when the test days were, so r.result keeps the error of the first
    // read that failed.
    if ((r.result = store.testDays(animal, &input.testDays)) && (r.result = store.calvings(animal, &input.calvings))) {
    } else {
        r.outcome = ClosingOutcome::Failed;
        r.failure = unreadText();
        return r;
    }
    // Several closing test days may stand in one lactation: the latest closes it.
    const std::optional<lac::TestDay> closing = lac::closingDay(input.testDays, number, lac::ClosingChoice::Latest);
    if (!closing) {
        // Only a deletion may take the closed row away here; after a plain save without a closing
        // day the row stays untouched.
        if (deleted) {
            bool removed = false;
            r.result = store.removeClosed(animal, number, &removed);
            if (removed) {
                tell(removedText());
                r.outcome = ClosingOutcome::Reopened;
                return r;
            }
            if (!r.result) {
                r.outcome = ClosingOutcome::Failed;
                r.failure = unremovedText();
                return r;
            }
        }
        r.outcome = ClosingOutcome::NothingToClose;
        return r;
    }
    // Date, owner and place come from the closing day found, which need not be the `testDay`
    // passed in; tattoo and breed come from the cow.
    input.closingDate = closing->date;
    const lac::Outcome computed = lac::compute(lac::Rule::Closing, input);
    if (!computed.ok()) {
        tell(QString::fromUtf8("Laktacija %1 nije zaključena: nema telenja sa tim paritetom!").arg(number));
        r.outcome = ClosingOutcome::NoCalving;
        return r;
    }
    lac::ClosedRow row;
    row.animal = animal;
    row.owner = closing->owner;
    row.place = closing->place;
    row.tattoo = cow.TETOVIR_GR;
    row.breed = cow.RASA;
    row.figures = computed.lactation;
    r.result = store.writeClosed(row, lac::LactationStore::Write::CreateOrRefresh, &r.added);
    if (!r.result) {
        r.outcome = ClosingOutcome::NotAdded;
        r.failure = QStringLiteral("Nije zapisana zakljucena laktacija!");
        return r;
    }
    // A refreshed row is written silently; both cases end as Closed.
    if (r.added)
        tell(QStringLiteral("Uspesno je dopisana zakljucena laktacija!"));
    r.outcome = ClosingOutcome::Closed;
    return r;
}

} // namespace krave
