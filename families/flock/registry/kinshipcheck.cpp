/*
 * Finds the animals that share an ancestor with a chosen male, or descend from him, by identifier
 * or by tattoo. The list first runs its input window, which finds the male, reads him and his six
 * nearest ancestors from the buffer of the males' table and hands these seven values back through
 * a static receiver. The list then filters on them, marks the matching cells red and passes the
 * same values to the print. The owner code kept in the application state links the windows: the
 * input window stores it, and the picker of males filters by it.
 */
#include "kinshipcheck.h"

#include "common/registry/ancestorpositions.h"
#include "common/roles/rolemap.h"


#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/valuescope.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"
#include "platform/ui/typedentry.h"

#include <QtGui/QPainter>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace flock {
using namespace ::common;

// The place in this array is the number of the value everywhere else: in the declaration's
// valueNames, in V1 to V6 of the print and in the cells of both pedigree panels. Entry 0 is the
// male himself, 1 and 2 his sire and dam, 3 to 6 the grandparents. Reordering it means changing
// all of those as well.
const std::array<KinshipValueRole, 7> &kinshipValueRoles()
{
    static const std::array<KinshipValueRole, 7> roles = {{{u""_s, false},
                                                           {u"O"_s, false},
                                                           {u"M"_s, true},
                                                           {u"OO"_s, false},
                                                           {u"OM"_s, true},
                                                           {u"MO"_s, false},
                                                           {u"MM"_s, true}}};
    return roles;
}

// Gives the column name for a position, the empty position being the animal itself. By identifier
// every ancestor is the position plus the suffix. By tattoo the sire and dam have names of their
// own in the declaration, while OO, OM and the further ones are columns named just like the
// position.
QString kinshipField(const KinshipCheckDeclaration &d, KinshipBy by, const QString &position)
{
    if (position.isEmpty())
        return by == KinshipBy::Id ? d.id : d.tattoo;
    if (by == KinshipBy::Id)
        return position + d.idSuffix;
    return position == u"O"_s ? d.sireTattoo : position == u"M"_s ? d.damTattoo : position;
}

namespace {

// The positions of the three generations of one sex.
QStringList positionsOfSex(bool female)
{
    // Takes the generations 1 to 3 and keeps the order ancestry::positions() gives.
    // kinshipFilter() and kinshipPrint() both go through this, so they compare the same columns.
    QStringList out;
    for (const QString &p : ancestry::positions(1, 3))
        if (ancestry::isFemale(p) == female)
            out << p;
    return out;
}

QString fieldOfAnimals(const KinshipCheckDeclaration &d, const QString &column)
{
    return filterName(*d.animals, column);
}

int indexOf(const data::TableDef &t, const QString &name)
{
    const int i = t.fieldIndex(name.toLatin1().constData());
    // A name that is not a column of the table is a mistake in the declaration, and a debug build
    // stops here with that name.
    Q_ASSERT_X(i >= 0, "kinshipcheck", qPrintable(name));
    return i;
}

// The owner code the last input window of either check chose: the next one starts with it.
QString &lastOwner()
{
    // A reference into the kept state is returned, so assigning to lastOwner() is what stores the
    // code.
    return ui::AppState::instance().keptInput<QString>(QStringLiteral("flock.kinship.lastOwner"));
}

} // namespace

// Builds the list's condition as text, with the names of the values in place of the values
// themselves; KinshipList::declare() supplies those under the same names.
QString kinshipFilter(const KinshipCheckDeclaration &d, KinshipBy by)
{
    QStringList groups;
    for (size_t v = 0; v < 7; ++v) {
        QStringList same;
        // A value is compared only with columns of its own sex: the male, his sire and his two
        // grandsires with the male ancestors, his dam and granddams with the female ones. Value 0
        // in the male columns is what finds the male's own descendants.
        for (const QString &p : positionsOfSex(kinshipValueRoles()[v].female))
            same << fieldOfAnimals(d, kinshipField(d, by, p)) + u" = "_s + d.valueNames[v];
        groups << same.join(u" or "_s);
    }
    // The seven groups need the outer parentheses, because AND binds tighter than OR: without them
    // the exclusion of the male himself would apply to the last group only.
    return u"(("_s + groups.join(u") OR ("_s) + u")) and "_s + fieldOfAnimals(d, kinshipField(d, by, QString()))
           + u" <> "_s + d.valueNames[0];
}

