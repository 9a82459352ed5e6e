// The blank forms the certificates are printed over, as drawn: the front's
// title stays on the page and clear of the ruled boxes, for each breed's
// form; each back names its traits, defects and calving columns beside the
// values they head, and no form's rules run through its values.

#include "krave/certificates/certificateforms.h"

#include "families/cattle/tests/certificates/sheetartcheck.h"

#include "common/certificates/certificateform.h"
#include "platform/report/reportdefinition.h"

#include <gtest/gtest.h>

#include <QtCore/QHash>

#include <algorithm>

namespace {

// Every value of `items` (its first 2 mm) stands inside a ruled box, clear of
// its rules, or outside every box: no rule runs through a number.
void expectRulesRunThroughNoValue(const cattletest::Drawn &drawn, const QRectF &area, const QList<report::Item> &items)
{
    for (const report::Item &item : items) {
        if (item.kind != report::ItemKind::Field && item.kind != report::ItemKind::Computed
            && item.kind != report::ItemKind::CheckBox)
            continue;
        const QRectF start(item.rect.x(), item.rect.y() + 0.5, 2, 2);
        for (const QRectF &box : drawn.boxes) {
            if (box.contains(area.adjusted(1, 1, -1, -1)))
                continue;   // the sheet's frame
            EXPECT_TRUE(box.adjusted(0.3, 0.3, -0.3, -0.3).contains(start) || !cattletest::overlaps(box, start))
                << "a rule of the box at " << box.x() << "/" << box.y() << " " << box.width() << "x" << box.height()
                << " runs through the value at " << item.rect.x() << "/" << item.rect.y();
        }
    }
}

TEST(CertificateArt, EachFormsTitleStandsClearOfItsBoxes)
{
    const struct { const char *what; common::CertificateForm form; } forms[] = {
        {"SIM", krave::simmentalForm()},
        {"HF", krave::holsteinForm()},
        {"OST", krave::otherBreedsForm()},
    };
    for (const auto &[what, form] : forms) {
        SCOPED_TRACE(what);
        const QRectF area(0, 0, 275, form.frontHeight);
        cattletest::expectCaptionsApart(cattletest::draw(form.frontArt, area), area);
    }
}

// The Holstein back's names stand on their values' lines, each before its
// value: a trait's name left of its score at 60, a defect's left of its check
// box (224 in the left column, 266 in the right, 3 mm wide), a column head
// above the first calving row (40). Drawn where the band puts the art.
TEST(CertificateArt, HolsteinBackNamesEachTraitAndDefectBeforeItsValue)
{
    const common::CertificateForm form = krave::holsteinForm();
    const QRectF area(6, 3, 270, 190);
    const cattletest::Drawn drawn = cattletest::draw(form.backArt, area);
    cattletest::expectCaptionsApart(drawn, area);
    EXPECT_EQ(drawn.texts.size(), 18 + 32 + 15);
    const struct { const char *name; double y, from, before; } cases[] = {
        {"Висина крста", 35, 9, 60},
        {"Положај задњих ногу-са стране", 76, 9, 60},
        {"Положај задњих сиса", 117, 9, 60},
        {"Дужина задњих сиса", 122, 9, 60},
        {"Искривљено лице", 25, 198, 224},
        {"Дефектна доња вилица", 30, 198, 224},
        {"Размак.став пред. пап.", 25, 227, 266},
        {"Нефункционална четврт", 91, 227, 266},
        {"Меке кичице", 101, 198, 224},
        {"Пасисе", 101, 227, 266},
        {"Бр.рег.телади", 30, 155, 180},
        {"Тетовир/ИД", 34, 155, 180},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.name);
        const auto found = std::find_if(drawn.texts.cbegin(), drawn.texts.cend(),
                                        [&](const auto &t) { return t.first == name; });
        ASSERT_NE(found, drawn.texts.cend());
        const QRectF ink = found->second;
        EXPECT_GE(ink.left(), c.from);
        EXPECT_LE(ink.right(), c.before);
        // On the value's line: within the 3 mm below its top.
        EXPECT_GE(ink.top(), c.y - 0.5);
        EXPECT_LE(ink.bottom(), c.y + 3);
    }
}

