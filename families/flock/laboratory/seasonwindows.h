#pragma once
// The windows of a season recording's laboratory exchange, declared once over
// a program's record types of the tables (the same layouts in every program
// that keeps them): the pairing of samples (SetUpari, BrowseUpareno,
// UpdateUPARENO, the owner picker KojiVlasnik, the placeholder BezKontrol),
// the period's pairings and their file for the laboratory (PosaljiUpareno,
// txt_za_slanje), the import window and its run (PreuzmiIzKvirna,
// PreuzimanjeIzKvirna) with the refused lines (vidi_nk, Ispis_nk, the
// placeholder IzvozNeuspelih). A program names its types and keys and gives
// its declaration:
//
//   struct Tables {
//       using Pairing = UPARENO; using Owner = VLASNICI; using Place = MESTA; using Animal = Ovce;
//       using Work = HBZAHTEV;
//       static constexpr int ownerByCode = VLASNICI::Key::PO_SHVLASNIKA, ...;
//   };
//   flock::laboratory::registerSeasonWindows<Tables>(registry, declaration);

#include "common/laboratory/failurewindows.h"
#include "common/laboratory/seasonimport.h"
#include "common/laboratory/sendfile.h"

#include "common/frame/dateentry.h"
#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/filterexpression.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <algorithm>
#include <optional>

namespace flock::laboratory {

// The window values the program keeps while it runs (the result file's name,
// the options, the date of the pairing and of the retroactive import, the owner).
struct SeasonWindowState
{
    QString resultFile;         // EXP_DAT: the import's file, the send file's name
    bool again = false;         // SVE
    bool retroactive = false;   // AUTOM
    qint32 controlDate = 0;     // DATUMK
    QString owner;              // SH_VLASNIKA
};

// What a program declares of its windows.
struct SeasonWindows
{
    common::laboratory::SeasonProfile profile;
    common::laboratory::LaboratoryProfile sendProfile;      // the pairings, owners and animals as the send file reads them
    common::laboratory::SendFileRules sendRules;
    common::laboratory::ResultLayout layout;
    QString failureTable;               // the work table's name ("#zzz_kvirngreska")
    QString animalPrompt;               // the form's prompt of the animal's tattoo
    QString animalPicker;               // the register's picker called by name
    QString periodDialog;               // the period dialog called by name
    SeasonWindowState *state = nullptr;
};

struct SeasonImport
{
    data::Result result;
    qint64 booked = 0;
    qint64 failed = 0;
    bool formatRefused = false;
    bool archived = false;
    data::Result archiving;   // the move into the archive, where it was tried
    QString archivedPath;
    QList<common::laboratory::Failure> failures;
};

// Reads `path` and books it; the refused lines go into the work table
// `Work` (name variable `name`, table `tableName`); a file without a refused
// line and of more than one data line is moved into `archiveFolder`.
template<class Work>
SeasonImport importSeasonFile(data::Session &session, const common::laboratory::SeasonProfile &profile, data::NameVar name,
                              const QString &tableName, const QString &path, const common::laboratory::SeasonImportOptions &options,
                              const QString &archiveFolder, const std::function<void(const QString &, bool)> &tell = {},
                              const std::function<bool(qint64 line, qint64 booked, qint64 failed)> &progress = {},
                              const common::laboratory::SeasonImportRun::AfterBooked &afterBooked = {})
{
    SeasonImport out;
    common::laboratory::SeasonImportRun run(session, profile);
    run.setTell(tell);
    if (afterBooked)
        run.setAfterBooked(afterBooked);
    if (progress)
        run.setProgress([&run, &progress](qint64 line) { return progress(line, run.booked(), run.failed()); });
    {
        common::laboratory::ResultFileReader file;   // closed before the file goes to the archive
        if (out.result = file.open(path); !out.result)
            return out;
        out.result = run.run([&file](common::laboratory::FileLine *line) { return file.next(line); }, options);
    }
    out.booked = run.booked();
    out.failed = run.failed();
    out.formatRefused = run.formatRefused();
    out.failures = run.failures();
    if (!out.result)
        return out;
    if (out.result = fillFailureTable<Work>(session, name, tableName, out.failures); !out.result)
        return out;
    if (run.archivable()) {
        out.archiving = common::laboratory::archiveResultFile(path, archiveFolder, &out.archivedPath);
        out.archived = bool(out.archiving);
    }
    return out;
}

namespace Internal {

// The program's declaration, kept once its windows are registered.
template<class T>
SeasonWindows &declared()
{
    static SeasonWindows windows;
    return windows;
}

inline void seasonTell(const QString &text, bool beep, QWidget *parent)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, beep, parent);
}

