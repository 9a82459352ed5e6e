// Values typed past their field's range are refused by the form with the
// platform's message naming the field, and the record keeps what it held:
// nothing is wrapped into another number or cut to fewer digits.

#include "formtestsupport.h"

#include "platform/core/daynumber.h"
#include "platform/core/decimal.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

using namespace Qt::StringLiterals;
using formtest::MESTA;
using ui::FormWindow;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

class FormRangeTest : public formtest_support::FormFixture
{
};

TEST_F(FormRangeTest, ValuesTheFieldCannotHoldAreRefusedNamingTheField)
{
    addTrezor(7, u"Južnobački"_s);
    const struct { const char *prompt, *typed; bool accepted; } cases[] = {
        {"Cena", "99999999", false},          // DECIMAL(9,2): 7 digits before the point
        {"Cena", "-10000000.00", false},
        {"Cena", "12345.67", true},
        {"Okrug", "40000", false},            // SHORT
        {"Okrug", "2.5", false},              // a fraction is refused, never rounded to 3
        {"Okrug", "2,5", false},
        {"Okrug", "7", true},
    };
    const ResponseCode response = runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        ui::FormField *code = form.fieldByPrompt(u"Šifra"_s);
        ASSERT_NE(code, nullptr);
        code->typeText(u"21000"_s);
        ASSERT_TRUE(code->accept());
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.prompt) + " = " + c.typed);
            ui::FormField *f = form.fieldByPrompt(QString::fromUtf8(c.prompt));
            ASSERT_NE(f, nullptr);
            const qsizetype before = shown().size();
            const MESTA held = form.record<MESTA>();
            f->typeText(QString::fromUtf8(c.typed));
            EXPECT_EQ(f->accept(), c.accepted);
            if (c.accepted)
                continue;
            ASSERT_EQ(shown().size(), before + 1);
            // Refused by the picture (too wide to show) or by the column (out of its range),
            // the message names the field.
            const QString &message = shown().last();
            EXPECT_TRUE(message.startsWith(u"Vrednost van opsega: Vrednost polja "_s)
                        || message.startsWith(u"Neispravna vrednost: "_s)) << message.toStdString();
            EXPECT_TRUE(message.contains(QString::fromUtf8(c.prompt))) << message.toStdString();
            EXPECT_EQ(form.record<MESTA>().CENA, held.CENA);
            EXPECT_EQ(form.record<MESTA>().SHTREZORA, held.SHTREZORA);
        }
        EXPECT_TRUE(form.pressOk()) << shown().join(u'\n').toStdString();
    });
    EXPECT_EQ(response, ResponseCode::Completed);
    MESTA row;
    ASSERT_TRUE(readMesto(u"21000"_s, &row));
    EXPECT_EQ(row.CENA, core::Decimal::fromString(u"12345.67"));
    EXPECT_EQ(row.SHTREZORA, 7);
}

} // namespace

namespace {

// What the entry does not take is refused with a word when the field is left,
// never dropped or cut as it is typed or pasted: the text stays in the field
// to be mended and the record keeps what it held.
TEST_F(FormRangeTest, CharactersAndLengthsTheFieldDoesNotTakeAreRefused)
{
    const struct { const char *prompt, *typed, *message; } cases[] = {
        {"Cena", "20x6", "Cena: „20x6“ nije ispravan broj: znak „x“ polje ne prima."},
        {"Cena", "1.5kg", "Cena: „1.5kg“ nije ispravan broj: znak „k“ polje ne prima."},
        {"Okrug", "2,5", "Okrug: „2,5“ nije ceo broj: polje prima samo cele brojeve."},
        // A picture without a sign would show -5 as 5.
        {"Okrug", "-5", "Okrug: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
        {"Cena", "-12.50", "Cena: „-12.50“ nije ispravan broj: znak „-“ polje ne prima."},
        // Past what the SHORT column holds: told by the column's range, not by the picture's width.
        {"Okrug", "40000", "Okrug: „40000“ je van opsega polja: polje prima brojeve od -32768 do 32767."},
        {"Smotra", "1a.02.2024", "Smotra: „1a.02.2024“ nije ispravan datum. Upišite datum kao 15/10/2025."},
        {"Naziv mesta", "Sremska Mitrovica i okolina",
         "Naziv mesta: „Sremska Mitrovica i okolina“ je duže nego što polje prima (najviše 25)."},
    };
    runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        for (const auto &c : cases) {
            SCOPED_TRACE(c.typed);
            ui::FormField *f = form.fieldByPrompt(QString::fromUtf8(c.prompt));
            ASSERT_NE(f, nullptr);
            auto *edit = static_cast<QLineEdit *>(f->widget());
            const MESTA held = form.record<MESTA>();
            edit->setFocus();
            edit->clear();
            QTest::keyClicks(edit, QString::fromUtf8(c.typed));
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));
            const qsizetype before = shown().size();
            EXPECT_FALSE(f->accept());
            ASSERT_EQ(shown().size(), before + 1);
            EXPECT_EQ(shown().last(), u"Neispravna vrednost: "_s + QString::fromUtf8(c.message));
            EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));
            EXPECT_EQ(form.record<MESTA>().CENA, held.CENA);
            EXPECT_EQ(form.record<MESTA>().DATUMSMOTRE, held.DATUMSMOTRE);
            EXPECT_EQ(form.record<MESTA>().NAZIV, held.NAZIV);
        }
    });
}

} // namespace

