// The pairing of milk samples with ewes: the dialog "KONTROLE MLEČNOSTI"
// (SetUpari), the owner picker "IZABERI VLASNIKA" (KojiVlasnik), the list
// "KONTROLE" (BrowseUpareno) and the form of a pairing (UpdateUPARENO).

#include "milkrecording_p.h"
#include "milkruns.h"

#include "common/frame/dateentry.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/UPARENO.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace ovce::Internal {

namespace {

// The mark put in place of an identifier when a tattoo does not lead to exactly one ewe.
// okPressed() compares with it, so both sides have to use this one text.
const QString &noEwe()
{
    static const QString t = u"! ID"_s;
    return t;
}

// Reads the owner `code` into the session's owner record; false when there is none.
bool readOwner(data::Session &s, const QString &code)
{
    // The record is emptied before the fetch, so the owner read earlier is gone even when the new
    // code is not found.
    VLASNICI &v = s.record<VLASNICI>();
    v = VLASNICI();
    v.SH_VLASNIKA = code;
    return s.access<VLASNICI>().open() && s.access<VLASNICI>().fetch(VLASNICI::Key::PO_SHVLASNIKA);
}

// Asks for the owner and the control date. It leaves its answer in two places: code and date in
// MilkState, and the owner's record in the caller's session, where the pairing list finds the name
// for its heading.
class PairingDialog : public ui::WindowController
{
public:
    explicit PairingDialog(const ui::ProcedureCall &call) : ui::WindowController(call, ui::ProcedureKind::PlainWindow) {}

protected:
    int startup() override
    {
        const MilkState &state = MilkState::instance();
        setWindowTitle(u"KONTROLE MLEČNOSTI"_s);
        auto *w = new QWidget;
        m_name = new QLabel(w);
        m_name->setObjectName(u"ownerName"_s);
        m_name->setMinimumWidth(200);
        m_code = new QLineEdit(state.owner, w);
        m_code->setObjectName(u"owner"_s);
        m_code->setMaxLength(4);
        auto *pick = ui::namedButton(u"Šifra vlasnika:"_s, u"pickOwner"_s, w);
        m_date = new common::DateEntry(w);
        m_date->setObjectName(u"date"_s);
        // A stored date of 0 stands for no date and is shown as an empty field.
        m_date->setText(state.controlDate ? core::Picture::cached(u"@d6"_s).format(state.controlDate) : QString());
        auto *calendar = ui::namedButton(u"Datum kontrole:"_s, u"calendar"_s, w);
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        auto *grid = new QGridLayout(w);
        grid->addWidget(m_name, 0, 0, 1, 2);
        grid->addWidget(pick, 1, 0);
        grid->addWidget(m_code, 1, 1);
        grid->addWidget(calendar, 2, 0);
        grid->addWidget(m_date, 2, 1);
        grid->addLayout(ui::buttonRow({ok, cancel}), 3, 0, 1, 2);
        setWidget(w);
        // Looks up the owner kept from the last time, so the name stands beside the code as soon
        // as the dialog opens.
        showOwner();
        connect(m_code, &QLineEdit::editingFinished, this, [this] { ownerAccepted(); });
        connect(pick, &QPushButton::clicked, this, [this] { pickOwner(); });
        connect(calendar, &QPushButton::clicked, this, [this] {
            const qint32 day = core::Picture::cached(u"@d6"_s).deformatDate(m_date->text());
            // The calendar opens on the day in the field; closed without a choice, it leaves the
            // field as it was.
            if (const std::optional<qint32> chosen = ui::CalendarDialog::selectDate(day, window()))
                m_date->setText(core::Picture::cached(u"@d6"_s).format(*chosen));
        });
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // Reads the owner anew from the code in the field. An unknown code clears the name, and an
    // empty one does so without any reading.
    void showOwner()
    {
        data::Session &s = *session();
        m_name->setText(!m_code->text().trimmed().isEmpty() && readOwner(s, m_code->text().trimmed())
                            ? s.record<VLASNICI>().IME
                            : QString());
    }

    // The picker leaves the chosen owner in the session's record, from which the code is taken.
    // False means nothing was chosen and the code is unchanged.
    bool pickOwner()
    {
        if (callProcedure(u"KojiVlasnik"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        m_code->setText(session()->record<VLASNICI>().SH_VLASNIKA);
        showOwner();
        return true;
    }

    // Qt signals the end of editing on Enter and again when the field loses focus, so the same
    // code can arrive more than once; m_checked lets only a changed one through.
    void ownerAccepted()
    {
        const QString code = m_code->text().trimmed();
        if (code == m_checked)
            return;
        // Set before the picker can open: the picker takes the focus from the field, which can
        // bring the signal here again while this call is still running.
        m_checked = code;
        if (!code.isEmpty() && !readOwner(*session(), code) && !pickOwner())
            m_code->setFocus();
        // Example: "12" is unknown and "0045" is picked. m_checked was "12" during the picking and
        // becomes "0045" here, so leaving the field afterwards does not start another check.
        m_checked = m_code->text().trimmed();
        showOwner();
    }

    void accept()
    {
        MilkState &state = MilkState::instance();
        state.owner = m_code->text().trimmed();
        state.controlDate = core::Picture::cached(u"@d6"_s).deformatDate(m_date->text());
        // Fills the session's owner record for the code finally accepted, since the list's heading
        // takes the name from there.
        readOwner(*session(), state.owner);
        finish(ui::ResponseCode::Completed);
    }

    QLabel *m_name = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_date = nullptr;
    // The code last dealt with by ownerAccepted(), trimmed; empty at the start, so a code kept
    // from the last time is checked when its field is first left.
    QString m_checked;
};

// Chooses an owner for PairingDialog. It runs in the dialog's session, which is how the chosen
// record gets back to pickOwner().
class OwnerPicker : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"IZABERI VLASNIKA"_s;
        const auto owner = d.table<VLASNICI>();
        // The outer join keeps owners whose place code has no match in MESTA; an inner join would
        // leave them out of the choice.
        const auto place = d.join<MESTA>(owner, data::View::Join::LeftOuter,
                                         {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
        d.order(u"&1) Ime"_s, VLASNICI::Key::PO_IMENU, ui::LocatorKind::Contains);
        d.order(u"&2) Šifra"_s, VLASNICI::Key::PO_SHVLASNIKA);
        d.order(u"&3) Mesto"_s, VLASNICI::Key::PO_SHMESTA);
        d.storeSortOrder = true;
        d.column(owner, u"Šifra"_s, VLASNICI::F::SH_VLASNIKA, u"@s4"_s);
        d.column(owner, u"Prezime i ime"_s, VLASNICI::F::IME, u"@s25"_s);
        d.column(place, u"Mesto"_s, MESTA::F::NAZIV, u"@s25"_s);
    }
};

// The owner and date a pairing list opened with: its rows and new pairings
// keep them, whatever a later SetUpari chooses.
struct Selection
{
    QString owner;
    qint32 date = 0;
};
// One entry for each open pairing list, keyed by the address of its session. PairingList adds the
// entry in startup() and removes it in shutdown().
QHash<const void *, Selection> &selections()
{
    static QHash<const void *, Selection> lists;
    return lists;
}
Selection selectionOf(const void *session)
{
    const MilkState &s = MilkState::instance();
    // Until a list has made its entry, the choice in MilkState answers. Example: a list opened for
    // owner 0012 goes on giving 0012 after another SetUpari has stored 0045, because its own entry
    // is found first.
    return selections().value(session, Selection{s.owner, s.controlDate});
}

// The samples of one owner on one control date. The selection limits the rows through the filter
// and also fills new records, so that a row added here belongs to the list it was added from.
class PairingList : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using U = UPARENO::F;
        d.title = u"KONTROLE"_s;
        d.preparation.ask = u"SetUpari"_s;
        const auto upa = d.table<UPARENO>();
        d.order(u"&1) TETOVIR"_s, UPARENO::Key::PO_VLASNIKU, ui::LocatorKind::Step).locatorField = U::TETOVIR;
        d.column(upa, u"TETOVIR"_s, U::TETOVIR, u"@s12"_s);
        d.column(upa, u"ID"_s, U::IDG, u"@s12"_s);
        d.column(upa, u"BCODE"_s, U::BCODE, u"@s13"_s);
        d.column(upa, u"MLEKO"_s, U::MLEKO, u"@n6.2B"_s);
        d.column(upa, u"STATUS"_s, U::STATUS_L, u"@s1"_s);
        // Both values go through selectionOf() and not straight to MilkState, otherwise an open
        // list would change its rows when a second one is opened with another owner.
        d.value(u"VLASNIK"_s, [this] { return selectionOf(session()).owner; });
        d.value(u"DATUMK"_s, [this] { return selectionOf(session()).date; });
        d.filter = u"UPA:SH_VLASNIKA = VLASNIK AND UPA:DATUM = DATUMK"_s;
        d.form = u"UpdateUPARENO"_s;
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            // A sample without milk is shown in red, and a red background keeps it recognisable
            // when the row is selected. The total UKBEZ counts by the same condition, milk equal
            // to 0.
            if (list.view().value(row, 0, U::MLEKO).toDouble() == 0) {
                c.text = QColor(Qt::red);
                c.selectedBackground = QColor(Qt::red);
            }
            return c;
        };
        d.total(u"UKSA"_s, ui::ListTotal::Count);
        d.total(u"UKBEZ"_s, ui::ListTotal::Count).where = u"UPA:MLEKO = 0"_s;
        d.action({.name = u"check"_s, .text = u"Provera"_s, .procedure = u"BezKontrol"_s});
    }

