// The integrity of owners and places as the Krave dictionary declares it, on
// each engine. A changed owner code follows into his animals, young stock,
// invoices and postings and is refused (and undone) while he has show visits or
// notes; the owner is deleted only when none of these name him, while his
// payment slips and paired samples neither hold him nor follow him. A changed
// place code follows into its owners, animals, closed lactations and the heads
// of the older commission records, and through each head into its rows; the
// place is not deleted while any of them name it. Each code list and finance
// head is held so by the rows that name it. And the unused list RList,
// whose rows touch no animal either way.

#include "kravetestsupport.h"

#include "krave_dict/owners.h"
#include "krave_dict/register.h"
#include "krave_dict/worktables.h"
#include "platform/data/error.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"

#include <utility>

using data::Result;

namespace {

enum class OnChange { Follows, Refused, StaysBehind };

struct OwnerChild
{
    const char *table;
    OnChange onChange;
    bool holdsDelete;   // the owner cannot be deleted while the row names him
};

struct PlaceChild
{
    const char *table;
    const char *rows;   // the table of the head's rows; nullptr: no head
};

class KraveCodeListRelations : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (data::TableRelations *r : {&session->relations<krave::VLASNICI>(), &session->relations<krave::MESTA>()}) {
            const Result opened = r->open();
            ASSERT_TRUE(opened) << opened.text().toStdString();
        }
    }

    const data::TableDef &table(const char *label) const { return *krave::dictionary().table(label); }

    void addOwner(const QString &code)
    {
        auto &a = session->access<krave::VLASNICI>();
        a.clearBuffer();
        session->record<krave::VLASNICI>().SH_VLASNIKA = code;
        session->record<krave::VLASNICI>().IME = QStringLiteral("Jovanović Živka");
        ASSERT_TRUE(a.insert());
    }

    // A row of `t` with the values given; the other components of its unique
    // keys get values of their own, so that each row is new.
    void addRowOf(const data::TableDef &t, const QList<std::pair<const char *, QVariant>> &values, int serial)
    {
        data::TableAccess &a = session->access(t);
        ASSERT_TRUE(a.open()) << t.label;
        a.clearBuffer();
        for (const auto &[field, value] : values)
            ASSERT_TRUE(a.setSqlValue(t.fieldIndex(field), value)) << field;
        for (int k = 0; k < t.keyCount; ++k) {
            if (!t.keys[k].isUnique())
                continue;
            for (int c = 0; c < t.keys[k].componentCount; ++c) {
                const int f = t.keys[k].components[c].field;
                if (!a.isBlank(f))
                    continue;
                const data::FieldType type = t.fields[f].type;
                const bool text = type == data::FieldType::CString || type == data::FieldType::String
                                  || type == data::FieldType::PString;
                ASSERT_TRUE(a.setSqlValue(f, text ? QVariant(QStringLiteral("K%1").arg(serial)) : QVariant(serial)));
            }
        }
        const Result r = a.insert();
        ASSERT_TRUE(r) << t.label << ": " << r.text().toStdString();
    }

    void addPlace(const QString &code)
    {
        addRowOf(table("MESTA"), {{"SH_MESTA", code}, {"NAZIV", QStringLiteral("Čantavir")}}, 0);
    }

    void readPlace(const QString &code)
    {
        session->record<krave::MESTA>().SH_MESTA = code;
        ASSERT_TRUE(session->access<krave::MESTA>().fetch(krave::MESTA::Key::PO_SIFRI)) << code.toStdString();
    }

    qint64 rowsOf(const data::TableDef &t, const char *field, const QString &value)
    {
        qint64 n = -1;
        EXPECT_TRUE(session->access(t).count({t.fieldIndex(field)}, {value}, &n)) << t.label;
        return n;
    }

    void readOwner(const QString &code)
    {
        session->record<krave::VLASNICI>().SH_VLASNIKA = code;
        ASSERT_TRUE(session->access<krave::VLASNICI>().fetch(krave::VLASNICI::Key::Po_ShVlasnika))
            << code.toStdString();
    }
};

