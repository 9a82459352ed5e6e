// The registry keys taken over into the goat register on every engine, through
// the window as the menu opens it: by the whole ear tag, or by the ID's number
// and first letter (case ignored); a key already set is kept, a goat matching
// two registry goats gets none and is counted, and no key is left NULL
// (shown as -1 here).

#include "koze/ereports/ereportprocedures.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze_dict/tables/OVCEGOO.h"
#include "koze_dict/tables/Ovce.h"

#include "platform/ui/tests/support/procedurewindows.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

class GoatRegistryKeys : public kozetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(session->access<koze::Ovce>().open());
        ASSERT_TRUE(session->access<koze::OVCEGOO>().open());
        const struct { qint32 key; const char *earTag, *letters, *number; } registry[] = {
            {31, "X1", "AB", "123"}, {32, "X2", "a", "123"}, {33, "X3", "B", "77"}, {41, "RS500", "", ""},
            {42, "RS600", "", ""}, {43, "RS600", "", ""}, {44, "RS700", "", ""},
        };
        for (const auto &r : registry)
            exec(u"INSERT INTO {OVCEGOO} (GRLO, USNAMARKICA, ID_SLOVO, ID_BROJ) VALUES (:g, :u, :l, :n)"_s,
                 {{u"g"_s, r.key}, {u"u"_s, QString::fromUtf8(r.earTag)}, {u"l"_s, QString::fromUtf8(r.letters)},
                  {u"n"_s, QString::fromUtf8(r.number)}});
        // A123 matches 31 and 32 by its number; B77 matches 33; RS500 by its ear tag, whose key 9 is kept.
        const struct { const char *acs; QVariant key; } goats[] = {
            {"A123", 0}, {"B77", QVariant()}, {"RS500", 9}, {"RS600", 0}, {"rs700", QVariant()}, {"C1", QVariant()},
        };
        for (const auto &g : goats)
            exec(u"INSERT INTO {Ovce} (ACS, TETOVIR, KLJUC) VALUES (:a, :a, :k)"_s,
                 {{u"a"_s, QString::fromUtf8(g.acs)}, {u"k"_s, g.key}});
    }

    // The window's OK with the question answered `answer`; the messages shown.
    QStringList takeOver(int answer)
    {
        std::shared_ptr<data::Session> shared = newSession();
        EXPECT_TRUE(shared->connect());
        uitest::ProcedureWindows windows(folder.filePath(u"Koze.INI"_s), &koze::ereports::registerRegistryGoats, answer);
        EXPECT_TRUE(windows.call<ui::WindowController>(u"PreuzmiKljuceve"_s, ui::RequestCode::None, shared,
                                                       [](ui::WindowController &w) {
                                                           EXPECT_EQ(w.window()->windowTitle(),
                                                                     u"PREUZIMANJE KLJUČEVA ZA GRLA IZ GOO"_s);
                                                           w.window()->findChild<QPushButton *>(u"ok"_s)->click();
                                                       }));
        return windows.texts();
    }

    QStringList keys() { return rows(u"SELECT ACS, COALESCE(KLJUC, -1) FROM {Ovce} ORDER BY TETOVIR"_s); }
};

const QString kQuestion = u"Preuzmi kljuceva za grla kojima nije upisan kljuc?"_s;

INSTANTIATE_TEST_SUITE_P(Engines, GoatRegistryKeys, HB_ENGINES);

TEST_P(GoatRegistryKeys, TakesTheKeysByEarTagOrByNumberAndFirstLetter)
{
    struct Case { int answer; QStringList messages, keys; };
    const QString twice = u"Nije upisan ključ grlima sa više različitih ključeva u GOO: 1"_s;
    const Case cases[] = {
        {3, {kQuestion}, {u"A123|0"_s, u"B77|-1"_s, u"C1|-1"_s, u"RS500|9"_s, u"RS600|0"_s, u"rs700|-1"_s}},
        {1, {kQuestion, twice}, {u"A123|0"_s, u"B77|0"_s, u"C1|0"_s, u"RS500|9"_s, u"RS600|0"_s, u"rs700|44"_s}},
        {2, {kQuestion, twice}, {u"A123|0"_s, u"B77|33"_s, u"C1|0"_s, u"RS500|9"_s, u"RS600|0"_s, u"rs700|0"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        exec(u"UPDATE {Ovce} SET KLJUC = NULL WHERE ACS IN ('B77', 'rs700', 'C1')"_s);
        exec(u"UPDATE {Ovce} SET KLJUC = 0 WHERE ACS IN ('A123', 'RS600')"_s);
        EXPECT_EQ(takeOver(c.answer), c.messages);
        EXPECT_EQ(keys(), c.keys) << keys().join(u' ').toStdString();
    }
}

} // namespace
