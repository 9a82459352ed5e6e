#pragma once
// The summary of an owner's flock after a show, as its commission record
// closes: the animals by group (adult males, adult females, young animals)
// with their wool, the adults' weight, the classes in numbers and per cent of
// their group, and the lambs of the working year's register with their
// weight and the lambs per animal lambed. A print adds the animals it lists
// (so the summary covers exactly them) and the lambs counted apart.

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace data { class Session; }

namespace flock::shows {

struct FlockSummary
{
    struct Group
    {
        int count = 0;
        double wool = 0;
        QList<int> classes;   // per class of `classCodes`
    };

    // The class codes in their order (upper case); another class counts in
    // none, unless `aliases` names its code (upper case: "ELITA" -> "E").
    explicit FlockSummary(QStringList classCodes, QHash<QString, QString> aliases = {});

    void add(bool young, bool male, const QString &klass, double wool, double weight, bool lambedThisYear);

    const QStringList &classCodes() const { return m_codes; }
    const Group &males() const { return m_males; }
    const Group &females() const { return m_females; }
    const Group &young() const { return m_young; }
    int animals() const { return m_animals; }
    int lambed() const { return m_lambed; }

    // A class count in per cent of its group; 0 for an empty group.
    static double percent(const Group &group, int classIndex);
    // The group's per cents added up.
    static double totalPercent(const Group &group);
    static double averageWool(const Group &group);
    double adultWool() const;
    double adultWeight() const;

    // The lambs counted apart (the register's year, their dams alive and shown).
    void setLambs(int lambs, double weight);
    int lambs() const { return m_lambs; }
    double lambWeight() const;      // average; 0 without lambs
    double lambsPerLambed() const;  // 0 without an animal lambed

private:
    QStringList m_codes;
    QHash<QString, QString> m_aliases;
    Group m_males, m_females, m_young;
    int m_animals = 0, m_lambed = 0, m_lambs = 0;
    double m_adultWeight = 0, m_adultWool = 0, m_lambWeightSum = 0;
};

// The lambs of an owner's register year whose dam (by the owner and the dam's
// tattoo) the register does not hold, or holds neither culled nor left out of
// the shows: their number and weight. The roles are column names of the
// births (`births`: owner, dam's tattoo, register year, weight) and of the
// animals (owner, tattoo, culling day, left out).
struct LambRoles
{
    QString births, birthOwner, damTattoo, registerYear, weight;
    QString animals, owner, tattoo, culledDay, excluded;
};
void countLambs(data::Session &session, const LambRoles &roles, const QString &owner, int year, FlockSummary &summary);

} // namespace flock::shows
