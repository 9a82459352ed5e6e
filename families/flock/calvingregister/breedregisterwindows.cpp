/*
 * Puts up the windows by which a program without register books closes a breed register, deletes
 * its numbers, carries numbers and tattoos into the animal records, and gives or clears tattoos.
 * Each window builds its fields in `startup`, and its OK reads them, keeps breed and dates in the
 * program's period, runs one call of `flock::birthregister` inside a process window and closes.
 * What was typed beyond the period lives in one shared `BreedRegisterValues`, so a later window
 * opens with it unless its `startup` resets the field. Texts, the breed picker and the register's
 * tables come in through `BreedRegisterWindows`, which the registration at the end binds to each
 * procedure name. The last two functions build that register description and breed entry for
 * programs of the common table layout.
 */
#include "breedregisterwindows.h"

#include "common/calvingregister/registerwindows.h"

#include "common/frame/dateentry.h"
#include "platform/core/picture.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/typedentry.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

namespace flock {
using namespace ::common;

BreedRegisterValues &breedRegisterValues()
{
    // Callers must take the result by reference, as the windows here do: they assign straight into
    // the kept object, and a copy would lose what was typed when the window closes.
    return ui::AppState::instance().keptInput<BreedRegisterValues>(QStringLiteral("flock.breedregister.breedRegisterValues"));
}

namespace breedwindows {

namespace br = flock::birthregister;
using K = ui::ProcedureKind;
using S = ui::SessionUse;

// What each run tells when the database fails it, before the engine's
// words: what was not done, what was left as it was, the run taken again.
// Each run is one transaction or one statement: nothing of a failed run stays,
// but the tattoos' copy, whose animals already written keep their tattoo.
const RegisterRunFailure kMaximumUnread{"Najveći broj upisan u registar nije pročitan", "pa je prikazana nula",
                                        "ponovo upišite rasu ili datum"};
// The promise that no animal was numbered rests on `closeBreedRegister` numbering in one
// statement. If that work were ever split into several commits, this text would have to change
// with it.
const RegisterRunFailure kClosingFailed{"Registar nije zaključen", "nijedno grlo nije numerisano",
                                        "ponovo zaključite registar"};
const RegisterRunFailure kDeletionFailed{"Brojevi registra nisu obrisani", "ostali su kakvi su bili",
                                         "ponovo pokrenite brisanje"};
const RegisterRunFailure kNumbersNotCopied{"Brojevi registra nisu upisani u matičnu evidenciju",
                                           "nijedno grlo nije promenjeno", "ponovo pokrenite upis"};
const RegisterRunFailure kTattoosNotCopied{"Upis tetovir brojeva u matičnu evidenciju nije završen",
                                           "grla koja su već upisana ostaju upisana, a ponovni upis ih ne menja",
                                           "ponovo pokrenite upis"};

// A breed-and-period window: the breed row first, the period's dates, then
// what the window adds; OK keeps the breed and the period for the program.
class BreedPeriodDialog : public RegisterDialog
{
public:
    // The window keeps its own copy of `w`, so its texts and `reg` do not depend on the caller's
    // object while it is open.
    BreedPeriodDialog(const ui::ProcedureCall &call, const QString &title, const BreedRegisterWindows &w)
        : RegisterDialog(call, title, w.breeds), m_w(w)
    {
    }

protected:
    // Only windows that call this have a breed to choose. `typedPeriod` looks at whether the row
    // exists to decide where the breed comes from.
    void addBreedRow(const std::function<void()> &chosen = {})
    {
        addBookRow(QStringLiteral("RASA:"), ui::AppState::instance().period().breed, chosen);
        // The breed is its own name.
        bookRow().last()->hide();
    }
    // Must run in `startup` before anything reads the period: it makes `m_from` and `m_to` and
    // keeps both prompts, by which `typedPeriod` names the field it refuses.
    void addPeriodRows(const QString &from, const QString &to)
    {
        const ui::Period p = ui::AppState::instance().period();
        m_fromPrompt = from;
        m_toPrompt = to;
        m_from = dateEntry("from", p.from);
        addRow(from, {m_from});
        m_to = dateEntry("to", p.to);
        addRow(to, {m_to});
    }
    // The period as typed; a date that does not read is refused naming its
    // field (a day 0 would open the period at the first kidding ever).
    std::optional<br::BreedPeriod> typedPeriod()
    {
        const std::optional<qint32> from = typedDay(m_from, m_fromPrompt);
        // The second date is read only when the first one was good, so the user gets one refusal
        // at a time. It also means that a value in `to` proves there is one in `from`, which the
        // dereference below relies on.
        const std::optional<qint32> to = from ? typedDay(m_to, m_toPrompt) : std::nullopt;
        if (!to)
            return std::nullopt;
        // A window without a breed row passes on the breed the program already has, so
        // `keepPeriod` writes the same breed back and only the dates change.
        return br::BreedPeriod{.breed = bookRow().isEmpty() ? ui::AppState::instance().period().breed : book(),
                               .from = *from, .to = *to};
    }
    // The breed and the period, read, kept for the program's other windows.
    br::BreedPeriod keepPeriod(const br::BreedPeriod &typed)
    {
        ui::AppState &state = ui::AppState::instance();
        // The whole period is read first and just three of its fields are replaced, so anything
        // else it carries survives the `setPeriod`.
        ui::Period p = state.period();
        p.breed = typed.breed;
        p.from = typed.from;
        p.to = typed.to;
        state.setPeriod(p);
        return typed;
    }
    QLineEdit *textEntry(const char *name, const QString &text, int width)
    {
        auto *e = new QLineEdit(text, page());
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(width);
        // `width` counts characters, while the maximum width is in pixels: an owner code of 4 gets
        // 60, a tattoo of 12 gets 160.
        e->setMaximumWidth(width > 5 ? 160 : 60);
        return e;
    }
    // The run in the small window, its bar `steps` long and a step further
    // before and after the work; a failure is told as `told` says it, with
    // what failed the database and what to do, then the engine's words.
    ui::ResponseCode runStatement(const QString &procedure, const RegisterRunFailure &told, const std::function<data::Result()> &work,
                                  const QString &title = QString(), int steps = 3)
    {
        // A run without a title takes the look of an executing query, one with a title that of
        // records being processed. Neither can be cancelled, since the work is a single call with
        // no point to stop at.
        const ui::ProcessDeclaration process{.procedure = procedure, .title = title,
                                             .look = title.isEmpty() ? ui::ProcessWindow::Look::ExecutingQuery
                                                                     : ui::ProcessWindow::Look::ProcessingRecords,
                                             .cancellable = false, .doneText = QString(),
                                             .failedMessage = [told](const data::Result &r) {
                                                 // `told` is captured by value, so the message does
                                                 // not depend on the caller's reference.
                                                 return registerFailureTold(told, r);
                                             }};
        // The callers' work writes into their local variables by reference, and they read those
        // right after this returns. The work must therefore be finished by then; it cannot be
        // turned into a run that goes on in the background.
        return ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
            run.setRange(steps);
            run.step();
            // The work reports no progress of its own, so the bar can move only before and after
            // it.
            const data::Result r = work();
            run.step();
            return r;
        }, page());
    }

