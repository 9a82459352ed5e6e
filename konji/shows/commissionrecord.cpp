/*
 * Runs the list window and the row form in which the show rows of one head are worked on. The list
 * takes its key from the SMOTRAN buffer when it is declared, so that head must already be loaded
 * in the shared session. Its buttons pass work on the whole head to OwnerHeads through
 * runOnHead(), while single rows go to the form, which fills a new row from the register and
 * refuses a horse entered under another head of the same show. On closing, the list counts the
 * head's rows again and stores the number in the head.
 */
#include "commissionrecord.h"

#include "ownerheads.h"
#include "rudivshowprofile.h"
#include "rudivshowwindows.h"
#include "konji/frame/failuremessage.h"

#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/SMOTRAN.h"
#include "rudiv_dict/tables/SMOTRAS.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "common/shows/showwindows.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtGui/QShortcut>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using common::shows::StepResult;
using common::shows::windowparts::showFailure;

// The four values that identify a head. Owner and breed are trimmed, so that keys built from
// padded and unpadded text compare alike.
HeadKey headOf(const SMOTRAN &head)
{
    return {head.GODINA, head.OZNAKA, head.SH_VLASNIKA.trimmed(), head.RASA.trimmed()};
}

// The engine's work on the head in the buffer; a failure is told, `undone`
// first (each work is one transaction: it says that nothing changed).
void runOnHead(data::Session &s, QWidget *parent, const QString &undone,
               const std::function<StepResult(OwnerHeads &, const HeadKey &)> &work)
{
    // open() must succeed before `work` is called; if it fails, its result takes the place of the
    // work's and goes the same way to the message. The key is read from the buffer at the moment
    // of the call.
    OwnerHeads heads(s, showProfile());
    StepResult r;
    r.result = heads.open();
    if (r.ok())
        r = work(heads, headOf(s.record<SMOTRAN>()));
    else
        r.message = common::shows::windowparts::failureText(r.result);
    if (!r.ok())
        tellFailure(undone, r.result, r.message, parent);
}

bool asked(const QString &question, const QString &caption, QWidget *parent)
{
    // Buttons are numbered from 1 in the order of "DA|NE", so only DA gives true.
    return ui::MessageBox::show(question, caption, ui::MessageIcon::Question, u"DA|NE"_s, 1, false, parent) == 1;
}

