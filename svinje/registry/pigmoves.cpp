/*
 * Moves pigs to another owner, tattoo or breeder and takes along the litters, matings, chosen
 * young animals and open commission lines that name them. movePig does the work for one pig: it
 * fetches the pig, checks that the tattoo is free, then rewrites the references and the pig's row
 * in one transaction. One window class serves four procedures, which differ in the entries they
 * show and in what OK runs. The windows share their last entries through pigMoveEntries(), which
 * also fills the next window that opens. Outcomes come back as a PigMoveResult, and the window
 * turns them into messages.
 */
#include "pigmoves.h"

#include "svinje/frame/failuretext.h"
#include "transfers.h"

#include "svinje/frame/messages.h"

#include "svinje_dict/tables/KZNAL.h"
#include "svinje_dict/tables/KZSTA_K.h"
#include "svinje_dict/tables/KZSTA_N.h"
#include "svinje_dict/tables/KZSTA_NZ.h"
#include "svinje_dict/tables/ODABRANO.h"
#include "svinje_dict/tables/ODGAJIVAC.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "platform/data/exec.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "common/frame/workingyear.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// The commission lines of the show year under the pig's owner that still
// hold the old tattoo, except those of a finished commission record. The
// lines are filed under the owner they were made for: a tattoo change that
// also moves the pig renames them where they are.
QString openLinesSql(const char *lines)
{
    // The table name goes into every %1 at once, as QString::arg replaces all places of the same
    // number. A line is held back only if a header with the same year, owner, mark, type and breed
    // has GOTOV other than 0; a line without any header is renamed too. Only TETOVIR is set, so
    // the line keeps its owner.
    return u"UPDATE {%1} SET TETOVIR = :nt WHERE GODINA = :year AND SH_VLASNIKA = :oo AND TETOVIR = :ot "
           "AND NOT EXISTS (SELECT 1 FROM {KZNAL} h WHERE h.GODINA = {%1}.GODINA AND h.SH_VLASNIKA = {%1}.SH_VLASNIKA "
           "AND h.OZNAKA = {%1}.OZNAKA AND h.TIP = {%1}.TIP AND h.RASA = {%1}.RASA AND h.GOTOV <> 0)"_s
        .arg(QLatin1String(lines));
}

// The tables a move writes, the pigs' too.
data::Result openMoveTables(data::Session &session)
{
    return data::openTableList(session, {&SVINJE::def(), &SPRAS::def(), &PRIPUST::def(), &ODABRANO::def(), &KZNAL::def(),
                                      &KZSTA_NZ::def(), &KZSTA_K::def(), &KZSTA_N::def()});
}

} // namespace