// The Holstein form's ruled boxes meet its values, on the front and on the
// back.
TEST(CertificateArt, HolsteinRulesRunThroughNoValue)
{
    const common::CertificateForm form = krave::holsteinForm();
    // The back's art at 6/3 of its band; the front's at the band's corner, as its values.
    expectRulesRunThroughNoValue(cattletest::draw(form.backArt, QRectF(6, 3, 270, 190)), QRectF(6, 3, 270, 190), form.back);
    expectRulesRunThroughNoValue(cattletest::draw(form.frontArt, QRectF(0, 0, 275, 190)), QRectF(0, 0, 275, 190),
                                 form.front);
}

// Each back names what it scores and ticks: every trait score (the values in
// its trait column) and every defect check box has a name on its line, ending
// before it and beginning no further than `reach` mm ahead of it, and each
// breed's names are its own form's, in Cyrillic. The art is drawn where the
// band puts it.
TEST(CertificateArt, EachBackNamesEveryTraitAndDefectOnItsLineBeforeIt)
{
    const struct {
        const char *what;
        common::CertificateForm form;
        double traitX;
        qsizetype names;
        QList<std::pair<const char *, const char *>> pairs;   // field, its name
    } forms[] = {
        {"SIM", krave::simmentalForm(), 57, 20 + 24 + 15,
         {{"GRL:VISINAKRSTAS", "Висина крста"}, {"GRL:DUZINAPVIMENA", "Дужина предњег вимена"},
          {"GRL:POLIMASTIJA", "Полимастија"}, {"GRL:PLITKALOPATICA", "Плитка лопатица"},
          {"GRL:UVRNUTIPAPCI", "Уврнути (рол) папци"}, {"GRL:EDEMVIMENA", "Едем вимена"}, {"GRL:PASISES", "Пасисе"}}},
        {"OST", krave::otherBreedsForm(), 52, 19 + 26 + 15 + 5,
         {{"GRL:VISINAKRSTAS", "Висина крста"}, {"GRL:POLIMASTIJA", "Линија леђа"},
          {"GRL:DUZINAZVIMENA", "Млечни карактер - Углатост"}, {"GRL:DEBLJINASISA", "Ширина задњег вимена"},
          {"GRL:POLOZAJNOGU", "Положај зад. ногу (угао ск.з.)"}, {"GRL:POLOZAJSISA", "Положај сиса"},
          {"GRL:LABAVALOPATICA", "Лабава лопатица"}, {"GRL:KRAVLJISTAV", "Надграђена карлица"},
          {"GRL:MALIRAZMAK", "Мали размак између сиса-са стране"}, {"GRL:SLABOVIME", "Неизражене вене вимена"},
          {"GRL:KONUSNESAPI", "Мали/велики размак између сиса-од назад"},
          {"GRL:ULEGNUTALEDJA", "Танке сисе"}, {"GRL:NEFUNKCS", "Нефункционална четврт"}}},
    };
    for (const auto &[what, form, traitX, names, pairs] : forms) {
        SCOPED_TRACE(what);
        const QRectF area(6, 3, 270, 190);
        const cattletest::Drawn drawn = cattletest::draw(form.backArt, area);
        cattletest::expectCaptionsApart(drawn, area);
        EXPECT_EQ(drawn.texts.size(), names);
        // The name standing on the line of the value `item`, ending before it.
        const auto nameOf = [&](const report::Item &item, double reach) -> QString {
            for (const auto &[text, ink] : drawn.texts)
                if (ink.top() >= item.rect.y() - 0.5 && ink.bottom() <= item.rect.y() + 3
                    && ink.right() <= item.rect.x() && ink.left() >= item.rect.x() - reach)
                    return text;
            return QString();
        };
        QHash<QString, QString> named;
        int traits = 0, checks = 0;
        for (const report::Item &item : form.back) {
            const bool trait = item.kind == report::ItemKind::Field && qAbs(item.rect.x() - traitX) < 0.01
                               && item.textOrField != QLatin1String("GRL:DATUMLO");
            const bool check = item.kind == report::ItemKind::CheckBox;
            if (!trait && !check)
                continue;
            (trait ? traits : checks) += 1;
            const QString name = nameOf(item, trait ? 50 : 40);
            EXPECT_FALSE(name.isEmpty()) << item.textOrField.toStdString() << " at " << item.rect.x() << "/"
                                         << item.rect.y() << " stands without its name";
            named.insert(item.textOrField, name);
        }
        // Besides the calving table's 15 heads, the other breeds' back heads its five sections.
        const qsizetype headings = form.key == QLatin1String("OST") ? 5 : 0;
        EXPECT_EQ(traits + checks, names - 15 - headings);
        if (headings) {
            for (const char *heading : {"АНАЛИЗА КОНФОРМАЦИЈЕ", "ПЛОДНОСТ", "ЕКСТЕРИЈЕРНЕ ГРЕШКЕ", "МУЗНОСТ",
                                        "ПОДАЦИ О ЖИВОТНОЈ ПРОИЗВОДЊИ И ПЛОДНОСТИ КРАВЕ"})
                EXPECT_TRUE(std::any_of(drawn.texts.cbegin(), drawn.texts.cend(),
                                        [&](const auto &t) { return t.first == QString::fromUtf8(heading); }))
                    << heading;
        }
        for (const auto &[field, name] : pairs)
            EXPECT_EQ(named.value(QString::fromLatin1(field)), QString::fromUtf8(name)) << field;
        // The calving table's heads over its first row.
        for (const char *head : {"Дат.оплодње", "Дат. телења", "Бр.рег.телади", "Тетовир/ИД", "Примедба"}) {
            const auto found = std::find_if(drawn.texts.cbegin(), drawn.texts.cend(),
                                            [&](const auto &t) { return t.first == QString::fromUtf8(head); });
            ASSERT_NE(found, drawn.texts.cend()) << head;
            EXPECT_LT(found->second.bottom(), form.key == QLatin1String("SIM") ? 41 : 38) << head;
        }
    }
}