// Reads whatever row the session's buffer of the males' table holds and fetches nothing itself, so
// the caller must have brought the male into it first.
KinshipValues kinshipValuesOf(data::Session &session, const KinshipCheckDeclaration &d, KinshipBy by)
{
    const data::TableAccess &rams = session.access(*d.rams);
    KinshipValues out;
    for (size_t v = 0; v < 7; ++v) {
        QString value = rams.sqlValue(indexOf(*d.rams, kinshipField(d, by, kinshipValueRoles()[v].position)))
                            .toString()
                            .trimmed();
        // An unknown ancestor gets the declaration's placeholder. Left empty, it would match every
        // animal whose own ancestor column is empty too. The male's own value, number 0, is kept
        // as it is.
        if (v > 0 && value.isEmpty())
            value = d.placeholder;
        out.values[v] = value;
    }
    return out;
}

// ---- the print ----

std::unique_ptr<report::ViewReport> kinshipPrint(data::Session &session, const KinshipCheckDeclaration &d, KinshipBy by,
                                                 const KinshipValues &values, const QString &query)
{
    using report::Item;
    // The steps below are the layout, then the joins and conditions of the view, then the values
    // the header shows. The report is returned ready but not yet run, so that the list's button
    // and the registered procedure can share it.
    const core::Clock &clock = core::Clock::current();
    report::ReportDefinition r(d.print);
    r.page.orientation = QPageLayout::Landscape;
    r.page.margins = QMarginsF(8, 8, 8, 8);
    const bool ids = by == KinshipBy::Id;
    // A value of the male's as long as its check compares: the 20 characters
    // of an ID, or a tattoo's 12.
    const QString own = ids ? u"@s20"_s : u"@s12"_s;
    report::Band &header = r.addBand(report::Band::pageHeader(34));
    header.add(Item::field(0, 0, u"NAZIVFIRME"_s, u"@s64"_s));
    header.add(report::titleText(75, 6, d.printTitle));
    header.add(Item::field(146, 7, u"RAM"_s, own));
    // The male's pedigree: the parents in one column, the grandparents beside
    // them, the values in 7 points so that an ID's 20 characters end before
    // the next label.
    const struct { double x, y; const char *label; int value; } pedigree[] = {
        {188, 0, "MAJKA", 2}, {188, 5, "OTAC", 1}, {238, 0, "MM", 6}, {238, 5, "MO", 5}, {238, 10, "OM", 4},
        {238, 15, "OO", 3},
    };
    // The fields V1 to V6 get their contents from the start values set at the end. The value
    // stands 12 behind the long labels MAJKA and OTAC in the left column, at 200, and 10 behind
    // the short ones, at 248.
    for (const auto &p : pedigree) {
        header.add(Item::text(p.x, p.y, QString::fromLatin1(p.label)).points(8));
        header.add(Item::field(p.x + (p.x < 200 ? 12 : 10), p.y, u"V%1"_s.arg(p.value), own).points(7));
    }
    // The columns between vertical lines, each as wide as its value at its
    // full length in 7 points: the ancestors share what is left of the sheet,
    // in 6 points when they are the 20 characters of an ID.
    constexpr double kWidth = 281;
    // The first four columns take 109 of the 281, which leaves 172, or about 28.7 for each of the
    // six ancestors. Their left edges then run from 109 to about 252.3.
    const double ancestor = (kWidth - 109) / 6;
    double columns[10] = {0, 22, 56, 68.5};
    for (int i = 0; i < 6; ++i)
        columns[4 + i] = 109 + i * ancestor;
    const char *titles[] = {"TETOVIR", "ID", "DATUM", "VLASNIK", "MAJKA", "OTAC", "MM", "MO", "OM", "OO"};
    header.add(Item::box(0, 26, kWidth, 7));
    for (int i = 0; i < 10; ++i) {
        header.add(Item::text(columns[i] + 1, 27, QString::fromLatin1(titles[i])).points(8));
        // The first column needs no line, since the left side of the box already draws it.
        if (i > 0)
            header.add(Item::line(columns[i], 26, columns[i], 33, 0.1));
    }

    report::Band &detail = r.addBand(report::Band::detail(5));
    // The owner's name comes from the joined table, so its field carries that table's prefix; the
    // other fields belong to the animals.
    const QString owners = filterPrefix(*d.owners);
    detail.add(Item::field(columns[0] + 1, 0, d.tattoo, u"@s12"_s).points(7));
    detail.add(Item::field(columns[1] + 1, 0, d.id, u"@s20"_s).points(7));
    detail.add(Item::field(columns[2] + 1, 0, d.birth, u"@d5"_s).points(7));
    detail.add(Item::field(columns[3] + 1, 0, d.owner, u"@s4"_s).points(7));
    detail.add(Item::field(columns[3] + 8.5, 0, owners + d.ownerName, u"@s25"_s).points(7));
    const char *ancestors[] = {"M", "O", "MM", "MO", "OM", "OO"};
    // An identifier check may be declared to print tattoos in the ancestor columns. That changes
    // only what is shown: the rows are still chosen by identifier.
    const bool ancestorIds = ids && !d.printsTattoosOfIdCheck;
    // The order in ancestors[] must match titles[] from MAJKA on, because both are placed by the
    // same columns[] index.
    for (int i = 0; i < 6; ++i)
        detail.add(Item::field(columns[4 + i] + 1, 0,
                               kinshipField(d, ancestorIds ? KinshipBy::Id : KinshipBy::Tattoo,
                                            QLatin1String(ancestors[i])),
                               ancestorIds ? u"@s20"_s : u"@s15"_s)
                       .points(ancestorIds ? 6 : 7));
    for (int i = 1; i < 10; ++i)
        detail.add(Item::line(columns[i], 0, columns[i], 5, 0.1));
    detail.add(Item::line(0, 5, kWidth, 5, 0.1));

    report::Band &footer = r.addBand(report::Band::pageFooter(8));
    footer.add(Item::text(0, 2, u"Date:"_s).points(8));
    // Date and time are captured once, while the report is built, so every page carries the same
    // moment however long the printing takes.
    footer.add(Item::computed(12, 2, [today = clock.today()](const report::ValueScope &) { return QVariant(today); },
                              u"@D17"_s).points(8));
    footer.add(Item::text(40, 2, u"Time:"_s).points(8));
    footer.add(Item::computed(52, 2, [now = core::clockValue(clock.now().time())](const report::ValueScope &) {
                   return QVariant(now);
               }, u"@T7"_s).points(8));
    footer.add(Item::pageNumber(250, 2, u"pPage <<#p"_s).points(8));

    // The definition is moved into the report here, so all bands must be complete before this
    // line.
    auto print = std::make_unique<report::ViewReport>(session, *d.animals, std::move(r));
    // The list's joins, so that every query the list offers reads here too.
    ui::ListDeclaration joins;
    // This declaration never becomes a list. It only collects joins, so that moreJoins, written
    // for a list, can add the same tables here; they are then copied into the report's view in the
    // same order, which keeps their indexes.
    const int ownersJoin = joins.join(*d.owners, data::View::Join::LeftOuter,
                                      {{indexOf(*d.animals, d.owner), indexOf(*d.owners, d.ownerCode)}});
    if (d.moreJoins)
        d.moreJoins(joins, ownersJoin);
    for (const ui::ListDeclaration::Join &j : joins.joins)
        print->view().join(*j.table, j.kind, j.on, j.from);
    print->view().orderByKey(d.printKey);
    // What the list compared, with the male himself left out.
    data::Condition related;
    // The same comparison as kinshipFilter(), but with the values themselves instead of their
    // names. A change to one must be made in the other, or the print shows different rows from the
    // list.
    for (size_t v = 0; v < 7; ++v)
        for (const QString &p : positionsOfSex(kinshipValueRoles()[v].female))
            related = related || data::Condition::compare(0, indexOf(*d.animals, kinshipField(d, by, p)),
                                                          data::Condition::Op::Equal, values.values[v]);
    print->setBaseFilter(related
                         && data::Condition::compare(0, indexOf(*d.animals, kinshipField(d, by, QString())),
                                                     data::Condition::Op::NotEqual, values.ram()));
    // The names must be those the header's fields use. Without a function for the organisation its
    // field is printed empty.
    report::ViewReport::StartValues start = {{u"NAZIVFIRME"_s, d.organisation ? d.organisation() : QString()},
                                              {u"RAM"_s, values.ram()}};
    for (int v = 1; v < 7; ++v)
        start.append({u"V%1"_s.arg(v), values.values[v]});
    print->setStartValues(start);
    // The list's query is kept apart from the base filter, which always holds the kinship
    // condition.
    print->request().pendingFilter = query;
    return print;
}

