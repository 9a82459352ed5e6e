// The import window (PreuzmiIzKvirna), the laboratory's file of the period's
// pairings (txt_za_slanje) and the period's pairings (PosaljiUpareno).

#include "seasonparts.h"

#include "common/frame/dateentry.h"
#include "platform/core/dataroot.h"
#include "platform/core/picture.h"
#include "platform/data/filterexpression.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace flock::laboratory::Internal {

namespace {

// "PREUZMI REZULTATE IZ KVIRNA": the file, the options, the retroactive mode
// (shown from the start, or hidden until Ctrl+L).
class ImportWindow : public ui::WindowController
{
public:
    // The tables are kept by reference, so t must outlive the window. The options and the result
    // file are not kept in the window either: they live in the state reached through t.
    ImportWindow(const ui::ProcedureCall &call, const SeasonTables &t)
        : ui::WindowController(call, ui::ProcedureKind::PlainWindow), m_t(t)
    {
    }

protected:
    int startup() override
    {
        SeasonWindowState &state = *m_t.declared->state;
        // The state is shared and keeps its values between windows, so the options of an earlier
        // import are cleared here. The file name is left alone on purpose of the field below,
        // which opens with it.
        state.again = false;
        state.retroactive = false;
        state.controlDate = 0;
        setWindowTitle(QStringLiteral("PREUZMI REZULTATE IZ KVIRNA"));
        auto *w = new QWidget;
        // The path offered is the last one stored in resultFile, whether accept() put it there or
        // writeSeasonSendFile() did when it prepared a file.
        m_file = new QLineEdit(state.resultFile, w);
        m_file->setObjectName(QStringLiteral("file"));
        m_file->setMaxLength(149);
        m_file->setMinimumWidth(420);
        auto *pick = ui::namedButton(QStringLiteral("..."), QStringLiteral("pick"), w);
        m_again = new QCheckBox(QString::fromUtf8("AKO SU REZULTATI VEĆ UNETI - UPIŠI IH PONOVO"), w);
        m_again->setObjectName(QStringLiteral("again"));
        m_retroactive = new QCheckBox(QStringLiteral("KVIRN RETROAKTIVO"), w);
        m_retroactive->setObjectName(QStringLiteral("retroactive"));
        m_dateLabel = new QLabel(QStringLiteral("Datum kontrole"), w);
        m_date = new common::DateEntry(w);
        m_date->setObjectName(QStringLiteral("controlDate"));
        auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), w);
        auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), w);
        auto *grid = new QGridLayout(w);
        grid->addWidget(new QLabel(QStringLiteral("Ime datoteke sa rezultatima:"), w), 0, 0, 1, 3);
        grid->addWidget(m_file, 1, 0, 1, 2);
        grid->addWidget(pick, 1, 2);
        grid->addWidget(m_again, 2, 0, 1, 3);
        grid->addWidget(m_retroactive, 3, 0, 1, 3);
        grid->addWidget(m_dateLabel, 4, 0);
        grid->addWidget(m_date, 4, 1);
        grid->addLayout(ui::buttonRow({ok, cancel}), 5, 0, 1, 3);
        setWidget(w);
        // A hidden box cannot be ticked by the user and starts unticked, so accept() reads false
        // for it until the declaration or Ctrl+L has brought it into view.
        m_retroactive->setVisible(m_t.declared->retroactiveShown);
        // The box emits toggled only when its state changes, not for the unticked state it starts
        // with, so the date and its label have to be hidden here by hand.
        m_dateLabel->hide();
        m_date->hide();
        // Ctrl+L shows the retroactive mode until the window closes.
        auto *key = new QShortcut(QKeySequence(QStringLiteral("Ctrl+L")), w);
        // With the window context the shortcut works whichever field has the focus, the file name
        // included.
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this] { m_retroactive->show(); });
        // Ctrl+L reveals the box alone; the date follows the tick. Unticking hides the date but
        // does not clear it, so a date typed before is still there when the box is ticked again.
        connect(m_retroactive, &QCheckBox::toggled, this, [this](bool on) {
            m_dateLabel->setVisible(on);
            m_date->setVisible(on);
        });
        connect(pick, &QPushButton::clicked, this, [this] {
            const QString chosen = ui::FileDialogs::openFile(QStringLiteral("Izaberi datoteku"), core::DataRoot::kvirn(),
                                                             QStringLiteral("Text files (*.txt)"), window());
            // A dialog closed without a choice gives an empty name, and the path already typed
            // must survive that.
            if (!chosen.isEmpty())
                m_file->setText(chosen);
        });
        // OK does not finish the window by itself: accept() decides, because a refused date or a
        // missing one has to leave the window open.
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        // Cancel finishes without copying the fields into the state.
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // Copies the fields into the shared state, checks the date and runs the import.
    // runSeasonImport() gets only the call and the tables, so the state must be complete before it
    // is called.
    void accept()
    {
        SeasonWindowState &state = *m_t.declared->state;
        state.resultFile = m_file->text();
        state.again = m_again->isChecked();
        state.retroactive = m_retroactive->isChecked();
        // A control date that does not read is refused naming it, the window
        // kept open with what was typed: it is not taken for one left empty.
        const core::TypedValue date = m_date->read(m_dateLabel->text());
        // The date counts only in the retroactive mode. With the box unticked, text left in the
        // hidden field that does not read is passed over instead of stopping the import.
        if (state.retroactive && !date) {
            ui::showRefusal(m_date, date.refusal, QString());
            return;
        }
        // Zero means no control date. A date that does not read can reach this line only with the
        // retroactive mode off, and it is stored as zero too.
        state.controlDate = date ? date.day() : 0;
        // The call is copied so that its caller can be changed: the import then runs with this
        // window as its caller, not the one that opened it.
        ui::ProcedureCall run = call();
        run.caller = window();
        // The retroactive mode needs its date: without one the window stays open.
        if (runSeasonImport(run, m_t) == ui::ResponseCode::Cancelled && state.retroactive && state.controlDate == 0)
            return;
        // Every other outcome closes the window as Completed, even a cancelled import. Retroactive
        // with date 0 and Cancelled stays open above; retroactive with a date given, or the mode
        // off, comes here with the same Cancelled.
        finish(ui::ResponseCode::Completed);
    }

    const SeasonTables &m_t;
    QLineEdit *m_file = nullptr;
    QCheckBox *m_again = nullptr;
    QCheckBox *m_retroactive = nullptr;
    QLabel *m_dateLabel = nullptr;
    common::DateEntry *m_date = nullptr;
};

} // namespace

