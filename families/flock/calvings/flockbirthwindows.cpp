/*
 * Small helpers for the birth lists: message boxes, row colours, the shift setting and the kinship
 * run. For the run, kinshipRunBirths() reads the births of a period in order of day, and
 * KinshipRunWindow shows the day reached and puts each match to the user. ask() only reports the
 * answer; ending the run is up to the caller.
 */
#include "flockbirthlists.h"

#include "platform/data/dialect.h"

#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace flock::Internal {
using namespace ::common;

namespace {
const QColor kBlue(0, 0, 255);
const QColor kGrey(128, 128, 128);
} // namespace

// Leading blanks stay, unlike with trimmed(): "  12  " becomes "  12".
QString clipRight(const QString &text)
{
    QString t = text;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t;
}

void tellBirth(const QString &text, bool beep, QWidget *parent)
{
    ui::MessageBox::show(text, QString(), ui::MessageIcon::None, u"&OK"_s, 1, beep, parent);
}

void warnKinship(const QList<KinshipMatch> &matches, const QString &caption, QWidget *parent)
{
    for (const KinshipMatch &m : matches)
        ui::MessageBox::show(m.text + m.tattoo, caption, ui::MessageIcon::Exclamation, u"&OK"_s, 1, true, parent);
}

// The comparison is by capital letters, so "u" does not count; blanks round the letter do no harm.
bool outOfFlock(const QString &use)
{
    return QStringList{u"U"_s, u"I"_s, u"Z"_s}.contains(use.trimmed());
}

void beepTwice()
{
    ui::MessageBox::beep();
    ui::MessageBox::beep();
}

// A setting that is blank, no number, zero or negative falls through to the startup shift, because
// toInt() gives 0 for text it cannot read.
int runShift(const FlockBirthProfile &profile)
{
    if (!profile.shiftSetting.isEmpty())
        if (const int shift = ui::AppState::instance().setting(profile.shiftSetting).trimmed().toInt(); shift > 0)
            return shift;
    return flockStartupShift();
}

bool firstOfOwnerTattoo(data::TableAccess &animals, int key)
{
    return bool(animals.first(key, 2));
}

// Blue is tested first and wins: a row with weaning day 0 and use "U" is blue, not grey. The
// selection bar takes the text's colour so that the row's state still shows when it is selected.
ui::RowColours weaningColours(const ui::RecordListView &list, const data::ViewRow &row, int weaningDay, int use)
{
    ui::RowColours c;
    if (list.view().value(row, 0, weaningDay).toInt() == 0)
        c.text = kBlue;
    else if (outOfFlock(list.view().value(row, 0, use).toString()))
        c.text = kGrey;
    c.selectedBackground = c.text;
    return c;
}

ui::RowColours culledColours(const ui::RecordListView &list, const data::ViewRow &row, int culled)
{
    ui::RowColours c;
    if (list.view().value(row, 0, culled).toInt() != 0)
        c.text = c.selectedBackground = kGrey;
    return c;
}

// Both end days belong to the period. The list is emptied first, but a read that breaks off leaves
// the rows read so far, so use it only when the result is ok. The selected columns follow the
// order of KinshipRunBirth's fields and must change together with them.
data::Result kinshipRunBirths(data::Session &session, const QString &births, qint32 from, qint32 to,
                              QList<KinshipRunBirth> &rows)
{
    rows.clear();
    data::Statement st(session, u"SELECT SH_VLASNIKA, TETOVIR, TETOVIR_M, TETOVIR_O, IDO, DATUM FROM {%1} WHERE DATUM >= :from "
                                u"AND DATUM <= :to ORDER BY DATUM, SH_VLASNIKA, TETOVIR"_s.arg(births));
    st.bind(u"from"_s, from);
    st.bind(u"to"_s, to);
    if (data::Result r = st.exec(); !r)
        return r;
    while (st.next())
        rows.append({st.value(0).toString(), st.value(1).toString(), st.value(2).toString(),
                     st.value(3).toString(), st.value(4).toString(), st.value(5).toInt()});
    return st.readResult();
}

// The label takes m_window as its parent, so m_window has to be initialised before m_day. show()
// does not wait for the user, and the run goes on while the window is open.
KinshipRunWindow::KinshipRunWindow(QWidget *parent, const FlockBirthWords &words)
    : m_window(new QWidget(parent, Qt::Dialog)), m_day(new QLabel(m_window)), m_words(words)
{
    m_window->setWindowTitle(words.kinshipRunTitle);
    auto *layout = new QVBoxLayout(m_window);
    layout->addWidget(m_day);
    m_window->show();
}

KinshipRunWindow::~KinshipRunWindow()
{
    // Deletion waits for the event loop, so events under way can finish first; the label goes with
    // its parent.
    m_window->deleteLater();
}

void KinshipRunWindow::show(qint32 day)
{
    m_day->setText(core::Picture::cached(m_words.kinshipRunDay).format(day));
}

// Every match is shown, even after a stop, and one answer of 2 is enough: answers 2 and then 1
// give false. With no matches nothing is asked and the run goes on.
bool KinshipRunWindow::ask(const KinshipRunBirth &birth, const QList<KinshipMatch> &matches)
{
    bool goOn = true;
    for (const KinshipMatch &m : matches)
        if (ui::MessageBox::show(birth.owner.trimmed() + u"-"_s + birth.tattoo.trimmed() + m.text + m.tattoo,
                                 m_words.kinshipCaption, ui::MessageIcon::Exclamation, m_words.kinshipRunButtons, 1, true,
                                 m_window)
            == 2)
            goOn = false;
    return goOn;
}

} // namespace flock::Internal
