/*
 * Registration keeps one declaration per set of tables, and from then on the windows find their
 * profiles, texts and shared state through it, so it has to run before any of them opens. The
 * shared state is how the windows pass values on: the owner and date dialog fills it for the
 * pairing list, and the import window fills it for the import run. The pairing list copies the
 * owner and date once it is open, and its form takes them from that list. An import goes from
 * reading and booking to the work table of refused lines, then to the archive, and ends with the
 * refused lines shown and the table dropped. Dialogs and pickers hand their choice back through
 * the records of the session they share with their caller.
 */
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
//   common::laboratory::registerSeasonWindows<Tables>(registry, declaration);

#include "failurewindows.h"
#include "seasonimport.h"
#include "sendfile.h"

#include "common/frame/dateentry.h"
#include "platform/core/dataroot.h"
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

#include <optional>

namespace common::laboratory {

// The window values the program keeps while it runs (the result file's name,
// the options, the date of the pairing and of the retroactive import, the owner).
struct SeasonWindowState
{
    // Written from both sides: the send file stores its full path here and the import window
    // stores the text of its field. The import window therefore opens proposing the file last sent
    // or last imported. The text may carry blanks at its ends, so the import trims it at each use.
    QString resultFile;         // EXP_DAT: the import's file, the send file's name
    bool again = false;         // SVE
    bool retroactive = false;   // AUTOM
    // 0 means no date. The pairing and the retroactive import share this value, and opening the
    // import window sets it to 0, so the next pairing dialog then starts with an empty date.
    // Pairing lists already open are not touched, as they hold their own copy.
    qint32 controlDate = 0;     // DATUMK
    QString owner;              // SH_VLASNIKA
};

// What a program declares of its windows.
struct SeasonWindows
{
    // The import books by this profile, and the pairing form numbers new samples through its
    // `pairings` part.
    SeasonProfile profile;
    LaboratoryProfile sendProfile;      // the pairings, owners and animals as the send file reads them
    SendFileRules sendRules;
    ResultLayout layout;
    QString failureTable;               // the work table's name ("#zzz_kvirngreska")
    QString animalPrompt;               // the form's prompt of the animal's tattoo
    QString animalPicker;               // the register's picker called by name
    QString periodDialog;               // the period dialog called by name
    // Not owned. The windows use it without a null test, so it must be set before registration and
    // outlive them. The declaration is copied at registration but the pointer stays the same, so
    // the program and the windows work on one state.
    SeasonWindowState *state = nullptr;
};

// Everything here stays at its default when the file cannot be opened. When the run itself fails,
// the counts and refused lines are still filled in, so read `result` before trusting the rest as
// the whole file.
struct SeasonImport
{
    // The step that ended the import early: opening the file, the run, or filling the work table.
    // A failed move to the archive is not reported here; it shows only as `archived` being false.
    data::Result result;
    qint64 booked = 0;
    qint64 failed = 0;
    bool formatRefused = false;
    bool archived = false;
    QString archivedPath;
    QList<Failure> failures;
};

// Reads `path` and books it; the refused lines go into the work table
// `Work` (name variable `name`, table `tableName`); a file without a refused
// line and of more than one data line is moved into `archiveFolder`.
template<class Work>
SeasonImport importSeasonFile(data::Session &session, const SeasonProfile &profile, data::NameVar name,
                              const QString &tableName, const QString &path, const SeasonImportOptions &options,
                              const QString &archiveFolder, const std::function<void(const QString &, bool)> &tell = {},
                              const std::function<bool(qint64 line, qint64 booked, qint64 failed)> &progress = {},
                              const SeasonImportRun::AfterBooked &afterBooked = {})
{
    SeasonImport out;
    SeasonImportRun run(session, profile);
    run.setTell(tell);
    // An empty step is not handed over, so the run keeps whatever it starts with.
    if (afterBooked)
        run.setAfterBooked(afterBooked);
    // The run reports only the line reached; the counts booked and refused so far are added here.
    // Capturing by reference holds because the calls come from inside `run.run`, while both
    // objects are alive.
    if (progress)
        run.setProgress([&run, &progress](qint64 line) { return progress(line, run.booked(), run.failed()); });
    {
        ResultFileReader file;   // closed before the file goes to the archive
        // Returning here leaves the work table unfilled, so a caller must not open the list of
        // refused lines after a failed result.
        if (out.result = file.open(path); !out.result)
            return out;
        // The reader is handed over as a source of single lines, so the file does not have to be
        // held in memory as a whole here.
        out.result = run.run([&file](FileLine *line) { return file.next(line); }, options);
    }
    // Copied before the result is tested, so that a run that broke off still tells how far it
    // came.
    out.booked = run.booked();
    out.failed = run.failed();
    out.formatRefused = run.formatRefused();
    out.failures = run.failures();
    if (!out.result)
        return out;
    // Also done when no line was refused, because the list of refused lines is opened after every
    // successful import. If the filling fails, the function returns before the archiving and the
    // file stays where it was.
    if (out.result = fillFailureTable<Work>(session, name, tableName, out.failures); !out.result)
        return out;
    // The last step, because it moves the file away: the reader is closed by now and the refused
    // lines are stored. A move that fails does not turn the import into a failure, since the
    // results are already booked.
    if (run.archivable())
        out.archived = bool(archiveResultFile(path, archiveFolder, &out.archivedPath));
    return out;
}

namespace Internal {

// The program's declaration, kept once its windows are registered.
template<class T>
SeasonWindows &declared()
{
    // A static inside a template function exists once for each `T`, so two sets of tables in one
    // program do not share a declaration. Until registration assigns it, it is a default one whose
    // `state` is null. Registering the same `T` again replaces it for windows that are already
    // open as well.
    static SeasonWindows windows;
    return windows;
}

inline void seasonTell(const QString &text, bool beep, QWidget *parent)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, beep, parent);
}