// The file of the period's pairings that the list's query lets through. A
// cancelled pass keeps the lines written so far and says the file is not
// whole; a file that cannot be written is told.
ui::ResponseCode writeSeasonSendFile(data::Session &session, const SeasonTables &t, const data::Condition &query,
                                     QWidget *parent)
{
    const SeasonWindows &w = *t.declared;
    const ui::Period period = ui::AppState::instance().period();
    // The name is made from the prefix and both ends of the period, so preparing the same period
    // again aims at the same file. The folder is the one where the import window's file dialog
    // opens.
    const QString path = QDir(core::DataRoot::kvirn()).filePath(common::laboratory::sendFileName(w.sendRules.prefix, period.from, period.to));
    // Stored before anything is written, so the import window offers this path next time even if
    // the pass below fails or is stopped.
    w.state->resultFile = path;
    // Both closing texts are empty because the outcome is told below, where the path can be named.
    const ui::ProcessDeclaration look{.procedure = QStringLiteral("txt_za_slanje"), .title = QStringLiteral("Process UPARENO"),
                                      .recordsText = true, .doneText = QString(), .cancelledText = QString()};
    // These two carry the outcome out of the process: written tells whether the writing failed,
    // stopped whether the user broke it off. A stopped pass is not a failure, so one value would
    // not do.
    data::Result written;
    bool stopped = false;
    ui::runProcess(look, [&](ui::ProcessRun &run) {
        qint64 lines = 0;
        written = writeSendFile(session, path, period.from, period.to, query,
                                [&](qint64) {
                                    // Asked by the writer as it goes along; false makes it stop.
                                    // The answer is remembered because the result alone does not
                                    // tell a stopped pass from a whole one.
                                    stopped = !run.keepGoing();
                                    return !stopped;
                                },
                                &lines, w.sendProfile, w.sendRules);
        // The process is given an empty result whatever happened. The real one is in written, and
        // a failure is told by the message below, which adds advice and the engine's words.
        return data::Result();
    }, parent);
    // Failure is tested first, so the message after this block speaks only of a file that was
    // written, whole or in part.
    if (!written) {
        // Written whole or not at all: an earlier file of the name stays as it was.
        seasonTell(QString::fromUtf8("Datoteka %1 nije kreirana; ranija datoteka tog imena, ako postoji, ostala je "
                                     "nepromenjena. Proverite da li folder postoji, da li je datoteka otvorena u "
                                     "drugom programu i da li na disku ima mesta, pa pritisnite „PRIPREMI ZA SLANJE“ "
                                     "ponovo.\n")
                           .arg(QDir::toNativeSeparators(path))
                       + written.error().engineWords(),
                   true, parent);
        return ui::ResponseCode::Cancelled;
    }
    // A cancelled run says that its file is incomplete.
    ui::MessageBox::show((stopped ? QStringLiteral("Prekinuto, datoteka nije potpuna: ")
                                  : QStringLiteral("Kreirana je datoteka "))
                             + path.trimmed(),
                         QString(), ui::MessageIcon::Information, QStringLiteral("&OK"), 1, false, parent);
    // Completed stands for a whole file only; a failed write and a stopped one both give
    // Cancelled.
    return stopped ? ui::ResponseCode::Cancelled : ui::ResponseCode::Completed;
}

