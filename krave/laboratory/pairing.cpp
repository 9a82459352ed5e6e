// The pairing of milk samples with controls: the dialog "KONTROLE
// MLEČNOSTI" (SetUpari), the owner picker "IZABERI VLASNIKA" (KojiVlasnik),
// the list "KONTROLE" (BrowseUpareno) and the form of a pairing (UpdateUPARENO).

#include "laboratory_p.h"
#include "laboratoryruns.h"

#include "common/frame/dateentry.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/UPARENO.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QElapsedTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

using namespace Qt::StringLiterals;

namespace krave::Internal {

namespace {

const QString &noAnimal()
{
    static const QString t = u"! ID"_s;
    return t;
}

void pairingTell(const QString &text, QWidget *parent, bool beep = true)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, beep, parent);
}

// Reads the owner `code` into the session's owner record.
data::Result ownerRead(data::Session &s, const QString &code)
{
    VLASNICI &v = s.record<VLASNICI>();
    v = VLASNICI();
    v.SH_VLASNIKA = code;
    const data::Result opened = s.access<VLASNICI>().open();
    return opened ? s.access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika) : opened;
}

// What an owner's read that failed tells (not an owner missing: the engine's).
QString ownerUnread(const QString &code, const data::Result &r, const QString &consequence)
{
    return u"Vlasnik sa šifrom „%1“ nije pročitan, pa %2. Potvrdite šifru ponovo; ako se greška ponovi, javite je "
           "podršci.\n"_s.arg(code, consequence)
           + r.error().engineWords();
}