// Stands in the identifier field when a tattoo did not lead to exactly one animal. It is not
// empty, so a test for an empty identifier does not catch it; compare with this text instead.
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
    // The record belongs to the session, so a call replaces the owner that other code on the same
    // session sees. It is emptied before the code is set, so that nothing of the previous owner
    // stands beside the new code when the fetch finds no row.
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
    // Returned as a copy, so a later change of the shared state does not reach whoever holds it.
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
        // A date of 0 is shown as an empty field instead of being formatted as a day.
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
        // Shows the name of the owner carried over from the last pairing, before the user touches
        // the field.
        showOwner();
        connect(m_code, &QLineEdit::editingFinished, this, [this] { ownerAccepted(); });
        connect(pick, &QPushButton::clicked, this, [this] { pickOwner(); });
        connect(calendar, &QPushButton::clicked, this, [this] {
            // The calendar starts from the day typed so far. Closing it without a choice gives no
            // value, and the field keeps its text.
            const qint32 day = picture().deformatDate(m_date->text());
            if (const std::optional<qint32> chosen = ui::CalendarDialog::selectDate(day, window()))
                m_date->setText(picture().format(*chosen));
        });
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        // The shared state is written in `accept` alone, so cancelling leaves the owner and date
        // chosen earlier.
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // One picture serves both directions, formatting and reading back, so a date written into the
    // field is read by the same pattern. Changing it in one place only would break that.
    static const core::Picture &picture() { return core::Picture::cached(QStringLiteral("@d6")); }

    void showOwner()
    {
        // Besides showing the name, this loads the session's owner record. With an empty code the
        // read is skipped by the short circuit, the label is cleared and the record stays as it
        // was. An unknown code also clears the label.
        data::Session &s = *session();
        m_name->setText(!m_code->text().trimmed().isEmpty() && readSeasonOwner<T>(s, m_code->text().trimmed())
                            ? s.record<typename T::Owner>().IME
                            : QString());
    }

    bool pickOwner()
    {
        // The picker runs on this window's session, so the row chosen there is found in the owner
        // record after the call. Cancelling answers false and leaves the code field alone.
        if (callProcedure(QStringLiteral("KojiVlasnik"), ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        m_code->setText(session()->record<typename T::Owner>().SH_VLASNIKA);
        showOwner();
        return true;
    }

    void ownerAccepted()
    {
        // Qt reports the end of editing on Enter and again when the field loses the focus, which
        // opening the picker also causes. Comparing with the code handled last keeps one entry
        // from being checked twice.
        const QString code = m_code->text().trimmed();
        if (code == m_checked)
            return;
        // Set before the picker can open, so that the focus lost to the picker finds the code
        // already handled and returns at once.
        m_checked = code;
        // A known code passes without a window. An unknown one opens the picker, and if that is
        // cancelled the focus goes back to the field with the typed code still in it.
        if (!code.isEmpty() && !readSeasonOwner<T>(*session(), code) && !pickOwner())
            m_code->setFocus();
        // The picker may have put another code into the field. With "9999" typed and "0012"
        // picked, "0012" is remembered, and the next end of editing does not check it again.
        m_checked = m_code->text().trimmed();
        showOwner();
    }

    void accept()
    {
        SeasonWindowState &state = *declared<T>().state;
        state.owner = m_code->text().trimmed();
        state.controlDate = picture().deformatDate(m_date->text());
        // Loads the owner for the list that asked: the dialog runs on the list's session, and the
        // list's heading takes the name from this record. The answer is not looked at, so a code
        // without an owner goes into the state as well.
        readSeasonOwner<T>(*session(), state.owner);
        finish(ui::ResponseCode::Completed);
    }

    QLabel *m_name = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_date = nullptr;
    // The trimmed code handled last. It starts empty, so a code carried over from the shared state
    // is checked the first time its editing ends.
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
        // The outer join keeps an owner in the list when the place is missing or unknown; only the
        // place column is then empty.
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

// "KONTROLE": the owner's pairings of the test day.
template<class T>
class PairingList : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using Pairing = typename T::Pairing;
        using U = typename Pairing::F;
        d.title = QStringLiteral("KONTROLE");
        // The owner and date are asked before the list opens. The values VLASNIK and DATUMK below
        // depend on that dialog having filled the shared state.
        d.preparation.ask = QStringLiteral("SetUpari");
        const auto upa = d.table<Pairing>();
        // The rows follow the owner's key, while the locator is pointed at the tattoo, which is
        // what the user types to find an animal.
        d.order(QStringLiteral("&1) TETOVIR"), T::pairingsByOwner, ui::LocatorKind::Step).locatorField = U::TETOVIR;
        d.column(upa, QStringLiteral("TETOVIR"), U::TETOVIR, QStringLiteral("@s12"));
        d.column(upa, QStringLiteral("ID"), U::IDG, QStringLiteral("@s12"));
        d.column(upa, QStringLiteral("BCODE"), U::BCODE, QStringLiteral("@s13"));
        d.column(upa, QStringLiteral("MLEKO"), U::MLEKO, QStringLiteral("@n6.2B"));
        d.column(upa, QStringLiteral("STATUS"), U::STATUS_L, QStringLiteral("@s1"));
        // Given as functions, not as fixed values, because the declaration is made before the
        // selection is final. While the list opens they give the shared state, later the list's
        // own copy. The names must match those used in the filter.
        d.value(QStringLiteral("VLASNIK"), [this] { return selection().owner; });
        d.value(QStringLiteral("DATUMK"), [this] { return selection().date; });
        d.filter = QStringLiteral("UPA:SH_VLASNIKA = VLASNIK AND UPA:DATUM = DATUMK");
        d.form = QStringLiteral("UpdateUPARENO");
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            // A sample without milk is marked red. An empty value also converts to 0 and is
            // coloured. The total UKBEZ counts by the condition MLEKO = 0, so a change of one rule
            // needs the same change in the other for colours and count to agree.
            if (list.view().value(row, 0, U::MLEKO).toDouble() == 0) {
                c.text = QColor(Qt::red);
                c.selectedBackground = QColor(Qt::red);
            }
            return c;
        };
        d.total(QStringLiteral("UKSA"), ui::ListTotal::Count);
        d.total(QStringLiteral("UKBEZ"), ui::ListTotal::Count).where = QStringLiteral("UPA:MLEKO = 0");
        d.action({.name = QStringLiteral("check"), .text = QStringLiteral("Provera"), .procedure = QStringLiteral("BezKontrol")});
    }

    int startup() override
    {
        // Held by reference on purpose: the dialog writes the state while the base class starts
        // the window, and the lines after that call must see the new values.
        const SeasonWindowState &state = *declared<T>().state;
        if (const int r = ui::ListWindow::startup(); r != 0)
            return r;
        // From here on the list is tied to its own owner and date. Copying any earlier would
        // freeze the values of the previous pairing.
        m_selection = SeasonSelection{state.owner, state.controlDate};
        if (QPushButton *help = button(QStringLiteral("help")))
            help->hide();
        // The name comes from the session's owner record, which the dialog loaded when it was
        // accepted. Another read of an owner on this session before this line would put the wrong
        // name in the heading.
        auto *head = new QLabel(QStringLiteral("%1   %2").arg(session()->record<typename T::Owner>().IME,
                                                             core::Picture::cached(QStringLiteral("@D6.")).format(state.controlDate)));
        head->setObjectName(QStringLiteral("selection"));
        topArea()->addWidget(head);
        m_counts = new QLabel;
        m_counts->setObjectName(QStringLiteral("counts"));
        bottomArea()->addWidget(m_counts);
        const auto show = [this] {
            const core::Picture &p = core::Picture::cached(QStringLiteral("@n_4b"));
            m_counts->setText(QStringLiteral("Ukupno: %1   Bez mleka: %2")
                                  .arg(p.format(list()->total(QStringLiteral("UKSA")).toLongLong()),
                                       p.format(list()->total(QStringLiteral("UKBEZ")).toLongLong())));
        };
        // Connected and then called once directly, because totals worked out while the list was
        // opening were announced before the connection existed.
        connect(list(), &ui::RecordListView::totalsChanged, this, show);
        show();
        return 0;
    }

    void primeRecord() override
    {
        // A new row gets the very values the list filters by; with another owner or date it would
        // be saved but not appear here. It starts with status "A", going on, and the form offers
        // "Z" for the closing test day.
        const SeasonSelection chosen = selection();
        auto &u = session()->record<typename T::Pairing>();
        u.SH_VLASNIKA = chosen.owner;
        u.DATUM = chosen.date;
        u.STATUS_L = QStringLiteral("A");
    }

