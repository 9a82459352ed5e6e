/*
 * Builds what the animal lists share around the list itself: the book tab's filter, the totals and
 * the panel of the current row. The declaring methods only fill a declaration with texts,
 * conditions and callbacks; the callbacks read `m_book` and the list's order later, when they are
 * called. `startup()` makes the panel after the base window has started, then the list's signals
 * drive `updatePanel()`, which takes its values from the program's `panelRow()`. The free
 * functions offer similar help to list windows of other classes.
 */
#include "families/cattle/registry/animallistwindow.h"

#include "platform/core/picture.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"

#include <QtCore/QHash>
#include <QtGui/QColor>
#include <QtGui/QIcon>
#include <QtGui/QPixmap>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace cattle {

// Icons are kept by their enum number from the first request on. The reference points into the
// hash, and a later insertion may move its entries, so copy the icon rather than hold the
// reference.
const QIcon &styleIcon(QStyle::StandardPixmap which)
{
    static QHash<int, QIcon> icons;
    auto it = icons.find(int(which));
    if (it == icons.end())
        it = icons.insert(int(which), QApplication::style()->standardIcon(which));
    return *it;
}

// A null or non-numeric mark converts to 0 and so gets no icon.
QIcon sireBreedIcon(const QVariant &mark)
{
    if (mark.toInt() == 1)
        return styleIcon(QStyle::SP_MessageBoxQuestion);
    if (mark.toInt() == 2)
        return styleIcon(QStyle::SP_DialogApplyButton);
    return QIcon();
}

QCheckBox *totalBoxOf(const ui::ListWindow &window)
{
    return window.totalsBar() ? window.totalsBar()->box() : nullptr;
}

QList<qint64> shownTotalsOf(const ui::ListWindow &window)
{
    QList<qint64> out;
    if (window.totalsBar())
        for (const QVariant &v : window.totalsBar()->shown())
            out << v.toLongLong();
    return out;
}

// Call it once the window has its list, since the signals are connected to that list here.
QLabel *addCurrentRowValue(ui::ListWindow &window, QHBoxLayout *row, const QString &caption, int field,
                           const QString &picture, const QString &name)
{
    auto *value = new QLabel;
    value->setObjectName(name);
    row->addWidget(new QLabel(caption));
    row->addWidget(value);
    // Runs long after this call has returned, so the label, field and picture are captured by
    // value. Without a current row an empty value is formatted, which clears what the previous row
    // showed.
    auto update = [&window, value, field, picture] {
        const ui::ListRow *current = window.list() ? window.list()->current() : nullptr;
        value->setText(core::Picture::cached(picture).format(
            current ? window.list()->view().value(current->values(), 0, field) : QVariant()));
    };
    QObject::connect(window.list(), &ui::RecordListView::currentChanged, &window, update);
    // A reload can bring other values for the current row, so it refreshes the label as a move
    // does.
    QObject::connect(window.list(), &ui::RecordListView::rowsReloaded, &window, update);
    // The signals tell only of later changes; this fills in the row that is current now.
    update();
    return value;
}

void addCurrentParity(ui::ListWindow &window, QHBoxLayout *row, int parityField)
{
    addCurrentRowValue(window, row, u"Paritet:"_s, parityField);
}

AnimalListWindow::AnimalListWindow(const ui::ProcedureCall &call, const AnimalListPanel &panel)
    : ui::ListWindow(call), m_panel(panel)
{
}

AnimalListWindow::~AnimalListWindow() = default;

void AnimalListWindow::declareBookTab(ui::ListDeclaration &d)
{
    // Orders count from 0, so 4 is the fifth tab of `addAnimalOrders`; moving that tab means
    // changing this number. On it the value is 1 and the filter demands the chosen book; on the
    // others 0 = 0 holds and every book passes.
    d.value(u"KNJIGATAB"_s, [this] { return list() && list()->order() == 4 ? 1 : 0; });
    d.value(u"IZABRANAKNJIGA"_s, [this] { return m_book; });
    d.filter = u"KNJIGATAB = 0 OR GRL:KNJIGA = IZABRANAKNJIGA"_s;
}

ui::ListAction &AnimalListWindow::addBookAction(ui::ListDeclaration &d, std::function<QString()> chosen)
{
    // The book is taken from `chosen` only after a completed selection, so leaving the picker
    // otherwise keeps the present one.
    ui::ListAction &book = d.action(u"IZABERI KNJIGU"_s, [this, chosen](ui::ListWindow &, const data::FilterExpression &) {
        if (callProcedure(u"BrowseKnjige"_s, ui::RequestCode::Select) == ui::ResponseCode::Completed)
            setBook(chosen());
    });
    // The book tab can be empty before a choice is made, and the button must work there too.
    book.needsRows = false;
    book.inMenu = false;
    return book;
}

