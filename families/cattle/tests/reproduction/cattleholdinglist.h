#pragma once
// The holding's list of inseminations queried as both cattle programs' tests
// query it: over the herd of cattlereproductionherd.h, in a period that holds
// all four inseminations, each query item compared with a value typed in
// small letters (or mixed, Serbian letters too) finds its rows, and the
// heifer mark is compared as the number it is.

#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace cattletest {

// The breeds the program gave the herd: COW1's and the bull B2's.
struct HoldingListBreeds
{
    QString cow;
    QString bullB2;
};

// `session` writes the herd's rows; `list` is the holding's list open over them.
inline void expectHoldingQueryIgnoresCase(data::Session &session, ui::ListWindow &list, const HoldingListBreeds &breeds)
{
    using namespace Qt::StringLiterals;
    ASSERT_TRUE(data::exec(session, u"UPDATE {Osemen} SET NALAZ = 'šteona' WHERE NALAZ = 'steona'"_s));
    using Op = ui::QueryByExample::Operator;
    ASSERT_TRUE(list.queryByExample());
    const ui::QueryByExample &q = *list.queryByExample();
    const auto field = [&q](const QString &title) {
        const QList<ui::QueryField> &fields = q.fields();
        for (qsizetype i = 0; i < fields.size(); ++i)
            if (fields[i].title == title)
                return int(i);
        return -1;
    };
    // The cows of the rows shown, in order, each once.
    const auto cows = [&list] {
        QStringList ids;
        for (int r = 0; r < list.list()->rowCount(); ++r) {
            const QString id = list.list()->row(r)->texts.value(3).trimmed();
            if (!ids.contains(id))
                ids << id;
        }
        std::sort(ids.begin(), ids.end());
        return ids.join(u' ');
    };
    const struct
    {
        QString title;
        QString typed;
        QString cows;
    } cases[] = {
        {u"HB BIKA"_s, u"b2"_s, u"COW1 COW2"_s},
        {u"IME BIKA"_s, u"grom"_s, u"COW1 COW2"_s},
        {u"Nalaz"_s, u"Šteona"_s, u"COW1"_s},
        {u"RASA PLOTKINJE"_s, breeds.cow.toLower(), u"COW1"_s},
        {u"RASA BIKA"_s, breeds.bullB2.toLower(), u"COW1 COW2"_s},
        {u"ID PLOTKINJE"_s, u"cow2"_s, u"COW2"_s},
        {u"Junica"_s, u"0"_s, u"COW1 COW2 COW3"_s},
        {u"Junica"_s, u"1"_s, QString()},
    };
    ASSERT_EQ(cows(), u"COW1 COW2 COW3"_s);
    for (const auto &c : cases) {
        SCOPED_TRACE((c.title + u" = "_s + c.typed).toStdString());
        const int index = field(c.title);
        ASSERT_GE(index, 0);
        QString error;
        const QString text = q.textOf({{index, Op::Equal, c.typed}}, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        ASSERT_TRUE(list.setQuery(text)) << text.toStdString();
        EXPECT_EQ(cows().toStdString(), c.cows.toStdString()) << text.toStdString();
    }
}

} // namespace cattletest
