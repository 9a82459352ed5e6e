/*
 * Carries pigs with their litters and matings between holdings and organisations under a transfer
 * code. Sending copies an order's rows from the register tables into the XX tables, stamped with
 * that code. Receiving finds them by the code and takes one of two paths: a code that begins with
 * this organisation's own number moves the pigs in place, another one, or one typed with '#',
 * inserts copies for the new owner. The receiving work runs in one transaction, and its counts
 * reach the caller once that has succeeded. The two procedures registered at the end wrap this in
 * questions, a progress window and messages.
 */
#include "transfers.h"

#include "pigmoves.h"

#include "svinje/frame/messages.h"
#include "svinje/frame/printprocedure.h"
#include "svinje/frame/svinjeprofile.h"

#include "svinje_dict/tables/PEDNS.h"
#include "svinje_dict/tables/PEDSS.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"
#include "svinje_dict/tables/XXPRIPUST.h"
#include "svinje_dict/tables/XXSPRAS.h"
#include "svinje_dict/tables/XXSVINJE.h"

#include "common/extracts/extractprofile.h"
#include "common/extracts/pedigreetransfer.h"

#include "platform/core/clippedtext.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"

#include <QtCore/QRandomGenerator>
#include <QtWidgets/QApplication>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

namespace ex = common::extracts;

// Bounds the draw loop in sendOrderPigs. An unreadable count also reads as a taken code, so
// without a limit a failing database would keep the loop running for good.
constexpr int kDrawAttempts = 50;

QString tableLabel(const data::TableDef &t) { return ex::labelOf(t); }

// Whether the central tables or an order other than `order` hold the code.
bool codeTaken(data::Session &session, const QString &code, qint32 order)
{
    // A count that could not be read holds it too.
    const auto holds = [&](const QString &sql) {
        const QVariant rows = data::scalar(session, sql, {{u"k"_s, code}, {u"o"_s, order}});
        return !rows.isValid() || rows.toLongLong() > 0;
    };
    // One hit in one table is enough. Receiving selects rows by KOD alone, so a code used twice
    // would mix two senders' rows.
    for (const data::TableDef *t : {&XXSVINJE::def(), &XXSPRAS::def(), &XXPRIPUST::def()})
        if (holds(u"SELECT COUNT(*) FROM {%1} WHERE KOD = :k"_s.arg(tableLabel(*t))))
            return true;
    // The order itself is left out by its BROJ, so a code already stored on it does not count as
    // taken.
    return holds(u"SELECT COUNT(*) FROM {PEDNS} WHERE KOD = :k AND BROJ <> :o"_s);
}

// The order's pigs (its owner, its lines' tattoos) and the rows naming them by `owner` and `tattoo`.
QString ofOrder(const QString &owner, const QString &tattoo)
{
    // The alias x stands for the row being copied. With SH_VLAM and TETOVIRM, for example, it
    // keeps a litter if the order's head has the dam's owner and one of the order's lines has her
    // tattoo.
    return u"EXISTS (SELECT 1 FROM {PEDSS} s JOIN {PEDNS} h ON h.BROJ = s.BROJ WHERE s.BROJ = :o AND "
           "h.SH_VLASNIKA = x.%1 AND s.TETOVIR = x.%2)"_s
        .arg(owner, tattoo);
}