// ObradaZapisnika: the rows of the head in the SMOTRAN buffer of its breed.
class RecordList : public ui::ListWindow
{
public:
    explicit RecordList(const ui::ProcedureCall &call) : ui::ListWindow(call) {}

protected:
    void declare(ui::ListDeclaration &declaration) override
    {
        using J = data::View::Join;
        using S = SMOTRAS::F;
        const SMOTRAN &head = session()->record<SMOTRAN>();
        // A copy of the key, taken once. The later steps that use m_head, such as the count on
        // closing, stay with the head the window was opened on even if the buffer moves.
        m_head = headOf(head);
        ui::ListOf<SMOTRAS> d;
        d.title = u"SMOTRA"_s;
        d.form = u"UpdateSMOTRAS"_s;
        // Left outer, so a row whose chip is not in the register stays in the list with its
        // register columns (chip, name, date) empty.
        const auto horse = d.join<KONJI>(J::LeftOuter, {{S::MIKROCIP, KONJI::F::MIKROCIP}});
        const auto owner = d.join<VLASNICI>(J::LeftOuter, {{S::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
        d.order(u"&1) MIKROČIP"_s, SMOTRAS::Key::PO_MIKROCIPU).locatorField = S::MIKROCIP.index;
        d.column(u"RED BR O"_s, S::RED_BR_O, u"@n5"_s);
        d.column(u"RED.BR"_s, S::RED_BR, u"@n5"_s);
        d.column(horse, u"MIKROCIP"_s, KONJI::F::MIKROCIP, u"@s15"_s);
        d.column(horse, u"IME GRLA"_s, KONJI::F::IME_GRLA, u"@s20"_s);
        d.column(horse, u"DATUM"_s, KONJI::F::DATUM, u"@d6b"_s);
        d.column(u"POL"_s, S::POL, u"@s1"_s);
        d.column(u"KL."_s, S::KLASA, u"@s3"_s);
        d.column(u"VG"_s, S::VG, u"@n3b"_s);
        d.column(u"OG"_s, S::OG, u"@n3b"_s);
        d.column(u"OC"_s, S::OC, u"@n3b"_s);
        d.column(u"ZIGOVI"_s, S::ZIGOVI, u"@s10"_s);
        d.column(u"OTAC IME"_s, S::OTAC_IME, u"@s15"_s);
        d.column(u"MAJKA IME"_s, S::MAJKA_IME, u"@s15"_s);
        d.column(u"KLASA"_s, S::KLASA, u"@s3"_s);
        d.column(owner, u"IME VLASNIKA"_s, VLASNICI::F::IME, u"@s20"_s);
        d.column(owner, u"ADRESA"_s, VLASNICI::F::ADRESA, u"@s20"_s);
        // The value functions capture this local copy, so they do not depend on the window object.
        // The names given to them are the ones the filter text below refers to.
        const HeadKey key = m_head;
        d.value(u"godina"_s, [key] { return key.year; });
        d.value(u"oznaka"_s, [key] { return key.mark; });
        d.value(u"vlasnik"_s, [key] { return key.owner; });
        d.value(u"rasa"_s, [key] { return key.breed; });
        d.filter = u"SMO:GODINA = godina AND SMO:OZNAKA = oznaka AND SMO:SH_VLASNIKA = vlasnik AND SMO:RASA = rasa"_s;
        // "&UPIT": the query by example over the record's columns.
        d.queryFromColumns(u"ObradaZapisnika"_s);
        d.total(u"UKGRLA"_s, ui::ListTotal::Count);
        // Greys the rows flagged UKLONISAPOJEDINACNOG, the same rows that the per-holding print
        // leaves out.
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, S::UKLONISAPOJEDINACNOG).toInt() == 1) {
                c.text = common::shows::windowparts::grey();
                c.selectedText = common::shows::windowparts::grey();
            }
            return c;
        };
        // Works on the whole head: the list's current filter is passed in but not used, so rows
        // hidden by a query are covered too. needsRows is false because the work takes the head's
        // key, not a selected row.
        d.action({.name = u"scores"_s, .text = u"PREUZMI OCENE"_s,
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) {
                      if (asked(u"Preuzmi ocene iz maticne evidencije?"_s, u"PREUZMI OCENE"_s, window()))
                          runOnHead(*session(), window(), u"Ocene nisu preuzete iz matične evidencije: zapisnik je ostao kakav je bio."_s,
                                    [](OwnerHeads &h, const HeadKey &k) { return h.takeOverMeasures(k); });
                  },
                  .needsRows = false});
        d.action({.name = u"classes"_s, .text = u"PREUZMI KLASE"_s,
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) {
                      if (asked(u"Preuzimanje klasa iz maticne evidencije?"_s, u"PREUZMI KLASE"_s, window()))
                          runOnHead(*session(), window(), u"Klase nisu preuzete iz matične evidencije: zapisnik je ostao kakav je bio."_s,
                                    [](OwnerHeads &h, const HeadKey &k) { return h.takeOverClasses(k); });
                  },
                  .needsRows = false});
        // Prints the per-holding record for the breed of the head that the window was opened on.
        d.action({.name = u"print"_s, .text = u"ISPIS"_s,
                  .run = [this](ui::ListWindow &list, const data::FilterExpression &) {
                      startCommissionRecord(list, m_head.breed, RecordKind::Holding);
                  }});
        // The button appears only after Ctrl+D has set m_deleteShown. The flag is cleared whether
        // or not the deletion succeeded, so another run needs the key again. This action puts no
        // question of its own before the rows are deleted.
        d.action({.name = u"deleteAll"_s, .text = u"OBRIŠI SVE"_s,
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) {
                      runOnHead(*session(), window(), u"Grla zapisnika nisu obrisana: zapisnik je ostao kakav je bio."_s,
                                [](OwnerHeads &h, const HeadKey &k) { return h.deleteRows(k); });
                      m_deleteShown = false;
                  },
                  .visible = [this] { return m_deleteShown; }});
        declaration = std::move(d);
    }

    // A non-zero result from the base means that the window does not start, and it is passed on
    // before any label is created.
    int startup() override
    {
        if (const int refused = ListWindow::startup())
            return refused;
        // The name comes from the VLASNICI buffer, so the owner's record has to be loaded in the
        // session along with the head.
        auto *top = new QLabel(session()->record<VLASNICI>().IME.trimmed() + u"   "_s + m_head.breed);
        top->setObjectName(u"head"_s);
        topArea()->insertWidget(0, top);
        // The labels need no delete: adding them to the areas' layouts gives them a Qt parent,
        // which destroys them.
        m_count = new QLabel;
        m_count->setObjectName(u"count"_s);
        bottomArea()->addWidget(m_count);
        const auto showCount = [this] {
            m_count->setText(u"Ukupno grla: %1"_s.arg(list()->total(u"UKGRLA"_s).toLongLong()));
        };
        // The direct call after the connect fills the label for totals that were computed before
        // the signal was connected. This figure follows the list's query, unlike the one stored in
        // shutdown().
        connect(list(), &ui::RecordListView::totalsChanged, this, showCount);
        showCount();
        return 0;
    }

    void afterOpen() override
    {
        ListWindow::afterOpen();
        // The key only sets the flag; updateButtons() is what makes the window ask the action's
        // visible function again.
        connect(common::shows::windowparts::alertKey(window(), QKeySequence(Qt::CTRL | Qt::Key_D), u"deleteAllKey"_s),
                &QShortcut::activated, this, [this] {
                    m_deleteShown = true;
                    updateButtons();
                });
    }

    // The head keeps the number of all its rows of its breed, whatever the list's query shows.
    void shutdown() override
    {
        // The base shuts down first; the session is still used afterwards for the count.
        ListWindow::shutdown();
        data::Session &s = *session();
        // A finished head is left untouched: its number is neither counted nor stored again.
        if (s.record<SMOTRAN>().ZAVRSEN != 0)
            return;
        // Counts in the table by the saved key, where the list's own total would give too small a
        // number while a query is active.
        data::Statement count(s, u"SELECT COUNT(*) FROM {SMOTRAS} WHERE GODINA = :y AND OZNAKA = :m AND SH_VLASNIKA = :owner "
                                 "AND RASA = :breed"_s);
        count.bind(u"y"_s, m_head.year);
        count.bind(u"m"_s, m_head.mark);
        count.bind(u"owner"_s, m_head.owner);
        count.bind(u"breed"_s, m_head.breed);
        // A count that was not read or stored leaves "BROJ GRLA" as it was: told, since it no longer
        // matches the record's rows.
        const QString unstored = u"Broj grla zapisnika nije upisan u zaglavlje: „BROJ GRLA“ je ostao %1. Zatvorite "
                                 u"zapisnik ponovo kad greška prođe."_s.arg(s.record<SMOTRAN>().UKGRLA);
        // COUNT(*) without grouping yields one row, so a missing row points to a failed read;
        // readResult() then supplies the reason for the message.
        data::Result read = count.exec();
        if (read && !count.next())
            read = count.readResult();
        if (!read) {
            tellFailure(unstored, read, common::shows::windowparts::failureText(read), window());
            return;
        }
        const int rows = count.value(0).toInt();
        OwnerHeads heads(s, showProfile());
        // The buffer takes the new number only once it is stored, so both stay equal. With 12 in
        // the head and 14 rows counted, success puts 14 in both, while a failure leaves 12, the
        // figure the message quotes.
        if (const data::Result stored = heads.storeRowCount(m_head, rows); stored)
            s.record<SMOTRAN>().UKGRLA = rows;
        else
            tellFailure(unstored, stored, common::shows::windowparts::failureText(stored), window());
    }

    // Gives a new row the year, mark and owner of the window's head. The list also filters by
    // RASA, which is not set here, so the row shows up only once its breed matches as well.
    void primeRecord() override
    {
        SMOTRAS &row = session()->record<SMOTRAS>();
        row.GODINA = qint16(m_head.year);
        row.OZNAKA = qint16(m_head.mark);
        row.SH_VLASNIKA = m_head.owner;
    }