namespace {

// ---- the input window ----

class KinshipInput : public ui::WindowController
{
public:
    KinshipInput(const ui::ProcedureCall &call, const KinshipCheckDeclaration &d, KinshipBy by)
        : ui::WindowController(call, ui::ProcedureKind::PlainWindow), m_d(d), m_by(by)
    {
    }

    // One slot shared by all input windows. The list sets it just before it calls the window and
    // empties it right after, because the function stored there points to that list.
    static std::function<void(const QString &owner, const KinshipValues &)> &receiver()
    {
        static std::function<void(const QString &, const KinshipValues &)> r;
        return r;
    }

protected:
    int startup() override
    {
        setWindowTitle(m_d.inputTitle);
        auto *w = new QWidget;
        m_owner = new QLineEdit(lastOwner(), w);
        m_owner->setObjectName(u"owner"_s);
        m_owner->setMaxLength(4);
        m_ownerName = new QLabel(w);
        m_ownerName->setObjectName(u"ownerName"_s);
        // Room for 25 wide letters, the length the lists show an owner's name at, so the window
        // does not shift when another name appears.
        m_ownerName->setMinimumWidth(QFontMetrics(m_ownerName->font()).horizontalAdvance(QString(25, u'W')));
        m_ram = new QLineEdit(w);
        m_ram->setObjectName(u"ram"_s);
        // The same lengths as the print's: 20 characters for an identifier, 12 for a tattoo.
        m_ram->setMaxLength(m_by == KinshipBy::Id ? 20 : 12);
        auto *ownerButton = ui::namedButton(u"..."_s, u"pickOwner"_s, w);
        auto *ramButton = ui::namedButton(u"..."_s, u"pickRam"_s, w);
        auto *ok = ui::namedButton(u"&OK"_s, u"ok"_s, w);
        auto *cancel = ui::namedButton(u"&Cancel"_s, u"cancel"_s, w);
        auto *form = new QFormLayout;
        auto *ownerRow = new QHBoxLayout;
        ownerRow->addWidget(m_owner);
        ownerRow->addWidget(ownerButton);
        ownerRow->addWidget(m_ownerName, 1);
        auto *ramRow = new QHBoxLayout;
        ramRow->addWidget(m_ram);
        ramRow->addWidget(ramButton);
        form->addRow(m_d.ownerPrompt, ownerRow);
        form->addRow(m_by == KinshipBy::Id ? m_d.ramPromptById : m_d.ramPromptByTattoo, ramRow);
        // The pedigree: the parents one above the other, each parent's sire and dam beside it.
        auto *tree = new QGridLayout;
        // The labels leave out the male himself, so m_tree[i] holds value i + 1 and is named after
        // it: tree1 is the sire, tree6 the dam's dam.
        for (int i = 0; i < 6; ++i) {
            m_tree[i] = new QLabel(w);
            m_tree[i]->setObjectName(u"tree%1"_s.arg(i + 1));
            m_tree[i]->setMinimumWidth(QFontMetrics(m_tree[i]->font()).horizontalAdvance(QString(16, u'9')));
        }
        // Sire O (1) with OO (3) and OM (4); dam M (2) with MO (5) and MM (6).
        const struct { int row, column, value; bool female; } cells[] = {
            {0, 0, 1, false}, {2, 0, 2, true}, {0, 2, 3, false}, {1, 2, 4, true}, {2, 2, 5, false}, {3, 2, 6, true},
        };
        // Each cell is a prompt with its value one column to the right. OM, value 4, has its
        // prompt at row 1, column 2 and shows m_tree[3] in column 3.
        for (const auto &c : cells) {
            tree->addWidget(new QLabel(c.female ? m_d.damPrompt : m_d.sirePrompt, w), c.row, c.column);
            tree->addWidget(m_tree[c.value - 1], c.row, c.column + 1);
        }
        auto *layout = new QVBoxLayout(w);
        layout->addLayout(form);
        layout->addLayout(tree);
        layout->addLayout(ui::buttonRow({ok, cancel}));
        setWidget(w);
        // editingFinished comes on Enter and when the field loses the focus, so a code is checked
        // as soon as the user moves on.
        connect(m_owner, &QLineEdit::editingFinished, this, [this] { acceptOwner(); });
        connect(m_ram, &QLineEdit::editingFinished, this, [this] { acceptRam(); });
        connect(ownerButton, &QPushButton::clicked, this, [this] { pickOwner(); });
        connect(ramButton, &QPushButton::clicked, this, [this] { pickRam(); });
        connect(ok, &QPushButton::clicked, this, [this] { complete(); });
        finishOn(cancel, ui::ResponseCode::Cancelled);
        // The owner field starts with the last code, and setting it in the constructor sends no
        // signal, so the name is looked up here once.
        showOwnerName();
        return 0;
    }

private:
    data::TableAccess &rams() { return session()->access(*m_d.rams); }

