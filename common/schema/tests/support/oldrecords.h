#pragma once
// For the tests of the old program's files: records of an old file built from
// the values of the fields they name.

#include "common/schema/oldfiles.h"

#include <QtCore/QList>
#include <QtCore/QVariantMap>

#include <gtest/gtest.h>

namespace schematest {

// The layout of `file` (letter case aside) among `layouts`; the test fails
// when there is none (the first layout stands in for it then).
inline const common::OldFileLayout &layoutNamed(const QList<const common::OldFileLayout *> &layouts, const char *file)
{
    for (const common::OldFileLayout *l : layouts)
        if (qstricmp(l->file, file) == 0)
            return *l;
    ADD_FAILURE() << "no old file " << file;
    return *layouts.first();
}

// One old record: every field blank (a text) or 0 but those named (letter
// case aside); a name the layout does not have fails the test.
inline QByteArray oldRecord(const common::OldFileLayout &layout, const QVariantMap &values)
{
    QVariantList v;
    for (int i = 0; i < layout.fieldCount; ++i) {
        const common::OldType t = layout.fields[i].type;
        const bool text = t == common::OldType::String || t == common::OldType::CString || t == common::OldType::Memo;
        v << (text ? QVariant(QString()) : QVariant(0));
    }
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        int i = 0;
        while (i < layout.fieldCount && it.key().compare(QLatin1StringView(layout.fields[i].name), Qt::CaseInsensitive) != 0)
            ++i;
        EXPECT_LT(i, layout.fieldCount) << layout.file << "." << it.key().toStdString();
        if (i < layout.fieldCount)
            v[i] = it.value();
    }
    return common::encodeOldRecord(layout, v);
}

} // namespace schematest