ex::PedigreeTransferTables sendingTables(const data::Dialect &d, qint32 today)
{
    ex::PedigreeTransferTables t;
    t.head = tableLabel(PEDNS::def());
    t.items = tableLabel(PEDSS::def());
    // The order's head spells this column DATUM_KODA, while the copied rows below use DATUMKODA;
    // the two are not interchangeable.
    t.codeDay = u"DATUM_KODA"_s;
    const QList<QPair<QString, QVariant>> day{{u"DATUMKODA"_s, today}};
    // Pigs come first, then litters by dam, then matings by sow, all filtered through the same
    // order. Two texts are shortened on the way: RAZLOG to 19 characters and VOPP to 2. sendOrder
    // shows the first row count as the number of pigs, which goes with the pigs standing first
    // here.
    t.copies = {
        {tableLabel(SVINJE::def()), tableLabel(XXSVINJE::def()), QString(), {}, ofOrder(u"SH_VLASNIKA"_s, u"TETOVIR"_s), day,
         // The extract's exclusion is the sender's own: the pig goes without it.
         {{u"RAZLOG"_s, d.substring(u"x.RAZLOG"_s, u"1"_s, u"19"_s)}, {u"IZBACI_IZVOD"_s, u"0"_s}}},
        {tableLabel(SPRAS::def()), tableLabel(XXSPRAS::def()), QString(), {}, ofOrder(u"SH_VLAM"_s, u"TETOVIRM"_s), day, {}},
        {tableLabel(PRIPUST::def()), tableLabel(XXPRIPUST::def()), QString(), {}, ofOrder(u"SH_V"_s, u"TETOVIR_K"_s), day,
         {{u"VOPP"_s, d.substring(u"x.VOPP"_s, u"1"_s, u"2"_s)}}},
    };
    return t;
}

// Decides between '' and 0 for a field left blank. A type not listed here is treated as a number,
// so a further text type has to be added to the test.
bool isText(const data::FieldDef &f)
{
    using T = data::FieldType;
    return f.type == T::String || f.type == T::CString || f.type == T::PString || f.type == T::Memo;
}

// "INSERT INTO {to} (...) SELECT ... FROM {from} y": every field of `to` the
// transfer table has, by name; `given` fields take an expression, `blank` ones
// an empty value.
QString copyStatement(const data::TableDef &to, const data::TableDef &from, const QList<QPair<QString, QString>> &given,
                      const QStringList &blank, const QString &where)
{
    // Both lists grow by one entry per field, which keeps the nth expression under the nth column
    // of the INSERT.
    QStringList names, values;
    for (int i = 0; i < to.fieldCount; ++i) {
        const data::FieldDef &f = to.fields[i];
        // The lists passed in are matched by field name, while the SQL text uses the column name.
        const QString name = QString::fromLatin1(f.name);
        QString value;
        // The loop does not stop at a match, so if a field were given twice the later expression
        // would win.
        for (const auto &[field, expression] : given)
            if (field == name)
                value = expression;
        // A given expression takes precedence over the blank list. A field that `from` lacks is
        // blanked as well, since selecting it would make the whole statement fail.
        if (value.isEmpty() && (blank.contains(name) || from.fieldIndex(f.name) < 0))
            value = isText(f) ? u"''"_s : u"0"_s;
        // The column name comes from `to` but is read from `from`, so a field shared by both
        // tables must have the same column name in each.
        if (value.isEmpty())
            value = u"y."_s + QString::fromLatin1(f.column);
        names << QString::fromLatin1(f.column);
        values << value;
    }
    // This form of arg fills all five places in one pass, so a percent sign inside an inserted
    // piece is not taken for a placeholder. The condition must address the source as y.
    return u"INSERT INTO {%1} (%2) SELECT %3 FROM {%4} y WHERE %5"_s.arg(tableLabel(to), names.join(u", "_s),
                                                                           values.join(u", "_s), tableLabel(from), where);
}