private:
    HeadKey m_head;
    bool m_deleteShown = false;
    QLabel *m_count = nullptr;
};

// UpdateSMOTRAS: a show row; a new row is filled from the horse its chip names.
class RowForm : public ui::FormOf<SMOTRAS>
{
public:
    using FormOf::FormOf;

protected:
    using F = SMOTRAS::F;

    void declare() override
    {
        setTable(u"Form SMOTRAS"_s);
        addTab(u"&1) General"_s);
        // The fill runs when a chip has been accepted. The handler returns true even if the fill
        // failed, so the chip itself stays in the form.
        entry(u"Mikročip:"_s, F::MIKROCIP, u"@s20"_s)
            .lookup(ui::fieldOf(KONJI::F::MIKROCIP), KONJI::Key::PK_MIKROCIP, u"KonjiVlasnika"_s)
            .onAccepted([this](ui::FormField &) {
                fillFromHorse();
                return true;
            });
        // The stored texts are compared literally by categoryCount(). A changed spelling would
        // make the row print without an abbreviation and count only in the grand total.
        optionGroup(F::KATEGORIJA,
                    {{u"Grlo"_s, u"Grlo"_s},
                     {u"Priplodno grlo"_s, u"Priplodno grlo"_s},
                     {u"Podmladak 1-3 god."_s, u"Podmladak 1-3 god."_s},
                     {u"Podmladak od 6 mes."_s, u"Podmladak od 6 mes."_s},
                     {u"Kastrat A"_s, u"Kastrat A"_s},
                     {u"Kastrat B"_s, u"Kastrat B"_s}},
                    u"Kategorija:"_s);
        entry(u"Klasa:"_s, F::KLASA, u"@s3"_s);
        entry(u"VG:"_s, F::VG, u"@n3"_s);
        entry(u"OG:"_s, F::OG, u"@n3"_s);
        entry(u"OC:"_s, F::OC, u"@n3"_s);
        // Kept by pointer because onRefresh() switches this one field on and off.
        m_points = &entry(u"Broj bodova:"_s, F::BROJ_BODOVA, u"@n7.2"_s);
        entry(u"Napomena:"_s, F::NAPOMENA, u"@s60"_s);
        entry(u"Broj GME:"_s, F::BROJ_GME, u"@s20"_s);
        entry(u"Redni broj:"_s, F::RED_BR, u"@n5"_s);
        entry(u"Rasa:"_s, F::RASA, u"@s30"_s);
        entry(u"Ime grla:"_s, F::IME_GRLA, u"@s100"_s);
        entry(u"Deo:"_s, F::DEO, u"@s1"_s);
        entry(u"Otac ime:"_s, F::OTAC_IME, u"@s100"_s);
        entry(u"Otac broj GME:"_s, F::OTAC_BROJ_GME, u"@s20"_s);
        entry(u"Majka čip:"_s, F::MAJKA_CIP, u"@s20"_s);
        entry(u"Otac čip:"_s, F::OTAC_CIP, u"@s20"_s);
        date(u"Datum rođenja :"_s, F::DATUM_R, u"@d6b"_s);
        date(u"Datum posl.zdreb/prip."_s, F::DATUM_P_PUNJENJA, u"@d6b"_s);
        entry(u"Majka ime:"_s, F::MAJKA_IME, u"@s100"_s);
        entry(u"Majka broj GME:"_s, F::MAJKA_BROJ_GME, u"@s20"_s);
        entry(u"Deo majke:"_s, F::MAJKA_DEO, u"@s1"_s);
        entry(u"Deo oca:"_s, F::OTAC_DEO, u"@s1"_s);
        entry(u"Boja grla:"_s, F::BOJA_GRLA, u"@s30"_s);
        entry(u"ZIGOVI:"_s, F::ZIGOVI, u"@s20"_s);
        entry(u"Redni broj odg.:"_s, F::RED_BR_O, u"@n5"_s);
        checkBox(F::UKLONISAPOJEDINACNOG, u"UKLONI SA ZAPISNIKA"_s);
        optionGroup(F::POL, {{u"M"_s, u"M"_s}, {u"Ž"_s, u"Ž"_s}}, u"POL:"_s);
        // Calls onRefresh() directly, so that ticking the box locks or frees the points at once.
        checkBox(F::TRAJNO, u"TRAJNO OCENJENO"_s).onAccepted([this](ui::FormField &) {
            onRefresh();
            return true;
        });
        date(u"Datum smotre:"_s, F::DATUMSMOTRE, u"@d6b"_s);
        entry(u"HID:"_s, F::HID, u"@s12"_s);
    }