    // Shows the typed owner's name; false when no owner has the code.
    bool showOwnerName()
    {
        // Also leaves the owner's row in the session's buffer. The buffer is cleared first so that
        // nothing of an earlier owner remains in it, and an empty code skips the lookup and blanks
        // the name.
        data::TableAccess &owners = session()->access(*m_d.owners);
        owners.clearBuffer();
        const QString code = m_owner->text().trimmed();
        const bool found = !code.isEmpty() && owners.open() && owners.setSqlValue(indexOf(*m_d.owners, m_d.ownerCode), code)
                           && owners.fetch(m_d.ownersByCode);
        m_ownerName->setText(found ? owners.sqlValue(indexOf(*m_d.owners, m_d.ownerName)).toString().trimmed() : QString());
        return found;
    }

    // A code typed: an unknown one opens the owners' picker (an owner
    // without a name is known all the same).
    bool acceptOwner()
    {
        // Stored before the lookup, even when the code turns out to be unknown.
        lastOwner() = m_owner->text().trimmed();
        // showOwnerName() runs in either case, so the label is cleared for an empty code too. An
        // empty owner is accepted; otherwise only a code that was found passes without the picker.
        if (const bool found = showOwnerName(); lastOwner().isEmpty() || found)
            return true;
        if (pickOwner())
            return true;
        // The picker was left without a choice: the focus goes back to the code, which stays as
        // typed.
        m_owner->setFocus();
        return false;
    }

