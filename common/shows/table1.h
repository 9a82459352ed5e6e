#pragma once
// Table 1: the animals of the registration system by category, as a holding
// submits it (the lease of agricultural land). One component for every scope
// a program prints it in (the whole organisation, or one owner) and for every
// species' categories: the program reads its animals, their inseminations and,
// when asked, the calves of its calving register as plain values; the
// component categorises them, counts them per category and orders the lines
// (by category, then identifier).

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>

#include <functional>
#include <memory>
#include <vector>

namespace common::shows {

struct Table1Animal
{
    QString id, tattoo, name, herdBook, registerNumber, register2, book;
    int registerYear = 0;
    qint64 registerSerial = 0;
    QString sex;                  // "M" male
    bool heifer = false;
    qint32 born = 0;
    int showNumber = 0;
    QList<std::pair<QString, qint32>> inseminations;   // finding, check day
};

struct Table1Calf
{
    QString id, tattoo, sex, birthStatus, mark, book;
    int registerYear = 0;
    qint64 registerSerial = 0;
    qint32 calved = 0;
    bool motherInRegister = false;
    bool calfInRegister = false;
};

struct Table1Line
{
    QString id, tattoo, category, herdBook, registerNumber;
    int showNumber = 0;
};

struct Table1Category
{
    QString text;      // as stored and ordered (" krava" sorts first)
    QString printed;   // "Краве"
};

struct Table1Options
{
    qint32 today = 0;
    bool checksEntered = false;   // pregnancy checks have been entered
    bool youngStock = false;      // calves of the calving register too
};

struct Table1Profile
{
    QList<Table1Category> categories;   // in the order of the totals
    // The category of an animal and of a calf; empty: not listed.
    std::function<QString(const Table1Animal &, const Table1Options &)> animalCategory;
    std::function<QString(const Table1Calf &, const Table1Options &)> calfCategory;
    // The herd-book text and the register text of an animal and of a calf.
    std::function<QString(const Table1Animal &)> herdBookText;
    std::function<QString(const Table1Animal &)> registerText;
    std::function<QString(const Table1Calf &)> calfRegisterText;
};
// Cattle: cows, heifers (pregnant; 12-24 and 6-12 months), female calves, breeding bulls.
Table1Profile cattleTable1();
// Cattle with the males apart: a heifer-flagged male calf counts as a male
// calf, any other male as a breeding bull; the register's male calves are
// listed too (male calves, or breeding bulls from 183 days).
Table1Profile cattleLandTable1();

struct Table1
{
    QList<Table1Line> lines;       // by category, then identifier
    QHash<QString, int> counts;    // per category text
};

// The lines in the table's order: by category, then identifier (upper-cased).
void sortTable1Lines(QList<Table1Line> &lines);

// A table made as its animals are read, one at a time, the animals before the
// calves (a program reading many need not hold them all). The texts it keeps
// are copies of its own: the rows given may be views of a buffer.
class Table1Builder
{
public:
    Table1Builder(const Table1Profile &profile, const Table1Options &options);
    void addAnimal(const Table1Animal &animal);
    // Taken only when the options ask for the calves.
    void addCalf(const Table1Calf &calf);
    // The table, its lines in order.
    Table1 finish();

    // The lines of one category as they are added, with their identifiers'
    // keys (trimmed, upper-cased) and which of them came out of order.
    struct Category
    {
        explicit Category(QString text) : text(std::move(text)) {}
        QString text;
        int count = 0;
        QList<Table1Line> lines;
        std::vector<QStringView> keys;   // over the lines' identifiers, or over ownKeys
        std::vector<QString> ownKeys;    // keys unlike their identifiers
        std::vector<size_t> outOfOrder;  // lines out of order with their neighbours
        qsizetype lastInOrder = -1;
        void add(Table1Line &&line, QString key);
        // Whether line `i` is in order, once its next line is known (or it is the last).
        void settle(size_t i);
    };
    // The categories' lines in the table's order, their lists emptied.
    static QList<Table1Line> joinByCategory(std::vector<Category> &categories);

private:
    Category &category(const QString &text);

    const Table1Profile &m_profile;
    Table1Options m_options;
    QSet<QStringView> m_listed;   // the keys listed: views of the categories' keys
    std::vector<Category> m_categories;   // in the order met
};

// A Table1Builder run on a thread of its own, fed in batches: the reading
// thread copies a row's texts into the batch and goes on with the next rows
// while the last ones are classified and their lines made. The same calls in
// the same order, the same table.
class Table1BackgroundBuilder
{
public:
    Table1BackgroundBuilder(const Table1Profile &profile, const Table1Options &options);
    ~Table1BackgroundBuilder();
    // An insemination of a heifer, given before the animals: a heifer added
    // without inseminations takes those of her identifier (trimmed).
    void addInsemination(const QString &animal, const QString &finding, qint32 checked);
    void addAnimal(const Table1Animal &animal);
    void addCalf(const Table1Calf &calf);
    Table1 finish();

private:
    struct Worker;
    std::unique_ptr<Worker> d;
};

// `animals` as read (the list's filter applied); the calves only when asked.
// A calf whose identifier is listed already is neither listed nor counted.
Table1 buildTable1(const Table1Profile &profile, const QList<Table1Animal> &animals, const QList<Table1Calf> &calves,
                   const Table1Options &options);

// The change-of-owner table over the land table's lines (read without the
// calves): every animal below 183 days is a female calf, unless a breeding
// bull; a cow is "krava"; the marked animals go; the lines in the order chosen.
struct ChangeOfOwnerAnimal
{
    qint32 born = 0;
    int showNumber = 0;
    QString cs4;
    bool leftOut = false;   // marked to be left out of the change-of-owner list
};

enum class ChangeOfOwnerOrder { ShowNumber, Cs4 };

// `animals` by identifier, trimmed and upper-cased.
Table1 changeOfOwnerTable1(const Table1 &land, const QHash<QString, ChangeOfOwnerAnimal> &animals, qint32 today,
                           ChangeOfOwnerOrder order);

// The categories of the change-of-owner totals, in print order (text, printed).
QList<Table1Category> changeOfOwnerCategories();

} // namespace common::shows

// Their values move as bytes when the lists of a table grow.
Q_DECLARE_TYPEINFO(common::shows::Table1Animal, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(common::shows::Table1Calf, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(common::shows::Table1Line, Q_RELOCATABLE_TYPE);