class PairingDialog : public ui::WindowController
{
public:
    explicit PairingDialog(const ui::ProcedureCall &call) : ui::WindowController(call, ui::ProcedureKind::PlainWindow) {}

protected:
    int startup() override
    {
        LaboratoryState &state = LaboratoryState::instance();
        if (state.pairingDate == 0)
            state.pairingDate = ui::AppState::instance().today();
        state.milking.clear();
        setWindowTitle(u"KONTROLE MLEČNOSTI"_s);
        auto *w = new QWidget;
        m_name = new QLabel(w);
        m_name->setObjectName(u"ownerName"_s);
        m_code = new QLineEdit(state.owner, w);
        m_code->setObjectName(u"owner"_s);
        m_code->setMaxLength(4);
        auto *pick = ui::namedButton(u"Šifra vlasnika:"_s, u"pickOwner"_s, w);
        m_date = new common::DateEntry(w, u"@d6"_s);   // day/month/four-digit year, as it opens
        m_date->setObjectName(u"date"_s);
        m_date->setText(core::Picture::cached(u"@d6"_s).format(state.pairingDate));
        auto *group = new QGroupBox(u"Termin muže"_s, w);
        m_morning = new QRadioButton(u"Jutro"_s, group);
        m_morning->setObjectName(u"morning"_s);
        m_evening = new QRadioButton(u"Veče"_s, group);
        m_evening->setObjectName(u"evening"_s);
        auto *options = new QHBoxLayout(group);
        options->addWidget(m_morning);
        options->addWidget(m_evening);
        auto *calendar = ui::namedButton(u"Datum kontrole:"_s, u"calendar"_s, w);
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        // The prompts are the mouse's way to the picker and the calendar:
        // Enter goes from the owner's code to the date and on to the milking.
        pick->setFocusPolicy(Qt::NoFocus);
        calendar->setFocusPolicy(Qt::NoFocus);
        // The code and the date keep room for their whole text when the
        // owner's name beside the code takes the rest of the row.
        m_code->setMinimumWidth(m_code->fontMetrics().horizontalAdvance(u"00000"_s) + 16);
        m_date->setMinimumWidth(m_date->fontMetrics().horizontalAdvance(u"00/00/00000"_s) + 16);
        auto *grid = new QGridLayout(w);
        grid->setColumnStretch(2, 1);
        grid->addWidget(pick, 0, 0);
        grid->addWidget(m_code, 0, 1);
        grid->addWidget(m_name, 0, 2);
        grid->addWidget(calendar, 1, 0);
        grid->addWidget(m_date, 1, 1);
        grid->addWidget(group, 2, 0, 1, 3);
        grid->addLayout(ui::buttonRow({ok, cancel}), 3, 0, 1, 3);
        setWidget(w);
        (void)showOwner();
        connect(m_code, &QLineEdit::editingFinished, this, [this] { (void)ownerAccepted(); });
        connect(pick, &QPushButton::clicked, this, [this] { pickOwner(); });
        connect(calendar, &QPushButton::clicked, this, [this] {
            const qint32 day = m_date->day();
            if (const std::optional<qint32> chosen = ui::CalendarDialog::selectDate(day, window()))
                m_date->setText(core::Picture::cached(u"@d6"_s).format(*chosen));
        });
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // Reads the owner of the typed code and shows his name. An owner that
    // could not be read is told: a blank name would say there is none, and
    // the picker would open as if the code named no owner.
    data::Result showOwner()
    {
        m_name->clear();
        const QString code = m_code->text().trimmed();
        if (code.isEmpty())
            return data::Error(data::RecordNotFound, QString());
        const data::Result read = ownerRead(*session(), code);
        if (read)
            m_name->setText(session()->record<VLASNICI>().IME);
        else if (read.code() != data::RecordNotFound)
            pairingTell(ownerUnread(code, read, u"njegovo ime nije prikazano"_s), window());
        return read;
    }

    // The picker's choice is in the owner record already.
    bool pickOwner()
    {
        if (callProcedure(u"KojiVlasnik"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        m_code->setText(session()->record<VLASNICI>().SH_VLASNIKA);
        m_name->setText(session()->record<VLASNICI>().IME);
        return true;
    }

    // The code left: its owner shown, the picker opened when it names none.
    // Answers the read (an owner picked is one read); a failure is told.
    data::Result ownerAccepted()
    {
        const QString code = m_code->text().trimmed();
        if (code == m_checked)
            return {};
        m_checked = code;
        data::Result read = showOwner();
        if (!read && read.code() == data::RecordNotFound && !code.isEmpty() && pickOwner())
            read = {};
        if (!read && !code.isEmpty())
            m_code->setFocus();
        m_checked = m_code->text().trimmed();
        return read;
    }

    void accept()
    {
        // A date that does not read is refused over its field: the samples
        // would be paired on another day than the one typed.
        const std::optional<qint32> day = controlDateOf(m_date, false, u"ili ga izaberite dugmetom „Datum kontrole:“"_s);
        if (!day)
            return;
        // The samples are paired under the owner chosen here: a code not yet
        // looked up is looked up (the picker opens when it names no owner),
        // and a code that still names none is refused, so that no sample is
        // stored under an owner who is not there.
        if (m_code->text().trimmed() != m_checked) {
            // An owner not read is told there once; the cursor is in the code.
            if (const data::Result r = ownerAccepted(); !r && r.code() != data::RecordNotFound)
                return;
        }
        const QString code = m_code->text().trimmed();
        data::Result owner = data::Error(data::RecordNotFound, QString());
        if (!code.isEmpty())
            owner = ownerRead(*session(), code);
        if (!owner) {
            QString told;
            if (code.isEmpty())
                told = u"Šifra vlasnika nije upisana. Upišite šifru vlasnika ili ga izaberite dugmetom "
                       "„Šifra vlasnika:“."_s;
            else if (owner.code() == data::RecordNotFound)
                told = u"Vlasnik sa šifrom „%1“ ne postoji. Upišite šifru postojećeg vlasnika ili ga izaberite "
                       "dugmetom „Šifra vlasnika:“."_s.arg(code);
            else
                told = u"Vlasnik sa šifrom „%1“ nije pročitan, pa kontrole ne mogu da se otvore. Pritisnite OK "
                       "ponovo; ako se greška ponovi, javite je podršci.\n"_s.arg(code)
                       + owner.error().engineWords();
            ui::showRefusal(m_code, told, QString());
            return;
        }
        LaboratoryState &state = LaboratoryState::instance();
        state.owner = code;
        state.pairingDate = *day;
        state.milking = m_morning->isChecked() ? u"Jutro"_s : m_evening->isChecked() ? u"Veče"_s : QString();
        if (state.milking.isEmpty())
            pairingTell(u"Niste odredili termin muže!"_s, window());
        finish(ui::ResponseCode::Completed);
    }

    QLabel *m_name = nullptr;
    QLineEdit *m_code = nullptr;
    common::DateEntry *m_date = nullptr;
    QRadioButton *m_morning = nullptr;
    QRadioButton *m_evening = nullptr;
    QString m_checked;
};

class OwnerPicker : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = u"IZABERI VLASNIKA"_s;
        const auto owner = d.table<VLASNICI>();
        const auto place = d.join<MESTA>(owner, data::View::Join::LeftOuter,
                                         {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
        d.order(u"&1) Ime"_s, VLASNICI::Key::Po_Imenu);
        d.order(u"&2) Šifra"_s, VLASNICI::Key::Po_ShVlasnika);
        d.order(u"&3) Mesto"_s, VLASNICI::Key::Po_ShMesta);
        d.storeSortOrder = true;
        d.column(owner, u"Šifra"_s, VLASNICI::F::SH_VLASNIKA, u"@s4"_s);
        d.column(owner, u"Prezime i ime"_s, VLASNICI::F::IME, u"@s25"_s);
        d.column(place, u"Mesto"_s, MESTA::F::NAZIV, u"@s25"_s);
    }
};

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
        const auto cow = d.join<GRLA>(upa, data::View::Join::LeftOuter, {{U::IDG, GRLA::F::IDG}});
        d.order(u"&1) ID4"_s, UPARENO::Key::PO_VLASNIKU).locatorField = U::CS4;
        d.column(upa, u"ID4"_s, U::CS4, u"@N04B"_s);
        d.column(upa, u"ID"_s, U::IDG, u"@s13"_s);
        d.column(upa, u"BCODE"_s, U::BCODE, u"@s13"_s);
        d.column(upa, u"MLEKO"_s, U::MLEKO, u"@n6.2B"_s);
        d.column(upa, u"S"_s, U::STATUS_L, u"@s1"_s);
        d.column(upa, u"J/V"_s, U::JV, u"@s5"_s);
        // The range is the selection this list took when it opened.
        d.value(u"VLASNIK"_s, [this] { return LaboratoryState::instance().selectionOf(session()).owner; });
        d.value(u"DATUMK"_s, [this] { return LaboratoryState::instance().selectionOf(session()).date; });
        d.filter = u"UPA:SH_VLASNIKA = VLASNIK AND UPA:DATUM = DATUMK"_s;
        d.form = u"UpdateUPARENO"_s;
        d.rowColours = [cow](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            const data::View &v = list.view();
            QColor colour;
            if (v.value(row, 0, U::MLEKO).toDouble() == 0)
                colour = Qt::red;
            else if (!v.value(row, cow.index, GRLA::F::IDG).toString().isEmpty()
                     && v.value(row, cow.index, GRLA::F::RBR).toInt() == v.value(row, cow.index, GRLA::F::ZADNJALAKT).toInt())
                colour = Qt::darkGreen;
            c.text = colour;
            c.selectedBackground = colour;
            return c;
        };
        d.total(u"UKSA"_s, ui::ListTotal::Count);
        d.total(u"UKBEZ"_s, ui::ListTotal::Count).where = u"UPA:MLEKO = 0"_s;
        d.action({.name = u"charge"_s, .text = u"KREIRAJ ZADUŽENJE"_s, .procedure = u"KontrolaZaduz"_s});
        d.action({.name = u"check"_s, .text = u"Provera"_s, .procedure = u"BezKontrol"_s});
    }

    int startup() override
    {
        LaboratoryState &state = LaboratoryState::instance();
        m_key = session();
        if (const int r = ui::ListWindow::startup(); r != 0)
            return r;
        // SetUpari ran before the window: its choice is this list's from now on.
        state.lists.insert(m_key, {state.owner, state.pairingDate, state.milking});
        auto *head = new QLabel(u"%1   %2"_s.arg(session()->record<VLASNICI>().IME,
                                                 core::Picture::cached(u"@D6."_s).format(state.pairingDate)));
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
        show();
        return 0;
    }

    void primeRecord() override
    {
        const LaboratoryState::Selection chosen = LaboratoryState::instance().selectionOf(session());
        UPARENO &u = session()->record<UPARENO>();
        u.SH_VLASNIKA = chosen.owner;
        u.DATUM = chosen.date;
        u.STATUS_L = u"A"_s;
    }

    void shutdown() override
    {
        LaboratoryState::instance().lists.remove(m_key);
        ui::ListWindow::shutdown();
    }

private:
    QLabel *m_counts = nullptr;
    const void *m_key = nullptr;
};

class PairingForm : public ui::FormOf<UPARENO>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form UPARENO"_s);
        entry(u"Red. br.:"_s, F::RB, u"@n_4"_s);
        m_transponder = new QLineEdit;
        m_transponder->setObjectName(u"transponder"_s);
        m_transponder->setMaxLength(5);
        m_transponder->setReadOnly(formRequest() == ui::RequestCode::View);   // a viewed pair reads no cow
        addControl(m_transponder, u"Transponder"_s);
        entry(u"KRAVA"_s, F::OCITANO, u"@s12"_s).onAccepted([this](ui::FormField &) { return readAccepted(false); });
        entry(u"UZORAK"_s, F::BCODE, u"@s13"_s);
        // The cow picked from the owner's herd ("EVIDENCIJA GRLA PO VLASNICIMA")
        // when the read found none or several, or the typed ID names none.
        entry(u"ID:"_s, F::IDG, u"@s13"_s)
            .lookup(ui::fieldOf(GRLA::F::IDG), GRLA::Key::Po_IDG, u"GrlaPoVlasnikuUpar"_s)
            .onAccepted([this](ui::FormField &) { return animalAccepted(); });
        entry(u"ID4:"_s, F::CS4, u"@N04B"_s);
        entry(u"MLEKO:"_s, F::MLEKO, u"@n6.2"_s);
        optionGroup(F::STATUS_L, {{u"A"_s, u"A"_s}, {u"Z"_s, u"Z"_s}}, u"STATUS"_s);
        m_lamp = new QLabel;
        m_lamp->setObjectName(u"lamp"_s);
        m_lamp->setStyleSheet(u"background: red"_s);
        m_lamp->setFixedSize(16, 16);
        m_lamp->hide();   // lit only while a pair is written
        addControl(m_lamp);
        connect(m_transponder, &QLineEdit::returnPressed, this, [this] { transponderAccepted(); });
    }

    void primeRecord() override
    {
        const LaboratoryState::Selection chosen = LaboratoryState::instance().selectionOf(session());
        UPARENO &u = record();
        u.SH_VLASNIKA = chosen.owner;
        u.DATUM = chosen.date;
        u.STATUS_L = u"A"_s;
    }

    // The cow chosen by the button beside the ID: her ear tag without the
    // country prefix becomes the read, and the bottle's bar code is next.
    void onLookupPicked(ui::FormField &f) override
    {
        if (f.fieldIndex() != UPARENO::F::IDG)
            return;
        UPARENO &u = record();
        u.OCITANO = u.IDG.mid(2, 11).trimmed();
        refresh();
        if (ui::FormField *barcode = field(UPARENO::F::BCODE))
            barcode->widget()->setFocus();
    }

    void okPressed() override
    {
        UPARENO &u = record();
        if (!u.OCITANO.trimmed().isEmpty() && !u.BCODE.trimmed().isEmpty() && u.IDG != noAnimal()) {
            // The signal lamp while the pair is written.
            QApplication::beep();
            okButton()->hide();
            m_lamp->show();
            QElapsedTimer lit;
            lit.start();
            while (lit.elapsed() < 510)
                QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
            m_lamp->hide();
            okButton()->show();
        }
        u.JV = LaboratoryState::instance().selectionOf(session()).milking;
    }

    bool save() override
    {
        UPARENO &u = record();
        if (formRequest() != ui::RequestCode::Insert)
            return FormWindow::save();
        if (u.RB == 0) {
            data::Result read;
            const int next = nextSampleNumber(*session(), u.SH_VLASNIKA, u.DATUM, &read);
            if (!read) {
                // A number guessed would take one already given: nothing is
                // saved, and the form keeps what was typed for the next OK.
                pairingTell(u"Redni broj kontrole nije određen (kontrole vlasnika za taj dan nisu pročitane), pa "
                            "kontrola nije upisana; uneto je ostalo u obrascu. Pritisnite OK ponovo; ako se greška "
                            "ponovi, javite je podršci.\n"_s
                                + read.error().engineWords(),
                            window());
                return false;
            }
            u.RB = qint16(next);
        } else if (data::TableAccess &a = access(); a.isOpen()) {
            // A typed number that repeats a pair of the owner and date, or a
            // bar code paired already, is told first; the save then refuses it.
            qint64 sameNumber = 0;
            qint64 sameBarcode = 0;
            data::Result read = a.count({UPARENO::F::SH_VLASNIKA, UPARENO::F::DATUM, UPARENO::F::RB},
                                        {u.SH_VLASNIKA, u.DATUM, u.RB}, &sameNumber);
            if (read)
                read = a.count({UPARENO::F::BCODE}, {u.BCODE}, &sameBarcode);
            if (!read) {
                // Whether the number is taken is not known: nothing is saved,
                // and the form keeps what was typed for the next OK.
                pairingTell(u"Nije provereno da li kontrola sa tim rednim brojem već postoji (kontrole nisu "
                            "pročitane), pa kontrola nije upisana; uneto je ostalo u obrascu. Pritisnite OK ponovo; "
                            "ako se greška ponovi, javite je podršci.\n"_s
                                + read.error().engineWords(),
                            window());
                return false;
            }
            if (sameNumber > 0 || sameBarcode > 0) {
                pairingTell(u"Kontrola sa tim rednim brojem već postoji!"_s, window());
                cancelButton()->setFocus();
            }
        }
        if (!FormWindow::save())
            return false;
        // The list behind shows the pair just written while the form stays open.
        if (auto *list = dynamic_cast<ui::ListWindow *>(ui::WindowController::of(call().caller)); list && list->list())
            list->list()->refresh();
        // The next bottle: the form stays open with a fresh row.
        u = UPARENO();
        primeRecord();
        refresh();
        if (ui::FormField *read = field(UPARENO::F::OCITANO))
            read->widget()->setFocus();
        return false;
    }

