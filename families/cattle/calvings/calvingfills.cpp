/*
 * Holds the cattle side of recording calvings: the table and column names handed to the common
 * calving code, the form for one chosen calving, and the checks and messages around a save. The
 * checks come in two sorts: some answer from values already at hand, others query the session
 * first and must tell a failed read from an empty one. After a save, its result is turned into an
 * error for a list row or a text for a form, with the engine's words added where no better message
 * exists.
 */
#include "families/cattle/calvings/calvingfills.h"

#include "families/cattle/reproduction/breedingrules.h"
#include "families/cattle/calvings/calvingform.h"
#include "common/calvings/calvingsave.h"
#include "platform/core/picture.h"
#include "platform/data/error.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

// Built on the first call and shared from then on, so the returned reference stays valid for the
// program's whole run. Under breeds, SIM has its own threshold of 87.5, while HF and BS share
// 92.5. The sire's breed code is not a column name but a function, called through the pointer.
const CalvingTables &calvingTables()
{
    static const CalvingTables tables{
        .animals = {.table = u"GRLA"_s, .identifier = u"IDG"_s, .geneShare = u"GPR1"_s, .parity = u"RBR"_s,
                    .lastBirth = u"DATUM_T"_s, .firstBirthMark = u"JUNICA"_s, .inbreedingMark = u"TELE"_s,
                    .book = u"KNJIGA"_s, .registerYear = u"GODREG"_s, .registerNumber = u"REGBR"_s,
                    .printedRegister = u"REGISTAR2"_s, .breed = u"RASA"_s},
        .births = {.table = u"Promene"_s, .rowId = u"RECID"_s, .dam = u"IDG"_s, .day = u"DATUM_T"_s,
                   .parity = u"PARITET"_s, .breed = u"RASA"_s, .serviceDay = u"DAT_OS"_s, .checkDay = u"DATUM_K"_s,
                   .sire = u"BIK_OS"_s,
                   .newRow = {{u"NALOG"_s, u"TELE"_s}, {u"TOK"_s, u"N"_s}, {u"POL"_s, u"Ž"_s}, {u"STATUS_T"_s, u"Ž"_s}}},
        .youngStock = {.table = u"Podmlad"_s, .identifier = u"IDG"_s, .tattoo = u"TETOVIR_GR"_s},
        .services = {.table = u"Osemen"_s, .animal = u"IDG"_s, .day = u"DATUM_O"_s, .sire = u"BIK_OS"_s,
                     .checkDay = u"DATUM_K"_s, .finding = u"NALAZ"_s,
                     .window = {.firstDay = 315, .lastDay = 225, .scanDays = 330}},
        .breeds = {.crossbreed = u"MEL"_s,
                   .thresholds = {{{u"SIM"_s}, 87.5}, {{u"HF"_s, u"BS"_s}, 92.5}},
                   .sireBreedCode = &cattle::bullBreedFamily}};
    return tables;
}

// Sets the table and opens the tab before the fields are declared. The fields have their own
// function so that another form can take them without this title and tab.
void declareChosenCalvingForm(ui::FormWindow &form, const data::TableDef &calvings, const QString &calfIdPicture)
{
    form.setTable(calvings, u"Form Promene"_s);
    form.setServes(false, true, true);
    form.addTab(u"&1) General"_s);
    declareChosenCalvingFields(form, calvings, calfIdPicture);
}