// Another organisation's pigs copied in: each pig not in the register yet,
// with its litters (each a new row number) and matings.
data::Result importPigs(data::Session &s, const PigReceipt &in, const QString &code, PigReceiptResult &out)
{
    const data::Dialect &d = s.dialect();
    // Clearing comes before the duplicate check, so the owner's old pigs do not block the incoming
    // ones. receivePigs has already returned if the code holds no pigs, so a mistyped code clears
    // nothing, and a later failure rolls the deletions back.
    if (in.clearOwnerFirst) {
        // Only the holding's own records go: its pigs, the matings of its sows
        // and the litters of its dams. Another holding's litter or mating that
        // names the owner's boar as sire is that holding's record and stays.
        const char *clears[] = {"DELETE FROM {SVINJE} WHERE SH_VLASNIKA = :n", "DELETE FROM {PRIPUST} WHERE SH_V = :n",
                                "DELETE FROM {SPRAS} WHERE SH_VLAM = :n"};
        for (const char *sql : clears)
            if (data::Result r = data::exec(s, QString::fromLatin1(sql), {{u"n"_s, in.newOwner}}); !r)
                return r;
    }
    // The order by ID fixes the sequence in which pigs are handled, and with it the numbers their
    // litters receive.
    const data::AllRows sent =
        data::allRows(s, u"SELECT ID, SH_VLASNIKA, TETOVIR FROM {XXSVINJE} WHERE KOD = :k ORDER BY ID"_s, {{u"k"_s, code}});
    if (!sent.result)
        return sent.result;
    // The three statements are built once and run again with other bound values. An expression
    // such as :n goes into the SQL as a parameter name, not as the owner's value.
    const QString pigInsert =
        copyStatement(SVINJE::def(), XXSVINJE::def(), {{u"SH_VLASNIKA"_s, u":n"_s}, {u"SH_ODG"_s, u":n"_s}},
                      {u"IZBACI_IZVOD"_s, u"MB"_s, u"MB_O"_s, u"MB_M"_s, u"KLJUC"_s, u"OKLJUC"_s, u"MKLJUC"_s,
                       u"GME_DEO"_s, u"DATUMSMOTRE"_s, u"SMOTRAREDBR"_s, u"SH_RAZLOGAI"_s},
                      u"y.KOD = :k AND y.ID = :id"_s);
    // Besides dam and code, the condition names DATUM and RECNO, because litters are inserted one
    // at a time so that each can get its own :recno.
    const QString litterInsert = copyStatement(
        SPRAS::def(), XXSPRAS::def(),
        {{u"SH_VLAM"_s, u":n"_s}, {u"SH_VLAO"_s, u":n"_s}, {u"KNJIGA"_s, u"'XX'"_s}, {u"VANREGISTRA"_s, u"1"_s},
         {u"RECNO"_s, u":recno"_s}},
        // The parents' identifiers come along: they hold in every organisation,
        // where the tattoos name the parents only under the sending owner.
        {u"DATUM_TET"_s, u"MBROJ_M"_s, u"MBROJ_O"_s, u"MKLJUC"_s, u"OKLJUC"_s},
        u"y.KOD = :k AND y.SH_VLAM = :v AND y.TETOVIRM = :t AND y.DATUM = :d AND y.RECNO = :r"_s);
    // Matings get no new number, so one statement copies all of a sow's matings at once; a pig
    // without matings adds no rows.
    const QString matingInsert = copyStatement(
        PRIPUST::def(), XXPRIPUST::def(),
        {{u"SH_V"_s, u":n"_s}, {u"SH_O"_s, u":n"_s}, {u"KNJIGA"_s, u"'XX'"_s}, {u"VANREGISTRA"_s, u"1"_s}},
        {u"MBROJ_K"_s, u"MBROJ_O"_s}, u"y.KOD = :k AND y.SH_V = :v AND y.TETOVIR_K = :t"_s);
    // Counts litters over the whole receipt and not per pig. Restarting it for each pig would give
    // two dams' first litters the same row number.
    int litterNumber = 0;
    int processed = 0;
    for (const QVariantList &pig : sent.rows) {
        // Reports the pigs finished so far before starting the next one, so a refused pig, which
        // leaves the loop body early, is counted too. With three pigs this line reports 1 and 2,
        // and the call after the loop reports 3.
        if (in.advanced && processed > 0)
            in.advanced(processed, out.underCode, out.taken);
        ++processed;
        const QString id = core::clipped(pig[0]);
        // The sent pig's values, and the new owner (n) with the code (k).
        const QVariantMap values{{u"id"_s, id}, {u"v"_s, core::clipped(pig[1])}, {u"t"_s, core::clipped(pig[2])},
                                 {u"n"_s, in.newOwner}, {u"k"_s, code}};
        // The pig comes in owned and bred by the new owner: either of the tattoo's keys may hold it already.
        data::Result r;
        // Folding both sides makes the tattoos compare alike. Pigs inserted earlier in this run
        // count as well: if two sent pigs have tattoos that fold to the same text, the second is
        // refused.
        const QVariant present = data::scalar(s, u"SELECT COUNT(*) FROM {SVINJE} WHERE ID = :id OR "
                                                 "((SH_VLASNIKA = :n OR SH_ODG = :n) AND %1 = %2)"_s
                                                     .arg(d.fold(u"TETOVIR"_s), d.fold(u":t"_s)),
                                              values, &r);
        // A count that failed ends the import; read as zero, it would let the pig through
        // unchecked.
        if (!r)
            return r;
        if (present.toLongLong() > 0) {
            // A duplicate is noted and passed over without failing the run. Its litters and
            // matings are skipped with it.
            out.refused << u"GRESKA:(%1) %2"_s.arg(id).arg(int(data::DuplicateKey));
            continue;
        }
        if (r = data::exec(s, pigInsert, values); !r)
            return r;
        ++out.taken;
        // Litters are found through the dam under the sending owner and her tattoo, so a boar's
        // litters do not come in through him.
        const data::AllRows litters = data::allRows(s, u"SELECT DATUM, RECNO FROM {XXSPRAS} WHERE KOD = :k AND SH_VLAM = :v AND "
                                             "TETOVIRM = :t ORDER BY DATUM, RECNO"_s,
                                          values);
        if (!litters.result)
            return litters.result;
        for (const QVariantList &litter : litters.rows) {
            // Works on a copy, so the litter's own values stay out of the map that the mating
            // insert uses afterwards.
            QVariantMap row = values;
            // For the code 4711-XY the seventh litter becomes UV4711-XY-00007. The number is
            // padded to five digits and grows wider beyond 99999; it is not cut.
            row.insert(u"recno"_s, u"UV%1-%2"_s.arg(code).arg(++litterNumber, 5, 10, QChar(u'0')));
            row.insert(u"d"_s, litter[0]);
            // :r is the sent row's old number and picks the source row, while :recno is the number
            // the new row is stored under.
            row.insert(u"r"_s, litter[1]);
            if (r = data::exec(s, litterInsert, row); !r)
                return r;
        }
        if (r = data::exec(s, matingInsert, values); !r)
            return r;
    }
    if (in.advanced)
        in.advanced(processed, out.underCode, out.taken);
    return {};
}

