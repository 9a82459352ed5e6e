/*
 * Puts the register's closing, deletion, tattoo and heifer runs behind windows and behind names,
 * and words the messages for what went wrong. A window fills its fields from one record in the
 * program's state and from the program's period, writes both back when accepted, and then calls
 * the run's function. That function reads the period from the state again, does the work inside
 * ui::runProcess and tells the outcome. A caller that names the process reaches the same function
 * without a window, handing over values or leaving the last ones. The period therefore has to be
 * set before a run starts.
 */
#include "registerwindows.h"

#include "common/birthregister/tattoos.h"
#include "common/registry/animalprofile.h"
#include "common/frame/dateentry.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtGui/QFocusEvent>

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStyle>

namespace common {

// Code and text are put together with nothing between them, so a space between the two has to come
// from the text itself.
QString registerFailureText(const data::Result &result)
{
    return QString::number(result.code()) + result.text();
}

// Takes a finished sentence and puts the engine's words on a line of their own below it. The
// overload for a RegisterRunFailure composes its sentence first and ends here, so both kinds of
// message have the same shape.
QString registerFailureTold(const QString &told, const data::Result &result)
{
    return told + QLatin1Char('\n') + result.error().engineWords();
}

namespace {

// What failed the database as the first line of a register run's message
// names it: the cause and what to do before the run is taken again (with
// the word that joins the run to it). An engine's refusal of its own (a
// statement refused, a server's error) names no cause: the connection is
// looked at first.
struct FailureCause
{
    // Null when no cause can be named; registerFailureTold tests for it and leaves the clause out.
    const char *cause;
    // Ends in "i" or "pa" without a period, because the run's own retry words follow it directly.
    const char *todo;
};

// Looks at the error's own code first, then at its state text, and settles on the general advice
// when neither says more. A lost connection or a damaged file is thus recognised whatever the
// state text holds.
FailureCause causeOf(const data::Error &e)
{
    // Built ahead of the checks because two paths answer it: the error code for a damaged database
    // and the embedded engine's codes 11 and 26.
    const FailureCause damaged{"datoteka baze podataka je oštećena",
                               "Zatvorite program, vratite poslednju rezervnu kopiju te datoteke na njeno mesto, pa"};
    if (e.code() == data::ConnectionLost)
        return {"veza sa serverom je prekinuta", "Proverite vezu sa serverom i"};
    if (e.code() == data::DatabaseDamaged)
        return damaged;
    // The null cause is what marks this answer as naming none; an empty string would pass the test
    // and leave a bare colon in the message.
    const FailureCause other{nullptr, "Proverite vezu sa bazom podataka i"};
    const FailureCause full{"disk je pun", "Oslobodite prostor na disku i"};
    const FailureCause locked{"baza podataka je zauzeta (drugi program ili druga radna stanica upravo upisuje u nju)",
                              "Sačekajte da završi, pa"};
    const FailureCause readOnly{"u bazu podataka ne može da se upisuje (datoteka ili njen folder su samo za čitanje)",
                                "Proverite prava pristupa datoteci i njenom folderu, pa"};
    const QString state = e.sqlState();
    bool number = false;
    const int code = state.toInt(&number);
    // The length is tested before the number, since a server state can be all digits too: "53100"
    // also converts to an integer, and taken as an embedded code its low byte would be 108, which
    // matches no case below.
    if (state.size() == 5) {
        // The server's SQL state: disk_full, read_only_sql_transaction.
        if (state == QLatin1String("53100"))
            return full;
        if (state == QLatin1String("25006"))
            return readOnly;
        // A five-character state ends here in every case, so it never reaches the embedded
        // engine's codes.
        return other;
    }
    // The embedded engine's code (a run's step that marks its failure keeps
    // the code, not always that the database failed): a failure of its file.
    if (!number)
        return other;
    // An extended SQLite code keeps its primary code in the low byte, so the mask lets the
    // variants fall in with their family: 517 (a busy snapshot) becomes 5 and 1032 (a moved
    // database file) becomes 8.
    switch (code & 0xff) {
    case 13: return full;       // SQLITE_FULL
    case 5:                     // SQLITE_BUSY
    case 6: return locked;      // SQLITE_LOCKED
    case 8:                     // SQLITE_READONLY
    case 14: return readOnly;   // SQLITE_CANTOPEN: the journal beside the file, on an open file
    case 11:                    // SQLITE_CORRUPT
    case 26: return damaged;    // SQLITE_NOTADB
    default: return other;
    }
}

} // namespace

// Composes what was not done, the cause, what was left, and what to do. With a full disk a failed
// closing reads "Registar nije zaključen: disk je pun. Nijedno grlo nije numerisano, a knjiga je
// ostala kakva je bila. Oslobodite prostor na disku i ponovo zaključite registar.", and the
// engine's words follow on the next line.
QString registerFailureTold(const RegisterRunFailure &told, const data::Result &result)
{
    const FailureCause c = causeOf(result.error());
    const QString left = QString::fromUtf8(told.left);
    // What was left goes on the clause before it ("nije pročitan, pa nije
    // predložen") or makes a sentence of its own.
    const bool goesOn = left.startsWith(QLatin1String("pa "));
    QString first = QString::fromUtf8(told.notDone);
    // Without a cause the text left over hangs straight on the first clause, after a comma when it
    // begins with "pa " and after a colon otherwise. It keeps its small letter here; only the
    // branch that starts a new sentence raises the first one.
    if (!c.cause)
        first += (goesOn ? QStringLiteral(", ") : QStringLiteral(": ")) + left;
    else if (goesOn)
        first += QStringLiteral(": %1, %2").arg(QString::fromUtf8(c.cause), left);
    else
        first += QStringLiteral(": %1. %2").arg(QString::fromUtf8(c.cause), left.left(1).toUpper() + left.mid(1));
    // Both periods of the advice are supplied here, so neither the parts of a RegisterRunFailure
    // nor the advice texts may end in one.
    first += QStringLiteral(". %1 %2.").arg(QString::fromUtf8(c.todo), QString::fromUtf8(told.retry));
    return registerFailureTold(first, result);
}

namespace {

namespace br = common::birthregister;
using K = ui::ProcedureKind;
using S = ui::SessionUse;

// What the register windows keep of their last input for their next opening
// (the book chosen, the next tattoo number), in the program's state.
RegisterWindowValues &keptInput()
{
    // This is a reference to the one record under this key, shared by the windows and runs here.
    // What one of them writes is what the next one reads, so a changed book or tattoo number also
    // changes the proposal in another window.
    return ui::AppState::instance().keptInput<RegisterWindowValues>(QStringLiteral("calvingregister.windows"));
}

// A run called by its name takes the values its caller hands over with the
// call, which become the windows' last input; without them the last input stands.
RegisterWindowValues &valuesOf(const ui::ProcedureCall &call)
{
    RegisterWindowValues &kept = keptInput();
    // The whole record is replaced, not just the fields the run uses: a caller that sets only the
    // book also puts the defaults of the other fields in place of the kept ones.
    if (const auto *handed = call.handed.valueAs<RegisterWindowValues>())
        kept = *handed;
    return kept;
}

// What each run tells when the database refuses it, before the engine's
// words. A closing, a deletion, a tattoo run that fails and the heifers run in
// one transaction or fail before they write (the tattoos' read of the
// births), and a clearing is one statement: nothing of a failed run stays.
std::function<QString(const data::Result &)> toldFailure(const RegisterRunFailure &told)
{
    // The closure takes its own copy of `told`, because it lives on in the process declaration
    // after this call has returned.
    return [told](const data::Result &r) { return registerFailureTold(told, r); };
}
// Each of these holds three parts: what was not done, what was left as it was, and how to try
// again. They are written to fit registerFailureTold: small letters at the start of the second and
// third, and no closing period.
const RegisterRunFailure kClosingFailed{"Registar nije zaključen",
                                        "nijedno grlo nije numerisano, a knjiga je ostala kakva je bila",
                                        "ponovo zaključite registar"};
// The second part begins with "pa ", which makes it continue the clause before it: with a full
// disk the message starts "Poslednji zaključeni broj u registru nije pročitan: disk je pun, pa
// nije predložen." Dropping the "pa " would turn it into a sentence of its own.
const RegisterRunFailure kLastNumberUnread{"Poslednji zaključeni broj u registru nije pročitan",
                                           "pa nije predložen", "ponovo izaberite knjigu"};
const RegisterRunFailure kDeletionFailed{"Brojevi registra nisu obrisani",
                                         "brojevi i knjiga ostali su kakvi su bili", "ponovo pokrenite brisanje"};
const RegisterRunFailure kHeifersFailed{"Junice nisu kreirane", "nijedna nije upisana u matičnu evidenciju",
                                        "ponovo pokrenite kreiranje junica"};

// The rows a run went past as the user is told them: `told` (how many were
// written, how many not, what to do), then the first ten rows ("krava ...,
// tele ..., teljenje 01.03.2024") grouped by their refusal, each group
// followed by the engine's words, and how many more were not written.
QString unwrittenTold(const QString &told, const QList<br::UnwrittenBirth> &rows, const QString &damWord,
                      const QString &dayWord)
{
    // Limits the rows named, not the groups, so the message stays a readable size however many
    // rows were refused.
    constexpr int kShown = 10;
    QStringList reasons;
    // Runs parallel to `reasons`: named[i] holds the rows refused with reasons[i], so the two
    // lists may only grow together.
    QList<QStringList> named;
    int shown = 0;
    for (const br::UnwrittenBirth &row : rows) {
        // Leaves before the row is looked at, so a reason that first occurs in the eleventh row
        // gets no group; that row is only counted in the closing line.
        if (shown == kShown)
            break;
        const QString words = row.error.engineWords();
        // Rows are grouped by the text of the refusal, and groups stand in the order in which
        // their first row came. Rows 1 and 3 with one reason and row 2 with another give the
        // groups 1, 3 and then 2.
        qsizetype i = reasons.indexOf(words);
        if (i < 0) {
            reasons.append(words);
            named.append(QStringList());
            i = reasons.size() - 1;
        }
        QStringList parts;
        // Identifiers that are empty are left out together with their word, so a row with neither
        // still shows its date.
        if (!row.dam.isEmpty())
            parts << damWord + QLatin1Char(' ') + row.dam;
        if (!row.newborn.isEmpty())
            parts << QStringLiteral("tele ") + row.newborn;
        parts << dayWord + QLatin1Char(' ') + core::dateOf(row.day).toString(QStringLiteral("dd.MM.yyyy"));
        named[i].append(parts.join(QStringLiteral(", ")));
        ++shown;
    }
    QString text = told;
    for (qsizetype i = 0; i < reasons.size(); ++i)
        text += QStringLiteral("\n\n") + named[i].join(QLatin1Char('\n')) + QLatin1Char('\n') + reasons[i];
    // With 13 rows refused, ten are named and this line tells of the other 3; with ten or fewer it
    // does not appear.
    if (rows.size() > shown)
        text += QStringLiteral("\n\nOvde nije navedeno još: %1.").arg(rows.size() - shown);
    return text;
}

// Calls `left` when the user leaves `entry` by the keyboard (Enter walks the
// fields as Tab does), not when a click or another window takes the focus.
class KeyboardLeave : public QObject
{
public:
    // Made with `new` and not kept by the caller: the entry becomes its parent and deletes it, so
    // the filter cannot outlive the field it watches.
    KeyboardLeave(QWidget *entry, std::function<void()> left)
        : QObject(entry)
        , m_left(std::move(left))
    {
        entry->installEventFilter(this);
    }

protected:
    // Only looks on. The event is passed to the base class, which does not hold it back, so the
    // field still gets its own focus handling. That handling comes after the filter, so `left`
    // sees the field as it stands before it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusOut) {
            // The cast rests on the type test above, as Qt delivers FocusOut as a QFocusEvent. Tab
            // and Shift+Tab are the reasons let through; a mouse click or a switch of windows
            // carries another one.
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                m_left();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_left;
};

// The closing with the window's values; the refusals keep the window open.
ui::ResponseCode closeBook(const RegisterWindows &w, const ui::ProcedureCall &call, QWidget *parent,
                          const RegisterWindowValues &v)
{
    // The period comes from the program's state and not from `v`, so the window stores its dates
    // there before it calls. A run called by name closes the period the program has at that
    // moment.
    const ui::Period period = ui::AppState::instance().period();
    // Stands outside the process body because the refusal and the summary are needed after the
    // process has ended.
    br::ClosingOutcome out;
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("ZakljucivanjeRegistra"),
                                         .title = QStringLiteral("OBRADA U TOKU"), .cancellable = false,
                                         .doneText = QString(), .failedMessage = toldFailure(kClosingFailed)};
    ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        // The closing reports no progress of its own, so two steps frame it: one before the work
        // and one after it.
        run.setRange(2);
        run.step();
        out = br::closeRegister(*call.session, w.profile(),
                                {.book = v.book, .year = v.year, .lastNumber = v.lastNumber, .from = period.from,
                                 .to = period.to});
        run.step();
        // Only a real failure is given to the process, which has the failure text for it. The
        // other refusals count as success here, so that the process stays quiet about them and the
        // switch below tells each with its own message.
        return out.refusal == br::ClosingRefusal::Failed ? out.result : data::Result();
    }, parent);
    switch (out.refusal) {
    // This also covers a closing that found nothing to number; it counts as completed, and the
    // window will close.
    case br::ClosingRefusal::None:
        // A closing is never silent: what it numbered, or why it numbered nothing.
        ui::MessageBox::show(br::closingSummary(out, v.book, period.from, period.to, w.assignStep), QString(),
                             ui::MessageIcon::Information, QStringLiteral("&OK"), 1, true);
        return ui::ResponseCode::Completed;
    case br::ClosingRefusal::NoBook:
        ui::MessageBox::show(br::kNoBookChosen, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true);
        break;
    case br::ClosingRefusal::PeriodReversed:
        ui::MessageBox::show(br::kPeriodReversed, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1,
                             true);
        break;
    case br::ClosingRefusal::YearsDiffer:
        ui::MessageBox::show(br::kYearsDiffer, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true);
        break;
    // No message here, since the process was handed this failure together with its text.
    case br::ClosingRefusal::Failed:
        break;
    }
    // Reached by each refusal. The window takes Cancelled as the sign to stay open, so the input
    // can be corrected and tried again.
    return ui::ResponseCode::Cancelled;
}