void declareChosenCalvingFields(ui::FormWindow &form, const data::TableDef &calvings, const QString &calfIdPicture)
{
    // Fields are found by column name in the table passed in, so the definition must hold these
    // names. The date's handler keeps a copy of this lookup, which still refers to the definition;
    // both the definition and the form must outlive the handler.
    const auto f = [&calvings](const char *name) { return calvings.fieldIndex(name); };
    form.entry(u"PARITET:"_s, f("PARITET"), u"@n2"_s);
    // A calving not after the birth of its cow (the dam, not the calf whose
    // form called this one) is refused.
    form.date(u"DATUM:"_s, f("DATUM_T"), u"@d5"_s).onAccepted([&form, f](ui::FormField &) {
        const data::TableAccess &calving = form.access();
        // While the form accepts all its fields in one go, an unread birth date is passed over
        // silently; a calving day that is really too early is still refused with its warning.
        return !calvingBeforeCowsBirth(*form.session(), calving.sqlValue(f("IDG")).toString(),
                                       calving.sqlValue(f("DATUM_T")).toInt(), form.window(), !form.isAcceptingAll());
    });
    form.date(u"DAT_OS:"_s, f("DAT_OS"), u"@d5"_s);
    form.entry(u"BIK_OS:"_s, f("BIK_OS"), u"@s10"_s);
    const auto zm = QList<ui::FieldOption>{{u"Ž"_s, {}}, {u"M"_s, {}}};
    form.optionGroup(u"TOK"_s, f("TOK"), {{u"N"_s, {}}, {u"P"_s, {}}, {u"I"_s, {}}});
    form.optionGroup(u"STATUS"_s, f("STATUS_T"), zm);
    form.optionGroup(u"POL"_s, f("POL"), zm);
    form.entry(u"TTT:"_s, f("TTT"), u"@n2"_s);
    form.entry(u"ID Teleta"_s, f("ID_TELETA"), calfIdPicture);
    form.entry(u"TBRT:"_s, f("TBRT"), u"@s5"_s);
    form.entry(u"GODREG:"_s, f("GODREG"), u"@n04"_s);
    form.entry(u"REGBR:"_s, f("REGBR"), u"@n_5b"_s);
}

namespace {

// A label the dictionary does not know becomes a TableMissing error carrying that label, so the
// caller handles it like a failed open.
data::Result openTable(data::Session &session, const char *label)
{
    const data::TableDef *table = session.dictionary().table(label);
    if (!table)
        return data::Error(data::TableMissing, QString::fromLatin1(label));
    return session.access(*table).open();
}

} // namespace

// Reads four breed and share pairs for each parent and leaves the mixing to the common function of
// the same name. If either parent is not found, the answer is four blank shares and `read` is left
// untouched; after a failed read the shares are blank too, but `read` holds the error. A caller
// that must tell the two apart has to pass `read`.
QList<BreedShare> calfGeneShares(data::Session &session, const QString &sire, const QString &dam,
                                 const std::optional<QString> &damBreed, data::Result *read)
{
    QList<BreedShare> blank(4);
    // A parent that cannot be read is no parent missing: `read` says which.
    const auto failed = [&](data::Result r) {
        if (read)
            *read = std::move(r);
        return blank;
    };
    for (const char *table : {"BIKOVI", "GRLA"})
        if (data::Result r = openTable(session, table); !r)
            return failed(r);
    data::Statement bull(session, u"SELECT GR1, G1PR, GR2, G2PR, GR3, G3PR, GR4, G4PR FROM {BIKOVI} WHERE HB = :hb"_s);
    bull.bind(u"hb"_s, calvingFormText(sire));
    data::Statement mother(session,
                           u"SELECT GR1, GPR1, GR2, GPR2, GR3, GPR3, GR4, GPR4, RASA FROM {GRLA} WHERE IDG = :idg"_s);
    mother.bind(u"idg"_s, calvingFormText(dam));
    for (data::Statement *st : {&bull, &mother}) {
        if (data::Result r = st->exec(); !r)
            return failed(r);
        const bool found = st->next();
        // next() also gives false when the read breaks off, so the result is checked before the
        // parent is taken as not found.
        if (data::Result r = st->readResult(); !r)
            return failed(r);
        if (!found)
            return blank;
    }
    QList<BreedShare> sireShares, damShares;
    for (int i = 0; i < 4; ++i) {
        // Breed and share columns alternate: for i = 2 the breed is column 4 and its share column
        // 5. The dam's own breed follows the four pairs, as column 8.
        sireShares.append({bull.value(2 * i).toString(), bull.value(2 * i + 1).toDouble()});
        damShares.append({mother.value(2 * i).toString(), mother.value(2 * i + 1).toDouble()});
    }
    // A breed given by the caller wins over the stored one, even when it is an empty text.
    return common::calfGeneShares(sireShares, damShares, damBreed ? *damBreed : mother.value(8).toString());
}

