#pragma once
// What the cattle programs' test-day forms ("Form Promene", tab
// "&1) Laktacija") show and derive alike: the test day's entries and its
// owner's milking times, the figures below them
// (the owner's last control, the start of the lactation, the day of the
// control, the factors and the 24-hour yields), each program in its own
// pictures, the 24-hour figures derived from the milking sampled, and the
// stop sign over a test day of the cow's last closed lactation.

#include "common/lactation/lactation.h"

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QString>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QStyle>

namespace cattle {

// What a program shows the test day's entries and its owner with.
struct TestDayEntriesLook
{
    QString day;                 // "DATUM:"
    QString milking;             // "JUTRO:" and "VECE:"
    QString content;             // "MM:" with the corrected fat beside it, and "PROTEINI:"
    QString ownerPrompt;         // the owner's name ("Vlasnik:")
    QString owner;
    QString morningTime, eveningTime;   // "J. muža:" and "V. muža:"
};

// The entries a program that writes the test day checks as they are left.
struct TestDayEntries
{
    ui::FormField &day, &milking, &morning, &evening, &fat, &protein;
};

// The tab "&1) Laktacija" (added by the program) from "DATUM:" to the
// owner's evening milking.
template<class Promene, class VLASNICI>
TestDayEntries declareTestDayEntries(ui::FormWindow &form, const TestDayEntriesLook &look)
{
    using F = typename Promene::F;
    ui::FormField &day = form.date(QStringLiteral("DATUM:"), F::DATUM_L, look.day);
    form.entry(QStringLiteral("RBR:"), F::RBR, QStringLiteral("@n2"));
    ui::FormField &milking = form.optionGroup(QStringLiteral("Muža"), F::JV,
                                              {{QStringLiteral("Jutro"), QStringLiteral("Jutro")},
                                               {QStringLiteral("Veče"), QStringLiteral("Veče")}});
    ui::FormField &morning = form.entry(QStringLiteral("JUTRO:"), F::JUTRO, look.milking);
    ui::FormField &evening = form.entry(QStringLiteral("VECE:"), F::VECE, look.milking);
    ui::FormField &fat = form.entry(QStringLiteral("MM:"), F::MM, look.content);
    fat.show(ui::fieldOf<Promene>(F::MMKOR), look.content);
    ui::FormField &protein = form.entry(QStringLiteral("PROTEINI:"), F::PROTEINI, look.content);
    form.optionGroup(QStringLiteral("STATUS L"), F::STATUS_L,
                     {{QStringLiteral("A"), QStringLiteral("A")}, {QStringLiteral("Z"), QStringLiteral("Z")}});
    form.display(look.ownerPrompt, ui::fieldOf<VLASNICI>(VLASNICI::F::IME), look.owner);
    form.display(QStringLiteral("J. muža:"), ui::fieldOf<VLASNICI>(VLASNICI::F::JMUZA), look.morningTime);
    form.display(QStringLiteral("V. muža:"), ui::fieldOf<VLASNICI>(VLASNICI::F::VMUZA), look.eveningTime);
    return {day, milking, morning, evening, fat, protein};
}

struct TestDayFigurePictures
{
    QString day;          // the owner's last control and the start of the lactation
    QString dayInMilk;    // "Dan kontrole:"
    QString factor;       // the milk's factor and covariance
    QString fatFactor;
    QString milk24;
    QString content24;    // fat and protein for 24 hours
};

template<class Promene, class GRLA, class VLASNICI>
void declareTestDayFigures(ui::FormWindow &form, const TestDayFigurePictures &p)
{
    using F = typename Promene::F;
    form.display(QStringLiteral("Poslednja kontrola:"), ui::fieldOf<VLASNICI>(VLASNICI::F::POSLEDNJAKONTROLA), p.day);
    form.display(QStringLiteral("Početak laktacije:"), ui::fieldOf<GRLA>(GRLA::F::DATUM_T), p.day);
    form.display(QStringLiteral("Dan kontrole:"), ui::fieldOf<Promene>(F::UKDANA), p.dayInMilk);
    form.display(QStringLiteral("Faktor (mleko):"), ui::fieldOf<Promene>(F::FAKTOR), p.factor);
    form.display(QStringLiteral("Kovarijansa:"), ui::fieldOf<Promene>(F::KOVARIJANSA), p.factor);
    form.display(QStringLiteral("Faktor (m.m):"), ui::fieldOf<Promene>(F::FAKTORMAST), p.fatFactor);
    form.display(QStringLiteral("Mleka za 24h (kg):"), ui::fieldOf<Promene>(F::MLEKAKG24), p.milk24);
    form.display(QStringLiteral("M.M. za 24h (kg):"), ui::fieldOf<Promene>(F::MMKG24), p.content24);
    form.display(QStringLiteral("Proteina za 24h (kg):"), ui::fieldOf<Promene>(F::PROTKG24), p.content24);
}

// The cow `cowId` of a test day and her owner into the session's buffers,
// each blank but for its key where it is not there or could not be read (the
// owner's buffer is left alone when the cow is not read); `found` (when
// given) says whether both are there. A row that is not there is an answer;
// any other failed read comes back.
template<class GRLA, class VLASNICI>
data::Result readTestDayCowAndOwner(data::Session &s, const QString &cowId, bool *found = nullptr)
{
    if (found)
        *found = false;
    // A row by its key: a row that is not there is no failure, and leaves the key alone in the buffer.
    const auto read = [](data::TableAccess &table, int key, bool *there) {
        *there = false;
        if (data::Result opened = table.open(); !opened)
            return opened;
        const data::Result fetched = table.fetch(key);
        *there = bool(fetched);
        return !fetched && fetched.code() == data::RecordNotFound ? data::Result() : fetched;
    };
    GRLA &cow = s.record<GRLA>();
    cow = GRLA();
    cow.IDG = cowId;
    bool cowThere = false;
    if (data::Result r = read(s.access<GRLA>(), GRLA::Key::Po_IDG, &cowThere); !r || !cowThere) {
        cow = GRLA();
        cow.IDG = cowId;
        return r;
    }
    VLASNICI &owner = s.record<VLASNICI>();
    owner = VLASNICI();
    owner.SH_VLASNIKA = cow.SH_VLASNIKA;
    bool ownerThere = false;
    data::Result r = read(s.access<VLASNICI>(), VLASNICI::Key::Po_ShVlasnika, &ownerThere);
    if (!ownerThere) {
        owner = VLASNICI();
        owner.SH_VLASNIKA = cow.SH_VLASNIKA;
    }
    if (found)
        *found = ownerThere;
    return r;
}

// The same for a form that asks only whether both were read: false when
// either is not there or could not be read.
template<class GRLA, class VLASNICI>
bool readTestDayCow(data::Session &s, const QString &cowId)
{
    bool found = false;
    return readTestDayCowAndOwner<GRLA, VLASNICI>(s, cowId, &found) && found;
}

// A cow that never calved is in no lactation: a day counted from day 0 (as
// older test days of such a cow hold it) would be some forty thousand days,
// wrapped by sixteen bits into nonsense, and every 24-hour figure derived from
// it with it. Her test day counts no day (UKDANA 0); true when she never
// calved, for the program to say so.
template<class Promene, class GRLA>
bool countsNoDayWithoutCalving(Promene &day, const GRLA &cow)
{
    if (cow.DATUM_T > 0)
        return false;
    day.UKDANA = 0;
    return true;
}

// A cow that never calved (countsNoDayWithoutCalving) told with `text` where
// `tell` asks, once per form: `told` is the form's mark that it was said; true
// when she never calved.
template<class Promene, class GRLA>
bool tellNoDayWithoutCalving(Promene &day, const GRLA &cow, bool tell, bool &told, const QString &text, bool beep,
                             QWidget *parent)
{
    if (!countsNoDayWithoutCalving(day, cow))
        return false;
    if (tell && !told) {
        told = true;
        ui::MessageBox::show(text, QString(), ui::MessageIcon::Information, QStringLiteral("&OK"), 1, beep, parent);
    }
    return true;
}

// The test day's fat-corrected milk and 24-hour milk and fat, and the
// milkings as the estimate leaves them, from its stored factors and day.
template<class Promene>
void estimateTestDay(Promene &day, common::lactation::Milking sampled)
{
    const common::lactation::Estimate e = common::lactation::estimate24h(
        sampled, day.JUTRO, day.VECE, day.FAKTOR, day.KOVARIJANSA, day.FAKTORMAST, day.MM, day.UKDANA);
    day.MMKOR = e.fatCorrected;
    day.MLEKAKG24 = e.milk24;
    day.MMKG24 = e.fat24;
    day.JUTRO = e.morning;
    day.VECE = e.evening;
}

// The stop sign (a control named `name`, `size` pixels square), hidden until
// the form shows a test day of the cow's last closed lactation. Its place is
// kept while it is hidden, so that the form is as large with it as without:
// a form reopened at the size it was closed with shows every field either way.
inline QLabel *addTestDayStop(ui::FormWindow &form, const QString &name, int size)
{
    auto *stop = new QLabel;
    stop->setObjectName(name);
    stop->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(size, size));
    QSizePolicy keep = stop->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    stop->setSizePolicy(keep);
    stop->setVisible(false);
    form.addControl(stop);
    return stop;
}

// A test day of the cow's last closed lactation (lactation 0 is none): a beep
// and the stop sign; true when it is one.
template<class Promene, class GRLA>
bool warnOfLastClosedLactation(const Promene &day, const GRLA &cow, QWidget *stop)
{
    if (day.RBR != cow.ZADNJALAKT || day.RBR == 0)
        return false;
    ui::MessageBox::beep();
    stop->setVisible(true);
    return true;
}

} // namespace cattle