// Rewrites the rows that point at the pig, not the pig itself. A sow is named by owner and tattoo,
// a boar by breeder and tattoo, hence the two branches. `breeder` is the breeder before the move.
// It opens no transaction, so the caller must wrap it together with the pig's update, and it
// expects trimmed texts, as movePig passes them.
data::Result movePigReferences(data::Session &session, const PigMove &move, bool boar, const QString &breeder)
{
    if (data::Result r = openMoveTables(session); !r)
        return r;
    // An empty new tattoo or breeder means that it stays as it is.
    const QString tattoo = move.newTattoo.isEmpty() ? move.oldTattoo : move.newTattoo;
    const QString newBreeder = move.newBreeder.isEmpty() ? breeder : move.newBreeder;
    // Compared exactly, so a change of case alone, "a12" to "A12", is carried into the references
    // too.
    const bool retag = tattoo != move.oldTattoo;
    // One set of values serves all the statements; each names only those it needs. The year is
    // used by the commission lines alone, so a move that keeps the tattoo can pass 0.
    const QVariantMap v{{u"oo"_s, move.oldOwner}, {u"ot"_s, move.oldTattoo}, {u"no"_s, move.newOwner},
                        {u"nt"_s, tattoo},        {u"b"_s, breeder},          {u"nb"_s, newBreeder},
                        {u"year"_s, move.showYear}};
    QStringList steps;
    if (!boar) {
        // The young animals chosen from her litters go with the litters they
        // name, a new owner alone too: left behind, they would name a litter
        // that is no longer there.
        steps << u"UPDATE {SPRAS} SET SH_VLAM = :no, TETOVIRM = :nt WHERE SH_VLAM = :oo AND TETOVIRM = :ot"_s
              << u"UPDATE {PRIPUST} SET SH_V = :no, TETOVIR_K = :nt WHERE SH_V = :oo AND TETOVIR_K = :ot"_s
              << u"UPDATE {ODABRANO} SET SH_VLAM = :no, TETOVIRM = :nt WHERE SH_VLAM = :oo AND TETOVIRM = :ot"_s;
        // Sows and gilts may stand in either of these two tables, boars in KZSTA_N. When the owner
        // alone changes, the lines need no update, since they stay under the old owner.
        if (retag)
            steps << openLinesSql("KZSTA_NZ") << openLinesSql("KZSTA_K");
    } else if (retag || newBreeder.compare(breeder, Qt::CaseInsensitive) != 0) {
        // Neither statement looks at the owner. A boar that goes from owner 0100 to 0200 with the
        // same tattoo and breeder therefore has no steps at all, and only its own row changes.
        steps << u"UPDATE {SPRAS} SET SH_VLAO = :nb, TETOVIRO = :nt WHERE SH_VLAO = :b AND TETOVIRO = :ot"_s
              << u"UPDATE {PRIPUST} SET SH_O = :nb, TETOVIR_O = :nt WHERE SH_O = :b AND TETOVIR_O = :ot"_s;
        if (retag)
            steps << openLinesSql("KZSTA_N");
    }
    // Stops at the first failure and leaves undoing the earlier statements to the caller's
    // transaction.
    for (const QString &sql : steps)
        if (data::Result r = data::exec(session, sql, v); !r)
            return r;
    return {};
}

std::optional<int> moveShowYear(QWidget *parent)
{
    // With no working year set the answer is 0, and the move goes on without asking. An empty
    // optional, which can come only from workingYear, makes the caller give up the move.
    if (ui::AppState::instance().setting(common::workingYearSetting()).trimmed().isEmpty())
        return 0;
    return common::workingYear(parent);
}