public:
    // The owner and date this list opened with; while it opens, SetUpari's.
    SeasonSelection selection() const { return m_selection.value_or(chosenSeasonSelection<T>()); }

private:
    QLabel *m_counts = nullptr;
    // Empty until the base class has started the window; `selection` falls back to the shared
    // state for that time.
    std::optional<SeasonSelection> m_selection;
};

// "Form UPARENO": a sample paired with an animal by its tattoo, a pick from
// the register or its identifier; numbered in the insert's transaction;
// after a saved insert the form stays open for the next sample.
template<class T>
class PairingForm : public ui::FormWindow
{
public:
    using ui::FormWindow::FormWindow;
    using Pairing = typename T::Pairing;
    using Animal = typename T::Animal;
    using U = typename Pairing::F;

protected:
    void declare() override
    {
        setTable(Pairing::def(), QStringLiteral("Form UPARENO"));
        // Shown but not typed: the number of a new sample is given in `save`.
        entry(QStringLiteral("Red. br.:"), U::RB.index, QStringLiteral("@n_4")).readOnly();
        entry(declared<T>().animalPrompt, U::TETOVIR.index, QStringLiteral("@s12")).onAccepted([this](ui::FormField &) {
            return tattooAccepted();
        });
        m_pick = ui::namedButton(QStringLiteral("..."), QStringLiteral("pickAnimal"));
        addControl(m_pick);
        entry(QStringLiteral("UZORAK"), U::BCODE.index, QStringLiteral("@s13"));
        entry(QStringLiteral("MLEKO:"), U::MLEKO.index, QStringLiteral("@n6.2"));
        optionGroup(QStringLiteral("STATUS"), U::STATUS_L.index,
                    {{QStringLiteral("A"), QStringLiteral("A")}, {QStringLiteral("Z"), QStringLiteral("Z")}});
        entry(QStringLiteral("ID:"), U::IDG.index, QStringLiteral("@s20")).onAccepted([this](ui::FormField &) {
            return idAccepted();
        });
        m_lamp = new QLabel;
        m_lamp->setObjectName(QStringLiteral("lamp"));
        m_lamp->setStyleSheet(QStringLiteral("background: red"));
        m_lamp->setFixedSize(16, 16);
        addControl(m_lamp).setVisible(false);
        connect(m_pick, &QPushButton::clicked, this, [this] { pickAnimal(); });
    }