// The order of these calls is the order in which `shownTotals()` gives the values. With 10
// animals, 3 of them of status 'I' and 2 of the other 7 with JUNICA 1, the counts are 10, 7, 3, 5
// and 2.
void AnimalListWindow::declareTotals(ui::ListDeclaration &d, const QString &countPicture,
                                     const QString &holdingsPicture)
{
    using T = ui::ListTotal;
    d.total(u"Ukupno:"_s, T::Count, QString(), QString()).picture = countPicture;
    d.total(u"Živih"_s, T::Count, QString(), u"GRL:STATUS <> 'I'"_s).picture = countPicture;
    d.total(u"Izlučenih"_s, T::Count, QString(), u"GRL:STATUS = 'I'"_s).picture = countPicture;
    d.total(u"Krave"_s, T::Count, QString(), u"GRL:STATUS <> 'I' AND GRL:JUNICA = 0"_s).picture = countPicture;
    d.total(u"Junice"_s, T::Count, QString(), u"GRL:STATUS <> 'I' AND GRL:JUNICA = 1"_s).picture = countPicture;
    // Each owner counts once: animals of 001, 001 and 002 make 2.
    d.total(u"Gazdinstava:"_s, T::CountDistinct, u"GRL:SH_VLASNIKA"_s, QString()).picture = holdingsPicture;
    d.showTotals(QString(), u"Obeleži ako želiš da vidiš TOTAL"_s);
}

// Without a list yet the book is only stored, and the filter's callback finds it when it is
// called.
void AnimalListWindow::setBook(const QString &book)
{
    m_book = book;
    if (list())
        list()->setQuery(list()->query());   // the range is read again with the view
}

int AnimalListWindow::startup()
{
    // A non-zero level goes straight back to the caller, before any of the panel exists.
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    auto *below = new QGridLayout;
    m_place = new QLabel;
    m_name = new QLabel;
    // Stays null without the option; the layout below and `updatePanel()` both test for that.
    if (m_panel.closedLactations)
        m_lactations = new QLabel;
    m_parity = new QLabel;
    m_photo = new QLabel;
    m_photo->setFixedSize(160, 120);
    m_photo->setScaledContents(true);
    below->addWidget(new QLabel(u"Mesto:"_s), 0, 0);
    below->addWidget(m_place, 0, 1);
    below->addWidget(new QLabel(u"Ime:"_s), 0, 2);
    below->addWidget(m_name, 0, 3);
    // With "Z.L.:" in columns 0 and 1 the parity takes 2 and 3; without it, 0 and 1.
    int column = 0;
    if (m_lactations) {
        below->addWidget(new QLabel(u"Z.L.:"_s), 1, column++);
        below->addWidget(m_lactations, 1, column++);
    }
    below->addWidget(new QLabel(u"Paritet:"_s), 1, column++);
    below->addWidget(m_parity, 1, column);
    // The photo spans rows 0 to 2 in column 4. The legend puts one entry per column in row 2, so
    // four entries fill 0 to 3 and a fifth would share the photo's cell.
    below->addWidget(m_photo, 0, 4, 3, 1);
    // The photo button: no text, shown only for an animal with a picture file.
    m_photoButton = new QPushButton;
    m_photoButton->setObjectName(u"photo"_s);
    m_photoButton->setIcon(styleIcon(QStyle::SP_FileDialogContentsView));
    below->addWidget(m_photoButton, 0, 5);
    connect(m_photoButton, &QPushButton::clicked, this, [this] {
        // The procedure is called only when the current row was read; otherwise the click does
        // nothing.
        if (readCurrent() != ui::CurrentRead::Read)
            return;
        callProcedure(u"VidiSliku"_s);
        list()->refresh();
    });
    for (int i = 0; i < m_panel.legend.size(); ++i) {
        const AnimalLegend &entry = m_panel.legend[i];
        auto *l = new QLabel(QString::fromUtf8(entry.text));
        // The colour becomes a style sheet's hex name: 0x808080 gives #808080.
        l->setStyleSheet(u"color: %1"_s.arg(QColor::fromRgb(QRgb(entry.rgb)).name()));
        below->addWidget(l, 2, i);
    }
    // The widgets were made without a parent and get theirs through this layout. It comes before
    // `updatePanel()`, which may show the photo and its button: a parentless widget made visible
    // would open as a window of its own.
    bottomArea()->addLayout(below);
    connect(list(), &ui::RecordListView::currentChanged, this, [this] { updatePanel(); });
    connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { updatePanel(); });
    updatePanel();
    return 0;
}


QVariant AnimalListWindow::rowValue(const ui::ListRow *row, int table, int field) const
{
    return row ? list()->view().value(row->values(), table, field) : QVariant();
}

void AnimalListWindow::updatePanel()
{
    // With no current row the program gets null, which `rowValue()` turns into empty values, so
    // the panel goes blank.
    const AnimalPanelRow row = panelRow(list() ? list()->current() : nullptr);
    const core::Picture &counts = core::Picture::cached(u"@n2b"_s);
    m_place->setText(row.place);
    m_name->setText(row.name);
    if (m_lactations)
        m_lactations->setText(counts.format(row.closedLactations));
    m_parity->setText(counts.format(row.parity));
    // A name of blanks only counts as no photo.
    const QString picture = row.picture.trimmed();
    m_photo->setVisible(!picture.isEmpty());
    m_photoButton->setVisible(!picture.isEmpty());
    // The old photo is cleared when there is none. A file that cannot be loaded gives a null
    // pixmap, so the label is blank while the button stays visible.
    m_photo->setPixmap(picture.isEmpty() ? QPixmap() : QPixmap(picture));
}

} // namespace cattle