// Window for closing a book. Choosing a book runs checkLastNumber, which proposes the last year
// and number found in the register; accept() stores the input and calls closeBook, and closes the
// window only on a completed run.
class ZakljuciRegistar : public RegisterDialog
{
public:
    explicit ZakljuciRegistar(const ui::ProcedureCall &call, const RegisterWindows &w)
        : RegisterDialog(call, w.closingTitle, w.books), m_w(w)
    {
    }

protected:
    int startup() override
    {
        // Each opening starts afresh, without the book and number of the last closing. The record
        // is shared, so the windows for deletion and tattoos will propose the book set here until
        // another one is chosen.
        RegisterWindowValues &v = keptInput();
        v.book = QStringLiteral("...");
        v.year = 0;
        v.lastNumber = 0;
        const ui::Period p = ui::AppState::instance().period();
        addLine(new QLabel(QStringLiteral("Pre zaključivanja registra obavezno odrediti knjige registra."), page()));
        // The callback ties the choice of a book to the check of its last number; the record, the
        // labels and the two number fields are filled from there.
        addBookRow(QStringLiteral("IZABERI KNJIGU"), v.book, [this] { checkLastNumber(); });
        m_bookYear = new QLabel(page());
        m_bookYear->setObjectName(QStringLiteral("bookYear"));
        m_bookNumber = new QLabel(page());
        m_bookNumber->setObjectName(QStringLiteral("bookNumber"));
        addRow(QStringLiteral("POSLEDNJI ZAKLJUČENI BROJ"), {m_bookYear, m_bookNumber});
        m_icon = new QLabel(page());
        m_icon->setPixmap(page()->style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
        m_warning = new QLabel(QStringLiteral("PROVERI ZAŠTO BROJEVI NISU ISTI!"), page());
        m_warning->setObjectName(QStringLiteral("warning"));
        addRow(QString(), {m_icon, m_warning});
        // Four digits and up to five, both blank when 0.
        m_year = numberEntry("year", 0, QStringLiteral("@n04b"));
        m_number = numberEntry("number", 0, QStringLiteral("@n_5b"));
        addRow(QStringLiteral("POSLEDNJI ZAKLJUČENI BROJ U REGISTRU JE:"), {m_year, m_number});
        addLine(new QLabel(QStringLiteral("UNESITE PERIOD ZA KOJI ZAKLJUČUJETE REGISTAR"), page()));
        m_from = dateEntry("from", p.from);
        m_to = dateEntry("to", p.to);
        addCompactRow(QString(), {new QLabel(QStringLiteral("OD"), page()), m_from,
                                  new QLabel(QStringLiteral("DO"), page()), m_to});
        addButtons([this] { accept(); });
        finishLayout();
        // Brings the window to its state before a book is chosen. The default book with `false`
        // leaves both labels empty, and the warning shows only after a check has found a
        // difference.
        showWarning(false);
        showBook(br::Book(), false);
        // Every edit of the two numbers brings the OK button back.
        for (QLineEdit *e : {m_year, m_number})
            connect(e, &QLineEdit::editingFinished, this, [this] { okButton()->show(); });
        // The end date left by Enter or Tab warns of a period across two
        // livestock years, whether or not it was changed; a click on OK leaves
        // it to the closing's own refusal.
        new KeyboardLeave(m_to, [this] {
            // Compares livestock years and not dates, and only warns: the focus moves on and
            // nothing is refused. The dates are read when the field is left, so a start date
            // changed earlier is taken into account.
            if (br::livestockYear(m_from->day()) != br::livestockYear(m_to->day()))
                ui::MessageBox::show(br::kYearsDiffer, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"),
                                     1, true);
        });
        // The rows above are added in the order in which they are to appear, and both number
        // fields and dates must exist before the connections to them are made.
        return 0;
    }

private:
    void showWarning(bool shown)
    {
        m_icon->setVisible(shown);
        m_warning->setVisible(shown);
    }

    // The chosen book's own last number; nothing while no book is chosen.
    void showBook(const br::Book &k, bool found)
    {
        // The year goes through the program's own picture, trimmed because a picture can pad its
        // result with blanks.
        m_bookYear->setText(found ? core::Picture::cached(m_w.bookYearPicture).format(k.year).trimmed() : QString());
        // A book that is found but has the number 0 shows its year and no number, so a zero is not
        // taken for a number given.
        m_bookNumber->setText(found && k.number != 0 ? QString::number(k.number) : QString());
    }

    // The register, not the book, gives the starting point; a book that
    // disagrees with it is pointed out.
    void checkLastNumber()
    {
        // Takes back the warning of the book chosen before; without this it would stay on beside a
        // book that agrees with the register.
        showWarning(false);
        okButton()->show();
        RegisterWindowValues &v = keptInput();
        v.book = book();
        br::Book b;
        // `found` is carried along with `b`, since a book that could not be read must neither be
        // shown nor compared with the register.
        const bool found = br::readBook(*session(), m_w.profile(), v.book, &b);
        // This is the dialog's own readBook, not br::readBook called just above.
        readBook();
        showBook(b, found);
        br::LastNumber last;
        // Unread, no number is proposed; the closing still numbers on from the
        // year's highest number given, so none is given twice.
        if (const data::Result r = br::lastRegisterNumber(*session(), m_w.profile(), v.book, &last); !r)
            ui::MessageBox::show(registerFailureTold(kLastNumberUnread, r), QString(),
                                 ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true);
        else if (found && (last.year != 0 || last.number != 0) && (b.year != last.year || b.number != last.number)) {
            // Reached when the book was found, the register has some last number, and year or
            // number differ. A book at 2024/120 beside a register at 2024/118 is pointed out; a
            // register at 0/0 has nothing to compare and passes without a word.
            ui::MessageBox::show(br::kCheckLastNumber);
            showWarning(true);
        }
        // In the record and in the fields stand the register's values, not the book's: in a
        // disagreement of 120 against 118, 118 is proposed. The user can still type over it before
        // the closing.
        v.year = last.year;
        v.lastNumber = last.number;
        setNumber(m_year, last.year);
        setNumber(m_number, last.number);
    }

    void accept()
    {
        // Each field is read only if the one before it was, so the first that does not read ends
        // the chain and the rest are not asked. `to` has a value only when all four have, which
        // makes the one test below enough.
        const std::optional<qint64> year = typedNumber(m_year, QStringLiteral("Godina registra"));
        const std::optional<qint64> number = year ? typedNumber(m_number, QStringLiteral("Broj registra")) : std::nullopt;
        const std::optional<qint32> from = number ? typedDay(m_from, QStringLiteral("Od datuma")) : std::nullopt;
        const std::optional<qint32> to = from ? typedDay(m_to, QStringLiteral("Do datuma")) : std::nullopt;
        if (!to)
            return;
        // Nothing is stored until all fields have been read, so an input that does not read leaves
        // the record and the period as they were.
        RegisterWindowValues &v = keptInput();
        v.book = book();
        v.year = int(*year);
        v.lastNumber = qint32(*number);
        ui::AppState &state = ui::AppState::instance();
        // A copy is changed and put back whole, so what else the period holds beside the two dates
        // is kept.
        ui::Period p = state.period();
        p.from = *from;
        p.to = *to;
        // Must come before closeBook, which reads the period from the state and would otherwise
        // close the previous one.
        state.setPeriod(p);
        // A refused closing leaves the window open with its fields, though the book, the numbers
        // and the period typed are by then already stored.
        if (closeBook(m_w, call(), page(), v) == ui::ResponseCode::Completed)
            finish(ui::ResponseCode::Completed);
    }

    QLabel *m_bookYear = nullptr;
    QLabel *m_bookNumber = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_warning = nullptr;
    QLineEdit *m_year = nullptr;
    QLineEdit *m_number = nullptr;
    DateEntry *m_from = nullptr;
    DateEntry *m_to = nullptr;
    // The window's own copy of the program's settings, so it does not lean on the lifetime of the
    // argument it was made from.
    RegisterWindows m_w;
};

// Takes the numbers out of the register for a book and the program's period. The window and the
// process called by name both come through here, so the reversed period is told here too, although
// the window has tested it before.
ui::ResponseCode deleteNumbers(const RegisterWindows &w, const ui::ProcedureCall &call, QWidget *parent,
                          const RegisterWindowValues &v)
{
    const ui::Period period = ui::AppState::instance().period();
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("ObrisiBrojeveRegistra"),
                                         .title = QStringLiteral("OBRADA U TOKU"), .cancellable = false,
                                         .doneText = QString(), .failedMessage = toldFailure(kDeletionFailed)};
    br::DeletionOutcome out;
    const ui::ResponseCode response = ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        run.setRange(2);
        run.step();
        out = br::deleteNumbers(*call.session, w.profile(),
                                {.book = v.book, .from = period.from, .to = period.to,
                                 .alsoTypedByHand = v.alsoTypedByHand});
        run.step();
        // The result goes to the process, which tells a failure with the deletion's text; the
        // reversed period is a separate flag, read after the process has ended.
        return out.result;
    }, parent);
    if (out.periodReversed) {
        ui::MessageBox::show(br::kDeletionPeriodReversed, QString(), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, true);
        // Cancelled whatever the process answered, so that a caller by name does not take a
        // reversed period for a deletion that was done.
        return ui::ResponseCode::Cancelled;
    }
    return response;
}