    int startup() override
    {
        const int r = ui::FormWindow::startup();
        // The button does not belong to a field of the table, so it is switched off here when the
        // record is only viewed. It exists by now because the base class's start has run
        // `declare`.
        m_pick->setEnabled(formRequest() != ui::RequestCode::View);
        m_lamp->hide();   // lit only while a read pair is written
        return r;
    }

    void primeRecord() override
    {
        // Gives null when the form was called from anything but a pairing list over the same
        // tables; the owner and date then come from the shared state.
        const auto *list = dynamic_cast<const PairingList<T> *>(ui::WindowController::of(call().caller));
        const SeasonSelection chosen = list ? list->selection() : chosenSeasonSelection<T>();
        Pairing &u = pairing();
        u.SH_VLASNIKA = chosen.owner;
        u.DATUM = chosen.date;
        u.STATUS_L = QStringLiteral("A");
    }

    void okPressed() override
    {
        const Pairing &u = pairing();
        // In this form OCITANO is filled by `pickAnimal`, so the lamp is for animals taken through
        // the picker and not for typed tattoos. The mark is tested separately because it leaves
        // text in OCITANO too: "! ID" from its third character on is "ID".
        if (!u.OCITANO.trimmed().isEmpty() && !u.BCODE.trimmed().isEmpty() && u.IDG != noAnimalMark()) {
            // The signal lamp while the pair is written.
            QApplication::beep();
            // Hidden while the lamp is lit, so that OK cannot be pressed a second time for the
            // same sample.
            okButton()->hide();
            m_lamp->show();
            QElapsedTimer lit;
            // The loop keeps the window painting for about half a second, handling events for up
            // to 20 ms at a time. Keys and clicks are held back, not lost: Qt delivers them once
            // events are processed normally again, so input arriving meanwhile is not cut off.
            lit.start();
            while (lit.elapsed() < 510)
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
            m_lamp->hide();
            okButton()->show();
        }
    }

    bool save() override
    {
        Pairing &u = pairing();
        // Changing a saved sample keeps its number and closes in the ordinary way; everything
        // below concerns new samples.
        if (formRequest() != ui::RequestCode::Insert)
            return ui::FormWindow::save();
        // Say the draw gave 7 and the insert was refused: RB and `m_drawn` are both 7, so the next
        // OK draws again and may get 8. Without the second test, 7 would count as a number given
        // on purpose and go to the other branch. A new row has RB 0 and is drawn for directly.
        if (u.RB == 0 || (m_drawn != 0 && u.RB == m_drawn)) {
            // The number is taken in the insert's transaction, and taken
            // again when another workstation saved one with it meanwhile; a
            // number the form drew for a refused insert is drawn anew at the
            // next OK.
            const data::Result r = insertSeasonSample(*session(), declared<T>().profile.pairings, u.SH_VLASNIKA,
                                                      u.DATUM, [&](int number) {
                                                          // May run more than once for one OK, as the number
                                                          // is taken again when another workstation used it.
                                                          // Each pass must therefore set RB before inserting.
                                                          // The field has 16 bits, so numbers up to 32767 fit.
                                                          u.RB = qint16(number);
                                                          return relations().insert();
                                                      });
            if (!r) {
                // Remembers that the number in the row came from the draw, so that the next OK may
                // replace it. The entered values stay in the form for another try.
                m_drawn = u.RB;
                refresh();   // the number taken shows
                showError(r.error().message().title, r.error().message().text);
                return false;
            }
            // Forgotten after a success, so that a number of the saved sample is not taken for the
            // refused draw of the next one.
            m_drawn = 0;
        } else {
            if (data::TableAccess &a = access(); a.isOpen()) {
                qint64 same = 0;
                const bool read = bool(a.count({U::SH_VLASNIKA.index, U::DATUM.index, U::RB.index},
                                               {u.SH_VLASNIKA, u.DATUM, u.RB}, &same));
                // The message needs a count that was read and is above 0; a failed count passes
                // without a message of its own.
                if (read && same > 0) {
                    seasonTell(QString::fromUtf8("Kontrola sa tim rednim brojem već postoji!"), true, window());
                    cancelButton()->setFocus();
                }
            }
            if (!ui::FormWindow::save())
                return false;
        }
        // The form stays open, so the list behind it would not show the new sample until the form
        // closed. The cast gives null when the caller is no list window, and the refresh is then
        // left out.
        if (auto *list = dynamic_cast<ui::ListWindow *>(ui::WindowController::of(call().caller)); list && list->list())
            list->list()->refresh();
        // The next sample: the form stays open with the row primed anew.
        u = Pairing();
        // The row has just been emptied, which also takes away the old number. Owner, date and
        // status must be put back before the fields are shown and the next tattoo is looked up,
        // since that search uses the owner.
        primeRecord();
        refresh();
        if (ui::FormField *tattoo = field(U::TETOVIR.index))
            tattoo->widget()->setFocus();
        // False although the sample is stored: that is what keeps the form open. A caller must not
        // read it as a failed insert.
        return false;
    }

private:
    Pairing &pairing() const { return record<Pairing>(); }