    int startup() override
    {
        const MilkState &state = MilkState::instance();
        m_key = session();
        // A start that fails returns before the entry is made, so no selection is left behind for
        // a list that did not open.
        if (const int r = ui::ListWindow::startup(); r != 0)
            return r;
        // `state` is a reference, so these are the values as they stand after the base class has
        // started, including what SetUpari has stored by then.
        selections().insert(m_key, {state.owner, state.controlDate});
        if (QPushButton *help = button(u"help"_s))
            help->hide();
        auto *head = new QLabel(u"%1   %2"_s.arg(session()->record<VLASNICI>().IME,
                                                 core::Picture::cached(u"@D6."_s).format(state.controlDate)));
        head->setObjectName(u"selection"_s);
        topArea()->addWidget(head);
        m_counts = new QLabel;
        m_counts->setObjectName(u"counts"_s);
        bottomArea()->addWidget(m_counts);
        const auto show = [this] {
            const core::Picture &p = core::Picture::cached(u"@n_4b"_s);
            m_counts->setText(u"Ukupno: %1   Bez mleka: %2"_s.arg(p.format(list()->total(u"UKSA"_s).toLongLong()),
                                                                 p.format(list()->total(u"UKBEZ"_s).toLongLong())));
        };
        connect(list(), &ui::RecordListView::totalsChanged, this, show);
        // Called once by hand because the totals may have been counted before the signal was
        // connected. With 30 samples, 4 of them without milk, the label gives 30 and 4.
        show();
        return 0;
    }