// Window for the deletion. It proposes the book last kept and the program's period, checks the
// dates, and closes after the run whatever its outcome.
class SetBrisanjeRegistra : public RegisterDialog
{
public:
    explicit SetBrisanjeRegistra(const ui::ProcedureCall &call, const RegisterWindows &w)
        : RegisterDialog(call, QStringLiteral("BRISANJE BROJEVA REGISTRA IZ REGISTRA TELJENJA"), w.books), m_w(w)
    {
    }

protected:
    int startup() override
    {
        RegisterWindowValues &v = keptInput();
        // Cleared at each opening, to match the box that starts unticked: the deletion of numbers
        // typed by hand has to be chosen anew each time and is not carried over from the last run.
        v.alsoTypedByHand = false;
        const ui::Period p = ui::AppState::instance().period();
        // The kept book is proposed with no callback, since here no last number depends on the
        // choice.
        addBookRow(QStringLiteral("KNJIGA"), v.book);
        m_from = dateEntry("from", p.from);
        addRow(QStringLiteral("OD DATUMA"), {m_from});
        m_to = dateEntry("to", p.to);
        addRow(QStringLiteral("DO DATUMA"), {m_to});
        addButtons([this] { accept(); });
        m_typed = new QCheckBox(QStringLiteral("Obrisi i rucno unete brojeve"), page());
        m_typed->setObjectName(QStringLiteral("typed"));
        addLine(m_typed);
        finishLayout();
        return 0;
    }

private:
    void accept()
    {
        // A date that does not read would take out every number up to the other one.
        const std::optional<qint32> from = typedDay(m_from, QStringLiteral("OD DATUMA"));
        const std::optional<qint32> to = from ? typedDay(m_to, QStringLiteral("DO DATUMA")) : std::nullopt;
        if (!to)
            return;
        // Refused here too, so the window stays open with what was typed.
        if (*from > *to) {
            ui::MessageBox::show(br::kDeletionPeriodReversed, QString(), ui::MessageIcon::Exclamation,
                                 QStringLiteral("&OK"), 1, true);
            // Returns before anything is stored, so the program's period stays what it was. Equal
            // dates do not come here: a single day is accepted.
            return;
        }
        RegisterWindowValues &v = keptInput();
        v.book = book();
        v.alsoTypedByHand = m_typed->isChecked();
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        p.from = *from;
        p.to = *to;
        // The dates reach the deletion through the state alone, so this has to stand before the
        // call.
        state.setPeriod(p);
        (void)deleteNumbers(m_w, call(), page(), v);
        // The run's answer is not used: the messages have been shown by then, and the window
        // closes after a failure as well. The book and the dates stay kept for the next opening.
        finish(ui::ResponseCode::Completed);
    }