// This organisation's own pigs moved in place to the new owner, who becomes
// their breeder too, as an imported pig's is.
data::Result movePigs(data::Session &s, const PigReceipt &in, const QString &code, PigReceiptResult &out)
{
    // Pigs sent under the code whose ID is no longer in the register are left out here without a
    // message, so the number taken can be lower than the number found under the code.
    const data::AllRows pigs = data::allRows(s, u"SELECT x.SH_VLASNIKA, x.TETOVIR FROM {XXSVINJE} x WHERE x.KOD = :k AND EXISTS "
                                      "(SELECT 1 FROM {SVINJE} p WHERE p.ID = x.ID) ORDER BY x.ID"_s,
                                   {{u"k"_s, code}});
    if (!pigs.result)
        return pigs.result;
    int processed = 0;
    for (const QVariantList &pig : pigs.rows) {
        // The owner and tattoo are those recorded when the pig was sent. The new owner is passed
        // twice, the second time as breeder.
        const PigMoveResult r =
            movePig(s, PigMove{core::clipped(pig[0]), core::clipped(pig[1]), in.newOwner, QString(), 0, in.newOwner});
        // One failed move ends the run, and the error makes the surrounding transaction undo the
        // earlier moves. Other outcomes that are not Moved are neither counted nor listed as
        // refused.
        if (r.outcome == PigMoveOutcome::Failed)
            return r.error;
        if (r.outcome == PigMoveOutcome::Moved)
            ++out.taken;
        if (in.advanced)
            in.advanced(++processed, out.underCode, out.taken);
    }
    return {};
}

} // namespace

