#pragma once
// What the cattle programs' lists of an owner's animals show alike: the row's
// colour by the animal's state, the dam's herd-book mark "HB / RB MAJKE" and
// the columns from "ID" to the gene shares.

#include "families/cattle/registry/animalcolumns.h"

#include "platform/data/view.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QString>
#include <QtGui/QColor>

#include <functional>
#include <optional>
#include <utility>

namespace cattle {

// The colour of an owner's animal, the first rule that holds: culled (silver),
// a heifer older than 730 days (teal), a heifer (blue), a first-calver
// without a linear evaluation (red), dry: the last closed lactation is the
// parity (green); nullopt: the list's own.
struct OwnerAnimalFacts
{
    QString status;
    bool heifer = false;
    qint32 birth = 0;
    qint32 linearDate = 0;
    int parity = 0;
    int lastClosedLactation = 0;
};
std::optional<quint32> ownerAnimalColour(qint32 today, const OwnerAnimalFacts &animal);

// The colours ownerAnimalColour gives, each named by the state it marks, for
// a legend that shows them as the rows do.
struct OwnerAnimalColours
{
    static constexpr quint32 culled = 0xC0C0C0;
    static constexpr quint32 heiferPastTwoYears = 0x008080;
    static constexpr quint32 heifer = 0x0000FF;
    static constexpr quint32 unscoredFirstCalver = 0xFF0000;
    static constexpr quint32 dry = 0x008000;
};

// The dam's herd-book mark: "HB:" and her HB number, else "RB:" and her
// register number, cut to 13 characters.
QString damMark(const QString &herdBook, const QString &registerNumber);

// The column "HB / RB MAJKE" over the dam's row, joined as the view's table `dam`.
template<class GRLA>
ui::ListColumn &addDamMarkColumn(ui::ListDeclaration &d, int dam)
{
    ui::ListColumn &mark = d.computed(QStringLiteral("HB / RB MAJKE"), QString(), QStringLiteral("@s13"));
    mark.value = [dam](const ui::RecordListView &list, const data::ViewRow &row) -> QVariant {
        return damMark(list.view().value(row, dam, GRLA::Field::HB).toString(),
                       list.view().value(row, dam, GRLA::Field::RB).toString());
    };
    return mark;
}

// The rows of the animals (the view's first table) in ownerAnimalColour's
// colours; `today` dates the heifers' age.
template<class GRLA>
void colourOwnerAnimals(ui::ListDeclaration &d, std::function<qint32()> today)
{
    using F = typename GRLA::Field;
    d.rowColours = [today = std::move(today)](const ui::RecordListView &list, const data::ViewRow &row) {
        auto v = [&](int field) { return list.view().value(row, 0, field); };
        ui::RowColours c;
        if (const std::optional<quint32> rgb = ownerAnimalColour(
                today(), {v(F::STATUS).toString(), v(F::JUNICA).toInt() != 0, v(F::DATUM).toInt(),
                          v(F::DATUMLO).toInt(), v(F::RBR).toInt(), v(F::ZADNJALAKT).toInt()}))
            c.text = c.selectedBackground = QColor::fromRgb(*rgb);
        return c;
    };
}

// What a program shows otherwise among an owner's animals' columns.
struct OwnerAnimalColumnsLook
{
    QString tattooHeader;             // the animal's tattoo ("TETOVIR")
    int reviewDay;                    // the field of "DATUM" under "SMOTRA"
    QString registerPicture;          // "Reg.br."
    std::function<void(ui::ListDeclaration &)> afterBreed = {};   // the program's columns after "RASA"
    std::function<void(ui::ListDeclaration &)> afterDam = {};     // and after "ID MAJKE"
};

// The columns of an owner's animals, none of them editable: the animal, its
// breed and class, its review, register, sire and dam, the dam's mark over
// her row (the view's table `dam`) and the gene shares.
template<class GRLA>
void declareOwnerAnimalColumns(ui::ListDeclaration &d, int dam, const OwnerAnimalColumnsLook &look)
{
    using F = typename GRLA::Field;
    const struct { const char *header; int field; const char *picture; } animal[] = {
        {"ID", F::IDG, "@s13"}, {nullptr, F::TETOVIR_GR, "@s13"}, {"HB", F::HB, "@s10"}, {"RB", F::RB, "@s10"},
        {"IME GRLA", F::IME_GRLA, "@s20"}, {"DATUM", F::DATUM, "@d5"}, {"RASA", F::RASA, "@s25"}};
    for (const auto &c : animal)
        d.column(c.header ? QString::fromLatin1(c.header) : look.tattooHeader, c.field, QString::fromLatin1(c.picture));
    if (look.afterBreed)
        look.afterBreed(d);
    d.column(QStringLiteral("K"), F::KLASA, QStringLiteral("@s3"));
    d.column(QStringLiteral("DATUM"), look.reviewDay, QStringLiteral("@d5b")).group = QStringLiteral("SMOTRA");
    d.column(QStringLiteral("RB"), F::RBNASMOTRI, QStringLiteral("@n6b")).group = QStringLiteral("SMOTRA");
    d.column(QStringLiteral("Knjiga"), F::KNJIGA, QStringLiteral("@s3"));
    d.column(QStringLiteral("GOD."), F::GODREG, QStringLiteral("@n04b"));
    d.column(QStringLiteral("Reg.br."), F::REGBR, look.registerPicture);
    d.column(QStringLiteral("OTAC"), F::OTAC, QStringLiteral("@s15"));
    d.column(QStringLiteral("ID MAJKE"), F::IDM, QStringLiteral("@s13"));
    if (look.afterDam)
        look.afterDam(d);
    d.column(QStringLiteral("TETOVIR MAJKE"), F::TM, QStringLiteral("@s13"));
    addDamMarkColumn<GRLA>(d, dam);
    addGeneShareColumns<GRLA>(d, "@n6.2b");
    for (ui::ListColumn &c : d.columns)
        c.editable = false;
}

} // namespace cattle
