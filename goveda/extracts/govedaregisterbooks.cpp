/*
 * Assigns calvings to register books by breed and copies register numbers and tattoos into the
 * animal records, each under a progress window. Both jobs work from the same profile, whose
 * ordered steps pair a book letter with an SQL condition on the breed. The procedures hand their
 * work to runBooks, which reports progress and joins the failures into one message. Assigning runs
 * in a single transaction, so one failure undoes the whole run.
 */
#include "govedaregisterbooks.h"

#include "common/birthregister/tattoos.h"
#include "common/calvingregister/registerwindows.h"
#include "goveda/calvings/registerprofile.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"

using namespace Qt::StringLiterals;

namespace goveda::extracts {

namespace {

namespace br = common::birthregister;

// The first `n` letters of the breed.
QString breedStart(const data::Dialect &d, int n)
{
    // Returns SQL text for the dialect in use, not a breed value; the database evaluates it for
    // each row.
    return d.substring(u"RASA"_s, u"1"_s, QString::number(n));
}

// For "A" the condition says that the first character of RASA equals 'A'. The letter goes into the
// SQL text without escaping, so pass only fixed letters, as the loops below do.
br::BookStep byFirstLetter(const data::Dialect &d, const QString &letter)
{
    return {.mark = letter, .letter = letter, .condition = u"%1 = '%2'"_s.arg(breedStart(d, 1), letter)};
}

// The failures one after another, in one message.
QString failureText(const QStringList &failures)
{
    return failures.join(u'\n');
}

// Work gets a progress callback and returns its failures, an empty list meaning success. The list
// is declared before the process because both lambdas hold it by reference, and it must be filled
// by the time failedMessage reads it.
ui::ResponseCode runBooks(const ui::ProcedureCall &call, const QString &title,
                          const std::function<QStringList(const std::function<void(int, int)> &)> &work)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    QStringList failures;
    const ui::ProcessDeclaration process{.procedure = call.name, .title = title, .cancellable = false, .doneText = QString(),
                                         .failedMessage = [&](const data::Result &) { return failureText(failures); },
                                         .failedIcon = ui::MessageIcon::Exclamation};
    return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        failures = work([&](int done, int total) {
            run.setRange(total);
            // Steps are counted from 0, so the first of 11 (done = 0) shows as 1 and the last
            // (done = 10) fills the bar.
            run.setProgress(done + 1);
        });
        return failures.isEmpty() ? data::Result() : data::Result(data::Error(data::BackEndError, failureText(failures)));
    }, call.caller);
}

} // namespace

br::RegisterProfile bookAssignmentProfile(const data::Dialect &d)
{
    br::RegisterProfile p = calvingRegisterProfile();
    p.placeWithDamOnly = true;   // a calving of a cow outside the register keeps its place
    // The books the calvings' codes name, an earlier "C" or "S" book as Šarole's.
    p.booksOfBirthsOnly = true;
    p.alsoNamed = {{u"C"_s, u"ŠAROLE - "_s}, {u"S"_s, u"ŠAROLE - "_s}};
    for (const QString &letter : {u"A"_s, u"U"_s, u"B"_s})
        p.steps << byFirstLetter(d, letter);
    // SAL also begins with S, so it is excluded here and given to book R by the next step. A breed
    // SAL goes to R, while SIM goes to Š. Without the exclusion SAL would meet both conditions.
    // The mark is a plain S although the letter is Š.
    p.steps << br::BookStep{.mark = u"S"_s, .letter = u"Š"_s,
                            .condition = u"%1 IN ('Š', 'S', 'C') AND %2 <> 'SAL'"_s.arg(breedStart(d, 1), breedStart(d, 3))}
            << br::BookStep{.mark = u"R"_s, .letter = u"R"_s, .condition = u"%1 = 'SAL'"_s.arg(breedStart(d, 3))};
    for (const QString &letter : {u"H"_s, u"L"_s, u"P"_s, u"M"_s, u"T"_s, u"D"_s})
        p.steps << byFirstLetter(d, letter);
    return p;
}

br::AssignmentOutcome assignRegisterBooks(data::Session &session, const std::function<void(int, int)> &step)
{
    br::AssignmentOutcome out;
    const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        out = br::assignBooks(session, bookAssignmentProfile(session.dialect()), step);
        // The failures are turned into an error result because that is what makes the transaction
        // roll back; returning success would keep a partly finished assignment.
        return out.failures.isEmpty() ? data::Result() : data::Result(data::Error(data::BackEndError, failureText(out.failures)));
    });
    // The transaction can fail with no step having failed, for example at commit. Its text is
    // added so that callers, who look only at the failures, do not take the run for a success.
    if (!r && out.failures.isEmpty())
        out.failures << r.text();
    // After a rollback the books counted along the way no longer exist.
    if (!r)
        out.booksAdded = 0;
    return out;
}

ui::ResponseCode assignBooksProcedure(const ui::ProcedureCall &call)
{
    return runBooks(call, u"ODREDI KNJIGU KOJOJ PRIPADA TELJENJE..."_s, [&](const auto &step) {
        // The session is dereferenced inside the lambda, which runBooks calls only after its null
        // check.
        return assignRegisterBooks(*call.session, step).failures;
    });
}

ui::ResponseCode copyRegisterProcedure(const ui::ProcedureCall &call)
{
    if (ui::MessageBox::show(u"Upis brojeva registra i tetovira iz registra teladi u maticnu evidenciju?"_s,
                             u"UPIS REGISTARA I TETOVIRA"_s, ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, call.caller)
        != 1)
        return ui::ResponseCode::Cancelled;
    return runBooks(call, u"UPIS REG. BROJEVA IZ REGISTRA TELENJA U MATIČNU EVIDENCIJU..."_s, [&](const auto &step) {
        // Each failed step said with its cause (a full disk, a locked file, ...) and what to do.
        QStringList told;
        for (const data::Result &failed : br::copyRegisterIntoAnimalsResults(
                 *call.session, bookAssignmentProfile(call.session->dialect()), step))
            told << common::registerFailureTold(common::kRegisterNotCopied, failed);
        return told;
    });
}

} // namespace goveda::extracts