// Tells whether another calving already carries this calf identifier. The row's own id is
// excluded, so changing a calving does not trip over its own calf; a new calving has no id and is
// compared with all rows. A failed read answers false, and only `read` shows that the check was
// not made.
bool calfIdentifierTaken(data::Session &session, const QString &calf, const QString &rowId, data::Result *read)
{
    const QString id = calvingFormText(rowId);
    data::Statement st(session, u"SELECT COUNT(*) FROM {Promene} WHERE ID_TELETA = :calf"_s
                                    + (id.isEmpty() ? QString() : u" AND RECID <> :id"_s));
    st.bind(u"calf"_s, calvingFormText(calf));
    if (!id.isEmpty())
        st.bind(u"id"_s, id);
    data::Result r = st.exec();
    const bool taken = r && st.next() && st.value(0).toLongLong() > 0;
    // Asked only when the statement ran, so that an error from exec is not overwritten.
    if (r)
        r = st.readResult();
    if (!r && read)
        *read = r;
    return r && taken;
}

// The loop starts at 1 and so beeps one time fewer than `beeps`: 3 gives two beeps before the box,
// 1 gives none.
void calvingWarning(const QString &text, int beeps, QWidget *parent)
{
    for (int i = 1; i < beeps; ++i)
        ui::MessageBox::beep();
    ui::MessageBox::show(text, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, parent);
}

// `read` must be a failed result, since its error supplies the last line.
QString inseminationsUnreadText(const data::Result &read)
{
    return u"Osemenjavanja krave nisu pročitana, pa datum osemenjavanja nije popunjen. Unesite ga sami ili "
           u"pokušajte ponovo.\n"_s
           + read.error().engineWords();
}

// Asks the save's own rule before a form is opened for a change or a deletion; other requests pass
// unchecked. True means refused, and the user has already been told why.
bool calvingRequestRefused(ui::RequestCode request, qint32 storedDay, int ownerAssistant, qint32 lockDay,
                           const CalvingUser &user, QWidget *parent)
{
    if (request != ui::RequestCode::Change && request != ui::RequestCode::Delete)
        return false;
    CalvingWrite w;
    w.kind = request == ui::RequestCode::Change ? CalvingWriteKind::Change : CalvingWriteKind::Delete;
    w.storedDay = storedDay;
    // Nothing has been edited yet, so the new day equals the stored one and the rule judges the
    // calving as it stands.
    w.day = storedDay;
    w.ownerAssistant = ownerAssistant;
    const QString refused = CalvingSave::refusal(w, lockDay, user);
    if (refused.isEmpty())
        return false;
    ui::MessageBox::show(refused, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, parent);
    return true;
}

// Whatever is neither an insert nor a change counts as a deletion.
CalvingWriteKind calvingWriteKind(ui::RowWrite write)
{
    return write == ui::RowWrite::Insert   ? CalvingWriteKind::Insert
           : write == ui::RowWrite::Change ? CalvingWriteKind::Change
                                           : CalvingWriteKind::Delete;
}

// The returned function writes only when called and keeps a reference to `relations`, which must
// still exist then.
std::function<data::Result()> calvingRowWriter(data::TableRelations &relations, ui::RowWrite write)
{
    return [&relations, write] {
        return write == ui::RowWrite::Insert   ? relations.insert()
               : write == ui::RowWrite::Change ? relations.update()
                                               : relations.remove();
    };
}

