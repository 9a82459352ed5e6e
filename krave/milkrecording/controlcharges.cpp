// From the pairing list, for its owner and control date: the cows without a
// sample "GRLA ZA KOJA NIJE UNETA KONTROLA" (BezKontrol) and the charge for
// the control "FINANSIJSKO ZADUŽENJE" (KontrolaZaduz).

#include "controlcharge.h"
#include "milkrecording_p.h"

#include "krave/laboratory/laboratory_p.h"
#include "krave_dict/dictionary.h"
#include "krave_dict/tables/UPARENO.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/XBEZ.h"
#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::Internal {

namespace {

// The owner and control date of the pairing list that calls.
LaboratoryState::Selection pairingOf(const data::Session *session)
{
    // The selection is looked up by session, so both windows find the right owner and date only
    // when they run in the session of the list that called them. That is why
    // registerControlCharges gives both of them the caller's session.
    return LaboratoryState::instance().selectionOf(session);
}

// A read-only list over the XBEZ work table. The rows do not exist when the window is called: the
// prepare step in declare names the table and has fillCowsWithoutSample fill it for the pairing's
// owner and date.
class CowsWithoutSample : public ui::ListWindow
{
public:
    using ui::ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        using X = XBEZ::F;
        d.title = u"GRLA ZA KOJA NIJE UNETA KONTROLA"_s;
        const auto cows = d.table<XBEZ>();
        // The list runs in the PO_ID4 key, and its locator searches CS4, the field shown in the
        // first column.
        d.order(u"&1) ID4"_s, XBEZ::Key::PO_ID4).locatorField = X::CS4;
        d.column(cows, u"ID4"_s, X::CS4, u"@N04B"_s);
        d.column(cows, u"IDG"_s, X::IDG, u"@s13"_s);
        d.column(cows, u"IME GRLA"_s, X::IME_GRLA, u"@s20"_s);
        d.column(cows, u"DATUM"_s, X::DATUM, u"@d5"_s);
        d.column(cows, u"Par."_s, X::RBR, u"@n2"_s);
        d.column(cows, u"Posl. tel."_s, X::DATUM_T, u"@d5b"_s);
        // This has to stay below the last column declaration: it walks the columns declared so
        // far, and one added after it would keep its own editable setting.
        for (ui::ListColumn &c : d.columns)
            c.editable = false;
        // The total counts rows, so it shows how many cows are left without a sample for this
        // control.
        d.total(u"UKUPNO"_s, ui::ListTotal::Count).caption = u"UKUPNO"_s;
        d.showTotals(u"@n5"_s, QString(), false);
        d.prepare(QString(), [this] {
            data::Session &s = *session();
            // The work table gets its run-time name before the fill below, so that the fill and
            // the list work on the same table of this session.
            s.setName(names::XbezName, u"#zzz_bez_k"_s);
            const LaboratoryState::Selection pairing = pairingOf(&s);
            // The check's window counts the cows looked at and those still without a sample.
            const ui::ProcessDeclaration look{.procedure = u"BezKontrol"_s, .title = u"PROVERA U TOKU..."_s,
                                              .cancellable = false, .doneText = QString(),
                                              .failedMessage = [](const data::Result &r) {
                                                  // The advice to the user is followed by the result's
                                                  // code, the mark "#Z" and the result's text, so a
                                                  // reported message can be traced back to this check.
                                                  return u"Provera nije završena, pa spisak krava bez uzorka može "
                                                         "biti nepotpun. Zatvorite spisak i pritisnite „Provera“ "
                                                         "ponovo; ako se greška ponovi, javite je podršci.\n"_s
                                                         + QString::number(r.code()) + u"#Z "_s + r.text();
                                              }};
            // The work captures the session, the pairing and the progress helper by reference, so
            // it has to be over when runProcess returns. Its outcome is not looked at here; a
            // failure reaches the user through failedMessage.
            ui::runProcess(look, [&](ui::ProcessRun &run) {
                const auto shown = [&run](int cows, int left) {
                    // With 120 cows looked at and 7 still without a sample the window reads
                    // "UKGRLA: 120   UKKONT: 7". The first arg fills %1 and the second %2, so the
                    // two numbers must keep this order.
                    run.setText(u"UKGRLA: %1   UKKONT: %2"_s.arg(cows).arg(left));
                };
                // Gives the window a text with zeros before the first cow has been looked at.
                shown(0, 0);
                return fillCowsWithoutSample(s, pairing.owner, pairing.date, nullptr, nullptr, shown);
            }, widget());
            // True whatever the check gave: after a failure the list still opens with the rows it
            // has, as the failure text warns.
            return true;
        }, {&XBEZ::def()});
    }
};

