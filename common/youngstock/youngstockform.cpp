/*
 * Lays out the entry form for one young-stock row and, on OK, works out the values that are
 * derived, not typed. procedure() wraps a variant into a registration that builds and runs the
 * form, and declare() binds the fields to their columns and the code fields to their tables.
 * Columns are reached by name through def() and fieldNamed(), and the methods share the row buffer
 * that access() returns. declare() has to run before afterOpen() and showCulled(), because it sets
 * the field pointers they use.
 */
#include "youngstockform.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/ui/form/formfield.h"

#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>

namespace common {

int daysCarried(qint32 birth, qint32 insemination)
{
    // A day of zero or less counts as no date. An empty birth (0) with a real insemination day
    // ends here too, since that day is greater than 0.
    if (insemination <= 0 || insemination > birth)
        return 0;
    // Insemination on day 80000 and birth on day 80283 give 283; both on the same day give 0. Days
    // 1 and 80000 would give 79999, which is cut to 65535 so that it cannot wrap in the 16-bit
    // field.
    return int(std::min<qint64>(qint64(birth) - insemination, 65535));
}

YoungStockForm::YoungStockForm(const ui::ProcedureCall &call, YoungStockFormVariant variant, YoungStockFormTables tables)
    : FormWindow(call), m_variant(std::move(variant)), m_tables(std::move(tables))
{
}

ui::ProcedureInfo YoungStockForm::procedure(const QString &name, const YoungStockFormVariant &variant)
{
    // The variant is captured by copy, because the registration is called long after the caller's
    // reference may be gone. The tables are left at their default labels.
    return {name, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
            [variant](const ui::ProcedureCall &call) { return (new YoungStockForm(call, variant))->execute(); }};
}

const data::TableDef &YoungStockForm::def(const QString &label) const
{
    // The label must be one the dictionary holds, which matters when a program passes its own
    // YoungStockFormTables. The UTF-8 copy lives only until the end of this statement.
    const data::TableDef *t = session()->dictionary().table(label.toUtf8().constData());
    Q_ASSERT(t);
    return *t;
}

int YoungStockForm::fieldNamed(const char *name) const
{
    return def(m_tables.youngStock).fieldIndex(name);
}

void YoungStockForm::declare()
{
    const data::TableDef &owners = def(m_tables.owners);
    const data::TableDef &dams = def(m_tables.dams);
    const data::TableDef &books = def(m_tables.books);
    const data::TableDef &breeds = def(m_tables.breeds);
    // A code field checked against its table (the dictionary's look-up), with
    // the variant's picker when it gives one.
    auto looked = [this](ui::FormField &f, const data::TableDef &table, const QString &picker) {
        ui::FieldLookup l = lookupOf(f.fieldIndex());
        l.picker = picker;
        l.blankIsLookedUp = !picker.isEmpty();   // no row has a blank code: the picker opens
        // The dams' table is recognised by its address, so the table handed in has to come from
        // def(). For a dam the look-up also fills the row's TM with her TETOVIR_GR;
        // onLookupCancelled() is the counterpart that empties it.
        if (&table == &def(m_tables.dams))
            l.alsoCopy = {{table.fieldIndex("TETOVIR_GR"), fieldNamed("TM")}};
        f.lookup(l);
        return &f;
    };
    setTable(def(m_tables.youngStock), QStringLiteral("Form Podmlad"));
    addTab(QStringLiteral("&1) General"));
    looked(entry(QStringLiteral("Šifra vlasnika"), fieldNamed("SH_VLASNIKA"), QStringLiteral("@s4")), owners, m_variant.ownerPicker)
        ->show(ui::FieldRef{&owners, owners.fieldIndex("IME")}, QStringLiteral("@s25"));
    checkBox(QStringLiteral("PRENETO U BAZU GRLA"), fieldNamed("PRENETO"));
    entry(QStringLiteral("IDG"), fieldNamed("IDG"), QStringLiteral("@s12"));
    entry(QStringLiteral("TETOVIR"), fieldNamed("TETOVIR_GR"), QStringLiteral("@s13"));
    entry(QStringLiteral("IME GRLA"), fieldNamed("IME_GRLA"), QStringLiteral("@s20"));
    looked(entry(QStringLiteral("Rasa"), fieldNamed("RASA"), QStringLiteral("@s25")), breeds, m_variant.breedPicker);
    date(QStringLiteral("Datum"), fieldNamed("DATUM"), QStringLiteral("@d5"));
    date(QStringLiteral("Datum os."), fieldNamed("DAT_OS"), QStringLiteral("@d5"));
    // A number typed here does not last: okPressed() replaces it with the days worked out from
    // DATUM and DAT_OS.
    entry(QStringLiteral("Broj dana"), fieldNamed("BRDANA"), QStringLiteral("@n4"));
    entry(QStringLiteral("Paritet"), fieldNamed("RBR"), QStringLiteral("@n2"));
    entry(QStringLiteral("OTAC:"), fieldNamed("OTAC"), QStringLiteral("@s15"));
    // Shows TETOVIR_GR of the dams' table itself, not the copy in the row's TM column.
    display(QStringLiteral("TM"), ui::FieldRef{&dams, dams.fieldIndex("TETOVIR_GR")}, QStringLiteral("@s13"));
    // The dam's identifier as long as an animal's: none is cut on entry.
    const QString damPicture = QStringLiteral("@s%1").arg(dams.fields[dams.fieldIndex("IDG")].maxChars);
    looked(entry(QStringLiteral("IDM:"), fieldNamed("IDM"), damPicture), dams, m_variant.damPicker)
        ->show(ui::FieldRef{&dams, dams.fieldIndex("IME_GRLA")}, QStringLiteral("@s20"));
    looked(entry(QStringLiteral("Knjiga"), fieldNamed("KNJIGA"), QStringLiteral("@s3")), books, m_variant.bookPicker);
    entry(QStringLiteral("REG. BR."), fieldNamed("GODREG"), QStringLiteral("@n04b"));
    entry(QStringLiteral("Broj"), fieldNamed("REGBR"), QStringLiteral("@n_5b"))
        .show(ui::FieldRef{&books, books.fieldIndex("NAZIV1")}, QStringLiteral("@s30"));
    const QList<ui::FieldOption> femaleMale{{QStringLiteral("Ž"), {}}, {QStringLiteral("M"), {}}};
    optionGroup(QStringLiteral("STATUS T"), fieldNamed("STATUS_T"), femaleMale);
    optionGroup(QStringLiteral("TOK"), fieldNamed("TOK"),
                {{QStringLiteral("N"), {}}, {QStringLiteral("P"), {}}, {QStringLiteral("I"), {}}});
    optionGroup(QStringLiteral("POL"), fieldNamed("POL"), femaleMale);
    optionGroup(QStringLiteral("Ocena"), fieldNamed("OCENA"),
                {{QStringLiteral("Odlično"), {}}, {QStringLiteral("Vrlo dobro"), {}}, {QStringLiteral("Dobro"), {}},
                 {QStringLiteral("Slabo"), {}}});
    entry(QStringLiteral("Anomalije"), fieldNamed("ANOMALIJE"), QStringLiteral("@s2"));
    entry(QStringLiteral("Ostalo"), fieldNamed("OSTALO"), QStringLiteral("@s5"));
    date(QStringLiteral("Datum smotre"), fieldNamed("DATUMSMOTRE"), QStringLiteral("@d5b"));
    entry(QStringLiteral("TG:"), fieldNamed("O1"), QStringLiteral("@n3.1b"));
    entry(QStringLiteral("TTT:"), fieldNamed("TTT"), QStringLiteral("@n2"));
    entry(QStringLiteral("TTT120"), fieldNamed("TTT120"), QStringLiteral("@n3"));
    m_culled = &checkBox(QStringLiteral("IZLUČENO"), fieldNamed("IZLUCEN"));
    // Kept as pointers so that showCulled() can show or hide both together; a further field that
    // belongs to culling only needs adding to this list.
    m_culledFields = {&entry(QStringLiteral("TTT KL"), fieldNamed("TTT_KL"), QStringLiteral("@n3b")),
                      &date(QStringLiteral("Datum isporuke"), fieldNamed("DATUM_ISPORUKE"), QStringLiteral("@d5b"))};
}

// The culled calf's fields follow the box as it is ticked.
void YoungStockForm::afterOpen()
{
    FormWindow::afterOpen();
    if (auto *box = qobject_cast<QAbstractButton *>(m_culled->widget()))
        connect(box, &QAbstractButton::toggled, this, [this](bool on) { showCulled(on); });
    // The toggled signal tells of changes only, so a row that opens with IZLUCEN already set needs
    // this first call to show its fields.
    showCulled(access().sqlValue(fieldNamed("IZLUCEN")).toInt() != 0);
}

void YoungStockForm::primeRecord()
{
    (void)access().setSqlValue(fieldNamed("DATUM_UNOSA"), core::Clock::current().today());
}

void YoungStockForm::showCulled(bool shown)
{
    for (ui::FormField *f : m_culledFields)
        f->setVisible(shown);
}

void YoungStockForm::onRefresh()
{
    // Read from the row and not from the box, so the fields agree with the data even when the row
    // changed without a click.
    showCulled(access().sqlValue(fieldNamed("IZLUCEN")).toInt() != 0);
}

void YoungStockForm::onLookupCancelled(ui::FormField &f)
{
    // Without a chosen dam, the TM copied from an earlier one would stay in the row beside an
    // identifier it does not belong to.
    if (f.fieldIndex() == fieldNamed("IDM"))
        (void)access().setSqlValue(fieldNamed("TM"), QString());
}

void YoungStockForm::okPressed()
{
    data::TableAccess &row = access();
    (void)row.setSqlValue(fieldNamed("BRDANA"),
                          daysCarried(row.sqlValue(fieldNamed("DATUM")).toInt(), row.sqlValue(fieldNamed("DAT_OS")).toInt()));
    // The owner's place, as the owner's table holds it now.
    QString place;
    // The place stays empty when there is no owner code, when the query fails or when the owner
    // has no row; an older SH_MESTA is then overwritten with the empty text.
    const QString owner = core::clipped(row.sqlValue(fieldNamed("SH_VLASNIKA")));
    if (!owner.isEmpty()) {
        // The table label comes from m_tables and is put into the text, while the owner code,
        // which a user types, is bound as a parameter.
        data::Statement st(*session(), QStringLiteral("SELECT SH_MESTA FROM {%1} WHERE SH_VLASNIKA = :o").arg(m_tables.owners));
        st.bind(QStringLiteral("o"), owner);
        if (st.exec() && st.next())
            place = core::clipped(st.value(0));
    }
    (void)row.setSqlValue(fieldNamed("SH_MESTA"), place);
    // The mark starts at 0 on each OK, so a calf without an identifier, or one not found in the
    // animal register, loses a mark it had before.
    int transferred = 0;
    const QString id = core::clipped(row.sqlValue(fieldNamed("IDG")));
    if (!id.isEmpty()) {
        data::Statement st(*session(), QStringLiteral("SELECT 1 FROM {%1} WHERE IDG = :id").arg(m_tables.animals));
        st.bind(QStringLiteral("id"), id);
        transferred = st.exec() && st.next() ? 1 : 0;
    }
    (void)row.setSqlValue(fieldNamed("PRENETO"), transferred);
    // Comes after the last write, so that BRDANA, SH_MESTA and PRENETO are all in the row by then.
    refresh();
}

} // namespace common
