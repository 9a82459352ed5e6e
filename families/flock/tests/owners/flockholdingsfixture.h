#pragma once
// The central registry's holdings the owner form's picker lists, over the
// owners' fixture Base (flockownersfixture.h) and the program's traits P:
// the holdings 7, 8 and 9 of the organisation 5 (8 with a JMBG, 9 inactive)
// and 10 of another, each as the program adds to it (P::holding); the owners'
// particulars the program sets first (P::holdingsSetUp, statements run in
// turn); the colour the picker shows the inactive holding in, where the
// program's test looks at it (P::inactiveHoldingColour); the menu's list of
// them (expectMenuListOfHoldings).

#include "flockownersfixture.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/tests/support/windowdriver.h"

#include "families/flock/owners/holdinglistwindow.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <optional>
#include <tuple>

namespace flockownerstest {

template<class Base, class P>
class HoldingsFixture : public Base
{
protected:
    using pkpo = typename P::pkpo;

    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        Base::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        for (const QString &statement : P::holdingsSetUp)
            this->exec(statement);
        for (auto [id, organisation, active, jmbg] : {std::tuple{7, 5, 1, ""}, std::tuple{8, 5, 1, "2202980715005"},
                                                      std::tuple{9, 5, 0, ""}, std::tuple{10, 6, 1, ""}})
            ASSERT_TRUE(datatest::insertRow<pkpo>(*this->session, [&](pkpo &p) {
                p.IDPKPO = id;
                p.IDOOO = qint16(organisation);
                p.AKTIVAN = quint8(active);
                p.JMBG = QString::fromLatin1(jmbg);
                P::holding(p);
                p.IME = u"Gazdinstvo %1"_s.arg(id);
            }));
    }

    // Owner `code`'s form, holding `id` picked (0: the picker closed), the form saved.
    void pickHolding(const QString &code, qint32 id)
    {
        using namespace Qt::StringLiterals;
        this->onOwner(code, [&](typename Base::Register &w) {
            this->withForm(w, u"change"_s, [&](ui::FormWindow &f) {
                uitest::callAndAct<ui::WindowController>(u"BrowsePKPOup"_s, [&](ui::WindowController &p) {
                    auto &holdings = static_cast<flock::HoldingListWindow &>(asList(p));
                    EXPECT_EQ(uitest::listHeadings(holdings), (QStringList{u"ID"_s, u"Ime"_s, u"Mesto"_s, u"Adresa"_s, u"JMBG"_s,
                                                               u"BPG"_s, u"HID"_s}));
                    EXPECT_EQ(this->column(holdings, 0), (QStringList{u"00000007"_s, u"00000008"_s, u"00000009"_s}));
                    EXPECT_EQ(holdings.activeCount()->text(), u"2"_s);
                    if (P::inactiveHoldingColour) {
                        EXPECT_EQ(holdings.list()->row(2)->colours.text, *P::inactiveHoldingColour);
                    }
                    if (id == 0) {
                        holdings.button(u"close"_s)->click();
                        return;
                    }
                    ASSERT_TRUE(this->moveTo(holdings, u"%1"_s.arg(id, 8, 10, QLatin1Char('0'))));
                    holdings.selectCurrent();
                }, [&] {
                    f.widget()->window()->findChild<QPushButton *>(u"pickHolding"_s)->click();
                    return ui::ResponseCode::None;
                });
                EXPECT_TRUE(f.pressOk());
            });
        });
    }

    // The menu's list: the organisation's holdings without their HID, the
    // inactive one grey and not counted; typing an ID narrows the list to the
    // holdings whose ID holds it, an ID of none empties it.
    void expectMenuListOfHoldings()
    {
        using namespace Qt::StringLiterals;
        this->callWindow(u"BrowsePKPO"_s, ui::RequestCode::None, [&](ui::WindowController &c) {
            auto &holdings = static_cast<flock::HoldingListWindow &>(asList(c));
            EXPECT_EQ(holdings.widget()->window()->windowTitle(), u"VLASNICI-ODGAJIVAČI (GOO)"_s);
            EXPECT_EQ(uitest::listHeadings(holdings), (QStringList{u"ID"_s, u"Ime"_s, u"Mesto"_s, u"Adresa"_s, u"JMBG"_s, u"BPG"_s}));
            EXPECT_EQ(this->column(holdings, 0), (QStringList{u"00000007"_s, u"00000008"_s, u"00000009"_s}));
            EXPECT_EQ(holdings.activeCount()->text(), u"2"_s);
            if (P::inactiveHoldingColour) {
                EXPECT_EQ(holdings.list()->row(2)->colours.text, *P::inactiveHoldingColour);
            }
            for (auto [typed, ids] : {std::pair{u"8"_s, QStringList{u"00000008"_s}}, std::pair{u"3"_s, QStringList{}},
                                      std::pair{QString(), QStringList{u"00000007"_s, u"00000008"_s, u"00000009"_s}}}) {
                holdings.list()->locate(typed);
                EXPECT_EQ(this->column(holdings, 0), ids) << typed.toStdString();
                EXPECT_EQ(holdings.button(u"print"_s)->isEnabled(), !ids.isEmpty()) << typed.toStdString();
            }
        });
    }

    QStringList holding(qint32 id)
    {
        using namespace Qt::StringLiterals;
        return this->rows(u"SELECT IDROO, BPG, HID, JMBG, AKTIVAN FROM {pkpo} WHERE IDPKPO = :id"_s, {{u"id"_s, id}});
    }
    QStringList centralId(const QString &code)
    {
        using namespace Qt::StringLiterals;
        return this->rows(u"SELECT IDPO_O FROM {VLASNICI} WHERE SH_VLASNIKA = :code"_s, {{u"code"_s, code}});
    }
};

} // namespace flockownerstest
