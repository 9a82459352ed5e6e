/*
 * A line edit that keeps no date of its own: each read parses the text with the picture, and
 * leaving the field writes the understood date back.
 */
#include "dateentry.h"

#include "platform/core/picture.h"

namespace common {

DateEntry::DateEntry(QWidget *parent, const QString &picture)
    : QLineEdit(parent)
    , m_picture(picture)
{
    setMaxLength(10);
    setMaximumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 16);
}

qint32 DateEntry::day(bool *ok) const
{
    const core::TypedValue typed = read(objectName());
    if (ok)
        *ok = typed.ok();
    return typed.day();
}

core::TypedValue DateEntry::read(QStringView field) const
{
    return core::readTyped(field, text(), core::Picture::cached(m_picture));
}

void DateEntry::setDay(qint32 day)
{
    // Zero and negative days clear the entry.
    setText(day > 0 ? core::Picture::cached(m_picture).format(day).trimmed() : QString());
}

// Leaving the entry shows the date as it was understood.
void DateEntry::focusOutEvent(QFocusEvent *event)
{
    bool ok = false;
    const qint32 value = day(&ok);
    // Text that is refused stays as typed, so it can be corrected.
    if (ok)
        setDay(value);
    // Runs last, so that editingFinished finds the rewritten text.
    QLineEdit::focusOutEvent(event);
}

} // namespace common
