#pragma once
// What a first start leaves in both cattle programs' new database alike: the
// 33 settings rows numbered up to 77, the program's own caption on one of
// them, and the pen ".". Called as
// ASSERT_NO_FATAL_FAILURE(cattletest::expectStartRows<Paramet, BOKSOVI>(...)).

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <gtest/gtest.h>

namespace cattletest {

template<class Paramet, class BOKSOVI>
void expectStartRows(data::Session &session, int captionedRow, const QString &caption)
{
    data::TableAccess &settings = session.access<Paramet>();
    ASSERT_TRUE(settings.open());
    QList<int> numbers;
    for (data::Result r = settings.first(Paramet::Key::Po_RB); r; r = settings.next())
        numbers << session.record<Paramet>().RB;
    EXPECT_EQ(numbers.size(), 33);
    EXPECT_EQ(numbers.last(), 77);
    session.record<Paramet>().RB = captionedRow;
    ASSERT_TRUE(settings.fetch(Paramet::Key::Po_RB));
    EXPECT_EQ(session.record<Paramet>().OPIS, caption);
    data::TableAccess &pens = session.access<BOKSOVI>();
    ASSERT_TRUE(pens.open());
    session.record<BOKSOVI>().SIFRABOKSA = QStringLiteral(".");
    EXPECT_TRUE(pens.fetch(BOKSOVI::Key::PO_SIFRI));
}

} // namespace cattletest