// The dialog for one charge, that of an owner on a control date. startup reads the stored charge
// and fills the fields, save writes them back, and the window closes as completed only after a
// successful write.
class ChargeDialog : public ui::WindowController
{
public:
    explicit ChargeDialog(const ui::ProcedureCall &call) : ui::WindowController(call, ui::ProcedureKind::PlainWindow) {}

protected:
    // Returns 0 when the window is built and ready, and 1 when the stored charge could not be
    // read.
    int startup() override
    {
        data::Session &s = *session();
        const LaboratoryState::Selection pairing = pairingOf(&s);
        // Owner and date are copied once, here. save uses these copies, so the charge goes to the
        // control the dialog was opened for even if the list's selection has moved on.
        m_owner = pairing.owner;
        m_date = pairing.date;
        setWindowTitle(u"FINANSIJSKO ZADUŽENJE"_s);
        auto *w = new QWidget;
        auto *form = new QFormLayout;
        // The number of paired samples of this owner on this date. It is shown as a help for
        // setting the amount and is not part of the charge that save writes.
        const int samples = data::scalar(s, u"SELECT COUNT(*) FROM {UPARENO} WHERE SH_VLASNIKA = :o AND DATUM = :d"_s,
                                         {{u"o"_s, m_owner}, {u"d"_s, m_date}})
                                .toInt();
        auto *count = new QLineEdit(core::Picture::cached(u"@n-7"_s).format(samples));
        count->setObjectName(u"BRGRLA"_s);
        count->setReadOnly(true);
        m_text = new QLineEdit;
        m_text->setObjectName(u"OPIS"_s);
        // QLineEdit applies the limit to text set by code as well as to typed text, so the stored
        // or default description set below is also held to 30 characters.
        m_text->setMaxLength(30);
        m_amount = new QLineEdit;
        m_amount->setObjectName(u"IZNOS"_s);
        // A charge that could not be read is not offered as none: OK would
        // remove it. The dialog does not open then.
        std::optional<std::pair<QString, double>> stored;
        if (const data::Result read = storedCharge(s, m_owner, m_date, &stored); !read) {
            ui::MessageBox::show(u"Zaduženje vlasnika %1 za kontrolu od %2 nije pročitano, pa prozor ne može da se "
                                 "otvori. Zatvorite prozor i pokušajte ponovo; ako se greška ponovi, javite je podršci.\n"_s
                                         .arg(m_owner.trimmed(), core::Picture::cached(u"@d6."_s).format(m_date))
                                     + read.error().engineWords(),
                                 u"FINANSIJSKO ZADUŽENJE"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true,
                                 call().caller);
            return 1;
        }
        // The read succeeded, so an empty `stored` means that there is no charge yet: the dialog
        // then proposes the default text for the date and an amount of zero.
        m_text->setText(stored ? stored->first : defaultChargeText(m_date));
        // save reads the field with this same picture. Keep the two alike, so that an amount the
        // user leaves untouched reads back as the value shown. The padding to the picture's width
        // is trimmed off.
        m_amount->setText(core::Picture::cached(u"@n-17.2"_s).format(stored ? stored->second : 0.0).trimmed());
        form->addRow(u"Broj grla"_s, count);
        form->addRow(u"Opis"_s, m_text);
        form->addRow(u"Iznos zaduženja"_s, m_amount);
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        auto *layout = new QVBoxLayout(w);
        // The form has no parent until now; adding it to the layout of `w` makes `w` the parent of
        // its fields.
        layout->addLayout(form);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(w);
        // OK does not close the window by itself: save decides, because a refused amount or a
        // failed write must leave it open. Cancel ends the dialog directly and writes nothing.
        connect(ok, &QPushButton::clicked, this, [this] { save(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // Runs in three steps: read the amount, write the charge, finish. A failure in either of the
    // first two returns early and keeps the window with what was typed.
    void save()
    {
        data::Session &s = *session();
        // An amount that does not read is refused over its field, nothing written.
        const core::TypedValue typed = ui::readEntry(m_amount, u"Iznos zaduženja"_s, core::Picture::cached(u"@n-17.2"_s));
        if (!typed)
            return;
        const core::Decimal amount = typed.number();
        // This is the owner record the session holds at the moment, not a fresh read, so it may
        // belong to another owner. The name is taken only when the codes agree, and stays empty
        // otherwise. Both codes are trimmed first, so "0123 " matches "0123".
        VLASNICI &owner = s.record<VLASNICI>();
        const ControlCharge charge{.owner = m_owner,
                                   .ownerName = owner.SH_VLASNIKA.trimmed() == m_owner.trimmed() ? owner.IME : QString(),
                                   .date = m_date,
                                   .description = m_text->text(),
                                   .amount = amount.toDouble()};
        if (data::Result r = writeControlCharge(s, charge); !r) {
            // Written whole or not at all: the earlier charge of the date stands.
            ui::MessageBox::show(u"Zaduženje nije upisano; ranije zaduženje za taj datum, ako postoji, ostalo je "
                                 "nepromenjeno, a uneto je ostalo u prozoru. Pritisnite OK ponovo; ako se greška "
                                 "ponovi, javite je podršci.\n"_s
                                     + r.error().engineWords(),
                                 u"FINANSIJSKO ZADUŽENJE"_s, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, window());
            return;
        }
        // Reached only after the write succeeded, so Completed tells the caller that the charge is
        // stored.
        finish(ui::ResponseCode::Completed);
    }

    // Set in startup before the stored charge is read, and not changed afterwards.
    QString m_owner;
    qint32 m_date = 0;
    // Both fields are null until startup creates them; save may run only after that, which holds
    // because the OK button is connected at the end of startup.
    QLineEdit *m_text = nullptr;
    QLineEdit *m_amount = nullptr;
};

} // namespace

// Both procedures run in the caller's session, which carries the selection and the work table's
// name. Only the charge dialog is marked as writing data.
void registerControlCharges(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add({u"BezKontrol"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<CowsWithoutSample>});
    registry.add({u"KontrolaZaduz"_s, K::PlainWindow, S::CallersSession,
                  [](const ui::ProcedureCall &call) { return (new ChargeDialog(call))->execute(); }, ui::DataUse::Writes});
}

} // namespace krave::Internal