TEST_P(KraveCodeListRelations, OwnerCodeAndDeletionAsHisRowsAllow)
{
    const OwnerChild cases[] = {
        {"GRLA", OnChange::Follows, true},        {"Podmlad", OnChange::Follows, true},
        {"Fakture", OnChange::Follows, true},     {"FPromene", OnChange::Follows, true},
        {"SMOTRAN", OnChange::Refused, true},     {"VLANAPOM", OnChange::Refused, true},
        {"STUPLAT", OnChange::StaysBehind, false}, {"UPARENO", OnChange::StaysBehind, false},
    };
    int serial = 0;
    for (const OwnerChild &c : cases) {
        SCOPED_TRACE(c.table);
        const data::TableDef &t = table(c.table);
        ++serial;
        const QString owner = QStringLiteral("%1").arg(100 + serial);
        const QString renamed = QStringLiteral("%1").arg(500 + serial);
        addOwner(owner);
        addRowOf(t, {{"SH_VLASNIKA", owner}}, serial);

        readOwner(owner);
        session->record<krave::VLASNICI>().SH_VLASNIKA = renamed;
        const Result changed = session->relations<krave::VLASNICI>().update();
        if (c.onChange == OnChange::Refused) {
            ASSERT_EQ(changed.code(), data::RelationUpdateRefused);
            EXPECT_EQ(changed.error().message().text,
                      data::messages::referentialUpdate(QString::fromUtf8(t.label)).text);
            EXPECT_EQ(session->record<krave::VLASNICI>().SH_VLASNIKA, owner);   // put back
            EXPECT_EQ(rowsOf(table("VLASNICI"), "SH_VLASNIKA", owner), 1);
            EXPECT_EQ(rowsOf(t, "SH_VLASNIKA", owner), 1);
        } else {
            ASSERT_TRUE(changed) << changed.text().toStdString();
            EXPECT_EQ(rowsOf(table("VLASNICI"), "SH_VLASNIKA", renamed), 1);
            const bool follows = c.onChange == OnChange::Follows;
            EXPECT_EQ(rowsOf(t, "SH_VLASNIKA", renamed), follows ? 1 : 0);
            EXPECT_EQ(rowsOf(t, "SH_VLASNIKA", owner), follows ? 0 : 1);
        }

        const QString current = session->record<krave::VLASNICI>().SH_VLASNIKA;
        readOwner(current);
        const Result removed = session->relations<krave::VLASNICI>().remove();
        if (c.holdsDelete) {
            ASSERT_EQ(removed.code(), data::RelationDeleteRefused);
            const data::PlatformMessage m = removed.error().message();
            EXPECT_EQ(m.title, QStringLiteral("Referential Integrity Delete Error"));
            EXPECT_EQ(m.text, data::messages::referentialDelete(QString::fromUtf8(t.label)).text);
            EXPECT_EQ(rowsOf(table("VLASNICI"), "SH_VLASNIKA", current), 1);
        } else {
            ASSERT_TRUE(removed) << removed.text().toStdString();
            EXPECT_EQ(rowsOf(table("VLASNICI"), "SH_VLASNIKA", current), 0);
            EXPECT_EQ(rowsOf(t, "SH_VLASNIKA", owner), 1);   // left as it was
        }
    }
}

