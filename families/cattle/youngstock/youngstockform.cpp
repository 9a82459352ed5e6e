/*
 * Runs the window that edits one young-stock row, with the tables and columns taken from a
 * YoungStockTables map. declare() lays out the fields and their look-ups, primeRecord() gives a
 * new row its entry day and the calling list's range, and afterOpen() ties the culled calf's
 * fields to their box. On OK, okPressed() computes the derived columns and leaves the outcome of
 * its reads in m_derivedRead; validate() looks at that outcome to let the save go on or refuse it,
 * so it needs okPressed() to have run first in the same attempt.
 */
#include "youngstockform.h"

#include "families/cattle/registry/registryform.h"
#include "families/cattle/youngstock/youngstockprints.h"
#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/ui/form/formfield.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>

namespace cattle {
using namespace ::common;

// Both arguments are day numbers. Birth 1000 with insemination 720 gives 280; insemination 0 or
// 1001 gives 0, and so does an insemination on the day of birth.
int daysCarried(qint32 birth, qint32 insemination)
{
    if (insemination <= 0 || insemination > birth)
        return 0;
    // Capped at 65535, the most an unsigned 16-bit field holds: birth 70000 with insemination 1
    // gives 65535, where 69999 would wrap.
    return int(std::min<qint64>(qint64(birth) - insemination, 65535));
}

YoungStockForm::YoungStockForm(const ui::ProcedureCall &call, YoungStockFormVariant variant, YoungStockTables tables)
    : FormWindow(call), m_variant(std::move(variant)), m_tables(std::move(tables))
{
}

// The lambda keeps its own copies of variant and tables, because it can run after the objects
// behind the two references are gone. The form must work on the caller's session: primeRecord()
// reads the owner, book or dam from the buffers that the calling list left there.
ui::ProcedureInfo YoungStockForm::procedure(const QString &name, const YoungStockFormVariant &variant,
                                            const YoungStockTables &tables)
{
    return {name, ui::ProcedureKind::Form, ui::SessionUse::CallersSession, [variant, tables](const ui::ProcedureCall &call) {
                return (new YoungStockForm(call, variant, tables))->execute();
            }};
}

// The label has to be one the dictionary knows, so an optional table role must be tested for
// emptiness before it is passed here.
const data::TableDef &YoungStockForm::def(const QString &label) const
{
    const data::TableDef *t = session()->dictionary().table(label.toUtf8().constData());
    Q_ASSERT(t);
    return *t;
}

// The index is that of a column in the young-stock table. For a column of the owners, dams, books
// or breeds, declare() uses its local helper in instead.
int YoungStockForm::fieldNamed(const char *name) const
{
    return def(m_tables.birth.youngStock.table).fieldIndex(name);
}

// An empty role stops at the assert, which is why declare() passes the roles a program may leave
// out through its helper optional first.
int YoungStockForm::fieldNamed(const QString &name) const
{
    Q_ASSERT_X(!name.isEmpty(), "YoungStockForm", "a role the form needs is not filled");
    return fieldNamed(name.toLatin1().constData());
}

void YoungStockForm::declare()
{
    const BirthTables::YoungStock &y = m_tables.birth.youngStock;
    const BirthTables::Animals &a = m_tables.birth.animals;
    const auto in = [](const data::TableDef &t, const QString &name) { return t.fieldIndex(name.toLatin1().constData()); };
    const data::TableDef &owners = def(m_tables.owners);
    const data::TableDef &dams = def(m_tables.dams);
    const data::TableDef &books = def(m_tables.books);
    const data::TableDef &breeds = def(m_tables.breeds);
    // A code field checked against its table (the dictionary's look-up), with
    // the variant's picker when it gives one.
    auto looked = [this, &in, &a, &y](ui::FormField &f, const data::TableDef &table, const QString &picker) {
        // Starts from the look-up that the dictionary gives for the field and changes only the
        // picker, the treatment of a blank code and, for the dam, the extra copy.
        ui::FieldLookup l = lookupOf(f.fieldIndex());
        l.picker = picker;
        l.blankIsLookedUp = !picker.isEmpty();   // no row has a blank code: the picker opens
        // The tables are told apart by address, which relies on def() giving the same object for
        // the same label. For the dam, her tattoo is copied into the calf's row along with the
        // code; onLookupCancelled() empties that copy again.
        if (&table == &def(m_tables.dams))
            l.alsoCopy = {{in(table, a.tattoo), fieldNamed(y.damTattoo)}};
        f.lookup(l);
        return &f;
    };
    setTable(def(y.table), QStringLiteral("Form Podmlad"));
    addTab(QStringLiteral("&1) General"));
    looked(entry(QStringLiteral("Šifra vlasnika"), fieldNamed(y.owner), QStringLiteral("@s4")), owners, m_variant.ownerPicker)
        ->show(ui::FieldRef{&owners, in(owners, m_tables.ownerName)}, QStringLiteral("@s25"));
    checkBox(m_tables.texts.transferred, fieldNamed(y.transferred));
    // The calf's identifier as long as its field holds (the calving form writes one of 13).
    const int calfId = fieldNamed(y.identifier);
    // The picture is built from the column's length: a column of 13 characters gives "@s13".
    entry(m_tables.texts.identifier, calfId, QStringLiteral("@s%1").arg(def(y.table).fields[calfId].maxChars));
    entry(QStringLiteral("TETOVIR"), fieldNamed(y.tattoo), QStringLiteral("@s13"));
    entry(m_tables.texts.name, fieldNamed(y.name), QStringLiteral("@s20"));
    looked(entry(QStringLiteral("Rasa"), fieldNamed(y.breed), QStringLiteral("@s25")), breeds, m_variant.breedPicker);
    date(QStringLiteral("Datum"), fieldNamed(y.birthDay), QStringLiteral("@d5"));
    date(QStringLiteral("Datum os."), fieldNamed(m_tables.serviceDay), QStringLiteral("@d5"));
    // A number typed here does not last, since okPressed() computes the field again from the two
    // dates above.
    entry(QStringLiteral("Broj dana"), fieldNamed(m_tables.daysCarried), QStringLiteral("@n4"));
    const YoungStockTables::Further &more = m_tables.further;
    // An optional role's field: -1 when the program leaves it empty.
    const auto optional = [this](const QString &role) { return role.isEmpty() ? -1 : fieldNamed(role); };
    const auto options = [](const QStringList &texts) {
        QList<ui::FieldOption> out;
        for (const QString &t : texts)
            out.append({t, {}});
        return out;
    };
    // A role left empty gives -1 and the field is not laid out. The same test guards the optional
    // fields further down.
    if (const int parity = optional(more.parity); parity >= 0)
        entry(QStringLiteral("Paritet"), parity, QStringLiteral("@n2"));
    entry(QStringLiteral("OTAC:"), fieldNamed(y.sire), QStringLiteral("@s15"));
    // This tattoo comes from the dams' buffer, not from the calf's own row, so it shows the dam
    // that the look-up of IDM found last.
    display(QStringLiteral("TM"), ui::FieldRef{&dams, in(dams, a.tattoo)}, QStringLiteral("@s13"));
    // The dam's identifier as long as an animal's: none is cut on entry.
    const QString damPicture = QStringLiteral("@s%1").arg(dams.fields[in(dams, a.identifier)].maxChars);
    // The sex check hangs on acceptance because it needs the look-up's result: damIsFemale() reads
    // the dam from the buffer that the look-up fills.
    looked(entry(QStringLiteral("IDM:"), fieldNamed(y.dam), damPicture), dams, m_variant.damPicker)
        ->show(ui::FieldRef{&dams, in(dams, a.name)}, QStringLiteral("@s20"))
        .onAccepted([this](ui::FormField &) { return damIsFemale(); });
    // The register reference on one row under "REG. BR.": the book (no
    // prompt of its own; a message names it "Knjiga", the number "Broj") with
    // its picker, the year and the number, then the book's name.
    ui::FormField &book = *looked(entry(QStringLiteral("Knjiga"), fieldNamed(y.book), QStringLiteral("@s3")), books, m_variant.bookPicker);
    ui::FormField &year = entry(QStringLiteral("REG. BR."), fieldNamed(y.registerYear), QStringLiteral("@n04b"));
    year.show(ui::FieldRef{&books, in(books, m_tables.bookName)}, QStringLiteral("@s30"));
    // The row belongs to the year, so the book can join it only once the year's field exists,
    // although the book was declared first; RowPlace::First puts it ahead of the year.
    book.inRowOf(year, ui::RowPrompt::Without, ui::RowPlace::First);
    entry(QStringLiteral("Broj"), fieldNamed(y.registerNumber), QStringLiteral("@n_5b")).inRowOf(year);
    // An option group needs both its column and its choices. A program that fills deadBorn but
    // gives no birthStatuses gets no group here, while the list still marks the dead-born rows.
    if (const int status = optional(m_tables.deadBorn); status >= 0 && !more.birthStatuses.isEmpty())
        optionGroup(QStringLiteral("STATUS T"), status, options(more.birthStatuses));
    if (const int course = optional(more.course); course >= 0 && !more.courses.isEmpty())
        optionGroup(QStringLiteral("TOK"), course, options(more.courses));
    if (const int sex = optional(more.sex); sex >= 0 && !more.sexes.isEmpty())
        optionGroup(QStringLiteral("POL"), sex, options(more.sexes));
    if (const int grade = optional(more.grade); grade >= 0 && !more.grades.isEmpty())
        optionGroup(QStringLiteral("Ocena"), grade, options(more.grades));
    if (const int anomalies = optional(more.anomalies); anomalies >= 0)
        entry(QStringLiteral("Anomalije"), anomalies, QStringLiteral("@s2"));
    if (const int other = optional(more.other); other >= 0)
        entry(QStringLiteral("Ostalo"), other, QStringLiteral("@s5"));
    if (const int show = optional(more.showDay); show >= 0)
        date(QStringLiteral("Datum smotre"), show, QStringLiteral("@d5b"));
    if (const int score = optional(more.showScore); score >= 0)
        entry(QStringLiteral("TG:"), score, QStringLiteral("@n3.1b"));
    if (const int weight = optional(more.weight); weight >= 0)
        entry(QStringLiteral("TTT:"), weight, QStringLiteral("@n2"));
    if (const int weight = optional(more.weight120); weight >= 0)
        entry(QStringLiteral("TTT120"), weight, QStringLiteral("@n3"));
    // The box is kept for afterOpen(), which connects to its widget. The two fields below are
    // collected so that showCulled() can switch them together; with neither role filled the
    // collection stays empty and the box shows nothing more.
    m_culled = &checkBox(QStringLiteral("IZLUČENO"), fieldNamed(y.culled));
    m_culledFields.clear();
    if (const int weight = optional(more.culledWeight); weight >= 0)
        m_culledFields.append(&entry(QStringLiteral("TTT KL"), weight, QStringLiteral("@n3b")));
    if (const int delivered = optional(more.deliveryDay); delivered >= 0)
        m_culledFields.append(&date(QStringLiteral("Datum isporuke"), delivered, QStringLiteral("@d5b")));
    // Has to come after the last field is declared, because it goes through the fields that exist
    // at this point.
    if (!m_variant.restoresLastRow)
        for (ui::FormField *f : fields())
            f->noHistory();
}

// The culled calf's fields follow the box as it is ticked.
void YoungStockForm::afterOpen()
{
    // The base class opens the window first, as the box's widget is used right below. If that
    // widget is not a button, nothing is connected, and the fields take their state from the row
    // at opening and on refresh.
    FormWindow::afterOpen();
    if (auto *box = qobject_cast<QAbstractButton *>(m_culled->widget()))
        connect(box, &QAbstractButton::toggled, this, [this](bool on) { showCulled(on); });
    // The toggled signal comes only when the box changes, so the state the row opens with is
    // applied by hand. A calf stored as culled would otherwise open without a matching display.
    showCulled(access().sqlValue(fieldNamed(m_tables.birth.youngStock.culled)).toInt() != 0);
}

void YoungStockForm::primeRecord()
{
    (void)access().setSqlValue(fieldNamed(m_tables.entryDay), core::Clock::current().today());
    // The form starts from a cleared row: the list's range is put back, so a
    // new calf belongs to the owner, book or dam whose list it was added to.
    using R = YoungStockFormVariant::Range;
    const common::BirthTables::YoungStock &y = m_tables.birth.youngStock;
    const common::BirthTables::Animals &a = m_tables.birth.animals;
    QString field, value;
    switch (m_variant.range) {
    case R::None:
        // With no range the new row gets its entry day and nothing else.
        return;
    case R::Owner:
        field = y.owner;
        value = bufferText(*session(), m_tables.owners, m_tables.ownerCode);
        break;
    case R::Book:
        field = y.book;
        value = bufferText(*session(), m_tables.books, m_tables.bookCode);
        break;
    case R::Dam:
        field = y.dam;
        // The dam is read from the buffer of the animal table itself, not from m_tables.dams, the
        // second buffer that the form's own look-up of IDM fills.
        value = bufferText(*session(), a.table, a.identifier);
        break;
    }
    // When the buffer holds no code the field is left alone, so no blank is written over it.
    if (!field.isEmpty() && !value.isEmpty())
        (void)access().setSqlValue(fieldNamed(field), value);
}

// Changes only what is seen. Unticking the box does not empty the weight or the delivery day here,
// so values already entered stay in the row.
void YoungStockForm::showCulled(bool shown)
{
    for (ui::FormField *f : m_culledFields)
        f->setVisible(shown);
}

void YoungStockForm::onRefresh()
{
    // Taken from the row and not from the box, so the fields also follow a change that did not
    // come from a click.
    showCulled(access().sqlValue(fieldNamed(m_tables.birth.youngStock.culled)).toInt() != 0);
}

void YoungStockForm::onLookupCancelled(ui::FormField &f)
{
    // The tattoo was copied in by the dam's look-up. Once that look-up is cancelled, the copy
    // could belong to a dam the row no longer names. Other fields need nothing here.
    if (f.fieldIndex() == fieldNamed(m_tables.birth.youngStock.dam))
        (void)access().setSqlValue(fieldNamed(m_tables.birth.youngStock.damTattoo), QString());
}

// The dam found or picked (in the dams' buffer) is no male: a male is told
// with what to do, and the cursor stays in the dam's field. Where her sex is
// read from the records of her birth, a read that fails is told and refused
// in the same way: the calf is not stored with a dam not checked.
bool YoungStockForm::damIsFemale()
{
    // True means the dam may stay. That is also the answer when the program names no male value,
    // and below when the buffer holds no identifier.
    if (m_tables.maleSex.isEmpty())
        return true;
    const common::BirthTables::Animals &a = m_tables.birth.animals;
    const QString dam = bufferText(*session(), m_tables.dams, a.identifier);
    if (dam.isEmpty())
        return true;
    bool male = false;
    if (!m_tables.animalSex.isEmpty()) {
        // The buffer already holds the sex, so no query is needed. This way is taken first even
        // when the calvings are mapped too.
        male = bufferText(*session(), m_tables.dams, m_tables.animalSex) == m_tables.maleSex;
    } else if (!m_tables.calvings.isEmpty() && !m_tables.further.sex.isEmpty()) {
        const BirthTables::YoungStock &y = m_tables.birth.youngStock;
        data::Result read;
        // Two counts are added: calvings that produced this dam as a male, and her own young-stock
        // rows marked male. One such calving and no such row give 1 + 0 = 1, and the dam is
        // refused. An animal without any birth record gives 0 and is accepted. Table and column
        // names are put into the text because SQL cannot bind them; the identifier and the sex are
        // bound.
        const QVariant births = data::scalar(
            *session(),
            QStringLiteral("SELECT (SELECT COUNT(*) FROM {%1} WHERE %2 = :dam AND %3 = :male) "
                           "+ (SELECT COUNT(*) FROM {%4} WHERE %5 = :dam AND %6 = :male)")
                .arg(m_tables.calvings, m_tables.calvingCalf, m_tables.calvingSex, y.table, y.identifier,
                     m_tables.further.sex),
            {{QStringLiteral("dam"), dam}, {QStringLiteral("male"), m_tables.maleSex}}, &read);
        // Must be tested before births is used: an invalid value converts to 0, which would pass
        // as not male.
        if (!read) {
            showError(QString(), QStringLiteral("IDM: nije pročitano da li je grlo %1 muško, pa ne može da se upiše kao "
                                                "majka teleta. Pokušajte ponovo.\n")
                                         .arg(dam)
                                     + read.error().engineWords());
            return false;
        }
        male = births.toInt() > 0;
    }
    if (!male)
        return true;
    showError(QString(), QStringLiteral("IDM: grlo %1 je muško i ne može biti majka teleta. Upišite ID majke "
                                        "ili je izaberite iz spiska (dugme pored polja).").arg(dam));
    return false;
}

void YoungStockForm::okPressed()
{
    const BirthTables::YoungStock &y = m_tables.birth.youngStock;
    const BirthTables::Animals &a = m_tables.birth.animals;
    data::TableAccess &row = access();
    // Starts each attempt afresh. A failure kept from the last OK would skip the second read and
    // refuse the save again, even with no owner to look up.
    m_derivedRead = data::Result();
    (void)row.setSqlValue(fieldNamed(m_tables.daysCarried), daysCarried(row.sqlValue(fieldNamed(y.birthDay)).toInt(),
                                                                        row.sqlValue(fieldNamed(m_tables.serviceDay)).toInt()));
    // The owner's place, as the owner's table holds it now.
    QVariant place;
    const QString owner = core::clipped(row.sqlValue(fieldNamed(y.owner)));
    // Without an owner no read is made, place stays invalid, and the calf's place is written as
    // empty below.
    if (!owner.isEmpty()) {
        place = data::scalar(*session(), QStringLiteral("SELECT %1 FROM {%2} WHERE %3 = :o")
                                             .arg(m_tables.ownerPlace, m_tables.owners, m_tables.ownerCode),
                             {{QStringLiteral("o"), owner}}, &m_derivedRead);
    }
    // Stays invalid when the calf has no identifier or no animal carries it; the transfer mark
    // then becomes 0.
    QVariant found;
    const QString id = core::clipped(row.sqlValue(fieldNamed(y.identifier)));
    // Skipped after a failed first read, so that m_derivedRead still holds the first error for
    // validate() to show.
    if (m_derivedRead && !id.isEmpty()) {
        found = data::scalar(*session(), QStringLiteral("SELECT 1 FROM {%1} WHERE %2 = :id").arg(a.table, a.identifier),
                             {{QStringLiteral("id"), id}}, &m_derivedRead);
    }
    // A read that failed leaves the stored place and mark as they are: the
    // save is refused (validate) rather than store a guess.
    if (m_derivedRead) {
        (void)row.setSqlValue(fieldNamed(y.place), place.isValid() ? core::clipped(place) : QString());
        (void)row.setSqlValue(fieldNamed(y.transferred), found.isValid() ? 1 : 0);
    }
    // Comes after the row has been written, so that the window shows the computed days, place and
    // mark.
    refresh();
}

bool YoungStockForm::validate()
{
    // Makes no read of its own. The user's next OK runs okPressed() again, and with it both reads.
    if (m_derivedRead)
        return true;
    showError(QString(), QStringLiteral("Podmladak nije sačuvan: mesto vlasnika i upis grla u matičnu evidenciju ne mogu "
                                        "da se pročitaju. Uneti podaci su ostali u prozoru; pokušajte ponovo.\n")
                             + m_derivedRead.text());
    return false;
}

} // namespace cattle