// Hands out a reference to one shared function object, so assigning to it replaces the source for
// all later draws.
TransferCodeSource &transferCodeSource()
{
    static TransferCodeSource source = [](int length) {
        static const QString characters = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"_s;
        QString out;
        // bounded leaves out its upper limit, so with 36 characters the index runs from 0 to 35.
        for (int i = 0; i < length; ++i)
            out += characters.at(int(QRandomGenerator::system()->bounded(quint32(characters.size()))));
        return out;
    };
    return source;
}

QString drawTransferCode(const QString &registrationNumber)
{
    // The number and the dash in front are what isHoldingTransfer later recognises. An empty
    // number leaves a bare dash, which is never taken for a holding transfer.
    const QString head = core::clipped(registrationNumber).left(10) + u"-"_s;
    // The random part fills whatever the head leaves: a six-character number gives a head of
    // seven. The final left cuts the code if the source returns more than it was asked for.
    return (head + transferCodeSource()(kTransferCodeLength - int(head.size()))).left(kTransferCodeLength);
}

PigSendResult sendOrderPigs(data::Session &session, qint32 order, const QString &registrationNumber, qint32 today)
{
    PigSendResult out;
    // The result is stored and tested in one step, so a failure to open goes back to the caller in
    // out.result, with the code still empty.
    if (!(out.result = data::openTableList(session, {&PEDNS::def(), &PEDSS::def(), &SVINJE::def(), &SPRAS::def(), &PRIPUST::def(),
                                                  &XXSVINJE::def(), &XXSPRAS::def(), &XXPRIPUST::def()})))
        return out;
    data::Statement head(session, u"SELECT KOD FROM {PEDNS} WHERE BROJ = :o"_s);
    head.bind(u"o"_s, order);
    if (!(out.result = head.exec()))
        return out;
    if (!head.next()) {
        out.result = data::Error(data::RecordNotAvailable, u"Nalog %1 nije upisan."_s.arg(order));
        return out;
    }
    // A resent order keeps its code, which the receiving side may hold already.
    out.code = core::clipped(head.value(0));
    // The loop is skipped if the order already has a code, and ends at the first draw found free.
    // If all the draws are taken the code stays empty, which the next test turns into an error.
    for (int attempt = 0; out.code.isEmpty() && attempt < kDrawAttempts; ++attempt)
        if (const QString drawn = drawTransferCode(registrationNumber); !codeTaken(session, drawn, order))
            out.code = drawn;
    if (out.code.isEmpty()) {
        out.result = data::Error(data::BackEndError, u"Kod za prenos nije moguće odrediti."_s);
        return out;
    }
    ex::PedigreeHandOver handOver;
    handOver.order = quint32(order);
    handOver.today = today;
    handOver.code = out.code;
    const ex::PedigreeTransferOutcome sent = ex::transferPedigreeOrder(session, sendingTables(session.dialect(), today), handOver);
    // The code is already set in the answer even if the hand-over failed, so callers must look at
    // result before using it.
    out.result = sent.result;
    out.rows = sent.rows;
    return out;
}

bool isHoldingTransfer(const QString &code, const QString &registrationNumber)
{
    // Only the part before the first dash counts: 1234-AB7 matches the number 1234. A missing dash
    // gives -1 and a leading one 0, and both answer no.
    const qsizetype dash = code.indexOf(u'-');
    return dash > 0 && code.left(dash).trimmed() == core::clipped(registrationNumber);
}

