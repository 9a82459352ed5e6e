#pragma once
// An entry for one date, shown as day/month/two-digit year (31/12/24), or in
// the date picture it is given ("@d6": 31/12/2024), and read back from
// whatever a person types that the picture reads (31/12/24, 31.12.2024,
// 311224). Its value is a day number, 0 for none.

#include "platform/core/typedvalue.h"

#include <QtWidgets/QLineEdit>

namespace common {

class DateEntry : public QLineEdit
{
    Q_OBJECT
public:
    explicit DateEntry(QWidget *parent = nullptr, const QString &picture = QStringLiteral("@d5"));

    // The day typed, 0 when the entry is blank; `ok` is false when the text
    // is not a date.
    qint32 day(bool *ok = nullptr) const;
    // The day typed for the field `field`, or the message that refuses the
    // text naming the field (a blank entry reads as 0).
    core::TypedValue read(QStringView field) const;
    void setDay(qint32 day);

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    QString m_picture;
};

} // namespace common
