#pragma once
// The ways a clerk gives a new invoice line its service, and what each one
// stores: a line is priced from its service only when the code is left or
// picked from the list, never by OK's pass over a code typed and not left;
// a line still at another service's price is refused naming both codes, what
// was typed kept, and stored at its own service's price once the code is left.
// Service A1 costs 120 with VAT (100 net), B2 is the one the list picks.
//
//     for (const financetest::LinePricing &c : financetest::linePricingCases("B2|60|50|60", "99", "B2|99|82.5|99")) {
//         financetest::LineTyped typed;
//         run<ui::FormWindow>(u"UpdateStavkeF"_s, RequestCode::Insert, [&](ui::FormWindow &f) {
//             financetest::typeLine(f.field(code), f.field(quantity), f.field(price), c, f, typed);
//         });
//         financetest::expectLinePriced(c, typed, messagesSinceTheFormOpened, savedLines);
//     }

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

namespace financetest {

struct LinePricing
{
    const char *what;
    const char *left;   // a code typed and left first (Tab), or none
    const char *typed;  // a code typed after it and not left, or none
    bool picked;        // the code picked from the list
    const char *price;  // a price with VAT typed by hand, or none
    bool told;          // refused at OK as another service's price
    QString stored;     // ARTIKAL|CENAPDV|IZNOS|IZNOSSAPDV of the saved line
};

// `picked`: the row B2 from the list stores; `price` and `priced`: a price
// typed by hand over B2 and the row it stores.
inline QList<LinePricing> linePricingCases(const char *picked, const char *price, const char *priced)
{
    return {
        {"typed, never left", nullptr, "A1", false, nullptr, false, QStringLiteral("A1|0|0|0")},
        {"typed and left", "A1", nullptr, false, nullptr, false, QStringLiteral("A1|120|100|120")},
        {"picked from the list", nullptr, nullptr, true, nullptr, false, QString::fromLatin1(picked)},
        {"left, then another typed and not left", "A1", "B2", false, nullptr, true, QString::fromLatin1(picked)},
        {"left, then another typed and a price typed", "A1", "B2", false, price, false, QString::fromLatin1(priced)},
    };
}

// What a refused line's message says.
inline QString anotherServicesPrice()
{
    return QString::fromUtf8("Cena sa PDV-om je cena usluge „A1“, a stavka je za uslugu „B2“.\nNapustite polje Artikal "
                             "(Tab ili Enter) da stavka dobije cenu usluge „B2“, ili upišite cenu, pa pritisnite OK.");
}

// How OK went: saved at once, or refused and saved once the code was left.
struct LineTyped
{
    bool saved = false;
    bool savedOnceLeft = false;
};

// Types the case into the open line form, quantity 1, and presses OK; a
// refusal leaves what was typed, and the code is then left and OK pressed again.
inline void typeLine(ui::FormField *code, ui::FormField *quantity, ui::FormField *price, const LinePricing &c,
                     ui::FormWindow &form, LineTyped &typed)
{
    if (c.left) {
        code->typeText(QString::fromLatin1(c.left));
        ASSERT_TRUE(code->accept());
    }
    if (c.picked)
        code->lookupButton()->click();
    if (c.typed)
        code->typeText(QString::fromLatin1(c.typed));
    quantity->typeText(QStringLiteral("1"));
    if (c.price)
        price->typeText(QString::fromLatin1(c.price));
    typed.saved = form.pressOk();
    if (!typed.saved) {
        EXPECT_EQ(code->displayText().trimmed(), QString::fromLatin1(c.typed));
        EXPECT_TRUE(code->accept());
        typed.savedOnceLeft = form.pressOk();
    }
}

// `told`: the messages shown since the line form opened; `stored`: the saved
// lines as ARTIKAL|CENAPDV|IZNOS|IZNOSSAPDV.
inline void expectLinePriced(const LinePricing &c, const LineTyped &typed, const QStringList &told,
                             const QStringList &stored)
{
    EXPECT_EQ(typed.saved, !c.told) << told.join(u'|').toStdString();
    EXPECT_EQ(typed.savedOnceLeft, c.told);
    EXPECT_EQ(told, c.told ? QStringList{anotherServicesPrice()} : QStringList());
    EXPECT_EQ(stored, QStringList{c.stored});
}

// Whether the services' list a test puts in place closes without a choice.
inline bool &listClosedWithoutAChoice()
{
    static bool closed = false;
    return closed;
}

// The lookup button used and the list closed without a choice, after a code
// typed and not left, or after a code left and a price typed: `priced`, the
// line then takes the prices of the service its code names (A1|120|100|120
// both times); else the first is unpriced and the second keeps the price typed.
struct CancelledPick
{
    const char *what;
    bool left;          // A1 left before the price 99 is typed
    QString unpriced;   // what is stored where only a choice prices the line
};

inline QList<CancelledPick> cancelledPickCases()
{
    return {
        {"typed, not left, the list closed without a choice", false, QStringLiteral("A1|0|0|0")},
        {"left, a price typed, the list closed without a choice", true, QStringLiteral("A1|99|82.5|99")},
    };
}

// Types the case into the open line form, quantity 1, and presses OK.
inline bool typeCancelledPick(ui::FormField *code, ui::FormField *quantity, ui::FormField *price,
                              const CancelledPick &c, ui::FormWindow &form)
{
    code->typeText(QStringLiteral("A1"));
    if (c.left) {
        EXPECT_TRUE(code->accept());
        price->typeText(QStringLiteral("99"));
    }
    listClosedWithoutAChoice() = true;
    code->lookupButton()->click();
    listClosedWithoutAChoice() = false;
    EXPECT_EQ(code->displayText().trimmed(), QStringLiteral("A1"));
    quantity->typeText(QStringLiteral("1"));
    return form.pressOk();
}

} // namespace financetest