PigReceiptResult receivePigs(data::Session &session, const PigReceipt &receipt)
{
    PigReceiptResult out;
    // Codes are stored with a dash, so 1234#AB7 is looked up as 1234-AB7.
    const QString code = core::clipped(QString(receipt.code).replace(u'#', u'-'));
    // Tests the code as typed, since the '#' is already replaced in `code`. A '#' therefore forces
    // an import even if the number in front is this organisation's own.
    out.holdingTransfer = !receipt.code.contains(u'#') && isHoldingTransfer(code, receipt.registrationNumber);
    if (!(out.result = data::openTableList(session, {&SVINJE::def(), &SPRAS::def(), &PRIPUST::def(), &XXSVINJE::def(),
                                                  &XXSPRAS::def(), &XXPRIPUST::def()})))
        return out;
    out.underCode = data::scalar(session, u"SELECT COUNT(*) FROM {XXSVINJE} WHERE KOD = :k"_s, {{u"k"_s, code}},
                                 &out.result)
                        .toInt();
    // No pigs under the code is a successful result with a count of zero, which the caller has to
    // tell apart from a failed read.
    if (!out.result || out.underCode == 0)
        return out;
    // Gives the listener the total before the first pig is handled; the loops that follow report
    // from 1 upward.
    if (receipt.advanced)
        receipt.advanced(0, out.underCode, 0);
    // The work counts into a copy. If the transaction fails, the answer still shows nothing taken
    // and nothing refused, as the database does.
    PigReceiptResult work = out;
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        return work.holdingTransfer ? movePigs(session, receipt, code, work) : importPigs(session, receipt, code, work);
    });
    if (out.result) {
        out.taken = work.taken;
        out.refused = work.refused;
    }
    return out;
}

namespace {

QString registrationNumber()
{
    return ui::AppState::instance().setting(QString::fromLatin1(settings::kRegistrationNumber));
}

// What `work` gives, run under "PRENOS U TOKU ..." (which it tells its
// counts); its failure is told: what was not done (`notDone`: the work ran in
// one transaction, so nothing of it stays) and what to do, then on a line of
// its own "Transaction Error - ", the code, " # " and the driver's text.
template<class Work>
auto transferring(QWidget *parent, const QString &notDone, Work work)
{
    ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, parent);
    progress.setWindowTitle(u"PRENOS U TOKU ..."_s);
    // The user cannot break the work off; it ends by finishing or by failing.
    progress.setCancellable(false);
    progress.show();
    const auto done = work(progress);
    // Closed before a failure is told, so the progress window does not stand beside the message.
    progress.close();
    if (!done.result) {
        QApplication::beep();
        // The arg calls belong to the literal alone, so a percent sign in notDone is left as it
        // is.
        tell(parent, notDone
                         + u" Pokušajte ponovo; ako se greška ponovi, javite je administratoru baze.\nTransaction Error - %1 # %2"_s
                               .arg(done.result.code())
                               .arg(done.result.text().trimmed()));
    }
    return done;
}

ui::ResponseCode sendOrder(data::Session &s, const ui::ProcedureCall &call)
{
    // Works on the session's current PEDNS record, so the order to send must be loaded there
    // beforehand.
    PEDNS &order = s.record<PEDNS>();
    const qint32 today = ui::AppState::instance().today();
    const PigSendResult sent = transferring(
        call.caller, u"Grla naloga %1 nisu poslata: ništa nije upisano ni u centralnu bazu ni u nalog."_s.arg(order.BROJ),
        [&](ui::ProcessWindow &progress) {
            // The order's items, then the pigs sent of them.
            const int items =
                data::scalar(s, u"SELECT COUNT(*) FROM {PEDSS} WHERE BROJ = :o"_s, {{u"o"_s, order.BROJ}}).toInt();
            const auto show = [&](int pigs) {
                progress.setText(u"Stavki naloga: %1, poslato grla: %2"_s.arg(items).arg(pigs));
                progress.refresh();
            };
            // sendOrderPigs reports nothing while it runs, so the window shows the item count with
            // zero pigs until it returns.
            show(0);
            PigSendResult done = sendOrderPigs(s, order.BROJ, registrationNumber(), today);
            if (done.result)
                show(done.rows.value(0));
            return done;
        });
    if (!sent.result)
        return ui::ResponseCode::Cancelled;
    // The record in memory takes the code and day after a successful send; otherwise it would keep
    // the values it had before.
    order.KOD = sent.code;
    order.DATUM_KODA = today;
    tell(call.caller, u"Kod za preuzimanje je: "_s + sent.code + u" Posaljite ga drugoj OOO."_s,
         ui::MessageIcon::Information);
    return ui::ResponseCode::Completed;
}