namespace {

// "UNETE KONTROLE U IZABRANOM PERIODU": the period's pairings with their owners.
class SendList : public ui::ListWindow
{
public:
    SendList(const ui::ProcedureCall &call, const SeasonTables &t) : ui::ListWindow(call), m_t(t) {}

protected:
    void declare(ui::ListDeclaration &d) override
    {
        const data::TableDef &pairing = *m_t.pairing, &owners = *m_t.owner;
        const auto f = [&pairing](const char *name) { return pairing.fieldIndex(name); };
        d.title = QStringLiteral("UNETE KONTROLE U IZABRANOM PERIODU");
        // The period is asked for by the declared dialog as part of the list's preparation, since
        // the filter below is bounded by it.
        d.preparation.ask = m_t.declared->periodDialog;
        d.primary = &pairing;
        // A left outer join keeps a pairing whose owner is not in the owners' table; only its name
        // column stays empty. The returned index is what ties the VLASNIK column to the joined
        // table, while columns without it read the pairing.
        const int owner = d.join(owners, data::View::Join::LeftOuter,
                                 {{f("SH_VLASNIKA"), owners.fieldIndex("SH_VLASNIKA")}});
        d.order(QString::fromUtf8("&1) ŠIFRA"), m_t.pairingsByOwner, ui::LocatorKind::Incremental);
        d.column(QStringLiteral("SIFRA"), f("SH_VLASNIKA"), QStringLiteral("@s4"));
        d.column(QStringLiteral("VLASNIK"), owners.fieldIndex("IME"), QStringLiteral("@s25"), owner);
        d.column(QStringLiteral("DATUM"), f("DATUM"), QStringLiteral("@D5"));
        d.column(QStringLiteral("ID4"), f("CS4"), QStringLiteral("@N04B"));
        d.column(QStringLiteral("ID"), f("IDG"), QStringLiteral("@s12"));
        d.column(QStringLiteral("BCODE"), f("BCODE"), QStringLiteral("@s13"));
        d.column(QStringLiteral("MLEKO"), f("MLEKO"), QStringLiteral("@n6.2"));
        d.column(QStringLiteral("MM"), f("MM"), QStringLiteral("@n5.2"));
        d.column(QStringLiteral("PROTEINI"), f("PROTEINI"), QStringLiteral("@n5.2"));
        d.column(QStringLiteral("S"), f("STATUS_L"), QStringLiteral("@s1"));
        d.queryFamily = QStringLiteral("SveKontroleVL");
        d.queryFields = {{QStringLiteral("VLASNIK"), QStringLiteral("UPPER(VLA:IME)"), QStringLiteral("@s25")},
                         {QStringLiteral("SIFRA VLASNIKA"), QStringLiteral("UPPER(UPA:SH_VLASNIKA)"), QStringLiteral("@s4")},
                         {QStringLiteral("DATUM"), QStringLiteral("UPPER(UPA:DATUM)"), QStringLiteral("@D5")},
                         {QStringLiteral("ID4"), QStringLiteral("UPPER(UPA:CS4)"), QStringLiteral("@N04B")},
                         {QStringLiteral("BCODE"), QStringLiteral("UPPER(UPA:BCODE)"), QStringLiteral("@s13")},
                         {QStringLiteral("MLEKO"), QStringLiteral("UPPER(UPA:MLEKO)"), QStringLiteral("@n6.2")},
                         {QStringLiteral("MM"), QStringLiteral("UPPER(UPA:MM)"), QStringLiteral("@n5.2")},
                         {QStringLiteral("PROTEINI"), QStringLiteral("UPPER(UPA:PROTEINI)"), QStringLiteral("@n5.2")},
                         {QStringLiteral("STATUS"), QStringLiteral("UPPER(UPA:STATUS_L)"), QStringLiteral("@s1")}};
        d.queryButton = QStringLiteral("&UPIT");
        // Given as functions, so the period is read when the list needs the value and not when it
        // is declared.
        d.value(QStringLiteral("ODDATUMA"), [] { return ui::AppState::instance().period().from; });
        d.value(QStringLiteral("DODATUMA"), [] { return ui::AppState::instance().period().to; });
        // Both ends belong to the period: for days 1000 to 1030, rows dated 1000 and 1030 are
        // listed and 1031 is not. Rows without an ID or a bar code are left out of the list.
        d.filter = QStringLiteral("UPA:DATUM >= ODDATUMA AND UPA:DATUM <= DODATUMA AND UPA:IDG <> '' AND UPA:BCODE <> ''");
        // The capture binds to the tables themselves, not to the window's member, so the action
        // does not need this.
        d.action({.name = QStringLiteral("send"), .text = QStringLiteral("PRIPREMI ZA SLANJE"),
                  .run = [&t = m_t](ui::ListWindow &list, const data::FilterExpression &query) {
                      data::Session &s = *list.session();
                      // The query the user set on the list narrows the file as well, turned into
                      // the session's dialect; with no query an empty condition is passed and the
                      // period alone limits the lines. The returned code is not used, as the
                      // outcome has already been told in a message.
                      writeSeasonSendFile(s, t, query.isEmpty() ? data::Condition() : query.condition(s.dialect()),
                                          list.window());
                  },
                  // The file also takes the period's samples without an ID or
                  // bar code, which the list leaves out: an empty list sends too.
                  .needsRows = false});
    }

