// The laboratory import: the window "PREUZMI REZULTATE IZ KVIRNA" and its
// run; the list of refused lines and its print are the engine's.

#include "milkrecording_p.h"
#include "milkruns.h"

#include "common/frame/dateentry.h"
#include "common/laboratory/failurewindows.h"
#include "ovce_dict/tables/HBZAHTEV.h"
#include "platform/core/dataroot.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace ovce::Internal {

namespace lab = common::laboratory;

namespace {

// Serves runImport() both for its own refusals and as the callback through which
// importResultFile() speaks, so both kinds of message look the same.
void milkTell(const QString &text, bool beep, QWidget *parent)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, beep, parent);
}

// The run: the progress window, the booking, the list of refused lines, the archive's message.
ui::ResponseCode runImport(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    // The choices come from the shared MilkState and not from the call, so whoever starts the run
    // must have stored the file name, options and date there beforehand.
    const MilkState &state = MilkState::instance();
    lab::SeasonImportOptions options;
    options.again = state.again;
    options.retroactive = state.retroactive;
    options.controlDate = state.controlDate;
    options.layout = resultLayout();
    // A date of 0 means that none was given. The check stands before the progress window and the
    // import, so a refused run has booked nothing.
    if (options.retroactive && options.controlDate == 0) {
        milkTell(u"Unesite datum kontrole!"_s, true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    const QString path = core::DataRoot::resolve(state.resultFile.trimmed());
    const ui::ProcessDeclaration look{.procedure = u"PreuzimanjeIzKvirna"_s,
                                      .title = u"PREUZIMANJE IZ KVIRNA U TOKU..."_s,
                                      .cancellable = false,
                                      .doneText = QString()};
    MilkImport outcome;
    ui::runProcess(look, [&](ui::ProcessRun &run) {
        QElapsedTimer shown;
        shown.start();
        outcome = importResultFile(
            s, path, options, core::DataRoot::kvirnArchive(),
            [&](const QString &text, bool beep) { milkTell(text, beep, call.caller); },
            [&](qint64 line, qint64 booked, qint64 failed) {
                // The window is brought up to date on a timer, not at every line.
                if (shown.elapsed() < 100)
                    return true;
                // Example: with lines reached 40, 90 and 130 ms after the start, only the third
                // gets here, and the restart puts the next update at 230 ms or later. keepGoing()
                // is asked at the same pace; between updates the callback just answers true.
                shown.restart();
                run.setText(u"PREUZETO: %1   NEUPARENO UZORAKA: %2   %3"_s.arg(booked).arg(failed).arg(line));
                return run.keepGoing();
            });
        return outcome.result;
    }, call.caller);
    // A failed import ends here with its code and text: the list of refused lines is not opened
    // and HBZAHTEV is not dropped.
    if (!outcome.result) {
        milkTell(u"%1 %2"_s.arg(outcome.result.code()).arg(outcome.result.text()), true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    // The refused lines are shown first and HBZAHTEV is dropped after; the other way round the
    // list would have lost its table. The result of the drop is ignored, so it does not change the
    // outcome of the import.
    ui::ProcedureRegistry::program().call(u"vidi_nk"_s, ui::RequestCode::None, call, call.caller);
    (void)s.access<HBZAHTEV>().drop();
    if (outcome.archived)
        ui::MessageBox::show(state.resultFile.trimmed() + u" je kopirana u arhivu."_s, QString(),
                             ui::MessageIcon::Information, u"&OK"_s, 1, false, call.caller);
    return ui::ResponseCode::Completed;
}

class ImportWindow : public ui::WindowController
{
public:
    explicit ImportWindow(const ui::ProcedureCall &call) : ui::WindowController(call, ui::ProcedureKind::PlainWindow) {}

protected:
    // Clears the options an earlier run left in MilkState but keeps its file name, which is
    // offered again. The pairing dialog starts from the same controlDate, so opening this window
    // empties the date there too.
    int startup() override
    {
        MilkState &state = MilkState::instance();
        state.again = false;
        state.retroactive = false;
        state.controlDate = 0;
        setWindowTitle(u"PREUZMI REZULTATE IZ KVIRNA"_s);
        auto *w = new QWidget;
        m_file = new QLineEdit(state.resultFile, w);
        m_file->setObjectName(u"file"_s);
        m_file->setMaxLength(149);
        m_file->setMinimumWidth(420);
        auto *pick = ui::namedButton(u"..."_s, u"pick"_s, w);
        m_again = new QCheckBox(u"AKO SU REZULTATI VEĆ UNETI - UPIŠI IH PONOVO"_s, w);
        m_again->setObjectName(u"again"_s);
        m_retroactive = new QCheckBox(u"KVIRN RETROAKTIVO"_s, w);
        m_retroactive->setObjectName(u"retroactive"_s);
        m_dateLabel = new QLabel(u"Datum kontrole"_s, w);
        m_date = new common::DateEntry(w);
        m_date->setObjectName(u"controlDate"_s);
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        auto *grid = new QGridLayout(w);
        grid->addWidget(new QLabel(u"Ime datoteke sa rezultatima:"_s, w), 0, 0, 1, 3);
        grid->addWidget(m_file, 1, 0, 1, 2);
        grid->addWidget(pick, 1, 2);
        grid->addWidget(m_again, 2, 0, 1, 3);
        grid->addWidget(m_retroactive, 3, 0, 1, 3);
        grid->addWidget(m_dateLabel, 4, 0);
        grid->addWidget(m_date, 4, 1);
        grid->addLayout(ui::buttonRow({ok, cancel}), 5, 0, 1, 3);
        setWidget(w);
        // Hidden and unchecked, the box gives false in accept(), so the retroactive mode cannot be
        // chosen before Ctrl+L has shown it.
        m_retroactive->hide();
        m_dateLabel->hide();
        m_date->hide();
        // Ctrl+L shows the retroactive mode until the window closes.
        auto *key = new QShortcut(QKeySequence(u"Ctrl+L"_s), w);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this] { m_retroactive->show(); });
        // The date follows the check box. Unchecking hides the field without emptying it, so a
        // date typed before is there again when the box is checked once more.
        connect(m_retroactive, &QCheckBox::toggled, this, [this](bool on) {
            m_dateLabel->setVisible(on);
            m_date->setVisible(on);
        });
        connect(pick, &QPushButton::clicked, this, [this] {
            const QString chosen = ui::FileDialogs::openFile(u"Izaberi datoteku"_s, core::DataRoot::kvirn(),
                                                             u"Text files (*.txt)"_s, window());
            if (!chosen.isEmpty())
                m_file->setText(chosen);
        });
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // Stores the choices in MilkState first, because runImport() reads them from there, then runs
    // the import and closes the window unless the date is missing.
    void accept()
    {
        MilkState &state = MilkState::instance();
        state.resultFile = m_file->text();
        state.again = m_again->isChecked();
        state.retroactive = m_retroactive->isChecked();
        // An empty field becomes 0, the value runImport() takes as a missing date. The date is
        // stored even when the retroactive box is unchecked; the run then does not test it.
        state.controlDate = m_date->text().trimmed().isEmpty()
                                ? 0
                                : core::Picture::cached(u"@d6"_s).deformatDate(m_date->text().trimmed());
        // A copy of the window's own call with this window as caller, which makes it the parent of
        // the progress window and the messages.
        ui::ProcedureCall run = call();
        run.caller = window();
        // The retroactive mode needs its date: without one the window stays open.
        if (runImport(run) == ui::ResponseCode::Cancelled && state.retroactive && state.controlDate == 0)
            return;
        // Example: box checked and date empty gives Cancelled with controlDate 0, and the window
        // stays. A failed import with a date also gives Cancelled, but it gets here and the window
        // closes.
        finish(ui::ResponseCode::Completed);
    }

    QLineEdit *m_file = nullptr;
    QCheckBox *m_again = nullptr;
    QCheckBox *m_retroactive = nullptr;
    QLabel *m_dateLabel = nullptr;
    QLineEdit *m_date = nullptr;
};

} // namespace

void registerImportWindows(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add({u"PreuzmiIzKvirna"_s, K::PlainWindow, S::OwnSession,
                  [](const ui::ProcedureCall &call) { return (new ImportWindow(call))->execute(); }, ui::DataUse::Writes});
    registry.add({u"PreuzimanjeIzKvirna"_s, K::Process, S::CallersSession, &runImport, ui::DataUse::Writes});
    // The file name is handed over as a function, so it is read from MilkState when asked for and
    // not fixed at registration.
    lab::registerFailureWindows<HBZAHTEV>(registry, HBZAHTEV::Key::PO_IDG,
                                          [] { return MilkState::instance().resultFile; });
}

} // namespace ovce::Internal
