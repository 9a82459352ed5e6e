/*
 * Reads an entry's text through the core readers and, when they refuse it, shows the reason before
 * returning the refused value, so the caller must still test the result. A null entry reads as
 * blank text, and its refusal gets no owner window and no focus change. The last two functions
 * touch no widget: one words a refusal, the other supplies a range that can be passed to it.
 */
#include "platform/ui/typedentry.h"

#include "platform/ui/messagebox.h"

#include "platform/data/tabledef.h"
#include "platform/data/wholerange.h"

#include <QtWidgets/QLineEdit>

namespace ui {

void showRefusal(QLineEdit *entry, const QString &refusal, const QString &caption)
{
    MessageBox::show(refusal, caption, MessageIcon::Exclamation, QStringLiteral("&OK"), 1, true,
                     entry ? entry->window() : nullptr);
    if (entry)
        entry->setFocus(Qt::OtherFocusReason);
}

core::TypedValue readEntry(QLineEdit *entry, QStringView field, const core::Picture &picture)
{
    core::TypedValue read = core::readTyped(field, entry ? entry->text() : QString(), picture);
    if (!read)
        showRefusal(entry, read.refusal);
    return read;
}

core::TypedValue readYearEntry(QLineEdit *entry, QStringView field, const core::Picture &picture)
{
    const QString typed = entry ? entry->text() : QString();
    core::TypedValue read = core::readTypedYear(field, typed, picture);
    // The comparison is by number: "25" read as 2025 differs from 25, so the entry is rewritten,
    // while "2025" matches and stays as typed.
    if (!read)
        showRefusal(entry, read.refusal);
    else if (entry && read.number().toInteger() != typed.trimmed().toLongLong())
        entry->setText(picture.format(read.number()).trimmed());
    return read;
}

QString typedRefusal(QStringView field, QStringView typed, const core::Picture &picture,
                     std::optional<core::NumberRange> range)
{
    if (const core::TypedValue read = core::readTyped(field, typed, picture, range); !read)
        return read.refusal;
    // Reached when core::readTyped accepts the text, so it has no reason of its own to give.
    return QStringLiteral("%1: „%2“ nije ispravna vrednost.").arg(core::fieldNameOf(field), typed.trimmed());
}

std::optional<core::NumberRange> wholeNumbersOf(const data::FieldDef &field)
{
    if (field.meaning != data::FieldMeaning::Plain && field.meaning != data::FieldMeaning::Year)
        return std::nullopt;
    const std::optional<data::WholeRange> range = data::wholeRangeOf(field.type);
    if (!range)
        return std::nullopt;
    return core::NumberRange{range->lowest, range->highest};
}

} // namespace ui