inline const QString &noAnimalMark()
{
    static const QString t = QStringLiteral("! ID");
    return t;
}

// Reads the owner `code` into the session's owner record; false when there is none.
template<class T>
bool readSeasonOwner(data::Session &s, const QString &code)
{
    using Owner = typename T::Owner;
    Owner &v = s.record<Owner>();
    v = Owner();
    v.SH_VLASNIKA = code;
    return s.access<Owner>().open() && s.access<Owner>().fetch(T::ownerByCode);
}

// The owner and date a pairing list opened with: its rows and new pairings
// keep them, whatever a later SetUpari chooses; the pairing form it calls
// reads them from its calling list.
struct SeasonSelection
{
    QString owner;
    qint32 date = 0;
};
// The owner and date SetUpari chose last.
template<class T>
SeasonSelection chosenSeasonSelection()
{
    const SeasonWindowState &s = *declared<T>().state;
    return SeasonSelection{s.owner, s.controlDate};
}

// "KONTROLE MLEČNOSTI": the owner and the date of the pairing.
template<class T>
class PairingDialog : public ui::WindowController
{
public:
    explicit PairingDialog(const ui::ProcedureCall &call) : ui::WindowController(call, ui::ProcedureKind::PlainWindow) {}

protected:
    int startup() override
    {
        const SeasonWindowState &state = *declared<T>().state;
        setWindowTitle(QString::fromUtf8("KONTROLE MLEČNOSTI"));
        auto *w = new QWidget;
        m_name = new QLabel(w);
        m_name->setObjectName(QStringLiteral("ownerName"));
        m_name->setMinimumWidth(200);
        m_code = new QLineEdit(state.owner, w);
        m_code->setObjectName(QStringLiteral("owner"));
        m_code->setMaxLength(4);
        auto *pick = ui::namedButton(QString::fromUtf8("Šifra vlasnika:"), QStringLiteral("pickOwner"), w);
        m_date = new common::DateEntry(w);
        m_date->setObjectName(QStringLiteral("date"));
        m_date->setText(state.controlDate ? picture().format(state.controlDate) : QString());
        auto *calendar = ui::namedButton(QStringLiteral("Datum kontrole:"), QStringLiteral("calendar"), w);
        auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), w);
        auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), w);
        auto *grid = new QGridLayout(w);
        grid->addWidget(m_name, 0, 0, 1, 2);
        grid->addWidget(pick, 1, 0);
        grid->addWidget(m_code, 1, 1);
        grid->addWidget(calendar, 2, 0);
        grid->addWidget(m_date, 2, 1);
        grid->addLayout(ui::buttonRow({ok, cancel}), 3, 0, 1, 2);
        setWidget(w);
        showOwner();
        connect(m_code, &QLineEdit::editingFinished, this, [this] { ownerAccepted(); });
        connect(pick, &QPushButton::clicked, this, [this] { pickOwner(); });
        connect(calendar, &QPushButton::clicked, this, [this] {
            const qint32 day = picture().deformatDate(m_date->text());
            if (const std::optional<qint32> chosen = ui::CalendarDialog::selectDate(day, window()))
                m_date->setText(picture().format(*chosen));
        });
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    static const core::Picture &picture() { return core::Picture::cached(QStringLiteral("@d6")); }

    void showOwner()
    {
        data::Session &s = *session();
        m_name->setText(!m_code->text().trimmed().isEmpty() && readSeasonOwner<T>(s, m_code->text().trimmed())
                            ? s.record<typename T::Owner>().IME
                            : QString());
    }

    bool pickOwner()
    {
        if (callProcedure(QStringLiteral("KojiVlasnik"), ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        m_code->setText(session()->template record<typename T::Owner>().SH_VLASNIKA);
        showOwner();
        return true;
    }

    void ownerAccepted()
    {
        const QString code = m_code->text().trimmed();
        if (code == m_checked)
            return;
        m_checked = code;
        if (!code.isEmpty() && !readSeasonOwner<T>(*session(), code) && !pickOwner())
            m_code->setFocus();
        m_checked = m_code->text().trimmed();
        showOwner();
    }

    void accept()
    {
        // A date that does not read is refused, naming the field: the
        // controls would be stored without their day.
        bool read = false;
        const qint32 day = m_date->day(&read);
        if (!read || (day != 0 && !core::dateOf(day).isValid())) {
            ui::MessageBox::show(QString::fromUtf8("Datum kontrole „%1“ nije ispravan datum. Upišite postojeći datum "
                                                   "(na primer 15.03.2026).")
                                     .arg(m_date->text().trimmed()),
                                 QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true, window());
            m_date->setFocus(Qt::OtherFocusReason);
            m_date->selectAll();
            return;
        }
        SeasonWindowState &state = *declared<T>().state;
        state.owner = m_code->text().trimmed();
        state.controlDate = day;
        readSeasonOwner<T>(*session(), state.owner);
        finish(ui::ResponseCode::Completed);
    }

    QLabel *m_name = nullptr;
    QLineEdit *m_code = nullptr;
    common::DateEntry *m_date = nullptr;
    QString m_checked;
};

// "IZABERI VLASNIKA": by name (contains), code and place.
template<class T>
class OwnerPicker : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using Owner = typename T::Owner;
        using Place = typename T::Place;
        d.title = QStringLiteral("IZABERI VLASNIKA");
        const auto owner = d.table<Owner>();
        const auto place = d.join<Place>(owner, data::View::Join::LeftOuter, {{Owner::F::SH_MESTA, Place::F::SH_MESTA}});
        d.order(QStringLiteral("&1) Ime"), T::ownerByName, ui::LocatorKind::Contains);
        d.order(QString::fromUtf8("&2) Šifra"), T::ownerByCode);
        d.order(QStringLiteral("&3) Mesto"), T::ownerByPlace);
        d.storeSortOrder = true;
        d.column(owner, QString::fromUtf8("Šifra"), Owner::F::SH_VLASNIKA, QStringLiteral("@s4"));
        d.column(owner, QStringLiteral("Prezime i ime"), Owner::F::IME, QStringLiteral("@s25"));
        d.column(place, QStringLiteral("Mesto"), Place::F::NAZIV, QStringLiteral("@s25"));
    }
};

} // namespace Internal
} // namespace flock::laboratory

