/*
 * Shows the horse registry table KONJIGOO in a list and a view-only form, and copies from it into
 * the program's own horse and origin records. Reads by key go through readCentralHorse, which
 * leaves the row in the session's KONJIGOO buffer, so the next read replaces what a reference to
 * that buffer shows. The longest path starts in takeOverCentralHorse: pick a horse, fill the form,
 * then let takeOverParent make missing origin records through insertOriginFromRegistry and
 * walkPedigree. Failures travel back as data::Result and are told to the user in the two take-over
 * functions.
 */
#include "centralhorses.h"

#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/KONJIGOO.h"
#include "rudiv_dict/tables/POREKLO.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "konji/frame/failuremessage.h"

#include "common/registry/ancestorpositions.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

using G = KONJIGOO::Field;

ui::ListDeclaration centralHorseList()
{
    ui::ListDeclaration d;
    d.title = u"GRLA - GOO"_s;
    d.primary = &KONJIGOO::def();
    d.form = u"UpdateKONJIGOO"_s;
    d.column(u"MIKROCIP"_s, G::MIKROCIP, u"@s30"_s);
    d.column(u"KLJUC"_s, G::GRLO, u"@n-14"_s);
    d.column(u"OTAC"_s, G::OTAC, u"@n-14"_s);
    d.column(u"MAJKA"_s, G::MAJKA, u"@n-14"_s);
    d.column(u"POL"_s, G::POL, u"@n1"_s).alignment = Qt::AlignHCenter;
    d.column(u"GODINA"_s, G::GODROD, u"@n04b"_s).alignment = Qt::AlignHCenter;
    d.column(u"RASA"_s, G::RASA, u"@n_5"_s);
    d.column(u"RASA NAZIV"_s, G::RASANAZIV, u"@s255"_s).width = 25;
    d.column(u"IME GRLA"_s, G::IME_GRLA, u"@s50"_s).width = 30;
    // Runs after the last d.column call so that it reaches all nine columns; a column added below
    // it would keep its default.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(u"&1) KLJUC"_s, KONJIGOO::Key::PO_GRLU, ui::LocatorKind::Incremental);
    d.order(u"&2) MIKROCIP"_s, KONJIGOO::Key::PO_MIKROCIP, ui::LocatorKind::Contains);
    d.order(u"&3) IME GRLA"_s, KONJIGOO::Key::PO_IMENU, ui::LocatorKind::Contains);
    d.storeSortOrder = true;
    d.queryFromColumns(u"BrowseKonjiGOO"_s);
    ui::ListAction view;
    view.name = u"view-horse"_s;
    view.text = u"&VIDI GRLO"_s;
    view.run = [](ui::ListWindow &list, const data::FilterExpression &) { list.callUpdate(ui::RequestCode::View); };
    // Viewing writes nothing, so the rows need no second read.
    view.rereadAfter = false;
    d.action(std::move(view));
    return d;
}

// One registry horse, only viewed: the registry is never written.
class UpdateKONJIGOO : public ui::FormOf<KONJIGOO>
{
public:
    using FormOf::FormOf;

protected:
    void declare() override
    {
        setTable(u"Form KONJIGOO"_s);
        setServes(false, false, false);
        addTab(u"&1) General"_s);
        const struct { const char *prompt; Field field; const char *picture; } fields[] = {
            {"GRLO:", F::GRLO, "@n-14"},
            {"OTAC:", F::OTAC, "@n-14"},
            {"MAJKA:", F::MAJKA, "@n-14"},
            {"POL:", F::POL, "@n1"},
            {"rasa:", F::RASA, "@n-14"},
            {"", F::RASANAZIV, "@s255"},
            {"Linija:", F::LINIJA, "@s50"},
            {"Rod:", F::ROD, "@s50"},
            {"podrod:", F::PODROD, "@s50"},
            {"registar Broj:", F::REGISTARBROJ, "@s20"},
            {"registar Godina:", F::REGISTARGODINA, "@s10"},
            {"registar OOO:", F::REGISTAROOO, "@s255"},
            {"Mikrocip:", F::MIKROCIP, "@s30"},
            {"zig levo:", F::ZIG_LEVO, "@s25"},
            {"zig desno:", F::ZIG_DESNO, "@s25"},
            {"ime grla:", F::IME_GRLA, "@s50"},
            {"GME HB:", F::GME_HB, "@n_9b"},
            {"GME RB:", F::GME_RB, "@n_9b"},
            {"gme deo:", F::GME_DEO, "@s10"},
            {"odbijeno opis:", F::ODBIJENO_OPIS, "@s255"},
            {"godina:", F::GODROD, "@n04b"},
            {"boja naziv:", F::BOJA_NAZIV, "@s50"},
            {"dnk:", F::LABREF, "@s50"},
        };
        for (const auto &f : fields) {
            entry(QString::fromUtf8(f.prompt), f.field, QString::fromLatin1(f.picture)).readOnly();
            // The birth date is made by date(), not entry(), so it cannot be a row of the table
            // above; it is slipped in right after the sex.
            if (f.field.index == G::POL)
                date(u"datum Rodjenja:"_s, F::DATUMRODJENJA, u"@d6b"_s).readOnly();
        }
    }
};

