/*
 * Gives registry keys to animals that have none, in two ways that share a pattern: a link
 * statement copies the keys, then an update turns the keys still NULL into 0. The first way is a
 * window that asks which matching rule to use and carries on to the update even if the copying
 * failed. The second matches by name over several tables in one transaction, where a failed step
 * ends the run, and it also collects the names that could not be decided. Small builders produce
 * the SQL and the failure texts, and the two procedure factories at the end tie them to the user
 * interface.
 */
#include "registrykeys.h"

#include "platform/data/dialect.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace common {

// In the result `keys` and `copies` name columns of both tables, while `extra` is raw SQL in which
// O is the animals' table and A the registry. The ear tag rule is a plain column pair; the other
// rule compares parts of columns and therefore goes wholly into `extra`.
LinkStatement registryKeyStatement(const data::Session &session, const RegistryKeysDeclaration &d, KeyRule rule)
{
    LinkStatement s;
    s.mark = u" #A "_s;
    s.target = d.animals;
    s.source = d.registry;
    s.copies = {{d.key, d.registryKey}};
    s.emptyTargets = {d.key};
    if (rule == KeyRule::WholeEarTag) {
        s.keys = {{d.earTag, d.id}};
        return s;
    }
    const data::Dialect &dialect = session.dialect();
    const QString collation = dialect.noCaseCollation();
    // Splits the animal's identifier into its first character and up to 30 characters from the
    // second on. "A12345" matches a registry row with number "12345" and letters beginning with
    // "A" or "a". The tests for empty text keep blank identifiers and rows without a number from
    // pairing up. The collation follows both comparisons so that the two obey the same rule on
    // letters.
    s.extra = u"O.%1 <> '' AND A.%2 <> '' AND A.%2 = %3 %5 AND %4 = %6 %5"_s.arg(
        d.id, d.idNumber, dialect.substring(u"O."_s + d.id, u"2"_s, u"30"_s),
        dialect.substring(u"A."_s + d.idLetters, u"1"_s, u"1"_s), collation,
        dialect.substring(u"O."_s + d.id, u"1"_s, u"1"_s));
    return s;
}

// Rows already holding 0 or a real key are not touched, so running it again does no harm.
QString nullKeysSql(const RegistryKeysDeclaration &d)
{
    return u"UPDATE {%1} SET %2 = 0 WHERE %2 IS NULL"_s.arg(QLatin1String(d.animals->label), d.key);
}

// `keysTaken` matters only for the second statement: it decides whether the user reads that the
// keys were written although the remaining ones were not set to 0. The marks are declared with
// blanks around them, hence the trimming before they are compared and shown.
QString registryKeysFailureText(const QString &mark, const data::Result &failure, bool keysTaken)
{
    QString text;
    if (mark.trimmed() == u"#A"_s)
        text = u"Ključevi nisu preuzeti iz baze GOO: nijednom grlu nije upisan ključ. Proverite vezu sa bazom GOO i "
               "pokrenite preuzimanje ponovo; ako se greška ponovi, javite je podršci."_s;
    else
        text = (keysTaken ? u"Ključevi preuzeti iz baze GOO su upisani, ali grlima koja su ostala bez ključa ključ nije "
                            "postavljen na 0 (ostao je prazan)."_s
                          : u"Grlima bez ključa ključ nije postavljen na 0 (ostao je prazan)."_s)
               + u" Pokrenite preuzimanje ponovo za koji trenutak; ako se greška ponovi, javite je podršci."_s;
    return text + u'\n' + mark.trimmed() + u' ' + failure.error().engineWords().trimmed();
}

QString nameKeysFailureText(const QString &words)
{
    return u"Ključevi nisu preuzeti iz baze GOO: nijedan ključ nije izmenjen. Pokušajte ponovo za koji trenutak; ako "
           "se greška ponovi, javite je podršci.\n"_s
           + words.trimmed();
}