    bool pickOwner()
    {
        if (callProcedure(m_d.ownerPicker, ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        // The picker runs on this window's session, so the chosen row is read from the same owners
        // buffer. setText() sends no editingFinished, which is why the code is stored and the name
        // shown by hand.
        m_owner->setText(session()->access(*m_d.owners).sqlValue(indexOf(*m_d.owners, m_d.ownerCode)).toString().trimmed());
        lastOwner() = m_owner->text().trimmed();
        showOwnerName();
        return true;
    }

    // The male typed: the chosen owner's animal with that identifier, or
    // tattoo; unknown, the picker of the owner's males opens.
    bool acceptRam()
    {
        // The owner must be stored before anything else here: the key below begins with it, and
        // the picker shows only the males of this owner.
        lastOwner() = m_owner->text().trimmed();
        const QString typed = m_ram->text().trimmed();
        if (!typed.isEmpty()) {
            data::TableAccess &r = rams();
            r.clearBuffer();
            const bool byId = m_by == KinshipBy::Id;
            const int key = byId ? m_d.ramsByOwnerId : m_d.ramsByOwnerTattoo;
            // A key that goes on past owner and value: its first row of the two.
            const bool found = r.open() && r.setSqlValue(indexOf(*m_d.rams, m_d.owner), lastOwner())
                               && r.setSqlValue(indexOf(*m_d.rams, byId ? m_d.id : m_d.tattoo), typed)
                               && (r.fetch(key) || (r.seek(key, 2) && r.next()));
            // The picker is reached only when the typed value was not found. If it is left without
            // a choice, the method returns before showTree(), so the tree keeps what it showed
            // before.
            if (!found && !pickRam()) {
                m_ram->setFocus();
                return false;
            }
        }
        showTree();
        return true;
    }

    // A choice leaves the male's row in the shared buffer, from which both the field and the tree
    // are filled, so no second lookup is needed.
    bool pickRam()
    {
        if (callProcedure(m_d.ramPicker, ui::RequestCode::Select) != ui::ResponseCode::Completed)
            return false;
        m_ram->setText(rams().sqlValue(indexOf(*m_d.rams, m_by == KinshipBy::Id ? m_d.id : m_d.tattoo)).toString().trimmed());
        showTree();
        return true;
    }

    void showTree()
    {
        // Reads the buffer anew each time, so it must follow a lookup or a pick. Ancestors that
        // are not known appear as the placeholder.
        const KinshipValues v = kinshipValuesOf(*session(), m_d, m_by);
        for (int i = 0; i < 6; ++i)
            m_tree[i]->setText(v.values[i + 1]);
    }

    void complete()
    {
        // The male is required only where the declaration has a text for the refusal; with an
        // empty text the window completes without him.
        if (!m_d.missingRam.isEmpty() && m_ram->text().trimmed().isEmpty()) {
            ui::showRefusal(m_ram, m_d.missingRam, QString());
            return;
        }
        lastOwner() = m_owner->text().trimmed();
        KinshipValues v = kinshipValuesOf(*session(), m_d, m_by);
        // The male's own value is the text of the field, while the six ancestors come from the
        // buffer that acceptRam() or pickRam() filled.
        v.values[0] = m_ram->text().trimmed();
        // The receiver is empty when the window was not opened by the list; it then simply closes.
        // The values are handed over before finish(), so they are in place when the list goes on.
        if (receiver())
            receiver()(lastOwner(), v);
        finish(ui::ResponseCode::Completed);
    }

    const KinshipCheckDeclaration &m_d;
    KinshipBy m_by;
    QLineEdit *m_owner = nullptr;
    QLabel *m_ownerName = nullptr;
    QLineEdit *m_ram = nullptr;
    std::array<QLabel *, 6> m_tree{};
};

// ---- the list ----

// Draws a cell red (text, and background while selected) when it holds one of the values.
class KinshipCell : public QStyledItemDelegate
{
public:
    // Holds the list's own set of values by shared pointer, not a copy.
    KinshipCell(std::shared_ptr<KinshipValues> values, QObject *parent)
        : QStyledItemDelegate(parent), m_values(std::move(values))
    {
    }

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Compares the text as the cell displays it, trimmed like the values. An empty cell is
        // passed over first, so that it never matches an empty value.
        const QString text = index.data(Qt::DisplayRole).toString().trimmed();
        if (text.isEmpty() || std::find(m_values->values.begin(), m_values->values.end(), text) == m_values->values.end())
            return;
        // Both states are coloured: Text for a plain cell, the highlight pair for a selected one,
        // so the mark stays visible when the row is selected.
        option->palette.setColor(QPalette::Text, Qt::red);
        option->palette.setColor(QPalette::Highlight, Qt::red);
        option->palette.setColor(QPalette::HighlightedText, Qt::white);
    }

private:
    std::shared_ptr<KinshipValues> m_values;
};

// The list of related animals. Its values exist from the constructor on and are shared with the
// filter, the cells and the print, so startup() fills that one object in place and never replaces
// it.
class KinshipList : public ui::ListWindow
{
public:
    KinshipList(const ui::ProcedureCall &call, const KinshipCheckDeclaration &d, KinshipBy by)
        : ListWindow(call), m_d(d), m_by(by), m_values(std::make_shared<KinshipValues>())
    {
    }