ui::ResponseCode receive(data::Session &session, const ui::ProcedureCall &call)
{
    const QString typed = core::clipped(pigMoveEntries().transferCode);
    PigReceipt receipt{typed, core::clipped(pigMoveEntries().newOwner), registrationNumber(), false};
    // Same test as in receivePigs, which makes its own decision. This one picks the wording, so
    // the two must stay alike or the user would be asked about one action and get the other.
    const bool holding = !typed.contains(u'#') && isHoldingTransfer(typed, receipt.registrationNumber);
    const QString question = holding ? u"Prenos grla na drugo gazdinstvo. KOD za prenos:"_s + typed
                                     : u"Uvoz grla iz druge OOO. KOD za uvoz:"_s + typed;
    if (!ui::MessageBox::ask(question, holding ? u"PRENOS SVINJE"_s : u"UVOZ SVINJE"_s, u"Da|Ne"_s, 1, call.caller))
        return ui::ResponseCode::Cancelled;
    // Clearing is offered for a code with '#', and such a code is always imported, so a move
    // within the organisation never runs with this flag set.
    if (typed.contains(u'#'))
        receipt.clearOwnerFirst = ui::MessageBox::ask(u"Obrisi prethodno stanje?"_s, u"SINHORNIZACIJA"_s, u"Da|Ne"_s, 2,
                                                      call.caller);
    const PigReceiptResult r =
        transferring(call.caller,
                     holding ? u"Grla nisu preneta na drugo gazdinstvo: ništa nije promenjeno."_s
                             : u"Grla nisu uvezena: ništa nije upisano."_s,
                     [&](ui::ProcessWindow &progress) {
                         // Refers to the window owned by transferring, so the callback is valid
                         // only while that call runs.
                         receipt.advanced = [&](int processed, int found, int taken) {
                             progress.setRange(found);
                             progress.setProgress(processed);
                             progress.setText(u"Obrađeno grla: %1, za kod: %2, %3 grla: %4"_s.arg(processed)
                                                  .arg(found)
                                                  .arg(holding ? u"preneto"_s : u"uvezeno"_s)
                                                  .arg(taken));
                             progress.refresh();
                         };
                         return receivePigs(session, receipt);
                     });
    if (!r.result)
        return ui::ResponseCode::Cancelled;
    // An unknown code is not a failure: after this message the total of 0 is still shown and the
    // procedure completes.
    if (r.underCode == 0) {
        QApplication::beep();
        tell(call.caller, holding ? u"Nepostoji ni jedno grlo za prenos ili je unet pogrešan kod."_s
                                  : u"Nepostoji ni jedno grlo za uvoz ili je unet pogrešan kod."_s);
    }
    // One message for each refused pig; a move in place leaves this list empty.
    for (const QString &refused : r.refused)
        tell(call.caller, refused);
    const QString total = holding ? u"Ukupno je prenetih "_s : u"Ukupno je uvezeno "_s;
    // The count is padded on the left to six places, so 12 appears after four spaces.
    tell(call.caller, total + u"%1"_s.arg(r.taken, 6) + u" grla."_s, ui::MessageIcon::Information);
    return ui::ResponseCode::Completed;
}

} // namespace

void registerTransferProcedures(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // sendOrder reads the order from its session's record, so it has to run in the caller's
    // session, where that record is loaded.
    registry.add(u"PosaljiSvinjeDrugojOOO"_s, K::Process, S::CallersSession, onSession(&sendOrder), ui::DataUse::Writes);
    registry.add(u"PreuzmiSvinjePoKodu"_s, K::Process, S::CallersSession, onSession(&receive), ui::DataUse::Writes);
}

} // namespace svinje
