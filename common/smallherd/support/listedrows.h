#pragma once
// The rows a list declaration shows over the small flock, as the engines'
// small-flock tests compare them: each row's texts trimmed and joined with
// '|', in the key order `order`. Header only, for tests that link the data
// layer's test support and platform/ui.

#include "platform/ui/list/recordlistview.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

namespace smallherd::testing {

inline QStringList listedRows(data::Session &session, const ui::ListDeclaration &declaration, int order = 0)
{
    ui::RecordListView list(session, declaration);
    list.setOrder(order);
    EXPECT_TRUE(list.open());
    QStringList out;
    for (int r = 0; r < list.rowCount(); ++r) {
        QStringList texts;
        for (const QString &t : list.row(r)->texts)
            texts << t.trimmed();
        out << texts.join(u'|');
    }
    return out;
}

} // namespace smallherd::testing