// The registry's list: its own "&VIDI GRLO" stands for the list's view
// button, so the horse is viewed from one button, not two.
class BrowseKonjiGOO : public ui::ListWindow
{
public:
    explicit BrowseKonjiGOO(const ui::ProcedureCall &call) : ListWindow(call, centralHorseList()) {}

protected:
    int startup() override
    {
        // The base startup goes first and its non-zero level is passed on at once; the button is
        // looked up only once the list has started.
        if (const int level = ListWindow::startup(); level != 0)
            return level;
        if (QPushButton *view = button(u"view"_s))
            view->hide();
        return 0;
    }
};

ui::ResponseCode runCentralHorses(const ui::ProcedureCall &call)
{
    return ui::ListWindow::run<BrowseKonjiGOO>(call);
}

ui::ResponseCode runCentralHorse(const ui::ProcedureCall &call)
{
    return (new UpdateKONJIGOO(call))->execute();
}

} // namespace

// The names are used as plain strings elsewhere: the list's d.form opens "UpdateKONJIGOO" and
// pickCentralHorse calls "BrowseKonjiGOO", so a renamed procedure must be changed there too.
void registerCentralHorseProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(u"BrowseKonjiGOO"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession, &runCentralHorses);
    registry.add(u"UpdateKONJIGOO"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession, &runCentralHorse);
}

std::optional<CentralPick> pickCentralHorse(ui::WindowController &caller)
{
    data::Session &s = *caller.session();
    KONJIGOO &horse = s.record<KONJIGOO>();
    // Emptied first: `horse` is the session's own buffer, and a key left from an earlier read
    // could pass the GRLO test below as a choice.
    horse = KONJIGOO{};
    if (caller.callProcedure(u"BrowseKonjiGOO"_s, ui::RequestCode::Select) != ui::ResponseCode::Completed
        || horse.GRLO == 0)
        return std::nullopt;
    return CentralPick{horse.GRLO, horse.OTAC, horse.MAJKA};
}

data::Result readCentralHorse(data::Session &session, qint32 key)
{
    data::TableAccess &registry = session.access<KONJIGOO>();
    // Cleared before the key is looked at, so that a key of 0 or a failed open leaves no earlier
    // horse to be taken for this one.
    registry.clearBuffer();
    if (key == 0)
        return data::Error(data::RecordNotFound, u"KONJIGOO"_s);
    if (!registry.isOpen())
        if (const data::Result opened = registry.open(); !opened)
            return opened;
    session.record<KONJIGOO>().GRLO = key;
    const data::Result found = registry.fetch(KONJIGOO::Key::PO_GRLU);
    // The key set above may still stand in the buffer after a miss; without this, GRLO could name
    // a horse that was not found.
    if (!found)
        registry.clearBuffer();
    return found;
}

bool centralReadFailed(const data::Result &read)
{
    return !read && read.code() != data::RecordNotFound;
}