    DateEntry *m_from = nullptr;
    DateEntry *m_to = nullptr;
    QString m_fromPrompt;
    QString m_toPrompt;
    BreedRegisterWindows m_w;
};

// Closes the register of a breed and period. This is the one window whose OK can be refused by the
// data as well as by the fields, and it then stays open for another number.
class SetZakljuciRegistar : public BreedPeriodDialog
{
public:
    SetZakljuciRegistar(const ui::ProcedureCall &call, const BreedRegisterWindows &w)
        : BreedPeriodDialog(call, w.texts.closingTitle, w)
    {
    }

protected:
    int startup() override
    {
        // `showMaximum` reads the two dates and the label, which are made further down, so the
        // guide is first asked for at the end of `startup`, once they exist.
        addBreedRow([this] { showMaximum(); });
        addPeriodRows(QStringLiteral("OD DATUMA"), QStringLiteral("DO DATUMA"));
        // A program may give its own picture for the number; without one the entry takes five
        // digits.
        m_last = m_w.texts.lastNumberPicture.isEmpty()
                     ? numberEntry("last", breedRegisterValues().lastNumber, 5)
                     : numberEntry("last", breedRegisterValues().lastNumber, m_w.texts.lastNumberPicture);
        m_last->setToolTip(QStringLiteral("Poslednji broj koji je upisan u registar."));
        m_maximum = new QLabel(page());
        m_maximum->setObjectName(QStringLiteral("maximum"));
        m_maximum->setMinimumWidth(70);
        addRow(QStringLiteral("POSLEDNJI UPISANI BROJ:"), {m_last, m_maximum});
        addButtons([this] { accept(); });
        finishLayout();
        // The highest number of the register years the period touches: the
        // one OK checks the typed number against.
        connect(m_from, &QLineEdit::editingFinished, this, [this] { showMaximum(); });
        connect(m_to, &QLineEdit::editingFinished, this, [this] { showMaximum(); });
        // Without a breed there is nothing to look up, so the label stays blank until one is
        // chosen.
        if (!book().isEmpty())
            showMaximum();
        return 0;
    }

private:
    // Refreshes the guide beside the typed number whenever the breed is chosen or a date is left.
    // It only informs: the binding check is made by the closing itself, inside its transaction.
    void showMaximum()
    {
        // Starts at zero, the value `kMaximumUnread` tells the user is shown when the reading
        // fails. The label is set after a failure too, so no number of an earlier breed or period
        // stays beside the entry.
        qint32 shown = 0;
        // The dates are taken as they stand and not through `typedPeriod`, which would put up a
        // refusal while the user is still moving between the fields.
        const br::BreedPeriod period{.breed = book(), .from = m_from->day(), .to = m_to->day()};
        const data::Result r = br::shownMaximum(*session(), m_w.reg(), period, &shown);
        if (!r)
            ui::MessageBox::show(registerFailureTold(kMaximumUnread, r),
                                 QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true);
        m_maximum->setText(core::Picture::cached(QStringLiteral("@n7")).format(shown));
    }

