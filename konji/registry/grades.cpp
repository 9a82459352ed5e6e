/*
 * Builds the yearly lists of one horse's grades and measures, and the forms that edit their rows.
 * The lists filter by the chip handed to them, while a new row takes its chip from the KONJI
 * buffer. Both must therefore name the same horse, or the added row falls outside the list it was
 * added from. The grade titles and fields come from one table that the list and the form both
 * walk; the total is settled when the grading is saved.
 */
#include "grades.h"

#include "rudiv_dict/tables/KONJI.h"

#include <array>

using namespace Qt::StringLiterals;

namespace rudiv {

namespace {

struct Grade
{
    const char *title;
    int field;
};

// The ten grades in their order on the list and the form.
const std::array<Grade, 10> &grades()
{
    using F = OCENE::Field;
    static const std::array<Grade, 10> all = {{{"RASNI TIP", F::RASNI_TIP},       {"GLAVA", F::GLAVA},
                                               {"VRAT", F::VRAT},                 {"PREDNJI DEO", F::PREDNJI_DEO},
                                               {"SREDNJI DEO", F::SREDNJI_DEO},   {"ZADNJI DEO", F::ZADNJI_DEO},
                                               {"PREDNJE NOGE", F::PREDNJE_NOGE}, {"ZADNJE NOGE", F::ZADNJE_NOGE},
                                               {"ISPRAVNOST", F::ISPRAVNOST},     {"IZDASNOST", F::IZDASNOST}}};
    return all;
}

// A list of one horse's rows by year (the chip and year key), each column read-only.
void yearlyRows(ui::ListDeclaration &d, const QString &label, int yearField, const QString &chip)
{
    // The lambda holds its own copy of the chip, so the filter's KONJ does not depend on the
    // caller's string staying alive.
    d.value(u"KONJ"_s, [chip] { return chip; });
    d.filter = label + u":MIKROCIP = KONJ"_s;
    d.column(u"GODINA"_s, yearField, u"@n04"_s);
}

} // namespace

double gradingTotal(const OCENE &g)
{
    // The fields are named here apart from grades(), so a grade added to that table must be added
    // to this sum too.
    const double sum = g.RASNI_TIP + g.GLAVA + g.VRAT + g.PREDNJI_DEO + g.SREDNJI_DEO + g.ZADNJI_DEO + g.PREDNJE_NOGE
                       + g.ZADNJE_NOGE + g.ISPRAVNOST + g.IZDASNOST;
    // Grades of 8 and 7.5 with the rest zero give 15.5, whatever UKBODOVA holds; with all ten
    // zero, a UKBODOVA of 78 stays 78.
    return sum != 0 ? sum : g.UKBODOVA;
}

ui::ListDeclaration gradesDeclaration(const QString &chip)
{
    ui::ListDeclaration d;
    d.title = u"Ocene eksterijera"_s;
    d.table<OCENE>();
    d.form = u"UpdateOCENE"_s;
    yearlyRows(d, u"OCE"_s, OCENE::Field::GODINA, chip);
    for (const Grade &g : grades())
        d.column(QString::fromLatin1(g.title), g.field, u"@n4.1b"_s);
    d.column(u"UKUPNO"_s, OCENE::Field::UKBODOVA, u"@n7.2"_s);
    // Runs after the last column is added, since it reaches just the columns already in the list.
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(u"&1) GODINA"_s, OCENE::Key::PK_MIKROCIP).locatorField = OCENE::Field::GODINA;
    return d;
}

ui::ListDeclaration measuresDeclaration(const QString &chip)
{
    using F = MERE::Field;
    ui::ListDeclaration d;
    d.title = u"Telesne mere"_s;
    d.table<MERE>();
    d.form = u"UpdateMERE"_s;
    yearlyRows(d, u"MER"_s, F::GODINA, chip);
    for (const auto &[title, field] : {std::pair{"VG", F::VG}, std::pair{"VG PAN", F::VG_PAN}, std::pair{"OG", F::OG},
                                       std::pair{"OC", F::OC}, std::pair{"VK", F::VK}, std::pair{"DT", F::DT}})
        d.column(QString::fromLatin1(title), field, u"@n-6b"_s);
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
    d.order(u"&1) GODINA"_s, MERE::Key::PK_MIKORCIP).locatorField = F::GODINA;
    return d;
}

void UpdateOCENE::declare()
{
    setTable(u"Form OCENE"_s);
    addTab(u"&1) General"_s);
    entry(u"GODINA:"_s, F::GODINA, u"@n04"_s);
    // The field is passed as the plain int that Grade holds, through the base class's entry.
    for (const Grade &g : grades())
        FormWindow::entry(QString::fromLatin1(g.title) + u":"_s, g.field, u"@n4.1b"_s);
    checkBox(F::TRAJNO, u"TRAJNO"_s);
    entry(u"UKUPNO BODOVA:"_s, F::UKBODOVA, u"@n7.2"_s);
}

void UpdateOCENE::primeRecord()
{
    record().MIKROCIP = record<KONJI>().MIKROCIP;
}

void UpdateOCENE::beforeSave()
{
    // A typed total is replaced here once the grades add up to something. Setting all grades of a
    // saved row back to zero keeps its last total.
    record().UKBODOVA = gradingTotal(record());
}

void UpdateMERE::declare()
{
    setTable(u"Form MERE"_s);
    addTab(u"&1) General"_s);
    entry(u"GODINA:"_s, F::GODINA, u"@n04"_s);
    for (const auto &[prompt, field] : {std::pair{"VG:", F::VG}, std::pair{"VG PAN:", F::VG_PAN}, std::pair{"OG:", F::OG},
                                        std::pair{"OC:", F::OC}, std::pair{"VK:", F::VK}, std::pair{"DT:", F::DT}})
        entry(QString::fromLatin1(prompt), field, u"@n-6"_s);
}

void UpdateMERE::primeRecord()
{
    // Ties the new measures to the horse now in the KONJI buffer, which must be loaded before the
    // form adds a row.
    record().MIKROCIP = record<KONJI>().MIKROCIP;
}

} // namespace rudiv
