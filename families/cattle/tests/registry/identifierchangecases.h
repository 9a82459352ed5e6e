#pragma once
// The identifier change as both cattle programs must do it, from one table of
// cases: a row per column that holds the old identifier, whether the row
// follows the animal to its new identifier or keeps the one it was sent or
// recorded under. `rename` runs the program's change from "OLD1" to
// "NEW12345"; the animal "OLD1" stands before. A table or column the
// program's dictionary does not have is passed over.

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <functional>

namespace cattletest {

struct IdentifierCase
{
    const char *table;
    const char *column;
    const char *sentMark;   // the line's send code KOD (a line with one went to the central organisation)
    bool follows;
};

inline constexpr IdentifierCase kIdentifierCases[] = {
    {"Promene", "IDG", "", true},            // the animal's events
    {"Promene", "ID_TELETA", "", true},      // a calf in its dam's calving
    {"Osemen", "IDG", "", true},
    {"ZLaktac", "IDG", "", true},
    {"LECENJE", "IDG", "", true},            // treatments
    {"RNAP", "IDG", "", true},               // notes
    {"PRIPUST", "IDG", "", true},            // matings as bull
    {"PRIPUST", "ID_KRAVE", "", true},       // and as cow
    {"UPARENO", "IDG", "", true},            // pairings
    {"Podmlad", "IDG", "", true},            // young stock
    {"ZAHTEVHBS", "IDG", "", true},          // a request line not sent yet
    {"ZAHTEVHBS", "IDG", "K-17", false},     // one sent under the old identifier
    {"KZKRAVE", "IDG", "", false},           // commission records of a show
    {"KZJUNE", "IDG", "", false},
    {"SMOTRAS", "IDG", "", false},           // show entries
};

// Inserts one row per case (the key fields RECID and BROJ numbered apart),
// runs `rename` and checks where each row's identifier stands.
inline void expectIdentifierCases(data::Session &session, const std::function<void()> &rename)
{
    const data::Dictionary &dict = session.dictionary();
    int n = 0;
    for (const IdentifierCase &c : kIdentifierCases) {
        const data::TableDef *t = dict.table(c.table);
        if (!t || t->fieldIndex(c.column) < 0)
            continue;
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        data::TableAccess &access = session.access(*t);
        ASSERT_TRUE(access.open());
        access.clearBuffer();
        ++n;
        for (const char *distinct : {"RECID", "BROJ"}) {
            const int f = t->fieldIndex(distinct);
            if (f >= 0) {
                ASSERT_TRUE(access.setSqlValue(f, t->fields[f].maxChars > 0 ? QVariant(QString::number(n)) : QVariant(n)));
            }
        }
        ASSERT_TRUE(access.setSqlValue(t->fieldIndex(c.column), QStringLiteral("OLD1")));
        if (*c.sentMark) {
            ASSERT_GE(t->fieldIndex("KOD"), 0);
            const data::Result marked = access.setSqlValue(t->fieldIndex("KOD"), QString::fromLatin1(c.sentMark));
            ASSERT_TRUE(marked) << marked.text().toStdString();
        }
        ASSERT_TRUE(access.insert());
    }
    ASSERT_GT(n, 0);
    rename();
    for (const IdentifierCase &c : kIdentifierCases) {
        const data::TableDef *t = dict.table(c.table);
        if (!t || t->fieldIndex(c.column) < 0)
            continue;
        SCOPED_TRACE(std::string(c.table) + "." + c.column + (*c.sentMark ? " sent" : ""));
        QString sql = QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE %2 = :id").arg(QLatin1String(c.table), QLatin1String(c.column));
        if (t->fieldIndex("KOD") >= 0 && QLatin1String(c.table) == QLatin1String("ZAHTEVHBS"))
            sql += QStringLiteral(" AND COALESCE(KOD, '') = :mark");
        for (const char *id : {"OLD1", "NEW12345"}) {
            data::Statement s(session, sql);
            s.bind(QStringLiteral("id"), QString::fromLatin1(id));
            if (sql.contains(QStringLiteral(":mark")))
                s.bind(QStringLiteral("mark"), QString::fromLatin1(c.sentMark));
            ASSERT_TRUE(s.exec());
            ASSERT_TRUE(s.next());
            const bool expected = (QLatin1String(id) == QLatin1String("NEW12345")) == c.follows;
            EXPECT_EQ(s.value(0).toInt(), expected ? 1 : 0) << id;
        }
    }
}

} // namespace cattletest