    void accept()
    {
        const std::optional<qint64> last = typedNumber(m_last, QStringLiteral("POSLEDNJI UPISANI BROJ"));
        const std::optional<br::BreedPeriod> typed = last ? typedPeriod() : std::nullopt;
        if (!typed)
            return;
        // Kept before the run, so the typed number is there again at the next opening even when
        // the closing is refused or fails.
        breedRegisterValues().lastNumber = qint32(*last);
        const br::BreedPeriod period = keepPeriod(*typed);
        br::BreedClosing out;
        const ui::ResponseCode done = runStatement(QStringLiteral("ZakljucivanjeRegistraRase"),
                                                   kClosingFailed,
                                                   [&] {
            // The typed number is the last one used, not the first to give: with 120 typed, the
            // first unnumbered birth gets 121.
            out = br::closeBreedRegister(*session(), m_w.reg(), period, breedRegisterValues().lastNumber);
            return out.result;
        });
        // A refusal is not a database failure and comes in its own flag, so it must be looked at
        // before the success message and before the window closes.
        if (out.belowMaximum) {
            // The label takes the maximum the closing found, which may be newer than the guide. If
            // the guide said 120 and another workstation has since numbered up to 135, a typed 120
            // is refused and the label now says 135.
            m_maximum->setText(core::Picture::cached(QStringLiteral("@n7")).format(out.maximum));
            ui::showRefusal(m_last,
                            br::startBelowMaximumText(m_w.reg(), period, breedRegisterValues().lastNumber, out.maximum),
                            QString());
            return;
        }
        // Both are asked: the run must have completed and the closing itself must be good. A
        // failure has already been told by the run, so the window then closes without a summary.
        if (done == ui::ResponseCode::Completed && out.ok())
            ui::MessageBox::show(common::birthregister::closingSummary(out.numbered, out.firstNumber), QString(),
                                 ui::MessageIcon::Information);
        finish(ui::ResponseCode::Completed);
    }

    QLineEdit *m_last = nullptr;
    QLabel *m_maximum = nullptr;
};

