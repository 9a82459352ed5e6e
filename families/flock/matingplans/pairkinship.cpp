/*
 * Compares a male's tattoo and ancestors with a female's ancestors and answers with one short
 * text. The version that takes identifiers reads both pedigrees from the animals table and hands
 * them to the version that compares. An unread pedigree compares as an empty one, so "OK" means
 * something only while `failed` still holds success.
 */
#include "pairkinship.h"

#include "matingplanprofile.h"

#include "families/flock/calvings/kinship.h"
#include "families/flock/registry/flockprofile.h"
#include "common/roles/rolemap.h"

#include "platform/data/statement.h"
#include "platform/data/tabledef.h"

namespace flock::matingplans {
using namespace ::common;

QString pairKinship(const QString &maleTattoo, const KinshipPedigree &male, const KinshipPedigree &female)
{
    const QList<KinshipMatch> matches = kinshipMatches(KinshipForm::Warning, maleTattoo, male, female);
    if (matches.isEmpty())
        return QStringLiteral("OK");
    // A text of 25 characters with a tattoo of 8 makes 33 and is cut to 30, losing the tattoo's
    // last three.
    return (matches.last().text + matches.last().tattoo).left(30);
}

KinshipPedigree pedigreeOf(data::Session &session, const MatingPlanProfile &p, const QString &id, QString *tattoo,
                           data::Result *failed)
{
    const data::TableDef &animals = *p.flock->animals;
    QStringList columns{fieldColumn(animals, p.flock->fields.tattoo)};
    for (int f : p.ancestors.fields)
        columns << fieldColumn(animals, f);
    data::Statement st(session, QStringLiteral("SELECT %1 FROM {%2} WHERE %3 = :id")
                                    .arg(columns.join(QStringLiteral(", ")), label(animals),
                                         fieldColumn(animals, p.flock->identifier)));
    st.bind(QStringLiteral("id"), id.trimmed());
    KinshipPedigree out;
    data::Result read = st.exec();
    const bool found = read && st.next();
    // next() is false both for no row and for a broken read; readResult tells which.
    if (read && !found)
        read = st.readResult();
    if (!read && failed && *failed)   // the first failure is kept
        *failed = read;
    if (!found)
        return out;
    if (tattoo)
        *tattoo = st.value(0).toString();
    QString *into[] = {&out.o,   &out.m,   &out.oo,  &out.om,  &out.mo,  &out.mm,  &out.ooo,
                        &out.oom, &out.omo, &out.omm, &out.moo, &out.mom, &out.mmo, &out.mmm};
    // Column 0 is the tattoo, so ancestor i is column i + 1: for i = 2, column 3 goes to `oo`. The
    // profile must list its fields in this array's order; missing ones stay empty.
    for (qsizetype i = 0; i < p.ancestors.fields.size() && i < 14; ++i)
        *into[i] = st.value(int(i) + 1).toString();
    return out;
}

QString pairKinship(data::Session &session, const MatingPlanProfile &p, const QString &maleId, const QString &femaleId,
                    data::Result *failed)
{
    QString tattoo;
    const KinshipPedigree male = pedigreeOf(session, p, maleId, &tattoo, failed);
    const KinshipPedigree female = pedigreeOf(session, p, femaleId, nullptr, failed);
    return pairKinship(tattoo, male, female);
}

} // namespace flock::matingplans