#include "seasonpairingwindows_p.h"

namespace flock::laboratory {
namespace Internal {

// The run: the progress window, the booking, the list of refused lines, the archive's message.
template<class T>
ui::ResponseCode runSeasonImport(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    const SeasonWindows &w = declared<T>();
    const SeasonWindowState &state = *w.state;
    common::laboratory::SeasonImportOptions options;
    options.again = state.again;
    options.retroactive = state.retroactive;
    options.controlDate = state.controlDate;
    options.layout = w.layout;
    if (options.retroactive && options.controlDate == 0) {
        seasonTell(QStringLiteral("Unesite datum kontrole!"), true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    const QString path = core::DataRoot::resolve(state.resultFile.trimmed());
    const ui::ProcessDeclaration look{.procedure = QStringLiteral("PreuzimanjeIzKvirna"),
                                      .title = QStringLiteral("PREUZIMANJE IZ KVIRNA U TOKU..."),
                                      .cancellable = false,
                                      .doneText = QString()};
    SeasonImport outcome;
    ui::runProcess(look, [&](ui::ProcessRun &run) {
        QElapsedTimer shown;
        shown.start();
        outcome = importSeasonFile<typename T::Work>(
            s, w.profile, T::workName, w.failureTable, path, options, core::DataRoot::kvirnArchive(),
            [&](const QString &text, bool beep) { seasonTell(text, beep, call.caller); },
            [&](qint64 line, qint64 booked, qint64 failed) {
                // The window is brought up to date on a timer, not at every line.
                if (shown.elapsed() < 100)
                    return true;
                shown.restart();
                run.setText(QStringLiteral("PREUZETO: %1   NEUPARENO UZORAKA: %2   %3").arg(booked).arg(failed).arg(line));
                return run.keepGoing();
            });
        return outcome.result;
    }, call.caller);
    if (!outcome.result) {
        seasonTell(QStringLiteral("%1 %2").arg(outcome.result.code()).arg(outcome.result.text()), true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    ui::ProcedureRegistry::program().call(QStringLiteral("vidi_nk"), ui::RequestCode::None, call, call.caller);
    (void)s.access<typename T::Work>().drop();
    if (outcome.archived)
        ui::MessageBox::show(state.resultFile.trimmed() + QStringLiteral(" je kopirana u arhivu."), QString(),
                             ui::MessageIcon::Information, QStringLiteral("&OK"), 1, false, call.caller);
    else if (!outcome.archiving)
        // The results are booked; the file stays where it was, and a later
        // import passes its lines over.
        seasonTell(state.resultFile.trimmed() + QString::fromUtf8(" nije premeštena u arhivu, ostaje gde je bila: ")
                       + outcome.archiving.text(),
                   true, call.caller);
    return ui::ResponseCode::Completed;
}

} // namespace Internal
} // namespace flock::laboratory

#include "seasonimportwindows_p.h"

namespace flock::laboratory {
namespace Internal {

} // namespace Internal

// Registers the windows over the program's tables `T` with its declaration.
template<class T>
void registerSeasonWindows(ui::ProcedureRegistry &registry, const SeasonWindows &declaration)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    Internal::declared<T>() = declaration;
    const auto placeholder = [](const ui::ProcedureCall &call) { return ui::ProcedureRegistry::notDefined(call.name); };
    registry.add({QStringLiteral("BrowseUpareno"), K::ListWindow, S::OwnSession, &ui::ListWindow::run<Internal::PairingList<T>>});
    registry.add({QStringLiteral("SetUpari"), K::PlainWindow, S::CallersSession,
                  [](const ui::ProcedureCall &call) { return (new Internal::PairingDialog<T>(call))->execute(); }});
    registry.add({QStringLiteral("KojiVlasnik"), K::ListWindow, S::CallersSession, &ui::ListWindow::run<Internal::OwnerPicker<T>>});
    registry.add(ui::FormWindow::procedure<Internal::PairingForm<T>>(QStringLiteral("UpdateUPARENO")));
    registry.add({QStringLiteral("BezKontrol"), K::Process, S::CallersSession, placeholder});
    registry.add({QStringLiteral("PosaljiUpareno"), K::ListWindow, S::OwnSession, &ui::ListWindow::run<Internal::SendList<T>>});
    registry.add({QStringLiteral("txt_za_slanje"), K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
                      if (!call.session)
                          return ui::ResponseCode::Cancelled;
                      return Internal::writeSeasonSendFile<T>(*call.session, data::Condition(), call.caller);
                  }});
    registry.add({QStringLiteral("PreuzmiIzKvirna"), K::PlainWindow, S::OwnSession,
                  [](const ui::ProcedureCall &call) { return (new Internal::ImportWindow<T>(call))->execute(); },
                  ui::DataUse::Writes});
    registry.add({QStringLiteral("PreuzimanjeIzKvirna"), K::Process, S::CallersSession, &Internal::runSeasonImport<T>,
                  ui::DataUse::Writes});
    common::laboratory::registerFailureWindows<typename T::Work>(registry, T::workByLine, [] { return Internal::declared<T>().state->resultFile; });
    registry.add({QStringLiteral("IzvozNeuspelih"), K::Process, S::CallersSession, placeholder});
}

} // namespace flock::laboratory
