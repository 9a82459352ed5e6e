#pragma once
// A code list's form driven as a user does, the same way in every program's
// code-list tests: a row added through the list's form, the same code
// refused again (in other letters where it has them), the row changed and
// deleted, and the refusal said in a message. The program gives the rounds
// (its lists, forms, tables and rows) and its test's world: how it counts a
// table's rows, opens a list, reads and forgets its messages, and what it
// checks on the new row before changing it.

#include "platform/ui/tests/support/codelistdriver.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <span>

namespace codelisttest {

// One code list's round: its list, its form and its table; the new row's
// fields (the first is its code), the column and text the list shows it with,
// and the field a change gives another value.
struct FormRound
{
    const char *list, *form, *table;
    QList<QPair<int, QString>> entries;   // a new row's fields
    int nameColumn;
    QString name;                         // as the list shows the new row
    int renamed;                          // the field a change gives another value
    QString newName;
};

// What the rounds do through the program's test world.
struct FormRoundWorld
{
    std::function<int(const char *table)> count;   // the table's rows
    // Opens the list `name` as another window does and acts on it.
    std::function<void(const QString &name, const std::function<void(ui::WindowController &)> &act)> open;
    std::function<QStringList()> shown;   // "caption: text" of every message so far
    std::function<void()> forget;         // forgets the messages so far
    // Checks the new row, highlighted in its list, before it is changed (empty: nothing).
    std::function<void(ui::ListWindow &list, const FormRound &round)> beforeChange = {};
};

inline void runFormRounds(std::span<const FormRound> rounds, const FormRoundWorld &world)
{
    using namespace Qt::StringLiterals;
    for (const FormRound &c : rounds) {
        SCOPED_TRACE(c.list);
        const QString form = QString::fromLatin1(c.form);
        const int before = world.count(c.table);
        world.open(QString::fromLatin1(c.list), [&](ui::WindowController &w) {
            ui::ListWindow &list = uitest::asList(w);
            const auto fill = [&](ui::FormWindow &f) {
                for (const auto &[field, text] : c.entries)
                    uitest::enter(f, field, text);
            };
            uitest::withForm(list, u"insert"_s, form, [&](ui::FormWindow &f) {
                fill(f);
                EXPECT_TRUE(f.pressOk());
            });
            EXPECT_EQ(world.count(c.table), before + 1);
            // The same code again, in other letters where it has them.
            uitest::withForm(list, u"insert"_s, form, [&](ui::FormWindow &f) {
                fill(f);
                const QString code = c.entries.value(0).second;
                uitest::enter(f, c.entries.value(0).first, code == code.toUpper() ? code.toLower() : code.toUpper());
                EXPECT_FALSE(f.pressOk());
            });
            EXPECT_EQ(world.count(c.table), before + 1);
            ASSERT_TRUE(uitest::moveTo(list, c.name, c.nameColumn))
                << uitest::column(list, c.nameColumn).join(u',').toStdString();
            if (world.beforeChange)
                world.beforeChange(list, c);
            uitest::withForm(list, u"change"_s, form, [&](ui::FormWindow &f) {
                uitest::enter(f, c.renamed, c.newName);
                EXPECT_TRUE(f.pressOk());
            });
            ASSERT_TRUE(uitest::moveTo(list, c.newName, c.nameColumn))
                << uitest::column(list, c.nameColumn).join(u',').toStdString();
            uitest::click(list, u"delete"_s);
        });
        EXPECT_EQ(world.count(c.table), before);
        EXPECT_TRUE(world.shown().join(u'\n').contains(u"duplicate entry"_s, Qt::CaseInsensitive))
            << world.shown().join(u'\n').toStdString();
        world.forget();
    }
}

} // namespace codelisttest
