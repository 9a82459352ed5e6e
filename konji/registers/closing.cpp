/*
 * Binds the foaling tables to the flagged-register engine and gives its three operations their
 * questions, windows and messages. The profile and rules name the tables and columns, and are
 * passed to each engine call. The book assignment asks and runs at once, while closing and
 * deletion share one dialog that differs by its Kind. That dialog reads the two dates and the
 * book, stores the dates as the program's working period, asks for confirmation and only then
 * calls the engine. The engine's outcome decides which message the user sees.
 */
#include "closing.h"
#include "konji/frame/failuremessage.h"

#include "rudiv_dict/tables/Knjige.h"

#include "common/calvingregister/registerdialog.h"
#include "common/frame/dateentry.h"

#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/typedentry.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QToolButton>

using namespace Qt::StringLiterals;

namespace rudiv {

namespace br = common::birthregister;

// Built on the first call and shared by reference afterwards. Roles not set here, yearStart among
// them, keep the defaults of RegisterProfile; the dialog reads yearStart from here too.
const br::RegisterProfile &foalingRegisterProfile()
{
    static const br::RegisterProfile profile = [] {
        br::RegisterProfile p;
        br::RegisterTables &t = p.tables;
        t.births.table = u"ZDREBLJ"_s;
        t.births.rowId = u"RECNO"_s;
        t.births.birthDay = u"DATUM_R"_s;
        t.births.owner = u"REGVLASNIK"_s;
        t.births.book = u"KNJIGA"_s;
        t.births.registerYear = u"GODINA"_s;
        t.births.registerNumber = u"REGBR"_s;
        t.births.dam = u"MAJKA_CIP"_s;
        t.owners = {u"VLASNICI"_s, u"SH_VLASNIKA"_s, u"SH_MESTA"_s};
        t.places = {u"MESTA"_s, u"SH_MESTA"_s, u"SH_SLUZBE"_s};
        // These values are positional: table, key by code, code, name, year, last number, closing
        // day. Swapping GODREG and REGBR would still compile, but would write the year into the
        // number.
        t.books = {u"Knjige"_s, u"PO_KNJIZI"_s, u"KNJIGA"_s, u"NAZIV"_s, u"GODREG"_s, u"REGBR"_s, u"DATUM"_s};
        return p;
    }();
    return profile;
}

// The column names in these rules are spliced into SQL by the engine. RASA appears twice because
// it is a column of both tables: the foaling's breed name is matched to the breed's name in RASE,
// and IDRASE supplies the number for the book code.
const FlaggedRules &foalingRegisterRules()
{
    static const FlaggedRules rules{.excluded = u"IZBACI"_s,
                                        .order = {u"MAJKA_CIP"_s, u"ZDREBE_IME"_s},
                                        .breed = u"RASA"_s,
                                        .breeds = u"RASE"_s,
                                        .breedName = u"RASA"_s,
                                        .breedNumber = u"IDRASE"_s,
                                        .nameWidth = 30};
    return rules;
}

namespace {

// Code and text are joined with no space, the same form the engine uses for the failures it lists.
QString failureText(const data::Result &r)
{
    return QString::number(r.code()) + r.text();
}

// The claim that nothing changed rests on the engine doing the numbering and the book's update in
// one transaction.
const QString kNotClosed = u"Registar nije zaključen: nijedno ždrebljenje nije numerisano i knjiga je ostala kakva je bila."_s;

void tellClosing(const QString &text, bool beep = false)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, beep);
}

// "1) Odredi knjige registra": a question, then the books.
ui::ResponseCode assignBooks(const ui::ProcedureCall &call)
{
    // Only answer 1, the first of "Da|Ne", goes on; another result cancels before the database is
    // touched.
    if (ui::MessageBox::show(u"Odredi knjige registara za uneta zdrebljenja?"_s, u"ODREDI KNJIGE"_s,
                             ui::MessageIcon::Question, u"Da|Ne"_s, 1, false, call.caller)
        != 1)
        return ui::ResponseCode::Cancelled;
    // The engine picks the foalings itself from their owner, place and breed, so nothing is asked
    // about books or dates here.
    const br::AssignmentOutcome out = assignNumberedBooks(*call.session, foalingRegisterProfile(),
                                                              foalingRegisterRules());
    // A refusal says itself what to do; a failure of the database is told with what it left.
    for (const QString &failure : out.failures)
        if (failure == kCodeNumberTooHigh)
            tellClosing(failure);
        else
            tellFailure(u"Knjige registara nisu određene: nijedno ždrebljenje nije dobilo knjigu."_s, data::Result(), failure,
                        call.caller);
    // One failure is enough to report the procedure as cancelled, after each has been told.
    if (!out.failures.isEmpty())
        return ui::ResponseCode::Cancelled;
    // This is also shown when no foaling was waiting for a book: an empty selection is not a
    // failure, and the number of books added is not looked at.
    ui::MessageBox::show(u"Odredjene su knjige registara."_s, QString(), ui::MessageIcon::Information);
    return ui::ResponseCode::Completed;
}