// Takes the numbers of a breed and period out again. It has no fields beyond the common ones, so
// its whole work sits in the OK button's function.
class SetBrisanjeRegistra : public BreedPeriodDialog
{
public:
    SetBrisanjeRegistra(const ui::ProcedureCall &call, const BreedRegisterWindows &w)
        : BreedPeriodDialog(call, w.texts.deletionTitle, w)
    {
    }

protected:
    int startup() override
    {
        addBreedRow();
        addPeriodRows(QStringLiteral("OD DATUMA"), QStringLiteral("DO DATUMA"));
        addButtons([this] {
            const std::optional<br::BreedPeriod> typed = typedPeriod();
            if (!typed)
                return;
            const br::BreedPeriod period = keepPeriod(*typed);
            // `runStatement` gives back only a response code, so the count and the result are
            // carried out of the work through these two variables.
            int cleared = 0;
            data::Result result;
            (void)runStatement(QStringLiteral("BrisanjeRegistraRase"),
                               kDeletionFailed,
                               [&] {
                result = br::deleteBreedNumbers(*session(), m_w.reg(), period, &cleared);
                return result;
            });
            // As a closing says what it numbered, the deletion says what it cleared.
            if (result)
                ui::MessageBox::show(QStringLiteral("Obrisani su brojevi registra za %1 grla.").arg(cleared),
                                     QString(), ui::MessageIcon::Information);
            finish(ui::ResponseCode::Completed);
        });
        finishLayout();
        return 0;
    }
};

// Carries register numbers into the animal records. There is no breed row because the copy goes by
// dates alone, over the births of every breed in the period.
class SetUpisiRegBr : public BreedPeriodDialog
{
public:
    SetUpisiRegBr(const ui::ProcedureCall &call, const BreedRegisterWindows &w)
        : BreedPeriodDialog(call, QStringLiteral("UPIS BROJEVA REGISTRA..."), w)
    {
    }

protected:
    int startup() override
    {
        addLine(new QLabel(m_w.texts.copyText, page()));
        addPeriodRows(QStringLiteral("od datuma"), QStringLiteral("do datuma"));
        m_all = new QCheckBox(QStringLiteral(" Koriguj i već upisane brojeve registra"), page());
        m_all->setObjectName(QStringLiteral("all"));
        // Opens with the choice made last time. Ticked, numbers already in the animal records are
        // written over as well; unticked, only animals without a number get one.
        m_all->setChecked(breedRegisterValues().alsoNumbered);
        addLine(m_all);
        addButtons([this] { accept(); });
        finishLayout();
        return 0;
    }

private:
    void accept()
    {
        const std::optional<br::BreedPeriod> typed = typedPeriod();
        if (!typed)
            return;
        breedRegisterValues().alsoNumbered = m_all->isChecked();
        const br::BreedPeriod period = keepPeriod(*typed);
        data::Result result;
        (void)runStatement(QStringLiteral("UpisBrojevaRegistra"),
                           kNumbersNotCopied,
                           [&] {
            // The number of animals written is not asked for, since the closing message is a fixed
            // text of the program.
            result = br::copyBreedNumbersIntoAnimals(*session(), m_w.reg(), period.from, period.to,
                                                     breedRegisterValues().alsoNumbered);
            return result;
        }, QStringLiteral("UPIS BROJEVA REGISTRA..."), 2);
        if (result)
            ui::MessageBox::show(m_w.texts.copiedMessage);
        finish(ui::ResponseCode::Completed);
    }

    QCheckBox *m_all = nullptr;
};

// Corrects tattoos in the animal records from the births of the period, again without a breed row.
// It is registered only for programs that have a message for it.
class SetUpisiTetovir : public BreedPeriodDialog
{
public:
    SetUpisiTetovir(const ui::ProcedureCall &call, const BreedRegisterWindows &w)
        : BreedPeriodDialog(call, QStringLiteral("KOREKCIJA TETOVIR BROJEVA..."), w)
    {
    }

protected:
    int startup() override
    {
        addLine(new QLabel(QStringLiteral("Upis tetovir brojeva u maticnu evidenciju iz registara"), page()));
        addPeriodRows(QStringLiteral("od datuma"), QStringLiteral("do datuma"));
        addButtons([this] { accept(); });
        finishLayout();
        return 0;
    }

private:
    void accept()
    {
        const std::optional<br::BreedPeriod> typed = typedPeriod();
        if (!typed)
            return;
        const br::BreedPeriod period = keepPeriod(*typed);
        data::Result result;
        int left = 0;
        (void)runStatement(QStringLiteral("KorigujTetovire"),
                           kTattoosNotCopied,
                           [&] {
            // Only the animals left alone are counted. If two births of the period name one animal
            // with the tattoos 00012 and 00013, it keeps its own tattoo and adds one to `left`.
            result = br::copyBreedTattoosIntoAnimals(*session(), m_w.reg(), period.from, period.to, nullptr, &left);
            return result;
        }, QStringLiteral("KOREKCIJA TETOVIR BROJEVA..."), 2);
        if (result)
            ui::MessageBox::show(left > 0 ? m_w.texts.tattoosCopiedMessage
                                                + QStringLiteral("\nOstavljeno (različiti tetoviri u registru): %1").arg(left)
                                          : m_w.texts.tattoosCopiedMessage);
        finish(ui::ResponseCode::Completed);
    }
};