// GME_HB 1234 gives "1234"; GME_HB 0 with GME_RB 56 gives "RB:56"; both 0 give no value. The
// callers treat that last case differently: the horse form keeps its number, a new origin record
// gets an empty one.
std::optional<QString> herdBookText(const KONJIGOO &horse)
{
    if (horse.GME_HB != 0)
        return QString::number(horse.GME_HB);
    if (horse.GME_RB != 0)
        return u"RB:"_s + QString::number(horse.GME_RB);
    return std::nullopt;
}

QString sexOf(const KONJIGOO &horse)
{
    return horse.POL == 1 ? u"M"_s : u"Ž"_s;
}

// Works in two passes inside one progress window: the first follows parent keys upwards and maps
// each position to a key, the second reads each position's horse and copies its data. The first
// three generations are thus read twice, once for their parents' keys and once for their own data.
data::Result walkPedigree(data::Session &session, POREKLO &record, qint32 sire, qint32 dam, QWidget *parent,
                          bool pickedHorse)
{
    namespace ancestry = common::ancestry;
    const data::TableDef &table = POREKLO::def();
    // A reference to the buffer that each read refills: `row` shows the horse last read, so its
    // values must be used before the next read.
    const KONJIGOO &row = session.record<KONJIGOO>();
    // The walk fills a copy: a read that fails half-way leaves the record whole.
    POREKLO walked = record;
    // Holds the first failure. As a Result it tests true while all is well, so `!failed` below
    // means that a read has failed.
    data::Result failed;
    const ui::ProcessDeclaration progress{.procedure = u"PreuzimanjePorekla"_s, .title = u"PREUZIMANJE POREKLA..."_s,
                                          .cancellable = false, .doneText = QString(),
                                          .failedMessage = [](const data::Result &) { return QString(); }};
    (void)ui::runProcess(
        progress,
        [&](ui::ProcessRun &run) -> data::Result {
            // Each read steps the bar once, at most 14 for the keys and 30 for the positions, 44
            // together, which fits the range.
            run.setRange(50);
            run.setProgress(1);
            // Found, or not held by the registry; a failed read stops the walk.
            auto read = [&](qint64 key) {
                run.step();
                const data::Result r = readCentralHorse(session, qint32(key));
                if (centralReadFailed(r) && failed)
                    failed = r;
                return r.ok();
            };
            const QHash<QString, qint64> keys = ancestry::ancestorKeys(
                sire, dam, 4, [&](qint64 key) -> std::optional<ancestry::ParentKeys> {
                    // No parents are given for a horse that is not found, so its branch ends
                    // there; after a failure the rest of the tree is passed over without reading.
                    if (!failed || !read(key))
                        return std::nullopt;
                    return ancestry::ParentKeys{row.OTAC, row.MAJKA};
                });
            for (const QString &position : ancestry::positions(1, 4)) {
                if (!failed)
                    return failed;
                // Finds the field from the position and the suffix, such as "O" with "_IME"; a
                // negative index means the table has no such field, and the value is dropped.
                auto set = [&](const char *suffix, const QVariant &value) {
                    const int f = ancestry::fieldOf(table, position, QString::fromLatin1(suffix));
                    if (f >= 0)
                        (void)data::setFieldValue(table, &walked, f, value);
                };
                auto setParentKey = [&](qint32 key) {
                    if (position.size() == 1)
                        (position == u"O"_s ? walked.OKLJUC : walked.MKLJUC) = key;
                };
                // A position missing from `keys` gives 0, which readCentralHorse answers as not
                // found without touching the table.
                if (!read(keys.value(position))) {
                    // `failed` is tested too because a failed read also lands here, and it does
                    // not show that the ancestor is unknown.
                    if (pickedHorse && failed) {
                        set("_IME", QString());
                        set("_CIP", QString());
                        set("_GOD", 0);
                        set("_MESTO", QString());
                        // Only the name and details are emptied. If the registry names sire 500
                        // but holds no horse 500, OKLJUC still becomes 500; with no sire named it
                        // becomes 0.
                        setParentKey(qint32(keys.value(position)));
                    }
                    continue;
                }
                // A picked horse's slot names another horse than before: what
                // the registry does not give must not stay from the previous one.
                if (pickedHorse) {
                    set("_CIP", QString());
                    set("_GOD", 0);
                    set("_MESTO", QString());
                }
                set("_IME", row.IME_GRLA);
                if (!row.MIKROCIP.isEmpty())
                    set("_CIP", row.MIKROCIP.left(20));
                if (row.GODROD != 0)
                    set("_GOD", row.GODROD);
                setParentKey(row.GRLO);
            }
            return failed;
        },
        parent);
    // The copy replaces the record only when no read failed. The process's own result is ignored
    // above because `failed` carries the same answer.
    if (failed)
        record = walked;
    return failed;
}