    int startup() override
    {
        // The buttons and the top area are used only after the base startup has succeeded; any
        // code other than zero is handed back untouched.
        if (const int r = ui::ListWindow::startup(); r != 0)
            return r;
        // Closed through its title bar.
        for (const char *name : {"select", "close", "help"})
            if (QPushButton *b = button(QString::fromLatin1(name)))
                b->hide();
        // Read after the base startup, so the label shows the same period that ODDATUMA and
        // DODATUMA give to the filter.
        const ui::Period p = ui::AppState::instance().period();
        const core::Picture &date = core::Picture::cached(QStringLiteral("@D6."));
        auto *range = new QLabel(QStringLiteral("od %1   do %2").arg(date.format(p.from), date.format(p.to)));
        range->setObjectName(QStringLiteral("period"));
        topArea()->addWidget(range);
        return 0;
    }

private:
    const SeasonTables &m_t;
};

} // namespace

// Returns the code the window closed with. Completed does not prove that results were imported, as
// accept() also gives it after some cancelled runs.
ui::ResponseCode importWindow(const ui::ProcedureCall &call, const SeasonTables &t)
{
    return (new ImportWindow(call, t))->execute();
}

// Returns the code of the list itself; whether a file was prepared from it, and how that went, is
// not passed on to the caller.
ui::ResponseCode sendList(const ui::ProcedureCall &call, const SeasonTables &t)
{
    return (new SendList(call, t))->execute();
}

} // namespace flock::laboratory::Internal