// The closing's and the deletion's window: the book and the period.
class BookPeriodDialog : public common::RegisterDialog
{
public:
    // Decides the titles, the opening period and which engine call accept() makes.
    enum class Kind { Closing, Deletion };

    BookPeriodDialog(const ui::ProcedureCall &call, Kind kind)
        : RegisterDialog(call, kind == Kind::Closing ? u"ZAKLJUČI REGISTAR"_s : u"BRISANJE BROJEVA REGISTARA"_s,
                         common::registerBooks(foalingRegisterProfile().tables.books)),
          m_kind(kind)
    {
    }

protected:
    // Builds the rows from top to bottom. The book entry is looked up by its object name "book",
    // as accept() does again to put the focus there, so a renamed entry would be missed in both
    // places.
    int startup() override
    {
        const ui::Period p = openingPeriod();
        addBookRow(u"KNJIGA:"_s, QString());
        // The foaling books' codes are five characters long ("05-12").
        if (auto *code = page()->findChild<QLineEdit *>(u"book"_s)) {
            code->setMaxLength(5);
            code->setFixedWidth(80);
        }
        // m_from must be set before its calendar button can be used, because the click handler
        // compares its entry with m_from to tell which end of the period to change.
        m_from = dateEntry("from", p.from);
        addRow(u"OD DATUMA"_s, {withCalendar(m_from, "fromCalendar")});
        m_to = dateEntry("to", p.to);
        addRow(u"DO DATUMA"_s, {withCalendar(m_to, "toCalendar")});
        addButtons([this] { accept(); });
        okButton()->setToolTip(u"Accept operation"_s);
        finishLayout();
        return 0;
    }

private:
    // A date with its "..." beside it, in one cell so that the book row's
    // width never moves the button away: the platform's calendar on the
    // entry's day; a day picked is shown and becomes that end of the working
    // period.
    QWidget *withCalendar(common::DateEntry *entry, const char *name)
    {
        auto *cell = new QWidget(page());
        auto *row = new QHBoxLayout(cell);
        row->setContentsMargins(0, 0, 0, 0);
        QToolButton *button = ui::besideButton(QLatin1String(name), u"Select a Date"_s);
        button->setParent(cell);
        connect(button, &QToolButton::clicked, this, [this, entry] {
            const std::optional<qint32> day = ui::CalendarDialog::selectDate(entry->day(), page());
            if (!day)
                return;
            // The picked day goes into the working period at once, before the window is accepted,
            // and the other end keeps its value. A typed date reaches the working period only
            // through accept().
            entry->setDay(*day);
            ui::AppState &state = ui::AppState::instance();
            ui::Period p = state.period();
            (entry == m_from ? p.from : p.to) = *day;
            state.setPeriod(p);
        });
        entry->setParent(cell);
        row->addWidget(entry);
        row->addWidget(button);
        row->addStretch(1);
        return cell;
    }

    // The closing runs within one livestock year, so it opens on the one that
    // holds today, from its first day to today; the deletion opens on the
    // program's working dates.
    ui::Period openingPeriod() const
    {
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        // The deletion takes the working period as it stands, so a range used in an earlier window
        // is offered again.
        if (m_kind != Kind::Closing)
            return p;
        const qint32 today = state.today();
        const br::YearStart start = foalingRegisterProfile().yearStart;
        // A livestock year bears the number of the calendar year after the one it starts in, hence
        // the minus one: livestock year 2024 opens in 2023, on the start month and day of the
        // profile.
        p.from = core::dayNumber(br::livestockYear(today, start) - 1, start.month, start.day);
        p.to = today;
        return p;
    }

    // Checks the dates first, then the book. A refused entry returns early and leaves the window
    // open for correction; once the question has been asked, the window finishes whatever the
    // answer.
    void accept()
    {
        // A date that does not read is refused naming its field: read as no
        // date it would close or clear the book's numbers from its first day.
        const core::TypedValue from = m_from->read(u"OD DATUMA");
        if (!from) {
            ui::showRefusal(m_from, from.refusal);
            return;
        }
        const core::TypedValue to = m_to->read(u"DO DATUMA");
        if (!to) {
            ui::showRefusal(m_to, to.refusal);
            return;
        }
        // A code of blanks counts as no book: it beeps, moves the focus to the entry and asks
        // nothing.
        const QString code = book().trimmed();
        if (code.isEmpty()) {
            ui::MessageBox::beep();
            if (auto *entry = page()->findChild<QLineEdit *>(u"book"_s))
                entry->setFocus();
            return;
        }
        // Stored before the question, so the dates remain the working period even when the user
        // answers "Ne".
        ui::AppState &state = ui::AppState::instance();
        ui::Period p = state.period();
        p.from = from.day();
        p.to = to.day();
        state.setPeriod(p);
        // The question repeats the code and both dates as they were read, for example "Zaključi
        // registar? 05-12 od ... do ...", so the user confirms what will really be used.
        const core::Picture day = core::Picture::cached(u"@d5"_s);
        const bool closing = m_kind == Kind::Closing;
        const QString question = (closing ? u"Zaključi registar? "_s : u"Brisanje brojeva registara? "_s) + code
                                 + u" od "_s + day.format(p.from) + u" do "_s + day.format(p.to);
        if (ui::MessageBox::show(question, closing ? u"ZAKLJUČI REGISTAR"_s : u"BRISANJE BROJEVA REGISTRA"_s,
                                 ui::MessageIcon::Exclamation, u"Da|Ne"_s, 2, false, page())
            == 1) {
            if (closing)
                close(code, p);
            else
                clear(code, p);
        }
        // Completed is returned after "Ne" and after an engine refusal as well, so a caller cannot
        // tell from it that something was changed.
        finish(ui::ResponseCode::Completed);
    }