// A place is held by whatever names it; a new code follows into those rows,
// and from the head of an older commission record on into the head's rows,
// which keep the head from being deleted in turn.
TEST_P(KraveCodeListRelations, PlaceCodeFollowsDownToTheCommissionRows)
{
    const PlaceChild cases[] = {
        {"VLASNICI", nullptr}, {"GRLA", nullptr},   {"ZLaktac", nullptr},
        {"NKZT", "KZTELE"},    {"NKZJ", "KZJUNE"}, {"NKZK", "KZKRAVE"},
    };
    const qint32 showDay = 80000;
    int serial = 0;
    for (const PlaceChild &c : cases) {
        SCOPED_TRACE(c.table);
        const data::TableDef &t = table(c.table);
        ++serial;
        const QString place = QStringLiteral("%1").arg(21000 + serial);
        const QString renamed = QStringLiteral("%1").arg(24000 + serial);
        addPlace(place);
        // A head and its rows are keyed by the place and the show day.
        QList<std::pair<const char *, QVariant>> values{{"SH_MESTA", place}};
        if (c.rows)
            values.append({"DATUMSMOTRE", showDay});
        addRowOf(t, values, serial);
        if (c.rows)
            addRowOf(table(c.rows), values, serial);

        readPlace(place);
        const Result removed = session->relations<krave::MESTA>().remove();
        ASSERT_EQ(removed.code(), data::RelationDeleteRefused);
        EXPECT_EQ(removed.error().message().text, data::messages::referentialDelete(QString::fromUtf8(t.label)).text);
        EXPECT_EQ(rowsOf(table("MESTA"), "SH_MESTA", place), 1);

        readPlace(place);
        session->record<krave::MESTA>().SH_MESTA = renamed;
        const Result changed = session->relations<krave::MESTA>().update();
        ASSERT_TRUE(changed) << changed.text().toStdString();
        EXPECT_EQ(rowsOf(t, "SH_MESTA", renamed), 1);
        EXPECT_EQ(rowsOf(t, "SH_MESTA", place), 0);
        if (!c.rows)
            continue;
        const data::TableDef &rows = table(c.rows);
        EXPECT_EQ(rowsOf(rows, "SH_MESTA", renamed), 1);
        EXPECT_EQ(rowsOf(rows, "SH_MESTA", place), 0);

        data::TableAccess &head = session->access(t);
        ASSERT_TRUE(head.setSqlValue(t.fieldIndex("SH_MESTA"), renamed));
        ASSERT_TRUE(head.setSqlValue(t.fieldIndex("DATUMSMOTRE"), showDay));
        ASSERT_TRUE(head.fetch(t.primaryKey()));
        const Result headRemoved = session->relations(t).remove();
        ASSERT_EQ(headRemoved.code(), data::RelationDeleteRefused);
        EXPECT_EQ(headRemoved.error().message().text,
                  data::messages::referentialDelete(QString::fromUtf8(rows.label)).text);
    }

    // A place nothing names goes.
    addPlace(QStringLiteral("26000"));
    readPlace(QStringLiteral("26000"));
    EXPECT_TRUE(session->relations<krave::MESTA>().remove());
    EXPECT_EQ(rowsOf(table("MESTA"), "SH_MESTA", QStringLiteral("26000")), 0);
}

// A row of a code list or a finance head is held by the rows that name it: its
// new code follows into them, or is refused while they are there and comes
// back in its field; it is not deleted while one of them names it.
struct HeldRow
{
    const char *parent;
    const char *child;
    QList<std::pair<const char *, QVariant>> link;   // the linking fields and their value
    const char *changed;                             // the linking field given a new value
    QVariant newValue;
    OnChange onChange;
};

