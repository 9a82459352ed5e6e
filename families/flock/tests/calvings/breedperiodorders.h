#pragma once
// A breed register's periods closed in every order, for the programs' tests:
// each closing from the highest number the window shows for its period, which
// the closing never refuses; after each order no number is given twice within
// a register year.

#include "families/flock/calvingregister/breedregister.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace breedperiodorders {

struct Period
{
    qint32 from, to;
};

// Closes each set's periods in every order, the register's numbers of the
// breed cleared before each; `numbered` rows are expected numbered after each.
inline void closeInEveryOrder(data::Session &session, const flock::birthregister::BreedRegister &r,
                              const QString &breed, const QList<QList<Period>> &sets, int numbered)
{
    namespace br = flock::birthregister;
    const common::birthregister::BirthRoles &b = r.profile.tables.births;
    for (const QList<Period> &set : sets) {
        QList<int> order(set.size());
        std::iota(order.begin(), order.end(), 0);
        do {
            ASSERT_TRUE(data::exec(session, QStringLiteral("UPDATE {%1} SET %2 = 0 WHERE %3 = :breed")
                                                .arg(b.table, b.registerNumber, r.roles.breed),
                                   {{QStringLiteral("breed"), breed}}));
            for (const int i : order) {
                const br::BreedPeriod period{.breed = breed, .from = set.at(i).from, .to = set.at(i).to};
                // The number the window shows for the period is the one the
                // closing checks: closed from it, it is never refused.
                qint32 shown = 0;
                ASSERT_TRUE(br::shownMaximum(session, r, period, &shown));
                const br::BreedClosing out = br::closeBreedRegister(session, r, period, shown);
                EXPECT_FALSE(out.belowMaximum) << "shown " << shown << ", checked " << out.maximum;
                ASSERT_TRUE(out.ok()) << out.result.text().toStdString();
            }
            data::Statement st(session, QStringLiteral("SELECT %2, %3 FROM {%1} WHERE %4 = :breed AND %3 <> 0")
                                            .arg(b.table, b.registerYear, b.registerNumber, r.roles.breed));
            st.bind(QStringLiteral("breed"), breed);
            ASSERT_TRUE(st.exec());
            QStringList given;
            while (st.next())
                given << st.value(0).toString() + QLatin1Char('/') + st.value(1).toString();
            EXPECT_EQ(given.size(), numbered);
            EXPECT_EQ(QSet<QString>(given.cbegin(), given.cend()).size(), given.size())
                << given.join(QStringLiteral(", ")).toStdString();
        } while (std::next_permutation(order.begin(), order.end()));
    }
}

} // namespace breedperiodorders
