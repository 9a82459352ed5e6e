/*
 * Runs the sheep form over one Ovce record, which declare lays out on tabs and the later steps
 * fill, derive and write. On an insert, accepting the owner copies a matching PJAG lamb into the
 * record, and okPressed then adds the register year and the ancestors from the parents' AOVCE
 * rows. On a change, onRefresh remembers the owner the sheep came with, and save compares it with
 * the entered one to decide whether rows of other tables move too. The session keeps one record
 * for each table, so a new fetch replaces the row before it and values must be copied out first.
 */
#include "sheepform.h"

#include "common/registry/ancestorpositions.h"
#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/AVLASNICI.h"
#include "ovce_dict/tables/OPROIZ.h"
#include "ovce_dict/tables/OVCEGOO.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using SF = Ovce::Field;
namespace anc = common::ancestry;

// The suffixes of an ancestor's details, and the parent's own field each is taken from.
const struct { const char *suffix, *own; } kDetails[] = {
    {"_ID", "ACS"},          {"_HB", "HB"},       {"_DATUM", "DATUM"}, {"_PEDBR", "BROJPEDIGREA"},
    {"_KLASA", "KLASA"},     {"_MASA", "MASA"},   {"_PLODNOST", "PLODN"}, {"_VUNA", "VUNA"},
    {"_MLECNOST", "MLECNOST"}, {"_PROTEINI", "PROTEINI"}, {"_MMAST", "MMAST"},
};
// The details copied for grandparents and great-grandparents. Protein and milk fat are not among
// them; kDetails takes those for a parent alone.
const char *const kBlockSuffixes[] = {"_ID", "_HB", "_DATUM", "_PEDBR", "_KLASA", "_MASA", "_PLODNOST", "_VUNA", "_MLECNOST"};

// A parent's tattoo field of a position: the parents' own are TETOVIR_O and TETOVIR_M.
int tattooField(const data::TableDef &table, const QString &position)
{
    // A one-letter position is a parent, whose column is not named by its position: "O" gives
    // TETOVIR_O, while "OM" is looked up by fieldOf.
    if (position.size() == 1)
        return table.fieldIndex(position == "O"_L1 ? "TETOVIR_O" : "TETOVIR_M");
    return anc::fieldOf(table, position);
}

// Copies `from`'s field into `to`'s, when `onlyBlank`, only into a blank one.
void copyField(data::TableAccess &to, int toField, data::TableAccess &from, int fromField, bool onlyBlank)
{
    // A negative index means the table has no such field and the pair is skipped, which callers
    // rely on when they compose field names. With onlyBlank, a value already in the target wins.
    if (toField < 0 || fromField < 0 || (onlyBlank && !to.isBlank(toField)))
        return;
    (void)to.setSqlValue(toField, from.sqlValue(fromField));
}

} // namespace

// Births from October to December count in the following year's register: October 2023 gives 2024,
// September 2023 gives 2023. Callers pass only a day above zero.
int UpdateOvce::registerYear(qint32 birthDay)
{
    const int year = core::yearOf(birthDay);
    return core::monthOf(birthDay) >= 10 ? year + 1 : year;
}