// The owner entry of the tattoo windows with its help: what an owner code
// does, beside the entry or as its tip when the program wants it so, and
// that an empty one means every owner.
QList<QWidget *> ownerRow(QWidget *page, QLineEdit *owner, const QString &help, bool helpAsTip)
{
    // The page owns the box and the box owns its labels through their Qt parents, so nothing here
    // is deleted by hand. The entry is made by the caller, which keeps the pointer to read it on
    // OK.
    auto *box = new QWidget(page);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    if (helpAsTip)
        owner->setToolTip(help);
    else
        layout->addWidget(new QLabel(help, box));
    layout->addWidget(new QLabel(QStringLiteral("ostavite prazno za sve vlasnike"), box));
    return {owner, box};
}

// Gives consecutive tattoos to the births of a breed and period. The number, digits, zeros and
// year choices last from one opening to the next, so a series can be continued where the previous
// run ended.
class SetDodelaTetovira : public BreedPeriodDialog
{
public:
    SetDodelaTetovira(const ui::ProcedureCall &call, const BreedRegisterWindows &w)
        : BreedPeriodDialog(call, w.texts.tattooTitle, w)
    {
    }

protected:
    int startup() override
    {
        BreedRegisterValues &v = breedRegisterValues();
        // The owner is emptied at each opening, so a code from an earlier run cannot quietly
        // narrow this one to a single owner.
        v.owner.clear();
        // Agrees with `m_after`, which is ticked at every opening whatever was chosen before.
        v.yearBefore = false;
        addBreedRow();
        m_owner = textEntry("owner", v.owner, 4);
        addRow(QStringLiteral("VLASNIK:"),
               ownerRow(page(), m_owner,
                        QStringLiteral("Ako je uneta sifra tetoviri ce biti dodeljeni samo za tog vlasnika."),
                        m_w.texts.ownerHelpAsTip));
        addPeriodRows(QStringLiteral("OD DATUMA"), QStringLiteral("DO DATUMA"));
        m_digits = new QGroupBox(QStringLiteral("Broj cifara tetovira:"), page());
        m_digits->setObjectName(QStringLiteral("digits"));
        auto *digitsRow = new QHBoxLayout(m_digits);
        // Radio buttons of one parent exclude each other. The digits and the year's position
        // therefore need a group box each: on a common parent, choosing "Iza" would untick "4" or
        // "5".
        m_four = new QRadioButton(QStringLiteral("4"), m_digits);
        m_four->setObjectName(QStringLiteral("four"));
        m_five = new QRadioButton(QStringLiteral("5"), m_digits);
        m_five->setObjectName(QStringLiteral("five"));
        (v.digits == QStringLiteral("4") ? m_four : m_five)->setChecked(true);
        digitsRow->addWidget(m_four);
        digitsRow->addWidget(m_five);
        // The next number with its leading zeros, the year's note in its tip.
        m_first = numberEntry("first", v.firstTattoo, QStringLiteral("@n05"));
        m_first->setToolTip(QStringLiteral("Prvi naredni broj tetovira.\n"
                                           "Ako koristite oznaku za godinu ignorisite je, racunar ce je sam dodati!"));
        addRow(QStringLiteral("OD TETOVIRA"), {m_first, m_digits});
        m_plain = new QCheckBox(QStringLiteral("BEZ VODECIH NULA"), page());
        m_plain->setObjectName(QStringLiteral("plain"));
        m_plain->setChecked(v.noLeadingZeros);
        m_year = new QCheckBox(QStringLiteral("DODAJ GODINU TETOVIRA"), page());
        m_year->setObjectName(QStringLiteral("year"));
        m_year->setChecked(v.withYear);
        m_position = new QGroupBox(QStringLiteral("Pozicija za godinu"), page());
        m_position->setObjectName(QStringLiteral("position"));
        auto *positionRow = new QHBoxLayout(m_position);
        m_after = new QRadioButton(QStringLiteral("Iza"), m_position);
        m_after->setObjectName(QStringLiteral("after"));
        m_before = new QRadioButton(QStringLiteral("Ispred"), m_position);
        m_before->setObjectName(QStringLiteral("before"));
        m_after->setChecked(true);
        positionRow->addWidget(m_after);
        positionRow->addWidget(m_before);
        addRow(QString(), {m_plain});
        addRow(QString(), {m_year, m_position});
        addButtons([this] { accept(); });
        finishLayout();
        // The digits matter only with leading zeros and the position only with a year, so each
        // group is hidden when its choice has no effect. A hidden group keeps its state and
        // `accept` still reads it.
        const auto shown = [this] {
            m_digits->setVisible(!m_plain->isChecked());
            m_position->setVisible(m_year->isChecked());
        };
        connect(m_plain, &QCheckBox::toggled, this, shown);
        connect(m_year, &QCheckBox::toggled, this, shown);
        // The boxes were ticked before the signals were connected, so the first showing has to be
        // done by hand.
        shown();
        return 0;
    }

private:
    // Stores all choices first, then asks about numbered births and runs. The fields are checked
    // in the order number, start date, end date, and the first refusal ends it with nothing
    // stored.
    void accept()
    {
        const std::optional<qint64> first = typedNumber(m_first, QStringLiteral("OD TETOVIRA"));
        const std::optional<br::BreedPeriod> typed = first ? typedPeriod() : std::nullopt;
        if (!typed)
            return;
        BreedRegisterValues &v = breedRegisterValues();
        v.owner = m_owner->text().trimmed();
        v.firstTattoo = quint32(*first);
        v.digits = m_four->isChecked() ? QStringLiteral("4") : QStringLiteral("5");
        v.noLeadingZeros = m_plain->isChecked();
        v.withYear = m_year->isChecked();
        v.yearBefore = m_before->isChecked();
        const br::BreedPeriod period = keepPeriod(*typed);
        // "Da" is the first button, so only the answer 1 includes births that have a register
        // number. Either answer goes on to the run; the question offers no way back.
        const bool alsoNumbered = ui::MessageBox::show(QStringLiteral("Upis tetovira i kod grla koja imaju dodeljen broj registra?"),
                                                       QStringLiteral("UPIS TETOVIRA"), ui::MessageIcon::Question,
                                                       QStringLiteral("Da|Ne"), 2, false, page())
            == 1;
        // The box says "without leading zeros" while the format asks for them, hence the negation.
        // The digits are kept as the text "4" or "5" and become a number here.
        const br::FlockTattooRequest request{
            .period = period, .owner = v.owner, .first = v.firstTattoo,
            .format = {.leadingZeros = !v.noLeadingZeros, .digits = v.digits.toInt(), .withYear = v.withYear,
                       .yearBefore = v.yearBefore},
            .alsoNumbered = alsoNumbered};
        br::FlockTattooOutcome out;
        const ui::ProcessDeclaration process{.procedure = QStringLiteral("DodelaTetoviraRase"),
                                             .title = QStringLiteral("DODELA TETOVIR BROJEVA"), .cancellable = false,
                                             .doneText = QString(), .failedMessage = [](const data::Result &r) {
                                                 return registerFailureTold(kTattoosFailed, r);
                                             }};
        (void)ui::runProcess(process, [&](ui::ProcessRun &run) -> data::Result {
            // The next number, the owner and the breed of the young in hand.
            br::FlockTattooRequest shownRequest = request;
            // Called for each young before it is written. `run` is held by reference, which is
            // enough because the request lives only inside this work.
            shownRequest.shown = [&run, breed = period.breed](quint32 number, const QString &owner) {
                // The number is padded to five places for display whatever the chosen format, so
                // 42 shows as 00042. Owner and breed go into one `arg` call, so a percent sign
                // with a digit in the owner's code is not taken for a place to fill.
                run.setText(QStringLiteral("%1   %2   %3").arg(number, 5, 10, QLatin1Char('0')).arg(owner, breed));
            };
            out = br::assignFlockTattoos(*session(), m_w.reg(), shownRequest, [&](int done, int total) {
                // The total is known only to the assignment, so the range is set from each report
                // and not before the run.
                run.setRange(total);
                run.setProgress(done);
            });
            return out.result;
        }, page());
        // After a failure no tattoo was written, so the typed first number stays and the same run
        // can be started again.
        if (out.result) {
            v.firstTattoo = out.next;
            // A series that outgrows four digits goes on with five. Started at 9998 for three
            // young, it gives 9998, 9999 and 10000; the next number is 10001, and the window opens
            // with "5" chosen next time.
            if (out.digits == 5 && out.next > 9999)
                v.digits = QStringLiteral("5");
        }
        finish(ui::ResponseCode::Completed);
    }

