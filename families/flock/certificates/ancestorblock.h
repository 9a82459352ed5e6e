#pragma once
// The small ruminants' ancestor block: fourteen positions (O, M, OO ... MMM)
// of a sheet animal's ancestors, each with the values the program declares
// (identifier, herd-book number, birth date, class, mass, fertility, wool or
// milk ...). A position starts from the values the animal's own row keeps
// for it; an ancestor found in the register (by the animal's owner and the
// position's tattoo, else by the position's stored identifier) fills what
// the own row leaves empty; a parent or grandparent found nowhere is
// completed from the table of outside ancestors (by its tattoo and its
// parents' tattoos). A fertility or average the register does not hold
// either is computed from the litter register or the production table of the
// found ancestor. Nothing is written to any table. A read that fails ends the
// filling: the block then says what it could not read (unread()), and a sheet
// is not made of it, since a figure not read is not the ancestor's 0.
//
//     flock::AncestorBlock block = flock::fillAncestorBlock(session, profile, animalBuffer);
//     if (block.unread().failed()) ... tell it, make no sheet ...
//     block.putInto(row);   // POR_ID1 ... POR_VUNA14

#include "platform/data/error.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

namespace data {
class Session;
struct TableDef;
} // namespace data

namespace report {
class Row;
}

namespace flock {

// A fertility or an average the block computes where neither the own row
// nor the register holds one.
// A share is a sum of the value's own production field over the sum of the
// production value, in per cent (fat kilograms over milk kilograms).
enum class AncestorComputed { None, Fertility, ProductionAverage, ProductionShare };

// One value of every position. `ownSuffix` names the animal's field of a
// position (position + suffix: "OM" "_ID" is "OM_ID"); `registerField` the
// ancestor's own field; `outsideField` the outside ancestors' field (empty:
// not taken from there).
struct AncestorValue
{
    QString name;             // the block's name: POR_<name><position number>
    QString ownSuffix;
    QString registerField;
    QString outsideField;
    AncestorComputed computed = AncestorComputed::None;
    int computedUpTo = 14;    // the last position number the computation serves
    QString shareField = {};  // ProductionShare: the production field summed over the value
};

// A litter type's share of one litter ("B", twins: 0.5 per lamb), in thousandths.
struct LitterShare
{
    QString type;
    int thousandths = 0;
};

struct AncestorBlockProfile
{
    // The animal table; an ancestor's own row is read into the session's
    // buffer of `ancestors` (a second buffer on the same table).
    const data::TableDef *animals = nullptr;
    const data::TableDef *ancestors = nullptr;
    QString ownerField;       // the owner code, in the animal's and the ancestor's row
    QString tattooField;      // the ancestor's own tattoo
    // The position's tattoo in the animal's row: the position's own field,
    // except where given here ("O" -> "TETOVIR_O").
    QList<std::pair<QString, QString>> tattooFields;
    QString idSuffix;         // the position's stored identifier (position + suffix), looked up
    // Looks the ancestor up by its stored identifier first, then by the
    // animal's owner and the position's tattoo (else the other way round).
    bool identifierFirst = false;
    // Every value besides the tattoo (POR_TETOVIR), the identifier among them.
    QList<AncestorValue> values;

    // The outside ancestors: a row per tattoo and its parents' tattoos.
    const data::TableDef *outside = nullptr;
    QString outsideTattoo, outsideSire, outsideDam;
    int outsideUpTo = 6;

    // The litters: one row per young, its dam's or sire's tattoo under its owner.
    const data::TableDef *litters = nullptr;
    QString litterOwner, litterDamTattoo, litterSireTattoo, litterType;
    // When given, a fertility counts the young by the ancestor's identifier
    // (the dam's or the sire's field) instead of its owner and tattoo.
    QString litterDamId = {}, litterSireId = {};
    QList<LitterShare> shares;
    // The production rows averaged (the ancestor's tattoo under its owner).
    const data::TableDef *production = nullptr;
    QString productionOwner, productionTattoo, productionValue;
    QString productionId = {};  // when given, the rows are the ancestor's by identifier
};

// The fourteen positions, O first at every letter.
QStringList ancestorBlockPositions();

// A read of a sheet's figures that failed: what it was to read, in the words
// of the sheet's message ("o proizvodnji predaka": "... nisu pročitani podaci
// o proizvodnji predaka"), and the engine's answer.
struct UnreadFigures
{
    QString what;
    data::Result result;
    bool failed() const { return !result.ok(); }
};

class AncestorBlock
{
public:
    // Position numbers run from 1 (O) to 14 (MMM).
    QVariant value(const QString &name, int position) const { return m_values.value(key(name, position)); }
    void set(const QString &name, int position, const QVariant &value) { m_values.insert(key(name, position), value); }
    // Every value under POR_<name><position>.
    void putInto(report::Row &row) const;
    // The read that failed and ended the filling (none: the block is whole).
    const UnreadFigures &unread() const { return m_unread; }
    void setUnread(UnreadFigures unread) { m_unread = std::move(unread); }

private:
    static QString key(const QString &name, int position) { return name + QString::number(position); }
    QHash<QString, QVariant> m_values;
    UnreadFigures m_unread;
};

// Fills the block of the animal in `animal` (a buffer of profile.animals).
AncestorBlock fillAncestorBlock(data::Session &session, const AncestorBlockProfile &profile, const void *animal);

// Young per litter of a dam (`female`) or a sire: the young counted over the
// shares of their litter types; 0 without a litter (or for an empty tattoo).
// Each figure below is 0, with the engine's answer in `failed`, when its rows
// could not be read to their end: a part of them is no figure at all.
double litterFertility(data::Session &session, const AncestorBlockProfile &profile, const QString &tattoo,
                       const QString &owner, bool female, data::Result *failed = nullptr);
// The average production value of an animal's rows; 0 without rows.
double productionAverage(data::Session &session, const AncestorBlockProfile &profile, const QString &tattoo,
                         const QString &owner, data::Result *failed = nullptr);

// The same three figures of the animal with identifier `id`, for a profile
// that gives litterDamId, litterSireId and productionId: young per litter,
// the average production value, and `field` summed over the production value
// in per cent (0 where the value sums to 0).
double litterFertilityById(data::Session &session, const AncestorBlockProfile &profile, const QString &id, bool female,
                           data::Result *failed = nullptr);
double productionAverageById(data::Session &session, const AncestorBlockProfile &profile, const QString &id,
                             data::Result *failed = nullptr);
double productionShareById(data::Session &session, const AncestorBlockProfile &profile, const QString &id,
                           const QString &field, data::Result *failed = nullptr);

} // namespace flock