// Adds the tabs in the order of the enum Tab, so a tab added or moved here needs the same change
// there. Many measure and pedigree fields are found by composed column names at run time, so the
// compiler does not notice a renamed column.
void UpdateOvce::declare()
{
    setTable<Ovce>(u"Form Ovce"_s);
    setOwnerBound(false);
    addTab(u"&1) General"_s);
    entry(u"TETOVIR"_s, SF::TETOVIR, u"@s12"_s);
    entry(u"KLJUC:"_s, SF::KLJUC, u"@n-14"_s);
    {
        // The registry key picked from the registry's sheep.
        auto *pick = new QPushButton(u"..."_s);
        pick->setObjectName(u"pickKey"_s);
        addControl(pick);
        // The picker leaves the chosen row in the session's OVCEGOO record. takeScreen comes first
        // so that typed values are in the record before refresh shows it again. A cancelled pick,
        // or a row whose GRLO is zero, leaves KLJUC as it was.
        connect(pick, &QPushButton::clicked, this, [this] {
            takeScreen();
            if (callProcedure(u"BrowseOvceGOO"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed
                && session()->record<OVCEGOO>().GRLO != 0)
                record<Ovce>().KLJUC = session()->record<OVCEGOO>().GRLO;
            refresh();
        });
    }
    optionGroup(u"POL"_s, SF::POL, {{u"M"_s, u"M"_s}, {u"Ž"_s, u"Ž"_s}}).onAccepted([this](ui::FormField &) {
        showRamControls();
        return true;
    });
    checkBox(u"ŠILJEŽE"_s, SF::SILJEZE);
    entry(u"ACS"_s, SF::ACS, u"@s20"_s);
    entry(u"VLASNIK"_s, SF::SH_VLASNIKA, u"@s4"_s)
        .show(ui::fieldOf(VLASNICI::F::IME), u"@s25"_s)
        .onAccepted([this](ui::FormField &) { return ownerAccepted(); });
    // The breeder's name is read from AVLASNICI, not VLASNICI, so that owner and breeder can each
    // have their own row at the same time.
    entry(u"ODGAJIVAČ"_s, SF::ODGAJIVAC, u"@s4"_s).show(ui::fieldOf(AVLASNICI::F::IME), u"@s25"_s);
    date(u"DATUM"_s, SF::DATUM, u"@d5"_s).onAccepted([this](ui::FormField &) {
        Ovce &o = record<Ovce>();
        if (formRequest() == ui::RequestCode::Insert && o.DATUM > 0) {
            o.GODREG = qint16(registerYear(o.DATUM));
            refresh();
        }
        return true;
    });
    // Kept for showRamControls, which shows them only for a male. A new field meant for rams must
    // join this list, or it shows for ewes as well.
    m_ramOnly = {&entry(u"Broj dozvole:"_s, SF::BROJDOZVOLE, u"@s20"_s),
                 &date(u"Datum zahteva:"_s, SF::DATUMZAHTEVADOZVOLE, u"@d5b"_s),
                 &date(u"Važi od dana:"_s, SF::DATUMDOZVOLAOD, u"@d5b"_s),
                 &date(u"Važi do dana:"_s, SF::DATUMVAZENJAD, u"@d5b"_s),
                 &date(u"Datum pregleda:"_s, SF::DATUMODABIRA, u"@d5b"_s)};
    entry(u"RASA:"_s, SF::RASA, u"@s25"_s);
    entry(u"HB"_s, SF::DEO, u"@s1"_s);
    entry(QString(), SF::HB, u"@s13"_s);
    checkBox(u"IZBACI SA SPISKA ZA HB"_s, SF::IZBACISAHBSPISKA);
    checkBox(u"POSEBAN ZAHTEV ZA HB"_s, SF::FLAG2);
    entry(u"BROJ REG."_s, SF::BROJ_REGISTRA, u"@s6"_s);
    entry(u"GODINA REG."_s, SF::GODREG, u"@n04"_s);
    date(u"Prvi pripust:"_s, SF::DATUMPRIPUSTA, u"@d5b"_s);
    entry(u"Broj jagnjadi u leglu:"_s, SF::BROJJAGNJADI, u"@n1b"_s);
    entry(u"Težina na jagnjenju:"_s, SF::TEZINAJAG, u"@n5.2b"_s);
    entry(u"Težina sa mesec dana:"_s, SF::TEZINA30, u"@n5.2b"_s);
    date(u"Datum zalučenja:"_s, SF::DATUMZALUCENJA, u"@d5b"_s);
    entry(u"Težina na zalučenju:"_s, SF::TEZINAZALUC, u"@n5.2b"_s);
    entry(u"Težina sa 12 meseci:"_s, SF::MASA365, u"@n6.2"_s);
    entry(u"Boja:"_s, SF::BOJA, u"@s15"_s);
    entry(u"Oznake:"_s, SF::OZNAKE, u"@s30"_s);
    entry(u"HID:"_s, SF::HID, u"@s12"_s);
    entry(u"Oznaka boksa:"_s, SF::OZNAKABOKSA, u"@s9"_s);
    date(u"Datum izlučenja:"_s, SF::DATUMIZL, u"@d5b"_s);
    entry(u"Uzrok:"_s, SF::UZROK, u"@s20"_s);
    entry(u"Broj pedigrea:"_s, SF::BROJPEDIGREA, u"@s10"_s);
    checkBox(u"LICENCA"_s, SF::LICENCA);
    checkBox(u"DOPUNA IZVODA"_s, SF::FLAG1);
    checkBox(u"IZBACI SA IZVODA"_s, SF::IZBACISAIZVODA);

    const data::TableDef &t = Ovce::def();
    auto byName = [&t](const QString &name) { return t.fieldIndex(name.toLatin1().constData()); };
    addTab(u"Telesne mere i ocene"_s);
    const struct { const char *prompt, *field; } measures[] = {
        {"DATUM MERENJA", "DATUMM"}, {"Visina grebena:", "VG"},   {"Dužina trupa:", "DT"},
        {"Širina grudi:", "SG"},     {"Dubina grudi:", "DG"},    {"Obim pred. cev.:", "OBIM"},
        {"Težina (kg):", "TEZ"}};
    // Three measurings of seven fields, the number ending the column name: the second uses
    // DATUMM2, VG2 and so on to TEZ2.
    for (int i = 1; i <= 3; ++i)
        for (const auto &m : measures) {
            const int f = byName(QString::fromLatin1(m.field) + QString::number(i));
            if (QByteArray(m.field) == "DATUMM")
                date(QString::fromUtf8(m.prompt), f, u"@d5b"_s);
            else
                entry(QString::fromUtf8(m.prompt), f, u"@n3b"_s);
        }
    for (int i = 1; i <= 8; ++i) {
        entry(u"GODINA"_s, byName(u"GOD"_s + QString::number(i)), u"@n04b"_s);
        entry(u"KLASA"_s, byName(u"KL"_s + QString::number(i)), u"@s3"_s);
        entry(u"Red.br."_s, byName(u"RBSMOTRA"_s + QString::number(i)), u"@n6b"_s);
    }

    addTab(u"Poreklo"_s);
    entry(u"O"_s, SF::TETOVIR_O, u"@s15"_s);
    entry(u"M"_s, SF::TETOVIR_M, u"@s15"_s);
    entry(u"O ID:"_s, SF::O_ID, u"@s20"_s);
    entry(u"M ID:"_s, SF::M_ID, u"@s20"_s);
    for (const QString &p : anc::positions(2, 4))
        entry(p, anc::fieldOf(t, p), u"@s15"_s);
    entry(u"Promene vlasnika:"_s, SF::PROMENEVLASNIKA, u"@s120"_s);

    addTab(u"Poreklo (detalji)"_s);
    const struct { const char *suffix, *title, *picture; } columns[] = {
        {"_HB", "Broj GME", "@s15"}, {"_DATUM", "DATUM", "@d5b"}, {"_PEDBR", "PEDIGRE", "@s10"},
        {"_KLASA", "Kl.", "@s3"},    {"_MASA", "Masa", "@n3"},    {"_PLODNOST", "Plodnost", "@n10.2"},
        {"_VUNA", "Vuna", "@n10.2"}, {"_MLECNOST", "Mlečnost", "@n10.2"}};
    for (const QString &p : anc::positions(1, 3)) {
        // The parents' identifiers are already on the Poreklo tab, so only the further ancestors
        // get one here.
        if (p != "O"_L1 && p != "M"_L1)
            entry(p + u" ID"_s, anc::fieldOf(t, p, u"_ID"_s), u"@s20"_s);
        // A position without a column for some detail gets no field for it. The picture decides
        // the control: one starting with @d makes a date, another a plain entry.
        for (const auto &c : columns)
            if (const int f = anc::fieldOf(t, p, QString::fromLatin1(c.suffix)); f >= 0)
                QByteArray(c.picture).startsWith("@d") ? date(p + u' ' + QString::fromUtf8(c.title), f, QString::fromLatin1(c.picture))
                                                        : entry(p + u' ' + QString::fromUtf8(c.title), f, QString::fromLatin1(c.picture));
    }
    entry(u"proteini:"_s, SF::M_PROTEINI, u"@n10.2"_s);
    entry(u"M. mast:"_s, SF::M_MMAST, u"@n10.2"_s);

    addTab(u"Smotra"_s);
    entry(u"Redni broj na poslednjoj smotri:"_s, SF::RBNASMOTRI, u"@n6"_s);
    date(u"Datum poslednje smotre:"_s, SF::DATUMSMOTRE, u"@d5b"_s);
    entry(u"Naziv OOO Smotra:"_s, SF::NAZIVOOO_SMOTRA, u"@s30"_s);
    entry(u"Smotra IDOOO:"_s, SF::SMOTRAIDOOO, u"@n04B"_s);
    entry(u"(Kg):"_s, SF::VUNA, u"@n10.2B"_s);
    entry(u"Dužina pramena:"_s, SF::DUZINA, u"@n-7B"_s);
    entry(u"Finoća u mikronima:"_s, SF::FINOCA, u"@n-7B"_s);
    entry(u"Sortiment:"_s, SF::SORTIMENT, u"@s15"_s);
    entry(u"Tip:"_s, SF::OCENATIP, u"@n4.1b"_s);
    entry(u"Oblik:"_s, SF::OCENAOBLIK, u"@n4.1b"_s);
    entry(u"Masa grla (kg):"_s, SF::MASA, u"@n3b"_s);
    entry(u"KLASA:"_s, SF::KLASA, u"@s3"_s);
    entry(u"PRIMEDBA:"_s, SF::PRIMEDBA, u"@s20"_s);
    checkBox(u"IZBACI SA KOMISIJSKOG ZAPISNIKA"_s, SF::IZBACISASMOTRE);
}

void UpdateOvce::primeRecord()
{
    Ovce &o = record<Ovce>();
    o.POL = u"Ž"_s;
    o.OZNAKE = u"U RASI"_s;
}

void UpdateOvce::onRefresh()
{
    // Only the first refresh may set this. Later ones can come after the owner was edited, and
    // taking it again would hide the move from save.
    if (formRequest() == ui::RequestCode::Change && m_oldOwner.isNull())
        m_oldOwner = record<Ovce>().SH_VLASNIKA.trimmed();
    // Rows of other tables, such as OPROIZ, refer to the sheep by this identifier, so an existing
    // one is not edited here; the identifier change renames those references with it.
    if (formRequest() == ui::RequestCode::Change && !record<Ovce>().ACS.trimmed().isEmpty())
        field(SF::ACS)->readOnly();
    showRamControls();
}

// Only the visibility changes: licence data stays in the record when the sex is switched.
void UpdateOvce::showRamControls()
{
    const bool ram = record<Ovce>().POL.trimmed() == "M"_L1;
    for (ui::FormField *f : m_ramOnly)
        f->setVisible(ram);
}

// Takes the lamb with the entered owner and tattoo over into a new sheep. Each path returns true,
// so a missing lamb does not block the owner field.
bool UpdateOvce::ownerAccepted()
{
    Ovce &o = record<Ovce>();
    // The take-over overwrites fields whatever they hold, so it must not run again while the whole
    // form is accepted, or it would undo later corrections. Without a tattoo there is no lamb to
    // look for.
    if (formRequest() != ui::RequestCode::Insert || isAcceptingAll() || o.TETOVIR.trimmed().isEmpty())
        return true;
    o.ODGAJIVAC = o.SH_VLASNIKA;   // the breeder is the owner
    data::TableAccess &lambs = session()->access<PJAG>();
    PJAG &lamb = session()->record<PJAG>();
    // Cleared before the key is set, so that nothing of an earlier lamb stays in the record the
    // fetch works from.
    lamb = PJAG();
    lamb.SH_VLASNIKA = o.SH_VLASNIKA;
    lamb.TETOVIR = o.TETOVIR;
    if (!lambs.open() || !lambs.fetch(PJAG::Key::PO_TETOVIRU)) {
        refresh();
        return true;
    }
    o.POL = lamb.POL;
    // Stands only when the lamb has no birth date; with one, okPressed works the year out again.
    o.GODREG = lamb.GODREG;
    o.BROJ_REGISTRA = lamb.BROJ_REGISTRA;
    o.DATUM = lamb.DATUM;
    o.TEZINAJAG = lamb.TEZINA;
    o.TETOVIR_M = lamb.TETOVIR_M;
    o.TETOVIR_O = lamb.TETOVIR_O;
    o.RASA = lamb.RASA;
    o.DATUMZALUCENJA = lamb.DATUMZ;
    o.TEZINAZALUC = lamb.TEZINAZ;
    o.O_ID = lamb.IDO;
    o.M_ID = lamb.IDM;
    o.SILJEZE = 1;
    o.TEZINA30 = lamb.TEZINA30;
    o.ACS = lamb.ACS;
    // The place in the list gives the litter size: J is 1, B is 2, T is 3 and "4" is 4. Another
    // type leaves BROJJAGNJADI as it is.
    const QString type = lamb.TIP.trimmed();
    if (const qsizetype litter = QStringList{u"J"_s, u"B"_s, u"T"_s, u"4"_s}.indexOf(type); litter >= 0)
        o.BROJJAGNJADI = qint16(litter + 1);
    // The parents' registry keys, each looked up only by an identifier it has.
    data::TableAccess &parents = session()->access<AOVCE>();
    AOVCE &parent = session()->record<AOVCE>();
    const QString dam = lamb.IDM.trimmed(), sire = lamb.IDO.trimmed();
    if (parents.open()) {
        parent.ACS = dam;
        if (!dam.isEmpty() && parents.fetch(AOVCE::Key::PO_ACS))
            o.MKLJUC = parent.KLJUC;
        // Both parents use the same record, so the dam's key had to be copied out before this. A
        // parent not found leaves its key unchanged.
        parent.ACS = sire;
        if (!sire.isEmpty() && parents.fetch(AOVCE::Key::PO_ACS))
            o.OKLJUC = parent.KLJUC;
    }
    refresh();
    showRamControls();
    return true;
}

// Gives a new sheep its parents' ancestors by putting the side before the parent's own position:
// the sire's TETOVIR_M becomes OM, and his MO becomes OMO. If AOVCE does not open, nothing is
// filled.
void UpdateOvce::deriveAncestors()
{
    Ovce &o = record<Ovce>();
    data::TableAccess &self = access();
    data::TableAccess &parents = session()->access<AOVCE>();
    AOVCE &parent = session()->record<AOVCE>();
    if (!parents.open())
        return;
    const data::TableDef &t = Ovce::def();
    const data::TableDef &p = AOVCE::def();
    // A parent by the owner and its tattoo, else by its identifier; never by an empty value.
    auto find = [&](const QString &tattoo, const QString &id, bool byTattoo) {
        // A successful lookup leaves the parent's row in the record that the copies below read. A
        // tattoo that finds no row falls through to the identifier.
        if (byTattoo && !tattoo.isEmpty()) {
            parent = AOVCE();
            parent.SH_VLASNIKA = o.SH_VLASNIKA;
            parent.TETOVIR = tattoo;
            if (parents.fetch(AOVCE::Key::PO_VL_TET))
                return true;
        }
        if (id.isEmpty())
            return false;
        parent = AOVCE();
        parent.ACS = id;
        return bool(parents.fetch(AOVCE::Key::PO_ACS));
    };
    // The tattoo and identifier pedigrees each hang on one field, OO for the sire and MM for the
    // dam: if it is blank the whole block is written, otherwise it is left alone. Tattoos reach
    // four letters (OOOO), identifiers three (OOO_ID).
    for (const QString &side : {u"O"_s, u"M"_s}) {
        const bool sire = side == "O"_L1;
        const QString tattoo = (sire ? o.TETOVIR_O : o.TETOVIR_M).trimmed();
        const QString id = (sire ? o.O_ID : o.M_ID).trimmed();
        // The tattoo pedigree, unless its first grandparent was filled by hand.
        if (self.isBlank(anc::fieldOf(t, side + side)) && find(tattoo, id, true))
            for (const QString &q : anc::positions(1, 3))
                copyField(self, anc::fieldOf(t, side + q), parents, tattooField(p, q), false);
        // The identifier pedigree.
        if (self.isBlank(anc::fieldOf(t, side + side, u"_ID"_s)) && find(QString(), id, false))
            for (const QString &q : anc::positions(1, 2))
                copyField(self, anc::fieldOf(t, side + q, u"_ID"_s), parents, anc::fieldOf(p, q, u"_ID"_s), false);
        // The parent's details and its ancestors' blocks, only where blank.
        if (find(QString(), id, false)) {
            // For the sire, O_HB takes his HB and O_PEDBR his BROJPEDIGREA. Details typed on the
            // form outrank the parent's row.
            for (const auto &d : kDetails)
                copyField(self, anc::fieldOf(t, side, QString::fromLatin1(d.suffix)), parents,
                          p.fieldIndex(d.own), true);
            // A sire's M_KLASA fills OM_KLASA, and his MM_KLASA fills OMM_KLASA. Identifiers
            // already copied above are no longer blank and stay.
            for (const QString &q : anc::positions(1, 2))
                for (const char *suffix : kBlockSuffixes)
                    copyField(self, anc::fieldOf(t, side + q, QString::fromLatin1(suffix)), parents,
                              anc::fieldOf(p, q, QString::fromLatin1(suffix)), true);
        }
    }
}

// Completes the record for save. A new sheep's year is worked out again, since the lamb or the
// user may have put another in GODREG; a change keeps the stored year and ancestors.
void UpdateOvce::okPressed()
{
    Ovce &o = record<Ovce>();
    const bool adding = formRequest() == ui::RequestCode::Insert;
    if (adding && o.DATUM > 0)
        o.GODREG = qint16(registerYear(o.DATUM));
    o.HBMAJKE = o.M_HB;
    o.HBOCA = o.O_HB;
    if (adding)
        deriveAncestors();
    // Only a notice: nothing here stops a sheep without its parents' identifiers from being saved.
    if (o.O_ID.trimmed().isEmpty() || o.M_ID.trimmed().isEmpty())
        ui::MessageBox::show(u"ID brojevi roditelja nisu uneti!"_s, QString(), ui::MessageIcon::Information);
    refresh();
}

// Writes the sheep and, after an owner change, the rows that follow it, in one transaction. A
// failed step is returned at once, so the later ones do not run; the error is shown and the result
// is false.
bool UpdateOvce::save()
{
    Ovce &o = record<Ovce>();
    const QString owner = o.SH_VLASNIKA.trimmed();
    const bool moved = formRequest() == ui::RequestCode::Change && owner != m_oldOwner;
    // Asked only when the owner changed, and before the transaction starts, so that none is held
    // open while the question waits.
    const bool lambs = moved && ui::MessageBox::ask(u"Prenos jagnjadi iz registra jagnjadi kod novog vlasnika?"_s,
                                                    u"PROMENA VLASNIKA"_s, u"Da|Ne"_s, 2);
    const QString id = o.ACS.trimmed();
    const data::Result r = data::Transaction::run(*session(), [&]() -> data::Result {
        // An empty identifier would match rows that have none and so move other animals' data;
        // without one, only the sheep's own row is written.
        if (moved && !id.isEmpty()) {
            if (lambs) {
                data::TableAccess &register_ = session()->access<PJAG>();
                // A ram's lambs are found by their sire's identifier, IDO, a ewe's by their dam's,
                // IDM.
                const int by = o.POL.trimmed() == "M"_L1 ? PJAG::Field::IDO : PJAG::Field::IDM;
                if (data::Result step = register_.open(); !step)
                    return step;
                if (data::Result step = register_.updateRows({by}, {id}, {PJAG::Field::SH_VLASNIKA}, {owner}); !step)
                    return step;
            }
            // Production rows follow the new owner without a question, whatever was answered about
            // the lambs.
            data::TableAccess &production = session()->access<OPROIZ>();
            if (data::Result step = production.open(); !step)
                return step;
            if (data::Result step =
                    production.updateRows({OPROIZ::Field::ACS}, {id}, {OPROIZ::Field::SH_VLASNIKA}, {owner});
                !step)
                return step;
        }
        // The sheep's own row comes last, so a failure in the dependent rows returns before it is
        // written.
        return formRequest() == ui::RequestCode::Insert ? relations().insert() : relations().update();
    });
    if (!r) {
        showError(r.error().message().title, r.error().message().text);
        return false;
    }
    return true;
}

} // namespace ovce