    void primeRecord() override
    {
        // Owner and date have to equal the filter's values, or the new row would not appear in
        // this list.
        const Selection chosen = selectionOf(session());
        UPARENO &u = session()->record<UPARENO>();
        u.SH_VLASNIKA = chosen.owner;
        u.DATUM = chosen.date;
        u.STATUS_L = u"A"_s;
    }

    void shutdown() override
    {
        // The entry must not outlive the list: a later session may get the same address and would
        // then inherit this owner and date. m_key is the address the entry was made under.
        selections().remove(m_key);
        ui::ListWindow::shutdown();
    }

private:
    QLabel *m_counts = nullptr;
    const void *m_key = nullptr;
};

// Edits one pairing. The ewe can be given by tattoo, by identifier or from the picker, and each
// way fills in the other field. When adding, the form does not close after a save but goes on to
// the next sample.
class PairingForm : public ui::FormOf<UPARENO>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form UPARENO"_s);
        entry(u"Red. br.:"_s, F::RB, u"@n_4"_s).readOnly();
        entry(u"OVCA"_s, F::TETOVIR, u"@s12"_s).onAccepted([this](ui::FormField &) { return tattooAccepted(); });
        m_pick = ui::namedButton(u"..."_s, u"pickEwe"_s);
        addControl(m_pick);
        entry(u"UZORAK"_s, F::BCODE, u"@s13"_s);
        entry(u"MLEKO:"_s, F::MLEKO, u"@n6.2"_s);
        optionGroup(F::STATUS_L, {{u"A"_s, u"A"_s}, {u"Z"_s, u"Z"_s}}, u"STATUS"_s);
        entry(u"ID:"_s, F::IDG, u"@s20"_s).onAccepted([this](ui::FormField &) { return idAccepted(); });
        m_lamp = new QLabel;
        m_lamp->setObjectName(u"lamp"_s);
        m_lamp->setStyleSheet(u"background: red"_s);
        m_lamp->setFixedSize(16, 16);
        addControl(m_lamp).setVisible(false);
        connect(m_pick, &QPushButton::clicked, this, [this] { pickEwe(); });
    }

    int startup() override
    {
        const int r = FormOf::startup();
        // The button is made in declare(), so it can be set only after the base class has started.
        // A pairing opened for viewing must not be changed through the picker.
        m_pick->setEnabled(formRequest() != ui::RequestCode::View);
        return r;
    }

    void primeRecord() override
    {
        // The selection is looked up by session, so a form that shares the list's session gets
        // that list's owner and date.
        const Selection chosen = selectionOf(session());
        UPARENO &u = record();
        u.SH_VLASNIKA = chosen.owner;
        u.DATUM = chosen.date;
        u.STATUS_L = u"A"_s;
    }

    void okPressed() override
    {
        const UPARENO &u = record();
        // pickEwe() is what fills OCITANO in this form. The mark is tested separately because it
        // also leaves something there: mid(2, 10) of "! ID" is "ID", which is not empty.
        if (!u.OCITANO.trimmed().isEmpty() && !u.BCODE.trimmed().isEmpty() && u.IDG != noEwe()) {
            // The signal lamp while the pair is written.
            QApplication::beep();
            okButton()->hide();
            m_lamp->show();
            QElapsedTimer lit;
            lit.start();
            // Events are processed so that the lamp is painted during the 510 ms. User input is
            // held back, not lost: keys pressed meanwhile are delivered afterwards and cannot
            // start a second save from inside this loop.
            while (lit.elapsed() < 510)
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
            m_lamp->hide();
            okButton()->show();
        }
    }

    bool save() override
    {
        UPARENO &u = record();
        // Changing an existing pairing takes the ordinary way; the numbering and the move to the
        // next sample below concern new ones only.
        if (formRequest() != ui::RequestCode::Insert)
            return FormWindow::save();
        // 0 means that no number has been taken yet. Numbers are asked for by owner and date, so
        // both must already be in the record; primeRecord() puts them there.
        if (u.RB == 0) {
            // The number is taken in the insert's transaction; a refused
            // insert keeps it, so a second OK is checked below.
            const data::Result r = data::Transaction::run(*session(), [&]() -> data::Result {
                u.RB = qint16(nextSampleNumber(*session(), u.SH_VLASNIKA, u.DATUM));
                return relations().insert();
            });
            if (!r) {
                refresh();   // the number taken shows
                showError(r.error().message().title, r.error().message().text);
                return false;
            }
        } else {
            if (data::TableAccess &a = access(); a.isOpen()) {
                // Example: an insert with number 7 was refused and RB kept the 7. The next OK
                // comes here and counts the rows with this owner, this date and number 7. If the
                // count itself fails, no message is shown.
                qint64 same = 0;
                const bool read = bool(a.count({UPARENO::F::SH_VLASNIKA, UPARENO::F::DATUM, UPARENO::F::RB},
                                               {u.SH_VLASNIKA, u.DATUM, u.RB}, &same));
                if (read && same > 0) {
                    ui::MessageBox::show(u"Kontrola sa tim rednim brojem već postoji!"_s, QString(),
                                         ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, window());
                    cancelButton()->setFocus();
                }
            }
            if (!FormWindow::save())
                return false;
        }
        // The form may have been called from something other than a list, hence the cast and the
        // test. The list is refreshed from here because the form stays open and the new row should
        // be visible behind it.
        if (auto *list = dynamic_cast<ui::ListWindow *>(ui::WindowController::of(call().caller)); list && list->list())
            list->list()->refresh();
        // The next sample: the form stays open with the row primed anew.
        u = UPARENO();
        // Emptying the record has set RB back to 0, so the next OK takes a new number; owner, date
        // and status have to be filled in again.
        primeRecord();
        refresh();
        if (ui::FormField *tattoo = field(UPARENO::F::TETOVIR))
            tattoo->widget()->setFocus();
        // False although the row is written: true would end the form, and the next sample could
        // not be entered straight away.
        return false;
    }