    // Climbs from a widget through its parents to the window that holds it. The print procedure
    // uses this to find the list that called it; null means there is none above.
    static KinshipList *of(QWidget *widget)
    {
        for (QWidget *w = widget; w; w = w->parentWidget())
            if (auto *list = dynamic_cast<KinshipList *>(ui::WindowController::of(w)))
                return list;
        return nullptr;
    }

    KinshipBy by() const { return m_by; }
    const KinshipValues &values() const { return *m_values; }

protected:
    void declare(ui::ListDeclaration &l) override
    {
        const bool ids = m_by == KinshipBy::Id;
        const data::TableDef &a = *m_d.animals;
        l.primary = &a;
        l.title = m_d.listTitle;
        // The index returned is needed twice: moreJoins may join from the owners, and the column
        // of the owner's name reads from that table.
        const int owners = l.join(*m_d.owners, data::View::Join::LeftOuter,
                                  {{indexOf(a, m_d.owner), indexOf(*m_d.owners, m_d.ownerCode)}});
        if (m_d.moreJoins)
            m_d.moreJoins(l, owners);
        l.order(ids ? m_d.tabById : m_d.tabByTattoo, ids ? m_d.listById : m_d.listByTattoo);
        l.headerSorting = true;
        l.storeSortOrder = true;
        l.countRows = true;
        l.form = m_d.form;
        l.editButtonsShown = m_d.ownButtonsShown;
        l.selectCloseHelpShown = m_d.ownButtonsShown;   // Esc closes
        l.filter = kinshipFilter(m_d, m_by);
        // Each value is bound under the name kinshipFilter() wrote. The function reads the shared
        // object when it is asked, so it gives what the input window delivered.
        for (size_t v = 0; v < 7; ++v)
            l.value(m_d.valueNames[v], [values = m_values, v] { return QVariant(values->values[v]); });
        // Table 0 is the animals, and any other number is looked up among the owners' columns. A
        // column from a table joined by moreJoins therefore cannot be added through this helper.
        auto column = [&](const QString &header, const QString &field, const QString &picture, int table = 0) {
            ui::ListColumn &c = l.column(header, indexOf(table ? *m_d.owners : a, field), picture, table);
            c.editable = false;
            return &c;
        };
        if (!ids)
            column(u"TETOVIR"_s, m_d.tattoo, u"@s12"_s);
        column(ids ? u"ID"_s : u"ACS"_s, m_d.id, u"@s15"_s);
        column(u"SH"_s, m_d.owner, u"@s4"_s);
        column(u"VLASNIK"_s, m_d.ownerName, u"@s25"_s, owners);
        column(u"DATUM"_s, m_d.birth, u"@d5"_s)->alignment = Qt::AlignHCenter;
        // Taken from the list because the number differs: four columns come before the ancestors
        // in the identifier check, five in the tattoo check. The six that follow must stay
        // together, as startup() marks them by counting on from here.
        m_firstCompared = int(l.columns.size());
        for (const char *p : {"M", "O", "OO", "OM", "MO", "MM"}) {
            const QString position = QLatin1String(p);
            const QString header = ids ? QString(position).replace(u'_', u' ') + u" ID"_s : u"TETOVIR "_s + position;
            column(header, kinshipField(m_d, m_by, position), ids ? u"@s20"_s : u"@s15"_s);
        }
        ui::ListAction print;
        print.name = u"print"_s;
        print.text = m_d.printButton;
        // Runs the print directly with this list's values and its current query, the same call the
        // registered print procedure makes. Printing changes no rows, so the list is not read
        // again afterwards.
        print.run = [this](ui::ListWindow &list, const data::FilterExpression &query) {
            auto report = kinshipPrint(*list.session(), m_d, m_by, *m_values, query.text());
            (void)reportui::runReport(report->controller(), report->request(), list.window());
        };
        print.rereadAfter = false;
        l.action(print);
        l.action({.name = u"sheet"_s, .text = m_d.sheetButton, .procedure = m_d.sheet, .withCurrentRow = true});
        l.action({.name = u"births"_s,
                  .text = m_d.birthsButton,
                  .procedure = m_d.births,
                  .withCurrentRow = true,
                  .menuOrder = m_d.birthsFirstInMenu ? -1 : 0});
        l.query(m_d.queryFamily, m_d.queryFields);
    }