    QLineEdit *m_owner = nullptr;
    QLineEdit *m_first = nullptr;
    QGroupBox *m_digits = nullptr;
    QRadioButton *m_four = nullptr;
    QRadioButton *m_five = nullptr;
    QCheckBox *m_plain = nullptr;
    QCheckBox *m_year = nullptr;
    QGroupBox *m_position = nullptr;
    QRadioButton *m_after = nullptr;
    QRadioButton *m_before = nullptr;
};

// Clears a range of tattoos of a breed and period, for one owner or all. Births that have a
// register number keep their tattoos.
class SetBrisanjeTetovira : public BreedPeriodDialog
{
public:
    SetBrisanjeTetovira(const ui::ProcedureCall &call, const BreedRegisterWindows &w)
        : BreedPeriodDialog(call, QStringLiteral("BRISANJE TETOVIR BROJEVA"), w)
    {
    }

protected:
    int startup() override
    {
        BreedRegisterValues &v = breedRegisterValues();
        // Owner and range go back to their widest at every opening, unlike the number and format
        // of the window that gives tattoos, so limits typed earlier do not carry over unseen.
        v.owner.clear();
        v.firstClearedTattoo.clear();
        v.lastClearedTattoo = QStringLiteral("999999999999");
        addBreedRow();
        m_owner = textEntry("owner", v.owner, 4);
        addRow(QStringLiteral("VLASNIK:"),
               ownerRow(page(), m_owner,
                        QStringLiteral("Ako je uneta sifra brisanje tetovira samo za odabranog vlasnika."),
                        m_w.texts.ownerHelpAsTip));
        addPeriodRows(QStringLiteral("OD DATUMA"), QStringLiteral("DO DATUMA"));
        // Both limits are text and compared as text, not as numbers: "10000" sorts before "9999",
        // so a range from 9999 to 10000 finds nothing. The limits should have the same number of
        // digits as the tattoos meant.
        m_first = textEntry("firstTattoo", v.firstClearedTattoo, 12);
        addRow(QStringLiteral("OD TETOVIRA"), {m_first});
        m_last = textEntry("lastTattoo", v.lastClearedTattoo, 12);
        addRow(QStringLiteral("DO TETOVIRA"), {m_last});
        addButtons([this] { accept(); });
        finishLayout();
        return 0;
    }

private:
    void accept()
    {
        const std::optional<br::BreedPeriod> typed = typedPeriod();
        if (!typed)
            return;
        BreedRegisterValues &v = breedRegisterValues();
        v.owner = m_owner->text().trimmed();
        v.firstClearedTattoo = m_first->text().trimmed();
        v.lastClearedTattoo = m_last->text().trimmed();
        const br::BreedPeriod period = keepPeriod(*typed);
        (void)runStatement(QStringLiteral("BrisanjeTetoviraRase"),
                           kTattooClearingFailed,
                           [&] {
            // No count is asked for, so a successful clearing just closes the window; only a
            // failure brings up a message.
            return br::clearFlockTattoos(*session(), m_w.reg(),
                                         {.period = period, .owner = v.owner, .firstTattoo = v.firstClearedTattoo,
                                          .lastTattoo = v.lastClearedTattoo});
        });
        finish(ui::ResponseCode::Completed);
    }