private:
    bool readAccepted(bool culledToo)
    {
        UPARENO &u = record();
        if (u.OCITANO.trimmed().isEmpty()) {
            // No read, no cow (a transponder no animal carries): nothing is written at OK.
            if (isAcceptingAll() && u.IDG == noAnimal()) {
                pairingTell(u"Krava nije nađena (! ID): izaberite kravu dugmetom pored polja ID ili upišite njen ID."_s,
                            window());
                return false;
            }
            return true;
        }
        const CowRead cow = findCowForRead(*session(), u.SH_VLASNIKA, u.OCITANO, culledToo);
        if (!cow.read) {
            // Unread is not unknown: the mark would say that the owner has no such cow.
            pairingTell(u"Grla vlasnika nisu pročitana, pa nije poznato koja je krava „%1“. Potvrdite očitani broj "
                        "ponovo; ako se greška ponovi, javite je podršci.\n"_s
                                .arg(u.OCITANO.trimmed())
                            + cow.read.error().engineWords(),
                        window());
            return false;   // the focus stays on the read
        }
        u.CS4 = cow.shortNumber;
        u.IDG = cow.animal;
        if (!cow.warning.isEmpty())
            pairingTell(cow.warning, window());
        refresh();
        if (!cow.found()) {
            // Leaving the read, a beep; at OK, also why nothing is written.
            if (isAcceptingAll())
                pairingTell(u"Krava „%1“ nije nađena ili ih ima više (! ID): izaberite kravu dugmetom pored "
                            u"polja ID ili upišite njen ID."_s.arg(u.OCITANO.trimmed()),
                            window());
            else
                QApplication::beep();
            return false;   // the focus stays on the read
        }
        return true;
    }

    void transponderAccepted()
    {
        const QString text = m_transponder->text().trimmed();
        if (text.isEmpty())
            return;
        // The transponder's animal (its number stands in the animal's name
        // field): its identifier without the country prefix.
        data::Result read;
        const QString found = animalIdByName(*session(), text, &read);
        UPARENO &u = record();
        u.OCITANO = found;
        if (!read)
            // Unread is not unknown: say so, and pair no cow meanwhile.
            pairingTell(u"Grla nisu pročitana, pa nije poznato koja krava nosi transponder „%1“. Potvrdite "
                        "transponder ponovo; ako se greška ponovi, javite je podršci.\n"_s.arg(text)
                            + read.error().engineWords(),
                        window());
        if (found.isEmpty()) {
            // No animal carries the transponder: no cow, whatever the read named before.
            u.IDG = noAnimal();
            u.CS4.clear();
            refresh();
            QApplication::beep();
            m_transponder->setFocus();
            return;
        }
        refresh();
        readAccepted(true);
    }

    bool animalAccepted()
    {
        UPARENO &u = record();
        const QString typed = u.IDG.trimmed();
        if (typed.isEmpty() || typed == noAnimal())
            return true;
        // The field's lookup has read the typed ID by GRL:PO_IDG before this:
        // found, or picked from the owner's animals when there is none; a
        // read that failed was told there and keeps the cursor in the field.
        u.OCITANO = u.IDG.mid(2, 10).trimmed();
        refresh();
        // The cow is named: the bottle's bar code is next, as after a pick,
        // unless the bottle is read already; then Enter goes on to the milk.
        if (ui::FormField *barcode = field(UPARENO::F::BCODE);
            barcode && !isAcceptingAll() && u.BCODE.trimmed().isEmpty())
            barcode->widget()->setFocus();
        return true;
    }

    QLineEdit *m_transponder = nullptr;
    QLabel *m_lamp = nullptr;
};

} // namespace

void registerPairing(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add({u"BrowseUpareno"_s, K::ListWindow, S::OwnSession, &ui::ListWindow::run<PairingList>});
    registry.add({u"SetUpari"_s, K::PlainWindow, S::CallersSession,
                  [](const ui::ProcedureCall &call) { return (new PairingDialog(call))->execute(); }, ui::DataUse::Writes});
    registry.add({u"KojiVlasnik"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<OwnerPicker>});
    registry.add(ui::FormWindow::procedure<PairingForm>(u"UpdateUPARENO"_s));
}

} // namespace krave::Internal