TEST_P(KraveCodeListRelations, EachHeadIsHeldByTheRowsThatNameIt)
{
    const HeldRow cases[] = {
        {"Asist", "VLASNICI", {{"SHASIST", 7}}, "SHASIST", 8, OnChange::Follows},
        {"Ugovori", "VLASNICI", {{"SH_UGOVORA", QStringLiteral("U1")}}, "SH_UGOVORA", QStringLiteral("U2"),
         OnChange::Refused},
        {"Sluzbe", "MESTA", {{"SH_SLUZBE", 3}}, "SH_SLUZBE", 4, OnChange::Follows},
        {"Trezor", "MESTA", {{"SHTREZORA", 11}}, "SHTREZORA", 12, OnChange::Follows},
        {"Fakture", "StavkeF", {{"BROJ", 501}}, "BROJ", 502, OnChange::Refused},
        {"Usluge", "StavkeF", {{"ARTIKAL", QStringLiteral("A1")}}, "ARTIKAL", QStringLiteral("A2"), OnChange::Refused},
        {"FNalog", "FPromene", {{"NALOG", QStringLiteral("N-1")}}, "NALOG", QStringLiteral("N-2"), OnChange::Refused},
        {"NUPLAT", "STUPLAT", {{"BROJ", 31}}, "BROJ", 32, OnChange::Refused},
        {"SMOTRAO", "SMOTRAN", {{"GODINA", 2026}, {"OZNAKA", 1}}, "OZNAKA", 2, OnChange::Refused},
    };
    int serial = 0;
    for (const HeldRow &c : cases) {
        SCOPED_TRACE(c.parent);
        const data::TableDef &head = table(c.parent);
        const data::TableDef &rows = table(c.child);
        data::TableRelations &relations = session->relations(head);
        ASSERT_TRUE(relations.open());
        ++serial;
        addRowOf(head, c.link, serial);
        addRowOf(rows, c.link, serial);
        const int field = head.fieldIndex(c.changed);
        const QVariant old = c.link.last().second;
        data::TableAccess &a = session->access(head);
        auto readHead = [&] {
            a.clearBuffer();
            for (const auto &[f, value] : c.link)
                ASSERT_TRUE(a.setSqlValue(head.fieldIndex(f), value));
            ASSERT_TRUE(a.fetch(head.primaryKey()));
        };

        ASSERT_NO_FATAL_FAILURE(readHead());
        ASSERT_TRUE(a.setSqlValue(field, c.newValue));
        const Result changed = relations.update();
        if (c.onChange == OnChange::Refused) {
            ASSERT_EQ(changed.code(), data::RelationUpdateRefused);
            EXPECT_EQ(changed.error().message().text,
                      data::messages::referentialUpdate(QString::fromUtf8(rows.label)).text);
            EXPECT_EQ(a.sqlValue(field).toString(), old.toString());   // the old code shows again
            EXPECT_EQ(rowsOf(head, c.changed, old.toString()), 1);
            EXPECT_EQ(rowsOf(rows, c.changed, old.toString()), 1);
        } else {
            ASSERT_TRUE(changed) << changed.text().toStdString();
            EXPECT_EQ(rowsOf(head, c.changed, c.newValue.toString()), 1);
            EXPECT_EQ(rowsOf(rows, c.changed, c.newValue.toString()), 1);
            EXPECT_EQ(rowsOf(rows, c.changed, old.toString()), 0);
        }

        const QVariant current = a.sqlValue(field);
        a.clearBuffer();
        for (const auto &[f, value] : c.link)
            ASSERT_TRUE(a.setSqlValue(head.fieldIndex(f), value));
        ASSERT_TRUE(a.setSqlValue(field, current));
        ASSERT_TRUE(a.fetch(head.primaryKey()));
        const Result removed = relations.remove();
        ASSERT_EQ(removed.code(), data::RelationDeleteRefused);
        EXPECT_EQ(removed.error().message().text, data::messages::referentialDelete(QString::fromUtf8(rows.label)).text);
        EXPECT_EQ(rowsOf(head, c.changed, current.toString()), 1);
    }
}

// Deleting or re-keying a row of the unused list leaves the animal it names
// where it was (the list was once declared to carry both into the register).
TEST_P(KraveCodeListRelations, UnusedListLeavesTheAnimalAlone)
{
    auto &animals = session->access<krave::GRLA>();
    ASSERT_TRUE(animals.open());
    animals.clearBuffer();
    session->record<krave::GRLA>().IDG = QStringLiteral("RS1001");
    ASSERT_TRUE(animals.insert());

    data::TableRelations &list = session->relations<krave::RList>();
    ASSERT_TRUE(list.open());
    auto &rlist = session->access<krave::RList>();
    rlist.clearBuffer();
    session->record<krave::RList>().IDG = QStringLiteral("RS1001");
    session->record<krave::RList>().RECID = 1;
    ASSERT_TRUE(rlist.insert());

    session->record<krave::RList>().IDG = QStringLiteral("RS1001");
    ASSERT_TRUE(rlist.fetch(krave::RList::Key::Po_IDG));
    session->record<krave::RList>().IDG = QStringLiteral("RS1002");
    ASSERT_TRUE(list.update());
    EXPECT_EQ(rowsOf(table("GRLA"), "IDG", QStringLiteral("RS1001")), 1);
    EXPECT_EQ(rowsOf(table("GRLA"), "IDG", QStringLiteral("RS1002")), 0);

    session->record<krave::RList>().IDG = QStringLiteral("RS1002");
    ASSERT_TRUE(rlist.fetch(krave::RList::Key::Po_IDG));
    ASSERT_TRUE(list.remove());
    EXPECT_EQ(rowsOf(table("RList"), "IDG", QStringLiteral("RS1002")), 0);
    EXPECT_EQ(rowsOf(table("GRLA"), "IDG", QStringLiteral("RS1001")), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, KraveCodeListRelations, KRAVE_ENGINES);

} // namespace