    QLineEdit *m_owner = nullptr;
    QLineEdit *m_first = nullptr;
    QLineEdit *m_last = nullptr;
};

template<class Window> void addWindow(ui::ProcedureRegistry &r, const char *name, const BreedRegisterWindows &w)
{
    // `w` is captured by value because the registered function is called long after the
    // registration has returned. Each call builds a new window, which is why no field value can be
    // kept in the window itself.
    r.add(QLatin1String(name), K::Form, S::OwnSession,
          [w](const ui::ProcedureCall &call) { return (new Window(call, w))->execute(); }, ui::DataUse::Writes);
}

} // namespace breedwindows

// Binds the windows to the procedure names by which the program opens them. One `w` serves all, so
// a program sets its texts, register and breed picker in one place.
void registerBreedRegisterWindows(ui::ProcedureRegistry &registry, const BreedRegisterWindows &w)
{
    using namespace breedwindows;
    addWindow<SetZakljuciRegistar>(registry, "SetZakljuciRegistar", w);
    addWindow<SetBrisanjeRegistra>(registry, "SetBrisanjeRegistra", w);
    addWindow<SetUpisiRegBr>(registry, "SetUpisiRegBr", w);
    addWindow<SetDodelaTetovira>(registry, "SetDodelaTetovira", w);
    addWindow<SetBrisanjeTetovira>(registry, "SetBrisanjeTetovira", w);
    // The message doubles as the switch: a program that leaves it empty does not get the tattoo
    // correction at all.
    if (!w.texts.tattoosCopiedMessage.isEmpty())
        addWindow<SetUpisiTetovir>(registry, "SetUpisiTetovir", w);
}