    DateEntry *m_from = nullptr;
    DateEntry *m_to = nullptr;
    QCheckBox *m_typed = nullptr;
    RegisterWindows m_w;
};

// ---- tattoo numbers ----

// The tattoo numbers from `v`'s first on; `v` keeps the next free one.
ui::ResponseCode giveTattoos(const RegisterWindows &w, const ui::ProcedureCall &call, QWidget *parent,
                             RegisterWindowValues &v)
{
    const ui::Period period = ui::AppState::instance().period();
    // Taken once, because the run needs it and so do the messages after it, which write tattoo
    // numbers in the profile's form.
    const br::RegisterProfile profile = w.profile();
    br::TattooOutcome out;
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("DodelaTetovira"),
                                         .title = QStringLiteral("DODELA TETOVIR BROJEVA..."), .cancellable = false,
                                         .doneText = QString(), .failedMessage = toldFailure(kTattoosFailed)};
    const ui::ResponseCode response = ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        out = br::assignTattoos(*call.session, profile,
                                {.allBooks = v.allBooks, .book = v.book, .first = v.firstTattoo, .from = period.from,
                                 .to = period.to, .allOrNothing = w.tattoosAllOrNothing},
                                [&](int done, int total) {
                                    // The total is known only inside the assignment, so the range
                                    // is set with each report and before the progress that is
                                    // measured against it.
                                    run.setRange(total);
                                    run.setProgress(done);
                                });
        // Written before the result is looked at, so the next number is kept after a failed run
        // too. As `v` is the kept record itself, the next opening proposes this number as the
        // first.
        v.firstTattoo = out.next;
        return out.result;
    }, parent);
    // Refusal, exhaustion and rows not written are tested one by one and not as alternatives, so a
    // run can show more than one message. They come beside the process's own failure text and do
    // not change the answer returned below.
    if (out.refused)
        ui::MessageBox::show(br::kTattoosRefused.arg(br::tattooText(profile, br::highestTattoo(profile))),
                             QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true);
    // Names the same highest number as the refusal above, formatted by the profile, so the user
    // sees the limit as it would be written on a tattoo.
    if (out.exhausted)
        ui::MessageBox::show(br::kTattoosExhausted.arg(br::tattooText(profile, br::highestTattoo(profile))),
                             QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true);
    if (!out.unwritten.isEmpty()) {
        // The numbers of the rows refused went on to the rows after them, where any were given.
        const QString told =
            QStringLiteral("Dodeljeno tetovir brojeva: %1. Tetovir broj nije upisan kod teljenja (%2) navedenih "
                           "ispod: baza podataka nije prihvatila upis, pa su ta teljenja ostala bez tetovir "
                           "broja%3. Proverite ta teljenja (možda ih upravo menja druga radna stanica), pa ponovo "
                           "pokrenite dodelu tetovir brojeva za isti period od broja %4: dobiće ih samo teljenja "
                           "koja još nemaju tetovir broj.")
                .arg(out.given)
                .arg(out.unwritten.size())
                .arg(out.given > 0 ? QStringLiteral(", a njihove brojeve su dobila sledeća teljenja") : QString(),
                     br::tattooText(profile, out.next));
        // The opening text gives the count assigned, the count refused and the number to go on
        // from. When none was assigned the clause about numbers passing to later calvings is left
        // out, since no later calving received one.
        ui::MessageBox::show(unwrittenTold(told, out.unwritten, QStringLiteral("krava"), QStringLiteral("teljenje")), QString(),
                             ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true);
    }
    return response;
}