    // Runs the closing inside a process window that cannot be cancelled, then tells its outcome. A
    // database failure is told through failedMessage, the other refusals below.
    void close(const QString &code, const ui::Period &p)
    {
        // Declared outside the process body, which fills it by reference, because the messages
        // after runProcess need the full outcome and not just the result.
        br::ClosingOutcome out;
        const ui::ProcessDeclaration process{.procedure = u"ZakljuciRegistar"_s, .title = u"OBRADA U TOKU..."_s,
                                             .cancellable = false, .doneText = QString(),
                                             .failedMessage = [](const data::Result &r) {
                                                 return failureMessage(kNotClosed, r, failureText(r));
                                             }};
        (void)ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
            run.setRange(3);
            run.step();
            // Year and last number are passed as 0: the user enters neither, and the engine reads
            // the last number from the foalings themselves.
            out = closeFlaggedRegister(*session(), foalingRegisterProfile(), foalingRegisterRules(),
                                           {.book = code, .year = 0, .lastNumber = 0, .from = p.from, .to = p.to});
            run.step();
            run.step();
            // Only a database failure is returned as a failed result. A missing book, reversed
            // period or differing years returns success here, so that it is not told as a failure
            // and then again below.
            return out.refusal == br::ClosingRefusal::Failed ? out.result : data::Result();
        }, page());
        // There is no branch for Failed, since the process has its own message for it; no summary
        // follows either.
        if (out.refusal == br::ClosingRefusal::NoBook)
            tellClosing(br::kNoBookChosen, true);
        else if (out.refusal == br::ClosingRefusal::PeriodReversed)
            tellClosing(br::kPeriodReversed, true);
        else if (out.refusal == br::ClosingRefusal::YearsDiffer)
            tellClosing(br::kYearsDiffer, true);
        else if (out.ok())
            ui::MessageBox::show(br::closingSummary(out, code, p.from, p.to, u"1) Odredi knjige registra"_s), QString(),
                                 ui::MessageIcon::Information);
    }

    // Calls the engine directly, without a process window. The order of the tests matters: the
    // result of the transaction means something only once the book was found and the period is not
    // reversed.
    void clear(const QString &code, const ui::Period &p)
    {
        const br::DeletionOutcome out = clearFlaggedNumbers(
            *session(), foalingRegisterProfile(), foalingRegisterRules(), {.book = code, .from = p.from, .to = p.to});
        if (!out.bookFound)
            tellClosing(br::kNoBookChosen, true);
        else if (out.periodReversed)
            tellClosing(br::kDeletionPeriodReversed, true);
        else if (!out.result)
            tellFailure(u"Brojevi registra nisu obrisani: ždrebljenja i knjiga su ostali kakvi su bili."_s, out.result,
                        failureText(out.result), page());
        else
            ui::MessageBox::show(u"Uspesno su obrisani brojevi registara."_s, QString(), ui::MessageIcon::Information);
    }

    Kind m_kind;
    // Both entries are created in startup() and are null until then; accept() and the calendar
    // buttons use them after that.
    common::DateEntry *m_from = nullptr;
    common::DateEntry *m_to = nullptr;
};

} // namespace

// Closing and deletion are the same dialog class with a different Kind. The assignment has no
// window of its own, only message boxes, so it is registered as a process.
void registerClosingProcedures(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add(u"OdrediKnjigeRegistra"_s, K::Process, S::OwnSession, &assignBooks);
    registry.add(u"ZakljuciRegistar"_s, K::PlainWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return (new BookPeriodDialog(call, BookPeriodDialog::Kind::Closing))->execute();
    });
    registry.add(u"BrisanjeRegistra"_s, K::PlainWindow, S::OwnSession, [](const ui::ProcedureCall &call) {
        return (new BookPeriodDialog(call, BookPeriodDialog::Kind::Deletion))->execute();
    });
}

} // namespace rudiv