data::Result insertOriginFromRegistry(data::Session &session, qint32 key, QWidget *parent)
{
    if (const data::Result found = readCentralHorse(session, key); !found)
        return found;
    const KONJIGOO horse = session.record<KONJIGOO>();
    data::TableAccess &origins = session.access<POREKLO>();
    if (!origins.isOpen())
        if (const data::Result opened = origins.open(); !opened)
            return opened;
    origins.clearBuffer();
    POREKLO &r = session.record<POREKLO>();
    r.IME_GRLA = horse.IME_GRLA;
    r.MIKROCIP = horse.MIKROCIP.left(20);
    r.GODINA = qint16(horse.GODROD);
    r.DEO = horse.GME_DEO.left(1);
    r.GME = herdBookText(horse).value_or(QString());
    r.POL = sexOf(horse);
    r.KLJUC = horse.GRLO;
    r.OKLJUC = horse.OTAC;
    r.MKLJUC = horse.MAJKA;
    // The ancestors are walked only when the horse and both parents have keys; with one key 0 the
    // record is inserted without them. A failed walk returns before the insert, so no partial
    // pedigree is stored.
    if (r.KLJUC != 0 && r.OKLJUC != 0 && r.MKLJUC != 0)
        if (const data::Result walked = walkPedigree(session, r, r.OKLJUC, r.MKLJUC, parent); !walked)
            return walked;
    return origins.insert();
}

namespace {

// A parent's chip and name from the registry; the parent's origin record
// made when there is none under that name (none for a parent without a name). `whose` names the parent as the
// messages do ("oca", "majke").
void takeOverParent(ui::FormWindow &form, qint32 key, QString &chip, QString &name, const QString &whose)
{
    data::Session &s = *form.session();
    if (const data::Result found = readCentralHorse(s, key); !found) {
        if (centralReadFailed(found))
            tellFailure(u"Podaci %1 nisu pročitani iz GOO: ime i mikročip %1 ostali su kakvi su bili u obrascu."_s.arg(whose),
                        found, found.error().engineWords(), form.window());
        // A parent not found, or with key 0, is passed over silently and the form keeps its chip
        // and name.
        return;
    }
    // This is the session's buffer, which insertOriginFromRegistry refills below, so the chip and
    // name are taken before that call.
    const KONJIGOO &parent = s.record<KONJIGOO>();
    chip = parent.MIKROCIP.left(20);
    name = parent.IME_GRLA;
    // An origin record is kept under its name: a parent the registry gives
    // no name has none to be kept under.
    if (name.trimmed().isEmpty())
        return;
    data::TableAccess &origins = s.access<POREKLO>();
    // One result serves both steps: an already open table starts as ok, and a failed open skips
    // the fetch. Either failure then reaches the test below, where only RecordNotFound leads on to
    // making a record.
    data::Result found = origins.isOpen() ? data::Result() : origins.open();
    if (found) {
        origins.clearBuffer();
        s.record<POREKLO>().IME_GRLA = name;
        found = origins.fetch(POREKLO::Key::PK_IME);
        // An origin record already kept under this name is left as it is.
        if (found)
            return;
    }
    if (found.code() != data::RecordNotFound) {
        tellFailure(u"Podaci o poreklu nisu pročitani, pa nije provereno da li grlo %1 već ima podatke o poreklu: "
                    u"ime i mikročip %2 su preuzeti u obrazac, a podaci o poreklu nisu upisani."_s.arg(name, whose),
                    found, found.error().engineWords(), form.window());
        return;
    }
    if (const data::Result made = insertOriginFromRegistry(s, key, form.window()); !made)
        tellFailure(u"Podaci o poreklu grla %1 nisu upisani: ime i mikročip %2 su preuzeti u obrazac, a podatke o "
                    u"poreklu preuzmite ponovo kad greška prođe."_s.arg(name, whose),
                    made, made.error().engineWords(), form.window());
}

} // namespace

