// Forms whose fields fall into captioned groups, on the laptop's screen
// (1366x768), the program started as its main starts it: each group's fields
// stand under their caption, none above it in a column of its own.

#include "programstart.h"

#include "badvalues.h"

#include "svinje_dict/tables/PEDNS.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SVINJE.h"

#include "platform/ui/form/formwindow.h"

#include <QtWidgets/QLabel>

#include <vector>

namespace {

using namespace Qt::StringLiterals;
using SvinjeFormGroups = programtest::ProgramStartedAsMain;
using HF = svinje::PEDNS::Field;
using MF = svinje::PRIPUST::Field;

// Every field of `fields` stands under the caption `text` of `window`,
// not above it nor in another column.
void expectUnderCaption(ui::FormWindow &form, const QString &text, const std::vector<int> &fields)
{
    QWidget *window = form.widget()->window();
    const QLabel *caption = nullptr;
    for (const QLabel *l : window->findChildren<QLabel *>())
        if (l->text() == text)
            caption = l;
    ASSERT_TRUE(caption) << text.toStdString();
    const QPoint at = caption->mapTo(window, QPoint(0, caption->height()));
    for (const int f : fields) {
        ASSERT_TRUE(form.field(f));
        const QPoint field = form.field(f)->widget()->mapTo(window, QPoint());
        EXPECT_GE(field.y(), at.y()) << text.toStdString() << ", field " << f;
        EXPECT_GE(field.x(), at.x() - 40) << text.toStdString() << ", field " << f;
        EXPECT_LT(field.x(), at.x() + 400) << text.toStdString() << ", field " << f;
    }
}

// The pedigree order's header: whom to invoice under "PEDIGRE FAKTURISATI:",
// the new owner under his caption.
TEST_F(SvinjeFormGroups, ThePedigreeOrdersGroupsStandUnderTheirCaptions)
{
    const struct { QString caption; std::vector<int> fields; } groups[] = {
        {u"PEDIGRE FAKTURISATI:"_s, {HF::NAZIV_FAK, HF::ADRESA_FAK, HF::PIB_FAK}},
        {u"Opcioni podaci (podaci o novom vlasniku pri unosu grla na zahtevu za pedigre)"_s,
         {HF::NAZIV_V, HF::ADRESA_V, HF::MESTO_V}}};
    bool opened = false;
    uitest::windowCallOn(session, start->frame())(u"UpdatePEDNS"_s, [&](ui::WindowController &c) {
        auto *form = dynamic_cast<ui::FormWindow *>(&c);
        ASSERT_TRUE(form);
        opened = true;
        QWidget *window = form->widget()->window();
        for (const auto &g : groups) {
            const QLabel *caption = nullptr;
            for (const QLabel *l : window->findChildren<QLabel *>())
                if (l->text() == g.caption)
                    caption = l;
            ASSERT_TRUE(caption) << g.caption.toStdString();
            const QPoint at = caption->mapTo(window, QPoint(0, caption->height()));
            for (const int f : g.fields) {
                ASSERT_TRUE(form->field(f));
                const QPoint field = form->field(f)->widget()->mapTo(window, QPoint());
                EXPECT_GE(field.y(), at.y()) << g.caption.toStdString() << ", field " << f;
                EXPECT_GE(field.x(), at.x() - 40) << g.caption.toStdString() << ", field " << f;
            }
        }
    });
    EXPECT_TRUE(opened);
}

// The matings of a sow and of a boar: the other animal's owner or breeder
// and tattoo stand under "NERAST" and "KRMAČA".
TEST_F(SvinjeFormGroups, TheMatingFormsOtherAnimalStandsUnderItsCaption)
{
    const struct { const char *form; QString caption; std::vector<int> fields; } sides[] = {
        {"UpdatePripustK", u"NERAST"_s, {MF::SH_O, MF::TETOVIR_O}},
        {"UpdatePripustN", u"KRMAČA"_s, {MF::SH_V, MF::TETOVIR_K}}};
    for (const auto &side : sides) {
        session->record<svinje::SVINJE>().SH_VLASNIKA = u"0001"_s;
        session->record<svinje::SVINJE>().SH_ODG = u"0001"_s;
        session->record<svinje::SVINJE>().TETOVIR = u"1002"_s;
        bool opened = false;
        uitest::windowCallOn(session, start->frame())(QString::fromLatin1(side.form), [&](ui::WindowController &c) {
            auto *form = dynamic_cast<ui::FormWindow *>(&c);
            ASSERT_TRUE(form);
            opened = true;
            expectUnderCaption(*form, side.caption, side.fields);
        });
        EXPECT_TRUE(opened) << side.form;
    }
}

} // namespace