    // The owner's animals with the tattoo: exactly one gives the identifier.
    bool tattooAccepted()
    {
        Pairing &u = pairing();
        data::Session &s = *session();
        std::vector<QVariantList> rows;
        // The search is limited to the row's owner, because another owner's animal may carry the
        // same tattoo.
        const bool read = s.access<Animal>().open()
                          && s.access<Animal>().selectRows({Animal::F::SH_VLASNIKA.index, Animal::F::TETOVIR.index},
                                                           {u.SH_VLASNIKA, u.TETOVIR}, &rows);
        const bool one = read && rows.size() == 1;
        // Each row holds the table's fields in their order, so the field index picks the
        // identifier. With no animal, or with two sharing the tattoo, the mark goes in, the sound
        // is given and the entry is answered with false, so that no animal is chosen by chance.
        u.IDG = one ? rows.front().value(Animal::F::ACS.index).toString() : noAnimalMark();
        refresh();
        if (!one)
            QApplication::beep();
        return one;
    }

    void pickAnimal()
    {
        Pairing &u = pairing();
        data::Session &s = *session();
        // The identifier so far goes into the session's animal record before the picker is called;
        // the same record brings the chosen animal back.
        s.record<Animal>().ACS = u.IDG;
        if (callProcedure(declared<T>().animalPicker, ui::RequestCode::Select) == ui::ResponseCode::Completed) {
            u.IDG = s.record<Animal>().ACS;
            u.TETOVIR = s.record<Animal>().TETOVIR;
        }
        // Ten characters from the third on: "AB1234567890" gives "1234567890". Done after a
        // cancelled pick as well, from the identifier the row already has, so the two fields stay
        // in step.
        u.OCITANO = u.IDG.mid(2, 10);
        refresh();
        if (ui::FormField *barcode = field(U::BCODE.index))
            barcode->widget()->setFocus();
    }

    // The owner's animal with the identifier, else the one picked.
    bool idAccepted()
    {
        Pairing &u = pairing();
        // An empty identifier is accepted without a search and leaves the tattoo as it is.
        if (u.IDG.trimmed().isEmpty())
            return true;
        data::Session &s = *session();
        Animal &o = s.record<Animal>();
        // Emptied first, so that the key is built from the owner and the identifier alone and
        // nothing of an animal read earlier remains.
        o = Animal();
        o.SH_VLASNIKA = u.SH_VLASNIKA;
        o.ACS = u.IDG;
        if (!(s.access<Animal>().open() && s.access<Animal>().fetch(T::animalByOwnerAndId))) {
            if (callProcedure(declared<T>().animalPicker, ui::RequestCode::Select) != ui::ResponseCode::Completed) {
                // With no animal found or picked, the old tattoo would belong to another animal
                // than the identifier typed, so it is cleared.
                u.TETOVIR.clear();
                refresh();
                return false;
            }
            // `o` refers to the session's record, which by now holds the picked animal and no
            // longer the identifier that was typed.
            u.IDG = o.ACS;
        }
        // Reached from the fetch and from the picker alike; in both cases the record holds the
        // animal whose tattoo belongs in the row.
        u.TETOVIR = o.TETOVIR;
        refresh();
        return true;
    }

    QPushButton *m_pick = nullptr;
    QLabel *m_lamp = nullptr;
    qint32 m_drawn = 0;   // the sequence number a refused insert drew (drawn anew at the next OK)
};