// Goes in stages, each of which may end the work: the pick sets the keys, the question and the
// chip check guard the rest, then come the horse's own fields and last its parents. What an
// earlier stage put into the form stays there when a later one stops.
void takeOverCentralHorse(ui::FormWindow &form, bool ownersForm)
{
    form.takeScreen();
    const std::optional<CentralPick> pick = pickCentralHorse(form);
    form.refresh();
    if (!pick)
        return;
    KONJI &h = form.record<KONJI>();
    h.KLJUC = pick->horse;
    if (pick->sire != 0)
        h.OKLJUC = pick->sire;
    if (pick->dam != 0)
        h.MKLJUC = pick->dam;
    form.refresh();
    // A horse already saved, or one without a chip to compare, gets the keys and nothing more.
    if (form.formRequest() != ui::RequestCode::Insert || h.MIKROCIP.isEmpty())
        return;
    if (ui::MessageBox::show(u"Preuzmi podatke o grlu iz GOO?"_s, u"PREUZIMANJE PODATAKA O GRLU"_s,
                             ui::MessageIcon::Question, u"DA|NE"_s, 2, false, form.window())
        != 1)
        return;
    data::Session &s = *form.session();
    const data::Result found = readCentralHorse(s, h.KLJUC);
    if (centralReadFailed(found)) {
        tellFailure(u"Podaci o grlu nisu pročitani iz GOO: upisani su samo ključevi, ostalo je u obrascu kako je bilo."_s,
                    found, found.error().engineWords(), form.window());
        return;
    }
    // A failed read has left above, so here `!found` means no such horse. The registry's chip is
    // cut before comparing: one of 25 characters matches a form chip equal to its first 20.
    if (!found || s.record<KONJIGOO>().MIKROCIP.left(20) != h.MIKROCIP) {
        ui::MessageBox::show(u"Neuspelo preuzimanje!"_s, QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false,
                             form.window());
        return;
    }
    // A copy, since the reads for the parents below refill the session's buffer.
    const KONJIGOO horse = s.record<KONJIGOO>();
    h.IME_GRLA = horse.IME_GRLA;
    h.DATUM = horse.DATUMRODJENJA;
    h.POL = sexOf(horse);
    h.BROJ_REGISTRA = horse.REGISTARBROJ;
    if (const std::optional<QString> herdBook = herdBookText(horse))
        h.BROJ_GME = *herdBook;
    if (ownersForm) {
        const VLASNICI &owner = form.record<VLASNICI>();
        // The owner's code folds letters' case, as its key does: a code typed
        // in other letters is the owner shown, and takes the owner's own.
        const bool shown = !owner.SH_VLASNIKA.trimmed().isEmpty()
            && owner.SH_VLASNIKA.trimmed().compare(h.SH_VLASNIKA.trimmed(), Qt::CaseInsensitive) == 0;
        // With owner "AB1" looked up, a typed "ab1" becomes "AB1"; when the looked-up owner is
        // empty or another one, the code is cleared.
        h.SH_VLASNIKA = shown ? owner.SH_VLASNIKA : QString();
    }
    h.DEO = horse.GME_DEO.left(1);
    h.RASA = horse.RASANAZIV.left(30);
    h.LINIJA = horse.LINIJA.left(20);
    h.ROD = horse.ROD.left(20);
    // At most 9 + 1 + 9 = 19 characters; the space is there even when one side is empty.
    h.ZIGOVI = horse.ZIG_LEVO.left(9) + u' ' + horse.ZIG_DESNO.left(9);
    h.BOJE_OZNAKE = horse.BOJA_NAZIV.left(30);
    h.DNK = horse.LABREF.left(20);
    // The keys come from the form, not from the pick, so a parent key the form kept because the
    // registry gave 0 is looked up as well.
    takeOverParent(form, h.OKLJUC, h.OTAC_CIP, h.OTAC_IME, u"oca"_s);
    takeOverParent(form, h.MKLJUC, h.MAJKA_CIP, h.MAJKA_IME, u"majke"_s);
    form.refresh();
}

} // namespace rudiv
