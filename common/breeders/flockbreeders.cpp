// The small ruminants' breeders list in one grouped statement: the owner's living
// animals counted by category and number, their averages taken over the same rows.

#include "flockbreeders.h"
#include "statements_p.h"

#include "common/roles/rolemap.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

using namespace Qt::StringLiterals;

namespace common::breeders {

// Fills the breeders work table with one INSERT ... SELECT that groups the animals by owner code.
// fillFlockBreedersList asks missingRoles for empty names, remakes the work table, opens the
// source tables and then composes the statement from short SQL conditions that the counts share.
// Table and column names go into the text from the profile, while the prefix, the male's sex and
// the breed are bound as parameters. The steps stop at the first failure and hand it back as step
// 'A'.
QStringList missingRoles(const FlockBreedersProfile &p)
{
    RoleCheck check;
#define HB_ROLE(member) HERDBOOK_ROLE(p, member)
    check.need({HB_ROLE(work.table), HB_ROLE(work.owner), HB_ROLE(animals.table), HB_ROLE(animals.owner),
                HB_ROLE(animals.sex), HB_ROLE(animals.breed), HB_ROLE(animals.herdBook), HB_ROLE(owners.table),
                HB_ROLE(owners.code), HB_ROLE(male), HB_ROLE(registerPrefix)});
#undef HB_ROLE
    return check.missing;
}

FillOutcome fillFlockBreedersList(data::Session &session, const FlockBreedersProfile &p, const QString &breed)
{
    // Asked before remakeTable, so an incomplete profile leaves the present work table as it was.
    if (const QStringList missing = missingRoles(p); !missing.isEmpty())
        return {data::Error(data::BackEndError, u"The breeders profile leaves empty: %1."_s.arg(missing.join(u", "_s))), 'A'};
    if (data::Result r = Internal::remakeTable(session, p.work.table); !r)
        return {r, 'A'};
    if (data::Result r = Internal::openTables(session, {p.animals.table, p.owners.table}); !r)
        return {r, 'A'};
    const FlockBreedersProfile::Animals &a = p.animals;
    const FlockBreedersProfile::Work &w = p.work;
    const data::Dialect &dialect = session.dialect();
    // A number of the register: its beginning compared folded, as the keys compare.
    const QString number = u"COALESCE(g.%1, '')"_s.arg(a.herdBook);
    // The prefix "RB" is bound below as the pattern "RB%". An empty prefix would give "%", which
    // matches every number, so missingRoles has it among the needed names.
    const QString registered = u"%1 LIKE :x_register"_s.arg(dialect.fold(number));
    const QString withBook = u"%1 <> '' AND NOT (%2)"_s.arg(number, registered);
    const QString withoutBook = number + u" = ''"_s;
    // Without a yearling column nobody is young and everybody is grown, so the sex alone decides
    // the category.
    const QString young = a.young.isEmpty() ? u"1 = 0"_s : u"COALESCE(g.%1, 0) = 1"_s.arg(a.young);
    const QString grown = a.young.isEmpty() ? u"1 = 1"_s : u"COALESCE(g.%1, 0) = 0"_s.arg(a.young);
    const QString male = u"COALESCE(g.%1, '') = :x_male"_s.arg(a.sex);
    const QString male1 = grown + u" AND "_s + male;
    // Female means not male, so an empty or NULL sex counts here. The COALESCE in the male
    // condition matters: a NULL comparison stays unknown under NOT and would drop the animal from
    // both sexes.
    const QString female = grown + u" AND NOT ("_s + male + u")"_s;
    const auto count = [](const QString &who, const QString &which) {
        return Internal::countWhen(u"("_s + who + u") AND ("_s + which + u")"_s);
    };
    // The factor 1.0 keeps integer columns from averaging as integers: 3 and 4 give 3.5. AVG skips
    // NULLs but takes in zeros.
    const auto average = [](const QString &column) {
        return column.isEmpty() ? u"0"_s : u"COALESCE(AVG(g.%1 * 1.0), 0)"_s.arg(column);
    };
    QStringList columns, values;
    const auto add = [&](const QString &column, const QString &value) {
        if (column.isEmpty())
            return;
        columns << column;
        values << value;
    };
    add(w.serial, u"0"_s);
    add(w.owner, u"g."_s + a.owner);
    add(w.malesWithBook, count(male1, withBook));
    add(w.malesWithoutBook, count(male1, withoutBook));
    add(w.femalesWithBook, count(female, withBook));
    add(w.femalesWithoutBook, count(female, withoutBook));
    add(w.youngWithBook, count(young, withBook));
    add(w.youngWithoutBook, count(young, withoutBook));
    // An animal of no category (a yearling mark other than 0 and 1) is in none of the six counts,
    // so neither in their total.
    const QString inCategory = u"(("_s + male1 + u") OR ("_s + female + u") OR ("_s + young + u"))"_s;
    add(w.total, Internal::countWhen(inCategory + u" AND ("_s + withBook + u" OR "_s + withoutBook + u")"_s));
    add(w.withRegister, Internal::countWhen(registered));
    // AND binds before OR, so a register number counts here even for an animal of no category. A
    // herd-book number with yearling mark 2 counts only in the second form.
    add(w.onExtracts, p.extractsCounted ? Internal::countWhen(inCategory + u" AND ("_s + withBook + u") OR "_s + registered)
                                        : Internal::countWhen(number + u" <> ''"_s));
    add(w.birthWeight, average(a.birthWeight));
    add(w.weaningWeight, average(a.weaningWeight));
    add(w.wool, average(a.wool));
    for (const QString &column : p.zeroColumns)
        add(column, u"0"_s);
    // The inner join leaves out animals whose owner code is not among the owners, and relies on
    // one owner row per code, as a second would double the counts. WHERE 1 = 1 lets each later
    // condition start with AND.
    QString sql = u"INSERT INTO {%1} (%2) SELECT %3 FROM {%4} g JOIN {%5} v ON v.%6 = g.%7 WHERE 1 = 1"_s.arg(
        w.table, columns.join(u", "_s), values.join(u", "_s), a.table, p.owners.table, p.owners.code, a.owner);
    if (!a.culled.isEmpty())
        sql += u" AND COALESCE(g.%1, 0) = 0"_s.arg(a.culled);
    if (!p.owners.inactive.isEmpty())
        sql += u" AND COALESCE(v.%1, 0) = 0"_s.arg(p.owners.inactive);
    const QString oneBreed = breed.trimmed();
    if (!oneBreed.isEmpty())
        sql += u" AND g.%1 = :rasa"_s.arg(a.breed);
    sql += u" GROUP BY g."_s + a.owner;
    data::Statement st(session, sql);
    st.bind(u"x_register"_s, p.registerPrefix.toUpper() + u'%');
    st.bind(u"x_male"_s, p.male);
    // The placeholder is in the text only when a breed was asked, so it is bound under the same
    // test.
    if (!oneBreed.isEmpty())
        st.bind(u"rasa"_s, oneBreed);
    if (data::Result r = st.exec(); !r)
        return {r, 'A'};
    return {};
}

} // namespace common::breeders