// Window for giving tattoo numbers. It proposes the number after the last run's and the program's
// period; the book row shows only while "SVE KNJIGE" is unticked.
class SetDodelaTetovira : public RegisterDialog
{
public:
    explicit SetDodelaTetovira(const ui::ProcedureCall &call, const RegisterWindows &w)
        : RegisterDialog(call, QStringLiteral("DODELA TETOVIR BROJEVA"), w.books), m_w(w)
    {
    }

protected:
    int startup() override
    {
        RegisterWindowValues &v = keptInput();
        // Agrees with the box ticked below, so each opening starts with all books, even if the
        // last run was for a single one.
        v.allBooks = true;
        const ui::Period p = ui::AppState::instance().period();
        m_all = new QCheckBox(QStringLiteral("SVE KNJIGE"), page());
        m_all->setObjectName(QStringLiteral("all"));
        m_all->setChecked(true);
        addLine(m_all);
        addBookRow(QStringLiteral("KNJIGA"), v.book);
        // The number kept by the last run, shown through the program's tattoo picture; the
        // clearing window reads and writes the same value.
        m_first = numberEntry("first", v.firstTattoo, m_w.tattooPicture);
        addRow(QStringLiteral("UNESITE PRVI TETOVIR BROJ"), {m_first});
        m_from = dateEntry("from", p.from);
        addRow(QStringLiteral("UNESITE DATUM OD KOJEG DODELJUJETE TETOVIRE"), {m_from});
        m_to = dateEntry("to", p.to);
        addRow(QStringLiteral("UNESITE DATUM DO KOJEG DODELJUJETE TETOVIRE"), {m_to});
        addButtons([this] { accept(); });
        finishLayout();
        const auto showBook = [this] {
            for (QWidget *w : bookRow())
                w->setVisible(!m_all->isChecked());
        };
        connect(m_all, &QCheckBox::toggled, this, showBook);
        // Called once by hand, because `toggled` tells only of changes and the box was ticked
        // before the connection was made. Without it the book row would be visible at first beside
        // a ticked "SVE KNJIGE".
        showBook();
        return 0;
    }

private:
    void accept()
    {
        const std::optional<qint64> first = typedNumber(m_first, QStringLiteral("UNESITE PRVI TETOVIR BROJ"));
        const std::optional<qint32> from =
            first ? typedDay(m_from, QStringLiteral("UNESITE DATUM OD KOJEG DODELJUJETE TETOVIRE")) : std::nullopt;
        const std::optional<qint32> to =
            from ? typedDay(m_to, QStringLiteral("UNESITE DATUM DO KOJEG DODELJUJETE TETOVIRE")) : std::nullopt;
        // A number or date that does not read ends here, before the kept number or the period is
        // touched.
        if (!to)
            return;
        RegisterWindowValues &v = keptInput();
        v.allBooks = m_all->isChecked();
        // Stored even when all books are taken, so the choice is there again when the box is
        // unticked; the run gets both values and has `allBooks` to tell them apart.
        v.book = book();
        // Set as the first number of this run; giveTattoos gets the same record and puts the next
        // free number in its place.
        v.firstTattoo = quint32(*first);
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        p.from = *from;
        p.to = *to;
        state.setPeriod(p);
        (void)giveTattoos(m_w, call(), page(), v);
        // The window closes whatever the run answered, a failure included. Trying again means
        // opening it anew, with the number and period kept.
        finish(ui::ResponseCode::Completed);
    }