namespace {

// Keeps a reference to the declaration, not a copy, so the declaration must outlive the window.
class RegistryKeysWindow : public ui::WindowController
{
public:
    RegistryKeysWindow(const ui::ProcedureCall &call, const RegistryKeysDeclaration &d)
        : ui::WindowController(call, ui::ProcedureKind::PlainWindow), m_d(d)
    {
        // Two such windows would run the take-over twice at once.
        setOneAtATime(true);
    }

protected:
    int startup() override
    {
        setWindowTitle(m_d.title);
        auto *w = new QWidget;
        auto *text = new QLabel(m_d.text, w);
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        auto *help = ui::namedButton(u"&Help"_s, u"help"_s, w);
        help->setEnabled(false);   // the programs ship no help file
        auto *layout = new QVBoxLayout(w);
        layout->addWidget(text);
        layout->addLayout(ui::buttonRow({ok, cancel, help}));
        setWidget(w);
        // The window finishes as completed even when the question was given up, since `run` does
        // not report which of the two happened.
        connect(ok, &QPushButton::clicked, this, [this] {
            run();
            if (!m_d.staysOpen)
                finish(ui::ResponseCode::Completed);
        });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // Asks, copies the keys, sets the remaining ones to 0 and lastly tells how many animals were
    // left undecided.
    void run()
    {
        const int answer = ui::MessageBox::show(m_d.question, m_d.caption, m_d.questionIcon, m_d.buttons, 3,
                                                false, window());
        // Button 1 is the whole ear tag and button 2 the number with the letter. Another answer
        // gives up before the database is touched.
        if (answer != 1 && answer != 2)
            return;
        data::Session &s = *session();
        for (const data::TableDef *t : {m_d.animals, m_d.registry})
            (void)s.access(*t).open();
        const LinkStatement take = registryKeyStatement(s, m_d, answer == 1 ? KeyRule::WholeEarTag : KeyRule::NumberAndLetter);
        // Declared outside the process because the count of ambiguous animals is read after the
        // progress window has done its work.
        LinkOutcome outcome;
        const ui::ProcessDeclaration progress{.procedure = procedureName(), .look = ui::ProcessWindow::Look::ExecutingQuery,
                                              .cancellable = false, .doneText = QString()};
        (void)ui::runProcess(
            progress,
            [&](ui::ProcessRun &run) -> data::Result {
                run.setRange(2);
                auto tell = [&](const QString &mark, const data::Result &r, bool keysTaken) {
                    ui::MessageBox::show(registryKeysFailureText(mark, r, keysTaken), QString(), ui::MessageIcon::None,
                                         u"&OK"_s, 1, false, &run.window());
                };
                // A failure is told at once through the callback and also counted in the outcome,
                // which the next statement's message depends on.
                outcome = runLinkStatements(
                    s, {take}, [&](int) { run.setProgress(1); },
                    [&](const LinkStatement &st, const data::Result &r) { tell(st.mark, r, false); });
                run.setProgress(2);
                // Goes on after a failed take-over, so that no key stays NULL.
                data::Statement nulls(s, nullKeysSql(m_d));
                if (const data::Result r = nulls.exec(); !r)
                    tell(u" #B "_s, r, outcome.failures == 0);
                // Success is returned even after a failed statement: `tell` has already informed
                // the user, and a failure passed on here would be a second report.
                return {};
            },
            window());
        if (outcome.ambiguous > 0 && !m_d.ambiguousText.isEmpty())
            ui::MessageBox::show(m_d.ambiguousText.arg(outcome.ambiguous), m_d.caption, ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, false, window());
    }

    const RegistryKeysDeclaration &m_d;
};

} // namespace

// Only the animal's own key is named as the field that must be empty. The sire's and dam's keys
// come along from the same registry row, so the three always belong together.
LinkStatement nameKeyStatement(const NameKeysDeclaration &d, const NameKeysDeclaration::Table &t)
{
    LinkStatement s;
    s.mark = t.takeMark;
    s.target = t.table;
    s.source = d.registry;
    s.keys = {{d.registryName, t.name}};
    s.copies = {{t.key, d.registryKey}, {t.sireKey, d.registrySire}, {t.damKey, d.registryDam}};
    s.emptyTargets = {t.key};
    return s;
}

QString nullKeysSql(const NameKeysDeclaration::Table &t)
{
    return u"UPDATE {%1} SET %2 = 0 WHERE %2 IS NULL"_s.arg(QLatin1String(t.table->label), t.key);
}

// Has to run after the take-over, because it finds undecided names by their key still being 0 or
// NULL. Grouping by name gives one line however many animals bear it.
QString sharedNamesSql(const data::Session &session, const NameKeysDeclaration &d, const NameKeysDeclaration::Table &t)
{
    QStringList differ;
    // A column differs when its smallest and largest values in the group are unequal: keys 5 and 8
    // list the name, 5 and 5 do not. MIN and MAX skip NULL, so without COALESCE a sire of NULL in
    // one row and 7 in another would look the same; as 0 and 7 they differ.
    for (const QString &c : {d.registryKey, d.registrySire, d.registryDam})
        differ << u"MIN(COALESCE(A.%1, 0)) <> MAX(COALESCE(A.%1, 0))"_s.arg(c);
    return u"SELECT O.%1 FROM {%2} AS O JOIN {%3} AS A ON A.%4 = O.%1 %5 "
           "WHERE COALESCE(O.%6, 0) = 0 AND O.%1 <> '' GROUP BY O.%1 HAVING %7 ORDER BY O.%1"_s
        .arg(t.name, QLatin1String(t.table->label), QLatin1String(d.registry->label), d.registryName,
             session.dialect().noCaseCollation(), t.key, differ.join(u" OR "_s));
}

// `shared` and `failure` may both be null, and `step` may be empty. Names are gathered while the
// transaction is still open, so `shared` can hold entries even when the whole take-over fails; use
// it only after a successful result.
data::Result takeNameKeys(data::Session &s, const NameKeysDeclaration &d, QStringList *shared, QString *failure,
                          const std::function<void()> &step)
{
    (void)s.access(*d.registry).open();
    for (const NameKeysDeclaration::Table &t : d.tables)
        (void)s.access(*t.table).open();
    return data::Transaction::run(s, [&]() -> data::Result {
        auto run = [&](const QString &sql, const QString &mark, bool names) -> data::Result {
            // The query for names is not announced, which leaves two steps per table. The caller's
            // progress range is built on that count.
            if (step && !names)
                step();
            // The step's mark as the program declares it (" #A "), then the engine's words.
            const auto failed = [&](const data::Result &r) {
                // Set for a failed statement only. A failing commit leaves it as it was, and the
                // caller relies on that to tell the two apart.
                if (failure)
                    *failure = mark + r.error().engineWords().trimmed();
                return r;
            };
            data::Statement st(s, sql);
            if (const data::Result r = st.exec(); !r)
                return failed(r);
            // One list serves all the tables, so a name found in several appears once. The
            // comparison here is letter for letter, so two spellings that differ in case are both
            // listed.
            while (names && st.next())
                if (const QString n = st.value(0).toString(); shared && !shared->contains(n))
                    shared->append(n);
            // The loop above ends in the same way at the last row and at a read error. Asking for
            // the result afterwards keeps a list cut short from passing as complete.
            if (const data::Result r = st.readResult(); !r)
                return failed(r);
            return {};
        };
        // Within a table the order counts: keys are copied, what is left becomes 0, and then the
        // names still without a key are read.
        for (const NameKeysDeclaration::Table &t : d.tables) {
            if (const data::Result r = run(linkSql(s, nameKeyStatement(d, t)), t.takeMark, false); !r)
                return r;
            if (const data::Result r = run(nullKeysSql(t), t.nullMark, false); !r)
                return r;
            if (const data::Result r = run(sharedNamesSql(s, d, t), t.takeMark, true); !r)
                return r;
        }
        return {};
    });
}

namespace {

void runNameKeys(const ui::ProcedureCall &call, const NameKeysDeclaration &d)
{
    QWidget *parent = call.caller;
    if (ui::MessageBox::show(d.question, d.caption, ui::MessageIcon::Question, d.buttons, 2, false, parent) != 1)
        return;
    QStringList shared;
    QString failure;
    // The message is built when the failure occurs, by which time `failure` has been filled
    // through the reference.
    const ui::ProcessDeclaration progress{.procedure = call.name, .title = d.progressTitle, .cancellable = false,
                                          .doneText = QString(),
                                          .failedMessage = [&](const data::Result &r) {
                                              // A commit that failed names no step: the engine's words alone.
                                              const QString words =
                                                  failure.isEmpty() ? r.error().engineWords().trimmed() : failure;
                                              return d.failedMessage ? d.failedMessage(r, words)
                                                                     : nameKeysFailureText(words);
                                          },
                                          .failedIcon = ui::MessageIcon::None};
    bool taken = false;
    (void)ui::runProcess(
        progress,
        [&](ui::ProcessRun &run) -> data::Result {
            run.setRange(2 * d.tables.size());
            const data::Result r = takeNameKeys(*call.session, d, &shared, &failure, [&] { run.step(); });
            taken = bool(r);
            return r;
        },
        parent);
    // Names are shown only after the transaction went through; after a failure they would describe
    // changes that were undone.
    if (taken && !shared.isEmpty() && !d.sharedText.isEmpty())
        ui::MessageBox::show(d.sharedText.arg(shared.join(u'\n')), d.caption, ui::MessageIcon::Exclamation, u"&OK"_s,
                             1, false, parent);
}

} // namespace

// The declaration is captured by reference and used at each call, so it must live as long as the
// returned procedure. The response is completed even when the user declined or the take-over
// failed; failures are told in the message alone.
ui::ProcedureInfo nameKeysProcedure(const QString &name, const NameKeysDeclaration &d)
{
    return {name, ui::ProcedureKind::Process, ui::SessionUse::OwnSession,
            [&d](const ui::ProcedureCall &call) {
                runNameKeys(call, d);
                return ui::ResponseCode::Completed;
            },
            ui::DataUse::Writes};
}

// Here too the declaration is held by reference, first by the procedure and then by the window it
// creates.
ui::ProcedureInfo registryKeysProcedure(const QString &name, const RegistryKeysDeclaration &d)
{
    return {name, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
            [&d](const ui::ProcedureCall &call) { return (new RegistryKeysWindow(call, d))->execute(); },
            ui::DataUse::Writes};
}

} // namespace common