    void onRefresh() override
    {
        // m_points is null until declare() has run, hence the test. The points can be edited only
        // while TRAJNO is 0 and the form is not opened for viewing.
        if (m_points)
            m_points->setEnabled(record().TRAJNO == 0 && formRequest() != ui::RequestCode::View);
    }

    void afterOpen() override
    {
        FormOf::afterOpen();
        // Taken after the base has opened the form and before the user edits anything; trimmed,
        // because validate() compares it with trimmed pairs.
        m_opened = {record().SH_VLASNIKA.trimmed(), record().RASA.trimmed()};
    }

    // A horse is shown once a show: on the head of another owner or breed of
    // the same year and mark it would be numbered, scored and written back
    // to the register twice. The row on this head itself (and, on a change,
    // the head the row was opened on) is left to the table's key.
    bool validate() override
    {
        // Without a chip there is nothing to look for, and a deletion cannot add a horse twice, so
        // both pass without a query.
        const QString chip = record().MIKROCIP.trimmed();
        if (chip.isEmpty() || formRequest() == ui::RequestCode::Delete)
            return true;
        // The owner is joined only for the message, and as a left join, so a row whose owner is
        // missing still counts as found. UPPER on both sides makes the chip comparison ignore
        // case.
        data::Statement st(*session(), u"SELECT s.SH_VLASNIKA, s.RASA, v.IME FROM {SMOTRAS} s "
                                       u"LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = s.SH_VLASNIKA "
                                       u"WHERE s.GODINA = :y AND s.OZNAKA = :m AND UPPER(s.MIKROCIP) = UPPER(:chip) "
                                       u"ORDER BY s.SH_VLASNIKA, s.RASA"_s);
        st.bind(u"y"_s, record().GODINA);
        st.bind(u"m"_s, record().OZNAKA);
        st.bind(u"chip"_s, chip);
        const std::pair<QString, QString> own{record().SH_VLASNIKA.trimmed(), record().RASA.trimmed()};
        data::Result read = st.exec();
        while (read && st.next()) {
            const std::pair<QString, QString> other{st.value(0).toString().trimmed(), st.value(1).toString().trimmed()};
            // Changing a row from owner A to owner B still finds the stored row under A: that one
            // equals m_opened and is skipped. A row under a third owner C matches neither pair and
            // stops the save.
            if (other == own || (formRequest() == ui::RequestCode::Change && other == m_opened))
                continue;
            const QString horse = record().IME_GRLA.trimmed();
            ui::MessageBox::beep();
            ui::MessageBox::show(
                u"Grlo %1(mikročip %2) je već upisano na ovoj smotri (%3, oznaka %4) u zaglavlju vlasnika %5 %6, "
                u"rasa %7, pa red nije sačuvan: grlo se na jednoj smotri ocenjuje jednom.\nUpišite mikročip drugog grla "
                u"ili grlo uklonite iz onog zaglavlja; uneto je ostalo u obrascu."_s
                    .arg(horse.isEmpty() ? QString() : u"„"_s + horse + u"“ "_s, chip)
                    .arg(record().GODINA)
                    .arg(record().OZNAKA)
                    .arg(other.first, st.value(2).toString().trimmed(), other.second),
                QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, window());
            field(F::MIKROCIP)->setFocus();
            return false;
        }
        // The loop also ends when a read breaks off, which would look like "no duplicate found".
        // readResult() tells the two apart, and a failure refuses the save just as a duplicate
        // does.
        if (read)
            read = st.readResult();
        if (!read) {
            tellFailure(u"Redovi smotre nisu pročitani, pa nije provereno da li je grlo već na smotri: red nije sačuvan, "
                        u"a uneto je ostalo u obrascu. Pokušajte ponovo."_s,
                        read, common::shows::windowparts::failureText(read), window());
            return false;
        }
        return true;
    }

private:
    // The row of a new line from the horse of its chip, as the head's fill builds it.
    void fillFromHorse()
    {
        // Only a new row is filled; changing the chip of an existing row leaves its other values
        // as they were.
        if (formRequest() != ui::RequestCode::Insert)
            return;
        // The head in the buffer supplies both the key and the show date for rowFill(), which
        // reports its failure through `read`.
        const SMOTRAN &head = record<SMOTRAN>();
        OwnerHeads heads(*session(), showProfile());
        data::Result read = heads.open();
        QList<std::pair<QString, QVariant>> filled;
        if (read)
            filled = heads.rowFill(headOf(head), head.DATUM, record().MIKROCIP, &read);
        // A horse read in part would be stored with what failed left empty: the form keeps what it holds.
        if (!read) {
            tellFailure(u"Podaci grla nisu preuzeti iz matične evidencije: obrazac je ostao kakav je bio."_s, read, QString(),
                        window());
            return;
        }
        // Saved before the loop, since the fill may overwrite the category with an empty one.
        const QString keptCategory = record().KATEGORIJA;
        // The fill comes as column names with values. A name that SMOTRAS does not have gives an
        // index below 0 and is skipped.
        for (const auto &[column, value] : filled) {
            const int field = SMOTRAS::def().fieldIndex(column.toLatin1().constData());
            if (field >= 0)
                (void)data::setFieldValue(SMOTRAS::def(), &record(), field, value);
        }
        // A horse below the youngest band keeps the category chosen.
        if (record().KATEGORIJA.trimmed().isEmpty())
            record().KATEGORIJA = keptCategory;
        // The values were written straight into the record, so the form's fields have to be
        // refreshed to show them.
        refresh();
    }

    ui::FormField *m_points = nullptr;
    std::pair<QString, QString> m_opened;   // the owner and breed of the row as it was opened
};

} // namespace

void registerCommissionRecord(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"ObradaZapisnika"_s, K::ListWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        // A finished record is refused before the window is built. Without a session the test is
        // skipped and the call goes on to ListWindow::run.
        if (call.session && call.session->record<SMOTRAN>().ZAVRSEN == 1) {
            ui::MessageBox::beep();
            ui::MessageBox::show(u"ZAPISNIK JE GOTOV, ZABRANJENE SU PROMENE!"_s, QString(), ui::MessageIcon::Exclamation,
                                 u"&OK"_s, 1, false, call.caller);
            return ui::ResponseCode::Cancelled;
        }
        return ui::ListWindow::run<RecordList>(call);
    });
    // Registered under the name that the list gives as its form, so the two strings must stay
    // equal.
    r.add(ui::FormWindow::procedure<RowForm>(u"UpdateSMOTRAS"_s));
}

} // namespace rudiv
