#pragma once
// The owners on a request, as both flock programs' request windows tests read
// them: FLOCK_OWNERS_LIST_CASE(Suite, P) declares the case for a suite whose
// fixture keeps the windows (windows), their shared session (shared) and the
// data session (session). Two owners of two places in two regional offices
// stand on the request, with 3 and 4 animals, the first finished (grey, its
// selection bar too, the text in it the default): the list is titled, the request
// stands above it (its number in five digits, date and description), the
// totals under it count both; each field of the query narrows the rows and
// the totals to the one owner it names, and closing writes the request's
// totals. P names the program's request traits (Records, over
// FlockRequestRecords), the request's number (number, a request the fixture
// holds) and the query's fields as the program declares them (queryFields(), a
// span of OwnerQuery).

#include "flockstringprinter.h"

#include "platform/core/daynumber.h"
#include "platform/data/filterexpression.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QLabel>

#include <span>

namespace flockrequesttest {

// A field of the owners' query: its title, expression and picture, and the
// value that names the second owner (9002, of place P9B in office 9).
struct OwnerQuery
{
    const char *title, *field, *picture, *second;
};

// The texts of every label of a window.
inline QStringList labelTexts(QWidget *window)
{
    QStringList texts;
    for (QLabel *label : window->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

} // namespace flockrequesttest

#define FLOCK_OWNERS_LIST_CASE(Suite, P)                                                                                \
    TEST_P(Suite, TheOwnersListShowsTheRequestAndEachQueryFieldNarrowsTheTotals)                                        \
    {                                                                                                                   \
        using flockrequesttest::labelTexts;                                                                             \
        const qint32 day = core::dayNumber(2025, 9, 1);                                                                 \
        exec(QStringLiteral("UPDATE {ZAHTEVHB} SET OPIS = 'Jesen', DATUM = :d WHERE BROJ = :b"),                        \
             {{QStringLiteral("d"), day}, {QStringLiteral("b"), P::number}});                                           \
        for (int office : {8, 9})                                                                                       \
            datatest::insertRow<typename P::Records::Sluzbe>(*session, [&](typename P::Records::Sluzbe &r) { r.SH_SLUZBE = decltype(r.SH_SLUZBE)(office); }); \
        for (auto [owner, place, office, animals] : {std::tuple{"9001", "P9A", 8, 3}, std::tuple{"9002", "P9B", 9, 4}}) { \
            datatest::insertRow<typename P::Records::MESTA>(*session, [&](typename P::Records::MESTA &r) {                              \
                r.SH_MESTA = QString::fromLatin1(place);                                                                \
                r.SH_SLUZBE = decltype(r.SH_SLUZBE)(office);                                                            \
            });                                                                                                         \
            datatest::insertRow<typename P::Records::VLASNICI>(*session, [&](typename P::Records::VLASNICI &r) {                      \
                r.SH_VLASNIKA = QString::fromLatin1(owner);                                                             \
                r.SH_MESTA = QString::fromLatin1(place);                                                                \
            });                                                                                                         \
            datatest::insertRow<typename P::Records::ZAHTEVHBV>(*session, [&](typename P::Records::ZAHTEVHBV &v) {                              \
                v.BROJ = P::number;                                                                                     \
                v.SH_VLASNIKA = QString::fromLatin1(owner);                                                             \
                v.UKGRLA = animals;                                                                                     \
                v.GOTOV = quint8(animals == 3); /* the first owner finished */                                          \
            });                                                                                                         \
        }                                                                                                               \
        shared->record<typename P::Records::ZAHTEVHB>() = typename P::Records::ZAHTEVHB();                                                        \
        shared->record<typename P::Records::ZAHTEVHB>().BROJ = P::number;                                                            \
        shared->record<typename P::Records::ZAHTEVHB>().OPIS = QStringLiteral("Jesen");                                              \
        shared->record<typename P::Records::ZAHTEVHB>().DATUM = day;                                                                 \
        const QString caption = QStringLiteral("ZAHTEV BROJ: %1   DATUM: 01/09/25   Jesen")                             \
                                    .arg(P::number, 5, 10, QLatin1Char('0'));                                           \
        EXPECT_TRUE(windows->call<ui::ListWindow>(                                                                      \
            QStringLiteral("BrowseZahtevHBV"), ui::RequestCode::None, shared, [&](ui::ListWindow &list) {               \
                EXPECT_EQ(list.window()->windowTitle(), QStringLiteral("VLASNICI NA ZAHTEVU"));                         \
                QStringList labels = labelTexts(list.window());                                                        \
                EXPECT_TRUE(labels.contains(caption)) << labels.join(QStringLiteral(" / ")).toStdString();              \
                EXPECT_TRUE(labels.contains(QStringLiteral("VLASNIKA: 2   GRLA: 7")))                                   \
                    << labels.join(QStringLiteral(" / ")).toStdString();                                                \
                QStringList colours;                                                                                    \
                for (int row = 0; row < list.list()->rowCount(); ++row) {                                               \
                    const ui::RowColours c = list.list()->row(row)->colours;                                            \
                    colours << list.list()->row(row)->texts.value(0).trimmed() + u'|' + c.text.name() + u'|'            \
                                   + c.selectedBackground.name() + u'|' + QString::number(c.selectedText.isValid());    \
                }                                                                                                       \
                EXPECT_EQ(colours, (QStringList{QStringLiteral("9001|#808080|#808080|0"),                               \
                                                QStringLiteral("9002|#000000|#000000|0")}));                            \
                QStringList declared, want;                                                                             \
                for (const ui::QueryField &f : list.declaration().queryFields)                                          \
                    declared << f.title + u'|' + f.field + u'|' + f.picture;                                            \
                for (const flockrequesttest::OwnerQuery &q : P::queryFields())                                          \
                    want << QString::fromUtf8(q.title) + u'|' + QString::fromUtf8(q.field) + u'|'                       \
                                + QString::fromUtf8(q.picture);                                                         \
                EXPECT_EQ(declared, want);                                                                              \
                for (const flockrequesttest::OwnerQuery &q : P::queryFields()) {                                        \
                    SCOPED_TRACE(q.title);                                                                              \
                    list.list()->setQuery(data::FilterExpression::parse(                                                \
                        QString::fromUtf8(q.field) + QStringLiteral(" = ") + QString::fromUtf8(q.second),               \
                        list.list()->scope()));                                                                         \
                    labels = labelTexts(list.window());                                                                \
                    EXPECT_TRUE(labels.contains(QStringLiteral("VLASNIKA: 1   GRLA: 4")))                               \
                        << labels.join(QStringLiteral(" / ")).toStdString();                                            \
                }                                                                                                       \
            }));                                                                                                        \
        EXPECT_EQ(rows(QStringLiteral("SELECT UKVLASNIKA, UKGRLA FROM {ZAHTEVHB} WHERE BROJ = :b"),                     \
                       {{QStringLiteral("b"), P::number}}),                                                             \
                  QStringList{QStringLiteral("2|7")});                                                                  \
    }
