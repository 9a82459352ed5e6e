/*
 * Turns rows of field, operator and typed value into one filter text, and keeps such texts under
 * names in the INI file. The form in ask() gathers entries, textOf() reads each through its
 * field's picture and builds the conditions, and filterOf() parses the result before the form
 * accepts it. m_fields and m_ranges run in parallel: an entry's field number indexes both. m_text
 * and m_entries hold the last query and change when the form is accepted or a setter is called,
 * while saved queries go to the INI file at once.
 */
#include "querybyexample.h"

#include "platform/core/decimal.h"
#include "platform/core/picture.h"
#include "platform/data/tabledef.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/desktop.h"
#include "platform/ui/fitscrollarea.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/typedentry.h"
#include "platform/ui/dialogfocus.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <vector>

namespace ui {

namespace {

// Doubles every apostrophe before adding the outer ones, so that one inside the value does not end
// the literal early: O'Neil becomes 'O''Neil'.
QString quoted(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// Contains and BeginsWith have no symbol: textOf() builds them as function calls, or refuses them,
// before it gets here, so the default meets only Equal.
const char *symbol(QueryByExample::Operator op)
{
    switch (op) {
    case QueryByExample::Operator::NotEqual: return "<>";
    case QueryByExample::Operator::Greater: return ">";
    case QueryByExample::Operator::GreaterOrEqual: return ">=";
    case QueryByExample::Operator::Less: return "<";
    case QueryByExample::Operator::LessOrEqual: return "<=";
    default: return "=";
    }
}

// Both ends belong to the range. The typed number is compared as a Decimal, not rounded first: for
// 0 to 255, 255 passes while 255.5 and 256 are outside.
bool outside(const core::Decimal &number, const core::NumberRange &range)
{
    return number < core::Decimal::fromUnits(range.lowest, 0) || number > core::Decimal::fromUnits(range.highest, 0);
}

// Why a comparison of texts is refused on a field of another kind, naming the
// field and the comparisons it takes.
QString textOnlyRefusal(const QString &title, QueryByExample::Operator op, core::Picture::Kind kind)
{
    const char *what = kind == core::Picture::Kind::Date ? "datum" : kind == core::Picture::Kind::Time ? "vreme" : "broj";
    // The three texts go in with one arg() call, so a "%2" inside a field's title is not taken for
    // a place marker.
    return QStringLiteral("%1: poređenje „%2“ važi samo za tekst; za %3 izaberite =, <>, >, >=, < ili <=.")
        .arg(core::fieldNameOf(title), QueryByExample::operatorTexts().value(int(op)), QLatin1String(what));
}

// A query field's expression that compares its text in capitals.
bool comparesInCapitals(const QString &field)
{
    static const QRegularExpression upper(QStringLiteral(R"(^\s*UPPER\s*\()"), QRegularExpression::CaseInsensitiveOption);
    return upper.match(field).hasMatch();
}

// The expression inside a query field's UPPER(...) ("UPPER(FAK:Iznos)" gives
// "FAK:Iznos"); the field itself when it has none.
QString withoutCapitals(const QString &field)
{
    // The capture is greedy and ends at the last parenthesis, so an inner call stays whole:
    // "UPPER(SUB(MES:NAZIV, 1, 3))" gives "SUB(MES:NAZIV, 1, 3)".
    static const QRegularExpression upper(QStringLiteral(R"(^\s*UPPER\s*\((.*)\)\s*$)"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = upper.match(field);
    return m.hasMatch() ? m.captured(1).trimmed() : field;
}

// The range of the column a query field compares: its expression is the
// column's label ("MES:OKRUG") or its UPPER ("UPPER(MES:OKRUG)"), the label of
// a field of one of the list's tables.
std::optional<core::NumberRange> rangeOf(const QueryField &query, const ListDeclaration &list)
{
    // The conditional (?(1)\)) asks for the closing parenthesis only when the opening "UPPER(" was
    // matched. "UPPER(MES:OKRUG)" and "MES:OKRUG" both give prefix MES and name OKRUG; any larger
    // expression does not match and so has no range.
    static const QRegularExpression column(QStringLiteral(R"(^\s*(UPPER\s*\(\s*)?(\w+):(\w+)\s*(?(1)\))\s*$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = column.match(query.field);
    if (!m.hasMatch())
        return std::nullopt;
    const QString prefix = m.captured(2);
    const QByteArray name = m.captured(3).toUtf8();
    // The primary table goes first, so it wins should a joined table have the same prefix.
    std::vector<const data::TableDef *> tables{list.primary};
    for (const ListDeclaration::Join &j : list.joins)
        tables.push_back(j.table);
    for (const data::TableDef *t : tables) {
        if (!t || prefix.compare(QString::fromUtf8(t->prefix), Qt::CaseInsensitive) != 0)
            continue;
        const int field = t->fieldIndex(name.constData());
        // The first table with the prefix settles the answer: a name it does not have ends the
        // search with no range instead of trying the tables after it.
        return field >= 0 ? wholeNumbersOf(t->fields[field]) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

// Gives each field an empty range, so m_ranges is as long as m_fields and textOf() checks no
// limits for queries built from bare fields.
QueryByExample::QueryByExample(const QString &family, const QList<QueryField> &fields, const data::FilterScope &scope)
    : m_family(family), m_fields(fields), m_ranges(fields.size()), m_scope(scope)
{
}

// Delegates first, so that m_ranges already has its full length when the body fills it by index.
QueryByExample::QueryByExample(const QString &family, const ListDeclaration &list, const data::FilterScope &scope)
    : QueryByExample(family, list.queryFields, scope)
{
    for (qsizetype i = 0; i < m_fields.size(); ++i)
        m_ranges[i] = rangeOf(m_fields[i], list);
}

// The order must follow the Operator enum: ask() casts the index chosen in the box straight to an
// Operator, and textOnlyRefusal() looks the text up by the operator's number. Index 6 is
// "Contains" in both.
QStringList QueryByExample::operatorTexts()
{
    return {QStringLiteral("="), QStringLiteral("<>"), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<"),
            QStringLiteral("<="), QStringLiteral("Contains"), QStringLiteral("Begins with")};
}

// Builds one condition per entry and stops at the first refused value. An empty result also comes
// from entries without values, so a caller tells the two apart by `error`, which is written only
// on a refusal and must therefore be empty beforehand. Two text entries give, for example,
// "UPPER(MES:NAZIV) = UPPER('nis') AND MES:OKRUG <> 'a'".
QString QueryByExample::textOf(const QList<Entry> &entries, QString *error) const
{
    QStringList parts;
    for (const Entry &e : entries) {
        // A value of blanks alone counts as not filled in, so it sets no condition.
        if (e.field < 0 || e.field >= m_fields.size() || e.value.trimmed().isEmpty())
            continue;
        const QueryField &f = m_fields[e.field];
        const core::Picture picture = core::Picture::parse(f.picture);
        // A picture that does not parse makes the field a text: its value is quoted as typed and
        // never goes through deformat().
        const core::Picture::Kind kind = picture.isValid() ? picture.kind() : core::Picture::Kind::Text;
        QString literal;
        if (kind == core::Picture::Kind::Text || kind == core::Picture::Kind::Pattern) {
            literal = quoted(core::Picture::Kind::Text == kind ? e.value.trimmed() : e.value);
            if (e.op == Operator::Contains) {
                // Both sides are put in capitals here, so the search ignores case, and `continue`
                // skips the later step that would wrap the literal in UPPER a second time.
                parts << QStringLiteral("INSTRING(UPPER(%1), UPPER(%2), 1, 1)").arg(literal, f.field);
                continue;
            }
            if (e.op == Operator::BeginsWith) {
                // The length is taken from the typed value, not from the literal: O'N counts 3,
                // although its quoted form doubles the apostrophe. The literal goes in last, so a
                // typed "%2" stays as it is.
                parts << QStringLiteral("UPPER(SUB(%1, 1, %2)) = UPPER(%3)").arg(f.field).arg(e.value.trimmed().size()).arg(literal);
                continue;
            }
        } else {
            // Read as the form reads it, and refused in its words: a whole
            // number its column cannot hold would make a query that finds
            // nothing, or everything, without a word. The picture's width is
            // no limit here: a list may show a column narrower than it holds.
            const QVariant v = picture.deformat(e.value);
            // Only numbers are held to a column's range; a date or time needs just to be readable
            // by its picture.
            const std::optional<core::NumberRange> range =
                kind == core::Picture::Kind::Number ? m_ranges.value(e.field) : std::nullopt;
            // Validity is tested first, and a range exists only for the number kind, so the
            // Decimal is taken only from a number that was read.
            if (!v.isValid() || (range && outside(v.value<core::Decimal>(), *range))) {
                if (error)
                    *error = typedRefusal(f.title, e.value, picture, range);
                return QString();
            }
            // "Contains" and "Begins with" look into a text: on a number, a
            // date or a time they would have to become another comparison,
            // which the user did not choose.
            if (e.op == Operator::Contains || e.op == Operator::BeginsWith) {
                if (error)
                    *error = textOnlyRefusal(f.title, e.op, kind);
                return QString();
            }
            // The literal stays without apostrophes, unlike a text's. The exact type is tested
            // because canConvert() alone also accepts other types that can be turned into a
            // Decimal.
            literal = v.canConvert<core::Decimal>() && v.typeId() == qMetaTypeId<core::Decimal>()
                          ? v.value<core::Decimal>().toString()
                          : v.toString();
        }
        // A text compared in capitals ("UPPER(MES:NAZIV)") is compared with
        // the value typed in capitals too: typed in small letters it would
        // find nothing. A number, a date or a time is compared as what it is:
        // in capitals it would be a text ("360.0" against "360"), which no
        // number typed equals.
        const bool text = kind == core::Picture::Kind::Text || kind == core::Picture::Kind::Pattern;
        if (text && comparesInCapitals(f.field))
            literal = QStringLiteral("UPPER(%1)").arg(literal);
        parts << QStringLiteral("%1 %2 %3").arg(text ? f.field : withoutCapitals(f.field), QLatin1String(symbol(e.op)), literal);
    }
    return parts.join(QLatin1String(" AND "));
}

data::FilterExpression QueryByExample::filterOf(const QString &text) const
{
    return data::FilterExpression::parse(text, m_scope);
}

// Keeps the entries as given, even those textOf() skips, since ask() fills its form from them.
void QueryByExample::setEntries(const QList<Entry> &entries)
{
    m_entries = entries;
    m_text = textOf(entries);
}

// A free text is not taken apart into entries, so the old ones are dropped; otherwise the form
// would show values that do not belong to this query.
void QueryByExample::setText(const QString &text)
{
    m_text = text;
    m_entries.clear();
}

// Slots are numbered from 1 to Count. One with an empty name is passed over, so the list can be
// shorter than Count.
QStringList QueryByExample::savedNames() const
{
    QStringList names;
    const int count = IniManager::instance().fetchInt(section(), QStringLiteral("Count"));
    for (int i = 1; i <= count; ++i) {
        const QString name = IniManager::instance().fetch(section(), QStringLiteral("Name%1").arg(i));
        if (!name.isEmpty())
            names << name;
    }
    return names;
}

// The first slot whose name matches, ignoring case, gives the query; an unknown name gives an
// empty text.
QString QueryByExample::saved(const QString &name) const
{
    const int count = IniManager::instance().fetchInt(section(), QStringLiteral("Count"));
    for (int i = 1; i <= count; ++i)
        if (IniManager::instance().fetch(section(), QStringLiteral("Name%1").arg(i)).compare(name, Qt::CaseInsensitive) == 0)
            return IniManager::instance().fetch(section(), QStringLiteral("Query%1").arg(i));
    return QString();
}

// A name already there, ignoring case, has its slot overwritten; otherwise the query takes the
// next one. With Count 3, a new name goes to slot 4 and Count becomes 4, while a match in slot 2
// leaves Count at 3.
void QueryByExample::save(const QString &name, const QString &text)
{
    IniManager &ini = IniManager::instance();
    const int count = ini.fetchInt(section(), QStringLiteral("Count"));
    int slot = count + 1;
    for (int i = 1; i <= count; ++i)
        if (ini.fetch(section(), QStringLiteral("Name%1").arg(i)).compare(name, Qt::CaseInsensitive) == 0)
            slot = i;
    ini.update(section(), QStringLiteral("Name%1").arg(slot), name);
    ini.update(section(), QStringLiteral("Query%1").arg(slot), text);
    // Count is raised last, when the new slot already has its name and query.
    if (slot > count)
        ini.update(section(), QStringLiteral("Count"), slot);
}

// Closes the gap, since the readers expect slots numbered without a break: removing B from A, B, C
// leaves A, C and an emptied third slot, with Count 2.
void QueryByExample::remove(const QString &name)
{
    IniManager &ini = IniManager::instance();
    QList<QPair<QString, QString>> kept;
    // All remaining queries are read before the first write, because the loop below overwrites the
    // very slots saved() reads.
    for (const QString &n : savedNames())
        if (n.compare(name, Qt::CaseInsensitive) != 0)
            kept.append({n, saved(n)});
    const int count = ini.fetchInt(section(), QStringLiteral("Count"));
    // Runs to the old Count, so that the slots left over at the end are blanked.
    for (int i = 1; i <= count; ++i) {
        ini.update(section(), QStringLiteral("Name%1").arg(i), i <= kept.size() ? kept[i - 1].first : QString());
        ini.update(section(), QStringLiteral("Query%1").arg(i), i <= kept.size() ? kept[i - 1].second : QString());
    }
    ini.update(section(), QStringLiteral("Count"), int(kept.size()));
}

// The handlers capture this function's locals by reference, which holds because exec() does not
// return until the dialog is closed. The object's own query is set only after acceptance, so
// cancelling keeps the previous one.
bool QueryByExample::ask(QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("QueryByExample"));
    dialog.setWindowTitle(QStringLiteral("Upit po primeru"));
    auto *layout = new QVBoxLayout(&dialog);
    // Many fields go side by side in columns, and scroll when the screen is still too small.
    auto *fieldsPage = new QWidget;
    auto *grid = new QGridLayout(fieldsPage);
    const int columns = fieldColumnsFor(int(m_fields.size()));
    // Rounds up, so that no field is left over: 10 fields in 3 columns give (10 + 2) / 3 = 4 rows.
    // With no fields the quotient is 0 and qMax makes it 1.
    const int perColumn = qMax(1, (int(m_fields.size()) + columns - 1) / columns);
    QList<QComboBox *> ops;
    QList<QLineEdit *> values;
    for (int i = 0; i < m_fields.size(); ++i) {
        const int row = i % perColumn;
        // Each field takes three grid columns: title, operator and value. With 4 rows, field 5
        // stands in row 1, starting at grid column 3.
        const int column = 3 * (i / perColumn);
        grid->addWidget(new QLabel(m_fields[i].title, &dialog), row, column);
        auto *op = new QComboBox(&dialog);
        op->setObjectName(QStringLiteral("op%1").arg(i));
        op->addItems(operatorTexts());
        auto *value = new QLineEdit(&dialog);
        value->setObjectName(QStringLiteral("value%1").arg(i));
        const core::Picture p = core::Picture::parse(m_fields[i].picture);
        // Kinds other than text get 4 characters beyond the picture's width: a width of 8 allows
        // 12. Without a width the line edit keeps its own limit.
        if (p.isValid() && p.width() > 0)
            value->setMaxLength(qMax(p.width(), 1) + (p.kind() == core::Picture::Kind::Text ? 0 : 4));
        // There is one row per field, so of several entries for the same field the last one is
        // shown.
        for (const Entry &e : m_entries)
            if (e.field == i) {
                op->setCurrentIndex(int(e.op));
                value->setText(e.value);
            }
        grid->addWidget(op, row, column + 1);
        grid->addWidget(value, row, column + 2);
        ops << op;
        values << value;
    }
    // The empty row below the fields takes the spare height and keeps them together at the top.
    grid->setRowStretch(perColumn, 1);
    layout->addWidget(new FitScrollArea(fieldsPage), 1);

    auto *savedRow = new QHBoxLayout;
    savedRow->addWidget(new QLabel(QStringLiteral("Sačuvani upiti:"), &dialog));
    // This local, like `save` and `remove` below, hides the method of the same name, so the
    // handlers call the methods through this->.
    auto *saved = new QComboBox(&dialog);
    saved->setObjectName(QStringLiteral("saved"));
    saved->setEditable(true);
    // The blank item must stay at index 0: clearing and deleting both return to it to mean that no
    // saved query is named.
    saved->addItem(QString());
    saved->addItems(savedNames());
    savedRow->addWidget(saved, 1);
    auto *save = new QPushButton(QStringLiteral("&Sačuvaj"), &dialog);
    save->setObjectName(QStringLiteral("saveQuery"));
    auto *remove = new QPushButton(QStringLiteral("&Obriši"), &dialog);
    remove->setObjectName(QStringLiteral("deleteQuery"));
    savedRow->addWidget(save);
    savedRow->addWidget(remove);
    layout->addLayout(savedRow);

    auto *buttons = new ButtonFlowLayout(Qt::AlignRight);
    auto *ok = new QPushButton(QStringLiteral("&OK"), &dialog);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    auto *clear = new QPushButton(QStringLiteral("Ob&riši sve"), &dialog);
    clear->setObjectName(QStringLiteral("clear"));
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), &dialog);
    cancel->setObjectName(QStringLiteral("cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(clear);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);

    // Position in the two lists is the field number. The value is passed on untrimmed, because
    // textOf() trims it according to the field's kind.
    auto entriesOf = [&] {
        QList<Entry> out;
        for (int i = 0; i < values.size(); ++i)
            if (!values[i]->text().trimmed().isEmpty())
                out.append({i, Operator(ops[i]->currentIndex()), values[i]->text()});
        return out;
    };
    QString chosenText;
    QList<Entry> chosenEntries;
    // OK: the entries' query; with no entries, the saved query named in the box.
    QObject::connect(ok, &QPushButton::clicked, &dialog, [&] {
        const QList<Entry> entries = entriesOf();
        QString error;
        QString text = textOf(entries, &error);
        if (!error.isEmpty()) {
            MessageBox::show(error, QStringLiteral("Upit po primeru"), MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, &dialog);
            return;
        }
        // Typed values win over a named query. A saved query comes without entries, so the form
        // opens with empty values the next time.
        if (entries.isEmpty() && !saved->currentText().isEmpty())
            text = this->saved(saved->currentText());
        // A saved text is parsed too: it may come from another list of the family, whose fields
        // this scope need not know.
        const data::FilterExpression e = filterOf(text);
        if (!e.isValid()) {
            MessageBox::show(e.errorText(), QStringLiteral("Upit po primeru"), MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, &dialog);
            return;
        }
        chosenText = text;
        chosenEntries = entries;
        dialog.accept();
    });
    QObject::connect(clear, &QPushButton::clicked, &dialog, [&] {
        for (QLineEdit *v : values)
            v->clear();
        for (QComboBox *o : ops)
            o->setCurrentIndex(0);
        saved->setCurrentIndex(0);
    });
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(save, &QPushButton::clicked, &dialog, [&] {
        const QString name = saved->currentText().trimmed();
        QString error;
        const QString text = textOf(entriesOf(), &error);
        if (!error.isEmpty()) {
            // Nothing is saved: the value is told as OK tells it, to be mended.
            MessageBox::show(error, QStringLiteral("Upit po primeru"), MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, &dialog);
            return;
        }
        // With nothing typed the button does nothing, so a stored query is not replaced by an
        // empty one.
        if (name.isEmpty() || text.isEmpty())
            return;
        this->save(name, text);
        if (saved->findText(name) < 0)
            saved->addItem(name);
    });
    QObject::connect(remove, &QPushButton::clicked, &dialog, [&] {
        const QString name = saved->currentText().trimmed();
        if (name.isEmpty())
            return;
        // Takes effect in the INI file at once; Cancel does not bring the query back.
        this->remove(name);
        const int i = saved->findText(name);
        // Index 0 is the blank item, which stays, and -1 means the name was not in the box.
        if (i > 0)
            saved->removeItem(i);
        saved->setCurrentIndex(0);
    });
    // Comes after all the buttons exist, since labels can ask for the same key: "&OK" and
    // "&Obriši" both want O.
    makeAcceleratorsUnique(&dialog);
    fitToDesktop(&dialog);
    keepFocusWhileModal(&dialog);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    m_text = chosenText;
    m_entries = chosenEntries;
    return true;
}

} // namespace ui