// The run: the progress window, the booking, the list of refused lines, the archive's message.
template<class T>
ui::ResponseCode runSeasonImport(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    const SeasonWindows &w = declared<T>();
    const SeasonWindowState &state = *w.state;
    SeasonImportOptions options;
    options.again = state.again;
    options.retroactive = state.retroactive;
    options.controlDate = state.controlDate;
    options.layout = w.layout;
    // Only the retroactive import needs a date, as it pairs samples on that day. Stopping here
    // happens before the file is touched, and the import window recognises this case and stays
    // open.
    if (options.retroactive && options.controlDate == 0) {
        seasonTell(QStringLiteral("Unesite datum kontrole!"), true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    const QString path = core::DataRoot::resolve(state.resultFile.trimmed());
    const ui::ProcessDeclaration look{.procedure = QStringLiteral("PreuzimanjeIzKvirna"),
                                      .title = QStringLiteral("PREUZIMANJE IZ KVIRNA U TOKU..."),
                                      .cancellable = false,
                                      .doneText = QString()};
    // Kept outside the process body, which hands back only the result; the messages after it need
    // to know about the archive too.
    SeasonImport outcome;
    ui::runProcess(look, [&](ui::ProcessRun &run) {
        // Measures the time since the text was last set. Lines within 100 ms return at once, so
        // the window changes at most ten times a second, however fast lines are read, and whether
        // to go on is asked no more often than that.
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
        // After a failure the list of refused lines is not opened, since the work table may not
        // have been filled.
        seasonTell(QStringLiteral("%1 %2").arg(outcome.result.code()).arg(outcome.result.text()), true, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    // The list reads the work table, so the table may be dropped only after this call. It is
    // opened even when no line was refused.
    ui::ProcedureRegistry::program().call(QStringLiteral("vidi_nk"), ui::RequestCode::None, call, call.caller);
    (void)s.access<typename T::Work>().drop();
    if (outcome.archived)
        ui::MessageBox::show(state.resultFile.trimmed() + QStringLiteral(" je kopirana u arhivu."), QString(),
                             ui::MessageIcon::Information, QStringLiteral("&OK"), 1, false, call.caller);
    // Refused lines do not change the answer: the import counts as completed once the file was
    // processed, and the list has shown what was left out.
    return ui::ResponseCode::Completed;
}

// "PREUZMI REZULTATE IZ KVIRNA": the file, the options, the hidden retroactive mode.
template<class T>
class ImportWindow : public ui::WindowController
{
public:
    explicit ImportWindow(const ui::ProcedureCall &call) : ui::WindowController(call, ui::ProcedureKind::PlainWindow) {}

protected:
    int startup() override
    {
        SeasonWindowState &state = *declared<T>().state;
        // The options start switched off at each opening, so that booking anew or the retroactive
        // mode is not carried over from an earlier import. The file name is kept.
        state.again = false;
        state.retroactive = false;
        state.controlDate = 0;
        setWindowTitle(QStringLiteral("PREUZMI REZULTATE IZ KVIRNA"));
        auto *w = new QWidget;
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
        // Hidden together at the start: the box appears by the shortcut, and the date with its
        // label only once the box is ticked.
        m_retroactive->hide();
        m_dateLabel->hide();
        m_date->hide();
        // Ctrl+L shows the retroactive mode until the window closes.
        auto *key = new QShortcut(QKeySequence(QStringLiteral("Ctrl+L")), w);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this] { m_retroactive->show(); });
        connect(m_retroactive, &QCheckBox::toggled, this, [this](bool on) {
            m_dateLabel->setVisible(on);
            m_date->setVisible(on);
        });
        connect(pick, &QPushButton::clicked, this, [this] {
            const QString chosen = ui::FileDialogs::openFile(QStringLiteral("Izaberi datoteku"), core::DataRoot::kvirn(),
                                                             QStringLiteral("Text files (*.txt)"), window());
            // An empty answer means nothing was chosen, and the name typed before is kept.
            if (!chosen.isEmpty())
                m_file->setText(chosen);
        });
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    void accept()
    {
        SeasonWindowState &state = *declared<T>().state;
        // The import reads its settings from the shared state, not from this window, so all four
        // values must be stored before it is started.
        state.resultFile = m_file->text();
        state.again = m_again->isChecked();
        state.retroactive = m_retroactive->isChecked();
        // An empty field is turned into 0 here explicitly, because 0 is what the import tests for
        // a missing date. The text is taken whether or not the retroactive box is ticked.
        state.controlDate = m_date->text().trimmed().isEmpty()
                                ? 0
                                : core::Picture::cached(QStringLiteral("@d6")).deformatDate(m_date->text().trimmed());
        // A copy of the call with this window as the caller, so that the progress window and
        // messages stand over it. The session stays the one the window was opened with.
        ui::ProcedureCall run = call();
        run.caller = window();
        // The retroactive mode needs its date: without one the window stays open.
        if (runSeasonImport<T>(run) == ui::ResponseCode::Cancelled && state.retroactive && state.controlDate == 0)
            return;
        // Also reached when the import failed for another reason than the missing date; its
        // message has been shown by then.
        finish(ui::ResponseCode::Completed);
    }

    QLineEdit *m_file = nullptr;
    QCheckBox *m_again = nullptr;
    QCheckBox *m_retroactive = nullptr;
    QLabel *m_dateLabel = nullptr;
    QLineEdit *m_date = nullptr;
};

// The file of the period's pairings that the list's query lets through. A
// cancelled pass keeps the lines written so far and says the file is not
// whole; a file that cannot be written is told.
template<class T>
ui::ResponseCode writeSeasonSendFile(data::Session &session, const data::Condition &query, QWidget *parent)
{
    const SeasonWindows &w = declared<T>();
    const ui::Period period = ui::AppState::instance().period();
    const QString path = QDir(core::DataRoot::kvirn()).filePath(sendFileName(w.sendRules.prefix, period.from, period.to));
    // Stored before the file is written, so the import window proposes this path even when the
    // writing fails or is cancelled.
    w.state->resultFile = path;
    const ui::ProcessDeclaration look{.procedure = QStringLiteral("txt_za_slanje"), .title = QStringLiteral("Process UPARENO"),
                                      .doneText = QString(), .cancelledText = QString()};
    data::Result written;
    // Kept apart from the result, so that a pass the user stopped can be told from one that could
    // not write the file.
    bool stopped = false;
    ui::runProcess(look, [&](ui::ProcessRun &run) {
        qint64 lines = 0;
        written = writeSendFile(session, path, period.from, period.to, query,
                                [&](qint64) {
                                    stopped = !run.keepGoing();
                                    return !stopped;
                                },
                                &lines, w.sendProfile, w.sendRules);
        // The process itself is told of success whatever happened, and the outcome is judged below
        // from `written` and `stopped`, where this function gives its own message.
        return data::Result();
    }, parent);
    if (!written) {
        seasonTell(QStringLiteral("Datoteka nije kreirana: ") + written.text(), true, parent);
        return ui::ResponseCode::Cancelled;
    }
    // A cancelled run says that its file is incomplete.
    ui::MessageBox::show((stopped ? QStringLiteral("Prekinuto, datoteka nije potpuna: ")
                                  : QStringLiteral("Kreirana je datoteka "))
                             + path.trimmed(),
                         QString(), ui::MessageIcon::Information, QStringLiteral("&OK"), 1, false, parent);
    return stopped ? ui::ResponseCode::Cancelled : ui::ResponseCode::Completed;
}

// "UNETE KONTROLE U IZABRANOM PERIODU": the period's pairings with their owners.
template<class T>
class SendList : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using Pairing = typename T::Pairing;
        using Owner = typename T::Owner;
        using U = typename Pairing::F;
        d.title = QStringLiteral("UNETE KONTROLE U IZABRANOM PERIODU");
        d.preparation.ask = declared<T>().periodDialog;
        const auto upa = d.table<Pairing>();
        // The outer join keeps a pairing visible when its owner is no longer found; only the name
        // stays empty.
        const auto owner = d.join<Owner>(upa, data::View::Join::LeftOuter, {{U::SH_VLASNIKA, Owner::F::SH_VLASNIKA}});
        d.order(QString::fromUtf8("&1) ŠIFRA"), T::pairingsByOwner, ui::LocatorKind::Incremental);
        d.column(upa, QStringLiteral("SIFRA"), U::SH_VLASNIKA, QStringLiteral("@s4"));
        d.column(owner, QStringLiteral("VLASNIK"), Owner::F::IME, QStringLiteral("@s25"));
        d.column(upa, QStringLiteral("DATUM"), U::DATUM, QStringLiteral("@D5"));
        d.column(upa, QStringLiteral("ID4"), U::CS4, QStringLiteral("@N04B"));
        d.column(upa, QStringLiteral("ID"), U::IDG, QStringLiteral("@s12"));
        d.column(upa, QStringLiteral("BCODE"), U::BCODE, QStringLiteral("@s13"));
        d.column(upa, QStringLiteral("MLEKO"), U::MLEKO, QStringLiteral("@n6.2"));
        d.column(upa, QStringLiteral("MM"), U::MM, QStringLiteral("@n5.2"));
        d.column(upa, QStringLiteral("PROTEINI"), U::PROTEINI, QStringLiteral("@n5.2"));
        d.column(upa, QStringLiteral("S"), U::STATUS_L, QStringLiteral("@s1"));
        d.queryFamily = QStringLiteral("SveKontroleVL");
        // Each entry has the name shown to the user, the expression the query is built from, and
        // the picture for its value. The prefixes UPA and VLA stand for the pairing and the owner,
        // as in the filter.
        d.queryFields = {{QStringLiteral("VLASNIK"), QStringLiteral("UPPER(VLA:IME)"), QStringLiteral("@s25")},
                         {QStringLiteral("SIFRA VLASNIKA"), QStringLiteral("UPPER(UPA:SH_VLASNIKA)"), QStringLiteral("@s4")},
                         {QStringLiteral("DATUM"), QStringLiteral("UPA:DATUM"), QStringLiteral("@D5")},
                         {QStringLiteral("ID4"), QStringLiteral("UPPER(UPA:CS4)"), QStringLiteral("@N04B")},
                         {QStringLiteral("BCODE"), QStringLiteral("UPPER(UPA:BCODE)"), QStringLiteral("@s13")},
                         {QStringLiteral("MLEKO"), QStringLiteral("UPA:MLEKO"), QStringLiteral("@n6.2")},
                         {QStringLiteral("MM"), QStringLiteral("UPA:MM"), QStringLiteral("@n5.2")},
                         {QStringLiteral("PROTEINI"), QStringLiteral("UPA:PROTEINI"), QStringLiteral("@n5.2")},
                         {QStringLiteral("STATUS"), QStringLiteral("UPPER(UPA:STATUS_L)"), QStringLiteral("@s1")}};
        d.queryButton = QStringLiteral("&UPIT");
        d.value(QStringLiteral("ODDATUMA"), [] { return ui::AppState::instance().period().from; });
        d.value(QStringLiteral("DODATUMA"), [] { return ui::AppState::instance().period().to; });
        // Both ends of the period are included, and samples lacking an identifier or a bar code
        // are left out. The send action passes on the period and the user's query but not this
        // filter, so a new condition here does not reach the file by itself.
        d.filter = QStringLiteral("UPA:DATUM >= ODDATUMA AND UPA:DATUM <= DODATUMA AND UPA:IDG <> '' AND UPA:BCODE <> ''");
        d.action({.name = QStringLiteral("send"), .text = QStringLiteral("PRIPREMI ZA SLANJE"),
                  .run = [](ui::ListWindow &list, const data::FilterExpression &query) {
                      // An empty query becomes an empty condition, which restricts nothing beyond
                      // the period. Any other is put into the SQL dialect of the list's session,
                      // because the file is written by a read of its own and not from the rows on
                      // the screen.
                      data::Session &s = *list.session();
                      writeSeasonSendFile<T>(s, query.isEmpty() ? data::Condition() : query.condition(s.dialect()),
                                             list.window());
                  }});
    }

    int startup() override
    {
        if (const int r = ui::ListWindow::startup(); r != 0)
            return r;
        // Closed through its title bar.
        for (const char *name : {"select", "close", "help"})
            if (QPushButton *b = button(QString::fromLatin1(name)))
                b->hide();
        const ui::Period p = ui::AppState::instance().period();
        const core::Picture &date = core::Picture::cached(QStringLiteral("@D6."));
        auto *range = new QLabel(QStringLiteral("od %1   do %2").arg(date.format(p.from), date.format(p.to)));
        range->setObjectName(QStringLiteral("period"));
        topArea()->addWidget(range);
        return 0;
    }
};

} // namespace Internal

// Registers the windows over the program's tables `T` with its declaration.
template<class T>
void registerSeasonWindows(ui::ProcedureRegistry &registry, const SeasonWindows &declaration)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // Stored before the procedures are added, because every one of them that opens a window or
    // runs the exchange reads it. It is a copy, so later changes to the caller's declaration have
    // no effect, except through the shared `state`.
    Internal::declared<T>() = declaration;
    // The names BezKontrol and IzvozNeuspelih are registered all the same, so that a button or
    // menu calling them gets the registry's answer for an undefined procedure.
    const auto placeholder = [](const ui::ProcedureCall &call) { return ui::ProcedureRegistry::notDefined(call.name); };
    registry.add({QStringLiteral("BrowseUpareno"), K::ListWindow, S::OwnSession, &ui::ListWindow::run<Internal::PairingList<T>>});
    // Must run on the caller's session: the list that asks for it takes the owner's name from the
    // record this dialog loads.
    registry.add({QStringLiteral("SetUpari"), K::PlainWindow, S::CallersSession,
                  [](const ui::ProcedureCall &call) { return (new Internal::PairingDialog<T>(call))->execute(); }});
    // On the caller's session for the same reason: the owner picked comes back in that session's
    // owner record.
    registry.add({QStringLiteral("KojiVlasnik"), K::ListWindow, S::CallersSession, &ui::ListWindow::run<Internal::OwnerPicker<T>>});
    registry.add(ui::FormWindow::procedure<Internal::PairingForm<T>>(QStringLiteral("UpdateUPARENO")));
    registry.add({QStringLiteral("BezKontrol"), K::Process, S::CallersSession, placeholder});
    registry.add({QStringLiteral("PosaljiUpareno"), K::ListWindow, S::OwnSession, &ui::ListWindow::run<Internal::SendList<T>>});
    registry.add({QStringLiteral("txt_za_slanje"), K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
                      if (!call.session)
                          return ui::ResponseCode::Cancelled;
                      // Called by name there is no list and so no query, and the empty condition
                      // takes the whole period. The list's own button calls the function directly
                      // with the user's query.
                      return Internal::writeSeasonSendFile<T>(*call.session, data::Condition(), call.caller);
                  }});
    registry.add({QStringLiteral("PreuzmiIzKvirna"), K::PlainWindow, S::OwnSession,
                  [](const ui::ProcedureCall &call) { return (new Internal::ImportWindow<T>(call))->execute(); },
                  ui::DataUse::Writes});
    registry.add({QStringLiteral("PreuzimanjeIzKvirna"), K::Process, S::CallersSession, &Internal::runSeasonImport<T>,
                  ui::DataUse::Writes});
    // Passed as a function because the file name changes with each import; a text taken at
    // registration would stay at the name known then.
    registerFailureWindows<typename T::Work>(registry, T::workByLine, [] { return Internal::declared<T>().state->resultFile; });
    registry.add({QStringLiteral("IzvozNeuspelih"), K::Process, S::CallersSession, placeholder});
}

} // namespace common::laboratory