// Finds the pig by its old owner and tattoo, so both must be given. It uses the session's SVINJE
// buffer as its work area, and whatever row the caller had there is overwritten.
PigMoveResult movePig(data::Session &session, const PigMove &moveIn)
{
    PigMove move = moveIn;
    // Works on a copy, so the caller's move keeps its text. Trimming comes before the tests for
    // emptiness, so a tattoo of blanks also counts as not given.
    for (QString *text : {&move.oldOwner, &move.oldTattoo, &move.newOwner, &move.newTattoo, &move.newBreeder})
        *text = text->trimmed();
    const QString tattoo = move.newTattoo.isEmpty() ? move.oldTattoo : move.newTattoo;
    PigMoveResult out;
    if (data::Result r = openMoveTables(session); !r) {
        out.error = r;
        return out;
    }
    data::TableAccess &pigs = session.access<SVINJE>();
    SVINJE &pig = session.record<SVINJE>();
    // The whole buffer is reset before the two key fields are set, so nothing of an earlier row
    // stays in it.
    pig = SVINJE();
    pig.SH_VLASNIKA = move.oldOwner;
    pig.TETOVIR = move.oldTattoo;
    if (data::Result r = pigs.fetch(SVINJE::Key::PO_V_TET); !r) {
        // A pig that is not there is told apart from a read that failed, because the windows word
        // the two differently; the error is kept for both.
        out.outcome = r.code() == data::RecordNotFound ? PigMoveOutcome::NoSuchPig : PigMoveOutcome::Failed;
        out.error = r;
        return out;
    }
    // Must be read now, before the transaction puts the new breeder into the same buffer: the
    // boar's references are searched by the old one.
    const QString breeder = pig.SH_ODG.trimmed();
    const QString newBreeder = move.newBreeder.isEmpty() ? breeder : move.newBreeder;
    // A move that changes nothing but the case of letters has no new tattoo to collide with, so it
    // skips the count and goes straight to the update.
    const bool same = move.newOwner.compare(move.oldOwner, Qt::CaseInsensitive) == 0
                      && tattoo.compare(move.oldTattoo, Qt::CaseInsensitive) == 0
                      && newBreeder.compare(breeder, Qt::CaseInsensitive) == 0;
    if (!same) {
        // Another pig under the new owner, or bred by the new breeder, with
        // the tattoo; the pig itself as it is stored, whatever the case it was
        // asked for in. A count that could not be read is no answer: the move
        // waits for one.
        data::Result read;
        // Moving 57 from owner 0100 to 0200 counts 1 if 0200 already has a 57, or if another pig
        // numbered 57 comes from the same breeder. The last condition leaves out the moving pig.
        // Without it, a pig that keeps its tattoo and breeder would match SH_ODG = :b itself, and
        // every plain change of owner would end as a duplicate.
        const QVariant taken =
            data::scalar(session, u"SELECT COUNT(*) FROM {SVINJE} WHERE TETOVIR = :t "
                                  "AND (SH_VLASNIKA = :o OR SH_ODG = :b) AND NOT (SH_VLASNIKA = :oo AND TETOVIR = :ot)"_s,
                         {{u"o"_s, move.newOwner}, {u"t"_s, tattoo}, {u"b"_s, newBreeder},
                          {u"oo"_s, pig.SH_VLASNIKA.trimmed()}, {u"ot"_s, pig.TETOVIR.trimmed()}},
                         &read);
        if (!read || !taken.isValid()) {
            // A query that succeeds but gives no value is turned into an error too, so the message
            // has a cause to show.
            out.error = read ? data::Result(data::Error(data::RecordNotFound, u"The count of the tattoo gave no row."_s)) : read;
            out.checkUnread = true;
            return out;
        }
        if (taken.toInt() > 0) {
            out.outcome = PigMoveOutcome::Duplicate;
            return out;
        }
    }
    const bool boar = pig.POL.trimmed() == "M"_L1;
    // The references and the pig's row go together. Were one written without the other, litters
    // and matings would name an owner and tattoo that no pig has.
    out.error = data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result r = movePigReferences(session, move, boar, breeder); !r)
            return r;
        // The new values reach the buffer only after the references have been rewritten without
        // error.
        pig.SH_VLASNIKA = move.newOwner;
        pig.SH_ODG = newBreeder;
        pig.TETOVIR = tattoo;
        return session.relations<SVINJE>().update();
    });
    // Despite its name, error also holds the result of a success, and a Result tests true when all
    // went well.
    out.outcome = out.error ? PigMoveOutcome::Moved : PigMoveOutcome::Failed;
    return out;
}