private:
    // The owner's ewes with the tattoo: exactly one gives the identifier.
    bool tattooAccepted()
    {
        UPARENO &u = record();
        data::Session &s = *session();
        std::vector<QVariantList> rows;
        const bool read = s.access<Ovce>().open()
                          && s.access<Ovce>().selectRows({Ovce::F::SH_VLASNIKA, Ovce::F::TETOVIR},
                                                         {u.SH_VLASNIKA, u.TETOVIR}, &rows);
        // Two ewes of one owner with the same tattoo are as unusable as none: the pairing needs
        // one identifier, so both cases give the mark and a beep. Picking the ewe settles it.
        const bool one = read && rows.size() == 1;
        u.IDG = one ? rows.front().value(Ovce::F::ACS).toString() : noEwe();
        refresh();
        if (!one)
            QApplication::beep();
        return one;
    }

    void pickEwe()
    {
        UPARENO &u = record();
        data::Session &s = *session();
        // Hands the present identifier to the picker in the session's ewe record, which is also
        // where the chosen ewe comes back.
        s.record<Ovce>().ACS = u.IDG;
        if (callProcedure(u"IzaberiOvcuVID"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed) {
            u.IDG = s.record<Ovce>().ACS;
            u.TETOVIR = s.record<Ovce>().TETOVIR;
        }
        // Leaves out the first two characters and takes at most ten: "AB1234567890" gives
        // "1234567890". This runs after a cancelled choice as well, with the identifier that was
        // already there.
        u.OCITANO = u.IDG.mid(2, 10);
        refresh();
        if (ui::FormField *barcode = field(UPARENO::F::BCODE))
            barcode->widget()->setFocus();
    }

    // The owner's ewe with the identifier, else the one picked.
    bool idAccepted()
    {
        UPARENO &u = record();
        // An empty identifier is accepted as it is and leaves the tattoo untouched.
        if (u.IDG.trimmed().isEmpty())
            return true;
        data::Session &s = *session();
        // `o` refers to the session's record itself, so after the picker it holds the chosen ewe.
        // It is emptied first, so that only owner and identifier are set for the fetch.
        Ovce &o = s.record<Ovce>();
        o = Ovce();
        o.SH_VLASNIKA = u.SH_VLASNIKA;
        o.ACS = u.IDG;
        if (!(s.access<Ovce>().open() && s.access<Ovce>().fetch(Ovce::Key::PO_VL_ACS))) {
            if (callProcedure(u"IzaberiOvcuVID"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed) {
                // Without a choice the typed identifier stays for correction, but the tattoo goes,
                // as it may belong to another ewe.
                u.TETOVIR.clear();
                refresh();
                return false;
            }
            u.IDG = o.ACS;
        }
        u.TETOVIR = o.TETOVIR;
        refresh();
        return true;
    }

    QPushButton *m_pick = nullptr;
    QLabel *m_lamp = nullptr;
};

} // namespace

void registerPairing(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The list has a session of its own, which keeps the entries in selections() apart when
    // several lists are open. The dialog and the owner picker work in their caller's session,
    // because they hand back the owner through its record.
    registry.add({u"BrowseUpareno"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<PairingList>});
    registry.add({u"SetUpari"_s, K::PlainWindow, S::CallersSession,
                  [](const ui::ProcedureCall &call) { return (new PairingDialog(call))->execute(); }});
    registry.add({u"KojiVlasnik"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<OwnerPicker>});
    registry.add(ui::FormWindow::procedure<PairingForm>(u"UpdateUPARENO"_s));
    registry.add({u"BezKontrol"_s, K::Process, S::CallersSession,
                  [](const ui::ProcedureCall &call) { return ui::ProcedureRegistry::notDefined(call.name); }});
}

} // namespace ovce::Internal