    int startup() override
    {
        // The window is asked before the base class starts, because the filter needs the values.
        // The receiver writes into the existing object, which the cells and the bound values
        // share, and is emptied again whatever the answer was.
        KinshipInput::receiver() = [this](const QString &, const KinshipValues &v) { *m_values = v; };
        const ui::ResponseCode asked = callProcedure(m_by == KinshipBy::Id ? m_d.inputById : m_d.inputByTattoo);
        KinshipInput::receiver() = nullptr;
        // Cancelled: startup ends with 1 before the base class has set up the list.
        if (asked != ui::ResponseCode::Completed)
            return 1;
        if (const int r = ListWindow::startup(); r != 0)
            return r;
        // The panel can be built only now, since it uses the list's top area and the values from
        // the input window.
        auto *panel = new QWidget;
        auto *grid = new QGridLayout(panel);
        auto *ram = new QLabel(m_values->ram(), panel);
        ram->setObjectName(u"ram"_s);
        QFont big = ram->font();
        big.setPointSizeF(big.pointSizeF() * 1.6);
        big.setBold(true);
        ram->setFont(big);
        grid->addWidget(ram, 0, 0, 2, 1);
        // Each parent has a row, followed by his or her sire and dam. The index is the value's own
        // number, without the shift of the input window's labels: OM is value 4, with its prompt
        // in column 5 and its text in column 6.
        const struct { int row, column, value; bool female; } cells[] = {
            {0, 1, 1, false}, {1, 1, 2, true}, {0, 3, 3, false}, {0, 5, 4, true}, {1, 3, 5, false}, {1, 5, 6, true},
        };
        for (const auto &c : cells) {
            grid->addWidget(new QLabel(c.female ? m_d.damPrompt : m_d.sirePrompt, panel), c.row, c.column);
            auto *value = new QLabel(m_values->values[c.value], panel);
            value->setObjectName(u"value%1"_s.arg(c.value));
            grid->addWidget(value, c.row, c.column + 1);
        }
        m_count = new QLabel(panel);
        m_count->setObjectName(u"count"_s);
        grid->addWidget(m_count, 0, 7, 2, 1, Qt::AlignRight);
        grid->setColumnStretch(6, 1);
        topArea()->addWidget(panel);
        // The view does not take ownership of a delegate, so each gets the table as its parent and
        // goes with it.
        for (int c = m_firstCompared; c < m_firstCompared + 6; ++c)
            list()->table()->setItemDelegateForColumn(c, new KinshipCell(m_values, list()->table()));
        // The signal covers later reloads; the call after it shows the count for rows that may
        // already be loaded.
        connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { showCount(); });
        showCount();
        return 0;
    }

private:
    void showCount()
    {
        // A negative total is shown as 0.
        m_count->setText(core::Picture::cached(m_d.countPicture).format(std::max<qint64>(0, list()->totalRows())).trimmed());
    }