// Describes the register for programs whose tables share these column names. Only the table names,
// the remark marks and the column of animals entered from a birth differ between them and come
// from `layout`.
birthregister::BreedRegister flockLayoutBreedRegister(const FlockLayoutRegister &layout)
{
    using namespace Qt::StringLiterals;
    birthregister::BreedRegister reg;
    // A reference into `reg`, so what is filled in below is already part of the returned value.
    common::birthregister::RegisterTables &t = reg.profile.tables;
    // Named initialisers must follow the order in which the members are declared, so a new column
    // has to be put in at its declared place or this will not compile.
    t.births = {.table = layout.births, .rowId = u"RECNO"_s, .birthDay = u"DATUM"_s, .owner = u"SH_VLASNIKA"_s,
                .registerYear = u"GODREG"_s, .registerNumber = u"BROJ_REGISTRA"_s, .dam = u"IDM"_s,
                .damTattoo = u"TETOVIR_M"_s, .newborn = u"ACS"_s, .tattoo = u"TETOVIR"_s, .newbornSex = u"POL"_s,
                .serviceDay = u"DATUM_O"_s};
    // The identifier here and the births' `newborn` are both ACS: by this pair the copies find the
    // animal that belongs to a birth.
    t.animals = {.table = layout.animals, .identifier = u"ACS"_s, .owner = u"SH_VLASNIKA"_s,
                 .registerYear = u"GODREG"_s, .registerNumber = u"BROJ_REGISTRA"_s, .tattoo = u"TETOVIR"_s};
    // The order owner is REGVLASNIK, not the births' SH_VLASNIKA, so rows of one date are numbered
    // by a different column than the one kept as their owner.
    reg.roles = {.breed = u"RASA"_s, .orderOwner = u"REGVLASNIK"_s, .remark = u"MANA"_s,
                 .excludedMarks = layout.excludedMarks, .tattooedMarks = layout.tattooedMarks,
                 .enteredFromBirth = layout.enteredFromBirth};
    return reg;
}

RegisterBooks flockLayoutBreedEntry(const QString &table, const QString &picker)
{
    using namespace Qt::StringLiterals;
    // Code and name are the same column because a breed has no separate code; `addBreedRow` hides
    // the name for the same reason.
    RegisterBooks breeds = registerBooks({.table = table, .key = u"PO_RASI"_s, .code = u"RASA"_s, .name = u"RASA"_s});
    breeds.picker = picker;
    breeds.codeWidth = 25;
    // Breeds are looked up as typed, without being turned into capitals, since the code is the
    // breed's written name.
    breeds.upperCase = false;
    return breeds;
}

} // namespace flock