    QCheckBox *m_all = nullptr;
    QLineEdit *m_first = nullptr;
    DateEntry *m_from = nullptr;
    DateEntry *m_to = nullptr;
    RegisterWindows m_w;
};

ui::ResponseCode clearTattoos(const RegisterWindows &w, const ui::ProcedureCall &call, QWidget *parent,
                          const RegisterWindowValues &v)
{
    const ui::Period period = ui::AppState::instance().period();
    // Has the look of a running query and no title, and the process body leaves its argument
    // unnamed: a single statement has no steps to report.
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("BrisanjeTetovira"),
                                         .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
                                         .doneText = QString(), .failedMessage = toldFailure(kTattooClearingFailed)};
    return ui::runProcess(process, [&](ui::ProcessRun &) {
        // The result goes straight to the process, which tells a failure; a successful clearing
        // shows no message from here.
        return br::clearTattoos(*call.session, w.profile(), v.firstTattoo, period.from, period.to);
    }, parent);
}

// Window for clearing tattoo numbers from a given number on, within a period. It has no book row
// and does not pass a book to the run, so the number and the dates are what limits it.
class ObrisiTetovireIzRegistra : public RegisterDialog
{
public:
    explicit ObrisiTetovireIzRegistra(const ui::ProcedureCall &call, const RegisterWindows &w)
        : RegisterDialog(call, QStringLiteral("BRISANJE TETOVIR BROJEVA IZ REGISTRA TELENJA"), w.books), m_w(w)
    {
    }

protected:
    int startup() override
    {
        const ui::Period p = ui::AppState::instance().period();
        // Proposes the number shared with the assignment: after a run that gave numbers this is
        // the next free one, not the first of that run. To take a run back, the user has to type
        // its first number.
        m_first = numberEntry("first", keptInput().firstTattoo, m_w.tattooPicture);
        addRow(QStringLiteral("OD TETOVI BROJA:"), {m_first});
        m_from = dateEntry("from", p.from);
        addRow(QStringLiteral("OD DATUMA:"), {m_from});
        m_to = dateEntry("to", p.to);
        addRow(QStringLiteral("DO DATUMA:"), {m_to});
        addButtons([this] { accept(); });
        finishLayout();
        return 0;
    }

private:
    void accept()
    {
        const std::optional<qint64> first = typedNumber(m_first, QStringLiteral("OD TETOVI BROJA"));
        const std::optional<qint32> from = first ? typedDay(m_from, QStringLiteral("OD DATUMA")) : std::nullopt;
        const std::optional<qint32> to = from ? typedDay(m_to, QStringLiteral("DO DATUMA")) : std::nullopt;
        if (!to)
            return;
        // Also becomes the next proposal of the assignment window: with 500 typed here, that
        // window opens with 500, so the numbers cleared can be given out again from there.
        keptInput().firstTattoo = quint32(*first);
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        p.from = *from;
        p.to = *to;
        // clearTattoos reads both dates from the state, so they are put there first.
        state.setPeriod(p);
        (void)clearTattoos(m_w, call(), page(), keptInput());
        finish(ui::ResponseCode::Completed);
    }

