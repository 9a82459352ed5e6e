#pragma once
// The commission records of a small-ruminant program's tests: the records
// opened over the program's record profile with the low random draws, and
// helpers that list a record's items and add one.
//
// Base is the program's shows fixture (over ShowsFixture); P names the items'
// record (Item), the program's record profile (recordProfile()), the
// number an added item carries (itemNumber) and the mark an item read back
// by its tattoo is of (itemMark, std::nullopt for any).

#include "flockshowsfixture.h"

#include "families/flock/shows/flockrecords.h"
#include "platform/data/statement.h"
#include "platform/data/tests/support/enginetest.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

namespace flockshowstest {

// An item of the record `r`: its tattoo, identifier, category and birth day, `more` writing the rest.
template<class Item>
bool insertItem(data::Session &session, const flock::shows::RecordKey &r, const QString &tattoo, const QString &id,
                int category, qint32 born, const std::function<void(Item &)> &more = {})
{
    return datatest::insertRow<Item>(session, [&](Item &i) {
        i.GODINA = qint16(r.year);
        i.OZNAKA = quint8(r.mark);
        i.SH_VLASNIKA = r.owner;
        i.RASA = r.breed;
        i.VRSTA = quint8(category);
        i.TETOVIR = tattoo;
        i.ID = id;
        i.DATUMR = born;
        if (more)
            more(i);
    });
}

template<class Base, class P>
class RecordsFixture : public Base
{
protected:
    using Item = typename P::Item;

    void SetUp() override
    {
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        records = std::make_unique<flock::shows::FlockRecords>(*this->session, P::recordProfile(), draws);
        ASSERT_TRUE(records->open());
    }

    // The record's items: "tattoo category number" in tattoo order.
    QStringList items(const flock::shows::RecordKey &r)
    {
        data::Statement st(*this->session, QStringLiteral("SELECT TETOVIR, VRSTA, REDBR FROM {KZAPO_NS} WHERE GODINA = :y "
                                                          "AND OZNAKA = :m AND SH_VLASNIKA = :o AND RASA = :r ORDER BY TETOVIR"));
        st.bind(QStringLiteral("y"), r.year);
        st.bind(QStringLiteral("m"), r.mark);
        st.bind(QStringLiteral("o"), r.owner);
        st.bind(QStringLiteral("r"), r.breed);
        QStringList out;
        if (st.exec())
            while (st.next())
                out << QStringLiteral("%1 %2 %3").arg(st.value(0).toString().trimmed()).arg(st.value(1).toInt()).arg(st.value(2).toInt());
        return out;
    }

    void addItem(const flock::shows::RecordKey &r, const QString &tattoo, const QString &id, int category, qint32 born,
                 const std::function<void(Item &)> &more = {})
    {
        ASSERT_TRUE(insertItem<Item>(*this->session, r, tattoo, id, category, born, [&](Item &i) {
            i.REDBR = P::itemNumber;
            if (more)
                more(i);
        }));
    }

    // The item of `tattoo` as stored (an empty record when there is none).
    Item item(const QString &tattoo)
    {
        constexpr std::optional<int> mark = P::itemMark;
        data::Statement st(*this->session, mark ? QStringLiteral("SELECT * FROM {KZAPO_NS} WHERE TETOVIR = :t AND OZNAKA = :m")
                                                : QStringLiteral("SELECT * FROM {KZAPO_NS} WHERE TETOVIR = :t"));
        st.bind(QStringLiteral("t"), tattoo);
        if (mark)
            st.bind(QStringLiteral("m"), *mark);
        Item i;
        if (st.exec() && st.next())
            (void)st.readInto(i);
        return i;
    }

    LowDraws draws;
    std::unique_ptr<flock::shows::FlockRecords> records;
};

} // namespace flockshowstest
