#pragma once
// The central rows a request sent, as both flock programs' request windows
// tests read them: FLOCK_SENT_ROWS_CASE(Suite, P) declares the case for a
// suite whose fixture keeps the windows (windows, with their state), their
// shared session (shared) and the data session (session). The rows of the
// request's number, of our organisation ("111") and of another, are listed
// with their counts: all of ours, the entered ones (not refused, with a
// number, "0" too) and the refused; a key of ten digits shows whole. P names the central and head record types
// (Numbers, Head), the request's number (number), the rows (rows(), a span of
// SentRow), the counts' text (counts) and the identifiers of the rows drawn in
// red text (red: those refused by a number "0", where the program marks them).

#include "flockstringprinter.h"

#include "platform/data/tests/support/enginetest.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtWidgets/QLabel>

#include <span>

namespace flockrequesttest {

// A central row: organisation, identifier, herd-book number and refusal.
struct SentRow
{
    const char *org, *id, *hb;
    int refused;
};

} // namespace flockrequesttest

#define FLOCK_SENT_ROWS_CASE(Suite, P)                                                                                  \
    TEST_P(Suite, TheSentRowsCountTheEnteredAndTheRefused)                                                              \
    {                                                                                                                   \
        setOrganisation(QStringLiteral("111"));                                                                         \
        for (const flockrequesttest::SentRow &r : P::rows())                                                            \
            ASSERT_TRUE(datatest::insertRow<typename P::Numbers>(*session, [&](typename P::Numbers &h) {                \
                h.IDOOO = QString::fromLatin1(r.org);                                                                   \
                h.BROJ = P::number;                                                                                     \
                h.ID = QString::fromLatin1(r.id);                                                                       \
                h.HB = QString::fromLatin1(r.hb);                                                                       \
                h.ODBIJEN = quint8(r.refused);                                                                          \
                h.KLJUC = 2000000000; /* a key of ten digits */                                                         \
            }));                                                                                                        \
        shared->record<typename P::Head>().BROJ = P::number;                                                            \
        QString counts;                                                                                                 \
        int shown = 0;                                                                                                  \
        QString key;                                                                                                    \
        QStringList red;                                                                                                \
        EXPECT_TRUE(windows->call<ui::ListWindow>(QStringLiteral("PoslatZahtevHB"), ui::RequestCode::None, shared,      \
                                                  [&](ui::ListWindow &list) {                                           \
                                                      shown = list.list()->totalRows();                                 \
                                                      if (const ui::ListRow *first = list.list()->row(0))               \
                                                          key = first->texts.value(2).trimmed();                        \
                                                      for (int i = 0; i < list.list()->rowCount(); ++i)                 \
                                                          if (const ui::ListRow *row = list.list()->row(i);             \
                                                              row && row->colours.text.isValid())                       \
                                                              red << row->texts.value(0).trimmed()                      \
                                                                         + (row->colours.text == QColor(Qt::red)        \
                                                                                ? QString()                             \
                                                                                : QStringLiteral("?"));                 \
                                                      for (QLabel *label : list.window()->findChildren<QLabel *>())     \
                                                          if (label->text().startsWith(QStringLiteral("Ukupno")))       \
                                                              counts = label->text();                                   \
                                                  }));                                                                  \
        EXPECT_EQ(shown, 4);                                                                                            \
        EXPECT_EQ(key, QStringLiteral("2,000,000,000")); /* shown whole */                                              \
        EXPECT_EQ(counts, P::counts);                                                                                   \
        EXPECT_EQ(red, P::red());                                                                                       \
    }