    QLineEdit *m_first = nullptr;
    DateEntry *m_from = nullptr;
    DateEntry *m_to = nullptr;
    RegisterWindows m_w;
};

// Copies heifers from the register into the animals' records. Of the program's period only the end
// counts; age and correction come from the values handed in, and the count is told after a run
// that succeeded.
ui::ResponseCode createHeifers(const RegisterWindows &w, const ui::ProcedureCall &call, QWidget *parent,
                          const RegisterWindowValues &v)
{
    br::HeiferOutcome out;
    const ui::ProcessDeclaration process{.procedure = QStringLiteral("KreiranjeJunica"),
                                         .title = QStringLiteral("PRENOS U TOKU..."), .cancellable = false,
                                         .doneText = QString(), .failedMessage = toldFailure(kHeifersFailed)};
    const ui::ResponseCode response = ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
        out = br::createHeifers(*call.session, w.profile(), w.animals(), w.heifers,
                                {.until = ui::AppState::instance().period().to, .age = v.heiferAge,
                                 .correctNumbers = v.correctNumbers},
                                [&](int done, int total) {
                                    // Range and progress are set together from each report, as the
                                    // number of calves is not known before the run has begun.
                                    run.setRange(total);
                                    run.setProgress(done);
                                });
        return out.result;
    }, parent);
    // Shown after each successful run, also when the count is 0, so the user can tell a run with
    // nothing to add from one that failed.
    if (out.result)
        ui::MessageBox::show(br::heiferCountMessage(out.added));
    // Asks for success as well: after a failed run the process has the failure to tell, and a
    // count of heifers entered would contradict its text that none was.
    if (out.result && !out.unwritten.isEmpty()) {
        const QString told =
            QStringLiteral("Upisano je junica: %1. Telad navedena ispod (%2) nisu upisana u matičnu evidenciju: "
                           "baza podataka nije prihvatila upis, pa su preskočena i nisu dobila matični broj. "
                           "Ispravite podatke tih teladi u teljenju, pa ponovo pokrenite kreiranje junica: biće "
                           "dodate samo junice koje još nisu u matičnoj evidenciji.")
                .arg(out.added)
                .arg(out.unwritten.size());
        ui::MessageBox::show(unwrittenTold(told, out.unwritten, QStringLiteral("majka"), QStringLiteral("rođeno")), QString(),
                             ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true);
    }
    return response;
}