namespace {

PigMoveEntries &kept() { return pigMoveEntries(); }

// The kind decides which entries startup() builds, and the other methods ask either the kind or
// whether an entry exists. OnePig shows only the new owner, AllPigs adds the old one, NewTattoo
// adds both tattoos, and Receipt has the owner and the transfer code.
class PigMoveWindow : public ui::WindowController
{
public:
    // Receipt: "UVOZ IZ DRUGE OOO", the receiving owner and the transfer code.
    enum class Kind { OnePig, AllPigs, NewTattoo, Receipt };
    PigMoveWindow(const ui::ProcedureCall &call, Kind kind)
        : ui::WindowController(call, ui::ProcedureKind::PlainWindow), m_kind(kind)
    {
    }

protected:
    int startup() override
    {
        const bool receipt = m_kind == Kind::Receipt;
        setWindowTitle(m_kind == Kind::NewTattoo ? u"PROMENA TETOVIR BROJA I VLASNIKA"_s
                       : receipt                 ? u"UVOZ IZ DRUGE OOO"_s
                                                 : u"PROMENA VLASNIKA"_s);
        auto *w = new QWidget;
        auto *layout = new QVBoxLayout(w);
        if (m_kind == Kind::AllPigs)
            layout->addWidget(new QLabel(u"PROMENA VLASNIKA ZA SVA  GRLA"_s));
        else if (m_kind == Kind::NewTattoo)
            layout->addWidget(new QLabel(u"PROMENA TETOVIR BROJA ZA IZABRANO GRLO"_s));
        auto *form = new QFormLayout;
        if (m_kind == Kind::AllPigs || m_kind == Kind::NewTattoo) {
            // The old owner is looked up among the owners; the new one below, except on a receipt,
            // is looked up through the breeders' alias and its own picker.
            m_oldOwner = ownerRow(form, u"Šifra vlasnika:"_s, u"oldOwner"_s, kept().oldOwner, false);
            if (m_kind == Kind::NewTattoo)
                m_oldTattoo = entry(form, u"Stari tetovir:"_s, u"oldTattoo"_s, kept().oldTattoo);
        }
        if (receipt) {
            m_newOwner = ownerRow(form, u"NOVI VLASNIK:"_s, u"NOVIVLASNIK"_s, kept().newOwner, false, u"pickOwner"_s);
            // On a receipt m_newTattoo holds the transfer code, not a tattoo, so only receive()
            // may read it there.
            m_newTattoo = entry(form, u"KOD ZA PRENOS:"_s, u"GLOKOD"_s, kept().transferCode, kTransferCodeLength);
        } else {
            m_newOwner = ownerRow(form, u"Novi vlasnik:"_s, u"newOwner"_s, kept().newOwner, true);
            if (m_kind == Kind::NewTattoo)
                m_newTattoo = entry(form, u"Novi tetovir:"_s, u"newTattoo"_s, kept().newTattoo);
        }
        layout->addLayout(form);
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(w);
        // OK does not close the window by itself. runOk() finishes it, and a refused entry leaves
        // it open with its text.
        connect(ok, &QPushButton::clicked, this, [this] { runOk(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        return 0;
    }

private:
    // Plain pointers to widgets that the form owns. The struct is small and is copied into the
    // signal handlers, so a handler does not depend on where the original stands. ownerRow() fills
    // it by position, so the order of the members matters.
    struct OwnerEntry
    {
        QLineEdit *code = nullptr;
        QLabel *name = nullptr;
        bool breeders = false;        // the new owner is read in the breeders' alias
        bool blankLookedUp = false;   // a blank code opens the picker too

        const data::TableDef &owners() const { return breeders ? ODGAJIVAC::def() : VLASNICI::def(); }
        int codeField() const { return breeders ? int(ODGAJIVAC::Field::SH_VLASNIKA) : int(VLASNICI::Field::SH_VLASNIKA); }
    };

    // The default length of nine is for a tattoo; the transfer code passes its own.
    QLineEdit *entry(QFormLayout *form, const QString &prompt, const QString &name, const QString &value, int length = 9)
    {
        auto *e = new QLineEdit(value);
        e->setObjectName(name);
        e->setMaxLength(length);
        // As wide as what it takes, not the window.
        e->setMaximumWidth(e->fontMetrics().horizontalAdvance(QString(length + 2, u'N')));
        form->addRow(prompt, e);
        return e;
    }

    OwnerEntry ownerRow(QFormLayout *form, const QString &prompt, const QString &name, const QString &value,
                        bool breeders, const QString &pickName = QString())
    {
        // The receipt's owner, whose button has a name of its own, looks a blank code up too.
        OwnerEntry o{new QLineEdit(value), new QLabel, breeders, !pickName.isEmpty()};
        o.code->setObjectName(name);
        // Room for the owner's name whole, its fifty letters capitals too.
        o.name->setObjectName(name + u"_name"_s);
        o.name->setMinimumWidth(o.name->fontMetrics().horizontalAdvance(QString(50, u'N')));
        o.code->setMaxLength(4);
        auto *pick = ui::namedButton(u"..."_s, pickName.isEmpty() ? u"pick_"_s + name : pickName);
        // The mouse's way to the owners' list: Tab and Enter go from entry to entry.
        pick->setFocusPolicy(Qt::NoFocus);
        auto *row = new QHBoxLayout;
        row->addWidget(o.code);
        row->addWidget(pick);
        row->addWidget(o.name, 1);
        form->addRow(prompt, row);
        // Fires on Enter and when the entry loses the focus. The answer can be dropped here, as
        // acceptOwner() itself opens the picker or returns the focus.
        connect(o.code, &QLineEdit::editingFinished, this, [this, o] { (void)acceptOwner(o); });
        connect(pick, &QPushButton::clicked, this, [this, o] { (void)pickOwner(o); });
        showName(o);
        return o;
    }

    void showName(const OwnerEntry &o)
    {
        // Cleared first, so an unknown or blank code, or a table that does not open, leaves no
        // name of an earlier owner behind. The name is read from VLASNICI for both kinds of entry.
        o.name->clear();
        const QString code = o.code->text().trimmed();
        if (code.isEmpty() || !session()->access<VLASNICI>().open())
            return;
        o.name->setText(data::scalar(*session(), u"SELECT IME FROM {VLASNICI} WHERE SH_VLASNIKA = :c"_s, {{u"c"_s, code}})
                            .toString()
                            .trimmed());
    }

    // A code not in the owners opens the picker; a cancelled pick refuses the entry.
    bool acceptOwner(const OwnerEntry &o)
    {
        const QString code = o.code->text().trimmed();
        // Blank passes here without a lookup, except on the receipt. Whoever needs a code must
        // therefore ask newOwnerGiven() before, as receive() and runOk() do.
        if (code.isEmpty() && !o.blankLookedUp)
            return true;
        data::TableAccess &owners = session()->access(o.owners());
        // The key is fetched from the buffer, so it is cleared before the code goes in. A failure
        // to open the table ends in the picker just like an unknown code.
        owners.clearBuffer();
        const int key = o.breeders ? int(ODGAJIVAC::Key::Po_ShVlasnika) : int(VLASNICI::Key::Po_ShVlasnika);
        if (owners.open() && owners.setSqlValue(o.codeField(), code) && owners.fetch(key)) {
            showName(o);
            return true;
        }
        if (pickOwner(o))
            return true;
        o.code->setFocus();
        return false;
    }

    bool pickOwner(const OwnerEntry &o)
    {
        // The picker has to match the entry's alias, because the chosen code is read below from
        // that alias's buffer. Any answer but Completed leaves the typed text untouched.
        if (callProcedure(o.breeders ? u"SelectODGAJIVAC"_s : u"BrowseVlasnici"_s, ui::RequestCode::Select)
            != ui::ResponseCode::Completed)
            return false;
        o.code->setText(session()->access(o.owners()).sqlValue(o.codeField()).toString().trimmed());
        showName(o);
        return true;
    }

    // A new owner left blank would leave the pigs with none, out of every
    // owner's list: refused, the window kept with what was typed.
    bool newOwnerGiven()
    {
        // A code of blanks counts as none.
        if (!m_newOwner.code->text().trimmed().isEmpty())
            return true;
        QApplication::beep();
        tell(window(), u"Novi vlasnik je obavezan! Upišite šifru novog vlasnika ili ga izaberite sa liste."_s);
        m_newOwner.code->setFocus();
        return false;
    }

    // The code required, the owner looked up; then the take-over by the code.
    void receive()
    {
        if (m_newTattoo->text().trimmed().isEmpty()) {
            QApplication::beep();
            tell(window(), u"Kod je obavezan!"_s);
            m_newTattoo->setFocus();
            return;
        }
        // Order matters: a blank owner gets its message first, and only a given code is looked up.
        // If the picker replaces the code, the lines below read the new one from the entry.
        if (!newOwnerGiven() || !acceptOwner(m_newOwner))
            return;
        // PreuzmiSvinjePoKodu is called without arguments, so both entries must be in the shared
        // store before it starts. The window then finishes, whatever the procedure answers.
        kept().newOwner = m_newOwner.code->text().trimmed();
        kept().transferCode = m_newTattoo->text().trimmed();
        (void)callProcedure(u"PreuzmiSvinjePoKodu"_s);
        finish(ui::ResponseCode::Completed);
    }

    void runOk()
    {
        if (m_kind == Kind::Receipt)
            return receive();
        if (!newOwnerGiven())
            return;
        const QString newOwner = m_newOwner.code->text().trimmed();
        kept().newOwner = newOwner;
        // The null tests stand for the kind: windows without these entries leave the stored values
        // as they were.
        if (m_oldOwner.code)
            kept().oldOwner = m_oldOwner.code->text().trimmed();
        if (m_oldTattoo) {
            kept().oldTattoo = m_oldTattoo->text().trimmed();
            kept().newTattoo = m_newTattoo->text().trimmed();
        }
        if (!acceptOwner(m_newOwner) || (m_oldOwner.code && !acceptOwner(m_oldOwner)))
            return;
        if (m_kind == Kind::OnePig)
            moveOne();
        else if (m_kind == Kind::AllPigs)
            moveAll();
        else
            retag();
        finish(ui::ResponseCode::Completed);
    }

    void tellOutcome(const PigMoveResult &r, const QString &duplicate)
    {
        // checkUnread is tested before Failed, so a count that could not be read gets its own
        // wording. Moved and NoSuchPig say nothing here; moveOne() and retag() have a message of
        // their own for a missing pig.
        if (r.outcome == PigMoveOutcome::Duplicate)
            tell(window(), duplicate);
        else if (r.checkUnread)
            tell(window(), failureText(u"Grlo nije prebačeno: nije pročitano da li novi vlasnik već ima grlo sa tim "
                                       "tetovirom, pa ništa nije promenjeno. Proverite vezu sa bazom i pokušajte ponovo."_s,
                                       r.error));
        else if (r.outcome == PigMoveOutcome::Failed)
            tell(window(), failureText(u"Grlo nije prebačeno, ni ono ni njegova prašenja i pripusti nisu promenjeni. "
                                       "Proverite vezu sa bazom i pokušajte ponovo."_s,
                                       r.error));
    }

    // The highlighted pig of the owner whose pigs the calling list shows.
    void moveOne()
    {
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, window());
        progress.setWindowTitle(u"PROMENA VLASNIKA..."_s);
        progress.show();
        // Owner and tattoo come from the caller's buffers and are copied here, before movePig
        // resets the SVINJE buffer. The empty tattoo keeps the old one, so no commission line is
        // touched and the year 0 is not used.
        const PigMove move{session()->record<VLASNICI>().SH_VLASNIKA, session()->record<SVINJE>().TETOVIR,
                           kept().newOwner, QString(), 0};
        // The tattoo window opens next with the moved pig's tattoo, old and new alike.
        kept().oldTattoo = kept().newTattoo = move.oldTattoo.trimmed();
        const PigMoveResult r = movePig(*session(), move);
        // Closed before any message, so the progress window does not stand beside the question of
        // what went wrong.
        progress.close();
        // The list showed a pig another workstation has moved or removed since.
        if (r.outcome == PigMoveOutcome::NoSuchPig)
            tell(window(), u"Grlo nije prebačeno: vlasnik više nema grlo sa tim tetovirom. Osvežite spisak i "
                           u"pokušajte ponovo."_s);
        tellOutcome(r, kDuplicateTattoo);
    }

    // Every pig of the old owner; a colliding pig stays and the others go.
    void moveAll()
    {
        // The tattoos are read in full before the first move, because each move takes a pig out of
        // the very set this query selects.
        const data::AllRows pigs = data::allRows(*session(), u"SELECT TETOVIR FROM {SVINJE} WHERE SH_VLASNIKA = :o ORDER BY TETOVIR"_s,
                                       {{u"o"_s, kept().oldOwner}});
        if (!pigs.result) {
            tell(window(), failureText(u"Grla vlasnika nisu pročitana, pa nijedno nije prebačeno. Proverite vezu sa "
                                       "bazom i pokušajte ponovo."_s,
                                       pigs.result));
            return;
        }
        ui::ProcessWindow progress(ui::ProcessWindow::Look::ProcessingRecords, window());
        progress.setWindowTitle(u"PROMENA VLASNIKA..."_s);
        progress.setRange(pigs.rows.size());
        progress.show();
        qint64 done = 0;
        for (const QVariantList &pig : pigs.rows) {
            // Counts the pigs tried, moved or not, so the bar reaches its end even when some stay
            // behind.
            progress.setProgress(++done);
            // Lets the progress window repaint between pigs, as the loop holds the event loop
            // otherwise.
            QApplication::processEvents();
            kept().oldTattoo = kept().newTattoo = pig[0].toString().trimmed();
            // Each pig has a transaction of its own. If the third of five collides, the first two
            // stay moved, its message is shown and the loop goes on with the fourth.
            tellOutcome(movePig(*session(), {kept().oldOwner, pig[0].toString(), kept().newOwner, QString(), 0}),
                        kDuplicateTattoo);
        }
        progress.close();
    }

    void retag()
    {
        // Refused here because movePig reads an empty new tattoo as "keep the old one" and would
        // change the owner alone.
        if (kept().newTattoo.isEmpty()) {
            tell(window(), u"Nema izabranog tetovira !"_s);
            return;
        }
        // Asked before anything is written, so giving up the year leaves the pig as it was. The
        // year picks the commission lines that get the new tattoo.
        const std::optional<int> year = moveShowYear(window());
        if (!year)
            return;
        const PigMoveResult r =
            movePig(*session(), {kept().oldOwner, kept().oldTattoo, kept().newOwner, kept().newTattoo, *year});
        if (r.outcome == PigMoveOutcome::NoSuchPig)
            tell(window(), u"Nema izabranog tetovira !"_s);
        else
            tellOutcome(r, u"%1#"_s.arg(data::DuplicateKey) + kDuplicateTattoo);
    }

    Kind m_kind;
    // Its code pointer stays null in the kinds without an old owner, which is how runOk() knows to
    // skip it.
    OwnerEntry m_oldOwner;
    OwnerEntry m_newOwner;
    // Set only for NewTattoo; where it is set, m_newTattoo is a tattoo too.
    QLineEdit *m_oldTattoo = nullptr;
    QLineEdit *m_newTattoo = nullptr;
};

// The kind is a template argument, so each instance is a plain function of the call alone, whose
// address the registry can take.
template<PigMoveWindow::Kind K>
ui::ResponseCode runMove(const ui::ProcedureCall &call)
{
    return (new PigMoveWindow(call, K))->execute();
}

} // namespace

PigMoveEntries &pigMoveEntries()
{
    // The same object is reached each time by this key, so an entry made in one window fills the
    // next one, and a change through the reference is seen by all of them.
    return ui::AppState::instance().keptInput<PigMoveEntries>(u"registry.pigMoves"_s);
}

void registerPigMoves(ui::ProcedureRegistry &registry)
{
    using K = PigMoveWindow::Kind;
    // Needs the caller's session, since moveOne() takes the owner and the pig from the calling
    // list's buffers. The three others work from their typed entries and get a session of their
    // own, so they leave the caller's buffers alone.
    registry.add(u"PrenosSvinja"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession, &runMove<K::OnePig>);
    registry.add(u"SetPromenaVlasnika"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 &runMove<K::AllPigs>);
    registry.add(u"SetPromenaTetovira"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession,
                 &runMove<K::NewTattoo>);
    registry.add(u"UvozSvinjaOOO"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::OwnSession, &runMove<K::Receipt>);
}

} // namespace svinje