    const KinshipCheckDeclaration &m_d;
    KinshipBy m_by;
    std::shared_ptr<KinshipValues> m_values;
    int m_firstCompared = 0;
    QLabel *m_count = nullptr;
};

// ---- the male's picker ----

class RamPicker : public ui::ListWindow
{
public:
    RamPicker(const ui::ProcedureCall &call, const KinshipCheckDeclaration &d) : ListWindow(call), m_d(d) {}

protected:
    // The males of one owner, sorted by tattoo, with the locator on that column.
    void declare(ui::ListDeclaration &l) override
    {
        const data::TableDef &r = *m_d.rams;
        l.primary = &r;
        l.title = m_d.pickerTitle;
        l.viewRow = m_d.ownButtonsShown;   // where its buttons show, "&View" shows the highlighted male
        // Where they do not, a male is picked by Enter or a double click and
        // the picker left by Esc.
        l.selectCloseHelpShown = m_d.ownButtonsShown;
        const int owners = l.join(*m_d.owners, data::View::Join::LeftOuter,
                                  {{indexOf(r, m_d.owner), indexOf(*m_d.owners, m_d.ownerCode)}});
        l.order(u"&1) TETOVIR"_s, m_d.ramsByOwnerTattoo, m_d.pickerLocator).locatorField = indexOf(r, m_d.tattoo);
        l.filter = u"%1 = %2 and %3 = '%4'"_s.arg(filterName(r, m_d.owner), m_d.ownerValueName, filterName(r, m_d.sex),
                                                  m_d.male);
        // Read when the filter asks for it, so the picker follows the code stored last. This is
        // why the input window stores the owner before it opens the picker.
        l.value(m_d.ownerValueName, [] { return QVariant(lastOwner()); });
        auto column = [&](const QString &header, const QString &field, const QString &picture, int table = 0) {
            l.column(header, indexOf(table ? *m_d.owners : r, field), picture, table).editable = false;
        };
        column(u"TETOVIR"_s, m_d.tattoo, u"@s12"_s);
        column(u"ACS"_s, m_d.id, u"@s12"_s);
        column(u"DATUM R."_s, m_d.birth, u"@d5"_s);
        column(u"SIFRA"_s, m_d.owner, u"@s4"_s);
        column(u"VLASNIK"_s, m_d.ownerName, u"@s25"_s, owners);
        const int yearling = indexOf(r, m_d.yearling);
        // Captures only the column's index. A yearling, any nonzero mark, is drawn dark green and
        // stays so when selected.
        l.rowColours = [yearling](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, yearling).toInt() != 0) {
                c.text = Qt::darkGreen;
                c.selectedBackground = Qt::darkGreen;
            }
            return c;
        };
    }

private:
    const KinshipCheckDeclaration &m_d;
};

} // namespace

// The declaration is captured by reference in every procedure and kept by the windows, so it must
// outlive the registry. The way of checking is copied, because the loop variable is gone by the
// time a procedure runs.
void registerKinshipChecks(ui::ProcedureRegistry &registry, const KinshipCheckDeclaration &d)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    for (const KinshipBy by : {KinshipBy::Id, KinshipBy::Tattoo}) {
        // The check gets a session of its own, and the input window and the picker run on their
        // caller's. That sharing lets the picker's chosen row arrive in the buffer the input
        // window reads.
        registry.add(by == KinshipBy::Id ? d.checkById : d.checkByTattoo, K::ListWindow, S::OwnSession,
                     [&d, by](const ui::ProcedureCall &call) { return (new KinshipList(call, d, by))->execute(); });
        registry.add(by == KinshipBy::Id ? d.inputById : d.inputByTattoo, K::PlainWindow, S::CallersSession,
                     [&d, by](const ui::ProcedureCall &call) { return (new KinshipInput(call, d, by))->execute(); });
    }
    registry.add(d.ramPicker, K::ListWindow, S::CallersSession,
                 [&d](const ui::ProcedureCall &call) { return (new RamPicker(call, d))->execute(); });
    // The print of the list that calls it: its values, its way, its query.
    registry.add(d.print, K::Report, S::CallersSession, [&d](const ui::ProcedureCall &call) {
        // The print has no input of its own: called from anywhere but within a check's list, or
        // without a session, it ends as cancelled. Otherwise it takes the values and the way of
        // checking from that list, and the query from the call.
        KinshipList *list = KinshipList::of(call.caller);
        if (!list || !call.session)
            return ui::ResponseCode::Cancelled;
        auto print = kinshipPrint(*call.session, d, list->by(), list->values(), call.handed.query);
        return reportui::runReport(print->controller(), print->request(), call.caller);
    });
}

} // namespace flock