// Window for the heifers. It asks for an end date, an age and whether numbers of heifers already
// created are corrected, and closes after the run whatever the outcome.
class SetKreiranjaJunica : public RegisterDialog
{
public:
    SetKreiranjaJunica(const ui::ProcedureCall &call, const RegisterWindows &w)
        : RegisterDialog(call, QStringLiteral("KREIRANJE JUNICA U MATIČNOJ EVIDENCIJI IZ REGISTRA TELENJA"), w.books), m_w(w)
    {
    }

protected:
    int startup() override
    {
        RegisterWindowValues &v = keptInput();
        // Age and correction go back to their first state at each opening, in step with the button
        // and the box made below; only the end date is carried over.
        v.heiferAge = 1;
        v.correctNumbers = false;
        m_until = dateEntry("until", ui::AppState::instance().period().to);
        addRow(QStringLiteral("KREIRAJ ZAKLJUČNO SA:"), {m_until});
        auto *group = new QGroupBox(QStringLiteral("KREIRAJ JUNICE sa (6 ili 12 meseci)"), page());
        auto *row = new QHBoxLayout(group);
        m_ages = new QButtonGroup(this);
        // Each label stands with the value the run gets as its age: "6" is 1, "12" is 2 and "Sve"
        // is 0. The values are choices and not months, so a new age needs a value of its own that
        // createHeifers understands.
        const QList<QPair<QString, int>> ages{{QStringLiteral("6"), 1}, {QStringLiteral("12"), 2}, {QStringLiteral("Sve"), 0}};
        for (const auto &[text, value] : ages) {
            auto *b = new QRadioButton(text, group);
            b->setObjectName(QStringLiteral("age%1").arg(value));
            b->setChecked(value == 1);
            // The value serves as the button's id, so checkedId() gives the age choice directly,
            // without going by the label or the position in the row.
            m_ages->addButton(b, value);
            row->addWidget(b);
        }
        addLine(group);
        m_correct = new QCheckBox(QStringLiteral("Ako su već kreirane koriguj i broj registra ako se razlikuje"), page());
        m_correct->setObjectName(QStringLiteral("correct"));
        addLine(m_correct);
        addButtons([this] { accept(); });
        finishLayout();
        return 0;
    }

private:
    void accept()
    {
        const std::optional<qint32> until = typedDay(m_until, QStringLiteral("KREIRAJ ZAKLJUČNO SA"));
        if (!until)
            return;
        RegisterWindowValues &v = keptInput();
        // checkedId() is -1 when no button is checked, and then the first choice, 1, is taken. The
        // test is for less than 0 because 0 is a real answer, "Sve".
        v.heiferAge = m_ages->checkedId() < 0 ? 1 : m_ages->checkedId();
        v.correctNumbers = m_correct->isChecked();
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        // Replaces only the end; the start stays as another window left it, since this run does
        // not use it.
        p.to = *until;
        state.setPeriod(p);
        (void)createHeifers(m_w, call(), page(), v);
        // Closes after a failure too; the end date stays in the program's period for the next try.
        finish(ui::ResponseCode::Completed);
    }

    DateEntry *m_until = nullptr;
    QButtonGroup *m_ages = nullptr;
    QCheckBox *m_correct = nullptr;
    RegisterWindows m_w;
};

} // namespace

// Registers each run twice: as a form that opens its window with a session of its own, and as a
// process that works in the caller's session without a window. Both end in the same function. The
// settings are copied into the closures, so `w` need not live beyond this call.
void registerClosingWindows(ui::ProcedureRegistry &r, const RegisterWindows &w)
{
    r.add(QStringLiteral("ZakljuciRegistar"), K::Form, S::OwnSession,
          [w](const ui::ProcedureCall &call) { return (new ZakljuciRegistar(call, w))->execute(); }, ui::DataUse::Writes);
    r.add(QStringLiteral("ZakljucivanjeRegistra"), K::Process, S::CallersSession, [w](const ui::ProcedureCall &call) {
        // Without a session the run is given up, as closeBook dereferences it. The test comes
        // first, so in that case valuesOf is not called either and the values handed over do not
        // replace the kept ones.
        return call.session ? closeBook(w, call, call.caller, valuesOf(call)) : ui::ResponseCode::Cancelled;
    }, ui::DataUse::Writes);
    r.add(QStringLiteral("SetBrisanjeRegistra"), K::Form, S::OwnSession,
          [w](const ui::ProcedureCall &call) { return (new SetBrisanjeRegistra(call, w))->execute(); }, ui::DataUse::Writes);
    r.add(QStringLiteral("ObrisiBrojeveRegistra"), K::Process, S::CallersSession, [w](const ui::ProcedureCall &call) {
        return call.session ? deleteNumbers(w, call, call.caller, valuesOf(call)) : ui::ResponseCode::Cancelled;
    }, ui::DataUse::Writes);
    r.add(QStringLiteral("SetDodelaTetovira"), K::Form, S::OwnSession,
          [w](const ui::ProcedureCall &call) { return (new SetDodelaTetovira(call, w))->execute(); }, ui::DataUse::Writes);
    r.add(QStringLiteral("DodelaTetovira"), K::Process, S::CallersSession, [w](const ui::ProcedureCall &call) {
        // giveTattoos writes the next free number into the record valuesOf answers, so a run
        // called by name also moves on the number the window proposes.
        return call.session ? giveTattoos(w, call, call.caller, valuesOf(call)) : ui::ResponseCode::Cancelled;
    }, ui::DataUse::Writes);
    r.add(QStringLiteral("ObrisiTetovireIzRegistra"), K::Form, S::OwnSession,
          [w](const ui::ProcedureCall &call) { return (new ObrisiTetovireIzRegistra(call, w))->execute(); }, ui::DataUse::Writes);
    r.add(QStringLiteral("BrisanjeTetovira"), K::Process, S::CallersSession, [w](const ui::ProcedureCall &call) {
        // Of the values only the first tattoo number is used; a caller that hands over none clears
        // from the number last kept, within the program's present period.
        return call.session ? clearTattoos(w, call, call.caller, valuesOf(call)) : ui::ResponseCode::Cancelled;
    }, ui::DataUse::Writes);
}

// Stands apart from the closing windows, so a program can register either set without the other.
// The two entries follow the same pattern of a form and a process over one function.
void registerHeiferWindows(ui::ProcedureRegistry &r, const RegisterWindows &w)
{
    r.add(QStringLiteral("SetKreiranjaJunica"), K::Form, S::OwnSession,
          [w](const ui::ProcedureCall &call) { return (new SetKreiranjaJunica(call, w))->execute(); }, ui::DataUse::Writes);
    r.add(QStringLiteral("KreiranjeJunica"), K::Process, S::CallersSession, [w](const ui::ProcedureCall &call) {
        // With no values handed over, the age and the correction are those of the last opening or
        // run; the end date is the program's in either case.
        return call.session ? createHeifers(w, call, call.caller, valuesOf(call)) : ui::ResponseCode::Cancelled;
    }, ui::DataUse::Writes);
}

} // namespace common
