// A horse's photos, on every engine: the fit of a picture into its box (a
// table of sizes), two loads giving one size, a file that is no picture
// refused, "Obriši sliku!" kept only by OK, the placeholders of a row without
// photos, view mode, and the list's grey rows and chip locator.

#include "horsefixture.h"

#include "konji/registry/photos.h"
#include "konji/registry/registryprocedures.h"

#include "platform/ui/filedialogs.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QBuffer>
#include <QtGui/QImage>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

using namespace Qt::StringLiterals;
using namespace rudivhorsetest;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace rudiv;

TEST(RudivPhotoFit, APictureFitsItsBoxKeepingItsProportions)
{
    const QRect box(6, 38, 150, 150);
    const struct { QSize natural; QRect box; QRect fitted; } cases[] = {
        {{400, 300}, box, {6, 57, 150, 112}},
        {{300, 400}, box, {25, 38, 112, 150}},
        {{500, 500}, box, box},
        {{0, 300}, box, box},
        {{300, 0}, box, box},
        // As wide as the box once scaled: the box's full height.
        {{3, 2}, {0, 0, 150, 100}, {0, 0, 150, 100}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fitPicture(c.natural, c.box), c.fitted) << c.natural.width() << "x" << c.natural.height();
}

class RudivPhotos : public HorseFixture
{
protected:
    void registerParts(ui::ProcedureRegistry &r) override { registerRegistryProcedures(r); }

    void TearDown() override
    {
        ui::FileDialogs::setAnswerer({});
        HorseFixture::TearDown();
    }

    // A picture file of the given size in the test's folder.
    QString pictureFile(const QString &name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        const QString path = folder.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
    static QByteArray pictureBytes(QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
    void answerFile(const QString &path)
    {
        ui::FileDialogs::setAnswerer([path](ui::FileDialogs::Kind, const QString &, const QString &) { return path; });
    }
    static UpdateFOTO &form(ui::FormWindow &f) { return dynamic_cast<UpdateFOTO &>(f); }

    // The photo row of horse `i` (1 to 40) with a picture in its first place only.
    void photoRow(int i)
    {
        ASSERT_TRUE(datatest::insertRow<FOTO>(*session, [&](FOTO &f) {
            f.MIKROCIP = fortyHorses()[i - 1].chip;
            f.FOTO1 = pictureBytes({40, 30});
        }));
    }
    QByteArray storedPhoto(int i, const char *column)
    {
        const QStringList r = rows(u"SELECT LENGTH(%1) FROM {FOTO} WHERE MIKROCIP = :c"_s.arg(QLatin1String(column)),
                                   {{u"c"_s, fortyHorses()[i - 1].chip}});
        return r.value(0).toLatin1();
    }
};

// A new row: the chip looked up, a picture loaded twice into one box keeps
// one size, a taller one fits anew from the box's own square; a file that is
// no picture is refused and its box keeps its placeholder; OK stores the
// loaded picture alone.
TEST_P(RudivPhotos, LoadedPicturesFitTheirBoxAndOnlyPicturesAreTaken)
{
    const QString wide = pictureFile(u"wide.png"_s, {400, 300});
    const QString tall = pictureFile(u"tall.png"_s, {300, 400});
    const QString text = folder.filePath(u"note.jpg"_s);
    QFile note(text);
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.write("no picture here");
    note.close();
    callWindow(u"BrowseFoto"_s, RequestCode::None, [&](ui::WindowController &c) {
        uitest::withForm(uitest::asList(c), u"insert"_s, u"UpdateFOTO"_s, [&](ui::FormWindow &f) {
            UpdateFOTO &photos = form(f);
            for (int n = 0; n < 3; ++n)
                EXPECT_TRUE(photos.box(n).placeholder);
            EXPECT_TRUE(uitest::enter(f, FOTO::Field::MIKROCIP, fortyHorses()[0].chip));
            answerFile(wide);
            photos.loadFile(0);
            EXPECT_EQ(photos.box(0).picture->geometry(), QRect(6, 57, 150, 112));
            photos.loadFile(0);
            EXPECT_EQ(photos.box(0).picture->geometry(), QRect(6, 57, 150, 112));
            answerFile(tall);
            photos.loadFile(0);
            EXPECT_EQ(photos.box(0).picture->geometry(), QRect(25, 38, 112, 150));
            EXPECT_EQ(photos.box(0).file->text(), tall);
            answerFile(text);
            photos.loadFile(1);
            EXPECT_TRUE(photos.box(1).placeholder);
            answerFile(QString());
            photos.loadFile(2);
            EXPECT_TRUE(photos.box(2).placeholder);
            EXPECT_TRUE(f.pressOk());
        });
    });
    EXPECT_EQ(shown(), QStringList{u"Izaberi sliku: Datoteka %1 nije slika."_s.arg(text)});
    EXPECT_NE(storedPhoto(1, "FOTO1"), "0");
    for (const char *column : {"FOTO2", "FOTO3"}) {
        const QByteArray length = storedPhoto(1, column);
        EXPECT_TRUE(length.isEmpty() || length == "0") << column;
    }
}

// A chosen file that cannot be read (gone since it was chosen) is told as
// such, with what to check and the system's words, never as a file that is
// no picture; its box keeps its placeholder.
TEST_P(RudivPhotos, AFileThatCannotBeReadIsToldAsSuch)
{
    const QString missing = folder.filePath(u"gone.jpg"_s);
    callWindow(u"BrowseFoto"_s, RequestCode::None, [&](ui::WindowController &c) {
        uitest::withForm(uitest::asList(c), u"insert"_s, u"UpdateFOTO"_s, [&](ui::FormWindow &f) {
            UpdateFOTO &photos = form(f);
            answerFile(missing);
            photos.loadFile(0);
            EXPECT_TRUE(photos.box(0).placeholder);
            f.pressCancel();
        });
    });
    ASSERT_EQ(shown().size(), 1) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(shown().first().startsWith(
        u"Izaberi sliku: Datoteka %1 nije pročitana. Proverite da li postoji i da li sme da se čita, pa pokušajte "
        "ponovo.\n"_s.arg(missing)))
        << shown().first().toStdString();
    EXPECT_FALSE(shown().first().contains(u"nije slika"_s));
}

// "Obriši sliku!": "Da" and Cancel keep the photo, "Da" and OK empty it;
// "Ne" changes nothing.
TEST_P(RudivPhotos, AClearedPhotoIsGoneOnlyAfterOk)
{
    photoRow(4);
    const QByteArray before = storedPhoto(4, "FOTO1");
    for (const auto &[answer, ok] : {std::pair{1, false}, std::pair{2, true}, std::pair{1, true}}) {
        callWindow(u"BrowseFoto"_s, RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = uitest::asList(c);
            ASSERT_TRUE(uitest::moveTo(w, fortyHorses()[3].chip, 0));
            uitest::withForm(w, u"change"_s, u"UpdateFOTO"_s, [&](ui::FormWindow &f) {
                UpdateFOTO &photos = form(f);
                EXPECT_FALSE(photos.box(0).placeholder);
                EXPECT_TRUE(photos.box(1).placeholder);
                answerMessages(answer);
                photos.clearPicture(0);
                EXPECT_EQ(shown(), QStringList{u"BRISANJE Slike 1 KONJA: Da li želite obrisati sliku konja?"_s});
                EXPECT_EQ(photos.box(0).placeholder, answer == 1);
                if (ok)
                    EXPECT_TRUE(f.pressOk());
                else
                    f.pressCancel();
            });
        });
        const bool cleared = answer == 1 && ok;
        SCOPED_TRACE(answer);
        if (cleared)
            EXPECT_TRUE(storedPhoto(4, "FOTO1").isEmpty() || storedPhoto(4, "FOTO1") == "0");
        else
            EXPECT_EQ(storedPhoto(4, "FOTO1"), before);
    }
}

// Viewing shows no pictures and offers no change; the list greys a culled
// horse's row and finds a part from the middle of a chip.
TEST_P(RudivPhotos, ViewModeAndTheList)
{
    for (int i : {10, 11, 12})
        photoRow(i);
    callWindow(u"BrowseFoto"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = uitest::asList(c);
        QAbstractItemModel *m = w.list()->table()->model();
        for (int row = 0; row < m->rowCount(); ++row) {
            const bool culled = m->index(row, 0).data().toString().trimmed() == fortyHorses()[9].chip;
            EXPECT_EQ(m->index(row, 0).data(Qt::ForegroundRole).value<QColor>() == QColor::fromRgb(128, 128, 128), culled);
        }
        const QString middle = fortyHorses()[10].chip.mid(8, 4);
        w.locator()->setText(middle);
        emit w.locator()->textEdited(middle);
        QStringList expected;
        for (int i : {10, 11, 12})
            if (fortyHorses()[i - 1].chip.contains(middle))
                expected << fortyHorses()[i - 1].chip;
        EXPECT_EQ(uitest::column(w, 0), expected);
        ASSERT_TRUE(uitest::moveTo(w, fortyHorses()[10].chip, 0));
        uitest::withForm(w, u"view"_s, u"UpdateFOTO"_s, [&](ui::FormWindow &f) {
            UpdateFOTO &photos = form(f);
            for (int n = 0; n < 3; ++n) {
                EXPECT_FALSE(photos.box(n).choose->isEnabled());
                EXPECT_FALSE(photos.box(n).remove->isEnabled());
                EXPECT_TRUE(photos.box(n).picture->pixmap().isNull());
            }
            EXPECT_TRUE(f.field(FOTO::Field::MIKROCIP)->isReadOnly());
            EXPECT_EQ(f.fieldByPrompt(u"IME GRLA :"_s)->displayText().trimmed(), fortyHorses()[10].name);
            ui::FormField *owner = f.fieldByPrompt(u"VLASNIK:"_s);
            EXPECT_EQ(owner->displayText().trimmed(), u"0001"_s);
            EXPECT_EQ(owner->shownBeside().value(0)->text().trimmed(), u"Ilić Jovan"_s);
        });
    });
}

// A chip of no horse, its list closed without a choice, shows no other
// horse: the horse read for the chip typed before leaves the form with it.
TEST_P(RudivPhotos, AChipOfNoHorseShowsNoOtherHorse)
{
    stubOut(u"BrowseKonji"_s);
    const Horse h = fortyHorses()[0];
    callWindow(u"UpdateFOTO"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &f = uitest::asForm(c);
        auto shown = [&f](const QString &prompt) {
            for (const ui::FormField *x : f.fields())
                if (x->kind() == ui::FieldKind::Display && x->prompt() == prompt)
                    return x->displayText().trimmed();
            return u"(no such field)"_s;
        };
        EXPECT_TRUE(uitest::enter(f, FOTO::Field::MIKROCIP, h.chip));
        EXPECT_EQ(shown(u"IME GRLA :"_s), h.name);
        EXPECT_EQ(shown(u"RASA:"_s), h.breed);
        EXPECT_FALSE(uitest::enter(f, FOTO::Field::MIKROCIP, u"999"_s));
        EXPECT_EQ(shown(u"IME GRLA :"_s), QString());
        EXPECT_EQ(shown(u"RASA:"_s), QString());
        f.pressCancel();
    });
    EXPECT_EQ(started, QStringList{u"BrowseKonji"_s});
}

// OK with a chip of no horse, or with none, opens the horse list to pick one;
// closed without a choice, nothing is written and the form stays open.
TEST_P(RudivPhotos, OkWithoutAHorsesChipOpensTheHorseListAndWritesNothing)
{
    stubOut(u"BrowseKonji"_s);
    for (const QString &chip : {QString(), u"999"_s}) {
        SCOPED_TRACE(chip.toStdString());
        started.clear();
        callWindow(u"UpdateFOTO"_s, RequestCode::Insert, [&](ui::WindowController &c) {
            ui::FormWindow &f = uitest::asForm(c);
            if (!chip.isEmpty())
                (void)uitest::enter(f, FOTO::Field::MIKROCIP, chip);
            started.clear();
            EXPECT_FALSE(f.pressOk());
            EXPECT_EQ(started, QStringList{u"BrowseKonji"_s});
            EXPECT_TRUE(f.isOpen());
            f.pressCancel();
        });
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {FOTO}"_s, {}), QStringList{u"0"_s});
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivPhotos, HB_ENGINES);

} // namespace