// The Simmental and other breeds' ruled boxes meet their values, on the front
// and on the back.
TEST(CertificateArt, SimmentalAndOtherBreedsRulesRunThroughNoValue)
{
    for (const common::CertificateForm &form : {krave::simmentalForm(), krave::otherBreedsForm()}) {
        SCOPED_TRACE(form.key.toStdString());
        expectRulesRunThroughNoValue(cattletest::draw(form.backArt, QRectF(6, 3, 270, 190)), QRectF(6, 3, 270, 190),
                                     form.back);
        expectRulesRunThroughNoValue(cattletest::draw(form.frontArt, QRectF(0, 0, 275, 190)),
                                     QRectF(0, 0, 275, 190), form.front);
    }
}

// Each side's ruled boxes, drawn in the room its band gives the form: every box
// inside the form's frame (the first rectangle drawn) and none over another.
TEST(CertificateArt, EachSidesBoxesStandInsideItsFrameAndApart)
{
    const struct { const char *what; common::CertificateForm form; } forms[] = {
        {"SIM", krave::simmentalForm()},
        {"HF", krave::holsteinForm()},
        {"OST", krave::otherBreedsForm()},
    };
    for (const auto &[what, form] : forms) {
        const report::ReportDefinition def = common::certificateDefinition(form);
        for (const char *side : {"HEADER1", "DETAIL2"}) {
            SCOPED_TRACE(std::string(what) + " " + side);
            const report::Band *band = def.findNamed(QString::fromLatin1(side));
            ASSERT_TRUE(band);
            const report::Item *art = nullptr;
            for (const report::Item &item : band->items)
                if (item.kind == report::ItemKind::Drawing)
                    art = &item;
            ASSERT_TRUE(art);
            const QRectF area(QPointF(0, 0), art->rect.size());
            const cattletest::Drawn drawn = cattletest::draw(art->draw, area);
            ASSERT_GE(drawn.boxes.size(), 2);
            const QRectF frame = drawn.boxes.first();
            for (qsizetype i = 1; i < drawn.boxes.size(); ++i) {
                const QRectF box = drawn.boxes.at(i);
                EXPECT_TRUE(frame.contains(box)) << "the box at " << box.x() << "/" << box.y() << " (" << box.width()
                                                 << " x " << box.height() << ") leaves the frame " << frame.width()
                                                 << " x " << frame.height();
                for (qsizetype j = i + 1; j < drawn.boxes.size(); ++j)
                    EXPECT_FALSE(cattletest::overlaps(box, drawn.boxes.at(j)))
                        << "the box at " << box.x() << "/" << box.y() << " runs over the box at "
                        << drawn.boxes.at(j).x() << "/" << drawn.boxes.at(j).y();
            }
        }
    }
}

} // namespace
