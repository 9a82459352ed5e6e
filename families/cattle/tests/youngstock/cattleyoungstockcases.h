#pragma once
// The young-stock cases both cattle programs' tests run alike: the days a
// calf was carried, the first column of a young-stock list's rows, the
// form's register reference on one row and its pickers' buttons.

#include "families/cattle/tests/frame/formrows.h"
#include "families/cattle/youngstock/youngstockform.h"

#include "platform/ui/form/formfield.h"

#include "platform/core/daynumber.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QStringList>
#include <functional>
#include <QtWidgets/QAbstractButton>

#include <gtest/gtest.h>

namespace cattletest {

// From the insemination to the birth; none without an insemination or after
// the birth, at most 65,535.
inline void expectDaysCarried()
{
    const struct { qint32 birth, insemination; int days; } cases[] = {
        {80000, 79720, 280}, {80000, 0, 0}, {80000, 80001, 0}, {80000, 80000, 0}, {200000, 100, 65535},
        {core::dayNumber(2024, 3, 15), core::dayNumber(2023, 6, 5), 284},
        {core::dayNumber(2024, 3, 15), 0, 0},
        {core::dayNumber(2024, 3, 15), core::dayNumber(2024, 3, 16), 0}};
    for (const auto &c : cases)
        EXPECT_EQ(cattle::daysCarried(c.birth, c.insemination), c.days) << c.birth << " " << c.insemination;
}

// The first column of each row `list` shows, trimmed.
template<class List>
QStringList firstColumn(List &list)
{
    QStringList out;
    for (int i = 0; i < list.list()->rowCount(); ++i)
        out << list.list()->row(i)->texts.value(0).trimmed();
    return out;
}

// The register reference on one row of the open form: the prompt "REG. BR.",
// the book (no prompt of its own), the year, the number and the book's name;
// neither the book nor the number has a prompt elsewhere.
// A "..." beside the owner, the book and the dam only where the variant
// gives that code a picker.
template<class Podmlad>
void expectPickerButtons(ui::FormWindow &form, bool ownerPicker, bool bookPicker, bool damPicker)
{
    using F = typename Podmlad::F;
    const auto shown = [&form](int field) {
        const ui::FormField *f = form.field(field);
        return f && f->lookupButton() && f->lookupButton()->isVisibleTo(form.window());
    };
    EXPECT_EQ(shown(F::SH_VLASNIKA), ownerPicker);
    EXPECT_EQ(shown(F::KNJIGA), bookPicker);
    EXPECT_EQ(shown(F::IDM), damPicker);
}

template<class Podmlad>
void expectRegisterReferenceInOneRow(ui::FormWindow &form)
{
    using F = typename Podmlad::F;
    const QWidget *window = form.window();
    const ui::FormField *book = form.field(F::KNJIGA);
    const ui::FormField *year = form.field(F::GODREG);
    const ui::FormField *number = form.field(F::REGBR);
    ASSERT_TRUE(window && book && year && number);
    const QList<QLabel *> bookName = year->shownBeside();
    ASSERT_EQ(bookName.size(), 1);
    expectInOneRow(window, {labelShowing(window, QStringLiteral("REG. BR.")), book->widget(), year->widget(),
                            number->widget(), bookName.first()});
    // Tab and Enter go from the dam through the book, the year and the number.
    EXPECT_EQ(tabbedAfter(window, form.field(F::IDM)->widget(), 3),
              (QList<const QWidget *>{book->widget(), year->widget(), number->widget()}));
    // A refusal still names each of them.
    EXPECT_EQ(book->name(), QStringLiteral("Knjiga"));
    EXPECT_EQ(year->name(), QStringLiteral("REG. BR."));
    EXPECT_EQ(number->name(), QStringLiteral("Broj"));
    EXPECT_FALSE(labelShowing(window, QStringLiteral("Knjiga")));
    EXPECT_FALSE(labelShowing(window, QStringLiteral("Broj")));
}

// Each variant's form (UpdatePodmladV, UpdatePodmladK, UpdatePodmladG) as
// `open(name, check)` opens it on the program's calf and checks it once it is
// open: the register reference on one row and the pickers' buttons.
template<class Podmlad, class Open>
void expectEachVariantsRowAndPickers(Open open)
{
    const struct { const char *variant; bool ownerPicker, bookPicker, damPicker; } cases[] = {
        {"UpdatePodmladV", false, true, true}, {"UpdatePodmladK", true, false, true}, {"UpdatePodmladG", false, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.variant);
        bool opened = false;
        open(QString::fromLatin1(c.variant), std::function<void(ui::FormWindow &)>([&](ui::FormWindow &form) {
                 opened = true;
                 expectRegisterReferenceInOneRow<Podmlad>(form);
                 expectPickerButtons<Podmlad>(form, c.ownerPicker, c.bookPicker, c.damPicker);
             }));
        EXPECT_TRUE(opened);
    }
}

} // namespace cattletest