// Turns a save's outcome into the result a list row expects. A failed write keeps the engine's
// error and gets a readable message only if it has none; a refusal by a rule carries the save's
// own message.
data::Result registerRowOutcome(const CalvingSaveResult &saved, ui::RowWrite write)
{
    if (saved.saved())
        return {};
    if (saved.refusal == CalvingRefusal::Failed && !saved.result) {
        data::Error failed = saved.result.error();
        if (!failed.hasMessage()) {
            const QString notDone = write == ui::RowWrite::Delete
                                        ? u"Telenje nije obrisano: baza podataka nije prihvatila brisanje."_s
                                        : u"Telenje nije upisano: baza podataka nije prihvatila upis. Ono što ste "
                                          u"uneli ostalo je u redu."_s;
            failed.setMessage({QString(), notDone + u" Proverite vezu sa bazom i pokušajte ponovo.\n"_s
                                              + failed.engineWords()});
        }
        return failed;
    }
    // A refusal may come with a result that holds no error; BackEndError then stands in for the
    // code, so that the row still gets a failure.
    data::Error refused(saved.result ? data::BackEndError : saved.result.error().code(), saved.message);
    refused.setMessage({QString(), saved.message});
    return refused;
}

// The form's counterpart of registerRowOutcome: the rule's message for a refusal, otherwise the
// error's own message, and the general text with the engine's words last. The general text says
// that the entries remain in the form, not in the row.
QString calvingSaveFailure(const CalvingSaveResult &saved, CalvingWriteKind kind)
{
    if (saved.refusal != CalvingRefusal::Failed || saved.result)
        return saved.message;
    const data::Error &e = saved.result.error();
    if (e.hasMessage())
        return e.message().text;
    if (kind == CalvingWriteKind::Delete)
        return u"Telenje nije obrisano: baza podataka nije prihvatila brisanje. Proverite vezu sa bazom i pokušajte "
               u"ponovo.\n"_s
               + e.engineWords();
    return u"Telenje nije sačuvano: baza podataka nije prihvatila upis. Ono što ste uneli ostalo je u formi. "
           u"Proverite vezu sa bazom i pokušajte ponovo.\n"_s
           + e.engineWords();
}

bool calvingDayLocked(qint32 day, qint32 lockDay, QWidget *parent)
{
    // Day 0 is a date not filled in and is never reported as locked.
    if (day == 0 || !CalvingSave::lockedDay(day, lockDay))
        return false;
    calvingWarning(CalvingSave::lockedText(lockDay), 1, parent);
    return true;
}

bool calvingBeforeCowsBirth(qint32 day, qint32 birthDay, QWidget *parent)
{
    // The calving must fall after the birth, not on the same day: with birth day 80000, day 80000
    // is refused and 80001 accepted. If either day is missing, there is nothing to compare and the
    // calving passes.
    if (day <= 0 || birthDay <= 0 || day > birthDay)
        return false;
    const core::Picture &d5 = core::Picture::cached(u"@d5"_s);
    calvingWarning(u"DATUM: telenje %1 nije posle rođenja krave (%2). Upišite datum telenja posle datuma rođenja "
                   "krave ili ispravite datum rođenja u evidenciji grla."_s.arg(d5.format(day), d5.format(birthDay)),
                   1, parent);
    return true;
}

// Looks up the cow's birth day and hands it to the comparison above. A failed lookup does not
// block the entry: it answers false, with a warning only when `tellUnread` is set.
bool calvingBeforeCowsBirth(data::Session &session, const QString &cow, qint32 day, QWidget *parent, bool tellUnread)
{
    const QString id = core::clipped(cow);
    if (day <= 0 || id.isEmpty())
        return false;
    data::Result read;
    const QVariant birth = data::scalar(session, u"SELECT DATUM FROM {GRLA} WHERE IDG = :cow"_s, {{u"cow"_s, id}}, &read);
    if (!read) {
        if (tellUnread)
            calvingWarning(u"Datum rođenja krave nije pročitan, pa nije provereno da li je telenje posle njenog rođenja; "
                           u"telenje se ipak prihvata. Proverite datum telenja kasnije.\n"_s
                               + read.error().engineWords(),
                           1, parent);
        return false;
    }
    return calvingBeforeCowsBirth(day, birth.toInt(), parent);
}

RegisterBookColumns registerBookColumns()
{
    return {.code = u"KNJIGA"_s, .name = u"NAZIV1"_s, .closed = u"DATUM"_s, .year = u"GODREG"_s,
            .lastNumber = u"REGBR"_s, .byCode = u"Po_Knjizi"_s, .byName = u"Po_Nazivu"_s};
}

} // namespace cattle