namespace {

// A date or number that does not read is refused naming the field, never
// taken as no date or as another number, and OK saves nothing while such a
// text stands; once mended the record takes what was typed. A Serbian
// thousands separator reads as one.
TEST_F(FormRangeTest, MistypedDatesAndNumbersAreRefusedAndNothingIsStored)
{
    addTrezor(7, u"Južnobački"_s);
    const struct { const char *prompt, *typed, *message; } cases[] = {
        {"Smotra", "31.02.2025", "Smotra: „31.02.2025“ nije ispravan datum. Upišite datum kao 15/10/2025."},
        {"Smotra", "15.13.2025", "Smotra: „15.13.2025“ nije ispravan datum. Upišite datum kao 15/10/2025."},
        {"Smotra", "x", "Smotra: „x“ nije ispravan datum. Upišite datum kao 15/10/2025."},
        {"Smotra", "0.0.0", "Smotra: „0.0.0“ nije ispravan datum. Upišite datum kao 15/10/2025."},
        {"Okrug", "2 5", "Okrug: „2 5“ nije ispravan broj: unutar broja ne sme da stoji razmak."},
        {"Cena", "1 000,50", "Cena: „1 000,50“ nije ispravan broj: unutar broja ne sme da stoji razmak."},
        {"Cena", "1.000.00", "Cena: „1.000.00“ nije ispravan broj: hiljade se odvajaju po tri cifre (1.000.000), "
                             "a decimale jednim zarezom (1.000,5)."},
    };
    const ResponseCode response = runForm(u"UpdateMesta"_s, RequestCode::Insert, [&](FormWindow &form) {
        ui::FormField *code = form.fieldByPrompt(u"Šifra"_s);
        ASSERT_NE(code, nullptr);
        code->typeText(u"24000"_s);
        ASSERT_TRUE(code->accept());
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.prompt) + " = " + c.typed);
            ui::FormField *f = form.fieldByPrompt(QString::fromUtf8(c.prompt));
            ASSERT_NE(f, nullptr);
            const MESTA held = form.record<MESTA>();
            // Typed as a person types: in the field, having left the one before.
            f->setFocus();
            f->typeText(QString::fromUtf8(c.typed));
            const qsizetype before = shown().size();
            EXPECT_FALSE(f->accept());
            ASSERT_EQ(shown().size(), before + 1);
            EXPECT_EQ(shown().last(), u"Neispravna vrednost: "_s + QString::fromUtf8(c.message));
            EXPECT_EQ(f->displayText(), QString::fromUtf8(c.typed));
            EXPECT_EQ(form.record<MESTA>().DATUMSMOTRE, held.DATUMSMOTRE);
            EXPECT_EQ(form.record<MESTA>().SHTREZORA, held.SHTREZORA);
            EXPECT_EQ(form.record<MESTA>().CENA, held.CENA);
            // OK reads the field again and saves nothing.
            EXPECT_FALSE(form.pressOk());
            MESTA row;
            EXPECT_FALSE(readMesto(u"24000"_s, &row));
            f->typeText(QString());
        }
        form.fieldByPrompt(u"Smotra"_s)->typeText(u"15.10.2025"_s);
        form.fieldByPrompt(u"Okrug"_s)->typeText(u" 7 "_s);
        form.fieldByPrompt(u"Cena"_s)->typeText(u"1.000,5"_s);
        EXPECT_TRUE(form.pressOk()) << shown().join(u'\n').toStdString();
    });
    EXPECT_EQ(response, ResponseCode::Completed);
    MESTA row;
    ASSERT_TRUE(readMesto(u"24000"_s, &row));
    EXPECT_EQ(row.DATUMSMOTRE, core::dayNumber(2025, 10, 15));
    EXPECT_EQ(row.SHTREZORA, 7);
    EXPECT_EQ(row.CENA, core::Decimal::fromString(u"1000.50"));
}

} // namespace
