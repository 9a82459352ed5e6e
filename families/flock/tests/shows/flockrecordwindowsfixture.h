#pragma once
// The commission record windows in a small-ruminant program's tests: the
// heads and items of owner V1's record in the program's breed and show year,
// the items and a head read back, and a head inserted and numbered through
// the record list's form as the user does it.
//
// Base is the program's show windows fixture (flockshowstest::FlockShowWindowsTest
// over the program's shows fixture); P names the heads' and items' records
// (Heads, Items), the show year (year, shown on 10 May), the breed of the
// heads and items (breed) and what the program's heads carry besides (fillHead).

#include "flockrecordsfixture.h"

#include "codelistdriver.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace flockshowstest {

template<class Base, class P>
class RecordWindowsFixture : public Base
{
protected:
    using Heads = typename P::Heads;

    // A head of owner V1 with the mark `mark`, finished or not, `more` writing the rest.
    void addHead(int mark, bool finished, const std::function<void(Heads &)> &more = {})
    {
        ASSERT_TRUE(datatest::insertRow<Heads>(*this->session, [&](Heads &h) {
            h.GODINA = P::year;
            h.OZNAKA = quint8(mark);
            h.SH_VLASNIKA = QStringLiteral("V1");
            h.RASA = P::breed;
            h.DATUM = show;
            h.GOTOV = finished ? 1 : 0;
            P::fillHead(h);
            if (more)
                more(h);
        }));
    }

    void addItem(int mark, const QString &tattoo, const QString &id, int category, qint32 born)
    {
        ASSERT_TRUE(insertItem<typename P::Items>(*this->session, {P::year, mark, QStringLiteral("V1"), P::breed}, tattoo,
                                                  id, category, born));
    }

    // The items' `columns`, each row's values joined by blanks, by mark and tattoo.
    QStringList itemRows(const QString &columns = QStringLiteral("OZNAKA, TETOVIR, VRSTA, REDBR"))
    {
        return blankJoinedRows(*this->session,
                               QStringLiteral("SELECT %1 FROM {KZAPO_NS} ORDER BY OZNAKA, TETOVIR").arg(columns));
    }

    // The head with the mark `mark` as stored.
    Heads head(int mark)
    {
        data::Statement st(*this->session, QStringLiteral("SELECT * FROM {KZAPO_N_NS} WHERE OZNAKA = :m"));
        st.bind(QStringLiteral("m"), mark);
        Heads h;
        if (st.exec() && st.next())
            (void)st.readInto(h);
        return h;
    }

    // A new head of owner V1 through the record list's insert: the breed, the
    // day `date` (as typed) entered, the animals taken up to the limit that
    // `limit` sets in its window; `list` acts on the list first, `form` on the
    // form before its animals are taken.
    void insertHeadTaking(const QString &date, const std::function<void(QDateEdit &)> &limit,
                          const std::function<void(ui::FormWindow &)> &form = {},
                          const std::function<void(ui::ListWindow &)> &list = {})
    {
        this->callList(QStringLiteral("KZapisniciOvceNS"), [&](ui::ListWindow &w) {
            if (list)
                list(w);
            uitest::withForm(w, QStringLiteral("insert"), QStringLiteral("UpdateKZAPO_N_NS"), [&](ui::FormWindow &f) {
                EXPECT_TRUE(uitest::enter(f, Heads::Field::SH_VLASNIKA, QStringLiteral("V1")));
                EXPECT_TRUE(uitest::enter(f, Heads::Field::RASA, P::breed));
                EXPECT_TRUE(uitest::enter(f, Heads::Field::DATUM, date));
                if (form)
                    form(f);
                auto *take = f.window()->template findChild<QCheckBox *>(QStringLiteral("PREUZMIGRLA"));
                ASSERT_TRUE(take && take->isVisible());
                take->setChecked(true);
                uitest::actOn(
                    QStringLiteral("SetPreuzimanjeKZ"),
                    [&](ui::WindowController &window) {
                        auto *edit = window.widget()->template findChild<QDateEdit *>(QStringLiteral("limit"));
                        ASSERT_TRUE(edit);
                        limit(*edit);
                        window.finish(ui::ResponseCode::Completed);
                    },
                    [&] { f.pressOk(); });
            });
        });
    }

    // The head numbered through the record list's change: "KREIRAJRB" checked,
    // `form` acting on the form before its OK.
    void numberHead(const std::function<void(ui::FormWindow &)> &form = {})
    {
        this->callList(QStringLiteral("KZapisniciOvceNS"), [&](ui::ListWindow &w) {
            uitest::withForm(w, QStringLiteral("change"), QStringLiteral("UpdateKZAPO_N_NS"), [&](ui::FormWindow &f) {
                auto *number = f.window()->template findChild<QCheckBox *>(QStringLiteral("KREIRAJRB"));
                ASSERT_TRUE(number && number->isVisible());
                number->setChecked(true);
                if (form)
                    form(f);
                f.pressOk();
            });
        });
    }

    // Typing a mark in the list of heads finds the year's head of that mark
    // (the list holds one year, so the year part of its order is fixed).
    void expectTypingFindsAMark()
    {
        addHead(0, false);
        addHead(2, false);
        this->callList(QStringLiteral("KZapisniciOvceNS"), [&](ui::ListWindow &w) {
            const auto mark = [&w] { return w.list()->current() ? w.list()->current()->texts.value(0).trimmed() : QString(); };
            EXPECT_EQ(mark(), QStringLiteral("0"));
            EXPECT_TRUE(w.list()->locate(QStringLiteral("2")));
            EXPECT_EQ(mark(), QStringLiteral("2"));
            EXPECT_TRUE(w.list()->locate(QStringLiteral("0")));
            EXPECT_EQ(mark(), QStringLiteral("0"));
        });
    }

    // The list of heads shows its own buttons, Close and its totals only: no
    // Help, the totals without a switch.
    void expectTheHeadsShowTheirOwnButtons()
    {
        addHead(0, false);
        this->callList(QStringLiteral("KZapisniciOvceNS"), [&](ui::ListWindow &w) {
            QStringList shown;
            for (QPushButton *b : w.widget()->template findChildren<QPushButton *>())
                if (b->isVisibleTo(w.widget()))
                    shown << b->objectName();
            shown.sort();
            EXPECT_EQ(shown, (QStringList{QStringLiteral("close"), QStringLiteral("items"), QStringLiteral("print"),
                                          QStringLiteral("query"), QStringLiteral("record")}));
            QStringList boxes;
            for (QCheckBox *b : w.widget()->template findChildren<QCheckBox *>())
                if (b->isVisibleTo(w.widget()))
                    boxes << b->objectName();
            EXPECT_EQ(boxes, QStringList{QStringLiteral("AUTOH")});
            // The totals: the category sums and their sum, then the count of the heads.
            ASSERT_TRUE(w.totalsBar());
            QStringList captions;
            for (int i = 0; i < w.totalsBar()->values()->count(); i += 2)
                if (auto *l = qobject_cast<QLabel *>(w.totalsBar()->values()->itemAt(i)->widget()))
                    captions << l->text();
            ASSERT_EQ(captions.size(), 6);
            EXPECT_EQ(captions.mid(4), (QStringList{QStringLiteral("UKUPNO:"), QStringLiteral("GAZDINSTAVA:")}));
        });
    }

    const qint32 show = core::dayNumber(P::year, 5, 10);
};

} // namespace flockshowstest
